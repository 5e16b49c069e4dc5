/*
 * Checks how a field that takes its content from a code dictionary behaves: how its input type is
 * kept in option bits, which validation options follow from type, name and dictionary, how codes
 * and long texts are translated for the control, and which contents are refused. The fixture
 * registers a small SOIL dictionary and builds one field per case. Where a test needs the
 * validation options it calls PrepareValidationOptions first, because translation and checks
 * depend on what that call fills in. Numeric fields are tested in the same way, with digit counts
 * and ranges in place of a dictionary.
 */
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

// GoogleTest builds a new fixture object for each test, so a dictionary added inside one test,
// such as BROKEN or SEP, goes into that test's own FDictionaries and not into a shared one.
class FieldDictionaryTest : public TablesFixture {
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        // The three entries cover different cases: G has a third text that differs from its second
        // only by the capital, S has an empty third text, and U has neither a third nor a fourth.
        // The spelling, gravel or Gravel, tells which text was used, and sand shows that the
        // second steps in for an empty third.
        FDictionaries.Add(QStringLiteral("SOIL"))
            .Add(QStringLiteral("G"), QStringLiteral("gravel"), QStringLiteral("Gravel"),
                 QStringLiteral("Gr"))
            .Add(QStringLiteral("S"), QStringLiteral("sand"), QString(), QStringLiteral("Sa"))
            .Add(QStringLiteral("U"), QStringLiteral("silt"));
    }
    // Builds a root field for one case; the returned QuarvoPtr owns it. Length and Decimals are
    // cut to quint8, so they must lie between 0 and 255. With the default TV_NoDict the option
    // bits stay as they are.
    QuarvoPtr<TYClass_FieldDef> Field(const QString& Type, int Length, int Decimals,
                                      const QString& Dic = QString(), TVAL_InpFldType InputType = TV_NoDict)
    {
        QuarvoPtr<TYClass_FieldDef> f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        f->SetField_Name(QStringLiteral("F"));
        f->SetField_Type(Type);
        f->SetField_Len(quint8(Length));
        f->SetField_Dec(quint8(Decimals));
        f->SetField_Fmt();
        f->SetField_Dic(Dic);
        f->SetDictionaryInputType(InputType);
        return f;
    }
    static quint32 DictionaryBits(const TYClass_FieldDef& f)
    {
        return f.Field_Opt() &
               (FieldOptionBit(fob_DictionaryDropDown) | FieldOptionBit(fob_DictionaryOneCodeOnly) |
                FieldOptionBit(fob_DictionaryCodeToDB) | FieldOptionBit(fob_DictionaryRecodeDefaultText));
    }
    TTY_ValidInfo ValidInfoFor(const TYClass_FieldDef& f)
    {
        TTY_ValidInfo info;
        info.InFieldDictionary = f.Field_Dic();
        return info;
    }

    FakeDictionaryRegistration FDictionaries;
};

