// The window's remaining preferences and view commands: the node display of
// polylines as the page shows it, Preferences over the undo steps of all
// pages, the fill pattern definition, the file commands that change
// nothing, and F5.
#include "ui/graphics/TGRF_MAIN.h"

#include "core/TY_Resources.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

using namespace GraphicEditorTest;

namespace {

// Fixture with one open editor window per test. The options are one object for the whole program,
// so a copy is taken before the window exists and written back after it has closed. A test may
// therefore set undo limits, panel side or node display directly and leave nothing behind for the
// next one.
class EditorOptions : public GraphicEditorFixture {
protected:
    // FSaved is initialised ahead of the constructor body, so it holds the options as they were
    // before the window could touch them.
    EditorOptions() : FSaved(GraphicEditorOptions())
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window);
        Deliver();
    }
    ~EditorOptions() override
    {
        // The window goes first: whatever it still writes to the options while closing is then
        // overwritten by the saved copy.
        CloseEditorWindow(Window);
        GraphicEditorOptions() = FSaved;
    }
    static void Deliver()
    {
        // Several rounds, so that events posted while earlier ones are being handled get their
        // turn too. Only posted events are sent; this does not wait for timers.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // Asked anew on each call, because the active page changes during a test: after command 1002
    // it is the new page. Doc() builds on it without a null check and so needs an active page.
    TYGPaintForm* S() const { return Window->ActiveSurface(); }
    TYClass_Graphic* Doc() const { return S()->YGraphic(); }
    // Puts a document on the active page by way of its stream bytes. The page works on what it
    // read, so elements and pointers made on Document are not those on the page: after this call,
    // use Doc(). It also lets one document be bound to two pages.
    void Bind(TYClass_Graphic& Document, const QString& Name)
    {
        // Set before loading, since the tests that count undo steps include the one a freshly
        // loaded page already has.
        S()->AllowBackStep = true;
        S()->LoadGraphFromStream(QuarvoStreamBytes(Document), Dir.filePath(Name));
        Deliver();
    }
    // Builds a polyline on layer 1 from points in page coordinates. The extent is set last, once
    // all points are in.
    static TYClass_DrawPolyLine* AddPolyLine(TYClass_Graphic& Doc, std::initializer_list<QPoint> Points)
    {
        auto* poly = Doc.GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
        for (const QPoint p : Points)
            poly->PolyPoints()->AddPoint(p.x(), p.y(), 0, 0, false);
        poly->GetOutLine()->SetStyle(1);
        poly->GetBasic()->SetLayer(1);
        poly->SetExtention();
        return poly;
    }
    // RGB32 has no alpha channel, so every pixel reads back opaque and can be compared directly
    // with plain white.
    QImage Painted() const { return S()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether the node mark at the page point shows: a pixel inside the
    // mark, above the horizontal segment through the node.
    bool NodeShown(const QImage& Image, QPoint PagePoint) const
    {
        // The offset is in screen pixels, after the conversion: a node that lands at (60, 30) is
        // probed at (62, 28), off the line itself, which would also differ from white. The point
        // must lie inside the view, because pixelColor yields an invalid colour outside the image
        // and that counts as different from white.
        const TWO_System world = S()->CreateScreenWorld();
        const QPoint at(world.ConWX(PagePoint.x()) + 2, world.ConWY(PagePoint.y()) - 2);
        return Image.pixelColor(at) != QColor(Qt::white);
    }
    void ChooseTool(qint32 Tag)
    {
        // setChecked does not emit triggered, so the command itself is run separately on the next
        // line.
        Window->CommandAction(Tag)->setChecked(true);
        Window->ExecuteToolButtonClick(Tag);
    }

    std::unique_ptr<TGRF_MAIN> Window;

private:
    TGraphicEditorOptions FSaved;
};

// ---- Show polygon points (216)

TEST_F(EditorOptions, NodesShowForEveryPolylineWithTheSwitchAndForTheEditedOneOnceInNodeEditing)
{
    // Two polylines whose middle nodes are no corners of their extents (the
    // selection marks stand there).
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    // NodeShown needs a horizontal segment through the probed node, hence three points on one
    // height: 600 lies between 300 and 900 in both polylines. The second stands well below the
    // first, so the marks of one cannot be taken for those of the other.
    AddPolyLine(*doc, {{300, 300}, {600, 300}, {900, 300}, {900, 900}});
    AddPolyLine(*doc, {{300, 1500}, {600, 1500}, {900, 1500}, {900, 1800}});
    Bind(*doc, QStringLiteral("polys.YGF"));
    // Element 0 is the polyline at height 300, the first one added. It stays selected through all
    // cases; only the switch and the mode vary.
    GraphicEditing(*Doc()).SetSelectionToThis(Doc()->GraphicObjects()->ElementAt(0));
    const QPoint edited(600, 300), other(600, 1500);

    const struct {
        const char* What;
        bool Switch;
        quint8 Mode;
        bool Edited, Other;
    } cases[] = {
        {"pointer, switch off: no nodes", false, YLOT_Null, false, false},
        {"node editing: the selected polyline's nodes", false, YLOT_PolyEdit, true, false},
        {"switch on: every polyline's nodes", true, YLOT_Null, true, true},
        // The drawing showed them already: inverted once more they would vanish.
        {"switch on and node editing: still shown", true, YLOT_PolyEdit, true, true},
    };
    // The cases share one window and carry their state on. Command 216 toggles rather than sets,
    // so it runs only where the switch differs from the wanted value; the fourth case keeps what
    // the third turned on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        if (GraphicEditorOptions().ShowPolyPoints != c.Switch) Window->ExecuteToolButtonClick(216);
        ASSERT_EQ(GraphicEditorOptions().ShowPolyPoints, c.Switch);
        EXPECT_EQ(Window->CommandAction(216)->isChecked(), c.Switch);
        S()->SetObjectType(c.Mode);
        const QImage image = Painted();
        EXPECT_EQ(NodeShown(image, edited), c.Edited);
        EXPECT_EQ(NodeShown(image, other), c.Other);
    }
}

