/*
 * Checks how a layer sign fills a rectangle by looking at what was drawn rather than at internal
 * state. The fixture registers a small pattern library, and its helpers build a sign, run one fill
 * into a recording device and read the coloured columns back as text. That device is cleared
 * before a fill, so a check sees the latest call alone. Other tests paint a real image to count
 * pixels, export to DXF and read the result back with ezdxf, and throw from inside a fill to see
 * that the device state is restored.
 */
#include "graphics/basic/TSGN_SgnReg.h"

#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The red byte is the lowest one, so red prints as ff and blue as ff0000 in the column texts
// below.
constexpr quint32 kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;

// One component in the order in which Sign copies it. Percent and Start stay 0 unless a test is
// about shares.
struct TEntry {
    qint32 Index;
    quint8 Quantity;
    quint32 Back;
    quint8 Percent = 0;
    quint8 Start = 0;
};

class LayerFill : public ::testing::Test {
protected:
    LayerFill()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        // The numbers behind the # signs, 1 and 5, are the ones the tests name as Index: 1 gives
        // circles, 5 gives rectangles.
        lib->CreateFromASCII({QStringLiteral("[Dot#1][TYP1A]"), QStringLiteral("FullCircle=0,0,3"),
                              QStringLiteral("[Box#5][TYP1A]"), QStringLiteral("FullRectangle=-2,-2,2,2")},
                             QStringLiteral("FILL"), line, 0);
        // The library is moved into the registry under the name the fills ask for; lib must not be
        // used after this.
        Reg.RefreshSignLib(QStringLiteral("FILL"), std::move(lib));
        Edge->SetStyle(1);
        Edge->SetColor(0x808080);
    }
    // This body runs before the members are destroyed, so Reg, Edge and DC still exist when the
    // palettes are freed.
    ~LayerFill() override { FreeGraphicPalettes(); }

    // The sign is cleared first because the counters double as write positions: the first entry
    // lands in slot 0 and leaves the counter at 1. The lists must fit the sign's arrays.
    static TLayerSign Sign(std::initializer_list<TEntry> Main, std::initializer_list<TEntry> Sub = {})
    {
        TLayerSign s;
        ClearLayerSign(s);
        for (const TEntry& e : Main)
            s.MainSigns[size_t(s.MainSignsC++)] = {e.Index, e.Quantity, e.Back, 0x202020, e.Percent, e.Start};
        for (const TEntry& e : Sub)
            s.SubSigns[size_t(s.SubSignsC++)] = {e.Index, e.Quantity, e.Back, 0x202020, e.Percent, e.Start};
        return s;
    }
    // Rand goes in as the second of the two line arguments, the one for the vertical edges; the
    // first stays null, so no top or bottom line is asked for.
    void Fill(TLayerSignType Type, const TLayerSign& S, bool DrawWithCol = true, qint32 BreakProz = 30,
              const TYClass_Line* Rand = nullptr)
    {
        // Without this the records of the previous fill would be counted again by Columns.
        DC.Clear();
        Reg.DINFillRect(&DC, nullptr, BreakProz, Type, false, false, DrawWithCol, nullptr, Rand, 1, S,
                        QStringLiteral("FILL"), TIntRect{0, 0, 200, 100}, false, QString(), 0, Page);
    }
    // The column backgrounds: "left,right colour" (device boxes leave out their right edge).
    QStringList Columns() const
    {
        // A background is told from other rectangles by its null pen. One recorded with x values 0
        // and 101 in red reads "0,100 ff", since 1 is taken off the right value.
        QStringList l;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String("Rectangle") && r.Pen.Style == PS_NULL)
                l << QStringLiteral("%1,%2 %3")
                         .arg(r.Values[0])
                         .arg(r.Values[2] - 1)
                         .arg(r.Brush.Color, 0, 16);
        return l;
    }

    // Members are built in this order and destroyed in reverse, so the class registry is there
    // before Reg and Edge and outlives both.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    TSGN_SgnReg Reg{QString()};
    QuarvoPtr<TYClass_Line> Edge = TY_Quarvo::CreateRoot<TYClass_Line>();
    TQuarvoRecordingDC DC;
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
};

