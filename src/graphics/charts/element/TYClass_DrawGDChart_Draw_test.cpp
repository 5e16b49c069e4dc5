// The drawing pass of the chart element on the recording device: the
// templates' grids, contours and texts, the series' points and labels, and
// the export groups; the pictures of the hydrochemical charts at 300 dpi.
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <set>

namespace {

// The resolution of the recorded pages and of the pictures. An A4 page becomes 2480 by 3508
// pixels: 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, both rounded. The tests on
// ticks of 20 pixels count in these device pixels, not in page units.
constexpr int kDpi = 300;

// An A4 page at the resolution, y growing downwards.
TWO_System A4WorldAt(int Dpi)
{
    // The page is measured in tenths of a millimetre, 2100 by 2970, and the pixels are rounded,
    // not cut. The bottom edge 2970 maps to the device row h and the top edge 0 to row 0, so a
    // larger device y lies lower on the page.
    const int w = int(std::lround(210 / 25.4 * Dpi)), h = int(std::lround(297 / 25.4 * Dpi));
    return TWO_System(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
}

// The fixture builds a small symbol and sign library in a temporary folder and registers it, then
// offers helpers to make a chart, fill a series and sort the recorded operations. A test changes
// the chart's model, draws into a recording device and compares operations, pen colours or pixel
// positions. Expected positions come from CreateChartWorld() on the same page as the drawing, so
// the margins must not change between the two.
class ChartDrawing : public ChartsTest {
protected:
    ChartDrawing()
    {
        // A symbol library whose symbol 7 is a filled dot, the program's
        // default library.
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        // The parser takes this variable as its position in the list. It is set back to 0 before
        // the symbol list is read, as that list starts at its own first entry.
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        // One sign with the number 1. The picture with stacked bars asks for index 1 of this
        // library, so the number must stay in step with that test.
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        // Both libraries have to be on disk before the registries are created below, as these are
        // given the folder and not the objects built here.
        signs->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SGN")));
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // A circle of radius 40 around 50,50 covers 10 to 90 of a box of 100. The design test
        // rests on this: the dot is 0.8 of the box wide and starts 0.1 of the width inside it. It
        // is also a single filled ellipse, which lets Symbols() count ellipses.
        symbols->CreateFromASCII({QStringLiteral("[Dot#7]"), QStringLiteral("FullCircle=50,50,40")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        // The tests refer to the libraries by the name QUARDEF, the same as the two file names.
        // Renaming one without the others would leave the charts without their dot.
        CreateQuarvoSgnReg(Tree.Path(QStringLiteral("SYSLIB")), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
    }
    ~ChartDrawing() override
    {
        // The registries are shared by the whole program, so each test gives up its own before the
        // next one creates new ones. They go in the reverse order of their creation. Tree is a
        // member and is destroyed after this body, so the folder still exists here.
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }

    // A chart of the type on an A4 page, 1600 by 1600 page units at (250, 300),
    // with the template's labels and parameter texts as the test says.
    static QuarvoPtr<TYClass_DrawGDChart> NewChart(TCTO_DiagrammTyp Type, bool Labels = true,
                                                   bool Parameters = true)
    {
        // The chart covers 250 to 1850 across and 300 to 1900 down, well inside the A4 page. Both
        // switches default to on. Tests that count lines or texts turn them off to keep the
        // template's labels out of the record.
        auto chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
        chart->YDChart()->SetChartType(Type);
        chart->Basic()->SetXPos(250);
        chart->Basic()->SetYPos(300);
        chart->Basic()->SetXWide(1600);
        chart->Basic()->SetYWide(1600);
        TYClass_YDChartTemplate* t = chart->YDChartParams()->ChartTemplate();
        t->GetLabels()->SetDoDraw(Labels);
        t->GetParameters()->SetDoDraw(Parameters);
        // The margins are worked out last, from the type, the size and the two switches set above.
        // A test that changes such a setting later has to call this again, as the DurovN test and
        // Square() do.
        chart->CalculateMargins();
        return chart;
    }
    // A series whose pictures hold the rows (columns from 0; NaN: empty).
    static TYClass_YDChartSerie* AddSerie(TYClass_DrawGDChart& Chart,
                                          const std::vector<std::vector<double>>& Rows,
                                          const QStringList& Labels = {})
    {
        // The series belongs to the chart's own collection, and the raw pointer returned at the
        // end is good for as long as the chart lives. The rows go straight into the picture table
        // in chart units, so no data pass runs and the test decides exactly where each point lies.
        TYClass_YDChartSerie* s = Chart.YDChartParams()->DrawSeries()->Series()->AddSerie();
        s->Symbol()->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        // Index 7 is the dot of the fixture's library. Another index would not draw the one
        // ellipse that Symbols() counts.
        s->Symbol()->Symbol()->SymbolDefs()->SetIndex(7);
        s->Symbol()->SetXWide(30);
        s->Symbol()->SetYWide(30);
        TYClass_Table* pictures = s->Pictures();
        // Three columns is the least, since column 2 takes the label even when the rows hold just
        // x and y. A row of seven values widens the table to seven.
        size_t columns = 3;
        for (const auto& row : Rows)
            columns = std::max(columns, row.size());
        EnsurePictureColumns(*pictures, int(columns));
        for (size_t i = 0; i < Rows.size(); ++i) {
            // A record is appended for each row, even if all its values are NaN. A NaN writes
            // nothing and leaves the cell empty, which is how the tests express a point without
            // numbers. Whatever number a row has at index 2 is skipped, because that column
            // belongs to the label; the Schoeller tests write it afterwards.
            TYClass_Record* r = pictures->AppendRecord();
            for (size_t c = 0; c < Rows[i].size(); ++c)
                if (c != 2 && std::isfinite(Rows[i][c])) r->SetValueReal(int(c), Rows[i][c], 6);
            // The labels may be fewer than the rows; the rest then get no text. An empty string in
            // the list is still written, which the label test uses for a point without a visible
            // label.
            if (i < size_t(Labels.size())) r->SetValue(2, Labels[int(i)]);
        }
        return s;
    }
    static std::vector<const TQuarvoDCRecord*> Records(const TQuarvoRecordingDC& DC, const QString& Operation)
    {
        // The result points into the device's own list, in drawing order. The device must
        // therefore outlive the result, and nothing more may be drawn on it while the pointers are
        // in use.
        std::vector<const TQuarvoDCRecord*> found;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == Operation) found.push_back(&r);
        return found;
    }
    static QStringList Texts(const TQuarvoRecordingDC& DC)
    {
        // The texts keep their drawing order and their duplicates, so a test can compare the whole
        // list for order or count how often a number appears.
        QStringList texts;
        for (const TQuarvoDCRecord* r : Records(DC, QStringLiteral("TextOut")))
            texts << r->Text;
        return texts;
    }
    // The number of drawn symbols (the dot is one filled ellipse).
    static int Symbols(const TQuarvoRecordingDC& DC)
    {
        // This holds where the chart draws no other ellipse. A pie has a circle of its own, so the
        // pie test looks at the ellipses directly.
        return int(Records(DC, QStringLiteral("Ellipse")).size());
    }

    // The temporary folder is ready before the constructor's body writes the libraries into it, as
    // members are built first.
    ConfigTest::TempTree Tree;
};

// The line k of a family: a main division for 5, a help division else.
TEST_F(ChartDrawing, PiperGridIsEightFamiliesOfNineLinesAndElevenContourLines)
{
    // Labels and parameter texts are off, so the record holds the grid and the contour alone and
    // the last check can demand that there is no text at all.
    auto chart = NewChart(gdtPiper, false, false);
    TYClass_YDChartTemplate* t = chart->YDChartParams()->ChartTemplate();
    // Three different colours tell the three kinds of lines apart in the record, where each of
    // them is a plain LineTo.
    t->GetContour()->SetColor(3);
    t->GetMainDivisions()->SetColor(2);
    t->GetHelpDivisions()->SetColor(1);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    // The lines are counted by pen colour: 1 for help divisions, 2 for main divisions, 3 for the
    // contour. Eight families of nine lines make 72, of which one line in each family is a main
    // division, leaving 8 * 8 = 64 help divisions.
    std::map<TWinColor, int> byWidth;
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
        ++byWidth[r->Pen.Color];
    EXPECT_EQ(byWidth[1], 8 * 8);
    EXPECT_EQ(byWidth[2], 8);
    EXPECT_EQ(byWidth[3], 11);
    EXPECT_TRUE(Texts(dc).isEmpty());
}

TEST_F(ChartDrawing, TheFixedTemplatesDrawTheirLinesAndTexts)
{
    // Lines is written as grid plus contour, so Piper gives 72 + 11 = 83. Parameters holds texts
    // that must appear; the check accepts further texts, and the triangle's empty list asks for
    // none.
    struct Case {
        TCTO_DiagrammTyp Type;
        int Lines;
        QStringList Parameters;
    };
    const Case cases[] = {
        {gdtTri, 29 + 3, {}},
        {gdtPiper, 72 + 11, {"Na+K", "HCO3", "Cl", "Mg", "SO4+NO3", "Cl+SO4+NO3", "Ca+Fe", "Ca+Mg+Fe"}},
        {gdtDurov, 72 + 8, {"Na", "HCO3", "Mg", "Ca", "Cl", "SO4"}},
        {gdtGeneseBbg, 72 + 9, {"Na2SO4", "NaHCO3", "NaCl", "MgCl2", "MgSO4", "CaCl2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        auto chart = NewChart(c.Type);
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        // The count is exact although labels and texts are drawn too. The bare chart further down
        // must give the same number, so together they show that the texts add no lines of their
        // own.
        EXPECT_EQ(int(Records(dc, QStringLiteral("LineTo")).size()), c.Lines);
        const QStringList texts = Texts(dc);
        for (const QString& p : c.Parameters)
            EXPECT_TRUE(texts.contains(p)) << p.toStdString();
        // A label proves that the labels are drawn besides the parameter texts, which were checked
        // just before.
        EXPECT_GE(texts.count(QStringLiteral("50%")), 1);
        // Without labels and parameters: the lines alone.
        auto bare = NewChart(c.Type, false, false);
        TQuarvoRecordingDC bareDC(YLDT_Screen, kDpi);
        bare->IntDrawToDevice(&bareDC, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        EXPECT_TRUE(Texts(bareDC).isEmpty());
        EXPECT_EQ(int(Records(bareDC, QStringLiteral("LineTo")).size()), c.Lines);
    }
}

TEST_F(ChartDrawing, TriangleEdgeTitlesAreDrawnUnlessEmpty)
{
    auto chart = NewChart(gdtTri, false, true);
    // Two edges get a title and nothing else is set. Comparing the whole list below checks that an
    // edge without a title adds not even an empty text, and that the left title comes before the
    // right one.
    TYClass_YDChartTriangle* tri = chart->YDChart()->Triangle();
    tri->LeftEdge()->SetTitle(QStringLiteral("Ca"));
    tri->RightEdge()->SetTitle(QStringLiteral("Mg"));
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    EXPECT_EQ(Texts(dc), (QStringList{"Ca", "Mg"}));
}

// The texts follow the chart's own list at every drawing: a chart without an
// NO3 field, and another chart with one afterwards.
TEST_F(ChartDrawing, PiperAnionTextsFollowTheParameterListAtEachDrawing)
{
    // Expected and Absent are compared with whole texts, because contains() on a string list looks
    // for an equal entry. So SO4+NO3 does not pass for SO4, and each case can rule out the long
    // and the short form separately.
    struct Case {
        bool ClearNO3;
        bool ClearFe;
        QStringList Expected;
        QStringList Absent;
    };
    // Clearing NO3 turns SO4+NO3 into SO4 and Cl+SO4+NO3 into Cl+SO4. Clearing Fe turns Ca+Fe into
    // Ca and Ca+Mg+Fe into Ca+Mg. The order matters: the second chart has its NO3 again and must
    // not inherit the shorter texts of the first.
    const Case cases[] = {
        {true, false, {"SO4", "Cl+SO4", "Ca+Fe"}, {"SO4+NO3", "Cl+SO4+NO3"}},
        {false, false, {"SO4+NO3", "Cl+SO4+NO3", "Ca+Mg+Fe"}, {"SO4", "Cl+SO4"}},
        {false, true, {"SO4+NO3", "Ca", "Ca+Mg"}, {"Ca+Fe", "Ca+Mg+Fe"}},
    };
    for (const Case& c : cases) {
        auto chart = NewChart(gdtPiper, false, true);
        // The field names are cleared in this chart's own list and before the drawing. FindParam()
        // is used without a check, so the Piper chart has to bring entries for NO3 and Fe from the
        // start.
        TYClass_DiagParams* list = chart->YDChart()->PiperChart()->GetParams();
        if (c.ClearNO3) list->FindParam(dpNO3)->SetFieldName(QString());
        if (c.ClearFe) list->FindParam(dpFe)->SetFieldName(QString());
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        const QStringList texts = Texts(dc);
        for (const QString& e : c.Expected)
            EXPECT_TRUE(texts.contains(e)) << e.toStdString() << " in " << texts.join(',').toStdString();
        for (const QString& a : c.Absent)
            EXPECT_FALSE(texts.contains(a)) << a.toStdString();
    }
}

// The DurovN scale numbers belong to the grid: drawn with the labels off.
TEST_F(ChartDrawing, DurovNScaleNumbersStayWithoutLabelsAndTheExtensionWidensTheGrid)
{
    for (const bool ext : {false, true}) {
        SCOPED_TRACE(ext);
        auto chart = NewChart(gdtDurovN, false, false);
        chart->YDChart()->DurovN()->YDChartDurovExt()->SetUseExt(ext);
        // The extension makes the chart's world larger, from the unit square to x up to 2 and y
        // down to -1. The margins must follow before both the drawing and the world used for the
        // expected pixels.
        chart->CalculateMargins();
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        const TWO_System page = A4WorldAt(kDpi);
        chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
        const QStringList texts = Texts(dc);
        EXPECT_FALSE(texts.contains(QStringLiteral("50%")));
        // Each scale number must appear exactly six times, with and without the extension. The
        // numbers carry no percent sign, unlike the labels switched off above, so the two cannot
        // be mixed up.
        for (const char* n : {"20", "40", "60", "80"})
            EXPECT_EQ(texts.count(QLatin1String(n)), 6) << n;
        const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
        // The horizontal grid line at 0.2 and the vertical one at 0.4.
        const std::vector<qint32> horizontal = {w->ConWX(0), w->ConWY(0.2), w->ConWX(ext ? 2 : 1),
                                                w->ConWY(0.2)};
        const std::vector<qint32> vertical = {w->ConWX(0.4), w->ConWY(ext ? -1 : 0), w->ConWX(0.4),
                                              w->ConWY(1)};
        bool foundH = false, foundV = false;
        for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo"))) {
            foundH |= r->Values == horizontal;
            foundV |= r->Values == vertical;
        }
        EXPECT_TRUE(foundH);
        EXPECT_TRUE(foundV);
        // Outline and grid; with the extension also its six sides and the two
        // plots' value axes.
        const int lines = int(Records(dc, QStringLiteral("LineTo")).size());
        // Without the extension the sum is exact: 8 outline lines and 4 * 8 = 32 grid lines make
        // 40. With it there must be more than 46, a lower bound only, as the lines of the two
        // value axes are not counted here.
        if (ext)
            EXPECT_GT(lines, 8 + 6 + 4 * 8);
        else
            EXPECT_EQ(lines, 8 + 4 * 8);
    }
}

TEST_F(ChartDrawing, DurovNEdgeTitlesTurnByTheirSide)
{
    auto chart = NewChart(gdtDurovN, false, true);
    TYClass_YDChartDurovN* d = chart->YDChart()->DurovN();
    // The three titles sit on edges of different direction. Their texts differ as well, since the
    // angles below are looked up by text and a repeated text would overwrite the earlier entry.
    d->YDChartTriangleDurovLeft()->YDChartParameterBottom()->SetTitle(QStringLiteral("Ca"));
    d->YDChartTriangleDurovLeft()->YDChartParameterRight()->SetTitle(QStringLiteral("TDS"));
    d->YDChartTriangleDurovTop()->YDChartParameterTop()->SetTitle(QStringLiteral("Cl"));
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    std::map<QString, qint32> angles;
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("TextOut")))
        angles[r->Text] = r->FontEscapement;
    // The angles are in tenths of a degree, counted anticlockwise: 3300 is 330 degrees, so the
    // text falls by 30 degrees, 900 is upright and 600 rises by 60 degrees. A title that was not
    // drawn reads as 0 from the map and fails here.
    EXPECT_EQ(angles[QStringLiteral("Ca")], 3300);
    EXPECT_EQ(angles[QStringLiteral("TDS")], 900);
    EXPECT_EQ(angles[QStringLiteral("Cl")], 600);
}

// Piper points are drawn wherever they lie (three per analysis); XY points
// only inside the unit square; a point without numbers never.
TEST_F(ChartDrawing, PointsShowWhereTheirChartTypeShowsThem)
{
    const double nan = std::nan("");
    // A row holds x and y in columns 0 and 1, the label in column 2 and further pairs from column
    // 3 on. A Piper row thus gives the pairs 0/1, 3/4 and 5/6, and each pair is a symbol of its
    // own.
    struct Case {
        TCTO_DiagrammTyp Type;
        std::vector<std::vector<double>> Rows;
        int Symbols;
    };
    // In the third case the first pair lacks its x and the last pair both numbers, so one symbol
    // is left. In the XY case the points (1, 0.5) and (0, 0) on the border count as inside, while
    // 1.0001 and -0.01 are outside and NaN is no point, which leaves two.
    const Case cases[] = {
        {gdtPiper, {{-0.5, 0.2, 0, 0.5, 0.2, 0.1, 1.0}}, 3},
        {gdtPiper, {{-1.5, 3, 0, 2, 2, 0.1, 1.9}}, 3},
        {gdtPiper, {{nan, 0.2, 0, 0.5, 0.2, nan, nan}}, 1},
        {gdtXY, {{1.0001, 0.5}, {1, 0.5}, {0, 0}, {0.5, -0.01}, {nan, 0.5}}, 2},
        {gdtTri, {{0.3, 0.2}, {2, 2}}, 2},
        {gdtDurov, {{-0.3, 0.5, 0, 0.5, 1.3, 0.5, 0.5}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        auto chart = NewChart(c.Type, false, false);
        AddSerie(*chart, c.Rows);
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        EXPECT_EQ(Symbols(dc), c.Symbols);
    }
}

TEST_F(ChartDrawing, ASymbolIsCentredOnItsPoint)
{
    auto chart = NewChart(gdtPiper, false, false);
    // The row fills the first pair only. The other pairs of a Piper analysis stay empty, so
    // exactly one ellipse is expected.
    AddSerie(*chart, {{-0.5, 0.3}});
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    const TWO_System page = A4WorldAt(kDpi);
    chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
    const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
    const auto ellipses = Records(dc, QStringLiteral("Ellipse"));
    ASSERT_EQ(ellipses.size(), 1u);
    const std::vector<qint32>& v = ellipses[0]->Values;
    // An ellipse is recorded by its bounding box, so the mean of opposite edges is its centre. Two
    // pixels of tolerance take up the rounding of the box and of the world's conversion.
    EXPECT_NEAR((v[0] + v[2]) / 2.0, w->ConWX(-0.5), 2);
    EXPECT_NEAR((v[1] + v[3]) / 2.0, w->ConWY(0.3), 2);
}

// Labels of all series after the points of all series; empty texts get no
// tick line; an XY label outside the square is left out with its point.
TEST_F(ChartDrawing, LabelsComeAfterEveryPointAndOnlyWithText)
{
    auto chart = NewChart(gdtXY, false, false);
    for (int s = 0; s < 2; ++s) {
        // Each series has three points: one with a text, one with an empty text and one just
        // outside the square. Two series give four visible symbols but two texts, A0 and A1. The
        // second series lies 0.1 higher at its first point.
        TYClass_YDChartSerie* serie = AddSerie(*chart, {{0.2, 0.2 + s * 0.1}, {0.6, 0.6}, {1.0001, 0.5}},
                                               {QStringLiteral("A%1").arg(s), QString(), "Out"});
        serie->PointLabel()->SetDrawLabel(true);
        serie->PointLabel()->GetTickLine()->SetTickLength(20);
        serie->PointLabel()->GetTickLine()->SetTickAnchor(4);
    }
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    EXPECT_EQ(Texts(dc), (QStringList{"A0", "A1"}));
    // The positions in the record decide the order. The last symbol of both series must come
    // before the first text, so a drawing that finished one series with its labels before starting
    // the next would fail.
    int lastSymbol = -1, firstText = -1, ticks = 0;
    const auto& all = dc.Records();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[size_t(i)].Operation == QStringLiteral("Ellipse")) lastSymbol = i;
        if (all[size_t(i)].Operation == QStringLiteral("TextOut") && firstText < 0) firstText = i;
        if (all[size_t(i)].Operation == QStringLiteral("LineTo") && firstText < 0 && lastSymbol >= 0) ++ticks;
    }
    EXPECT_EQ(Symbols(dc), 4);
    ASSERT_GE(firstText, 0);
    EXPECT_LT(lastSymbol, firstText);
    // A right anchor: a horizontal tick of 20 pixels after the symbol.
    int horizontalTicks = 0;
    // The chart has other horizontal lines in its record. The exact length of 20 pixels, the tick
    // length set above, picks out the ticks: one for each of the two visible texts.
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
        if (r->Values[1] == r->Values[3] && r->Values[2] - r->Values[0] == 20) ++horizontalTicks;
    EXPECT_EQ(horizontalTicks, 2);
}

TEST_F(ChartDrawing, AChartWithoutDataDrawsItsTemplateOnly)
{
    for (TCTO_DiagrammTyp type : {gdtPiper, gdtDurov, gdtTri, gdtGeneseBbg, gdtDurovN}) {
        SCOPED_TRACE(int(type));
        auto empty = NewChart(type);
        TQuarvoRecordingDC emptyDC(YLDT_Screen, kDpi);
        empty->IntDrawToDevice(&emptyDC, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        // This chart has a series, but no rows in it. The full records are compared as text, so
        // any trace of the empty series, even a changed pen, would show up.
        auto withSerie = NewChart(type);
        AddSerie(*withSerie, {});
        TQuarvoRecordingDC serieDC(YLDT_Screen, kDpi);
        withSerie->IntDrawToDevice(&serieDC, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        EXPECT_EQ(emptyDC.Lines(), serieDC.Lines());
        // Two empty records would also be equal, so the template must have drawn something.
        EXPECT_GT(emptyDC.Records().size(), 0u);
    }
    // No world, nothing drawn.
    auto none = NewChart(gdtUnknown);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    none->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    EXPECT_TRUE(dc.Records().empty());
}

// The export: the template in the group "ChartTemplate", the points in
// "ChartSeries"; ezdxf reads the file without a fault.
TEST_F(ChartDrawing, TheExportGroupsTemplateAndSeries)
{
    auto chart = NewChart(gdtPiper);
    AddSerie(*chart, {{-0.5, 0.2, 0, 0.5, 0.2, 0.1, 1.0}});
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    TYL_DrawOptions options;
    // For an export there is no device; the elements go into the parent group instead. The
    // destination is set in the options, and the page world is the one later given to the DXF
    // writer, so both use the same scale.
    options.OutDest = YLDT_DXF;
    const TWO_System page = A4WorldAt(96);
    chart->IntDrawToDevice(nullptr, parent.get(), page, options);
    // The map takes each group below the parent by name with the number of its direct elements. A
    // group that is missing reads as 0 and fails the checks.
    std::map<QString, int> groups;
    TYClass_GrfExpElements& list = *parent->Elements();
    for (int i = 0; i < list.Count(); ++i)
        if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(list.AtQuarvo(i)))
            groups[g->GrfExpBaseInfo()->Name()] = g->Elements()->Count();
    // 83 is the 72 grid lines and 11 contour lines of the Piper template. The texts come on top,
    // hence at least. The analysis adds three symbols, one for each of its points.
    EXPECT_GE(groups[QStringLiteral("ChartTemplate")], 83);
    EXPECT_GE(groups[QStringLiteral("ChartSeries")], 3);

    // The folder and the file in it vanish at the end of the test. It has to be declared in this
    // scope, as the script reads the file further down.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("piper.dxf"));
    DXFTest::WriteDXFFile(file, list, page);
    QString failure;
    bool skipped = false;
    // The script loads the file with ezdxf, runs its audit and prints two counts as JSON. Faults
    // that the audit could repair are reported under fixes, so both counts must be 0 for a file
    // that needed no help.
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral("import ezdxf, json, sys\n"
                       "d = ezdxf.readfile(sys.argv[1])\n"
                       "a = d.audit()\n"
                       "print(json.dumps({'errors': len(a.errors), 'fixes': len(a.fixes)}))\n"),
        file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The default of -1 keeps a missing value from passing as 0 when the script's answer has no
    // such key.
    EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("fixes")).toInt(-1), 0);
}

// ---- Axes, histogram and box plot -----------------------------------------------------------------

// A user range Von .. Bis with the step.
void UserRange(TYClass_ValueAxisParams& Axis, double Von, double Bis, double Step, int Sub = 0)
{
    // Fixes an axis so that positions can be worked out by hand: a value v lies at (v - Von) /
    // (Bis - Von) of the axis. 0 to 10 with step 2 gives main ticks at 0, 2, 4, 6, 8 and 10. With
    // no decimals the labels are plain numbers such as 10, which the tests look up literally. Sub
    // is cut to eight bits, so it must stay within 0 to 255.
    Axis.SetUserRange(true);
    Axis.SetUserVon(Von);
    Axis.SetUserBis(Bis);
    Axis.SetStep(Step);
    Axis.SetAnzahlTeil(quint8(Sub));
    Axis.SetDecimals(0);
    Axis.SetLogScale(false);
    Axis.SetUseAnzahlHaupt(false);
}

// The device x of the text's reference point.
qint32 TextX(const TQuarvoRecordingDC& DC, const QString& Text)
{
    // The first text that matches exactly wins. If there is none, the smallest qint32 comes back,
    // a value no position on the page has, and callers must test for it before they compare
    // positions.
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QStringLiteral("TextOut") && r.Text == Text) return r.Values.at(0);
    return std::numeric_limits<qint32>::min();
}

TEST_F(ChartDrawing, AMirroredAxisPutsItsStartAtTheOtherEnd)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        auto chart = NewChart(gdtXY, true, false);
        TYClass_ValueAxisParams& x = *chart->YDChart()->XYChart()->XAxis()->GetAxisParams();
        UserRange(x, 0, 10, 2);
        x.SetSpiegel(mirrored);
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        const TWO_System page = A4WorldAt(kDpi);
        const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
        // The axis alone is drawn here, without the template, so the lines in the record are the
        // axis's own. The world has to be passed in and is taken after the axis is set up.
        chart->DrawValueAxis(&dc, nullptr, page, *w, TYL_DrawOptions(), x, QString(), vapdo_Outerticks);
        const qint32 zero = TextX(dc, QStringLiteral("0")), ten = TextX(dc, QStringLiteral("10"));
        // Without these two checks the mirrored run could pass with no labels at all: both
        // positions would be the same smallest value, and zero < ten would be false as expected.
        ASSERT_NE(zero, std::numeric_limits<qint32>::min());
        ASSERT_NE(ten, std::numeric_limits<qint32>::min());
        EXPECT_EQ(zero < ten, !mirrored);
        // The six main ticks, 20 pixels down from y = 0.
        int ticks = 0;
        // A tick starts on the line y = 0 and ends 20 pixels further down, where the device y is
        // larger. The comparison counts as 1 or 0. The mirror swaps the labels but must keep all
        // six ticks.
        for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
            ticks += r->Values[1] == w->ConWY(0) && r->Values[3] == w->ConWY(0) + 20;
        EXPECT_EQ(ticks, 6);
    }
}

