// What the edit object fills in after a changed field and at the record
// hooks: the coordinates of the WOLT and VEKT data models, interpretation
// groups, FELT layers, dependent code lists, the MELTO lookups, new sample
// INVIDs, the INVIDs of well installations and scanned codes.
#include "model/objects/EditObjectTestSupport.h"

#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/users/UsersTestSupport.h"

namespace {

using namespace EditTest;

// The editor hands its two lists and its message to the edit object by reference. Change plays
// that part and keeps all three as members, so a test reads them after the call to see which
// fields were filled, which code lists need a reload and what text came back.
class FieldChanges : public EditFixture {
protected:
    // The change of the field as the editor reports it.
    void Change(TYClass_QuarvoEditObject& AObject, TYClass_Table& ATable, TYClass_Record& ARecord,
                const char* AField)
    {
        // Both lists and the message start fresh on each call. A test that calls Change twice
        // therefore sees only what the last call reported, and a check for an empty Calculated
        // list is not spoiled by an earlier, successful change.
        Calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
        Refresh = TY_Quarvo::CreateRoot<TYClass_IDList>();
        Message.clear();
        AObject.Edit_FieldContentChanged(ATable, ARecord, Index(ATable, AField), *Calculated, *Refresh,
                                         Message);
    }
    QString Value(const TYClass_Table& ATable, const TYClass_Record& ARecord, const char* AField) const
    {
        return ARecord.GetValue(Index(ATable, AField));
    }

    // The IDs in both lists are field indexes of the changed table, which is why the tests compare
    // them with Index cast to quint32.
    QuarvoPtr<TYClass_IDList> Calculated;
    QuarvoPtr<TYClass_IDList> Refresh;
    QString Message;
    TestResourceTable Texts;
    // Each entry of Shown joins the dialog's title and text with a bar, as in "Input control|...".
    // Entries pile up until a test clears them.
    RecordingDialogs Dialogs;
};

// ---- WOLT coordinates -------------------------------------------------------------------------------------

class WOLTCoordinates : public FieldChanges {
protected:
    void SetUp() override
    {
        FieldChanges::SetUp();
        Texts.Set(9317, QStringLiteral("no map sheet"));
        // The two %s places take the lower and upper limit of the coordinate system as whole
        // numbers, which gives "X outside (3000000 to 4000000)" for the system used here.
        Texts.Set(8306, QStringLiteral("X outside (%s to %s)"));
        Texts.Set(8307, QStringLiteral("Y outside (%s to %s)"));
        Texts.Set(1635, QStringLiteral("Input control"));
        Core("KELDSEP3", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"XCOORD"},
              {"YCOORD"},
              {"KSYS"},
              {"LAENGE"},
              {"BREITE"},
              {"KSYS_LB"},
              {"OST"},
              {"NORD"},
              {"KSYS_ON"},
              {"RECHTS"},
              {"HOCH"},
              {"KSYS_RH"}},
             "BOH", true);
        Type("KELDSEP3", {"KELDSEP3"});
        ServeModel("WOLT");
        // The second argument opens the object with a database. The last test of this fixture
        // opens one without it.
        Object = Edit("KELDSEP3", true);
        Table = Object->TABLES_TableNeeded(QStringLiteral("KELDSEP3"));
        // The general data may or may not already hold a record, so the first one is taken and a
        // new one is appended only when the table is empty.
        Record = Table->GetRecordCount() ? Table->GetRecord(0) : Table->AppendObjectRecord(false);
        // A valid point in system 31467 is the common start. Each test then alters just the value
        // it is about, and the nine converted fields are still empty when it begins.
        Set("XCOORD", "3500000");
        Set("YCOORD", "5900000");
        Set("KSYS", "31467");
    }
    void Set(const char* AField, const char* AValue)
    {
        Record->SetValue(Index(*Table, AField), QString::fromLatin1(AValue));
    }
    QString Get(const char* AField) const { return Value(*Table, *Record, AField); }

    // Replaces the real conversion and map sheet lookup. ConvertRaises and GisRaises make the two
    // steps fail separately, and GisValue is the sheet that the lookup returns.
    FakeCoordinates Coordinates;
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    TYClass_Table* Table = nullptr;
    TYClass_Record* Record = nullptr;
};

