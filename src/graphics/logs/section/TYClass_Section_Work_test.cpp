// The section work: start, stop and finish with the finish dialog, the
// reaction to a changed scene setting and the break-off of a legend scene.
#include "graphics/logs/section/SectionPageTestFixture_test.h"

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"

using namespace SectionPageTest;

namespace {

// The dialog's calls and its answer.
struct TFinishDialogSpy {
    int Calls = 0;
    bool LastMayChoose = true;
    bool Answer = true;
    bool ChosenLink = false;
    TFinishSectionDialog Dialog()
    {
        return [this](QObject*, TYClass_Section&, bool MayChoose, bool& LinkToObjects) {
            ++Calls;
            LastMayChoose = MayChoose;
            if (Answer) LinkToObjects = ChosenLink || LinkToObjects;
            return Answer;
        };
    }
};

// Scenes that need the location's data keep the link even when the user
// cancels; confirmed, the frames are linked and the placed count kept.
TEST_F(SectionPage, FinishingWithScenesThatNeedTheLinkKeepsItEvenWhenCancelled)
{
    AddColumnScene();  // stands in for a chart, which needs the link
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    Place(2, 400, 5);
    Section->SectionStart();
    ASSERT_TRUE(Section->WorkStarted);
    ASSERT_TRUE(Section->MustShowFinishSectionDialog());
    Section->SectionObjects()->LoadedUsedObjectCount = 0;
    TFinishDialogSpy spy;
    spy.Answer = false;
    EXPECT_FALSE(Section->FinishSection(true, spy.Dialog(), nullptr));
    EXPECT_EQ(spy.Calls, 1);
    EXPECT_FALSE(spy.LastMayChoose);
    EXPECT_TRUE(Section->SectionParams()->LinkToObjects());
    EXPECT_EQ(Section->SectionObjects()->LoadedUsedObjectCount, 0);
    EXPECT_EQ(b1->ObjectFrame->FrameParams()->ConnectionType(), YLSCon_Data) << "nothing else changed";

    // A stop asks nothing now that the link is set.
    Section->SectionStop(spy.Dialog(), nullptr);
    EXPECT_EQ(spy.Calls, 1);
    EXPECT_FALSE(Section->WorkStarted);

    // Without the need the user chooses; the frames follow the new mode.
    Section->SectionScenes()->FreeAll();
    AddScene(YLOT_DrawSectionObjectInfo);
    Section->SectionParams()->SetLinkToObjects(false);
    Section->SectionStart();
    EXPECT_FALSE(Section->MustShowFinishSectionDialog()) << "nothing needs the link";
    spy.Answer = true;
    spy.ChosenLink = true;
    const int changes = Doc->Changes;
    EXPECT_TRUE(Section->FinishSection(true, spy.Dialog(), nullptr));
    EXPECT_TRUE(spy.LastMayChoose);
    EXPECT_EQ(Section->SectionObjects()->LoadedUsedObjectCount, 2);
    EXPECT_EQ(b1->ObjectFrame->FrameParams()->ConnectionType(), YLSCon_Link);
    EXPECT_TRUE(b1->CanUsedForConstruction()) << "reloaded, linked";
    EXPECT_GT(Doc->Changes, changes);
}

// A start while working and a stop while not do nothing; a stop that needs
// the dialog stays at work when the dialog is cancelled.
TEST_F(SectionPage, StartAndStopOnlyChangeTheStateTheyLeave)
{
    TYClass_SectionScene* scene = AddColumnScene();
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TFinishDialogSpy spy;
    Section->SectionStop(spy.Dialog(), nullptr);
    EXPECT_EQ(spy.Calls, 0);
    Section->SectionStart();
    ASSERT_NE(Column(*b1, *scene), nullptr) << "the start builds the page";
    b1->SceneIDs()->AddID(49);
    Section->SectionStart();
    EXPECT_TRUE(b1->SceneIDs()->HasID(49)) << "a second start removes no unused scene ID";
    spy.Answer = false;
    Section->SectionStop(spy.Dialog(), nullptr);
    EXPECT_EQ(spy.Calls, 1);
    EXPECT_TRUE(Section->WorkStarted);
    Section->SectionStop(nullptr, nullptr);
    EXPECT_FALSE(Section->WorkStarted) << "no dialog counts as confirmed";
    Section->SectionStart();
    EXPECT_FALSE(b1->SceneIDs()->HasID(49));
}

// A ruler's change arranges the rulers only; a column's change places the
// object again, and 203 builds the column's pictures anew.
TEST_F(SectionPage, AChangedSceneSettingRebuildsWhatItTouches)
{
    TYClass_SectionScene* column = AddColumnScene();
    TYClass_SectionScene* ruler = AddScene(YLOT_DrawSectionObjectInfo);
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    Place(2, 400, 5);
    Section->SectionStart();
    auto* rulerElement = QuarvoCast<TYClass_DrawSectionObjectInfo>(Section->FindSceneElement(*ruler));
    ASSERT_NE(rulerElement, nullptr);
    auto firstText = [&] {
        return rulerElement->SectionObjectInfo()->SectionObjectTexts()->At<TYClass_SectionObjectText>(0);
    };
    b1->PapX = 9999;
    Section->SectionPropChange(ruler->SceneObject(), 201);
    EXPECT_EQ(firstText()->ObjectPosition(), 9999) << "the rulers were arranged";
    EXPECT_EQ(b1->PapX, 9999) << "the columns were not placed again";

    Section->SectionPropChange(column->SceneObject(), 205);
    EXPECT_EQ(b1->PapX, 9999) << "an action that concerns no element";
    QuarvoPtr<TYClass_SectionScene> stray = TY_Quarvo::CreateRoot<TYClass_SectionScene>();
    Section->SectionPropChange(stray.get(), 201);
    EXPECT_EQ(b1->PapX, 9999) << "a scene of no section";

    TYTest_DepthColumn* c = Column(*b1, *column);
    ASSERT_NE(c, nullptr);
    const int builds = c->PictureBuilds;
    Section->SectionPropChange(column, 201);
    EXPECT_EQ(b1->PapX, 1500);
    EXPECT_EQ(c->PictureBuilds, builds);
    Section->SectionPropChange(column, 203);
    EXPECT_GT(c->PictureBuilds, builds);
}

// A log scene's new column width reaches the columns with 210 only: the
// settings are copied for every action, the width follows with 210. A
// column without a depth range keeps the location at its elevation.
TEST_F(SectionPage, ALogScenesNewWidthReachesTheColumnsWith210)
{
    TYClass_SectionScene* log = AddScene(YLOT_DrawLog);
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    Section->SectionStart();
    auto* column = QuarvoCast<TYClass_DrawLog>(Section->FindObjectSceneElement(*b1, *log));
    ASSERT_NE(column, nullptr);
    // The fixture's type gives the column no depth range: the location
    // still stands at its elevation, on the section's y position.
    EXPECT_DOUBLE_EQ(Section->MaxElevation, 101.5);
    EXPECT_EQ(b1->PapY, 300);
    auto* settings = QuarvoCast<TYClass_Log>(log->SceneObject());
    ASSERT_NE(settings, nullptr);
    const qint32 width = column->TRCBSWide;
    settings->LogGraphic()->LogBorhole()->LogLayers()->SetLogWidth(width + 60);
    Section->SectionPropChange(log, 201);
    column = QuarvoCast<TYClass_DrawLog>(Section->FindObjectSceneElement(*b1, *log));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->TRCBSWide, width) << "not without 210";
    Section->SectionPropChange(log, 210);
    column = QuarvoCast<TYClass_DrawLog>(Section->FindObjectSceneElement(*b1, *log));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->TRCBSWide, width + 60);
}

