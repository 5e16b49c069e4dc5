// The project fields of locations loaded for a graphic, on a database made
// through the program's own layers: in the plain run on SQLite, in the
// server suites (quarvo_graphicslogs_postgresql, ..._mariadb, ...) against
// the server their fixture started.
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOLogger.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QFile>

namespace {

// The pointer itself is not needed afterwards; its initialiser makes the registration run during
// static initialisation, before the tests start. GoogleTest takes ownership of the environment, so
// nothing here deletes it.
const auto* const RegisteredObjectGraphicsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Type "PG" with the general data PGLOC; projects "ABC123" (Harbour, by
// ann, 7 March 2024) and "XYZ789", created by the project manager, and new
// objects saved through the object layer; the object graphics service
// installed as the objects cache's preparation.
class ProjectFieldsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
    }
    // The order matters: the structure and the type are filled in completely before ObjectTypes is
    // built from them, and the graphics object is made last, when the database services it works
    // beside are registered.
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("PGLOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetIsMainTab(true);
        // These three fields repeat names, types and widths of columns that SetUp puts into
        // LOC_PGLOC. Change both lists together, or the type no longer fits its table.
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        // The type finds its structure by this name, so it has to equal the Tab_Desc set above.
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        // Only the raw pointer is handed over; Graphics stays the owner and has to live until
        // RemoveService takes the preparation back.
        SetQuarvoObjectGraphicPreparation(Graphics.get());
    }
    // Undoes InstallService from the end: the preparation is cleared before Graphics is released,
    // so the installed pointer does not outlive its object. Defs is left to the fixture.
    void RemoveService() override
    {
        SetQuarvoObjectGraphicPreparation(nullptr);
        Graphics.reset();
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override { DropTablesAndSystemTables({QStringLiteral("LOC_PGLOC")}); }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        // PRJ_ID is a column of the table only and is not part of the type's structure: the table
        // has four columns, the structure three. The identifiers of the tests fill its six
        // characters exactly.
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        Link().CheckTableInDB(Table(QStringLiteral("LOC_PGLOC")), tddl_Create, fields.get());
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
    }
    void TearDown() override
    {
        // The access object and its cache of loaded objects go first, while the database they were
        // used with is still there.
        Access.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    // Alias, author and date are the same for each project made here, so a test can expect HB, ann
    // and 07.03.2024 whatever name it passes. Extended values are stored by position, in the order
    // given.
    QuarvoPtr<TYClass_ProjectParams> Project(const char* ID, const char* Name, QStringList Extended = {})
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(QString::fromLatin1(ID));
        params->SetPrjName(QString::fromLatin1(Name));
        params->SetPrjAlias(QStringLiteral("HB"));
        params->SetPrjAuthor(QStringLiteral("ann"));
        double date = 0;
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_TRUE(TryEncodeDate(2024, 3, 7, date));
        params->SetPrjCreateDate(date);
        for (const QString& value : Extended)
            params->EnhancedProjectParams()->AddString(value);
        db->PROJECT_Create(*params);
        return params;
    }
    // A new location of the project with its name, saved.
    qint32 NewLocation(const QString& AProject, const char* Name)
    {
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("PG"), AProject);
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        // The new object is read back before it is named, so the save below updates the record
        // just made. The local object ends with this method; tests get theirs through the cache
        // later.
        Access->OBJECT_LoadData(*db, *object, AProject, quint32(id));
        object->GENDATA_SetLongName(QString::fromLatin1(Name));
        Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    // Goes through the objects cache, the path on which the installed preparation acts; a plain
    // OBJECT_LoadData does not take it. The result refers to the object held by the loaded entry,
    // so the caller must not delete it.
    TYClass_QuarvoObject& LoadForGraphic(const TYClass_ProjectParams& AProject, qint32 AID)
    {
        TYClass_LoadedQuarvoObject* loaded =
            Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), QString(), AID, AProject);
        return *loaded->LoadedObject();
    }
    // The extension fields of the project manager, added as an older
    // installation did; the database is opened anew to see them.
    void ExtendProjectManager()
    {
        const QString manager = db->SQL_GetTableName(QStringLiteral("PRJMGR"));
        auto columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        // The existing columns are read from the table first, so the definitions passed on below
        // hold the old columns together with the added ones.
        Link().CreateTabStructureFromTable(manager, columns.get());
        columns->FieldDefs()->ExtendPrMgr_ZarviE();
        Link().CheckTableInDB(manager, tddl_CheckOrCreate, columns->FieldDefs());
        db->QuarvoClose();
        ASSERT_TRUE(db->QuarvoOpen());
    }
    // Counts by prefix, so a definition added twice counts twice. That makes the result usable
    // both as a total and as a check against doubling.
    static int ProjectFieldDefinitions(TYClass_QuarvoObject& AObject)
    {
        const TYClass_FieldDefs* defs = AObject.TABLES_FindGenDataStructure()->GetFieldDefs();
        int count = 0;
        for (int i = 0; i < defs->Count(); ++i)
            if (defs->GetFieldName(i).startsWith(QLatin1String("%Project_"))) ++count;
        return count;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_DBData_Object> Access;
};

