/*
 * Builds the child objects of the test classes and reaches them by child number. A table creates
 * its structure and its row list, and the structure creates its own two children.
 */
#include "data/tables/records/RecordsTestSupport.h"

namespace RecordsTest {

QUARVO_CLASS_IMPL(TestStructure)
QUARVO_CLASS_IMPL(TestRecordTable)
QUARVO_CLASS_IMPL(TestClassData)

void TestStructure::InitProperties()
{
    inherited::InitProperties();
    InitQuarvoClass<TYClass_TableDescription>(1);
    InitQuarvoClass<TYClass_FieldDefs>(2);
}

void TestRecordTable::InitProperties()
{
    inherited::InitProperties();
    InitQuarvoClass<TestStructure>(1);
    InitQuarvoClass<TY_Quarvo>(2);
}

// The unchecked casts hold because the two InitProperties create these children.
TYClass_TableDescription* TestRecordTable::Description() const
{
    return static_cast<TYClass_TableDescription*>(GetChild(1)->GetChild(1));
}

TYClass_FieldDefs* TestRecordTable::Fields() const
{
    return static_cast<TYClass_FieldDefs*>(GetChild(1)->GetChild(2));
}

TYClass_Record* TestRecordTable::AddRecord()
{
    return Rows()->AddClassToCollection<TYClass_Record>();
}

}  // namespace RecordsTest
