/*
 * Checks the mean bar width of a coded text, the pictures made from samples, and the depth-value
 * tables built from samples, layers and general data. A common fixture sets up the object types,
 * structures and dictionaries; the tests then add rows to the object and call the graphics class.
 * Sample pictures land in a list that is emptied before each calculation, and curve points are
 * compared as "depth|value" texts from a destination table. Expected numbers follow from the
 * dictionary entries and the field order in the fixture, so a change there moves the results.
 */
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"

#include "model/objects/LayersTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <cmath>

namespace {

using namespace ObjectsTest;
using namespace LayersTest;

TEST(LayerValueCodes, MeanBarWidthOverTheCodes)
{
    const auto width = [](const QString& Code) {
        return Code == u"A" ? 4.0 : Code == u"B" ? 2.0 : Code == u"C" ? 1.0 : 0.0;
    };
    struct TCase {
        const char* Text;
        double Expected;
    };
    // The empty part between two commas is not counted: " A ,, B " is (4 + 2) / 2 = 3. The unknown
    // X adds width 0 but is counted, so "A,X" is 4 / 2 = 2.
    const TCase cases[] = {
        {"A, B-C", 7.0 / 3},
        {"A", 4},
        {" A ,, B ", 3},
        {"A,X", 2},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(QuarvoObjectGraphics::MeanBarWidth(QString::fromLatin1(c.Text), width), c.Expected)
            << c.Text;
    // Separators only name no code: not a valid point.
    EXPECT_TRUE(std::isnan(QuarvoObjectGraphics::MeanBarWidth(QStringLiteral(", -"), width)));
}

// Samples PRB (type 9: INVID, BEG, END, KIND with signs, VAL) of type
// "BOR", with the type variables TOP and BOT; layers LAY with a coded and
// a plain value; general data LOC with a number.
class SamplePictures : public LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDB", "N", 10}, {"WELLNO"}}, "BOH",
             true);
        // INVID, BEG and END must stay at positions 2, 3 and 4, because the sample curves read
        // them by index and not by name.
        TYClass_TableStructure* s = Core("PRB", 9,
                                         {{"PRJ_ID", "C", 6},
                                          {"LOCID", "N", 10},
                                          {"INVID"},
                                          {"BEG", "N", 10},
                                          {"END", "N", 10},
                                          {"KIND"},
                                          {"VAL"}});
        SetDictionary(*s, "KIND", "PRA", 0);
        // CODES gets a dictionary and PLAIN does not, which covers both ways of turning a layer's
        // text into a value.
        TYClass_TableStructure* l = LayerStructure(
            "LAY", 2, false,
            {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"CODES"}, {"PLAIN"}});
        SetDictionary(*l, "CODES", "BAR", 0);
        TYClass_ObjectType* type = Type("BOR", {"LOC", "PRB", "LAY"});
        // The label macro in Calculate refers to these variables by name.
        for (const auto& [name, id] : {std::pair{"TOP", "4"}, std::pair{"BOT", "5"}}) {
            auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
            var->SetName(QString::fromLatin1(name));
            var->SetVarType(1);
            var->SetObjectTypeVarValue(QString::fromLatin1(id));
        }
        // A type without the sample table, for the result -2.
        Type("NOPRB", {"LOC", "LAY"});
        // The 5 comes back as the index of the main sign; graphic type 3 and symbol number 12 are
        // passed through to the picture.
        TYClass_Dictionary& pra = AddDictionary("PRA", {{"GP", "gestoert", "", 10, 5}});
        Code(pra, "GP")->DefaultCodeDef()->Graphic()->SetGraphicType(3);
        Code(pra, "GP")->DefaultCodeDef()->Graphic()->SetSymbolNumber(12);
        // The last numbers, 4, 2 and 1, are the bar widths behind the mean of 7 / 3.
        AddDictionary("BAR",
                      {{"A", "", "", 10, 0, 0, 4}, {"B", "", "", 10, 0, 0, 2}, {"C", "", "", 10, 0, 0, 1}});
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Object = NewObject("BOR");
    }
    void TearDown() override
    {
        // The object is released while the base fixture, through which its types were set up,
        // still stands.
        Object.reset();
        LayersFixture::TearDown();
    }
    void Sample(const char* Invid, const char* Beg, const char* End, const char* Kind, const char* Value = "")
    {
        Row(*Object->TABLES_TableNeeded(QStringLiteral("PRB")),
            {{"INVID", Invid}, {"BEG", Beg}, {"END", End}, {"KIND", Kind}, {"VAL", Value}});
    }
    qint32 Calculate(TYClass_QuarvoObject& O, bool Auto, double Von, double Bis)
    {
        // The calculation adds to the list and judges success by whether it is empty; leftover
        // pictures would turn a -1 into 0.
        Pics.FreeAll();
        return Graphics->SAMPLES_CalculatePictures(
            O, 0, 0, QString(), Von, Bis, 1, Auto, QStringLiteral("KIND"), QStringLiteral("$%TOP$-$%BOT$"),
            QString(), QString(), false, QString(), Pics, QStringLiteral("BEG"), QStringLiteral("END"));
    }
    // A point without a value shows as a depth with nothing after the bar, as in "2|".
    static QStringList Points(const TYClass_Table& T)
    {
        QStringList out;
        for (int i = 0; i < T.GetRecordCount(); ++i)
            out << T.GetRecord(i)->GetValue(0) + u'|' + T.GetRecord(i)->GetValue(1);
        return out;
    }
    // The sample structure is borrowed to provide columns 0 and 1; its field names do not matter
    // to the points.
    QuarvoPtr<TYClass_Table> Destination()
    {
        QuarvoPtr<TYClass_Table> t = TY_Quarvo::CreateRoot<TYClass_Table>();
        t->TableStructure()->AssignClass(Object->TABLES_FindDataStructure(QStringLiteral("PRB")));
        return t;
    }

    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    TSVO_SamplePics Pics;
};

