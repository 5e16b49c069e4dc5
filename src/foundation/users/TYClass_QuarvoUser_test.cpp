#include "foundation/users/TYClass_QuarvoUser.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "foundation/users/UsersTestSupport.h"

#include <gtest/gtest.h>

using namespace UsersTest;

namespace {

class QuarvoUserTest : public UsersTestBase {
protected:
    ScopedInstallation installation;  // the user's key folder

    static QuarvoPtr<TYClass_QuarvoUser> StreamCopy(TYClass_QuarvoUser* user, QByteArray* bytes = nullptr)
    {
        TQuarvoStream S;
        user->SaveQuarvoClassToStream(S);
        if (bytes) *bytes = S.Bytes();
        QuarvoPtr<TYClass_QuarvoUser> back = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
        S.SetPosition(0);
        back->LoadQuarvoClassFromStream(S);
        return back;
    }
};

TEST_F(QuarvoUserTest, NewUserAndSwitches)
{
    QuarvoPtr<TYClass_QuarvoUser> user = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("untitled"));
    user->SetUserDisplayName(QStringLiteral("Portal user"));
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("Portal user"));
    ASSERT_NE(user->WGISConfig(), nullptr);
    EXPECT_EQ(user->WGISConfig()->SortID, 1);
    EXPECT_EQ(user->LayoutConfig()->SortID, 2);
    EXPECT_EQ(user->WGISConfig()->GetUserClassName(), QStringLiteral("Web-Portal settings"));
    EXPECT_FALSE(user->CanUseLayoutMain());
    EXPECT_TRUE(user->CanUseLayoutYLL());
    EXPECT_FALSE(user->CanUseDBConnectionCreate());

    // Loaded switches keep their stored values, also the one that starts on.
    user->LayoutConfig()->SetEnableGRFMain(true);
    user->LayoutConfig()->SetEnableGRFYLL(false);
    QuarvoPtr<TYClass_QuarvoUser> back = StreamCopy(user.get());
    EXPECT_TRUE(back->CanUseLayoutMain());
    EXPECT_FALSE(back->CanUseLayoutYLL());
    EXPECT_FALSE(back->CanUseDBConnectionCreate());
    EXPECT_EQ(back->UserDisplayName(), QStringLiteral("Portal user"));
}

TEST_F(QuarvoUserTest, PropertyTreesShowOneChildNode)
{
    QuarvoPtr<TYClass_QuarvoUser> user = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
    RecordingTreeHandler userTree;
    user->TreeViewUI_AddRootClassTree(&userTree);
    ASSERT_EQ(userTree.Roots.size(), 1u);
    EXPECT_EQ(userTree.ChildCaptions(userTree.Roots[0]), QStringList{"Web-Portal settings"});

    QuarvoPtr<TYClass_SystemConfig> config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    RecordingTreeHandler configTree;
    config->TreeViewUI_AddRootClassTree(&configTree);
    ASSERT_EQ(configTree.Roots.size(), 1u);
    EXPECT_EQ(configTree.ChildCaptions(configTree.Roots[0]), QStringList{"User settings"});
    user->TreeViewUI_ClearConnection();
    config->TreeViewUI_ClearConnection();
}

TEST_F(QuarvoUserTest, StoredWithItsPortalSettingsAndOnlyTheProtectedPassword)
{
    QuarvoPtr<TYClass_QuarvoUser> user = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
    user->SetDBLoginName(QStringLiteral("dbuser"));
    user->SetSYSLoginName(QStringLiteral("sysuser"));
    user->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("Portal-Pass-1"));
    user->WGISConfig()->WGISParams()->SetItems({QStringLiteral("site=north"), QStringLiteral("zoom=3")});
    EXPECT_NE(user->WGISConfig()->WGISPassword(), QStringLiteral("Portal-Pass-1"));

    // The portal settings have no class ID of their own; the user is still
    // written, and read back.
    QByteArray bytes;
    QuarvoPtr<TYClass_QuarvoUser> back;
    ASSERT_NO_THROW(back = StreamCopy(user.get(), &bytes));
    EXPECT_FALSE(BytesHoldText(bytes, QStringLiteral("Portal-Pass-1")));
    EXPECT_EQ(back->DBLoginName(), QStringLiteral("dbuser"));
    EXPECT_EQ(back->SYSLoginName(), QStringLiteral("sysuser"));
    EXPECT_EQ(back->WGISConfig()->DecodedWGISPassword(), QStringLiteral("Portal-Pass-1"));
    EXPECT_FALSE(back->WGISConfig()->WGISPasswordReset());
    EXPECT_EQ(back->WGISConfig()->WGISParams()->Strings(), (QStringList{"site=north", "zoom=3"}));

    // The class XML form keeps them too (it once dropped the element of a
    // class without an ID).
    const QString xml = user->SaveToClassXMLString();
    EXPECT_FALSE(xml.contains(QStringLiteral("Portal-Pass-1")));
    QuarvoPtr<TYClass_QuarvoUser> fromXml = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
    fromXml->LoadFromClassXMLString(xml);
    EXPECT_EQ(fromXml->WGISConfig()->DecodedWGISPassword(), QStringLiteral("Portal-Pass-1"));
    EXPECT_EQ(fromXml->WGISConfig()->WGISParams()->Strings(), (QStringList{"site=north", "zoom=3"}));
    EXPECT_TRUE(fromXml->Compare_ClassIdenticalWith(user.get()));
}

