/*
 * Describes to the export what a plug-in is told about a tree node. TYClass_PluginNodeInfo holds
 * the screen position, the node type and INVID, and nests one object each for database, project
 * and query. Every class names its properties twice, in its export table and in
 * GetJSONExportPropertyNames; the two lists agree in spelling and order, so change them together.
 */
#include "ui/main/TYClass_PluginNodeInfo.h"

#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_PluginNodeInfo_DB)
QUARVO_ITEMS_IMPL(TYClass_PluginNodeInfo_DB)
QUARVO_CLASS_IMPL(TYClass_PluginNodeInfo_Project)
QUARVO_ITEMS_IMPL(TYClass_PluginNodeInfo_Project)
QUARVO_CLASS_IMPL(TYClass_PluginNodeInfo_Query)
QUARVO_ITEMS_IMPL(TYClass_PluginNodeInfo_Query)
QUARVO_CLASS_IMPL(TYClass_PluginNodeInfo)
QUARVO_ITEMS_IMPL(TYClass_PluginNodeInfo)

QUARVO_EXPORT_PROPERTIES(
    TYClass_PluginNodeInfo_DB,
    QuarvoExportValue<&TYClass_PluginNodeInfo_DB::Name>("Name", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_PluginNodeInfo_DB::Connection>("Connection", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_PluginNodeInfo_DB::Schema>("Schema", TQuarvoExportKind::String));
QUARVO_EXPORT_PROPERTIES(
    TYClass_PluginNodeInfo_Project,
    QuarvoExportValue<&TYClass_PluginNodeInfo_Project::Name>("Name", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_PluginNodeInfo_Project::ProjectID>("ProjectID", TQuarvoExportKind::String));
QUARVO_EXPORT_PROPERTIES(TYClass_PluginNodeInfo_Query,
                         QuarvoExportValue<&TYClass_PluginNodeInfo_Query::Name>("Name",
                                                                                TQuarvoExportKind::String));
// The nested parts are exported as objects through their getters, not as values. The getters are
// templates, and the empty <> selects the instance with the default arguments.
QUARVO_EXPORT_PROPERTIES(
    TYClass_PluginNodeInfo,
    QuarvoExportValue<&TYClass_PluginNodeInfo::ScreenX>("ScreenX", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_PluginNodeInfo::ScreenY>("ScreenY", TQuarvoExportKind::Integer),
    QuarvoExportValue<&TYClass_PluginNodeInfo::NodeType>("NodeType", TQuarvoExportKind::String),
    QuarvoExportValue<&TYClass_PluginNodeInfo::INVID>("INVID", TQuarvoExportKind::String),
    QuarvoExportObject<&TYClass_PluginNodeInfo::GetPluginNodeInfo_DB<>>("PluginNodeInfo_DB"),
    QuarvoExportObject<&TYClass_PluginNodeInfo::GetPluginNodeInfo_Project<>>("PluginNodeInfo_Project"),
    QuarvoExportObject<&TYClass_PluginNodeInfo::GetPluginNodeInfo_Query<>>("PluginNodeInfo_Query"));

// The inherited step runs first, so the items are set up on an initialised base; the other three
// classes keep this order.
void TYClass_PluginNodeInfo_DB::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Assigns the list instead of appending, so names already in AList are dropped and a repeated call
// gives no duplicates.
void TYClass_PluginNodeInfo_DB::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Name"), QStringLiteral("Connection"), QStringLiteral("Schema")};
}

void TYClass_PluginNodeInfo_Project::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PluginNodeInfo_Project::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Name"), QStringLiteral("ProjectID")};
}

void TYClass_PluginNodeInfo_Query::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PluginNodeInfo_Query::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("Name")};
}

void TYClass_PluginNodeInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Names the nested objects only; their own properties, such as Schema, are listed by their own
// classes.
void TYClass_PluginNodeInfo::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("ScreenX"),
             QStringLiteral("ScreenY"),
             QStringLiteral("NodeType"),
             QStringLiteral("INVID"),
             QStringLiteral("PluginNodeInfo_DB"),
             QStringLiteral("PluginNodeInfo_Project"),
             QStringLiteral("PluginNodeInfo_Query")};
}
