/*
 * Tests the in-memory table from the binding of its structure through rows, columns and
 * enumeration to its interface and the collection that holds tables. Most tests build a table with
 * MakeTable, fill it with AddRow and compare whole columns as texts. A QuarvoPtr keeps the root
 * object, while the raw pointers to rows, fields and structures belong to that root and are good
 * only as long as it holds them. Storing and loading again is used to show that bindings and field
 * lists survive. The system structures and the function for today's date are shared by the whole
 * process, so tests that replace them must put them back.
 */
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_Collections.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <gtest/gtest.h>

namespace {

using TableTest::FakeObject;
using TableTest::TableFixture;

// Also the base of DefaultsTest, which adds a fixed date to the same set-up.
class TableTests : public TableFixture {};

// ---- Structure binding -------------------------------------------------------------------------

TEST_F(TableTests, TableWithoutOwnStructureUsesItsObjectsStructureByDataDescriptor)
{
    // The structure hangs on the object and the table names it by descriptor only, in another
    // case: y1layers finds Y1LAYERS.
    QuarvoPtr<FakeObject> object = TY_Quarvo::CreateRoot<FakeObject>();
    auto* structure = object->Structures()->AddClassToCollection<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("Y1LAYERS"));
    AddFields(*structure, {{"PRJ_ID", "C", 6, 0}, {"DEPTH", "N", 10, 2}});
    TYClass_Table* table = object->AddTable(QStringLiteral("y1layers"));

    // TableStructure answers for the table's own structure alone and may be null.
    // GetTableStructure goes on to the object's structures, so code that needs the fields has to
    // use that one.
    EXPECT_EQ(table->TableStructure(), nullptr);
    EXPECT_EQ(table->GetTableStructure(), structure);
    // The structure's descriptor is read from the structure found, the table's from the table
    // itself, hence the different case.
    EXPECT_EQ(table->StructureDescriptor(), QStringLiteral("Y1LAYERS"));
    EXPECT_EQ(table->TableDescriptor(), QStringLiteral("y1layers"));
    // The rows reach their field names through the table and the object.
    TYClass_Record* row = table->AppendRecord();
    row->SetValue(QStringLiteral("depth"), QStringLiteral("2.5"));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("2.5"));

    // Stored and loaded, the table still shares the object's structure.
    QuarvoPtr<FakeObject> loaded = StreamCopy(*object);
    ASSERT_EQ(loaded->Tables()->Count(), 1);
    TYClass_Table* reloaded = loaded->Tables()->Table(0);
    EXPECT_EQ(reloaded->TableStructure(), nullptr);
    // The binding must be made anew inside the loaded object; a table still bound to the structure
    // of the first object would fail here.
    EXPECT_EQ(reloaded->GetTableStructure(), loaded->Structures()->Structure(0));
    EXPECT_EQ(reloaded->GetRecord(0)->GetValue(QStringLiteral("DEPTH")), QStringLiteral("2.5"));

    // Without a structure anywhere the table raises; its rows know no names.
    table->SetDataDescriptor(QStringLiteral("OTHER"));
    // The object's only structure is Y1LAYERS, so OTHER matches nothing and the getter raises.
    EXPECT_THROW(table->GetTableStructure(), EPlatformError);
    // Looking up a name in the same state does not raise but answers -1, as for an unknown field.
    EXPECT_EQ(row->FindFieldIndex(QStringLiteral("DEPTH")), -1);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("DEPTH")), -1);
    QuarvoPtr<TYClass_Table> parentless = TY_Quarvo::CreateRoot<TYClass_Table>();
    // A new root table comes with a structure of its own, which has to be removed to reach the
    // case with neither structure nor parent.
    parentless->ClearTableStructureInstance();
    EXPECT_THROW(parentless->GetTableStructure(), EPlatformError);
    EXPECT_EQ(parentless->DisplayName(), QString());
}

