/*
 * Runs the picture lists through sorting, share normalisation, range reset and the two depth
 * conversions, and compares the results with values worked out by hand. Each test builds its own
 * lists, because the conversions change the pictures in place. Where equal sort keys matter, a
 * field the comparer ignores serves as a tag that tells the pictures apart. Depths grow downwards
 * from the reference level at 0, so a negative offset moves pictures up towards and past it, where
 * most kinds are cut or marked as not drawn.
 */
#include "model/objects/TSVO_ObjectPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the shares in list order, so that one comparison checks order, values and count together.
std::vector<qint32> Shares(const TSVO_ComponentPicsWeight& List)
{
    std::vector<qint32> out;
    for (const TSVO_ComponentPic* p : List)
        out.push_back(p->Anteil);
    return out;
}

// The depths are the same for every component because the weight order looks at Anteil alone;
// Folge is free to act as a tag for equal shares.
void AddShare(TSVO_ComponentPicsWeight& List, qint32 Anteil, qint32 Folge = 1)
{
    auto p = TSVO_ComponentPic::Create(1, 2);
    p->Anteil = Anteil;
    p->Folge = Folge;
    List.Insert(std::move(p));
}

}  // namespace

TEST(LogNumbersTest, RoundingAndTheFourComparisons)
{
    struct Case {
        double In;
        double Out;
    };
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. 42.857 is what a
    // share of 50 becomes in the {50, -1, -1} case of the normalisation test.
    for (const Case& c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{12.5, 12}, Case{-2.5, -2}, Case{42.857, 43}, Case{28.6, 29}})
        EXPECT_EQ(RoundHalfEven(c.In), c.Out) << c.In;

    // 1e-15 is still several steps of a double at 1.0, so the exact comparison sees it, while the
    // tolerant one takes even 1e-13 as equal.
    EXPECT_EQ(CompareExact(1.0, 1.0 + 1e-15), -1);
    EXPECT_EQ(ComparePlain(2.0, 1.0), 1);
    EXPECT_EQ(CompareTolerant(1.0, 1.0 + 1e-13), 0);
    EXPECT_EQ(CompareTolerant(1e6, 1e6 + 1e-7), 0);  // relative: 1e-12 * 1e6
    // At 1e6 the tolerance is 1e-6, so a difference of 1e-5 counts.
    EXPECT_EQ(CompareTolerant(1e6, 1e6 + 1e-5), -1);
    EXPECT_EQ(CompareTolerant(0.0, 2e-12), -1);
    EXPECT_EQ(CompareTolerantExtended(1.0L, 1.0L + 1e-17L), 0);
    // The extended comparison is the stricter one: 1e-14 already counts here, although it is below
    // the 1e-13 that CompareTolerant accepts.
    EXPECT_EQ(CompareTolerantExtended(1.0L, 1.0L + 1e-14L), -1);
}

TEST(ComponentPicsTest, WeightOrderRemovalAndNormalisation)
{
    TSVO_ComponentPicsWeight list;
    AddShare(list, -1, 1);
    AddShare(list, 20, 2);
    AddShare(list, 9, 3);
    AddShare(list, 20, 4);
    AddShare(list, 60, 5);
    // Largest first, the unknown share last, equal shares in insertion order.
    EXPECT_EQ(Shares(list), (std::vector<qint32>{60, 20, 20, 9, -1}));
    EXPECT_EQ(list.At(1)->Folge, 2);
    EXPECT_EQ(list.At(2)->Folge, 4);

    // Only the 9 goes. The -1 is also less than 10 as a number, but it means unknown and must
    // survive; the result is the count left, not the count removed.
    EXPECT_EQ(list.EntferneAnteile(10), 4);
    EXPECT_EQ(Shares(list), (std::vector<qint32>{60, 20, 20, -1}));

    struct Case {
        std::vector<qint32> In;
        std::vector<qint32> Out;
    };
    // An unknown share counts as 100 divided by the number of components. For {50, -1, -1} that is
    // 33.33 each and a sum of 116.67, so 50 becomes 42.86 and 33.33 becomes 28.57, rounded to 43,
    // 29 and 29. Each share is rounded by itself, so the results may add up to 101, or to 99 for
    // three unknown ones.
    const std::vector<Case> cases = {
        {{-1, -1, -1}, {33, 33, 33}},
        {{50, -1}, {50, 50}},
        {{50, -1, -1}, {43, 29, 29}},
        {{30, 10}, {75, 25}},
        {{0, 0}, {0, 0}},  // no proportion to keep: unchanged
        {{}, {}},
    };
    for (const Case& c : cases) {
        TSVO_ComponentPicsWeight l;
        for (qint32 v : c.In)
            AddShare(l, v);
        l.NormiereZu100();
        EXPECT_EQ(Shares(l), c.Out) << c.In.size();
    }
}

