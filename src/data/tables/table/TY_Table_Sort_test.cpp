/*
 * Checks the two sorts and the selections of the table on small tables built in memory. The sort
 * tests compare the name column with the order expected after each call, including ties, empty
 * numbers and field numbers outside the list. The selection tests derive from the sort fixture,
 * add numbered rows and a recording progress window, and look at which rows stay, which are
 * borrowed by a destination and what an error leaves behind. Several tests run calls one after
 * another on the same table, so the order of their statements matters.
 */
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "data/tables/table/TableTestSupport.h"
#include "foundation/testsupport/RecordingActionWindow.h"

#include <gtest/gtest.h>

namespace {

using TableTest::TableFixture;

class TableSortTest : public TableFixture {
protected:
    // Rows of (name, number, text, date): field 0 names the row.
    QuarvoPtr<TYClass_Table> Rows(std::initializer_list<std::initializer_list<const char*>> Values)
    {
        // The positions here are the field numbers the tests sort by: 0 name, 1 number, 2 text, 3
        // date. The type letter in each definition picks the comparison when SortByField runs.
        auto table =
            MakeTable({{"NAME", "C", 5, 0}, {"NUM", "N", 10, 2}, {"TEXT", "C", 10, 0}, {"DAY", "D", 10, 0}});
        for (const auto& v : Values)
            AddRow(*table, v);
        return table;
    }
};

// ---- Sorting --------------------------------------------------------------------------------------------

TEST_F(TableSortTest, SortByOneOrTwoFields)
{
    // Rows a and b tie on the number 1, so they show how ties are settled: by sort ID and
    // position, or by the text field when one is given. The descending case reverses the whole
    // result, ties included, hence b before a. By day, a (18:00) and c (9:00) are equal and the
    // name decides; were the time compared, c would come first. Field 9 has no definition, so its
    // kind is None and its key is never read.
    const struct {
        const char* what;
        int field1, field2;
        bool down1, down2;
        QStringList order;
    } cases[] = {
        {"number ascending", 1, -1, false, false, {"e", "c", "a", "b", "d"}},
        {"number descending reverses exactly", 1, -1, true, false, {"d", "b", "a", "c", "e"}},
        {"number, then text descending", 1, 2, false, true, {"e", "c", "a", "b", "d"}},
        {"number, then text ascending", 1, 2, false, false, {"e", "c", "b", "a", "d"}},
        {"text ordinally: capitals first", 2, -1, false, false, {"d", "b", "e", "a", "c"}},
        {"the date's day only", 3, 0, false, false, {"a", "c", "b", "d", "e"}},
        {"a second field outside the list counts as equal", 1, 9, false, false, {"e", "c", "a", "b", "d"}},
    };
    // A table is built anew for each case because a sort reorders the rows in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // e has no number: an empty number sorts first.
        auto table = Rows({{"a", "1", "b", "02.01.2020 18:00:00:000"},
                           {"b", "1", "a", "03.01.2020"},
                           {"c", "0", "c", "02.01.2020 09:00:00:000"},
                           {"d", "2.5", "B", "04.01.2020"},
                           {"e", nullptr, "a", "05.01.2020"}});
        table->SortByField(c.field1, c.field2, c.down1, c.down2);
        EXPECT_EQ(Column(*table, 0), c.order);
    }
}

TEST_F(TableSortTest, TheEdgeCasesOfSortByField)
{
    // (1, a), (1, b), (0, c) by field 1 up and field 2 down.
    auto table = Rows({{"r1", "1", "a"}, {"r2", "1", "b"}, {"r3", "0", "c"}});
    // r3 comes first with 0; r1 and r2 tie on 1, and the descending text puts b (r2) before a
    // (r1). The second direction turns only the second comparison, not the whole list.
    table->SortByField(1, 2, false, true);
    EXPECT_EQ(Column(*table, 0), (QStringList{"r3", "r2", "r1"}));
    auto three = Rows({{"x", "1"}, {"y", "3"}, {"z", "2"}});
    three->SortByField(1, -1, true, false);
    EXPECT_EQ(Column(*three, 1), (QStringList{"3", "2", "1"}));
    // Both calls return before sorting because the first field must lie in 0 to 3, so the
    // descending order from the previous sort is still there.
    three->SortByField(4, -1, false, false);  // the field count: nothing
    three->SortByField(-1, -1, false, false);
    EXPECT_EQ(Column(*three, 1), (QStringList{"3", "2", "1"}));
    // Nothing is expected of the result: with no rows both sorts return at once, and the test
    // passes if the calls come back.
    auto empty = Rows({});
    empty->SortByField(1, -1, false, false);
    empty->SortBySingleField(1, QStringLiteral("N"));
}

