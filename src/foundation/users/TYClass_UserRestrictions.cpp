/*
 * Decides whether a login name falls under a restriction, and keeps one such restriction per
 * restrictable method in a global config object. User restrictions store GUIDs and resolve them at
 * each query through the global users and groups, so a changed login or membership counts at once.
 * A method query runs from MethodAvailable through the alias step and FindMethod to
 * GetUserAllowed, and ends in true where no switched-on restriction is found.
 * CreateMethodRestrictionConfig has to come before LoadConfigFile and SaveConfigFile, which do
 * nothing without the global object.
 */
#include "foundation/users/TYClass_UserRestrictions.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_UserRestrictions)
QUARVO_ITEMS_IMPL(TYClass_UserRestrictions)
QUARVO_CLASS_IMPL(TYClass_MethodRestriction)
QUARVO_ITEMS_IMPL(TYClass_MethodRestriction)
QUARVO_CLASS_IMPL(TYClass_MethodRestrictions)
QUARVO_ITEMS_IMPL(TYClass_MethodRestrictions)
QUARVO_CLASS_IMPL(TYClass_MethodRestrictionConfig)
QUARVO_ITEMS_IMPL(TYClass_MethodRestrictionConfig)

namespace {

// Sole owner of the global config; null until CreateMethodRestrictionConfig and again after
// FreeMethodRestrictionConfig.
QuarvoPtr<TYClass_MethodRestrictionConfig> gMethodRestrictionConfig;

// Null while there is no global object, so callers test the result. It is looked up at each call
// because the global object can be freed and created again.
TYClass_Users* GlobalUsers()
{
    const TYClass_UsersAndGroups* all = QuarvoUsersAndGroups();
    return all ? all->Users() : nullptr;
}

TYClass_UserGroups* GlobalGroups()
{
    const TYClass_UsersAndGroups* all = QuarvoUsersAndGroups();
    return all ? all->UserGroups() : nullptr;
}

// A missing child list counts as an empty one, which lets callers loop without a null test.
QStringList Entries(const TYClass_StringList* List)
{
    return List ? List->Strings() : QStringList();
}

// The user exists and has the login; an empty name matches nobody.
bool UserHasLogin(const TYClass_Users* Users, const QString& AGUID, const QString& AUser,
                  TLoginType ALoginType)
{
    // The test for an empty name comes first: a user without a login of this type would otherwise
    // equal an empty AUser.
    if (AUser.isEmpty() || !Users) return false;
    const TYClass_User* user = Users->FindUser(AGUID);
    return user && SameTextIgnoreCase(user->Login(ALoginType), AUser);
}

// One entry of a comma text as the platform's string lists write it: quoted
// (inner quotes doubled) when it holds a blank or control character, a quote
// or a comma.
QString CommaTextEntry(const QString& Text)
{
    // Example: a,b becomes "a,b" and say "x" becomes "say ""x""", while Plain stays as it is. An
    // empty text also comes back unquoted, so a caller that needs it visible handles that itself.
    bool quote = false;
    for (QChar c : Text)
        if (c.unicode() <= 0x20 || c == QLatin1Char('"') || c == QLatin1Char(',')) {
            quote = true;
            break;
        }
    if (!quote) return Text;
    QString t = Text;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

}  // namespace

// ---- TYClass_UserRestrictions ------------------------------------------------------

void TYClass_UserRestrictions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// After this, the missing-group refusal in GetUserAllowed can only concern groups deleted later,
// or lists that were loaded without the global object or set directly.
void TYClass_UserRestrictions::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    const TYClass_UsersAndGroups* all = QuarvoUsersAndGroups();
    if (!all) return;
    if (TYClass_StringList* groups = UserGroupRefs()) {
        QStringList kept;
        for (const QString& guid : groups->Strings())
            if (all->UserGroups() && all->UserGroups()->FindGroup(guid)) kept.append(guid);
        // kept is a filtered copy in the same order, so equal sizes mean nothing was dropped and
        // the list needs no rewrite.
        if (kept.size() != groups->Count()) groups->SetItems(kept);
    }
    if (TYClass_StringList* users = SingleUserRefs()) {
        QStringList kept;
        for (const QString& guid : users->Strings())
            if (all->Users() && all->Users()->FindUser(guid)) kept.append(guid);
        if (kept.size() != users->Count()) users->SetItems(kept);
    }
}

QString TYClass_UserRestrictions::GetUserClassName() const
{
    return GetResString(11053);
}

