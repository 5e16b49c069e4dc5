/*
 * Checks how a report element puts its lines on pages, reports a layout that fails, aligns itself,
 * draws its pages and finds the line under a point. The paging tests feed made-up lines of known
 * height through `SetLines`, lay them out with `CalcDrawWith` and a substitute measurer, and then
 * read the page ranges. The drawing tests build a real report of three columns, lay it out on an
 * image device and look at pixels or compare a stored picture. In both groups the layout has to
 * run after the lines are set, because the pages, offsets and heights that are read come from it.
 */
#include "graphics/reports/TYClass_DrawReport.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/reports/ReportTextMeasurerFake_test.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_ReportCol.h"

#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString kReportGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The pictures need Qt's GUI application and the test fonts. It lives
// only as long as a picture test: the other tests of this program read
// fonts as a program without one does (their stored character sets stay).
class TScopedGuiApplication {
public:
    // Leaves an application that already exists in place and then owns nothing, so the end of this
    // object does not take away somebody else's.
    TScopedGuiApplication()
    {
        if (!QGuiApplication::instance()) FApp = std::make_unique<QGuiApplication>(FArgc, FArgv);
        PictureTest::UseTestFonts();
    }

private:
    // QGuiApplication takes argc by reference and goes on using argc and argv while it lives. They
    // are therefore members declared before `FApp`: members die in reverse order, so the
    // application goes first.
    int FArgc = 1;
    // The name has 19 characters, and the 20th byte holds the closing zero; a longer name needs a
    // larger array.
    char FName[20] = "quarvo_reports_test";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<QGuiApplication> FApp;
};

// Base of the paging tests. Without margins, 100 units of height are free for lines, so the
// expected pages can be worked out by adding the heights given to `SetLines`.
class DrawReport : public ReportsTest {
protected:
    DrawReport()
    {
        Element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        TYClass_ReportLayout& layout = *Element->Report()->ReportLayout();
        layout.SetTopMargin(0);
        layout.SetBottomMargin(0);
        layout.SetLeftMargin(0);
        layout.SetRightMargin(0);
        Element->SetElementPosition(0, 0, 500, 100);
    }

    // A drawn report of lines given as heights ("30"), page breaks ("P")
    // and repeated captions ("C", one text line high).
    void SetLines(const QStringList& Kinds)
    {
        // Builds a new drawn report on each call and hands it to the element, so a test may call
        // this again with other lines but must then lay out again before it reads pages.
        auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        // With a drawn header part of the 100 units would be taken, and the sums in the tests
        // would no longer hold.
        drawn->GetHeader()->SetDrawHeader(false);
        for (const QString& kind : Kinds) {
            TYClass_YReportLine* line = drawn->GetLines()->AddLine();
            TYClass_YReportCell* cell = line->Cells()->AddCell();
            if (kind == QLatin1String("P")) {
                // `CalculateSizeOfLine` gives such a line no height, so it counts as a line in the
                // page ranges but takes no space.
                cell->SetCellType(rpct_NewPage);
            } else if (kind == QLatin1String("C")) {
                cell->SetCellText(QStringLiteral("Caption"));
                cell->LaborCellFlag = grcf_ReportLaborDynCaptionFixed;
                cell->RepeatDynCaption = true;
            } else {
                cell->SetCellType(rpct_EmptyLine);
                cell->SetCellText(kind);
            }
        }
        Element->SetGraphicDrawReport(std::move(drawn));
    }
    QStringList Repeated(const QString& Kind, int Count)
    {
        QStringList list;
        for (int i = 0; i < Count; ++i)
            list << Kind;
        return list;
    }
    std::vector<std::pair<int, int>> Pages() const
    {
        // The pairs are the first and last line of a page, counted from 0 with both ends included.
        // Captions inserted by the layout are lines too and shift the numbers after them.
        std::vector<std::pair<int, int>> pages;
        for (const TPagePictRange& range : Element->FlexPages().PagePictures)
            pages.emplace_back(range.BeginPic, range.EndPic);
        return pages;
    }
    int InsertedCaptions() const
    {
        // Counts the captions the layout added, not the one `SetLines` made, because that one does
        // not carry the `InsertedDynCaption` mark.
        int count = 0;
        for (int i = 0; i < Element->GraphicDrawReport()->LineCount(); ++i)
            count += Element->GraphicDrawReport()->LineAt(i)->InsertedDynCaption;
        return count;
    }

