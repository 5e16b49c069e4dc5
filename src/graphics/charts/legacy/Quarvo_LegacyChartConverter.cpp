/*
 * Turns an old business chart into the chart model of today. RegisterLegacyChartConverter hooks
 * ConvertLegacyChartElement into the legacy graphic converter, which adds a chart element to the
 * list, places it and passes its parameters to ConvertLegacyChart. There the old series become new
 * ones first, then aggregations are linked to their sources, then calculated lines are attached;
 * the later steps look up what the earlier ones stored, so this order must stay. Axes and template
 * fonts follow and do not depend on the series. The pen, font, brush and pointer conversions are
 * shared helpers that write into an object the caller already owns.
 */
#include "graphics/charts/legacy/Quarvo_LegacyChartConverter.h"

#include "core/TY_ValueLists.h"
#include "core/legacy/CTO_Charts.h"
#include "core/legacy/YL_LogElements.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <cmath>
#include <vector>

namespace {

// The brush sign of a platform brush style: solid, clear, horizontal,
// vertical, forward and backward diagonal, cross, diagonal cross.
constexpr quint16 kBrushSigns[] = {1, 0, 6, 7, 5, 2, 3, 4};
// The symbol of a pointer style: rectangle, circle, triangle, down
// triangle, cross, diagonal cross, star, diamond.
constexpr quint16 kPointerSymbols[] = {41, 56, 68, 69, 1, 2, 3, 52};
// Style 9 means no pointer at all, so AddSerie leaves the symbols off for it. The symbol table
// ends at style 7, so a style of 8 still draws, with the symbol the target already has.
constexpr quint8 kPointerNothing = 9;
// The same ordinal as the second entry of kBrushSigns; Template uses it to decide whether the
// chart background is opaque.
constexpr quint8 kBrushClear = 1;

// Typ of an old series: the values, a sum or a mean over other series, the
// maximum, mean or minimum line of the series of the same IdIndex.
constexpr qint16 kTypValues = 0;
// Typ 0 to 2 become series of their own; 3 (maximum), 4 (mean) and 5 (minimum) become lines
// attached to existing series.
constexpr qint16 kTypFirstLine = 3;

// The field part of FField ("field|...").
QString FieldPart(const QString& FField)
{
    const qsizetype bar = FField.indexOf(u'|');
    return bar < 0 ? FField : FField.left(bar);
}

QString SeriesFormula(const TCTO_YDBaseSeries& S)
{
    const QString source = S.DatTypDesc + u':' + FieldPart(S.FField);
    if (S.Typ != kTypValues) return source;
    QString formula = u'$' + source + QStringLiteral("@B") + QString::number(S.UnderLimit, 'f', 2) + u'$';
    if (S.Faktor != 1) formula += QStringLiteral(" / ") + QString::number(S.Faktor, 'f', 4);
    if (S.Invert) formula += QStringLiteral(" * (-1)");
    return formula;
}

// "INDEX=n": the object index n, or the location itself for 0; any other
// text leaves the data source as it is.
void TakeInvId(const QString& InvId, TYClass_YDTimeLineDataSource& Source)
{
    static const QString prefix = QStringLiteral("INDEX=");
    if (!InvId.startsWith(prefix)) return;
    bool ok = false;
    const uint index = InvId.mid(prefix.size()).trimmed().toUInt(&ok);
    // The range check comes before the narrowing cast: 65537 would otherwise wrap to object 1.
    // "INDEX=x" ends here too, as toUInt reports failure.
    if (!ok || index > 0xFFFF) return;
    if (index == 0)
        Source.SetDataSourceType(ydds_Locations);
    else
        Source.SetINVObjIndex(quint16(index));
}

TYClass_YDTimeLineSerie* AddSerie(const TCTO_YDBaseSeries& S, TYClass_YDTimeLineSeries& Series)
{
    TYClass_YDTimeLineSerie* serie = Series.AddSerie(S.Name);
    // The old IdIndex is kept on the new series because AddCalculatedLines finds the series of a
    // maximum, mean or minimum line by it.
    serie->ConvertIDIndex = S.IdIndex;
    TYClass_YDTimeLineDataSource& source = *serie->DataSource();
    source.SetFormula(SeriesFormula(S));
    TakeInvId(S.InvId, source);
    TYClass_YDTimeLineCalculation& calc = *serie->Calculation();
    // Aggregation 1 is a monthly mean and 2 a monthly sum of the series' own values. This is
    // separate from Typ 1 and 2 below, which combine other series.
    if (S.Aggregation == 1 || S.Aggregation == 2) {
        calc.SetCalcType(tlca_CStatistic);
        calc.SetTimeRangeType(tiaxrt_months);
        calc.SetStatisticType(S.Aggregation == 1 ? tsm_Mean : tsm_Sum);
    }
    if (S.VertAxis == 1) calc.SetAxisType(tlca_aRight);
    if (S.Typ == 1 || S.Typ == 2) {
        // The formula set above is still the bare key at this point; LinkAggregations needs both
        // that key and this type to find the sources.
        serie->SetSerieType(gdtlsAggregation);
        serie->Aggregation()->SetStatisticType(S.Typ == 1 ? tsm_Sum : tsm_Mean);
    }

    TYClass_YDTimeLineGraphic& graphic = *serie->Graphic();
    auto takePointer = [&](const TCTO_YDSeriesPointer* Pointer) {
        // Symbols are switched on here and nowhere else, so a missing, hidden or "nothing" pointer
        // leaves the graphic's own setting.
        if (!Pointer || !Pointer->Visible || Pointer->StyleByte == kPointerNothing) return;
        graphic.SetDrawSymbols(true);
        ConvertLegacyChartPointer(*Pointer, *graphic.Symbol());
    };
    // The class of the old series decides what is drawn. Line and area series leave the curve
    // setting alone, while point and bar series switch the curve off. A series of another class
    // keeps the graphic's defaults.
    if (const auto* line = dynamic_cast<const TCTO_YDLineSeries*>(&S)) {
        if (line->LinePen) ConvertLegacyChartPen(*line->LinePen, *graphic.CurveSignOutLine()->OutLine());
        takePointer(line->Pointer.get());
    } else if (const auto* point = dynamic_cast<const TCTO_YDPointSeries*>(&S)) {
        // A point series draws its points only.
        graphic.SetDrawCurve(false);
        takePointer(point->Pointer.get());
    } else if (const auto* bar = dynamic_cast<const TCTO_YDBarSeries*>(&S)) {
        graphic.SetDrawCurve(false);
        graphic.SetDrawBar(true);
        if (bar->BarBrush) ConvertLegacyChartBrush(*bar->BarBrush, *graphic.BarSignOutLine());
        if (bar->BarPen) ConvertLegacyChartPen(*bar->BarPen, *graphic.BarSignOutLine()->OutLine());
    } else if (const auto* area = dynamic_cast<const TCTO_YDAreaSeries*>(&S)) {
        if (area->AreaBrush) ConvertLegacyChartBrush(*area->AreaBrush, *graphic.CurveSignOutLine());
        if (area->AreaPen) ConvertLegacyChartPen(*area->AreaPen, *graphic.CurveSignOutLine()->OutLine());
    }
    // A series left out of the legend is drawn in no form. This has to follow the branches above,
    // which may have switched bars or symbols on. The series itself stays in the list, so
    // aggregations and calculated lines can still refer to it.
    if (!S.ShowInLegend) {
        graphic.SetDrawCurve(false);
        graphic.SetDrawBar(false);
        graphic.SetDrawSymbols(false);
    }
    return serie;
}

// An aggregation takes the series whose formula holds its own; its formula
// was only that key.
void LinkAggregations(TYClass_YDTimeLineSeries& Series)
{
    // Runs once all series are added, so an aggregation may stand before its sources in the old
    // chart.
    for (int i = 0; i < Series.Count(); ++i) {
        TYClass_YDTimeLineSerie* aggregation = Series.SerieAt(i);
        if (aggregation->SerieType() != gdtlsAggregation) continue;
        const QString key = aggregation->DataSource()->Formula();
        for (int k = 0; k < Series.Count(); ++k) {
            // Aggregations are passed over as sources; without that test each would find its own
            // key in its own formula and list itself.
            const TYClass_YDTimeLineSerie* source = Series.SerieAt(k);
            // Source IDs are positions counted from 1, so the series at index 0 is added as ID 1.
            if (source->SerieType() != gdtlsAggregation && source->DataSource()->Formula().contains(key))
                aggregation->Aggregation()->SourceSeries()->AddID(quint32(k + 1));
        }
        aggregation->DataSource()->SetFormula(QString());
    }
}

void AddCalculatedLines(const TCTO_YDBaseSeries& S, TYClass_YDTimeLineSeries& Series)
{
    // The caller passes Typ 3 to 5 only, so what is neither 3 nor 4 is the minimum.
    const TtlsLine kind = S.Typ == 3 ? tlsl_max : S.Typ == 4 ? tlsl_mean : tlsl_min;
    const auto* line = dynamic_cast<const TCTO_YDLineSeries*>(&S);
    for (int i = 0; i < Series.Count(); ++i) {
        TYClass_YDTimeLineSerie* serie = Series.SerieAt(i);
        // Several series may share one IdIndex; each of them gets its own line. If none matches,
        // the old line is dropped.
        if (serie->ConvertIDIndex != S.IdIndex) continue;
        TYClass_YDTimeLineSpecial* special = serie->CalculatedLines()->AddLine();
        special->SetSLineType(kind);
        if (line && line->LinePen) ConvertLegacyChartPen(*line->LinePen, *special->Line());
    }
}

QString AxisCaption(const TCTO_YDChartAxis& Axis)
{
    return Axis.Title ? Axis.Title->Caption : QString();
}

void TimeAxis(const TCTO_YDZeitreihe& Legacy, TYClass_YDTimeLineAxis& Axis)
{
    TYClass_YDTimeAxisRange& range = *Axis.AxisRange();
    const TTisType type = Legacy.DateAutomatic ? tiaxt_auto : tiaxt_absolut;
    range.SetStartType(type);
    range.SetEndType(type);
    range.SetStartAbsolute(Legacy.FirstDate);
    range.SetEndAbsolute(Legacy.LastDate);
    // The scale is set before the check for a bottom axis, so a chart without one gets the same
    // divisions.
    Axis.AxisScale()->SetAnzahlHaupt(5);
    Axis.AxisScale()->SetAnzahlTeil(0);
    if (!Legacy.BottomAxis) return;
    const TCTO_YDChartAxis& bottom = *Legacy.BottomAxis;
    Axis.SetTitle(AxisCaption(bottom));
    Axis.AxisText()->SetDateTimeFormat(bottom.DateTimeFormat);
    if (bottom.LabelsFont)
        ConvertLegacyChartFont(*bottom.LabelsFont, bottom.LabelsAngle, *Axis.AxisText()->Font());
}

void ValueAxis(const TCTO_YDChartAxis* Legacy, TYClass_YDTimeLineYAxis& Axis)
{
    // Without an old axis the new one keeps all its defaults.
    if (!Legacy) return;
    Axis.SetDrawAxis(Legacy->Visible);
    Axis.SetDrawTicks(Legacy->Visible);
    Axis.SetTitle(AxisCaption(*Legacy));
    TYClass_ValueAxisParams& params = *Axis.AxisParams();
    // A range of 0 to 0 counts as no range and leaves the axis automatic. One bound other than 0
    // is enough to fix it: 0 to 10 is taken as it is.
    if (Legacy->Minimum != 0 || Legacy->Maximum != 0) {
        // The old chart drew this range; without the user range flag the
        // new axis would take the data's.
        params.SetUserRange(true);
        params.SetUserVon(Legacy->Minimum);
        params.SetUserBis(Legacy->Maximum);
    }
    params.SetLogScale(Legacy->Logarithmic);
    params.SetAnzahlTeil(0);
}

void Template(const TCTO_YDChart& Legacy, TYClass_YDChartTemplate& Template)
{
    if (const TCTO_YDChartAxis* left = Legacy.LeftAxis.get()) {
        if (left->LabelsFont)
            ConvertLegacyChartFont(*left->LabelsFont, left->LabelsAngle, *Template.GetLabels()->Font());
        if (left->Title && left->Title->Font)
            ConvertLegacyChartFont(*left->Title->Font, 0, *Template.GetParameters()->Font());
    }
    // A chart without a brush counts as opaque.
    Template.SetBackGroundOpaque(!Legacy.Brush || Legacy.Brush->Style != kBrushClear);
}

TYClass_GraphicElementar* ConvertLegacyChartElement(const TYLO_EBasis& Legacy, TY_Quarvo& List)
{
    // The cast comes before anything is added, so an element of another class returns nullptr and
    // leaves List unchanged.
    const auto* old = dynamic_cast<const TYLO_EGGL*>(&Legacy);
    if (!old) return nullptr;
    auto* element = List.AddClassToCollection<TYClass_DrawGDChart>();
    PlaceLegacyElement(*old, *element);
    ConvertLegacyChart(old->GRFChartParam, *element->YDChartParams());
    return element;
}

}  // namespace

