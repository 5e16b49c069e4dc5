// The schema conversions of the object converter: groundwater records from
// the layers' notes, the drilling dates, the code lists and tables, the FELT
// line placement, the city's groundwater pairs and whole objects through
// the SEP3, FELT, MOSN and city conversions.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace ObjectsTest;

namespace {

// A layer table of SEP1 form: DEPTH at 2, the description fields from 3.
class SchemaTables : public ObjectsFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because Core, Type, NewObject and the definitions used below are
        // inherited from it.
        ObjectsFixture::SetUp();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoClasses();
        // Layer writes to positions 2 and 7 by number, so DEPTH and ZUSATZ have to keep their
        // places in this list.
        Core("SSGSVGEO", 2,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"DEPTH", "N", 10},
              {"STRAT"},
              {"PETRO"},
              {"GENESE"},
              {"FARBE"},
              {"ZUSATZ", "C", 120},
              {"ERGBEM"},
              {"BESCHBG"},
              {"BESCHBV"},
              {"GRUPPE"},
              {"KALK"},
              {"BEMERK"}});
        // Tests address these fields by position: the levels are at 2 to 6, the date at 7, the
        // mark at 9 and the notes at 18. The fillers X8 and X10 to X17 hold those places.
        Core("S3GRUNDW", 30,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"GWR"},
              {"GWF"},
              {"GWS"},
              {"GWE"},
              {"GWE2"},
              {"GWDAT", "D", 10},
              {"X8"},
              {"MARK"},
              {"X10"},
              {"X11"},
              {"X12"},
              {"X13"},
              {"X14"},
              {"X15"},
              {"X16"},
              {"X17"},
              {"NOTES", "C", 120}});
        // The kind is at 2, the first level and its date at 3 and 4, the partner's level and date
        // at 6 and 7.
        Core("CITGW", 30,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"KIND"},
              {"LEVEL1"},
              {"DATE1", "D", 10},
              {"X5"},
              {"LEVEL2"},
              {"DATE2", "D", 10}});
        Type("SSGKRZV1", {"SSGSVGEO"});
        Type("KELDSEP3", {"S3GRUNDW", "CITGW"});
        Source = NewObject("SSGKRZV1");
        Target = NewObject("KELDSEP3");
        // Layers points into Source, so it is valid only while Source holds this object.
        Layers = Source->TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
    }
    TYClass_Table& Groundwater() { return *Target->TABLES_TableNeeded(QStringLiteral("S3GRUNDW")); }
    // Records are appended in call order, and the index of a record is the layer number that Pic
    // expects: the second call of Layer makes layer 1.
    void Layer(const char* Depth, const char* Zusatz)
    {
        TYClass_Record* r = Layers->AppendObjectRecord(false);
        r->SetValue(2, QString::fromLatin1(Depth));
        r->SetValue(7, QString::fromLatin1(Zusatz));
    }
    // Type is the groundwater kind as a number and Layer the zero-based index of the layer record.
    // Without a Date the picture carries an empty date text.
    static void Pic(TSVO_GWaterPics& P, double Level, int Type, int Layer, const char* Date = "")
    {
        P.Insert(TSVO_GWaterPic::Create(Level, quint8(Type), {}, QString::fromLatin1(Date), {}, Layer, -1,
                                        nullptr));
    }
    static QString At(const TYClass_Table& T, int Row, int Field)
    {
        return T.GetRecord(Row)->GetValue(Field);
    }

    QuarvoPtr<TYClass_QuarvoObject> Source, Target;
    TYClass_Table* Layers = nullptr;
    TestResourceTable Texts;
};

}  // namespace

