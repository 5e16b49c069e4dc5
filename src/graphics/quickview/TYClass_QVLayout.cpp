/*
 * Fills quick-view layouts with their documents, either at once from a layout list or in
 * background threads from files, and prints and saves them. ExecuteGraphicLoader starts a loader
 * or queues the layout, and the loader reads the file and hands the rest to the user-interface
 * thread. A queued completion then ends in LoadGraphicDone and starts the next waiting layout. The
 * layout and its loader share one job, so either may go first. The loader count, the hold and the
 * queue of waiting layouts carry no lock and belong to the user-interface thread, which must keep
 * its event loop turning while loaders run.
 */
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

QUARVO_CLASS_IMPL(TYClass_QVLayout)
QUARVO_CLASS_IMPL(TYFrame_QVErrorLayout)

int QVLoaderCount = 0;
bool QVLoaderHold = false;
// The clamp keeps at least one loader, so the queue can move, and at most QVLoaderLimit. A machine
// that reports two threads gets two, while one that reports more than the limit gets the limit.
int QVLoaderMaxCount = std::clamp(QThread::idealThreadCount(), 1, QVLoaderLimit);
void (*TYClass_QVLayout::OnListItemDone)(void* ListItem) = nullptr;

// Shared by the layout, the loader and, while it runs, the completion. Layout turns null when the
// layout is dropped during the load, and the completion tests it to choose its path.
struct TQVLoadJob {
    // The document being filled; owned by the layout, or by Orphan once
    // the layout was dropped during the load.
    TYClass_Graphic* Graphic = nullptr;
    QuarvoPtr<TYClass_Graphic> Orphan;
    TYClass_QVLayout* Layout = nullptr;
    // The local event loop of GraphicNeeded, quit by the completion.
    QEventLoop* Waiter = nullptr;
};

