/*
 * Holds a dictionary code's behaviour: its texts per language, its option bits, and its type and
 * category tests. Text requests go from the code through CodeDefs to the definition of one
 * language, and language 0 is resolved there by walking up the parents to the dictionary. Text
 * getters never create a definition; that happens in CheckDefaultItem and LanguageCodeDefNeeded,
 * which run when a code is added or its tree node is asked for children. The options live in
 * CodeBaseOptions and TranslateNumberType, and the packed form is calculated from both on request.
 */
#include "model/dictionaries/TYClass_DictionaryCode.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/SignRecords.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/DictionaryCollectionOptions.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

QUARVO_CLASS_IMPL(TYClass_DictionaryCodeSign)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeSign)
QUARVO_CLASS_IMPL(TYClass_DictionaryCodeGraphic)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeGraphic)
QUARVO_CLASS_IMPL(TYClass_DictionaryCodeGrammar)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeGrammar)
QUARVO_CLASS_IMPL(TYClass_DictionaryCodeDef)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeDef)
QUARVO_CLASS_IMPL(TYClass_DictionaryCodeDefs)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeDefs)
QUARVO_CLASS_IMPL(TYClass_DictionaryCodeTypes)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodeTypes)
QUARVO_CLASS_IMPL(TYClass_DictionaryCode)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCode)

namespace {

// The stored norm of one blank.
const QString kBlankNorm = QStringLiteral("' '");

// The bits of the packed object code options and the number type each
// stands for; writing takes the first set bit in this order.
struct TNumberTypeBit {
    // A bit position, used as a shift count, not a mask.
    int Bit;
    TDictCodeTranslateNumberType Type;
};
// The order decides when several bits are set: a value of 12 has bits 2 and 3, and gives
// dctnu_Anteil1 because bit 3 stands before bit 2. dctnu_Empty has no row, so it is packed as no
// bit at all.
constexpr TNumberTypeBit kNumberTypeBits[] = {
    {3, dctnu_Anteil1}, {4, dctnu_Anteil2},   {2, dctnu_Menge1},
    {8, dctnu_Menge2},  {9, dctnu_Qualitaet}, {10, dctnu_Menge3},
};

struct TOptionBit {
    int Bit;
    TDictCodeBaseOption Option;
};
// These positions share one word with kNumberTypeBits, so no position may appear in both tables.
// They also differ from the positions in CodeBaseOptions: the colon option is bit 5 here but bit 0
// there.
constexpr TOptionBit kObjectCodeOptionBits[] = {
    {1, dcbo_TranslateOptionRemoveSeparator},
    {5, dcbo_SyntaxOptionColon},
    {6, dcbo_SyntaxOptionParenthesis},
    {7, dcbo_GraphicOptionRemoveSign},
};

// The order of the returned IDs matters, as FirstLongOfLanguages takes the first one that yields a
// text.
QList<qint32> LanguageIDsOf(TResourceLanguage Language)
{
    QList<qint32> ids;
    QuarvoTranslationTypeCatalogue().PrepareSearchIDs(Language, ids);
    return ids;
}

}  // namespace

QList<qint32> DictionaryInputLanguageIDs()
{
    TResourceLanguage lang = CurrentDataInputLanguage();
    // The automatic setting names no language of its own, so it is replaced by the interface
    // language before the lookup.
    if (lang == ystr_automatic) lang = CurrentResourceLanguage();
    return LanguageIDsOf(lang);
}

QList<qint32> DictionaryUILanguageIDs()
{
    return LanguageIDsOf(CurrentResourceLanguage());
}

// ---- Sign, graphic, grammar -------------------------------------------------------------

void TYClass_DictionaryCodeSign::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // 5 and 6 are the item numbers of BackColor and BarWide in the ITEMS list of the header;
    // renumbering the items there means changing them here too.
    if (created.Created(5)) SetBackColor(SignWhite);
    if (created.Created(6)) SetBarWide(100);
}

QString TYClass_DictionaryCodeSign::GetUserClassName() const
{
    return GetResString(1561);
}

