// The chart element's help for the property frames: the parameter tree of
// every edited child of the chart (which builder runs with which options,
// by the class of the child and the chart type) with the chart's own macro
// groups, and the choice lists of data types, queries and quick-view
// classes. Everything comes from the object the element is linked to; an
// element without one offers nothing but the hint why.
//
// Classes of libraries above or beside the charts (the quick view's axis
// settings, the portal links) are known by their class IDs.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "graphics/charts/element/Quarvo_ChartParameterBuilders.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// Null means that the built-in builders serve. The pointer is borrowed: nothing here deletes it.
TChartParameterBuilders* GInstalledBuilders = nullptr;

// The edited classes, by class ID.
namespace Edited {
// These numbers are compared with the class of the edited object through IsClassType. They must
// match the IDs the classes carry, or the branch for that class is never taken and its tree or
// list stays empty.
constexpr quint16 ChartDataSource = 315;
constexpr quint16 ChartParameter = 316;
constexpr quint16 PointLabel = 337;
constexpr quint16 TableSelection = 338;
constexpr quint16 Selector = 339;
constexpr quint16 DiagParam = 360;
constexpr quint16 TimeLineDataSource = 380;
constexpr quint16 TimeLineSpecial = 392;
constexpr quint16 QVCXAxisParam = 479;
constexpr quint16 QVCYAxisParam = 480;
constexpr quint16 QVCTimeLineLeftAxisParam = 482;
constexpr quint16 LegendMacro = 487;
constexpr quint16 QVCTimeLineRightAxisParam = 489;
constexpr quint16 QueryParam = 494;
constexpr quint16 PortalQuery = 496;
constexpr quint16 PortalPage = 497;
constexpr quint16 Link = 498;
constexpr quint16 PortalReport = 521;
constexpr quint16 QLSettingParam = 522;
constexpr quint16 QLSetting = 524;
constexpr quint16 GoToURL = 584;
constexpr quint16 LineConnection = 585;
constexpr quint16 SingleChartParam = 667;
constexpr quint16 ExtValueAxisRange = 740;
constexpr quint16 ShowDocument = 862;
constexpr quint16 SchoellerParam = 899;
constexpr quint16 XYSeriesParameters = 910;
constexpr quint16 PortalData = 998;
constexpr quint16 AngleParam = 1018;
constexpr quint16 ValueParam = 1021;
constexpr quint16 Regression = 1127;
constexpr quint16 CircleAxis = 1151;
constexpr quint16 Generator = 1357;
constexpr quint16 CheckedFixedLine = 1359;
}  // namespace Edited

// Text number of the hint that both the parameter tree and the choice lists hand out.
constexpr quint32 kNoObjectHint = 2715;
constexpr qint32 kMacroGroupImage = 125;
constexpr qint32 kMacroImage = 110;
// The data-types entry of a selector's list (the image the description's
// list gives its data types).
constexpr qint32 kDataTypesImage = 111;
constexpr qint32 kQueryImage = 90;
const QString kObjectManagerQuery = QStringLiteral("->UTQREP");

// Folds the listed options into one set. Since they are joined by OR, their order and repeats do
// not matter, and an empty list gives 0.
TLTO_BuildFieldListOptions Opt(std::initializer_list<TLTO_BuildFieldListOption> Options)
{
    TLTO_BuildFieldListOptions set = 0;
    for (TLTO_BuildFieldListOption o : Options)
        set |= BuildFieldListOption(o);
    return set;
}

// Caption is the number of a resource text shown to the user; Descriptor is the macro text stored
// with the node.
struct TMacro {
    quint32 Caption;
    const char* Descriptor;
};

