/*
 * Checks the texts that macros produce for the layers of a log column, over plain layer tables,
 * tables with components and the borehole of a ground description. The fixtures build an object
 * with its tables in memory, fill in a few rows or layers, run the calculation and compare the
 * results as lists of short strings that hold depths and text. The ground description fixture
 * builds on the table fixture and adds a configuration that is written to a temporary folder and
 * loaded back. The helpers empty the shared text list before each run, because the calculation
 * only appends; tests that call the graphics object directly rely on that appending.
 */
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include "core/EQuarvoError.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QTemporaryDir>

#include <cmath>

#include <tuple>

namespace {

using namespace ObjectsTest;
using namespace LayersTest;

// Type "BOR": plain layers LAY (DEPTH), layers with components LAYC and a
// data-sequence table SEQ (11, DEPTH); the type variables TOP and BOT give
// a macro the text variables of the layer's top and bottom.
class LayerTexts : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDB", "N", 10}}, "BOH", true);
        LayerStructure("LAY", 2, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        LayerStructure("LAYC", 2, true,
                       {{"PRJ_ID", "C", 6},
                        {"LOCID", "N", 10},
                        {"DEPTHFROM", "N", 10},
                        {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10},
                        {"LAYERCNTR", "N", 10},
                        {"SOIL"}});
        // The three tables have the same fields and differ only in their table type, so a
        // difference in the order of their texts can come from the type alone.
        for (const auto& [desc, type] : {std::pair{"L19", 19}, std::pair{"L40", 40}, std::pair{"SEQ", 11}})
            LayerStructure(desc, quint16(type), false,
                           {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        // The type must list its tables and variables before NewObject creates an object of it.
        DepthVariables(*Type("BOR", {"LOC", "LAY", "LAYC", "L19", "L40", "SEQ"}));
        Object = NewObject("BOR");
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }
    void TearDown() override
    {
        // Released before the base fixture is taken down, the reverse of the order in SetUp.
        Object.reset();
        LayersFixture::TearDown();
    }
    // Static and given the type as a parameter, so that the ground description's own object type
    // gets the same two variables.
    static void DepthVariables(TYClass_ObjectType& AType)
    {
        for (const auto& [name, id] : {std::pair{"TOP", "4"}, std::pair{"BOT", "5"}}) {
            auto* var = AType.ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
            var->SetName(QString::fromLatin1(name));
            var->SetVarType(1);
            var->SetObjectTypeVarValue(QString::fromLatin1(id));
        }
    }
    TYClass_Table& Table(const char* Desc) { return *Object->TABLES_TableNeeded(QString::fromLatin1(Desc)); }
    // The layer texts of the table, all layers or only those within Von..Bis.
    void Calculate(const char* Desc, const char* Macro, TSVO_SubLayerTexts* Subs, bool Auto = true,
                   double Von = 0, double Bis = 0, double Angle = 1)
    {
        // The calculation appends, so results of an earlier call in the same test would otherwise
        // stay in front.
        Texts.FreeAll();
        // The macro is read as UTF-8, since "§" takes two bytes in the source strings; the null
        // table makes the call find the table by its name.
        Graphics->LAYERS_CalculateMacro(*Object, nullptr, QString::fromLatin1(Desc), 0, QString(), Von, Bis,
                                        Auto, 0, QString::fromUtf8(Macro), Angle, Texts, Subs);
    }
    // Each entry is the bottom depth, a bar and the text, such as "3|1-3", so one comparison
    // covers order, placement and content.
    QStringList TextList() const
    {
        QStringList out;
        for (const TSVO_LayerText* t : Texts)
            out << QString::number(t->LG) + u'|' + t->TheText;
        return out;
    }
    static QStringList SubList(const TSVO_SubLayerTexts& Subs)
    {
        QStringList out;
        for (const TSVO_SubLayerText* s : Subs)
            out << QStringLiteral("%1-%2@%3/%4|%5")
                       .arg(s->HG)
                       .arg(s->LG)
                       .arg(s->BeiTiefe)
                       .arg(s->SortTiefe)
                       .arg(s->TheText);
        return out;
    }
    // Main layers to 1 and 3 m; the second has the components x1 and x2
    // (stored around a component of the first layer), the first one y1.
    void FillComponents()
    {
        // The records end up as m1, m2, x1, y1, x2 with indexes 0 to 4. The component y1 has no
        // depths, and x2 lies above x1 although it is stored later.
        TYClass_Table& t = Table("LAYC");
        Row(t, {{"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}, {"SOIL", "m1"}});
        Row(t, {{"DEPTHTO", "3"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"SOIL", "m2"}});
        Row(t, {{"DEPTHFROM", "2"}, {"DEPTHTO", "3"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", "x1"}});
        Row(t, {{"LAYERID", "0"}, {"LAYERCNTR", "1"}, {"SOIL", "y1"}});
        Row(t,
            {{"DEPTHFROM", "1"}, {"DEPTHTO", "1.5"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"SOIL", "x2"}});
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    TSVO_LayerTexts Texts;
};

TEST_F(LayerTexts, AComponentSectionJoinsTheComponentsOrMakesSubLayerTexts)
{
    FillComponents();
    Calculate("LAYC", "§<$SOIL$>§ end", nullptr);
    // Joined components keep record order, so x1 comes before x2 in spite of its greater depth.
    EXPECT_EQ(TextList(), QStringList({"1|<y1> end", "3|<x1><x2> end"}));
    // The text must point at the record in the table itself, not at a copy.
    EXPECT_EQ(Texts.At(1)->LayerRecord, Table("LAYC").GetRecord(1));

    TSVO_SubLayerTexts subs;
    // With a list the section leaves nothing behind in the layer's text, only the " end" that
    // follows it.
    Calculate("LAYC", "§<$SOIL$>§ end", &subs);
    EXPECT_EQ(TextList(), QStringList({"1| end", "3| end"}));
    // In the order of their sort depths, whatever the order of the records.
    EXPECT_EQ(SubList(subs), QStringList({"0-1@0/0|<y1>", "1-1.5@1.25/1|<x2>", "2-3@2.5/2|<x1>"}));
}

TEST_F(LayerTexts, ASubLayerTextIsPlacedByTheComponentsOwnDepths)
{
    struct TCase {
        const char* From;
        const char* To;
        const char* Soil;
        const char* Expected;  // empty: no sub-layer text
    } const cases[] = {
        {"2", "3", "a", "2-3@2.5/2|a"},
        {nullptr, nullptr, "a", "1-4@1/1|a"},
        {"2", nullptr, "a", "2-4@2/2|a"},
        {nullptr, "3", "a", "1-3@3/3|a"},
        // At the layer's bottom it would stand beside the next layer.
        {nullptr, "4", "a", "1-4@3.999/3.999|a"},
        {"4", nullptr, "a", "4-4@3.999/3.999|a"},
        {nullptr, nullptr, "\r\r", ""},
        {nullptr, nullptr, "\r\rb", "1-4@1/1|b"},
        {"abc", "3", "a", "1-3@3/3|a"},
    };
    // The component always belongs to the second layer, from 1 to 4 m, so the ends it lacks show
    // up as 1 or 4 in the expected string.
    for (const TCase& c : cases) {
        TYClass_Table& t = Table("LAYC");
        // Table returns the same table in each round, so the rows of the case before have to go.
        t.ClearRecords();
        Row(t, {{"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
        Row(t, {{"DEPTHTO", "4"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}});
        TYClass_Record* r = Row(t, {{"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", c.Soil}});
        // A null entry leaves the field unset, while "abc" is stored but is no number; both must
        // lead to the same placement.
        if (c.From) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTHFROM")), QString::fromLatin1(c.From));
        if (c.To) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTHTO")), QString::fromLatin1(c.To));
        TSVO_SubLayerTexts subs;
        Calculate("LAYC", "§$SOIL$§", &subs);
        // An empty expected string stands for an empty list, not for a list with one empty entry.
        EXPECT_EQ(SubList(subs), *c.Expected ? QStringList{QString::fromLatin1(c.Expected)} : QStringList())
            << (c.From ? c.From : "-") << " " << (c.To ? c.To : "-");
    }
}

TEST_F(LayerTexts, SectionSignsWithoutAPartnerOrWithoutComponents)
{
    TYClass_Table& t = Table("LAY");
    Row(t, {{"DEPTH", "2"}, {"SOIL", "sand"}});
    const struct {
        const char* Macro;
        const char* Expected;
    } cases[] = {
        {"a § $SOIL$", "a § sand"},
        // Without components a section is translated against the layer.
        {"§<$SOIL$>§!§", "<sand>!§"},
        {"x§§y", "xy"},
        // The replacement is not searched again.
        {"§$SOIL$§§", "sand§"},
    };
    for (const auto& c : cases) {
        // A list is passed although the table has no components; it has to stay empty, since such
        // a section is translated into the layer's text.
        TSVO_SubLayerTexts subs;
        Calculate("LAY", c.Macro, &subs);
        // Asserted, because First below needs an entry to look at.
        ASSERT_EQ(Texts.Count(), 1) << c.Macro;
        EXPECT_EQ(Texts.First()->TheText, QString::fromUtf8(c.Expected)) << c.Macro;
        EXPECT_EQ(subs.Count(), 0);
    }
}

TEST_F(LayerTexts, TheRangeSkipsLayersButTheRunningTopGoesOn)
{
    TYClass_Table& t = Table("LAY");
    // The element type is spelled out because a braced list that mixes string literals and nullptr
    // would not be deduced.
    for (const char* depth : std::initializer_list<const char*>{"1", "3", nullptr, "x", "6", "9"}) {
        TYClass_Record* r = Row(t, {{"SOIL", "s"}});
        if (depth) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(depth));
    }
    // Layers without a usable depth give nothing and leave the top at 3.
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr);
    // The null and "x" rows give no text, and the layer to 6 m starts at 3, the bottom of the last
    // row with a usable depth.
    EXPECT_EQ(TextList(), QStringList({"1|0-1", "3|1-3", "6|3-6", "9|6-9"}));
    // The two layers above are out of range, yet the text says 3-6: they still moved the top. The
    // layer is also not cut to 3.5-5.
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr, false, 3.5, 5);
    EXPECT_EQ(TextList(), QStringList({"6|3-6"}));
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr, false, 0.5, 2);
    // The range 0.5 to 2 touches the layers 0-1 and 1-3, and both are kept whole.
    EXPECT_EQ(TextList(), QStringList({"1|0-1", "3|1-3"}));
    // The angle factor goes into the variables, not into the placement.
    Calculate("LAY", "$%BOT$", nullptr, false, 7, 8, 2);
    // Factor 2 turns the bottom of 9 into 18 in the text, while the entry itself stays at depth 9.
    EXPECT_EQ(TextList(), QStringList({"9|18"}));
}

TEST_F(LayerTexts, LayerTablesKeepRecordOrderOtherTablesSortByBottom)
{
    const struct {
        const char* Desc;
        QStringList Expected;
    } cases[] = {
        {"LAY", {"5|a", "2|b", "7|c"}},
        {"L19", {"5|a", "2|b", "7|c"}},
        {"L40", {"5|a", "2|b", "7|c"}},
        {"SEQ", {"2|b", "5|a", "7|c"}},
    };
    for (const auto& c : cases) {
        // Each case has its own table, so nothing has to be cleared between the rounds.
        TYClass_Table& t = Table(c.Desc);
        // The depths 5, 2, 7 are stored out of order, so record order and order by depth give
        // different lists.
        for (const auto& [depth, soil] : {std::pair{"5", "a"}, std::pair{"2", "b"}, std::pair{"7", "c"}})
            Row(t, {{"DEPTH", depth}, {"SOIL", soil}});
        Calculate(c.Desc, "$SOIL$", nullptr);
        EXPECT_EQ(TextList(), c.Expected) << c.Desc;
    }
}

TEST_F(LayerTexts, AnExplicitTableOrAMissingSourceAndAppendingToTheList)
{
    TYClass_Table& lay = Table("LAY");
    Row(lay, {{"DEPTH", "2"}, {"SOIL", "own"}});
    QuarvoPtr<TYClass_Table> other = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The free table gets the same fields as LAY, so the one difference between the two is their
    // content.
    other->GetTableStructure()->AssignClass(lay.GetTableStructure());
    Row(*other, {{"DEPTH", "4"}, {"SOIL", "other"}});
    // The name given is LAY, whose text is "own"; the result "other" shows that the table passed
    // in goes before the one found by name.
    Graphics->LAYERS_CalculateMacro(*Object, other.get(), QStringLiteral("LAY"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    // An unknown name with no table must leave the list untouched and raise nothing.
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("NONE"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAY"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    // Three calls without clearing leave two entries in call order. Their bottoms are 4 and then
    // 2, so the list was not sorted either.
    EXPECT_EQ(TextList(), QStringList({"4|other", "2|own"}));
}

TEST_F(LayerTexts, OneRecordsTextWithItsComponentsJoined)
{
    FillComponents();
    TYClass_Table& t = Table("LAYC");
    // The layer runs from 1 to 3 m, its top taken from the layer before. The comma lies inside the
    // section and is therefore repeated after each component.
    EXPECT_EQ(Graphics->LAYERS_CalculateRecordMacro(*Object, FieldUnitSystemUnit, QString(), t,
                                                    *t.GetRecord(1),
                                                    QStringLiteral("$%TOP$-$%BOT$ §$SOIL$,§"), 0, 0),
              QStringLiteral("1-3 x1,x2,"));

    // The first form takes the caller's depths and variables.
    TLTO_CalculatedLocTypeVars vars;
    // Top 0.5, bottom 0.75, elevation 0, factor 1 and two decimals, which is why the top reads
    // "0.50" below.
    vars.SetLAYERInfo({0.5, 0.75, 0, 1, 2});
    TSVO_SubLayerTexts subs;
    Graphics->LAYERS_CalculateRecordMacro(*Object, t, *t.GetRecord(0), 0.5, 0.75,
                                          QStringLiteral("$%TOP$ §$SOIL$§"), 0, QString(), vars, 0, Texts,
                                          &subs);
    // The trailing space belongs to the macro; behind it the section has gone into the list.
    EXPECT_EQ(TextList(), QStringList({"0.75|0.50 "}));
    // y1 has no depths and takes the 0.5 to 0.75 passed in, not the 0 to 1 m of its layer in the
    // table.
    EXPECT_EQ(SubList(subs), QStringList({"0.5-0.75@0.5/0.5|y1"}));
}

// A ground description "UGLT" (standard 3, its configuration loaded from a
// file of the test) with a style set "STYLED" whose sheets write "M" or "S"
// and the fragment's depth-to (which only main layers have here).
class GroundDescriptionTexts : public LayerTexts {
protected:
    void SetUp() override
    {
        LayerTexts::SetUp();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Registers a pointer without handing over ownership, so TearDown has to take it back
        // while Structures still exists.
        SetQuarvoSystemStructures(Structures.get());
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        // The boreholes of the tests carry the same number 3, which ties them to this standard and
        // its style set.
        standard->SetStandardID(3);
        standard->SetName(QStringLiteral("DIN"));
        auto* set = standard->UGL_Conf_ExtendedTransStyleSheets()
                        ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
        set->SetName(QStringLiteral("Styled"));
        // This is the name a macro uses between dollar signs to get the styled text.
        set->SetMacroName(QStringLiteral("STYLED"));
        set->MainLayerXSL()->SetContent(Sheet("M"));
        set->SubLayerXSL()->SetContent(Sheet("S"));
        ASSERT_TRUE(Dir.isValid());
        const QString folder = Dir.path() + u'/';
        // Saving and then loading sends the configuration through the file form, so the style
        // sheets have to survive that as well.
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("UGLT")));
        Configs.CheckLoadUGL(folder, QStringLiteral("UGLT"));
        ASSERT_TRUE(Configs.FindUGL(QStringLiteral("UGLT")));
        // Marked as class data: what the table holds is an object with boreholes, not rows of
        // layers.
        Core("UGLT", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHTO", "N", 10}})
            ->GetDescription()
            ->SetIsClassData(true);
        DepthVariables(*Type("UGLO", {"LOC", "UGLT"}));
        Ground = NewObject("UGLO");
    }
    void TearDown() override
    {
        Ground.reset();
        // Cleared before the base fixture goes down and before the member is destroyed, so no
        // dangling pointer stays registered.
        SetQuarvoSystemStructures(nullptr);
        LayerTexts::TearDown();
    }
    static QString Sheet(const char* Mark)
    {
        return QStringLiteral(
                   "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                   "<xsl:output method=\"text\"/><xsl:template match=\"/*\"><xsl:text>%1</xsl:text>"
                   "<xsl:value-of select=\"@To\"/></xsl:template></xsl:stylesheet>")
            .arg(QLatin1String(Mark));
    }
    // Layers to 2 m (Q, "sand") and 5 m (T, "clay"); the second with a
    // sub-layer 3-4 m "stones".
    TYClass_UGL_Borehole* Borehole()
    {
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
            Ground->TABLES_TableNeeded(QStringLiteral("UGLT"))->GetTableClassData());
        // EXPECT is used here because the ASSERT macros need a function that returns void; callers
        // assert on the returned pointer instead.
        EXPECT_TRUE(ground);
        if (!ground) return nullptr;
        TYClass_UGL_Borehole* borehole = ground->UGL_Boreholes()->AddBorehole();
        borehole->SetStandardID(3);
        for (const auto& [bottom, unit, text] :
             {std::tuple{2.0, "Q", "sand"}, std::tuple{5.0, "T", "clay"}}) {
            auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
            layer->SetBottom(bottom);
            layer->SetGroundUnit(QString::fromLatin1(unit));
            layer->SetUnitSymbol(QStringLiteral("u") + QString::fromLatin1(unit));
            layer->SetDescription(QString::fromLatin1(text));
        }
        auto* sub =
            borehole->LayerData()->Layer(1)->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        // The depths of the sub-layer are given together with their flags. Its text is then
        // expected at 3.5, halfway between 3 and 4.
        sub->SetTop(3);
        sub->SetTopDefined(true);
        sub->SetBottom(4);
        sub->SetBottomDefined(true);
        sub->SetDescription(QStringLiteral("stones"));
        return borehole;
    }
    // The same as Calculate, but for the object that holds the ground description; it fills the
    // same Texts list.
    void CalculateGround(const char* Macro, TSVO_SubLayerTexts* Subs, bool Auto = true, double Von = 0,
                         double Bis = 0)
    {
        Texts.FreeAll();
        Graphics->LAYERS_CalculateMacro(*Ground, nullptr, QStringLiteral("UGLT"), 0, QString(), Von, Bis,
                                        Auto, 0, QString::fromUtf8(Macro), 1, Texts, Subs);
    }

    QuarvoPtr<TYClass_SystemStructures> Structures;
    QTemporaryDir Dir;
    TUGLConfigs Configs;
    // Declared after Configs because it refers to it; members are destroyed in reverse order, so
    // it also goes first.
    TUGLConfigsInstallation Installed{Configs};
    QuarvoPtr<TYClass_QuarvoObject> Ground;
};

TEST_F(GroundDescriptionTexts, LayersAndSubLayersOfTheBoreholeGiveTheTexts)
{
    TYClass_UGL_Borehole* borehole = Borehole();
    ASSERT_TRUE(borehole);
    const char* macro =
        "$DADORIVU$/$GROUNDUNIT$/$UNITSYMBOL$ $%TOP$-$%BOT$ [$STYLED$]§ <$DADORIVU$|$GROUNDUNIT$|$STYLED$>§";
    TSVO_SubLayerTexts subs;
    CalculateGround(macro, &subs);
    // The depth after each "M" comes from the style sheet, the range before it from the type
    // variables, so two separate paths have to agree on the bottom.
    EXPECT_EQ(TextList(), QStringList({"2|sand/Q/uQ 0-2 [M2]", "5|clay/T/uT 2-5 [M5]"}));
    for (const TSVO_LayerText* t : Texts)
        EXPECT_EQ(t->LayerRecord, nullptr);
    // The gap between the bars is the ground unit, which sub-layers do not have. A value there
    // would mean that the record still held the main layer's.
    EXPECT_EQ(SubList(subs), QStringList({"3-4@3.5/3| <stones||S>"}));

    // Without the sub-layer list the sub-layer's text joins its layer's.
    CalculateGround(macro, nullptr);
    // The first layer has no sub-layer, so its section simply vanishes.
    EXPECT_EQ(TextList(), QStringList({"2|sand/Q/uQ 0-2 [M2]", "5|clay/T/uT 2-5 [M5] <stones||S>"}));

    // A main layer marked as an empty sample layer has no styled text.
    borehole->LayerData()->Layer(0)->RuntimeEmptySampleLayer = true;
    CalculateGround("$DADORIVU$[$STYLED$]", nullptr);
    // Only the flagged layer loses its styled text; its description and the other layer are as
    // before.
    EXPECT_EQ(TextList(), QStringList({"2|sand[]", "5|clay[M5]"}));

    // Only what lies within the range, cut to it.
    CalculateGround("$%TOP$-$%BOT$", nullptr, false, 3, 10);
    // The layer 2 to 5 m starts at 3 here, whereas a layer of a plain table would keep its full
    // range. The first layer ends at 2 and is left out.
    EXPECT_EQ(TextList(), QStringList({"5|3-5"}));
}

TEST_F(GroundDescriptionTexts, AStyleSheetThatFailsRaisesAndAddsNoText)
{
    TYClass_UGL_Borehole* borehole = Borehole();
    ASSERT_TRUE(borehole);
    // An unfinished tag, so the sheet cannot be parsed. Only the sheet for main layers is
    // replaced.
    borehole->UGL_Config_Standard()->UGL_Conf_ExtendedTransStyleSheets()->Set(0)->MainLayerXSL()->SetContent(
        QStringLiteral("<xsl:stylesheet"));
    // The failure comes while the first layer is being filled, before its text is added, hence the
    // empty list below.
    EXPECT_THROW(CalculateGround("$DADORIVU$ $STYLED$", nullptr), EQuarvoError);
    EXPECT_EQ(Texts.Count(), 0);
    // A macro without the styled field does not need the sheet.
    CalculateGround("$DADORIVU$", nullptr);
    EXPECT_EQ(TextList(), QStringList({"2|sand", "5|clay"}));
}

TEST_F(GroundDescriptionTexts, DepthsThatAreNoNumberGiveNoText)
{
    TYClass_UGL_Borehole* borehole = Borehole();
    ASSERT_TRUE(borehole);
    // The bottom of the sub-layer stays valid; one depth that is no number is enough to keep its
    // text out of the list.
    borehole->LayerData()->Layer(1)->UGL_SubLayers()->SubLayer(0)->SetTop(NAN);
    TSVO_SubLayerTexts subs;
    CalculateGround("$DADORIVU$§$DADORIVU$§", &subs);
    // The layer texts are not affected, and the dropped text does not come back as part of its
    // layer's text.
    EXPECT_EQ(TextList(), QStringList({"2|sand", "5|clay"}));
    EXPECT_EQ(subs.Count(), 0);
    borehole->LayerData()->Layer(0)->SetBottom(NAN);
    CalculateGround("$DADORIVU$", nullptr);
    // Checks only that each remaining bottom is finite and leaves open how many texts remain.
    for (const TSVO_LayerText* t : Texts)
        EXPECT_TRUE(std::isfinite(t->LG)) << t->TheText.toStdString();
}

TEST_F(GroundDescriptionTexts, ABoreholeWithoutConfigurationGivesNoTexts)
{
    TYClass_UGL_Borehole* borehole = Borehole();
    ASSERT_TRUE(borehole);
    // Done after the borehole was built, so the layers exist and only their configuration is gone;
    // the outcome must be an empty list and no exception.
    Configs.ClearConfigs();
    CalculateGround("$DADORIVU$", nullptr);
    EXPECT_EQ(Texts.Count(), 0);
}

}  // namespace
