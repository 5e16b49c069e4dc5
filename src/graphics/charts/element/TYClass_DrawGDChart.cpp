/*
 * Turns a chart definition into geometry on the page: margins from measured texts, the chart's
 * world between those margins, the refresh rectangle and the axis lengths, besides help topics,
 * protocol texts and the clearing of calculated pictures. CalcDraw measures the margins first;
 * they stay in members that CreateChartWorld and the axis length methods read, so these answer for
 * the last measuring, or for the starting margin of 20. What differs per chart kind is chosen
 * through the row of ChartTypeTraitsOf for the current Type, which is read from the chart model at
 * every call.
 */
#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <QLocale>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DrawGDChart)
QUARVO_ITEMS_IMPL(TYClass_DrawGDChart)

namespace {

TChartTextMeasure& InstalledTextMeasure()
{
    // Created at the first use and shared by all chart elements of the program; while it is empty,
    // MeasureText measures with the real fonts.
    static TChartTextMeasure measure;
    return measure;
}

// The text's size in the page world the element measures in.
QSize MeasureText(TYClass_Font& Font, const QString& Text, const TWO_System& PageWorld)
{
    // An installed measure replaces the font drawing completely and does not see the page world,
    // so its sizes must already be in the units the margins are counted in.
    if (const TChartTextMeasure& measure = InstalledTextMeasure()) return measure(Font, Text);
    qint32 w = 0, h = 0;
    GetTextExtend(Font, PageWorld, Text, w, h);
    return QSize(w, h);
}

// A number with fixed decimals in the user's decimal separator (no group
// separators), as the axes label it.
QString AxisLabelText(double Value, int Decimals)
{
    QLocale locale;
    // Without this option 12345.5 would be labelled with a group separator, and the measured text
    // would be wider than the axis label.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Decimals outside 0..15 are pulled to the nearer end: -1 gives none, 20 gives 15. With 2
    // decimals 7.5 becomes 7.50, or 7,50 where the locale uses a comma.
    return locale.toString(Value, 'f', std::clamp(Decimals, 0, 15));
}

}  // namespace

void SetChartTextMeasure(TChartTextMeasure Measure)
{
    // Replaces the measure for all elements from the next measuring on; margins already calculated
    // keep their values until CalculateMargins runs again. An empty measure brings back the font
    // drawing.
    InstalledTextMeasure() = std::move(Measure);
}

// ---- Identity and life cycle ------------------------------------------------------------------

void TYClass_DrawGDChart::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DrawGDChart::InitRuntime()
{
    inherited::InitRuntime();
    FLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    // A usable margin before the first CalculateMargins, so a world can be created for an element
    // that was never measured.
    FChartXOffset = FChartYOffset = FTimeLineYTopYOffset = 20;
    FXAxParamTextAbst = FLYAxParamTextAbst = FRYAxParamTextAbst = 0;
}

void TYClass_DrawGDChart::DoneRuntime()
{
    // Released before the base ends its runtime part, the reverse of the order in InitRuntime.
    FLegendItems.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawGDChart::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set after the base has finished, for a new element as for a loaded one, so the constant wins
    // over an identifier that was there before.
    Basic()->SetIdent(kChartElementIdent);
}

void TYClass_DrawGDChart::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(618);
    Basic()->SetHelpClassID(619);
    TYClass_YDChartParams* params = YDChartParams();
    params->SetHelpClassID(621);
    TYClass_YDChart* chart = params->YDChart();
    chart->SetHelpClassID(622);
    params->DrawSeries()->Series()->SetHelpClassID(633);
    params->ChartTemplate()->SetHelpClassID(630);
    params->ChartTemplate()->GetLabels()->SetHelpClassID(669);
    params->ChartTemplate()->GetParameters()->SetHelpClassID(670);
    params->ChartTemplate()->GetContour()->SetHelpClassID(673);
    params->ChartTemplate()->GetMainDivisions()->SetHelpClassID(674);
    params->ChartTemplate()->GetHelpDivisions()->SetHelpClassID(675);
    params->TimeLineDrawSeries()->SetHelpClassID(484);
    // The definitions of the kinds; the rose chart has none.
    struct Topic {
        TCTO_DiagrammTyp Type;
        qint32 Help;
    };
    static constexpr Topic kTopics[] = {
        {gdtTimeLine, 683},      {gdtXY, 682},        {gdtTri, 643},         {gdtPiper, 638},
        {gdtDurov, 623},         {gdtGeneseBbg, 626}, {gdtCircle, 8637},     {gdtStiff, 10784},
        {gdtSingleCharts, 5465}, {gdtGrain, 6297},    {gdtHistogram, 11163}, {gdtBoxplot, 11185},
    };
    // KindChild may return null for a type; such an entry is skipped.
    for (const Topic& t : kTopics)
        if (TY_Quarvo* kind = chart->KindChild(t.Type)) kind->SetHelpClassID(t.Help);
    chart->PiperChart()->GetParams()->SetHelpClassID(639);
    chart->DurovChart()->GetParams()->SetHelpClassID(631);
    chart->GeneseChart()->GetParams()->SetHelpClassID(617);
    chart->Triangle()->LeftEdge()->SetHelpClassID(676);
    chart->Triangle()->UpperEdge()->SetHelpClassID(677);
    chart->Triangle()->RightEdge()->SetHelpClassID(678);
    chart->XYChart()->XAxis()->SetHelpClassID(685);
    chart->XYChart()->YAxis()->SetHelpClassID(686);
}

