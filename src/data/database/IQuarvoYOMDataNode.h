// What a graphic needs of a node of the object-manager tree that is dropped
// on an object frame: whether it stands for a database or a project, the
// database, its name, the project's parameters, and the opening of the
// project; for an object or measuring-point node its location, the
// measuring point and the stored query above it; for any node the objects
// it adds to a query result. The nodes of the main window implement it, so
// that the graphic documents reach them without the user interface.
#pragma once

#include <QString>

class TYClass_Database;
class TYClass_ProjectParams;
class TY_Quarvo;

class IQuarvoYOMDataNode {
public:
    static constexpr const char* IID = "7D3B5E90-2A4C-4F61-9E18-6C0B2F4A7D35";
    virtual ~IQuarvoYOMDataNode() = default;
    virtual bool YOMDATA_IsDatabaseNode() const = 0;
    virtual bool YOMDATA_IsProjectNode() const = 0;
    // The node's database (open or not), null when it has none.
    virtual TYClass_Database* YOMDATA_Database() const = 0;
    virtual QString YOMDATA_DatabaseName() const = 0;
    // The parameters of a project node, or of the project of an object or
    // measuring-point node; null for a database node.
    virtual const TYClass_ProjectParams* YOMDATA_ProjectParams() const = 0;
    // Opens the project of a project node with the program's databases;
    // raises what opening raises.
    virtual void YOMDATA_ProjectNeeded() = 0;
    // The number of the location of an object or measuring-point node; 0
    // for other nodes.
    virtual qint32 YOMDATA_LocationID() const { return 0; }
    // A measuring-point node's inventory ID; empty for other nodes.
    virtual QString YOMDATA_MesPointINVID() const { return QString(); }
    // The stored object query (a TYClass_YQSingleQuery) the node lies
    // under, or null.
    virtual const TY_Quarvo* YOMDATA_StoredQuery() const { return nullptr; }
    // Adds the node's objects with their projects to a query result (a
    // TYClass_YQResult), after its objects when appending; false when the
    // node added none.
    virtual bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append)
    {
        (void)Result;
        (void)Append;
        return false;
    }
};
