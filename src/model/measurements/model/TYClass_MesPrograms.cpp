#include "model/measurements/model/TYClass_MesPrograms.h"

#include "core/TY_ValueLists.h"

QUARVO_CLASS_IMPL(TYClass_MesProgram)
QUARVO_ITEMS_IMPL(TYClass_MesProgram)
QUARVO_CLASS_IMPL(TYClass_MesPrograms)
QUARVO_ITEMS_IMPL(TYClass_MesPrograms)

void TYClass_MesProgram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesPrograms::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_MesProgram* TYClass_MesPrograms::Program(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MesProgram*>(AtQuarvo(Index)) : nullptr;
}
