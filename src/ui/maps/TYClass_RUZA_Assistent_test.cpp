// The digitising assistant on the database "Geo" of the map view's fixture
// with an object type "WELL" whose geometry table takes points: the step
// order and validity, the stored first step and field mapping, the replace
// list, the one object made on entering the mask step and what SaveFinal
// writes (or refuses), no object left behind by an abandoned assistant, and
// the whole run over a map window with a shapefile layer of NAME and PROJ.
#include "ui/maps/TYClass_RUZA_Assistent.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_DocumentItem.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/YOM_DocumentArchiveModel.h"
#include "ui/maps/FRM_RUZA_AssistentSteps.h"
#include "ui/maps/TLayerCreator.h"
#include "ui/maps/TMethRUZA.h"
#include "ui/maps/TQuarvo_GisViewerWnd.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"
#include "ui/maps/WebMapTestSupport.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <QProcess>

#include <gtest/gtest.h>

using namespace WebMapTest;

namespace {

// cs2cs of PROJ on one point (both systems east first). The program takes
// 3785 as 3857 (PROJ reaches other datums from its 3785 only by a ballpark
// conversion), so the reference does too.
std::optional<QPointF> AssistentCs2cs(int From, int To, double X, double Y)
{
    const auto webMercator = [](int Code) { return Code == 3785 ? 3857 : Code; };
    From = webMercator(From);
    To = webMercator(To);
    QProcess process;
    process.start(QStringLiteral("cs2cs"),
                  {QStringLiteral("-f"), QStringLiteral("%.9f"), QStringLiteral("EPSG:%1").arg(From),
                   QStringLiteral("EPSG:%1").arg(To)});
    // A machine without cs2cs ends here with no value. The callers assert has_value(), so the run
    // then fails with the text "cs2cs of PROJ" instead of comparing against a made-up point.
    if (!process.waitForStarted(3000)) return std::nullopt;
    process.write(QByteArray::number(X, 'f', 9) + ' ' + QByteArray::number(Y, 'f', 9) + '\n');
    // cs2cs reads points until its input ends. Without closing the channel it would go on waiting,
    // and waitForFinished() would run into its 4 seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished(4000)) return std::nullopt;
    // cs2cs separates the numbers with a tab and ends the line with a newline. simplified() turns
    // each run of white space into one space, so the split gives x, y and then the height, which
    // is ignored.
    const QList<QByteArray> parts = process.readAllStandardOutput().simplified().split(' ');
    if (parts.size() < 2) return std::nullopt;
    return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

// The environment has to be registered before RUN_ALL_TESTS(), which the initialiser of a
// namespace-level variable achieves. GoogleTest takes ownership of the object, so nothing here
// deletes it.
const auto* const AssistentServerEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Builds one line of the mapping list: Mapping("Name", "LONGNAME", "wells.shp.NAME") gives "Name
// [LONGNAME] =wells.shp.NAME". The same form serves for mappings, with a layer field after the
// equals sign, and for resolved values, with the content itself there. An empty Value gives an
// unmapped line.
QString Mapping(const char* Name, const char* Field, const QString& Value)
{
    return QStringLiteral("%1 [%2] =%3").arg(QString::fromLatin1(Name), QString::fromLatin1(Field), Value);
}

// Fixture for the assistant without a map window. SetUp describes the type WELL in the
// definitions, creates the matching SQL tables and registers the four steps; the helpers then
// reach the session, the serializer and single steps through Wizard, so they must not be called
// once a test has reset it.
class Assistent : public WebMapFixture {
protected:
    void SetUp() override
    {
        WebMapFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the code below would go on with a database that may not be there.
        if (HasFatalFailure()) return;
        RegisterQuarvoAssistentClasses();
        // The tests compare messages word for word, so these texts are part of the expected
        // results. 11005 is the frame of the caption: with step 1, count 4 and text 11006 it
        // becomes "Step 1 of 4: Choose object type and destination project".
        for (auto [id, text] :
             {std::pair{11000, "First select the type of object to be created."},
              std::pair{11001, "Please choose a project assignment."},
              std::pair{11002, "Now create a geometry directly in the map window."},
              std::pair{11004, "Now you can assign content from the map to Quarvo data fields."},
              std::pair{11005, "Step %d of %d: %s"},
              std::pair{11006, "Choose object type and destination project"},
              std::pair{2466, "The project %s could not be found."},
              std::pair{8131, "The Layer %s could not be found in the map."},
              std::pair{8133, "The Layer %s does not contain the field %s"},
              std::pair{2013, "The object could not be created."},
              std::pair{2017, "The object could not be saved."}})
            texts.Set(quint16(id), QString::fromLatin1(text));
        auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(Db().ObjectTypeDefinitions());
        ASSERT_NE(defs, nullptr);
        // The general-data table. Marked as the main table, it is what GeneralDataTableStructure()
        // is expected to return, and its EPSG field is the one the replace list fills with the
        // map's system.
        auto* general = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        general->Description()->SetTab_Desc(QStringLiteral("WELLLOC"));
        general->Description()->SetTab_Type(1);
        general->Description()->SetIsMainTab(true);
        general->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                       QStringLiteral("Object"));
        general->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                       QStringLiteral("Record"));
        general->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                       QStringLiteral("Name"));
        general->FieldDefs()->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 6, 0, 0, 0,
                                       QStringLiteral("Coordinate system"));
        general->FieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0, 0, 0,
                                       QStringLiteral("Note"));
        // The geometry table is kept apart from the general data and tied to the object through
        // LOCID. GEOWKT holds the drawn shape as text, so the tests can compare it directly.
        auto* geometry = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        geometry->Description()->SetTab_Desc(QStringLiteral("WELLGEO"));
        geometry->Description()->SetTab_Type(34);
        geometry->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                        QStringLiteral("Object"));
        geometry->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                        QStringLiteral("Record"));
        geometry->FieldDefs()->AddField(QStringLiteral("GEOWKT"), QStringLiteral("C"), 200, 0, 0, 0,
                                        QStringLiteral("Geometry"));
        // Points are the one kind of geometry switched on here. This is what sets the gmPoint bit
        // in SupportedGeometries() and lets a single click complete a drawing.
        geometry->Description()->Tab_ExtOptions()->GetTableExtOption_Geometry()->SetSupportsPoint(true);
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("WELL"));
        type->SetCanCreate(true);
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("well"));
        // These names link the type to the two structures above by their Tab_Desc. Once WELL is
        // selected, the session finds its general and geometry tables through them, so the
        // spelling must match.
        type->CoreTableNames()->AddString(QStringLiteral("WELLLOC"));
        type->CoreTableNames()->AddString(QStringLiteral("WELLGEO"));
        // The definitions describe the tables but the SQL tables are created here by hand. They
        // carry the prefix LOC_ and a PRJ_ID column that the field definitions do not list,
        // because an object is identified by project and LOCID together.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                                         "LONGNAME VARCHAR(40), EPSG INTEGER, NOTE VARCHAR(40))")
                              .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_WELLLOC"))));
        Link().ExecuteSQL(
            QStringLiteral(
                "CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, GEOWKT VARCHAR(200))")
                .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_WELLGEO"))));
        Wizard = TY_Quarvo::CreateRoot<TYClass_Assistent>();
        // The order of registration sets the step index, not the size of the ID: 1550 becomes step
        // 0 (object type), 1553 step 1 (field mapping), 1551 step 2 (geometry) and 1552 step 3
        // (mask). The fixed indices passed to StepAt() rely on this.
        for (quint16 id : {1550, 1553, 1551, 1552})
            ASSERT_NE(Wizard->RegisterStep(id), nullptr) << id;
        // Without a map the serializer works on the fixture's database.
        Session().QuarvoObjectSerialize().SetDatabase(&Db());
    }
    void TearDown() override
    {
        // The assistant goes first because its end may delete an unsaved object from the database,
        // which needs the connection that the base fixture still holds.
        Wizard.reset();
        WebMapFixture::TearDown();
    }
    // Adds the two tables of SetUp to those of the base. A table created by a derived fixture
    // belongs in its own override in the same way, as AssistentWindow does for the document
    // tables.
    QStringList OwnTables() const override
    {
        return WebMapFixture::OwnTables() << QStringLiteral("LOC_WELLLOC") << QStringLiteral("LOC_WELLGEO");
    }
    TGeometryEditorSessionVariables& Session() { return *Wizard->EditorSession(); }
    TQuarvoObjectSerialize& Serialize() { return Session().QuarvoObjectSerialize(); }
    template <class T>
    T* StepAt(int Index)
    {
        return QuarvoCast<T>(Wizard->AssistentSteps()->Step(Index));
    }
    TYClass_RUZA_AssistentStep_SelectObjectType* Select()
    {
        return StepAt<TYClass_RUZA_AssistentStep_SelectObjectType>(0);
    }
    // The rows of the object (all objects for LocID 0) in a table.
    int Count(const QString& Table, qint32 LocID)
    {
        // The rows are read from the database and not from the object in memory, so the count
        // shows what was really written. LocID is passed as a bound parameter, and the condition
        // is left out for 0.
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        QString sql = QStringLiteral("SELECT LOCID FROM %1")
                          .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + Table));
        QVariantMap params;
        if (LocID > 0) {
            sql += QStringLiteral(" WHERE LOCID = :L");
            params.insert(QStringLiteral("L"), LocID);
        }
        Link().ReadTableContent(sql, params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        return rows->GetRecordCount();
    }
    // The stored object, loaded anew.
    QuarvoPtr<TYClass_QuarvoObject> Reload(const QString& Project, qint32 LocID)
    {
        // A new object is filled from the database, so a comparison with it cannot be met by
        // values that exist only in the serializer's own object.
        auto object = TYClass_QuarvoObject::Database_Create(&Db());
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(Db(), *object, Project, LocID);
        return object;
    }
    // The object type and project of the first step applied.
    void ChooseWell()
    {
        // The setters are used and not the fields, since they also pass the choice on to the
        // session. With pa_Manuel the project must be given directly; type and project together
        // make the first step valid.
        Select()->SetDescriptor(QStringLiteral("WELL"));
        Select()->SetProjectAssignment(pa_Manuel);
        Select()->SetAssignedPRJID(PrjID);
    }

    QuarvoPtr<TYClass_Assistent> Wizard;
};

}  // namespace

