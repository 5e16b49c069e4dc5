#include "gis/maps/Quarvo_MapSecrets.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The user's configuration folder and the settings in a folder of the test.
class MapSecrets : public ::testing::Test {
protected:
    QTemporaryDir config;
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    std::unique_ptr<ConfigTest::ScopedSettingsStore> store;
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        store =
            std::make_unique<ConfigTest::ScopedSettingsStore>(config.filePath(QStringLiteral("settings")));
    }
    void TearDown() override
    {
        store.reset();
        if (saved.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved);
    }
};

TEST_F(MapSecrets, AReferenceIsResolvedFromTheProtectedSettingsOnly)
{
    StoreMapSecret(QStringLiteral("tiles"), QStringLiteral("k3y-42"));
    // The settings hold the protected form, never the secret.
    const QString kept =
        RegReadString(QStringLiteral("Maps"), QStringLiteral("Secrets"), QStringLiteral("tiles"), {});
    EXPECT_TRUE(kept.startsWith(QStringLiteral("QPv1:"))) << kept.toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("k3y-42")));

    const QString text = QStringLiteral("Url1=https://tiles.example/{z}/{x}/{y}.png?apikey=") +
                         MapSecretReference(QStringLiteral("tiles")) + QStringLiteral("\nFormat=png");
    EXPECT_EQ(ResolveMapSecrets(text),
              QStringLiteral("Url1=https://tiles.example/{z}/{x}/{y}.png?apikey=k3y-42\nFormat=png"));
    // An unknown name gives nothing, text without references stays as it is.
    EXPECT_EQ(ResolveMapSecrets(QStringLiteral("a=$%SECRET:none$;b")), QStringLiteral("a=;b"));
    EXPECT_EQ(ResolveMapSecrets(QStringLiteral("Storage=WEBTILES")), QStringLiteral("Storage=WEBTILES"));
    // The resolved address, masked for a message.
    const QString hidden = HideMapSecrets(ResolveMapSecrets(text));
    EXPECT_FALSE(hidden.contains(QStringLiteral("k3y-42"))) << hidden.toStdString();
    EXPECT_TRUE(hidden.endsWith(QStringLiteral("\nFormat=png"))) << hidden.toStdString();
}

}  // namespace
