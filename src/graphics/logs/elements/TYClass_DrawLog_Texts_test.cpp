// The texts of the layer column on the recorded primitive stream: block
// stacking and leaders, depth texts, the joining of equal layers, the
// bottom-only rule over pages, screen against printer, the table face, a
// word too wide for the text column, the wrap cache and the export groups.
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

using namespace DrawLogTest;

namespace {

struct TRecordedText {
    QPoint At;
    QString Text;
};

class DrawLogTexts : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        TextOptions()->SetDrawData(true);
        TextOptions()->SetDrawDepth(true);
        TextOptions()->SetSetDecimals(true);
        TextOptions()->SetDecimalsValue(2);
        Macro()->SetTextType(TWB_WhatText::UserDef);
        Macro()->SetTextMacro(QStringLiteral("$LAYDESC$"));
    }
    TYClass_LogTextMacro* Macro() const { return Log->LogParams()->LogText()->LogTextMacro(); }
    TYClass_LogTable* Table() const { return Log->LogParams()->LogGraphic()->LogTable(); }
    qint32 ColumnRight() const { return Log->Basic()->XPos() + Log->Runtime.InnerRight; }
    qint32 BeginPX() const { return Log->Basic()->BeginPX(); }

    static std::vector<TRecordedText> Texts(const std::vector<TQuarvoDCRecord>& Records)
    {
        std::vector<TRecordedText> l;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("TextOut"))
                l.push_back({QPoint(r.Values[0], r.Values[1]), r.Text});
        return l;
    }
    static QStringList Strings(const std::vector<TQuarvoDCRecord>& Records)
    {
        QStringList l;
        for (const TRecordedText& t : Texts(Records))
            l << t.Text;
        return l;
    }
    // The polylines whose first point lies at x.
    static std::vector<std::vector<QPoint>> PolylinesFrom(const std::vector<TQuarvoDCRecord>& Records,
                                                          qint32 X)
    {
        std::vector<std::vector<QPoint>> l;
        for (const TQuarvoDCRecord& r : Records) {
            if (r.Operation != QLatin1String("Polyline") || r.Values.empty() || r.Values[0] != X) continue;
            std::vector<QPoint> points;
            for (size_t k = 0; k + 1 < r.Values.size(); k += 2)
                points.emplace_back(r.Values[k], r.Values[k + 1]);
            l.push_back(points);
        }
        return l;
    }
    static std::vector<QPoint> Points(const QuarvoLogText::TLeader& Leader)
    {
        return {Leader.begin(), Leader.end()};
    }
    std::vector<qint32> LayerTops(qint32 Page = 1) const
    {
        std::vector<qint32> l;
        for (const TLogPageItem& item : Log->PageWalk(Page).Items)
            l.push_back(item.YTop);
        return l;
    }
    // The log font as the devices get it, measured like the recording device does.
    QFontMetricsF Metrics() const
    {
        static QImage reference(1, 1, QImage::Format_ARGB32);
        reference.setDotsPerMeterX(qRound(kQuarvoScreenDpi / 0.0254));
        reference.setDotsPerMeterY(qRound(kQuarvoScreenDpi / 0.0254));
        return QFontMetricsF(FontForDevice(*Log->LogParams()->LogText()->Schriftart(), &World), &reference);
    }
    void SetTextColumn(qint32 WideForText)
    {
        Log->Basic()->SetXWide(Log->Basic()->XWide() + WideForText - Log->WideForText());
    }
};

const char* const kLong1 = "Sand, fine to medium grained, slightly silty, grey brown, moist";
const char* const kLong2 = "Clay, stiff, dark grey with some organic matter and shell fragments";
const char* const kLong3 = "Gravel, sandy, with cobbles, brown";

