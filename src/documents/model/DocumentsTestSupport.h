// The fixture of the archive model's tests: the classes registered in a
// fresh registry and the program's message texts.
#pragma once

#include "data/database/DatabaseTestSupport.h"
#include "documents/model/Quarvo_DocumentsClasses.h"

namespace DocumentsTest {

class DocumentsFixture : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTest::DatabaseTestBase::SetUp();
        RegisterQuarvoDocumentsClasses();
    }
};

}  // namespace DocumentsTest