namespace {

// The layouts waiting for a free loader, in the order they asked; on the
// user-interface thread only. A layout leaves it when its turn comes, when
// it leaves its view and when it is freed.
std::deque<TYClass_QVLayout*> gWaitingLayouts;
// A release of the hold is posted to the event loop.
bool gHoldReleasePosted = false;

// Counts loader objects, not running loads: it rises in the constructor and falls in the
// destructor, so it also covers loaders that still wait for QVLoaderLock.
std::atomic<int> gThreads{0};
std::atomic<int> gMaxThreads{0};
// Changed under QVLoaderLock, read without it: the user-interface thread
// must never wait for the lock, which a loader holds while it waits for a
// hand-over to that thread.
std::atomic<int> gInsideLock{0};
std::atomic<int> gMaxInsideLock{0};
std::atomic<int> gLoads{0};
// Carries no meaning as a number. Each load adds to it with release order at its end, and the next
// reads it with acquire order at its start.
std::atomic<int> gLockEpoch{0};

// Raises Max to Value without a lock. A failed exchange puts the current maximum into seen, so the
// loop ends as soon as another thread has stored a value at least as high. With Max at 3, a call
// with 5 stores 5 and a call with 2 changes nothing.
void RaiseMax(std::atomic<int>& Max, int Value)
{
    int seen = Max.load();
    while (Value > seen && !Max.compare_exchange_weak(seen, Value)) {
    }
}

// The hand-overs of the loaders to the user-interface thread. A loader
// queues its work here and wakes the user-interface thread with a plain
// event; the user-interface thread runs every queued work and tells the
// waiting loader through the condition. The work itself never travels
// inside Qt, so its order is the one these locks give.
struct THandOver {
    // Points at the function of the waiting caller. Both it and this entry live on the caller's
    // stack and stay valid because the caller does not return before Done is set.
    const std::function<void()>* Work = nullptr;
    std::exception_ptr Failure;
    // Read and written under gHandOverMutex only; it is the condition the loader waits for.
    bool Done = false;
};
std::mutex gHandOverMutex;
std::condition_variable gHandOverDone;
std::deque<THandOver*> gHandOvers;
std::set<const QEvent*> gWakeUps;
const QEvent::Type kHandOverEvent = QEvent::Type(QEvent::registerEventType());

// Empties the whole queue in one call, so one wake-up may serve several loaders and a later
// wake-up may find nothing to do. Runs on the user-interface thread.
void RunHandOvers()
{
    for (;;) {
        THandOver* next = nullptr;
        {
            // The lock covers only the removal. Holding it while the work runs would keep other
            // loaders from queueing theirs.
            std::lock_guard<std::mutex> lock(gHandOverMutex);
            if (gHandOvers.empty()) return;
            next = gHandOvers.front();
            gHandOvers.pop_front();
        }
        std::exception_ptr failure;
        // An exception must not pass through Qt's event handling, so it is kept and raised again
        // in the loader that asked for the work.
        try {
            (*next->Work)();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(gHandOverMutex);
            // Once Done is set and the lock is released, the loader may return and its entry is
            // gone. Nothing may touch next after this block.
            next->Failure = failure;
            next->Done = true;
        }
        // Several loaders can wait on the one condition, so all are woken and each tests its own
        // Done.
        gHandOverDone.notify_all();
    }
}

class TQVHandOverReceiver : public QObject {
public:
    using QObject::QObject;
    // The wake-up events are known by their address: the event was made on
    // the loader's thread and is not read here.
    bool event(QEvent* Event) override
    {
        bool wakeUp = false;
        {
            std::lock_guard<std::mutex> lock(gHandOverMutex);
            // Taking the address out at its first arrival keeps the set small and stops a later
            // event at a reused address from passing as a wake-up.
            wakeUp = gWakeUps.erase(Event) > 0;
        }
        if (!wakeUp) return QObject::event(Event);
        RunHandOvers();
        return true;
    }
};

// Made on the user-interface thread (before the first loader starts), freed
// with the application.
QPointer<TQVHandOverReceiver>& HandOverReceiver()
{
    // The guarded pointer turns null when the application deletes the receiver, after which
    // RunOnUserInterfaceThread runs work directly.
    static QPointer<TQVHandOverReceiver> receiver;
    return receiver;
}

void EnsureHandOverReceiver()
{
    // Does nothing when a receiver exists. StartLoader calls it before the thread starts, so
    // loaders only read the pointer.
    if (!HandOverReceiver() && QCoreApplication::instance())
        HandOverReceiver() = new TQVHandOverReceiver(QCoreApplication::instance());
}

// Runs Work on the user-interface thread and waits for it; its exception is
// raised again on the calling thread.
void RunOnUserInterfaceThread(const std::function<void()>& Work)
{
    QCoreApplication* app = QCoreApplication::instance();
    TQVHandOverReceiver* receiver = HandOverReceiver();
    // On the user-interface thread a wait would block the very thread that has to run the work, so
    // it is called directly. The same holds when no application or receiver is there to take the
    // event.
    if (!app || !receiver || QThread::currentThread() == app->thread()) {
        Work();
        return;
    }
    THandOver handOver;
    handOver.Work = &Work;
    auto* wakeUp = new QEvent(kHandOverEvent);
    {
        std::lock_guard<std::mutex> lock(gHandOverMutex);
        // The entry and the event's address are recorded before the event is posted; otherwise the
        // receiver could get an event it does not know and pass it on unserved. After the post the
        // event belongs to Qt.
        gHandOvers.push_back(&handOver);
        gWakeUps.insert(wakeUp);
    }
    QCoreApplication::postEvent(receiver, wakeUp);
    std::unique_lock<std::mutex> lock(gHandOverMutex);
    // The predicate covers work that finished before the wait began, as well as wake-ups meant for
    // another loader.
    gHandOverDone.wait(lock, [&handOver] { return handOver.Done; });
    if (handOver.Failure) std::rethrow_exception(handOver.Failure);
}

}  // namespace

QMutex& QVLoaderLock()
{
    static QMutex lock;
    return lock;
}

TQVLoaderStats QVLoaderStats()
{
    return {gMaxThreads.load(), gMaxInsideLock.load(), gLoads.load()};
}

// The thread maximum restarts at the loaders still alive rather than at zero, since those count as
// running from the first moment of the new measurement.
void ResetQVLoaderStats()
{
    gMaxThreads = gThreads.load();
    gMaxInsideLock = 0;
    gLoads = 0;
}

