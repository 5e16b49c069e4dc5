/*
 * Shows the pair in a real window beside a line edit and drives it with simulated keys and mouse
 * clicks. The callbacks write "up" or "down" into one list, so both the number and the order of
 * the clicks can be checked. The glyph test reads painted pixels instead.
 */
#include "ui/framework/edits/TSpinButton.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&Window);
        Edit = new QLineEdit(&Window);
        Spin = new TSpinButton(&Window);
        layout->addWidget(Edit);
        layout->addWidget(Spin);
        Spin->SetFocusControl(Edit);
        Spin->OnUpClick = [this] { Clicks << QStringLiteral("up"); };
        Spin->OnDownClick = [this] { Clicks << QStringLiteral("down"); };
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        // The hasFocus checks need an active window; without one no widget holds the focus.
        QApplication::setActiveWindow(&Window);
    }
    // As their parent, the window deletes the edit and the pair.
    QWidget Window;
    QLineEdit* Edit = nullptr;
    TSpinButton* Spin = nullptr;
    QStringList Clicks;
};

TEST_F(SpinButtonTest, TheButtonsShareTheHeightAndRepeatWhileHeld)
{
    // Narrower than the minimum button width and odd in height, to reach both edge cases of
    // LayoutButtons.
    Spin->setFixedSize(10, 31);
    QApplication::processEvents();
    for (TTimerSpeedButton* b : {Spin->UpButton(), Spin->DownButton()}) {
        EXPECT_GE(b->width(), 15) << "at least 15 wide";
        EXPECT_TRUE(b->autoRepeat());
        EXPECT_EQ(b->autoRepeatDelay(), 400);
        EXPECT_EQ(b->autoRepeatInterval(), 100);
    }
    EXPECT_EQ(Spin->UpButton()->geometry(), QRect(0, 0, 15, 15));
    EXPECT_EQ(Spin->DownButton()->geometry(), QRect(0, 15, 15, 16));
}

TEST_F(SpinButtonTest, KeysAndPressesClickAndTheFocusGoesToTheFocusControl)
{
    Spin->setFocus();
    QTest::keyClick(Spin, Qt::Key_Up);
    EXPECT_TRUE(Spin->UpButton()->hasFocus());
    QTest::keyClick(Spin->UpButton(), Qt::Key_Space);
    QTest::keyClick(Spin->UpButton(), Qt::Key_Down);
    EXPECT_TRUE(Spin->DownButton()->hasFocus());
    QTest::keyClick(Spin->DownButton(), Qt::Key_Space);
    // One entry per key: Up, Space on the upper button, Down, Space on the lower one. A doubled
    // Space would show here.
    EXPECT_EQ(Clicks, (QStringList{"up", "up", "down", "down"}));

    Clicks.clear();
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Clicks, QStringList{"down"});
    EXPECT_TRUE(Edit->hasFocus()) << "a press hands the focus to the edit";
    // A disabled edit fails the isEnabled test in the event filter, which leaves the pair as the
    // target.
    Edit->setEnabled(false);
    QTest::mouseClick(Spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Clicks, (QStringList{"down", "up"}));
    EXPECT_TRUE(Spin->hasFocus()) << "an edit that cannot take it: the pair itself";
}

TEST_F(SpinButtonTest, AGlyphShowsItsEnabledOrDisabledHalf)
{
    // Enabled half red, disabled half blue.
    QPixmap glyph(31, 7);
    glyph.fill(Qt::red);
    {
        QPainter p(&glyph);
        p.fillRect(16, 0, 15, 7, Qt::blue);
    }
    Spin->SetUpGlyph(glyph);
    // The upper button becomes 21 x 15 with the glyph from 3, 4 to 17, 10, so the centre pixel 10,
    // 7 lies inside it.
    Spin->setFixedSize(21, 30);
    QApplication::processEvents();
    // grab paints the button anew on each call, so the second reading sees the disabled state.
    const auto centre = [this] {
        const QImage image = Spin->UpButton()->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    EXPECT_EQ(centre(), QColor(Qt::red));
    Spin->setEnabled(false);
    EXPECT_EQ(centre(), QColor(Qt::blue));
}

}  // namespace
