// The chart parameter and the chart axis: their captions and images by
// their place, the axis predicates, the data types and data sequences of
// the formulas, the frame keys, and the scale a new axis gets.
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <functional>

namespace {

// Every TEST_F runs on a newly built fixture object, so titles and flags set in one test never
// reach another. Within one test the chart is shared by all cases of the table.
class ChartParameter : public ChartsTest {
protected:
    ChartParameter() { Chart = TY_Quarvo::CreateRoot<TYClass_YDChart>(); }
    QuarvoPtr<TYClass_YDChart> Chart;
};

// Checks GetUserClassName against the rule table it walks: the ancestor, the ancestor's ident and
// the parameter's own ident pick the caption, and the first matching rule wins.
TEST_F(ChartParameter, CaptionsByThePlaceOfTheParameter)
{
    struct Case {
        const char* Name;
        // A getter rather than a pointer, so the walk through the chart happens inside the loop,
        // where the case's name is already in the trace.
        std::function<TYClass_YDChartParameter*(TYClass_YDChart&)> Parameter;
        const char* Title;
        const char* Caption;
    };
    // Picks one of the two triangles; its ident, 1 for the left and 2 for the top, is what the
    // caption rules compare with AncestorIdent. The case lambdas capture this helper by reference,
    // so it must stay in the same scope as the table.
    auto durovN = [](TYClass_YDChart& C, bool Top) {
        TYClass_YDChartDurovN* d = C.DurovN();
        return Top ? d->YDChartTriangleDurovTop() : d->YDChartTriangleDurovLeft();
    };
    // The getter names are not the captions. YDChartParameterBottom of the top triangle has ident
    // 2 under an ancestor of ident 2, which reaches the rule for 3041, "Right axis"; under the
    // left triangle the same ident gives 3039, "Bottom axis".
    const Case cases[] = {
        {"plain", [](TYClass_YDChart& C) { return C.XYChart()->XAxis()->GetChartParameter(); }, "",
         "Parameter"},
        {"with a title", [](TYClass_YDChart& C) { return C.XYChart()->XAxis()->GetChartParameter(); }, "Ca",
         "Parameter  (Ca)"},
        {"left corner", [](TYClass_YDChart& C) { return C.Triangle()->LeftEdge(); }, "", "Left corner"},
        {"upper corner", [](TYClass_YDChart& C) { return C.Triangle()->UpperEdge(); }, "Mg",
         "Upper corner  (Mg)"},
        {"right corner", [](TYClass_YDChart& C) { return C.Triangle()->RightEdge(); }, "", "Right corner"},
        // A DurovN triangle's parameters are named by their axis only.
        {"left triangle 1", [&](TYClass_YDChart& C) { return durovN(C, false)->YDChartParameterTop(); }, "Ca",
         "Top axis"},
        {"left triangle 2", [&](TYClass_YDChart& C) { return durovN(C, false)->YDChartParameterBottom(); },
         "", "Bottom axis"},
        {"left triangle 3", [&](TYClass_YDChart& C) { return durovN(C, false)->YDChartParameterRight(); }, "",
         "Right axis"},
        {"top triangle 1", [&](TYClass_YDChart& C) { return durovN(C, true)->YDChartParameterTop(); }, "Na",
         "Left axis"},
        {"top triangle 2", [&](TYClass_YDChart& C) { return durovN(C, true)->YDChartParameterBottom(); }, "",
         "Right axis"},
        {"top triangle 3", [&](TYClass_YDChart& C) { return durovN(C, true)->YDChartParameterRight(); }, "",
         "Bottom axis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_YDChartParameter* p = c.Parameter(*Chart);
        // Set in every case, even when empty, because "plain" and "with a title" use the same
        // parameter. An empty title leaves the parentheses out altogether.
        p->SetTitle(QString::fromUtf8(c.Title));
        EXPECT_EQ(p->GetUserClassName(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(p->GetImageIndex(), 110);
    }
    EXPECT_EQ(Chart->DurovN()->YDChartTriangleDurovLeft()->GetUserClassName(), "Left triangle");
    EXPECT_EQ(Chart->DurovN()->YDChartTriangleDurovTop()->GetUserClassName(), "Top triangle");
}

// IsXAxis and IsYAxis need two things at once: an XY, grain or Stiff chart above the parameter,
// and a chart axis above it with ident 1 or 2.
TEST_F(ChartParameter, AxisPredicatesByChartAndAxis)
{
    struct Case {
        const char* Name;
        std::function<TYClass_YDChartParameter*(TYClass_YDChart&)> Parameter;
        // HasAxisDrawOption has no column of its own, as it is X or Y.
        bool X, Y, XYX, Circle, Histogram, Boxplot;
    };
    // The grain X axis has X true but XYX false, since IsXYChartXAxis also asks for an XY chart
    // above. The Stiff Y axis counts as a Y axis here, although its caption reads "X-axis".
    const Case cases[] = {
        {"XY X axis", [](TYClass_YDChart& C) { return C.XYChart()->XAxis()->GetChartParameter(); }, true,
         false, true, false, false, false},
        {"XY Y axis", [](TYClass_YDChart& C) { return C.XYChart()->YAxis()->GetChartParameter(); }, false,
         true, false, false, false, false},
        {"grain X axis", [](TYClass_YDChart& C) { return C.GrainChart()->XAxis()->GetChartParameter(); },
         true, false, false, false, false, false},
        {"Stiff Y axis",
         [](TYClass_YDChart& C) { return C.StiffChart()->YDChartAxisY()->GetChartParameter(); }, false, true,
         false, false, false, false},
        {"triangle: no axis", [](TYClass_YDChart& C) { return C.Triangle()->LeftEdge(); }, false, false,
         false, false, false, false},
        // The DurovN plots' axes are chart axes of ident 1, but not of an XY,
        // grain or Stiff chart.
        {"DurovN plot",
         [](TYClass_YDChart& C) {
             return C.DurovN()->YDChartDurovExt()->YDChartDurovXYBottom()->YDChartAxis()->GetChartParameter();
         },
         false, false, false, false, false, false},
        {"circle radius",
         [](TYClass_YDChart& C) { return C.CircleChart()->GetYDChartAxisCircle()->ChartParameter(); }, false,
         false, false, true, false, false},
        {"histogram", [](TYClass_YDChart& C) { return C.Histogram()->GetYDChartParameter(); }, false, false,
         false, false, true, false},
        {"box plot", [](TYClass_YDChart& C) { return C.Boxplot()->GetYDChartParameters()->ParameterAt(0); },
         false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TYClass_YDChartParameter* p = c.Parameter(*Chart);
        // A null parameter ends the whole test here, before the predicates dereference it; the
        // remaining cases then do not run.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->IsXAxis(), c.X);
        EXPECT_EQ(p->IsYAxis(), c.Y);
        EXPECT_EQ(p->HasAxisDrawOption(), c.X || c.Y);
        EXPECT_EQ(p->IsXYChartXAxis(), c.XYX);
        EXPECT_EQ(p->IsCircle(), c.Circle);
        EXPECT_EQ(p->IsHistogram(), c.Histogram);
        EXPECT_EQ(p->IsBoxplot(), c.Boxplot);
    }
    // A root has no ancestors, so each test for a chart or axis above it fails. The values checked
    // below come from InitProperties: item 3 is newly created, which turns DrawLeftBottom on, and
    // the options child sets its width to 80 in the same way.
    auto alone = TY_Quarvo::CreateRoot<TYClass_YDChartParameter>();
    EXPECT_FALSE(alone->HasAxisDrawOption()) << "outside any chart axis";
    EXPECT_TRUE(alone->DrawLeftBottom());
    EXPECT_FALSE(alone->DrawRightTop());
    EXPECT_EQ(alone->GetChartParameterOptions_Boxplot()->WhiskerWidth(), 80);
    // The layout does not declare child 11, so a new parameter has none and callers must expect
    // null.
    EXPECT_EQ(alone->Title_LocalizeStrings(), nullptr);
}

// Both collectors read only the parameter's own formula, label and flag, so a parameter without a
// chart is enough.
TEST_F(ChartParameter, DataTypesAndDataSequencesOfTheFormulas)
{
    auto p = TY_Quarvo::CreateRoot<TYClass_YDChartParameter>();
    // WAS occurs twice, to show that a data type is listed once.
    p->SetFormula(QStringLiteral("$WAS:CA$ / ($WAS:MG$ + $GRZ:D10$)"));
    p->SetCategoriesLabel(QStringLiteral("$SMP:NAME$"));
    QStringList types{QStringLiteral("PEG")};
    p->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"PEG", "WAS", "GRZ"})) << "not cleared; the label only with categories";
    p->SetRecordsBuildXCategories(true);
    // The second call gets the list already filled by the first: WAS and GRZ are not added again,
    // and only SMP from the label joins at the end.
    p->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"PEG", "WAS", "GRZ", "SMP"}));

    p->SetFormula(QStringLiteral("$>DS:Temperature$ - $>DS:Temperature$ + $>DS:pH$ * $WAS:CA$"));
    QStringList names;
    // Macros that do not start with ">DS:" are skipped and the prefix is cut off the others, so
    // ">DS:Temperature" gives "Temperature". The repeated name is dropped and the order of first
    // use is kept.
    p->GetDataSequenceNames(names);
    EXPECT_EQ(names, (QStringList{"Temperature", "pH"}));
    // A data-sequence reference ">DS" looks like a data-type macro but is
    // none: the chart would load a data type that cannot exist.
    QStringList own;
    // SMP is expected although the new formula lacks it, because the category label and the flag
    // set above still apply.
    p->GetUsedDatTypes(own);
    EXPECT_EQ(own, (QStringList{"WAS", "SMP"}));
}

