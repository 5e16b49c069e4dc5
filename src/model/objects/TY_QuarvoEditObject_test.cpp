// The edit object: which fields the editor lets the user into, the code
// restrictions of coded fields, the map-sheet keys of the WOLT data model
// and the editor's version navigation.
#include "model/objects/EditObjectTestSupport.h"

#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

#include <optional>

namespace {

using namespace EditTest;

// Appends a row only while the table is empty, so repeated calls return the same row 0 and not a
// new one. The caller gets a plain pointer into AObject's table and does not own it.
TYClass_Record* FirstRecord(TYClass_QuarvoObject& AObject, const char* ATable)
{
    TYClass_Table* table = AObject.TABLES_TableNeeded(QString::fromLatin1(ATable));
    if (table->GetRecordCount() == 0) table->AppendObjectRecord(false);
    return table->GetRecord(0);
}

// ---- Editable fields ------------------------------------------------------------------------------------

class EditableFields : public EditFixture {};

TEST_F(EditableFields, AFieldReadOnlyAfterCreationClosesOnceTheObjectHoldsAValue)
{
    TYClass_TableStructure* loc =
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"OWNER"}, {"NAME"}}, "BOH", true);
    // The rule hangs on this text in the Field_Def of OWNER alone. NAME gets none and serves as
    // the control in the same record.
    Field(*loc, "OWNER")->SetField_Def(QStringLiteral("$%ReadOnlyAfterCreate$"));
    Type("BOH", {"LOC"});
    auto object = Edit("BOH");
    TYClass_Record* record = FirstRecord(*object, "LOC");
    const TYClass_Table& table = *object->TABLES_FindTable(QStringLiteral("LOC"));

    // OWNER is still empty here. Nothing but the SetValue below lies between the open and the
    // closed answer, so it is the value that closes the field; no saving is involved.
    EXPECT_TRUE(object->Edit_CanEditField(*record, Index(table, "OWNER"))) << "a new object";
    record->SetValue(Index(table, "OWNER"), QStringLiteral("Mayer"));
    EXPECT_FALSE(object->Edit_CanEditField(*record, Index(table, "OWNER")));
    EXPECT_TRUE(object->Edit_CanEditField(*record, Index(table, "NAME")));
}

// The EPSG value of the row decides which pair is open, and X and Y of one pair must give the same
// answer, since half a pair is no use to the user.
TEST_F(EditableFields, TheKELDVEKTCoordinatePairFollowsTheChosenSystem)
{
    Core("KELDVEKT", 1,
         {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"EPSG"}, {"XCOORD"}, {"YCOORD"}, {"XUTM32N"}, {"YUTM32N"}},
         "BOH", true);
    Type("KELDVEKT", {"KELDVEKT"});
    auto object = Edit("KELDVEKT");
    TYClass_Record* record = FirstRecord(*object, "KELDVEKT");
    const TYClass_Table& table = *object->TABLES_FindTable(QStringLiteral("KELDVEKT"));
    // 25832 opens only XUTM32N and YUTM32N, 31467 only XCOORD and YCOORD. An empty EPSG leaves
    // both pairs open, while 4326 belongs to neither and closes all four fields.
    const struct {
        const char* EPSG;
        bool GaussKrueger;
        bool UTM;
    } cases[] = {{"25832", false, true}, {"", true, true}, {"31467", true, false}, {"4326", false, false}};
    for (const auto& c : cases) {
        // The same record goes through all cases, so the answer has to follow the value it holds
        // now; one remembered from the case before would fail here.
        record->SetValue(Index(table, "EPSG"), QString::fromLatin1(c.EPSG));
        EXPECT_EQ(object->Edit_CanEditField(*record, Index(table, "XCOORD")), c.GaussKrueger) << c.EPSG;
        EXPECT_EQ(object->Edit_CanEditField(*record, Index(table, "YCOORD")), c.GaussKrueger) << c.EPSG;
        EXPECT_EQ(object->Edit_CanEditField(*record, Index(table, "XUTM32N")), c.UTM) << c.EPSG;
        EXPECT_EQ(object->Edit_CanEditField(*record, Index(table, "YUTM32N")), c.UTM) << c.EPSG;
    }
}

