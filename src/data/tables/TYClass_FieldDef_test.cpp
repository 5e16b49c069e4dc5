/*
 * Pins down how a single field definition behaves: the type derived from its letter and size, the
 * checks on names, dimensions and entered texts, its display format, its option bits, and its
 * stream and JSON output. Most tests build their fields with the fixture's Field helper, then
 * compare getters or thrown errors with literal expectations. The larger rule sets are arrays of
 * cases run in a loop, so a new rule usually means a new row. A small owner class stands in where
 * the result depends on the object that holds the field.
 */
#include "data/tables/TYClass_FieldDef.h"

#include "core/EQuarvoError.h"
#include "data/tables/Quarvo_ReservedNames.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

// Owners under which a field names itself differently.
class TYTest_Owner : public TY_Quarvo {
    QUARVO_CLASS(TYTest_Owner, TY_Quarvo)
    void InitProperties() override
    {
        // The field is created under index 1 and FieldDef reads index 1 back with an unchecked
        // cast, so the two numbers and the class must be changed together.
        inherited::InitProperties();
        InitQuarvoClass<TYClass_FieldDef>(1);
    }
    TYClass_FieldDef* FieldDef() const { return static_cast<TYClass_FieldDef*>(GetChild(1)); }
};
QUARVO_CLASS_IMPL(TYTest_Owner)
class TYTest_InputProperty : public TYTest_Owner {
    // Adds no behaviour of its own; it exists as a separate class so that it can be registered
    // under its own class number and change the names of the field it holds.
    QUARVO_CLASS(TYTest_InputProperty, TYTest_Owner)
};
QUARVO_CLASS_IMPL(TYTest_InputProperty)

class FieldDefTest : public TablesFixture {
protected:
    // Returns an owning pointer. Tests that put the raw pointer from get() into a table must keep
    // this pointer alive for as long as the table is used.
    QuarvoPtr<TYClass_FieldDef> Field(const QString& Name, const QString& Type, int Length, int Decimals,
                                      const QString& Long = QStringLiteral("Long name"))
    {
        QuarvoPtr<TYClass_FieldDef> f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        f->SetField_Name(Name);
        f->SetField_Type(Type);
        // The cast keeps eight bits, so a length of 300 would arrive as 44. Tests for lengths
        // above 255 therefore hand the number straight to the length methods instead of going
        // through this helper.
        f->SetField_Len(quint8(Length));
        f->SetField_Dec(quint8(Decimals));
        f->SetField_Long(Long);
        return f;
    }
};

TEST_F(FieldDefTest, TypeIsDerivedFromLetterLengthAndDecimals)
{
    // The letter N covers two types: up to 10 digits without decimals is an integer, while 11
    // digits or a single decimal makes it a double. An empty type reads as text with the letter C,
    // yet IsCharField is false for it because that method wants the text "C" itself. Letters are
    // case-sensitive, so "n" is unknown.
    const struct {
        const char* type;
        int len, dec;
        TQuarvoFieldType expected;
        QChar letter;
        bool isChar;
    } cases[] = {
        {"N", 10, 0, quarft_Int, u'N', false},
        {"N", 11, 0, quarft_Double, u'N', false},
        {"N", 10, 1, quarft_Double, u'N', false},
        {"N", 1, 0, quarft_Int, u'N', false},
        {"", 50, 0, quarft_Text, u'C', false},
        {"C", 50, 0, quarft_Text, u'C', true},
        {"D", 10, 0, quarft_Date, u'D', false},
        {"S", 20, 10, quarft_TimeStamp, u'S', false},
        {"M", 0, 0, quarft_Memo, u'M', false},
        {"B", 0, 0, quarft_Blob, u'B', false},
        {"X", 5, 0, quarft_Unknown, u'X', false},
        {"n", 10, 0, quarft_Unknown, u'n', false},
        // Only the first character counts for the type, the whole text for IsCharField.
        {"CX", 5, 0, quarft_Text, u'C', false},
    };
    for (const auto& c : cases) {
        auto f = Field(QStringLiteral("F"), QString::fromLatin1(c.type), c.len, c.dec);
        // The rows share the same expectation lines, so the trace is what tells which row failed,
        // for example "N 11/0".
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.len) + "/" + std::to_string(c.dec));
        EXPECT_EQ(f->FieldTypeType(), c.expected);
        EXPECT_EQ(f->Field_TypeC(), c.letter);
        EXPECT_EQ(f->IsCharField(), c.isChar);
    }
}