// One changed coordinate has to fill nine fields: three pairs and the code of the system for each.
// Degrees are written with seven decimals and metres with two, so the entered 3500000 comes back
// in RECHTS as 3500000.00.
TEST_F(WOLTCoordinates, APointIsKeptInTheThreeFurtherSystemsWithTheirDecimals)
{
    Change(*Object, *Table, *Record, "XCOORD");
    const struct {
        const char* Field;
        const char* Expected;
    } cases[] = {
        {"LAENGE", "8.6234568"},  {"BREITE", "53.8876543"}, {"KSYS_LB", "4326"},
        {"OST", "32500000.00"},   {"NORD", "5900000.13"},   {"KSYS_ON", "4647"},
        {"RECHTS", "3500000.00"}, {"HOCH", "5900000.00"},   {"KSYS_RH", "31467"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get(c.Field), QString::fromLatin1(c.Expected)) << c.Field;
        // The value and its report are separate results. A field that is filled but not listed as
        // calculated fails here even though its content is right.
        EXPECT_TRUE(Calculated->HasID(quint32(Index(*Table, c.Field)))) << c.Field;
    }
    // The message does not mean that the conversion failed: all nine fields above are filled
    // although the map sheet could not be determined.
    EXPECT_EQ(Message, QStringLiteral("no map sheet")) << "no dictionary of map sheets";
}

// The first change fills the fields so that there is something to empty. Clearing Y alone is
// enough to empty all six converted values, although X still holds 3500000, while the three system
// codes stay.
TEST_F(WOLTCoordinates, ClearingACoordinateEmptiesTheConvertedPairsAndKeepsTheSystems)
{
    Change(*Object, *Table, *Record, "XCOORD");
    Set("YCOORD", "");
    Change(*Object, *Table, *Record, "YCOORD");
    for (const char* field : {"LAENGE", "BREITE", "OST", "NORD", "RECHTS", "HOCH"}) {
        EXPECT_TRUE(Get(field).isEmpty()) << field;
        // Emptying counts as calculating, so the cleared fields must be reported just like filled
        // ones.
        EXPECT_TRUE(Calculated->HasID(quint32(Index(*Table, field)))) << field;
    }
    EXPECT_EQ(Get("KSYS_LB"), QStringLiteral("4326"));
    EXPECT_EQ(Get("KSYS_ON"), QStringLiteral("4647"));
    EXPECT_EQ(Get("KSYS_RH"), QStringLiteral("31467"));
}

// A value outside the limits is reported in a dialog, not in Message. X is tested with 2500000.4,
// below the lower limit of 3000000, and Y with 7000000, above the upper limit of 6500000.
TEST_F(WOLTCoordinates, APointOutsideTheSystemIsReportedAndConvertsNothing)
{
    Set("XCOORD", "2500000.4");
    Change(*Object, *Table, *Record, "XCOORD");
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(QStringLiteral("X outside (3000000 to 4000000)")))
        << Dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Dialogs.Shown[0].startsWith(QStringLiteral("Input control|")));
    EXPECT_TRUE(Get("LAENGE").isEmpty());
    EXPECT_EQ(Calculated->Count(), 0);

    // X goes back to a valid value first, so that Y is the only coordinate out of range and the
    // single dialog must be about it.
    Set("XCOORD", "3500000");
    Set("YCOORD", "7000000");
    // Change does not empty the recorded dialogs. Without this the size check below would also
    // count the dialog about X.
    Dialogs.Shown.clear();
    Change(*Object, *Table, *Record, "YCOORD");
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].endsWith(QStringLiteral("Y outside (5000000 to 6500000)")));
    EXPECT_TRUE(Get("RECHTS").isEmpty());
}

