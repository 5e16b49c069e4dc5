// The data-sequence column of a borehole log: beside the other columns of
// an object frame, one diagram (or several side by side) of values along
// depth. The values are data sequences of the location, sample values,
// layer and general-data fields, measurement values and the rows of a
// stored query; each configured series becomes a curve, bars, a value
// table or symbols. This unit holds the element's data model, the loading
// of the series into pictures and the size and error calculation.
#pragma once

#include "core/TY_Object.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"

#include "graphics/logs/elements/Quarvo_DataSeqPointTable.h"

#include <QString>
#include <QStringList>

#include <vector>

class TQuarvoDC;
class TYClass_LegendItems;
class TYClass_QuarvoTree;
class TWO_System;
class TYClass_LegendMacros;
class TYClass_MesdataInvidList;
class TYClass_PreSelection;
class TYClass_QuarvoObject;
class TYClass_Table;
class TYClass_YQSingleQuery;
class TSVO_DataSeqPics;
class TDataSequenceObjectData;

// One diagram of a page: its rectangle (the top shifted by the elevation
// offset), the y of the page begin for the points, the depth range, the
// mini-table width, its value axis and range, its series, and whether it
// shows curves (else tables only: no ticks, labels nor grid).
struct TDataSeqDiagram {
    TIntRect Rect;
    qint32 PointTop = 0;
    double PageBegin = 0;
    double PageEnd = 0;
    double OutScale = 1;
    qint32 MiniTableWide = 0;
    TYClass_ValueAxisParams* Axis = nullptr;
    double Min = 0;
    double Max = 0;
    bool Curves = true;
    std::vector<TYClass_DataSeqSerie*> Series;
};

// The diagrams of one page and what they share.
struct TDataSeqPageLayout {
    qint32 Page = 1;
    double PageBegin = 0;
    double PageEnd = 0;
    double OutScale = 1;
    qint32 ElevationOffset = 0;
    // The frame's y base offset when the top was moved by it, else 0.
    qint32 YBaseOffset = 0;
    std::vector<TDataSeqDiagram> Diagrams;
};

// The element ident of the data-sequence column in its position object.
inline constexpr quint16 kYLOT_DrawDataSequence = 35;
// The element ident of a chart the column may be linked to.
inline constexpr quint16 kYLOT_DrawGDChart = 43;

// The builders of a series' value table from measurement values and from
// query rows. The measurement subsystem installs them; without them a
// series of those sources has no values.
class IQuarvoDataSeqValueSources {
public:
    virtual ~IQuarvoDataSeqValueSources() = default;
    // Fills ADestTable (depth, value, label text, angle) ordered by depth
    // from the measurements the frame's list holds (null: none); what could
    // not be applied (a selection) goes to AProblems.
    virtual void MakeMesSondi(TYClass_QuarvoObject* AObject, const QString& AParamName,
                              const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                              const QString& AAngleParamName, const QString& ALabelMacro,
                              TSV_DataSequenceSource ASource, const QStringList& AINVIDList,
                              const QStringList& ADataTypes, const TYClass_PreSelection* APreSelection,
                              quint8 APointMode, TYClass_Table& ADestTable,
                              const TYClass_MesdataInvidList* AMesData, QStringList& AProblems) = 0;
    virtual void MakeQuerySondi(TYClass_QuarvoObject* AObject, TYClass_YQSingleQuery* AQuery,
                                quint8 AFrameObjectType, const QString& AFrameObjectID,
                                const QString& AParamName, const QString& ADepthFieldName,
                                const QString& AINVZBEGFieldName, const QString& ALabelMacro,
                                TSV_DataSequenceSource ASource, const TYClass_PreSelection* APreSelection,
                                const TYClass_LegendMacros* ALegendMacros, TYClass_Table& ADestTable) = 0;
};
// Installs the builders (non-owning; null uninstalls).
void SetQuarvoDataSeqValueSources(IQuarvoDataSeqValueSources* Sources);
IQuarvoDataSeqValueSources* QuarvoDataSeqValueSources();

