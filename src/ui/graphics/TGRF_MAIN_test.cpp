// The editor window: its pages and tabs, the surfaces' messages, the file
// commands (identity, loaders, history, layout numbers, close query,
// saving) and printing into PDF through a fake dialog.
#include "ui/graphics/TGRF_MAIN.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionObjects.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/Quarvo_GraphicEditor.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>

using namespace GraphicEditorTest;

namespace {

// The window with its two loaders counted.
class CountingWindow : public TGRF_MAIN {
public:
    // Both counters rise before the base loader runs, so an attempt that ends in an error counts
    // as well. A list stored under a graphic's name therefore adds one to each of them.
    int GraphicLoads = 0;
    int ListLoads = 0;

protected:
    void LoadGraphicIntoPage(TGRF_Page& Page, const QString& FileName) override
    {
        ++GraphicLoads;
        TGRF_MAIN::LoadGraphicIntoPage(Page, FileName);
    }
    void LoadLayoutListIntoPage(TGRF_Page& Page, const QString& FileName) override
    {
        ++ListLoads;
        TGRF_MAIN::LoadLayoutListIntoPage(Page, FileName);
    }
};

// The window lives behind Open and Close so that a test can change what a window picks up while it
// is being built, such as stored settings or an installed factory, and then build a new one. A
// test that calls Close opens a window again before it ends, and the destructor closes that one.
class EditorWindow : public GraphicEditorFixture {
protected:
    EditorWindow() { Open(); }
    ~EditorWindow() override { Close(); }
    void Open()
    {
        Window = std::make_unique<CountingWindow>();
        OpenEditorWindow(*Window);
    }
    void Close() { CloseEditorWindow(Window); }
    // Posted messages wait in Qt's queue until they are sent, so a test that posts one has to call
    // this before it looks at the result. Going round three times also covers messages that a
    // handler posts while another is being delivered.
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    int Pages() const { return Window->GRFPages().Count(); }
    int Active() const { return Window->PageCt()->currentIndex(); }
    TYGPaintForm* Surface(int Index) const { return Window->GRFPages().Page(Index)->GRFWin(); }
    TYGPaintForm* ActiveSurface() const { return Window->ActiveSurface(); }
    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Window->PageCt()->count(); ++i)
            texts << Window->PageCt()->tabText(i);
        return texts;
    }
    // The tab widget and the page list are two containers that have to stay in step, index by
    // index. The ASSERT leaves this helper alone and not the calling test, so after a wrong count
    // the test goes on, already marked as failed.
    void ExpectTabsAreSurfaces() const
    {
        ASSERT_EQ(Window->PageCt()->count(), Pages());
        for (int i = 0; i < Pages(); ++i)
            EXPECT_EQ(Window->PageCt()->widget(i), Surface(i)) << "tab " << i;
    }
    // The open is checked with EXPECT because ASSERT needs a function returning void. The local
    // QFile closes when the function returns, so the bytes are on disk before the caller loads the
    // file.
    QString WriteBytes(const QString& Name, const QByteArray& Bytes)
    {
        const QString file = Dir.filePath(Name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return file;
    }

    std::unique_ptr<CountingWindow> Window;
};

TEST_F(EditorWindow, APageInsertedBetweenTabsKeepsTheOthersInOrder)
{
    ASSERT_EQ(Pages(), 1);
    Window->DoFileNew(false);
    Window->DoFileNew(false);
    Window->DoFileNew(false);
    ASSERT_EQ(Pages(), 4);
    QList<TYGPaintForm*> before;
    for (int i = 0; i < 4; ++i)
        before << Surface(i);
    // Inserting at 2 moves the old pages 2 and 3 to 3 and 4, while 0 and 1 keep their places. The
    // surfaces are compared by pointer, so a page rebuilt on the way would be noticed too.
    TGRF_Page* inserted = Window->GRFPages().AddGRFPage(2, *Window->PageCt());
    ASSERT_EQ(Pages(), 5);
    EXPECT_EQ(Window->GRFPages().IndexOf(inserted), 2);
    EXPECT_EQ(Surface(0), before[0]);
    EXPECT_EQ(Surface(1), before[1]);
    EXPECT_EQ(Surface(3), before[2]);
    EXPECT_EQ(Surface(4), before[3]);
    ExpectTabsAreSurfaces();
}

TEST_F(EditorWindow, DeletingAPageActivatesThePageBeforeItOrTheNewFirst)
{
    // With pages A, B and C: deleting A activates B, which is then at 0; deleting C activates B at
    // 1; deleting B activates A at 0. The surface is given by its old index because the deletion
    // shifts the later ones.
    struct TCase {
        int Deleted;
        int ActiveAfter;
        int SurfaceAfter;  // index before the deletion of the surface then active
    } cases[] = {{0, 0, 1}, {2, 1, 1}, {1, 0, 0}};
    for (const TCase& c : cases) {
        // A deletion leaves two pages for the next case, so each round first gets back to exactly
        // three. The second loop would take surplus pages off the end.
        while (Pages() < 3)
            Window->DoFileNew(false);
        while (Pages() > 3)
            Window->RemoveGraphicPage(Pages() - 1);
        // Fetched before the deletion, since afterwards the same index can mean another surface.
        // In the first case the surface expected at 0 was at 1 until then.
        TYGPaintForm* expected = Surface(c.SurfaceAfter);
        Window->PageCt()->setCurrentIndex(c.Deleted);
        Window->GRFPages().DeleteGRFPage(c.Deleted, *Window->PageCt());
        EXPECT_EQ(Active(), c.ActiveAfter) << c.Deleted;
        EXPECT_EQ(ActiveSurface(), expected) << c.Deleted;
        ExpectTabsAreSurfaces();
    }
}

