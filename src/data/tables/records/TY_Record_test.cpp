/*
 * Tests how a record stores, converts, copies, compares and matches its values, first on records
 * that stand alone and then on records inside a table. Most checks go through Entries, which shows
 * the raw entry list, so order, duplicates and empty texts are tested and not just the value a
 * field reads as. Rule tests are tables of cases, each run on a fresh or cleared record. One test
 * runs random changes against a plain list model and expects the same answers from both. The tests
 * by field name need the table fixture near the end, because a record without a table knows no
 * names.
 */
#include "data/tables/records/TY_Record.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/records/RecordsTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

using RecordsTest::RecordsFixture;
using RecordsTest::TestRecordTable;

// Builds a date value with an optional hour and minute; seconds and milliseconds are 0. The
// results of the two encode calls are not checked, so arguments have to be valid dates and times.
double Date(int y, int m, int d, int h = 0, int n = 0)
{
    double date = 0, time = 0;
    TryEncodeDate(y, m, d, date);
    TryEncodeTime(h, n, 0, 0, time);
    return ComposeDateTime(date, time);
}

// The entries as "index=text" in list order.
QStringList Entries(const TYClass_Record& r)
{
    // The list is read by position and not by field index, so a duplicate entry hidden behind the
    // first one, or an entry with an empty text, still shows up.
    QStringList result;
    for (int i = 0; i < r.ValueCount(); ++i)
        result << QString::number(r.GetRecordValueAt(i)->FieldIndex) + QLatin1Char('=') +
                      r.GetRecordValueAt(i)->Value;
    return result;
}

// Holds one record without a table. GoogleTest builds a new fixture object for each test, so
// nothing carries over from one test to the next.
class RecordTest : public RecordsFixture {
protected:
    QuarvoPtr<TYClass_Record> FRecord = TY_Quarvo::CreateRoot<TYClass_Record>();
};

// ---- Value rules -----------------------------------------------------------------------------

