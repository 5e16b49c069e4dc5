// The data-sequence column drawn on a page, read from the recorded
// primitives: the page range it takes from the layer column (the frame's
// master), the depth and value axes, mirrored and side-by-side diagrams,
// the table texts, the highlighted object of a multi-object frame, the
// error boxes, a failure of the value-axis ticks, and the DXF export.
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/quickview/TYClass_QVCClasses.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

// A frame showing several objects (registered under the multi-object
// frame's ID for the test) whose quick view selected one of them.
class TYTest_DataSeqDrawMFrame : public DrawLogTest::TYTest_LogFrame {
    QUARVO_CLASS(TYTest_DataSeqDrawMFrame, DrawLogTest::TYTest_LogFrame)
public:
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex >= 0 && ObjectIndex < qint32(Objects.size()) ? Objects[ObjectIndex].get()
                                                                        : nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return DATA_GetObject(0); }
    qint32 DATA_GetObjectCount() const override { return qint32(Objects.size()); }
    QString DATA_GetSelectedObjectINVID() const override { return Selected; }
    std::vector<QuarvoPtr<TYClass_LoadedQuarvoObject>> Objects;
    QString Selected;
};
QUARVO_CLASS_IMPL(TYTest_DataSeqDrawMFrame)

namespace {

using namespace DrawLogTest;

// Colours that tell the primitives apart.
constexpr TWinColor kDepthTick = 0x00A000;
constexpr TWinColor kValueTick = 0xA00000;
constexpr TWinColor kCurveLine = 0x0000A0;

// A device that fails to draw the lines of one colour.
class TFailingLineDC : public TQuarvoRecordingDC {
public:
    explicit TFailingLineDC(TWinColor AColour) : TQuarvoRecordingDC(YLDT_Printer), FColour(AColour) {}

protected:
    void DoLine(QPoint From, QPoint To) override
    {
        if (Pen().Color == FColour) throw EPlatformError(QStringLiteral("the tick pen is gone"));
        TQuarvoRecordingDC::DoLine(From, To);
    }

private:
    TWinColor FColour;
};

class DrawDataSequenceDrawing : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        Core("SNDREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDNAME"}});
        Core("SNDVAL", 11,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"SNDID", "N", 10},
              {"DEPTH", "N", 10},
              {"SNDVALUE", "N", 10}});
        Type("BORD", {"LOC", "LAY", "SNDREG", "SNDVAL"});
        NewLocation("52.40");
        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Seq->SetElementPosition(1400, 300, 600, 2400);
        TYClass_DataSeq* seq = Seq->SOParams();
        seq->TiefenAchse()->Darstellung()->TopLeft()->MainTick()->Line()->SetColor(kDepthTick);
        seq->ParameterAchse()->Darstellung()->TopLeft()->MainTick()->Line()->SetColor(kValueTick);
        seq->TiefenAchse()->Skala()->SetStep(1);
        seq->TiefenAchse()->Skala()->SetAnzahlTeil(0);
        seq->TiefenAchse()->Beschriftung()->SetAnzKomma(1);
        seq->ParameterAchse()->Skala()->SetUserRange(true);
        seq->ParameterAchse()->Skala()->SetUserVon(0);
        seq->ParameterAchse()->Skala()->SetUserBis(100);
        seq->ParameterAchse()->Skala()->SetStep(10);
        seq->ParameterAchse()->Skala()->SetAnzahlTeil(0);
        seq->ParameterAchse()->Beschriftung()->SetAnzKomma(0);
        // The tests that look for the caption switch it on.
        seq->Layout()->SeqCaption()->SetDrawCaption(false);
    }
    void TearDown() override
    {
        Seq = nullptr;
        DrawLogFixture::TearDown();
    }
    void NewLocation(const char* Elevation)
    {
        MakeLocation({{"3", "S"}, {"6", "T"}, {"10", "G"}}, "BORD", Elevation);
    }
    // A stored data sequence of the location: depth and value per row.
    void AddSounding(const char* Name, const std::vector<std::pair<double, QString>>& Rows) const
    {
        TYClass_Table* table = Object()->DATASEQ_CreateNew(QString::fromLatin1(Name));
        ASSERT_NE(table, nullptr);
        for (const auto& [depth, value] : Rows)
            Row(*table, {{"SNDID", "1"},
                         {"DEPTH", QString::number(depth).toLatin1().constData()},
                         {"SNDVALUE", value.toLatin1().constData()}});
    }
    // Values from 0 to 10 m every half metre: ten times the depth.
    void AddLinearSounding() const
    {
        std::vector<std::pair<double, QString>> rows;
        for (int i = 0; i <= 20; ++i)
            rows.emplace_back(i * 0.5, QString::number(i * 5));
        AddSounding("CPT", rows);
    }
    TYClass_DataSeqSerie& ShowSerie(int Index, const char* Name, TDataSeqDrawType Type) const
    {
        TYClass_DataSeqSeries& series = *Seq->Series();
        while (series.SerieCount() <= Index)
            series.AddClassToCollection<TYClass_DataSeqSerie>();
        TYClass_DataSeqSerie& serie = *series.Serie(Index);
        serie.ParamDef()->SetParamName(QString::fromLatin1(Name));
        serie.Graphic()->SetDrawType(Type);
        serie.Graphic()->Curve()->SignOutLine()->GetOutLine()->SetColor(kCurveLine);
        serie.Graphic()->Curve()->SignOutLine()->GetOutLine()->SetStyle(1);
        serie.Graphic()->Curve()->SetCloseToAxis(false);
        return serie;
    }
    // The page 5 to 10 m of the layer column.
    void UsePage5To10() const
    {
        Scale()->SetAutoRange(false);
        Scale()->SetRangeFrom(5);
        Scale()->SetRangeTo(10);
    }
    void CalculateAll() const
    {
        Log->CreateElementPictures();
        Seq->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        Seq->CalcDraw(calc);
    }
    std::vector<TQuarvoDCRecord> DrawSeq(TQuarvoRecordingDC& DC, TYL_DestType Dest = YLDT_Printer) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Seq->DrawToDevice(&DC, nullptr, World, options);
        return DC.Records();
    }
    std::vector<TQuarvoDCRecord> DrawSeq() const
    {
        TQuarvoRecordingDC dc(YLDT_Printer);
        return DrawSeq(dc);
    }
    TDataSeqDiagram Diagram() const
    {
        TDataSeqPageLayout layout;
        EXPECT_TRUE(Seq->PageDiagrams(1, layout));
        return layout.Diagrams.empty() ? TDataSeqDiagram() : layout.Diagrams.front();
    }
    // The lines drawn in Colour: "x1,y1-x2,y2".
    static QStringList Lines(const std::vector<TQuarvoDCRecord>& Records, TWinColor Colour)
    {
        QStringList out;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("LineTo") && r.Pen.Color == Colour)
                out << QStringLiteral("%1,%2-%3,%4")
                           .arg(r.Values[0])
                           .arg(r.Values[1])
                           .arg(r.Values[2])
                           .arg(r.Values[3]);
        return out;
    }
    static QStringList Texts(const std::vector<TQuarvoDCRecord>& Records)
    {
        QStringList out;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("TextOut")) out << r.Text;
        return out;
    }
    // The polylines in Colour, each as its points.
    static std::vector<std::vector<QPoint>> Polylines(const std::vector<TQuarvoDCRecord>& Records,
                                                      TWinColor Colour)
    {
        std::vector<std::vector<QPoint>> out;
        for (const TQuarvoDCRecord& r : Records) {
            if (r.Operation != QLatin1String("Polyline") || r.Pen.Color != Colour) continue;
            std::vector<QPoint> points;
            for (size_t i = 0; i + 1 < r.Values.size(); i += 2)
                points.emplace_back(r.Values[i], r.Values[i + 1]);
            out.push_back(points);
        }
        return out;
    }

    TYClass_DrawDataSequence* Seq = nullptr;
};

