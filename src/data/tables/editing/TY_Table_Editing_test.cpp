/*
 * Exercises table editing from the typed text to the stored value: edit masks, field checks,
 * storing, values derived in other fields, duplication, insertion defaults, grid columns and spell
 * marks. Most tests build a small table in memory, call one editing method and then read the row,
 * the validation record or the list of changed fields. Rules that need a dictionary reach the
 * fakes here through a registration that a test creates first and keeps until its end. Import
 * checks report through an object attached to each row. Two settings, the number format and the
 * required-field test, are changed through free functions rather than on a table.
 */
#include "data/tables/editing/Quarvo_EditMask.h"
#include "data/tables/editing/Quarvo_TableEditing.h"

#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <gtest/gtest.h>

namespace {

using TableTest::TableFixture;

// A dictionary that also knows the sample type numbers of test types and
// the map sheets of coordinate pairs.
class TypeDictionary : public TablesTest::FakeDictionary {
public:
    // Codes not listed here give -1, which the numbering test uses as "a type without a number".
    QMap<QString, int> TypeNumbers;
    bool SubNumbering = false;
    QString Sheet;
    // Mutable because the lookup that records into it is const. Coordinates are appended flat, two
    // entries for each call, so an empty list proves that no lookup took place.
    mutable QList<double> SheetQueries;
    qint32 TYPES_GetSampleTypeNumber(const QString& Code, bool& AttemptSubNumbering) const override
    {
        // The flag is handed out before the number is looked up, so the caller receives it for an
        // unknown code as well.
        AttemptSubNumbering = SubNumbering;
        return TypeNumbers.value(Code, -1);
    }
    QString WOLT_GetDGK(double AY, double AX) const override
    {
        // The Y value is recorded before the X value, so a test comparing this list must give its
        // pairs in that order.
        SheetQueries << AY << AX;
        return Sheet;
    }
};

// Dictionaries by descriptor (case-insensitive), installed while it lives.
class Dictionaries : public IQuarvoDictionaryRegistration {
public:
    // The earlier registration is read in the initializer, before this object replaces it. Because
    // the destructor puts that pointer back, two such objects must end in the reverse order of
    // their creation.
    Dictionaries() : FPrevious(QuarvoDictionaryRegistration()) { SetQuarvoDictionaryRegistration(this); }
    ~Dictionaries() override { SetQuarvoDictionaryRegistration(FPrevious); }
    TypeDictionary& Add(const QString& Descriptor)
    {
        // The reference is to the map's own slot, so a new dictionary is stored there at once. A
        // second call with the same descriptor, in whatever case, returns the existing dictionary.
        // Each one lives on the heap, so references a test holds stay valid while more are added.
        auto& d = FItems[Descriptor.toUpper()];
        if (!d) d = std::make_unique<TypeDictionary>();
        return *d;
    }
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override
    {
        auto it = FItems.find(Descriptor.toUpper());
        // An unknown descriptor gives null, which CanUseDictionary turns into false.
        return it == FItems.end() ? nullptr : it->second.get();
    }
    bool CanUseDictionary(const QString& Descriptor) const override
    {
        return GetDictionaryByDescriptor(Descriptor);
    }
    bool ValidateDictionary(int, const QString&, TTY_ValidInfo& ValidInfo) const override
    {
        // Accepts every value, so a test that fills fields from codes cannot fail on a dictionary
        // check.
        ValidInfo.IsValid = true;
        return true;
    }

private:
    std::map<QString, std::unique_ptr<TypeDictionary>> FItems;
    // Not owned: the pointer is kept just to be restored, so the earlier registration must outlive
    // this object.
    const IQuarvoDictionaryRegistration* FPrevious;
};

// The import record information of a row of an import table.
class ImportInfo : public TY_Quarvo, public IQuarvoImportRecordInfo {
    QUARVO_CLASS(ImportInfo, TY_Quarvo)

public:
    // A row whose flag is false is to be left out of the import checks, and a test sets it before
    // the run.
    bool ImportStateNewOrUpdate() const override { return Import; }
    void SetValueInvalid(int AFieldIndex, bool AInvalidEmpty, const QString& AMessage) override
    {
        // One entry for each reported fault: the field index, followed by "e" when the fault is a
        // missing value. A required field 0 left empty gives "0e", a bad value in field 1 gives
        // "1". Messages grows in step, so equal positions in both lists belong to the same fault.
        Invalid << QStringLiteral("%1%2").arg(AFieldIndex).arg(AInvalidEmpty ? "e" : "");
        Messages << AMessage;
    }
    bool Import = true;
    QStringList Invalid;
    QStringList Messages;
};
QUARVO_CLASS_IMPL(ImportInfo)

class TableEditingTest : public TableFixture {
protected:
    // Builds a fresh record for each check, because the checks write their result into it.
    // Read-only fields are skipped unless the second argument asks for them. The whole-row test
    // passes -1 as the field, since the row check sets the index itself.
    static TTY_ValidInfo Info(int Field, bool CheckReadOnly = false)
    {
        TTY_ValidInfo info;
        info.InFieldIndex = Field;
        info.InFieldLongName = QStringLiteral("Field");
        info.CheckReadOnlyFields = CheckReadOnly;
        return info;
    }
    // For messages that end in a fixed resource text; the start varies with the field and the
    // value.
    static QString Tail(int ResID) { return GetResString(ResID); }
};

// ---- Edit masks ---------------------------------------------------------------------------------------

TEST(QuarvoEditMaskTest, MasksOfTheStoredSyntax)
{
    // A picture holds the mask, then a flag for saved literals, then the blank character. For
    // "00:00;1;_" the text "12:30" fills four digits and the colon, while "1230" fails because the
    // colon must be present. With the flag 0 the same "1230" passes. Pictures such as "LL-000"
    // leave the last two parts out.
    const struct {
        const char* picture;
        const char* text;
        bool matches;
    } cases[] = {
        {"00:00;1;_", "12:30", true},  {"00:00;1;_", "12:3_", false},  // a required digit missing
        {"00:00;1;_", "1230", false},                                  // literals saved: they must be there
        {"00:00;0;_", "1230", true},                                   // not saved: they may be left out
        {"99:99;1;_", "1_:3_", true},                                  // optional digits may stay blank
        {"LL-000", "AB-123", true},    {"LL-000", "A1-123", false},
        {">LL<ll", "ABcd", true},      // case marks hold no position
        {"\\0\\9-00", "09-12", true},  // escaped mask characters are literals
        {"\\0\\9-00", "19-12", false}, {"#000", "-123", true},
        {"aaa", "a1", true},                                    // shorter: the rest is optional
        {"AAA", "a1", false},          {"000", "1234", false},  // nothing beyond the mask
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " / " + c.text);
        EXPECT_EQ(TQuarvoEditMask(QString::fromUtf8(c.picture)).Matches(QString::fromUtf8(c.text)),
                  c.matches);
    }
    // The blank character comes from the third part of the picture and falls back to an
    // underscore. In the second mask the leading "!" takes no position and the slash is shown as a
    // dot.
    EXPECT_EQ(TQuarvoEditMask(QStringLiteral("00:00;1;#")).EmptyText(), QStringLiteral("##:##"));
    EXPECT_EQ(TQuarvoEditMask(QStringLiteral("!99/99")).EmptyText(), QStringLiteral("__.__"));
}