TEST_F(RecordTest, ValueRules)
{
    // In each case act changes an empty record and entries is the whole list expected afterwards.
    // The order matters: new entries go to the end, and a replaced text keeps its place.
    const struct {
        const char* what;
        std::function<void(TYClass_Record&)> act;
        QStringList entries;
    } cases[] = {
        {"the empty text on a field without a value adds nothing",
         [](TYClass_Record& r) { r.SetValue(4, QString()); },
         {}},
        {"the empty text removes the entry",
         [](TYClass_Record& r) {
             r.SetValue(4, "x");
             r.SetValue(2, "y");
             r.SetValue(4, QString());
         },
         {"2=y"}},
        {"a new text replaces the text in place",
         [](TYClass_Record& r) {
             r.SetValue(4, "x");
             r.SetValue(2, "y");
             // Field 4 was set first, so its new text must still stand before field 2. An
             // implementation that removed and appended the entry would give 2=y, 4=z.
             r.SetValue(4, "z");
         },
         {"4=z", "2=y"}},
        {"two appends of one index: both kept, the first is the value, the empty text removes the first",
         [](TYClass_Record& r) {
             // AddRecordValue appends without looking for an existing entry, which is how an index
             // can occur twice. Removing the first entry brings the second to light, so field 3
             // then reads as "b".
             r.AddRecordValue(3, "a");
             r.AddRecordValue(3, "b");
             EXPECT_EQ(r.GetValue(3), "a");
             r.SetValue(3, QString());
         },
         {"3=b"}},
        {"AddValue skips the empty text, AddRecordValue keeps it",
         [](TYClass_Record& r) {
             r.AddValue(1, QString());
             r.AddRecordValue(2, QString());
         },
         {"2="}},
        {"index -1 and indexes beyond 16 bits are no field",
         [](TYClass_Record& r) {
             r.SetValue(-1, "a");
             r.AddValue(-1, "a");
             // Both indexes lie outside 16 bits. Cut to 16 bits they would turn into real fields,
             // 70000 into 4464 and 65536 into 0, so the empty list shows that they are refused and
             // not wrapped.
             r.AddRecordValue(70000, "a");
             r.SetValue(65536, "a");
             EXPECT_EQ(r.ValueNeeded(-1), nullptr);
             EXPECT_EQ(r.GetValue(-1), QString());
         },
         {}},
        {"ChangeValue keeps a value unless told to overwrite",
         [](TYClass_Record& r) {
             r.SetValue(0, "old");
             // The return value tells whether the text was written: false here, because field 0
             // has a value and overwriting is off.
             EXPECT_FALSE(r.ChangeValue(0, "new", false));
             EXPECT_TRUE(r.ChangeValue(1, "new", false));
             EXPECT_TRUE(r.ChangeValue(0, "newer", true));
         },
         {"0=newer", "1=new"}},
        {"ValueNeeded appends an empty entry once",
         [](TYClass_Record& r) {
             // The first call creates the entry and the second must return that same one, or the
             // list would show an empty entry beside 5=v.
             r.ValueNeeded(5);
             r.ValueNeeded(5)->Value = "v";
         },
         {"5=v"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuarvoPtr<TYClass_Record> r = TY_Quarvo::CreateRoot<TYClass_Record>();
        c.act(*r);
        EXPECT_EQ(Entries(*r), c.entries);
    }

    // Setting the empty text frees the value's extension with it.
    FRecord->SetValue(1, "5");
    // The extension hangs on the entry, so removing the value removes it too. If it survived, the
    // new value 6 would wrongly inherit the "<" that belonged to 5.
    FRecord->GetValueExtWrite(1)->SetMesChar("<");
    FRecord->SetValue(1, QString());
    FRecord->SetValue(1, "6");
    EXPECT_EQ(FRecord->GetValueExtRead(1), nullptr);
    // A caller has to set the value before asking for a writable extension, and must expect
    // nullptr otherwise.
    EXPECT_EQ(FRecord->GetValueExtWrite(9), nullptr) << "no extension for a field without a value";
}

TEST_F(RecordTest, NumberTextsAreReadLenientlyAndWrittenInThePointForm)
{
    // Comma and point both count as decimal separator, and blanks around the number are ignored.
    // The integer reading does not truncate: "1,5" gives 0 and not 1.
    const struct {
        const char* text;
        double real;  // NaN: no number
        qint32 integer;
    } readings[] = {
        {"1,5", 1.5, 0},      {"1.5", 1.5, 0},  {" 1.5 ", 1.5, 0}, {"", NAN, 0},
        {"abc", NAN, 0},      {" 12 ", 12, 12}, {"-3", -3, -3},    {"1.5E-3", 0.0015, 0},
        {"-2.5e+2", -250, 0}, {"inf", NAN, 0},  {"1.2.3", NAN, 0},
    };
    for (const auto& c : readings) {
        SCOPED_TRACE(c.text);
        FRecord->Clear();
        // AddRecordValue keeps even the empty text, so the row with "" tests reading an existing
        // empty entry.
        FRecord->AddRecordValue(0, QString::fromUtf8(c.text));
        // Starting with true shows, in the rows without a number, that the call really writes
        // false.
        bool ok = true;
        const double v = FRecord->GetValueReal(0, ok);
        // NaN is not equal to itself, so the expected value has to be tested with isnan and cannot
        // be compared.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(v));
            EXPECT_FALSE(ok);
            EXPECT_EQ(FRecord->GetValueRealZero(0), 0);
        } else {
            EXPECT_EQ(v, c.real);
            EXPECT_TRUE(ok);
        }
        EXPECT_EQ(FRecord->GetValueInt(0), c.integer);
    }

    // Without a number of decimals the text has up to 12 significant digits and no exponent in
    // these cases, so -2.5e14 is written out in full. With decimals it is padded or rounded: 2
    // with 3 decimals gives 2.000. The value 1.005 gives 1.01 although the nearest double lies
    // slightly below 1.005, so plain binary rounding would fail here.
    const struct {
        std::function<void(TYClass_Record&)> set;
        const char* stored;
    } writes[] = {
        {[](TYClass_Record& r) { r.SetValueReal(0, 1.5); }, "1.5"},
        {[](TYClass_Record& r) { r.SetValueReal(0, 1.0 / 3); }, "0.333333333333"},
        {[](TYClass_Record& r) { r.SetValueReal(0, 1.5e-3); }, "0.0015"},
        {[](TYClass_Record& r) { r.SetValueReal(0, -2.5e14); }, "-250000000000000"},
        {[](TYClass_Record& r) { r.SetValueReal(0, 1.005, 2); }, "1.01"},
        {[](TYClass_Record& r) { r.SetValueReal(0, 2, 3); }, "2.000"},
        {[](TYClass_Record& r) { r.SetValueReal(0, 1.25, 1, QLatin1Char(',')); }, "1,3"},
        {[](TYClass_Record& r) { r.SetValueInt(0, -42); }, "-42"},
        {[](TYClass_Record& r) { r.AddRecordValueReal(0, 0.1); }, "0.1"},
        // The invalid value and infinities have no number text: they remove the value.
        {[](TYClass_Record& r) { r.SetValueReal(0, NAN); }, ""},
        {[](TYClass_Record& r) { r.SetValueReal(0, INFINITY, 2); }, ""},
        {[](TYClass_Record& r) { r.SetValueRealOrNAN(0, NAN, 2); }, ""},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.stored);
        FRecord->Clear();
        c.set(*FRecord);
        EXPECT_EQ(FRecord->GetValue(0), QString::fromUtf8(c.stored));
    }
    // The rows above start from a cleared record, where an ignored write would look the same.
    // Starting from "old" shows that NaN really removes the value.
    FRecord->SetValue(0, "old");
    FRecord->SetValueReal(0, NAN);
    EXPECT_TRUE(FRecord->IsEmpty()) << "NaN removes an existing value";

    // Rounding: decimals halve away from zero, significant digits by the general form.
    const struct {
        const char* text;
        int decimals;
        double rounded;
    } roundings[] = {
        {"2.345", 2, 2.35}, {"-2.345", 2, -2.35}, {"2.5", 0, 3}, {"-0.5", 0, -1}, {"1.005", 2, 1.01}};
    for (const auto& c : roundings) {
        FRecord->SetValue(0, QString::fromUtf8(c.text));
        // With two arguments the number means decimals, and a half is rounded away from zero: -0.5
        // with 0 decimals gives -1.
        EXPECT_EQ(FRecord->GetValueReal(0, c.decimals), c.rounded) << c.text;
    }
    FRecord->SetValue(0, "x");
    EXPECT_TRUE(std::isnan(FRecord->GetValueReal(0, 2)));
    bool ok = false;
    FRecord->SetValue(0, "123456");
    // With the extra ok argument the number means significant digits instead: 123456 with 3 digits
    // gives 123000, and 0.0012345 with 2 digits gives 0.0012. Mixing up the two overloads changes
    // the result without a compile error.
    EXPECT_EQ(FRecord->GetValueReal(0, 3, ok), 123000);
    EXPECT_TRUE(ok);
    FRecord->SetValue(0, "0.0012345");
    EXPECT_EQ(FRecord->GetValueReal(0, 2, ok), 0.0012);

    // Shown with the user's decimal separator.
    TQuarvoFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    // The separator setting must affect the display alone. The stored text keeps the point, so
    // records stay readable whatever the user has set.
    SetQuarvoFormatSettings(comma);
    FRecord->SetValueReal(0, 1.5);
    EXPECT_EQ(FRecord->GetValue(0), "1.5");
    EXPECT_EQ(FRecord->GetValueRealDisplay(0), "1,5");
}

