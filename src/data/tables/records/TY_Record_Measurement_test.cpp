#include "data/tables/records/TY_Record.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/records/RecordsTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using RecordsTest::RecordsFixture;
using RecordsTest::TestClassData;
using RecordsTest::TestRecordTable;

// The import record info of a measurement import as far as records read it:
// the import state (1) and the value infos (2), each with a field index (1)
// and a valid state (2).
class TestImportInfo : public TY_Quarvo {
    QUARVO_CLASS(TestImportInfo, TY_Quarvo)
    void InitProperties() override
    {
        // The inherited properties are set up first; the numbers 1 and 2 added here are the ones
        // that YMesImportStateImport and ClearInvalidValues read.
        inherited::InitProperties();
        InitProperty<TY_PropertyByte>(1);
        InitQuarvoClass<TY_Quarvo>(2);
    }
};
class TestImportValueInfo : public TY_Quarvo {
    QUARVO_CLASS(TestImportValueInfo, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // ClearInvalidValues passes this number to SetValue as the field index.
        InitProperty<TY_PropertyInt32>(1);
        InitProperty<TY_PropertyByte>(2);
    }
};
// Has no properties of its own. What counts is the class ID under which a test registers it, or
// that it is neither a table nor a list of tables.
class TestGeometry : public TY_Quarvo {
    QUARVO_CLASS(TestGeometry, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TestImportInfo)
QUARVO_CLASS_IMPL(TestImportValueInfo)
QUARVO_CLASS_IMPL(TestGeometry)

class MeasurementRecordTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The order fixes the field indexes used in the tests, from 0 for INVID to 6 for LAB:EXP.
        // PLAIN is numeric but lacks the prefix with the colon, and LAB:TEXT has the prefix but is
        // not numeric, so neither is interpreted.
        FTable = MakeTable({{"INVID", "C", 16, 0},
                            {"INVTYPE", "C", 3, 0},
                            {"LAB:PH", "N", 10, 2},
                            {"LAB:TEMP", "N", 10, 2},
                            {"PLAIN", "N", 10, 2},
                            {"LAB:TEXT", "C", 10, 0},
                            {"LAB:EXP", "N", 12, 6}});
        // Makes field 3 the counterpart of field 2: the same kind of number, but a minus is an
        // ordinary sign there and -77 is no code.
        FTable->Fields()->Field(3)->SetMesParamNegativeAllowed(true);
        // Field 6 is the one whose values the load interpretation turns into exponent form.
        FTable->Fields()->Field(6)->SetEditExponent(true);
        FRecord = FTable->AddRecord();
    }
    TYClass_FieldDefs* Fields() const { return FTable->Fields(); }
    QuarvoPtr<TestRecordTable> FTable;
    // Points at the row that SetUp adds to FTable. Tests clear this row between cases instead of
    // adding new ones.
    TYClass_Record* FRecord = nullptr;
};

