/*
 * Checks how a table is rebuilt from a long laboratory list and from an Octoware export file, each
 * giving one row per sample and one column per parameter. The fixture supplies small source tables
 * and a settings object whose default field names fit them, so a test changes the settings only
 * when its table uses other names. A call can end in three ways, and the tests keep them apart:
 * true with a new table, false with the old content already gone, or an exception with the table
 * as it was. The wide tests build their input in code, just past the field limit, and share one
 * check for the exception case.
 */
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "data/tables/files/FilesTestSupport.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/table/TableTestSupport.h"

#include "core/TY_Resources.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using FilesTest::WriteBytes;
using TableTest::TableFixture;

// Import settings whose answers are plain public members, so a test can change one between calls.
// The defaults name the fields that LongTable creates; a table with other names needs Groups,
// NameField or ValueFieldName set first.
class FakeLDMSource : public IQuarvoImportDataSourceLDM {
public:
    QStringList GroupFields() const override { return Groups; }
    QString ParameterNameField() const override { return NameField; }
    QString ValueField() const override { return ValueFieldName; }

    QStringList Groups{QStringLiteral("sample")};
    QString NameField = QStringLiteral("param");
    QString ValueFieldName = QStringLiteral("value");
};

class InstrumentFilesTest : public TableFixture {
protected:
    // Names in field order, so comparing the list also checks the sorting of the parameter
    // columns.
    static QStringList FieldNames(const TYClass_Table& Table)
    {
        QStringList names;
        for (int i = 0; i < Table.FieldDefs()->Count(); ++i)
            names << Table.FieldDefs()->GetFieldName(i);
        return names;
    }
    // A long table of (sample, param, value) and optionally remark.
    static QuarvoPtr<TYClass_Table> LongTable(std::initializer_list<std::initializer_list<const char*>> Rows,
                                              bool WithRemark = false)
    {
        // Without a remark field, the group, name and value settings use up all three fields and
        // nothing is left over for a value comment. WithRemark adds the one field that is.
        auto table = WithRemark
                         ? MakeTable({{"sample", "C", 20, 0},
                                      {"param", "C", 20, 0},
                                      {"value", "C", 20, 0},
                                      {"remark", "C", 40, 0}})
                         : MakeTable({{"sample", "C", 20, 0}, {"param", "C", 20, 0}, {"value", "C", 20, 0}});
        for (const auto& r : Rows)
            AddRow(*table, r);
        return table;
    }
    // Has no fields at all. Tests that must see old content dropped or kept start from a table
    // with an OLD field instead.
    static QuarvoPtr<TYClass_Table> Empty() { return TY_Quarvo::CreateRoot<TYClass_Table>(); }

    // googletest builds a new fixture for each test, so changed settings do not carry over to the
    // next one.
    FakeLDMSource FSource;
    // Holds the files a test writes itself; the directory is removed together with the fixture.
    QTemporaryDir FDir;
};

// ---- Laboratory lists -----------------------------------------------------------------------------

TEST_F(InstrumentFilesTest, TheLongTableIsPivotedIntoOneRowPerSample)
{
    // Each row has its purpose: " Cl " and " 6.8 " must lose their blanks, the row without a name
    // and the one with a blank value must be skipped, and the last row repeats sample 1 with pH,
    // so 7.2 replaces 7.1. Sample 3 has only a blank value and therefore gets no row.
    auto source = LongTable({{"sample 1", "pH", "7.1"},
                             {"sample 1", " Cl ", "20"},
                             {"sample 2", "PH", " 6.8 "},
                             {"sample 2", "", "1"},
                             {"sample 3", "pH", "  "},
                             {"sample 1", "pH", "7.2"}});
    auto table = Empty();
    ASSERT_TRUE(table->TransformLDMTable(source.get(), &FSource));
    // pH and PH are one column (the first spelling), sorted ignoring case.
    EXPECT_EQ(FieldNames(*table), (QStringList{"sample", "Cl", "pH"}));
    // Parameter columns get their own length of 255, not the 20 of the source's value field.
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Len(), 255);
    EXPECT_EQ(Column(*table, 0), (QStringList{"sample 1", "sample 2"}))
        << "rows without a name or value give none";
    EXPECT_EQ(Column(*table, 1), (QStringList{"20", ""}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"7.2", "6.8"})) << "a later row overwrites";
    EXPECT_EQ(table->GetRecord(0)->GetValueExtRead(2), nullptr) << "no comment fields, no extension";
    // The table's class data lists the source fields that go into value comments. With none left
    // over the list is still there, only empty.
    auto* comments = dynamic_cast<TYClass_FieldDefs*>(table->TableClassData());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->Count(), 0);

    // A second pivot replaces everything.
    auto other = LongTable({{"s", "Zn", "3"}});
    ASSERT_TRUE(table->TransformLDMTable(other.get(), &FSource));
    EXPECT_EQ(FieldNames(*table), (QStringList{"sample", "Zn"}));
    EXPECT_EQ(table->GetRecordCount(), 1);
}

