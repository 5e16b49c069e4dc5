// The runner over a real database (SQLite here; the server suites run the
// same cases on the test set-up's systems).
#include "commands/update/StructureUpdateRunner.h"

#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace DBObjectTypesTesting;

template <class Base>
class StructureUpdateOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        this->db->OBJECTTYPE_Register(QStringLiteral("T1"));
        this->db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
        this->SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeSystemDefinitions(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    }
    bool HasNote()
    {
        return this->Columns(this->Table(QStringLiteral("LOC_T1HEAD")))
            ->FieldDefs()
            ->HasField(QStringLiteral("NOTE"));
    }
    QString StoredVersion()
    {
        return this->Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT GEN_VERS FROM %1")
                .arg(this->db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    }
    TStructureUpdateResult Run(StructureUpdateRunner& runner)
    {
        std::vector<TStructureUpdateRow> rows(1);
        rows[0].ObjectTypeDesc = QStringLiteral("T1");
        rows[0].DisplayName = QStringLiteral("Test boring");
        rows[0].Checked = true;
        rows[0].NeedSndConvert = true;
        return runner.Run(rows, false);
    }
    void ExpectOutcomes(bool viewFails)
    {
        int conversions = 0;
        TDatabaseStructureUpdateTarget target(
            *this->db,
            [&](const QString&) {
                ++conversions;
                return TUnitOutcome::Done;
            },
            [] { return TUnitOutcome::Done; });
        StructureUpdateRunner runner(target);
        if (viewFails) {
            // A view where the history table should be: the DDL unit fails.
            this->Link().DropTableInDB(this->Table(QStringLiteral("HIS_T1HEAD")));
            this->Link().ExecuteSQL(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                                        .arg(this->Table(QStringLiteral("HIS_T1HEAD")),
                                             this->Table(QStringLiteral("LOC_T1HEAD"))));
            EXPECT_EQ(Run(runner), TStructureUpdateResult::RolledBack);
            EXPECT_TRUE(runner.ResultText(TStructureUpdateResult::RolledBack)
                            .contains("All changes have been undone"));
            EXPECT_FALSE(HasNote());
            EXPECT_EQ(StoredVersion(), QStringLiteral("1.4"));
            EXPECT_EQ(conversions, 0);
        } else {
            EXPECT_EQ(Run(runner), TStructureUpdateResult::Success);
            EXPECT_TRUE(HasNote());
            EXPECT_EQ(StoredVersion(), QStringLiteral("1.6"));
            EXPECT_EQ(conversions, 1);
        }
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next;
};

using ObjectTypeUpdateSQLite = StructureUpdateOn<DBObjectTypesTest>;
using ObjectTypeUpdateSystems = StructureUpdateOn<DBObjectTypesSystems>;

TEST_F(ObjectTypeUpdateSQLite, AnUpdateThatRunsIsDone)
{
    ExpectOutcomes(false);
}

TEST_F(ObjectTypeUpdateSQLite, AFailedDDLUnitIsReportedAsRolledBack)
{
    ExpectOutcomes(true);
}

TEST_F(ObjectTypeUpdateSystems, AnUpdateThatRuns)
{
    ExpectOutcomes(false);
}

}  // namespace