// The depth axis with step 1 on the page 5 to 10 m: the tick indexes run
// two beyond the page, the ticks drawn are those of 5 to 10 m, each label
// above its tick (none at the very top).
TEST_F(DrawDataSequenceDrawing, TheDepthAxisTicksTheMastersPage)
{
    AddLinearSounding();
    ShowSerie(0, "CPT", dsqdt_Curve);
    UsePage5To10();
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    qint32 first = 0, last = 0;
    TYClass_DepthAxisParams::CalcTickIndexRange(first, last, 5, 10, 1, 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 12);

    const TDataSeqDiagram d = Diagram();
    EXPECT_EQ(d.PageBegin, 5);
    EXPECT_EQ(d.PageEnd, 10);
    EXPECT_EQ(d.Rect.Bottom - d.Rect.Top, 500) << "5 m at 1:100";
    const std::vector<TQuarvoDCRecord> records = DrawSeq();
    QStringList expected;
    for (int m = 0; m <= 5; ++m)
        expected
            << QStringLiteral("%1,%2-%3,%2").arg(d.Rect.Left).arg(d.Rect.Top + 100 * m).arg(d.Rect.Left - 10);
    EXPECT_EQ(Lines(records, kDepthTick), expected);
    const QStringList texts = Texts(records);
    for (const char* label : {"6.0", "7.0", "8.0", "9.0", "10.0"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("5.0"))) << "no room above the top tick";
    EXPECT_FALSE(texts.contains(QStringLiteral("11.0")));

    // The curve runs over the page only, from its interpolation at 5 m.
    const auto curves = Polylines(records, kCurveLine);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].front(),
              QPoint(d.Rect.Left + qint32(std::nearbyint((d.Rect.Right - d.Rect.Left) / 2.0)), d.Rect.Top));
    EXPECT_EQ(curves[0].back().y(), d.Rect.Bottom);
    EXPECT_EQ(curves[0].size(), 11u);
}

