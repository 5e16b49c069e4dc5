/*
 * Keeps the named texts of a dictionary per language and finds them by name, along with the type
 * parameters found by ID, name or option. A text lookup goes from the list to the parameter, then
 * to its definition for the language, where language 0 stands for the default of the dictionary
 * above. Name lookups use an index made by PrepareParamIndex, but each one first checks that the
 * index still matches the list and otherwise searches the list itself. Editing therefore needs no
 * notice to the index; only speed is lost until it is made again.
 */
#include "model/dictionaries/TYClass_DictionaryParams.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Property.h"
#include "core/TY_ValueLists.h"
#include "model/dictionaries/DictionaryCollectionOptions.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

QUARVO_CLASS_IMPL(TYClass_DictionaryParamDef)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParamDef)
QUARVO_CLASS_IMPL(TYClass_DictionaryParamDefs)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParamDefs)
QUARVO_CLASS_IMPL(TYClass_DictionaryParam)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParam)
QUARVO_CLASS_IMPL(TYClass_DictionaryParams)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParams)
QUARVO_CLASS_IMPL(TYClass_DictionaryTypeParam)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTypeParam)
QUARVO_CLASS_IMPL(TYClass_DictionaryTypeParams)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTypeParams)

void TYClass_DictionaryParamDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictionaryParamDef::GetUserClassName() const
{
    return GetResString(3469);
}

// The assignment replaces whatever the list held, so just these three names are exported, in this
// order.
void TYClass_DictionaryParamDef::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("ClassLanguage"), QStringLiteral("Content"), QStringLiteral("Norm")};
}

void TYClass_DictionaryParamDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryParamDefs::GetUserClassName() const
{
    return GetResString(1795);
}

// Climbs the parents to the nearest dictionary. Outside any dictionary the answer is 0, and the
// lookups then search for a definition whose stored language is 0.
quint16 TYClass_DictionaryParamDefs::OwnerLanguage() const
{
    for (const TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* dic = QuarvoCast<TYClass_Dictionary>(p)) return dic->DefaultLanguage();
    return 0;
}

// Gives the first definition of the language, or null; there is no fallback to the default when
// another language is missing.
TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::FindCodeDef(quint16 Language) const
{
    if (Language == 0) Language = OwnerLanguage();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryParamDef* d = Def(i); d && d->ClassLanguage() == Language) return d;
    return nullptr;
}

// Only looks, and may return null; CheckDefaultItem is the one that creates the definition.
TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::GetDefaultCodeDef() const
{
    return FindCodeDef(OwnerLanguage());
}

void TYClass_DictionaryParamDefs::CheckDefaultItem()
{
    LanguageCodeDefNeeded(OwnerLanguage());
}

TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::LanguageCodeDefNeeded(quint16 Language)
{
    // Resolved before anything is created, so that the real number is stored. With default
    // language 1, a definition stored under 0 would not be found again, because FindCodeDef turns
    // 0 into 1 as well.
    if (Language == 0) Language = OwnerLanguage();
    if (TYClass_DictionaryParamDef* d = FindCodeDef(Language)) return d;
    auto* d = AddClassToCollection<TYClass_DictionaryParamDef>();
    d->SetClassLanguage(Language);
    return d;
}

void TYClass_DictionaryParamDefs::RemoveCodeDef(quint16 Language)
{
    if (TYClass_DictionaryParamDef* d = FindCodeDef(Language)) FreeI(d);
}

// Relabels the definition in place and does nothing when From is missing. To is stored as given,
// so pass a real language number, not 0, and one that has no definition yet: a lookup sees only
// the first of two.
void TYClass_DictionaryParamDefs::ChangeCodeDefLanguage(quint16 From, quint16 To)
{
    if (TYClass_DictionaryParamDef* d = FindCodeDef(From)) d->SetClassLanguage(To);
}

void TYClass_DictionaryParamDefs::CopyCodeDef(quint16 From, quint16 To)
{
    // The copy starts with the language of its source and is relabelled at once; the source stays
    // as it is.
    if (const TYClass_DictionaryParamDef* d = FindCodeDef(From))
        AddClassCopyToCollection(d)->SetClassLanguage(To);
}

// A missing definition and an empty content give the same empty result; use FindCodeDef where the
// difference matters.
QString TYClass_DictionaryParamDefs::ParamContent(quint16 Language) const
{
    const TYClass_DictionaryParamDef* d = FindCodeDef(Language);
    return d ? d->Content() : QString();
}

QString TYClass_DictionaryParamDefs::ParamNorm(quint16 Language) const
{
    const TYClass_DictionaryParamDef* d = FindCodeDef(Language);
    return d ? d->Norm() : QString();
}