// Positions round to four decimals before the range test; categories have
// no sub ticks.
TEST_F(ChartDrawing, CategoryTicksRoundToFourDecimalsAndHaveNoSubTicks)
{
    auto chart = NewChart(gdtXY, true, false);
    TYClass_ValueAxisParams& x = *chart->YDChart()->XYChart()->XAxis()->GetAxisParams();
    // The range runs from 0 to 1, so category positions can be read directly as axis values. Four
    // sub ticks are asked for on purpose: the line count at the end shows that they are left out
    // with categories.
    UserRange(x, 0, 1, 0.5, 4);
    TCategorieLabels categories;
    categories.AddLabel(QStringLiteral("a"), 0.5);
    // Rounded to four decimals, 1.00004 becomes 1.0000 and still lies on the axis, while 1.0001
    // stays beyond its end. So b is drawn and c is not, and two categories give two tick lines.
    categories.AddLabel(QStringLiteral("b"), 1.00004);
    categories.AddLabel(QStringLiteral("c"), 1.0001);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    const TWO_System page = A4WorldAt(kDpi);
    const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
    chart->DrawValueAxis(&dc, nullptr, page, *w, TYL_DrawOptions(), x, QString(), vapdo_Outerticks,
                         &categories);
    EXPECT_EQ(Texts(dc), (QStringList{"a", "b"}));
    EXPECT_EQ(Records(dc, QStringLiteral("LineTo")).size(), 2u);
}

