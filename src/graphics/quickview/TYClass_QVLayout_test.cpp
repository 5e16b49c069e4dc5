// Quick-view layouts: background loading in loader threads (five at most,
// one loading at a time, the rest waiting in a queue), loading at once, failed loads, and
// saving the quick-view work. The loader tests also run under
// ThreadSanitizer (make tsan).
#include "graphics/quickview/QVLayoutsTestFixture_test.h"

#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "model/queries/object/TYClass_YQResult.h"

#include "core/TQuarvoInstaller.h"
#include <QPrinter>

#include <QCoreApplication>
#include <QTimer>

namespace {

class QVLoaders : public QVLayoutsTest {
protected:
    // The figures are global and would otherwise still contain the loads of earlier tests.
    QVLoaders() { ResetQVLoaderStats(); }
    // A folder of Count layout files "L00".."Lnn" with their tree folder.
    TYClass_QVLayoutFolder& LoadFolder(int Count)
    {
        // Two-digit names sort as their numbers do: L02 comes before L10, whereas L2 would come
        // after it. The tests rely on this when they take layouts[i] for \"Layout i\". The last
        // argument runs 1, 2, 3, 1 and so on, so neighbouring files differ in content.
        for (int i = 0; i < Count; ++i)
            WriteLayout(QStringLiteral("LAYOUTS/L%1.YLO").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Layout %1").arg(i), 1 + i % 3);
        return *NewTree().AddFolder(LayoutsFolder());
    }
    static bool AllReady(const QList<TYClass_QVLayout*>& Layouts)
    {
        // A failed load counts as ready too, so tests that need the documents check them
        // separately.
        return std::all_of(Layouts.begin(), Layouts.end(), [](auto* l) { return l->GGraphicCalculated; });
    }
};

// The items of a thumbnail view that were redrawn.
QList<void*> gRedrawn;

}  // namespace

// Follows twelve requests through the limit, the queue and the completions, and shows that each
// layout is loaded once and reported once.
TEST_F(QVLoaders, TwelveLayoutsStartFiveLoadersAndQueueTheRest)
{
    // The default limit depends on the processor: a machine with two threads would start two
    // loaders, and the expected results below would not hold.
    const TQuarvoInstaller<int, int> five{[] { return QVLoaderMaxCount; },
                                          [](int N) { QVLoaderMaxCount = N; }, QVLoaderLimit};
    gRedrawn.clear();
    // The callback is a plain function pointer and the lambda can capture nothing, which is why
    // the items are collected in a global list.
    TYClass_QVLayout::OnListItemDone = [](void* Item) { gRedrawn << Item; };
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(LoadFolder(12));
    ASSERT_EQ(layouts.size(), 12);
    // Only the addresses matter, as twelve distinct items; the values are not read.
    int items[12];
    QList<int> results;
    for (int i = 0; i < 12; ++i)
        results << layouts[i]->ExecuteGraphicLoader(&items[i]);
    // Exact even if a loader finishes early: a slot is given back by a completion in the event
    // loop, which does not turn during the calls above.
    EXPECT_EQ(results, (QList<int>{2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(QVLoaderCount, 5);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(layouts[i]->InGraphicLoader, i < 5) << i;
        EXPECT_EQ(layouts[i]->WaitingForLoader(), i >= 5) << i;
    }
    // A layout whose loader runs is not started twice.
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(nullptr), 1);
    ASSERT_TRUE(ServeUntil([&] { return AllReady(layouts); }));
    EXPECT_TRUE(WaitForQVLoaders(2000));
    const TQVLoaderStats stats = QVLoaderStats();
    EXPECT_LE(stats.MaxThreads, 5);
    // Up to five threads exist, but the loader lock lets one of them load at a time.
    EXPECT_EQ(stats.MaxLoadsAtOnce, 1);
    // Twelve loads for twelve layouts: the queue lost none and started none twice.
    EXPECT_EQ(stats.Loads, 12);
    EXPECT_EQ(QVLoaderCount, 0);
    EXPECT_EQ(gRedrawn.size(), 12);
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(layouts[i]->Graphic(), nullptr) << layouts[i]->LoadException.toStdString();
        EXPECT_EQ(layouts[i]->GetUserClassName(), QStringLiteral("Layout %1").arg(i));
        EXPECT_TRUE(layouts[i]->Graphic()->IsQuickLayout());
        EXPECT_FALSE(layouts[i]->ThumbNeeded().isNull());
        EXPECT_FALSE(layouts[i]->WaitingForLoader());
        EXPECT_EQ(layouts[i]->ExecuteGraphicLoader(nullptr), 0);
    }
    // The callback is static and outlives this test, so later loads would still call it.
    TYClass_QVLayout::OnListItemDone = nullptr;
}

TEST_F(QVLoaders, WhileHeldNoLoaderStartsBeforeTheEventLoopTurns)
{
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(LoadFolder(2));
    QVLoaderHold = true;
    // The first call posts the release of the hold; the second finds it posted and only joins the
    // queue.
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(nullptr), 1);
    EXPECT_EQ(layouts[1]->ExecuteGraphicLoader(nullptr), 1);
    EXPECT_EQ(QVLoaderCount, 0);
    EXPECT_TRUE(layouts[0]->WaitingForLoader());
    // One turn of the event loop releases the hold and starts both.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QVLoaderHold);
    // Either state is right, because a small file can be loaded completely within the same turn.
    EXPECT_TRUE(layouts[0]->InGraphicLoader || layouts[0]->GGraphicCalculated);
    EXPECT_TRUE(layouts[1]->InGraphicLoader || layouts[1]->GGraphicCalculated);
    ASSERT_TRUE(ServeUntil([&] { return AllReady(layouts); }));
}