TEST_F(FieldDictionaryTest, InputTypesAreWrittenToTheirBitsAndReadBack)
{
    // bit 6 drop-down, bit 17, bit 7, bit 18.
    const struct {
        TVAL_InpFldType type;
        bool b6, b17, b7, b18;
    } cases[] = {
        {TVQC_Single, 0, 0, 1, 0},     {TVQC_Multi, 0, 0, 0, 0}, {TVQK_Single, 0, 1, 1, 0},
        {TVQK_SingleNorm, 0, 1, 1, 1}, {TVQK_Multi, 0, 1, 0, 0}, {TVKK_NoEditC, 1, 1, 0, 0},
        {TVKK_NoEditK, 1, 0, 0, 0},    {TVKK_EditK, 1, 0, 1, 0},
    };
    // Each type is set once with no bit on and once with bits 0 to 25 on. A setter that only
    // switched bits on would pass from 0 and fail from 0x03FFFFFF, for instance with TVQC_Multi,
    // which needs all four bits clear.
    for (const auto& c : cases)
        for (quint32 start : {0u, 0x03FFFFFFu}) {
            auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"));
            f->SetField_Opt(start);
            f->SetDictionaryInputType(c.type);
            SCOPED_TRACE(std::to_string(c.type) + " from " + std::to_string(start));
            EXPECT_EQ(f->DictionaryInputType(), c.type);
            const quint32 expected = (c.b6 ? FieldOptionBit(fob_DictionaryDropDown) : 0) |
                                     (c.b17 ? FieldOptionBit(fob_DictionaryCodeToDB) : 0) |
                                     (c.b7 ? FieldOptionBit(fob_DictionaryOneCodeOnly) : 0) |
                                     (c.b18 ? FieldOptionBit(fob_DictionaryRecodeDefaultText) : 0);
            EXPECT_EQ(DictionaryBits(*f), expected);
            // Only the four bits change; the dictionary stays.
            EXPECT_EQ(f->Field_Opt() & ~0x000600C0u, start & ~0x000600C0u);
            EXPECT_EQ(f->Field_Dic(), QStringLiteral("SOIL"));
        }
}

TEST_F(FieldDictionaryTest, NoDictionaryAndBitsSetByHand)
{
    auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_EditK);
    const quint32 before = f->Field_Opt();
    // TV_NoDict is not stored in the bits: setting it changes nothing, and it is read back once
    // the field has no dictionary name. The type set earlier therefore stays TVKK_EditK until the
    // name is emptied.
    f->SetDictionaryInputType(TV_NoDict);
    EXPECT_EQ(f->Field_Opt(), before);
    EXPECT_EQ(f->DictionaryInputType(), TVKK_EditK);
    f->SetField_Dic(QString());
    EXPECT_EQ(f->DictionaryInputType(), TV_NoDict);

    auto g = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQC_Single);
    g->SetDictionaryCodeToDB(true);
    EXPECT_EQ(g->DictionaryInputType(), TVQK_Single);

    // The measurement editor's inventory-ID field is prepared bit by bit.
    auto inv = Field(QStringLiteral("C"), 16, 0, QStringLiteral("SOIL"));
    inv->SetIsRequired(true);
    inv->SetDictionaryEditLongQuery(true);
    inv->SetDictionaryOneCodeOnly(true);
    inv->SetDictionaryRecodeDefaultText(true);
    EXPECT_EQ(inv->DictionaryInputType(), TVQK_SingleNorm);
    // Once the drop-down option is on, the same field reads as a choice list. With long text
    // editing off it is TVKK_NoEditC, although no call here takes back the recode option set
    // before.
    inv->SetDictionaryDropDown(true);
    inv->SetDictionaryEditLongText(false);
    EXPECT_EQ(inv->DictionaryInputType(), TVKK_NoEditC);
}

TEST_F(FieldDictionaryTest, DisplayTextsOfTheInputTypes)
{
    QStringList texts;
    TYClass_FieldDef::BuildDictionaryInputTypeList(texts);
    // The eight texts stand in the order of the case table in the first test: index 3 belongs to
    // TVQK_SingleNorm and index 7 to TVKK_EditK. TV_NoDict has a text of its own, a dash, outside
    // this list.
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts[0], QStringLiteral("One code, Display code"));
    EXPECT_EQ(texts[3], QStringLiteral("One code/Standard, Display long text of code"));
    EXPECT_EQ(texts[7], QStringLiteral("List of suggestions, Long text in the database"));
    EXPECT_EQ(TYClass_FieldDef::DictionaryInputTypeDescription(TV_NoDict), QStringLiteral("-"));
    auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQC_Multi);
    // The description is matched without regard to case, and one that fits no type leaves the
    // field's type as it was instead of resetting it.
    f->SetDictionaryInputTypeFromDescription(QStringLiteral("list of choices, code to database"));
    EXPECT_EQ(f->DictionaryInputType(), TVKK_NoEditC);
    f->SetDictionaryInputTypeFromDescription(QStringLiteral("nothing like it"));
    EXPECT_EQ(f->DictionaryInputType(), TVKK_NoEditC);
}