// Groups are tried in list order before the single users, and the first match or missing group
// decides. With the lists {Leads, deleted}, a member of Leads is allowed; with {deleted, Leads}
// the same user is refused, even when also listed singly. Without global users and groups nobody
// matches.
bool TYClass_UserRestrictions::GetUserAllowed(const QString& AUser, TLoginType ALoginType) const
{
    const TYClass_Users* users = GlobalUsers();
    const TYClass_UserGroups* groups = GlobalGroups();
    for (const QString& groupGUID : Entries(UserGroupRefs())) {
        const TYClass_UserGroup* group = groups ? groups->FindGroup(groupGUID) : nullptr;
        // Returns at once instead of skipping the entry, so neither later groups nor single users
        // are looked at.
        if (!group) return false;
        const TYClass_UserList* list = group->UserList();
        if (!list) continue;
        for (TY_Object* item : *list) {
            const auto* ref = dynamic_cast<const TYClass_UserRef*>(item);
            // A reference counts only while its UserRefOK flag is set; the login is then read from
            // the global user, not from the reference.
            if (ref && ref->UserRefOK() && UserHasLogin(users, ref->GUID(), AUser, ALoginType)) return true;
        }
    }
    for (const QString& userGUID : Entries(SingleUserRefs()))
        if (UserHasLogin(users, userGUID, AUser, ALoginType)) return true;
    return false;
}

bool TYClass_UserRestrictions::GetCurrentUserAllowed() const
{
    // The switch is tested here because GetUserAllowed ignores it; when it is off, the login name
    // is not even asked for.
    return !RestrictionsEnabled() || GetUserAllowed(GetWindowsUserName(), nt_DesktopLogin);
}

bool TYClass_UserRestrictions::GetWebUserAllowed(const QString& AUserName) const
{
    return !RestrictionsEnabled() || GetUserAllowed(AUserName, nt_WebLogin);
}

// Missing groups are left out here, whereas GetUserAllowed refuses on them, so the names need not
// explain a refusal. The attached objects belong to the global groups and are valid only as long
// as those are.
void TYClass_UserRestrictions::GetUserGroupNames(TQuarvoTextList& AList) const
{
    AList.clear();
    const TYClass_UserGroups* groups = GlobalGroups();
    if (!groups) return;
    for (const QString& guid : Entries(UserGroupRefs()))
        if (TYClass_UserGroup* group = groups->FindGroup(guid))
            AList.append({group->GetUserClassName(), group});
}

void TYClass_UserRestrictions::GetSingleUserNames(TQuarvoTextList& AList) const
{
    AList.clear();
    const TYClass_Users* users = GlobalUsers();
    if (!users) return;
    for (const QString& guid : Entries(SingleUserRefs()))
        if (TYClass_User* user = users->FindUser(guid)) AList.append({user->GetUserClassName(), user});
}

QString TYClass_UserRestrictions::GetUserGroupNamesCommaSeparated() const
{
    if (!RestrictionsEnabled()) return QString();
    TQuarvoTextList names;
    GetUserGroupNames(names);
    // A list of one empty entry is written as a pair of quotes.
    if (names.size() == 1 && names.first().Text.isEmpty()) return QStringLiteral("\"\"");
    // Only a lone empty name needs the pair of quotes above, since joining it would give the same
    // text as no names at all; with several names the commas already show the empty ones.
    QStringList parts;
    for (const TQuarvoTextItem& item : names)
        parts.append(CommaTextEntry(item.Text));
    return parts.join(QLatin1Char(','));
}

// ---- TYClass_MethodRestriction -----------------------------------------------------

void TYClass_MethodRestriction::InitProperties()
{
    inherited::InitProperties();
    // The ID is set only when item 1 has just been created. 0xFFFFFFFF reads as -1 after the cast
    // to qint32 used by the lookups below.
    if (InitItems(QItems).Created(1)) SetMethodID(0xFFFFFFFFu);
}

QString TYClass_MethodRestriction::GetUserClassName() const
{
    const TRestrictableMethod* method = FindRestrictableMethod(qint32(MethodID()));
    return method ? GetResString(method->NameResID) : QString();
}

qint32 TYClass_MethodRestriction::GetImageIndex() const
{
    const IQuarvoMethodImages* images = QuarvoMethodImages();
    return images ? images->MethodPopupImageIndex(qint32(MethodID())) : -1;
}

qint32 TYClass_MethodRestriction::MethodImageIndex() const
{
    const IQuarvoMethodImages* images = QuarvoMethodImages();
    return images ? images->MethodImageIndex(qint32(MethodID())) : -1;
}

// ---- TYClass_MethodRestrictions ----------------------------------------------------

