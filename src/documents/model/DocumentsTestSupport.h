// The fixture of the archive model's tests: the classes registered in a
// fresh registry, the program's message texts and the built-in system
// structures (the store makes its tables from them).
#pragma once

#include "data/database/DatabaseTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/Quarvo_DocumentsClasses.h"

namespace DocumentsTest {

class DocumentsFixture : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTest::DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDocumentsClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
    }
    void TearDown() override { SetQuarvoSystemStructures(nullptr); }

    QuarvoPtr<TYClass_SystemStructures> Structures;
};

}  // namespace DocumentsTest