TEST(ComponentPicsTest, LegendTextAndOrderComparer)
{
    TSVO_ComponentPic pic;
    EXPECT_EQ(pic.DrawType, svocdt_layer);
    EXPECT_EQ(pic.Anteil, -1);
    pic.LegendText = "kept";
    // With no main legend sign the text already set must stay, not be blanked.
    pic.BuildLegendTextFromFillSign();
    EXPECT_EQ(pic.LegendText, "kept");
    // MainLegendSignsC is the count that makes slot 0 valid; the text in the slot is taken over
    // only once the count says so.
    pic.FillSign.MainLegendSignsC = 1;
    pic.FillSign.MainLegendSigns[0].LegendText = "Sand";
    pic.BuildLegendTextFromFillSign();
    EXPECT_EQ(pic.LegendText, "Sand");

    TSVO_ComponentPics column;
    for (qint32 folge : {3, 1, 2}) {
        auto c = TSVO_ComponentPic::Create();
        c->Folge = folge;
        column.Add(std::move(c));
    }
    // This list keeps insertion order, here 3, 1, 2, until it is sorted explicitly, unlike the
    // weight list, which sorts on Insert.
    column.Sort(CompareComponentPicsOrder);
    EXPECT_EQ(column.At(0)->Folge, 1);
    EXPECT_EQ(column.At(2)->Folge, 3);
}

TEST(LayerPicsTest, ElevationGapAndClipping)
{
    // Three adjoining layers, 0 to 1, 1 to 4 and 4 to 6, the middle one with a component from 2 to
    // 3, so that one offset can hit a layer above, across and below the reference level.
    auto make = [](TSVO_LayerPics& l) {
        l.Add(TSVO_LayerPic::Create(0, 1, TLayerSign{}, TConsistencyRefPair{}));
        l.Add(TSVO_LayerPic::Create(1, 4, TLayerSign{}, TConsistencyRefPair{}));
        l.Add(TSVO_LayerPic::Create(4, 6, TLayerSign{}, TConsistencyRefPair{}));
        auto& sub = l.At(1)->GetSubPics();
        auto c = TSVO_ComponentPic::Create(2, 3);
        c->Mitte = 2.5;
        sub.Insert(std::move(c));
    };
    {
        TSVO_LayerPics l;
        make(l);
        // A zero offset must not put an empty gap in front.
        l.RecalcElevation(0);
        ASSERT_EQ(l.Count(), 3);
        EXPECT_EQ(l.At(0)->DrawType, svoldt_mainlayer);
    }
    {
        TSVO_LayerPics l;
        make(l);
        // The gap takes index 0 and moves every layer up by one index, so the component is now
        // found under layer 2, with its middle at 2.5 + 2.
        l.RecalcElevation(2);
        ASSERT_EQ(l.Count(), 4);
        EXPECT_EQ(l.At(0)->DrawType, svoldt_nodraw);
        EXPECT_EQ(l.At(0)->HG, 0);
        EXPECT_EQ(l.At(0)->LG, 2);
        EXPECT_EQ(l.At(1)->HG, 2);
        EXPECT_EQ(l.At(2)->SubPics->At(0)->Mitte, 4.5);
    }
    {
        TSVO_LayerPics l;
        make(l);
        // The layers move to -2..-1, -1..2 and 2..4. The first one stays in the list, so the
        // indexes do not change.
        l.RecalcElevation(-2);
        ASSERT_EQ(l.Count(), 3);
        // Wholly above the reference level: kept, empty, at 0.
        EXPECT_EQ(l.At(0)->DrawType, svoldt_nodraw);
        EXPECT_EQ(l.At(0)->HG, 0);
        EXPECT_EQ(l.At(0)->LG, 0);
        // Straddling it: cut at 0.
        EXPECT_EQ(l.At(1)->DrawType, svoldt_mainlayer);
        EXPECT_EQ(l.At(1)->HG, 0);
        EXPECT_EQ(l.At(1)->LG, 2);
        EXPECT_EQ(l.At(1)->SubPics->At(0)->HG, 0);
        EXPECT_EQ(l.At(2)->HG, 2);
    }
    {
        TSVO_LayerPics l;
        make(l);
        // The components scale with their layer: the middle goes from 2.5 to 1.25.
        l.RecalcBoreholeAngle(0.5);
        EXPECT_EQ(l.At(2)->LG, 3);
        EXPECT_EQ(l.At(1)->SubPics->At(0)->Mitte, 1.25);
    }
}