// All fills here cover 0 to 200 across, so one percent is two units wide and the expected borders
// can be worked out by hand.
TEST_F(LayerFill, SignTypesSplitTheRectangleIntoColumns)
{
    // Merge: a first component of quantity 5 splits at the middle.
    Fill(dlogst_merge, Sign({{1, 5, kRed}, {5, 1, kGreen}}, {{1, 20, kBlue}}));
    // Quantity 5 puts the border at 200 / 2 = 100. The component in the sub list adds no column of
    // its own.
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("0,100 ff"), QStringLiteral("100,200 ff00")}));
    Fill(dlogst_auto, Sign({{1, 1, kRed}, {5, 1, kGreen}}));
    EXPECT_EQ(Columns(), QStringList{QStringLiteral("0,200 ff")});

    // NEN: 20 % and 15 % with a limit of 30: only the 20 % column fits.
    Fill(dlogst_nen, Sign({{1, 1, kRed}}, {{5, 20, kBlue}, {1, 15, kYellow}}));
    // The limit of 30 is passed as BreakProz. 20 fits and takes 40 units at the right, from 160;
    // 20 + 15 = 35 would exceed it, so yellow is missing.
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("0,160 ff"), QStringLiteral("160,200 ff0000")}));

    // Main columns: three equal columns in their colours, or black on white.
    const TLayerSign three = Sign({{1, 1, kRed}, {5, 1, kGreen}, {1, 1, kBlue}});
    Fill(dlogst_maincols, three);
    // 200 does not divide by three: the columns get 67, 67 and 66 units, and the last one ends
    // exactly on the right edge.
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("0,67 ff"), QStringLiteral("67,134 ff00"),
                                      QStringLiteral("134,200 ff0000")}));
    Fill(dlogst_maincols, three, false);
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("0,67 ffffff"), QStringLiteral("67,134 ffffff"),
                                      QStringLiteral("134,200 ffffff")}));
    // With colours off the circles must be outlined in black, whatever sign colour the entry
    // carries.
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("Ellipse")) EXPECT_EQ(r.Pen.Color, 0u);

    // First main percentage: from StartPercent to Percent; 0 draws only the left edge.
    Fill(dlogst_firstmainprozent, Sign({{1, 1, kRed, 60, 20}}));
    // Percent is the end of the column, not its width: 20 % of 200 is 40 and 60 % is 120.
    EXPECT_EQ(Columns(), QStringList{QStringLiteral("40,120 ff")});
    Fill(dlogst_firstmainprozent, Sign({{1, 1, kRed, 0, 20}}), true, 30, Edge.get());
    // The size is asserted first because front() on an empty list would be undefined. Exactly one
    // record also proves that no background was drawn.
    ASSERT_EQ(DC.Records().size(), 1u);
    EXPECT_EQ(DC.Records().front().Operation, u"LineTo");
    EXPECT_EQ(DC.Records().front().Values[0], 0);
    EXPECT_EQ(DC.Records().front().Values[2], 0);

    // Main percentages: columns by share; a sum of 0 fills nothing; more
    // than 100 stays inside the rectangle.
    Fill(dlogst_mainprozent, Sign({{1, 1, kRed, 25}, {5, 1, kGreen, 75}}));
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("0,50 ff"), QStringLiteral("50,200 ff00")}));
    Fill(dlogst_mainprozent, Sign({{1, 1, kRed, 0}, {5, 1, kGreen, 0}}));
    EXPECT_TRUE(DC.Records().empty());
    // The start lies at 90 % = 180; the end would lie at 500 and is held at 200.
    Fill(dlogst_firstmainprozent, Sign({{1, 1, kRed, 250, 90}}));
    EXPECT_EQ(Columns(), QStringList{QStringLiteral("180,200 ff")});
    // A type beyond the last draws nothing.
    Fill(TLayerSignType(dlogst_mainprozent + 1), three);
    EXPECT_TRUE(DC.Records().empty());
}