void TYClass_DictionaryCodeSign::DrawSign(TDrawSign& Sign) const
{
    InitDrawSign(Sign);
    // A Sign2 of 0 means there is no second sign. Sign1 is not tested, so a Sign1 of 0 still fills
    // one entry. MainSignC has to match the number of entries filled.
    if (Sign2() != 0) {
        Sign.MainSign[0] = {Sign1(), 3};
        Sign.MainSign[1] = {Sign2(), 3};
        Sign.MainSignC = 2;
    } else {
        Sign.MainSign[0] = {Sign1(), 1};
        Sign.MainSignC = 1;
    }
    Sign.BackColor = BackColor();
    Sign.SignColor = SignColor();
    Sign.Transparent = Transparent();
}

void TYClass_DictionaryCodeGraphic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCodeGrammar::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCodeGrammar::GetJSONExportPropertyNames(QStringList& AList) const
{
    // The assignment replaces whatever the list held. The strings have to match the item names in
    // the header's ITEMS list.
    AList = {QStringLiteral("UseGrammar"), QStringLiteral("GrammarType")};
}

// ---- Definitions ------------------------------------------------------------------------

void TYClass_DictionaryCodeDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictionaryCodeDef::GetUserClassName() const
{
    if (ClassLanguage() == 0) return GetResString(3469);
    return QuarvoTranslationTypeCatalogue().GetTypeName(ClassLanguage());
}

void TYClass_DictionaryCodeDef::GetJSONExportPropertyNames(QStringList& AList) const
{
    // Sign, Graphic and Grammar are not among the exported names.
    AList = {QStringLiteral("ClassLanguage"), QStringLiteral("Long"), QStringLiteral("Norm"),
             QStringLiteral("Long_LocalizeStrings")};
}

QString TYClass_DictionaryCodeDef::LongWithoutComment() const
{
    const QString text = Long();
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    // Covers both no bracket (-1) and a bracket in first place (0); the text then comes back
    // whole, with trailing blanks kept.
    if (bracket <= 0) return text;
    QString cut = text.left(bracket);
    // "Sand [old]" is cut at 5 to "Sand " and trimmed to "Sand". A text with only blanks before
    // the bracket ends up empty, so emptiness is tested before back() is called.
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut;
}

QString TYClass_DictionaryCodeDef::NormText() const
{
    const QString norm = Norm();
    // Only the exact three characters are converted; any other norm, including an empty one, is
    // returned as stored.
    return norm == kBlankNorm ? QStringLiteral(" ") : norm;
}

void TYClass_DictionaryCodeDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCodeDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryCodeDefs::GetUserClassName() const
{
    return GetResString(1795);
}

// The nearest dictionary up the parent chain decides. The chain is walked on every call, so a
// changed default language takes effect at once.
quint16 TYClass_DictionaryCodeDefs::OwnerLanguage() const
{
    for (const TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* dic = QuarvoCast<TYClass_Dictionary>(p)) return dic->DefaultLanguage();
    return 0;
}

// When duplicates exist the first one wins and later ones stay hidden. Without a dictionary above,
// 0 stays 0 and matches a definition whose own language is 0.
TYClass_DictionaryCodeDef* TYClass_DictionaryCodeDefs::FindCodeDef(quint16 Language) const
{
    if (Language == 0) Language = OwnerLanguage();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryCodeDef* d = Def(i); d && d->ClassLanguage() == Language) return d;
    return nullptr;
}

TYClass_DictionaryCodeDef* TYClass_DictionaryCodeDefs::GetDefaultCodeDef() const
{
    return FindCodeDef(OwnerLanguage());
}

void TYClass_DictionaryCodeDefs::CheckDefaultItem()
{
    LanguageCodeDefNeeded(OwnerLanguage());
}

// Repeated calls return the same definition instead of adding another. Language is resolved before
// the search so that a new definition stores the real language, not 0, whenever a dictionary is
// above.
TYClass_DictionaryCodeDef* TYClass_DictionaryCodeDefs::LanguageCodeDefNeeded(quint16 Language)
{
    if (Language == 0) Language = OwnerLanguage();
    if (TYClass_DictionaryCodeDef* d = FindCodeDef(Language)) return d;
    auto* d = AddClassToCollection<TYClass_DictionaryCodeDef>();
    d->SetClassLanguage(Language);
    return d;
}

