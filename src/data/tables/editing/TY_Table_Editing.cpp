// The services the editors use on a table: validation of a cell and of a
// row, the texts for the edit and display controls, storing an edited
// text, the fields that follow a changed field, duplicated and inserted
// rows, test numbers and the grid's columns.
#include "data/tables/editing/Quarvo_EditMask.h"
#include "data/tables/editing/Quarvo_TableEditing.h"

#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// One switch for the whole program: the required test in ValidateFieldText reads it for each empty
// value, and it keeps its setting until the setter is called again.
bool GRequiredTest = true;

constexpr auto CRLF = QLatin1String("\r\n");

// Gives the field's validation options and has them prepared when there are none yet. The field
// must not be null, and the callers use the result without testing it.
TYClass_FieldValidate* OptionsOf(TYClass_FieldDef* Field)
{
    return Field->ValidateOptions() ? Field->ValidateOptions() : Field->PrepareValidationOptions();
}

QChar LocaleDecimal()
{
    return QuarvoFormatSettings().DecimalSeparator;
}

// A text read as a number with "," or "." as decimal separator.
bool ReadNumber(const QString& Text, double& Value)
{
    // Infinity and NaN count as no number, so the comparisons and roundings that follow work on
    // finite values. Value has a meaning only when the result is true.
    return TryStrToFloatPointOut(Text.trimmed(), Value) && std::isfinite(Value);
}

void SetField(TYClass_Record* Row, int Field, const QString& Value, TYClass_IDList* Changed)
{
    // FindFieldIndex results are passed in directly, and a negative index, a field the table
    // lacks, makes the call do nothing.
    if (Field < 0) return;
    Row->SetValue(Field, Value);
    if (Changed) Changed->AddNotExistingID(quint32(Field));
}

// The fixed field rules of some data models: a change of the source field
// copies its value into the target field when the target is empty. Kept in
// one table so that they stay visible as data-model rules.
struct TEmptyTargetCopyRule {
    // Names are compared without regard to case, and the rules of the table run in the order they
    // stand in.
    const char* Table;
    const char* Source;
    const char* Target;
};
constexpr TEmptyTargetCopyRule EmptyTargetCopyRules[] = {
    {"KDSTDAGD", "HFINHOEH", "HFINGHOE"}, {"KDSTDAGD", "ZCOORDB", "GHOEHE"},
    {"ZORDVEKT", "ZCOORDB", "GHOEHE"},    {"OSKWERT", "ZCOORDB", "GHOEHE"},
    {"FELTGEOA", "UID", "SUID"},
};
// A change of the code field stores the code's default long text of its dictionary.
struct TCodeLongTextRule {
    const char* Table;
    const char* CodeField;
    const char* TextField;
};
constexpr TCodeLongTextRule CodeLongTextRules[] = {
    {"ZORDSEP3", "GEMEINDESL", "GEMEINDE"},
    {"ZORDSEP3", "PROJEKTSL", "PROJEKT"},
    {"ZORDSEP3", "AUFGEBSL", "AUFGEB"},
    {"ZORDSEP3", "BFIRMASL", "BFIRMA"},
};
// The map-sheet code from coordinates, and the water depth chosen by its method field.
constexpr const char* MapSheetTable = "KDSTDAGD";
constexpr const char* MapSheetDictionary = "KDDGK5R";
constexpr const char* WaterDepthTable = "Y1BORLOG";
// The table whose inserted rows continue the depth of the current row.
constexpr const char* CoreBoxTable = "ZOKKERN";

bool Named(const QString& Name, const char* Expected)
{
    return Name.compare(QLatin1String(Expected), Qt::CaseInsensitive) == 0;
}

QString DisplayNumberText(const QString& Text)
{
    // Swaps the separator without reading the number: under a comma locale "1.5" becomes "1,5",
    // and a point in a text that is no number is replaced as well.
    const QChar sep = LocaleDecimal();
    if (sep == QLatin1Char('.')) return Text;
    QString t = Text;
    return t.replace(QLatin1Char('.'), sep);
}

// The leading digits of a test name and the rest.
void SplitTestName(const QString& Name, int& Number, QString& Rest)
{
    int i = 0;
    while (i < Name.size() && Name.at(i).isDigit())
        ++i;
    // "12B" splits into 12 and "B", while "B12" gives 0 and the whole name as the rest. A number
    // too large for int also gives 0.
    Number = i > 0 ? Name.left(i).toInt() : 0;
    Rest = Name.mid(i);
}

bool SameDepthText(const QString& A, const QString& B)
{
    double a = 0, b = 0;
    // Depths are compared by value when both can be read, so "1.50" and "1,5" are the same depth.
    // If either is no number, the trimmed texts decide.
    if (ReadNumber(A, a) && ReadNumber(B, b)) return a == b;
    return A.trimmed() == B.trimmed();
}

}  // namespace

bool QuarvoEditRequiredTest()
{
    return GRequiredTest;
}

void SetQuarvoEditRequiredTest(bool Value)
{
    GRequiredTest = Value;
}

// ---- Validation ------------------------------------------------------------------------------------