// Must run on the user-interface thread: hand-overs and completions arrive through its event loop,
// so a plain sleep would never see the loaders end. Returns false when time runs out with loaders
// left.
bool WaitForQVLoaders(int TimeoutMs)
{
    QDeadlineTimer deadline(TimeoutMs);
    while (QVLoaderCount > 0 || gThreads.load() > 0) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// ---- Loader --------------------------------------------------------------------------------------

TQVLoader::TQVLoader(std::shared_ptr<TQVLoadJob> Job, const QString& FileName)
    : FJob(std::move(Job)), FFileName(FileName)
{
    // The slot is taken at construction, before the thread starts, so a caller asking for several
    // loaders in one turn sees each of them counted.
    ++QVLoaderCount;
    RaiseMax(gMaxThreads, ++gThreads);
}

TQVLoader::~TQVLoader()
{
    // A QThread must not be destroyed while it runs. Finished is emitted shortly before the thread
    // really ends, and this wait covers the rest.
    wait();
    --gThreads;
}

// Loads one document under QVLoaderLock, so several loaders may exist but one works at a time. The
// file is read on this thread, while the quick-view preparation runs on the user-interface thread.
// Without a file name only the thumbnail call is made there.
void TQVLoader::run()
{
    QMutexLocker lock(&QVLoaderLock());
    // The lock's hand-over from one loader to the next, visible to the race
    // detector (QMutex's waiting path lies inside Qt).
    gLockEpoch.load(std::memory_order_acquire);
    RaiseMax(gMaxInsideLock, ++gInsideLock);
    ++gLoads;
    QString token;
    SetProcessingToken(true, token);
    try {
        TYClass_Graphic* graphic = FJob->Graphic;
        if (!FFileName.isEmpty()) {
            graphic->LoadFromFileExt(FFileName);
            RunOnUserInterfaceThread([graphic] { GraphicQuickView(*graphic).QView_PrepareGraphic(); });
        } else {
            RunOnUserInterfaceThread([graphic] { GraphicQuickView(*graphic).QView_CallThumbNeeded(); });
        }
    } catch (...) {
        // Nothing may be thrown out of run(), so a failure travels as text. An empty text means
        // success to LoadGraphicDone.
        LoadException = GetQuarvoErrorText(std::current_exception(), false);
    }
    SetProcessingToken(false, token);
    --gInsideLock;
    gLockEpoch.fetch_add(1, std::memory_order_release);
    // Comes last, with release order, so that a thread which sees it set through an acquiring read
    // also sees the filled document and LoadException.
    FDone.store(true, std::memory_order_release);
}

// ---- Layout --------------------------------------------------------------------------------------

void TYClass_QVLayout::InitRuntime()
{
    inherited::InitRuntime();
}

// Leaves the queue first, so that no freed layout gets a turn. A running load keeps its document
// through Orphan, and the links the tree holds to this layout are cleared before the base class
// finishes.
void TYClass_QVLayout::DoneRuntime()
{
    LeaveLoaderQueue();
    if (FJob) {
        // The loader still fills the document: it stays with the loader,
        // which frees it when it completes.
        FJob->Layout = nullptr;
        // Only ownership moves: the job's Graphic pointer, which the loader uses, still names the
        // same document.
        FJob->Orphan = std::move(GGraphic);
        FJob.reset();
    }
    GGraphic.reset();
    if (TYClass_QVLayouts* tree = OwningTree()) {
        // While the tree itself goes, its configuration may be gone first.
        if (TYClass_QVLayoutsConfig* config = tree->Config(); config && config->LastLayoutObject == this)
            config->LastLayoutObject = nullptr;
        if (tree->SelectedNode == this) tree->SelectedNode = nullptr;
    }
    inherited::DoneRuntime();
}

void TYClass_QVLayout::GetClipboardInfo(const TY_ClassInfo*, TTY_ClipboardInfo& ClipboardInfo)
{
    NoClipboard(ClipboardInfo);
}

QString TYClass_QVLayout::GetUserClassName() const
{
    QString name;
    if (GGraphic) name = GGraphic->Description();
    if (name.isEmpty() && FParentYLL) {
        if (const TYClass_Graphic* source = FParentYLL->GetLayoutByLListID(quint16(LayoutListID), false))
            name = source->Description();
        if (name.isEmpty()) name = QStringLiteral("???");
    }
    if (name.isEmpty() && FParentGLC && PLLGraphic) name = PLLGraphic->Description();
    if (name.isEmpty()) name = QFileInfo(FileName).completeBaseName();
    return name;
}

const TY_ClassInfo& TYClass_QVLayout::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // Applies after a failed load and also before a document was made.
    if (!GGraphic) return TYFrame_QVErrorLayout::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

QString TYClass_QVLayout::GetFrameMainCaption() const
{
    return GetResString(3513);
}

QString TYClass_QVLayout::GetFrameMainHint() const
{
    return WrapTextLines(GetResString(3690) + QLatin1Char(' ') + GetResString(3691), 60);
}

bool TYClass_QVLayout::IsPortalLayout() const
{
    return GGraphic && GGraphic->GetPortalEnabled();
}

bool TYClass_QVLayout::HasMFrame() const
{
    return GGraphic && GraphicOperations(*GGraphic).HasMFrames();
}

TYClass_QVLayouts* TYClass_QVLayout::OwningTree() const
{
    return QuarvoCast<TYClass_QVLayouts>(GetParentClass(TYClass_QVLayouts::QClass));
}

TYClass_QVLayoutFolder* TYClass_QVLayout::ParentFolder() const
{
    return QuarvoCast<TYClass_QVLayoutFolder>(GetParentClass(TYClass_QVLayoutFolder::QClass));
}

QString TYClass_QVLayout::GetCOMParameter() const
{
    // A file layout is named by its path alone. A list layout needs its folder as well: in a
    // report folder named Annual the result is \"REPORT:Annual|\" followed by the list's file,
    // elsewhere \"LAYOUT:\" with the layout's own name.
    if (!FParentYLL) return FileName;
    TYClass_QVLayoutFolder* parent = ParentFolder();
    if (!parent) return QString();
    if (parent->LayoutFolderType == qvlft_report)
        return QStringLiteral("REPORT:") + parent->FolderName() + QLatin1Char('|') +
               FParentYLL->GetClassFileName();
    return QStringLiteral("LAYOUT:") + GetUserClassName() + QLatin1Char('|') + FParentYLL->GetClassFileName();
}

TYClass_QVLayout* TYClass_QVLayout::FindPortalLayout(const QString& LayoutName) const
{
    TYClass_QVLayoutFolder* parent = ParentFolder();
    return parent ? parent->FindLayoutFile(LayoutName) : nullptr;
}

TYClass_YQResult* TYClass_QVLayout::GetYOMObjects() const
{
    TYClass_QVLayouts* tree = OwningTree();
    if (!tree) throw EQuarvoError::CreateStr(QStringLiteral("IERR:ParentLayouts"));
    return tree->YOMObjects();
}

// The root folder of the layout list decides before the direct parent folder does. Without a tree
// or a folder the answer is true.
bool TYClass_QVLayout::ImmediateCalculate() const
{
    TYClass_QVLayouts* tree = OwningTree();
    if (!tree) return true;
    if (FParentYLL)
        if (TYClass_QVLayoutFolder* root = tree->FindLayoutListRootFolder(FParentYLL))
            return root->ImmediateCalculate();
    TYClass_QVLayoutFolder* parent = ParentFolder();
    return parent ? parent->ImmediateCalculate() : true;
}

QImage TYClass_QVLayout::ThumbNeeded()
{
    // Both tests are needed: during a load GGraphic exists but a loader is writing to it. Until it
    // is ready the list's own document, if there is one, supplies the image.
    if (GGraphic && GGraphicCalculated) return GraphicQuickView(*GGraphic).QView_ThumbNeeded();
    if (PLLGraphic) return GraphicQuickView(*PLLGraphic).QView_ThumbNeeded();
    return QImage();
}

void TYClass_QVLayout::CreateRealTimeThumb()
{
    if (GGraphic && GGraphicCalculated) GraphicQuickView(*GGraphic).QView_CreateThumb();
}

void TYClass_QVLayout::RedrawAllMFrameDataSequences()
{
    if (GGraphic) GraphicQuickView(*GGraphic).QView_RedrawAllMFrameDataSequences();
}

void TYClass_QVLayout::BeforeLeaveNode()
{
    // A document in the hands of a loader is left alone, as clearing its objects would collide
    // with the thread that fills it.
    if (GGraphic && !InGraphicLoader) GGraphic->DATA_ClearObjects();
    ManualDataCalculated = false;
}

// ---- Document ------------------------------------------------------------------------------------

void TYClass_QVLayout::FreeGraphic()
{
    GGraphic.reset();
}

// Makes a fresh document. A list layout is copied and ready on return. A file layout only gets an
// empty document and stays not calculated, so that ExecuteGraphicLoader or GraphicNeeded loads it
// later.
void TYClass_QVLayout::PrepareQVGraphic()
{
    // A document a loader still fills is the loader's until it completes.
    if (InGraphicLoader) return;
    FreeGraphic();
    GGraphicCalculated = false;
    LoadException.clear();
    try {
        GGraphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        if (FParentGLC) {
            if (PLLGraphic) GGraphic->AssignClass(PLLGraphic);
            PrepareGraphicForQV();
        } else if (FParentYLL) {
            // When the list no longer holds this number the document stays empty, but it is still
            // prepared and marked ready.
            if (const TYClass_Graphic* source =
                    FParentYLL->GetLayoutByLListID(quint16(LayoutListID), false)) {
                GGraphic->AssignClass(source);
                GGraphic->SetLayoutListReference(FParentYLL);
            }
            PrepareGraphicForQV();
        }
    } catch (...) {
        GGraphic.reset();
        LoadException = GetQuarvoErrorText(std::current_exception(), false);
        // A list layout is ready at once, also when its copy failed.
        if (FParentGLC || FParentYLL) GGraphicCalculated = true;
    }
}

void TYClass_QVLayout::PrepareGraphicForQV()
{
    if (!GGraphic) return;
    GraphicQuickView(*GGraphic).QView_PrepareGraphic();
    SingleFrameCount = GraphicOperations(*GGraphic).SingleFrameCount();
    // Set last, so that an exception in the steps before does not leave a half-prepared document
    // marked as ready.
    GGraphicCalculated = true;
}

void TYClass_QVLayout::ReplaceGraphic(const TYClass_Graphic& Source, TYClass_LayoutList* List)
{
    // The request is dropped without a message while a loader fills the document, because
    // replacing it would free what the loader writes to.
    if (InGraphicLoader) return;
    GGraphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    GGraphic->AssignClass(&Source);
    if (List) GGraphic->SetLayoutListReference(List);
    LoadException.clear();
    PrepareGraphicForQV();
}

// Starts a loader without looking at the limit or the hold; ExecuteGraphicLoader checks those
// first, while GraphicNeeded goes past them. With WaitForIt it returns after the completion has
// run.
void TYClass_QVLayout::StartLoader(bool WaitForIt)
{
    InGraphicLoader = true;
    // A layout may be waiting when GraphicNeeded loads it directly. Its place in the queue is
    // given up, or its turn would come for a load already made.
    LeaveLoaderQueue();
    EnsureHandOverReceiver();
    if (!GGraphic) GGraphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    FJob = std::make_shared<TQVLoadJob>();
    FJob->Graphic = GGraphic.get();
    FJob->Layout = this;
    QEventLoop waiter;
    if (WaitForIt) FJob->Waiter = &waiter;
    auto* loader = new TQVLoader(FJob, FileName);
    // Finished is emitted on the loader's thread. The application as context and the queued
    // connection bring the completion to the user-interface thread, and it still arrives when the
    // layout is gone.
    QObject::connect(
        loader, &QThread::finished, QCoreApplication::instance(),
        [loader] {
            // What the loader wrote is complete once it is done.
            loader->Done();
            // The copy keeps the job alive through LoadGraphicDone, which drops the layout's
            // share, and through the deletion of the loader, which drops the other.
            const std::shared_ptr<TQVLoadJob> job = loader->Job();
            if (job->Layout)
                job->Layout->LoadGraphicDone(loader);
            else
                --QVLoaderCount;
            job->Orphan.reset();
            if (job->Waiter) job->Waiter->quit();
            delete loader;
            // The freed loader serves the next waiting layout at once.
            StartWaitingQVLayouts();
        },
        Qt::QueuedConnection);
    loader->start();
    // Serves the loader's hand-overs and the completion meanwhile.
    if (WaitForIt) waiter.exec();
}

// Returns 0 when there is nothing to load, 1 when the layout is being loaded or waits, and 2 when
// a loader was started. With five slots and twelve layouts asked in one turn, the first five give
// 2 and the other seven give 1.
int TYClass_QVLayout::ExecuteGraphicLoader(void* ListItem)
{
    if (GGraphicCalculated || FParentYLL || FParentGLC) return 0;
    // Stored before the test for a running load, so a view item that asks late is still told when
    // that load completes. A null item keeps the one already known.
    if (ListItem) QVListItem = ListItem;
    if (InGraphicLoader) return 1;
    if (QVLoaderCount >= QVLoaderMaxCount || QVLoaderHold) {
        if (!FWaitingForLoader) {
            gWaitingLayouts.push_back(this);
            FWaitingForLoader = true;
        }
        // A hold lasts until the event loop turns: the layouts of a list
        // just built start after the turn that built it, not inside it.
        if (QVLoaderHold && !gHoldReleasePosted) {
            // However many layouts ask during one hold, a single release is posted.
            gHoldReleasePosted = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    gHoldReleasePosted = false;
                    QVLoaderHold = false;
                    StartWaitingQVLayouts();
                },
                Qt::QueuedConnection);
        }
        return 1;
    }
    StartLoader(false);
    return 2;
}

