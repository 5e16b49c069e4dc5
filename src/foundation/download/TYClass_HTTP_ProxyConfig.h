// The user's proxy settings for downloads. They are stored per user in the
// settings store (key "UserSettings\Proxy" below the program's root), never in
// a system file, and every download reads them afresh.
//
// The password is kept only in its protected form (ProtectSecret): ident 5
// and the stored value "ProxyPassword" hold that form, DecodedProxyPassword
// reads and writes the password itself. A stored text that cannot be read
// back (protected under another key, changed, or of an older form) counts as
// no password.
#pragma once

#include "core/TY_Quarvo.h"

// ProxyPassword: The protected form of the password.
#define TYClass_HTTP_ProxyConfig_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseProxy, SetUseProxy, "")                                         \
    X(VALUE, 2, TY_PropertyString, String, ProxyServer, SetProxyServer, "")                                  \
    X(VALUE, 3, TY_PropertyWord16, Word16, ProxyPort, SetProxyPort, "")                                      \
    X(VALUE, 4, TY_PropertyString, String, ProxyUserName, SetProxyUserName, "")                              \
    X(VALUE, 5, TY_PropertyString, String, ProxyPassword, SetProxyPassword, "")

class TYClass_HTTP_ProxyConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HTTP_ProxyConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HTTP_ProxyConfig)
    void InitProperties() override;
    void InitHelp() override;

    // The password itself; empty when none is stored or the stored form
    // cannot be read. Setting it stores its protected form (an empty
    // password stores an empty text); raises EQuarvoError when the user's key
    // file cannot be used.
    QString DecodedProxyPassword() const;
    void SetDecodedProxyPassword(const QString& Value);

    // Writes the five settings below "UserSettings\Proxy": "ProxyUse" (1 or
    // 0), "Proxyserver", "ProxyPort", "ProxyUserName" and "ProxyPassword"
    // (the protected form). Raises EQuarvoError 1709 when the store cannot
    // be written.
    void REGSave() const;
    // Reads them back; missing values give false, empty, 80, empty, empty,
    // and so does a "ProxyUse" other than 1 or 0 and a port outside 0..65535.
    void REGRestore();

    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 335; }
};
