/*
 * Runs the cutter over short coded contents and checks each piece it reports. The table tests go
 * through Walk, which builds a new cutter, calls NextCut until an ending piece and returns copies
 * of what stood in the public fields after each cut. The last two tests drive a cutter by hand,
 * because they look at its state between two cuts. Dictionaries have to be added to the fixture
 * before the cutter starts, since it finds them by descriptor through the fixture's Lookup.
 */
#include "model/dictionaries/TDictionaryParseHelper.h"

#include "model/dictionaries/CodedContentTestSupport.h"

namespace {

// The cutter's public fields after one cut, copied because the next cut overwrites them. The
// defaults let a table row name just its leading values; a Position left at -1 is not compared.
struct TPiece {
    QString Text;
    int Kind;
    QChar CutChar;
    int Zahl = 0;
    QChar FZ = u' ';
    QString Dictionary = QString();
    int LenKorr = 0;
    int Position = -1;
};

class DictionaryParseHelperTest : public DictionariesTest::TCodedContentFixture {
protected:
    // The ending piece is part of the result, so a content of two codes gives three pieces and an
    // empty content gives one.
    std::vector<TPiece> Walk(const QString& Content, const QString& Desc, bool Sections = false,
                             int Index = 0)
    {
        TDictionaryParseHelper cutter(Content, Desc, Sections, Index, Lookup);
        std::vector<TPiece> out;
        // The bound turns a cutter that no longer advances into a wrong piece count instead of a
        // test that hangs.
        for (int guard = 0; guard < 100; ++guard) {
            cutter.NextCut();
            out.push_back({cutter.CutTeil, cutter.CutCode, cutter.CutChar, cutter.Zahl, cutter.FZ,
                           cutter.FinalDictionaryDesc, cutter.LenKorr, cutter.ActCutPos});
            // Kinds 0 and 1 both end the walk: an open text has already taken the whole rest, so
            // no end piece follows it. "'grey" therefore gives one piece, "'grey, fine'" two.
            if (cutter.CutCode <= dck_OpenText) break;
        }
        return out;
    }
};

TEST_F(DictionaryParseHelperTest, CutsCodesTextsNumbersAndMarks)
{
    auto& dic = AddDictionary("PETRO", {{"mS"}, {"fs"}, {"G?"}});
    // This is what lets a trailing digit leave its code; without it "fs4" stays whole, as the next
    // test shows.
    AllowNumbers(dic);
    struct TCase {
        const char* Content;
        std::vector<TPiece> Pieces;
    };
    // In "mS,fs4?" the first piece starts at 0 and is closed by the comma; the second starts at 3,
    // its 4 goes to Zahl and its "?" to FZ, which leaves "fs". The comma that closes a code
    // belongs to that code's piece, while a comma at the very start is a piece of its own, of kind
    // 13 with an empty text.
    const std::vector<TCase> cases = {
        {"mS,fs4?",
         {{"mS", 3, u',', 0, u' ', {}, 0, 0}, {"fs", 3, QChar(), 4, u'?', {}, 0, 3}, {"", 0, QChar()}}},
        {",mS", {{"", 13, u',', 0, u' ', {}, 0, 0}, {"mS", 3, QChar(), 0, u' ', {}, 0, 1}, {"", 0, QChar()}}},
        {"'grey, fine'", {{"grey, fine", 2, QChar()}, {"", 0, QChar()}}},
        {"'grey", {{"'grey", 1, QChar()}}},
        {"'a';mS", {{"a", 2, u';'}, {"mS", 3, QChar()}, {"", 0, QChar()}}},
        {"code:2.5,", {{"code", 3, u':'}, {"2.5", 3, u','}, {"", 0, QChar()}}},
        // Two digits, a decimal and a number after a colon keep their digits.
        {"fs14", {{"fs14", 3, QChar()}, {"", 0, QChar()}}},
        {"x:3", {{"x", 3, u':'}, {"3", 3, QChar()}, {"", 0, QChar()}}},
        {" mS ,fs!!", {{"mS", 3, u','}, {"fs", 3, QChar(), 0, u'!'}, {"", 0, QChar()}}},
        {"", {{"", 0, QChar()}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Content);
        const auto got = Walk(QString::fromUtf8(c.Content), QStringLiteral("PETRO"));
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(got.size(), c.Pieces.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].Text, QString::fromUtf8(c.Pieces[i].Text.toUtf8()));
            EXPECT_EQ(got[i].Kind, c.Pieces[i].Kind);
            EXPECT_EQ(got[i].CutChar, c.Pieces[i].CutChar);
            EXPECT_EQ(got[i].Zahl, c.Pieces[i].Zahl);
            EXPECT_EQ(got[i].FZ, c.Pieces[i].FZ);
            if (c.Pieces[i].Position >= 0) {
                EXPECT_EQ(got[i].Position, c.Pieces[i].Position);
            }
        }
    }
}

