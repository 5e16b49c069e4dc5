/*
 * Checks how a table's row data tracks what differs from the loaded state, gives out record IDs,
 * exchanges rows with the database layer and answers searches and column operations. The tests
 * build small tables in memory, act on them through the table or directly through its data object,
 * and compare row values, IDs and flags. Change tracking rests on one order of calls: rows are
 * filled in first, then a state reset records their IDs as the loaded ones, and later edits are
 * measured against that list. Several tests run a list of cases and name the failing input.
 */
#include "data/tables/table/TY_TableData.h"

#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>
#include <functional>

namespace {

using TableTest::TableFixture;

// Adds to the shared fixture a table in the state that follows a load, so a test starts with
// nothing to save and each difference it sees comes from its own edits.
class TableDataTest : public TableFixture {
protected:
    // A layer table of type 2 as the database layer loads it: the rows with
    // these IDs (values "v<ID>" in field 2), then the state reset of a load.
    QuarvoPtr<TYClass_Table> Loaded(std::initializer_list<qint32> IDs, quint16 TabType = 2)
    {
        auto table = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"TEXT", "C", 20, 0}}, TabType);
        TYDO_DF_DataRecords rows;
        for (qint32 id : IDs) {
            TYDO_DF_DataRecord* r = rows.Insert(TYDO_DF_DataRecord::Create(id));
            r->SetStringValue(2, QStringLiteral("v%1").arg(id));
        }
        table->TableData()->AssignDataFromGDO(rows, false);
        // The reset has to follow the rows, because it takes their IDs as the loaded ones. With 1,
        // 2, 3 recorded, a deletion of 2 shows up as a recorded ID that no row carries.
        table->STATE_ResetUpdateFlags(false, false);
        return table;
    }
};

// ---- Change tracking -----------------------------------------------------------------------

