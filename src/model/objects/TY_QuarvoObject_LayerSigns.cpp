// The sign parts of a layer record (what its coded fields contribute to a
// log column), and the texts built from them and from the codes: the norm
// text, the special text of one code group, the FELT component and
// attribute texts, and the default text macro of a layer table.
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TWBO_GAnteile.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <cmath>

namespace {

// The customer rules of this unit, by the structures and types they name.
struct TLayerSignRules {
    // With this object type, a table of type 2 or 19 and sign level 1, the flagged sign fields are
    // passed over and the ROCKNAME<n> that belongs to the winning PERCENT<n> is read instead.
    const char* PercentObjectType = "TOVLOCAT";  // one field gives signs: the largest PERCENT<n>
    // A sign whose percent formula has this text takes its bar width from the GRBMIN and GRBMAX
    // fields of the record, not from the dictionary.
    const char* GrainFormula = "BKOR_GROBBODEN";
    const char* FeltTable = "FELTSCHV";
};
constexpr TLayerSignRules LayerSignRules;

// The kinds of the object-type variables that store default layer macros.
struct TLayerStoredMacroKinds {
    qint32 Plain = 5;   // "Log: Standard-Klartext"
    qint32 Norm = 6;    // "Log: Standard-Normtext"
    qint32 Coded = 14;  // "Log: Standard-Kodierungstext"
};
constexpr TLayerStoredMacroKinds LayerStoredMacroKinds;

// The fixed plain-text macros of two layer tables.
struct TLayerFixedMacro {
    const char* Table;
    const char* Macro;
};
constexpr TLayerFixedMacro LayerFixedMacros[] = {
    {"PRVSCHS3",
     "$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, "
     "]BESCHBV$$[, "
     "]GRUPPE$\u00a7\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, "
     "]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$\u00a7"},
    {"IBBSGRND",
     "$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$$[, ]STRENGTH$$[, "
     "]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$"},
};

// Decides which half of LAYERS_GetDefaultMacro builds a macro: these types start at the depth
// field and may use stored or fixed macros, other types list their fields from index 2. The
// percent rule of the sign parts tests types 2 and 19 on its own, so a change here does not reach
// it.
bool LayerSignsIsLayerTableType(int AType)
{
    return AType == 2 || AType == 19 || AType == 40;
}

// Limits the value before narrowing it, because a plain cast to quint8 would wrap: 300 would turn
// into 44, while here it becomes 255, and -5 becomes 0.
quint8 SignByte(int AValue)
{
    return quint8(std::clamp(AValue, 0, 255));
}

// A leading unsigned integer of the text; false when there is none.
bool SignLeadingInt(QStringView AText, int& AValue)
{
    // The whole trimmed text has to be a number: " 20 " gives 20, while "20x" or an empty text
    // gives false and sets AValue to 0. A minus sign is accepted, so the callers test the range
    // themselves.
    bool ok = false;
    AValue = AText.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Adds the parts of one record to AGAnteile and notes up to two consistency codes in AKonsistenz.
// Levels 1 to 3 read the fields flagged for that level, 0 tries the levels in turn, and other
// values add nothing. The caller has to clear AKonsistenz first, since an entry counts as free
// while its DrawType is 0.
void TYClass_QuarvoObject::LAYERS_CalulateRecordSignParts(const TYClass_Record& ALayerRecord,
                                                          const TYClass_TableStructure& AStructure,
                                                          quint16 ATrcDrv, quint16 ATextTRC, int AWhatSignUse,
                                                          TWBO_GAnteile& AGAnteile,
                                                          TConsistencyRefs& AKonsistenz) const
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const quint16 type = AStructure.GetDescription()->Tab_Type();
    if (AWhatSignUse == 1 &&
        SameTextAscii(ObjectDescriptor(), QLatin1String(LayerSignRules.PercentObjectType)) &&
        (type == 2 || type == 19)) {
        // Starting from 0 with a strict comparison means that zero and negative percentages cannot
        // win and that a tie keeps the lower number. With PERCENT1 = 30, PERCENT2 = 50 and
        // PERCENT3 = 50 the result is 2, so ROCKNAME2 supplies the sign.
        int best = -1;
        double bestValue = 0;
        for (int n = 1; n <= 9; ++n) {
            const int field = fields->FindFieldIndex(QStringLiteral("PERCENT%1").arg(n));
            // Gaps in the numbering are allowed; a table with PERCENT1 and PERCENT3 alone still
            // has both compared.
            if (field < 0) continue;
            const double v = ALayerRecord.GetValueReal(field);
            if (!std::isnan(v) && v > bestValue) {
                bestValue = v;
                best = n;
            }
        }
        // Without a positive percentage the record gets no parts at all; there is no fall back to
        // the flagged fields below.
        if (best < 0) return;
        const int rock = fields->FindFieldIndex(QStringLiteral("ROCKNAME%1").arg(best));
        if (rock < 0 || fields->Field(rock)->Field_Dic().isEmpty()) return;
        LAYERS_CalulateFieldSignParts(ALayerRecord, AStructure, rock, AGAnteile, AKonsistenz,
                                      fields->Field(rock)->Field_Dic(), ATrcDrv, ATextTRC);
        return;
    }
    // Walks the fields in structure order, so the parts of an earlier field stand before those of
    // a later one. Both output arguments are shared by all fields, which is why two consistency
    // codes in the first field leave no entry for the next.
    const auto level = [&](int ALevel) {
        for (int i = 0; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            if (f->Field_Dic().isEmpty() || !f->UseForSign(ALevel)) continue;
            LAYERS_CalulateFieldSignParts(ALayerRecord, AStructure, i, AGAnteile, AKonsistenz, f->Field_Dic(),
                                          ATrcDrv, ATextTRC);
        }
    };
    if (AWhatSignUse >= 1 && AWhatSignUse <= 3) {
        level(AWhatSignUse);
        return;
    }
    if (AWhatSignUse != 0) return;
    // Lower levels win: level 2 is read when level 1 gave no part, and level 3 when both gave
    // none. The test looks at the total count, so AGAnteile has to be empty on entry or the search
    // ends after level 1. Consistency entries found on a level without parts are kept.
    for (int l = 1; l <= 3; ++l) {
        level(l);
        if (AGAnteile.Count() > 0) return;
    }
}

// Turns the coded text of one field into parts. A SEP3 dictionary hands the whole text to its own
// parser; for others the text is cut into pieces, each piece is looked up in the dictionary the
// cutter names for it, and its sign definition decides the bar width. An empty text or a
// dictionary that is not loaded adds nothing.
void TYClass_QuarvoObject::LAYERS_CalulateFieldSignParts(const TYClass_Record& ALayerRecord,
                                                         const TYClass_TableStructure& AStructure,
                                                         int AFieldNr, TWBO_GAnteile& AGAnteile,
                                                         TConsistencyRefs& AKonsistenz,
                                                         const QString& ADictionaryDesc, quint16 AnLangDrv,
                                                         quint16 ATextTRC) const
{
    const QString text = ALayerRecord.GetValue(AFieldNr);
    const TLayerRegisteredDictionaries lookup;
    TYClass_Dictionary* dictionary = lookup.LoadedDictionary(ADictionaryDesc);
    if (text.isEmpty() || !dictionary) return;

    if (dictionary->Description()->IsSEP3()) {
        TSEP3Konsistenz found[2];
        SEP3_GAnteile(lookup, ADictionaryDesc, TrimRight(text), AnLangDrv, AGAnteile, found);
        // The parser keeps its own references: the free entries take what it found.
        for (const TSEP3Konsistenz& k : found) {
            // Once the second entry is taken, further finds are dropped, so entries filled by an
            // earlier field are not overwritten.
            if (!k.Used || AKonsistenz[1].DrawType != 0) continue;
            TConsistencyRef& ref = AKonsistenz[0].DrawType == 0 ? AKonsistenz[0] : AKonsistenz[1];
            ref.DrawType = k.Graphic1;
            ref.SymbolNr = k.Graphic2;
            // The sign is reset first because the lines below set just the first main sign and the
            // count. With a sign number of 0 the count stays 0, although the entry itself is in
            // use.
            InitDrawSign(ref.FillSign);
            ref.FillSign.MainSign[0].Index = k.Sign;
            ref.FillSign.MainSign[0].Quantity = 1;
            ref.FillSign.MainSignC = k.Sign != 0 ? 1 : 0;
            ref.LegendText = k.Translation;
        }
        return;
    }

    TDictionaryParseHelper cutter(text, ADictionaryDesc, AStructure.IsSEPCompatible(AFieldNr),
                                  AStructure.GetSEPDefWB(AFieldNr), lookup);
    // Becomes true behind the dictionary's main separator and stays so for the rest of the field.
    // From then on addPart lets through just the parts with a number up to 9 and a percentage up
    // to 99.
    bool secondary = false;
    // A flag and not a depth counter. The piece that comes with '(' is still evaluated, the
    // following ones are skipped, and the piece that comes with ')' is skipped too but ends the
    // skipping: in "S(fs,ms),U" the codes S and U are used.
    bool bracket = false;
    const QChar mainSeparator = dictionary->Description()->Dic_CutMain;
    for (cutter.NextCut(); cutter.CutCode >= 2; cutter.NextCut()) {
        if (cutter.CutChar == u')') {
            bracket = false;
            continue;
        }
        if (bracket) continue;
        if (cutter.CutChar == u'(') bracket = true;
        TYClass_Dictionary* final = cutter.FinalDictionary;
        if (final && cutter.IsCodePiece()) {
            QString marker = QString(cutter.FZ);
            const TYClass_DictionaryCode* code = final->SEARCH_CODEExt(cutter.CutTeil, marker, nullptr);
            // Consistency step, while the second entry is free.
            if (code && AKonsistenz[1].DrawType == 0 && code->IsKonsistenz()) {
                // The entry is filled from the AnLangDrv definition, and the legend text is then
                // replaced if ATextTRC differs and has a definition too, so a missing text
                // translation still leaves a legend. This step stands apart from the next one: a
                // code can fill an entry and also add a part.
                if (const TYClass_DictionaryCodeDef* d = code->CodeDefs()->FindCodeDef(AnLangDrv)) {
                    TConsistencyRef& ref = AKonsistenz[0].DrawType == 0 ? AKonsistenz[0] : AKonsistenz[1];
                    ref.DrawType = d->Graphic()->GraphicType();
                    ref.SymbolNr = d->Graphic()->SymbolNumber();
                    d->Sign()->DrawSign(ref.FillSign);
                    ref.LegendText = d->LongWithoutComment();
                    if (ATextTRC != AnLangDrv)
                        if (const TYClass_DictionaryCodeDef* t = code->CodeDefs()->FindCodeDef(ATextTRC))
                            ref.LegendText = t->LongWithoutComment();
                }
            }
            // Codes that the cutter marks for skipping and codes with a symbol log group other
            // than 0 add no part, though they may have filled a consistency entry above.
            if (code && !cutter.SkipExcluseCodes() && code->SymbolLogGroup() == 0) {
                const TYClass_DictionaryCodeDef* D = code->CodeDefs()->FindCodeDef(AnLangDrv);
                const TYClass_DictionaryCodeDef* T = code->CodeDefs()->FindCodeDef(ATextTRC);
                // Both definitions are needed, since the sign and norm text come from D and the
                // long text comes from T. If one translation is missing, the code adds no part.
                if (D && T) {
                    // Adds one part for a definition pair, which may belong to a different code
                    // than the piece when the formula lists codes. The number and the code text
                    // still come from the piece being cut, as does the comma option of its code.
                    const auto addPart = [&](const TYClass_DictionaryCodeDef& AD,
                                             const TYClass_DictionaryCodeDef& AT, int AWidth, int AStart) {
                        int number = cutter.Zahl;
                        // A piece written without a number takes the intensity of its sign
                        // definition, so the percentage below is worked out from that intensity.
                        if (number == 0) number = AD.Sign()->Intensity();
                        int percent = 0;
                        QString extension;
                        // Numbers 10 to 25 stand for tens of percent and get no norm extension: 12
                        // gives 120 and 25 gives 250, which still fits the byte. Numbers outside
                        // that range take both values from the dictionary's parameters.
                        if (number < 10 || number > 25) {
                            percent = final->PARAMS_GetProzent(number);
                            extension = final->PARAMS_GetNormExtension(number, AnLangDrv);
                        } else {
                            percent = number * 10;
                        }
                        // The return leaves just the lambda, so the cutting goes on. Behind the
                        // main separator a piece whose number is 12, for instance through its
                        // intensity, has 120 percent and is dropped here, while a 3 with at most
                        // 99 percent is kept.
                        if (secondary && !(number <= 9 && percent <= 99)) return;
                        AGAnteile.AddAnteil(cutter.CutTeil, AD.NormText(), extension, AT.LongWithoutComment(),
                                            AD.Sign()->Intensity(), code->TranslateOptionUseCommaSeparator(),
                                            SignByte(number), SignByte(percent), SignByte(AWidth),
                                            SignByte(AStart), AD.Sign()->Sign1(), AD.Sign()->Sign2(),
                                            AD.Sign()->SignColor(), AD.Sign()->BackColor());
                    };
                    // Four cases, tested in this order: no formula uses the bar width of the sign,
                    // the grain formula computes it from the record, a text with two '%' and one
                    // '-' gives start and width, and anything else is read as a comma list of
                    // codes with optional widths.
                    const QString formula = D->Sign()->PercentFormula();
                    if (formula.isEmpty()) {
                        addPart(*D, *T, D->Sign()->BarWide(), 0);
                    } else if (SameTextAscii(formula, QLatin1String(LayerSignRules.GrainFormula))) {
                        const int minField =
                            AStructure.GetFieldDefs()->FindFieldIndex(QStringLiteral("GRBMIN"));
                        const int maxField =
                            AStructure.GetFieldDefs()->FindFieldIndex(QStringLiteral("GRBMAX"));
                        // A missing field becomes NAN, which carries through the sum and fails
                        // both range tests, so no part is added. With GRBMIN 20 and GRBMAX 45 the
                        // middle is 32.5 and the width 32; a middle of 33.5 gives 34.
                        const double lo = minField >= 0 ? ALayerRecord.GetValueReal(minField) : NAN;
                        const double hi = maxField >= 0 ? ALayerRecord.GetValueReal(maxField) : NAN;
                        const double v = lo + (hi - lo) / 2;
                        // Halves go to the even neighbour, as the stored widths were made.
                        if (v >= 0 && v <= 100) addPart(*D, *T, int(std::nearbyint(v)), 0);
                    } else if (formula.count(u'%') == 2 && formula.count(u'-') == 1) {
                        // For "20%-60%" the positions are p1 = 2, dash = 3 and p2 = 6, which gives
                        // start 20 and width 60; the second number is the width itself and not an
                        // end position. The search for p2 begins at the dash, so it yields -1 when
                        // both percent signs stand before it.
                        const int p1 = int(formula.indexOf(u'%'));
                        const int dash = int(formula.indexOf(u'-'));
                        const int p2 = int(formula.indexOf(u'%', dash));
                        int start = 0, width = 0;
                        if (!SignLeadingInt(QStringView(formula).left(p1), start) || start < 0 || start > 100)
                            start = 0;
                        const QStringView w =
                            p2 > dash ? QStringView(formula).mid(dash + 1, p2 - dash - 1) : QStringView();
                        // No readable number means the full width of 100, whereas a number outside
                        // 0 to 100 means the bar width of the sign. An unusable start simply
                        // becomes 0.
                        if (!SignLeadingInt(w, width))
                            width = 100;
                        else if (width < 0 || width > 100)
                            width = D->Sign()->BarWide();
                        addPart(*D, *T, width, start);
                    } else {
                        // Each entry adds a part of its own: "S=40,U" gives S with width 40 and U
                        // with the bar width of its own sign. The codes are looked up in the
                        // dictionary of the current piece, and an entry without a definition in
                        // both translations is passed over while the others still count.
                        for (const QString& entry : formula.split(u',')) {
                            const int eq = int(entry.indexOf(u'='));
                            const QString entryCode = (eq >= 0 ? entry.left(eq) : entry).trimmed();
                            const TYClass_DictionaryCodeDef* ED = final->SEARCH_CodeDef(entryCode, AnLangDrv);
                            const TYClass_DictionaryCodeDef* ET = final->SEARCH_CodeDef(entryCode, ATextTRC);
                            if (!ED || !ET) continue;
                            int width = 0;
                            if (eq < 0 || !SignLeadingInt(QStringView(entry).mid(eq + 1), width) ||
                                width < 0 || width > 100)
                                width = ED->Sign()->BarWide();
                            addPart(*ED, *ET, width, 0);
                        }
                    }
                }
            }
        }
        // Tested after the piece has been handled, so the piece in front of the separator still
        // counts as main. Pieces skipped by the bracket rule do not get here, hence a separator
        // inside brackets changes nothing.
        if (!mainSeparator.isNull() && mainSeparator != QChar(0) && cutter.CutChar == mainSeparator)
            secondary = true;
    }
}

// Lists the long names of the fields flagged for signs, one per line, or an empty text for an
// unknown table. For 0 it joins all three levels, unlike the calculation, which stops at the first
// level that gives parts; a field flagged on two levels is listed twice.
QString TYClass_QuarvoObject::LAYERS_GetSignLevelFieldNames(const QString& ATabDesc, int AWhatSignUse) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATabDesc);
    if (!s) return {};
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    QStringList names;
    const auto level = [&](int ALevel) {
        // Starts behind the depth-to field, so the columns up to and including it are not offered
        // even if they are flagged.
        for (int i = s->GetDepthToFldNr() + 1; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            if (!f->Field_Dic().isEmpty() && f->UseForSign(ALevel)) names << f->Field_Long();
        }
    };
    if (AWhatSignUse == 0)
        for (int l = 1; l <= 3; ++l)
            level(l);
    else
        level(AWhatSignUse);
    return names.join(QChar(13));
}