TEST_F(DictionaryParseHelperTest, DigitsStayWithoutAllowedNumbersOrOnDigitCodes)
{
    AddDictionary("PLAIN", {{"fs"}});
    EXPECT_EQ(Walk(QStringLiteral("fs4"), QStringLiteral("PLAIN"))[0].Text, QStringLiteral("fs4"));

    // The shift turns the option's ordinal into its bit. With the option set, "K1" keeps its 1
    // because it is itself a code of the dictionary, while "fs2" is still split into "fs" and 2.
    auto& ext = AddDictionary("EXT", {{"K1"}, {"fs"}}, ",", 1u << dico_UseExtIntCodes);
    AllowNumbers(ext);
    const auto pieces = Walk(QStringLiteral("K1,fs2"), QStringLiteral("EXT"));
    EXPECT_EQ(pieces[0].Text, QStringLiteral("K1"));
    EXPECT_EQ(pieces[0].Zahl, 0);
    EXPECT_EQ(pieces[1].Text, QStringLiteral("fs"));
    EXPECT_EQ(pieces[1].Zahl, 2);
}

TEST_F(DictionaryParseHelperTest, SectionCommandsSendCodesToTheirDictionaries)
{
    AddDictionary("SGLAYER", {});
    AddDictionary("SGSTRAT", {{"qh(t)"}});
    AddDictionary("SGPETRO", {{"mS"}});
    AddDictionary("SGZUSA", {{"x"}});
    // The brackets in "qh(t)" belong to the code and do not end it. The command characters are
    // taken off the text and counted in LenKorr: "P:mS" gives "mS" with 2, and a code without a
    // command gives 0.
    const auto got = Walk(QStringLiteral("S:qh(t),P:mS-Z:x"), QStringLiteral("SGLAYER"), true, 0);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].Text, QStringLiteral("qh(t)"));
    EXPECT_EQ(got[0].Kind, 4);
    EXPECT_EQ(got[0].Dictionary, QStringLiteral("SGSTRAT"));
    EXPECT_EQ(got[0].CutChar, u',');
    EXPECT_EQ(got[1].Text, QStringLiteral("mS"));
    EXPECT_EQ(got[1].Kind, 5);
    EXPECT_EQ(got[1].Dictionary, QStringLiteral("SGPETRO"));
    EXPECT_EQ(got[1].CutChar, u'-');
    EXPECT_EQ(got[1].LenKorr, 2);
    EXPECT_EQ(got[2].Text, QStringLiteral("x"));
    EXPECT_EQ(got[2].Kind, 8);
    EXPECT_EQ(got[2].Dictionary, QStringLiteral("SGZUSA"));
    EXPECT_EQ(got[3].Kind, 0);

    // After "-" a plain code stays in the section; without it, it takes
    // the field's plain-code section, here petrography (kind 3 + 2).
    const auto cont = Walk(QStringLiteral("P:mS-gS,fS"), QStringLiteral("SGLAYER"), true, 2);
    EXPECT_EQ(cont[1].Kind, 5);
    EXPECT_EQ(cont[1].LenKorr, 0);
    EXPECT_EQ(cont[2].Kind, 5);
    EXPECT_EQ(cont[2].Dictionary, QStringLiteral("SGPETRO"));
    // A section whose dictionary is not loaded falls back to the field's.
    EXPECT_EQ(Walk(QStringLiteral("G:x"), QStringLiteral("SGLAYER"), true)[0].Dictionary,
              QStringLiteral("SGLAYER"));
    // Section codes split digits 1 to 5 only.
    const auto digits = Walk(QStringLiteral("P:mS3,P:mS7"), QStringLiteral("SGLAYER"), true);
    EXPECT_EQ(digits[0].Zahl, 3);
    EXPECT_EQ(digits[1].Text, QStringLiteral("mS7"));
}

