// The XY, grain-size and Schoeller definitions: when an XY chart is
// defined and what it plots, the fixed grain axes, and the Schoeller
// category axis with its labels.
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <vector>

namespace {

using XYCharts = ChartsTest;

TEST_F(XYCharts, WhenAnXYChartIsDefinedAndWhatItPlots)
{
    struct Case {
        const char* Name;
        const char* X;
        const char* Y;
        bool Categories;
        bool Defined;
        bool DataSequences;
    };
    // The last three columns are the category flag, the expected AxisDefined and the expected
    // UseDataSequenceData. Each rule has a partner that differs in one respect, such as an X
    // formula of blanks, which fails without categories, and an empty one, which passes with them.
    const Case cases[] = {
        {"both formulas", "$WAS:CA$", "$WAS:MG$", false, true, false},
        {"blanks only on X", "   ", "$WAS:MG$", false, false, false},
        {"categories need the Y formula only", "", "$WAS:MG$", true, true, false},
        {"categories without Y", "$WAS:CA$", " ", true, false, false},
        {"two data sequences", "$>DS:Temp$", "$>DS:pH$", false, true, true},
        {"a data sequence on one side", "$>DS:Temp$", "$WAS:MG$", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new chart for every case, so that no formula or category flag of the case before it
        // remains.
        auto xy = TY_Quarvo::CreateRoot<TYClass_YDChartXY>();
        xy->XAxis()->GetChartParameter()->SetFormula(QString::fromUtf8(c.X));
        xy->XAxis()->GetChartParameter()->SetRecordsBuildXCategories(c.Categories);
        xy->YAxis()->GetChartParameter()->SetFormula(QString::fromUtf8(c.Y));
        EXPECT_EQ(xy->AxisDefined(), c.Defined);
        EXPECT_EQ(xy->UseDataSequenceData(), c.DataSequences);
    }
    auto xy = TY_Quarvo::CreateRoot<TYClass_YDChartXY>();
    EXPECT_EQ(xy->XAxis()->Ident, 1);
    EXPECT_EQ(xy->YAxis()->Ident, 2);
    EXPECT_FALSE(xy->FixedGrid());
    // Each formula mixes a data sequence with a record field. The data types must then come from
    // the record fields alone and the names from the sequences alone.
    xy->XAxis()->GetChartParameter()->SetFormula(QStringLiteral("$>DS:Temp$ + $WAS:CA$"));
    xy->YAxis()->GetChartParameter()->SetFormula(QStringLiteral("$GRZ:D10$ + $>DS:pH$"));
    QStringList types{QStringLiteral("OLD")};
    xy->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"WAS", "GRZ"})) << "cleared, then X and Y";
    // Starts empty because GetDataSequenceNames appends without clearing, unlike the call above.
    QStringList sequences;
    xy->GetDataSequenceNames(sequences);
    EXPECT_EQ(sequences, (QStringList{"Temp", "pH"}));
}

// Checks just what the chart has to show after every create and load. Exact comparison of the
// doubles is fine, because the settings are assigned from the same literals and not calculated or
// read back from the stored data. The decimals of the Y axis are left out, as they are not fixed.
void ExpectFixedGrainAxes(const TYClass_YDChartGrain& Grain)
{
    const TYClass_ValueAxisParams* x = Grain.XAxis()->GetAxisParams();
    EXPECT_TRUE(x->CutDec());
    EXPECT_TRUE(x->UserRange());
    EXPECT_TRUE(x->LogScale());
    EXPECT_EQ(x->UserVon(), 0.001);
    EXPECT_EQ(x->UserBis(), 100);
    EXPECT_EQ(x->AnzahlHaupt(), 5);
    EXPECT_EQ(x->AnzahlTeil(), 9);
    EXPECT_EQ(x->Decimals(), 4);
    const TYClass_ValueAxisParams* y = Grain.YAxis()->GetAxisParams();
    EXPECT_TRUE(y->UserRange());
    EXPECT_EQ(y->UserVon(), 0);
    EXPECT_EQ(y->UserBis(), 100);
    EXPECT_TRUE(y->CutDec());
    EXPECT_EQ(y->AnzahlHaupt(), 10);
    EXPECT_EQ(y->AnzahlTeil(), 0);
    // The fixed Y settings do not touch the scale. It is linear here because the axis is created
    // that way and the test never changes it.
    EXPECT_FALSE(y->LogScale());
}

