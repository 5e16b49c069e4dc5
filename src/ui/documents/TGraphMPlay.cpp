/*
 * Plays an audio or video file in a window. A backend over QMediaPlayer loads the file and passes
 * its frames to a widget that paints them, while the window turns clicks, slider moves, timer
 * ticks and backend notices into play states. PlayDocument must succeed before CallPlay starts the
 * sound or picture. IsInPlay, IsInPause and AfterResume hold the state, and InSetTrack tells
 * slider changes made by code from those made by the user. Closing and destroying the window both
 * lead to ClosePlayer, which does its work once.
 */
#include "ui/documents/TGraphMPlay.h"

#include "core/TY_Resources.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace {

// The video drawn by the widget itself from the frames of a video sink.
// Qt's own video widget renders through OpenGL, which a machine without a
// graphics driver (a server, a remote session) may not have; archived clips
// are small enough to be converted to an image frame by frame.
class TQuarvoVideoView : public QWidget {
public:
    explicit TQuarvoVideoView(QWidget* Parent) : QWidget(Parent)
    {
        // Tells Qt not to erase the background before painting. This holds only as long as
        // paintEvent fills the whole widget before anything else, even when there is no frame.
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(&FSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& Frame) {
            // An invalid frame becomes a null image, which paintEvent shows as plain black.
            FFrame = Frame.isValid() ? Frame.toImage() : QImage();
            update();
        });
    }
    QVideoSink* Sink() { return &FSink; }
    void Clear()
    {
        FFrame = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (FFrame.isNull()) return;
        // The frame keeps its aspect, centred in the display.
        const QSize fitted = FFrame.size().scaled(size(), Qt::KeepAspectRatio);
        // A 64 x 48 frame in a 460 x 390 widget is scaled to 460 x 345 and drawn at (0, 22),
        // leaving black bands above and below.
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, FFrame);
    }

private:
    QVideoSink FSink;
    QImage FFrame;
};