TEST_F(EditorOptions, ThePreferencesMenuChecksShowPolygonPointsByTheProgramWideSwitch)
{
    QMenu* menu = Window->OptionsMenu();
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(Window->CommandAction(216));
    // indexOf gives -1 for a missing item, and 0 would mean nothing stands before it. Both stop
    // the test here, before items[at - 1] is read.
    ASSERT_GT(at, 0);
    EXPECT_EQ(items[at - 1], Window->CommandAction(215)) << "after All layers";
    EXPECT_EQ(items[at + 1], Window->CommandAction(217)) << "before Snap preferences";
    EXPECT_EQ(items.back(), Window->CommandAction(219)) << "Preferences... last";
    EXPECT_EQ(Window->CommandAction(219)->text(), GetResString(1544) + QStringLiteral("..."));

    // Another window (or an earlier one) switched it: the menu shows it.
    GraphicEditorOptions().ShowPolyPoints = true;
    // Emitting the signal runs the menu's refresh without opening it. The option was set past the
    // action, so the check mark can only come from that handler.
    emit menu->aboutToShow();
    EXPECT_TRUE(Window->CommandAction(216)->isChecked());
    // A checkable action flips its own mark when triggered. DoOptPP negates the option instead and
    // then sets the mark from it, so starting from true both must end at false.
    Window->CommandAction(216)->trigger();
    EXPECT_FALSE(GraphicEditorOptions().ShowPolyPoints);
    EXPECT_FALSE(Window->CommandAction(216)->isChecked());
}

// ---- Preferences (219)