TEST_F(TableDataTest, ChangesSinceLoadingAreDeletedUpdatedOrInserted)
{
    const struct {
        const char* what;
        std::function<void(TYClass_Table&)> act;
        bool deleted, updated, inserted;
    } cases[] = {
        {"nothing changed", [](TYClass_Table&) {}, false, false, false},
        {"row 2 deleted", [](TYClass_Table& t) { t.DeleteRecord(1); }, true, false, false},
        {"a value changed through the table",
         [](TYClass_Table& t) { t.ChangeRecordFieldData(0, 2, QStringLiteral("new")); }, false, true, false},
        {"a plain SetValue marks nothing",
         [](TYClass_Table& t) { t.GetRecord(0)->SetValue(2, QStringLiteral("new")); }, false, false, false},
        {"an object row appended", [](TYClass_Table& t) { t.AppendObjectRecord(false); }, false, false, true},
        // The new row takes the smallest free ID, the deleted row's: it is
        // written over that row.
        {"deleted and replaced by a new row",
         [](TYClass_Table& t) {
             // Row index 1 holds ID 2. With 1 and 3 left, the appended row gets 2 again, so the
             // loaded ID is present once more and the row counts as updated, neither deleted nor
             // inserted.
             t.DeleteRecord(1);
             t.AppendObjectRecord(false);
         },
         false, true, false},
        {"the whole table marked for writing", [](TYClass_Table& t) { t.STATE_SetFullUpdateFlags(); }, false,
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = Loaded({1, 2, 3});
        c.act(*table);
        const TYClass_TableData* data = table->TableData();
        EXPECT_EQ(data->RecordIDs_HasDeletedRecords(), c.deleted);
        EXPECT_EQ(data->RecordIDs_HasUpdatedRecords(), c.updated);
        EXPECT_EQ(data->RecordIDs_HasInsertedRecords(), c.inserted);
        EXPECT_EQ(table->STATE_CalculateUpdated(), c.deleted || c.updated || c.inserted);
        EXPECT_EQ(data->WasUpdateC, c.deleted || c.updated || c.inserted);
    }
}

// The edit permission acts on the summary, not on the tracking: the appended row is still known as
// inserted, yet the table reports nothing to save.
TEST_F(TableDataTest, EditingNotAllowedMeansNothingToSave)
{
    auto table = Loaded({1, 2});
    table->Description()->SetAllowEdit(false);
    table->AppendObjectRecord(false);
    EXPECT_TRUE(table->TableData()->RecordIDs_HasInsertedRecords());
    EXPECT_FALSE(table->STATE_CalculateUpdated());
}

TEST_F(TableDataTest, DuplicateLoadedIDsAreRenumberedAndForceAFullReplace)
{
    // Two rows share ID 4, so all rows are numbered anew in table order: 4, 4, 7 become 1, 2, 3,
    // and the unique 7 changes too.
    auto table = Loaded({4, 4, 7});
    const TYClass_TableData* data = table->TableData();
    EXPECT_TRUE(data->DuplRecIDsLoaded);
    EXPECT_EQ(IDs(*table), (QList<qint32>{1, 2, 3}));
    // With no loaded ID kept, a later change has nothing to match and can count neither as an
    // update nor as a deletion.
    EXPECT_TRUE(data->RecordIDs.IsEmpty());
    EXPECT_TRUE(table->Edit_ReplaceTableContentInDB());
    // Every later change counts as an insert: the whole table is written anew.
    table->ChangeRecordFieldData(0, 2, QStringLiteral("x"));
    EXPECT_TRUE(data->RecordIDs_RecordWasInserted(table->GetRecord(0)));
    EXPECT_FALSE(data->RecordIDs_HasUpdatedRecords());
    EXPECT_FALSE(data->RecordIDs_HasDeletedRecords());
}

TEST_F(TableDataTest, LoadedIDsOfRowsInAnyOrderAreRecordedWithoutQuadraticWork)
{
    // Rows sorted by another field carry their IDs in any order; recording
    // them must cost about as much as for rows in ID order. 50,000 rows: one
    // by one into a sorted list their IDs still cost seconds, and making the
    // rows stays a few seconds under the sanitizers.
    constexpr int n = 50000;
    // Builds n rows with IDs 1 to n, or n down to 1, and returns the milliseconds that recording
    // them takes. Building the rows stays outside the timer so that its cost does not hide a slow
    // recording.
    const auto recordIDsMs = [&](bool Descending) {
        auto table = MakeTable({{"A", "C", 5, 0}});
        TYClass_TableData* data = table->TableData();
        for (int i = 0; i < n; ++i)
            data->AppendRecord(Descending ? n - i : i + 1, false);
        QElapsedTimer timer;
        timer.start();
        data->RecordIDs_Create();
        const qint64 ms = timer.elapsed();
        EXPECT_FALSE(data->DuplRecIDsLoaded);
        EXPECT_EQ(data->RecordIDs.Count(), n);
        EXPECT_TRUE(data->RecordIDs_RecordIdInList(1));
        EXPECT_TRUE(data->RecordIDs_RecordIdInList(n));
        EXPECT_FALSE(data->RecordIDs_RecordIdInList(n + 1));
        return ms;
    };
    const qint64 ascending = recordIDsMs(false);
    const qint64 descending = recordIDsMs(true);
    // The limit is relative so that slow machines pass, and the fixed part covers timer noise:
    // elapsed counts whole milliseconds, so an ascending run of 0 ms gives a limit of 150 and one
    // of 4 ms a limit of 190.
    EXPECT_LT(descending, 10 * ascending + 150) << ascending;
}

TEST_F(TableDataTest, ReplaceAndLoadedIDsByTableType)
{
    // Each case gives the table type, the two arguments of the reset, the row IDs before it and
    // what must follow: the recorded IDs, the duplicate flag and whether the whole table is
    // replaced. The last two are separate because a table can be replaced without duplicates, as
    // type 27 is.
    const struct {
        quint16 type;
        bool asbVersions, blobs;
        std::vector<qint32> ids, loaded;
        bool duplicates, replace;
    } cases[] = {
        {2, false, false, {8, 9}, {8, 9}, false, false},
        {2, false, false, {8, 8}, {}, true, true},
        // Version tables are always replaced and never record IDs.
        {27, false, false, {8, 9}, {}, false, true},
        // Well tables with versions record none either.
        {5, true, false, {8, 9}, {}, false, false},
        {5, false, false, {8, 9}, {8, 9}, false, false},
        // Data sequences with blobs are renumbered but not replaced.
        {11, false, true, {8, 8}, {}, false, false},
        {11, false, false, {8, 8}, {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto table = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}, {"C", "C", 5, 0}}, c.type);
        for (qint32 id : c.ids)
            table->TableData()->AppendRecord(id, true);
        // The rows are appended directly, so it is the reset that looks at their IDs. For type 2,
        // the IDs 8, 9 are recorded as they are, while 8, 8 leave an empty list and set both
        // flags.
        table->STATE_ResetUpdateFlags(c.asbVersions, c.blobs);
        EXPECT_EQ(table->TableData()->RecordIDs.IDs(), c.loaded);
        EXPECT_EQ(table->TableData()->DuplRecIDsLoaded, c.duplicates);
        EXPECT_EQ(table->Edit_ReplaceTableContentInDB(), c.replace);
        EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_read) << "every row unchanged after the reset";
    }
}