// The grain macros in the order the legend editor lists them.
constexpr TMacro kGrainMacros[] = {
    {5404, "%GRAININDICATORS"}, {5412, "%GRAINKeyName"},     {5405, "%GRAIN_U"},
    {5411, "%GRAIN_C"},         {5406, "%GRAINKf_Beyer"},    {8378, "%GRAINKf_BeyerLagerung"},
    {5407, "%GRAINKf_Hazen"},   {5409, "%GRAINKf_Seelheim"}, {5408, "%GRAINKf_USBR"},
    {5319, "%GRAINExNr"},       {5321, "%GRAINExType"},      {5322, "%GRAINExPerson"},
    {5323, "%GRAINAccDate"},    {5324, "%GRAINExDate"},      {1825, "%GRAINComment"},
    {1822, "%GRAINSoilType"},   {5391, "%GRAINd10"},         {5392, "%GRAINd30"},
    {5602, "%GRAINd50"},        {5393, "%GRAINd60"},         {5603, "%GRAINd90"},
    {5678, "%GRAINDg"},         {5679, "%GRAINFg"},          {5680, "%GRAINDs"},
    {5681, "%GRAINKorngrp"},    {9245, "%GRAINDIN18196"},
};

// One builder step of a tree: the context and the edited object.
class TTreeBuild {
public:
    // Keeps references, so the context, the edited object and the element must outlive this
    // object. The builders are fetched once here, which keeps a whole build on the same set even
    // if another one is installed meanwhile.
    TTreeBuild(const TChartTreeContext& C, TY_Quarvo& P, TYClass_DrawGDChart& Element)
        : FC(C), FP(P), FElement(Element), FB(ChartParameterBuilders())
    {
    }

    // Chooses the steps by the class of the edited object; PropID refines the choice for a few
    // classes.
    void Build(quint8 PropID);

private:
    // Dereferenced without a test: BuildParameterTree turns away an element without a chart before
    // a build starts.
    TYClass_YDChart& Chart() const { return *FElement.YDChart(); }
    TYClass_YDChartParams& Params() const { return *FElement.YDChartParams(); }
    TCTO_DiagrammTyp Type() const { return FElement.Type(); }
    bool Is(quint16 ID) const { return FP.IsClassType(ID); }

    // Null when the edited object has no such series above it, so callers test the result before
    // use.
    TYClass_YDChartSerie* OwningSerie() const
    {
        return QuarvoCast<TYClass_YDChartSerie>(FP.GetParentClassSelf(TYClass_YDChartSerie::QClass));
    }
    TYClass_YDTimeLineSerie* OwningTimeLineSerie() const
    {
        return QuarvoCast<TYClass_YDTimeLineSerie>(FP.GetParentClassSelf(TYClass_YDTimeLineSerie::QClass));
    }

