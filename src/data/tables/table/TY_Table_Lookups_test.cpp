/*
 * Builds small tables in memory, runs the lookups on them and compares the rows found by address
 * with the rows at known positions. The fixture supplies the sample layout and time stamps for one
 * fixed day; each test fills its own tables, so none depends on another. Several tests hand in
 * lists, indexes or row pointers that already hold something, to show that results are overwritten
 * and not merely left alone. The last two tests cover the removal of rows, first on a table itself
 * and then on a copy whose source must stay unchanged.
 */
#include "data/tables/table/TY_Table.h"

#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <gtest/gtest.h>

namespace {

using TableTest::FakeObject;
using TableTest::TableFixture;

// Adds the sample table and the time stamps to the shared fixture; the rows in the tests give
// their cells in the column order of Samples.
class LookupTest : public TableFixture {
protected:
    // Sample rows: INVID, SMPID, SMPNAME, SMPDATE, SMPTIME, VALUE.
    static QuarvoPtr<TYClass_Table> Samples(quint16 Type = 9)
    {
        // The default type 9 is one of the two types whose rows RemoveRecordsNotInINVIDList checks
        // one by one.
        return MakeTable({{"INVID", "C", 16, 0},
                          {"SMPID", "C", 10, 0},
                          {"SMPNAME", "C", 10, 0},
                          {"SMPDATE", "D", 10, 0},
                          {"SMPTIME", "C", 5, 0},
                          {"VALUE", "N", 10, 2}},
                         Type);
    }
    static double Stamp(int Hour, int Minute)
    {
        // The day is the "03.05.2021" of the sample rows. FindBoundRecords compares stamps with
        // ==, so the value is composed from an encoded date and time instead of being written as a
        // decimal number.
        double date = 0, time = 0;
        TryEncodeDate(2021, 5, 3, date);
        TryEncodeTime(Hour, Minute, 0, 0, time);
        return ComposeDateTime(date, time);
    }
};

TEST_F(LookupTest, KeyFieldSearches)
{
    auto table = Samples();
    AddRow(*table, {"ABCDEF0001BOR000", "S1", nullptr, nullptr, nullptr, "1.5"});
    // RecordID is set by hand, to a number that differs from the row's position, so a search that
    // mixed up the two would fail.
    AddRow(*table, {"ABCDEF0002BOR000", "S2", nullptr, nullptr, nullptr, "7"})->RecordID = 9;
    int index = 5;
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("ABCDEF0002BOR000"), index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindRecordByINVID(QStringLiteral("abcdef0002bor000")), nullptr) << "case-sensitive";
    EXPECT_EQ(table->FindRecordByRecordID(9), table->GetRecord(1));
    // Field names are found whatever their case, unlike the values: "smpid" finds SMPID.
    EXPECT_EQ(table->FindRecordByString(QStringLiteral("S1"), QStringLiteral("smpid")), table->GetRecord(0));
    EXPECT_EQ(table->FindRecordByString(QStringLiteral("S1"), QStringLiteral("NOFIELD")), nullptr);
    EXPECT_EQ(table->FindRecordByInteger(7, QStringLiteral("VALUE"), index), table->GetRecord(1));
    EXPECT_EQ(index, 1);
    // "1.5" counts as 0 in an integer search, so row 0 is found although it holds no zero.
    EXPECT_EQ(table->FindRecordByInteger(0, QStringLiteral("VALUE")), table->GetRecord(0))
        << "1.5 is no integer";
    // The index was 1 before this call and must become -1, not keep its old value.
    EXPECT_EQ(table->FindRecordByInteger(7, QStringLiteral("NOFIELD"), index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(table->GetFieldContentByFieldContent(QStringLiteral("SMPID"), QStringLiteral("VALUE"), 7),
              QStringLiteral("S2"));
    EXPECT_EQ(table->GetFieldContentByFieldContent(QStringLiteral("SMPID"), QStringLiteral("VALUE"), 8),
              QString());

    // The table has a row but no INVID field, so the search must fail because of the field and not
    // for want of rows.
    auto noINVID = MakeTable({{"A", "C", 5, 0}});
    AddRow(*noINVID, {"x"});
    EXPECT_EQ(noINVID->FindRecordByINVID(QString(), index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(LookupTest, ChangeINVIDKeepsTheInvestigationType)
{
    auto table = Samples();
    AddRow(*table, {"ABCDEF0001BOR000"});
    // A second type and suffix, GWM001, shows that the end of each INVID is taken from the row
    // itself.
    AddRow(*table, {"ABCDEF0001GWM001"});
    table->ChangeINVID(QStringLiteral("NEWPRJ"), 7);
    EXPECT_EQ(Column(*table, 0), (QStringList{"NEWPRJ0007BOR000", "NEWPRJ0007GWM001"}));
    // The object number is filled up to four digits but never cut: 7 gives "0007", while 12345
    // keeps its five digits and makes the INVID one character longer.
    table->ChangeINVID(QStringLiteral("NEWPRJ"), 12345);
    EXPECT_EQ(Column(*table, 0)[0], QStringLiteral("NEWPRJ12345BOR000"));
}

TEST_F(LookupTest, ColumnQuestions)
{
    // Column C stays without values, and D has the same value in two of three rows.
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "N", 10, 3}, {"C", "C", 5, 0}, {"D", "C", 5, 0}});
    AddRow(*table, {" x ", "1.23456", nullptr, "v"});
    AddRow(*table, {nullptr, "2", nullptr, nullptr});
    AddRow(*table, {"y", nullptr, nullptr, "v"});
    EXPECT_TRUE(table->IsEmptyColumn(2));
    EXPECT_FALSE(table->IsEmptyColumn(0));
    EXPECT_EQ(table->GetRecordCountByField(QStringLiteral("b")), 2);
    EXPECT_EQ(table->GetRecordCountByField(QStringLiteral("Z")), 0);
    EXPECT_EQ(table->GetFieldValueCount(3), 2);
    EXPECT_TRUE(table->HasFieldValue(3, QStringLiteral("v")));
    EXPECT_FALSE(table->HasFieldValue(3, QStringLiteral("V")));
    // The old entry must be gone after the call.
    QStringList fields{QStringLiteral("old")};
    // Starting at field 1 leaves out A although it has content; C is missing because it has none.
    table->GetFieldsWithContent(fields, 1);
    EXPECT_EQ(fields, (QStringList{"B", "D"}));
    table->GetUsedFieldsValue(fields, QStringLiteral("v"), 0);
    EXPECT_EQ(fields, QStringList{"D"});
    // The length is that of the stored text "1.23456", although the field is defined with 3
    // decimals.
    EXPECT_EQ(table->GetMaxFieldContentLen(QStringLiteral("B")), 7);
    EXPECT_EQ(table->GetMaxFieldContentLen(QStringLiteral("Z")), 0);
    QStringList content;
    // D holds "v", nothing and "v". Distinct leaves two entries, since the empty value counts as a
    // value of its own.
    EXPECT_EQ(
        table->GetFieldContentList(QStringLiteral("D"), content, TableFieldContentListOption(tfclo_distinct)),
        2);
    EXPECT_EQ(content, (QStringList{"v", ""}));
    EXPECT_EQ(table->GetFieldContentList(QStringLiteral("Z"), content, 0), 0);
    EXPECT_EQ(table->GetFieldContentText(QStringLiteral("Z"), 0), QString());

    QStringList values;
    // " x " loses its blanks, and the second row, which has no value in A, is dropped.
    table->FieldValuesToStrings(
        0, values, FieldContentListOption(fclop_Trim) | FieldContentListOption(fclop_IgnoreEmpty));
    EXPECT_EQ(values, (QStringList{"x", "y"}));
    EXPECT_EQ(table->FieldValuesToString(3, QLatin1Char(';')), QStringLiteral("v;;v"));
    // The last row has no value in B, so the text ends with the delimiter and no "0.00" appears.
    EXPECT_EQ(table->FieldValuesToString(1, 2, QLatin1Char('|')), QStringLiteral("1.23|2.00|"));

    // A field whose first entry is empty has no value, whatever follows it.
    table->GetRecord(1)->AddRecordValue(2, QString());
    // The row now has two entries for field C. Only the first is its value, so C must stay out of
    // the list; a pass that tested every entry would report it because of "hidden".
    table->GetRecord(1)->AddRecordValue(2, QStringLiteral("hidden"));
    table->GetFieldsWithContent(fields, 0);
    EXPECT_EQ(fields, (QStringList{"A", "B", "D"}));
}

TEST_F(LookupTest, MasterDetailRows)
{
    auto table = MakeTable({{"MASTER", "C", 5, 0}, {"N", "C", 5, 0}});
    // The "A" shows that keys are compared with their case: only three of the five rows belong to
    // "a".
    for (const char* m : {"a", "b", "a", "A", "a"})
        AddRow(*table, {m});
    EXPECT_EQ(table->DetailRecordCount(0, QStringLiteral("a")), 3);
    EXPECT_EQ(table->FindDetailRecord(1, 0, QStringLiteral("a")), table->GetRecord(2));
    // Three rows have the indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(table->FindDetailRecord(3, 0, QStringLiteral("a")), nullptr);
    EXPECT_EQ(table->FindDetailRecord(-1, 0, QStringLiteral("a")), nullptr);
    // Table row 4 is the third row with key "a" and so has index 2.
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(4), 0, QStringLiteral("a")), 2);
    // Row 1 exists but belongs to "b", so it has no position among the rows of "a".
    EXPECT_EQ(table->GetDetailRecordIndex(table->GetRecord(1), 0, QStringLiteral("a")), -1);
}

