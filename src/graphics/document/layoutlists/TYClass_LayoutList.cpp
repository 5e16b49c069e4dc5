/*
 * Keeps a list of numbered page layouts together with groups, reports and pictures, and reads,
 * repairs, saves and exports it. Groups and reports refer to layouts by number, not by position,
 * so the numbers have to stay unique and references have to go when a layout does. Loading
 * therefore ends with a pass that renumbers duplicates and removes dangling references. Saving
 * builds the whole stream in memory before a file is touched. The helpers for free numbers, moving
 * items between owners and replacing files at the start carry these operations.
 */
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TY_Resources.h"
#include "core/legacy/TSObject.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/Quarvo_GraphicFileBody.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace {

constexpr const char16_t* kLayoutListStmID = u"Quarvo20-LAYLST";

// A local static is created on first use, and C++ makes that thread-safe, so the lock is ready
// however early a converter is registered.
std::mutex& LayoutListLegacyConverterMutex()
{
    static std::mutex m;
    return m;
}
TYClass_LayoutList::TLegacyConverter& LegacyConverter()
{
    static TYClass_LayoutList::TLegacyConverter converter;
    return converter;
}

// Gives false without an application object too, so code running without one counts as being off
// the interface thread.
bool LayoutListOnUIThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Puts the default values over whatever the info held. The classes here call it in place of the
// inherited method.
void NoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

}  // namespace

quint16 SmallestFreeNumber(const QList<quint32>& Used)
{
    TQuarvoFreeNumbers numbers;
    for (const quint32 n : Used)
        numbers.MarkUsed(n);
    return numbers.Take();
}

// Hands out free numbers in ascending order. FNext only moves forward, so many calls together walk
// the range once. If FNext is 3 and 3 and 4 are used, the result is 5, and the next call starts
// its search at 5.
quint16 TQuarvoFreeNumbers::Take()
{
    while (FNext <= 0xFFFF && FUsed[FNext])
        ++FNext;
    // 0 means that no number is left; a layout numbered 0 counts as unnumbered in
    // FirstCalculation.
    if (FNext > 0xFFFF) return 0;
    // Marked at once, so the next call cannot return the same number.
    FUsed[FNext] = true;
    return quint16(FNext);
}

// Writes the stream beside the file and renames it over the old one.
void QuarvoSaveStreamToFile(const TQuarvoStream& S, const QString& AFileName)
{
    QSaveFile file(AFileName);
    // The steps run in this order and stop at the first failure; a short write counts as one.
    // QSaveFile replaces the target only in a successful commit, so after an error the old file is
    // still complete.
    if (!file.open(QIODevice::WriteOnly) || file.write(S.Bytes()) != S.Size() || !file.commit()) {
        EQuarvoError e = EQuarvoError::CreateResFmt(1709, EC_IOError, {AFileName});
        e.AddError(file.errorString());
        throw e;
    }
}

// Puts an item into a collection at a given position and makes the collection its owner. Null is
// ignored. An index equal to the count appends; anything beyond throws before the item is moved.
void QuarvoAdoptItem(TY_Quarvo& Collection, int Index, QuarvoPtr<TY_Quarvo> Item)
{
    if (!Item) return;
    if (Index < 0 || Index > Collection.Count()) throw EArgumentOutOfRange::Index(Index, Collection.Count());
    // Moving a list's structure is what hands over the owner link.
    QuarvoPtr<TY_Quarvo> holder = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    holder->Insert(QuarvoPtr<TY_Object>(Item.release()));
    holder->MoveStructureTo(&Collection);
    // The item arrives at the end and is then moved to its place: for index 1 in a collection of
    // three it first stands at 3 and then goes to 1.
    Collection.MoveItem(Collection.Count() - 1, Index);
}

// The bytes of a list or collection file; 3692 for a missing file.
// Only a regular file, up to the limit: lists come from other installations.
QByteArray QuarvoReadListFile(const QString& AFileName)
{
    return QuarvoReadRegularFile(AFileName);
}