TEST_F(Assistent, StepsMoveOnlyWhenTheCurrentStepIsValidAndFinishOnTheLast)
{
    // Before Start() there is no current step: the index is -1 and neither direction is open,
    // although four steps are registered.
    EXPECT_EQ(Wizard->StepIndex, -1);
    EXPECT_FALSE(Wizard->CanStepNext());
    EXPECT_FALSE(Wizard->CanStepPrev());
    EXPECT_EQ(Wizard->CurrentStep(), nullptr);
    // An ID of no class, and a class that is no step, add nothing.
    EXPECT_EQ(Wizard->RegisterStep(60000), nullptr);
    // The count of 4 below proves that both refused IDs left the list unchanged; otherwise the "of
    // 4" in the caption and the test for the last step would be wrong too.
    EXPECT_EQ(Wizard->RegisterStep(1548), nullptr);
    EXPECT_EQ(Wizard->StepCount(), 4);
    EXPECT_EQ(Select()->GetFrameMainCaption(),
              QStringLiteral("Step 1 of 4: Choose object type and destination project"));

    QStringList events;
    int finished = 0;
    // Each move is written down as old index, new index and direction, so "1>0p" is a step back
    // from 1 to 0. A refused step must leave no entry, which the comparison of the whole list
    // checks later.
    Wizard->OnStepEvent = [&](int Old, int New, TStepDirection D) {
        events << QStringLiteral("%1>%2%3").arg(Old).arg(New).arg(D == tsd_next ? "n" : "p");
    };
    Wizard->OnFinish = [&] { ++finished; };
    Wizard->Start(0);
    EXPECT_FALSE(Wizard->CanStepPrev());
    Wizard->DoStep(tsd_next);  // nothing chosen: stays
    EXPECT_EQ(Wizard->StepIndex, 0);
    ChooseWell();
    Wizard->DoStep(tsd_next);
    // The line names a target field but has nothing after the equals sign, so it does not count as
    // a mapping and the step stays invalid.
    Session().FFieldMappings = {Mapping("Name", "LONGNAME", QString())};
    Wizard->DoStep(tsd_next);  // no mapped line: stays
    EXPECT_EQ(Wizard->StepIndex, 1);
    EXPECT_EQ(Wizard->CurrentStep()->Messages,
              QStringList{QStringLiteral("Now you can assign content from the map to Quarvo data fields.")});
    // Going back works although step 1 is still invalid: validity is asked for on the way forward.
    // The following Next returns to step 1 from the first step, whose choice is still in place.
    Wizard->DoStep(tsd_prev);
    Session().FFieldMappings = {Mapping("Name", "LONGNAME", QStringLiteral("wells.shp.NAME"))};
    Wizard->DoStep(tsd_next);
    // Start and five DoStep calls lead to four moves. The two refused ones, from step 0 without a
    // type and from step 1 without a mapped line, are missing from the list.
    EXPECT_EQ(events, (QStringList{"-1>0n", "0>1n", "1>0p", "0>1n"}));

    // On the last step Next finishes instead of moving on.
    Wizard->StepIndex = 3;
    // The index was set by hand, without passing through step 2, so no geometry is needed to reach
    // this point. Next must now call OnFinish once and leave the index at 3.
    Wizard->DoStep(tsd_next);
    EXPECT_EQ(Wizard->StepIndex, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Wizard->IsLastStep());
}

