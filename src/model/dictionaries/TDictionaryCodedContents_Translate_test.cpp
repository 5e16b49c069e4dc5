/*
 * Checks three jobs of TDictionaryCodedContents on small dictionaries built in memory: translating
 * contents into norm or long texts, reading a ground water level from a code's brackets, and
 * recoding into database codes. The fixture's constructor fills PETRO, and the tests add further
 * dictionaries or change single codes before they call Contents. Most tests run through a table
 * whose rows pair an input with the exact expected text. Settings made on a code hold for every
 * later call in the same test, so the order of set-up and calls matters.
 */
#include "model/dictionaries/TDictionaryCodedContents.h"

#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/TDictionaryParseHelper.h"

namespace {

class CodedContentsTranslateTest : public DictionariesTest::TCodedContentFixture {
protected:
    // "ns" is the one code with the option that removes its separator, and numbers are allowed so
    // that "fs2" can be read as the code fs with the number 2. In each entry the second text is
    // the one the Klartext rows expect.
    CodedContentsTranslateTest()
    {
        auto& dic = AddDictionary("PETRO", {{"mS", "Mittelsand", "mS"},
                                            {"gs", "grobsandig", "gs"},
                                            {"fs", "feinsandig", "fs"},
                                            {"ns", "ohne Trenner", "NS"}});
        AllowNumbers(dic);
        Code(dic, "ns")->SetCodeBaseOption(dcbo_TranslateOptionRemoveSeparator, true);
        Petro = &dic;
    }
    QString Translate(const char* Content, TWB_WhatText Kind, TSVO_TransOpts Options = 0,
                      const char* Desc = "PETRO") const
    {
        return Contents.TRANSLATE_Content(QString::fromUtf8(Content), QString::fromLatin1(Desc), 0, Kind,
                                          Options);
    }
    TYClass_Dictionary* Petro = nullptr;
    // Initialised before the constructor body adds PETRO, so the tests depend on Contents finding
    // dictionaries that reach Lookup later.
    TDictionaryCodedContents Contents{Lookup};
};

TEST_F(CodedContentsTranslateTest, TranslatesCodesDelimitersAndPlainTexts)
{
    // The first text serves long texts and the second norm texts: "mS-gs" becomes "Mittelsand bis
    // grobsandig" as Klartext and "mS - gs" as DIN. $TRCODE2 supplies the word for the number 2,
    // written in front of the code's long text.
    AddParam(*Petro, "$TRMINUS", " bis ", " - ");
    AddParam(*Petro, "$TRCODE2", "schwach");
    using K = TWB_WhatText;
    struct TCase {
        const char* Content;
        K Kind;
        TSVO_TransOpts Options;
        const char* Expected;
    };
    // Empty pieces collapse: ",," leaves one comma and "mS,,gs" reads like "mS,gs". With
    // to_OnlyKlarTexte just the quoted text survives, without its quotes and without the codes
    // around it. Blanks alone give an empty text.
    const TCase cases[] = {
        {"mS,gs", K::DIN, 0, "mS,gs"},
        {"mS,gs", K::Klartext, 0, "Mittelsand,grobsandig"},
        {"mS,gs", K::SEP, TransOpt(to_AppendBlanks), "Mittelsand, grobsandig"},
        // The code without separator gives a blank in place of ",".
        {"ns,mS", K::Klartext, 0, "ohne Trenner Mittelsand"},
        {"ns(mS)", K::Klartext, 0, "ohne Trenner (Mittelsand)"},
        {",,", K::Klartext, 0, ","},
        {"mS,,gs", K::Klartext, 0, "Mittelsand,grobsandig"},
        {"mS,'see note',gs", K::Klartext, TransOpt(to_OnlyKlarTexte), "see note"},
        {"'see note'", K::Klartext, TransOpt(to_OnlyKlarTexte), "see note"},
        {"mS-gs", K::Klartext, 0, "Mittelsand bis grobsandig"},
        {"mS-gs", K::DIN, 0, "mS - gs"},
        // Numbers: the norm extension in norm texts, the number translation
        // in long texts; an unknown code keeps its number.
        {"fs2", K::DIN, 0, "fs(2)"},
        {"fs2", K::Klartext, 0, "schwach feinsandig"},
        {"xy2,mS?", K::Klartext, 0, "xy2,Mittelsand?"},
        {"mS(gs)", K::Klartext, 0, "Mittelsand (grobsandig)"},
        {"   ", K::Klartext, 0, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Translate(c.Content, c.Kind, c.Options), QString::fromUtf8(c.Expected)) << c.Content;
}

TEST_F(CodedContentsTranslateTest, AnUnloadedDictionaryGivesTheContent)
{
    // Without a dictionary the content comes back unchanged, yet a content of blanks still becomes
    // empty.
    EXPECT_EQ(Translate("mS,gs", TWB_WhatText::Klartext, 0, "NONE"), QStringLiteral("mS,gs"));
    EXPECT_EQ(Translate("  ", TWB_WhatText::Klartext, 0, "NONE"), QString());
}

TEST_F(CodedContentsTranslateTest, SEP3DescriptionsGoThroughTheirTree)
{
    // The dico_ values are bit positions, so they are shifted to form the option mask here, while
    // SetOption takes them as they are.
    AddDictionary("S3PETRO", {{"mS", "Mittelsand"}, {"u", "schluffig"}}, ",-()", 1u << dico_IsSEP3);
    // The blank after the comma comes from to_AppendBlanks; the two trailing blanks of the content
    // are dropped.
    EXPECT_EQ(Translate("mS,u  ", TWB_WhatText::Klartext, TransOpt(to_AppendBlanks), "S3PETRO"),
              QStringLiteral("Mittelsand, schluffig"));
    // Unlike PETRO, a SEP3 dictionary yields nothing for a quoted text under to_OnlyKlarTexte.
    EXPECT_EQ(Translate("mS,'x'", TWB_WhatText::Klartext, TransOpt(to_OnlyKlarTexte), "S3PETRO"), QString());
}

TEST_F(CodedContentsTranslateTest, ConcatenatedCodesAndAdjectives)
{
    auto& colours = AddDictionary("COLOUR", {{"gr", "grau", "gr"}, {"br", "braun", "br"}}, ",",
                                  1u << dico_AllowConcatCode);
    Q_UNUSED(colours);
    // "grbr" holds no delimiter, so it has to be split into gr and br by the codes themselves;
    // their long texts are joined without a blank.
    EXPECT_EQ(Translate("grbr,gr", TWB_WhatText::Klartext, 0, "COLOUR"), QStringLiteral("graubraun,grau"));
    // "=" asks for the adjective of the code before it and is not written.
    EXPECT_EQ(Translate("gr=br", TWB_WhatText::DIN, 0, "COLOUR"), QStringLiteral("grlichbr"));
}

TEST_F(CodedContentsTranslateTest, GroundWaterCodeWithLevelAndAnnotation)
{
    auto& gw = AddDictionary("GW", {{"gw", "Grundwasser"}, {"x", "kein Wasser"}});
    // Only gw gets a log group, a colour and a graphic type. The code x stays without them, and
    // its row expects false with an empty whole text, whereas a bare "gw" also gives false but
    // still returns its whole text.
    Code(gw, "gw")->SetSymbolLogGroup(2);
    auto* def = Code(gw, "gw")->CodeDefs()->FindCodeDef(0);
    def->Sign()->SetSignColor(0xFF);
    def->Graphic()->SetGraphicType(3);
    struct TCase {
        const char* Content;
        bool Ok;
        double Level;
        // Signed and wider than a colour value, so that -1 can stand for no colour.
        qint64 Colour;
        const char* Whole;
        const char* Note;
    };
    // A plus sign turns the level negative: "+1.5" gives -1.5, "-0.5" stays -0.5 and the unsigned
    // "2,25" gives 2.25. The note starts after ";" or a blank, and a "/" in it becomes a carriage
    // return. Without a number in the brackets the call returns false and the colour stays -1.
    const TCase cases[] = {
        {"gw(+1.5;rising/slow)", true, -1.5, 0xFF, "gw(+1.5;rising/slow)", "rising\rslow"},
        {"gw(2,25)", true, 2.25, 0xFF, "gw(2,25)", ""},
        {"gw(-0.5 low)", true, -0.5, 0xFF, "gw(-0.5 low)", "low"},
        {"gw(dry)", false, 0, -1, "gw(dry)", ""},
        {"gw", false, 0, -1, "gw", ""},
        {"x(1.0)", false, 0, -1, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Content);
        TDictionaryParseHelper cutter(QString::fromUtf8(c.Content), QStringLiteral("GW"), false, 0, Lookup);
        // The cutter holds no piece until its first cut, and TRANSLATE_GroundWater works on the
        // current piece.
        cutter.NextCut();
        double level = 0;
        int type = 0;
        qint64 colour = 0;
        QString text, note, whole;
        EXPECT_EQ(Contents.TRANSLATE_GroundWater(0, cutter, level, type, colour, text, note, whole), c.Ok);
        EXPECT_EQ(whole, QString::fromUtf8(c.Whole));
        EXPECT_EQ(note, QString::fromUtf8(c.Note));
        EXPECT_EQ(colour, c.Colour);
        // Level, type and text are compared on success only; whole text, note and colour are
        // checked in every row.
        if (c.Ok) {
            EXPECT_DOUBLE_EQ(level, c.Level);
            EXPECT_EQ(type, 3);
            EXPECT_EQ(text, QStringLiteral("Grundwasser"));
        }
    }
    // White is no colour.
    def->Sign()->SetSignColor(0xFFFFFF);
    TDictionaryParseHelper cutter(QStringLiteral("gw(1)"), QStringLiteral("GW"), false, 0, Lookup);
    cutter.NextCut();
    double level = 0;
    int type = 0;
    qint64 colour = 0;
    QString text, note, whole;
    // Success hangs on the level, not on the colour, so the call still returns true.
    EXPECT_TRUE(Contents.TRANSLATE_GroundWater(0, cutter, level, type, colour, text, note, whole));
    EXPECT_EQ(colour, -1);
}

TEST_F(CodedContentsTranslateTest, RecodesIntoDatabaseCodes)
{
    // Only gs gets a database code; mS has none and must come out as it went in.
    Code(*Petro, "gs")->SetCodeDB(QStringLiteral("GS"));
    // SGLAYER itself has no codes. With sections on, the prefix "S:" leads to SGSTRAT, which turns
    // qh into QH, while the unknown x is kept.
    AddDictionary("SGLAYER", {});
    auto& strat = AddDictionary("SGSTRAT", {{"qh"}});
    Code(strat, "qh")->SetCodeDB(QStringLiteral("QH"));
    struct TCase {
        const char* Content;
        const char* Desc;
        bool Sections;
        const char* Expected;
    };
    // The number and mark behind a code survive, as in "gs3?" to "GS3?", and so does a leading
    // comma. A dictionary that is not loaded gives an empty text here, whereas translation returns
    // the content.
    const TCase cases[] = {
        {"'x',gs", "PETRO", false, "'x',GS"},
        // An unclosed text is written as it stands, so that it reads back the same.
        {"'grey", "PETRO", false, "'grey"},
        {"mS,'grey", "PETRO", false, "mS,'grey"},
        {"gs3?,mS", "PETRO", false, "GS3?,mS"},
        {",gs", "PETRO", false, ",GS"},
        {"S:qh,x", "SGLAYER", true, "S:QH,x"},
        {"", "PETRO", false, ""},
        {"gs", "NONE", false, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Contents.EDIT_RecodeCodes(QString::fromUtf8(c.Content), QString::fromLatin1(c.Desc),
                                            c.Sections, 0),
                  QString::fromUtf8(c.Expected))
            << c.Content;
    // Recoding what was recoded changes nothing more.
    const QString once =
        Contents.EDIT_RecodeCodes(QStringLiteral("mS,'grey"), QStringLiteral("PETRO"), false, 0);
    EXPECT_EQ(Contents.EDIT_RecodeCodes(once, QStringLiteral("PETRO"), false, 0), once);

    // A long content (a whole description pasted in) is recoded code by code
    // in one pass: each code's number, certainty and separator extend the
    // text so far in place (copying it for every code took a minute for a few
    // hundred thousand characters, and grew with the square of the length).
    QString content, expected;
    // Each round adds 8 characters and two codes, so the content reaches 160,000 characters and
    // 40,000 codes. It ends in a comma, which must be kept too.
    for (int i = 0; i < 20000; ++i) {
        content += QStringLiteral("gs3?,mS,");
        expected += QStringLiteral("GS3?,mS,");
    }
    EXPECT_EQ(Contents.EDIT_RecodeCodes(content, QStringLiteral("PETRO"), false, 0), expected);
    // Half a second under the sanitizers; 13 s, past the time limit of a
    // test, when each code copied the text.
}

}  // namespace