// Three layers of 10 units with texts of several lines each, top
// alignment: every block starts where the one before ends, and its leader
// bends from the text back to its own layer's top; the depth texts hang
// from the block tops with leaders to the same boundaries, and the last
// bottom depth follows the last block.
TEST_F(DrawLogTexts, ThinLayersStackTheirBlocksAndLeadBackToTheirTops)
{
    TextOptions()->SetTextAlignTRC(1);
    MakeLocation({{"0.1", "S", kLong1}, {"0.2", "T", kLong2}, {"0.3", "G", kLong3}});
    Calculate();
    SetTextColumn(300);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    ASSERT_EQ(Log->WideForText(), 300);
    const auto records = Draw();
    const std::vector<qint32> tops = LayerTops();
    ASSERT_EQ(tops.size(), 3u);
    const qint32 bottom = Log->PageWalk(1).Items.back().YBottom;

    // The blocks: the text lines of each layer, in order.
    const std::vector<TRecordedText> texts = Texts(records);
    std::vector<std::vector<TRecordedText>> blocks(3);
    const char* const longs[] = {kLong1, kLong2, kLong3};
    size_t k = 0;
    for (const TRecordedText& t : texts) {
        if (t.At.x() < ColumnRight()) continue;
        // A line that begins the next text begins the next block.
        if (k + 1 < 3 && QString::fromUtf8(longs[k + 1]).startsWith(t.Text)) ++k;
        blocks[k].push_back(t);
    }
    for (const auto& b : blocks)
        ASSERT_GE(b.size(), 2u) << "every text wraps";
    const qint32 step = blocks[0][1].At.y() - blocks[0][0].At.y();
    ASSERT_GT(step, 0);
    const auto leaders = PolylinesFrom(records, ColumnRight() + 65);
    ASSERT_EQ(leaders.size(), 3u);
    qint32 blockTop = tops[0];
    for (size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(blocks[b].front().At.y(), blockTop);
        EXPECT_EQ(leaders[b], Points(QuarvoLogText::TextLeader(ColumnRight(), blockTop, tops[b])));
        // The next block starts below the last line of this one.
        blockTop = blocks[b].back().At.y() + step;
    }
    EXPECT_GT(blocks[1].front().At.y(), tops[1]) << "the second text is displaced below its layer";

    const auto depthLeaders = PolylinesFrom(records, BeginPX() - 50);
    ASSERT_EQ(depthLeaders.size(), 4u);
    for (size_t b = 0; b < 3; ++b)
        EXPECT_EQ(depthLeaders[b],
                  Points(QuarvoLogText::DepthLeader(BeginPX(), blocks[b].front().At.y(), tops[b])))
            << b;
    EXPECT_EQ(depthLeaders[3], Points(QuarvoLogText::DepthLeader(BeginPX(), blockTop, bottom)));
    QStringList depths;
    for (const TRecordedText& t : texts)
        if (t.At.x() < BeginPX()) depths << t.Text;
    EXPECT_EQ(depths, (QStringList{"0.00", "0.10", "0.20", "0.30"}));
}

struct TJoinRow {
    const char* Name;
    bool Table;
    bool DrawData;
    bool Reduce;
    std::vector<TLayerRow> Rows;
    std::vector<double> Bottoms;
};

TEST_F(DrawLogTexts, ReduceJoinsEqualNeighboursUnlessTheirDrawnTextsDiffer)
{
    const std::vector<TJoinRow> rows = {
        {"equal signs and texts",
         false,
         true,
         true,
         {{"1", "S", "Sand"}, {"2", "S", "Sand"}, {"3", "T", "Clay"}},
         {2, 3}},
        {"a run of three becomes one",
         false,
         true,
         true,
         {{"1", "S", "Sand"}, {"2", "S", "Sand"}, {"3", "S", "Sand"}, {"4", "T", "Clay"}},
         {3, 4}},
        {"texts drawn and different",
         false,
         true,
         true,
         {{"1", "S", "Sand"}, {"2", "S", "Fine sand"}},
         {1, 2}},
        {"texts not drawn", false, false, true, {{"1", "S", "Sand"}, {"2", "S", "Fine sand"}}, {2}},
        {"Reduce off", false, true, false, {{"1", "S", "Sand"}, {"2", "S", "Sand"}}, {1, 2}},
        {"table: equal texts of different signs",
         true,
         true,
         true,
         {{"1", "S", "Soil"}, {"2", "T", "Soil"}},
         {2}},
        {"table: texts differing in case",
         true,
         true,
         true,
         {{"1", "S", "Soil"}, {"2", "S", "soil"}},
         {1, 2}},
    };
    for (const TJoinRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Log->LogParams()->LogGraphic()->SetDrawType(row.Table ? dlogdt_table : dlogdt_Borhole);
        TextOptions()->SetDrawData(row.DrawData);
        Macro()->SetReduce(row.Reduce);
        MakeLocation(row.Rows);
        Log->CreateElementPictures();
        ASSERT_EQ(Log->PictCount(), qint32(row.Bottoms.size()));
        for (qint32 i = 0; i < Log->PictCount(); ++i)
            EXPECT_DOUBLE_EQ(Log->PictLG(i), row.Bottoms[size_t(i)]) << i;
        ASSERT_NE(Log->FLayerTexts, nullptr);
        EXPECT_EQ(Log->FLayerTexts->Count(), Log->PictCount()) << "the texts stay paired with their layers";
    }
}

struct TBottomOnlyRow {
    const char* Name;
    int Align;
    bool BottomOnly;
    bool OnPage1;
    bool OnPage2;
};

