// The chart element: one chart of measurement data placed on a graphic or
// layout page. Its settings live in its chart parameters; the element adds
// what placing a chart on a page takes: the margins between its rectangle
// and the chart area (from the texts around the chart), the chart world,
// the data pass that turns the frame objects' measurement data into series
// pictures, the final axis calculations that bring every series into the
// unit square, the legend items, and the design geometry in chart
// coordinates.
#pragma once

#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/charts/element/Quarvo_ChartTypeTraits.h"
#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/document/IQuarvoChartCalculation.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"

#include <QSize>

#include <functional>
#include <memory>

class TYClass_AngleParam;
class TYClass_CurveVisualResults;
class TYClass_DataSeqSymbol;
class TYClass_RegressionTextResults;
class TYClass_Font;
class TYClass_LegendMacros;
class TYClass_MesdataInvidList;
class TYClass_Table;
class TYClass_ValueAxisParams;
class TYClass_YDChartAxis;
class TYClass_YDChartDataSource;
class TCategorieLabels;
class TYClass_YDChartLineConnection;
class TYClass_YDChartPointLabel;
class TYClass_YDChartSerie;
class TYClass_YDTimeLineSerie;
class TYClass_YDTimeLineSpecials;
struct TTimeLineRequest;
class TSVO_DataSeqPics;

// The element-type ident of the chart element.
inline constexpr quint16 kChartElementIdent = 43;

// The size of a text in a font, in page units. The element measures through
// it; tests install one of fixed metrics so that margins do not depend on
// the machine's fonts.
using TChartTextMeasure = std::function<QSize(TYClass_Font& Font, const QString& Text)>;
void SetChartTextMeasure(TChartTextMeasure Measure);

// One call of a series builder: the chart type, the frame's list, the
// request, the definition, the series (none for single charts, Stiff, box
// plot and histogram) and the table to fill.
struct TChartBuildCall {
    TCTO_DiagrammTyp Type = gdtUnknown;
    TYClass_MesdataInvidList* List = nullptr;
    const TSeriesRequest* Request = nullptr;
    TYClass_YDChart* Chart = nullptr;
    TYClass_YDChartSerie* Serie = nullptr;
    // The series' pictures, or the definition's result table.
    TYClass_Table* Result = nullptr;
    // The frame object number (-1: the element's own object).
    qint32 FrameObject = -1;
};
// The builders of the data pass. By default the measurement-data builders
// of each chart kind; tests install one that fills the tables themselves.
// One call of the time-line builder: the frame's list, the request (time
// range, formula, macros, options), the series and its pictures.
struct TTimeLineBuildCall {
    TYClass_MesdataInvidList* List = nullptr;
    const TTimeLineRequest* Request = nullptr;
    TYClass_YDTimeLineSerie* Serie = nullptr;
    TYClass_Table* Result = nullptr;
    qint32 FrameObject = 0;
};
class IChartSeriesBuilder {
public:
    virtual ~IChartSeriesBuilder() = default;
    virtual void BuildSerie(const TChartBuildCall& Call) = 0;
    // The points of a time-line series (by default CalcDataTimeLine of the
    // list).
    virtual void BuildTimeLineSerie(const TTimeLineBuildCall& Call);
};
// Installs a builder (non-owning; null: the measurement-data builders).
void SetChartSeriesBuilder(IChartSeriesBuilder* Builder);
IChartSeriesBuilder& ChartSeriesBuilder();

// The options of one value axis (bits).
enum Tvap_DrawOption : quint16 {
    vapdo_AsLeftYAxis = 1u << 0,
    vapdo_AsRightYAxis = 1u << 1,
    vapdo_AsTopXAxis = 1u << 2,
    vapdo_Outerticks = 1u << 3,
    vapdo_Innerticks = 1u << 4,
    vapdo_WithoutLabels = 1u << 5,
    vapdo_DrawNullMainInnerTick = 1u << 6,
    vapdo_NoAxisTick = 1u << 7,
    vapdo_DurovXYRight = 1u << 8,
    vapdo_DurovXYBottom = 1u << 9,
};
using Tvap_DrawOptions = quint16;

#define TYClass_DrawGDChart_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "GraphicBasic")                                           \
    X(CHILD_AT, 2, TYClass_YDChartParams, 3, YDChartParams, "YDChartParams")

