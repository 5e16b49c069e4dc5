/*
 * Makes the table entries of the comparison's elements, compare objects and processing class in
 * one function, which is handed to the core class group as a pointer and does its work when
 * called.
 */
#include "model/comparison/Quarvo_ComparisonClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"

void RegisterQuarvoComparisonClasses()
{
    // A new comparison class needs a line here as well as its ID in the class ID table.
    EnsureQuarvoTableClass<TYClass_QuarvoCompareElement>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareElementTable>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareElementRecord>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareElementRecordValue>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareElementClass>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareObject>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareObjects>();
    EnsureQuarvoTableClass<TYClass_QuarvoCompareProcessing>();
}

void AddQuarvoComparisonClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoComparisonClasses);
}