TEST_F(LayerFill, EdgesAndTheLargeRectangleAtWorldScale)
{
    QuarvoPtr<TYClass_Line> top = TY_Quarvo::CreateRoot<TYClass_Line>();
    top->SetStyle(1);
    DC.Clear();
    Reg.DINFillRect(&DC, nullptr, 30, dlogst_merge, false, false, true, top.get(), Edge.get(), 1,
                    Sign({{1, 1, kRed}}), QStringLiteral("FILL"), TIntRect{0, 0, 200, 100}, false, QString(),
                    0, Page);
    QStringList lines;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("LineTo"))
            lines << QStringLiteral("%1,%2,%3,%4")
                         .arg(r.Values[0])
                         .arg(r.Values[1])
                         .arg(r.Values[2])
                         .arg(r.Values[3]);
    // Only the first four lines are compared: left, right, top, bottom. Later ones are left open.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("0,0,0,100"), QStringLiteral("200,0,200,100"),
                                            QStringLiteral("0,0,200,0"), QStringLiteral("0,100,200,100")}));

    // Beyond 32000 units the region is built with factor 2; the pattern
    // stays at world scale: the same dots as near the origin.
    const auto dots = [&](const TWO_System& World, const TIntRect& OP) {
        // Draws once and returns the centres of the circles, taken as the mean of their box
        // corners. The integer halves may lose a unit, which the tolerance below allows for.
        DC.Clear();
        Reg.DINFillRect(&DC, nullptr, 30, dlogst_merge, false, false, true, nullptr, nullptr, 1,
                        Sign({{1, 1, kRed}}), QStringLiteral("FILL"), OP, false, QString(), 0, World);
        std::vector<std::pair<int, int>> c;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String("Ellipse"))
                c.push_back({(r.Values[0] + r.Values[2]) / 2, (r.Values[1] + r.Values[3]) / 2});
        return c;
    };
    const auto near = dots(Page, TIntRect{0, 0, 200, 100});
    // Shows the world strip from 40000 to 40200 on the same device area, 0 to 200, as the page
    // does near the origin, so device positions can be compared directly.
    const TWO_System far(40000, 100, 40200, 0, 0, 100, 200, 0, false, UnFit);
    const auto shifted = dots(far, TIntRect{40000, 0, 40200, 100});
    // An empty result would let the loop below pass without checking anything, and equal sizes are
    // needed before both lists are read with one index.
    ASSERT_FALSE(near.empty());
    ASSERT_EQ(shifted.size(), near.size());
    for (size_t i = 0; i < near.size(); ++i) {
        EXPECT_NEAR(shifted[i].first, near[i].first, 2) << i;
        EXPECT_NEAR(shifted[i].second, near[i].second, 2) << i;
    }
}

TEST_F(LayerFill, TransparentTilesKeepTheUnderlay)
{
    // The same fill runs twice over a red picture; only the transparency flag differs, so
    // surviving red shows whether the underlay was kept.
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        {
            // The device lives in its own block, so it is finished and gone before the pixels are
            // read.
            TQuarvoImageDC dc(picture);
            Reg.DINFillRect(&dc, nullptr, 30, dlogst_merge, false, transparent, false, nullptr, nullptr, 1,
                            Sign({{1, 1, kRed}}), QStringLiteral("FILL"), TIntRect{0, 0, 200, 100}, true,
                            QString(), 0, TWO_System::CreatePage(200, 100));
            dc.Finish();
            EXPECT_FALSE(dc.HasClipRegion());
        }
        int red = 0, black = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (p == qRgb(255, 0, 0)) ++red;
                // Dark pixels count up to 59 per channel, so the check does not depend on pure
                // black.
                if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60) ++black;
            }
        EXPECT_GT(black, 0);
        // Of 20000 pixels more than 10000 must stay red between the dots when transparent;
        // otherwise the background has to cover them all.
        if (transparent)
            EXPECT_GT(red, picture.width() * picture.height() / 2);
        else
            EXPECT_EQ(red, 0);
    }
}

