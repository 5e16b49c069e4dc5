/*
 * Steps a frame index through a film strip and paints the part of the strip that belongs to it.
 * SetFrame keeps the index within the frame count and signals a change. SetPlay and SetInterval
 * both lead to UpdateTimer, which creates, restarts or frees the timer; its timeout calls
 * TimerTick, which moves one frame and, without looping, ends play on the end frame.
 */
#include "ui/framework/controls/TAnimated.h"

#include <QBitmap>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

QColor AnimatedStoredColor(qint32 Color)
{
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

}  // namespace

TAnimated::TAnimated(QWidget* Parent) : QWidget(Parent)
{
    // Qt does not clear the background for such a widget, so paintEvent must fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(30, 30);
}

TAnimated::~TAnimated() = default;

void TAnimated::SetBitMap(const QPixmap& Strip)
{
    FBitMap = Strip.copy();
    if (height() == 0) resize(width(), 30);
    update();
}

void TAnimated::SetFrameCount(int Count)
{
    // At least 1, because SetFrame divides by the count.
    FFrameCount = std::max(1, Count);
    if (FFrame >= FFrameCount) SetFrame(FFrame);
    update();
}

void TAnimated::SetFrameWidth(int Width)
{
    FFrameWidth = std::max(0, Width);
    update();
}

void TAnimated::SetFrameHeight(int Height)
{
    FFrameHeight = std::max(0, Height);
    update();
}

void TAnimated::SetFrame(int Value)
{
    const int frame = Value < 0 ? FFrameCount - 1 : Value % FFrameCount;
    if (frame == FFrame) return;
    // Stored before the signal, so that a receiver reading Frame() gets the new one.
    FFrame = frame;
    emit OnChangeFrame();
    update();
}

void TAnimated::SetInterval(int Milliseconds)
{
    FInterval = std::max(0, Milliseconds);
    UpdateTimer();
}

void TAnimated::SetPlay(bool Value)
{
    FPlay = Value;
    UpdateTimer();
}

void TAnimated::SetTransparentColor(qint32 Color)
{
    if (Color == FTransparentColor) return;
    FTransparentColor = Color;
    update();
}

void TAnimated::UpdateTimer()
{
    if (!FPlay || FInterval <= 0) {
        FTimer.reset();
        return;
    }
    if (!FTimer) {
        FTimer = std::make_unique<QTimer>();
        connect(FTimer.get(), &QTimer::timeout, this, &TAnimated::TimerTick);
    }
    FTimer->start(FInterval);
}

void TAnimated::TimerTick()
{
    if (!FReverse) {
        SetFrame(FFrame + 1);
        // Tested after the step, so the last frame stays visible. Starting on frame 2 of 3 goes to
        // 0 first and stops at 2.
        if (FFrame == FFrameCount - 1 && !FLoop) SetPlay(false);
    } else {
        SetFrame(FFrame - 1);
        if (FFrame == 0 && !FLoop) SetPlay(false);
    }
}

void TAnimated::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FBitMap.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    painter.fillRect(rect(), palette().window());
    // Frame 2 of width 30 is cut out from x = 60.
    QPixmap frame = FBitMap.copy(FFrameWidth * FFrame, 0, FFrameWidth, FFrameHeight);
    if (FTransparentColor >= 0)
        frame.setMask(frame.createMaskFromColor(AnimatedStoredColor(FTransparentColor), Qt::MaskInColor));
    // A control larger than a frame shows it centred on that axis.
    const int x = width() > FFrameWidth ? (width() - FFrameWidth) / 2 : 0;
    const int y = height() > FFrameHeight ? (height() - FFrameHeight) / 2 : 0;
    painter.drawPixmap(x, y, frame);
}