TEST_F(EditorOptions, PreferencesShowsTheUndoStepsOfAllPagesAndThenHoldsEveryPageToTheLimits)
{
    // Six is above what either page collects below, so the limit drops no step before the dialog
    // opens. PropertyAlign 0 puts the panel at the left, which gives the later change to 1 a
    // visible effect.
    GraphicEditorOptions().UndoStepCount = 6;
    GraphicEditorOptions().PropertyAlign = 0;
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {200, 200, 600, 500}, WinRGB(200, 40, 40));
    Bind(*doc, QStringLiteral("first.YGF"));
    for (int i = 0; i < 3; ++i)
        GraphicEditing(*Doc()).StoreToBackStream(QStringLiteral("step "), 1520, true);
    // Opens a second page and makes it the active one, so the next Bind and StoreToBackStream go
    // there and the first page keeps its steps in the background.
    Window->ExecuteToolButtonClick(1002);
    ASSERT_EQ(Window->GRFPages().Count(), 2);
    Bind(*doc, QStringLiteral("second.YGF"));
    GraphicEditing(*Doc()).StoreToBackStream(QStringLiteral("step "), 1520, true);
    qint32 count = 0;
    qint64 memory = 0;
    // Summed page by page here, as a figure independent of the one the command passes to the
    // dialog.
    for (int i = 0; i < 2; ++i) {
        count += Window->GRFPages().Page(i)->GRFWin()->GetBackStepCount();
        memory += Window->GRFPages().Page(i)->GRFWin()->GetBackStepMemory();
    }
    // Three stored steps and one from loading on the first page, one stored and one from loading
    // on the second.
    ASSERT_EQ(count, 4 + 2);
    // The panel has to be showing: DoOptEnv moves it to the other side only while
    // Props_PageActive() holds.
    Window->Props_Show();
    ASSERT_FALSE(Window->PropertyPanel().AtRight());

    // No real sum is negative, so -1 makes the comparisons fail if the dialog never appears.
    qint32 shownCount = -1, shownMemory = -1;
    QString information;
    // Registered before the command runs, because the modal dialog holds up ExecuteToolButtonClick
    // until it is closed.
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TDLG_GRF_Umgebung*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shownCount = dialog->DlgBSCount;
        shownMemory = dialog->DlgBSMemory;
        information = dialog->P2_ActMem->text();
        // What OK leaves behind (the dialog's own tests cover OK itself):
        // two steps kept, the panel at the right.
        GraphicEditorOptions().UndoStepCount = 2;
        GraphicEditorOptions().PropertyAlign = 1;
        // Rejected on purpose: DoOptEnv does not look at the answer. It trims the pages and
        // compares the panel side before and after in either case, so the two values set above
        // still take effect.
        static_cast<QDialog*>(Modal)->reject();
    });
    Window->ExecuteToolButtonClick(219);
    EXPECT_EQ(shownCount, count);
    EXPECT_EQ(shownMemory, memory);
    EXPECT_EQ(information, TGraphicEnvironmentController::UndoInformation(count, qint32(memory)));
    // The first page has to drop from 4 steps to 2 although it is not the active one; the second
    // already stands at the limit and keeps both.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Window->GRFPages().Page(i)->GRFWin()->GetBackStepCount(), 2) << i;
    EXPECT_TRUE(Window->PropertyPanel().AtRight()) << "the shown panel moves to its new side";
}

// ---- Fill pattern definition (241) and the view menu