// Walks one and the same step through five combinations. The source that counts depends on the
// assignment: the project text for pa_Manuel, the map field for pa_FromMap; a value given for the
// other source does not help.
TEST_F(Assistent, TheFirstStepSaysWhatIsMissingInItsOrder)
{
    // The first two rows fill the wrong source on purpose. With pa_FromMap the project "GEO001" is
    // ignored because the field is empty; with pa_Manuel the field "wells.PROJ" is ignored because
    // the project is empty. When both parts are missing, the project message comes before the type
    // message.
    const struct {
        TProjectAssignment Assignment;
        const char* Project;
        const char* Field;
        const char* Descriptor;
        QStringList Messages;
    } cases[] = {
        {pa_FromMap,
         "GEO001",
         "",
         "",
         {"Please choose a project assignment.", "First select the type of object to be created."}},
        {pa_Manuel, "", "wells.PROJ", "WELL", {"Please choose a project assignment."}},
        {pa_Manuel, "GEO001", "", "", {"First select the type of object to be created."}},
        {pa_Manuel, "GEO001", "", "WELL", {}},
        {pa_FromMap, "", "wells.PROJ", "WELL", {}},
    };
    for (const auto& c : cases) {
        auto* step = Select();
        step->SetProjectAssignment(c.Assignment);
        step->SetAssignedPRJID(QString::fromLatin1(c.Project));
        step->SetPRJIDFieldInMap(QString::fromLatin1(c.Field));
        step->SetDescriptor(QString::fromLatin1(c.Descriptor));
        // The step is valid exactly when it has nothing to report. As the step is reused,
        // StepValid() must also clear the messages of the previous row, or the last two rows would
        // not end up with an empty list.
        EXPECT_EQ(step->StepValid(), c.Messages.isEmpty()) << c.Descriptor;
        EXPECT_EQ(step->Messages, c.Messages);
    }
    // The setters reach the context.
    EXPECT_EQ(Session().FProjectAssignment, pa_FromMap);
    // The values expected here are those of the last row, since each round overwrites the session.
    EXPECT_EQ(Session().FPRJIDFieldInMap, QStringLiteral("wells.PROJ"));
    EXPECT_EQ(Session().OTDescriptor(), QStringLiteral("WELL"));
    // Setting the descriptor also resolves the type's tables. The geometry table and the general
    // table are told apart by their descriptions in SetUp, not by the order of their names.
    ASSERT_NE(Session().GeometryTableStructure(), nullptr);
    EXPECT_EQ(Session().GeometryTableStructure()->GetStructureDescriptor(), QStringLiteral("WELLGEO"));
    EXPECT_EQ(Session().GeneralDataTableStructure()->GetStructureDescriptor(), QStringLiteral("WELLLOC"));
    EXPECT_TRUE(Session().SupportedGeometries() & GeometryModeBit(gmPoint));
}

TEST_F(Assistent, TheFirstStepAndTheMappingAreKeptForTheNextRun)
{
    Select()->SetDescriptor(QStringLiteral("WELL"));
    Select()->SetProjectAssignment(pa_FromMap);
    Select()->SetPRJIDFieldInMap(QStringLiteral("wells.shp.PROJ"));
    Select()->Fire_AfterStep();

    // A second assistant stands for the next run. It shares no session with Wizard, so whatever it
    // shows after Fire_BeforeStep() must have come from the stored settings.
    auto next = TY_Quarvo::CreateRoot<TYClass_Assistent>();
    auto* step = QuarvoCast<TYClass_RUZA_AssistentStep_SelectObjectType>(next->RegisterStep(1550));
    step->Fire_BeforeStep();
    EXPECT_EQ(step->Descriptor(), QStringLiteral("WELL"));
    EXPECT_EQ(step->ProjectAssignment(), pa_FromMap);
    EXPECT_EQ(step->PRJIDFieldInMap(), QStringLiteral("wells.shp.PROJ"));
    // Loading does not run the setters.
    EXPECT_EQ(next->EditorSession()->FProjectAssignment, pa_Manuel);

    // A damaged stored value leaves the defaults.
    RegWriteString(TGeometryEditorSessionVariables::RegistryKey,
                   TYClass_RUZA_AssistentStep_SelectObjectType::SettingsSection,
                   TYClass_RUZA_AssistentStep_SelectObjectType::SettingsIdent, QStringLiteral("garbage"));
    // A further assistant is needed because the step of the second one already holds the loaded
    // WELL; only an untouched step can show that a damaged value leaves the descriptor empty.
    auto third = TY_Quarvo::CreateRoot<TYClass_Assistent>();
    auto* fresh = QuarvoCast<TYClass_RUZA_AssistentStep_SelectObjectType>(third->RegisterStep(1550));
    EXPECT_NO_THROW(fresh->Fire_BeforeStep());
    EXPECT_TRUE(fresh->Descriptor().isEmpty());

    // The mapping: "FLD0" ..., at most 255 lines.
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("F%1 [F%1] =").arg(i);
    lines[1] = Mapping("Name", "LONGNAME", QStringLiteral("wells.shp.NAME"));
    Session().SaveFieldMappings(lines);
    EXPECT_EQ(RegReadString(TGeometryEditorSessionVariables::RegistryKey,
                            TGeometryEditorSessionVariables::MappingSection, QStringLiteral("FLD1"),
                            QString()),
              lines[1]);
    next->EditorSession()->InitFieldMappingsFromRegistry();
    EXPECT_EQ(next->EditorSession()->FFieldMappings, lines.mid(0, 255));
}

TEST_F(Assistent, TheReplaceListTakesResolvedValuesAndEndsWithTheMapsSystem)
{
    // The split is made at the last dot, because the name of a shapefile layer can contain one
    // itself: "wells.shp.PROJ" gives the layer "wells.shp" and the field "PROJ". Text without a
    // dot is all layer, and a dot at the end leaves the field empty.
    EXPECT_EQ(SplitLayerField(QStringLiteral("wells.shp.PROJ")).Layer, QStringLiteral("wells.shp"));
    EXPECT_EQ(SplitLayerField(QStringLiteral("wells.shp.PROJ")).Field, QStringLiteral("PROJ"));
    EXPECT_EQ(SplitLayerField(QStringLiteral("wells.")).Field, QString());
    EXPECT_EQ(SplitLayerField(QStringLiteral("wells")).Layer, QStringLiteral("wells"));

    // FFieldValues holds content and no longer layer fields. Each line covers one rule of the
    // replace list: taken, skipped as empty, skipped for a name that is no field, replaced by a
    // later line, and overruled by the system of the map.
    Session().FFieldValues = {Mapping("Name", "LONGNAME", QStringLiteral("W1")),
                              Mapping("Note", "NOTE", QString()),                  // unmapped
                              Mapping("Odd", "A;B", QStringLiteral("x")),          // no field name
                              Mapping("Again", "LONGNAME", QStringLiteral("W2")),  // replaces
                              Mapping("System", "EPSG", QStringLiteral("4326"))};
    QStringList list;
    // LONGNAME first gets W1 and is then overwritten by W2 in place, so it appears once. The 4326
    // given for EPSG does not survive: the session has no map here, so the system is written as 0
    // at the end.
    Session().GetReplaceList(list);
    EXPECT_EQ(list, (QStringList{"LONGNAME=W2", "EPSG=0"}));
}

