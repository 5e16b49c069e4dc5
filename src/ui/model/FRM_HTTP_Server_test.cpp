/*
 * Drives the web server frames as a user would, through their widgets, and checks what reaches the
 * bound settings object and which warning an edit shows. A frame is bound with
 * SetPropertyClassObject and filled by SetupEdits; after that, clicks and new text are written to
 * the object at once, with no separate save step. The name check is also tested directly, without
 * a frame. The path choosers are shared state, so the test of the buttons swaps them for recording
 * lambdas and puts the former ones back.
 */
#include "ui/model/FRM_HTTP_Server.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// An empty name encodes to itself, so its row shows that emptiness is tested apart from the
// encoding. The bytes C3 B6 are one letter in UTF-8 and become %C3%B6, which is why the names are
// read with fromUtf8.
TEST(WebAppNameCheck, OnlyANameThatNeedsNoEncodingIsValid)
{
    struct {
        const char* Name;
        int Image;
        const char* Encoded;
    } const cases[] = {
        {"MyCompanyApp", 364, ""},         {"my-app_2", 364, ""}, {"My App", 420, "My%20App"},
        {"K\xc3\xb6ln", 420, "K%C3%B6ln"}, {"", 420, ""},
    };
    for (const auto& c : cases) {
        QString message;
        // Zero is neither of the two expected images, so a call that leaves the image unset fails.
        int image = 0;
        CheckWebAppName(QString::fromUtf8(c.Name), message, image);
        EXPECT_EQ(image, c.Image) << c.Name;
        // A row with an empty Encoded checks the image alone. For the others the message has to
        // end with the encoded name, whatever hint text precedes it.
        if (*c.Encoded) EXPECT_TRUE(message.endsWith(QLatin1String(c.Encoded))) << message.toStdString();
    }
}

// The registry member is constructed before SetUp runs, so the foundation classes are registered
// while it exists, anew for each test.
class WebServerFrames : public ::testing::Test {
protected:
    void SetUp() override { RegisterQuarvoFoundationClasses(); }
    ScopedClassRegistry Registry;
};

TEST_F(WebServerFrames, AuthenticationSwitchKeyAndPort)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_HTTP_ServerConfig>();
    config->SetPort(80);
    config->SetLoginPage(QStringLiteral("/srv/login.html"));
    TYFRM_HTTP_ServerConfig frame;
    frame.SetPropertyClassObject(config.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.Edit_JWTKey->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(frame.Edit_JWTKey->isEnabled());
    frame.Check_UseAuthentication->click();
    EXPECT_TRUE(config->UseAuthentication());
    EXPECT_TRUE(frame.Edit_JWTKey->isEnabled());

    // A new key: 32 random bytes, a different one every time.
    frame.Btn_NewJWTKey->click();
    const QString first = config->JWTKey();
    // Two characters for each of the 32 bytes.
    EXPECT_EQ(first.size(), 64);
    frame.Btn_NewJWTKey->click();
    EXPECT_NE(config->JWTKey(), first);
    // The help picture's sample is refused as a real key.
    const QString kept = config->JWTKey();
    frame.Edit_JWTKey->setText(QLatin1String(kSampleJWTKey));
    EXPECT_EQ(config->JWTKey(), kept);
    EXPECT_EQ(frame.Edit_JWTKey->Notify()->ImageIndex(), 420);

    // Switching authentication off disables the dependent edits but clears nothing: the key and
    // the login page are still there when it is switched on again.
    frame.Check_UseAuthentication->click();
    EXPECT_FALSE(frame.BtnEdit_LoginPage->isEnabled());
    EXPECT_EQ(config->JWTKey(), kept);
    EXPECT_EQ(config->LoginPage(), QStringLiteral("/srv/login.html"));

    frame.Edit_Port->setValue(65535);
    EXPECT_EQ(config->Port(), 65535u);
    // QSpinBox bounds a value to its range, so 70000 ends as 65535. The property's Word32 type has
    // room for 70000 and would not stop it.
    frame.Edit_Port->setValue(70000);
    EXPECT_EQ(config->Port(), 65535u);
}

