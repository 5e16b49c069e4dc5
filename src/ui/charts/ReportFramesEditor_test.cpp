// The report frames where a user meets them: a report element on a page of
// the graphic editor, its column and statistics nodes selected in the
// property tree.
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/reports/Quarvo_ReportComputation.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/report/FRM_ReportCol.h"
#include "ui/charts/frames/report/FRM_ReportStat.h"
#include "ui/charts/frames/report/FRM_ReportType.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QAbstractSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// Fixture around one editor window. Open has to run before the other helpers, because Window is
// empty until then. The helpers look up the element, report and columns again from the active
// document instead of storing pointers to them.
class ReportFramesEditor : public GraphicEditorTest::GraphicEditorFixture {
protected:
    // The order counts: RegisterPropertyFrames links the frames that have been added so far, so
    // RegisterQuarvoChartFrames has to come ahead of it.
    ReportFramesEditor()
    {
        RegisterQuarvoChartsClasses();
        RegisterQuarvoReportsClasses();
        RegisterQuarvoChartFrames();
        RegisterPropertyFrames();
    }
    ~ReportFramesEditor() override
    {
        // The destructor body runs before any member is destroyed, so the window closes while
        // Dialogs and Dir still exist.
        GraphicEditorTest::CloseEditorWindow(Window);
        // RegisterQuarvoChartFrames installed a global date hook. Clearing it here keeps it from
        // reaching tests that run after this fixture.
        SetEditTimeAxisDate({});
    }
    // A report on a page, open in the editor and selected.
    void Open(const std::function<void(TYClass_Report&)>& Prepare)
    {
        // The document is built, saved and then loaded by the editor, so the element under test is
        // the one read from the file. Pointers taken inside Prepare do not point at the editor's
        // objects.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* element = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawReport>();
        element->GetBasic()->SetLayer(1);
        // Coordinates are tenths of a millimetre, the unit of the 2100 by 2970 A4 world in
        // VerticalLines, so 300 stands for 30 mm.
        element->SetElementPosition(300, 300, 1500, 1200);
        // Prepare has to run before the save, since only what is in the file reaches the editor.
        Prepare(*element->Report());
        const QString file = Dir.filePath(QStringLiteral("report.YGF"));
        doc->SaveToFile(file);
        Window = std::make_unique<TGRF_MAIN>();
        GraphicEditorTest::OpenEditorWindow(*Window, QSize(1100, 800));
        Window->LoadFile(file, true, true, false);
        QCoreApplication::sendPostedEvents();
        // Without a report element nothing is selected and Open still returns normally. The tests
        // therefore assert Element() right after calling it.
        if (TYClass_DrawReport* e = Element()) {
            GraphicEditing(*Window->ActiveSurface()->YGraphic()).SetSelectionToThis(e);
            Window->Props_Show();
            Window->CheckPropsElement();
            QCoreApplication::sendPostedEvents();
        }
    }
    // Returns the first report element of the active document, or null if it has none.
    TYClass_DrawReport* Element() const
    {
        const TY_Quarvo* objects = Window->ActiveSurface()->YGraphic()->GraphicObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (auto* e = objects->CollectionItemClass<TYClass_DrawReport>(i)) return e;
        return nullptr;
    }
    // Needs an existing element, as the result of Element() is used without a test.
    TYClass_Report* Report() const { return Element()->Report(); }
    // Delivers the queued events before returning, so that ShownFrame can be asked for the node's
    // frame straight afterwards. The result tells whether the tree had the node, which requires
    // its parents to have been expanded.
    bool Select(TY_Quarvo* Node)
    {
        const bool found = Window->GraphicFrameHandler()->SelectObjectNode(Node);
        QCoreApplication::sendPostedEvents();
        return found;
    }
    template <class F>
    F* ShownFrame() const
    {
        // The cast gives null for frames of another class, so the first frame of class F wins. A
        // null result means that the selected node shows no such frame.
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* frame = qobject_cast<F*>(f)) return frame;
        return nullptr;
    }
    // Two sample columns, the names and the depths.
    static void SampleColumns(TYClass_Report& R)
    {
        R.ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
        TYClass_ReportCols* cols = R.ReportCols();
        // Tops the collection up to two, so columns that the report already has are reused.
        // AColumnAddedInTheTreeShowsTheSampleNames relies on this count when it expects three
        // after one click.
        while (cols->Count() < 2)
            cols->AddClassToCollection<TYClass_ReportCol>();
        cols->CollectionItemClass<TYClass_ReportCol>(0)->TextParams()->SetUIEditText(
            QStringLiteral("$SMPNAME$"));
        cols->CollectionItemClass<TYClass_ReportCol>(1)->TextParams()->SetUIEditText(
            QStringLiteral("$SMPDEPTH$"));
    }
    // The second column's width typed as a user does.
    void TypeSecondColumnWidth(const QString& Millimetres)
    {
        TYClass_ReportCol* col = Report()->ReportCols()->CollectionItemClass<TYClass_ReportCol>(1);
        TYClass_ReportColParams* params = col->ColParams();
        // The nodes are made as the tree opens: down from the element.
        for (TY_Quarvo* node :
             std::initializer_list<TY_Quarvo*>{Element(), Element()->ReportParams(), Report(),
                                               Report()->ReportColsDef(), Report()->ReportCols(), col}) {
            EXPECT_TRUE(Select(node)) << node->ClassName().toStdString();
            // Expanding a node creates its children, and the next node in the list is one of them.
            // Skipping a level would leave the following Select without a node to find.
            node->TreeViewUI_ExpandNode(false);
            QCoreApplication::sendPostedEvents();
        }
        // A failed ASSERT leaves only this helper; the calling test carries on to its own checks.
        ASSERT_TRUE(Select(params));
        auto* frame = ShownFrame<TYFRM_ReportColParams>();
        ASSERT_NE(frame, nullptr);
        frame->EDWidth->setFocus();
        // With the old width selected, the typed digits replace it instead of being added to it.
        frame->EDWidth->selectAll();
        QTest::keyClicks(frame->EDWidth, Millimetres);
        QCoreApplication::sendPostedEvents();
        // The image itself is dropped. Grabbing makes the surface paint at once, so the new width
        // also passes through the drawing code.
        Window->ActiveSurface()->grab();
        QCoreApplication::sendPostedEvents();
    }

    // Declared before Window and so destroyed after it: the folder with the loaded file outlasts
    // the editor.
    QTemporaryDir Dir;
    std::unique_ptr<TGRF_MAIN> Window;
    RecordingDialogs Dialogs;
};

