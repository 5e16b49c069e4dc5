#include "graphics/document/elements/Quarvo_ValueCurves.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using TPoints = QList<QPoint>;

// A record of the curve tables: value a, position b, the second value, the
// point code and the class colour.
struct TRow {
    qint32 A = 0;
    qint32 B = 0;
    qint32 A2 = 0;
    qint32 Code = 0;
    qint32 Color = 0;
};
constexpr qint32 kGap = 1;

class ValueCurves : public StandardElementClasses {
protected:
    ValueCurves()
    {
        Style->SetBrushSign(1, 0x00A0FF);
        Style->GetOutLine()->SetStyle(1);
    }
    // L 100, T 0, R 500, B 1000.
    static constexpr TIntRect kRect{100, 0, 500, 1000};

    static QuarvoPtr<TYClass_Table> Table(std::initializer_list<TRow> Rows)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const TRow& row : Rows) {
            TYClass_Record* r = table->AppendRecord();
            r->SetValueInt(0, row.A);
            r->SetValueInt(1, row.B);
            r->SetValueInt(2, row.A2);
            r->SetValueInt(4, row.Code);
            r->SetValueInt(7, row.Color);
        }
        return table;
    }
    // The figures of one operation ("Polygon": fills, "Polyline": outlines).
    static QList<TPoints> Figures(const TQuarvoRecordingDC& DC, const QString& Operation)
    {
        QList<TPoints> figures;
        for (const TQuarvoDCRecord& r : DC.Records()) {
            if (r.Operation != Operation) continue;
            TPoints points;
            for (size_t i = 0; i + 1 < r.Values.size(); i += 2)
                points << QPoint(r.Values[i], r.Values[i + 1]);
            figures << points;
        }
        return figures;
    }
    void Curve(quint8 Options, TYClass_Table& Table)
    {
        DC.Clear();
        DrawValueCurve(World, &DC, nullptr, Options, *Style, Table, kRect, 0, DrawOpt);
    }
    QList<TPoints> Fills() const { return Figures(DC, QStringLiteral("Polygon")); }
    QList<TPoints> Outlines() const { return Figures(DC, QStringLiteral("Polyline")); }

    const TWO_System World = TWO_System::CreatePage(2100, 2970);
    TYL_DrawOptions DrawOpt;
    TQuarvoRecordingDC DC;
    QuarvoPtr<TYClass_SignOutLine> Style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
};

TEST_F(ValueCurves, TheOptionByteTakesTheSevenFlagsInOrder)
{
    for (int bit = 0; bit < 7; ++bit) {
        bool f[7] = {};
        f[bit] = true;
        EXPECT_EQ(ValueCurveOptions(f[0], f[1], f[2], f[3], f[4], f[5], f[6]), 1 << bit) << bit;
    }
    EXPECT_EQ(ValueCurveOptions(true, true, true, true, true, true, true), 127);
    // The callers' two combinations.
    EXPECT_EQ(ValueCurveOptions(true, false, true, false, false, true, false),
              vco_Mirror1 | vco_CloseToAxis | vco_ColorBands);
    EXPECT_EQ(ValueCurveOptions(false, true, false, true, true, false, false),
              vco_Mirror2 | vco_ChartOrientation | vco_GapClosing);
}

