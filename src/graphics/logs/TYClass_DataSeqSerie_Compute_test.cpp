/*
 * Checks how rows of depth and value become the interval pictures of a depth diagram, and what is
 * then calculated from those pictures. Rows go into the Loaded or Linked table of an object's
 * data, CalcSONPic turns them into SONPics, and stacking, ranges, page starts and colours work on
 * that list. Some tests skip the rows and insert pictures directly, so that a later step is tested
 * on its own. Where a test calculates the same object again, it empties SONPics first. The last
 * two fixtures add a loaded object, whose sequences give colours, names and units and whose layers
 * decide which soundings are taken over.
 */
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/LayersTestSupport.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

// A value row: depth, value text, macro text, angle; null leaves a field empty.
struct TRow {
    const char* Depth;
    const char* Value;
    const char* Macro = nullptr;
    const char* Angle = nullptr;
};

void AddRows(TYClass_Table& Table, std::initializer_list<TRow> Rows)
{
    for (const TRow& r : Rows) {
        TYClass_Record* row = Table.AppendRecord();
        // A null pointer skips the call, while an empty text is still stored, so a row can hold an
        // empty value on purpose.
        if (r.Depth) row->SetValue(kDataSeqRowDepth, QString::fromUtf8(r.Depth));
        if (r.Value) row->SetValue(kDataSeqRowValue, QString::fromUtf8(r.Value));
        if (r.Macro) row->SetValue(kDataSeqRowMacro, QString::fromUtf8(r.Macro));
        if (r.Angle) row->SetValue(kDataSeqRowAngle, QString::fromUtf8(r.Angle));
    }
}

// One picture as the tests write it down.
struct TPic {
    // HG is the top and LG the bottom of the interval. Equal ends stand for a picture of no
    // height.
    double HG;
    double LG;
    double Wert;
    bool WertOK;
    // The comparison is exact, and NaN never equals itself, so an expected list can't hold a NaN
    // value. Pics takes care of that for invalid pictures.
    bool operator==(const TPic&) const = default;
};
// GoogleTest prints pictures with this when a comparison fails. Only an invalid value gets a mark.
std::ostream& operator<<(std::ostream& Out, const TPic& P)
{
    return Out << "{" << P.HG << "-" << P.LG << " " << P.Wert << (P.WertOK ? "" : " invalid") << "}";
}

// An invalid picture is written with the value 0, because its Wert may be NaN, which would make
// even equal lists differ. Tests that care about the stored Wert read it from the picture itself.
std::vector<TPic> Pics(const TSVO_DataSeqPics& Pictures)
{
    std::vector<TPic> out;
    for (const TSVO_DataSeqPic* p : Pictures)
        out.push_back({p->HG, p->LG, p->WertOK ? p->Wert : 0, p->WertOK});
    return out;
}

class DataSeqCompute : public GraphicsLogsTest {
protected:
    DataSeqCompute() : Diagram(TY_Quarvo::CreateRoot<TYClass_DataSeq>()) {}
    TYClass_DataSeqSeries& Series() const { return *Diagram->Series(); }
    // Asking for an index adds the series that are missing up to it, so a bare call such as
    // Serie(1) is enough to enlarge the set.
    TYClass_DataSeqSerie& Serie(int Index)
    {
        while (Series().Count() <= Index)
            Series().AddClassToCollection<TYClass_DataSeqSerie>();
        return *Series().Serie(Index);
    }
    // A series whose first object has pictures at these bottom depths with
    // these values (an empty text: not valid), each from the previous bottom.
    void Pictures(int SerieIndex, std::initializer_list<std::pair<double, const char*>> Points)
    {
        // Each call adds one more object data, even under the same name. A second call for a
        // series therefore fills ObjectDataAt(1) and leaves the first entry alone.
        TDataSequenceObjectData& data = Serie(SerieIndex).SeriesData().AddObjectData(QStringLiteral("B1"), 0);
        // The first picture starts at 0 whatever its bottom is, so a bottom of -2 gives an
        // interval that runs from 0 up to -2.
        double top = 0;
        for (const auto& [lg, value] : Points) {
            bool ok = false;
            // An empty text fails to convert, which sets ok to false and makes the picture invalid
            // with the value 0.
            const double v = QString::fromUtf8(value).toDouble(&ok);
            data.SONPics->Insert(
                TSVO_DataSeqPic::Create(top, lg, ok ? v : 0, ok, QString::fromUtf8(value), 0));
            top = lg;
        }
    }
    QuarvoPtr<TYClass_DataSeq> Diagram;
};

// ---- Pictures from the value rows -----------------------------------------------------------------------

