// What the object-type package windows share: the check tree of the entries
// a package scan found, the folders of the running system, and the
// installer over the program's definitions.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TYClass_QuarvoTree;
class ObjectTypeInstaller;
struct TObjectTypeEntry;

// The folders an installation into the running system changes.
struct TObjectTypeSystemFolders {
    QString Syslib;
    QString Layout;
    QString QueryDef;
};
TObjectTypeSystemFolders ObjectTypeSystemFolders();

// An installer over the program's object-type definitions and input-mask
// registration; raises 1044 for "LTPDEF.SYS" when there are none.
std::unique_ptr<ObjectTypeInstaller> ProgramObjectTypeInstaller();

// Fills the tree with the scan's tree as check boxes: the root and the
// package folders as tri-state parents, one leaf per type carrying its entry
// (checked as the entry is, disabled when the entry is). Expands everything.
void FillObjectTypeCheckTree(QTreeWidget& AView, const TYClass_QuarvoTree& ATree);
// The entry of a leaf; null for the root and folder nodes.
TObjectTypeEntry* ObjectTypeEntryOf(const QTreeWidgetItem* AItem);
// The entries of the checked, enabled leaves in tree order.
std::vector<TObjectTypeEntry*> CheckedObjectTypeEntries(const QTreeWidget& AView);

// Tells the main window to refresh the dictionaries, data types and object
// types of the system tree (its code 70).
void RefreshObjectTypeNodes();
