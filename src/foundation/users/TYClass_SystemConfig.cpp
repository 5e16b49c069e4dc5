#include "foundation/users/TYClass_SystemConfig.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_User_Config)
QUARVO_ITEMS_IMPL(TYClass_User_Config)
QUARVO_CLASS_IMPL(TYClass_SystemConfig)
QUARVO_ITEMS_IMPL(TYClass_SystemConfig)

// ---- TYClass_User_Config -----------------------------------------------------------

void TYClass_User_Config::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_User_Config::InitHelp()
{
    SetHelpClassID(6330);
}

QString TYClass_User_Config::GetUserClassName() const
{
    return GetResString(5451);
}

// ---- TYClass_SystemConfig ----------------------------------------------------------

void TYClass_SystemConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SystemConfig::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-SystemConfig");
}

QString TYClass_SystemConfig::GetUserClassName() const
{
    return GetResString(1545);
}

void TYClass_SystemConfig::BeforeTGStore()
{
    inherited::BeforeTGStore();
    TYClass_User_Config* user = User_Config();
    TYClass_HTTP_ProxyConfig* proxy = user ? user->HTTP_ProxyConfig() : nullptr;
    if (!proxy) return;
    proxy->REGSave();
    proxy->Clear();
}

void TYClass_SystemConfig::AfterTGStore()
{
    RestoreProxyConfig();
    inherited::AfterTGStore();
}

void TYClass_SystemConfig::RestoreProxyConfig()
{
    TYClass_User_Config* user = User_Config();
    TYClass_HTTP_ProxyConfig* proxy = user ? user->HTTP_ProxyConfig() : nullptr;
    if (!proxy) return;
    // The values were freed before writing; their items come back with
    // their defaults before the stored values are set.
    proxy->ResetProperties();
    proxy->REGRestore();
}

QString TYClass_SystemConfig::ConfigFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->SystemConfigFile() : QString();
}

void TYClass_SystemConfig::LoadFromConfig()
{
    const QString file = ConfigFileName();
    if (!file.isEmpty() && QFileInfo(file).isFile()) LoadQuarvoClassFromFile(file, true);
    RestoreProxyConfig();
}

void TYClass_SystemConfig::SaveToConfig()
{
    SaveQuarvoClassToFile(ConfigFileName());
}
