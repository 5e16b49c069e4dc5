// The drawing pass of the chart element: the order of the routines per
// chart type, the hydrochemical templates and the series' points, tick
// lines and labels. Everything is drawn in the chart world; texts are
// placed at the page unit of the chart point's device position, so that a
// text offset in device pixels stays one on every resolution.
#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "core/QuarvoLog.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"
#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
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
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <QLocale>
#include <QtMath>

#include <array>

#include <cmath>

namespace {

// Windows text-alignment flags of the templates.
constexpr quint16 kLeftTop = 0, kRightTop = 2, kCentreTop = 6, kLeftBottom = 8, kRightBottom = 10,
                  kCentreBottom = 14;

// One template or series drawing: the two worlds, the device or the
// export group, and a text tool of the element's layer.
class TChartPen {
public:
    // Keeps references to the chart, both worlds and the options, so a pen must not outlive the
    // call that made it. When an export group is given, the drawing calls pass a null device and
    // write to the group alone.
    TChartPen(TYClass_DrawGDChart& Chart, TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
        : FChart(Chart), FDC(DC), FBlock(Block), FPage(PageWorld), FWorld(ChartWorld), FOpt(DrawOpt),
          FLayer(Chart.ElementLayer())
    {
    }
    // Nothing to draw to: no device and no export group.
    bool Silent() const { return !FDC && !FBlock; }

    void Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) const
    {
        // A line with one unusable coordinate is dropped whole. This lets the template and axis
        // code pass computed values on without checking them first.
        if (Silent() || !std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2))
            return;
        Style.DrawWorld(FBlock ? nullptr : FDC, FBlock, FWorld, FLayer, X1, Y1, X2, Y2);
    }
    // The device pixel of a chart point.
    QPoint Device(double X, double Y) const { return {FWorld.ConWX(X), FWorld.ConWY(Y)}; }
    // The page unit of a device pixel.
    QPoint Page(QPoint Device) const
    {
        // Goes back from device pixels to page units and rounds to the nearest whole unit, so
        // placing a text this way may move it by up to half a page unit.
        return {qint32(std::lround(FPage.ConXW(Device.x()))), qint32(std::lround(FPage.ConYW(Device.y())))};
    }
    // The size of a text in the font (turned by Angle, tenths of a degree),
    // in device pixels.
    QSize TextPixels(const TYClass_Font& Font, const QString& Text, qint32 Angle = 0)
    {
        // The tool is prepared with the same font and angle that the drawing will use. The extent
        // is measured in page units and then scaled to pixels, so the result can be added to
        // device points directly.
        TYClass_DrawText& tool = Tool(Font, Angle);
        qint32 w = 0, h = 0;
        tool.CalcTextExtentionNoWordBreak(*MeasureDC(), FPage, Text, w, h);
        return {FPage.ConWS(w), FPage.ConWS(h)};
    }
    // Text at a chart point moved by device pixels, in the font turned by
    // Angle (tenths of a degree).
    void Text(const TYClass_Font& Font, double X, double Y, quint16 Align, const QString& Text, qint32 DX = 0,
              qint32 DY = 0, qint32 Angle = 0)
    {
        if (Silent() || Text.isEmpty() || !std::isfinite(X) || !std::isfinite(Y)) return;
        // The pixel offset is added after the conversion to device points. Adding it in chart
        // units would make the gap grow with the size of the chart.
        TextAtDevice(Font, Device(X, Y) + QPoint(DX, DY), Align, Text, Angle);
    }
    void TextAtDevice(const TYClass_Font& Font, QPoint At, quint16 Align, const QString& Text,
                      qint32 Angle = 0)
    {
        if (Silent() || Text.isEmpty()) return;
        TYClass_DrawText& tool = Tool(Font, Angle);
        const QPoint p = Page(At);
        tool.AlignedTextOut(FBlock ? nullptr : FDC, FBlock, FPage, FOpt, Align, false, p.x(), p.y(), Text,
                            false);
    }
    // Draws a symbol centred on a chart point. The point passes through device pixels to page
    // units, like the texts, so symbol and label share the same rounding.
    void Symbol(const TYClass_DataSeqSymbol& Symbol, double X, double Y) const
    {
        TSGN_SgnReg* registry = QuarvoSgnReg();
        if (!registry || Silent()) return;
        const QPoint p = Page(Device(X, Y));
        // The box's corner is the point less half the size, each half cut
        // towards zero.
        const qint32 w = Symbol.XWide(), h = Symbol.YWide();
        // The chart holds its symbols as const, but the registry needs a changeable one and
        // scaling of rotated symbols has to be switched off first. The setting stays on the shared
        // symbol after drawing. A width of 7 moves the box 3 units to the left.
        auto* symbol = const_cast<TYClass_GraphicSymbol*>(Symbol.Symbol());
        symbol->SymbolDefs()->SetScaleRotatedSymbol(false);
        registry->DrawSymbolToWorld(FBlock ? nullptr : FDC, FBlock, h, w, p.y() - h / 2, p.x() - w / 2,
                                    FLayer, FPage, *symbol);
    }
    // Draws between two device pixels, as tick lines need. On a device the pixels are used as they
    // are; in an export they are turned into page units, because a group has no pixels.
    void DeviceLine(const TYClass_Line& Style, QPoint From, QPoint To) const
    {
        if (Silent()) return;
        if (!FBlock) {
            Style.DrawDCDevice(*FDC, FPage, From.x(), From.y(), To.x(), To.y());
            return;
        }
        const QPoint a = Page(From), b = Page(To);
        Style.DrawWorld(FBlock ? nullptr : FDC, FBlock, FPage, FLayer, a.x(), a.y(), b.x(), b.y());
    }

    const TWO_System& World() const { return FWorld; }

private:
    TQuarvoDC* MeasureDC()
    {
        // An export has no device to measure text with. A screen context is then created on the
        // first measurement and kept as long as the pen lives.
        if (FDC) return FDC;
        if (!FMeasure) FMeasure = CreateScreenInfoDC();
        return FMeasure.get();
    }
    TYClass_DrawText& Tool(const TYClass_Font& Font, qint32 Angle)
    {
        // One text tool serves the whole pen and is prepared anew for each call. The returned
        // reference is valid for the current text only, as the next call changes font and angle.
        if (!FTool) FTool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
        FTool->PrepareSimpleText(&FChart, FLayer, &Font);
        // The angle is set after the tool has been prepared with its font. It is brought into 0 to
        // 3599 first, because the target type is unsigned: -300 becomes 3300, and 3600 becomes 0.
        FTool->GetFont()->SetFontAngle(quint16(((Angle % 3600) + 3600) % 3600));
        return *FTool;
    }

    TYClass_DrawGDChart& FChart;
    TQuarvoDC* FDC;
    TY_Quarvo* FBlock;
    const TWO_System& FPage;
    const TWO_System& FWorld;
    const TYL_DrawOptions& FOpt;
    quint8 FLayer;
    QuarvoPtr<TYClass_DrawText> FTool;
    std::unique_ptr<TQuarvoDC> FMeasure;
};

// The labels and parameters of a template, each only when asked for.
struct TTemplateTexts {
    TChartPen& Pen;
    const TYClass_TextDrawOption& Option;
    void operator()(double X, double Y, quint16 Align, const QString& Text) const
    {
        // The switch of the option group is tested here, so the templates can list their texts
        // without repeating the condition.
        if (Option.DoDraw()) Pen.Text(*Option.Font(), X, Y, Align, Text);
    }
};

// The grid rule of the fixed templates: line 5 of a family is a main
// division, the others help divisions.
const TYClass_Line& GridStyle(const TYClass_YDChartTemplate& Template, int K)
{
    return K == 5 || K == 10 ? *Template.GetMainDivisions() : *Template.GetHelpDivisions();
}

// An item of the list for the ion with a field.
bool HasFieldFor(const TYClass_DiagParams& Params, const char* Name)
{
    // The name must match exactly, including case, and a field name of blanks counts as none. The
    // Piper template uses this to mention an ion in its captions only when a field feeds it.
    for (int i = 0; i < Params.Count(); ++i) {
        const TYClass_DiagParam* p = Params.ParamAt(i);
        const TChartParam* row = p ? p->Row() : nullptr;
        if (row && QLatin1String(row->SI_Name) == QLatin1String(Name) && !p->FieldName().trimmed().isEmpty())
            return true;
    }
    return false;
}

bool Inside01(double V)
{
    // Both ends belong to the range, so points on the frame count as inside. NaN fails both
    // comparisons and is outside, and so is the -1 that stands for a missing value elsewhere.
    return V >= 0 && V <= 1;
}

}  // namespace

// ---- The pass ------------------------------------------------------------------------------------