void TYClass_DictionaryParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_DictionaryParam::GetTreeViewUI_NodeHasChildren() const
{
    // Asking for children also creates the missing default definition, despite the const, so the
    // answer true holds as soon as the node is opened.
    if (TYClass_DictionaryParamDefs* defs = ParamDefs()) defs->CheckDefaultItem();
    return true;
}

void TYClass_DictionaryParam::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    // The default language is read through the parents, so the definition is made here, when the
    // parameter has joined its list, and not during InitProperties.
    if (TYClass_DictionaryParamDefs* defs = ParamDefs()) defs->CheckDefaultItem();
}

void TYClass_DictionaryParam::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("ParamName"), QStringLiteral("ParamDefs")};
}

QString TYClass_DictionaryParam::DefaultContent() const
{
    const TYClass_DictionaryParamDefs* defs = ParamDefs();
    return defs ? defs->ParamContent(0) : QString();
}

void TYClass_DictionaryParam::SetDefaultContent(const QString& Text)
{
    // Does nothing when the default definition is missing; it is not created here.
    if (TYClass_DictionaryParamDefs* defs = ParamDefs())
        if (TYClass_DictionaryParamDef* d = defs->GetDefaultCodeDef()) d->SetContent(Text);
}

bool TYClass_DictionaryParam::IsTRNUMBVar() const
{
    // "$TRNUMB" has seven characters, so "$trnumb3" matches and so does any longer name with this
    // beginning. A shorter name is compared whole and fails.
    return SameTextAscii(QStringView(ParamName()).left(7), QLatin1StringView("$TRNUMB"));
}

void TYClass_DictionaryParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryParams::GetUserClassName() const
{
    return GetResString(4071);
}

namespace {

// The name text as the parameter holds it, without a copy.
const QString* StoredParamName(const TYClass_DictionaryParam& Param)
{
    // Property 1 is ParamName in the item list of the class. The tag is checked before the cast,
    // and a pointer is returned so that the index can compare the text buffer itself.
    const TY_Property* p = Param.GetProperty(1);
    return p && p->Tag() == ptString ? &static_cast<const TY_PropertyString*>(p)->Value() : nullptr;
}

// Lets FindParam skip the upper-case copy for names that have no a-z.
bool HasLowerAscii(QStringView Text)
{
    for (const QChar c : Text)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') return true;
    return false;
}

// 'A' gives 1 and 'F' gives 6. The 0 means "no letter" but is also the result for any other
// character, so callers must tell the two apart.
int TRCODELetterIndex(char Letter)
{
    return Letter >= 'A' && Letter <= 'F' ? Letter - 'A' + 1 : 0;
}

}  // namespace

void TYClass_DictionaryParams::PrepareParamIndex()
{
    // Cleared first and set only at the very end, so that leaving early means "no index" and never
    // a half-filled one.
    FIndexMade = false;
    FIndexed.clear();
    FByUpperName.clear();
    FTRCODE.fill(-1);
    FTRNUMB.fill(-1);
    const std::vector<TY_Object*>& items = Items();
    FIndexed.reserve(items.size());
    FByUpperName.reserve(qsizetype(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        const TYClass_DictionaryParam* p = Param(int(i));
        const QString* name = p ? StoredParamName(*p) : nullptr;
        // A list the index cannot follow is searched as it is.
        if (!name) return;
        // The copied QString shares its buffer with the parameter. Holding it keeps that buffer
        // alive, so its address cannot be reused by a new name while the index exists.
        FIndexed.push_back({items[i], p->CreationNumber(), *name});
    }
    // Inserted from the last, so that the first of equal names stays.
    for (int i = int(items.size()) - 1; i >= 0; --i)
        FByUpperName.insert(AsciiUpper(FIndexed[size_t(i)].Name), i);
    // Each number has seven slots in FTRCODE, the first for the name without a letter. "$TRCODE3"
    // is at 3 * 7 = 21 and "$TRCODE3B" at 21 + 2 = 23.
    for (int n = 0; n <= 9; ++n) {
        FTRNUMB[size_t(n)] = IndexedPosition(QStringLiteral("$TRNUMB") + QString::number(n));
        FTRCODE[size_t(n * TRCODELetters)] = IndexedPosition(QStringLiteral("$TRCODE") + QString::number(n));
        for (char l = 'A'; l <= 'F'; ++l)
            FTRCODE[size_t(n * TRCODELetters + TRCODELetterIndex(l))] =
                IndexedPosition(QStringLiteral("$TRCODE") + QString::number(n) + QLatin1Char(l));
    }
    FIndexMade = true;
}

// Walks the whole list on each lookup, but compares only addresses, sizes and numbers, never
// characters, which keeps it cheaper than comparing names.
bool TYClass_DictionaryParams::ParamIndexHolds() const
{
    if (!FIndexMade) return false;
    const std::vector<TY_Object*>& items = Items();
    if (items.size() != FIndexed.size()) return false;
    for (size_t i = 0; i < items.size(); ++i) {
        const TIndexedParam& seen = FIndexed[i];
        // The remembered pointer is only compared, never followed, since its item may be gone by
        // now.
        if (items[i] != seen.Item) return false;
        // The list holds only parameters: the item is one.
        const auto* param = static_cast<const TYClass_DictionaryParam*>(items[i]);
        // A new parameter can be allocated at the address of a deleted one; the creation number
        // exposes it.
        if (param->CreationNumber() != seen.Creation) return false;
        const QString* name = StoredParamName(*param);
        // The same buffer and length mean the same text, as the index still shares it. A name set
        // again to equal text in another buffer counts as changed, which costs only the slower
        // search.
        if (!name || name->constData() != seen.Name.constData() || name->size() != seen.Name.size())
            return false;
    }
    return true;
}

int TYClass_DictionaryParams::IndexedPosition(const QString& UpperName) const
{
    return FByUpperName.value(UpperName, -1);
}

TYClass_DictionaryParam* TYClass_DictionaryParams::FindParam(const QString& Name) const
{
    if (ParamIndexHolds()) {
        // The keys are upper case, so the name must be too. While the index holds, -1 is final and
        // the list is not searched again.
        const int at = IndexedPosition(HasLowerAscii(Name) ? AsciiUpper(Name) : Name);
        return at < 0 ? nullptr : Param(at);
    }
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryParam* p = Param(i); p && SameTextAscii(p->ParamName(), Name)) return p;
    return nullptr;
}