// A grain chart saved with other axis settings shows the fixed ones after
// loading, through either form; what else it stored it keeps.
TEST_F(XYCharts, AGrainChartLoadsWithItsFixedAxes)
{
    auto grain = TY_Quarvo::CreateRoot<TYClass_YDChartGrain>();
    {
        SCOPED_TRACE("new");
        ExpectFixedGrainAxes(*grain);
    }
    // The one value item that a new grain chart switches on; DrawCurveArea stays at 0.
    EXPECT_TRUE(grain->DrawSum());
    EXPECT_EQ(grain->DrawCurveArea(), 0);
    // A new chart's curve areas: one point of 63 mm from 0 to 100 %.
    ASSERT_TRUE(grain->CurveArea());
    // An assertion that ends the test, since the first area is dereferenced in the lines that
    // follow.
    ASSERT_EQ(grain->CurveArea()->GrainConfAreas()->Count(), 1);
    EXPECT_EQ(grain->CurveArea()->GrainConfAreas()->AreaAt(0)->Diameter(), 63);
    EXPECT_EQ(grain->CurveArea()->GrainConfAreas()->AreaAt(0)->ToA(), 100);
    EXPECT_EQ(grain->CurveArea()->GetUserClassName(), QStringLiteral("Area curves"));
    // Name and lower bound are changed from their defaults, so that the loaded chart can be told
    // from a newly created one. 12.5 has an exact binary representation and can be compared
    // without a tolerance.
    grain->CurveArea()->SetName(QStringLiteral("Sand envelope"));
    grain->CurveArea()->GrainConfAreas()->AreaAt(0)->SetFromA(12.5);
    // The curve areas' outline: red 207, green 255, blue 255, as a symbol's.
    EXPECT_EQ(grain->SignOutLine()->Sign()->Colors()->SignColor(), 0xFFFFCFu);
    EXPECT_EQ(grain->SignOutLine()->Sign()->SignDefs()->MainSign1()->Index(), 1);

    TYClass_ValueAxisParams* x = grain->XAxis()->GetAxisParams();
    // Every value set on the axes differs from the one a new chart has: 5 against 0.001, 2 against
    // 9, 50 against 100. The setters accept them, so the wrong settings really are in the chart
    // when it is saved.
    x->SetLogScale(false);
    x->SetUserVon(5);
    x->SetAnzahlTeil(2);
    grain->YAxis()->GetAxisParams()->SetUserBis(50);
    grain->YAxis()->GetAxisParams()->SetDecimals(3);
    grain->SignOutLine()->Sign()->Colors()->SetSignColor(0x123456);
    grain->SetDrawCurveArea(1);
    {
        SCOPED_TRACE("binary");
        // Loading first restores the changed settings, then AfterCreateOrLoad replaces the fixed
        // ones. The fill, the curve areas and the Y decimals are outside that step and must come
        // back as saved.
        auto loaded = Loaded<TYClass_YDChartGrain>(Bytes(*grain));
        ExpectFixedGrainAxes(*loaded);
        EXPECT_EQ(loaded->YAxis()->GetAxisParams()->Decimals(), 3) << "not a fixed setting";
        EXPECT_EQ(loaded->SignOutLine()->Sign()->Colors()->SignColor(), 0x123456u) << "the user's fill stays";
        EXPECT_EQ(loaded->DrawCurveArea(), 1);
        EXPECT_EQ(loaded->CurveArea()->Name(), QStringLiteral("Sand envelope"));
        ASSERT_EQ(loaded->CurveArea()->GrainConfAreas()->Count(), 1);
        EXPECT_EQ(loaded->CurveArea()->GrainConfAreas()->AreaAt(0)->FromA(), 12.5);
    }
    {
        SCOPED_TRACE("class XML");
        // The XML form has to end in the same step after loading, so the same changed chart must
        // show the fixed axes again.
        auto loaded = FromXML<TYClass_YDChartGrain>(grain->SaveToClassXMLString());
        ExpectFixedGrainAxes(*loaded);
    }
}