TEST(LayerPicsTest, SettingsAreAssignedWithoutItems)
{
    TSVO_LayerPics source;
    // Each setting gets a value other than its default, so that one left out by AssignProperties
    // shows up below.
    source.ATRCDrv = 4;
    source.TextTrc = 5;
    source.MergeLevel = 2;
    source.BackColorLevel = 3;
    source.SignLevel = 6;
    source.BSDrawTrc = dlogst_nen;
    source.DoMerge = true;
    source.Von = 1.5;
    source.Bis = 9;
    source.AutoRange = false;
    source.BreakProz = 70;
    source.MaxInterCount = 5;
    source.MinInterPercent = 20;
    // Gives the source a picture, so that the empty target proves that only settings are taken
    // over.
    source.Add(TSVO_LayerPic::Create(0, 1));
    TSVO_LayerPics target;
    EXPECT_EQ(target.ATRCDrv, 1);
    EXPECT_TRUE(target.AutoRange);
    EXPECT_EQ(target.MaxInterCount, 3);
    EXPECT_EQ(target.MinInterPercent, 10);
    target.AssignProperties(source);
    EXPECT_EQ(target.Count(), 0);
    EXPECT_EQ(target.ATRCDrv, 4);
    EXPECT_EQ(target.TextTrc, 5);
    EXPECT_EQ(target.MergeLevel, 2);
    EXPECT_EQ(target.BackColorLevel, 3);
    EXPECT_EQ(target.SignLevel, 6);
    EXPECT_EQ(target.BSDrawTrc, dlogst_nen);
    EXPECT_TRUE(target.DoMerge);
    EXPECT_EQ(target.Von, 1.5);
    EXPECT_EQ(target.Bis, 9);
    EXPECT_FALSE(target.AutoRange);
    EXPECT_EQ(target.BreakProz, 70);
    EXPECT_EQ(target.MaxInterCount, 5);
    EXPECT_EQ(target.MinInterPercent, 20);
}

TEST(PicturesTest, SortedListsKeepInsertionOrderOnEqualKeys)
{
    TSVO_SamplePics samples;
    // "first" and "second" share the bottom 2 but have different tops, which play no part in the
    // order.
    samples.Insert(TSVO_SamplePic::Create(0, 2, TDrawSign{}, 0, 0, "first", "", 0));
    samples.Insert(TSVO_SamplePic::Create(0, 1, TDrawSign{}, 0, 0, "upper", "", 0));
    samples.Insert(TSVO_SamplePic::Create(1, 2, TDrawSign{}, 0, 0, "second", "", 0));
    EXPECT_EQ(samples.At(0)->TheText, "upper");
    EXPECT_EQ(samples.At(1)->TheText, "first");
    EXPECT_EQ(samples.At(2)->TheText, "second");

    TSVO_WellPics wells;
    // The last argument is the tag. Pictures 3 and 4 agree in Folge 1 and top 0 and keep their
    // insertion order although 4 ends higher; picture 1 comes last because Folge outranks its
    // smaller top.
    wells.Insert(TSVO_WellPic::Create(2, 1, 3, 0, 0, 0, TDrawSign{}, 0, 0, 0, 1));
    wells.Insert(TSVO_WellPic::Create(1, 5, 6, 0, 0, 0, TDrawSign{}, 0, 0, 0, 2));
    wells.Insert(TSVO_WellPic::Create(1, 0, 5, 0, 0, 0, TDrawSign{}, 0, 0, 0, 3));
    wells.Insert(TSVO_WellPic::Create(1, 0, 2, 0, 0, 0, TDrawSign{}, 0, 0, 0, 4));
    std::vector<int> order;
    for (const TSVO_WellPic* p : wells)
        order.push_back(p->SymbolNr);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));

    TSVO_SubLayerTexts texts;
    texts.Insert(TSVO_SubLayerText::Create(2, 3, 2.5, 2));
    texts.Insert(TSVO_SubLayerText::Create(1, 3, 2.0, 1));
    // The order of the two calls matters: the top 1 becomes (1 - 5) * 2 = -8, whereas scaling
    // first would give -3. These texts are not cut at 0.
    texts.RecalcElevation(-5);
    texts.RecalcBoreholeAngle(2);
    // The sort key is not converted; the order stays that of the depths read.
    EXPECT_EQ(texts.At(0)->SortTiefe, 1);
    EXPECT_EQ(texts.At(0)->BeiTiefe, -6);
    EXPECT_EQ(texts.At(0)->HG, -8);
    EXPECT_EQ(texts.At(1)->SortTiefe, 2);

    TSVO_BackFillPics wide;
    wide.Add(TSVO_BackFillPic::Create(0, 1, 100, TDrawSign{}, -1));
    wide.Add(TSVO_BackFillPic::Create(1, 2, 300, TDrawSign{}, -1));
    wide.Add(TSVO_BackFillPic::Create(2, 3, 100, TDrawSign{}, -1));
    wide.Sort(CompareBackFillPicsWide);
    EXPECT_EQ(wide.At(0)->Diameter, 300);
    EXPECT_EQ(wide.At(1)->DepthFrom, 0);  // the full sort is stable
    EXPECT_EQ(wide.At(2)->DepthFrom, 2);
}