TEST_F(FieldDictionaryTest, ValidationOptionsFollowTypeAndInputType)
{
    FDictionaries.Add(QStringLiteral("BROKEN"));
    FDictionaries.Unusable << QStringLiteral("BROKEN");
    const struct {
        const char* name;
        const char* type;
        int len, dec;
        const char* dic;
        TVAL_InpFldType input;
        TVAL_VType vtype;
        // Codes and suggestions are stored as typed, so the field length of 30 limits them. Where
        // the control shows a long text but the field stores its code, as with TVQK_Single and
        // TVKK_NoEditC, that length says nothing about the typed text and 0 is expected.
        int maxLength;
        bool readOnly, missing, lookupEdit, mouseWheelOff;
    } cases[] = {
        {"F", "C", 30, 0, "", TV_NoDict, VNoV, 30, false, false, false, false},
        {"smptime", "C", 5, 0, "", TV_NoDict, VPxTime, 5, false, false, false, false},
        {"F", "C", 30, 0, "@Button", TV_NoDict, VUserBtn, 30, false, false, false, false},
        {"F", "C", 30, 0, "NOWHERE", TVQC_Single, VNoV, 0, true, true, false, false},
        {"F", "C", 30, 0, "BROKEN", TVQC_Single, VNoV, 0, true, true, false, false},
        {"F", "C", 30, 0, "SOIL", TVQC_Single, VDictV, 30, false, false, false, false},
        {"F", "C", 30, 0, "SOIL", TVQC_Multi, VDictV, 30, false, false, false, false},
        {"F", "C", 30, 0, "SOIL", TVQK_Single, VDictV, 0, false, false, false, false},
        {"F", "C", 30, 0, "SOIL", TVQK_Multi, VDictV, 0, true, false, false, false},
        {"INVID", "C", 30, 0, "SOIL", TVKK_NoEditC, VDictComboV, 0, false, false, false, true},
        {"F", "C", 30, 0, "SOIL", TVKK_EditK, VDictComboV, 30, false, false, true, false},
        {"F", "D", 10, 0, "", TV_NoDict, VPxDate, 0, false, false, false, false},
        {"F", "S", 20, 10, "", TV_NoDict, VPxDateTime, 0, false, false, false, false},
        {"F", "M", 0, 0, "", TV_NoDict, VMemoV, 0, false, false, false, false},
        {"F", "N", 10, 0, "", TV_NoDict, VRangeV, 10, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto f = Field(QString::fromLatin1(c.type), c.len, c.dec, QString::fromLatin1(c.dic), c.input);
        // The name has to be set before the options are prepared, because it takes part in the
        // choice: smptime with type C gives VPxTime, while F with the same type and no dictionary
        // gives VNoV.
        f->SetField_Name(QString::fromLatin1(c.name));
        const TYClass_FieldValidate* o = f->PrepareValidationOptions();
        SCOPED_TRACE(std::string(c.name) + " " + c.type + " " + c.dic + " " + std::to_string(c.input));
        // PrepareValidationOptions hands out the field's own options object, not a copy, and that
        // object points back to the field as its parent. The pointer is borrowed, and the caller
        // does not delete it.
        ASSERT_EQ(o, f->ValidateOptions());
        EXPECT_EQ(o->ParentQuarvo, f.get());
        EXPECT_EQ(o->ValidateType(), c.vtype);
        EXPECT_EQ(o->ValidateMaxLength(), c.maxLength);
        EXPECT_EQ(o->ValidateFieldIsReadOnly(), c.readOnly);
        EXPECT_EQ(o->ValidateDictionaryMissing(), c.missing);
        EXPECT_EQ(o->ValidateAllowLookupEdit(), c.lookupEdit);
        EXPECT_EQ(o->DisableMouseWheel(), c.mouseWheelOff);
    }
}

TEST_F(FieldDictionaryTest, ChoiceListsHoldTheLongTextsAndTranslateBothWays)
{
    auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_NoEditC);
    const TYClass_FieldValidate* o = f->PrepareValidationOptions();
    // The list holds the three entries of SOIL and one empty entry in front of them, which stands
    // for a field without content.
    ASSERT_EQ(o->DictionaryLongItems().size(), 4);
    EXPECT_TRUE(o->DictionaryLongItems()[0].Text.isEmpty());
    EXPECT_EQ(o->DictionaryLongItems()[1].Text, QStringLiteral("gravel"));
    // The code is found although its case differs, s for S. A text that belongs to no entry comes
    // back unchanged, so content foreign to the dictionary is not lost on its way through the
    // control.
    EXPECT_EQ(f->DictionaryContentToControl(QStringLiteral("s")), QStringLiteral("sand"));
    EXPECT_EQ(f->DictionaryContentFromControl(QStringLiteral("silt")), QStringLiteral("U"));
    EXPECT_EQ(f->DictionaryContentFromControl(QStringLiteral("clay")), QStringLiteral("clay"));

    auto multi = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQK_Multi);
    // The codes are split at the commas and translated one by one: G gives Gravel, X is unknown
    // and stays, the empty part between two commas is dropped, and S gives sand because its third
    // text is empty. The parts are joined again with a comma and a space.
    EXPECT_EQ(multi->DictionaryContentToControl(QStringLiteral("G, X,,S")),
              QStringLiteral("Gravel, X, sand"));
    auto single = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQK_Single);
    EXPECT_EQ(single->DictionaryContentToControl(QStringLiteral("G")), QStringLiteral("Gravel"));
    EXPECT_EQ(single->DictionaryContentFromControl(QStringLiteral("Gravel")), QStringLiteral("G"));
    auto codes = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQC_Single);
    EXPECT_EQ(codes->DictionaryContentToControl(QStringLiteral("G")), QStringLiteral("G"));

    // A rebuild empties the list first.
    f->SetField_Dic(QString());
    EXPECT_TRUE(f->PrepareValidationOptions()->DictionaryLongItems().isEmpty());
}

