// A cross section through the three boreholes of the first start's demo
// database as a new user draws it: the graphic's master section on an A3
// landscape page, its line through "Demo 1" to "Demo 3", the default scenes
// (layer column, name, depth scales left and right) and a distance ruler
// and a horizontal scale, a ground line and a legend across, at 1:1000 along
// the line and 1:100 down.
// The work's start builds and places the page; it is drawn as a picture,
// printed to a PDF and exported as a DXF.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"

#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicIO.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/logs/frames/log/FRM_DepthScale.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

// A named namespace: the unity build joins the app's tests.
namespace DemoSectionTest {

const QString kGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// A3 landscape in page units (tenths of a millimetre), and in pixels at Dpi.
constexpr qint32 kPageWide = 4200, kPageHigh = 2970;
QSize PagePixels(int Dpi)
{
    return {int(std::lround(420 / 25.4 * Dpi)), int(std::lround(297 / 25.4 * Dpi))};
}
TWO_System PageWorld(int Dpi)
{
    const QSize pixels = PagePixels(Dpi);
    return TWO_System(0, kPageHigh, kPageWide, 0, 0, pixels.height(), pixels.width(), 0, false, UnFit);
}

// The graphic with the one answer of the document's section role the
// legend needs, which the plain document does not give yet: a legend on a
// section-object layer finds its section there.
class TYTest_DemoSectionGraphic : public TYClass_Graphic {
    QUARVO_CLASS(TYTest_DemoSectionGraphic, TYClass_Graphic)
public:
    TY_Quarvo* SECTION_GetSectionOfLayer(qint32 LayerNumber) const override
    {
        return LAYER_IsSectionObjectLayer(LayerNumber) ? MasterCross() : nullptr;
    }
};
QUARVO_CLASS_IMPL(TYTest_DemoSectionGraphic)

// The demo's boreholes with their coordinates and their tops (m).
struct TDemoBorehole {
    const char* Name;
    double X, Y, Elevation;
};
const TDemoBorehole kBoreholes[] = {{"Demo 1", 3500100, 5800100, 52.40},
                                    {"Demo 2", 3500250, 5800180, 51.90},
                                    {"Demo 3", 3500400, 5800260, 51.20}};

class DemoSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool registered = [] {
            QuarvoRegisterProgramClassesOnce();
            RegisterQuarvoClass<TYTest_DemoSectionGraphic>(60194);
            PictureTest::UseTestFonts();
            return true;
        }();
        (void)registered;
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        QuarvoPtr<TYClass_Database> db = Start->OpenDatabase();
        ASSERT_TRUE(db);
        // The database becomes the program's, the frames load through the
        // object layer.
        Database = db.get();
        ASSERT_TRUE(QuarvoDatabases());
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());

        Doc = TY_Quarvo::CreateRoot<TYTest_DemoSectionGraphic>();
        Doc->GraphicPage()->PageParams()->SetPageSizeX(kPageWide);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(kPageHigh);
        Section = QuarvoCast<TYClass_Section>(Doc->MasterCross());
        ASSERT_NE(Section, nullptr);
        Section->SetSectionName(QStringLiteral("Demo"));
        TYClass_SectionParams* p = Section->SectionParams();
        p->SetHorizontalScale(1000);
        p->ScaleParams()->SetScale(100);
        p->SetXPosition(200);
        p->SetYPosition(500);
        p->SetCoordFactor(1);
        p->SetLinkToObjects(false);
        TYClass_SectionScenes* scenes = Section->SectionScenes();
        scenes->FreeAll();
        scenes->CheckDefaultScenes();
        for (TYClass_SectionScene* scene : scenes->Scenes()) {
            Section->InitNewScene(*scene);
            if (auto* log = QuarvoCast<TYClass_DrawLog>(scene->SceneObject())) {
                TYClass_LogText* text = log->LogParams()->LogText();
                text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
                text->LogTextMacro()->SetTextType(TWB_WhatText::Klartext);
            }
        }
        AddAcross(YLOT_DrawSectionObjectInfo, ssyp_top);
        AddAcross(YLOT_DrawSectionHorScale, ssyp_bottom);
        AddAcross(YLOT_DrawPolyLine, ssyp_top);
        AddAcross(YLOT_DrawGraphicLegend, ssyp_bottom);

        // The line through the three boreholes, 20 m beyond the first and the last.
        const double dx = 300, dy = 160, length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 5800100 - 20 * uy, 3500100 - 20 * ux);
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 5800260 + 20 * uy, 3500400 + 20 * ux);
        Section->CalcSectionPointsDistance();

        const TYClass_ProjectParams* found = Database->PROJECT_FindParams(QStringLiteral("DEMO01"));
        ASSERT_NE(found, nullptr);
        auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        project->AssignClass(found);
        project->SetPrjDatabaseName(Database->DatabaseName());
        const auto locations = Start->Locations();
        for (const TDemoBorehole& b : kBoreholes) {
            const auto at = locations.find(QString::fromLatin1(b.Name));
            ASSERT_NE(at, locations.end()) << b.Name;
            TObjectLOCRegistry record;
            record.XCOORD = b.X;
            record.YCOORD = b.Y;
            record.ZCOORDB = b.Elevation;
            TYClass_SectionObject* o =
                Section->AddSectionObject(*project, at->second.ObjectID, QString::fromLatin1(b.Name), record);
            ASSERT_NE(o, nullptr) << b.Name;
            ASSERT_TRUE(Section->CheckVerticalIntersection(*o)) << b.Name;
            Objects.push_back(o);
        }
        Section->SectionObjectsChanged(socfl_RecalcAllObjects);
    }
    void TearDown() override
    {
        Objects.clear();
        Section = nullptr;
        Doc.reset();
        SetQuarvoObjectLoader(nullptr);
        Access.reset();
        if (Database && QuarvoDatabases()) {
            TYClass_Databases* databases = QuarvoDatabases();
            databases->AtDelete(databases->IndexOf(Database));
        }
        Database = nullptr;
        Start.reset();
    }

    void AddAcross(TYL_OType Kind, TSectionSceneYPosition Position)
    {
        TYClass_SectionScene* scene =
            Section->SectionScenes()->AddScene(QStringLiteral("Across"), Kind, ssot_user);
        Section->InitNewScene(*scene);
        scene->SetUserHeight(80);
        scene->SetSectionSceneYPosition(Position);
    }
    // The log column of a borehole's frame.
    TYClass_DrawLog* Log(const TYClass_SectionObject& Object) const
    {
        for (TYClass_SectionScene* scene : Section->SectionScenes()->Scenes())
            if (scene->SceneObjectType() == YLOT_DrawLog)
                return QuarvoCast<TYClass_DrawLog>(Section->FindObjectSceneElement(Object, *scene));
        return nullptr;
    }
    void DrawPage(TQuarvoDC* Dc, TY_Quarvo* ExportParent, const TWO_System& World, TYL_DestType Dest) const
    {
        TYL_DrawOptions options;
        options.OutDest = Dest;
        Doc->GraphicObjects()->DrawAll(Dc, ExportParent, options, World);
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYTest_DemoSectionGraphic> Doc;
    TYClass_Section* Section = nullptr;
    std::vector<TYClass_SectionObject*> Objects;
};