TEST_F(InstrumentFilesTest, OtherSourceFieldsBecomeTheValueComment)
{
    // The second row passes nullptr as its remark, to show what a value's comment looks like when
    // the source has none.
    auto source = LongTable({{"s1", "pH", "7.1", "field"}, {"s1", "Cl", "20", nullptr}}, true);
    auto table = Empty();
    ASSERT_TRUE(table->TransformLDMTable(source.get(), &FSource));
    auto* comments = dynamic_cast<TYClass_FieldDefs*>(table->TableClassData());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->Count(), 1);
    EXPECT_EQ(comments->GetFieldName(0), QStringLiteral("remark"));
    // Parameters are sorted after the group field, so Cl is field 1 and pH field 2, although pH
    // comes first in the source. Cl still gets a comment, the field name and colon with nothing
    // behind them.
    const TYClass_Record* row = table->GetRecord(0);
    ASSERT_NE(row->GetValueExtRead(2), nullptr);
    EXPECT_EQ(row->GetValueExtRead(2)->MesComment(), QStringLiteral("remark:field"));
    EXPECT_EQ(row->GetValueExtRead(1)->MesComment(), QStringLiteral("remark:"));
}

TEST_F(InstrumentFilesTest, SamplesAreKeptApartByEveryGroupValue)
{
    // Joined without a separator, the group values "1", "23" and "12", "3" would both read "123"
    // and fall into one sample. Two rows with 7 and 8 show that the values are compared one by one
    // or kept apart.
    auto source = MakeTable({{"A", "C", 5, 0}, {"B", "C", 5, 0}, {"param", "C", 5, 0}, {"value", "C", 5, 0}});
    AddRow(*source, {"1", "23", "pH", "7"});
    AddRow(*source, {"12", "3", "pH", "8"});
    FSource.Groups = {QStringLiteral("A"), QStringLiteral("B")};
    auto table = Empty();
    ASSERT_TRUE(table->TransformLDMTable(source.get(), &FSource));
    EXPECT_EQ(FieldNames(*table), (QStringList{"A", "B", "pH"}));
    EXPECT_EQ(Column(*table, 0), (QStringList{"1", "12"}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"7", "8"}));
}