TEST_F(EditableFields, AFELTLayerKeepsWhatItsMainComponentLeavesOpen)
{
    TYClass_TableStructure* layers = Core("FELTSCHV", 2,
                                          {{"PRJ_ID", "C", 6},
                                           {"LOCID", "N", 10},
                                           {"DEPTHTO", "N", 10},
                                           {"HBS1"},
                                           {"NBS1"},
                                           {"REG"},
                                           {"CHRSTRAT"},
                                           {"BEMERKUNG"}});
    Type("FELTSCHV", {"FELTSCHV"});
    TYClass_Dictionary& main = AddDictionary("FEHBS", {{"W"}, {"K"}, {"G"}});
    // W gets type 1 and K type 2, while G stays in the dictionary without a type. The cases below
    // need all three kinds of code.
    AddTypes(main, "W", {1});
    AddTypes(main, "K", {2});
    // Binds HBS1 to FEHBS, the link that leads from a code in the record to the types set above.
    SetDictionary(*layers, "HBS1", "FEHBS", 0);
    auto object = Edit("FELTSCHV");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    TYClass_Record* record = table.AppendObjectRecord(false);
    // K closes NBS1 but leaves REG and CHRSTRAT open; W closes REG but neither BEMERKUNG nor HBS1
    // itself, so the main component can still be changed. G has no type and leaves open the NBS1
    // that K closes.
    const struct {
        const char* Code;
        const char* Field;
        bool Editable;
    } cases[] = {
        {"K", "REG", true},  {"K", "CHRSTRAT", true},  {"K", "NBS1", false}, {"K", "DEPTHTO", true},
        {"W", "REG", false}, {"W", "BEMERKUNG", true}, {"W", "HBS1", true},  {"G", "NBS1", true},
    };
    for (const auto& c : cases) {
        record->SetValue(Index(table, "HBS1"), QString::fromLatin1(c.Code));
        EXPECT_EQ(object->Edit_CanEditField(*record, Index(table, c.Field)), c.Editable)
            << c.Code << " " << c.Field;
    }
}

TEST_F(EditableFields, InterpretationGroupsCloseWhereTheVersionOrTheGroupSaysSo)
{
    Core("S3SCHTIT", 18,
         {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"INTGRUPPE"}, {"INTNEU"}});
    Core("S3SCHDAT", 19,
         {{"PRJ_ID", "C", 6},
          {"LOCID", "N", 10},
          {"INTV", "N", 10},
          {"DEPTH", "N", 10},
          {"INTGRUPPE"},
          {"INTKLASSE"}});
    Type("BOH", {"S3SCHTIT", "S3SCHDAT"});
    auto object = Edit("BOH");
    qint32 version = 1;
    int titleIndex = -1;
    // Both version and titleIndex are passed by reference: the call returns the layer table of
    // version 1 and puts the row of its title into titleIndex, which started as -1. The title
    // itself lives in the master table fetched below.
    TYClass_Table* layers = object->EDIT_PrepareVersion(CatT_LayerDescription, version, titleIndex);
    ASSERT_NE(layers, nullptr);
    TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
    TYClass_Record* title = titles->GetRecord(titleIndex);
    const int group = Index(*titles, "INTGRUPPE");

    title->SetValue(group, QStringLiteral("INT1"));
    EXPECT_TRUE(object->Edit_CanEditField(*title, group));
    title->SetValue(Index(*titles, "INTNEU"), QStringLiteral("3"));
    EXPECT_FALSE(object->Edit_CanEditField(*title, group)) << "INTNEU 3";
    // INTNEU is emptied again before the group becomes ERST; otherwise the 3 would still close the
    // field and the next check would prove nothing about ERST.
    title->SetValue(Index(*titles, "INTNEU"), QString());
    title->SetValue(group, QStringLiteral("ERST"));
    EXPECT_FALSE(object->Edit_CanEditField(*title, group)) << "the first description";
    // Back to a group that leaves the field open, so that the last check of the test can only fail
    // to edit because of the layer's class.
    title->SetValue(group, QStringLiteral("INT1"));

    // INTKLASSE goes through three states of the layer's own group: none and ERST keep it closed,
    // INT1 opens it.
    TYClass_Record* layer = layers->AppendObjectRecord(false);
    const int layerClass = Index(*layers, "INTKLASSE");
    EXPECT_FALSE(object->Edit_CanEditField(*layer, layerClass)) << "a layer without group";
    layer->SetValue(Index(*layers, "INTGRUPPE"), QStringLiteral("ERST"));
    EXPECT_FALSE(object->Edit_CanEditField(*layer, layerClass)) << "S3SCHDAT of the first description";
    layer->SetValue(Index(*layers, "INTGRUPPE"), QStringLiteral("INT1"));
    EXPECT_TRUE(object->Edit_CanEditField(*layer, layerClass));
    // The answer for the title also depends on the layers of its version. Class INT1A starts with
    // group INT1; another group in the title would no longer fit it, so the group closes once a
    // class is set.
    layer->SetValue(layerClass, QStringLiteral("INT1A"));
    EXPECT_FALSE(object->Edit_CanEditField(*title, group)) << "the version's layers have classes";
}

