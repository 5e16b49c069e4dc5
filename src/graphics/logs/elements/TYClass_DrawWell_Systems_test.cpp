// The well and groundwater columns over a location saved through the
// program's own layers and loaded for a graphic: in the plain run on
// SQLite, in the server suites (quarvo_graphicslogselements_postgresql,
// ..._mariadb, ...) against the server their fixture started. Both draw
// the same primitives as the same rows in memory.
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"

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

class WellObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit WellObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions) : Definitions(ADefinitions) {}
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

struct TWellTableLine {
    const char* Desc;
    quint16 Type;
    std::vector<std::tuple<const char*, const char*, int, int>> Fields;  // name, type, length, decimals
    bool Main = false;
};

// Demo 1's well type: general data with the groundwater level "GWLEVEL",
// the working tables of a well: borehole (4), backfill (5), pipes (6).
class DrawWellSystemsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    static const std::vector<TWellTableLine>& Tables()
    {
        static const std::vector<TWellTableLine> tables = {
            {"WELLOC", 1, {{"ZCOORDB", "N", 10, 2}, {"GWLEVEL", "N", 10, 2}}, true},
            {"WELBL", 4, {{"BLBEG", "N", 10, 2}, {"BLEND", "N", 10, 2}, {"BLWIDE", "N", 10, 0}}},
            {"WELVF", 5, {{"VFBEG", "N", 10, 2}, {"VFEND", "N", 10, 2}, {"VFCODE", "C", 20, 0}}},
            {"WELEL",
             6,
             {{"TOURID", "N", 4, 0},
              {"ELBEG", "N", 10, 2},
              {"ELEND", "N", 10, 2},
              {"ELWIDE", "N", 10, 0},
              {"ELCODE", "C", 20, 0}}},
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
    QuarvoPtr<TYClass_Dictionary>
    MakeDictionary(const char* Descriptor, std::initializer_list<std::tuple<const char*, int, int>> Codes)
    {
        QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic->Description()->SetDelimiters(QStringLiteral(","));
        for (const auto& [c, sign, graphic] : Codes) {
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign));
            code->DefaultCodeDef()->Graphic()->SetGraphicType(quint16(graphic));
        }
        dic->REFRESH_CodesRuntimes();
        Lookup.Add(dic.get());
        return dic;
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("WEL"));
        for (const TWellTableLine& t : Tables()) {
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
        auto field = [&](const char* Table, const char* Name) {
            return Defs->FindDefinitionsCoreStructure(QString::fromLatin1(Table))
                ->GetFieldDefs()
                ->FindFieldDef(QString::fromLatin1(Name));
        };
        // The level is a groundwater sign field of the general data (kind 1).
        field("WELLOC", "GWLEVEL")->SetItemOption(6, 2, true);
        field("WELVF", "VFCODE")->SetField_Dic(QStringLiteral("FILC"));
        field("WELEL", "ELCODE")->SetField_Dic(QStringLiteral("PIPC"));
        ObjectTypes = std::make_unique<WellObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        Backfill = MakeDictionary("FILC", {{"K", 4, 0}, {"T", 3, 0}});
        Pipes = MakeDictionary("PIPC", {{"R", 0, 1}, {"F", 0, 17}});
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
        for (const TWellTableLine& t : Tables())
            names << Table(QStringLiteral("LOC_") + QLatin1String(t.Desc));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            if (t.Prepared) names.append(Table(t.TableName));
        for (const QString& name : names)
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        for (const TWellTableLine& t : Tables()) {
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
        Memory.reset();
        Access.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        PreparedDatabaseTestBase::TearDown();
    }
    static void Add(TYClass_QuarvoObject& O, const char* Table,
                    std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        TYClass_Table& t = *O.TABLES_TableNeeded(QString::fromLatin1(Table));
        TYClass_Record* rec = t.AppendObjectRecord(false);
        for (const auto& [name, value] : Values)
            rec->SetValue(t.FindFieldIndex(QString::fromLatin1(name)), QString::fromLatin1(value));
    }
    // Demo 1's groundwater and well rows into the object.
    static void Fill(TYClass_QuarvoObject& O)
    {
        TYClass_Table& loc = *O.TABLES_TableNeeded(QStringLiteral("WELLOC"));
        if (loc.GetRecordCount() == 0) loc.AppendObjectRecord(false);
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("52.40"));
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("GWLEVEL")), QStringLiteral("2.10"));
        Add(O, "WELBL", {{"BLBEG", "0"}, {"BLEND", "5.00"}, {"BLWIDE", "300"}});
        Add(O, "WELVF", {{"VFBEG", "0"}, {"VFEND", "2.50"}, {"VFCODE", "T"}});
        Add(O, "WELVF", {{"VFBEG", "2.50"}, {"VFEND", "5.00"}, {"VFCODE", "K"}});
        Add(O, "WELEL",
            {{"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "3.00"}, {"ELWIDE", "125"}, {"ELCODE", "R"}});
        Add(O, "WELEL",
            {{"TOURID", "1"}, {"ELBEG", "3.00"}, {"ELEND", "4.50"}, {"ELWIDE", "125"}, {"ELCODE", "F"}});
    }
    // The primitives of both columns over the object, on the printer and on the screen.
    QStringList Stream(TYClass_LoadedQuarvoObject* Object)
    {
        TLogScene scene;
        scene.Frame->Master = nullptr;
        scene.Log->Runtime.IsMaster = false;
        auto* well = scene.Frame->AddChild<TYClass_DrawWell>();
        well->SetElementPosition(200, 300, 1000, 2400);
        scene.Frame->Master = well;
        well->Runtime.IsMaster = true;
        well->WellParams()->WellText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        auto* water = scene.Frame->AddChild<TYClass_DrawGWater>();
        water->SetElementPosition(1300, 300, 400, 2400);
        water->GWaterParams()->TextOptions()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        scene.Frame->Object = Object;
        scene.Frame->UseScale()->SetAutoScale(false);
        TQuarvoRecordingDC calc(YLDT_Printer);
        well->CreateElementPictures();
        well->CalcDraw(calc);
        water->CreateElementPictures();
        water->CalcDraw(calc);
        EXPECT_TRUE(well->Runtime.CalcOK);
        EXPECT_TRUE(water->Runtime.CalcOK);
        QStringList lines;
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        for (TYL_DestType dest : {YLDT_Printer, YLDT_Screen})
            for (TYClass_GraphicElementar* e : {static_cast<TYClass_GraphicElementar*>(well),
                                                static_cast<TYClass_GraphicElementar*>(water)}) {
                TQuarvoRecordingDC dc(dest);
                TYL_DrawOptions options;
                options.OutDest = dest;
                e->DrawToDevice(&dc, nullptr, world, options);
                for (const TQuarvoDCRecord& r : dc.Records())
                    lines << r.ToString();
            }
        return lines;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<WellObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_ProjectParams> Project;
    QuarvoPtr<TYClass_Dictionary> Backfill;
    QuarvoPtr<TYClass_Dictionary> Pipes;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Memory;
};

class DrawLogSystemsWell : public DatabaseTest::OnSystemUnderTest<DrawWellSystemsBase> {};

TEST_F(DrawLogSystemsWell, ASavedWellAndLevelDrawAsTheSameRowsInMemory)
{
    const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("WEL"), QStringLiteral("DEMO01"));
    {
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *o, QStringLiteral("DEMO01"), quint32(id));
        Fill(*o);
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
    }
    TYClass_LoadedQuarvoObject* loaded =
        Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), QString(), id, *Project);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("WELEL"))->GetRecordCount(), 2);
    const QStringList saved = Stream(loaded);

    QuarvoPtr<TYClass_QuarvoObject> inMemory = TYClass_QuarvoObject::Empty_Create();
    inMemory->RUNTIME_Initialisation(QStringLiteral("DEMO01"), quint32(id), QStringLiteral("WEL"), *Defs);
    Fill(*inMemory);
    Memory = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    Memory->SetLoadedObject(std::move(inMemory));
    const QStringList expected = Stream(Memory.get());
    ASSERT_GT(expected.size(), 20);
    // The level's text is in the stream: the groundwater column drew.
    EXPECT_TRUE(expected.join(u' ').contains(QStringLiteral("\"2.10\"")))
        << expected.join(u'\n').toStdString();
    EXPECT_EQ(saved, expected);
}

}  // namespace
