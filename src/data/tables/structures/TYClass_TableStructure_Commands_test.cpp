/*
 * Checks the text shown for stored values and the exact wording of the location commands. The
 * formatting tests build one structure with a field for each case and call FormatFieldData through
 * a short helper. The command tests build UPDATE and INSERT statements from small structures,
 * split them into lines and compare these together with the bound constants. Refused names are
 * told apart by their error numbers. Both fixtures run the setup of TablesFixture before they make
 * their structure.
 */
#include "core/EQuarvoError.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/StructuresTestSupport.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <gtest/gtest.h>

using namespace TablesTest;
using namespace StructuresTest;

namespace {

// Holds one structure whose field order matters: the rule part expected for the dictionary field
// depends on its index.
class FieldFormattingTest : public TablesFixture {
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        TQuarvoFormatSettings settings;
        // Differs from the point in the stored values, so a result shows whether it was formatted:
        // "12.5" was left alone, "12,5" was not.
        settings.DecimalSeparator = QLatin1Char(',');
        SetQuarvoFormatSettings(settings);
        // Table type 2 together with the SEP 1 flag makes the fields below index 13 count as SEP
        // compatible, which the dictionary test relies on.
        FStructure = MakeStructure(QStringLiteral("LOCDEPTH"), 2, {});
        FStructure->GetDescription()->SetIsSEP1Compatible(true);
        TYClass_FieldDefs* fields = FStructure->GetFieldDefs();
        fields->AddTextFieldDef(QStringLiteral("TEXT"), 20);
        fields->AddMemoFieldDef(QStringLiteral("MEMO"));
        fields->AddField(QStringLiteral("NUM"), QStringLiteral("N"), 10, 2);
        // This is field 3, and for table type 2 index 3 maps to part 1. A field inserted before it
        // would shift the part to 2.
        fields->AddTextFieldDef(QStringLiteral("CODE"), 20)->SetField_Dic(QStringLiteral("SOILS"));
        // Same length and decimals as NUM, so the permission for negative values is what separates
        // the two in the detection limit cases.
        fields->AddField(QStringLiteral("NEG"), QStringLiteral("N"), 10, 2)->SetMesParamNegativeAllowed(true);
        fields->AddDateFieldDef(QStringLiteral("DAY"));
        fields->AddTimeStampFieldDef(QStringLiteral("STAMP"));
        // FormatFieldData has no case for type B, so this field takes the default branch.
        fields->AddField(QStringLiteral("DATA"), QStringLiteral("B"), 0, 0);
    }
    // Fixes the language at 4 and the datum at 100.0. The 4 turns up again in the recorded
    // translations.
    QString Format(const char* Field, const QString& Value, const QString& Format,
                   TSVO_TransOpts Options = 0) const
    {
        return FStructure->FormatFieldData(QString::fromLatin1(Field), Value, Format, 4, 100.0, Options);
    }

    QuarvoPtr<TYClass_TableStructure> FStructure;
};

// Covers each way a value passes through untouched: empty, unknown field, type without a case,
// time stamp without a format, and formatting switched off.
TEST_F(FieldFormattingTest, ValuesLeftAsTheyAre)
{
    EXPECT_EQ(Format("TEXT", QString(), QStringLiteral("1.1")), QString());
    EXPECT_EQ(Format("MISSING", QStringLiteral("12.5"), QStringLiteral("1.1")), QStringLiteral("12.5"));
    EXPECT_EQ(Format("DATA", QStringLiteral("12.5"), QStringLiteral("1.1")), QStringLiteral("12.5"));
    EXPECT_EQ(Format("STAMP", QStringLiteral("24.12.2023 10:30:00"), QString()),
              QStringLiteral("24.12.2023 10:30:00"));
    const TSVO_TransOpts keep = TransOpt(to_WithOutReformat);
    // "12.5" is no date, yet the date field returns it too, because the option is tested before
    // the value is read.
    for (const char* field : {"TEXT", "NUM", "DAY"})
        EXPECT_EQ(Format(field, QStringLiteral("12.5"), QStringLiteral("1.1"), keep), QStringLiteral("12.5"))
            << field;
}

