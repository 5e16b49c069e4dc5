#include "commands/projects/Func_LocationCreate.h"

#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

TFunc_LocationCreate::TFunc_LocationCreate(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_LocationCreate"));
}

void TFunc_LocationCreate::InitMethodForm()
{
    AQueryNode = nullptr;
    TheQuery = nullptr;
    ObjectDescriptor.clear();
}

void TFunc_LocationCreate::DoneMethodForm()
{
    AQueryNode = nullptr;
    TheQuery = nullptr;
}

bool TFunc_LocationCreate::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    if (!node || !node->GetProjektKnoten()) return false;
    TheQuery = node->ObjectQueryNeeded();
    if (!TheQuery) return false;
    AQueryNode = node;
    ObjectDescriptor = TheQuery->ObjectDescriptor;
    return !ObjectDescriptor.isEmpty();
}

void TFunc_LocationCreate::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (AQueryNode && AQueryNode->CreateNewLocation(ObjectDescriptor)) TreeFocus = false;
}