// ---- Free record IDs -------------------------------------------------------------------------

TEST_F(TableDataTest, FreeRecordIDIsTheSmallestUnusedPositiveID)
{
    // The answer is the first gap counted from 1: 1, 2, 4 gives 3 and 1, 2, 3 gives 4. Zero and
    // negative IDs take no place, so 0, -5, 1 gives 2, and the double ID in 3, 1, 3 counts once.
    const struct {
        std::vector<qint32> ids;
        qint32 free;
    } cases[] = {
        {{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}, {{0, -5, 1}, 2}, {{3, 1, 3}, 2},
    };
    for (const auto& c : cases) {
        auto table = MakeTable({{"A", "C", 5, 0}});
        for (qint32 id : c.ids)
            table->TableData()->AppendRecord(id, false);
        EXPECT_EQ(table->TableData()->RecordIDs_GetFreeRecordID(), c.free) << c.ids.size();
    }
}

TEST_F(TableDataTest, FreeIDsStayRightAcrossAppendsDeletesAndOtherChanges)
{
    auto table = MakeTable({{"A", "C", 5, 0}});
    TYClass_TableData* data = table->TableData();
    for (qint32 id : {1, 2, 4, 5})
        data->AppendRecord(id, false);
    // IDs 1, 2, 4, 5 leave the gap 3; once it is filled the next ID is 6, then 7. The position of
    // the new row plays no part: 7 goes to the row inserted at the front.
    EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 3);
    EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 6);
    EXPECT_EQ(table->InsertObjectRecord(0, false)->RecordID, 7);
    // A freed ID is given again.
    data->DeleteRecord(data->IndexOf(table->FindRecordByRecordID(2)));
    EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 2);
    // IDs set on rows from outside, then announced.
    data->Row(0)->RecordID = 8;
    // Row 0 had ID 7 and now has 8, written straight into the field, so the data object is told
    // that IDs changed. With 1 to 6 and 8 in use, 7 is free.
    data->RecordIDs_Changed();
    EXPECT_EQ(data->RecordIDs_GetFreeRecordID(), 7);
    // A row that takes over the ID of a row of another table, the very ID
    // that is free here: the next new row gets the ID the row gave up.
    const qint32 free = data->RecordIDs_GetFreeRecordID();
    auto other = MakeTable({{"A", "C", 5, 0}});
    other->TableData()->AppendRecord(free, false);
    // Row 1 holds ID 1 at this point. After the assignment it holds 7, which makes 1 the smallest
    // free ID. RecordIDs_Changed is not called in between: the assignment itself must be enough.
    const qint32 givenUp = data->Row(1)->RecordID;
    data->Row(1)->AssignClass(other->GetRecord(0));
    EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, givenUp);
    // Rows replaced from the database with as many rows as before.
    TYDO_DF_DataRecords rows;
    for (int i = 0; i < data->Count(); ++i)
        rows.Insert(TYDO_DF_DataRecord::Create(i + 1));
    // The table has eight rows and the new ones carry 1 to 8. As the count is unchanged, comparing
    // row counts could not reveal that a remembered free ID is out of date; the answer must be 9.
    data->AssignDataFromGDO(rows, false);
    EXPECT_EQ(data->RecordIDs_GetFreeRecordID(), data->Count() + 1);
}