// Qt Multimedia over GStreamer. Debian's Qt also brings an FFmpeg backend,
// but Debian builds FFmpeg with GPL parts (x264, x265), which the program
// does not load; GStreamer and its base and good plug-ins are LGPL.
class TQtMediaBackend : public IQuarvoMediaBackend {
public:
    explicit TQtMediaBackend(QWidget* Parent)
    {
        // Qt reads this variable when it loads its multimedia backend, so it has to be set before
        // the first QMediaPlayer is made. The static initialiser runs once per process, however
        // many players are opened.
        static const bool chosen = [] {
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
            return true;
        }();
        Q_UNUSED(chosen);
        FPlayer = std::make_unique<QMediaPlayer>();
        FAudio = std::make_unique<QAudioOutput>();
        FPlayer->setAudioOutput(FAudio.get());
        FVideo = new TQuarvoVideoView(Parent);
        FPlayer->setVideoSink(FVideo->Sink());
        QObject::connect(FPlayer.get(), &QMediaPlayer::mediaStatusChanged, FVideo,
                         [this](QMediaPlayer::MediaStatus Status) {
                             if (Status == QMediaPlayer::EndOfMedia && Notify) Notify(true);
                         });
        QObject::connect(FPlayer.get(), &QMediaPlayer::errorOccurred, FVideo,
                         [this](QMediaPlayer::Error, const QString&) {
                             // Errors during loading are not sent on, because FLoaded is still
                             // false then; Open returns them through its Error argument instead.
                             if (FLoaded && Notify) Notify(false);
                         });
    }
    ~TQtMediaBackend() override
    {
        // The player lets go of its outputs before they go.
        FPlayer->stop();
        // Members are destroyed in reverse order of declaration, which would delete FAudio before
        // FPlayer. The explicit reset turns that round.
        FPlayer.reset();
    }
    bool Open(const QString& FileName, QString& Error) override
    {
        // Cleared first, so each failing return below leaves the backend marked as not loaded.
        FLoaded = false;
        if (!QFile::exists(FileName)) {
            Error = GetResStringFmt(3692, {FileName});
            return false;
        }
        // Loading runs in the backend's threads: the open waits for its
        // answer, at most a few seconds.
        QEventLoop wait;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
        // Both connections are made before setSource, so that no answer is missed between the call
        // and the wait. They are cut again after it, since their lambdas refer to the local loop.
        const auto status = QObject::connect(
            FPlayer.get(), &QMediaPlayer::mediaStatusChanged, &wait, [&](QMediaPlayer::MediaStatus S) {
                if (S == QMediaPlayer::LoadedMedia || S == QMediaPlayer::BufferedMedia ||
                    S == QMediaPlayer::InvalidMedia)
                    wait.quit();
            });
        const auto failure = QObject::connect(FPlayer.get(), &QMediaPlayer::errorOccurred, &wait,
                                              [&](QMediaPlayer::Error, const QString&) { wait.quit(); });
        FPlayer->setSource(QUrl::fromLocalFile(FileName));
        // The answer may already have come inside setSource, and a quit on a loop that is not yet
        // running has no effect. The state is therefore read first, and the loop is entered only
        // while the outcome is open.
        const QMediaPlayer::MediaStatus now = FPlayer->mediaStatus();
        if (now != QMediaPlayer::LoadedMedia && now != QMediaPlayer::InvalidMedia &&
            FPlayer->error() == QMediaPlayer::NoError) {
            limit.start(5000);
            // Clicks and keys are held back while loading, so the user cannot press a button or
            // close the window in the middle of Open. Timers and queued signals still run, which
            // the wait depends on.
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
        QObject::disconnect(status);
        QObject::disconnect(failure);
        const QMediaPlayer::MediaStatus got = FPlayer->mediaStatus();
        // A timeout lands here too: after 5000 ms without an answer the status is neither loaded
        // nor buffered, and the open counts as failed.
        if (FPlayer->error() != QMediaPlayer::NoError || got == QMediaPlayer::InvalidMedia ||
            (got != QMediaPlayer::LoadedMedia && got != QMediaPlayer::BufferedMedia)) {
            // The player has no text of its own after a plain timeout, so a resource string stands
            // in for it.
            Error = FPlayer->errorString().isEmpty() ? GetResString(1371) : FPlayer->errorString();
            FPlayer->setSource(QUrl());
            return false;
        }
        FLoaded = true;
        return true;
    }
    qint64 Length() const override { return FPlayer->duration(); }
    qint64 Position() const override { return FPlayer->position(); }
    void Play() override { FPlayer->play(); }
    void Pause() override { FPlayer->pause(); }
    void Stop() override { FPlayer->stop(); }
    void Seek(qint64 Milliseconds) override { FPlayer->setPosition(Milliseconds); }
    void Close() override
    {
        // Cleared before the player is touched, so an error raised by stopping or by dropping the
        // source does not reach Notify.
        FLoaded = false;
        FPlayer->stop();
        FPlayer->setSource(QUrl());
        FVideo->Clear();
    }
    QWidget* Display() override { return FVideo; }

private:
    std::unique_ptr<QMediaPlayer> FPlayer;
    std::unique_ptr<QAudioOutput> FAudio;
    // The player draws into this widget's sink, so the parent must outlive the backend. In
    // TGraphMPlay it does: the backend is a member, destroyed before the base class deletes the
    // child widgets.
    TQuarvoVideoView* FVideo = nullptr;  // owned by its parent widget
    bool FLoaded = false;
};

}  // namespace

std::unique_ptr<IQuarvoMediaBackend> CreateQtMediaBackend(QWidget* Parent)
{
    return std::make_unique<TQtMediaBackend>(Parent);
}

// The subtracted 20 pixels leave a margin of 10 on each side in the limiting direction. For a
// panel of 800 x 480 the scale is min(4, 5) = 4, giving 620 x 460 at (90, 10).
QRect GraphMPlayDisplayRect(const QSize& Panel)
{
    const double scale = std::min(Panel.height() / 120.0, Panel.width() / 160.0);
    const int width = int(std::lround(scale * 160)) - 20;
    const int height = int(std::lround(scale * 120)) - 20;
    return QRect((Panel.width() - width) / 2, (Panel.height() - height) / 2, width, height);
}

