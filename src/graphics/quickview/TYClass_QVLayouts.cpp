/*
 * Builds and keeps a tree of folders and layouts from layout list files (YLL, YLC) and from disk
 * folders of YLO files. TYClass_QVLayoutsConfig reads the wanted lists, folders and last shown
 * layout from the registry, TYClass_QVLayouts turns each entry into a root folder, and the nested
 * folders hold the layouts, which get their graphics through PrepareQVGraphic. List layouts point
 * into graphics owned by the loaded lists, so folders have to be freed before those lists. The
 * favoured, jump, selected and last-layout pointers refer to objects of this tree and have to be
 * dropped before it is rebuilt. One program-wide tree is created on first need and stays until it
 * is freed explicitly.
 */
#include "graphics/quickview/TYClass_QVLayouts.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_QVLayoutFolderObjects)
QUARVO_ITEMS_IMPL(TYClass_QVLayoutFolderObjects)
QUARVO_CLASS_IMPL(TYClass_QVLayoutFolder)
QUARVO_ITEMS_IMPL(TYClass_QVLayoutFolder)
QUARVO_CLASS_IMPL(TYClass_QVLayoutFolders)
QUARVO_ITEMS_IMPL(TYClass_QVLayoutFolders)
QUARVO_CLASS_IMPL(TYClass_QVLayoutsConfig)
QUARVO_ITEMS_IMPL(TYClass_QVLayoutsConfig)
QUARVO_CLASS_IMPL(TYClass_QVLayouts)
QUARVO_ITEMS_IMPL(TYClass_QVLayouts)
QUARVO_CLASS_IMPL(TYFrame_QVLayoutsFavoured)

namespace {

const QString kLayoutListsSection = QStringLiteral("QVLayoutLists");
const QString kLayoutFoldersSection = QStringLiteral("QVLayoutFolders");
const QString kOptionsSection = QStringLiteral("QVLayoutOptions");
const QString kSingleLLSection = QStringLiteral("LayoutList");
constexpr quint8 kMaxListEntries = 100;

bool SameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Brings a path to forward slashes with one closing slash added if missing, so that two spellings
// compare equal: "C:\A" and "C:/A/" both give "C:/A/". An empty path gives "/", so callers that
// can have an empty path test for it first.
QString WithDelimiter(QString Path)
{
    Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!Path.endsWith(QLatin1Char('/'))) Path += QLatin1Char('/');
    return Path;
}

TYClass_QuarvoConfig* SystemConfig()
{
    return QuarvoConfig();
}

// Gives the LAYOUTS folder below the program data folder, or an empty string if there is no
// configuration or no data folder. The emptiness test comes before WithDelimiter, which would
// otherwise turn an empty root into "/LAYOUTS/".
QString ProgramLayoutFolder()
{
    TYClass_QuarvoConfig* config = SystemConfig();
    const QString root = config ? config->ConfigSystem()->ProgramDataFolder() : QString();
    return root.isEmpty() ? QString() : WithDelimiter(root) + QStringLiteral("LAYOUTS/");
}

bool ListHolds(const TYClass_StringList& List, const QString& Entry)
{
    return List.HasString(Entry, true);
}

void ReadListSection(const QString& Section, TYClass_StringList& List)
{
    // Without a stored section the list keeps what it already holds, which is how the program
    // folder set by InitProperties survives the first start. A section that exists replaces the
    // list completely, even if it yields no entries.
    if (!RegSectionExists(QVRegistryPath, Section)) return;
    QStringList entries;
    RegReadStringList(QVRegistryPath, Section, QStringLiteral("E"), kMaxListEntries, entries);
    List.FreeAll();
    for (const QString& entry : entries)
        List.AddString(entry);
}

void WriteListSection(const QString& Section, const TYClass_StringList& List)
{
    QStringList entries;
    for (int i = 0; i < List.Count(); ++i)
        entries << List.GetString(i);
    // An empty list takes its own path instead of simply writing nothing, because ReadListSection
    // treats an absent section as "keep the defaults" and a present one as the user's choice.
    if (entries.isEmpty())
        RegEraseSectionMarkEmpty(QVRegistryPath, Section);
    else
        RegWriteStringList(QVRegistryPath, Section, QStringLiteral("E"), entries);
}

// Sorts Items by key (stable, ignoring case), renumbers their sort IDs 1..n
// and sorts the collection by them.
void ResortByKeys(TY_Quarvo& Collection, const std::function<QString(TY_Quarvo*)>& Key)
{
    // The pointers are sorted in a separate vector, so the collection keeps its order while it is
    // being read. Only the new sort IDs then tell SortUp the order. With the keys "b", "A", "B"
    // the items get 2, 1 and 3: "b" stays before "B" because they are equal without case and the
    // sort is stable.
    std::vector<TY_Quarvo*> items;
    for (int i = 0; i < Collection.Count(); ++i)
        items.push_back(Collection.CollectionItemClass(i));
    std::stable_sort(items.begin(), items.end(), [&Key](TY_Quarvo* a, TY_Quarvo* b) {
        return Key(a).compare(Key(b), Qt::CaseInsensitive) < 0;
    });
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SortID = qint32(i + 1);
    Collection.SortUp(false);
}

// Turns a caught exception into text lines, appends them to EStack and also returns them joined by
// blanks. It takes an exception_ptr so that a catch (...) block can pass on whatever was thrown.
QString ErrorLinesOf(std::exception_ptr E, QStringList& EStack)
{
    QStringList lines;
    GetQuarvoErrorLines(E, lines);
    EStack << lines;
    return lines.join(QLatin1Char(' '));
}

// Returns a reference to the pointer itself, so that QVLayoutsNeeded and FreeGlobalQVLayouts can
// assign through the call. The pointer is null until the first QVLayoutsNeeded.
TYClass_QVLayouts*& GlobalTree()
{
    static TYClass_QVLayouts* tree = nullptr;
    return tree;
}

}  // namespace

QString QVFolderOptionsSection(const QString& SourceName)
{
    // Backslashes separate registry levels in the returned section, so the separators inside the
    // source name are replaced first. "C:\A/B" becomes "C:_A_B" and stays one level below
    // FolderOptions instead of opening further ones.
    QString name = SourceName;
    name.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return kOptionsSection + QStringLiteral("\\FolderOptions\\") + name;
}

// ---- Folder objects ------------------------------------------------------------------------------

void TYClass_QVLayoutFolderObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVLayoutFolderObjects::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// Looks at the direct children only and skips subfolders. The comparison ignores case and the
// first match wins; null means that no layout has this name.
TYClass_QVLayout* TYClass_QVLayoutFolderObjects::FindChildLayout(const QString& LayoutName) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* layout = CollectionItemClass<TYClass_QVLayout>(i))
            if (SameText(layout->GetUserClassName(), LayoutName)) return layout;
    return nullptr;
}