void TYClass_DrawGDChart::IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                          TYL_DrawOptions DrawOpt)
{
    inherited::IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    // Without a device and without an export parent there is nothing to draw to. The base class
    // has been given its turn before this check.
    if (!DrawDC && !ParentClass) return;
    const TYL_DrawOptions opt = DrawOpt;
    TY_Quarvo* templateBlock =
        ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    // In an export the template group is required. Without it the whole chart is skipped, so no
    // series appears without its template.
    if (ParentClass && !templateBlock) return;
    // The opaque background: the element rectangle in white under the chart.
    const bool opaque = Type() == gdtSingleCharts
                            ? YDChart()->SingleCharts()->GetChartTemplateSingleCharts()->BackGroundOpaque()
                            : YDChartParams()->ChartTemplate()->BackGroundOpaque();
    // The background is painted on a device only, before anything else of the chart, since it
    // would cover whatever was drawn earlier.
    if (opaque && DrawDC && !ParentClass) {
        const TYClass_GraphicBasic* b = Basic();
        // Converted edges can come out swapped when a world runs the other way, hence the minimum
        // and maximum when the rectangle is built.
        const qint32 l = World.ConWX(b->XPos()), r = World.ConWX(b->XPos() + b->XWide());
        const qint32 t = World.ConWY(b->YPos()), u = World.ConWY(b->YPos() + b->YWide());
        DrawDC->FilledRectangle({std::min(l, r), std::min(t, u), std::max(l, r), std::max(t, u)}, kWinWhite,
                                R2_COPYPEN);
    }
    // From here on either dc or the export parent is set, never both. The drawing methods rely on
    // this to choose their target.
    TQuarvoDC* dc = ParentClass ? nullptr : DrawDC;
    // A Stiff chart needs two chart worlds, one per half, so it leaves before the common one is
    // made.
    if (Type() == gdtStiff) {
        DrawStiffHalves(dc, ParentClass, templateBlock, World, opt);
        return;
    }
    const std::unique_ptr<TWO_System> chartWorld = CreateChartWorld(World);
    if (!chartWorld) return;
    const TWO_System& cw = *chartWorld;
    // The design's polylines and symbols under the chart, its texts over it.
    const auto under = [&] {
        DrawChartDesignPolys(dc, templateBlock, World, cw, opt);
        DrawChartDesignSymbols(dc, templateBlock, World, cw, opt);
    };
    const auto over = [&] { DrawChartDesignTexts(dc, templateBlock, World, cw, opt); };
    // For most types the order is design shapes, template, series, design texts, and later layers
    // cover earlier ones. Moving a call changes what is visible, so a new type should keep to this
    // order.
    switch (Type()) {
    case gdtTri:
        under();
        DrawTriangleTemplate(dc, templateBlock, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtXY:
        // The axis ranges are checked before the design is drawn, because absolute design
        // coordinates are normalised through the same axis parameters as the template and the
        // grid.
        YDChart()->XYChart()->XAxis()->GetAxisParams()->CheckGesamtMinMax();
        YDChart()->XYChart()->YAxis()->GetAxisParams()->CheckGesamtMinMax();
        under();
        // This method gets the export parent and not the template block, because DrawXYAchsen asks
        // for the block named ChartTemplate itself. The same holds for the other templates that
        // are passed ParentClass.
        DrawXYTemplate(dc, ParentClass, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtTimeLine: {
        TYClass_YDTimeLineChart& tl = *YDChart()->TimeLineChart();
        tl.LeftYAxis()->AxisParams()->CheckGesamtMinMax();
        tl.RightYAxis()->AxisParams()->CheckGesamtMinMax();
        under();
        DrawTimeLineTemplate(dc, templateBlock, World, cw, opt);
        IntDrawTimeLineSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    }
    case gdtGeneseBbg:
        under();
        DrawGeneseTemplate(dc, templateBlock, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtPiper:
        under();
        DrawPiperTemplate(dc, templateBlock, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtDurov:
        under();
        DrawDurovTemplate(dc, templateBlock, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtSingleCharts: {
        TYClass_YDSingleCharts& single = *YDChart()->SingleCharts();
        // A pie draws its slices first and the outline over them, while a bar has no template of
        // its own. Both work in page units of the element's rectangle and get the page world; the
        // design on top uses the chart world.
        if (single.GetChartType() == ydpie) {
            IntDrawPie(dc, ParentClass, World, opt);
            DrawPieTemplate(dc, templateBlock, World, opt);
        } else {
            IntDrawBar(dc, ParentClass, World, opt);
        }
        under();
        over();
        break;
    }
    case gdtGrain:
        under();
        DrawGrainTemplate(dc, ParentClass, World, cw, opt);
        IntDrawChartSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtSchoeller:
        YDChart()->SchoellerChart()->GetValueAxisParamsX()->CheckGesamtMinMax();
        YDChart()->SchoellerChart()->GetValueAxisParamsY()->CheckGesamtMinMax();
        under();
        DrawSchoellerTemplate(dc, ParentClass, World, cw, opt);
        IntDrawSchoellerSeries(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtCircle: {
        under();
        // The circle chart draws its own template and series on a device.
        if (dc) {
            TYClass_YDChartCircle* circle = YDChart()->CircleChart();
            circle->DrawCircleTemplate(*dc, cw, *YDChartParams()->ChartTemplate());
            TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
            for (int i = 0; i < series->Count(); ++i)
                circle->IntDrawCircleChart(*dc, *series->SerieAt(i), cw);
        }
        over();
        break;
    }
    case gdtBoxplot:
        under();
        DrawBoxplotTemplate(dc, ParentClass, World, cw, opt);
        DrawBoxplot(dc, ParentClass, World, cw, opt);
        over();
        break;
    case gdtHistogram:
        under();
        DrawHistogramTemplate(dc, ParentClass, World, cw, opt);
        DrawHistogram(dc, ParentClass, World, cw, opt);
        over();
        break;
    // The template draws the triangles, the square and, if used, the two extension plots. The
    // series pass then adds the points in all these fields, so both must agree on whether the
    // extension is on.
    case gdtDurovN:
        under();
        DrawDurovNTemplate(dc, templateBlock, World, cw, opt);
        DrawDurovN(dc, ParentClass, World, cw, opt);
        over();
        break;
    default: break;
    }
}

// Draws the chart as two halves that share one x axis object. The axis is switched to mirrored, a
// world is made and the left half drawn; then it is switched back for the right half. The mirror
// flag is shared state for the whole duration.
void TYClass_DrawGDChart::DrawStiffHalves(TQuarvoDC* DC, TY_Quarvo* ParentClass, TY_Quarvo* ATemplateBlock,
                                          const TWO_System& PageWorld, const TYL_DrawOptions& DrawOpt)
{
    TYClass_ValueAxisParams& x = *YDChart()->StiffChart()->YDChartAxisX()->GetAxisParams();
    const bool was = x.Spiegel();
    {
        // The left half in the mirrored world; the mirror off again on every
        // way out.
        struct TMirror {
            TYClass_ValueAxisParams& X;
            bool Was;
            ~TMirror() { X.SetSpiegel(Was); }
        } mirror{x, was};
        // Set before the world is created and kept while the half is drawn: DrawValueAxis reads it
        // to turn positions round, and DrawChartDesignPolys reads it to choose the left or the
        // right result table.
        x.SetSpiegel(true);
        if (const std::unique_ptr<TWO_System> left = CreateChartWorld(PageWorld)) {
            DrawStiffTemplateLeft(DC, ParentClass, PageWorld, *left, DrawOpt);
            DrawChartDesignPolys(DC, ATemplateBlock, PageWorld, *left, DrawOpt);
        }
        // The right half is drawn unmirrored whatever the axis was set to. The earlier setting
        // returns when the guard above leaves its scope.
        x.SetSpiegel(false);
        if (const std::unique_ptr<TWO_System> right = CreateChartWorld(PageWorld)) {
            DrawStiffTemplateRight(DC, ParentClass, PageWorld, *right, DrawOpt);
            DrawChartDesignPolys(DC, ATemplateBlock, PageWorld, *right, DrawOpt);
        }
    }
}

// ---- Templates -----------------------------------------------------------------------------------

void TYClass_DrawGDChart::DrawTriangleTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                               const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                               const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    // Draws three families of lines, one parallel to each side, in a triangle of base 1 and height
    // 0.866. For k = 5 they are (0.5, 0) to (0.75, 0.433), the horizontal at 0.433 from 0.75 to
    // 0.25, and (0.5, 0) to (0.25, 0.433).
    for (int k = 1; k <= 10; ++k) {
        const double h = 0.0866 * k;
        const TYClass_Line& s = GridStyle(t, k);
        pen.Line(s, 0.1 * k, 0, 0.5 + 0.05 * k, 0.866 - h);
        pen.Line(s, 1 - 0.05 * k, h, 0.05 * k, h);
        // For k = 10 this line would run from (1, 0) to (0.5, 0.866), which is the right edge
        // itself and is drawn by the contour.
        if (k <= 9) pen.Line(s, 0.1 * k, 0, 0.05 * k, h);
    }
    // The contour follows the grid so that its style is the one seen where grid lines end on an
    // edge.
    const TYClass_Line& c = *t.GetContour();
    pen.Line(c, 0, 0, 0.5, 0.866);
    pen.Line(c, 0, 0, 1, 0);
    pen.Line(c, 1, 0, 0.5, 0.866);
    const TTemplateTexts labels{pen, *t.GetLabels()};
    // The percentages run anticlockwise round the triangle: left to right along the base, upwards
    // on the right edge, downwards on the left edge. The alignment makes each label grow away from
    // its edge.
    labels(0.2, -0.02, kCentreTop, QStringLiteral("20%"));
    labels(0.5, -0.02, kCentreTop, QStringLiteral("50%"));
    labels(0.8, -0.02, kCentreTop, QStringLiteral("80%"));
    labels(0.38, 0.69, kRightBottom, QStringLiteral("20%"));
    labels(0.23, 0.433, kRightBottom, QStringLiteral("50%"));
    labels(0.08, 0.175, kRightBottom, QStringLiteral("80%"));
    labels(0.92, 0.175, kLeftBottom, QStringLiteral("20%"));
    labels(0.77, 0.433, kLeftBottom, QStringLiteral("50%"));
    labels(0.62, 0.69, kLeftBottom, QStringLiteral("80%"));
    const TTemplateTexts params{pen, *t.GetParameters()};
    const TYClass_YDChartTriangle& tri = *YDChart()->Triangle();
    params(-0.02, 0, kRightBottom, tri.LeftEdge()->GetTitle());
    params(0.5, 0.87, kCentreBottom, tri.UpperEdge()->GetTitle());
    params(1.02, 0, kLeftBottom, tri.RightEdge()->GetTitle());
}

void TYClass_DrawGDChart::DrawPiperTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                            const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                            const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    const TYClass_DiagParams& list = *YDChart()->PiperChart()->GetParams();
    // Nitrate and iron are optional in the sums. The captions name them only when the parameter
    // list has a field for them, so the template states which ions a corner stands for.
    const bool no3 = HasFieldFor(list, "NO3"), fe = HasFieldFor(list, "Fe");
    const QString anion = no3 ? QStringLiteral("SO4+NO3") : QStringLiteral("SO4");
    const QString anionTop = no3 ? QStringLiteral("Cl+SO4+NO3") : QStringLiteral("Cl+SO4");
    const QString cation = fe ? QStringLiteral("Ca+Fe") : QStringLiteral("Ca");
    const QString cationTop = fe ? QStringLiteral("Ca+Mg+Fe") : QStringLiteral("Ca+Mg");
    // Each pass draws a line of every family in the two triangles and the diamond. The left
    // triangle mirrors the right one about x = 0, with a gap of 0.02 on either side. For k = 5 the
    // diamond gets (-0.25, 1.319) to (0.25, 0.453) and (0.25, 1.319) to (-0.25, 0.453). A k of 10
    // would repeat edges, so the loop ends at 9.
    for (int k = 1; k <= 9; ++k) {
        const double h = 0.0866 * k, e = 0.05 * k;
        const TYClass_Line& s = GridStyle(t, k);
        pen.Line(s, 0.02 + 0.1 * k, 0, 0.52 + e, 0.866 - h);
        pen.Line(s, 1.02 - e, h, 0.02 + e, h);
        pen.Line(s, 0.02 + 0.1 * k, 0, 0.02 + e, h);
        pen.Line(s, -1.02 + e, h, -0.02 - e, h);
        pen.Line(s, -0.02 - 0.1 * k, 0, -0.02 - e, h);
        pen.Line(s, -0.02 - 0.1 * k, 0, -0.52 - e, 0.866 - h);
        pen.Line(s, e - 0.5, 0.886 + h, e, 0.02 + h);
        pen.Line(s, e, 1.752 - h, e - 0.5, 0.886 - h);
    }
    const TYClass_Line& c = *t.GetContour();
    // The left triangle, the right triangle and the diamond in turn, each closed by its own lines.
    // The last line adds the horizontal diagonal of the diamond.
    pen.Line(c, -1.02, 0, -0.02, 0);
    pen.Line(c, -0.02, 0, -0.52, 0.866);
    pen.Line(c, -0.52, 0.866, -1.02, 0);
    pen.Line(c, 0.02, 0, 1.02, 0);
    pen.Line(c, 1.02, 0, 0.52, 0.866);
    pen.Line(c, 0.52, 0.866, 0.02, 0);
    pen.Line(c, 0, 0.02, -0.5, 0.886);
    pen.Line(c, -0.5, 0.886, 0, 1.752);
    pen.Line(c, 0, 1.752, 0.5, 0.886);
    pen.Line(c, 0.5, 0.886, 0, 0.02);
    pen.Line(c, -0.5, 0.886, 0.5, 0.886);
    const TTemplateTexts params{pen, *t.GetParameters()};
    params(-0.15, -0.05, kCentreTop, QStringLiteral("Na+K"));
    params(0.15, -0.05, kCentreTop, QStringLiteral("HCO3"));
    params(-1.02, -0.05, kCentreTop, cation);
    params(1.02, -0.05, kCentreTop, QStringLiteral("Cl"));
    params(-0.62, 0.84, kRightBottom, QStringLiteral("Mg"));
    params(0.61, 0.84, kLeftBottom, anion);
    params(-0.11, 1.7, kRightBottom, anionTop);
    params(0.11, 1.7, kLeftBottom, cationTop);
    const TTemplateTexts labels{pen, *t.GetLabels()};
    const QString half = QStringLiteral("50%");
    labels(0.52, -0.05, kCentreTop, half);
    labels(-0.52, -0.05, kCentreTop, half);
    labels(-0.845, 0.433, kRightBottom, half);
    labels(0.85, 0.433, kLeftBottom, half);
    labels(-0.325, 1.32, kRightBottom, half);
    labels(0.325, 1.32, kLeftBottom, half);
}

void TYClass_DrawGDChart::DrawDurovTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                            const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                            const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    // A unit square carries a triangle on its left side and one on its top side, both with a
    // height of 0.866. For k = 5, g is -0.433 and l is 1.433, so the left triangle gets a vertical
    // line at x = -0.433 from 0.75 to 0.25, and the top one a horizontal line at y = 1.433 over
    // the same span.
    for (int k = 1; k <= 9; ++k) {
        const double c = 0.1 * k, e = 0.05 * k, g = -0.0866 * k, l = 1 + 0.0866 * k;
        const TYClass_Line& s = GridStyle(t, k);
        pen.Line(s, 0, c, 1, c);
        pen.Line(s, c, 0, c, 1);
        pen.Line(s, g, e, 0, c);
        pen.Line(s, g, 1 - e, 0, 1 - c);
        pen.Line(s, g, 1 - e, g, e);
        pen.Line(s, 1 - e, l, e, l);
        pen.Line(s, 1 - e, l, 1 - c, 1);
        pen.Line(s, e, l, c, 1);
    }
    const TYClass_Line& c = *t.GetContour();
    pen.Line(c, 0, 0, 1, 0);
    pen.Line(c, 1, 0, 1, 1);
    pen.Line(c, 1, 1, 0, 1);
    pen.Line(c, 0, 1, 0, 0);
    pen.Line(c, 0, 0, -0.866, 0.5);
    pen.Line(c, -0.866, 0.5, 0, 1);
    pen.Line(c, 0, 1, 0.5, 1.866);
    pen.Line(c, 0.5, 1.866, 1, 1);
    const TTemplateTexts params{pen, *t.GetParameters()};
    // This caption and the next share one anchor point at the corner where both triangles meet the
    // square. One hangs below the point and the other stands above it, so they do not overlap.
    params(-0.05, 1.09, kRightTop, QStringLiteral("Na"));
    params(-0.05, 1.09, kRightBottom, QStringLiteral("HCO3"));
    params(-0.9, 0.5, kRightBottom, QStringLiteral("Mg"));
    params(-0.05, -0.035, kCentreTop, QStringLiteral("Ca"));
    params(1.0, 1.09, kLeftBottom, QStringLiteral("Cl"));
    params(0.5, 1.9, kCentreBottom, QStringLiteral("SO4"));
    const TTemplateTexts labels{pen, *t.GetLabels()};
    const QString half = QStringLiteral("50%");
    labels(-0.45, 0.8, kCentreBottom, half);
    labels(-0.45, 0.2, kCentreTop, half);
    labels(0.18, 1.44, kRightBottom, half);
    labels(0.82, 1.44, kLeftBottom, half);
}

void TYClass_DrawGDChart::DrawGeneseTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                             const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                             const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    // Like the Durov grid, but the second triangle hangs below the square. One value f therefore
    // serves as x on the left and as y below: for k = 5 both triangles have their middle line at
    // -0.433.
    for (int k = 1; k <= 9; ++k) {
        const double c = 0.1 * k, e = 0.05 * k, f = -0.0866 * k;
        const TYClass_Line& s = GridStyle(t, k);
        pen.Line(s, 0, c, 1, c);
        pen.Line(s, c, 0, c, 1);
        pen.Line(s, f, e, 0, c);
        pen.Line(s, f, 1 - e, 0, 1 - c);
        pen.Line(s, f, 1 - e, f, e);
        pen.Line(s, 1 - e, f, e, f);
        pen.Line(s, 1 - e, f, 1 - c, 0);
        pen.Line(s, e, f, c, 0);
    }
    const TYClass_Line& c = *t.GetContour();
    pen.Line(c, 0, 0, 1, 0);
    pen.Line(c, 1, 0, 1, 1);
    pen.Line(c, 1, 1, 0, 1);
    pen.Line(c, 0, 1, 0, 0);
    // The diagonal of the square belongs to the contour here; the Durov template has no such line.
    pen.Line(c, 0, 0, 1, 1);
    pen.Line(c, 0, 0, -0.866, 0.5);
    pen.Line(c, -0.866, 0.5, 0, 1);
    pen.Line(c, 0, 0, 0.5, -0.866);
    pen.Line(c, 0.5, -0.866, 1, 0);
    const TTemplateTexts params{pen, *t.GetParameters()};
    params(0, 1.04, kCentreBottom, QStringLiteral("Na2SO4"));
    params(-0.9, 0.5, kRightBottom, QStringLiteral("NaHCO3"));
    params(-0.05, -0.05, kRightTop, QStringLiteral("NaCl"));
    params(1.04, -0.05, kLeftTop, QStringLiteral("MgCl2"));
    params(1.04, 1.04, kLeftBottom, QStringLiteral("MgSO4"));
    params(0.5, -0.92, kCentreTop, QStringLiteral("CaCl2"));
    const TTemplateTexts labels{pen, *t.GetLabels()};
    const QString half = QStringLiteral("50%");
    labels(0.5, 1.04, kCentreBottom, half);
    labels(1.08, 0.5, kLeftBottom, half);
    labels(-0.45, 0.8, kRightBottom, half);
    labels(-0.45, 0.2, kRightTop, half);
    labels(0.18, -0.44, kRightBottom, half);
    labels(0.82, -0.44, kLeftBottom, half);
}

void TYClass_DrawGDChart::DrawDurovNTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                             const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                             const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    // The extension adds a square on the right, x from 1 to 2, and one below, y from -1 to 0.
    // IntDrawChartSeries reads the same switch to decide whether the points of these fields are
    // drawn.
    TYClass_YDChartDurovN& durovN = *YDChart()->DurovN();
    const bool ext = durovN.YDChartDurovExt()->UseExt();
    const TYClass_YDChartTriangleDurov& left = *durovN.YDChartTriangleDurovLeft();
    const TYClass_YDChartTriangleDurov& top = *durovN.YDChartTriangleDurovTop();
    const bool leftRev = left.RevertAxis(), topRev = top.RevertAxis();
    const double s = std::sin(M_PI / 3), c = std::cos(M_PI / 3);
    // The far ends of the grid lines through the main square. With the extension the lines run on
    // to x = 2 and y = -1, so that a point can be followed from one field into the next.
    const double x1 = ext ? 2 : 1, y0 = ext ? -1 : 0;

    const TYClass_Line& main = *t.GetMainDivisions();
    pen.Line(main, 0, 0, 1, 0);
    pen.Line(main, 1, 0, 1, 1);
    pen.Line(main, 1, 1, 0, 1);
    pen.Line(main, 0, 1, 0, 0);
    // The apex of the left triangle is at (-0.866, 0.5) and that of the top one at (0.5, 1.866): s
    // and c are the sine and cosine of 60 degrees.
    pen.Line(main, -s, c, 0, 0);
    pen.Line(main, -s, c, 0, 1);
    pen.Line(main, 0, 1, c, 1 + s);
    pen.Line(main, 1, 1, c, 1 + s);
    if (ext) {
        pen.Line(main, 1, 0, 2, 0);
        pen.Line(main, 1, 1, 2, 1);
        pen.Line(main, 2, 1, 2, 0);
        pen.Line(main, 0, 0, 0, -1);
        pen.Line(main, 1, -1, 0, -1);
        pen.Line(main, 1, 0, 1, -1);
    }

    // The scale numbers are drawn whatever the template's labels say.
    const TYClass_Font& numbers = *t.GetParameters()->Font();
    const TYClass_Line& help = *t.GetHelpDivisions();
    const auto number = [](int V) { return QString::number(V); };
    // Four inner divisions of 20 % each. For i = 1, u is 0.2, up is 20 and down is 80. The
    // vertical line in the left triangle then stands at x = -0.173 and runs from y = 0.1 to 0.9.
    for (int i = 1; i <= 4; ++i) {
        const double u = i / 5.0;
        const int up = 20 * i, down = 100 - 20 * i;
        pen.Line(help, -u * s, u * c, -u * s, 1 - u * c);
        // A reversed axis swaps the two number series. The flag of the left triangle also governs
        // the numbers at the right end of the square, and that of the top triangle those at its
        // lower end, because the grid lines connect them.
        pen.Text(numbers, -u * s, 1 - u * c, kCentreBottom, number(leftRev ? down : up));
        pen.Line(help, -u * s, u * c, 0, u);
        pen.Text(numbers, -u * s, u * c, kCentreTop, number(leftRev ? up : down));
        pen.Line(help, u * s - s, c + u * c, 0, u);
        pen.Line(help, u, 1, u * c, u * s + 1);
        pen.Text(numbers, u * c, u * s + 1, kRightBottom, number(topRev ? up : down));
        pen.Line(help, 1 - u, 1, 1 - u * c, u * s + 1);
        pen.Text(numbers, 1 - u * c, u * s + 1, kLeftBottom, number(topRev ? down : up));
        pen.Line(help, u * c, u * s + 1, 1 - u * c, u * s + 1);
        pen.Line(help, 0, u, x1, u);
        pen.Text(numbers, x1 + 0.02, u, kLeftBottom, number(leftRev ? down : up));
        pen.Line(help, u, y0, u, 1);
        pen.Text(numbers, u, y0, kCentreTop, number(topRev ? down : up));
    }

    if (t.GetParameters()->DoDraw()) {
        const TYClass_Font& font = *t.GetParameters()->Font();
        const double tan60 = std::tan(M_PI / 3);
        // Places a title in a given direction. The angle comes in whole degrees and is multiplied
        // by ten for the font. The text is measured first, since the offset that centres it along
        // its side depends on its size in pixels.
        const auto title = [&](const QString& Text, qint32 Angle, double X, double Y, quint16 Align,
                               auto Offset) {
            if (Text.isEmpty()) return;
            const QSize size = pen.TextPixels(font, Text, Angle * 10);
            const QPoint d = Offset(size.width(), size.height());
            pen.Text(font, X, Y, Align, Text, d.x(), d.y(), Angle * 10);
        };
        // The title runs along the lower side of the left triangle and is moved up by a quarter of
        // its width: 80 pixels wide means 20 pixels up, as device y grows downwards.
        title(left.YDChartParameterBottom()->GetTitle(), 330, -0.5, 0.12, kCentreTop,
              [](int W, int) { return QPoint(0, -W / 4); });
        title(left.YDChartParameterTop()->GetTitle(), 30, -0.49, 0.87, kCentreBottom,
              [](int W, int) { return QPoint(0, W / 4); });
        // Beside a steep side the title moves outwards by the height times tan 60° and up by half
        // its width. A text of 80 by 12 pixels goes 21 to the left and 40 up.
        title(top.YDChartParameterTop()->GetTitle(), 60, 0.27, 1.52, kCentreTop,
              [&](int W, int H) { return QPoint(-qint32(std::lround(tan60 * H)), -W / 2); });
        title(top.YDChartParameterBottom()->GetTitle(), 300, 0.73, 1.52, kCentreTop,
              [&](int W, int H) { return QPoint(qint32(std::lround(tan60 * H)), -W / 2); });
        title(top.YDChartParameterRight()->GetTitle(), 0, 0.5, y0, kCentreTop,
              [](int, int H) { return QPoint(0, H + 3); });
        title(left.YDChartParameterRight()->GetTitle(), 90, x1 + 0.02, 0.5, kLeftBottom,
              [](int W, int H) { return QPoint(H + 3, W / 2); });
    }
    if (ext) {
        // The right plot's axis is horizontal and the lower plot's axis is vertical, so only the
        // second carries the left-axis flag. The Durov flags make DrawValueAxis shift the
        // positions by +1 or -1 into the extension squares.
        TYClass_YDChartAxis& r = *durovN.YDChartDurovExt()->YDChartDurovXYRight()->YDChartAxis();
        DrawValueAxis(DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt, *r.GetAxisParams(),
                      r.GetChartParameter()->GetTitle(),
                      vapdo_Outerticks | vapdo_Innerticks | vapdo_DurovXYRight);
        TYClass_YDChartAxis& b = *durovN.YDChartDurovExt()->YDChartDurovXYBottom()->YDChartAxis();
        DrawValueAxis(DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt, *b.GetAxisParams(),
                      b.GetChartParameter()->GetTitle(),
                      vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks | vapdo_DurovXYBottom);
    }
}

void TYClass_DrawGDChart::DrawDurovN(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                     const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
{
    IntDrawChartSeries(DC, ParentClass, PageWorld, ChartWorld, DrawOpt);
}

// ---- Series --------------------------------------------------------------------------------------

void TYClass_DrawGDChart::IntDrawChartSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                             const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                             const TYL_DrawOptions& DrawOpt)
{
    // The group for the series is separate from the one for the template. In an export without the
    // group nothing is drawn, and once there is a group the device is left out.
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartSeries")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    const TCTO_DiagrammTyp type = Type();
    const bool ext = type == gdtDurovN && YDChart()->DurovN()->YDChartDurovExt()->UseExt();
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    // Every series' points before any label: no symbol covers a label.
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        const TYClass_Table* pictures = s->Pictures();
        // A series that has not been built has no table and is passed over here and again in the
        // label loop.
        if (!pictures) continue;
        const TYClass_YDChartLineConnection& connection = *s->YDChartLineConnection();
        // Connecting lines come before the symbols of the same series, so the symbols cover the
        // line ends. A grain curve is always connected, an XY series when its connection is
        // switched on, the other types never.
        if ((type == gdtXY && connection.DrawConnection()) || type == gdtGrain)
            IntDrawConnectPoints(dc, block, PageWorld, ChartWorld, connection, 0, 1, *pictures);
        const TYClass_DataSeqSymbol& symbol = *s->Symbol();
        IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 0, 1, *pictures);
        // A record of these types holds one sample as several points: columns 0 and 1 for the
        // first field, then 3 and 4, and 5 and 6, for the two others. The builder that fills the
        // table must keep to these pairs.
        if (type == gdtPiper || type == gdtDurov) {
            IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 3, 4, *pictures);
            IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 5, 6, *pictures);
        } else if (type == gdtDurovN) {
            IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 5, 6, *pictures);
            IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 3, 4, *pictures);
            // With the extension a record has two more points, in columns 9 and 10 and in 7 and 8.
            // PointShows knows the two fields by the column numbers 9 and 8, so a change here has
            // to be made there as well.
            if (ext) {
                IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 9, 10, *pictures);
                IntDrawPoints(dc, block, PageWorld, ChartWorld, symbol, 7, 8, *pictures);
            }
        }
    }
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        const TYClass_Table* pictures = s->Pictures();
        if (!pictures || !s->PointLabel()->DrawLabel()) continue;
        const TYClass_DataSeqSymbol& symbol = *s->Symbol();
        const TYClass_YDChartPointLabel& label = *s->PointLabel();
        // The same label text is set at each of the sample's points, so the sample can be
        // recognised in every one of these fields.
        IntDrawPointLabels(dc, block, PageWorld, ChartWorld, DrawOpt, label, symbol, ChartColumn::Label, 0, 1,
                           true, *pictures);
        if (type == gdtPiper || type == gdtDurov || type == gdtDurovN) {
            IntDrawPointLabels(dc, block, PageWorld, ChartWorld, DrawOpt, label, symbol, ChartColumn::Label,
                               3, 4, true, *pictures);
            IntDrawPointLabels(dc, block, PageWorld, ChartWorld, DrawOpt, label, symbol, ChartColumn::Label,
                               5, 6, true, *pictures);
        }
    }
}