TEST_F(FieldDefTest, WritingATypeTakesTheTypeTableAndGivesADoubleItsFormat)
{
    auto f = Field(QStringLiteral("F"), QStringLiteral("C"), 30, 0);
    f->SetField_Dic(QStringLiteral("DICT"));
    // Length and decimals change from 30/0 to 20/4 along with the type. The field had no format
    // yet, so one is built from the new numbers as "20.4".
    f->SetFieldTypeType(quarft_Double);
    EXPECT_EQ(f->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(f->Field_Len(), 20);
    EXPECT_EQ(f->Field_Dec(), 4);
    EXPECT_EQ(f->Field_Fmt(), QStringLiteral("20.4"));
    // Setting the type keeps the dictionary; the type name goes through InitializeFieldType, which drops it.
    EXPECT_EQ(f->Field_Dic(), QStringLiteral("DICT"));
    // The type name is accepted in lower case although the field reports it as "Integer".
    f->SetFieldTypeName(QStringLiteral("integer"));
    EXPECT_EQ(f->FieldTypeType(), quarft_Int);
    EXPECT_TRUE(f->Field_Dic().isEmpty());
    // An unknown name is ignored without an error and leaves the earlier type in place.
    f->SetFieldTypeName(QStringLiteral("no such type"));
    EXPECT_EQ(f->FieldTypeType(), quarft_Int);
    EXPECT_EQ(f->FieldTypeName(), QStringLiteral("Integer"));

    // An existing format is never overwritten.
    auto g = Field(QStringLiteral("G"), QStringLiteral("N"), 12, 2);
    g->SetField_Fmt(QStringLiteral("8.1"));
    // Called without an argument, the setter fills in a default format where none exists; here
    // "8.1" stands although the field is 12/2.
    g->SetField_Fmt();
    EXPECT_EQ(g->Field_Fmt(), QStringLiteral("8.1"));

    QStringList names;
    // The list holds the types offered by name; blob and unknown are not among them. The order is
    // part of the expectation.
    TYClass_FieldDef::BuildFieldTypesList(names);
    EXPECT_EQ(names, (QStringList{"Text", "Integer", "Double", "Date", "Timestamp", "Memo"}));
    EXPECT_EQ(QuarvoFieldTypeName(quarft_Unknown), QStringLiteral("?"));
    EXPECT_EQ(Field(QStringLiteral("F"), QStringLiteral("N"), 10, 3)->FieldTypeDescription(),
              QStringLiteral("N (10:3)"));
}

TEST_F(FieldDefTest, CheckBasicPropertiesNamesTheFaultAndAddsTheStructureLine)
{
    // An empty name and an empty long name give the same error, 1896. For numbers, 21 digits are
    // too many, and at 20 digits both 11 and 16 decimals are refused; 19/15 shows that 15 decimals
    // do not pass with a shorter length. An empty type is checked as text, so its zero length
    // gives the text message.
    const struct {
        const char* name;
        const char* type;
        int len, dec;
        const char* longName;
        quint16 error;
        const char* line;
    } cases[] = {
        {"", "C", 10, 0, "Long", 1896, "The (full)field-name is not allowed (or empty)."},
        {"F", "C", 10, 0, "", 1896, "The (full)field-name is not allowed (or empty)."},
        {"F", "X", 10, 0, "Long", 1897, "The data-type for entry-field F is not C, N or D."},
        {"F", "C", 0, 0, "Long", 1899, "The length of the text-field F is not allowed (0)."},
        {"F", "", 0, 0, "Long", 1899, "The length of the text-field F is not allowed (0)."},
        {"F", "N", 0, 0, "Long", 1898, "The dimension of the numeric field F is not allowed (0,0)."},
        {"F", "N", 21, 2, "Long", 1898, "The dimension of the numeric field F is not allowed (21,2)."},
        {"F", "N", 20, 11, "Long", 1898, "The dimension of the numeric field F is not allowed (20,11)."},
        {"F", "N", 20, 16, "Long", 1898, "The dimension of the numeric field F is not allowed (20,16)."},
        {"F", "N", 19, 15, "Long", 1898, "The dimension of the numeric field F is not allowed (19,15)."},
    };
    for (const auto& c : cases) {
        auto f = Field(QString::fromLatin1(c.name), QString::fromLatin1(c.type), c.len, c.dec,
                       QString::fromLatin1(c.longName));
        SCOPED_TRACE(c.line);
        try {
            f->CheckBasicProperties();
            // Without this line a check that throws nothing would skip the catch block and the row
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.error);
            // The order of the list matters: the specific fault comes first, the general structure
            // line after it.
            EXPECT_EQ(e.Errors(), (QStringList{QString::fromLatin1(c.line),
                                               QStringLiteral("The structure definition is incorrect.")}));
        }
        // The silent variant has to reach the same verdict by its return value, without letting
        // the exception out.
        EXPECT_FALSE(f->CheckBasicPropertiesSilent());
    }
}