TEST_F(QuarvoUserTest, PasswordsOfAnotherFormAreRemovedWhenLoaded)
{
    const QString otherKey = QStringLiteral("QPv1:") + QString::fromLatin1(QByteArray(40, 'k').toBase64());
    const struct {
        const char* what;
        QString stored;
        bool reset;
        QString kept;
    } cases[] = {
        {"an older form", QStringLiteral("Klartext-9"), true, QString()},
        {"protected under another key", otherKey, false, otherKey},
        {"none", QString(), false, QString()},
    };
    for (const auto& c : cases) {
        RecordWriter w;
        w.Object(0, 916, 2);
        w.Text(1, QStringLiteral("Portal user"));
        w.Object(4, 0, 1);
        w.Text(1, c.stored);
        TQuarvoStream S(w.Bytes());
        QuarvoPtr<TYClass_QuarvoUser> user = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
        user->LoadQuarvoClassFromStream(S);
        const TYClass_QuarvoUserWGISConfig* config = user->WGISConfig();
        EXPECT_EQ(config->WGISPasswordReset(), c.reset) << c.what;
        EXPECT_EQ(config->WGISPassword(), c.kept) << c.what;
        EXPECT_EQ(config->DecodedWGISPassword(), QString()) << c.what;
        if (c.reset) {
            EXPECT_EQ(config->WGISPasswordResetMessage(),
                      QStringLiteral("Portal user: Please enter a new password and click <OK>"));
            TQuarvoStream out;
            user->SaveQuarvoClassToStream(out);
            EXPECT_FALSE(BytesHoldText(out.Bytes(), c.stored)) << c.what;
            user->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("New-Pass"));
            EXPECT_FALSE(user->WGISConfig()->WGISPasswordReset());
        }
    }
}

TEST_F(QuarvoUserTest, PortalMacros)
{
    QuarvoPtr<TYClass_QuarvoUser> user = TY_Quarvo::CreateRoot<TYClass_QuarvoUser>();
    TYClass_QuarvoUserWGISConfig* config = user->WGISConfig();
    config->SetDecodedWGISPassword(QStringLiteral("pw"));
    config->WGISParams()->SetItems({QStringLiteral("name=x"), QStringLiteral("noequals"),
                                    QStringLiteral("=blank"), QStringLiteral("chain=$%LAST$"),
                                    QStringLiteral("last=end"), QStringLiteral("eq=a=b")});
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"no macros at all", "no macros at all"},
        {"$%NAME$", "x"},
        {"a$%name$b$%Name$", "axbx"},
        {"$%WEBPORTALPASSWORD$/$%WebPortalPassword$", "pw/pw"},
        {"$%noequals$", "$%noequals$"},  // a line without "=" is skipped
        {"$%$", "$%$"},                  // so is one with an empty name
        {"$%chain$", "end"},             // a value with a later macro is replaced again
        {"$%eq$", "a=b"},
        {"$%unknown$", "$%unknown$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config->AssignWGISParams(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;

    QStringList names{QStringLiteral("kept")};
    config->AddGISParamNames(names);
    EXPECT_EQ(names, (QStringList{"kept", "name", "", "chain", "last", "eq"}));
}

TEST_F(QuarvoUserTest, TokenPermissionsCompareExactly)
{
    QuarvoPtr<TYClass_Permission_Token> token = TY_Quarvo::CreateRoot<TYClass_Permission_Token>();
    TYClass_Permission_Website* site = token->Permission_Websites()->AddWebsite();
    site->SetName(QStringLiteral("North"));
    site->Layouts()->SetItems({QStringLiteral("Log A4")});
    EXPECT_EQ(site->GetUserClassName(), QStringLiteral("North"));
    EXPECT_TRUE(token->WebSiteAvailable(QStringLiteral("North")));
    EXPECT_FALSE(token->WebSiteAvailable(QStringLiteral("north")));
    EXPECT_TRUE(token->LayoutAvailable(QStringLiteral("North"), QStringLiteral("Log A4")));
    EXPECT_FALSE(token->LayoutAvailable(QStringLiteral("North"), QStringLiteral("log a4")));
    EXPECT_FALSE(token->LayoutAvailable(QStringLiteral("north"), QStringLiteral("Log A4")));
    EXPECT_FALSE(token->LayoutAvailable(QStringLiteral("South"), QStringLiteral("Log A4")));

    token->SetUserLoginName(QStringLiteral("login"));
    token->Permission_WebApps()->AddString(QStringLiteral("viewer"));
    TQuarvoStream S;
    token->SaveQuarvoClassToStream(S);
    QuarvoPtr<TYClass_Permission_Token> back = TY_Quarvo::CreateRoot<TYClass_Permission_Token>();
    S.SetPosition(0);
    back->LoadQuarvoClassFromStream(S);
    EXPECT_TRUE(back->LayoutAvailable(QStringLiteral("North"), QStringLiteral("Log A4")));
    EXPECT_EQ(back->UserLoginName(), QStringLiteral("login"));
    EXPECT_EQ(back->Permission_WebApps()->Strings(), QStringList{"viewer"});
}

}  // namespace
