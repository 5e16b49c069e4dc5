/*
 * Keeps texts tagged by language and answers lookups from them. SetString finds the item of a
 * language and then changes, frees or appends it; GetString reads one language, and FirstOf tries
 * several before it settles for the first item. The builders put a default text behind these
 * lookups, and the bulk edits read and write back one language at a time. Caption, editor kind and
 * edit languages depend on the parents of the collection, the first two also on its ident.
 */
#include "foundation/config/TYClass_LocalizeStrings.h"

#include "core/TQuarvoAttribute.h"
#include "foundation/resources/Quarvo_ResStrings.h"

QUARVO_CLASS_IMPL(TYClass_LocalizeString)
QUARVO_ITEMS_IMPL(TYClass_LocalizeString)
QUARVO_CLASS_IMPL(TYClass_LocalizeStrings)
QUARVO_ITEMS_IMPL(TYClass_LocalizeStrings)

QUARVO_EXPORT_PROPERTIES(TYClass_LocalizeString,
                         QuarvoExportValue<&TYClass_LocalizeString::Language>("Language",
                                                                              TQuarvoExportKind::Enumeration),
                         QuarvoExportValue<&TYClass_LocalizeString::Content>("Content",
                                                                             TQuarvoExportKind::String));

namespace {

// Class numbers of the owners whose texts get a caption or an editor of their own.
constexpr quint16 kEditMaskItemClassID = 637;
constexpr quint16 kObjectTypeClassID = 818;
constexpr quint16 kPublicationClassID = 1184;

// Just the start of the macro: the text up to the closing "$" may vary, so "$%dum$" is found as
// well.
constexpr QStringView kDynamicUnitMacro = u"$%du";

}  // namespace

// ---- TYClass_LocalizeString -------------------------------------------------------

void TYClass_LocalizeString::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_LocalizeString::CollectionCompareItemID(QString& ID)
{
    // The text is not part of the ID: two items of one language get the same ID even when their
    // contents differ.
    ID = QString::number(int(Language()));
    return true;
}

QString TYClass_LocalizeString::GetUserClassName() const
{
    return GetResString(TYClass_StringResources::GetLanguageNameResourceID(Language()));
}

void TYClass_LocalizeString::GetJSONExportPropertyNames(QStringList& AList) const
{
    // Replaces whatever the list held. The names are those registered with
    // QUARVO_EXPORT_PROPERTIES above and have to stay equal to them.
    AList = {QStringLiteral("Language"), QStringLiteral("Content")};
}

// ---- TYClass_LocalizeStrings ------------------------------------------------------

void TYClass_LocalizeStrings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LocalizeStrings::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Has to follow the inherited call, which fills in the same options.
    CollectionOptions.OrderImportant = false;
}

TYClass_LocalizeString* TYClass_LocalizeStrings::FindLanguage(TResourceLanguage Language) const
{
    // Scans in item order, so of two items with the same language the earlier one is found and the
    // later one stays hidden.
    for (int i = 0; i < Count(); ++i)
        if (auto* item = QuarvoCast<TYClass_LocalizeString>(AtQuarvo(i));
            item && item->Language() == Language)
            return item;
    return nullptr;
}

void TYClass_LocalizeStrings::AddString(TResourceLanguage Language, const QString& S)
{
    auto* item = AddClassToCollection<TYClass_LocalizeString>();
    item->SetLanguage(Language);
    item->SetContent(S);
}

void TYClass_LocalizeStrings::SetString(TResourceLanguage Language, const QString& S)
{
    TYClass_LocalizeString* item = FindLanguage(Language);
    // Empty means remove: an empty text for a language without item leaves the collection as it
    // is.
    if (S.isEmpty()) {
        if (item) FreeI(item);
        return;
    }
    if (item)
        item->SetContent(S);
    else
        AddString(Language, S);
}

void TYClass_LocalizeStrings::SetUIString(const QString& S)
{
    // While the user-interface language is automatic, the text is stored under language 0.
    SetString(CurrentResourceLanguage(), S);
}

QString TYClass_LocalizeStrings::GetString(TResourceLanguage Language) const
{
    const TYClass_LocalizeString* item = FindLanguage(Language);
    return item ? item->Content() : QString();
}

QString TYClass_LocalizeStrings::FirstOf(std::initializer_list<TResourceLanguage> Languages) const
{
    for (TResourceLanguage language : Languages) {
        QString text = GetString(language);
        // An empty text counts as missing, so the search goes on with the next language.
        if (!text.isEmpty()) return text;
    }
    // Last resort, whatever its language: the first item answers even if its own text is empty.
    for (int i = 0; i < Count(); ++i)
        if (const auto* item = QuarvoCast<TYClass_LocalizeString>(AtQuarvo(i))) return item->Content();
    return QString();
}

QString TYClass_LocalizeStrings::GetUIString(TResourceLanguage Language) const
{
    // A language that repeats one of the fallbacks is merely looked up twice.
    const TResourceLanguage language = Language == ystr_automatic ? CurrentResourceLanguage() : Language;
    return FirstOf({language, ystr_english, ystr_german, ystr_dutch});
}

