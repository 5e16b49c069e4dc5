/*
 * Exercises the users and groups first as local root objects, then through the global object and
 * its settings file. The first fixture supplies helpers that fill users and frees the global
 * object after each test; the derived one adds a temporary installation for the file tests. Data
 * goes in through the setters, is written to a stream or the file, and is read back into a fresh
 * object, so that what was stored can be told from what was still in memory. File tests must
 * create the global object before loading or saving, since both calls do nothing without it.
 */
#include "foundation/users/TYClass_UsersAndGroups.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/UsersTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace UsersTest;

namespace {

class UsersAndGroupsTest : public UsersTestBase {
protected:
    // Runs after a failed ASSERT too, so no global object leaks into the next test.
    // MissingDamagedAndForeignFiles depends on this, as it starts by expecting none. Tests that
    // work only on local roots reach this call without ever having created one.
    void TearDown() override { FreeUsersAndGroups(); }

    // The returned pointer belongs to the Users collection of the given object and is valid only
    // as long as that user stays in it. No web login is set, so such a user cannot pass
    // CheckWebUserLogin.
    static TYClass_User* AddUser(TYClass_UsersAndGroups* all, const QString& display, const QString& desktop)
    {
        TYClass_User* user = all->Users()->AddUser();
        user->SetDisplayName(display);
        user->SetDesktopLogin(desktop);
        return user;
    }
    static TYClass_User* AddWebUser(TYClass_UsersAndGroups* all, const QString& login,
                                    const QString& password, bool allow = true)
    {
        TYClass_User* user = all->Users()->AddUser();
        // The password goes through SetWebPasswordText, so the user holds a verifier from the
        // start; SetWebPassword would store the text as given until the next load or save. An
        // empty password leaves no verifier at all.
        user->SetWebLogin(login);
        user->SetWebPasswordText(password);
        user->SetAllowWebLogin(allow);
        return user;
    }
};

TEST_F(UsersAndGroupsTest, NewObjectsAndTheirNames)
{
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    ASSERT_NE(all->Users(), nullptr);
    ASSERT_NE(all->UserGroups(), nullptr);
    EXPECT_EQ(all->IndexOf(all->Users()), 0) << "users before groups";
    EXPECT_EQ(all->GetUserClassName(), QStringLiteral("Users and groups"));
    EXPECT_EQ(all->Users()->GetUserClassName(), QStringLiteral("User"));
    EXPECT_EQ(all->UserGroups()->GetUserClassName(), QStringLiteral("Groups"));

    TYClass_User* user = all->Users()->AddUser();
    EXPECT_TRUE(IsGUIDText(user->GUID())) << user->GUID().toStdString();
    EXPECT_FALSE(user->AllowWebLogin());
    for (const QString& text :
         {user->DisplayName(), user->DesktopLogin(), user->WebLogin(), user->WebPassword()})
        EXPECT_TRUE(text.isEmpty());
    // The next steps add names in rising priority without removing the earlier one: nothing set
    // gives "untitled", the desktop login replaces that, and once "Site lead" is set it wins
    // although SITELEAD is still there.
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("untitled"));
    user->SetDesktopLogin(QStringLiteral("SITELEAD"));
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("SITELEAD"));
    user->SetDisplayName(QStringLiteral("Site lead"));
    EXPECT_EQ(user->GetUserClassName(), QStringLiteral("Site lead"));
    EXPECT_NE(all->Users()->AddUser()->GUID(), user->GUID());

    TYClass_UserGroup* group = all->UserGroups()->AddGroup();
    EXPECT_TRUE(IsGUIDText(group->GUID()));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("untitled"));
    group->SetGroupName(QStringLiteral("Drilling"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Drilling"));
    ASSERT_TRUE(group->AddUserRef(user->GUID()));
    EXPECT_EQ(group->UserList()->RefAt(0)->GetUserClassName(), QStringLiteral("Site lead"));
    // AddUserRef refuses duplicates only and does not ask whether the user exists, so a fresh GUID
    // is accepted and gives a reference that leads nowhere.
    ASSERT_TRUE(group->AddUserRef(CreateGUIDString()));
    EXPECT_EQ(group->UserList()->RefAt(1)->GetUserClassName(), QString()) << "a reference to no user";

    TCollectionOptions options;
    all->Users()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TYClass_User::QClass);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
}