namespace {

// The checks of both field validations. The message begins with the
// field's name and the value; with MessageOnlyIfInvalid (a caller that
// reads the message of an invalid value alone) that head is written only
// when the value turns out invalid, or before any check of others that may
// read or replace the message, so that every message reads as before.
void ValidateFieldText(TYClass_Table& Table, TYClass_Record* Row, TTY_ValidInfo& Info, const QString& Text,
                       bool ContentChecks, QString* EditContent, bool MessageOnlyIfInvalid = false)
{
    // The result starts as valid, so an index without a field definition leaves here as a valid
    // value, with the message untouched.
    Info.IsValid = true;
    Info.InLayerValidType = rt_standard;
    Info.ShowF1Text = true;
    TYClass_FieldDefs* fields = Table.FieldDefs();
    TYClass_FieldDef* field = fields ? fields->Field(Info.InFieldIndex) : nullptr;
    if (!field) return;
    Info.InvalidClass = Row;
    bool headPending = true;
    // Puts the head in front of whatever the message already holds, and does so once. Written
    // early it stands before an empty message and the checks append to it; written late it is
    // placed before the text that a check has left.
    const auto writeHead = [&] {
        if (!headPending) return;
        headPending = false;
        const QString shown = field->FieldTypeNumeric() ? DisplayNumberText(Text) : Text;
        Info.ErrorMessage = GetResStringColon(5896) + QLatin1Char(' ') + Info.InFieldLongName + CRLF +
                            GetResStringColon(4716) + QLatin1Char(' ') + shown + CRLF + CRLF +
                            Info.ErrorMessage;
    };
    // The old message has to go first, because writeHead keeps existing text behind the head and
    // would carry over the message of an earlier check.
    Info.ErrorMessage.clear();
    if (!MessageOnlyIfInvalid) writeHead();

    // The checks are a lambda so that their early returns leave the checks alone and the late head
    // at the end of the function is still written.
    const auto checks = [&] {
        TYClass_FieldValidate* options = OptionsOf(field);
        const TVAL_VType type = options->ValidateType();
        const TVAL_InpFldType inputType = field->DictionaryInputType();
        // Read-only fields are passed over unless the caller asks for them. Links and fields of
        // the input type TVQK_Multi are checked even when they are read-only.
        if (!Info.CheckReadOnlyFields && options->ValidateFieldIsReadOnly() && type != VLinkV &&
            inputType != TVQK_Multi)
            return;

        // True means that emptiness is no objection: the value is filled, the field is not
        // required or the required test is switched off. False has already recorded the error, so
        // the caller just stops.
        const auto required = [&](bool Empty) {
            if (!Empty || !field->IsRequired() || !QuarvoEditRequiredTest()) return true;
            Info.IsValid = false;
            Info.InvalidEmpty = true;
            Info.ErrorMessage += GetResString(1637);
            return false;
        };
        const auto fail = [&](const QString& Message) {
            Info.IsValid = false;
            Info.ErrorMessage += Message;
        };
        if (type == VMemoV) {
            required(Text.isEmpty());
            return;
        }
        // An empty value ends here in either case, as an error when the field is required and as
        // valid otherwise. The checks below can rely on a text that is not empty.
        if (!required(Text.isEmpty()) || Text.isEmpty()) return;

        switch (type) {
        case VPxPV: {
            const TQuarvoEditMask mask(options->ValidatePicture());
            // An untouched mask edit hands over its literals and blanks, not an empty text. It is
            // treated as empty, since Matches would otherwise reject an optional field for its
            // unfilled required positions. Both sides are trimmed because the blank character may
            // be a space.
            if (Text.trimmed() == mask.EmptyText().trimmed()) {
                required(true);
                return;
            }
            if (!mask.Matches(Text)) fail(GetResStringFmt(1638, {mask.DisplayText()}));
            return;
        }
        case VRealV: {
            double v = 0;
            // ContentChecks is false while a text from the edit control is validated, so number
            // and date forms are tested on stored content only. The time check below runs in both
            // cases. These cases break instead of returning so that the depth test at the end is
            // still reached.
            if (ContentChecks && !ReadNumber(Text, v)) fail(GetResString(8777));
            break;
        }
        case VPxDate:
            if (ContentChecks && !IsValidDMYDate(Text)) fail(GetResStringFmt(1645, {Text}));
            break;
        case VPxDateTime:
            if (ContentChecks && !IsValidDMYDateTime(Text)) fail(GetResStringFmt(1645, {Text}));
            break;
        case VPxTime:
            if (!IsValidTimeText(Text)) fail(GetResStringFmt(8896, {Text}));
            break;
        default:
            // A text that is too long ends the checks here, before the table's handler and the
            // dictionary see it.
            if (ContentChecks && field->FieldTypeType() == quarft_Text && Text.size() > field->Field_Len()) {
                fail(GetResStringFmt(8894, {qint32(field->Field_Len())}));
                return;
            }
            // The checks below may read or replace the message.
            writeHead();
            if (Table.OnGetExtendedValidationInfo) Table.OnGetExtendedValidationInfo(&Table, Row, Info);
            if (inputType != TV_NoDict) {
                // The dictionary check may change this copy. The change goes back to the caller
                // only when it passed an edit content; for stored values it is dropped.
                QString corrected = EditContent ? *EditContent : Text;
                field->DictionaryContentValidate(Text, ContentChecks, corrected, Info);
                if (EditContent) *EditContent = corrected;
            } else if (type == VStrLV) {
                if (!options->HasDictionaryLongItem(Text)) fail(GetNotInListMessage(Info.ShowF1Text));
            } else if (type == VRangeV) {
                field->ValidateRange(Text, Info);
            }
        }
        // The depth-to field of a layer table is a number field (VRealV) as
        // often as not: its duplicate test follows whichever checks it has.
        if (!Info.IsValid) return;
        // The duplicate test applies to the depth-to field of tables of type 2 without layer
        // components, and only to a value that passed its own checks, so an earlier error message
        // is not replaced.
        const TYClass_TableStructure* structure = Table.GetTableStructure();
        if (Table.TableType() == 2 && !Table.HasLayerComponents() &&
            Info.InFieldIndex == structure->GetDepthToFldNr()) {
            // Edit_ValidDuplicateDepths assigns the message instead of appending to it, so it
            // replaces the head. Writing the head first also marks it as done, which keeps the
            // last line of this function from putting it before the duplicate message.
            writeHead();
            Table.Edit_ValidDuplicateDepths(Row, Info, Text);
        }
    };
    checks();
    if (!Info.IsValid) writeHead();
}

}  // namespace

