// Fitting the page to the main cross section and the main site plan, on
// definitions that offer the fitting role.
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/IQuarvoPageFitting.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A definition whose answers are plain fields a test sets. It derives from TY_Quarvo so that the
// class registry can create it, and from the role so that the fitting finds it by dynamic_cast.
class TYTest_FittedDefinition : public TY_Quarvo, public IQuarvoPageFitting {
    QUARVO_CLASS(TYTest_FittedDefinition, TY_Quarvo)
public:
    bool PAGEFIT_KonfigurePage() const override { return KonfigurePage; }
    bool PAGEFIT_KonfigureProjection() const override { return KonfigureProjection; }
    QSize PAGEFIT_Size() const override { return Size; }
    // Only counts the calls, which shows whether the projection step was reached even when the
    // page stayed the same.
    void PAGEFIT_PrepareProjection(TYClass_Graphic&) override { ++Projections; }
    bool KonfigurePage = true;
    bool KonfigureProjection = false;
    // A default QSize is -1 by -1, so a test has to set a size before it fits the page.
    QSize Size;
    int Projections = 0;
};
QUARVO_CLASS_IMPL(TYTest_FittedDefinition)

// The main site plan: a class of its own (a class has one ID).
class TYTest_FittedSitePlan : public TYTest_FittedDefinition {
    QUARVO_CLASS(TYTest_FittedSitePlan, TYTest_FittedDefinition)
};
QUARVO_CLASS_IMPL(TYTest_FittedSitePlan)

struct TRecordingSink : IQuarvoGraphicWindowSink {
    // Appended in order of arrival, so the last entry is the latest message.
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    std::vector<std::pair<qint32, qint64>> Calls;
};

class PageFitting : public ::testing::Test {
protected:
    PageFitting()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        RegisterQuarvoCoreClasses();
        // Both test classes take the IDs of the section and the site plan before the document is
        // created, so the document gets them as its main definitions.
        RegisterQuarvoClass<TYTest_FittedDefinition>(TYClass_Graphic::kSectionClassID);
        RegisterQuarvoClass<TYTest_FittedSitePlan>(TYClass_Graphic::kSitePlanClassID);
        RegisterQuarvoClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->SetWindowSink(&Sink);
    }
    // Declared first: it is in place before the constructor body registers classes, and it is
    // destroyed after the document.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
    TRecordingSink Sink;
};

TEST_F(PageFitting, TheFirstFormatHoldingTheSizeStrictlyBecomesThePage)
{
    auto* section = dynamic_cast<TYTest_FittedDefinition*>(Doc->MasterCross());
    ASSERT_NE(section, nullptr);
    struct Case {
        bool KonfigurePage;
        QSize Size;
        bool Changed;
        QSize Page;
    };
    // Lengths are tenths of a millimetre, so A4 is 2100 x 2970. A size equal to the format in both
    // directions already moves on to A3.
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
        // Every case starts from the same page, which none of the expected formats equals, so a
        // change can't be hidden by the case before.
        Doc->SetNewPage(1000, 1000);
        // Window messages are posted and arrive through the event loop. Those of the reset are
        // delivered here and then cleared, or they would count for the case under test.
        QCoreApplication::processEvents();
        Sink.Calls.clear();
        section->KonfigurePage = c.KonfigurePage;
        section->Size = c.Size;
        EXPECT_EQ(Doc->SECTION_FitPage(), c.Changed);
        EXPECT_EQ(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), c.Page);
        QCoreApplication::processEvents();
        // A new page tells the window (34 with 0 last); no change, no message at all.
        if (c.Changed) {
            ASSERT_FALSE(Sink.Calls.empty());
            // Only the last message is compared, as setting the page may send others ahead of it.
            EXPECT_EQ(Sink.Calls.back(), std::make_pair(34, qint64(0)));
        } else {
            EXPECT_TRUE(Sink.Calls.empty());
        }
    }
}

TEST_F(PageFitting, AFittingPageIsKeptAndTheProjectionPreparedOnRequest)
{
    // The cast to the base test class works for the site plan too, since its class derives from
    // it.
    auto* plan = dynamic_cast<TYTest_FittedDefinition*>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    plan->Size = QSize(2000, 2900);
    plan->KonfigureProjection = true;
    Doc->SetNewPage(1000, 1000);
    EXPECT_TRUE(Doc->SITEPLAN_FitPage());
    EXPECT_FALSE(Doc->SITEPLAN_FitPage()) << "the page is A4 already";
    // Two calls, two projections: the second changed no page and returned false, yet still
    // prepared the projection.
    EXPECT_EQ(plan->Projections, 2);
    plan->KonfigureProjection = false;
    Doc->SITEPLAN_FitPage();
    EXPECT_EQ(plan->Projections, 2);
}

}  // namespace