// The projection parameters come from the leftmost frame's log: its
// station on the page and its elevation; without frames or log the answer
// says what was missing.
TEST_F(SectionPage, TheProjectionIsTakenFromTheLeftmostLog)
{
    auto projection = TY_Quarvo::CreateRoot<TYClass_ProjectionParams>();
    EXPECT_EQ(Section->SectionProjectionOK(*projection), 1) << "no frame";
    AddColumnScene();
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    Build();
    ASSERT_TRUE(b2->CanUsedForConstruction());
    EXPECT_EQ(Section->SectionProjectionOK(*projection), 2) << "a frame without a log gives no elevation";

    AddScene(YLOT_DrawLog);
    // B1 comes later in the graphic's list but stands left of B2.
    Place(1, 100, 5);
    Build();
    ASSERT_EQ(Section->SectionProjectionOK(*projection), 0);
    const TYL_ObjPKoord& at = Doc->GetGraphicPage()->ObjPosPoint;
    // B1 at 100 m, 1:1000: 1000 units from the log's point; 101.5 m.
    EXPECT_EQ(projection->PaperPosX(), 1000 + at.ObjPointX1);
    EXPECT_EQ(projection->PaperPosY(), at.ObjPointY1);
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), 10150);
}

// Breaking off a legend scene leaves the legend's drawing and takes the
// scene with its elements away.
TEST_F(SectionPage, ABrokenOffLegendSceneGoesWithItsElements)
{
    AddColumnScene();
    TYClass_SectionScene* legend = AddScene(YLOT_DrawGraphicLegend);
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    Section->SectionStart();
    ASSERT_NE(Section->FindSceneElement(*legend), nullptr);
    const quint8 id = legend->ID();
    Section->BreakOffLegendScene(*legend);
    EXPECT_EQ(Section->SectionScenes()->FindSceneByID(id), nullptr);
    EXPECT_FALSE(b1->SceneIDs()->HasID(id));
    EXPECT_EQ(b1->ObjectFrame->GetChildList()->Count(), 1) << "the column stays";
}

}  // namespace