// A quick-view range of 10 to 50 redraws the column: below the value axis's
// labels the picture changes only inside the diagram (the curve over the
// new range); the depth axis, the frame and everything beside and below
// stay as they were, and the labels above show the new range.
TEST_F(DrawDataSequenceDrawing, AQuickViewRangeRedrawsOnlyTheDiagramAndItsLabels)
{
    AddLinearSounding();
    ShowSerie(0, "CPT", dsqdt_Curve);
    UsePage5To10();
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    auto picture = [this] {
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Seq->DrawToDevice(&dc, nullptr, World, options);
        return image;
    };
    const QImage before = picture();
    const TIntRect diagram = Diagram().Rect;

    RegisterQuarvoClass<TYClass_QVC_DataSeqRangeSelElement>(492);
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_DataSeqRangeSelElement>();
    range->SetElementName(Seq->GetUserClassName());
    range->SetUserFrom(10);
    range->SetUserTo(50);
    Seq->QView_DoPropChange(range.get());
    const QImage after = picture();

    const QRect inside(QPoint(diagram.Left, diagram.Top), QPoint(diagram.Right, diagram.Bottom));
    QRect changedInside;
    QRect changedAbove;
    int changedElsewhere = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            if (inside.contains(x, y))
                changedInside |= QRect(x, y, 1, 1);
            else if (y < diagram.Top)
                changedAbove |= QRect(x, y, 1, 1);
            else
                ++changedElsewhere;
        }
    EXPECT_FALSE(changedInside.isEmpty()) << "the curve follows the range";
    EXPECT_FALSE(changedAbove.isEmpty()) << "the labels show the range";
    EXPECT_EQ(changedElsewhere, 0) << "beside or below the diagram";
    const QStringList labels = Texts(DrawSeq());
    EXPECT_TRUE(labels.contains(QStringLiteral("50")));
    EXPECT_FALSE(labels.contains(QStringLiteral("100"))) << labels.join(u'|').toStdString();
}