// Calculates the parts anew and joins their texts. One translation serves both the signs and the
// texts, and the consistency entries are filled but not used here.
QString TYClass_QuarvoObject::LAYERS_CalculateRecordNormText(const TYClass_Record& ALayerRecord,
                                                             const TYClass_TableStructure& AStructure,
                                                             quint16 ATranslateLanguage, int AWhatSignUse,
                                                             bool AMainComponentsOnly, bool ALongText) const
{
    TWBO_GAnteile parts;
    TConsistencyRefs konsistenz;
    ClearConsistencyRefs(konsistenz);
    LAYERS_CalulateRecordSignParts(ALayerRecord, AStructure, ATranslateLanguage, ATranslateLanguage,
                                   AWhatSignUse, parts, konsistenz);
    QString result;
    QStringList written;
    const TWBO_GA* previous = nullptr;
    for (const TWBO_GA& part : parts.Anteile()) {
        // A part without norm text is left out even when the long texts are asked for. Together
        // with the next test, AMainComponentsOnly leaves the intensities 10 to 14.
        if (part.Intensity > 14 || part.SignRepl.isEmpty()) continue;
        if (AMainComponentsOnly && part.Intensity <= 9) continue;
        const QString text = AppendTextSuffix(ALongText ? part.SignLong : part.SignRepl, part.SignDExt);
        // Compares the text including its extension, so the same code with two different
        // extensions is written twice, while an exact repeat is dropped and does not become the
        // previous part.
        if (written.contains(text)) continue;
        // A part above intensity 9 is joined with '+', unless the part written before it asks for
        // a comma; weaker parts get a comma. Intensities 12, 12 and 5 with the texts G, S and u
        // give "G+S,u" before the blanks are inserted.
        if (!written.isEmpty())
            result += part.Intensity > 9 && !(previous && previous->UseCommaSeparator) ? QLatin1Char('+')
                                                                                       : QLatin1Char(',');
        result += text;
        written << text;
        previous = &part;
    }
    return InsertBlankAfterPunctuation(result);
}