// Appends to AList without clearing it, but resets both flags first, so they describe this
// collection alone. Both can end up true when the layouts are mixed, and both stay false when
// there is no direct layout. Subfolders are not entered.
void TYClass_QVLayoutFolderObjects::AddLayoutsToList(QList<TYClass_QVLayout*>& AList, bool& ReportHasMFrame,
                                                     bool& ReportHasSFrame) const
{
    ReportHasMFrame = false;
    ReportHasSFrame = false;
    for (int i = 0; i < Count(); ++i)
        if (auto* layout = CollectionItemClass<TYClass_QVLayout>(i)) {
            AList << layout;
            if (layout->HasMFrame())
                ReportHasMFrame = true;
            else
                ReportHasSFrame = true;
        }
}

// ---- Folder --------------------------------------------------------------------------------------

void TYClass_QVLayoutFolder::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVLayoutFolder::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

QString TYClass_QVLayoutFolder::GetUserClassName() const
{
    // Folder names can be full paths ending in a separator, as ScanFolder sets them. The closing
    // separators are cut off first so that the last path part is the directory's name and not an
    // empty text: "C:/A/Sales/" is cut to "C:/A/Sales" before LastPathPart sees it.
    QString name = FolderName();
    while (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\')))
        name.chop(1);
    return LastPathPart(name);
}

qint32 TYClass_QVLayoutFolder::GetImageIndex() const
{
    // An image set for this folder goes before the one derived from its type; -1 stands for "none
    // set".
    if (SpecialImageIndex != -1) return SpecialImageIndex;
    if (LayoutFolderType == qvlft_LayoutList) return 144;
    if (LayoutFolderType == qvlft_report) return 266;
    return 129;
}

void TYClass_QVLayoutFolder::TreeViewUI_CreateChildNodes()
{
    for (int i = 0; i < ObjectCount(); ++i)
        TreeViewUI_AddChildClass(ObjectAt(i));
}

TYClass_QVLayout* TYClass_QVLayoutFolder::AddLayout()
{
    return FolderObjects()->AddClassToCollection<TYClass_QVLayout>();
}

// Creates the child inside FolderObjects, which owns it. SourceName is left for the caller to set,
// as ScanFolder does; the report and group folders of a list are created without one.
TYClass_QVLayoutFolder* TYClass_QVLayoutFolder::AddSubFolder(TQVLayoutFolderType Type, const QString& Name)
{
    auto* folder = FolderObjects()->AddClassToCollection<TYClass_QVLayoutFolder>();
    folder->LayoutFolderType = Type;
    folder->SetFolderName(Name);
    return folder;
}

// Walks the subtree depth first in display order and appends to List without clearing it, so
// callers start with an empty list. The same source layout can appear several times, once per
// report, group or "all layouts" folder, each time as an object of its own.
void TYClass_QVLayoutFolder::CollectLayouts(QList<TYClass_QVLayout*>& List) const
{
    for (int i = 0; i < ObjectCount(); ++i) {
        TY_Quarvo* item = ObjectAt(i);
        if (auto* layout = QuarvoCast<TYClass_QVLayout>(item))
            List << layout;
        else if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(item))
            folder->CollectLayouts(List);
    }
}

// Collects the whole subtree before preparing anything, so PrepareQVGraphic runs over a fixed list
// of pointers. No layout of this folder may be freed while the loop runs. The progress text moves
// on once per layout.
void TYClass_QVLayoutFolder::PrepareLayouts()
{
    QList<TYClass_QVLayout*> layouts;
    CollectLayouts(layouts);
    for (TYClass_QVLayout* layout : layouts) {
        QuarvoActionTxtInc(layout->GetUserClassName());
        layout->PrepareQVGraphic();
    }
}

TYClass_QVLayout* TYClass_QVLayoutFolder::FindLayoutFile(const QString& AFileName) const
{
    // Separators are unified before cleanPath resolves the "." and ".." parts, so "C:\L\.\a.ylo"
    // is searched as "C:/L/a.ylo". The recursion passes on the original name, since each level
    // cleans it again.
    const QString wanted = QDir::cleanPath(QString(AFileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    for (int i = 0; i < ObjectCount(); ++i) {
        TY_Quarvo* item = ObjectAt(i);
        if (auto* layout = QuarvoCast<TYClass_QVLayout>(item)) {
            if (SameText(QDir::cleanPath(layout->FileName), wanted)) return layout;
        } else if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(item)) {
            if (TYClass_QVLayout* found = folder->FindLayoutFile(AFileName)) return found;
        }
    }
    return nullptr;
}

TYClass_QVLayoutFolder* TYClass_QVLayoutFolder::FindFolder(const QString& AFolderName) const
{
    // The folder checks itself before its children, so a root can be its own result. Both sides
    // pass through WithDelimiter, which lets "c:\L\" match "C:/L". The cast is needed because the
    // method is const but hands out a folder that callers add layouts to.
    if (SameText(WithDelimiter(FolderName()), WithDelimiter(AFolderName)))
        return const_cast<TYClass_QVLayoutFolder*>(this);
    for (int i = 0; i < ObjectCount(); ++i)
        if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(ObjectAt(i)))
            if (TYClass_QVLayoutFolder* found = folder->FindFolder(AFolderName)) return found;
    return nullptr;
}

// Resolves a prefixed name among the direct subfolders of a layout list root. "REPORT:" picks a
// report by name and returns its first object, while "LAYOUT:" searches the "all layouts" folder
// by name. ParentReport is set only for a matching report and is null in all other cases. A name
// with neither prefix gives null.
TYClass_QVLayout* TYClass_QVLayoutFolder::FindLayoutListLayout(const QString& AName,
                                                               TYClass_QVLayoutFolder*& ParentReport) const
{
    ParentReport = nullptr;
    static const QString report = QStringLiteral("REPORT:");
    static const QString layout = QStringLiteral("LAYOUT:");
    for (int i = 0; i < ObjectCount(); ++i) {
        auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(ObjectAt(i));
        if (!folder) continue;
        if (AName.startsWith(report, Qt::CaseInsensitive)) {
            // Both prefixes are seven characters long, so mid(7) leaves the bare name:
            // "REPORT:Sales" gives "Sales".
            if (folder->LayoutFolderType == qvlft_report && SameText(folder->FolderName(), AName.mid(7))) {
                ParentReport = folder;
                return QuarvoCast<TYClass_QVLayout>(folder->ObjectAt(0));
            }
        } else if (AName.startsWith(layout, Qt::CaseInsensitive)) {
            // The first "all layouts" folder decides. If it lacks the name, null is returned at
            // once, and the remaining folders are not tried.
            if (folder->LayoutFolderType == qvlft_allLayouts)
                return QuarvoCast<TYClass_QVLayout>(
                    folder->FolderObjects()->CollectionClassItemByName(AName.mid(7), true));
        }
    }
    return nullptr;
}