void TYClass_Table::Edit_ValidateFieldContent(TYClass_Record* AValidateRecord, TTY_ValidInfo& AValidInfo,
                                              QString& AEditContent)
{
    // A copy is needed: the dictionary check writes to AEditContent while the checks are still
    // reading the text.
    const QString text = AEditContent;
    // What the control shows of the stored content (several codes shown as
    // their texts) is checked as the record holds it.
    const TYClass_FieldDef* field = FieldDefs() ? FieldDefs()->Field(AValidInfo.InFieldIndex) : nullptr;
    const QString stored = AValidateRecord && field && field->IsDicField()
                               ? AValidateRecord->GetValue(AValidInfo.InFieldIndex)
                               : QString();
    // When the control still shows the stored codes as their texts, the stored value is validated
    // with the full content checks and the edit content stays as it is. Validating the shown text
    // would look up a joined text that has no code of its own.
    if (!stored.isEmpty() && text == field->DictionaryContentToControl(stored) && text != stored) {
        ValidateFieldText(*this, AValidateRecord, AValidInfo, stored, true, nullptr);
        return;
    }
    ValidateFieldText(*this, AValidateRecord, AValidInfo, text, false, &AEditContent);
}

void TYClass_Table::Edit_ValidateStaticFieldContent(TYClass_Record* AValidateRecord,
                                                    TTY_ValidInfo& AValidInfo)
{
    // Without a record the value counts as empty, so a required field is reported as missing.
    const QString text = AValidateRecord ? AValidateRecord->GetValue(AValidInfo.InFieldIndex) : QString();
    ValidateFieldText(*this, AValidateRecord, AValidInfo, text, true, nullptr);
}

void TYClass_Table::EDIT_ValidateStaticRecordContent(TYClass_Record* AValidateRecord,
                                                     const QList<int>& AFields, TTY_ValidInfo& AValidInfo)
{
    const TYClass_TableStructure* structure = GetTableStructure();
    for (int field : AFields) {
        // The info is prepared anew for each field. Checking stops at the first invalid one, and
        // AValidInfo then describes that field; an empty field list leaves it unchanged.
        structure->PrepareValidationInfo(field, AValidInfo);
        Edit_ValidateStaticFieldContent(AValidateRecord, AValidInfo);
        if (!AValidInfo.IsValid) return;
    }
}

void TYClass_Table::EDIT_ValidateImportData(const QList<int>* AIgnoreFields)
{
    TYClass_TableStructure* structure = GetTableStructure();
    // The options are prepared for the whole structure before the infos, and then the rows are run
    // through with both in place.
    structure->PrepareValidationOptions();
    const int fieldCount = FieldDefs() ? FieldDefs()->Count() : 0;
    // What a field's check starts from depends on the field alone: made
    // once per field, not once per value of a file of many rows.
    std::vector<TTY_ValidInfo> prepared(size_t(std::max(fieldCount, 0)));
    std::vector<char> ignored(prepared.size(), 0);
    for (int f = 0; f < fieldCount; ++f) {
        structure->PrepareValidationInfo(f, prepared[size_t(f)]);
        // Without this, ValidateFieldText would pass over most read-only fields, and imported
        // values in them would go unchecked.
        prepared[size_t(f)].CheckReadOnlyFields = true;
        ignored[size_t(f)] = AIgnoreFields && AIgnoreFields->contains(f);
    }
    for (int i = 0; i < GetRecordCount(); ++i) {
        TYClass_Record* row = GetRecord(i);
        // Rows without import information give a null pointer here and are skipped, as are rows
        // that are to be neither added nor updated.
        auto* import = dynamic_cast<IQuarvoImportRecordInfo*>(row->RecordClassData());
        if (!import || !import->ImportStateNewOrUpdate()) continue;
        for (int f = 0; f < fieldCount; ++f) {
            if (ignored[size_t(f)]) continue;
            // Each value starts from a fresh copy. The check sets InvalidEmpty but does not clear
            // it, so a shared info would carry the mark of one row's empty value into the next
            // row.
            TTY_ValidInfo info = prepared[size_t(f)];
            // Only an invalid value's message is kept: the message of a valid
            // one is not written (it was a third of the check's time).
            ValidateFieldText(*this, row, info, row->GetValue(info.InFieldIndex), true, nullptr, true);
            // The errors go to the row itself and the loop runs on, so one pass collects all
            // invalid fields of all rows instead of stopping at the first.
            if (!info.IsValid) import->SetValueInvalid(f, info.InvalidEmpty, info.ErrorMessage);
        }
    }
}