TEST_F(UsersAndGroupsTest, GroupReferences)
{
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    TYClass_User* lead = AddUser(all.get(), QStringLiteral("Site lead"), QStringLiteral("SITELEAD"));
    TYClass_User* driller = AddUser(all.get(), QStringLiteral("Driller"), QStringLiteral("drill"));
    TYClass_UserGroup* group = all->UserGroups()->AddGroup();

    EXPECT_TRUE(group->AddUserRef(lead->GUID()));
    // The second reference with the same GUID is refused, and the count below shows that the list
    // still holds one entry, not two.
    EXPECT_FALSE(group->AddUserRef(lead->GUID()));
    EXPECT_EQ(group->UserList()->Count(), 1);
    EXPECT_TRUE(group->AddUserRef(driller->GUID()));
    EXPECT_TRUE(group->AddUserRef(CreateGUIDString()));

    TQuarvoTextList names;
    // An old entry shows that GetUserNames clears the list first: with three references, one of
    // them to no user, exactly two lines must remain.
    names.append({QStringLiteral("stale line"), nullptr});
    group->GetUserNames(names);
    ASSERT_EQ(names.size(), 2) << "the reference to no user is left out";
    EXPECT_EQ(names[0].Text, QStringLiteral("Site lead [SITELEAD]"));
    EXPECT_EQ(names[0].Object, group->UserList()->RefAt(0));
    EXPECT_EQ(names[1].Text, QStringLiteral("Driller [drill]"));
    // The flag starts as true and nothing here calls VerifyUserRefs directly, so false shows that
    // GetUserNames brings the flags up to date itself.
    EXPECT_FALSE(group->UserList()->RefAt(2)->UserRefOK());

    // Outside a users and groups nothing can be checked: the flags stay.
    QuarvoPtr<TY_Quarvo> loose = group->CreateRootClassCopy();
    auto* looseGroup = static_cast<TYClass_UserGroup*>(loose.get());
    // False differs from the value a new reference starts with, so a flag that was merely reset to
    // its default would be noticed.
    looseGroup->UserList()->RefAt(0)->SetUserRefOK(false);
    looseGroup->VerifyUserRefs();
    EXPECT_FALSE(looseGroup->UserList()->RefAt(0)->UserRefOK());
    // The list still holds the two lines of the earlier call; finding it empty shows that it is
    // cleared even when there is no owner to look users up in.
    looseGroup->GetUserNames(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(UsersAndGroupsTest, SavedGroupsDropReferencesToDeletedUsers)
{
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    TYClass_User* lead = AddUser(all.get(), QStringLiteral("Site lead"), QStringLiteral("SITELEAD"));
    TYClass_User* driller = AddUser(all.get(), QStringLiteral("Driller"), QStringLiteral("drill"));
    TYClass_UserGroup* group = all->UserGroups()->AddGroup();
    group->AddUserRef(lead->GUID());
    group->AddUserRef(driller->GUID());
    const QString leadGUID = lead->GUID();
    // Removing the user leaves the group's reference in place, since groups know users by GUID
    // only. The pointer driller must not be used after this.
    all->Users()->FreeI(driller);

    TQuarvoStream S;
    // Saving changes the live object: BeforeTGStore drops the dangling reference before the group
    // is written, so the list goes from two entries to one in memory as well as in the stream.
    all->SaveQuarvoClassToStream(S);
    ASSERT_EQ(group->UserList()->Count(), 1) << "dropped from the object itself";
    EXPECT_EQ(group->UserList()->RefAt(0)->GUID(), leadGUID);

    QuarvoPtr<TYClass_UsersAndGroups> back = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    // Writing leaves the position behind the data, so the stream has to be rewound before it can
    // be read.
    S.SetPosition(0);
    back->LoadQuarvoClassFromStream(S);
    ASSERT_EQ(back->UserGroups()->Count(), 1);
    const TYClass_UserList* list = back->UserGroups()->GroupAt(0)->UserList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->RefAt(0)->GUID(), leadGUID);
    // The flag is not stored and is true after every load, so this checks that default and not a
    // fresh lookup of the user.
    EXPECT_TRUE(list->RefAt(0)->UserRefOK());
}

TEST_F(UsersAndGroupsTest, WebLoginTruthTable)
{
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    AddWebUser(all.get(), QStringLiteral("Site.Lead"), QStringLiteral("Bore-42"));
    AddWebUser(all.get(), QStringLiteral("switched.off"), QStringLiteral("Off-1"), false);
    AddWebUser(all.get(), QStringLiteral("twice"), QStringLiteral("first"));
    // Differs from the login before it only in case, so both match the name "twice". The later
    // user decides: "second" is accepted and "first" refused, although it fits the earlier user.
    AddWebUser(all.get(), QStringLiteral("TWICE"), QStringLiteral("second"));
    AddWebUser(all.get(), QStringLiteral("nopassword"), QString());
    // This user has a valid password and web login allowed, so the row with an empty name and
    // "Empty-login" can fail only because an empty name is refused as such.
    AddWebUser(all.get(), QString(), QStringLiteral("Empty-login"));
    const struct {
        const char* login;
        const char* password;
        bool allowed;
    } cases[] = {
        {"Site.Lead", "Bore-42", true},
        {"site.lead", "Bore-42", true},  // the login ignores case
        {"SITE.LEAD", "Bore-42", true},
        {"Site.Lead", "bore-42", false},  // the password does not
        {"Site.Lead", "Bore-42 ", false},
        {"Site.Lead", "", false},
        {"Site.Lea", "Bore-42", false},
        {"switched.off", "Off-1", false},  // web login switched off
        {"twice", "second", true},         // the last user with the login decides
        {"twice", "first", false},
        {"nopassword", "", false},   // no verifier, no login
        {"", "Empty-login", false},  // an empty name is no login
        {"", "", false},
        {"nobody", "Bore-42", false},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the message names the row that
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(all->CheckWebUserLogin(QString::fromUtf8(c.login), QString::fromUtf8(c.password)),
                  c.allowed)
            << c.login << " / " << c.password;
}

TEST_F(UsersAndGroupsTest, DisplayNameByLoginType)
{
    QuarvoPtr<TYClass_UsersAndGroups> all = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    TYClass_User* a = AddUser(all.get(), QStringLiteral("Site lead"), QStringLiteral("SITELEAD"));
    a->SetWebLogin(QStringLiteral("lead@web"));
    TYClass_User* b = AddUser(all.get(), QStringLiteral("Second lead"), QStringLiteral("SITELEAD"));
    b->SetWebLogin(QStringLiteral("second@web"));
    // Both users have the desktop login SITELEAD and the first one is returned. This is the
    // reverse of CheckWebUserLogin, where the last match decides.
    EXPECT_EQ(all->GetUserDisplayName(QStringLiteral("SITELEAD"), nt_DesktopLogin),
              QStringLiteral("Site lead"));
    EXPECT_EQ(all->GetUserDisplayName(QStringLiteral("sitelead"), nt_DesktopLogin), QString()) << "exact";
    EXPECT_EQ(all->GetUserDisplayName(QStringLiteral("second@web"), nt_WebLogin),
              QStringLiteral("Second lead"));
    // SITELEAD exists as a desktop login only; the web search must not fall back to it.
    EXPECT_EQ(all->GetUserDisplayName(QStringLiteral("SITELEAD"), nt_WebLogin), QString());
}

// The configuration's CONFIG folder, with the global object.
class UsersAndGroupsFileTest : public UsersAndGroupsTest {
protected:
    // Each test gets its own fixture object and so its own installation. As a member it is
    // destroyed after TearDown, so the global object is freed while the installation still exists.
    ScopedInstallation installation;
};

TEST_F(UsersAndGroupsFileTest, RoundTripWithHeaderAndVersion)
{
    EXPECT_EQ(TYClass_UsersAndGroups::ConfigFileName(),
              installation.Q(QStringLiteral("CONFIG/UsersAndGroups.set")));
    TYClass_UsersAndGroups* all = CreateUsersAndGroups();
    ASSERT_EQ(all, QuarvoUsersAndGroups());
    TYClass_User* lead = AddUser(all, QStringLiteral("Site lead"), QStringLiteral("SITELEAD"));
    lead->SetWebLogin(QStringLiteral("lead"));
    lead->SetWebPasswordText(QStringLiteral("Bore-42"));
    lead->SetAllowWebLogin(true);
    AddUser(all, QStringLiteral("Driller"), QStringLiteral("drill"));
    TYClass_UserGroup* group = all->UserGroups()->AddGroup();
    group->SetGroupName(QStringLiteral("Drilling"));
    group->AddUserRef(lead->GUID());
    // Verifier and GUID are copied as strings because lead belongs to the global object, which is
    // created anew further down.
    const QString verifier = lead->WebPassword();
    const QString leadGUID = lead->GUID();
    TYClass_UsersAndGroups::SaveConfigFile();

    const QByteArray bytes = installation.Read(QStringLiteral("CONFIG/UsersAndGroups.set"));
    const StoredHeader header = ReadStoredHeader(bytes);
    EXPECT_EQ(header.OldClassID, 0);
    EXPECT_EQ(header.Identifier, QStringLiteral("QUARVO-USERSANDGROUPS"));
    EXPECT_EQ(header.VersionHi, 2);
    EXPECT_EQ(header.VersionLo, 0);
    EXPECT_FALSE(BytesHoldText(bytes, QStringLiteral("Bore-42")));

    // The new object starts with no users, so the two found after loading must come from the file.
    // Pointers into the former object, such as lead and group, are not used from here on.
    all = CreateUsersAndGroups();
    ASSERT_EQ(all->Users()->Count(), 0);
    TYClass_UsersAndGroups::LoadConfigFile();
    ASSERT_EQ(all->Users()->Count(), 2);
    const TYClass_User* back = all->Users()->UserAt(0);
    EXPECT_EQ(back->GUID(), leadGUID);
    EXPECT_EQ(back->DisplayName(), QStringLiteral("Site lead"));
    EXPECT_EQ(back->DesktopLogin(), QStringLiteral("SITELEAD"));
    EXPECT_TRUE(back->AllowWebLogin());
    EXPECT_EQ(back->WebLogin(), QStringLiteral("lead"));
    // Loading converts only values that are no verifier. Hashing a verifier once more would change
    // this text, and "Bore-42" would no longer fit it.
    EXPECT_EQ(back->WebPassword(), verifier) << "a verifier is kept as it is";
    EXPECT_TRUE(all->CheckWebUserLogin(QStringLiteral("LEAD"), QStringLiteral("Bore-42")));
    ASSERT_EQ(all->UserGroups()->Count(), 1);
    EXPECT_EQ(all->UserGroups()->GroupAt(0)->GroupName(), QStringLiteral("Drilling"));
    TQuarvoTextList names;
    all->UserGroups()->GroupAt(0)->GetUserNames(names);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].Text, QStringLiteral("Site lead [SITELEAD]"));
}