TEST_F(EditorWindow, ClosingTheOnlyPageLeavesOneNewEmptyPage)
{
    // With true as the second argument the file goes into the page that is already there, so the
    // count stays 1. The calls with false in the tests below put a newly opened file on a page of
    // its own.
    Window->LoadFile(WriteGraphic(QStringLiteral("only.YGF")), true, true, false);
    ASSERT_EQ(Pages(), 1);
    TYGPaintForm* old = Surface(0);
    ASSERT_EQ(old->YGraphic()->GraphicObjects()->Count(), 1);
    Window->DoFileClose();
    ASSERT_EQ(Pages(), 1);
    EXPECT_NE(Surface(0), old);
    EXPECT_EQ(Surface(0)->YGraphic()->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Surface(0)->GetGraphicFullFileName().isEmpty());
    EXPECT_EQ(Active(), 0);
    ExpectTabsAreSurfaces();
}

TEST_F(EditorWindow, SurfaceMessagesReachTheStatusBarAndCodeEightChangesNothing)
{
    Window->LoadFile(WriteGraphic(QStringLiteral("status.YGF")), true, true, false);
    Deliver();
    // Gathers the five panel texts, the tab texts, the caption and the enabled state of six
    // commands in one list, so that a single comparison catches a change in whichever of them.
    auto state = [this]() {
        QStringList s;
        for (int i = 0; i < 5; ++i)
            s << Window->StatusPanel(i)->Text();
        s << TabTexts() << Window->CaptionPanel()->text();
        for (qint32 tag : {1003, 226, 228, 229, 242, 243})
            s << QString::number(Window->CommandAction(tag)->isEnabled());
        return s;
    };
    const QStringList before = state();
    // The event must come from new, because postEvent takes ownership and Qt deletes it after
    // delivery. Nothing has happened yet at this point; the comparison makes sense after Deliver.
    QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(8, 1));
    Deliver();
    EXPECT_EQ(state(), before);

    // Panel 4 is emptied and panel 1 filled with a marker first, so the texts checked afterwards
    // can come from nothing but the messages: 5 writes the layer's name with a space before it, 3
    // with value 0 clears the marker.
    Window->StatusPanel(4)->SetText(QString());
    QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(5, 0));
    Window->StatusPanel(1)->SetText(QStringLiteral("x"));
    QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(3, 0));
    Deliver();
    EXPECT_EQ(Window->StatusPanel(4)->Text(), QStringLiteral(" ") + ActiveSurface()->GetActLayerName());
    EXPECT_TRUE(Window->StatusPanel(1)->Text().isEmpty()) << "value 0 clears the three panels";
    // The status bar of the framework with its five panels.
    EXPECT_EQ(Window->MethodStatusBar()->height(), 31);
    const int widths[5] = {270, 150, 150, 100, 50};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Window->StatusPanel(i)->width(), widths[i]);
}

TEST_F(EditorWindow, TabsShowTheKindOfTheirDocument)
{
    Window->LoadFile(WriteGraphic(QStringLiteral("graphic.YGF")), true, true, false);
    Window->LoadFile(WriteGraphic(QStringLiteral("layout.YLO"), true), false, true, false);
    Window->LoadFile(WriteLayoutList(QStringLiteral("sheets.YLL"), {QStringLiteral("A")}), false, true,
                     false);
    // The first file took over the opening page and the other two added one each, which makes
    // three. Index 3 is thus just past the end and has to give -1 for the image.
    ASSERT_EQ(Pages(), 3);
    EXPECT_EQ(Window->PageCtGetImageIndex(0), 59);
    EXPECT_EQ(Window->PageCtGetImageIndex(1), 145);
    EXPECT_EQ(Window->PageCtGetImageIndex(2), 144);
    EXPECT_EQ(Window->PageCtGetImageIndex(3), -1);
    // A graphic and a layout show their file name with its extension. A layout list shows the bare
    // name in angle brackets, so sheets.YLL becomes <sheets>.
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("graphic.YGF"), QStringLiteral("layout.YLO"),
                                       QStringLiteral("<sheets>")}));
}

// Every tool button and menu item of the window shows an icon of its own:
// an index without a line in the icon table would show the neutral icon.
TEST_F(EditorWindow, ItsButtonsAndMenusShowNoNeutralIcon)
{
    // The record of misses is shared by the whole program. It is cleared while no window exists
    // and the window is then built anew, so that what it holds afterwards comes from this window.
    Close();
    ClearQuarvoThemeIconMisses();
    Open();
    // Lets queued work such as showing and painting run, so that icons asked for at that stage are
    // on record before the list is read.
    QCoreApplication::processEvents();
    QStringList glyphs;
    // Misses in other icon spaces are passed over; this test answers for the glyphs alone.
    for (const auto& [space, index] : QuarvoThemeIconMisses())
        if (space == qis_Glyphs) glyphs << QString::number(index);
    glyphs.sort();
    EXPECT_TRUE(glyphs.isEmpty()) << "glyphs without an icon: "
                                  << glyphs.join(QLatin1Char(' ')).toStdString();
}