TEST_F(TableSortTest, EqualRowsKeepTheOrderOfTheirSortIDs)
{
    // The day sort gives b, a, c, d and numbers them 1 to 4. The descending number sort then
    // yields d, b, c, a without touching those IDs. In the last number sort a (2) and c (3) tie,
    // as do b (1) and d (4), giving a, c, b, d; ties by position would have given c, a, d, b.
    auto table = Rows({{"a", "1", nullptr, "02.01.2020 18:00:00:000"},
                       {"b", "2", nullptr, "01.01.2020"},
                       {"c", "1", nullptr, "02.01.2020 06:00:00:000"},
                       {"d", "2", nullptr, "02.01.2020 12:00:00:000"}});
    // Rows dated the same day at different hours keep their order.
    table->SortBySingleField(3, QStringLiteral("D"));
    EXPECT_EQ(Column(*table, 0), (QStringList{"b", "a", "c", "d"}));
    for (int i = 0; i < table->GetRecordCount(); ++i)
        EXPECT_EQ(table->GetRecord(i)->SortID, i + 1) << "renumbered";
    // SortByField leaves the sort IDs as they were: a later sort breaks ties by them.
    table->SortByField(1, -1, true, false);
    EXPECT_EQ(Column(*table, 0), (QStringList{"d", "b", "c", "a"}));
    table->SortBySingleField(1, QStringLiteral("N"));
    EXPECT_EQ(Column(*table, 0), (QStringList{"a", "c", "b", "d"}))
        << "ties by the sort IDs, not the positions";
    // A letter without a comparison keeps the order of the sort IDs.
    table->SortBySingleField(0, QStringLiteral("B"));
    EXPECT_EQ(Column(*table, 0), (QStringList{"a", "c", "b", "d"}));
}

TEST_F(TableSortTest, EmptyNumbersFormAStrictOrder)
{
    // Many empty numbers among numbers: an order that is no strict weak one
    // would let the sort misplace rows.
    auto table = MakeTable({{"NUM", "N", 10, 2}});
    // Of the 200 rows 67 have an index divisible by 3 and stay empty; of the others 66 are even
    // (-1) and 67 odd (1). Sorted, the empty ones fill 0 to 66, the -1 rows 67 to 132 and the 1
    // rows start at 133.
    for (int i = 0; i < 200; ++i)
        AddRow(*table, {i % 3 == 0 ? nullptr : (i % 2 ? "1" : "-1")});
    table->SortBySingleField(0, QStringLiteral("N"));
    const QStringList values = Column(*table, 0);
    EXPECT_EQ(values.indexOf(QStringLiteral("-1")), 67);
    EXPECT_EQ(values.lastIndexOf(QString()), 66);
    EXPECT_EQ(values.lastIndexOf(QStringLiteral("-1")), 132);
    EXPECT_EQ(values.indexOf(QStringLiteral("1")), 133);
}

// ---- Selections -------------------------------------------------------------------------------------------

class TableSelectionTest : public TableSortTest {
protected:
    // Makes rows r1 to rCount whose number equals the digit in the name, so an expected name also
    // tells the value the condition saw.
    QuarvoPtr<TYClass_Table> Numbers(int Count)
    {
        auto table = MakeTable({{"NAME", "C", 5, 0}, {"NUM", "N", 10, 2}});
        // The character pointers point into temporaries that live until the end of the AddRow
        // statement, which is long enough for the call but no longer.
        for (int i = 1; i <= Count; ++i)
            AddRow(*table,
                   {QStringLiteral("r%1").arg(i).toUtf8().constData(), QByteArray::number(i).constData()});
        return table;
    }
    // Records the progress windows opened during one test; its counters add up over all the
    // selections the test makes.
    RecordingActionWindow FWindow;
};