// The change is all or nothing: when the conversion raises, its text becomes the message and not
// even a system code such as KSYS_LB is written. The trigger here is KSYS, so a new coordinate
// system starts the conversion just as a new coordinate does.
TEST_F(WOLTCoordinates, AConversionThatFailsIsTheMessageAndChangesNoField)
{
    Coordinates.ConvertRaises = true;
    Change(*Object, *Table, *Record, "KSYS");
    EXPECT_EQ(Message, QStringLiteral("no transformation"));
    EXPECT_EQ(Calculated->Count(), 0);
    EXPECT_TRUE(Get("LAENGE").isEmpty());
    EXPECT_TRUE(Get("KSYS_LB").isEmpty());
}

// Two outcomes of the map sheet lookup are told apart. Without the dictionary the conversion still
// runs, as the first test shows, but an unreadable map file stops it before any field is filled.
TEST_F(WOLTCoordinates, AMapSheetFileThatCannotBeReadIsTheMessageAndConvertsNothing)
{
    // The lookup needs both parts: the dictionary of sheets and the two settings that name the map
    // file and its field.
    AddDictionary("WOBPKART", {{"4711"}});
    UsersTest::ScopedInstallation installation;
    installation.Write(QStringLiteral("QUARVO.INI"),
                       "[SpecialFunctions]\r\nGISTK25=tk25.shp\r\nGISTK25FIELD=BLATT\r\n");
    // The settings take effect only when the file is read, so this has to follow the Write above.
    QuarvoConfig()->ReadIniFile();
    Coordinates.GisRaises = true;
    Change(*Object, *Table, *Record, "XCOORD");
    EXPECT_EQ(Message, QStringLiteral("GIS file unreadable"));
    EXPECT_EQ(Calculated->Count(), 0);
    EXPECT_TRUE(Get("KSYS_RH").isEmpty());

    // The same object is used again to show that a failed lookup leaves nothing behind that blocks
    // the next one. The sheet 4711 is a code of the dictionary, so this time the message is empty.
    Coordinates.GisRaises = false;
    Coordinates.GisValue = QStringLiteral("4711");
    Change(*Object, *Table, *Record, "XCOORD");
    EXPECT_TRUE(Message.isEmpty()) << Message.toStdString();
    EXPECT_EQ(Get("KSYS_RH"), QStringLiteral("31467"));
}

TEST_F(WOLTCoordinates, OtherDataModelsKeepTheirFields)
{
    // The object was opened while WOLT was served, yet the change already follows the new model:
    // the model is looked at when a field changes and not only when the object is opened.
    ServeModel("VEKT");
    Change(*Object, *Table, *Record, "XCOORD");
    EXPECT_TRUE(Get("LAENGE").isEmpty());
    auto alone = Edit("KELDSEP3");
    TYClass_Table* table = alone->TABLES_TableNeeded(QStringLiteral("KELDSEP3"));
    TYClass_Record* record = table->GetRecordCount() ? table->GetRecord(0) : table->AppendObjectRecord(false);
    record->SetValue(Index(*table, "XCOORD"), QStringLiteral("3500000"));
    record->SetValue(Index(*table, "YCOORD"), QStringLiteral("5900000"));
    record->SetValue(Index(*table, "KSYS"), QStringLiteral("31467"));
    Change(*alone, *table, *record, "XCOORD");
    EXPECT_TRUE(record->GetValue(Index(*table, "LAENGE")).isEmpty()) << "an object without database";
}

// ---- VEKT coordinates -------------------------------------------------------------------------------------

