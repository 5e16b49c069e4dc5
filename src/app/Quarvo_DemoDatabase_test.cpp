// The demo database of a first start, made through the program's own layers
// and read back through the domain objects.
#include "app/AppTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_FirstStart.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A first start's data folder with its demo database, the system data loaded.
class DemoDatabaseTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { QuarvoRegisterProgramClassesOnce(); }
    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        FSavedData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (Home.path() + QStringLiteral("/data")).toUtf8());
        Settings = std::make_unique<ConfigTest::ScopedSettingsStore>(Home.path() + QStringLiteral("/config"));
        Folder = Home.path() + QStringLiteral("/pd/");
        WriteQuarvoFirstStartFolder(Folder);
        CreateQuarvoConfig(Folder);
        SetQuarvoSystemStartupTable(QuarvoProgramStartupTable());
        CreateGlobalObjects();
        CreateSystemRegistries(false);
        ASSERT_TRUE(CreateQuarvoDemoDatabase());
    }
    void TearDown() override
    {
        Db.reset();
        FreeSystemRegistries();
        FreeGlobalObjects();
        FreeQuarvoConfig();
        SetQuarvoSystemStartupTable({});
        Settings.reset();
        qputenv("XDG_DATA_HOME", FSavedData);
    }
    QString DatabaseFile() const { return Folder + QStringLiteral("databases/Demo.sqlite"); }
    TYClass_Database& Open()
    {
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(QuarvoDemoDatabaseName);
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QuarvoDemoDatabaseName);
        Db->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + DatabaseFile());
        EXPECT_TRUE(Db->QuarvoOpen());
        return *Db;
    }
    // The register's locations by name: their project and object IDs.
    std::map<QString, std::pair<QString, qint32>> Locations() const
    {
        std::map<QString, std::pair<QString, qint32>> found;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-read"));
            db.setDatabaseName(DatabaseFile());
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM QUARVO_LOC_LOCREG")));
            while (q.next())
                found[q.value(2).toString()] = {q.value(0).toString(), q.value(1).toInt()};
        }
        QSqlDatabase::removeDatabase(QStringLiteral("demo-read"));
        return found;
    }
    QuarvoPtr<TYClass_QuarvoObject> Load(const QString& Name)
    {
        if (FLocations.empty()) FLocations = Locations();
        const auto& locations = FLocations;
        const auto at = locations.find(Name);
        if (at == locations.end()) return nullptr;
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Db.get());
        QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(*Db, *object, at->second.first, at->second.second);
        return object;
    }
    static QString Value(const TYClass_Table& Table, int Row, const char* Field)
    {
        return Table.GetRecord(Row)->GetValue(Table.FindFieldIndex(QString::fromLatin1(Field)));
    }

    QTemporaryDir Home;
    QString Folder;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> Settings;
    QuarvoPtr<TYClass_Database> Db;

private:
    QByteArray FSavedData;
    std::map<QString, std::pair<QString, qint32>> FLocations;
};