TEST_F(Assistent, TheMaskStepMakesOneObjectAndSaveFinalWritesItsGeometry)
{
    // The database keeps no empty geometry row: the new object comes without one.
    Link().ExecuteSQL(
        QStringLiteral("CREATE TRIGGER NOEMPTYGEO AFTER INSERT ON QUARVO_LOC_WELLGEO BEGIN DELETE FROM "
                       "QUARVO_LOC_WELLGEO WHERE COALESCE(GEOWKT, '') = ''; END"));
    // The trigger above removes rows whose GEOWKT is null or empty straight after the insert. This
    // forces SaveFinal to append a record; a row with real geometry is not touched.
    ChooseWell();
    Session().FFieldValues = {Mapping("Name", "LONGNAME", QStringLiteral("Well 7")),
                              Mapping("Note", "NOTE", QStringLiteral("from the map"))};
    // Values and geometry are put straight into the session, in place of the mapping and drawing
    // steps, so the mask step can be tested without a map.
    Session().FWKTString = QStringLiteral("POINT(500100 5700050)");
    auto* mask = StepAt<TYClass_RUZA_AssistentStep_MainDataMask>(3);
    mask->Fire_BeforeStep();
    // The ID is kept in a local variable because the serializer is gone after Wizard.reset()
    // below, while the rows still have to be counted.
    const qint32 id = Serialize().AssignedLOCID();
    ASSERT_GT(id, 0);
    mask->Fire_BeforeStep();  // back and forth: still the one object
    EXPECT_EQ(Serialize().AssignedLOCID(), id);
    // A second entry into the mask step must reuse the object. Creating one each time would leave
    // an extra registration behind whenever the user goes back and forward.
    EXPECT_EQ(Count(QStringLiteral("LOCREG"), id), 1);
    ASSERT_NE(Serialize().GENDATA_Record(), nullptr);
    // The mapped values are already in the object before anything is saved, so the mask can show
    // them for editing.
    EXPECT_EQ(Serialize().QuarvoObject()->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
              QStringLiteral("Well 7"));

    // The new object has no geometry record: SaveFinal appends one.
    const TYClass_Table* before = Serialize().QuarvoObject()->TABLES_FindTable(QStringLiteral("WELLGEO"));
    // Both forms of "no geometry" are accepted: the object may not have the table at all, or have
    // it without records.
    EXPECT_TRUE(!before || before->GetRecordCount() == 0);
    int posted = 0;
    // Counts the calls of the hook that fetches the mask's input. It must run once when the step
    // finishes, otherwise edits made in the mask could be lost or posted twice.
    mask->OnFinalGetMaskData = [&] { ++posted; };
    mask->DoStep();
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(Serialize().DataSaved());
    auto stored = Reload(PrjID, id);
    EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("Well 7"));
    EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("NOTE")), QStringLiteral("from the map"));
    const TYClass_Table* geometry = stored->TABLES_FindTable(QStringLiteral("WELLGEO"));
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->GetRecordCount(), 1);
    EXPECT_EQ(geometry->GetRecord(0)->GetValue(QStringLiteral("GEOWKT")),
              QStringLiteral("POINT(500100 5700050)"));

    // A second SaveFinal updates the one record.
    Serialize().SaveFinal(QStringLiteral("POINT(1 2)"));
    // Had the second save appended again, two rows would be found here. The object keeps one
    // geometry record, whichever text was saved last.
    EXPECT_EQ(Count(QStringLiteral("WELLGEO"), id), 1);
    // The saved object stays when the assistant goes.
    Wizard.reset();
    // DataSaved() is what makes the difference to an abandoned assistant: once it is true, the end
    // of the assistant leaves the object alone.
    EXPECT_EQ(Count(QStringLiteral("LOCREG"), id), 1);
}

TEST_F(Assistent, SaveFinalRefusesWhatWouldLoseTheGeometry)
{
    ChooseWell();
    // Creates the object directly through the serializer, without the mask step, so SaveFinal has
    // a valid object and can only fail on the geometry or its records.
    Serialize().PrepareGeneralData();
    const qint32 id = Serialize().AssignedLOCID();
    ASSERT_GT(id, 0);
    const struct {
        const char* WKT;
        int Records;
        quint16 Error;
    } cases[] = {{"", 0, 11002}, {"  ", 0, 11002}, {"POINT(1 2)", 2, 2017}};
    for (const auto& c : cases) {
        TYClass_Table* table = Serialize().QuarvoObject()->TABLES_TableNeeded(QStringLiteral("WELLGEO"));
        // Adds records only up to the wanted number. The rows with 0 leave the table as it is; the
        // last one brings it to two.
        while (table->GetRecordCount() < c.Records)
            table->AppendObjectRecord(false);
        // EXPECT_THROW would only check the type of the exception. Catching it here allows the
        // error number to be compared, and ADD_FAILURE reports a save that went through.
        try {
            Serialize().SaveFinal(QString::fromLatin1(c.WKT));
            ADD_FAILURE() << "saved " << c.WKT;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Error) << c.WKT;
        }
        // A refused save must leave the object marked as unsaved, so that it is still removed with
        // the assistant.
        EXPECT_FALSE(Serialize().DataSaved());
    }
    // Nothing of the refused geometries reached the database.
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    Link().ReadTableContent(QStringLiteral("SELECT GEOWKT FROM QUARVO_LOC_WELLGEO"), {}, *rows,
                            ReadTableContentOption(rtcoo_ExpandStructure));
    // A row without geometry may exist, since this test has no trigger against it. What must not
    // appear is a row with text in GEOWKT.
    for (int i = 0; i < rows->GetRecordCount(); ++i)
        EXPECT_TRUE(rows->GetRecordFieldData(i, 0).isEmpty()) << rows->GetRecordFieldData(i, 0).toStdString();
}

