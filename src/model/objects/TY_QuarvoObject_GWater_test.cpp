/*
 * Checks how groundwater entries of an object become a depth-sorted list of pictures, and how the
 * highest level, partner lookup and table names are derived. The fixture registers an object type
 * with four structures and ties three of them to a calculation kind; a test then fills rows and
 * compares the list, rendered as text lines. The source name passed in selects what is read: a
 * table, a general-data field between dollar signs, or nothing at all for types with their own
 * reader. The calculation map is set by a free function and not held by the object, so the fixture
 * has to clear it again.
 */
#include "model/objects/ObjectsTestSupport.h"

#include "core/TQuarvoInstaller.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/TObjectTypeGWaterCalculations.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <cmath>
#include <limits>

namespace {

using namespace ObjectsTest;

// (depth, type, text) of every picture in list order.
QStringList GWaterPictureLines(const TSVO_GWaterPics& APictures)
{
    // Carriage returns become slashes so that an expected text fits on one line. A picture without
    // text still yields the separating blank, hence expectations such as "1 1 " with a trailing
    // space.
    QStringList lines;
    for (const TSVO_GWaterPic* p : APictures)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(p->LG)
                     .arg(p->GWType)
                     .arg(QString(p->Txt).replace(QLatin1Char('\r'), QLatin1Char('/')));
    return lines;
}

class ObjectGWater : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"GW"}, {"ZCOORDB", "N", 12}}, "BOH", true);
        Core("GWTAB", 40,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"GW", "N", 10},
              {"GWF", "N", 10},
              {"GWS", "N", 10},
              {"GWR", "N", 10},
              {"GWDATUM", "D", 10},
              {"GWZEIT"}});
        Core("DRILL", 41,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"DRILLDATE", "D", 10},
              {"WLSTART", "N", 10},
              {"WLEND", "N", 10},
              {"BHDEPTH", "N", 10}});
        TYClass_TableStructure* oenorm = Core("OENORM", 42,
                                              {{"PRJ_ID", "C", 6},
                                               {"LOCID", "N", 10},
                                               {"GWART"},
                                               {"GWTIEFEA", "N", 10},
                                               {"GWTIEFEZ", "N", 10}});
        // Links the field to the dictionary descriptor that the graphic type test registers later;
        // without the link a code such as R could not lead to its graphic type.
        oenorm->GetFieldDefs()->FindFieldDef(QStringLiteral("GWART"))->SetField_Dic(QStringLiteral("GWKIND"));
        Type("BOH", {"LOC", "GWTAB", "DRILL", "OENORM"});
        // LOC is left out on purpose of the assertions: its GW field is reached through the "$GW$"
        // source and needs no calculation kind.
        SetObjectTypeGWaterCalculations(QStringLiteral("BOH"),
                                        {{QStringLiteral("GWTAB"), GWaterCalculation_GW},
                                         {QStringLiteral("DRILL"), GWaterCalculation_DrillWaterlevels},
                                         {QStringLiteral("OENORM"), GWaterCalculation_OENORM}});
        Object = NewObject("BOH");
    }
    // The map is keyed by type name outside the object, so an entry left here would still apply to
    // later tests that use BOH.
    void TearDown() override { SetObjectTypeGWaterCalculations(QStringLiteral("BOH"), {}); }
    // Runs one calculation into a fresh list and returns it as text. The draw type starts at -1,
    // so a test that expects 0 or 9 also proves that the call wrote it.
    QStringList Pictures(const char* ASource, bool* AResult = nullptr, int* ADrawType = nullptr)
    {
        TSVO_GWaterPics pictures;
        int drawType = -1;
        const bool result =
            Object->GWATER_CalculatePictures(QString::fromLatin1(ASource), pictures, drawType);
        if (AResult) *AResult = result;
        if (ADrawType) *ADrawType = drawType;
        return GWaterPictureLines(pictures);
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(ObjectGWater, AGeneralDataFieldInDollars)
{
    // Starts as true so that the false expected for the empty field must come from the call.
    bool result = true;
    EXPECT_TRUE(Pictures("$GW$", &result).isEmpty());
    EXPECT_FALSE(result);
    // The decimal comma is deliberate: "3,5" has to arrive as depth 3.5, with type 1 and no text.
    Object->GENDATA_SetFieldContent(QStringLiteral("GW"), QStringLiteral("3,5"), false, true);
    EXPECT_EQ(Pictures("$GW$", &result), QStringList{QStringLiteral("3.5 1 ")});
    EXPECT_TRUE(result);
}

TEST_F(ObjectGWater, KindThreeShowsTheTextsOnce)
{
    AddRow(*Object->TABLES_TableNeeded(QStringLiteral("GWTAB")),
           {"ABC123", "42", "1.0", "2.0", "1.5", nullptr, "12.05.2024"});
    bool result = false;
    int drawType = -1;
    EXPECT_EQ(
        Pictures("GWTAB", &result, &drawType),
        (QStringList{QStringLiteral("1 1 "), QStringLiteral("1.5 3 "), QStringLiteral("2 2 /12.05.2024")}));
    EXPECT_TRUE(result);
    EXPECT_EQ(drawType, 0);
}

// Each dated row gives a type 8 picture at the depth where the day began, carrying day and month,
// then a type 8 and a type 9 at the depth reached. The first day begins at 0 and the next at the
// previous end, so the depths run 0, 10, 10 and 10, 20, 20. Equal depths are not reordered by
// type: the second day's type 8 stays behind the first day's type 9.
TEST_F(ObjectGWater, DrillingDays)
{
    TYClass_Table* days = Object->TABLES_TableNeeded(QStringLiteral("DRILL"));
    AddRow(*days, {"ABC123", "42", "01.03.2024", "1.2", "1.5", "10"});
    // A row without a date is skipped entirely; its 99 must neither show up nor become the start
    // of the following day, which still begins at 10.
    AddRow(*days, {"ABC123", "42", nullptr, "9", "9", "99"});
    AddRow(*days, {"ABC123", "42", "02.03.2024", "1.4", "1.6", "20"});
    int drawType = -1;
    EXPECT_EQ(Pictures("DRILL", nullptr, &drawType),
              (QStringList{QStringLiteral("0 8 /01/03"), QStringLiteral("10 8 "), QStringLiteral("10 9 "),
                           QStringLiteral("10 8 /02/03"), QStringLiteral("20 8 "), QStringLiteral("20 9 ")}));
    EXPECT_EQ(drawType, 9);
}

TEST_F(ObjectGWater, KindFourPairsByTheCodesGraphicType)
{
    QuarvoPtr<TYClass_DictionaryRegistration> registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    QuarvoPtr<TYClass_Dictionary> dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dictionary->Description()->SetDescriptor(QStringLiteral("GWKIND"));
    auto* code = dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("R"));
    code->SetDefaultLong(QStringLiteral("rising"));
    code->DefaultCodeDef()->Graphic()->SetGraphicType(7);
    // Has to follow the edits to the code above, and must come before the move below, which leaves
    // the local pointer empty.
    dictionary->REFRESH_CodesRuntimes();
    registration->AddLoadedDictionary(std::move(dictionary));
    // Declared after the registration, so it is destroyed first, while the registration it was
    // given still exists.
    TQuarvoInstaller<const IQuarvoDictionaryRegistration*, const IQuarvoDictionaryRegistration*> installed{
        QuarvoDictionaryRegistration, SetQuarvoDictionaryRegistration, registration.get()};

    TYClass_Table* table = Object->TABLES_TableNeeded(QStringLiteral("OENORM"));
    TYClass_Record* row = AddRow(*table, {"ABC123", "42", "R", "4.0", "3.0"});
    // The code is not in the dictionary, so this row adds no picture although both depths are
    // filled.
    AddRow(*table, {"ABC123", "42", "unknown", "1.0", "2.0"});
    EXPECT_EQ(Pictures("OENORM"), (QStringList{QStringLiteral("3 3 "), QStringLiteral("4 7 ")}));
    // Column 4 is the second depth. At 3.0 it lay above the first depth of 4.0 and gave type 3; at
    // 5.0 it lies below and gives type 2. The first depth keeps type 7 from the code in both
    // cases.
    row->SetValue(4, QStringLiteral("5.0"));
    EXPECT_EQ(Pictures("OENORM"), (QStringList{QStringLiteral("4 7 "), QStringLiteral("5 2 ")}));
}

