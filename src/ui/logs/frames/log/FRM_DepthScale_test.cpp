// The depth scale's frames driven as a user drives them, and the range
// dialog: the order of a user range per direction, what a cancel keeps,
// the direction dropping the range, and the section heights.
#include "ui/logs/frames/log/FRM_DepthScale.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using CodeList = std::vector<quint16>;

// Binds frames to a real depth scale and records what they post. Host collects the frame events,
// while Answer and Asked stand in for the range dialog, so no modal window blocks a test.
class DepthScaleFrames : public LogFramesTest::SectionFixture {
protected:
    DepthScaleFrames() : Scale(TY_Quarvo::CreateRoot<TYClass_DrawDepthScale>()) {}

    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        // The object is bound before SetupEdits, which fills the widgets from it. The frame is
        // then shown so that it can take clicks and keys.
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    // The axis frame, its range dialog answered by Answer and recorded.
    std::unique_ptr<TYFRM_DepthScaleAxis> BindAxis(TYClass_DepthScaleAxis* A)
    {
        auto frame = std::make_unique<TYFRM_DepthScaleAxis>();
        // The question is recorded before R is overwritten, so Asked holds what the frame passed
        // in and not the answer. An empty Answer acts as a cancel.
        frame->AskRange = [this](TDepthScaleDirection D, TMeterRange& R, QPoint At, quint8 Field) {
            Asked.push_back({D, R, At, Field});
            if (!Answer) return false;
            R = *Answer;
            return true;
        };
        frame->SetPropertyClassObject(A, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    CodeList Codes()
    {
        // Flushing empties the record, so each call returns only the codes posted since the last
        // one. Other kinds of event are dropped.
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    static void Click(QAbstractButton* Button)
    {
        // The click lands near the left edge, on the indicator. These buttons are wider than their
        // captions, and a click in the middle could fall outside the area that reacts.
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->setFocus();
        // Selecting everything makes the keys replace the old number instead of adding to it, and
        // Return then completes the edit.
        line->selectAll();
        QTest::keyClicks(line, Text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
        // The frame opens its dialog and clears FAsking through zero timers, which need a running
        // event loop. Sending posted events alone would not be enough.
        QTest::qWait(5);
    }
    TYClass_DepthScaleAxis* Axis() const { return Scale->DrawParam()->Axis(); }

    struct Call {
        TDepthScaleDirection Direction;
        TMeterRange Range;
        QPoint At;
        quint8 Field;
    };
    QuarvoPtr<TYClass_DrawDepthScale> Scale;
    RecordingFrameHost Host;
    // Empty means cancel, which is how each test starts.
    std::optional<TMeterRange> Answer;
    std::vector<Call> Asked;
};

TEST_F(DepthScaleFrames, AUserRangeMustRunTheScalesWay)
{
    // A message of 0 means the range is accepted. Downward scales need from below to; upward and
    // absolute ones need from above to. Equal ends are refused in all three directions.
    const struct {
        TDepthScaleDirection Direction;
        double From, To;
        quint32 Message;
    } rows[] = {
        {dsc_down, 10, 10, 1222}, {dsc_up, 10, 10, 1223},          {dsc_absolute, 10, 10, 1223},
        {dsc_down, 0, 3, 0},      {dsc_down, 3, 0, 1222},          {dsc_up, 3, 0, 0},
        {dsc_up, 0, 3, 1223},     {dsc_absolute, 104.5, 91.25, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(MeterRangeOrderMessage(r.Direction, r.From, r.To), r.Message)
            << int(r.Direction) << " " << r.From << " " << r.To;
}

TEST_F(DepthScaleFrames, TheDialogRefusesAnInvertedRangeAndStaysOpen)
{
    TGRF_MeterRange dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // The range has equal ends and the user range is on, so confirming it must fail.
    dialog.Prepare(dsc_up, {10, 10, true}, 1);
    dialog.show();
    EXPECT_EQ(dialog.REVon->Value(), 10);
    EXPECT_TRUE(dialog.CBUserRange->isChecked());
    // Enter on a range from 10 to 10 of an upward scale: the warning, and open.
    QTest::keyClick(&dialog, Qt::Key_Return);
    // The count is asserted because front on an empty list would be undefined.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.front().startsWith(QStringLiteral("Input control|")));
    EXPECT_TRUE(Dialogs.Shown.front().endsWith(
        QStringLiteral("The user-defined scale must have a higher 'from value' than 'to value'")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // Without a user range nothing is checked: OK at once.
    dialog.CBUserRange->setChecked(false);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    // The count is still 1, so this second confirmation raised no warning.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.Result().UserRange);

    // Escape cancels whatever is typed.
    TGRF_MeterRange second;
    second.Prepare(dsc_down, {0, 3, true}, 0);
    second.show();
    second.REBis->SetValue(9);
    QTest::keyClick(&second, Qt::Key_Escape);
    EXPECT_EQ(second.result(), QDialog::Rejected);
    // The typed 9 never reaches the result, which still holds the prepared 3.
    EXPECT_EQ(second.Result().Bis, 3);
    // A range in order is taken.
    TGRF_MeterRange third;
    third.Prepare(dsc_down, {0, 3, true}, 0);
    third.show();
    third.REBis->SetValue(4.5);
    EXPECT_TRUE(third.TryAccept());
    EXPECT_EQ(third.Result().Bis, 4.5);
    // The accepted range from 0 to 4.5 has added no warning either.
    EXPECT_EQ(Dialogs.Shown.size(), 1);
}

TEST_F(DepthScaleFrames, ACancelUnticksOnlyARangeJustTicked)
{
    TYClass_DepthScaleAxis* a = Axis();
    a->SetDirection(dsc_down);
    a->SetUserRange(false);
    // The values 1 and 2 are stored while the range is off, so the dialog has something to start
    // from.
    a->SetRangeFrom(1);
    a->SetRangeTo(2);
    auto frame = BindAxis(a);
    EXPECT_FALSE(frame->REVon->isEnabled());
    // Binding and filling must not post changes of their own.
    EXPECT_EQ(Codes(), CodeList{});

    // Ticking opens the dialog on "from" below the box; cancel unticks it.
    Click(frame->CBUserRange);
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0].Field, 0);
    // The frame stores the tick before asking, so the dialog already sees the user range on.
    EXPECT_TRUE(Asked[0].Range.UserRange);
    EXPECT_EQ(Asked[0].At, frame->CBUserRange->mapToGlobal(QPoint(0, frame->CBUserRange->height() + 5)));
    EXPECT_FALSE(a->UserRange());
    EXPECT_FALSE(frame->CBUserRange->isChecked());
    // The cancel restored the earlier state, so nothing needs recalculating.
    EXPECT_EQ(Codes(), CodeList{});

    // Ticking and OK: the three values written, shown and posted once.
    Answer = TMeterRange{0, 3, true};
    // FAsking is cleared only by a queued timer. Without this pause the next click would find it
    // still set and open no dialog.
    Settle();
    Click(frame->CBUserRange);
    EXPECT_TRUE(a->UserRange());
    EXPECT_EQ(a->RangeFrom(), 0);
    EXPECT_EQ(a->RangeTo(), 3);
    EXPECT_EQ(frame->REBis->Value(), 3);
    EXPECT_TRUE(frame->REVon->isEnabled());
    EXPECT_FALSE(frame->CBStart0->isEnabled());
    // A single code stands for both values and the switch.
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));

    // Entering "to" asks on "to" after the focus event; cancel keeps the range.
    Answer.reset();
    Settle();
    // The focus event is made by hand and sent straight to the edit, so the test does not depend
    // on the window being active.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(frame->REBis, &in);
    EXPECT_EQ(Asked.size(), 2);  // not inside the focus event
    Settle();
    ASSERT_EQ(Asked.size(), 3);
    // Field 1 shows that the request came from the edit for the upper end, not from the tick.
    EXPECT_EQ(Asked[2].Field, 1);
    EXPECT_TRUE(a->UserRange());
    EXPECT_EQ(a->RangeTo(), 3);
    EXPECT_EQ(Codes(), CodeList{});

    // Unticked inside the dialog and OK: the range is off.
    Answer = TMeterRange{7, 1, false};
    Settle();
    QCoreApplication::sendEvent(frame->REVon, &in);
    Settle();
    ASSERT_EQ(Asked.size(), 4);
    EXPECT_EQ(Asked[3].Field, 0);
    EXPECT_FALSE(a->UserRange());
    EXPECT_FALSE(frame->CBUserRange->isChecked());
    EXPECT_FALSE(frame->REVon->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

TEST_F(DepthScaleFrames, ADirectionChangeDropsTheRangeAndTheSectionHeights)
{
    TYClass_DepthScaleAxis* a = Axis();
    a->SetDirection(dsc_absolute);
    // Both switches are set on the axis before binding, so the frame starts with the section
    // heights locking the range.
    a->SetUserRange(true);
    a->SetCrossSectionHeight(true);
    auto frame = BindAxis(a);
    EXPECT_TRUE(frame->RB3->isChecked());
    EXPECT_TRUE(frame->CBSection->isEnabled());
    EXPECT_FALSE(frame->CBUserRange->isEnabled());  // the section decides the range
    EXPECT_FALSE(frame->PNSection->isVisible());    // no section scene above
    const struct {
        QAbstractButton* Button;
        // RB3 is checked at the start, so this order makes every click choose a button that was
        // not checked before.
        TDepthScaleDirection Direction;
    } rows[] = {{frame->RB2, dsc_up}, {frame->RB1, dsc_down}, {frame->RB3, dsc_absolute}};
    for (const auto& r : rows) {
        // Both switches are set again behind the frame, so each direction has something to drop.
        a->SetUserRange(true);
        a->SetCrossSectionHeight(true);
        Click(r.Button);
        EXPECT_EQ(a->Direction(), r.Direction);
        EXPECT_FALSE(a->UserRange()) << int(r.Direction);
        EXPECT_FALSE(a->CrossSectionHeight()) << int(r.Direction);
        EXPECT_FALSE(frame->CBUserRange->isChecked());
        // Only the absolute direction leaves the section switch available.
        EXPECT_EQ(frame->CBSection->isEnabled(), r.Direction == dsc_absolute);
        EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    }
    // Changing the direction drops the range without asking for a new one.
    EXPECT_TRUE(Asked.empty());
}

TEST_F(DepthScaleFrames, SectionHeightsTakeTheSectionsElevationsOnlyInsideOne)
{
    // Outside a section: the switch is stored, the range stays.
    TYClass_DepthScaleAxis* loose = Axis();
    loose->SetDirection(dsc_absolute);
    loose->SetRangeFrom(5);
    loose->SetRangeTo(1);
    auto outside = BindAxis(loose);
    Click(outside->CBSection);
    EXPECT_TRUE(loose->CrossSectionHeight());
    EXPECT_FALSE(loose->UserRange());
    // The range of 5 to 1 must survive, since no section lies above this axis to supply
    // elevations.
    EXPECT_EQ(loose->RangeFrom(), 5);
    EXPECT_EQ(loose->RangeTo(), 1);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});

    // Inside a section's scene: from its highest to its lowest elevation.
    TYClass_SectionScene* scene =
        Section->SectionScenes()->AddScene(QStringLiteral("Scale"), YLOT_DrawDepthScale, ssot_left);
    ASSERT_NE(scene, nullptr);
    QuarvoPtr<TYClass_DrawDepthScale> made = TY_Quarvo::CreateRoot<TYClass_DrawDepthScale>();
    // The plain pointer is taken before ownership moves to the scene, because made is empty
    // afterwards.
    TYClass_DrawDepthScale* element = made.get();
    scene->SetSceneObject(std::move(made));
    // This confirms that the scene took this very element, so the axis edited below really lies
    // under the section.
    ASSERT_EQ(scene->SceneObject(), element);
    Section->MaxElevation = 104.5;
    Section->MinElevation = 91.25;
    TYClass_DepthScaleAxis* a = element->DrawParam()->Axis();
    a->SetDirection(dsc_absolute);
    // The switch starts off so that the click turns it on.
    a->SetCrossSectionHeight(false);
    auto inside = BindAxis(a);
    // This asks for the panel's own hidden flag, which does not depend on whether its parents are
    // on screen.
    EXPECT_FALSE(inside->PNSection->isHidden());
    Click(inside->CBSection);
    EXPECT_TRUE(a->CrossSectionHeight());
    EXPECT_TRUE(a->UserRange());
    EXPECT_EQ(a->RangeFrom(), 104.5);
    EXPECT_EQ(a->RangeTo(), 91.25);
    // The edits show the new range only because the frame fills itself again after the elevations
    // are taken.
    EXPECT_EQ(inside->REVon->Value(), 104.5);
    EXPECT_EQ(inside->REBis->Value(), 91.25);
    // The user range is on, yet its box stays locked while the section heights supply the values.
    EXPECT_FALSE(inside->CBUserRange->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
}

TEST_F(DepthScaleFrames, DivisionsUnitGraphicAndLabelsStoreTheirValues)
{
    TYClass_DepthScaleAxis* a = Axis();
    a->SetUseAnzahlHaupt(false);
    a->SetScaleAxisUnit(su_m);
    auto axis = BindAxis(a);
    EXPECT_EQ(axis->lbl_Unit3->text(), QStringLiteral("m"));
    EXPECT_TRUE(axis->EdMain->isEnabled());
    EXPECT_FALSE(axis->EdAnzahlMain->isEnabled());
    Click(axis->RBAnzahl);
    EXPECT_TRUE(a->UseAnzahlHaupt());
    EXPECT_FALSE(axis->EdMain->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::Recalculate});
    // 80 lies above the limit of 50, so the limit is stored.
    Type(axis->EdAnzahlMain, QStringLiteral("80"));
    EXPECT_EQ(a->AnzahlHaupt(), 50);
    Type(axis->EdHelp, QStringLiteral("4"));
    EXPECT_EQ(a->AnzahlTeil(), 4);
    // Typing may post more than one code, so only the last one is compared.
    CodeList codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), GrfChange::Redraw);  // help ticks only redraw
    axis->ddl_DepthScaleUnit->setFocus();
    // One step down from m reaches in. A choice made by key counts as the user's and so runs the
    // handler.
    QTest::keyClick(axis->ddl_DepthScaleUnit, Qt::Key_Down);
    EXPECT_EQ(a->ScaleAxisUnit(), su_in);
    EXPECT_EQ(axis->lbl_Unit1->text(), QStringLiteral("in"));
    EXPECT_EQ(Codes(), CodeList{GrfChange::Scale});

    TYClass_DepthScaleGraphic* g = Scale->DrawParam()->Graphic();
    g->SetDrawType(dsdt_rectangles);
    // 30 tenths must appear as 3 millimetres, and typing 9 below must store 50.
    g->SetRectangleWidth(30);
    auto graphic = Bind<TYFRM_DepthScaleGraphic>(g);
    EXPECT_TRUE(graphic->RBRectangle->isChecked());
    EXPECT_EQ(graphic->EDRectWidth->Value(), 3);
    EXPECT_NE(graphic->findChild<TY3PropertyFrame*>(QStringLiteral("SubFrameAxis")), nullptr);
    EXPECT_EQ(Codes(), CodeList{});
    Type(graphic->EDRectWidth, QStringLiteral("9"));
    EXPECT_EQ(g->RectangleWidth(), 50);
    // The codes from typing are thrown away so that the next comparison sees the click alone.
    Codes();
    Click(graphic->RBSimple);
    EXPECT_EQ(g->DrawType(), dsdt_simple);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});

