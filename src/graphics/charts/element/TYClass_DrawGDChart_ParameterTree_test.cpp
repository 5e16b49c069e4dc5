// The chart element's parameter trees and choice lists: which builder runs
// with which options for each edited child and chart type (through
// builders that write their calls down), the chart's own macro groups (the
// fixed-line macro, the axis macros, the 26 grain macros in their order),
// the empty tree and its hint without an object, and the lists of data
// sources and data types. One case runs the libraries' own builders: the
// dynamic measurement data of an XY chart.
#include "core/TY_QuarvoTree.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "graphics/charts/element/Quarvo_ChartParameterBuilders.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// The option names the calls are written with.
QString OptionNames(TLTO_BuildFieldListOptions Options)
{
    const struct {
        TLTO_BuildFieldListOption Option;
        const char* Name;
    } names[] = {{lbtvo_addsingletable, "single"},
                 {lbtvo_addallheadtables, "heads"},
                 {lbtvo_addsummaryheadtable, "summary"},
                 {lbtvo_locvars, "locvars"},
                 {lbtvo_SndForXY, "SndForXY"},
                 {lbtvo_AppendDatTypeDesc, "DatTypeDesc"},
                 {lbtvo_AddMesswerteHeader, "MesHeader"},
                 {lbtvo_AddMesswerte, "Mes"},
                 {lbtvo_SndAddDepth, "SndDepth"},
                 {lbtvo_NumberFieldsOnly, "Numbers"},
                 {lbtvo_AppendTabDesc, "TabDesc"},
                 {lbtvo_AddInvTables, "InvTables"},
                 {lbtvo_AddHeadTablesForPRBAndFil, "PRBFil"},
                 {lbtvo_DynForXY, "DynForXY"}};
    QStringList set;
    for (const auto& n : names)
        if (Options & BuildFieldListOption(n.Option)) set << QLatin1String(n.Name);
    return set.join(QLatin1Char('+'));
}

// Every builder call as "builder(arguments)"; the inventory type of table
// type n is "INV<n>".
class TRecordingBuilders : public TChartParameterBuilders {
public:
    TRecordingBuilders() { SetChartParameterBuilders(this); }
    ~TRecordingBuilders() override { SetChartParameterBuilders(nullptr); }
    void GUI_COMPLEX_BuildParameters(const TChartTreeContext&, TLTO_BuildFieldListOptions O,
                                     const QString& InvType) override
    {
        Calls << QStringLiteral("MES(%1|%2)").arg(OptionNames(O), InvType);
    }
    void GUI_BuildSelectorParameters(const TChartTreeContext&, const QString& Selection) override
    {
        Calls << QStringLiteral("SELECTOR(%1)").arg(Selection);
    }
    void BuildObjectTypeParameters(const TChartTreeContext&, const QString& Table, qint32 VarType, qint32,
                                   TLTO_BuildFieldListOptions O, const QString&) override
    {
        Calls << QStringLiteral("OBJTYPE(%1|%2|%3)").arg(OptionNames(O), Table).arg(VarType);
    }
    QString GroundDescription_GetSelection(const TChartTreeContext&, const QString& Selection) override
    {
        return QStringLiteral("GD_") + Selection;
    }
    void DATASEQ_BuildParameters(const TChartTreeContext&, TLTO_BuildFieldListOptions O,
                                 const QString&) override
    {
        Calls << QStringLiteral("DATASEQ(%1)").arg(OptionNames(O));
    }
    void DYNMESDATA_BuildParameters(const TChartTreeContext&, TLTO_BuildFieldListOptions O,
                                    const QString&) override
    {
        Calls << QStringLiteral("DYNMESDATA(%1)").arg(OptionNames(O));
    }
    QString INVID_GetTableInvType(const TChartTreeContext&, qint32 TableType) override
    {
        return QStringLiteral("INV%1").arg(TableType);
    }
    void BuildInvTypeParameters(const TChartTreeContext&, const QString& InvType,
                                TLTO_BuildFieldListOptions O) override
    {
        Calls << QStringLiteral("INVTABLES(%1|%2)").arg(OptionNames(O), InvType);
    }
    void AddQueryTemplateStructures(const TChartTreeContext&, const QString& Query,
                                    TLTO_BuildFieldListOptions O) override
    {
        Calls << QStringLiteral("QUERY(%1|%2)").arg(OptionNames(O), Query);
    }
    void AddMesParam(const TChartTreeContext&) override { Calls << QStringLiteral("MESPARAM"); }
    void PORTAL_AddPortalInformation(const TChartTreeContext&, qint32 What) override
    {
        Calls << QStringLiteral("PORTAL(%1)").arg(What);
    }
    void PORTAL_AddLayoutQueryNames(const TChartTreeContext&, const TY_Quarvo* Link) override
    {
        Calls << QStringLiteral("LAYOUTQUERIES(%1)").arg(Link ? Link->ClassName() : QString());
    }
    void PORTAL_BuildLinkParameters(const TChartTreeContext&, const TY_Quarvo*, quint8 PropID) override
    {
        Calls << QStringLiteral("LINKPARAMS(%1)").arg(PropID);
    }
    QStringList Calls;
};

