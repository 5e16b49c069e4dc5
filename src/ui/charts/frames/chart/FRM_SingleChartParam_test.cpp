/*
 * Drives the parameter frames the way a user would and checks three things after each step: the
 * value in the model, what the controls show, and the change codes posted. The fixture owns the
 * model objects, a test opens one frame on one of them, and clicks or typed text go through the
 * bench's helpers. Dialogs are replaced by lambdas set on the frame, so OK and Cancel can be
 * scripted. Codes() hands over the codes gathered since it was last read, so the order of the
 * expectations matters, and a bare call to it discards what earlier steps posted.
 */
#include "ui/charts/frames/chart/FRM_SingleChartParam.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartRose.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// Owns two separate model trees: a chart with its parameter root, used for the bar, Stiff and
// circle cases, and a rose chart that is a root itself. The accessors return plain pointers into
// these trees, so they are valid only as long as the fixture.
class SingleChartFrames : public FrameBench {
protected:
    SingleChartFrames()
        : Root(TY_Quarvo::CreateRoot<TYClass_YDChartParams>()),
          RoseRoot(TY_Quarvo::CreateRoot<TYClass_YDChartRose>())
    {
    }
    TYClass_YDChart* Chart() const { return Root->YDChart(); }
    TYClass_SingleChartParam* BarParameter()
    {
        // Takes the first parameter if the list already has one and adds one only when it is
        // empty, so a second call gives the same object.
        TY_Quarvo* list = Chart()->SingleCharts()->GetSingleChartParams();
        if (auto* p = list->CollectionItemClass<TYClass_SingleChartParam>(0)) return p;
        return list->AddClassToCollection<TYClass_SingleChartParam>();
    }
    TYClass_YDChartRose* Rose() const { return RoseRoot.get(); }
    TYClass_AngleParam* RoseAngle() const { return Rose()->AngleParam(); }

    QuarvoPtr<TYClass_YDChartParams> Root;
    QuarvoPtr<TYClass_YDChartRose> RoseRoot;
};

TEST_F(SingleChartFrames, FormulaOkPostsAndCancelPostsNothing)
{
    TYClass_SingleChartParam* p = BarParameter();
    auto f = Frame<TYFRM_SingleChartParam>(p);
    // The lambda captures this flag by reference, so one scripted dialog acts as Cancel on the
    // first click and as OK once the flag is set.
    bool ok = false;
    QString caption;
    f->EditMacro = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(Obj, p);
        EXPECT_EQ(Prop, 1);
        caption = Caption;
        if (ok) Macro = QStringLiteral("$WAS:SO4$");
        return ok;
    };
    emit f->Edt_Formula->ButtonClick();
    EXPECT_EQ(caption, GetResStringColon(3050) + QLatin1Char(' ') + p->GetUserClassName());
    EXPECT_EQ(Codes(), CodeList{});
    // Even after Cancel the tree is asked for the focus, although no code is posted.
    EXPECT_TRUE(TreeCalls().contains(QStringLiteral("focus")));
    ok = true;
    emit f->Edt_Formula->ButtonClick();
    EXPECT_EQ(p->Formula(), QStringLiteral("$WAS:SO4$"));
    // One confirmed dialog posts two codes, and in this order. The comparison is of the whole
    // list, so an extra or swapped code fails.
    EXPECT_EQ(Codes(), (CodeList{203, 202}));
}

TEST_F(SingleChartFrames, LegendControlsAndTheirCodes)
{
    TYClass_SingleChartParam* p = BarParameter();
    auto f = Frame<TYFRM_SingleChartParam>(p);
    EXPECT_EQ(f->Lab_ShowName->text(), GetResStringColon(3597));
    Click(f->cbx_ShowValue);
    // Compared with the box and not with a fixed value, so the check holds whatever the
    // parameter's default is.
    EXPECT_EQ(p->LegendShowValue(), f->cbx_ShowValue->isChecked());
    EXPECT_EQ(Codes(), CodeList{291});
    Click(f->cbx_ShowPercentValue);
    EXPECT_EQ(Codes(), CodeList{202});
    Type(f->txt_LegendValueDigit, QStringLiteral("3"));
    EXPECT_EQ(p->LegendValueDigits(), 3);
    EXPECT_EQ(Codes(), CodeList{203});
}