// A layer from 8 to 12 m under a break every 10 m lies on both pages; the
// bottom-only rule writes its text on the page of its reference depth.
TEST_F(DrawLogTexts, TheBottomOnlyRuleWritesASplitLayersTextOnThePageOfItsReferenceDepth)
{
    const std::vector<TBottomOnlyRow> rows = {
        {"bottom alignment: the page of its bottom", 3, true, false, true},
        {"top alignment: the page of its top", 1, true, true, false},
        {"without the rule: both pages", 3, false, true, true},
    };
    MakeLocation({{"8", "S", "Sand"}, {"12", "T", "Split clay"}, {"15", "G", "Gravel"}});
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    for (const TBottomOnlyRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TextOptions()->SetTextAlignTRC(quint8(row.Align));
        TextOptions()->SetTextOnLayerBottomOnly(row.BottomOnly);
        Calculate();
        ASSERT_TRUE(Log->Runtime.CalcOK);
        ASSERT_EQ(Log->CALC_GetPageCount(), 2);
        EXPECT_EQ(Strings(Draw(YLDT_Printer, 1)).contains(QStringLiteral("Split clay")), row.OnPage1);
        EXPECT_EQ(Strings(Draw(YLDT_Printer, 2)).contains(QStringLiteral("Split clay")), row.OnPage2);
    }
}

// A column that follows a master with short pages: its long texts run
// below the element. The screen leaves those layers' texts out; the
// printer writes every one of them.
TEST_F(DrawLogTexts, TheScreenLeavesOutTextsBelowTheElementThePrinterWritesThem)
{
    auto* master = Frame->AddChild<TYClass_DrawLog>();
    master->SetElementPosition(200, 300, 1200, 600);
    master->LogParams()->LogText()->LogTextOptions()->SetDrawData(false);
    master->LogParams()->LogText()->LogTextOptions()->SetDrawDepth(false);
    Frame->Master = master;
    master->Runtime.IsMaster = true;
    Log->Runtime.IsMaster = false;
    Log->SetElementPosition(200, 300, 1200, 600);
    TextOptions()->SetTextAlignTRC(1);
    const std::vector<TLayerRow> layers = {{"0.5", "S", "First layer of sand with a long description"},
                                           {"1.0", "S", "Second layer of sand with a long description"},
                                           {"1.5", "S", "Third layer of sand with a long description"},
                                           {"2.0", "S", "Fourth layer of sand with a long description"},
                                           {"2.5", "S", "Fifth layer of sand with a long description"},
                                           {"3.0", "S", "Sixth layer of sand with a long description"}};
    MakeLocation(layers);
    Calculate();
    SetTextColumn(250);
    master->CreateElementPictures();
    {
        TQuarvoRecordingDC calc(YLDT_Printer);
        master->CalcDraw(calc);
    }
    Calculate();
    ASSERT_TRUE(master->Runtime.CalcOK);
    ASSERT_TRUE(Log->Runtime.CalcOK);
    const qint32 elementBottom = Log->Basic()->YPos() + Log->Basic()->YWide();

    // The first word of each layer's text, as the printer and the screen write them.
    auto firstWords = [&](TYL_DestType Dest) {
        QStringList l;
        for (const TRecordedText& t : Texts(Draw(Dest))) {
            if (t.At.x() <= ColumnRight() || !t.Text.contains(QStringLiteral("layer"))) continue;
            if (Dest == YLDT_Screen) EXPECT_LT(t.At.y(), elementBottom) << t.Text.toStdString();
            l << t.Text.section(' ', 0, 0);
        }
        return l;
    };
    const QStringList printed = firstWords(YLDT_Printer);
    const QStringList shown = firstWords(YLDT_Screen);
    EXPECT_EQ(printed, (QStringList{"First", "Second", "Third", "Fourth", "Fifth", "Sixth"}));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_LT(shown.size(), printed.size()) << "the screen leaves the last texts out";
    EXPECT_EQ(shown, printed.mid(0, shown.size()));
}

struct TWordRow {
    const char* Name;
    qint32 Slack;
    bool CalcOK;
};

// A single word wider than the text column cannot be wrapped: the
// calculation fails with error 3 and the element shows its red box.
TEST_F(DrawLogTexts, AWordWiderThanTheTextColumnFailsWithError3)
{
    const QString word = QStringLiteral("Schluffsteinbank");
    MakeLocation({{"1", "S", "Schluffsteinbank"}});
    Calculate();
    const qint32 width = qint32(std::ceil(Metrics().horizontalAdvance(word)));
    const std::vector<TWordRow> rows = {
        {"the column a little wider than the word", 3, true},
        {"the column a little narrower than the word", -3, false},
    };
    for (const TWordRow& row : rows) {
        SCOPED_TRACE(row.Name);
        SetTextColumn(width + row.Slack);
        Calculate();
        EXPECT_EQ(Log->Runtime.CalcOK, row.CalcOK);
        if (row.CalcOK) continue;
        EXPECT_EQ(Log->Runtime.CalcError, 3);
        const auto records = Draw(YLDT_Screen);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front().Pen.Color, WinRGB(255, 0, 0));
        EXPECT_TRUE(Strings(records).isEmpty());
    }
}