    void MeasurementParameters(TLTO_BuildFieldListOptions Options, const QString& InvType = QString())
    {
        // Tested here as well as in the built-in builder, so installed builders are not called
        // without a description either.
        if (FC.Description) FB.GUI_COMPLEX_BuildParameters(FC, Options, InvType);
    }
    void QueryStructures(const QString& Query, TLTO_BuildFieldListOptions Options)
    {
        FB.AddQueryTemplateStructures(FC, Query, Options);
    }
    // The owning series' query structures, only when its source names a
    // query.
    void SerieQueryStructures()
    {
        // The query name is fetched and tested in one condition; an empty one adds nothing, as
        // does an edited object outside a series.
        if (const TYClass_YDChartSerie* serie = OwningSerie())
            if (const QString query = serie->DataSource()->QueryName(); !query.isEmpty())
                QueryStructures(query, Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc}));
    }
    void FourInvTableOptions(qint32 DataSourceType)
    {
        // The source type is first translated into an inventory type, which then selects the
        // tables. No measurement description is needed on this way.
        FB.BuildInvTypeParameters(FC, FB.INVID_GetTableInvType(FC, DataSourceType),
                                  Opt({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil,
                                       lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    }
    void ObjectTables(TLTO_BuildFieldListOptions Options)
    {
        FB.BuildObjectTypeParameters(FC, {}, -1, 0, Options, {});
    }
    void HeadTablesWithSummary()
    {
        ObjectTables(Opt({lbtvo_addallheadtables, lbtvo_addsummaryheadtable, lbtvo_AppendTabDesc}));
    }
    void DataSequences()
    {
        // The unit system comes from the element, so the sequences are offered in the units the
        // chart itself uses.
        FB.DATASEQ_BuildParameters(FC, Opt({lbtvo_SndForXY, lbtvo_SndAddDepth}), FElement.INFO_UnitSystem());
    }
    void DynamicData(TLTO_BuildFieldListOptions Options) { FB.DYNMESDATA_BuildParameters(FC, Options, {}); }
    // The measurement parameters of a table type's inventory type, or for
    // type 0 (a query) the query's structures.
    void TableTypeParameters(qint32 TableType, const QString& Query)
    {
        if (TableType != 0) {
            // MeasurementParameters tests the description too, but its arguments are evaluated
            // before that; this test spares the inventory type lookup when nothing can be added.
            if (FC.Description)
                MeasurementParameters(Opt({lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly}),
                                      FB.INVID_GetTableInvType(FC, TableType));
        } else {
            // Both branches are limited to number fields, in contrast to TimeLineSourceTables,
            // which lists a series' source for texts.
            QueryStructures(Query,
                            Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly}));
        }
    }
    // A time-line data series' source: its inventory-type tables, else its
    // query's structures.
    void TimeLineSourceTables(const TYClass_YDTimeLineSerie& Serie, TLTO_BuildFieldListOptions InvOptions)
    {
        // Type 0 stands for a query here too. InvOptions apply to the inventory branch alone; the
        // query branch has its own fixed options.
        const TYClass_YDTimeLineDataSource* source = Serie.DataSource();
        if (source->DataSourceType() != 0)
            FB.BuildInvTypeParameters(FC, FB.INVID_GetTableInvType(FC, source->DataSourceType()), InvOptions);
        else
            QueryStructures(source->QueryName(), Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc}));
    }

    // Creates a new group on every call. A caller with several macros must keep the returned node
    // and hang them all under it, or the tree would show one group per macro.
    TYClass_QuarvoTreeNode* MacroGroup()
    {
        return FC.Tree->AddNameDescriptorNode(nullptr, GetResString(3598), QStringLiteral("CALCPARS"),
                                              kMacroGroupImage, nullptr);
    }
    void FixedLineMacro()
    {
        FC.Tree->AddNameDescriptorNode(MacroGroup(), GetResString(3426), QStringLiteral("%FIXEDLINEVALUE"),
                                       kMacroImage, nullptr);
    }
    // Offers the macros of both axes. With AllSix false only the PARAMLONG part remains, which
    // leaves %XAXISPARAMLONG and %YAXISPARAMLONG.
    void AxisMacros(bool AllSix)
    {
        TYClass_QuarvoTreeNode* group = MacroGroup();
        const struct {
            quint32 Axis;
            const char* Letter;
        } axes[] = {{1279, "X"}, {1275, "Y"}};
        const struct {
            quint32 Caption;
            const char* Suffix;
        } parts[] = {{3712, "PARAMLONG"}, {3713, "PARAMSHORT"}, {7090, "PARAMUNIT"}};
        for (const auto& axis : axes)
            for (const auto& part : parts) {
                // Caption 3712 marks the PARAMLONG row; a change of that number in the table above
                // has to be repeated here.
                if (!AllSix && part.Caption != 3712) continue;
                // The visible name joins axis and part with a blank, while the descriptor is put
                // together without one: letter X and suffix PARAMUNIT give %XAXISPARAMUNIT.
                FC.Tree->AddNameDescriptorNode(
                    group, GetResString(axis.Axis) + QLatin1Char(' ') + GetResString(part.Caption),
                    QLatin1Char('%') + QLatin1String(axis.Letter) + QStringLiteral("AXIS") +
                        QLatin1String(part.Suffix),
                    kMacroImage, nullptr);
            }
    }
    void GrainMacros()
    {
        // Fetched once before the loop so that all grain macros share one group.
        TYClass_QuarvoTreeNode* group = MacroGroup();
        for (const TMacro& m : kGrainMacros)
            FC.Tree->AddNameDescriptorNode(group, GetResString(m.Caption), QLatin1String(m.Descriptor),
                                           kMacroImage, nullptr);
    }

    void ChartParameterLike(quint8 PropID);
    void PointLabel();
    void LegendMacro();
    void ExtendedRange();

    const TChartTreeContext& FC;
    TY_Quarvo& FP;
    TYClass_DrawGDChart& FElement;
    TChartParameterBuilders& FB;
};