TEST_F(SamplePictures, ResultsTellMissingTablesFromNothingDrawn)
{
    QuarvoPtr<TYClass_QuarvoObject> none = NewObject("NOPRB");
    EXPECT_EQ(Calculate(*none, true, 0, 0), -2);
    // A structure without selected samples.
    EXPECT_EQ(Calculate(*Object, true, 0, 0), -2);
    // An empty end depth still leaves the sample selected, so the result changes from -2 to -1.
    Sample("P1", "2", "", "GP");
    EXPECT_EQ(Calculate(*Object, true, 0, 0), -1);
    // The same goes for a begin depth that is no number.
    Sample("P2", "abc", "3", "GP");
    EXPECT_EQ(Calculate(*Object, true, 0, 0), -1);
    EXPECT_EQ(Pics.Count(), 0);
}

TEST_F(SamplePictures, ClippedSamplesKeepTheirOwnDepthsInTheLabel)
{
    // Of the range 5 to 20, P1 covers 5 to 8, P2 lies inside, and P3 lies below it and is dropped,
    // which leaves two pictures.
    Sample("P1", "2", "8", "GP");
    Sample("P2", "9", "12", "XX");
    Sample("P3", "30", "31", "GP");
    ASSERT_EQ(Calculate(*Object, false, 5, 20), 0);
    ASSERT_EQ(Pics.Count(), 2);
    const TSVO_SamplePic& p = *Pics.At(0);
    EXPECT_EQ(p.HG, 5);
    EXPECT_EQ(p.LG, 8);
    EXPECT_EQ(p.TheText, "2-8");
    EXPECT_EQ(p.DrawType, 3);
    EXPECT_EQ(p.SymbolNr, 12);
    EXPECT_EQ(p.LegendText, "gestoert");
    EXPECT_EQ(p.FillSign.MainSign[0].Index, 5);
    // An unknown code: one main sign 0 on black.
    const TSVO_SamplePic& u = *Pics.At(1);
    EXPECT_EQ(u.FillSign.MainSignC, 1);
    EXPECT_EQ(u.FillSign.MainSign[0].Index, 0);
    EXPECT_EQ(u.FillSign.MainSign[0].Quantity, 1);
    EXPECT_EQ(u.FillSign.BackColor, 0u);
    EXPECT_EQ(u.DrawType, 0);
    EXPECT_EQ(u.LineType, 1);
    EXPECT_TRUE(u.LegendText.isEmpty());
}