TEST_F(EditorOptions, TheFillPatternDefinitionShowsTheSignsTextForAFillPatternGraphicOnly)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->SetDescription(QStringLiteral("Hatch"));
    const auto layer = [&](const char* Name) {
        return quint8(doc->GraphicLayers()->LayerNeeded(QLatin1String(Name), true, false)->Number());
    };
    // The size drawn here, 200 by 100, comes back as [20,10] behind the description in the first
    // line of the definition.
    doc->OBJECTS_AddRectangle(nullptr, 1000, 1000, 200, 100, layer("fill pattern rectangle"), nullptr);
    doc->OBJECTS_AddLine(nullptr, 1000, 1000, 200, 100, layer("fill pattern symbols"), nullptr);
    Bind(*doc, QStringLiteral("hatch.YGF"));
    ASSERT_TRUE(S()->IsSignGraphic());
    QStringList expected;
    // The same operation supplies the text expected in the dialog, so that comparison covers only
    // the way to the dialog. The checks on the line count and the first line pin down the content.
    ASSERT_TRUE(GraphicOperations(*Doc()).CreateSignFromGraphic(expected));
    ASSERT_GE(expected.size(), 3);
    EXPECT_EQ(expected[0], "Hatch[20,10]");

    QMenu* view = Window->ViewMenu();
    emit view->aboutToShow();
    EXPECT_TRUE(Window->CommandAction(241)->isVisible());
    EXPECT_TRUE(view->actions().contains(Window->CommandAction(241)));

    QString caption, text;
    QSize size;
    WidgetTest::WhenModal([&](QWidget* Modal) {
        auto* memo = qobject_cast<TDlgShowMemo*>(Modal);
        ASSERT_NE(memo, nullptr);
        caption = memo->windowTitle();
        text = memo->AMemo->toPlainText();
        size = memo->size();
        EXPECT_TRUE(memo->AMemo->isReadOnly());
        memo->accept();
    });
    Window->ExecuteToolButtonClick(241);
    EXPECT_EQ(caption, GetResString(2838));
    EXPECT_EQ(text, expected.join(QLatin1Char('\n')));
    EXPECT_EQ(size, QSize(459, 331));
    EXPECT_FALSE(Doc()->IsBadGraph) << "showing it changes nothing";

    // Any other document: no item, and the command opens nothing.
    QuarvoPtr<TYClass_Graphic> plain = NewDocument();
    AddRectangle(*plain, {200, 200, 600, 500}, WinRGB(200, 40, 40));
    Bind(*plain, QStringLiteral("plain.YGF"));
    // Loading a document does not touch the menu; the item's visibility changes only when the menu
    // is about to show.
    emit view->aboutToShow();
    EXPECT_FALSE(Window->CommandAction(241)->isVisible());
    // Run although its item is hidden: the command must hold back by itself, not rely on the menu.
    // No modal handler is registered this time, as no dialog is expected.
    Window->ExecuteToolButtonClick(241);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EditorOptions, TheViewMenuHoldsThePageCommandsByTheSurfacesPageChecks)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* pages = doc->GraphicObjects()->AddClassToCollection<TYTestGrf_ThreePages>();
    pages->SetElementPosition({100, 100, 200, 200});
    pages->GetBasic()->SetLayer(1);
    Bind(*doc, QStringLiteral("pages.YGF"));
    QMenu* view = Window->ViewMenu();
    for (qint32 tag : {226, 228, 229, 230})
        EXPECT_TRUE(view->actions().contains(Window->CommandAction(tag))) << tag;
    EXPECT_EQ(Window->CommandAction(226)->text(), GetResString(1103));

    emit view->aboutToShow();
    // Compares the items with the surface's own checks; the fixed expectations after it make sure
    // that the two differ here, one true and one false.
    EXPECT_EQ(Window->CommandAction(228)->isEnabled(), S()->CanDoPageDown());
    EXPECT_EQ(Window->CommandAction(229)->isEnabled(), S()->CanDoPageUp());
    ASSERT_TRUE(S()->CanDoPageDown());
    EXPECT_FALSE(S()->CanDoPageUp()) << "on the first page";
    Window->CommandAction(228)->trigger();
    // Paging does not refresh the items, so the menu has to be announced again before 229 is
    // looked at.
    emit view->aboutToShow();
    EXPECT_TRUE(Window->CommandAction(229)->isEnabled()) << "the second page has one before it";
}

// ---- The file commands without action (1009, 1012 to 1014)

TEST_F(EditorOptions, PrintReportAndTheExportsChangeNothingButPrintReportLeavesTheTool)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {200, 200, 600, 500}, WinRGB(200, 40, 40));
    Bind(*doc, QStringLiteral("inert.YGF"));
    // Taken from the page's document after loading, so that it is compared with bytes of the same
    // object later on.
    const QByteArray before = QuarvoStreamBytes(*Doc());
    const qint32 steps = Doc()->GetBackStepCount();
    const struct {
        qint32 Tag;
        quint8 ModeAfter;
    } cases[] = {{1009, YLOT_Null}, {1012, YLOT_DrawLine}, {1013, YLOT_DrawLine}, {1014, YLOT_DrawLine}};
    // The line tool is chosen afresh in each round, because 1009 leaves the pointer active. Tool
    // 1051 must be checked exactly when the mode is back at YLOT_Null, which holds for 1009 alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        ChooseTool(1052);
        ASSERT_EQ(S()->YLObjType, YLOT_DrawLine);
        Window->ExecuteToolButtonClick(c.Tag);
        EXPECT_EQ(S()->YLObjType, c.ModeAfter);
        EXPECT_EQ(Window->CommandAction(1051)->isChecked(), c.ModeAfter == YLOT_Null);
        EXPECT_EQ(QuarvoStreamBytes(*Doc()), before);
        EXPECT_FALSE(Doc()->IsBadGraph);
        EXPECT_EQ(Doc()->GetBackStepCount(), steps);
        EXPECT_EQ(Window->GRFPages().Count(), 1);
    }
}