TEST_F(TableTests, AnOwnStructureMadeAfterLoadingSavesAsItLoadsAgain)
{
    // A table stored without its own structure, loaded, and given one (as
    // the import's links do with a form that carries none): saved and loaded
    // again it must save the same bytes, the structure before the rows.
    QuarvoPtr<TYClass_Table> stored = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The default structure is removed first, so that the stored bytes carry none and the loaded
    // table starts without one.
    stored->ClearTableStructureInstance();
    stored->SetDataDescriptor(QStringLiteral("LINKS"));
    QuarvoPtr<TYClass_Table> table = QuarvoLoadedFromBytes<TYClass_Table>(QuarvoStreamBytes(*stored));
    ASSERT_EQ(table->TableStructure(), nullptr);

    TYClass_TableStructure* made = table->MakeOwnTableStructure();
    ASSERT_NE(made, nullptr);
    // Asking again returns the structure already made, so fields added to it are not lost by a
    // second call.
    EXPECT_EQ(table->MakeOwnTableStructure(), made);
    AddFields(*made, {{"NAME", "C", 20, 0}});
    table->AppendRecord()->SetValue(0, QStringLiteral("B1"));
    // Loading has already brought the row container in, so the new structure must be placed ahead
    // of it and not simply added at the end.
    EXPECT_LT(table->IndexOf(made), table->IndexOf(table->TableData()));

    const QByteArray saved = QuarvoStreamBytes(*table);
    QuarvoPtr<TYClass_Table> again = QuarvoLoadedFromBytes<TYClass_Table>(saved);
    // Save, load and save again must be a fixed point, which fails if loading changes the order of
    // the parts.
    EXPECT_EQ(QuarvoStreamBytes(*again), saved);
    EXPECT_EQ(again->GetRecord(0)->GetValue(QStringLiteral("NAME")), QStringLiteral("B1"));
}

// A table made with a copy of a structure is the table made with a default
// structure that is then assigned the structure: the same stored bytes (the
// structure at its place before the rows), its own copy, the collection's
// next sort place, and rows that read through the copied fields.
TEST_F(TableTests, ATableMadeWithAStructureCopyIsTheAssignedDefault)
{
    QuarvoPtr<TYClass_Table> source =
        MakeTable({{"LOCID", "N", 10, 0}, {"SOIL", "C", 40, 0}}, 2, QStringLiteral("LAYERS"));
    TYClass_TableStructure& structure = *source->TableStructure();
    // A property beyond name, type and size, to show that the copy takes the whole field
    // definition.
    structure.GetFieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Long(QStringLiteral("Soil"));
    QuarvoPtr<TYClass_Tables> tables = TY_Quarvo::CreateRoot<TYClass_Tables>();
    // A filler that takes the first sort place, so that the assigned table comes second and the
    // copied one third.
    tables->AddClassToCollection<TYClass_Table>();
    TYClass_Table* assigned = tables->AddClassToCollection<TYClass_Table>();
    assigned->TableStructure()->AssignClass(&structure);
    TYClass_Table* copied = tables->AddTableWithStructureCopy(structure);

    ASSERT_NE(copied->TableStructure(), nullptr);
    EXPECT_NE(copied->TableStructure(), &structure) << "a copy of its own";
    EXPECT_EQ(copied->SortID, 3);
    EXPECT_EQ(copied->ParentQuarvo, tables.get());
    EXPECT_EQ(QuarvoStreamBytes(*copied), QuarvoStreamBytes(*assigned));
    EXPECT_TRUE(copied->Compare_ClassIdenticalWith(assigned));
    EXPECT_EQ(copied->FieldDefs()->Field(1)->Field_Long(), QStringLiteral("Soil"));
    // With SOIL gone from the source, the copy can find the field by name only through its own
    // list.
    structure.GetFieldDefs()->RemoveField(QStringLiteral("SOIL"));
    AddRow(*copied, {"7", "Sand"});
    EXPECT_EQ(copied->GetRecord(0)->GetValue(QStringLiteral("SOIL")), QStringLiteral("Sand"));
}