using DemoPicture::CommonColour;
using DemoPicture::SaveScreenshot;
using DemoPicture::SoilColour;

// Each borehole stands at 10 units a metre of its station (1:1000) from the
// section's x position and 100 units a metre (1:100) below the highest
// top; at 150 dpi its column begins there in the topsoil's colour. The
// page as a golden and in the build tree's screenshots.
TEST_F(DemoSection, TheBoreholesStandAtTheirStationsAndElevations)
{
    ASSERT_EQ(Objects.size(), std::size(kBoreholes));
    const TWO_System world = PageWorld(150);
    TQuarvoImageDC dc(PagePixels(150), 150, YLDT_Screen);
    DrawPage(&dc, nullptr, world, YLDT_Screen);
    const QImage image = dc.Finish();
    const QColor topsoil = SoilColour(QStringLiteral("Mu"));
    ASSERT_TRUE(topsoil.isValid());
    const double firstStation = 20, highest = kBoreholes[0].Elevation;
    for (size_t i = 0; i < Objects.size(); ++i) {
        const TDemoBorehole& b = kBoreholes[i];
        SCOPED_TRACE(b.Name);
        const TYClass_SectionObject& o = *Objects[i];
        ASSERT_TRUE(o.CanUsedForConstruction());
        const double station = firstStation + std::hypot(b.X - kBoreholes[0].X, b.Y - kBoreholes[0].Y);
        EXPECT_NEAR(o.StartDistance, station, 1e-6);
        EXPECT_DOUBLE_EQ(o.Elevation, b.Elevation);
        EXPECT_EQ(o.PapX, 200 + std::lround(station * 10));
        EXPECT_EQ(o.PapY, 500 + std::lround((highest - b.Elevation) * 100));
        TYClass_DrawLog* log = Log(o);
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->Runtime.CalcOK);
        // The top layer is 0.30 m: inside it the topsoil, just above it not.
        EXPECT_EQ(CommonColour(image, {world.ConWX(o.PapX), world.ConWY(o.PapY + 15)}, 2).name(),
                  topsoil.name());
        EXPECT_NE(CommonColour(image, {world.ConWX(o.PapX), world.ConWY(o.PapY - 6)}, 1).name(),
                  topsoil.name());
    }

    SaveScreenshot(image, QStringLiteral("section-demo"));
    EXPECT_PICTURE(
        image, kGoldens, QStringLiteral("section-demo"), PictureTest::kTextTolerance,
        QStringLiteral("DemoSection.TheBoreholesStandAtTheirStationsAndElevations: the "
                       "first start's Demo 1 to 3 in the master section of an A3 landscape "
                       "graphic (1:1000 along, 1:100 down; default scenes, distance ruler, "
                       "horizontal scale, ground line, legend), built by SectionObjectsChanged and "
                       "drawn for the screen by DrawAll into TQuarvoImageDC at 150 dpi"));
}

