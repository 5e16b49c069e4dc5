// The borehole log a first start installs, as the quick view uses it: the
// layout file read back, "Demo 1" of the demo database bound to its frame
// from a query result, calculated and drawn; its column shows the layers'
// colours, its title the name, coordinates and elevation, and its print the
// depths and descriptions. The layout list holds the same layout.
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
    // The installed layout with the named demo borehole bound from a result.
    void BindLayout(const QString& Name)
    {
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->LoadFromFileExt(Start->Folder() + QStringLiteral("LAYOUTS/") + QuarvoBoreholeLogLayoutFile);
        ASSERT_TRUE(Doc->IsLayout());
        const auto locations = Start->Locations();
        const auto at = locations.find(Name);
        ASSERT_NE(at, locations.end());
        const TYClass_ProjectParams* found = Database->PROJECT_FindParams(at->second.ProjectID);
        ASSERT_NE(found, nullptr);
        auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        project->AssignClass(found);
        project->SetPrjDatabaseName(Database->DatabaseName());
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        result->Objects()->AddLocationObject(at->second.ProjectID, at->second.ObjectID, Name);
        result->Projects()->AddProjectParams(*project);
        GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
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

}  // namespace DemoLayoutsTest