// Collects the codes of one code group from all dictionary fields behind the depth-to field,
// whether or not they are flagged for signs. The text runs on across fields, so a separator may
// join codes of two different fields. Brackets are skipped as in LAYERS_CalulateFieldSignParts.
QString TYClass_QuarvoObject::LAYERS_CalculateRecordSpecialText(const TYClass_Record& ALayerRecord,
                                                                const TYClass_TableStructure& AStructure,
                                                                quint16 ATrcDrv, quint32 ASonderCode,
                                                                TWB_WhatText AWhatText) const
{
    const TLayerRegisteredDictionaries lookup;
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    QString result;
    bool written = false;
    // Holds the CutChar of the last piece that was written. Skipped pieces leave it alone, so the
    // next written piece is joined by what followed the last written one.
    QChar lastSeparator;
    for (int i = AStructure.GetDepthToFldNr() + 1; i < fields->Count(); ++i) {
        const QString text = ALayerRecord.GetValue(i);
        const QString dicDesc = fields->Field(i)->Field_Dic();
        if (text.isEmpty() || !lookup.LoadedDictionary(dicDesc)) continue;
        TDictionaryParseHelper cutter(text, dicDesc, AStructure.IsSEPCompatible(i), AStructure.GetSEPDefWB(i),
                                      lookup);
        bool bracket = false;
        for (cutter.NextCut(); cutter.CutCode >= 2; cutter.NextCut()) {
            if (cutter.CutChar == u')') {
                bracket = false;
                continue;
            }
            if (bracket) continue;
            if (cutter.CutChar == u'(') bracket = true;
            TYClass_Dictionary* final = cutter.FinalDictionary;
            if (!final || !cutter.IsCodePiece() || cutter.SkipExcluseCodes()) continue;
            QString marker = QString(cutter.FZ);
            const TYClass_DictionaryCode* code = final->SEARCH_CODEExt(cutter.CutTeil, marker, nullptr);
            // ASonderCode is a bit position and not a mask: 3 selects the codes whose group
            // options contain the bit of value 8.
            if (!code || ((code->CodeGroupOptions() >> ASonderCode) & 1u) == 0) continue;
            const QString fz = cutter.FZ == u' ' ? QString() : QString(cutter.FZ);
            switch (AWhatText) {
            case TWB_WhatText::DIN:
            case TWB_WhatText::SEP:
                // Just the minus survives as a separator in the short texts; '+' and all others
                // become a comma. SEP then rebuilds the piece from code and number, so code S with
                // number 2 gives "S2", and a number of 0 is left out.
                if (written) result += lastSeparator == u'-' ? QLatin1Char('-') : QLatin1Char(',');
                if (AWhatText == TWB_WhatText::DIN)
                    result += code->TranslationNorm(ATrcDrv);
                else
                    result += cutter.CutTeil + (cutter.Zahl != 0 ? QString::number(cutter.Zahl) : QString());
                result += fz;
                break;
            case TWB_WhatText::Klartext: {
                const QString longText = code->TranslationLong(ATrcDrv, true);
                // This continue goes on with the next piece of the loop and passes by the two
                // assignments after the switch, so a code without long text leaves no separator
                // behind.
                if (longText.isEmpty()) continue;
                if (written) {
                    if (lastSeparator == u'-') {
                        const QString minus = final->PARAMS_GetMinusTranslation(ATrcDrv, false);
                        result += minus.isEmpty() ? QStringLiteral("-") : minus;
                    } else if (lastSeparator == u'+') {
                        const QString plus = final->PARAMS_GetPlusTranslation(ATrcDrv, false);
                        result += plus.isEmpty() ? QStringLiteral("+") : plus;
                    } else {
                        result += QLatin1Char(',');
                    }
                }
                // The dictionary supplies the words for the number, but the code chooses which
                // kind of wording is used. Without a wording the blank is left out too.
                const QString number = final->PARAMS_GetNumberTranslation(
                    cutter.Zahl, ATrcDrv, quint8(code->TranslateNumberType()));
                if (!number.isEmpty()) result += number + QLatin1Char(' ');
                result += longText + fz;
                break;
            }
            // No text is defined for this kind, so the result stays empty for it.
            case TWB_WhatText::UserDef: continue;
            }
            written = true;
            lastSeparator = cutter.CutChar;
        }
    }
    return result;
}

