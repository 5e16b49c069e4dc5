/*
 * Checks which coded contents TDictionaryCodedContents accepts and, for the others, the error
 * number, position and message. Most tests go through the Validate helper, which runs the
 * multi-code check with a fresh record; others call ValidateDictionary, ValidateMultiCode or
 * ValidateCodeSpell directly. PETRO is built anew for each test, so options switched on a code or
 * its description do not reach other tests.
 */
#include "model/dictionaries/TDictionaryCodedContents.h"

#include "core/TY_ValidInfo.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/TDictionaryParseHelper.h"

namespace {

class CodedContentsValidateTest : public DictionariesTest::TCodedContentFixture {
protected:
    CodedContentsValidateTest()
    {
        // The delimiters include ":", so that "d:2.5" is cut into the code and its value. The code
        // d demands a number after a colon, t one in brackets; the other codes demand nothing.
        auto& dic = AddDictionary("PETRO", {{"mS"}, {"fs"}, {"d"}, {"t"}, {"x"}}, ",;()-:");
        Code(dic, "d")->SetCodeBaseOption(dcbo_SyntaxOptionColon, true);
        Code(dic, "t")->SetCodeBaseOption(dcbo_SyntaxOptionParenthesis, true);
        Petro = &dic;
    }
    TTY_ValidInfo Validate(const QString& Content, const char* Desc = "PETRO")
    {
        TTY_ValidInfo info;
        info.InFieldMaxLen = 254;
        info.InFieldDictionary = QString::fromLatin1(Desc);
        // IsValid is overwritten with the returned value, so the tests on it check what
        // ValidateDictionary returns.
        info.IsValid = Contents.ValidateDictionary(TVQC_Multi, Content, info);
        return info;
    }
    TYClass_Dictionary* Petro = nullptr;
    TDictionaryCodedContents Contents{Lookup};
};

TEST_F(CodedContentsValidateTest, CodedTextsGivePositionedErrors)
{
    struct TCase {
        const char* Content;
        int Number;  // 0: valid
        int Start;
        // -1 means that the length is not compared in this row.
        int Length = -1;
    };
    // Positions count from 0. In "mS(fs(x)" the inner bracket is closed, so the error names the
    // outer one at 2. "t(1.5 m),mS" passes because only the part before the blank must be a
    // number, and "1.5" passes as a plain number without any code.
    const TCase cases[] = {
        {",mS", 1853, 0},     {"(mS)", 0, 0},     {"-mS", 0, 0},         {"mS,fs,", 1853, 5},
        {"mS)", 1850, 2},     {"mS(fs", 1851, 2}, {"mS(fs(x)", 1851, 2}, {"'text", 1847, 0, 5},
        {"'a'b", 1848, 3},    {"'a',mS", 0, 0},   {"d:x", 1849, 2, 1},   {"d:2.5", 0, 0},
        {"d,mS", 1849, 0, 1}, {"t(1.5)", 0, 0},   {"t(1.5 m),mS", 0, 0}, {"t(x)", 1856, 0, 1},
        {"t,mS", 1856, 0, 1}, {"t(1.5", 1851, 1}, {"mS,yy", 1857, 3, 2}, {"mS,fs?", 0, 0},
        {"1.5", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Content);
        const TTY_ValidInfo info = Validate(QString::fromUtf8(c.Content));
        EXPECT_EQ(info.IsValid, c.Number == 0);
        // A valid row has no error fields to compare.
        if (c.Number == 0) continue;
        EXPECT_EQ(info.ErrorNumber, c.Number);
        EXPECT_EQ(info.ErrorStart, c.Start);
        if (c.Length >= 0) {
            EXPECT_EQ(info.ErrorLength, c.Length);
        }
        EXPECT_FALSE(info.ErrorMessage.isEmpty());
    }
}

TEST_F(CodedContentsValidateTest, UniqueCodesMainDelimiterAndLength)
{
    // The text is supplied with its placeholder, so the test can see the repeated code being
    // filled in.
    Texts.Set(3492, QStringLiteral("The code '%s' is already present."));
    Petro->Description()->SetOption(dico_UniqueCodeInput, true);
    TTY_ValidInfo twice = Validate(QStringLiteral("mS,fs,mS"));
    EXPECT_EQ(twice.ErrorNumber, 3492);
    EXPECT_EQ(twice.ErrorStart, 6);
    EXPECT_EQ(twice.ErrorMessage, QStringLiteral("The code 'mS' is already present."));
    // Switched off again to show that the same repetition is valid without the option.
    Petro->Description()->SetOption(dico_UniqueCodeInput, false);
    EXPECT_TRUE(Validate(QStringLiteral("mS,mS")).IsValid);

    AddDictionary("TWO", {{"a"}, {"b"}}, ";,", 1u << dico_TwoDelimiters);
    // The main delimiter may end a content, unlike the other one.
    EXPECT_TRUE(Validate(QStringLiteral("a;"), "TWO").IsValid);
    // Passes the test on the last character, since ";" may stand there, and then fails because ";"
    // occurs twice; the second is at 3.
    const TTY_ValidInfo main = Validate(QStringLiteral("a;b;"), "TWO");
    EXPECT_EQ(main.ErrorNumber, 1855);
    EXPECT_EQ(main.ErrorStart, 3);
    EXPECT_EQ(main.ErrorChar, u';');

    QString message;
    // One character over the limit of 254 that ValidateMultiCode sets itself.
    EXPECT_FALSE(Contents.ValidateMultiCode(QString(255, u'x'), QStringLiteral("PETRO"), message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(Contents.ValidateMultiCode(QStringLiteral("mS,fs"), QStringLiteral("PETRO"), message));
    // The message of the failed call before must have been cleared.
    EXPECT_TRUE(message.isEmpty());
    // ValidateMultiCode hands out only the message, so number and length are checked through a
    // direct call.
    TTY_ValidInfo longInfo;
    longInfo.InFieldMaxLen = 254;
    longInfo.InFieldDictionary = QStringLiteral("PETRO");
    EXPECT_FALSE(Contents.ValidateDictionary(TVQC_Multi, QString(255, u'x'), longInfo));
    EXPECT_EQ(longInfo.ErrorNumber, 8894);
    EXPECT_EQ(longInfo.ErrorLength, 255);
}

TEST_F(CodedContentsValidateTest, SingleCodesLongTextsAndUnloadedDictionaries)
{
    TTY_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("PETRO");
    EXPECT_TRUE(Contents.ValidateDictionary(TVQC_Single, QStringLiteral("mS"), info));
    EXPECT_TRUE(Contents.ValidateDictionary(TVQC_Single, QStringLiteral("mS?"), info));
    // A single field looks up the whole text as one code, so a list fails even though both of its
    // codes exist.
    EXPECT_FALSE(Contents.ValidateDictionary(TVQC_Single, QStringLiteral("mS,fs"), info));
    EXPECT_FALSE(info.ErrorMessage.isEmpty());
    // The record still holds the failure of the call before; an empty field must pass regardless.
    EXPECT_TRUE(Contents.ValidateDictionary(TVQC_Single, QString(), info));
    info.InFieldDictionary = QStringLiteral("NONE");
    EXPECT_TRUE(Contents.ValidateDictionary(TVQC_Multi, QStringLiteral("anything(("), info));
    // By long text: an unloaded dictionary cannot convert.
    EXPECT_FALSE(Contents.ValidateDictionary(TVQK_Single, QStringLiteral("Mittelsand"), info));
}

TEST_F(CodedContentsValidateTest, SEP3FieldsGoThroughTheSyntaxCheck)
{
    auto& petro = AddDictionary("S3PETRO", {{"mS"}, {"fS"}}, ",-()", 1u << dico_IsSEP3);
    // Both codes receive the type ID 1 that this type parameter declares.
    auto* main = petro.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    main->SetTypeID(1);
    main->SetTypeOption(2);
    for (const char* c : {"mS", "fS"})
        Code(petro, c)->CodeTypes()->Types()->AddID(1);
    TTY_ValidInfo info = Validate(QStringLiteral("mS,"), "S3PETRO");
    EXPECT_FALSE(info.IsValid);
    // The SEP3 check reports a trailing comma under the same number as the plain check and adds a
    // second number of its own.
    EXPECT_EQ(info.ErrorNumber, 1853);
    EXPECT_EQ(info.ErrorNumber2, 4008);
    EXPECT_EQ(info.InLayerValidType, rt_sep3);
    EXPECT_EQ(info.InLayerFieldData, QStringLiteral("mS,"));
    // The tree is gone once the check returns, so no pointer into it may be left.
    EXPECT_EQ(info.ErrorRelNode, nullptr);
    EXPECT_TRUE(Validate(QStringLiteral("mS,fS"), "S3PETRO").IsValid);
}

TEST_F(CodedContentsValidateTest, SpellMarksWrongCodesAndCategoryWarnings)
{
    // With the input category A, mS fits and fs draws a warning. The code t has no category set
    // here and is expected to stay unmarked.
    Code(*Petro, "fs")->SetCodeCategories(QStringLiteral("B"));
    Code(*Petro, "mS")->SetCodeCategories(QStringLiteral("A"));
    TQuarvoEditSpellChecker spell;
    // The wrong code zz stands behind the bracketed value of t, which shows that the walk goes on
    // after skipping "(2.0)". The last code, fs, is valid, so its warning does not depend on the
    // setting for unfinished words.
    spell.Content = QStringLiteral("mS,yy,t(2.0),zz,fs");
    TTY_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("PETRO");
    info.InFieldDictionaryRestriction.InputCategory = QStringLiteral("A");
    Contents.ValidateCodeSpell(spell, info);
    // Stops the test on a wrong count, since the lines below access the elements by index.
    ASSERT_EQ(spell.SpellElements.Count(), 3);
    EXPECT_EQ(spell.SpellElements.At(0)->ErrorString, QStringLiteral("yy"));
    EXPECT_EQ(spell.SpellElements.At(0)->ErrorPosition, 3);
    EXPECT_EQ(spell.SpellElements.At(0)->ErrorType, mispct_Error);
    EXPECT_EQ(spell.SpellElements.At(1)->ErrorString, QStringLiteral("zz"));
    EXPECT_EQ(spell.SpellElements.At(2)->ErrorString, QStringLiteral("fs"));
    EXPECT_EQ(spell.SpellElements.At(2)->ErrorType, mispct_InputCategoryWarning);
}

}  // namespace
