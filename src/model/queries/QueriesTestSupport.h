// Test helpers of the queries: every class registered as the start-up
// registers it, the message texts installed, and the error a call raises.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace QueriesTest {

class TQueriesFixture : public ::testing::Test {
protected:
    TQueriesFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// The message number and lines of the EQuarvoError a call raises; none when
// it raises nothing.
struct TRaised {
    quint16 Ident = 0;
    QStringList Lines;
};
inline std::optional<TRaised> RaisedBy(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const EQuarvoError& e) {
        return TRaised{e.GDError(), e.Errors()};
    }
    return std::nullopt;
}

}  // namespace QueriesTest