TYClass_DictionaryParam* TYClass_DictionaryParams::FindTRCODEParam(int Number, char Letter) const
{
    // Guards the table access below; numbers of more than one digit have no slot.
    if (Number < 0 || Number > 9) return nullptr;
    // A letter outside A-F would share slot 0 with "no letter" and find the wrong parameter. It
    // takes the search by name instead, where 'b' still finds "$TRCODE3B" because case is ignored.
    if ((Letter == 0 || TRCODELetterIndex(Letter) != 0) && ParamIndexHolds()) {
        const int at = FTRCODE[size_t(Number * TRCODELetters + TRCODELetterIndex(Letter))];
        return at < 0 ? nullptr : Param(at);
    }
    QString name = QStringLiteral("$TRCODE") + QString::number(Number);
    if (Letter) name += QLatin1Char(Letter);
    return FindParam(name);
}

TYClass_DictionaryParam* TYClass_DictionaryParams::FindTRNUMBParam(int Number) const
{
    // Null even if a parameter named "$TRNUMB10" exists; such a name is reached through FindParam.
    if (Number < 0 || Number > 9) return nullptr;
    if (ParamIndexHolds()) {
        const int at = FTRNUMB[size_t(Number)];
        return at < 0 ? nullptr : Param(at);
    }
    return FindParam(QStringLiteral("$TRNUMB") + QString::number(Number));
}

QString TYClass_DictionaryParams::GetParamContent(const QString& Name, quint16 Language) const
{
    const TYClass_DictionaryParam* p = FindParam(Name);
    // An unknown name, absent definitions and a language without a definition all end in an empty
    // string. Language 0 reads the default.
    return p && p->ParamDefs() ? p->ParamDefs()->ParamContent(Language) : QString();
}

QString TYClass_DictionaryParams::GetParamNorm(const QString& Name, quint16 Language) const
{
    const TYClass_DictionaryParam* p = FindParam(Name);
    return p && p->ParamDefs() ? p->ParamDefs()->ParamNorm(Language) : QString();
}

void TYClass_DictionaryTypeParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictionaryTypeParam::GetUserClassName() const
{
    // A type without a name is shown under a general resource text.
    return TypeName().isEmpty() ? GetResString(1778) : TypeName();
}

void TYClass_DictionaryTypeParam::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("TypeID"), QStringLiteral("TypeName"), QStringLiteral("TypeOption"),
             QStringLiteral("TypeTypes")};
}

void TYClass_DictionaryTypeParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryTypeParams::GetUserClassName() const
{
    return GetResString(4071);
}

// A plain search from the front, without an index. An ID of 0 is not special and matches a type
// whose ID is 0.
TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByID(quint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && p->TypeID() == ID) return p;
    return nullptr;
}

TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByTypeName(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && SameTextAscii(p->TypeName(), Name)) return p;
    return nullptr;
}

// Several types may carry the same option; the first in list order is returned, so the order of
// the list decides.
TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByTypeOption(quint32 Option) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && p->TypeOption() == Option) return p;
    return nullptr;
}
