#include "ui/editors/object/LayerTextModel.h"

#include "ui/editors/object/LayerTextTestSupport.h"

using namespace LayerTextTest;

namespace {

class LayerTextModel : public LayerTextFixture {};

TEST_F(LayerTextModel, SyntaxErrorsSelectTheFaultyCharacters)
{
    struct TCase {
        const char* Why;
        const char* Table;
        QStringList Lines;
        int Number;  // 0: valid
        int Line = 0;
        int Column = 0;
        int Length = 0;
    };
    const TCase cases[] = {
        {"first line a component", "S3SCHDAT", {">1/x"}, 4132, 0, 0, 4},
        {"depth not deeper", "LAY", {"1.5", "3", "3"}, 1845, 2, 0, 1},
        {"depth 0 in the first line", "LAY", {"0/mS", "1"}, 1845, 0, 0, 1},
        {"range within the second layer", "S3SCHDAT", {"2/mS", "4/fS", "  >2-2.5/mS/B"}, 0},
        {"range above the layer", "S3SCHDAT", {"2/mS", "4/fS", "  >1-2.5/mS/B"}, 1876, 2, 3, 5},
        {"only a bottom, within", "S3SCHDAT", {"2/mS", "4/fS", "  >-3/mS/B"}, 0},
        {"only a bottom, beyond", "S3SCHDAT", {"2/mS", "4/fS", "  >-5/mS/B"}, 1876, 2, 3, 2},
        {"unreadable range", "S3SCHDAT", {"2/mS", "  >x-y/mS/B"}, 1844, 1, 3, 3},
        {"no components: a main line", "LAY", {"1/mS", ">2"}, 1844, 1, 0, 2},
        {"empty line between layers", "LAY", {"1/mS", "", "2"}, 1858, 1, 0, 0},
        {"empty lines at the end", "LAY", {"1/mS", "", "   "}, 0},
        {"empty component between layers", "S3SCHDAT", {"2/mS", "  >  ", "4/fS"}, 1858, 1, 3, 2},
        {"depth missing", "LAY", {"/mS"}, 1843, 0, 0, 3},
        {"negative depth", "LAY", {"-1"}, 1865, 0, 0, 2},
        {"too many fields", "LAY", {"1/mS/rot/x"}, 1864, 0, 0, 10},
        {"unknown code", "LAY", {"1/mS,zz"}, 1857, 0, 5, 2},
        {"unknown code behind blanks", "LAY", {" 1/  mS,zz"}, 1857, 0, 8, 2},
        {"unknown code of a component", "S3SCHDAT", {"2/mS", "  >1-2/fS,xx/B"}, 1857, 1, 7, 0},
        {"empty layer kind", "S3SCHDAT", {"2/mS", "  >0-1/mS/ "}, 1637, 1, 10, 1},
        {"whole text valid", "LAY", {"1.5/mS/rot", "2.25//grau", "3/G"}, 0},
        {"nothing but empty lines", "LAY", {"", ""}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TTY_ValidInfo info;
        const LayerText::TCheckResult r = Check(c.Table, c.Lines, info);
        EXPECT_EQ(r.Valid, c.Number == 0);
        EXPECT_EQ(r.ErrorNumber, c.Number);
        if (c.Number == 0) continue;
        EXPECT_EQ(r.Line, c.Line);
        EXPECT_EQ(r.Column, c.Column);
        EXPECT_EQ(r.Length, c.Length);
        EXPECT_FALSE(r.Message.isEmpty());
    }
}

TEST_F(LayerTextModel, TableFlagsAndSeparatorsDecideTheDepths)
{
    TTY_ValidInfo info;
    Structure("LAY")->GetDescription()->SetNullBasedLayers(true);
    EXPECT_TRUE(Check("LAY", {"0/mS", "1"}, info).Valid);
    EXPECT_EQ(Check("LAY", {"0/mS", "0"}, info).ErrorNumber, 1845);
    // The field's own separator is read as the point.
    EXPECT_TRUE(Check("LAY", {"1,5/mS", "2,5"}, info, QLatin1Char(',')).Valid);
    EXPECT_EQ(Check("LAY", {"2,5", "1,5"}, info, QLatin1Char(',')).ErrorNumber, 1845);
}

TEST_F(LayerTextModel, AnEmptyLayerKindNamesTheFieldWithLengthOne)
{
    TTY_ValidInfo info;
    const LayerText::TCheckResult r = Check("S3SCHDAT", {"2/mS", "  >0-1/mS"}, info);
    EXPECT_EQ(r.ErrorNumber, 1637);
    EXPECT_EQ(info.ErrorLength, 1);
    // The caret goes to the end of the line; nothing is selected beyond it.
    EXPECT_EQ(r.Column, 9);
    EXPECT_EQ(r.Length, 0);
}

TEST_F(LayerTextModel, AMissingDictionaryIsReportedAtItsField)
{
    SetDictionary(*Structure("LAY"), "FARBE", "NOPE", 0);
    TTY_ValidInfo info;
    const LayerText::TCheckResult r = Check("LAY", {"1/mS/rot"}, info);
    EXPECT_EQ(r.ErrorNumber, 1861);
    EXPECT_EQ(r.Column, 5);
    EXPECT_EQ(r.Length, 3);
    EXPECT_EQ(r.Message, QStringLiteral("The dictionary could not be found!"));
}

TEST_F(LayerTextModel, ASEPCodeErrorCarriesTheLayerForItsDialog)
{
    TTY_ValidInfo info;
    const LayerText::TCheckResult r = Check("S3SCHDAT", {"2/mS", "4/mS,"}, info);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.Line, 1);
    EXPECT_EQ(r.Column, 2);
    EXPECT_EQ(info.InLayerValidType, rt_sep3);
    EXPECT_EQ(info.InLayerFieldData, QStringLiteral("mS,"));
    EXPECT_DOUBLE_EQ(info.InLayerTop, 2);
    EXPECT_DOUBLE_EQ(info.InLayerBottom, 4);
    EXPECT_FALSE(info.InLayerSubLayer);
}

TEST_F(LayerTextModel, CaretQueriesOverMainAndComponentLines)
{
    const QStringList lines = {"2/mS", "  >0-1/fS/B", "  >1-2/mS/B", "4/fS", "  >-3/mS/B", "6"};
    struct TCase {
        int Line;
        int Main;  // 1-based
        int Sub;
    };
    // The component number counts the component lines directly above.
    for (const TCase& c :
         {TCase{0, 1, 1}, TCase{1, 1, 1}, TCase{2, 1, 2}, TCase{4, 2, 1}, TCase{5, 3, 2}, TCase{9, 3, 1}}) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(LayerText::CurrentMainLayer(lines, c.Line, true), c.Main);
        EXPECT_EQ(LayerText::CurrentSubLayer(lines, c.Line, true), c.Sub);
    }
    // Written back the 1-based number names the next main layer.
    EXPECT_EQ(LayerText::MainLayerLine(lines, LayerText::CurrentMainLayer(lines, 2, true), true), 3);
    EXPECT_EQ(LayerText::MainLayerLine(lines, 3, true), -1);
    // Without components every line is a main layer.
    EXPECT_EQ(LayerText::CurrentMainLayer(lines, 2, false), 3);

