/*
 * Checks how an object finds, creates, names and tracks its data tables, using object types that
 * the fixtures define in code. SetUp prepares the definitions; a test then makes an object with
 * NewObject, requests tables through TABLES_TableNeeded, fills them with AddRow and compares what
 * the lookups return. Structures are found through the definitions without any rows, while
 * row-based answers such as depths, macro records and update flags depend on what was added
 * before. Some tests change visibility or the current languages midway, so the order of change,
 * query and restore matters. A second fixture adds an object type for result options and dynamic
 * tables.
 */
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

using namespace ObjectsTest;

// Googletest makes a new fixture object for each test and calls SetUp before its body. The base
// SetUp runs first, so BuildBorehole works on what it has prepared.
class ObjectTables : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
    }
};

TEST_F(ObjectTables, StructuresByDescriptorWithSuffix)
{
    auto object = NewObject("BOH");
    EXPECT_NE(object->TABLES_FindDataStructure(QStringLiteral("LAY:sfx")), nullptr);
    // Comparing the two pointers shows that the suffix and the letter case play no part in the
    // match: "LAY:sfx" and "lay" reach the same structure.
    EXPECT_EQ(object->TABLES_FindDataStructure(QStringLiteral("LAY:sfx")),
              object->TABLES_FindDataStructure(QStringLiteral("lay")));
    // A colon needs text on both sides. With the suffix or the descriptor missing the result is
    // null, not the plain LAY structure.
    EXPECT_EQ(object->TABLES_FindDataStructure(QStringLiteral("LAY:")), nullptr);
    EXPECT_EQ(object->TABLES_FindDataStructure(QStringLiteral(":sfx")), nullptr);
    EXPECT_EQ(object->TABLES_FindDataStructureType(QStringLiteral("SMP")), 9);
    // An unknown descriptor yields type 0, so 0 has to be read as "not found" here.
    EXPECT_EQ(object->TABLES_FindDataStructureType(QStringLiteral("NONE")), 0);
}

// A load remembers the type's structures by table type: inside the scope
// every answer is the one the definitions give without it (the structures of
// a type in their order, the first visible one when asked, none for a type
// the object lacks), and a structure added for a graphic is found at once.
TEST_F(ObjectTables, StructuresByTypeAreTheSameWhileALoadRemembersThem)
{
    auto object = NewObject("BOH");
    TYClass_ObjectTypeDefinitions* own = object->QuarvoObjectDefinitions();
    // LOC is hidden so that the two flag values give different answers for type 1: LOC when
    // invisible structures count, LOC2 when they are skipped.
    own->FindDefinitionsCoreStructure(QStringLiteral("LOC"))->GetDescription()->SetUnVisible(true);
    // A null Expected stands for "no structure". Type -1 is accepted as well and gives LOC, the
    // same structure as type 1 without the flag.
    const struct {
        int Type;
        bool IgnoreInvisible;
        const char* Expected;
    } cases[] = {
        {1, false, "LOC"},   {1, true, "LOC2"},     {2, false, "LAY"},
        {2, true, "LAY"},    {11, false, "SNDVAL"}, {23, true, "SUBDAT"},
        {4, false, nullptr}, {16, true, nullptr},   {-1, false, "LOC"},
    };
    // A missing structure becomes a null QString, so misses can be kept in the same string lists
    // as hits and compared between rounds.
    auto descriptorOf = [&](int AType, bool AIgnoreInvisible) {
        const TYClass_TableStructure* s = object->TABLES_FindDataStructure(AType, AIgnoreInvisible);
        return s ? s->StructureDescriptor() : QString();
    };
    auto listsOf = [&] {
        QStringList lists;
        // The position in this list is used below: index 1 holds the names for type 1, and the
        // last entry those for type 16.
        for (int type : {-1, 1, 2, 4, 16}) {
            QStringList names;
            for (const TYClass_TableStructure* s : object->ObjectTypeDataStructures(type))
                names << s->StructureDescriptor();
            lists << names.join(QLatin1Char(','));
        }
        return lists;
    };
    // The reference answers are taken before the scope exists; the rounds inside it must reproduce
    // them exactly. The hidden LOC still appears in the list for type 1, since that call has no
    // visibility flag.
    const QStringList listsOutside = listsOf();
    EXPECT_EQ(listsOutside[1], QStringLiteral("LOC,LOC2"));
    QStringList outside;
    for (const auto& c : cases) {
        outside << descriptorOf(c.Type, c.IgnoreInvisible);
        EXPECT_EQ(outside.back(), c.Expected ? QString::fromLatin1(c.Expected) : QString()) << c.Type;
    }
    {
        // The scope lasts until the end of this block. The named variable matters: an unnamed
        // temporary would be destroyed at the end of its own statement, before the first lookup.
        const TYClass_QuarvoObject::TStructureSearchScope search(*object);
        QStringList inside;
        // Twice: the second round answers from what the first remembered.
        for (int round = 0; round < 2; ++round) {
            inside.clear();
            for (const auto& c : cases)
                inside << descriptorOf(c.Type, c.IgnoreInvisible);
            EXPECT_EQ(inside, outside) << "round " << round;
            EXPECT_EQ(listsOf(), listsOutside) << "round " << round;
        }
        // Type 16 was looked up in both rounds above and had no structure. Adding one now shows
        // that a remembered "none" is also replaced, for the single lookup and for the list.
        TYClass_TableStructure* graphic = object->OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(
            QStringLiteral("GR_1"), QStringLiteral("Graphic"), 0, 0, 16);
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(object->TABLES_FindDataStructure(16, true), graphic);
        EXPECT_EQ(listsOf().last(), QStringLiteral("GR_1"));
        {
            // A nested scope keeps what the outer one found.
            const TYClass_QuarvoObject::TStructureSearchScope nested(*object);
            EXPECT_EQ(object->TABLES_FindDataStructure(16, false), graphic);
        }
        EXPECT_EQ(descriptorOf(2, false), QStringLiteral("LAY"));
    }
    // Without a scope the definitions are asked again: a change shows.
    own->FindDefinitionsCoreStructure(QStringLiteral("LOC"))->GetDescription()->SetUnVisible(false);
    EXPECT_EQ(descriptorOf(1, true), QStringLiteral("LOC"));
}

