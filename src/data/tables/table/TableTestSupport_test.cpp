/*
 * Builds the fake loaded object of the table tests, whose added tables get their structure by
 * descriptor instead of keeping their own.
 */
#include "data/tables/table/TableTestSupport.h"

#include "core/QuarvoAsciiText.h"

namespace TableTest {

QUARVO_CLASS_IMPL(FakeObject)

void FakeObject::InitProperties()
{
    inherited::InitProperties();
    InitQuarvoClass<TYClass_Tables>(1);
    InitQuarvoClass<TYClass_TableStructures>(2);
}

TYClass_Table* FakeObject::AddTable(const QString& Descriptor)
{
    auto* table = Tables()->AddClassToCollection<TYClass_Table>();
    table->ClearTableStructureInstance();
    table->SetDataDescriptor(Descriptor);
    return table;
}

TYClass_TableStructure* FakeObject::FindStructure(const QString& Descriptor) const
{
    // Counted before the search, so a descriptor without a structure counts too.
    ++Lookups;
    return Structures()->TableStructureByDescriptor(Descriptor);
}

}  // namespace TableTest