struct TFrameRow {
    const char* Name;
    TLogTableType Type;
    const char* Operation;
};

// The framed table faces: a frame of 4 units' margin around each text, the
// circle through the frame's corners; the plain table draws boundaries at
// the rows and sides along the layers instead.
TEST_F(DrawLogTexts, TheTableFaceFramesEachTextOrDrawsTableLines)
{
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    TextOptions()->SetTextAlignTRC(1);
    MakeLocation({{"1", "S", "Sand"}, {"2", "T", "Clay"}});
    const QFontMetricsF metrics = Metrics();
    const std::vector<TFrameRow> rows = {
        {"rectangle", dlogtt_rectangle, "Rectangle"},
        {"rounded rectangle", dlogtt_roundrectangle, "RoundRect"},
        {"circle", dlogtt_circle, "Ellipse"},
    };
    for (const TFrameRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Table()->SetTableType(row.Type);
        Calculate();
        ASSERT_TRUE(Log->Runtime.CalcOK);
        const auto records = Draw();
        const std::vector<TRecordedText> texts = Texts(records);
        ASSERT_EQ(texts.size(), 2u);
        std::vector<const TQuarvoDCRecord*> frames;
        for (const TQuarvoDCRecord& r : records)
            if (r.Operation == QLatin1String(row.Operation)) frames.push_back(&r);
        ASSERT_EQ(frames.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            const std::vector<qint32>& v = frames[k]->Values;
            const qint32 textWidth = qint32(std::lround(metrics.horizontalAdvance(texts[k].Text)));
            const qint32 left = Log->Basic()->XPos() + 20;
            if (row.Type == dlogtt_circle) {
                // Half the diagonal of the frame of the text's width and height.
                const qint32 high = qint32(std::lround(metrics.height()));
                const double radius = std::hypot(textWidth + 8.0, high + 8.0) / 2;
                EXPECT_NEAR((v[2] - v[0]) / 2.0, radius, 1.5);
                EXPECT_NEAR((v[0] + v[2]) / 2.0, left + textWidth / 2.0, 1.5);
            } else {
                EXPECT_EQ(v[0], left - 4);
                EXPECT_NEAR(v[2] - 1, left + textWidth + 4, 1.5);
                EXPECT_EQ(v[1], texts[k].At.y() - 4);
            }
        }
    }

    Table()->SetTableType(dlogtt_table);
    Calculate();
    const auto records = Draw();
    const std::vector<qint32> tops = LayerTops();
    const qint32 bottom = Log->PageWalk(1).Items.back().YBottom;
    const qint32 x = Log->Basic()->XPos(), right = x + Log->Basic()->XWide();
    QStringList boundaries, sides;
    for (const TQuarvoDCRecord& r : records) {
        if (r.Operation != QLatin1String("LineTo")) continue;
        if (r.Values[1] == r.Values[3] && r.Values[0] == x + 20 && r.Values[2] == right - 20)
            boundaries << QString::number(r.Values[1]);
        if (r.Values[0] == r.Values[2] && (r.Values[0] == x || r.Values[0] == right))
            sides << QStringLiteral("%1:%2-%3")
                         .arg(r.Values[0] == x ? "L" : "R")
                         .arg(r.Values[1])
                         .arg(r.Values[3]);
    }
    EXPECT_EQ(boundaries,
              (QStringList{QString::number(tops[0]), QString::number(tops[1]), QString::number(bottom)}));
    EXPECT_EQ(sides, (QStringList{QStringLiteral("L:%1-%2").arg(tops[0]).arg(tops[1]),
                                  QStringLiteral("R:%1-%2").arg(tops[0]).arg(tops[1]),
                                  QStringLiteral("L:%1-%2").arg(tops[1]).arg(bottom),
                                  QStringLiteral("R:%1-%2").arg(tops[1]).arg(bottom)}));
    // Each boundary has its ticks at both edges.
    EXPECT_EQ(PolylinesFrom(records, x + 20).size(), 3u);
    EXPECT_EQ(PolylinesFrom(records, right - 20).size(), 3u);
}