TEST_F(TableTests, TableMadeFromASystemStructure)
{
    // The collection must be installed before a table is made from it, and it stays owned by this
    // test.
    QuarvoPtr<TYClass_SystemStructures> system = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(system.get());
    QuarvoPtr<TYClass_Table> table = TYClass_Table::CreateFromSystemStructure(QStringLiteral("locreg"));
    QuarvoPtr<TYClass_Table> unknown = TYClass_Table::CreateFromSystemStructure(QStringLiteral("NOSUCHTAB"));
    // Taken back before the checks, because a failing ASSERT leaves the test at once and the
    // global would then point to a destroyed collection.
    SetQuarvoSystemStructures(nullptr);
    ASSERT_NE(table->TableStructure(), nullptr);
    EXPECT_EQ(table->StructureDescriptor(), QStringLiteral("LOCREG"));
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("prj_id")), 0);
    EXPECT_NE(table->TableStructure(), system->GetSystemStructure(QStringLiteral("LOCREG"))) << "a copy";
    ASSERT_NE(unknown->TableStructure(), nullptr);
    // An unknown name gives neither null nor an exception but a table whose structure has no
    // fields.
    EXPECT_EQ(unknown->GetFieldDefsCount_Intf(), 0);
}

TEST_F(TableTests, FieldNamesIgnoreTheCaseOfAToZAndFollowChangesOfTheFieldList)
{
    // NAME and name are equal to the lookup, so the later one is hidden as long as the first
    // exists.
    auto table =
        MakeTable({{"DEPTH", "N", 10, 2}, {"Änd", "C", 5, 0}, {"NAME", "C", 5, 0}, {"name", "C", 5, 0}});
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("depth")), 0);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("änd")), -1) << "only a-z ignore case";
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("Änd")), 1);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("Name")), 2) << "the first of equal names";
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("MISSING")), -1);
    TYClass_FieldDefs* fields = table->FieldDefs();
    // Names were looked up before this change. A lookup that remembers positions must notice a
    // rename here, and below a removal and an addition.
    fields->Field(0)->SetField_Name(QStringLiteral("TOP"));
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("DEPTH")), -1) << "renamed";
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("top")), 0);
    // Removing TOP moves the others down by one: Änd is at 0, NAME at 1 and name at 2, so the
    // added DEPTH lands at 3.
    fields->AtFree(0);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("NAME")), 1);
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("DEPTH")), 3);
    // The field at 1 gives up NAME and the one at 2 takes it, so the first match moves from 1 to 2
    // although the number of fields stays the same.
    fields->Field(1)->SetField_Name(QStringLiteral("X"));
    fields->Field(2)->SetField_Name(QStringLiteral("NAME"));
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("NAME")), 2);
    EXPECT_EQ(table->FindFieldIndex(QStringLiteral("x")), 1);
}

// ---- Rows -------------------------------------------------------------------------------------------

TEST_F(TableTests, RowAccessByIndex)
{
    auto table = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}});
    AddRow(*table, {"x", "y"});
    EXPECT_EQ(table->GetRecordCount(), 1);
    EXPECT_THROW(table->GetRecord(1), EArgumentOutOfRange);
    EXPECT_THROW(table->GetRecord(-1), EArgumentOutOfRange);
    EXPECT_THROW(table->DeleteRecord(1), EArgumentOutOfRange);
    // The same index that makes GetRecord raise gives null here; use this one where a row may be
    // absent.
    EXPECT_EQ(table->FindRecord(1), nullptr);
    EXPECT_EQ(table->GetRecordFieldData(0, 1), QStringLiteral("y"));
    // Access by row and field number forgives a missing row: reading gives an empty text, and the
    // write below has no effect.
    EXPECT_EQ(table->GetRecordFieldData(3, 1), QString());
    table->ChangeRecordFieldData(3, 1, QStringLiteral("z"));  // tolerated
    table->ChangeRecordFieldData(0, 1, QStringLiteral("z"));
    EXPECT_EQ(table->GetRecordFieldData(0, 1), QStringLiteral("z"));
    // Changing a value this way also marks the row as changed.
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);

    // The row passed in is copied, and the result is the table's new row, so later changes must go
    // to the returned pointer.
    TYClass_Record* copy = table->AddRecord(table->GetRecord(0));
    EXPECT_EQ(copy->GetValue(0), QStringLiteral("x"));
    EXPECT_NE(copy, table->GetRecord(0));
    table->ClearRecords();
    EXPECT_EQ(table->GetRecordCount(), 0);
    // With no rows left the search from the end must stop at once without raising.
    table->DeleteLastEmptyRecords();
}