// Printed to a PDF the page keeps the three names, the ruler's two
// distances (170 m each) and the legend's soils as text.
TEST_F(DemoSection, ThePrintedPdfHoldsTheNamesAndTheRulerDistances)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        TQuarvoPdfDC dc(pdf, QSizeF(420, 297), 300);
        DrawPage(&dc, nullptr, PageWorld(300), YLDT_Printer);
        dc.Finish();
    }
    QString reason;
    const QString text = PictureTest::PdfText(pdf.data(), reason);
    if (text.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    for (const char* name : {"Demo 1", "Demo 2", "Demo 3", "Topsoil", "Clay", "Gravel"})
        EXPECT_EQ(text.count(QString::fromLatin1(name)), 1) << name << " in: " << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("170.00")), 2) << text.toStdString();
}

// ezdxf's reading of the export: the audit's errors, the x extent of each
// "BoreholeLog" block, the points of the polylines and the texts (nested
// inserts followed).
const char* const kDXFSummary = R"PY(
import ezdxf, json, re, sys
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
logs = []
for b in doc.blocks:
    if re.match(r"^BoreholeLog_\d+$", b.name):
        ext = bbox.extents(b)
        logs.append([ext.extmin.x, ext.extmax.x, ext.extmax.y])
lines, texts = [], []
def walk(layout):
    for e in layout:
        t = e.dxftype()
        if t == "LWPOLYLINE":
            lines.append([list(p) for p in e.get_points("xy")])
        elif t == "POLYLINE":
            lines.append([list(v.dxf.location)[:2] for v in e.vertices])
        elif t == "TEXT":
            texts.append(e.dxf.text)
        elif t == "MTEXT":
            texts.append(e.plain_text())
        elif t == "INSERT":
            walk(doc.blocks.get(e.dxf.name))
walk(doc.modelspace())
print(json.dumps({"errors": len(auditor.errors), "logs": logs, "lines": lines, "texts": texts}))
)PY";