void TYClass_QVLayout::QVListItemTimerHit()
{
    // Its turn in the queue of waiting layouts has come.
    ExecuteGraphicLoader(nullptr);
}

void StartWaitingQVLayouts()
{
    // Each started loader raises QVLoaderCount, which ends the loop at the limit. A layout that
    // became ready while it waited takes no slot, and the next one follows at once.
    while (!QVLoaderHold && QVLoaderCount < QVLoaderMaxCount && !gWaitingLayouts.empty()) {
        TYClass_QVLayout* next = gWaitingLayouts.front();
        gWaitingLayouts.pop_front();
        // Cleared together with the removal, before the layout gets its turn: the flag must match
        // its presence in the queue, since LeaveLoaderQueue and ExecuteGraphicLoader rely on it
        // alone.
        next->FWaitingForLoader = false;
        next->QVListItemTimerHit();
    }
}

void TYClass_QVLayout::LeaveLoaderQueue()
{
    if (!FWaitingForLoader) return;
    gWaitingLayouts.erase(std::remove(gWaitingLayouts.begin(), gWaitingLayouts.end(), this),
                          gWaitingLayouts.end());
    FWaitingForLoader = false;
}

// A load already running goes on and completes, but no longer reports to the view item.
void TYClass_QVLayout::RemoveFromListItem()
{
    LeaveLoaderQueue();
    QVListItem = nullptr;
}