class VEKTCoordinates : public FieldChanges {
protected:
    // Only the first pair is filled at the start. XUTM32N, YUTM32N and EPSG are empty, so whatever
    // a test finds in them was written by the change or by the test itself.
    void SetUp() override
    {
        FieldChanges::SetUp();
        Core("KELDVEKT", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"XCOORD"},
              {"YCOORD"},
              {"XUTM32N"},
              {"YUTM32N"},
              {"EPSG"}},
             "BOH", true);
        Type("KELDVEKT", {"KELDVEKT"});
        ServeModel("VEKT");
        Object = Edit("KELDVEKT", true);
        Table = Object->TABLES_TableNeeded(QStringLiteral("KELDVEKT"));
        Record = Table->GetRecordCount() ? Table->GetRecord(0) : Table->AppendObjectRecord(false);
        Record->SetValue(Index(*Table, "XCOORD"), QStringLiteral("3512345.67"));
        Record->SetValue(Index(*Table, "YCOORD"), QStringLiteral("5612345.89"));
    }
    QString Get(const char* AField) const { return Value(*Table, *Record, AField); }

    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    TYClass_Table* Table = nullptr;
    TYClass_Record* Record = nullptr;
};

// The expected texts come from the same conversion and number formatting functions that the
// program offers. The test thus checks the direction, the order of the arguments and the text
// form, but not the accuracy of the conversion. EPSG must name the system of the pair that was
// entered.
TEST_F(VEKTCoordinates, AChangedGaussKruegerPairGivesTheUTMPair)
{
    Change(*Object, *Table, *Record, "XCOORD");
    double east = 0;
    double north = 0;
    ConvertPlanarCoordsForward(east, north, 3512345.67, 5612345.89);
    EXPECT_EQ(Get("XUTM32N"), FloatToStrGeneralPoint(east));
    EXPECT_EQ(Get("YUTM32N"), FloatToStrGeneralPoint(north));
    EXPECT_EQ(Get("EPSG"), QStringLiteral("31467"));
}

// Both pairs are filled here, so the changed field alone decides the direction. A change of
// YUTM32N overwrites XCOORD and YCOORD, which held 3512345.67 and 5612345.89, and EPSG switches
// from the Gauss-Krueger code to 25832.
TEST_F(VEKTCoordinates, ATypedUTMPairIsKeptAndGivesTheGaussKruegerPair)
{
    Record->SetValue(Index(*Table, "XUTM32N"), QStringLiteral("412000.5"));
    Record->SetValue(Index(*Table, "YUTM32N"), QStringLiteral("5611000.25"));
    Change(*Object, *Table, *Record, "YUTM32N");
    double x = 0;
    double y = 0;
    ConvertPlanarCoordsBackward(x, y, 412000.5, 5611000.25);
    // Converting back and forth could alter the last digits, so the typed pair must keep its exact
    // text.
    EXPECT_EQ(Get("XUTM32N"), QStringLiteral("412000.5")) << "the user's entry stays";
    EXPECT_EQ(Get("YUTM32N"), QStringLiteral("5611000.25"));
    EXPECT_EQ(Get("XCOORD"), FloatToStrGeneralPoint(x));
    EXPECT_EQ(Get("YCOORD"), FloatToStrGeneralPoint(y));
    EXPECT_EQ(Get("EPSG"), QStringLiteral("25832"));
}

// ---- Interpretation groups, FELT layers, dependent lists ----------------------------------------------

