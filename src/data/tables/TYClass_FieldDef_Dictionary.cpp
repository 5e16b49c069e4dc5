// The dictionary input type of a field, its validation options and the
// checks of numbers and dictionary contents.
#include "core/QuarvoAsciiText.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"

namespace {

// Maps a field's option bits to one dictionary input type and back, and derives from that type how
// content is shown, stored and checked. The options object in FValidateOptions is shared state:
// PrepareValidationOptions fills it from the field definition, and the dictionary, float and range
// checks build it on first use if it is still absent. Content goes to the control as long text
// where the type calls for it, and comes back as a code. The checks report through ValidInfo,
// adding to its message and clearing IsValid on refusal.
bool InRange(int Value, int Low, int High)
{
    // Both bounds count as inside: with 0 to 2, the value 2 passes and 3 does not.
    return Value >= Low && Value <= High;
}

}  // namespace

// ---- Input type ------------------------------------------------------------------------------

TVAL_InpFldType TYClass_FieldDef::DictionaryInputType() const
{
    // An empty dictionary name decides alone; the option bits are not looked at then.
    if (Field_Dic().isEmpty()) return TV_NoDict;
    const bool dropDown = GetItemOption(QIdent::Field_Opt, fob_DictionaryDropDown);
    const bool bit7 = GetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly);
    const bool bit17 = GetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB);
    const bool bit18 = GetItemOption(QIdent::Field_Opt, fob_DictionaryRecodeDefaultText);
    if (dropDown) {
        // With the drop-down and code-to-DB bits both set, the one-code bit has no influence on
        // the result.
        if (bit17) return TVKK_NoEditC;
        return bit7 ? TVKK_EditK : TVKK_NoEditK;
    }
    if (bit17) {
        if (!bit7) return TVQK_Multi;
        // The recode bit matters only here, for a single code stored without a drop-down. In all
        // other combinations it is ignored.
        return bit18 ? TVQK_SingleNorm : TVQK_Single;
    }
    return bit7 ? TVQC_Single : TVQC_Multi;
}

// The inverse of DictionaryInputType: writes the option bits so that reading them back gives
// Value, provided the field names a dictionary. The comparisons rely on the order of the enum:
// TVQC types first, then TVQK, then TVKK. A new type has to be placed with that order in mind.
void TYClass_FieldDef::SetDictionaryInputType(TVAL_InpFldType Value)
{
    // TV_NoDict cannot be expressed in the bits, as it follows from an empty dictionary name, so
    // such a call changes nothing.
    if (Value == TV_NoDict || Value > TVKK_EditK) return;
    // Cleared up front for every type, so that only TVQK_SingleNorm ends with this bit set and no
    // earlier choice lingers.
    SetItemOption(QIdent::Field_Opt, fob_DictionaryRecodeDefaultText, false);
    if (Value <= TVQK_Multi) {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryDropDown, false);
        if (Value <= TVQC_Multi) {
            SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, false);
            SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, Value == TVQC_Single);
        } else {
            SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, true);
            // True for TVQK_Single and TVQK_SingleNorm alike; the recode bit set next is what
            // tells these two apart.
            SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, Value != TVQK_Multi);
            if (Value == TVQK_SingleNorm)
                SetItemOption(QIdent::Field_Opt, fob_DictionaryRecodeDefaultText, true);
        }
        return;
    }
    SetItemOption(QIdent::Field_Opt, fob_DictionaryDropDown, true);
    if (Value == TVKK_NoEditC) {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, true);
        // The reader ignores this bit for TVKK_NoEditC; clearing it gives the type one fixed bit
        // pattern.
        SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, false);
    } else {
        SetItemOption(QIdent::Field_Opt, fob_DictionaryCodeToDB, false);
        SetItemOption(QIdent::Field_Opt, fob_DictionaryOneCodeOnly, Value == TVKK_EditK);
    }
}