// Builds the component text for AWhat 34 and the attribute text for any other value. It reads
// fixed field positions, which is why it answers for the one table named in the rules and returns
// an empty text for others, or when one of the two dictionaries is not loaded.
QString TYClass_QuarvoObject::LAYERS_CalcFELTTextDS(const TYClass_Record& ALayerRecord,
                                                    const QString& ATabDesc, int AWhat, quint16 ATrcDrv) const
{
    if (!SameTextAscii(ATabDesc, QLatin1String(LayerSignRules.FeltTable))) return {};
    const TLayerRegisteredDictionaries lookup;
    const bool components = AWhat == 34;
    const TYClass_Dictionary* codes =
        lookup.LoadedDictionary(components ? QStringLiteral("FENBS") : QStringLiteral("FEMERK"));
    const TYClass_Dictionary* quantities =
        lookup.LoadedDictionary(components ? QStringLiteral("FENBSA") : QStringLiteral("FEMERKA"));
    if (!codes || !quantities) return {};
    // Five pairs of code and quantity follow one another from here: fields 10 and 11 up to 18 and
    // 19 for components, 23 and 24 up to 31 and 32 for attributes. Inserting a column in the table
    // structure would shift these positions.
    const int first = components ? 10 : 23;
    QString result;
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        const QString codeText = ALayerRecord.GetValue(first + 2 * i);
        if (codeText.isEmpty()) continue;
        const TYClass_DictionaryCode* code = codes->Codes()->SEARCH_SearchCode(codeText, false);
        if (!code) continue;
        const QString quantity = ALayerRecord.GetValue(first + 2 * i + 1);
        // Just the first character of the quantity counts. Empty means 3, '+' means 4, '-' means 2
        // and another digit stands for itself; with anything else the number stays -1 and the code
        // is written without a quantity. The limit of 128 is needed because isDigit also accepts
        // digits of other scripts.
        int number = -1;
        if (quantity.isEmpty())
            number = 3;
        else if (const QChar c = quantity.at(0); c == u'+' || c == u'4')
            number = 4;
        else if (c == u'-' || c == u'2')
            number = 2;
        else if (c.isDigit() && c.unicode() < 128)
            number = c.digitValue();
        if (any) result += QStringLiteral(", ");
        if (number >= 0) {
            const QString translation =
                quantities->PARAMS_GetNumberTranslation(number, ATrcDrv, quint8(code->TranslateNumberType()));
            if (!translation.isEmpty()) result += translation + QLatin1Char(' ');
        }
        result += code->DefaultLong();
        any = true;
    }
    return result;
}