TEST_F(TableTests, RowEmptinessCountsTheFieldsAfterTheKeys)
{
    // How many leading fields count as keys depends on the table, and a value in a key leaves the
    // row empty. In type 2 a value at 1 is a key but one at 2 is content; in type 10 the field at
    // 2 is a key too. The descriptor QOT2SVST, in any case, still ignores the field at 7, and
    // layers with components ignore the one at 3.
    const struct {
        quint16 type;
        const char* descriptor;
        bool components;
        int field;  // the one field that holds a value (-1 for none)
        bool empty;
    } cases[] = {
        {2, "TESTTAB", false, -1, true},  {2, "TESTTAB", false, 1, true},   {2, "TESTTAB", false, 2, false},
        {10, "TESTTAB", false, 2, true},  {23, "TESTTAB", false, 3, false}, {2, "qot2svst", false, 7, true},
        {2, "QOT2SVST", false, 9, false}, {2, "TESTTAB", true, 3, true},    {2, "TESTTAB", true, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.descriptor << c.field);
        // Ten fields, so that the row with the longest key part still has a field behind it, at
        // index 9.
        auto table = MakeTable({{"PRJ_ID", "C", 6, 0},
                                {"LOCID", "N", 10, 0},
                                {"LAYERID", "N", 10, 0},
                                {"LAYERCNTR", "N", 10, 0},
                                {"DEPTHFROM", "N", 10, 2},
                                {"DEPTHTO", "N", 10, 2},
                                {"F6", "C", 5, 0},
                                {"F7", "C", 5, 0},
                                {"F8", "C", 5, 0},
                                {"F9", "C", 5, 0}},
                               c.type, QString::fromUtf8(c.descriptor));
        table->Description()->SetLayerHasComponents(c.components);
        TYClass_Record* row = table->AppendRecord();
        if (c.field >= 0) row->SetValue(c.field, QStringLiteral("1"));
        EXPECT_EQ(table->RecordEmpty(row), c.empty);
        // The literal 0 is an exact match for the overload taking a row number, not for the one
        // taking a pointer. Both have to agree.
        EXPECT_EQ(table->RecordEmpty(0), c.empty);
    }
    auto table = MakeTable({{"A", "C", 5, 0}});
    // A null row and a row number past the end count as empty instead of raising.
    EXPECT_TRUE(table->RecordEmpty(nullptr));
    EXPECT_TRUE(table->RecordEmpty(4));
}

TEST_F(TableTests, TrailingRowsWithoutAnyValueAreDeleted)
{
    auto table = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"A", "C", 5, 0}});
    AddRow(*table, {nullptr, nullptr, nullptr});
    AddRow(*table, {nullptr, nullptr, "x"});
    AddRow(*table, {nullptr, nullptr, nullptr});
    AddRow(*table, {"P", nullptr, nullptr});  // only a key: not empty here
    AddRow(*table, {nullptr, nullptr, nullptr});
    // Works from the end and stops at the first row with a value: the last row goes, the row with
    // P stays, and the empty rows before it stay as well.
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(table->GetRecordCount(), 4);
    // Once P is cleared, the rows at 3 and 2 are both trailing and go. The x at 1 ends the search,
    // so the empty row at 0 is kept.
    table->GetRecord(3)->Clear();
    table->DeleteLastEmptyRecords();
    EXPECT_EQ(table->GetRecordCount(), 2);
}

// Fixes today's date, so that defaults computed from it have a known result.
class DefaultsTest : public TableTests {
protected:
    // The day before a leap day: adding one must give 29.02.2024 and not the first of March.
    static QDate Today() { return QDate(2024, 2, 28); }
    void SetUp() override
    {
        TableTests::SetUp();
        // The setter returns the function it replaces, which is kept for TearDown.
        FPrevious = SetQuarvoTodayFunction(&Today);
    }
    // Runs even when an ASSERT has ended the test early, so neither the fixed date nor the
    // installed structures reach the next test.
    void TearDown() override
    {
        SetQuarvoTodayFunction(FPrevious);
        SetQuarvoSystemStructures(nullptr);
    }
    TQuarvoTodayFunction FPrevious = nullptr;
};