TEST_F(DataSeqCompute, PicturesCoverTheIntervalUpToEachRowInTheRange)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    TDataSequenceObjectData& data = serie.SeriesData().AddObjectData(QStringLiteral("B1"), 12.5);
    EXPECT_FALSE(serie.CalcSONPic(data, true, 0, 0)) << "no rows, no pictures";
    EXPECT_EQ(data.MinValue, QuarvoMaxDepth) << "the range stays unset without rows";

    // A decimal comma is read like a point, and a leading < or > is passed over for the number:
    // "3,0" is the depth 3 and ">2,5" the value 2.5.
    AddRows(data.Loaded(),
            {{"1.0", "5"}, {"2", "<0.5"}, {"3,0", ""}, {"x", "9"}, {"4", ">2,5"}, {"5", "abc"}});
    struct TCase {
        bool Auto;
        double Von, Bis;
        std::vector<TPic> Expected;
    };
    // With the range 2 to 3.5 the row at depth 4 lies beyond Bis, but its interval 3 to 4 reaches
    // into the range. Its picture is cut at 3.5 and keeps the value 2.5. For 10 to 20 no row
    // reaches the range, so the list stays empty.
    const TCase cases[] = {
        // Automatic: every row, from the previous depth; a depth that is no
        // number makes no picture and leaves the previous depth as it was.
        {true,
         0,
         0,
         {{0, 1, 5, true}, {1, 2, 0.5, true}, {2, 3, 0, false}, {3, 4, 2.5, true}, {4, 5, 0, false}}},
        // A row at Von gives a picture of no height there; the others are clipped.
        {false, 2, 3.5, {{2, 2, 0.5, true}, {2, 3, 0, false}, {3, 3.5, 2.5, true}}},
        // Von = Bis keeps only the row at that depth.
        {false, 3, 3, {{3, 3, 0, false}}},
        {false, 10, 20, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Von) + ".." + std::to_string(c.Bis));
        // Emptied first, so that each comparison sees only the pictures of its own case.
        data.SONPics->FreeAll();
        // The result tells whether pictures were made, not whether their values are valid: the
        // range 3 to 3 gives true with one invalid picture.
        EXPECT_EQ(serie.CalcSONPic(data, c.Auto, c.Von, c.Bis), !c.Expected.empty());
        EXPECT_EQ(Pics(*data.SONPics), c.Expected);
        EXPECT_EQ(data.SONPics->RangeInfo.AutoRange, c.Auto);
    }
    // The texts stay whole; "<0.5" is the number 0.5.
    data.SONPics->FreeAll();
    serie.CalcSONPic(data, true, 0, 0);
    EXPECT_EQ(data.SONPics->At(1)->TheText, QStringLiteral("<0.5"));
    // Both kinds of invalid picture have WertOK false but differ in Wert: a text that is no number
    // leaves NaN, an empty one leaves 0. Code that uses Wert has to look at WertOK first.
    EXPECT_TRUE(std::isnan(data.SONPics->At(4)->Wert)) << "a text that is no number";
    EXPECT_EQ(data.SONPics->At(2)->Wert, 0) << "an empty text";
    // Only valid values count. The 0 of the empty text does not lower the minimum, and the 9 of
    // the row with the unreadable depth does not raise the maximum.
    EXPECT_EQ(data.MinValue, 0.5);
    EXPECT_EQ(data.MaxValue, 5);
    EXPECT_FALSE(data.SONPics->At(0)->HGCalculated);
    // A clipped interval has calculated ends.
    data.SONPics->FreeAll();
    // The pictures are 2.5 to 3 and 3 to 3.5. The outer ends come from the range and the shared
    // end at 3 from a row, which is what the flags HGCalculated and LGCalculated tell apart.
    serie.CalcSONPic(data, false, 2.5, 3.5);
    ASSERT_EQ(data.SONPics->Count(), 2);
    EXPECT_TRUE(data.SONPics->At(0)->HGCalculated);
    EXPECT_FALSE(data.SONPics->At(0)->LGCalculated);
    EXPECT_TRUE(data.SONPics->At(1)->LGCalculated);
    // What lies just outside the range.
    const TSVO_DataSeqRangeInfo& range = data.SONPics->RangeInfo;
    // The neighbours are taken from the rows, not from the cut pictures: depth 2 is the last row
    // above 2.5, and depth 4 the first one below 3.5, with its uncut depth.
    EXPECT_EQ(range.BeforeRangeDepth, 2);
    EXPECT_EQ(range.BeforeRangeValue, 0.5);
    EXPECT_TRUE(range.BeforeRangeFnd);
    EXPECT_EQ(range.AfterRangeDepth, 4);
    EXPECT_EQ(range.AfterRangeValue, 2.5);

    // Without any valid value the range is 0 .. 0.
    TDataSequenceObjectData& empty = serie.SeriesData().AddObjectData(QStringLiteral("B2"), 0);
    // Both rows have readable depths, so pictures are made and the call succeeds, though neither
    // value is valid. The limits then become 0 instead of keeping their unset marks.
    AddRows(empty.Loaded(), {{"1", ""}, {"2", "n/a"}});
    EXPECT_TRUE(serie.CalcSONPic(empty, true, 0, 0));
    EXPECT_EQ(empty.MinValue, 0);
    EXPECT_EQ(empty.MaxValue, 0);
}

TEST_F(DataSeqCompute, RowsAtOneDepthPairWithTheLinkedRowsThereInOrder)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    TDataSequenceObjectData& data = serie.SeriesData().AddObjectData(QStringLiteral("B1"), 0);
    // Depths are compared as numbers, so "1" and "1.0" are the same depth and three rows meet
    // there.
    AddRows(data.Loaded(), {{"0.5", "0"}, {"1", "1"}, {"1.0", "2"}, {"1", "3"}, {"2", "4"}});
    AddRows(data.Linked(), {{"0.4", "99"}, {"1", "10"}, {"1", "20"}, {"2", "30"}, {"2", "31"}});
    ASSERT_TRUE(serie.CalcSONPic(data, true, 0, 0));
    ASSERT_EQ(data.SONPics->Count(), 5);
    struct TSec {
        bool OK;
        double Value;
    };
    // At depth 1 the linked rows 10 and 20 go to the first two of the three loaded rows, and the
    // third gets nothing. At depth 2 the single loaded row takes 30 and leaves 31 unused. The
    // linked row at 0.4 has no loaded row at its depth and is skipped, so the picture at 0.5 stays
    // without a second value.
    const TSec expected[] = {{false, 0}, {true, 10}, {true, 20}, {false, 0}, {true, 30}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data.SONPics->At(i)->SecWertOK, expected[i].OK);
        // The second value is compared only where one is expected, since it means nothing without
        // SecWertOK.
        if (expected[i].OK) EXPECT_EQ(data.SONPics->At(i)->SecWert, expected[i].Value);
    }
    // The range before Von takes the first linked row at its depth.
    data.SONPics->FreeAll();
    // Of the three loaded rows at depth 1 the last one counts, with the value 3, but of the linked
    // rows there the first one, with 10. The two values before a range need not come from a pair
    // that shares a picture.
    serie.CalcSONPic(data, false, 1.5, 2);
    EXPECT_EQ(data.SONPics->RangeInfo.BeforeRangeDepth, 1);
    EXPECT_EQ(data.SONPics->RangeInfo.BeforeRangeValue, 3) << "the last row above the range";
    EXPECT_EQ(data.SONPics->RangeInfo.BeforeRangeSecValue, 10);
}