void ConvertLegacyChartPen(const TCTO_YDChartPen& Legacy, TYClass_Line& Target)
{
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                               Qt::SolidLine};
    if (Legacy.Style < std::size(kStyles)) Target.SetPlatformPenStyle(kStyles[Legacy.Style]);
    Target.SetColor(Legacy.Color);
    Target.SetExtendedPen(false);
    // Clamped before the cast, since a width of 300 would wrap to 44 in a quint8; it becomes 255,
    // and a negative width becomes 0.
    Target.SetWidth(quint8(std::clamp<qint16>(Legacy.Width, 0, 255)));
}

void ConvertLegacyChartFont(const TCTO_YDChartFont& Legacy, qint32 Angle, TYClass_Font& Target)
{
    Target.SetFontName(Legacy.Name);
    // Points of a 96-dpi height, as the old graphic's own fonts.
    const double points = std::round(std::fabs(double(Legacy.Height) * 72.0 / 96.0));
    // The sign of the height is dropped: -16 gives 12 points, and 13 gives 9.75, rounded to 10.
    // The cap keeps the value within quint16.
    Target.SetFontSize(quint16(std::min(points, 65535.0)));
    Target.SetFontBold(Legacy.Bold());
    Target.SetFontItalic(Legacy.Italic());
    Target.SetFontUnderline(Legacy.Underline());
    Target.SetFontStrikeOut(Legacy.StrikeOut());
    Target.SetFontColor(Legacy.Color);
    // Tenths of a degree; a negative angle turns the other way round.
    const qint32 tenths = ((Angle * 10) % 3600 + 3600) % 3600;
    // The double remainder brings the angle into 0 to 3599: -90 degrees is -900, then 2700; 450
    // degrees is 4500, then 900.
    Target.SetFontAngle(quint16(tenths));
}