TEST_F(InstrumentFilesTest, MissingSettingsGiveFalse)
{
    auto source = LongTable({{"s1", "pH", "7.1"}});
    // fieldsLeft is what the table holds after the refusal. Group fields are created in turn, so
    // with "sample" and the unknown "lab" the first is already there when the second fails.
    const struct {
        const char* what;
        QStringList groups;
        const char* name;
        const char* value;
        QStringList fieldsLeft;
    } cases[] = {
        {"no group fields", {}, "param", "value", {}},
        {"no parameter-name field", {"sample"}, "nothere", "value", {}},
        {"no value field", {"sample"}, "param", "nothere", {}},
        {"a missing group field keeps those before it", {"sample", "lab"}, "param", "value", {"sample"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FSource.Groups = c.groups;
        FSource.NameField = QString::fromUtf8(c.name);
        FSource.ValueFieldName = QString::fromUtf8(c.value);
        // The OLD field and its row prove that returning false does not preserve the table: both
        // are gone afterwards, even when no group field is set.
        auto table = MakeTable({{"OLD", "C", 5, 0}});
        AddRow(*table, {"x"});
        EXPECT_FALSE(table->TransformLDMTable(source.get(), &FSource));
        EXPECT_EQ(FieldNames(*table), c.fieldsLeft);
        EXPECT_EQ(table->GetRecordCount(), 0);
    }
}

// A lab list file as the import reads it: quoted values, blanks around a
// value, a comment column, "pH" and "PH" one parameter.
TEST_F(InstrumentFilesTest, ALabListFileIsReadAndPivoted)
{
    // Runs both import steps in order, as the pivot needs the field names that ReadFromASCII takes
    // from the header line. The sample "S;3" contains the delimiter itself and must still arrive
    // as one value.
    auto list = Empty();
    list->ReadFromASCII(QStringLiteral(QUARVO_TESTDATA "/instruments/lab-list.csv"), QLatin1Char(';'), true);
    auto table = Empty();
    ASSERT_TRUE(table->TransformLDMTable(list.get(), &FSource));
    EXPECT_EQ(FieldNames(*table), (QStringList{"sample", "Cl", "NO3", "pH"}));
    EXPECT_EQ(Column(*table, 0), (QStringList{"S1", "S2", "S;3"}));
    // "<0,5" keeps its mark and its decimal comma: the pivot moves values as text and does not
    // turn them into numbers.
    EXPECT_EQ(Column(*table, 2), (QStringList{"", "", "<0,5"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"7.1", "6.8", ""}));
    EXPECT_EQ(table->GetRecord(2)->GetValueExtRead(2)->MesComment(), QStringLiteral("remark:quoted; remark"));
}

// A record's field indexes are 16-bit: a pivot that would need more fields
// is refused with the number it would need, before the table changes (the
// values beyond the last index were dropped, and the comment of the first
// value beyond it was written through a null extension). The inputs are the
// smallest that pass the limit; the benchmark runs the larger ones.
class WidePivotTest : public InstrumentFilesTest {
protected:
    // Runs Pivot on a marked table and expects error 4244 with two texts, the limit of 65536 and
    // the field count the input would need. Fields is that full count, including the sample
    // fields.
    static void ExpectRefused(const std::function<bool(TYClass_Table&)>& Pivot, qint32 Fields)
    {
        auto table = MakeTable({{"OLD", "C", 5, 0}});
        AddRow(*table, {"kept"});
        try {
            Pivot(*table);
            // ADD_FAILURE records the failure and goes on, so the checks on the table below run in
            // this case too.
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 4244);
            EXPECT_EQ(e.Errors(),
                      (QStringList{GetResStringFmt(4244, {qint32(65536)}),
                                   GetResString(2242) + QLatin1Char(' ') + QString::number(Fields)}));
        }
        // Unlike a refusal by false, the exception must come before anything is cleared.
        EXPECT_EQ(FieldNames(*table), QStringList{"OLD"});
        ASSERT_EQ(table->GetRecordCount(), 1);
        EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("kept"));
    }
};

TEST_F(WidePivotTest, ALabListOfMoreParametersThanARecordHoldsIsRefused)
{
    // sample;param;value;remark with S<i>;P<i>;1.5;r: 65,537 samples with a
    // parameter each, one field more than a record holds besides the sample.
    auto source = MakeTable(
        {{"sample", "C", 20, 0}, {"param", "C", 20, 0}, {"value", "C", 20, 0}, {"remark", "C", 20, 0}});
    // Each i gives a new sample and a new parameter name, so no two rows share a column.
    for (int i = 0; i < MaxRecordFields + 1; ++i) {
        TYClass_Record* row = source->AppendRecord();
        row->AddValue(0, QStringLiteral("S%1").arg(i));
        row->AddValue(1, QStringLiteral("P%1").arg(i));
        row->AddValue(2, QStringLiteral("1.5"));
        row->AddValue(3, QStringLiteral("r"));
    }
    // The sample field and 65,537 parameters make 65,538 fields.
    ExpectRefused([&](TYClass_Table& t) { return t.TransformLDMTable(source.get(), &FSource); },
                  MaxRecordFields + 2);
}

