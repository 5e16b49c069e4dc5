#include "data/tables/structures/TYClass_CalcFormulas.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_CalcFormula)
QUARVO_ITEMS_IMPL(TYClass_CalcFormula)
QUARVO_CLASS_IMPL(TYClass_CalcFormulas)
QUARVO_ITEMS_IMPL(TYClass_CalcFormulas)

void TYClass_CalcFormula::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CalcFormula::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* src = dynamic_cast<const TYClass_CalcFormula*>(Source)) FPSUnits = src->FPSUnits;
}

TCalcFormulaDTL TYClass_CalcFormula::DTLType() const
{
    if (GetItemOption(4, cfob_DTLZero)) return cfdtl_Zero;
    if (GetItemOption(4, cfob_DTLMinimum)) return cfdtl_Minimum;
    if (GetItemOption(4, cfob_DTLValue)) return cfdtl_Value;
    return cfdtl_Maximum;
}

void TYClass_CalcFormula::SetDTLType(TCalcFormulaDTL Value)
{
    SetItemOption(4, cfob_DTLZero, Value == cfdtl_Zero);
    SetItemOption(4, cfob_DTLMinimum, Value == cfdtl_Minimum);
    SetItemOption(4, cfob_DTLValue, Value == cfdtl_Value);
}

void TYClass_CalcFormulas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_CalcFormula* TYClass_CalcFormulas::Formula(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_CalcFormula*>(AtQuarvo(Index));
}

bool TYClass_CalcFormulas::HasFieldDestination(const QString& AField_Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_CalcFormula* f = Formula(i); f && SameTextAscii(f->Destination(), AField_Name))
            return true;
    return false;
}

void TYClass_CalcFormulas::RemoveFPSFormulas()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_CalcFormula* f = Formula(i); f && f->FPSUnits) AtFree(i);
}
