// The report definition: its children and defaults, the define step on load
// (legacy header, grain tables), the kind queries over report types and data
// sources, the column widths scaled to a fixed report width (halves to
// even), the tree's children per kind and the programme hand-over.
#include "graphics/reports/TYClass_Report.h"

#include "core/TY_QuarvoDialogs.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/reports/ReportsTestSupport_test.h"

#include <QtGlobal>

namespace {

// Stands in for the message dialogs: each call is kept as one string, so a test can check what was
// shown, how often and in which order, and the answer is a fixed 0.
class RecordingDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // Text, caption and the type as a number are joined with bars, for example "First choose
        // the datatype|Unknown data source|2". The buttons, the position and the remaining
        // arguments are not recorded, so no test here can rely on them.
        Shown << Text + QLatin1Char('|') + Caption + QLatin1Char('|') + QString::number(int(DlgType));
        return 0;
    }
    QStringList Shown;
};

// Records the libraries it is asked to load.
class RecordingSignRegistry : public IQuarvoSignRegistry {
public:
    // The object installs itself as the global registry and keeps the one it replaces. The
    // destructor puts that one back, so two recorders must be destroyed in the reverse order of
    // their creation, as local scopes do.
    RecordingSignRegistry() : FBefore(SetQuarvoSignRegistry(this)) {}
    ~RecordingSignRegistry() override { SetQuarvoSignRegistry(FBefore); }
    // Repeated names are kept, so the list has one entry per load request and not one per library.
    void LoadSignLib(const QString& LibName, bool) override { Loaded << LibName; }
    void FillWithHatch(TQuarvoDC*, const TWO_System&, TY_Quarvo*, qint32, qint32, qint32, bool, bool,
                       const TDrawSign&, const QString&, const QRegion&) override
    {
    }
    QImage CreateSignBitmap(TQuarvoDC&, const TWO_System&, qint32&, qint32&, qint32, bool, bool,
                            const TDrawSign&, const QString&) override
    {
        return {};
    }
    QStringList Loaded;

private:
    // Borrowed, not owned: the registry that was active before this one, which may be null.
    IQuarvoSignRegistry* FBefore;
};

}  // namespace