void TYClass_MethodRestrictions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MethodRestrictions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    // Lets the collection be empty, as it is before AddMissingRestrictions fills it.
    CollectionOptions.MinItemCount = 0;
}

// Compares the IDs as unsigned words, so -1 finds an entry whose ID is still 0xFFFFFFFF. Aliases
// are not followed here; MethodAvailable does that before it calls.
TYClass_MethodRestriction* TYClass_MethodRestrictions::FindMethod(qint32 MethodID) const
{
    for (TY_Object* item : *this)
        if (auto* r = dynamic_cast<TYClass_MethodRestriction*>(item); r && r->MethodID() == quint32(MethodID))
            return r;
    return nullptr;
}

// ---- TYClass_MethodRestrictionConfig -----------------------------------------------

void TYClass_MethodRestrictionConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MethodRestrictionConfig::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo Method Restriction Config");
}

QString TYClass_MethodRestrictionConfig::GetUserClassName() const
{
    return GetResString(11078);
}

// Can be repeated without making duplicates, because each table method is looked up first.
// Existing entries keep their place and settings, also those for methods outside the table.
void TYClass_MethodRestrictionConfig::AddMissingRestrictions()
{
    TYClass_MethodRestrictions* list = MethodRestrictions();
    if (!list) return;
    for (const TRestrictableMethod& m : QuarvoRestrictableMethods()) {
        if (list->FindMethod(m.Method)) continue;
        auto* r = list->AddClassToCollection<TYClass_MethodRestriction>();
        r->SetMethodID(quint32(m.Method));
    }
}

// A missing list, entry or child, like a restriction that is switched off, leaves the method
// available. One that is switched on with empty lists refuses everyone.
bool TYClass_MethodRestrictionConfig::MethodAvailable(qint32 AMethodID, const QString& AUserName) const
{
    const TYClass_MethodRestrictions* list = MethodRestrictions();
    // Only one alias step is taken: with the pairs 22 -> 21 and 21 -> 11, method 22 is governed by
    // an entry for 21 and never by the one for 11.
    const TYClass_MethodRestriction* r = list ? list->FindMethod(RestrictionMethodOf(AMethodID)) : nullptr;
    const TYClass_UserRestrictions* restrictions = r ? r->UserRestrictions() : nullptr;
    if (restrictions && restrictions->RestrictionsEnabled())
        return restrictions->GetUserAllowed(AUserName, nt_DesktopLogin);
    return true;
}

bool TYClass_MethodRestrictionConfig::MethodAvailable(qint32 AMethodID) const
{
    return MethodAvailable(AMethodID, GetWindowsUserName());
}

bool TYClass_MethodRestrictionConfig::MethodAvailableFeedbackMessage(qint32 AMethodID)
{
    const bool available = MethodAvailable(AMethodID);
    // The table is asked for AMethodID itself, not for its alias target, so a method refused only
    // through its alias returns false without a message.
    if (!available && OnRestrictionMessageEvent && FindRestrictableMethod(AMethodID))
        OnRestrictionMessageEvent(this, QString());
    return available;
}

QString TYClass_MethodRestrictionConfig::ConfigFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem()->MethodRestrictionConfig() : QString();
}

void TYClass_MethodRestrictionConfig::LoadConfigFile()
{
    TYClass_MethodRestrictionConfig* global = QuarvoMethodRestrictionConfig();
    if (!global) return;
    const QString file = ConfigFileName();
    // A missing file is no error: the object keeps what it holds. An error while loading leaves
    // the function before the missing entries are added.
    if (!file.isEmpty() && QFileInfo(file).isFile()) global->LoadQuarvoClassFromFile(file, true);
    global->AddMissingRestrictions();
}

void TYClass_MethodRestrictionConfig::SaveConfigFile()
{
    if (TYClass_MethodRestrictionConfig* global = QuarvoMethodRestrictionConfig())
        global->SaveQuarvoClassToFile(ConfigFileName());
}

// ---- The global object -------------------------------------------------------------

TYClass_MethodRestrictionConfig* CreateMethodRestrictionConfig()
{
    // Frees the old config first, so at most one exists; pointers to it or its restrictions are
    // invalid from here on. The caller does not own the returned object.
    FreeMethodRestrictionConfig();
    gMethodRestrictionConfig = TY_Quarvo::CreateRoot<TYClass_MethodRestrictionConfig>();
    return gMethodRestrictionConfig.get();
}

void FreeMethodRestrictionConfig()
{
    gMethodRestrictionConfig.reset();
}

TYClass_MethodRestrictionConfig* QuarvoMethodRestrictionConfig()
{
    return gMethodRestrictionConfig.get();
}