    QuarvoPtr<TYClass_DrawReport> Element;
    TFixedReportTextMeasurer Measurer;
};

using PageList = std::vector<std::pair<int, int>>;

// Three lines of 30 take 90 of the 100 units and a fourth would need 120, so ten lines give pages
// of 3, 3, 3 and 1.
TEST_F(DrawReport, LinesArePagedByTheElementsHeight)
{
    SetLines(Repeated(QStringLiteral("30"), 10));
    Element->CalcDrawWith(Measurer);
    EXPECT_TRUE(Element->Runtime.CalcOK);
    EXPECT_EQ(Pages(), PageList({{0, 2}, {3, 5}, {6, 8}, {9, 9}}));
    EXPECT_EQ(Element->CALC_GetPageCount(), 4);
    // Page numbers count from 1 here. Page 2 ends at 3 x 30 = 90 and page 4, with its single line,
    // at 30; page 5 does not exist and gives 0.
    EXPECT_EQ(Element->GetPagePictEnd(2), 90);
    EXPECT_EQ(Element->GetPagePictEnd(4), 30);
    EXPECT_EQ(Element->GetPagePictEnd(5), 0) << "not drawable";
}

// The line of 250 does not fit below the first 30, so it opens a page, is cut to the element's 100
// units and leaves no room for the last line.
TEST_F(DrawReport, ALineHigherThanTheElementIsCutAndStandsAlone)
{
    SetLines({"30", "250", "30"});
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Pages(), PageList({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(Element->GraphicDrawReport()->LineAt(1)->GraphicLineHeight, 100);
}

TEST_F(DrawReport, PageBreakLines)
{
    SetLines({"30", "P", "30", "P"});
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Pages(), PageList({{0, 0}, {1, 3}})) << "a break at the end opens no empty page";
    SetLines({"P", "30"});
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Pages(), PageList({{0, 1}})) << "a break at the top of a page opens no empty page";
}

// The caption is low enough to share a page with two lines of 40 but not with three. Five lines
// thus need three pages, and two inserted captions bring the report from 6 to 8 lines. The second
// run has to reach the same count, which fails if the captions of the first run stay in.
TEST_F(DrawReport, TheRepeatedCaptionStandsOnEveryPageAlsoAfterASecondLayout)
{
    SetLines({"C", "40", "40", "40", "40", "40"});
    for (int run = 0; run < 2; ++run) {
        Element->CalcDrawWith(Measurer);
        EXPECT_EQ(Pages(), PageList({{0, 2}, {3, 5}, {6, 7}})) << run;
        EXPECT_EQ(InsertedCaptions(), 2) << run;
        for (const auto& [first, last] : Pages())
            EXPECT_EQ(Element->GraphicDrawReport()->GetCellText(0, first), "Caption") << run;
    }
    // A caption and a line higher than the page give no run of pages.
    SetLines({"C", "40", "250", "40"});
    Element->CalcDrawWith(Measurer);
    EXPECT_TRUE(Element->Runtime.CalcOK);
    EXPECT_EQ(Element->CALC_GetPageCount(), 3);
}

// Each line of 100 fills a page by itself, so the number of lines is the number of pages: 1000 is
// the last count that works and 1001 the first that fails.
TEST_F(DrawReport, MoreThanAThousandPagesIsError4)
{
    SetLines(Repeated(QStringLiteral("100"), 1000));
    Element->CalcDrawWith(Measurer);
    EXPECT_TRUE(Element->Runtime.CalcOK);
    EXPECT_EQ(Element->CALC_GetPageCount(), 1000);

    SetLines(Repeated(QStringLiteral("100"), 1001));
    Element->CalcDrawWith(Measurer);
    EXPECT_FALSE(Element->Runtime.CalcOK);
    EXPECT_EQ(Element->Runtime.CalcError, kDrawReportPageLimitError);
    EXPECT_EQ(Element->GraphicDrawReport()->LineCount(), 1001) << "no line is lost";
    TYL_ProblemInfo info;
    // The failed layout must also reach the problem information, not only the runtime fields.
    Element->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1191);
    EXPECT_EQ(info.TheLoesung, 1576);
}

