// Users of the web portal and the permissions of access tokens: small data
// classes that travel in object streams and in the class XML and JSON forms.
//
// The portal password is kept only in its protected form (ProtectSecret).
// A stored text of another form (a password of an older version) cannot be
// read back: it is removed when the object is loaded, and the user must set
// the password again (WGISPasswordReset, WGISPasswordResetMessage).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

#include <QString>
#include <QStringList>

// The web-portal settings of a user. It has no class ID of its own: it
// exists only as child 4 of a TYClass_QuarvoUser, which adopts it by its
// declared class, and its record is written with class ID 0.
// WGISPassword: The protected form of the password.
// WGISParams: Lines "name=value".
#define TYClass_QuarvoUserWGISConfig_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, WGISPassword, SetWGISPassword, "")                                \
    X(CHILD, 2, TYClass_StringList, WGISParams, "")

class TYClass_QuarvoUserWGISConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUserWGISConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoUserWGISConfig)
    void InitProperties() override;
    // Removes a stored password that is not in the protected form.
    void AfterTGLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void TYStore(TSWriter& Writer) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    // The password itself; empty when none is stored or the stored form
    // cannot be read. Setting it stores its protected form (an empty
    // password an empty text) and ends WGISPasswordReset; raises
    // EQuarvoError when the user's key file cannot be used.
    QString DecodedWGISPassword() const;
    void SetDecodedWGISPassword(const QString& Value);

    // Not stored: the last load removed a password of another form.
    bool WGISPasswordReset() const { return FWGISPasswordReset; }
    // The text to show for WGISPasswordReset: the user, then message 2509
    // "Please enter a new password and click <OK>".
    QString WGISPasswordResetMessage() const;

    // Adds the name of every WGISParams line that has a "=".
    void AddGISParamNames(QStringList& List) const;
    // S with "$%WebPortalPassword$" (case ignored) replaced by the password,
    // then for every WGISParams line with a name, in order, "$%<name>$"
    // (case ignored) by its value. Each step works on the result of the
    // ones before.
    QString AssignWGISParams(const QString& S) const;

private:
    bool FWGISPasswordReset = false;
};

// Switches of a portal user.
#define TYClass_QuarvoUserRestriction_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, EnableGRFMain, SetEnableGRFMain, "")                               \
    X(VALUE, 2, TY_PropertyByte, Boolean, EnableGRFYLL, SetEnableGRFYLL, "")                                 \
    X(VALUE, 3, TY_PropertyByte, Boolean, EnableDBConnectionCreate, SetEnableDBConnectionCreate, "")

class TYClass_QuarvoUserRestriction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUserRestriction, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoUserRestriction)
    // New objects: EnableGRFYLL on, the others off; loaded ones keep their values.
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 208; }
};

#define TYClass_QuarvoUser_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, UserDisplayName, SetUserDisplayName, "")                          \
    X(VALUE, 2, TY_PropertyString, String, DBLoginName, SetDBLoginName, "")                                  \
    X(VALUE, 3, TY_PropertyString, String, SYSLoginName, SetSYSLoginName, "")                                \
    X(CHILD_AT, 4, TYClass_QuarvoUserWGISConfig, 1, WGISConfig, "")                                          \
    X(CHILD_AT, 5, TYClass_QuarvoUserRestriction, 2, LayoutConfig, "")

class TYClass_QuarvoUser : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUser, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoUser)
    void InitProperties() override;
    // UserDisplayName, or message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }
    // The tree shows the web-portal settings as the user's child node.
    void TreeViewUI_CreateChildNodes() override;

    bool CanUseLayoutMain() const { return LayoutConfig() && LayoutConfig()->EnableGRFMain(); }
    bool CanUseLayoutYLL() const { return LayoutConfig() && LayoutConfig()->EnableGRFYLL(); }
    bool CanUseDBConnectionCreate() const
    {
        return LayoutConfig() && LayoutConfig()->EnableDBConnectionCreate();
    }
};

// Layouts: The layouts the token may use on the web site.
#define TYClass_Permission_Website_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(CHILD, 2, TYClass_StringList, Layouts, "")

class TYClass_Permission_Website : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Website, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Permission_Website)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
};

#define TYClass_Permission_Websites_ITEMS(X) X(COLLECTION, TYClass_Permission_Website, "")

class TYClass_Permission_Websites : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Websites, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Permission_Websites)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Permission_Website* AddWebsite() { return AddClassToCollection<TYClass_Permission_Website>(); }
    // The first web site with exactly that name (case counts), or null.
    TYClass_Permission_Website* FindWebsite(const QString& AName) const;
};

#define TYClass_Permission_Token_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_Permission_Websites, Permission_Websites, "")                                        \
    X(CHILD, 2, TYClass_StringList, Permission_WebApps, "")                                                  \
    X(CHILD, 3, TYClass_StringList, Permission_RawDataSets, "")                                              \
    X(VALUE, 4, TY_PropertyString, String, UserDisplayName, SetUserDisplayName, "")                          \
    X(VALUE, 5, TY_PropertyString, String, UserLoginName, SetUserLoginName, "")

class TYClass_Permission_Token : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Token, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Permission_Token)
    void InitProperties() override;

    // Names compare exactly (case counts).
    bool WebSiteAvailable(const QString& AName) const;
    // False without that web site; else whether its Layouts hold the layout.
    bool LayoutAvailable(const QString& AWebsiteName, const QString& ALayoutName) const;
};