namespace {

// The point of a record in the two columns, when both are numbers.
bool RecordPoint(const TYClass_Record& Record, int AXIndex, int AYIndex, double& X, double& Y)
{
    // X and Y are written in any case, but they may be used only when the result is true. Text,
    // missing or infinite values make the point unusable, and the callers then skip it.
    bool xOK = false, yOK = false;
    X = Record.GetValueReal(AXIndex, xOK);
    Y = Record.GetValueReal(AYIndex, yOK);
    return xOK && yOK && std::isfinite(X) && std::isfinite(Y);
}

// Whether the chart type shows a point there: the unit-square charts only
// inside it, the DurovN plots in their squares, the others everywhere.
bool PointShows(TCTO_DiagrammTyp Type, int AXIndex, int AYIndex, double X, double Y)
{
    // The unit-square types can have points beyond the axis range; these are dropped and not moved
    // to the edge. The default lets everything through, because triangle and Piper points lie
    // outside 0 to 1 by design.
    switch (Type) {
    case gdtXY:
    case gdtTimeLine:
    case gdtGrain:
    case gdtSchoeller:
    case gdtBoxplot: return Inside01(X) && Inside01(Y);
    case gdtDurovN:
        // The right plot's x in column 9, the lower plot's y in column 8.
        if (AXIndex == 9) return X >= 1 && X <= 2;
        if (AYIndex == 8) return Y >= -1 && Y <= 0;
        return true;
    default: return true;
    }
}

// Whether a label of the type needs its point inside the unit square.
bool LabelNeedsSquare(TCTO_DiagrammTyp Type)
{
    return Type == gdtXY || Type == gdtTimeLine || Type == gdtGrain;
}

}  // namespace

void TYClass_DrawGDChart::IntDrawPoints(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                        const TWO_System& ChartWorld, const TYClass_DataSeqSymbol& ASymbol,
                                        int AXIndex, int AYIndex, const TYClass_Table& APictures)
{
    const TYL_DrawOptions opt;
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, opt);
    const TCTO_DiagrammTyp type = Type();
    for (int i = 0; i < APictures.GetRecordCount(); ++i) {
        double x = 0, y = 0;
        // A record may have a point in one field and none in another, so the test is made anew for
        // each pair of columns.
        if (!RecordPoint(*APictures.GetRecord(i), AXIndex, AYIndex, x, y)) continue;
        if (!PointShows(type, AXIndex, AYIndex, x, y)) continue;
        pen.Symbol(ASymbol, x, y);
    }
}

void TYClass_DrawGDChart::IntDrawConnectPoints(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                               const TWO_System& ChartWorld,
                                               const TYClass_YDChartLineConnection& ALineConnection,
                                               int AXIndex, int AYIndex, const TYClass_Table& APictures)
{
    const TYL_DrawOptions opt;
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, opt);
    const TCTO_DiagrammTyp type = Type();
    // For the types with value axes, points outside the unit square take no part in the line.
    const bool square = type == gdtXY || type == gdtTimeLine || type == gdtGrain || type == gdtSchoeller;
    bool have = false;
    double px = 0, py = 0;
    for (int i = 0; i < APictures.GetRecordCount(); ++i) {
        double x = 0, y = 0;
        if (!RecordPoint(*APictures.GetRecord(i), AXIndex, AYIndex, x, y)) continue;
        // A skipped point does not interrupt the line: with A inside, B outside and C inside, A is
        // joined to C. The curves of time lines behave differently and break at such a point.
        if (square && !(Inside01(x) && Inside01(y))) continue;
        if (have) pen.Line(*ALineConnection.GetLine(), px, py, x, y);
        px = x;
        py = y;
        have = true;
    }
}

void TYClass_DrawGDChart::IntDrawPointLabels(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                             const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                                             const TYClass_YDChartPointLabel& APointLabel,
                                             const TYClass_DataSeqSymbol& ASymbol, int ATextIndex,
                                             int AXIndex, int AYIndex, bool ADrawSymbol,
                                             const TYClass_Table& APictures)
{
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, DrawOpt);
    const TCTO_DiagrammTyp type = Type();
    const TYClass_TickLine& tick = *APointLabel.GetTickLine();
    const TYClass_Font& font = *APointLabel.GetFont();
    // The tick and text offsets are worked out once, at the first record that really gets a label.
    // Records skipped by the tests below do not count as the first.
    bool first = true;
    QPoint tickFrom, tickTo, textAt;
    quint16 align = kLeftBottom;
    for (int i = 0; i < APictures.GetRecordCount(); ++i) {
        const TYClass_Record& r = *APictures.GetRecord(i);
        double x = 0, y = 0;
        if (!RecordPoint(r, AXIndex, AYIndex, x, y)) continue;
        if (LabelNeedsSquare(type) && !(Inside01(x) && Inside01(y))) continue;
        if (!PointShows(type, AXIndex, AYIndex, x, y)) continue;
        const QString text = r.GetValue(ATextIndex);
        // Without a text there is no tick line either.
        if (text.isEmpty()) continue;
        if (first) {
            // The offsets of the first label hold for every label of the set.
            first = false;
            // The tick length is in pixels; the symbol's half size in page
            // units, turned into pixels of this device.
            const qint32 l = tick.TickLength();
            // Half the symbol in pixels plus a gap of 5. When no symbol is drawn the tick starts
            // at the point itself.
            const qint32 sx = ADrawSymbol ? PageWorld.ConWS(ASymbol.XWide() / 2) + 5 : 0;
            const qint32 sy = ADrawSymbol ? PageWorld.ConWS(ASymbol.YWide() / 2) + 5 : 0;
            // 4 sets the label to the right of the point, 8 to the lower right, and any other
            // value to the upper right. Downwards is positive, as these are device pixels.
            switch (tick.TickAnchor()) {
            case 4:
                tickFrom = {sx, 0};
                tickTo = {sx + l, 0};
                // Half the text height downwards centres a bottom-aligned text on the tick line.
                // With sx = 9, a tick length of 10 and a text 12 pixels high, the tick runs from 9
                // to 19 and the text begins at 24, moved down by 6.
                textAt = {sx + l + 5, pen.TextPixels(font, text).height() / 2};
                align = kLeftBottom;
                break;
            case 8:
                tickFrom = {sx, sy};
                tickTo = {sx + l, sy + l};
                textAt = tickTo;
                align = kLeftTop;
                break;
            default:
                tickFrom = {sx, -sy};
                tickTo = {sx + l, -sy - l};
                textAt = tickTo;
                align = kLeftBottom;
                break;
            }
        }
        // The offsets are added to the device point, so tick and text keep their distance in
        // pixels however the chart is scaled.
        const QPoint p = pen.Device(x, y);
        pen.DeviceLine(*tick.Line(), p + tickFrom, p + tickTo);
        pen.TextAtDevice(font, p + textAt, align, text);
    }
}

