// User restrictions: a small object embedded in what it restricts (a stored
// query, a database node, a plug-in, a method) that limits it to some groups
// and single users of the global users and groups. Method restrictions keep
// one user restriction per restrictable method in the installation-wide file
// "MethodRestrictions.set" of the CONFIG folder.
//
// Users are told apart by their login names only: the restrictions decide
// what the user interface offers, they are no access control.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "foundation/users/TYClass_UsersAndGroups.h"

#include <QString>
#include <functional>

#define TYClass_UserRestrictions_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, RestrictionsEnabled, SetRestrictionsEnabled, "")                   \
    X(CHILD, 2, TYClass_StringList, UserGroupRefs, "")                                                       \
    X(CHILD, 3, TYClass_StringList, SingleUserRefs, "")

class TYClass_UserRestrictions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserRestrictions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserRestrictions)
    void InitProperties() override;
    // Drops the GUIDs of groups and users that the global users and groups
    // do not hold (the others keep their order). Without the global object
    // the lists stay as they are.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 310; }

    // Whether AUser belongs to a listed group or is a listed user (by the
    // login of the type, case ignored); RestrictionsEnabled is not looked
    // at. A listed group that no longer exists denies everyone. An empty
    // AUser names nobody, also not a user whose login is empty.
    bool GetUserAllowed(const QString& AUser, TLoginType ALoginType) const;
    // True when the restrictions are off; else GetUserAllowed with the
    // login name of the system user.
    bool GetCurrentUserAllowed() const;
    bool GetWebUserAllowed(const QString& AUserName) const;
    // Clear the list, then add the user class name of every listed group (or
    // user) that exists, with the object attached.
    void GetUserGroupNames(TQuarvoTextList& AList) const;
    void GetSingleUserNames(TQuarvoTextList& AList) const;
    // Empty when the restrictions are off; else the group names as comma
    // text (names with blanks, commas, quotes or control characters quoted).
    QString GetUserGroupNamesCommaSeparated() const;
};

// MethodID: The method ident; 0xFFFFFFFF (-1) when created new.
#define TYClass_MethodRestriction_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord32, Word32, MethodID, SetMethodID, "")                                        \
    X(CHILD, 2, TYClass_UserRestrictions, UserRestrictions, "")

class TYClass_MethodRestriction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MethodRestriction, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MethodRestriction)
    void InitProperties() override;
    // The name of the method from the table of restrictable methods; empty
    // for another method.
    QString GetUserClassName() const override;
    // The method's popup image; -1 when unknown.
    qint32 GetImageIndex() const override;

    TMethodIdent MethodIdent() const { return TMethodIdent(qint32(MethodID())); }
    // The method's image in the method registration; -1 when it is not registered.
    qint32 MethodImageIndex() const;
    qint32 GetMethodImageIndex() const { return MethodImageIndex(); }
    TYClass_UserRestrictions* GetUserRestrictions() const { return UserRestrictions(); }
};

#define TYClass_MethodRestrictions_ITEMS(X) X(COLLECTION, TYClass_MethodRestriction, "")

class TYClass_MethodRestrictions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MethodRestrictions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MethodRestrictions)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_MethodRestriction* RestrictionAt(int Index) const { return At<TYClass_MethodRestriction>(Index); }
    // The first restriction of that method, or null.
    TYClass_MethodRestriction* FindMethod(qint32 MethodID) const;
};

// Told when a method is refused: the config and a message text (empty; the
// wording of a refusal is the handler's).
using TOnRestrictionMessageEvent = std::function<void(TY_Quarvo* Sender, const QString& Message)>;

#define TYClass_MethodRestrictionConfig_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_MethodRestrictions, MethodRestrictions, "")

class TYClass_MethodRestrictionConfig : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_MethodRestrictionConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MethodRestrictionConfig)
    void InitProperties() override;
    // "Quarvo Method Restriction Config", version 1.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }

    TYClass_MethodRestrictions* GetMethodRestrictions() const { return MethodRestrictions(); }

    // Appends a switched-off restriction for every restrictable method that
    // has none, in table order.
    void AddMissingRestrictions();
    // The method after one step through the alias pairs; when its first
    // restriction is switched on, whether the user (by desktop login) is
    // allowed; otherwise true.
    bool MethodAvailable(qint32 AMethodID, const QString& AUserName) const;
    // The same for the system user.
    bool MethodAvailable(qint32 AMethodID) const;
    // MethodAvailable for the system user; a refusal of a restrictable
    // method is told to OnRestrictionMessageEvent when one is set.
    bool MethodAvailableFeedbackMessage(qint32 AMethodID);

    // Run-time, not stored.
    TOnRestrictionMessageEvent OnRestrictionMessageEvent;

    // Only with the global object: loads MethodRestrictionConfig of the
    // configuration when that file exists (header checked; load errors pass
    // on), then AddMissingRestrictions.
    static void LoadConfigFile();
    // The global object written to that file; write errors pass on.
    static void SaveConfigFile();
    // The file of the configuration; empty without one.
    static QString ConfigFileName();
};

// The global method restrictions (one instance, a root object).
TYClass_MethodRestrictionConfig* CreateMethodRestrictionConfig();
void FreeMethodRestrictionConfig();
TYClass_MethodRestrictionConfig* QuarvoMethodRestrictionConfig();