TEST_F(ChartDrawing, AxisTitlesAndLabelsFollowTheOptions)
{
    auto chart = NewChart(gdtXY, true, true);
    TYClass_ValueAxisParams& y = *chart->YDChart()->XYChart()->YAxis()->GetAxisParams();
    UserRange(y, 0, 4, 1);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    const TWO_System page = A4WorldAt(kDpi);
    const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
    // The chart itself allows labels and parameter texts, so what appears is decided by the option
    // flags alone. The second drawing below differs from this one just in its flags.
    chart->DrawValueAxis(&dc, nullptr, page, *w, TYL_DrawOptions(), y, QStringLiteral("Level"),
                         vapdo_AsLeftYAxis | vapdo_Innerticks);
    QStringList texts = Texts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("Level")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4")));
    // The title of a left axis stands upright, 900 tenths of a degree. The loop checks nothing if
    // the title is missing; that case is caught by the test for Level above.
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("TextOut")))
        if (r->Text == QStringLiteral("Level")) EXPECT_EQ(r->FontEscapement, 900);
    // Grid lines at 1 .. 4, at 0 only when asked for.
    const auto gridAtZero = [&](const TQuarvoRecordingDC& D) {
        for (const TQuarvoDCRecord* r : Records(D, QStringLiteral("LineTo")))
            if (r->Values == std::vector<qint32>{w->ConWX(0), w->ConWY(0), w->ConWX(1), w->ConWY(0)})
                return true;
        return false;
    };
    EXPECT_FALSE(gridAtZero(dc));
    TQuarvoRecordingDC bare(YLDT_Screen, kDpi);
    // Without labels the title goes as well, although it is passed in again. The flag for the line
    // at 0 adds the bottom grid line that the first drawing must not have.
    chart->DrawValueAxis(&bare, nullptr, page, *w, TYL_DrawOptions(), y, QStringLiteral("Level"),
                         vapdo_AsLeftYAxis | vapdo_Innerticks | vapdo_WithoutLabels |
                             vapdo_DrawNullMainInnerTick);
    EXPECT_TRUE(Texts(bare).isEmpty());
    EXPECT_TRUE(gridAtZero(bare));
}

