// The geothermal portal layout on the calculation's own fixture (SQLite in
// the plain run, the servers of the test set-up in the suites
// quarvo_graphicsoperations_<system>): the first frame's object graphics
// search around the point, and with "CreateSitePlan" the main site plan
// shows the locations the search kept, in a frame around the point.
#include "graphics/logs/GeothermicTestFixture_test.h"

#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace GeothermicTest;

const QString kGeothermicLayout = QStringLiteral(
    "SpecialFunction=VURIDERUVIDUZU\nObjectTypeDescriptor=GT\nDepthField=DEPTHTO\nSearchTable=GTLOC\n"
    "SearchXField=XC\nSearchYField=YC\nSearchX=10000\nSearchY=20000\n"
    "CalculationDistances=5000,1000,2000\nDepthIntervals=40,50,60\n");

class GeothermicLayoutBase : public GeothermicBase {
protected:
    void RegisterClasses() override
    {
        GeothermicBase::RegisterClasses();
        AddSitePlanTestClassRegistrations();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsOperationsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    void SetUp() override
    {
        GeothermicBase::SetUp();
        Access->InitQuarvoObjectsCache();
        SetQuarvoObjectLoader(Access.get());
        Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Project->SetPrjID(QStringLiteral("ABC123"));
        Project->SetPrjDatabaseName(db->DatabaseName());
        InstallQuarvoObjectGraphics();
    }
    void TearDown() override
    {
        SetQuarvoObjectGraphicPreparation(nullptr);
        TYClass_GraphicGroup::SetObjectGraphicsFactory({});
        Doc.reset();
        // The database leaves the program's list (the fixture frees it).
        if (Database) {
            TYClass_Databases* databases = QuarvoDatabases();
            db.reset(
                static_cast<TYClass_Database*>(databases->AtDelete(databases->IndexOf(Database)).release()));
            Database = nullptr;
        }
        FreeQuarvoApplication();
        SetQuarvoObjectLoader(nullptr);
        GeothermicBase::TearDown();
    }
    // The area of the calculation's fixture saved, the database made the
    // program's (the frame finds it by name), and a layout whose frame shows
    // the location First.
    void MakeLayout(const QString& Parameters)
    {
        SaveTheArea();
        const qint32 first = Save({"ABC123", "START", 20000, 20000, 100, 10, {}});
        CreateQuarvoApplication();
        Database = db.get();
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.release()));
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
        result->Objects()->AddLocationObject(QStringLiteral("ABC123"), first, QStringLiteral("START"));
        result->Projects()->AddProjectParams(*Project);
        frame->DATA_ConnectDataClassCalc(result.get(), nullptr, 0);
        Doc->GraphicExtConfig()->GraphicExtParameters()->SetText(Parameters);
    }
    TYClass_SitePlan* Plan() const { return dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan()); }

    QuarvoPtr<TYClass_ProjectParams> Project;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_Graphic> Doc;
};

class BindingSystemsGeothermic : public DatabaseTest::OnSystemUnderTest<GeothermicLayoutBase> {};

}  // namespace

TEST_F(BindingSystemsGeothermic, TheSitePlanShowsTheLocationsTheSearchKeptAroundThePoint)
{
    MakeLayout(kGeothermicLayout + QStringLiteral("CreateSitePlan=1\n"));
    TYClass_SitePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    Doc->IsBadGraph = false;
    GraphicOperations(*Doc).CALC_WASKGeothermic();
    EXPECT_FALSE(Doc->IsBadGraph);

    // The search kept B1 (900 m east) and B2 (1500 m north); the others lie
    // outside the radius, add nothing or belong to a project this user
    // may not see.
    const TYClass_SitePlanParams* p = plan->SitePlanParams();
    EXPECT_EQ(p->XCoordFieldName(), QStringLiteral("XC"));
    EXPECT_EQ(p->YCoordFieldName(), QStringLiteral("YC"));
    std::vector<std::pair<double, double>> placed;
    for (const TYClass_SitePlanObject* o : plan->SitePlanObjects()->Objects()) {
        EXPECT_EQ(o->ProjectID(), QStringLiteral("ABC123"));
        EXPECT_TRUE(o->IsInFinalPlan) << o->XCalcCoord();
        placed.emplace_back(o->XCalcCoord(), o->YCalcCoord());
    }
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::pair<double, double>>{{10000, 21500}, {10900, 20000}}));
    // The wanted frame: the point plus and minus the largest distance.
    EXPECT_DOUBLE_EQ(p->MinRP(), 5000);
    EXPECT_DOUBLE_EQ(p->MaxRP(), 15000);
    EXPECT_DOUBLE_EQ(p->MinHP(), 15000);
    EXPECT_DOUBLE_EQ(p->MaxHP(), 25000);
    EXPECT_LE(p->FinalMinR, 5000);
    EXPECT_GE(p->FinalMaxR, 15000);
}

TEST_F(BindingSystemsGeothermic, WithoutCreateSitePlanThePlanStaysEmpty)
{
    MakeLayout(kGeothermicLayout);
    GraphicOperations(*Doc).CALC_WASKGeothermic();
    ASSERT_NE(Plan(), nullptr);
    EXPECT_EQ(Plan()->SitePlanObjects()->Count(), 0);
    // The frame shows the calculation's object, which found B1 and B2.
    auto* frame = dynamic_cast<TYClass_SObjectFrame*>(Doc->GraphicObjects()->AtQuarvo(0));
    ASSERT_NE(frame, nullptr);
    const TYClass_LoadedQuarvoObject* shown = frame->GetDATA_FirstObject();
    ASSERT_NE(shown, nullptr);
    const TYClass_Table* found = shown->LoadedObject()->TABLES_FindTable(QStringLiteral("%SEARCHRESULT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRecordCount(), 2);
}