// Under a Stiff chart the label reads "Text", and a new title renames the
// parameter list's node as well as the parameter's.
TEST_F(SingleChartFrames, StiffParameterRenamesItsList)
{
    TYClass_ChartParamsList* list =
        Chart()->StiffChart()->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
    auto* p = list->SingleChartParams()->AddClassToCollection<TYClass_SingleChartParam>();
    auto* right = list->SingleChartParams()->AddClassToCollection<TYClass_SingleChartParam>();
    right->SetTitle(QStringLiteral("Cl"));
    // Each node in a tree of its own, so that both refreshes show.
    RecordingTreeHandler listTree, parameterTree;  // outlive the objects they show
    list->TreeViewUI_AddRootClassTree(&listTree);
    p->TreeViewUI_AddRootClassTree(&parameterTree);
    auto f = Frame<TYFRM_SingleChartParam>(p);
    EXPECT_EQ(f->Lab_ShowName->text(), GetResStringColon(1118));
    // Adding the nodes and opening the frame may already have recorded calls. Clearing both
    // recorders here leaves only what the new title causes.
    listTree.Calls.clear();
    parameterTree.Calls.clear();
    Type(f->Edt_ShowName, QStringLiteral("K"));
    EXPECT_EQ(p->Title(), QStringLiteral("K"));
    EXPECT_EQ(Codes(), CodeList{202});
    EXPECT_FALSE(parameterTree.Calls.filter(QStringLiteral("SetCaption")).isEmpty());
    // The last caption set on the list's node must end with the list's current class name, read
    // after the edit, so a refresh done before the title was stored would fail.
    const QStringList captions = listTree.Calls.filter(QStringLiteral("SetCaption"));
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_TRUE(captions.last().endsWith(list->GetUserClassName())) << captions.last().toStdString();
}

TEST_F(SingleChartFrames, AngleDivisionsZeroAndDirection)
{
    TYClass_AngleParam* a = RoseAngle();
    auto f = Frame<TYFRM_AngleParam>(a);
    EXPECT_TRUE(f->pan_ShowName->isVisible());
    TYClass_SimpleSegmentDef* simple = a->GetSegmentDef()->SimpleSegmentDef();
    // The divisions are one byte: the edit ends at 255, so 300 never wraps.
    struct Row {
        const char* Typed;
        int Stored;
    };
    // Wrapped into a byte, 300 would be stored as 300 - 256 = 44; the row expects the upper end,
    // 255, instead.
    const Row rows[] = {{"12", 12}, {"255", 255}, {"300", 255}};
    for (const Row& r : rows) {
        Type(f->ED_DividerCount, QString::fromLatin1(r.Typed));
        EXPECT_EQ(simple->SegmentCount(), r.Stored) << r.Typed;
    }
    EXPECT_EQ(f->ED_DividerCount->MaxValue(), 255);
    // Drops the codes of the division edits, so that the loop at the end sees those of the zero
    // position and the direction alone.
    Codes();
    Type(f->ED_ZeroPos, QStringLiteral("270"));
    EXPECT_EQ(a->ZeroPosition(), 270);
    // Clicks whichever button is not the current direction, so the click is a real change for
    // either default.
    Click(a->GetDirection() == rot_positiv ? f->RB_Negativ : f->RB_Positiv);
    EXPECT_EQ(a->GetDirection() == rot_negativ, f->RB_Negativ->isChecked());
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);
}

TEST_F(SingleChartFrames, CircleAngleShowsNoLabel)
{
    auto f = Frame<TYFRM_AngleParam>(Chart()->CircleChart()->GetAngleParam());
    EXPECT_FALSE(f->pan_ShowName->isVisible());
    // With the label panel hidden, the rest of the controls must move up into its place and leave
    // no gap.
    EXPECT_EQ(f->pan_Rest->y(), f->pan_ShowName->y());
}

TEST_F(SingleChartFrames, DataSeqFormulaGoesThroughTheDialog)
{
    TYClass_AngleParam* a = RoseAngle();
    a->SetFormula(QStringLiteral("$PARAM$"));
    auto f = Frame<TYfrm_DataSeqAngleParam>(a);
    std::vector<QString> presets;
    bool ok = false;
    // Records the text the dialog opens with before it changes anything. That shows whether the
    // frame passes the stored formula or the letter just typed.
    f->InputString = [&](QString& Value, const QString&, QPoint) {
        presets.push_back(Value);
        if (ok) Value = QStringLiteral(" $PARAM$ * 2 ");
        return ok;
    };
    // Typing opens the dialog from the stored formula; Cancel keeps it.
    Type(f->tbx_Formula, QStringLiteral("x"));
    ASSERT_FALSE(presets.empty());
    EXPECT_EQ(presets.front(), QStringLiteral("$PARAM$"));
    EXPECT_EQ(a->Formula(), QStringLiteral("$PARAM$"));
    EXPECT_EQ(f->tbx_Formula->text(), QStringLiteral("$PARAM$"));
    EXPECT_EQ(Codes(), CodeList{});
    ok = true;
    presets.clear();
    Type(f->tbx_Formula, QStringLiteral("y"));
    // The scripted answer has a blank at both ends; the stored formula and the edit must both have
    // lost them, while the blanks inside stay.
    EXPECT_EQ(a->Formula(), QStringLiteral("$PARAM$ * 2"));
    EXPECT_EQ(f->tbx_Formula->text(), QStringLiteral("$PARAM$ * 2"));
    EXPECT_FALSE(Codes().empty());

    f->EditMacro = [&](TY_Quarvo*, quint8 Prop, const QString&, const QString&, QString& Value) {
        EXPECT_EQ(Prop, 1);
        Value = QStringLiteral("WDS:WINDDIR");
        return true;
    };
    emit f->tbx_Param->ButtonClick();
    EXPECT_EQ(a->Title(), QStringLiteral("WDS:WINDDIR"));
    EXPECT_EQ(f->tbx_Param->text(), QStringLiteral("WDS:WINDDIR"));
    // The same title posts 203 when it comes from the macro dialog and 202 when it is typed.
    EXPECT_EQ(Codes(), CodeList{203});
    Type(f->tbx_Param, QStringLiteral("P"));
    EXPECT_EQ(a->Title(), QStringLiteral("P"));
    EXPECT_EQ(Codes(), CodeList{202});
}