TEST_F(MeasurementRecordTest, InterpretationForOutput)
{
    // Without this option nothing is interpreted, so all cases but the last include it.
    const TSVO_InterpretationTypes interpret = InterpretationOption(tsvo_DoInterpret);
    // The value -0.5 comes back for fields 3, 4 and 5 to show each condition that stops the
    // rewriting. Field 2 goes through the codes and options, with -77.4 as proof that codes are
    // matched after rounding.
    const struct {
        int field;
        const char* stored;
        const char* sign;  // the extension's MesChar, "" for none
        TSVO_InterpretationTypes options;
        const char* shown;
    } cases[] = {
        {2, "-0.5", "<", interpret, "<0.5"},
        {2, "-0.5", "<", interpret | InterpretationOption(tsvo_KeepNWG), "-0.5"},
        {2, "-0.5", "<", interpret | InterpretationOption(tsvo_NWGToNull), "0.5"},
        {2, "-77", "", interpret, "X"},
        {2, "-77.4", "", interpret, "X"},
        {2, "-77", "", interpret | InterpretationOption(tsvo_Make8899ToNull), "0"},
        {2, "-88", "", interpret, "n.t."},
        {2, "-99", "", interpret, "n.d."},
        {2, "-66", "", interpret, ""},
        {2, "-66", "", interpret | InterpretationOption(tsvo_Make8899ToNull), "0"},
        {2, "5", ">", interpret, ">5"},
        {2, "5", "+", interpret, "+5"},
        {2, "5", "<", interpret, "5"},
        {2, "1.5", "", interpret | InterpretationOption(tsvo_ReformatDecimals), "1.50"},
        {2, "-0.5", "", interpret | InterpretationOption(tsvo_ReformatDecimals), "<0.50"},
        {2, ">3", "", interpret | InterpretationOption(tsvo_ReformatDecimals), ">3.00"},
        {3, "-0.5", "", interpret, "-0.5"},  // negative values allowed
        {3, "-77", "", interpret, "-77"},
        {4, "-0.5", "", interpret, "-0.5"},                           // no prefix with ":"
        {5, "-0.5", "", interpret, "-0.5"},                           // not numeric
        {2, "-0.5", "", InterpretationOption(tsvo_KeepNWG), "-0.5"},  // no interpretation asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " in field " + std::to_string(c.field));
        // The call rewrites values in place and a sign stays in the extension, so each case has to
        // start from an empty record.
        FRecord->Clear();
        FRecord->SetValue(c.field, QString::fromUtf8(c.stored));
        // An extension is created only for cases with a sign; the others run through the path
        // without one.
        if (*c.sign) FRecord->GetValueExtWrite(c.field)->SetMesChar(QString::fromUtf8(c.sign));
        FRecord->MakeInterpretation(Fields(), c.options);
        EXPECT_EQ(FRecord->GetValue(c.field), QString::fromUtf8(c.shown));
    }

    // The user's decimal separator.
    TQuarvoFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    SetQuarvoFormatSettings(comma);
    FRecord->Clear();
    FRecord->SetValue(2, "-0.5");
    FRecord->SetValue(4, "1.5");
    // Field 2 changes both its sign and its separator. Field 4 keeps the point, because a field
    // without the prefix is left out of the whole interpretation, the separator included.
    FRecord->MakeInterpretation(Fields(), interpret | InterpretationOption(tsvo_ReplaceDecimalDelimiter));
    EXPECT_EQ(FRecord->GetValue(2), "<0,5");
    EXPECT_EQ(FRecord->GetValue(4), "1.5");
    // Nothing is expected of the values here; the call only has to return when there are no field
    // definitions.
    FRecord->MakeInterpretation(nullptr, interpret);
}