TEST_F(TableDataTest, FreeIDsStayRightWhenADeletedRowIsReplacedByAnotherRow)
{
    // A deletion followed by a plain append leaves the row count as it was:
    // the next free ID must still be the deleted row's, and an ID set on the
    // appended row must not be handed out again.
    for (const bool byObjectRecord : {false, true}) {
        auto table = MakeTable({{"A", "C", 5, 0}});
        TYClass_TableData* data = table->TableData();
        for (int i = 0; i < 3; ++i)
            table->AppendObjectRecord(false);
        // Both ways remove the row with ID 2: one finds it by its ID, the other by index 1.
        if (byObjectRecord)
            table->DeleteObjectRecord(table->FindRecordByRecordID(2));
        else
            table->DeleteRecord(1);
        table->AppendRecord();
        // The plain append has not taken ID 2, so with 1 and 3 still in use this row gets it.
        EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 2) << byObjectRecord;

        table->DeleteRecord(0);
        table->AppendRecord()->RecordID = 4;
        // ID 1 was freed with row 0, and the appended row was given 4 by hand. With 2, 3 and 4 in
        // use the next row gets 1; after it 1 to 4 are taken and 5 follows.
        EXPECT_EQ(table->AppendObjectRecord(false)->RecordID, 1) << byObjectRecord;
        EXPECT_EQ(data->RecordIDs_GetFreeRecordID(), 5) << byObjectRecord;
    }
}

TEST_F(TableDataTest, ObjectRowsNeededAppendWithTheSmallestFreeIDs)
{
    auto table = MakeTable({{"A", "C", 5, 0}});
    for (qint32 id : {1, 3, 4})
        table->TableData()->AppendRecord(id, false);
    // Index 1 exists, so nothing is added, and with index -1 nothing is added even when an
    // insertion is asked for.
    EXPECT_FALSE(table->ObjectRecordNeeded(1, false, false));
    EXPECT_FALSE(table->ObjectRecordNeeded(-1, true, false));
    EXPECT_EQ(table->GetRecordCount(), 3);
    // Index 5 needs six rows. Three exist, so three are appended, taking the gap 2 first and then
    // 5 and 6.
    EXPECT_TRUE(table->ObjectRecordNeeded(5, false, false));
    EXPECT_EQ(IDs(*table), (QList<qint32>{1, 3, 4, 2, 5, 6}));
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(table->GetRecord(i)->RecordState(), trst_update);
    // With the second argument true a row is inserted at index 1 although that index exists; 1 to
    // 6 are taken, so it gets 7.
    EXPECT_TRUE(table->ObjectRecordNeeded(1, true, false));
    EXPECT_EQ(IDs(*table), (QList<qint32>{1, 7, 3, 4, 2, 5, 6}));
}

// ---- Rows of the database layer -------------------------------------------------------------------