TEST_F(DataSeqCompute, MacroTextsAndAnglesComeFromTheirFields)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    serie.Graphic()->SetDrawType(dsqdt_symbols);
    TDataSequenceObjectData& data = serie.SeriesData().AddObjectData(QStringLiteral("B1"), 0);
    AddRows(data.Loaded(), {{"1", "5", "five", "45"}, {"2", "6", "six", "north"}});
    serie.CalcSONPic(data, true, 0, 0);
    EXPECT_EQ(data.SONPics->At(0)->TheText, QStringLiteral("5"));
    EXPECT_EQ(data.SONPics->At(0)->Angle, 45);
    EXPECT_EQ(data.SONPics->At(1)->Angle, 0) << "an angle that is no number draws unturned";
    // Starts at a value that no row holds, so the check of 45 proves that the call has written it.
    double angle = -1;
    EXPECT_TRUE(data.GetSonAngle(0, angle));
    EXPECT_EQ(angle, 45);
    // There are two pictures, so index 2 is the first one past the end.
    EXPECT_FALSE(data.GetSonAngle(2, angle));
    // With this macro set, the new calculation takes the displayed text from the macro field,
    // "six" instead of "6". Only the text changes, not the number behind it.
    serie.Graphic()->Tabelle()->SetOptionalMacro(QStringLiteral("[$TEXT$]"));
    data.SONPics->FreeAll();
    serie.CalcSONPic(data, true, 0, 0);
    EXPECT_EQ(data.SONPics->At(1)->TheText, QStringLiteral("six"));
    EXPECT_EQ(data.SONPics->At(1)->Wert, 6) << "the value still comes from the value text";
}

TEST_F(DataSeqCompute, SoundingRowsWithGapsAndDepthZero)
{
    QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The order of the names matters, because the rows below are filled by index: 3 is DEPTH and 4
    // is SNDVALUE.
    for (const char* name : {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "SNDVALUE"})
        source->TableStructure()->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 20,
                                                           0);
    const std::pair<const char*, const char*> rows[] = {
        {"0", "1"}, {"1", "2"}, {"2", "3"}, {"2.5", "4"}, {"3", ""}};
    for (const auto& [depth, value] : rows) {
        TYClass_Record* r = source->AppendRecord();
        r->SetValue(3, QString::fromLatin1(depth));
        r->SetValue(4, QString::fromLatin1(value));
    }
    QuarvoPtr<TYClass_Table> dest = CreateDataSeqRowTable();
    // Depths 1 and 2 are not selected.
    TYClass_DataSeqSerie::AddValuesFromSndTable(
        *dest, [](double Depth) { return Depth < 0.5 || Depth > 2.2; }, *source);
    QStringList lines;
    for (int i = 0; i < dest->GetRecordCount(); ++i)
        lines << dest->GetRecord(i)->GetValue(kDataSeqRowDepth) + QLatin1Char('=') +
                     dest->GetRecord(i)->GetValue(kDataSeqRowValue);
    // The sounding at 0 is stored at 0.0001. Depths 1 and 2 are left out, so an empty row is put
    // 0.001 above the next selected sounding: 2.5 gives 2.4990. Without that row the value of 2.5
    // would cover the whole interval from 0.0001 down, as each picture starts at the previous
    // row's depth.
    EXPECT_EQ(lines, (QStringList{"0.0001=1", "2.4990=", "2.5=4", "3="}));

    // A gap reuses a last row without value.
    QuarvoPtr<TYClass_Table> reuse = CreateDataSeqRowTable();
    // Only 2.5 is not selected. The gap is written at 2.9990, just above 3, although the row at 3
    // has no value itself.
    TYClass_DataSeqSerie::AddValuesFromSndTable(
        *reuse, [](double Depth) { return Depth != 2.5; }, *source);
    lines.clear();
    for (int i = 0; i < reuse->GetRecordCount(); ++i)
        lines << reuse->GetRecord(i)->GetValue(kDataSeqRowDepth) + QLatin1Char('=') +
                     reuse->GetRecord(i)->GetValue(kDataSeqRowValue);
    EXPECT_EQ(lines, (QStringList{"0.0001=1", "1=2", "2=3", "2.9990=", "3="}));
    // Without an object every row counts.
    QuarvoPtr<TYClass_Table> all = CreateDataSeqRowTable();
    TYClass_DataSeqSerie::AddValuesFromSndTable(*all, nullptr, nullptr, *source);
    // The count equals that of the source, so neither a row is lost nor a gap row added.
    EXPECT_EQ(all->GetRecordCount(), 5);
}

TEST_F(DataSeqCompute, GapsSplitLongIntervalsOfCurvesOnly)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    // All intervals get the same value 7, so the parts made by a cut show by their bounds and
    // validity alone.
    auto make = [](std::initializer_list<std::pair<double, double>> Intervals) {
        auto pics = std::make_unique<TSVO_DataSeqPics>();
        for (const auto& [hg, lg] : Intervals)
            pics->Insert(TSVO_DataSeqPic::Create(hg, lg, 7, true, "7", 0));
        return pics;
    };
    // With a distance of 2 the interval 1 to 4 is too long, and so is 4.5 to 6.5, which is exactly
    // 2 long: reaching the distance is enough for a cut. The lengths 1 and 0.5 stay whole.
    auto pics = make({{0, 1}, {1, 4}, {4, 4.5}, {4.5, 6.5}});
    // A long interval is split 0.001 above its bottom. The upper part becomes invalid and loses
    // its text, while the thin lower part keeps the value, so the reading survives at its own
    // depth: 1 to 4 becomes 1 to 3.999 and 3.999 to 4.
    serie.SchneideLeerStellen(*pics, true, 2);
    EXPECT_EQ(Pics(*pics), (std::vector<TPic>{{0, 1, 7, true},
                                              {1, 3.999, 0, false},
                                              {3.999, 4, 7, true},
                                              {4, 4.5, 7, true},
                                              {4.5, 6.499, 0, false},
                                              {6.499, 6.5, 7, true}}));
    EXPECT_EQ(pics->At(1)->TheText, QString());
    // Without CutAll the curve's own setting decides.
    pics = make({{1, 4}});
    // Cutting is off in a new curve, so an interval of 3 stays whole although the distance passed
    // in is 2.
    serie.SchneideLeerStellen(*pics, false, 2);
    EXPECT_EQ(pics->Count(), 1);
    serie.Graphic()->Curve()->SetCutCurve(true);
    // The curve's own distance of 3 applies here, not the 100 of the call. The interval of 3
    // reaches it and is split in two.
    serie.Graphic()->Curve()->SetCutCurveDistance(3);
    serie.SchneideLeerStellen(*pics, false, 100);
    EXPECT_EQ(pics->Count(), 2);
    // Tables and symbols are not cut.
    pics = make({{1, 4}});
    // The draw type goes before CutAll: at a distance of 1 the interval of 3 would otherwise be
    // cut.
    serie.Graphic()->SetDrawType(dsqdt_table);
    serie.SchneideLeerStellen(*pics, true, 1);
    EXPECT_EQ(pics->Count(), 1);
}

