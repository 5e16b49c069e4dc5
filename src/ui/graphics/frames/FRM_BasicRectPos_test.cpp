// The position frame and its dialog, each over elements of a small
// document and a recording frame host: what they show per element kind,
// what a change writes and which code it posts.
#include "ui/graphics/frames/FRM_BasicRectPos.h"

#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_DLG_BasicRectPos.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace GraphicEditorTest;

namespace {

// An element whose axes have lengths of their own.
class TYTestFrm_AxisElement : public TYClass_DrawRectangle {
    // Stands in for elements whose axes can be resized: it overrides the three axis hooks the
    // frame asks, and otherwise behaves as a rectangle, so differences against Rect come from the
    // axis panel alone.
    QUARVO_CLASS(TYTestFrm_AxisElement, TYClass_DrawRectangle)
public:
    // True makes the frame keep PNAxis; Rect, a plain rectangle, gets the frame without it.
    bool POSITION_CanChangeAxisLength() const override { return true; }
    void POSITION_GetAxisLenghts(qint32& X, qint32& Y) const override
    {
        X = AxisX;
        Y = AxisY;
    }
    // Stores the lengths as given, with no range check, so a test reads back exactly what the
    // frame wrote.
    void POSITION_SetAxisLenghts(qint32 X, qint32 Y) override
    {
        AxisX = X;
        AxisY = Y;
    }
    // In page units: 1000 is shown as 10.0 cm. Public, so that tests can compare the stored number
    // directly.
    qint32 AxisX = 1000;
    qint32 AxisY = 500;
};
QUARVO_CLASS_IMPL(TYTestFrm_AxisElement)

class PositionFrameTest : public GrfFramesTest::FrameHostFixture {
protected:
    PositionFrameTest()
    {
        // Registered before the document exists and before a test adds such an element. The
        // constructor runs anew for each test, and so does this registration.
        RegisterQuarvoClass<TYTestFrm_AxisElement>(60321);
        Doc = NewDocument();
        // The four numbers are corners, not a size: the width is 1834 - 1234 = 600 units (6.00 cm)
        // and the height 900 - 500 = 400 units (4.00 cm).
        Rect = AddRectangle(*Doc, {1234, 500, 1834, 900}, WinRGB(200, 40, 40));
    }
    // Adds an element of type T to Doc and puts it on layer 1. The returned pointer is not the
    // caller's to delete.
    template <class T>
    T* Add()
    {
        auto* e = Doc->GraphicObjects()->AddClassToCollection<T>();
        e->GetBasic()->SetLayer(1);
        return e;
    }
    // Builds a frame the way the tests need it: bind the element's Basic and the recording Host
    // first, then SetupEdits to fill the fields. State an element should start with has to be set
    // before this call, or the frame must be refreshed afterwards.
    std::unique_ptr<TYFRM_BasicRectPos> FrameFor(TYClass_GraphicElementar* Element)
    {
        auto frame = std::make_unique<TYFRM_BasicRectPos>();
        frame->SetPropertyClassObject(Element->GetBasic(), &Host);
        frame->SetupEdits();
        return frame;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    // Not owned: it points to the element added to Doc in the constructor and is valid as long as
    // Doc is.
    TYClass_DrawRectangle* Rect = nullptr;
};

TEST(PositionFrameRules, TypedCentimetresBecomePageUnitsRoundedHalfToEven)
{
    // The ties show the rule: 10.125 gives 1012.5 and goes down to the even 1012, while 10.135
    // gives 1013.5 and goes up to 1014. Likewise -0.005 becomes 0 and 0.015 becomes 2.
    const std::pair<double, qint32> cases[] = {
        {12.34, 1234}, {10.125, 1012}, {10.135, 1014}, {5.0, 500}, {-0.005, 0}, {0.015, 2}, {-1.5, -150},
    };
    for (const auto& [shown, stored] : cases)
        EXPECT_EQ(GrfTypedPageValue(shown), stored) << shown;
}

TEST(PositionFrameRules, AlignmentButtonsCombineWithTheOtherDirection)
{
    // Origins 0 to 8 are a grid, row times 3 plus column: 0 is top left, 5 middle right, 7 bottom
    // centre. 9, 11 and 12 hold just centre, left and right; 10, 13 and 14 just middle, top and
    // bottom; 255 holds neither direction. Anchors 3 is left and top, 7 adds right, 11 adds
    // bottom.
    struct Case {
        bool Vertical;
        int Part;
        quint8 Origin;
        quint8 Anchors;
        quint8 Expected;
    };
    // A button replaces its own direction and keeps the other. Origin 6 is bottom left, so the
    // middle button gives middle left, 3. If the anchors hold both sides of the other direction,
    // that part is dropped: origin 0 with anchors 7 and the top button gives 13, not 0.
    const Case cases[] = {
        // Top with left, right, centre, none; anchored left and right: top only.
        {true, 0, 0, 3, 0},
        {true, 0, 12, 3, 2},
        {true, 0, 9, 3, 1},
        {true, 0, 255, 3, 13},
        {true, 0, 0, 7, 13},
        {true, 1, 6, 3, 3},
        {true, 2, 5, 3, 8},
        {false, 0, 13, 3, 0},
        {false, 1, 14, 3, 7},
        {false, 2, 10, 3, 5},
        {false, 2, 255, 3, 12},
        // Anchored top and bottom: the horizontal part alone.
        {false, 1, 0, 11, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrfAlignOrigin(c.Vertical, c.Part, c.Origin, c.Anchors), c.Expected)
            << c.Vertical << " " << c.Part << " " << int(c.Origin);
    // Releasing keeps only the other direction's part.
    EXPECT_EQ(GrfReleaseAlignOrigin(true, 0), 11);
    // 7 is bottom centre; without its vertical part the centre alone remains, 9.
    EXPECT_EQ(GrfReleaseAlignOrigin(true, 7), 9);
    // 13 has a vertical part and no horizontal one, so releasing it leaves nothing.
    EXPECT_EQ(GrfReleaseAlignOrigin(true, 13), kOriginNone);
    EXPECT_EQ(GrfReleaseAlignOrigin(false, 5), 10);
    EXPECT_EQ(GrfReleaseAlignOrigin(false, 12), kOriginNone);
}

TEST_F(PositionFrameTest, LabelsAndFieldsFollowTheElementKind)
{
    auto* line = Add<TYClass_DrawLine>();
    // Added directly rather than through Add, so no layer is set on it here.
    auto* text = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawText>();
    auto* circle = Add<TYClass_DrawCircle>();
    auto* ellipse = Add<TYClass_DrawEllipse>();
    struct Case {
        TYClass_GraphicElementar* Element;
        QString X1, Y1, X2, Y2;
        bool Y1Shown, Y2Shown;
    };
    // Text has one label for both anchor coordinates, so the Y1 label is hidden. A circle has one
    // size, its radius in the X2 field, so both the label and the field of Y2 go.
    const Case cases[] = {
        {Rect, "X - left:", "Y - top:", "Width:", "Height:", true, true},
        {line, "X1:", "Y1:", "X2:", "Y2:", true, true},
        {text, "anchor point  X / Y:", {}, "Width:", "Height:", false, true},
        {ellipse, "X - centre:", "Y - centre:", "Width:", "Height:", true, true},
        {circle, "X - centre:", "Y - centre:", "Radius:", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element->ClassName().toStdString());
        auto frame = FrameFor(c.Element);
        // isVisible is true only for widgets whose window is shown, so without this the visibility
        // checks below would fail for the visible labels.
        frame->show();
        EXPECT_EQ(frame->LBX1->text(), c.X1);
        EXPECT_EQ(frame->LBX2->text(), c.X2);
        EXPECT_EQ(frame->LBY1->isVisible(), c.Y1Shown);
        EXPECT_EQ(frame->LBY2->isVisible(), c.Y2Shown);
        EXPECT_EQ(frame->REY2->isVisible(), c.Y2Shown);
        // The text of a hidden label is not part of the contract, so it is compared only where the
        // label shows.
        if (c.Y1Shown) EXPECT_EQ(frame->LBY1->text(), c.Y1);
        if (c.Y2Shown) EXPECT_EQ(frame->LBY2->text(), c.Y2);
    }
}

TEST_F(PositionFrameTest, ShowsPageUnitsAsCentimetresAndEnablesByTheMovementRights)
{
    auto frame = FrameFor(Rect);
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("12.34"));
    EXPECT_EQ(frame->REY1->text(), QStringLiteral("5.00"));
    EXPECT_EQ(frame->REX2->text(), QStringLiteral("6.00"));
    EXPECT_TRUE(frame->RBNo->isChecked());
    EXPECT_TRUE(frame->REX1->isEnabled());

    // A circle's radius needs both scalings.
    auto* circle = Add<TYClass_DrawCircle>();
    // With vertical scaling taken away, horizontal scaling alone must not unlock the radius, since
    // changing it alters both directions.
    circle->RemoveStyle(TYClass_GraphicElementar::kStyleCanScaleV);
    auto circleFrame = FrameFor(circle);
    EXPECT_FALSE(circleFrame->REX2->isEnabled());
    circle->AddStyle(TYClass_GraphicElementar::kStyleCanScaleV);
    // The style was changed on the element directly, so the frame has to read it again before the
    // field is checked.
    circleFrame->RefreshPropertyFrameData(1);
    EXPECT_TRUE(circleFrame->REX2->isEnabled());

    // Both fixed: nothing moves or scales.
    Rect->AddStyle(TYClass_GraphicElementar::kStyleFixed);
    // Only the fixed style was added, with no call to SetFixedVertical or SetFixedHorizontal; that
    // is enough for RBAll and the locked fields.
    frame->RefreshPropertyFrameData(0);
    EXPECT_TRUE(frame->RBAll->isChecked());
    EXPECT_FALSE(frame->REX1->isEnabled());
    EXPECT_FALSE(frame->REY2->isEnabled());
}

TEST_F(PositionFrameTest, AxisPanelOnlyForElementsWithAxisLengths)
{
    auto* axes = Add<TYTestFrm_AxisElement>();
    auto withAxes = FrameFor(axes);
    auto without = FrameFor(Rect);
    withAxes->show();
    without->show();
    EXPECT_TRUE(withAxes->PNAxis->isVisible());
    EXPECT_FALSE(without->PNAxis->isVisible());
    // Removing the panel must leave no gap: the frame gets shorter by the panel's height, and the
    // panel below moves up by the same amount.
    EXPECT_EQ(withAxes->height() - without->height(), withAxes->PNAxis->height());
    EXPECT_EQ(without->PNFix->y(), withAxes->PNFix->y() - withAxes->PNAxis->height());
    EXPECT_EQ(withAxes->REXAxis->Value(), 10.0);

    // A changed length goes to the element and moves it (code 250).
    withAxes->REXAxis->SetValue(12.5);
    // The handler is called directly. It turns 12.5 cm into 1250 units and hands them to
    // POSITION_SetAxisLenghts.
    withAxes->REAxisChange();
    EXPECT_EQ(axes->AxisX, 1250);
    EXPECT_EQ(Codes(), std::vector<quint16>{250});
}

TEST_F(PositionFrameTest, FixStatesWriteTheElementAndPostTheirCodes)
{
    struct Case {
        bool FixedBefore;
        // A pointer to member, because the table is built before the frame whose button it names;
        // the loop applies it to the new frame.
        TQuarvoRadioButton* TYFRM_BasicRectPos::*Button;
        quint16 Code;
        bool FixedVertical;
        bool FixedHorizontal;
        bool FixedAfter;
    };
    // Each row starts from a state in which its button is not yet checked, because Qt signals no
    // toggle when setChecked changes nothing. Fixing everything (251) is left to the surface as
    // well, so the flags stay false; the one-direction buttons write the flags themselves and end
    // the full fixing.
    const Case cases[] = {
        // Releasing a fixed element is the surface's (252); the flags stay.
        {true, &TYFRM_BasicRectPos::RBNo, 252, true, true, true},
        {false, &TYFRM_BasicRectPos::RBAll, 251, false, false, false},
        {true, &TYFRM_BasicRectPos::RBVert, 253, true, false, false},
        {true, &TYFRM_BasicRectPos::RBHorz, 253, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        auto* e = Add<TYClass_DrawRectangle>();
        // Flags and style are set together before the frame is built, so that it opens with RBAll
        // checked for the fixed rows.
        e->SetFixedVertical(c.FixedBefore);
        e->SetFixedHorizontal(c.FixedBefore);
        if (c.FixedBefore) e->AddStyle(TYClass_GraphicElementar::kStyleFixed);
        auto frame = FrameFor(e);
        (frame.get()->*c.Button)->setChecked(true);
        // Codes returns what was posted since the last call and empties the list, so the rows do
        // not mix. Checking one radio button unchecks another, yet one code must come out.
        EXPECT_EQ(Codes(), std::vector<quint16>{c.Code});
        EXPECT_EQ(e->GetFixedVertical(), c.FixedVertical);
        EXPECT_EQ(e->GetFixedHorizontal(), c.FixedHorizontal);
        EXPECT_EQ(e->IsFixed(), c.FixedAfter);
    }
}

TEST_F(PositionFrameTest, AnchorsClearTheOriginAndAlignmentFollows)
{
    auto frame = FrameFor(Rect);
    frame->show();
    // Left and top: only the two centre buttons.
    EXPECT_TRUE(frame->SB_Anchor[at_LeftTop]->isChecked());
    EXPECT_TRUE(frame->btn_AlignCenterVertical->isEnabled());
    EXPECT_FALSE(frame->btn_AlignTop->isEnabled());
    EXPECT_TRUE(frame->btn_AlignTop->isChecked());
    EXPECT_TRUE(frame->btn_AlignLeft->isChecked());

    QTest::mouseClick(frame->SB_Anchor[at_Top], Qt::LeftButton);
    // A new anchor makes the old origin meaningless, so the click stores the anchor and resets the
    // origin in the same step, with a single 254.
    EXPECT_EQ(Rect->GetBasic()->AnchorType(), at_Top);
    EXPECT_EQ(Rect->GetBasic()->CoordinateOrigin(), kOriginNone);
    EXPECT_EQ(Codes(), std::vector<quint16>{254});
    // Left, top and right: the vertical buttons, all up.
    for (TQuarvoSpeedButton* b :
         {frame->btn_AlignTop, frame->btn_AlignCenterVertical, frame->btn_AlignBottom}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    // With left and right both anchored, the horizontal position is already determined, so there
    // is nothing left to align in that direction.
    EXPECT_FALSE(frame->btn_AlignLeft->isEnabled());

    // With dynamic positioning every alignment button is disabled and
    // keeps its look; no code is posted.
    Rect->GetBasic()->SetCoordinateOrigin(0);
    // The origin was set behind the frame's back; SetupEdits loads it, so that the top button is
    // down before dynamic positioning is switched on.
    frame->SetupEdits();
    frame->cbx_dynamic->click();
    EXPECT_TRUE(Rect->GetBasic()->AnchorDynamic());
    for (TQuarvoSpeedButton* b :
         {frame->btn_AlignTop, frame->btn_AlignCenterVertical, frame->btn_AlignBottom, frame->btn_AlignLeft,
          frame->btn_AlignCenterHorizontal, frame->btn_AlignRight})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(frame->btn_AlignTop->isChecked());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(PositionFrameTest, ClickingThePressedTopButtonKeepsOnlyTheLeft)
{
    // Anchored left and right with origin 0, top left: the top button starts pressed, and the
    // origin still has a left part to fall back to.
    Rect->GetBasic()->SetAnchorType(at_Top);
    Rect->GetBasic()->SetCoordinateOrigin(0);
    auto frame = FrameFor(Rect);
    frame->show();
    ASSERT_TRUE(frame->btn_AlignTop->isChecked());
    // A real press and release rather than click(), since the frame handles the mouse press
    // separately (AlignMouseDown) and needs it to know that the button was already down. The
    // release rule then turns origin 0 into the left part alone.
    QTest::mouseClick(frame->btn_AlignTop, Qt::LeftButton);
    EXPECT_EQ(Rect->GetBasic()->CoordinateOrigin(), kOriginLeftOnly);
    EXPECT_FALSE(frame->btn_AlignTop->isChecked());
    // Anchored left and right, bottom stands alone.
    QTest::mouseClick(frame->btn_AlignBottom, Qt::LeftButton);
    // The left part held until now is dropped, as the anchors hold both sides; otherwise the
    // result would be bottom left.
    EXPECT_EQ(Rect->GetBasic()->CoordinateOrigin(), kOriginBottomOnly);
    EXPECT_TRUE(frame->btn_AlignBottom->isChecked());
    // Unlike an anchor click, which posts 254, alignment changes the origin without telling the
    // surface.
    EXPECT_TRUE(Codes().empty());
}

// ---- The position dialog ------------------------------------------------------------------

class PositionDialogTest : public PositionFrameTest {
protected:
    // Sets the dialog up without running it modally, so tests can drive it directly. It may be
    // called again for another element or a fresh start, and posts no code itself.
    void Prepare(TYClass_GraphicElementar* Element, int Field = 1)
    {
        Frame = FrameFor(Element);
        // Must come before the coordinates are read: it puts the element's position into the
        // page's record, from which the dialog gets its starting values.
        Element->SetPosPoint(1, 0, 0, 0);
        const TYL_ObjPKoord& p = Doc->GraphicPage()->ObjPosPoint;
        Dialog.Prepare(Frame.get(), Doc.get(), Element, Field, p.ObjPointX1, p.ObjPointY1, p.ObjPointX2,
                       p.ObjPointY2);
    }
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        // Writes into the line edit inside the spin edit, as typing would, which leaves the text
        // unclamped. setText emits textChanged but not textEdited, so the preview must not depend
        // on the latter.
        Edit->findChild<QLineEdit*>()->setText(Text);
    }
    // Declared before Dialog and thus destroyed after it; both go before Doc, which belongs to the
    // base class.
    std::unique_ptr<TYFRM_BasicRectPos> Frame;
    TGRF_BasicRectPos Dialog;
};

TEST_F(PositionDialogTest, RangesOfALineAllowNegativeEndsOthersASizeFromOneHundredth)
{
    auto* line = Add<TYClass_DrawLine>();
    Prepare(line);
    // A4: 2100 by 2970 page units.
    EXPECT_DOUBLE_EQ(Dialog.REX1->MinValue(), -31.5);
    EXPECT_DOUBLE_EQ(Dialog.REY1->MaxValue(), 44.55);
    EXPECT_DOUBLE_EQ(Dialog.REX2->MinValue(), -31.5);
    EXPECT_DOUBLE_EQ(Dialog.REY2->MinValue(), -44.55);
    EXPECT_EQ(Dialog.LBX1->text(), QStringLiteral("X1:"));

    Prepare(Rect);
    // For a rectangle the second pair is a size, so its least value is one page unit and zero or
    // negative sizes are ruled out.
    EXPECT_DOUBLE_EQ(Dialog.REX2->MinValue(), 0.01);
    EXPECT_DOUBLE_EQ(Dialog.REX2->MaxValue(), 31.5);
    EXPECT_DOUBLE_EQ(Dialog.REY2->MaxValue(), 44.55);
}

TEST_F(PositionDialogTest, TypedValuesPreviewAndOkTakesThemClamped)
{
    Prepare(Rect);
    Codes();
    Type(Dialog.REX1, QStringLiteral("10.125"));
    // A reference into the page, so the checks below see each later preview without fetching the
    // record again.
    const TYL_ObjPKoord& p = Doc->GraphicPage()->ObjPosPoint;
    // Status 1 means that a preview is showing; 2, further down, means that it is to be removed.
    EXPECT_EQ(p.ChangeStatus, 1);
    EXPECT_EQ(p.NewPointX1, 1012);
    // The preview carries the whole position, so a field that was not touched keeps its starting
    // value.
    EXPECT_EQ(p.NewPointY1, 500);
    EXPECT_EQ(Codes(), std::vector<quint16>{255});
    // Beyond the page and a half: the limit is taken.
    Type(Dialog.REX2, QStringLiteral("99"));
    EXPECT_EQ(p.NewPointX2, 3150);
    // The previous preview position is kept beside the new one; here it is the 1012 from the first
    // typed value.
    EXPECT_EQ(p.OldNewPointX1, 1012);

    // An empty field: OK does nothing and the dialog stays.
    Type(Dialog.REY2, QString());
    EXPECT_FALSE(Dialog.TryAccept());
    // Empties the list, so that the check after the next text sees only what that text posts.
    Codes();
    // Not a number: no preview while typed; OK says so and the dialog stays.
    Type(Dialog.REY2, QStringLiteral("4,x"));
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(p.NewPointX2, 3150);
    QString message, caption;
    // Has to be arranged before TryAccept, which blocks while the message box is open. The
    // callback reads the box and closes it; without the close the test would hang.
    WidgetTest::WhenModal([&](QWidget* box) {
        caption = box->windowTitle();
        for (QLabel* label : box->findChildren<QLabel*>())
            message += label->text();
        box->close();
    });
    EXPECT_FALSE(Dialog.TryAccept());
    EXPECT_TRUE(message.contains(QStringLiteral("Invalid Number!"))) << message.toStdString();
    EXPECT_EQ(caption, QStringLiteral("Input control"));
    EXPECT_EQ(p.ChangeStatus, 1) << "the preview stays with the dialog";
    Type(Dialog.REY2, QStringLiteral("4"));
    // Drops the code of the last preview, so the 255 expected at the end can come only from OK
    // removing it.
    Codes();
    ASSERT_TRUE(Dialog.TryAccept());
    qint32 x1, y1, x2, y2;
    // The results are in page units, and the second pair is the size: the typed 99 comes back as
    // the limit 3150, and 4 as 400.
    Dialog.Result(x1, y1, x2, y2);
    EXPECT_EQ(x1, 1012);
    EXPECT_EQ(x2, 3150);
    EXPECT_EQ(y2, 400);
    EXPECT_TRUE(Dialog.Changed());
    // OK removes the preview.
    EXPECT_EQ(p.ChangeStatus, 2);
    EXPECT_EQ(Codes(), std::vector<quint16>{255});
}

TEST_F(PositionDialogTest, UnchangedOkAndCancel)
{
    Prepare(Rect);
    ASSERT_TRUE(Dialog.TryAccept());
    EXPECT_FALSE(Dialog.Changed());
    // No preview was shown: nothing to remove.
    EXPECT_TRUE(Codes().empty());

    Prepare(Rect);
    Type(Dialog.REY1, QStringLiteral("7"));
    Codes();
    // Cancel removes the preview the same way as OK does: status 2 and one 255.
    Dialog.Cancel();
    EXPECT_EQ(Doc->GraphicPage()->ObjPosPoint.ChangeStatus, 2);
    EXPECT_EQ(Codes(), std::vector<quint16>{255});
}

TEST_F(PositionDialogTest, EnterAndEscapeFromAField)
{
    Prepare(Rect);
    Dialog.show();
    Type(Dialog.REX1, QStringLiteral("3"));
    // The key goes to the inner line edit, where the focus would be, so it must reach the dialog
    // from there and accept it; 3 cm is then 300 units.
    QTest::keyClick(Dialog.REX1->findChild<QLineEdit*>(), Qt::Key_Return);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Dialog.X1, 300);
    Prepare(Rect);
    Dialog.show();
    QTest::keyClick(Dialog.REY1->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
}

// The frame's typed position runs the modal dialog; Answer drives it.
class TypedPositionTest : public PositionFrameTest {
protected:
    void Answer(const std::function<void(TGRF_BasicRectPos&)>& Do)
    {
        // REEnter blocks in the dialog's event loop, so Answer must be called before it; the timer
        // fires once that loop runs. Do is captured by value because the caller's function object
        // is gone by then.
        QTimer::singleShot(0, [Do] {
            if (auto* dlg = qobject_cast<TGRF_BasicRectPos*>(QApplication::activeModalWidget())) Do(*dlg);
        });
    }
};

TEST_F(TypedPositionTest, ConfirmedUnchangedPostsNothingAndAChangeGoesToTheRecord)
{
    auto frame = FrameFor(Rect);
    frame->show();
    Answer([](TGRF_BasicRectPos& d) { d.TryAccept(); });
    frame->REEnter(1);
    EXPECT_TRUE(Codes().empty());
    // The focus goes back to the tree even when nothing was changed.
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));

    Answer([](TGRF_BasicRectPos& d) {
        d.REX1->findChild<QLineEdit*>()->setText(QStringLiteral("5.00"));
        d.TryAccept();
    });
    frame->REEnter(1);
    // The preview's 255s, then 250 with the values in the record.
    const std::vector<quint16> codes = Codes();
    // An assertion that stops the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 250);
    EXPECT_EQ(Doc->GraphicPage()->ObjPosPoint.ObjPointX1, 500);
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("5.00"));
    // The element moves only when the surface applies code 250.
    EXPECT_EQ(Rect->GetBasic()->XPos(), 1234);
}

}  // namespace
