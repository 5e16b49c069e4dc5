// The plug-ins of the method handler: one method reference per usable
// plug-in of the ini section "Plugins" and of the plug-in configuration file.
#include "ui/main/TQuarvoMethodHandler.h"

#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"

#include <QDebug>
#include <QFileInfo>
#include <QIcon>

namespace {

// Not owned: whoever sets the container keeps it alive and sets null before it goes.
IQuarvoPluginContainer* gPluginContainer = nullptr;

// The image of a plug-in without a picture.
constexpr qint32 NoPluginImage = 73;

bool IniTrue(const TExtIniFile& Ini, const QString& Section, const char* Key)
{
    // Only the word True counts, in upper or lower case. A missing key, 1 or yes gives false.
    return Ini.ReadString(Section, QString::fromLatin1(Key), QString())
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The text before the first "=" and after it; a line without "=" is all name.
std::pair<QString, QString> SplitIniLine(const QString& Line)
{
    // Splits at the first sign only, so "P1=a=b" gives "P1" and "a=b", and a value may itself
    // contain "=".
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    if (eq < 0) return {Line, QString()};
    return {Line.left(eq), Line.mid(eq + 1)};
}

// The node description of a "DBNode" value: the ID, then the parameters;
// none when the ID is no number.
std::unique_ptr<TY3_PluginNodeDesc> ParsePluginNodeLine(const QString& Value)
{
    const QStringList parts = Value.split(QLatin1Char(','));
    bool ok = false;
    // "12,x,y" gives the ID 12 and the parameters "x" and "y"; spaces are trimmed from the ID but
    // kept in the parameters. An empty value still splits into one empty part, so first() is valid
    // and the failed conversion gives null.
    const qint32 id = parts.first().trimmed().toInt(&ok);
    if (!ok) return nullptr;
    auto desc = std::make_unique<TY3_PluginNodeDesc>();
    desc->NodeID = id;
    desc->NodeParams = parts.mid(1);
    return desc;
}

QPixmap LoadIconFile(const QString& FileName)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) return QPixmap();
    const QIcon icon(FileName);
    QPixmap picture = icon.pixmap(48, 48);
    // Second attempt for a file the icon gives no pixmap for: the picture is loaded directly and
    // keeps its own size instead of being fitted to 48 by 48.
    if (picture.isNull()) picture.load(FileName);
    return picture;
}

}  // namespace

IQuarvoPluginContainer* QuarvoPluginContainer()
{
    return gPluginContainer;
}

void SetQuarvoPluginContainer(IQuarvoPluginContainer* Container)
{
    gPluginContainer = Container;
}