TEST_F(Assistent, AnAbandonedAssistantRemovesTheObjectItMade)
{
    ChooseWell();
    Serialize().PrepareGeneralData();
    const qint32 id = Serialize().AssignedLOCID();
    // The check matters for the counts below as well: Count() treats an ID of 0 as "all objects"
    // and would then answer another question.
    ASSERT_GT(id, 0);
    EXPECT_EQ(Count(QStringLiteral("LOCREG"), id), 1);
    // Abandoned: the unsaved object is removed with the assistant.
    Wizard.reset();
    EXPECT_EQ(Count(QStringLiteral("LOCREG"), id), 0);
    // Both the registration and the general data must go. A row left in either table would be half
    // an object.
    EXPECT_EQ(Count(QStringLiteral("WELLLOC"), id), 0);
}

TEST_F(Assistent, ADatabaseThatRefusesTheObjectLeavesNoneBehind)
{
    ChooseWell();
    // The definitions still describe WELLLOC, so the creation starts normally and fails only when
    // it reaches the missing table.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_LOC_WELLLOC"));
    // All registrations are counted, since a failed creation leaves no ID to search for. An equal
    // number afterwards shows that no registration stayed behind.
    const int before = Count(QStringLiteral("LOCREG"), 0);
    EXPECT_THROW(StepAt<TYClass_RUZA_AssistentStep_MainDataMask>(3)->Fire_BeforeStep(), EQuarvoError);
    // -1 stands for "no object". A later attempt must not take the failed one for an object that
    // already exists.
    EXPECT_EQ(Serialize().AssignedLOCID(), -1);
    EXPECT_EQ(Count(QStringLiteral("LOCREG"), 0), before);
}