TEST_F(ObjectTables, TemporaryVersionsAndSEP3GroupCodes)
{
    // This object type takes the descriptor that the group code handling depends on; the last
    // check repeats the same request on a BOH object and gets its name back unchanged.
    Type("KELDSEP3", {"LOC", "S3SCHTIT", "S3SCHDAT"});
    auto object = NewObject("KELDSEP3");
    TYClass_Table* titles = object->TABLES_TableNeeded(18);
    // Each title row pairs a number with a code. Number 3 with code ERST leads to the table
    // SV_V0003, the number padded to four digits after "SV_V", and the code form SV_VERST is
    // translated to that name.
    AddRow(*titles, {"ABC123", "42", "3", "ERST"});
    AddRow(*titles, {"ABC123", "42", "4", "ZWEI"});
    object->TTABS_CreateTempTableSet(CatT_LayerDescription);
    TYClass_Table* third = object->TABLES_FindTable(QStringLiteral("SV_V0003"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->TableDescriptor(), QStringLiteral("SV_V0003"));
    EXPECT_EQ(object->TABLES_GetDataTableDescriptorFromDisplayDataSource(QStringLiteral("SV_VERST")),
              QStringLiteral("SV_V0003"));
    // TABLES_FindTable takes the code form directly, so ZWEI and 0004 must end at the same table.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("SV_VZWEI")),
              object->TABLES_FindTable(QStringLiteral("SV_V0004")));
    // Not for other object types.
    EXPECT_EQ(
        NewObject("BOH")->TABLES_GetDataTableDescriptorFromDisplayDataSource(QStringLiteral("SV_VERST")),
        QStringLiteral("SV_VERST"));
}

TEST_F(ObjectTables, WellTablesFallBackOnTheWorkingTables)
{
    auto object = NewObject("BOH");
    // Only the type 6 table is created. The request for type 29 returns that same table, while
    // type 26 finds nothing to fall back on and gives null.
    TYClass_Table* pipes = object->TABLES_TableNeeded(6);
    EXPECT_EQ(object->TABLES_FindWellTableByType(29), pipes);
    EXPECT_EQ(object->TABLES_FindWellTableByType(26), nullptr);
}

TEST_F(ObjectTables, MaximumDepthOfLayersIsTheLastMainLayers)
{
    auto object = NewObject("BOH");
    TYClass_Table* layers = object->TABLES_TableNeeded(2);
    // The depths are 8 and then 5, deliberately not ascending: for type 2 the result is 5, from
    // the last row, and not the larger 8.
    AddRow(*layers, {"ABC123", "42", "8"});
    AddRow(*layers, {"ABC123", "42", "5"});
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(2), 5.0);
    TYClass_Table* filters = object->TABLES_TableNeeded(8);
    // For type 8 the largest value counts instead: 9 and 4 give 9, although the row with 4 comes
    // last. Type 9 got no rows in this test and gives 0.
    AddRow(*filters, {"ABC123", "42", "", "", "1", "9"});
    AddRow(*filters, {"ABC123", "42", "", "", "2", "4"});
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(8), 9.0);
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(9), 0.0);
}

