// A control that plays a film strip: a pixmap of frames side by side, one
// frame shown at a time and advanced by a timer of this thread.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class QTimer;

class TAnimated : public QWidget {
    Q_OBJECT
public:
    explicit TAnimated(QWidget* Parent = nullptr);
    ~TAnimated() override;

    const QPixmap& BitMap() const { return FBitMap; }
    // A copy of the strip; a control without height gets 30.
    void SetBitMap(const QPixmap& Strip);
    int FrameCount() const { return FFrameCount; }
    void SetFrameCount(int Count);
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Width);
    int FrameHeight() const { return FFrameHeight; }
    void SetFrameHeight(int Height);
    int Frame() const { return FFrame; }
    // Negative: the last frame; otherwise modulo FrameCount.
    void SetFrame(int Value);
    int Interval() const { return FInterval; }
    void SetInterval(int Milliseconds);
    bool Play() const { return FPlay; }
    void SetPlay(bool Value);
    bool Loop() const { return FLoop; }
    void SetLoop(bool Value) { FLoop = Value; }
    bool Reverse() const { return FReverse; }
    void SetReverse(bool Value) { FReverse = Value; }
    // A colour in the stored form 0x00BBGGRR, -1 for none.
    qint32 TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(qint32 Color);
    // Runs while playing and the interval is above 0.
    bool HasTimer() const { return FTimer != nullptr; }

    // One step of the film, as the timer makes it.
    void TimerTick();

signals:
    void OnChangeFrame();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void UpdateTimer();

    QPixmap FBitMap;
    int FFrameCount = 1;
    int FFrameWidth = 30;
    int FFrameHeight = 30;
    int FFrame = 0;
    int FInterval = 0;
    bool FPlay = false;
    bool FLoop = true;
    bool FReverse = false;
    qint32 FTransparentColor = -1;
    std::unique_ptr<QTimer> FTimer;
};