// ---- Value axes ----------------------------------------------------------------------------------

namespace {

// A tick label: fixed decimals in the user's decimal separator, group
// separators only when asked for, trailing decimal zeros cut when asked for.
QString TickLabel(const TYClass_ValueAxisParams& Axis, double Value)
{
    QLocale locale;
    if (!Axis.UseThousandSeparator()) locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Limits the number of decimals to 0 to 15, so that a stored value out of range cannot produce
    // an endless text. The zero test below uses the same number: with 2 decimals anything smaller
    // than 0.005 in size, such as -0.004, is shown as plain zero.
    const int decimals = std::clamp(int(Axis.Decimals()), 0, 15);
    // No "-0" for a value that rounds to zero.
    if (std::abs(Value) < 0.5 * std::pow(10.0, -decimals)) Value = 0;
    QString text = locale.toString(Value, 'f', decimals);
    // Zeros are cut only behind a decimal separator, so 100 keeps its zeros. With two decimals
    // 1.50 becomes 1.5, and 3.00 loses the separator too and becomes 3.
    if (Axis.CutDec() && decimals > 0) {
        const QString point = locale.decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point)) text.chop(point.size());
        }
    }
    return text;
}

struct TAxisTick {
    double Position;  // 0 at the start, 1 at the end (not mirrored)
    QString Text;
};

// Rounds to four decimals, so that floating-point noise does not decide whether a tick lies on the
// axis. A position of 1.00000002 becomes 1 and passes the range test, and comparisons with the
// start of the axis can be exact.
double Round4(double V)
{
    return std::round(V * 10000.0) / 10000.0;
}

}  // namespace

// Draws one value axis in the unit square: ticks, labels, grid lines and title. It first builds a
// list of main ticks from categories, a logarithmic or a linear scale, and one loop then draws
// them and their subdivisions. The option flags choose the side and the parts; without a side flag
// it is the lower x axis.
void TYClass_DrawGDChart::DrawValueAxis(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                        const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                                        TYClass_ValueAxisParams& AAxisParams, const QString& AAxisTitle,
                                        Tvap_DrawOptions AVapOp, const TCategorieLabels* AOptionalLables,
                                        qint32 AOptionalFontAngle)
{
    try {
        TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, DrawOpt);
        const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
        TYClass_ValueAxisParams& a = AAxisParams;
        const bool left = AVapOp & vapdo_AsLeftYAxis, right = AVapOp & vapdo_AsRightYAxis;
        const bool top = !left && !right && (AVapOp & vapdo_AsTopXAxis);
        const bool vertical = left || right;
        const bool durovRight = AVapOp & vapdo_DurovXYRight, durovBottom = AVapOp & vapdo_DurovXYBottom;
        const bool withLabels = !(AVapOp & vapdo_WithoutLabels);
        // The length of the main ticks in pixels. An axis called without labels gets none, so it
        // contributes just its grid lines.
        const qint32 mainTick = (AVapOp & (vapdo_WithoutLabels | vapdo_NoAxisTick)) ? 0 : 20;
        // Moves the axis into the extension squares: 0 to 1 becomes 1 to 2 for the right plot and
        // -1 to 0 for the lower one. The valid range is moved along with it.
        const double shift = durovRight ? 1 : durovBottom ? -1 : 0;
        const double low = shift, high = 1 + shift;

        // Must come first: the start and end values, the counters and the step read below are
        // results of this calculation.
        a.CalculateDrawing();
        const double s = a.GetOutHorScale(1, a.StartValue, a.EndValue);
        const bool categories = AOptionalLables && AOptionalLables->Count() > 0;
        std::vector<TAxisTick> ticks;
        double subSpacing = 0;
        // Category labels bring their own positions between 0 and 1 and replace the numbers. The
        // scale is then not used for the ticks, and no subdivisions are drawn.
        if (categories) {
            for (int i = 0; i < AOptionalLables->Count(); ++i)
                ticks.push_back({AOptionalLables->At(i).LabelPosition, AOptionalLables->At(i).LabelCaption});
        } else if (a.LogScale() && a.UseAnzahlHaupt()) {
            // Divides a decade into equal steps of the number, not of the distance. With 4
            // subdivisions the spacing is 2, and the lines stand at log10 of 2, 4, 6 and 8 after
            // each main tick.
            subSpacing = 10.0 / (a.AnzahlTeil() + 1);
            // The lower bound keeps the logarithm finite when the start value is zero or negative.
            const double base = std::log10(std::max(a.StartValue * a.LogMulti, 1e-300));
            for (qint32 i = a.StartCounter; i <= a.EndCounter + 1; ++i) {
                // Counter 0 is the start of the axis and shows the start value itself, even when
                // that is no power of ten.
                if (i == 0) {
                    ticks.push_back({0, TickLabel(a, a.StartValue)});
                    continue;
                }
                // The main ticks are powers of ten divided by LogMulti. As the factor is
                // multiplied in again for the logarithm, the position is simply (i - base) / s:
                // with a base of 0 and an s of 3, the tick for i = 2 stands at two thirds of the
                // axis.
                const double v = std::pow(10.0, i) / a.LogMulti;
                const double p = a.StartValue > 0 ? (std::log10(v * a.LogMulti) - base) / s : i / s;
                ticks.push_back({p, TickLabel(a, v)});
            }
        } else if (a.LogScale()) {
            // A step that is not positive is replaced by 1 to avoid dividing by zero, and the
            // number of steps is capped so that a tiny step cannot fill memory with ticks.
            const double step = a.Step() > 0 ? a.Step() : 1;
            const qint64 n = std::min<qint64>(qint64((a.EndValue - a.StartValue) / step),
                                              TYClass_ValueAxisParams::kMaxAxisSteps);
            for (qint64 i = 0; i <= n; ++i) {
                // The first and the last tick are fixed to the ends of the axis and show the start
                // and end values. From 1 to 10 with a step of 3, n is 3 and the labels are 1, 4, 7
                // and 10.
                if (i == 0) {
                    ticks.push_back({0, TickLabel(a, a.StartValue)});
                } else if (i == n) {
                    ticks.push_back({1, TickLabel(a, a.EndValue)});
                } else {
                    const double v = a.StartValue + double(i) * step;
                    const double p = a.StartValue > 0 ? (std::log10(v / a.StartValue)) / s : 0;
                    ticks.push_back({p, TickLabel(a, v)});
                }
            }
        } else {
            // A step of 10 with 4 subdivisions gives a spacing of 2, in axis units.
            subSpacing = a.StepValue / (a.AnzahlTeil() + 1);
            // Runs one step beyond the counters on either side; ticks off the axis are dropped by
            // the range test later. The 64-bit counter keeps the - 1 and + 1 from overflowing.
            for (qint64 e = qint64(a.StartCounter) - 1; e <= qint64(a.EndCounter) + 1; ++e) {
                double v =
                    a.UseAnzahlHaupt() ? a.StartValue + double(e) * a.StepValue : double(e) * a.StepValue;
                // With a fixed number of main divisions the ticks start at the start value;
                // otherwise they are multiples of the step. Starting at 3 with a step of 5 gives
                // 3, 8, 13 in the first case and 5, 10, 15 in the second.
                if (a.UseAnzahlHaupt()) {
                    // RoundToRange is a power of ten: -2 gives a factor of 100 and rounds to
                    // hundredths, 1 gives 0.1 and rounds to tens. The rounding happens before the
                    // position is computed, so tick and label agree.
                    const double f = std::pow(10.0, -a.RoundToRange);
                    v = std::round(v * f) / f;
                }
                ticks.push_back({(v - a.StartValue) / s, TickLabel(a, v)});
            }
        }

        // The drawing position of a position along the axis.
        const auto drawPos = [&](double P) { return Round4(a.Spiegel() ? 1 - P : P) + shift; };
        // Both ends are valid, and NaN or infinity is not. An unusable tick position therefore
        // disappears here without a check of its own.
        const auto valid = [&](double Q) { return Q >= low && Q <= high; };
        // A point on the axis line at the position, and one moved outwards by
        // Pixels.
        const auto axisPoint = [&](double Q) -> QPoint {
            // A vertical axis stands at x = 0 or 1, a horizontal one at y = 0 or 1.
            if (vertical) return pen.Device(left ? 0 : 1, Q);
            return pen.Device(Q, top ? 1 : 0);
        };
        // Gives the direction away from the chart in device pixels, where y grows downwards: a top
        // axis moves by a negative amount, a bottom axis by a positive one.
        const auto outwards = [&](qint32 Pixels) -> QPoint {
            if (left) return {-Pixels, 0};
            if (right) return {Pixels, 0};
            if (top) return {0, -Pixels};
            return {0, Pixels};
        };
        // The grid lines cross the chart at right angles to their axis, so a vertical axis yields
        // horizontal lines.
        const auto gridLine = [&](const TYClass_Line& Style, double Q) {
            if (vertical)
                pen.Line(Style, 0, Q, 1, Q);
            else
                pen.Line(Style, Q, durovBottom ? -1 : 0, Q, 1);
        };
        const TYClass_TextDrawOption& labels = *t.GetLabels();
        for (const TAxisTick& tick : ticks) {
            const double q = drawPos(tick.Position);
            if (!valid(q)) continue;
            const QPoint at = axisPoint(q);
            if (mainTick > 0) pen.DeviceLine(*t.GetMainOuterLine(), at, at + outwards(mainTick));
            // At the seam with the main square the extension axes leave their label out: the right
            // plot has none at x = 1 and the lower one none at y = 0, where the square's own texts
            // stand.
            const bool durovNoLabel = (durovRight && q <= 1) || (durovBottom && q >= 0);
            if (withLabels && labels.DoDraw() && !tick.Text.isEmpty() && !durovNoLabel) {
                quint16 align = kCentreTop;
                if (left || durovBottom)
                    align = kRightBottom;
                else if (right)
                    align = kLeftBottom;
                else if (top)
                    align = kCentreBottom;
                // 30 pixels from the axis, so 10 pixels remain between the end of a main tick and
                // its label.
                QPoint p = at + outwards(30);
                if (vertical) {
                    // The vertical alignment of the label font: none, half or a
                    // whole line down.
                    const QSize size = pen.TextPixels(*labels.Font(), tick.Text, AOptionalFontAngle);
                    // (The high byte of the font's alignment: 0, 1 or 2.)
                    const int down = labels.Font()->TextAlign() >> 8;
                    if (down == 1) p.ry() += size.height() / 2;
                    if (down == 2) p.ry() += size.height();
                }
                pen.TextAtDevice(*labels.Font(), p, align, tick.Text, AOptionalFontAngle);
            }
            // The grid line at the start of the axis usually coincides with the line of the other
            // axis and is left out. The flag asks for it when that other axis is not drawn, as
            // DrawXYAchsen does.
            if ((AVapOp & vapdo_Innerticks) && (q != shift || (AVapOp & vapdo_DrawNullMainInnerTick)))
                gridLine(*t.GetMainDivisions(), q);
            if (categories || a.AnzahlTeil() == 0) continue;
            // Draws the subdivisions that follow this main tick. On a linear axis with a step of
            // 10 and a spacing of 2, the tick at 20 is followed by 22, 24, 26 and 28. On a
            // logarithmic axis with free steps subSpacing is still 0; its logarithm is minus
            // infinity, and the range test drops these lines.
            for (int i = 1; i <= a.AnzahlTeil(); ++i) {
                const double p = a.LogScale() ? tick.Position + std::log10(i * subSpacing) / s
                                              : tick.Position + i * subSpacing / s;
                const double sq = drawPos(p);
                if (sq == shift || !valid(sq)) continue;
                const QPoint sub = axisPoint(sq);
                if (AVapOp & vapdo_Outerticks) pen.DeviceLine(*t.GetHelpOuterLine(), sub, sub + outwards(10));
                if (AVapOp & vapdo_Innerticks) gridLine(*t.GetHelpDivisions(), sq);
            }
        }

        const TYClass_TextDrawOption& params = *t.GetParameters();
        // The title depends on the parameter texts of the template and not on its labels. An axis
        // called without labels shows no title either.
        if (withLabels && params.DoDraw() && !AAxisTitle.isEmpty()) {
            const TYClass_Font& font = *params.Font();
            // On vertical axes the title is turned by 90 degrees and reads upwards. Moving its
            // start down by half the text width centres it on the middle of the axis: 80 pixels
            // wide means 40 pixels down.
            if (vertical || durovBottom) {
                const QSize size = pen.TextPixels(font, AAxisTitle);
                if (right)
                    pen.Text(font, 1, 0.5, kLeftBottom, AAxisTitle, PageWorld.ConWS(FRYAxParamTextAbst),
                             size.width() / 2, 900);
                else
                    pen.Text(font, 0, durovBottom ? -0.5 : 0.5, kRightBottom, AAxisTitle,
                             -PageWorld.ConWS(FLYAxParamTextAbst), size.width() / 2, 900);
            } else if (top) {
                // The distances of the titles are kept in page units and scaled to pixels here,
                // unlike the tick lengths, which are fixed pixel numbers.
                pen.Text(font, 0.5, 1, kCentreBottom, AAxisTitle, 0, -PageWorld.ConWS(FXAxParamTextAbst));
            } else if (durovRight) {
                pen.Text(font, 1.5, 0, kCentreTop, AAxisTitle, 0, PageWorld.ConWS(FXAxParamTextAbst));
            } else {
                pen.Text(font, 0.5, 0, kCentreTop, AAxisTitle, 0, PageWorld.ConWS(FXAxParamTextAbst));
            }
        }
    } catch (...) {
        // One log line per element: a chart redrawn many times would fill
        // the log with the same fault.
        if (!FAxisFailureLogged) {
            // The flag belongs to the element and is not reset here. The exception stops at this
            // point, so the remaining parts of the chart are still drawn.
            FAxisFailureLogged = true;
            QuarvoLogCaught(u"TYClass_DrawGDChart::DrawValueAxis");
        }
    }
}