TEST_F(LayerFill, AnExportGetsOneBlockReadBackByEzdxf)
{
    DXFTest::TExportObject exp;
    // A device and an export target are passed together. The target wins: the recording must stay
    // empty and the figures land in one group.
    Reg.DINFillRect(&DC, exp.Target(), 30, dlogst_maincols, false, false, true, Edge.get(), Edge.get(), 1,
                    Sign({{1, 1, kRed}, {5, 1, kGreen}}), QStringLiteral("FILL"), TIntRect{10, 10, 210, 110},
                    false, QStringLiteral("LAYER7"), 4, exp.World);
    EXPECT_TRUE(DC.Records().empty());
    ASSERT_EQ(exp.List->Count(), 1);
    auto* group = exp.At<TYClass_GrfExpGroup>(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GrfExpBaseInfo()->Name(), u"LAYER7");
    EXPECT_EQ(group->GrfExpBaseInfo()->Layer(), 4);
    int hatches = 0, outlines = 0;
    for (int i = 0; i < group->Elements()->Count(); ++i) {
        // The element is fetched as the common base class and sorted by dynamic_cast, so kinds
        // that are neither hatch nor outline are simply not counted.
        TY_Quarvo* e = group->Elements()->CollectionItemClass<TY_Quarvo>(i);
        if (dynamic_cast<TYClass_GrfExpHatch*>(e)) ++hatches;
        if (dynamic_cast<TYClass_GrfExpOutLine*>(e)) ++outlines;
    }
    EXPECT_GE(hatches, 2 + 2);   // two backgrounds and the filled signs
    EXPECT_GE(outlines, 2 * 4);  // four edges a column

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("layer.dxf"));
    DXFTest::WriteDXFFile(file, *exp.List, exp.World);
    QString failure;
    bool skipped = false;
    // The script prints one JSON object. With no INSERT it reports an empty layer and 0 entities
    // instead of raising, so the checks below fail with readable values.
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral("import ezdxf, json, sys\n"
                       "d = ezdxf.readfile(sys.argv[1])\n"
                       "a = d.audit()\n"
                       "ins = [e for e in d.modelspace() if e.dxftype() == 'INSERT']\n"
                       "b = d.blocks.get(ins[0].dxf.name) if ins else None\n"
                       "print(json.dumps({'errors': len(a.errors), 'inserts': len(ins),"
                       " 'layer': ins[0].dxf.layer if ins else '',"
                       " 'entities': len(list(b)) if b else 0,"
                       " 'other': sum(1 for e in d.modelspace() if e.dxftype() != 'INSERT')}))\n"),
        file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    // The default of -1 makes a missing key fail; with toInt's usual 0 it would look like an audit
    // without errors.
    EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("inserts")).toInt(), 1);
    EXPECT_EQ(o.value(QStringLiteral("layer")).toString(), DXFTest::LayerName(4));
    // The block must hold as many entities as the group has elements, and the next check proves
    // that nothing was written beside it.
    EXPECT_EQ(o.value(QStringLiteral("entities")).toInt(), group->Elements()->Count());
    EXPECT_EQ(o.value(QStringLiteral("other")).toInt(), 0);
}

TEST_F(LayerFill, ConsistencyKind43FillsBesideTheCentre)
{
    TConsistencyRefPair refs;
    InitDrawSignPair(refs);
    for (TConsistencyRef& r : refs) {
        // Both marks get the same kind and fill, so the two halves can differ only by their
        // position.
        r.DrawType = 43;
        r.FillSign.MainSign[0] = {5, 1};
        r.FillSign.MainSignC = 1;
        r.FillSign.BackColor = kGreen;
    }
    DC.Clear();
    // Width 40 about centre 100: the left box runs from 100 - 20 to 100 + 20 - 5, the right one
    // from 100 + 20 + 5 to 100 + 40 + 20.
    Reg.DrawKons(&DC, nullptr, *Edge, QStringLiteral("FILL"), QString(), refs, 0, 40, 100, 0, 100, false,
                 QString(), 0, Page);
    // Left of the centre up to an eighth of the width short of it; right from an eighth beyond it.
    EXPECT_EQ(Columns(), (QStringList{QStringLiteral("80,115 ff00"), QStringLiteral("125,160 ff00")}));
}

TEST_F(LayerFill, AFailureInsideIsSwallowedAndLeavesNothingSelected)
{
    SetSignFillCellHook([] { throw std::runtime_error("provoked"); });
    // The destructor takes the hook away on every way out of the test, so it cannot throw in a
    // later one.
    struct TUnhook {
        ~TUnhook() { SetSignFillCellHook(nullptr); }
    } unhook;
    const TQuarvoPen pen = DC.Pen();
    const TQuarvoBrush brush = DC.Brush();
    // The first failure ends the fill: one line in the log for the call.
    static int warnings = 0;
    // The counter is static because the handler must be a lambda without captures to convert to a
    // function pointer; it is reset here for repeated runs.
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext&, const QString&) { warnings += Type == QtWarningMsg; });
    EXPECT_NO_THROW(Fill(dlogst_maincols, Sign({{1, 1, kRed}, {5, 1, kGreen}})));
    // The former handler is back before the checks, so it is not left replaced should one of them
    // end the test.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Columns(), QStringList{QStringLiteral("0,100 ff")});  // ended in the first column
    // Pen, brush, raster mode and clipping must be as before the call, although the fill was left
    // by an exception.
    EXPECT_EQ(DC.Pen(), pen);
    EXPECT_EQ(DC.Brush(), brush);
    EXPECT_EQ(DC.ROP2(), R2_COPYPEN);
    EXPECT_FALSE(DC.HasClipRegion());
}

}  // namespace