// The colour legend of a chart element that a series hands its pictures to.
class IQuarvoDataSeqChartLegend {
public:
    virtual ~IQuarvoDataSeqChartLegend() = default;
    virtual void CalculateLegend(TYClass_GraphicElementar& AChart, qint32 AChartSerie,
                                 const TSVO_DataSeqPics& AMasterPics) = 0;
};
void SetQuarvoDataSeqChartLegend(IQuarvoDataSeqChartLegend* Legend);
IQuarvoDataSeqChartLegend* QuarvoDataSeqChartLegend();

#define TYClass_DrawDataSequence_ITEMS(X)                                                                    \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_DataSeq, 2, DataSeq, "DataSeq")

using TQuarvoDataSequenceColumnBase = TQuarvoLogColumn<6, 1372, 1374, 1066, true>;

class TYClass_DrawDataSequence : public TQuarvoDataSequenceColumnBase {
    QUARVO_CLASS(TYClass_DrawDataSequence, TQuarvoDataSequenceColumnBase)
    QUARVO_ITEMS(TYClass_DrawDataSequence)

public:
    static constexpr qint32 kDefaultBasePX = 150;
    static constexpr qint32 kMaxWide = 10000;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    quint8 GetCalculationLevel() const override { return 1; }
    TY_Quarvo* GraphicProperties() const override { return DataSeq(); }
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    // The chart the first series with a chart legend feeds; empty when none.
    QString GetLink_LinkToName() const override;
    bool Link_IsLinkedTo(const QString& ALinkToName) const override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    using TYClass_GraphicElementar::LoadSgnSymTabs;

    // ---- Interfaces ----
    TYClass_DataSeq* SOParams() const { return DataSeq(); }
    TYClass_DataSeqSeries* Series() const;
    void ParamAxisChange();
    TYClass_ValueAxisParams* GetMainValueAxisParams() const;
    void GetDataSeqValueRange(double& Von, double& Bis) const;
    bool UseLocSondData(const TYClass_QuarvoObject& AObject) const;
    void CheckLegendChart(TYClass_DataSeqSerie& Serie);
    bool CheckDrawWithOutData() const;
    void AddGroundUnitData(TYClass_Table& ADataTable, TYClass_Table& ADepthTable,
                           const QString& GroundUnitField);
    void GetSVMinMaxDepth(double& AMinDepth, double& AMaxDepth);
    QString INFO_GetDepthUnitSymbol() const override;
    double GetMaxTiefeParams() const override;
    bool INFO_ElementDrawAllMFrameSeries() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;

    // ---- Pictures ----
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    bool HasPict() const override;
    qint32 PictCount() const override;
    double PictHG(qint32 Nr) const override;
    double PictLG(qint32 Nr) const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;

