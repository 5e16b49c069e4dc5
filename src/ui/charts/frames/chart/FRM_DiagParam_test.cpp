/*
 * Drives the hydrochemical chart frames through their controls and checks what the chart model
 * then stores, which change codes were posted and what the tree was told. Reading the recordings
 * with Codes() empties them, so an expectation covers only what happened since the last one. The
 * macro editors are replaced by lambdas, so no dialog opens. The list test works on the model
 * alone.
 */
#include "ui/charts/frames/chart/FRM_DiagParam.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// GoogleTest builds a new fixture for each test, so the flags, lists and names changed in one test
// do not reach the next.
class HydrochemicalFrames : public FrameBench {
protected:
    HydrochemicalFrames() : Root(TY_Quarvo::CreateRoot<TYClass_YDChartParams>()) {}
    TYClass_YDChart* Chart() const { return Root->YDChart(); }

    QuarvoPtr<TYClass_YDChartParams> Root;
};

// A list read with only the four cations gains the other ions with their
// default fields; those there keep theirs.
TEST_F(HydrochemicalFrames, PiperListGainsTheMissingIons)
{
    TYClass_DiagParams* list = Chart()->PiperChart()->GetParams();
    ASSERT_EQ(list->Count(), kDiagParamCount);
    // Removing from the end keeps the indexes of the first four rows, so row 2 is still the ion
    // with id 2 when it gets its own name below.
    while (list->Count() > 4)
        list->FreeCollectionItem(list->ParamAt(list->Count() - 1));
    list->ParamAt(2)->SetFieldName(QStringLiteral("LAB:NATRIUM"));
    list->AfterCreateOrLoad();
    ASSERT_EQ(list->Count(), kDiagParamCount);
    // Id 2 checks a row that stayed in the list; the ids from 4 up were removed and must come back
    // with their default names.
    const std::pair<int, const char*> rows[] = {
        {2, "LAB:NATRIUM"}, {4, "WAS:HCO3"}, {8, "WAS:FE_G"}, {15, "WAS:PH"}, {21, "WAS:LEITF"}};
    for (const auto& [id, field] : rows) {
        TYClass_DiagParam* p = list->FindParam(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->FieldName(), QLatin1String(field)) << id;
    }
}

