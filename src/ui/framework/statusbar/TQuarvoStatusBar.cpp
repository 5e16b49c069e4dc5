/*
 * Lays out a fixed-height strip of widgets at computed pixel positions and runs a timer-driven
 * busy display in its progress bar. Standard and caller-supplied controls both pass through Place,
 * which appends a slot record and derives its position from the slots before it. Resizing then
 * shifts or stretches the recorded slots by the change in width, without a Qt layout. The standard
 * widgets are optional: accessors for one that was not added do nothing or return a neutral value.
 * Cancelling stops the animation and then calls the handler of the owner.
 */
#include "ui/framework/statusbar/TQuarvoStatusBar.h"

#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace {

int StatusSlotDefaultWidth(TStateControlType ControlType)
{
    switch (ControlType) {
    case ct_StateImage: return 16;
    case ct_StateText: return 250;
    case ct_StateProgress: return 100;
    case ct_CancelButton: return 18;
    case ct_UserControl: break;
    }
    return 0;
}

}  // namespace

TQuarvoStatusBar::TQuarvoStatusBar(QWidget* Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(21);
    FAnimationTimer.setInterval(FAnimationSettings.TimerTick);
    connect(&FAnimationTimer, &QTimer::timeout, this, &TQuarvoStatusBar::AnimationStep);
}

TQuarvoStatusBar::~TQuarvoStatusBar()
{
    // The child widgets still exist in this body, as the QWidget base destructor deletes them
    // later, so the progress bar can still be reset here.
    StopAnimation();
}

void TQuarvoStatusBar::Place(TStateControlType ControlType, TStatebarAlignment Align, int Width,
                             QWidget* Control)
{
    // Brings the existing slots to the current width before the new one is computed from it.
    // Otherwise the recorded width would be stale, and the next Realign would add a shift that the
    // new slot already contains.
    Realign();
    int left = 1;
    int right = width() - 5;
    // Each slot takes its width plus a gap of 3 from its side. In a bar 400 wide, an image of 16
    // at 1 puts the next left slot at 1 + 16 + 3 = 20; a first right slot of 100 starts at 395 -
    // 100 = 295.
    for (const auto& s : FControlContainer) {
        if (s->ControlAlign == alLeft)
            left += s->ControlWidth + 3;
        else
            right -= s->ControlWidth + 3;
    }
    auto slot = std::make_unique<TStatebarControl>();
    slot->ControlType = ControlType;
    slot->ControlAlign = Align;
    slot->ControlWidth = Width;
    slot->ControlPosition = Align == alLeft ? left : right - Width;
    slot->Control = Control;
    Control->move(slot->ControlPosition, Control->y());
    FControlContainer.push_back(std::move(slot));
}

void TQuarvoStatusBar::AddStandardControl(TStateControlType ControlType, TStatebarAlignment Align, int Width)
{
    // For the image and the cancel button the width only sizes the slot; the widgets themselves
    // keep their fixed 16 and 18 pixels.
    const int w = Width == -1 ? StatusSlotDefaultWidth(ControlType) : Width;
    QWidget* control = nullptr;
    switch (ControlType) {
    case ct_StateImage:
        FStatusImage = new QLabel(this);
        FStatusImage->setAttribute(Qt::WA_TranslucentBackground);
        FStatusImage->setGeometry(0, 0, 16, 16);
        control = FStatusImage;
        break;
    case ct_StateText:
        FStatusLabel = new QLabel(this);
        FStatusLabel->setGeometry(0, 2, w, fontMetrics().height());
        // The mirrored direction makes the label's default left alignment show the text at the
        // right edge.
        if (Align == alRight) FStatusLabel->setLayoutDirection(Qt::RightToLeft);
        control = FStatusLabel;
        break;
    case ct_StateProgress:
        FProgressbar = new QProgressBar(this);
        FProgressbar->setTextVisible(false);
        // A fresh bar stands at its minimum, not Qt's "reset" value below it.
        FProgressbar->setValue(FProgressbar->minimum());
        FProgressbar->setGeometry(0, 1, w, 16);
        control = FProgressbar;
        break;
    case ct_CancelButton: {
        FCancelButton = new QToolButton(this);
        FCancelButton->setAutoRaise(true);
        FCancelButton->setGeometry(0, 0, 18, 18);
        QIcon icon(QStringLiteral(":/quarvo/images/StatusbarImage_Cancel.png"));
        // The artwork may be missing; the platform's cancel icon stands in.
        if (icon.availableSizes().isEmpty()) icon = style()->standardIcon(QStyle::SP_DialogCancelButton);
        FCancelButton->setIcon(icon);
        connect(FCancelButton, &QToolButton::clicked, this, &TQuarvoStatusBar::CancelClicked);
        control = FCancelButton;
        break;
    }
    // Caller controls have no widget to create here; they come in through AddUserControl.
    case ct_UserControl: return;
    }
    Place(ControlType, Align, w, control);
}

void TQuarvoStatusBar::AddUserControl(TStatebarAlignment Align, QWidget* Control)
{
    if (!Control) return;
    Control->setParent(this);
    // The width is read once for the slot, so the control needs its final width before it is
    // added.
    Place(ct_UserControl, Align, Control->width(), Control);
}

void TQuarvoStatusBar::InitDefault()
{
    AddStandardControl(ct_StateImage, alLeft);
    AddStandardControl(ct_StateText, alLeft);
    AddStandardControl(ct_StateProgress, alRight);
}