TEST_F(DictionaryParseHelperTest, FamiliesRenameTheSectionDictionaries)
{
    struct TCase {
        int Kind;
        const char* Field;
        const char* Section;
    };
    // The beginning of the field descriptor is kept and the section's ending put after it: "WAX"
    // with kind 12 gives "WA" + "KALK". Kind 9 gives "SGBSBG" even for a "MEL" field. Upper and
    // lower case count, so "s3layer" is not taken for the S3 family and gets the SG name. Kind 3
    // is no section and gives an empty name.
    const TCase cases[] = {
        {5, "S3LAYER", "S3PETRO"}, {5, "SGLAYER", "SGPETRO"}, {12, "WAX", "WAKALK"},
        {8, "MELX", "MELZUSA"},    {9, "MELX", "SGBSBG"},     {4, "PRVA", "PRVSTRA"},
        {7, "HUMTX", "HUMTF"},     {5, "s3layer", "SGPETRO"}, {3, "S3LAYER", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TDictionaryParseHelper::SectionDictionaryName(c.Kind, QString::fromLatin1(c.Field)),
                  QString::fromLatin1(c.Section))
            << c.Field << " " << c.Kind;
}

TEST_F(DictionaryParseHelperTest, AnUnloadedDictionaryEndsAtOnce)
{
    TDictionaryParseHelper cutter(QStringLiteral("mS,fs"), QStringLiteral("NONE"), false, 0, Lookup);
    // A caller sees a plain end here, the same as for an empty content, and not an error, although
    // "mS,fs" is still uncut.
    cutter.NextCut();
    EXPECT_EQ(cutter.CutCode, dck_End);
    EXPECT_TRUE(cutter.CutTeil.isEmpty());
}

TEST_F(DictionaryParseHelperTest, RebuildsCodesAndSkipsCodesWithoutSigns)
{
    auto& dic = AddDictionary("PETRO", {{"mS"}, {"x"}, {"u"}, {"fs"}});
    AllowNumbers(dic);
    // The option on "x" is what SkipExcluseCodes reacts to; the other codes stay without it.
    Code(dic, "x")->SetCodeBaseOption(dcbo_GraphicOptionRemoveSign, true);
    TDictionaryParseHelper cutter(QStringLiteral("mS2?,x(u-fs),fs"), QStringLiteral("PETRO"), false, 0,
                                  Lookup);
    cutter.NextCut();
    // The number, the mark and the closing delimiter of the current piece are added in that order:
    // 2, "?" and ",".
    EXPECT_EQ(cutter.AppendCodeExtensions(QStringLiteral("A")), QStringLiteral("A2?,"));
    // A separating comma is put in because "a" does not end in a delimiter. In the next call "a;"
    // ends in one of the given characters, so nothing is put between, and the alternate code "Z"
    // stands in for "mS" while the extensions stay.
    EXPECT_EQ(cutter.AppendCode(QStringLiteral("a"), QStringLiteral(";"), QString()),
              QStringLiteral("a,mS2?,"));
    EXPECT_EQ(cutter.AppendCode(QStringLiteral("a;"), QStringLiteral(";"), QStringLiteral("Z")),
              QStringLiteral("a;Z2?,"));
    // False also means that the cutter has not moved: the next cut still gives "x".
    EXPECT_FALSE(cutter.SkipExcluseCodes());
    cutter.NextCut();
    ASSERT_EQ(cutter.CutTeil, QStringLiteral("x"));
    // True means that the call has itself cut further, over "x" and its bracket, so the current
    // piece is no longer "x".
    EXPECT_TRUE(cutter.SkipExcluseCodes());
    // The walk stands on the piece that closed the bracket; the "," after
    // it comes next as a leading delimiter.
    EXPECT_EQ(cutter.CutTeil, QStringLiteral("fs"));
    // Both "fs" in the content have the same text; the closing bracket as cut character tells that
    // this is the one inside the brackets.
    EXPECT_EQ(cutter.CutChar, u')');
    cutter.NextCut();
    EXPECT_EQ(cutter.CutCode, dck_Delimiter);
    cutter.NextCut();
    EXPECT_EQ(cutter.CutTeil, QStringLiteral("fs"));
}

}  // namespace