// The fixture holds a box plot whose figures are set by hand instead of being computed from data.
// The axis runs from 0 to 10, so a value lies at a tenth of itself in chart units: the median 4 at
// 0.4, the upper whisker 9 at 0.9. Drawn() records the box plot alone, without the template, which
// lets a test demand an empty record.
class BoxplotDrawing : public ChartDrawing {
protected:
    BoxplotDrawing()
    {
        Chart = NewChart(gdtBoxplot, false, false);
        Box = Chart->YDChart()->Boxplot();
        // As after a data pass that found enough values.
        Box->ClearElementPictures();
        UserRange(*Box->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams(), 0, 10, 2);
        Box->Quantile25 = 3;
        Box->Quantile50 = 4;
        Box->Quantile75 = 6;
        Box->WhiskerTop = 9;
        Box->WhiskerBottom = 1;
        // One value on the axis and one beyond its end at 10, to tell whether the drawing checks
        // the range.
        Box->SymbolValues = {9.5, 12};
        // The first parameter is used without a check, so a box plot chart has to come with one.
        // Its symbol is set to the dot, so that an outlier is counted as one ellipse.
        TYClass_DataSeqSymbol* symbol =
            Box->GetYDChartParameters()->ParameterAt(0)->GetChartParameterOptions_Boxplot()->DataSeqSymbol();
        symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        symbol->Symbol()->SymbolDefs()->SetIndex(7);
        symbol->SetXWide(30);
        symbol->SetYWide(30);
    }
    std::unique_ptr<TQuarvoRecordingDC> Drawn()
    {
        // The device is handed over to the caller, who must keep it for as long as records taken
        // from it are used. In one expression, as in HasLine(*Drawn(), ...), the temporary lives
        // long enough.
        auto dc = std::make_unique<TQuarvoRecordingDC>(YLDT_Screen, kDpi);
        Chart->DrawBoxplot(dc.get(), nullptr, Page, *World(), TYL_DrawOptions());
        return dc;
    }
    std::unique_ptr<TWO_System> World() const { return Chart->CreateChartWorld(Page); }
    bool HasLine(const TQuarvoRecordingDC& DC, double X1, double Y1, double X2, double Y2) const
    {
        // The ends are given in chart units and converted with the same world as the drawing. The
        // match is exact in pixels and in direction, so a line drawn from right to left would not
        // be found.
        const auto w = World();
        const std::vector<qint32> v = {w->ConWX(X1), w->ConWY(Y1), w->ConWX(X2), w->ConWY(Y2)};
        for (const TQuarvoDCRecord* r : Records(DC, QStringLiteral("LineTo")))
            if (r->Values == v) return true;
        return false;
    }

    // Box and Chart belong together: Box points into the chart, which owns it, and is of use only
    // as long as Chart holds the same object.
    QuarvoPtr<TYClass_DrawGDChart> Chart;
    TYClass_YDChartBoxplot* Box = nullptr;
    TWO_System Page = A4WorldAt(kDpi);
};

TEST_F(BoxplotDrawing, WhiskerWidthSetsTheCapsAndOutliersOutsideTheAxisAreLeftOut)
{
    // The width is a percentage of the box, which reaches from 0.2 to 0.8. At 100 the caps are as
    // wide as the box. At 50 they are 0.3 wide around the middle 0.5, so they run from 0.35 to
    // 0.65.
    Box->GetYDChartParameters()->ParameterAt(0)->GetChartParameterOptions_Boxplot()->SetWhiskerWidth(100);
    const std::unique_ptr<TQuarvoRecordingDC> drawn = Drawn();
    const TQuarvoRecordingDC& dc = *drawn;
    EXPECT_TRUE(HasLine(dc, 0.2, 0.4, 0.8, 0.4)) << "median";
    EXPECT_TRUE(HasLine(dc, 0.2, 0.9, 0.8, 0.9)) << "upper cap";
    EXPECT_TRUE(HasLine(dc, 0.2, 0.1, 0.8, 0.1)) << "lower cap";
    // The upper whisker starts at the third quartile, 6 or 0.6, and not at the median, and ends at
    // the cap at 0.9.
    EXPECT_TRUE(HasLine(dc, 0.5, 0.6, 0.5, 0.9)) << "upper whisker";
    EXPECT_EQ(Symbols(dc), 1) << "9.5 is on the axis, 12 beyond it";
    Box->GetYDChartParameters()->ParameterAt(0)->GetChartParameterOptions_Boxplot()->SetWhiskerWidth(50);
    EXPECT_TRUE(HasLine(*Drawn(), 0.35, 0.9, 0.65, 0.9));
}

TEST_F(BoxplotDrawing, EqualQuartilesOrAProtocolDrawNothing)
{
    // The same box plot must draw something first; otherwise the empty records below would prove
    // nothing.
    EXPECT_FALSE(Drawn()->Records().empty());
    Box->Quantile75 = Box->Quantile25;
    EXPECT_TRUE(Drawn()->Records().empty());
    // The quartile is put back so that the box has a height again and the protocol entry is the
    // one reason left for drawing nothing.
    Box->Quantile75 = 6;
    Box->AddToProtocol(QStringLiteral("Too few values."));
    EXPECT_TRUE(Drawn()->Records().empty());
}

TEST_F(ChartDrawing, AHistogramWithAProtocolDrawsItsAxesButNoBars)
{
    auto chart = NewChart(gdtHistogram, false, false);
    TYClass_YDChartHistogram* h = chart->YDChart()->Histogram();
    h->ClearElementPictures();
    UserRange(*h->GetYAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 4, 1);
    UserRange(*h->GetXAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 3, 1);
    // A histogram keeps one table for each interval, and the number of records is the height of
    // its bar; the values in them play no part here. With counts 1, 4 and 2 on an axis up to 4,
    // the second bar fills the full height, 4 / 4 = 1.
    for (int counts : {1, 4, 2}) {
        TYClass_Table* t = h->IntervalTables()->AddClassToCollection<TYClass_Table>();
        EnsurePictureColumns(*t, 1);
        for (int i = 0; i < counts; ++i)
            t->AppendRecord()->SetValueReal(0, i, 2);
    }
    const TWO_System page = A4WorldAt(kDpi);
    const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
    const auto bars = Records(dc, QStringLiteral("Rectangle"));
    const auto polygons = Records(dc, QStringLiteral("Polygon"));
    // A bar may be recorded as a rectangle or as a polygon, so both are added up. The positions
    // below are checked for rectangles only.
    ASSERT_EQ(bars.size() + polygons.size(), 3u);
    // The second bar is the full height: from x = 1/3 to 2/3, up to y = 1.
    if (!bars.empty()) {
        EXPECT_NEAR(bars[1]->Values[0], w->ConWX(1.0 / 3), 1);
        // The smaller y is the upper edge, as the device's y grows downwards. Taking the minimum
        // makes the check independent of the order in which the rectangle's corners are stored.
        EXPECT_NEAR(std::min(bars[1]->Values[1], bars[1]->Values[3]), w->ConWY(1), 1);
    }
    const size_t lines = Records(dc, QStringLiteral("LineTo")).size();
    EXPECT_GT(lines, 0u);

    // One entry in the protocol is enough. The interval tables stay filled, so it is the protocol
    // and not a lack of data that keeps the bars away, and the number of lines must not change.
    h->AddToProtocol(QStringLiteral("No interval width."));
    TQuarvoRecordingDC failed(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&failed, nullptr, page, TYL_DrawOptions());
    EXPECT_TRUE(Records(failed, QStringLiteral("Rectangle")).empty());
    EXPECT_TRUE(Records(failed, QStringLiteral("Polygon")).empty());
    EXPECT_EQ(Records(failed, QStringLiteral("LineTo")).size(), lines);
}

// A pie fills the largest circle centred in the element rectangle; a
// parameter whose angle is 0 has no slice.
TEST_F(ChartDrawing, APieIsTheLargestCircleCentredInTheElement)
{
    auto chart = NewChart(gdtSingleCharts, false, false);
    // The element is 200 wide and 100 high at (100, 200). The shorter side sets the radius to 50,
    // and the centre is (100 + 100, 200 + 50) = (200, 250). The plain page and the default device
    // map page units one to one to pixels, so these numbers are expected directly.
    chart->Basic()->SetXPos(100);
    chart->Basic()->SetYPos(200);
    chart->Basic()->SetXWide(200);
    chart->Basic()->SetYWide(100);
    TYClass_YDSingleCharts* single = chart->YDChart()->SingleCharts();
    single->SetChartType(ydpie);
    TYClass_SingleChartParams* params = single->GetSingleChartParams();
    // The loop tops up to three parameters, whatever number the chart starts with. The table's
    // columns 0 to 2 belong to them in this order.
    while (params->Count() < 3)
        params->AddClassToCollection<TYClass_SingleChartParam>();
    TYClass_Table* table = single->ResultTable();
    ASSERT_TRUE(table);
    EnsurePictureColumns(*table, 9);
    TYClass_Record* r = table->AppendRecord();
    // The result table holds finished angles in degrees, and 90 + 0 + 270 fills the circle. The
    // second parameter has no angle, so two slices are expected and not three.
    r->SetValueReal(0, 90, 4);
    r->SetValueReal(1, 0, 4);
    r->SetValueReal(2, 270, 4);
    TQuarvoRecordingDC dc;
    chart->IntDrawToDevice(&dc, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
    const auto circles = Records(dc, QStringLiteral("Ellipse"));
    ASSERT_EQ(circles.size(), 1u);
    const std::vector<qint32>& c = circles[0]->Values;
    EXPECT_NEAR((c[0] + c[2]) / 2.0, 200, 1);
    EXPECT_NEAR((c[1] + c[3]) / 2.0, 250, 1);
    EXPECT_NEAR((c[2] - c[0]) / 2.0, 50, 1);
    // The outline circle is drawn last, over the slices, and would hide them with a filled brush.
    EXPECT_EQ(circles[0]->Brush.Style, TQuarvoBrush::Hollow().Style) << "the circle covers no slice";
    EXPECT_EQ(Records(dc, QStringLiteral("Pie")).size(), 2u);
    // The slices come before the circle over them.
    EXPECT_EQ(dc.Records().back().Operation, QStringLiteral("Ellipse"));
    // A table without a record of the page: the circle alone.
    table->ClearRecords();
    TQuarvoRecordingDC empty;
    chart->IntDrawToDevice(&empty, nullptr, TWO_System::CreatePage(2100, 2970), TYL_DrawOptions());
    EXPECT_TRUE(Records(empty, QStringLiteral("Pie")).empty());
}

// The histogram's bars and the box plot go into groups of their own; ezdxf
// reads both files without a fault.
TEST_F(BoxplotDrawing, TheStatisticalChartsExportTheirGroups)
{
    auto histogram = NewChart(gdtHistogram, true, true);
    TYClass_YDChartHistogram* h = histogram->YDChart()->Histogram();
    h->ClearElementPictures();
    UserRange(*h->GetYAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 4, 1);
    UserRange(*h->GetXAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 2, 1);
    // Two intervals to match the x axis from 0 to 2, with bars of 3 and 1 on a y axis up to 4.
    // They have to be filled in because an empty histogram could not show that its bars reach
    // their group.
    for (int counts : {3, 1}) {
        TYClass_Table* t = h->IntervalTables()->AddClassToCollection<TYClass_Table>();
        EnsurePictureColumns(*t, 1);
        for (int i = 0; i < counts; ++i)
            t->AppendRecord()->SetValueReal(0, i, 2);
    }
    struct Case {
        TYClass_DrawGDChart* Chart;
        QString Group;
    };
    // Both charts take the same path; the box plot is the one the fixture has prepared. The name
    // is the group in which each must put its own elements, apart from the template's group.
    for (const Case& c : {Case{histogram.get(), QStringLiteral("ChartHistogram")},
                          Case{Chart.get(), QStringLiteral("ChartBoxplot")}}) {
        SCOPED_TRACE(c.Group.toStdString());
        auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
        TYL_DrawOptions options;
        options.OutDest = YLDT_DXF;
        const TWO_System page = A4WorldAt(96);
        c.Chart->IntDrawToDevice(nullptr, parent.get(), page, options);
        std::map<QString, int> groups;
        TYClass_GrfExpElements& list = *parent->Elements();
        // The counts are added up, so several groups of the same name count together. A name that
        // does not occur gives 0 and fails the two checks.
        for (int i = 0; i < list.Count(); ++i)
            if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(list.AtQuarvo(i)))
                groups[g->GrfExpBaseInfo()->Name()] += g->Elements()->Count();
        EXPECT_GT(groups[QStringLiteral("ChartTemplate")], 0);
        EXPECT_GT(groups[c.Group], 0);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.dxf"));
        DXFTest::WriteDXFFile(file, list, page);
        QString failure;
        bool skipped = false;
        const QJsonObject o = DXFTest::SummarizeDXFFile(
            QStringLiteral("import ezdxf, json, sys\n"
                           "d = ezdxf.readfile(sys.argv[1])\n"
                           "a = d.audit()\n"
                           "print(json.dumps({'errors': len(a.errors), 'fixes': len(a.fixes)}))\n"),
            file, failure, skipped);
        // Skipping leaves the whole test, not just this round of the loop. Where the script cannot
        // run, the histogram's groups have been checked but the box plot is not reached.
        if (skipped) GTEST_SKIP() << failure.toStdString();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
        EXPECT_EQ(o.value(QStringLiteral("fixes")).toInt(-1), 0);
    }
}

}  // namespace