TEST(QuarvoEditMaskTest, TypingPositionsFollowKindAndCase)
{
    // ">L<l<>L-0": upper, lower, as typed, a literal, a digit.
    const TQuarvoEditMask mask(QStringLiteral(">L<l<>L-0;1;_"));
    // The nine characters of the mask leave five positions, since ">", "<" and "<>" just switch
    // the case of the letters after them. Asserted, because the cases below address positions by
    // index.
    ASSERT_EQ(mask.PositionCount(), 5);
    const struct {
        int position;
        char typed;
        QChar landed;  // null: refused
    } cases[] = {
        {0, 'a', QLatin1Char('A')}, {1, 'B', QLatin1Char('b')}, {2, 'c', QLatin1Char('c')},
        {2, 'C', QLatin1Char('C')}, {0, '1', QChar()},          {3, '-', QChar()},
        {4, '7', QLatin1Char('7')}, {4, 'x', QChar()},          {5, '1', QChar()},
    };
    // The result is the character as it would be entered, with its case already changed, or a null
    // character for a refusal. Typing "-" at position 3 is refused even though it equals the
    // literal there, and position 5 lies just past the end.
    for (const auto& c : cases)
        EXPECT_EQ(mask.TypedAt(c.position, QLatin1Char(c.typed)), c.landed) << c.position << " " << c.typed;
    EXPECT_TRUE(mask.IsLiteralAt(3));
    EXPECT_EQ(mask.LiteralAt(3), QLatin1Char('-'));
    EXPECT_FALSE(mask.IsLiteralAt(4));
}

// ---- Field validation ------------------------------------------------------------------------------------

TEST_F(TableEditingTest, FieldValidationByType)
{
    auto table = MakeTable({{"NAME", "C", 10, 0},
                            {"SMPTIME", "C", 5, 0},
                            {"DAY", "D", 10, 0},
                            {"NUM", "N", 10, 2},
                            {"CODE", "C", 5, 0},
                            {"TEXT", "C", 5, 0},
                            {"NOTE", "M", 0, 0}});
    // Two required fields, one text and one memo, show that the missing-value check does not
    // depend on the field type.
    table->FieldDefs()->Field(0)->SetIsRequired(true);
    table->FieldDefs()->Field(6)->SetIsRequired(true);
    // The returned options are changed in place, so the mask applies to field 4 from here on.
    TYClass_FieldValidate* mask = table->FieldDefs()->Field(4)->PrepareValidationOptions();
    mask->SetValidateType(VPxPV);
    mask->SetValidatePicture(QStringLiteral("00:00;1;_"));
    TYClass_Record* row = table->AppendRecord();

    const struct {
        int field;
        const char* text;
        bool edited;  // the edited text (no content checks), else the stored value
        bool valid;
        int message;  // the message the error text ends with; 0 for none
    } cases[] = {
        {0, "", false, false, 1637},        {0, "x", false, true, 0},
        {6, "", true, false, 1637},         {1, "25:00", true, false, 0},  // times are always checked
        {1, "25:00", false, false, 0},      {1, "23:59:30", false, true, 0},
        {2, "31.02.2020", true, true, 0},  // dates only with content checks
        {2, "31.02.2020", false, false, 0}, {2, "29.02.2020", false, true, 0},
        {3, "abc", true, true, 0},          {3, "abc", false, false, 8777},
        {3, "1,5", false, true, 0},         {4, "12:30", true, true, 0},
        {4, "12:3x", true, false, 0},       {4, "__:__", true, true, 0},  // the empty mask is an empty entry
        {5, "abcdef", true, true, 0},       {5, "abcdef", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text + (c.edited ? " edited" : " stored"));
        TTY_ValidInfo info = Info(c.field);
        const QString text = QString::fromUtf8(c.text);
        // The two entry points differ in where the value comes from. An edited text is passed as
        // an argument and does not have to be in the row; the stored check reads the row, so the
        // text is written there first. That is why "abc" in the number field passes while edited
        // and fails once stored.
        if (c.edited) {
            QString edit = text;
            table->Edit_ValidateFieldContent(row, info, edit);
        } else {
            row->SetValue(c.field, text);
            table->Edit_ValidateStaticFieldContent(row, info);
            // The row is shared by the cases, so the value is taken out again before the next one
            // runs.
            row->SetValue(c.field, QString());
        }
        EXPECT_EQ(info.IsValid, c.valid);
        // A case with message 0 may still be invalid; then only the verdict is compared.
        if (c.message) {
            EXPECT_TRUE(info.ErrorMessage.endsWith(Tail(c.message))) << info.ErrorMessage.toStdString();
        }
        // The text for a missing value and the flag belong together: import reporting depends on
        // the flag to tell an empty field from a wrong one.
        if (c.message == 1637) {
            EXPECT_TRUE(info.InvalidEmpty);
        }
    }

    // The messages that carry their value, and the prefix every message has.
    TTY_ValidInfo time = Info(1);
    QString edit = QStringLiteral("25:00");
    table->Edit_ValidateFieldContent(row, time, edit);
    // The full layout is compared once: a label with the field name, a label with the value, a
    // blank line, then the reason. The field name is the one set by Info, not the column name
    // SMPTIME.
    EXPECT_EQ(time.ErrorMessage, GetResStringColon(5896) + QStringLiteral(" Field\r\n") +
                                     GetResStringColon(4716) + QStringLiteral(" 25:00\r\n\r\n") +
                                     GetResStringFmt(8896, {QStringLiteral("25:00")}));
    // The faulty row is passed back too, so a caller can find it.
    EXPECT_EQ(time.InvalidClass, row);
    TTY_ValidInfo format = Info(4);
    // Four characters cannot fill the five positions of the mask. The message shows the empty mask
    // as the expected form, not the text that was typed.
    edit = QStringLiteral("1:30");
    table->Edit_ValidateFieldContent(row, format, edit);
    EXPECT_TRUE(format.ErrorMessage.endsWith(GetResStringFmt(1638, {QStringLiteral("__:__")})));
    TTY_ValidInfo length = Info(5);
    // Six characters against a field length of 5; the message carries the permitted length.
    row->SetValue(5, QStringLiteral("abcdef"));
    table->Edit_ValidateStaticFieldContent(row, length);
    EXPECT_TRUE(length.ErrorMessage.endsWith(GetResStringFmt(8894, {5})));
}

