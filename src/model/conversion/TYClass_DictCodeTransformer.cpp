/*
 * Translates codes through a tree of collections: transformers hold dictionaries, and dictionaries
 * hold items that pair an input code with an output code. A caller can pick a transformer by
 * destination table, and TranformCode then finds the dictionaries by input field name and the item
 * by its input code. Every search is linear and stops at the first hit, so the order within a
 * collection decides between duplicates. Items can also be read from and written to
 * semicolon-separated lines, and a dictionary can convert codes on its own, with a different
 * answer for unknown codes than the transformer gives.
 */
#include "model/conversion/TYClass_DictCodeTransformer.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_DictCodeTransformItem)
QUARVO_CLASS_IMPL(TYClass_DictCodeTransformItems)
QUARVO_CLASS_IMPL(TYClass_DictCodeTransformDictionary)
QUARVO_CLASS_IMPL(TYClass_DictCodeTransformDictionaries)
QUARVO_CLASS_IMPL(TYFrame_DictCodeTransformerTabs)
QUARVO_CLASS_IMPL(TYClass_DictCodeTransformer)
QUARVO_CLASS_IMPL(TYClass_DictCodeTransformers)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformItem)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformItems)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformDictionary)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformDictionaries)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformer)
QUARVO_ITEMS_IMPL(TYClass_DictCodeTransformers)

void SetConversionCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    // The callers run their inherited version first, so these values replace whatever it has set.
    // Only the address of ItemClass is kept, so pass a class info object that outlives Options,
    // never a temporary.
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

bool ConversionTextContains(const QString& Text, const QString& Part)
{
    // QString::contains answers true for an empty part: a code list with an
    // empty input code would otherwise "occur" in every text.
    return !Part.isEmpty() && Text.contains(Part);
}

// ---- Item ----------------------------------------------------------------------------------

void TYClass_DictCodeTransformItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Builds the label from the codes: input "A" and output "B" give "A --> B". SetToCsv also puts
// this label in its error message, where an item without an input code shows up under the resource
// text.
QString TYClass_DictCodeTransformItem::GetUserClassName() const
{
    if (InputCode().isEmpty()) return GetResString(1778);
    return InputCode() + QStringLiteral(" --> ") + OutputCode();
}

// ---- Items ---------------------------------------------------------------------------------

void TYClass_DictCodeTransformItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetConversionCollectionOptions(CollectionOptions, TYClass_DictCodeTransformItem::QClass);
}

QString TYClass_DictCodeTransformItems::GetUserClassName() const
{
    return GetResString(3998);
}

TYClass_DictCodeTransformItem* TYClass_DictCodeTransformItems::ItemAt(int Index) const
{
    return At<TYClass_DictCodeTransformItem>(Index);
}

// Adds one item per line to those already present; nothing is cleared first, so reading the same
// list twice doubles the items. An empty line still yields an item, with empty codes, because
// split returns one empty field for it.
void TYClass_DictCodeTransformItems::AddFromCsv(const QStringList& ACsvList)
{
    for (const QString& line : ACsvList) {
        const QStringList fields = line.split(QLatin1Char(';'));
        // Short lines are allowed: a missing field reads as an empty string, so "A;B" gives an
        // item with no alternative field. Fields after the fourth are ignored.
        const auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        auto* item = AddClassToCollection<TYClass_DictCodeTransformItem>();
        // Only the input code is trimmed, as it is the key for exact comparison. The line " 01 ;X
        // " gives the input code "01" and the output code "X " with its blank.
        item->SetInputCode(field(0).trimmed());
        item->SetOutputCode(field(1));
        item->SetAlternativField(field(2));
        // The flag matters only together with an alternative field, which is also how TranformCode
        // reports it. Without one the item keeps the value it was created with; with one, any text
        // other than exactly "1" means false.
        if (!field(2).isEmpty()) item->SetUseDescriptionTag(field(3) == QLatin1String("1"));
    }
}

// Writes input code, output code, alternative field and flag in the order AddFromCsv reads them;
// "A", "B", no alternative field and a cleared flag become "A;B;;0".
void TYClass_DictCodeTransformItems::SetToCsv(QStringList& ACsvList) const
{
    QStringList lines;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DictCodeTransformItem* item = ItemAt(i);
        const QString fields[] = {item->InputCode(), item->OutputCode(), item->AlternativField()};
        // The format has no quoting, so a semicolon inside a value would shift the fields after it
        // and a line break would split the record. Such an item aborts the whole export.
        for (const QString& f : fields)
            if (f.contains(QLatin1Char(';')) || f.contains(QLatin1Char('\n')) ||
                f.contains(QLatin1Char('\r')))
                throw EQuarvoError::CreateResFmt(21730, {item->GetUserClassName()});
        lines << fields[0] + QLatin1Char(';') + fields[1] + QLatin1Char(';') + fields[2] + QLatin1Char(';') +
                     (item->UseDescriptionTag() ? QLatin1Char('1') : QLatin1Char('0'));
    }
    // Assigned only once every item has passed the check, so the caller's list stays as it was
    // when the exception is thrown.
    ACsvList = lines;
}