QString TYClass_DrawGDChart::GetUserClassName() const
{
    // The name the user gave the element wins; the general resource text stands in while it is
    // empty. GetObjName returns that text in either case.
    const QString name = Basic()->ElementName();
    return name.isEmpty() ? GetResString(1513) : name;
}

QString TYClass_DrawGDChart::GetObjName() const
{
    return GetResString(1513);
}

TY_Quarvo* TYClass_DrawGDChart::TreeViewUI_DefaultClass()
{
    TYClass_YDChart* chart = YDChart();
    // The kinds with a definition of their own return it at once. ChartSeries, which is also the
    // rule of row 0, leaves the switch and gets the common series list below.
    switch (ChartTypeTraitsOf(Type()).TreeChild) {
    case TChartTreeChild::TimeLineSeries: return YDChartParams()->TimeLineDrawSeries();
    case TChartTreeChild::SingleCharts: return chart->SingleCharts();
    case TChartTreeChild::Stiff: return chart->StiffChart();
    case TChartTreeChild::Boxplot: return chart->Boxplot();
    case TChartTreeChild::Histogram: return chart->Histogram();
    case TChartTreeChild::DurovN: return chart->DurovN();
    case TChartTreeChild::ChartSeries: break;
    }
    return YDChartParams()->DrawSeries()->Series();
}

void TYClass_DrawGDChart::LoadSgnSymTabs(const QString& SignLibName)
{
    YDChartParams()->LoadSgnSymTabs(SignLibName);
}

qint32 TYClass_DrawGDChart::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    // The wish of the user is ignored: the width is fixed at 400 and the y range is empty.
    Q_UNUSED(AUserWide);
    ObjXWide = 400;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return 1;
}

TYClass_YDChart* TYClass_DrawGDChart::YDChart() const
{
    return YDChartParams()->YDChart();
}

TCTO_DiagrammTyp TYClass_DrawGDChart::Type() const
{
    // Nothing is cached here, so a change of the kind in the model takes effect at the next call
    // of each method that asks.
    return YDChart()->ChartType();
}

bool TYClass_DrawGDChart::ShowVertAlignFrame() const
{
    return YDChartParams()->ChartTemplate()->GetLabels()->ShowVertAlignFrame();
}

bool TYClass_DrawGDChart::ShowHorAlignOpaqueFrame() const
{
    return YDChartParams()->ChartTemplate()->GetLabels()->ShowHorAlignOpaqueFrame();
}

void TYClass_DrawGDChart::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    inherited::GetProblemInfo(ProblemInfo);
    // Without a problem of its own the element leaves the base's answer untouched; otherwise its
    // text replaces the one the base may have entered.
    if (FProblem.isEmpty()) return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = FProblem;
}

void TYClass_DrawGDChart::NoteProblem(const QString& Text)
{
    // The first problem of a pass stands for the others: a failing series
    // would otherwise fill the report with one line per frame object.
    if (FProblem.isEmpty()) FProblem = Text;
}

// ---- Margins -----------------------------------------------------------------------------------

void TYClass_DrawGDChart::CalcDraw(TQuarvoDC& CalcDC)
{
    // The margins come before the base calculation, so that a world created during it already lies
    // between the new margins.
    CalculateMargins();
    inherited::CalcDraw(CalcDC);
}