// ---- Named ID lists, groups and reports -----------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_NamedIDList)
QUARVO_ITEMS_IMPL(TYClass_NamedIDList)
QUARVO_CLASS_IMPL(TYClass_LayoutIDSet)
QUARVO_ITEMS_IMPL(TYClass_LayoutIDSet)
QUARVO_CLASS_IMPL(TYClass_LayoutGroup)
QUARVO_CLASS_IMPL(TYClass_LayoutReport)
QUARVO_CLASS_IMPL(TYClass_LayoutGroups)
QUARVO_ITEMS_IMPL(TYClass_LayoutGroups)
QUARVO_CLASS_IMPL(TYClass_LayoutReports)
QUARVO_ITEMS_IMPL(TYClass_LayoutReports)

void TYClass_NamedIDList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutIDSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutIDSet::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// Turns numbers into the objects to be shown. The same ID set is used inside a layout list and
// inside a reference list, so the parent decides where the numbers are looked up. Numbers without
// a match are skipped; the false matters, because otherwise the first layout would appear in place
// of each missing one.
void TYClass_LayoutIDSet::ListViewUI_AddClassesByIDs(TY_Quarvo* ListViewClasses, const QList<qint32>& IDList)
{
    if (!ListViewClasses) return;
    if (auto* list = dynamic_cast<TYClass_LayoutList*>(GetParentClass(TYClass_LayoutList::QClass))) {
        for (qint32 id : IDList)
            if (TYClass_Graphic* layout = list->GetLayoutByLListID(quint16(id), false))
                ListViewClasses->AddToCollector(layout);
    } else if (auto* refs = dynamic_cast<TYClass_LayoutReferenceList*>(
                   GetParentClass(TYClass_LayoutReferenceList::QClass))) {
        for (qint32 id : IDList)
            if (TYClass_LayoutReference* r = refs->LayoutReferences()->ReferenceByID(quint16(id)))
                ListViewClasses->AddToCollector(r);
    }
}

void TYClass_LayoutGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LayoutGroups::GetUserClassName() const
{
    return GetResString(2698);
}

void TYClass_LayoutGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons(
        tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down);
    CollectionOptions.HintRes = 3256;
}

void TYClass_LayoutGroups::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

void TYClass_LayoutReports::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LayoutReports::GetUserClassName() const
{
    return GetResString(2699);
}

void TYClass_LayoutReports::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons(
        tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down);
    CollectionOptions.HintRes = 3256;
}

void TYClass_LayoutReports::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// Upper and lower case are treated alike, and of several reports with the same name the first one
// is found.
int TYClass_LayoutReports::GetReportIdxByName(const QString& AName) const
{
    for (int i = 0; i < Count(); ++i)
        if (ReportAt(i)->NamedIDs()->Name().compare(AName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TYClass_LayoutReport* TYClass_LayoutReports::GetReportByName(const QString& AName) const
{
    const int i = GetReportIdxByName(AName);
    return i < 0 ? nullptr : ReportAt(i);
}

// A report may contain a layout several times, so deletion is repeated until DeleteID finds
// nothing more. From 3, 5, 3 the number 3 is removed twice, and the third call ends the loop with
// 5 left.
void TYClass_LayoutReports::RemoveID(quint32 ID)
{
    for (int i = 0; i < Count(); ++i)
        while (ReportAt(i)->LayoutIDs()->DeleteID(ID)) {
        }
}

// ---- Pictures -------------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutListPicture)
QUARVO_ITEMS_IMPL(TYClass_LayoutListPicture)
QUARVO_CLASS_IMPL(TYClass_LayoutListPictures)
QUARVO_ITEMS_IMPL(TYClass_LayoutListPictures)

void TYClass_LayoutListPicture::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    InitKeptQuarvoClass(TYClass_Graphic::kPictureClassID, 2);
}

void TYClass_LayoutListPicture::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

void TYClass_LayoutListPictures::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LayoutListPictures::GetUserClassName() const
{
    return GetResString(2710);
}

void TYClass_LayoutListPictures::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// ---- The layouts ----------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutCollection)
QUARVO_ITEMS_IMPL(TYClass_LayoutCollection)

void TYClass_LayoutCollection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LayoutCollection::GetUserClassName() const
{
    return GetResString(3514);
}

void TYClass_LayoutCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Unlike groups and reports, the layouts get no buttons for adding, inserting, duplicating or
    // deleting, only for moving and for Work.
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Up | tcfbtn_Down | tcfbtn_Work);
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.HintRes = 3256;
}