// Runs on the user-interface thread when a loader has finished. Success and failure both count as
// calculated, so a broken file is not read again; a failure leaves no document, only its message.
void TYClass_QVLayout::LoadGraphicDone(TQVLoader* Sender)
{
    if (!Sender) return;
    --QVLoaderCount;
    if (Sender->LoadException.isEmpty() && GGraphic) {
        SingleFrameCount = GraphicOperations(*GGraphic).SingleFrameCount();
    } else {
        GGraphic.reset();
        LoadException = Sender->LoadException;
    }
    GGraphicCalculated = true;
    InGraphicLoader = false;
    FJob.reset();
    LeaveLoaderQueue();
    if (QVListItem) {
        // Called after the flags are set and the job is dropped, so the view finds the layout in
        // its final state.
        if (OnListItemDone) OnListItemDone(QVListItem);
        QVListItem = nullptr;
    }
}

// Brings the document in before it returns and serves events meanwhile. False means it was ready
// already; true means that a load was made or awaited, even one that failed, so callers still have
// to test for a document.
bool TYClass_QVLayout::GraphicNeeded()
{
    if (GGraphicCalculated) return false;
    if (FParentYLL || FParentGLC) {
        PrepareQVGraphic();
        return true;
    }
    if (InGraphicLoader) {
        // A loader already works for it: wait for that one.
        QEventLoop waiter;
        FJob->Waiter = &waiter;
        waiter.exec();
        return true;
    }
    StartLoader(true);
    return true;
}