// The legend's lengths are tenths of a millimetre in 16 bits: 12.5 mm is
// 125, and the edits end at the property's range, so 4000 mm never wraps.
TEST_F(SingleChartFrames, ValueLegendLengthsInTenths)
{
    auto* legend = Rose()->Legend();
    auto f = Frame<TYFRM_Chart_ValueLegend>(legend);
    struct Row {
        TQuarvoSpinEdit* Edit;
        const char* Typed;
        qint16 Stored;
    };
    const Row rows[] = {
        {f->ED_X, "12.5", 125},     {f->ED_X, "-3276.8", -32768}, {f->ED_X, "4000", 32767},
        {f->ED_Y, "3276.7", 32767}, {f->ED_Width, "1000", 10000}, {f->ED_Width, "4000", 10000},
    };
    for (const Row& r : rows) {
        Type(r.Edit, QString::fromLatin1(r.Typed));
        emit r.Edit->editingFinished();
        // Maps the edit to the number its property is read by: 2 for X, 3 for Y and 4 for the
        // width.
        const int ident = r.Edit == f->ED_X ? 2 : r.Edit == f->ED_Y ? 3 : 4;
        EXPECT_EQ(legend->GetPVInt16(quint8(ident)), r.Stored) << r.Typed;
    }
    // The way back: 125 tenths in the model must show as 12.5 after the edits are filled again.
    legend->SetXOffset(125);
    f->SetupEdits();
    EXPECT_EQ(f->ED_X->Value(), 12.5);
    for (quint16 c : Codes())
        EXPECT_EQ(c, 201);
    // An alignment neither button stands for checks neither.
    legend->SetAlign(1);
    f->SetupEdits();
    EXPECT_FALSE(f->RBtn_Left->isChecked());
    EXPECT_FALSE(f->RBtn_Right->isChecked());
    // From the state with neither button checked, one click is enough to store a valid alignment
    // again.
    Click(f->RBtn_Right);
    EXPECT_EQ(legend->Align(), 2);
}

// From 4 to 8 segments a 200-pixel preview goes from 50- to 25-pixel
// segments: sampled on the frame's own picture.
TEST_F(SingleChartFrames, SegmentPreviewHalvesTheSegmentWidth)
{
    TYClass_ColoredSegmentDef* def = RoseAngle()->GetSegmentDef()->ColoredSegmentDef();
    TYClass_ColorPalette* colours = def->GetSourceColors();
    // Empties the palette from the front, so the gradient runs between the two colours added below
    // and neighbouring segments differ in colour.
    while (colours->Count() > 0)
        colours->FreeCollectionItem(colours->EntryAt(0));
    colours->AddColor(QStringLiteral("black"), 0x000000);
    colours->AddColor(QStringLiteral("white"), 0xFFFFFF);
    def->SetSegmentCount(4);
    auto f = Frame<TYFRM_ColoredSegmentDef>(def);
    // 200 divides evenly by 4 and by 8, so the edges fall at exact multiples of 50 and 25 and
    // rounding plays no part.
    f->Image_Preview->setFixedSize(200, 24);
    f->DrawPreview();
    // The first column of each change of colour, along the middle row.
    auto edges = [&] {
        const QImage image = f->Image_Preview->grab().toImage();
        std::vector<int> at;
        for (int x = 1; x < image.width(); ++x)
            if (image.pixel(x, image.height() / 2) != image.pixel(x - 1, image.height() / 2)) at.push_back(x);
        return at;
    };
    EXPECT_EQ(edges(), (std::vector<int>{50, 100, 150}));
    Type(f->ED_DividerCount, QStringLiteral("8"));
    EXPECT_EQ(def->SegmentCount(), 8);
    EXPECT_EQ(Codes(), CodeList{203});
    // DrawPreview is not called again here, so the new edges show that changing the count redraws
    // the picture by itself. Eight segments have seven inner edges.
    EXPECT_EQ(edges(), (std::vector<int>{25, 50, 75, 100, 125, 150, 175}));
}

}  // namespace