// Draws a pair of axes for the charts with free x and y scales. Each axis is drawn at the lower or
// left side, perhaps again at the opposite side, and the frame lines come last. Which sides are
// shown is decided by the chart parameters of the two axes.
void TYClass_DrawGDChart::DrawXYAchsen(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                       const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                                       TYClass_YDChartAxis& AXAxis, TYClass_YDChartAxis& AYAxis,
                                       const TCategorieLabels* XCategories, qint32 XFontAngle)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    TYClass_YDChartParameter& xp = *AXAxis.GetChartParameter();
    TYClass_YDChartParameter& yp = *AYAxis.GetChartParameter();
    // The lower axis call is always made, because it carries the grid lines. If the side is
    // switched off, the flag for no labels takes away ticks, labels and title, and the grid
    // remains.
    Tvap_DrawOptions x = vapdo_Innerticks;
    // Without a left axis line nothing marks x = 0, so the grid line there is asked for. The y
    // axis below does the same when the lower x axis is missing.
    if (!yp.DrawLeftBottom()) x |= vapdo_DrawNullMainInnerTick;
    x |= xp.DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels;
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *AXAxis.GetAxisParams(), xp.GetTitle(), x,
                  XCategories, XFontAngle);
    // The upper axis draws ticks and labels but no inner lines, as the call for the lower axis has
    // drawn the grid already.
    if (xp.DrawRightTop())
        DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *AXAxis.GetAxisParams(), xp.GetTitle(),
                      vapdo_AsTopXAxis | vapdo_Outerticks, XCategories, XFontAngle);
    Tvap_DrawOptions y = vapdo_AsLeftYAxis | vapdo_Innerticks;
    if (!xp.DrawLeftBottom()) y |= vapdo_DrawNullMainInnerTick;
    y |= yp.DrawLeftBottom() ? vapdo_Outerticks : vapdo_WithoutLabels;
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *AYAxis.GetAxisParams(), yp.GetTitle(), y);
    if (yp.DrawRightTop())
        DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *AYAxis.GetAxisParams(), yp.GetTitle(),
                      vapdo_AsRightYAxis | vapdo_Outerticks);
    TChartPen pen(*this, dc, block, PageWorld, ChartWorld, DrawOpt);
    const TYClass_Line& c = *YDChartParams()->ChartTemplate()->GetContour();
    // One frame line for each side whose axis is shown, drawn after the axes and so over the grid
    // lines that end on it.
    if (xp.DrawLeftBottom()) pen.Line(c, 0, 0, 1, 0);
    if (xp.DrawRightTop()) pen.Line(c, 0, 1, 1, 1);
    if (yp.DrawLeftBottom()) pen.Line(c, 0, 0, 0, 1);
    if (yp.DrawRightTop()) pen.Line(c, 1, 0, 1, 1);
}

void TYClass_DrawGDChart::DrawXYTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                         const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartXY& xy = *YDChart()->XYChart();
    TYClass_YDChartAxis& xAxis = *xy.XAxis();
    const TCategorieLabels& categories = xAxis.GetAxisParams()->CategorieLabels;
    // The category labels are used when the records are meant to build them and there is at least
    // one; otherwise the axis shows numbers. The font angle applies to categories only, so numbers
    // stay upright.
    const bool useCategories = xAxis.GetChartParameter()->RecordsBuildXCategories() && categories.Count() > 0;
    DrawXYAchsen(DC, ParentClass, PageWorld, ChartWorld, DrawOpt, xAxis, *xy.YAxis(),
                 useCategories ? &categories : nullptr,
                 useCategories ? xAxis.GetChartParameter()->FontAngle() : 0);
}

void TYClass_DrawGDChart::DrawGrainTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                            const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                            const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartGrain& grain = *YDChart()->GrainChart();
    DrawXYAchsen(DC, ParentClass, PageWorld, ChartWorld, DrawOpt, *grain.XAxis(), *grain.YAxis());
}

// ---- Histogram and box plot ----------------------------------------------------------------------

void TYClass_DrawGDChart::DrawHistogramTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartHistogram& h = *YDChart()->Histogram();
    DrawXYAchsen(DC, ParentClass, PageWorld, ChartWorld, DrawOpt, *h.GetXAxisHistogram()->YDChartAxis(),
                 *h.GetYAxisHistogram()->YDChartAxis());
}

void TYClass_DrawGDChart::DrawHistogram(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                        const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartHistogram& h = *YDChart()->Histogram();
    // A protocol text means that the calculation has something to report; no bars are drawn then,
    // while the axes have been drawn by the template.
    if (!h.Protocol().isEmpty()) return;
    TYClass_Tables* intervals = h.IntervalTables();
    if (!intervals || intervals->Count() == 0) return;
    TY_Quarvo* block =
        ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartHistogram")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    if (!dc && !block) return;
    Q_UNUSED(PageWorld);
    Q_UNUSED(DrawOpt);
    TYClass_ValueAxisParams& y = *h.GetYAxisHistogram()->YDChartAxis()->GetAxisParams();
    // Has to run before the end value is read, since that is a result of this calculation.
    y.CalculateDrawing();
    const double top = y.EndValue;
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // values. The division below needs a positive finite number.
    if (!(top > 0) || !std::isfinite(top)) return;
    const int n = intervals->Count();
    TYClass_SignOutLine& outline = *h.GetSignOutLine();
    // The classes share the width equally and a bar's height is its number of records over the end
    // of the y axis. With 5 classes and an end of 20, the second class with 12 records covers 0.2
    // to 0.4 and reaches 0.6. A missing table counts as no records.
    for (int i = 0; i < n; ++i) {
        const TYClass_Table* table = intervals->Table(i);
        const int count = table ? table->GetRecordCount() : 0;
        outline.DrawRectangle(dc, block, ChartWorld, ElementLayer(), double(i) / n, 0, double(i + 1) / n,
                              count / top, true);
    }
}

void TYClass_DrawGDChart::DrawBoxplotTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                              const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                              const TYL_DrawOptions& DrawOpt)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    TYClass_YDChartBoxplot& b = *YDChart()->Boxplot();
    // Comes before the axis is drawn, because the labels handed to DrawValueAxis are the ones in
    // the x axis parameters.
    b.PrepareCategoriesLabels();
    TYClass_YDChartAxis& x = *b.GetXAXisBoxplot()->YDChartAxis();
    TYClass_YDChartAxis& y = *b.GetYAXisBoxplot()->YDChartAxis();
    TYClass_ValueAxisParams& xa = *x.GetAxisParams();
    // The x axis shows its category captions without tick marks; no grid flag is passed, so
    // vertical lines are absent too.
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, xa, x.GetChartParameter()->GetTitle(),
                  vapdo_NoAxisTick, &xa.CategorieLabels);
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *y.GetAxisParams(),
                  y.GetChartParameter()->GetTitle(), vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks);
    TChartPen pen(*this, dc, block, PageWorld, ChartWorld, DrawOpt);
    pen.Line(*YDChartParams()->ChartTemplate()->GetContour(), 0, 0, 0, 1);
}

// Draws box, median, whiskers and outliers of the plot in the unit square, with the box between x
// = 0.2 and 0.8. The statistics must have been calculated before; a protocol text or equal
// quartiles leave the plot empty.
void TYClass_DrawGDChart::DrawBoxplot(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                      const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartBoxplot& b = *YDChart()->Boxplot();
    if (!b.Protocol().isEmpty() || b.Quantile75 == b.Quantile25) return;
    // The appearance comes from the first parameter of the list. Without one there are no options
    // to draw with.
    TYClass_YDChartParameter* first = b.GetYDChartParameters()->ParameterAt(0);
    if (!first) return;
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartBoxplot")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    TChartPen pen(*this, dc, block, PageWorld, ChartWorld, DrawOpt);
    if (pen.Silent()) return;
    TYClass_ValueAxisParams& y = *b.GetYAXisBoxplot()->YDChartAxis()->GetAxisParams();
    y.CalculateDrawing();
    const double span = y.EndValue - y.StartValue;
    // Refuses a range of zero as well as NaN and infinity, since every position below is divided
    // by it.
    if (!(span != 0) || !std::isfinite(span)) return;
    // The position of a value between the ends of the axis: from 10 to 30, the value 15 stands at
    // 0.25.
    const auto pos = [&](double V) { return (V - y.StartValue) / span; };
    TYClass_ChartParameterOptions_Boxplot& options = *first->GetChartParameterOptions_Boxplot();
    const TYClass_Line& contour = *YDChartParams()->ChartTemplate()->GetContour();
    const double q25 = pos(b.Quantile25), q50 = pos(b.Quantile50), q75 = pos(b.Quantile75);
    const double top = pos(b.WhiskerTop), bottom = pos(b.WhiskerBottom);
    // The box is drawn as soon as one of the quartiles is visible. It then keeps its true size,
    // even when the other end lies beyond the axis.
    if (Inside01(q25) || Inside01(q75))
        options.SignOutLine()->DrawRectangle(dc, block, ChartWorld, ElementLayer(), 0.2, q25, 0.8, q75, true);
    if (Inside01(q50)) pen.Line(contour, 0.2, q50, 0.8, q50);
    // The whisker width is a percentage of the box width of 0.6, halved for either side of the
    // centre. 50 % gives 0.15, so the cap runs from 0.35 to 0.65.
    const double h = options.WhiskerWidth() / 100.0 * 0.6 / 2;
    // The upper whisker goes from the upper quartile to its end and gets a cap there. The lower
    // one does the same from the lower quartile.
    if (Inside01(q75) || Inside01(top)) {
        pen.Line(contour, 0.5, q75, 0.5, top);
        pen.Line(contour, 0.5 - h, top, 0.5 + h, top);
    }
    if (Inside01(q25) || Inside01(bottom)) {
        pen.Line(contour, 0.5, q25, 0.5, bottom);
        pen.Line(contour, 0.5 - h, bottom, 0.5 + h, bottom);
    }
    // The outliers are put into a temporary table with x and y in columns 0 and 1, so the common
    // point routine can draw them. Values off the axis are left out while it is filled.
    QuarvoPtr<TYClass_Table> outliers = TY_Quarvo::CreateRoot<TYClass_Table>();
    EnsurePictureColumns(*outliers, 2);
    for (double v : b.SymbolValues) {
        const double p = pos(v);
        if (!Inside01(p)) continue;
        TYClass_Record* r = outliers->AppendRecord();
        r->SetValueReal(0, 0.5, ChartColumn::Decimals);
        r->SetValueReal(1, p, ChartColumn::Decimals);
    }
    IntDrawPoints(dc, block, PageWorld, ChartWorld, *options.DataSeqSymbol(), 0, 1, *outliers);
}

// ---- Single charts -------------------------------------------------------------------------------

const TYClass_Record* TYClass_DrawGDChart::SingleChartRecord() const
{
    const TYClass_Table* table = YDChart()->SingleCharts()->ResultTable();
    if (!table) return nullptr;
    // The page counts from 1 and is raised to 1 when it is smaller. Page 3 shows record index 2.
    const qint32 page = std::max<qint32>(1, GetGraphActPage());
    if (page <= table->GetRecordCount()) return table->GetRecord(page - 1);
    // Beyond the last record a table with a single record repeats it on every page. A table with
    // several records has nothing for such a page, and the callers then draw nothing.
    return table->GetRecordCount() == 1 ? table->GetRecord(0) : nullptr;
}

void TYClass_DrawGDChart::DrawPieTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                          const TWO_System& PageWorld, const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    if (!DC && !ATemplateBlock) return;
    const TYClass_GraphicBasic* b = Basic();
    // The circle fits the smaller side: 200 by 120 gives a radius of 60. The division is in whole
    // page units, as in IntDrawPie, so that outline and slices have the same centre and radius.
    const qint32 r = std::min(b->XWide(), b->YWide()) / 2;
    const double cx = b->XPos() + b->XWide() / 2, cy = b->YPos() + b->YWide() / 2;
    const TYClass_Line& contour = *YDChart()->SingleCharts()->GetChartTemplateSingleCharts()->GetContour();
    // The circle outlines the slices drawn before it: no fill over them.
    TQuarvoBrush kept;
    if (!ATemplateBlock) kept = DC->SelectBrush(TQuarvoBrush::Hollow());
    contour.DrawCircle(ATemplateBlock ? nullptr : DC, ATemplateBlock, PageWorld, ElementLayer(), cx, cy, r,
                       false);
    // The brush from before goes back to the device, so later drawing is not left with the hollow
    // one.
    if (!ATemplateBlock) DC->SelectBrush(kept);
}

void TYClass_DrawGDChart::IntDrawPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                     const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    const TYClass_Record* record = SingleChartRecord();
    if (!record) return;
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartSeries")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    const TYClass_GraphicBasic* b = Basic();
    const qint32 r = std::min(b->XWide(), b->YWide()) / 2;
    const qint32 cx = b->XPos() + b->XWide() / 2, cy = b->YPos() + b->YWide() / 2;
    TYClass_SingleChartParams& params = *YDChart()->SingleCharts()->GetSingleChartParams();
    // Works out the slices of this record for the given centre and radius. The results live in the
    // shared parameters and are read by the loop below, so the call has to be repeated before
    // every drawing.
    params.RecalcCoordinatesPie(*record, cx, cy, r);
    for (int i = 0; i < params.Count(); ++i) {
        TYClass_SingleChartParam* p = params.ParamAt(i);
        // A part with an angle of 0 has no slice in this record.
        if (!p || p->Angle == 0) continue;
        p->SignOutLine()->DrawPie(dc, block, PageWorld, ElementLayer(), cx - r, cy - r, cx + r, cy + r,
                                  p->xp1, p->yp1, p->xp2, p->yp2);
    }
}

void TYClass_DrawGDChart::IntDrawBar(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                     const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    const TYClass_Record* record = SingleChartRecord();
    if (!record) return;
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartSeries")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    const TYClass_GraphicBasic* b = Basic();
    TYClass_SingleChartParams& params = *YDChart()->SingleCharts()->GetSingleChartParams();
    // The bar is built from the lower left corner of the element, hence the y position plus the
    // height. Like the pie, the results are stored in the shared parameters for the loop below.
    params.RecalcCoordinatesBar(*record, b->XPos(), b->YPos() + b->YWide(), b->XWide(), b->YWide());
    for (int i = 0; i < params.Count(); ++i) {
        TYClass_SingleChartParam* p = params.ParamAt(i);
        // The angle also marks an empty part for the bar, although the rectangle uses just the
        // corner points.
        if (!p || p->Angle == 0) continue;
        p->SignOutLine()->DrawRectangle(dc, block, PageWorld, ElementLayer(), p->xp1, p->yp1, p->xp2, p->yp2,
                                        true);
    }
}

// ---- Schoeller and Stiff -------------------------------------------------------------------------

void TYClass_DrawGDChart::DrawSchoellerTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                const TYL_DrawOptions& DrawOpt)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    TYClass_YDChartSchoeller& s = *YDChart()->SchoellerChart();
    // The labels must be prepared before the x axis is drawn, since that axis shows categories
    // instead of numbers.
    s.PrepareCategoriesLabels();
    TYClass_ValueAxisParams& x = *s.GetValueAxisParamsX();
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, x, s.GetXAxisLabel(),
                  vapdo_Outerticks | vapdo_Innerticks, &x.CategorieLabels);
    DrawValueAxis(dc, block, PageWorld, ChartWorld, DrawOpt, *s.GetValueAxisParamsY(), s.GetYAxisLabel(),
                  vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks);
    TChartPen pen(*this, dc, block, PageWorld, ChartWorld, DrawOpt);
    const TYClass_Line& c = *YDChartParams()->ChartTemplate()->GetContour();
    pen.Line(c, 0, 0, 1, 0);
    pen.Line(c, 0, 0, 0, 1);
}

