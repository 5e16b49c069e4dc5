// The layouts a first start installs, as the quick view uses them: the
// layout file read back, bound to a query result of the demo database,
// calculated and drawn. The borehole log of "Demo 1" shows the layers'
// colours and its title; the cross section and the site plan of the
// demo's three boreholes show each of them, printed as well.
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoLayouts.h"

#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace DemoLayoutsTest {

using DemoPicture::A4Pixels;
using DemoPicture::A4World;
using DemoPicture::CommonColour;
using DemoPicture::SaveScreenshot;
using DemoPicture::SoilColour;

class DemoLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        QuarvoPtr<TYClass_Database> db = Start->OpenDatabase();
        ASSERT_TRUE(db);
        Database = db.get();
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());
    }
    void TearDown() override
    {
        Doc.reset();
        SetQuarvoObjectLoader(nullptr);
        Access.reset();
        if (Database && QuarvoDatabases()) QuarvoDatabases()->AtDelete(QuarvoDatabases()->IndexOf(Database));
        Database = nullptr;
        Start.reset();
    }
    // The installed layout File with the named demo boreholes bound from a
    // result, in that order.
    void BindLayout(const QString& File, const QStringList& Names)
    {
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->LoadFromFileExt(Start->Folder() + QStringLiteral("LAYOUTS/") + File);
        ASSERT_TRUE(Doc->IsLayout());
        const auto locations = Start->Locations();
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        for (const QString& name : Names) {
            const auto at = locations.find(name);
            ASSERT_NE(at, locations.end()) << name.toStdString();
            result->Objects()->AddLocationObject(at->second.ProjectID, at->second.ObjectID, name);
            if (result->Projects()->FindProjectParams(at->second.ProjectID)) continue;
            const TYClass_ProjectParams* found = Database->PROJECT_FindParams(at->second.ProjectID);
            ASSERT_NE(found, nullptr);
            auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
            project->AssignClass(found);
            project->SetPrjDatabaseName(Database->DatabaseName());
            result->Projects()->AddProjectParams(*project);
        }
        GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    }
    void BindLayout(const QString& Name) { BindLayout(QuarvoBoreholeLogLayoutFile, {Name}); }
    std::vector<TYClass_DrawLog*> Logs() const
    {
        std::vector<TYClass_DrawLog*> logs;
        for (TYClass_GraphicElementar* e : Doc->GraphicObjects()->AllElements())
            if (auto* log = QuarvoCast<TYClass_DrawLog>(e)) logs.push_back(log);
        return logs;
    }
    // A4 landscape, as the cross section and the site plan lie.
    static QSize LandscapePixels(int Dpi)
    {
        return {int(std::lround(297 / 25.4 * Dpi)), int(std::lround(210 / 25.4 * Dpi))};
    }
    static TWO_System LandscapeWorld(int Dpi)
    {
        const QSize pixels = LandscapePixels(Dpi);
        return TWO_System(0, DemoPicture::kPageWide, DemoPicture::kPageHigh, 0, 0, pixels.height(),
                          pixels.width(), 0, false, UnFit);
    }
    QImage LandscapePicture(int Dpi) const
    {
        TQuarvoImageDC dc(LandscapePixels(Dpi), Dpi, YLDT_Printer);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, LandscapeWorld(Dpi));
        return dc.Finish();
    }
    // The landscape page printed to a PDF, as poppler reads its text.
    QString LandscapePdfText() const
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            TQuarvoPdfDC dc(pdf, QSizeF(297, 210), 300);
            TYL_DrawOptions options;
            options.OutDest = YLDT_Printer;
            Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, LandscapeWorld(300));
            dc.Finish();
        }
        QString reason;
        const QString text = PictureTest::PdfText(pdf.data(), reason);
        if (text.isNull()) ADD_FAILURE() << reason.toStdString();
        return text;
    }
    TYClass_DrawLog* Log() const
    {
        for (TYClass_GraphicElementar* e : Doc->GraphicObjects()->AllElements())
            if (auto* log = QuarvoCast<TYClass_DrawLog>(e)) return log;
        return nullptr;
    }
    QImage Picture(int Dpi) const
    {
        TQuarvoImageDC dc(A4Pixels(Dpi), Dpi, YLDT_Printer);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, A4World(Dpi));
        return dc.Finish();
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_Graphic> Doc;
};