TEST_F(LookupTest, FreeIDWithinAGroup)
{
    const struct {
        std::initializer_list<const char*> ids;
        bool gap;
        qint32 free;
    } cases[] = {
        {{"1", "2", "4"}, true, 3},
        {{"1", "2", "4"}, false, 5},
        {{"A-1", "A-3"}, true, 2},
        {{"A-1", "A-3"}, false, 4},
        {{}, true, 1},
        {{}, false, 1},
        {{"x", "B-12"}, false, 13},
        {{"2", "3"}, true, 1},
    };
    // Each case gets a new table, so the numbers of one case cannot fill the gaps of the next.
    for (const auto& c : cases) {
        auto table = MakeTable({{"GRP", "C", 5, 0}, {"ID", "C", 10, 0}});
        for (const char* id : c.ids)
            AddRow(*table, {"g", id});
        // A row of another group. If its 9 were counted, the cases without gap search would give
        // 10.
        AddRow(*table, {"other", "9"});
        EXPECT_EQ(table->GetFreeID(QStringLiteral("GRP"), QStringLiteral("g"), QStringLiteral("ID"), nullptr,
                                   c.gap),
                  c.free);
    }
    auto table = MakeTable({{"GRP", "C", 5, 0}, {"ID", "C", 10, 0}});
    AddRow(*table, {"g", "1"});
    // With this row left out, only 1 is used and 2 is free again; if it were counted, the result
    // would be 3.
    TYClass_Record* excluded = AddRow(*table, {"g", "2"});
    EXPECT_EQ(
        table->GetFreeID(QStringLiteral("GRP"), QStringLiteral("g"), QStringLiteral("ID"), excluded, true),
        2);
    // The rows use 1 and 2, yet the answer is 1, because the group field does not exist.
    EXPECT_EQ(
        table->GetFreeID(QStringLiteral("NONE"), QStringLiteral("g"), QStringLiteral("ID"), nullptr, false),
        1);
}