TEST_F(RecordTest, DatesTimesAndTimeStamps)
{
    TYClass_Record& r = *FRecord;
    r.SetValueDate(0, Date(2021, 3, 15, 13, 45));
    EXPECT_EQ(r.GetValue(0), "15.03.2021") << "a date keeps no time";
    EXPECT_EQ(r.GetValueDate(0), Date(2021, 3, 15));
    r.SetValueDate(0, 0);
    EXPECT_TRUE(r.GetValueEmpty(0)) << "the date 0 is no date";
    // The text has the right form but names a day that does not exist. It reads as 0, yet the
    // display returns it unchanged, so the user can see what was entered.
    r.SetValue(0, "31.02.2021");
    EXPECT_EQ(r.GetValueDate(0), 0);
    EXPECT_EQ(r.GetValueDateDisplay(0), "31.02.2021") << "a text that is no date is shown as it is";

    r.SetValueTimeStamp(1, Date(2021, 3, 15, 13, 45));
    // The stored time stamp has a fixed form with seconds and milliseconds, set apart by colons.
    // Reading is more lenient, as the shorter texts below show.
    EXPECT_EQ(r.GetValue(1), "15.03.2021 13:45:00:000");
    EXPECT_EQ(r.GetValueTimeStamp(1), Date(2021, 3, 15, 13, 45));
    r.SetValue(1, "15.03.2021");
    EXPECT_EQ(r.GetValueTimeStamp(1), Date(2021, 3, 15)) << "the time part may be missing";
    r.SetValue(1, "15.03.2021 13:45");
    EXPECT_EQ(r.GetValueTimeStamp(1), Date(2021, 3, 15, 13, 45));
    // There is no month 13. The conversion error is turned into 0, so callers reading a time stamp
    // need no try block.
    r.SetValue(1, "15.13.2021");
    EXPECT_EQ(r.GetValueTimeStamp(1), 0) << "no conversion raises";

    // The date part is ignored and just hour and minute are stored.
    r.SetValueTime(2, Date(2021, 3, 15, 8, 5));
    EXPECT_EQ(r.GetValue(2), "08:05");
    const struct {
        // Times are fractions of a day: 13:45 is 13.75 / 24, about 0.5729. A text with the hour
        // alone is accepted, while "ab:cd" and "25:00" give 0, the same as the empty text.
        const char* text;
        double time;
    } times[] = {{"13:45", 0.5729166666666666}, {"13", 13.0 / 24}, {"", 0}, {"ab:cd", 0}, {"25:00", 0}};
    for (const auto& t : times) {
        r.SetValue(2, QString::fromUtf8(t.text));
        EXPECT_NEAR(r.GetValueTime(2), t.time, 1e-12) << t.text;
    }

    // A date and a time field together.
    r.SetValueTimeStamp(3, 4, Date(2021, 3, 15));
    EXPECT_EQ(r.GetValue(3), "15.03.2021");
    EXPECT_TRUE(r.GetValueEmpty(4)) << "midnight: no time";
    r.SetValueTimeStamp(3, 4, Date(2021, 3, 15, 12, 0));
    EXPECT_EQ(r.GetValue(4), "12:00");
    r.SetValue(4, "13:45");
    EXPECT_EQ(r.GetValueTimeStamp(3, 4), Date(2021, 3, 15, 13, 45));
    // The time index -1 stands for no time field, so the 13:45 in field 4 is not added.
    EXPECT_EQ(r.GetValueTimeStamp(3, -1), Date(2021, 3, 15));
    // Field 4 still holds 13:45. The date text brings its own time, so the result must be 09:30;
    // adding both would give a wrong time.
    r.SetValue(3, "15.03.2021 09:30:00:000");
    EXPECT_EQ(r.GetValueTimeStamp(3, 4), Date(2021, 3, 15, 9, 30))
        << "a date with a time ignores the time field";
    r.SetValue(3, "15.03.2021");
    r.SetValue(4, "noon");
    EXPECT_EQ(r.GetValueTimeStamp(3, 4), Date(2021, 3, 15)) << "a time field that is no time adds nothing";
    // A time alone is not enough: without a date the result is 0 and not the fraction for 13:45.
    r.SetValue(3, QString());
    r.SetValue(4, "13:45");
    EXPECT_EQ(r.GetValueTimeStamp(3, 4), 0) << "no date, no time stamp";
}

TEST_F(RecordTest, ChangesSetTheUpdateStateOnlyForADifferentText)
{
    EXPECT_EQ(FRecord->RecordState(), trst_read);
    // A plain SetValue leaves the record state alone, which the trst_read check below confirms;
    // SetValueCheckUpdate is the call that marks a change.
    FRecord->SetValue(0, "a");
    EXPECT_FALSE(FRecord->SetValueCheckUpdate(0, "a"));
    EXPECT_FALSE(FRecord->SetValueCheckUpdate(-1, "a"));
    EXPECT_EQ(FRecord->RecordState(), trst_read);
    // The comparison is case-sensitive, so turning "a" into "A" counts as a change.
    EXPECT_TRUE(FRecord->SetValueCheckUpdate(0, "A"));
    EXPECT_EQ(FRecord->GetValue(0), "A");
    EXPECT_EQ(FRecord->RecordState(), trst_update);
}

// ---- Stream, copy and comparison ---------------------------------------------------------------

TEST_F(RecordTest, StreamRoundTripKeepsOrderExtensionsAndState)
{
    // The record is built with all that could get lost on the way: entries out of index order, an
    // empty text, a duplicate index, an extension, a state, an ID and class data. The checks below
    // then separate what is stored from what is not.
    TYClass_Record& r = *FRecord;
    r.AddRecordValue(7, "seven");
    r.AddRecordValue(2, QString());  // not kept
    r.AddRecordValue(3, "-0.5");
    r.GetValueExtWrite(3)->SetMesChar("<");
    r.GetValueExtWrite(3)->SetMesComment("below");
    r.AddRecordValue(7, "second seven");
    r.SetRecordState(trst_new);
    r.RecordID = 12;
    r.SetRecordClassData(TY_Quarvo::CreateRoot<RecordsTest::TestClassData>());

    QuarvoPtr<TYClass_Record> copy = StreamCopy(r);
    // The empty entry of field 2 is gone, but order and the second entry of field 7 survive, so a
    // reader finds the same first value as before.
    EXPECT_EQ(Entries(*copy), (QStringList{"7=seven", "3=-0.5", "7=second seven"}));
    ASSERT_NE(copy->GetValueExtRead(3), nullptr);
    EXPECT_EQ(copy->GetValueExtRead(3)->GetExtMesValText(), r.GetValueExtRead(3)->GetExtMesValText());
    // Just the sign and the comment were set, so two lines are expected.
    EXPECT_EQ(copy->GetValueExtRead(3)->Lines().size(), 2) << "no empty extension lines";
    EXPECT_EQ(copy->GetValueExtRead(7), nullptr);
    EXPECT_EQ(copy->RecordState(), trst_new);
    EXPECT_EQ(copy->RecordClassData(), nullptr) << "class data is not stored";
    EXPECT_EQ(copy->RecordID, 0) << "the ID belongs to the database row";
    EXPECT_EQ(copy->Count(), 1) << "at run time only the state is an item";
    // Writing adds items to the record for a while. If they stayed, a second save or a comparison
    // would work on a stale duplicate of the values.
    EXPECT_EQ(r.Count(), 1) << "the mirror is freed after writing";

    // The class XML form as well.
    const QString xml = r.SaveToClassXMLString();
    EXPECT_EQ(r.Count(), 1);
    QuarvoPtr<TYClass_Record> fromXml = TY_Quarvo::CreateRoot<TYClass_Record>();
    fromXml->LoadFromClassXMLString(xml);
    // Both stored forms have to give the same entries, so the stream copy serves as the expected
    // value.
    EXPECT_EQ(Entries(*fromXml), Entries(*copy));
    ASSERT_NE(fromXml->GetValueExtRead(3), nullptr);
    EXPECT_EQ(fromXml->GetValueExtRead(3)->MesComment(), "below");
}