// Where a level goes depends on its kind and also on which groundwater note of the layer it is
// found in, so the cases vary both.
TEST_F(SchemaTables, GroundwaterRecordsPlaceEachLevelByItsKind)
{
    struct TCase {
        const char* Name;
        const char* Zusatz;
        std::vector<std::pair<double, int>> Pictures;
        // Only the listed positions are compared. An empty string in the list demands an empty
        // field, while a position that is not listed is not looked at.
        std::map<int, const char*> Expected;  // position -> value
    };
    // In the first case 2.5 stands in the first note, so it goes to position 3 as a fall and 3.1
    // to position 2. In the second case the first note is gw(12.50), so 2.5 is found in the second
    // note and goes to position 4. Comparing the notes as text would find "2.50" inside "12.50".
    const TCase cases[] = {
        {"two water levels: the first found in the first note is a fall",
         "gw(2.50),gw(3.10)",
         {{2.5, 1}, {3.1, 1}},
         {{2, "3.10"}, {3, "2.50"}}},
        {"levels are compared as numbers: 2.5 is not in gw(12.50)",
         "gw(12.50),gw(2.50)",
         {{2.5, 1}, {3.1, 1}},
         {{2, "3.10"}, {3, ""}, {4, "2.50"}}},
        {"a rise alone takes the layer's top", "gw(3.00)", {{3.0, 3}}, {{4, "3.00"}, {2, "1.50"}, {9, "ts"}}},
        {"a first level marks gwa and keeps its mark",
         "",
         {{2.0, 11}, {2.5, 1}},
         {{4, "2.00"}, {2, "2.50"}, {9, "gwa"}}},
        {"a second final level is left to the notes",
         "gw(4.00),sik(4.20),ow(9.9)",
         {{4.0, 4}, {4.2, 4}},
         {{6, "4.00"}, {18, "sik(4.20)"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Layers->ClearRecords();
        // This layer provides the top of the next one. In the case of the rise alone, 1.50 at
        // position 2 is the lower edge of this layer.
        Layer("1.5", "");
        Layer("5.0", c.Zusatz);
        TSVO_GWaterPics pictures;
        for (const auto& [level, type] : c.Pictures)
            Pic(pictures, level, type, 1);
        Sep1GroundwaterFromPictures(pictures, Layers, Groundwater());
        // The groundwater table is not cleared between the cases, yet each call must leave exactly
        // one record, so the rows of the previous call may not remain.
        ASSERT_EQ(Groundwater().GetRecordCount(), 1);
        for (const auto& [pos, value] : c.Expected)
            EXPECT_EQ(At(Groundwater(), 0, pos), QString::fromLatin1(value)) << "position " << pos;
    }
}

TEST_F(SchemaTables, GroundwaterNotesLeaveTheLayerAndRecordsFollowTheTextOrder)
{
    // Twelve layers are the point of this test: with ten or fewer, sorting the numbers as text and
    // as numbers would give the same order.
    for (int i = 0; i < 12; ++i)
        Layer("1", "");
    // The note is removed and the empty parts around it go as well, which leaves "x,y". The note's
    // 2.50 differs from this layer's picture level 1.2, so the removal does not depend on a
    // matching level.
    Layers->GetRecord(2)->SetValue(7, QStringLiteral("gw(2.50),x,,y,"));
    Layers->GetRecord(3)->SetValue(7, QStringLiteral("gw(1.00),ow(1.0)"));
    TSVO_GWaterPics pictures;
    // The level encodes the layer: 1.0 plus a tenth of its index, so layer 10 has 2.00. Sorted as
    // text the layers run 0, 1, 10, 11, 2, which puts 2.00 in record 2 and the 1.20 of layer 2 in
    // record 4.
    for (int i = 0; i < 12; ++i)
        Pic(pictures, 1.0 + i / 10.0, 1, i);
    Sep1GroundwaterFromPictures(pictures, Layers, Groundwater());
    ASSERT_EQ(Groundwater().GetRecordCount(), 12);
    // Layer numbers sorted as text, as the records always came.
    EXPECT_EQ(At(Groundwater(), 0, 2), QStringLiteral("1.00"));
    EXPECT_EQ(At(Groundwater(), 1, 2), QStringLiteral("1.10"));
    EXPECT_EQ(At(Groundwater(), 2, 2), QStringLiteral("2.00"));  // layer 10
    EXPECT_EQ(At(Groundwater(), 4, 2), QStringLiteral("1.20"));  // layer 2
    EXPECT_EQ(Layers->GetRecord(2)->GetValue(7), QStringLiteral("x,y"));
    EXPECT_EQ(Layers->GetRecord(3)->GetValue(7), QString()) << "only groundwater notes: nothing is left";
}

TEST_F(SchemaTables, TheLatestObservationDateCountsAndAYearAloneIsItsFirstDay)
{
    Layer("5", "");
    TSVO_GWaterPics pictures;
    // The bare year counts as 01.01.1998 and is later than 03.05.1997, so it wins although it was
    // inserted first. The text "no date" is ignored and does not spoil the result. The three
    // levels share one layer and therefore one record.
    Pic(pictures, 2.0, 1, 0, "1998");
    Pic(pictures, 3.0, 2, 0, "03.05.1997");
    Pic(pictures, 4.0, 4, 0, "no date");
    Sep1GroundwaterFromPictures(pictures, Layers, Groundwater());
    ASSERT_EQ(Groundwater().GetRecordCount(), 1);
    double expected = 0;
    ASSERT_TRUE(TryEncodeDate(1998, 1, 1, expected));
    EXPECT_EQ(Groundwater().GetRecord(0)->GetValueDate(7), expected);
}

TEST_F(SchemaTables, CityGroundwaterPairsRisesWithTheirPartners)
{
    TYClass_Table& city = *Target->TABLES_TableNeeded(QStringLiteral("CITGW"));
    {
        TSVO_GWaterPics pictures;
        // Kinds 1 and 2 in the same layer form a pair and give one record: 2.00 as the first level
        // and 3.00 as the partner's. The rise of 5.0 in layer 1 has no partner and gets a record
        // of its own.
        Pic(pictures, 2.0, 1, 0);
        Pic(pictures, 3.0, 2, 0, "31.02.2001");  // the partner of the fall is the shallower level
        Pic(pictures, 5.0, 3, 1);
        Pic(pictures, 6.0, 12, 1);
        CityGroundwaterFromPictures(pictures, city);
    }
    ASSERT_EQ(city.GetRecordCount(), 2) << "the fall with its partner, the rise alone; kind 12 skipped";
    EXPECT_EQ(At(city, 0, 2), QStringLiteral("gwf"));
    EXPECT_EQ(At(city, 0, 3), QStringLiteral("2.00"));
    EXPECT_EQ(At(city, 0, 6), QStringLiteral("3.00"));
    EXPECT_EQ(At(city, 0, 7), QString()) << "31.02.2001 is no date";
    EXPECT_EQ(At(city, 1, 2), QStringLiteral("gws"));
    EXPECT_EQ(At(city, 1, 3), QStringLiteral("5.00"));
    // The two records of the first call are removed, so the count of 0 below shows that kinds 13
    // and 14 add nothing.
    city.ClearRecords();
    TSVO_GWaterPics only;
    Pic(only, 1.0, 13, 0);
    Pic(only, 2.0, 14, 0);
    CityGroundwaterFromPictures(only, city);
    EXPECT_EQ(city.GetRecordCount(), 0);
}

TEST(SchemaHelpers, DrillingDatesAreCompletedAndBoundedByTheCurrentYear)
{
    // The input is year, month, day without separators. A day that is 00, not given or too large
    // becomes the 15th, and an unusable month gives 30.06. whatever the day says. The year must
    // not lie above MaxYear, and 2020 with a bound of 2020 still passes. 1799, a zero year, an
    // empty text and one with a dash give an empty result.
    const struct {
        const char* In;
        int MaxYear;
        const char* Out;
    } cases[] = {
        {"19990500", 2030, "15.05.1999"},
        {"19990015", 2030, "30.06.1999"},
        {"1999", 2030, "30.06.1999"},
        {"19991310", 2030, "30.06.1999"},
        {"19990545", 2030, "15.05.1999"},
        {"199905", 2030, "15.05.1999"},
        {"17991231", 2030, ""},
        {"20200101", 2019, ""},
        {"20200101", 2020, "01.01.2020"},
        {"00000000", 2030, ""},
        {"1999-05", 2030, ""},
        {"", 2030, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MosnDrillingDate(QString::fromLatin1(c.In), c.MaxYear), QString::fromLatin1(c.Out)) << c.In;
    // The bound is today's year, not a fixed one.
    EXPECT_EQ(
        MosnDrillingDate(QString::number(QuarvoCurrentYear()) + QStringLiteral("0101"), QuarvoCurrentYear()),
        QStringLiteral("01.01.") + QString::number(QuarvoCurrentYear()));
}

TEST(SchemaHelpers, MergeListsAndCodeTables)
{
    // Entries are compared without case: b is already there as B and is not added, c is appended.
    // The spelling of the first list is kept.
    EXPECT_EQ(Sep3MergedField("A,B", "b,c"), QStringLiteral("A,B,c"));
    EXPECT_EQ(Sep3MergedField("", "b,c"), QStringLiteral("b,c"));
    // The list mixes usable lines with a section heading, a comment, a duplicate in other case,
    // blanks around the equals sign, a line without one and a line with an empty code.
    const QStringList list{"[Codes]", "; comment", "dreh=DR", "DREH=other", "kern = no", "no equals", "=x"};
    EXPECT_EQ(CodeListValue(list, "Dreh"), QStringLiteral("DR")) << "the first line, case ignored";
    // Blanks before the equals sign do not matter for the match, but the blank behind it remains
    // part of the value.
    EXPECT_EQ(CodeListValue(list, "kern"), QStringLiteral(" no"));
    EXPECT_EQ(CodeListValue(list, "no equals"), QString()) << "a line without = is skipped";
    // The line "=x" must not answer a lookup for the empty code.
    EXPECT_EQ(CodeListValue(list, ""), QString());
    EXPECT_EQ(Sep3VersionCode(0), QStringLiteral("ERST"));
    // From here the code is SV with the version number plus one in two digits, so version 2 is
    // SV03.
    EXPECT_EQ(Sep3VersionCode(2), QStringLiteral("SV03"));
}

TEST(SchemaHelpers, FeltLinesFindTheirPlacesOrAreDropped)
{
    QMap<int, QString> row;
    // Fields count from 0. The first two are not placed, G goes to 8, a and b to 10 and 11, the
    // sixth field is passed over and c goes to 22.
    EXPECT_TRUE(FeltPlaceLine(row, "x|y|G|a|b|skip|c"));
    EXPECT_EQ(row.value(8), QStringLiteral("G"));
    EXPECT_EQ(row.value(10), QStringLiteral("a"));
    EXPECT_EQ(row.value(11), QStringLiteral("b"));
    EXPECT_EQ(row.value(22), QStringLiteral("c"));
    EXPECT_FALSE(row.contains(5));
    // Field 3 with two ";" while slots 1 and 2 are filled: slots 3 to 5.
    row[12] = "filled";
    EXPECT_TRUE(FeltPlaceLine(row, "||S|p;q;r"));
    EXPECT_EQ(row.value(9), QStringLiteral("S"));
    EXPECT_EQ(row.value(14), QStringLiteral("p"));
    EXPECT_EQ(row.value(16), QStringLiteral("q"));
    EXPECT_EQ(row.value(18), QStringLiteral("r"));
    // Position 22 taken: the whole line with its other fields is dropped.
    const QMap<int, QString> before = row;
    // Field 6 belongs at 22, which holds c. The x further along the line would have had room, but
    // a line is placed as a whole or not at all.
    EXPECT_FALSE(FeltPlaceLine(row, "|||||| new|||x"));
    EXPECT_FALSE(FeltPlaceLine(row, "||||||d|||x"));
    EXPECT_EQ(row, before);
    // Five parts or more: placed nowhere, but the line still counts.
    EXPECT_TRUE(FeltPlaceLine(row, "|||||||1;2;3;4;5;6"));
    EXPECT_EQ(row, before);
}

TEST(SchemaHelpers, FeltCodesCompareTheUnchangedValueWithoutCase)
{
    // A row matches when its text occurs anywhere in the value, and the table is tried from the
    // top. "Trocken-Drehbohrung" contains both of the first two texts and gets B because that row
    // is listed first, so the order of the rows is part of the result.
    static constexpr TFeltCodeRow methods[] = {
        {"Drehbohr", "B"}, {"Trocken", "T"}, {"Spülmeißel", "SP"}, {"Trockendreh", "TD"}};
    const struct {
        const char* Value;
        const char* Out;
    } cases[] = {
        {"Trocken-Drehbohrung", "B"},  // the earlier row wins
        {"SPÜLMEIßEL", "SP"},          // "ß" has no one-letter upper case; the value is compared as it is
        {"spülmeißelbohrung", "SP"},
        {"Trockendreh", "T"},  // the row "Trockendreh" never wins: "Trocken" comes first
        {"Rotary", ""},
    };
    for (const auto& c : cases) {
        QString out;
        // The count of 4 is passed separately and has to follow the length of the table.
        const bool found = FeltCodeContains(methods, 4, QString::fromUtf8(c.Value), out);
        EXPECT_EQ(found, *c.Out != 0) << c.Value;
        EXPECT_EQ(out, QString::fromUtf8(c.Out)) << c.Value;
    }
}

namespace {

// Whole objects into the FELT, city and MOSN schemas (no layer dictionaries).
class SchemaObjects : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoClasses();
        // Source and target use different names for the same data: DATENSICHERH feeds VERTR,
        // BRGART feeds ART, KOMMENTAR and PROJEKT feed BEMERKUNG, and AUTOR is divided between
        // USERID and SUID.
        Core("SSGKRZT1", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"DATENSICHERH"},
              {"BRGART"},
              {"PROJEKT"},
              {"KOMMENTAR"},
              {"AUTOR"}},
             "BOH", true);
        Core("SSGSTDT1", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}}, "BOH", true);
        Core("SSGSVGEO", 2,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"STRAT"}, {"PETRO"}});
        Core("ASBBOHRL", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BLVERF"}, {"BLWERK"}});
        Core("ASBROHRE", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELCODE"}, {"ELMAT"}});
        Core("ASBVERFL", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"VFCODE"}, {"VFKGVON"}});
        Core("FELTSTAM", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"VERTR"},
              {"ART"},
              {"BEMERKUNG"},
              {"USERID"},
              {"SUID"}},
             "BOH", true);
        Core("FELTBOHR", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BLVERF"}, {"BVERF"}, {"WERK"}});
        Core("FELTROHR", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELCODE"}, {"ELMAT"}, {"SPEZ"}});
        Core("FELTRIVF", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"VFCODE"}, {"KVON"}});
        Core("CITKRZT1", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}}, "BOH", true);
        Core("CITROHRE", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELMAT"}});
        Core("CITSVGEO", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}});
        // In this version the groundwater values are part of the general data; the second version
        // keeps them in its own table MOS2GRDW, and the drilling date as separate day, month and
        // year fields.
        Core("MOSNSTAM", 1,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"BOHRZ_VON"}, {"GWM_AN"}, {"GWM_RUDAT"}},
             "BOH", true);
        Core("MOSNPROB", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"PART"}});
        // The tables numbered 1 and 3 exist and 2 does not, so the conversion test can show that
        // versions are counted over the existing tables.
        for (const char* t : {"MOSNSVV1", "MOSNSVV3"})
            Core(t, 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH"}, {"PETRO"}});
        Core("MOS2STAM", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"ORIGNAME"},
              {"BZEITA_T"},
              {"BZEITA_M"},
              {"BZEITA_J"}},
             "BOH", true);
        Core("MOS2GRDW", 30,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"AN"},
              {"RU"},
              {"RUDAT"},
              {"X5"},
              {"X6"},
              {"X7"},
              {"X8"},
              {"T"},
              {"M"},
              {"J"}});
        Core("MOS2PROB", 9,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"PENTA"}, {"UEBERVON"}, {"PMAT"}});
        Core("MOS2BOHR", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BLVERF"}, {"BLWERK"}, {"BLBEM"}});
        Core("MOS2ROHR", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELMAT"}, {"AB_BEM"}});
        Core("SSGPROBE", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"PMAT"}});
        Core("MOS2SVTI", 18, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"AUTOR"}});
        Core("MOS2SVDA", 19,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"DEPTH"}, {"PETRO"}});
        Type("SSGKRZV1", {"SSGKRZT1", "SSGSVGEO", "ASBBOHRL", "ASBROHRE", "ASBVERFL", "SSGPROBE"});
        Type("SSGALTLA", {"SSGSTDT1"});
        Type("FELTGEOA", {"FELTSTAM", "FELTBOHR", "FELTROHR", "FELTRIVF"});
        Core("CITGW", 30,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"KIND"},
              {"LEVEL"},
              {"LDATE", "D", 10},
              {"X5"},
              {"LEVEL2"}});
        Type("CITD4022", {"CITKRZT1", "CITROHRE", "CITSVGEO", "CITGW"});
        Type("MOSNSTV1", {"MOSNSTAM", "MOSNPROB", "MOSNSVV1", "MOSNSVV3"});
        Type("MOSNSTV2",
             {"MOS2STAM", "MOS2GRDW", "MOS2PROB", "MOS2SVTI", "MOS2SVDA", "MOS2BOHR", "MOS2ROHR"});
    }
    // Unlike the helper of the SEP3 tests, this one sets no dictionary lookup.
    QuarvoPtr<TYClass_QuarvoObjectConverter> NewConverter(const char* Type)
    {
        auto c = TYClass_QuarvoObjectConverter::Database_Create(nullptr);
        c->RUNTIME_InitialisationNewInProject(QStringLiteral("NEW001"), 7, QString::fromLatin1(Type), *Defs);
        return c;
    }
    static QString Value(TYClass_QuarvoObject& O, const char* Table, int Row, const char* Field)
    {
        const TYClass_Table* t = O.TABLES_FindTable(QString::fromLatin1(Table));
        if (!t || Row >= t->GetRecordCount()) return QStringLiteral("<none>");
        return t->GetRecord(Row)->GetValue(t->FindFieldIndex(QString::fromLatin1(Field)));
    }
    TestResourceTable Texts;
    TLayerStatistic Statistic;
};

}  // namespace

