// The layer column over a location saved through the program's own layers
// and loaded for a graphic: in the plain run on SQLite, in the server
// suites (quarvo_graphicslogselements_postgresql, ..._mariadb, ...) against
// the server their fixture started. Each draws the same primitives as the
// same rows in memory.
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QTemporaryDir>

namespace {

using namespace DrawLogTest;

const auto* const RegisteredDrawLogEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class DrawLogObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit DrawLogObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions) : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

struct TTableLine {
    const char* Desc;
    quint16 Type;
    std::vector<std::tuple<const char*, const char*, int, int>> Fields;  // name, type, length, decimals
    bool Main = false;
};

// Demo 1's type: general data BORLOC (name, elevation "ZCOORDB"), layers
// BORLAY (bottom depth in m, petrography code of "PET", description).
class DrawLogSystemsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    static const std::vector<TTableLine>& Tables()
    {
        static const std::vector<TTableLine> tables = {
            {"BORLOC", 1, {{"LONGNAME", "C", 40, 0}, {"ZCOORDB", "N", 10, 2}}, true},
            {"BORLAY", 2, {{"DEPTH", "N", 10, 2}, {"PETRO", "C", 40, 0}, {"LAYDESC", "C", 200, 0}}},
        };
        return tables;
    }
    void RegisterClasses() override
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_LogFrame>(60190);
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        for (const TTableLine& t : Tables()) {
            auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(t.Desc));
            s->GetDescription()->SetTab_Type(t.Type);
            s->GetDescription()->SetIsMainTab(t.Main);
            TYClass_FieldDefs* f = s->GetFieldDefs();
            f->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            f->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            for (const auto& [name, kind, length, decimals] : t.Fields)
                f->AddField(QString::fromLatin1(name), QString::fromLatin1(kind), quint8(length),
                            quint8(decimals));
            type->CoreTableNames()->AddString(QString::fromLatin1(t.Desc));
        }
        TYClass_FieldDef* petro = Defs->FindDefinitionsCoreStructure(QStringLiteral("BORLAY"))
                                      ->GetFieldDefs()
                                      ->FindFieldDef(QStringLiteral("PETRO"));
        petro->SetField_Dic(QStringLiteral("PET"));
        petro->SetItemOption(6, 2, true);
        ObjectTypes = std::make_unique<DrawLogObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        Dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("PET"));
        Dictionary->Description()->SetDelimiters(QStringLiteral(",;"));
        const std::tuple<const char*, int, quint32> codes[] = {
            {"Mu", 1, kTopsoilColor}, {"S", 2, kSandColor}, {"T", 3, kClayColor}, {"G", 4, kGravelColor}};
        for (const auto& [c, sign, colour] : codes) {
            auto* code = Dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign));
            code->DefaultCodeDef()->Sign()->SetBackColor(colour);
        }
        Dictionary->REFRESH_CodesRuntimes();
        Lookup.Add(Dictionary.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
    }
    void RemoveService() override
    {
        Registration.reset();
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        QStringList names;
        for (const TTableLine& t : Tables())
            names << Table(QStringLiteral("LOC_") + QLatin1String(t.Desc));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            if (t.Prepared) names.append(Table(t.TableName));
        for (const QString& name : names)
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        for (const TTableLine& t : Tables()) {
            auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            const TYClass_FieldDefs* own =
                Defs->FindDefinitionsCoreStructure(QString::fromLatin1(t.Desc))->GetFieldDefs();
            for (int i = 0; i < own->Count(); ++i) {
                const TYClass_FieldDef* f = own->Field(i);
                fields->AddField(f->Field_Name(), QString(f->Field_TypeC()), quint8(f->Field_Len()),
                                 f->Field_Dec());
            }
            Link().CheckTableInDB(Table(QStringLiteral("LOC_") + QLatin1String(t.Desc)), tddl_Create,
                                  fields.get());
        }
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Project->SetPrjID(QStringLiteral("DEMO01"));
        Project->SetPrjName(QStringLiteral("Demo"));
        db->PROJECT_Create(*Project);
        LoadLogFonts();
        WriteLogLibraries(Folder.path() + QStringLiteral("/SYSLIB"));
    }
    void TearDown() override
    {
        Scene.reset();
        Memory.reset();
        Access.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        PreparedDatabaseTestBase::TearDown();
    }
    // Demo 1's rows into the object.
    static void Fill(TYClass_QuarvoObject& O)
    {
        TYClass_Table& loc = *O.TABLES_TableNeeded(QStringLiteral("BORLOC"));
        if (loc.GetRecordCount() == 0) loc.AppendObjectRecord(false);
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("52.40"));
        TYClass_Table& lay = *O.TABLES_TableNeeded(QStringLiteral("BORLAY"));
        const char* const rows[][3] = {
            {"0.30", "Mu", "topsoil"}, {"1.20", "S", "sand"}, {"3.50", "T", "clay"}, {"5.00", "G", "gravel"}};
        for (const auto& r : rows) {
            TYClass_Record* rec = lay.AppendObjectRecord(false);
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(r[0]));
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(r[1]));
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("LAYDESC")), QString::fromLatin1(r[2]));
        }
    }
    // The primitives of the column over the object, on the printer and on the screen.
    QStringList Stream(TYClass_LoadedQuarvoObject* Object)
    {
        Scene.emplace();
        Scene->Frame->Object = Object;
        Scene->Calculate();
        EXPECT_TRUE(Scene->Log->Runtime.CalcOK);
        QStringList lines;
        for (TYL_DestType dest : {YLDT_Printer, YLDT_Screen}) {
            for (const TQuarvoDCRecord& r : Scene->Draw(dest))
                lines << r.ToString();
        }
        Scene.reset();
        return lines;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DrawLogObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_Dictionary> Dictionary;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QTemporaryDir Folder;
    std::optional<TLogScene> Scene;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Memory;
};

class DrawLogSystems : public DatabaseTest::OnSystemUnderTest<DrawLogSystemsBase> {};

TEST_F(DrawLogSystems, ASavedLocationDrawsAsTheSameRowsInMemory)
{
    const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("BOR"), QStringLiteral("DEMO01"));
    {
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *o, QStringLiteral("DEMO01"), quint32(id));
        Fill(*o);
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
    }
    TYClass_LoadedQuarvoObject* loaded =
        Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), QString(), id, *Project);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("BORLAY"))->GetRecordCount(), 4);
    const QStringList saved = Stream(loaded);

    QuarvoPtr<TYClass_QuarvoObject> inMemory = TYClass_QuarvoObject::Empty_Create();
    inMemory->RUNTIME_Initialisation(QStringLiteral("DEMO01"), quint32(id), QStringLiteral("BOR"), *Defs);
    Fill(*inMemory);
    Memory = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    Memory->SetLoadedObject(std::move(inMemory));
    const QStringList expected = Stream(Memory.get());
    ASSERT_GT(expected.size(), 8);
    EXPECT_EQ(saved, expected);
}

}  // namespace
