// The geothermal portal's calculation on locations saved through the object
// layer: in the plain run on SQLite, in the server suites against each
// server of the test set-up.
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_RangeLegendItem.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QTemporaryDir>

namespace {

const auto* const RegisteredGeothermicEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class GeothermicObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit GeothermicObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions)
        : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

struct TGtTable {
    const char* Desc;
    quint16 Type;
    std::vector<const char*> Numbers;
    std::vector<const char*> Texts;
};

// Type "GT": the general data GTLOC with coordinates, elevation, final depth
// and geological position; the layer-description titles GTINT and their
// rows GTSV, whose version 1 is the layer-query result "SV_V0001".
const std::vector<TGtTable>& GtTables()
{
    static const std::vector<TGtTable> tables = {
        {"GTLOC", 1, {"XC", "YC", "ZCOORDB", "S1MAXDEPTH", "GISGW", "GEOLPOS"}, {"LONGNAME"}},
        {"GTINT", 18, {"INTV"}, {"INTGRUPPE"}},
        {"GTSV", 19, {"INTV", "DEPTHTO", "GLQWLF"}, {}},
    };
    return tables;
}

struct TGtLocation {
    const char* Project;
    const char* Name;
    double X, Y, Elevation, FinalDepth;
    std::vector<std::pair<double, double>> Rows;  // depth, conductivity
};

class GeothermicBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        EnsureQuarvoTableClass<TYClass_WASKGeothermic>();
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GT"));
        for (const TGtTable& t : GtTables()) {
            auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(t.Desc));
            s->GetDescription()->SetTab_Type(t.Type);
            s->GetDescription()->SetIsMainTab(t.Type == 1);
            TYClass_FieldDefs* f = s->GetFieldDefs();
            f->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            f->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            for (const char* name : t.Numbers)
                f->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20,
                            QByteArray(name) == "INTV" ? 0 : 3);
            for (const char* name : t.Texts)
                f->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
            type->CoreTableNames()->AddString(QString::fromLatin1(t.Desc));
        }
        ObjectTypes = std::make_unique<GeothermicObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        QStringList names;
        for (const TGtTable& t : GtTables())
            names << Table(QStringLiteral("LOC_") + QLatin1String(t.Desc));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            if (t.Prepared) names.append(Table(t.TableName));
        for (const QString& name : names)
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        for (const TGtTable& t : GtTables()) {
            auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            const TYClass_FieldDefs* own =
                Defs->FindDefinitionsCoreStructure(QString::fromLatin1(t.Desc))->GetFieldDefs();
            for (int i = 0; i < own->Count(); ++i) {
                const TYClass_FieldDef* f = own->Field(i);
                fields->AddField(f->Field_Name(), QString(f->Field_TypeC()), 20, f->Field_Dec());
            }
            Link().CheckTableInDB(Table(QStringLiteral("LOC_") + QLatin1String(t.Desc)), tddl_Create,
                                  fields.get());
        }
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (const char* id : {"ABC123", "XYZ789"}) {
            auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
            params->SetPrjID(QString::fromLatin1(id));
            params->SetPrjName(QString::fromLatin1(id));
            db->PROJECT_Create(*params);
        }
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        Params->InitParameters(
            *Lines({"ObjectTypeDescriptor=GT", "DepthField=DEPTHTO", "SearchTable=GTLOC", "SearchXField=XC",
                    "SearchYField=YC", "SearchX=10000", "SearchY=20000",
                    "CalculationDistances=5000,1000,2000", "DepthIntervals=40,50,abc,45,60"}));
    }
    void TearDown() override
    {
        Access.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    static QuarvoPtr<TYClass_StringList> Lines(std::initializer_list<const char*> Items)
    {
        auto list = TY_Quarvo::CreateRoot<TYClass_StringList>();
        for (const char* item : Items)
            list->AddString(QString::fromUtf8(item));
        return list;
    }
    static TYClass_Record* Row(TYClass_QuarvoObject& O, const char* Desc,
                               std::initializer_list<std::pair<const char*, QString>> Values)
    {
        TYClass_Table& t = *O.TABLES_TableNeeded(QString::fromLatin1(Desc));
        TYClass_Record* r = t.AppendObjectRecord(false);
        for (const auto& [name, value] : Values)
            r->SetValue(t.FindFieldIndex(QString::fromLatin1(name)), value);
        return r;
    }
    // Saves the location at the offset from the search point with its
    // layer-query result rows.
    void Save(const TGtLocation& L)
    {
        const QString project = QString::fromLatin1(L.Project);
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("GT"), project);
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *o, project, quint32(id));
        o->GENDATA_SetLongName(QString::fromLatin1(L.Name));
        const std::pair<const char*, double> general[] = {
            {"XC", 10000 + L.X}, {"YC", 20000 + L.Y}, {"ZCOORDB", L.Elevation}, {"S1MAXDEPTH", L.FinalDepth}};
        for (const auto& [name, value] : general)
            o->GENDATA_SetFieldContentReal(QString::fromLatin1(name), true, value);
        if (!L.Rows.empty()) Row(*o, "GTINT", {{"INTV", "1"}, {"INTGRUPPE", "GEO"}});
        for (const auto& [depth, value] : L.Rows)
            Row(*o, "GTSV",
                {{"INTV", "1"}, {"DEPTHTO", QString::number(depth)}, {"GLQWLF", QString::number(value)}});
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
    }
    QuarvoPtr<TYClass_QuarvoObject> Calculate()
    {
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
        Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
        return o;
    }
    static QStringList Column(const TYClass_Table* T, const char* Field)
    {
        QStringList out;
        const int index = T->FindFieldIndex(QString::fromLatin1(Field));
        for (int r = 0; r < T->GetRecordCount(); ++r)
            out << QString::number(T->GetRecord(r)->GetValueReal(index));
        return out;
    }
    static QStringList Names(const TYClass_QuarvoObject& O)
    {
        QStringList out;
        const TYClass_Table* t = O.TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
        for (int r = 0; t && r < t->GetRecordCount(); ++r)
            out << t->GetRecord(r)->GetValue(5);
        return out;
    }
    // The interval rows as "from-to:mean/count/class".
    static QStringList Intervals(const TYClass_QuarvoObject& O)
    {
        QStringList out;
        const TYClass_Table* t = O.TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
        for (int r = 0; t && r < t->GetRecordCount(); ++r) {
            const TYClass_Record* row = t->GetRecord(r);
            out << QStringLiteral("%1-%2:%3/%4/%5")
                       .arg(row->GetValueReal(7))
                       .arg(row->GetValueReal(8))
                       .arg(row->GetValueReal(3))
                       .arg(row->GetValueInt(6))
                       .arg(row->GetValueInt(9));
        }
        return out;
    }
    // B1 at 900 m covers 0-30 m; B2 at 1500 m, 5 m higher, covers 0-60 m
    // of its own depth; one at 6000 m lies outside the search square, one at
    // 4500/4500 inside it but farther than 5000 m; the nearest of all
    // belongs to a project the user may not see.
    void SaveTheArea()
    {
        Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
        Save({"ABC123", "B2", 0, 1500, 105, 60, {{20, 1}, {22, 0}, {65, 3}}});
        Save({"ABC123", "FAR", 6000, 0, 100, 60, {{60, 9}}});
        Save({"ABC123", "CORNER", 4500, 4500, 100, 60, {{60, 9}}});
        Save({"XYZ789", "HIDDEN", 100, 0, 100, 60, {{60, 50}}});
        // The other project leaves the database's project list.
        Link().ExecuteSQL(QStringLiteral("DELETE FROM ") + db->SQL_GetTableName(QStringLiteral("PRJMGR")) +
                              QStringLiteral(" WHERE PRJ_ID = :ID"),
                          {{QStringLiteral("ID"), QStringLiteral("XYZ789")}});
        db->ForgetProjectList();
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<GeothermicObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_WASKGeothermic> Params;
};

class ObjectGraphicsSystemsGeothermic : public DatabaseTest::OnSystemUnderTest<GeothermicBase> {};

TEST_F(ObjectGraphicsSystemsGeothermic, TheNearerLocationsCoverTheIntervalsFirst)
{
    SaveTheArea();
    RecordingActionWindow window;
    QuarvoPtr<TYClass_QuarvoObject> o;
    const QString log = DatabaseTest::LoggedSQL([&] { o = Calculate(); });

    EXPECT_EQ(o->GENDATA_GetLongName(), QStringLiteral("WASK Geothermieportal"));
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("XC")), 10000);
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("YC")), 20000);
    // The elevation of the nearest location counted.
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")), 100);
    EXPECT_EQ(o->GENDATA_GetFieldContentInteger(QStringLiteral("GEOTHCALC")), 1);

    const TYClass_Table* found = o->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Names(*o), (QStringList{"B1", "B2"}));
    EXPECT_EQ(Column(found, "Abstand"), (QStringList{"900", "1500"}));
    EXPECT_EQ(Column(found, "Bereich von"), (QStringList{"0", "0"})) << "B2 lies 5 m above the point";
    EXPECT_EQ(Column(found, "Bereich bis"), (QStringList{"30", "55"}));
    EXPECT_EQ(Column(found, "Verwendet"), (QStringList{"1", "1"}));

    // 0-40: B1 gives 30 m of 2 (class 1), B2 only the 10 m below 30 of 3
    // (class 2); B2's row without a value leaves its thickness to the next.
    EXPECT_EQ(Intervals(*o), (QStringList{"0-40:2.25/2/2", "40-50:3/1/2", "50-60:3/1/2"}));
    EXPECT_EQ(window.Captions, (QList<quint32>{1494}));
    EXPECT_EQ(window.Texts, (QStringList{"B1", "B2"}));

    // The bounds are bound, and the final statement is in the SQL log.
    EXPECT_TRUE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive)) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("15000"))) << log.toStdString();
}