TEST_F(TableEditingTest, ReadOnlyFieldsAndTheRequiredSwitch)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"SMPTIME", "C", 5, 0}});
    table->FieldDefs()->Field(0)->SetIsRequired(true);
    table->FieldDefs()->Field(1)->SetIsReadOnly(true);
    TYClass_Record* row = AddRow(*table, {nullptr, "99:99"});
    // The time "99:99" is wrong in both runs. The first does not look at it because the field is
    // read-only; the second sets the flag and finds the fault.
    TTY_ValidInfo info = Info(1);
    table->Edit_ValidateStaticFieldContent(row, info);
    EXPECT_TRUE(info.IsValid);
    info = Info(1, true);
    table->Edit_ValidateStaticFieldContent(row, info);
    EXPECT_FALSE(info.IsValid);

    // The switch belongs to no table, so it is set back straight after the check, before the
    // result is examined. While it is off, the empty required field 0 passes.
    SetQuarvoEditRequiredTest(false);
    info = Info(0);
    table->Edit_ValidateStaticFieldContent(row, info);
    SetQuarvoEditRequiredTest(true);
    EXPECT_TRUE(info.IsValid);

    // The row stops at its first invalid field.
    TTY_ValidInfo all = Info(-1, true);
    // Both fields are faulty: field 1 holds a bad time and field 0 is required but empty. The
    // given order {1, 0} decides which is found first. Index 1 with the empty flag unset shows
    // that field 0 was never reached.
    table->EDIT_ValidateStaticRecordContent(row, {1, 0}, all);
    EXPECT_FALSE(all.IsValid);
    EXPECT_EQ(all.InFieldIndex, 1);
    EXPECT_FALSE(all.InvalidEmpty);
}

TEST_F(TableEditingTest, DuplicateDepthsOfALayerTable)
{
    auto table = MakeTable({{"INVID", "C", 16, 0}, {"RECID", "N", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
    AddRow(*table, {nullptr, nullptr, "2.0"});
    TYClass_Record* other = AddRow(*table, {nullptr, nullptr, "5"});
    TTY_ValidInfo info = Info(2);
    // Depths are compared as numbers, with a comma or a point: the typed "2,0" collides with the
    // stored "2.0" of the first row. The message quotes the text as typed and, unlike the other
    // checks, has no prefix with field and value.
    QString edit = QStringLiteral("2,0");
    table->Edit_ValidateFieldContent(other, info, edit);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, GetResStringFmt(4749, {QStringLiteral("2,0")}));
    EXPECT_EQ(info.InvalidClass, other);

    info = Info(2);
    // Called directly, the check returns its verdict and leaves the record valid when no other row
    // has the depth.
    EXPECT_TRUE(table->Edit_ValidDuplicateDepths(other, info, QStringLiteral("2.5")));
    // The row's own depth is no duplicate.
    EXPECT_TRUE(table->Edit_ValidDuplicateDepths(other, info, QStringLiteral("5,0")));
    EXPECT_TRUE(info.IsValid);
}

TEST_F(TableEditingTest, ImportValidationRecordsInvalidFields)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"SMPTIME", "C", 5, 0}, {"DAY", "D", 10, 0}});
    table->FieldDefs()->Field(0)->SetIsRequired(true);
    table->FieldDefs()->Field(1)->SetIsReadOnly(true);
    // Three faults in one row: the required name is missing, the time is wrong in a read-only
    // field, and the date does not exist. Import reports the read-only field too, unlike an
    // ordinary check without the flag.
    TYClass_Record* imported = AddRow(*table, {nullptr, "25:00", "31.02.2020"});
    TYClass_Record* skipped = AddRow(*table, {nullptr, "25:00"});
    // The run must pass over a row that has nowhere to report its faults.
    AddRow(*table, {nullptr, "25:00"});  // no import information
    QuarvoPtr<ImportInfo> ownedA = TY_Quarvo::CreateRoot<ImportInfo>();
    // The plain pointer is taken before the row receives the object; afterwards the owning pointer
    // is empty. It stays usable because the table, and with it the row, outlives the checks below.
    ImportInfo* a = ownedA.get();
    imported->SetRecordClassData(std::move(ownedA));
    QuarvoPtr<ImportInfo> ownedB = TY_Quarvo::CreateRoot<ImportInfo>();
    ImportInfo* b = ownedB.get();
    b->Import = false;
    skipped->SetRecordClassData(std::move(ownedB));
    // Holds field indexes, so the impossible date in field 2 goes unreported in the first run.
    const QList<int> ignore{2};
    table->EDIT_ValidateImportData(&ignore);
    EXPECT_EQ(a->Invalid, (QStringList{"0e", "1"}));
    EXPECT_TRUE(b->Invalid.isEmpty());
    // Reports are appended, so the list is emptied before the second run; otherwise the earlier
    // entries would stand in front.
    a->Invalid.clear();
    // A null list ignores no field, and the date now appears as "2".
    table->EDIT_ValidateImportData(nullptr);
    EXPECT_EQ(a->Invalid, (QStringList{"0e", "1", "2"}));
}