// Looks for a macro from the most specific source to the most general: the borehole description,
// then fixed or stored macros of a layer table, and last one generated from the field list.
QString TYClass_QuarvoObject::LAYERS_GetDefaultMacro(const QString& ATableDesc,
                                                     const QString& ADataSourceDesc,
                                                     quint16 ATranslateLanguage, TWB_WhatText AWhatText) const
{
    // When the data source is a borehole description, its answer is final, even if empty, and
    // ATableDesc is not looked at.
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(TABLES_FindLayerDataClass(ADataSourceDesc)))
        return borehole->GetDefaultMacro(qint16(ATranslateLanguage), int(AWhatText));
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableDesc);
    const TYClass_ObjectTypeVars* vars = QuarvoObjectDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!s || !vars) return {};
    // The table's own translation is the default one (language 0) of stored macros.
    const qint16 language =
        qint32(ATranslateLanguage) == TRC_GetDrvNumb(ATableDesc) ? qint16(0) : qint16(ATranslateLanguage);
    // This letter follows '@' behind each field that has a dictionary and tells which text of the
    // code is meant: R for DIN, C for SEP and T for all other kinds.
    const QChar kind = AWhatText == TWB_WhatText::DIN ? u'R' : AWhatText == TWB_WhatText::SEP ? u'C' : u'T';
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    const int quarvoGuid = fields->FindFieldIndex(QStringLiteral("QUARVOGUID"));

    if (LayerSignsIsLayerTableType(s->GetDescription()->Tab_Type())) {
        const int depth = s->GetDepthToFldNr();
        const bool mainTab = s->GetDescription()->IsMainTab();
        QString stored;
        const auto storedMacro = [&](qint32 AKind) {
            return vars->FindDefaultMacro(ATableDesc, mainTab, AKind, language, stored);
        };
        if (AWhatText == TWB_WhatText::DIN) {
            // A stored macro comes first. Failing that, an object type variable with the value "1"
            // gives a short macro: depth field DEPTH and variable NORM yield "$DEPTH[ ]$$[
            // ]%NORM$". If neither is found, control drops to the generated macro below.
            if (storedMacro(LayerStoredMacroKinds.Norm)) return stored;
            QString name, description;
            if (depth >= 0 && QuarvoObjectDefinitions()->GetObjectTypeVarInfoByTypeAndValue(
                                  ObjectDescriptor(), 1, name, description, QStringLiteral("1")))
                return QLatin1Char('$') + fields->Field(depth)->Field_Name() + QStringLiteral("[ ]$$[ ]%") +
                       name + QLatin1Char('$');
        } else if (AWhatText == TWB_WhatText::SEP) {
            if (storedMacro(LayerStoredMacroKinds.Coded)) return stored;
        } else if (AWhatText == TWB_WhatText::Klartext) {
            // The fixed macros go before stored ones, so a stored plain-text macro has no effect
            // for these tables. They have to be read as UTF-8, because the section sign in the
            // literal takes more than one byte.
            for (const TLayerFixedMacro& m : LayerFixedMacros)
                if (SameTextAscii(ATableDesc, QLatin1String(m.Table))) return QString::fromUtf8(m.Macro);
            if (storedMacro(LayerStoredMacroKinds.Plain)) return stored;
        }
        if (depth < 0) return {};
        QString macro;
        // The depth field gets a blank behind it, the next field a blank before it, and later ones
        // a comma. DEPTH, PETRO with a dictionary and COLOUR without one give, for plain text,
        // "$DEPTH[ ]$$[ ]PETRO@T$$[, ]COLOUR$". A missing QUARVOGUID field has index -1 and so
        // matches no i.
        for (int i = depth; i < fields->Count(); ++i) {
            if (i == quarvoGuid) continue;
            const TYClass_FieldDef* f = fields->Field(i);
            const QString prefix = i == depth       ? QString()
                                   : i == depth + 1 ? QStringLiteral("[ ]")
                                                    : QStringLiteral("[, ]");
            QString term = QLatin1Char('$') + prefix + f->Field_Name();
            if (!f->Field_Dic().isEmpty()) term += QLatin1Char('@') + kind;
            if (i == depth) term += QStringLiteral("[ ]");
            macro += term + QLatin1Char('$');
        }
        return macro;
    }
    if (AWhatText == TWB_WhatText::DIN) return {};
    QString macro;
    // Kept as a flag instead of testing for index 2, because field 2 may be the skipped QUARVOGUID
    // and the first written field must not start with a comma.
    bool first = true;
    for (int i = 2; i < fields->Count(); ++i) {
        if (i == quarvoGuid) continue;
        const TYClass_FieldDef* f = fields->Field(i);
        macro += QLatin1Char('$') + (first ? QString() : QStringLiteral("[, ]")) + f->Field_Name();
        if (!f->Field_Dic().isEmpty()) macro += QLatin1Char('@') + kind;
        macro += QLatin1Char('$');
        first = false;
    }
    return macro;
}