// The text doubles as a key: SetDictionaryInputTypeFromDescription finds the type by comparing
// against it. Two types with equal texts would therefore become indistinguishable there, and the
// first would win.
QString TYClass_FieldDef::DictionaryInputTypeDescription(TVAL_InpFldType Value)
{
    const QString comma = QStringLiteral(", ");
    switch (Value) {
    case TVQC_Single: return GetResString(5237) + comma + GetResString(5238);
    case TVQC_Multi: return GetResString(5239) + comma + GetResString(5240);
    case TVQK_Single: return GetResString(5237) + comma + GetResString(5241);
    case TVQK_SingleNorm:
        return GetResString(5237) + QLatin1Char('/') + GetResString(1833) + comma + GetResString(5241);
    case TVQK_Multi: return GetResString(5239) + comma + GetResString(5242);
    case TVKK_NoEditC: return GetResString(5244) + comma + GetResString(7837);
    case TVKK_NoEditK: return GetResString(5244) + comma + GetResString(5245);
    case TVKK_EditK: return GetResString(5246) + comma + GetResString(5245);
    default: return QStringLiteral("-");
    }
}

void TYClass_FieldDef::BuildDictionaryInputTypeList(QStringList& List)
{
    // Appends in enum order without clearing List, so entries already in it stay in front.
    // TV_NoDict is not offered.
    for (int t = TVQC_Single; t <= TVKK_EditK; ++t)
        List.append(DictionaryInputTypeDescription(TVAL_InpFldType(t)));
}

void TYClass_FieldDef::SetDictionaryInputTypeFromDescription(const QString& Text)
{
    // Descriptions are built anew from the resource strings for each comparison, so Text must come
    // from the same strings. Text that matches none leaves the options as they are.
    for (int t = TVQC_Single; t <= TVKK_EditK; ++t)
        if (DictionaryInputTypeDescription(TVAL_InpFldType(t)).compare(Text, Qt::CaseInsensitive) == 0) {
            SetDictionaryInputType(TVAL_InpFldType(t));
            return;
        }
}

// ---- Contents between the stored value and the edit control -----------------------------------

TVAL_InpFldType TYClass_FieldDef::ControlDictionaryInputType() const
{
    // Only the types without a drop-down can be overridden below; the rest are returned unchanged.
    const TVAL_InpFldType type = DictionaryInputType();
    if (type == TV_NoDict || type >= TVKK_NoEditC) return type;
    // A combo lists the long texts with their codes whatever the field's own
    // input type: what it shows is a long text, what it stores the code.
    return FValidateOptions && FValidateOptions->ValidateType() == VDictComboV ? TVKK_NoEditC : type;
}

// Turns the stored value into what the control shows. Wherever a translation is not possible,
// because options, dictionary or entry are absent, the content is passed on untranslated so that
// the user still sees the stored value.
QString TYClass_FieldDef::DictionaryContentToControl(const QString& Content) const
{
    const TVAL_InpFldType type = ControlDictionaryInputType();
    if (type == TVKK_NoEditC) {
        if (!FValidateOptions) return Content;
        // A result equal to Content is taken below as a sign that the list has no entry for it,
        // which is the case for a value made of several codes.
        const QString listed = FValidateOptions->GetDictionaryLongString(Content);
        // Several codes of a field that takes several (a combo shows one):
        // their texts, as a button edit of the field shows them.
        if (listed == Content && !Content.isEmpty() && DictionaryInputType() == TVQC_Multi)
            if (const IQuarvoDictionary* dictionary = DICT_GetDictionary())
                return dictionary->TRANSLATE_MultiCodeInputContent(Content);
        return listed;
    }
    const IQuarvoDictionary* dictionary = DICT_GetDictionary();
    if (!dictionary) return Content;
    switch (type) {
    case TVQK_Multi: return dictionary->TRANSLATE_MultiCodeInputContent(Content);
    case TVQK_Single:
    case TVQK_SingleNorm: {
        QString longText;
        return dictionary->SEARCH_InputLong(Content, longText) ? longText : Content;
    }
    default: return Content;
    }
}

// Turns the control's text back into the value to store. TVQK_Multi has no way back here: its
// translated text is returned as it is, which fits with PrepareValidationOptions making such
// fields read-only.
QString TYClass_FieldDef::DictionaryContentFromControl(const QString& Text) const
{
    const TVAL_InpFldType type = ControlDictionaryInputType();
    if (type == TVKK_NoEditC)
        return FValidateOptions ? FValidateOptions->GetDictionaryCodeString(Text) : Text;
    if (type != TVQK_Single && type != TVQK_SingleNorm) return Text;
    const IQuarvoDictionary* dictionary = DICT_GetDictionary();
    if (!dictionary) return Text;
    bool emptyClass = false;
    QString code;
    // Text for which no code is found is returned unchanged, leaving it to the validation to judge
    // it.
    return dictionary->SEARCH_CodeStringByInputLong(Text, QString(), emptyClass, code) ? code : Text;
}