TEST(PicturesTest, DataSequencePointsAndRangeInformation)
{
    TSVO_DataSeqPics seq;
    EXPECT_EQ(seq.RangeInfo.BeforeBegPicture, -1);
    seq.Insert(TSVO_DataSeqPic::Create(0, 1, 5, true, "a", 45));
    seq.Insert(TSVO_DataSeqPic::Create(2, 3, 0, false, "b", 0));
    TSVO_DataSeqPic* first = seq.At(0);
    EXPECT_EQ(first->Angle, 45);
    EXPECT_EQ(first->PicColor, 0xFFFFFFu);
    bool ok = false;
    // The bool tells an invalid value from a real 0; SetNewValue makes the point valid.
    EXPECT_EQ(seq.At(1)->GetCalulationValue(ok), 0);
    EXPECT_FALSE(ok);
    seq.At(1)->SetNewValue(7);
    EXPECT_EQ(seq.At(1)->GetCalulationValue(ok), 7);
    EXPECT_TRUE(ok);
    EXPECT_EQ(seq.GetByLG(3), seq.At(1));
    // The depth is compared exactly, without a tolerance.
    EXPECT_EQ(seq.GetByLG(3.0000001), nullptr);

    seq.RecalcElevation(2);
    EXPECT_EQ(first->HG, 0);  // the start at the top stays
    EXPECT_EQ(first->LG, 3);
    EXPECT_EQ(seq.At(1)->HG, 4);

    // Moves fields away from their reset values, so that ResetRange has something to undo.
    seq.RangeInfo.AutoRange = false;
    seq.RangeInfo.BeforeBegPicture = 4;
    seq.RangeInfo.AfterRangeDepth = 2;
    seq.RangeInfo.BeforeRangeFnd = true;
    seq.RangeInfo.AfterRangeSecValue = 3;
    seq.ResetRange();
    EXPECT_TRUE(seq.RangeInfo.AutoRange);
    EXPECT_EQ(seq.RangeInfo.BeforeBegPicture, -1);
    EXPECT_EQ(seq.RangeInfo.AfterRangeDepth, 1.7e38);
    EXPECT_FALSE(seq.RangeInfo.BeforeRangeFnd);
    EXPECT_EQ(seq.RangeInfo.AfterRangeSecValue, 0);
}