// Absolute depths: at elevation 123.4 the labels count down from 123, each
// at the depth where 123.4 minus the depth equals the label.
TEST_F(DrawDataSequenceDrawing, AbsoluteDepthsLabelTheElevation)
{
    NewLocation("123.40");
    AddLinearSounding();
    ShowSerie(0, "CPT", dsqdt_Curve);
    UsePage5To10();
    Seq->SOParams()->TiefenAchse()->Beschriftung()->SetAbsTiefe(true);
    Seq->SOParams()->TiefenAchse()->Beschriftung()->SetAnzKomma(0);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    const TDataSeqDiagram d = Diagram();
    const std::vector<TQuarvoDCRecord> records = DrawSeq();
    QStringList expected;
    // 118 lies at 5.4 m, 114 at 9.4 m.
    for (int label = 118; label >= 114; --label)
        expected << QStringLiteral("%1,%2-%3,%2")
                        .arg(d.Rect.Left)
                        .arg(d.Rect.Top + qRound((123.4 - label - 5) * 100))
                        .arg(d.Rect.Left - 10);
    EXPECT_EQ(Lines(records, kDepthTick), expected);
    const QStringList texts = Texts(records);
    for (const char* label : {"118", "117", "116", "115", "114"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label)))
            << label << ": " << texts.join(u'|').toStdString();
}

// A logarithmic axis 0.1 to 1000 with LogMulti 10 ticks its decades at
// equal distances, labelled above the diagram.
TEST_F(DrawDataSequenceDrawing, ALogarithmicAxisTicksItsDecades)
{
    AddSounding("CPT", {{1, "0.5"}, {2, "50"}, {3, "500"}});
    ShowSerie(0, "CPT", dsqdt_Curve);
    TYClass_ValueAxisParams* axis = Seq->SOParams()->ParameterAchse()->Skala();
    axis->SetLogScale(true);
    axis->SetUserVon(0.1);
    axis->SetUserBis(1000);
    axis->SetStep(2);
    Seq->SOParams()->ParameterAchse()->Beschriftung()->SetAnzKomma(1);
    Seq->SOParams()->ParameterAchse()->Beschriftung()->SetCutDec(true);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    EXPECT_EQ(axis->LogMulti, 10);
    EXPECT_EQ(axis->LogDecades(1000), (std::vector<double>{0.1, 1, 10, 100, 1000}));

    const TDataSeqDiagram d = Diagram();
    const std::vector<TQuarvoDCRecord> records = DrawSeq();
    const QStringList ticks = Lines(records, kValueTick);
    ASSERT_EQ(ticks.size(), 5) << ticks.join(u'|').toStdString();
    const double decade = (d.Rect.Right - d.Rect.Left) / 4.0;
    for (int i = 0; i < 5; ++i) {
        const int x = d.Rect.Left + qRound(decade * i);
        EXPECT_TRUE(ticks[i].startsWith(QStringLiteral("%1,%2-").arg(x).arg(d.Rect.Top)))
            << ticks[i].toStdString();
    }
    QStringList labels;
    for (const TQuarvoDCRecord& r : records)
        if (r.Operation == QLatin1String("TextOut") && r.Values[1] < d.Rect.Top) labels << r.Text;
    EXPECT_EQ(labels, (QStringList{"0.1", "1", "10", "100", "1000"}));

    // The caption stands above the labels, in its band at the element's top.
    Seq->SOParams()->Layout()->SeqCaption()->SetDrawCaption(true);
    QStringList captions;
    for (const TQuarvoDCRecord& r : DrawSeq())
        if (r.Operation == QLatin1String("TextOut") && r.Text == QLatin1String("CPT")) captions << r.Text;
    EXPECT_EQ(captions.size(), 1);
}