// Sets both margins from the texts that must fit beside the chart area. They start at 20 and the
// margin rule of the kind raises or replaces them; each margin counts on both sides, the time
// line's top excepted. The texts' sizes are in page units, so the result does not depend on the
// zoom of a view.
void TYClass_DrawGDChart::CalculateMargins()
{
    const IQuarvoGraphic* graphic = GetGraphic();
    // An element outside a graphic is measured on a page of 2100 by 2970, so the method needs no
    // graphic.
    const TWO_System page = TWO_System::CreatePage(graphic ? graphic->GetPageSizeX() : 2100,
                                                   graphic ? graphic->GetPageSizeY() : 2970);
    FChartXOffset = 20;
    FChartYOffset = 20;
    TYClass_YDChart* chart = YDChart();
    TYClass_YDChartTemplate* tpl = YDChartParams()->ChartTemplate();
    TYClass_TextDrawOption* labels = tpl->GetLabels();
    TYClass_TextDrawOption* params = tpl->GetParameters();
    const auto measure = [&](TYClass_TextDrawOption* Option, const QString& Text) {
        return MeasureText(*Option->Font(), Text, page);
    };
    // The two raise helpers can only enlarge a margin, so the order of the calls below does not
    // matter and the largest text decides.
    const auto raiseX = [&](qint32 W) { FChartXOffset = std::max(FChartXOffset, W); };
    const auto raiseY = [&](qint32 H) { FChartYOffset = std::max(FChartYOffset, H); };
    // Both margins from the size of a text (+ 20 each).
    const auto raiseBoth = [&](TYClass_TextDrawOption* Option, const QString& Text) {
        // A text of 60 by 25 asks for an X margin of 80 and a Y margin of 45.
        const QSize s = measure(Option, Text);
        raiseX(s.width() + 20);
        raiseY(s.height() + 20);
    };
    const QString percent = QStringLiteral("50%");
    const auto axisChart = [&](TYClass_YDChartAxis* XAxis, TYClass_YDChartAxis* YAxis, bool NoMargin) {
        // Goes through AxisChartMargins, which assigns both margins instead of raising them; what
        // was set before is lost.
        TYClass_ValueAxisParams* x = XAxis->GetAxisParams();
        TYClass_ValueAxisParams* y = YAxis->GetAxisParams();
        AxisChartMargins(x->Decimals(), y->Decimals(), XAxis->GetChartParameter()->GetTitle(),
                         YAxis->GetChartParameter()->GetTitle(), NoMargin, x->UserVon(), x->UserBis(),
                         y->UserVon(), y->UserBis());
    };

    switch (ChartTypeTraitsOf(Type()).Margins) {
    case TChartMarginRule::None: break;
    case TChartMarginRule::Triangle: {
        TYClass_YDChartTriangle* t = chart->Triangle();
        if (params->DoDraw()) {
            // The titles of the two side edges need room to the left and right, so their width
            // counts; the title of the upper edge counts with its height. An empty title asks for
            // nothing.
            for (TYClass_YDChartParameter* edge : {t->LeftEdge(), t->RightEdge()})
                if (!edge->GetTitle().isEmpty()) raiseX(measure(params, edge->GetTitle()).width() + 20);
            if (!t->UpperEdge()->GetTitle().isEmpty())
                raiseY(measure(params, t->UpperEdge()->GetTitle()).height() + 20);
        }
        if (labels->DoDraw()) raiseY(measure(labels, percent).height() + 20);
        break;
    }
    case TChartMarginRule::Genese:
        // A fixed sample text is measured, not a name from the data, so the margin stays the same
        // whatever is loaded. The same holds for the Piper and Durov samples.
        if (params->DoDraw()) raiseBoth(params, QStringLiteral("NaHCO3"));
        if (labels->DoDraw()) raiseBoth(labels, percent);
        break;
    case TChartMarginRule::Piper:
        if (params->DoDraw()) raiseBoth(params, QStringLiteral("Ca+Fe"));
        // Just the height of the percent label counts here; the X margin comes from the parameter
        // sample alone.
        if (labels->DoDraw()) raiseY(measure(labels, percent).height() + 20);
        break;
    case TChartMarginRule::Durov:
        if (params->DoDraw()) raiseBoth(params, QStringLiteral("Mg"));
        break;
    case TChartMarginRule::AxisChart:
        // One rule, but the kinds keep their axes in different classes, so the type is asked again
        // to collect decimals, titles and ranges. A kind that is given this rule in the table also
        // needs a case here, else its margins stay 20.
        switch (Type()) {
        case gdtXY:
            // A fixed grid is passed as NoMargin: the chart area then fills the whole element,
            // while the distances of the axis titles are still calculated.
            axisChart(chart->XYChart()->XAxis(), chart->XYChart()->YAxis(), chart->XYChart()->FixedGrid());
            break;
        case gdtGrain: axisChart(chart->GrainChart()->XAxis(), chart->GrainChart()->YAxis(), false); break;
        case gdtStiff:
            axisChart(chart->StiffChart()->YDChartAxisX(), chart->StiffChart()->YDChartAxisY(), false);
            break;
        case gdtSchoeller: {
            TYClass_YDChartSchoeller* s = chart->SchoellerChart();
            TYClass_ValueAxisParams* x = s->GetValueAxisParamsX();
            TYClass_ValueAxisParams* y = s->GetValueAxisParamsY();
            // The Schoeller chart gives its titles as plain label texts rather than through chart
            // parameters, so it calls AxisChartMargins directly.
            AxisChartMargins(x->Decimals(), y->Decimals(), s->GetXAxisLabel(), s->GetYAxisLabel(), false,
                             x->UserVon(), x->UserBis(), y->UserVon(), y->UserBis());
            break;
        }
        case gdtHistogram: {
            TYClass_YDChartHistogram* h = chart->Histogram();
            // Runs before the axes are read, so the margins are measured from the ranges as they
            // stand after the calculation.
            h->Calculate();
            axisChart(h->GetXAxisHistogram()->YDChartAxis(), h->GetYAxisHistogram()->YDChartAxis(), false);
            break;
        }
        case gdtBoxplot: {
            TYClass_YDChartBoxplot* b = chart->Boxplot();
            b->Calculate();
            TYClass_ValueAxisParams* y = b->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams();
            // The X axis of the box plot hands over no range of numbers: 0 decimals and 1 to 1
            // make the label "1" the sample for it. The Y axis is read after Calculate, as with
            // the histogram.
            AxisChartMargins(0, y->Decimals(),
                             b->GetXAXisBoxplot()->YDChartAxis()->GetChartParameter()->GetTitle(),
                             b->GetYAXisBoxplot()->YDChartAxis()->GetChartParameter()->GetTitle(), false, 1,
                             1, y->UserVon(), y->UserBis());
            break;
        }
        default: break;
        }
        break;
    case TChartMarginRule::TimeLine: TimeLineMargins(); break;
    case TChartMarginRule::DurovN: {
        TYClass_YDChartDurovN* d = chart->DurovN();
        TYClass_YDChartDurovExt* ext = d->YDChartDurovExt();
        // With the extension this call is made for the title distances; the zero margins it leaves
        // are overwritten just below. Without it both distances come from the height of the
        // sample: 25 high gives 55.
        if (ext->UseExt())
            axisChart(ext->YDChartDurovXYRight()->YDChartAxis(), ext->YDChartDurovXYBottom()->YDChartAxis(),
                      true);
        else if (params->DoDraw())
            FLYAxParamTextAbst = FXAxParamTextAbst = measure(params, QStringLiteral("20")).height() + 30;
        // These margins are assigned, not raised, so they may be smaller than 20. The sample "20"
        // measuring 30 by 25 gives 30 and 25, doubled to 60 and 50 where the titles asked for
        // below are present and parameters are drawn.
        const QSize twenty = measure(params, QStringLiteral("20"));
        FChartXOffset = twenty.width();
        FChartYOffset = twenty.height();
        if (params->DoDraw()) {
            if (!d->YDChartTriangleDurovLeft()->YDChartParameterRight()->GetTitle().isEmpty())
                FChartXOffset *= 2;
            if (!d->YDChartTriangleDurovTop()->YDChartParameterRight()->GetTitle().isEmpty())
                FChartYOffset *= 2;
        }
        break;
    }
    }
}

