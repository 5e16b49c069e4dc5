/*
 * Checks slot positions, behaviour without controls, text cutting, the busy animation and
 * cancelling on real widgets. Expected pixel values follow from the bar's margins, gaps and
 * default widths, while the text test measures with the label's own font.
 */
#include "ui/framework/statusbar/TQuarvoStatusBar.h"

#include "ui/framework/controls/QuarvoImages.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(StatusBar, DefaultSlotsFromBothEdges)
{
    TQuarvoStatusBar bar;
    bar.resize(400, 21);
    bar.InitDefault();
    ASSERT_EQ(bar.Slots().size(), 3u);
    EXPECT_EQ(bar.StatusImage()->x(), 1);
    // The left margin of 1, the image of 16 and the gap of 3 add up to 20.
    EXPECT_EQ(bar.StatusLabel()->x(), 20);
    // 400 less the right margin of 5 and the bar's width of 100.
    EXPECT_EQ(bar.ProgressBar()->x(), 295);
    EXPECT_EQ(bar.ProgressBar()->x() + bar.ProgressBar()->width(), 395);
    EXPECT_EQ(bar.Slots()[2]->ControlPosition, 295);

    // A second right slot ends 3 pixels before the first; both stay
    // anchored to the right edge when the bar grows.
    bar.AddStandardControl(ct_CancelButton, alRight);
    EXPECT_EQ(bar.CancelButton()->x(), 395 - 100 - 3 - 18);
    bar.resize(500, 21);
    // A hidden widget gets its resize event only on being shown, so the new positions can be
    // checked from here on.
    bar.show();
    EXPECT_EQ(bar.ProgressBar()->x(), 395);
    EXPECT_EQ(bar.CancelButton()->x(), 374);
}

TEST(StatusBar, AbsentControls)
{
    TQuarvoStatusBar bar;
    EXPECT_EQ(bar.Progress(), -1);
    EXPECT_EQ(bar.Text(), "");
    EXPECT_FALSE(bar.ProgressbarVisible());
    EXPECT_FALSE(bar.CancelButtonVisible());
    bar.SetText("x");
    bar.StartAnimation();
    EXPECT_FALSE(bar.AnimationSettings().Running);

    bar.InitDefault();
    // Without an image list the index does not change.
    bar.SetImageIndex(3);
    EXPECT_EQ(bar.ImageIndex(), -1);
    bar.SetImageList(&QuarvoImages(TQuarvoImageListKind(0)));
    bar.SetImageIndex(3);
    EXPECT_EQ(bar.ImageIndex(), 3);
}

TEST(StatusBar, LongTextIsCutAndBecomesTheHint)
{
    TQuarvoStatusBar bar;
    bar.resize(600, 21);
    bar.AddStandardControl(ct_StateText, alLeft, 100);
    QString text;
    const QFontMetrics metrics(bar.StatusLabel()->font());
    // Makes the text at least twice as wide as the label of 100 pixels, so it has to be cut
    // whatever font the platform supplies.
    while (metrics.horizontalAdvance(text) < 200)
        text += QStringLiteral("Borehole ");
    bar.SetText(text);
    const int keep = int(text.size() * 100 / metrics.horizontalAdvance(text)) - 8;
    EXPECT_EQ(bar.Text(), text.left(keep) + "...");
    EXPECT_EQ(bar.StatusLabel()->toolTip(), text);

    bar.SetText("short");
    EXPECT_EQ(bar.Text(), "short");
    // A fitting text must also clear the hint left by the long one.
    EXPECT_EQ(bar.StatusLabel()->toolTip(), "");
}

TEST(StatusBar, BusyAnimationFillsWrapsAndStops)
{
    auto bar = std::make_unique<TQuarvoStatusBar>();
    bar->InitDefault();
    QProgressBar* progress = bar->ProgressBar();
    progress->setRange(0, 100);
    bar->StartAnimation();
    EXPECT_TRUE(bar->AnimationSettings().Running);
    std::vector<int> positions;
    // Steps are called directly and no event loop runs in between, so the timer cannot add steps
    // of its own. The bar is full from step 10 to step 14 and starts over at step 15.
    for (int step = 1; step <= 15; ++step) {
        bar->AnimationStep();
        positions.push_back(progress->value());
    }
    EXPECT_EQ(positions[0], 10);
    EXPECT_EQ(positions[9], 100);
    EXPECT_EQ(positions[13], 100);
    EXPECT_EQ(positions[14], 10);

    bar->StopAnimation();
    EXPECT_FALSE(bar->AnimationSettings().Running);
    EXPECT_EQ(progress->value(), 0);

    // The timer of this thread drives it; destroying a running bar stops it.
    bar->SetTimerTick(1);
    bar->StartAnimation();
    // Reaching 20 takes two ticks, which here can come only from the timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->value() >= 20; }, 5000));
    bar.reset();
    // Runs the event loop once more, so a tick still aimed at the destroyed bar would show up
    // here.
    QTest::qWait(5);
}

TEST(StatusBar, CancelStopsTheAnimationThenNotifies)
{
    TQuarvoStatusBar bar;
    bar.InitDefault();
    bar.AddStandardControl(ct_CancelButton, alRight);
    // Starts as true, so the test also fails if the handler is not called.
    bool runningAtCancel = true;
    bar.SetOnCancel([&] { runningAtCancel = bar.AnimationSettings().Running; });
    bar.StartAnimation();
    // Moves the bar to 10 first, which makes the reset to 0 visible.
    bar.AnimationStep();
    bar.CancelButton()->click();
    EXPECT_FALSE(runningAtCancel);
    EXPECT_EQ(bar.Progress(), 0);
}

}  // namespace
