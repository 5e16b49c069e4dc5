// A whole location computed for a log: saved through the object layer into
// a new database, loaded through a graphic's objects cache, and its layer
// pictures, samples, well pictures and data sequences computed; in the
// plain run on SQLite, in the server suites against each server.
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_Well.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOLogger.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const auto* const RegisteredLocationEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

struct TTableLine {
    const char* Desc;
    quint16 Type;
    std::vector<std::pair<const char*, const char*>> Fields;  // name, type
    bool Main = false;
};

// Type "LG": general data LGLOC, layers LGLAY (type 2, PETRO coded), samples
// LGPRB, the data-sequence register LGREG (main: values as blobs) and its
// values LGVAL, the well in version tables only, as a type with well
// versions keeps it: borehole sections LGBLV, backfill LGVFV, pipes LGELV
// (types 27 to 29) and the filters IBSPDATA (31), edited in the working
// tables the object derives from them; the groundwater levels drilled and at
// rest as general-data sign fields; the dictionaries PET and ELC (its "F" a
// measuring point) registered as the program registers them.
class LocationBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    static const std::vector<TTableLine>& Tables()
    {
        static const std::vector<TTableLine> tables = {
            {"LGLOC", 1, {{"LONGNAME", "C"}, {"GWDRILL", "N"}, {"GWREST", "N"}}, true},
            {"LGLAY", 2, {{"DEPTH", "N"}, {"PETRO", "C"}}},
            {"LGPRB", 9, {{"INVID", "C"}, {"SMPBEG", "N"}, {"SMPEND", "N"}, {"VAL", "C"}}},
            {"LGREG", 10, {{"SNDID", "N"}, {"SNDNAME", "C"}, {"SNDDATA", "B"}}, true},
            {"LGVAL", 11, {{"SNDID", "N"}, {"DEPTH", "C"}, {"SNDVALUE", "C"}}},
            {"LGBLV", 27, {{"INTV", "N"}, {"BLBEG", "N"}, {"BLEND", "N"}, {"BLWIDE", "N"}}},
            {"LGVFV", 28, {{"INTV", "N"}, {"VFBEG", "N"}, {"VFEND", "N"}, {"VFCODE", "C"}}},
            {"LGELV",
             29,
             {{"INTV", "N"},
              {"TOURID", "N"},
              {"ELBEG", "N"},
              {"ELEND", "N"},
              {"ELWIDE", "N"},
              {"ELCODE", "C"},
              {"INVID", "C"}}},
            // The filters of the versions, under the name whose filter
            // records carry the water level at rest of their measuring point.
            {"IBSPDATA",
             31,
             {{"INTV", "N"}, {"INVID", "C"}, {"INVZBEG", "N"}, {"INVZEND", "N"}, {"SPDSTGW", "N"}}},
        };
        return tables;
    }
    void RegisterClasses() override
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("LG"));
        for (const TTableLine& t : Tables()) {
            TYClass_FieldDefs* f = AddTypeCoreStructure(*Defs, *type, t.Desc, t.Type, t.Main);
            for (const auto& [name, kind] : t.Fields)
                f->AddField(QString::fromLatin1(name), QString::fromLatin1(kind), *kind == 'B' ? 0 : 20,
                            *kind == 'N' && QByteArray(name).contains("ID") == false &&
                                    QByteArray(name) != "INTV"
                                ? 3
                                : 0);
        }
        Field("LGLAY", "PETRO")->SetField_Dic(QStringLiteral("PET"));
        Field("LGLAY", "PETRO")->SetItemOption(6, 2, true);
        Field("LGELV", "ELCODE")->SetField_Dic(QStringLiteral("ELC"));
        // Stored in metres, shown in centimetres in the test's unit system.
        // The groundwater sign kinds 1 (drilled) and 2 (at rest).
        Field("LGLOC", "GWDRILL")->SetItemOption(6, 2, true);
        Field("LGLOC", "GWREST")->SetItemOption(6, 3, true);
        for (const auto& [desc, name] :
             {std::pair{"LGLAY", "DEPTH"}, std::pair{"LGPRB", "SMPBEG"}, std::pair{"LGPRB", "SMPEND"},
              std::pair{"LGLOC", "GWDRILL"}, std::pair{"LGLOC", "GWREST"}}) {
            TYClass_FieldDef* f = Field(desc, name);
            f->SetField_Unit(QStringLiteral("m"));
            auto* view = f->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
            view->SetUnitSymbol(QStringLiteral("cm"));
            view->SetFormat(QStringLiteral("20.1"));
            view->UnitSystems()->AddString(Centimetres);
        }
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        SetQuarvoObjectGraphicPreparation(Graphics.get());
        Dictionary("PET", {{"G", 10, 1, 0x0000FF}, {"S", 10, 2, 0x00FF00}});
        Dictionary("ELC", {{"R", 10, 0, 0}, {"F", 10, 0, 0}});
        Dictionaries.back()
            ->Codes()
            ->SEARCH_SearchCode(QStringLiteral("F"), false)
            ->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
    }
    void RemoveService() override
    {
        Registration.reset();
        SetQuarvoObjectGraphicPreparation(nullptr);
        Graphics.reset();
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        QStringList names;
        for (const TTableLine& t : Tables())
            names << QStringLiteral("LOC_") + QLatin1String(t.Desc);
        DropTablesAndSystemTables(names);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        // The fields' own lengths: 20, the blobs 0.
        for (const TTableLine& t : Tables())
            CreateLocTable(QString::fromLatin1(t.Desc),
                           *Defs->FindDefinitionsCoreStructure(QString::fromLatin1(t.Desc))->GetFieldDefs());
        Catalogue = std::make_unique<TablesTest::ScopedUnitCatalogue>();
        ASSERT_TRUE(UnitDir.isValid());
        TYClass_UnitSystemsHolder* systems = CreateQuarvoUnitSystems(UnitDir.path() + u'/');
        ASSERT_TRUE(systems);
        systems->GetUnitSystems()->AddClassToCollection<TYClass_UnitSystem>()->SetGUID(Centimetres);
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Project->SetPrjID(QStringLiteral("ABC123"));
        Project->SetPrjName(QStringLiteral("Harbour"));
        db->PROJECT_Create(*Project);
    }
    void TearDown() override
    {
        Access.reset();
        FreeQuarvoUnitSystems();
        Catalogue.reset();
        PreparedDatabaseTestBase::TearDown();
    }
    TYClass_FieldDef* Field(const char* Desc, const char* Name)
    {
        return Defs->FindDefinitionsCoreStructure(QString::fromLatin1(Desc))
            ->GetFieldDefs()
            ->FindFieldDef(QString::fromLatin1(Name));
    }
    struct TCodeLine {
        const char* Code;
        int Intensity;
        int Sign;
        quint32 Back;
    };
    void Dictionary(const char* Desc, std::initializer_list<TCodeLine> Codes)
    {
        QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(QString::fromLatin1(Desc));
        dic->Description()->SetDelimiters(QStringLiteral(",;"));
        for (const TCodeLine& line : Codes) {
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(line.Code));
            code->SetDefaultLong(QString::fromLatin1(line.Code));
            TYClass_DictionaryCodeSign* sign = code->DefaultCodeDef()->Sign();
            sign->SetIntensity(quint8(line.Intensity));
            sign->SetSign1(quint16(line.Sign));
            sign->SetBackColor(line.Back);
        }
        dic->REFRESH_CodesRuntimes();
        Dictionaries.push_back(std::move(dic));
        Lookup.Add(Dictionaries.back().get());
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
    // The location: layers to 2.5 and 4 m (one more without depth, one of
    // an unknown code when asked), two samples, borehole 0-4 m, a backfill,
    // a pipe over a filter whose water level at rest is 3 m, and two data
    // sequences.
    void SaveLocation(bool Faulty, qint32& AID)
    {
        const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("LG"), QStringLiteral("ABC123"));
        AID = id;
        auto o = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *o, QStringLiteral("ABC123"), quint32(id));
        o->GENDATA_SetLongName(QStringLiteral("B1"));
        o->GENDATA_SetFieldContent(QStringLiteral("GWDRILL"), QStringLiteral("1.8"), false, true);
        o->GENDATA_SetFieldContent(QStringLiteral("GWREST"), QStringLiteral("1.2"), false, true);
        Row(*o, "LGLAY", {{"DEPTH", "2.5"}, {"PETRO", "G"}});
        Row(*o, "LGLAY", {{"DEPTH", Faulty ? "" : "3"}, {"PETRO", "S"}});
        Row(*o, "LGLAY", {{"DEPTH", "4"}, {"PETRO", Faulty ? "Q" : "S"}});
        Row(*o, "LGPRB", {{"INVID", "P1"}, {"SMPBEG", "0.5"}, {"SMPEND", "1"}, {"VAL", "7"}});
        Row(*o, "LGPRB", {{"INVID", "P2"}, {"SMPBEG", "2"}, {"SMPEND", "3"}, {"VAL", "9"}});
        // The working tables of the well, derived from its version tables.
        Row(*o, "$%ABBL", {{"BLBEG", "0"}, {"BLEND", "4"}, {"BLWIDE", "300"}});
        Row(*o, "$%ABVF", {{"VFBEG", "0"}, {"VFEND", "4"}});
        Row(*o, "$%ABRT",
            {{"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "2"}, {"ELWIDE", "100"}, {"ELCODE", "R"}});
        Row(*o, "$%ABRT",
            {{"TOURID", "1"}, {"ELBEG", "2"}, {"ELEND", "4"}, {"ELWIDE", "100"}, {"ELCODE", "F"}});
        // Edited in the working tables and handed to its version, as the
        // well editor does: the version tables are written whole, once a
        // version was handed to them; the working tables are never stored.
        for (int working : {4, 5, 6})
            o->WELL_UpdateDataFromVersion(1, working);
        // Handing over the pipes gave the filter pipe its INVID and its
        // filter record in the version's filters; its water level at rest
        // is entered there.
        TYClass_Table* filters = o->TABLES_FindTableByType(31);
        ASSERT_NE(filters, nullptr);
        ASSERT_EQ(filters->GetRecordCount(), 1);
        EXPECT_FALSE(filters->GetRecord(0)->GetValue(QStringLiteral("INVID")).isEmpty());
        filters->GetRecord(0)->SetValue(QStringLiteral("SPDSTGW"), QStringLiteral("3"));
        // A second version with a wider borehole.
        TYClass_Table* boreholes = o->TABLES_TableNeeded(4);
        boreholes->GetRecord(0)->SetValue(boreholes->FindFieldIndex(QStringLiteral("BLWIDE")),
                                          QStringLiteral("500"));
        o->WELL_UpdateDataFromVersion(2, 4);
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
        const std::tuple<int, const char*, QStringList> sequences[] = {{1, "CPT", {"1\t5", "2\t6"}},
                                                                       {2, "SPT", {"3\t8"}}};
        for (const auto& [sid, name, values] : sequences)
            Row(*o, "LGREG", {{"SNDID", QString::number(sid)}, {"SNDNAME", QString::fromLatin1(name)}});
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
        // The values go into the register's blobs from the object's
        // temporary tables when the register rows are saved as updated.
        o->TTABS_CreateTempTableSet(CatT_DataSequence);
        for (const auto& [sid, name, values] : sequences) {
            // Making the set gave each registered sequence its table.
            TYClass_Table* temp = o->TTABS_FindTempTable(CatT_DataSequence, sid);
            ASSERT_NE(temp, nullptr) << name;
            for (const QString& line : values) {
                TYClass_Record* r = temp->AppendObjectRecord(false);
                r->SetValue(temp->FindFieldIndex(QStringLiteral("SNDID")), QString::number(sid));
                r->SetValue(temp->FindFieldIndex(QStringLiteral("DEPTH")), line.section(u'\t', 0, 0));
                r->SetValue(temp->FindFieldIndex(QStringLiteral("SNDVALUE")), line.section(u'\t', 1, 1));
            }
        }
        TYClass_Table* reg = o->TABLES_TableNeeded(QStringLiteral("LGREG"));
        for (int i = 0; i < reg->GetRecordCount(); ++i)
            reg->GetRecord(i)->SetRecordState(trst_update);
        Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
    }
    TYClass_QuarvoObject& LoadForGraphic(qint32 AID)
    {
        TYClass_LoadedQuarvoObject* loaded =
            Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), Centimetres, AID, *Project);
        return *loaded->LoadedObject();
    }
    static QString Layers(const TSVO_LayerPics& Pics)
    {
        QStringList out;
        for (const TSVO_LayerPic* p : Pics)
            out << QStringLiteral("%1-%2:%3/%4")
                       .arg(p->HG)
                       .arg(p->LG)
                       .arg(p->FillSign.MainSignsC ? p->FillSign.MainSigns[0].Index : 0)
                       .arg(p->FillSign.MainSignsC ? p->FillSign.MainSigns[0].BackColor : 0, 0, 16);
        return out.join(u' ');
    }

    const QString Centimetres = QStringLiteral("{6C0C2B64-5E07-4C0B-9E73-UNITS-CM}");
    std::unique_ptr<TablesTest::ScopedUnitCatalogue> Catalogue;
    QTemporaryDir UnitDir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_ProjectParams> Project;
    TDictionaryListLookup Lookup;
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
};