void TYClass_DrawGDChart::AxisChartMargins(int XDecimals, int YDecimals, const QString& XTitle,
                                           const QString& YTitle, bool NoMargin, double XVon, double XBis,
                                           double YVon, double YBis)
{
    // Calculates one margin for both directions and the distances of the axis titles. Example: the
    // largest side of the labels is 60, the end label of X is 25 high, that of Y is 50 wide, and
    // the higher title is 30. The margin is 60 + 10 + 20 + 30 + 20 = 140, the X title distance 20
    // + 25 + 10 + 20 = 75 and the Y distances 100. With labels and titles switched off, all of
    // them are 40.
    const IQuarvoGraphic* graphic = GetGraphic();
    const TWO_System page = TWO_System::CreatePage(graphic ? graphic->GetPageSizeX() : 2100,
                                                   graphic ? graphic->GetPageSizeY() : 2970);
    TYClass_YDChartTemplate* tpl = YDChartParams()->ChartTemplate();
    TYClass_TextDrawOption* labels = tpl->GetLabels();
    TYClass_TextDrawOption* params = tpl->GetParameters();
    qint32 m = 0, ah = 0, yw = 0;
    if (labels->DoDraw()) {
        const QSize xVon = MeasureText(*labels->Font(), AxisLabelText(XVon, XDecimals), page);
        const QSize xBis = MeasureText(*labels->Font(), AxisLabelText(XBis, XDecimals), page);
        const QSize yVon = MeasureText(*labels->Font(), AxisLabelText(YVon, YDecimals), page);
        const QSize yBis = MeasureText(*labels->Font(), AxisLabelText(YBis, YDecimals), page);
        // Widths and heights compete in one maximum, because the result serves as the X and the Y
        // margin alike.
        for (const QSize& s : {xVon, xBis, yVon, yBis})
            m = std::max({m, qint32(s.width()), qint32(s.height())});
        // The title distances follow the upper end of each range: its height below the X axis, its
        // width beside the Y axis.
        ah = xBis.height();
        yw = yBis.width();
        m += 10;
    }
    m += 20;
    if (params->DoDraw())
        m += std::max(MeasureText(*params->Font(), XTitle, page).height(),
                      MeasureText(*params->Font(), YTitle, page).height());
    FXAxParamTextAbst = 20 + (labels->DoDraw() ? ah + 10 : 0) + 20;
    FLYAxParamTextAbst = 20 + (labels->DoDraw() ? yw + 10 : 0) + 20;
    // Left and right get the same distance, as there is one Y axis description here; the time line
    // calculates them separately.
    FRYAxParamTextAbst = FLYAxParamTextAbst;
    m += 20;
    // NoMargin clears the margins alone; the title distances set above stay valid for the drawing.
    FChartXOffset = NoMargin ? 0 : m;
    FChartYOffset = NoMargin ? 0 : m;
}