void ConvertLegacyChartBrush(const TCTO_YDChartBrush& Legacy, TYClass_SignOutLine& Target)
{
    TYClass_GraphicSign& sign = *Target.Sign();
    sign.SignDefs()->SetSignType(FTYL_Brush);
    // A style of 8 or more keeps the sign the target already has; the colour is taken in either
    // case.
    if (Legacy.Style < std::size(kBrushSigns))
        sign.SignDefs()->MainSign1()->SetIndex(kBrushSigns[Legacy.Style]);
    sign.Colors()->SetBackColor(Legacy.Color);
    sign.Colors()->SetUserDefined(true);
}

void ConvertLegacyChartPointer(const TCTO_YDSeriesPointer& Legacy, TYClass_DataSeqSymbol& Target)
{
    TYClass_GraphicSymbol& symbol = *Target.Symbol();
    if (Legacy.StyleByte < std::size(kPointerSymbols))
        symbol.SymbolDefs()->SetIndex(kPointerSymbols[Legacy.StyleByte]);
    TYClass_GraphicSign& sign = *symbol.SignOutLine()->Sign();
    sign.SignDefs()->SetSignType(FTYL_Brush);
    sign.SignDefs()->MainSign1()->SetIndex(1);
    if (Legacy.Brush) sign.Colors()->SetBackColor(Legacy.Brush->Color);
    sign.Colors()->SetUserDefined(true);
    if (Legacy.Pen) ConvertLegacyChartPen(*Legacy.Pen, *symbol.SignOutLine()->OutLine());
    // The product is formed in 32 bits and then clamped: 10000 gives 40000 and is held at 32767,
    // while -2 gives -8.
    Target.SetXWide(qint16(std::clamp<qint32>(qint32(Legacy.HorizSize) * 4, -32768, 32767)));
    Target.SetYWide(qint16(std::clamp<qint32>(qint32(Legacy.VertSize) * 4, -32768, 32767)));
}

