#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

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
        for (const auto& [desc, type] : {std::pair{"L19", 19}, std::pair{"L40", 40}, std::pair{"SEQ", 11}})
            LayerStructure(desc, quint16(type), false,
                           {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        TYClass_ObjectType* type = Type("BOR", {"LOC", "LAY", "LAYC", "L19", "L40", "SEQ"});
        for (const auto& [name, id] : {std::pair{"TOP", "4"}, std::pair{"BOT", "5"}}) {
            auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
            var->SetName(QString::fromLatin1(name));
            var->SetVarType(1);
            var->SetObjectTypeVarValue(QString::fromLatin1(id));
        }
        Object = NewObject("BOR");
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }
    void TearDown() override
    {
        Object.reset();
        LayersFixture::TearDown();
    }
    TYClass_Table& Table(const char* Desc) { return *Object->TABLES_TableNeeded(QString::fromLatin1(Desc)); }
    // The layer texts of the table, all layers or only those within Von..Bis.
    void Calculate(const char* Desc, const char* Macro, TSVO_SubLayerTexts* Subs, bool Auto = true,
                   double Von = 0, double Bis = 0, double Angle = 1)
    {
        Texts.FreeAll();
        Graphics->LAYERS_CalculateMacro(*Object, nullptr, QString::fromLatin1(Desc), 0, QString(), Von, Bis,
                                        Auto, 0, QString::fromUtf8(Macro), Angle, Texts, Subs);
    }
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
    EXPECT_EQ(TextList(), QStringList({"1|<y1> end", "3|<x1><x2> end"}));
    EXPECT_EQ(Texts.At(1)->LayerRecord, Table("LAYC").GetRecord(1));

    TSVO_SubLayerTexts subs;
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
    for (const TCase& c : cases) {
        TYClass_Table& t = Table("LAYC");
        t.ClearRecords();
        Row(t, {{"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}});
        Row(t, {{"DEPTHTO", "4"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}});
        TYClass_Record* r = Row(t, {{"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", c.Soil}});
        if (c.From) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTHFROM")), QString::fromLatin1(c.From));
        if (c.To) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTHTO")), QString::fromLatin1(c.To));
        TSVO_SubLayerTexts subs;
        Calculate("LAYC", "§$SOIL$§", &subs);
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
        TSVO_SubLayerTexts subs;
        Calculate("LAY", c.Macro, &subs);
        ASSERT_EQ(Texts.Count(), 1) << c.Macro;
        EXPECT_EQ(Texts.First()->TheText, QString::fromUtf8(c.Expected)) << c.Macro;
        EXPECT_EQ(subs.Count(), 0);
    }
}

TEST_F(LayerTexts, TheRangeSkipsLayersButTheRunningTopGoesOn)
{
    TYClass_Table& t = Table("LAY");
    for (const char* depth : std::initializer_list<const char*>{"1", "3", nullptr, "x", "6", "9"}) {
        TYClass_Record* r = Row(t, {{"SOIL", "s"}});
        if (depth) r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(depth));
    }
    // Layers without a usable depth give nothing and leave the top at 3.
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr);
    EXPECT_EQ(TextList(), QStringList({"1|0-1", "3|1-3", "6|3-6", "9|6-9"}));
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr, false, 3.5, 5);
    EXPECT_EQ(TextList(), QStringList({"6|3-6"}));
    Calculate("LAY", "$%TOP$-$%BOT$", nullptr, false, 0.5, 2);
    EXPECT_EQ(TextList(), QStringList({"1|0-1", "3|1-3"}));
    // The angle factor goes into the variables, not into the placement.
    Calculate("LAY", "$%BOT$", nullptr, false, 7, 8, 2);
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
        TYClass_Table& t = Table(c.Desc);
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
    other->GetTableStructure()->AssignClass(lay.GetTableStructure());
    Row(*other, {{"DEPTH", "4"}, {"SOIL", "other"}});
    Graphics->LAYERS_CalculateMacro(*Object, other.get(), QStringLiteral("LAY"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("NONE"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAY"), 0, QString(), 0, 0, true, 0,
                                    QStringLiteral("$SOIL$"), 1, Texts, nullptr);
    EXPECT_EQ(TextList(), QStringList({"4|other", "2|own"}));
}

TEST_F(LayerTexts, OneRecordsTextWithItsComponentsJoined)
{
    FillComponents();
    TYClass_Table& t = Table("LAYC");
    EXPECT_EQ(Graphics->LAYERS_CalculateRecordMacro(*Object, FieldUnitSystemUnit, QString(), t,
                                                    *t.GetRecord(1),
                                                    QStringLiteral("$%TOP$-$%BOT$ §$SOIL$,§"), 0, 0),
              QStringLiteral("1-3 x1,x2,"));

    // The first form takes the caller's depths and variables.
    TLTO_CalculatedLocTypeVars vars;
    vars.SetLAYERInfo({0.5, 0.75, 0, 1, 2});
    TSVO_SubLayerTexts subs;
    Graphics->LAYERS_CalculateRecordMacro(*Object, t, *t.GetRecord(0), 0.5, 0.75,
                                          QStringLiteral("$%TOP$ §$SOIL$§"), 0, QString(), vars, 0, Texts,
                                          &subs);
    EXPECT_EQ(TextList(), QStringList({"0.75|0.50 "}));
    EXPECT_EQ(SubList(subs), QStringList({"0.5-0.75@0.5/0.5|y1"}));
}

}  // namespace
