/*
 * Checks both roles of the splash form: constructed directly it is the start-up splash, while
 * ShowQuarvoInfoWindow gives the information window that the user can close. The public labels and
 * timer show the state the constructor leaves, and simulated key and mouse input shows the
 * reactions.
 */
#include "ui/main/TSplashForm.h"

#include "foundation/config/TYClass_SolutionDesign.h"
#include "ui/main/Quarvo_MainVersion.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

TEST(SplashForm, TheStartUpSplashCountsTicksAndCannotBeClosedByTheUser)
{
    TSplashForm splash;
    EXPECT_EQ(splash.size(), QSize(820, 492));
    EXPECT_EQ(splash.SplTimer->interval(), 400);
    EXPECT_TRUE(splash.SplTimer->isActive());
    EXPECT_EQ(splash.lbl_Version->text(), QStringLiteral("Quarvo 9.0"));
    EXPECT_TRUE(splash.LBBuild->text().contains(QStringLiteral(": Y2600721  Date: ")));
    // The build's own date: the year the program (here the test binary) was linked.
    EXPECT_TRUE(splash.LBBuild->text().contains(QString::number(QuarvoBuildDate().year())));
    // isHidden() reports the label's own state, so it already tells something before show(), when
    // isVisible() is still false for each child.
    EXPECT_TRUE(splash.lbl_SolutionLine1->isHidden()) << "no solution design";
    EXPECT_TRUE(splash.img_Solution->isHidden());

    splash.show();
    EXPECT_TRUE(splash.img_Close->isHidden());
    EXPECT_TRUE(splash.LBBuild->isHidden());
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible()) << "the start-up frees it, not the user";

    // At 400 ms three ticks would take 1.2 s.
    splash.SplTimer->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.GetTimeCnt() >= 3; }, 5000));
    EXPECT_TRUE(splash.isVisible()) << "the ticks never close it";
}

TEST(SplashForm, TheInformationWindowClosesWithEscapeOrItsCloseImage)
{
    for (bool byImage : {false, true}) {
        // The QPointer turns null on deletion, so the window's self-release can be observed
        // without a dangling pointer.
        QPointer<TSplashForm> info = ShowQuarvoInfoWindow(nullptr);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->AsInfo);
        EXPECT_FALSE(info->img_Close->isHidden());
        EXPECT_FALSE(info->LBBuild->isHidden());
        if (byImage)
            QTest::mouseClick(info->img_Close, Qt::LeftButton);
        else
            QTest::keyClick(info.data(), Qt::Key_Escape);
        // No event loop runs here, so a deferred deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(info.isNull()) << "released when closed";
    }
}

TEST(SplashForm, TheSolutionDesignFillsTheThreeLines)
{
    TYClass_SolutionDesign* design = CreateSolutionDesign();
    design->GetResources()->SetText(3, QStringLiteral("Line one"));
    design->GetResources()->SetText(4, QStringLiteral("Edition"));
    design->GetResources()->SetText(5, QStringLiteral("Authors"));
    TSplashForm splash;
    EXPECT_EQ(splash.lbl_SolutionLine1->text(), QStringLiteral("Line one"));
    EXPECT_EQ(splash.lbl_SolutionLine2->text(), QStringLiteral("Authors"));
    EXPECT_EQ(splash.lbl_SolutionLine3->text(), QStringLiteral("Edition"));
    EXPECT_FALSE(splash.lbl_SolutionLine1->isHidden());
    // A design left behind would break the case that expects no solution lines.
    FreeSolutionDesign();
}