TEST_F(DefaultsTest, FieldDefaultsFillTheEmptyFieldsOfANewRow)
{
    auto table = MakeTable({{"PRJ_ID", "C", 6, 0},
                            {"LOCID", "N", 10, 0},
                            {"CREATED", "D", 10, 0},
                            {"DUE", "D", 10, 0},
                            {"USERNAME", "C", 20, 0},
                            {"LOCKED", "C", 5, 0},
                            {"KIND", "C", 5, 0},
                            {"KEPT", "C", 5, 0}});
    // One default for each field, in field order. The first two belong to the keys, and the names
    // between dollar signs are replaced whatever their case. The read-only mark gives no value, so
    // LOCKED stays empty.
    const char* defaults[] = {"K",  "1",   "$%now$", "$%NOW$ + 1", "$%WSUserName$", "$%ReadOnlyAfterCreate$",
                              "B1", "dflt"};
    for (int i = 0; i < 8; ++i)
        table->FieldDefs()->Field(i)->SetField_Def(QString::fromUtf8(defaults[i]));
    TYClass_Record* row = table->AppendObjectRecord(true);
    EXPECT_EQ(Column(*table, 0), QStringList{""}) << "the key fields get no default";
    EXPECT_EQ(row->GetValue(2), QStringLiteral("28.02.2024"));
    EXPECT_EQ(row->GetValue(3), QStringLiteral("29.02.2024"));
    EXPECT_EQ(row->GetValue(4), GetWindowsUserName());
    EXPECT_EQ(row->GetValue(5), QString());
    EXPECT_EQ(row->GetValue(6), QStringLiteral("B1"));

    TYClass_Record* other = table->AppendRecord();
    // Only empty fields are filled, so a value set beforehand wins over the default dflt.
    other->SetValue(7, QStringLiteral("own"));
    EXPECT_FALSE(table->SetDefaultValues(other)) << "no location register known";
    EXPECT_EQ(other->GetValue(7), QStringLiteral("own"));
    EXPECT_TRUE(table->AppendObjectRecord(false)->GetValueEmpty(6)) << "defaults only when asked";

    // A field the location register has too tells the caller to update it.
    QuarvoPtr<TYClass_SystemStructures> system = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(system.get());
    const TYClass_FieldDefs* locreg = system->GetSystemStructure(QStringLiteral("LOCREG"))->GetFieldDefs();
    // The last field of the location register is looked up, not named, and KIND takes that name
    // because it has a default and is no key.
    table->FieldDefs()->Field(6)->SetField_Name(locreg->GetFieldName(locreg->Count() - 1));
    EXPECT_TRUE(table->SetDefaultValues(table->AppendRecord()));
    // Without that default the answer is false again, although PRJ_ID is in the register too and
    // still has the default K: a key gets no default and so does not count.
    table->FieldDefs()->Field(6)->SetField_Def(QString());
    EXPECT_FALSE(table->SetDefaultValues(table->AppendRecord()));

    // Both fields stand where the keys are, so the default of B is not applied and the row stays
    // empty.
    auto small = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}});
    small->FieldDefs()->Field(1)->SetField_Def(QStringLiteral("x"));
    EXPECT_FALSE(small->SetDefaultValues(small->AppendRecord()));
    EXPECT_TRUE(small->GetRecord(0)->IsEmpty());
}