TEST_F(RecordTest, DeepCopyAndComparisonGoByTheValues)
{
    TYClass_Record& r = *FRecord;
    r.SetValue(1, "a");
    r.SetValue(4, "5");
    r.GetValueExtWrite(4)->SetMesChar(">");
    r.RecordID = 9;
    r.RecordSelected = true;
    r.RecordLockType = rlockt_HasDocuments;
    r.RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    r.SetRecordState(trst_update);
    // The tag and the class data belong to this object at run time. They are set here so that the
    // checks below can show that a copy starts without them.
    r.QuarvoTag = &r;
    r.SetRecordClassData(TY_Quarvo::CreateRoot<RecordsTest::TestClassData>());

    QuarvoPtr<TY_Quarvo> copied = r.CreateRootClassCopy();
    auto* copy = static_cast<TYClass_Record*>(copied.get());
    EXPECT_EQ(Entries(*copy), Entries(r));
    ASSERT_NE(copy->GetValueExtRead(4), nullptr);
    // The two extensions must be separate objects, or a change in the copy would also change the
    // original.
    EXPECT_NE(copy->GetValueExtRead(4), r.GetValueExtRead(4)) << "a copy of the extension";
    EXPECT_EQ(copy->GetValueExtRead(4)->MesChar(), ">");
    EXPECT_EQ(copy->RecordID, 9);
    EXPECT_TRUE(copy->RecordSelected);
    EXPECT_EQ(copy->RecordLockType, rlockt_HasDocuments);
    EXPECT_EQ(copy->RecordReadOnlyType, rroyt_ReadOnlyConditionTrue);
    EXPECT_EQ(copy->RecordState(), trst_update);
    EXPECT_EQ(copy->QuarvoTag, nullptr);
    EXPECT_EQ(copy->RecordClassData(), nullptr);

    // The records count as identical although the copy has neither tag nor class data, so those
    // two take no part in the comparison.
    EXPECT_TRUE(r.Compare_ClassIdenticalWith(copy));
    copy->GetValueExtWrite(4)->SetMesChar("<");
    EXPECT_FALSE(r.Compare_ClassIdenticalWith(copy)) << "extensions are compared";
    // The extension is put back first, so the next difference can come from the value of field 1
    // alone.
    copy->GetValueExtWrite(4)->SetMesChar(">");
    copy->SetValue(1, "b");
    EXPECT_FALSE(r.Compare_ClassIdenticalWith(copy));
    EXPECT_EQ(r.Count(), 1) << "the mirror is freed after comparing";

    QuarvoPtr<TYClass_Record> other = TY_Quarvo::CreateRoot<TYClass_Record>();
    other->AssignValues(&r);
    EXPECT_EQ(Entries(*other), Entries(r));
    other->SetRecordClassData(TY_Quarvo::CreateRoot<RecordsTest::TestClassData>());
    // The record owns its class data: setting new data frees the old, and the new object gets the
    // record as parent.
    other->SetRecordClassData(TY_Quarvo::CreateRoot<RecordsTest::TestClassData>());  // frees the first
    EXPECT_EQ(other->RecordClassData()->ParentQuarvo, other.get());
}

// ---- Column operations ----------------------------------------------------------------------------

