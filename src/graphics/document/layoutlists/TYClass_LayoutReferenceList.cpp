/*
 * Keeps a collection of references to separate layout files and turns it into run-time layouts.
 * Control starts in the list's LoadFromFile, which sets the collection's file name before reading
 * the stream, because each reference resolves its relative name against that name and loads its
 * layout from AfterCreateOrLoad. User additions and folder imports enter through the references
 * class, which hands out the numbers that the reports use. PrepareRuntimeLayouts then sorts by
 * number and copies the loaded layouts. The folder dialog is the one state shared across
 * collections, and a mutex guards it.
 */
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace {

constexpr const char16_t* kReferenceListStmID = u"Quarvo-LayoutReferenceList";

// A function-local static is built on first use, so a caller running during static initialisation
// still finds a constructed mutex.
std::mutex& FolderDialogMutex()
{
    static std::mutex m;
    return m;
}
// Hands out a reference to the shared dialog, so the caller must hold FolderDialogMutex for as
// long as it uses the result.
TYClass_LayoutReferences::TFolderDialog& FolderDialog()
{
    static TYClass_LayoutReferences::TFolderDialog dialog;
    return dialog;
}

}  // namespace

// ---- A reference ----------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutReference)
QUARVO_ITEMS_IMPL(TYClass_LayoutReference)

void TYClass_LayoutReference::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutReference::DoneRuntime()
{
    FReferencedLayout.reset();
    inherited::DoneRuntime();
}

void TYClass_LayoutReference::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    AddLayoutRuntimeInstance();
}

TYClass_LayoutReferenceList* TYClass_LayoutReference::ReferenceList() const
{
    return dynamic_cast<TYClass_LayoutReferenceList*>(GetParentClass(TYClass_LayoutReferenceList::QClass));
}

QString TYClass_LayoutReference::RealFileName() const
{
    const TYClass_LayoutReferenceList* list = ReferenceList();
    if (!list || !list->WasLoaded() || RelativeFileName().isEmpty()) return QString();
    // Names written on a system that ignores case still find their file.
    return ExistingNameIgnoringCase(MakeAbsoluteFileName(list->GetClassFileName(), RelativeFileName()));
}

// Does not touch a layout that is already loaded. To show the new file, the caller clears the
// run-time instance and calls AddLayoutRuntimeInstance again.
void TYClass_LayoutReference::SetRealFileName(const QString& AFileName)
{
    const TYClass_LayoutReferenceList* list = ReferenceList();
    if (!list || !list->WasLoaded()) return;
    const QString relative = MakeRelativeFileName(list->GetClassFileName(), AFileName);
    // A name that differs only in case keeps its stored spelling: with "Plans/a.ylo" stored,
    // setting "plans/A.YLO" changes nothing.
    if (relative.compare(RelativeFileName(), Qt::CaseInsensitive) != 0) SetRelativeFileName(relative);
}

void TYClass_LayoutReference::AddLayoutRuntimeInstance()
{
    // Makes repeated calls harmless: the first layout loaded stays until
    // ClearLayoutRuntimeInstance or DoneRuntime drops it.
    if (FReferencedLayout) return;
    const TYClass_LayoutReferenceList* list = ReferenceList();
    if (!list || !list->WasLoaded()) return;
    const QString file = RealFileName();
    if (file.isEmpty() || !QFileInfo::exists(file)) return;
    // The layout is loaded into a local pointer and moved to the field only after success, so a
    // half-read layout never becomes visible through ReferencedLayout. Exceptions other than
    // EPlatformError pass to the caller, and the field stays empty then too.
    QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        layout->LoadFromFileExt(file, nullptr);
    } catch (const EPlatformError&) {
        // A file that does not load shows as invalid, like a missing one.
        return;
    }
    FReferencedLayout = std::move(layout);
}

QString TYClass_LayoutReference::GetUserClassName() const
{
    if (FReferencedLayout) return TYClass_LayoutCollection::LayoutDisplayName(*FReferencedLayout);
    return GetResString(8953) + QStringLiteral(": ") + RealFileName();
}

qint32 TYClass_LayoutReference::GetImageIndex() const
{
    const QString file = RealFileName();
    // Tests the file on disk, not the loaded layout, so a file that exists but could not be read
    // still gets 489 while GetUserClassName shows the invalid text.
    return !file.isEmpty() && QFileInfo::exists(file) ? 489 : 490;
}

void TYClass_LayoutReference::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TTY_ClipboardInfo();
}

// ---- The references -------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutReferences)
QUARVO_ITEMS_IMPL(TYClass_LayoutReferences)

void TYClass_LayoutReferences::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LayoutReferences::GetUserClassName() const
{
    return GetResString(3511);
}

void TYClass_LayoutReferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add | tcfbtn_Delete | tcfbtn_Import);
}