TEST_F(HydrochemicalFrames, IonAssignmentStoresTheNameBetweenBrackets)
{
    TYClass_DiagParam* p = Chart()->PiperChart()->GetParams()->FindParam(2);
    auto f = Frame<TYFRM_DiagParam>(p);
    EXPECT_EQ(f->EDParam->text(), QStringLiteral("[WAS:NA]"));
    struct Row {
        const char* Typed;
        const char* Stored;
    };
    // A name typed without brackets is kept, trimmed.
    const Row rows[] = {{"[WAS:K]", "WAS:K"}, {" WAS:CA ", "WAS:CA"}, {"[WAS:NA]", "WAS:NA"}};
    // Each row differs from the name stored before it, so each one writes and posts a single 203.
    // The last row returns to WAS:NA, which the repeated name and the editor's preset below rely
    // on.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Typed);
        f->EDParam->setText(QString::fromLatin1(r.Typed));
        EXPECT_EQ(p->FieldName(), QLatin1String(r.Stored));
        EXPECT_EQ(Codes(), CodeList{203});
        EXPECT_TRUE(TreeCalls().contains(QStringLiteral("captions")));
    }
    // The same name again writes nothing.
    f->EDParam->setText(QStringLiteral("WAS:NA"));
    EXPECT_EQ(Codes(), CodeList{});

    // The editor starts from the field; OK replaces it, which stores it.
    QString preset;
    // Stands in for the dialog: it notes the text it was given, hands back a bracketed name and
    // reports OK.
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Obj, p);
        EXPECT_EQ(Prop, 2);
        EXPECT_EQ(Caption, GetResString(3050));
        preset = Macro;
        Macro = QStringLiteral("[WAS:NA_G]");
        return true;
    };
    emit f->EDParam->ButtonClick();
    EXPECT_EQ(preset, QStringLiteral("WAS:NA"));
    EXPECT_EQ(p->FieldName(), QStringLiteral("WAS:NA_G"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(HydrochemicalFrames, CheckBoxesOfPiperAndDurov)
{
    TYClass_YDChartPiper* piper = Chart()->PiperChart();
    TYClass_YDChartTriangleDurov* triangle = Chart()->DurovN()->YDChartTriangleDurovLeft();
    auto fp = Frame<TYFRM_YDChartPiper>(piper);
    auto ft = Frame<TYfrm_YDChartTriangleDurov>(triangle);
    // The starting value is read, not assumed, so the test holds whatever the model's default is.
    const bool balance = piper->UseIonBalance();
    Click(fp->cbx_UseIonBalance);
    EXPECT_EQ(piper->UseIonBalance(), !balance);
    Click(ft->cbx_RevertAxis);
    EXPECT_EQ(triangle->RevertAxis(), ft->cbx_RevertAxis->isChecked());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

TEST_F(HydrochemicalFrames, DurovExtensionShowsItsSidePlotsAtOnce)
{
    RecordingTreeHandler tree;  // outlives the objects it shows
    TYClass_YDChartDurovExt* ext = Chart()->DurovN()->YDChartDurovExt();
    ext->TreeViewUI_AddRootClassTree(&tree);
    auto f = Frame<TYfrm_YDChartDurovExt>(ext);
    // Showing the extension already filled the recording; after clearing it, a DeleteChildren
    // entry can only come from the click.
    tree.Calls.clear();
    Click(f->cbx_UseExt);
    EXPECT_EQ(ext->UseExt(), f->cbx_UseExt->isChecked());
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_TRUE(tree.Calls.contains(QStringLiteral("DeleteChildren %1").arg(ext->GetUserClassName())))
        << tree.Calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HydrochemicalFrames, SchoellerOnAxisRebuildsTheCategories)
{
    TYClass_YDChartSchoeller* s = Chart()->SchoellerChart();
    TYClass_SchoellerChartParams* params = s->GetSchoellerChartParams();
    // At least three parameters keep the axis end above zero through both clicks: with exactly
    // three it goes 4, 3, 2.
    while (params->Count() < 3)
        params->AddClassToCollection<TYClass_SchoellerChartParam>();
    s->SetStartOnAxis(false);
    s->SetEndOnAxis(false);
    // The flags were set on the model directly, not through the frame, so the test rebuilds the
    // axis itself to get its starting range.
    s->SetXAxis();
    const double categories = double(params->Count()) + 1;
    EXPECT_EQ(s->GetValueAxisParamsX()->UserBis(), categories);
    auto f = Frame<TYFRM_YDChartSchoeller>(s);
    Click(f->cbx_StartOnAxis);
    EXPECT_TRUE(s->StartOnAxis());
    EXPECT_EQ(s->GetValueAxisParamsX()->UserBis(), categories - 1);
    Click(f->cbx_EndOnAxis);
    EXPECT_EQ(s->GetValueAxisParamsX()->UserBis(), categories - 2);
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    Type(f->tbx_XAchse, QStringLiteral("I"));
    Type(f->tbx_YAchse, QStringLiteral("m"));
    EXPECT_EQ(s->GetXAxisLabel(), QStringLiteral("I"));
    EXPECT_EQ(s->GetYAxisLabel(), QStringLiteral("m"));
    EXPECT_EQ(Codes(), (CodeList{201, 201}));
}

TEST_F(HydrochemicalFrames, SchoellerParameterFormulaAndTitle)
{
    auto* p = Chart()
                  ->SchoellerChart()
                  ->GetSchoellerChartParams()
                  ->AddClassToCollection<TYClass_SchoellerChartParam>();
    auto f = Frame<TYFRM_SchoellerChartParam>(p);
    bool ok = false;
    QString caption;
    // One editor serves both runs: while ok is false it acts as a cancelled dialog and leaves the
    // text alone, afterwards it returns a formula and OK.
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Obj, p);
        EXPECT_EQ(Prop, 1);
        caption = Caption;
        if (ok) Macro = QStringLiteral("$WAS:MG$");
        return ok;
    };
    emit f->Edt_Formula->ButtonClick();
    EXPECT_TRUE(caption.startsWith(GetResStringColon(3050) + QLatin1Char(' ')));
    // Cancelling posts nothing, yet the focus still goes back to the tree.
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("focus")));
    ok = true;
    emit f->Edt_Formula->ButtonClick();
    EXPECT_EQ(p->Formula(), QStringLiteral("$WAS:MG$"));
    EXPECT_EQ(f->Edt_Formula->text(), QStringLiteral("$WAS:MG$"));
    EXPECT_EQ(Codes(), CodeList{203});
    Type(f->Edt_ShowName, QStringLiteral("Mg"));
    EXPECT_EQ(p->Title(), QStringLiteral("Mg"));
    // The title is stored while it is typed: the two characters of "Mg" give two posts, as the
    // single letters of the axis labels give one each.
    EXPECT_EQ(Codes(), (CodeList{202, 202}));
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("captions")));
}

}  // namespace
