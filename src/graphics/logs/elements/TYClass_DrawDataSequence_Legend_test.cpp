// The data-sequence column's legend entries, the macros of its legend
// texts, the choices it offers the property editor and its quick-view
// answers, over the layer column's fixture with a location holding a
// data-sequence register, values and a sample table.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/queries/object/TYClass_Selector.h"

#include <gtest/gtest.h>

namespace {

using namespace DrawLogTest;

class DataSeqLegend : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        // The quick view's own configuration elements and references, with
        // the service through which the element reaches the references.
        RegisterQuarvoClass<TYClass_QVC_DataSeqRangeSelElement>(492);
        RegisterQuarvoClass<TYClass_QVC_SelectionSelElement>(500);
        RegisterQuarvoClass<TYClass_QVC_ElementReference>(1049);
        RegisterQuarvoClass<TYClass_QVC_ElementReferences>(1050);
        InstallQuarvoGraphicsQuickViewService();
        Core("SNDREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDNAME"}});
        Core("SNDVAL", 11,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"SNDID", "N", 10},
              {"DEPTH", "N", 10},
              {"SNDVALUE", "N", 10}});
        TYClass_TableStructure* samples = Core(
            "SMP", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SMPDEPTH", "N", 10}, {"WATER", "N", 10}});
        TYClass_FieldDef* water = samples->FieldDefs()->FindFieldDef(QStringLiteral("WATER"));
        water->SetField_Unit(QStringLiteral("%"));
        water->SetField_Long(QStringLiteral("Water content"));
        TYClass_FieldDef* description = LayerTable->FieldDefs()->FindFieldDef(QStringLiteral("LAYDESC"));
        description->SetField_Unit(QStringLiteral("-"));
        description->SetField_Long(QStringLiteral("Layer description"));
        Type("BORD", {"LOC", "LAY", "SNDREG", "SNDVAL", "SMP"});
        MakeLocation({{"3", "S"}, {"6", "T"}}, "BORD");
        Object()->TABLES_TableNeeded(QStringLiteral("SMP"));
        TYClass_Table* cpt = Object()->DATASEQ_CreateNew(QStringLiteral("CPT"));
        Row(*cpt, {{"SNDID", "1"}, {"DEPTH", "1"}, {"SNDVALUE", "4"}});
        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Seq->SetElementPosition(1400, 300, 600, 2400);
    }
    void TearDown() override
    {
        Seq = nullptr;
        TYClass_Graphic::SetQuickViewService({});
        DrawLogFixture::TearDown();
    }
    TYClass_DataSeqSeries& Series() const { return *Seq->Series(); }
    // Series I shows Name; with pictures it has one value picture.
    TYClass_DataSeqSerie& ShowSerie(int Index, const char* Name, bool WithPictures = true,
                                    const char* Macro = "$%MESPARAMLONG$") const
    {
        while (Series().SerieCount() <= Index)
            Series().AddClassToCollection<TYClass_DataSeqSerie>();
        TYClass_DataSeqSerie& serie = *Series().Serie(Index);
        serie.ParamDef()->SetParamName(QString::fromLatin1(Name));
        TYClass_LegendMacros* macros = serie.LegendMacros();
        if (macros->Count() == 0) macros->AddClassToCollection<TYClass_LegendMacro>();
        macros->MacroAt(0)->SetMacro(QString::fromUtf8(Macro));
        if (WithPictures)
            serie.SeriesData()
                .AddObjectData(QStringLiteral("1"), 0)
                .SONPics->Insert(TSVO_DataSeqPic::Create(0, 1, 4, true, QString(), 0));
        return serie;
    }
    static QStringList SymbolClasses(const TYClass_LegendItem& Item)
    {
        QStringList out;
        for (TY_Object* symbol : Item.LegendSymbols()->Items())
            out << static_cast<TY_Quarvo*>(symbol)->ClassType().ClassName();
        return out;
    }
    QString LegendText(int Index) const
    {
        return Series().Serie(Index)->LegendMacros()->GetMasterLegendText();
    }

    TYClass_DrawDataSequence* Seq = nullptr;
};