// Text fields without a dictionary are formatted when they hold a number, so "12.5" changes and
// "clay" does not. A numeric field falls back on its own two decimals when the format is empty.
TEST_F(FieldFormattingTest, TextAndNumbersByTheNumberFormat)
{
    EXPECT_EQ(Format("TEXT", QStringLiteral("12.5"), QStringLiteral("1.1")), QStringLiteral("12,5"));
    EXPECT_EQ(Format("TEXT", QStringLiteral("clay"), QStringLiteral("1.1")), QStringLiteral("clay"));
    EXPECT_EQ(Format("TEXT", QStringLiteral("12.5"), QString()), QStringLiteral("12.5"));
    EXPECT_EQ(Format("NUM", QStringLiteral("0.2"), QString()), QStringLiteral("0,20"));
    EXPECT_EQ(Format("NUM", QStringLiteral("0.25"), QStringLiteral("1.1")), QStringLiteral("0,3"));
}

TEST_F(FieldFormattingTest, DetectionLimitTimesTheFactor)
{
    // The expected texts follow from limit times factor at the display decimals. "B(0.5)5.3" asks
    // for three decimals, so 0.2 * 0.5 = 0.1 appears as "0,100", while plain "B(0.5)" keeps the
    // field's two.
    const struct {
        const char* Field;
        const char* Value;
        const char* Format;
        const char* Result;
    } cases[] = {
        {"NUM", "<0.2", "B(2)", "0,40"},
        {"NUM", "-0.2", "b(2.5)", "0,50"},
        // Half the limit: the factor's decimals are not the display decimals.
        {"NUM", "<0.2", "B(0.5)", "0,10"},
        {"NUM", "<0.2", "B(0.5)5.3", "0,100"},
        // Values above the limit and fields that allow negative values go the usual way.
        {"NUM", "0.2", "B(2)", "0,20"},
        {"NEG", "<0.2", "B(2)", "<0,20"},
        {"NEG", "-0.2", "B(2)", "-0,20"},
        // Either side no number: unchanged.
        {"NUM", "<x", "B(2)", "<x"},
        {"NUM", "<0.2", "B(y)", "<0.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.Field, QString::fromLatin1(c.Value), QString::fromLatin1(c.Format)),
                  QString::fromLatin1(c.Result))
            << c.Field << " " << c.Value << " " << c.Format;
}

// Checks both sides of a translation: the text that comes back, and the arguments with which the
// registration was asked.
TEST_F(FieldFormattingTest, DictionaryFieldsTranslatedByTheFormat)
{
    FakeDictionaryRegistration registration;
    registration.TranslatedTexts.insert(QStringLiteral("GS"), QStringLiteral("sand; gravel (coarse)"));
    // An option of the caller's own, there to show that the added options join it instead of
    // replacing it.
    const TSVO_TransOpts given = TransOpt(to_UseUILanguage);

    EXPECT_EQ(Format("CODE", QStringLiteral("a,b"), QStringLiteral("C"), given), QStringLiteral("a, b"));
    EXPECT_TRUE(registration.Translations.isEmpty()) << "the C format translates nothing";

    const QString appendBlanks = QString::number(given | TransOpt(to_AppendBlanks));
    const QString clearOnly = QString::number(given | TransOpt(to_AppendBlanks) | TransOpt(to_OnlyKlarTexte));
    // "K" and "k" add to_OnlyKlarTexte, "R" changes the kind of text, and "X" behaves like an
    // empty format. The characters after the letter are the ones missing from the result.
    const struct {
        const char* Format;
        const char* Result;
        int Kind;
        QString Options;
    } cases[] = {
        {"K;", "sand gravel (coarse)", int(TWB_WhatText::Klartext), clearOnly},
        {"k()", "sand; gravel coarse", int(TWB_WhatText::Klartext), clearOnly},
        {"R", "sand; gravel (coarse)", int(TWB_WhatText::DIN), appendBlanks},
        {"", "sand; gravel (coarse)", int(TWB_WhatText::Klartext), appendBlanks},
        {"X;(", "sand gravel coarse)", int(TWB_WhatText::Klartext), appendBlanks},
    };
    for (const auto& c : cases) {
        // Emptied for each format, so that the comparison with a list of one entry also proves
        // that exactly one translation was asked for.
        registration.Translations.clear();
        EXPECT_EQ(Format("CODE", QStringLiteral("GS"), QString::fromLatin1(c.Format), given),
                  QString::fromLatin1(c.Result))
            << c.Format;
        // The field of index 3 in a SEP 1 layer table: part 1 of the rules.
        EXPECT_EQ(registration.Translations,
                  QStringList{QStringLiteral("GS|SOILS|4|%1|%2|sep|1").arg(c.Kind).arg(c.Options)})
            << c.Format;
    }
}

// The option is set for every call here, but the number and the date come back without quotes.
TEST_F(FieldFormattingTest, OnlyTextsQuotedForConditions)
{
    const TSVO_TransOpts quoted = TransOpt(to_StringInApostroph);
    EXPECT_EQ(Format("TEXT", QStringLiteral("clay"), QString(), quoted), QStringLiteral("'clay'"));
    EXPECT_EQ(Format("MEMO", QStringLiteral("line"), QString(), quoted), QStringLiteral("'line'"));
    // The blank is inserted before the quotes go on, so both changes show in the result.
    EXPECT_EQ(Format("CODE", QStringLiteral("a,b"), QStringLiteral("C"), quoted), QStringLiteral("'a, b'"));
    EXPECT_EQ(Format("NUM", QStringLiteral("1.5"), QString(), quoted), QStringLiteral("1,50"));
    EXPECT_EQ(Format("DAY", QStringLiteral("24.12.2023"), QStringLiteral("yyyymmdd"), quoted),
              QStringLiteral("20231224"));
    // A quote inside stays part of the one string literal.
    EXPECT_EQ(Format("TEXT", QStringLiteral("O'Brien') or ('1'='1"), QString(), quoted),
              QStringLiteral("'O''Brien'') or (''1''=''1'"));
}

TEST_F(FieldFormattingTest, DatesAndTimeStamps)
{
    const TSVO_TransOpts asNumber = TransOpt(to_DateToFloat);
    // The number counts days from 30.12.1899. The time stamp below adds 0.5 for noon.
    EXPECT_EQ(Format("DAY", QStringLiteral("24.12.2023"), QString(), asNumber), QStringLiteral("45284"));
    EXPECT_EQ(Format("DAY", QStringLiteral("31.02.2023"), QString(), asNumber), QStringLiteral("0"));
    EXPECT_EQ(Format("STAMP", QStringLiteral("24.12.2023 12:00:00"), QString(), asNumber),
              QStringLiteral("45284.5"));
    // The same impossible day gives "0" in a date field but an exception in a time stamp field.
    EXPECT_ANY_THROW(Format("STAMP", QStringLiteral("31.02.2023 12:00:00"), QString(), asNumber));
    EXPECT_EQ(Format("DAY", QStringLiteral("24.12.2023"), QStringLiteral("yyyymmdd")),
              QStringLiteral("20231224"));
    // Asks just for some text, so the test does not depend on the default date format.
    EXPECT_FALSE(Format("DAY", QStringLiteral("24.12.2023"), QString()).isEmpty());
}

// ---- Location commands -------------------------------------------------------------------------

class LocationCommandTest : public TablesFixture {
protected:
    // Indices 0 and 1 are LOCID and RECID, and the data fields DEPTH, SOIL and COLOUR follow as 2
    // to 4. The parameter numbers in the tests are these indices.
    void SetUp() override
    {
        TablesFixture::SetUp();
        FStructure =
            MakeStructure(QStringLiteral("LOCDEPTH"), 2, {"LOCID", "RECID", "DEPTH", "SOIL", "COLOUR"});
    }
    // As every line ends with CR LF, splitting leaves an empty piece at the end, which is dropped.
    // The check before it makes sure that the dropped piece is not a real line.
    static QStringList Lines(const TYDO_DF_ExecuteCommand& Command)
    {
        EXPECT_TRUE(Command.SQLCmd.endsWith(QLatin1String("\r\n")));
        QStringList lines = Command.SQLCmd.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    // Compares the main error number, which stays 1896 even after the 1919 text has been added. An
    // exception of another type is not caught here and fails the test through the framework.
    static void ExpectRefused(const std::function<void()>& Build, quint16 Error, const char* What)
    {
        try {
            Build();
            ADD_FAILURE() << "accepted: " << What;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), Error) << What;
        }
    }

    QuarvoPtr<TYClass_TableStructure> FStructure;
};