TEST_F(EditableFields, ARecordWithoutStructureIsEditableAndRestrictsNothing)
{
    BuildBorehole();
    auto object = Edit("BOH");
    // Created as a root, the record belongs to no table and so has no structure in which field 3
    // could be looked up.
    QuarvoPtr<TYClass_Record> loose = TY_Quarvo::CreateRoot<TYClass_Record>();
    EXPECT_TRUE(object->Edit_CanEditField(*loose, 3));
    TDictionaryQueryRestriction restriction;
    // Filled beforehand to show that the call empties the restriction even when it returns false.
    // Callers may therefore reuse one variable.
    restriction.ClassNodes = QStringLiteral("old");
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(*loose, 3, QStringLiteral("Default"), restriction));
    EXPECT_TRUE(restriction.ClassNodes.isEmpty());
}

// ---- Code restrictions ------------------------------------------------------------------------------------

class CodeRestrictions : public EditFixture {
protected:
    // Builds one dependency with the fields A, B and C. The order in which they are added is the
    // chain: B depends on A, and C on B.
    TYClass_TableStructure* Chain()
    {
        TYClass_TableStructure* s =
            Core("DEPS", 3, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"A"}, {"B"}, {"C"}});
        auto* dependency = s->GetFieldDependencyDefs()->AddClassToCollection<TYClass_FieldDependencyDef>();
        for (const char* name : {"A", "B", "C"})
            dependency->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>()->SetFieldName(
                QString::fromLatin1(name));
        Type("BOH", {"DEPS"});
        return s;
    }
};

TEST_F(CodeRestrictions, AFieldOfADependencyChainOffersTheNodesOfTheFieldBeforeIt)
{
    Chain();
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("DEPS"));
    // Values go by field position: the two nullptr stand at PRJ_ID and LOCID, so a1, b1 and c1
    // land in A, B and C.
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "a1", "b1", "c1"});
    TDictionaryQueryRestriction restriction;

    // C is limited by its direct predecessor only: the node is b1 from B, and a1 does not appear.
    // A has nothing before it, so the last call returns false and must also clear the "U\ta1" left
    // from B.
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(*record, Index(table, "C"), QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("U\tb1"));
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(*record, Index(table, "B"), QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("U\ta1"));
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(*record, Index(table, "A"), QString(), restriction));
    EXPECT_TRUE(restriction.ClassNodes.isEmpty());
}

