/*
 * Holds users and user groups under one global root object and loads and saves that root as a
 * configuration file. Groups refer to users by GUID only, and each use looks the user up again in
 * the root's users, so a reference can outlive its user. Storing is the point where things are put
 * in order: clear passwords become verifiers and references without a user are removed. Web logins
 * and display names are answered by scanning the users. CreateUsersAndGroups has to run before
 * loading or saving, which do nothing without the global object.
 */
#include "foundation/users/TYClass_UsersAndGroups.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_User)
QUARVO_ITEMS_IMPL(TYClass_User)
QUARVO_CLASS_IMPL(TYClass_Users)
QUARVO_ITEMS_IMPL(TYClass_Users)
QUARVO_CLASS_IMPL(TYClass_UserRef)
QUARVO_ITEMS_IMPL(TYClass_UserRef)
QUARVO_CLASS_IMPL(TYClass_UserList)
QUARVO_ITEMS_IMPL(TYClass_UserList)
QUARVO_CLASS_IMPL(TYClass_UserGroup)
QUARVO_ITEMS_IMPL(TYClass_UserGroup)
QUARVO_CLASS_IMPL(TYClass_UserGroups)
QUARVO_ITEMS_IMPL(TYClass_UserGroups)
QUARVO_CLASS_IMPL(TYClass_UsersAndGroups)
QUARVO_ITEMS_IMPL(TYClass_UsersAndGroups)

namespace {

// Shared by the users, the user list of a group and the groups. Each calls it after the inherited
// method, so these values replace those set there.
void SetCollectionOf(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 0;
    Options.MinItemCount = 0;
}

// Sole owner of the root. Pointers got from QuarvoUsersAndGroups, and those to users or groups
// below it, end with it.
QuarvoPtr<TYClass_UsersAndGroups> gUsersAndGroups;

}  // namespace

// ---- TYClass_User ------------------------------------------------------------------

void TYClass_User::InitProperties()
{
    inherited::InitProperties();
    // A GUID is made only when InitItems reports item 1 as newly created. An existing GUID must
    // stay, because the groups find the user by it.
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

void TYClass_User::AfterTGLoad()
{
    inherited::AfterTGLoad();
    // A file may still hold a password as clear text; converted here, it is a verifier before
    // CheckWebPassword compares against it.
    ConvertClearPassword();
}

void TYClass_User::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // Catches a clear text put in through SetWebPassword since loading, so that it does not reach
    // the file.
    ConvertClearPassword();
}

void TYClass_User::ConvertClearPassword()
{
    const QString stored = WebPassword();
    // Both conditions make repeated calls harmless: an empty text stays empty, meaning no
    // password, and a verifier is left alone. Converting a verifier again would make the user's
    // real password fail.
    if (!stored.isEmpty() && !IsPasswordVerifier(stored)) SetWebPassword(CreatePasswordVerifier(stored));
}

QString TYClass_User::GetUserClassName() const
{
    if (!DisplayName().isEmpty()) return DisplayName();
    return GetTextOrResource(DesktopLogin(), 1042);
}

void TYClass_User::SetWebPasswordText(const QString& Password)
{
    // Converts without asking IsPasswordVerifier, so a password that itself looks like a verifier
    // is still treated as a password. An empty one clears the stored text.
    SetWebPassword(Password.isEmpty() ? QString() : CreatePasswordVerifier(Password));
}

bool TYClass_User::CheckWebPassword(const QString& Password) const
{
    // The stored text is a verifier and not the password, so comparing the two texts would not do.
    return VerifyPassword(Password, WebPassword());
}

// ---- TYClass_Users -----------------------------------------------------------------

void TYClass_Users::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Users::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetCollectionOf(CollectionOptions);
}

QString TYClass_Users::GetUserClassName() const
{
    return GetResString(1163);
}

// Compares the GUID with its case and returns the first match, or null. The user still belongs to
// this collection.
TYClass_User* TYClass_Users::FindUser(const QString& AGUID) const
{
    for (TY_Object* item : *this)
        if (auto* user = dynamic_cast<TYClass_User*>(item); user && user->GUID() == AGUID) return user;
    return nullptr;
}

// ---- TYClass_UserRef ---------------------------------------------------------------

