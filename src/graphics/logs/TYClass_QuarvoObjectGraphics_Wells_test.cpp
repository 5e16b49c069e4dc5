/*
 * Checks how a well's table rows become drawing elements, first through free functions that split
 * backfill, space pipe strings and place labels, then through the full calculation on small
 * objects. The fixture builds dictionaries and two object types, one with borehole, backfill and
 * fitting tables and one with pipes alone. Tests add rows, switch on the texts they need, run the
 * calculation and read the pictures, labels and maximum widths back from one shared element set.
 * That set carries the drawing options in and the results out, so options have to be set before a
 * run.
 */
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/WellTablesTestSupport_test.h"

#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <cmath>

namespace {

using namespace ObjectsTest;
using namespace LayersTest;
using namespace QuarvoObjectGraphics;

// Writes each piece as record:top-bottom@diameter in list order, so a single string comparison
// covers the number of pieces, their order and their values.
QString Pieces(const std::vector<TBackfillPiece>& P)
{
    QStringList out;
    for (const TBackfillPiece& p : P)
        out << QStringLiteral("%1:%2-%3@%4").arg(p.Record).arg(p.Top).arg(p.Bottom).arg(p.Diameter);
    return out.join(u' ');
}

TEST(BackfillSplit, RecordsWithoutOwnDiameterFollowTheBoreholeSections)
{
    // Shared by several cases: a record from 0 to 10 crosses the change of diameter at 4 and gives
    // 0-4@300 and 4-10@200.
    const std::vector<TBoreholeSection> two = {{0, 4, 300}, {4, 10, 200}};
    struct TCase {
        const char* Name;
        std::vector<TBackfillRecord> Records;
        std::vector<TBoreholeSection> Sections;
        bool HasBorehole;
        const char* Expected;
    };
    // The true flag in a record marks an own diameter, which wins over the sections and prevents a
    // split. Without a borehole table the record's 80 is taken even though its flag is false, and
    // the default of 50 stays out. The inverted record 6 to 2 collapses to the point 6-6, which
    // lies in the section 4-10 and so gets 200. The empty section at 1 must not cut the record
    // there.
    const TCase cases[] = {
        {"two sections", {{0, 10}}, two, true, "0:0-4@300 0:4-10@200"},
        {"own diameter", {{0, 10, true, 120}}, two, true, "0:0-10@120"},
        {"no borehole table", {{0, 10, false, 80}}, {}, false, "0:0-10@80"},
        // The part above is walked after the part below; what no section
        // covers takes the default.
        {"middle section", {{0, 10}}, {{3, 5, 250}}, true, "0:3-5@250 0:5-10@50 0:0-3@50"},
        {"inverted record", {{6, 2}}, two, true, "0:6-6@200"},
        {"empty section skipped", {{0, 4}}, {{1, 1, 999}, {0, 4, 300}}, true, "0:0-4@300"},
        {"second record", {{0, 2, true, 90}, {2, 6}}, two, true, "0:0-2@90 1:2-4@300 1:4-6@200"},
        {"four sections",
         {{1, 7}},
         {{0, 2, 1}, {2, 4, 2}, {4, 6, 3}, {6, 8, 4}},
         true,
         "0:1-2@1 0:2-4@2 0:4-6@3 0:6-7@4"},
    };
    // The last argument, 50, is the default diameter that appears in the middle section case for
    // the stretches 0-3 and 5-10.
    for (const TCase& c : cases)
        EXPECT_EQ(Pieces(SplitBackfill(c.Records, c.Sections, c.HasBorehole, 50)),
                  QString::fromLatin1(c.Expected))
            << c.Name;
}

TEST(BackfillSplit, OverlappingSectionsCannotGrowTheWalkWithoutEnd)
{
    // Sections that cover each other and the record many times over: each
    // section splits a record once, so the pieces stay bounded and cover
    // the record exactly.
    std::vector<TBoreholeSection> sections;
    // The sections are nested: the first runs from 0 to 10, the last from 4.9 to 5.1, and the
    // index serves as diameter.
    for (int i = 0; i < 50; ++i)
        sections.push_back({i * 0.1, 10 - i * 0.1, double(i)});
    // The literal 5.0000000000000001 is nearer to 5 than a double can resolve, so the second
    // record starts and ends at exactly 5.
    const std::vector<TBackfillPiece> pieces =
        SplitBackfill({{0, 10}, {5, 5.0000000000000001}}, sections, true, 1);
    int first = 0;
    double covered = 0;
    for (const TBackfillPiece& p : pieces)
        if (p.Record == 0) {
            ++first;
            covered += p.Bottom - p.Top;
        }
    // Using a section once can turn one piece into three at most, which adds two; 50 sections
    // therefore allow 2 * 50 + 1 = 101 pieces.
    EXPECT_LE(first, 2 * 50 + 1);
    // Pieces that overlap would push the sum above 10. The tolerance is needed because steps of
    // 0.1 are not exact in binary.
    EXPECT_NEAR(covered, 10, 1e-9);
    // A record without length makes one piece, and no piece of no length.
    EXPECT_EQ(pieces.back().Record, 1);
}

TEST(PipeLayout, StringsShareTheWidenedBorehole)
{
    // Percent widens the borehole before the gaps are shared out and scales the margin as well.
    // Distance is one casing plus one gap; LeftStart is half the margin plus half a casing plus
    // one gap.
    struct TCase {
        double Well, Borehole, Casing;
        int Strings;
        qint32 Percent;
        double Distance, LeftStart;
    };
    // First case: 500 - 2 * 100 leaves 300 for three gaps of 100, so the distance is 200 and the
    // start 0 + 50 + 100 = 150. In the last case one string has two gaps of (500 - 50) / 2 = 225.
    const TCase cases[] = {
        {500, 500, 100, 2, 0, 200, 150},
        // 550 - 200 over 3 parts; the margin of (600 - 500) * 1.1 = 110 halves to 55.
        {600, 500, 100, 2, 10, 100 + 350.0 / 3, 55 + 50 + 350.0 / 3},
        // An odd margin drops its remainder: 25 / 2 = 12.
        {525, 500, 50, 1, 0, 50 + 225, 12 + 25 + 225},
    };
    for (const TCase& c : cases) {
        const TPipeLayout l = PipeStringLayout(c.Well, c.Borehole, c.Casing, c.Strings, c.Percent);
        EXPECT_DOUBLE_EQ(l.CasingDistance, c.Distance);
        EXPECT_DOUBLE_EQ(l.CasingLeftStart, c.LeftStart);
    }
}

// Alignments 1, 2 and 3 give the top, middle and bottom of the range 2 to 6, whatever labels
// exist. Alignment 0 also starts at the middle, 4, but goes halfway on to the bottom, 5, when a
// label is too near: one at 3.7 moves it, one at 3.5 does not.
TEST(WellTextPlacement, DepthAlignAndCrowdedMiddles)
{
    struct TCase {
        quint8 Align;
        QList<double> Existing;
        double Expected;
    };
    const TCase cases[] = {
        {1, {}, 2}, {2, {}, 4}, {3, {}, 6}, {0, {}, 4}, {0, {3.7}, 5}, {0, {3.5}, 4}, {2, {4}, 4},
    };
    // The cast makes a failure print the alignment as a number; a quint8 would be streamed as a
    // character.
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(WellTextDepth(c.Align, 2, 6, c.Existing), c.Expected) << int(c.Align);
}

// A well of one version (INTV 1) with borehole sections BL (27), backfill
// VF (28), pipes EL (29) and special fittings SF (30); codes with graphics
// in ELC and a backfill dictionary VFC.
class WellPictures : public WellTablesTest::WithWellTables<LayersFixture> {
protected:
    // Prepares the object types and dictionaries first, then the options. The codes' graphic types
    // and numbers set here are the values that the tests expect to find in the pictures.
    void SetUp() override
    {
        LayersFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        AddWellTables();
        Type("WELL", {"LOC", "BL", "VF", "EL", "SF"});
        // This type has no borehole table, so the width of its wells has to come from the pipe
        // strings.
        Type("PIPES", {"LOC", "EL"});
        // The last two numbers of an entry come back in the results: the 3 of K as the index of
        // the backfill's fill sign, and the 3 in fourth place of M as the wall value -3.
        AddDictionary("VFC", {{"K", "Kies", "", 10, 3}, {"T", "Ton", "", 10, 4}});
        TYClass_Dictionary& elc = AddDictionary("ELC", {{"R", "Rohr", "", 10, 0},
                                                        {"P", "Punkt", "", 10, 0},
                                                        {"M", "Messstelle", "", 3, 0},
                                                        {"C", "Kappe", "", 10, 0},
                                                        {"X", "Sonder", "", 10, 0}});
        for (const auto& [code, type] :
             {std::pair{"P", 4}, std::pair{"R", 1}, std::pair{"M", 7}, std::pair{"C", 5}, std::pair{"X", 2}})
            Code(elc, code)->DefaultCodeDef()->Graphic()->SetGraphicType(quint16(type));
        // M is the one code with the measuring point option, and its rows are the ones that
        // WELL_CalcFILPics is expected to return.
        Code(elc, "M")->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
        Code(elc, "M")->DefaultCodeDef()->Graphic()->SetSymbolNumber(9);
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Piezometers = TY_Quarvo::CreateRoot<TYClass_Piezometers>();
        Text = TY_Quarvo::CreateRoot<TYClass_WellText>();
        // With every table text off, a test switches on just the one it examines, and the exact
        // label counts hold.
        for (TYClass_WellTableText* t : Text->TableTexts())
            t->SetDrawText(false);
        Elements.WellGraphicOptions->SetDrawBorehole(true);
        Elements.WellGraphicOptions->SetDrawBackfill(true);
        Elements.WellGraphicOptions->SetDrawCasing(true);
        Elements.WellGraphicOptions->SetDrawSpecialCasing(true);
        // Automatic alignment lets a crowded label leave its middle, which the test for labels
        // close together depends on.
        Elements.WellTextOptions->SetDepthAlign(da_Automatic);
    }
    // Adds one row of version 1. The table is a parameter because special fittings in SF use the
    // same EL fields as pipes, and depths are passed as text so that a test can also enter an
    // inverted range.
    void Pipe(TYClass_QuarvoObject& O, const char* Desc, const char* String, const char* Top,
              const char* Bottom, const char* Wide, const char* Code)
    {
        Row(*O.TABLES_TableNeeded(QString::fromLatin1(Desc)), {{"INTV", "1"},
                                                               {"TOURID", String},
                                                               {"ELBEG", Top},
                                                               {"ELEND", Bottom},
                                                               {"ELWIDE", Wide},
                                                               {"ELCODE", Code}});
    }
    // May be called again after rows or options have changed: each run replaces the earlier
    // results in Elements, as when the pipes test goes from two casing elements to four and not to
    // six.
    void Calculate(TYClass_QuarvoObject& O)
    {
        Graphics->WELL_CalcPictures(O, 1, Elements, *Piezometers, *Text, 1, QString());
    }
    // Keeps the order of the list, so a comparison also checks which piece comes first.
    static QString Backfill(const TSVO_BackFillPics& P)
    {
        QStringList out;
        for (const TSVO_BackFillPic* p : P)
            out << QStringLiteral("%1-%2@%3").arg(p->DepthFrom).arg(p->DepthTo).arg(p->Diameter);
        return out.join(u' ');
    }

    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_Piezometers> Piezometers;
    QuarvoPtr<TYClass_WellText> Text;
    // Input and output at once: SetUp stores the drawing options here and Calculate fills in the
    // elements, texts and maxima.
    TSVO_DrawWellElements Elements;
};

TEST_F(WellPictures, PipesOnlySetTheWidthFromTheStringsHiddenOnesIncluded)
{
    QuarvoPtr<TYClass_QuarvoObject> o = NewObject("PIPES");
    Pipe(*o, "EL", "1", "0", "8", "100", "R");
    Pipe(*o, "EL", "2", "0", "6", "80", "R");
    Pipe(*o, "EL", "2", "3", "9", "50", "P");
    Pipe(*o, "EL", "1", "0", "5", "70", "R");
    // If this row of version 2 were not left out, its width of 500 and depth of 20 would show up
    // in the maxima below.
    Row(*o->TABLES_TableNeeded(QStringLiteral("EL")),
        {{"INTV", "2"}, {"TOURID", "3"}, {"ELBEG", "0"}, {"ELEND", "20"}, {"ELWIDE", "500"}});
    Piezometers->Piezometer2()->SetDrawPiezometer(false);
    Calculate(*o);
    // n = 2 (string 3 is of another version), C = 100.
    EXPECT_EQ(Elements.MaxCasingDiameter, 100);
    EXPECT_EQ(Elements.MaxWellDiameter, 300);
    EXPECT_EQ(Elements.MaxBoreholeDiameter, 300);
    // The width of 300 less two casings of 100 leaves three gaps of 33.3, so the distance is about
    // 133.3.
    EXPECT_DOUBLE_EQ(Elements.CasingDistance, 100 + (300 - 200) / 3.0);
    // The hidden string draws nothing but counts and widens.
    ASSERT_EQ(Elements.CasingElements.Count(), 2);
    for (const TSVO_WellPic* p : Elements.CasingElements)
        EXPECT_EQ(p->Folge, 1);
    // The depth of 9 comes from the string that is not drawn; the drawn one ends at 8.
    EXPECT_EQ(Elements.MaxDepth, 9);
    EXPECT_TRUE(Elements.HasWellDesignElements);

    Piezometers->Piezometer2()->SetDrawPiezometer(true);
    Calculate(*o);
    ASSERT_EQ(Elements.CasingElements.Count(), 4);
    // The P row was added third but comes last, so the pictures do not follow the order of the
    // rows. As a point it sits at its ELBEG of 3 instead of reaching down to 9, and its width of
    // 50 is dropped.
    const TSVO_WellPic* point = Elements.CasingElements.At(3);
    EXPECT_EQ(point->DrawType, 4);
    EXPECT_EQ(point->Dum, 0);
    EXPECT_EQ(point->LG, 3);
}

TEST_F(WellPictures, BackfillIsSplitAtTheBoreholeDiametersAndLabelledOnce)
{
    QuarvoPtr<TYClass_QuarvoObject> o = NewObject("WELL");
    TYClass_Table& bl = *o->TABLES_TableNeeded(QStringLiteral("BL"));
    Row(bl, {{"INTV", "1"}, {"BLBEG", "0"}, {"BLEND", "4"}, {"BLWIDE", "300"}});
    Row(bl, {{"INTV", "1"}, {"BLBEG", "4"}, {"BLEND", "10"}, {"BLWIDE", "200"}});
    TYClass_Table& vf = *o->TABLES_TableNeeded(QStringLiteral("VF"));
    Row(vf, {{"INTV", "1"}, {"VFBEG", "0"}, {"VFEND", "10"}, {"VFCODE", "K"}});
    Text->TextBackfill()->SetDrawText(true);
    // Text outside the dollar signs is kept, and the code K is replaced by its dictionary text,
    // which gives "<Kies>".
    Text->TextBackfill()->SetTextMacro(QStringLiteral("<$VFCODE$>"));
    Calculate(*o);
    EXPECT_EQ(Backfill(Elements.BackFillElements), "0-4@300 4-10@200");
    EXPECT_EQ(Elements.BackFillElements.At(0)->FillSign.MainSign[0].Index, 3);
    ASSERT_EQ(Elements.ElementTexts.Count(), 1);
    EXPECT_EQ(Elements.ElementTexts.At(0)->Beschrift, "<Kies>");
    // The label sits at the middle of the record 0-10, not at 2 or 7, the middles of its two
    // pieces.
    EXPECT_DOUBLE_EQ(Elements.ElementTexts.At(0)->Teufe, 5);
    // The borehole text is not in use: its depths are labelled, no section
    // drawn; the backfill's pieces add theirs (the record 0-10, the piece 4-10).
    EXPECT_TRUE(Elements.BoreholeElements.IsEmpty());
    // The sections give 0, 4, 4, 10, the record 0, 10 and the piece 4, 10; repeated depths stay in
    // the sorted list.
    EXPECT_EQ(Elements.DepthTexts.Items(), std::vector<double>({0, 0, 4, 4, 4, 10, 10, 10}));

    // A backfill with its own diameter is not split and orders widest first.
    Row(vf, {{"INTV", "1"}, {"VFBEG", "2"}, {"VFEND", "3"}, {"VFWIDE", "400"}, {"VFCODE", "T"}});
    Calculate(*o);
    EXPECT_EQ(Backfill(Elements.BackFillElements), "2-3@400 0-4@300 4-10@200");
    // The backfill's own 400 exceeds the widest section, 300, and raises the borehole maximum.
    EXPECT_EQ(Elements.MaxBoreholeDiameter, 400);
}

TEST_F(WellPictures, LabelsCloseTogetherMoveTowardsTheirBottom)
{
    QuarvoPtr<TYClass_QuarvoObject> o = NewObject("PIPES");
    Pipe(*o, "EL", "1", "0", "1", "100", "R");
    Pipe(*o, "EL", "1", "0.3", "1.3", "100", "R");
    Text->TextWellDesign()->SetDrawText(true);
    Text->TextWellDesign()->SetTextMacro(QStringLiteral("$ELCODE$"));
    Text->TextWellDesign()->SetTickAlign(0);
    Calculate(*o);
    ASSERT_EQ(Elements.ElementTexts.Count(), 2);
    EXPECT_DOUBLE_EQ(Elements.ElementTexts.At(0)->Teufe, 0.5);
    // The middles 0.5 and 0.8 are too close, so the second label moves half of the way from 0.8 to
    // its bottom at 1.3, to 1.05.
    EXPECT_DOUBLE_EQ(Elements.ElementTexts.At(1)->Teufe, 0.8 + 0.25);
    EXPECT_EQ(Elements.ElementTexts.At(0)->Align, 1);
    EXPECT_EQ(Elements.ElementTexts.At(0)->HalfDum, 50);
    // For these pipes of string 1 the field holds 1; the label of a special fitting carries its
    // diameter in the same field.
    EXPECT_EQ(Elements.ElementTexts.At(0)->FolgDum, 1);
}

// No rows are added, so the default macros are built without any data in the tables.
TEST_F(WellPictures, DefaultBackfillTextNamesTheTypeAndGrainRange)
{
    QuarvoPtr<TYClass_QuarvoObject> o = NewObject("WELL");
    TYClass_WellTableText& t = *Text->TextBackfill();
    Graphics->WELL_CreateDefaultTranslations(*o, 0, t);
    EXPECT_EQ(t.TextMacro(), "$VFTYP$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$");
    Graphics->WELL_CreateDefaultTranslations(*o, 0, *Text->TextWellDesign());
    EXPECT_EQ(Text->TextWellDesign()->TextMacro(), "$ELCODE$");
    Graphics->WELL_CreateDefaultTranslations(*o, 0, *Text->TextFilter());
    EXPECT_EQ(Text->TextFilter()->TextMacro(), "");
}

TEST_F(WellPictures, MeasuringPointsCapsAndSpecialFittings)
{
    QuarvoPtr<TYClass_QuarvoObject> o = NewObject("WELL");
    Pipe(*o, "EL", "1", "0", "6", "100", "R");
    // A cap takes the diameter of the element that starts at its bottom as wall.
    Pipe(*o, "EL", "1", "6", "6.5", "100", "C");
    // Starts at 6.5, where the cap ends, and so supplies the 80 expected as the cap's wall.
    Pipe(*o, "EL", "1", "6.5", "9", "80", "M");
    Pipe(*o, "EL", "2", "9", "7", "60", "M");
    Pipe(*o, "SF", "1", "1", "2", "150", "X");
    Text->TextSpecial()->SetDrawText(true);
    Text->TextSpecial()->SetTextMacro(QStringLiteral("$ELCODE$"));
    Text->TextSpecial()->SetTickAlign(0);
    Calculate(*o);
    ASSERT_EQ(Elements.CasingElements.Count(), 4);
    EXPECT_EQ(Elements.CasingElements.At(1)->Ws, 80);
    // Without a wall thickness: minus the intensity of the code's sign.
    EXPECT_EQ(Elements.CasingElements.At(2)->Ws, -3);
    // An inverted element is made a point at its top.
    EXPECT_EQ(Elements.CasingElements.At(3)->LG, 9);
    ASSERT_EQ(Elements.SpecialElements.Count(), 1);
    EXPECT_EQ(Elements.MaxSpecialDiameter, 150);
    // The fitting's 150 is the widest element. Two strings with a widest pipe of 100 give 300 for
    // the type with pipes alone, but that width is not applied here.
    EXPECT_EQ(Elements.MaxWellDiameter, 150);
    // A special fitting's label: alignment 2 of its code becomes 0, with
    // its diameter as second width.
    ASSERT_EQ(Elements.ElementTexts.Count(), 1);
    EXPECT_EQ(Elements.ElementTexts.At(0)->Align, 0);
    EXPECT_EQ(Elements.ElementTexts.At(0)->FolgDum, 150);
    EXPECT_EQ(Elements.ElementTexts.At(0)->Beschrift, "Sonder");

    TSVO_WellPics filters;
    // Fills a list passed in by the caller and gathers the measuring points of both strings.
    // String and diameter are left at 0, although the rows have strings 1 and 2 and widths 80 and
    // 60.
    ASSERT_TRUE(Graphics->WELL_CalcFILPics(*o, 1, 0, filters));
    ASSERT_EQ(filters.Count(), 2);
    for (const TSVO_WellPic* f : filters) {
        EXPECT_EQ(f->Folge, 0);
        EXPECT_EQ(f->Dum, 0);
        EXPECT_EQ(f->DrawType, 7);
        EXPECT_EQ(f->SymbolNr, 9);
        EXPECT_EQ(f->LegendText, "Messstelle");
    }
    EXPECT_EQ(filters.At(1)->HG, 9);
    EXPECT_EQ(filters.At(1)->LG, 9);
    TSVO_WellPics none;
    // The rows all belong to version 1, so version 2 has nothing to return and the result is
    // false.
    EXPECT_FALSE(Graphics->WELL_CalcFILPics(*o, 2, 0, none));
}

}  // namespace
