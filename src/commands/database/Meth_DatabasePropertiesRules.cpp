#include "commands/database/Meth_DatabasePropertiesRules.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "foundation/config/QuarvoRegistry.h"

#include <array>

namespace {

const QString kViewKey = QStringLiteral("Database");

// The stored code of each list entry, in list order.
constexpr std::array<qint32, 5> kEntryCodes{0, 1, 2, 6, 5};
constexpr std::array<quint32, 5> kEntryCaptions{2050, 2051, 2052, 2053, 2810};

bool ReadViewBool(const QString& DatabaseName, const char* Name)
{
    return RegReadBool(kViewKey, DatabaseName, QLatin1String(Name), true);
}

}  // namespace

qint32 ProjectFieldCodeOfEntry(int Entry)
{
    return Entry >= 0 && Entry < int(kEntryCodes.size()) ? kEntryCodes[size_t(Entry)] : 1;
}

int ProjectFieldEntryOfCode(qint32 Code)
{
    for (size_t i = 0; i < kEntryCodes.size(); ++i)
        if (kEntryCodes[i] == Code) return int(i);
    return 1;
}

QStringList ProjectFieldEntryCaptions()
{
    QStringList captions;
    for (const quint32 id : kEntryCaptions)
        captions << GetResString(id);
    return captions;
}

bool DatabaseHidesLocationTypes(const TYClass_Database& Database)
{
    const TYClass_DatabaseSettings* settings = Database.Settings();
    return settings && settings->HideLocationTypes();
}

bool DatabaseHidesMesPointTypes(const TYClass_Database& Database)
{
    const TYClass_DatabaseSettings* settings = Database.Settings();
    return settings && settings->HideMesPointTypes();
}

TDatabaseViewSettings ReadDatabaseViewSettings(const TYClass_Database& Database)
{
    const QString name = Database.DatabaseName();
    TDatabaseViewSettings values;
    // The getters the tree reads them with, so that the window shows what
    // the tree does.
    values.Order = Database.PRJMAN_GetOrder();
    values.Visual = Database.PRJMAN_GetCaption();
    values.Where = Database.PRJMAN_GetWhere();
    values.VisDef = Database.PRJMAN_GetVisDef();
    values.ShowProjects = ReadViewBool(name, "ShowProjectList");
    values.QLocTypes = !DatabaseHidesLocationTypes(Database) && ReadViewBool(name, "QShowLocationTypes");
    values.QInvTypes = !DatabaseHidesMesPointTypes(Database) && ReadViewBool(name, "QShowMesPointTypes");
    values.QDBAdmin = ReadViewBool(name, "QShowDBConfig");
    values.AdcTree = ReadViewBool(name, "DetailsInObjectManager");
    return values;
}

bool WriteChangedDatabaseViewSettings(const QString& DatabaseName, const TDatabaseViewSettings& Loaded,
                                      const TDatabaseViewSettings& Shown)
{
    bool written = false;
    const auto integer = [&](const char* Name, qint32 Old, qint32 New) {
        if (Old == New) return;
        RegWriteInteger(kViewKey, DatabaseName, QLatin1String(Name), New);
        written = true;
    };
    const auto text = [&](const char* Name, const QString& Old, const QString& New) {
        if (Old == New) return;
        RegWriteString(kViewKey, DatabaseName, QLatin1String(Name), New);
        written = true;
    };
    const auto flag = [&](const char* Name, bool Old, bool New) {
        if (Old == New) return;
        RegWriteBool(kViewKey, DatabaseName, QLatin1String(Name), New);
        written = true;
    };
    integer("ProjectListOrder", Loaded.Order, Shown.Order);
    integer("ProjectListVisual", Loaded.Visual, Shown.Visual);
    text("ProjectListWhere", Loaded.Where, Shown.Where);
    text("VisualDefinition", Loaded.VisDef, Shown.VisDef);
    flag("ShowProjectList", Loaded.ShowProjects, Shown.ShowProjects);
    flag("QShowLocationTypes", Loaded.QLocTypes, Shown.QLocTypes);
    flag("QShowMesPointTypes", Loaded.QInvTypes, Shown.QInvTypes);
    flag("QShowDBConfig", Loaded.QDBAdmin, Shown.QDBAdmin);
    flag("DetailsInObjectManager", Loaded.AdcTree, Shown.AdcTree);
    return written;
}