TEST_F(RecordTest, ColumnOperations)
{
    // Field i gets the letter at position i, so an entry still shows where it came from after it
    // has moved: 2=d is the former field 3. AddRecordValue is used so that an index may occur
    // twice in the list.
    const auto make = [](std::initializer_list<int> indexes) {
        QuarvoPtr<TYClass_Record> r = TY_Quarvo::CreateRoot<TYClass_Record>();
        for (int i : indexes)
            r->AddRecordValue(i, QString(QChar(u'a' + i)));
        return r;
    };
    const struct {
        const char* what;
        std::initializer_list<int> indexes;
        std::function<void(TYClass_Record&)> act;
        QStringList entries;
    } cases[] = {
        {"RemoveColumn(2) moves the columns above down",
         {1, 2, 3, 4},
         [](TYClass_Record& r) { r.RemoveColumn(2); },
         {"1=b", "2=d", "3=e"}},
        {"RemoveColumn frees every entry of the index",
         {2, 0, 2},
         [](TYClass_Record& r) { r.RemoveColumn(2); },
         {"0=a"}},
        {"RemoveColumns(2)", {0, 3, 1, 2}, [](TYClass_Record& r) { r.RemoveColumns(2); }, {"0=a", "1=b"}},
        {"MapValues(2, -1) keeps only the old 0, now at 2",
         {0, 1, 2},
         [](TYClass_Record& r) {
             // Field 0 goes to 2 and field 1 is dropped by its -1. Field 2 lies beyond the end of
             // the list and is dropped too, so it does not collide with the moved entry.
             r.MapValues({2, -1});
         },
         {"2=a"}},
        {"ValuesOffsetFieldIndex; an index moved below 0 is freed",
         {0, 3},
         [](TYClass_Record& r) { r.ValuesOffsetFieldIndex(-1); },
         {"2=d"}},
        {"ClearColumn frees the first entry only",
         {1, 1},
         [](TYClass_Record& r) { r.ClearColumn(1); },
         {"1=b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuarvoPtr<TYClass_Record> r = make(c.indexes);
        c.act(*r);
        EXPECT_EQ(Entries(*r), c.entries);
    }

    // Values of another record, with their extensions when asked.
    QuarvoPtr<TYClass_Record> source = make({0, 1});
    source->GetValueExtWrite(1)->SetMesChar("<");
    QuarvoPtr<TYClass_Record> r = make({5});
    // Source fields 0, 1 and 2 go to 4, 5 and 6. Field 5 already has an entry, so its text is
    // replaced in place and stays in front of the new entry 4.
    r->AddValues(source.get(), 3, 4, true);
    EXPECT_EQ(Entries(*r), (QStringList{"5=b", "4=a"})) << "field 1 onto 5, the empty field 2 sets nothing";
    ASSERT_NE(r->GetValueExtRead(5), nullptr);
    EXPECT_EQ(r->GetValueExtRead(5)->MesChar(), "<");
    EXPECT_NE(r->GetValueExtRead(5), source->GetValueExtRead(1));
    EXPECT_EQ(r->GetValueExtRead(4), nullptr);

    r = make({3});
    r->GetValueExtWrite(3)->SetMesComment("mine");
    // The destination has a comment and the source a sign. The lines must equal the source's
    // afterwards, so the old comment may not be merged in.
    r->CopyValue(source.get(), 1, 3);
    EXPECT_EQ(r->GetValue(3), "b");
    EXPECT_EQ(r->GetValueExtRead(3)->Lines(), source->GetValueExtRead(1)->Lines())
        << "the extension is replaced";
    // The source has no field 9, which counts as an empty value and removes the destination's
    // entry.
    r->CopyValue(source.get(), 9, 3);
    EXPECT_TRUE(r->IsEmpty()) << "no source value removes the destination's";

    // Combining: own values win, a clash stops combining.
    QuarvoPtr<TYClass_Record> own = make({0, 2});
    QuarvoPtr<TYClass_Record> other = make({1, 2, 3});
    // Both records hold "c" in field 2. An equal value on both sides is no clash, and fields 1 and
    // 3 are free in own.
    EXPECT_TRUE(own->CanCombineRecord(other.get(), 0));
    other->SetValue(2, "clash");
    EXPECT_FALSE(own->CanCombineRecord(other.get(), 0));
    // With StartField 3 the clash in field 2 lies below the range and is ignored.
    EXPECT_TRUE(own->CanCombineRecord(other.get(), 3));
    // Field 2 is inside the range and still clashes, yet own keeps its "c": combining never
    // overwrites. The missing fields 1 and 3 are appended at the end.
    own->CombineRecord(other.get(), 1);
    EXPECT_EQ(Entries(*own), (QStringList{"0=a", "2=c", "1=b", "3=d"}));

    // Differences: A-Z ignoring case; entries only the other has are not reported.
    QuarvoPtr<TYClass_Record> left = make({0, 1, 2});
    QuarvoPtr<TYClass_Record> right = make({0, 1, 5});
    right->SetValue(0, "A");
    right->SetValue(1, "x");
    TQuarvoIntegerCollection diff;
    // Field 0 differs just in case, field 1 has "b" against "x", and field 2 is missing on the
    // right. Field 5 exists on the right alone and is left out, so the result is 1 and 2.
    left->Compare_GetDifferentFields(right.get(), diff);
    EXPECT_EQ(diff.Items(), (std::vector<qint32>{1, 2}));

    // The fields of an ID list containing a text, ignoring case.
    QuarvoPtr<TYClass_IDList> ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // The IDs are field indexes, so fields 0 and 2 are searched.
    ids->AddID(0);
    ids->AddID(2);
    left->SetValue(2, "Gravel and sand");
    EXPECT_TRUE(left->FieldsContains("SAND", ids.get()));
    EXPECT_FALSE(left->FieldsContains("b", ids.get())) << "field 1 is not listed";
}

// The value rules against a plain list of (index, text) entries, through
// random changes of records of every width: below and above the size at
// which the record starts indexing its values, with duplicate entries and
// indexes up to the last one a record has.
TEST_F(RecordTest, EveryWidthKeepsTheValueRules)
{
    using Entry = std::pair<int, QString>;
    // The model states the rules in the plainest way, a linear search over the entries. It is slow
    // on purpose of being obvious, and any faster lookup inside the record has to give the same
    // answers.
    struct Model {
        std::vector<Entry> entries;
        QString Get(int index) const
        {
            for (const Entry& e : entries)
                if (e.first == index) return e.second;
            return QString();
        }
        void RemoveFirst(int index)
        {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->first == index) {
                    entries.erase(it);
                    return;
                }
        }
        void Set(int index, const QString& text)
        {
            for (Entry& e : entries)
                if (e.first == index) {
                    // RemoveFirst erases from the vector this loop is walking, which invalidates
                    // the loop's iterators. That is harmless because the return below leaves the
                    // loop at once; going on after the erase would be undefined behaviour.
                    if (text.isEmpty())
                        RemoveFirst(index);
                    else
                        e.second = text;
                    return;
                }
            if (!text.isEmpty()) entries.push_back({index, text});
        }
        void Reindex(const std::function<int(int)>& to)
        {
            std::vector<Entry> kept;
            for (const Entry& e : entries) {
                const int n = to(e.first);
                // An entry moved out of range at either end is dropped, below 0 as well as at
                // MaxRecordFields or above. The others keep their order.
                if (n >= 0 && n < MaxRecordFields) kept.push_back({n, e.second});
            }
            entries.swap(kept);
        }
    };
    const auto entriesOf = [](const TYClass_Record& r) {
        std::vector<Entry> result;
        for (int i = 0; i < r.ValueCount(); ++i)
            result.push_back({r.GetRecordValueAt(i)->FieldIndex, r.GetRecordValueAt(i)->Value});
        return result;
    };

    // The seed is fixed and std::mt19937 gives the same sequence everywhere, so a failing step can
    // be repeated.
    std::mt19937 random(90);
    for (const int width : {3, 8, 9, 40, 600, MaxRecordFields}) {
        SCOPED_TRACE(width);
        QuarvoPtr<TYClass_Record> r = TY_Quarvo::CreateRoot<TYClass_Record>();
        Model model;
        // Filled as a reader fills a new row, then changed at random.
        for (int i = 0; i < width; ++i) {
            r->AddValue(i, QString::number(i));
            model.entries.push_back({i, QString::number(i)});
        }
        ASSERT_EQ(r->ValueCount(), width) << "a record holds as many values as it has fields";
        // The widest record gets fewer steps, because the model searches its whole list for each
        // operation.
        const int steps = width > 1000 ? 100 : 400;
        for (int step = 0; step < steps; ++step) {
            // The range goes two past the last filled field, so missing fields are hit as well. At
            // the full width those two are not valid indexes; the record has to refuse them, and
            // the model is left unchanged by the checks against MaxRecordFields.
            const int index = int(random() % unsigned(width + 2));
            // One text in four is empty, so SetValue removes entries as well as adding and
            // replacing them.
            const QString text = random() % 4 == 0 ? QString() : QStringLiteral("t%1").arg(step);
            // Cases 0 to 3 take one draw in ten each, and the other six go to SetValue.
            switch (random() % 10) {
            case 0: {
                // Not the empty text: a stored record does not keep it.
                const QString added = text.isEmpty() ? QStringLiteral("again") : text;
                r->AddRecordValue(index, added);
                if (index < MaxRecordFields) model.entries.push_back({index, added});
                break;
            }
            case 1:
                r->ClearColumn(index);
                model.RemoveFirst(index);
                break;
            case 2:
                // Renumbering is tried just on steps divisible by 50, since each run may drop
                // entries and frequent runs would drain a narrow record.
                if (step % 50 == 0) {
                    r->RemoveColumn(index);
                    model.Reindex([index](int i) { return i == index ? -1 : i > index ? i - 1 : i; });
                }
                break;
            case 3:
                if (step % 50 == 0) {
                    // The offset runs from -2 to 2, so entries can fall off either end, and 0 must
                    // change nothing.
                    const int offset = int(random() % 5) - 2;
                    r->ValuesOffsetFieldIndex(offset);
                    model.Reindex([offset](int i) { return i + offset; });
                }
                break;
            default:
                r->SetValue(index, text);
                if (index < MaxRecordFields) model.Set(index, text);
                break;
            }
            const int probe = int(random() % unsigned(width + 2));
            // One random field is compared after every step, so an error shows close to the change
            // that caused it and not just in the full comparison at the end.
            ASSERT_EQ(r->GetValue(probe), model.Get(probe)) << "step " << step << ", field " << probe;
        }
        EXPECT_EQ(entriesOf(*r), model.entries);
        // Keeps the first text of each index, which is the value the record must report. An index
        // that is missing gives the empty text from QHash::value, matching a field without a
        // value.
        QHash<int, QString> first;
        for (const Entry& e : model.entries)
            if (!first.contains(e.first)) first.insert(e.first, e.second);
        for (int i = 0; i < width + 2; ++i)
            ASSERT_EQ(r->GetValue(i), first.value(i)) << "field " << i;

        // A copy and a record read back from its stream answer alike (the
        // stream of the widest record would take the test's whole time).
        if (width > 1000) continue;
        QuarvoPtr<TYClass_Record> copy = TY_Quarvo::CreateRoot<TYClass_Record>();
        // A record that was assigned or loaded has to rebuild whatever it uses to find values.
        // Reading every field, duplicates included, shows that it still picks the first entry.
        copy->AssignValues(r.get());
        QuarvoPtr<TYClass_Record> loaded = StreamCopy(*r);
        for (int i = 0; i < width + 2; ++i) {
            ASSERT_EQ(copy->GetValue(i), first.value(i)) << "copy, field " << i;
            ASSERT_EQ(loaded->GetValue(i), first.value(i)) << "loaded, field " << i;
        }
    }
}

TEST_F(RecordTest, IterationAndComparisonThroughTheInterface)
{
    FRecord->AddRecordValue(2, "two");
    FRecord->AddRecordValue(0, "zero");
    FRecord->GetValueExtWrite(0)->SetMesChar("<");
    // The enumerator starts before the first entry, so MoveNext has to be called before Current.
    // It follows list order, which gives field 2 before field 0.
    TRecordValueEnumerator e = FRecord->GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().FieldIndex, 2);
    EXPECT_EQ(e.Current().ValueExt, nullptr);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().Value, "zero");
    EXPECT_EQ(e.Current().ValueExt, FRecord->GetValueExtRead(0));
    EXPECT_FALSE(e.MoveNext());

    bool below = false;
    // The flag reports the "<" sign held in the extension of field 0, while the text comes back
    // without it.
    EXPECT_EQ(FRecord->GetValue(0, below), "zero");
    EXPECT_TRUE(below);

    QuarvoPtr<TYClass_Record> other = TY_Quarvo::CreateRoot<TYClass_Record>();
    other->SetValue(0, "zero");
    const IQuarvoRecord* intf = other.get();
    // Field 1 is empty in both records and so counts as equal. Widening the range to 2 takes in
    // "two", which the other record lacks.
    EXPECT_TRUE(FRecord->CompareRecordValues_Intf(intf, 0, 1));
    EXPECT_FALSE(FRecord->CompareRecordValues_Intf(intf, 0, 2));
    EXPECT_TRUE(FRecord->CompareRecordValues_Intf(intf, 3, 2)) << "an empty range is equal";
    // Even a null record is equal over an empty range, because the range is checked first.
    EXPECT_TRUE(FRecord->CompareRecordValues_Intf(nullptr, 3, 2));
}

