// The description of an object-manager node that plug-ins get as JSON: its
// screen position, class and object ID, and its database, project and query.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

// Each row of such a list gives the kind of item, its number, its type, its accessors and, last,
// its name as text. The numbers start at 1 again in each list and do not repeat within one, so a
// new row takes the next free number.
#define TYClass_PluginNodeInfo_DB_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Connection, SetConnection, "Connection")                          \
    X(VALUE, 3, TY_PropertyString, String, Schema, SetSchema, "Schema")

class TYClass_PluginNodeInfo_DB : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginNodeInfo_DB, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginNodeInfo_DB)
    void InitProperties() override;
    // Overridden so that this class itself fills AList, the property names for the JSON export.
    // After a new row in the list above, check whether its name belongs in there too.
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

// The database, the project and the query each have an item called Name. They do not clash,
// because each sits in a child object of its own.
#define TYClass_PluginNodeInfo_Project_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, ProjectID, SetProjectID, "ProjectID")

class TYClass_PluginNodeInfo_Project : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginNodeInfo_Project, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginNodeInfo_Project)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

// One row fits on the line of the define; a second row needs the backslash continuation that the
// other lists use.
#define TYClass_PluginNodeInfo_Query_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")

class TYClass_PluginNodeInfo_Query : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginNodeInfo_Query, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginNodeInfo_Query)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

// The screen position is signed: a screen left of or above the primary one
// has negative coordinates.
#define TYClass_PluginNodeInfo_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyInt32, Int32, ScreenX, SetScreenX, "ScreenX")                                     \
    X(VALUE, 2, TY_PropertyInt32, Int32, ScreenY, SetScreenY, "ScreenY")                                     \
    X(VALUE, 3, TY_PropertyString, String, NodeType, SetNodeType, "NodeType")                                \
    X(VALUE, 4, TY_PropertyString, String, INVID, SetINVID, "INVID")                                         \
    X(CHILD, 5, TYClass_PluginNodeInfo_DB, GetPluginNodeInfo_DB, "PluginNodeInfo_DB")                        \
    X(CHILD, 6, TYClass_PluginNodeInfo_Project, GetPluginNodeInfo_Project, "PluginNodeInfo_Project")         \
    X(CHILD, 7, TYClass_PluginNodeInfo_Query, GetPluginNodeInfo_Query, "PluginNodeInfo_Query")

// The database, project and query parts are CHILD items, which have a getter but no setter: a
// caller fills the object it gets from GetPluginNodeInfo_DB, for example, instead of handing one
// in.
class TYClass_PluginNodeInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginNodeInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginNodeInfo)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};