// A waiting layout starts the moment a loader frees, in the order the
// layouts asked; one dropped from its view meanwhile is never started.
TEST_F(QVLoaders, AFreedLoaderServesTheNextWaitingLayoutAtOnce)
{
    // With a single slot the order of the queue becomes visible.
    const TQuarvoInstaller<int, int> one{[] { return QVLoaderMaxCount; }, [](int N) { QVLoaderMaxCount = N; },
                                         1};
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(LoadFolder(3));
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(nullptr), 2);
    EXPECT_EQ(layouts[1]->ExecuteGraphicLoader(nullptr), 1);
    EXPECT_EQ(layouts[2]->ExecuteGraphicLoader(nullptr), 1);
    // Takes the layout out of the middle of the queue, so the next turn has to go to the third
    // one.
    layouts[1]->RemoveFromListItem();
    EXPECT_FALSE(layouts[1]->WaitingForLoader());
    ASSERT_TRUE(ServeUntil([&] { return layouts[0]->GGraphicCalculated; }));
    // The completion that freed the loader started the next one in the queue.
    EXPECT_TRUE(layouts[2]->InGraphicLoader || layouts[2]->GGraphicCalculated);
    EXPECT_FALSE(layouts[1]->InGraphicLoader);
    ASSERT_TRUE(ServeUntil([&] { return layouts[2]->GGraphicCalculated; }));
    EXPECT_FALSE(layouts[1]->GGraphicCalculated);
    // Holds because the completion deletes the old loader before it serves the queue, so the two
    // are not alive together.
    EXPECT_EQ(QVLoaderStats().MaxThreads, 1);
}

// A failed load leaves the layout finished, without a document but with a message, and further
// requests must not read the file again.
TEST_F(QVLoaders, ACorruptFileKeepsItsMessageAndIsNotLoadedAgain)
{
    const QString file = Path(QStringLiteral("LAYOUTS/Bad.YLO"));
    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("Quarvo20-CADSHB but nothing after it");
    bad.close();
    // The folder also holds L00.YLO. Bad.YLO sorts before it, which the check of the file name
    // below confirms.
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(LoadFolder(1));
    TYClass_QVLayout* broken = layouts.first();
    ASSERT_EQ(broken->FileName, file);
    EXPECT_EQ(broken->ExecuteGraphicLoader(nullptr), 2);
    ASSERT_TRUE(ServeUntil([&] { return broken->GGraphicCalculated; }));
    EXPECT_EQ(broken->Graphic(), nullptr);
    // The message has to name the file, as it is all that remains of the load.
    EXPECT_TRUE(broken->LoadException.contains(file)) << broken->LoadException.toStdString();
    EXPECT_EQ(&broken->GetFrameClass(nullptr), &TYFrame_QVErrorLayout::QClass);
    // 0 stands for nothing to load: the failure counts as calculated.
    EXPECT_EQ(broken->ExecuteGraphicLoader(nullptr), 0);
    EXPECT_FALSE(broken->GraphicNeeded());
    // With neither an own document nor one from a list, the image is null.
    EXPECT_TRUE(broken->ThumbNeeded().isNull());
}