// The cache gives the same picture with fewer measurements: every text is
// wrapped once for the calculation and its drawing.
TEST_F(DrawLogTexts, TheWrapCacheMeasuresEachTextOnceAndChangesNothing)
{
    MakeLocation({{"1", "S", kLong1}, {"2", "T", kLong2}, {"3", "G", kLong3}, {"4", "S", kLong1}});
    Calculate();
    SetTextColumn(300);
    auto run = [&](bool Cached, qint64& Measured) {
        Log->FWrapCache.SetEnabled(Cached);
        const qint64 before = MultiLineTextMeasureCount();
        Calculate();
        std::vector<TQuarvoDCRecord> records = Draw();
        Measured = MultiLineTextMeasureCount() - before;
        return records;
    };
    qint64 cached = 0, uncached = 0;
    const auto withCache = run(true, cached);
    // Three different texts and the depth sample.
    EXPECT_EQ(Log->FWrapCache.Misses(), 4);
    EXPECT_GT(Log->FWrapCache.Hits(), 0);
    const auto withoutCache = run(false, uncached);
    EXPECT_LT(cached, uncached);
    ASSERT_EQ(withCache.size(), withoutCache.size());
    for (size_t k = 0; k < withCache.size(); ++k)
        EXPECT_EQ(withCache[k].ToString(), withoutCache[k].ToString()) << k;
}

// In an export the depth texts go into the group "DepthText" left of the
// column and the layer texts into "DataText" right of it.
TEST_F(DrawLogTexts, TheExportGroupsTheDepthTextsAndTheLayerTexts)
{
    MakeLocation(
        {{"0.30", "Mu", "Topsoil"}, {"1.20", "S", "Sand"}, {"3.50", "T", "Clay"}, {"5.00", "G", "Gravel"}});
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    auto root = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Log->DrawToDevice(nullptr, root.get(), World, options);
    ASSERT_EQ(root->Elements()->Count(), 1);
    auto* element = QuarvoCast<TYClass_GrfExpGroup>(root->Elements()->At(0));
    ASSERT_NE(element, nullptr);
    QStringList names;
    std::map<QString, QStringList> texts;
    std::map<QString, std::vector<qint32>> boxes;
    for (int i = 0; i < element->Elements()->Count(); ++i) {
        auto* group = QuarvoCast<TYClass_GrfExpGroup>(element->Elements()->At(i));
        if (!group) continue;
        const QString name = group->GrfExpBaseInfo()->Name();
        names << name;
        for (int p = 0; p < group->GrfExpBaseInfo()->Points()->Count(); ++p)
            boxes[name].push_back(group->GrfExpBaseInfo()->Points()->GetPointValue(p));
        for (int e = 0; e < group->Elements()->Count(); ++e)
            if (auto* text = QuarvoCast<TYClass_GrfExpText>(group->Elements()->At(e)))
                texts[name] << text->Text();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("DepthText")));
    EXPECT_TRUE(names.contains(QStringLiteral("DataText")));
    EXPECT_EQ(texts[QStringLiteral("DepthText")], (QStringList{"0.30", "1.20", "3.50", "5.00"}));
    EXPECT_EQ(texts[QStringLiteral("DataText")], (QStringList{"Topsoil", "Sand", "Clay", "Gravel"}));
    const TIntRect& ext = Log->Runtime.ExtR;
    EXPECT_EQ(boxes[QStringLiteral("DepthText")],
              (std::vector<qint32>{Log->Basic()->XPos(), ext.Top, BeginPX(), ext.Bottom}));
    EXPECT_EQ(boxes[QStringLiteral("DataText")],
              (std::vector<qint32>{ColumnRight(), ext.Top, Log->Basic()->XPos() + Log->Basic()->XWide(),
                                   ext.Bottom}));
}

// A null-based table has one text more than layers: the text of its last
// record, written below the last layer where the texts end, with a leader
// back to that layer's bottom.
TEST_F(DrawLogTexts, ANullBasedTableWritesItsLastTextBelowTheLastLayer)
{
    LayerTable->GetDescription()->SetNullBasedLayers(true);
    TextOptions()->SetTextAlignTRC(1);
    MakeLocation({{"0", "S", "Zero"}, {"1", "S", "One"}, {"1.1", "T", "Below"}});
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    ASSERT_EQ(Log->PictCount(), 2);
    ASSERT_EQ(Log->FLayerTexts->Count(), 3);
    EXPECT_EQ(Log->GetLayerText(2), QStringLiteral("Below"));
    const auto records = Draw();
    const std::vector<TRecordedText> texts = Texts(records);
    const auto at = [&](const char* Text) {
        for (const TRecordedText& t : texts)
            if (t.Text == QLatin1String(Text)) return t.At.y();
        return -1;
    };
    const qint32 bottom = Log->PageWalk(1).Items.back().YBottom;
    // The thin last layer pushes its block below its bottom; the text below
    // follows the block and leads back to the bottom.
    EXPECT_GT(at("Below"), bottom);
    EXPECT_GT(at("Below"), at("One"));
    const auto leaders = PolylinesFrom(records, ColumnRight() + 65);
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(leaders[2], Points(QuarvoLogText::TextLeader(ColumnRight(), at("Below"), bottom)));
    LayerTable->GetDescription()->SetNullBasedLayers(false);
}