void TTreeBuild::ChartParameterLike(quint8 PropID)
{
    // The query of the frame is used rather than that of a series, since these objects are not
    // looked up through an owning series.
    const QString frameQuery = Params().GetFrameQueryName();
    // Property 6 of a ChartParameter is the one case without the restriction to number fields. The
    // same property of the other classes sharing this method takes the branch below.
    if (Is(Edited::ChartParameter) && PropID == 6) {
        MeasurementParameters(Opt({lbtvo_AddMesswerteHeader, lbtvo_AppendDatTypeDesc}));
        QueryStructures(frameQuery, Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc}));
    } else {
        MeasurementParameters(Opt({lbtvo_AppendDatTypeDesc}));
        QueryStructures(frameQuery,
                        Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly}));
    }
    // An XY chart can draw from data sequences and dynamic measurement data as well, so their
    // parameters follow those of the tables and the query.
    if (Type() == gdtXY) {
        DataSequences();
        DynamicData(Opt({lbtvo_DynForXY, lbtvo_NumberFieldsOnly}));
    }
}

void TTreeBuild::PointLabel()
{
    // The order of the tests decides: the two special XY sources come first, so such a chart never
    // reaches the general branch, which works from the data source type of the series.
    if (Chart().IsDataSeqXYChart()) {
        DataSequences();
        HeadTablesWithSummary();
    } else if (Chart().IsDynamicMeasurementDataXYChart()) {
        DynamicData(Opt({lbtvo_DynForXY}));
        HeadTablesWithSummary();
    } else if (Type() == gdtTimeLine) {
        // A label outside a time-line series gets no entries, as there is no source to read tables
        // from.
        if (const TYClass_YDTimeLineSerie* serie = OwningTimeLineSerie())
            TimeLineSourceTables(*serie, Opt({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil,
                                              lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
    } else {
        // The edited object itself is passed so that the parameters can work out which series'
        // source type applies.
        FourInvTableOptions(Params().GetSerieDataSourceType(&FP));
        SerieQueryStructures();
    }
}

void TTreeBuild::LegendMacro()
{
    // Follows the same order of chart kinds as PointLabel, and adds the macros that fit each kind.
    if (Chart().IsDataSeqXYChart()) {
        HeadTablesWithSummary();
        AxisMacros(false);
    } else if (Chart().IsDynamicMeasurementDataXYChart()) {
        HeadTablesWithSummary();
        DynamicData(Opt({lbtvo_DynForXY}));
        AxisMacros(true);
    } else if (Type() == gdtTimeLine) {
        const TYClass_YDTimeLineSerie* serie = OwningTimeLineSerie();
        // Without an owning series neither its type nor its source is known, so the tree stays
        // empty.
        if (!serie) return;
        switch (serie->SerieType()) {
        case gdtlsData:
            // Unlike the point label, the legend leaves out both lbtvo_AddMesswerte options here
            // and calls AddMesParam instead.
            TimeLineSourceTables(*serie, Opt({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil}));
            FB.AddMesParam(FC);
            break;
        case gdtlsFixedLine:
        // Both kinds of fixed line offer just the macro for the line's value; they list no source
        // tables.
        case gdtlsCheckedFixedLine: FixedLineMacro(); break;
        // The remaining series types have no legend macros of their own.
        default: break;
        }
    } else {
        FourInvTableOptions(Params().GetSerieDataSourceType(&FP));
        SerieQueryStructures();
        // The source's parameters are already in the tree at this point; the chart type merely
        // decides which macro group or measurement entry follows them.
        if (Type() == gdtXY)
            AxisMacros(true);
        else if (Type() == gdtGrain)
            GrainMacros();
        else if (Type() == gdtCircle)
            FB.AddMesParam(FC);
    }
}

void TTreeBuild::ExtendedRange()
{
    const qint32 number = FP.GetPVInt16(4);  // RangeDataSerie, from 1
    const TYClass_YDTimeLineSeries* series = Params().TimeLineDrawSeries()->Series();
    // The number counts from 1 and the list from 0. With three series, 3 leads to SerieAt(2),
    // while 0 and 4 give null instead of reaching outside the list.
    const TYClass_YDTimeLineSerie* serie =
        number >= 1 && number <= series->Count() ? series->SerieAt(number - 1) : nullptr;
    // Only a data series is used as the source of a range; for other types, or when no series was
    // found, nothing is added.
    if (serie && serie->SerieType() == gdtlsData)
        TimeLineSourceTables(*serie, Opt({lbtvo_AddInvTables, lbtvo_AddHeadTablesForPRBAndFil}));
}

void TTreeBuild::Build(quint8 PropID)
{
    // The first matching branch ends the choice, so a class belongs in one branch. An object of a
    // class not named in this chain leaves the tree without entries and raises no error.
    if (Is(Edited::Selector)) {
        const QString selection = FP.GetPVString(2);  // SelectionObject
        // The description's part is optional, and the object's tables below are offered even when
        // no description is present.
        if (FC.Description) FB.GUI_BuildSelectorParameters(FC, selection);
        const auto* selector = QuarvoCast<TYClass_Selector>(&FP);
        // A selector set to data types is served by the description alone; one that selects a
        // table also gets that table's own fields.
        if (selector && !selector->IsDataTypeSelection())
            FB.BuildObjectTypeParameters(FC, FB.GroundDescription_GetSelection(FC, selection), -1, 0,
                                         Opt({lbtvo_addsingletable}), {});
    } else if (Is(Edited::ChartParameter) || Is(Edited::SingleChartParam) || Is(Edited::SchoellerParam) ||
               Is(Edited::QVCXAxisParam) || Is(Edited::QVCYAxisParam) || Is(Edited::CircleAxis) ||
               Is(Edited::AngleParam) || Is(Edited::ValueParam) || Is(Edited::XYSeriesParameters)) {
        ChartParameterLike(PropID);
    } else if (Is(Edited::TimeLineSpecial)) {
        ObjectTables(Opt({lbtvo_addallheadtables}));
    } else if (Is(Edited::DiagParam)) {
        // The same number-field parameters as the general case of ChartParameterLike, but without
        // the additions for XY charts.
        MeasurementParameters(Opt({lbtvo_AppendDatTypeDesc}));
        QueryStructures(Params().GetFrameQueryName(),
                        Opt({lbtvo_AppendTabDesc, lbtvo_AppendDatTypeDesc, lbtvo_NumberFieldsOnly}));
    } else if (const auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(&FP)) {
        // Recognised by its C++ type instead of its class ID, because the branch needs the
        // object's own source type and query name.
        TableTypeParameters(source->DataSourceType(), source->QueryName());
    } else if (Is(Edited::Regression) || Is(Edited::Generator) || Is(Edited::CheckedFixedLine)) {
        // The three classes are asked one after another through casts, each having its own getter
        // for the destination type. The first cast that succeeds supplies the value.
        qint32 destination = 0;
        if (const auto* r = QuarvoCast<TYClass_YDTimeLineRegression>(&FP))
            destination = r->DestDataSourceType();
        else if (const auto* g = QuarvoCast<TYClass_YDTimeLineGenerator>(&FP))
            destination = g->DestDataSourceType();
        else if (const auto* f = QuarvoCast<TYClass_YDTimeLineCheckedFixedLine>(&FP))
            destination = f->DestDataSourceType();
        MeasurementParameters(Opt({lbtvo_AppendDatTypeDesc}), FB.INVID_GetTableInvType(FC, destination));
    } else if (Is(Edited::QVCTimeLineLeftAxisParam) || Is(Edited::QVCTimeLineRightAxisParam)) {
        // The type and query of the first series on that axis.
        const Ttlca_axis axis = Is(Edited::QVCTimeLineLeftAxisParam) ? tlca_aLeft : tlca_aRight;
        const TYClass_YDTimeLineSeries* series = Params().TimeLineDrawSeries()->Series();
        // An axis can carry several series with different sources. The loop stops at the first
        // match, so later series do not widen the list, and an axis without series gets no
        // entries.
        for (int i = 0; i < series->Count(); ++i)
            if (const TYClass_YDTimeLineSerie* s = series->SerieAt(i);
                s && s->Calculation()->AxisType() == axis) {
                TableTypeParameters(s->DataSource()->DataSourceType(), s->DataSource()->QueryName());
                break;
            }
    } else if (Is(Edited::PointLabel)) {
        PointLabel();
    } else if (Is(Edited::LegendMacro)) {
        LegendMacro();
    } else if (Is(Edited::ExtValueAxisRange)) {
        ExtendedRange();
    } else if (Is(Edited::TableSelection)) {
        // A table selection offers the two lbtvo_AddMesswerte groups only; the inventory and head
        // tables that labels and legends list are left out.
        FB.BuildInvTypeParameters(FC, FB.INVID_GetTableInvType(FC, Params().GetSerieDataSourceType(&FP)),
                                  Opt({lbtvo_AddMesswerte, lbtvo_AddMesswerteHeader}));
        SerieQueryStructures();
        if (Type() == gdtXY) DynamicData(Opt({lbtvo_DynForXY}));
    } else if (Is(Edited::LineConnection)) {
        // Here the measurement header is included and fields of all kinds are allowed, as for
        // property 6 of a ChartParameter.
        MeasurementParameters(Opt({lbtvo_AddMesswerteHeader, lbtvo_AppendDatTypeDesc}));
        SerieQueryStructures();
        if (Type() == gdtXY) DynamicData(Opt({lbtvo_DynForXY}));
    } else if (Is(Edited::PortalPage) || Is(Edited::PortalData)) {
        FB.PORTAL_AddPortalInformation(FC, 1);
    } else if (Is(Edited::PortalReport)) {
        // Property 1 of a report asks for portal information of kind 2, whereas pages and data
        // above use kind 1. Every other property is handled as link parameters and needs the
        // edited object.
        if (PropID == 1)
            FB.PORTAL_AddPortalInformation(FC, 2);
        else
            FB.PORTAL_BuildLinkParameters(FC, &FP, PropID);
    } else if (Is(Edited::PortalQuery)) {
        FB.PORTAL_AddLayoutQueryNames(FC, &FP);
    } else if (Is(Edited::QueryParam) || Is(Edited::QLSettingParam) || Is(Edited::GoToURL) ||
               Is(Edited::Link) || Is(Edited::ShowDocument)) {
        // The targets of links share one list, built from the linked object alone; neither chart
        // type nor series plays a part.
        ObjectTables(Opt({lbtvo_locvars}));
    }
}

}  // namespace

// ---- The libraries' own builders ---------------------------------------------------------------

void TChartParameterBuilders::GUI_COMPLEX_BuildParameters(const TChartTreeContext& C,
                                                          TLTO_BuildFieldListOptions Options,
                                                          const QString& InvType)
{
    // A missing measurement description is a normal state, not an error: the tree is simply left
    // as it was.
    if (C.Description)
        C.Description->GUI_COMPLEX_BuildParameters(C.Tree, nullptr, InvType, QString(), Options);
}

void TChartParameterBuilders::GUI_BuildSelectorParameters(const TChartTreeContext& C,
                                                          const QString& SelectionObject)
{
    if (C.Description) C.Description->GUI_BuildSelectorParameters(C.Tree, nullptr, SelectionObject);
}

void TChartParameterBuilders::BuildObjectTypeParameters(const TChartTreeContext& C, const QString& TableDesc,
                                                        qint32 VarType, qint32 VarKind,
                                                        TLTO_BuildFieldListOptions Options,
                                                        const QString& Prefix)
{
    // The object's own descriptor is handed over together with TableDesc, so the definitions know
    // which object type the tables belong to. An object without definitions adds nothing.
    if (const TYClass_ObjectTypeDefinitions* defs = C.Object->QuarvoObjectDefinitions())
        defs->BuildObjectTypeParameters(C.Tree, nullptr, C.Object->ObjectDescriptor(), TableDesc, VarType,
                                        VarKind, Options, Prefix);
}

QString TChartParameterBuilders::GroundDescription_GetSelection(const TChartTreeContext& C,
                                                                const QString& SelectionObject)
{
    const TYClass_ObjectTypeDefinitions* defs = C.Object->QuarvoObjectDefinitions();
    // The lookup runs twice, the second time on the result of the first. Without definitions the
    // answer is an empty text.
    return defs ? defs->GroundDescription_GetSelection(defs->GroundDescription_GetSelection(SelectionObject))
                : QString();
}

void TChartParameterBuilders::DATASEQ_BuildParameters(const TChartTreeContext& C,
                                                      TLTO_BuildFieldListOptions Options,
                                                      const QString& UnitSystem)
{
    // C.Object is used without a test here and in the builders below; whoever fills a context must
    // supply an object.
    C.Object->DATASEQ_BuildParameters(C.Tree, nullptr, UnitSystem, Options);
}

void TChartParameterBuilders::DYNMESDATA_BuildParameters(const TChartTreeContext& C,
                                                         TLTO_BuildFieldListOptions Options,
                                                         const QString& TableDesc)
{
    C.Object->DYNMESDATA_BuildParameters(C.Tree, nullptr, Options, TableDesc);
}

QString TChartParameterBuilders::INVID_GetTableInvType(const TChartTreeContext& C, qint32 TableType)
{
    return C.Object->INVID_GetTableInvType(TableType);
}

void TChartParameterBuilders::BuildInvTypeParameters(const TChartTreeContext& C, const QString& InvType,
                                                     TLTO_BuildFieldListOptions Options)
{
    // From here on several builders go back to the element instead of the object. An installed
    // replacement that calls the element's methods takes the same path.
    C.Element->BuildInvTypeParameters(C.Tree, InvType, Options);
}

void TChartParameterBuilders::AddQueryTemplateStructures(const TChartTreeContext& C, const QString& QueryName,
                                                         TLTO_BuildFieldListOptions Options)
{
    C.Element->AddQueryTemplateStructures(QueryName, C.Tree, Options);
}

void TChartParameterBuilders::AddMesParam(const TChartTreeContext& C)
{
    C.Element->AddMesParam(C.Tree);
}

void TChartParameterBuilders::PORTAL_AddPortalInformation(const TChartTreeContext& C, qint32 What)
{
    C.Element->PORTAL_AddPortalInformation(C.Tree, What);
}

void TChartParameterBuilders::PORTAL_AddLayoutQueryNames(const TChartTreeContext& C,
                                                         const TY_Quarvo* LinkObject)
{
    C.Element->PORTAL_AddLayoutQueryNames(LinkObject, C.Tree);
}

void TChartParameterBuilders::PORTAL_BuildLinkParameters(const TChartTreeContext& C,
                                                         const TY_Quarvo* LinkObject, quint8 PropID)
{
    // The context keeps the object const, but the element's method takes a plain pointer, hence
    // the cast.
    C.Element->PORTAL_BuildLinkParameters(const_cast<TYClass_QuarvoObject*>(C.Object), QString(), LinkObject,
                                          PropID, C.Tree);
}

void TChartParameterBuilders::DATA_AddQueryDataSources(const TYClass_DrawGDChart& Element, QStringList& List)
{
    Element.DATA_AddQueryDataSources(List);
}

void TChartParameterBuilders::PORTAL_AddLayoutQVCNames(const TYClass_DrawGDChart& Element,
                                                       const TY_Quarvo* LinkObject, QStringList& List)
{
    Element.PORTAL_AddLayoutQVCNames(LinkObject, List);
}

void TChartParameterBuilders::GUI_BuildDataTypesList(const TYClass_MeasurementDescription& Description,
                                                     QStringList& List)
{
    // The description returns names paired with objects. Only the names go on to the list, so the
    // caller's list receives plain texts.
    QList<QPair<QString, TY_Quarvo*>> types;
    Description.GUI_BuildDataTypesList(QStringList{QString()}, types,
                                       datatlopt_ComplexDataTypes | datatlopt_AddImage);
    // as_const keeps the loop from detaching the Qt list, which would copy it if its data were
    // shared.
    for (const auto& type : std::as_const(types))
        List.append(type.first);
}

void TChartParameterBuilders::LAYERS_AddTableNamesLV(const TYClass_QuarvoObject& Object, QStringList& List)
{
    Object.LAYERS_AddTableNamesLV(List, false);
}

void SetChartParameterBuilders(TChartParameterBuilders* Builders)
{
    // Null brings back the built-in builders. Installed ones stay in use until the next call, so
    // their owner must keep them alive that long or reset the pointer first.
    GInstalledBuilders = Builders;
}

TChartParameterBuilders& ChartParameterBuilders()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid for a caller that holds it, as TTreeBuild does.
    static TChartParameterBuilders own;
    return GInstalledBuilders ? *GInstalledBuilders : own;
}

// ---- The element -------------------------------------------------------------------------------

bool TYClass_DrawGDChart::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                             TYClass_QuarvoTree* Tree)
{
    // Set before the checks, so the caller receives the hint both after an early return and after
    // a finished build.
    InfoHint = GetResString(kNoObjectHint);
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // These checks are what the build relies on when it dereferences chart and object. The result
    // is true on this path too, so it does not tell whether entries were added.
    if (!PropQuarvo || !Tree || !object || !YDChart()) return true;
    // The description may be null even now, which is why the builder steps test it themselves. The
    // context is a local that outlives the temporary built from it in the next statement.
    const TChartTreeContext context{this, object, DATA_GetMeasurementDescription(), Tree};
    TTreeBuild(context, *PropQuarvo, *this).Build(PropID);
    return true;
}

