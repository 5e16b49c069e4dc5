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
class TYClass_QuarvoUserWGISConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUserWGISConfig, TY_Quarvo)
    void InitProperties() override;
    // Removes a stored password that is not in the protected form.
    void AfterTGLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void TYStore(TSWriter& Writer) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    // The protected form of the password.
    QString WGISPassword() const { return GetPVString(1); }
    void SetWGISPassword(const QString& Value) { SetPVString(1, Value); }
    // Lines "name=value".
    TYClass_StringList* WGISParams() const { return static_cast<TYClass_StringList*>(GetChild(2)); }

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
class TYClass_QuarvoUserRestriction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUserRestriction, TY_Quarvo)
    // New objects: EnableGRFYLL on, the others off; loaded ones keep their values.
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 208; }

    bool EnableGRFMain() const { return GetPVBoolean(1); }
    void SetEnableGRFMain(bool Value) { SetPVBoolean(1, Value); }
    bool EnableGRFYLL() const { return GetPVBoolean(2); }
    void SetEnableGRFYLL(bool Value) { SetPVBoolean(2, Value); }
    bool EnableDBConnectionCreate() const { return GetPVBoolean(3); }
    void SetEnableDBConnectionCreate(bool Value) { SetPVBoolean(3, Value); }
};

class TYClass_QuarvoUser : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoUser, TY_Quarvo)
    void InitProperties() override;
    // UserDisplayName, or message 1042 "untitled".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }
    // The tree shows the web-portal settings as the user's child node.
    void TreeViewUI_CreateChildNodes() override;

    QString UserDisplayName() const { return GetPVString(1); }
    void SetUserDisplayName(const QString& Value) { SetPVString(1, Value); }
    QString DBLoginName() const { return GetPVString(2); }
    void SetDBLoginName(const QString& Value) { SetPVString(2, Value); }
    QString SYSLoginName() const { return GetPVString(3); }
    void SetSYSLoginName(const QString& Value) { SetPVString(3, Value); }
    TYClass_QuarvoUserWGISConfig* WGISConfig() const
    {
        return static_cast<TYClass_QuarvoUserWGISConfig*>(GetChild(4));
    }
    TYClass_QuarvoUserRestriction* LayoutConfig() const
    {
        return static_cast<TYClass_QuarvoUserRestriction*>(GetChild(5));
    }

    bool CanUseLayoutMain() const { return LayoutConfig() && LayoutConfig()->EnableGRFMain(); }
    bool CanUseLayoutYLL() const { return LayoutConfig() && LayoutConfig()->EnableGRFYLL(); }
    bool CanUseDBConnectionCreate() const
    {
        return LayoutConfig() && LayoutConfig()->EnableDBConnectionCreate();
    }
};

class TYClass_Permission_Website : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Website, TY_Quarvo)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    // The layouts the token may use on the web site.
    TYClass_StringList* Layouts() const { return static_cast<TYClass_StringList*>(GetChild(2)); }
};

class TYClass_Permission_Websites : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Websites, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Permission_Website* AddWebsite() { return AddClassToCollection<TYClass_Permission_Website>(); }
    // The first web site with exactly that name (case counts), or null.
    TYClass_Permission_Website* FindWebsite(const QString& AName) const;
};

class TYClass_Permission_Token : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Permission_Token, TY_Quarvo)
    void InitProperties() override;

    TYClass_Permission_Websites* Permission_Websites() const
    {
        return static_cast<TYClass_Permission_Websites*>(GetChild(1));
    }
    TYClass_StringList* Permission_WebApps() const { return static_cast<TYClass_StringList*>(GetChild(2)); }
    TYClass_StringList* Permission_RawDataSets() const
    {
        return static_cast<TYClass_StringList*>(GetChild(3));
    }
    QString UserDisplayName() const { return GetPVString(4); }
    void SetUserDisplayName(const QString& Value) { SetPVString(4, Value); }
    QString UserLoginName() const { return GetPVString(5); }
    void SetUserLoginName(const QString& Value) { SetPVString(5, Value); }

    // Names compare exactly (case counts).
    bool WebSiteAvailable(const QString& AName) const;
    // False without that web site; else whether its Layouts hold the layout.
    bool LayoutAvailable(const QString& AWebsiteName, const QString& ALayoutName) const;
};
