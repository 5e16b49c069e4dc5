/*
 * Runs both handlers without a dialog: each test assigns EditObject a lambda that plays the user,
 * changes the object it is handed and returns true for OK or false for cancel. The fixture first
 * points the configuration home, the settings store and the system library at temporary folders.
 * The tests then check the files written and the global unit systems, each for a confirmed and for
 * a cancelled edit.
 */
#include "ui/model/Func_EditSystemSettings.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "ui/model/FRM_HTTP_ProxyConfig.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, so a check that some text is absent passes for it
// too. Pair such a check with one that proves the file has been written.
QByteArray Bytes(const QString& Name)
{
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SystemSettingsFunctions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before the next line overwrites it; TearDown puts it back.
        FOldHome = ConfigTest::XdgConfigHome();
        ConfigTest::SetXdgConfigHome(QFile::encodeName(Home.path()));
        // Created after the home is redirected, so that DefaultFolder is asked while the temporary
        // home is in force.
        Store = std::make_unique<ConfigTest::ScopedSettingsStore>(TQuarvoSettingsStore::DefaultFolder());
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        ASSERT_NE(CreateQuarvoConfig(Config.path() + u'/'), nullptr);
        // QTemporaryDir gives its path without a trailing separator, and the unit-system handler
        // appends its file name directly, hence the added slash.
        QuarvoConfig()->ConfigSystem()->SetSyslibFolder(Config.path() + u'/');
        ASSERT_TRUE(QDir().mkpath(QFileInfo(TYClass_SystemConfig::ConfigFileName()).path()));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the globals go first, then the store, and the old home returns
        // last. The proxy test also passes here without having created unit systems.
        FreeQuarvoUnitSystems();
        FreeQuarvoConfig();
        Store.reset();
        ConfigTest::SetXdgConfigHome(FOldHome);
    }
    static TYClass_HTTP_ProxyConfig* ProxyOf(TY_Quarvo* Object)
    {
        auto* config = QuarvoCast<TYClass_SystemConfig>(Object);
        return config && config->User_Config() ? config->User_Config()->HTTP_ProxyConfig() : nullptr;
    }

    QTemporaryDir Home;
    QTemporaryDir Config;
    QByteArray FOldHome;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> Store;
    ScopedClassRegistry Registry;
};

// The proxy typed into its frame, OK, and read back by the next opening.
TEST_F(SystemSettingsFunctions, ProxySettingsAreSavedWithoutAClearPasswordAndShowAgain)
{
    TFunc_EditSystemConfig function;
    function.EditObject = [](TY_Quarvo* Object, const QString&) {
        TYFRM_HTTP_ProxyConfig frame;
        frame.SetPropertyClassObject(ProxyOf(Object), nullptr);
        frame.SetupEdits();
        // Unlike setChecked(), click() also emits clicked, as a user's press does.
        frame.CBUseProxy->click();
        frame.EDServer->setText(QStringLiteral("proxy.example"));
        frame.EDPassword->setText(QStringLiteral("Pr0xy-Word"));
        return true;
    };
    bool focus = false;
    function.ExecuteModalOK(focus);
    const QString file = TYClass_SystemConfig::ConfigFileName();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Bytes(file).contains("proxy.example")) << "the proxy lives in the user's settings";
    const QByteArray settings = Bytes(Store->Store().FileName());
    EXPECT_TRUE(settings.contains("proxy.example"));
    // The password must not appear as plain text in either file. That it was stored at all is
    // shown by the second opening, which reads it back.
    EXPECT_FALSE(settings.contains("Pr0xy-Word"));
    EXPECT_FALSE(Bytes(file).contains("Pr0xy-Word"));

    QString shown;
    // The handler builds a new configuration object on each run, so the password seen here was
    // loaded and is not left over from the object edited above.
    function.EditObject = [&](TY_Quarvo* Object, const QString&) {
        TYFRM_HTTP_ProxyConfig frame;
        frame.SetPropertyClassObject(ProxyOf(Object), nullptr);
        frame.SetupEdits();
        shown = frame.EDPassword->text();
        frame.EDServer->setText(QStringLiteral("other.example"));
        return false;  // cancelled: nothing is written
    };
    function.ExecuteModalOK(focus);
    EXPECT_EQ(shown, QStringLiteral("Pr0xy-Word"));
    EXPECT_FALSE(Bytes(Store->Store().FileName()).contains("other.example"));
}

TEST_F(SystemSettingsFunctions, UnitSystemsAreEditedAsACopyAndSavedOnOk)
{
    ASSERT_NE(CreateQuarvoUnitSystems(Config.path() + u'/'), nullptr);
    TYClass_UnitSystems* systems = QuarvoUnitSystems()->GetUnitSystems();
    const int count = systems->Count();
    TFunc_EditUnitSystems function;
    ASSERT_TRUE(function.PrepareNode());
    const QString file = Config.filePath(QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS"));
    // Captured by reference, so the same lambda cancels in the first run and confirms in the
    // second.
    bool confirm = false;
    function.EditObject = [&](TY_Quarvo* Object, const QString&) {
        auto* copy = QuarvoCast<TYClass_UnitSystems>(Object);
        EXPECT_NE(copy, systems);
        auto* added = copy->AddClassToCollection<TYClass_UnitSystem>();
        added->SetCreatedBy(QStringLiteral("Geo Lab"));
        added->Name()->SetUIString(QStringLiteral("Site units"));
        return confirm;
    };
    bool focus = false;
    function.ExecuteModalOK(focus);
    EXPECT_EQ(systems->Count(), count) << "cancelled";
    EXPECT_FALSE(QFile::exists(file));
    confirm = true;
    function.ExecuteModalOK(focus);
    // Both runs add a system, but each to its own copy, and the cancelled one is dropped. With 3
    // systems at the start the count stays 3 and then becomes 4, not 5. An ASSERT, because the
    // next line reads index count, which exists only after the addition.
    ASSERT_EQ(systems->Count(), count + 1);
    EXPECT_EQ(systems->System(count)->CurrentName(), QStringLiteral("Site units"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(systems->System(0)->IsPredefinedUnitSystem()) << "the predefined ones are kept";
}

}  // namespace
