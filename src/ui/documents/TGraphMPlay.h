// The media player of archived audio and video documents: a display fitted
// into its panel, play, pause, stop, a track bar that follows and seeks, and
// the end of the media ending the play. The media control is a small
// backend interface; the program's backend is Qt Multimedia (QMediaPlayer
// with a video sink whose frames a widget draws, and an audio output), the tests give a scripted one.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class QSlider;
class QTimer;

// What the player asks of its media control. Notify reports the end of the
// media (true) or a failure while playing (false).
class IQuarvoMediaBackend {
public:
    virtual ~IQuarvoMediaBackend() = default;
    // Opens the file and waits until it is loaded; false with the backend's
    // reason when it cannot be played.
    virtual bool Open(const QString& FileName, QString& Error) = 0;
    virtual qint64 Length() const = 0;  // milliseconds
    virtual qint64 Position() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Seek(qint64 Milliseconds) = 0;
    virtual void Close() = 0;
    // The widget the video is drawn into (null for audio-only backends).
    virtual QWidget* Display() = 0;
    std::function<void(bool Success)> Notify;
};

// Qt Multimedia's player (GStreamer backend) drawing into a widget on Parent.
std::unique_ptr<IQuarvoMediaBackend> CreateQtMediaBackend(QWidget* Parent);

// The display in a video panel: the smaller of height / 120 and width / 160
// as the scale, round(scale x 160) - 20 by round(scale x 120) - 20 pixels,
// centred.
QRect GraphMPlayDisplayRect(const QSize& Panel);

class TGraphMPlay : public TQuarvoSubForm {
    Q_OBJECT
public:
    // Backend null: the program's (Qt Multimedia).
    explicit TGraphMPlay(QWidget* Parent = nullptr, std::unique_ptr<IQuarvoMediaBackend> Backend = nullptr);
    ~TGraphMPlay() override;

    // False when the file cannot be opened; otherwise the file is kept (and
    // deleted when the player closes with DeleteWhenClosed), the display
    // fitted and the track bar prepared.
    bool PlayDocument(const QString& FileName, bool DeleteWhenClosed,
                      std::function<void(int Code)> MessageWindow = nullptr);
    // Starts playing as the play button does, the track bar prepared.
    void CallPlay();
    void PlayClick();
    void PauseClick();
    void StopClick();
    // The track bar moved to a position (by hand).
    void TrackMoved(int Milliseconds);
    // The media control's notification.
    void MediaNotify(bool Success);
    void TimerTick();
    void FitDisplay();
    void PrepareTrackBar();
    QString OpenError() const { return FOpenError; }

    QWidget* PVideo = nullptr;
    QWidget* VidView = nullptr;
    QPushButton* BTPause = nullptr;
    QPushButton* BTPlay = nullptr;
    QPushButton* BTStop = nullptr;
    QPushButton* BTExit = nullptr;
    QSlider* MediaTrackBar = nullptr;
    QTimer* MediaTimer = nullptr;

    QString AFileName;
    bool MustDeleteFile = false;
    bool IsInPlay = false;
    bool IsInPause = false;
    bool AfterResume = false;
    bool InSetTrack = false;
    // Receives code 18 when the player closes (the graphic window that
    // started it), or nothing.
    std::function<void(int Code)> MsgWinHandle;

    IQuarvoMediaBackend& VidPlay() const { return *FBackend; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void ClosePlayer();
    void SetTrack(int Milliseconds);
    std::unique_ptr<IQuarvoMediaBackend> FBackend;
    QString FOpenError;
    bool FClosed = false;
};