// Checks either the stored value (CheckRecordContent true) or the text in the control. EditContent
// is filled only when a replacement text is offered. TVKK_EditK meets none of the branches, so its
// free text is accepted without a check.
void TYClass_FieldDef::DictionaryContentValidate(const QString& Content, bool CheckRecordContent,
                                                 QString& EditContent, TTY_ValidInfo& ValidInfo)
{
    EditContent.clear();
    // Must come before the input type is determined, since ControlDictionaryInputType reads the
    // options built here.
    TYClass_FieldValidate* options = FValidateOptions ? FValidateOptions.get() : PrepareValidationOptions();
    // Without a usable dictionary there is nothing to check against, and ValidInfo stays
    // untouched.
    if (options->ValidateDictionaryMissing()) return;
    // The record holds what the field stores; a control shows what its combo lists.
    const TVAL_InpFldType type = CheckRecordContent ? DictionaryInputType() : ControlDictionaryInputType();
    if (type >= TVQC_Single && type <= TVQK_Multi) {
        // checkType tells the registration how to read Content, while type keeps the field's own
        // kind for the decisions after the call. A stored TVQK_Single value, for example, is
        // checked as TVQC_Single.
        int checkType = type;
        if (CheckRecordContent) {
            // The record holds codes, whatever the control shows.
            if (type == TVQK_Single || type == TVQK_SingleNorm) checkType = TVQC_Single;
            if (type == TVQK_Multi) checkType = TVQC_Multi;
        } else if (type == TVQK_Multi) {
            // The control holds several translated texts here, which are not checked.
            return;
        }
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        if (!registration) return;
        // Kept so that messages of earlier checks stand in front of the one from this check.
        const QString before = ValidInfo.ErrorMessage;
        if (registration->ValidateDictionary(checkType, Content, ValidInfo)) return;
        ValidInfo.ErrorMessage = before + ValidInfo.ErrorMessage;
        if (type != TVQK_Single && type != TVQK_SingleNorm) return;
        // A code typed where a long text was expected: the code's long text is offered.
        if (const IQuarvoDictionary* dictionary = DICT_GetDictionary()) {
            const IQuarvoDictionaryCode* code = type == TVQK_SingleNorm
                                                    ? dictionary->SEARCH_SearchCodeByDefaultNormText(Content)
                                                    : dictionary->SEARCH_SearchCode(Content, false);
            if (code) {
                // The caller recognises the offer by a filled EditContent together with IsValid
                // being true again.
                EditContent = code->TranslationInputLong();
                ValidInfo.IsValid = true;
            }
        }
        return;
    }
    if (type == TVKK_NoEditC && CheckRecordContent) {
        // Mended: an empty field holds no code and is not refused as one.
        if (Content.isEmpty()) return;
        // Without a dictionary the code cannot be confirmed, so it is refused like an unknown one.
        const IQuarvoDictionary* dictionary = DICT_GetDictionary();
        QString extension;
        if (dictionary &&
            dictionary->SEARCH_CODEExistExt(Content, extension, ValidInfo.InFieldDictionaryRestriction))
            return;
        ValidInfo.IsValid = false;
        // If a default long text is found for the refused code, it is placed above the message,
        // separated by a blank line.
        const QString defaultLong = dictionary ? dictionary->SEARCH_DefaultLong(Content, false) : QString();
        if (!defaultLong.isEmpty()) ValidInfo.ErrorMessage += defaultLong + QStringLiteral("\r\n\r\n");
        ValidInfo.ErrorMessage += GetResStringFmt(1641, {Field_Dic()});
        return;
    }
    // TVKK_NoEditC arrives here only for control text, as its stored codes were handled above.
    // TVKK_NoEditK is checked against the listed long texts in both cases.
    if (type == TVKK_NoEditC || type == TVKK_NoEditK) {
        if (options->HasDictionaryLongItem(Content)) return;
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage += GetNotInListMessage(ValidInfo.ShowF1Text);
    }
}

// ---- Validation options -----------------------------------------------------------------------------