class ObjectGraphicsSystemsLocation : public DatabaseTest::OnSystemUnderTest<LocationBase> {};

TEST_F(ObjectGraphicsSystemsLocation, ASavedLocationGivesItsLogPictures)
{
    qint32 id = 0;
    ASSERT_NO_FATAL_FAILURE(SaveLocation(false, id));
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    TYClass_QuarvoObject& o = LoadForGraphic(id);

    TSVO_LayerPics layers;
    layers.ATRCDrv = 0;
    layers.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(o, QStringLiteral("LGLAY"), layers));
    // Stored in m, loaded in the test's unit system in cm.
    EXPECT_EQ(Layers(layers), "0-250:1/ff 250-300:2/ff00 300-400:2/ff00");

    TSVO_SamplePics samples;
    EXPECT_EQ(Graphics->SAMPLES_CalculatePictures(
                  o, 0, 0, QString(), 0, 0, 1, true, QString(), QStringLiteral("$VAL$"), QString(), QString(),
                  false, QString(), samples, QStringLiteral("SMPBEG"), QStringLiteral("SMPEND")),
              0);
    ASSERT_EQ(samples.Count(), 2);
    EXPECT_EQ(samples.At(1)->TheText, "9");
    EXPECT_EQ(samples.At(1)->HG, 200);
    EXPECT_EQ(samples.At(1)->LG, 300);

    TSVO_DrawWellElements well;
    auto piezometers = TY_Quarvo::CreateRoot<TYClass_Piezometers>();
    auto text = TY_Quarvo::CreateRoot<TYClass_WellText>();
    well.WellGraphicOptions->SetDrawBackfill(true);
    well.WellGraphicOptions->SetDrawCasing(true);
    Graphics->WELL_CalcPictures(o, 1, well, *piezometers, *text, 1, QString());
    EXPECT_EQ(well.MaxBoreholeDiameter, 300);
    EXPECT_EQ(well.MaxCasingDiameter, 100);
    ASSERT_EQ(well.BackFillElements.Count(), 1);
    EXPECT_EQ(well.BackFillElements.At(0)->Diameter, 300);
    // The pipe, the filter and the filter's water level: a marker of its
    // string at that depth, with the borehole's diameter there.
    ASSERT_EQ(well.CasingElements.Count(), 3);
    const TSVO_WellPic* marker = well.CasingElements.At(2);
    EXPECT_EQ(marker->DrawType, 4);
    EXPECT_EQ(marker->DrawOrder, 7);
    EXPECT_EQ(marker->Folge, 1);
    EXPECT_DOUBLE_EQ(marker->HG, 3);
    EXPECT_DOUBLE_EQ(marker->LG, 3);
    EXPECT_DOUBLE_EQ(marker->Dum, 0);
    EXPECT_DOUBLE_EQ(marker->HGBLDum, 300);
    EXPECT_DOUBLE_EQ(well.CasingElements.At(0)->HG, 0);
    EXPECT_DOUBLE_EQ(well.CasingElements.At(1)->HG, 2);
    // The log column's filter pictures: the filter pipe, its code's long text as legend.
    TSVO_WellPics filterPics;
    ASSERT_TRUE(Graphics->WELL_CalcFILPics(o, 1, 0, filterPics));
    ASSERT_EQ(filterPics.Count(), 1);
    EXPECT_DOUBLE_EQ(filterPics.At(0)->HG, 2);
    EXPECT_DOUBLE_EQ(filterPics.At(0)->LG, 4);
    EXPECT_EQ(filterPics.At(0)->LegendText, "F");
    TSVO_WellPics noFilters;
    EXPECT_FALSE(Graphics->WELL_CalcFILPics(o, 2, 0, noFilters));
    // Read from the version tables: the second version has its own borehole and no pipes.
    Graphics->WELL_CalcPictures(o, 2, well, *piezometers, *text, 1, QString());
    EXPECT_EQ(well.MaxBoreholeDiameter, 500);
    EXPECT_EQ(well.CasingElements.Count(), 0);

    // The groundwater pair, at its depths in the unit system's centimetres.
    TSVO_GWaterPics water;
    int drawType = -1;
    ASSERT_TRUE(o.GWATER_CalculatePictures(QString(), water, drawType));
    ASSERT_EQ(water.Count(), 2);
    EXPECT_DOUBLE_EQ(water.At(0)->LG, 120);
    EXPECT_EQ(water.At(0)->GWType, 2);
    EXPECT_DOUBLE_EQ(water.At(1)->LG, 180);
    EXPECT_EQ(water.At(1)->GWType, 1);
    // Each from its general-data field, no record of a table, no text.
    ASSERT_TRUE(water.At(0)->DBFieldDef && water.At(1)->DBFieldDef);
    EXPECT_EQ(water.At(0)->DBFieldDef->Field_Name(), "GWREST");
    EXPECT_EQ(water.At(1)->DBFieldDef->Field_Name(), "GWDRILL");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(water.At(i)->SNumb, -1) << i;
        EXPECT_TRUE(water.At(i)->Txt.isEmpty()) << i;
    }

    // Each blob is read once, however often the sequences are asked for.
    const QString log = DatabaseTest::LoggedSQL([&] {
        Graphics->DATASEQ_CheckLoadData(o, *db, false, QString(), QString());
        Graphics->DATASEQ_CheckLoadData(o, *db, false, QString(), QStringList{"CPT", "spt"});
    });
    EXPECT_EQ(log.count(QStringLiteral("SNDDATA")), 2) << log.toStdString();
    const TYClass_Table* cpt = o.TTABS_FindTempTable(CatT_DataSequence, 1);
    const TYClass_Table* spt = o.TTABS_FindTempTable(CatT_DataSequence, 2);
    ASSERT_TRUE(cpt && spt);
    EXPECT_EQ(cpt->GetRecordCount(), 2);
    EXPECT_EQ(spt->GetRecordCount(), 1);
}