// ---- Quick-view work -----------------------------------------------------------------------------

void TYClass_QVLayout::AssignQVYOMObjects(bool AllowAssignStartObjectOnly, QString& Text)
{
    Text.clear();
    if (!GGraphic) return;
    GGraphic->GraphicPage()->PageInformation.PortalServiceQuery.clear();
    TY_Quarvo* node = nullptr;
    TYClass_YQResult* objects = nullptr;
    if (TYClass_QVLayouts* tree = OwningTree()) {
        tree->Config()->LastObjectStartIndex = ObjectStartIndex;
        node = dynamic_cast<TY_Quarvo*>(tree->YOMNode);
        objects = tree->YOMObjects();
    }
    // Drops the first character of the text and keeps at most 255 of the rest: of 300 characters,
    // the 2nd to the 256th remain.
    Text = GraphicOperations(*GGraphic)
               .AssignYOMObjects(node, objects, ObjectStartIndex, AllowAssignStartObjectOnly)
               .mid(1, 255);
}

// Prints the document once if it has M frames, and otherwise page by page over the tree's objects.
// Asks with the printer dialog before it refuses a report, and returns silently for another
// destination or a cancelled dialog.
void TYClass_QVLayout::Print(TQuarvoPrinter& Printer)
{
    TYClass_QVLayoutFolder* parent = ParentFolder();
    if (!parent || !GGraphic || FOutputDestination != qvlprd_printer) return;
    if (!Printer.GetPrinterDialogParams(-1, -1)) return;
    if (parent->LayoutFolderType == qvlft_report)
        throw EQuarvoError::CreateStr(QStringLiteral("unsupported function: report printing"));
    TYClass_YQResult* objects = GetYOMObjects();
    const int count = objects->Objects()->ObjectCount();
    Printer.Title = QStringLiteral("Quarvo-System");
    TQuarvoActionScope progress(true, 2422, count + 1, 1);
    TPageInformation& info = GGraphic->GraphicPage()->PageInformation;
    QString token;
    bool opened = false;
    try {
        info.CurrentPage = 1;
        Printer.SetPageParams(GGraphic->GetPageSizeX(), GGraphic->GetPageSizeY());
        if (HasMFrame()) {
            Printer.BeginDoc();
            opened = true;
            GGraphic->PrintGraph(Printer);
            if (QuarvoActionCancelled())
                Printer.AbortDOC();
            else
                Printer.EndDoc();
            return;
        }
        int index = 0;
        QString text;
        do {
            // The first page is assigned even if the view already stands at 0, since the checked
            // and valid counts read below must belong to this run.
            if (ObjectStartIndex != index || index == 0) {
                ObjectStartIndex = index;
                AssignQVYOMObjects(false, text);
                QuarvoActionTxtInc(text);
            }
            if (info.QVPrint_ValidYOMObjects > 0) {
                SetProcessingToken(true, token);
                // The print job is opened at the first page that has valid objects, so a run
                // without any opens none.
                if (opened)
                    Printer.NewPage();
                else {
                    Printer.BeginDoc();
                    opened = true;
                }
                GGraphic->PrintGraph(Printer);
                SetProcessingToken(false, token);
            }
            // A page that examined no object would repeat this start index
            // for ever: the run ends there.
            if (info.QVPrint_CheckedYOMObjects <= 0) break;
            // Moves on by the objects the page examined, not by those it printed. With 7 objects
            // and 3 examined per page, the pages start at 0, 3 and 6, and 9 ends the run.
            index += info.QVPrint_CheckedYOMObjects;
        } while (index < count && !QuarvoActionCancelled());
        info.CurrentPage = 1;
        if (opened) {
            if (QuarvoActionCancelled())
                Printer.AbortDOC();
            else
                Printer.EndDoc();
        }
    } catch (...) {
        SetProcessingToken(false, token);
        info.CurrentPage = 1;
        if (Printer.Printing()) Printer.AbortDOC();
        throw;
    }
}