    // ---- Calculation ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    bool CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr, qint32 PictHigh,
                        QString& TheText) override;
    qint32 GetDefaultBasePX() const override { return kDefaultBasePX; }
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    // The vertical shift of the element on page Page when the multi-object
    // frame aligns its objects by elevation; 0 otherwise.
    qint32 ElevationOffset(qint32 Page) const;
    // The deepest series is a curve holding a single value (error 8).
    bool SingleValueCurve() const;

    // ---- Legend, choice lists and quick view ----
    // (TYClass_DrawDataSequence_Legend.cpp, TYClass_DrawDataSequence_QuickView.cpp)
    // One entry per normal series with pictures, its text the master legend
    // text, its symbol by draw type.
    void LEGEND_FinalCalculation() override;
    TYClass_LegendItems* LEGEND_GetItems() override;
    // The legend macros' texts of a series not fed by a query: the three
    // parameter macros, then the object's general data.
    void LEGEND_PrepareMacroTexts(TYClass_DataSeqSerie& Serie);
    QString TabList_GetInfoHint(quint8 PropID) override;
    QString GetEmptyParameterTVName() const override;
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    // The object a property of the configuration concerns: the series'
    // object under a series, else the element's.
    TYClass_QuarvoObject* ParamObject(const TY_Quarvo* PropQuarvo) const;
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    // One reference for the common axis (UseMasterSkala), else one per
    // series with an axis of its own (the series as detail), when the type
    // is in ElementTypes, the layer visible and the element handles Config,
    // a range configuration.
    void QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes, TY_Quarvo* References) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    bool QView_HasQVSelectors() const override;
    bool QView_HasQVSelectors(QStringList& List) const;
    // The selectors with their objects, for the document's selector list.
    bool QView_AddQVSelectors(TQuarvoTextList& List) const override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Param) override;
    // The names the element offers a range configuration: its own with the
    // common axis, else one per series drawing its own axis.
    QStringList QView_ElementReferenceNames() const;
    // The axis parameters a range configuration's reference names; null
    // when it names none of this element.
    TYClass_ValueAxisParams* QView_ResolveRangeAxis(const TY_Quarvo* Config) const;

    // ---- Drawing (TYClass_DrawDataSequence_Draw.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                         TYL_DrawOptions DrawOpt) override;
    TIntRect CalculateScreenRefreshRectangle() override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    // The page's position point back from the diagram origin to the element.
    void PosPoint2XY(qint32& X, qint32& Y) const;
    // The diagrams of page Page as they are drawn; false when nothing is drawn.
    bool PageDiagrams(qint32 Page, TDataSeqPageLayout& Layout);
    // The point table of one object of a series in a diagram, drawn as Kind.
    std::vector<TDataSeqPoint> SeriePoints(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                                           const TDataSequenceObjectData& Object, TDataSeqDrawType Kind);
    // The message of the last failure while drawing value-axis ticks.
    QString FTickProblem;

    // ---- Run-time members ----
    // The object whose ground-description layers serve the statistics.
    TYClass_QuarvoObject* FStatisticMasterSV = nullptr;
    QuarvoPtr<TY_Quarvo> FLegendItems;
    qint32 WertWide = 0;
    qint32 MinRightPlace = 0;
    qint32 CaptionPlaceHigh = 20;
    qint32 UsedArangedSeriesCount = 0;
    QString SelectedMFrameObjectID;
    // The value range over all series of the last data pass.
    double FMinSonValue = 0;
    double FMaxSonValue = 0;

private:
    TYClass_QuarvoObject* FirstObject() const;
    void LoadSerie(TYClass_DataSeqSerie& Serie, bool& Cancelled);
    void LoadObject(TYClass_DataSeqSerie& Serie, qint32 ObjectIndex, bool AllObjects);
    void LoadValueTable(TYClass_DataSeqSerie& Serie, const TYClass_DataSeqParam& ParamDef,
                        TYClass_QuarvoObject& AObject, qint32 ObjectIndex, const QString& FinalName,
                        const QString& AngleName, const QString& LabelMacro, bool Linked,
                        TYClass_Table& DestTable);
    void CalculateSeriePictures(TYClass_DataSeqSerie& Serie, TYClass_ScaleParams& Scale, double MaxDepth);
    // Builds the other picture elements of the frame once more after the
    // data pass moved the frame's range.
    void RebuildSiblingPictures();
    // The series' kinds of a pass (0 curves and bars, 1 tables and
    // symbols, 2 all) for each of its objects.
    void DrawSeriePass(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie, int Pass,
                       TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                       const TYL_DrawOptions& DrawOpt);
    void DrawSerieCurve(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                        const std::vector<TDataSeqPoint>& Points, TDataSeqDrawType Kind, bool Highlight,
                        TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                        const TYL_DrawOptions& DrawOpt, quint8 Layer);
    // The texts of the mini table (MiniTable) or of a table column.
    void DrawSerieTable(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                        const std::vector<TDataSeqPoint>& Points, bool MiniTable, TQuarvoDC* DrawDC,
                        TY_Quarvo* ParentClass, const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                        quint8 Layer);
    void DrawSerieSymbols(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                          const std::vector<TDataSeqPoint>& Points, bool Highlight, TQuarvoDC* DrawDC,
                          TY_Quarvo* ParentClass, const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                          quint8 Layer);
};