void TYClass_Table::Edit_SpellFieldContent(TQuarvoEditSpellChecker& AEditSpellChecker,
                                           TTY_ValidInfo& AValidInfo)
{
    const QString content = AEditSpellChecker.Content;
    TYClass_FieldDef* field = FieldDefs() ? FieldDefs()->Field(AValidInfo.InFieldIndex) : nullptr;
    if (content.isEmpty() || !field) return;
    TYClass_FieldValidate* options = OptionsOf(field);
    const TVAL_InpFldType inputType = field->ControlDictionaryInputType();
    // The mark covers the whole content as one element, not the single word or character that is
    // wrong.
    const auto mark = [&](TSpellErrorType Kind) {
        AEditSpellChecker.SpellElements.Add(TSpellElement::Create(0, content, Kind));
    };
    switch (options->ValidateType()) {
    case VRangeV:
    case VRealV: {
        // ValidateRange and ValidateFloat write their result into the info they are given. A copy
        // takes it, so marking the text leaves the caller's validation result unchanged.
        TTY_ValidInfo probe = AValidInfo;
        const bool ok = options->ValidateType() == VRangeV ? field->ValidateRange(content, probe)
                                                           : field->ValidateFloat(content, probe);
        if (!ok) mark(mispct_Error);
        return;
    }
    case VDictV:
        // Codes are checked by the registered dictionary service, and only for the single and
        // multi code input types. With another input type or no registration the content stays
        // unmarked.
        if (inputType == TVQC_Single || inputType == TVQC_Multi)
            if (const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration())
                registration->ValidateCodeSpell(AEditSpellChecker, AValidInfo);
        return;
    case VDictComboV: {
        // Only the two input types without free editing must match the list. With any other type a
        // text that is not listed is accepted without a mark.
        if (inputType != TVKK_NoEditC && inputType != TVKK_NoEditK) return;
        const TDictionaryLongItem* listed = nullptr;
        // The comparison is exact, including case, and the first item with the text decides which
        // code the category test below uses.
        for (const TDictionaryLongItem& item : options->DictionaryLongItems())
            if (item.Text == content) {
                listed = &item;
                break;
            }
        if (!listed) {
            mark(mispct_Error);
            return;
        }
        const QString category = AValidInfo.InFieldDictionaryRestriction.InputCategory;
        // A listed text whose code lacks the wanted input category gets a warning, not an error.
        // Without a category or without a code there is nothing to compare.
        if (!category.isEmpty() && listed->Code && !listed->Code->CODE_HasInputCategory(category))
            mark(mispct_InputCategoryWarning);
        return;
    }
    default: return;
    }
}

bool TYClass_Table::Edit_ValidDuplicateDepths(TYClass_Record* AValidateRecord, TTY_ValidInfo& AValidInfo,
                                              const QString& ACurrentDepth) const
{
    const int depthTo = GetTableStructure()->GetDepthToFldNr();
    if (depthTo < 0) return true;
    double current = 0;
    // A depth that is no number cannot be a duplicate and passes; reporting the bad number is left
    // to the other checks.
    if (!ReadNumber(ACurrentDepth, current)) return true;
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        // The row being validated is left out by its address, as it would otherwise collide with
        // its own stored depth.
        if (row == AValidateRecord) continue;
        double other = 0;
        // Depths are compared as numbers, so "2.0" collides with "2,00". Rows whose depth cannot
        // be read are passed over.
        if (!ReadNumber(row->GetValue(depthTo), other) || other != current) continue;
        AValidInfo.IsValid = false;
        AValidInfo.InvalidClass = AValidateRecord;
        AValidInfo.ErrorMessage = GetResStringFmt(4749, {ACurrentDepth});
        return false;
    }
    return true;
}

// ---- Texts for the controls ---------------------------------------------------------------------------

namespace {

// Works out the edit text and the display text together, since the second follows from the first.
// They differ for a number that is edited with more decimals than it is displayed with, and for
// joined memos, where only the edit text is filled.
void ControlTexts(const TYClass_Table& Table, const TYClass_Record* Row, int FieldIndex, QString& Edit,
                  QString& Display)
{
    Edit.clear();
    Display.clear();
    if (!Row) return;
    const QString stored = Row->GetValue(FieldIndex);
    if (stored.isEmpty()) return;
    TYClass_FieldDef* field = Table.FieldDefs() ? Table.FieldDefs()->Field(FieldIndex) : nullptr;
    if (!field) {
        Edit = Display = stored;
        return;
    }
    TYClass_FieldValidate* options = OptionsOf(field);
    if (options->ValidateJoinedMemoInput()) {
        Edit = Row->GetValueJoinedByFieldNameToControl(field->Field_Name());
        return;
    }
    QString text = field->IsDicField() ? field->DictionaryContentToControl(stored) : stored;
    QString rounded;
    bool haveRounded = false;
    const QChar letter = field->Field_TypeC();
    // Mended: a stored text that is no date showed as 30.12.1899 (which
    // the edit then stored) and one that is no time stamp raised; both show
    // as stored.
    if (letter == QLatin1Char('D')) {
        // The date value 0 comes back for a text that is no date, but it is also the value of
        // 30.12.1899. A 0 is therefore taken as a date only when the text is exactly that day's
        // text.
        if (DMYStrToDate(text) != 0 || text == DateToDMYStr(0)) text = DMYToOrderedDateStr(text);
    } else if (letter == QLatin1Char('N')) {
        QString converted;
        // The unit conversion comes before the rounding because the number of decimals applies to
        // the value in the user's unit.
        field->UnitConvertFromBasic(text, FieldAllowUserEditUnit, converted, false, CurrentUserUnitSystem());
        text = converted;
        double value = 0;
        const bool isNumber = ReadNumber(text, value);
        if (options->ValidateType() == VRealV && isNumber) {
            const TYClass_TableDescription* description = Table.Description();
            if (field->EditExponent()) {
                text = FloatToStrExponentPoint(value);
            } else if (!(description && description->AllwaysShowContentDecimals())) {
                const int decimals = options->ValidateFloatMaxDec();
                rounded = FloatToStrFixedPoint(decimals, value);
                haveRounded = true;
                const int dot = text.indexOf(QLatin1Char('.'));
                // With two decimals allowed, "1.2345" has four of its own. If the field edits full
                // decimals, the edit keeps "1.2345" while the display gets the rounded text;
                // otherwise both get the rounded one.
                const int ownDecimals = dot < 0 ? 0 : int(text.size()) - dot - 1;
                if (!(field->EditFullDecimals() && ownDecimals > decimals)) text = rounded;
            }
        } else if (options->ValidateType() == VRangeV && isNumber && value == std::trunc(value)) {
            text = FloatToStrFixedPoint(0, value);
        }
        // The locale separator goes in last, because counting the decimals above looks for a
        // point.
        text = DisplayNumberText(text);
        if (haveRounded) rounded = DisplayNumberText(rounded);
    } else if (letter == QLatin1Char('S')) {
        // A failed conversion raises before the assignment takes place, so the text keeps its
        // stored form.
        try {
            text = DMYTimeToOrderedDateTimeStr(text, false);
        } catch (const EConvertError&) {
        }
    }
    Edit = text;
    Display = haveRounded ? rounded : text;
}

}  // namespace

