/*
 * Binds the add window to one destination project and decides which tree nodes may be put into its
 * list. PrepareNode has to succeed first, because the acceptance test and the steps after a
 * transfer work with the destination it stores. A node arrives by being dropped on the window or
 * through the second form, which looks up the open window and passes its own node on.
 */
#include "commands/projects/Meth_ProjectAddObjects.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

namespace {
constexpr int kProjectAddShowNodeMethods = 6;
}  // namespace

TMethProjectAddObjects::TMethProjectAddObjects(QWidget* Parent)
    : TMethAddObjectsWindow(QStringLiteral("TMethProjectAddObjects"), Parent)
{
}

QString TMethProjectAddObjects::DestinationName() const
{
    return DestinationProject && DestinationProject->GetProjectParams()
               ? DestinationProject->GetProjectParams()->PrjName()
               : QString();
}

bool TMethProjectAddObjects::PrepareNode()
{
    auto* project = dynamic_cast<TYOMDB_Project*>(YOMClass());
    // All conditions are tested before the first assignment, so a refused node leaves the former
    // destination in place.
    if (!project || !project->GetDatabase() || !FQuarvoObjectTransfer) return false;
    DestinationProject = project;
    FQuarvoObjectTransfer->DestinationProjectNode = project;
    BindDestination(project->GetDatabase(), project->PrjID());
    return true;
}

bool TMethProjectAddObjects::CanAddToProject(TYOM_Elementar* Node)
{
    if (!Node || !DestinationProject || !FQuarvoObjectTransfer) return false;
    if (dynamic_cast<TYOMDB_Object*>(Node)) {
        QString projectID;
        qint32 objectID = 0;
        // An object without a project and object key cannot be compared with the destination and
        // is refused.
        if (!Node->GetResultObjectKey(projectID, objectID)) return false;
        return FQuarvoObjectTransfer->CanAddToDestinationProject(projectID, objectID);
    }
    if (dynamic_cast<TYOMDB_ObjectQuery*>(Node)) {
        // The destination project's own queries hold nothing to add.
        TYOM_Elementar* project = Node->GetProjektKnoten();
        // A query that lies under no project is accepted; only one whose project node is the
        // destination itself is turned away.
        return !project || project != DestinationProject;
    }
    return false;
}

void TMethProjectAddObjects::AfterDrop()
{
    PostQuarvoMainMessage(kProjectAddShowNodeMethods, 0);
}

void TMethProjectAddObjects::AfterTransfer()
{
    // The open queries are refreshed first so that they can show the added objects, then the
    // project is selected.
    DestinationProject->RefreshOpenQuerys();
    DestinationProject->TreeViewUI_SelectNode();
}

TFunc_ProjectAddObjects::TFunc_ProjectAddObjects(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_ProjectAddObjects"));
}

bool TFunc_ProjectAddObjects::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    return dynamic_cast<TYOMDB_Object*>(node) || dynamic_cast<TYOMDB_ObjectQuery*>(node);
}

void TFunc_ProjectAddObjects::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TQuarvoMethods* keeper = QuarvoMethods();
    // Without a method keeper or an open add window the command ends with no effect.
    auto* window =
        keeper ? qobject_cast<TMethProjectAddObjects*>(keeper->FindMethodForm(CWT_ProjectAddObj)) : nullptr;
    if (window) window->AddNode(YOMClass());
}