QString TYClass_LocalizeStrings::GetLocalizeString(TBuildLocalizeStringType BuildType,
                                                   TResourceLanguage Language) const
{
    const TResourceLanguage ui = CurrentResourceLanguage();
    // Also the answer for a build type that the switch does not list.
    TResourceLanguage language = ui;
    switch (BuildType) {
    // Only this build type turns an automatic user interface into German. The data-input type then
    // looks up language 0 and goes on to English.
    case BuildLocalizeUIString: language = ui == ystr_automatic ? ystr_german : ui; break;
    case BuildLocalizeDataInputString:
        language = CurrentDataInputLanguage() != ystr_automatic ? CurrentDataInputLanguage() : ui;
        break;
    case BuildLocalizeLanguageString: language = Language != ystr_automatic ? Language : ui; break;
    }
    return FirstOf({language, ystr_english, ystr_german});
}

QString TYClass_LocalizeStrings::BuildUIString(TResourceLanguage DefaultLanguage,
                                               const QString& DefaultString) const
{
    Q_UNUSED(DefaultLanguage);
    // The default is used for an empty result, that is when no language in the fallback order has
    // a text and the first item gives none either.
    const QString text = GetUIString(CurrentResourceLanguage());
    return text.isEmpty() ? DefaultString : text;
}

QString TYClass_LocalizeStrings::BuildIPString(TResourceLanguage DefaultLanguage,
                                               const QString& DefaultString) const
{
    Q_UNUSED(DefaultLanguage);
    const TResourceLanguage input = CurrentDataInputLanguage();
    const QString text = GetUIString(input != ystr_automatic ? input : CurrentResourceLanguage());
    return text.isEmpty() ? DefaultString : text;
}

void TYClass_LocalizeStrings::SetupFromResource(quint32 ResourceID)
{
    // The system tables' structures set up several hundred names so: each
    // text comes from the table's index, no entry object is made for it.
    const quint16 id = quint16(ResourceID);
    // Tested after the cut to 16 bits, so 65536 counts as 0 too.
    if (id == 0) return;
    for (int l = ystr_german; l <= ystr_swedish; ++l) {
        const QString text = QuarvoResourceText(id, TResourceLanguage(l));
        // Without this test SetString would free the texts of languages that the resource does not
        // cover.
        if (!text.isEmpty()) SetString(TResourceLanguage(l), text);
    }
}

void TYClass_LocalizeStrings::SetupNew(const QString& AText)
{
    // Everything goes first, so an empty AText leaves an empty collection.
    FreeAll();
    SetString(ystr_automatic, AText);
}

void TYClass_LocalizeStrings::RemoveDynamicUnits(bool AKeepBrackets)
{
    for (int l = ystr_german; l <= ystr_swedish; ++l) {
        const TResourceLanguage language = TResourceLanguage(l);
        QString text = GetString(language);
        const qsizetype start = text.indexOf(kDynamicUnitMacro);
        if (start < 0) continue;
        // The search starts behind the opening "$", which would otherwise be found as its own end.
        // One macro is cut per language and call.
        const qsizetype end = text.indexOf(QLatin1Char('$'), start + 1);
        if (end < 0) continue;
        // The brackets around the macro are the characters next to it, where
        // there are any.
        const qsizetype from = AKeepBrackets ? start : std::max<qsizetype>(start - 1, 0);
        const qsizetype to = AKeepBrackets ? end : std::min<qsizetype>(end + 1, text.size() - 1);
        text.remove(from, to - from + 1);
        // If nothing is left, SetString frees the item.
        SetString(language, text.trimmed());
    }
}

void TYClass_LocalizeStrings::RemoveBrackets()
{
    for (int l = ystr_german; l <= ystr_swedish; ++l) {
        const TResourceLanguage language = TResourceLanguage(l);
        const QString text = GetString(language);
        if (text.isEmpty()) continue;
        const qsizetype bracket = text.indexOf(QLatin1Char('['));
        // A text without "[" is still trimmed; one that starts with "[" becomes empty, and its
        // item is freed.
        SetString(language, (bracket < 0 ? text : text.left(bracket)).trimmed());
    }
}

bool TYClass_LocalizeStrings::MemoContent() const
{
    // The owner may be further up than the direct parent, but the ident is that of this collection
    // itself.
    return (Ident == 15 && HasAsParent(kEditMaskItemClassID)) ||
           (Ident == 3 && HasAsParent(kPublicationClassID));
}

QString TYClass_LocalizeStrings::GetUserClassName() const
{
    // Asked first, so texts anywhere below an edit mask item get its captions, even with an object
    // type as direct parent.
    if (HasAsParent(kEditMaskItemClassID)) return GetResString(Ident == 14 ? 2237 : 3005);
    if (HasAsDirectParent(kObjectTypeClassID)) return GetResString(5519);
    return GetResString(1880);
}

TResourceLanguages TYClass_LocalizeStrings::GetEditResourceLanguages() const
{
    // The interface is not a base of TY_Quarvo, so it takes a dynamic_cast to reach it from the
    // parent. A null parent gives null here and ends in 0.
    const auto* owner = dynamic_cast<const IQuarvoEditResourceLanguages*>(ParentQuarvo);
    return owner ? owner->GetEditResourceLanguages() : 0;
}

void TYClass_LocalizeStrings::TreeViewUI_CreateChildNodes()
{
    // Same condition as GetTreeViewUI_NodeHasChildren, so both give the tree the same answer.
    if (Compare_HasCompareInfo()) inherited::TreeViewUI_CreateChildNodes();
}