TEST_F(TableDataTest, DatabaseRowsCarryRecordIDsAndValuesBothWays)
{
    auto table = MakeTable({{"A", "C", 5, 0}, {"B", "N", 10, 0}});
    TYClass_Record* r = AddRow(*table, {"x", "7"});
    r->RecordID = 12;
    AddRow(*table, {nullptr, "8"})->RecordID = 13;
    TYDO_DF_DataRecords rows;
    rows.Insert(TYDO_DF_DataRecord::Create(99));  // freed first
    table->TableData()->AssignDataToGDO(rows);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Record(0)->RecID, 12);
    EXPECT_EQ(rows.Record(0)->ColEntries, (QMap<int, QString>{{0, "x"}, {1, "7"}}));
    EXPECT_EQ(rows.Record(1)->RecID, 13);
    // An empty field gets no entry at all: the second row holds key 1 alone, not key 0 with an
    // empty text.
    EXPECT_EQ(rows.Record(1)->ColEntries, (QMap<int, QString>{{1, "8"}}));

    auto copy = MakeTable({{"A", "C", 5, 0}, {"B", "N", 10, 0}});
    AddRow(*copy, {"old"});
    // True adds to the existing rows, so the old one stays in front. The second new row has no
    // entry for field 0 and reads as empty there. False, used below, replaces the rows.
    copy->TableData()->AssignDataFromGDO(rows, true);
    EXPECT_EQ(Column(*copy, 0), (QStringList{"old", "x", ""}));
    copy->TableData()->AssignDataFromGDO(rows, false);
    EXPECT_EQ(Column(*copy, 1), (QStringList{"7", "8"}));
    EXPECT_EQ(IDs(*copy), (QList<qint32>{12, 13}));
}

// ---- Positions, searches and content lists ----------------------------------------------------------

TEST_F(TableDataTest, FirstAndLastRowOfASelectionText)
{
    auto table = MakeTable({{"A", "C", 5, 0}});
    for (int i = 0; i < 5; ++i)
        AddRow(*table, {"x"});
    // Five rows give the last index 4. After %LAST a plus sign starts no offset, and an offset
    // that is no number or too large for a 32-bit integer is ignored. %LAST-9 falls before the
    // first row and gives -1, as does a text without the percent sign. %LAST--3 is 4 - (-3) = 7,
    // so a result is not limited to the existing rows.
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"%last-2", 2},           {"%FIRST+x", 0},   {"LAST", -1},    {"%first", 0},
        {"%FIRST+2", 2},          {"%FIRST + 3", 3}, {"%LAST", 4},    {"%LAST-x", 4},
        {"%LAST+1", 4},           {"%LAST-9", -1},   {"%LAST--3", 7}, {"$A$ = 1", -1},
        {"%LAST-99999999999", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table->TableData()->CalculateFirstLastRecordIndex(QString::fromUtf8(c.text)), c.index)
            << c.text;
}

TEST_F(TableDataTest, FieldContentListOptions)
{
    auto table = MakeTable({{"A", "C", 5, 0}});
    for (const char* v : std::initializer_list<const char*>{" a", "a ", nullptr, "b"})
        AddRow(*table, {v});
    const TYClass_TableData* data = table->TableData();
    const auto opt = [](std::initializer_list<TSVO_TableFieldContentListOption> options) {
        TSVO_TableFieldContentListOptions set = 0;
        for (auto o : options)
            set |= TableFieldContentListOption(o);
        return set;
    };
    // A start and end of -1 mean the whole table. Trimmed, the first two values are the same and
    // distinct keeps one. Distinct also looks at what the list held before: in the fourth case row
    // 1 is already there, so rows 1 and 2 add just the empty text. An end of 40 is cut to the last
    // row.
    const struct {
        TSVO_TableFieldContentListOptions options;
        int start, end;
        QStringList before, after;
    } cases[] = {
        {opt({tfclo_trim, tfclo_distinct}), -1, -1, {}, {"a", "", "b"}},
        {opt({tfclo_trim, tfclo_distinct, tfclo_ignoreempty}), -1, -1, {}, {"a", "b"}},
        {opt({}), -1, -1, {}, {" a", "a ", "", "b"}},
        {opt({tfclo_distinct}), 1, 2, {"a "}, {"a ", ""}},
        {opt({tfclo_distinct}), 2, 40, {"b"}, {"b", ""}},
    };
    for (const auto& c : cases) {
        QStringList list = c.before;
        const int added = data->GetFieldContentList(0, list, c.options, c.start, c.end);
        EXPECT_EQ(list, c.after);
        EXPECT_EQ(added, c.after.size() - c.before.size());
    }
    // The text form ignores the row range.
    EXPECT_EQ(data->GetFieldContentText(0, opt({tfclo_trim, tfclo_ignoreempty}), 3, 3),
              QStringLiteral("a\r\na\r\nb\r\n"));
}