TEST_F(UsersAndGroupsFileTest, OlderFilesPasswordIsConvertedAndNeverSavedInTheClear)
{
    // A file whose user holds the web password as older versions stored it.
    const QString clear = QStringLiteral("Kernbohrung-7");
    // The file is built record by record because the normal save path turns a clear password into
    // a verifier first and so could not produce this input.
    RecordWriter w;
    w.Header(QStringLiteral("QUARVO-USERSANDGROUPS"), 2, 0);
    // The last argument is the number of entries that follow inside the object: two here, the
    // users and the groups, then one user with six values, and no groups.
    w.Object(0, 1535, 2);
    w.Object(1, 1557, 1);
    w.Object(0, 1556, 6);
    // The numbers 1 to 6 are the item numbers of TYClass_User_ITEMS, so they must stay in step
    // with that list; item 4 is the Boolean AllowWebLogin and is therefore written as a flag.
    w.Text(1, QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"));
    w.Text(2, QStringLiteral("Site lead"));
    w.Text(3, QStringLiteral("SITELEAD"));
    w.Flag(4, true);
    w.Text(5, QStringLiteral("lead"));
    w.Text(6, clear);
    w.Object(2, 1541, 0);
    installation.Write(QStringLiteral("CONFIG/UsersAndGroups.set"), w.Bytes());
    // Without this check, the later search for the password in the saved file could succeed merely
    // because BytesHoldText cannot find text in this form.
    ASSERT_TRUE(BytesHoldText(w.Bytes(), clear)) << "the fixture holds the password";

    TYClass_UsersAndGroups* all = CreateUsersAndGroups();
    TYClass_UsersAndGroups::LoadConfigFile();
    ASSERT_EQ(all->Users()->Count(), 1);
    const TYClass_User* user = all->Users()->UserAt(0);
    EXPECT_TRUE(IsPasswordVerifier(user->WebPassword())) << user->WebPassword().toStdString();
    EXPECT_TRUE(all->CheckWebUserLogin(QStringLiteral("lead"), clear)) << "the old password still works";

    TYClass_UsersAndGroups::SaveConfigFile();
    const QByteArray saved = installation.Read(QStringLiteral("CONFIG/UsersAndGroups.set"));
    EXPECT_FALSE(BytesHoldText(saved, clear));
    // The counterpart to the line above: the verifier is found in the same bytes, so the missing
    // password is not due to an empty or unreadable file.
    EXPECT_TRUE(BytesHoldText(saved, user->WebPassword()));

    // A value put in by hand is made a verifier before it is written.
    all->Users()->UserAt(0)->SetWebPassword(QStringLiteral("Typed-in-9"));
    TQuarvoStream S;
    all->SaveQuarvoClassToStream(S);
    EXPECT_FALSE(BytesHoldText(S.Bytes(), QStringLiteral("Typed-in-9")));
    // The conversion before writing also changes the user in memory. The login works right after
    // saving, without a reload, and with the new password instead of the old one.
    EXPECT_TRUE(all->CheckWebUserLogin(QStringLiteral("lead"), QStringLiteral("Typed-in-9")));
}

TEST_F(UsersAndGroupsFileTest, MissingDamagedAndForeignFiles)
{
    // Without the global object nothing is read and nothing is written.
    TYClass_UsersAndGroups::LoadConfigFile();
    // The installation does supply a file name, so the missing file below shows that the save was
    // skipped for want of the global object.
    TYClass_UsersAndGroups::SaveConfigFile();
    EXPECT_FALSE(QFileInfo::exists(TYClass_UsersAndGroups::ConfigFileName()));

    TYClass_UsersAndGroups* all = CreateUsersAndGroups();
    // A missing file is no error: the object simply stays empty, as on a first start.
    EXPECT_NO_THROW(TYClass_UsersAndGroups::LoadConfigFile());
    EXPECT_EQ(all->Users()->Count(), 0);
    EXPECT_EQ(all->UserGroups()->Count(), 0);

    const struct {
        const char* what;
        QByteArray bytes;
        const char* firstLine;
    } cases[] = {
        {"foreign header",
         [] {
             RecordWriter w;
             w.Header(QStringLiteral("Quarvo Method Restriction Config"), 1, 0);
             w.Object(0, 1677, 0);
             return w.Bytes();
         }(),
         "The object type is not QUARVO-USERSANDGROUPS."},
        {"newer version",
         [] {
             RecordWriter w;
             // One minor step above the supported 2.0 is already refused; the identifier is right,
             // so only the version can be the cause.
             w.Header(QStringLiteral("QUARVO-USERSANDGROUPS"), 2, 1);
             w.Object(0, 1535, 0);
             return w.Bytes();
         }(),
         "The file version number is higher than 2.0"},
        {"cut off",
         [] {
             RecordWriter w;
             w.Header(QStringLiteral("QUARVO-USERSANDGROUPS"), 2, 0);
             // Two entries are announced but the data ends here, so the header passes and the
             // failure comes from reading the content.
             w.Object(0, 1535, 2);
             return w.Bytes();
         }(),
         "The file has an internal error (bad block)."},
    };
    const QString file = TYClass_UsersAndGroups::ConfigFileName();
    for (const auto& c : cases) {
        installation.Write(QStringLiteral("CONFIG/UsersAndGroups.set"), c.bytes);
        const QStringList lines = QuarvoErrorLinesOf([] { TYClass_UsersAndGroups::LoadConfigFile(); });
        // This has to be an ASSERT, as first() and last() need a list that is not empty. Two lines
        // are the least expected: the cause first and the file that could not be opened last.
        ASSERT_GE(lines.size(), 2) << c.what;
        EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.firstLine)))
            << c.what << ": " << lines.first().toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.").arg(file)) << c.what;
    }
}

}  // namespace