TYClass_QVLayout* TYClass_QVLayoutFolder::FindLayoutListLayout(const QString& AName) const
{
    TYClass_QVLayoutFolder* report = nullptr;
    return FindLayoutListLayout(AName, report);
}

void TYClass_QVLayoutFolder::ResortFolderObjects()
{
    // The leading "A" or "Z" puts subfolders before layouts, and the names then order each group.
    // A folder "Zebra" sorts as "AZebra" and so comes before a layout "Alpha", which sorts as
    // "ZAlpha".
    ResortByKeys(*FolderObjects(), [](TY_Quarvo* item) {
        return (QuarvoCast<TYClass_QVLayoutFolder>(item) ? QStringLiteral("A") : QStringLiteral("Z")) +
               item->GetUserClassName();
    });
}

// Stops at the first layout found anywhere in the subtree. Nested folders that hold only other
// empty folders count as empty.
bool TYClass_QVLayoutFolder::HasLayouts() const
{
    for (int i = 0; i < ObjectCount(); ++i) {
        TY_Quarvo* item = ObjectAt(i);
        if (QuarvoCast<TYClass_QVLayout>(item)) return true;
        if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(item); folder && folder->HasLayouts())
            return true;
    }
    return false;
}

void TYClass_QVLayoutFolder::RemoveEmptyFolders()
{
    // Runs backwards because freeing an item moves the later ones down by one index. A child
    // without any layout is freed with its whole subtree; only children that stay are searched
    // further. The folder on which the call is made is never removed, even if it ends up empty.
    for (int i = ObjectCount() - 1; i >= 0; --i)
        if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(ObjectAt(i))) {
            if (!folder->HasLayouts())
                FolderObjects()->FreeCollectionItem(folder);
            else
                folder->RemoveEmptyFolders();
        }
}

void TYClass_QVLayoutFolder::CheckLayoutSnippets(const QString& AbsoluteName)
{
    QList<TYClass_QVLayout*> layouts;
    CollectLayouts(layouts);
    // Only layouts that have a graphic which is already calculated are checked for changed
    // snippets; the others are passed over.
    for (TYClass_QVLayout* layout : layouts)
        if (TYClass_Graphic* graphic = layout->Graphic(); graphic && layout->GGraphicCalculated)
            GraphicOperations(*graphic).LAYOUTSNIPPETS_CheckChanges(AbsoluteName, true);
}

QString TYClass_QVLayoutFolder::GetThumbPreviewText() const
{
    QString text;
    for (int i = 0; i < ObjectCount(); ++i)
        text += QStringLiteral(" - ") + ShortenWithEllipsis(ObjectAt(i)->GetUserClassName(), 40) +
                QStringLiteral("\r\n");
    return text;
}

// The setting is stored per SourceName in the registry and read anew on each call, so there is no
// cached value to keep in step. Folders without a stored value count as true.
bool TYClass_QVLayoutFolder::ImmediateCalculate() const
{
    return RegReadBool(QVRegistryPath, QVFolderOptionsSection(SourceName),
                       QStringLiteral("ImmediateCalculate"), true);
}

void TYClass_QVLayoutFolder::SetImmediateCalculate(bool Value)
{
    RegWriteBool(QVRegistryPath, QVFolderOptionsSection(SourceName), QStringLiteral("ImmediateCalculate"),
                 Value);
}

// ---- Folders -------------------------------------------------------------------------------------

void TYClass_QVLayoutFolders::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVLayoutFolders::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// ---- Configuration -------------------------------------------------------------------------------

void TYClass_QVLayoutsConfig::InitProperties()
{
    inherited::InitProperties();
    // A new configuration offers the program's layout folder.
    if (InitItems(QItems).Created(2))
        if (const QString folder = ProgramLayoutFolder(); !folder.isEmpty())
            LayoutFolders()->AddString(folder);
}

void TYClass_QVLayoutsConfig::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

bool TYClass_QVLayoutsConfig::IsListFromIniFile(const QString& AList)
{
    // The configuration may be missing, in which case no entry counts as coming from it. The
    // comparison ignores case, like the other list lookups in this class.
    TYClass_QuarvoConfig* config = SystemConfig();
    return config && config->SystemLayoutLists.contains(AList, Qt::CaseInsensitive);
}

bool TYClass_QVLayoutsConfig::IsFolderFromIniFile(const QString& AFolder)
{
    TYClass_QuarvoConfig* config = SystemConfig();
    return config && config->SystemLayoutFolders.contains(AFolder, Qt::CaseInsensitive);
}

// Writes the configuration to the registry. Entries that come from the system configuration are
// taken out first, so they are not stored as the user's own and disappear when the system
// configuration drops them. They are removed from the lists in memory too and come back with the
// next REGRestore. With CRG_FullSave the two lists are written as well; otherwise only the last
// layout and the full screen mode go into a section of their own.
void TYClass_QVLayoutsConfig::REGSave(QVLConfigRegOption Option)
{
    if (TYClass_QuarvoConfig* config = SystemConfig()) {
        for (const QString& folder : config->SystemLayoutFolders)
            while (LayoutFolders()->HasString(folder, true))
                LayoutFolders()->DeleteString(folder, true);
        for (const QString& list : config->SystemLayoutLists)
            while (LayoutLists()->HasString(list, true))
                LayoutLists()->DeleteString(list, true);
    }
    QString section = kSingleLLSection;
    if (Option == CRG_FullSave) {
        WriteListSection(kLayoutListsSection, *LayoutLists());
        WriteListSection(kLayoutFoldersSection, *LayoutFolders());
        section = kOptionsSection;
    }
    RegWriteString(QVRegistryPath, section, QStringLiteral("QVLastLayoutList"), LastLayoutList);
    RegWriteString(QVRegistryPath, section, QStringLiteral("QVLastLayoutParent"), LastLayoutParent);
    RegWriteString(QVRegistryPath, section, QStringLiteral("QVLastLayout"), LastLayout);
    RegWriteInteger(QVRegistryPath, section, QStringLiteral("QVFullScreenMode"), qint32(AutoFullScreenType));
}

