// The media player: the display fitted into its panel, the play, pause and
// track-bar states over a scripted media control, closing, and Qt
// Multimedia itself on a sound and a video the tests write (a 1-second PCM
// WAV and a 2-second uncompressed AVI), played to their end offscreen.
#include "ui/documents/TGraphMPlay.h"

#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A media control that records what it is asked.
class TScriptedMedia : public IQuarvoMediaBackend {
public:
    bool Open(const QString& FileName, QString& Error) override
    {
        if (FileName.endsWith(QLatin1String(".bad"))) {
            Error = QStringLiteral("cannot decode");
            return false;
        }
        return true;
    }
    qint64 Length() const override { return 10000; }
    qint64 Position() const override { return At; }
    void Play() override { Calls << QStringLiteral("play@%1").arg(At); }
    void Pause() override { Calls << QStringLiteral("pause"); }
    void Stop() override { Calls << QStringLiteral("stop"); }
    void Seek(qint64 Milliseconds) override
    {
        At = Milliseconds;
        Calls << QStringLiteral("seek %1").arg(Milliseconds);
    }
    void Close() override { Calls << QStringLiteral("close"); }
    QWidget* Display() override { return nullptr; }
    qint64 At = 0;
    QStringList Calls;
};

struct TPlayer {
    TScriptedMedia* Media = nullptr;
    std::unique_ptr<TGraphMPlay> Window;
};

TPlayer ScriptedPlayer()
{
    auto media = std::make_unique<TScriptedMedia>();
    TPlayer p;
    p.Media = media.get();
    p.Window = std::make_unique<TGraphMPlay>(nullptr, std::move(media));
    return p;
}

QByteArray Le32(quint32 V)
{
    char c[4];
    qToLittleEndian(V, c);
    return QByteArray(c, 4);
}
QByteArray Le16(quint16 V)
{
    char c[2];
    qToLittleEndian(V, c);
    return QByteArray(c, 2);
}
QByteArray Chunk(const char* Id, const QByteArray& Data)
{
    QByteArray b = QByteArray(Id, 4) + Le32(quint32(Data.size())) + Data;
    if (Data.size() % 2) b.append('\0');
    return b;
}
QByteArray List(const char* Type, const QByteArray& Data)
{
    return QByteArray("LIST", 4) + Le32(quint32(Data.size() + 4)) + QByteArray(Type, 4) + Data;
}

// Mono 16-bit PCM at 8 kHz: a tone of the given length.
QByteArray Wav(int Milliseconds)
{
    const int rate = 8000;
    QByteArray samples;
    for (int i = 0; i < rate * Milliseconds / 1000; ++i)
        samples += Le16(quint16(qint16(6000 * std::sin(i * 0.25))));
    const QByteArray format = Le16(1) + Le16(1) + Le32(rate) + Le32(rate * 2) + Le16(2) + Le16(16);
    return QByteArray("RIFF", 4) + Le32(quint32(36 + samples.size())) + "WAVE" + Chunk("fmt ", format) +
           Chunk("data", samples);
}

// An AVI of uncompressed 24-bit frames ("DIB "), each a shade darker.
QByteArray RawAvi(int Width, int Height, int Fps, int Frames)
{
    const int stride = ((Width * 3 + 3) / 4) * 4;
    const quint32 frame = quint32(stride * Height);
    QByteArray avih = Le32(1000000 / Fps) + Le32(frame * Fps) + Le32(0) + Le32(0x10) + Le32(Frames) +
                      Le32(0) + Le32(1) + Le32(frame) + Le32(Width) + Le32(Height) + QByteArray(16, '\0');
    QByteArray strh = QByteArray("vidsDIB ", 8) + Le32(0) + Le16(0) + Le16(0) + Le32(0) + Le32(1) +
                      Le32(Fps) + Le32(0) + Le32(Frames) + Le32(frame) + Le32(0xFFFFFFFF) + Le32(0) +
                      Le16(0) + Le16(0) + Le16(quint16(Width)) + Le16(quint16(Height));
    QByteArray strf = Le32(40) + Le32(Width) + Le32(Height) + Le16(1) + Le16(24) + Le32(0) + Le32(frame) +
                      QByteArray(16, '\0');
    QByteArray movi, index;
    for (int f = 0; f < Frames; ++f) {
        const quint32 offset = quint32(4 + movi.size());
        // Seven colour bars (rows bottom-up, BGR), one bar further each frame.
        static const unsigned char bars[7][3] = {{255, 255, 255}, {0, 255, 255}, {255, 255, 0}, {0, 255, 0},
                                                 {255, 0, 255},   {0, 0, 255},   {255, 0, 0}};
        QByteArray row(stride, '\0');
        for (int x = 0; x < Width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = char(bars[(x * 7 / Width + f) % 7][c]);
        movi += Chunk("00db", row.repeated(Height));
        index += QByteArray("00db", 4) + Le32(0x10) + Le32(offset) + Le32(frame);
    }
    const QByteArray body =
        QByteArray("AVI ", 4) +
        List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf))) +
        List("movi", movi) + Chunk("idx1", index);
    return QByteArray("RIFF", 4) + Le32(quint32(body.size())) + body;
}