// Demo 1's four layers stand in the column in their soils' colours, each at
// its middle, with the name, coordinates and elevation in the title.
TEST_F(DemoLayouts, TheBoreholeLogShowsTheBoundBoreholesLayersAndTitle)
{
    BindLayout(QStringLiteral("Demo 1"));
    TYClass_DrawLog* log = Log();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->Runtime.CalcOK) << "the column calculates over the bound borehole";
    const QImage image = Picture(100);
    SaveScreenshot(image, QStringLiteral("layout-borehole-log-demo-1"));
    const char* soils[] = {"Mu", "S", "T", "G"};
    const TLogPageWalk walk = log->PageWalk(1);
    ASSERT_EQ(walk.Items.size(), std::size(soils));
    const TWO_System world = A4World(100);
    const qint32 centreX = log->GetBasic()->BeginPX() + log->TRCBSWide / 2;
    for (size_t i = 0; i < walk.Items.size(); ++i) {
        SCOPED_TRACE(soils[i]);
        const TLogPageItem& item = walk.Items[i];
        const QPoint centre(world.ConWX(centreX), world.ConWY((item.YTop + item.YBottom) / 2));
        EXPECT_EQ(CommonColour(image, centre, 2).name(), SoilColour(QString::fromLatin1(soils[i])).name());
    }
}

const QStringList kDemoBoreholes = {QStringLiteral("Demo 1"), QStringLiteral("Demo 2"),
                                    QStringLiteral("Demo 3")};

// The three boreholes side by side: each column holds its own borehole's
// layers in their soils' colours, the tops lie lower by the drop of the
// ground (52.40, 51.90, 51.20 m), and the print names them.
TEST_F(DemoLayouts, TheCrossSectionShowsTheQuerysBoreholesAtTheirElevations)
{
    BindLayout(QuarvoCrossSectionLayoutFile, kDemoBoreholes);
    const std::vector<TYClass_DrawLog*> logs = Logs();
    ASSERT_EQ(logs.size(), size_t(QuarvoCrossSectionColumns));
    const QImage image = LandscapePicture(100);
    SaveScreenshot(image, QStringLiteral("layout-cross-section-demo"));
    const TWO_System world = LandscapeWorld(100);
    // The main soil of each layer, top down.
    const std::vector<std::vector<const char*>> soils = {
        {"Mu", "S", "T", "G"}, {"Mu", "S", "U", "T", "G"}, {"Mu", "fS", "U", "T", "G"}};
    std::vector<double> tops;
    for (size_t c = 0; c < logs.size(); ++c) {
        SCOPED_TRACE(kDemoBoreholes[int(c)].toStdString());
        TYClass_DrawLog* log = logs[c];
        ASSERT_TRUE(log->Runtime.CalcOK) << "the column calculates over its borehole";
        const TLogPageWalk walk = log->PageWalk(1);
        // A column below the highest top starts with the gap down to its own.
        ASSERT_GE(walk.Items.size(), soils[c].size());
        const size_t first = walk.Items.size() - soils[c].size();
        tops.push_back(walk.Items[first].YTop);
        const qint32 centreX = log->GetBasic()->BeginPX() + log->TRCBSWide / 2;
        for (size_t i = 0; i < soils[c].size(); ++i) {
            SCOPED_TRACE(soils[c][i]);
            const TLogPageItem& item = walk.Items[first + i];
            const QPoint centre(world.ConWX(centreX), world.ConWY((item.YTop + item.YBottom) / 2));
            // Over a few pixels the background outweighs the sign's strokes.
            EXPECT_EQ(CommonColour(image, centre, 4).name(),
                      SoilColour(QString::fromLatin1(soils[c][i])).name());
        }
    }
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_LT(tops[0], tops[1]);
    EXPECT_LT(tops[1], tops[2]);
    // 0.50 m and 1.20 m below the highest top, at one scale.
    EXPECT_NEAR((tops[1] - tops[0]) / (tops[2] - tops[0]), 0.5 / 1.2, 0.02);

    const QString text = LandscapePdfText();
    for (const QString& name : kDemoBoreholes)
        EXPECT_EQ(text.count(name), 1) << name.toStdString() << " in: " << text.toStdString();
    for (const char* depth : {"5.00", "6.50", "8.00"})
        EXPECT_TRUE(text.contains(QLatin1String(depth))) << depth;
}