// Under a depth break the blocks of a page are pulled up until the last
// one ends at the page's last layer: a long text of a thin last layer rises
// above its layer and its leader runs down to the layer's top.
TEST_F(DrawLogTexts, UnderABreakTheBlocksArePulledUpToEndAtTheLastLayer)
{
    TextOptions()->SetTextAlignTRC(1);
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    MakeLocation({{"9.8", "S", "Sand"}, {"10", "T", kLong2}, {"15", "G", "Gravel"}});
    Calculate();
    SetTextColumn(300);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    const auto records = Draw();
    const std::vector<TLogPageItem> items = Log->PageWalk(1).Items;
    ASSERT_EQ(items.size(), 2u);
    std::vector<TRecordedText> lines;
    for (const TRecordedText& t : Texts(records))
        if (t.At.x() > ColumnRight() && t.Text != QLatin1String("Sand")) lines.push_back(t);
    ASSERT_GE(lines.size(), 3u);
    const qint32 step = lines[1].At.y() - lines[0].At.y();
    EXPECT_EQ(lines.back().At.y() + step, items[1].YBottom) << "the block ends at the last layer's bottom";
    EXPECT_LT(lines.front().At.y(), items[1].YTop) << "it rose above its layer";
    const auto leaders = PolylinesFrom(records, ColumnRight() + 65);
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_EQ(leaders[0], Points(QuarvoLogText::TextLeader(ColumnRight(), items[0].YTop, items[0].YTop)));
    EXPECT_EQ(leaders[1],
              Points(QuarvoLogText::TextLeader(ColumnRight(), lines.front().At.y(), items[1].YTop)));
    // The depths: the tops, each at its block; the bottom of the log on the last page.
    QStringList depths;
    for (const TRecordedText& t : Texts(records))
        if (t.At.x() < BeginPX()) depths << t.Text;
    EXPECT_EQ(depths, (QStringList{"0.00", "9.80"}));
    QStringList last;
    for (const TRecordedText& t : Texts(Draw(YLDT_Printer, 2)))
        if (t.At.x() < BeginPX()) last << t.Text;
    EXPECT_EQ(last, (QStringList{"10.00", "15.00"}));
}

struct TAlignRow {
    const char* Name;
    int Align;
};

// Centre and bottom alignment on a thick, a thin and a thick layer with
// the long text on the thin one: a block that no longer fits its layer
// starts where the texts end and leads from its bottom back to the layer's
// bottom, and the next block follows its end; the depths stand at the
// layer bottoms or at the displaced block's bottom.
TEST_F(DrawLogTexts, CentreAndBottomAlignmentLeadFromTheBlockBottoms)
{
    const std::vector<TAlignRow> rows = {{"centre", 2}, {"bottom", 3}};
    for (const TAlignRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TextOptions()->SetTextAlignTRC(quint8(row.Align));
        MakeLocation({{"1", "S", "Sand"}, {"1.1", "T", kLong2}, {"2", "G", "Gravel"}});
        Calculate();
        SetTextColumn(300);
        Calculate();
        ASSERT_TRUE(Log->Runtime.CalcOK);
        const auto records = Draw();
        const std::vector<TLogPageItem> items = Log->PageWalk(1).Items;
        ASSERT_EQ(items.size(), 3u);
        // The blocks: first and last line of each text.
        std::vector<qint32> firsts, lasts, counts;
        for (const TRecordedText& t : Texts(records)) {
            if (t.At.x() <= ColumnRight()) continue;
            if (t.Text == QLatin1String("Sand") || t.Text == QLatin1String("Gravel") ||
                t.Text.startsWith(QLatin1String("Clay"))) {
                firsts.push_back(t.At.y());
                counts.push_back(0);
            }
            lasts.resize(firsts.size());
            lasts.back() = t.At.y();
            ++counts.back();
        }
        ASSERT_EQ(firsts.size(), 3u);
        ASSERT_GE(counts[1], 2) << "the long text wraps";
        const qint32 line = (lasts[1] - firsts[1]) / (counts[1] - 1);
        ASSERT_GT(line, 0);
        const qint32 clayBottom = lasts[1] + line, gravelBottom = lasts[2] + line;
        if (row.Align == 2)
            EXPECT_EQ(firsts[0], items[0].YTop + (items[0].YBottom - items[0].YTop - line) / 2);
        else
            EXPECT_EQ(lasts[0] + line, items[0].YBottom);
        EXPECT_EQ(firsts[1], items[1].YTop) << "the long text starts where the texts end";
        EXPECT_EQ(firsts[2], clayBottom) << "the next text follows its end";

        std::vector<std::vector<QPoint>> expected;
        if (row.Align == 2)
            expected.push_back(
                Points(QuarvoLogText::TextLeader(ColumnRight(), items[0].YTop, items[0].YTop)));
        expected.push_back(
            Points(QuarvoLogText::TextLeader(ColumnRight(), items[0].YBottom, items[0].YBottom)));
        expected.push_back(Points(QuarvoLogText::TextLeader(ColumnRight(), clayBottom, items[1].YBottom)));
        expected.push_back(Points(QuarvoLogText::TextLeader(ColumnRight(), gravelBottom, items[2].YBottom)));
        EXPECT_EQ(PolylinesFrom(records, ColumnRight() + 65), expected);

        QStringList depths;
        for (const TRecordedText& t : Texts(records))
            if (t.At.x() < BeginPX()) depths << QStringLiteral("%1@%2").arg(t.Text).arg(t.At.y());
        QStringList want;
        if (row.Align == 2) want << QStringLiteral("0.00@%1").arg(items[0].YTop);
        want << QStringLiteral("1.00@%1").arg(items[0].YBottom) << QStringLiteral("1.10@%1").arg(clayBottom)
             << QStringLiteral("2.00@%1").arg(gravelBottom);
        EXPECT_EQ(depths, want);
    }
}