void TYClass_UserRef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserRef::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // A reference counts as good until VerifyUserRefs has found its user missing. BeforeTGStore
    // deletes what is not good, so starting with false would lose references that could not be
    // checked.
    FUserRefOK = true;
}

void TYClass_UserRef::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A copy takes over the result of the last check; a Source of another class leaves the flag as
    // it is.
    if (const auto* ref = dynamic_cast<const TYClass_UserRef*>(Source)) FUserRefOK = ref->FUserRefOK;
}

TYClass_User* TYClass_UserRef::ReferencedUser() const
{
    // The cast relies on GetParentClass being asked for exactly this class. The result is null
    // while the reference is not below such a root, hence the test that follows.
    auto* owner = static_cast<TYClass_UsersAndGroups*>(GetParentClass(TYClass_UsersAndGroups::QClass));
    return owner && owner->Users() ? owner->Users()->FindUser(GUID()) : nullptr;
}

QString TYClass_UserRef::GetUserClassName() const
{
    const TYClass_User* user = ReferencedUser();
    // Empty when the user no longer exists or cannot be looked up.
    return user ? user->GetUserClassName() : QString();
}

// ---- TYClass_UserList --------------------------------------------------------------

void TYClass_UserList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetCollectionOf(CollectionOptions);
}

QString TYClass_UserList::GetUserClassName() const
{
    return GetResString(1163);
}

// ---- TYClass_UserGroup -------------------------------------------------------------

void TYClass_UserGroup::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetGUID(CreateGUIDString());
}

void TYClass_UserGroup::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // The flags must be fresh before the loop below, which deletes by them: a user may have been
    // removed since the last check.
    VerifyUserRefs();
    TYClass_UserList* list = UserList();
    if (!list) return;
    // Runs backwards because AtFree moves the later items down. With references A, B, C and both B
    // and C bad, it frees 2, then 1, and A stays; running forwards, C would move to 1 and be
    // skipped.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (auto* ref = dynamic_cast<TYClass_UserRef*>(list->At(i)); ref && !ref->UserRefOK())
            list->AtFree(i);
    // Follows the removals, so that only the references that remain take part in the order.
    list->SetSortIDsByOrder();
}

QString TYClass_UserGroup::GetUserClassName() const
{
    return GetTextOrResource(GroupName(), 1042);
}

TYClass_UsersAndGroups* TYClass_UserGroup::OwningUsersAndGroups() const
{
    return static_cast<TYClass_UsersAndGroups*>(GetParentClass(TYClass_UsersAndGroups::QClass));
}

// False means that the GUID is already in the group or that there is no list. Whether a user with
// that GUID exists is not checked here; VerifyUserRefs finds that out later.
bool TYClass_UserGroup::AddUserRef(const QString& AGUID)
{
    TYClass_UserList* list = UserList();
    if (!list) return false;
    for (TY_Object* item : *list)
        if (auto* ref = dynamic_cast<TYClass_UserRef*>(item); ref && ref->GUID() == AGUID) return false;
    list->AddClassToCollection<TYClass_UserRef>()->SetGUID(AGUID);
    return true;
}

void TYClass_UserGroup::VerifyUserRefs()
{
    const TYClass_UsersAndGroups* owner = OwningUsersAndGroups();
    TYClass_UserList* list = UserList();
    // Without users to compare with, the flags stay as they were. Marking the references bad here
    // would make BeforeTGStore delete them all.
    if (!owner || !owner->Users() || !list) return;
    // Sets the flag both ways, so a reference becomes good again once its user is back.
    for (TY_Object* item : *list)
        if (auto* ref = dynamic_cast<TYClass_UserRef*>(item))
            ref->SetUserRefOK(owner->Users()->FindUser(ref->GUID()) != nullptr);
}

// Each entry pairs the text with a pointer to its reference, which remains owned by the group. The
// list must not be used after that reference is freed, which BeforeTGStore may do.
void TYClass_UserGroup::GetUserNames(TQuarvoTextList& AList)
{
    AList.clear();
    VerifyUserRefs();
    const TYClass_UsersAndGroups* owner = OwningUsersAndGroups();
    TYClass_UserList* list = UserList();
    if (!owner || !owner->Users() || !list) return;
    for (TY_Object* item : *list) {
        auto* ref = dynamic_cast<TYClass_UserRef*>(item);
        if (!ref || !ref->UserRefOK()) continue;
        // DisplayName "Lab 1" with DesktopLogin "lab1" gives "Lab 1 [lab1]".
        if (const TYClass_User* user = owner->Users()->FindUser(ref->GUID()))
            AList.append(
                {user->DisplayName() + QStringLiteral(" [") + user->DesktopLogin() + QLatin1Char(']'), ref});
    }
}