namespace {

class ReportDefinition : public ReportsTest {
protected:
    // Builds a definition of the given kind. The data source is empty unless given, which is
    // itself a case under test. The caller owns the result, and the setters run after CreateRoot,
    // so whatever they do not touch keeps its default.
    QuarvoPtr<TYClass_Report> Report(TGrfReportType AType, TGrfCalcReportType ACalc,
                                     const QString& ASource = {})
    {
        auto report = TY_Quarvo::CreateRoot<TYClass_Report>();
        report->SetReportType(AType);
        report->SetCalcReportType(ACalc);
        report->ReportDataSource()->SetDataSource(ASource);
        return report;
    }
};

TEST_F(ReportDefinition, ANewDefinitionIsBasicWithEveryChild)
{
    auto report = TY_Quarvo::CreateRoot<TYClass_Report>();
    EXPECT_EQ(report->ReportType(), grfrp_basic);
    EXPECT_EQ(report->CalcReportType(), grfcrp_unknown);
    EXPECT_TRUE(report->PluginName().isEmpty());
    EXPECT_TRUE(report->ReportHeader()->DrawHeader());
    // Pairs each child with the item number it is expected to carry as Ident. The tree test
    // further down names children by these same numbers, so 4 there is the data source and 3 the
    // layout.
    const std::vector<std::pair<int, const TY_Quarvo*>> children = {
        {2, report->ReportCols()},
        {3, report->ReportLayout()},
        {4, report->ReportDataSource()},
        {6, report->ListComparison()},
        {7, report->ReportStat()},
        {8, report->ReportYearStat()},
        {10, report->ReportHeader()},
        {11, report->ReportLabor()},
        {12, report->PlausiCalculator()},
        {13, report->ReportGrainConfigA()},
        {14, report->ReportGrainConfigF()},
        {15, report->ReportGrainConfigMain()},
        {16, report->ReportBottomFooter()},
        {17, report->ReportTopFooter()},
        {18, report->ReportGrainConfigFPre()},
        {19, report->ReportColsDef()},
    };
    for (const auto& [ident, child] : children) {
        // An ASSERT and not an EXPECT, because the next lines dereference the child.
        ASSERT_NE(child, nullptr) << ident;
        EXPECT_EQ(child->Ident, ident);
        EXPECT_EQ(child->ParentQuarvo, report.get()) << ident;
    }
    EXPECT_EQ(report->ReportLayout()->TopMargin(), 20);
    EXPECT_EQ(report->ReportLayout()->RightMargin(), 20);
    EXPECT_FALSE(report->ReportLayout()->SinglePageContinue());
    // The two sieve tables are one class; the pre-sieving one names itself so.
    Texts.Set(5794, QStringLiteral("Sieve analysis"));
    Texts.Set(5695, QStringLiteral("Presieve"));
    // Both calls look their title up by text number, so the two texts have to be set first.
    EXPECT_EQ(report->ReportGrainConfigF()->GetUserClassName(), QStringLiteral("Sieve analysis"));
    EXPECT_EQ(report->ReportGrainConfigFPre()->GetUserClassName(), QStringLiteral("Presieve"));
    // The parameters bring a complete report of their own, with no step needed to create it.
    auto params = TY_Quarvo::CreateRoot<TYClass_ReportParams>();
    ASSERT_NE(params->Report(), nullptr);
    EXPECT_EQ(params->Report()->ReportType(), grfrp_basic);
}

TEST_F(ReportDefinition, LoadingSetsTheHeaderByAgeAndKind)
{
    // Stored before headers existed: no header.
    auto legacy = TY_Quarvo::CreateRoot<TYTest_LegacyReport>();
    legacy->SetReportType(grfrp_calculated);
    legacy->SetCalcReportType(grfcrp_Statistic);
    // The legacy object is written and read back as the current class, which is what makes the
    // load step run. The calculated type has to survive this while the header is switched off.
    auto loaded = ThroughStream<TYClass_Report>(*legacy);
    EXPECT_EQ(loaded->CalcReportType(), grfcrp_Statistic);
    // A new definition has DrawHeader set to true, so false here can only come from loading.
    EXPECT_FALSE(loaded->ReportHeader()->DrawHeader());
    // A calculated type the program does not know reads as none.
    legacy->SetCalcReportType(42);
    // The number 42 lies outside the known calculated types, so the loaded report falls back to
    // grfcrp_unknown instead of carrying the number on.
    EXPECT_EQ(ThroughStream<TYClass_Report>(*legacy)->CalcReportType(), grfcrp_unknown);

    // A stored header keeps its setting, except for the grain tables.
    for (int type = grfcrp_unknown; type <= grfcrp_GrainFPre; ++type) {
        auto report = Report(grfrp_calculated, TGrfCalcReportType(type));
        report->ReportHeader()->SetDrawHeader(true);
        // Relies on the enum order: the grain kinds run from grfcrp_GrainF to grfcrp_GrainFPre at
        // the end. A new kind placed in that range would be expected here to be a grain table.
        const bool grain = type >= grfcrp_GrainF;
        // The header was set to true just above, so a grain table must lose it on load and each
        // other kind must keep it.
        EXPECT_EQ(ThroughStream<TYClass_Report>(*report)->ReportHeader()->DrawHeader(), !grain) << type;
        // Asked of the report that was never streamed: the kind follows from the type settings
        // alone, without a load.
        EXPECT_EQ(report->IsReportGrain(), grain) << type;
    }
    // A basic report of a grain number is no grain table.
    auto basic = Report(grfrp_basic, grfcrp_GrainA);
    // The calculated type counts only while the report type is grfrp_calculated. Here it holds a
    // grain number but the report is basic, so the header stays.
    EXPECT_TRUE(ThroughStream<TYClass_Report>(*basic)->ReportHeader()->DrawHeader());
}

TEST_F(ReportDefinition, KindsFollowTypeAndDataSource)
{
    // One row gives the type, the calculated type and the source, then the letters of the queries
    // that must answer true. Queries whose letter is absent must answer false, so a row checks
    // them in both directions.
    struct Case {
        TGrfReportType Type;
        TGrfCalcReportType Calc;
        QString Source;
        QString Expected;  // the queries that answer true
        QString Sequence;
    };
    // L list comparison, S statistic, Y year statistic, B laboratory, P plausibility,
    // G grain, U plug-in, M measurement report, m basic measurement report, Q query,
    // O "->UTQREP", V object data, D data sequence, Z sequence summary, H handles
    // sequences, Y dynamic measurements (y).
    const std::vector<Case> cases = {
        {grfrp_basic, grfcrp_unknown, "LOC_ABC", "V", ""},
        {grfrp_basic, grfcrp_unknown, "->SMPREP", "Mm", ""},
        {grfrp_basic, grfcrp_unknown, "->UTQREP", "QO", ""},
        {grfrp_basic, grfcrp_unknown, "-> Query 1", "Q", ""},
        {grfrp_basic, grfcrp_unknown, ">DS:Seq", "VDH", "Seq"},
        {grfrp_basic, grfcrp_unknown, ">ds:Seq", "V", ""},
        {grfrp_basic, grfcrp_unknown, "%dssumtab", "VZH", ""},
        {grfrp_calculated, grfcrp_Statistic, "%dssumtab", "SM", ""},
        {grfrp_basic, grfcrp_unknown, ">DYM:Levels", "Vy", ""},
        {grfrp_calculated, grfcrp_ListCompare, "->SMPREP", "LM", ""},
        {grfrp_calculated, grfcrp_YearStatistic, "", "YM", ""},
        {grfrp_calculated, grfcrp_Labor, "", "BM", ""},
        {grfrp_calculated, grfcrp_Plausi, "", "PM", ""},
        {grfrp_calculated, grfcrp_GrainMain, "", "GM", ""},
        {grfrp_plugin, grfcrp_Statistic, "", "U", ""},
    };
    // The rows show which setting wins. "%dssumtab" makes a basic report a sequence summary (VZH),
    // but a calculated statistic over it is only SM. A plug-in report answers U alone, even with
    // grfcrp_Statistic set. The prefix is case-sensitive: ">DS:Seq" gives VDH, while ">ds:Seq"
    // gives V.
    for (const Case& c : cases) {
        auto r = Report(c.Type, c.Calc, c.Source);
        QString got;
        // Upper and lower case are different letters here: Y is the year statistic and y the
        // dynamic measurement report, M is any measurement report and m a basic one.
        const std::vector<std::pair<QChar, bool>> answers = {
            {u'L', r->IsListComparison()},      {u'S', r->IsReportStatistic()},
            {u'Y', r->IsReportYearStatistic()}, {u'B', r->IsLaborReport()},
            {u'P', r->IsPlausiReport()},        {u'G', r->IsReportGrain()},
            {u'U', r->IsReportPlugin()},        {u'M', r->IsMessReport()},
            {u'm', r->IsBasicMessReport()},     {u'Q', r->IsReportQuery()},
            {u'O', r->IsReportYOMQuery()},      {u'V', r->IsSVDataReport()},
            {u'D', r->IsDataSequenceReport()},  {u'Z', r->IsDataSequenceSummaryReport()},
            {u'H', r->HandleDataSequences()},   {u'y', r->IsDynamicMeasurementReport()},
        };
        for (const auto& [letter, yes] : answers)
            if (yes) got += letter;
        // Both strings are sorted, so a row may list its letters in any order. For ">DS:Seq" both
        // sides become DHV.
        QString sorted = got, expected = c.Expected;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.Source.toStdString() << " " << int(c.Type) << "/" << int(c.Calc);
        // Preset to a wrong value, to show that the call clears the name when the source has no
        // sequence: "LOC_ABC" must give an empty name, not "stale".
        QString name = QStringLiteral("stale");
        r->GetReportDataSourceSequenceName(name);
        EXPECT_EQ(name, c.Sequence) << c.Source.toStdString();
        r->GetDataSequenceName(nullptr, QString(), name);
        EXPECT_EQ(name, c.Sequence) << "without object the name as stored";
        // Follows the source alone and not the kind: true for the basic report and the list
        // comparison over "->SMPREP", false for a laboratory report with an empty source, although
        // that one is a measurement report too.
        EXPECT_EQ(r->CanUseLayerSelections(), c.Source == QLatin1String("->SMPREP"));
    }

    // A statistic over a table or query takes its parameters by hand, in its own editor.
    auto r = Report(grfrp_calculated, grfcrp_Statistic, QStringLiteral("LOC_ABC"));
    EXPECT_TRUE(r->ReportStat()->UseManualParams());
    // Compares addresses, so it asks for exactly this frame class and not merely for one of the
    // same name.
    EXPECT_EQ(&r->ReportStat()->GetFrameClass(nullptr), &TYFrame_ReportStatLocData::QClass);
    // The source changes on the same report, so the manual parameters and the editor must follow
    // the current source and not the one set first.
    r->ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_FALSE(r->ReportStat()->UseManualParams());
    EXPECT_NE(&r->ReportStat()->GetFrameClass(nullptr), &TYFrame_ReportStatLocData::QClass);
    EXPECT_FALSE(r->IsReportGesamtStatistic());
    // This setting on the statistic child is what turns both queries below to true; the check just
    // above shows that the kind alone is not enough.
    r->ReportStat()->SetMergeAllMFrameObjects(true);
    EXPECT_TRUE(r->IsReportGesamtStatistic());
    EXPECT_TRUE(r->UseMergedMFrameStatistic());
    r = Report(grfrp_calculated, grfcrp_Labor);
    // Two conditions have to meet: the setting is on and there is more than one analysis. The
    // setting alone gives false, and a count of 3 then gives true.
    r->ReportLabor()->SetShowMultiAnalyses(true);
    EXPECT_FALSE(r->IsLaborReportMultiAnalyses()) << "one analysis is no combination";
    r->ReportLabor()->SetMultiAnalysesCount(3);
    EXPECT_TRUE(r->IsLaborReportMultiAnalyses());
    EXPECT_FALSE(r->HasFooters());
    // One line in one of the two footers is enough. The query looks at the lines and not at the
    // kind: a laboratory report does not list its footers in the tree and still answers true.
    r->ReportTopFooter()->FooterLines()->AddClassToCollection(TYClass_ReportFooterLine::QClass);
    EXPECT_TRUE(r->HasFooters());
}

TEST_F(ReportDefinition, AnEmptyDataSourceIsReportedOnce)
{
    RecordingDialogs dialogs;
    // The dialogs are reached through a global pointer to this local object. The checks up to the
    // reset are EXPECTs, which do not leave the function, so the pointer is always taken back
    // before the object dies.
    SetQuarvoDialogs(&dialogs);
    Texts.Set(3729, QStringLiteral("First choose the datatype"));
    Texts.Set(3730, QStringLiteral("Unknown data source"));
    auto report = Report(grfrp_calculated, grfcrp_Statistic);
    // The query itself shows the message when the source is empty, so calling it has a visible
    // effect.
    EXPECT_FALSE(report->HasSelectedDataSource());
    report->ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_TRUE(report->HasSelectedDataSource());
    SetQuarvoDialogs(nullptr);
    // Exactly one entry: the first call reported the empty source and the second, with a source
    // set, stayed silent.
    EXPECT_EQ(dialogs.Shown, QStringList{"First choose the datatype|Unknown data source|2"});
}

TEST_F(ReportDefinition, TheFillsSignLibrariesAreLoaded)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ReportParams>();
    // The report belongs to the parameters, so this reference and the pointers taken from it below
    // are valid only while params lives.
    TYClass_Report& report = *params->Report();
    // A new report already has a first column, so the cell design can be added without creating
    // one.
    auto* design = QuarvoCast<TYClass_YReportCellDesign>(
        report.ReportCols()->ColumnAt(0)->CellDesigns()->AddClassToCollection(
            TYClass_YReportCellDesign::QClass));
    auto* line = QuarvoCast<TYClass_ReportLaborLine>(
        report.ReportLabor()->LaborLines()->AddClassToCollection(TYClass_ReportLaborLine::QClass));
    // Only this fill gets a name of its own, so its load can be told apart from the others.
    line->LineText()->BackGround()->GetSign()->SignDefs()->SetSignTab(QStringLiteral("TEXTLIB"));
    {
        // The inner scope ends this recorder before the next is created, so the second one starts
        // with an empty list and replaces the original registry.
        RecordingSignRegistry registry;
        params->LoadSgnSymTabs(QString());
        // Four fills, four loads: the layout background, the header design, the cell design and
        // the laboratory line. An empty name leaves each fill its own library, and the shared
        // default is requested three times, not once.
        EXPECT_EQ(registry.Loaded, (QStringList{"QUARDEF", "QUARDEF", "QUARDEF", "TEXTLIB"}))
            << "each fill's own library";
    }
    RecordingSignRegistry registry;
    // A name that is not empty replaces the library in each fill before loading. The checks below
    // read it back from the settings, so "TEXTLIB" is overwritten and not just passed over for
    // this load.
    params->LoadSgnSymTabs(QStringLiteral("MYLIB"));
    EXPECT_EQ(registry.Loaded, (QStringList{"MYLIB", "MYLIB", "MYLIB", "MYLIB"}));
    EXPECT_EQ(design->BackGround()->GetSign()->SignDefs()->SignTab(), QStringLiteral("MYLIB"));
    EXPECT_EQ(report.ReportLayout()->BackGround()->SignDefs()->SignTab(), QStringLiteral("MYLIB"));
    EXPECT_EQ(report.ReportHeader()->Design()->GetSign()->SignDefs()->SignTab(), QStringLiteral("MYLIB"));
    EXPECT_EQ(line->LineText()->BackGround()->GetSign()->SignDefs()->SignTab(), QStringLiteral("MYLIB"));
}

