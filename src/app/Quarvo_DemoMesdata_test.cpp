// Measurements on a log page of the demo: the first start made in a
// temporary folder, Demo 1 loaded from its demo database into a
// single-object frame at 1:100 with the layer column, beside it a
// data-sequence column whose series is the laboratory's water content of
// the samples (one bar per sample interval, through the program's
// measurement builders), and below, a variable text bound to Demo 2's
// measuring point that writes its latest water level with the unit. The
// page is drawn as a picture at 150 dpi.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_MesdataBuilders.h"

#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace DemoMesdataTest {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

using DemoPicture::A4Pixels;
using DemoPicture::A4World;
using DemoPicture::SaveScreenshot;
constexpr int kDpi = 150;
constexpr TWinColor kBarColour = 0x8B0000;  // COLORREF: dark blue

// The demo frame whose second object is Demo 2 with its measuring point: a
// text linked to object 2 writes that point's measurements.
class TYTest_MesdataDemoFrame : public TYTest_DemoFrame {
    QUARVO_CLASS(TYTest_MesdataDemoFrame, TYTest_DemoFrame)
public:
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override
    {
        if (ObjectIndex < 0 || ObjectIndex >= MesPoints.size()) return;
        Kind = 0;
        MesPointID = MesPoints.at(ObjectIndex);
        ObjectID = MesPoints.at(ObjectIndex);
    }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex == 1 ? Second : TYTest_DemoFrame::DATA_GetObject(ObjectIndex);
    }
    QStringList MesPoints;
    TYClass_LoadedQuarvoObject* Second = nullptr;
};

}  // namespace DemoMesdataTest

QUARVO_CLASS_IMPL(DemoMesdataTest::TYTest_MesdataDemoFrame)

namespace DemoMesdataTest {

class DemoMesdata : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        static const bool registered = [] {
            RegisterQuarvoClass<TYTest_MesdataDemoFrame>(60195);
            return true;
        }();
        (void)registered;
        InstallQuarvoMesdataBuilders();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        // The list finds the database by its name among the program's.
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(Db.get()));
        Demo1 = QuarvoDemoMeasuringPoint(*Db, QStringLiteral("DEMO01"), QStringLiteral("Demo 1"));
        Demo2 = QuarvoDemoMeasuringPoint(*Db, QStringLiteral("DEMO01"), QStringLiteral("Demo 2"));
        ASSERT_FALSE(Demo2.isEmpty());
        QuarvoPtr<TYClass_QuarvoObject> object = Start->LoadLocation(*Db, QStringLiteral("Demo 1"));
        ASSERT_TRUE(object);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));
        QuarvoPtr<TYClass_QuarvoObject> second = Start->LoadLocation(*Db, QStringLiteral("Demo 2"));
        ASSERT_TRUE(second);
        Second = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Second->SetLoadedObject(std::move(second));
        List = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*MeasurementDescriptionOf(*Db), QString());

        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        const auto made =
            DemoPicture::AddDemoFrameWithLog<TYTest_MesdataDemoFrame>(*Graphic, Loaded.get(), 250, 700);
        Frame = made.Frame;
        Log = made.Log;
        Frame->Database = Db.get();
        Frame->Mesdata = List.get();
        Frame->MesPoints = {Demo1, Demo2};
        Frame->Second = Second.get();

        Seq = Frame->AddChild<TYClass_DrawDataSequence>();
        Seq->SetElementPosition(1150, 300, 700, 2400);
        TYClass_DataSeq* seq = Seq->SOParams();
        for (TYClass_Font* font :
             {seq->TiefenAchse()->Beschriftung()->Schriftart(),
              seq->ParameterAchse()->Beschriftung()->Schriftart(), seq->Layout()->SeqCaption()->Schriftart()})
            font->SetFontName(QStringLiteral("DejaVu Sans"));
        seq->TiefenAchse()->Skala()->SetStep(1);
        seq->TiefenAchse()->Skala()->SetAnzahlTeil(4);
        seq->Layout()->Gitter()->GridHor()->MainLine()->SetStyle(1);
        seq->Layout()->Gitter()->GridVer()->MainLine()->SetStyle(1);
        seq->ParameterAchse()->SetUseMasterSkala(false);
        TYClass_DataSeqSeries* series = Seq->Series();
        while (series->SerieCount() < 1)
            series->AddClassToCollection<TYClass_DataSeqSerie>();
        TYClass_DataSeqSerie* bars = series->Serie(0);
        // The samples' measurements: the data type before the colon.
        bars->ParamDef()->SetParamName(QString::fromLatin1(kDataSeqPrefixMESSamples) +
                                       QuarvoDemoLaboratoryType + QStringLiteral(":WC"));
        bars->Graphic()->SetDrawType(dsqdt_bar);
        bars->Graphic()->Curve()->SignOutLine()->GetOutLine()->SetStyle(1);
        bars->Graphic()->Curve()->SignOutLine()->GetOutLine()->SetColor(kBarColour);
        // Water content 0 to 30 %, three steps.
        TYClass_ValueAxisParams* axis = bars->ParamAxisSerie();
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUserBis(30);
        axis->SetStep(10);
        axis->SetUserAbstCMM(0);

        Text = Frame->AddChild<TYClass_DrawVarText>();
        Text->SetElementPosition(250, 2500, 1600, 120);
        Text->TextO()->TextParams()->SetText(QStringLiteral("$LONGNAME$, latest water level: $") +
                                             QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL@LAST$ $") +
                                             QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL~US$"));
        Text->GraphicObjectLink()->SetQueryName(QStringLiteral("->UTQREP"));
        Text->GraphicObjectLink()->SetMFrameObjIndex(2);
        TYClass_Font* font = Text->TextO()->Font();
        font->SetFontName(QStringLiteral("DejaVu Sans"));
        font->SetFontSize(12);
        font->SetTransparent(true);

        for (TYClass_GraphicElementar* e : Elements())
            e->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        for (TYClass_GraphicElementar* e : Elements())
            e->CalcDraw(calc);
        ASSERT_EQ(Frame->UseScale()->Scale(), 100u);
        for (TYClass_GraphicElementar* e : Elements())
            ASSERT_TRUE(e->Runtime.CalcOK)
                << e->GetUserClassName().toStdString() << " " << int(e->Runtime.CalcError);
    }
    void TearDown() override
    {
        SetQuarvoDataSeqValueSources(nullptr);
        SetQuarvoGrfTextService(nullptr);
        Graphic.reset();
        List.reset();
        Loaded.reset();
        Second.reset();
        if (Db) {
            TYClass_Databases* databases = QuarvoDatabases();
            if (const int at = databases->IndexOf(Db.get()); at >= 0) databases->AtDelete(at).release();
        }
        Db.reset();
        Start.reset();
    }
    std::vector<TYClass_GraphicElementar*> Elements() const { return {Log, Seq, Text}; }
    // The latest level of Demo 2's point as the linked table has it.
    QString LatestLevel() const
    {
        const QStringList types{QuarvoDemoWaterLevelType};
        List->LoadDataGraphic(QuarvoDemoDatabaseName, QStringList{Demo2}, types,
                              InvIDListLoadOption(ivllo_WithoutTableStructures), QString());
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        if (!MakeSummaryTable(*List, nullptr, 1, Demo2, types, nullptr, QString(), 0, *table) ||
            table->GetRecordCount() == 0)
            return QString();
        const int level = table->FindFieldIndex(QuarvoDemoWaterLevelType + QStringLiteral(":WLEVEL"));
        return table->GetRecord(table->GetRecordCount() - 1)->GetValue(level);
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded, Second;
    QuarvoPtr<TYClass_MesdataInvidList> List;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_MesdataDemoFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    TYClass_DrawDataSequence* Seq = nullptr;
    TYClass_DrawVarText* Text = nullptr;
    QString Demo1, Demo2;
};