// `CheckDrawReport` takes the page by reference and may change it: with the single page continued,
// a request for page 3 comes back as page 1. Two lines of 80 need 160 units and so two pages, and
// then the same request is refused although the setting is still on.
TEST_F(DrawReport, TheDrawnPageOfTheGraphicsPage)
{
    SetLines({"30", "30"});
    Element->CalcDrawWith(Measurer);
    qint32 page = 1;
    EXPECT_TRUE(Element->CheckDrawReport(page));
    page = 3;
    EXPECT_FALSE(Element->CheckDrawReport(page)) << "one page, not continued";
    Element->Report()->ReportLayout()->SetSinglePageContinue(true);
    EXPECT_TRUE(Element->CheckDrawReport(page));
    EXPECT_EQ(page, 1);
    SetLines({"80", "80"});
    Element->CalcDrawWith(Measurer);
    page = 3;
    EXPECT_FALSE(Element->CheckDrawReport(page)) << "only a single page continues";
}

// Works through one element step by step, so the order matters: later parts rely on the columns
// and settings left by the earlier ones.
TEST_F(DrawReport, WidthAndAlignment)
{
    TYClass_ReportCols& columns = *Element->Report()->ReportCols();
    columns.ColumnAt(0)->ColParams()->SetColumnWidth(200);
    columns.AddClassToCollection<TYClass_ReportCol>()->ColParams()->SetColumnWidth(300);
    Element->Report()->ReportHeader()->SetHeaderWithoutData(true);
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Element->Basic()->XWide(), 500) << "the header alone: the columns' widths";
    columns.ColumnAt(0)->ColParams()->SetColumnWidth(0);
    columns.ColumnAt(1)->ColParams()->SetColumnWidth(0);
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Element->Basic()->XWide(), 50) << "no width: 50";

    // A centred report on one page: half the free height, half the
    // widths of the empty columns.
    columns.ColumnAt(0)->ColParams()->SetColumnWidth(201);
    // The widths now add up to 501, and the first column, 201 wide, is marked empty below. The
    // free height is 100 - 31 = 69. Centring halves both in whole numbers: 201 / 2 = 100 and 69 /
    // 2 = 34. Aligned right and to the bottom, the full 201 and 69 are used.
    columns.ColumnAt(1)->ColParams()->SetColumnWidth(300);
    TYClass_ReportColsDef& def = *Element->Report()->ReportColsDef();
    def.SetUseReportWidthFixed(false);
    def.SetReportHorizontalAlign(rha_Center);
    def.SetReportVerticalAlign(rva_Center);
    columns.ColumnAt(0)->ColParams()->IsEmptyColumn = true;
    SetLines({"31"});
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Element->HorizontalAlignOffset, 100);
    EXPECT_EQ(Element->VerticalAlignOffset, 34);
    def.SetReportVerticalAlign(rva_Bottom);
    def.SetReportHorizontalAlign(rha_Right);
    Element->CalcDrawWith(Measurer);
    EXPECT_EQ(Element->HorizontalAlignOffset, 201);
    EXPECT_EQ(Element->VerticalAlignOffset, 69);
    EXPECT_EQ(Element->Runtime.ExtR.Left, 201) << "the extent follows the offset";
}

}  // namespace

namespace {

// An A4 page at 96 dpi.
constexpr QSize kA4Pixels(794, 1123);
TWO_System A4World()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4Pixels.height(), kA4Pixels.width(), 0, false, UnFit);
}

