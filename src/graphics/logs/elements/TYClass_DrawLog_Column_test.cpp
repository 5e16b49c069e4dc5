/*
 * Checks the column by drawing a log and comparing what comes out: recorded device calls, names of
 * export groups, or pixels of an image. A test builds a location, calculates, and then often
 * changes the calculated pictures directly before it draws, so that one rule can be tested without
 * matching source data. Those changes must come after Calculate, since the pictures they touch are
 * its result. Expected positions are worked out from the element's base line and a fixed column
 * width of 100.
 */
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/logs/TYClass_SubLayers.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace DrawLogTest;

// Each component of a layer gets its own background colour, so that FillsOf can pick out its
// pieces from all recorded fills.
constexpr quint32 kPieceA = 0x0000C0;
constexpr quint32 kPieceB = 0x00C000;
constexpr quint32 kPieceC = 0xC00000;

// Builds the smallest sign that can be recognised: cleared first, then a single main sign whose
// background is the colour searched for later.
TLayerSign ColourSign(quint32 Back, qint32 Index = 2)
{
    TLayerSign s;
    ClearLayerSign(s);
    s.MainSigns[0] = {Index, 1, Back, 0x202020, 0, 0};
    s.MainSignsC = 1;
    return s;
}

class DrawLogColumn : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Type("Y1BORLOG", {"LOC", "LAY"});
        Type("Z1BORLOG", {"LOC", "LAY"});
        // Automatic width is switched off so that the right edge is exactly Left() + 100; the
        // expected rectangles and the filter's fifth depend on it.
        Layers()->SetLogWidthAuto(false);
        Layers()->SetLogWidth(100);
    }
    qint32 Left() const { return Log->Basic()->BeginPX(); }
    // The fills whose background has the colour, as "left,top,right,bottom".
    static QStringList FillsOf(const std::vector<TQuarvoDCRecord>& Records, quint32 Colour)
    {
        QStringList l;
        for (const QString& f : Fills(Records))
            if (f.endsWith(QStringLiteral(" %1").arg(Colour, 6, 16, QLatin1Char('0'))))
                l << f.section(u' ', 0, 0);
        return l;
    }
    // The components of picture Index: shares with the piece colours, in order.
    void MakeComponents(qint32 Index, TSVO_LayerDrawType DrawType, std::initializer_list<qint32> Shares)
    {
        TSVO_LayerPic* pic = Log->FLayerPics->At(Index);
        pic->DrawType = DrawType;
        const quint32 colours[] = {kPieceA, kPieceB, kPieceC};
        qint32 n = 0;
        for (qint32 share : Shares) {
            QuarvoPtr<TSVO_ComponentPic> c = TSVO_ComponentPic::Create(pic->HG, pic->LG);
            c->Anteil = share;
            c->Folge = n + 1;
            c->FillSign = ColourSign(colours[n % 3]);
            pic->GetSubPics().Insert(std::move(c));
            ++n;
        }
    }
    // The names of every export group below Group, depth first.
    static void GroupNames(TY_Quarvo* Group, QStringList& Names)
    {
        TYClass_GrfExpElements* elements = GrfExpElementsOf(Group);
        if (!elements) return;
        for (int i = 0; i < elements->Count(); ++i)
            if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(elements->CollectionItemClass(i))) {
                Names << g->GrfExpBaseInfo()->Name();
                GroupNames(g, Names);
            }
    }
};

TEST_F(DrawLogColumn, InterbeddingRepeatsAndMixturePieces)
{
    struct TCase {
        qint32 Height;
        qint32 Repeat;
        size_t Repeats;
    };
    // The remainder adds a repeat only when it exceeds half the repeat height.
    const TCase cases[] = {{45, 20, 2}, {51, 20, 3}, {50, 20, 2}, {15, 20, 1}, {40, 0, 1}, {0, 20, 0}};
    for (const TCase& c : cases) {
        const auto pieces = TYClass_DrawLog::InterbeddingRepeats(100, 100 + c.Height, c.Repeat, {60, 40});
        // Two shares make two pieces per repeat, so three repeats are six pieces.
        EXPECT_EQ(pieces.size(), 2 * c.Repeats) << c.Height << "/" << c.Repeat;
        if (pieces.empty()) continue;
        EXPECT_EQ(pieces.front().first, 100);
        EXPECT_EQ(pieces.back().second, 100 + c.Height);
        // With the first and last edges checked above, this shows that the pieces cover the layer
        // without gap or overlap, whatever the rounding.
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i].first, pieces[i - 1].second);
    }
    const auto merge = TYClass_DrawLog::MergePieces(200, 300, {30, 30, 40});
    ASSERT_EQ(merge.size(), 3u);
    EXPECT_EQ(merge[0], std::make_pair(200, 230));
    EXPECT_EQ(merge[1], std::make_pair(230, 260));
    EXPECT_EQ(merge[2], std::make_pair(260, 300));
    // Shares that do not add up: the last piece still reaches the right edge.
    EXPECT_EQ(TYClass_DrawLog::MergePieces(0, 100, {33, 33, 30}).back(), std::make_pair(66, 100));
}