void TYClass_QVLayoutsConfig::REGRestore(QVLConfigRegOption Option)
{
    // The stored names say which layout was last shown, but the object belongs to a tree that may
    // be rebuilt. AddLayoutListFolder and ScanFolder set the pointer again when they meet the
    // matching layout.
    LastLayoutObject = nullptr;
    QString section = kSingleLLSection;
    if (Option == CRG_FullSave) {
        ReadListSection(kLayoutListsSection, *LayoutLists());
        ReadListSection(kLayoutFoldersSection, *LayoutFolders());
        section = kOptionsSection;
    }
    LastLayoutList = RegReadString(QVRegistryPath, section, QStringLiteral("QVLastLayoutList"), QString());
    LastLayoutParent =
        RegReadString(QVRegistryPath, section, QStringLiteral("QVLastLayoutParent"), QString());
    LastLayout = RegReadString(QVRegistryPath, section, QStringLiteral("QVLastLayout"), QString());
    const qint32 mode = RegReadInteger(QVRegistryPath, section, QStringLiteral("QVFullScreenMode"), 3);
    // Only 0 to 3 are turned into the enum. A stored 7 leaves AutoFullScreenType as it was, while
    // a missing value is read as 3.
    if (mode >= 0 && mode <= 3) AutoFullScreenType = QVLConfigAutoFullScreenType(mode);
    // System entries are added after the stored ones and only if the file or folder exists now, so
    // an unreachable one does not show up in the lists. The ListHolds test keeps an entry from
    // appearing twice when the user has it too.
    if (TYClass_QuarvoConfig* config = SystemConfig()) {
        for (const QString& list : config->SystemLayoutLists)
            if (QFileInfo(list).isFile() && !ListHolds(*LayoutLists(), list)) LayoutLists()->AddString(list);
        for (const QString& folder : config->SystemLayoutFolders)
            if (QFileInfo(folder).isDir() && !ListHolds(*LayoutFolders(), folder))
                LayoutFolders()->AddString(folder);
    }
}

// Remembers the shown layout both as a pointer and as three texts that survive a restart. A list
// layout stores its list file, its report or group key and its name; a single file stores only its
// path, with the list left empty. Null clears just the pointer and keeps the texts. REGSave has to
// follow for the texts to reach the registry.
void TYClass_QVLayoutsConfig::MerkeLastLayout(TYClass_QVLayout* ALayout)
{
    LastLayoutObject = ALayout;
    if (!ALayout) return;
    if (TYClass_LayoutList* list = ALayout->ParentYLL()) {
        LastLayoutList = list->GetClassFileName();
        // Cleared first, because a layout taken from the "all layouts" folder has neither report
        // nor group. The empty parent is what finds it again there and not in a report holding the
        // same layout.
        LastLayoutParent.clear();
        if (TYClass_QVLayoutFolder* parent = ALayout->ParentFolder()) {
            if (parent->LayoutFolderType == qvlft_report)
                LastLayoutParent = QStringLiteral("REPORT:") + parent->FolderName();
            else if (parent->LayoutFolderType == qvlft_group)
                LastLayoutParent = QStringLiteral("GROUP:") + parent->FolderName();
        }
        LastLayout = ALayout->GetUserClassName();
    } else {
        LastLayoutList.clear();
        LastLayoutParent.clear();
        LastLayout = ALayout->FileName;
    }
}

// ---- The tree ------------------------------------------------------------------------------------

void TYClass_QVLayouts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QVLayouts::InitRuntime()
{
    inherited::InitRuntime();
}

void TYClass_QVLayouts::DoneRuntime()
{
    // The layouts go before the lists their documents point into.
    if (TYClass_QVLayoutFolders* folders = LayoutFolders()) folders->FreeAll();
    FRuntimeGLCs.clear();
    inherited::DoneRuntime();
}

void TYClass_QVLayouts::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// The title depends on the display mode, which is why TreeViewUI_CreateChildNodes refreshes the
// node's name before it adds the children.
QString TYClass_QVLayouts::GetUserClassName() const
{
    return GetResString(ShowFavouredLayouts ? 1058 : 3511);
}

const TY_ClassInfo& TYClass_QVLayouts::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (ShowFavouredLayouts) return TYFrame_QVLayoutsFavoured::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// The one place that decides what hangs below the tree node: the favoured entries in favoured
// mode, otherwise the root folders, and in both modes the jump layouts at the end. Node creation,
// default selection and the portal check all use it and so agree on what is visible.
QList<TY_Quarvo*> TYClass_QVLayouts::VisibleChildren() const
{
    QList<TY_Quarvo*> children;
    if (ShowFavouredLayouts) {
        for (const auto& entry : ActiveFavouredLayouts)
            children << entry.second;
    } else {
        for (int i = 0; i < LayoutFolders()->Count(); ++i)
            children << LayoutFolders()->FolderAt(i);
    }
    for (const auto& entry : ActiveJumpLayouts)
        children << entry.second;
    return children;
}

void TYClass_QVLayouts::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_RefreshNodeName();
    TreeViewUI_RefreshImage();
    for (TY_Quarvo* child : VisibleChildren())
        TreeViewUI_AddChildClass(child);
}

void TYClass_QVLayouts::RebuildChildNodes()
{
    // Counted before the connection test, so the number goes up even when no tree view is attached
    // and there are no nodes to rebuild.
    ++ChildNodeRebuilds;
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_DeleteChildNodes();
    TreeViewUI_CreateChildNodes();
}

// The new list is owned by FRuntimeGLCs and the returned pointer is only borrowed. It stays valid
// until that entry is popped or the vector is cleared.
TYClass_LayoutReferenceList* TYClass_QVLayouts::AddRuntimeGLC()
{
    FRuntimeGLCs.push_back(TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>());
    return FRuntimeGLCs.back().get();
}

// Fills the tree from the stored configuration. Each entry has its own try block, so one
// unreadable list or folder adds its error lines to EStack and the remaining entries are still
// loaded. AddLayoutList is told to throw here because a plain null would leave no message.
void TYClass_QVLayouts::PrepareFromConfig(QStringList& EStack)
{
    Config()->REGRestore(CRG_FullSave);
    TQuarvoActionScope progress(true, 1997, Config()->LayoutLists()->Count() + 1, 1);
    LayoutCount = 0;
    for (int i = 0; i < Config()->LayoutLists()->Count(); ++i) {
        const QString entry = Config()->LayoutLists()->GetString(i);
        QuarvoActionTxtInc(entry);
        try {
            AddLayoutList(entry, true);
        } catch (...) {
            ErrorLinesOf(std::current_exception(), EStack);
        }
    }
    // Runs before the folders are added: layouts from lists are not prepared while they are
    // created, whereas ScanFolder prepares each file itself. Moving this call below the folder
    // loop would send those files through PrepareQVGraphic a second time.
    PrepareAllLayouts();
    for (int i = 0; i < Config()->LayoutFolders()->Count(); ++i) {
        const QString entry = Config()->LayoutFolders()->GetString(i);
        QuarvoActionTxtInc(ShortenPath(entry, 40));
        try {
            AddFolder(entry);
        } catch (...) {
            ErrorLinesOf(std::current_exception(), EStack);
        }
    }
}