void TYClass_LayoutCollection::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

// Returns a sorted view for tree and list; the collection keeps its own order. The stable sort
// leaves layouts with equal names in list order, so the display does not jump between calls.
std::vector<TYClass_Graphic*> TYClass_LayoutCollection::LayoutsByDisplayName() const
{
    std::vector<TYClass_Graphic*> shown;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Graphic* layout = LayoutAt(i)) shown.push_back(layout);
    std::stable_sort(shown.begin(), shown.end(), [](const TYClass_Graphic* a, const TYClass_Graphic* b) {
        return LayoutDisplayName(*a).compare(LayoutDisplayName(*b), Qt::CaseInsensitive) < 0;
    });
    return shown;
}

void TYClass_LayoutCollection::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (TYClass_Graphic* layout : LayoutsByDisplayName())
        TreeViewUI_AddChildClass(layout);
}

void TYClass_LayoutCollection::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    if (!ListViewClasses) return;
    for (TYClass_Graphic* layout : LayoutsByDisplayName())
        ListViewClasses->AddToCollector(layout);
}

// A layout without description is shown under a common substitute text. Two such layouts therefore
// have the same display name and count as duplicates in IsLayoutNamesUnique.
QString TYClass_LayoutCollection::LayoutDisplayName(const TYClass_Graphic& Layout)
{
    const QString name = Layout.Description();
    return name.isEmpty() ? GetResString(3032) : name;
}

void TYClass_LayoutCollection::SetAllToLayoutStyle()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_Graphic* layout = LayoutAt(i)) layout->SetIsLayout(true);
}

// Compares the displayed names after case folding, so "Plan A" and "PLAN A" are not unique.
bool TYClass_LayoutCollection::IsLayoutNamesUnique() const
{
    QSet<QString> names;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Graphic* layout = LayoutAt(i);
        if (!layout) continue;
        const QString key = LayoutDisplayName(*layout).toCaseFolded();
        if (names.contains(key)) return false;
        names.insert(key);
    }
    return true;
}

// ---- The list -------------------------------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_LayoutList)
QUARVO_ITEMS_IMPL(TYClass_LayoutList)
QUARVO_CLASS_IMPL(TYClass_LayoutLists)
QUARVO_ITEMS_IMPL(TYClass_LayoutLists)

void TYClass_LayoutList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutList::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(3728);
}

// The file name without its last extension is preferred: "a.b.yll" gives "a.b". A list without
// file uses ADCName.
QString TYClass_LayoutList::GetUserClassName() const
{
    if (!FFileName.isEmpty()) return QFileInfo(FFileName).completeBaseName();
    return ADCName;
}

void TYClass_LayoutList::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

void TYClass_LayoutList::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = kOldStreamClassID;
    // The lock covers the lookup and the copy into Idf; the caller then works with its own value.
    // Loading takes the identifier in the same way.
    std::lock_guard lock(QuarvoStmIdfMutex());
    Idf = QuarvoStmIdf(kLayoutListStmID);
}

// There is one converter for all layout lists. Loading copies it under the same lock, so a change
// affects only loads that fetch it afterwards.
void TYClass_LayoutList::SetLegacyConverter(TLegacyConverter Converter)
{
    std::lock_guard lock(LayoutListLegacyConverterMutex());
    LegacyConverter() = std::move(Converter);
}