TEST_F(ValueCurves, ShortTablesAndSeriesLeftOfTheAxisDrawNothing)
{
    QuarvoPtr<TYClass_Table> tables[] = {Table({}), Table({{300, 100}}),
                                         Table({{50, 100}, {20, 300}, {90, 500}})};
    for (const QuarvoPtr<TYClass_Table>& rows : tables) {
        Curve(0, *rows);
        EXPECT_TRUE(DC.Records().empty()) << rows->GetRecordCount();
        DrawColorLegendBands(World, &DC, nullptr, *rows, kRect, 0, false, false, false, DrawOpt);
        DrawLinkedBand(World, &DC, nullptr, *Style, *rows, kRect, 0, false, false, false, DrawOpt);
        if (rows->GetRecordCount() < 2) EXPECT_TRUE(DC.Records().empty()) << rows->GetRecordCount();
    }
    // Neither a fill (colour bands, linked band or an empty sign) nor an outline line.
    auto rows = Table({{300, 100}, {400, 300}});
    Style->GetOutLine()->SetStyle(0);
    for (quint8 options : {quint8(vco_ColorBands), quint8(vco_LinkedBand)}) {
        Curve(options, *rows);
        EXPECT_TRUE(DC.Records().empty()) << int(options);
    }
    Style->SetBrushSign(0, kWinWhite);
    Curve(0, *rows);
    EXPECT_TRUE(DC.Records().empty());
    EXPECT_EQ(rows->GetRecordCount(), 2);
}

TEST_F(ValueCurves, ASeriesThatLeavesThroughTheRightBorderBreaksItsOutlineThere)
{
    // Out at (500, 200), two records beyond, back in at (500, 500).
    auto rows = Table({{300, 100}, {700, 300}, {700, 400}, {300, 600}});
    Curve(0, *rows);
    // One fill: the strip where the values lie beyond the border is filled
    // up to it, and the polygon closes along the axis.
    EXPECT_EQ(Fills(),
              QList<TPoints>(
                  {{{100, 100}, {300, 100}, {500, 200}, {500, 400}, {500, 500}, {300, 600}, {100, 600}}}));
    EXPECT_EQ(Outlines(), QList<TPoints>({{{300, 100}, {500, 200}}, {{500, 500}, {300, 600}}}));
    // Along the axis the outline starts and ends there too.
    Curve(vco_CloseToAxis, *rows);
    EXPECT_EQ(Outlines(),
              QList<TPoints>({{{100, 100}, {300, 100}, {500, 200}}, {{500, 500}, {300, 600}, {100, 600}}}));
    // A series that passes left of the axis ends one fill there and starts another.
    auto across = Table({{300, 100}, {-100, 300}, {300, 500}});
    Curve(0, *across);
    EXPECT_EQ(Fills(),
              QList<TPoints>({{{100, 100}, {300, 100}, {100, 200}}, {{100, 400}, {300, 500}, {100, 500}}}));
    // Records on the axis line part the fill.
    auto touching = Table({{300, 100}, {100, 200}, {100, 300}, {300, 400}});
    Curve(0, *touching);
    EXPECT_EQ(Fills(),
              QList<TPoints>({{{100, 100}, {300, 100}, {100, 200}}, {{100, 300}, {300, 400}, {100, 400}}}));
}

TEST_F(ValueCurves, AGapClosesTheFillAtThePreviousRecordOrWithBit4AtItsOwnPosition)
{
    auto rows = Table({{300, 100}, {400, 200}, {350, 300, 0, kGap}, {300, 400}, {200, 500}});
    Curve(0, *rows);
    EXPECT_EQ(Fills(), QList<TPoints>({{{100, 100}, {300, 100}, {400, 200}, {100, 200}},
                                       {{100, 400}, {300, 400}, {200, 500}, {100, 500}}}));
    EXPECT_EQ(Outlines(), QList<TPoints>({{{300, 100}, {400, 200}}, {{300, 400}, {200, 500}}}));
    Curve(vco_GapClosing, *rows);
    EXPECT_EQ(Fills(), QList<TPoints>({{{100, 100}, {300, 100}, {400, 200}, {350, 300}, {100, 300}},
                                       {{100, 400}, {300, 400}, {200, 500}, {100, 500}}}));
    EXPECT_EQ(Outlines(), QList<TPoints>({{{300, 100}, {400, 200}, {350, 300}}, {{300, 400}, {200, 500}}}));
    // After a gap the series starts as at its first record, here beyond the border.
    auto beyond = Table({{300, 100}, {400, 200}, {350, 300, 0, kGap}, {700, 400}, {300, 600}});
    Curve(0, *beyond);
    ASSERT_EQ(Fills().size(), 2);
    EXPECT_EQ(Fills()[1], TPoints({{100, 400}, {500, 400}, {500, 500}, {300, 600}, {100, 600}}));
    EXPECT_EQ(Outlines()[1], TPoints({{500, 500}, {300, 600}}));
}

