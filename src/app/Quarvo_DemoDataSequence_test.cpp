// A data-sequence column beside the borehole log of "Demo 1": the first
// start made in a temporary folder, the borehole loaded from its demo
// database and given a sounding of 500 values (every centimetre of its
// 5 m) and a short table of blow counts; a graphic with one A4 page whose
// single-object frame at 1:100 holds the layer column and, right of it,
// the column with the sounding as a curve and the blow counts as a table
// side by side. The page is drawn as a picture at 150 dpi.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace DemoDataSequenceTest {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

using DemoPicture::A4Pixels;
using DemoPicture::A4World;
using DemoPicture::kPageHigh;
using DemoPicture::kPageWide;
using DemoPicture::SaveScreenshot;
constexpr int kDpi = 150;
constexpr int kSoundingPoints = 500;
constexpr TWinColor kCurveColour = 0x8B0000;  // COLORREF: dark blue

// The cone resistance every centimetre: a rise with two sand peaks.
double Resistance(double Depth)
{
    return 2.0 + 1.2 * Depth + 4.0 * std::exp(-std::pow((Depth - 1.0) / 0.3, 2)) +
           6.0 * std::exp(-std::pow((Depth - 4.3) / 0.4, 2));
}

// A data sequence of the object with its values.
void AddSequence(TYClass_QuarvoObject& Object, const QString& Name,
                 const std::vector<std::pair<double, double>>& Rows)
{
    TYClass_Table* table = Object.DATASEQ_CreateNew(Name);
    ASSERT_NE(table, nullptr);
    const int depth = table->FindFieldIndex(QStringLiteral("DEPTH"));
    const int value = table->FindFieldIndex(QStringLiteral("SNDVALUE"));
    ASSERT_GE(depth, 0);
    ASSERT_GE(value, 0);
    for (const auto& [d, v] : Rows) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(depth, QString::number(d, 'f', 2));
        r->SetValue(value, QString::number(v, 'f', 2));
    }
}

class DemoDataSequence : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        QuarvoPtr<TYClass_QuarvoObject> object = Start->LoadLocation(*Db, QStringLiteral("Demo 1"));
        ASSERT_TRUE(object);
        std::vector<std::pair<double, double>> sounding, blows;
        for (int i = 1; i <= kSoundingPoints; ++i)
            sounding.emplace_back(i / 100.0, Resistance(i / 100.0));
        for (int m = 1; m <= 5; ++m)
            blows.emplace_back(m - 0.5, 4 + 3 * m);
        ASSERT_NO_FATAL_FAILURE(AddSequence(*object, QStringLiteral("Cone resistance"), sounding));
        ASSERT_NO_FATAL_FAILURE(AddSequence(*object, QStringLiteral("Blow count"), blows));
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));

        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        const DemoPicture::TDemoFrameWithLog made =
            DemoPicture::AddDemoFrameWithLog(*Graphic, Loaded.get(), 250, 850);
        Frame = made.Frame;
        Log = made.Log;

        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Seq->SetElementPosition(1150, 300, 900, 2400);
        TYClass_DataSeq* seq = Seq->SOParams();
        for (TYClass_Font* font :
             {seq->TiefenAchse()->Beschriftung()->Schriftart(),
              seq->ParameterAchse()->Beschriftung()->Schriftart(), seq->Layout()->SeqCaption()->Schriftart()})
            font->SetFontName(QStringLiteral("DejaVu Sans"));
        seq->TiefenAchse()->Skala()->SetStep(1);
        seq->TiefenAchse()->Skala()->SetAnzahlTeil(4);
        seq->Layout()->Gitter()->GridHor()->MainLine()->SetStyle(1);
        seq->Layout()->Gitter()->GridVer()->MainLine()->SetStyle(1);
        TYClass_DataSeqSeriesOptions* options = seq->DrawSeries()->SeriesOptions();
        options->SetArangeHorizontal(true);
        options->SetAutoHorizontalWide(true);
        // Each series has its own axis: the sounding 0 to 15 MPa, five steps.
        seq->ParameterAchse()->SetUseMasterSkala(false);
        TYClass_DataSeqSeries* series = Seq->Series();
        while (series->SerieCount() < 2)
            series->AddClassToCollection<TYClass_DataSeqSerie>();
        TYClass_DataSeqSerie* curve = series->Serie(0);
        curve->ParamDef()->SetParamName(QStringLiteral("Cone resistance"));
        curve->Graphic()->SetDrawType(dsqdt_Curve);
        curve->Graphic()->Curve()->SetCloseToAxis(false);
        curve->Graphic()->Curve()->SignOutLine()->GetOutLine()->SetStyle(1);
        curve->Graphic()->Curve()->SignOutLine()->GetOutLine()->SetColor(kCurveColour);
        TYClass_ValueAxisParams* axis = curve->ParamAxisSerie();
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUserBis(15);
        axis->SetStep(5);
        axis->SetUserAbstCMM(0);
        TYClass_DataSeqSerie* table = series->Serie(1);
        table->ParamDef()->SetParamName(QStringLiteral("Blow count"));
        table->Graphic()->SetDrawType(dsqdt_table);
        table->Graphic()->Tabelle()->SetDrawValues(true);
        table->Graphic()->Tabelle()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        table->Graphic()->Tabelle()->SetVerticalTextAlign(2);
        table->ParamAxisSerie()->SetUserAbstCMM(0);

        Log->CreateElementPictures();
        Seq->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
        Seq->CalcDraw(calc);
        ASSERT_EQ(Frame->UseScale()->Scale(), 100u);
        ASSERT_TRUE(Log->Runtime.CalcOK);
        ASSERT_TRUE(Seq->Runtime.CalcOK) << int(Seq->Runtime.CalcError);
    }
    void TearDown() override
    {
        Seq = nullptr;
        Log = nullptr;
        Graphic.reset();
        Loaded.reset();
        Db.reset();
        Start.reset();
    }
    void DrawPage(TQuarvoDC& Dc, const TWO_System& World, TYL_DestType Dest) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        Log->DrawToDevice(&Dc, nullptr, World, options);
        Seq->DrawToDevice(&Dc, nullptr, World, options);
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_DemoFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDataSequence* Seq = nullptr;
};