TYClass_FieldValidate* TYClass_FieldDef::PrepareValidationOptions()
{
    // An existing object is reset, not replaced, so pointers to it stay valid. The reset is needed
    // because the branches below set only what their field type requires.
    if (!FValidateOptions)
        FValidateOptions = TY_Quarvo::CreateRuntime<TYClass_FieldValidate>(this);
    else
        FValidateOptions->ResetSettings();
    TYClass_FieldValidate* o = FValidateOptions.get();
    const QChar letter = Field_TypeC();
    const QString dic = Field_Dic();
    if (letter == QLatin1Char('C')) {
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        if (dic.isEmpty()) {
            o->SetValidateMaxLength(Field_Len());
            if (SameTextAscii(Field_Name(), u"SMPTIME")) o->SetValidateType(VPxTime);
        } else if (dic.startsWith(QLatin1Char('@'))) {
            // Names beginning with @ are handled before the registration is asked, so they work
            // without a registered dictionary.
            o->SetValidateType(VUserBtn);
            o->SetValidateMaxLength(Field_Len());
        } else if (!registration || !registration->CanUseDictionary(dic)) {
            // The field can be shown but not edited, and the missing flag makes
            // DictionaryContentValidate return early.
            o->SetValidateFieldIsReadOnly(true);
            o->SetValidateDictionaryMissing(true);
        } else {
            // Cannot be TV_NoDict here, since the empty name was dealt with above.
            const TVAL_InpFldType type = DictionaryInputType();
            if (type >= TVKK_NoEditC) {
                o->SetValidateType(VDictComboV);
                if (SameTextAscii(Field_Name(), u"INVID")) o->SetDisableMouseWheel(true);
                if (type == TVKK_EditK) {
                    o->SetValidateAllowLookupEdit(true);
                    o->SetValidateMaxLength(Field_Len());
                }
                if (const IQuarvoDictionary* dictionary = DICT_GetDictionary()) {
                    TDictionaryLongItems items;
                    dictionary->GetDefaultLongs(items,
                                                DictionaryBuildListOption(dicblo_AddEmptyEntry) |
                                                    DictionaryBuildListOption(dicblo_DefineListLanguage),
                                                0, TDictionaryQueryRestriction());
                    o->SetDictionaryLongItems(items);
                }
            } else {
                o->SetValidateType(VDictV);
                if (type == TVQK_Multi) o->SetValidateFieldIsReadOnly(true);
                // Field_Len limits the stored code, so it is applied only where the control holds
                // codes. The TVQK types show long texts, which may be longer.
                if (type == TVQC_Single || type == TVQC_Multi) o->SetValidateMaxLength(Field_Len());
            }
        }
    } else if (letter == QLatin1Char('D')) {
        o->SetValidateType(VPxDate);
    } else if (letter == QLatin1Char('S')) {
        o->SetValidateType(VPxDateTime);
    } else if (letter == QLatin1Char('M')) {
        o->SetValidateType(VMemoV);
        o->SetValidateMaxLength(Field_Len());
    } else if (letter == QLatin1Char('N')) {
        if (Field_Dec() != 0) {
            o->SetValidateType(VRealV);
            quint8 formatOptions = 0;
            qint32 decimals = 0, length = 0;
            GetNumericSettings(FieldAllowUserEditUnit, CurrentUserUnitSystem(), formatOptions, decimals,
                               length);
            o->SetValidateFloatMinPre(0);
            // One place is taken off for the decimal separator: length 8 with 2 decimals leaves 5
            // places before it. The clamp keeps the value within quint8; length 2 with 2 decimals
            // gives -1, which would otherwise wrap to 255.
            o->SetValidateFloatMaxPre(quint8(std::clamp(length - decimals - 1, 0, 255)));
            o->SetValidateFloatMinDec(0);
            o->SetValidateFloatMaxDec(quint8(std::clamp(decimals, 0, 255)));
            o->SetValidateFloatSigned(true);
            o->SetValidateFloatExponent(EditExponent());
        } else {
            o->SetValidateType(VRangeV);
            // Equal bounds mean no limit to ValidateRange, so 0 and 0 let any integer through.
            o->SetValidateRangeMin(0);
            o->SetValidateRangeMax(0);
            o->SetValidateFloatMaxDec(0);
            o->SetValidateMaxLength(Field_Len());
        }
    }
    // Comes last and only ever sets the flag, so a read-only state chosen by a branch above is
    // kept.
    if (IsReadOnly()) o->SetValidateFieldIsReadOnly(true);
    return o;
}