// Highest means the smallest depth, but a type 1 value wins over shallower others: with 3.0 and
// 2.0 in one row the answer is 3.0. Once the 3.0 is cleared, 2.0 and 5.0 remain and the smaller
// one is returned.
TEST_F(ObjectGWater, HighestValuePrefersTypeOne)
{
    TYClass_Table* table = Object->TABLES_TableNeeded(QStringLiteral("GWTAB"));
    TYClass_Record* row = AddRow(*table, {"ABC123", "42", "3.0", nullptr, nullptr, "2.0"});
    double depth = -1;
    EXPECT_TRUE(Object->GWATER_GetHighestValue(QStringLiteral("GWTAB"), depth));
    EXPECT_DOUBLE_EQ(depth, 3.0);
    row->SetValue(2, QString());
    AddRow(*table, {"ABC123", "42", nullptr, nullptr, nullptr, "5.0"});
    EXPECT_TRUE(Object->GWATER_GetHighestValue(QStringLiteral("GWTAB"), depth));
    EXPECT_DOUBLE_EQ(depth, 2.0);
    // A failed lookup resets the depth to 0 and does not leave the earlier 2.0 in place.
    EXPECT_FALSE(Object->GWATER_GetHighestValue(QStringLiteral("NOTABLE"), depth));
    EXPECT_DOUBLE_EQ(depth, 0);
}