TEST_F(EditorWindow, ThePageButtonsTellThePage)
{
    // The three-page document is written to a file and loaded, so the buttons are tested on a page
    // that came through the loader. One PageDown leads from page 1 to 2 of 3, where both
    // directions are open; the second reaches page 3, where Next has nowhere to go.
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->GraphicObjects()->AddClassToCollection<TYTestGrf_ThreePages>()->SetElementPosition(0, 0, 2100, 2970);
    doc->SaveToFile(Dir.filePath(QStringLiteral("three.YGF")));
    Window->LoadFile(Dir.filePath(QStringLiteral("three.YGF")), true, true, false);
    ActiveSurface()->PageDown();
    Deliver();
    EXPECT_EQ(Window->CommandAction(228)->toolTip(), QStringLiteral("Next page (current 2 from 3)"));
    EXPECT_EQ(Window->CommandAction(229)->toolTip(), QStringLiteral("Previous page (current 2 from 3)"));
    EXPECT_TRUE(Window->CommandAction(228)->isEnabled());
    ActiveSurface()->PageDown();
    Deliver();
    EXPECT_FALSE(Window->CommandAction(228)->isEnabled());
}

TEST_F(EditorWindow, TheSameFileIsOneTabAlsoThroughALink)
{
    const QString file = WriteGraphic(QStringLiteral("same.YGF"));
    // The link has a name of its own, so comparing the paths as text would not find the open tab.
    // The window has to see that both lead to the same file.
    const QString link = Dir.filePath(QStringLiteral("other-name.YGF"));
    ASSERT_TRUE(QFile::link(file, link));
    Window->LoadFile(file, false, true, false);
    Window->DoFileNew(true);
    const int pages = Pages();
    Window->LoadFile(file, false, true, false);
    Window->LoadFile(link, false, true, false);
    // Page 0 is the one the window opened with, so the file sits at 1. The load counter stays at 1
    // after three calls: the repeated path and the link both ended at the existing tab before a
    // loader was reached.
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(Active(), 1) << "the tab that shows it";
    EXPECT_EQ(Window->GraphicLoads, 1);
    // A name differing in letter case is another file here.
    const QString upper = WriteGraphic(QStringLiteral("SAME.YGF"));
    // This needs a file system that keeps same.YGF and SAME.YGF apart. Where letter case does not
    // count, both names would lead to one file and no further page would be added.
    Window->LoadFile(upper, false, true, false);
    EXPECT_EQ(Pages(), pages + 1);
}