// Recomputes just the two limits that depend on the unit system and leaves all other options
// alone, unlike a full rebuild. Options not built yet need nothing, because building them reads
// the current unit system.
void TYClass_FieldDef::UnitSystemChanged()
{
    if (!FValidateOptions || FValidateOptions->ValidateType() != VRealV) return;
    quint8 formatOptions = 0;
    qint32 decimals = 0, length = 0;
    GetNumericSettings(FieldAllowUserEditUnit, CurrentUserUnitSystem(), formatOptions, decimals, length);
    FValidateOptions->SetValidateFloatMaxPre(quint8(std::clamp(length - decimals - 1, 0, 255)));
    FValidateOptions->SetValidateFloatMaxDec(quint8(std::clamp(decimals, 0, 255)));
}

bool TYClass_FieldDef::ValidateFloat(const QString& Content, TTY_ValidInfo& ValidInfo)
{
    const TYClass_FieldValidate* o = FValidateOptions ? FValidateOptions.get() : PrepareValidationOptions();
    const QString text = DecimalSeparatorToPoint(Content).trimmed();
    double number = 0;
    bool valid = TryPointTextToDouble(text, number);
    // When exponents are allowed, being a readable number is enough and the places are not
    // counted.
    if (valid && !o->ValidateFloatExponent()) {
        const QString expanded = ExpandExponentNotation(text);
        const qsizetype dot = expanded.indexOf(QLatin1Char('.'));
        // For the expanded text 12.345 the point is at index 2, giving 2 places before and 6 - 2 -
        // 1 = 3 after, which is refused if only 2 decimals are allowed. Without a point the whole
        // text counts as before and 0 as after.
        const int before = int(dot < 0 ? expanded.size() : dot);
        const int after = int(dot < 0 ? 0 : expanded.size() - dot - 1);
        valid = InRange(before, o->ValidateFloatMinPre(), o->ValidateFloatMaxPre()) &&
                InRange(after, o->ValidateFloatMinDec(), o->ValidateFloatMaxDec());
    }
    if (valid) return true;
    ValidInfo.IsValid = false;
    // The message with all four limits is used only if a minimum is set; PrepareValidationOptions
    // sets both minimums to 0, which leads to the shorter one.
    if (o->ValidateFloatMinPre() != 0 || o->ValidateFloatMinDec() != 0)
        ValidInfo.ErrorMessage +=
            GetResStringFmt(1640, {qint32(o->ValidateFloatMinPre()), qint32(o->ValidateFloatMaxPre()),
                                   qint32(o->ValidateFloatMinDec()), qint32(o->ValidateFloatMaxDec())});
    else
        ValidInfo.ErrorMessage +=
            GetResStringFmt(8895, {qint32(o->ValidateFloatMaxPre()), qint32(o->ValidateFloatMaxDec())});
    return false;
}

bool TYClass_FieldDef::ValidateRange(const QString& Content, TTY_ValidInfo& ValidInfo)
{
    const TYClass_FieldValidate* o = FValidateOptions ? FValidateOptions.get() : PrepareValidationOptions();
    qint32 value = 0;
    // Text that is not an integer gets its own message, even if no range is set.
    if (!TryIntText(Content, value)) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage += GetResString(8897);
        return false;
    }
    const qint32 low = o->ValidateRangeMin(), high = o->ValidateRangeMax();
    // With bounds 1 and 10, the value 11 is refused. A range of exactly one value cannot be
    // expressed, since equal bounds switch the check off.
    if (low == high || InRange(value, low, high)) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage += GetResStringFmt(1639, {low, high});
    return false;
}

bool TYClass_FieldDef::SupportSpellChecker() const
{
    // The marks the editors show come from the table's spell check, which
    // judges numbers by the field's range and codes by their dictionary:
    // exactly these fields. Free text has nothing to be judged by.
    if (IsDouble()) return true;
    // The TVQK types and TVKK_EditK are not accepted by this switch and go on to the number tests.
    switch (DictionaryInputType()) {
    case TVQC_Single:
    case TVQC_Multi:
    case TVKK_NoEditC:
    case TVKK_NoEditK: return true;
    default: break;
    }
    // Numbers, whether or not the options are built yet.
    if (Field_TypeC() == QLatin1Char('N')) return true;
    // The options are only consulted, not built, as this method is const.
    if (FValidateOptions) {
        const TVAL_VType v = FValidateOptions->ValidateType();
        if (v == VRangeV || v == VRealV) return true;
    }
    return false;
}