TEST_F(FieldChanges, ANewInterpretationGroupGoesToTheVersionsLayersAndMarksItNew)
{
    // Title and layers share the version number INTV and both carry INTGRUPPE. In the layer table
    // it is column 4, the one that is read back below.
    Core("S3SCHTIT", 18,
         {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"INTGRUPPE"}, {"INTNEU"}});
    Core("S3SCHDAT", 19,
         {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"DEPTH", "N", 10}, {"INTGRUPPE"}});
    Type("BOH", {"S3SCHTIT", "S3SCHDAT"});
    auto object = Edit("BOH");
    qint32 version = 1;
    int index = -1;
    // The call hands back the position of the version's title in index, which is -1 until then, so
    // the title can be fetched only afterwards. It also returns the layer table of that version,
    // to which the two rows with INTV 1 are added.
    TYClass_Table* layers = object->EDIT_PrepareVersion(CatT_LayerDescription, version, index);
    AddRow(*layers, {nullptr, nullptr, "1", "1.0"});
    AddRow(*layers, {nullptr, nullptr, "1", "2.0"});
    TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
    TYClass_Record* title = titles->GetRecord(index);

    // First case: INTNEU is 0, so the new group HYD is copied to both layers, INTNEU becomes 2 and
    // the field is reported as calculated.
    title->SetValue(Index(*titles, "INTNEU"), QStringLiteral("0"));
    title->SetValue(Index(*titles, "INTGRUPPE"), QStringLiteral("HYD"));
    Change(*object, *titles, *title, "INTGRUPPE");
    EXPECT_EQ(Column(*object->TTABS_FindTempTable(CatT_LayerDescription, 1), 4), QStringList({"HYD", "HYD"}));
    EXPECT_EQ(Value(*titles, *title, "INTNEU"), QStringLiteral("2"));
    EXPECT_TRUE(Calculated->HasID(quint32(Index(*titles, "INTNEU"))));

    // Second case: INTNEU is 1 and must stay 1 when the group changes to ERST. A rule that wrote 2
    // on every change would fail here.
    title->SetValue(Index(*titles, "INTNEU"), QStringLiteral("1"));
    title->SetValue(Index(*titles, "INTGRUPPE"), QStringLiteral("ERST"));
    Change(*object, *titles, *title, "INTGRUPPE");
    EXPECT_EQ(Value(*titles, *title, "INTNEU"), QStringLiteral("1")) << "the first description";
}

// Three changes in a row: G leaves the empty field empty, H fills in QHO, and a PLE already
// entered survives another change although the component is still H. The value is thus only a
// proposal for an empty field.
TEST_F(FieldChanges, AHoloceneMainComponentFillsAnEmptyChronostratigraphy)
{
    TYClass_TableStructure* layers =
        Core("FELTSCHV", 2,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHTO", "N", 10}, {"HBS1"}, {"CHRSTRAT"}});
    Type("FELTSCHV", {"FELTSCHV"});
    TYClass_Dictionary& main = AddDictionary("FEHBS", {{"H"}, {"G"}});
    // H carries type 9 in the dictionary and G carries none, which is the difference between the
    // two codes that the test relies on.
    AddTypes(main, "H", {9});
    SetDictionary(*layers, "HBS1", "FEHBS", 0);
    auto object = Edit("FELTSCHV");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "1.0", "G"});
    Change(*object, table, *record, "HBS1");
    EXPECT_TRUE(Value(table, *record, "CHRSTRAT").isEmpty());
    record->SetValue(Index(table, "HBS1"), QStringLiteral("H"));
    Change(*object, table, *record, "HBS1");
    EXPECT_EQ(Value(table, *record, "CHRSTRAT"), QStringLiteral("QHO"));
    record->SetValue(Index(table, "CHRSTRAT"), QStringLiteral("PLE"));
    Change(*object, table, *record, "HBS1");
    EXPECT_EQ(Value(table, *record, "CHRSTRAT"), QStringLiteral("PLE")) << "a chronostratigraphy stays";
}