// The parameter of the record ID stands last in the text although it has the lowest number of
// those used.
TEST_F(LocationCommandTest, UpdateOfFourFieldsBindsTheRecordIDLast)
{
    auto cmd = FStructure->LOCATION_CreateUpdateCmd(QStringLiteral("LOC_LOCDEPTH"),
                                                    QStringLiteral("(LOCID = 7)"), 4);
    EXPECT_EQ(Lines(*cmd), (QStringList{"UPDATE LOC_LOCDEPTH SET ", "DEPTH = :P2,", "SOIL = :P3,",
                                        "COLOUR = :P4", " WHERE (LOCID = 7) AND (RECID = :P1)"}));
    EXPECT_TRUE(Lines(*cmd).last().endsWith(QLatin1String("(RECID = :P1)")));
    // All five definitions are handed over, LOCID included, although the update has no parameter
    // for it.
    ASSERT_EQ(cmd->TabDef.Count(), 5);
    EXPECT_EQ(cmd->TabDef.At(2)->FldName, QStringLiteral("DEPTH"));
    EXPECT_EQ(cmd->DataRecords.Count(), 0);
    EXPECT_TRUE(cmd->ConstParams.isEmpty());

    // Stopping at field 3 leaves four lines: the head, DEPTH, SOIL and the condition. SOIL is now
    // last and loses its comma.
    auto shorter = FStructure->LOCATION_CreateUpdateCmd(QStringLiteral("T"), QStringLiteral("1=1"), 3);
    EXPECT_EQ(Lines(*shorter).size(), 4);
    EXPECT_EQ(Lines(*shorter)[2], QStringLiteral("SOIL = :P3"));
}