// ---- The series set -------------------------------------------------------------------------------------

TEST_F(DataSeqCompute, StackingSharesTheTargetAndDropsDepthsASerieLacks)
{
    struct TCase {
        const char* Name;
        bool Stapel100;
        std::vector<const char*> Values;  // one value per series at depth 1
        std::vector<double> Expected;
    };
    // Each series gets its own value plus those of the series after it. For 1, 1, 2 the sums are
    // 4, 3, 2, and as percent of the total 4 they are 100, 75, 50. An invalid value adds nothing:
    // the empty text with 2 and 2 has the total 4, so the later two get 100 and 50.
    const TCase cases[] = {
        {"percent", true, {"1", "1", "2"}, {100, 75, 50}},
        {"sum", false, {"1", "2", "3"}, {6, 5, 3}},
        {"zero total", true, {"0", "0", "-1"}, {0, 0, 0}},
        {"invalid values", true, {"", "2", "2"}, {0, 100, 50}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // This removes the object data as well, so the next Pictures call fills the first entry of
        // each series again. Stacking reads that entry, and old data would otherwise stay in
        // front.
        Series().ClearSeriesPictures();
        for (int s = 0; s < int(c.Values.size()); ++s)
            Pictures(s, {{1, c.Values[std::size_t(s)]}, {2, "1"}});
        Series().CalcStapel(c.Stapel100);
        for (int s = 0; s < int(c.Values.size()); ++s) {
            const TSVO_DataSeqPics* pics = Serie(s).SeriesData().GetMasterSONPics();
            ASSERT_NE(pics, nullptr);
            ASSERT_EQ(pics->Count(), 2);
            // Where 0 is expected, an invalid picture passes too, whatever its Wert holds. A valid
            // one has to be exactly 0.
            if (c.Expected[std::size_t(s)] != 0 || pics->First()->WertOK)
                EXPECT_DOUBLE_EQ(pics->First()->Wert, c.Expected[std::size_t(s)]) << "series " << s;
        }
    }
    // A depth that one series lacks is dropped from all of them.
    Series().ClearSeriesPictures();
    Pictures(0, {{1, "1"}, {2, "1"}, {3, "1"}});
    // Depth 2 is missing here, so the other two series lose their picture at that bottom and all
    // three end with the bottoms 1 and 3.
    Pictures(1, {{1, "1"}, {3, "1"}});
    Pictures(2, {{1, "1"}, {2, "1"}, {3, "1"}});
    Series().CalcStapel(true);
    for (int s = 0; s < 3; ++s) {
        const TSVO_DataSeqPics& pics = *Serie(s).SeriesData().GetMasterObjectData()->SONPics;
        ASSERT_EQ(pics.Count(), 2) << s;
        EXPECT_EQ(pics.At(0)->LG, 1);
        EXPECT_EQ(pics.At(1)->LG, 3);
        // StapelPics is empty once stacking is done. The result stands in SONPics.
        EXPECT_TRUE(Serie(s).SeriesData().StapelPics->IsEmpty());
    }
}

// The partners of a master picture are the pictures of the other series at
// the same bottom, handed out in list order however the bottoms run: back
// up, far ahead past other bottoms, or not a number.
TEST_F(DataSeqCompute, StackingPairsRepeatedAndUnorderedBottomsInListOrder)
{
    // NaN is not equal to any number nor to itself, so a plain comparison of bottoms finds no
    // partner for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TInput {
        double HG;
        double LG;
        const char* Value;
    };
    auto fill = [&](int SerieIndex, std::vector<TInput> Inputs) {
        TDataSequenceObjectData& data = Serie(SerieIndex).SeriesData().AddObjectData(QStringLiteral("B1"), 0);
        for (const TInput& in : Inputs)
            data.SONPics->Insert(TSVO_DataSeqPic::Create(in.HG, in.LG, QString::fromUtf8(in.Value).toDouble(),
                                                         true, QString::fromUtf8(in.Value), 0));
    };
    // The bottom 1 occurs three times here but only twice in the second series, so the picture
    // with the value 5 finds no partner there and is dropped. The NaN bottom goes as well.
    fill(0, {{0, 1, "1"}, {1, 1, "2"}, {2, 40, "3"}, {3, 2, "4"}, {4, 1, "5"}, {5, nan, "6"}});
    std::vector<TInput> second{{0, 1, "10"}, {1, 2, "20"}, {2, 1, "30"}, {3, 40, "40"}, {4, nan, "50"}};
    // Twelve more bottoms, 10 to 21, that neither other series has. They must disappear without
    // disturbing the pairs before them.
    for (int i = 0; i < 12; ++i)
        second.push_back({5.0 + i, 10.0 + i, "7"});
    fill(1, second);
    fill(2, {{0, 1, "100"}, {1, 1, "200"}, {2, 2, "300"}, {3, 40, "400"}, {4, 1, "500"}});

    // Summed, the master holds the total of its partners and each other
    // series what is left after the ones before it: the pairing shows.
    Series().CalcStapel(false);
    // The digits show the partners: 111 is 1 + 10 + 100, 232 is 2 + 30 + 200, 443 is 3 + 40 + 400
    // and 324 is 4 + 20 + 300. The list keeps the series' own order, with 40 ahead of 2.
    EXPECT_EQ(
        Pics(*Serie(0).SeriesData().GetMasterObjectData()->SONPics),
        (std::vector<TPic>{{0, 1, 111, true}, {1, 1, 232, true}, {2, 40, 443, true}, {3, 2, 324, true}}));
    // Here the first series is no longer in the sums: 110 is 10 + 100, 320 is 20 + 300, 230 is 30
    // + 200 and 440 is 40 + 400.
    EXPECT_EQ(
        Pics(*Serie(1).SeriesData().GetMasterObjectData()->SONPics),
        (std::vector<TPic>{{0, 1, 110, true}, {1, 2, 320, true}, {2, 1, 230, true}, {3, 40, 440, true}}));
    // Nothing follows the last series, so its values stay as they were. Only its third picture at
    // bottom 1, with the value 500, is dropped for lack of a partner.
    EXPECT_EQ(
        Pics(*Serie(2).SeriesData().GetMasterObjectData()->SONPics),
        (std::vector<TPic>{{0, 1, 100, true}, {1, 1, 200, true}, {2, 2, 300, true}, {3, 40, 400, true}}));
}