TEST_F(SchemaObjects, FeltGeneralDataFollowsTheFieldList)
{
    // Trust 3 becomes 1, 4 becomes empty and 0 stays 0. BK and SK give the kind B, the unknown XX
    // gives nothing. A project is appended to the comment after "; ". The author is divided at
    // slashes, with the first part as user and the last as SUID: "a/b/c" gives a and c, and "abc"
    // leaves SUID empty.
    const struct {
        const char* Trust;
        const char* Kind;
        const char* Project;
        const char* Author;
        const char* Vertr;
        const char* Art;
        const char* Remark;
        const char* User;
        const char* Suid;
    } cases[] = {
        {"3", "BK", "", "abc", "1", "B", "Kommentar", "abc", ""},
        {"4", "XX", "Projekt", "a/b", "", "", "Kommentar; Projekt", "a", "b"},
        {"0", "SK", "", "a/b/c", "0", "B", "Kommentar", "a", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Author);
        auto source = NewObject("SSGKRZV1");
        AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGKRZT1")),
               {"", "", "Nord", c.Trust, c.Kind, c.Project, "Kommentar", c.Author});
        auto converter = NewConverter("FELTGEOA");
        QStringList errors;
        converter->CONVERT_SEPToFELT(*source, {}, {}, {}, errors, Statistic);
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "LONGNAME"), QStringLiteral("Nord"));
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "VERTR"), QString::fromLatin1(c.Vertr));
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "ART"), QString::fromLatin1(c.Art));
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "BEMERKUNG"), QString::fromLatin1(c.Remark));
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "USERID"), QString::fromLatin1(c.User));
        EXPECT_EQ(Value(*converter, "FELTSTAM", 0, "SUID"), QString::fromLatin1(c.Suid));
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(SchemaObjects, FeltWellTablesGetTheirCodes)
{
    auto source = NewObject("SSGKRZV1");
    TYClass_Table& drilling = *source->TABLES_TableNeeded(QStringLiteral("ASBBOHRL"));
    // The method contains both the dry and the rotary text and gets B. The tool "Spülmeißel" gets
    // MEI, while the unknown tool of the next row leaves WERK empty.
    AddRow(drilling, {"", "", "Trocken-Drehbohrung", "Spülmeißel"});
    AddRow(drilling, {"", "", "Spülmeißelbohrung", "unbekannt"});
    TYClass_Table& pipes = *source->TABLES_TableNeeded(QStringLiteral("ASBROHRE"));
    // ELCODE is compared as a whole and with case: ak has an entry that yields an empty code, Ak
    // has none and is passed on unchanged. The material is matched by a part of its text, so
    // "PVC-U" gives VC and "Holzrohr" gives LM.
    AddRow(pipes, {"", "", "ak", "PVC-U"});
    AddRow(pipes, {"", "", "Ak", "Holzrohr"});
    AddRow(pipes, {"", "", "fib", "Edelmetall"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("ASBVERFL")), {"", "", "ton", "0.2"});
    // The source does have a layer, so the absence of FELTSCHV below cannot come from an empty
    // layer table.
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGSVGEO")), {"", "", "2.0", "qh", "G"});
    auto converter = NewConverter("FELTGEOA");
    QStringList errors;
    converter->CONVERT_SEPToFELT(*source, {}, {}, {}, errors, Statistic);
    EXPECT_EQ(Value(*converter, "FELTBOHR", 0, "BVERF"), QStringLiteral("B")) << "the earlier row wins";
    EXPECT_EQ(Value(*converter, "FELTBOHR", 0, "WERK"), QStringLiteral("MEI"));
    EXPECT_EQ(Value(*converter, "FELTBOHR", 1, "BVERF"), QStringLiteral("SP"));
    EXPECT_EQ(Value(*converter, "FELTBOHR", 1, "WERK"), QString());
    EXPECT_EQ(Value(*converter, "FELTROHR", 0, "ELCODE"), QString()) << "ak gives an empty code";
    EXPECT_EQ(Value(*converter, "FELTROHR", 1, "ELCODE"), QStringLiteral("Ak")) << "whole and case-sensitive";
    EXPECT_EQ(Value(*converter, "FELTROHR", 2, "ELCODE"), QStringLiteral("FI"));
    EXPECT_EQ(Value(*converter, "FELTROHR", 0, "SPEZ"), QStringLiteral("VC"));
    EXPECT_EQ(Value(*converter, "FELTROHR", 1, "SPEZ"), QStringLiteral("LM"));
    EXPECT_EQ(Value(*converter, "FELTROHR", 2, "SPEZ"), QString());
    EXPECT_EQ(Value(*converter, "FELTRIVF", 0, "VFCODE"), QStringLiteral("T"));
    EXPECT_EQ(Value(*converter, "FELTRIVF", 0, "KVON"), QStringLiteral("0.2"));
    EXPECT_EQ(converter->TABLES_FindTable(QStringLiteral("FELTSCHV")), nullptr)
        << "without the petrography dictionary no layers are written";
}

