// Fitting the page to the main cross section and the main site plan of a
// document, and the section's own page preparation through its graphic.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

struct TRecordingSink : IQuarvoGraphicWindowSink {
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    std::vector<std::pair<qint32, qint64>> Calls;
};

class PageFitting : public ::testing::Test {
protected:
    PageFitting()
    {
        AddSectionTestClassRegistrations();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGraphicsOperationsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->SetWindowSink(&Sink);
    }
    TYClass_Section* Section() const { return dynamic_cast<TYClass_Section*>(Doc->MasterCross()); }
    TYClass_SitePlan* Plan() const { return dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan()); }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
    TRecordingSink Sink;
};

TEST_F(PageFitting, TheFirstFormatHoldingTheSizeStrictlyBecomesThePage)
{
    TYClass_Section* section = Section();
    ASSERT_NE(section, nullptr);
    struct Case {
        bool KonfigurePage;
        QSize Size;
        bool Changed;
        QSize Page;
    };
    const Case cases[] = {
        {true, {2000, 2900}, true, {2100, 2970}},      // A4 upright
        {true, {2900, 2000}, true, {2970, 2100}},      // A4 turned
        {true, {2100, 2970}, true, {2970, 4200}},      // not strictly inside A4: A3
        {true, {30000, 20000}, true, {30000, 20000}},  // the unlimited format keeps the size
        {true, {100000, 100}, false, {1000, 1000}},    // no format holds it: nothing changes
        {false, {2000, 2900}, false, {1000, 1000}},    // the definition does not fit pages
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Size.width() << " x " << c.Size.height());
        GraphicEditing(*Doc).SetNewPage(1000, 1000);
        QCoreApplication::processEvents();
        Sink.Calls.clear();
        section->SectionParams()->SetKonfigurePage(c.KonfigurePage);
        // The section's paper size: its right edge and bottom.
        section->SchnittLCMM = c.Size.width();
        section->SchnittHCMM = c.Size.height();
        EXPECT_EQ(GraphicOperations(*Doc).SECTION_FitPage(), c.Changed);
        EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), c.Page);
        QCoreApplication::processEvents();
        // A new page tells the window (34 with 0 last); no change, no message at all.
        if (c.Changed) {
            ASSERT_FALSE(Sink.Calls.empty());
            EXPECT_EQ(Sink.Calls.back(), std::make_pair(34, qint64(0)));
        } else {
            EXPECT_TRUE(Sink.Calls.empty());
        }
    }
}

TEST_F(PageFitting, TheSitePlanFitsWithItsPositionAndSetsTheProjection)
{
    TYClass_SitePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    TYClass_SitePlanParams* p = plan->SitePlanParams();
    p->SetKonfigurePage(true);
    p->SetKonfigureProjection(true);
    p->SetXPosition(150);
    p->SetYPosition(100);
    p->SetMapScale(2500);
    p->FinalMinR = 3500000;
    p->FinalMaxH = 5600000;
    // 1850 + 150 by 2800 + 100: A4 upright.
    plan->PlanLCMM = 1850;
    plan->PlanHCMM = 2800;
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    EXPECT_TRUE(Doc->SITEPLAN_FitPage());
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2100, 2970));
    const TYClass_ProjectionParams* proj = Doc->GraphicPage()->ProjectionParams();
    EXPECT_EQ(proj->PaperPosX(), 150);
    EXPECT_EQ(proj->PaperPosY(), 100);
    EXPECT_EQ(proj->WorldPosX(), 350000000.0);
    EXPECT_EQ(proj->WorldPosY(), 560000000.0);
    EXPECT_EQ(proj->ScaleX(), 25.0);
    EXPECT_EQ(proj->ScaleY(), 25.0);
    EXPECT_TRUE(proj->XDirectionRight());
    EXPECT_FALSE(proj->YDirectionDown());
    EXPECT_TRUE(proj->UseProjection());

    // The same page again: no change, the projection still follows the plan.
    Doc->GraphicPage()->ProjectionParams()->SetScaleX(1);
    EXPECT_FALSE(Doc->SITEPLAN_FitPage()) << "the page is A4 already";
    EXPECT_EQ(proj->ScaleX(), 25.0);
    // A sub-plan with objects does not keep the main plan from fitting.
    auto* sub = dynamic_cast<TYClass_SitePlan*>(
        Doc->SubSiteplans()->AddClassToCollection(TYClass_Graphic::kSitePlanClassID));
    ASSERT_NE(sub, nullptr);
    sub->SitePlanObjects()->AddClassToCollection<TYClass_SitePlanObject>();
    plan->PlanLCMM = 2800;
    plan->PlanHCMM = 1900;
    EXPECT_TRUE(Doc->SITEPLAN_FitPage());
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2970, 2100));
    // A plan that does not configure the page changes nothing at all.
    p->SetKonfigurePage(false);
    Doc->GraphicPage()->ProjectionParams()->SetScaleX(1);
    EXPECT_FALSE(Doc->SITEPLAN_FitPage());
    EXPECT_EQ(proj->ScaleX(), 1.0);
}