// Each row of a file is judged on its own: what one row's checks found
// (its fault, its message) never reaches the next, and every field's
// message names that field, however many rows come before it.
TEST_F(TableEditingTest, ImportValidationJudgesEveryRowOnItsOwn)
{
    auto table = MakeTable({{"NAME", "C", 10, 0}, {"VALUE", "N", 10, 2}, {"DAY", "D", 10, 0}});
    table->FieldDefs()->Field(0)->SetIsRequired(true);
    table->FieldDefs()->Field(0)->SetField_Long(QStringLiteral("Sample name"));
    table->FieldDefs()->Field(1)->SetField_Long(QStringLiteral("Measured value"));
    table->FieldDefs()->Field(2)->SetField_Long(QStringLiteral("Day taken"));
    std::vector<ImportInfo*> infos;
    // The rows in the braces are created from left to right, so infos[0] belongs to row "A" and
    // infos[3] to row "D".
    for (TYClass_Record* row :
         {AddRow(*table, {"A", "abc", "01.02.2020"}), AddRow(*table, {"B", "2.5", "01.02.2020"}),
          AddRow(*table, {nullptr, "3", "31.02.2020"}), AddRow(*table, {"D", "4", "02.02.2020"})}) {
        QuarvoPtr<ImportInfo> owned = TY_Quarvo::CreateRoot<ImportInfo>();
        infos.push_back(owned.get());
        row->SetRecordClassData(std::move(owned));
    }
    table->EDIT_ValidateImportData(nullptr);
    // Faulty and correct rows alternate: "abc" is no number in the first, and the third lacks its
    // name and has an impossible date. A fault carried over would show up in the second or the
    // fourth row.
    EXPECT_EQ(infos[0]->Invalid, (QStringList{"1"}));
    EXPECT_TRUE(infos[1]->Invalid.isEmpty());
    EXPECT_EQ(infos[2]->Invalid, (QStringList{"0e", "2"}));
    EXPECT_TRUE(infos[3]->Invalid.isEmpty());
    ASSERT_EQ(infos[0]->Messages.size(), 1);
    EXPECT_TRUE(infos[0]->Messages[0].contains(QStringLiteral("Measured value")))
        << infos[0]->Messages[0].toStdString();
    // Asserted before indexing, since reading a message that was not recorded would go out of
    // bounds.
    ASSERT_EQ(infos[2]->Messages.size(), 2);
    EXPECT_TRUE(infos[2]->Messages[0].contains(QStringLiteral("Sample name")))
        << infos[2]->Messages[0].toStdString();
    EXPECT_TRUE(infos[2]->Messages[1].contains(QStringLiteral("Day taken")))
        << infos[2]->Messages[1].toStdString();
}

// The import writes a value's message only when the value is invalid; each
// message it keeps is the one the field check gives the same value, on
// every kind of check (required, number, date, time, text length, the
// duplicate depth of a layer table, which replaces the message).
TEST_F(TableEditingTest, ImportValidationMessagesAreTheFieldChecksMessages)
{
    // Both kinds of table get the same rows. Depth 2 occurs as "2.0", "2,0" and "2", which counts
    // as a fault in the layer table, type 2, and not in type 0.
    for (const int tableType : {0, 2}) {
        SCOPED_TRACE(tableType);
        auto table = MakeTable({{"NAME", "C", 4, 0},
                                {"VALUE", "N", 10, 2},
                                {"DAY", "D", 10, 0},
                                {"SMPTIME", "C", 5, 0},
                                {"DEPTH", "N", 10, 2}},
                               tableType);
        table->FieldDefs()->Field(0)->SetIsRequired(true);
        table->FieldDefs()->Field(1)->SetField_Long(QStringLiteral("Measured value"));
        const std::vector<TYClass_Record*> rows = {
            AddRow(*table, {"A", "abc", "01.02.2020", "12:00", "2.0"}),
            AddRow(*table, {nullptr, "1,5", "31.02.2020", "25:00", "2,0"}),
            AddRow(*table, {"LONGER", "", "", "", "3"}),
            AddRow(*table, {"B", "7", "x", "1:2:3", "2"}),
        };
        std::vector<ImportInfo*> infos;
        for (TYClass_Record* row : rows) {
            QuarvoPtr<ImportInfo> owned = TY_Quarvo::CreateRoot<ImportInfo>();
            infos.push_back(owned.get());
            row->SetRecordClassData(std::move(owned));
        }
        table->EDIT_ValidateImportData(nullptr);
        TYClass_TableStructure* structure = table->GetTableStructure();
        int invalid = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            QStringList expected;
            for (int f = 0; f < table->FieldDefs()->Count(); ++f) {
                TTY_ValidInfo info;
                // Repeats the import's own preparation, so the field's long name is in the
                // message. The record is new for every field, which keeps an earlier verdict out
                // of the next one.
                structure->PrepareValidationInfo(f, info);
                // Needed to match the import, which checks read-only fields as well.
                info.CheckReadOnlyFields = true;
                table->Edit_ValidateStaticFieldContent(rows[r], info);
                if (!info.IsValid) expected << info.ErrorMessage;
            }
            invalid += int(expected.size());
            // Comparing whole lists catches missing and surplus messages as well as a wrong order;
            // both sides run through the fields by rising index.
            EXPECT_EQ(infos[r]->Messages, expected) << r;
        }
        // Keeps the comparison from passing on empty lists. Faults in both tables are "abc", the
        // missing name, 31.02.2020, 25:00, the six letters of "LONGER" in a field of four, and the
        // date "x".
        EXPECT_GE(invalid, 6);
    }
}

