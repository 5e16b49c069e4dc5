// What a graphic needs of a node of the object-manager tree that is dropped
// on an object frame: whether it stands for a database or a project, the
// database, its name, the project's parameters, and the opening of the
// project. The database and project nodes of the main window implement it,
// so that the graphic documents reach them without the user interface.
#pragma once

#include <QString>

class TYClass_Database;
class TYClass_ProjectParams;

class IQuarvoYOMDataNode {
public:
    static constexpr const char* IID = "7D3B5E90-2A4C-4F61-9E18-6C0B2F4A7D35";
    virtual ~IQuarvoYOMDataNode() = default;
    virtual bool YOMDATA_IsDatabaseNode() const = 0;
    virtual bool YOMDATA_IsProjectNode() const = 0;
    // The node's database (open or not), null when it has none.
    virtual TYClass_Database* YOMDATA_Database() const = 0;
    virtual QString YOMDATA_DatabaseName() const = 0;
    // A project node's parameters; null for a database node.
    virtual const TYClass_ProjectParams* YOMDATA_ProjectParams() const = 0;
    // Opens the project of a project node with the program's databases;
    // raises what opening raises.
    virtual void YOMDATA_ProjectNeeded() = 0;
};
