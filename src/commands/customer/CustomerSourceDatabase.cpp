/*
 * Fills a list with the databases a customer window may read from and keeps the picked one in the
 * caller's Source pointer. Picking and releasing share that pointer, so it must start as nullptr
 * or as a valid database. Without a usable selection Source stays untouched.
 */
#include "commands/customer/CustomerSourceDatabase.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

void ListCustomerSourceDatabases(TQuarvoCxTreeList& List)
{
    List.clear();
    if (TYClass_Databases* databases = QuarvoDatabases())
        databases->ListViewUI_AddDatabases(static_cast<TYE_CustomListViewHandler&>(List.ListViewHandler()),
                                           (quint32(1) << FDC_DataBase) | (quint32(1) << ADO_DataBase));
}

TYClass_Database* PickCustomerSourceDatabase(TQuarvoCxTreeList& List, TYClass_Database*& Source)
{
    QTreeWidgetItem* item = List.Selected();
    auto* database = item ? dynamic_cast<TYClass_Database*>(QuarvoItemObject(item)) : nullptr;
    if (!database) return nullptr;
    if (database != Source) ReleaseCustomerSourceDatabase(Source);
    // Set before the opening: should QuarvoOpen raise, Source already names the database for a
    // later release.
    Source = database;
    if (!Source->IsOpen()) Source->QuarvoOpen();
    return Source;
}

void ReleaseCustomerSourceDatabase(TYClass_Database*& Source)
{
    if (Source && !Source->GetYOMVisible()) Source->QuarvoClose();
    Source = nullptr;
}