TEST_F(EditorOptions, PrintReportAndTheExportsStandInTheirPlacesButAreNeitherShownNorEnabled)
{
    // In place: Print report beside Print, Export before Import.
    auto* fileBar = Window->ToolHost()->findChild<QToolBar*>(QStringLiteral("GRFTBFile"));
    const QList<QAction*> buttons = fileBar->actions();
    const qsizetype print = buttons.indexOf(Window->CommandAction(1008));
    ASSERT_GE(print, 0);
    ASSERT_LT(print + 1, buttons.size());
    EXPECT_EQ(buttons[print + 1], Window->CommandAction(1009));
    QMenu* file = Window->FileMenu();
    QStringList items;
    for (QAction* a : file->actions())
        items << a->objectName();
    // Neighbours in this order differ by one. Were both missing, 0 would be compared with -1 and
    // the check would fail.
    EXPECT_EQ(items.indexOf(QStringLiteral("CmdFileExportItem")) + 1,
              items.indexOf(QStringLiteral("CmdFileImportItem")));
    QMenu* exports = Window->ExportMenu();
    ASSERT_EQ(exports->actions().size(), 3);
    EXPECT_EQ(exports->title(), GetResString(1680));

    // What would offer them: elements, a report inside an object frame, a
    // current report. They do nothing, so they are not offered.
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->SetElementPosition({100, 100, 1000, 1000});
    frame->GetBasic()->SetLayer(1);
    // A plain rectangle that carries the report's ident, placed in the frame's own collection
    // rather than directly on the page.
    auto* report = frame->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    report->GetBasic()->SetIdent(YLOT_DrawReport);
    Bind(*doc, QStringLiteral("frame.YGF"));
    S()->ActReport = 0;
    // Items are refreshed in two ways, by the menu's handler and by SetControlStatus. Both run, so
    // that neither can bring the export item or Print report back.
    emit file->aboutToShow();
    Window->SetControlStatus();
    QAction* exportItem = nullptr;
    for (QAction* a : file->actions())
        if (a->menu() == exports) exportItem = a;
    ASSERT_NE(exportItem, nullptr);
    EXPECT_FALSE(exportItem->isVisible());
    EXPECT_FALSE(exportItem->isEnabled());
    EXPECT_FALSE(Window->CommandAction(1009)->isVisible());
    for (qint32 tag : {1009, 1012, 1013, 1014})
        EXPECT_FALSE(Window->GetControlStatus(tag)) << tag;
}

// ---- The menu items of Object properties, Choose drawing layer and Page layout; the tab's menu

TEST_F(EditorOptions, ObjectPropertiesDrawingLayerAndPageLayoutStandInTheirMenusByTheirRules)
{
    // True if Item stands directly ahead of Before, or is the last one when Before is null. With
    // three items, the one at index 1 passes if Before is at index 2, and the one at index 2
    // passes with null.
    const auto follows = [](QMenu* Menu, QAction* Item, QAction* Before) {
        const QList<QAction*> items = Menu->actions();
        const qsizetype at = items.indexOf(Item);
        return at >= 0 &&
               (Before ? at + 1 < items.size() && items[at + 1] == Before : at == items.size() - 1);
    };
    EXPECT_TRUE(follows(Window->EditMenu(), Window->CommandAction(115), nullptr));
    EXPECT_TRUE(follows(Window->ArangeMenu(), Window->CommandAction(210), Window->CommandAction(212)));
    EXPECT_TRUE(follows(Window->FileMenu(), Window->CommandAction(1007), Window->CommandAction(1008)));
    EXPECT_EQ(Window->CommandAction(115)->text(), GetResString(1096) + QStringLiteral("\tF11"));

    // A document that can be edited, the panel hidden: all three offered.
    emit Window->EditMenu()->aboutToShow();
    // Items 115 and 210 are set by the handlers of their menus, while 1007 has none and takes its
    // state from SetControlStatus.
    emit Window->ArangeMenu()->aboutToShow();
    Window->SetControlStatus();
    for (qint32 tag : {115, 210, 1007})
        EXPECT_TRUE(Window->CommandAction(tag)->isEnabled()) << tag;
    // Page layout opens the panel on the page: Object properties is then off.
    Window->CommandAction(1007)->trigger();
    ASSERT_TRUE(Window->Props_PageActive());
    emit Window->EditMenu()->aboutToShow();
    EXPECT_FALSE(Window->CommandAction(115)->isEnabled());

    // A quick layout cannot be edited: no drawing layer, no page layout.
    // (The panel lets go before the page's document is replaced.)
    Window->Props_Close();
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
    Bind(*doc, QStringLiteral("quick.YLO"));
    // Set on the page's document after loading, since that is the one Graphic_CanEdit() of the
    // surface answers for.
    Doc()->SetIsQuickLayout(true);
    ASSERT_FALSE(S()->Graphic_CanEdit());
    emit Window->ArangeMenu()->aboutToShow();
    Window->SetControlStatus();
    EXPECT_FALSE(Window->CommandAction(210)->isEnabled());
    EXPECT_FALSE(Window->CommandAction(1007)->isEnabled());
}