TEST_F(DemoDatabaseTest, TheBoreholesLoadWithTheirLayersAndTextsFromTheDemoDictionary)
{
    EXPECT_LT(QFileInfo(DatabaseFile()).size(), 1024 * 1024);
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("SYSLIB/DEMOSOIL.YSD")));
    Open();
    const auto locations = Locations();
    ASSERT_EQ(locations.size(), 3u);
    const struct {
        const char* Name;
        int Layers;
        const char* FirstText;
        const char* SecondText;
        const char* LastDepth;
    } boreholes[] = {
        {"Demo 1", 8, "Topsoil, humic", "Sand, silty", "10.00"},
        {"Demo 2", 10, "Topsoil, sandy", "Fine sand, silty", "12.00"},
        {"Demo 3", 6, "Topsoil, humic", "Silt, sandy", "8.00"},
    };
    std::map<QString, QuarvoPtr<TYClass_QuarvoObject>> loaded;
    for (const auto& b : boreholes) {
        SCOPED_TRACE(b.Name);
        QuarvoPtr<TYClass_QuarvoObject>& object = loaded[QString::fromLatin1(b.Name)];
        object = Load(QString::fromLatin1(b.Name));
        ASSERT_TRUE(object);
        EXPECT_EQ(object->ObjectDescriptor(), QuarvoDemoObjectType);
        EXPECT_EQ(object->GENDATA_GetLongName(), QString::fromLatin1(b.Name));
        const TYClass_Table* layers = object->TABLES_FindTable(QuarvoDemoLayerTable);
        ASSERT_TRUE(layers);
        ASSERT_EQ(layers->GetRecordCount(), b.Layers);
        const TYClass_TableStructure* structure = nullptr;
        for (const TYClass_TableStructure* s : object->ObjectTypeCoreStructures())
            if (s->StructureDescriptor() == QuarvoDemoLayerTable) structure = s;
        ASSERT_TRUE(structure);
        // Depths go down; every layer's text comes from its codes' texts.
        double above = 0;
        for (int i = 0; i < layers->GetRecordCount(); ++i) {
            const double depth = Value(*layers, i, "DEPTH").toDouble();
            EXPECT_GT(depth, above) << i;
            above = depth;
            const QString text =
                object->LAYERS_CalculateRecordNormText(*layers->GetRecord(i), *structure, 0, 1, false, true);
            EXPECT_FALSE(text.isEmpty()) << i << " " << Value(*layers, i, "PETRO").toStdString();
            if (i == 0) EXPECT_EQ(text, QString::fromLatin1(b.FirstText));
            if (i == 1) EXPECT_EQ(text, QString::fromLatin1(b.SecondText));
        }
        EXPECT_EQ(Value(*layers, b.Layers - 1, "DEPTH").toDouble(),
                  QString::fromLatin1(b.LastDepth).toDouble());
    }

    // The first borehole's samples and groundwater, the second's well, the
    // third's cone penetration curve.
    const QuarvoPtr<TYClass_QuarvoObject>& first = loaded[QStringLiteral("Demo 1")];
    const TYClass_Table* samples = first->TABLES_FindTable(QuarvoDemoSampleTable);
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->GetRecordCount(), 2);
    EXPECT_EQ(Value(*samples, 0, "INVID"),
              TQuarvoInvid(first->ProjectID(), first->ObjectID(), QStringLiteral("PRB"), 1).Text());
    EXPECT_EQ(Value(*samples, 1, "INVNAME"), QStringLiteral("P2"));
    const TYClass_Table* water = first->TABLES_FindTable(QuarvoDemoWaterTable);
    ASSERT_TRUE(water);
    ASSERT_EQ(water->GetRecordCount(), 1);
    EXPECT_DOUBLE_EQ(Value(*water, 0, "GWTIEFEA").toDouble(), 2.85);

    const QuarvoPtr<TYClass_QuarvoObject>& second = loaded[QStringLiteral("Demo 2")];
    const TYClass_Table* pipes = second->TABLES_FindTable(QuarvoDemoPipeTable);
    ASSERT_TRUE(pipes);
    EXPECT_EQ(pipes->GetRecordCount(), 3);
    EXPECT_EQ(Value(*pipes, 1, "ELCODE"), QStringLiteral("Filter pipe"));

    const QuarvoPtr<TYClass_QuarvoObject>& third = loaded[QStringLiteral("Demo 3")];
    const TYClass_Table* curve = third->TABLES_FindTable(QuarvoDemoSequenceValueTable);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetRecordCount(), 40);
    EXPECT_TRUE(third->TABLES_FindTable(QuarvoDemoSequenceTable));
}

// Nothing of the demo depends on the day or on chance: its project has a
// fixed ID, and the rows are the program's constants (the cone resistance of
// the third borehole follows one formula of the depth).
TEST_F(DemoDatabaseTest, TheDemoIsTheSameEachTime)
{
    const auto locations = Locations();
    for (const auto& [name, key] : locations)
        EXPECT_EQ(key.first, QStringLiteral("DEMO01")) << name.toStdString();
    Open();
    QuarvoPtr<TYClass_QuarvoObject> third = Load(QStringLiteral("Demo 3"));
    const TYClass_Table* curve = third->TABLES_FindTable(QuarvoDemoSequenceValueTable);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->GetRecordCount(), 40);
    const struct {
        int Row;
        double Depth;
        double Value;
    } points[] = {{0, 0.2, 2.32}, {1, 0.4, 2.9}, {39, 8.0, 10.23}};
    for (const auto& p : points) {
        EXPECT_DOUBLE_EQ(Value(*curve, p.Row, "DEPTH").toDouble(), p.Depth) << p.Row;
        EXPECT_DOUBLE_EQ(Value(*curve, p.Row, "SNDVALUE").toDouble(), p.Value) << p.Row;
    }
}