TEST_F(DataSeqCompute, StackingWithOneSerieChangesNothing)
{
    Pictures(0, {{1, "1"}, {2, "3"}});
    // With a single series the percent step is not applied, or 1 and 3 would both have become 100.
    Series().CalcStapel(true);
    EXPECT_EQ(Pics(*Serie(0).SeriesData().GetMasterSONPics()),
              (std::vector<TPic>{{0, 1, 1, true}, {1, 2, 3, true}}));
    // A second series without pictures is no partner either.
    Serie(1);
    // Now the set has two series and percent is applied. The empty one neither drops a depth nor
    // adds to a total, so each value is its own total and becomes 100.
    Series().CalcStapel(true);
    EXPECT_EQ(Pics(*Serie(0).SeriesData().GetMasterSONPics()),
              (std::vector<TPic>{{0, 1, 100, true}, {1, 2, 100, true}}));
}

TEST_F(DataSeqCompute, TheMasterIsTheDeepestBottomAndOnlyAStrictlyDeeperOneReplacesIt)
{
    TSVO_DataSeqPics* masterPics = nullptr;
    EXPECT_EQ(Series().GetMasterSerie(masterPics), nullptr);
    Pictures(0, {{-2, "1"}});
    // A second object of the same series, with its bottom exactly at 0: the limit itself does not
    // win either.
    Pictures(0, {{0, "1"}});
    EXPECT_EQ(Series().GetMasterSerie(masterPics), nullptr) << "bottoms of 0 or less never win";
    EXPECT_EQ(masterPics, nullptr) << "left as it was";
    Pictures(0, {{5, "1"}});
    // The bottom 5 only equals that of the first series. It is the next object, with 7, that makes
    // this series the master, and the 7 of the third series comes too late to replace it.
    Pictures(1, {{1, "1"}, {5, "2"}});
    Pictures(1, {{7, "3"}});
    Pictures(2, {{7, "4"}});
    EXPECT_EQ(Series().GetMasterSerie(masterPics), &Serie(1));
    // The pictures handed back belong to the object with the deepest bottom, here the second of
    // its series, and not simply to the first.
    EXPECT_EQ(masterPics, Serie(1).SeriesData().ObjectDataAt(1)->SONPics.get());
}

TEST_F(DataSeqCompute, RangesElevationsAndAccessors)
{
    // Starting at -1 shows that a set without values writes 0 into both.
    double minValue = -1, maxValue = -1;
    Series().CalcMinMaxValues(minValue, maxValue);
    EXPECT_EQ(minValue, 0);
    EXPECT_EQ(maxValue, 0);
    EXPECT_EQ(Series().FirstSeriesElevation(), 0);
    EXPECT_TRUE(Serie(0).IsEmptySerie());

    TDataSequenceObjectData& a = Serie(0).SeriesData().AddObjectData(QStringLiteral("A"), 110);
    // The depths are out of order on purpose. Pictures keep the order of the rows, while the depth
    // range has to look at every bottom.
    AddRows(a.Loaded(), {{"1", "4"}, {"2", "-3"}, {"0.5", "9"}});
    TDataSequenceObjectData& b = Serie(1).SeriesData().AddObjectData(QStringLiteral("B"), 100);
    AddRows(b.Loaded(), {{"3", "12"}});
    Serie(0).CalcSONPic(a, true, 0, 0);
    Serie(1).CalcSONPic(b, true, 0, 0);
    Series().CalcMinMaxValues(minValue, maxValue);
    EXPECT_EQ(minValue, -3);
    EXPECT_EQ(maxValue, 12);
    double minDepth = 0, maxDepth = 0;
    Series().CalculateMinMaxDepth(minDepth, maxDepth);
    // The smallest bottom counts, not the top of the first picture, which is 0.
    EXPECT_EQ(minDepth, 0.5);
    EXPECT_EQ(maxDepth, 3);
    EXPECT_EQ(Series().FirstSeriesElevation(), 110);
    // The second object starts at 100, 10 lower than the reference 110, so its bottom 3 moves to
    // 13. The first starts at the reference and does not move.
    Series().CalcElevations(110);
    EXPECT_EQ(b.SONPics->First()->LG, 13) << "shifted by the difference of elevations";
    EXPECT_EQ(a.SONPics->First()->LG, 1);

    // Accessors answer nothing beyond the end.
    TDataSequenceSeriesData& data = Serie(0).SeriesData();
    EXPECT_EQ(data.GetParamValueTab(0), a.LoadedData.get());
    EXPECT_EQ(data.GetParamValueTab(1), nullptr);
    EXPECT_EQ(data.ObjectDataAt(-1), nullptr);
    double lg = 0, wert = 0, sec = 0;
    quint32 colour = 0;
    QString text;
    bool calculated = false, ok = false, secOK = false;
    // Index 1 is the second row, depth 2 with "-3". No legend has been calculated, so the colour
    // is still 0xFFFFFF.
    EXPECT_TRUE(a.GetSonYWert(1, lg, colour, text, calculated, wert, ok, sec, secOK));
    EXPECT_EQ(lg, 2);
    EXPECT_EQ(text, QStringLiteral("-3"));
    EXPECT_EQ(colour, 0xFFFFFFu);
    EXPECT_FALSE(a.GetSonYWert(3, lg, colour, text, calculated, wert, ok, sec, secOK));
    // The last picture is that of the last row, at 0.5, and not the deepest one.
    EXPECT_EQ(a.GetLastPic()->LG, 0.5);
    // A row is added at the new depth 8. It carries the 4 of the first row, not the 9 of the last
    // one or the -3 of the deepest.
    a.SetGeneralDataMaxDepth(8);
    EXPECT_EQ(a.Loaded().GetRecordCount(), 4);
    EXPECT_EQ(a.Loaded().GetRecord(3)->GetValue(kDataSeqRowDepth), QStringLiteral("8"));
    EXPECT_EQ(a.Loaded().GetRecord(3)->GetValue(kDataSeqRowValue), QStringLiteral("4"));

    // The entries behind a and b are removed here, so nothing below may use the two references.
    Series().ClearSeriesPictures();
    EXPECT_EQ(Serie(0).SeriesData().ObjectDataCount(), 0);
    EXPECT_EQ(Serie(0).SeriesData().GetMasterSONPics(), nullptr);
}

