// The grain curve of a sample: the analysis restored from the class XML in
// "GRZRESULT", its curve, curve areas and legends; texts that are no
// analysis, samples without one and a missing factory draw nothing.
#include "graphics/charts/mesdata/Quarvo_GrainSeries.h"

#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/logs/TYClass_LegendMacros.h"

namespace {

// An analysis whose stored form is its curve-area set: restoring it goes
// through the real class XML reader.
class FakeGrainAnalysis : public IGrainAnalysis {
public:
    // Both objects exist from the start, so the accessors never return null and MakeGrainSerie
    // copies from them in each successful run.
    FakeGrainAnalysis()
    {
        Areas = TY_Quarvo::CreateRoot<TYClass_GrainConfCurveAreas>();
        Poly = TY_Quarvo::CreateRoot<TYClass_PolyCurve>();
    }
    // The reader's exception on a malformed text passes straight through, which is what
    // GetGrainMain relies on to return null.
    void LoadFromClassXML(const QString& AXML) override { Areas->LoadFromClassXMLString(AXML); }
    const TYClass_GrainConfCurveAreas* CurveAreas() const override { return Areas.get(); }
    const TYClass_PolyCurve* PolyCurve() const override { return Poly.get(); }
    void GetMessVals(TYClass_Table& AResult, bool ADrawSum) const override
    {
        // The single row spells out the flag, so a test can see that ADrawSum arrived unchanged.
        AResult.AppendRecord()->SetValue(0, ADrawSum ? QStringLiteral("sum") : QStringLiteral("curve"));
    }
    void FillLegendMacros(TYClass_LegendMacros& AMacros) const override
    {
        // Appends instead of replacing: the finished text then shows that the sample's data were
        // filled in before the analysis had its turn.
        for (int m = 0; m < AMacros.Count(); ++m)
            AMacros.MacroAt(m)->LegendText += QStringLiteral(" / ") + Areas->Name();
    }
    QuarvoPtr<TYClass_GrainConfCurveAreas> Areas;
    QuarvoPtr<TYClass_PolyCurve> Poly;
};

// Holds a complete request for one sample together with the targets of a run. The request keeps
// plain pointers to the object and to Legend, so the fixture has to own Legend for as long as Run
// is called.
class GrainSeries : public MesdataTest {
protected:
    GrainSeries()
    {
        Type("G78", 0, {{"GRZRESULT", "C", 250, 0, "Grain-size analysis", ""}});
        List->InitalizeMeasurementDescription(*Desc, QString());
        Request.Object = &Object();
        Legend = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
        Legend->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(QStringLiteral("From $INVZBEG$ m"));
        Request.LegendMacros = Legend.get();
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        Result->FieldDefs()->AddField(QStringLiteral("V"), QStringLiteral("C"), 20, 0);
        Areas = TY_Quarvo::CreateRoot<TYClass_GrainConfCurveAreas>();
        Poly = TY_Quarvo::CreateRoot<TYClass_PolyCurve>();
        Factory = [] { return std::make_unique<FakeGrainAnalysis>(); };
    }
    // Adds a record. Since GetGrainMain reads the first one, a test that needs another text
    // changes that record instead of storing again.
    void Store(const QString& AText)
    {
        Rec(kMesSample1, "G78", QStringLiteral("P1"), QStringLiteral("01.03.2024"), {{"GRZRESULT", AText}});
    }
    // The analysis text comes from the records that Store added, so the database name need not
    // lead anywhere.
    void Run(bool ADrawSum = false)
    {
        MakeGrainSerie(*List, Request, QStringLiteral("no database"), kMesSample1, *Result, Areas.get(),
                       Poly.get(), ADrawSum, Factory);
    }