TEST_F(TableDataTest, SearchesByValue)
{
    auto table = MakeTable({{"T", "C", 5, 0}, {"N", "N", 10, 2}, {"D", "D", 10, 0}});
    AddRow(*table, {"Abc", "1.5", "01.03.2020"});
    AddRow(*table, {"abc", nullptr, "15.03.2020"});
    AddRow(*table, {"äbc", "2", nullptr});
    AddRow(*table, {"abc", "7", "20.03.2020"})->RecordSelected = true;
    const TYClass_TableData* data = table->TableData();
    // The plain search is exact, so Abc in row 0 is passed over; the Same form in the next call
    // ignores case and stops there.
    EXPECT_EQ(data->FindRecordIndexByFieldValue(0, QStringLiteral("abc")), 1);
    EXPECT_EQ(data->FindRecordIndexBySameFieldValue(0, QStringLiteral("ABC")), 0);
    EXPECT_EQ(data->FindRecordIndexBySameFieldValue(0, QStringLiteral("ÄBC")), -1)
        << "only A to Z ignore case";
    // Row 0 holds 1.5, which cannot be read as an integer, and is therefore the first row found
    // for 0.
    EXPECT_EQ(data->FindRecordIndexByFieldValue(1, qint32(0)), 0) << "a value that is no integer counts as 0";
    EXPECT_EQ(data->FindRecordIndexByFieldValue(1, qint32(7)), 3);
    EXPECT_EQ(data->FindRecordByFieldValue(1, 2.0), data->Row(2));
    EXPECT_EQ(data->FindRecordByFieldValue(1, double(NAN)), nullptr) << "no number never matches";
    // The search starts at row 2, so the match in row 1 is skipped and row 3 is found.
    EXPECT_EQ(data->FindRecordByFieldValue(0, QStringLiteral("abc"), 2, -1), data->Row(3));
    EXPECT_EQ(data->FindSelectedRecordByFieldValue(0, QStringLiteral("abc")), data->Row(3));
    EXPECT_EQ(data->CountThisFieldValue(0, QStringLiteral("abc")), 2);
    double date = 0;
    TryEncodeDate(2020, 3, 16, date);
    // Row 3 lies after 16.03.2020 and the answer is the row in front of it, although row 1 holds
    // the nearer date 15.03.2020. The place in the table decides, so the nearest date is found
    // when the rows are in date order.
    EXPECT_EQ(data->FindRecordByOrBeforeDate(2, date), data->Row(2)) << "an empty date counts as day 0";
    EXPECT_EQ(data->GetMaxFieldContentLen(2), 10);

    // The incoming values take part: NAN gives way to 1.5 from the first row, and 1.6 is raised to
    // 7 by the last.
    double low = NAN, high = 1.6;
    data->GetMinMaxValue(1, low, high);  // reads only the first and the last row
    EXPECT_EQ(low, 1.5);
    EXPECT_EQ(high, 7.0);
}