// At 150 dpi: the page as a golden; the curve's pixels lie in the curve
// diagram at the depth of each value; the picture left in the build tree
// for a person to look at.
TEST_F(DemoDataSequence, TheSoundingBesideTheLogAsCurveAndTable)
{
    TDataSeqPageLayout layout;
    ASSERT_TRUE(Seq->PageDiagrams(1, layout));
    ASSERT_EQ(layout.Diagrams.size(), 2u);
    const TDataSeqDiagram& curve = layout.Diagrams[0];
    EXPECT_EQ(curve.PageBegin, 0);
    EXPECT_NEAR(curve.PageEnd, 5, 1e-9) << "the log's page";
    EXPECT_EQ(curve.Rect.Bottom - curve.Rect.Top, 500);
    TYClass_DataSeqSerie& serie = *Seq->Series()->Serie(0);
    const std::vector<TDataSeqPoint> points =
        Seq->SeriePoints(curve, serie, *serie.SeriesData().ObjectDataAt(0), dsqdt_Curve);
    ASSERT_EQ(points.size(), size_t(kSoundingPoints));

    const TWO_System world = A4World(kDpi);
    TQuarvoImageDC dc(A4Pixels(kDpi), kDpi, YLDT_Screen);
    DrawPage(dc, world, YLDT_Screen);
    const QImage image = dc.Finish();
    // Probes along the curve: near each tenth point a pixel of its dark
    // blue, smoothed at the edges, so blue well above red and green.
    for (size_t i = 49; i < points.size(); i += 50) {
        const QPoint at(world.ConWX(points[i].X), world.ConWY(points[i].Y));
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                if (image.valid(at.x() + dx, at.y() + dy)) {
                    const QColor c = image.pixelColor(at.x() + dx, at.y() + dy);
                    found = c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
                }
        EXPECT_TRUE(found) << "point " << i << " at " << at.x() << "," << at.y();
    }

    SaveScreenshot(image, QStringLiteral("log-datasequence"));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("log-datasequence"), PictureTest::kTextTolerance,
        QStringLiteral("DemoDataSequence.TheSoundingBesideTheLogAsCurveAndTable: Demo 1 of the "
                       "first start's demo database in a layer column and, beside it, a "
                       "data-sequence column with a 500-point sounding as a curve and a blow-count "
                       "table side by side (DejaVu Sans), in a single-object frame at 1:100, the A4 "
                       "page drawn for the screen by DrawToDevice into TQuarvoImageDC at 150 dpi"));
}

}  // namespace DemoDataSequenceTest
