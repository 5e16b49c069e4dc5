/*
 * Tests user restrictions and the method restrictions built on them against a small set of global
 * users and groups. The first fixture builds that set anew for each test and makes free-standing
 * restrictions; the second adds a temporary installation whose CONFIG folder takes the config
 * file. Restrictions hold GUIDs while the fixture holds plain pointers, so those pointers are good
 * only until FreeUsersAndGroups. Method tests start from LoadedConfig, then change single
 * restrictions with Fill and query the config or write it to the file and load it again.
 */
#include "foundation/users/TYClass_UserRestrictions.h"

#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/UsersTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace UsersTest;

namespace {

// Global users and groups: lead (desktop "sitelead", web "lead@web"),
// driller ("drill") and a user without a desktop login; the groups Leads
// (lead), Drilling (driller, the user without login) and Empty.
class RestrictionsTest : public UsersTestBase {
protected:
    // The users have to exist before the groups, because AddGroup stores their GUIDs as members.
    void SetUp() override
    {
        UsersTestBase::SetUp();
        TYClass_UsersAndGroups* all = CreateUsersAndGroups();
        lead = AddUser(all, QStringLiteral("Site lead"), QStringLiteral("sitelead"));
        lead->SetWebLogin(QStringLiteral("lead@web"));
        driller = AddUser(all, QStringLiteral("Driller"), QStringLiteral("drill"));
        nologin = AddUser(all, QStringLiteral("No login"), QString());
        leads = AddGroup(all, QStringLiteral("Leads"), {lead});
        drilling = AddGroup(all, QStringLiteral("Drilling"), {driller, nologin});
        empty = AddGroup(all, QStringLiteral("Empty"), {});
    }
    // Runs for the derived fixture too. Freeing is harmless when a test made no config or has
    // already freed the users and groups itself.
    void TearDown() override
    {
        FreeMethodRestrictionConfig();
        FreeUsersAndGroups();
    }

    // The user belongs to the global object and the returned pointer is only borrowed. An empty
    // desktop text gives a user no desktop name can match.
    static TYClass_User* AddUser(TYClass_UsersAndGroups* all, const QString& name, const QString& desktop)
    {
        TYClass_User* user = all->Users()->AddUser();
        user->SetDisplayName(name);
        user->SetDesktopLogin(desktop);
        return user;
    }
    static TYClass_UserGroup* AddGroup(TYClass_UsersAndGroups* all, const QString& name,
                                       std::initializer_list<TYClass_User*> members)
    {
        TYClass_UserGroup* group = all->UserGroups()->AddGroup();
        group->SetGroupName(name);
        for (TYClass_User* u : members)
            group->AddUserRef(u->GUID());
        return group;
    }
    // Replaces both lists outright and runs no check on the GUIDs, which lets tests list groups
    // and users that do not exist.
    static void Fill(TYClass_UserRestrictions* r, bool enabled, const QStringList& groups,
                     const QStringList& users)
    {
        r->SetRestrictionsEnabled(enabled);
        r->UserGroupRefs()->SetItems(groups);
        r->SingleUserRefs()->SetItems(users);
    }
    // Makes a root object of its own instead of one embedded in a restricted object. The lists are
    // filled after creation, so AfterCreateOrLoad has already run and does not drop unknown GUIDs
    // from them.
    static QuarvoPtr<TYClass_UserRestrictions> Restriction(bool enabled, const QStringList& groups,
                                                           const QStringList& users)
    {
        QuarvoPtr<TYClass_UserRestrictions> r = TY_Quarvo::CreateRoot<TYClass_UserRestrictions>();
        Fill(r.get(), enabled, groups, users);
        return r;
    }