// ---- Dictionary ----------------------------------------------------------------------------

void TYClass_DictCodeTransformDictionary::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictCodeTransformDictionary::GetUserClassName() const
{
    return InputFieldName().isEmpty() ? GetResString(5832) : InputFieldName();
}

// Looks for an exact, case-sensitive match and returns the output code of the first one. An
// unknown code gives an empty string, which a caller cannot tell from a match whose output code is
// empty.
QString TYClass_DictCodeTransformDictionary::ConvertCode(const QString& ACode) const
{
    if (ACode.isEmpty()) return QString();
    const TYClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (int i = 0; i < items->Count(); ++i)
        if (items->ItemAt(i)->InputCode() == ACode) return items->ItemAt(i)->OutputCode();
    return QString();
}

// Replaces inside a longer text, but applies a single item: the first whose input code occurs
// anywhere in it. With A to 1 listed before B to 2, "A-B-A" becomes "1-B-1". Put longer codes
// before shorter ones they contain, or the shorter one wins. If no item occurs, the result is
// empty, not the original text.
QString TYClass_DictCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const
{
    const TYClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_DictCodeTransformItem* item = items->ItemAt(i);
        if (ConversionTextContains(ACode, item->InputCode()))
            return QString(ACode).replace(item->InputCode(), item->OutputCode());
    }
    return QString();
}

// Fills two parallel lists: the same index in both belongs to the same item, so empty and
// duplicate codes are kept. Pass two distinct lists, otherwise input and output codes end up
// interleaved in one.
void TYClass_DictCodeTransformDictionary::GetLists(QStringList& ASrcList, QStringList& ADstList) const
{
    ASrcList.clear();
    ADstList.clear();
    const TYClass_DictCodeTransformItems* items = GetDictCodeTransformItems();
    for (int i = 0; i < items->Count(); ++i) {
        ASrcList << items->ItemAt(i)->InputCode();
        ADstList << items->ItemAt(i)->OutputCode();
    }
}

// Does not check whether the input code already exists; with duplicates, the lookups use whichever
// item comes first. The item is returned so that the caller can set its further properties.
TYClass_DictCodeTransformItem*
TYClass_DictCodeTransformDictionary::AddSimpleTransformItem(const QString& AInputCode,
                                                            const QString& AOutputCode)
{
    auto* item = GetDictCodeTransformItems()->AddClassToCollection<TYClass_DictCodeTransformItem>();
    item->SetInputCode(AInputCode);
    item->SetOutputCode(AOutputCode);
    return item;
}

// ---- Dictionaries --------------------------------------------------------------------------

void TYClass_DictCodeTransformDictionaries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetConversionCollectionOptions(CollectionOptions, TYClass_DictCodeTransformDictionary::QClass);
}

QString TYClass_DictCodeTransformDictionaries::GetUserClassName() const
{
    return GetResString(1119);
}

TYClass_DictCodeTransformDictionary* TYClass_DictCodeTransformDictionaries::DictionaryAt(int Index) const
{
    return At<TYClass_DictCodeTransformDictionary>(Index);
}

bool TYClass_DictCodeTransformDictionaries::HasDestination(const QString& ADestination) const
{
    for (int i = 0; i < Count(); ++i)
        if (DictionaryAt(i)->InputTableName() == ADestination) return true;
    return false;
}

// Collects the input fields of the dictionaries whose InputTableName is the destination, ignoring
// case. The fields keep collection order, and a field used by several dictionaries appears once
// for each.
void TYClass_DictCodeTransformDictionaries::DestinationSrcFieldList(const QString& ADestination,
                                                                    QStringList& AFieldList) const
{
    AFieldList.clear();
    for (int i = 0; i < Count(); ++i)
        if (DictionaryAt(i)->InputTableName().compare(ADestination, Qt::CaseInsensitive) == 0)
            AFieldList << DictionaryAt(i)->InputFieldName();
}