TEST_F(LookupTest, NeighboursOfASamplingTime)
{
    auto table = Samples();
    // The rows of L1 are added in ascending time, the order FindBoundRecords relies on. The L2 row
    // shares the 11:00 of row "b".
    AddRow(*table, {"L1", "a", nullptr, "03.05.2021", "10:00"});
    AddRow(*table, {"L2", "x", nullptr, "03.05.2021", "11:00"});
    AddRow(*table, {"L1", "b", nullptr, "03.05.2021", "11:00"});
    AddRow(*table, {"L1", "c", nullptr, "03.05.2021", "12:00"});
    AddRow(*table, {"L1", "d", nullptr, "03.05.2021", "13:00"});
    const struct {
        int hour, minute;
        const char *before, *exact, *after;
    } cases[] = {
        {11, 0, "a", "b", "c"},
        {11, 30, "b", nullptr, "c"},
        {9, 0, nullptr, nullptr, "a"},
        {14, 0, "d", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // All three pointers start at a real row, so a null afterwards shows that the search reset
        // them.
        TYClass_Record *before = table->GetRecord(0), *exact = before, *after = before;
        table->FindBoundRecords(Stamp(c.hour, c.minute), QStringLiteral("L1"), before, exact, after);
        // Rows are compared by their SMPID, with "-" for no row, which makes a failure readable.
        const auto name = [](const TYClass_Record* r) { return r ? r->GetValue(1) : QStringLiteral("-"); };
        EXPECT_EQ(name(before), c.before ? QString::fromUtf8(c.before) : QStringLiteral("-")) << c.hour;
        EXPECT_EQ(name(exact), c.exact ? QString::fromUtf8(c.exact) : QStringLiteral("-")) << c.hour;
        EXPECT_EQ(name(after), c.after ? QString::fromUtf8(c.after) : QStringLiteral("-")) << c.hour;
    }
}

TEST_F(LookupTest, SamplesThatShareASamplingTime)
{
    auto table = Samples();
    AddRow(*table, {"L1", "S1", "N1", "03.05.2021", "10:00"});
    AddRow(*table, {"L1", "S2", "N2", "03.05.2021", "10:00"});
    AddRow(*table, {"L1", "S3", "N1", "03.05.2021", "11:00"});  // a time of its own
    AddRow(*table, {"L1", "S4", "N1", "03.05.2021", "10:00"});
    // Date and time stand together in SMPDATE and SMPTIME is empty. The stamp is still 11:00, so
    // this row groups with S3 although their texts differ.
    AddRow(*table, {"L1", "S5", "N1", "03.05.2021 11:00:00:000", nullptr});

    QStringList list{QStringLiteral("old")}, names;
    table->FindMultipleMesRecords(list, names, false);
    EXPECT_EQ(list, (QStringList{"S1|S2|S4", "S3|S5"}));
    // Date and time come from the first row of each group, so the second text shows the cells of
    // S3 and not the longer date of S5.
    EXPECT_EQ(names, (QStringList{" 03.05.2021 10:00\t(3)", " 03.05.2021 11:00\t(2)"}));
    // The name is now part of the key: S2 is called N2 and leaves the 10:00 group, which shrinks
    // from three rows to two.
    table->FindMultipleMesRecords(list, names, true);
    EXPECT_EQ(list, (QStringList{"S1|S4", "S3|S5"}));
    EXPECT_EQ(names, (QStringList{"N1 03.05.2021 10:00\t(2)", "N1 03.05.2021 11:00\t(2)"}));

    TQuarvoObjectCollectionBase<TYClass_Record> rows(false);
    // S4 stands before S1, so the rows must come back in the order of the entry; S9 is in no row
    // and is skipped without leaving a gap.
    table->GetMultipleMesRecords(QStringLiteral("S4|S9|S1"), rows);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.At(0), table->GetRecord(3));
    EXPECT_EQ(rows.At(1), table->GetRecord(0));

    auto empty = Samples();
    // Both lists still hold the groups from above and must be emptied even though the table has no
    // rows.
    empty->FindMultipleMesRecords(list, names, false);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(LookupTest, RestrictionToAListOfObjects)
{
    const QStringList listed{QStringLiteral("L1"), QStringLiteral("L3")};
    // Types 9 and 8 lose the row of L2, and type 2 is not restricted. Type 1 goes by the location
    // alone: L2 is not listed and empties the table, while L3 is listed and keeps all three rows,
    // even that of L2.
    const struct {
        quint16 type;
        QString location;
        QStringList kept;
    } cases[] = {
        {9, {}, {"L1", "L3"}}, {8, {}, {"L1", "L3"}},         {2, {}, {"L1", "L2", "L3"}},
        {1, "L2", {}},         {1, "L3", {"L1", "L2", "L3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto table = Samples(c.type);
        for (const char* id : {"L1", "L2", "L3"})
            AddRow(*table, {id});
        // Comes first on the same table, so that the rows are still complete for the call with a
        // list.
        table->RemoveRecordsNotInINVIDList(nullptr, c.location);
        EXPECT_EQ(table->GetRecordCount(), 3) << "nothing without a list";
        table->RemoveRecordsNotInINVIDList(&listed, c.location);
        EXPECT_EQ(Column(*table, 0), c.kept);
    }
}

TEST_F(LookupTest, DataPreparedForACalculationIsARestrictedCopy)
{
    QuarvoPtr<FakeObject> object = TY_Quarvo::CreateRoot<FakeObject>();
    // The structure belongs to the object, so the copy can reach it only through the object that
    // owns the source.
    auto* structure = object->Structures()->AddClassToCollection<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("SAMPLES"));
    structure->GetDescription()->SetTab_Type(9);
    AddFields(*structure, {{"INVID", "C", 16, 0}, {"VALUE", "N", 10, 2}});
    TYClass_Table* source = object->AddTable(QStringLiteral("SAMPLES"));
    for (const char* v : {"1", "5", "9"})
        AddRow(*source, {"L1", v});
    // The 7 would pass the selectors below, so only the list of objects can remove this row.
    AddRow(*source, {"L2", "7"});

    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    const QStringList listed{QStringLiteral("L1")};
    // The second selector is incomplete and fails; the third must still run. From 1, 5 and 9 the
    // first one leaves 5 and 9, and the third removes nothing more.
    copy->PrepareDataForCalulation(
        source, &listed, QString(),
        {QStringLiteral("$VALUE$ > 2"), QStringLiteral("$VALUE$ >"), QStringLiteral("$VALUE$ < 100")});
    EXPECT_EQ(Column(*copy, 1), (QStringList{"5", "9"})) << "a failing selector is ignored";
    EXPECT_EQ(copy->GetTableStructure(), structure) << "through the source's owner";
    EXPECT_EQ(source->GetRecordCount(), 4);
    EXPECT_EQ(object->Tables()->Count(), 1) << "the owner does not hold the copy";

    // The copy held only rows of L1. Getting L2, the last row of the source, shows that it is
    // filled anew and that no list of objects applies.
    copy->PrepareDataForCalulation(source, {QStringLiteral("%LAST")});
    EXPECT_EQ(Column(*copy, 0), QStringList{"L2"});
}

}  // namespace
