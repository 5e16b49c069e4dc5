#include "data/tables/structures/TYClass_CalcFormulas.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_CalcFormula)
QUARVO_CLASS_IMPL(TYClass_CalcFormulas)

QUARVO_ATTRIBUTES(TYClass_CalcFormula, {1, "TY_PropertyString", "Name"}, {2, "TY_PropertyString", "Formula"},
                  {3, "TY_PropertyString", "Condition"}, {4, "TY_PropertyWord32", "Options"},
                  {5, "TY_PropertyString", "Destination"}, {6, "TY_PropertyByte", "ProvideText"},
                  {7, "TY_PropertyByte", "ExecOnCondResChange"},
                  {8, "TY_PropertyString", "DestinationDataType"}, {9, "TY_PropertyByte", "Action"},
                  {10, "TY_PropertyString", "EventField"}, {11, "TY_PropertyString", "DetectionLimitValue"},
                  {12, "TY_PropertyString", "Comment"});

void TYClass_CalcFormula::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyString>(1);
    InitProperty<TY_PropertyString>(2);
    InitProperty<TY_PropertyString>(3);
    InitProperty<TY_PropertyWord32>(4);
    InitProperty<TY_PropertyString>(5);
    InitProperty<TY_PropertyByte>(6);
    InitProperty<TY_PropertyByte>(7);
    InitProperty<TY_PropertyString>(8);
    InitProperty<TY_PropertyByte>(9);
    InitProperty<TY_PropertyString>(10);
    InitProperty<TY_PropertyString>(11);
    InitProperty<TY_PropertyString>(12);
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
    LoadClassCollection(TYClass_CalcFormula::QClass);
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