TEST_F(EditorWindow, FilesGoToTheirLoaderAndAFileOfNeitherKindLeavesNoPage)
{
    // A layout list by its extension, in any letter case: only the list loader.
    Window->LoadFile(WriteLayoutList(QStringLiteral("plan.yll"), {QStringLiteral("A")}), false, true, false);
    EXPECT_EQ(Window->GraphicLoads, 0);
    EXPECT_EQ(Window->ListLoads, 1);
    EXPECT_TRUE(ActiveSurface()->IsLayoutListPage());

    // A layout list under a graphic's name: tried as a graphic, opened as a list.
    QFile::copy(Dir.filePath(QStringLiteral("plan.yll")), Dir.filePath(QStringLiteral("list.YGF")));
    Window->LoadFile(Dir.filePath(QStringLiteral("list.YGF")), false, true, false);
    // The counters tell the route: the graphic loader was entered once and failed, then the list
    // loader went from 1 to 2. The description A shows that the list's first layout is on the
    // page.
    EXPECT_EQ(Window->GraphicLoads, 1);
    EXPECT_EQ(Window->ListLoads, 2);
    EXPECT_TRUE(ActiveSurface()->IsLayoutListPage());
    EXPECT_EQ(ActiveSurface()->YGraphic()->Description(), QStringLiteral("A"));

    // Neither: no page stays, and the error holds the graphic's lines.
    const QString junk = WriteBytes(QStringLiteral("junk.YGF"), QByteArray("not a Quarvo stream at all"));
    // The expected lines come from loading the same junk straight into a document. The window
    // tries two loaders, and the comparison makes sure that the error it finally reports is the
    // graphic's and not the one of the second attempt.
    QStringList expected;
    try {
        TY_Quarvo::CreateRoot<TYClass_Graphic>()->LoadFromFileExt(junk);
    } catch (...) {
        GetQuarvoErrorLines(std::current_exception(), expected);
    }
    // Had the direct load succeeded, the list would be empty and the comparison further down
    // worthless, so the test stops here in that case.
    ASSERT_FALSE(expected.isEmpty());
    // These two values are the state every failing load in the rest of this test has to leave
    // behind, or come back to: the same number of pages, with the failed file on none of them.
    const int pages = Pages();
    const TYGPaintForm* active = ActiveSurface();
    try {
        Window->LoadFile(junk, false, true, false);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        QStringList lines;
        GetQuarvoErrorLines(std::make_exception_ptr(E), lines);
        EXPECT_EQ(lines, expected);
    }
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(ActiveSurface(), active) << "the page before is active again";
    EXPECT_EQ(Window->GRFPages().GetGRFPage(junk), -1);

    // A cut graphic and an empty file fail in the reader as well.
    QFile whole(WriteGraphic(QStringLiteral("whole.YGF")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Half of a valid file still begins like a proper graphic, so it gets further into the reader
    // than the junk does. The empty file is the other extreme, with nothing to read at all.
    const QByteArray bytes = whole.readAll();
    const struct {
        const char* Name;
        QByteArray Bytes;
    } bad[] = {{"cut.YGF", bytes.left(bytes.size() / 2)}, {"empty.YGF", QByteArray()}};
    for (const auto& b : bad) {
        const QString file = WriteBytes(QString::fromLatin1(b.Name), b.Bytes);
        EXPECT_THROW(Window->LoadFile(file, false, true, false), EQuarvoError) << b.Name;
        EXPECT_EQ(Pages(), pages) << b.Name;
        EXPECT_EQ(Window->GRFPages().GetGRFPage(file), -1) << b.Name;
    }

    // An empty list: 1590, no page.
    const QString empty = WriteLayoutList(QStringLiteral("empty.YLL"), {});
    // Written out with try and catch because the error's number is checked, which EXPECT_THROW
    // cannot do. Without ADD_FAILURE a load that raises no error would pass unnoticed.
    try {
        Window->LoadFile(empty, false, true, false);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.GDError(), 1590);
    }
    EXPECT_EQ(Pages(), pages);
}

TEST_F(EditorWindow, TheHistoryKeepsTheTenNewestAndReopeningMovesAnEntryToTheTop)
{
    QStringList files;
    for (int i = 1; i <= 11; ++i) {
        files << WriteGraphic(QStringLiteral("h%1.YGF").arg(i));
        Window->LoadFile(files.last(), false, true, false);
    }
    // A reference, so the later checks see the history as it changes. After eleven loads h11 is on
    // top and h1 has dropped out; entry n, counted from 1, is files[11 - n], which makes entry 5
    // files[6], or h7.
    QStringList& history = Window->GraphicHistory();
    ASSERT_EQ(history.size(), 10);
    EXPECT_EQ(history.first(), files[10]);
    EXPECT_FALSE(history.contains(files[0])) << "the oldest is pushed out";
    // Entry 5 is h7; its tab closed, reopening it from the history puts it on top.
    const int tab = Window->GRFPages().GetGRFPage(files[6]);
    ASSERT_GE(tab, 0);
    // The tab is closed first so that the history entry really has to load the file again instead
    // of finding it open. Closing leaves the order of the history alone, which the check of
    // history[4] confirms.
    Window->PageCt()->setCurrentIndex(tab);
    Window->DoFileClose();
    ASSERT_EQ(history[4], files[6]);
    Window->LoadFileFromHistory(5);
    EXPECT_EQ(history.first(), files[6]);
    // Still ten entries: h7 was moved from the fifth place to the top, not added a second time.
    // The numbers 11 and 0 lie just outside the valid range of 1 to 10.
    EXPECT_EQ(history.size(), 10);
    EXPECT_GE(Window->GRFPages().GetGRFPage(files[6]), 0);
    Window->LoadFileFromHistory(11);
    Window->LoadFileFromHistory(0);
    EXPECT_EQ(history.first(), files[6]) << "no entry, nothing loaded";
}

TEST_F(EditorWindow, TheDefaultLayoutListOpensItsLastLayoutOthersTheirFirst)
{
    const QString list =
        WriteLayoutList(QStringLiteral("default.YLL"),
                        {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    const QString other =
        WriteLayoutList(QStringLiteral("other.YLL"), {QStringLiteral("One"), QStringLiteral("Two")});
    const QString key = QStringLiteral("ChildWindows\\GRFMAIN");
    // This value makes the first list the default one. The stored Index counts for that list
    // alone, which is why the other list opens at One although 2 would be a valid layout of it.
    RegWriteString(key, QStringLiteral("LayoutList"), QStringLiteral("Default"), list);
    // An Index that is no number counts as none: the first layout.
    struct TCase {
        QString File;
        QVariant Index;
        QString Shown;
    } cases[] = {{list, 2, QStringLiteral("Two")},
                 {list, 7, QStringLiteral("One")},
                 {list, QStringLiteral("two"), QStringLiteral("One")},
                 {other, 2, QStringLiteral("One")}};
    // Index counts from 1: 2 gives Two, while 7 is beyond the three layouts and falls back to One.
    // The value has to be written before LoadFile, which is where it is used.
    for (const TCase& c : cases) {
        if (c.Index.typeId() == QMetaType::Int)
            RegWriteInteger(key, QStringLiteral("LayoutList"), QStringLiteral("Index"), c.Index.toInt());
        else
            RegWriteString(key, QStringLiteral("LayoutList"), QStringLiteral("Index"), c.Index.toString());
        Window->LoadFile(c.File, false, true, false);
        EXPECT_EQ(ActiveSurface()->YGraphic()->Description(), c.Shown) << c.Index.toString().toStdString();
        // The page has to go after each case; otherwise the next load of the same file would just
        // activate its tab and show the layout of the case before.
        Window->DoFileClose();
    }
    // Showing another layout of the default list remembers it.
    Window->LoadFile(list, false, true, false);
    ActiveSurface()->ChangeLayout(3, Window.get());
    // The last case left 2 in this value, and 0 is what a missing one would give, so a 3 can have
    // come only from ChangeLayout.
    EXPECT_EQ(RegReadInteger(key, QStringLiteral("LayoutList"), QStringLiteral("Index"), 0), 3);
    EXPECT_EQ(ActiveSurface()->YGraphic()->Description(), QStringLiteral("Three"));
}

TEST_F(EditorWindow, AModifiedPageAsksBeforeItClosesAndCancelKeepsIt)
{
    RecordingDialogs dialogs;
    const QString file = WriteGraphic(QStringLiteral("edited.YGF"));
    Window->LoadFile(file, false, true, false);
    const int pages = Pages();
    TYGPaintForm* edited = ActiveSurface();
    AddRectangle(*edited->YGraphic(), {1000, 1000, 1200, 1200}, std::nullopt);
    // This flag marks the document as changed, which is what the close query goes by. It is set by
    // hand here because the rectangle is added directly to the document and not through an editing
    // command.
    edited->YGraphic()->IsBadGraph = true;

    dialogs.Answer = mrCancel;
    Window->DoFileClose();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel));
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(ActiveSurface(), edited);
    // Pages are closed from the last one backwards. The edited page is the last, so its Cancel
    // comes before another page has been removed and the count stays the same.
    EXPECT_FALSE(Window->TryRemoveAllPages()) << "Cancel stops closing all pages";
    EXPECT_EQ(Pages(), pages);
    EXPECT_EQ(Window->GRFPages().GetGRFPage(file), pages - 1);

    // Yes saves, then closes.
    dialogs.Answer = mrYes;
    Window->DoFileClose();
    EXPECT_EQ(Pages(), pages - 1);
    QuarvoPtr<TYClass_Graphic> saved = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    saved->LoadFromFileExt(file);
    // One object from WriteGraphic and the rectangle added above. A count of 1 would mean that the
    // page closed without saving the change.
    EXPECT_EQ(saved->GraphicObjects()->Count(), 2);

    // No discards.
    Window->LoadFile(file, false, true, false);
    ActiveSurface()->YGraphic()->IsBadGraph = true;
    dialogs.Answer = mrNo;
    Window->DoFileClose();
    EXPECT_EQ(Window->GRFPages().GetGRFPage(file), -1);
    // An unchanged page closes without a question.
    dialogs.Shown.clear();
    Window->LoadFile(file, false, true, false);
    Window->DoFileClose();
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

// A stand-in for the chart element (the charts are not linked here): a
// scene of it needs the objects' data.
class TYTestGrf_ChartStandIn : public TY_Quarvo {
    QUARVO_CLASS(TYTestGrf_ChartStandIn, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTestGrf_ChartStandIn)
constexpr quint16 kChartClassID = 310;

// The main section of the page's document, still working without the link
// its chart needs.
TYClass_Section* AddUnfinishedSection(TYClass_Graphic& Doc)
{
    // The result is null when the document has no master section of this class. That is the case
    // for documents made before the section classes were registered, so callers register first and
    // check the pointer.
    auto* sub = dynamic_cast<TYClass_Section*>(Doc.MasterCross());
    if (!sub) return nullptr;
    // A chart scene, an object with a direct position and the link switched off together make a
    // section that cannot be closed as it is. Calling this again on a finished section adds
    // another scene and object and makes it unfinished once more.
    sub->SectionScenes()->AddScene(QStringLiteral("Chart"), YLOT_DrawYDChart, ssot_user);
    sub->SectionObjects()->AddObject()->SetPositionType(spt_direct);
    sub->SectionParams()->SetLinkToObjects(false);
    sub->WorkStarted = true;
    return sub;
}

// A tool window of the tests: which it is, what it was bound to and the
// nodes it was given.
class TRecordingToolWindow : public QWidget, public IQuarvoSectionToolWindow {
public:
    explicit TRecordingToolWindow(TQuarvoSectionToolKind Kind) : FKind(Kind) {}
    TQuarvoSectionToolKind SectionToolKind() const override { return FKind; }
    // The parameter hides the field of the same name, hence this->. Each call replaces the owner,
    // while Nodes keeps growing; both hold bare pointers that own nothing.
    void SetCurrentOwner(TY_Quarvo* Owner) override { this->Owner = Owner; }
    bool AddNode(TYOM_Elementar* Node) override
    {
        Nodes << Node;
        return true;
    }
    TY_Quarvo* Owner = nullptr;
    QList<TYOM_Elementar*> Nodes;

private:
    TQuarvoSectionToolKind FKind;
};
// The editor window receives the tool windows and owns them from then on. Made keeps plain
// pointers in the order of creation, section objects at 0 and site plan objects at 1, and they are
// good only as long as that owner keeps the windows.
class TRecordingToolWindows : public IQuarvoSectionToolWindowsFactory {
public:
    std::vector<std::unique_ptr<QWidget>> CreateToolWindows() override
    {
        std::vector<std::unique_ptr<QWidget>> windows;
        for (TQuarvoSectionToolKind kind :
             {TQuarvoSectionToolKind::SectionObjects, TQuarvoSectionToolKind::SitePlanObjects}) {
            auto window = std::make_unique<TRecordingToolWindow>(kind);
            // The pointer has to be taken before the move, after which the local one is empty.
            Made << window.get();
            windows.push_back(std::move(window));
        }
        return windows;
    }
    QList<TRecordingToolWindow*> Made;
};

// A section or site plan started from a node: the page's objects window is
// bound to its master section or site plan and adds the node itself.
TEST_F(EditorWindow, TheNodeOfASectionOrSitePlanStartGoesThroughItsObjectsWindow)
{
    // The order matters: the classes are registered before the document is made, so that it gets
    // its master section and site plan, and the factory is installed while no window is open, so
    // that the next one asks it for its tool windows.
    RegisterQuarvoGraphicsLogsSectionClasses();
    RegisterQuarvoGraphicsLogsSitePlanClasses();
    Close();
    TRecordingToolWindows factory;
    SetQuarvoSectionToolWindowsFactory(&factory);
    Open();
    ASSERT_EQ(factory.Made.size(), 2);
    Window->DoFileNew(false);
    TYClass_Graphic* doc = ActiveSurface()->YGraphic();
    ASSERT_NE(doc->MasterCross(), nullptr);
    QuarvoPtr<TYOMSY_Folder> node = TY_Quarvo::CreateRoot<TYOMSY_Folder>();
    Window->SetYOMClass(node.get());
    // Message 35 starts the section and 37 the site plan. Neither carries the node; it is taken
    // from what SetYOMClass stored, so the node has to stay alive until the message is delivered.
    QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(35, 0));
    Deliver();
    EXPECT_EQ(factory.Made[0]->Owner, doc->MasterCross());
    EXPECT_EQ(factory.Made[0]->Nodes, QList<TYOM_Elementar*>{node.get()});
    EXPECT_TRUE(factory.Made[1]->Nodes.isEmpty());
    ASSERT_NE(doc->MasterSitePlan(), nullptr);
    QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(37, 0));
    Deliver();
    EXPECT_EQ(factory.Made[1]->Owner, doc->MasterSitePlan());
    EXPECT_EQ(factory.Made[1]->Nodes, QList<TYOM_Elementar*>{node.get()});
    // Taken back before the local pointer releases the node. The window is then closed before the
    // factory is removed, since the factory is a local too, and the last Open gives the fixture a
    // window without it.
    Window->SetYOMClass(nullptr);
    Close();
    SetQuarvoSectionToolWindowsFactory(nullptr);
    Open();
}

// Closing a page with section work finishes it first: without a dialog the
// section takes the link its chart needs; a cancelled dialog keeps the page,
// and closing all pages stops there with the pages not yet removed.
TEST_F(EditorWindow, APageWithSectionWorkFinishesItBeforeItCloses)
{
    // Documents made from now on have their sections.
    RegisterQuarvoGraphicsLogsSectionClasses();
    if (!QuarvoClassRegistry().GetQuarvoClass(kChartClassID))
        RegisterQuarvoClass<TYTestGrf_ChartStandIn>(kChartClassID);
    Window->DoFileNew(false);
    TYClass_Section* section = AddUnfinishedSection(*ActiveSurface()->YGraphic());
    ASSERT_NE(section, nullptr);
    // These checks make sure that the section needs finishing and that the page has no other
    // reason to ask. The one question counted afterwards can then be put down to the finish
    // itself.
    ASSERT_GT(section->SectionObjects()->SchnittBrgC(), 0);
    ASSERT_TRUE(section->RequiresObjectLink());
    ASSERT_FALSE(section->SectionParams()->LinkToObjects());
    ASSERT_TRUE(section->MustShowFinishSectionDialog());
    ASSERT_FALSE(Window->PageNeedsCloseQuery(Window->GetActGRFPage())) << "nothing else to ask";
    // The finish changes the document: its save query follows, No closes.
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    // This asks and finishes but does not remove the page: the count of three further down is the
    // opening page, this one and the next new one.
    EXPECT_TRUE(Window->ConfirmPageClose(Window->GetActGRFPage()));
    EXPECT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(section->SectionParams()->LinkToObjects());
    EXPECT_FALSE(section->MustShowFinishSectionDialog());

    // Three pages, the middle one with section work; the dialog is cancelled.
    Window->DoFileNew(false);
    ASSERT_EQ(Pages(), 3);
    TYClass_Section* middle = AddUnfinishedSection(*Surface(1)->YGraphic());
    ASSERT_NE(middle, nullptr);
    QList<TYClass_Section*> asked;
    // The function gets its answer across by its result: false is a cancelled dialog, true a
    // finished one. It writes into a local list, so it has to be taken out of the window before
    // the test ends.
    Window->SetSectionFinishDialog([&asked](QObject*, TYClass_Section& S, bool, bool&) {
        asked << &S;
        return false;
    });
    EXPECT_FALSE(Window->TryRemoveAllPages());
    // The last page has no section work and went without a question; the middle one was asked and
    // refused. Page 0 was not reached.
    EXPECT_EQ(asked, QList<TYClass_Section*>{middle});
    EXPECT_EQ(Pages(), 2) << "the last page went, the middle one stays";
    // Asked again, the finish goes through: the rest closes.
    AddUnfinishedSection(*Surface(1)->YGraphic());
    Window->SetSectionFinishDialog([&asked](QObject*, TYClass_Section& S, bool, bool&) {
        asked << &S;
        return true;
    });
    EXPECT_TRUE(Window->TryRemoveAllPages());
    EXPECT_EQ(asked.size(), 2);
    Window->SetSectionFinishDialog(nullptr);

    // Without its own, the window asks the one installed for every editor.
    Window->DoFileNew(false);
    TYClass_Section* installed = AddUnfinishedSection(*Surface(Pages() - 1)->YGraphic());
    ASSERT_NE(installed, nullptr);
    // The window's own dialog was reset just before, so this one is used in its place. It is
    // installed for the whole program and has to be reset, or later tests would call into a list
    // that is gone.
    SetQuarvoSectionFinishDialog([&asked](QObject*, TYClass_Section& S, bool, bool&) {
        asked << &S;
        return true;
    });
    EXPECT_TRUE(Window->TryRemoveAllPages());
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.last(), installed);
    SetQuarvoSectionFinishDialog(nullptr);
}

