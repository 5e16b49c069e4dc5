/*
 * Tests the proxy frame from edit to settings object and on to the settings file. The fixture
 * redirects the user's configuration folder to a temporary one, creates a new proxy object and
 * binds the frame to it with a small host. Tests then act on the frame's controls and read the
 * object, since changes are stored at once. The password test also saves, looks at the raw file
 * and restores into a second object.
 */
#include "ui/model/FRM_HTTP_ProxyConfig.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "foundation/helpers/Quarvo_Secrets.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QPointer>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// The dialog's side of a frame: records what the frame asks of it.
struct ProxyFrameHost : QObject, IQuarvoFrameHost {
    QStringList Calls;
    // The method is const, but the pointer it returns is to a non-const object, hence the cast.
    QPointer<QObject> MsgHandler() const override { return const_cast<ProxyFrameHost*>(this); }
    bool ShowDisabled() const override { return false; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo*) override {}
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16 ID) override
    {
        Calls << QStringLiteral("rebuild %1").arg(ID);
    }
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override { Calls << QStringLiteral("captions"); }
    void SetExecuteAsDialogButton(bool) override {}
    bool event(QEvent* E) override
    {
        // Frame events count as handled here; everything else takes the normal Qt path.
        if (E->type() == TQuarvoFrameEvent::EventType()) return true;
        return QObject::event(E);
    }
};

class ProxyFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user's key file and settings store lie in the test's folder.
        FOldHome = ConfigTest::XdgConfigHome();
        ConfigTest::SetXdgConfigHome(QFile::encodeName(Home.path()));
        // Comes after the new configuration home is set, because the default folder is asked for
        // at this moment.
        Store = std::make_unique<ConfigTest::ScopedSettingsStore>(TQuarvoSettingsStore::DefaultFolder());
        RegisterQuarvoFoundationClasses();
        Proxy = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
        Frame.SetPropertyClassObject(Proxy.get(), &Host);
        Frame.SetupEdits();
    }
    void TearDown() override
    {
        // The store goes before the old home comes back, the reverse of the order in SetUp.
        Store.reset();
        ConfigTest::SetXdgConfigHome(FOldHome);
    }

    // Members are destroyed from the bottom up: the frame goes before the host and the proxy it
    // points to, the proxy before the class registry, and the temporary folder last.
    QTemporaryDir Home;
    QByteArray FOldHome;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> Store;
    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_HTTP_ProxyConfig> Proxy;
    ProxyFrameHost Host;
    TYFRM_HTTP_ProxyConfig Frame;
};

TEST_F(ProxyFrame, NewSettingsAreOffOnPort80AndOffKeepsTheValues)
{
    EXPECT_FALSE(Frame.CBUseProxy->isChecked());
    EXPECT_EQ(Frame.EDPort->value(), 80);
    EXPECT_FALSE(Frame.EDServer->isEnabled());
    Frame.CBUseProxy->click();
    EXPECT_TRUE(Proxy->UseProxy());
    // The click must have enabled the controls as well as stored the flag.
    EXPECT_TRUE(Frame.EDPassword->isEnabled());
    Frame.EDServer->setText(QStringLiteral("  proxy.example  "));
    Frame.EDUserID->setText(QStringLiteral(" anna "));
    EXPECT_EQ(Proxy->ProxyServer(), QStringLiteral("proxy.example"));
    EXPECT_EQ(Proxy->ProxyUserName(), QStringLiteral("anna"));
    // Ports above the old limit of 65000 are valid; 0 and 65536 are not.
    for (const auto& [typed, stored] : {std::pair{65535, 65535}, {65001, 65001}, {0, 1}, {70000, 65535}}) {
        // The spin box clamps to its range, so 0 arrives as 1 and 70000 as 65535. Each value
        // differs from the one before, so a change signal is sent every time.
        Frame.EDPort->setValue(typed);
        EXPECT_EQ(Proxy->ProxyPort(), stored) << typed;
    }
    Frame.CBUseProxy->click();
    EXPECT_FALSE(Proxy->UseProxy());
    for (QWidget* w : {static_cast<QWidget*>(Frame.EDServer), static_cast<QWidget*>(Frame.EDPort),
                       static_cast<QWidget*>(Frame.EDUserID), static_cast<QWidget*>(Frame.EDPassword)})
        EXPECT_FALSE(w->isEnabled());
    // Switching off disables the controls but must not clear what was entered.
    EXPECT_EQ(Proxy->ProxyServer(), QStringLiteral("proxy.example"));
}

TEST_F(ProxyFrame, PasswordIsStoredTrimmedAndProtectedAndShowsAgainAfterARoundTrip)
{
    Frame.CBUseProxy->click();
    Frame.EDPassword->setText(QStringLiteral("  pr0xy-Secret  "));
    EXPECT_EQ(Frame.EDPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Proxy->DecodedProxyPassword(), QStringLiteral("pr0xy-Secret"));
    // The stored form must not contain the clear text, though the decoded one returns it without
    // the outer blanks.
    EXPECT_FALSE(Proxy->ProxyPassword().contains(QStringLiteral("pr0xy-Secret")));
    Proxy->REGSave();

    QFile file(Store->Store().FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Shows that the entry was written at all; without this the next check would also pass on an
    // empty file.
    EXPECT_TRUE(bytes.contains("ProxyPassword"));
    EXPECT_FALSE(bytes.contains("pr0xy-Secret"));

    // A new object, so the password shown below can come from nowhere but the saved settings.
    auto restored = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
    restored->REGRestore();
    TYFRM_HTTP_ProxyConfig again;
    again.SetPropertyClassObject(restored.get(), &Host);
    again.SetupEdits();
    EXPECT_TRUE(again.CBUseProxy->isChecked());
    EXPECT_EQ(again.EDPassword->text(), QStringLiteral("pr0xy-Secret"));
}

}  // namespace