// A rotated log font writes each text into its own layer's rectangle: the
// texts take no room along depth and are not measured, so a word wider
// than the text column does not fail the calculation.
TEST_F(DrawLogTexts, ARotatedFontWritesEachTextIntoItsLayer)
{
    TextOptions()->SetTextAlignTRC(1);
    Log->LogParams()->LogText()->Schriftart()->SetFontAngle(900);
    MakeLocation({{"1", "S", "Sand"}, {"1.1", "T", "Schluffsteinbank"}, {"2", "G", "Gravel"}});
    Calculate();
    SetTextColumn(20);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK) << "the rotated texts are not measured";
    const auto records = Draw();
    const std::vector<TLogPageItem> items = Log->PageWalk(1).Items;
    ASSERT_EQ(items.size(), 3u);
    const std::vector<TRecordedText> texts = Texts(records);
    const char* const names[] = {"Sand", "Schluffsteinbank", "Gravel"};
    for (size_t k = 0; k < 3; ++k) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const TRecordedText& t) {
            return t.Text == QLatin1String(names[k]);
        });
        ASSERT_NE(found, texts.end()) << names[k];
        EXPECT_GE(found->At.y(), items[k].YTop) << names[k];
        EXPECT_LE(found->At.y(), items[k].YBottom + 1) << names[k];
    }
    // Only the depth texts take room: the third layer's depth leader starts
    // one depth line below the thin layer's top.
    const auto depthLeaders = PolylinesFrom(records, BeginPX() - 50);
    ASSERT_EQ(depthLeaders.size(), 4u);
    const qint32 line = depthLeaders[2][0].y() - items[1].YTop;
    EXPECT_GT(line, items[1].YBottom - items[1].YTop);
    EXPECT_EQ(depthLeaders[2],
              Points(QuarvoLogText::DepthLeader(BeginPX(), items[1].YTop + line, items[2].YTop)));
}

// The texts of depth-related components are written at their depths, half
// a line up, one below the other and never above the end of their layer's
// block; the bottom of the log belongs to its last layer.
TEST_F(DrawLogTexts, ComponentTextsFollowTheirDepthsBelowTheBlocks)
{
    TextOptions()->SetTextAlignTRC(1);
    TextOptions()->SetDrawDepth(false);
    TextOptions()->SetDepthRelatedComponents(true);
    MakeLocation({{"1", "S", "Sand"}, {"3", "T", "Clay"}});
    Log->CreateElementPictures();
    ASSERT_NE(Log->FSubLayerTexts, nullptr);
    const std::pair<double, const char*> components[] = {
        {0.5, "Peat lens"}, {2.0, "Stone"}, {2.02, "Shell"}, {3.0, "End"}, {3.5, "Below"}};
    for (const auto& [depth, text] : components) {
        auto sub = TSVO_SubLayerText::Create(depth, depth, depth, depth);
        sub->TheText = QString::fromLatin1(text);
        Log->FSubLayerTexts->Insert(std::move(sub));
    }
    {
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
    }
    ASSERT_TRUE(Log->Runtime.CalcOK);
    std::map<QString, qint32> y;
    for (const TRecordedText& t : Texts(Draw()))
        y[t.Text] = t.At.y();
    const qint32 line = GetLineHighWorld(*Log->LogParams()->LogText()->Schriftart(), World);
    ASSERT_GT(line, 0);
    auto depthY = [&](double D) {
        return Log->CalculateLayerY(Log->GetPageBeg(1), D, Log->GetOutScaleFromFrame());
    };
    // Every text here is one line: a block is one line high.
    const qint32 blockHigh = line;
    // The peat lens would start half a line above 0.5 m, inside the sand's block.
    EXPECT_EQ(y.at(QStringLiteral("Peat lens")),
              std::max(depthY(0.5) - line / 2, y.at(QStringLiteral("Sand")) + blockHigh));
    EXPECT_EQ(y.at(QStringLiteral("Stone")), depthY(2.0) - line / 2);
    EXPECT_EQ(y.at(QStringLiteral("Shell")), y.at(QStringLiteral("Stone")) + blockHigh)
        << "one below the other";
    EXPECT_EQ(y.at(QStringLiteral("End")), depthY(3.0) - line / 2);
    EXPECT_EQ(y.count(QStringLiteral("Below")), 0u) << "below the log";
}