// ---- TYClass_UserGroups ------------------------------------------------------------

void TYClass_UserGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetCollectionOf(CollectionOptions);
}

QString TYClass_UserGroups::GetUserClassName() const
{
    return GetResString(11025);
}

// Works like FindUser: the first group with exactly this GUID, or null.
TYClass_UserGroup* TYClass_UserGroups::FindGroup(const QString& AGUID) const
{
    for (TY_Object* item : *this)
        if (auto* group = dynamic_cast<TYClass_UserGroup*>(item); group && group->GUID() == AGUID)
            return group;
    return nullptr;
}

// ---- TYClass_UsersAndGroups --------------------------------------------------------

void TYClass_UsersAndGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UsersAndGroups::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"QUARVO-USERSANDGROUPS");
}

QString TYClass_UsersAndGroups::GetUserClassName() const
{
    return GetResString(11026);
}

bool TYClass_UsersAndGroups::CheckWebUserLogin(const QString& AUserName, const QString& APassword) const
{
    bool result = false;
    const TYClass_Users* users = Users();
    // An empty name names nobody, also not a user whose web login is empty.
    if (!users || AUserName.isEmpty()) return false;
    for (TY_Object* item : *users) {
        const auto* user = dynamic_cast<const TYClass_User*>(item);
        // The login is compared without regard to case, so "LAB1" finds "lab1". Users not allowed
        // to log in by web are passed over before their password is looked at.
        if (!user || !user->AllowWebLogin() || !SameTextIgnoreCase(user->WebLogin(), AUserName)) continue;
        // Every candidate is checked, so that the time taken does not tell
        // which of several users with that login decided.
        result = user->CheckWebPassword(APassword);
    }
    return result;
}

// The login is compared with its case here, unlike in CheckWebUserLogin, and ALoginType selects
// which of the user's logins counts. An empty result can mean no match or a matching user without
// a display name.
QString TYClass_UsersAndGroups::GetUserDisplayName(const QString& AUserLogin, TLoginType ALoginType) const
{
    const TYClass_Users* users = Users();
    if (!users) return QString();
    for (TY_Object* item : *users)
        if (const auto* user = dynamic_cast<const TYClass_User*>(item);
            user && user->Login(ALoginType) == AUserLogin)
            return user->DisplayName();
    return QString();
}

QString TYClass_UsersAndGroups::ConfigFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Empty without a configuration, which LoadConfigFile takes as nothing to load.
    return config ? config->ConfigSystem()->UsersAndGroupsConfFile() : QString();
}

void TYClass_UsersAndGroups::LoadConfigFile()
{
    TYClass_UsersAndGroups* global = QuarvoUsersAndGroups();
    if (!global) return;
    const QString file = ConfigFileName();
    // A file that does not exist is no error: the global object simply keeps its present content.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    global->LoadQuarvoClassFromFile(file, true);
}

void TYClass_UsersAndGroups::SaveConfigFile()
{
    if (TYClass_UsersAndGroups* global = QuarvoUsersAndGroups())
        global->SaveQuarvoClassToFile(ConfigFileName());
}

// ---- The global object -------------------------------------------------------------

TYClass_UsersAndGroups* CreateUsersAndGroups()
{
    // The old object is freed before the new one is built, so pointers taken earlier are invalid
    // after this call, and the new root starts without the old content.
    FreeUsersAndGroups();
    gUsersAndGroups = TY_Quarvo::CreateRoot<TYClass_UsersAndGroups>();
    return gUsersAndGroups.get();
}

void FreeUsersAndGroups()
{
    gUsersAndGroups.reset();
}

// Null before CreateUsersAndGroups and after FreeUsersAndGroups, so callers have to test the
// result as LoadConfigFile does.
TYClass_UsersAndGroups* QuarvoUsersAndGroups()
{
    return gUsersAndGroups.get();
}