// The time line's version of AxisChartMargins: one value for the left, right and bottom margins, a
// separate offset for the top, and a title distance for each of its two Y axes.
void TYClass_DrawGDChart::TimeLineMargins()
{
    const IQuarvoGraphic* graphic = GetGraphic();
    const TWO_System page = TWO_System::CreatePage(graphic ? graphic->GetPageSizeX() : 2100,
                                                   graphic ? graphic->GetPageSizeY() : 2970);
    TYClass_YDTimeLineChart* chart = YDChart()->TimeLineChart();
    TYClass_YDChartTemplate* tpl = YDChartParams()->ChartTemplate();
    TYClass_TextDrawOption* labels = tpl->GetLabels();
    TYClass_TextDrawOption* params = tpl->GetParameters();
    TYClass_YDTimeLineYAxis* left = chart->LeftYAxis();
    TYClass_YDTimeLineYAxis* right = chart->RightYAxis();
    qint32 m = 0;
    // Set anew at each run, because the label height is added to it further down; otherwise the
    // top offset would grow with every calculation.
    FTimeLineYTopYOffset = 20;
    // The time-axis texts for the span of the series' time stamps.
    TYClass_YDTimeLineAxis* timeAxis = chart->TimeAxis();
    const bool timeTexts = timeAxis->AxisText()->DoDraw();
    qint32 ah = 0;
    if (timeTexts) {
        const TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
        QString sample;
        // The time stamps decide how long the time texts get, so a sample for their span is
        // measured, turned as the axis draws it. Without series, or when no sample can be made,
        // the height stays 0, but the gaps for time texts are still added.
        if (series && timeAxis->TextExtendSample(series->MaxTimeStamp, series->MinTimeStamp, sample))
            ah =
                timeAxis->TurnedTextExtend(MeasureText(*timeAxis->AxisText()->Font(), sample, page)).height();
        m = ah;
    }
    if (labels->DoDraw()) {
        // The labels at both ends of both Y axes count, whether an axis is drawn or not; DrawAxis
        // matters just for the titles below.
        for (TYClass_YDTimeLineYAxis* axis : {left, right}) {
            TYClass_ValueAxisParams* a = axis->AxisParams();
            for (double v : {a->UserVon(), a->UserBis()}) {
                const QSize s = MeasureText(*labels->Font(), AxisLabelText(v, a->Decimals()), page);
                m = std::max({m, qint32(s.width()), qint32(s.height())});
            }
        }
        TYClass_ValueAxisParams* r = right->AxisParams();
        // The top needs room for the uppermost label alone: a label 25 high gives 20 + 25 = 45,
        // while the bottom takes the full margin.
        FTimeLineYTopYOffset +=
            MeasureText(*labels->Font(), AxisLabelText(r->UserBis(), r->Decimals()), page).height();
    }
    if (timeTexts || labels->DoDraw()) m += 10;
    m += 20;
    if (params->DoDraw()) {
        // The title of the time axis counts in any case, the Y titles only if their axis is drawn.
        // The highest one is taken, not the sum, since each stands on a side of its own.
        qint32 h = MeasureText(*params->Font(), chart->TimeAxis()->Title(), page).height();
        if (left->DrawAxis()) h = std::max(h, MeasureText(*params->Font(), left->Title(), page).height());
        if (right->DrawAxis()) h = std::max(h, MeasureText(*params->Font(), right->Title(), page).height());
        m += h;
    }
    m += 20;
    FChartXOffset = m;
    FChartYOffset = m;
    FXAxParamTextAbst = 20 + (timeTexts ? ah + 10 : 0) + 20;
    const auto axisTextWidth = [&](TYClass_YDTimeLineYAxis* Axis) {
        TYClass_ValueAxisParams* a = Axis->AxisParams();
        // Measured at the axis's StartValue and EndValue, not at the user range taken for the
        // margins. Widths of 30 and 50 give 20 + 50 + 10 + 20 = 100; with labels off the widths
        // are ignored and the distance is 40.
        const QSize s = MeasureText(*labels->Font(), AxisLabelText(a->StartValue, a->Decimals()), page);
        const QSize e = MeasureText(*labels->Font(), AxisLabelText(a->EndValue, a->Decimals()), page);
        return 20 + (labels->DoDraw() ? std::max(s.width(), e.width()) + 10 : 0) + 20;
    };
    FLYAxParamTextAbst = axisTextWidth(left);
    FRYAxParamTextAbst = axisTextWidth(right);
}