QString Write(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes)
{
    QFile f(Dir.filePath(Name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
    return f.fileName();
}

TEST(MediaPlayer, TheDisplayIsFittedIntoItsPanelAtFourToThree)
{
    const struct {
        QSize Panel;
        QRect Display;
    } cases[] = {
        {{640, 480}, {10, 10, 620, 460}},
        {{800, 480}, {90, 10, 620, 460}},  // the height limits it
        {{160, 120}, {10, 10, 140, 100}},
        {{100, 300}, {10, 122, 80, 55}},  // 0.625 of 160 x 120
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphMPlayDisplayRect(c.Panel), c.Display) << c.Panel.width() << "x" << c.Panel.height();
}

TEST(MediaPlayer, PauseTrackAndResumeFollowThePlayStates)
{
    TPlayer p = ScriptedPlayer();
    TGraphMPlay& w = *p.Window;
    ASSERT_TRUE(w.PlayDocument(QStringLiteral("clip.avi"), false));
    EXPECT_EQ(w.MediaTrackBar->maximum(), 10000);
    EXPECT_EQ(w.MediaTrackBar->tickInterval(), 500);
    w.CallPlay();
    EXPECT_TRUE(w.IsInPlay);
    EXPECT_TRUE(w.MediaTimer->isActive());
    EXPECT_TRUE(w.BTPlay->isHidden());
    // Paused, then the track bar moved: both flags go, and Play starts at
    // the new place.
    w.PauseClick();
    EXPECT_TRUE(w.IsInPause);
    EXPECT_FALSE(w.BTPlay->isHidden());
    w.MediaTrackBar->setValue(4000);
    EXPECT_FALSE(w.IsInPlay);
    EXPECT_FALSE(w.IsInPause);
    p.Media->Calls.clear();
    w.PlayClick();
    EXPECT_EQ(p.Media->Calls, QStringList{QStringLiteral("play@4000")});
    // The timer moves the bar without seeking.
    p.Media->At = 5200;
    p.Media->Calls.clear();
    w.TimerTick();
    EXPECT_EQ(w.MediaTrackBar->value(), 5200);
    EXPECT_TRUE(p.Media->Calls.isEmpty());
    // The end notice after a resume is ignored once; the next one stops.
    w.PauseClick();
    w.PlayClick();
    EXPECT_TRUE(w.AfterResume);
    w.MediaNotify(true);
    EXPECT_TRUE(w.IsInPlay);
    EXPECT_FALSE(w.AfterResume);
    w.MediaNotify(true);
    EXPECT_FALSE(w.IsInPlay);
    EXPECT_EQ(p.Media->At, 0) << "rewound";
    EXPECT_EQ(w.MediaTrackBar->value(), 0);
    EXPECT_FALSE(w.MediaTimer->isActive());
    // A failure notice while playing does not count as the end.
    w.CallPlay();
    w.MediaNotify(false);
    EXPECT_TRUE(w.IsInPlay);
}

TEST(MediaPlayer, ClosingDeletesItsFileWhenAskedAndTellsItsWindow)
{
    QTemporaryDir dir;
    const QString file = Write(dir, QStringLiteral("clip.avi"), "x");
    TPlayer p = ScriptedPlayer();
    QList<int> notices;
    ASSERT_TRUE(p.Window->PlayDocument(file, true, [&](int Code) { notices << Code; }));
    p.Window->CallPlay();
    p.Window->show();
    p.Window->close();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(notices, QList<int>{18});
    EXPECT_TRUE(p.Media->Calls.contains(QStringLiteral("close")));
    EXPECT_FALSE(p.Window->IsInPlay);
    // A file the control cannot open is refused with its reason.
    TPlayer q = ScriptedPlayer();
    EXPECT_FALSE(q.Window->PlayDocument(QStringLiteral("x.bad"), false));
    EXPECT_EQ(q.Window->OpenError(), QStringLiteral("cannot decode"));
}

// Qt Multimedia under the offscreen platform, with no sound device.
TEST(MediaPlayer, QtMultimediaPlaysASoundToItsEnd)
{
    QTemporaryDir dir;
    TGraphMPlay player;
    ASSERT_TRUE(player.PlayDocument(Write(dir, QStringLiteral("tone.wav"), Wav(1000)), false))
        << player.OpenError().toStdString();
    EXPECT_NEAR(player.VidPlay().Length(), 1000, 50);
    player.CallPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.IsInPlay; }, 4000))
        << "the end of the sound stops the play";
    // Something that is no media is refused with the backend's reason.
    EXPECT_FALSE(player.PlayDocument(Write(dir, QStringLiteral("note.wav"), "plain words"), false));
    EXPECT_FALSE(player.OpenError().isEmpty());
}