QString TYClass_Table::Edit_ContentToEditControl(const TYClass_Record* AEditRecord, int AFieldIndex) const
{
    QString edit, display;
    ControlTexts(*this, AEditRecord, AFieldIndex, edit, display);
    return edit;
}

QString TYClass_Table::Edit_ContentToDisplayControl(const TYClass_Record* AEditRecord, int AFieldIndex) const
{
    QString edit, display;
    ControlTexts(*this, AEditRecord, AFieldIndex, edit, display);
    return display;
}

bool TYClass_Table::Edit_ContentFromControl(TYClass_Record* AEditRecord, int AFieldIndex,
                                            const QString& AEditContent, double AEditDateTime,
                                            TYClass_IDList* AUpdateFields)
{
    TYClass_FieldDef* field = FieldDefs() ? FieldDefs()->Field(AFieldIndex) : nullptr;
    if (!AEditRecord || !field) return false;
    TYClass_FieldValidate* options = OptionsOf(field);
    // Nothing is stored for these fields, whatever the control hands over, and false tells the
    // caller that the record is unchanged.
    if (options->ValidateFieldIsReadOnly() || field->ControlDictionaryInputType() == TVQK_Multi) return false;
    const QString stored = AEditRecord->GetValue(AFieldIndex);
    // The one way a single value gets into the record below: it stores the value, marks the record
    // as updated and lists the field once for the caller. It returns true so that a comparison can
    // be chained before it.
    const auto store = [&](const QString& Value) {
        AEditRecord->SetValue(AFieldIndex, Value);
        AEditRecord->SetRecordState(trst_update);
        if (AUpdateFields) AUpdateFields->AddNotExistingID(quint32(AFieldIndex));
        return true;
    };

    // A date control delivers its value as a number, which then takes precedence over the text.
    // The value 0 counts as no date and falls through to the text handling below, which is how a
    // cleared control empties the field.
    if (AEditDateTime > 0 && options->IsCxDateValidation()) {
        QString value;
        switch (options->ValidateType()) {
        case VPxDate: value = DateToDMYStr(std::floor(AEditDateTime)); break;
        case VPxDateTime: value = DateTimeToDMYStrMs(AEditDateTime); break;
        // The whole part of the value is the day and the fraction is the time: 45000.75 gives day
        // 45000 to the date case and 0.75, that is 18 hours, to this one.
        case VPxTime: value = TimeToHMStr(AEditDateTime - std::floor(AEditDateTime)); break;
        default: return false;
        }
        return value != stored && store(value);
    }

    QString text = AEditContent;
    // White space is removed at the end only; leading blanks belong to the content and are kept.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (options->ValidateJoinedMemoInput()) {
        // A joined memo is spread over several fields, so the record splits the text itself and
        // reports the fields it changed. Only the record state is left to set here.
        const bool changed =
            AEditRecord->SetValueJoinedByFieldNameFromControl(field->Field_Name(), text, AUpdateFields);
        if (changed) AEditRecord->SetRecordState(trst_update);
        return changed;
    }
    if (field->IsDicField()) {
        // What the control shows of the stored content is that content: a
        // text without a code of its own (several codes shown as their
        // texts) goes back as it was stored.
        if (!stored.isEmpty() && text == field->DictionaryContentToControl(stored)) return false;
        text = field->DictionaryContentFromControl(text);
    }
    const QChar letter = field->Field_TypeC();
    if (letter == QLatin1Char('D')) {
        text = text.isEmpty() ? QString() : LocaleDateTextToDMY(text);
        // A typed text that is no valid date is turned into an empty one. If the record held a
        // date, that is a change and the field is emptied.
        if (!text.isEmpty() && !IsValidDMYDate(text)) text.clear();
        return text != stored && store(text);
    }
    if (letter == QLatin1Char('N')) {
        QString converted;
        field->UnitConvertToBasic(text, FieldAllowUserEditUnit, converted, CurrentUserUnitSystem());
        // The text must be in the point form before it is compared and stored, and the conversion
        // may return it with the locale's separator.
        text = converted.replace(LocaleDecimal(), QLatin1Char('.'));
        double newValue = 0, oldValue = 0;
        const bool newIsNumber = ReadNumber(text, newValue);
        const bool oldIsNumber = ReadNumber(stored, oldValue);
        // A number goes in in the point form, whichever separator was typed.
        if (newIsNumber) text.replace(QLatin1Char(','), QLatin1Char('.'));
        // Numbers are compared by value, so typing "1,50" over a stored "1.5" is no change and the
        // stored text stays. If one side is no number the texts decide, and an empty side equals
        // only another empty one.
        bool same;
        if (text.isEmpty() || stored.isEmpty())
            same = text.isEmpty() && stored.isEmpty();
        else if (newIsNumber && oldIsNumber)
            same = newValue == oldValue;
        else
            same = text == stored;
        return !same && store(text);
    }
    if (letter == QLatin1Char('S')) {
        // Mended: a typed or stored text that is no date-time raised from
        // here. As with dates, a typed one normalises to empty; a stored one
        // differs from any new value.
        const auto stamp = [](const QString& Text, double& Value) {
            try {
                Value = DMYStrToDateTime(Text);
                return true;
            } catch (const EConvertError&) {
                return false;
            }
        };
        text = text.isEmpty() ? QString() : LocaleDateTimeTextToDMY(text);
        double newStamp = 0, oldStamp = 0;
        if (!text.isEmpty() && !stamp(text, newStamp)) text.clear();
        if (text.isEmpty() && stored.isEmpty()) return false;
        const bool oldIsStamp = !stored.isEmpty() && stamp(stored, oldStamp);
        // Two texts for the same moment are no change, even when they are written differently.
        // Otherwise the normalised form of the new stamp is stored, not the text as typed.
        if (!text.isEmpty() && oldIsStamp && newStamp == oldStamp) return false;
        return store(text.isEmpty() ? QString() : DateTimeToDMYStrMs(newStamp));
    }
    return text != stored && store(text);
}