namespace {

// ---- Pictures at 300 dpi -------------------------------------------------------------------------

// A chart of 1000 by 1000 page units (10 cm) drawn alone into an image at
// 300 dpi, the fonts DejaVu Sans for Arial.
class ChartPictures : public ChartDrawing {
protected:
    // The side of the square in page units, tenths of a millimetre. Picture() derives both the
    // world and the image size from it, so the chart fills the image exactly.
    static constexpr qint32 kSide = 1000;
    QuarvoPtr<TYClass_DrawGDChart> Square(TCTO_DiagrammTyp Type)
    {
        // The size differs from the one NewChart() used for its margins, so they are worked out
        // again after the change. Labels and parameter texts are on, as the picture is to show the
        // complete chart.
        auto chart = NewChart(Type);
        chart->Basic()->SetXPos(0);
        chart->Basic()->SetYPos(0);
        chart->Basic()->SetXWide(kSide);
        chart->Basic()->SetYWide(kSide);
        chart->CalculateMargins();
        return chart;
    }
    static QImage Picture(TYClass_DrawGDChart& Chart)
    {
        // An inch has 254 page units, so 1000 / 254 * 300 gives 1181 pixels after rounding. The
        // chart starts at (0, 0), and the world maps its square onto the whole image.
        const int n = int(std::lround(kSide / 254.0 * kDpi));
        TQuarvoImageDC dc(QSize(n, n), kDpi);
        Chart.IntDrawToDevice(&dc, nullptr, TWO_System(0, kSide, kSide, 0, 0, n, n, 0, false, UnFit),
                              TYL_DrawOptions());
        // The image is turned into a fixed format without transparency, so that the comparison
        // does not depend on how the device stores its pixels.
        return dc.Finish().convertToFormat(QImage::Format_RGB32);
    }
    void Check(TYClass_DrawGDChart& Chart, const QString& Name, const QString& What)
    {
        // The test fonts must be in place before the chart is drawn, as text widths and shapes go
        // into the picture. If this fails, the assertion leaves Check() and no picture is made or
        // compared.
        ASSERT_TRUE(PictureTest::UseTestFonts());
        EXPECT_PICTURE(
            Picture(Chart), QStringLiteral(QUARVO_TESTDATA), Name, PictureTest::kTextTolerance,
            QStringLiteral("ChartPictures: %1, 10 cm at 300 dpi through TQuarvoImageDC, DejaVu Sans "
                           "for Arial")
                .arg(What));
    }
};

TEST_F(ChartPictures, Piper)
{
    auto chart = Square(gdtPiper);
    // Three analyses: cation, anion and diamond points.
    AddSerie(*chart,
             {{-0.8, 0.1, 0, 0.3, 0.2, -0.1, 0.9},
              {-0.3, 0.35, 0, 0.8, 0.1, 0.25, 1.2},
              {-0.55, 0.6, 0, 0.45, 0.5, 0.05, 0.5}},
             {"A", "B", "C"})
        ->PointLabel()
        ->SetDrawLabel(true);
    Check(*chart, QStringLiteral("chart-piper"),
          QStringLiteral("a Piper chart with three analyses and labels"));
}

TEST_F(ChartPictures, Durov)
{
    auto chart = Square(gdtDurov);
    // The second pair has a y above 1 and the first a negative x: these points lie in the
    // triangles above and left of the square. The last pair is the point in the square itself.
    AddSerie(*chart, {{-0.3, 0.4, 0, 0.4, 1.3, 0.4, 0.4}, {-0.6, 0.6, 0, 0.7, 1.2, 0.7, 0.6}});
    Check(*chart, QStringLiteral("chart-durov"), QStringLiteral("a Durov chart with two analyses"));
}

TEST_F(ChartPictures, DurovNWithItsExtension)
{
    auto chart = Square(gdtDurovN);
    TYClass_YDChartDurovN* d = chart->YDChart()->DurovN();
    // The extension has to be switched on before the margins are worked out below, since it adds a
    // plot to the right and one below the square.
    d->YDChartDurovExt()->SetUseExt(true);
    d->YDChartTriangleDurovLeft()->YDChartParameterBottom()->SetTitle(QStringLiteral("Ca"));
    d->YDChartTriangleDurovLeft()->YDChartParameterTop()->SetTitle(QStringLiteral("Na+K"));
    d->YDChartTriangleDurovTop()->YDChartParameterTop()->SetTitle(QStringLiteral("HCO3"));
    d->YDChartTriangleDurovTop()->YDChartParameterBottom()->SetTitle(QStringLiteral("SO4"));
    UserRange(*d->YDChartDurovExt()->YDChartDurovXYRight()->YDChartAxis()->GetAxisParams(), 6, 9, 1);
    UserRange(*d->YDChartDurovExt()->YDChartDurovXYBottom()->YDChartAxis()->GetAxisParams(), 0, 2000, 500);
    chart->CalculateMargins();
    // Eleven columns for five points. After the two triangles and the square come the extension's
    // plots: (0.4, -0.3) lies in the lower one, between y = -1 and 0, and (1.5, 0.5) in the right
    // one, between x = 1 and 2.
    AddSerie(*chart, {{0.4, 0.5, 0, 0.3, 1.2, 0.4, 0.5, 0.4, -0.3, 1.5, 0.5}});
    Check(*chart, QStringLiteral("chart-durovn"),
          QStringLiteral("an extended Durov chart with one analysis"));
}

TEST_F(ChartPictures, Histogram)
{
    auto chart = Square(gdtHistogram);
    TYClass_YDChartHistogram* h = chart->YDChart()->Histogram();
    h->ClearElementPictures();
    UserRange(*h->GetYAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 8, 2);
    UserRange(*h->GetXAxisHistogram()->YDChartAxis()->GetAxisParams(), 0, 5, 1);
    // Five tables for the five steps of the x axis. The highest bar has 7 records and reaches 7 /
    // 8 of the height, so the picture also shows the space left above it.
    for (int counts : {1, 4, 7, 3, 2}) {
        TYClass_Table* t = h->IntervalTables()->AddClassToCollection<TYClass_Table>();
        EnsurePictureColumns(*t, 1);
        for (int i = 0; i < counts; ++i)
            t->AppendRecord()->SetValueReal(0, i, 2);
    }
    Check(*chart, QStringLiteral("chart-histogram"), QStringLiteral("a histogram of five intervals"));
}

TEST_F(ChartPictures, Boxplot)
{
    auto chart = Square(gdtBoxplot);
    TYClass_YDChartBoxplot* b = chart->YDChart()->Boxplot();
    b->ClearElementPictures();
    UserRange(*b->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams(), 0, 10, 2, 1);
    b->GetYDChartParameters()->ParameterAt(0)->SetTitle(QStringLiteral("Chloride"));
    // The figures are set after the clearing, as in the box plot fixture, which this class does
    // not inherit from. On the axis from 0 to 10 the box runs from 0.3 to 0.6 of the height, and
    // the outlier 9.6 still lies on the axis above the whisker's end at 8.5.
    b->Quantile25 = 3;
    b->Quantile50 = 4.2;
    b->Quantile75 = 6;
    b->WhiskerTop = 8.5;
    b->WhiskerBottom = 1.5;
    b->SymbolValues = {9.6};
    TYClass_DataSeqSymbol* symbol =
        b->GetYDChartParameters()->ParameterAt(0)->GetChartParameterOptions_Boxplot()->DataSeqSymbol();
    symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
    symbol->Symbol()->SymbolDefs()->SetIndex(7);
    symbol->SetXWide(30);
    symbol->SetYWide(30);
    Check(*chart, QStringLiteral("chart-boxplot"), QStringLiteral("a box plot with one outlier"));
}

TEST_F(ChartPictures, Pie)
{
    auto chart = Square(gdtSingleCharts);
    TYClass_YDSingleCharts* single = chart->YDChart()->SingleCharts();
    single->SetChartType(ydpie);
    TYClass_SingleChartParams* params = single->GetSingleChartParams();
    while (params->Count() < 4)
        params->AddClassToCollection<TYClass_SingleChartParam>()->AfterUserAddCollectionItem();
    TYClass_Table* table = single->ResultTable();
    EnsurePictureColumns(*table, 12);
    TYClass_Record* r = table->AppendRecord();
    // The four angles add up to 360 degrees, so the slices close the circle without a gap. Column
    // i belongs to parameter i, and the table must be wide enough before the record is filled.
    const double angles[] = {120, 90, 60, 90};
    for (int i = 0; i < 4; ++i)
        r->SetValueReal(i, angles[i], 4);
    Check(*chart, QStringLiteral("chart-pie"), QStringLiteral("a pie of four slices"));
}

}  // namespace

