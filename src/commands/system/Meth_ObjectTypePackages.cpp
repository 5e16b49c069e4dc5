/*
 * Turns a scanned tree of object types into a check tree and reads the user's choice back out of
 * it, and gives access to the folders and the installer of the running program.
 * FillObjectTypeCheckTree stores each leaf's entry pointer in an item role, and
 * CheckedObjectTypeEntries later collects those pointers. The items don't own the entries, so the
 * entries have to outlive the filled view.
 */
#include "commands/system/Meth_ObjectTypePackages.h"

#include "commands/update/ObjectTypeInstaller.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QTreeWidget>

namespace {

// The entry of a leaf travels as a plain pointer in this role.
constexpr int kPackageEntryRole = Qt::UserRole + 7;

void AddPackageTreeNode(QTreeWidgetItem* AParent, QTreeWidget& AView, const TYClass_QuarvoTreeNode& ANode)
{
    auto* item = AParent ? new QTreeWidgetItem(AParent) : new QTreeWidgetItem(&AView);
    item->setText(0, ANode.Text());
    auto* entry = static_cast<TObjectTypeEntry*>(ANode.Data());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // A node with an entry is a leaf with a check box of its own; one without is a parent whose
    // state Qt derives from its children.
    if (entry) {
        item->setData(0, kPackageEntryRole, QVariant::fromValue(quintptr(entry)));
        if (!entry->Enabled) flags &= ~Qt::ItemIsEnabled;
    } else {
        flags |= Qt::ItemIsAutoTristate;
    }
    item->setFlags(flags);
    // Set while the item has no children yet: an auto-tristate item hands its state down, so after
    // the recursion this would uncheck the leaves of a folder.
    item->setCheckState(0, entry && entry->Checked ? Qt::Checked : Qt::Unchecked);
    for (TYClass_QuarvoTreeNode* child = ANode.GetFirstChild(); child; child = ANode.GetNextChild(child))
        AddPackageTreeNode(item, AView, *child);
}

}  // namespace

TObjectTypeSystemFolders ObjectTypeSystemFolders()
{
    TObjectTypeSystemFolders folders;
    // Without a configuration the three folders stay empty.
    if (const TYClass_QuarvoConfig* config = QuarvoConfig()) {
        const TYClass_QuarvoConfigSystem* system = config->ConfigSystem();
        folders.Syslib = system->SyslibFolder();
        folders.Layout = system->LayoutFolder();
        folders.QueryDef = system->QueryDefFolder();
    }
    return folders;
}

std::unique_ptr<ObjectTypeInstaller> ProgramObjectTypeInstaller()
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    // Tested first because both are dereferenced for the installer.
    if (!definitions || !masks) throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("LTPDEF.SYS")});
    return std::make_unique<ObjectTypeInstaller>(*definitions, *masks, nullptr);
}

void FillObjectTypeCheckTree(QTreeWidget& AView, const TYClass_QuarvoTree& ATree)
{
    AView.clear();
    const TYClass_QuarvoTreeNodes* top = ATree.GetItems();
    for (int i = 0; top && i < top->NodeCount(); ++i)
        if (const TYClass_QuarvoTreeNode* node = top->Node(i)) AddPackageTreeNode(nullptr, AView, *node);
    // The parents' states follow their leaves once all are in.
    for (int i = 0; i < AView.topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = AView.topLevelItem(i);
        for (int j = 0; j < root->childCount(); ++j) {
            QTreeWidgetItem* folder = root->child(j);
            if (folder->childCount() > 0) folder->child(0)->setCheckState(0, folder->child(0)->checkState(0));
        }
    }
    AView.expandAll();
}

TObjectTypeEntry* ObjectTypeEntryOf(const QTreeWidgetItem* AItem)
{
    if (!AItem) return nullptr;
    // An item without the role yields an invalid variant, which converts to 0 and so to a null
    // pointer.
    return reinterpret_cast<TObjectTypeEntry*>(AItem->data(0, kPackageEntryRole).value<quintptr>());
}

std::vector<TObjectTypeEntry*> CheckedObjectTypeEntries(const QTreeWidget& AView)
{
    std::vector<TObjectTypeEntry*> entries;
    // The iterator takes a non-const widget, hence the cast; the tree is just read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&AView)); *it; ++it) {
        TObjectTypeEntry* entry = ObjectTypeEntryOf(*it);
        // A disabled leaf may still show a check mark, so the state alone isn't enough.
        if (entry && (*it)->checkState(0) == Qt::Checked && ((*it)->flags() & Qt::ItemIsEnabled))
            entries.push_back(entry);
    }
    return entries;
}

void RefreshObjectTypeNodes()
{
    PostQuarvoMainFormMessage(70, 0);
}