    EXPECT_EQ(LayerText::FieldAtColumn("1/mS,G/rot", 0), 0);
    EXPECT_EQ(LayerText::FieldAtColumn("1/mS,G/rot", 2), 1);
    EXPECT_EQ(LayerText::FieldAtColumn("1/mS,G/rot", 10), 2);
    EXPECT_EQ(LayerText::FieldTextAtColumn("1/mS,G/rot", 4), QStringLiteral("mS,G"));
    EXPECT_EQ(LayerText::FieldTextAtColumn("1/mS,G/rot", 7), QStringLiteral("rot"));
    EXPECT_EQ(LayerText::Line(lines, 99), QString());
    EXPECT_EQ(LayerText::TrimmedLines({"1", "", "  >  ", ""}, true), QStringList({"1"}));
}

// Ten thousand lines and a field of 100,000 characters are checked (a
// check that grew with the square of the text would not end within the
// test's time limit; no clock is read: a busy machine must not fail it).
TEST_F(LayerTextModel, LongTextsAreChecked)
{
    QStringList many;
    for (int i = 1; i <= 10000; ++i)
        many << QString::number(i) + QStringLiteral("/mS,fS/rot");
    QString wide = QStringLiteral("1/mS");
    while (wide.size() < 100000)
        wide += QStringLiteral(",fS");
    TTY_ValidInfo info;
    EXPECT_TRUE(Check("LAY", many, info).Valid);
    // The field is longer than it may be.
    EXPECT_EQ(Check("LAY", {wide}, info).ErrorNumber, 8894);
}

}  // namespace
