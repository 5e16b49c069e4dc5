// The ground-description configuration viewer: the list of the loaded
// configurations, skipped for one; a copy shown, so that nothing the dialog
// does reaches the loaded configuration or its file; 2570 while another
// method window is open.
#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_SystemEditUGLConfig.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace {

using namespace UGLFramesTest;

class UGLConfigViewer : public TUGLFrameFixture {
protected:
    UGLConfigViewer()
    {
        CreateQuarvoConfig(ConfigDir.path() + u'/');
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(Folder());
    }
    ~UGLConfigViewer() override
    {
        SetSystemLauncherDialog({});
        FreeQuarvoConfig();
    }
    QByteArray Stored() const
    {
        QFile f(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<TMethSystemEditUGLConfig> Window()
    {
        auto window = std::make_unique<TMethSystemEditUGLConfig>();
        window->Initialize();
        return window;
    }

    QTemporaryDir ConfigDir;
    RecordingDialogs Dialogs;
};

}  // namespace

// One configuration: the window is skipped and a copy opens under "Read
// only"; a change confirmed with OK is lost all the same.
TEST_F(UGLConfigViewer, TheOnlyConfigurationOpensDirectlyAsACopyAndNothingIsWritten)
{
    Load();
    const QByteArray before = Stored();
    ASSERT_FALSE(before.isEmpty());
    const QString name = Loaded()->FindStandard(3)->Name();
    auto window = Window();
    ASSERT_TRUE(window->PrepareNode());
    EXPECT_TRUE(window->ExecuteWithoutShow());
    TY_Quarvo* shown = nullptr;
    QString caption;
    SetSystemLauncherDialog([&](TY_Quarvo* Object, const QString& Caption, QPoint, TEW_PosType Pos,
                                TPropertyEditOptions Options, int Width, int Height, int Panel) {
        shown = Object;
        caption = Caption;
        EXPECT_EQ(Pos, ewpt_TopLeft);
        EXPECT_EQ(Options, TPropertyEditOptions());
        EXPECT_EQ(Width, 900);
        EXPECT_EQ(Height, 700);
        EXPECT_EQ(Panel, 350);
        QuarvoCast<TYClass_UGL_Conf>(Object)->FindStandard(3)->SetName(QStringLiteral("Renamed"));
        return true;
    });
    bool focus = false;
    window->ExecuteModalOK(focus);
    EXPECT_TRUE(focus);
    EXPECT_EQ(caption, QStringLiteral("Read only: GEOLAY"));
    EXPECT_NE(shown, Loaded());
    EXPECT_EQ(Loaded()->FindStandard(3)->Name(), name);
    EXPECT_EQ(Stored(), before);
}

// None loaded: an empty list and OK disabled; two: the list with both, the
// first selected, the window shown.
TEST_F(UGLConfigViewer, TheListHoldsTheLoadedConfigurations)
{
    auto window = Window();
    ASSERT_TRUE(window->PrepareNode());
    EXPECT_EQ(window->UGLList->count(), 0);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    EXPECT_FALSE(window->ExecuteWithoutShow());

    Load();
    Loaded()->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOSEC")));
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOSEC"));
    ASSERT_TRUE(window->PrepareNode());
    ASSERT_EQ(window->UGLList->count(), 2);
    EXPECT_EQ(window->UGLList->item(1)->text(), QStringLiteral("GEOSEC"));
    EXPECT_EQ(window->UGLList->currentRow(), 0);
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    EXPECT_FALSE(window->ExecuteWithoutShow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit configuration"));
}

TEST_F(UGLConfigViewer, AnotherOpenMethodWindowIsToldAndNothingOpens)
{
    Load();
    TQuarvoMethodForm other;
    auto window = Window();
    EXPECT_FALSE(window->PrepareNode());
    EXPECT_EQ(Dialogs.Shown,
              QStringList{QStringLiteral("Edit configuration|2|Before using this function please "
                                         "close all open Quarvo-Systems methods.")});
}