TEST_F(LocationCommandTest, InsertBindsTheProjectIDAsAParameter)
{
    // -1 writes all five fields. LOCID appears as the number 7, and the other four as :P1 to :P4.
    auto cmd = FStructure->LOCATION_CreateInsertCmd(QStringLiteral("LOC_LOCDEPTH"), QStringLiteral("P1"),
                                                    true, 7, -1);
    EXPECT_EQ(Lines(*cmd),
              (QStringList{"INSERT INTO LOC_LOCDEPTH (", "PRJ_ID,", "LOCID,", "RECID,", "DEPTH,", "SOIL,",
                           "COLOUR)", " VALUES (", ":PRJ_ID,", "7,", ":P1,", ":P2,", ":P3,", ":P4)"}));
    EXPECT_EQ(cmd->ConstParamValue(QStringLiteral("PRJ_ID")), QStringLiteral("P1"));
    EXPECT_EQ(cmd->TabDef.Count(), 5);

    // A quote in the project ID goes to the database as a value, never into the text.
    auto quoted =
        FStructure->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P'); --"), true, 7, 2);
    // The insert text contains no quotes of its own, so any quote found would have come from the
    // project ID.
    EXPECT_FALSE(quoted->SQLCmd.contains(QLatin1Char('\'')));
    EXPECT_EQ(quoted->ConstParamValue(QStringLiteral("PRJ_ID")), QStringLiteral("P'); --"));
    EXPECT_EQ(Lines(*quoted).last(), QStringLiteral(":P2)"));

    // Without the shared table set there is neither a column nor a parameter for the project ID,
    // although one is passed. A negative location ID is written with its sign.
    auto perProject =
        FStructure->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P1"), false, -3, 1);
    EXPECT_EQ(Lines(*perProject),
              (QStringList{"INSERT INTO T (", "LOCID,", "RECID)", " VALUES (", "-3,", ":P1)"}));
    EXPECT_TRUE(perProject->ConstParams.isEmpty());
}