bool PluginFileWritableByOthers(const QString& FileName)
{
    const QFileInfo info(FileName);
    // A missing file gives false, the same as one without the write bits, so the answer says
    // nothing about existence. The ini reader tests for the program file separately.
    if (!info.exists()) return false;
    return info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

qint32 TQuarvoMethodHandler::PluginImage(const QString& IconFile, bool FallBackToProgram)
{
    // An empty name gives a null picture without touching the disk. That is how a plug-in that
    // names no icon gets to the fallback below.
    QPixmap picture = LoadIconFile(IconFile);
    // An icon that is named but cannot be read is no picture; only a plug-in
    // that names none shows the program's own.
    if (picture.isNull() && FallBackToProgram && ProgramIcon) picture = ProgramIcon();
    if (picture.isNull() || !AddPluginImage) return NoPluginImage;
    const qint32 index = AddPluginImage(picture);
    // A picture that could not be added ends with the same index as no picture, so the result is
    // never negative as long as the callback reports failure with a negative index.
    return index >= 0 ? index : NoPluginImage;
}

void TQuarvoMethodHandler::ReadPlugins()
{
    // The automation start mode, which would skip the ini file, does not
    // exist here.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Returns before FPluginsRead is set, so a later rebuild does not try to read plug-ins either.
    if (!config) return;
    ReadPlugins(config->QuarvoIniFileName(),
                config->ConfigSystem()->ConfigFolder() + QStringLiteral("plugins.cfg"));
}

void TQuarvoMethodHandler::ReadPlugins(const QString& IniFileName, const QString& ConfigFileName)
{
    // Noted before the reading, so RebuildMethodClasses repeats it even if a file gave nothing
    // this time.
    FPluginsRead = true;
    // On a rebuild the arguments are these very members. Clearing the fields before the
    // assignments would therefore lose the names.
    FPluginIniFile = IniFileName;
    FPluginConfigFile = ConfigFileName;
    // The ini plug-ins come before those of the configuration file. The order decides where each
    // reference stands in the list, and with it its global index.
    PLUGINS_ReadFromConfig(IniFileName);
    PLUGINS_ReadNetDLLConfig(ConfigFileName);
}

void TQuarvoMethodHandler::RebuildMethodClasses()
{
    // AddMethod only appends, so without this the table would be registered a second time behind
    // the old entries.
    UnRegisterMethodClasses();
    RegisterMethodClasses();
    // Reads the files named the last time, not those of the current configuration. Without an
    // earlier ReadPlugins the plug-ins stay out.
    if (FPluginsRead) ReadPlugins(FPluginIniFile, FPluginConfigFile);
}

void TQuarvoMethodHandler::PLUGINS_ReadFromConfig()
{
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        PLUGINS_ReadFromConfig(config->QuarvoIniFileName());
}

void TQuarvoMethodHandler::PLUGINS_ReadFromConfig(const QString& IniFileName)
{
    if (IniFileName.isEmpty()) return;
    // Tested before the file is opened: one whose permissions let the group or others write gives
    // no plug-in at all.
    if (PluginFileWritableByOthers(IniFileName)) {
        qWarning().noquote()
            << QStringLiteral("Plug-ins of %1 not started: others may write the file").arg(IniFileName);
        return;
    }
    const TExtIniFile ini(IniFileName);
    QStringList lines;
    ini.ReadSectionValues(QStringLiteral("Plugins"), lines);
    for (const QString& line : lines) {
        const auto [name, value] = SplitIniLine(line);
        // Both "P1=Viewer" and a plain "Viewer" lead to the section Viewer. "Viewer=" has an empty
        // value and is also read as its name.
        const QString section = (value.isEmpty() ? name : value).trimmed();
        if (section.isEmpty()) continue;
        QStringList values;
        ini.ReadSectionValues(section, values);
        // A listed section that is missing or empty is skipped without a log line.
        if (values.isEmpty()) continue;

        // Filled completely before AddMethod is called, so a plug-in dropped on the way leaves no
        // reference behind.
        auto plugin = std::make_unique<TY3_PluginReferenz>();
        plugin->SectionName = section;
        plugin->VisibleName = ini.ReadString(section, QStringLiteral("Name"), plugin->VisibleName);
        const QString execute = ini.ReadString(section, QStringLiteral("Execute"), QString());
        // The macro is expanded here, so the file tests below see the real path.
        plugin->EXEFileName = execute.isEmpty() ? QString() : ExpandRootMacro(execute);
        plugin->COMServerName = ini.ReadString(section, QStringLiteral("Server"), QString());
        plugin->ModuleName = ini.ReadString(section, QStringLiteral("Module"), QString());
        const QString callType = ini.ReadString(section, QStringLiteral("CallType"), QString());
        // Compared without regard to case. Other call types, and a missing one, leave both flags
        // false.
        plugin->CallAPI = callType.compare(QLatin1String("API"), Qt::CaseInsensitive) == 0;
        plugin->CallMesEdit = callType.compare(QLatin1String("MesEdit"), Qt::CaseInsensitive) == 0;

        if (plugin->EXEFileName.isEmpty() && plugin->COMServerName.isEmpty()) continue;
        // A program that is named but not found drops the plug-in silently, even when a server is
        // named too. A plug-in with a server alone passes this line and is dropped with a log line
        // just below.
        if (!plugin->EXEFileName.isEmpty() && !QFileInfo(plugin->EXEFileName).isFile()) continue;
        if (plugin->EXEFileName.isEmpty()) {
            qWarning().noquote()
                << QStringLiteral("Plug-in %1 dropped: server plug-ins cannot run here").arg(section);
            continue;
        }
        if (PluginFileWritableByOthers(plugin->EXEFileName)) {
            qWarning().noquote() << QStringLiteral("Plug-in %1 dropped: others may write %2")
                                        .arg(section, plugin->EXEFileName);
            continue;
        }

        // A plug-in with Popup=True gets no picture of its own and keeps the initial ImageIndex.
        if (!IniTrue(ini, section, "Popup")) {
            const QString icon = ini.ReadString(section, QStringLiteral("Icon"), QString());
            plugin->ImageIndex =
                PluginImage(icon.isEmpty() ? QString() : ExpandRootMacro(icon), icon.isEmpty());
        }
        plugin->Waiting = IniTrue(ini, section, "Wait");
        // The other way round from the switches around it: this one is on unless the value is
        // False, so a missing key allows open methods.
        plugin->AllowOpenMethods = ini.ReadString(section, QStringLiteral("AllowOpenMethods"), QString())
                                       .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
        plugin->YOMHide = IniTrue(ini, section, "Hide");
        plugin->ExecuteAfterExpanding = IniTrue(ini, section, "ExecuteAfterExpanding");
        plugin->RefreshDBDictionaries = IniTrue(ini, section, "RefreshDatabaseDictionaries");

        for (const QString& entry : values) {
            const auto [key, nodeText] = SplitIniLine(entry);
            // Every key that begins with DBNode counts, such as DBNode1 and dbnode2, so a plug-in
            // can have several nodes. They are kept in the order of the section.
            if (!key.trimmed().startsWith(QLatin1String("DBNode"), Qt::CaseInsensitive)) continue;
            if (!entry.contains(QLatin1Char('=')) || nodeText.trimmed().isEmpty()) continue;
            // An entry whose ID is no number is left out; the plug-in itself stays.
            if (auto desc = ParsePluginNodeLine(nodeText)) plugin->DBNodes.push_back(std::move(desc));
        }

        AddMethod(CWT_ExecutePIFunc, QStringLiteral("TFunc_ExecutePlugin"), CWS_Function, MTT_Act, -1, 0, 0);
        TY3_MethodReferenzes& refs = Methods().MethodReferenzes;
        // AddMethod returns nothing, so the new reference is fetched as the last one. Nothing may
        // be added between the two calls. All ini plug-ins share one ident, and this attached data
        // is what makes them differ.
        refs.At(refs.Count() - 1)->FMethodPlugin = std::move(plugin);
    }
}

void TQuarvoMethodHandler::PLUGINS_ReadNetDLLConfig()
{
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        PLUGINS_ReadNetDLLConfig(config->ConfigSystem()->ConfigFolder() + QStringLiteral("plugins.cfg"));
}

void TQuarvoMethodHandler::PLUGINS_ReadNetDLLConfig(const QString& FileName)
{
    IQuarvoPluginContainer* container = QuarvoPluginContainer();
    // Without a registered container the configuration file is not looked at.
    if (!container) return;
    if (PluginFileWritableByOthers(FileName)) {
        qWarning().noquote()
            << QStringLiteral("Plug-ins of %1 not started: others may write the file").arg(FileName);
        return;
    }
    std::vector<TQuarvoPluginConfiguration> configurations;
    QString error;
    // On failure the whole file is given up, including what may already be in the list.
    if (!container->InitFromConfig(FileName, configurations, error)) {
        qWarning().noquote() << QStringLiteral("Plug-in configuration %1 not read: %2").arg(FileName, error);
        return;
    }
    for (const TQuarvoPluginConfiguration& configuration : configurations) {
        if (configuration.PluginType == pt_ServerPlugin) continue;
        // A restriction matters only when it shuts out the current user. These three skips write
        // no log line.
        if (configuration.UserRestricted && !configuration.CurrentUserAllowed) continue;
        if (!configuration.SettingsValid) continue;
        const QString program = ExpandRootMacro(configuration.ProgramFileName);
        if (PluginFileWritableByOthers(program)) {
            qWarning().noquote() << QStringLiteral("Plug-in %1 dropped: others may write %2")
                                        .arg(configuration.DisplayName, program);
            continue;
        }
        // The list entry is const here, so the picture index goes into a copy, which the reference
        // then owns.
        auto copy = std::make_unique<TQuarvoPluginConfiguration>(configuration);
        // The false keeps the program's icon out: a configuration without a usable icon gets
        // NoPluginImage, unlike an ini plug-in that names none.
        copy->ImageIndex = PluginImage(
            configuration.IconPath.isEmpty() ? QString() : ExpandRootMacro(configuration.IconPath), false);

        // Every configuration of a kind shares the kind's ident and window;
        // the global index tells them apart.
        switch (configuration.PluginType) {
        case pt_QuarvoMonitored:
            AddMethod(CWT_ExecuteNETPlugin, QStringLiteral("TMeth_ExecuteNETPlugin"), CWS_Modal, MTT_Act, -1,
                      0, 0);
            break;
        case pt_WPF:
            AddMethod(CWT_ExecuteWPFPlugin, QStringLiteral("TMeth_ExecuteWPFPlugin"), CWS_Modal, MTT_Act, -1,
                      0, 0);
            break;
        default:
            AddMethod(CWT_ExecuteExePlugin, QStringLiteral("TMeth_ExecuteExePlugin"), CWS_Modal, MTT_Act, -1,
                      0, 0);
            break;
        }
        TY3_MethodReferenzes& refs = Methods().MethodReferenzes;
        // Belongs to the reference added in the switch just above, which is the last one. The data
        // goes into FPluginConfig, while ini plug-ins use FMethodPlugin.
        refs.At(refs.Count() - 1)->FPluginConfig = std::move(copy);
    }
}