// ---- World, refresh rectangle, axis lengths, pages, protocol ------------------------------------

bool TYClass_DrawGDChart::ChartWorldRect(TChartWorldRect& Rect) const
{
    // Returns false for a kind without a world and leaves Rect as it was, so the rectangle may be
    // used only after true. The fields are in the order left, right, top, bottom, fitted; a top
    // value above the bottom one makes y grow upwards.
    TYClass_YDChart* chart = YDChart();
    switch (ChartTypeTraitsOf(Type()).World) {
    case TChartWorldRule::None: return false;
    case TChartWorldRule::Unit: Rect = {0, 1, 1, 0, false}; return true;
    case TChartWorldRule::Triangle: Rect = {0, 1, 0.866, 0, true}; return true;
    case TChartWorldRule::Genese: Rect = {-0.866, 1, 1, -0.866, true}; return true;
    case TChartWorldRule::Piper: Rect = {-1.02, 1.02, 1.752, 0, true}; return true;
    case TChartWorldRule::Durov:
        // The older Durov chart shares this rule, so the type is checked before the extension is
        // asked; it always gets the smaller world.
        if (Type() == gdtDurovN && chart->DurovN()->YDChartDurovExt()->UseExt())
            Rect = {-0.866, 2, 1.866, -1, true};
        else
            Rect = {-0.866, 1, 1.866, 0, true};
        return true;
    case TChartWorldRule::Circle: Rect = {-1, 1, -1, 1, true}; return true;
    case TChartWorldRule::Stiff:
        // The mirrored axis runs from 0 to 2 instead of -1 to 1; the width stays 2, so the scale
        // is the same.
        if (chart->StiffChart()->YDChartAxisX()->GetAxisParams()->Spiegel())
            Rect = {0, 2, 1, 0, true};
        else
            Rect = {-1, 1, 1, 0, true};
        return true;
    }
    return false;
}

// Maps the chart's own coordinates to page units inside the margins; null for a kind without a
// world, which callers must check. An element at X 100, 1000 wide, with a margin of 140 gets its
// chart area from 240 to 960. The margins must be up to date, as nothing is measured here.
std::unique_ptr<TWO_System> TYClass_DrawGDChart::CreateChartWorld() const
{
    TChartWorldRect r;
    if (!ChartWorldRect(r)) return nullptr;
    const TYClass_GraphicBasic* b = Basic();
    const qint32 left = b->XPos() + FChartXOffset;
    const qint32 right = b->XPos() + b->XWide() - FChartXOffset;
    // The time line has its own top offset; the bottom uses the common Y margin for every kind.
    const qint32 top = b->YPos() + (Type() == gdtTimeLine ? FTimeLineYTopYOffset : FChartYOffset);
    const qint32 bottom = b->YPos() + b->YWide() - FChartYOffset;
    // A fitted world keeps its aspect and is centred in the area, so triangles and circles are not
    // distorted; the others are stretched to fill it.
    return std::make_unique<TWO_System>(r.XFrom, r.YTop, r.XTo, r.YBottom, left, top, right, bottom, r.Fitted,
                                        r.Fitted ? Center : UnFit);
}

// The same world in the coordinates PageWorld maps to, for drawing on a device. The margins are
// added in page units before the conversion, so they scale with the page. A change to the
// rectangle here must also be made in the version without a parameter, or drawing and refresh
// rectangle drift apart.
std::unique_ptr<TWO_System> TYClass_DrawGDChart::CreateChartWorld(const TWO_System& PageWorld) const
{
    TChartWorldRect r;
    if (!ChartWorldRect(r)) return nullptr;
    const TYClass_GraphicBasic* b = Basic();
    const qint32 left = PageWorld.ConWX(b->XPos() + FChartXOffset);
    const qint32 right = PageWorld.ConWX(b->XPos() + b->XWide() - FChartXOffset);
    const qint32 top =
        PageWorld.ConWY(b->YPos() + (Type() == gdtTimeLine ? FTimeLineYTopYOffset : FChartYOffset));
    const qint32 bottom = PageWorld.ConWY(b->YPos() + b->YWide() - FChartYOffset);
    return std::make_unique<TWO_System>(r.XFrom, r.YTop, r.XTo, r.YBottom, left, top, right, bottom, r.Fitted,
                                        r.Fitted ? Center : UnFit);
}