TEST_F(ObjectGraphicsSystemsGeothermic, NothingFoundGivesNoIntervalRows)
{
    Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
    Params->SetSearchX(-90000);
    auto o = TYClass_QuarvoObject::Database_Create(db.get());
    o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
    o->GENDATA_SetFieldContentInteger(QStringLiteral("GEOTHCALC"), 0, true);
    Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
    EXPECT_EQ(o->GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB")), -1);
    EXPECT_NE(o->GENDATA_GetFieldContentInteger(QStringLiteral("GEOTHCALC")), 1);
    ASSERT_NE(o->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG")), nullptr);
    EXPECT_TRUE(Intervals(*o).isEmpty());
    EXPECT_TRUE(Names(*o).isEmpty());
    // A second calculation on the same type adds no field twice.
    Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *Params);
    EXPECT_EQ(o->TABLES_FindDataStructure(QStringLiteral("%SEARCHRESULT"))->GetFieldDefs()->Count(), 13);
}

TEST_F(ObjectGraphicsSystemsGeothermic, TheExtraConditionIsBoundOrRefused)
{
    SaveTheArea();
    const struct {
        const char* Condition;
        quint16 Error;
        QStringList Found;
    } cases[] = {
        {"S1MAXDEPTH > 50", 0, {"B2"}},
        {"s1maxdepth BETWEEN 10 AND 40 OR LONGNAME = 'B2'", 0, {"B1", "B2"}},
        {"LONGNAME LIKE 'B%' AND S1MAXDEPTH < 40", 0, {"B1"}},
        {"1=1; DROP TABLE X", 6927, {}},
        {"S1MAXDEPTH > 0 OR 1=1", 6927, {}},
        {"S1MAXDEPTH > 0; DELETE FROM LOC_GTLOC", 6927, {}},
        {"NOSUCHFIELD > 1", 6927, {}},
        {"S1MAXDEPTH > 0 AND", 6927, {}},
    };
    for (const auto& c : cases) {
        Params->SetSearchCondition(QString::fromLatin1(c.Condition));
        QuarvoPtr<TYClass_QuarvoObject> o;
        quint16 error = 0;
        const QString log = DatabaseTest::LoggedSQL([&] {
            try {
                o = Calculate();
            } catch (const EQuarvoError& e) {
                error = e.GDError();
            }
        });
        EXPECT_EQ(error, c.Error) << c.Condition;
        if (c.Error) {
            EXPECT_FALSE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive))
                << c.Condition << ": nothing is read\n"
                << log.toStdString();
        } else {
            EXPECT_EQ(Names(*o), c.Found) << c.Condition;
        }
    }
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_GTLOC"))), 5) << "nothing was deleted";
}

TEST_F(ObjectGraphicsSystemsGeothermic, TheTableAndFieldsMustBeThoseOfTheLocationStructure)
{
    Save({"ABC123", "B1", 900, 0, 100, 30, {{30, 2}}});
    const struct {
        const char* Table;
        const char* XField;
    } cases[] = {{"GTSV", "XC"}, {"NOSUCH", "XC"}, {"GTLOC", "XC FROM LOC_GTLOC --"}, {"GTLOC", "NOSUCH"}};
    for (const auto& c : cases) {
        Params->SetSearchTable(QString::fromLatin1(c.Table));
        Params->SetSearchXField(QString::fromLatin1(c.XField));
        quint16 error = 0;
        const QString log = DatabaseTest::LoggedSQL([&] {
            try {
                Calculate();
            } catch (const EQuarvoError& e) {
                error = e.GDError();
            }
        });
        EXPECT_EQ(error, 6931) << c.Table << " " << c.XField;
        EXPECT_FALSE(log.contains(QLatin1String("LOC_GTLOC"), Qt::CaseInsensitive)) << log.toStdString();
    }
}