TEST_F(ValueCurves, RecordValuesAreReadAsTheRecordReadsThem)
{
    // The curve reads a record's few values in one pass: texts with blanks,
    // texts that are no number (0), the gap codes 1 and 2, values in any
    // order, and wide records (read through the record's look-up) give the
    // curve of the plain integers.
    const auto narrow = Table({{300, 100}, {400, 200}, {0, 300}, {350, 400, 0, 2}, {300, 500}, {200, 600}});
    Curve(vco_GapClosing, *narrow);
    const QList<TPoints> fills = Fills(), outlines = Outlines();
    // Left of the axis at the third record, a gap at the fourth: three fills.
    ASSERT_EQ(fills.size(), 3);
    ASSERT_FALSE(outlines.isEmpty());
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        QuarvoPtr<TYClass_Table> texts = TY_Quarvo::CreateRoot<TYClass_Table>();
        const char* const rows[][3] = {{" 300 ", "100", ""},   {"400", " 200", "0"}, {"x", "300", "3"},
                                       {"350", "400 ", " 2 "}, {"300", "500", "x"},  {"200", "600", ""}};
        for (const auto& row : rows) {
            TYClass_Record* r = texts->AppendRecord();
            if (wide)
                for (int field = 8; field < 20; ++field)
                    r->SetValue(field, QStringLiteral("9"));
            r->SetValue(4, QString::fromLatin1(row[2]));
            r->SetValue(1, QString::fromLatin1(row[1]));
            r->SetValue(0, QString::fromLatin1(row[0]));
        }
        Curve(vco_GapClosing, *texts);
        EXPECT_EQ(Fills(), fills);
        EXPECT_EQ(Outlines(), outlines);
    }
    // The other forms the record's reading takes: a sign, ten digits with
    // leading zeros, hexadecimal, a lone minus (no number).
    QuarvoPtr<TYClass_Table> forms = TY_Quarvo::CreateRoot<TYClass_Table>();
    const char* const rows[][3] = {{"+300", "100", ""},  {"0000000400", "0200", "0"}, {"-", "300", "3"},
                                   {"$15E", "400", "2"}, {"0x12C", "+500", ""},       {"200", "600", ""}};
    for (const auto& row : rows) {
        TYClass_Record* r = forms->AppendRecord();
        r->SetValue(0, QString::fromLatin1(row[0]));
        r->SetValue(1, QString::fromLatin1(row[1]));
        r->SetValue(4, QString::fromLatin1(row[2]));
    }
    Curve(vco_GapClosing, *forms);
    EXPECT_EQ(Fills(), fills);
    EXPECT_EQ(Outlines(), outlines);
}

TEST_F(ValueCurves, Bit7TakesTheScaleRecordAndMapsTheOutlineOnly)
{
    // Scale 10 over 0..1000: 100 is the axis start (0), 316 half a decade (500).
    auto rows = Table({{300, 100}, {300, 316}, {400, 1000}});
    rows->AppendRecord()->SetValue(1, QStringLiteral("10.0"));
    Curve(vco_Logarithmic, *rows);
    EXPECT_EQ(rows->GetRecordCount(), 3) << "the caller's scale record is taken out";
    EXPECT_EQ(Outlines(), QList<TPoints>({{{300, 0}, {300, 500}, {400, 1000}}}));
    EXPECT_EQ(Fills(), QList<TPoints>({{{100, 100}, {300, 100}, {300, 316}, {400, 1000}, {100, 1000}}}));
    // A scale without a logarithm of its own (1) leaves the outline linear.
    rows->AppendRecord()->SetValue(1, QStringLiteral("1"));
    Curve(vco_Logarithmic, *rows);
    EXPECT_EQ(Outlines(), QList<TPoints>({{{300, 100}, {300, 316}, {400, 1000}}}));
    // Two records with the scale record leave one: nothing is drawn.
    auto two = Table({{300, 100}});
    two->AppendRecord()->SetValue(1, QStringLiteral("10"));
    Curve(vco_Logarithmic, *two);
    EXPECT_TRUE(DC.Records().empty());
    EXPECT_EQ(two->GetRecordCount(), 1);
}