// The column's width typed in its node's frame is the column's width in
// the document the editor holds.
TEST_F(ReportFramesEditor, ColumnWidthTypedInTheTreeReachesTheReport)
{
    Open(SampleColumns);
    ASSERT_NE(Element(), nullptr);
    TypeSecondColumnWidth(QStringLiteral("30"));
    // The frame takes millimetres and the model holds tenths, so a typed 30 is stored as 300.
    EXPECT_EQ(Report()->ReportCols()->CollectionItemClass<TYClass_ReportCol>(1)->ColParams()->ColumnWidth(),
              300);
}

// The element the editor holds drawn on an A4 page at 150 dpi: the x
// positions (pixels) of its vertical lines, each the middle of a run of
// columns dark over most of the element's height.
std::vector<double> VerticalLines(TYClass_DrawReport& Element)
{
    // A4 at 150 dpi: 210 / 25.4 * 150 gives 1240 pixels and 297 / 25.4 * 150 gives 1754.
    const QSize a4(1240, 1754);
    const TWO_System world(0, 2970, 2100, 0, 0, a4.height(), a4.width(), 0, false, UnFit);
    // A scratch image for the calculation pass that precedes drawing. Its size does not matter
    // here, but its 150 dpi match the page drawn below.
    TQuarvoImageDC calc(QSize(10, 10), 150);
    Element.CalcDraw(calc);
    TQuarvoImageDC dc(a4, 150);
    Element.DrawPage(&dc, nullptr, world, 1);
    const QImage page = dc.Finish().convertToFormat(QImage::Format_RGB32);
    std::vector<int> dark(size_t(page.width()), 0);
    int most = 0;
    for (int x = 0; x < page.width(); ++x) {
        for (int y = 0; y < page.height(); ++y)
            if (qGray(page.pixel(x, y)) < 128) ++dark[size_t(x)];
        // The darkest column sets the scale, so the element's height in pixels need not be known.
        most = std::max(most, dark[size_t(x)]);
    }
    std::vector<double> lines;
    // The test for most > 0 matters on a blank page: every count of 0 would reach 80 percent of 0,
    // and the whole width would be reported as one line at 619.5.
    for (int x = 0; x < page.width() && most > 0; ++x) {
        // With a darkest column of 700 pixels the limit is 560, which passes over columns that
        // only cross text or horizontal lines.
        if (dark[size_t(x)] < most * 8 / 10) continue;
        const int start = x;
        while (x + 1 < page.width() && dark[size_t(x + 1)] >= most * 8 / 10)
            ++x;
        // Dark columns 400 to 402 give 401.0, and 400 to 401 give 400.5; dividing by 2.0 keeps the
        // half.
        lines.push_back((start + x) / 2.0);
    }
    return lines;
}