// A field whose codes are typed (the demo's soils) shown in a combo of long
// texts: the combo's conversion, with codes that differ in case only.
TEST_F(FieldDictionaryTest, ACodeFieldInACombo)
{
    // T and t are two entries here, so the lookup has to prefer the exact spelling. A match that
    // ignored case, enough for SOIL, could not tell Clay from clayey.
    FDictionaries.Add(QStringLiteral("SEP"))
        .Add(QStringLiteral("T"), QStringLiteral("Clay"))
        .Add(QStringLiteral("t"), QStringLiteral("clayey"))
        .Add(QStringLiteral("S"), QStringLiteral("Sand"));
    for (const TVAL_InpFldType type : {TVQC_Single, TVQC_Multi}) {
        SCOPED_TRACE(int(type));
        auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SEP"), type);
        TYClass_FieldValidate* o = f->PrepareValidationOptions();
        EXPECT_EQ(f->ControlDictionaryInputType(), type) << "a code edit until a combo shows it";
        EXPECT_EQ(f->DictionaryContentToControl(QStringLiteral("t")), QStringLiteral("t"));
        // The combo a mask makes: the field's list, the combo's conversion.
        TDictionaryLongItems items;
        FDictionaries.GetDictionaryByDescriptor(QStringLiteral("SEP"))->GetDefaultLongs(items, 0, 0, {});
        // Both values are set after PrepareValidationOptions, because that call chooses the type
        // and builds the list anew. From then on VDictComboV decides the conversion:
        // ControlDictionaryInputType gives TVKK_NoEditC although the field was built with a code
        // type.
        o->SetDictionaryLongItems(items);
        o->SetValidateType(VDictComboV);
        EXPECT_EQ(f->ControlDictionaryInputType(), TVKK_NoEditC);
        EXPECT_EQ(f->DictionaryContentToControl(QStringLiteral("T")), QStringLiteral("Clay"));
        EXPECT_EQ(f->DictionaryContentToControl(QStringLiteral("t")), QStringLiteral("clayey"));
        EXPECT_EQ(f->DictionaryContentFromControl(QStringLiteral("clayey")), QStringLiteral("t"));
        EXPECT_EQ(f->DictionaryContentFromControl(QStringLiteral("Sand")), QStringLiteral("S"));
        TTY_ValidInfo info = ValidInfoFor(*f);
        QString edit;
        f->DictionaryContentValidate(QStringLiteral("clayey"), false, edit, info);
        EXPECT_TRUE(info.IsValid) << "a long text of the list is valid in the control";
        info = ValidInfoFor(*f);
        f->DictionaryContentValidate(QStringLiteral("t"), true, edit, info);
        EXPECT_TRUE(info.IsValid) << "the record holds the code";
    }
}