void TYClass_DrawGDChart::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    Q_UNUSED(PropID);
    // Without an edited object the list stays as the caller passed it; the same holds for classes
    // none of the branches below names.
    if (!PropQuarvo) return;
    TChartParameterBuilders& builders = ChartParameterBuilders();
    if (PropQuarvo->IsClassType(Edited::Selector)) {
        // This entry comes first and depends on neither description nor object, so a selector has
        // at least one choice.
        TabList_AddListItem(List, QLatin1Char('(') + GetResString(3325) + QLatin1Char(')'), kDataTypesImage);
        if (const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
            builders.GUI_BuildDataTypesList(*description, List);
        // Layer tables follow the data types and need a loaded object. The two sources are
        // independent: one may be missing while the other still fills its part.
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
        if (const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr)
            builders.LAYERS_AddTableNamesLV(*object, List);
    } else if (PropQuarvo->IsClassType(Edited::TimeLineDataSource) ||
               PropQuarvo->IsClassType(Edited::ChartDataSource)) {
        // The fixed query stands ahead of the element's own queries. Its descriptor follows the
        // caption in brackets, so the entry ends in "[->UTQREP]".
        TabList_AddListItem(
            List, GetResString(5884) + QStringLiteral(" [") + kObjectManagerQuery + QLatin1Char(']'),
            kQueryImage);
        builders.DATA_AddQueryDataSources(*this, List);
    } else if (PropQuarvo->IsClassType(Edited::QLSetting)) {
        // The edited object is passed along because the names offered depend on the link it
        // belongs to.
        builders.PORTAL_AddLayoutQVCNames(*this, PropQuarvo, List);
    }
}

QString TYClass_DrawGDChart::TabList_GetInfoHint(quint8 PropID)
{
    Q_UNUSED(PropID);
    // One hint serves all properties, and it is the same text BuildParameterTree hands out.
    return GetResString(kNoObjectHint);
}