// Derives pairs of source and destination table from the part of the input field name before its
// first dot: "CUST.CODE" with the input table name "ORDERS" gives "CUST|ORDERS".
void TYClass_DictCodeTransformDictionaries::GetSourceTabList(QStringList& ASrcTabList) const
{
    ASrcTabList.clear();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DictCodeTransformDictionary* d = DictionaryAt(i);
        const qsizetype dot = d->InputFieldName().indexOf(QLatin1Char('.'));
        // Without a dot the field name carries no source table, so there is no pair to report.
        if (dot < 0) continue;
        const QString entry = d->InputFieldName().left(dot) + QLatin1Char('|') + d->InputTableName();
        // Several fields of one table lead to the same pair: "CUST.CODE" and "CUST.TYPE" for
        // "ORDERS" leave one entry.
        if (!ASrcTabList.contains(entry)) ASrcTabList << entry;
    }
}

// ---- Transformer ---------------------------------------------------------------------------

void TYClass_DictCodeTransformer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictCodeTransformer::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(3997) : Name();
}

// The tabbed frame is used only for a transformer that sits directly in a transformers collection.
// One without a parent, or under another kind of parent, gets the inherited choice.
const TY_ClassInfo& TYClass_DictCodeTransformer::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (ParentQuarvo && ParentQuarvo->IsClassType(TYClass_DictCodeTransformers::QClass))
        return TYFrame_DictCodeTransformerTabs::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary, const QString& AInputCode,
                                               bool& AUseTags, QString& AAlternativField,
                                               QString& AOutputCode) const
{
    // Preset to the input, so a code that no dictionary knows comes back unchanged.
    AOutputCode = AInputCode;
    if (AInputCode.isEmpty()) return;
    AAlternativField.clear();
    AUseTags = false;
    const TYClass_DictCodeTransformDictionaries* dictionaries = GetDictCodeTransformDictionaries();
    for (int d = 0; d < dictionaries->Count(); ++d) {
        const TYClass_DictCodeTransformDictionary* dictionary = dictionaries->DictionaryAt(d);
        // Several dictionaries may share an input field name. If the first has no item for the
        // code, the search goes on in the next.
        if (dictionary->InputFieldName() != AInputDictionary) continue;
        const TYClass_DictCodeTransformItems* items = dictionary->GetDictCodeTransformItems();
        for (int i = 0; i < items->Count(); ++i) {
            const TYClass_DictCodeTransformItem* item = items->ItemAt(i);
            if (item->InputCode() != AInputCode) continue;
            AOutputCode = item->OutputCode();
            if (!item->AlternativField().isEmpty()) {
                AAlternativField = item->AlternativField();
                AUseTags = item->UseDescriptionTag();
            }
            // Leaves both loops, so a later dictionary cannot override the first match.
            return;
        }
    }
}

// For callers that need only the code: the alternative field and the tag flag are dropped. An
// unknown code comes back unchanged, where ConvertCode would return an empty string.
QString TYClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary,
                                                  const QString& AInputCode) const
{
    bool useTags = false;
    QString alternative;
    QString output;
    TranformCode(AInputDictionary, AInputCode, useTags, alternative, output);
    return output;
}

// Input field, output field and table must all match, ignoring case. The result is null when no
// dictionary fits, so check it before use; it is not const, so changes through it alter this
// transformer's own dictionary.
TYClass_DictCodeTransformDictionary* TYClass_DictCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                                const QString& ATypeOut,
                                                                                const QString& ATabName) const
{
    const TYClass_DictCodeTransformDictionaries* dictionaries = GetDictCodeTransformDictionaries();
    for (int d = 0; d < dictionaries->Count(); ++d) {
        TYClass_DictCodeTransformDictionary* dictionary = dictionaries->DictionaryAt(d);
        if (dictionary->InputTableName().compare(ATabName, Qt::CaseInsensitive) == 0 &&
            dictionary->InputFieldName().compare(ATypeIn, Qt::CaseInsensitive) == 0 &&
            dictionary->OutputFieldName().compare(ATypeOut, Qt::CaseInsensitive) == 0)
            return dictionary;
    }
    return nullptr;
}

// ---- Transformers --------------------------------------------------------------------------

void TYClass_DictCodeTransformers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictCodeTransformers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetConversionCollectionOptions(CollectionOptions, TYClass_DictCodeTransformer::QClass);
}

QString TYClass_DictCodeTransformers::GetUserClassName() const
{
    return GetResString(6111);
}

TYClass_DictCodeTransformer* TYClass_DictCodeTransformers::TransformerAt(int Index) const
{
    return At<TYClass_DictCodeTransformer>(Index);
}

// Matches the destination table ignoring case, so "orders" finds "ORDERS". If two transformers
// share a destination, only the first can be reached this way; null means there is none.
TYClass_DictCodeTransformer*
TYClass_DictCodeTransformers::GetDictTransformer(const QString& ADstTabName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TransformerAt(i)->DstTabName().compare(ADstTabName, Qt::CaseInsensitive) == 0)
            return TransformerAt(i);
    return nullptr;
}