TEST(MediaPlayer, QtMultimediaPlaysAVideoToItsEnd)
{
    QTemporaryDir dir;
    TGraphMPlay player;
    player.resize(480, 420);
    player.show();
    ASSERT_TRUE(player.PlayDocument(Write(dir, QStringLiteral("clip.avi"), RawAvi(64, 48, 5, 10)), false))
        << player.OpenError().toStdString();
    EXPECT_NEAR(player.VidPlay().Length(), 2000, 50);
    player.CallPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.IsInPlay; }, 4500))
        << "the end of the video stops the play";
    // The last frame stays drawn (its middle bar red), not a black panel.
    const QImage shown = player.VidPlay().Display()->grab().toImage();
    ASSERT_FALSE(shown.isNull());
    const QRgb middle = shown.pixel(shown.width() / 2, shown.height() / 2);
    EXPECT_GT(qRed(middle), 200);
    EXPECT_LT(qGreen(middle) + qBlue(middle), 60);
}

TEST(MediaPlayer, TheDisplayCallbackPlaysSoundAndVideoInThePlayer)
{
    QTemporaryDir dir;
    TADCDisplayHooks saved = ADCDisplayHooks();
    QStringList shown;
    ADCDisplayHooks().MediaBackend = [] { return std::make_unique<TScriptedMedia>(); };
    ADCDisplayHooks().RunModal = [&](QDialog& D) {
        auto* player = qobject_cast<TGraphMPlay*>(&D);
        shown << (player ? QStringLiteral("player playing %1").arg(player->IsInPlay)
                         : D.metaObject()->className());
        return 0;
    };
    ADCDisplayHooks().OpenUrl = [&](const QUrl&) {
        shown << QStringLiteral("desktop");
        return true;
    };
    EXPECT_FALSE(DisplayArchiveDocument(Write(dir, QStringLiteral("a.wav"), Wav(100)), nullptr));
    EXPECT_FALSE(DisplayArchiveDocument(Write(dir, QStringLiteral("b.avi"), RawAvi(8, 8, 5, 1)), nullptr));
    // A file named as a sound that the control cannot open: the browser.
    EXPECT_FALSE(DisplayArchiveDocument(Write(dir, QStringLiteral("c.bad"), Wav(100)), nullptr));
    // A word-processor file is no media.
    DisplayArchiveDocument(Write(dir, QStringLiteral("d.odt"), QByteArray("PK\x03\x04", 4) + "mimetype"),
                           nullptr);
    ADCDisplayHooks() = saved;
    EXPECT_EQ(shown, (QStringList{"player playing 1", "player playing 1", "TDlgBrowseADC", "desktop"}));
}

// For a person to look at, under Xvfb: the player on a clip of colour bars,
// paused a second in.
TEST(DocumentManagerScreenshotsMedia, ThePlayerOnAClip)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
    QTemporaryDir dir;
    TGraphMPlay player;
    player.resize(480, 420);
    player.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&player));
    ASSERT_TRUE(player.PlayDocument(Write(dir, QStringLiteral("clip.avi"), RawAvi(160, 120, 5, 10)), false));
    player.CallPlay();
    QTest::qWait(1000);
    player.PauseClick();
    player.TimerTick();
    WidgetTest::SaveScreenshot(&player, QStringLiteral("media-player"));
}

}  // namespace
