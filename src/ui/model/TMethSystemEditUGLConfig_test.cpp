/*
 * Tests the edit command against a real file in a temporary system library. The fixture points the
 * global configuration at the folder the helpers load from, so the file the command writes is the
 * one Stored reads. The EditConfig callback takes the place of the property dialog, which lets a
 * test confirm or cancel without a window.
 */
#include "ui/model/TMethSystemEditUGLConfig.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QFile>

namespace {

using namespace UGLFramesTest;

class UGLConfigMethodTest : public TUGLFrameFixture {
protected:
    UGLConfigMethodTest()
    {
        CreateQuarvoConfig(ConfigDir.path() + u'/');
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(Folder());
    }
    // ConfigDir is a member and is destroyed after this body, so its folder still exists while the
    // configuration is freed.
    ~UGLConfigMethodTest() override { FreeQuarvoConfig(); }
    QByteArray Stored() const
    {
        // A file that can't be opened gives an empty array; the test asserts that its first
        // reading is not empty, so two failed readings can't pass as equal.
        QFile f(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ConfigDir;
};

// Confirmed, the edited configuration is written to its file; cancelled,
// the file stays as it was.
TEST_F(UGLConfigMethodTest, TheConfigurationIsSavedOnlyWhenConfirmed)
{
    Load();
    const QByteArray before = Stored();
    ASSERT_FALSE(before.isEmpty());
    TMethSystemEditUGLConfig method;
    EXPECT_FALSE(method.PrepareNode());  // no system node
    // Cancel has to come first: after the confirmed pass the file differs from the first reading
    // for good.
    for (const bool confirm : {false, true}) {
        QString caption;
        method.EditConfig = [&](TYClass_UGL_Conf* C, const QString& Caption) {
            caption = Caption;
            // The name is changed on the confirmed pass alone, since undoing edits on cancel is
            // the replaced dialog's work.
            if (confirm) C->FindStandard(3)->SetName(QStringLiteral("Renamed"));
            return confirm;
        };
        bool focus = false;
        method.ExecuteModalOK(focus);
        EXPECT_TRUE(caption.endsWith(QStringLiteral("GEOLAY")));
        EXPECT_EQ(Stored() == before, !confirm);
    }
    // The file read again holds the change.
    Configs.ClearConfigs();
    // The loaded configurations were dropped just before, so the new name can come only from the
    // file.
    Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOLAY"));
    ASSERT_NE(Loaded(), nullptr);
    EXPECT_EQ(Loaded()->FindStandard(3)->Name(), QStringLiteral("Renamed"));
}

TEST_F(UGLConfigMethodTest, FileNamesStayInTheSystemLibrary)
{
    EXPECT_EQ(
        TMethSystemEditUGLConfig::ConfigurationFileName(QStringLiteral("/lib/"), QStringLiteral("GEOLAY")),
        QStringLiteral("/lib/GEOLAY.UGL"));
    for (const char* bad : {"", "../X", "A/B", "A\\B", ".X"})
        EXPECT_TRUE(
            TMethSystemEditUGLConfig::ConfigurationFileName(QStringLiteral("/lib/"), QString::fromLatin1(bad))
                .isEmpty())
            << bad;
}

TEST_F(UGLConfigMethodTest, TheMethodHasItsWindow)
{
    RegisterUGLConfigMethod();
    EXPECT_TRUE(HasQuarvoMethodForm(CWT_EditUGLConfig));
    UnregisterUGLConfigMethod();
    EXPECT_FALSE(HasQuarvoMethodForm(CWT_EditUGLConfig));
}

}  // namespace