// Enlarges the base's rectangle by the user's texts, lines and symbols, which are placed in chart
// coordinates and may lie outside the element. Without these, moving or deleting such an object
// would leave traces on the screen. A kind without a world has nowhere to place them and keeps the
// base's rectangle.
TIntRect TYClass_DrawGDChart::CalculateScreenRefreshRectangle()
{
    TIntRect rect = inherited::CalculateScreenRefreshRectangle();
    const std::unique_ptr<TWO_System> world = CreateChartWorld();
    if (!world) return rect;
    const auto unite = [&rect](qint32 L, qint32 T, qint32 R, qint32 B) {
        // Takes corners in any order and never shrinks the rectangle; single points are passed
        // with both corners equal.
        rect.Left = std::min({rect.Left, L, R});
        rect.Right = std::max({rect.Right, L, R});
        rect.Top = std::min({rect.Top, T, B});
        rect.Bottom = std::max({rect.Bottom, T, B});
    };
    TYClass_YDChartDesign* design = YDChartParams()->ChartDesign();
    if (design->DrawTexts()) {
        TYClass_UserTexts* texts = design->GetUserTexts();
        for (int i = 0; i < texts->Count(); ++i) {
            const TYClass_UserText* t = texts->TextAt(i);
            const qint32 x = world->ConWX(t->RXPos()), y = world->ConWY(t->RYPos());
            // The size of a text is not measured here; 500 page units on each side of its position
            // are taken instead.
            unite(x - 500, y - 500, x + 500, y + 500);
        }
    }
    if (design->DrawPolys()) {
        TYClass_UserPolyLines* polys = design->GetUserPolyLines();
        for (int i = 0; i < polys->Count(); ++i) {
            const TYClass_PolyPoints* points = polys->PolyLineAt(i)->PolyPoints();
            for (int p = 0; p < points->Count(); ++p) {
                const TYClass_PolyPoint* point = points->PointAt(p);
                const qint32 x = world->ConWX(point->RX()), y = world->ConWY(point->RY());
                unite(x, y, x, y);
            }
        }
    }
    if (design->DrawSymbols()) {
        TYClass_UserSymbols* symbols = design->GetUserSymbols();
        for (int i = 0; i < symbols->Count(); ++i) {
            const TYClass_UserSymbol* s = symbols->SymbolAt(i);
            const qint32 x = world->ConWX(s->RXPos()), y = world->ConWY(s->RYPos());
            // A converted size can be negative, depending on the direction of the world or the
            // sign stored, so the amount is taken. The full width is added on both sides of the
            // position: at x 300 with a width of 40 the range is 260 to 340.
            const qint32 a = std::abs(world->ConWS(s->RXWide())), b = std::abs(world->ConWS(s->RYWide()));
            unite(x - a, y - b, x + a, y + b);
        }
    }
    // The base has finished before the objects were added, so the enlarged rectangle must be
    // stored again here.
    Runtime.ScreenRefreshRectangle = rect;
    return rect;
}

bool TYClass_DrawGDChart::POSITION_CanChangeAxisLength() const
{
    return Type() == gdtXY || Type() == gdtTimeLine;
}

void TYClass_DrawGDChart::POSITION_GetAxisLenghts(qint32& AXLength, qint32& AYLength) const
{
    const TYClass_GraphicBasic* b = Basic();
    AXLength = b->XWide() - 2 * FChartXOffset;
    AYLength = Type() == gdtTimeLine ? b->YWide() - FChartYOffset - FTimeLineYTopYOffset
                                     : b->YWide() - 2 * FChartYOffset;
}

void TYClass_DrawGDChart::POSITION_SetAxisLenghts(qint32 AXLength, qint32 AYLength)
{
    TYClass_GraphicBasic* b = Basic();
    const qint32 keptX = b->XWide(), keptY = b->YWide();
    // The page's position record gets the rectangle of the asked lengths;
    // the element keeps its size for the editor to apply it.
    struct TRestore {
        // The destructor puts the old size back on every way out, also when an exception leaves
        // SetPosPoint.
        TYClass_GraphicBasic* B;
        qint32 X, Y;
        ~TRestore()
        {
            B->SetXWide(X);
            B->SetYWide(Y);
        }
    } restore{b, keptX, keptY};
    // The reverse of POSITION_GetAxisLenghts: a length of 720 with a margin of 140 gives a width
    // of 1000. Both methods must count the margins alike, or reading and setting a length would
    // change the element.
    b->SetXWide(AXLength + 2 * FChartXOffset);
    b->SetYWide(Type() == gdtTimeLine ? AYLength + FChartYOffset + FTimeLineYTopYOffset
                                      : AYLength + 2 * FChartYOffset);
    SetPosPoint(1, 0, 0, 0);
}

qint32 TYClass_DrawGDChart::CALC_GetPageCount() const
{
    // Single charts take one page per record of their result table, and 0 pages while there is no
    // table; every other kind has one.
    if (Type() != gdtSingleCharts) return 1;
    const TYClass_Table* table = YDChart()->SingleCharts()->ResultTable();
    return table ? qint32(table->RecordCount()) : 0;
}