namespace {

// ---- Schoeller, Stiff and design overlays --------------------------------------------------------

TEST_F(ChartDrawing, ASchoellerAnalysisIsConnectedWhateverItsConnectionSays)
{
    auto chart = NewChart(gdtSchoeller, false, false);
    TYClass_SchoellerChartParams* params = chart->YDChart()->SchoellerChart()->GetSchoellerChartParams();
    // The chart's own parameters are removed first. That makes the number exactly three, matching
    // the three pairs of the row below.
    params->FreeAll();
    while (params->Count() < 3)
        params->AddClassToCollection<TYClass_SchoellerChartParam>();
    // A Schoeller row has no label column: its pairs simply follow each other, (0.2, 0.3), (0.5,
    // 0.6) and (0.8, 0.4). AddSerie() leaves column 2 empty, so the x of the second pair has to be
    // written separately afterwards.
    TYClass_YDChartSerie* s = AddSerie(*chart, {{0.2, 0.3, 0.5, 0.6, 0.8, 0.4}});
    // Column 2 is the second parameter's x here, no label.
    s->Pictures()->GetRecord(0)->SetValueReal(2, 0.5, 6);
    // The connection is switched off and must be drawn all the same. Its colour is used by nothing
    // else in the chart, so the lines can be counted by it: three points are joined by two lines.
    s->YDChartLineConnection()->SetDrawConnection(false);
    s->YDChartLineConnection()->GetLine()->SetColor(0x123456);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    int connections = 0;
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
        connections += r->Pen.Color == 0x123456;
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(Symbols(dc), 3);
}

// The left half draws in the mirrored world, the right one in the plain
// world; the mirror is back as it was; each half's polygon walks its own
// table.
TEST_F(ChartDrawing, StiffHalvesDrawTheirOwnPolygonsAndLeaveTheMirrorOff)
{
    auto chart = NewChart(gdtStiff, false, false);
    TYClass_YDChartStiff* stiff = chart->YDChart()->StiffChart();
    TYClass_YDChartParameter* xp = stiff->YDChartAxisX()->GetChartParameter();
    // The lines at the two ends of the x axis are turned off, which leaves the centre line as the
    // only contour line of each half.
    xp->SetDrawLeftBottom(false);
    xp->SetDrawRightTop(false);
    chart->YDChartParams()->ChartTemplate()->GetContour()->SetColor(0x0000AA);
    stiff->ClearResultTable();
    // The parameter Records hides the fixture's function of that name inside this lambda. The
    // heights are 0.2, 0.4 and 0.6, all at x = 0.5, so the tables differ in their length only.
    const auto fill = [](TYClass_Table& Table, int Records) {
        EnsurePictureColumns(Table, 2);
        for (int i = 0; i < Records; ++i) {
            TYClass_Record* r = Table.AppendRecord();
            r->SetValueReal(0, 0.5, 4);
            r->SetValueReal(1, (i + 1) / 5.0, 4);
        }
    };
    // Different lengths tell the halves apart. Two and three records give polygons of four and
    // five corners, each with two corners more than its table, and their order shows that the left
    // half is drawn first. A half that walked the other's table would have the wrong number.
    fill(*stiff->ResultTableLeft(), 2);
    fill(*stiff->ResultTableRight(), 3);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
    // The mirror is a setting of the shared axis and not of the drawing. Left switched on, it
    // would turn the next drawing round.
    EXPECT_FALSE(stiff->YDChartAxisX()->GetAxisParams()->Spiegel());
    std::vector<size_t> polygons;
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("Polygon")))
        polygons.push_back(r->Values.size() / 2);
    EXPECT_EQ(polygons, (std::vector<size_t>{2 + 2, 3 + 2}));
    int contour = 0;
    for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
        contour += r->Pen.Color == 0x0000AA;
    EXPECT_EQ(contour, 2) << "the centre line of each half and no edges";
}

TEST_F(ChartDrawing, DesignTextsClipAndSymbolsTakeTheirSizeInChartUnits)
{
    auto chart = NewChart(gdtXY, false, false);
    TYClass_YDChartDesign* design = chart->YDChartParams()->ChartDesign();
    design->SetDrawTexts(true);
    design->SetDrawSymbols(true);
    // Both texts stand at x = 1.05, just beyond the chart's right edge at 1. They differ in the
    // clip flag alone, so the flag is what decides whether the text appears.
    for (const bool clip : {true, false}) {
        TYClass_UserText* t = design->GetUserTexts()->AddClassToCollection<TYClass_UserText>();
        t->SetRXPos(1.05);
        t->SetRYPos(0.5);
        t->SetText(clip ? QStringLiteral("clipped") : QStringLiteral("free"));
        t->SetClipText(clip);
    }
    TYClass_UserSymbol* s = design->GetUserSymbols()->AddClassToCollection<TYClass_UserSymbol>();
    s->SetRXPos(0.2);
    s->SetRYPos(0.5);
    // The size is a tenth of the chart and not a number of page units, unlike the symbols of a
    // series, whose width is set to 30.
    s->SetRXWide(0.1);
    s->SetRYWide(0.1);
    s->GetSymbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
    s->GetSymbol()->SymbolDefs()->SetIndex(7);
    const TWO_System page = A4WorldAt(kDpi);
    TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
    chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
    const QStringList texts = Texts(dc);
    EXPECT_TRUE(texts.contains(QStringLiteral("free")));
    EXPECT_FALSE(texts.contains(QStringLiteral("clipped")));
    const std::unique_ptr<TWO_System> w = chart->CreateChartWorld(page);
    const auto ellipses = Records(dc, QStringLiteral("Ellipse"));
    ASSERT_EQ(ellipses.size(), 1u);
    // The difference of two converted positions gives 0.1 chart units in pixels. The dot then
    // spans 0.8 of that and starts 0.1 of it to the right of x = 0.2.
    const double width = w->ConWX(0.1) - w->ConWX(0);
    // The dot fills 80 % of its box, whose corner lies at the point.
    EXPECT_NEAR(ellipses[0]->Values[2] - ellipses[0]->Values[0], 0.8 * width, 3);
    EXPECT_NEAR(ellipses[0]->Values[0], w->ConWX(0.2) + 0.1 * width, 3);
}

}  // namespace

namespace {

TEST_F(ChartPictures, Schoeller)
{
    auto chart = Square(gdtSchoeller);
    TYClass_YDChartSchoeller* schoeller = chart->YDChart()->SchoellerChart();
    TYClass_SchoellerChartParams* params = schoeller->GetSchoellerChartParams();
    UserRange(*schoeller->GetValueAxisParamsY(), 0, 10, 2, 1);
    schoeller->SetYAxisLabel(QStringLiteral("mmol/l"));
    for (const char* ion : {"Ca", "Mg", "Na+K", "Cl", "SO4", "HCO3"})
        params->AddClassToCollection<TYClass_SchoellerChartParam>()->SetTitle(QLatin1String(ion));
    // The labels are prepared once all the parameters have their titles, as the categories are
    // made from them.
    schoeller->PrepareCategoriesLabels();
    // The count is read back from the collection, so the points are spread correctly even if the
    // chart had parameters before the six were added.
    const int n = params->Count();
    std::vector<double> row;
    for (int d = 0; d < n; ++d) {
        // Each x is the middle of its column: with six parameters the first is 0.5 / 6 = 0.083.
        // The heights are made up but fixed, since a picture needs the same values in each run: 37
        // * d modulo 10 gives 0, 7, 4, 1, 8, 5 and so 0.2, 0.62, 0.44, 0.26, 0.68, 0.5.
        row.push_back((d + 0.5) / n);
        row.push_back(0.2 + 0.6 * ((d * 37) % 10) / 10.0);
    }
    TYClass_YDChartSerie* s = AddSerie(*chart, {row});
    // AddSerie() keeps column 2 free for a label, but here it is the x of the second parameter.
    // Without this line that point would have no position.
    s->Pictures()->GetRecord(0)->SetValueReal(2, row[2], 6);
    Check(*chart, QStringLiteral("chart-schoeller"), QStringLiteral("a Schoeller chart of one analysis"));
}

TEST_F(ChartPictures, Stiff)
{
    auto chart = Square(gdtStiff);
    TYClass_YDChartStiff* stiff = chart->YDChart()->StiffChart();
    UserRange(*stiff->YDChartAxisX()->GetAxisParams(), 0, 10, 2);
    stiff->ClearResultTable();
    const double left[] = {0.6, 0.3, 0.45}, right[] = {0.7, 0.2, 0.5};
    for (int i = 0; i < 3; ++i) {
        for (auto [table, x] :
             {std::pair{stiff->ResultTableLeft(), left[i]}, std::pair{stiff->ResultTableRight(), right[i]}}) {
            EnsurePictureColumns(*table, 2);
            TYClass_Record* r = table->AppendRecord();
            // The left table stores its positions counted from the other end, so the value 0.6
            // goes in as 0.4, while the right one stores 0.7 as it is. Both use the heights 0.75,
            // 0.5 and 0.25 from the first row down.
            r->SetValueReal(0, table == stiff->ResultTableLeft() ? 1 - x : x, 4);
            r->SetValueReal(1, (3 - i) / 4.0, 4);
        }
    }
    Check(*chart, QStringLiteral("chart-stiff"), QStringLiteral("a Stiff chart of one analysis"));
}

}  // namespace

namespace {

// ---- Time lines ----------------------------------------------------------------------------------

class TimeLineDrawing : public ChartDrawing {
protected:
    TimeLineDrawing()
    {
        Chart = NewChart(gdtTimeLine, false, false);
        Chart->YDChartParams()->ChartTemplate()->GetContour()->SetColor(0x0000AA);
        Series = Chart->YDChartParams()->TimeLineDrawSeries()->Series();
        Serie = Series->AddSerie(QStringLiteral("Level"));
        TYClass_YDTimeLineGraphic* g = Serie->Graphic();
        // Symbols without a curve, so the ellipses can be counted and the record has no curve
        // lines among the contour and the fixed line.
        g->SetDrawCurve(false);
        g->SetDrawSymbols(true);
        g->Symbol()->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        g->Symbol()->Symbol()->SymbolDefs()->SetIndex(7);
        g->Symbol()->SetXWide(30);
        g->Symbol()->SetYWide(30);
        TYClass_Table* p = Serie->Pictures();
        EnsurePictureColumns(*p, 6);
        // Time, value and the break mark of five points.
        const int marks[] = {0, 2, 0, 1, 2};
        for (int i = 0; i < 5; ++i) {
            TYClass_Record* r = p->AppendRecord();
            r->SetValueReal(0, 0.1 + 0.2 * i, 6);
            r->SetValueReal(1, 0.5, 6);
            r->SetValueInt(4, marks[i]);
        }
        Serie->FullStatisticResults().NSerieMinX = 0.5;
        Serie->FullStatisticResults().NSerieMaxX = 0.9;
        // Two years of data.
        Series->MinTimeStamp = 45000;
        Series->MaxTimeStamp = 45730;
    }
    std::unique_ptr<TQuarvoRecordingDC> Drawn()
    {
        auto dc = std::make_unique<TQuarvoRecordingDC>(YLDT_Screen, kDpi);
        Chart->IntDrawToDevice(dc.get(), nullptr, Page, TYL_DrawOptions());
        return dc;
    }
    // Counts the lines in the contour colour set in the constructor. Other series must not use
    // that colour, or they would be counted as well.
    static int ContourLines(const TQuarvoRecordingDC& DC)
    {
        int n = 0;
        for (const TQuarvoDCRecord* r : Records(DC, QStringLiteral("LineTo")))
            n += r->Pen.Color == 0x0000AA;
        return n;
    }