// The depths given are the lower ends of the layers, so each layer starts where the one before it
// ends. The clay, for example, begins at 30 + 90 = 120 units and ends at 350.
TEST_F(DrawLogColumn, MainLayersAbutInTheColumnAndAGapIsNoLayer)
{
    MakeLocation({{"0.30", "Mu"}, {"1.20", "S"}, {"3.50", "T"}, {"5.00", "G"}});
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    const qint32 l = Left(), r = Left() + 100;
    // 1:100: 30, 90, 230 and 150 units.
    EXPECT_EQ(FillsOf(Draw(), kTopsoilColor),
              QStringList{QStringLiteral("%1,%2,%3,%4").arg(l).arg(top).arg(r).arg(top + 30)});
    EXPECT_EQ(FillsOf(Draw(), kClayColor),
              QStringList{QStringLiteral("%1,%2,%3,%4").arg(l).arg(top + 120).arg(r).arg(top + 350)});
    EXPECT_EQ(FillsOf(Draw(), kGravelColor),
              QStringList{QStringLiteral("%1,%2,%3,%4").arg(l).arg(top + 350).arg(r).arg(top + 500)});

    // The sand drawn as nothing: a gap, and the clay is the second main
    // layer (three fills, numbered 1 to 3).
    Log->FLayerPics->At(1)->DrawType = svoldt_nodraw;
    EXPECT_TRUE(FillsOf(Draw(), kSandColor).isEmpty());
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    // A null device with an export group runs the same drawing code but leaves its result only in
    // the group tree, where the names can be read.
    Log->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    QStringList names;
    GroupNames(io->GrfExpGroup(), names);
    EXPECT_TRUE(names.contains(QStringLiteral("BoreholeLog"))) << names.join(u',').toStdString();
    // Three names for four layers: the skipped sand must not use up a number.
    EXPECT_EQ(names.filter(QStringLiteral("MAINLAYER")),
              (QStringList{QStringLiteral("MAINLAYER1"), QStringLiteral("MAINLAYER2"),
                           QStringLiteral("MAINLAYER3")}))
        << names.join(u',').toStdString();
}

// StretchBlt stands for a bitmap fill in the records. It must occur for the screen and be absent
// for the printer and for HTML, although the layers are the same.
TEST_F(DrawLogColumn, BitmapFillsOnlyOnTheScreen)
{
    MakeLocation({{"1.00", "S"}, {"2.00", "T"}});
    Calculate();
    EXPECT_GT(Count(Draw(YLDT_Screen), "StretchBlt"), 0);
    EXPECT_EQ(Count(Draw(YLDT_Printer), "StretchBlt"), 0);
    EXPECT_EQ(Count(Draw(YLDT_HTML), "StretchBlt"), 0);
}

