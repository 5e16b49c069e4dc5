// The preferences of the installation as the preferences command shows them:
// the user settings, whose only content is the proxy configuration of the
// download client. The object has a file of its own (SystemConfigFile of the
// configuration, "SystemConfig.sys"), but the proxy values live in the
// settings store: they are saved there and taken out of the object before it
// is written, and read back after writing and after loading, so the file
// never holds them.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"

#define TYClass_User_Config_ITEMS(X) X(CHILD_AT, 1, TYClass_HTTP_ProxyConfig, 1, HTTP_ProxyConfig, "")

class TYClass_User_Config : public TY_Quarvo {
    QUARVO_CLASS(TYClass_User_Config, TY_Quarvo)
    QUARVO_ITEMS(TYClass_User_Config)
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }
};

#define TYClass_SystemConfig_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_User_Config, 1, User_Config, "") /* the only child node of the property tree */

class TYClass_SystemConfig : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_SystemConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SystemConfig)
    void InitProperties() override;
    // "Quarvo-SystemConfig", version 1.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The proxy values go to the settings store (its write errors pass on)
    // and the object is written with an empty proxy configuration.
    void BeforeTGStore() override;
    // The proxy values are read back from the settings store.
    void AfterTGStore() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }

    // Loads SystemConfigFile of the configuration when it exists (header
    // checked; load errors pass on), then in any case reads the proxy values
    // from the settings store.
    void LoadFromConfig();
    // Writes the object to SystemConfigFile; write errors pass on.
    void SaveToConfig();
    // The file of the configuration; empty without one.
    static QString ConfigFileName();

private:
    void RestoreProxyConfig();
};