TEST_F(TableTests, AppendingTablesByCopyAndByFieldName)
{
    auto table = MakeTable({{"A", "C", 5, 0}, {"B", "N", 10, 2}});
    auto same = MakeTable({{"A", "C", 5, 0}, {"B", "N", 10, 2}});
    // The same fields in another order and case, with C as an extra one, so that copying by place
    // and copying by name give different results.
    auto other = MakeTable({{"B", "N", 10, 2}, {"C", "C", 5, 0}, {"a", "C", 5, 0}});
    AddRow(*same, {"s", "1"});
    AddRow(*other, {"2", "dropped", "o"});
    AddRow(*other, {nullptr, nullptr, nullptr});  // no values: no row
    other->GetRecord(0)->GetValueExtWrite(0)->SetExtensionValue(1, QStringLiteral("<"));

    // With the check on, differing structures are refused before any row is added.
    EXPECT_FALSE(table->AppendTable(other.get(), true));
    EXPECT_EQ(table->GetRecordCount(), 0);
    EXPECT_TRUE(table->AppendTable(same.get(), true));
    // Copying goes by place here, so the 2 of B lands under A. The rows are cleared before the
    // test by name.
    EXPECT_TRUE(table->AppendTable(other.get(), false)) << "without the check rows are copied as they are";
    table->ClearRecords();
    // Each value goes to the field of the same name, ignoring case: a at 2 goes to A at 0, and B
    // at 0 goes to B at 1. C has no counterpart and is dropped.
    table->AppendTableByStructure(other.get());
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("o"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("2"));
    ASSERT_NE(table->GetRecord(0)->GetValueExtRead(1), nullptr) << "the value's extension goes with it";
    EXPECT_EQ(table->GetRecord(0)->GetValueExtRead(1)->GetExtensionValue(1), QStringLiteral("<"));

    auto unrelated = MakeTable({{"Z", "C", 5, 0}});
    AddRow(*unrelated, {"z"});
    table->AppendTableByStructure(unrelated.get());
    EXPECT_EQ(table->GetRecordCount(), 1) << "a row whose values all drop out gives no row";

    // A table appended to itself by name doubles its rows once.
    table->AppendTableByStructure(table.get());
    // The rows to copy must be settled before the first is appended; a loop that counted the new
    // rows too would never come to an end.
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Column(*table, 0), (QStringList{"o", "o"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"2", "2"}));
}

// ---- Columns ----------------------------------------------------------------------------------------------

TEST_F(TableTests, ColumnsMappedRemovedAndCleared)
{
    auto table = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}, {"C", "C", 5, 0}});
    AddRow(*table, {"a1", "b1", "c1"});
    AddRow(*table, {"a2", nullptr, "c2"});

    auto target = MakeTable({{"C", "C", 5, 0}, {"X", "C", 5, 0}, {"a", "C", 5, 0}});
    // Only the values move to the places of the target's fields. Until the table gets the new
    // structure as well, its field A reads c1.
    table->MapToStructure(target->FieldDefs());
    EXPECT_EQ(Column(*table, 0), (QStringList{"c1", "c2"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"", ""})) << "B has no counterpart";
    EXPECT_EQ(Column(*table, 2), (QStringList{"a1", "a2"}));
    EXPECT_EQ(table->FieldDefs()->Count(), 3) << "the structure itself stays";

    auto removing = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}, {"C", "C", 5, 0}, {"D", "C", 5, 0}});
    AddRow(*removing, {"a", "b", "c", "d"});
    // Both numbers refer to the list before anything is removed. Taking out 1 first moves D from 3
    // to 2, so removing in rising order without a correction would miss it.
    TQuarvoIntegerCollection drop;
    drop.Add(1);
    drop.Add(3);
    removing->RemoveFields(drop);
    EXPECT_EQ(removing->FieldDefs()->Count(), 2);
    EXPECT_EQ(removing->FindFieldIndex(QStringLiteral("C")), 1);
    EXPECT_EQ(removing->GetRecord(0)->GetValue(QStringLiteral("C")), QStringLiteral("c"));

    auto two = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}});
    AddRow(*two, {"a", "b"});
    // Field and values go together, and the counters, which start at 1, close the gap: B goes from
    // 2 to 1.
    two->RemoveColumn(0);
    EXPECT_EQ(two->FieldDefs()->Count(), 1);
    EXPECT_EQ(two->FieldDefs()->Field(0)->Field_Cnt(), 1) << "counters renumbered";
    EXPECT_EQ(two->GetRecord(0)->GetValue(0), QStringLiteral("b"));
    two->RemoveColumn(5);  // no such field
    EXPECT_EQ(two->FieldDefs()->Count(), 1);
    // Empties the values in the rows, in contrast to RemoveColumn, which takes the field out too.
    two->ClearColumn(0);
    EXPECT_TRUE(two->GetRecord(0)->IsEmpty());
}

