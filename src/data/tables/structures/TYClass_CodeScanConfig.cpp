#include "data/tables/structures/TYClass_CodeScanConfig.h"

#include "core/TQuarvoAttribute.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"

QUARVO_CLASS_IMPL(TYClass_CodeScanConfig)

QUARVO_ATTRIBUTES(TYClass_CodeScanConfig, {1, "TY_PropertyByte", "NewRecord"},
                  {2, "TY_PropertyString", "NewRecordCodeField"},
                  {3, "TY_PropertyString", "NewRecordSelectField"},
                  {4, "TY_PropertyByte", "NewRecordComplete"}, {5, "TYClass_CalcFormulas", "Formulas"});

void TYClass_CodeScanConfig::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyByte>(1);
    InitProperty<TY_PropertyString>(2);
    InitProperty<TY_PropertyString>(3);
    InitProperty<TY_PropertyByte>(4);
    InitQuarvoClass<TYClass_CalcFormulas>(5);
}

QString TYClass_CodeScanConfig::GetUserClassName() const
{
    return GetResString(4557);
}

TYClass_CalcFormulas* TYClass_CodeScanConfig::Formulas() const
{
    return static_cast<TYClass_CalcFormulas*>(GetChild(5));
}