// The component has LAYERID 1 and LAYERCNTR 1. Its main layer is the row with the same LAYERID and
// LAYERCNTR 0, whose DEPTHTO is 4.25. Both depths of the component take this value, so 2 and 3
// become 4.25 and 4.25.
TEST_F(FieldChanges, ASequenceTakesTheDepthOfItsMainLayer)
{
    LayerStructure("FELTSCHV", 2, true,
                   {{"PRJ_ID", "C", 6},
                    {"LOCID", "N", 10},
                    {"DEPTHFROM", "N", 10},
                    {"DEPTHTO", "N", 10},
                    {"LAYERID", "N", 10},
                    {"LAYERCNTR", "N", 10},
                    {"ABFOLGE"}});
    Type("FELTSCHV", {"FELTSCHV"});
    auto object = Edit("FELTSCHV");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    // This main layer belongs to another LAYERID. If the search looked at LAYERCNTR alone, it
    // would stop here and give 1.5.
    Row(table, {{"DEPTHTO", "1.5"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
    Row(table, {{"DEPTHTO", "4.25"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}});
    TYClass_Record* component =
        Row(table,
            {{"DEPTHFROM", "2"}, {"DEPTHTO", "3"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"ABFOLGE", "x"}});
    Change(*object, table, *component, "ABFOLGE");
    EXPECT_EQ(Value(table, *component, "DEPTHFROM"), QStringLiteral("4.25"));
    EXPECT_EQ(Value(table, *component, "DEPTHTO"), QStringLiteral("4.25"));
}

TEST_F(FieldChanges, TheCodeListsLaterInADependencyChainAreRefreshed)
{
    TYClass_TableStructure* s =
        Core("DEPS", 3, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"A"}, {"B"}, {"C"}});
    auto* dependency = s->GetFieldDependencyDefs()->AddClassToCollection<TYClass_FieldDependencyDef>();
    // The order in which the fields are added is the order of the chain: B depends on A, and C on
    // both.
    for (const char* name : {"A", "B", "C"})
        dependency->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>()->SetFieldName(
            QString::fromLatin1(name));
    Type("BOH", {"DEPS"});
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("DEPS"));
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "a", "b", "c"});
    // PRJ_ID and LOCID are fields 0 and 1, so A, B and C are 2, 3 and 4. A change of A must
    // refresh 3 and 4, a change of B only 4, and C, the last in the chain, nothing.
    const struct {
        const char* Changed;
        QList<int> Refreshed;
    } cases[] = {{"A", {3, 4}}, {"B", {4}}, {"C", {}}};
    for (const auto& c : cases) {
        Change(*object, table, *record, c.Changed);
        QList<int> refreshed;
        // The IDs are collected in list order, so the comparison also checks that nearer fields
        // come before later ones and that none appears twice.
        for (int i = 0; i < Refresh->Count(); ++i)
            refreshed << int(Refresh->GetID(i));
        EXPECT_EQ(refreshed, c.Refreshed) << c.Changed;
    }
}

// ---- MELTO location editing ---------------------------------------------------------------------------

TEST_F(FieldChanges, AFailedDistrictLookupIsTheMessageAndOpensTheDistrict)
{
    Core("PORVIK", 1,
         {{"PRJ_ID", "C", 6},
          {"LOCID", "N", 10},
          {"XCOORD"},
          {"YCOORD"},
          {"GEMARKUNG"},
          {"ZCOORDB"},
          {"HFIND"}},
         "BOH", true);
    Type("PORVIK", {"PORVIK"});
    ServeModel("MELTO");
    auto object = Edit("PORVIK", true);
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("PORVIK"));
    TYClass_Record* record = table.GetRecordCount() ? table.GetRecord(0) : table.AppendObjectRecord(false);
    record->SetValue(Index(table, "GEMARKUNG"), QStringLiteral("Lindenau"));
    // The district is locked as long as it can be looked up from the coordinates. The same
    // question is asked again after the failed lookup and must then be answered with true.
    EXPECT_FALSE(object->Edit_CanEditField(*record, Index(table, "GEMARKUNG")));
    record->SetValue(Index(table, "XCOORD"), QStringLiteral("4512345"));
    record->SetValue(Index(table, "YCOORD"), QStringLiteral("5712345"));

    Change(*object, table, *record, "XCOORD");
    EXPECT_FALSE(Message.isEmpty()) << "the database cannot answer without a connection";
    EXPECT_EQ(Value(table, *record, "GEMARKUNG"), QStringLiteral("Lindenau")) << "no field changed";
    // This flag records the failure and goes together with the unlocked field: the user may type
    // the district because the program could not find it.
    EXPECT_TRUE(object->Runtime.REM_MELTO_CalcGemError);
    EXPECT_TRUE(object->Edit_CanEditField(*record, Index(table, "GEMARKUNG")));
    // The coordinate is remembered even though its lookup failed.
    EXPECT_EQ(object->Runtime.REM_CurrentXCoord, 4512345.0);
}