// ---- Storing and showing ----------------------------------------------------------------------------------

TEST_F(TableEditingTest, StoringEditedValues)
{
    TQuarvoFormatSettings german = QuarvoFormatSettings();
    // With a comma as separator, the text in the control and the stored text differ: "1,5" is
    // typed and "1.5" is stored.
    german.DecimalSeparator = QLatin1Char(',');
    SetQuarvoFormatSettings(german);
    auto table = MakeTable({{"NUM", "N", 10, 2}, {"TEXT", "C", 10, 0}, {"LOCKED", "C", 10, 0}});
    table->FieldDefs()->Field(2)->SetIsReadOnly(true);
    TYClass_Record* row = table->AppendRecord();
    QuarvoPtr<TYClass_IDList> updated = TY_Quarvo::CreateRoot<TYClass_IDList>();

    // The result tells whether the row changed. A change also marks the row for update and adds
    // the field's index to the list, which may be null as in the calls below.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 0, QStringLiteral("1,5"), 0, updated.get()));
    EXPECT_EQ(row->GetValue(0), QStringLiteral("1.5"));
    EXPECT_EQ(row->RecordState(), trst_update);
    EXPECT_TRUE(updated->HasID(0));
    // The state is put back by hand so that the next call can show it leaves an unchanged row
    // alone. "1.50" equals the stored "1.5" as a number, so neither text nor state is touched.
    row->SetRecordState(trst_read);
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 0, QStringLiteral("1.50"), 0, nullptr));
    EXPECT_EQ(row->RecordState(), trst_read);
    EXPECT_EQ(row->GetValue(0), QStringLiteral("1.5"));
    // Clearing a filled field is a change. A single space afterwards counts as empty too, so it
    // changes nothing.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 0, QString(), 0, nullptr));
    EXPECT_TRUE(row->GetValueEmpty(0));
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 0, QStringLiteral(" "), 0, nullptr));

    // Trailing spaces are dropped before storing, which is why "abc" is then no change.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 1, QStringLiteral("abc  "), 0, nullptr));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("abc"));
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 1, QStringLiteral("abc"), 0, nullptr));
    // A read-only field refuses the value quietly: the result is false and the field stays empty.
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 2, QStringLiteral("x"), 0, nullptr));
    EXPECT_TRUE(row->GetValueEmpty(2));

    // The edit control shows the locale's decimal separator.
    row->SetValue(0, QStringLiteral("2.345"));
    // Display rounds to the two decimals of the field, so 2.345 shows as "2,35". The edit control
    // keeps all three digits, because a rounded text would lose the last one when stored back.
    EXPECT_EQ(table->Edit_ContentToDisplayControl(row, 0), QStringLiteral("2,35"));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 0), QStringLiteral("2,345"));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 1), QStringLiteral("abc"));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 2), QString());
}

// ---- Dependent fields, duplication, insertion ------------------------------------------------------------

TEST_F(TableEditingTest, DataModelRulesFillDependentFields)
{
    Dictionaries dictionaries;
    TypeDictionary& sheets = dictionaries.Add(QStringLiteral("KDDGK5R"));
    auto table = MakeTable({{"INVID", "C", 16, 0},
                            {"HFINHOEH", "N", 10, 2},
                            {"HFINGHOE", "N", 10, 2},
                            {"XCOORD", "N", 12, 2},
                            {"YCOORD", "N", 12, 2},
                            {"DGK5", "C", 10, 0}},
                           0, QStringLiteral("kdstdagd"));
    TYClass_Record* row = AddRow(*table, {nullptr, "12.5"});
    QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
    QString message;
    // The height in field 1 is copied into the empty field 2, and the list receives index 2, the
    // field that was filled, not the one that was edited.
    table->Edit_FieldContentChanged(row, 1, calculated.get(), message);
    EXPECT_EQ(row->GetValue(2), QStringLiteral("12.5"));
    EXPECT_TRUE(calculated->HasID(2));
    row->SetValue(1, QStringLiteral("13"));
    table->Edit_FieldContentChanged(row, 1, calculated.get(), message);
    EXPECT_EQ(row->GetValue(2), QStringLiteral("12.5"));  // only into an empty field

    // A sheet needs both coordinates, so the first one alone must not lead to a lookup.
    row->SetValue(3, QStringLiteral("3500000"));
    table->Edit_FieldContentChanged(row, 3, calculated.get(), message);
    EXPECT_TRUE(sheets.SheetQueries.isEmpty());  // one coordinate missing
    row->SetValue(4, QStringLiteral("5800000"));
    table->Edit_FieldContentChanged(row, 4, calculated.get(), message);
    // The fields are passed as Y, then X: 5800000 from field 4 before 3500000 from field 3. As no
    // sheet is found, the caller gets a message.
    EXPECT_EQ(sheets.SheetQueries, (QList<double>{5800000, 3500000}));
    EXPECT_EQ(message, GetResString(2272));
    sheets.Sheet = QStringLiteral("4711-12");
    message.clear();
    // A change of either coordinate starts the lookup, here the X field. The message is cleared
    // beforehand to show that a successful lookup adds none.
    table->Edit_FieldContentChanged(row, 3, calculated.get(), message);
    EXPECT_EQ(row->GetValue(5), QStringLiteral("4711-12"));
    EXPECT_TRUE(message.isEmpty());

    auto borehole = MakeTable(
        {{"WDMETHOD", "C", 10, 0}, {"WLM1", "N", 10, 2}, {"WLR1", "N", 10, 2}, {"WATERDEPTH", "N", 10, 2}}, 0,
        QStringLiteral("Y1BORLOG"));
    // The first field holds the name of the column whose value becomes the water depth, matched
    // without regard to case: "wlr1" selects WLR1, so 4.5 is copied and not 3.5.
    TYClass_Record* b = AddRow(*borehole, {"wlr1", "3.5", "4.5"});
    borehole->Edit_FieldContentChanged(b, 0, nullptr, message);
    EXPECT_EQ(b->GetValue(3), QStringLiteral("4.5"));
    b->SetValue(1, QStringLiteral("3.7"));
    borehole->Edit_FieldContentChanged(b, 1, nullptr, message);  // not the chosen field
    EXPECT_EQ(b->GetValue(3), QStringLiteral("4.5"));
    // A change in the selected column does go through, and unlike the height rule above it
    // overwrites a value already there.
    b->SetValue(2, QStringLiteral("4.8"));
    borehole->Edit_FieldContentChanged(b, 2, nullptr, message);
    EXPECT_EQ(b->GetValue(3), QStringLiteral("4.8"));
    // Without a selected column the water depth has no source, so it is emptied instead of keeping
    // 4.8.
    b->SetValue(0, QString());
    borehole->Edit_FieldContentChanged(b, 0, nullptr, message);
    EXPECT_TRUE(b->GetValueEmpty(3));
}