TEST_F(FieldDictionaryTest, DictionaryContentsAreCheckedByInputType)
{
    QString edit;
    // Codes: the registration checks with the input type; an earlier message stays in front.
    auto codes = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQC_Single);
    TTY_ValidInfo info = ValidInfoFor(*codes);
    info.ErrorMessage = QStringLiteral("earlier. ");
    codes->DictionaryContentValidate(QStringLiteral("X"), false, edit, info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("earlier. not in SOIL"));
    // The number is the input type handed to the dictionary check. In this test 1 stands for one
    // code, 2 for several codes, 3 for one long text and 4 for the standard variant. A record
    // check of a field with one code arrives as 1 even if the control shows long texts.
    EXPECT_EQ(FDictionaries.CheckTypes.last(), 1);

    // A code typed where a long text is expected: valid, with the code's long text offered.
    auto longText = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQK_Single);
    info = ValidInfoFor(*longText);
    longText->DictionaryContentValidate(QStringLiteral("G"), false, edit, info);
    EXPECT_EQ(FDictionaries.CheckTypes.last(), 3);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(edit, QStringLiteral("Gravel"));
    // The record holds codes: checked as one code.
    info = ValidInfoFor(*longText);
    longText->DictionaryContentValidate(QStringLiteral("G"), true, edit, info);
    EXPECT_EQ(FDictionaries.CheckTypes.last(), 1);
    EXPECT_TRUE(info.IsValid);
    // The variable still held Gravel from the call before, so an empty text shows that the call
    // clears it when it has nothing to offer.
    EXPECT_TRUE(edit.isEmpty());

    auto norm = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQK_SingleNorm);
    info = ValidInfoFor(*norm);
    norm->DictionaryContentValidate(QStringLiteral("Sa"), false, edit, info);
    EXPECT_EQ(FDictionaries.CheckTypes.last(), 4);
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(edit, QStringLiteral("sand"));

    auto multi = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVQK_Multi);
    // The count is taken first to show that joined long texts from the control reach no dictionary
    // check at all. In the record the same field holds codes, so G,X is checked as several codes
    // and fails on X.
    const int calls = FDictionaries.CheckTypes.size();
    info = ValidInfoFor(*multi);
    multi->DictionaryContentValidate(QStringLiteral("anything"), false, edit, info);
    EXPECT_EQ(FDictionaries.CheckTypes.size(), calls);
    multi->DictionaryContentValidate(QStringLiteral("G,X"), true, edit, info);
    EXPECT_EQ(FDictionaries.CheckTypes.last(), 2);
    EXPECT_FALSE(info.IsValid);
}