// The entered elevation is compared with the remembered one. At 101.25 they agree and the mark D
// stays; at 99 they differ, so HFIND no longer describes the value and is emptied.
TEST_F(FieldChanges, ADigitisedHeightIsForgottenWhenTheUserChangesTheElevation)
{
    Core("PORVIK", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDB"}, {"HFIND"}}, "BOH", true);
    Type("PORVIK", {"PORVIK"});
    ServeModel("MELTO");
    auto object = Edit("PORVIK", true);
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("PORVIK"));
    TYClass_Record* record = table.GetRecordCount() ? table.GetRecord(0) : table.AppendObjectRecord(false);
    // Set by hand in place of a height lookup, so the test needs no database answer.
    object->Runtime.REM_CurrentZCoordB = 101.25;
    record->SetValue(Index(table, "ZCOORDB"), QStringLiteral("101.25"));
    record->SetValue(Index(table, "HFIND"), QStringLiteral("D"));
    Change(*object, table, *record, "ZCOORDB");
    EXPECT_EQ(Value(table, *record, "HFIND"), QStringLiteral("D")) << "the looked-up height";
    record->SetValue(Index(table, "ZCOORDB"), QStringLiteral("99"));
    Change(*object, table, *record, "ZCOORDB");
    EXPECT_TRUE(Value(table, *record, "HFIND").isEmpty());
}

// ---- Record hooks -------------------------------------------------------------------------------------

class RecordHooks : public EditFixture {};

// An INVID ends in a three-letter code and a three-digit counter. The inserted sample gets PRB001
// and its duplicate PRB002, while the original keeps its own.
TEST_F(RecordHooks, InsertedAndDuplicatedSamplesGetNewINVIDs)
{
    BuildBorehole();
    auto object = Edit("BOH");
    TYClass_Table& samples = *object->TABLES_TableNeeded(QStringLiteral("SMP"));
    TYClass_Record* first = samples.AppendObjectRecord(false);
    object->Edit_AfterInsertRecord(samples, *first, false);
    EXPECT_EQ(first->GetValue(2), QStringLiteral("ABC1230042PRB001"));
    first->SetValue(Index(samples, "INVZBEG"), QStringLiteral("1.5"));
    // The copy takes over the values of the first record, as the check of INVZBEG below shows. The
    // true passed to the hook marks it as a duplicate, which must get an INVID of its own.
    TYClass_Record* copy = samples.AddRecord(first);
    object->Edit_AfterInsertRecord(samples, *copy, true);
    EXPECT_EQ(copy->GetValue(2), QStringLiteral("ABC1230042PRB002"));
    EXPECT_EQ(first->GetValue(2), QStringLiteral("ABC1230042PRB001"));
    EXPECT_EQ(copy->GetValue(Index(samples, "INVZBEG")), QStringLiteral("1.5"));
}

// A duplicate needs two new numbers: the counter in the INVID goes from Y1P001 to Y1P002, and the
// test number in INVNAME from 1 to 2. The original must keep both.
TEST_F(RecordHooks, ADuplicatedTestGetsTheNextTestNumber)
{
    TYClass_TableStructure* tests = Core("Y1SAMPLE", 9,
                                         {{"PRJ_ID", "C", 6},
                                          {"LOCID", "N", 10},
                                          {"INVID", "C", 16},
                                          {"INVNAME"},
                                          {"INVZBEG", "N", 10},
                                          {"TESTTYPE"}},
                                         "Y1P");
    Type("BOH", {"Y1SAMPLE"});
    TYClass_Dictionary& kinds = AddDictionary("Y1TYP", {{"SPT"}});
    // The test number is checked for a kind that carries type 3 in the dictionary of TESTTYPE.
    AddTypes(kinds, "SPT", {3});
    SetDictionary(*tests, "TESTTYPE", "Y1TYP", 0);
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("Y1SAMPLE"));
    TYClass_Record* first = AddRow(table, {nullptr, nullptr, "ABC1230042Y1P001", "1", "2.0", "SPT"});
    TYClass_Record* copy = table.AddRecord(first);
    object->Edit_AfterInsertRecord(table, *copy, true);
    EXPECT_EQ(copy->GetValue(2), QStringLiteral("ABC1230042Y1P002"));
    EXPECT_EQ(copy->GetValue(Index(table, "INVNAME")), QStringLiteral("2"));
    EXPECT_EQ(first->GetValue(Index(table, "INVNAME")), QStringLiteral("1"));
}