// Frees only the first match, so a duplicate becomes visible afterwards. Language 0 removes the
// default definition, and the default texts then read as empty until one is created again.
void TYClass_DictionaryCodeDefs::RemoveCodeDef(quint16 Language)
{
    if (TYClass_DictionaryCodeDef* d = FindCodeDef(Language)) FreeI(d);
}

// From may be 0 for the owner's language, but To is stored as given. An existing definition for To
// is neither merged nor removed.
void TYClass_DictionaryCodeDefs::ChangeCodeDefLanguage(quint16 From, quint16 To)
{
    if (TYClass_DictionaryCodeDef* d = FindCodeDef(From)) d->SetClassLanguage(To);
}

void TYClass_DictionaryCodeDefs::CopyCodeDef(quint16 From, quint16 To)
{
    if (const TYClass_DictionaryCodeDef* d = FindCodeDef(From)) {
        auto* copy = AddClassCopyToCollection(d);
        // The copy starts with the source's language, so it must be relabelled; the source itself
        // stays unchanged. An unknown From adds nothing.
        copy->SetClassLanguage(To);
    }
}

// ---- Types --------------------------------------------------------------------------------

void TYClass_DictionaryCodeTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCodeTypes::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Types"), QStringLiteral("Transitions"), QStringLiteral("Attributes")};
}

QString TYClass_DictionaryCodeTypes::GetUserClassName() const
{
    return GetResString(3469);
}

bool TYClass_DictionaryCodeTypes::HasTypeInfo() const
{
    // The bound 3 covers the list numbers of TypeList; a fourth list would need both places
    // changed.
    for (int l = 0; l < 3; ++l)
        if (const TYClass_IDList* list = TypeList(l); list && list->Count() > 0) return true;
    return false;
}

TYClass_IDList* TYClass_DictionaryCodeTypes::TypeList(int ListNumber) const
{
    switch (ListNumber) {
    case 0: return Types();
    case 1: return Transitions();
    default: return Attributes();
    }
}

// ---- The code -------------------------------------------------------------------------------

void TYClass_DictionaryCode::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCode::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Code"), QStringLiteral("CodeBaseOptions"), QStringLiteral("CodeDefs"),
             QStringLiteral("CodeTypes")};
}

// Although const, this call can add a definition to CodeDefs. The answer is true even when
// CodeDefs is null.
bool TYClass_DictionaryCode::GetTreeViewUI_NodeHasChildren() const
{
    // Asking a code for its child nodes first makes sure it has a default
    // definition to show.
    if (TYClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
    return true;
}

void TYClass_DictionaryCode::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    // The default definition takes its language from the dictionary found through the parents,
    // which a code outside any dictionary does not have.
    if (TYClass_DictionaryCodeDefs* defs = CodeDefs()) defs->CheckDefaultItem();
}

TYClass_Dictionary* TYClass_DictionaryCode::OwnerDictionary() const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* dic = QuarvoCast<TYClass_Dictionary>(p)) return dic;
    return nullptr;
}

bool TYClass_DictionaryCode::CodeBaseOption(TDictCodeBaseOption Bit) const
{
    // Bit is a position: options of 5 (bits 0 and 2) give true for colon and remove separator, and
    // false for parenthesis.
    return (CodeBaseOptions() >> Bit) & 1u;
}

void TYClass_DictionaryCode::SetCodeBaseOption(TDictCodeBaseOption Bit, bool Value)
{
    const quint32 mask = 1u << Bit;
    SetCodeBaseOptions(Value ? (CodeBaseOptions() | mask) : (CodeBaseOptions() & ~mask));
}

// Colon with dctnu_Menge1 gives 32 + 4 = 36. Base options without a row in the table, such as the
// measurement point, are not carried in the packed value.
quint32 TYClass_DictionaryCode::ObjectCodeOpt() const
{
    quint32 v = 0;
    for (const TOptionBit& b : kObjectCodeOptionBits)
        if (CodeBaseOption(b.Option)) v |= 1u << b.Bit;
    const TDictCodeTranslateNumberType type = TranslateNumberType();
    for (const TNumberTypeBit& b : kNumberTypeBits)
        if (b.Type == type) v |= 1u << b.Bit;
    return v;
}