TEST_F(FieldDictionaryTest, ChoiceListContentsAreCheckedAgainstCodesOrLongTexts)
{
    QString edit;
    auto c = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_NoEditC);
    TTY_ValidInfo info = ValidInfoFor(*c);
    c->DictionaryContentValidate(QStringLiteral("G"), true, edit, info);
    EXPECT_TRUE(info.IsValid);
    c->DictionaryContentValidate(QStringLiteral("Q"), true, edit, info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The entry cannot be found in the dictionary SOIL !"));
    // An empty field holds no code and is not refused as one.
    info = ValidInfoFor(*c);
    c->DictionaryContentValidate(QString(), true, edit, info);
    EXPECT_TRUE(info.IsValid);
    // In the control the long texts count.
    c->DictionaryContentValidate(QStringLiteral("sand"), false, edit, info);
    EXPECT_TRUE(info.IsValid);
    c->DictionaryContentValidate(QStringLiteral("S"), false, edit, info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, GetNotInListMessage(false));

    // TVKK_NoEditK stores the long text itself, so the code G in a record is refused, where
    // TVKK_NoEditC accepted it.
    auto k = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_NoEditK);
    info = ValidInfoFor(*k);
    k->DictionaryContentValidate(QStringLiteral("G"), true, edit, info);
    EXPECT_FALSE(info.IsValid);

    // Free text and missing dictionaries are not checked.
    auto free = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_EditK);
    info = ValidInfoFor(*free);
    free->DictionaryContentValidate(QStringLiteral("whatever"), true, edit, info);
    EXPECT_TRUE(info.IsValid);
    auto missing = Field(QStringLiteral("C"), 10, 0, QStringLiteral("NOWHERE"), TVKK_NoEditC);
    info = ValidInfoFor(*missing);
    missing->DictionaryContentValidate(QStringLiteral("whatever"), true, edit, info);
    EXPECT_TRUE(info.IsValid);
    // This test does not call PrepareValidationOptions for the field itself, so the options must
    // exist by now without such a call.
    EXPECT_TRUE(missing->ValidateOptions()->ValidateFieldIsReadOnly());
}

TEST_F(FieldDictionaryTest, FloatInputCountsDigitsAroundThePoint)
{
    auto f = Field(QStringLiteral("N"), 10, 2);
    const TYClass_FieldValidate* o = f->PrepareValidationOptions();
    ASSERT_EQ(o->ValidateType(), VRealV);
    // Ten places less two decimals and one for the point leave 7 before it. The sign takes one of
    // the 7: -1234567 needs eight and fails, -123456 needs seven and passes.
    EXPECT_EQ(o->ValidateFloatMaxPre(), 7);
    EXPECT_EQ(o->ValidateFloatMaxDec(), 2);
    EXPECT_TRUE(o->ValidateFloatSigned());
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"1234567.12", true}, {"12345678", false}, {"-1234567", false}, {"-123456", true}, {"1.234", false},
        {"1.5E3", true},      {"1.5E9", false},    {"abc", false},      {"", false},       {"+1.5", true},
    };
    // The digits are counted on the value and not on the text with its exponent: 1.5E3 is 1500
    // with four digits and passes, 1.5E9 has ten and fails. An empty text is no number and is
    // refused here too.
    for (const auto& c : cases) {
        TTY_ValidInfo info;
        EXPECT_EQ(f->ValidateFloat(QString::fromLatin1(c.text), info), c.valid) << c.text;
        EXPECT_EQ(info.IsValid, c.valid) << c.text;
    }
    TTY_ValidInfo info;
    f->ValidateFloat(QStringLiteral("1.234"), info);
    EXPECT_EQ(info.ErrorMessage,
              QStringLiteral("In this data field only numbers with up to 7 digits* before and 2 "
                             "digits after the decimal place are allowed (*including sign) ."));
    // With lower bounds the message names all four.
    f->ValidateOptions()->SetValidateFloatMinPre(1);
    info.Clear();
    f->ValidateFloat(QStringLiteral(".5"), info);
    EXPECT_TRUE(info.ErrorMessage.startsWith(QStringLiteral("Please give a number with 1 to 7 figures")));
    // Exponent notation allowed: the digits are not counted.
    f->ValidateOptions()->SetValidateFloatExponent(true);
    info.Clear();
    EXPECT_TRUE(f->ValidateFloat(QStringLiteral("1.23456E12"), info));
}