void TYClass_LayoutReferences::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_LayoutReferences::AfterUserAddCollectionItem()
{
    inherited::AfterUserAddCollectionItem();
    if (Count() == 0) return;
    // Relies on the new item being the last one. Only the number 0, meaning none given yet, is
    // replaced, so an item that arrives with a number keeps it.
    TYClass_LayoutReference* added = ReferenceAt(Count() - 1);
    if (added && added->ID() == 0) added->SetID(GetFreeID());
}

void TYClass_LayoutReferences::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    const auto* reference = dynamic_cast<const TYClass_LayoutReference*>(Item);
    const TYClass_LayoutReferenceList* list = reference ? reference->ReferenceList() : nullptr;
    // Has to happen while the item is still in the collection, since ReferenceList finds the
    // reports through the item's parents. Number 0 stands for no number, so there is nothing to
    // remove from the reports.
    if (list && reference->ID() != 0) list->LayoutReports()->RemoveID(reference->ID());
}

TYClass_LayoutReference* TYClass_LayoutReferences::ReferenceByID(quint16 ID) const
{
    // If two references share a number, the one earlier in the collection wins.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_LayoutReference* r = ReferenceAt(i); r && r->ID() == ID) return r;
    return nullptr;
}

quint16 TYClass_LayoutReferences::GetFreeID() const
{
    QList<quint32> used;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_LayoutReference* r = ReferenceAt(i)) used << r->ID();
    return SmallestFreeNumber(used);
}

TYClass_LayoutReference* TYClass_LayoutReferences::AddLayoutReferenceFromYLL(const QString& AFileName,
                                                                             quint16 Number)
{
    auto* reference = AddClassToCollection<TYClass_LayoutReference>();
    // The order matters: the layout can be loaded only once the name is stored. The load attempt
    // made on creation finds an empty name and does nothing, hence the explicit call below.
    reference->SetRealFileName(AFileName);
    reference->SetID(Number);
    reference->AddLayoutRuntimeInstance();
    return reference;
}

int TYClass_LayoutReferences::ImportFromFolder(const QString& AFolder)
{
    // "*.YLO" as the system that wrote the files matched it: ignoring case.
    const QDir folder(AFolder);
    QStringList files;
    for (const QString& f : folder.entryList(QDir::Files | QDir::Readable))
        if (f.endsWith(QStringLiteral(".ylo"), Qt::CaseInsensitive)) files << f;
    files.removeDuplicates();
    // Sorting before numbering makes the numbers follow the names. With 1 and 3 in use, a folder
    // holding "b.ylo" and "A.YLO" gives A.YLO number 2 and b.ylo number 4.
    std::stable_sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // The numbers in use marked once and the free ones handed out in order:
    // a folder of thousands of layouts is numbered in one pass.
    TQuarvoFreeNumbers numbers;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_LayoutReference* r = ReferenceAt(i)) numbers.MarkUsed(r->ID());
    for (const QString& f : files)
        AddLayoutReferenceFromYLL(folder.filePath(f), numbers.Take());
    // Counts the references added, including those whose file did not load.
    return int(files.size());
}

// Passing an empty function switches the import off, as ImportCollectionClass then returns false.
void TYClass_LayoutReferences::SetFolderDialog(TFolderDialog Dialog)
{
    std::lock_guard lock(FolderDialogMutex());
    FolderDialog() = std::move(Dialog);
}

bool TYClass_LayoutReferences::ImportCollectionClass()
{
    // The dialog is copied under the lock and called after its release. Holding the mutex while
    // the user picks a folder would block SetFolderDialog for that time, and would deadlock if the
    // dialog itself called it.
    TFolderDialog dialog;
    {
        std::lock_guard lock(FolderDialogMutex());
        dialog = FolderDialog();
    }
    if (!dialog) return false;
    const TYClass_LayoutReferenceList* list =
        dynamic_cast<const TYClass_LayoutReferenceList*>(GetParentClass(TYClass_LayoutReferenceList::QClass));
    const QString start =
        list && list->WasLoaded() ? QFileInfo(list->GetClassFileName()).absolutePath() : QString();
    const std::optional<QString> folder = dialog(GetResString(1658), start);
    if (!folder) return false;
    ImportFromFolder(*folder);
    TreeViewUI_RefreshChildNodes(true);
    // True means a folder was chosen, even if it held no layout files.
    return true;
}

// ---- The collection -------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutReferenceList)
QUARVO_ITEMS_IMPL(TYClass_LayoutReferenceList)
QUARVO_CLASS_IMPL(TYClass_LayoutReferenceLists)
QUARVO_ITEMS_IMPL(TYClass_LayoutReferenceLists)

void TYClass_LayoutReferenceList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutReferenceList::InitRuntime()
{
    inherited::InitRuntime();
    // PrepareRuntimeLayouts uses this collection without a null check, so it may run only between
    // InitRuntime and DoneRuntime.
    FRuntimeLayouts = TY_Quarvo::CreateRuntime<TYClass_LayoutCollection>();
}