void TYClass_DrawGDChart::IntDrawSchoellerSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                 const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                 const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartSeries")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    const int n = YDChart()->SchoellerChart()->GetSchoellerChartParams()->Count();
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    // One temporary table serves all series and records. It holds the points of a single record in
    // columns 0 and 1, the layout the common line and point routines are called with.
    QuarvoPtr<TYClass_Table> points = TY_Quarvo::CreateRoot<TYClass_Table>();
    EnsurePictureColumns(*points, 2);
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        const TYClass_Table* pictures = s->Pictures();
        if (!pictures) continue;
        for (int r = 0; r < pictures->GetRecordCount(); ++r) {
            const TYClass_Record& record = *pictures->GetRecord(r);
            points->ClearRecords();
            // In this chart a whole record is one line: parameter d has its x in column 2d and its
            // y in column 2d + 1. The third parameter, d = 2, is read from columns 4 and 5.
            for (int d = 0; d < n; ++d) {
                double x = 0, y = 0;
                // The row is added before the values are tested. A parameter without a value
                // leaves it empty, the drawing routines pass over it, and the line goes on to the
                // next parameter.
                TYClass_Record* p = points->AppendRecord();
                if (!RecordPoint(record, 2 * d, 2 * d + 1, x, y)) continue;
                p->SetValueReal(0, x, ChartColumn::Decimals);
                p->SetValueReal(1, y, ChartColumn::Decimals);
            }
            // Lines first, then symbols, so that each record's symbols lie on top of its own line.
            IntDrawConnectPoints(dc, block, PageWorld, ChartWorld, *s->YDChartLineConnection(), 0, 1,
                                 *points);
            IntDrawPoints(dc, block, PageWorld, ChartWorld, *s->Symbol(), 0, 1, *points);
        }
    }
}

namespace {

// Both halves of a Stiff chart: the X axes the parameter asks for, the
// category axis on the half's side, the edges and the centre line.
void DrawStiffHalf(TYClass_DrawGDChart& Chart, TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                   const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt, bool Left)
{
    TYClass_YDChartStiff& stiff = *Chart.YDChart()->StiffChart();
    // Both halves use the same y axis parameters and thus the same label list. The labels have to
    // be prepared right before the half that shows them.
    if (Left)
        stiff.PrepareCategoriesLabelsLeft();
    else
        stiff.PrepareCategoriesLabelsRight();
    TYClass_YDChartAxis& x = *stiff.YDChartAxisX();
    TYClass_YDChartParameter& xp = *x.GetChartParameter();
    const QString title = Left ? xp.GetTitleStiffLeft() : xp.GetTitle();
    // The upper and the lower x axis are independent of each other, and each brings its own grid
    // lines when it is drawn.
    if (xp.DrawRightTop())
        Chart.DrawValueAxis(DC, Block, PageWorld, ChartWorld, DrawOpt, *x.GetAxisParams(), title,
                            vapdo_AsTopXAxis | vapdo_Outerticks | vapdo_Innerticks);
    if (xp.DrawLeftBottom())
        Chart.DrawValueAxis(DC, Block, PageWorld, ChartWorld, DrawOpt, *x.GetAxisParams(), title,
                            vapdo_Outerticks | vapdo_Innerticks);
    // The category axis stands on the outer side: left for the left half, right for the right
    // half. It has no title.
    TYClass_ValueAxisParams& y = *stiff.YDChartAxisY()->GetAxisParams();
    Chart.DrawValueAxis(DC, Block, PageWorld, ChartWorld, DrawOpt, y, QString(),
                        (Left ? vapdo_AsLeftYAxis : vapdo_AsRightYAxis) | vapdo_Outerticks | vapdo_Innerticks,
                        &y.CategorieLabels);
    TChartPen pen(Chart, DC, Block, PageWorld, ChartWorld, DrawOpt);
    const TYClass_Line& c = *Chart.YDChartParams()->ChartTemplate()->GetContour();
    if (xp.DrawRightTop()) pen.Line(c, -1, 1, 1, 1);
    if (xp.DrawLeftBottom()) pen.Line(c, -1, 0, 1, 0);
    pen.Line(c, 0, 0, 0, 1);
}

}  // namespace

void TYClass_DrawGDChart::DrawStiffTemplateRight(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                 const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                 const TYL_DrawOptions& DrawOpt)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    if (ParentClass && !block) return;
    // Passes false for the right half; the left method passes true. Everything else about the two
    // halves is decided in DrawStiffHalf or by the mirror flag of the axis.
    DrawStiffHalf(*this, block ? nullptr : DC, block, PageWorld, ChartWorld, DrawOpt, false);
}

void TYClass_DrawGDChart::DrawStiffTemplateLeft(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                const TYL_DrawOptions& DrawOpt)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartTemplate")) : nullptr;
    if (ParentClass && !block) return;
    DrawStiffHalf(*this, block ? nullptr : DC, block, PageWorld, ChartWorld, DrawOpt, true);
}

// ---- Design overlays -----------------------------------------------------------------------------

bool TYClass_DrawGDChart::CheckUserElement(bool AAbsCoords, bool AClip, double AX, double AY, double& NX,
                                           double& NY) const
{
    // Absolute coordinates are converted through the axes only where the chart permits them.
    // Otherwise the numbers are taken as unit-square positions, even if the element is marked as
    // absolute. NX and NY are written in any case, but they count only with a true result.
    if (AAbsCoords && AllowAbsoluteDesigns()) {
        NX = GetDesignPolyPointNormX(AX);
        NY = GetDesignPolyPointNormY(AY);
    } else {
        NX = AX;
        NY = AY;
    }
    if (!std::isfinite(NX) || !std::isfinite(NY)) return false;
    // Without clipping an element may lie outside the chart. With it, the position decides and not
    // the extent, so a text that starts inside is drawn whole.
    return !AClip || (Inside01(NX) && Inside01(NY));
}

namespace {

// The chart's unit square as the device's clip while a design is drawn;
// the clip before comes back.
class TUnitSquareClip {
public:
    TUnitSquareClip(TQuarvoDC* DC, const TWO_System& ChartWorld) : FDC(DC)
    {
        // An export passes no device, and the guard then does nothing at any point.
        if (!FDC) return;
        // Whether there was a clip is remembered apart from the region, because an empty region
        // would hide everything and no clip hides nothing.
        FHad = FDC->HasClipRegion();
        FOld = FDC->ClipRegion();
        const qint32 l = ChartWorld.ConWX(0), r = ChartWorld.ConWX(1);
        const qint32 t = ChartWorld.ConWY(1), b = ChartWorld.ConWY(0);
        QRegion square(QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b))));
        // The new clip is cut with the one already set, so the design never draws beyond what the
        // caller had allowed.
        FDC->SelectClipRegion(FHad ? FOld.intersected(square) : square);
    }
    ~TUnitSquareClip()
    {
        if (!FDC) return;
        if (FHad)
            FDC->SelectClipRegion(FOld);
        else
            FDC->ClearClipRegion();
    }
    // A copy would restore the old clip a second time, possibly over a newer one.
    TUnitSquareClip(const TUnitSquareClip&) = delete;
    TUnitSquareClip& operator=(const TUnitSquareClip&) = delete;

private:
    TQuarvoDC* FDC;
    bool FHad = false;
    QRegion FOld;
};

// A polygon of chart points, as page units of their device points.
void DrawChartPolygon(TYClass_SignOutLine& Outline, TQuarvoDC* DC, TY_Quarvo* Block,
                      const TWO_System& PageWorld, const TWO_System& ChartWorld, quint8 Layer,
                      const std::vector<QPointF>& Points)
{
    // A single point gives no line or area, so the outline is not called at all.
    if (Points.size() < 2) return;
    QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    for (const QPointF& p : Points) {
        // Each point goes from the chart world to the device and back to page units, because the
        // outline is drawn in the page world.
        const qint32 x = qint32(std::lround(PageWorld.ConXW(ChartWorld.ConWX(p.x()))));
        const qint32 y = qint32(std::lround(PageWorld.ConYW(ChartWorld.ConWY(p.y()))));
        poly->AddSimplePoint(x, y);
    }
    Outline.DrawPoly(Block ? nullptr : DC, Block, PageWorld, Layer, *poly, true);
}

}  // namespace

void TYClass_DrawGDChart::DrawChartDesignPolys(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                               const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                               const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    if (!DC && !ATemplateBlock) return;
    // Stays in force to the end of the method, so the grain envelopes and the Stiff polygon are
    // cut at the unit square as well.
    const TUnitSquareClip clip(ATemplateBlock ? nullptr : DC, ChartWorld);
    TYClass_YDChartDesign& design = *YDChartParams()->ChartDesign();
    if (design.DrawPolys()) {
        TYClass_UserPolyLines& polys = *design.GetUserPolyLines();
        for (int i = 0; i < polys.Count(); ++i) {
            TYClass_UserPolyLine* line = polys.PolyLineAt(i);
            if (!line) continue;
            const TYClass_PolyPoints& pp = *line->PolyPoints();
            std::vector<QPointF> points;
            for (int k = 0; k < pp.Count(); ++k) {
                const TYClass_PolyPoint* p = pp.PointAt(k);
                double nx = 0, ny = 0;
                // No clipping is asked for here. A corner outside the chart is kept so that the
                // polygon retains its shape, and the region clip cuts it on a device. Corners
                // without a finite position are dropped.
                if (CheckUserElement(line->AbsoluteCoords(), false, p->RX(), p->RY(), nx, ny))
                    points.emplace_back(nx, ny);
            }
            DrawChartPolygon(*line->SignOutLine(), DC, ATemplateBlock, PageWorld, ChartWorld, ElementLayer(),
                             points);
        }
    }
    if (Type() == gdtGrain) {
        // The envelope of a curve-area set: up through the areas' upper
        // bounds, back through their lower ones, in the design's axes.
        const auto envelope = [&](const TYClass_GrainConfCurveAreas& Areas) {
            const TYClass_GrainConfAreas& a = *Areas.GrainConfAreas();
            std::vector<QPointF> points;
            // Goes through the diameters forwards along the upper bounds and then backwards along
            // the lower ones. Three areas give six points, which form a closed outline without
            // crossing itself.
            for (int i = 0; i < a.Count(); ++i)
                points.emplace_back(GetDesignPolyPointNormX(a.AreaAt(i)->Diameter()),
                                    GetDesignPolyPointNormY(a.AreaAt(i)->ToA()));
            for (int i = a.Count() - 1; i >= 0; --i)
                points.emplace_back(GetDesignPolyPointNormX(a.AreaAt(i)->Diameter()),
                                    GetDesignPolyPointNormY(a.AreaAt(i)->FromA()));
            DrawChartPolygon(*YDChart()->GrainChart()->SignOutLine(), DC, ATemplateBlock, PageWorld,
                             ChartWorld, ElementLayer(), points);
        };
        TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
        if (series->Count() > 0) {
            const TYClass_GrainConfCurveAreas* first = series->SerieAt(0)->CurveAreas();
            // A single area has one diameter, so its outline would have no width. At least two are
            // needed.
            if (first && first->GrainConfAreas()->Count() > 1) envelope(*first);
            if (YDChart()->GrainChart()->DrawCurveArea() == 1)
                envelope(*YDChart()->GrainChart()->CurveArea());
        }
    }
    if (Type() == gdtStiff) {
        // The polygon of the half drawn: the left values when mirrored.
        TYClass_YDChartStiff& stiff = *YDChart()->StiffChart();
        // Relies on the flag DrawStiffHalves sets for the half in work. It decides both the table
        // and the side on which the polygon is closed.
        const bool mirrored = stiff.YDChartAxisX()->GetAxisParams()->Spiegel();
        const TYClass_Table* table = mirrored ? stiff.ResultTableLeft() : stiff.ResultTableRight();
        // Each table walks its own records: a left table shorter than the
        // right one was read beyond its end.
        if (table && table->GetRecordCount() > 0) {
            const double centre = mirrored ? 1 : 0;
            std::vector<QPointF> points;
            double firstY = 0, lastY = 0;
            bool any = false;
            for (int i = 0; i < table->GetRecordCount(); ++i) {
                double x = 0, y = 0;
                if (!RecordPoint(*table->GetRecord(i), ChartColumn::StiffValue, ChartColumn::StiffPosition, x,
                                 y))
                    continue;
                // Records without usable numbers are passed over, so the first and the last height
                // come from the points that really enter the polygon.
                if (!any) firstY = y;
                any = true;
                lastY = y;
                points.emplace_back(x, y);
            }
            if (any) {
                // Closes the shape along the centre line. The points (0.3, 0.2) and (0.5, 0.8) of
                // the right half become (0, 0.2), (0.3, 0.2), (0.5, 0.8), (0, 0.8).
                points.insert(points.begin(), QPointF(centre, firstY));
                points.emplace_back(centre, lastY);
                DrawChartPolygon(*stiff.SignOutLine(), DC, ATemplateBlock, PageWorld, ChartWorld,
                                 ElementLayer(), points);
            }
        }
    }
}

void TYClass_DrawGDChart::DrawChartDesignTexts(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                               const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                               const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDChartDesign& design = *YDChartParams()->ChartDesign();
    if (!design.DrawTexts()) return;
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    TYClass_UserTexts& texts = *design.GetUserTexts();
    for (int i = 0; i < texts.Count(); ++i) {
        const TYClass_UserText* t = texts.TextAt(i);
        double nx = 0, ny = 0;
        // Each text decides for itself whether its coordinates are absolute and whether it
        // disappears when its position is outside the chart.
        if (!t || !CheckUserElement(t->AbsoluteCoords(), t->ClipText(), t->RXPos(), t->RYPos(), nx, ny))
            continue;
        const TYClass_Font& font = *t->GetFont();
        // The low byte of the font's alignment places the text at its point. The high byte is the
        // vertical setting that DrawValueAxis reads, and it has to be masked off here. The angle
        // is already in tenths of a degree.
        pen.Text(font, nx, ny, font.TextAlign() & 0xFF, t->Text(), 0, 0, font.FontAngle());
    }
}

void TYClass_DrawGDChart::DrawChartDesignSymbols(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                                 const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                 const TYL_DrawOptions& DrawOpt)
{
    Q_UNUSED(DrawOpt);
    TYClass_YDChartDesign& design = *YDChartParams()->ChartDesign();
    TSGN_SgnReg* registry = QuarvoSgnReg();
    // Symbols are drawn through the registry, so without it there is nothing to do, just as when
    // the switch is off.
    if (!design.DrawSymbols() || !registry || (!DC && !ATemplateBlock)) return;
    TYClass_UserSymbols& symbols = *design.GetUserSymbols();
    for (int i = 0; i < symbols.Count(); ++i) {
        TYClass_UserSymbol* s = symbols.SymbolAt(i);
        double nx = 0, ny = 0;
        if (!s || !CheckUserElement(s->AbsoluteCoords(), s->ClipSymbol(), s->RXPos(), s->RYPos(), nx, ny))
            continue;
        // The size in the chart world's units, as device sizes.
        const qint32 wDev = std::abs(ChartWorld.ConWX(s->RXWide()) - ChartWorld.ConWX(0));
        // A size is the distance between the converted length and the converted zero, so the
        // origin of the world cancels out. The absolute value is needed because chart y and device
        // y run in opposite directions.
        const qint32 hDev = std::abs(ChartWorld.ConWY(s->RYWide()) - ChartWorld.ConWY(0));
        // The position is the upper left corner on the device: the box extends to the right and
        // downwards from it, unlike the point symbols, which are centred.
        const qint32 left = ChartWorld.ConWX(nx), top = ChartWorld.ConWY(ny);
        const qint32 l = qint32(std::lround(PageWorld.ConXW(left))),
                     t = qint32(std::lround(PageWorld.ConYW(top)));
        const qint32 r = qint32(std::lround(PageWorld.ConXW(left + wDev)));
        const qint32 b = qint32(std::lround(PageWorld.ConYW(top + hDev)));
        registry->DrawSymbolToWorld(ATemplateBlock ? nullptr : DC, ATemplateBlock, std::abs(b - t),
                                    std::abs(r - l), std::min(t, b), std::min(l, r), ElementLayer(),
                                    PageWorld, *s->GetSymbol());
    }
}