    QuarvoPtr<TYClass_DrawGDChart> Chart;
    // Both pointers lead into the chart, which owns the series. They must not be used once Chart
    // is replaced.
    TYClass_YDTimeLineSeries* Series = nullptr;
    TYClass_YDTimeLineSerie* Serie = nullptr;
    TWO_System Page = A4WorldAt(kDpi);
};

TEST_F(TimeLineDrawing, WithoutATimeRangeOnlyTheContourShows)
{
    // No data: no pictures, and no time span.
    Serie->Pictures()->ClearRecords();
    // A minimum above the maximum stands for a span that no value has ever set.
    Series->MinTimeStamp = 1;
    Series->MaxTimeStamp = 0;
    const auto dc = Drawn();
    EXPECT_EQ(Symbols(*dc), 0);
    EXPECT_GE(ContourLines(*dc), 1);
}

TEST_F(TimeLineDrawing, SymbolsAtBreakPointsOnlyWhenTheCurveBreaks)
{
    struct Case {
        bool BreakOnly;
        bool BreakCurve;
        int Symbols;
    };
    // The marks 0, 2, 0, 1, 2: three break points (an end of a run, two lone
    // points).
    for (const Case& c : {Case{false, false, 5}, Case{true, true, 3}, Case{true, false, 5}}) {
        Serie->Graphic()->SetSymbolsBreakOnly(c.BreakOnly);
        Serie->Graphic()->SetBreakCurve(c.BreakCurve);
        EXPECT_EQ(Symbols(*Drawn()), c.Symbols) << c.BreakOnly << c.BreakCurve;
    }
}

// A fixed line runs over the series' time span, and not at all above the
// axis.
TEST_F(TimeLineDrawing, AFixedLineSpansItsSeriesAndStaysInsideTheAxis)
{
    TYClass_ValueAxisParams& left = *Chart->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    UserRange(left, 0, 10, 2);
    TYClass_YDTimeLineSerie* fixed = Series->AddSerie(QStringLiteral("Limit"), gdtlsFixedLine);
    fixed->FixedLine()->SetShowLine(true);
    fixed->FixedLine()->Line()->SetColor(0x00BB00);
    fixed->FullStatisticResults().NSerieMinX = 0.5;
    // The end lies beyond the chart on purpose. The line has to stop at x = 1, as the expected
    // pixels below say.
    fixed->FullStatisticResults().NSerieMaxX = 1.5;
    const std::unique_ptr<TWO_System> w = Chart->CreateChartWorld(Page);
    // On the axis from 0 to 10 the value 5 lies at 0.5 of the height. 12 would lie at 1.2, and the
    // line is then left out instead of being drawn on the edge. The fixed line has its own colour,
    // so its lines can be picked out of the full drawing.
    for (const double value : {5.0, 12.0}) {
        fixed->FixedLine()->SetFixedValue(value);
        std::vector<std::vector<qint32>> lines;
        const auto dc = Drawn();
        for (const TQuarvoDCRecord* r : Records(*dc, QStringLiteral("LineTo")))
            if (r->Pen.Color == 0x00BB00) lines.push_back(r->Values);
        if (value > 10) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0],
                      (std::vector<qint32>{w->ConWX(0.5), w->ConWY(0.5), w->ConWX(1), w->ConWY(0.5)}));
        }
    }
}

}  // namespace

namespace {

TEST_F(TimeLineDrawing, Picture)
{
    ASSERT_TRUE(PictureTest::UseTestFonts());
    Chart->Basic()->SetXPos(0);
    Chart->Basic()->SetYPos(0);
    Chart->Basic()->SetXWide(1500);
    Chart->Basic()->SetYWide(800);
    Chart->YDChartParams()->ChartTemplate()->GetLabels()->SetDoDraw(true);
    TYClass_YDTimeLineChart& tl = *Chart->YDChart()->TimeLineChart();
    UserRange(*tl.LeftYAxis()->AxisParams(), 0, 10, 2);
    tl.LeftYAxis()->SetTitle(QStringLiteral("Level"));
    // The margins depend on the new size, the labels and the axis title, so they are worked out
    // after all of these are set.
    Chart->CalculateMargins();
    TYClass_YDTimeLineGraphic* g = Serie->Graphic();
    g->SetDrawCurve(true);
    g->SetBreakCurve(true);
    TYClass_YDTimeLineSerie* fixed = Series->AddSerie(QStringLiteral("Limit"), gdtlsFixedLine);
    fixed->FixedLine()->SetShowLine(true);
    fixed->FixedLine()->SetFixedValue(7.5);
    // The line covers the full width, and its value of 7.5 puts it at three quarters of the
    // height, clear of the points at 0.5.
    fixed->FullStatisticResults().NSerieMinX = 0;
    fixed->FullStatisticResults().NSerieMaxX = 1;
    // 15 by 8 centimetres give 1772 by 945 pixels: 1500 / 254 * 300 = 1771.7 and 800 / 254 * 300 =
    // 944.9. The height comes before the width in the world below, which takes bottom and right in
    // this order.
    const int w = int(std::lround(1500 / 254.0 * kDpi)), h = int(std::lround(800 / 254.0 * kDpi));
    TQuarvoImageDC dc(QSize(w, h), kDpi);
    Chart->IntDrawToDevice(&dc, nullptr, TWO_System(0, 800, 1500, 0, 0, h, w, 0, false, UnFit),
                           TYL_DrawOptions());
    EXPECT_PICTURE(
        dc.Finish().convertToFormat(QImage::Format_RGB32), QStringLiteral(QUARVO_TESTDATA),
        QStringLiteral("chart-timeline"), PictureTest::kTextTolerance,
        QStringLiteral("TimeLineDrawing.Picture: a time line of two years with a broken curve, its "
                       "symbols and a fixed line, at 300 dpi through TQuarvoImageDC, DejaVu Sans for "
                       "Arial"));
}

// Bars of the level, a stack of two sources in their colours, and a
// regression's curve with the bands above and below it.
TEST_F(TimeLineDrawing, PictureWithBarsStacksAndARegressionBand)
{
    ASSERT_TRUE(PictureTest::UseTestFonts());
    Chart->Basic()->SetXPos(0);
    Chart->Basic()->SetYPos(0);
    Chart->Basic()->SetXWide(1500);
    Chart->Basic()->SetYWide(800);
    TYClass_YDTimeLineChart& tl = *Chart->YDChart()->TimeLineChart();
    UserRange(*tl.LeftYAxis()->AxisParams(), 0, 10, 2);
    Chart->CalculateMargins();
    TYClass_YDTimeLineGraphic* g = Serie->Graphic();
    g->SetDrawSymbols(false);
    g->SetDrawBar(true);
    g->SetBarWide(24);

    // Two sources stacked at three times, green under orange.
    const quint32 colours[] = {0x30A030, 0x2080F0};
    for (int i = 0; i < 2; ++i) {
        TYClass_GraphicSign* sign =
            Series->AddSerie(QStringLiteral("Part %1").arg(i + 1))->Graphic()->StackSignOutLine()->Sign();
        sign->SignDefs()->SetSignTab(QStringLiteral("QUARDEF"));
        sign->SignDefs()->MainSign1()->SetIndex(1);
        sign->Colors()->SetSignColor(colours[i]);
        sign->Colors()->SetBackColor(colours[i]);
        sign->Colors()->SetTransparent(false);
    }
    TYClass_YDTimeLineSerie* stack = Series->AddSerie(QStringLiteral("Stack"), gdtlsAggregation);
    stack->Aggregation()->SetStatisticType(tsm_Stack);
    // The sources are named by the numbers of the series in the order of their adding. Level is 1,
    // so the two parts are 2 and 3; another series added before them would shift these numbers.
    for (quint32 id : {2u, 3u})
        stack->Aggregation()->SourceSeries()->AddID(id);
    stack->StackGraphic()->SetDrawStack(true);
    stack->StackGraphic()->SetStackGraphicType(ydtsStack);
    stack->StackGraphic()->SetStackWide(40);
    EnsurePictureColumns(*stack->Pictures(), 6);
    // Each time has two records in the order of the sources, and the heights are already summed
    // up. At 0.2 the first part reaches from 0 to 0.15 and the second from there to 0.3.
    for (const auto& [x, low, high] :
         {std::tuple{0.2, 0.15, 0.3}, std::tuple{0.6, 0.2, 0.45}, std::tuple{0.8, 0.1, 0.25}})
        for (double y : {low, high}) {
            TYClass_Record* r = stack->Pictures()->AppendRecord();
            r->SetValueReal(0, x, 6);
            r->SetValueReal(1, y, 6);
        }

    // The regression: its curve and the band above and below it.
    TYClass_YDTimeLineSerie* fit = Series->AddSerie(QStringLiteral("Fit"), gdtlsRegression);
    fit->Graphic()->SetDrawCurve(true);
    fit->Graphic()->SetDrawSymbols(false);
    EnsurePictureColumns(*fit->Pictures(), 6);
    TYClass_CurveVisualResult* band =
        fit->Regression()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    band->SetShowLine(true);
    // Both bands are asked for, so both tables need points; each is filled in the same loop as the
    // curve to keep the three in step.
    band->SetLevelType(tlt_BothBand);
    band->CurveLine()->SetColor(0xC02020);
    EnsurePictureColumns(*band->TABLE_HighBand(), 2);
    EnsurePictureColumns(*band->TABLE_LowBand(), 2);
    for (int i = 0; i <= 10; ++i) {
        // Eleven points run from (0.05, 0.55) to (0.95, 0.75). The bands lie 0.08 above and below,
        // so the highest point is 0.83 and the whole band stays inside the chart.
        const double x = 0.05 + 0.09 * i, y = 0.55 + 0.02 * i;
        TYClass_Record* r = fit->Pictures()->AppendRecord();
        r->SetValueReal(0, x, 6);
        r->SetValueReal(1, y, 6);
        for (auto [table, d] :
             {std::pair{band->TABLE_HighBand(), 0.08}, std::pair{band->TABLE_LowBand(), -0.08}}) {
            TYClass_Record* b = table->AppendRecord();
            b->SetValueReal(0, x, 6);
            b->SetValueReal(1, y + d, 6);
        }
    }
    const int w = int(std::lround(1500 / 254.0 * kDpi)), h = int(std::lround(800 / 254.0 * kDpi));
    TQuarvoImageDC dc(QSize(w, h), kDpi);
    Chart->IntDrawToDevice(&dc, nullptr, TWO_System(0, 800, 1500, 0, 0, h, w, 0, false, UnFit),
                           TYL_DrawOptions());
    EXPECT_PICTURE(dc.Finish().convertToFormat(QImage::Format_RGB32), QStringLiteral(QUARVO_TESTDATA),
                   QStringLiteral("chart-timeline-bars"), PictureTest::kTextTolerance,
                   QStringLiteral("TimeLineDrawing.PictureWithBarsStacksAndARegressionBand: bars, a stack "
                                  "of two sources, a regression curve with both bands, at 300 "
                                  "dpi through TQuarvoImageDC, DejaVu Sans for Arial"));
}

}  // namespace

