/*
 * Binds the shared add-objects window to one database node as the destination. PrepareNode stores
 * and binds the node, CanAddNode measures candidates against it, and BeforeTransfer and
 * AfterTransfer enclose a run, handing the day's query on through FToday. PrepareNode must have
 * succeeded before a run, since BeforeTransfer uses YOMDB_Database unchecked.
 */
#include "commands/database/Meth_DatabaseAddObjects.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

TMethDatabaseAddObjects::TMethDatabaseAddObjects(QWidget* Parent)
    : TMethAddObjectsWindow(QStringLiteral("TMethDatabaseAddObjects"), Parent)
{
}

QString TMethDatabaseAddObjects::DestinationName() const
{
    return YOMDB_Database && YOMDB_Database->FDatabase ? YOMDB_Database->FDatabase->DatabaseName()
                                                       : QString();
}

bool TMethDatabaseAddObjects::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase || !node->FDatabase->YDODatabase() || !FQuarvoObjectTransfer) return false;
    if (!node->FDatabase->YDODatabase()->GetUniqueLocationID()) return false;
    // Assigned after the last check, so a refused node leaves the earlier destination as it was.
    YOMDB_Database = node;
    BindDestination(node->FDatabase, QString());
    return true;
}

bool TMethDatabaseAddObjects::CanAddNode(TYOM_Elementar* Node) const
{
    if (!Node || !YOMDB_Database) return false;
    if (!dynamic_cast<TYOMDB_Object*>(Node) && !dynamic_cast<TYOMDB_ObjectQuery*>(Node)) return false;
    // Objects of the destination itself are there already.
    return Node->GetDataBaseKnoten() != YOMDB_Database;
}

void TMethDatabaseAddObjects::BeforeTransfer()
{
    // The day's query collects the new objects; two runs of a day share it.
    FToday = YOMDB_Database->PrepareUniqueAddLocation();
}

void TMethDatabaseAddObjects::AfterTransfer()
{
    TYOMDB_ObjectQuery* today = FToday;
    // Cleared before the refresh, so the pointer does not outlive the run even if a step below
    // throws.
    FToday = nullptr;
    if (!today) return;
    // Resetting Executed must precede the refresh, or a result from before the transfer could
    // still count as current.
    if (TYClass_YQQuery* query = today->GetObjectQuery()) query->Executed = false;
    today->Refresh(true, false);
    today->TreeViewUI_ExpandNode(false);
    today->TreeViewUI_SelectNode();
}