// Finds the unit symbol of a field and, if the suffix asks for it, turns it into a short or long
// name in the given language. An unknown suffix gives the symbol itself.
QString TYClass_QuarvoObject::TRANSLATE_GetFieldUnitText(const TYClass_TableStructure& AStructure,
                                                         const TYClass_Record* ARecord,
                                                         const TYClass_FieldDef& AFieldDef,
                                                         quint16 ATranslateLanguage,
                                                         const QString& AUnitSystem,
                                                         const QString& ASuffix) const
{
    QString symbol = AFieldDef.GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem);
    // A value of a data sequence is in the unit of its type's value field,
    // whatever the shared value structure says.
    const TYClass_TableDescription* description = AStructure.GetDescription();
    // Applies to tables of type 11 and to fields from index 4 on. Field 2 of the record names the
    // sequence table; if that table or its value field is not found, the symbol of the field
    // itself stays in force.
    if (ARecord && description && description->Tab_Type() == 11 &&
        AStructure.GetFieldDefs()->FindFieldIndex(AFieldDef.Field_Name()) >= 4)
        if (const TYClass_Table* sequence = TTABS_FindTempTable(CatT_DataSequence, ARecord->GetValueInt(2)))
            if (const TYClass_FieldDef* system =
                    DATASEQ_FindSystemValueFieldDef(DATASEQ_GetTypeGUIDByDesc(sequence->TableDescriptor())))
                symbol = system->GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem);
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    // Without a unit system or a symbol there is nothing to name, so the suffix is ignored and the
    // symbol is returned as it is.
    if (!units || symbol.isEmpty()) return symbol;
    if (SameTextAscii(ASuffix, QLatin1String("~US")))
        return units->GetUnitSymbolShortname(symbol, BuildLocalizeLanguageString, qint32(ATranslateLanguage));
    if (SameTextAscii(ASuffix, QLatin1String("~UL")))
        return units->GetUnitSymbolLongname(symbol, BuildLocalizeLanguageString, qint32(ATranslateLanguage));
    return symbol;
}