int TYClass_LayoutList::IndexOfLayout(const TYClass_Graphic* Layout) const
{
    return Layout ? Layouts()->IndexOf(Layout) : -1;
}

void TYClass_LayoutList::AtFreeLayout(int Index)
{
    Layouts()->AtFree(Index);
}

// Inserts the layout with the number it already has. Unlike AddLayout it assigns none, so the
// caller has to see that the number is unique in the list.
void TYClass_LayoutList::AtInsertLayout(int Index, QuarvoPtr<TYClass_Graphic> Layout)
{
    QuarvoAdoptItem(*Layouts(), Index, std::move(Layout));
}

// Gives the layout a free number and appends it. Layout must not be null.
quint16 TYClass_LayoutList::AddLayout(QuarvoPtr<TYClass_Graphic> Layout)
{
    const quint16 number = GetFreeLListID();
    // Set before the move in the next line, after which Layout no longer points to anything.
    Layout->SetLListID(number);
    QuarvoAdoptItem(*Layouts(), LayoutCount(), std::move(Layout));
    // Marks a change that is not yet in the file; loading and saving reset it.
    BadLayoutList = true;
    return number;
}

// Replaces the content but not the object: pointers to Old stay valid, and so does its place in
// the list. The number is kept aside because groups and reports refer to it, and the assignment
// may bring the number of New with it.
void TYClass_LayoutList::ExchangeLayout(TYClass_Graphic& Old, const TYClass_Graphic& New)
{
    const quint16 number = Old.LListID();
    Old.AssignClass(&New);
    Old.SetLListID(number);
    BadLayoutList = true;
}

// Removes the number from groups and reports along with the layout. A number left behind would be
// dangerous later: GetFreeLListID can give it to a new layout, which would then appear in the old
// groups and reports. An unknown number changes nothing.
void TYClass_LayoutList::DeleteLayout(quint16 Number)
{
    TYClass_Graphic* layout = GetLayoutByLListID(Number, false);
    if (!layout) return;
    for (int i = 0; i < LayoutGroups()->Count(); ++i)
        while (LayoutGroups()->GroupAt(i)->LayoutIDs()->DeleteID(Number)) {
        }
    Reports()->RemoveID(Number);
    AtFreeLayout(IndexOfLayout(layout));
}

// With FirstWhenNotFound a missing number leads to the first layout, which suits display but not
// editing; DeleteLayout and the reports pass false. An empty list gives nullptr either way.
TYClass_Graphic* TYClass_LayoutList::GetLayoutByLListID(quint16 Number, bool FirstWhenNotFound) const
{
    for (int i = 0; i < LayoutCount(); ++i)
        if (TYClass_Graphic* layout = LayoutAt(i); layout && layout->LListID() == Number) return layout;
    return FirstWhenNotFound && LayoutCount() > 0 ? LayoutAt(0) : nullptr;
}

// Compares exactly, including case, unlike the searches for reports and pictures. Layouts without
// description never match, so an empty name gives -1. The result is wider than a layout number,
// which keeps -1 apart from every valid one.
qint32 TYClass_LayoutList::GetLListIDByName(const QString& AName) const
{
    for (int i = 0; i < LayoutCount(); ++i) {
        const TYClass_Graphic* layout = LayoutAt(i);
        if (layout && !layout->Description().isEmpty() && layout->Description() == AName)
            return layout->LListID();
    }
    return -1;
}

// The number is not reserved: two calls without adding a layout in between return the same one.
quint16 TYClass_LayoutList::GetFreeLListID() const
{
    QList<quint32> used;
    for (int i = 0; i < LayoutCount(); ++i)
        if (const TYClass_Graphic* layout = LayoutAt(i)) used << layout->LListID();
    return SmallestFreeNumber(used);
}