// ---- Enumeration
// -------------------------------------------------------------------------------------------

TEST_F(TableTests, RecordsEnumerateByVersionAndDetailsOfTheTableType)
{
    // The table type decides which filters apply. Type 27 compares INTV only, type 6 TOURID only,
    // type 29 both, and type 2 neither. A -1 is compared like any other number: in type 27 it
    // finds r4, and in type 29 version 3 with details -1 finds nothing, since no row has both.
    const struct {
        quint16 type;
        qint32 version, details;
        QStringList names;
    } cases[] = {
        {27, 3, -1, {"r1", "r3"}}, {27, -1, -1, {"r4"}}, {2, 3, -1, {"r1", "r2", "r3", "r4"}},
        {29, 3, 7, {"r3"}},        {29, 3, -1, {}},      {6, 99, 7, {"r2", "r3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto table = MakeTable({{"NAME", "C", 5, 0}, {"INTV", "N", 10, 0}, {"TOURID", "N", 10, 0}}, c.type);
        AddRow(*table, {"r1", "3", "1"});
        AddRow(*table, {"r2", "4", "7"});
        AddRow(*table, {"r3", "3", "7"});
        AddRow(*table, {"r4", "-1", "-1"});
        QStringList names;
        for (TYClass_Record* row : table->Records(c.version, c.details))
            names << row->GetValue(0);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(TableTests, AnEnumerationUnderWayKeepsItsFilter)
{
    auto table = MakeTable({{"NAME", "C", 5, 0}, {"INTV", "N", 10, 0}}, 27);
    AddRow(*table, {"a", "1"});
    AddRow(*table, {"b", "2"});
    AddRow(*table, {"c", "1"});
    // Stepped by hand, so that a second enumeration with another filter can run between two steps.
    TTable_RecordEnumerator first = table->Records(1).GetEnumerator();
    ASSERT_TRUE(first.MoveNext());
    EXPECT_EQ(first.GetCurrent()->GetValue(0), QStringLiteral("a"));
    QStringList inner;
    // The inner loop filters the same table by 2. If the filter were kept in the table, the outer
    // enumeration would go on with 2 and miss c.
    for (TYClass_Record* row : table->Records(2))
        inner << row->GetValue(0);
    EXPECT_EQ(inner, QStringList{"b"});
    ASSERT_TRUE(first.MoveNext());
    EXPECT_EQ(first.GetCurrent()->GetValue(0), QStringLiteral("c"));
    EXPECT_FALSE(first.MoveNext());
    // Past the end the current row is null, not the last one found.
    EXPECT_EQ(first.GetCurrent(), nullptr);
}

// ---- Interfaces
// -----------------------------------------------------------------------------------------------

TEST_F(TableTests, TheTableThroughItsInterface)
{
    auto table = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}});
    // A plain view of the same object; the QuarvoPtr remains the owner.
    IQuarvoTable* intf = table.get();
    IQuarvoRecord* row = intf->AppendRecord_Intf(42);
    row->SetValue(0, QStringLiteral("Abc"));
    // The argument of AppendRecord_Intf becomes the row's RecordID and has nothing to do with its
    // place, which is 0.
    EXPECT_EQ(table->GetRecord(0)->RecordID, 42);
    EXPECT_EQ(intf->GetRecordCount(), 1);
    EXPECT_EQ(intf->GetRecord_Intf(0), row);
    EXPECT_THROW(intf->GetRecord_Intf(1), EArgumentOutOfRange);
    EXPECT_EQ(intf->FindRecordByFieldValue(0, QStringLiteral("Abc")), row);
    // Values are compared with their case, unlike field names.
    EXPECT_EQ(intf->FindRecordByFieldValue(0, QStringLiteral("abc")), nullptr);
    EXPECT_EQ(intf->GetFieldDefs_Intf()->Count(), 2);
    // Takes the place of the row, not its id 42.
    intf->DeleteRecord(0);
    EXPECT_EQ(intf->GetRecordCount(), 0);
    intf->AppendRecord_Intf(1);
    intf->ClearRecords();
    EXPECT_EQ(intf->GetRecordCount(), 0);
}

TEST_F(TableTests, DescriptorsNamesAndClassData)
{
    auto table = MakeTable({{"A", "C", 5, 0}}, 2, QStringLiteral("Y1SVGEO"));
    EXPECT_EQ(table->DisplayName(), QStringLiteral("Y1SVGEO")) << "no display name: the descriptor";
    // Once a display name is set it goes before the descriptor, and the user's class name follows
    // it.
    table->Description()->SetDisplayNameCLDefault(QStringLiteral("Layers"));
    EXPECT_EQ(table->DisplayName(), QStringLiteral("Layers"));
    EXPECT_EQ(table->GetUserClassName(), QStringLiteral("Layers"));
    // Gives the table a name of its own and leaves the structure's descriptor as it was, so from
    // here on the two differ.
    table->SetDataDescriptor(QStringLiteral("Y1SVGEO0002"));
    EXPECT_EQ(table->TableDescriptor(), QStringLiteral("Y1SVGEO0002"));
    EXPECT_EQ(table->StructureDescriptor(), QStringLiteral("Y1SVGEO"));
    QString id;
    // The id used for comparing within a collection is the table's descriptor, so two tables of
    // one structure can be told apart.
    EXPECT_TRUE(table->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("Y1SVGEO0002"));

    EXPECT_TRUE(table->EmptyTableClassData());
    // The class data is handed over as a temporary pointer, so the table is its only holder. Field
    // definitions serve here merely as some storable class.
    table->SetTableClassData(TY_Quarvo::CreateRoot<TYClass_FieldDefs>());
    EXPECT_FALSE(table->EmptyTableClassData());
    AddRow(*table, {"x"})->RecordID = 5;
    QuarvoPtr<TYClass_Table> copy = StreamCopy(*table);
    EXPECT_EQ(copy->TableDescriptor(), QStringLiteral("Y1SVGEO0002"));
    ASSERT_NE(copy->TableClassData(), nullptr);
    // The class data must come back from the stream as the class it was stored as.
    EXPECT_TRUE(copy->TableClassData()->IsClassType(TYClass_FieldDefs::QClass));
    EXPECT_EQ(Column(*copy, 0), QStringList{"x"});
    EXPECT_EQ(copy->FindFieldIndex(QStringLiteral("A")), 0);
}

TEST_F(TableTests, TablesFoundByDescriptor)
{
    QuarvoPtr<TYClass_Tables> tables = TY_Quarvo::CreateRoot<TYClass_Tables>();
    for (const char* d : {"Y1LOC", "Y1SVGEO"}) {
        auto* t = tables->AddClassToCollection<TYClass_Table>();
        t->TableStructure()->GetDescription()->SetTab_Desc(QString::fromUtf8(d));
    }
    // The second table now has a descriptor that differs from its structure's, which separates the
    // lookups below.
    tables->Table(1)->SetDataDescriptor(QStringLiteral("Y1SVGEO0001"));
    EXPECT_EQ(tables->FindTableByDescriptor(QStringLiteral("y1loc")), tables->Table(0));
    EXPECT_EQ(tables->FindTableByDescriptor(QStringLiteral("Y1SVGEO")), nullptr) << "by the table descriptor";
    EXPECT_TRUE(tables->HasTable(QStringLiteral("y1svgeo0001")));
    QStringList descriptors{QStringLiteral("kept")};
    // Appends to the list and leaves its content in place. It gives the descriptors of the
    // structures, so Y1SVGEO appears here and not Y1SVGEO0001.
    tables->GetTableDescriptors(descriptors);
    EXPECT_EQ(descriptors, (QStringList{"kept", "Y1LOC", "Y1SVGEO"}));
    // An unknown descriptor is ignored, so the caller need not ask HasTable first.
    tables->DeleteTableByDescriptor(QStringLiteral("NONE"));
    tables->DeleteTableByDescriptor(QStringLiteral("Y1LOC"));
    ASSERT_EQ(tables->Count(), 1);
    EXPECT_EQ(tables->Table(0)->TableDescriptor(), QStringLiteral("Y1SVGEO0001"));
}

}  // namespace