TEST_F(WidePivotTest, AnOctowareExportOfMoreParametersThanARecordHoldsIsRefused)
{
    const QString fileName = FDir.filePath(QStringLiteral("wide.txt"));
    // One OCT> line opens the sample; the PPA> lines after it all belong to that sample, so only
    // the number of columns grows, not the number of rows.
    QByteArray text = "OCT>1\\01.02.2020 10:30\\a\\b\\c\\d\\Well\r\n";
    // The five sample fields and 65,532 parameters.
    for (int i = 0; i < MaxRecordFields - 4; ++i)
        text += "PPA>P" + QByteArray::number(i) + "\\x\\ \\1.5\r\n";
    WriteBytes(fileName, text);
    // 5 + 65,532 = 65,537, a single field past the limit.
    ExpectRefused([&](TYClass_Table& t) { return t.TransformOctowareTable(fileName); }, MaxRecordFields + 1);
}

// ---- Octoware export files ------------------------------------------------------------------------

TEST_F(InstrumentFilesTest, OctowareLinesGiveOneRowPerSample)
{
    const QString fileName = QStringLiteral(QUARVO_TESTDATA "/instruments/octoware.txt");
    auto table = Empty();
    ASSERT_TRUE(table->TransformOctowareTable(fileName));
    // The five sample fields come first and in fixed order; only the parameters behind them are
    // sorted.
    EXPECT_EQ(FieldNames(*table), (QStringList{"ID", "Measuerement point", "SMPNAME", "SMPDATE", "SMPTIME",
                                               "Cl", "Early", "pH"}));
    const TYClass_FieldDefs* fields = table->FieldDefs();
    EXPECT_EQ(fields->Field(1)->Field_Len(), 100);
    EXPECT_EQ(fields->Field(3)->Field_Type(), QStringLiteral("D"));
    EXPECT_EQ(fields->Field(5)->Field_Len(), 255);
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Column(*table, 0), (QStringList{"17", "18"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"MP 4", ""})) << "EST> before OCT> is ignored";
    EXPECT_EQ(Column(*table, 2), (QStringList{"Well 1", ""}));
    // Date and time are separate fields. The second sample has a date without a time, which leaves
    // SMPTIME empty and does not drop the row.
    EXPECT_EQ(Column(*table, 3), (QStringList{"01.02.2020", "02.02.2020"}));
    EXPECT_EQ(Column(*table, 4), (QStringList{"10:30", ""}));
    EXPECT_EQ(Column(*table, 5), (QStringList{"<5", ""}));
    EXPECT_EQ(Column(*table, 6), (QStringList{"", ""})) << "PPA> before OCT> is ignored";
    EXPECT_EQ(Column(*table, 7), (QStringList{"7.1", "6.5"}));
}

TEST_F(InstrumentFilesTest, OctowareFilesWithoutSamplesOrMissing)
{
    const QString fileName = FDir.filePath(QStringLiteral("empty.txt"));
    // A parameter line with no OCT> line before it: there is no sample to attach the value to.
    WriteBytes(fileName, "PPA>pH\\x\\\\7\r\n");
    auto table = Empty();
    EXPECT_FALSE(table->TransformOctowareTable(fileName));
    // The result is false, yet the fields are set up: the five sample fields and a pH column,
    // since the parameter's name counts even where its value is ignored.
    EXPECT_EQ(table->FieldDefs()->Count(), 6);
    EXPECT_THROW(table->TransformOctowareTable(FDir.filePath(QStringLiteral("missing.txt"))), EQuarvoError);
    EXPECT_EQ(table->FieldDefs()->Count(), 6) << "a file that cannot be read leaves the table as it was";
}

}  // namespace