TEST_F(FieldDefTest, CheckBasicPropertiesAcceptsTheFieldsTheSystemDeclares)
{
    // The counterpart of the refused rows: 20/15 passes as a special case although 20/11 does not,
    // and memo and blob fields may have length 0 where a text field may not.
    const struct {
        const char* type;
        int len, dec;
    } cases[] = {
        {"C", 1, 0},
        {"C", 254, 0},
        // Text fields of length 255 come from the built-in structures and the file readers.
        {"C", 255, 0},
        {"", 255, 0},
        {"N", 10, 0},
        {"N", 20, 10},
        // The percentages of the built-in grain-size tables: the double's whole length.
        {"N", 20, 15},
        {"D", 10, 0},
        {"S", 20, 10},
        {"M", 0, 0},
        {"B", 0, 0},
    };
    for (const auto& c : cases) {
        auto f = Field(QStringLiteral("F"), QString::fromLatin1(c.type), c.len, c.dec);
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.len));
        EXPECT_NO_THROW(f->CheckBasicProperties());
        EXPECT_TRUE(f->CheckBasicPropertiesSilent());
    }
}

TEST_F(FieldDefTest, ValidFieldLengthsDependOnTheCurrentType)
{
    // The table below borrows raw pointers to these three fields, so they are declared before it
    // and live until the end of the test.
    auto dbl = Field(QStringLiteral("F"), QStringLiteral("N"), 20, 4);
    auto integer = Field(QStringLiteral("F"), QStringLiteral("N"), 10, 0);
    auto text = Field(QStringLiteral("F"), QStringLiteral("C"), 10, 0);
    // A double refuses 10/0, the size that the type derivation reads as an integer, but accepts
    // 12/0. With decimals the length must exceed them by at least two: 5/4 fails and 6/4 passes.
    // An integer takes up to 10 digits and no decimals. For text even 300/7 counts as valid; the
    // limit is applied on setting.
    const struct {
        TYClass_FieldDef* field;
        int len, dec;
        bool valid;
    } cases[] = {
        {dbl.get(), 12, 0, true},     {dbl.get(), 10, 0, false},    {dbl.get(), 5, 4, false},
        {dbl.get(), 6, 4, true},      {dbl.get(), 21, 2, false},    {dbl.get(), 20, 0, true},
        {integer.get(), 9, 0, true},  {integer.get(), 10, 0, true}, {integer.get(), 11, 0, false},
        {integer.get(), 5, 1, false}, {text.get(), 300, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.len) + "/" + std::to_string(c.dec));
        EXPECT_EQ(c.field->IsValidFieldLen(c.len, c.dec), c.valid);
    }
    // The default integer passes its own check.
    auto fresh = Field(QStringLiteral("F"), QStringLiteral("C"), 1, 0);
    fresh->SetFieldTypeType(quarft_Int);
    EXPECT_TRUE(fresh->IsValidFieldLen(fresh->Field_Len(), fresh->Field_Dec()));

    // Setting cuts a text length down to 254 instead of refusing it, whereas IsValidFieldLen has
    // just accepted 300.
    text->SetValidFieldLen(300);
    EXPECT_EQ(text->Field_Len(), 254);
    // The integer was 10 long before the call and still is after asking for 5, although 9 counts
    // as a valid length.
    integer->SetValidFieldLen(5);
    EXPECT_EQ(integer->Field_Len(), 10);
}

TEST_F(FieldDefTest, FieldNamesAreUpperCaseIdentifiersOfUpToTenCharacters)
{
    // The first character must be a capital letter; digits and underscores may follow. Ten
    // characters pass and eleven fail. The letter ä fails because just the plain Latin letters are
    // allowed.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"DEPTH_1", true}, {"A", true},        {"ABCDEFGHIJ", true},   {"X9_", true},
        {"depth", false},  {"1DEPTH", false},  {"ABCDEFGHIJK", false}, {"", false},
        {"DEP TH", false}, {"DEPTH-1", false}, {"_DEPTH", false},      {"DEPTHä", false},
    };
    // The names are decoded as UTF-8 so that ä arrives as one letter and not as two Latin-1
    // characters.
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_FieldDef::IsValidFieldName(QString::fromUtf8(c.name)), c.valid) << c.name;
}