// The page printed to a PDF keeps its depth and layer texts as text.
TEST_F(DrawLogTexts, ThePrintedPdfHoldsTheDepthsAndTheDescriptions)
{
    const std::vector<TLayerRow> demo = {{"0.30", "Mu", "Topsoil, humic, dark brown"},
                                         {"1.20", "S", "Sand, medium, yellow"},
                                         {"3.50", "T", "Clay, stiff, grey"},
                                         {"5.00", "G", "Gravel, sandy, brown"}};
    MakeLocation(demo);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        const TWO_System world(0, 2970, 2100, 0, 0, int(std::lround(297 / 25.4 * 300)),
                               int(std::lround(210 / 25.4 * 300)), 0, false, UnFit);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Log->DrawToDevice(&dc, nullptr, world, options);
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    if (read.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    QString text = read.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const TLayerRow& row : demo) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.Depth)))
            << row.Depth << " in: " << read.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.Text).remove(QLatin1Char(' '))))
            << row.Text << " in: " << read.toStdString();
    }
}

// The plain table under a depth break: each page draws its rows' boundaries
// and sides down to the page's end, where its last boundary closes it.
TEST_F(DrawLogTexts, UnderABreakThePlainTableClosesEachPage)
{
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    Table()->SetTableType(dlogtt_table);
    TextOptions()->SetTextAlignTRC(1);
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    MakeLocation({{"5", "S", "Sand"}, {"12", "T", "Clay"}, {"15", "G", "Gravel"}});
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    const qint32 x = Log->Basic()->XPos(), right = x + Log->Basic()->XWide();
    for (qint32 page : {1, 2}) {
        SCOPED_TRACE(page);
        const auto records = Draw(YLDT_Printer, page);
        const std::vector<TLogPageItem> items = Log->PageWalk(page).Items;
        ASSERT_EQ(items.size(), 2u);
        QStringList boundaries, sides, want, wantSides;
        for (const TQuarvoDCRecord& r : records) {
            if (r.Operation != QLatin1String("LineTo")) continue;
            if (r.Values[1] == r.Values[3] && r.Values[0] == x + 20 && r.Values[2] == right - 20)
                boundaries << QString::number(r.Values[1]);
            if (r.Values[0] == r.Values[2] && r.Values[0] == x)
                sides << QStringLiteral("%1-%2").arg(r.Values[1]).arg(r.Values[3]);
        }
        for (const TLogPageItem& item : items) {
            want << QString::number(item.YTop);
            wantSides << QStringLiteral("%1-%2").arg(item.YTop).arg(item.YBottom);
        }
        want << QString::number(items.back().YBottom);
        EXPECT_EQ(boundaries, want);
        EXPECT_EQ(sides, wantSides);
    }
}

// Texts from a layer query's operation come from the query's layers: a
// classification file that cannot be loaded gives no layers and so no
// texts, and nothing is thrown.
TEST_F(DrawLogTexts, AQueryWithoutLayersGivesNoTexts)
{
    MakeLocation({{"1", "S", "Sand"}, {"2", "T", "Clay"}});
    TYClass_LogDataSource* source = Log->LogParams()->LogDataSource();
    source->SetSignSourceType(dlogsst_query);
    source->LayerQuery()->SetLayerQueryType(dloglqt_operation);
    source->LayerQuery()->LayerQueryOperation()->SetOperationType(dloglct_generalisation);
    source->LayerQuery()->LayerQueryOperation()->SetOperationFile(Tree.Path(QStringLiteral("missing.lqd")));
    EXPECT_NO_THROW(Log->CreateElementPictures());
    EXPECT_EQ(Log->FLayerPics, nullptr);
    EXPECT_EQ(Log->FLayerTexts, nullptr);
    EXPECT_EQ(Log->GetLayerText(0), QString());
    EXPECT_NO_THROW(Calculate());
    EXPECT_FALSE(Log->Runtime.CalcOK);
}

}  // namespace