// A full report for the drawing tests: 14 lines in three columns, already laid out when a test
// begins. The application member is built before the constructor's body, so fonts can be used
// there.
class DrawnReport : public DrawReport {
protected:
    DrawnReport()
    {
        InitializePenStylePalette();
        InitializeBrushStylePalette();
        TYClass_Report& report = *Element->Report();
        TYClass_ReportLayout& layout = *report.ReportLayout();
        layout.SetTopMargin(10);
        layout.SetBottomMargin(10);
        layout.SetLeftMargin(15);
        layout.SetRightMargin(15);
        TYClass_ReportCols& columns = *report.ReportCols();
        columns.ColumnAt(0)->ColParams()->SetColumnWidth(300);
        columns.ColumnAt(0)->ColParams()->SetColumnTitle(QStringLiteral("Sample"));
        auto* second = columns.AddClassToCollection<TYClass_ReportCol>();
        second->ColParams()->SetColumnWidth(500);
        second->ColParams()->SetColumnTitle(QStringLiteral("Description"));
        auto* third = columns.AddClassToCollection<TYClass_ReportCol>();
        third->ColParams()->SetColumnWidth(250);
        third->ColParams()->SetColumnTitle(QStringLiteral("Picture"));
        // The width of 1050 is the sum of the three columns, 300 + 500 + 250.
        Element->SetElementPosition(100, 100, 1050, 600);
        // Comes after the column widths and the element's position are set and before
        // `GenerateFromYReport`, which reads the columns' dynamic widths.
        report.PrepareColWide();

        TQuarvoReportGrid grid;
        for (int i = 0; i < 3; ++i)
            grid.AddColumn();
        TQuarvoReportCells& a = *grid.Column(0);
        TQuarvoReportCells& b = *grid.Column(1);
        TQuarvoReportCells& c = *grid.Column(2);
        for (int i = 1; i <= 14; ++i) {
            // Lines 2 and 3 share their first cell: joined, no line between.
            a.AddCell(i == 2 ? rpct_SimpleLeft : rpct_Simple,
                      i == 3 ? QString() : QStringLiteral("S%1").arg(i));
            b.AddCell(rpct_Simple, i == 4
                                       ? QStringLiteral("silty sand with gravel, wrapped over several lines")
                                       : QStringLiteral("sand %1").arg(i));
            TQuarvoReportGridCell& cell = c.AddCell(rpct_Picture, QString());
            if (i == 5) cell.CellDocumentName = QStringLiteral("missing.png");
        }
        // A coloured conditional design on line 1's description.
        TYClass_GraphicCellDesign& design = b.At(0)->CellDesignNeeded().Design();
        // The design must be in the grid before `GenerateFromYReport` runs, since that call hands
        // the cell designs on to the drawn report.
        design.BackGround()->SetSolidSingleColor(WinRGB(255, 0, 0));
        design.BackGround()->GetOutLine()->SetStyle(0);
        auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        drawn->GenerateFromYReport(grid, columns, *report.ReportHeader());
        Element->SetGraphicDrawReport(std::move(drawn));
        // A device of 10 by 10 pixels is enough, because this step needs it for measuring; `Page`
        // draws on a device of its own.
        TQuarvoImageDC calc(QSize(10, 10), 96);
        Element->CalcDraw(calc);
    }

    TScopedGuiApplication App;

    // The element belongs to the base class and would otherwise outlive `App`, which is destroyed
    // right after this body. The palettes are freed once the element is gone.
    ~DrawnReport() override
    {
        // Its measuring context goes before the application.
        Element.reset();
        FreeBrushStylePalette();
        FreePenStylePalette();
    }

    // `copy` gives the picture pixels of its own, so it stays valid after the device is destroyed
    // on return.
    QImage Page(qint32 APage)
    {
        TQuarvoImageDC dc(kA4Pixels, 96);
        Element->DrawPage(&dc, nullptr, A4World(), APage);
        return dc.Finish().copy();
    }
    // The device point of a world point.
    static QPoint At(double X, double Y)
    {
        const TWO_System world = A4World();
        return {world.ConWX(X), world.ConWY(Y)};
    }
};