class TYClass_DrawGDChart : public TYClass_GraphicElementar,
                            public IQuarvoChartCalculation,
                            public IQuarvoChartDesign,
                            public IQuarvoTextDrawOption {
    QUARVO_CLASS(TYClass_DrawGDChart, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawGDChart)

public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    // The element name, else "Measurement value graphic".
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override { return 114; }
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;

    TYClass_YDChart* YDChart() const;
    TCTO_DiagrammTyp Type() const;

    // ---- Placement
    // The margins, then the base's calculation.
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // The margins alone (what CalcDraw computes before the base runs).
    void CalculateMargins();
    // The chart world on the element rectangle shrunk by the margins; null
    // for type 0 and undefined types. A new one for every use.
    std::unique_ptr<TWO_System> CreateChartWorld() const;
    // The same on a device: the chart area's corners through the page world.
    std::unique_ptr<TWO_System> CreateChartWorld(const TWO_System& PageWorld) const;
    // The world rectangle of the current type (no world: Fitted false and
    // the flag false).
    bool ChartWorldRect(TChartWorldRect& Rect) const;
    TIntRect CalculateScreenRefreshRectangle() override;
    bool POSITION_CanChangeAxisLength() const override;
    void POSITION_GetAxisLenghts(qint32& AXLength, qint32& AYLength) const override;
    void POSITION_SetAxisLenghts(qint32 AXLength, qint32 AYLength) override;
    qint32 CALC_GetPageCount() const override;
    void GetProtokoll(QString& Text) const override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    QString GetProtokoll() const;
    // Through the screen buffer, recorded from IntDrawToDevice (none for a
    // chart without world).
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    // The chart's own picture: the circle chart's template and series.
    void IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                         TYL_DrawOptions DrawOpt) override;

    // ---- Drawing (TYClass_DrawGDChart_Draw.cpp)
    // Each routine gets the device (none for the export), the export group
    // or the parent, the page world, the chart world and the options.
    void DrawTriangleTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The cation and anion texts follow the chart's own parameter list each
    // time ("NO3" and "Fe" with a field).
    void DrawPiperTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                           const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawDurovTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                           const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawGeneseTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                            const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawDurovNTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                            const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawDurovN(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                    const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // One value axis on a side of the unit square: ticks, grid lines,
    // labels (the categories' when given) and title. A failure is logged
    // once per element and the rest of the chart is drawn.
    void DrawValueAxis(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                       const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                       TYClass_ValueAxisParams& AAxisParams, const QString& AAxisTitle,
                       Tvap_DrawOptions AVapOp, const TCategorieLabels* AOptionalLables = nullptr,
                       qint32 AOptionalFontAngle = 0);
    // The frame of a chart with a value X and Y axis (in "ChartTemplate").
    void DrawXYAchsen(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                      const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                      TYClass_YDChartAxis& AXAxis, TYClass_YDChartAxis& AYAxis,
                      const TCategorieLabels* XCategories = nullptr, qint32 XFontAngle = 0);
    void DrawXYTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                        const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawGrainTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                           const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawHistogramTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                               const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The bars of the class intervals (none while the protocol says why).
    void DrawHistogram(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                       const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawBoxplotTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                             const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // Box, median, whiskers and outliers (none for equal quartiles).
    void DrawBoxplot(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                     const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawSchoellerTemplate(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                               const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // Each analysis a line through its parameters (whatever the connection's
    // switch says), then its symbols.
    void IntDrawSchoellerSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The two halves of a Stiff chart, each in its own chart world.
    void DrawStiffTemplateRight(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                                const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawStiffTemplateLeft(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                               const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // Left half (mirrored world) and right half; the X axis's mirror is
    // restored on every way out.
    void DrawStiffHalves(TQuarvoDC* DC, TY_Quarvo* ParentClass, TY_Quarvo* ATemplateBlock,
                         const TWO_System& PageWorld, const TYL_DrawOptions& DrawOpt);
    // The web portal's link areas of a time line whose time axis has
    // condition links, for the objects of the element's frame (nothing
    // else).
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    // ---- Time lines
    // The Y axes, the time axis with its title, the upper edge.
    void DrawTimeLineTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawTimeLineContour(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                             const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // Without a time range only the contour; else the phases 0 (curves),
    // contour, 3 (fixed and calculated lines), 1 (symbols), 2 (labels).
    void IntDrawTimeLineSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                               const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The bars of one series from the zero line of the left Y axis.
    void IntDrawBalken(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                       const TWO_System& ChartWorld, TYClass_ValueAxisParams& ALeftYAxis,
                       TYClass_YDTimeLineSerie& ASerie);
    // Stacked, percent-stacked or grouped bars of a stacking aggregation.
    void IntDrawStack(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                      const TWO_System& ChartWorld, TYClass_YDTimeLineSerie& ASerie);
    // The same stacks as bands over time, each band once.
    void IntDrawStackFull(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                          const TWO_System& ChartWorld, TYClass_YDTimeLineSerie& ASerie);
    // The bands of visual results as curves and symbols, each under its
    // band flags.
    void IntDrawVisResultsTables(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                 const TWO_System& ChartWorld, TYClass_CurveVisualResults& AVisResults);
    // The result texts at their normalised points (a clipped one only
    // inside the chart).
    void IntDrawRegressionTexts(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                                const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                                TYClass_RegressionTextResults& ARegressionTextResults);
    // A line across the time range at the normalised value (none outside
    // 0..1), from max(Min, 0) to min(Max, 1).
    void IntDrawHorizontalLine(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                               const TWO_System& ChartWorld, const TYClass_Line& ALine, double AValue,
                               double ASMinSTamp, double ASMaxSTamp);
    // ---- Design overlays
    // The normalised position of a design element, and whether it is drawn
    // (a clipped one only inside the unit square).
    bool CheckUserElement(bool AAbsCoords, bool AClip, double AX, double AY, double& NX, double& NY) const;
    // The design's polylines clipped to the chart, and the Stiff polygon.
    void DrawChartDesignPolys(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    void DrawChartDesignTexts(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                              const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // A symbol's corner, not its centre, lies at its point.
    void DrawChartDesignSymbols(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                                const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The single charts of the active page, in page units of the element
    // rectangle: the record of the page (a table of one record on every
    // page, none beyond the table else).
    void DrawPieTemplate(TQuarvoDC* DC, TY_Quarvo* ATemplateBlock, const TWO_System& PageWorld,
                         const TYL_DrawOptions& DrawOpt);
    void IntDrawPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                    const TYL_DrawOptions& DrawOpt);
    void IntDrawBar(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                    const TYL_DrawOptions& DrawOpt);
    // The result record of the active page, or null.
    const TYClass_Record* SingleChartRecord() const;
    // The points of every series, then the labels of every series (in the
    // export group "ChartSeries").
    void IntDrawChartSeries(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& PageWorld,
                            const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt);
    // The symbols of the columns; a point that is no number, or outside the
    // part of the chart where points of its type show, is left out.
    void IntDrawPoints(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                       const TWO_System& ChartWorld, const TYClass_DataSeqSymbol& ASymbol, int AXIndex,
                       int AYIndex, const TYClass_Table& APictures);
    void IntDrawConnectPoints(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                              const TWO_System& ChartWorld,
                              const TYClass_YDChartLineConnection& ALineConnection, int AXIndex, int AYIndex,
                              const TYClass_Table& APictures);
    void IntDrawPointLabels(TQuarvoDC* DC, TY_Quarvo* Block, const TWO_System& PageWorld,
                            const TWO_System& ChartWorld, const TYL_DrawOptions& DrawOpt,
                            const TYClass_YDChartPointLabel& APointLabel,
                            const TYClass_DataSeqSymbol& ASymbol, int ATextIndex, int AXIndex, int AYIndex,
                            bool ADrawSymbol, const TYClass_Table& APictures);

    // ---- Data pass
    void ClearElementPictures() override;
    bool HasPictures() const;
    void CreateElementPictures() override;
    // The used data types of the current type; false when the chart loads
    // nothing (undefined triangle edges, XY axes, rose or no chart).
    bool CollectUsedDataTypes(QStringList& List) const;
    void CreateSeriePictures(qint32 FrameObject, const QStringList& DatTypes,
                             TYClass_YDChartDataSource& Source, TYClass_YDChartSerie* Serie);
    void CreateGrainPictures();
    // The time lines: the regressions mark the series they depend on, the
    // data series load (each from its frame object), then the derived
    // series in collection order; the regressions' time ranges are given
    // back on every way out.
    void CreateTimeLinePictures();
    void LoadTimeLineDataSerie(TYClass_YDTimeLineSerie& Serie, qint32 FrameObject);

    // ---- Final calculations
    void FinalChartCalculation(TYClass_ValueAxisParams& X, TYClass_ValueAxisParams& Y);
    void FinalCircleCalculation(TYClass_ValueAxisParams& X, const TYClass_AngleParam& AngleParam);
    // The time axis's final range from the series' time span; each Y axis
    // the union of its series' shown ranges, their macro lines and the
    // shown fixed lines on it; then the values, trends and statistics
    // normalised. Nothing without a valid time range.
    void FinalTimeLineCalculation();

    // ---- Legend
    void LEGEND_FinalCalculation() override;
    TYClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    bool INFO_NeedLegendReCalc() const override { return Type() == gdtSingleCharts; }
    void CheckLegendCalcDraw() override;
    // The design texts named "%LEG:S=n,L=m" of series n get the text of
    // legend macro m (from 1; "?" when there is none).
    void CalcUserTextsLegends(qint32 SerieNumber, const TYClass_LegendMacros& Macros);
    // The colour legend of a data-sequence column linked to a data-sequence
    // XY chart: the design colours the column's pictures by the area each
    // lies in (series index from 0; nothing for another chart or index).
    void CalculateDataSeqLegend(qint32 AChartSerie, TSVO_DataSeqPics& AMasterPics);
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;

    // ---- Property-frame help (TYClass_DrawGDChart_ParameterTree.cpp)
    // The parameter tree of an edited child of the chart, by its class and
    // the chart type, through the installed builders
    // (Quarvo_ChartParameterBuilders.h); empty without an object, the hint
    // always "not linked to an object" (2715). Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    // The data types of a selector, the queries of a data source (the
    // object manager's first), the quick-view classes of a layout setting.
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    QString TabList_GetInfoHint(quint8 PropID) override;

    // ---- Quick view (TYClass_DrawGDChart_QuickView.cpp)
    // The time-line, XY and Schoeller settings a quick view may change in
    // place, and the selectors of the chart's data selections.
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    // Fills the setting from the chart and applies it back; true for the
    // time-line settings other than the wizard.
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    // Applies a changed setting and recalculates.
    void QView_DoPropChange(TY_Quarvo* Config) override;
    bool QView_HasQVSelectors() const override;
    // The same, the selectors' names into List.
    bool QView_HasQVSelectors(QStringList& List) const;
    bool QView_AddQVSelectors(TQuarvoTextList& List) const override;
    // Whether a selector of that name took the parameter; false (nothing
    // changed) when none of the chart's selections has one of that name.
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Param) override;

    // ---- Design geometry (IQuarvoChartDesign)
    int ChartType() const override { return int(Type()); }
    TYClass_ValueAxisParams* GetDesignXAxisParams() const;
    TYClass_ValueAxisParams* GetDesignYAxisParams() const;
    bool AllowAbsoluteDesigns() const override { return GetDesignXAxisParams() != nullptr; }
    double GetDesignPolyPointX(double Fraction) const override;
    double GetDesignPolyPointY(double Fraction) const override;
    double GetDesignPolyPointNormX(double Value) const override;
    double GetDesignPolyPointNormY(double Value) const override;
    void NormierePolyPoints(TYClass_PolyPoints& Points) const override;
    void ReNormierePolyPoints(TYClass_PolyPoints& Points) const override;

    // ---- IQuarvoChartCalculation
    bool CalculateDataSequence(TYClass_QuarvoObject& Object) override;
    QString CALC_AreaClassification(const TYClass_Record& Record) override;

    // ---- IQuarvoTextDrawOption: of the template's labels
    bool ShowVertAlignFrame() const override;
    bool ShowHorAlignOpaqueFrame() const override;

    // Run-time margins and title distances (page units), set by CalcDraw.
    qint32 FChartXOffset = 20;
    qint32 FChartYOffset = 20;
    qint32 FTimeLineYTopYOffset = 20;
    qint32 FXAxParamTextAbst = 0;
    qint32 FLYAxParamTextAbst = 0;
    qint32 FRYAxParamTextAbst = 0;

private:
    void AxisChartMargins(int XDecimals, int YDecimals, const QString& XTitle, const QString& YTitle,
                          bool NoMargin, double XVon, double XBis, double YVon, double YBis);
    void TimeLineMargins();
    // One problem per element and pass: an exception of a series or axis
    // is caught there and the rest goes on.
    void NoteProblem(const QString& Text);
    void AddSerieLegendItems(TYClass_YDChartSerie& Serie);
    void AddTimeLineLegendItems();
    // An item per shown calculated line in the legend (MasterText: the
    // series' own legend text).
    void AddCalculatedLineItems(const TYClass_YDTimeLineSpecials& Lines, const QString& MasterText);

    QuarvoPtr<TYClass_LegendItems> FLegendItems;
    QString FProblem;
    // A failed axis drawing is logged once per element.
    bool FAxisFailureLogged = false;
};

// Registers the chart element (class 241).
void RegisterQuarvoChartElement();