TEST_F(ObjectTables, MacroTableArguments)
{
    auto object = NewObject("BOH");
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB001", "S1"});
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB002", "S2"});
    // Record is a zero-based row or a negative code: -2 without brackets, -3 for "*", -1 for an
    // argument that cannot be resolved, such as "x". "SMP(2)" counts from one and therefore gives
    // 1, and "~" gives 1, here the last of two rows. Text after "*;" replaces the default line
    // break as separator.
    const struct {
        const char* Macro;
        const char* INVID;
        int Record;
        const char* Separator;
    } cases[] = {
        {"SMP", "", -2, "\r\n"},
        {"SMP(*; )", "", -3, "; "},
        {"SMP(*)", "", -3, "\r\n"},
        {"PRBREG(~)", "", 1, "\r\n"},
        {"SMP(%INVID)", "ABC1230042PRB002", 1, "\r\n"},
        {"SMP(%Find:INVNAME=S1)", "", 0, "\r\n"},
        {"SMP(2)", "", 1, "\r\n"},
        {"SMP(x)", "", -1, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Macro);
        QString separator, descriptor;
        int record = 0;
        // Separator, record and descriptor are filled by the call. The descriptor comes back as
        // SMP even when the macro says PRBREG.
        const TYClass_TableStructure* s = object->TABLES_FindMacroTable(
            QString::fromLatin1(c.Macro), QString::fromLatin1(c.INVID), separator, record, descriptor);
        EXPECT_NE(s, nullptr);
        EXPECT_EQ(descriptor, QStringLiteral("SMP"));
        EXPECT_EQ(record, c.Record);
        EXPECT_EQ(separator, QString::fromLatin1(c.Separator));
    }
}

TEST_F(ObjectTables, DummyRecordsAndEmptyTables)
{
    auto object = NewObject("BOH");
    object->TABLES_CreateDummyRecordWithData();
    const TYClass_Table* general = object->TABLES_FindTable(QStringLiteral("LOC"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetRecord(0)->GetValue(1), QStringLiteral("1"));
    EXPECT_EQ(general->GetRecord(0)->GetValue(2), QStringLiteral("A"));
    // A D field needs a dummy value that reads as a date. Value indexes start at zero, so index 1
    // is DAY, after PRJ_ID.
    Core("DATED", 16, {{"PRJ_ID", "C", 6}, {"DAY", "D", 8}});
    Type("DATES", {"DATED"});
    auto dated = NewObject("DATES");
    dated->TABLES_CreateDummyRecordWithData();
    EXPECT_EQ(dated->TABLES_FindTable(QStringLiteral("DATED"))->GetRecord(0)->GetValue(1),
              QStringLiteral("03.01.1964"));

    // The rows must go first, because only a table without records is removed. The count of 0 then
    // shows that the table itself has left the object.
    dated->TABLES_TableNeeded(QStringLiteral("DATED"))->ClearRecords();
    dated->TABLES_RemoveEmptyTables();
    EXPECT_EQ(dated->DataTables()->Count(), 0);
}

TEST_F(ObjectTables, PickListNamesCarryImagesAndTheUserInterfaceName)
{
    const TResourceLanguage ui = CurrentResourceLanguage();
    const TResourceLanguage input = CurrentDataInputLanguage();
    SetCurrentResourceLanguage(ystr_german);
    SetCurrentDataInputLanguage(ystr_english);
    // The destructor puts both languages back even if the test body is left early. They are set
    // through free functions and not on the fixture, so a forgotten restore could change the names
    // that later tests see.
    struct TRestore {
        TResourceLanguage Ui, Input;
        ~TRestore()
        {
            SetCurrentResourceLanguage(Ui);
            SetCurrentDataInputLanguage(Input);
        }
    } restore{ui, input};
    TYClass_TableDescription* layers =
        Defs->FindDefinitionsCoreStructure(QStringLiteral("LAY"))->GetDescription();
    layers->DisplayName_LocalizeStrings()->SetString(ystr_german, QStringLiteral("Schichten"));
    layers->DisplayName_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Layers"));
    Defs->FindDefinitionsCoreStructure(QStringLiteral("SMP"))->GetDescription()->SetUnVisible(true);
    auto object = NewObject("BOH");

    // The set keeps no order, so adding 2, 9, 1 cannot influence the order of the result.
    TLTO_TabSet types;
    for (int t : {2, 9, 1})
        types.set(size_t(t));
    QStringList list{QStringLiteral("kept")};
    // New names are appended behind the existing entry. Each has an image number, a tab, the
    // display name and the descriptor in brackets; LAY shows "Schichten" because the interface
    // language is German here.
    object->TABLES_AddTableNamesImages(list, types);
    // Type order is the object type's; the invisible samples are left out.
    EXPECT_EQ(list, QStringList({"kept", "34\tLOC [LOC]", "34\tLOC2 [LOC2]", "23\tSchichten [LAY]"}));
    list.clear();
    // An empty set selects no tables; it does not mean "no restriction".
    object->TABLES_AddTableNamesImages(list, TLTO_TabSet());
    EXPECT_TRUE(list.isEmpty());
    // The layer choosers keep the data-input name, invisible tables and no images.
    object->LAYERS_AddTableNames(list, false);
    EXPECT_EQ(list, QStringList({"Layers [LAY]"}));
    list.clear();
    // SMP must be visible again, as the option used next leaves invisible structures out. The type
    // list {9} keeps the other BOH tables away.
    Defs->FindDefinitionsCoreStructure(QStringLiteral("SMP"))->GetDescription()->SetUnVisible(false);
    Defs->AddTableNames(QStringLiteral("BOH"), list, BuildTableListOption(lbtlo_ExcludeUnvisible), {9});
    EXPECT_EQ(list, QStringList({"SMP [SMP]"}));
}

TEST_F(ObjectTables, ClassDataTablesGetTheirClassWhenRegistered)
{
    // Both structures have type 37 and the class data flag, so the differing results below come
    // from their descriptors.
    Core("Y1GRDYDA", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
    Core("Y1GRANLY", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
    Type("RESULTS", {"LOC", "Y1GRDYDA", "Y1GRANLY"});
    auto object = NewObject("RESULTS");
    TYClass_Table* dynamic = object->TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));
    EXPECT_FALSE(dynamic->EmptyTableClassData());
    EXPECT_NE(object->TABLES_FindTableClassData(QStringLiteral("Y1GRDYDA"), 897), nullptr);
    // The analysis class is not registered yet: the table carries no class object.
    TYClass_Table* analysis = object->TABLES_TableNeeded(QStringLiteral("Y1GRANLY"));
    EXPECT_TRUE(analysis->EmptyTableClassData());
    EXPECT_TRUE(object->TABLES_HasStructuresWithTableClassData());
}

TEST_F(ObjectTables, UpdateStateOverAllTables)
{
    auto object = NewObject("BOH");
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "1"});
    // The reset makes the first row count as already known. A row added afterwards is reported as
    // inserted, so row 1 gives true and row 0 false.
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "2"});
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    EXPECT_TRUE(object->TABLES_RecordWasInserted(QStringLiteral("LAY"), 1));
    EXPECT_FALSE(object->TABLES_RecordWasInserted(QStringLiteral("LAY"), 0));
}

}  // namespace