TEST_F(CodeRestrictions, AFailingVisibilityConditionEmptiesTheListOverOtherRestrictions)
{
    TYClass_TableStructure* s = Chain();
    // The dictionary name on field C must equal the one registered below, as the visibility
    // condition is kept with the registration item and not with the field.
    Field(*s, "C")->SetField_Dic(QStringLiteral("CDIC"));
    QuarvoPtr<TYClass_DictionaryRegistration> registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    registration
        ->AddRegistrationItem(QStringLiteral("CDIC"), QStringLiteral("C codes"), QStringLiteral(","), 0, 0,
                              QString())
        ->DRI_DBOption()
        ->SetVisibleCondition(QStringLiteral("$A$ = 'show'"));
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("DEPS"));
    // B holds b1, so the chain alone would give "U\tb1". With "hide" in A the condition fails and
    // its marker replaces that result; once A is "show" the chain's result comes through again.
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "hide", "b1"});
    TDictionaryQueryRestriction restriction;

    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(*record, Index(table, "C"), QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("VisibleConditionFalse"));
    record->SetValue(Index(table, "A"), QStringLiteral("show"));
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(*record, Index(table, "C"), QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("U\tb1"));
    // The registration is held by this test's own QuarvoPtr, and its condition must not reach
    // other tests, so the global is emptied before the body ends.
    SetQuarvoGlobalDictionaryRegistration(nullptr);
}

TEST_F(CodeRestrictions, InterpretationClassesStartWithTheRecordsGroup)
{
    Core("S3SCHDAT", 19,
         {{"PRJ_ID", "C", 6},
          {"LOCID", "N", 10},
          {"INTV", "N", 10},
          {"DEPTH", "N", 10},
          {"INTGRUPPE"},
          {"INTKLASSE"}});
    Type("BOH", {"S3SCHDAT"});
    auto object = Edit("BOH");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
    // By position this row has INTV 1, DEPTH 2.5 and INTGRUPPE HYD, with INTKLASSE left out. The
    // group limits the classes through the start of the code and not through dictionary nodes, so
    // ClassNodes stays empty.
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "1", "2.5", "HYD"});
    TDictionaryQueryRestriction restriction;
    EXPECT_TRUE(
        object->Edit_GetDictionaryRestriction(*record, Index(table, "INTKLASSE"), QString(), restriction));
    EXPECT_EQ(restriction.CodeStartsWith, QStringLiteral("HYD"));
    EXPECT_TRUE(restriction.ClassNodes.isEmpty());
}

TEST_F(CodeRestrictions, TheRegionalStratigraphyOffersTheClassesOfTheChronostratigraphy)
{
    Core("FELTSCHV", 2,
         {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHTO", "N", 10}, {"CHRSTRAT"}, {"REG"}});
    Type("FELTSCHV", {"FELTSCHV"});
    auto object = Edit("FELTSCHV");
    TYClass_Table& table = *object->TABLES_TableNeeded(QStringLiteral("FELTSCHV"));
    TYClass_Record* record = AddRow(table, {nullptr, nullptr, "2", "TPL-QHO"});
    TDictionaryQueryRestriction restriction;
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(*record, Index(table, "REG"), QString(), restriction));
    // The code TPL-QHO is split at the hyphen, and each part becomes an entry with ",0" and a
    // closing tab, after the prefix S instead of the U used by dependency chains. CHRSTRAT itself
    // is not restricted by its own value.
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("S\tTPL,0\tQHO,0\t"));
    EXPECT_FALSE(
        object->Edit_GetDictionaryRestriction(*record, Index(table, "CHRSTRAT"), QString(), restriction));
}

// ---- The map-sheet keys of the WOLT data model ----------------------------------------------------------