// The bars stand at the five samples' intervals with their water contents,
// the text writes the latest level and its unit; at 150 dpi the page is
// compared with its golden and left in the build tree for a person.
TEST_F(DemoMesdata, TheSamplesWaterContentsAndTheLatestLevelOnTheLogPage)
{
    TYClass_DataSeqSerie& serie = *Seq->Series()->Serie(0);
    const TDataSequenceObjectData* data = serie.SeriesData().ObjectDataAt(0);
    ASSERT_NE(data, nullptr);
    const TYClass_Table* values = &data->Loaded();
    // depth=value of each row the builder wrote: every interval opens at
    // its sample's top and holds its value down to its bottom.
    QStringList rows;
    for (int i = 0; i < values->GetRecordCount(); ++i)
        rows << values->GetRecord(i)->GetValue(0) + QLatin1Char('=') + values->GetRecord(i)->GetValue(1);
    EXPECT_EQ(rows, (QStringList{"0.5000=", "0.8000=12.4", "1.5000=", "2.0000=24.8", "2.4000=", "2.8000=27.3",
                                 "3.6000=", "3.9000=9.6", "4.0000=", "4.5000=11.2"}));

    const QString latest = LatestLevel();
    ASSERT_FALSE(latest.isEmpty());
    // With the parameter's two decimals.
    EXPECT_EQ(Text->OutPutText,
              QStringLiteral("Demo 2, latest water level: %1 m").arg(latest.toDouble(), 0, 'f', 2));

    const TWO_System world = A4World(kDpi);
    TQuarvoImageDC dc(A4Pixels(kDpi), kDpi, YLDT_Screen);
    TYL_DrawOptions options;
    options.OutDest = YLDT_Screen;
    for (TYClass_GraphicElementar* e : Elements())
        e->DrawToDevice(&dc, nullptr, world, options);
    const QImage image = dc.Finish();
    SaveScreenshot(image, QStringLiteral("mesdata-demo"));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("mesdata-demo"), PictureTest::kTextTolerance,
        QStringLiteral("DemoMesdata.TheSamplesWaterContentsAndTheLatestLevelOnTheLogPage: Demo 1 of the "
                       "first start's demo database in a layer column, beside it a data-sequence column "
                       "with the laboratory's water contents of its five samples as bars (0 to 30 %), "
                       "and below a variable text with Demo 2's latest water level and unit (DejaVu "
                       "Sans), in a single-object frame at 1:100, the A4 page drawn for the screen by "
                       "DrawToDevice into TQuarvoImageDC at 150 dpi"));
}

}  // namespace DemoMesdataTest