TEST_F(ReportDefinition, FixedReportWidthScalesColumnsHalvesToEven)
{
    // Columns, Empty and Expected run in parallel, one entry per column, and must have the same
    // length: the loop indexes Empty by the position in Columns.
    struct Case {
        bool Fixed;
        qint32 Width;
        std::vector<int> Columns;
        std::vector<bool> Empty;
        std::vector<int> Expected;
    };
    // Each width is column times fixed width divided by the sum of the columns not marked empty:
    // 400 * 1000 / 500 = 800. Columns are rounded one by one, so the total may miss the fixed
    // width: 1003 over two equal columns gives 502 + 502 = 1004. The empty column of 500 gets 500
    // * 1000 / 500 = 1000 on top. With only empty columns the sum is 0 and the result is 0.
    const std::vector<Case> cases = {
        {true, 1000, {400, 100}, {false, false}, {800, 200}},
        // 500.5 and 501.5: the even neighbour (a rounding away from zero gives 501 and 502).
        {true, 1001, {250, 250}, {false, false}, {500, 500}},
        {true, 1003, {250, 250}, {false, false}, {502, 502}},
        // 1.5 and 2.5 (the fixed width scaled by 1.5 over two equal columns).
        {true, 3, {1, 1}, {false, false}, {2, 2}},
        {true, 5, {1, 1}, {false, false}, {2, 2}},
        // A column marked empty does not count in the sum, and still gets its share.
        {true, 1000, {400, 100, 500}, {false, false, true}, {800, 200, 1000}},
        {true, 1000, {400}, {true}, {0}},
        {false, 1000, {400, 100}, {false, false}, {400, 100}},
    };
    for (const Case& c : cases) {
        auto report = Report(grfrp_basic, grfcrp_unknown);
        TYClass_ReportCols& columns = *report->ReportCols();
        // A new definition already has a column, which would join the sum and add an entry to the
        // result.
        columns.FreeAll();
        for (size_t i = 0; i < c.Columns.size(); ++i) {
            auto* column =
                QuarvoCast<TYClass_ReportCol>(columns.AddClassToCollection(TYClass_ReportCol::QClass));
            column->ColParams()->SetColumnWidth(quint16(c.Columns[i]));
            column->ColParams()->IsEmptyColumn = c.Empty[i];
        }
        report->ReportColsDef()->SetUseReportWidthFixed(c.Fixed);
        report->ReportColsDef()->SetReportWidthFixed(c.Width);
        // Has to run after the widths, the empty marks and the fixed width are set. Its result
        // goes to ColumnWidthDynamic, which is read below.
        report->PrepareColWide();
        std::vector<int> got;
        for (int i = 0; i < columns.Count(); ++i)
            got.push_back(columns.ColumnAt(i)->ColParams()->ColumnWidthDynamic);
        EXPECT_EQ(got, c.Expected) << c.Width;
    }
}