TEST_F(DataSeqCompute, ValuesBeforeAPageTakeTheLastPictureAboveIt)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    TDataSequenceObjectData& data = serie.SeriesData().AddObjectData(QStringLiteral("B1"), 0);
    AddRows(data.Loaded(), {{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "40"}});
    serie.CalcSONPic(data, true, 0, 0);
    TSVO_DataSeqRangeInfo page;
    // The pictures end at 1, 2, 3 and 4. The last one that ends above 2.5 is index 1, which gives
    // the depth 2 and the value 20.
    data.GetBeforePageRangeInfo(page, 2.5);
    EXPECT_EQ(page.BeforeRangeDepth, 2);
    EXPECT_EQ(page.BeforeRangeValue, 20);
    EXPECT_EQ(page.BeforeBegPicture, 1);
    TSVO_DataSeqRangeInfo atBottom;
    // The picture with index 2 ends where the page starts and counts as lying above it.
    data.GetBeforePageRangeInfo(atBottom, 3.0 + 1e-13);
    EXPECT_EQ(atBottom.BeforeBegPicture, 2) << "depths within the tolerance are equal";
    // Above the first picture of a range that is not automatic, the values
    // the pictures saw above their range stand in.
    data.SONPics->FreeAll();
    serie.CalcSONPic(data, false, 2.5, 4);
    TSVO_DataSeqRangeInfo above;
    // The pictures are now 2.5 to 3 and 3 to 4, so none ends above 1 and the index is -1. Depth
    // and value come from the row at 2 that CalcSONPic noted as lying before its range, although 2
    // is deeper than the page start asked for.
    data.GetBeforePageRangeInfo(above, 1);
    EXPECT_EQ(above.BeforeBegPicture, -1);
    EXPECT_EQ(above.BeforeRangeDepth, 2);
    EXPECT_EQ(above.BeforeRangeValue, 20);
}

TEST_F(DataSeqCompute, ThePageStartIsFoundByHalvingAndAgreesWithAWalk)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    TDataSequenceObjectData& data = serie.SeriesData().AddObjectData(QStringLiteral("B1"), 0);
    // The depths run from 0.05 to 10.00 in ascending order, which a search by halving relies on.
    // Two fixed decimals keep the rounding of the product out of the text.
    for (int i = 1; i <= 200; ++i) {
        TYClass_Record* row = data.Loaded().AppendRecord();
        row->SetValue(kDataSeqRowDepth, QString::number(i * 0.05, 'f', 2));
        row->SetValue(kDataSeqRowValue, QString::number(i));
    }
    serie.CalcSONPic(data, true, 0, 0);
    const TSVO_DataSeqPics& pics = *data.SONPics;
    ASSERT_EQ(pics.Count(), 200);
    // The starts lie before the first bottom, on a bottom, between two, within the tolerance of
    // one, on the last and past it. For 0.07 only the bottom 0.05 is passed, so the result is 1.
    for (double start : {-1.0, 0.0, 0.05, 0.07, 2.5, 5.0 + 1e-13, 9.99, 10.0, 11.0}) {
        // The plain walk gives the reference: the index of the first picture that ends below the
        // start, or the count if there is none, as for 10.0 and 11.0.
        int walk = 0;
        while (walk < pics.Count() && CompareTolerant(pics.At(walk)->LG, start) <= 0)
            ++walk;
        EXPECT_EQ(FirstDataSeqPicBelow(pics, start), walk) << start;
        TSVO_DataSeqRangeInfo page;
        data.GetBeforePageRangeInfo(page, start);
        // The last picture above the page is the one before the first below it. With walk at 0
        // there is none, so no index is compared.
        if (walk > 0) EXPECT_EQ(page.BeforeBegPicture, walk - 1) << start;
    }
    EXPECT_EQ(FirstDataSeqPicBelow(TSVO_DataSeqPics(), 3), 0);
}

TEST_F(DataSeqCompute, LabelWidthsMeasureTheLongestTextInEights)
{
    TYClass_DataSeqSerie& serie = Serie(0);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // The -1 shows that a series without pictures still writes 0 into both widths.
    qint32 single = -1, peak = -1;
    serie.GetMaxTxtLen(world, single, peak);
    EXPECT_EQ(single, 0);
    EXPECT_EQ(peak, 0);
    Pictures(0, {{1, "88"}, {2, "888"}, {3, "1"}});
    // A larger font for the peak values alone makes the two widths differ, so a mix-up of the two
    // fonts can't go unnoticed.
    serie.Graphic()->Ausreisser()->Schriftart()->SetFontSize(20);
    serie.GetMaxTxtLen(world, single, peak);
    qint32 width = 0, height = 0, peakWidth = 0;
    // The longest text has three characters, so "888" gives the expected width in either font. The
    // height is filled in too but not compared.
    GetTextExtend(*serie.Graphic()->Tabelle()->Schriftart(), world, QStringLiteral("888"), width, height);
    GetTextExtend(*serie.Graphic()->Ausreisser()->Schriftart(), world, QStringLiteral("888"), peakWidth,
                  height);
    EXPECT_GT(width, 0);
    EXPECT_EQ(single, width);
    EXPECT_EQ(peak, peakWidth);
    EXPECT_GT(peakWidth, width);
    serie.Graphic()->SetDrawType(dsqdt_table);
    serie.GetMaxTxtLen(world, single, peak);
    EXPECT_EQ(single, width);
    EXPECT_EQ(peak, 0) << "a table has no peak values";
    qint32 setSingle = 0, setPeak = 0;
    // There is one series here, so the width for the whole set equals that of the series.
    Series().GetMaxTxtLen(world, setSingle, setPeak);
    EXPECT_EQ(setSingle, width);
}

// ---- The colour legend, on a loaded object ---------------------------------------------------------------