// Mirrored, the minimum lies at the right border; side by side with a user
// distance the diagrams lie that far apart.
TEST_F(DrawDataSequenceDrawing, MirroredAndSideBySideDiagrams)
{
    AddLinearSounding();
    ShowSerie(0, "CPT", dsqdt_Curve);
    Seq->SOParams()->ParameterAchse()->Skala()->SetSpiegel(true);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    const TDataSeqDiagram d = Diagram();
    const auto curves = Polylines(DrawSeq(), kCurveLine);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].front(), QPoint(d.Rect.Right, d.Rect.Top)) << "0 at 0 m on the right";
    const QStringList ticks = Lines(DrawSeq(), kValueTick);
    ASSERT_FALSE(ticks.isEmpty());
    EXPECT_TRUE(ticks.front().startsWith(QStringLiteral("%1,").arg(d.Rect.Right)))
        << ticks.front().toStdString();

    TYClass_DataSeqSeriesOptions* options = Seq->SOParams()->DrawSeries()->SeriesOptions();
    options->SetArangeHorizontal(true);
    options->SetAutoHorizontalWide(false);
    options->SetUserHorizontalWide(250);
    options->SetAutoHorizontalDistance(false);
    options->SetUserHorizontalDistance(100);
    ShowSerie(0, "CPT", dsqdt_table);
    ShowSerie(1, "CPT", dsqdt_table);
    Seq->SOParams()->ParameterAchse()->Skala()->SetUserAbstCMM(0);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    TDataSeqPageLayout layout;
    ASSERT_TRUE(Seq->PageDiagrams(1, layout));
    ASSERT_EQ(layout.Diagrams.size(), 2u);
    EXPECT_FALSE(layout.Diagrams[0].Curves) << "tables draw no axes";
    EXPECT_EQ(layout.Diagrams[1].Rect.Left - layout.Diagrams[0].Rect.Right, 100);

    // Columns of half the element, narrower and narrower for the curves'
    // labels: a diagram without room is left out, none is reversed, and
    // the curves drawn stay inside the element.
    options->SetAutoHorizontalWide(true);
    options->SetAutoHorizontalDistance(true);
    ShowSerie(0, "CPT", dsqdt_Curve);
    ShowSerie(1, "CPT", dsqdt_Curve);
    for (const auto& [wide, diagrams] : {std::pair{1200, 2u}, std::pair{600, 2u}, std::pair{300, 0u}}) {
        SCOPED_TRACE(wide);
        Seq->SetElementPosition(1400, 300, wide, 2400);
        CalculateAll();
        ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
        EXPECT_EQ(Seq->PageDiagrams(1, layout), diagrams > 0);
        EXPECT_EQ(layout.Diagrams.size(), diagrams);
        for (const TDataSeqDiagram& d : layout.Diagrams)
            EXPECT_LT(d.Rect.Left, d.Rect.Right);
        for (const auto& curve : Polylines(DrawSeq(), kCurveLine))
            for (const QPoint& p : curve) {
                EXPECT_GE(p.x(), 1400);
                EXPECT_LE(p.x(), 1400 + wide);
            }
    }
}

// Table texts: 0 without null values is left out, coded values are
// interpreted, a text stands centred in its column.
TEST_F(DrawDataSequenceDrawing, ATableWritesItsInterpretedValues)
{
    AddSounding("CPT", {{1, "0"}, {2, "-99"}, {3, "-0.5"}, {4, "7"}});
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT", dsqdt_table);
    TYClass_DataSeqTable* table = serie.Graphic()->Tabelle();
    table->SetDrawValues(true);
    table->SetUseNullValues(false);
    table->SetInterpretValues(true);
    table->SetVerticalTextAlign(2);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    EXPECT_EQ(Texts(DrawSeq()), (QStringList{"n.f.", "<0.5", "7"}));
}

// A statistic's series is drawn as a curve whatever its draw type, in the
// pass of that type, and writes no table texts.
TEST_F(DrawDataSequenceDrawing, AStatisticSeriesIsDrawnAsACurve)
{
    AddSounding("CPT", {{1, "10"}, {2, "20"}, {3, "30"}, {4, "40"}});
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT", dsqdt_table);
    serie.Graphic()->Tabelle()->SetDrawValues(true);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    const std::vector<TQuarvoDCRecord> asTable = DrawSeq();
    EXPECT_FALSE(Texts(asTable).isEmpty());
    EXPECT_TRUE(Polylines(asTable, kCurveLine).empty());

    serie.SerieType = dsst_statistic;  // the pictures stay those of the table
    const std::vector<TQuarvoDCRecord> asStatistic = DrawSeq();
    EXPECT_EQ(Polylines(asStatistic, kCurveLine).size(), 1u);
    EXPECT_TRUE(Texts(asStatistic).filter(QStringLiteral("0")).isEmpty());
}