// Covers both ways to wait: joining a loader that already runs, and starting one. The loader needs
// the user-interface thread to prepare the document, so a wait that did not serve events would
// never end.
TEST_F(QVLoaders, GraphicNeededWaitsForTheLoadAndServesItsHandOvers)
{
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(LoadFolder(3));
    // One already loading through the view, one not started at all.
    EXPECT_EQ(layouts[0]->ExecuteGraphicLoader(nullptr), 2);
    EXPECT_TRUE(layouts[0]->GraphicNeeded());
    EXPECT_TRUE(layouts[0]->GGraphicCalculated);
    EXPECT_TRUE(layouts[2]->GraphicNeeded());
    ASSERT_NE(layouts[2]->Graphic(), nullptr);
    EXPECT_EQ(layouts[2]->Graphic()->Description(), QStringLiteral("Layout 2"));
    EXPECT_EQ(layouts[2]->SingleFrameCount, GraphicOperations(*layouts[2]->Graphic()).SingleFrameCount());
    EXPECT_FALSE(layouts[2]->GraphicNeeded());
    // Loading its neighbours must not bring in a layout nobody asked for.
    EXPECT_FALSE(layouts[1]->GGraphicCalculated);
}

// Frees the layouts while loads run or wait. Running loaders must finish on documents they now
// own, and waiting layouts must leave the queue.
TEST_F(QVLoaders, ALayoutDroppedDuringItsLoadLeavesTheDocumentToTheLoader)
{
    LoadFolder(4);
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(*Tree->LayoutFolders()->FolderAt(0));
    for (TYClass_QVLayout* layout : layouts)
        layout->ExecuteGraphicLoader(nullptr);
    // The pointers in the list above are invalid from here on, so only the global counts are
    // checked.
    Tree.reset();
    EXPECT_TRUE(WaitForQVLoaders(4000));
    // Orphaned loads give their slots back in the completion, without a layout to do it for them.
    EXPECT_EQ(QVLoaderCount, 0);
}

// Compares background loads byte by byte with loads made alone, while this thread reads a file in
// the older form. State shared between the two readers would show up as a difference in either
// result.
TEST_F(QVLoaders, LoadsInTheBackgroundEqualLoneLoadsWhileTheUserInterfaceLoadsAVersion16File)
{
    const QList<TYClass_QVLayout*> first = LayoutsOf(LoadFolder(12));
    QList<QByteArray> lone;
    // These reference loads run on this thread before any loader exists, with the same preparation
    // a loader asks for.
    for (TYClass_QVLayout* layout : first) {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->LoadFromFileExt(layout->FileName);
        GraphicQuickView(*doc).QView_PrepareGraphic();
        lone << Bytes(*doc);
    }
    // The same layout in the 16 form: single-byte texts in the ANSI code page.
    auto umlauts = MakeLayout(QStringLiteral("Übersicht"), 2);
    const QByteArray old = ToAnsiForm(Bytes(*umlauts));
    const QString oldFile = Path(QStringLiteral("old16.YLO"));
    QFile out(oldFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(old);
    out.close();
    const QByteArray oldLone = [&] {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->LoadFromFileExt(oldFile);
        return Bytes(*doc);
    }();
    // Ten rounds keep the test within its time under the sanitizers.
    const int rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        TYClass_QVLayoutFolder* folder = Tree->LayoutFolders()->FolderAt(0);
        const QList<TYClass_QVLayout*> layouts = LayoutsOf(*folder);
        for (TYClass_QVLayout* layout : layouts) {
            layout->GGraphicCalculated = false;
            // Puts an empty document in place of the last round's, so the following request loads
            // the file again and does not return 0.
            layout->PrepareQVGraphic();
            layout->ExecuteGraphicLoader(nullptr);
        }
        bool done = false;
        // The body runs before the first test of the flag, so each round reads the old file at
        // least once beside the loaders.
        while (!done) {
            auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
            doc->LoadFromFileExt(oldFile);
            // The loaders must not change how this thread reads the older form.
            ASSERT_EQ(Bytes(*doc), oldLone) << "round " << round;
            done = AllReady(layouts);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            done = done || AllReady(layouts);
        }
        for (int i = 0; i < layouts.size(); ++i) {
            ASSERT_NE(layouts[i]->Graphic(), nullptr) << layouts[i]->LoadException.toStdString();
            // Both lists come from the same tree folder in the same order, so the index pairs each
            // layout with its own reference.
            ASSERT_EQ(Bytes(*layouts[i]->Graphic()), lone[i]) << "round " << round << " layout " << i;
        }
    }
    EXPECT_EQ(QVLoaderStats().MaxLoadsAtOnce, 1);
    EXPECT_LE(QVLoaderStats().MaxThreads, 5);
}