TEST_F(DataSeqLegend, OneEntryPerDrawnNormalSeriesWithTheSymbolOfItsDrawType)
{
    struct TCase {
        TDataSeqDrawType Type;
        bool FillSign;
        QStringList Symbols;
    };
    const QString line = QStringLiteral("TYClass_Line"), outline = QStringLiteral("TYClass_SignOutLine"),
                  symbol = QStringLiteral("TYClass_DataSeqSymbol");
    const TCase cases[] = {
        {dsqdt_Curve, false, {line}},    {dsqdt_Curve, true, {outline}},
        {dsqdt_bar, false, {outline}},   {dsqdt_table, true, {line}},
        {dsqdt_symbols, true, {symbol}}, {dsqdt_CurveSymbols, false, {line, symbol}},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        TYClass_DataSeqSerie& serie = ShowSerie(i, "CPT", true, "Cone $%mesparamlong$");
        serie.Graphic()->SetDrawType(cases[i].Type);
        TYClass_GraphicSign* sign = serie.Graphic()->Curve()->SignOutLine()->Sign();
        if (!cases[i].FillSign) {
            sign->SignDefs()->MainSign1()->SetIndex(0);
            sign->Colors()->SetBackColor(kWinWhite);
        }
    }
    // A statistic series and a series without pictures get no entry.
    ShowSerie(6, "CPT").SerieType = dsst_statistic;
    ShowSerie(7, "CPT", false);
    Seq->LEGEND_FinalCalculation();
    TYClass_LegendItems* items = Seq->LEGEND_GetItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Count(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(SymbolClasses(*items->Item(i)), cases[i].Symbols) << i;
        EXPECT_EQ(items->Item(i)->Text(), QStringLiteral("Cone CPT")) << i;
    }
    // Rebuilt, not appended to.
    Seq->LEGEND_FinalCalculation();
    EXPECT_EQ(items->Count(), int(std::size(cases)));
    // A data pass without an object leaves no entry of the one before.
    Frame->Object = nullptr;
    Seq->CreateElementPictures();
    EXPECT_EQ(items->Count(), 0);
}