// The tree as lines "  caption   [descriptor] image", indented by depth.
void TreeLines(const TYClass_QuarvoTreeNode* Node, int Depth, QStringList& Lines)
{
    for (const TYClass_QuarvoTreeNode* c = Node->GetFirstChild(); c; c = Node->GetNextChild(c)) {
        Lines << QString(Depth * 2, QLatin1Char(' ')) + c->Text() + QLatin1Char(' ') +
                     QString::number(c->GetImageIndex());
        TreeLines(c, Depth + 1, Lines);
    }
}
QStringList TreeLines(const TYClass_QuarvoTree& Tree)
{
    QStringList lines;
    for (int i = 0; i < Tree.GetItems()->Count(); ++i) {
        const TYClass_QuarvoTreeNode* n = Tree.GetItems()->Node(i);
        if (n->ParentQuarvo && dynamic_cast<const TYClass_QuarvoTreeNode*>(n->ParentQuarvo)) continue;
        lines << n->Text() + QLatin1Char(' ') + QString::number(n->GetImageIndex());
        TreeLines(n, 1, lines);
    }
    return lines;
}

class ChartParameterTree : public MesdataTest {
protected:
    ChartParameterTree()
    {
        RegisterGraphicElementTestClasses();
        Frame = TY_Quarvo::CreateRoot<TYTest_Frame>();
        Frame->Mesdata = List.get();
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->BorrowLoadedObject(Object());
        Frame->Object = Loaded.get();
        Frame->ObjectIDs << QStringLiteral("O1");
        Chart = Frame->AddChild<TYClass_DrawGDChart>();
    }
    TYClass_YDChartSerie* AddSerie(const QString& Query = QString())
    {
        TYClass_YDChartSerie* s =
            Chart->YDChartParams()->DrawSeries()->Series()->AddClassToCollection<TYClass_YDChartSerie>();
        s->DataSource()->SetDataSourceType(9);
        s->DataSource()->SetQueryName(Query);
        return s;
    }
    TYClass_LegendMacro* AddMacro(TY_Quarvo& Serie)
    {
        auto* macros = QuarvoCast<TYClass_LegendMacros>(Serie.FindChildClass(TYClass_LegendMacros::QClass));
        return macros->AddClassToCollection<TYClass_LegendMacro>();
    }
    // Both XY formulas name data sequences, or no longer.
    void UseSequences(bool On)
    {
        TYClass_YDChartXY* xy = Chart->YDChart()->XYChart();
        xy->XAxis()->GetChartParameter()->SetFormula(On ? QStringLiteral("$>DS:A$") : QString());
        xy->YAxis()->GetChartParameter()->SetFormula(On ? QStringLiteral("$>DS:B$") : QString());
    }
    static TY_Quarvo* TableSelectionOf(TYClass_YDChartSerie& Serie)
    {
        return Serie.DataSource()->FindChildClass(338);
    }
    // The calls of one tree, and the tree.
    QStringList Build(TY_Quarvo* Edited, quint8 PropID = 1)
    {
        Builders.Calls.clear();
        Tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Chart->BuildParameterTree(Edited, PropID, hint, Tree.get()));
        EXPECT_EQ(hint, GetResString(2715));
        return Builders.Calls;
    }

    TRecordingBuilders Builders;
    QuarvoPtr<TYTest_Frame> Frame;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    TYClass_DrawGDChart* Chart = nullptr;
    QuarvoPtr<TYClass_QuarvoTree> Tree;
};