class DataSeqColourLegend : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Object = NewObject("BOH");
        Colours = Object->DATASEQ_CreateNew(QStringLiteral("Colour"));
        Diagram = TY_Quarvo::CreateRoot<TYClass_DataSeq>();
        // A new diagram already has its first series, so none is added.
        TYClass_DataSeqSerie* serie = Diagram->Series()->Serie(0);
        // The sequence was created as "Colour". The tests still find it by this spelling, so upper
        // and lower case make no difference.
        serie->Graphic()->Curve()->CurveLegend()->SetDataSequenceParam(QStringLiteral("COLOUR"));
        TDataSequenceObjectData& data = serie->SeriesData().AddObjectData(QStringLiteral("B1"), 0);
        for (double lg : {1.0, 2.0, 3.0, 4.0})
            data.SONPics->Insert(TSVO_DataSeqPic::Create(lg - 1, lg, lg, true, QString(), 0));
    }
    TYClass_DataSeqSerie& Serie() const { return *Diagram->Series()->Serie(0); }
    std::vector<quint32> Colours_() const
    {
        std::vector<quint32> out;
        for (const TSVO_DataSeqPic* p : *Serie().SeriesData().GetMasterSONPics())
            out.push_back(p->PicColor);
        return out;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object;
    // A plain pointer that does not keep the table alive.
    TYClass_Table* Colours = nullptr;
    QuarvoPtr<TYClass_DataSeq> Diagram;
};

TEST_F(DataSeqColourLegend, TheSequenceAtEachBottomGivesTheColour)
{
    ASSERT_NE(Colours, nullptr);
    // The last two fields are the depth and the colour number. 255.4 becomes 255, while "abc" and
    // the far too large 1e30 give 0xFFFFFF. At depth 3 the empty row is passed over and the next
    // one supplies 65280.
    AddRow(*Colours, {"ABC123", "42", "1", "1", "255.4"});
    AddRow(*Colours, {"ABC123", "42", "1", "2", "abc"});
    AddRow(*Colours, {"ABC123", "42", "1", "3", ""});
    AddRow(*Colours, {"ABC123", "42", "1", "3", "65280"});
    AddRow(*Colours, {"ABC123", "42", "1", "4", "1e30"});
    // A start colour that no row holds shows that all four pictures are written, also those that
    // end up as 0xFFFFFF.
    for (TSVO_DataSeqPic* p : *Serie().SeriesData().GetMasterSONPics())
        p->PicColor = 7;
    Serie().CalculateSeriesLegend(Object.get());
    EXPECT_EQ(Colours_(), (std::vector<quint32>{255, 0xFFFFFF, 65280, 0xFFFFFF}));
    // Rows out of order are found as well.
    AddRow(*Colours, {"ABC123", "42", "1", "0.5", "1"});
    // The "abc" at depth 2 stands first and counts as a value, though it is no number, so this 12
    // changes nothing. The row at 0.5 matches no picture's bottom.
    AddRow(*Colours, {"ABC123", "42", "1", "2", "12"});
    Serie().CalculateSeriesLegend(Object.get());
    EXPECT_EQ(Colours_(), (std::vector<quint32>{255, 0xFFFFFF, 65280, 0xFFFFFF}))
        << "the first row with a value wins";
}

// The walk lets no window message run and stops at the cancel flag.
class CancelOnSecondCheck : public RecordingActionWindow {
public:
    // The first question is answered with no and each later one with yes. The method is const, so
    // the counter has to be mutable.
    bool CancelFlag() const override { return ++Checks > 1; }
    mutable int Checks = 0;
};

TEST_F(DataSeqColourLegend, ACancelStopsTheWalkAndNoPostedEventRuns)
{
    AddRow(*Colours, {"ABC123", "42", "1", "1", "1"});
    AddRow(*Colours, {"ABC123", "42", "1", "2", "2"});
    for (TSVO_DataSeqPic* p : *Serie().SeriesData().GetMasterSONPics())
        p->PicColor = 7;
    bool ran = false;
    // A timer of 0 fires only when events are processed, so ran would turn true if the walk let
    // the event loop run.
    QTimer::singleShot(0, [&ran] { ran = true; });
    {
        // The window is not passed to the walk. It takes effect by existing, so the block limits
        // it to this one call.
        CancelOnSecondCheck window;
        Serie().CalculateSeriesLegend(Object.get());
        // The first check lets the first picture be coloured, and the second ends the walk before
        // the next one. That is why the picture at 2 keeps its 7 although a row exists for it.
        EXPECT_EQ(window.Checks, 2);
    }
    EXPECT_EQ(Colours_(), (std::vector<quint32>{1, 7, 7, 7})) << "only the first picture was coloured";
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran) << "the event was pending all along";
    // Without an object or a sequence of that name nothing changes.
    Serie().CalculateSeriesLegend(nullptr);
    Serie().Graphic()->Curve()->CurveLegend()->SetDataSequenceParam(QStringLiteral("Missing"));
    Serie().CalculateSeriesLegend(Object.get());
    EXPECT_EQ(Colours_(), (std::vector<quint32>{1, 7, 7, 7}));
}

TEST_F(DataSeqColourLegend, AnEmptyParameterNameIsTheObjectsFirstSequence)
{
    TYClass_DataSeqSerie& serie = Serie();
    // Blanks alone count as an empty name.
    serie.ParamDef()->SetParamName(QStringLiteral("  "));
    EXPECT_EQ(serie.GetFinalFirstParamName(Object.get()), QStringLiteral("Colour"));
    EXPECT_EQ(serie.GetCaptionParamName(Object.get()), QStringLiteral("Colour"));
    // The second name is taken from the link's own parameter, and a name that is set is returned
    // as it stands.
    serie.Graphic()->Link()->ParamDef()->SetParamName(QStringLiteral("Cone"));
    EXPECT_EQ(serie.GetFinalSecondParamName(Object.get()), QStringLiteral("Cone"));
}

// The sign table named by the caller goes into every curve fill and the
// background before the libraries are loaded.
TEST_F(DataSeqColourLegend, LoadingTheLibrariesNamesTheSignTableFirst)
{
    // With a second series the check covers that the name reaches every series and not just the
    // first.
    Diagram->Series()->AddClassToCollection<TYClass_DataSeqSerie>();
    Diagram->LoadSgnSymTabs(QStringLiteral("MYSIGNS"));
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(
            Diagram->Series()->Serie(s)->Graphic()->Curve()->SignOutLine()->Sign()->SignDefs()->SignTab(),
            QStringLiteral("MYSIGNS"));
    EXPECT_EQ(Diagram->Layout()->BackFill()->Sign()->SignDefs()->SignTab(), QStringLiteral("MYSIGNS"));
    Diagram->LoadSgnSymTabs(QString());
    EXPECT_EQ(Diagram->Layout()->BackFill()->Sign()->SignDefs()->SignTab(), QStringLiteral("MYSIGNS"))
        << "an empty name keeps the stored one";
}

