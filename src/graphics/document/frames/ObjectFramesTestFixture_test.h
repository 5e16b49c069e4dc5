// The fixture of the object frames' tests: a database made through the
// program's own layers with three locations of one project (names,
// elevations and layers), known to the program while a test runs, a test
// graphic, and the test elements that ask their frame for objects.
#pragma once

#include "graphics/document/frames/TYClass_ObjectFrames.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOLogger.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/testsupport/FramesTestClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QFile>

namespace FramesTest {

// A child that names the frame objects it shows (0: all of them).
class TYTest_UsingElement : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_UsingElement, TYTest_RectElement)
public:
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override { IDList << Used; }
    QList<qint32> Used;
};

// A database node of the object manager.
class TYTest_DatabaseNode : public TY_Quarvo, public IQuarvoYOMDataNode {
    QUARVO_CLASS(TYTest_DatabaseNode, TY_Quarvo)
public:
    bool YOMDATA_IsDatabaseNode() const override { return true; }
    bool YOMDATA_IsProjectNode() const override { return false; }
    TYClass_Database* YOMDATA_Database() const override { return Database; }
    QString YOMDATA_DatabaseName() const override { return Database ? Database->DatabaseName() : QString(); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return nullptr; }
    void YOMDATA_ProjectNeeded() override {}
    TYClass_Database* Database = nullptr;
};

// An object or measuring-point node of the object manager (a measuring
// point when MesPoint is set), under a stored query when Query is set; it
// adds its location, or the objects it was given, to a query result.
class TYTest_ObjectNode : public TY_Quarvo, public IQuarvoYOMDataNode {
    QUARVO_CLASS(TYTest_ObjectNode, TY_Quarvo)
public:
    bool YOMDATA_IsDatabaseNode() const override { return false; }
    bool YOMDATA_IsProjectNode() const override { return false; }
    TYClass_Database* YOMDATA_Database() const override { return nullptr; }
    QString YOMDATA_DatabaseName() const override { return Project ? Project->PrjDatabaseName() : QString(); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return Project; }
    void YOMDATA_ProjectNeeded() override {}
    qint32 YOMDATA_LocationID() const override { return LocationID; }
    QString YOMDATA_MesPointINVID() const override { return MesPoint; }
    const TY_Quarvo* YOMDATA_StoredQuery() const override { return Query; }
    bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append) override;
    const TYClass_ProjectParams* Project = nullptr;
    qint32 LocationID = 0;
    QString MesPoint;
    const TY_Quarvo* Query = nullptr;
    // The locations it adds; its own location when empty.
    QList<qint32> Objects;
};

// A log of the layers of the frame object it names (1 on; in a
// single-object frame its object): one band per layer below its top edge,
// 100 page units per metre (1:100 on a page in tenths of a millimetre),
// alternately grey and orange. Without object it is not calculated and
// shows the no-data frame.
class TYTest_LayerBands : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_LayerBands, TYTest_RectElement)
public:
    bool DRAW_UseDrawElements() const override { return true; }
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    qint32 ObjectNumber = 1;
    // Top and bottom of each layer, in metres.
    std::vector<std::pair<double, double>> Bands;
};

const QString kProject = QStringLiteral("ABC123");

// Type "PG" with the general data PGLOC (name and elevation); the project
// ABC123 with the locations B1 (101.5), B2 (99.0) and B3 (103.25); the
// database "Geo" is the program's only database while a test runs.
class FramesBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterFramesTestClasses();
        RegisterQuarvoClass<TYTest_UsingElement>(60110);
        RegisterQuarvoClass<TYTest_DatabaseNode>(60111);
        RegisterQuarvoClass<TYTest_LayerBands>(60112);
        RegisterQuarvoClass<TYTest_ObjectNode>(60113);
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("PGLOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetIsMainTab(true);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2);
        auto* layers = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        layers->GetDescription()->SetTab_Desc(QStringLiteral("PGLAY"));
        layers->GetDescription()->SetTab_Type(2);
        layers->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        layers->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        layers->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("PG"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("PGLAY"));
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        DropTablesAndSystemTables({QStringLiteral("LOC_PGLOC"), QStringLiteral("LOC_PGLAY")});
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        fields->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2);
        Link().CheckTableInDB(Table(QStringLiteral("LOC_PGLOC")), tddl_Create, fields.get());
        auto layerFields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        layerFields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        layerFields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        layerFields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        layerFields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        Link().CheckTableInDB(Table(QStringLiteral("LOC_PGLAY")), tddl_Create, layerFields.get());
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());

        ProjectParams = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        ProjectParams->SetPrjID(kProject);
        ProjectParams->SetPrjName(QStringLiteral("Harbour"));
        db->PROJECT_Create(*ProjectParams);
        ProjectParams->SetPrjDatabaseName(db->DatabaseName());
        ASSERT_TRUE(db->PROJECT_Needed(kProject));
        IDs = {NewLocation("B1", 101.5, {1.5, 4}), NewLocation("B2", 99.0, {2}),
               NewLocation("B3", 103.25, {1, 3})};

        // The database becomes the program's: the frames look it up by name.
        CreateQuarvoApplication();
        Database = db.get();
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        // The database's own unit system.
        Graphic->UnitSystem.clear();
    }
    void TearDown() override
    {
        Graphic.reset();
        if (Database) TakeDatabaseBack();
        FreeQuarvoApplication();
        SetQuarvoObjectLoader(nullptr);
        Access.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    // The database leaves the program's list (the fixture frees it).
    void TakeDatabaseBack()
    {
        TYClass_Databases* databases = QuarvoDatabases();
        const int at = databases->IndexOf(Database);
        db.reset(static_cast<TYClass_Database*>(databases->AtDelete(at).release()));
        Database = nullptr;
        if (!db->IsOpen()) ASSERT_TRUE(db->QuarvoOpen());
    }
    // A location with its layers, each given by its bottom (m).
    qint32 NewLocation(const char* Name, double Elevation, std::initializer_list<double> LayerBottoms)
    {
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("PG"), kProject);
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, kProject, quint32(id));
        object->GENDATA_SetLongName(QString::fromLatin1(Name));
        object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, Elevation);
        TYClass_Table* layers = object->TABLES_TableNeeded(2);
        for (double bottom : LayerBottoms)
            layers->AppendObjectRecord(false)->SetValue(2, QString::number(bottom));
        Access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_CalcUpdateFlags));
        return id;
    }
    // A query result of the locations of these numbers (1 to 3), with the project.
    QuarvoPtr<TYClass_YQResult> Result(std::initializer_list<int> Numbers,
                                       const TYClass_ProjectParams* Project)
    {
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        for (int n : Numbers)
            result->Objects()->AddLocationObject(kProject, IDs.at(n - 1), QStringLiteral("B%1").arg(n));
        if (Project) result->Projects()->AddProjectParams(*Project);
        return result;
    }
    template <class T>
    static QuarvoPtr<T> StoredAndLoaded(T& Frame)
    {
        TQuarvoStream stream;
        Frame.SaveQuarvoClassToStream(stream);
        stream.SetPosition(0);
        auto loaded = TY_Quarvo::CreateRoot<T>();
        loaded->LoadQuarvoClassFromStream(stream);
        return loaded;
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_ProjectParams> ProjectParams;
    QList<qint32> IDs;
    // The fixture's database while the program's list holds it.
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYTest_Graphic> Graphic;
};

class FrameSystems : public DatabaseTest::OnSystemUnderTest<FramesBase> {};

}  // namespace FramesTest

using namespace FramesTest;