// The width typed in the column's frame is the drawn width: 30 mm are
// 177.2 pixels at 150 dpi, within a pixel, between the column's lines.
TEST_F(ReportFramesEditor, AColumnTypedThirtyMillimetresWideIsDrawnSo)
{
    Open([](TYClass_Report& R) {
        SampleColumns(R);
        // Without data the header row draws the columns.
        R.ReportHeader()->SetHeaderWithoutData(true);
        R.ReportCols()->CollectionItemClass<TYClass_ReportCol>(0)->ColParams()->SetColumnTitle(
            QStringLiteral("Sample"));
        R.ReportCols()->CollectionItemClass<TYClass_ReportCol>(1)->ColParams()->SetColumnTitle(
            QStringLiteral("Depth"));
        // Starts at 15 mm, so that the typed 30 mm is a real change.
        R.ReportCols()->CollectionItemClass<TYClass_ReportCol>(1)->ColParams()->SetColumnWidth(150);
    });
    ASSERT_NE(Element(), nullptr);
    const std::vector<double> narrow = VerticalLines(*Element());
    // Two columns have three bounding lines, and the last two enclose the second column.
    ASSERT_GE(narrow.size(), 3u);
    // 15 mm are 88.6 pixels at 150 dpi. Measuring before typing shows that the later width comes
    // from the edit.
    EXPECT_NEAR(narrow.back() - narrow[narrow.size() - 2], 15 / 25.4 * 150, 1.0) << "15 mm before";
    TypeSecondColumnWidth(QStringLiteral("30"));
    const std::vector<double> lines = VerticalLines(*Element());
    // An equal number of lines makes the positions before and after comparable one by one.
    ASSERT_EQ(lines.size(), narrow.size());
    EXPECT_NEAR(lines.back() - lines[lines.size() - 2], 30 / 25.4 * 150, 1.0);
    EXPECT_NEAR(lines[1] - lines[0], narrow[1] - narrow[0], 1.0) << "the first column unchanged";
}