TYClass_LayoutListPicture* TYClass_LayoutList::GetLayoutListPictureByName(const QString& AName) const
{
    // Without this test an empty name would find the first picture that has no name.
    if (AName.isEmpty()) return nullptr;
    const TYClass_LayoutListPictures* pictures = LayoutListPictures();
    for (int i = 0; i < pictures->Count(); ++i)
        if (TYClass_LayoutListPicture* p = pictures->PictureAt(i);
            p && p->PictureName().compare(AName, Qt::CaseInsensitive) == 0)
            return p;
    return nullptr;
}

TY_Quarvo* TYClass_LayoutList::GetPictureByName(const QString& AName) const
{
    const TYClass_LayoutListPicture* p = GetLayoutListPictureByName(AName);
    return p ? p->Picture() : nullptr;
}

void TYClass_LayoutList::GetImageNames(QStringList& AList) const
{
    const TYClass_LayoutListPictures* pictures = LayoutListPictures();
    for (int i = 0; i < pictures->Count(); ++i)
        if (const TYClass_LayoutListPicture* p = pictures->PictureAt(i)) AList << p->PictureName();
}

// Measures each layout of the report against its first one, in both directions. Numbers without
// layout are skipped. If the report is empty or its first number has no layout, there is nothing
// to compare with and the result is true.
bool TYClass_LayoutList::EqualReportPageSizes(const TYClass_LayoutReport& Report) const
{
    const TYClass_Graphic* first = GetFirstLayoutOfReport(Report);
    if (!first) return true;
    const TYClass_IDList* ids = Report.LayoutIDs();
    for (int i = 0; i < ids->Count(); ++i) {
        const TYClass_Graphic* layout = GetLayoutByLListID(quint16(ids->GetID(i)), false);
        if (layout && (layout->GetPageSizeX() != first->GetPageSizeX() ||
                       layout->GetPageSizeY() != first->GetPageSizeY()))
            return false;
    }
    return true;
}

// Returns the number of the layout, not its position in the list: for a report with the IDs 7, 2
// the result is 7, wherever that layout stands. -1 means an empty report.
qint32 TYClass_LayoutList::GetFirstLayoutIdxOfReport(const TYClass_LayoutReport& Report) const
{
    const TYClass_IDList* ids = Report.LayoutIDs();
    return ids->Count() == 0 ? -1 : qint32(ids->GetID(0));
}

qint32 TYClass_LayoutList::GetFirstLayoutIdxOfReport(int ReportIndex) const
{
    if (ReportIndex < 0 || ReportIndex >= Reports()->Count()) return -1;
    return GetFirstLayoutIdxOfReport(*Reports()->ReportAt(ReportIndex));
}

TYClass_Graphic* TYClass_LayoutList::GetFirstLayoutOfReport(const TYClass_LayoutReport& Report) const
{
    const qint32 first = GetFirstLayoutIdxOfReport(Report);
    // Looked up by number, with no fallback, so a dangling reference gives nullptr and not some
    // other layout.
    return first < 0 ? nullptr : GetLayoutByLListID(quint16(first), false);
}

// ---- Load, calculation, save ----------------------------------------------------------------------