void TYClass_LayoutReferenceList::DoneRuntime()
{
    FRuntimeLayouts.reset();
    inherited::DoneRuntime();
}

QString TYClass_LayoutReferenceList::GetUserClassName() const
{
    return WasLoaded() ? Displayname() : GetResString(1552);
}

QString TYClass_LayoutReferenceList::Displayname() const
{
    // Cuts at the first dot, not the last: "Plans.v2.ylc" gives "Plans".
    return QFileInfo(FFileName).fileName().section(QLatin1Char('.'), 0, 0);
}

void TYClass_LayoutReferenceList::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_LayoutReferenceList::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    std::lock_guard lock(QuarvoStmIdfMutex());
    // The same identifier is checked in LoadQuarvoClassFromStream, so the two must stay in step or
    // saved collections would be refused on loading.
    Idf = QuarvoStmIdf(kReferenceListStmID);
}

bool TYClass_LayoutReferenceList::GetIsValidLayout(int Index) const
{
    const TYClass_LayoutReferences* refs = LayoutReferences();
    if (Index < 0 || Index >= refs->Count()) return false;
    const TYClass_LayoutReference* r = refs->ReferenceAt(Index);
    return r && r->ReferencedLayout();
}

void TYClass_LayoutReferenceList::PrepareRuntimeLayouts()
{
    // Emptied first, so that calling this again after a change rebuilds the copies instead of
    // appending to them.
    FRuntimeLayouts->FreeAll();
    TYClass_LayoutReferences* refs = LayoutReferences();
    std::vector<TYClass_LayoutReference*> byID;
    for (int i = 0; i < refs->Count(); ++i)
        if (TYClass_LayoutReference* r = refs->ReferenceAt(i)) byID.push_back(r);
    // Stable, so references with equal numbers keep their relative order: 5, 2, 5 becomes 2, first
    // 5, second 5. The loop below looks up each index afresh because every move can shift the
    // items behind it.
    std::stable_sort(
        byID.begin(), byID.end(),
        [](const TYClass_LayoutReference* a, const TYClass_LayoutReference* b) { return a->ID() < b->ID(); });
    // The references themselves take that order too.
    for (size_t i = 0; i < byID.size(); ++i)
        refs->MoveItem(refs->IndexOf(byID[i]), int(i));
    // Every reference contributes exactly one layout. Skipping one without a layout would shift
    // all later indexes away from their references.
    for (TYClass_LayoutReference* r : byID) {
        if (TYClass_Graphic* layout = r->ReferencedLayout())
            QuarvoAdoptItem(*FRuntimeLayouts, FRuntimeLayouts->Count(),
                            layout->GetCopyOfGraphic(true, false));
        else
            QuarvoAdoptItem(*FRuntimeLayouts, FRuntimeLayouts->Count(), TY_Quarvo::Create<TYClass_Graphic>());
    }
}

void TYClass_LayoutReferenceList::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    TSTMIdf idf;
    {
        std::lock_guard lock(QuarvoStmIdfMutex());
        idf = QuarvoStmIdf(kReferenceListStmID);
    }
    const qint64 start = S.Position();
    S.CheckStream(idf);
    // The check reads from the stream, so the position is put back for the inherited loader to
    // start at the same place. The check stands outside the try block, so its error leaves this
    // method without the 1631 text.
    S.SetPosition(start);
    try {
        // Limits the UTF-16 string setting to this load; the guard restores the former one on
        // leaving the block, also when an exception is thrown.
        TStreamStringEncodingGuard texts(sse_UTF16);
        inherited::LoadQuarvoClassFromStream(S);
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1631, {}, EC_DataStructureError);
    }
}

void TYClass_LayoutReferenceList::LoadFromFile(const QString& AFileName)
{
    const QString old = FFileName;
    try {
        // The references resolve their files against this name while they load.
        SetClassFileName(QFileInfo(AFileName).absoluteFilePath());
        TQuarvoStream S(QuarvoReadListFile(AFileName));
        LoadQuarvoClassFromStream(S);
    } catch (...) {
        // Puts the former name back, so a failed load does not leave the collection resolving its
        // references against a file it could not read.
        SetClassFileName(old);
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1632, {AFileName}, EC_DataStructureError);
    }
}

void TYClass_LayoutReferenceList::SaveToFile(const QString& AFileName)
{
    TQuarvoStream S;
    SaveQuarvoClassToStream(S);
    QuarvoSaveStreamToFile(S, AFileName);
    // The name changes only after the write succeeded; if saving throws, the collection keeps its
    // former file name.
    SetClassFileName(QFileInfo(AFileName).absoluteFilePath());
}

void TYClass_LayoutReferenceLists::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