// In a frame showing all its objects, the object the frame shows is drawn
// last, in red; the configured colour stays.
TEST_F(DrawDataSequenceDrawing, TheFramesObjectIsDrawnLastInRed)
{
    RegisterQuarvoClass<TYTest_DataSeqDrawMFrame>(321);
    auto* frame = Graphic->AddElement<TYTest_DataSeqDrawMFrame>();
    frame->SetElementPosition(0, 0, 2100, 2970);
    frame->UseScale();
    frame->HasPages = true;
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject("BORD");
        TYClass_Table* table = object->DATASEQ_CreateNew(QStringLiteral("CPT"));
        ASSERT_NE(table, nullptr);
        Row(*table, {{"SNDID", "1"}, {"DEPTH", "1"}, {"SNDVALUE", "10"}});
        Row(*table,
            {{"SNDID", "1"}, {"DEPTH", "4"}, {"SNDVALUE", QByteArray::number(20 * (i + 1)).constData()}});
        ids << object->INVID_GetLocationINVID();
        auto loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        loaded->SetLoadedObject(std::move(object));
        frame->Objects.push_back(std::move(loaded));
    }
    auto* seq = frame->AddChild<TYClass_DrawDataSequence>();
    seq->SetElementPosition(300, 300, 800, 2400);
    frame->Master = seq;
    seq->Runtime.IsMaster = true;
    TYClass_DataSeqSerie& serie = *seq->Series()->Serie(0);
    serie.ParamDef()->SetParamName(QStringLiteral("CPT"));
    serie.ParamDef()->SetMFrameObjIndex(0);
    serie.Graphic()->SetDrawType(dsqdt_Curve);
    serie.Graphic()->Curve()->SignOutLine()->GetOutLine()->SetStyle(1);
    serie.Graphic()->Curve()->SignOutLine()->GetOutLine()->SetColor(kCurveLine);
    serie.Graphic()->Curve()->SetCloseToAxis(false);
    ASSERT_TRUE(serie.ShowAllMFrameObjects());
    ASSERT_FALSE(ids[0].isEmpty());
    frame->Selected = ids[0].toLower() + QStringLiteral("-more");
    seq->CreateElementPictures();
    TQuarvoRecordingDC calc(YLDT_Printer);
    seq->CalcDraw(calc);
    ASSERT_TRUE(seq->Runtime.CalcOK) << int(seq->Runtime.CalcError);

    TQuarvoRecordingDC dc(YLDT_Printer);
    TYL_DrawOptions options;
    options.OutDest = YLDT_Printer;
    seq->DrawToDevice(&dc, nullptr, World, options);
    EXPECT_EQ(seq->SelectedMFrameObjectID, frame->Selected);
    std::vector<std::pair<TWinColor, int>> drawn;  // colour and the deepest x
    for (const TQuarvoDCRecord& r : dc.Records())
        if (r.Operation == QLatin1String("Polyline") && r.Values.size() >= 4)
            drawn.emplace_back(r.Pen.Color, r.Values[r.Values.size() - 2]);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].first, kCurveLine);
    EXPECT_EQ(drawn[1].first, kCurveLine);
    EXPECT_EQ(drawn[2].first, WinRGB(255, 0, 0));
    // The first object (value 20 at 4 m) comes last: the smallest x.
    EXPECT_LT(drawn[2].second, drawn[0].second);
    EXPECT_LT(drawn[0].second, drawn[1].second);
    EXPECT_EQ(serie.Graphic()->Curve()->SignOutLine()->GetOutLine()->Color(), kCurveLine);
}

// A value-axis tick label that cannot be drawn leaves the rest of the
// diagram drawn and its message in the element's problem information.
TEST_F(DrawDataSequenceDrawing, AFailingValueAxisIsReportedAndTheRestDrawn)
{
    AddLinearSounding();
    ShowSerie(0, "CPT", dsqdt_Curve);
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    TYL_ProblemInfo before;
    Seq->GetProblemInfo(before);
    EXPECT_TRUE(before.TheProblemStr.isEmpty());

    TFailingLineDC dc(kValueTick);
    const std::vector<TQuarvoDCRecord> records = DrawSeq(dc);
    EXPECT_EQ(Polylines(records, kCurveLine).size(), 1u) << "the curve is still drawn";
    TYL_ProblemInfo info;
    Seq->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1);
    EXPECT_TRUE(info.TheProblemStr.contains(QStringLiteral("the tick pen is gone")))
        << info.TheProblemStr.toStdString();

    // The next drawing without a failure clears it.
    DrawSeq();
    Seq->GetProblemInfo(info = TYL_ProblemInfo());
    EXPECT_TRUE(info.TheProblemStr.isEmpty());
}

