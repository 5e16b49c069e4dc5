/*
 * Checks how layer components become bands, symbols and split symbol-log pictures. The splitting
 * is tested on plain spans, the rest through a fixture that builds a small layer table with its
 * dictionaries and creates the same rows for several object types. Results are turned into short
 * strings, so one comparison covers number, order, depths and signs of the pictures. The expected
 * strings depend on the fixture's rows and codes, so changing either affects several tests at
 * once.
 */
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"

#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"

namespace {

using namespace ObjectsTest;
using namespace LayersTest;
using QuarvoObjectGraphics::TDepthSpan;

// Joins the spans in list order, for example "0-2 3-5", so a wrong order fails as well as a wrong
// depth. An empty list gives an empty string.
QString SymbolSpans(const TYOG_SymbolLogPictures& Pics)
{
    QStringList out;
    for (const TYOG_SymbolLogPicture* p : Pics)
        out << QStringLiteral("%1-%2").arg(p->PictureTop).arg(p->PictureBottom);
    return out.join(u' ');
}

TEST(SymbolPictureSplit, PiecesFillWhatTheComponentsLeave)
{
    struct TCase {
        const char* Name;
        QList<TDepthSpan> Components;
        const char* Pieces;
    };
    // The last two cases cover the cursor's edges: a component ending at 12 leaves no piece below
    // it, and 2-6 coming after 5-7 must not move the filling back up.
    const TCase cases[] = {
        {"none", {}, "0-10"},
        {"two inside", {{2, 3}, {5, 6}}, "0-2 3-5 6-10"},
        {"at the top", {{0, 4}}, "4-10"},
        {"sticking out below", {{2, 3}, {8, 12}}, "0-2 3-8"},
        {"overlapping, out of order", {{5, 7}, {2, 6}}, "0-5 7-10"},
    };
    for (const TCase& c : cases) {
        TYOG_SymbolLogPicture p(0, 10);
        // An arbitrary mark that shows whether every piece received the symbol references of the
        // original.
        p.ConsistencyRefs[0].SymbolNr = 7;
        TYOG_SymbolLogPictures result;
        QuarvoObjectGraphics::SplitAroundComponents(p, c.Components, 0, 10, result);
        EXPECT_EQ(SymbolSpans(result), QString::fromLatin1(c.Pieces)) << c.Name;
        for (const TYOG_SymbolLogPicture* piece : result)
            EXPECT_EQ(piece->ConsistencyRefs[0].SymbolNr, 7) << c.Name;
    }
}

// A source classification "Y1SRCLAS" with components (plot-layer field,
// dominant fraction, a component kind KIND) of the types "y1borlog",
// "R1BORLOG" and "BOR"; its PETRO signs, its SYMF symbols of group 0.
class ComponentPictures : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        // SYMF stands behind DEPTHTO because the symbol search only looks at fields after the
        // depth field. KIND is behind it too, so its codes are also seen by that search.
        TYClass_TableStructure* s = LayerStructure("Y1SRCLAS", 2, true,
                                                   {{"PRJ_ID", "C", 6},
                                                    {"LOCID", "N", 10},
                                                    {"DEPTHFROM", "N", 10},
                                                    {"DEPTHTO", "N", 10},
                                                    {"SYMF"},
                                                    {"LAYERID", "N", 10},
                                                    {"LAYERCNTR", "N", 10},
                                                    {"PETRO"},
                                                    {"KIND"},
                                                    {"PLOTLAYER"},
                                                    {"DOMFRACT"}});
        SetDictionary(*s, "PETRO", "PET", 1);
        SetDictionary(*s, "KIND", "KIN", 0);
        SetDictionary(*s, "SYMF", "SYM", 0);
        for (const char* type : {"y1borlog", "R1BORLOG", "BOR"})
            Type(type, {"LOC", "Y1SRCLAS"});
        AddDictionary("PET", {{"G", "Kies", "G", 10, 1}, {"S", "Sand", "S", 10, 2}});
        // The trailing 1 is the symbol-log group, as with "d" below. It keeps the KIND codes out
        // of requests for group 0; otherwise "SY" would add a symbol to the component 2-4 and give
        // the one from 7 a picture of its own.
        TYClass_Dictionary& kin = AddDictionary("KIN", {{"SY", "Symbol", "", 10, 0, 0, 100, "", 1},
                                                        {"NS", "ohne Nummer", "", 10, 0, 0, 100, "", 1},
                                                        {"LY", "Band", "", 10, 0, 0, 100, "", 1}});
        // "SY" is a symbol with number 7, "NS" a symbol whose number 0 means it is not drawn, and
        // "LY" a band.
        for (const auto& [code, type, symbol] :
             {std::tuple{"SY", 1, 7}, std::tuple{"NS", 1, 0}, std::tuple{"LY", 2, 0}}) {
            Code(kin, code)->DefaultCodeDef()->Graphic()->SetGraphicType(quint16(type));
            Code(kin, code)->DefaultCodeDef()->Graphic()->SetSymbolNumber(quint16(symbol));
        }
        TYClass_Dictionary& sym = AddDictionary("SYM", {{"a", "weich", "a", 10, 0, 0, 100, "", 0},
                                                        {"b", "steif", "b", 10, 0, 0, 100, "", 0},
                                                        {"c", "fest", "c", 10, 0, 0, 100, "", 0},
                                                        {"d", "andere Gruppe", "d", 10, 0, 0, 100, "", 1},
                                                        {"e", "ohne Grafik", "e", 10, 0, 0, 100, "", 0}});
        // "a" to "d" get the numbers 21 to 24, so a test can tell from the number which code was
        // used. "e" is left out on purpose of the lookup for drawn graphics and has to be skipped.
        for (const char* code : {"a", "b", "c", "d"}) {
            Code(sym, code)->DefaultCodeDef()->Graphic()->SetGraphicType(3);
            Code(sym, code)->DefaultCodeDef()->Graphic()->SetSymbolNumber(quint16(code[0] - 'a' + 21));
        }
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }
    QuarvoPtr<TYClass_QuarvoObject> Located(const char* Type)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject(Type);
        TYClass_Table& t = *object->TABLES_TableNeeded(QStringLiteral("Y1SRCLAS"));
        // The main layer 0-10, marked by counter 0; its top is not recorded. The second main
        // layer, 10-14, carries only a code of the other group. The rows after them are components
        // of layer 1, tied to it by LAYERID and numbered by LAYERCNTR.
        Row(t,
            {{"DEPTHTO", "10"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}, {"SYMF", "e,a,b,c"}});
        Row(t, {{"DEPTHTO", "14"}, {"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"PETRO", "G"}, {"SYMF", "d"}});
        // The fully recorded component: plotted, with a dominant fraction, a symbol kind and a
        // symbol-log code, so it appears in every kind of picture.
        Row(t, {{"DEPTHFROM", "2"},
                {"DEPTHTO", "4"},
                {"LAYERID", "1"},
                {"LAYERCNTR", "1"},
                {"PETRO", "S"},
                {"PLOTLAYER", "1"},
                {"DOMFRACT", "S"},
                {"KIND", "SY"},
                {"SYMF", "b"}});
        // Not plotted because of the "0", but its kind still makes it a band and its code gives it
        // a symbol-log picture.
        Row(t, {{"DEPTHFROM", "4"},
                {"DEPTHTO", "5"},
                {"LAYERID", "1"},
                {"LAYERCNTR", "2"},
                {"PETRO", "S"},
                {"PLOTLAYER", "0"},
                {"KIND", "LY"},
                {"SYMF", "c"}});
        Row(t, {{"DEPTHFROM", "5"},
                {"DEPTHTO", "6"},
                {"LAYERID", "1"},
                {"LAYERCNTR", "3"},
                {"PETRO", "S"},
                {"KIND", "NS"}});
        // Only its top: the bottom is the layer's.
        Row(t, {{"DEPTHFROM", "7"},
                {"LAYERID", "1"},
                {"LAYERCNTR", "4"},
                {"PETRO", "G"},
                {"PLOTLAYER", "1"},
                {"KIND", "SY"}});
        // "Q" is not in the PET dictionary, so this band finds no sign and is dropped.
        Row(t, {{"DEPTHFROM", "8"},
                {"DEPTHTO", "9"},
                {"LAYERID", "1"},
                {"LAYERCNTR", "5"},
                {"PETRO", "Q"},
                {"KIND", "LY"}});
        return object;
    }
    // Writes each picture as draw type, top-bottom, @middle, #symbol number, s and the first main
    // sign's index, with T when transparent. "1:7-10@0#0s1T" is thus a transparent band from 7 to
    // 10 with sign 1; s0 stands for no main sign.
    static QString Describe(const TSVO_ComponentPics& Pics)
    {
        QStringList out;
        for (const TSVO_ComponentPic* c : Pics)
            out << QStringLiteral("%1:%2-%3@%4#%5s%6%7")
                       .arg(c->DrawType)
                       .arg(c->HG)
                       .arg(c->LG)
                       .arg(c->Mitte)
                       .arg(c->SymbolNr)
                       .arg(c->FillSign.MainSignsC ? c->FillSign.MainSigns[0].Index : 0)
                       .arg(c->Transparent ? "T" : "");
        return out.join(u' ');
    }

    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

// Only the components 2-4 and 7-10 have plot-layer "1". The lower-case "y1borlog" also checks that
// the type comparison ignores case.
TEST_F(ComponentPictures, PlottedComponentsOfTheComponentLogTypes)
{
    QuarvoPtr<TYClass_QuarvoObject> y1 = Located("y1borlog");
    TSVO_ComponentPics pics;
    pics.ATRCDrv = 0;
    pics.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_ComponentsY1(*y1, QStringLiteral("Y1SRCLAS"), pics));
    // Plot-layer "0" and empty make nothing; an empty dominant fraction is
    // drawn transparent.
    EXPECT_EQ(Describe(pics), "1:2-4@0#0s2 1:7-10@0#0s1T");

    // The string equals the one for Y1, but for another reason: 7-10 has its bottom derived from
    // the layer, while 2-4 has both depths recorded.
    QuarvoPtr<TYClass_QuarvoObject> r1 = Located("R1BORLOG");
    TSVO_ComponentPics r1pics;
    r1pics.ATRCDrv = 0;
    r1pics.MergeLevel = 1;
    Graphics->LAYERS_ComponentsY1(*r1, QStringLiteral("Y1SRCLAS"), r1pics);
    // For R1 a derived depth makes it transparent.
    EXPECT_EQ(Describe(r1pics), "1:2-4@0#0s2 1:7-10@0#0s1T");

    QuarvoPtr<TYClass_QuarvoObject> other = Located("BOR");
    TSVO_ComponentPics untouched;
    // The picture added beforehand proves two things: a type outside the list returns false even
    // though the list is not empty, and it leaves the contents as they were.
    untouched.Add(TSVO_ComponentPic::Create(1, 2));
    EXPECT_FALSE(Graphics->LAYERS_ComponentsY1(*other, QStringLiteral("Y1SRCLAS"), untouched));
    EXPECT_EQ(untouched.Count(), 1);
}

// Uses "BOR", which LAYERS_ComponentsY1 rejects, since this method does not look at the object
// type.
TEST_F(ComponentPictures, ComponentKindsGiveSymbolsAndBands)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Located("BOR");
    TSVO_ComponentPics pics;
    pics.ATRCDrv = 0;
    pics.MergeLevel = 1;
    ASSERT_TRUE(Graphics->LAYERS_ComponentsVEKT_Z1(*object, QStringLiteral("Y1SRCLAS"),
                                                   QStringLiteral("KIND"), pics));
    // A symbol at its middle, a band with its sign; a symbol without number
    // and a band without sign make nothing; a symbol whose bottom was
    // derived sits at its top.
    EXPECT_EQ(Describe(pics), "0:2-4@3#7s0 1:4-5@0#0s2 0:7-10@7#7s0");
    EXPECT_EQ(pics.At(0)->LegendText, "Symbol");

    // With the range 3 to 6 the first symbol lies exactly on the upper edge at 3 and stays, the
    // band 4-5 lies inside, and the symbol at 7 falls out.
    TSVO_ComponentPics range;
    range.ATRCDrv = 0;
    range.MergeLevel = 1;
    range.AutoRange = false;
    range.Von = 3;
    range.Bis = 6;
    Graphics->LAYERS_ComponentsVEKT_Z1(*object, QStringLiteral("Y1SRCLAS"), QStringLiteral("KIND"), range);
    EXPECT_EQ(Describe(range), "0:2-4@3#7s0 1:4-5@0#0s2");

    // DOMFRACT exists but has no dictionary, NOFIELD does not exist; either way nothing can be
    // drawn and the result is false.
    TSVO_ComponentPics none;
    EXPECT_FALSE(Graphics->LAYERS_ComponentsVEKT_Z1(*object, QStringLiteral("Y1SRCLAS"),
                                                    QStringLiteral("DOMFRACT"), none));
    EXPECT_FALSE(Graphics->LAYERS_ComponentsVEKT_Z1(*object, QStringLiteral("Y1SRCLAS"),
                                                    QStringLiteral("NOFIELD"), none));
}