TEST_F(ValueCurves, MirrorsAndTheChartOrientation)
{
    auto rows = Table({{300, 100}, {400, 200}});
    struct TCase {
        quint8 Options;
        TPoints Fill;
    } cases[] = {
        // a' = L + R - a, the axis at R.
        {vco_Mirror1, {{500, 100}, {300, 100}, {200, 200}, {500, 200}}},
        // b' = T + B - b.
        {vco_Mirror2, {{100, 900}, {300, 900}, {400, 800}, {100, 800}}},
        // Turned: x' = b, y' = 2 L - a.
        {vco_ChartOrientation, {{100, 100}, {100, -100}, {200, -200}, {200, 100}}},
        // In a chart the second flag mirrors a, then the result is turned.
        {vco_ChartOrientation | vco_Mirror2, {{100, -300}, {100, -100}, {200, 0}, {200, -300}}},
    };
    for (const TCase& c : cases) {
        Curve(c.Options, *rows);
        EXPECT_EQ(Fills(), QList<TPoints>({c.Fill})) << int(c.Options);
    }
}

TEST_F(ValueCurves, ColourBandsReachFromMiddleToMiddleInTheirRecordsColour)
{
    auto rows = Table({{200, 100, 0, 0, 0x0000FF}, {400, 300, 0, 0, 0x00FF00}, {300, 500, 0, 0, 0xFF0000}});
    DrawColorLegendBands(World, &DC, nullptr, *rows, kRect, 0, false, false, false, DrawOpt);
    EXPECT_EQ(Figures(DC, QStringLiteral("Polygon")),
              QList<TPoints>({{{100, 100}, {200, 100}, {300, 200}, {100, 200}},
                              {{100, 200}, {300, 200}, {400, 300}, {350, 400}, {100, 400}},
                              {{100, 400}, {350, 400}, {300, 500}, {100, 500}}}));
    std::vector<TWinColor> colours;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QStringLiteral("Polygon")) colours.push_back(r.Brush.Color);
    EXPECT_EQ(colours, (std::vector<TWinColor>{0x0000FF, 0x00FF00, 0xFF0000}));

    // Beyond the border the middle is the crossing there and every point is
    // clamped; a gap ends one band and starts the next anew.
    auto wide = Table({{400, 100}, {700, 400}, {300, 500, 0, kGap}, {300, 600}, {200, 700}});
    DC.Clear();
    DrawColorLegendBands(World, &DC, nullptr, *wide, kRect, 0, false, false, false, DrawOpt);
    EXPECT_EQ(Figures(DC, QStringLiteral("Polygon")),
              QList<TPoints>({{{100, 100}, {400, 100}, {500, 200}, {100, 200}},
                              {{100, 200}, {500, 200}, {500, 400}, {100, 400}},
                              {{100, 600}, {300, 600}, {250, 650}, {100, 650}},
                              {{100, 650}, {250, 650}, {200, 700}, {100, 700}}}));
    // Bars: the odd records below the last with their successors, mirrored.
    auto bars = Table({{200, 100}, {300, 200, 0, 0, 0x123456}, {400, 300}, {250, 400}});
    DC.Clear();
    DrawColorLegendBands(World, &DC, nullptr, *bars, kRect, 0, true, false, true, DrawOpt);
    ASSERT_EQ(Figures(DC, QStringLiteral("Polygon")),
              QList<TPoints>({{{500, 200}, {300, 200}, {200, 300}, {500, 300}}}));
    EXPECT_EQ(DC.Records().front().Brush.Color, TWinColor(0x123456));
}

