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

class TYClass_User : public TY_Quarvo {
    QUARVO_CLASS(TYClass_User, TY_Quarvo)
    void InitProperties() override;
    // Turns a password of an older file into its verifier.
    void AfterTGLoad() override;
    // The same before writing: a file never holds a password in the clear.
    void BeforeTGStore() override;
    // DisplayName, else DesktopLogin, else message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    // The system login name of the user.
    QString DesktopLogin() const { return GetPVString(3); }
    void SetDesktopLogin(const QString& Value) { SetPVString(3, Value); }
    bool AllowWebLogin() const { return GetPVBoolean(4); }
    void SetAllowWebLogin(bool Value) { SetPVBoolean(4, Value); }
    QString WebLogin() const { return GetPVString(5); }
    void SetWebLogin(const QString& Value) { SetPVString(5, Value); }
    // The stored verifier (empty: no password, so no web login).
    QString WebPassword() const { return GetPVString(6); }
    void SetWebPassword(const QString& Verifier) { SetPVString(6, Verifier); }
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

class TYClass_Users : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Users, TY_Quarvo)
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
class TYClass_UserRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserRef, TY_Quarvo)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The user class name of the referenced user; empty when it is not found.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    // Not stored: whether the referenced user existed at the last check;
    // true after creation and loading.
    bool UserRefOK() const { return FUserRefOK; }
    void SetUserRefOK(bool Value) { FUserRefOK = Value; }
    // The referenced user in the owning users and groups, or null.
    TYClass_User* ReferencedUser() const;

private:
    bool FUserRefOK = true;
};

class TYClass_UserList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserList, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 310; }

    TYClass_UserRef* RefAt(int Index) const { return At<TYClass_UserRef>(Index); }
};

class TYClass_UserGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserGroup, TY_Quarvo)
    void InitProperties() override;
    // Stored groups hold no references to deleted users.
    void BeforeTGStore() override;
    // GroupName, or message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString GroupName() const { return GetPVString(2); }
    void SetGroupName(const QString& Value) { SetPVString(2, Value); }
    TYClass_UserList* UserList() const { return static_cast<TYClass_UserList*>(GetChild(3)); }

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

class TYClass_UserGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserGroups, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 552; }

    TYClass_UserGroup* GroupAt(int Index) const { return At<TYClass_UserGroup>(Index); }
    TYClass_UserGroup* AddGroup() { return AddClassToCollection<TYClass_UserGroup>(); }
    // The group with that GUID (exact), or null.
    TYClass_UserGroup* FindGroup(const QString& AGUID) const;
};

class TYClass_UsersAndGroups : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_UsersAndGroups, TY_Quarvo)
    void InitProperties() override;
    // "QUARVO-USERSANDGROUPS", version 2.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 310; }

    TYClass_Users* Users() const { return static_cast<TYClass_Users*>(GetChild(1)); }
    TYClass_UserGroups* UserGroups() const { return static_cast<TYClass_UserGroups*>(GetChild(2)); }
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