// Each option in the table is set or cleared, while the other base options keep their state. With
// no number bit set the type becomes dctnu_Empty, so an earlier type does not survive.
void TYClass_DictionaryCode::SetObjectCodeOpt(quint32 Value)
{
    for (const TOptionBit& b : kObjectCodeOptionBits)
        SetCodeBaseOption(b.Option, (Value >> b.Bit) & 1u);
    TDictCodeTranslateNumberType type = dctnu_Empty;
    for (const TNumberTypeBit& b : kNumberTypeBits)
        if ((Value >> b.Bit) & 1u) {
            type = b.Type;
            break;
        }
    SetTranslateNumberType(type);
}

// Stored options of 12 (bits 2 and 3) read as 3; writing 3 back stores 4, so the higher bit is
// lost.
qint32 TYClass_DictionaryCode::CodeGroupOptionType() const
{
    const quint32 v = CodeGroupOptions();
    for (int bit = 0; bit < 6; ++bit)
        if ((v >> bit) & 1u) return bit + 1;
    return 0;
}

void TYClass_DictionaryCode::SetCodeGroupOptionType(qint32 Value)
{
    SetCodeGroupOptions(Value >= 1 && Value <= 6 ? 1u << (Value - 1) : 0u);
}

bool TYClass_DictionaryCode::IsKonsistenz() const
{
    return SymbolLogGroup() == 1 || SymbolLogGroup() == 3;
}

// Looks up only and may return null, which the callers below have to handle.
TYClass_DictionaryCodeDef* TYClass_DictionaryCode::DefaultCodeDef() const
{
    const TYClass_DictionaryCodeDefs* defs = CodeDefs();
    return defs ? defs->GetDefaultCodeDef() : nullptr;
}

QString TYClass_DictionaryCode::DefaultLong() const
{
    const TYClass_DictionaryCodeDef* d = DefaultCodeDef();
    return d ? d->Long() : QString();
}

// Without a default definition the text is dropped silently; CheckDefaultItem has to have run
// first.
void TYClass_DictionaryCode::SetDefaultLong(const QString& Text)
{
    if (TYClass_DictionaryCodeDef* d = DefaultCodeDef()) d->SetLong(Text);
}

// Returns the norm as stored, so one blank appears here as "' '" with its quotes, whereas
// TranslationNorm returns the blank itself. SetDefaultNormText stores its text unconverted too.
QString TYClass_DictionaryCode::DefaultNormText() const
{
    const TYClass_DictionaryCodeDef* d = DefaultCodeDef();
    return d ? d->Norm() : QString();
}

void TYClass_DictionaryCode::SetDefaultNormText(const QString& Text)
{
    if (TYClass_DictionaryCodeDef* d = DefaultCodeDef()) d->SetNorm(Text);
}

// A language without a definition gives an empty text, with no fallback to the default. The
// overload with two flags differs only in its argument count, so a dropped argument changes the
// meaning.
QString TYClass_DictionaryCode::TranslationLong(quint16 Language, bool RemoveComment) const
{
    const TYClass_DictionaryCodeDefs* defs = CodeDefs();
    const TYClass_DictionaryCodeDef* d = defs ? defs->FindCodeDef(Language) : nullptr;
    if (!d) return QString();
    return RemoveComment ? d->LongWithoutComment() : d->Long();
}

QString TYClass_DictionaryCode::TranslationNorm(quint16 Language) const
{
    const TYClass_DictionaryCodeDefs* defs = CodeDefs();
    const TYClass_DictionaryCodeDef* d = defs ? defs->FindCodeDef(Language) : nullptr;
    return d ? d->NormText() : QString();
}