// ---- Dependent fields ----------------------------------------------------------------------------------

void TYClass_Table::Edit_FieldContentChanged(TYClass_Record* AEditRecord, int AFieldIndex,
                                             TYClass_IDList* ACalculatedFields, QString& ACalculationMessage)
{
    TYClass_FieldDef* changed = FieldDefs() ? FieldDefs()->Field(AFieldIndex) : nullptr;
    if (!AEditRecord || !changed) return;
    const QString table = TableDescriptor();
    const QString name = changed->Field_Name();
    // The edited value is read from the record, so it must be stored before this method is called.
    // The rules below work from this one reading, and the method does not call itself for the
    // fields it fills, so a filled field does not trigger rules of its own.
    const QString value = AEditRecord->GetValue(AFieldIndex);
    // Gives the index of the target field if it exists and is empty, and otherwise -1, which
    // SetField ignores. A value that is already there is thus never overwritten through it.
    const auto emptyTarget = [&](const char* Target) {
        const int t = FindFieldIndex(QLatin1String(Target));
        return t >= 0 && AEditRecord->GetValueEmpty(t) ? t : -1;
    };

    for (const TEmptyTargetCopyRule& rule : EmptyTargetCopyRules)
        if (Named(table, rule.Table) && Named(name, rule.Source) && !value.isEmpty())
            SetField(AEditRecord, emptyTarget(rule.Target), value, ACalculatedFields);

    for (const TCodeLongTextRule& rule : CodeLongTextRules) {
        // Unlike the copy rules above, this replaces a text that is already there, as it has to
        // follow the code. Emptying the code, or a code without a long text, leaves the old text
        // standing.
        if (!Named(table, rule.Table) || !Named(name, rule.CodeField) || value.isEmpty()) continue;
        const int target = FindFieldIndex(QLatin1String(rule.TextField));
        const IQuarvoDictionary* dictionary = changed->DICT_GetDictionary();
        if (target < 0 || !dictionary) continue;
        const QString text = dictionary->SEARCH_DefaultLong(value, false);
        if (!text.isEmpty()) SetField(AEditRecord, target, text, ACalculatedFields);
    }

    if (Named(table, MapSheetTable) && (Named(name, "XCOORD") || Named(name, "YCOORD"))) {
        const int sheet = FindFieldIndex(QStringLiteral("DGK5"));
        const double x = AEditRecord->GetValueReal(FindFieldIndex(QStringLiteral("XCOORD")));
        const double y = AEditRecord->GetValueReal(FindFieldIndex(QStringLiteral("YCOORD")));
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        const IQuarvoDictionary* dictionary =
            registration ? registration->GetDictionaryByDescriptor(QLatin1String(MapSheetDictionary))
                         : nullptr;
        // A sheet code needs both coordinates, and 0 counts as not entered, so the first of the
        // two fields to be filled in changes nothing yet.
        if (sheet >= 0 && std::isfinite(x) && std::isfinite(y) && x != 0 && y != 0 && dictionary) {
            const QString code = dictionary->WOLT_GetDGK(y, x);
            if (code.isEmpty())
                ACalculationMessage = GetResString(2272);
            else
                SetField(AEditRecord, sheet, code, ACalculatedFields);
        }
    }

    if (Named(table, WaterDepthTable)) {
        const int waterDepth = FindFieldIndex(QStringLiteral("WATERDEPTH"));
        const int method = FindFieldIndex(QStringLiteral("WDMETHOD"));
        if (waterDepth >= 0 && method >= 0) {
            // The method field holds the name of another field of the record, the one the water
            // depth is taken from.
            const QString methodField = AEditRecord->GetValue(method);
            if (AFieldIndex == method) {
                if (methodField.isEmpty()) {
                    // Emptying the method empties the depth too. A chosen method whose source
                    // field is still empty leaves the depth as it was until that source is filled
                    // in.
                    SetField(AEditRecord, waterDepth, QString(), ACalculatedFields);
                } else {
                    const QString source = AEditRecord->GetValue(FindFieldIndex(methodField));
                    if (!source.isEmpty()) SetField(AEditRecord, waterDepth, source, ACalculatedFields);
                }
            } else if ((name.contains(QLatin1String("WLM"), Qt::CaseInsensitive) ||
                        name.contains(QLatin1String("WLR"), Qt::CaseInsensitive)) &&
                       Named(methodField, name.toLatin1().constData()) && !value.isEmpty()) {
                SetField(AEditRecord, waterDepth, value, ACalculatedFields);
            }
        }
    }

    const quint16 type = TableType();
    if (type == 9) {
        if (Named(name, "TESTTYPE") || Named(name, "INVZBEG") || Named(name, "INVNAME")) {
            const int testName = FindFieldIndex(QStringLiteral("INVNAME"));
            // A number is made only for an empty test name, so a name that was typed in stays. As
            // the name field itself is among the triggers, emptying it fetches a new number.
            if (testName >= 0 && AEditRecord->GetValueEmpty(testName)) {
                const QString id = Edit_GetNewY1TestID(AEditRecord);
                if (!id.isEmpty()) SetField(AEditRecord, testName, id, ACalculatedFields);
            }
        }
        if (Named(name, "INVZBEG") && !value.isEmpty())
            SetField(AEditRecord, emptyTarget("INVZEND"), value, ACalculatedFields);
    } else if (type >= 5 && type <= 7) {
        const char* target = Named(name, "VFCODE") ? "VFTYP" : Named(name, "ELCODE") ? "ELTYP" : nullptr;
        const int targetIndex = target ? FindFieldIndex(QLatin1String(target)) : -1;
        if (targetIndex >= 0 && !value.isEmpty()) {
            QString text;
            const TVAL_InpFldType inputType = changed->DictionaryInputType();
            if (inputType == TVKK_NoEditK || inputType == TVKK_EditK) {
                // These input types hold the long text itself, with an addition in brackets cut
                // off: "Sand [S]" gives "Sand". For the others the long text is looked up in the
                // dictionary by the code.
                text = value.section(QLatin1Char('['), 0, 0).trimmed();
            } else if (const IQuarvoDictionary* dictionary = changed->DICT_GetDictionary()) {
                dictionary->SEARCH_InputLong(value, text);
            }
            if (!text.isEmpty()) {
                TYClass_FieldDef* targetField = FieldDefs()->Field(targetIndex);
                // The text is cut to what the target field can hold; a maximum length of 0 or less
                // means no limit.
                const qint32 length = OptionsOf(targetField)->ValidateMaxLength();
                if (length > 0) text = text.left(length);
                SetField(AEditRecord, targetIndex, text, ACalculatedFields);
                AEditRecord->SetRecordState(trst_update);
            }
        }
    }
}