TEST_F(ReportDefinition, TheTreeShowsTheChildrenOfTheKind)
{
    // Turns a list of children into their item numbers, such as "4,6,2,10,3", so one comparison
    // covers both the choice and the order.
    auto names = [](const std::vector<TY_Quarvo*>& AChildren) {
        QStringList list;
        for (const TY_Quarvo* child : AChildren)
            list << QString::number(child->Ident);
        return list.join(QLatin1Char(','));
    };
    struct Case {
        TGrfReportType Type;
        TGrfCalcReportType Calc;
        const char* Children;
        const char* Layout;
    };
    // A basic report shows the column defaults (19) where the calculated kinds with columns show
    // the columns themselves (2). The layout (3) closes each list that is not empty, and the top
    // footer (17) stands before the bottom one (16). A calculated report of unknown type and a
    // plug-in show no children.
    const std::vector<Case> cases = {
        {grfrp_basic, grfcrp_unknown, "4,19,10,17,16,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_ListCompare, "4,6,2,10,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_Statistic, "4,7,2,10,17,16,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_Plausi, "4,12,2,10,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_YearStatistic, "4,8,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_Labor, "4,11,2,10,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_GrainF, "14,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_GrainA, "13,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_GrainMain, "15,3", "9,5"},
        {grfrp_calculated, grfcrp_GrainFPre, "18,3", "9,5,6,7"},
        {grfrp_calculated, grfcrp_unknown, "", "9,5,6,7"},
        {grfrp_plugin, grfcrp_unknown, "", "9,5,6,7"},
    };
    for (const Case& c : cases) {
        auto report = Report(c.Type, c.Calc);
        EXPECT_EQ(names(report->TreeChildren()), QString::fromLatin1(c.Children))
            << int(c.Type) << int(c.Calc);
        // The layout's own children depend on the report it belongs to: under grfcrp_GrainMain
        // only 9 and 5 remain.
        EXPECT_EQ(names(report->ReportLayout()->TreeChildren()), QString::fromLatin1(c.Layout));
    }
    EXPECT_TRUE(TY_Quarvo::CreateRoot<TYClass_ReportLayout>()->TreeChildren().empty()) << "no report above";
}