// ---- Saving the quick-view work ------------------------------------------------------------------

TEST_F(QVLayoutsTest, SavingAsANewListLayoutAddsItToTheListAndItsAllLayoutsFolder)
{
    // The two layouts of the list get the numbers 1 and 2, and the report Annual refers to number
    // 1 only.
    const QString list =
        WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Log")},
                  {{QStringLiteral("Annual"), {1}}});
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddLayoutList(list, true);
    root->PrepareLayouts();
    TYClass_QVLayout* source = LayoutsOf(*root).first();
    // The source is taken from a report folder on purpose: saving under a new name has to add to
    // the all-layouts folder and not to the report.
    ASSERT_EQ(source->ParentFolder()->LayoutFolderType, qvlft_report);
    auto work = MakeLayout(QStringLiteral("Profile"), 2);
    work->SetIsQuickLayout(true);
    EXPECT_FALSE(source->HasSaveAsNewName(QStringLiteral("Profile 2")));
    TYClass_QVLayout* added = source->SaveQVWorkAs(*work, QStringLiteral("Profile 2"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ParentFolder()->LayoutFolderType, qvlft_allLayouts);
    // The name is found in other letter case as well.
    EXPECT_TRUE(source->HasSaveAsNewName(QStringLiteral("profile 2")));
    EXPECT_FALSE(work->IsQuickLayout());
    // 1 and 2 are taken, so the list gives 3.
    EXPECT_EQ(added->LayoutListID, 3);
    auto* report = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(0));
    EXPECT_EQ(Names(*report), QStringList{QStringLiteral("Profile")});
    EXPECT_EQ(tree.Config()->LastLayoutObject, added);

    // The list is read again from disk, since the one in memory would not show whether it was
    // saved.
    auto reread = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    reread->LoadFromFile(list);
    ASSERT_EQ(reread->LayoutCount(), 3);
    TYClass_Graphic* stored = reread->GetLayoutByLListID(3, false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Description(), QStringLiteral("Profile 2"));
    EXPECT_FALSE(stored->IsQuickLayout());
    EXPECT_EQ(reread->Reports()->ReportAt(0)->LayoutIDs()->IDs(), QList<quint32>{1});
}

// Saves work into a file, under a new name and into a list, and then into a list that has lost the
// layout.
TEST_F(QVLayoutsTest, SavingTheWorkWritesTheFileAndTheListLayout)
{
    const QString file = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    auto& tree = NewTree();
    TYClass_QVLayout* layout = LayoutsOf(*tree.AddFolder(LayoutsFolder())).first();
    ASSERT_TRUE(layout->GraphicNeeded());
    auto work = MakeLayout(QStringLiteral("A changed"), 3);
    work->SetIsQuickLayout(true);
    // Set by hand to show that a successful save clears it.
    work->IsBadGraph = true;
    layout->SaveQVWork(*work, true);
    EXPECT_FALSE(work->IsBadGraph);
    // The displayed copy carries the quick-layout mark, but the stored file, checked below, does
    // not.
    EXPECT_TRUE(layout->Graphic()->IsQuickLayout());
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("A changed"));
    auto reread = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    reread->LoadFromFileExt(file);
    EXPECT_EQ(reread->Description(), QStringLiteral("A changed"));
    EXPECT_FALSE(reread->IsQuickLayout());
    // Saved as: a new file beside it, sorted into its folder.
    TYClass_QVLayout* added = layout->SaveQVWorkAs(*work, QStringLiteral("B/new"));
    ASSERT_NE(added, nullptr);
    // The slash in \"B/new\" must not be taken for a folder.
    EXPECT_EQ(QFileInfo(added->FileName).absolutePath(), QFileInfo(file).absolutePath());
    EXPECT_TRUE(QFileInfo(added->FileName).isFile());

    const QString list = WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile")},
                                   {{QStringLiteral("Annual"), {1}}});
    TYClass_QVLayoutFolder* root = tree.AddLayoutList(list, true);
    root->PrepareLayouts();
    const QList<TYClass_QVLayout*> both = LayoutsOf(*root);
    // One stored layout appears twice in the tree, under its report and in the all-layouts folder.
    ASSERT_EQ(both.size(), 2);
    auto listWork = MakeLayout(QStringLiteral("Profile"), 4);
    both[0]->SaveQVWork(*listWork, true);
    // The same layout in the all-layouts folder shows the new work too.
    ASSERT_NE(both[1]->Graphic(), nullptr);
    // Only the objects are compared, not the documents as a whole.
    EXPECT_EQ(Bytes(*both[1]->Graphic()->GraphicObjects()), Bytes(*both[0]->Graphic()->GraphicObjects()));
    // Takes the layout out of the list while the tree still shows it. Its number then finds
    // nothing, and SaveQVWork has to raise its error.
    root->PLayoutList->AtFreeLayout(0);
    EXPECT_EQ(ErrorLinesOf([&] { both[0]->SaveQVWork(*listWork, false); }),
              QStringList{QStringLiteral("IERR:LayoutListID")});
}