void (*TYClass_QVLayouts::OnFoldersGoing)(TYClass_QVLayouts& Tree) = nullptr;

// Throws the tree away and builds it again from the configuration. The current settings are saved
// first because PrepareFromConfig starts by reading them back from the registry; without that
// step, unsaved changes to the lists would be lost.
void TYClass_QVLayouts::RefreshFromConfig(QStringList& EStack)
{
    // Called while all folders and layouts still exist, so that a listener can let go of its
    // pointers to them.
    if (OnFoldersGoing) OnFoldersGoing(*this);
    Config()->REGSave(CRG_FullSave);
    // From here on the pointers into the tree are dropped first, then the folders are freed, then
    // the lists. List layouts hold PLLGraphic pointers into LayoutLists and FRuntimeGLCs, so the
    // reverse order would leave them pointing at freed graphics.
    ShowFavouredLayouts = false;
    ActiveFavouredLayouts.clear();
    ActiveJumpLayouts.clear();
    LastFavouredLayouts.clear();
    Config()->LastLayoutObject = nullptr;
    SelectedNode = nullptr;
    LayoutFolders()->FreeAll();
    LayoutLists()->FreeAll();
    FRuntimeGLCs.clear();
    YOMObjects()->Clear();
    PrepareFromConfig(EStack);
}

// Loads a list file and adds a root folder for it. The suffix decides, ignoring case: YLC is a
// reference list with its own runtime layouts, YLL a full layout list. A missing file or another
// suffix gives null without an exception, even when ARaiseException is set; that flag only covers
// errors while loading.
TYClass_QVLayoutFolder* TYClass_QVLayouts::AddLayoutList(const QString& AFileName, bool ARaiseException)
{
    if (!QFileInfo(AFileName).isFile()) return nullptr;
    const QString ext = QFileInfo(AFileName).suffix();
    if (SameText(ext, QStringLiteral("YLC"))) {
        TYClass_LayoutReferenceList* glc = AddRuntimeGLC();
        try {
            glc->LoadFromFile(AFileName);
            glc->PrepareRuntimeLayouts();
        } catch (...) {
            // The list was appended just before the try, so the last element is the one that
            // failed. The folder is created only after loading has succeeded, and nothing in the
            // tree refers to it yet.
            FRuntimeGLCs.pop_back();
            if (ARaiseException) throw;
            return nullptr;
        }
        auto* root = LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        root->LayoutFolderType = qvlft_LayoutList;
        root->SourceName = AFileName;
        root->SetFolderName(QFileInfo(AFileName).completeBaseName());
        TYClass_LayoutReports* reports = glc->LayoutReports();
        TYClass_LayoutCollection* layouts = glc->RuntimeLayouts();
        for (int r = 0; r < reports->Count(); ++r) {
            TYClass_LayoutReport* report = reports->ReportAt(r);
            TYClass_QVLayoutFolder* folder = root->AddSubFolder(qvlft_report, report->GetUserClassName());
            for (const quint32 id : report->LayoutIDs()->IDs()) {
                ++LayoutCount;
                // IDs in a reference list count from 1 and the collection from 0: ID 1 gives index
                // 0, and ID 0 gives -1 and is skipped, like an ID past the end. LayoutListID
                // therefore holds an index here, while for a YLL it holds the ID itself.
                const int index = int(id) - 1;
                if (index < 0 || !layouts || index >= layouts->Count()) continue;
                TYClass_QVLayout* layout = folder->AddLayout();
                layout->SetParentLayoutList(glc);
                layout->LayoutListID = index;
                layout->PLLGraphic = layouts->LayoutAt(index);
                layout->FileName = layout->PLLGraphic->GetClassFileName();
            }
        }
        return root;
    }
    if (!SameText(ext, QStringLiteral("YLL"))) return nullptr;
    auto* added = LayoutLists()->AddClassToCollection<TYClass_LayoutList>();
    try {
        added->LoadFromFile(AFileName);
    } catch (...) {
        LayoutLists()->FreeCollectionItem(added);
        if (ARaiseException) throw;
        return nullptr;
    }
    // Has to be set before the folder is built, since AddLayoutListFolder takes SourceName from it
    // and compares it with the remembered list file.
    added->SetClassFileName(AFileName);
    return AddLayoutListFolder(*added, Config());
}

// Creates the root for a loaded list with one subfolder per report, one per group and a last one
// with all layouts by display name. The layouts only refer to graphics owned by ALayoutList, which
// must outlive the folder. ASearchFromConfig may be null; otherwise its LastLayoutObject is set
// when the remembered layout turns up.
TYClass_QVLayoutFolder* TYClass_QVLayouts::AddLayoutListFolder(TYClass_LayoutList& ALayoutList,
                                                               TYClass_QVLayoutsConfig* ASearchFromConfig)
{
    auto* root = LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
    root->SourceName = ALayoutList.GetClassFileName();
    root->LayoutFolderType = qvlft_LayoutList;
    root->SetFolderName(QFileInfo(ALayoutList.GetUserClassName()).completeBaseName());
    // List and root refer to each other: FindLayoutListRootFolder finds the root through
    // PLayoutList, and DeleteRunTimeFolder uses it to free the list along with the folder.
    root->PLayoutList = &ALayoutList;
    ALayoutList.QuickViewFolder = root;
    // True only if list file, parent key and layout name all match what MerkeLastLayout stored.
    // With "REPORT:Sales" as the stored parent, the same layout below a group or in the full list
    // does not match, so the selection returns to the place where it was made.
    const auto isLast = [&](const QString& ParentKey, const QString& Name) {
        return ASearchFromConfig &&
               SameText(ASearchFromConfig->LastLayoutList, ALayoutList.GetClassFileName()) &&
               SameText(ASearchFromConfig->LastLayoutParent, ParentKey) &&
               SameText(ASearchFromConfig->LastLayout, Name);
    };
    const auto fillSet = [&](TYClass_LayoutIDSet& Set, TQVLayoutFolderType Type, const QString& Prefix) {
        TYClass_QVLayoutFolder* folder = root->AddSubFolder(Type, Set.GetUserClassName());
        const QString key = Prefix + Set.GetUserClassName();
        for (const quint32 id : Set.LayoutIDs()->IDs()) {
            // IDs that the list cannot resolve are left out, so a report may show fewer layouts
            // than it has IDs, and LayoutCount counts only those found.
            TYClass_Graphic* source = ALayoutList.GetLayoutByLListID(quint16(id), false);
            if (!source) continue;
            ++LayoutCount;
            TYClass_QVLayout* layout = folder->AddLayout();
            layout->SetParentLayoutList(&ALayoutList);
            layout->LayoutListID = qint32(id);
            layout->PLLGraphic = source;
            if (isLast(key, layout->GetUserClassName())) ASearchFromConfig->LastLayoutObject = layout;
        }
    };
    for (int r = 0; r < ALayoutList.Reports()->Count(); ++r)
        fillSet(*ALayoutList.Reports()->ReportAt(r), qvlft_report, QStringLiteral("REPORT:"));
    for (int g = 0; g < ALayoutList.LayoutGroups()->Count(); ++g)
        fillSet(*ALayoutList.LayoutGroups()->GroupAt(g), qvlft_group, QStringLiteral("GROUP:"));
    TYClass_QVLayoutFolder* all = root->AddSubFolder(qvlft_allLayouts, GetResString(3514));
    for (TYClass_Graphic* source : ALayoutList.Layouts()->LayoutsByDisplayName()) {
        ++LayoutCount;
        TYClass_QVLayout* layout = all->AddLayout();
        layout->SetParentLayoutList(&ALayoutList);
        layout->LayoutListID = source->LListID();
        layout->PLLGraphic = source;
        if (ASearchFromConfig && ASearchFromConfig->LastLayoutParent.isEmpty() &&
            isLast(QString(), layout->GetUserClassName()))
            ASearchFromConfig->LastLayoutObject = layout;
    }
    return root;
}