void TYClass_LayoutList::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    TSTMIdf idf;
    {
        std::lock_guard lock(QuarvoStmIdfMutex());
        idf = QuarvoStmIdf(kLayoutListStmID);
    }
    // Remembered because the list need not begin at position 0 of the stream.
    const qint64 start = S.Position();
    // A wrong identifier or a newer version: the stream's own error.
    const quint16 version = S.CheckStream(idf);
    // The check has read past the header; the body is loaded from the start of the header again.
    S.SetPosition(start);
    // The two version bytes are in swapped order: a version value of 0x0203 gives hi 3 and lo 2.
    const quint8 hi = quint8(version & 0xFF);
    const quint8 lo = quint8(version >> 8);
    // Every error of the body is raised again with the bad-block line, as
    // for documents; the header's errors pass unchanged. The layouts' readers
    // see the list's version as theirs.
    TLegacyConverter converter;
    {
        // Only the copying is locked. The conversion runs later on the copy, so a long one does
        // not block SetLegacyConverter.
        std::lock_guard lock(LayoutListLegacyConverterMutex());
        converter = LegacyConverter();
    }
    // The old form is converted into the list's defaults, which replace the
    // list only when the whole conversion succeeds.
    const auto convertOlder = [&](std::unique_ptr<TSObject> Legacy) {
        ResetPropertiesAndFill([&] { converter(std::move(Legacy), *this); });
    };
    // Without a registered converter a null function is passed instead of the lambda; calling an
    // empty std::function inside it would throw.
    LoadGraphicFileBody(S, start, hi, lo,
                        QStringLiteral("Layout lists of the older program generation cannot be read yet."),
                        converter ? std::function<void(std::unique_ptr<TSObject>)>(convertOlder) : nullptr,
                        [&] { inherited::LoadQuarvoClassFromStream(S); });
    // Runs only when the body was read without an error, and makes numbers and references
    // consistent before anyone uses the list.
    FirstCalculation();
    ResetGraphicStreamVersions();
    // Reset last, so a freshly loaded list counts as unchanged even if layouts were renumbered.
    BadLayoutList = false;
}

void TYClass_LayoutList::LoadFromFile(const QString& AFileName)
{
    try {
        TQuarvoStream S(QuarvoReadListFile(AFileName));
        LoadQuarvoClassFromStream(S);
        // Reached only after a complete load, so a failed one does not give the list the new file
        // name.
        SetClassFileName(AFileName);
    } catch (...) {
        // Whatever went wrong, from a missing file to a damaged body, is raised again with the
        // file name added.
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1632, {AFileName}, EC_DataStructureError);
    }
}

// Brings a list that was just read into a consistent state: first the numbers, then each layout's
// own initialization, and last the references in groups and reports, which need the final numbers.
void TYClass_LayoutList::FirstCalculation()
{
    // A layout numbered 0 or as an earlier one gets the smallest number no
    // layout has: every number is marked once, and the free ones are handed
    // out in order.
    TQuarvoFreeNumbers used;
    // All numbers must be marked before the first new one is taken, or a new number could collide
    // with a layout further down the list.
    for (int i = 0; i < LayoutCount(); ++i)
        if (const TYClass_Graphic* layout = LayoutAt(i)) used.MarkUsed(layout->LListID());
    // One entry for each possible quint16, so indexing with a layout number cannot leave the
    // vector.
    std::vector<bool> seen(0x10000, false);
    for (int i = 0; i < LayoutCount(); ++i) {
        TYClass_Graphic* layout = LayoutAt(i);
        if (!layout) continue;
        // The first layout with a number keeps it. With the numbers 5, 0, 5 the first stays 5 and
        // the other two get new, different numbers; references to 5 then lead to the first layout.
        if (layout->LListID() == 0 || seen[layout->LListID()]) layout->SetLListID(used.Take());
        // Reads the number again, because the line above may have changed it.
        seen[layout->LListID()] = true;
        layout->CreateSessionID();
        // Set before the initialization below, which then already works on a layout.
        layout->SetIsLayout(true);
        try {
            layout->CALC_Initialization();
        } catch (const std::exception&) {
            // The layout stays in the list uncalculated; it reports its
            // problem when it is shown.
        }
    }
    // Groups and reports keep only the numbers of existing layouts, in order.
    auto prune = [&](TYClass_IDList& IDs) {
        // Goes backwards, since removing an entry shifts those behind it. The test against 0xFFFF
        // has to come before the access to seen. With 3, 70000, 4 and only layout 3 present, first
        // 4 and then 70000 are removed, and 3 remains.
        for (int j = IDs.Count() - 1; j >= 0; --j)
            if (const quint32 id = IDs.GetID(j); id > 0xFFFF || !seen[id]) IDs.AtFree(j);
    };
    for (int i = 0; i < LayoutGroups()->Count(); ++i)
        prune(*LayoutGroups()->GroupAt(i)->LayoutIDs());
    for (int i = 0; i < Reports()->Count(); ++i)
        prune(*Reports()->ReportAt(i)->LayoutIDs());
}