TEST_F(MeasurementRecordTest, LoadInterpretationHoldsValuesBelowTheLimitNegative)
{
    // The sign must be exactly "<", so "<=" changes nothing, and a value that is already negative
    // gets no second minus. In field 6 the number is first put into exponent form and then
    // negated, while "abc" cannot be parsed and stays.
    const struct {
        int field;
        const char* stored;
        const char* sign;
        const char* held;
    } cases[] = {
        {2, "0.5", "<", "-0.5"},      {2, "-0.5", "<", "-0.5"},    {2, "0.5", "<=", "0.5"},
        {2, "0.5", "", "0.5"},        {3, "0.5", "<", "0.5"},      {5, "0.5", "<", "0.5"},
        {6, "0.00015", "", "1.5E-4"}, {6, "1500", "<", "-1.5E+3"}, {6, "abc", "", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FRecord->Clear();
        FRecord->SetValue(c.field, QString::fromUtf8(c.stored));
        if (*c.sign) FRecord->GetValueExtWrite(c.field)->SetMesChar(QString::fromUtf8(c.sign));
        FRecord->MakeMesLoadInterpretation(Fields());
        EXPECT_EQ(FRecord->GetValue(c.field), QString::fromUtf8(c.held));
    }
}

TEST_F(MeasurementRecordTest, NoDataSymbolsAndConditionCodes)
{
    // Values are rounded before they are compared: -98.6 becomes -99, but -98.5 lies halfway and
    // goes to the even -98, which is no code. NaN gives no text, and 0.4 counts as zero.
    const struct {
        double value;
        const char* text;
    } symbols[] = {{-99, "n.d."}, {-88, "n.t."}, {0, "n.a."}, {-98.6, "n.d."},
                   {-98.5, ""},   {0.4, "n.a."}, {5, ""},     {NAN, ""}};
    for (const auto& s : symbols)
        EXPECT_EQ(TYClass_Record::MES_GetSymbolString(s.value), QString::fromUtf8(s.text)) << s.value;
    FRecord->SetValue(2, "-88");
    EXPECT_EQ(FRecord->MES_GetSymbolString(2), "n.t.");
    EXPECT_TRUE(FRecord->MES_IsFieldSymbol(2));
    EXPECT_TRUE(FRecord->MES_IsFieldSymbol(QStringLiteral("-99")));
    // The output shows a text for -77 too, but the symbol test accepts only -88 and -99.
    EXPECT_FALSE(FRecord->MES_IsFieldSymbol(QStringLiteral("-77")));
    EXPECT_EQ(FRecord->MES_GetSymbolString(3), QString()) << "no value";

    // Condition codes of the extensions.
    EXPECT_EQ(FRecord->MES_LowestValueCondition(), 1) << "no extension";
    FRecord->SetValue(3, "1.5");
    FRecord->SetValue(4, "2.5");
    FRecord->GetValueExtWrite(3)->SetMesCond("3");
    FRecord->GetValueExtWrite(4)->SetMesCond("2");
    // Field 2 has a value but no extension. It is left out, since its condition of 0 would
    // otherwise be the lowest.
    EXPECT_EQ(FRecord->MES_LowestValueCondition(), 2);
    EXPECT_EQ(FRecord->MES_ValueCondition(3), 3);
    // A single value without an extension gives 0, unlike the 1 that a whole record without
    // extensions gives above.
    EXPECT_EQ(FRecord->MES_ValueCondition(2), 0);

    // Setting a condition skips the no-data value -77 except for invoicing.
    FRecord->Clear();
    // Each field stands for one rule: 1 lies below the parameter start, 2 holds the no-data value,
    // 3 is an ordinary value and 4, which is in the ID list as well, has no value.
    FRecord->SetValue(1, "x");
    FRecord->SetValue(2, "-77");
    FRecord->SetValue(3, "1.5");
    QuarvoPtr<TYClass_IDList> ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
    for (quint32 id : {1u, 2u, 3u, 4u})
        ids->AddID(id);
    EXPECT_TRUE(FRecord->MES_SetValueCondition(ids.get(), 2, 3));
    // The missing extension shows that the no-data value was passed over before anything was
    // created for it.
    EXPECT_EQ(FRecord->GetValueExtRead(2), nullptr);
    EXPECT_EQ(FRecord->MES_ValueCondition(3), 3);
    EXPECT_EQ(FRecord->GetValueExtRead(1), nullptr) << "below the parameter start";
    EXPECT_TRUE(FRecord->GetValueEmpty(4));
    // Field 3 already has the condition 3 and field 2 is passed over again, so the second call
    // reports no change.
    EXPECT_FALSE(FRecord->MES_SetValueCondition(ids.get(), 2, 3)) << "nothing changed";
    // Condition 5 is the exception for no-data values, so field 2 now gets its extension along
    // with field 3.
    EXPECT_TRUE(FRecord->MES_SetValueCondition(ids.get(), 2, 5));
    EXPECT_EQ(FRecord->MES_ValueCondition(2), 5);
    EXPECT_EQ(FRecord->MES_ValueCondition(3), 5);

    // Edit information.
    EXPECT_FALSE(FRecord->MES_IsLabCreated(3));
    // Field 3 already had an extension from its condition. Only the create user turns the answer
    // to true.
    FRecord->GetValueExtWrite(3)->SetCreateUser("lab");
    EXPECT_TRUE(FRecord->MES_IsLabCreated(3));
    // One second of margin on either side leaves room for rounding in the stored date value.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    FRecord->MES_ValueSetEditInfo(3);
    // Field 5 has no value at this point and must stay without one.
    FRecord->MES_ValueSetEditInfo(5);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const TMEMClass_MesValueExtension* ext = FRecord->GetValueExtRead(3);
    EXPECT_EQ(ext->EditUser(), GetWindowsUserName());
    // The condition was 5 before the edit and falls back to 2, in progress.
    EXPECT_EQ(ext->MesCond(), "2");
    // Property 25 delivers the edit date as text down to the milliseconds, which lets it be
    // compared with the two clock readings.
    const QDateTime edited = QDateTime::fromString(ext->GetExtensionValue(25), "dd.MM.yyyy HH:mm:ss:zzz");
    EXPECT_TRUE(edited >= before && edited <= after) << ext->GetExtensionValue(25).toStdString();
    EXPECT_TRUE(FRecord->GetValueEmpty(5)) << "a field without a value gets no edit information";
}

TEST_F(MeasurementRecordTest, EditFrameColours)
{
    const TYClass_FieldDef* noNegatives = Fields()->Field(2);
    const TYClass_FieldDef* negatives = Fields()->Field(3);
    // The same value -0.5 is coloured under one definition and not under the other. For -77 the
    // minus gives no colour but the sign ">" does, and "abc" gets none despite its sign because it
    // is not a number.
    const struct {
        const TYClass_FieldDef* field;
        const char* value;
        const char* sign;
        bool coloured;
        quint32 colour;
    } cases[] = {
        {noNegatives, "-0.5", "", true, 0xFF0000}, {noNegatives, "-77", "", false, 0},
        {negatives, "-0.5", "", false, 0},         {noNegatives, "5", "<", true, 0xFF0000},
        {noNegatives, "5", ">", true, 0xFF00FF},   {noNegatives, "-77", ">", true, 0xFF00FF},
        {noNegatives, "abc", "<", false, 0},       {noNegatives, "5", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.sign);
        FRecord->Clear();
        // The value is put into field 2 in each case while the definition is passed separately, so
        // the definition alone decides whether a negative value is allowed.
        FRecord->SetValue(2, QString::fromUtf8(c.value));
        if (*c.sign) FRecord->GetValueExtWrite(2)->SetMesChar(QString::fromUtf8(c.sign));
        // A colour that no case expects. Finding it unchanged shows that the method leaves its
        // output alone when it returns false.
        quint32 colour = 0x123456;
        EXPECT_EQ(FRecord->MES_EditFrameColor(c.field, 2, colour), c.coloured);
        EXPECT_EQ(colour, c.coloured ? c.colour : 0x123456u);
    }
}

TEST_F(MeasurementRecordTest, ChangeProtocolWritesTheChangesIntoTheComments)
{
    Fields()->Field(5)->SetWithoutChangeProtocol(true);
    // The original stands outside any table; the field definitions come from the table of FRecord.
    QuarvoPtr<TYClass_Record> original = TY_Quarvo::CreateRoot<TYClass_Record>();
    original->SetValue(2, "1.2");
    original->SetValue(4, "abc");
    original->SetValue(5, "old");
    // Field 2 is changed, field 3 is new, field 4 differs only in case and field 5 is excluded
    // from the protocol by its definition.
    FRecord->SetValue(2, "1.3");
    FRecord->GetValueExtWrite(2)->SetMesComment("checked");
    FRecord->SetValue(3, "7");
    // This text must be gone afterwards, because the entry for an inserted value replaces the
    // comment. The comment of field 2 is kept and gets a second line.
    FRecord->GetValueExtWrite(3)->SetMesComment("before");
    FRecord->SetValue(4, "ABC");
    FRecord->SetValue(5, "new");
    FRecord->MES_ChangeProtocol(original.get(), "anna");

    // The time of the call is not known in advance, so only its form is checked: day, month, year,
    // hours and minutes.
    const QString stamp = QStringLiteral(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d)");
    const QString comment2 = FRecord->GetValueExtRead(2)->MesComment();
    EXPECT_TRUE(QRegularExpression("^checked\r\n1\\.2 by 1\\.3 replaced \\(anna/" + stamp + "\\)$")
                    .match(comment2)
                    .hasMatch())
        << comment2.toStdString();
    const QString comment3 = FRecord->GetValueExtRead(3)->MesComment();
    EXPECT_TRUE(QRegularExpression("^7 inserted \\(anna/" + stamp + "\\)$").match(comment3).hasMatch())
        << comment3.toStdString();
    EXPECT_EQ(FRecord->GetValueExtRead(4), nullptr) << "equal ignoring case";
    EXPECT_EQ(FRecord->GetValueExtRead(5), nullptr) << "without change protocol";

    // Without an original every value is inserted.
    FRecord->MES_ChangeProtocol(nullptr, "bob");
    EXPECT_TRUE(FRecord->GetValueExtRead(2)->MesComment().startsWith("1.3 inserted (bob/"));
}

TEST_F(MeasurementRecordTest, LayoutsKeysAndImportRows)
{
    // The memory layout has the columns 6 and 7 that the database lacks.
    QuarvoPtr<TYClass_Record> memory = TY_Quarvo::CreateRoot<TYClass_Record>();
    // Each value equals its own index, so the values show directly which column moved where.
    for (int i = 0; i < 10; ++i)
        memory->SetValue(i, QString::number(i));
    // The extension and the record state have to travel with the values, and the sign set at 9
    // must turn up at 7.
    memory->GetValueExtWrite(9)->SetMesChar("<");
    memory->SetRecordState(trst_update);
    QuarvoPtr<TYClass_Record> database = TY_Quarvo::CreateRoot<TYClass_Record>();
    database->MES_MapMemoryToDatabaseRecord(memory.get());
    // Ten columns less the two dropped ones. The values 8 and 9 now stand at 6 and 7, which also
    // makes 7 the last index that MES_HasData can find.
    EXPECT_EQ(database->ValueCount(), 8);
    EXPECT_EQ(database->GetValue(5), "5");
    EXPECT_EQ(database->GetValue(6), "8");
    EXPECT_EQ(database->GetValue(7), "9");
    EXPECT_EQ(database->GetValueExtRead(7)->MesChar(), "<");
    EXPECT_EQ(database->RecordState(), trst_update);
    EXPECT_TRUE(database->MES_HasData(7));
    EXPECT_FALSE(database->MES_HasData(8));

    // The type is taken out of the ID in column 0 and written to column 1.
    FRecord->SetValue(0, "ABCDEF0001BOR000");
    FRecord->MES_SetINVTYPEFromID();
    EXPECT_EQ(FRecord->GetValue(1), "BOR");
    EXPECT_EQ(FRecord->MES_GetMasterRecordKey(), QString()) << "no PARSMPID field";
    // This table has the key field, at index 1, where it is found by name.
    QuarvoPtr<TestRecordTable> samples = MakeTable({{"SMPID", "N", 5, 0}, {"PARSMPID", "N", 5, 0}});
    TYClass_Record* sample = samples->AddRecord();
    sample->SetValue(1, "12");
    EXPECT_EQ(sample->MES_GetMasterRecordKey(), "12");

    // A row of a measurement import.
    RegisterQuarvoClass<TestImportInfo>(1159);
    QuarvoPtr<TestImportInfo> info = TY_Quarvo::CreateRoot<TestImportInfo>();
    // One value info for each of three states. Only state 1 marks a value to be removed, so field
    // 2 is emptied and the fields 3 and 4 stay.
    const struct {
        int field;
        quint8 state;
    } infos[] = {{2, 1}, {3, 0}, {4, 2}};
    for (const auto& i : infos) {
        TY_Quarvo* item = info->GetChild(2)->AddClassToCollection(TestImportValueInfo::QClass);
        item->SetPVInt32(1, i.field);
        item->SetPVByte(2, i.state);
    }
    FRecord->Clear();
    for (int i = 2; i <= 4; ++i)
        FRecord->SetValue(i, "1");
    // The pointer is taken before the move empties info, so the state can still be changed once
    // the record holds the object.
    TestImportInfo* infoObject = info.get();
    FRecord->SetRecordClassData(std::move(info));
    // The import state has not been set yet and is neither of the two that are imported.
    EXPECT_FALSE(FRecord->YMesImportStateImport());
    for (quint8 state : {6, 7}) {
        infoObject->SetPVByte(1, state);
        EXPECT_TRUE(FRecord->YMesImportStateImport()) << state;
    }
    infoObject->SetPVByte(1, 10);
    EXPECT_FALSE(FRecord->YMesImportStateImport());
    // The import state is 10 here, which shows that clearing invalid values does not depend on it.
    FRecord->ClearInvalidValues();
    EXPECT_TRUE(FRecord->GetValueEmpty(2)) << "invalid";
    EXPECT_FALSE(FRecord->GetValueEmpty(3)) << "valid";
    EXPECT_FALSE(FRecord->GetValueEmpty(4)) << "invalid because empty: nothing to remove";
    // Replaces the import info, so infoObject is not used from here on. The new class data fails
    // the class check before any property is read.
    FRecord->SetRecordClassData(TY_Quarvo::CreateRoot<TestClassData>());
    EXPECT_FALSE(FRecord->YMesImportStateImport()) << "class data of another class";
}

// ---- Identity and display ------------------------------------------------------------------------

TEST_F(RecordsFixture, DisplayNamesByTableType)
{
    // The short lists matter most: type 1 falls back to its first value, type 15 gives no name
    // without a pair, and an empty list gives none at all. Type 40 has no case of its own and
    // shows its first value, and type 18 counts from zero.
    const struct {
        int type;
        QStringList values;
        const char* name;
    } cases[] = {
        {1, {"A", "B", "1", "2"}, "A - B (x:1 | y:2)"},
        {1, {"A", "B"}, "A"},
        {2, {"12.5"}, "Depth to: 12.5"},
        {19, {"3"}, "Depth to: 3"},
        {4, {"1", "2", "0.5"}, "1 - 2"},
        {15, {"1"}, ""},
        {11, {"4", "17"}, "4 : 17"},
        {18, {"0"}, "1. borehole log"},
        {18, {"x"}, "Borehole log"},
        {3, {"77"}, "77"},
        {40, {"a", "b"}, "a"},
        {1, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_Record::GenerateDisplayName(c.type, c.values), QString::fromUtf8(c.name)) << c.type;
    // The earlier cases add a colon to the resource text; this text brings its own.
    FTexts.Set(2791, "Tiefe bis:");
    EXPECT_EQ(TYClass_Record::GenerateDisplayName(2, {"1"}), "Tiefe bis: 1") << "a colon is not doubled";
}

TEST_F(RecordsFixture, IdentityAndNamesOfRecordsInTables)
{
    // The last argument of MakeTable is the table type, here 1, which selects the four fields of
    // the display name.
    QuarvoPtr<TestRecordTable> locations = MakeTable(
        {{"SHORTNAME", "C", 10, 0}, {"LONGNAME", "C", 20, 0}, {"XCOORD", "N", 12, 2}, {"YCOORD", "N", 12, 2}},
        1);
    TYClass_Record* location = locations->AddRecord();
    location->SetValue(0, "A");
    location->SetValue(1, "B");
    location->SetValue(2, "1");
    location->SetValue(3, "2");
    EXPECT_EQ(location->GetUserClassName(), "A - B (x:1 | y:2)");
    QString id;
    EXPECT_TRUE(location->CollectionCompareItemID(id));
    // The identity uses only the two names, not the coordinates, and joins them without a
    // separator.
    EXPECT_EQ(id, "AB");

    // Fields the structure lacks are left out; empty values are kept.
    QuarvoPtr<TestRecordTable> soundings = MakeTable({{"DEPTH", "N", 10, 2}, {"SNDID", "N", 5, 0}}, 11);
    TYClass_Record* sounding = soundings->AddRecord();
    sounding->SetValue(1, "4");
    QStringList values;
    sounding->GetValuesByCompareDefaults(soundings->GetChild(1), trec_comb_Display, values);
    EXPECT_EQ(values, QStringList{QString()});
    // Needed because GetValuesByCompareDefaults appends to the list it is given.
    values.clear();
    sounding->GetValuesByCompareDefaults(soundings->GetChild(1), trec_comb_ID, values);
    // The order follows the identity fields, SNDID before DEPTH, and not the columns of the table.
    EXPECT_EQ(values, (QStringList{"4", QString()}));
    EXPECT_EQ(sounding->GetUserClassName(), QString()) << "type 11 needs two values";

    // Table types without compare defaults take the name from the class data.
    QuarvoPtr<TestRecordTable> plain = MakeTable({{"X", "C", 5, 0}}, 12);
    plain->Description()->SetDisplayNameCLDefault("Plain table");
    TYClass_Record* record = plain->AddRecord();
    // Without class data there is nothing left to take a name from.
    EXPECT_EQ(record->GetUserClassName(), QString());
    EXPECT_EQ(record->GetImageIndex(), 506);
    record->SetRecordClassData(TY_Quarvo::CreateRoot<TYClass_Table>());
    // The text is the one set at the description of the record's own table, while the class data
    // only has to be a table.
    EXPECT_EQ(record->GetUserClassName(), "Plain table");
    EXPECT_EQ(record->GetImageIndex(), 129);
    RegisterQuarvoClass<TestClassData>(1270);
    record->SetRecordClassData(TY_Quarvo::CreateRoot<TestClassData>());
    EXPECT_EQ(record->GetUserClassName(), "MorvelObject");
    RegisterQuarvoClass<TestGeometry>(1011);
    record->SetRecordClassData(TY_Quarvo::CreateRoot<TestGeometry>());
    EXPECT_EQ(record->GetUserClassName(), "Geometrie");

    QuarvoPtr<TYClass_Record> alone = TY_Quarvo::CreateRoot<TYClass_Record>();
    alone->SetRecordClassData(TY_Quarvo::CreateRoot<TestClassData>());
    // The same class data gave a name inside a table. The check for the table comes first, so here
    // the name stays empty.
    EXPECT_EQ(alone->GetUserClassName(), QString()) << "outside a table";
    EXPECT_EQ(&alone->GetFrameClass(nullptr), &TYFrame_SingleRecordView::QClass);
    EXPECT_TRUE(alone->GetDisplayCompareFrame());
}

TEST_F(RecordsFixture, ClassDataTablesAreTheRecordsChildNodes)
{
    QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
    QuarvoPtr<TYClass_Tables> tables = TY_Quarvo::CreateRoot<TYClass_Tables>();
    // Two tables in the list, so that adding the list itself as a single node would be noticed.
    tables->AddClassToCollection(TYClass_Table::QClass);
    tables->AddClassToCollection(TYClass_Table::QClass);
    record->SetRecordClassData(std::move(tables));
    RecordingTreeHandler tree;
    record->TreeViewUI_AddRootClassTree(&tree);
    // Ends the test at once on failure, because the next line reads the first root.
    ASSERT_EQ(tree.Roots.size(), 1u);
    EXPECT_EQ(tree.ChildCaptions(tree.Roots[0]).size(), 2) << "each table of the list";
    // The record is detached from one tree handler before it is attached to the next.
    record->TreeViewUI_ClearConnection();

    record->SetRecordClassData(TY_Quarvo::CreateRoot<TYClass_Table>());
    RecordingTreeHandler single;
    record->TreeViewUI_AddRootClassTree(&single);
    EXPECT_EQ(single.ChildCaptions(single.Roots[0]).size(), 1) << "the table itself";
    record->TreeViewUI_ClearConnection();

    // Neither a table nor a list of tables, so the root stays without children.
    record->SetRecordClassData(TY_Quarvo::CreateRoot<TestGeometry>());
    RecordingTreeHandler none;
    record->TreeViewUI_AddRootClassTree(&none);
    EXPECT_TRUE(none.ChildCaptions(none.Roots[0]).isEmpty());
    record->TreeViewUI_ClearConnection();
}

TEST_F(RecordsFixture, FieldDefinitionFromARowOfAFieldDefinitionTable)
{
    QuarvoPtr<TYClass_Record> row = TY_Quarvo::CreateRoot<TYClass_Record>();
    // The position in this array is the column number. Column 0 is not read, and several texts are
    // too long or padded with spaces to show the cutting and trimming.
    const char* columns[] = {"ignored",    "DEPTHFROMXYZ",  "N",    "10",  "3", "4",   "4294967295",
                             "Depth from", " PETROGRAPHY ", " AB ", " m ", "",  " 0 ", "d",
                             "me",         "lab",           "co",   "pr"};
    for (int i = 0; i < 18; ++i)
        row->SetValue(i, QString::fromUtf8(columns[i]));
    QuarvoPtr<TYClass_FieldDef> field = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    row->BuildFieldDef(field.get());
    // Cut to ten characters.
    EXPECT_EQ(field->Field_Name(), "DEPTHFROMX");
    EXPECT_EQ(field->Field_Type(), "N");
    EXPECT_EQ(field->Field_Len(), 10);
    EXPECT_EQ(field->Field_Dec(), 3);
    EXPECT_EQ(field->Field_Cnt(), 4);
    EXPECT_EQ(field->Field_Opt(), 0xFFFFFFFFu) << "all 32 bits";
    EXPECT_EQ(field->Field_LongLocalizeStrings()->GetString(ystr_automatic), "Depth from");
    // The cut comes before the trimming, so the leading space takes one of the eight places and
    // seven letters remain.
    EXPECT_EQ(field->Field_Dic(), "PETROGR") << "eight characters, trimmed";
    EXPECT_EQ(field->Field_Grp(), "AB");
    EXPECT_EQ(field->Field_Unit(), "m");
    EXPECT_EQ(field->Field_Def(), "0");
    EXPECT_EQ(field->Field_Prp(), "pr");
    // Column 11 is empty, so the format does not come from the row but is filled in at the end of
    // BuildFieldDef.
    EXPECT_FALSE(field->Field_Fmt().isEmpty()) << "a double gets its display format";

    // The field checks what it was given.
    row->SetValue(2, QString());
    // The empty column is turned into a space, which the check of the basic properties refuses.
    EXPECT_THROW(row->BuildFieldDef(field.get()), EQuarvoError);
    // The type was set before the check threw, so the field definition keeps it.
    EXPECT_EQ(field->Field_Type(), " ");
}

}  // namespace