TEST_F(DrawLogColumn, InterbeddedAndMixedLayersAreCutAsTheStandardDraws)
{
    MakeLocation({{"1.00", "S"}, {"1.45", "T"}, {"2.00", "G"}, {"3.00", "U"}}, "Y1BORLOG");
    Layers()
        ->SubLayers()
        ->SubLayersY1()
        ->SubLayersY1Interbedding()
        ->SubLayersY1InterbeddingParams()
        ->SetMinBlockHeight(20);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    // 45 units with a repeat height of 20: two repeats (22 and 23 units) of
    // two components of 50 % each.
    MakeComponents(1, svoldt_interbedding, {50, 50});
    const auto records = Draw();
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY() + 100;
    const qint32 l = Left(), r = Left() + 100;
    auto piece = [&](qint32 T, qint32 B) {
        return QStringLiteral("%1,%2,%3,%4").arg(l).arg(T).arg(r).arg(B);
    };
    // The repeats cover 0 to 22 and 22 to 45. Half of 22 is 11, while half of 23 is 11.5 and
    // rounds to the even 12, so the second repeat is cut at 34 and its pieces are 12 and 11 units
    // high.
    EXPECT_EQ(FillsOf(records, kPieceA), (QStringList{piece(top, top + 11), piece(top + 22, top + 34)}));
    EXPECT_EQ(FillsOf(records, kPieceB), (QStringList{piece(top + 11, top + 22), piece(top + 34, top + 45)}));

    // 55 units (the gravel): the remainder 15 exceeds 10, three repeats.
    MakeComponents(2, svoldt_interbedding, {50, 50});
    // Component A occurs once in each repeat: two in the clay, which is still divided, and three
    // in the gravel.
    EXPECT_EQ(FillsOf(Draw(), kPieceA).size(), 2 + 3);

    // A mixture of 30, 30 and 40 % side by side over the silt.
    Log->FLayerPics->At(1)->DrawType = svoldt_mainlayer;
    Log->FLayerPics->At(2)->DrawType = svoldt_mainlayer;
    MakeComponents(3, svoldt_merge, {30, 30, 40});
    const auto mixed = Draw();
    // The value of top already lies at a depth of 1.00, so another 100 units lead to the silt,
    // which starts at 2.00.
    const qint32 y = top + 100;
    auto column = [&](qint32 L, qint32 R) {
        return QStringLiteral("%1,%2,%3,%4").arg(L).arg(y).arg(R).arg(y + 100);
    };
    // The strips share the full height of the layer and differ only in their left and right edges;
    // the last one must reach the column's right edge.
    EXPECT_EQ(FillsOf(mixed, kPieceA), QStringList{column(l, l + 30)});
    EXPECT_EQ(FillsOf(mixed, kPieceB), QStringList{column(l + 30, l + 60)});
    EXPECT_EQ(FillsOf(mixed, kPieceC), QStringList{column(l + 60, r)});
}

// The two lines get pen colours of their own, by which the helper finds them among all recorded
// strokes. The helper draws anew at each call, so it shows the state after the latest calculation.
TEST_F(DrawLogColumn, BottomLineOnlyWhereTheLogEnds)
{
    MakeLocation({{"1.00", "S"}, {"2.00", "T"}});
    Special()->LogLines()->SetDrawLines(true);
    Special()->LogLines()->BottomLine()->SetStyle(1);
    Special()->LogLines()->BottomLine()->SetColor(0x123456);
    Special()->LogLines()->CenterLine()->SetStyle(1);
    Special()->LogLines()->CenterLine()->SetColor(0x654321);
    auto lines = [&](quint32 Colour) {
        QStringList l;
        for (const TQuarvoDCRecord& r : Draw())
            if (r.Operation == QLatin1String("LineTo") && r.Pen.Color == Colour)
                l << QStringLiteral("%1,%2,%3,%4")
                         .arg(r.Values[0])
                         .arg(r.Values[1])
                         .arg(r.Values[2])
                         .arg(r.Values[3]);
        return l;
    };
    Calculate();
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    const qint32 l = Left(), centre = Left() + 50;
    // One horizontal stroke over the whole column at 200 units, the end of the clay; the end of
    // the sand gets none.
    EXPECT_EQ(lines(0x123456), QStringList{QStringLiteral("%1,%2,%3,%2").arg(l).arg(top + 200).arg(l + 100)});
    // The centre line is drawn layer by layer, so two layers give two strokes. The next check
    // wants the same x at both ends, which makes the stroke vertical.
    EXPECT_EQ(lines(0x654321).size(), 2);
    EXPECT_TRUE(lines(0x654321).front().startsWith(QStringLiteral("%1,%2,%1,").arg(centre).arg(top)));

    // The range ends inside the clay: no bottom line.
    Scale()->SetAutoRange(false);
    Scale()->SetRangeFrom(0);
    Scale()->SetRangeTo(1.5);
    // A new range takes effect only through a new calculation. The clay's own end stays at 2.00
    // while the range stops at 1.5, so the condition for the bottom line fails.
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    EXPECT_TRUE(lines(0x123456).isEmpty());
}

TEST_F(DrawLogColumn, FiltersFillTheMiddleFifth)
{
    MakeLocation({{"3.00", "S"}});
    Special()->LogFilters()->SetDrawFilters(true);
    Calculate();
    TDrawSign sign;
    sign.MainSign[0] = {2, 1};
    sign.MainSignC = 1;
    sign.BackColor = kPieceC;
    // Put in after Calculate, in place of filters from a data source. The depths 1.0 to 2.0 become
    // 100 to 200 units below the top.
    Log->FWellPics = std::make_unique<TSVO_WellPics>();
    Log->FWellPics->Insert(TSVO_WellPic::Create(0, 1.0, 2.0, 0, 0, 0, sign, 0, 0, 1, 0));
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    // A fifth of 100 is 20, which leaves 40 on each side.
    EXPECT_EQ(
        FillsOf(Draw(), kPieceC),
        QStringList{
            QStringLiteral("%1,%2,%3,%4").arg(Left() + 40).arg(top + 100).arg(Left() + 60).arg(top + 200)});
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Log->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    QStringList names;
    GroupNames(io->GrfExpGroup(), names);
    EXPECT_TRUE(names.contains(QStringLiteral("FILTER1"))) << names.join(u',').toStdString();
}