TEST_F(ChartParameterTree, WithoutAnObjectTheTreeIsEmptyWithItsHint)
{
    Chart->YDChart()->SetChartType(gdtXY);
    TYClass_YDChartParameter* x = Chart->YDChart()->XYChart()->XAxis()->GetChartParameter();
    EXPECT_FALSE(Build(x).isEmpty());
    Frame->Object = nullptr;
    EXPECT_EQ(Build(x), QStringList());
    EXPECT_EQ(Tree->GetItems()->Count(), 0);
    // Nor outside any frame; every list's hint is the same.
    auto alone = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
    QString hint;
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(alone->BuildParameterTree(alone->YDChart(), 1, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    EXPECT_EQ(tree->GetItems()->Count(), 0);
    EXPECT_EQ(Builders.Calls, QStringList());
    EXPECT_EQ(alone->TabList_GetInfoHint(3), GetResString(2715));
}

TEST_F(ChartParameterTree, EachEditedObjectAsksItsBuildersWithTheirOptions)
{
    // An XY chart's X parameter: at property 6 with the record header, else
    // number fields only; XY charts add the data sequences and dynamic data.
    Chart->YDChart()->SetChartType(gdtXY);
    TYClass_YDChartSerie* serie = AddSerie(QStringLiteral("FQ"));
    TYClass_YDChartParameter* x = Chart->YDChart()->XYChart()->XAxis()->GetChartParameter();
    EXPECT_EQ(Build(x, 6), QStringList({"MES(DatTypeDesc+MesHeader|)", "QUERY(DatTypeDesc+TabDesc|FQ)",
                                        "DATASEQ(SndForXY+SndDepth)", "DYNMESDATA(Numbers+DynForXY)"}));
    EXPECT_EQ(Build(x, 1), QStringList({"MES(DatTypeDesc|)", "QUERY(DatTypeDesc+Numbers+TabDesc|FQ)",
                                        "DATASEQ(SndForXY+SndDepth)", "DYNMESDATA(Numbers+DynForXY)"}));
    // The table selection and the line connection of an XY series.
    EXPECT_EQ(Build(TableSelectionOf(*serie)),
              QStringList({"INVTABLES(MesHeader+Mes|INV9)", "QUERY(DatTypeDesc+TabDesc|FQ)",
                           "DYNMESDATA(DynForXY)"}));
    EXPECT_EQ(Build(serie->YDChartLineConnection()),
              QStringList(
                  {"MES(DatTypeDesc+MesHeader|)", "QUERY(DatTypeDesc+TabDesc|FQ)", "DYNMESDATA(DynForXY)"}));
    // A selector: its selection's parameters, then the single table of the
    // ground-description selection unless it selects by data type.
    TYClass_Selector* selector =
        serie->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    selector->SetSelectionObject(QStringLiteral("LAYERS"));
    EXPECT_EQ(Build(selector), QStringList({"SELECTOR(LAYERS)", "OBJTYPE(single|GD_LAYERS|-1)"}));
    selector->SetSelectionObject(QStringLiteral("WAS"));  // a data type
    EXPECT_EQ(Build(selector), QStringList({"SELECTOR(WAS)"}));

    // Another chart kind: no data sequences; a point label takes the
    // owning series' inventory tables with the four options and its query.
    Chart->YDChart()->SetChartType(gdtPiper);
    EXPECT_EQ(Build(x, 1), QStringList({"MES(DatTypeDesc|)", "QUERY(DatTypeDesc+Numbers+TabDesc|FQ)"}));
    EXPECT_EQ(Build(serie->PointLabel()), QStringList({"INVTABLES(MesHeader+Mes+InvTables+PRBFil|INV9)",
                                                       "QUERY(DatTypeDesc+TabDesc|FQ)"}));
    // A series without a query adds no query structures.
    serie->DataSource()->SetQueryName(QString());
    EXPECT_EQ(Build(serie->PointLabel()), QStringList({"INVTABLES(MesHeader+Mes+InvTables+PRBFil|INV9)"}));

    // A data-sequence XY chart's point label: the sequences and the head
    // tables with their summary.
    Chart->YDChart()->SetChartType(gdtXY);
    UseSequences(true);
    EXPECT_EQ(Build(serie->PointLabel()),
              QStringList({"DATASEQ(SndForXY+SndDepth)", "OBJTYPE(heads+summary+TabDesc||-1)"}));
}

TEST_F(ChartParameterTree, TimeLinesAskByTheirSeriesAndResultTypes)
{
    Chart->YDChart()->SetChartType(gdtTimeLine);
    TYClass_YDTimeLineSeries* series = Chart->YDChartParams()->TimeLineDrawSeries()->Series();
    TYClass_YDTimeLineSerie* data = series->AddSerie(QStringLiteral("Level"), gdtlsData);
    data->DataSource()->SetDataSourceType(1);
    TYClass_YDTimeLineSerie* byQuery = series->AddSerie(QStringLiteral("Rain"), gdtlsData);
    byQuery->DataSource()->SetDataSourceType(0);
    byQuery->DataSource()->SetQueryName(QStringLiteral("RAINQ"));
    // The data source: its table type's parameters, or its query's.
    EXPECT_EQ(Build(data->DataSource()), QStringList({"MES(DatTypeDesc+Numbers|INV1)"}));
    EXPECT_EQ(Build(byQuery->DataSource()), QStringList({"QUERY(DatTypeDesc+Numbers+TabDesc|RAINQ)"}));
    // The point label of a data series and of a query series.
    EXPECT_EQ(Build(data->Graphic()->PointLabel()),
              QStringList({"INVTABLES(MesHeader+Mes+InvTables+PRBFil|INV1)"}));
    EXPECT_EQ(Build(byQuery->Graphic()->PointLabel()), QStringList({"QUERY(DatTypeDesc+TabDesc|RAINQ)"}));
    // The legend macro of a data series: two options, then the parameter
    // macros.
    EXPECT_EQ(Build(AddMacro(*data)), QStringList({"INVTABLES(InvTables+PRBFil|INV1)", "MESPARAM"}));
    // A regression's results: the parameters of its destination table type.
    TYClass_YDTimeLineRegression* regression =
        series->AddSerie(QStringLiteral("Fit"), gdtlsRegression)->Regression();
    ASSERT_NE(regression, nullptr);
    EXPECT_EQ(Build(regression),
              QStringList({QStringLiteral("MES(DatTypeDesc|INV%1)").arg(regression->DestDataSourceType())}));
    // A calculated line: the head tables.
    TYClass_YDTimeLineSpecial* line =
        data->CalculatedLines()->AddClassToCollection<TYClass_YDTimeLineSpecial>();
    EXPECT_EQ(Build(line), QStringList({"OBJTYPE(heads||-1)"}));
    // The extended range of the left axis names series 2 (from 1).
    TYClass_ExtValueAxisRange* range =
        Chart->YDChart()->TimeLineChart()->LeftYAxis()->AxisParams()->ExtValueAxisRange();
    range->SetRangeDataSerie(2);
    EXPECT_EQ(Build(range), QStringList({"QUERY(DatTypeDesc+TabDesc|RAINQ)"}));
    range->SetRangeDataSerie(7);
    EXPECT_EQ(Build(range), QStringList());
}

TEST_F(ChartParameterTree, TheChartsOwnMacroGroupsAndTheirOrder)
{
    // A fixed line's legend macro: only the fixed-line value.
    Chart->YDChart()->SetChartType(gdtTimeLine);
    TYClass_YDTimeLineSerie* fixed = Chart->YDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(
        QStringLiteral("Limit"), gdtlsFixedLine);
    EXPECT_EQ(Build(AddMacro(*fixed)), QStringList());
    const QString group = GetResString(3598) + QStringLiteral("   [CALCPARS] 125");
    EXPECT_EQ(TreeLines(*Tree), QStringList({group, "  " + GetResString(3426) + "   [%FIXEDLINEVALUE] 110"}));

    // A grain chart's legend macro: its series' tables, then the 26 grain
    // macros in their order.
    Chart->YDChart()->SetChartType(gdtGrain);
    TYClass_YDChartSerie* serie = AddSerie();
    TYClass_LegendMacro* macro = AddMacro(*serie);
    EXPECT_EQ(Build(macro), QStringList({"INVTABLES(MesHeader+Mes+InvTables+PRBFil|INV9)"}));
    const QStringList grain = TreeLines(*Tree);
    ASSERT_EQ(grain.size(), 27);
    EXPECT_EQ(grain[0], group);
    EXPECT_EQ(grain[1], "  " + GetResString(5404) + "   [%GRAININDICATORS] 110");
    EXPECT_EQ(grain[6], "  " + GetResString(8378) + "   [%GRAINKf_BeyerLagerung] 110");
    EXPECT_EQ(grain[16], "  " + GetResString(1822) + "   [%GRAINSoilType] 110");
    EXPECT_EQ(grain[26], "  " + GetResString(9245) + "   [%GRAINDIN18196] 110");
    QStringList descriptors;
    for (const QString& l : grain.mid(1))
        descriptors << l.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
    EXPECT_EQ(descriptors.join(','),
              QStringLiteral("%GRAININDICATORS,%GRAINKeyName,%GRAIN_U,%GRAIN_C,%GRAINKf_Beyer,"
                             "%GRAINKf_BeyerLagerung,%GRAINKf_Hazen,%GRAINKf_Seelheim,%GRAINKf_USBR,"
                             "%GRAINExNr,%GRAINExType,%GRAINExPerson,%GRAINAccDate,%GRAINExDate,"
                             "%GRAINComment,%GRAINSoilType,%GRAINd10,%GRAINd30,%GRAINd50,%GRAINd60,"
                             "%GRAINd90,%GRAINDg,%GRAINFg,%GRAINDs,%GRAINKorngrp,%GRAINDIN18196"));

    // The grain macros only for grain charts: a Piper legend macro has no
    // macro group, an XY one the six axis macros, a circle one the
    // parameter macros.
    Chart->YDChart()->SetChartType(gdtPiper);
    Build(macro);
    EXPECT_EQ(TreeLines(*Tree), QStringList());
    Chart->YDChart()->SetChartType(gdtXY);
    Build(macro);
    const QString x = GetResString(1279) + QLatin1Char(' '), y = GetResString(1275) + QLatin1Char(' ');
    EXPECT_EQ(TreeLines(*Tree),
              QStringList({group, "  " + x + GetResString(3712) + "   [%XAXISPARAMLONG] 110",
                           "  " + x + GetResString(3713) + "   [%XAXISPARAMSHORT] 110",
                           "  " + x + GetResString(7090) + "   [%XAXISPARAMUNIT] 110",
                           "  " + y + GetResString(3712) + "   [%YAXISPARAMLONG] 110",
                           "  " + y + GetResString(3713) + "   [%YAXISPARAMSHORT] 110",
                           "  " + y + GetResString(7090) + "   [%YAXISPARAMUNIT] 110"}));
    // A data-sequence XY chart: the two long ones after the head tables.
    UseSequences(true);
    EXPECT_EQ(Build(macro), QStringList({"OBJTYPE(heads+summary+TabDesc||-1)"}));
    EXPECT_EQ(TreeLines(*Tree).size(), 3);
    UseSequences(false);
    Chart->YDChart()->SetChartType(gdtCircle);
    EXPECT_EQ(Build(macro), QStringList({"INVTABLES(MesHeader+Mes+InvTables+PRBFil|INV9)", "MESPARAM"}));
}

// The portal links of the chart's design texts and the link settings, by
// their class IDs.
TEST_F(ChartParameterTree, PortalLinksAskForPortalInformationAndLocationVariables)
{
    Chart->YDChart()->SetChartType(gdtTimeLine);
    const struct {
        quint16 ClassID;
        quint8 PropID;
        QStringList Calls;
    } cases[] = {
        {497, 1, {"PORTAL(1)"}},
        {998, 3, {"PORTAL(1)"}},
        {521, 1, {"PORTAL(2)"}},
        {521, 2, {"LINKPARAMS(2)"}},
        {494, 1, {"OBJTYPE(locvars||-1)"}},
        {522, 1, {"OBJTYPE(locvars||-1)"}},
        {584, 1, {"OBJTYPE(locvars||-1)"}},
        {498, 1, {"OBJTYPE(locvars||-1)"}},
        {862, 1, {"OBJTYPE(locvars||-1)"}},
    };
    for (const auto& c : cases) {
        QuarvoPtr<TY_Quarvo> link = CreateQuarvoClass(c.ClassID);
        ASSERT_TRUE(link) << c.ClassID;
        EXPECT_EQ(Build(link.get(), c.PropID), c.Calls) << c.ClassID << " at " << int(c.PropID);
    }
    QuarvoPtr<TY_Quarvo> query = CreateQuarvoClass(496);
    ASSERT_TRUE(query);
    const QStringList calls = Build(query.get());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("LAYOUTQUERIES("))) << calls[0].toStdString();
}