// The unit and display name of a sequence come from the data-sequence type
// its register row names.
TEST_F(DataSeqColourLegend, TheParameterTakesUnitAndDisplayNameFromTheSequenceType)
{
    // The fixture's Object was made before this field was added to the definitions, so the test
    // makes another object further down and uses that one.
    Defs->FindDefinitionsCoreStructure(QStringLiteral("SNDREG"))
        ->GetFieldDefs()
        ->AddField(QStringLiteral("TYPEGUID"), QStringLiteral("C"), 38, 0);
    QuarvoPtr<TYClass_DataSequenceTypesHolder> holder =
        TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TYClass_DataSequenceType>();
    type->SetDSTypeGUID(QStringLiteral("{CPT}"));
    type->FieldDef()->SetField_Unit(QStringLiteral("kPa"));
    auto object = NewObject("BOH");
    // The holder is given away here, so its type has to be filled in before and the variable is
    // not used afterwards.
    object->QuarvoObjectDefinitions()
        ->FindObjectType(QStringLiteral("BOH"))
        ->SetDataSequenceTypes(std::move(holder));
    // The GUID in this register row is the link between the sequence "Cone" and the type that
    // carries the unit.
    AddRow(*object->TABLES_TableNeeded(10), {"ABC123", "42", "1", "Cone", "{CPT}"});

    TYClass_DataSeqSerie& serie = Serie();
    serie.ParamDef()->SetParamName(QStringLiteral("Cone"));
    serie.PrepareParamDefUnit(QString(), object.get());
    EXPECT_EQ(serie.ParamDef()->ParamUnit(), QStringLiteral("kPa"));
    // The type was given no display name, and the parameter's own name is what appears.
    EXPECT_EQ(serie.ParamDef()->ParamNameDisplayName(), QStringLiteral("Cone"));
    // A macro name is left as it is.
    serie.ParamDef()->SetParamName(QStringLiteral("$[$A$]"));
    // A unit that no type has, so a lookup or a reset would show.
    serie.ParamDef()->SetParamUnit(QStringLiteral("kept"));
    serie.PrepareParamDefUnit(QString(), object.get());
    EXPECT_EQ(serie.ParamDef()->ParamUnit(), QStringLiteral("kept"));
}

// Soundings kept by the layers that a pre-selection of the object queries
// selects: layers to 1 m (S), 2 m (G) and 3 m (S) of "LAYS" in "BOR".
class SelectedSoundings : public LayersTest::LayersFixture {
protected:
    // The structures are defined first, then the type that names them, and only then the object
    // built from that type.
    void SetUp() override
    {
        LayersFixture::SetUp();
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        LayerStructure("LAYS", 2, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        Type("BOR", {"LOC", "LAYS"});
        Object = NewObject("BOR");
        for (const auto& [depth, soil] : {std::pair{"1", "S"}, std::pair{"2", "G"}, std::pair{"3", "S"}})
            Row(*Object->TABLES_TableNeeded(QStringLiteral("LAYS")), {{"DEPTH", depth}, {"SOIL", soil}});
    }
    void TearDown() override
    {
        // Members live until the fixture is destroyed, which is after TearDown. The object is
        // released here, while what the base class has set up still exists.
        Object.reset();
        LayersFixture::TearDown();
    }
    TYClass_Selector* Add(const char* Table, const char* Macro, const char* Param = "")
    {
        TYClass_Selector* s = Pre->Selectors()->AddSelector();
        s->SetSelectionObject(QString::fromLatin1(Table));
        s->SetExpressionMacro(QString::fromLatin1(Macro));
        s->SetSelectorDefaultParam(QString::fromLatin1(Param));
        return s;
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYClass_PreSelection> Pre = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
};

TEST_F(SelectedSoundings, APreSelectionSelectsByTheLayerAtTheSoundingsDepth)
{
    // A general-data selector and one of a data type (three characters)
    // select no layers and are passed over.
    Add("LOC", "$PRJ_ID$ = 'x'");
    Add("ABC", "$SOIL$ = 'S'");
    // Both selectors are in the list, so the answer below is false because of what they refer to
    // and not because they were left out.
    EXPECT_EQ(Pre->GetSelectors().size(), 2);
    EXPECT_FALSE(Object->LAYERS_HasDepthSelection(Pre.get()));
    // The parameter enters the expression the layers are tested with.
    Add("LAYS", "$SOIL$ = %STRINGPARAM", "G");
    EXPECT_TRUE(Object->LAYERS_HasDepthSelection(Pre.get()));

    QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "SNDVALUE"})
        source->TableStructure()->GetFieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 20,
                                                           0);
    // 0.5 lies in the layer down to 1 and 2.5 in the one from 2 to 3, both S. 1.5 and 1.8 lie in
    // the G layer.
    for (const auto& [depth, value] :
         {std::pair{"0.5", "1"}, std::pair{"1.5", "2"}, std::pair{"1.8", "3"}, std::pair{"2.5", "4"}}) {
        TYClass_Record* r = source->AppendRecord();
        r->SetValue(3, QString::fromLatin1(depth));
        r->SetValue(4, QString::fromLatin1(value));
    }
    QuarvoPtr<TYClass_Table> dest = CreateDataSeqRowTable();
    TYClass_DataSeqSerie::AddValuesFromSndTable(*dest, Object.get(), Pre.get(), *source);
    QStringList lines;
    for (int i = 0; i < dest->GetRecordCount(); ++i)
        lines << dest->GetRecord(i)->GetValue(kDataSeqRowDepth) + QLatin1Char('=') +
                     dest->GetRecord(i)->GetValue(kDataSeqRowValue);
    // Only the G layer from 1 to 2 m: a gap before it.
    EXPECT_EQ(lines, (QStringList{"1.4990=", "1.5=2", "1.8=3"}));
}

}  // namespace