TEST_F(SchemaObjects, CityTablesAreCopiedByFieldName)
{
    auto source = NewObject("SSGKRZV1");
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGKRZT1")), {"", "", "Stadt 1"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("ASBROHRE")), {"", "", "ak", "PVC"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGSVGEO")), {"", "", "2.0", "qh", "G"});
    auto converter = NewConverter("CITD4022");
    converter->CONVERT_SEPToCity(*source);
    EXPECT_EQ(Value(*converter, "CITKRZT1", 0, "LONGNAME"), QStringLiteral("Stadt 1"));
    // ELMAT is at position 3 in the source table and at 2 in the city table, and PETRO moves from
    // 4 to 3, so a copy by position would put other values here.
    EXPECT_EQ(Value(*converter, "CITROHRE", 0, "ELMAT"), QStringLiteral("PVC"));
    EXPECT_EQ(Value(*converter, "CITSVGEO", 0, "PETRO"), QStringLiteral("G"));
    // This type has SSGSTDT1 as its main table in place of SSGKRZT1. Its general data must reach
    // the same city table.
    auto old = NewObject("SSGALTLA");
    AddRow(*old->TABLES_TableNeeded(QStringLiteral("SSGSTDT1")), {"", "", "Alt"});
    auto second = NewConverter("CITD4022");
    second->CONVERT_SEPToCity(*old);
    EXPECT_EQ(Value(*second, "CITKRZT1", 0, "LONGNAME"), QStringLiteral("Alt"));
}