TEST_F(TableSelectionTest, MakeSelectionByPositionOrCondition)
{
    // The offset counts from the named row, so %first+1 is the second one, and the keyword's case
    // does not matter. An offset beyond the end keeps the last row with %LAST but nothing with
    // %FIRST. An empty text returns early and keeps everything, while an unknown field makes the
    // condition false for every row instead of raising.
    const struct {
        const char* selection;
        int rows;
        QStringList kept;
    } cases[] = {
        {"%LAST+1", 5, {"r5"}},
        {"%FIRST+9", 3, {}},
        {"%first+1", 3, {"r2"}},
        {"%LAST-1", 3, {"r2"}},
        {"", 3, {"r1", "r2", "r3"}},
        {"$NUM$ > 2 and $NUM$ <> 4", 5, {"r3", "r5"}},
        {"$NAME$ LIKE 'r_'", 3, {"r1", "r2", "r3"}},
        {"$NOFIELD$ = 1", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        auto table = Numbers(c.rows);
        table->MakeSelection(QString::fromUtf8(c.selection), QLatin1Char('%'), QLatin1Char('_'));
        EXPECT_EQ(Column(*table, 0), c.kept);
    }
    // Compared after the loop, so one window left open by any case would show here.
    EXPECT_EQ(FWindow.Starts, FWindow.Stops);
    EXPECT_EQ(FWindow.Captions.value(0), 2370u);
    EXPECT_EQ(FWindow.LastOptions, quint8(ydaOpt_AllowCancel));
}

TEST_F(TableSelectionTest, ProgressTextsAndCancel)
{
    auto table = Numbers(5);
    // The cancel comes in the third row, and the condition is false for all five; only rows
    // already evaluated may be dropped.
    FWindow.CancelAfter = 3;
    table->MakeSelection(QStringLiteral("$NUM$ > 100"), QLatin1Char('%'), QLatin1Char('_'));
    // Three rows were evaluated (and dropped); the rest stay after the cancel.
    EXPECT_EQ(Column(*table, 0), (QStringList{"r4", "r5"}));
    EXPECT_EQ(FWindow.Texts, (QStringList{"Data record 1 of 5", "Data record 2 of 5", "Data record 3 of 5"}));
    // One more than the five rows, the same maximum GetSelection passes for its window.
    EXPECT_EQ(FWindow.LastMax, 6);
    EXPECT_EQ(FWindow.Stops, 1);
}

TEST_F(TableSelectionTest, AnInvalidConditionRaisesWithItsText)
{
    auto table = Numbers(3);
    try {
        // The second comparison lacks its right side, so the condition already fails on the first
        // row.
        table->MakeSelection(QStringLiteral("$NUM$ > 1 and $NUM$ <"), QLatin1Char('%'), QLatin1Char('_'));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3291);
        const QString text = e.Message();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Logical condition error:\r\n\r\n$NUM$ > 1 and $NUM$ <")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nreduced to:\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1 > 1")))
            << "the condition with the first row's values: " << text.toStdString();
    }
    EXPECT_EQ(table->GetRecordCount(), 3) << "nothing freed before the failing row";
    EXPECT_EQ(FWindow.Starts, 1);
    EXPECT_EQ(FWindow.Stops, 1) << "the progress window is stopped in every case";

    // A failure after some rows: the rows found false until then are freed.
    auto later = MakeTable({{"NAME", "C", 5, 0}, {"NUM", "N", 10, 2}});
    // Row a (1) is false and goes, b (5) stays, and c raises, so d is kept although its 1 would
    // fail the condition. In the second run the error on c counts as true, and d is now reached
    // and dropped.
    AddRow(*later, {"a", "1"});
    AddRow(*later, {"b", "5"});
    AddRow(*later, {"c", "x"});  // no number: its condition cannot be built
    AddRow(*later, {"d", "1"});
    EXPECT_THROW(later->MakeSelection(QStringLiteral("$NUM$ > 2"), QLatin1Char('%'), QLatin1Char('_')),
                 EQuarvoError);
    EXPECT_EQ(Column(*later, 0), (QStringList{"b", "c", "d"}));
    // The same condition with its on-error result works through every row.
    later->MakeSelection(QStringLiteral("$NUM$ > 2 [OnError:Result=true]"), QLatin1Char('%'),
                         QLatin1Char('_'));
    EXPECT_EQ(Column(*later, 0), (QStringList{"b", "c"}));

    // TryMakeSelection swallows the error, so only the unchanged row count can be checked.
    auto tried = Numbers(3);
    tried->TryMakeSelection(QStringLiteral("$NUM$ <"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(tried->GetRecordCount(), 3);
    try {
        tried->MakeSelection(QStringLiteral("(("), QLatin1Char('%'), QLatin1Char('_'));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3291);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Logical condition error:\r\n\r\n((")))
            << e.Message().toStdString();
    }
}

// The rows of a selection are its source's: when the source frees them, the
// selection drops them instead of handing out freed rows (ASan reports a
// heap-use-after-free otherwise).
TEST_F(TableSelectionTest, ASelectionNeverHandsOutRowsItsSourceFreed)
{
    auto source = Numbers(4);
    auto destination = MakeTable({{"NAME", "C", 5, 0}, {"NUM", "N", 10, 2}});
    source->GetSelection(QStringLiteral("$NUM$ >= 3"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    ASSERT_EQ(Column(*destination, 0), (QStringList{"r3", "r4"}));
    // Record numbers start at 0, so this frees r3, the first of the two borrowed rows.
    source->DeleteRecord(2);
    ASSERT_EQ(destination->GetRecordCount(), 1);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(0), QStringLiteral("r4"));

    // Reducing the source, emptying it and freeing it.
    source->GetSelection(QStringLiteral("$NUM$ > 0"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    // The destination holds r1, r2 and r4 at this point; dropping r2 from the source must take it
    // out of both tables.
    source->MakeSelection(QStringLiteral("$NUM$ <> 2"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Column(*destination, 0), (QStringList{"r1", "r4"}));
    source->ClearRecords();
    EXPECT_EQ(destination->GetRecordCount(), 0);
    AddRow(*source, {"r9", "9"});
    source->GetSelection(QStringLiteral("%FIRST"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    ASSERT_EQ(destination->GetRecordCount(), 1);
    // The source goes while the destination still borrows r9, so its destruction has to empty the
    // borrower as well.
    source.reset();
    EXPECT_EQ(destination->GetRecordCount(), 0);
}

TEST_F(TableSelectionTest, ASelectionBorrowsTheRowsOfItsSource)
{
    auto source = Numbers(4);
    auto destination = MakeTable({{"NAME", "C", 5, 0}, {"NUM", "N", 10, 2}});
    AddRow(*destination, {"own"});  // freed, not lost, when the selection comes in
    source->GetSelection(QStringLiteral("$NUM$ >= 3"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    ASSERT_EQ(destination->GetRecordCount(), 2);
    // Compares the pointers, not the values: both tables must hold the very same record.
    EXPECT_EQ(destination->GetRecord(0), source->GetRecord(2));
    EXPECT_EQ(destination->GetRecord(1), source->GetRecord(3));
    EXPECT_TRUE(destination->TableData()->Borrows(destination->GetRecord(0)));
    EXPECT_EQ(FWindow.Texts.value(0), QStringLiteral("Data record 0 of 4"));
    // The borrowed rows still belong to the source: their names and positions are the source's.
    EXPECT_EQ(destination->GetRecord(0)->RecordIndex(), 2);

    source->GetSelection(QStringLiteral("%LAST"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    ASSERT_EQ(destination->GetRecordCount(), 1);
    EXPECT_EQ(destination->GetRecord(0), source->GetRecord(3));
    EXPECT_EQ(source->GetRecordCount(), 4);
    // The destination is emptied before the row is looked up, so a position without a row leaves
    // it empty rather than with the previous selection.
    source->GetSelection(QStringLiteral("%FIRST+9"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(destination->GetRecordCount(), 0);

    EXPECT_THROW(source->GetSelection(QStringLiteral("$NUM$ >"), destination.get(), QLatin1Char('%'),
                                      QLatin1Char('_')),
                 EQuarvoError);
    // Works on the same two tables after the failed call, which must leave both usable.
    source->GetSelection(QStringLiteral("$NUM$ = 2"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Column(*destination, 0), QStringList{"r2"});
    // The call returns before the destination is emptied; otherwise the source would free its own
    // rows.
    source->GetSelection(QStringLiteral("$NUM$ = 2"), source.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(source->GetRecordCount(), 4) << "a table is no destination of its own selection";

    // Emptied, the view makes rows of its own again.
    destination->ClearRecords();
    AddRow(*destination, {"new"});
    EXPECT_FALSE(destination->TableData()->Borrows(destination->GetRecord(0)));
    // Freeing the destination first and the source afterwards frees every row once.
    source->GetSelection(QStringLiteral("$NUM$ > 0"), destination.get(), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(destination->GetRecordCount(), 4);
    destination.reset();
    EXPECT_EQ(Column(*source, 0), (QStringList{"r1", "r2", "r3", "r4"}));
}

}  // namespace