// The database layer's rule, which the built-in structures' names pass: any
// letter case, longer names, no reserved word.
TEST_F(FieldDefTest, DatabaseFieldNamesAreIdentifiersEverySystemHolds)
{
    // The limit here is 30 characters, with 31 refused. Reserved words are matched as whole names
    // and in either letter case, so "select" fails while KEY_MEMBER passes.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"DEPTH_1", true},
        {"GAr_Time", true},
        {"GCADT_DateTimeValue", true},
        {"Username", true},
        {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJ", true},
        {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJK", false},
        {"", false},
        {"1DEPTH", false},
        {"_DEPTH", false},
        {"DEP TH", false},
        {"DEPTH-1", false},
        {"DEPTHä", false},
        {"$%PARAMETERLINKLONG", false},
        {"DEC", false},
        {"select", false},
        // Words of the program's list: refused where a supported system
        // reserves them too (ACTION is an SQLite keyword, NAME an Access word),
        // accepted where none does (STATUS), and MEMBER, which the mixed
        // sample's member table uses, quoted by MySQL's dialect.
        {"ACTION", false},
        {"NAME", false},
        {"STATUS", true},
        {"MEMBER", true},
        {"member", true},
        {"KEY_MEMBER", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_FieldDef::IsValidDatabaseFieldName(QString::fromUtf8(c.name)), c.valid) << c.name;
}

TEST_F(FieldDefTest, ReservedNamesForTablesAndForObjects)
{
    // The two methods differ in the program's own field names: LOCID, quarvoguid and INV_TYPE are
    // reserved for fields but free for objects, whereas words such as SELECT are reserved for
    // both. A match needs the whole name, so SELECT1 is free.
    const struct {
        const char* name;
        bool reserved;        // HasReservedName
        bool reservedObject;  // HasReservedNameObject
    } cases[] = {
        {"select", true, true},       {"Select", true, true},    {"SELECT", true, true},
        {"SELECT1", false, false},    {"ACTION", true, true},    {"LOCID", true, false},
        {"quarvoguid", true, false},  {"INV_TYPE", true, false}, {"DEPTH", false, false},
        {"alphanumeric", true, true}, {"#MI", true, true},       {"END-EXEC", true, true},
    };
    for (const auto& c : cases) {
        auto f = Field(QString::fromLatin1(c.name), QStringLiteral("C"), 10, 0);
        EXPECT_EQ(f->HasReservedName(), c.reserved) << c.name;
        EXPECT_EQ(f->HasReservedNameObject(), c.reservedObject) << c.name;
    }
    // The sizes are fixed on purpose: adding or losing a word in either list fails here and asks
    // for the number to be changed knowingly.
    EXPECT_EQ(QuarvoReservedWords().size(), 900u);
    EXPECT_EQ(QuarvoSystemFieldNames().size(), 12u);
    // Only a-z fold: the dotless i does not make "ıd" the word ID.
    EXPECT_FALSE(IsQuarvoReservedWord(QString::fromUtf8("ıd")));
}

TEST_F(FieldDefTest, CheckValueTellsWhyATextDoesNotFit)
{
    // In a 10/2 field the decimals and the separator take their share of the length, leaving 10 -
    // 2 - 1 = 7 digits in front: 1234567.5 fits and 12345678.5 does not. An integer field reports
    // a decimal part before it looks at anything else, and a minus sign is accepted. Memo and
    // unknown types take any text tried here. The messages are compared character by character.
    const struct {
        const char* type;
        int len, dec;
        const char* text;
        const char* message;  // empty: the text fits
    } cases[] = {
        {"C", 5, 0, "abcde", ""},
        {"C", 5, 0, "abcdef", "The string is too large. 5 characters are allowed!"},
        {"N", 10, 0, "12.5", "Only intergers can be used!"},
        {"N", 10, 0, "12345678901", "The number entered is too large. 10 digits are allowed!"},
        {"N", 10, 0, "-123", ""},
        {"N", 10, 0, "abc",
         "The number is invalid. Please enter a number with max. 10 integers and 2 decimal places!"},
        {"N", 10, 2, "1234567.5", ""},
        {"N", 10, 2, "12345678.5",
         "The number is invalid. Please enter a number with max. 10 integers and 2 decimal places!"},
        {"N", 10, 2, "1.234",
         "The number is invalid. Please enter a number with max. 10 integers and 2 decimal places!"},
        {"D", 10, 0, "24/12/2023", ""},
        {"D", 10, 0, "31/02/2023", "The date is invalid!"},
        {"M", 0, 0, "anything", ""},
        {"X", 0, 0, "anything", ""},
    };
    for (const auto& c : cases) {
        auto f = Field(QStringLiteral("F"), QString::fromLatin1(c.type), c.len, c.dec);
        QString message;
        const bool fits = f->CheckValue(QString::fromLatin1(c.text), message);
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        // The invalid-number message shows the field's own decimals.
        QString expected = QString::fromLatin1(c.message);
        if (c.dec == 0) expected.replace(QStringLiteral("and 2 decimal"), QStringLiteral("and 0 decimal"));
        // Result and message are checked against each other: a text that fits must leave the
        // message empty, and a refusal must explain itself.
        EXPECT_EQ(fits, expected.isEmpty());
        EXPECT_EQ(message, expected);
    }
}

TEST_F(FieldDefTest, CheckValueUsesTheLocaleDecimalSeparator)
{
    // The separators are set through a free function and not on the field, so they must be in
    // place before CheckValue runs.
    TQuarvoFormatSettings settings;
    settings.DecimalSeparator = QLatin1Char(',');
    settings.ThousandSeparator = QLatin1Char('.');
    SetQuarvoFormatSettings(settings);
    auto f = Field(QStringLiteral("F"), QStringLiteral("N"), 10, 0);
    QString message;
    // With the comma as decimal separator 12,5 is a number with a decimal part, so the integer
    // field gives the integer message and not the invalid-number one.
    EXPECT_FALSE(f->CheckValue(QStringLiteral("12,5"), message));
    EXPECT_EQ(message, QStringLiteral("Only intergers can be used!"));
    auto g = Field(QStringLiteral("G"), QStringLiteral("N"), 10, 2);
    // Uses the 10/2 field to the full: seven digits in front and two behind the comma.
    EXPECT_TRUE(g->CheckValue(QStringLiteral("1234567,25"), message));
}

TEST_F(FieldDefTest, FormatDecimalsAndDigits)
{
    auto f = Field(QStringLiteral("F"), QStringLiteral("N"), 12, 3);
    // The format takes precedence over the field's own 12/3: two decimals, and 10 - 2 - 1 = 7
    // digits in front of the separator.
    f->SetField_Fmt(QStringLiteral("10.2"));
    EXPECT_EQ(f->Field_FmtDecimals(), 2);
    EXPECT_EQ(f->Field_FmtMaxDigits(), 7);
    EXPECT_EQ(f->GetFieldDecFromFmt(), 2);
    EXPECT_EQ(f->GetDatabaseUnitDisplayDecimals(), 2);
    // Changing the decimals keeps the seven digits in front, so the total grows to 7 + 1 + 4 = 12.
    f->SetField_FmtDecimals(4);
    EXPECT_EQ(f->Field_Fmt(), QStringLiteral("12.4"));
    // Changing the digits in front keeps the four decimals: 5 + 1 + 4 = 10.
    f->SetField_FmtMaxDigits(5);
    EXPECT_EQ(f->Field_Fmt(), QStringLiteral("10.4"));
    // No numbers in the format: length and decimals of the field.
    f->SetField_Fmt(QStringLiteral("x"));
    EXPECT_EQ(f->Field_FmtDecimals(), 3);
    // Computed from the field's own size by the same sum: 12 - 3 - 1 = 8.
    EXPECT_EQ(f->Field_FmtMaxDigits(), 8);
    // The fallback to three decimals also governs the output, which is rounded and not cut:
    // 1.23456 becomes 1.235.
    EXPECT_EQ(f->FormatFloatDatabaseUnitDisplay(1.23456), QStringLiteral("1.235"));

    auto text = Field(QStringLiteral("T"), QStringLiteral("C"), 40, 0);
    // For text fields the format holds a column width; one that is not a number reads as 0.
    text->SetField_Fmt(QStringLiteral("abc"));
    EXPECT_EQ(text->DefaultTextColWidth(), 0);
    text->SetDefaultTextColWidth(25);
    EXPECT_EQ(text->DefaultTextColWidth(), 25);
    EXPECT_EQ(text->GetDatabaseUnitDisplayDecimals(), 0);
}

TEST_F(FieldDefTest, StoredPropertiesSurviveTheStreamAndTheLoadHooksRun)
{
    // The long name is left empty so that the stored long name set further down can take its place
    // when the copy is loaded.
    auto f = Field(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 2, QString());
    f->SetField_Cnt(7);
    // The trailing blanks are there to be lost: the copy must come back with the bare unit "m".
    f->SetField_Unit(QStringLiteral("m  "));
    f->SetField_Dic(QStringLiteral("DIC"));
    f->SetField_Grp(QStringLiteral("G1"));
    f->SetField_Def(QStringLiteral("$%NOW$"));
    f->SetParam_ID(42);
    f->SetField_Lab(QStringLiteral("L1,L2"));
    f->SetField_Prp(QStringLiteral("A=1\r\nB=2"));
    f->SetStoredLongName(QStringLiteral("Depth of the old form"));
    f->SetNoInputValidation(true);
    f->SetEditOnceSetting(true);
    f->SetIsReadOnly(true);
    auto copy = StreamCopy(*f);
    EXPECT_EQ(copy->Field_Name(), QStringLiteral("DEPTH"));
    EXPECT_EQ(copy->Field_Len(), 12);
    EXPECT_EQ(copy->Field_Dec(), 2);
    EXPECT_EQ(copy->Field_Cnt(), 7);
    EXPECT_EQ(copy->Field_Unit(), QStringLiteral("m"));
    // No format was set above; the copy shows one built from length 12 and 2 decimals.
    EXPECT_EQ(copy->Field_Fmt(), QStringLiteral("12.2"));
    EXPECT_EQ(copy->Param_ID(), 42u);
    // A property can be asked for with a leading percent sign, and the carriage return between the
    // lines does not end up in a value.
    EXPECT_EQ(copy->GetProperty(QStringLiteral("%B")), QStringLiteral("2"));
    EXPECT_TRUE(copy->IsReadOnly());
    // This flag was set on the source and is expected to be gone in the copy, unlike the read-only
    // and edit-once settings around it.
    EXPECT_FALSE(copy->NoInputValidation());
    EXPECT_TRUE(copy->EditOnce());
    // The long name of the old form becomes the name of language 0.
    EXPECT_EQ(copy->Field_LongLocalizeStrings()->GetString(ystr_automatic),
              QStringLiteral("Depth of the old form"));
    EXPECT_EQ(copy->Field_Long(), QStringLiteral("Depth of the old form"));
    // The list is compared entry by entry without regard to case: "l2" matches L2, but "L" is just
    // the start of an entry and matches nothing.
    EXPECT_TRUE(copy->IsAssigned2Lab(QStringLiteral("l2")));
    EXPECT_FALSE(copy->IsAssigned2Lab(QStringLiteral("L")));
    EXPECT_TRUE(copy->HasLabDefaults());
    // The number is padded with zeros to five digits behind the prefix, so 42 gives DT00042.
    EXPECT_EQ(copy->GetParamDesc(QStringLiteral("DT")), QStringLiteral("DT00042"));
}

TEST_F(FieldDefTest, NamedFieldsAndOptionBits)
{
    auto f = Field(QStringLiteral("smpdate"), QStringLiteral("D"), 10, 0);
    // The answer follows from the name alone, here in lower case, while the option bits are still
    // 0. Setting the flag then stores the bit as well.
    EXPECT_TRUE(f->WithoutChangeProtocol());
    EXPECT_EQ(f->Field_Opt(), 0u);
    f->SetWithoutChangeProtocol(true);
    EXPECT_EQ(f->Field_Opt(), FieldOptionBit(fob_WithoutChangeProtocol));
    // The key and header field lists compare exactly.
    EXPECT_FALSE(f->CheckFieldInHeader());
    f->SetField_Name(QStringLiteral("SMPDATE"));
    EXPECT_TRUE(f->CheckFieldInHeader());
    f->SetField_Name(QStringLiteral("locid"));
    // The ID names follow the exact comparison too, whereas the depth test further down accepts
    // the lower-case "gdepth".
    EXPECT_FALSE(f->IsIDField());
    f->SetField_Name(QStringLiteral("LAYER:gdepth"));
    // The part behind the colon is returned with its letter case unchanged.
    EXPECT_EQ(f->GetFieldNameAfterDoppelpunkt(), QStringLiteral("gdepth"));
    f->SetField_Name(QStringLiteral("gdepth"));
    EXPECT_TRUE(f->IsDEPTHField());

    EXPECT_EQ(TYClass_FieldDef::GetOptionName(fob_IsReadOnly), QStringLiteral("Read only"));
    // Not each option has a display name; one without gives an empty text.
    EXPECT_TRUE(TYClass_FieldDef::GetOptionName(fob_HasIndex).isEmpty());

    // Bits that do not fit the type are cleared.
    auto text = Field(QStringLiteral("T"), QStringLiteral("C"), 10, 0);
    // Sets the lowest 26 bits at once, so that whatever ResetOptions clears for this type becomes
    // visible.
    text->SetField_Opt(0x03FFFFFF);
    text->ResetOptions();
    EXPECT_TRUE(text->IsEventField_DatTypDesc());
    EXPECT_FALSE(text->IsEventField_RecordID());
    EXPECT_FALSE(text->IsMesParamOffset());
    EXPECT_FALSE(text->EditExponent());
    auto dbl = Field(QStringLiteral("D"), QStringLiteral("N"), 20, 4);
    dbl->SetField_Opt(0x03FFFFFF);
    dbl->ResetOptions();
    EXPECT_FALSE(dbl->IsEventField_Param());
    EXPECT_TRUE(dbl->IsMesParamOffset());
    EXPECT_TRUE(dbl->EditExponent());
    // The sign kinds sit one bit above their number.
    EXPECT_TRUE(dbl->UseForSign(1));
    // Sign kind 1 and the offset flag are tied together: clearing the flag also takes the sign
    // away.
    dbl->SetIsMesParamOffset(false);
    EXPECT_FALSE(dbl->UseForSign(1));
}

TEST_F(FieldDefTest, ExtraProperties)
{
    auto f = Field(QStringLiteral("F"), QStringLiteral("C"), 10, 0);
    // The name occurs twice in different letter case. Reading ignores case and returns the first
    // entry, so "COLOR" gives red and the later blue is not reached.
    f->SetField_Prp(QStringLiteral("Color=red\nEmpty=\nSize=3\ncolor=blue"));
    EXPECT_EQ(f->GetProperty(QStringLiteral("COLOR")), QStringLiteral("red"));
    EXPECT_EQ(f->GetProperty(QStringLiteral("%Size")), QStringLiteral("3"));
    EXPECT_TRUE(f->HasProperty(QStringLiteral("Size")));
    // An entry with nothing behind the equals sign counts as absent, although its name still
    // appears in the list of names below.
    EXPECT_FALSE(f->HasProperty(QStringLiteral("Empty")));
    EXPECT_FALSE(f->HasProperty(QStringLiteral("Missing")));
    // The list starts with one name to show that the call appends to it and does not repeat a name
    // already there. This comparison is exact, so Color and color are both listed.
    QStringList names{QStringLiteral("Size")};
    f->GetPropertyNames(names);
    EXPECT_EQ(names, (QStringList{"Size", "Color", "Empty", "color"}));
}

TEST_F(FieldDefTest, CanAssignData)
{
    // A text target must be at least as long as its source and takes no number. For numbers the
    // target may be one digit shorter, so 5/2 takes 6/2 but 4/2 does not, and a target without
    // decimals refuses a source that has them.
    const struct {
        const char *type, *sourceType;
        int len, dec, sourceLen, sourceDec;
        bool can;
    } cases[] = {
        {"C", "C", 10, 0, 10, 0, true},  {"C", "C", 9, 0, 10, 0, false}, {"C", "N", 10, 0, 10, 0, false},
        {"N", "N", 10, 0, 10, 2, false}, {"N", "N", 4, 2, 6, 2, false},  {"N", "N", 5, 2, 6, 2, true},
        {"N", "N", 4, 0, 5, 0, true},    {"D", "D", 10, 0, 10, 0, true},
    };
    for (const auto& c : cases) {
        auto mine = Field(QStringLiteral("A"), QString::fromLatin1(c.type), c.len, c.dec);
        auto source = Field(QStringLiteral("B"), QString::fromLatin1(c.sourceType), c.sourceLen, c.sourceDec);
        EXPECT_EQ(mine->CanAssignData(source.get()), c.can)
            << c.type << c.len << " from " << c.sourceType << c.sourceLen;
    }
}

TEST_F(FieldDefTest, ValuesAsDisplayTextByType)
{
    QString text;
    auto dbl = Field(QStringLiteral("D"), QStringLiteral("N"), 20, 4);
    dbl->ValueToDisplayText_Intf(TY_Variant(1.5e-7), text);
    // Small numbers appear in plain decimal notation and not with an exponent, even where this
    // needs more decimals than the four of the field.
    EXPECT_EQ(text, QStringLiteral("0.00000015"));
    dbl->ValueToDisplayText_Intf(TY_Variant(QStringLiteral("2.5")), text);
    EXPECT_EQ(text, QStringLiteral("2.5"));
    double date = 0;
    // An assertion and not an expectation, because the date and time texts below make no sense
    // without this value.
    ASSERT_TRUE(TryEncodeDate(2023, 12, 24, date));
    auto d = Field(QStringLiteral("D"), QStringLiteral("D"), 10, 0);
    d->ValueToDisplayText_Intf(TY_Variant::Date(date), text);
    EXPECT_EQ(text, QStringLiteral("24.12.2023"));
    auto s = Field(QStringLiteral("S"), QStringLiteral("S"), 20, 10);
    s->ValueToDisplayText_Intf(TY_Variant::Date(0), text);
    // The variable still holds the date text from the previous call, so an empty text proves that
    // the zero date clears it. The blob check below relies on the same effect.
    EXPECT_TRUE(text.isEmpty());
    // Half a day added to the date is noon. Just the beginning is compared, so fractions of a
    // second may follow.
    s->ValueToDisplayText_Intf(TY_Variant::Date(date + 0.5), text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("24.12.2023 12:00:00"))) << text.toStdString();
    auto b = Field(QStringLiteral("B"), QStringLiteral("B"), 0, 0);
    b->ValueToDisplayText_Intf(TY_Variant(QStringLiteral("bytes")), text);
    EXPECT_TRUE(text.isEmpty());
    auto m = Field(QStringLiteral("M"), QStringLiteral("M"), 0, 0);
    EXPECT_TRUE(m->IsUnboundedMemo_Intf());
}

TEST_F(FieldDefTest, NamesShownInTreesDependOnTheOwner)
{
    // The class is registered before the first object of it is created further down, since the
    // names expected there depend on the owner's class.
    RegisterQuarvoClass<TYTest_InputProperty>(864);
    // This field has no owner, so its long name alone serves as display name and sort value.
    auto plain = Field(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 2, QStringLiteral("Depth"));
    EXPECT_EQ(plain->GetUserClassName(), QStringLiteral("Depth"));
    EXPECT_EQ(plain->GetImageIndex(), 110);
    EXPECT_EQ(plain->GetSortValue(), TY_Variant(QStringLiteral("Depth")));
    QString id;
    EXPECT_TRUE(plain->CollectionCompareItemID(id));
    // The table structure (class 330) is bound by the fixture.
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    TYClass_FieldDef* inStructure = structure->GetFieldDefs()->AddTextFieldDef(QStringLiteral("depth"), 10);
    inStructure->SetField_Long(QStringLiteral("Depth"));
    // Inside a table structure the field name follows in brackets, and the blank at the end
    // belongs to the expected text.
    EXPECT_EQ(inStructure->GetUserClassName(), QStringLiteral("Depth [depth] "));
    EXPECT_TRUE(inStructure->CollectionCompareItemID(id));
    // The comparison text is in capitals although the field is called "depth".
    EXPECT_EQ(id, QStringLiteral("DEPTH"));
    auto input = TY_Quarvo::CreateRoot<TYTest_InputProperty>();
    EXPECT_EQ(input->FieldDef()->GetUserClassName(), QStringLiteral("Display unit"));
    EXPECT_EQ(input->FieldDef()->GetImageIndex(), 385);
    EXPECT_EQ(input->FieldDef()->HelpClassID(), 8079);
}

TEST_F(FieldDefTest, JSONExportNamesInTheirOrder)
{
    auto f = Field(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 2);
    const QString json = f->SaveToJSONExportString();
    // Starting at -1 makes a missing name fail as well: indexOf then returns -1, which is not
    // greater than any earlier position.
    qsizetype last = -1;
    for (const char* name : {"Field_Name", "Field_Type", "Field_Len", "Field_Dec", "Field_Cnt", "Field_Opt",
                             "Field_Long", "Field_Dic", "Field_Grp", "Field_Unit", "Field_Fmt", "Field_Def",
                             "Field_LongLocalizeStrings", "Field_ParameterViews"}) {
        // The quotation marks belong to the search. Without the closing one, Field_Long would also
        // be found inside Field_LongLocalizeStrings.
        const qsizetype at = json.indexOf(QLatin1Char('"') + QString::fromLatin1(name) + QLatin1Char('"'));
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_FALSE(json.contains(QStringLiteral("Param_ID")));
}

}  // namespace