TEST_F(SchemaObjects, CityGroundwaterNotesLeaveTheCityLayersButNotTheSource)
{
    auto source = NewObject("SSGKRZV1");
    // Marks PETRO as a field with groundwater notes, so that the conversion reads levels from this
    // text.
    source->TABLES_FindDataStructure(QStringLiteral("SSGSVGEO"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("PETRO"))
        ->SetField_Dic(QStringLiteral("GW"));
    // The codes apply while this object lives, so it is a named local that lasts to the end of the
    // test. gws is kind 3, which the city table takes, and gwx kind 11, which it does not.
    const ObjectsTest::ScopedGroundwaterCodes codes({{"gws", 3}, {"gwx", 11}});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGSVGEO")),
           {"", "", "2.0", "qh", "G,gws(1.5),gwx(1.8)"});
    auto converter = NewConverter("CITD4022");
    converter->CONVERT_SEPToCity(*source);
    // The resting level became a record; a kind the city does not keep stays a note.
    EXPECT_EQ(Value(*converter, "CITGW", 0, "KIND"), QStringLiteral("gws"));
    EXPECT_EQ(Value(*converter, "CITGW", 0, "LEVEL"), QStringLiteral("1.50"));
    // A second record would mean that the level of gwx had been converted as well and would then
    // appear both as a record and as a note.
    EXPECT_EQ(Value(*converter, "CITGW", 1, "KIND"), QStringLiteral("<none>"));
    EXPECT_EQ(Value(*converter, "CITSVGEO", 0, "PETRO"), QStringLiteral("G,gwx(1.8)"));
    EXPECT_EQ(Value(*source, "SSGSVGEO", 0, "PETRO"), QStringLiteral("G,gws(1.5),gwx(1.8)"));
}