// ---- The database layer's rows --------------------------------------------------------------------

TEST_F(RecordTest, DatabaseRowsCarryTheFirstNonEmptyValueOfEachColumn)
{
    FRecord->AddRecordValue(3, "a");
    FRecord->AddRecordValue(3, "b");
    // The empty text is the first entry of field 1 and therefore its value. The later "hidden"
    // must not take its place, so the row gets no column 1 at all.
    FRecord->AddRecordValue(1, QString());
    FRecord->AddRecordValue(1, "hidden");
    FRecord->AddRecordValue(0, "zero");
    QuarvoPtr<TYDO_DF_DataRecord> row = TYDO_DF_DataRecord::Create(5);
    // A row may be reused, so a column from before has to disappear while its RecID stays.
    row->ColEntries.insert(9, "stale");
    FRecord->AssignToDFRecord(*row);
    EXPECT_EQ(row->ColEntries, (QMap<int, QString>{{0, "zero"}, {3, "a"}}));
    EXPECT_EQ(row->RecID, 5);

    QuarvoPtr<TYDO_DF_ExecuteCommand> command = TYDO_DF_ExecuteCommand::Create();
    TYDO_DF_DataRecord* added = FRecord->AddDFRecord(*command);
    ASSERT_EQ(command->DataRecords.Count(), 1);
    // The returned pointer is the row inside the command's list and not a separate copy, so later
    // changes through it reach the command.
    EXPECT_EQ(command->DataRecords.At(0), added);
    EXPECT_EQ(added->RecID, 0);
    EXPECT_EQ(added->ColEntries, row->ColEntries);

    QuarvoPtr<TYDO_DF_DataRecord> read = TYDO_DF_DataRecord::Create(77);
    read->ColEntries.insert(4, "four");
    // An empty column adds no entry. The record's earlier values of fields 0, 1 and 3 are gone as
    // well, since reading a row replaces everything.
    read->ColEntries.insert(2, QString());
    read->ColEntries.insert(1, "one");
    FRecord->AssignFromDFRecord(*read);
    EXPECT_EQ(FRecord->RecordID, 77);
    EXPECT_EQ(Entries(*FRecord), (QStringList{"1=one", "4=four"}));
}