TEST_F(ComponentPictures, SymbolLogTakesTwoCodesOfTheGroupAndSplitsAroundComponents)
{
    QuarvoPtr<TYClass_QuarvoObject> object = Located("BOR");
    TYOG_SymbolLogPictures plain;
    // Group code 15 selects the codes of symbol-log group 0.
    ASSERT_TRUE(
        Graphics->LAYERS_CalcSymbolLogPictures(*object, QStringLiteral("Y1SRCLAS"), 15, false, plain, 0));
    ASSERT_EQ(SymbolSpans(plain), "0-10");
    // "e" has no graphic; of "a", "b", "c" the first two.
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].SymbolNr, 21);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[1].SymbolNr, 22);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].DrawType, 3);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[1].LegendText, "steif");

    // 16 selects group 1. Only "d" in the second main layer belongs to it, so the layer 0-10 has
    // no picture here.
    TYOG_SymbolLogPictures group1;
    Graphics->LAYERS_CalcSymbolLogPictures(*object, QStringLiteral("Y1SRCLAS"), 16, false, group1, 0);
    EXPECT_EQ(SymbolSpans(group1), "10-14");

    TYOG_SymbolLogPictures split;
    Graphics->LAYERS_CalcSymbolLogPictures(*object, QStringLiteral("Y1SRCLAS"), 15, true, split, 0);
    // The components 2-4 ("b") and 4-5 ("c") have their own pictures; the
    // layer's fills 0-2 and 5-10 (sorted by bottom).
    EXPECT_EQ(SymbolSpans(split), "0-2 2-4 4-5 5-10");
    // Index 1 is the component 2-4 with its own code "b", number 22. Index 3 is the lower piece of
    // the layer, which must still carry the layer's first symbol "a", number 21. It starts at 5
    // and runs through 5-6 and 7-10, as those components have no symbol of this group.
    EXPECT_EQ(split.At(1)->ConsistencyRefs[0].SymbolNr, 22);
    EXPECT_EQ(split.At(3)->ConsistencyRefs[0].SymbolNr, 21);
}

}  // namespace