TGraphMPlay::TGraphMPlay(QWidget* Parent, std::unique_ptr<IQuarvoMediaBackend> Backend)
    : TQuarvoSubForm(Parent)
{
    setObjectName(QStringLiteral("TGraphMPlay"));
    setWindowTitle(GetResString(2890));
    auto* top = new QVBoxLayout(this);
    PVideo = new QWidget(this);
    PVideo->setObjectName(QStringLiteral("PVideo"));
    // Keeps the scale in GraphMPlayDisplayRect at 1 or more, so the display never falls below 140
    // x 100.
    PVideo->setMinimumSize(160, 120);
    PVideo->setAutoFillBackground(true);
    QPalette dark = PVideo->palette();
    dark.setColor(QPalette::Window, Qt::black);
    PVideo->setPalette(dark);
    VidView = new QWidget(PVideo);
    VidView->setObjectName(QStringLiteral("VidView"));
    top->addWidget(PVideo, 1);
    // VidView has to exist by now, as the default backend creates its video widget on it. A
    // backend passed in has its display, if there is one, moved there by the next line.
    FBackend = Backend ? std::move(Backend) : CreateQtMediaBackend(VidView);
    if (QWidget* display = FBackend->Display()) display->setParent(VidView);
    // The callback captures this, which is sound because the window owns the backend.
    FBackend->Notify = [this](bool Success) { MediaNotify(Success); };
    MediaTrackBar = new QSlider(Qt::Horizontal, this);
    MediaTrackBar->setObjectName(QStringLiteral("MediaTrackBar"));
    MediaTrackBar->setTickPosition(QSlider::TicksBelow);
    top->addWidget(MediaTrackBar);
    auto* tools = new QHBoxLayout;
    // Glyph buttons, as a media control's are.
    BTPause = new QPushButton(style()->standardIcon(QStyle::SP_MediaPause), QString(), this);
    BTPlay = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QString(), this);
    BTStop = new QPushButton(style()->standardIcon(QStyle::SP_MediaStop), QString(), this);
    BTExit = new QPushButton(GetResString(2884), this);
    BTPlay->setToolTip(GetResString(2367));
    BTStop->setToolTip(GetResString(3341));
    for (auto [b, name] : {std::pair{BTPause, "BTPause"}, std::pair{BTPlay, "BTPlay"},
                           std::pair{BTStop, "BTStop"}, std::pair{BTExit, "BTExit"}}) {
        b->setObjectName(QString::fromLatin1(name));
        tools->addWidget(b);
    }
    tools->addStretch();
    top->addLayout(tools);
    // Play and Pause share one place: the state changes below show one and hide the other. The
    // window starts with Pause visible, ready for CallPlay.
    BTPlay->hide();
    MediaTimer = new QTimer(this);
    MediaTimer->setInterval(1000);
    connect(MediaTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    connect(BTPlay, &QPushButton::clicked, this, [this] { PlayClick(); });
    connect(BTPause, &QPushButton::clicked, this, [this] { PauseClick(); });
    connect(BTStop, &QPushButton::clicked, this, [this] { StopClick(); });
    connect(BTExit, &QPushButton::clicked, this, [this] { close(); });
    connect(MediaTrackBar, &QSlider::valueChanged, this, [this](int Value) {
        // valueChanged is also emitted for setValue calls in code. Without the flag each timer
        // tick would seek to the position it had just read.
        if (!InSetTrack) TrackMoved(Value);
    });
    resize(480, 420);
}

TGraphMPlay::~TGraphMPlay()
{
    // Covers a window destroyed without having been closed. The message callback is not called on
    // this path.
    ClosePlayer();
}

bool TGraphMPlay::PlayDocument(const QString& FileName, bool DeleteWhenClosed,
                               std::function<void(int Code)> MessageWindow)
{
    // Stored before the open is tried, so a file that fails to open is also deleted on closing if
    // that was asked for.
    AFileName = FileName;
    MustDeleteFile = DeleteWhenClosed;
    MsgWinHandle = std::move(MessageWindow);
    FOpenError.clear();
    if (!FBackend->Open(FileName, FOpenError)) return false;
    FitDisplay();
    PrepareTrackBar();
    return true;
}

void TGraphMPlay::CallPlay()
{
    PlayClick();
    // Reads the length again once play has begun and puts the slider at 0 without seeking.
    PrepareTrackBar();
}

void TGraphMPlay::SetTrack(int Milliseconds)
{
    InSetTrack = true;
    MediaTrackBar->setValue(Milliseconds);
    InSetTrack = false;
}