// Fills Folder with the subdirectories first, each scanned recursively, and then with its own YLO
// files, whose graphics are prepared at once. Cancelling stops the scan at the next check but
// keeps what has been read so far, so a partly filled tree is a valid result.
void TYClass_QVLayouts::ScanFolder(TYClass_QVLayoutFolder& Folder, const QString& Path)
{
    if (QuarvoActionCancelled()) return;
    QDir dir(Path);
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        const QString full = WithDelimiter(dir.filePath(sub));
        TYClass_QVLayoutFolder* child = Folder.AddSubFolder(qvlft_folder, full);
        // The full path serves as both name and source: FindFolder compares the first, and the
        // registry options of the folder are stored under the second.
        child->SourceName = full;
        ScanFolder(*child, full);
    }
    QStringList files;
    GetFileList(Path, QStringLiteral("*.YLO"), files, false);
    QuarvoActionTxtInc(ShortenPath(Path, 40));
    if (QuarvoActionCancelled()) return;
    TQuarvoActionScope progress(true, 1997, int(files.size()) + 1, 1);
    for (const QString& file : files) {
        ++LayoutCount;
        TYClass_QVLayout* layout = Folder.AddLayout();
        layout->FileName = file;
        QuarvoActionTxtInc(layout->GetUserClassName());
        layout->PrepareQVGraphic();
        // A remembered single file is stored with an empty list name, so the test on
        // LastLayoutList keeps a list layout's name from being compared with file paths.
        if (Config()->LastLayoutList.isEmpty() && SameText(Config()->LastLayout, file))
            Config()->LastLayoutObject = layout;
        if (QuarvoActionCancelled()) break;
    }
}

TYClass_QVLayoutFolder* TYClass_QVLayouts::AddFolder(const QString& AFolderName)
{
    if (AFolderName.isEmpty() || !QFileInfo(AFolderName).isDir()) return nullptr;
    auto* root = LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
    root->LayoutFolderType = qvlft_folder;
    root->SourceName = AFolderName;
    root->SetFolderName(AFolderName);
    ScanFolder(*root, AFolderName);
    // Scanning creates a folder for each subdirectory, including those without layouts, and these
    // are removed again here. The root stays even if it is empty, so the caller still gets a
    // folder for a valid path.
    root->RemoveEmptyFolders();
    return root;
}

// Opens one file without scanning its directory. An existing folder for that path is reused, which
// may also be a nested one; otherwise a new root is made that shows just this file. Existence is
// not tested here and no duplicate is looked for, so callers call FindLayoutFile first.
TYClass_QVLayout* TYClass_QVLayouts::AddSingleLayoutFile(const QString& AFileName)
{
    const QString path = WithDelimiter(QFileInfo(AFileName).absolutePath());
    TYClass_QVLayoutFolder* folder = FindFolder(path);
    if (!folder) {
        folder = LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        folder->LayoutFolderType = qvlft_folder;
        folder->SourceName = path;
        folder->SetFolderName(path);
    }
    TYClass_QVLayout* layout = folder->AddLayout();
    layout->FileName = AFileName;
    layout->PrepareQVGraphic();
    return layout;
}

// Adds a root while the program runs: type 0 reads AName as a list file, any other value as a
// directory. Loading errors of a list reach the caller as exceptions. LayoutCount starts again at
// 0 and so counts only what this call adds.
TYClass_QVLayoutFolder* TYClass_QVLayouts::AddRunTimeFolder(int AFolderType, const QString& AName)
{
    TQuarvoActionScope progress(true, 1997, 2, AFolderType == 0 ? 0 : 1);
    QuarvoActionTxtInc(AName);
    LayoutCount = 0;
    TYClass_QVLayoutFolder* root = nullptr;
    if (AFolderType == 0) {
        root = AddLayoutList(AName, true);
        if (root) root->PrepareLayouts();
    } else {
        root = AddFolder(AName);
    }
    ResortRootFolders();
    // Goes over all roots, so PrepareQVGraphic is called again for layouts that are already
    // prepared.
    PrepareAllLayouts();
    return root;
}

void TYClass_QVLayouts::DeleteRunTimeFolder(int AFolderType, const QString& AName)
{
    // Type 0 stands for a layout list, as in AddRunTimeFolder; any other number is used as the
    // folder type itself. An unknown name ends the method before anything is touched.
    TYClass_QVLayoutFolder* root =
        FindARootFolder(AFolderType == 0 ? qvlft_LayoutList : TQVLayoutFolderType(AFolderType), AName);
    if (!root) return;
    if (OnFoldersGoing) OnFoldersGoing(*this);
    Config()->LastLayoutObject = nullptr;
    SelectedNode = nullptr;
    // Read before the root is freed, because it is a member of the root. The list goes last, since
    // the root's layouts point into its graphics.
    TYClass_LayoutList* list = root->PLayoutList;
    LayoutFolders()->FreeCollectionItem(root);
    if (list) LayoutLists()->FreeCollectionItem(list);
}

void TYClass_QVLayouts::RefreshRunTimeFolder(int AFolderType, const QString& AName)
{
    DeleteRunTimeFolder(AFolderType, AName);
    AddRunTimeFolder(AFolderType, AName);
}