namespace {

// Link areas only for a time line with condition links inside a frame of
// objects: neither a chart without links nor one outside a frame adds any.
TEST_F(TimeLineDrawing, NoLinkAreasWithoutConditionLinksOrFrameObjects)
{
    // The same collection serves all three calls. Its count must stay 0 to the end, so an area
    // added by any of them would show.
    auto items = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    Chart->PORTAL_GetLinkMap(Page, items.get());
    EXPECT_EQ(items->Count(), 0);
    auto* condition = Chart->YDChart()
                          ->TimeLineChart()
                          ->TimeAxis()
                          ->ConditionLinks()
                          ->AddClassToCollection<TYClass_YLConditionLink>();
    condition->YLLink()->SetLinkType(ylinkt_GetPortalPage);
    Chart->PORTAL_GetLinkMap(Page, items.get());
    EXPECT_EQ(items->Count(), 0) << "no frame, no objects";
    auto xy = NewChart(gdtXY);
    xy->PORTAL_GetLinkMap(Page, items.get());
    EXPECT_EQ(items->Count(), 0);
}

}  // namespace

namespace {

// Three sources side by side: bars 10 wide, 4 apart, a group of 38 pixels
// centred on its time.
TEST_F(TimeLineDrawing, GroupedBarsSpanTheirWidthsAndSpacings)
{
    Serie->Graphic()->SetDrawSymbols(false);
    // The first series keeps its place as source number 1 but loses its points, so the polygons in
    // the record can come from the stack alone.
    Serie->Pictures()->ClearRecords();
    for (int i = 0; i < 2; ++i)
        Series->AddSerie(QStringLiteral("S%1").arg(i));
    TYClass_YDTimeLineSerie* stack = Series->AddSerie(QStringLiteral("Stack"), gdtlsAggregation);
    stack->Aggregation()->SetStatisticType(tsm_Stack);
    for (quint32 id : {1u, 2u, 3u})
        stack->Aggregation()->SourceSeries()->AddID(id);
    TYClass_YDTimeLineStackGraphic* sg = stack->StackGraphic();
    sg->SetDrawStack(true);
    sg->SetStackGraphicType(ydtsBar);
    sg->SetBarWidth(10);
    sg->SetBarSpacing(4);
    TYClass_Table* p = stack->Pictures();
    EnsurePictureColumns(*p, 6);
    // Three records at the same time, one for each source in order. They are drawn beside each
    // other here, so each value is the height of its own bar and not a sum.
    for (double v : {0.2, 0.5, 0.4}) {
        TYClass_Record* r = p->AppendRecord();
        r->SetValueReal(0, 0.5, 6);
        r->SetValueReal(1, v, 6);
    }
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TQuarvoRecordingDC dc;
    Chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
    const auto polygons = Records(dc, QStringLiteral("Polygon"));
    ASSERT_EQ(polygons.size(), 3u);
    // The corners are stored as x and y in turn, so a step of 2 visits the x values. The extremes
    // over all three bars give the group's full width: 3 * 10 + 2 * 4 = 38 pixels, with no spacing
    // at the outer sides.
    qint32 lo = std::numeric_limits<qint32>::max(), hi = std::numeric_limits<qint32>::min();
    for (const TQuarvoDCRecord* r : polygons)
        for (size_t i = 0; i < r->Values.size(); i += 2) {
            lo = std::min(lo, r->Values[i]);
            hi = std::max(hi, r->Values[i]);
        }
    const std::unique_ptr<TWO_System> w = Chart->CreateChartWorld(page);
    EXPECT_EQ(hi - lo, 38);
    EXPECT_NEAR((hi + lo) / 2.0, w->ConWX(0.5), 1);
}

// An axis of 10 to 20 leaves 0 below it: the bars grow from the bottom edge.
TEST_F(TimeLineDrawing, BarsGrowFromTheZeroLineOrTheBottomEdge)
{
    Serie->Graphic()->SetDrawSymbols(false);
    Serie->Graphic()->SetDrawBar(true);
    Serie->Graphic()->SetBarWide(20);
    TYClass_ValueAxisParams& left = *Chart->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    // One world serves both rounds, as nothing in the loop works out the margins again.
    const std::unique_ptr<TWO_System> w = Chart->CreateChartWorld(page);
    // The last number is the height at which the bars start. From -10 to 10 the zero lies halfway,
    // at 0.5. From 10 to 20 it would lie below the chart, so the start is held at 0.
    for (const auto& [von, bis, base] : {std::tuple{-10.0, 10.0, 0.5}, std::tuple{10.0, 20.0, 0.0}}) {
        UserRange(left, von, bis, 5);
        TQuarvoRecordingDC dc;
        Chart->IntDrawToDevice(&dc, nullptr, page, TYL_DrawOptions());
        const auto polygons = Records(dc, QStringLiteral("Polygon"));
        ASSERT_EQ(polygons.size(), 5u);
        // The second corner of a bar is the lower left one, so its y in Values[3] is the line the
        // bar grows from.
        EXPECT_EQ(polygons[0]->Values[3], w->ConWY(base)) << von;
        // Only at the break points, the same as the symbols'.
        Serie->Graphic()->SetBarBreakOnly(true);
        Serie->Graphic()->SetBreakCurve(true);
        TQuarvoRecordingDC breaks;
        Chart->IntDrawToDevice(&breaks, nullptr, page, TYL_DrawOptions());
        EXPECT_EQ(Records(breaks, QStringLiteral("Polygon")).size(), 3u);
        // This flag has to go back before the next round expects all five bars again. The break of
        // the curve may stay on, since it leaves out no bars by itself.
        Serie->Graphic()->SetBarBreakOnly(false);
        // The first two corners share their x and form the left side, and the third lies exactly
        // the set width of 20 pixels to the right.
        EXPECT_EQ(polygons[0]->Values[2] - polygons[0]->Values[0], 0);
        EXPECT_EQ(polygons[0]->Values[4] - polygons[0]->Values[2], 20);
    }
}

}  // namespace

namespace {

// A regression's texts: a clipped one outside the chart is left out, an
// unclipped one is drawn there; its bands only under their flags.
TEST_F(TimeLineDrawing, RegressionTextsClipAndBandsFollowTheirFlags)
{
    Serie->Graphic()->SetDrawSymbols(false);
    TYClass_YDTimeLineSerie* regression = Series->AddSerie(QStringLiteral("Regression"), gdtlsRegression);
    for (const bool clip : {true, false}) {
        TYClass_RegressionTextResult* t = regression->Regression()
                                              ->RegressionTextResults()
                                              ->AddClassToCollection<TYClass_RegressionTextResult>();
        t->SetTextType(rrtt_ChiSquare);
        // Both positions lie outside the chart, beyond x = 1, so the clip flag decides and not the
        // place.
        t->SetRxPos(clip ? 1.2 : 1.1);
        t->SetRyPos(0.5);
        t->SetClipText(clip);
    }
    TYClass_CurveVisualResult* band =
        regression->Regression()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    band->SetShowLine(true);
    band->SetShowSymbol(true);
    band->CurveLine()->SetColor(0x00CC00);
    band->SetLevelType(tlt_HighBand);
    TYClass_Table* high = band->TABLE_HighBand();
    ASSERT_TRUE(high);
    EnsurePictureColumns(*high, 2);
    // The high band alone gets points; the low band's table stays empty. That is how the test
    // tells which of the tables the level type selects.
    for (double x : {0.1, 0.5, 0.9}) {
        TYClass_Record* r = high->AppendRecord();
        r->SetValueReal(0, x, 6);
        r->SetValueReal(1, 0.7, 6);
    }
    // Each call draws the chart afresh with the flags as they are then, and returns the number of
    // lines in the band's colour with all the texts of that drawing.
    const auto bandLines = [&] {
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        Chart->IntDrawToDevice(&dc, nullptr, Page, TYL_DrawOptions());
        int n = 0;
        for (const TQuarvoDCRecord* r : Records(dc, QStringLiteral("LineTo")))
            n += r->Pen.Color == 0x00CC00;
        return std::pair{n, Texts(dc)};
    };
    band->SetLevelType(tlt_LowBand);
    const auto [lowOnly, texts] = bandLines();
    EXPECT_EQ(lowOnly, 0) << "the low band has no points, the high one is not shown";
    // Besides the time axis's own labels: the unclipped result alone.
    EXPECT_EQ(texts.filter(QStringLiteral(" = ")).size(), 1) << texts.join(',').toStdString();
    band->SetLevelType(tlt_HighBand);
    // Three points of the high band are joined by two lines.
    EXPECT_EQ(bandLines().first, 2);
}

}  // namespace

namespace {

// The first series' envelope only with more than one area.
TEST_F(ChartDrawing, AGrainEnvelopeNeedsMoreThanOneArea)
{
    auto chart = NewChart(gdtGrain, false, false);
    // The area is asked for the series with the index 0, the one added next. With this set from
    // the start, the number of areas is all that changes between the two drawings.
    chart->YDChart()->GrainChart()->SetDrawCurveArea(0);
    TYClass_YDChartSerie* s = AddSerie(*chart, {});
    TYClass_GrainConfAreas* areas = s->CurveAreas()->GrainConfAreas();
    const auto polygons = [&] {
        TQuarvoRecordingDC dc(YLDT_Screen, kDpi);
        chart->IntDrawToDevice(&dc, nullptr, A4WorldAt(kDpi), TYL_DrawOptions());
        return Records(dc, QStringLiteral("Polygon")).size();
    };
    // A new series already has one area of its own. The test depends on that: adding one makes
    // two, the least number for which an envelope is drawn.
    ASSERT_EQ(areas->Count(), 1);
    EXPECT_EQ(polygons(), 0u);
    TYClass_GrainConfArea* second = areas->AddClassToCollection<TYClass_GrainConfArea>();
    // The second area gives the envelope another diameter to span to, with a range from 20 to 60
    // there. The series has no rows, so the polygon comes from the areas and not from a curve.
    second->SetDiameter(2);
    second->SetFromA(20);
    second->SetToA(60);
    EXPECT_EQ(polygons(), 1u);
}

}  // namespace