// ---- Time lines ----------------------------------------------------------------------------------

void TYClass_DrawGDChart::DrawTimeLineTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock,
                                               const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                               const TYL_DrawOptions& DrawOpt)
{
    TYClass_YDTimeLineChart& tl = *YDChart()->TimeLineChart();
    TYClass_YDTimeLineYAxis& left = *tl.LeftYAxis();
    TYClass_YDTimeLineYAxis& right = *tl.RightYAxis();
    // The left axis brings the grid lines when its ticks are shown. The right axis supplies them
    // only if the left one does not, so that the lines are not drawn twice.
    if (left.DrawTicks())
        DrawValueAxis(DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt, *left.AxisParams(), left.Title(),
                      vapdo_AsLeftYAxis | vapdo_Outerticks | vapdo_Innerticks);
    if (right.DrawTicks())
        DrawValueAxis(DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt, *right.AxisParams(), right.Title(),
                      vapdo_AsRightYAxis | vapdo_Outerticks | (left.DrawTicks() ? 0 : vapdo_Innerticks));
    // The time axis draws itself on a device (its export form is its own).
    TYClass_YDTimeLineAxis& axis = *tl.TimeAxis();
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    const TYClass_YDChartTemplate& t = *YDChartParams()->ChartTemplate();
    // Needs a device and the series, whose time stamps set the range. An export skips this part
    // but still gets the title and the upper line below.
    if (DC && !ATemplateBlock && series) {
        const qint32 l = ChartWorld.ConWX(0), r = ChartWorld.ConWX(1);
        const qint32 top = ChartWorld.ConWY(1), bottom = ChartWorld.ConWY(0);
        // A QRect made from two points includes both of them. The right and lower ends are
        // therefore reduced by one: edges at 100 and 500 give the pixels 100 to 499.
        const QRect frame(QPoint(std::min(l, r), std::min(top, bottom)),
                          QPoint(std::max(l, r) - 1, std::max(top, bottom) - 1));
        axis.HandleCalcAndDraw(
            *DC, frame, series->MaxTimeStamp, series->MinTimeStamp, t.GetContour()->CreatePen(PageWorld),
            t.GetMainDivisions()->CreatePen(PageWorld), t.GetHelpDivisions()->CreatePen(PageWorld));
    }
    TChartPen pen(*this, DC, ATemplateBlock, PageWorld, ChartWorld, DrawOpt);
    // The title belongs to the parameter texts of the template and stands below the middle of the
    // axis at the same distance as other x axis titles.
    if (t.GetParameters()->DoDraw() && !axis.Title().isEmpty())
        pen.Text(*t.GetParameters()->Font(), 0.5, 0, kCentreTop, axis.Title(), 0,
                 PageWorld.ConWS(FXAxParamTextAbst));
    if (axis.DrawUpperAxis()) pen.Line(*t.GetContour(), 0, 1, 1, 1);
}

void TYClass_DrawGDChart::DrawTimeLineContour(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt)
{
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, DrawOpt);
    TYClass_YDTimeLineChart& tl = *YDChart()->TimeLineChart();
    const TYClass_Line& c = *YDChartParams()->ChartTemplate()->GetContour();
    // The base line is always drawn, while the vertical lines depend on the two y axes.
    // IntDrawTimeLineSeries calls this after the curves and bars, so that the frame lies over
    // them.
    pen.Line(c, 0, 0, 1, 0);
    if (tl.LeftYAxis()->DrawAxis()) pen.Line(c, 0, 0, 0, 1);
    if (tl.RightYAxis()->DrawAxis()) pen.Line(c, 1, 0, 1, 1);
}

void TYClass_DrawGDChart::IntDrawHorizontalLine(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                                const TWO_System& ChartWorld, const TYClass_Line& ALine,
                                                double AValue, double ASMinSTamp, double ASMaxSTamp)
{
    // Also drops the -1 that SpecialLineValue gives for a line without a value.
    if (!Inside01(AValue)) return;
    const TYL_DrawOptions opt;
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, opt);
    // The line covers the time span of its series, cut to the visible part. A span from 0.3 to 1.4
    // is drawn from 0.3 to 1.
    pen.Line(ALine, std::max(ASMinSTamp, 0.0), AValue, std::min(ASMaxSTamp, 1.0), AValue);
}

namespace {

// The normalised value of a horizontal calculated line from its
// statistics; -1 for none.
double SpecialLineValue(const TYClass_YDTimeLineSpecial& Line, const TSummaryStatisticResults& Results)
{
    switch (Line.SLineType()) {
    case tlsl_min: return Results.NRes_Min;
    case tlsl_mean: return Results.NRes_Mean;
    case tlsl_max: return Results.NRes_Max;
    case tlsl_median: return Results.NRes_Median;
    case tlsl_weightedAvarage: return Results.NRes_WeightedAvarage;
    // A macro line has a position only if its macro could be evaluated. The -1 lies outside the
    // unit square, so IntDrawHorizontalLine leaves the line out.
    case tlsl_macro: return Line.MacroValueOK ? Line.NMacroValue : -1;
    default: return -1;
    }
}

}  // namespace

void TYClass_DrawGDChart::IntDrawTimeLineSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass,
                                                const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                const TYL_DrawOptions& DrawOpt)
{
    TY_Quarvo* block = ParentClass ? CheckExportBlock(ParentClass, QStringLiteral("ChartSeries")) : nullptr;
    if (ParentClass && !block) return;
    TQuarvoDC* dc = block ? nullptr : DC;
    TYClass_YDTimeLineChart& tl = *YDChart()->TimeLineChart();
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    // Without series or a usable time range there are no positions to draw at, and the empty frame
    // is all that appears.
    if (!series || !tl.TimeAxis()->AxisRange()->CanCalulate(series->MaxTimeStamp, series->MinTimeStamp)) {
        DrawTimeLineContour(dc, block, PageWorld, ChartWorld, DrawOpt);
        return;
    }
    TChartPen pen(*this, dc, block, PageWorld, ChartWorld, DrawOpt);
    const bool mirrorX = tl.TimeAxis()->AxisScale()->Spiegel();
    // Turns a time position round when the time axis runs backwards: 0.2 becomes 0.8. The callers
    // test the range before this, which gives the same answer for both directions.
    const auto px = [mirrorX](double X) { return mirrorX ? 1 - X : X; };

    // A curve through the points inside the unit square; a break mark of 1
    // or 2 ends a connected run when the series breaks its curve.
    const auto curve = [&](const TYClass_Table& Points, const TYClass_Line& Line, bool Stair, bool ToEnd,
                           bool Breaks) {
        bool have = false;
        double lx = 0, ly = 0;
        for (int i = 0; i < Points.GetRecordCount(); ++i) {
            const TYClass_Record& r = *Points.GetRecord(i);
            double x = 0, y = 0;
            // A record without usable numbers is ignored and the curve runs on across it. A point
            // outside the chart, below, interrupts the curve instead, so no line is drawn to it or
            // from it.
            if (!RecordPoint(r, ChartColumn::TimeLineTime, ChartColumn::TimeLineValue, x, y)) continue;
            if (!Inside01(x) || !Inside01(y)) {
                have = false;
                continue;
            }
            x = px(x);
            if (have) {
                // A stair holds the old value up to the new time and then steps. From (0.1, 0.2)
                // to (0.3, 0.5) it goes through (0.3, 0.2).
                if (Stair) {
                    pen.Line(Line, lx, ly, x, ly);
                    pen.Line(Line, x, ly, x, y);
                } else {
                    pen.Line(Line, lx, ly, x, y);
                }
            }
            lx = x;
            ly = y;
            have = true;
            // The mark is evaluated after the point has been joined to its predecessor. The point
            // is thus the last of its run, and the next one starts a new run.
            if (Breaks && r.GetValueInt(ChartColumn::TimeLineBreakMark) > 0) have = false;
        }
        // Extends the last value to the end of the time axis, which is the left edge when the axis
        // is mirrored. If the curve ended outside the chart or on a break mark, nothing is
        // extended.
        if (ToEnd && have) pen.Line(Line, lx, ly, mirrorX ? 0 : 1, ly);
    };
    const auto specials = [&](TYClass_YDTimeLineSerie& Serie) {
        const TSummaryStatisticResults& full = Serie.FullStatisticResults();
        // A series that lies completely before or after the visible range gets no calculated
        // lines.
        if (full.NSerieMinX >= 1 || full.NSerieMaxX <= 0) return;
        TYClass_YDTimeLineSpecials& lines = *Serie.CalculatedLines();
        for (int i = 0; i < lines.Count(); ++i) {
            TYClass_YDTimeLineSpecial* line = lines.LineAt(i);
            if (!line || !line->ShowLine()) continue;
            // Trend lines have a table of points, bands and texts of their own. The remaining
            // kinds are a single horizontal line and take the path below.
            if (IsTrendLine(line->SLineType())) {
                if (const TYClass_Table* points = line->CalcResultPictures())
                    curve(*points, *line->Line(), false, false, false);
                IntDrawVisResultsTables(dc, block, PageWorld, ChartWorld, *line->CurveVisualResults());
                IntDrawRegressionTexts(dc, block, PageWorld, ChartWorld, DrawOpt,
                                       *line->RegressionTextResults());
                continue;
            }
            // The value may come from the visible range or from the whole series, but the ends of
            // the line always follow the whole series.
            const TSummaryStatisticResults& results =
                line->CalcTimeRange() == tlslo_full ? full : Serie.RangeStatisticResults();
            IntDrawHorizontalLine(dc, block, PageWorld, ChartWorld, *line->Line(),
                                  SpecialLineValue(*line, results), full.NSerieMinX, full.NSerieMaxX);
        }
    };
    const auto fixedLine = [&](TYClass_YDTimeLineSerie& Serie) {
        TYClass_YDTimeLineFixedLine& f = *Serie.FixedLine();
        if (!f.ShowLine()) return;
        // The value is normalised with the axis the line is assigned to, so the same number may
        // stand at different heights on the left and the right axis.
        TYClass_ValueAxisParams& axis =
            f.AxisType() == tlca_aRight ? *tl.RightYAxis()->AxisParams() : *tl.LeftYAxis()->AxisParams();
        const TSummaryStatisticResults& full = Serie.FullStatisticResults();
        IntDrawHorizontalLine(dc, block, PageWorld, ChartWorld, *f.Line(),
                              axis.NormiereEinzelWert(f.FixedValue()), full.NSerieMinX, full.NSerieMaxX);
    };
    // One phase is one layer, drawn for all series before the next one begins. Doing all layers
    // series by series would let a later curve cover the symbols and labels of an earlier series.
    const auto phase = [&](int Phase) {
        for (int i = 0; i < series->Count(); ++i) {
            TYClass_YDTimeLineSerie* s = series->SerieAt(i);
            if (!s) continue;
            // A fixed line has no data of its own and takes part in phase 3 only, together with
            // the calculated lines.
            if (s->SerieType() == gdtlsFixedLine) {
                if (Phase == 3) fixedLine(*s);
                continue;
            }
            const TYClass_Table* pictures = s->Pictures();
            TYClass_YDTimeLineGraphic& g = *s->Graphic();
            switch (Phase) {
            case 0:
                if (!pictures) break;
                // A stacked aggregation replaces curve and bars of its series, hence the break
                // after it. The trend types are drawn as connected bands, the others as separate
                // columns.
                if (s->SerieType() == gdtlsAggregation && s->Aggregation()->StatisticType() == tsm_Stack &&
                    s->StackGraphic()->DrawStack()) {
                    const TYDTimeLineStackGraphicType type = s->StackGraphic()->StackGraphicType();
                    if (type == ydtsPercentTrend || type == ydtsStackTrend)
                        IntDrawStackFull(dc, block, PageWorld, ChartWorld, *s);
                    else
                        IntDrawStack(dc, block, PageWorld, ChartWorld, *s);
                    break;
                }
                // Curve and bars are independent of each other. When both are on, the bars of a
                // series lie over its curve.
                if (g.DrawCurve())
                    curve(*pictures, *g.CurveSignOutLine()->GetOutLine(), g.DrawStair(), g.DrawToEndOfChart(),
                          g.BreakCurve());
                if (g.DrawBar())
                    IntDrawBalken(dc, block, PageWorld, ChartWorld, *tl.LeftYAxis()->AxisParams(), *s);
                break;
            case 1:
                if (!pictures || !g.DrawSymbols()) break;
                for (int r = 0; r < pictures->GetRecordCount(); ++r) {
                    const TYClass_Record& rec = *pictures->GetRecord(r);
                    double x = 0, y = 0;
                    if (!RecordPoint(rec, ChartColumn::TimeLineTime, ChartColumn::TimeLineValue, x, y))
                        continue;
                    if (!Inside01(x) || !Inside01(y)) continue;
                    // Only the break points, when the curve breaks at all: the
                    // series' marks 1 (end of a run) and 2 (a lone point), as
                    // for the bars.
                    if (g.SymbolsBreakOnly() && g.BreakCurve() &&
                        rec.GetValueInt(ChartColumn::TimeLineBreakMark) == 0)
                        continue;
                    pen.Symbol(*g.Symbol(), px(x), y);
                }
                break;
            case 2:
                // The symbol switch is passed on so that the tick line starts beside the symbol if
                // there is one, and at the point itself if there is none.
                if (pictures && g.PointLabel()->DrawLabel())
                    IntDrawPointLabels(dc, block, PageWorld, ChartWorld, DrawOpt, *g.PointLabel(),
                                       *g.Symbol(), ChartColumn::TimeLineLabel, 0, 1, g.DrawSymbols(),
                                       *pictures);
                break;
            case 3: specials(*s); break;
            case 4:
                if (s->SerieType() == gdtlsRegression) {
                    IntDrawVisResultsTables(dc, block, PageWorld, ChartWorld,
                                            *s->Regression()->CurveVisualResults());
                    IntDrawRegressionTexts(dc, block, PageWorld, ChartWorld, DrawOpt,
                                           *s->Regression()->RegressionTextResults());
                }
                break;
            case 5:
                if (s->SerieType() == gdtlsGenerator)
                    IntDrawVisResultsTables(dc, block, PageWorld, ChartWorld,
                                            *s->Generator()->CurveVisualResults());
                break;
            default: break;
            }
        }
    };
    // The calls are in drawing order, not in numerical order: curves, bars and stacks, then the
    // frame, calculated lines, regressions and generator curves. Symbols and labels come last and
    // stay on top.
    phase(0);
    DrawTimeLineContour(dc, block, PageWorld, ChartWorld, DrawOpt);
    phase(3);
    phase(4);
    phase(5);
    phase(1);
    phase(2);
}