TEST_F(ValueCurves, ALinkedBandRunsDownOneCurveAndUpTheOther)
{
    auto rows = Table({{200, 100, 300},
                       {250, 200, 400},
                       {600, 300, 450},
                       {0, 400, 0, kGap},
                       {150, 500, 200},
                       {160, 600, 260}});
    DrawLinkedBand(World, &DC, nullptr, *Style, *rows, kRect, 0, false, false, false, DrawOpt);
    // The value-0 curve leaves through R at b 271 and is held at R.
    EXPECT_EQ(
        Figures(DC, QStringLiteral("Polygon")),
        QList<TPoints>({{{500, 300}, {500, 271}, {250, 200}, {200, 100}, {300, 100}, {400, 200}, {450, 300}},
                        {{160, 600}, {150, 500}, {200, 500}, {260, 600}}}));
    EXPECT_TRUE(Figures(DC, QStringLiteral("Polyline")).isEmpty()) << "the band has no outline";
    DC.Clear();
    DrawLinkedBand(World, &DC, nullptr, *Style, *rows, kRect, 0, true, false, false, DrawOpt);
    EXPECT_TRUE(DC.Records().empty()) << "with colour bands";
    Style->SetBrushSign(0, kWinWhite);
    DrawLinkedBand(World, &DC, nullptr, *Style, *rows, kRect, 0, false, false, false, DrawOpt);
    EXPECT_TRUE(DC.Records().empty()) << "an empty sign";
}

TEST_F(ValueCurves, TheExportGetsAClosedFillAndAnOpenOutline)
{
    Style->GetSign()->SignDefs()->MainSign1()->SetIndex(1);
    ASSERT_TRUE(Style->GetSign()->HasSolidHatch());
    auto rows = Table({{300, 100}, {400, 200}, {200, 300}});
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    DrawValueCurve(World, nullptr, parent.get(), 0, *Style, *rows, kRect, 3, DrawOpt);
    std::vector<bool> closed;
    std::function<void(const TYClass_GrfExpElements&)> walk = [&](const TYClass_GrfExpElements& list) {
        for (int i = 0; i < list.Count(); ++i) {
            TY_Quarvo* e = list.AtQuarvo(i);
            if (auto* g = QuarvoCast<TYClass_GrfExpGroup>(e)) walk(*g->Elements());
            if (auto* o = QuarvoCast<TYClass_GrfExpOutLine>(e)) closed.push_back(o->Closed);
        }
    };
    walk(*parent->Elements());
    // The outline of three points is open although a polygon of three
    // points with a fill would be closed.
    EXPECT_EQ(closed, std::vector<bool>({false}));
    int hatches = 0;
    for (int i = 0; i < parent->Elements()->Count(); ++i)
        if (QuarvoCast<TYClass_GrfExpHatch>(parent->Elements()->AtQuarvo(i))) ++hatches;
    EXPECT_EQ(hatches, 1);

    // The file as a reader sees it.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("curve.dxf"));
    DXFTest::WriteDXFFile(file, *parent->Elements(), World);
    QString failure;
    bool skipped = false;
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral(
            "import ezdxf, json, sys\n"
            "d = ezdxf.readfile(sys.argv[1])\n"
            "a = d.audit()\n"
            "e = list(d.modelspace())\n"
            "for b in d.blocks:\n"
            "    if not b.name.startswith('*'):\n"
            "        e += list(b)\n"
            "p = [x for x in e if x.dxftype() == 'LWPOLYLINE']\n"
            "print(json.dumps({'errors': len(a.errors), 'hatches': sum(x.dxftype() == 'HATCH' for x in e),"
            " 'closed': [bool(x.closed) for x in p], 'points': [len(x) for x in p]}))\n"),
        file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(o.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("hatches")).toInt(), 1);
    EXPECT_EQ(o.value(QStringLiteral("closed")).toArray(), QJsonArray({false}));
    EXPECT_EQ(o.value(QStringLiteral("points")).toArray(), QJsonArray({3}));
}

}  // namespace