QString TYClass_DrawGDChart::GetProtokoll() const
{
    TYClass_YDChart* chart = YDChart();
    // The table says where the text comes from, the type then picks the object. The hydrochemical
    // kinds keep it in their calculation parameters, the others in the definition itself; an empty
    // text means there is nothing to report.
    switch (ChartTypeTraitsOf(Type()).Protocol) {
    case TChartProtocolRule::None: return QString();
    case TChartProtocolRule::Calculator:
        switch (Type()) {
        case gdtPiper: return chart->PiperChart()->GetParams()->GetProtokoll();
        case gdtDurov: return chart->DurovChart()->GetParams()->GetProtokoll();
        case gdtGeneseBbg: return chart->GeneseChart()->GetParams()->GetProtokoll();
        default: return QString();
        }
    case TChartProtocolRule::Definition:
        switch (Type()) {
        case gdtSchoeller: return chart->SchoellerChart()->Protokoll;
        case gdtStiff: return chart->StiffChart()->Protokoll;
        case gdtDurovN: return chart->DurovN()->Protokoll;
        // The box plot and the histogram report through their data source's
        // problems; they keep no protocol text.
        default: return QString();
        }
    }
    return QString();
}

void TYClass_DrawGDChart::GetProtokoll(QString& Text) const
{
    Text = GetProtokoll();
}

void TYClass_DrawGDChart::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                       TYL_DrawOptions DrawOpt)
{
    TChartWorldRect r;
    // Just the answer counts, the rectangle is not used. A kind without a world leaves the drawing
    // to the base; the others go through EMFDrawToDevice with unchanged arguments.
    if (!ChartWorldRect(r)) {
        inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

// ---- Pictures ----------------------------------------------------------------------------------

void TYClass_DrawGDChart::ClearElementPictures()
{
    // Drops the results of all kinds, not just of the current one, so that nothing old shows up
    // after a change of the kind. The definitions themselves stay.
    TYClass_YDChartParams* params = YDChartParams();
    TYClass_YDChart* chart = params->YDChart();
    // NoteProblem keeps the first text it gets, so a problem of the last pass would hide those of
    // the next one if it were not cleared.
    FProblem.clear();
    params->DrawSeries()->Series()->ClearPictures();
    chart->PiperChart()->GetParams()->ClearProtokoll();
    chart->DurovChart()->GetParams()->ClearProtokoll();
    chart->GeneseChart()->GetParams()->ClearProtokoll();
    // The time-line series may be missing and are checked, here as in HasPictures and the handling
    // of query names.
    if (TYClass_YDTimeLineSeries* timeLines = params->TimeLineDrawSeries()->Series())
        timeLines->ClearPictures();
    // The page count of single charts follows this table, so the records of the last pass must not
    // remain.
    if (TYClass_Table* table = chart->SingleCharts()->ResultTable()) table->ClearRecords();
    // Not every axis has an extended range; where there is one, its values go back too, so the
    // next pass does not build on the old ones.
    for (TYClass_YDTimeLineYAxis* axis :
         {chart->TimeLineChart()->LeftYAxis(), chart->TimeLineChart()->RightYAxis()})
        if (TYClass_ExtValueAxisRange* range = axis->AxisParams()->GetExtValueAxisRange())
            range->ResetRangeValues();
    chart->Histogram()->ClearElementPictures();
    chart->Boxplot()->ClearElementPictures();
    // Comes last, so the legend is calculated from the cleared state and not from pictures about
    // to go.
    LEGEND_FinalCalculation();
}

bool TYClass_DrawGDChart::HasPictures() const
{
    // Time lines keep their pictures in a series list of their own, so the common list says
    // nothing about them; with no list there are no pictures.
    if (Type() == gdtTimeLine) {
        const TYClass_YDTimeLineSeries* timeLines = YDChartParams()->TimeLineDrawSeries()->Series();
        return timeLines && timeLines->HasPictures();
    }
    return YDChartParams()->DrawSeries()->Series()->HasPictures();
}

void TYClass_DrawGDChart::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     QStringList* List)
{
    // Both series lists are passed on whatever the current type is, so a renamed query is also
    // followed in the definitions of a kind that is not shown at the moment.
    if (TYClass_YDTimeLineSeries* timeLines = YDChartParams()->TimeLineDrawSeries()->Series())
        timeLines->DATA_HandleFrameQueryNames(OldName, NewName, List);
    YDChartParams()->DrawSeries()->Series()->DATA_HandleFrameQueryNames(OldName, NewName, List);
}

void RegisterQuarvoChartElement()
{
    EnsureQuarvoTableClass<TYClass_DrawGDChart>();
}