void TQuarvoStatusBar::resizeEvent(QResizeEvent* Event)
{
    QFrame::resizeEvent(Event);
    Realign();
}

// Called on resize and before each placement; an unchanged width returns early, so repeated calls
// do no harm. The first placement finds no slots and merely records the width. Growing from 400 to
// 500 moves a right slot from 295 to 395 and widens a left text label by 100.
void TQuarvoStatusBar::Realign()
{
    // Hidden widgets get their resize events only when shown, so the shift
    // is measured against the width of the last placement.
    const int dx = width() - FLayoutWidth;
    FLayoutWidth = width();
    if (dx == 0) return;
    // Right slots stay anchored to the right edge; a left text slot stretches.
    for (const auto& s : FControlContainer) {
        if (s->ControlAlign == alRight) {
            s->ControlPosition += dx;
            s->Control->move(s->ControlPosition, s->Control->y());
        } else if (s->ControlType == ct_StateText) {
            s->Control->resize(std::max(0, s->Control->width() + dx), s->Control->height());
        }
    }
}

void TQuarvoStatusBar::SetImageIndex(int Index)
{
    // Both the list and the image label must be there first; otherwise even the stored index stays
    // as it was.
    if (!FImageList || !FStatusImage) return;
    FImageIndex = Index;
    FStatusImage->setPixmap(FImageList->Pixmap(Index));
}

QString TQuarvoStatusBar::Text() const
{
    // Returns what the label shows, so a cut text comes back with its dots; the whole text is then
    // in the tooltip.
    return FStatusLabel ? FStatusLabel->text() : QString();
}

void TQuarvoStatusBar::SetText(const QString& Text)
{
    if (!FStatusLabel) return;
    const int textWidth = FStatusLabel->fontMetrics().horizontalAdvance(Text);
    const int labelWidth = FStatusLabel->width();
    if (textWidth > labelWidth && textWidth > 0) {
        // Keeps the share of characters that fits, less 8 to leave room for the dots: 60
        // characters measuring 300 pixels in a label of 150 give 60 * 150 / 300 - 8 = 22. The
        // product is formed in 64 bits so that a long text cannot overflow it. The cut fits the
        // label width at the time of this call.
        const int keep = int(qint64(Text.size()) * labelWidth / textWidth) - 8;
        FStatusLabel->setText(ShortenWithEllipsis(Text, keep));
        FStatusLabel->setToolTip(Text);
    } else {
        FStatusLabel->setText(Text);
        FStatusLabel->setToolTip(QString());
    }
}

int TQuarvoStatusBar::Progress() const
{
    return FProgressbar ? FProgressbar->value() : -1;
}

void TQuarvoStatusBar::SetProgress(int Value)
{
    if (FProgressbar) FProgressbar->setValue(Value);
}

bool TQuarvoStatusBar::ProgressbarVisible() const
{
    // Tests the hidden flag, not isVisible, so the answer is also true while the window itself has
    // not been shown yet.
    return FProgressbar && !FProgressbar->isHidden();
}

void TQuarvoStatusBar::SetProgressbarVisible(bool Value)
{
    if (FProgressbar) FProgressbar->setVisible(Value);
}

bool TQuarvoStatusBar::CancelButtonVisible() const
{
    return FCancelButton && !FCancelButton->isHidden();
}

void TQuarvoStatusBar::SetCancelButtonVisible(bool Value)
{
    if (FCancelButton) FCancelButton->setVisible(Value);
}

void TQuarvoStatusBar::SetTimerTick(int Milliseconds)
{
    FAnimationSettings.TimerTick = Milliseconds;
    // A running timer takes the new interval over at once.
    FAnimationTimer.setInterval(Milliseconds);
}

void TQuarvoStatusBar::StartAnimation()
{
    // Without a progress bar nothing starts and Running stays false.
    if (!FProgressbar) return;
    FAnimationSettings.AniValue = FProgressbar->minimum();
    FAnimationSettings.Running = true;
    FAnimationTimer.start();
}

void TQuarvoStatusBar::StopAnimation()
{
    FAnimationTimer.stop();
    FAnimationSettings.Running = false;
    if (FProgressbar) {
        FAnimationSettings.AniValue = FProgressbar->minimum();
        FProgressbar->setValue(FProgressbar->minimum());
    }
}

void TQuarvoStatusBar::AnimationStep()
{
    if (!FProgressbar) return;
    // The counter and the bar advance at different speeds, which holds the full bar for a moment.
    // With a range of 0 to 100 the bar is full after step 10 while the counter stands at 70; at
    // step 15 the counter reaches 105, both go back to 0 and the bar shows 10.
    FAnimationSettings.AniValue += 7;
    if (FAnimationSettings.AniValue > FProgressbar->maximum()) {
        FProgressbar->setValue(FProgressbar->minimum());
        FAnimationSettings.AniValue = FProgressbar->minimum();
    }
    // QProgressBar ignores values outside its range, so the sum is capped; otherwise a bar whose
    // range is no multiple of 10 would stop short of full.
    FProgressbar->setValue(std::min(FProgressbar->value() + 10, FProgressbar->maximum()));
}

void TQuarvoStatusBar::CancelClicked()
{
    // Stopping comes first, so the handler finds the bar idle, and an animation it starts itself
    // is not stopped again afterwards.
    StopAnimation();
    if (FOnCancel) FOnCancel();
}