#include "model/objects/TY_DynamicMeasurementData.h"

namespace {

using namespace ObjectsTest;

class ObjectServices : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        // OPTS supplies the OBJECTOPT field that the result object check reads, and Y1GRDYDA the
        // class data table behind the dynamic tables.
        Core("OPTS", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"OBJECTOPT", "N", 2}}, "GEO", true);
        Core("Y1GRDYDA", 37, {{"PRJ_ID"}})->GetDescription()->SetIsClassData(true);
        Type("Y1GRANLY", {"OPTS", "Y1GRDYDA"});
    }
};

TEST_F(ObjectServices, ResultObjectsAndDynamicTables)
{
    auto object = NewObject("Y1GRANLY");
    // Value 1 is set first to show that the object type alone is not enough; the answer turns true
    // only with 2.
    object->GENDATA_SetFieldContent(QStringLiteral("OBJECTOPT"), QStringLiteral("1"), false, true);
    EXPECT_FALSE(object->MORVEL_IsResultObject());
    object->GENDATA_SetFieldContent(QStringLiteral("OBJECTOPT"), QStringLiteral("2"), false, true);
    EXPECT_TRUE(object->MORVEL_IsResultObject());
    EXPECT_FALSE(NewObject("BOH")->MORVEL_IsResultObject());

    // The class data table is created before DYNMESDATA_Data is asked, and the assertion stops the
    // test before a null result could be used.
    object->TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));
    auto* data = object->DYNMESDATA_Data();
    ASSERT_NE(data, nullptr);
    auto* res = data->DynTables()->AddClassToCollection<TYClass_Table>();
    // The lookup goes by this descriptor, and only with the ">DYM:" prefix; plain "RES1" finds
    // nothing. The name list puts the prefixed form in the brackets, so a picked entry can be
    // looked up again.
    res->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("RES1"));
    EXPECT_EQ(object->DYNMESDATA_FindTable(QStringLiteral(">DYM:RES1")), res);
    EXPECT_EQ(object->DYNMESDATA_FindTable(QStringLiteral("RES1")), nullptr);
    QStringList names;
    object->DYNMESDATA_AddTableNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("71\tRES1 [>DYM:RES1]")});
    // Without a database nothing is read.
    EXPECT_TRUE(object->LOCREG_GetFieldContent(QStringLiteral("LONGNAME")).isEmpty());
}

}  // namespace
