/*
 * Finds the value of an object type's variable by table, kind and language, and picks the frame
 * class for a variable list from its parent. Both work on the list as it stands and change nothing
 * in it.
 */
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include "core/QuarvoAsciiText.h"
#include "data/tables/structures/TableStructureClassIDs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeVar)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVar)
QUARVO_CLASS_IMPL(TYClass_ObjectTypeVars)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeVars)
QUARVO_CLASS_IMPL(TYFrame_ObjectTypeVarsCompare)

void TYClass_ObjectTypeVar::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeVars::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_ObjectTypeVar* TYClass_ObjectTypeVars::Var(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_ObjectTypeVar*>(AtQuarvo(Index));
}

bool TYClass_ObjectTypeVars::FindDefaultMacro(const QString& ATableDescriptor, bool AIsMainTab,
                                              qint32 AVarType, qint16 AVarLanguage,
                                              QString& AResultValue) const
{
    // Emptied first, so that a value from an earlier search does not survive a miss.
    AResultValue.clear();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ObjectTypeVar* v = Var(i);
        if (!v || v->VarType() != AVarType || v->VarLanguage() != AVarLanguage) continue;
        const QString table = v->Descriptor();
        // The first fit in list order wins: for a main table, a variable without descriptor that
        // stands before one naming the table is taken.
        if (table.isEmpty() ? !AIsMainTab : !SameTextAscii(table, ATableDescriptor)) continue;
        // The value found may itself be empty, so only the return value tells a hit from a miss.
        AResultValue = v->ObjectTypeVarValue();
        return true;
    }
    return false;
}

const TY_ClassInfo& TYClass_ObjectTypeVars::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    // The choice rests on the list's own parent; ReferenzType plays no part in it.
    return HasAsDirectParent(kCompareObjectTypeClassID) ? TYFrame_ObjectTypeVarsCompare::QClass : ClassType();
}