TEST(PicturesTest, WellElementsClipAndMeasure)
{
    // A top of 12 below a bottom of 10 pulls the bottom down to 12, which leaves an element of no
    // length.
    auto pic = TSVO_WellPic::Create(1, 12, 10, 50, 60, 5, TDrawSign{}, 1, 2, 3, 4);
    EXPECT_EQ(pic->HG, 12);
    EXPECT_EQ(pic->LG, 12);
    auto gw = TSVO_WellPic::CreateGW(2, 3.5, 80);
    EXPECT_EQ(gw->HG, 3.5);
    EXPECT_EQ(gw->LG, 3.5);
    EXPECT_EQ(gw->DrawType, 4);
    EXPECT_EQ(gw->DrawOrder, 7);
    EXPECT_EQ(gw->HGBLDum, 80);

    TSVO_WellPics wells;
    EXPECT_EQ(wells.GetRohrFolgenLen(1), 0);
    wells.Insert(TSVO_WellPic::Create(1, 2, 5, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    wells.Insert(TSVO_WellPic::Create(1, 5, 9, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    wells.Insert(TSVO_WellPic::Create(2, 0, 20, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    // The deepest bottom 9 less the highest top 2; string 2, which reaches 20, must not count.
    EXPECT_EQ(wells.GetRohrFolgenLen(1), 7);
    EXPECT_EQ(wells.GetRohrFolgenLen(3), 0);
    // A length of 2e38 is beyond any real depth and is reported as 0.
    wells.Insert(TSVO_WellPic::Create(3, -1e38, 1e38, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0));
    EXPECT_EQ(wells.GetRohrFolgenLen(3), 0);

    // Rule A: cut at the reference level, or not drawn when wholly above.
    wells.RecalcElevation(-4);
    // The element from 2 to 5 moves to -2..1 and keeps the part below the level.
    EXPECT_EQ(wells.At(0)->HG, 0);
    EXPECT_EQ(wells.At(0)->LG, 1);
    EXPECT_EQ(wells.At(0)->DrawElType, svowpdt_draw);
    TSVO_BackFillPicsDepth fill;
    fill.Insert(TSVO_BackFillPic::Create(0, 3, 100, TDrawSign{}, -1));
    fill.Insert(TSVO_BackFillPic::Create(3, 6, 100, TDrawSign{}, -1));
    // The first section moves to -3..0. A bottom exactly at the level counts as wholly above, so
    // it is not drawn, while the second, now 0..3, is.
    fill.RecalcElevation(-3);
    EXPECT_EQ(fill.At(0)->DepthFrom, 0);
    EXPECT_EQ(fill.At(0)->DepthTo, 0);
    EXPECT_EQ(fill.At(0)->DrawElType, svowpdt_nodraw);
    EXPECT_EQ(fill.At(1)->DepthFrom, 0);
    EXPECT_EQ(fill.At(1)->DrawElType, svowpdt_draw);

    TSVO_WellTextPics texts;
    texts.Insert(TSVO_WellTextPic::Create(1, 0, 0, 0, "up", false));
    texts.Insert(TSVO_WellTextPic::Create(5, 0, 0, 0, "down", true));
    texts.RecalcElevation(-2);
    EXPECT_EQ(texts.At(0)->Teufe, 0);
    EXPECT_EQ(texts.At(0)->DrawElType, svowpdt_nodraw);
    EXPECT_EQ(texts.At(1)->Teufe, 3);
    EXPECT_EQ(texts.At(1)->DrawElType, svowpdt_draw);

    TSVO_WellDepthPics depths;
    // Two labels end up with the same marker value. Both must stay although the list refuses
    // duplicates, and the flag must still be false after the conversion.
    depths.Duplicates = false;
    for (double d : {0.5, 1.0, 4.0})
        depths.Add(d);
    depths.RecalcElevation(-2);
    EXPECT_EQ(depths.Items(), (std::vector<double>{-9999, -9999, 2}));
    EXPECT_FALSE(depths.Duplicates);
    depths.RecalcBoreholeAngle(0.5);
    EXPECT_EQ(depths.At(2), 1);
}

TEST(PicturesTest, SymbolLogAndGroundwaterPartners)
{
    TYOG_SymbolLogPictures symbols;
    symbols.Insert(TYOG_SymbolLogPicture::Create(1, 3));
    symbols.Insert(TYOG_SymbolLogPicture::Create(0, 1));
    EXPECT_EQ(symbols.At(0)->PictureBottom, 1);
    // The references start zeroed, as Create is given none.
    EXPECT_EQ(symbols.At(0)->ConsistencyRefs[0].DrawType, 0);
    symbols.RecalcBoreholeAngle(2);
    EXPECT_EQ(symbols.At(1)->PictureBottom, 6);

    TSVO_GWaterPics gw;
    gw.Insert(TSVO_GWaterPic::Create(2, 3, "", "", "", 7, -1, nullptr));
    // The numbers 7 and 8 differ, so this picture cannot be found through a matching SNumb.
    TSVO_GWaterPic* next = gw.Insert(TSVO_GWaterPic::Create(3, 1, "", "", "", 8, -1, nullptr));
    // Type 3 without a partner of its number: the next picture when of type 1.
    EXPECT_EQ(gw.FindSecondGW(gw.At(0)), next);
}