// ---- Duplicating and inserting ----------------------------------------------------------------------------

void TYClass_Table::BeforeDuplicateObject()
{
    if (!EmptyTableClassData()) TableClassData()->GUID_GenerateNew();
    TYClass_FieldDefs* fields = FieldDefs();
    if (!fields) return;
    // The fields to clear are found once, before the rows are run through, since the choice
    // depends on the definitions and not on the content.
    std::vector<int> cleared;
    for (int f = 0; f < fields->Count(); ++f) {
        const TYClass_FieldDef* field = fields->Field(f);
        if (field && (field->IsLocVarAutoCharID() || field->IsLocVarClearField() ||
                      Named(field->Field_Name(), "QUARVOGUID")))
            cleared.push_back(f);
    }
    for (int i = 0; i < GetRecordCount(); ++i)
        for (int f : cleared)
            GetRecord(i)->SetValue(f, QString());
}

void TYClass_Table::Edit_AfterRecordDuplicate(TYClass_Record* AEditRecord)
{
    TYClass_FieldDefs* fields = FieldDefs();
    if (!AEditRecord || !fields) return;
    const quint16 type = TableType();
    // The copy must not keep the identifier of the row it came from, or two rows would answer to
    // the same one.
    if (type == 6 || type == 9) AEditRecord->SetValue(FindFieldIndex(QStringLiteral("INVID")), QString());
    if (type == 17) AEditRecord->SetValue(FindFieldIndex(QStringLiteral("SMPID")), QString());
    for (int f = 0; f < fields->Count(); ++f) {
        const TYClass_FieldDef* field = fields->Field(f);
        // Fields marked by IsLocVarClearField keep their values here, whereas
        // BeforeDuplicateObject empties them when a whole object is duplicated.
        if (field && (field->IsLocVarAutoCharID() || Named(field->Field_Name(), "QUARVOGUID")))
            AEditRecord->SetValue(f, QString());
    }
}

void TYClass_Table::Edit_AfterRecordsDuplicate()
{
    for (int i = 0; i < GetRecordCount(); ++i)
        Edit_AfterRecordDuplicate(GetRecord(i));
}