TEST_F(WebServerFrames, HelpPictureFillsTheSampleAndWritesNothing)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_HTTP_ServerConfig>();
    config->SetPort(81);
    // Copied before the frame exists, so the comparison at the end covers filling, help mode and
    // both edits, over the whole object and not just the port.
    const QuarvoPtr<TY_Quarvo> before = config->CreateCopy();
    TYFRM_HTTP_ServerConfig frame;
    frame.SetPropertyClassObject(config.get(), nullptr);
    frame.SetupEdits();
    frame.SetHelpCtrlClassMode(1);
    // The object holds 81; 8080 therefore comes from the picture.
    EXPECT_EQ(frame.Edit_Port->value(), 8080);
    EXPECT_EQ(frame.Edit_JWTKey->text(), QLatin1String(kSampleJWTKey));
    frame.Check_AllowHTTPAdmin->click();
    frame.Edit_BaseURL->setText(QStringLiteral("http://x"));
    EXPECT_TRUE(config->Compare_ClassIdenticalWith(before.get()));
}

TEST_F(WebServerFrames, WebAppNameAndScriptFolder)
{
    auto app = TY_Quarvo::CreateRoot<TYClass_HTTP_WebApp>();
    TYFRM_HTTP_WebApp appFrame;
    appFrame.SetPropertyClassObject(app.get(), nullptr);
    appFrame.SetupEdits();
    // Unlike the sample key, which is refused, a name that needs encoding is kept and merely
    // marked.
    appFrame.Edit_Name->setText(QStringLiteral("My App"));
    EXPECT_EQ(app->Name(), QStringLiteral("My App")) << "stored, with the warning";
    EXPECT_EQ(appFrame.Edit_Name->Notify()->ImageIndex(), 420);
    EXPECT_TRUE(appFrame.Edit_Name->Notify()->Message().contains(QLatin1String("My%20App")));
    appFrame.Edit_Name->setText(QStringLiteral("MyCompanyApp"));
    EXPECT_EQ(appFrame.Edit_Name->Notify()->ImageIndex(), 364);

    auto scripts = TY_Quarvo::CreateRoot<TYClass_HTTP_JScriptSettings>();
    TYFRM_HTTP_JScriptSettings frame;
    frame.SetPropertyClassObject(scripts.get(), nullptr);
    frame.SetupEdits();
    // The missing backslash is added both in the object and in the edit's own text.
    frame.BtnEdit_JScriptFolder->setText(QStringLiteral("D:\\js"));
    EXPECT_EQ(scripts->JScriptFolder(), QStringLiteral("D:\\js\\"));
    EXPECT_EQ(frame.BtnEdit_JScriptFolder->text(), QStringLiteral("D:\\js\\"));
    // A folder that already ends with the delimiter does not get a second one.
    frame.BtnEdit_JScriptFolder->setText(QStringLiteral("D:\\lib\\"));
    EXPECT_EQ(scripts->JScriptFolder(), QStringLiteral("D:\\lib\\"));
}