TYClass_QVLayoutFolder* TYClass_QVLayouts::FindARootFolder(TQVLayoutFolderType AFolderType,
                                                           const QString& ASourceName) const
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i) {
        TYClass_QVLayoutFolder* folder = LayoutFolders()->FolderAt(i);
        if (folder->LayoutFolderType == AFolderType && SameText(folder->SourceName, ASourceName))
            return folder;
    }
    return nullptr;
}

// Searches only the roots made from disk folders. A layout that comes from a list is not found by
// its file name here.
TYClass_QVLayout* TYClass_QVLayouts::FindLayoutFile(const QString& AFileName) const
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i) {
        TYClass_QVLayoutFolder* folder = LayoutFolders()->FolderAt(i);
        if (folder->LayoutFolderType != qvlft_folder) continue;
        if (TYClass_QVLayout* layout = folder->FindLayoutFile(AFileName)) return layout;
    }
    return nullptr;
}

TYClass_QVLayoutFolder* TYClass_QVLayouts::FindFolder(const QString& AFolderName) const
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i) {
        TYClass_QVLayoutFolder* folder = LayoutFolders()->FolderAt(i);
        if (folder->LayoutFolderType != qvlft_folder) continue;
        if (TYClass_QVLayoutFolder* found = folder->FindFolder(AFolderName)) return found;
    }
    return nullptr;
}

TYClass_QVLayoutFolder* TYClass_QVLayouts::FindLayoutListRootFolder(const TYClass_LayoutList* AList) const
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i)
        if (LayoutFolders()->FolderAt(i)->PLayoutList == AList) return LayoutFolders()->FolderAt(i);
    return nullptr;
}

// Finds another layout of the same list by name, looking only in the "all layouts" folder since
// that one holds the complete list. Gives null if the source has no layout list or its root is no
// longer in the tree.
TYClass_QVLayout* TYClass_QVLayouts::FindLayoutListLayout(const TYClass_QVLayout* ASourceLayout,
                                                          const QString& ALayoutName) const
{
    if (!ASourceLayout || !ASourceLayout->ParentYLL()) return nullptr;
    TYClass_QVLayoutFolder* root = FindLayoutListRootFolder(ASourceLayout->ParentYLL());
    if (!root) return nullptr;
    for (int i = 0; i < root->ObjectCount(); ++i)
        if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(i));
            folder && folder->LayoutFolderType == qvlft_allLayouts)
            return QuarvoCast<TYClass_QVLayout>(
                folder->FolderObjects()->CollectionClassItemByName(ALayoutName, true));
    return nullptr;
}

void TYClass_QVLayouts::ResortRootFolders()
{
    // Layout lists come first and disk folders after them, each group by name. The static_cast
    // relies on LayoutFolders holding nothing but folders.
    ResortByKeys(*LayoutFolders(), [](TY_Quarvo* item) {
        const auto* folder = static_cast<TYClass_QVLayoutFolder*>(item);
        return (folder->LayoutFolderType == qvlft_LayoutList ? QStringLiteral("A") : QStringLiteral("Z")) +
               folder->GetUserClassName();
    });
}

void TYClass_QVLayouts::PrepareAllLayouts()
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i)
        LayoutFolders()->FolderAt(i)->PrepareLayouts();
}

// Chooses the node to start with: the remembered layout if loading found it, otherwise the first
// visible child with the tree expanded, or the tree itself if it has no children. SelectedNode is
// therefore never null afterwards, which the last line relies on.
void TYClass_QVLayouts::CheckSelectDefaultNode()
{
    if (TYClass_QVLayout* last = Config()->LastLayoutObject) {
        SelectedNode = last;
    } else {
        if (!ExpandedNodes.contains(this)) ExpandedNodes << this;
        const QList<TY_Quarvo*> children = VisibleChildren();
        SelectedNode = children.isEmpty() ? static_cast<TY_Quarvo*>(this) : children.first();
    }
    if (SelectedNode->TreeViewUI_HasConnection()) SelectedNode->TreeViewUI_SelectNode();
}

// Takes over the data node whose objects the layouts are to show. AAppendData is passed on to the
// node, while a null node empties the query result whatever that flag says.
void TYClass_QVLayouts::QVLayoutsHandleDataFromYOMObject(IQuarvoYOMDataNode* AYOMObject, bool AAppendData)
{
    YOMNode = nullptr;
    if (AYOMObject) {
        YOMNode = AYOMObject;
        AYOMObject->YOMDATA_AddObjectsToQueryResult(*YOMObjects(), AAppendData);
    } else {
        YOMObjects()->Clear();
    }
}

// Resolves a layout request given as text. A plain path opens a file, "LAYOUT:name" or
// "REPORT:name" searches the loaded lists, and a list file can follow after a bar. Files and lists
// not yet in the tree are added, and ARefreshTree then rebuilds the nodes. Empty text gives null;
// a missing file or unknown name throws. ParentReport is set only when a report was asked for.
TYClass_QVLayout* TYClass_QVLayouts::COMLayoutNeeded(const QString& ACOMParam, bool ARefreshTree,
                                                     TYClass_QVLayoutFolder*& ParentReport)
{
    ParentReport = nullptr;
    if (ACOMParam.isEmpty()) return nullptr;
    const bool named = ACOMParam.startsWith(QStringLiteral("LAYOUT:"), Qt::CaseInsensitive) ||
                       ACOMParam.startsWith(QStringLiteral("REPORT:"), Qt::CaseInsensitive);
    if (!named) {
        if (!QFileInfo(ACOMParam).isFile()) throw EQuarvoError::CreateResFmt(1686, {ACOMParam});
        TYClass_QVLayout* layout = FindLayoutFile(ACOMParam);
        if (!layout) {
            layout = AddSingleLayoutFile(ACOMParam);
            if (ARefreshTree) RebuildChildNodes();
        }
        return layout;
    }
    TYClass_QVLayout* layout = nullptr;
    QString part = ACOMParam;
    // Splits at the first bar: in "REPORT:Sales|C:/x/a.yll" the bar is at 12, so the left 12
    // characters are the request and the file starts at 13. Only that list is searched then, not
    // the others.
    if (const int bar = ACOMParam.indexOf(QLatin1Char('|')); bar >= 0) {
        part = ACOMParam.left(bar);
        const QString file = ACOMParam.mid(bar + 1);
        TYClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, file);
        if (!root) {
            if (!QFileInfo(file).isFile()) throw EQuarvoError::CreateResFmt(1686, {file});
            root = AddRunTimeFolder(0, file);
            if (ARefreshTree) RebuildChildNodes();
        }
        if (root) layout = root->FindLayoutListLayout(part, ParentReport);
    } else {
        // Without a file the lists are tried in tree order and the first hit ends the loop, so a
        // name found in several lists depends on the sorting of the roots.
        for (int i = 0; i < LayoutFolders()->Count() && !layout; ++i) {
            TYClass_QVLayoutFolder* root = LayoutFolders()->FolderAt(i);
            if (root->LayoutFolderType == qvlft_LayoutList)
                layout = root->FindLayoutListLayout(part, ParentReport);
        }
    }
    if (!layout) throw EQuarvoError::CreateResFmt(3304, {part});
    return layout;
}