// File name and change mark are updated only after the file was written. If writing throws, the
// list keeps its old name and still counts as changed if it did before.
void TYClass_LayoutList::SaveToFileExt(const QString& AFileName)
{
    // The first argument tells whether this is the interface thread, so a save from another thread
    // passes false.
    TQuarvoActionScope progress(LayoutListOnUIThread(), 1377, 1, 0);
    Layouts()->SetAllToLayoutStyle();
    TQuarvoStream S;
    SaveQuarvoClassToStream(S);
    QuarvoSaveStreamToFile(S, AFileName);
    SetClassFileName(AFileName);
    BadLayoutList = false;
}

// Splits the list into one file per layout, in a folder beside the target, and a collection file
// that refers to them. The names and the folder are checked first, then the layouts are written,
// and the collection comes last.
void TYClass_LayoutList::SaveTOYLR(const QString& AFileName)
{
    const QFileInfo target(AFileName);
    // The folder name ends at the first dot of the file name, not the last: the target
    // "plan.v2.ylr" gives the folder "plan".
    const QString folder =
        target.absolutePath() + QLatin1Char('/') + target.fileName().section(QLatin1Char('.'), 0, 0);
    // The layout files: names that differ only where the file name replaces
    // characters ("a?b", "a_b") would overwrite each other's file, so they
    // are duplicates as much as equal names are.
    QStringList files;
    // Holds case-folded names, because on file systems that ignore case "Plan.YLO" and "PLAN.YLO"
    // are the same file.
    QSet<QString> taken;
    for (int i = 0; i < LayoutCount(); ++i) {
        const TYClass_Graphic* layout = LayoutAt(i);
        const QString name = layout
                                 ? MakeValidFileName(TYClass_LayoutCollection::LayoutDisplayName(*layout)) +
                                       QStringLiteral(".YLO")
                                 : QString();
        if (layout && taken.contains(name.toCaseFolded())) throw EQuarvoError::CreateRes(5646);
        taken.insert(name.toCaseFolded());
        // An entry is added for a null layout too, so that files[i] below belongs to layout i.
        files << folder + QLatin1Char('/') + name;
    }
    // Both refusals come before anything is created.
    if (!Layouts()->IsLayoutNamesUnique()) throw EQuarvoError::CreateRes(5646);
    // Anything that already has this name, folder or file, is a reason to refuse, so the export
    // does not write among existing files.
    if (QFileInfo::exists(folder)) throw EQuarvoError::CreateResFmt(10059, {folder});
    if (!QDir().mkpath(folder)) throw EQuarvoError::CreateResFmt(1709, EC_IOError, {folder});

    QuarvoPtr<TYClass_LayoutReferenceList> collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    collection->SetClassFileName(target.absoluteFilePath());
    for (int i = 0; i < LayoutCount(); ++i) {
        TYClass_Graphic* layout = LayoutAt(i);
        if (!layout) continue;
        const QString& file = files[i];
        // A copy is saved: the list's layout keeps its own file name, and
        // the pictures of the list go into the copy.
        QuarvoPtr<TYClass_Graphic> copy = layout->GetCopyOfGraphic(true, true);
        copy->SaveToFile(file);
        // The layout keeps its number in the reference. The reports copied below name layouts by
        // these numbers and would otherwise point to the wrong files.
        collection->LayoutReferences()->AddLayoutReferenceFromYLL(file, layout->LListID());
    }
    collection->LayoutReports()->AssignClass(Reports());
    // Written after all layout files, so an error in one of them leaves no collection file that
    // refers to layouts not saved.
    collection->SaveToFile(target.absoluteFilePath());
}

void TYClass_LayoutLists::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LayoutLists::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}
