// The layer-description splitter: splitting and joining, the main-rock and
// transition corrections, deleting codes and ranges, the enumeration lookup,
// and what a reset of the statistics keeps.
#include "model/conversion/TLayerDescriptionSplitter.h"

#include "model/conversion/ConversionTestSupport.h"

using namespace ConversionTest;

namespace {

class LayerDescriptionSplitter : public ConversionFixture {};

// One deletion: the text, the two arguments of DeleteRange and the text expected afterwards.
// Second is either a code, an empty string for "up to the end", or kLdsDelOnlyOne.
struct TEdit {
    const char* Text;
    const char* First;
    const char* Second;
    const char* Result;
};

}  // namespace

TEST_F(LayerDescriptionSplitter, TextsSplitIntoCodesAndDelimitersAndJoinAgain)
{
    TLayerDescriptionSplitter s;
    s.SetText(QStringLiteral("G,s;u"));
    EXPECT_EQ(s.Codes(), (QStringList{"G", "s", "u"}));
    EXPECT_EQ(s.Delimiters(), (QStringList{",", ";"}));
    EXPECT_EQ(s.SemicolonIndex(), 1);
    // The texts cover a delimiter at the end, at the start and alone, brackets at both ends, and
    // blanks, which the splitter keeps as part of the codes.
    for (const char* text : {"G,s;u", "G,", "G(s),u", "T2-3;", "a;b;c", "(x)", ",", "", "G, s - u ( t )"}) {
        SCOPED_TRACE(text);
        s.SetText(QString::fromUtf8(text));
        EXPECT_EQ(s.GetText(), QString::fromUtf8(text));
        // There is one code more than delimiters, except for the empty text, where both lists are
        // empty: max(1, 0 + 1) - 1 gives 0.
        EXPECT_EQ(s.Codes().size(), std::max<qsizetype>(1, s.Delimiters().size() + 1) - (*text ? 0 : 1));
    }
    s.SetText(QStringLiteral("G,"));
    EXPECT_EQ(s.Codes(), (QStringList{"G", ""})) << "a final delimiter gives an empty last code";
    s.SetText(QStringLiteral("a;b;c"));
    EXPECT_EQ(s.SemicolonIndex(), 1) << "the last semicolon";
    // The switch acts only while a text is split, so it has to be set before SetText; joining
    // needs no knowledge of it.
    s.UseBrackets = false;
    s.SetText(QStringLiteral("qh(x),y"));
    EXPECT_EQ(s.Codes(), (QStringList{"qh(x)", "y"}));
    EXPECT_EQ(s.GetText(), QStringLiteral("qh(x),y"));
}