    TYClass_DepthScaleText* t = Scale->DrawParam()->Text();
    // The number 5 is cast to an orientation to test how the frame shows a value it has no button
    // for.
    t->SetTickOrientation(TDepthScaleTickOrientation(5));
    auto text = Bind<TYFRM_DepthScaleText>(t);
    EXPECT_TRUE(text->RBLeft->isChecked());  // anything but right is left
    EXPECT_NE(text->findChild<TY3PropertyFrame*>(QStringLiteral("SubFrameFont")), nullptr);
    Click(text->RBRight);
    EXPECT_EQ(t->TickOrientation(), dsto_right);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Type(text->EdKomma, QStringLiteral("3"));
    EXPECT_EQ(t->AnzKomma(), 3);
    codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), GrfChange::Recalculate);
}

TEST_F(DepthScaleFrames, TheEnablingRuleFollowsTheAxis)
{
    TYClass_DepthScaleAxis* a = Axis();
    // The expected values follow the order of the struct: user range, range edits, section, step,
    // count, start. In the third row the section heights disable the first two although the user
    // range is on, and that user range also disables the start option.
    const struct {
        TDepthScaleDirection Direction;
        bool User, Section, Count;
        TDepthScaleAxisEnabling Expected;
    } rows[] = {
        {dsc_down, false, false, false, {true, false, false, true, false, true}},
        {dsc_down, true, false, false, {true, true, false, true, false, false}},
        {dsc_absolute, true, true, true, {false, false, true, false, true, false}},
        {dsc_up, false, true, true, {false, false, false, false, true, true}},
    };
    for (const auto& r : rows) {
        a->SetDirection(r.Direction);
        a->SetUserRange(r.User);
        a->SetCrossSectionHeight(r.Section);
        a->SetUseAnzahlHaupt(r.Count);
        // The whole struct is compared, so a wrong flag in any position fails the row.
        EXPECT_EQ(DepthScaleAxisEnabling(*a), r.Expected) << int(r.Direction) << r.User << r.Section;
    }
}

TEST_F(DepthScaleFrames, HelpModeShowsTheDemoValues)
{
    // No object is bound to these frames, so the values can come only from the help mode itself.
    TYFRM_DepthScaleAxis axis;
    axis.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(axis.RB1->isChecked());
    EXPECT_TRUE(axis.RBMain->isChecked());
    EXPECT_FALSE(axis.REVon->isEnabled());
    EXPECT_FALSE(axis.EdAnzahlMain->isEnabled());
    EXPECT_EQ(axis.EdMain->Value(), 1);
    TYFRM_DepthScaleGraphic graphic;
    graphic.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(graphic.RBSimple->isChecked());
    TYFRM_DepthScaleText text;
    text.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(text.RBRight->isChecked());
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