TEST_F(EditorWindow, ASavedDocumentLoadsBackEqual)
{
    ASSERT_TRUE(ActiveSurface()->IsNewGraphic());
    EXPECT_TRUE(Window->GetControlStatus(1003)) << "a new document can be saved";
    TYClass_Graphic* doc = ActiveSurface()->YGraphic();
    AddRectangle(*doc, {100, 100, 700, 500}, WinRGB(10, 200, 30));
    AddText(*doc, QStringLiteral("Borehole B7"), 300, 900);
    doc->CalcAllDraw();
    const QString file = Dir.filePath(QStringLiteral("saved.YGF"));
    int asked = 0;
    // Stands for the file dialog: it fills in the name and returns true, or returns false for a
    // cancel. The counter shows whether a save asked at all; it stays at 1 when the document
    // already has its file.
    Window->AskSaveFileName = [&](QString& Name) {
        ++asked;
        Name = file;
        return true;
    };
    ASSERT_TRUE(Window->DoFileSave());
    EXPECT_EQ(asked, 1) << "a new document asks for its file";
    EXPECT_EQ(ActiveSurface()->GetGraphicFullFileName(), file);
    EXPECT_FALSE(Window->GetControlStatus(1003)) << "nothing to save after the save " << doc->IsBadGraph
                                                 << doc->IsNewGraph << ActiveSurface()->NeedsSave();
    QuarvoPtr<TYClass_Graphic> loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    loaded->LoadFromFileExt(file);
    // The objects and the page settings are compared as the bytes they write to a stream, so a
    // difference in whichever stored property shows up without naming the properties one by one.
    EXPECT_EQ(QuarvoStreamBytes(*loaded->GraphicObjects()), QuarvoStreamBytes(*doc->GraphicObjects()));
    EXPECT_EQ(QuarvoStreamBytes(*loaded->GraphicPage()), QuarvoStreamBytes(*doc->GraphicPage()));
    // A changed document is saved into its file without a question.
    doc->IsBadGraph = true;
    EXPECT_TRUE(Window->GetControlStatus(1003));
    ASSERT_TRUE(Window->DoFileSave());
    EXPECT_EQ(asked, 1);
    // Saved under a layout's name the page is a layout, under a graphic's
    // name a graphic again.
    for (const auto& [name, layout] : {std::pair{"saved.YLO", true}, std::pair{"again.ygf", false}}) {
        // The copy in the capture list is there because structured bindings cannot be captured
        // directly before C++20. The same page is saved twice, so its layout flag has to go to
        // true and back to false.
        Window->AskSaveFileName = [&, name = name](QString& Name) {
            Name = Dir.filePath(QString::fromLatin1(name));
            return true;
        };
        ASSERT_TRUE(Window->DoFileSaveAs()) << name;
        QuarvoPtr<TYClass_Graphic> reread = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        reread->LoadFromFileExt(Dir.filePath(QString::fromLatin1(name)));
        EXPECT_EQ(reread->IsLayout(), layout) << name;
        EXPECT_EQ(ActiveSurface()->Graphic_IsLayout(), layout) << name;
    }
    // A cancelled Save as saves nothing.
    Window->AskSaveFileName = [](QString&) { return false; };
    // Marked as changed first, so that finding the mark still set afterwards shows that the
    // cancelled command did not treat the document as saved.
    doc->IsBadGraph = true;
    EXPECT_FALSE(Window->DoFileSaveAs());
    EXPECT_TRUE(doc->IsBadGraph);

    // A layout list is saved as a list, with its changed layout.
    const QString list =
        WriteLayoutList(QStringLiteral("two.YLL"), {QStringLiteral("One"), QStringLiteral("Two")});
    Window->LoadFile(list, false, true, false);
    EXPECT_FALSE(Window->GetControlStatus(1003));
    AddRectangle(*ActiveSurface()->YGraphic(), {1000, 1000, 1100, 1100}, std::nullopt);
    // The list has a mark of its own for changes, apart from that of the layout shown. It turns
    // the save command on, and the save then writes both layouts; the first holds its own object
    // and the new rectangle.
    ActiveSurface()->SetBadLayoutList(true);
    EXPECT_TRUE(Window->GetControlStatus(1003));
    ASSERT_TRUE(Window->DoFileSave());
    QuarvoPtr<TYClass_LayoutList> reread = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    reread->LoadFromFile(list);
    ASSERT_EQ(reread->LayoutCount(), 2);
    EXPECT_EQ(reread->LayoutAt(0)->GraphicObjects()->Count(), 2);
}