TEST_F(ObjectGraphicsSystemsGeothermic, ACancelEndsTheWalkAndKeepsWhatWasAdded)
{
    SaveTheArea();
    RecordingActionWindow window;
    window.CancelAfter = 2;
    auto o = Calculate();
    EXPECT_EQ(window.Texts, (QStringList{"B1", "B2"}));
    EXPECT_EQ(Names(*o), (QStringList{"B1"}));
    EXPECT_EQ(Intervals(*o), (QStringList{"0-30:2/1/1"}));
    EXPECT_EQ(window.Stops, window.Starts);
}

// The map settings cannot be honoured without the maps subsystem: they fail
// instead of being left out.
TEST_F(ObjectGraphicsSystemsGeothermic, MapSettingsNeedTheMapServices)
{
    const std::function<void(TYClass_WASKGeothermic&)> settings[] = {
        [](TYClass_WASKGeothermic& W) { W.SetDGMFile(QStringLiteral("dgm.tif")); },
        [](TYClass_WASKGeothermic& W) {
            W.SetGeolPosShape(QStringLiteral("geol.shp"));
            W.SetGeolPosField(QStringLiteral("POS"));
        },
    };
    for (const auto& set : settings) {
        auto params = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        params->AssignClass(Params.get());
        set(*params);
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        o->RUNTIME_Initialisation(*Defs, QStringLiteral("GT"));
        try {
            Graphics->WASK_CalculateGeothermic_PrepareForGraphic(*o, *db, *params);
            ADD_FAILURE() << "no error";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_ServiceNotRegistered);
        }
    }
}

// The legends of a layer-query file in the program data folder classify each
// interval's mean (field 4) and its distance class (field 5) by the position
// of the range that admits it; a legend file outside the data folders is
// not read.
TEST_F(ObjectGraphicsSystemsGeothermic, TheLegendsClassifyTheMeanAndTheDistanceClass)
{
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoQueriesClassRegistration();
    RegisterQuarvoCoreClasses();
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    const TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, registration.get()};
    QTemporaryDir data, elsewhere;
    ASSERT_NE(CreateQuarvoConfig(data.path() + QLatin1Char('/')), nullptr);
    CreateQuarvoLayerQueries(nullptr);
    struct TFree {
        ~TFree()
        {
            FreeQuarvoLayerQueries();
            FreeQuarvoConfig();
        }
    } freed;

    auto query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    const auto addLegend = [&](std::initializer_list<std::pair<double, double>> Ranges) {
        auto* geo = query->Execute()->Geothermics()->AddGeothermic();
        for (const auto& [from, to] : Ranges) {
            TYClass_RangeLegendItem* item = geo->Legend()->AddItem();
            item->SetMinState(trltc_Equal);
            item->SetMinValue(from);
            item->SetMaxState(trltc_notEqual);
            item->SetMaxValue(to);
        }
        return geo->GeothermicID();
    };
    // Means 2.25, 3, 3: ranges 1 and 3; distance classes 2, 2, 2: range 2.
    const int wlf = addLegend({{0, 2.5}, {2.5, 2.9}, {2.9, 10}});
    const int dis = addLegend({{1, 2}, {2, 3}});
    ASSERT_NE(wlf, dis);
    query->SaveQuarvoClassToFile(QDir(data.path()).filePath(QStringLiteral("legend.YLQ")));
    query->SaveQuarvoClassToFile(QDir(elsewhere.path()).filePath(QStringLiteral("legend.YLQ")));

    SaveTheArea();
    const auto classes = [&](const QString& LegendFile) {
        Params->SetLegendFile(LegendFile);
        Params->SetWLFLegendID(wlf);
        Params->SetDISLegendID(dis);
        auto o = Calculate();
        QStringList out;
        const TYClass_Table* t = o->TABLES_FindTable(QStringLiteral("%GEOTHERMICLOG"));
        for (int r = 0; t && r < t->GetRecordCount(); ++r)
            out << t->GetRecord(r)->GetValue(4) + u'/' + t->GetRecord(r)->GetValue(5);
        return out;
    };
    EXPECT_EQ(classes(QStringLiteral("legend.YLQ")), (QStringList{"1/2", "3/2", "3/2"}));
    const TYClass_Dictionary* dic = registration->LoadedDictionary(QStringLiteral("%IMDBWLF"));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->Codes()->Count(), 3);
    EXPECT_EQ(classes(QDir(elsewhere.path()).filePath(QStringLiteral("legend.YLQ"))),
              (QStringList{"/", "/", "/"}));
}

}  // namespace