// The path fields' buttons: a folder chooser titled by its field, a web-page
// chooser for the pages; a confirmed choice is stored as typed text would be,
// a cancelled one changes nothing.
TEST_F(WebServerFrames, PathButtonsChooseFoldersAndPages)
{
    THTTPPathDialogs& dialogs = HTTPPathDialogs();
    // A copy, because dialogs refers to the shared object that the next lines overwrite.
    const THTTPPathDialogs saved = dialogs;
    QStringList asked;
    bool confirm = true;
    // Both lambdas fill in a path even when they return false, so the cancelled case proves that
    // the frame goes by the result and not by the changed string.
    dialogs.SelectFolder = [&](const QString& Caption, QString& Folder) {
        asked << QStringLiteral("folder %1 %2").arg(Caption, Folder);
        Folder = QStringLiteral("/srv/js");
        return confirm;
    };
    dialogs.SelectWebPage = [&](QString& FileName) {
        asked << QStringLiteral("page %1").arg(FileName);
        FileName = QStringLiteral("/srv/master.html");
        return confirm;
    };
    auto scripts = TY_Quarvo::CreateRoot<TYClass_HTTP_JScriptSettings>();
    TYFRM_HTTP_JScriptSettings frame;
    frame.SetPropertyClassObject(scripts.get(), nullptr);
    frame.SetupEdits();
    emit frame.BtnEdit_JScriptFolder->ButtonClick();
    emit frame.BtnEdit_HTMLMasterTemplate->ButtonClick();
    EXPECT_EQ(scripts->JScriptFolder(), QStringLiteral("/srv/js\\")) << "with the delimiter added";
    EXPECT_EQ(scripts->HTMLMasterTemplate(), QStringLiteral("/srv/master.html"));
    ASSERT_EQ(asked.size(), 2);
    // Nothing follows the last space, because the folder was still empty when the chooser was
    // asked.
    EXPECT_EQ(asked[0], QStringLiteral("folder %1 ").arg(GetResStringColon(10101)));
    confirm = false;
    emit frame.BtnEdit_HTMLMasterTemplate->ButtonClick();
    // The stored page is handed to the chooser as its starting value.
    EXPECT_EQ(asked.last(), QStringLiteral("page /srv/master.html"));
    EXPECT_EQ(scripts->HTMLMasterTemplate(), QStringLiteral("/srv/master.html"));

    auto config = TY_Quarvo::CreateRoot<TYClass_HTTP_ServerConfig>();
    TYFRM_HTTP_ServerConfig server;
    server.SetPropertyClassObject(config.get(), nullptr);
    server.SetupEdits();
    confirm = true;
    emit server.BtnEdit_LogFiles->ButtonClick();
    // The log folder is stored as chosen, whereas the script folder above gets a delimiter.
    EXPECT_EQ(config->LogFiles(), QStringLiteral("/srv/js"));
    EXPECT_TRUE(asked.last().startsWith(QStringLiteral("folder %1").arg(GetResStringColon(10032))));
    dialogs = saved;
}

TEST_F(WebServerFrames, SnippetAndQuickViewSections)
{
    auto snippet = TY_Quarvo::CreateRoot<TYClass_HTTP_UserSnippet>();
    // Set before SetupEdits, so the checked button shows that the stored value was loaded.
    snippet->SetEffectiveSection(1);
    TYFRM_HTTP_Snippet frame;
    frame.SetPropertyClassObject(snippet.get(), nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RB_QuickSettings->isChecked());
    EXPECT_FALSE(frame.RB_WholeHTML->isChecked());
    frame.RB_WholeHTML->click();
    EXPECT_EQ(snippet->EffectiveSection(), 0);
    frame.Memo_Content->setPlainText(QStringLiteral("  <b>x</b> "));
    EXPECT_EQ(snippet->Content(), QStringLiteral("  <b>x</b> ")) << "untrimmed";

    auto config = TY_Quarvo::CreateRoot<TYClass_HTTP_ServerConfig>();
    TYFRM_HTTP_QVCs qvcs;
    qvcs.SetPropertyClassObject(config.get(), nullptr);
    qvcs.SetupEdits();
    qvcs.Memo_BeforeQVC->setPlainText(QStringLiteral("<p>before</p>"));
    qvcs.Memo_AfterQVC->setPlainText(QStringLiteral("<p>after</p>"));
    EXPECT_EQ(config->BeforeQVC(), QStringLiteral("<p>before</p>"));
    EXPECT_EQ(config->AfterQVC(), QStringLiteral("<p>after</p>"));
}

}  // namespace