TEST_F(FieldDictionaryTest, IntegerRanges)
{
    auto f = Field(QStringLiteral("N"), 10, 0);
    f->PrepareValidationOptions();
    TTY_ValidInfo info;
    // No bounds are set yet, so a negative number passes. Once they are set, both ends belong to
    // the range: 10 passes and 11 does not.
    EXPECT_TRUE(f->ValidateRange(QStringLiteral("-5"), info));
    EXPECT_FALSE(f->ValidateRange(QStringLiteral("1.5"), info));
    EXPECT_EQ(info.ErrorMessage,
              QStringLiteral("In this data field only whole numbers without decimal places are allowed."));
    f->ValidateOptions()->SetValidateRangeMin(1);
    f->ValidateOptions()->SetValidateRangeMax(10);
    info.Clear();
    EXPECT_TRUE(f->ValidateRange(QStringLiteral("10"), info));
    EXPECT_FALSE(f->ValidateRange(QStringLiteral("11"), info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("This value lies outside the range from 1  to 10."));
}

TEST_F(FieldDictionaryTest, SpellCheckingForNumbersAndCodedFieldsOnly)
{
    const struct {
        const char* type;
        int len, dec;
        TVAL_InpFldType input;
        bool spell;
    } cases[] = {
        // What the table's spell check can judge: numbers by their range,
        // codes and list entries by their dictionary; free text never.
        {"C", 10, 0, TV_NoDict, false},   {"M", 0, 0, TV_NoDict, false},    {"N", 20, 4, TV_NoDict, true},
        {"N", 10, 0, TV_NoDict, true},    {"C", 10, 0, TVQC_Single, true},  {"C", 10, 0, TVQC_Multi, true},
        {"C", 10, 0, TVQK_Single, false}, {"C", 10, 0, TVKK_NoEditC, true}, {"C", 10, 0, TVKK_NoEditK, true},
        {"C", 10, 0, TVKK_EditK, false},
    };
    for (const auto& c : cases) {
        auto f = Field(QString::fromLatin1(c.type), c.len, c.dec,
                       c.input == TV_NoDict ? QString() : QStringLiteral("SOIL"), c.input);
        EXPECT_EQ(f->SupportSpellChecker(), c.spell) << c.type << " " << c.input;
    }
}

TEST_F(FieldDictionaryTest, ValidationOptionsAreCopiedWithTheField)
{
    auto f = Field(QStringLiteral("C"), 10, 0, QStringLiteral("SOIL"), TVKK_NoEditK);
    f->PrepareValidationOptions();
    QuarvoPtr<TY_Quarvo> copy = f->CreateRootClassCopy();
    // CreateRootClassCopy returns the base type, and this pointer only borrows what copy owns. The
    // copied options must be a second object whose parent is the copy; pointing back to f would
    // tie the copy to the settings and lifetime of its source.
    auto* field = static_cast<TYClass_FieldDef*>(copy.get());
    ASSERT_NE(field->ValidateOptions(), nullptr);
    EXPECT_NE(field->ValidateOptions(), f->ValidateOptions());
    EXPECT_EQ(field->ValidateOptions()->ParentQuarvo, field);
    EXPECT_EQ(field->ValidateOptions()->ValidateType(), VDictComboV);
    EXPECT_EQ(field->ValidateOptions()->DictionaryLongItems().size(), 4);
}

}  // namespace