TEST_F(ChartParameter, AxisCaptionsImagesAndFrames)
{
    struct Case {
        const char* Name;
        std::function<TYClass_YDChartAxis*(TYClass_YDChart&)> Axis;
        const char* Caption;
        qint32 Image;
        const TY_ClassInfo* Frame;  // null: the class's own
    };
    // The first matching rule decides. The histogram axis has ident 4 and neither a DurovN bottom
    // plot nor a Stiff chart above it, so it falls through to the last rule, "Y-axis". The DurovN
    // right axis stops one rule earlier, at ident 1, "X-axis".
    const Case cases[] = {
        {"XY X", [](TYClass_YDChart& C) { return C.XYChart()->XAxis(); }, "X-axis", 124,
         &TYFrame_XYChartXAxis::QClass},
        {"XY Y", [](TYClass_YDChart& C) { return C.XYChart()->YAxis(); }, "Y-axis", 7, nullptr},
        {"grain X", [](TYClass_YDChart& C) { return C.GrainChart()->XAxis(); }, "X-axis", 124, nullptr},
        // In a Stiff chart both axes are X axes.
        {"Stiff X", [](TYClass_YDChart& C) { return C.StiffChart()->YDChartAxisX(); }, "X-axis", 124,
         &TYFrame_StiffChartXAxis::QClass},
        {"Stiff Y", [](TYClass_YDChart& C) { return C.StiffChart()->YDChartAxisY(); }, "X-axis", 124,
         &TYFrame_StiffChartXAxis::QClass},
        // The bottom plot of a DurovN chart: a Y axis although of ident 1.
        {"DurovN bottom",
         [](TYClass_YDChart& C) {
             return C.DurovN()->YDChartDurovExt()->YDChartDurovXYBottom()->YDChartAxis();
         },
         "Y-axis", 7, nullptr},
        {"DurovN right",
         [](TYClass_YDChart& C) {
             return C.DurovN()->YDChartDurovExt()->YDChartDurovXYRight()->YDChartAxis();
         },
         "X-axis", 124, nullptr},
        {"histogram X (ident 4)",
         [](TYClass_YDChart& C) { return C.Histogram()->GetXAxisHistogram()->YDChartAxis(); }, "Y-axis", 7,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_YDChartAxis* axis = c.Axis(*Chart);
        EXPECT_EQ(axis->GetUserClassName(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(axis->GetImageIndex(), c.Image);
        // The qualified call bypasses the override and yields the base class's answer, which the
        // axis falls back to in the cases with a null Frame.
        const TY_ClassInfo* own = &axis->TY_Quarvo::GetFrameClass(nullptr);
        // Compares addresses: a frame class is identified by its one QClass object.
        EXPECT_EQ(&axis->GetFrameClass(nullptr), c.Frame ? c.Frame : own);
        // The axis's scale edits in the chart-axis frame.
        EXPECT_EQ(&axis->GetAxisParams()->GetFrameClass(nullptr), &TYFrame_YDChartAxisScale::QClass);
    }
    EXPECT_EQ(Chart->DurovN()->YDChartDurovExt()->YDChartDurovXYBottom()->GetUserClassName(),
              "Bottom XY-diagram");
    EXPECT_EQ(Chart->DurovN()->YDChartDurovExt()->YDChartDurovXYRight()->GetUserClassName(),
              "Right XY-diagram");
    EXPECT_EQ(Chart->DurovN()->YDChartDurovExt()->GetUserClassName(), "Extended");
}

// A new axis carries the chart defaults in its scale; a loaded axis keeps
// what it stored.
TEST_F(ChartParameter, ANewAxisHasChartDefaultsALoadedOneItsOwn)
{
    // Creating the axis also creates its scale, and InitProperties then calls PrepareForCharts on
    // it.
    auto axis = TY_Quarvo::CreateRoot<TYClass_YDChartAxis>();
    TYClass_ValueAxisParams* scale = axis->GetAxisParams();
    EXPECT_TRUE(scale->UseAnzahlHaupt());
    EXPECT_EQ(scale->AnzahlHaupt(), 3);
    EXPECT_EQ(scale->AnzahlTeil(), 4);
    EXPECT_FALSE(scale->UserRange());
    EXPECT_EQ(scale->UserBis(), 100);
    // Both values differ from the defaults 3 and true, so defaults applied again on loading would
    // show up below.
    scale->SetAnzahlHaupt(7);
    scale->SetUseAnzahlHaupt(false);
    auto loaded = Loaded<TYClass_YDChartAxis>(Bytes(*axis));
    EXPECT_EQ(loaded->GetAxisParams()->AnzahlHaupt(), 7);
    EXPECT_FALSE(loaded->GetAxisParams()->UseAnzahlHaupt());
    // A stored axis without its scale gets the chart defaults for it.
    axis->FreeObject(2);
    // The axis was stored without item 2, so loading has to create the scale and InitProperties
    // prepares it as for a new axis. The count is 3 again, not the 7 set above.
    loaded = Loaded<TYClass_YDChartAxis>(Bytes(*axis));
    EXPECT_EQ(loaded->GetAxisParams()->AnzahlHaupt(), 3);
    EXPECT_TRUE(loaded->GetAxisParams()->UseAnzahlHaupt());
}

}  // namespace