TEST_F(DataSeqLegend, TheParameterMacrosTakeTheFieldTheNamePointsTo)
{
    struct TCase {
        const char* Param;
        const char* Expected;
    };
    const TCase cases[] = {
        // A sample field: its long name, name and unit.
        {"-> WATER", "Water content|WATER|%"},
        // A layer field after the ":".
        {"-|  LAY: LAYDESC", "Layer description|LAYDESC|-"},
        // A stored sequence: its own name; no unit known.
        {"CPT", "CPT||"},
        // A field that does not exist: the names stay empty.
        {"-> NOPE", "||"},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        ShowSerie(i, cases[i].Param, true, "$%MESPARAMLONG$|$%MesParamShort$|$%mesparamunit$");
    Seq->LEGEND_FinalCalculation();
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(LegendText(i), QString::fromUtf8(cases[i].Expected)) << cases[i].Param;
}

TEST_F(DataSeqLegend, GeneralDataIsTranslatedAfterTheParameterMacros)
{
    ShowSerie(0, "-> WATER", true, "$ZCOORDB$ m: $%MESPARAMLONG$\r[$NOFIELD$]");
    // A query series keeps the texts its query gave.
    TYClass_DataSeqSerie& query = ShowSerie(1, "DEPTH", true, "$%MESPARAMLONG$");
    query.ParamDef()->SetQueryName(QStringLiteral("Q1"));
    query.LegendMacros()->MacroAt(0)->LegendText = QStringLiteral("from the query");
    Seq->LEGEND_FinalCalculation();
    // The carriage return stays; a macro naming no field stays as written.
    EXPECT_EQ(LegendText(0), QStringLiteral("52 m: Water content\r[$NOFIELD$]"));
    EXPECT_EQ(LegendText(1), QStringLiteral("from the query"));
    ASSERT_EQ(Seq->LEGEND_GetItems()->Count(), 2);
    EXPECT_EQ(Seq->LEGEND_GetItems()->Item(1)->Text(), QStringLiteral("from the query"));
}

TEST_F(DataSeqLegend, ChoiceListsAndTheParameterTree)
{
    EXPECT_EQ(Seq->TabList_GetInfoHint(1), GetResString(2715));
    EXPECT_EQ(Seq->GetEmptyParameterTVName(), QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'));
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT");
    TYClass_Selector* selector =
        serie.ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();

    // A data source: "none", then the frame's query sources.
    QStringList list, sources;
    Seq->DATA_AddQueryDataSources(sources);
    ASSERT_FALSE(sources.isEmpty());
    Seq->TabList_AddListItems(serie.ParamDef(), 1, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("0\t") + GetResString(1326)} + sources);
    // A selector of a series without measurement data: "(not chosen)", then
    // the object's layer tables.
    list.clear();
    Seq->TabList_AddListItems(selector, 2, list);
    ASSERT_GE(list.size(), 2);
    EXPECT_EQ(list.first(), QStringLiteral("0\t(") + GetResString(3343) + QLatin1Char(')'));
    EXPECT_TRUE(list.join(QLatin1Char('|')).contains(QStringLiteral("LAY")))
        << list.join(QLatin1Char('|')).toStdString();
    // Of a measurement series: "(All data types)" leads.
    serie.ParamDef()->SetParamName(QStringLiteral("-}  G01:WATER"));
    list.clear();
    Seq->TabList_AddListItems(selector, 2, list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), QStringLiteral("111\t(") + GetResString(3325) + QLatin1Char(')'));
    EXPECT_FALSE(list.join(QLatin1Char('|')).contains(GetResString(3343)));
    // With the frame's measurement description its data types follow, the
    // sub data types of a complex one too, each once, by name; then the
    // object's layer tables.
    RegisterQuarvoMeasurementsModelClasses();
    auto mesdata = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    mesdata->InitalizeMeasurementDescription(*MeasurementsDatabaseTesting::MakeSystemDescription(),
                                             QString());
    Frame->Mesdata = mesdata.get();
    list.clear();
    Seq->TabList_AddListItems(selector, 2, list);
    QStringList expected{QStringLiteral("111\t(") + GetResString(3325) + QLatin1Char(')')};
    for (const char* type : {"C01", "C02", "C03", "C04", "L01", "W01"})
        expected << QStringLiteral("111\tType %1  [%1]").arg(QLatin1String(type));
    ASSERT_GT(list.size(), expected.size());
    EXPECT_EQ(list.mid(0, expected.size()), expected);
    EXPECT_TRUE(list.mid(expected.size()).join(QLatin1Char('|')).contains(QStringLiteral("LAY")));
    Frame->Mesdata = nullptr;

    // The parameter tree of the legend's data-sequence parameter lists the
    // object's sequences; without an object nothing, and the hint.
    serie.ParamDef()->SetParamName(QStringLiteral("CPT"));
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    EXPECT_TRUE(Seq->BuildParameterTree(serie.Graphic()->Curve()->CurveLegend(), 5, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    EXPECT_GT(tree->GetItems()->Count(), 0);
    // A data source's other parameters: the sequences, samples, layers and
    // the head table under its prefix.
    auto full = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Seq->BuildParameterTree(serie.ParamDef(), 1, hint, full.get());
    EXPECT_GT(full->GetItems()->Count(), tree->GetItems()->Count());
    Frame->Object = nullptr;
    auto empty = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    hint.clear();
    EXPECT_TRUE(Seq->BuildParameterTree(serie.ParamDef(), 1, hint, empty.get()));
    EXPECT_EQ(hint, GetResString(2715));
    EXPECT_EQ(empty->GetItems()->Count(), 0);
}

// The top-level nodes of each property's tree, as text.
TEST_F(DataSeqLegend, EachPropertyAsksItsBuildersWithTheirPrefixes)
{
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT");
    const auto topNodes = [&](TY_Quarvo* Prop, quint8 PropID) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        QString hint;
        Seq->BuildParameterTree(Prop, PropID, hint, tree.get());
        QStringList texts;
        for (int i = 0; i < tree->GetItems()->Count(); ++i)
            texts << tree->GetItems()->Node(i)->Text();
        return texts.join(QLatin1Char('|'));
    };
    TYClass_LegendMacro* macro = serie.LegendMacros()->MacroAt(0);
    // A data source: the object's sequences, its samples, its layers, the
    // head table under the general-data prefix (the fixture's frame has no
    // measurement description); for the depth field the samples only.
    EXPECT_EQ(topNodes(serie.ParamDef(), 1), QStringLiteral("   [SNDVAL]|   [SMP]|   [LAY]|LOC   [-+  LOC]"));
    EXPECT_EQ(topNodes(serie.ParamDef(), 10), QStringLiteral("   [SMP]"));
    // A legend macro: the head tables and their summary, then the series'
    // parameter macros.
    EXPECT_EQ(topNodes(macro, 1), QStringLiteral("LOC   [LOC]|") + GetResString(2142) + QLatin1Char('|') +
                                      GetResString(3598) + QStringLiteral("   [CALCPARS]"));
    // A query series lists its query's tables instead (the frame has no
    // database: none).
    serie.ParamDef()->SetQueryName(QStringLiteral("Q1"));
    EXPECT_EQ(topNodes(serie.ParamDef(), 1), QString());
    EXPECT_EQ(topNodes(macro, 1), QStringLiteral("LOC   [LOC]|") + GetResString(2142));
}

TEST_F(DataSeqLegend, AQuickViewRangeReachesTheCommonAxisAndItsSeries)
{
    ShowSerie(0, "CPT");
    ShowSerie(1, "CPT");
    TYClass_ValueAxis* axis = Seq->SOParams()->ParameterAchse();
    axis->SetUseMasterSkala(true);
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    // Quick configuration off: no handler.
    axis->SetAllowQuickConfig(false);
    EXPECT_EQ(Seq->QView_IAmQVClassHandler(range.get()), nullptr);
    axis->SetAllowQuickConfig(true);
    EXPECT_EQ(Seq->QView_IAmQVClassHandler(range.get()), Seq);
    EXPECT_EQ(Seq->QView_ElementReferenceNames(), QStringList{Seq->GetUserClassName()});

    range->SetElementName(Seq->GetUserClassName());
    axis->Skala()->SetUserVon(2);
    axis->Skala()->SetUserBis(8);
    ASSERT_TRUE(Seq->QView_PrepareConfigClass(range.get()));
    EXPECT_EQ(range->UserFrom(), 2);
    EXPECT_EQ(range->UserTo(), 8);
    range->SetUserFrom(10);
    range->SetUserTo(50);
    Seq->QView_DoPropChange(range.get());
    for (const TYClass_ValueAxisParams* params :
         {axis->Skala(), Series().Serie(0)->ParamAxisSerie(), Series().Serie(1)->ParamAxisSerie()}) {
        EXPECT_TRUE(params->UserRange());
        EXPECT_EQ(params->UserVon(), 10);
        EXPECT_EQ(params->UserBis(), 50);
    }
}

TEST_F(DataSeqLegend, WithSeparateAxesEachSeriesIsAReferenceOfItsOwn)
{
    TYClass_DataSeqSerie& first = ShowSerie(0, "CPT");
    TYClass_DataSeqSerie& second = ShowSerie(1, "CPT");
    second.ParamDef()->SetParamName(QStringLiteral("FRIC"));
    ShowSerie(2, "CPT").Graphic()->SetDrawType(dsqdt_table);
    Seq->SOParams()->ParameterAchse()->SetUseMasterSkala(false);
    for (int i = 0; i < 3; ++i)
        Series().Serie(i)->ParamAxisSerie()->SetDrawAxis(true);
    const QString element = Seq->GetUserClassName();
    // A table draws no axis of its own.
    EXPECT_EQ(Seq->QView_ElementReferenceNames(),
              (QStringList{element + QStringLiteral(" - ") + first.GetUserClassName(),
                           element + QStringLiteral(" - ") + second.GetUserClassName()}));

    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    range->SetElementName(Seq->QView_ElementReferenceNames().at(1));
    range->SetUserFrom(10);
    range->SetUserTo(50);
    Seq->QView_DoPropChange(range.get());
    EXPECT_TRUE(second.ParamAxisSerie()->UserRange());
    EXPECT_EQ(second.ParamAxisSerie()->UserBis(), 50);
    EXPECT_FALSE(first.ParamAxisSerie()->UserRange());

    // The series is deleted: the reference resolves to nothing.
    second.ParamAxisSerie()->SetUserBis(7);
    second.RemoveFromCollection();
    EXPECT_FALSE(Seq->QView_PrepareConfigClass(range.get()));
    EXPECT_NO_THROW(Seq->QView_DoPropChange(range.get()));
    EXPECT_FALSE(first.ParamAxisSerie()->UserRange());
    // Another element's name, or no range configuration at all.
    range->SetElementName(QStringLiteral("Other"));
    EXPECT_FALSE(Seq->QView_PrepareConfigClass(range.get()));
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_SelectionSelElement>();
    EXPECT_FALSE(Seq->QView_PrepareConfigClass(selection.get()));
}

// The references the element offers a range configuration (the property
// frame's element choice), and a configuration that took one of them
// applies to that element and series whatever its ElementName says.
TEST_F(DataSeqLegend, TheOfferedReferencesAndARangeThatTookOne)
{
    TYClass_DataSeqSerie& first = ShowSerie(0, "CPT");
    TYClass_DataSeqSerie& second = ShowSerie(1, "CPT");
    second.ParamDef()->SetParamName(QStringLiteral("FRIC"));
    ShowSerie(2, "CPT").Graphic()->SetDrawType(dsqdt_table);
    for (int i = 0; i < 3; ++i)
        Series().Serie(i)->ParamAxisSerie()->SetDrawAxis(true);
    TYClass_ValueAxis* axis = Seq->SOParams()->ParameterAchse();
    const QString element = Seq->GetUserClassName();
    const QString firstName = element + QStringLiteral(" - ") + first.GetUserClassName();
    const QString secondName = element + QStringLiteral(" - ") + second.GetUserClassName();
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    auto references = TY_Quarvo::CreateRoot<TYClass_QVC_ElementReferences>();
    const TYL_OTypes dataSequences = OTypeSet({YLOT_DrawDataSequence});
    struct TCase {
        const char* What;
        bool Common;
        bool Quick;
        bool Hidden;
        TYL_OTypes Types;
        QStringList Names;
        std::vector<const TY_Quarvo*> Details;
    };
    const TYL_OTypes withLogs = dataSequences | OTypeSet({YLOT_DrawLog});
    const TCase cases[] = {
        {"common axis", true, true, false, dataSequences, {element}, {nullptr}},
        {"axes of their own, not the table",
         false,
         true,
         false,
         withLogs,
         {firstName, secondName},
         {&first, &second}},
        {"another element type asked", true, true, false, OTypeSet({YLOT_DrawLog}), {}, {}},
        {"quick configuration off", true, false, false, dataSequences, {}, {}},
        {"on a hidden layer", true, true, true, dataSequences, {}, {}},
    };
    const size_t layer = size_t(Seq->ElementLayer());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        axis->SetUseMasterSkala(c.Common);
        axis->SetAllowQuickConfig(c.Quick);
        Graphic->Hidden.set(layer, c.Hidden);
        references->FreeAll();
        Seq->QView_AddElementReferences(range.get(), c.Types, references.get());
        ASSERT_EQ(references->Count(), c.Names.size());
        for (int i = 0; i < references->Count(); ++i) {
            EXPECT_EQ(references->ReferenceAt(i)->ReferenceName(), c.Names.at(i));
            EXPECT_EQ(references->ReferenceAt(i)->FElementarReference, Seq);
            EXPECT_EQ(references->ReferenceAt(i)->FDetailReference, c.Details.at(size_t(i)));
        }
    }
    Graphic->Hidden.reset(layer);
    // A selection configuration the element handles is not offered the
    // range's references: they name value axes.
    references->FreeAll();
    axis->SetAllowQuickConfig(true);
    TYClass_Selector* selector =
        first.ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    selector->SetSelectorName(QStringLiteral("SOIL"));
    selector->SetAllowQuickConfig(true);
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_SelectionSelElement>();
    ASSERT_EQ(Seq->QView_IAmQVClassHandler(selection.get()), Seq);
    Seq->QView_AddElementReferences(selection.get(), dataSequences, references.get());
    EXPECT_EQ(references->Count(), 0);

    // The user picks the second series: its axis takes the range, though the
    // stored name still names the first.
    axis->SetUseMasterSkala(false);
    axis->SetAllowQuickConfig(true);
    references->FreeAll();
    Seq->QView_AddElementReferences(range.get(), dataSequences, references.get());
    ASSERT_EQ(references->Count(), 2);
    range->QVC_ElementReference()->AssignRuntime(references->ReferenceAt(1));
    range->SetElementName(firstName);
    second.ParamAxisSerie()->SetUserVon(3);
    ASSERT_TRUE(Seq->QView_PrepareConfigClass(range.get()));
    EXPECT_EQ(range->UserFrom(), 3);
    range->SetUserFrom(10);
    range->SetUserTo(50);
    Seq->QView_DoPropChange(range.get());
    EXPECT_TRUE(second.ParamAxisSerie()->UserRange());
    EXPECT_EQ(second.ParamAxisSerie()->UserVon(), 10);
    EXPECT_EQ(second.ParamAxisSerie()->UserBis(), 50);
    EXPECT_FALSE(first.ParamAxisSerie()->UserRange());

    // A reference to another element is not this element's, whatever the name.
    range->QVC_ElementReference()->FElementarReference = Frame;
    range->QVC_ElementReference()->FDetailReference = nullptr;
    range->SetElementName(element);
    EXPECT_FALSE(Seq->QView_PrepareConfigClass(range.get()));
    // The referenced series is deleted: nothing resolves, nothing changes.
    range->QVC_ElementReference()->AssignRuntime(references->ReferenceAt(1));
    second.RemoveFromCollection();
    EXPECT_FALSE(Seq->QView_PrepareConfigClass(range.get()));
    EXPECT_NO_THROW(Seq->QView_DoPropChange(range.get()));
    EXPECT_FALSE(first.ParamAxisSerie()->UserRange());
}