class WOLTMapSheetKeys : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Core("KELDSEP3", 1,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"XCOORD"}, {"YCOORD"}, {"KSYS"}, {"BOHRPUNKTK"}},
             "BOH", true);
        Type("KELDSEP3", {"KELDSEP3"});
        Keys = &AddDictionary("WOBPKART", {{"4711"}, {"0815"}});
        ServeModel("WOLT");
        Installation.emplace();
        // Three GIS files are named, each with the field to read from it. Their number is what the
        // size check in the first test rests on, and the file has to be written before ReadIniFile
        // below can take the values in.
        Installation->Write(QStringLiteral("QUARVO.INI"),
                            "[SpecialFunctions]\r\nGISTK25=tk25.shp\r\nGISTK25FIELD=BLATT\r\n"
                            "GISDGK5=dgk5.shp\r\nGISDGK5FIELD=NR\r\nGISTK2=tk2.shp\r\nGISTK2FIELD=NR\r\n");
        QuarvoConfig()->ReadIniFile();
        Object = Edit("KELDSEP3", true);
        Record = FirstRecord(*Object, "KELDSEP3");
        Table = Object->TABLES_FindTable(QStringLiteral("KELDSEP3"));
        // Each test starts with a complete point: X, Y and the system in KSYS. A test that needs
        // an incomplete one empties KSYS itself.
        Record->SetValue(Index(*Table, "XCOORD"), QStringLiteral("3500000"));
        Record->SetValue(Index(*Table, "YCOORD"), QStringLiteral("5900000"));
        Record->SetValue(Index(*Table, "KSYS"), QStringLiteral("31467"));
    }

    FakeCoordinates Coordinates;
    // Optional, because the installation is only to be made in SetUp, after the base fixture has
    // been set up.
    std::optional<UsersTest::ScopedInstallation> Installation;
    TYClass_Dictionary* Keys = nullptr;
    // Declared after Coordinates and Installation and so destroyed before them. Record and Table
    // are plain pointers into this object and are of no use without it.
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    TYClass_Record* Record = nullptr;
    TYClass_Table* Table = nullptr;
};

TEST_F(WOLTMapSheetKeys, APointOutsideAllThreeGISFilesLeavesTheKeyReadOnly)
{
    // "0" is the value for no sheet at the point. All three files have to be asked before the
    // search gives up, which is why three names are expected.
    Coordinates.GisValue = QStringLiteral("0");
    EXPECT_FALSE(Object->Edit_PrepareWOLT_DictionaryBPKART());
    EXPECT_EQ(Coordinates.GisFiles.size(), 3);
    EXPECT_FALSE(Object->Edit_CanEditField(*Record, Index(*Table, "BOHRPUNKTK")));
    TDictionaryQueryRestriction restriction;
    // Even without a key the list is limited to the node %ValidKeys, so the user is not offered
    // the whole dictionary. The return value is not checked here.
    Object->Edit_GetDictionaryRestriction(*Record, Index(*Table, "BOHRPUNKTK"), QString(), restriction);
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("U\t%ValidKeys"));
}

TEST_F(WOLTMapSheetKeys, ASheetAtThePointBecomesTheOnlyValidKey)
{
    Coordinates.GisValue = QStringLiteral("4711");
    // Nothing calls Edit_PrepareWOLT_DictionaryBPKART first: asking whether the field is editable
    // is enough to refill the dictionary, whose root then carries the data %ValidKeys.
    EXPECT_TRUE(Object->Edit_CanEditField(*Record, Index(*Table, "BOHRPUNKTK")));
    TYClass_DictionaryTreeNode* root = Keys->RootNode();
    EXPECT_EQ(root->NodeData(), QStringLiteral("%ValidKeys"));
    ASSERT_GE(root->ChildCount(), 1);
    EXPECT_EQ(root->Child(0)->NodeName(), QStringLiteral("4711"));
}

TEST_F(WOLTMapSheetKeys, AGISFileThatCannotBeReadGivesNoKeysAndNoException)
{
    // Makes the fake raise an error when a GIS file is read. It must not leave the edit object;
    // the outcome is the same as for a point without a sheet.
    Coordinates.GisRaises = true;
    EXPECT_FALSE(Object->Edit_PrepareWOLT_DictionaryBPKART());
    EXPECT_FALSE(Object->Edit_CanEditField(*Record, Index(*Table, "BOHRPUNKTK")));
}

