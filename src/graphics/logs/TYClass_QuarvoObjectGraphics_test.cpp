/*
 * Checks that preparing an object for a graphic copies its project's data into general data
 * fields, and that installing the service makes it available to graphic groups. The project is
 * found through the database's project cache by the object's project ID. Field definitions are
 * shared by all objects of a type, while the values belong to each object, so the main test
 * prepares two objects of the same type. The installation test changes global hooks and has to
 * reset them at its end.
 */
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "model/objects/ObjectsTestSupport.h"

namespace {

using namespace ObjectsTest;

// A database that is not open, with one project in its project cache: the
// project-manager table cannot be read, so only the five project fields
// come.
class ObjectGraphicsProjectInfo : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        BuildBorehole();
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        auto* project = Db->GetDatabaseProjectsCache()->AddClassToCollection<TYClass_DatabaseProject>();
        TYClass_ProjectParams* params = project->GetProjectParams();
        params->SetPrjID(QStringLiteral("ABC123"));
        params->SetPrjName(QStringLiteral("Harbour"));
        params->SetPrjAlias(QStringLiteral("HB"));
        params->SetPrjAuthor(QStringLiteral("ann"));
        double date = 0;
        // The assertion stops SetUp if the date cannot be encoded, and the test body is then not
        // run. The date is expected back as the text 07.03.2024.
        ASSERT_TRUE(TryEncodeDate(2024, 3, 7, date));
        params->SetPrjCreateDate(date);
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }
    // The project goes into both the object's key and its LOC row. The table is loaded here,
    // before any preparation, so new fields have to reach a table that already exists.
    QuarvoPtr<TYClass_QuarvoObject> Loaded(const char* Project, quint32 ID, const char* Name)
    {
        auto object = NewObject("BOH", Project, ID);
        AddRow(*object->TABLES_TableNeeded(QStringLiteral("LOC")), {Project, "1", Name});
        return object;
    }
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

TEST_F(ObjectGraphicsProjectInfo, TheProjectBecomesGeneralDataFieldsOnce)
{
    auto first = Loaded("ABC123", 1, "B1");
    auto second = Loaded("ABC123", 2, "B2");
    Graphics->PrepareQuarvoObjectForGraphic(*first, Db.get(), QStringLiteral("SI"));
    // Set before the second preparation to show that a long name already present is not
    // overwritten.
    second->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B2 kept"), false, true);
    Graphics->PrepareQuarvoObjectForGraphic(*second, Db.get(), QStringLiteral("SI"));

    const struct {
        const char* Field;
        const char* Value;
    } expected[] = {
        {"%Project_PRJ_ID", "ABC123"}, {"%Project_PRJ_NAME", "Harbour"},    {"%Project_PRJ_ALIAS", "HB"},
        {"%Project_PRJ_USER", "ann"},  {"%Project_PRJ_DATE", "07.03.2024"},
    };
    // Checking both objects shows that the second one gets its values even though the definitions
    // were already added for the first.
    for (const auto& e : expected) {
        EXPECT_EQ(first->GENDATA_GetFieldContent(QString::fromLatin1(e.Field)), QString::fromLatin1(e.Value))
            << e.Field;
        EXPECT_EQ(second->GENDATA_GetFieldContent(QString::fromLatin1(e.Field)), QString::fromLatin1(e.Value))
            << e.Field;
    }
    EXPECT_EQ(second->GENDATA_GetLongName(), QStringLiteral("B2 kept"));
    // The structure of the type got each definition once, as a text of 254.
    const TYClass_FieldDefs* defs = second->TABLES_FindGenDataStructure()->GetFieldDefs();
    // Counts by prefix, so a second set of definitions would show as 10 instead of 5.
    int added = 0;
    for (int i = 0; i < defs->Count(); ++i)
        if (defs->GetFieldName(i).startsWith(QLatin1String("%Project_"))) ++added;
    EXPECT_EQ(added, 5);
    const TYClass_FieldDef* id = defs->FindFieldDef(QStringLiteral("%Project_PRJ_ID"));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->Field_Len(), 254);
    EXPECT_EQ(id->Field_Type(), QStringLiteral("C"));
    // The loaded table has the fields too.
    const TYClass_Table* table = second->TABLES_FindTable(QStringLiteral("LOC"));
    EXPECT_GE(table->GetTableStructure()->GetFieldDefs()->FindFieldIndex(QStringLiteral("%Project_PRJ_DATE")),
              0);
}

TEST_F(ObjectGraphicsProjectInfo, AnObjectOfAnotherProjectOrWithoutDatabaseGetsNone)
{
    auto other = Loaded("ZZZ999", 1, "X");
    Graphics->PrepareQuarvoObjectForGraphic(*other, Db.get(), QStringLiteral("SI"));
    // Uses the same object again, so the one check below covers both the unknown project and the
    // null database.
    Graphics->PrepareQuarvoObjectForGraphic(*other, nullptr, QStringLiteral("SI"));
    EXPECT_FALSE(other->GENDATA_HasField(QStringLiteral("%Project_PRJ_ID")));
}

TEST(ObjectGraphicsInstallation, TheGroupsAndTheCacheGetTheService)
{
    InstallQuarvoObjectGraphics();
    EXPECT_NE(dynamic_cast<TYClass_QuarvoObjectGraphics*>(QuarvoObjectGraphicPreparation()), nullptr);
    // Created after the installation, because the group obtains its service through the factory
    // registered there.
    auto group = TY_Quarvo::CreateRoot<TYClass_GraphicGroup>();
    EXPECT_NE(group->CALC_GetQuarvoObjectGraphics(), nullptr);
    // Both hooks outlive this test and are cleared so that later tests start without the service.
    // The checks above are non-fatal, so a failed one still lets this run.
    SetQuarvoObjectGraphicPreparation(nullptr);
    TYClass_GraphicGroup::SetObjectGraphicsFactory({});
}

}  // namespace