namespace {

// The map window of the database over an archived polygon shapefile of well sites
// with the fields NAME and PROJ.
class AssistentWindow : public Assistent {
protected:
    void SetUp() override
    {
        Assistent::SetUp();
        if (HasFatalFailure()) return;
        // These registrations come before the map action, the window and the document store are
        // used. TearDown takes back those that would otherwise reach into the next test.
        RegisterQuarvoMapActionClasses();
        RegisterQuarvoDocumentsClasses();
        RegisterQuarvoMapWindow();
        RegisterQuarvoDocumentDatabaseServices();
        InstallQuarvoDocumentArchive();
        for (auto [id, text] : {std::pair{4846, "Maps Modul"}, std::pair{4998, "All layers"},
                                std::pair{11008, "Create geometry in the map window"},
                                std::pair{11009, "Input general data"}, std::pair{1656, "Next"}})
            texts.Set(quint16(id), QString::fromLatin1(text));
        Store = std::make_unique<TQuarvoDocumentStore>(Db());
        // The general document tables come first, then the description table DOC_MAP, which
        // AddLinkedDocument() names for the shapefile.
        Store->CheckOrCreateTables();
        Store->CheckDescriptionTable(QStringLiteral("DOC_MAP"));
        ASSERT_TRUE(Files.isValid());
        // The general-data mask of the well: its name.
        Masks = CreateInputMaskRegistration();
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetWidth(300);
        mask->SetHeight(120);
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("General"));
        // One edit field bound to LONGNAME is enough: the name read from the layer has to pass
        // through this mask on its way into the stored object.
        auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QStringLiteral("LONGNAME"));
        edit->SetValidationType(VNoV);
        edit->Position()->SetLeft(8);
        edit->Position()->SetTop(8);
        edit->Position()->SetWidth(200);
        edit->Position()->SetHeight(22);
        mask->SetDescriptor(QStringLiteral("WELLGEN"));
        // The file name and the descriptor of the registration below must both be WELLGEN, because
        // the registration refers to the mask by this name.
        mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/WELLGEN.YSM")));
        auto* item = Masks->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QStringLiteral("WELLGEN"));
        item->SetMaskType(ymaskt_GeneralData);
        item->SetIsPrimaryMask(true);
        item->DisplayName_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Well"));
        // Ties the mask to the object type. Together with the general-data type and the primary
        // flag, this makes it the mask that the last step can use for a WELL.
        Masks->AddToMaskLists(QStringLiteral("WELL"), QStringLiteral("WELLGEN"));
        QString error;
        // GEO002 is the project that the northern well names in its PROJ field. If it did not
        // exist, the geometry step would refuse to go on.
        ASSERT_TRUE(DatabaseNode->CreateProject(QStringLiteral("GEO002"), QStringLiteral("North"),
                                                QStringLiteral("Tester"), QString(), QString(), QString(),
                                                QString(), QString(), QString(), QString(), QString(), error))
            << error.toStdString();
    }
    void TearDown() override
    {
        // The window is finalised and destroyed before the services it works with: masks, window
        // registration, archive and store. It can be null here when a test failed before
        // OpenMapWindow() created it.
        if (Window) Window->Finalize();
        Window.reset();
        FreeInputMaskRegistration();
        UnregisterQuarvoMapWindow();
        SetQuarvoDocumentArchive(nullptr);
        Store.reset();
        // Takes the document services out of the registry before the base fixture closes the
        // database they belong to.
        RegisterQuarvoDatabaseServices<IQuarvoDocumentServices>(nullptr);
        Assistent::TearDown();
    }
    QStringList OwnTables() const override
    {
        return Assistent::OwnTables() << QStringLiteral("ADC_ADCDATA") << QStringLiteral("ADC_ADCLINK")
                                      << QStringLiteral("ADC_ADCSTRUC") << QStringLiteral("ADC_ADCALIAS")
                                      << QStringLiteral("ADC_DOC_MAP");
    }
    // Archives a file as a document of the database as a whole, not of a project or object, which
    // is why the link uses the fixed keys DBDEF and DATABASE. If nothing was added, value(0)
    // returns 0 and not an access past the end.
    qint32 AddLinkedDocument(const QString& Name, const QString& File)
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Database;
        set->PRJID = QStringLiteral("DBDEF");
        set->INVID = QStringLiteral("DATABASE");
        std::vector<TADCNewDocument> documents(1);
        documents[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        documents[0].Item->SetADC_NAME(Name);
        documents[0].Item->SetADC_TYPE(QStringLiteral("SHP"));
        documents[0].Item->SetADC_DESC(QStringLiteral("DOC_MAP"));
        documents[0].Item->SetADC_DATETIME(46000.5);
        documents[0].Item->SetADC_FILE(File);
        return Store->AddDocuments(*set, documents).value(0);
    }
    // The sites of two wells 100 m apart, each of its own project.
    QString WellsShapefile()
    {
        TGisVectorLayer layer(QStringLiteral("wells"));
        // The coordinates below are metres in this system. The map view may use another one, so
        // the tests convert them before they click.
        layer.SetEPSG(25832);
        layer.AddField(QStringLiteral("NAME"), OFTString, 20);
        layer.AddField(QStringLiteral("PROJ"), OFTString, 6);
        const struct {
            double X, Y;
            const char* Name;
            const char* Project;
        } wells[] = {{500000, 5700000, "Well North", "GEO002"}, {500100, 5700000, "Well East", "GEO001"}};
        for (const auto& w : wells) {
            std::unique_ptr<OGRFeature> f = layer.NewFeature();
            f->SetField("NAME", w.Name);
            f->SetField("PROJ", w.Project);
            // The well's site: a square of 60 m about it.
            OGRLinearRing ring;
            // For the northern well the square runs from 499970 to 500030 east, for the other from
            // 500070 to 500130. The 40 m between them ensure that a click on one centre hits just
            // that site.
            ring.addPoint(w.X - 30, w.Y - 30);
            ring.addPoint(w.X + 30, w.Y - 30);
            ring.addPoint(w.X + 30, w.Y + 30);
            ring.addPoint(w.X - 30, w.Y + 30);
            ring.closeRings();
            OGRPolygon site;
            site.addRing(&ring);
            // OGR copies the ring in addRing() and the polygon in SetGeometry(), so both may be
            // local variables that end with this round of the loop.
            f->SetGeometry(&site);
            layer.AddFeature(std::move(f));
        }
        const QString file = Files.filePath(QStringLiteral("wells.shp"));
        TGisLayerFactory::WriteVector(layer, file);
        return file;
    }
    TYOM_Elementar* DocumentNode(qint32 ID)
    {
        // Documents are added through the store, past the tree. Without the refresh, the search
        // could miss one that was just added.
        DatabaseNode->RefreshDocumentsNode();
        return FindMapDocumentNode(DatabaseNode, ID);
    }
    // Contains ASSERTs and therefore returns nothing; after a failure it just stops. Callers must
    // check HasFatalFailure() before they use Window or Layer.
    void OpenMapWindow()
    {
        const qint32 shp = AddLinkedDocument(QStringLiteral("Wells"), WellsShapefile());
        auto action = TY_Quarvo::CreateRoot<TYClass_RUZA_MapAction_NewMap>();
        action->SetGOMClass(DatabaseNode);
        const qint32 map = action->NewMap(QStringLiteral("Digitising"), false);
        ASSERT_GT(map, 0);
        Window = std::make_unique<TMethRUZA>();
        Window->MIdent = CWT_RUZA;
        Window->YOMDB_Databases = Databases;
        Window->Initialize();
        Window->resize(900, 600);
        Window->show();
        QCoreApplication::processEvents();
        Window->SetYOMClass(DocumentNode(map));
        ASSERT_TRUE(Window->PrepareNode());
        ASSERT_NE(Window->QuarvoMap(), nullptr);
        // The new map opened, as a user sees it before adding a layer: a
        // layer added while the map's own report is pending is reported as
        // not created while it still loads.
        ASSERT_TRUE(Window->WaitForLoaders(10000));
        QCoreApplication::processEvents();
        ASSERT_NE(Window->AddLayerFromNode(DocumentNode(shp)), nullptr);
        // Loading runs on after the layer was added. The layer's fields and features are needed by
        // the following steps, so the test waits for it to finish.
        ASSERT_TRUE(Window->WaitForLoaders(10000));
        // Shows the whole extent, so both sites lie inside the view and the later click on a
        // calculated pixel can reach the well.
        Window->QuarvoMap()->FullExtent();
        QCoreApplication::processEvents();
        Layer = Window->QuarvoMap()->RUZA_Layers()->TopVectorLayer();
        ASSERT_NE(Layer, nullptr);
        Window->RefreshLayerTree();
        QCoreApplication::processEvents();
    }
    // The whole run: step 1 with the project from PROJ, NAME mapped to
    // LONGNAME, a point drawn by a click, Finish; the stored object and its
    // node in the object tree checked.
    void DrawAWellFromTheLayer()
    {
        OpenMapWindow();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Window->DigitiseButton()->isEnabled());
        Window->DigitiseButton()->click();
        TDlgRUZADigitisingAssistent* dialog = Window->DigitisingAssistent();
        ASSERT_NE(dialog, nullptr);
        TYClass_Assistent* wizard = dialog->Assistent();
        // The display name is the layer part of each mapping text, so the expected values are
        // built from it and not from a fixed "wells".
        const QString layer = Layer->DisplayName();

        // Step 1: the one object type preselected; the project from PROJ.
        auto* select = QuarvoCast<TYClass_RUZA_AssistentStep_SelectObjectType>(wizard->CurrentStep());
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->Descriptor(), QStringLiteral("WELL"));
        auto* frame1 = qobject_cast<TYFRM_RUZA_AssistentStep_SelectObjectType*>(dialog->CurrentFrame());
        ASSERT_NE(frame1, nullptr);
        frame1->RB_FromMap->click();
        // The field dialog lists the text fields of the layer; Cancel keeps the text.
        frame1->Edit_PrjMapSource->setText(QStringLiteral("kept"));
        // The hook takes the place of the modal dialog, which would otherwise block the test
        // waiting for input. Its return value counts as the result of the dialog.
        TDlgShowFieldsMatching::OnExecute = [&](TDlgShowFieldsMatching& D) {
            EXPECT_EQ(D.TreeView1->topLevelItemCount(), 1);
            D.SearchBox1->setText(QStringLiteral("pro"));
            D.SearchBox1KeyUp();
            D.btnOKClick();
            // A field was picked and OK was pressed inside the dialog, but the result is Rejected.
            // The text "kept" must survive, which shows that the caller goes by the result and not
            // by the selection.
            return int(QDialog::Rejected);
        };
        frame1->Btn_PrjMapSource->click();
        EXPECT_EQ(frame1->Edit_PrjMapSource->text(), QStringLiteral("kept"));
        TDlgShowFieldsMatching::OnExecute = [&](TDlgShowFieldsMatching& D) {
            D.SearchBox1->setText(QStringLiteral("pro"));
            // setText() produces no key event, so the handler that filters the list is called
            // directly. "pro" matches PROJ and not NAME, which leaves the wanted field to be
            // accepted.
            D.SearchBox1KeyUp();
            D.btnOKClick();
            return int(QDialog::Accepted);
        };
        frame1->Btn_PrjMapSource->click();
        EXPECT_EQ(frame1->Edit_PrjMapSource->text(), layer + QStringLiteral(".PROJ"));
        dialog->Next();
        ASSERT_EQ(wizard->StepIndex, 1);

        // Step 2: NAME -> LONGNAME through the row's button.
        auto* frame2 = qobject_cast<TYFRM_RUZA_AssistentStep_FieldMapping*>(dialog->CurrentFrame());
        ASSERT_NE(frame2, nullptr);
        int row = -1;
        // The row is searched for by its field name in brackets, since its position depends on the
        // fields of the table. If none matches, row stays -1 and the ASSERT below stops the test.
        for (int r = 0; r < frame2->FVLEditor->rowCount(); ++r)
            if (frame2->FVLEditor->item(r, 0)->text().contains(QStringLiteral("[LONGNAME]"))) row = r;
        ASSERT_GE(row, 0);
        TDlgShowFieldsMatching::OnExecute = [&](TDlgShowFieldsMatching& D) {
            D.SearchBox1->setText(QStringLiteral("name"));
            D.SearchBox1KeyUp();
            D.btnOKClick();
            return int(QDialog::Accepted);
        };
        frame2->EditorButtonClick(row);
        // The hook is static and would outlive this run, so it is cleared once the last field
        // dialog has closed.
        TDlgShowFieldsMatching::OnExecute = nullptr;
        EXPECT_EQ(frame2->FVLEditor->item(row, 1)->text(), layer + QStringLiteral(".NAME"));
        dialog->Next();
        ASSERT_EQ(wizard->StepIndex, 2);

        // Step 3: nothing drawn yet stays; then a click on the northern well.
        dialog->Next();
        // The dialog must stay on the geometry step and show the request to draw, because the
        // session has no WKT yet.
        EXPECT_EQ(wizard->StepIndex, 2);
        EXPECT_TRUE(dialog->LB_Messages->text().contains(QStringLiteral("Now create a geometry")));
        auto* drawing = QuarvoCast<TYClass_RUZA_AssistentStep_Geometrie>(wizard->CurrentStep());
        ASSERT_NE(drawing, nullptr);
        ASSERT_NE(drawing->GeometryEditor(), nullptr);
        EXPECT_EQ(drawing->GeometryEditor()->EditMode(), TGeometryEditor::emNew);
        EXPECT_EQ(drawing->GeometryEditor()->GISMode(), int(TGisMouseMode::Select));
        // The display options: Cancel changes nothing; OK takes the edited
        // copy over and the editor's knot points are drawn with it.
        auto* frame3 = qobject_cast<TYFRM_RUZA_AssistentStep_Geometrie*>(dialog->CurrentFrame());
        ASSERT_NE(frame3, nullptr);
        // Taking the copy over replaces the children: the set is asked anew.
        const auto knots = [&] {
            return drawing->EditorBehavior()->GeoEditor_Marker()->GeoEditor_DisplaySet();
        };
        // Taken before the first dialog, so that Cancel can be compared with the real starting
        // value and not with an assumed default.
        const int sizeBefore = knots()->Size();
        const auto knotStyle = [&] {
            TGisMapView* view = drawing->GeometryEditor()->GIS();
            TGisLayer* layer = TGisHelper::getLayerByName(view, TLayerCreator::KnotPointsLayerName);
            TGisStackLayer* entry = layer ? view->Layers().Entry(layer) : nullptr;
            // The layer of knot points or its entry may not exist yet. An empty style is then
            // returned, in which the search for the marker size simply finds nothing.
            return entry ? entry->Style.Text() : QString();
        };
        // Cancel has to come first: after OK the size is 17 and a cancelled change to 17 could no
        // longer be told from an accepted one.
        for (const bool ok : {false, true}) {
            TYFRM_RUZA_AssistentStep_Geometrie::OnEditDisplayOptions =
                [&](TYClass_GeoEditor_Behavior& Options) {
                    EXPECT_NE(&Options, drawing->EditorBehavior()) << "a copy is edited";
                    Options.GeoEditor_Marker()->GeoEditor_DisplaySet()->SetSize(17);
                    return ok;
                };
            frame3->FbtnProperties->click();
            EXPECT_FALSE(frame3->FbtnProperties->isChecked());
            EXPECT_EQ(knots()->Size(), ok ? 17 : sizeBefore);
            // Checks the style of the drawn layer besides the option itself, since a new size that
            // stays in the options would not change what the user sees.
            EXPECT_EQ(knotStyle().contains(QStringLiteral("Marker.Size=17")), ok)
                << knotStyle().toStdString();
        }
        TYFRM_RUZA_AssistentStep_Geometrie::OnEditDisplayOptions = nullptr;
        // The northern well's site, in the layer's system, where the view shows it.
        const int viewEPSG = Window->MapView()->Viewport().EPSG();
        // The expected place is worked out by the cs2cs program and not by the program's own
        // conversion, so an error in that conversion cannot hide by appearing on both sides.
        const std::optional<QPointF> north = AssistentCs2cs(25832, viewEPSG, 500000, 5700000);
        ASSERT_TRUE(north.has_value()) << "cs2cs of PROJ";
        const QPoint click = Pixel(north->x(), north->y());
        // A click outside the widget would draw nothing, and the test would fail later with a less
        // clear message.
        ASSERT_TRUE(Window->MapView()->rect().contains(click)) << "the site lies in the view";
        QTest::mouseClick(Window->MapView(), Qt::LeftButton, {}, click);
        QCoreApplication::processEvents();
        const QString wkt = wizard->EditorSession()->FWKTString;
        ASSERT_TRUE(wkt.startsWith(QStringLiteral("POINT"))) << wkt.toStdString();
        // The screenshot: step 3 with the drawn point over the layer.
        Window->MapView()->RenderNow();
        QCoreApplication::processEvents();
        {
            QStringList errors;
            Window->QuarvoMap()->GetMapLoadErrors(errors);
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            EXPECT_TRUE(Window->ErrorList()->isHidden()) << "the window reports no error";
        }
        // Written in the screenshot run only, into its folder.
        if (const QString shots = WidgetTest::ScreenshotFolder(); !shots.isEmpty()) {
            QDir().mkpath(shots);
            EXPECT_TRUE(
                Window->grab().save(QDir(shots).filePath(QStringLiteral("digitising-assistant.png"))));
            EXPECT_TRUE(
                dialog->grab().save(QDir(shots).filePath(QStringLiteral("digitising-assistant-steps.png"))));
        }
        dialog->Next();
        ASSERT_EQ(wizard->StepIndex, 3) << dialog->LB_Messages->text().toStdString();
        TQuarvoObjectSerialize& serialize = wizard->EditorSession()->QuarvoObjectSerialize();
        // The project was read from the map: the point lies in the square of the northern well,
        // whose PROJ is "GEO002". The eastern site would have given "GEO001".
        EXPECT_EQ(serialize.AssignedPRJID(), QStringLiteral("GEO002"));

        // Finish: the object stands with its name, system and geometry, and
        // the object tree shows it under its project, selected.
        dialog->Next();
        const qint32 created = dialog->FinishedLOCID();
        // An ID above 0 shows that the object was really saved; if not, the message of the dialog
        // is printed as the reason.
        ASSERT_GT(created, 0) << dialog->LB_Messages->text().toStdString();
        {
            TYOMDB_Project* north = DatabaseNode->SearchProjektKnoten(QStringLiteral("GEO002"));
            ASSERT_NE(north, nullptr);
            TYOMDB_ObjectQuery* all = north->GetLocationsNode()->GetDescLocQuery(QString());
            ASSERT_NE(all, nullptr);
            TYOMDB_Object* node = all->GetLocationNode(QStringLiteral("GEO002"), created);
            ASSERT_NE(node, nullptr) << "the new object in the tree under GEO002";
            EXPECT_EQ(View.SelectedObjectClass(TYOMDB_Object::QClass), node);
        }
        auto stored = Reload(QStringLiteral("GEO002"), created);
        EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("Well North"));
        // The drawn coordinates are in the system of the view, so its code is stored with them and
        // not the 25832 of the layer. Without the right code the stored point could not be placed
        // again.
        EXPECT_EQ(stored->GENDATA_GetFieldContent(QStringLiteral("EPSG")), QString::number(viewEPSG));
        const TYClass_Table* geometry = stored->TABLES_FindTable(QStringLiteral("WELLGEO"));
        ASSERT_NE(geometry, nullptr);
        ASSERT_EQ(geometry->GetRecordCount(), 1);
        const QString storedWKT = geometry->GetRecord(0)->GetValue(QStringLiteral("GEOWKT"));
        // The text is parsed and compared as numbers, because the number of decimals in the WKT is
        // not what is being tested.
        const std::optional<TGisGeometry> point = TGisGeometry::FromWKT(storedWKT);
        ASSERT_TRUE(point.has_value()) << storedWKT.toStdString();
        const QPointF expected = Window->MapView()->Viewport().ToMap(QPointF(click));
        // The envelope of a point has no extent, so its centre is the point itself. Should there
        // be no envelope, the empty rectangle puts the centre at 0, 0 and the comparison fails.
        const QRectF box = point->Envelope().value_or(QRectF());
        EXPECT_NEAR(box.center().x(), expected.x(), 1e-6);
        EXPECT_NEAR(box.center().y(), expected.y(), 1e-6);
        // Within the pixel of the click from the well that cs2cs places there.
        const double pixel = std::abs(Window->MapView()->Viewport().ToMap(QPointF(1, 0)).x() -
                                      Window->MapView()->Viewport().ToMap(QPointF(0, 0)).x());
        EXPECT_LE(std::abs(box.center().x() - north->x()), pixel);
        EXPECT_LE(std::abs(box.center().y() - north->y()), pixel);
    }
    // The pixel of a map point in the map view.
    QPoint Pixel(double X, double Y)
    {
        return Window->MapView()->Viewport().ToScreen(QPointF(X, Y)).toPoint();
    }

    std::unique_ptr<TQuarvoDocumentStore> Store;
    // The shapefile lives in this temporary folder, which is removed with the fixture and so
    // outlasts the window that shows the file.
    QTemporaryDir Files;
    std::unique_ptr<TMethRUZA> Window;
    // Not owned: the layer belongs to the map of Window and must not be used after the window was
    // reset.
    TYClass_RUZA_LayerElementarVector* Layer = nullptr;
    // Not owned either; TearDown releases the registration through FreeInputMaskRegistration().
    TYClass_InputMaskRegistration* Masks = nullptr;
};

}  // namespace