// Collects the link areas of the time axis. The frame is computed from the chart world exactly as
// in DrawTimeLineTemplate and must stay equal to it, or the areas would no longer lie on the drawn
// labels.
void TYClass_DrawGDChart::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    if (!LinkMapItems || Type() != gdtTimeLine) return;
    TYClass_YDTimeLineAxis& axis = *YDChart()->TimeLineChart()->TimeAxis();
    if (axis.ConditionLinks()->Count() == 0) return;
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    const std::unique_ptr<TWO_System> chartWorld = CreateChartWorld(World);
    if (!chartWorld || !series) return;
    // The links are made for the objects of the chart, so without an object ID there is nothing to
    // link to.
    QStringList objectIDs;
    DATA_AddObjectIDs(objectIDs);
    if (objectIDs.isEmpty()) return;
    const qint32 l = chartWorld->ConWX(0), r = chartWorld->ConWX(1);
    const qint32 t = chartWorld->ConWY(1), b = chartWorld->ConWY(0);
    const QRect frame(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1));
    // Measured on the screen's context: the areas are those of the drawn labels.
    const std::unique_ptr<TQuarvoDC> measure = CreateScreenInfoDC();
    axis.CollectLinkMapItems(*measure, frame, series->MaxTimeStamp, series->MinTimeStamp, *LinkMapItems,
                             objectIDs);
}

namespace {

// A quadrilateral of device points filled and outlined by the outline.
void DeviceQuad(TYClass_SignOutLine& Outline, TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                quint8 Layer, const std::array<QPoint, 4>& Points)
{
    if (!DC && !Block) return;
    QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    // The corners are joined in the order given. Callers have to pass them round the figure, since
    // a diagonal order would make two sides cross.
    for (const QPoint& p : Points)
        poly->AddSimplePoint(qint32(std::lround(PageWorld.ConXW(p.x()))),
                             qint32(std::lround(PageWorld.ConYW(p.y()))));
    Outline.DrawPoly(Block ? nullptr : DC, Block, PageWorld, Layer, *poly, true);
}

}  // namespace

// Draws one bar per record from the zero line to the value. Position and height come from the
// chart, while width and offset are device pixels, so the bars keep their width when the time
// range changes.
void TYClass_DrawGDChart::IntDrawBalken(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                        const TWO_System& ChartWorld, TYClass_ValueAxisParams& ALeftYAxis,
                                        TYClass_YDTimeLineSerie& ASerie)
{
    const TYClass_Table* pictures = ASerie.Pictures();
    if (!pictures) return;
    TYClass_YDTimeLineGraphic& g = *ASerie.Graphic();
    const bool breaksOnly = g.BarBreakOnly() && g.BreakCurve();
    // The end values of the axis are read right after this, and they are results of this
    // calculation.
    ALeftYAxis.CalculateDrawing();
    const double span = ALeftYAxis.EndValue - ALeftYAxis.StartValue;
    // The position of zero on the axis: from -20 to 80 it is at 0.2. An axis without extent gives
    // -1, which counts as not visible.
    const double z = span != 0 ? (0 - ALeftYAxis.StartValue) / span : -1;
    const qint32 chartLeft = ChartWorld.ConWX(0), chartRight = ChartWorld.ConWX(1);
    const qint32 chartTop = ChartWorld.ConWY(1), chartBottom = ChartWorld.ConWY(0);
    // If zero is not on the axis, the bars start at the lower edge, or at the upper edge when the
    // whole axis is negative.
    const qint32 base =
        Inside01(z) ? ChartWorld.ConWY(z) : (ALeftYAxis.EndValue >= 0 ? chartBottom : chartTop);
    const qint32 wide = g.BarWide(), offset = g.BarXOffset();
    for (int i = 0; i < pictures->GetRecordCount(); ++i) {
        const TYClass_Record& r = *pictures->GetRecord(i);
        double x = 0, y = 0;
        if (!RecordPoint(r, ChartColumn::TimeLineTime, ChartColumn::TimeLineValue, x, y) || !Inside01(x))
            continue;
        // The break points are the series' marks 1 and 2, as for the symbols.
        if (breaksOnly && r.GetValueInt(ChartColumn::TimeLineBreakMark) == 0) continue;
        const qint32 cx = ChartWorld.ConWX(x);
        // With a width of 10, an offset of 3 and the point at pixel 100, the bar goes from 98 to
        // 108.
        qint32 left = cx + offset - wide / 2, right = cx + wide / 2 + offset;
        // A bar at the edge may stick out of the chart when complete bars are wanted. Otherwise
        // both sides are held within the chart and the bar becomes narrower.
        if (!g.BarComplete()) {
            left = std::clamp(left, std::min(chartLeft, chartRight), std::max(chartLeft, chartRight));
            right = std::clamp(right, std::min(chartLeft, chartRight), std::max(chartLeft, chartRight));
        }
        // A value beyond the axis does not drop the bar: it ends at the lower or the upper edge,
        // depending on the side it lies on.
        const qint32 top = Inside01(y) ? ChartWorld.ConWY(y) : (y < 0 ? chartBottom : chartTop);
        DeviceQuad(*g.BarSignOutLine(), DC, Block, PageWorld, ElementLayer(),
                   {QPoint(left, top), QPoint(left, base), QPoint(right, base), QPoint(right, top)});
    }
}

// Draws the sources of an aggregation as one column or one group of bars per time step. The table
// holds the steps one after another, each with one record per source: source i of step t is record
// t * k + i.
void TYClass_DrawGDChart::IntDrawStack(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                       const TWO_System& ChartWorld, TYClass_YDTimeLineSerie& ASerie)
{
    const TYClass_Table* pictures = ASerie.Pictures();
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    const TYClass_IDList& sources = *ASerie.Aggregation()->SourceSeries();
    const int k = sources.Count();
    if (!pictures || !series || k == 0) return;
    const TYClass_YDTimeLineStackGraphic& sg = *ASerie.StackGraphic();
    const TYDTimeLineStackGraphicType type = sg.StackGraphicType();
    const bool mirrored = YDChart()->TimeLineChart()->LeftYAxis()->AxisParams()->Spiegel();
    const qint32 chartLeft = std::min(ChartWorld.ConWX(0), ChartWorld.ConWX(1));
    const qint32 chartRight = std::max(ChartWorld.ConWX(0), ChartWorld.ConWX(1));
    // The whole-number division leaves out an incomplete last step, so the index t * k + i stays
    // within the table.
    const int steps = pictures->GetRecordCount() / k;
    for (int t = 0; t < steps; ++t) {
        double b = mirrored ? 1 : 0;
        double m = 0;
        // Finds the highest value of the step, which serves as 100 % below. A step whose values
        // are all zero or negative gives 0 and is skipped, which also avoids a division by zero.
        for (int i = 0; i < k; ++i)
            m = std::max(m, pictures->GetRecord(t * k + i)->GetValueRealZero(ChartColumn::TimeLineValue));
        if (m == 0) continue;
        qint32 groupStart = 0;
        for (int i = 0; i < k; ++i) {
            double x = 0, y = 0;
            if (!RecordPoint(*pictures->GetRecord(t * k + i), ChartColumn::TimeLineTime,
                             ChartColumn::TimeLineValue, x, y) ||
                !Inside01(x))
                continue;
            // The values are running totals. Totals of 0.2, 0.5 and 0.8 are divided by 0.8 and
            // become 0.25, 0.625 and 1, so each column fills the whole height.
            if (type == ydtsPercent) y /= m;
            const qint32 cx = ChartWorld.ConWX(x);
            qint32 left = 0, right = 0;
            if (type == ydtsBar) {
                // Centres the group on the time point. Three bars of 10 pixels with a spacing of 2
                // take 34, so the first begins 17 pixels to the left of the point, and the others
                // 5 to the left and 7 to the right.
                if (i == 0) groupStart = cx - (sg.BarWidth() * k + sg.BarSpacing() * (k - 1)) / 2;
                left = groupStart + i * (sg.BarWidth() + sg.BarSpacing());
                right = left + sg.BarWidth();
            } else {
                left = cx - sg.StackWide() / 2;
                right = cx + sg.StackWide() / 2;
            }
            if (!sg.StackComplete()) {
                left = std::clamp(left, chartLeft, chartRight);
                right = std::clamp(right, chartLeft, chartRight);
            }
            // The source IDs count from 1, the series from 0. The source series supplies the fill
            // and outline, so that a part looks the same in every stack that uses it.
            TYClass_YDTimeLineSerie* source = series->SerieAt(int(sources.GetID(i)) - 1);
            if (y >= 0 && source) {
                const qint32 bottom = ChartWorld.ConWY(b), top = ChartWorld.ConWY(y);
                DeviceQuad(
                    *source->Graphic()->StackSignOutLine(), DC, Block, PageWorld, ElementLayer(),
                    {QPoint(left, top), QPoint(left, bottom), QPoint(right, bottom), QPoint(right, top)});
            }
            // The next part starts where this one ended, even if this one was not drawn. Bars side
            // by side all keep the common base.
            if (type != ydtsBar) b = y;
        }
    }
}

// Draws the stack as bands that connect neighbouring time steps. It uses the same record layout as
// IntDrawStack, and each band lies between the running total of its source and that of the source
// before.
void TYClass_DrawGDChart::IntDrawStackFull(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                           const TWO_System& ChartWorld, TYClass_YDTimeLineSerie& ASerie)
{
    const TYClass_Table* pictures = ASerie.Pictures();
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    const TYClass_IDList& sources = *ASerie.Aggregation()->SourceSeries();
    const int k = sources.Count();
    if (!pictures || !series || k == 0) return;
    const bool percent = ASerie.StackGraphic()->StackGraphicType() == ydtsPercentTrend;
    const int steps = pictures->GetRecordCount() / k;
    const auto at = [&](int T, int I, double& X, double& Y) {
        return RecordPoint(*pictures->GetRecord(T * k + I), ChartColumn::TimeLineTime,
                           ChartColumn::TimeLineValue, X, Y);
    };
    // The highest value of a step, counted over its visible records only. A step outside the time
    // range gives 0, and the bands next to it are left out.
    const auto stepMax = [&](int T) {
        double m = 0;
        for (int i = 0; i < k; ++i) {
            double x = 0, y = 0;
            if (at(T, i, x, y) && Inside01(x)) m = std::max(m, y);
        }
        return m;
    };
    // Takes the steps in pairs, so a single step gives no band at all.
    for (int t = 0; t + 1 < steps; ++t) {
        const double m0 = stepMax(t), m1 = stepMax(t + 1);
        if (m0 == 0 || m1 == 0) continue;
        for (int i = 0; i < k; ++i) {
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (!at(t, i, x0, y0) || !at(t + 1, i, x1, y1)) continue;
            double l0 = 0, l1 = 0;
            // The lower edge of a band is the upper edge of the source below it, and the first
            // source starts at 0. If the lower values are missing on one side, the band is
            // dropped.
            if (i > 0) {
                double px = 0;
                if (!at(t, i - 1, px, l0) || !at(t + 1, i - 1, px, l1)) continue;
            }
            // Each side is divided by its own maximum, so the upper edge of the top band runs
            // along 100 % although the totals of the two steps differ.
            if (percent) {
                y0 /= m0;
                l0 /= m0;
                y1 /= m1;
                l1 /= m1;
            }
            // Both ends have to be visible. A band that crosses the edge of the chart is not cut
            // but left out.
            if (!Inside01(x0) || !Inside01(x1)) continue;
            TYClass_YDTimeLineSerie* source = series->SerieAt(int(sources.GetID(i)) - 1);
            if (!source) continue;
            // Each band once: drawing it a second time doubled a translucent
            // fill and opened holes where the even-odd rule met the repeat.
            DeviceQuad(*source->Graphic()->StackSignOutLine(), DC, Block, PageWorld, ElementLayer(),
                       {QPoint(ChartWorld.ConWX(x0), ChartWorld.ConWY(l0)),
                        QPoint(ChartWorld.ConWX(x0), ChartWorld.ConWY(y0)),
                        QPoint(ChartWorld.ConWX(x1), ChartWorld.ConWY(y1)),
                        QPoint(ChartWorld.ConWX(x1), ChartWorld.ConWY(l1))});
        }
    }
}

void TYClass_DrawGDChart::IntDrawVisResultsTables(TQuarvoDC* DC, TY_Quarvo* Block,
                                                  const TWO_System& PageWorld, const TWO_System& ChartWorld,
                                                  TYClass_CurveVisualResults& AVisResults)
{
    const TYL_DrawOptions opt;
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, opt);
    // A curve through the band's points inside the chart, as drawn.
    const auto curve = [&](const TYClass_Table& Points, const TYClass_Line& Line) {
        // A band is broken at points outside the chart and also at records without numbers. The
        // time-line curve differs here, as it runs on across unreadable records.
        bool have = false;
        double lx = 0, ly = 0;
        for (int i = 0; i < Points.GetRecordCount(); ++i) {
            double x = 0, y = 0;
            if (!RecordPoint(*Points.GetRecord(i), 0, 1, x, y) || !Inside01(x) || !Inside01(y)) {
                have = false;
                continue;
            }
            if (have) pen.Line(Line, lx, ly, x, y);
            lx = x;
            ly = y;
            have = true;
        }
    };
    const auto symbols = [&](const TYClass_Table& Points, const TYClass_DataSeqSymbol& Symbol) {
        for (int i = 0; i < Points.GetRecordCount(); ++i) {
            double x = 0, y = 0;
            if (RecordPoint(*Points.GetRecord(i), 0, 1, x, y) && Inside01(x) && Inside01(y))
                pen.Symbol(Symbol, x, y);
        }
    };
    for (int i = 0; i < AVisResults.Count(); ++i) {
        TYClass_CurveVisualResult* r = AVisResults.ResultAt(i);
        if (!r) continue;
        // A hidden band is treated like a missing one, so the lines and symbols below need a
        // single test.
        TYClass_Table* high = r->ShowHighBand() ? r->TABLE_HighBand() : nullptr;
        TYClass_Table* low = r->ShowLowBand() ? r->TABLE_LowBand() : nullptr;
        if (r->ShowLine()) {
            if (high) curve(*high, *r->CurveLine());
            if (low) curve(*low, *r->CurveLine());
        }
        // The symbols follow both lines, so the line of the lower band does not cross the symbols
        // of the upper one.
        if (r->ShowSymbol()) {
            if (high) symbols(*high, *r->CurveSymbol());
            if (low) symbols(*low, *r->CurveSymbol());
        }
    }
}

void TYClass_DrawGDChart::IntDrawRegressionTexts(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                                 const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                                                 TYClass_RegressionTextResults& ARegressionTextResults)
{
    TChartPen pen(*this, DC, Block, PageWorld, ChartWorld, DrawOpt);
    for (int i = 0; i < ARegressionTextResults.Count(); ++i) {
        const TYClass_RegressionTextResult* r = ARegressionTextResults.ResultAt(i);
        if (!r) continue;
        // The position is given in the unit square, and clipping looks at this position alone and
        // not at the length of the text.
        if (r->ClipText() && !(Inside01(r->RxPos()) && Inside01(r->RyPos()))) continue;
        const TYClass_Font& font = *r->Font();
        pen.Text(font, r->RxPos(), r->RyPos(), font.TextAlign() & 0xFF, r->DisplayText(), 0, 0,
                 font.FontAngle());
    }
}