TEST(GWaterPictures, SortedByDepthWithNaNLastAndPartners)
{
    TSVO_GWaterPics pictures;
    // NaN compares false with every number, so a plain less-than cannot place it; the list has to
    // treat it separately and keep n1 before n2 at the end.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    pictures.Insert(TSVO_GWaterPic::Create(nan, 1, {}, QStringLiteral("n1"), {}, 1, -1, nullptr));
    pictures.Insert(TSVO_GWaterPic::Create(2.0, 2, {}, QStringLiteral("a"), {}, 1, -1, nullptr));
    pictures.Insert(TSVO_GWaterPic::Create(1.0, 1, {}, QStringLiteral("b"), {}, 1, -1, nullptr));
    pictures.Insert(TSVO_GWaterPic::Create(nan, 4, {}, QStringLiteral("n2"), {}, 2, -1, nullptr));
    pictures.Insert(TSVO_GWaterPic::Create(2.0, 3, {}, QStringLiteral("c"), {}, 2, -1, nullptr));
    QStringList texts;
    for (const TSVO_GWaterPic* p : pictures)
        texts << p->Txt;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                                  QStringLiteral("n1"), QStringLiteral("n2")}));
    // Type 2 pairs with the shallower type 1 of its number; type 3 without a
    // deeper partner falls back to the type 1 right after it.
    EXPECT_EQ(pictures.FindSecondGW(pictures.At(1)), pictures.At(0));
    // The fallback disregards the number: c carries 2, while n1 behind it carries 1 and has no
    // usable depth.
    EXPECT_EQ(pictures.FindSecondGW(pictures.At(2)), pictures.At(3));
    EXPECT_EQ(pictures.FindSecondGW(pictures.At(0)), nullptr);
}

TEST_F(ObjectGWater, BuiltInObjectTypesAndTableNames)
{
    EXPECT_EQ(Object->GWATER_FindAutoCalculation(), -1);
    QStringList names;
    Object->GWATER_AddTableNames(names);
    // Three names for the three mapped tables; LOC is not among them.
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(names.first().endsWith(QStringLiteral(" [GWTAB]"))) << names.first().toStdString();
    Type("y3borlog", {"LOC"});
    auto y3 = NewObject("y3borlog");
    // This type was never given a calculation map, yet it finds an entry at index 0, so its
    // calculation is built in.
    EXPECT_EQ(y3->GWATER_FindAutoCalculation(), 0);
}