// Whether the code in ELCODE has the measuring point option decides in both directions: F has it
// and receives a missing INVID, R does not and loses the one it has.
TEST_F(RecordHooks, APostedInstallationCarriesAnINVIDExactlyWhenItIsAMeasuringPoint)
{
    TYClass_TableStructure* pipes = Core(
        "PIPES", 6,
        {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"ELCODE"}, {"ELBEG", "N", 10}}, "FIL");
    Type("BOH", {"PIPES"});
    TYClass_Dictionary& codes = AddDictionary("ELC", {{"F"}, {"R"}});
    Code(codes, "F")->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
    SetDictionary(*pipes, "ELCODE", "ELC", 0);
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    TYClass_Record* filter = AddRow(table, {nullptr, nullptr, nullptr, "F"});
    TYClass_Record* pipe = AddRow(table, {nullptr, nullptr, "ABC1230042FIL007", "R"});

    // The pipe still holds FIL007 at this moment, so the filter gets FIL008. Posting the pipe
    // first would remove 007 before the filter is numbered.
    object->Edit_RecordPost(table, *filter);
    EXPECT_EQ(filter->GetValue(2), QStringLiteral("ABC1230042FIL008"));
    object->Edit_RecordPost(table, *filter);
    EXPECT_EQ(filter->GetValue(2), QStringLiteral("ABC1230042FIL008")) << "an INVID stays";
    object->Edit_RecordPost(table, *pipe);
    EXPECT_TRUE(pipe->GetValue(2).isEmpty());
}

TEST_F(RecordHooks, AScannedCodeFillsTheConfiguredFieldAndNamesTheNextOne)
{
    TYClass_TableStructure* s =
        Core("SCAN", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"BARCODE"}, {"DEPTH"}},
             "PRB");
    Type("BOH", {"SCAN"});
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("SCAN"));
    TYClass_Record* record = table.AppendObjectRecord(false);
    // Both outputs start with values other than those expected at the end, so the last checks
    // cannot pass on untouched variables.
    int select = -1;
    bool complete = true;
    EXPECT_FALSE(object->Edit_NewCodeScanRecord(table, *record, QStringLiteral("X-17"), select, complete))
        << "no scan configuration";

    TYClass_CodeScanConfig* scan = s->GetCodeScanConfig();
    scan->SetNewRecord(true);
    scan->SetNewRecordCodeField(QStringLiteral("BARCODE"));
    scan->SetNewRecordSelectField(QStringLiteral("DEPTH"));
    scan->SetNewRecordComplete(false);
    // A second object is opened after the scan configuration is set, so that its table is built
    // from the configured structure.
    auto configured = Edit("BOH");
    TYClass_Table& scanned = *configured->TABLES_TableNeeded(QStringLiteral("SCAN"));
    TYClass_Record* row = scanned.AppendObjectRecord(false);
    EXPECT_TRUE(configured->Edit_NewCodeScanRecord(scanned, *row, QStringLiteral("X-17"), select, complete));
    EXPECT_EQ(row->GetValue(Index(scanned, "BARCODE")), QStringLiteral("X-17"));
    // The scan fills BARCODE and returns the index of DEPTH as the field to go to next. The
    // configured false for a complete record comes back through the last argument.
    EXPECT_EQ(select, Index(scanned, "DEPTH"));
    EXPECT_FALSE(complete);
}

}  // namespace
