// The installation's users and user groups, stored in "UsersAndGroups.set"
// of the CONFIG folder. A user is known on the desktop by the login name of
// the system and, for the web services, by a web login and password; groups
// hold references to users by GUID. Restrictions elsewhere name groups and
// users by their GUIDs (TYClass_UserRestrictions).
//
// Web passwords are kept only as Argon2id verifiers. A stored value that is
// no verifier is a password as files of older versions stored it: it is
// replaced by its verifier as soon as it is loaded, so the next save writes
// only verifiers.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QString>

enum TLoginType : quint8 { nt_DesktopLogin, nt_WebLogin };

// DesktopLogin: The system login name of the user.
// WebPassword: The stored verifier (empty: no password, so no web login).
#define TYClass_User_ITEMS(X)                                                                                \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "")                                  \
    X(VALUE, 3, TY_PropertyString, String, DesktopLogin, SetDesktopLogin, "")                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowWebLogin, SetAllowWebLogin, "")                               \
    X(VALUE, 5, TY_PropertyString, String, WebLogin, SetWebLogin, "")                                        \
    X(VALUE, 6, TY_PropertyString, String, WebPassword, SetWebPassword, "")

class TYClass_User : public TY_Quarvo {
    QUARVO_CLASS(TYClass_User, TY_Quarvo)
    QUARVO_ITEMS(TYClass_User)
    void InitProperties() override;
    // Turns a password of an older file into its verifier.
    void AfterTGLoad() override;
    // The same before writing: a file never holds a password in the clear.
    void BeforeTGStore() override;
    // DisplayName, else DesktopLogin, else message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }

    // Stores the verifier of the password; an empty password removes it.
    void SetWebPasswordText(const QString& Password);
    // Whether the password fits the stored verifier (constant time); false
    // without one.
    bool CheckWebPassword(const QString& Password) const;
    // The login of the given type.
    QString Login(TLoginType ALoginType) const
    {
        return ALoginType == nt_WebLogin ? WebLogin() : DesktopLogin();
    }

private:
    void ConvertClearPassword();
};

#define TYClass_Users_ITEMS(X) X(COLLECTION, TYClass_User, "")

class TYClass_Users : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Users, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Users)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }

    TYClass_User* UserAt(int Index) const { return At<TYClass_User>(Index); }
    TYClass_User* AddUser() { return AddClassToCollection<TYClass_User>(); }
    // The user with that GUID (exact), or null.
    TYClass_User* FindUser(const QString& AGUID) const;
};

class TYClass_UsersAndGroups;

// A reference to a user of the same users and groups.
#define TYClass_UserRef_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")

class TYClass_UserRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserRef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserRef)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The user class name of the referenced user; empty when it is not found.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }

    // Not stored: whether the referenced user existed at the last check;
    // true after creation and loading.
    bool UserRefOK() const { return FUserRefOK; }
    void SetUserRefOK(bool Value) { FUserRefOK = Value; }
    // The referenced user in the owning users and groups, or null.
    TYClass_User* ReferencedUser() const;

private:
    bool FUserRefOK = true;
};

#define TYClass_UserList_ITEMS(X) X(COLLECTION, TYClass_UserRef, "")

class TYClass_UserList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 310; }

    TYClass_UserRef* RefAt(int Index) const { return At<TYClass_UserRef>(Index); }
};

#define TYClass_UserGroup_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(VALUE, 2, TY_PropertyString, String, GroupName, SetGroupName, "")                                      \
    X(CHILD, 3, TYClass_UserList, UserList, "")

class TYClass_UserGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserGroup)
    void InitProperties() override;
    // Stored groups hold no references to deleted users.
    void BeforeTGStore() override;
    // GroupName, or message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }

    // Appends a reference unless one with that GUID exists; true when appended.
    bool AddUserRef(const QString& AGUID);
    // Inside a users and groups: each reference's UserRefOK := whether its
    // user exists there. Outside one the flags stay as they are.
    void VerifyUserRefs();
    // Clears the list, then adds DisplayName + " [" + DesktopLogin + "]" of
    // every valid reference whose user exists, with the reference attached.
    // Empty outside a users and groups.
    void GetUserNames(TQuarvoTextList& AList);
    // The owning users and groups, or null.
    TYClass_UsersAndGroups* OwningUsersAndGroups() const;
};

#define TYClass_UserGroups_ITEMS(X) X(COLLECTION, TYClass_UserGroup, "")

class TYClass_UserGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserGroups)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 552; }

    TYClass_UserGroup* GroupAt(int Index) const { return At<TYClass_UserGroup>(Index); }
    TYClass_UserGroup* AddGroup() { return AddClassToCollection<TYClass_UserGroup>(); }
    // The group with that GUID (exact), or null.
    TYClass_UserGroup* FindGroup(const QString& AGUID) const;
};

#define TYClass_UsersAndGroups_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_Users, Users, "")                                                                    \
    X(CHILD, 2, TYClass_UserGroups, UserGroups, "")

class TYClass_UsersAndGroups : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_UsersAndGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UsersAndGroups)
    void InitProperties() override;
    // "QUARVO-USERSANDGROUPS", version 2.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 310; }

    TYClass_Users* GetUsers() const { return Users(); }
    TYClass_UserGroups* GetUserGroups() const { return UserGroups(); }

    // Whether a user that allows web login has the web login AUserName
    // (case ignored) and APassword fits its verifier; when several users
    // share the login, the last of them decides. An empty AUserName is
    // never a login.
    bool CheckWebUserLogin(const QString& AUserName, const QString& APassword) const;
    // The DisplayName of the first user whose login of the type equals
    // AUserLogin exactly; empty when there is none.
    QString GetUserDisplayName(const QString& AUserLogin, TLoginType ALoginType) const;

    // The global object loaded from UsersAndGroupsConfFile of the
    // configuration with the header check; nothing without the global object
    // or the file. Load errors pass on.
    static void LoadConfigFile();
    // The global object written to that file (nothing without the global
    // object); write errors pass on.
    static void SaveConfigFile();
    // The file of the configuration; empty without one.
    static QString ConfigFileName();
};

// The global users and groups (one instance, a root object).
TYClass_UsersAndGroups* CreateUsersAndGroups();
void FreeUsersAndGroups();
TYClass_UsersAndGroups* QuarvoUsersAndGroups();
