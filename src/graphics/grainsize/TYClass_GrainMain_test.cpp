// The analysis object: its defaults and minute, the combined curve (also
// where it steps back), Koehn points, the class XML of "GRZRESULT" and the
// texts that are no analysis, the report and legend macros, the add-on.
#include "graphics/grainsize/TYClass_GrainMain.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/GrainTestSupport_test.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"

#include <QFile>

#include <cmath>

namespace {

class GrainAnalysis : public GrainTest {
protected:
    // The records as pairs of diameter and percentage in table order, so that a comparison also
    // checks the sorting.
    static std::vector<std::pair<double, double>> Rows(const TYClass_Table& ATable)
    {
        std::vector<std::pair<double, double>> rows;
        for (int i = 0; i < ATable.GetRecordCount(); ++i)
            rows.emplace_back(ATable.GetRecord(i)->GetValueReal(0), ATable.GetRecord(i)->GetValueReal(1));
        return rows;
    }
    // A combined analysis: sieves 2, 0.125, 0.063 and the pan (the finest
    // passes 20 %), and three readings with their diameters and passing set.
    static QuarvoPtr<TYClass_GrainMain> Combined()
    {
        auto main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        main->SetAnalysisType(an_Combined);
        // The residues add up to 100, so the passing is 100, 50 and 20 % at 2, 0.125 and 0.063 mm.
        // They are recalculated here because GetMessVals with true reads the stored results.
        FillSieving(*main->FilterAnalysis(), {2, 0.125, 0.063, 0}, {0, 50, 30, 20});
        main->FilterAnalysis()->RecalcFilterData();
        TYClass_GrainAreometers* readings = main->AlluviumAnalysis()->Readings();
        readings->FreeAll();
        // The first point is deliberately coarser than the 0.063 mm sieve and has more passing
        // than its 20 %, so the two parts of the curve overlap.
        const double points[3][2] = {{0.08, 22}, {0.02, 12}, {0.002, 4}};
        for (const auto& p : points) {
            TYClass_GrainAreometer* r = readings->AddReading(60, 20, 20);
            // Diameter and passing are written straight into the reading without running the
            // sedimentation. They hold as long as GetMessVals is called with true; with false they
            // are recomputed.
            r->SetDiameter(p[0]);
            r->SetPassPercentAll(p[1]);
            r->SetSingleRemainderPercent(1);
        }
        return main;
    }
};

TEST_F(GrainAnalysis, DefaultsAndTheMinute)
{
    auto main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    EXPECT_EQ(main->AnalysisType(), an_None);
    // The clock says 10:15:59; Completed keeps 10:15:00.
    EXPECT_EQ(FormatDateTimeByPattern(QStringLiteral("hh:nn:ss"), main->Completed()),
              QStringLiteral("10:15:00"));
    // Two minutes past midnight is no exact binary fraction of a day, so a plain cut to the minute
    // could land on 00:01. The test pins 00:02.
    main->SetCompleted(45000 + 2 / 1440.0);
    EXPECT_EQ(FormatDateTimeByPattern(QStringLiteral("hh:nn"), main->Completed()), QStringLiteral("00:02"));
    // Both sievings are of the same class; the user name is what tells the pre-sieving from the
    // main one.
    EXPECT_EQ(main->FilterAnalysis()->GetUserClassName(), GetResString(5794));
    EXPECT_EQ(main->PreFilterAnalysis()->GetUserClassName(), GetResString(5695));
    QList<TY_Quarvo*> children;
    main->GetTreeViewChildren(children);
    // Without an analysis type no sub-analysis is listed, just the chart setup and the add-on.
    EXPECT_EQ(children, (QList<TY_Quarvo*>{main->GrainChartSetup(), main->GrainAddon()}));
    // No grain class offers a clipboard format.
    TY_Quarvo::TTY_ClipboardInfo info;
    main->GetClipboardInfo(&TYClass_GrainMain::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
    main->GrainAddon()->GetClipboardInfo(&TYClass_GrainAddon::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
    main->SetAnalysisType(an_Combined);
    main->SetKoehn(1);
    main->SetPreSieve(true);
    // The list still holds the two children from above; getting exactly five shows that it is
    // refilled, not appended to. With Koehn set, the Koehn analysis takes the place of the
    // sedimentation.
    main->GetTreeViewChildren(children);
    EXPECT_EQ(children,
              (QList<TY_Quarvo*>{main->PreFilterAnalysis(), main->FilterAnalysis(), main->KoehnAnalysis(),
                                 main->GrainChartSetup(), main->GrainAddon()}));
}

TEST_F(GrainAnalysis, TheCombinedCurveTrimsTheTableButKeepsEveryPoint)
{
    auto main = Combined();
    auto table = TYClass_GrainMain::CreateResultTable();
    main->GetMessVals(table.get(), true);
    // The reading at 0.08 mm lies above the finest sieve (0.063): the table
    // drops it, the curve keeps it and steps back.
    using R = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Rows(*table), (R{{0.002, 4}, {0.02, 12}, {0.063, 20}, {0.125, 50}, {2, 100}}));
    // Six values against five table rows: the readings in ascending diameter, then the sieves from
    // the finest up. The step back is between index 2 and 3.
    const auto& values = main->GrainCalcs()->Values();
    ASSERT_EQ(values.size(), 6U);
    EXPECT_EQ(values[2].Diameter, 0.08);
    EXPECT_EQ(values[3].Diameter, 0.063);
    // Not summed: the fractions' shares, and everything recomputed first.
    auto shares = TYClass_GrainMain::CreateResultTable();
    main->GetMessVals(shares.get(), false);
    // Nothing stayed on the 2 mm sieve, so its share is 0 where the passing was 100. At 0.125 mm
    // the share is 50 of 100, which happens to equal the passing there. The rows of the recomputed
    // readings are not compared.
    EXPECT_EQ(Rows(*shares).back(), (std::pair<double, double>{2, 0}));
    EXPECT_EQ(Rows(*shares)[Rows(*shares).size() - 2], (std::pair<double, double>{0.125, 50}));

    // A set of only the pan adds no sieve point; an_None adds nothing.
    main->SetAnalysisType(an_Filter);
    FillSieving(*main->FilterAnalysis(), {0}, {10});
    main->GetMessVals(table.get(), true);
    EXPECT_EQ(main->GrainCalcs()->ValueCount(), 0);
    main->SetAnalysisType(an_None);
    // A null table is allowed; the curve in GrainCalcs is still rebuilt, here to no values.
    main->GetMessVals(nullptr, true);
    EXPECT_EQ(main->GrainCalcs()->ValueCount(), 0);
}

TEST_F(GrainAnalysis, KoehnPointsOfAnAreometerAnalysis)
{
    auto main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    main->SetAnalysisType(an_Areometer);
    main->SetKoehn(1);
    TYClass_GrainKoehnAnalysis* koehn = main->KoehnAnalysis();
    // With a net weight of 40, the 20 left at 0.006 mm give 50 % passing. The two coarser sieves
    // are left empty to show that the first is treated differently from the second.
    koehn->Filters()->AddFilter(0.063, 0);
    koehn->Filters()->AddFilter(0.02, 0);
    koehn->Filters()->AddFilter(0.006, 20);
    koehn->Filters()->AddFilter(0, 20);
    koehn->SetNetWeight(40);
    koehn->Recalc();
    auto table = TYClass_GrainMain::CreateResultTable();
    main->GetMessVals(table.get(), true);
    // The empty first sieve gives 100 %, the empty second nothing.
    using R = std::vector<std::pair<double, double>>;
    EXPECT_EQ(Rows(*table), (R{{0.006, 50}, {0.063, 100}}));
    // The same Koehn data leave one point in a combined analysis, where the areometer type gave
    // two.
    main->SetAnalysisType(an_Combined);
    main->GetMessVals(table.get(), true);
    EXPECT_EQ(main->GrainCalcs()->ValueCount(), 1);
}

TEST_F(GrainAnalysis, GRZRESULTRoundTripsAndBadTextsGiveNoAnalysis)
{
    auto main = PublishedSieving();
    main->SetNumber(QStringLiteral("K-17"));
    main->GrainAddon()->SetDg(0.75);
    main->GrainAddon()->SetDIN18196(QStringLiteral("SI"));
    const QString xml = main->SaveToClassXMLString();
    QString problem;
    QuarvoPtr<TYClass_GrainMain> back = LoadGrainMainFromText(xml, &problem);
    ASSERT_TRUE(back) << problem.toStdString();
    EXPECT_EQ(back->Number(), QStringLiteral("K-17"));
    EXPECT_EQ(back->FilterAnalysis()->FilterCount(), 13);
    EXPECT_NEAR(back->FilterAnalysis()->FilterAt(5)->PassPercent(), 66.7263, 1e-4);
    const QString macros = QStringLiteral("$%GRAINd10$ $%GRAINDg$ $%GRAINDIN18196$ $%GRAININDICATORS$");
    // Comparing both objects shows that nothing was lost on the way; the literal below also
    // catches an error that the two would share.
    EXPECT_EQ(back->CalculateReportValues(macros), main->CalculateReportValues(macros));
    EXPECT_EQ(back->CalculateReportValues(macros), QStringLiteral("0.2281 0.75 SI 01621"));

    struct TBad {
        const char* Name;
        QString Text;
    };
    const QString entity =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
    // The texts aim at different limits. The tag case holds 400002 "<" in about 1.6 million
    // characters, far below the size limit, so it is the tag count that refuses it. The last text
    // is valid class XML, but of a sieve and not of an analysis.
    for (const TBad& bad :
         {TBad{"empty", QString()}, TBad{"no XML", QStringLiteral("<not an analysis")},
          TBad{"entity", entity}, TBad{"too large", QString(kGrainResultMaxChars + 1, QLatin1Char(' '))},
          TBad{"too many tags", QStringLiteral("<a>") + QStringLiteral("<b/>").repeated(kGrainResultMaxTags) +
                                    QStringLiteral("</a>")},
          TBad{"other class", TY_Quarvo::CreateRoot<TYClass_GrainFilter>()->SaveToClassXMLString()}}) {
        // Cleared for each text, so that a message left by the previous one cannot pass for this
        // one's.
        problem.clear();
        EXPECT_EQ(LoadGrainMainFromText(bad.Text, &problem), nullptr) << bad.Name;
        EXPECT_FALSE(problem.isEmpty()) << bad.Name;
    }
}

TEST_F(GrainAnalysis, ReportAndLegendMacros)
{
    auto none = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    // No type is set, so there is no curve: U, d10 and the indicators come out empty, while Dg, a
    // stored number, prints as 0.00.
    none->SetNumber(QStringLiteral("N1"));
    // "$...$" in any case is replaced, the bare name is not.
    EXPECT_EQ(none->CalculateReportValues(QStringLiteral(
                  "[$%GRAIN_U$|$%GRAINd10$|$%GRAININDICATORS$|$%GRAINDg$|$%grainexnr$|%GRAINExNr]")),
              QStringLiteral("[|||0.00|N1|%GRAINExNr]"));

    auto main = PublishedSieving();
    main->SetPerson(QStringLiteral("A. Lab"));
    main->SetCompleted(45352.5);  // 01.03.2024
    main->FilterAnalysis()->SetLoss(12.5);
    // Both values test the rounding to two decimals. 9.125 is an exact tie, which rounding to even
    // would turn into 9.12. 1.005 is stored slightly below its decimal value, so plain binary
    // rounding would give 1.00 instead of 1.01.
    main->GrainAddon()->SetFg(9.125);
    main->GrainAddon()->SetDs(1.005);
    EXPECT_EQ(
        main->CalculateReportValues(QStringLiteral(
            "$%GRAINExPerson$ $%GRAINAccDate$ $%GRAINSampleMassF$ $%GRAINLossF$ $%GRAINLargestGrainFPre$ "
            "$%GRAINFg$ $%GRAINDs$ $%GRAIN_U$ $%GRAINKf_Beyer$")),
        QStringLiteral("A. Lab 01.03.2024 9500 12.5 63 9.13 1.01 6.9819 4.163E-04"));
    QStringList legend{QStringLiteral("$%GRAINExPerson$, $%GRAINFg$"), QStringLiteral("$%GRAINd60$")};
    // The analysis replaces its own macros, such as the person and Fg. Characteristic values such
    // as d60 are the task of GrainCalcs, which needs the curve from GetMessVals first.
    main->CalculateLegendMacros(legend);
    EXPECT_EQ(legend[0], QStringLiteral("A. Lab, 9.13"));
    main->GetMessVals(nullptr, true);
    main->GrainCalcs()->CalculateLegendMacros(legend);
    EXPECT_EQ(legend[1], QStringLiteral("1.5927"));
}

TEST_F(GrainAnalysis, TheAddOnComputesDgFgAndTheGroup)
{
    auto main = PublishedSieving();
    TYClass_GrainAddon* addon = main->GrainAddon();
    // A value other than the default 0, so that an unchanged Dg can be told from one that was
    // reset.
    addon->SetDg(3);
    addon->CalcDg();  // the series asks, no policy answers No: Dg stays
    EXPECT_EQ(addon->Dg(), 3);
    addon->CalcFg();
    EXPECT_EQ(addon->Fg(), 10);
    addon->CalcDIN18196();
    EXPECT_EQ(addon->DIN18196(), QStringLiteral("SI"));
    // An add-on created as a root has no analysis above it to read from; CalcFg must cope with
    // that.
    auto orphan = TY_Quarvo::CreateRoot<TYClass_GrainAddon>();
    EXPECT_NO_THROW(orphan->CalcFg());
}

// A stored combined analysis (the published sieving with three readings):
// the stored form must keep reading as it was written.
TEST_F(GrainAnalysis, AStoredCombinedAnalysisReadsAsWritten)
{
    QFile file(QStringLiteral(QUARVO_TESTDATA "/combined_analysis.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString problem;
    QuarvoPtr<TYClass_GrainMain> main = LoadGrainMainFromText(QString::fromUtf8(file.readAll()), &problem);
    ASSERT_TRUE(main) << problem.toStdString();
    EXPECT_EQ(main->AnalysisType(), an_Combined);
    EXPECT_EQ(main->Number(), QStringLiteral("K-17"));
    ASSERT_EQ(main->AlluviumAnalysis()->ReadingCount(), 3);
    EXPECT_EQ(main->AlluviumAnalysis()->Areometer()->Name(), QStringLiteral("H1"));
    auto table = TYClass_GrainMain::CreateResultTable();
    // With false the sieving and the readings are recomputed, so the checks below do not rest on
    // results stored in the file.
    main->GetMessVals(table.get(), false);
    // The readings join the finest sieve (0.3 %) after DIN.
    const TYClass_GrainAreometer* first = main->AlluviumAnalysis()->ReadingAt(0);
    // The finest sieve passes 30 of 9500, or 0.316 %. The reading 9 stands for 29.03 % of that, so
    // about 0.092 % of the whole sample.
    EXPECT_NEAR(first->PassPercentAll(), 30 / 9500.0 * 100 * (100 / 31.0 * 9) / 100, 1e-9);
    EXPECT_GT(first->Diameter(), main->AlluviumAnalysis()->ReadingAt(1)->Diameter());
    // d10 is the same as for the sieving alone, because the readings lie below 0.32 % passing and
    // do not reach 10 %.
    EXPECT_EQ(main->CalculateReportValues(
                  QStringLiteral("$%GRAINExNr$ $%GRAINAccDate$ $%GRAINd10$ $%GRAINDIN18196$")),
              QStringLiteral("K-17 01.03.2024 0.2281 SI"));
}

}  // namespace