TEST_F(SchemaObjects, MosnFirstVersionBecomesTheSecond)
{
    auto source = NewObject("MOSNSTV1");
    // The drilling date is a real one and the groundwater date is not, so the two show how a date
    // is split and what happens when it cannot be stored as a date.
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("MOSNSTAM")),
           {"", "", "Pegel", "05.06.1999", "2.5", "00.00.1990"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("MOSNPROB")), {"", "", "P1", "0.5"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("MOSNSVV1")), {"", "", "1.0", "G"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("MOSNSVV3")), {"", "", "2.0", "S"});
    auto converter = NewConverter("MOSNSTV2");
    converter->CONVERT_MOSN1ToMOSN2(*source);
    EXPECT_EQ(converter->GENDATA_GetFieldContent(QStringLiteral("ORIGNAME")), QStringLiteral("Pegel"));
    EXPECT_EQ(converter->GENDATA_GetFieldContent(QStringLiteral("BZEITA_T")), QStringLiteral("05"));
    EXPECT_EQ(converter->GENDATA_GetFieldContent(QStringLiteral("BZEITA_M")), QStringLiteral("06"));
    EXPECT_EQ(converter->GENDATA_GetFieldContent(QStringLiteral("BZEITA_J")), QStringLiteral("1999"));
    EXPECT_EQ(Value(*converter, "MOS2GRDW", 0, "AN"), QStringLiteral("2.5"));
    EXPECT_EQ(Value(*converter, "MOS2GRDW", 0, "RUDAT"), QString()) << "00.00.1990 is no date";
    // The parts are cut from the text, not from a parsed date, so day 00 and year 1990 survive
    // although RUDAT stays empty.
    EXPECT_EQ(Value(*converter, "MOS2GRDW", 0, "T"), QStringLiteral("00"));
    EXPECT_EQ(Value(*converter, "MOS2GRDW", 0, "J"), QStringLiteral("1990"));
    EXPECT_EQ(Value(*converter, "MOS2PROB", 0, "PENTA"), QStringLiteral("0.5"));
    // The interval number counts the layer tables that were found: MOSNSVV1 becomes 1 and MOSNSVV3
    // becomes 2, not 3.
    EXPECT_EQ(Value(*converter, "MOS2SVTI", 0, "INTV"), QStringLiteral("1"));
    EXPECT_EQ(Value(*converter, "MOS2SVTI", 1, "INTV"), QStringLiteral("2")) << "the two existing tables";
    // PART arrives as PENTA in the new object. The structure in Defs is shared by the objects made
    // from it, so the renaming must not reach it.
    EXPECT_NE(Defs->FindDefinitionsCoreStructure(QStringLiteral("MOSNPROB"))
                  ->GetFieldDefs()
                  ->FindFieldIndex(QStringLiteral("PART")),
              -1)
        << "the shared definitions keep their field names";
}