TEST_F(TableEditingTest, CodesFillTheirTextFields)
{
    Dictionaries dictionaries;
    dictionaries.Add(QStringLiteral("GEM")).Add(QStringLiteral("G1"), QStringLiteral("Musterstadt"));
    auto order =
        MakeTable({{"GEMEINDESL", "C", 10, 0}, {"GEMEINDE", "C", 40, 0}}, 0, QStringLiteral("ZORDSEP3"));
    order->FieldDefs()->Field(0)->SetField_Dic(QStringLiteral("GEM"));
    TYClass_Record* row = AddRow(*order, {"G1"});
    QString message;
    order->Edit_FieldContentChanged(row, 0, nullptr, message);
    EXPECT_EQ(row->GetValue(1), QStringLiteral("Musterstadt"));
    row->SetValue(0, QStringLiteral("G9"));  // not in the dictionary: the text stays
    order->Edit_FieldContentChanged(row, 0, nullptr, message);
    EXPECT_EQ(row->GetValue(1), QStringLiteral("Musterstadt"));

    // Well backfill: the code's input long text, cut to the target's length.
    dictionaries.Add(QStringLiteral("VF"))
        .Add(QStringLiteral("K"), QStringLiteral("Kies"), QStringLiteral("Kiesfilter"));
    auto backfill = MakeTable({{"VFCODE", "C", 10, 0}, {"VFTYP", "C", 4, 0}}, 5);
    backfill->FieldDefs()->Field(0)->SetField_Dic(QStringLiteral("VF"));
    TYClass_Record* fill = AddRow(*backfill, {"K"});
    QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
    backfill->Edit_FieldContentChanged(fill, 0, calculated.get(), message);
    EXPECT_EQ(fill->GetValue(1), QStringLiteral("Kies"));
    // Filling the dependent field marks the row for update just as typing would; otherwise the
    // derived text might not be saved.
    EXPECT_EQ(fill->RecordState(), trst_update);
    EXPECT_TRUE(calculated->HasID(1));
    // A long text stored in the field: the text before "[".
    auto pipes = MakeTable({{"ELCODE", "C", 40, 0}, {"ELTYP", "C", 40, 0}}, 6);
    TYClass_FieldDef* code = pipes->FieldDefs()->Field(0);
    code->SetField_Dic(QStringLiteral("VF"));
    // With this input type the field holds the text with its code in brackets, so the name is
    // taken from the field itself. "Vollrohr [VR]" gives "Vollrohr", without the space before the
    // bracket.
    code->SetDictionaryInputType(TVKK_NoEditK);
    ASSERT_EQ(code->DictionaryInputType(), TVKK_NoEditK);
    TYClass_Record* pipe = AddRow(*pipes, {"Vollrohr [VR]"});
    pipes->Edit_FieldContentChanged(pipe, 0, nullptr, message);
    EXPECT_EQ(pipe->GetValue(1), QStringLiteral("Vollrohr"));
}