class ObjectGraphicsSystems : public DatabaseTest::OnSystemUnderTest<ProjectFieldsBase> {};

TEST_F(ObjectGraphicsSystems, ALocationLoadedForAGraphicHasItsProjectsFields)
{
    auto harbour = Project("ABC123", "Harbour");
    auto other = Project("XYZ789", "Other");
    const qint32 first = NewLocation(QStringLiteral("ABC123"), "B1");
    const qint32 second = NewLocation(QStringLiteral("ABC123"), "B2");
    const qint32 outside = NewLocation(QStringLiteral("XYZ789"), "X1");
    // Only the harbour is open; the other project is not in the cache.
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    // Closed only after its location has been saved; the assertion below secures the condition
    // that the last part of the test rests on.
    db->PROJECT_Close(db->GetDatabaseProjectsCache()->FindProject(QStringLiteral("XYZ789")));
    ASSERT_FALSE(db->GetDatabaseProjectsCache()->FindProject(QStringLiteral("XYZ789")));

    TYClass_QuarvoObject* b1 = nullptr;
    // Only the load runs inside the logged call, so the statements of creating and saving above
    // cannot disturb the checks on the log.
    const QString log = DatabaseTest::LoggedSQL([&] { b1 = &LoadForGraphic(*harbour, first); });
    // Viewing changes no table.
    EXPECT_TRUE(log.contains(QLatin1String("SELECT"), Qt::CaseInsensitive));
    // The blank after each word keeps longer names that merely begin with it, such as a column
    // CREATEDATE, from matching.
    for (const char* ddl : {"CREATE ", "ALTER ", "DROP "})
        EXPECT_FALSE(log.contains(QLatin1String(ddl), Qt::CaseInsensitive)) << log.toStdString();
    // The second location has the same type and project and is loaded while the first is still in
    // use. Both are checked afterwards, so a load that spoils the earlier object's values shows
    // up.
    TYClass_QuarvoObject& b2 = LoadForGraphic(*harbour, second);
    const struct {
        const char* Field;
        const char* Value;
    } expected[] = {
        {"%Project_PRJ_ID", "ABC123"}, {"%Project_PRJ_NAME", "Harbour"},    {"%Project_PRJ_ALIAS", "HB"},
        {"%Project_PRJ_USER", "ann"},  {"%Project_PRJ_DATE", "07.03.2024"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(b1->GENDATA_GetFieldContent(QString::fromLatin1(e.Field)), QString::fromLatin1(e.Value))
            << e.Field;
        EXPECT_EQ(b2.GENDATA_GetFieldContent(QString::fromLatin1(e.Field)), QString::fromLatin1(e.Value))
            << e.Field;
    }
    EXPECT_EQ(b1->GENDATA_GetLongName(), QStringLiteral("B1"));
    EXPECT_EQ(b2.GENDATA_GetLongName(), QStringLiteral("B2"));
    // The type's structure got each definition once.
    EXPECT_EQ(ProjectFieldDefinitions(*b1), ProjectFieldDefinitions(b2));
    const TYClass_FieldDefs* defs = b2.TABLES_FindGenDataStructure()->GetFieldDefs();
    for (const auto& e : expected) {
        // Had the second load added its definitions again, this would find 2 for each name; equal
        // totals for both objects would not reveal that.
        int found = 0;
        for (int i = 0; i < defs->Count(); ++i)
            if (defs->GetFieldName(i) == QLatin1String(e.Field)) ++found;
        EXPECT_EQ(found, 1) << e.Field;
    }

    // The parameters of the closed project are passed in here, yet no project fields are expected:
    // passing them is not enough when the project is missing from the projects cache. The
    // location's own data must still load.
    TYClass_QuarvoObject& x1 = LoadForGraphic(*other, outside);
    EXPECT_FALSE(x1.GENDATA_HasField(QStringLiteral("%Project_PRJ_ID")));
    EXPECT_EQ(x1.GENDATA_GetLongName(), QStringLiteral("X1"));
}

TEST_F(ObjectGraphicsSystems, AnExtendedProjectManagerGivesItsFourFields)
{
    // Has to come before the project is created, so that its extended values find their columns.
    ExtendProjectManager();
    ASSERT_TRUE(db->GetHasZARVIEProjectManager());
    // A project of fewer extended values than fields: the rest stay empty.
    auto harbour = Project("ABC123", "Harbour", {"R-7", "Quay wall", "City"});
    const qint32 id = NewLocation(QStringLiteral("ABC123"), "B1");
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    TYClass_QuarvoObject& b1 = LoadForGraphic(*harbour, id);
    EXPECT_EQ(b1.GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_REPORT")), QStringLiteral("R-7"));
    EXPECT_EQ(b1.GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_TITLE")), QStringLiteral("Quay wall"));
    EXPECT_EQ(b1.GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_CLIENT")), QStringLiteral("City"));
    EXPECT_TRUE(b1.GENDATA_GetFieldContent(QStringLiteral("%Project_PRJ_GEOPOS")).isEmpty());
    // An empty content alone would not tell an empty field from a missing one, so the definition
    // is looked up as well.
    const TYClass_FieldDef* geopos =
        b1.TABLES_FindGenDataStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("%Project_PRJ_GEOPOS"));
    ASSERT_NE(geopos, nullptr);
    EXPECT_EQ(geopos->Field_Dic(), QStringLiteral("Y1GEOZON"));
    // Nine are the five fields that the first test lists plus the four extended ones.
    EXPECT_EQ(ProjectFieldDefinitions(b1), 9);
}

TEST_F(ObjectGraphicsSystems, APreparedLocationSavedBackWritesNoProjectColumn)
{
    auto harbour = Project("ABC123", "Harbour");
    const qint32 id = NewLocation(QStringLiteral("ABC123"), "B1");
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    TYClass_QuarvoObject& b1 = LoadForGraphic(*harbour, id);
    // Without this the test would prove nothing: the save must start from an object that does
    // carry project fields.
    ASSERT_TRUE(b1.GENDATA_HasField(QStringLiteral("%Project_PRJ_NAME")));
    b1.GENDATA_SetLongName(QStringLiteral("B1 renamed"));
    // The log covers the save alone. It must hold an UPDATE, which shows that something was
    // written, and no name with the project prefix.
    const QString log = DatabaseTest::LoggedSQL(
        [&] { Access->OBJECT_SaveData(*db, b1, SaveLOCOption(slo_CalcUpdateFlags)); });
    EXPECT_TRUE(log.contains(QLatin1String("UPDATE"), Qt::CaseInsensitive));
    EXPECT_FALSE(log.contains(QStringLiteral("%Project"))) << log.toStdString();
    auto columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Link().CreateTabStructureFromTable(Table(QStringLiteral("LOC_PGLOC")), columns.get());
    // Four are the columns made in SetUp: PRJ_ID, LOCID, RECID and LONGNAME. A project field that
    // had reached the table would raise the count.
    EXPECT_EQ(columns->FieldDefs()->Count(), 4);
    // A fresh object is filled directly instead of through the cache, so the new name has to come
    // from the database and not from b1.
    auto reloaded = TYClass_QuarvoObject::Database_Create(db.get());
    Access->OBJECT_LoadData(*db, *reloaded, QStringLiteral("ABC123"), quint32(id));
    EXPECT_EQ(reloaded->GENDATA_GetLongName(), QStringLiteral("B1 renamed"));
}

}  // namespace