TEST_F(ObjectGWater, GroundwaterCodesInsideLayerDescriptions)
{
    Core("LAY", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
    Type("LAYTYPE", {"LOC", "LAY"});
    auto object = NewObject("LAYTYPE");
    object->TABLES_FindDataStructure(QStringLiteral("LAY"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("SOIL"))
        ->SetField_Dic(QStringLiteral("GW"));
    // The codes apply only while this object lives, so it must stay in scope for all calculations
    // below.
    const ScopedGroundwaterCodes codes({{"gw", 3}});

    TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    AddRow(*layers, {"ABC123", "42", "1.0", "x"});
    AddRow(*layers, {"ABC123", "42", "4.0", "gw(2,25)"});
    TSVO_GWaterPics pictures;
    int drawType = -1;
    EXPECT_TRUE(object->GWATER_CalculatePictures(QStringLiteral("LAY"), pictures, drawType));
    // Depth and type come from the note, not from the layer: gw(2,25) gives 2.25 and type 3,
    // although the layer itself ends at 4.0.
    EXPECT_EQ(GWaterPictureLines(pictures), QStringList{QStringLiteral("2.25 3 Grundwasser")});
    // The number is the zero-based index of the record, here the second layer.
    EXPECT_EQ(pictures.At(0)->SNumb, 1);
    TSVO_GWaterPics none;
    EXPECT_FALSE(object->GWATER_CalculatePictures(QStringLiteral("NOLAYERS"), none, drawType));

    // Notes of the kinds asked for leave the texts, with one separator each.
    const struct {
        // The code gw has kind 3, so a note goes only if 3 is among the kinds: {1, 4} leaves its
        // text untouched. Comma and semicolon both count as separators, and two notes without one
        // between them both disappear.
        const char* Text;
        QList<quint8> Kinds;
        const char* Left;
    } removals[] = {
        {"x,gw(2,25),y", {3}, "x,y"},         {"gw(2,25),y", {3}, "y"}, {"x;gw(1.5)", {1, 3}, "x"},
        {"x,gw(2,25)", {1, 4}, "x,gw(2,25)"}, {"gw(1)gw(2)", {3}, ""},
    };
    for (const auto& c : removals) {
        SCOPED_TRACE(c.Text);
        // The call rewrites the stored description, so each case has to set its own text first.
        layers->GetRecord(1)->SetValue(3, QString::fromLatin1(c.Text));
        TSVO_GWaterPics found;
        object->GWATER_CalculatePictures(QStringLiteral("LAY"), found, c.Kinds, drawType);
        // Pictures are reported even when the note is removed from the text or its kind was not
        // asked for.
        EXPECT_GE(found.Count(), 1);
        EXPECT_EQ(layers->GetRecord(1)->GetValue(3), QString::fromLatin1(c.Left));
    }
}

// For these two types the type name selects the reader, so the source name ANY matches no table
// and still succeeds. FELTGEOA reads general-data fields, Z1BORLOG reads the rows of Z1WATLEV.
TEST_F(ObjectGWater, ReadersByObjectType)
{
    Core("FELTLOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"GW"}, {"GWDATUM"}, {"OBGW"}, {"OBGWDATUM"}},
         "BOH", true);
    Core("Z1WATLEV", 43, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DRILLDATE"}, {"WLSTART", "N", 10}});
    Type("FELTGEOA", {"FELTLOC"});
    Type("Z1BORLOG", {"FELTLOC", "Z1WATLEV"});
    auto felt = NewObject("FELTGEOA");
    felt->GENDATA_SetFieldContent(QStringLiteral("GW"), QStringLiteral("4.5"), false, true);
    felt->GENDATA_SetFieldContent(QStringLiteral("GWDATUM"), QStringLiteral("01.02.2020"), false, true);
    felt->GENDATA_SetFieldContent(QStringLiteral("OBGW"), QStringLiteral("1.5"), false, true);
    TSVO_GWaterPics pictures;
    int drawType = -1;
    EXPECT_TRUE(felt->GWATER_CalculatePictures(QStringLiteral("ANY"), pictures, drawType));
    // GW gives type 1 with its date and OBGW gives type 4; OBGWDATUM was never set, so that text
    // stays empty.
    EXPECT_EQ(GWaterPictureLines(pictures),
              (QStringList{QStringLiteral("1.5 4 "), QStringLiteral("4.5 1 /01.02.2020")}));

    auto z1 = NewObject("Z1BORLOG");
    TYClass_Table* levels = z1->TABLES_TableNeeded(QStringLiteral("Z1WATLEV"));
    AddRow(*levels, {"ABC123", "42", "03.04.2021", "2.0"});
    // Without a water level the row yields no picture, even though it has a date.
    AddRow(*levels, {"ABC123", "42", "04.04.2021", nullptr});
    TSVO_GWaterPics z1Pictures;
    EXPECT_TRUE(z1->GWATER_CalculatePictures(QStringLiteral("ANY"), z1Pictures, drawType));
    EXPECT_EQ(GWaterPictureLines(z1Pictures), QStringList{QStringLiteral("2 1 /03.04.2021")});
    EXPECT_EQ(z1Pictures.At(0)->SNumb, 0);
}

}  // namespace