TEST_F(LayerDescriptionSplitter, MainRockAndSecondaryRockFormsAreCorrected)
{
    // Messages is the number of codes that change, because each change adds exactly one line; zero
    // also means that the method returns false.
    const struct {
        const char* Text;
        const char* Result;
        int Messages;
    } cases[] = {
        {"s,u", "S,u", 1},  // without ";" only the first code
        {"u,s", "U,s", 1},
        {"G,s", "G,s", 0},
        {"s,u;G,S,t", "S,U;g,s,t",
         4},  // before: main-rock forms; after: secondary forms up to the first other code
        {"S;t,G", "S;t,G", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TLayerDescriptionSplitter s;
        // The two lists belong together by index, so entry 1 pairs "S" with "s". "t" is in neither
        // list and stands for a code that has no second form.
        s.Uppers = {QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("U")};
        s.Lowers = {QStringLiteral("g"), QStringLiteral("s"), QStringLiteral("u")};
        s.SetText(QString::fromUtf8(c.Text));
        QStringList actions;
        EXPECT_EQ(s.CheckMainRock(actions), c.Messages > 0);
        EXPECT_EQ(s.GetText(), QString::fromUtf8(c.Result));
        EXPECT_EQ(actions.size(), c.Messages);
    }
    // One-entry lists are enough to check the wording and the order: the code before the semicolon
    // is reported first, then the one behind it.
    TLayerDescriptionSplitter s;
    s.Uppers = {QStringLiteral("S")};
    s.Lowers = {QStringLiteral("s")};
    s.SetText(QStringLiteral("s;S"));
    QStringList actions;
    s.CheckMainRock(actions);
    EXPECT_EQ(actions, (QStringList{"Der Schlüssel 's' wurde zum Hauptgestein 'S' deklariert.",
                                    "Der Schlüssel 'S' wurde zum Nebengestein 's' deklariert."}));
}

TEST_F(LayerDescriptionSplitter, TransitionsAndClassSignCodesAreCompleted)
{
    // The rows pair each rule with a text it must leave alone: "T2-3" is completed, but "T2,3" is
    // not, since a digit counts as a shortened code only after a dash. "G:x-P:y" stays because the
    // second end has a marker of its own.
    const struct {
        const char* Text;
        const char* Result;
        bool Changed;
    } cases[] = {
        {"T2-3", "T2-T3", true},       {"G-S", "G-S", false},           {"T2,3", "T2,3", false},
        {"Z:l:x", "du(x)", true},      {"Z:l:x-y", "du(x-y)", true},    {"Z:l:-y", "duh(y)", true},
        {"Z:FL:a", "Z:FL(a)", true},   {"Z:Fl:a-b", "Z:Fl(a-b)", true}, {"G:x-y", "G:x-G:y", true},
        {"G:x-P:y", "G:x-P:y", false}, {"G:x,y", "G:x,y", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TLayerDescriptionSplitter s;
        s.SetText(QString::fromUtf8(c.Text));
        QStringList actions;
        EXPECT_EQ(s.CheckUebergang(actions), c.Changed);
        EXPECT_EQ(s.GetText(), QString::fromUtf8(c.Result));
        // Completing transitions is silent; the list passed in stays empty even when the text has
        // changed.
        EXPECT_TRUE(actions.isEmpty());
    }
}

TEST_F(LayerDescriptionSplitter, CodesAndRangesAreDeletedWithTheirDelimitersAndBrackets)
{
    // The first rows delete a single code and show which neighbouring delimiter goes with it: the
    // brackets in "G(s),u", the comma before s in "G,s,u", and the comma behind G when G is first.
    // The later rows delete a range, whose end code itself stays in the text.
    const TEdit cases[] = {
        {"G(s),u", "s", kLdsDelOnlyOne, "G,u"},
        {"G,s,u", "s", kLdsDelOnlyOne, "G,u"},
        {"G,s", "G", kLdsDelOnlyOne, "s"},
        {"(s),u", "s", kLdsDelOnlyOne, "u"},
        {"G,s,u", "X", kLdsDelOnlyOne, "G,s,u"},  // not in the text: nothing changes
        {"G,s,u", "", kLdsDelOnlyOne, "G,s,u"},   // an empty code is never found
        {"G,s,u,T", "s", "T", "G,T"},
        {"G,s,u", "s", "", "G"},
        {"G,s,u", "G", "u", "u"},
        {"G,s(x,T),T", "s", "T", "G,T"},       // the T inside the bracket the range opened does not end it
        {"G,s(T,u),T", "s", "T", "G(T,u),T"},  // a bracket after the first code is not counted
        {"G,s,u", "X", "u", "G,s,u"},
    };
    for (const TEdit& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + c.First + " " + c.Second);
        TLayerDescriptionSplitter s;
        s.SetText(QString::fromUtf8(c.Text));
        s.DeleteRange(QString::fromUtf8(c.First), QString::fromUtf8(c.Second));
        EXPECT_EQ(s.GetText(), QString::fromUtf8(c.Result));
    }
}

TEST_F(LayerDescriptionSplitter, ThePreviousEnumerationMemberAndCodeChanges)
{
    // The delimiter right before the code must be a comma, so "G;u" gives nothing. A "voe" that is
    // itself the first code has no member before it, and unknown or empty codes give an empty
    // answer as well.
    const struct {
        const char* Text;
        const char* Code;
        const char* Previous;
    } cases[] = {
        {"G,s,u", "u", "s"}, {"G,voe,u", "u", "G"}, {"voe,u", "u", ""}, {"G;u", "u", ""},
        {"G,s", "G", ""},    {"G,s", "X", ""},      {"G,s", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + c.Code);
        TLayerDescriptionSplitter s;
        s.SetText(QString::fromUtf8(c.Text));
        EXPECT_EQ(s.FindPreviousInAufz(QString::fromUtf8(c.Code)), QString::fromUtf8(c.Previous));
    }
    // The replacement takes every equal code, on both sides of the semicolon, and compares case:
    // the "S" stays.
    TLayerDescriptionSplitter s;
    s.SetText(QStringLiteral("s,S,s;s"));
    s.ChangeCode(QStringLiteral("s"), QStringLiteral("t"));
    EXPECT_EQ(s.GetText(), QStringLiteral("t,S,t;t"));
}

TEST_F(LayerDescriptionSplitter, AStatisticResetKeepsTheListsTheMainRockAndThePetrographyCount)
{
    TLayerStatistic st;
    EXPECT_FALSE(st.HasHauptError());
    // Each counter gets a value other than zero, so the sum checked after the reset shows if one
    // of them was left out.
    st.LayerCnt = st.SubLayerCnt = st.succLayerCnt = st.succSubLayerCnt = st.ErrLayerCnt = st.ErrSubLayerCnt =
        3;
    st.HSErrCode = 9;
    EXPECT_TRUE(st.HasHauptError());
    st.ObjectCount = 4;
    st.PrjStart = QDateTime(QDate(2026, 1, 2), QTime(3, 4));
    st.SubSchichtError << QStringLiteral("e");
    st.PetCodes << QStringLiteral("G");
    st.MainRock = QStringLiteral("S");
    st.PethHCount = 5;
    st.Reset();
    EXPECT_EQ(st.LayerCnt + st.SubLayerCnt + st.succLayerCnt + st.succSubLayerCnt + st.ErrLayerCnt +
                  st.ErrSubLayerCnt + st.HSErrCode + st.ObjectCount,
              0);
    // A default-constructed QDateTime is invalid, which is how a run without a start time can be
    // told.
    EXPECT_FALSE(st.PrjStart.isValid());
    EXPECT_EQ(st.SubSchichtError, QStringList{QStringLiteral("e")});
    EXPECT_EQ(st.PetCodes, QStringList{QStringLiteral("G")});
    EXPECT_EQ(st.MainRock, QStringLiteral("S"));
    EXPECT_EQ(st.PethHCount, 5);
}