void ConvertLegacyChart(const TYLPG_GRFChartParam& Legacy, TYClass_YDChartParams& Target)
{
    // Set before the class of the old chart is checked, so other charts, or none, still end as a
    // time line without series.
    Target.YDChart()->SetChartType(gdtTimeLine);
    const auto* chart = dynamic_cast<const TCTO_YDZeitreihe*>(Legacy.GRFChart.get());
    if (!chart) return;
    TYClass_YDTimeLineSeries& series = *Target.TimeLineDrawSeries()->Series();
    // Borrowed pointers; the old chart owns the series and outlives this call. The lines wait here
    // until the series they belong to exist. A Typ above 5 is skipped.
    std::vector<const TCTO_YDBaseSeries*> lines;
    for (qsizetype i = 0; i < chart->SeriesCount(); ++i) {
        const TCTO_YDBaseSeries* s = chart->Series(i);
        if (s->Typ < kTypFirstLine)
            AddSerie(*s, series);
        else if (s->Typ <= 5)
            lines.push_back(s);
    }
    // Needs the complete list of series, as it searches their formulas and stores their positions.
    LinkAggregations(series);
    for (const TCTO_YDBaseSeries* s : lines)
        AddCalculatedLines(*s, series);

    TYClass_YDTimeLineChart& timeLine = *Target.YDChart()->TimeLineChart();
    TimeAxis(*chart, *timeLine.TimeAxis());
    ValueAxis(chart->LeftAxis.get(), *timeLine.LeftYAxis());
    ValueAxis(chart->RightAxis.get(), *timeLine.RightYAxis());
    Template(*chart, *Target.ChartTemplate());
}

void RegisterLegacyChartConverter()
{
    RegisterLegacyElementConverter(YLOT_DrawYDChart, ConvertLegacyChartElement);
}