TEST_F(TableEditingTest, StoringDatesFromTheDateEditor)
{
    auto table = MakeTable({{"DAY", "D", 10, 0}, {"STAMP", "S", 23, 0}, {"SMPTIME", "C", 5, 0}});
    TYClass_Record* row = table->AppendRecord();
    double day = 0, time = 0;
    TryEncodeDate(2020, 5, 1, day);
    TryEncodeTime(8, 30, 0, 0, time);
    // With an empty text the value comes from the numeric date argument, where whole days and the
    // part of a day are added up. The date field keeps just the day, so passing the day without
    // 08:30 next is no change.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 0, QString(), day + time, nullptr));
    EXPECT_EQ(row->GetValue(0), QStringLiteral("01.05.2020"));
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 0, QString(), day, nullptr));
    // The same number is stored according to the field: the time stamp keeps the time down to
    // milliseconds, the five-character time field hours and minutes.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 1, QString(), day + time, nullptr));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("01.05.2020 08:30:00:000"));
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 2, QString(), day + time, nullptr));
    EXPECT_EQ(row->GetValue(2), QStringLiteral("08:30"));
    // Typed dates are normalised; a text that is no date stores nothing.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 0, QStringLiteral("02.05.2020"), 0, nullptr));
    EXPECT_EQ(row->GetValue(0), QStringLiteral("02.05.2020"));
    // The result is true although the date does not exist, because the previous value is removed.
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 0, QStringLiteral("31.02.2020"), 0, nullptr));
    EXPECT_TRUE(row->GetValueEmpty(0));
    // Time stamps: the same instant stores nothing; a text that is no
    // time stamp, typed or stored, never raises.
    EXPECT_FALSE(
        table->Edit_ContentFromControl(row, 1, QStringLiteral("01.05.2020 08:30:00:000"), 0, nullptr));
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 1, QStringLiteral("31.02.2020 08:30"), 0, nullptr));
    EXPECT_TRUE(row->GetValueEmpty(1));
    // Also no time stamp, but the field is already empty, so this time nothing changes and the
    // result is false.
    EXPECT_FALSE(table->Edit_ContentFromControl(row, 1, QStringLiteral("no stamp"), 0, nullptr));
    // Comparing old and new must cope with a stored text that cannot be read. The new stamp
    // replaces it, and "09:00" is completed to "09:00:00:000".
    row->SetValue(1, QStringLiteral("garbled"));
    EXPECT_TRUE(table->Edit_ContentFromControl(row, 1, QStringLiteral("02.05.2020 09:00"), 0, nullptr));
    EXPECT_EQ(row->GetValue(1), QStringLiteral("02.05.2020 09:00:00:000"));

    // The controls show dates in the configured order; a stored text that
    // is no date or time stamp shows as stored.
    row->SetValue(0, QStringLiteral("02.05.2020"));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 0), DMYToOrderedDateStr(QStringLiteral("02.05.2020")));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 1),
              DMYTimeToOrderedDateTimeStr(QStringLiteral("02.05.2020 09:00:00:000"), false));
    // A date with the year first is not in the stored order of day, month, year, so it is shown
    // untouched and the user can see what is really there.
    row->SetValue(0, QStringLiteral("2020-05-02"));
    row->SetValue(1, QStringLiteral("garbled"));
    EXPECT_EQ(table->Edit_ContentToEditControl(row, 0), QStringLiteral("2020-05-02"));
    EXPECT_EQ(table->Edit_ContentToDisplayControl(row, 1), QStringLiteral("garbled"));
}

TEST_F(TableEditingTest, TestNumbersOfSampleTables)
{
    Dictionaries dictionaries;
    TypeDictionary& types = dictionaries.Add(QStringLiteral("TESTTYPES"));
    types.Add(QStringLiteral("KV"), QStringLiteral("core"))
        .Add(QStringLiteral("SP"), QStringLiteral("spoon"));
    // Types with the same number share one sequence: KV and SP both have 1, WP has 2.
    types.TypeNumbers = {{"KV", 1}, {"SP", 1}, {"WP", 2}};
    auto table = MakeTable({{"INVID", "C", 16, 0},
                            {"TESTTYPE", "C", 5, 0},
                            {"INVNAME", "C", 10, 0},
                            {"INVZBEG", "N", 10, 2},
                            {"INVZEND", "N", 10, 2}},
                           9);
    table->FieldDefs()->Field(1)->SetField_Dic(QStringLiteral("TESTTYPES"));
    AddRow(*table, {nullptr, "KV", "1", "1.0"});
    AddRow(*table, {nullptr, "SP", "2", "2.0"});
    AddRow(*table, {nullptr, "WP", "3", "3.0"});  // another type number
    TYClass_Record* row = AddRow(*table, {nullptr, "KV", nullptr, "4.0"});
    // KV has 1 and SP has 2, so the next number in their sequence is 3. The "3" of the WP row does
    // not count.
    EXPECT_EQ(table->Edit_GetNewY1TestID(row), QStringLiteral("3"));

    types.SubNumbering = true;
    // At depth 2 the SP row named "2" already exists. With sub-numbering the new test there takes
    // that number with a letter, "2A"; the depths "2" and "2.0" match as numbers.
    row->SetValue(3, QStringLiteral("2"));
    EXPECT_EQ(table->Edit_GetNewY1TestID(row), QStringLiteral("2A"));
    // The letter is compared without regard to case, so "2a" occupies A and the result moves on to
    // B.
    AddRow(*table, {nullptr, "KV", "2a", "2.0"});
    EXPECT_EQ(table->Edit_GetNewY1TestID(row), QStringLiteral("2B"));

    // Changing the depth gives the empty name its number and the end depth its value.
    QuarvoPtr<TYClass_IDList> calculated = TY_Quarvo::CreateRoot<TYClass_IDList>();
    QString message;
    table->Edit_FieldContentChanged(row, 3, calculated.get(), message);
    EXPECT_EQ(row->GetValue(2), QStringLiteral("2B"));
    EXPECT_EQ(row->GetValue(4), QStringLiteral("2"));
    // The two entries are the name and the end depth; the edited begin depth is not among them.
    EXPECT_EQ(calculated->Count(), 2);

    // The dictionary answers -1 for this code, and the result is an empty name. A row with no type
    // at all, below, gives the same.
    row->SetValue(1, QStringLiteral("XX"));  // a type without a number
    EXPECT_EQ(table->Edit_GetNewY1TestID(row), QString());
    row->SetValue(1, QString());
    EXPECT_EQ(table->Edit_GetNewY1TestID(row), QString());
}