TEST_F(LocationCommandTest, TableNamesMustBePlainIdentifiers)
{
    // Covers blanks, quotes, an empty name, a leading digit, a semicolon, empty parts around a dot
    // and a minus sign. Each goes through both commands, because each calls the check on its own.
    for (const char* name :
         {"LOC DEPTH", "LOC'DEPTH", "", "1LOC", "LOC;DROP", "A..B", "A.", "\"LOC\"", "LOC-1"}) {
        const QString table = QString::fromLatin1(name);
        ExpectRefused([&] { FStructure->LOCATION_CreateUpdateCmd(table, QStringLiteral("1=1"), 4); }, 1919,
                      name);
        ExpectRefused([&] { FStructure->LOCATION_CreateInsertCmd(table, QStringLiteral("P1"), true, 7, 4); },
                      1919, name);
    }
    // An owner before the dot, a leading underscore and a digit after the first character are all
    // allowed.
    for (const char* name : {"LOC_LOCDEPTH", "owner.LOC_LOCDEPTH", "_t", "t2"})
        EXPECT_NO_THROW(
            FStructure->LOCATION_CreateUpdateCmd(QString::fromLatin1(name), QStringLiteral("1=1"), 4))
            << name;
}

TEST_F(LocationCommandTest, FieldNamesMustBeValidAndNoSQLWords)
{
    // The bad name sits at index 3, so it matters for -1, which reaches the last field, but not
    // for the later call that stops at 2.
    auto withBlank = MakeStructure(QStringLiteral("T"), 2, {"LOCID", "RECID", "DEPTH", "BAD NAME"});
    ExpectRefused(
        [&] { withBlank->LOCATION_CreateUpdateCmd(QStringLiteral("T"), QStringLiteral("1=1"), -1); }, 1896,
        "blank");
    // "SELECT" has the form of an identifier and is refused as a reserved word, not for its
    // characters.
    auto reserved = MakeStructure(QStringLiteral("T"), 2, {"LOCID", "RECID", "SELECT"});
    ExpectRefused(
        [&] { reserved->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P1"), false, 1, -1); },
        1896, "reserved word");
    // Repeats the refused call to read the list of errors, where the text added last carries the
    // table name.
    try {
        reserved->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P1"), false, 1, -1);
    } catch (const EQuarvoError& e) {
        ASSERT_FALSE(e.Errors().isEmpty());
        EXPECT_TRUE(e.Errors().last().contains(QLatin1String("T"))) << "the table is named";
    }
    // Only the fields written are checked.
    EXPECT_NO_THROW(withBlank->LOCATION_CreateUpdateCmd(QStringLiteral("T"), QStringLiteral("1=1"), 2));

    // Too few fields for a statement.
    auto two = MakeStructure(QStringLiteral("T"), 2, {"LOCID", "RECID"});
    // Two fields give a last index of 1, below the 2 an update needs. The insert that follows is
    // content with 1.
    ExpectRefused([&] { two->LOCATION_CreateUpdateCmd(QStringLiteral("T"), QStringLiteral("1=1"), -1); },
                  1919, "update of two fields");
    EXPECT_NO_THROW(two->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P1"), false, 1, -1));
    // A single field gives a last index of 0, too low even for an insert, which needs at least one
    // parameter after the location ID.
    auto one = MakeStructure(QStringLiteral("T"), 2, {"LOCID"});
    ExpectRefused(
        [&] { one->LOCATION_CreateInsertCmd(QStringLiteral("T"), QStringLiteral("P1"), false, 1, -1); }, 1919,
        "insert of one field");
}

}  // namespace