TEST_F(SamplePictures, SampleValueCurvesByPointMode)
{
    Sample("P1", "1", "3", "GP", "10");
    Sample("P2", "4", "6", "GP", "20");
    Sample("P3", "7", "7", "GP", "30");
    Sample("P4", "8", "9", "GP", "40");
    struct TCase {
        quint8 Mode;
        QStringList Invids;
        QStringList Points;
    };
    // P1 is the table's first record and opens with an empty value at its begin, 1. The middles of
    // P1 and P2 are 2 and 5, their begins 1 and 4. In the third case P2 ends at 6 and P3 is a
    // single point at 7; the last two cases leave P1 out, so no empty value leads.
    const TCase cases[] = {
        {1, {"P1", "P2"}, {"1|", "2|10", "5|20"}},
        {2, {"P1", "P2"}, {"1|", "1|10", "4|20"}},
        {0, {"P2", "P3"}, {"6|20", "7|30"}},
        {1, {"P4"}, {"8.5|40"}},
    };
    for (const TCase& c : cases) {
        QuarvoPtr<TYClass_Table> t = Destination();
        Graphics->DATASEQ_CreateFromSamples(*Object, QStringLiteral("Samples-> VAL"), c.Invids, c.Mode, *t);
        EXPECT_EQ(Points(*t), c.Points) << int(c.Mode);
    }
    QuarvoPtr<TYClass_Table> t = Destination();
    // An unknown field must add no point at all.
    Graphics->DATASEQ_CreateFromSamples(*Object, QStringLiteral("Samples-> NOFIELD"), {"P1"}, 1, *t);
    EXPECT_EQ(t->GetRecordCount(), 0);
}

TEST_F(SamplePictures, LayerAndGeneralDataValues)
{
    TYClass_Table& lay = *Object->TABLES_TableNeeded(QStringLiteral("LAY"));
    // The comma separates codes in CODES but is a decimal separator in PLAIN, where "1,5" reads as
    // 1.5.
    Row(lay, {{"DEPTH", "1"}, {"CODES", "A, B-C"}, {"PLAIN", "1,5"}});
    Row(lay, {{"DEPTH", "2"}, {"CODES", ",-"}, {"PLAIN", "x"}});
    Row(lay, {{"DEPTH", "3"}, {"CODES", ""}, {"PLAIN", ""}});
    QuarvoPtr<TYClass_Table> coded = Destination();
    Graphics->DATASEQ_CreateFromLayers(*Object, QStringLiteral("Layers-|  LAY : CODES"), *coded);
    ASSERT_EQ(coded->GetRecordCount(), 3);
    // The value passed through a text of 15 digits, so it is compared with a tolerance.
    EXPECT_NEAR(coded->GetRecord(0)->GetValue(1).toDouble(), 7.0 / 3, 1e-12);
    // Separators only: an invalid point; an empty field: 0.
    EXPECT_EQ(Points(*coded).mid(1), QStringList({"2|", "3|0"}));
    QuarvoPtr<TYClass_Table> plain = Destination();
    Graphics->DATASEQ_CreateFromLayers(*Object, QStringLiteral("Layers-|  LAY:PLAIN"), *plain);
    EXPECT_EQ(Points(*plain), QStringList({"1|1.5", "2|", "3|0"}));

    TYClass_Table& loc = *Object->TABLES_TableNeeded(QStringLiteral("LOC"));
    if (loc.GetRecordCount() == 0) loc.AppendObjectRecord(false);
    loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("12,5"));
    QuarvoPtr<TYClass_Table> gen = Destination();
    Graphics->DATASEQ_CreateFromGenData(*Object, QStringLiteral("General-+  LOC: ZCOORDB"), *gen);
    EXPECT_EQ(Points(*gen), QStringList({"0|12.5"}));
    // An unknown table leaves the destination alone, so the point from the call before is still
    // the single one.
    Graphics->DATASEQ_CreateFromGenData(*Object, QStringLiteral("General-+  NOTAB: ZCOORDB"), *gen);
    EXPECT_EQ(gen->GetRecordCount(), 1);
}

}  // namespace