TEST_F(TableEditingTest, DuplicatedRowsLoseTheirIdentity)
{
    auto table = MakeTable({{"INVID", "C", 16, 0},
                            {"QUARVOGUID", "C", 38, 0},
                            {"CHARID", "C", 10, 0},
                            {"CLEAR", "C", 10, 0},
                            {"KEEP", "C", 10, 0}},
                           9);
    table->FieldDefs()->Field(2)->SetIsLocVarAutoCharID(true);
    table->FieldDefs()->Field(3)->SetIsLocVarClearField(true);
    TYClass_Record* row = AddRow(*table, {"P1", "{g}", "A1", "c", "k"});
    // Works on the rows already in the table: the identifier, the generated ID and the field
    // marked for clearing are emptied, while INVID stays because only the object as a whole is
    // being copied.
    table->BeforeDuplicateObject();
    EXPECT_EQ(Column(*table, 0), QStringList{"P1"});
    EXPECT_TRUE(row->GetValueEmpty(1) && row->GetValueEmpty(2) && row->GetValueEmpty(3));
    EXPECT_EQ(row->GetValue(4), QStringLiteral("k"));

    TYClass_Record* copy = AddRow(*table, {"P1", "{g}", "A1", "c", "k"});
    // Copied rows lose INVID as well, along with the two ID fields, so a copy cannot pass for its
    // source row.
    table->Edit_AfterRecordsDuplicate();
    EXPECT_TRUE(copy->GetValueEmpty(0) && copy->GetValueEmpty(1) && copy->GetValueEmpty(2));
    EXPECT_EQ(copy->GetValue(3), QStringLiteral("c"));  // only the object's duplicate clears these
}

TEST_F(TableEditingTest, InsertedCoreBoxRowsContinueTheDepth)
{
    auto table = MakeTable({{"INVID", "C", 16, 0}, {"DEPTH", "N", 10, 2}, {"DESCR", "C", 10, 0}}, 2,
                           QStringLiteral("ZOKKERN"));
    TYClass_Record* row = AddRow(*table, {nullptr, "3.4"});
    // The values go into the field definitions as defaults, not into the row that is passed. From
    // 3.4 the next box starts at the whole number 4, and the description gets a fixed text.
    table->Edit_BeforeInsertRecord(row);
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Def(), QStringLiteral("4"));
    EXPECT_EQ(table->FieldDefs()->Field(2)->Field_Def(), QStringLiteral("KLF"));
    // Same table type, but without that table name: the default stays empty, so the name decides
    // and not the type.
    auto other = MakeTable({{"INVID", "C", 16, 0}, {"DEPTH", "N", 10, 2}}, 2);
    other->Edit_BeforeInsertRecord(AddRow(*other, {nullptr, "3.4"}));
    EXPECT_TRUE(other->FieldDefs()->Field(1)->Field_Def().isEmpty());
}

// ---- Grid ------------------------------------------------------------------------------------------------

TEST_F(TableEditingTest, GridColumns)
{
    auto table = MakeTable({{"A", "C", 5, 0},
                            {"B", "C", 5, 0},
                            {"C", "C", 5, 0},
                            {"D", "C", 5, 0},
                            {"INVZEND", "N", 10, 2},
                            {"F", "C", 5, 0}},
                           9);
    QList<int> fields;
    int fixed = -1;
    // An empty list is filled with all the fields in order. The second result is a number of
    // columns, not an index: INVZEND at index 4 makes five fixed columns.
    table->EDIT_PrepareGridFields(fields, fixed);
    EXPECT_EQ(fields, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(fixed, 5);  // a sample table without a setting: up to INVZEND
    // A field marked as the last fixed one takes precedence over INVZEND: index 2 gives three
    // columns.
    table->FieldDefs()->Field(2)->SetIsLastFixedCol(true);
    table->EDIT_PrepareGridFields(fields, fixed);
    EXPECT_EQ(fixed, 3);
    // Columns are counted by place in the list, not by field index. Field 2 stands second in {5,
    // 2, 0}, so two are fixed.
    QList<int> some{5, 2, 0};
    table->EDIT_PrepareGridFields(some, fixed);
    EXPECT_EQ(fixed, 2);
    // The marked field is not shown, so no column is fixed.
    QList<int> without{0, 1};
    table->EDIT_PrepareGridFields(without, fixed);
    EXPECT_EQ(fixed, 0);

    table->FieldDefs()->Field(1)->SetIsReadOnly(true);
    EXPECT_TRUE(table->EDIT_CanEditField(0));
    EXPECT_FALSE(table->EDIT_CanEditField(1));
    // An index beyond the six fields is answered with false instead of being looked up.
    EXPECT_FALSE(table->EDIT_CanEditField(9));
    // This option on the table overrides the fields: field 0 could be edited a moment ago and now
    // cannot.
    table->Description()->SetTab_Opt(1u << 4);
    EXPECT_FALSE(table->EDIT_CanEditField(0));
}

// ---- Spell marks -----------------------------------------------------------------------------------------

TEST_F(TableEditingTest, SpellMarksOfNumbersAndChoiceLists)
{
    auto table = MakeTable({{"NUM", "N", 5, 0}});
    TQuarvoEditSpellChecker checker;
    // The text to examine travels in the checker and not in a row, so it can be marked while it is
    // still being typed.
    checker.Content = QStringLiteral("abc");
    TTY_ValidInfo info = Info(0);
    table->Edit_SpellFieldContent(checker, info);
    // Asserted because the next lines read the first mark. It covers the whole text "abc", since
    // none of it can belong to a number.
    ASSERT_EQ(checker.SpellElements.Count(), 1);
    EXPECT_EQ(checker.SpellElements.At(0)->ErrorString, QStringLiteral("abc"));
    EXPECT_EQ(checker.SpellElements.At(0)->ErrorType, mispct_Error);
    TQuarvoEditSpellChecker fine;
    fine.Content = QStringLiteral("12");
    // The same validation record is used again; marks are collected in the checker, so the new one
    // starts with none and "12" adds none.
    table->Edit_SpellFieldContent(fine, info);
    EXPECT_EQ(fine.SpellElements.Count(), 0);
}

}  // namespace