// Writes the edited work back to where the layout came from, its list or its file. The selection
// and the quick-layout mark are cleared before, so neither is stored.
void TYClass_QVLayout::SaveQVWork(TYClass_Graphic& SourceGraphic, bool RefreshGraphic)
{
    SourceGraphic.SetIsLayout(true);
    GraphicEditing(SourceGraphic).G4_ResetAllSelection();
    SourceGraphic.SetIsQuickLayout(false);
    try {
        if (FParentYLL) {
            TYClass_Graphic* target = FParentYLL->GetLayoutByLListID(quint16(LayoutListID), false);
            // The number may have left the list since the tree was built; nothing is written then.
            if (!target) throw EQuarvoError::CreateStr(QStringLiteral("IERR:LayoutListID"));
            FParentYLL->ExchangeLayout(*target, SourceGraphic);
            FParentYLL->SaveToFileExt(FParentYLL->GetClassFileName());
            if (RefreshGraphic) ReplaceGraphic(SourceGraphic, FParentYLL);
            if (TYClass_QVLayouts* tree = GlobalQVLayouts()) tree->CheckRefreshLayoutListLayout(*this);
            // The own tree is refreshed separately only when it is not the global one, which would
            // otherwise do the work twice.
            if (TYClass_QVLayouts* tree = OwningTree(); tree && tree != GlobalQVLayouts())
                tree->CheckRefreshLayoutListLayout(*this);
        } else {
            SourceGraphic.SaveToFile(FileName);
            if (RefreshGraphic) ReplaceGraphic(SourceGraphic, nullptr);
        }
    } catch (...) {
        // The displayed document gets its quick-layout mark on both ways out, after a failure here
        // and after success below.
        if (GGraphic) GGraphic->SetIsQuickLayout(true);
        throw;
    }
    if (GGraphic) GGraphic->SetIsQuickLayout(true);
    SourceGraphic.IsBadGraph = false;
    SourceGraphic.IsBadQVCGraph = false;
}