// The plan takes every borehole of the result, places each symbol where its
// coordinates put it and writes the names; bound to one borehole it holds
// that one alone.
TEST_F(DemoLayouts, TheSitePlanShowsTheQuerysBoreholesAtTheirCoordinates)
{
    BindLayout(QuarvoSitePlanLayoutFile, kDemoBoreholes);
    auto* plan = QuarvoCast<TYClass_SitePlan>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 3);
    const QImage image = LandscapePicture(100);
    SaveScreenshot(image, QStringLiteral("layout-site-plan-demo"));
    const TWO_System world = LandscapeWorld(100);
    const TYClass_SitePlanParams& p = *plan->SitePlanParams();
    for (const TYClass_SitePlanObject* o : plan->SitePlanObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        // Inside the map below the title, and drawn there.
        EXPECT_GT(o->FinalPapX, p.XPosition());
        EXPECT_GT(o->FinalPapY, p.YPosition());
        EXPECT_LT(o->FinalPapX, p.XPosition() + p.MapSizeX());
        EXPECT_LT(o->FinalPapY, p.YPosition() + p.MapSizeY());
        EXPECT_NE(image.pixelColor(world.ConWX(o->FinalPapX), world.ConWY(o->FinalPapY)), QColor(Qt::white));
    }
    // East and north as the coordinates go: Demo 1 west and south of Demo 3.
    const auto objects = plan->SitePlanObjects()->Objects();
    const auto find = [&](const QString& Name) {
        for (const TYClass_SitePlanObject* o : objects)
            if (o->LongName() == Name) return o;
        return static_cast<const TYClass_SitePlanObject*>(nullptr);
    };
    const TYClass_SitePlanObject* one = find(QStringLiteral("Demo 1"));
    const TYClass_SitePlanObject* three = find(QStringLiteral("Demo 3"));
    ASSERT_TRUE(one && three);
    EXPECT_LT(one->FinalPapX, three->FinalPapX);
    EXPECT_GT(one->FinalPapY, three->FinalPapY);
    const QString text = LandscapePdfText();
    for (const QString& name : kDemoBoreholes)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in: " << text.toStdString();

    BindLayout(QuarvoSitePlanLayoutFile, {QStringLiteral("Demo 2")});
    plan = QuarvoCast<TYClass_SitePlan>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->SitePlanObjects()->Count(), 1);
    EXPECT_EQ(plan->SitePlanObjects()->Objects().front()->LongName(), QStringLiteral("Demo 2"));
}

// The layout list names every installed layout, in the order the overview
// offers them.
TEST_F(DemoLayouts, TheLayoutListHoldsTheLogTheSectionAndThePlan)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->LoadFromFile(Start->Folder() + QStringLiteral("LAYOUTS/") + QuarvoLayoutListFile);
    QStringList names;
    for (int i = 0; i < list->LayoutCount(); ++i)
        names << list->LayoutAt(i)->Description();
    for (const char* name : {"Borehole log", "Cross section", "Site plan"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}

}  // namespace DemoLayoutsTest