// ---- Printing ------------------------------------------------------------------------------------

namespace {

// Replaces the printer dialog with a callback that counts its calls and answers with Confirm, and
// sends the output to a file whose existence a test can check.
class QVPrinting : public QVLayoutsTest {
protected:
    QVPrinting()
    {
        TQuarvoPrinter::SetPrinterDialogCallback([this](QPrinter&, TPrinterDialogRequest&) {
            ++Dialogs;
            return Confirm;
        });
        Printer.SetOutputFileName(Path(QStringLiteral("out.pdf")));
    }
    // The callback holds a pointer to this object and must not remain once it is gone.
    ~QVPrinting() override { TQuarvoPrinter::SetPrinterDialogCallback(nullptr); }
    bool Confirm = true;
    int Dialogs = 0;
    TQuarvoPrinter Printer;
};

}  // namespace

TEST_F(QVPrinting, AReportLayoutIsRefusedAfterTheDialogAndACancelledDialogPrintsNothing)
{
    const QString list = WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile")},
                                   {{QStringLiteral("Annual"), {1}}});
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddLayoutList(list, true);
    root->PrepareLayouts();
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(*root);
    // The first layout lies in the report folder. The refusal comes after the dialog, which is why
    // one dialog is counted below.
    EXPECT_EQ(ErrorLinesOf([&] { layouts[0]->Print(Printer); }),
              QStringList{QStringLiteral("unsupported function: report printing")});
    EXPECT_EQ(Dialogs, 1);
    Confirm = false;
    // This one lies in the all-layouts folder and could be printed; only the cancelled dialog
    // stops it.
    layouts[1]->Print(Printer);
    EXPECT_EQ(Dialogs, 2);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("out.pdf"))));
    // Another destination than the printer: no dialog at all.
    layouts[1]->SetOutputDestination(qvlprd_pdf);
    layouts[1]->Print(Printer);
    // The count stays at 2 because the destination is tested before the dialog opens.
    EXPECT_EQ(Dialogs, 2);
}

// Guards the end of the page loop. With 7 objects and pages that examine none, the start index
// would stay at 0, below 7, and the loop would go on for ever.
TEST_F(QVPrinting, ARunWhosePagesCheckNoObjectEnds)
{
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    auto& tree = NewTree();
    TYClass_QVLayout* layout = LayoutsOf(*tree.AddFolder(LayoutsFolder())).first();
    ASSERT_TRUE(layout->GraphicNeeded());
    // Objects but no single-object frame: no page examines any of them.
    for (int i = 0; i < 7; ++i)
        tree.YOMObjects()->Objects()->AddLocationObject(QStringLiteral("ABC123"), 100 + i,
                                                        QStringLiteral("B%1").arg(i));
    layout->Print(Printer);
    // The page number is put back to 1 after the run, so the view does not stay on a printed page.
    EXPECT_EQ(layout->Graphic()->GraphicPage()->PageInformation.CurrentPage, 1);
    EXPECT_FALSE(Printer.Printing());
}