TEST_F(ReportDefinition, ProgrammesAndDataTypesByKind)
{
    QString type, programme;
    // Starts as true, so the false expected below proves that the call sets it even when it
    // returns false.
    bool select = true;
    auto basic = Report(grfrp_basic, grfcrp_unknown);
    EXPECT_FALSE(basic->GetMesProgram(type, programme, select));
    EXPECT_FALSE(select);
    EXPECT_FALSE(basic->SetMesProgram(QStringLiteral("D1"), QStringLiteral("P")));

    auto comparison = Report(grfrp_calculated, grfcrp_ListCompare);
    // The comparison keeps its own data type. Handing over "XX" with a programme must leave "D1"
    // in place, unlike the statistic below, which takes both.
    comparison->ListComparison()->Base()->SetDataType(QStringLiteral("D1"));
    EXPECT_TRUE(comparison->SetMesProgram(QStringLiteral("XX"), QStringLiteral("Prog")));
    EXPECT_TRUE(comparison->GetMesProgram(type, programme, select));
    EXPECT_EQ(type + QLatin1Char('/') + programme, QStringLiteral("D1/Prog"))
        << "only the programme is taken";
    EXPECT_FALSE(select);

    auto statistic = Report(grfrp_calculated, grfcrp_Statistic);
    EXPECT_TRUE(statistic->SetMesProgram(QStringLiteral("D2"), QStringLiteral("Prog2")));
    EXPECT_TRUE(statistic->GetMesProgram(type, programme, select));
    EXPECT_EQ(type + QLatin1Char('/') + programme, QStringLiteral("D2/Prog2"));
    EXPECT_TRUE(select);
    // With manual parameters there is no programme to report, although one was set just before.
    statistic->ReportStat()->SetParameterSourceType(pms_Manuell);
    EXPECT_FALSE(statistic->GetMesProgram(type, programme, select));

    auto labor = Report(grfrp_calculated, grfcrp_Labor);
    EXPECT_FALSE(labor->SetMesProgram(QStringLiteral("D3"), QStringLiteral("P3"))) << "no programme line";
    auto* line = QuarvoCast<TYClass_ReportLaborLine>(
        labor->ReportLabor()->LaborLines()->AddClassToCollection(TYClass_ReportLaborLine::QClass));
    // The laboratory report keeps its programme in a line of this type. Without one there is
    // nowhere to put it and SetMesProgram returns false.
    line->SetLineType(rplb_MesProg);
    EXPECT_TRUE(labor->SetMesProgram(QStringLiteral("D3"), QStringLiteral("P3")));
    EXPECT_TRUE(labor->GetMesProgram(type, programme, select));
    EXPECT_EQ(type + QLatin1Char('/') + programme, QStringLiteral("D3/P3"));
    EXPECT_TRUE(select);

    // The data types: the table selection's first, then those of the kind.
    struct Case {
        TGrfCalcReportType Calc;
        QString Expected;
    };
    // One report is given a data type in each place that can hold one, each with its own prefix.
    // The prefix in the result then tells which child was read when only the calculated type
    // changes.
    auto report = Report(grfrp_calculated, grfcrp_ListCompare);
    // In such a macro the part before the colon is the data type and the part after it the field:
    // "$SEL:A$" counts as type SEL here and as query field SEL.A at the end.
    report->ReportDataSource()->TableSelection()->SetExpressionMacro(QStringLiteral("$SEL:A$ > 1"));
    report->ListComparison()->Base()->SetDataType(QStringLiteral("LCD"));
    report->ReportStat()->ManuellParams()->AddParam(QStringLiteral("STA:X"));
    // The parameter STA:X is a manual one, so the statistic has to use the manual source for it to
    // count.
    report->ReportStat()->SetParameterSourceType(pms_Manuell);
    report->ReportYearStat()->SetFormula(QStringLiteral("$YRS:LEVEL$*2"));
    auto* rule = QuarvoCast<TYClass_Plausibility>(
        report->PlausiCalculator()->Plausibilities()->AddClassToCollection(TYClass_Plausibility::QClass));
    rule->SetFormula(QStringLiteral("$PLA:PH$ < 7"));
    auto* labLine = QuarvoCast<TYClass_ReportLaborLine>(
        report->ReportLabor()->LaborLines()->AddClassToCollection(TYClass_ReportLaborLine::QClass));
    labLine->LineParam()->SetParameterName(QStringLiteral("LAB:FE"));
    report->ReportCols()->ColumnAt(0)->TextParams()->SetText(QStringLiteral("$COL:Z$"));
    const std::vector<Case> cases = {
        {grfcrp_ListCompare, "SEL,LCD"}, {grfcrp_Statistic, "SEL,STA"}, {grfcrp_YearStatistic, "SEL,YRS"},
        {grfcrp_Labor, "SEL,LAB"},       {grfcrp_Plausi, "SEL,PLA"},    {grfcrp_GrainA, "SEL"},
    };
    // COL is missing from each of these rows: the text of the column adds no data type for the
    // calculated kinds. The grain table adds nothing of its own, so only SEL remains.
    for (const Case& c : cases) {
        report->SetCalcReportType(c.Calc);
        QStringList list;
        report->GetUsedDatTypes(list);
        EXPECT_EQ(list.join(QLatin1Char(',')), c.Expected) << int(c.Calc);
    }
    // The calculated type is still grfcrp_GrainA from the last row, but a basic report ignores it
    // and reads its columns.
    report->SetReportType(grfrp_basic);
    QStringList list;
    report->GetUsedDatTypes(list);
    EXPECT_EQ(list.join(QLatin1Char(',')), QStringLiteral("SEL,COL"));

    // The query fields: the columns' and the table selection's; a statistic adds its parameters.
    QStringList fields;
    report->AddQueryFieldNames(fields);
    // The order differs from that of the data types: here the columns come first and the table
    // selection last.
    EXPECT_EQ(fields.join(QLatin1Char(',')), QStringLiteral("COL.Z,SEL.A"));
    report->SetReportType(grfrp_calculated);
    report->SetCalcReportType(grfcrp_Statistic);
    // Emptied because the same list is filled again and compared as a whole.
    fields.clear();
    report->AddQueryFieldNames(fields);
    // The parameter of the statistic goes between the columns and the table selection.
    EXPECT_EQ(fields.join(QLatin1Char(',')), QStringLiteral("COL.Z,STA.X,SEL.A"));
}

}  // namespace