TEST_F(PageFitting, TheSectionsProjectionFollowsItsDefinitionWhenAFormatHoldsIt)
{
    TYClass_Section* section = Section();
    ASSERT_NE(section, nullptr);
    TYClass_SectionParams* p = section->SectionParams();
    p->SetKonfigurePage(true);
    p->SetKonfigureProjection(true);
    section->MaxElevation = 101.5;
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    section->SchnittLCMM = 100000;  // no format holds it
    section->SchnittHCMM = 100;
    Doc->GraphicPage()->ProjectionParams()->SetWorldPosY(-1);
    EXPECT_FALSE(GraphicOperations(*Doc).SECTION_FitPage());
    EXPECT_EQ(Doc->GraphicPage()->ProjectionParams()->WorldPosY(), -1.0) << "nothing changed";
    section->SchnittLCMM = 2000;
    section->SchnittHCMM = 2900;
    EXPECT_TRUE(GraphicOperations(*Doc).SECTION_FitPage());
    EXPECT_EQ(Doc->GraphicPage()->ProjectionParams()->WorldPosY(), 10150.0);
}

TEST_F(PageFitting, TheSectionsPagePreparationFitsThroughItsGraphic)
{
    TYClass_Section* section = Section();
    ASSERT_NE(section, nullptr);
    auto* role = dynamic_cast<IQuarvoGraphicSectionPage*>(Doc.get());
    ASSERT_NE(role, nullptr) << "the document offers the page role to its section";
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    int filled = 0;
    role->SECTION_PreparePage(2900, 2000, true, [&](TYClass_ProjectionParams& Params) {
        EXPECT_EQ(&Params, Doc->GraphicPage()->ProjectionParams());
        ++filled;
    });
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2970, 2100));
    EXPECT_EQ(filled, 1);
    // Without fitting the page stays; without a filler only the page changes.
    role->SECTION_PreparePage(2000, 2900, false, {});
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2970, 2100));
    role->SECTION_PreparePage(2000, 2900, true, {});
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2100, 2970));
}

// The plan's own work prepares the page: placing its locations fits the page
// through the document, moving the plan fits it again, and while a listed
// plan has locations the master plan leaves the page alone.
TEST_F(PageFitting, TheMasterPlansWorkFitsThePageWhileNoListedPlanHasLocations)
{
    TYClass_SitePlan* plan = Plan();
    ASSERT_NE(plan, nullptr);
    TYClass_SitePlanParams* p = plan->SitePlanParams();
    p->SetKonfigurePage(true);
    p->SetKonfigureProjection(true);
    p->SetXPosition(150);
    p->SetYPosition(100);
    p->SetMapScale(2500);
    // 462.5 m by 700 m at 1:2,500: 1850 by 2800 page units.
    p->SetFinalExtent({3500000, 3500462.5, 5600000, 5600700});
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    plan->CheckSitePlanPositions(sitecfl_CoordFrame);
    EXPECT_EQ(plan->PlanLCMM, 1850);
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2100, 2970)) << "A4 upright";
    const TYClass_ProjectionParams* proj = Doc->GraphicPage()->ProjectionParams();
    EXPECT_EQ(proj->PaperPosX(), 150);
    EXPECT_EQ(proj->WorldPosY(), 560070000.0);
    EXPECT_EQ(proj->ScaleX(), 25.0);

    // Moved right by 1850: 3850 by 2900 needs A3 turned.
    plan->SetSitePlanPosition(2000, 100);
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(4200, 2970));
    EXPECT_EQ(proj->PaperPosX(), 2000);

    // A listed plan with a location: the master plan asks the document and
    // keeps its hands off the page.
    auto* sub = dynamic_cast<TYClass_SitePlan*>(
        Doc->SubSiteplans()->AddClassToCollection(TYClass_Graphic::kSitePlanClassID));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(plan->AllowPreparePage());
    sub->SitePlanObjects()->AddClassToCollection<TYClass_SitePlanObject>();
    EXPECT_FALSE(plan->AllowPreparePage());
    EXPECT_FALSE(sub->AllowPreparePage()) << "a listed plan never prepares the page";
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    plan->CheckSitePlanPositions(sitecfl_CoordFrame);
    plan->SetSitePlanPosition(150, 100);
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(1000, 1000));
    EXPECT_FALSE(plan->PreparePage());
    // Without locations there the master plan may again.
    sub->SitePlanObjects()->FreeAll();
    EXPECT_TRUE(plan->PreparePage());
    EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(2100, 2970));
}

}  // namespace