TYClass_QVLayoutFolder* TYClass_QVLayout::GetSaveAsFolder() const
{
    if (FParentYLL) return AllLayoutsFolder();
    return ParentFolder();
}

QString TYClass_QVLayout::GetSaveAsNewFileName(const QString& NewName) const
{
    // The new file goes beside the current one. The name is cleaned first, so that \"B/new\" does
    // not lead into a folder B.
    return QDir(QFileInfo(FileName).absolutePath())
        .filePath(MakeValidFileName(NewName) + QStringLiteral(".YLO"));
}

bool TYClass_QVLayout::HasSaveAsNewName(const QString& NewName) const
{
    TYClass_QVLayoutFolder* folder = GetSaveAsFolder();
    return folder && folder->FolderObjects()->FindChildLayout(NewName);
}

TYClass_QVLayoutFolder* TYClass_QVLayout::AllLayoutsFolder() const
{
    // Looks only at the direct children of the list's root folder, and gives null for a file
    // layout.
    if (!FParentYLL) return nullptr;
    if (auto* root = QuarvoCast<TYClass_QVLayoutFolder>(FParentYLL->QuickViewFolder))
        for (int i = 0; i < root->ObjectCount(); ++i)
            if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(i));
                folder && folder->LayoutFolderType == qvlft_allLayouts)
                return folder;
    return nullptr;
}

// Stores the work first and adds the tree entry afterwards, so a failed save leaves no entry
// behind. Does not test whether the name is taken; HasSaveAsNewName answers that beforehand.
// Returns null when there is no folder to add to.
TYClass_QVLayout* TYClass_QVLayout::SaveQVWorkAs(TYClass_Graphic& SourceGraphic, const QString& NewName)
{
    TYClass_QVLayoutFolder* folder = GetSaveAsFolder();
    if (!folder) return nullptr;
    SourceGraphic.SetIsLayout(true);
    SourceGraphic.SetIsQuickLayout(false);
    GraphicEditing(SourceGraphic).G4_ResetAllSelection();
    SourceGraphic.SetDescription(NewName);
    quint16 number = 0;
    QString newFile;
    if (FParentYLL) {
        QuarvoPtr<TYClass_Graphic> copy = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        copy->AssignClass(&SourceGraphic);
        // The list takes over this copy and gives the number under which the new layout is found
        // from now on.
        number = FParentYLL->AddLayout(std::move(copy));
        FParentYLL->SaveToFileExt(FParentYLL->GetClassFileName());
    } else {
        newFile = GetSaveAsNewFileName(NewName);
        SourceGraphic.SaveToFile(newFile);
    }
    TYClass_QVLayout* layout = folder->AddLayout();
    if (FParentYLL) {
        layout->SetParentLayoutList(FParentYLL);
        layout->LayoutListID = number;
        // PLLGraphic refers to the document inside the list, while GGraphic below is a separate
        // copy for the view.
        layout->PLLGraphic = FParentYLL->GetLayoutByLListID(number, false);
        layout->GGraphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->GGraphic->AssignClass(&SourceGraphic);
        layout->GGraphic->SetLListID(number);
        layout->GGraphic->SetLayoutListReference(FParentYLL);
    } else {
        layout->FileName = newFile;
        layout->GGraphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->GGraphic->AssignClass(&SourceGraphic);
    }
    layout->PrepareGraphicForQV();
    folder->ResortFolderObjects();
    SourceGraphic.IsBadGraph = false;
    SourceGraphic.IsBadQVCGraph = false;
    if (TYClass_QVLayouts* tree = layout->OwningTree()) tree->Config()->MerkeLastLayout(layout);
    return layout;
}
