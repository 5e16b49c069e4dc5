// Code types, parameters and the translation of numbers and signs.
#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"

#include <cmath>

namespace {

// The letter of "$TRCODE<n><letter>" for each number type.
QString NumberTypeLetter(quint8 NumberType)
{
    // With an empty result PARAMS_GetNumberTranslation asks for the parameter without a letter:
    // number 3 with dctnu_Anteil1 leads to "$TRCODE3B", with a type not listed here to "$TRCODE3".
    switch (NumberType) {
    case dctnu_Menge1: return QStringLiteral("A");
    case dctnu_Anteil1: return QStringLiteral("B");
    case dctnu_Anteil2: return QStringLiteral("C");
    case dctnu_Menge2: return QStringLiteral("D");
    case dctnu_Qualitaet: return QStringLiteral("E");
    case dctnu_Menge3: return QStringLiteral("F");
    default: return QString();
    }
}

// An integer text; 0 when it is none.
qint32 IntegerOrZero(const QString& Text)
{
    // toInt takes the whole text or fails, so "x45", an empty text and a value too large for 32
    // bits all give 0.
    bool ok = false;
    const qint32 v = Text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// Returns 0 when there are no type parameters or none has the option, so 0 cannot be told apart
// from a type whose ID is 0. The look-ups below do the same, by name with an empty string.
quint32 TYClass_Dictionary::TYPES_GetTypeIDByTypeOption(quint32 Option) const
{
    const TYClass_DictionaryTypeParam* p =
        TypeParams() ? TypeParams()->FindParamByTypeOption(Option) : nullptr;
    return p ? p->TypeID() : 0;
}

quint32 TYClass_Dictionary::TYPES_GetTypeOptionOfType(quint32 TypeID) const
{
    const TYClass_DictionaryTypeParam* p = TypeParams() ? TypeParams()->FindParamByID(TypeID) : nullptr;
    return p ? p->TypeOption() : 0;
}

QString TYClass_Dictionary::TYPES_GetCodeTypeName(quint32 TypeID) const
{
    const TYClass_DictionaryTypeParam* p = TypeParams() ? TypeParams()->FindParamByID(TypeID) : nullptr;
    return p ? p->TypeName() : QString();
}

quint32 TYClass_Dictionary::TYPES_GetTypeID(const QString& TypeName) const
{
    const TYClass_DictionaryTypeParam* p =
        TypeParams() ? TypeParams()->FindParamByTypeName(TypeName) : nullptr;
    return p ? p->TypeID() : 0;
}

// An unknown ID adds an empty name instead of being left out, so the names keep the positions of
// the IDs: 1 and an unknown 99 give "Sample,".
QString TYClass_Dictionary::TYPES_GetTypeNames(const QList<quint32>& IDs) const
{
    QStringList names;
    for (quint32 id : IDs)
        names.append(TYPES_GetCodeTypeName(id));
    return names.join(QLatin1Char(','));
}

// Appends to List. An unknown ID is shown by its number, so 42 without a type parameter gives
// "42", or "42\t[42]" with numbers.
void TYClass_Dictionary::TYPES_GetTypeList(const QList<quint32>& IDs, QStringList& List,
                                           bool WithNumbers) const
{
    for (quint32 id : IDs) {
        const TYClass_DictionaryTypeParam* p = TypeParams() ? TypeParams()->FindParamByID(id) : nullptr;
        const QString name = p ? p->TypeName() : QString::number(id);
        List.append(WithNumbers ? name + QStringLiteral("\t[") + QString::number(id) + QLatin1Char(']')
                                : name);
    }
}

bool TYClass_Dictionary::TYPES_CodeHasType(const QString& Code, qint32 TypeNumber) const
{
    // Negative numbers must go before the cast to quint32 below, which would turn -1 into
    // 4294967295.
    if (Code.isEmpty() || TypeNumber < 0 || !Codes()) return false;
    const TYClass_DictionaryCode* c = Codes()->SEARCH_SearchCode(Code, false);
    return c && c->HasTypeID(quint32(TypeNumber));
}

// Looks in one of the code's type lists only, so a type held in another list does not count. An
// unknown code, an unknown type name or a missing list gives false.
bool TYClass_Dictionary::TYPES_CodeHasTypeNameInList(const QString& Code, const QString& TypeName,
                                                     int ListNumber) const
{
    if (Code.isEmpty() || !Codes()) return false;
    const TYClass_DictionaryCode* c = Codes()->SEARCH_SearchCode(Code, false);
    const TYClass_DictionaryTypeParam* p =
        TypeParams() ? TypeParams()->FindParamByTypeName(TypeName) : nullptr;
    if (!c || !p || !c->CodeTypes()) return false;
    const TYClass_IDList* list = c->CodeTypes()->TypeList(ListNumber);
    return list && list->HasID(p->TypeID());
}

// Returns the lowest type number from 1 to 20 that the code has, or -1. A code with types 7 and 3
// gives 3, whatever the order in which they were added.
qint32 TYClass_Dictionary::TYPES_GetSampleTypeNumber(const QString& Code, bool& AttemptSubNumbering) const
{
    AttemptSubNumbering = false;
    for (qint32 n = 1; n <= 20; ++n)
        if (TYPES_CodeHasType(Code, n)) {
            const TYClass_DictionaryTypeParam* p =
                TypeParams() ? TypeParams()->FindParamByID(quint32(n)) : nullptr;
            const TYClass_DictionaryCodeTypes* t = p ? p->TypeTypes() : nullptr;
            // The flag depends on the type parameter of number n, not on the code: that
            // parameter's own type list must hold 99.
            AttemptSubNumbering = t && t->Types() && t->Types()->HasID(99);
            return n;
        }
    return -1;
}

// Appends headings for the type options 4, 5 and 6 found among TypeIDs, then the codes that hold
// at least one of the IDs in the chosen list. Texts that are no unsigned number are ignored. The
// headings come even if no code follows.
void TYClass_Dictionary::TYPES_GetCodesByTypeList(int ListNumber, const QStringList& TypeIDs, bool CodesOnly,
                                                  QStringList& List) const
{
    QList<quint32> ids;
    for (const QString& t : TypeIDs) {
        bool ok = false;
        const quint32 id = t.trimmed().toUInt(&ok);
        if (ok) ids.append(id);
    }
    // Several IDs can share an option, and an ID can be given twice; these flags keep each heading
    // to one entry.
    bool said4 = false, said5 = false, said6 = false;
    for (quint32 id : std::as_const(ids)) {
        switch (TYPES_GetTypeOptionOfType(id)) {
        case 4:
            if (!said4) List.append(GetResString(4007));
            said4 = true;
            break;
        case 5:
            if (!said5) List.append(GetResString(4020));
            said5 = true;
            break;
        case 6:
            if (!said6) List.append(GetResString(4021));
            said6 = true;
            break;
        default: break;
        }
    }
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return;
    for (int i = 0; i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* c = codes->CodeAt(i);
        const TYClass_IDList* list = c && c->CodeTypes() ? c->CodeTypes()->TypeList(ListNumber) : nullptr;
        if (!list) continue;
        bool holds = false;
        // One match is enough, and stopping there lists a code once even if it holds several of
        // the IDs.
        for (quint32 id : std::as_const(ids))
            if (list->HasID(id)) {
                holds = true;
                break;
            }
        if (!holds) continue;
        List.append(CodesOnly ? c->Code()
                              : c->DefaultLong() + QStringLiteral(" (") + c->Code() + QLatin1Char(')'));
    }
}

// Adds each type with option 4 to the lists 0, 1 and 2 of CodeTypes, so that a number code has
// these types in all three. IDs already in the lists are not removed.
void TYClass_Dictionary::TYPES_DefineNumberType(TYClass_DictionaryCodeTypes& CodeTypes) const
{
    const TYClass_DictionaryTypeParams* types = TypeParams();
    if (!types) return;
    for (int i = 0; i < types->Count(); ++i)
        if (const TYClass_DictionaryTypeParam* p = types->TypeParam(i); p && p->TypeOption() == 4)
            for (int l = 0; l < 3; ++l)
                if (TYClass_IDList* list = CodeTypes.TypeList(l)) list->AddID(p->TypeID());
}

// Number may be 0 here, while PARAMS_GetNormExtension and PARAMS_GetProzent start at 1. A missing
// parameter, or one without a text in Language, gives an empty string.
QString TYClass_Dictionary::PARAMS_GetNumberTranslation(qint32 Number, quint16 Language,
                                                        quint8 NumberType) const
{
    if (Number < 0 || Number > 9 || !Params()) return QString();
    const QString letter = NumberTypeLetter(NumberType);
    const TYClass_DictionaryParam* p =
        Params()->FindTRCODEParam(Number, letter.isEmpty() ? '\0' : letter.front().toLatin1());
    return p && p->ParamDefs() ? p->ParamDefs()->ParamContent(Language) : QString();
}

QString TYClass_Dictionary::PARAMS_GetNormExtension(qint32 Number, quint16 Language) const
{
    if (Number < 1 || Number > 9 || !Params()) return QString();
    const TYClass_DictionaryParam* p = Params()->FindTRNUMBParam(Number);
    return p && p->ParamDefs() ? p->ParamDefs()->ParamNorm(Language) : QString();
}

// Reads the content for language 0 as an integer. The result 0 can mean a number out of range, no
// parameter, a text that is no integer, or a real 0.
qint32 TYClass_Dictionary::PARAMS_GetProzent(qint32 Number) const
{
    if (Number < 1 || Number > 9 || !Params()) return 0;
    const TYClass_DictionaryParam* p = Params()->FindTRNUMBParam(Number);
    return IntegerOrZero(p && p->ParamDefs() ? p->ParamDefs()->ParamContent(0) : QString());
}

// The default of 60 applies only if the parameter is missing or empty. A text that is there but is
// no integer gives 0, so "x45" yields 0 and "45" yields 45.
qint32 TYClass_Dictionary::PARAMS_GetBreakProzent() const
{
    const QString text = Params() ? Params()->GetParamContent(QStringLiteral("$TRNUMBP"), 0) : QString();
    if (text.isEmpty()) return 60;
    return IntegerOrZero(text);
}

// Content picks the content text, otherwise the norm text is returned; with "bis" and "-" as the
// two, true gives "bis".
QString TYClass_Dictionary::PARAMS_GetMinusTranslation(quint16 Language, bool Content) const
{
    if (!Params()) return QString();
    return Content ? Params()->GetParamContent(QStringLiteral("$TRMINUS"), Language)
                   : Params()->GetParamNorm(QStringLiteral("$TRMINUS"), Language);
}

QString TYClass_Dictionary::PARAMS_GetPlusTranslation(quint16 Language, bool Content) const
{
    if (!Params()) return QString();
    return Content ? Params()->GetParamContent(QStringLiteral("$TRPLUS"), Language)
                   : Params()->GetParamNorm(QStringLiteral("$TRPLUS"), Language);
}

// Works out the lowest and highest n from 1 to 9 with a "$TRNUMB<n>" parameter. It has to run
// again after such parameters change, because both limits are stored. Gaps do not show: parameters
// for 2 and 5 give 2 and 5, though 3 and 4 have none.
void TYClass_Dictionary::PARAMS_PrepareAllowedNumbers()
{
    FDic_MinZahl = 10;
    FDic_MaxZahl = 0;
    TYClass_DictionaryParams* params = Params();
    if (params) params->PrepareParamIndex();
    for (int n = 1; n <= 9; ++n)
        if (params && params->FindTRNUMBParam(n)) {
            FDic_MaxZahl = std::max(FDic_MaxZahl, n);
            FDic_MinZahl = std::min(FDic_MinZahl, n);
        }
    // 10 lies above every n and serves as the mark for nothing found; both limits are then 0.
    if (FDic_MinZahl == 10) FDic_MinZahl = 0;
}

// Translates a comma-separated list part by part. Empty parts are dropped, and a part that is no
// known code stays as typed, so free text survives.
QString TYClass_Dictionary::TRANSLATE_MultiCodeInputContent(const QString& Content) const
{
    if (Content.isEmpty()) return QString();
    QStringList parts;
    for (const QString& part : Content.split(QLatin1Char(','))) {
        const QString p = part.trimmed();
        if (p.isEmpty()) continue;
        const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(p, false) : nullptr;
        parts.append(c ? c->TranslationInputLong() : p);
    }
    return parts.join(QStringLiteral(", "));
}

// Reads each code as the lower left corner of a square of 2000 by 2000: characters 0 to 3 are the
// easting and 5 to 8 the northing, both in thousands. "3456_5678" covers eastings from 3456000 up
// to but not including 3458000, and northings from 5678000 up to 5680000.
bool TYClass_Dictionary::WOLT_GetDGK(QString& Code, double Northing, double Easting) const
{
    Code.clear();
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return false;
    for (int i = 0; i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* c = codes->CodeAt(i);
        if (!c) continue;
        const QString code = c->Code();
        bool okX = false, okY = false;
        const double x = code.mid(0, 4).toInt(&okX) * 1000.0;
        const double y = code.mid(5, 4).toInt(&okY) * 1000.0;
        // A code that is no map sheet ends the search without an answer.
        if (!okX || !okY) return false;
        // The upper bounds are exclusive, so a point on a shared edge belongs to one square only.
        if (x <= Easting && Easting < x + 2000 && y <= Northing && Northing < y + 2000) {
            Code = code;
            return true;
        }
    }
    return false;
}

// Takes the northing first, then the easting. An empty result means that no square was found.
QString TYClass_Dictionary::WOLT_GetDGK(double AY, double AX) const
{
    QString code;
    WOLT_GetDGK(code, AY, AX);
    return code;
}

// Takes over only the codes of Source whose Code and CodeDB agree but for ASCII case, and only
// their code text; long texts and types are not copied. Source must be another dictionary, since
// the own codes are freed before its codes are read.
void TYClass_Dictionary::WOLT_ReplaceDGK5R(const TYClass_Dictionary& Source)
{
    TYClass_DictionaryCodes* codes = Codes();
    const TYClass_DictionaryCodes* from = Source.Codes();
    if (!codes || !from) return;
    codes->FreeAll();
    for (int i = 0; i < from->Count(); ++i)
        if (const TYClass_DictionaryCode* c = from->CodeAt(i); c && SameTextAscii(c->Code(), c->CodeDB()))
            codes->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(c->Code());
    REFRESH_CodesRuntimes();
}