// Finds the layout a portal link leads to. A source from a layout list stays within its list, a
// file in favoured mode is looked up among files, and any other source searches for itself through
// FindPortalLayout. Throws if nothing is found, so the result is never null.
TYClass_QVLayout* TYClass_QVLayouts::PortalLayoutNeeded(TYClass_QVLayout* ASourceLayout,
                                                        const QString& ALayoutName)
{
    TYClass_QVLayout* target = nullptr;
    bool jump = false;
    if (ASourceLayout && ASourceLayout->ParentYLL()) {
        target = FindLayoutListLayout(ASourceLayout, ALayoutName);
        // Only in favoured mode can the target be missing from the visible nodes, as the list's
        // own folders are not shown then.
        jump = ShowFavouredLayouts;
    } else if (ASourceLayout && ShowFavouredLayouts) {
        // A portal link names a file; only files of the configured layout
        // folders or of the source's own folder may be opened from it.
        target = FindLayoutFile(ALayoutName);
        if (!target) {
            const QString wanted = WithDelimiter(QFileInfo(ALayoutName).absolutePath());
            const bool inSourceFolder =
                SameText(WithDelimiter(QFileInfo(ASourceLayout->FileName).absolutePath()), wanted);
            bool inConfigured = false;
            // The closing slash on both sides makes the prefix test respect whole folder names: a
            // configured "C:/Lay" is compared as "C:/Lay/" and does not match "C:/Layouts/". Files
            // in deeper subfolders do match.
            for (int i = 0; i < Config()->LayoutFolders()->Count() && !inConfigured; ++i)
                inConfigured = wanted.startsWith(WithDelimiter(Config()->LayoutFolders()->GetString(i)),
                                                 Qt::CaseInsensitive);
            if ((inSourceFolder || inConfigured) && QFileInfo(ALayoutName).isFile())
                target = AddSingleLayoutFile(ALayoutName);
        }
        jump = true;
    } else if (ASourceLayout) {
        target = ASourceLayout->FindPortalLayout(ALayoutName);
    }
    if (!target)
        throw EQuarvoError::CreateStr(GetResStringFmt(1044, {ALayoutName}) + QStringLiteral("\r\n") +
                                      GetResString(1123));
    // A target that is not shown, neither directly nor inside a visible folder, gets a jump node
    // so that it can be selected in the tree. The checks also keep a second jump to the same
    // layout from adding another node, since VisibleChildren includes the jump layouts.
    if (jump && !VisibleChildren().contains(target)) {
        bool visible = false;
        for (TY_Quarvo* child : VisibleChildren())
            if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(child))
                if (QList<TYClass_QVLayout*> all; (folder->CollectLayouts(all), all.contains(target)))
                    visible = true;
        if (!visible) {
            ActiveJumpLayouts.append({target->GetUserClassName(), target});
            if (TreeViewUI_HasConnection()) TreeViewUI_AddChildClass(target);
        }
    }
    return target;
}

void TYClass_QVLayouts::RemoveJumpLayouts()
{
    // Runs backwards because removing an entry shifts the later ones. The selected layout keeps
    // its entry, so its node does not vanish while it is shown. Only the node and the entry go;
    // the layout still belongs to its folder.
    for (int i = ActiveJumpLayouts.size() - 1; i >= 0; --i) {
        TY_Quarvo* layout = ActiveJumpLayouts[i].second;
        if (layout == SelectedNode) continue;
        if (layout->TreeViewUI_HasConnection()) layout->TreeViewUI_RemoveClass();
        ActiveJumpLayouts.removeAt(i);
    }
}

void TYClass_QVLayouts::CheckRefreshLayoutFile(const QString& AFileName,
                                               const TYClass_Graphic& ChangedGraphic)
{
    TYClass_QVLayout* layout = FindLayoutFile(AFileName);
    // A layout that is loading its graphic at this moment is left alone, so the graphic is not
    // replaced in the middle of that work.
    if (!layout || layout->InGraphicLoader) return;
    layout->ReplaceGraphic(ChangedGraphic, nullptr);
}

// Carries a changed list layout over to its other places in the same root. Reports, groups and the
// full list each hold their own object for one source layout, and those with the same LayoutListID
// get the new graphic; the source itself is skipped because it already has it.
void TYClass_QVLayouts::CheckRefreshLayoutListLayout(TYClass_QVLayout& ASourceQVLayout)
{
    TYClass_QVLayoutFolder* root = FindLayoutListRootFolder(ASourceQVLayout.ParentYLL());
    if (!root || !ASourceQVLayout.Graphic()) return;
    QList<TYClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    for (TYClass_QVLayout* layout : layouts)
        if (layout != &ASourceQVLayout && layout->LayoutListID == ASourceQVLayout.LayoutListID)
            layout->ReplaceGraphic(*ASourceQVLayout.Graphic(), ASourceQVLayout.ParentYLL());
}

void TYClass_QVLayouts::CheckLayoutSnippets(const QString& AbsoluteName)
{
    for (int i = 0; i < LayoutFolders()->Count(); ++i)
        if (LayoutFolders()->FolderAt(i)->LayoutFolderType == qvlft_folder)
            LayoutFolders()->FolderAt(i)->CheckLayoutSnippets(AbsoluteName);
}

// ---- The program-wide tree -----------------------------------------------------------------------

TYClass_QVLayouts* GlobalQVLayouts()
{
    return GlobalTree();
}

// Creates the tree on first use and loads the configuration once. EStack receives loading errors
// only in that first call and is left unchanged later. The pointer is stored before loading
// starts, so GlobalQVLayouts already returns the new tree to code that runs during it.
TYClass_QVLayouts* QVLayoutsNeeded(QStringList& EStack)
{
    if (!GlobalTree()) {
        GlobalTree() = TY_Quarvo::CreateRoot<TYClass_QVLayouts>().release();
        GlobalTree()->PrepareFromConfig(EStack);
    }
    return GlobalTree();
}

void FreeGlobalQVLayouts()
{
    // Takes over ownership and clears the global pointer before the tree is destroyed at the end
    // of the function, so code running during destruction gets null from GlobalQVLayouts and not a
    // half-destroyed tree. The next QVLayoutsNeeded builds a new one.
    QuarvoPtr<TYClass_QVLayouts> tree(GlobalTree());
    GlobalTree() = nullptr;
}