    TYClass_User* lead = nullptr;
    TYClass_User* driller = nullptr;
    TYClass_User* nologin = nullptr;
    TYClass_UserGroup* leads = nullptr;
    TYClass_UserGroup* drilling = nullptr;
    TYClass_UserGroup* empty = nullptr;
};

// Each row calls GetUserAllowed on fresh lists. In the row "second group", Empty has no members,
// so the search goes on to Drilling and finds "drill" there. The two rows with a deleted group
// differ in order only, which shows that the first deciding entry wins.
TEST_F(RestrictionsTest, MembershipTable)
{
    // A new GUID that no group carries looks the same to the lookup as one whose group was
    // deleted.
    const QString deleted = CreateGUIDString();  // a group deleted since the lists were made
    const QString L = leads->GUID(), D = drilling->GUID(), E = empty->GUID();
    const QString lu = lead->GUID(), du = driller->GUID(), nu = nologin->GUID();
    const struct {
        const char* what;
        QStringList groups, users;
        const char* user;
        TLoginType type;
        bool allowed;
    } cases[] = {
        {"empty lists", {}, {}, "sitelead", nt_DesktopLogin, false},
        {"empty lists, empty name", {}, {}, "", nt_DesktopLogin, false},
        {"member of a group", {L}, {}, "sitelead", nt_DesktopLogin, true},
        {"login differs in case", {L}, {}, "SiteLead", nt_DesktopLogin, true},
        {"not a member", {L}, {}, "drill", nt_DesktopLogin, false},
        {"second group", {E, D}, {}, "drill", nt_DesktopLogin, true},
        {"empty name, member without login", {D}, {}, "", nt_DesktopLogin, false},
        {"single user", {}, {du}, "DRILL", nt_DesktopLogin, true},
        {"empty name, single user without login", {}, {nu}, "", nt_DesktopLogin, false},
        {"group or single user", {E}, {lu}, "sitelead", nt_DesktopLogin, true},
        {"deleted group first denies everyone", {deleted, L}, {lu}, "sitelead", nt_DesktopLogin, false},
        {"deleted group after a match", {L, deleted}, {}, "sitelead", nt_DesktopLogin, true},
        {"web login", {L}, {}, "LEAD@web", nt_WebLogin, true},
        {"desktop login is no web login", {L}, {}, "sitelead", nt_WebLogin, false},
    };
    for (const auto& c : cases) {
        QuarvoPtr<TYClass_UserRestrictions> r = Restriction(true, c.groups, c.users);
        EXPECT_EQ(r->GetUserAllowed(QString::fromUtf8(c.user), c.type), c.allowed) << c.what;
        // Switched off, the same lists allow everyone.
        r->SetRestrictionsEnabled(false);
        // Holds for every row, even those refused above, because the lists are not consulted once
        // the switch is off.
        EXPECT_TRUE(r->GetCurrentUserAllowed()) << c.what;
        EXPECT_TRUE(r->GetWebUserAllowed(QString::fromUtf8(c.user))) << c.what;
    }
}

TEST_F(RestrictionsTest, ReferencesOfAGroupThatFailedTheirCheckAreSkipped)
{
    QuarvoPtr<TYClass_UserRestrictions> r = Restriction(true, {leads->GUID()}, {});
    // Shows that the membership works before the flag is changed, so the refusal below can only
    // come from the flag.
    ASSERT_TRUE(r->GetUserAllowed(QStringLiteral("sitelead"), nt_DesktopLogin));
    // Site lead is the only member of Leads; with this reference skipped, the group has nobody
    // left to match and the single user list is empty.
    leads->UserList()->RefAt(0)->SetUserRefOK(false);
    EXPECT_FALSE(r->GetUserAllowed(QStringLiteral("sitelead"), nt_DesktopLogin));
}

TEST_F(RestrictionsTest, CurrentAndWebUser)
{
    const QString me = GetWindowsUserName();
    // An empty name matches nobody, so the expectations below could not hold without a login name.
    ASSERT_FALSE(me.isEmpty()) << "the login name of the test's user";
    // The login is stored in upper case so that the match with the system's spelling depends on
    // ignoring case.
    TYClass_User* current = AddUser(QuarvoUsersAndGroups(), QStringLiteral("Me"), me.toUpper());
    current->SetWebLogin(QStringLiteral("me@web"));

    EXPECT_TRUE(Restriction(true, {}, {current->GUID()})->GetCurrentUserAllowed());
    // The account running the test might itself be called "drill", so the expected value is
    // computed instead of fixed to false.
    EXPECT_EQ(Restriction(true, {drilling->GUID()}, {})->GetCurrentUserAllowed(),
              me.compare(u"drill", Qt::CaseInsensitive) == 0);
    EXPECT_FALSE(Restriction(true, {}, {})->GetCurrentUserAllowed());
    EXPECT_TRUE(Restriction(true, {}, {current->GUID()})->GetWebUserAllowed(QStringLiteral("ME@WEB")));
    // The listed user has a web login, but an empty name is refused before any login is compared.
    EXPECT_FALSE(Restriction(true, {}, {current->GUID()})->GetWebUserAllowed(QString()));
}

// The saved stream holds three groups and two users, one unknown GUID in each list. Loading it
// with the global object leaves two groups and one user in their old order.
TEST_F(RestrictionsTest, LoadingDropsGroupsAndUsersThatNoLongerExist)
{
    const QString goneGroup = CreateGUIDString(), goneUser = CreateGUIDString();
    QuarvoPtr<TYClass_UserRestrictions> r =
        Restriction(true, {drilling->GUID(), goneGroup, leads->GUID()}, {goneUser, lead->GUID()});
    TQuarvoStream S;
    r->SaveQuarvoClassToStream(S);

    QuarvoPtr<TYClass_UserRestrictions> back = TY_Quarvo::CreateRoot<TYClass_UserRestrictions>();
    // Saving leaves the position at the end of the data, so it has to go back before loading.
    S.SetPosition(0);
    back->LoadQuarvoClassFromStream(S);
    EXPECT_TRUE(back->RestrictionsEnabled());
    EXPECT_EQ(back->UserGroupRefs()->Strings(), (QStringList{drilling->GUID(), leads->GUID()}));
    EXPECT_EQ(back->SingleUserRefs()->Strings(), QStringList{lead->GUID()});

    // Without the global users and groups nothing can be checked, and nothing is dropped.
    FreeUsersAndGroups();
    // Reads the same bytes once more into the same object. The counts 3 and 2 show that the stream
    // still holds the dropped GUIDs and that loading replaces the lists; appending would give 5
    // and 3. Only counts are compared because the fixture's user and group pointers are no longer
    // valid here.
    S.SetPosition(0);
    back->LoadQuarvoClassFromStream(S);
    EXPECT_EQ(back->UserGroupRefs()->Count(), 3);
    EXPECT_EQ(back->SingleUserRefs()->Count(), 2);
}

// The names are chosen for the quoting: one plain, one with a blank, one with a comma and one with
// quotes. A GUID without an object sits in the middle of each list, so a skipped entry must not
// end the loop.
TEST_F(RestrictionsTest, NamesOfTheListedGroupsAndUsers)
{
    leads->SetGroupName(QStringLiteral("Site leads"));
    drilling->SetGroupName(QStringLiteral("a,b"));
    empty->SetGroupName(QStringLiteral("say \"x\""));
    TYClass_UserGroup* plain = AddGroup(QuarvoUsersAndGroups(), QStringLiteral("Plain"), {});
    QuarvoPtr<TYClass_UserRestrictions> r =
        Restriction(true, {plain->GUID(), leads->GUID(), CreateGUIDString(), drilling->GUID(), empty->GUID()},
                    {driller->GUID(), CreateGUIDString(), nologin->GUID()});

    TQuarvoTextList groups;
    // This leftover entry has to vanish: five GUIDs less the unknown one give four names, and a
    // list that was not cleared would have five.
    groups.append({QStringLiteral("stale"), nullptr});
    r->GetUserGroupNames(groups);
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[1].Text, QStringLiteral("Site leads"));
    EXPECT_EQ(groups[1].Object, leads);
    TQuarvoTextList users;
    r->GetSingleUserNames(users);
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].Text, QStringLiteral("Driller"));
    // A user without a login is still listed, since names are found by GUID and not by login.
    EXPECT_EQ(users[1].Object, nologin);

    // Plain stands alone without quotes; in the last name the inner quotes are doubled and the
    // whole is wrapped in another pair.
    EXPECT_EQ(r->GetUserGroupNamesCommaSeparated(),
              QStringLiteral(R"(Plain,"Site leads","a,b","say ""x""")"));
    r->SetRestrictionsEnabled(false);
    EXPECT_EQ(r->GetUserGroupNamesCommaSeparated(), QString());
}

// ---- Method restrictions ---------------------------------------------------------------

class MethodRestrictionsTest : public RestrictionsTest {
protected:
    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so the
    // installation outlasts the global objects.
    ScopedInstallation installation;

    // Creates a new global config each time, so what it holds afterwards comes from the file and
    // the method table, not from an earlier config. Pointers into the previous config must not be
    // used after the call.
    TYClass_MethodRestrictionConfig* LoadedConfig()
    {
        TYClass_MethodRestrictionConfig* config = CreateMethodRestrictionConfig();
        TYClass_MethodRestrictionConfig::LoadConfigFile();
        return config;
    }
    // Keeps the order of the collection, so comparing with TableIDs checks order and duplicates as
    // well as content. The cast relies on the collection holding method restrictions only.
    static QList<qint32> IDs(const TYClass_MethodRestrictionConfig* config)
    {
        QList<qint32> ids;
        for (TY_Object* item : *config->MethodRestrictions())
            ids.append(qint32(static_cast<TYClass_MethodRestriction*>(item)->MethodID()));
        return ids;
    }
    static QList<qint32> TableIDs()
    {
        QList<qint32> ids;
        for (const TRestrictableMethod& m : QuarvoRestrictableMethods())
            ids.append(m.Method);
        return ids;
    }
};

TEST_F(MethodRestrictionsTest, MissingFileGivesEveryRestrictableMethodSwitchedOff)
{
    EXPECT_EQ(TYClass_MethodRestrictionConfig::ConfigFileName(),
              installation.Q(QStringLiteral("CONFIG/MethodRestrictions.set")));
    TYClass_MethodRestrictionConfig* config = LoadedConfig();
    // Pins the size of the table; adding or removing a restrictable method means changing this
    // number too.
    ASSERT_EQ(QuarvoRestrictableMethods().size(), 74u);
    EXPECT_EQ(IDs(config), TableIDs());
    for (TY_Object* item : *config->MethodRestrictions()) {
        const auto* r = static_cast<TYClass_MethodRestriction*>(item);
        EXPECT_FALSE(r->UserRestrictions()->RestrictionsEnabled()) << r->MethodID();
        EXPECT_FALSE(r->GetUserClassName().isEmpty()) << r->MethodID();
        // No user has this login, so the answer is true only because the restriction is switched
        // off.
        EXPECT_TRUE(config->MethodAvailable(qint32(r->MethodID()), QStringLiteral("anyone")));
    }
    EXPECT_EQ(config->MethodRestrictions()->FindMethod(CWT_DBPropertys)->GetUserClassName(),
              QStringLiteral("Display options for database"));
    EXPECT_EQ(config->MethodRestrictions()->FindMethod(CWT_ManagLT)->GetUserClassName(),
              QStringLiteral("Objektarten installieren/aktualisieren"));
    // Two methods may share one display name, so a name does not identify a method.
    EXPECT_EQ(config->MethodRestrictions()->FindMethod(CWT_Publication)->GetUserClassName(),
              config->MethodRestrictions()->FindMethod(CWT_SendData)->GetUserClassName());
    // Each alias leads either to an entry that is switched off or to none, and both leave the
    // method available.
    for (const TMethodAlias& a : QuarvoMethodAliases())
        EXPECT_TRUE(config->MethodAvailable(a.Method));
    EXPECT_FALSE(QFileInfo::exists(TYClass_MethodRestrictionConfig::ConfigFileName()))
        << "loading writes nothing";

    // Without the global object nothing happens.
    FreeMethodRestrictionConfig();
    EXPECT_NO_THROW(TYClass_MethodRestrictionConfig::LoadConfigFile());
}

// Restricts method 39 to the group Leads and method 11 to nobody, then asks for methods that reach
// them directly or by alias. 43 and 40 lead to 39 and share its result. 21 leads to 11 and is
// refused, but 22 stops at 21, which has no entry yet, and stays available.
TEST_F(MethodRestrictionsTest, AliasesGoOneStepOnly)
{
    ASSERT_EQ(QuarvoMethodAliases().size(), 34u);
    TYClass_MethodRestrictionConfig* config = LoadedConfig();
    Fill(config->MethodRestrictions()->FindMethod(CWT_CreateLoc)->UserRestrictions(), true, {leads->GUID()},
         {});
    Fill(config->MethodRestrictions()->FindMethod(CWT_DatabaseAddObjects)->UserRestrictions(), true, {}, {});
    const struct {
        qint32 method;
        const char* user;
        bool available;
    } cases[] = {
        {CWT_CreateLoc, "sitelead", true},
        {CWT_CreateLoc, "drill", false},
        {CWT_DuplicateLocDlg, "drill", false},  // 43 -> 39
        {CWT_DuplicateLocDlg, "SITELEAD", true},
        {CWT_CreateLocFunc, "drill", false},          // 40 -> 39
        {CWT_DatabaseAddObjects, "sitelead", false},  // switched on with empty lists
        {CWT_DatabaseAddObjects, "", false},
        {CWT_ProjectAddObj, "sitelead", false},  // 21 -> 11
        {CWT_ProjectAddObjF, "sitelead", true},  // 22 -> 21, which has no restriction; not on to 11
        {CWT_DBPropertys, "drill", true},
        {9999, "drill", true},
    };
    // The number and user are printed because several rows share a method or a user.
    for (const auto& c : cases)
        EXPECT_EQ(config->MethodAvailable(c.method, QString::fromUtf8(c.user)), c.available)
            << c.method << " " << c.user;

    // A restriction stored for 21 governs 22.
    auto* r21 = config->MethodRestrictions()->AddClassToCollection<TYClass_MethodRestriction>();
    // AddMissingRestrictions would not make this entry, as 21 is not in the table; a stored file
    // can still bring one.
    r21->SetMethodID(CWT_ProjectAddObj);
    EXPECT_EQ(r21->GetUserClassName(), QString()) << "not a restrictable method";
    // 22 now finds this entry after its single step, so only the driller is allowed.
    Fill(r21->UserRestrictions(), true, {}, {driller->GUID()});
    EXPECT_FALSE(config->MethodAvailable(CWT_ProjectAddObjF, QStringLiteral("sitelead")));
    EXPECT_TRUE(config->MethodAvailable(CWT_ProjectAddObjF, QStringLiteral("drill")));
}

// Goes through the file three ways: saving and loading one changed restriction, loading again into
// the same object, and loading a handwritten file with few entries.
TEST_F(MethodRestrictionsTest, FileRoundTripKeepsRestrictionsAndAddsTheMissingOnes)
{
    TYClass_MethodRestrictionConfig* config = LoadedConfig();
    Fill(config->MethodRestrictions()->FindMethod(CWT_ExportSEP)->UserRestrictions(), true, {leads->GUID()},
         {driller->GUID()});
    TYClass_MethodRestrictionConfig::SaveConfigFile();
    // Reads the header from the raw file, so the identifier and version are checked apart from the
    // loading code.
    const StoredHeader header =
        ReadStoredHeader(installation.Read(QStringLiteral("CONFIG/MethodRestrictions.set")));
    EXPECT_EQ(header.OldClassID, 0);
    EXPECT_EQ(header.Identifier, QStringLiteral("Quarvo Method Restriction Config"));
    EXPECT_EQ(header.VersionHi, 1);
    EXPECT_EQ(header.VersionLo, 0);

    // The old config is destroyed here, so config has to be assigned again and the settings
    // checked below must come from the file.
    config = LoadedConfig();
    EXPECT_EQ(IDs(config), TableIDs());
    const TYClass_UserRestrictions* r =
        config->MethodRestrictions()->FindMethod(CWT_ExportSEP)->UserRestrictions();
    EXPECT_TRUE(r->RestrictionsEnabled());
    EXPECT_EQ(r->UserGroupRefs()->Strings(), QStringList{leads->GUID()});
    EXPECT_EQ(r->SingleUserRefs()->Strings(), QStringList{driller->GUID()});
    // Loading again (the main window does, after registering its methods) adds nothing twice.
    TYClass_MethodRestrictionConfig::LoadConfigFile();
    // The entries loaded from the file replace those already held, and every table method is then
    // found, so the list keeps its length.
    EXPECT_EQ(IDs(config), TableIDs());

    // A file with two restrictions, switched on with empty lists, one of
    // them for a method outside the table.
    RecordWriter w;
    // Builds the nested records by hand: the config's item 1 is the list of two restrictions, each
    // with its ID as item 1 and its user restrictions as item 2. Only the switch is written inside
    // those, so both GUID lists stay empty and everyone is refused.
    w.Header(QStringLiteral("Quarvo Method Restriction Config"), 1, 0);
    w.Object(0, 1677, 1);
    w.Object(1, 1676, 2);
    for (quint32 id : {quint32(CWT_ProjectAddObj), quint32(CWT_GrfMain)}) {
        w.Object(0, 1675, 2);
        w.Word32(1, id);
        w.Object(2, 1672, 1);
        w.Flag(1, true);
    }
    installation.Write(QStringLiteral("CONFIG/MethodRestrictions.set"), w.Bytes());
    config = LoadedConfig();
    // Stored entries come first in file order, even the one outside the table. The missing methods
    // follow in table order, without CWT_GrfMain, which the file already supplied.
    QList<qint32> expected{CWT_ProjectAddObj, CWT_GrfMain};
    for (qint32 id : TableIDs())
        if (id != CWT_GrfMain) expected.append(id);
    EXPECT_EQ(IDs(config), expected);
    EXPECT_FALSE(config->MethodAvailable(CWT_GrfMain, QStringLiteral("sitelead")));
    // Reaches the stored entry for 21 by its alias step, so an entry outside the table still takes
    // effect after loading.
    EXPECT_FALSE(config->MethodAvailable(CWT_ProjectAddObjF, QStringLiteral("sitelead")));
    // This method was not in the file, so its added entry is switched off.
    EXPECT_TRUE(config->MethodAvailable(CWT_DatabaseAddObjects, QStringLiteral("sitelead")));
}

TEST_F(MethodRestrictionsTest, RefusalsOfRestrictableMethodsAreTold)
{
    TYClass_MethodRestrictionConfig* config = LoadedConfig();
    Fill(config->MethodRestrictions()->FindMethod(CWT_DatabaseAddObjects)->UserRestrictions(), true, {}, {});
    int told = 0;
    // The handler captures the local counter by reference and so may be called only while this
    // test runs.
    config->OnRestrictionMessageEvent = [&](TY_Quarvo* sender, const QString& message) {
        ++told;
        EXPECT_EQ(sender, config);
        EXPECT_TRUE(message.isEmpty());
    };
    EXPECT_FALSE(config->MethodAvailableFeedbackMessage(CWT_DatabaseAddObjects));
    EXPECT_EQ(told, 1);
    // 21 is refused by the entry for 11, but the table is searched for 21 itself, so the counter
    // stays at 1.
    EXPECT_FALSE(config->MethodAvailableFeedbackMessage(CWT_ProjectAddObj)) << "refused through its alias";
    EXPECT_EQ(told, 1) << "21 is not a restrictable method";
    EXPECT_TRUE(config->MethodAvailableFeedbackMessage(CWT_DBPropertys));
    EXPECT_EQ(told, 1);
    // With an empty handler the refusal must still be returned; calling an empty std::function
    // would throw.
    config->OnRestrictionMessageEvent = nullptr;
    EXPECT_FALSE(config->MethodAvailableFeedbackMessage(CWT_DatabaseAddObjects));
}

// A new restriction names no method until its ID is set; name and images are then looked up by
// that ID at each call, so they follow later changes.
TEST_F(MethodRestrictionsTest, NewRestrictionAndMethodImages)
{
    QuarvoPtr<TYClass_MethodRestriction> r = TY_Quarvo::CreateRoot<TYClass_MethodRestriction>();
    EXPECT_EQ(r->MethodID(), 0xFFFFFFFFu);
    EXPECT_EQ(r->MethodIdent(), TMethodIdent(-1));
    EXPECT_FALSE(r->UserRestrictions()->RestrictionsEnabled());
    EXPECT_EQ(r->GetUserClassName(), QString());
    EXPECT_EQ(r->UserRestrictions()->GetUserClassName(), QStringLiteral("User management"));
    EXPECT_EQ(
        QuarvoPtr<TY_Quarvo>(TY_Quarvo::CreateRoot<TYClass_MethodRestrictionConfig>())->GetUserClassName(),
        QStringLiteral("Restricted methods"));
    r->SetMethodID(CWT_GrfMain);
    EXPECT_EQ(r->GetUserClassName(), QStringLiteral("Graphic printing and editing"));
    EXPECT_EQ(r->MethodImageIndex(), -1) << "no method registration";
    EXPECT_EQ(r->GetImageIndex(), -1);

    // Different numbers for the two kinds, 12 and 34, show that MethodImageIndex and GetImageIndex
    // each ask for the right one.
    struct Images : IQuarvoMethodImages {
        qint32 MethodImageIndex(qint32 id) const override { return id == CWT_GrfMain ? 12 : -1; }
        qint32 MethodPopupImageIndex(qint32 id) const override { return id == CWT_GrfMain ? 34 : -1; }
    } images;
    SetQuarvoMethodImages(&images);
    EXPECT_EQ(r->MethodImageIndex(), 12);
    EXPECT_EQ(r->GetImageIndex(), 34);
    // The provider is a local object, so it has to be unregistered before it goes out of scope;
    // later lookups would otherwise use a dangling pointer.
    SetQuarvoMethodImages(nullptr);
}

}  // namespace
