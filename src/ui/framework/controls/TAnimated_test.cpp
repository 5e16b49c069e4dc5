/*
 * Checks how the film strip control steps, paints and keeps its timer. The tests call TimerTick
 * themselves instead of waiting, so the results do not depend on time, and they read painted
 * frames back as single pixels.
 */
#include "ui/framework/controls/TAnimated.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Three 30 x 30 frames: red, green, blue.
QPixmap AnimatedTestStrip()
{
    QPixmap strip(90, 30);
    QPainter p(&strip);
    p.fillRect(0, 0, 30, 30, Qt::red);
    p.fillRect(30, 0, 30, 30, Qt::green);
    p.fillRect(60, 0, 30, 30, Qt::blue);
    return strip;
}

// Grabbing renders the control through its paintEvent even though it was never shown.
QColor ShownAt(TAnimated& Control, int X, int Y)
{
    return Control.grab().toImage().pixelColor(X, Y);
}

TEST(Animated, TicksStopOnTheEndFrameWithoutLoopAndWrapWithIt)
{
    struct Case {
        const char* Name;
        bool Loop, Reverse;
        int Start;
        std::vector<int> Frames;  // after each tick
        bool PlayingAfter;
    };
    const Case cases[] = {
        {"forward, no loop: stops on the last after two ticks", false, false, 0, {1, 2}, false},
        {"backward, no loop: stops on frame 0", false, true, 2, {1, 0}, false},
        {"forward, loop: wraps to frame 0", true, false, 0, {1, 2, 0, 1}, true},
        {"backward, loop: wraps to the last", true, true, 1, {0, 2, 1}, true},
    };
    for (const Case& c : cases) {
        TAnimated a;
        a.SetBitMap(AnimatedTestStrip());
        a.SetFrameCount(3);
        // The start frame is set before the spy exists, so its signal is not counted among the
        // ticks.
        a.SetFrame(c.Start);
        a.SetLoop(c.Loop);
        a.SetReverse(c.Reverse);
        a.SetInterval(50);
        a.SetPlay(true);
        ASSERT_TRUE(a.HasTimer()) << c.Name;
        QSignalSpy changes(&a, &TAnimated::OnChangeFrame);
        for (size_t i = 0; i < c.Frames.size(); ++i) {
            a.TimerTick();
            EXPECT_EQ(a.Frame(), c.Frames[i]) << c.Name << ", tick " << i + 1;
        }
        // With three frames each tick lands on a different one, so there is one signal per tick.
        EXPECT_EQ(changes.count(), int(c.Frames.size())) << c.Name;
        EXPECT_EQ(a.Play(), c.PlayingAfter) << c.Name;
        EXPECT_EQ(a.HasTimer(), c.PlayingAfter) << c.Name << ": the timer is freed when playing stops";
    }
}

TEST(Animated, FrameTakesNegativeAsLastAndOthersModuloAndShowsThatFrame)
{
    TAnimated a;
    EXPECT_EQ(a.size(), QSize(30, 30));
    EXPECT_EQ(ShownAt(a, 15, 15), QColor(Qt::white)) << "without a strip the control is white";
    a.SetBitMap(AnimatedTestStrip());
    a.SetFrameCount(3);
    EXPECT_EQ(ShownAt(a, 15, 15), QColor(Qt::red));

    QSignalSpy changes(&a, &TAnimated::OnChangeFrame);
    a.SetFrame(-1);
    EXPECT_EQ(a.Frame(), 2);
    EXPECT_EQ(ShownAt(a, 15, 15), QColor(Qt::blue));
    a.SetFrame(4);
    EXPECT_EQ(a.Frame(), 1);
    EXPECT_EQ(ShownAt(a, 15, 15), QColor(Qt::green));
    // 7 modulo 3 is 1, the frame already shown, so the count stays at the two changes made by -1
    // and 4.
    a.SetFrame(7);
    EXPECT_EQ(a.Frame(), 1);
    EXPECT_EQ(changes.count(), 2) << "setting the frame it shows is no change";

    // A larger control centres the frame; around it is the control's colour.
    a.resize(50, 40);
    // The 30 x 30 frame starts at x = (50 - 30) / 2 = 10 and y = (40 - 30) / 2 = 5. The point (25,
    // 20) lies inside it, (2, 2) outside.
    EXPECT_EQ(ShownAt(a, 25, 20), QColor(Qt::green));
    EXPECT_EQ(ShownAt(a, 2, 2), a.palette().window().color());
}

TEST(Animated, TransparentColourShowsTheControlColourAndTheTimerFollowsPlayAndInterval)
{
    TAnimated a;
    a.SetBitMap(AnimatedTestStrip());
    a.SetFrameCount(3);
    // Red is the lowest byte. The whole first frame is red, so masking it leaves just the
    // background.
    a.SetTransparentColor(0x0000FF);  // red in the stored form
    EXPECT_EQ(ShownAt(a, 15, 15), a.palette().window().color());
    a.SetTransparentColor(-1);
    EXPECT_EQ(ShownAt(a, 15, 15), QColor(Qt::red));

    EXPECT_FALSE(a.HasTimer());
    a.SetPlay(true);
    EXPECT_FALSE(a.HasTimer()) << "no interval, no timer";
    a.SetInterval(40);
    EXPECT_TRUE(a.HasTimer());
    // The interval stays at 40, so this shows that ending play alone frees the timer.
    a.SetPlay(false);
    EXPECT_FALSE(a.HasTimer());
}

}  // namespace