TEST_F(EditorOptions, ATabsMenuLeavesOutTheImportAndTheSeparatorsThatWouldStandAlone)
{
    // Lists what a user would see: hidden items are left out and a visible separator becomes "-",
    // so separators can be counted and the last entry checked.
    auto shown = [](QMenu& Menu) {
        QStringList names;
        for (QAction* a : Menu.actions())
            if (a->isVisible()) names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    };
    QStringList fromTab;
    // The names are copied at once, because the next opening of the same menu changes which items
    // are visible.
    Window->OnShowFileMenu = [&](QMenu& Menu) { fromTab = shown(Menu); };
    QTabBar* bar = Window->PageCt()->tabBar();
    emit bar->customContextMenuRequested(bar->tabRect(bar->currentIndex()).center());
    EXPECT_FALSE(fromTab.contains(QStringLiteral("CmdFileImportItem")));
    EXPECT_TRUE(fromTab.contains(QStringLiteral("CmdFilePage")));
    // Save ... Close, then one separator before Page layout and Print, then
    // the layout list: no separator before it nor at the end.
    EXPECT_EQ(fromTab.count(QStringLiteral("-")), 1) << fromTab.join(u' ').toStdString();
    EXPECT_NE(fromTab.back(), QStringLiteral("-"));

    // The same menu opened from the menu bar: the tab's choice must not stick, so the import is
    // back.
    emit Window->FileMenu()->aboutToShow();
    const QStringList own = shown(*Window->FileMenu());
    EXPECT_TRUE(own.contains(QStringLiteral("CmdFileImportItem")));
    // Two more than from the tab, namely the separators ahead of the export item and of 1018,
    // which the handler hides there.
    EXPECT_EQ(own.count(QStringLiteral("-")), 3) << "before Print, the layout list and Close window";
}

TEST_F(EditorOptions, LayerBoundariesNeedASectionLine)
{
    // Both calls come before the document is made, so that its master cross can be a
    // TYClass_Section; the dynamic_cast below checks that it is.
    AddQuarvoGraphicsLogsSectionClassRegistration();
    RegisterQuarvoClasses();
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* section = dynamic_cast<TYClass_Section*>(doc->MasterCross());
    ASSERT_NE(section, nullptr);
    Bind(*doc, QStringLiteral("section.YGF"));
    const struct {
        int Points;
        bool Enabled;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    // Points are only ever added, so the cases must stay in ascending order. One point is the edge
    // case: a section exists but does not yet form a line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Points);
        // Fetched from the page's document; the section looked at above belongs to the source
        // document and would not affect the command.
        auto* points = dynamic_cast<TYClass_Section*>(Doc()->MasterCross())->SectionPoints();
        while (points->Count() < c.Points)
            points->AddClassToCollection<TYClass_SectionPoint>();
        EXPECT_EQ(Window->GetControlStatus(1017), c.Enabled);
        EXPECT_TRUE(Window->GetControlStatus(1016)) << "polylines go anywhere on an editable page";
    }
}

// ---- F5

TEST_F(EditorOptions, F5IsTheWindowsWithoutCtrlAndAltAndChangesNothingInTheDetailView)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {200, 200, 600, 500}, WinRGB(200, 40, 40));
    Bind(*doc, QStringLiteral("keys.YGF"));
    const QByteArray before = QuarvoStreamBytes(*Doc());
    // Shift makes no difference to F5, while Ctrl or Alt leaves the key unconsumed for others to
    // handle.
    const struct {
        Qt::KeyboardModifiers Modifiers;
        bool Consumed;
    } cases[] = {{Qt::NoModifier, true},
                 {Qt::ShiftModifier, true},
                 {Qt::ControlModifier, false},
                 {Qt::AltModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Modifiers));
        EXPECT_EQ(Window->KeyDown(Qt::Key_F5, c.Modifiers), c.Consumed);
        // Checked for every modifier, so a key press that is passed on must leave the document
        // unchanged as well.
        EXPECT_EQ(QuarvoStreamBytes(*Doc()), before);
        EXPECT_EQ(Window->GRFPages().Count(), 1);
    }
}

}  // namespace
