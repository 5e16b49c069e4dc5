#include "ui/help/QuarvoWindowPlacement.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("ChildWindows\\QUARVOMAIN");
const QString Value = QStringLiteral("PositionProfile");

const TQuarvoMonitor FullHd{96, true, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const TQuarvoMonitor Wide{120, false, QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1440)};

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override { Use({FullHd}); }
    void TearDown() override { SetQuarvoMonitorSource(nullptr); }
    void Use(const QList<TQuarvoMonitor>& Monitors)
    {
        SetQuarvoMonitorSource([Monitors] { return Monitors; });
    }
    QString Stored() const { return RegReadString(Key, QString(), Value, QString()); }

    QTemporaryDir Dir;
    ConfigTest::ScopedSettingsStore Store{Dir.path()};
};

}  // namespace

TEST(MonitorProfile, NamesEveryMonitorInOrder)
{
    EXPECT_EQ(GetMonitorProfile({FullHd}), QStringLiteral("0=96DPI(True,0,0,1920,1080)"));
    EXPECT_EQ(GetMonitorProfile({FullHd, Wide}),
              QStringLiteral("0=96DPI(True,0,0,1920,1080):1=120DPI(False,1920,0,2560,1440)"));
    EXPECT_EQ(GetMonitorProfile({}), QString());
}

TEST_F(WindowPlacement, EachMonitorSetUpKeepsItsOwnPlacement)
{
    QWidget w;
    w.setGeometry(100, 120, 800, 600);
    SaveWindowPlacement(Key, Value, &w);
    Use({FullHd, Wide});
    w.setGeometry(2000, 50, 1200, 900);
    SaveWindowPlacement(Key, Value, &w);
    EXPECT_TRUE(Stored().contains(QStringLiteral("[0=96DPI(True,0,0,1920,1080)]")));
    EXPECT_TRUE(
        Stored().contains(QStringLiteral("[0=96DPI(True,0,0,1920,1080):1=120DPI(False,1920,0,2560,1440)]")));

    Use({FullHd});
    QWidget back;
    RestoreWindowPlacement(Key, Value, &back);
    EXPECT_EQ(back.geometry(), QRect(100, 120, 800, 600));
    Use({FullHd, Wide});
    RestoreHelpWindowPlacement(Key, QString(), Value, &back);
    EXPECT_EQ(back.geometry(), QRect(2000, 50, 1200, 900)) << "both names are one function";
}

TEST_F(WindowPlacement, AMaximisedWindowComesBackMaximisedOverItsNormalRectangle)
{
    QWidget w;
    w.setGeometry(200, 100, 640, 480);
    w.setWindowState(Qt::WindowMaximized);
    SaveWindowPlacement(Key, Value, &w);
    EXPECT_TRUE(Stored().contains(QStringLiteral("WindowState=3"))) << Stored().toStdString();

    QWidget back;
    RestoreWindowPlacement(Key, Value, &back);
    EXPECT_TRUE(back.windowState() & Qt::WindowMaximized);
    back.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(back.geometry(), QRect(200, 100, 640, 480));
}

TEST(WindowPlacementText, BadOrForeignValuesRestoreTheDefaultOrAClampedRectangle)
{
    const QString profile = GetMonitorProfile({FullHd});
    const QString own = QLatin1Char('[') + profile + QStringLiteral("]\r\n");
    struct Case {
        const char* Why;
        QString Stored;
        QRect Normal;
        int State;
    };
    const Case cases[] = {
        {"empty", QString(), QRect(1, 1, 1024, 768), 1},
        {"no ini text", QStringLiteral("\x01garbage]]"), QRect(1, 1, 1024, 768), 1},
        {"another profile only",
         QStringLiteral("[0=120DPI(True,0,0,2560,1440)]\r\nTop=5\r\nLeft=5\r\nWidth=900\r\n"),
         QRect(1, 1, 1024, 768), 1},
        {"stored minimised comes back normal",
         own + QStringLiteral("Top=10\r\nLeft=20\r\nHeight=500\r\nWidth=600\r\nWindowState=2\r\n"),
         QRect(20, 10, 600, 500), 1},
        {"off every screen", own + QStringLiteral("Top=5000\r\nLeft=9000\r\nHeight=500\r\nWidth=600\r\n"),
         QRect(1320, 540, 600, 500), 1},
        {"larger than the work area",
         own + QStringLiteral("Top=0\r\nLeft=0\r\nHeight=3000\r\nWidth=3000\r\n"), QRect(0, 0, 1920, 1040),
         1},
        {"no size", own + QStringLiteral("Height=0\r\nWidth=-5\r\n"), QRect(1, 1, 1024, 768), 1},
        {"the single rectangle of before",
         QStringLiteral("Top=10\r\nLeft=20\r\nHeight=500\r\nWidth=600\r\nState=2"), QRect(20, 10, 600, 500),
         3},
    };
    for (const Case& c : cases) {
        const TQuarvoWindowPlacement p = QuarvoPlacementFromText(c.Stored, profile, {FullHd});
        EXPECT_EQ(p.Normal, c.Normal) << c.Why;
        EXPECT_EQ(p.State, c.State) << c.Why;
    }
}

TEST_F(WindowPlacement, TheSingleRectangleOfBeforeIsReadOnceAsTheCurrentProfile)
{
    RegWriteString(Key, QString(), Value,
                   QStringLiteral("Top=10\r\nLeft=20\r\nHeight=500\r\nWidth=600\r\nState=0"));
    QWidget w;
    RestoreWindowPlacement(Key, Value, &w);
    EXPECT_EQ(w.geometry(), QRect(20, 10, 600, 500));
    SaveWindowPlacement(Key, Value, &w);
    EXPECT_FALSE(Stored().contains(QStringLiteral("State=0")));
    EXPECT_TRUE(Stored().startsWith(QStringLiteral("[0=96DPI(True,0,0,1920,1080)]")))
        << Stored().toStdString();
}