void TYClass_Table::Edit_BeforeInsertRecord(const TYClass_Record* ACurrentRecord)
{
    if (!ACurrentRecord || !Named(TableDescriptor(), CoreBoxTable)) return;
    TYClass_FieldDefs* fields = FieldDefs();
    // The values go into the field definitions, not into a row, so they have to be set before the
    // new row is created. They stay there until something sets them again.
    if (TYClass_FieldDef* depth = fields->FindFieldDef(QStringLiteral("DEPTH"))) {
        const double to = ACurrentRecord->GetValueReal(GetTableStructure()->GetDepthToFldNr());
        // The new row starts one unit below the current one, written without decimals: a depth-to
        // of 4 gives "5". If the depth is no finite number, the definition keeps its previous
        // value.
        if (std::isfinite(to)) depth->SetField_Def(FloatToStrFixedPoint(0, to + 1));
    }
    if (TYClass_FieldDef* description = fields->FindFieldDef(QStringLiteral("DESCR")))
        description->SetField_Def(QStringLiteral("KLF"));
}

// ---- Test numbers ---------------------------------------------------------------------------------------

QString TYClass_Table::Edit_GetNewY1TestID(const TYClass_Record* AEditRecord) const
{
    const int typeField = FindFieldIndex(QStringLiteral("TESTTYPE"));
    const int nameField = FindFieldIndex(QStringLiteral("INVNAME"));
    const int depthField = FindFieldIndex(QStringLiteral("INVZBEG"));
    // An empty result means that no number can be made, because a field, the dictionary or the
    // test type is missing. The caller then leaves the name as it is.
    if (!AEditRecord || typeField < 0 || nameField < 0 || depthField < 0) return QString();
    const IQuarvoDictionary* dictionary = FieldDefs()->Field(typeField)->DICT_GetDictionary();
    const QString testType = AEditRecord->GetValue(typeField);
    if (!dictionary || testType.isEmpty()) return QString();
    bool subNumbering = false;
    const qint32 typeNumber = dictionary->TYPES_GetSampleTypeNumber(testType, subNumbering);
    if (typeNumber < 0) return QString();

    // Collects the numbers already taken by tests of the same type, and for types with
    // sub-numbering also the highest letter used at the same depth.
    std::set<int> used;
    bool atSameDepth = false;
    int sameDepthNumber = 0;
    QChar nextLetter;
    const QString depth = AEditRecord->GetValue(depthField);
    for (int i = 0; i < GetRecordCount(); ++i) {
        const TYClass_Record* row = GetRecord(i);
        if (row == AEditRecord) continue;
        bool ignored = false;
        const QString otherType = row->GetValue(typeField);
        // The type numbers are compared, not the texts, so different type texts with the same
        // number share one numbering.
        if (otherType.isEmpty() || dictionary->TYPES_GetSampleTypeNumber(otherType, ignored) != typeNumber)
            continue;
        int number = 0;
        QString rest;
        SplitTestName(row->GetValue(nameField), number, rest);
        // A name without leading digits enters as 0, which does not matter because the search for
        // a free number begins at 1.
        used.insert(number);
        if (!subNumbering || !SameDepthText(row->GetValue(depthField), depth)) continue;
        atSameDepth = true;
        sameDepthNumber = number;
        if (!rest.isEmpty()) {
            // The next letter follows the highest one found. With "3" and "3A" at the same depth
            // this is "B" and the result is "3B"; with "3" alone no letter is set and the result
            // is "3A".
            const QChar next(rest.at(0).toUpper().unicode() + 1);
            if (nextLetter.isNull() || next > nextLetter) nextLetter = next;
        }
    }
    if (atSameDepth)
        return QString::number(sameDepthNumber) +
               (nextLetter.isNull() ? QChar(QLatin1Char('A')) : nextLetter);
    // Takes the lowest free number, so gaps are filled: with 1, 2 and 4 in use the result is "3".
    int free = 1;
    while (used.count(free))
        ++free;
    return QString::number(free);
}

// ---- Grid -------------------------------------------------------------------------------------------------

void TYClass_Table::EDIT_PrepareGridFields(QList<int>& AGridFields, int& AFixedCols) const
{
    const TYClass_FieldDefs* fields = FieldDefs();
    // A list passed in by the caller keeps its fields and their order; only an empty one is filled
    // with every field of the table.
    if (AGridFields.isEmpty() && fields)
        for (int f = 0; f < fields->Count(); ++f)
            AGridFields << f;
    int last = fields ? fields->GetLastFixedCol() : -1;
    if (last < 0 && TableType() == 9) last = FindFieldIndex(QStringLiteral("INVZEND"));
    // The last fixed field is looked up in the grid's own order. For the grid fields 4, 2, 7 and
    // the last fixed field 2 the position is 1, which makes two fixed columns. If the grid does
    // not show that field, no column is fixed.
    const int position = last < 0 ? -1 : int(AGridFields.indexOf(last));
    AFixedCols = position < 0 ? 0 : position + 1;
}

bool TYClass_Table::EDIT_CanEditField(int AFieldIndex) const
{
    const TYClass_TableStructure* structure = GetTableStructure();
    // This option locks the whole table, whatever its fields allow.
    if (structure->HasTableOption(4)) return false;
    TYClass_FieldDef* field = FieldDefs() ? FieldDefs()->Field(AFieldIndex) : nullptr;
    if (!field) return false;
    // Both the field definition and its validation options can forbid editing, and one of them is
    // enough.
    return !field->IsReadOnly() && !OptionsOf(field)->ValidateFieldIsReadOnly();
}