// A failed element draws its box: blue without object, magenta without
// data, red when the calculation failed on data.
TEST_F(DrawDataSequenceDrawing, AFailedElementDrawsItsBox)
{
    auto box = [&] {
        for (const TQuarvoDCRecord& r : DrawSeq())
            if (r.Operation == QLatin1String("Rectangle")) return r.Pen.Color;
        return TWinColor(1);
    };
    ShowSerie(0, "NONE", dsqdt_Curve);
    CalculateAll();
    ASSERT_FALSE(Seq->Runtime.CalcOK);
    EXPECT_EQ(box(), WinRGB(255, 0, 255));
    AddSounding("ONE", {{2, "4"}});
    ShowSerie(0, "ONE", dsqdt_Curve);
    CalculateAll();
    ASSERT_EQ(Seq->Runtime.CalcError, 8);
    EXPECT_EQ(box(), WinRGB(255, 0, 0));
    Frame->Object = nullptr;
    Seq->Runtime.CalcOK = false;
    EXPECT_EQ(box(), WinRGB(0, 0, 255));
}

// ezdxf's reading of the export: every polyline of the column's blocks with
// its vertices (nested inserts followed).
const char* const kPolylines = R"PY(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
lines = []
def walk(block):
    for e in doc.blocks.get(block):
        if e.dxftype() == "LWPOLYLINE":
            lines.append([[p[0], p[1]] for p in e.get_points("xy")])
        elif e.dxftype() == "POLYLINE":
            lines.append([[v.dxf.location[0], v.dxf.location[1]] for v in e.vertices])
        elif e.dxftype() == "INSERT":
            walk(e.dxf.name)
for e in doc.modelspace():
    if e.dxftype() == "INSERT":
        walk(e.dxf.name)
print(json.dumps({"errors": len(doc.audit().errors), "lines": lines}))
)PY";

// In the DXF the curve is one polyline through the page's points.
TEST_F(DrawDataSequenceDrawing, TheDXFCurveIsOnePolylineOfThePagesPoints)
{
    AddLinearSounding();
    TYClass_DataSeqSerie& serie = ShowSerie(0, "CPT", dsqdt_Curve);
    serie.Graphic()->Curve()->SignOutLine()->SetBrushSign(0, 0xFFFFFF);
    Seq->SOParams()->TiefenAchse()->Skala()->SetStep(0);
    Seq->SOParams()->ParameterAchse()->Skala()->SetStep(0);
    UsePage5To10();
    CalculateAll();
    ASSERT_TRUE(Seq->Runtime.CalcOK);
    const TDataSeqDiagram d = Diagram();
    const TDataSequenceObjectData& object = *serie.SeriesData().ObjectDataAt(0);
    const std::vector<TDataSeqPoint> points = Seq->SeriePoints(d, serie, object, dsqdt_Curve);
    ASSERT_EQ(points.size(), 11u);

    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    TYL_DrawOptions options;
    options.OutDest = YLDT_DXF;
    Seq->DrawToDevice(nullptr, io->GrfExpGroup(), World, options);
    const QString file = Tree.Path(QStringLiteral("sequence.dxf"));
    io->ExportToDXF(file);
    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kPolylines), file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    int matching = 0;
    for (const QJsonValue& line : summary.value(QStringLiteral("lines")).toArray()) {
        const QJsonArray vertices = line.toArray();
        if (vertices.size() != qsizetype(points.size())) continue;
        bool same = true;
        for (size_t i = 0; i < points.size() && same; ++i) {
            const QJsonArray v = vertices.at(qsizetype(i)).toArray();
            same = std::abs(v.at(0).toDouble() - points[i].X) < 1e-6 &&
                   std::abs(v.at(1).toDouble() + points[i].Y) < 1e-6;
        }
        matching += same ? 1 : 0;
    }
    EXPECT_EQ(matching, 1) << QJsonDocument(summary).toJson().toStdString();
}

}  // namespace