TEST_F(WOLTMapSheetKeys, WithoutCoordinatesTheKeysAreResetAndTheKeyStaysEditable)
{
    // An empty KSYS is enough to make the point unusable although X and Y are still set. No file
    // is asked then, and the field stays open so that the key can be chosen by hand.
    Record->SetValue(Index(*Table, "KSYS"), QString());
    EXPECT_TRUE(Object->Edit_PrepareWOLT_DictionaryBPKART());
    EXPECT_TRUE(Coordinates.GisFiles.isEmpty());
    EXPECT_TRUE(Object->Edit_CanEditField(*Record, Index(*Table, "BOHRPUNKTK")));
}

TEST_F(WOLTMapSheetKeys, ADatabaseOfAnotherModelAppliesNoMapSheetRule)
{
    // The model changes after the object was made, so it has to be looked up at the time of the
    // call. With 4711 the WOLT rule would return true, and with "0" it would close the field;
    // neither happens here.
    ServeModel("MELTO");
    Coordinates.GisValue = QStringLiteral("4711");
    EXPECT_FALSE(Object->Edit_PrepareWOLT_DictionaryBPKART());
    Coordinates.GisValue = QStringLiteral("0");
    EXPECT_TRUE(Object->Edit_CanEditField(*Record, Index(*Table, "BOHRPUNKTK")));
    EXPECT_TRUE(Coordinates.GisFiles.isEmpty());
}

// ---- Versions of the editor -------------------------------------------------------------------------------

class EditorVersions : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        BuildBorehole();
        Type("MOSNSTV2", {"LOC", "S3SCHTIT", "S3SCHDAT"});
    }
};

TEST_F(EditorVersions, ANewVersionIsOneForMOSNSTV2AndZeroOtherwiseTheFirstOneWhenThereAreSome)
{
    const struct {
        const char* Type;
        qint32 Expected;
    } cases[] = {{"MOSNSTV2", 1}, {"BOH", 0}};
    for (const auto& c : cases) {
        auto object = Edit(c.Type);
        // -1 leaves the choice of version to the call. An object without versions gets a new one,
        // 1 or 0 by type, with a single title in row 0.
        qint32 version = -1;
        int index = -1;
        TYClass_Table* table = object->EDIT_PrepareVersion(CatT_LayerDescription, version, index);
        EXPECT_NE(table, nullptr) << c.Type;
        EXPECT_EQ(version, c.Expected) << c.Type;
        EXPECT_EQ(index, 0) << c.Type;
        EXPECT_EQ(object->CATTABS_FindMasterTable(CatT_LayerDescription)->GetRecordCount(), 1);
    }
    auto object = Edit("MOSNSTV2");
    // A version given by number is created as asked. The following call with -1 then finds 5 and
    // takes it instead of making version 1.
    qint32 version = 5;
    object->EDIT_PrepareVersion(CatT_LayerDescription, version);
    version = -1;
    object->EDIT_PrepareVersion(CatT_LayerDescription, version);
    EXPECT_EQ(version, 5) << "the first existing version";
}

TEST_F(EditorVersions, NavigationStepsThroughTheTitleRecordsAndStopsAtTheEnds)
{
    auto object = Edit("BOH");
    int index = -1;
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoFirst, index), -1)
        << "no title table";
    for (qint32 v : {2, 7}) {
        // The version parameter is a reference, so a copy is passed. Creating 2 and then 7 gives
        // them the title rows 0 and 1, which the steps below count on.
        qint32 version = v;
        object->EDIT_PrepareVersion(CatT_LayerDescription, version);
    }
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoFirst, index), 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoNext, index), 7);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoNext, index), -1);
    // What a step past the end leaves in index is not checked, so the row is set again before
    // stepping back from 7 to 2.
    index = 1;
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoPrev, index), 2);
    EXPECT_EQ(object->EDIT_NavigateVersion(CatT_LayerDescription, engd_GotoLast, index), 7);
    // Creating adds a third title, hence row 2, with a number above the highest one so far, and
    // its working table must exist at once.
    const qint32 created = object->EDIT_NavigateVersion(CatT_LayerDescription, engd_Create, index);
    EXPECT_GT(created, 7);
    EXPECT_EQ(index, 2);
    EXPECT_NE(object->TTABS_FindTempTable(CatT_LayerDescription, created), nullptr);
}

}  // namespace
