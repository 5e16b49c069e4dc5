/*
 * Checks how a field definition travels to and from its database rows and how it is compared with
 * its system definition. The row tests write a field into a record, read it into a fresh field and
 * look at both the column texts and the values; hand-made rows cover odd numbers, overlong texts
 * and rejected input. The comparison tests start from two equal fields and change one property at
 * a time, so that a wrong answer points to one rule. The fixture's two helpers build the fields
 * and rows, and the tests share no objects.
 */
#include "data/tables/TYClass_FieldDef.h"

#include "core/EQuarvoError.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/users/TYDO_DF_DataRecord.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

class FieldDefRowsTest : public TablesFixture {
protected:
    static QuarvoPtr<TYClass_FieldDef> Field(const QString& Name, const QString& Type, int Length,
                                             int Decimals)
    {
        // The long name is filled in because reading a row back rejects an empty one with error
        // 1896. Length and decimals are narrowed to one byte, so callers must stay within 0 to
        // 255.
        QuarvoPtr<TYClass_FieldDef> f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        f->SetField_Name(Name);
        f->SetField_Type(Type);
        f->SetField_Len(quint8(Length));
        f->SetField_Dec(quint8(Decimals));
        f->SetField_Long(Name + QStringLiteral(" long"));
        return f;
    }
    // A row of the given columns (column 0 first).
    static QuarvoPtr<TYDO_DF_DataRecord> Row(const QStringList& Columns)
    {
        // Columns beyond the list stay unset and read as empty text, which lets a test give just
        // the eight columns it cares about.
        QuarvoPtr<TYDO_DF_DataRecord> r = TYDO_DF_DataRecord::Create(0);
        for (int i = 0; i < Columns.size(); ++i)
            r->SetStringValue(i, Columns[i]);
        return r;
    }
};

