/*
 * Finds the query of a project's locations by walking the object manager's tree from database to
 * project to locations node. A step that finds nothing ends the walk with null, so callers must
 * check the result. The walk also changes the tree, since it expands the project and its locations
 * node on the way.
 */
#include "app/Quarvo_ObjectManagerLookup.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/logs/frames/section/FRM_SObjectFrame.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

namespace {

class TObjectManagerLookup : public IQuarvoObjectManagerLookup {
public:
    TYClass_YQQuery* ProjectLocationsQuery(const QString& DatabaseName, const QString& PrjID) override
    {
        TQuarvoMethodHandler* handler = QuarvoMethodHandler();
        auto* tree = handler ? dynamic_cast<TYOMDB_Databases*>(handler->YOMDB_Databases) : nullptr;
        if (!tree) return nullptr;
        // Checked before the tree is searched: a database that is not open, or a project its cache
        // does not know, ends the lookup with no node expanded.
        TYClass_Database* db = FindOpenFrameDatabase(DatabaseName);
        if (!db || !db->GetDatabaseProjectsCache()->FindProject(PrjID)) return nullptr;
        TYOMDB_Database* dbNode = tree->FindDatabaseByName(DatabaseName);
        TYOMDB_Project* project = dbNode ? dbNode->SearchProjektKnoten(PrjID) : nullptr;
        if (!project) return nullptr;
        project->TreeViewUI_ExpandNode(false);
        TYOMDB_Objects* objects = project->GetLocationsNode();
        if (!objects) return nullptr;
        objects->TreeViewUI_ExpandNode(false);
        TYOMDB_ObjectQuery* all = objects->GetDescLocQuery(QString());
        return all ? all->ExecutedObjectQueryNeeded() : nullptr;
    }
};

}  // namespace

void InstallQuarvoObjectManagerLookup()
{
    static TObjectManagerLookup lookup;
    SetQuarvoObjectManagerLookup(&lookup);
}