TEST_F(EditorWindow, AToolBarStateQtCannotRestoreGivesTheDefaultLayout)
{
    // A closing window stores its tool bar state, so it has to be closed before the value is
    // written or it would overwrite it. The text is valid Base64, so it is Qt's restoreState that
    // rejects the content and not the decoding.
    Close();
    RegWriteString(QStringLiteral("Toolbars"), QStringLiteral("GRFMAIN"), QStringLiteral("State"),
                   QString::fromLatin1(QByteArray("no state of any tool bars").toBase64()));
    Open();
    const QStringList names = {QStringLiteral("GRFTBMenu"), QStringLiteral("GRFTBFile"),
                               QStringLiteral("GRFTBPage"), QStringLiteral("GRFTBLayout"),
                               QStringLiteral("GRFTBOBJ1"), QStringLiteral("GRFTBOBJ2")};
    for (const QString& name : names) {
        auto* bar = Window->ToolHost()->findChild<QToolBar*>(name);
        ASSERT_NE(bar, nullptr) << name.toStdString();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(Window->ToolHost()->toolBarArea(bar),
                  name.startsWith(QLatin1String("GRFTBOBJ")) ? Qt::LeftToolBarArea : Qt::TopToolBarArea);
    }
    // What the window saves it reads back: a bar moved to the bottom stays there.
    auto* file = Window->ToolHost()->findChild<QToolBar*>(QStringLiteral("GRFTBFile"));
    // addToolBar moves a bar that the window already has. Closing destroys the bar, so the pointer
    // is looked up again by object name, which is also how Qt matches bars to a stored state.
    Window->ToolHost()->addToolBar(Qt::BottomToolBarArea, file);
    Close();
    Open();
    file = Window->ToolHost()->findChild<QToolBar*>(QStringLiteral("GRFTBFile"));
    EXPECT_EQ(Window->ToolHost()->toolBarArea(file), Qt::BottomToolBarArea);
}