TEST_F(FieldDefRowsTest, MeasurementRowWrittenAndReadBack)
{
    auto f = Field(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
    f->SetParam_ID(7);
    f->SetField_Cnt(3);
    // The top bit is set on purpose: 0x80000020 is 2147483680 unsigned but would turn negative if
    // it were written as a signed 32-bit number.
    f->SetField_Opt(0x80000020u);
    f->SetField_Unit(QStringLiteral("mg/l"));
    f->SetField_Dtl(QStringLiteral("0.1"));
    f->SetField_Lab(QStringLiteral("LAB1,LAB2"));
    f->SetField_Prp(QStringLiteral("A=1"));
    auto record = TYDO_DF_DataRecord::Create(0);
    // Column 40 lies outside the columns the row writes, so it can vanish only if GetDFRecord
    // clears the record first.
    record->SetStringValue(40, QStringLiteral("stale"));
    f->GetDFRecord(QStringLiteral("WAT"), *record);
    EXPECT_EQ(record->GetStringValue(40), QString()) << "the entries are emptied first";
    // The key joins the data type's descriptor with the parameter number 7 padded to five digits.
    EXPECT_EQ(record->GetStringValue(0), QStringLiteral("WAT00007"));
    EXPECT_EQ(record->GetStringValue(1), QStringLiteral("PH"));
    EXPECT_EQ(record->GetStringValue(3), QStringLiteral("10"));
    EXPECT_EQ(record->GetStringValue(5), QStringLiteral("3"));
    EXPECT_EQ(record->GetStringValue(6), QStringLiteral("2147483680")) << "unsigned decimal";
    EXPECT_EQ(record->GetStringValue(7), QStringLiteral("PH long"));
    EXPECT_EQ(record->GetStringValue(13), QStringLiteral("0.1"));
    EXPECT_EQ(record->GetStringValue(17), QStringLiteral("A=1"));

    auto back = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    // Reading starts at column 1, so the key in column 0 plays no part in the values checked
    // below.
    back->SetFromDFRecord(*record);
    EXPECT_EQ(back->Field_Name(), QStringLiteral("PH"));
    EXPECT_EQ(back->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(back->Field_Len(), 10);
    EXPECT_EQ(back->Field_Dec(), 2);
    EXPECT_EQ(back->Field_Cnt(), 3);
    EXPECT_EQ(back->Field_Opt(), 0x80000020u);
    EXPECT_EQ(back->Field_Long(), QStringLiteral("PH long"));
    EXPECT_EQ(back->Field_Unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(back->Field_Lab(), QStringLiteral("LAB1,LAB2"));
    // Length 10 and 2 decimals make "10.2"; the test itself never sets a format text.
    EXPECT_EQ(back->Field_Fmt(), QStringLiteral("10.2")) << "a double gets its format";
}

TEST_F(FieldDefRowsTest, LocationRowCounterDoesNotGrowOnEveryRoundTrip)
{
    auto f = Field(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4);
    f->SetField_Cnt(3);
    f->SetField_Lab(QStringLiteral("not in this row"));
    auto record = TYDO_DF_DataRecord::Create(0);
    f->GetDFRecordLocStrs(QStringLiteral("LOCDEPTH"), *record);
    EXPECT_EQ(record->GetStringValue(0), QStringLiteral("LOCDEPTH"));
    // The location row holds the counter one higher, 3 + 1, whereas the measurement row above held
    // the plain 3.
    EXPECT_EQ(record->GetStringValue(5), QStringLiteral("4"));
    EXPECT_FALSE(record->ColEntries.contains(15)) << "the row has no laboratory column";

    auto back = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    // Each round reads the row the previous round wrote. Without the subtraction on reading, the
    // counter would come back as 4, 5 and 6 instead of staying at 3.
    for (int round = 0; round < 3; ++round) {
        back->SetFromDFRecordLocStrs(*record);
        EXPECT_EQ(back->Field_Cnt(), 3) << "round " << round;
        back->GetDFRecordLocStrs(QStringLiteral("LOCDEPTH"), *record);
    }
    EXPECT_EQ(back->Field_Lab(), QString());
    // A measurement row stores the counter as it is.
    back->SetFromDFRecord(*record);
    // The last round left "4" in column 5; read as a measurement row nothing is subtracted, so the
    // same record now gives 4.
    EXPECT_EQ(back->Field_Cnt(), 4);
}

// The integer columns (length, decimals, counter, options) read as Qt reads
// an integer text: plain digits, a sign, blanks around, the whole unsigned
// option word; anything else reads 0.
TEST_F(FieldDefRowsTest, IntegerColumnsReadEveryFormOfTheirText)
{
    // One text feeds both columns, but the expected values differ because the length keeps the low
    // 8 bits and the options the low 32.
    struct TCase {
        const char* Text;
        int Length;
        quint32 Options;
    };
    // Narrowing explains the large results: -3 gives 256 - 3 = 253 as a length and 0xFFFFFFFD as
    // options, and 2147483680 leaves its low byte 32. The twenty nines exceed the 64-bit range, so
    // the conversion fails and gives 0, just as "1x" does.
    const TCase cases[] = {
        {"12", 12, 12u},
        {" 12 ", 12, 12u},
        {"+7", 7, 7u},
        {"007", 7, 7u},
        {"-3", 253, 0xFFFFFFFDu},
        {"-", 0, 0u},
        {"1x", 0, 0u},
        {"x", 0, 0u},
        {"", 0, 0u},
        {"4294967295", 255, 0xFFFFFFFFu},
        {"2147483680", 32, 0x80000020u},
        {"123456789012345678", 78, quint32(123456789012345678LL)},
        {"1234567890123456789", 21, quint32(1234567890123456789LL)},
        {"99999999999999999999", 0, 0u},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString text = QString::fromLatin1(c.Text);
        auto f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        // Type M is needed for the texts that read as 0: a C field of length 0 would be refused
        // with error 1899.
        f->SetFromDFRecord(*Row({"X", "F", "M", text, "0", "0", text, "Long"}));
        EXPECT_EQ(f->Field_Len(), c.Length);
        EXPECT_EQ(f->Field_Opt(), c.Options);
    }
}

// A "SYS_MESSTRS" row reads the same from a database row and through the
// record interface of an in-memory row.
TEST_F(FieldDefRowsTest, ReadRowsAreCutTrimmedAndChecked)
{
    // Both ways end in the same column reader, with the counter taken as it stands; only the
    // source of the column texts differs.
    auto read = [](TYClass_FieldDef& Field, const QStringList& Columns, bool ViaRecord) {
        if (!ViaRecord) return Field.SetFromDFRecord(*Row(Columns));
        QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
        for (int i = 0; i < Columns.size(); ++i)
            record->SetValue(i, Columns[i]);
        Field.SetFromRecord(*record);
    };
    for (const bool viaRecord : {false, true}) {
        SCOPED_TRACE(viaRecord ? "record interface" : "database row");
        auto f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        read(*f,
             {"X", "ABCDEFGHIJKL", "", "20", "0", "1", "0", "Long", " DICTIONARY ", " GROUP ", " m ", " 5 ",
              " def ", " 0.1 ", "M1", "LAB1", "c", "A=1"},
             viaRecord);
        // Twelve letters are cut to the ten a field name may have.
        EXPECT_EQ(f->Field_Name(), QStringLiteral("ABCDEFGHIJ"));
        // The stored type stays empty while its letter falls back to C, so the row passes the
        // checks as a text field of length 20.
        EXPECT_EQ(f->Field_Type(), QString());
        EXPECT_EQ(f->Field_TypeC(), QLatin1Char('C')) << "an empty type reads as text";
        EXPECT_EQ(f->Field_Len(), 20);
        EXPECT_EQ(f->Field_Long(), QStringLiteral("Long"));
        EXPECT_EQ(f->Field_Dic(), QStringLiteral("DICTION")) << "cut to 8, then trimmed";
        // The leading blank counts towards the cut: the first three characters are " GR", and
        // trimming then leaves two letters.
        EXPECT_EQ(f->Field_Grp(), QStringLiteral("GR"));
        EXPECT_EQ(f->Field_Unit(), QStringLiteral("m"));
        EXPECT_EQ(f->Field_Fmt(), QStringLiteral("5"));
        EXPECT_EQ(f->Field_Def(), QStringLiteral("def"));
        EXPECT_EQ(f->Field_Dtl(), QStringLiteral("0.1"));
        EXPECT_EQ(f->Field_Prp(), QStringLiteral("A=1"));

        // Each row breaks one thing: an unknown type letter, an empty name, an empty long name, a
        // text of length 0, and a number of length 30 with 5 decimals. The two empty names share
        // error 1896.
        const struct {
            QStringList Columns;
            quint16 Error;
        } bad[] = {
            {{"X", "NAME", "X", "10", "0", "1", "0", "Long"}, 1897},
            {{"X", "", "C", "10", "0", "1", "0", "Long"}, 1896},
            {{"X", "NAME", "C", "10", "0", "1", "0", ""}, 1896},
            {{"X", "NAME", "C", "0", "0", "1", "0", "Long"}, 1899},
            {{"X", "NAME", "N", "30", "5", "1", "0", "Long"}, 1898},
        };
        for (const auto& c : bad) {
            // A new field for each row keeps what a failed read may already have set out of the
            // next case.
            auto g = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
            try {
                read(*g, c.Columns, viaRecord);
                // Reached only when the read did not throw; the failure is recorded without ending
                // the loop, so the remaining rows are still tried.
                ADD_FAILURE() << "no error for " << c.Columns.join(QLatin1Char(',')).toStdString();
            } catch (const EQuarvoError& e) {
                EXPECT_EQ(e.GDError(), c.Error);
                // Stops the test here if the list is empty, since last() needs at least one entry.
                ASSERT_FALSE(e.Errors().isEmpty());
                EXPECT_EQ(e.Errors().last(), GetResString(1900)) << c.Error;
            }
        }
    }
}

TEST_F(FieldDefRowsTest, MeasurementParameterAgainstItsSystemDefinition)
{
    auto system = Field(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
    auto same = Field(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
    EXPECT_FALSE(same->MES_DiffSysConfig(system.get(), true));
    // The laboratory column counts only when the caller passes true for the laboratory solution,
    // hence the two opposite answers for one change.
    same->SetField_Lab(QStringLiteral("LAB1"));
    EXPECT_FALSE(same->MES_DiffSysConfig(system.get(), false));
    EXPECT_TRUE(same->MES_DiffSysConfig(system.get(), true));
    // This overload takes the flag from the configuration instead of an argument.
    EXPECT_FALSE(same->MES_DiffSysConfig(system.get())) << "no configuration: no laboratory solution";

    // The cases expected to be equal show the limits of the comparison: edit once matters only for
    // text, the dictionary only for letter C, the record ID event only for integers, and the group
    // is not compared at all. In "derived type" the letter stays N, but 0 decimals turn the double
    // into an integer.
    const struct {
        const char* What;
        std::function<void(TYClass_FieldDef&)> Change;
        bool Differs;
    } cases[] = {
        {"type", [](TYClass_FieldDef& f) { f.SetField_Type(QStringLiteral("C")); }, true},
        {"derived type", [](TYClass_FieldDef& f) { f.SetField_Dec(0); }, true},
        {"negative values", [](TYClass_FieldDef& f) { f.SetMesParamNegativeAllowed(true); }, true},
        {"unit", [](TYClass_FieldDef& f) { f.SetField_Unit(QStringLiteral("m")); }, true},
        {"long name", [](TYClass_FieldDef& f) { f.SetField_Long(QStringLiteral("other")); }, true},
        {"format", [](TYClass_FieldDef& f) { f.SetField_Fmt(QStringLiteral("10.4")); }, true},
        {"read only", [](TYClass_FieldDef& f) { f.SetIsReadOnly(true); }, true},
        {"exponent", [](TYClass_FieldDef& f) { f.SetEditExponent(true); }, true},
        {"edit once of a number", [](TYClass_FieldDef& f) { f.SetEditOnceSetting(true); }, false},
        {"dictionary of a number", [](TYClass_FieldDef& f) { f.SetField_Dic(QStringLiteral("D")); }, false},
        {"offset", [](TYClass_FieldDef& f) { f.SetIsMesParamOffset(true); }, true},
        {"record ID event of a double", [](TYClass_FieldDef& f) { f.SetIsEventField_RecordID(true); }, false},
        {"change protocol", [](TYClass_FieldDef& f) { f.SetWithoutChangeProtocol(true); }, true},
        {"group", [](TYClass_FieldDef& f) { f.SetField_Grp(QStringLiteral("G")); }, false},
    };
    for (const auto& c : cases) {
        // A fresh field per case, so that one change cannot hide behind an earlier one.
        auto f = Field(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
        c.Change(*f);
        EXPECT_EQ(f->MES_DiffSysConfig(system.get(), false), c.Differs) << c.What;
    }
    auto text = Field(QStringLiteral("T"), QStringLiteral("C"), 10, 0);
    auto textSystem = Field(QStringLiteral("T"), QStringLiteral("C"), 10, 0);
    // The same dictionary change that a number ignores makes a text field differ.
    text->SetField_Dic(QStringLiteral("D"));
    EXPECT_TRUE(text->MES_DiffSysConfig(textSystem.get(), false));
    // The dictionary is put back first, leaving the length, 20 against 10, as the only difference.
    text->SetField_Dic(QString());
    text->SetField_Len(20);
    EXPECT_TRUE(text->MES_DiffSysConfig(textSystem.get(), false));
}

TEST_F(FieldDefRowsTest, ColumnUpdatesAgainstTheSystemDefinition)
{
    // Each row asks whether the first column can become the second. N 10.0 to N 4.2 passes because
    // integer to double ignores lengths, while N 8.0 to N 4.0 fails on length. A number fits any
    // text, even C 5, but text never becomes a number. Date to time stamp and text to memo work in
    // that direction only.
    const struct {
        const char* Type;
        int Length, Decimals;
        const char* SystemType;
        int SystemLength, SystemDecimals;
        bool CanUpdate;
    } cases[] = {
        {"C", 10, 0, "C", 20, 0, true},  {"C", 20, 0, "C", 10, 0, false},  {"N", 10, 0, "N", 4, 2, true},
        {"N", 4, 0, "N", 20, 4, true},   {"N", 8, 2, "N", 4, 0, false},    {"N", 4, 0, "N", 8, 0, true},
        {"N", 8, 0, "N", 4, 0, false},   {"N", 12, 2, "N", 12, 4, true},   {"N", 12, 4, "N", 12, 2, false},
        {"D", 10, 0, "S", 20, 10, true}, {"S", 20, 10, "D", 10, 0, false}, {"N", 12, 2, "C", 5, 0, true},
        {"C", 50, 0, "M", 0, 0, true},   {"M", 0, 0, "C", 254, 0, false},  {"C", 10, 0, "N", 10, 2, false},
    };
    for (const auto& c : cases) {
        auto f = Field(QStringLiteral("F"), QString::fromLatin1(c.Type), c.Length, c.Decimals);
        auto s =
            Field(QStringLiteral("F"), QString::fromLatin1(c.SystemType), c.SystemLength, c.SystemDecimals);
        EXPECT_EQ(f->DB_CanUpdateField(s.get()), c.CanUpdate)
            << c.Type << c.Length << "." << c.Decimals << " to " << c.SystemType << c.SystemLength << "."
            << c.SystemDecimals;
    }

    // Two doubles differing only in decimals need no column update, which looks at the type and at
    // text lengths, but they do need a structure update, which also compares decimals.
    auto a = Field(QStringLiteral("F"), QStringLiteral("N"), 12, 2);
    auto b = Field(QStringLiteral("F"), QStringLiteral("N"), 12, 4);
    EXPECT_FALSE(a->DB_FieldNeedsUpdate(b.get()));
    EXPECT_TRUE(a->DB_FieldNeedsStructureUpdate(b.get()));
    auto c = Field(QStringLiteral("F"), QStringLiteral("C"), 10, 0);
    auto d = Field(QStringLiteral("F"), QStringLiteral("C"), 12, 0);
    EXPECT_TRUE(c->DB_FieldNeedsUpdate(d.get()));
    // Double against text: the differing type alone is enough, whatever the lengths.
    EXPECT_TRUE(a->DB_FieldNeedsUpdate(c.get()));
    auto e = Field(QStringLiteral("F"), QStringLiteral("N"), 12, 2);
    EXPECT_FALSE(a->DB_FieldNeedsStructureUpdate(e.get()));
    // A default value is part of the structure comparison, so setting it on one side ends the
    // equality just checked.
    e->SetField_Def(QStringLiteral("0"));
    EXPECT_TRUE(a->DB_FieldNeedsStructureUpdate(e.get()));
}

}  // namespace