// ---- Matching an imported row ------------------------------------------------------------------------

TEST_F(RecordTest, RecordMatchComparesEachPairByTheDestinationType)
{
    // Each row gives the destination's type, the two texts and the expected answer. Note the rows
    // that may surprise: "5" and "05" differ because integers are compared as text, a missing or
    // unreadable number matches anything, "bad" does not match itself as a time stamp, and blob or
    // unknown types always match.
    const struct {
        TQuarvoFieldType type;
        bool caseSensitive;
        const char* own;
        const char* imported;
        bool match;
    } cases[] = {
        {quarft_Text, false, "Sand", "SAND", true},
        {quarft_Text, true, "Sand", "SAND", false},
        {quarft_Memo, false, "", "", true},
        {quarft_Text, false, "", "x", false},
        {quarft_Int, false, "5", "05", false},
        {quarft_Double, false, "0.1", "0,1", true},
        {quarft_Double, false, "1", "1.0000000000001", true},
        {quarft_Double, false, "1", "1.0001", false},
        {quarft_Double, false, "", "7", true},
        {quarft_Double, false, "abc", "7", true},
        {quarft_Date, false, "15.03.2021", "15.03.2021", true},
        {quarft_Date, false, "", "", true},
        {quarft_Date, false, "15.03.2021", "16.03.2021", false},
        {quarft_Date, false, "1.2.2021", "2.2.2021", false},
        {quarft_Date, false, "", "15.03.2021", false},
        {quarft_TimeStamp, false, "15.03.2021 10:00:00:000", "15.03.2021 10:00", true},
        {quarft_TimeStamp, false, "15.03.2021 10:00", "15.03.2021 11:00", false},
        {quarft_TimeStamp, false, "bad", "bad", false},
        {quarft_Blob, false, "x", "y", true},
        {quarft_Unknown, false, "x", "y", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " / " + c.imported);
        QuarvoPtr<TYClass_Record> own = TY_Quarvo::CreateRoot<TYClass_Record>();
        QuarvoPtr<TYClass_Record> imported = TY_Quarvo::CreateRoot<TYClass_Record>();
        // The values sit at different indexes, 2 here and 5 in the import, so swapping the source
        // and destination index of the pair would read empty fields and fail the test.
        own->SetValue(2, QString::fromUtf8(c.own));
        imported->SetValue(5, QString::fromUtf8(c.imported));
        TRecordMatchItems items;
        items.Add(TRecordMatchItem::Create(5, 2, c.type, c.caseSensitive));
        EXPECT_EQ(own->RecordMatch(imported.get(), items), c.match);
    }
    // All pairs must match; an empty list matches.
    QuarvoPtr<TYClass_Record> own = TY_Quarvo::CreateRoot<TYClass_Record>();
    QuarvoPtr<TYClass_Record> imported = TY_Quarvo::CreateRoot<TYClass_Record>();
    TRecordMatchItems items;
    EXPECT_TRUE(own->RecordMatch(imported.get(), items));
    own->SetValue(0, "a");
    imported->SetValue(0, "a");
    items.Add(TRecordMatchItem::Create(0, 0, quarft_Text, true));
    // Field 1 is empty in both records, so this pair matches until the import gets a "1". One
    // failing pair is enough to reject the record, although field 0 still matches.
    items.Add(TRecordMatchItem::Create(1, 1, quarft_Int, false));
    EXPECT_TRUE(own->RecordMatch(imported.get(), items));
    imported->SetValue(1, "1");
    EXPECT_FALSE(own->RecordMatch(imported.get(), items));
}

// ---- Operations through the table -------------------------------------------------------------------

class RecordInTableTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the table is built on top of it. The fields
        // below are given as name, type, length and decimals, and tests refer to them by position:
        // DEPTH is 0, PETRO is 4.
        RecordsFixture::SetUp();
        FTable = MakeTable({{"DEPTH", "N", 10, 2},
                            {"NAME1", "C", 3, 0},
                            {"NAME2", "C", 3, 0},
                            {"LAYER", "N", 5, 0},
                            {"PETRO", "C", 20, 0}});
        FRecord = FTable->AddRecord();
    }
    QuarvoPtr<TestRecordTable> FTable;
    // A plain pointer to a record held by FTable, valid as long as the table keeps that record.
    TYClass_Record* FRecord = nullptr;
};