TEST_F(SchemaObjects, SepToMosnLooksCodesUpInTheCustomerList)
{
    QTemporaryDir syslib;
    // The configuration is global and may already exist. It is created here only when there is
    // none, and freed at the end only in that case, so a configuration set up elsewhere is kept.
    const bool made = QuarvoConfig() == nullptr;
    if (made) ASSERT_NE(CreateQuarvoConfig(syslib.path() + QLatin1Char('/')), nullptr);
    // The folder is remembered and put back after the conversion, because the temporary directory
    // is deleted when the test ends.
    const QString before = QuarvoConfig()->ConfigSystem()->SyslibFolder();
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(syslib.path() + QLatin1Char('/'));
    auto source = NewObject("SSGKRZV1");
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGKRZT1")), {"", "", "Nord"});
    TYClass_Table& drilling = *source->TABLES_TableNeeded(QStringLiteral("ASBBOHRL"));
    AddRow(drilling, {"", "", "Dreh", "Schnecke"});
    AddRow(drilling, {"", "", "Ramm", "Krone"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("ASBROHRE")), {"", "", "", "Kupfer"});
    AddRow(*source->TABLES_TableNeeded(QStringLiteral("SSGPROBE")), {"", "", "P1", "Kies"});
    auto converter = NewConverter("MOSNSTV2");
    // Without the list nothing is converted.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { converter->CONVERT_SEPToMOSN2(*source, nullptr); }).size(), 1);
    EXPECT_EQ(converter->TABLES_FindTable(QStringLiteral("MOS2BOHR")), nullptr);
    QFile codes(syslib.filePath(QStringLiteral("SEPTOMOSN2.INI")));
    ASSERT_TRUE(codes.open(QIODevice::WriteOnly));
    // The list is written only after the failed call, and the same converter then finds it. The
    // entries are in small letters while the source has "Dreh" and "Schnecke", and the line
    // without an equals sign has to be passed over.
    codes.write("[Bohrverfahren]\r\ndreh=DR\r\nno line\r\nschnecke=SN\r\n");
    // Closing the file writes out the buffered text before the converter reads it.
    codes.close();
    converter->CONVERT_SEPToMOSN2(*source, nullptr);
    // Restored ahead of the expectations, since the values checked below are already in the
    // converter.
    QuarvoConfig()->ConfigSystem()->SetSyslibFolder(before);
    if (made) FreeQuarvoConfig();
    EXPECT_EQ(converter->GENDATA_GetFieldContent(QStringLiteral("ORIGNAME")), QStringLiteral("Nord"));
    EXPECT_EQ(Value(*converter, "MOS2BOHR", 0, "BLVERF"), QStringLiteral("DR"));
    EXPECT_EQ(Value(*converter, "MOS2BOHR", 0, "BLWERK"), QStringLiteral("SN"));
    EXPECT_EQ(Value(*converter, "MOS2BOHR", 0, "BLBEM"), QString());
    EXPECT_EQ(Value(*converter, "MOS2BOHR", 1, "BLVERF"), QString());
    // Values without an entry in the list are not lost: the code fields stay empty and the remark
    // keeps the original text, V for the method and W for the tool. Row 0 found both codes and has
    // no remark. Pipes do the same with M for the material.
    EXPECT_EQ(Value(*converter, "MOS2BOHR", 1, "BLBEM"), QStringLiteral("V:Ramm W:Krone"));
    EXPECT_EQ(Value(*converter, "MOS2ROHR", 0, "ELMAT"), QString());
    EXPECT_EQ(Value(*converter, "MOS2ROHR", 0, "AB_BEM"), QStringLiteral("M:Kupfer"));
    EXPECT_EQ(Value(*converter, "MOS2PROB", 0, "UEBERVON"), QStringLiteral("FR"));
    // The sample material is not in the list either, so its code field stays empty.
    EXPECT_EQ(Value(*converter, "MOS2PROB", 0, "PMAT"), QString());
}
