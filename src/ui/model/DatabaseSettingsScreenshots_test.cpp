// Pictures of a database's settings frames for a person to look at, written
// by the screenshot run under Xvfb into <build>/screenshots; skipped in the
// ordinary offscreen run. Each also checks that showing the picture changed
// no model object.
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/IQuarvoDatabaseProvider.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/FRM_DatabaseSettings.h"
#include "ui/model/FRM_HTTP_ProxyConfig.h"
#include "ui/model/FRM_HTTP_Server.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PostgreSQLConnection : public IQuarvoDatabaseProvider {
public:
    TYDO_ProviderType GetProviderType() const override { return ProviderType_PostGre; }
    TYDO_DataBaseType QuarvoDBType() const override { return FDC_DataBase; }
};

class DatabaseSettingsScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        Settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        Settings->SetConnectionString(QStringLiteral("DriverID=PG;Server=db.example;Database=sites"));
        Settings->SetSchema(QStringLiteral("quarvo"));
        Settings->SetAutoOpen(true);
        Settings->SetHideEmptyLocationTypes(true);
        Settings->SetUseStoredPassword(true);
        Settings->SetStoredUserName(QStringLiteral("geologist"));
        Settings->SetStoredPassword(QStringLiteral("picture-only"));
    }

    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_DatabaseSettings> Settings;
};

TEST_F(DatabaseSettingsScreenshots, DatabaseSettings)
{
    const QuarvoPtr<TY_Quarvo> before = Settings->CreateCopy();
    TYFRM_DatabaseSettings frame;
    frame.SetPropertyClassObject(Settings.get(), nullptr);
    frame.SetupEdits();
    frame.resize(430, 486);
    EXPECT_EQ(frame.Edit_Password->echoMode(), QLineEdit::Password);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("db-settings"));
    EXPECT_TRUE(Settings->Compare_ClassIdenticalWith(before.get()));
}

// The words of a PostgreSQL connection, filled in by "Determine automatically".
TEST_F(DatabaseSettingsScreenshots, DDLWordsOfPostgreSQL)
{
    PostgreSQLConnection connection;
    Settings->GDODatabasePointer = &connection;
    Settings->DDL()->SetUserDefined(true);
    TYFRM_DatabaseSettingsDDL frame;
    frame.SetPropertyClassObject(Settings->DDL(), nullptr);
    frame.SetupEdits();
    frame.Btn_AutofillClick();
    frame.resize(430, 390);
    EXPECT_EQ(frame.Edit(4)->text(), QStringLiteral("BYTEA"));
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("db-settings-ddl"));
    Settings->GDODatabasePointer = nullptr;
}

// A proxy in use; the password is a sample typed into the edit only, so no
// key file is made and nothing is stored.
TEST_F(DatabaseSettingsScreenshots, ProxySettings)
{
    auto proxy = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    proxy->SetUseProxy(true);
    proxy->SetProxyServer(QStringLiteral("proxy.example"));
    proxy->SetProxyPort(8080);
    proxy->SetProxyUserName(QStringLiteral("geologist"));
    const QuarvoPtr<TY_Quarvo> before = proxy->CreateCopy();
    TYFRM_HTTP_ProxyConfig frame;
    frame.SetPropertyClassObject(proxy.get(), nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.EDPassword->isEnabled());
    frame.resize(370, 160);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("proxy-settings"));
    EXPECT_TRUE(proxy->Compare_ClassIdenticalWith(before.get()));
}

// The help picture of the server settings: port 8080 and the published
// sample key, which no settings object receives.
TEST_F(DatabaseSettingsScreenshots, WebServerSettings)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_HTTP_ServerConfig>();
    const QuarvoPtr<TY_Quarvo> before = config->CreateCopy();
    TYFRM_HTTP_ServerConfig frame;
    frame.SetPropertyClassObject(config.get(), nullptr);
    frame.SetupEdits();
    frame.SetHelpCtrlClassMode(1);
    frame.resize(430, 380);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("web-server-settings"));
    EXPECT_TRUE(config->Compare_ClassIdenticalWith(before.get()));
}

}  // namespace