TEST_F(TableDataTest, ColumnOperations)
{
    auto table = MakeTable({{"A", "N", 10, 2},
                            {"B", "C", 20, 0},
                            {"C", "C", 20, 0},
                            {"D", "C", 5, 0},
                            {"DATE", "D", 10, 0},
                            {"TIME", "C", 5, 0}});
    AddRow(*table, {"45000.5", "x", nullptr, nullptr, "02.03.2020", "10:30"});
    AddRow(*table, {"0", nullptr, "keep", nullptr, "03.03.2020 08:15:00:000", nullptr});
    AddRow(*table, {"-1.125", "y", nullptr, nullptr, nullptr, nullptr});
    TYClass_TableData* data = table->TableData();

    // Two decimals at most: 45000.5 gets no padding zero, and -1.125 is rounded away from zero to
    // -1.13.
    EXPECT_EQ(data->GetRealContentList(0, 2), QStringLiteral("45000.5,0,-1.13"));
    // Row 1 has its own text in the target field and keeps it; the two empty fields are filled
    // from B.
    data->CopyFieldContent(1, 2, CopyContentOption(tcopyco_EmptyValuesOnly));
    EXPECT_EQ(Column(*table, 2), (QStringList{"x", "keep", "y"}));
    data->CopyFieldValues(1, 3);
    EXPECT_EQ(Column(*table, 3), (QStringList{"x", "", "y"}));
    data->SetFieldContent(3, QStringLiteral("z"));
    EXPECT_EQ(Column(*table, 3), (QStringList{"z", "z", "z"}));
    // Day numbers count from 30.12.1899. 45000.5 is noon on 15.03.2023, and 0 turns into an empty
    // field. In -1.125 the whole part goes back one day while the fraction still runs forward,
    // 0.125 day being 3 hours, which gives 29.12.1899 03:00.
    data->TransformFieldValues(0, vtt_RealToDateTime);
    EXPECT_EQ(Column(*table, 0), (QStringList{"15.03.2023 12:00", "", "29.12.1899 03:00"}));

    // Date and time joined into one time stamp and split again.
    data->CheckTransformMeasurementTimeStamp(false, true);
    // Row 1 already has a full time stamp and an empty TIME field and comes through unchanged.
    EXPECT_EQ(Column(*table, 4), (QStringList{"02.03.2020 10:30:00:000", "03.03.2020 08:15:00:000", ""}));
    EXPECT_EQ(Column(*table, 5), (QStringList{"", "", ""}));
    data->CheckTransformMeasurementTimeStamp(true, false);
    EXPECT_EQ(Column(*table, 4), (QStringList{"02.03.2020", "03.03.2020", ""}));
    EXPECT_EQ(Column(*table, 5), (QStringList{"10:30", "08:15", ""}));
    data->CheckTransformMeasurementTimeStamp(true, true);
    EXPECT_EQ(Column(*table, 5), (QStringList{"10:30", "08:15", ""})) << "nothing when both forms agree";
}