TEST_F(XYCharts, SchoellerAxesOfANewDefinitionAndItsCategories)
{
    // The definition stands alone, without chart parameters above it, so the parameters added
    // further down have nobody to notify.
    auto schoeller = TY_Quarvo::CreateRoot<TYClass_YDChartSchoeller>();
    const TYClass_ValueAxisParams* x = schoeller->GetValueAxisParamsX();
    EXPECT_TRUE(x->UserRange());
    EXPECT_FALSE(x->LogScale());
    EXPECT_EQ(x->UserVon(), 0);
    EXPECT_EQ(x->UserBis(), 1);
    EXPECT_EQ(x->AnzahlHaupt(), 0);
    EXPECT_EQ(x->Decimals(), 1);
    // PrepareForCharts switches this on, and none of the later calls on the axis takes it back.
    EXPECT_TRUE(x->UseAnzahlHaupt()) << "the chart defaults first";
    const TYClass_ValueAxisParams* y = schoeller->GetValueAxisParamsY();
    EXPECT_TRUE(y->LogScale());
    EXPECT_EQ(y->UserVon(), 0.1);
    EXPECT_EQ(y->UserBis(), 100);
    EXPECT_EQ(y->AnzahlHaupt(), 2);
    EXPECT_EQ(y->AnzahlTeil(), 8);
    EXPECT_TRUE(schoeller->StartOnAxis());
    EXPECT_TRUE(schoeller->EndOnAxis());
    EXPECT_EQ(y->GetUserClassName(), "Y-axis") << "the Schoeller Y axis (ident 3)";
    EXPECT_EQ(y->GetImageIndex(), 52);
    // Both axes are objects of the same class, yet only the Y axis has a name of its own; the X
    // axis shows the general one.
    EXPECT_EQ(x->GetUserClassName(), "Axis range");

    // A loaded definition keeps its axes.
    schoeller->GetValueAxisParamsY()->SetUserBis(1000);
    auto loaded = Loaded<TYClass_YDChartSchoeller>(Bytes(*schoeller));
    EXPECT_EQ(loaded->GetValueAxisParamsY()->UserBis(), 1000);

    // Parameter names and data types.
    auto* p = schoeller->GetSchoellerChartParams()->AddClassToCollection<TYClass_SchoellerChartParam>();
    // The name is asked for after each step to go through the whole fallback: the general name
    // with nothing set, then the formula, and the title once there is one, although the formula is
    // still set.
    EXPECT_EQ(p->GetUserClassName(), "Parameter");
    p->SetFormula(QStringLiteral("$WAS:CA$"));
    EXPECT_EQ(p->GetUserClassName(), "$WAS:CA$");
    p->SetTitle(QStringLiteral("Ca"));
    EXPECT_EQ(p->GetUserClassName(), "Ca");
    // The second parameter names WAS again, which must not be listed twice, and adds PEG from the
    // same formula.
    schoeller->GetSchoellerChartParams()->AddClassToCollection<TYClass_SchoellerChartParam>()->SetFormula(
        QStringLiteral("$WAS:MG$ + $PEG:X$"));
    QStringList types{QStringLiteral("OLD")};
    schoeller->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"WAS", "PEG"}));
}

// The labels of the category axis (positions on the normalised axis).
TEST_F(XYCharts, SchoellerCategoryLabels)
{
    struct Label {
        QString Caption;
        double Position;
        bool operator==(const Label&) const = default;
    };
    struct Case {
        const char* Name;
        int Parameters;
        bool Start, End;
        std::vector<Label> Labels;
    };
    // Positions are the category number divided by the last category. With three parameters and
    // only the end off the axis, the parameters are 0, 1 and 2 and the empty end label is 3,
    // giving 0, 1/3, 2/3 and 1. Without parameters and with the start off, the empty label at 0 is
    // alone and gets a second one at 1.
    const Case cases[] = {
        {"no parameters, both on the axis", 0, true, true, {}},
        {"no parameters, start off the axis", 0, false, true, {{"", 0}, {"", 1}}},
        {"three on the axis ends", 3, true, true, {{"P1", 0}, {"P2", 0.5}, {"P3", 1}}},
        {"three off the ends", 3, false, false, {{"", 0}, {"P1", 0.25}, {"P2", 0.5}, {"P3", 0.75}, {"", 1}}},
        {"three, the end off", 3, true, false, {{"P1", 0}, {"P2", 1.0 / 3}, {"P3", 2.0 / 3}, {"", 1}}},
        // One label alone gets a second, empty one.
        {"one on the axis", 1, true, true, {{"P1", 0}, {"", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The chart is taken from complete chart parameters, so adding a parameter goes through
        // the notification of the object above it.
        auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        TYClass_YDChartSchoeller* schoeller = params->YDChart()->SchoellerChart();
        // Both flags are set before SetXAxis, which reads them together with the number of
        // parameters.
        schoeller->SetStartOnAxis(c.Start);
        schoeller->SetEndOnAxis(c.End);
        for (int i = 0; i < c.Parameters; ++i)
            schoeller->GetSchoellerChartParams()
                ->AddClassToCollection<TYClass_SchoellerChartParam>()
                ->SetTitle(QStringLiteral("P%1").arg(i + 1));
        // Called after all titles are set: a title is given only once its parameter has been
        // added, and the labels take the titles as they are at the time of the call.
        schoeller->SetXAxis();
        schoeller->PrepareCategoriesLabels();
        const TCategorieLabels& labels = schoeller->GetValueAxisParamsX()->CategorieLabels;
        // Ends the test when the counts differ, because the loop indexes the expected labels by
        // the actual count.
        ASSERT_EQ(labels.Count(), int(c.Labels.size()));
        for (int i = 0; i < labels.Count(); ++i) {
            EXPECT_EQ(labels.At(i).LabelCaption, c.Labels[size_t(i)].Caption) << i;
            // The thirds are not exact in binary, so positions are compared with a tolerance,
            // while the captions must match exactly.
            EXPECT_NEAR(labels.At(i).LabelPosition, c.Labels[size_t(i)].Position, 1e-6) << i;
        }
    }
}

}  // namespace