// Exported to DXF (the file's y is the negated page y): three column blocks
// centred on the boreholes' paper positions in the stations' order, the
// ground line through the three tops, the ruler's distances, the scale
// bar's texts and each soil of the three once in the legend.
TEST_F(DemoSection, TheDXFHoldsTheColumnsTheGroundLineAndTheScaleBar)
{
    auto io = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    io->Options.ExportScale = 1;
    DrawPage(nullptr, io->GrfExpGroup(), TWO_System::CreatePage(kPageWide, kPageHigh), YLDT_DXF);
    const QString file = QDir(Home.path()).filePath(QStringLiteral("section-demo.dxf"));
    io->ExportToDXF(file);

    QString failure;
    bool skipped = false;
    const QJsonObject summary =
        DXFTest::SummarizeDXFFile(QString::fromLatin1(kDXFSummary), file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonArray logs = summary.value(QStringLiteral("logs")).toArray();
    ASSERT_EQ(logs.size(), qsizetype(Objects.size()));
    for (int i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonArray x = logs.at(i).toArray();
        EXPECT_NEAR((x.at(0).toDouble() + x.at(1).toDouble()) / 2, Objects[size_t(i)]->PapX, 1);
        EXPECT_NEAR(x.at(2).toDouble(), -Objects[size_t(i)]->PapY, 1);
    }

    QJsonArray ground;
    for (const QJsonValue& line : summary.value(QStringLiteral("lines")).toArray())
        if (line.toArray().size() == qsizetype(Objects.size())) ground = line.toArray();
    ASSERT_EQ(ground.size(), qsizetype(Objects.size())) << "no polyline of three points";
    for (int i = 0; i < ground.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ground.at(i).toArray().at(0).toDouble(), Objects[size_t(i)]->PapX, 1);
        EXPECT_NEAR(ground.at(i).toArray().at(1).toDouble(), -Objects[size_t(i)]->PapY, 1);
    }

    QStringList texts;
    for (const QJsonValue& v : summary.value(QStringLiteral("texts")).toArray())
        texts << v.toString().trimmed();
    for (const char* expected : {"0", "25", "50 m", "Demo 1", "Demo 2", "Demo 3", "Clay", "Fine sand",
                                 "Gravel", "Sand", "Silt", "Topsoil"})
        EXPECT_EQ(texts.count(QString::fromLatin1(expected)), 1)
            << expected << " in: " << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("170.00")), 2) << texts.join(u'|').toStdString();
}

// The depth scale of the section's scene, edited in its axis frame: ground
// level, then "Use cross section heights" takes the user range from the
// section's highest to its lowest elevation.
TEST_F(DemoSection, TheAxisFrameTakesTheSectionsHeights)
{
    // The scene's parameters of its depth scales (the elements are made from them).
    TYClass_DepthScale* scale = nullptr;
    for (TYClass_SectionScene* scene : Section->SectionScenes()->Scenes())
        if (!scale) scale = QuarvoCast<TYClass_DepthScale>(scene->SceneObject());
    ASSERT_NE(scale, nullptr);
    Section->CalcElevationRange();
    ASSERT_GT(Section->MaxElevation, Section->MinElevation);
    EXPECT_DOUBLE_EQ(Section->MaxElevation, kBoreholes[0].Elevation);
    TYClass_DepthScaleAxis* axis = scale->Axis();
    axis->SetDirection(dsc_down);
    axis->SetCrossSectionHeight(false);
    TYFRM_DepthScaleAxis frame;
    frame.SetPropertyClassObject(axis, nullptr);
    frame.SetupEdits();
    frame.show();
    EXPECT_FALSE(frame.PNSection->isHidden());
    EXPECT_FALSE(frame.CBSection->isEnabled());
    frame.RB3->click();
    ASSERT_TRUE(frame.CBSection->isEnabled());
    frame.CBSection->click();
    EXPECT_TRUE(axis->CrossSectionHeight());
    EXPECT_TRUE(axis->UserRange());
    EXPECT_DOUBLE_EQ(axis->RangeFrom(), Section->MaxElevation);
    EXPECT_DOUBLE_EQ(axis->RangeTo(), Section->MinElevation);
    // Another direction drops them again.
    frame.RB2->click();
    EXPECT_FALSE(axis->CrossSectionHeight());
    EXPECT_FALSE(axis->UserRange());
}

}  // namespace DemoSectionTest
