// A project and a location made through the windows on the system under
// test (SQLite on a new file, once more on every database server of the
// test set-up as quarvo_commands_projects_<system>), read back by a fresh
// database object.
#include "commands/projects/Meth_ProjectCreate.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "core/TY_Resources.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/table/TY_Table.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ProjectTest;

namespace {

const auto* const ProjectCommandsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class ProjectCommandsSystems : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        // "Geo" is the system under test, emptied of what a test left.
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        DropTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    void TearDown() override
    {
        ProjectCommands::TearDown();
        if (!Connection.isEmpty()) DropTables();
    }
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const char* pool : {"LOC_", "DEF_", "HIS_"})
            for (const char* s : {"DEMOLOC", "WELLLOC", "HIDELOC"})
                names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + QString::fromLatin1(s));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        for (const QString& name : names)
            if (link.TableInDBExists(name)) link.DropTableInDB(name);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QString Connection;
};

}  // namespace

TEST_F(ProjectCommandsSystems, AProjectAndALocationMadeThroughTheWindowsAreReadBack)
{
    Types->FindObjectType(QStringLiteral("WELL"))->SetCanCreate(false);
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        f.Edit_Name->setText(QStringLiteral("Site A"));
        f.Edit_Author->setText(QStringLiteral("Test"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_ProjectCreate, geo);
    ASSERT_EQ(geo->ProjectNodes().size(), 1);
    TYOMDB_Project* site = geo->ProjectNodes().first();
    const QString id = site->PrjID();
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    ASSERT_NE(all, nullptr);
    Runner = {};
    Start(CWT_CreateLoc, all);
    EXPECT_EQ(Shown, 1) << "only the project's window showed";
    ASSERT_NE(all->GetLocationNode(id, 1), nullptr);
    geo->Close();

    QuarvoPtr<TYClass_Database> fresh = Fresh();
    ASSERT_TRUE(fresh->QuarvoOpen());
    auto projects = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    fresh->PRJMAN_ReadProjectList(*projects);
    const TYClass_ProjectParams* params = projects->FindProjectParams(id);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->PrjName(), QStringLiteral("Site A"));
    EXPECT_EQ(params->PrjAuthor(), QStringLiteral("Test"));
    auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    fresh->PROJECT_GetLocationList(id, *locations);
    ASSERT_EQ(locations->GetRecordCount(), 1);
    EXPECT_EQ(locations->GetRecord(0)->GetValue(locations->FindFieldIndex(QStringLiteral("LOCTYPE"))),
              QStringLiteral("DEMO"));
    EXPECT_EQ(locations->GetRecord(0)->GetValue(locations->FindFieldIndex(QStringLiteral("LONGNAME"))),
              GetResString(2318));
    fresh->QuarvoClose();
}