TEST_F(DataSeqLegend, SelectionConfigurationsConcernOnlySeriesWithSelectors)
{
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT");
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_SelectionSelElement>();
    EXPECT_EQ(Seq->QView_IAmQVClassHandler(selection.get()), nullptr);
    EXPECT_FALSE(Seq->QView_SelectorParamChange(QStringLiteral("SOIL"), QStringLiteral("S")));
    QStringList names;
    EXPECT_FALSE(Seq->QView_HasQVSelectors(names));

    TYClass_Selector* selector =
        serie.ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    selector->SetSelectorName(QStringLiteral("SOIL"));
    selector->SetAllowQuickConfig(true);
    selector->SetExpressionMacro(QStringLiteral("$SOIL$ = %STRINGPARAM"));
    EXPECT_EQ(Seq->QView_IAmQVClassHandler(selection.get()), Seq);
    EXPECT_TRUE(Seq->QView_HasQVSelectors(names));
    EXPECT_EQ(names, QStringList{QStringLiteral("SOIL")});
    TQuarvoTextList withObjects;
    EXPECT_TRUE(Seq->QView_AddQVSelectors(withObjects));
    ASSERT_EQ(withObjects.size(), 1);
    EXPECT_EQ(withObjects.at(0).Text, QStringLiteral("SOIL"));
    EXPECT_EQ(withObjects.at(0).Object, selector);
    EXPECT_TRUE(Seq->QView_SelectorParamChange(QStringLiteral("soil"), QStringLiteral("S")));
    EXPECT_EQ(selector->SelectorDefaultParam(), QStringLiteral("S")) << "the value is the parameter";
    EXPECT_FALSE(Seq->QView_SelectorParamChange(QStringLiteral("ROCK"), QStringLiteral("S")));
    // A range configuration is no selection.
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    Seq->SOParams()->ParameterAchse()->SetAllowQuickConfig(false);
    EXPECT_EQ(Seq->QView_IAmQVClassHandler(range.get()), nullptr);
}

}  // namespace