TEST_F(TableDataTest, SelectionFlagsAndRemovalByContent)
{
    auto table = MakeTable({{"K", "C", 5, 0}});
    for (const char* v : std::initializer_list<const char*>{"a", "B", "c", nullptr, "b"})
        AddRow(*table, {v});
    auto selection = MakeTable({{"X", "C", 5, 0}, {"K", "C", 5, 0}});
    AddRow(*selection, {nullptr, "a"});
    AddRow(*selection, {nullptr, "b"});
    TYClass_TableData* data = table->TableData();
    data->SelectAll();
    EXPECT_EQ(data->SelectedCount(), 5);
    data->UnselectRecordsByContent(selection->TableData(), 0, -1);
    EXPECT_EQ(data->SelectedCount(), 5) << "nothing with an index -1";
    // The first number is the field in this table, the second the field in the selection. Rows
    // whose text is found there stay selected, the others lose the flag. The comparison minds
    // case, so B goes along with c and the empty row.
    data->UnselectRecordsByContent(selection->TableData(), 0, 1);
    EXPECT_EQ(data->SelectedCount(), 2);
    QStringList selected;
    EXPECT_EQ(data->GetSelectedFieldContentList(0, selected, true), 2);
    EXPECT_EQ(selected, (QStringList{"a", "b"}));
    // Here too a match keeps the row: the rows without a counterpart are removed.
    data->RemoveRecordsByContent(selection->TableData(), 0, 1);
    EXPECT_EQ(Column(*table, 0), (QStringList{"a", "b"}));
    // Unlike the comparison with a selection, this one ignores case: B deletes the row with b.
    data->DeleteRecordsByFieldValue(0, QStringLiteral("B"));
    EXPECT_EQ(Column(*table, 0), (QStringList{"a"}));
    EXPECT_FALSE(data->HasUsedMesINV());
    data->Row(0)->RecordLockType = rlockt_HasMeasurements;
    EXPECT_TRUE(data->HasUsedMesINV());
}

TEST_F(TableDataTest, FreeLayerIDsAndCounters)
{
    auto table = MakeTable({{"LAYERID", "N", 10, 0}, {"LAYERCNTR", "N", 10, 0}});
    const TYClass_TableData* data = table->TableData();
    EXPECT_EQ(data->LAYER_GetFreeLayerID(0), 0);
    EXPECT_EQ(data->LAYER_GetFreeLayerCntr(0, 0, 1), 0);
    AddRow(*table, {"-3", "0"});
    EXPECT_EQ(data->LAYER_GetFreeLayerID(0), 0) << "never below 0";
    for (const char* id : {"0", "1", "5"})
        AddRow(*table, {id, "0"});
    AddRow(*table, {"1", "2"});
    // The next ID is the highest plus 1: with 0, 1 and 5 in use it is 6, and the gap from 2 to 4
    // is not filled, unlike with record IDs.
    EXPECT_EQ(data->LAYER_GetFreeLayerID(0), 6);
    // Counters are taken per layer. Layer 1 holds 0 and 2, so 3 follows; layer 5 holds just 0, so
    // 1 follows; layer 4 has no row and starts at 0.
    EXPECT_EQ(data->LAYER_GetFreeLayerCntr(1, 0, 1), 3);
    EXPECT_EQ(data->LAYER_GetFreeLayerCntr(5, 0, 1), 1);
    EXPECT_EQ(data->LAYER_GetFreeLayerCntr(4, 0, 1), 0);
}

TEST_F(TableDataTest, CopiesKeepLoadedIDsAndRowsButNoBorrowing)
{
    auto table = Loaded({4, 4, 7});
    auto copy = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"TEXT", "C", 20, 0}});
    // A view (as GetSelection makes one) that receives copies must free them.
    copy->TableData()->AddToCollector(table->GetRecord(0));
    // Assigning replaces the collected row: the copy ends with the three rows of the source and
    // takes over its duplicate flag.
    copy->TableData()->AssignClass(table->TableData());
    EXPECT_TRUE(copy->TableData()->DuplRecIDsLoaded);
    EXPECT_EQ(Column(*copy, 2), (QStringList{"v4", "v4", "v7"}));
    EXPECT_FALSE(copy->TableData()->Borrows(copy->GetRecord(0))) << "the copies it made are its own";
    EXPECT_FALSE(table->GetRecord(0)->IsBorrowed());

    auto loaded = Loaded({1, 2});
    auto copied = TY_Quarvo::CreateRoot<TYClass_Table>();
    copied->AssignClass(loaded.get());
    // The loaded IDs travel with a copy of the table, so changes made to the copy can still be
    // compared with the load.
    EXPECT_EQ(copied->TableData()->RecordIDs.IDs(), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(copied->TableData()->GetUserClassName(), QStringLiteral("Records"));
}

}  // namespace