TEST_F(RecordInTableTest, NamesGoThroughTheTable)
{
    TYClass_Record& r = *FRecord;
    // Names are found regardless of case, here and in the value calls below.
    EXPECT_EQ(r.FindFieldIndex("depth"), 0);
    EXPECT_EQ(r.FindFieldDef("Petro"), FTable->Fields()->Field(4));
    EXPECT_EQ(r.HasFieldDef(3), FTable->Fields()->Field(3));
    EXPECT_EQ(r.HasFieldDef(5), nullptr);
    EXPECT_EQ(r.TableStructure(), FTable->GetChild(1));
    EXPECT_EQ(r.TableFieldDefs(), FTable->Fields());

    // The text is stored as given, comma included; it is turned into a number when read. The
    // length 4 counts the characters of "12,5".
    r.SetValue("depth", "12,5");
    EXPECT_EQ(r.GetValue(0), "12,5");
    EXPECT_EQ(r.GetValueReal("DEPTH"), 12.5);
    EXPECT_EQ(r.GetValueLen("DEPTH"), 4);
    EXPECT_FALSE(r.GetValueEmpty("DEPTH"));
    r.SetValueReal("LAYER", 3, 0);
    EXPECT_EQ(r.GetValueInt("layer"), 3);

    // Unknown names read empty, 0 or NaN and write nothing.
    r.SetValue("NOSUCH", "x");
    // The count stays at 2, for DEPTH and LAYER: the unknown name became index -1 and the write
    // was dropped.
    EXPECT_EQ(r.ValueCount(), 2);
    EXPECT_EQ(r.GetValue("NOSUCH"), QString());
    EXPECT_EQ(r.GetValueInt("NOSUCH"), 0);
    EXPECT_TRUE(std::isnan(r.GetValueReal("NOSUCH")));
    EXPECT_TRUE(r.GetValueEmpty("NOSUCH"));

    // Positions.
    TYClass_Record* second = FTable->AddRecord();
    EXPECT_EQ(second->RecordIndex(), 1);
    EXPECT_EQ(second->GetRecordIndex_Intf(), 1);
    // The main record is a property of the table, so the second record reports index 0 although
    // its own index is 1.
    FTable->MainRecordIndex = 0;
    EXPECT_EQ(second->MainLayerRecordIndex(), 0);
    second->SetValue(3, "0");
    EXPECT_TRUE(second->IsMainLayer(3));

    // A record outside a table knows no names.
    QuarvoPtr<TYClass_Record> alone = TY_Quarvo::CreateRoot<TYClass_Record>();
    // Without a table a name leads to no index, so the write below leaves the record empty instead
    // of raising an error.
    EXPECT_EQ(alone->FindFieldIndex("DEPTH"), -1);
    EXPECT_EQ(alone->TableStructure(), nullptr);
    EXPECT_EQ(alone->RecordIndex(), -1);
    EXPECT_EQ(alone->MainLayerRecordIndex(), -1);
    alone->SetValue("DEPTH", "1");
    EXPECT_TRUE(alone->IsEmpty());

    // Lists of names.
    EXPECT_TRUE(r.HasValueForFieldList({"NOSUCH", "depth"}));
    EXPECT_FALSE(r.HasValueForFieldList({"PETRO", "NOSUCH"}));

    // Values taken over by name from a record of another structure.
    QuarvoPtr<TestRecordTable> other =
        MakeTable({{"PETRO", "C", 20, 0}, {"X", "N", 5, 0}, {"DEPTH", "N", 10, 2}});
    TYClass_Record* source = other->AddRecord();
    source->SetValue(0, "Sand");
    source->SetValue(1, "9");
    second->AddValuesByName(source, other->Fields());
    EXPECT_EQ(second->GetValue("PETRO"), "Sand");
    EXPECT_TRUE(second->GetValueEmpty("DEPTH")) << "an empty source value is set as well";
    // The two values are the "0" set in LAYER earlier, which the source has no field for and so
    // leaves alone, and the new "Sand". X has no counterpart here and is not taken over.
    EXPECT_EQ(second->ValueCount(), 2);
}

TEST_F(RecordInTableTest, JoinedFieldsSplitTheTextByTheFieldLengths)
{
    TYClass_Record& r = *FRecord;
    QuarvoPtr<TYClass_IDList> updated = TY_Quarvo::CreateRoot<TYClass_IDList>();
    // NAME1 and NAME2 hold 3 characters each, so "abcdef" is split after the third.
    EXPECT_TRUE(r.SetValueJoinedByFieldNameFromControl("NAME1", "abcdef", updated.get()));
    EXPECT_EQ(r.GetValue(1), "abc");
    EXPECT_EQ(r.GetValue(2), "def");
    EXPECT_EQ(updated->IDs(), (QList<quint32>{1, 2}));
    EXPECT_EQ(r.RecordState(), trst_update);
    EXPECT_EQ(r.GetValueJoinedByFieldNameToControl("NAME1"), "abcdef");

    EXPECT_TRUE(r.SetValueJoinedByFieldNameFromControl("NAME1", "xy", updated.get()));
    EXPECT_EQ(r.GetValue(1), "xy");
    // The shorter text uses up NAME1 alone, and NAME2 has to be cleared. Otherwise the joined text
    // would read "xydef".
    EXPECT_TRUE(r.GetValueEmpty(2));
    EXPECT_EQ(updated->IDs(), (QList<quint32>{1, 2})) << "each index once";
    // Writing the same text again changes no field and returns false, and a null list is accepted
    // where the caller does not need the indexes.
    EXPECT_FALSE(r.SetValueJoinedByFieldNameFromControl("NAME1", "xy", nullptr)) << "nothing changed";

    // A name not ending in "1" is a single field.
    EXPECT_TRUE(r.SetValueJoinedByFieldNameFromControl("PETRO", "Gravel", nullptr));
    EXPECT_EQ(r.GetValueJoinedByFieldNameToControl("PETRO"), "Gravel");
    EXPECT_FALSE(r.SetValueJoinedByFieldNameFromControl(QString(), "x", nullptr));
    EXPECT_EQ(r.GetValueJoinedByFieldNameToControl(QString()), QString());
}

TEST_F(RecordInTableTest, CodeTypesComeFromTheFieldsDictionary)
{
    RecordsTest::TreeDictionaryRegistration dictionaries;
    RecordsTest::TreeDictionary& petro = dictionaries.Add("PETRO");
    petro.Node("S").Node("G");
    // Just S gets a type; G stays without one, which the check for G below relies on.
    petro.Types["S"] = {3};
    // The field has to be tied to a dictionary first, since codes in a field without one have no
    // types.
    FTable->Fields()->Field(4)->SetField_Dic("PETRO");
    FRecord->SetValue(4, "S");
    EXPECT_TRUE(FRecord->GetValueHasCodeType("PETRO", 3));
    EXPECT_FALSE(FRecord->GetValueHasCodeType("PETRO", 4));
    FRecord->SetValue(4, "G");
    EXPECT_FALSE(FRecord->GetValueHasCodeType("PETRO", 3));
    EXPECT_FALSE(FRecord->GetValueHasCodeType("NOSUCH", 3));
    FRecord->SetValue(4, QString());
    EXPECT_FALSE(FRecord->GetValueHasCodeType("PETRO", 3));
    // DEPTH holds the same text "S", but it is not a dictionary field, so the code is never looked
    // up.
    FRecord->SetValue(0, "S");
    EXPECT_FALSE(FRecord->GetValueHasCodeType("DEPTH", 3)) << "no dictionary";
}

}  // namespace