// A layer of 2 m broken at every metre gives two pages that meet at 1.0, exactly where the symbol
// is placed. It must appear on the first page and not again on the second.
TEST_F(DrawLogColumn, ASymbolAtThePageStartBelongsToThePageBefore)
{
    MakeLocation({{"2.00", "S"}}, "Z1BORLOG");
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(1);
    TYClass_SubLayers* sub = Layers()->SubLayers();
    sub->SetDrawSubLayers(true);
    Calculate();
    ASSERT_EQ(Log->CALC_GetPageCount(), 2);
    // The configuration has to be chosen before the symbol settings and the outline are asked for;
    // the assertions stop the test if either is null.
    sub->SetConfigTypeByDesc(QStringLiteral("Z1BORLOG"));
    ASSERT_NE(sub->CurrentSymbols(), nullptr);
    sub->CurrentSymbols()->SetPVBoolean(1, true);
    ASSERT_NE(sub->SymbolSignOutLine(), nullptr);
    sub->SymbolSignOutLine()->GetOutLine()->SetStyle(1);
    sub->SymbolSignOutLine()->GetOutLine()->SetColor(0x0000AA);
    Log->FComponentPics = std::make_unique<TSVO_ComponentPics>();
    QuarvoPtr<TSVO_ComponentPic> symbol = TSVO_ComponentPic::Create(1.0, 1.0);
    symbol->DrawType = svocdt_symbol;
    // The page is decided by Mitte and not by the depths passed to Create, so it has to be set as
    // well.
    symbol->Mitte = 1.0;
    symbol->SymbolNr = 5;
    Log->FComponentPics->Insert(std::move(symbol));
    auto symbolRecords = [&](qint32 Page) {
        int n = 0;
        // Counts the records made with the outline's pen colour and leaves out null pens, which
        // draw nothing. More than zero is enough, as the number of strokes depends on the symbol.
        for (const TQuarvoDCRecord& r : Draw(YLDT_Printer, Page))
            if (r.Pen.Color == 0x0000AA && r.Pen.Style != PS_NULL) ++n;
        return n;
    };
    EXPECT_GT(symbolRecords(1), 0);
    EXPECT_EQ(symbolRecords(2), 0);
}

// Goes through the causes one after another on the same log, from no object to an object without
// layers and then to a failed calculation, and looks for the box in the colour of each.
TEST_F(DrawLogColumn, PlaceholdersShowTheCauseInTheirColour)
{
    auto pixelsOf = [&](TWinColor Colour) {
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter and its device before the pixels are read.
            QPainter painter(&image);
            TQuarvoPainterDC dc(painter, YLDT_Screen, true);
            TYL_DrawOptions options;
            options.OutDest = YLDT_Screen;
            Log->DrawToDevice(&dc, nullptr, World, options);
        }
        const QRgb want = qRgb(WinRed(Colour), WinGreen(Colour), WinBlue(Colour));
        int n = 0;
        const TIntRect r = Log->Runtime.ExtR;
        // Looks along the top edge of the box only. ExtR is used directly as pixel positions, so
        // the image takes one pixel for each unit.
        for (int x = r.Left; x < r.Right; ++x)
            if (image.pixel(x, r.Top) == want) ++n;
        return n;
    };
    Calculate();
    EXPECT_GT(pixelsOf(WinRGB(0, 0, 255)), 100) << "no object";
    MakeLocation({});
    Calculate();
    EXPECT_GT(pixelsOf(WinRGB(255, 0, 255)), 100) << "no layers";
    // The object still has no layers and no error, but in a section-object layer PlaceholderColor
    // returns false, so the same state must leave no magenta pixel.
    Graphic->SectionObjectLayers.set(Log->Basic()->Layer());
    EXPECT_EQ(pixelsOf(WinRGB(255, 0, 255)), 0) << "no box in a section-object layer";
    Graphic->SectionObjectLayers.reset();
    // A depth of 1001 m with a break at every metre asks for more pages than the calculation
    // accepts. That is an error and not missing data, so the box turns red.
    MakeLocation({{"1001.00", "S"}});
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(1);
    Calculate();
    EXPECT_GT(pixelsOf(WinRGB(255, 0, 0)), 100) << "too many pages";
}

}  // namespace