// ---- Printing -------------------------------------------------------------------------------------

class FakePrintDialog : public IQuarvoGraphicPrintDialog {
public:
    // The call is counted and MaxPage noted before the answer is given, so a cancelled dialog
    // leaves its trace too. When accepted, the printer is turned to a PDF file, which needs File
    // to be set beforehand.
    bool Execute(QPrinter& Printer, TPrinterDialogRequest& Request) override
    {
        ++Calls;
        MaxPage = Request.MaxPage;
        if (!Accept) return false;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(File);
        Request.AllPages = true;
        return true;
    }
    QString File;
    bool Accept = true;
    int Calls = 0;
    qint32 MaxPage = 0;
};

// An empty result stands for a tool that is not installed, one that did not finish within five
// seconds and one that reported an error alike. Callers can therefore treat it as no answer, not
// as an empty document.
QString RunTool(const QString& Tool, const QStringList& Arguments)
{
    const QString path = QStandardPaths::findExecutable(Tool);
    if (path.isEmpty()) return QString();
    QProcess process;
    process.start(path, Arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class EditorPrinting : public EditorWindow {
protected:
    EditorPrinting()
    {
        RegisterQuarvoGraphicEditor();
        // The program keeps the address of this member, so the destructor has to take it back
        // before the member is gone. The base class opened the window before this body runs and
        // closes it after the destructor's.
        SetQuarvoGraphicPrintDialog(&Dialog);
        Dialog.File = Dir.filePath(QStringLiteral("printed.pdf"));
        // Three pages: each page's own layer (first only, the middle, last
        // only) holds its title.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        doc->GraphicObjects()->AddClassToCollection<TYTestGrf_ThreePages>()->SetElementPosition(0, 0, 2100,
                                                                                                2970);
        const TYL_PageVisibility rules[3] = {YLPV_FirstOnly, YLPV_NotFirstNotLast, YLPV_LastOnly};
        TYClass_Layers* layers = doc->GraphicLayers()->Layers();
        // Page 1 gets the first-only layer, page 2 the middle one and page 3 the last-only one, so
        // each sheet shows a single title. The footer is added without a layer number and appears
        // on all three.
        for (int page = 1; page <= 3; ++page) {
            TYClass_Layer* layer = layers->AddNewLayer(QStringLiteral("Page %1").arg(page));
            layer->SetPageVisibility(rules[page - 1]);
            AddText(*doc, QStringLiteral("Sheet %1 of 3").arg(page), 200, 300, quint8(layer->Number()));
        }
        AddText(*doc, QStringLiteral("Quarvo footer"), 200, 2700);
        layers->CreateVisTab();
        doc->SaveToFile(Dir.filePath(QStringLiteral("sheets.YGF")));
        Window->LoadFile(Dir.filePath(QStringLiteral("sheets.YGF")), true, true, false);
    }
    ~EditorPrinting() override
    {
        SetQuarvoGraphicPrintDialog(nullptr);
        UnregisterQuarvoGraphicEditor();
    }
    FakePrintDialog Dialog;
};

TEST_F(EditorPrinting, AThreePageGraphicPrintsIntoAPdfOfThreeA4Pages)
{
    ASSERT_EQ(ActiveSurface()->YGraphic()->PageCount(), 3);
    // Printing has to step through all the pages, so it starts from page 2: a page left on the
    // first or the last one would be noticed.
    ActiveSurface()->GotoPage(2);
    Window->ExecuteToolButtonClick(1008);
    EXPECT_EQ(Dialog.Calls, 1);
    EXPECT_EQ(Dialog.MaxPage, 3);
    ASSERT_TRUE(QFile::exists(Dialog.File));
    EXPECT_EQ(ActiveSurface()->YGraphic()->ActivePage(), 2) << "the page shown before";
    EXPECT_EQ(ActiveSurface()->YGraphic()->PrintPageCounter, 1);
    const QString info = RunTool(QStringLiteral("pdfinfo"), {Dialog.File});
    // The checks up to here need no outside tool and have already counted. The skip leaves the
    // test, so the contents of the PDF go unchecked where pdfinfo is not available.
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is missing";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Quarvo-System"))) << "the job's title";
    for (int page = 1; page <= 3; ++page) {
        // The same number for the first and last page limits the output to one page, and the dash
        // sends the text to standard output, where RunTool reads it.
        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), Dialog.File, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Sheet %1 of 3").arg(page))) << page << text.toStdString();
        // A second match would mean that a layer of another page was printed along. In the check
        // after it a missing footer gives -1, which is below the title's position and fails as
        // well.
        EXPECT_EQ(text.count(QStringLiteral("Sheet ")), 1) << page;
        EXPECT_GT(text.indexOf(QStringLiteral("Quarvo footer")), text.indexOf(QStringLiteral("Sheet ")))
            << "the title above the footer";
    }
}

TEST_F(EditorPrinting, ACancelledDialogPrintsNothingAndKeepsThePage)
{
    Dialog.Accept = false;
    // Page 3 is neither the opening page nor the one used in the test above, so finding it still
    // active shows that a cancelled print did not move the view.
    ActiveSurface()->GotoPage(3);
    Window->DoFilePrint();
    EXPECT_EQ(Dialog.Calls, 1);
    EXPECT_FALSE(QFile::exists(Dialog.File));
    EXPECT_EQ(ActiveSurface()->YGraphic()->ActivePage(), 3);
    EXPECT_EQ(ActiveSurface()->YGraphic()->PrintPageCounter, 1);
}

}  // namespace
