#include "foundation/download/TYClass_HTTP_ProxyConfig.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Secrets.h"

QUARVO_CLASS_IMPL(TYClass_HTTP_ProxyConfig)
QUARVO_ITEMS_IMPL(TYClass_HTTP_ProxyConfig)

namespace {
const QString kKeyPath = QStringLiteral("UserSettings\\");
const QString kSection = QStringLiteral("Proxy");
constexpr quint16 kDefaultPort = 80;
}  // namespace

void TYClass_HTTP_ProxyConfig::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetProxyPort(kDefaultPort);
}

void TYClass_HTTP_ProxyConfig::InitHelp()
{
    SetHelpClassID(6331);
}

QString TYClass_HTTP_ProxyConfig::DecodedProxyPassword() const
{
    const QString stored = ProxyPassword();
    return stored.isEmpty() ? QString() : UnprotectSecret(stored);
}

void TYClass_HTTP_ProxyConfig::SetDecodedProxyPassword(const QString& Value)
{
    SetProxyPassword(ProtectSecret(Value));
}

void TYClass_HTTP_ProxyConfig::REGSave() const
{
    RegWriteInteger(kKeyPath, kSection, QStringLiteral("ProxyUse"), UseProxy() ? 1 : 0);
    RegWriteString(kKeyPath, kSection, QStringLiteral("Proxyserver"), ProxyServer());
    RegWriteInteger(kKeyPath, kSection, QStringLiteral("ProxyPort"), ProxyPort());
    RegWriteString(kKeyPath, kSection, QStringLiteral("ProxyUserName"), ProxyUserName());
    RegWriteString(kKeyPath, kSection, QStringLiteral("ProxyPassword"), ProxyPassword());
}

void TYClass_HTTP_ProxyConfig::REGRestore()
{
    SetUseProxy(RegReadBool(kKeyPath, kSection, QStringLiteral("ProxyUse"), false));
    SetProxyServer(RegReadString(kKeyPath, kSection, QStringLiteral("Proxyserver"), QString()));
    const qint32 port = RegReadInteger(kKeyPath, kSection, QStringLiteral("ProxyPort"), kDefaultPort);
    SetProxyPort(port >= 0 && port <= 0xFFFF ? quint16(port) : kDefaultPort);
    SetProxyUserName(RegReadString(kKeyPath, kSection, QStringLiteral("ProxyUserName"), QString()));
    SetProxyPassword(RegReadString(kKeyPath, kSection, QStringLiteral("ProxyPassword"), QString()));
}

QString TYClass_HTTP_ProxyConfig::GetUserClassName() const
{
    return GetResString(1701);
}