// The demo database and its project in the object manager: closed and opened
// again by their own commands, the node keeping its expand button while
// closed.
TEST_F(DemoDatabaseTest, TheDatabaseAndItsProjectCloseAndOpenAgainThroughTheirCommands)
{
    TQuarvoMethodHandler handler;
    handler.RegisterMethodClasses();
    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
    {
        TQuarvoOM om;
        om.Init_YOMDesign(*databases, *system, handler);
        databases->TreeViewUI_ExpandNode(false);
        TYOMDB_Database* demo = databases->FindDatabaseByName(QuarvoDemoDatabaseName);
        ASSERT_TRUE(demo);
        const auto item = [](const TY_Quarvo* Node) {
            return static_cast<QTreeWidgetItem*>(Node->TreeViewUI_TreeNode());
        };
        const auto run = [&](TMethodIdent Ident, TYOM_Elementar* Node) {
            ASSERT_TRUE(handler.CanStartMethod(Ident)) << int(Ident);
            handler.ShowQuarvoMethod(Ident, -1, QPoint(10, 10), ewpt_Ignore, Node);
            QCoreApplication::processEvents();
        };
        run(CWT_OpenDatabase, demo);
        ASSERT_TRUE(demo->ConnectionIsOpen());
        ASSERT_FALSE(demo->ProjectNodes().isEmpty());
        EXPECT_TRUE(item(demo)->isExpanded());

        run(CWT_CloseDatabase, demo);
        EXPECT_FALSE(demo->ConnectionIsOpen());
        EXPECT_TRUE(demo->ProjectNodes().isEmpty());
        EXPECT_EQ(item(demo)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "the button stays";
        run(CWT_OpenDatabase, demo);
        ASSERT_TRUE(demo->ConnectionIsOpen()) << "opened again by its command";
        ASSERT_EQ(demo->ProjectNodes().size(), 1);
        EXPECT_TRUE(item(demo)->isExpanded());

        TYOMDB_Project* project = demo->ProjectNodes().front();
        run(CWT_ProjectOpen, project);
        ASSERT_TRUE(project->IsOpen());
        EXPECT_TRUE(item(project)->isExpanded());
        run(CWT_ProjectClose, project);
        EXPECT_FALSE(project->IsOpen());
        EXPECT_EQ(item(project)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        run(CWT_ProjectOpen, project);
        EXPECT_TRUE(project->IsOpen()) << "opened again by its command";
        EXPECT_TRUE(item(project)->isExpanded());
        EXPECT_GT(item(project)->childCount(), 0);
        om.Done_YOMDesign();
    }
    databases.reset();
    system.reset();
    handler.UnRegisterMethodClasses();
}

}  // namespace

namespace {

// The demo type opens on forms of its own: the general data and the layers,
// each registered and loaded by the program's input-mask registration, with
// an edit for every field the demo fills.
TEST_F(DemoDatabaseTest, TheDemoTypeHasItsGeneralDataAndLayerMasks)
{
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    ASSERT_NE(masks, nullptr);
    const struct {
        const QString& Owner;
        TQuarvoMaskType Type;
        QStringList Fields;
    } cases[] = {
        {QuarvoDemoObjectType,
         ymaskt_GeneralData,
         {QStringLiteral("LONGNAME"), QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
          QStringLiteral("ZCOORD"), QStringLiteral("DEPTH")}},
        {QuarvoDemoLayerTable,
         ymaskt_LayerData,
         {QStringLiteral("DEPTH"), QStringLiteral("PETRO"), QStringLiteral("COLOR")}},
    };
    for (const auto& c : cases) {
        TYClass_Mask* mask =
            masks->LoadQuarvoEditMask(c.Owner, c.Type, MaskSelection(mslop_AutoSelectPrimaryMask));
        ASSERT_NE(mask, nullptr) << c.Owner.toStdString();
        QStringList fields;
        const auto* page = QuarvoCast<TYClass_MaskPage>(mask->MaskPages()->At(0));
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < page->MaskItems()->Count(); ++i)
            if (const auto* edit = QuarvoCast<TYClass_MaskItem_Edit>(page->MaskItems()->At(i)))
                fields << edit->FieldName();
        EXPECT_EQ(fields, c.Fields) << c.Owner.toStdString();
    }
    // A second first start leaves the registered masks as they are.
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("SYSLIB/DEMOGEN.YSM")));
    EXPECT_FALSE(WriteQuarvoFirstStartFolder(Folder).contains(QStringLiteral("SYSLIB/MSKREG.SYS")));
}

}  // namespace