TEST_F(DrawnReport, TwoPagesWithHeaderJoinsDesignAndPicturePlaceholder)
{
    ASSERT_TRUE(Element->Runtime.CalcOK);
    ASSERT_EQ(Element->CALC_GetPageCount(), 2);
    const QImage first = Page(1);
    const QImage second = Page(2);
    // Twice the page width, 1588 pixels, so that one stored picture covers both pages.
    QImage both(kA4Pixels.width() * 2, kA4Pixels.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    {
        // The block ends the painter before the picture is compared.
        QPainter painter(&both);
        painter.drawImage(0, 0, first);
        painter.drawImage(kA4Pixels.width(), 0, second);
    }
    EXPECT_PICTURE(both, kReportGoldens, QStringLiteral("report-two-pages"), PictureTest::kTextTolerance,
                   QStringLiteral("DrawnReport.TwoPagesWithHeaderJoinsDesignAndPicturePlaceholder: a report "
                                  "element of three columns on A4 at 96 dpi, pages 1 and 2 side by side: the "
                                  "repeated header, a red conditional cell, a joined first cell over lines 2 "
                                  "and 3, a wrapped description and a picture placeholder"));
}

TEST_F(DrawnReport, AConditionalDesignColoursExactlyItsCell)
{
    const TYClass_GraphicDrawReport& drawn = *Element->GraphicDrawReport();
    // The first line starts below the header, and the element's top edge is at 100.
    const qint32 top = 100 + drawn.HeaderHeight1;
    const qint32 height = drawn.LineAt(0)->GraphicLineHeight;
    const QImage page = Page(1);
    const QRgb red = qRgb(255, 0, 0);
    // Inside the cell, away from its text: red; in the cells around it: not.
    EXPECT_EQ(page.pixel(At(100 + 300 + 480, top + height / 2)), red);
    EXPECT_NE(page.pixel(At(100 + 150, top + height / 2)), red) << "the cell to the left";
    EXPECT_NE(page.pixel(At(100 + 800 + 125, top + height / 2)), red) << "the cell to the right";
    EXPECT_NE(page.pixel(At(100 + 300 + 480, top + height + drawn.LineAt(1)->GraphicLineHeight / 2)), red)
        << "the cell below";
}

TEST_F(DrawnReport, AJoinedCellDrawsNoLineToTheCellBelow)
{
    const TYClass_GraphicDrawReport& drawn = *Element->GraphicDrawReport();
    const qint32 bottomOfLine2 =
        100 + drawn.HeaderHeight1 + drawn.LineAt(0)->GraphicLineHeight + drawn.LineAt(1)->GraphicLineHeight;
    const QImage page = Page(1);
    // Looks one pixel above and below as well, since the border may be rounded to a neighbouring
    // pixel row.
    const auto darkNear = [&](double X) {
        const QPoint p = At(X, bottomOfLine2);
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(page.pixel(p.x(), p.y() + dy)) < 128) return true;
        return false;
    };
    EXPECT_FALSE(darkNear(100 + 150)) << "the joined first cell";
    EXPECT_TRUE(darkNear(100 + 300 + 250)) << "the description beside it";
}

TEST_F(DrawnReport, ASecondLayoutMeasuresNoCellAgain)
{
    // The constructor has already laid the report out once, so the cache is filled; another layout
    // on the same kind of device may not add a miss.
    const qint64 misses = Element->MeasureCache().Misses();
    TQuarvoImageDC calc(QSize(10, 10), 96);
    Element->CalcDraw(calc);
    EXPECT_EQ(Element->MeasureCache().Misses(), misses);
    EXPECT_EQ(Element->CALC_GetPageCount(), 2);
}

}  // namespace

namespace {

// The line under a right click counts from the page's own first line.
TEST_F(DrawReport, TheLineUnderThePointIsFoundOnItsPage)
{
    SetLines(Repeated(QStringLiteral("30"), 10));
    Element->CalcDrawWith(Measurer);
    TIntRect rect;
    EXPECT_EQ(Element->DrawnLineAt(2, QPoint(10, 5), rect), 3) << "the first line of page 2";
    EXPECT_EQ(rect.Top, 0);
    EXPECT_EQ(rect.Bottom, 30);
    EXPECT_EQ(Element->DrawnLineAt(2, QPoint(10, 35), rect), 4);
    EXPECT_EQ(Element->DrawnLineAt(1, QPoint(10, 35), rect), 1);
    EXPECT_EQ(Element->DrawnLineAt(2, QPoint(600, 5), rect), -1) << "beside the element";
    EXPECT_EQ(Element->DrawnLineAt(4, QPoint(10, 35), rect), -1) << "below the last line";
    EXPECT_EQ(Element->DrawnLineAt(9, QPoint(10, 5), rect), -1) << "no such page";
}

}  // namespace