void TGraphMPlay::PrepareTrackBar()
{
    // The flag covers setRange as well, because a shorter range can pull the current value down
    // and emit valueChanged.
    InSetTrack = true;
    // The backend counts in 64 bits but the slider takes an int, so a negative length becomes 0
    // and a huge one is cut to the largest int.
    const int length = int(std::clamp<qint64>(FBackend->Length(), 0, std::numeric_limits<int>::max()));
    MediaTrackBar->setRange(0, length);
    // A length of 10000 gives a tick every 500. Below 20 the division gives 0, which is raised to
    // 1.
    MediaTrackBar->setTickInterval(std::max(1, length / 20));
    MediaTrackBar->setValue(0);
    InSetTrack = false;
}

// Starts from rest or resumes from a pause; a call while already playing does nothing. Resuming
// need not start the timer, as PauseClick leaves it running.
void TGraphMPlay::PlayClick()
{
    if (!IsInPlay) {
        FBackend->Play();
        IsInPlay = true;
        BTPlay->hide();
        BTPause->show();
        MediaTimer->start();
    } else if (IsInPause) {
        IsInPause = false;
        // Makes MediaNotify pass over one end notice after the resume.
        AfterResume = true;
        FBackend->Play();
        BTPlay->hide();
        BTPause->show();
    }
}

void TGraphMPlay::PauseClick()
{
    if (!IsInPlay || IsInPause) return;
    FBackend->Pause();
    IsInPause = true;
    BTPlay->show();
    BTPause->hide();
}

void TGraphMPlay::StopClick()
{
    if (!IsInPlay) return;
    MediaTimer->stop();
    FBackend->Stop();
    // Rewinds explicitly, so the start position does not depend on what a backend's Stop does to
    // it.
    FBackend->Seek(0);
    PrepareTrackBar();
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    BTPlay->show();
    BTPause->hide();
}

// Reached for slider changes by the user, and for setValue calls made outside SetTrack and
// PrepareTrackBar. A running play goes on from the new place.
void TGraphMPlay::TrackMoved(int Milliseconds)
{
    FBackend->Seek(Milliseconds);
    if (IsInPlay && !IsInPause) {
        FBackend->Play();
        return;
    }
    // A paused or stopped play starts again from here with the next Play.
    if (IsInPlay) FBackend->Stop();
    // With both flags cleared the next PlayClick takes its first branch, which also starts the
    // timer again.
    IsInPlay = false;
    IsInPause = false;
    MediaTimer->stop();
    BTPlay->show();
    BTPause->hide();
}

void TGraphMPlay::MediaNotify(bool Success)
{
    // A failure notice leaves the play state and the timer as they are. Notices that arrive when
    // nothing is playing are dropped.
    if (!IsInPlay || !Success) return;
    if (AfterResume) {
        AfterResume = false;
        return;
    }
    StopClick();
}

void TGraphMPlay::TimerTick()
{
    // Goes through SetTrack, so the slider follows the play without causing a seek.
    SetTrack(int(std::clamp<qint64>(FBackend->Position(), 0, std::numeric_limits<int>::max())));
}

void TGraphMPlay::FitDisplay()
{
    VidView->setGeometry(GraphMPlayDisplayRect(PVideo->size()));
    // VidView is placed in PVideo's coordinates, while the display fills VidView from its own
    // origin; hence rect() and not geometry().
    if (QWidget* display = FBackend->Display()) display->setGeometry(VidView->rect());
}

void TGraphMPlay::resizeEvent(QResizeEvent* Event)
{
    TQuarvoSubForm::resizeEvent(Event);
    FitDisplay();
}

void TGraphMPlay::ClosePlayer()
{
    if (FClosed) return;
    // Set before the work starts, so the destructor's call after closeEvent returns at once.
    FClosed = true;
    MediaTimer->stop();
    // An exception here must not skip the deletion below, nor leave the destructor, which would
    // end the program.
    try {
        FBackend->Close();
    } catch (...) {
        // Errors while closing the media are of no use to anyone.
    }
    IsInPlay = false;
    IsInPause = false;
    AfterResume = false;
    // Done after the backend has closed, when the player no longer has the file as its source.
    if (MustDeleteFile && !AFileName.isEmpty()) QFile::remove(AFileName);
    AFileName.clear();
}

void TGraphMPlay::closeEvent(QCloseEvent* Event)
{
    ClosePlayer();
    // Sent after ClosePlayer, so the receiver finds the play ended and the removal of the file
    // already tried.
    if (MsgWinHandle) MsgWinHandle(18);
    TQuarvoSubForm::closeEvent(Event);
}