// A column added on the columns' node and given "$INVNAME$" in its frame:
// the report computed over a borehole's samples shows their names in it.
TEST_F(ReportFramesEditor, AColumnAddedInTheTreeShowsTheSampleNames)
{
    Open(SampleColumns);
    ASSERT_NE(Element(), nullptr);
    // The path ends one level above the columns, because their own node only has to be selected to
    // show the collection frame.
    for (TY_Quarvo* node : std::initializer_list<TY_Quarvo*>{Element(), Element()->ReportParams(), Report(),
                                                             Report()->ReportColsDef()}) {
        ASSERT_TRUE(Select(node)) << node->ClassName().toStdString();
        node->TreeViewUI_ExpandNode(false);
        QCoreApplication::sendPostedEvents();
    }
    ASSERT_TRUE(Select(Report()->ReportCols()));
    auto* list = ShownFrame<TYFRM_Collection>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Button(csb_Add), nullptr);
    list->Button(csb_Add)->click();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Report()->ReportCols()->Count(), 3);
    TYClass_ReportCol* added = Report()->ReportCols()->CollectionItemClass<TYClass_ReportCol>(2);
    ASSERT_TRUE(Select(added));
    auto* column = ShownFrame<TYFRM_ReportCol>();
    ASSERT_NE(column, nullptr);
    column->TextMemo->setFocus();
    // A new column says "Text": the user replaces it.
    column->TextMemo->selectAll();
    QTest::keyClicks(column->TextMemo, QStringLiteral("$INVNAME$"));
    QCoreApplication::sendPostedEvents();
    // The text is in the column without any confirming step: the frame writes it while the user
    // types.
    EXPECT_EQ(added->TextParams()->Text(), QStringLiteral("$INVNAME$"));

    // A borehole with three samples, as the element's frame object holds it.
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Table type 1 is the main table and 9 holds the samples. The same numbers fetch the tables
    // from the object below.
    for (auto [desc, type, fields] :
         {std::tuple{"LOC", 1, QStringList{"PRJ_ID", "LOCID", "LONGNAME"}},
          std::tuple{"SMP", 9, QStringList{"PRJ_ID", "LOCID", "INVID", "SMPNAME", "SMPDEPTH", "INVNAME"}}}) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        s->GetDescription()->SetTab_Type(quint16(type));
        s->GetDescription()->SetIsMainTab(type == 1);
        for (const QString& f : fields)
            s->GetFieldDefs()->AddField(f, QStringLiteral("C"), 16, 0);
    }
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BH"));
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    type->CoreTableNames()->AddString(QStringLiteral("SMP"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    // The definitions have to be complete by now, since the object is set up from them under the
    // type descriptor "BH".
    object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BH"), *defs);
    object->TABLES_TableNeeded(1)->AppendObjectRecord(false);
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    for (const char* name : {"S 1", "S 2", "S 3"}) {
        TYClass_Record* r = samples->AppendObjectRecord(false);
        // All samples share the name "x", so a column that showed SMPNAME instead of INVNAME would
        // fail the comparison.
        r->SetValue(samples->FindFieldIndex(QStringLiteral("SMPNAME")), QStringLiteral("x"));
        r->SetValue(samples->FindFieldIndex(QStringLiteral("INVNAME")), QString::fromLatin1(name));
    }
    TQuarvoReportGrid grid;
    ASSERT_TRUE(ComputeTableGrid(*Report(), *object, *samples, {}, grid));
    QStringList third;
    // Index 2 is the added column. For a row that is too short, value() gives an empty string, so
    // the comparison fails without an access out of range.
    for (const QStringList& row : GridToDrawReport(*Report(), grid)->GetContentRows())
        third << row.value(2);
    EXPECT_EQ(third, (QStringList{QStringLiteral("S 1"), QStringLiteral("S 2"), QStringLiteral("S 3")}));
}

// Adds nothing to the fixture. The separate name makes a test suite of its own, which a test
// filter can select or leave out.
class ChartFramesScreenshotsReports : public ReportFramesEditor {};

TEST_F(ChartFramesScreenshotsReports, ColumnsAndStatistics)
{
    Open(SampleColumns);
    ASSERT_NE(Element(), nullptr);
    TypeSecondColumnWidth(QStringLiteral("30"));
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-report-columns"));
    // The report made a statistics report in its type frame: the tree then
    // shows the statistics node.
    ASSERT_TRUE(Select(Report()));
    auto* type = ShownFrame<TYFRM_ReportType>();
    ASSERT_NE(type, nullptr);
    // Clicks 6 pixels from the left edge at half height, on the round indicator, so the hit does
    // not depend on the length of the caption.
    QTest::mouseClick(type->RBDBMesswerte, Qt::LeftButton, {}, QPoint(6, type->RBDBMesswerte->height() / 2));
    // The enumerator serves as the list index, so the entries of the combo box have to stand in
    // the order of the enumeration.
    type->CBCalcReport->setCurrentIndex(grfcrp_Statistic);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Report()->IsReportStatistic());
    ASSERT_TRUE(Select(Report()->ReportStat()));
    auto* stat = ShownFrame<TYFRM_ReportStat>();
    ASSERT_NE(stat, nullptr);
    QTest::mouseClick(stat->RB2, Qt::LeftButton, {}, QPoint(6, stat->RB2->height() / 2));
    // The second radio button stands for monthly periods, and the click alone has to bring that
    // value into the model.
    EXPECT_EQ(Report()->ReportStat()->TimePeriod(), repStat_monthly);
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-report-statistics"));
}

}  // namespace