    TSeriesRequest Request;
    QuarvoPtr<TYClass_LegendMacros> Legend;
    QuarvoPtr<TYClass_Table> Result;
    QuarvoPtr<TYClass_GrainConfCurveAreas> Areas;
    QuarvoPtr<TYClass_PolyCurve> Poly;
    TGrainAnalysisFactory Factory;
};

TEST_F(GrainSeries, TheStoredAnalysisGivesCurveAreasAndLegends)
{
    auto stored = TY_Quarvo::CreateRoot<TYClass_GrainConfCurveAreas>();
    stored->SetName(QStringLiteral("Gravel band"));
    // A changed number inside the set, besides its name, shows that the nested areas survive both
    // the text form and the copy into Areas.
    stored->GrainConfAreas()->AreaAt(0)->SetFromA(40);
    Store(stored->SaveToClassXMLString());
    Run(true);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    EXPECT_EQ(Result->GetRecord(0)->GetValue(0), QStringLiteral("sum"));
    EXPECT_EQ(Areas->Name(), QStringLiteral("Gravel band"));
    EXPECT_EQ(Areas->GrainConfAreas()->AreaAt(0)->FromA(), 40);
    // The sample's own data, then the analysis's values.
    EXPECT_EQ(Legend->MacroAt(0)->LegendText, QStringLiteral("From 1.5 m / Gravel band"));
}

TEST_F(GrainSeries, NoAnalysisDrawsNothingAndRaisesNothing)
{
    // A sample without a record.
    Run();
    EXPECT_EQ(Result->GetRecordCount(), 0);
    // A text that is no class XML.
    Store(QStringLiteral("<not an analysis"));
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Result->GetRecordCount(), 0);
    // Asked directly, because an empty result table alone would not show that the restoring step
    // itself returned null.
    EXPECT_EQ(GetGrainMain(*List, kMesSample1, Loaded(kMesSample1, "G78").FindFieldIndex(kGrainResultField),
                           Factory),
              nullptr);
    // The fixture's areas keep their empty name: the run ended before anything was copied into
    // them.
    EXPECT_TRUE(Areas->Name().isEmpty());
    // A sample of another object, and no factory at all.
    Loaded(kMesSample1, "G78")
        .GetRecord(0)
        ->SetValue(Loaded(kMesSample1, "G78").FindFieldIndex(kGrainResultField),
                   TY_Quarvo::CreateRoot<TYClass_GrainConfCurveAreas>()->SaveToClassXMLString());
    // The stored text is readable by now, so the unknown sample is the one reason left for drawing
    // nothing.
    MakeGrainSerie(*List, Request, QString(), QStringLiteral("XYZ"), *Result, Areas.get(), Poly.get(), false,
                   Factory);
    // Sample and text are both good here; an empty factory alone has to stop the run.
    Factory = nullptr;
    Run();
    EXPECT_EQ(Result->GetRecordCount(), 0);
}

TEST_F(GrainSeries, TheProgramsFactoryRestoresTheGrainSizeAnalysis)
{
    auto analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    analysis->SetAnalysisType(an_Filter);
    analysis->SetNumber(QStringLiteral("K-1"));
    TYClass_GrainFilters* sieves = analysis->FilterAnalysis()->Filters();
    sieves->AddFilter(2, 0);
    // Of 100 in total, 0 stay on the sieve of 2, 60 on 0.063 and 40 below it. So 40 percent pass
    // 0.063, the first expected row, and 100 percent pass 2.
    sieves->AddFilter(0.063, 60);
    sieves->AddFilter(0, 40);
    analysis->FilterAnalysis()->SetProbeWeight(100);
    analysis->GrainChartSetup()->CurveAreas()->SetName(QStringLiteral("Filter sand"));
    Store(analysis->SaveToClassXMLString());
    Legend->MacroAt(0)->SetMacro(QStringLiteral("$%GRAINExNr$ d60 $%GRAINd60$"));
    // The real analysis writes a size and a percentage per row, for which the fixture's single
    // text column has no room.
    Result = TYClass_GrainMain::CreateResultTable();
    Factory = GrainAnalysisFactory();
    Run(true);
    ASSERT_EQ(Result->GetRecordCount(), 2);
    EXPECT_EQ(Result->GetRecord(0)->GetValueReal(0), 0.063);
    EXPECT_EQ(Result->GetRecord(0)->GetValueReal(1), 40);
    EXPECT_EQ(Areas->Name(), QStringLiteral("Filter sand"));
    // 60 percent lies a third of the way from 40 to 100, so d60 is 0.063 + (2 - 0.063) / 3 =
    // 0.7087, a linear interpolation between the two sizes.
    EXPECT_EQ(Legend->MacroAt(0)->LegendText, QStringLiteral("K-1 d60 0.7087"));
}

}  // namespace