TEST_F(AssistentWindow, ADrawnWellTakesItsNameAndProjectFromTheLayer)
{
    DrawAWellFromTheLayer();
}

namespace {

// The same run on the servers of the test set-up (SQLite in the plain run).
class AssistentWindowSystems : public AssistentWindow {
public:
    // Set in the constructor so that the choice is already made when SetUp() of the base classes
    // runs.
    AssistentWindowSystems() { OnSystemUnderTest = true; }
};

}  // namespace

TEST_F(AssistentWindowSystems, ADrawnWellTakesItsNameAndProjectFromTheLayer)
{
    DrawAWellFromTheLayer();
}

TEST_F(AssistentWindow, AProjectTheMapNamesThatDoesNotExistKeepsTheGeometryStep)
{
    OpenMapWindow();
    if (HasFatalFailure()) return;
    auto* select = Select();
    // This test uses the fixture's own assistant and not the one of the window's dialog, so the
    // map has to be handed to its session before the steps can look up layers and fields.
    Wizard->EditorSession()->SetQuarvoMap(Window->QuarvoMap());
    select->SetProjectAssignment(pa_FromMap);
    // NAME is given as the source of the project on purpose. At the northern well it yields "Well
    // North", which is text in a valid field but no existing project.
    select->SetPRJIDFieldInMap(Layer->DisplayName() + QStringLiteral(".NAME"));
    auto* geometry = StepAt<TYClass_RUZA_AssistentStep_Geometrie>(2);
    // The northern well drawn in the map's system.
    const std::optional<QPointF> north =
        AssistentCs2cs(25832, Window->MapView()->Viewport().EPSG(), 500000, 5700000);
    ASSERT_TRUE(north.has_value()) << "cs2cs of PROJ";
    Session().FWKTString =
        QStringLiteral("POINT(%1 %2)").arg(north->x(), 0, 'f', 6).arg(north->y(), 0, 'f', 6);
    EXPECT_FALSE(geometry->StepValid());
    EXPECT_EQ(geometry->Messages, QStringList{QStringLiteral("The project Well North could not be found.")});
    // A mapping of a layer or field the map lacks is named too.
    Session().FFieldMappings = {Mapping("Name", "LONGNAME", QStringLiteral("roads.NAME")),
                                Mapping("Note", "NOTE", Layer->DisplayName() + QStringLiteral(".DEPTH"))};
    // With PROJ as the source, the project GEO002 is found and its message disappears, so only the
    // two faulty mappings remain to be reported.
    select->SetPRJIDFieldInMap(Layer->DisplayName() + QStringLiteral(".PROJ"));
    EXPECT_FALSE(geometry->StepValid());
    // The messages follow the order of the mappings. An unknown layer is reported as such, without
    // a second message about its field; DEPTH is reported as missing from a layer that does exist.
    EXPECT_EQ(
        geometry->Messages,
        (QStringList{
            QStringLiteral("The Layer roads could not be found in the map."),
            QStringLiteral("The Layer %1 does not contain the field DEPTH").arg(Layer->DisplayName())}));
    Session().FFieldMappings.clear();
    // An empty mapping list is no fault for this step: a geometry and a project that exists are
    // enough.
    EXPECT_TRUE(geometry->StepValid());
    Session().FWKTString.clear();
    // Everything else is still in order, so this failure comes from the missing geometry alone.
    EXPECT_FALSE(geometry->StepValid());
}