TEST_F(ChartParameterTree, TheChoiceListsStartWithTheirFixedEntries)
{
    TYClass_YDChartSerie* serie = AddSerie();
    QStringList list;
    Chart->TabList_AddListItems(serie->DataSource(), 8, list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("90\t") + GetResString(5884) + QStringLiteral(" [->UTQREP]"));
    EXPECT_EQ(list.mid(1), QStringList({"->UTQREP"}));
    // A selector: all data types first, then the description's.
    TYClass_Selector* selector =
        serie->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    list.clear();
    Chart->TabList_AddListItems(selector, 2, list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("111\t(") + GetResString(3325) + QLatin1Char(')'));
    EXPECT_GT(list.size(), 1);
    // Anything else: nothing.
    list.clear();
    Chart->TabList_AddListItems(serie->PointLabel(), 1, list);
    EXPECT_EQ(list, QStringList());
}

// The object's own dynamic measurement data through the real builder: a
// node per table, its numeric fields named as the XY formula names them.
TEST_F(ChartParameterTree, TheDynamicMeasurementDataNamesItsFieldsForXYFormulas)
{
    SetChartParameterBuilders(nullptr);
    // A result table "RES1" with a numeric and a text field.
    TYClass_Table* holder = Object().TABLES_TableNeeded(QStringLiteral("DYN"));
    ASSERT_TRUE(holder);
    if (!Object().DYNMESDATA_Data())
        holder->SetTableClassData(TY_Quarvo::CreateRoot<TYClass_DynamicMeasurementData>());
    TYClass_DynamicMeasurementData* dyn = Object().DYNMESDATA_Data();
    ASSERT_TRUE(dyn);
    auto* table = dyn->DynTables()->AddClassToCollection<TYClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("RES1"));
    table->FieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("N"), 10, 2);
    table->FieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 10, 0);
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object().DYNMESDATA_BuildParameters(
        tree.get(), nullptr,
        BuildFieldListOption(lbtvo_DynForXY) | BuildFieldListOption(lbtvo_NumberFieldsOnly), QString());
    const QStringList lines = TreeLines(*tree);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("   [>DYM:RES1] ") + QString::number(table->GetImageIndex())))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("   [>DYM:RES1.X] 110"))) << lines[1].toStdString();
    // Without the XY form the fields keep their names; the text field too
    // without the numbers-only option.
    auto plain = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object().DYNMESDATA_BuildParameters(plain.get(), nullptr, 0, QStringLiteral("res1"));
    const QStringList plainLines = TreeLines(*plain);
    ASSERT_EQ(plainLines.size(), 3) << plainLines.join('\n').toStdString();
    EXPECT_TRUE(plainLines[1].contains(QStringLiteral("[NOTE]")) ||
                plainLines[2].contains(QStringLiteral("[NOTE]")));
    // Another table's descriptor: nothing.
    auto none = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Object().DYNMESDATA_BuildParameters(none.get(), nullptr, 0, QStringLiteral("NO_SUCH_TABLE"));
    EXPECT_EQ(none->GetItems()->Count(), 0);
    SetChartParameterBuilders(&Builders);
}

}  // namespace