QString TYClass_DictionaryCode::FirstLongOfLanguages(const QList<qint32>& Languages, bool RemoveComment) const
{
    // IDs of 0 or less are skipped, as FindCodeDef would read 0 as the default language and end
    // the search too early. A definition with an empty text does not stop the search either.
    for (qint32 id : Languages)
        if (id > 0) {
            const QString text = TranslationLong(quint16(id), RemoveComment);
            if (!text.isEmpty()) return text;
        }
    return QString();
}

namespace {

QString DefaultLongWithoutComment(const TYClass_DictionaryCode& Code)
{
    const TYClass_DictionaryCodeDef* d = Code.DefaultCodeDef();
    return d ? d->LongWithoutComment() : QString();
}

}  // namespace

// The input language wins when both flags are set, and Language is ignored as soon as one is. Only
// the flag paths fall back to the default text; a plain Language may give an empty result.
QString TYClass_DictionaryCode::TranslationLong(quint16 Language, bool UseInputLanguage,
                                                bool UseUILanguage) const
{
    auto inLanguages = [this](const QList<qint32>& ids) {
        const QString text = FirstLongOfLanguages(ids, true);
        return text.isEmpty() ? DefaultLongWithoutComment(*this) : text;
    };
    if (UseInputLanguage) return inLanguages(DictionaryInputLanguageIDs());
    if (UseUILanguage) return inLanguages(DictionaryUILanguageIDs());
    return TranslationLong(Language, true);
}

QString TYClass_DictionaryCode::TranslationInputLong() const
{
    const QString text = FirstLongOfLanguages(DictionaryInputLanguageIDs(), true);
    return text.isEmpty() ? DefaultLongWithoutComment(*this) : text;
}

// Unlike TranslationInputLong, this keeps the bracketed comment, both in the language texts and in
// the default.
QString TYClass_DictionaryCode::FindLong(bool UseDefaultLong, const QList<qint32>& Languages) const
{
    if (UseDefaultLong) return DefaultLong();
    const QString text = FirstLongOfLanguages(Languages, false);
    return text.isEmpty() ? DefaultLong() : text;
}

void TYClass_DictionaryCode::AddLongToList(bool UseDefaultLong, const QList<qint32>& Languages,
                                           TDictionaryCodeTextList& List) const
{
    QString text = FindLong(UseDefaultLong, Languages);
    // If "Sand" is already listed, a code "S" is added as "Sand [S]". The extended text is not
    // checked again.
    if (List.Contains(text)) text += QStringLiteral(" [") + Code() + QLatin1Char(']');
    List.Add(text, this);
}

bool TYClass_DictionaryCode::HasTypeID(quint32 ID) const
{
    const TYClass_DictionaryCodeTypes* t = CodeTypes();
    return t && t->Types() && t->Types()->HasID(ID);
}

bool TYClass_DictionaryCode::HasAttributeID(quint32 ID) const
{
    const TYClass_DictionaryCodeTypes* t = CodeTypes();
    return t && t->Attributes() && t->Attributes()->HasID(ID);
}

// The test has a direction: the types of this code are looked up among the attributes of Other.
// Types 4 and 7 against attribute 7 give true; swapping the codes may give another answer. Missing
// or empty lists give false.
bool TYClass_DictionaryCode::AllowedAttributeOf(const TYClass_DictionaryCode& Other) const
{
    const TYClass_DictionaryCodeTypes* t = CodeTypes();
    const TYClass_IDList* types = t ? t->Types() : nullptr;
    if (!types) return false;
    for (int i = 0; i < types->Count(); ++i)
        if (Other.HasAttributeID(types->GetID(i))) return true;
    return false;
}

// An empty category on either side means no restriction. Otherwise whole parts are compared after
// trimming: "Soil, Rock" accepts "Rock " but not "Roc". A category of blanks alone is not empty
// and matches only an empty part, as in "Soil,,Rock".
bool TYClass_DictionaryCode::CodeHasInputCategory(const QString& Category) const
{
    if (Category.isEmpty()) return true;
    const QString categories = CodeCategories();
    if (categories.isEmpty()) return true;
    for (const QString& part : categories.split(QLatin1Char(',')))
        if (SameTextAscii(part.trimmed(), Category.trimmed())) return true;
    return false;
}
