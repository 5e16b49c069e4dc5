/*
 * Lets the user edit an installed object type's properties and its measurement units. For both
 * windows PrepareNode checks the tree node and keeps the type's descriptor, and ExecuteModalOK,
 * which relies on that descriptor, shows copies in the property dialog. The global definitions are
 * changed and saved to the system library folder after the dialog was confirmed; an abort just
 * drops the copies.
 */
#include "commands/system/Func_ObjectTypeSystem.h"

#include "commands/system/Func_SystemLaunchers.h"
#include "commands/system/Meth_ObjectTypePackages.h"
#include "commands/update/ObjectTypeProperties.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

TFunc_ObjectTypeSystem::TFunc_ObjectTypeSystem(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_ObjectTypeSystem"));
}

bool TFunc_ObjectTypeSystem::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_ObjectType*>(YOMClass());
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // The condition covers node and definitions together. A found type therefore proves that node
    // is not null, which the use of node below relies on.
    FSystemObjectType = node && definitions ? definitions->FindObjectType(node->ObjectTypeDesc) : nullptr;
    if (!FSystemObjectType) return false;
    FSystemObjectTypeDesc = node->ObjectTypeDesc;
    return true;
}

void TFunc_ObjectTypeSystem::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions || !FSystemObjectType) return;
    // The dialog edits a copy inside definitions of its own, so that its
    // frames find the type's structures; nothing of it reaches the installed
    // type but the two creation flags.
    auto copies = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    copies->AddObjectType(*definitions, FSystemObjectTypeDesc, true);
    // The copy belongs to the local definitions, which must stay alive until the flags have been
    // taken over from it.
    TYClass_ObjectType* copy = copies->FindObjectType(FSystemObjectTypeDesc);
    if (!copy) return;
    const bool confirmed = ShowSystemPropertiesDlg(
        copy, GetResString(2494), mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
        tprop_ShowDisabled | trpop_EffectDesign | trpop_QuickSettings | trpop_RemoveTopPanel, 900, 535, 300);
    if (!confirmed) return;
    ApplyObjectTypeCreationFlags(*definitions, FSystemObjectTypeDesc, *copy, QuarvoSystemEditMode(),
                                 ObjectTypeSystemFolders().Syslib);
}

TFunc_EditObjectTypeUnits::TFunc_EditObjectTypeUnits(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_EditObjectTypeUnits"));
}

bool TFunc_EditObjectTypeUnits::PrepareNode()
{
    // DatabaseOpen decides when it is set; otherwise the program's database tree does, and a
    // missing tree counts as no open database.
    const bool open =
        DatabaseOpen ? DatabaseOpen()
                     : YOMDB_Databases && static_cast<TYOMDB_Databases*>(YOMDB_Databases)->HasOpenDatabase();
    if (open) {
        // This refusal tells the user why; those further down return false without a message.
        ShowMessageDlgRes(8783, 4583, mtInformation);
        return false;
    }
    const auto* node = dynamic_cast<TYOMSY_ObjectType*>(YOMClass());
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // The order matters: CanHaveUnits is asked just for a type that was found.
    if (!node || !definitions || !definitions->FindObjectType(node->ObjectTypeDesc) ||
        !definitions->CanHaveUnits(node->ObjectTypeDesc))
        return false;
    FObjectTypeDesc = node->ObjectTypeDesc;
    return true;
}

void TFunc_EditObjectTypeUnits::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) return;
    // Deep copies in a collection of their own, so that edits in the dialog do not touch the
    // definitions before OK.
    auto structures = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    for (const TYClass_TableStructure* s : definitions->AddTableStructuresForUnits(FObjectTypeDesc))
        structures->AddDeepCopyToCollection(s);
    // Sorts the copies for display; the definitions keep their order.
    structures->SortUp(true);
    const bool confirmed = ShowSystemPropertiesDlg(
        structures.get(), GetResString(4583), mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
        trpop_EffectDesign | trpop_ConfirmAbort | trpop_RemoveTopPanel, 1000, 500, 300);
    if (!confirmed) return;
    // The edited copies go into the definitions first, because the save that follows writes from
    // the definitions.
    definitions->InsertStructures(structures.get());
    definitions->SaveUpdates(ObjectTypeSystemFolders().Syslib);
}