TEST_F(ObjectGraphicsSystemsLocation, AnEmptyDepthAndAnUnknownCodeCostOnePictureAndOneSign)
{
    qint32 id = 0;
    ASSERT_NO_FATAL_FAILURE(SaveLocation(true, id));
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    TYClass_QuarvoObject& o = LoadForGraphic(id);
    TSVO_LayerPics layers;
    layers.ATRCDrv = 0;
    layers.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(o, QStringLiteral("LGLAY"), layers));
    EXPECT_EQ(Layers(layers), "0-250:1/ff 250-400:0/0");
    EXPECT_EQ(layers.At(1)->FillSign.MainSignsC, 0);
}

TEST_F(ObjectGraphicsSystemsLocation, ABlobThatCannotBeReadRaisesAfterTheSequencesBeforeIt)
{
    qint32 id = 0;
    ASSERT_NO_FATAL_FAILURE(SaveLocation(false, id));
    // The second sequence's blob is no archive.
    TQuarvoStream garbage(QByteArray("not an archive"));
    Link().YDO_PutBlobData(Table(QStringLiteral("LOC_LGREG")), QStringLiteral("SNDDATA"),
                           QStringLiteral("PRJ_ID = :P AND LOCID = :L AND SNDID = 2"),
                           {{QStringLiteral("P"), QStringLiteral("ABC123")}, {QStringLiteral("L"), id}},
                           garbage);
    ASSERT_TRUE(db->PROJECT_Needed(QStringLiteral("ABC123")));
    TYClass_QuarvoObject& o = LoadForGraphic(id);
    QStringList lines;
    try {
        Graphics->DATASEQ_CheckLoadData(o, *db, false, QString(), QString());
        ADD_FAILURE() << "no error";
    } catch (...) {
        GetQuarvoErrorLines(std::current_exception(), lines);
    }
    EXPECT_TRUE(lines.contains(GetResString(2014))) << lines.join(u'|').toStdString();
    const TYClass_Table* reg = o.TABLES_FindTableByType(10);
    ASSERT_EQ(reg->GetRecordCount(), 2);
    // Those read before the failing one (in the register's order, which a
    // server may choose) stay loaded; the failing one does not.
    bool beforeFailing = true;
    for (int i = 0; i < reg->GetRecordCount(); ++i) {
        const TYClass_Record* r = reg->GetRecord(i);
        if (r->GetValueInt(2) == 2) beforeFailing = false;
        EXPECT_EQ(r->RecordSelected, beforeFailing) << r->GetValue(3).toStdString();
    }
    // Asked again, only the failing one is read.
    const QString log = DatabaseTest::LoggedSQL(
        [&] { EXPECT_ANY_THROW(Graphics->DATASEQ_CheckLoadData(o, *db, false, QString(), QString())); });
    EXPECT_EQ(log.count(QStringLiteral("SNDDATA")), 1) << log.toStdString();
}

}  // namespace
