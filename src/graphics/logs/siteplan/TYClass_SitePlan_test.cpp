/*
 * Tests the site plan classes in three settings: their registration, a plan standing alone and a
 * plan inside a graphic document. The registration tests fill a class registry of their own, while
 * the others start from the shared SitePlanTest fixture and its plan. Much of the checking goes
 * through stored bytes: an object is written, read back and compared, or a damaged form is loaded
 * and the target must stay as it was. WorkStarted is the switch to watch, since it decides whether
 * a plan shows its children, can be broken off and gets layers.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/SitePlanTestFixture_test.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace {

// The graphics libraries register in the graphics group, which the core's
// checks do not make again: here they go with the core group.
void RegisterSitePlanClassesForTheChecks()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoGraphicsLogsSitePlanClasses();
}

// Derives from the plain test class instead of SitePlanTest because it fills a registry itself.
// Members are built before the constructor body runs, so Registry and Texts already exist when the
// first registration is added.
class SitePlanClassChecks : public ::testing::Test {
protected:
    SitePlanClassChecks()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        // Has to stand before RegisterQuarvoCoreClasses, which runs the core group; a function
        // added after that call would come too late for it.
        AddQuarvoClassRegistration(qcg_Core, &RegisterSitePlanClassesForTheChecks);
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(SitePlanClassChecks, EveryClassIsBoundDeclaredAndSurvivesEveryForm)
{
    // Comparing with an empty list instead of a flag makes a failure print the entries that
    // disagree.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    // The classes are taken from the registration function itself, so a class added there is
    // checked here without a second list to maintain.
    const std::vector<TY_ClassInfo*> classes =
        ClassesOfRegistration(&RegisterQuarvoGraphicsLogsSitePlanClasses);
    // Guards the two checks below: with an empty class list they would have nothing to examine and
    // would pass.
    EXPECT_GE(classes.size(), 9u);
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

class SitePlanModel : public SitePlanTest {};

TEST_F(SitePlanModel, DefaultsOfANewPlan)
{
    const TYClass_SitePlanParams& p = Params();
    EXPECT_DOUBLE_EQ(p.MapScale(), 25000);
    EXPECT_TRUE(p.RoundMapLimits());
    EXPECT_DOUBLE_EQ(p.RoundStep(), 1000);
    EXPECT_EQ(p.CTPMaxTickLen(), 15);
    EXPECT_TRUE(p.CTPTickToSymbolCenter());
    EXPECT_TRUE(p.KonfigurePage());
    EXPECT_TRUE(p.KonfigureProjection());
    EXPECT_TRUE(p.CTPTextAlignToTick());
    EXPECT_DOUBLE_EQ(p.CoordFactor(), 1);
    EXPECT_EQ(p.MapSizeX(), 1000);
    EXPECT_EQ(p.MapSizeY(), 1000);
    EXPECT_EQ(p.MapScaleConstrains(), QStringLiteral("1,2,5"));
    EXPECT_EQ(p.XCoordFieldName(), QStringLiteral("XCOORD"));
    EXPECT_EQ(p.YCoordFieldName(), QStringLiteral("YCOORD"));
    // An unnamed parameter set captions itself with two resource texts joined by a slash.
    EXPECT_EQ(p.GetUserClassName(), GetResString(1120) + QStringLiteral(" / ") + GetResString(1256));
    ASSERT_NE(p.SiteplanCalculationOptions(), nullptr);
    EXPECT_EQ(p.TreeChildren().size(), 1u);
    // Without a name the plan shows resource text 2397; once a name is set, the name replaces it.
    EXPECT_EQ(Plan->GetUserClassName(), GetResString(2397));
    Plan->SetSitePlanName(QStringLiteral("North field"));
    EXPECT_EQ(Plan->GetUserClassName(), QStringLiteral("North field"));
    EXPECT_DOUBLE_EQ(Plan->MapScreenScale, 1.0);
    EXPECT_EQ(Plan->MapScaleFactor, 1);
    EXPECT_TRUE(Plan->PrevShowNames);
    // The tree shows the children only while the work runs.
    EXPECT_TRUE(Plan->TreeChildren().empty());
    // The three children are the objects, the parameters and the scenes, in the order the tree
    // test further down checks by pointer. The project list is not among them.
    Plan->WorkStarted = true;
    EXPECT_EQ(Plan->TreeChildren().size(), 3u);
}

TEST_F(SitePlanModel, ANewSceneSetHasTheFourDefaultScenesFrameFirst)
{
    // The set is made without a plan, so the four scenes must come from the set itself.
    auto scenes = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    const std::vector<TYClass_SitePlanScene*> made = scenes->Scenes();
    struct TRow {
        quint16 NameRes;
        TYL_OType Kind;
        qint32 Image;
    };
    // The rows follow the order of the scenes. The image expected for the line scene depends on
    // the enumerator: 12 when YLOT_DrawLine is 25, otherwise 0.
    const TRow want[] = {{1476, YLOT_DrawRectangle, 94},
                         {1455, YLOT_DrawSymbol, 19},
                         {1468, YLOT_DrawLine, 25 == YLOT_DrawLine ? 12 : 0},
                         {1360, YLOT_DrawText, 50}};
    // Must stop the test on failure, because the loop and the checks after it index four scenes.
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i]->SceneName(), GetResString(want[i].NameRes));
        EXPECT_EQ(made[i]->SceneType(), want[i].Kind);
        EXPECT_EQ(made[i]->GetImageIndex(), want[i].Image);
        EXPECT_EQ(made[i]->UserWide(), -1);
        EXPECT_TRUE(made[i]->Visible());
        EXPECT_EQ(made[i]->GraphicLayerID(), 0);
    }
    // The macro is compared as stored; nothing expands it at this point.
    EXPECT_EQ(QuarvoCast<TYClass_TextOut>(made[3]->SceneObject())->TextParams()->Text(),
              QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(made[0]->TreeChildren().size(), 3u);
    EXPECT_EQ(made[1]->TreeChildren().size(), 4u);
    EXPECT_EQ(made[2]->TreeChildren().size(), 1u);

    // A stored set with one scene comes back with that one only.
    scenes->FreeCollectionItem(made[3]);
    // The vector made is a copy of the pointers, so its entries 1 to 3 must not be used after
    // these calls. What remains in the set is the rectangle scene.
    scenes->FreeCollectionItem(made[2]);
    scenes->FreeCollectionItem(made[1]);
    const QByteArray bytes = Bytes(*scenes);
    QuarvoPtr<TYClass_SitePlanScenes> loaded = Loaded<TYClass_SitePlanScenes>(bytes);
    // A new set starts with four scenes, so loading has to replace them: one stored scene must
    // give a size of 1, not 5.
    ASSERT_EQ(loaded->Scenes().size(), 1u);
    EXPECT_EQ(loaded->Scenes()[0]->SceneType(), YLOT_DrawRectangle);
    EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(loaded.get()));
    // An unknown element is kind 0 with image 1.
    loaded->Scenes()[0]->SetSceneObject(TY_Quarvo::CreateRoot<TYClass_Font>());
    EXPECT_EQ(loaded->Scenes()[0]->SceneType(), YLOT_Null);
    EXPECT_EQ(loaded->Scenes()[0]->GetImageIndex(), 1);
}

TEST_F(SitePlanModel, ASecondTagLineIsNotOffered)
{
    TYClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    // Asks the set anew at each call, so the same lambda serves before and after the line scene is
    // removed.
    auto kinds = [scenes] {
        std::vector<TYL_OType> k;
        for (const TSitePlanSceneKind& row : scenes->NewItemKinds())
            k.push_back(row.Kind);
        return k;
    };
    ASSERT_TRUE(Plan->HasAnstrichScene());
    // A rectangle, a symbol and a text scene exist too, yet those kinds are still offered. The
    // limit of one applies to the line kind alone.
    EXPECT_EQ(kinds(), (std::vector<TYL_OType>{YLOT_DrawRectangle, YLOT_DrawSymbol, YLOT_DrawText}));
    // Index 2 is the line scene of the default order. Once it is gone its kind returns at the end
    // of the offer, not at its place among the scenes.
    scenes->FreeCollectionItem(scenes->Scenes()[2]);
    EXPECT_FALSE(Plan->HasAnstrichScene());
    EXPECT_EQ(kinds(),
              (std::vector<TYL_OType>{YLOT_DrawRectangle, YLOT_DrawSymbol, YLOT_DrawText, YLOT_DrawLine}));
}

TEST_F(SitePlanModel, SmallestStepCountOfTheFramesThatUseOne)
{
    TYClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    // 0 means that no frame uses a step count, although a rectangle scene with a grid exists.
    EXPECT_EQ(Plan->MinGridStepCount(), 0);
    TYClass_SitePlanGrid* first = scenes->Scenes()[0]->Frame()->Grid();
    first->SetUseStepCount(true);
    first->SetStepCount(7);
    TYClass_SitePlanGrid* second =
        Plan->AddScene(QStringLiteral("Frame 2"), YLOT_DrawRectangle)->Frame()->Grid();
    // Setting a count does not switch its use on. With 7 in use and 3 merely set the minimum stays
    // 7; after the second grid's switch is on it becomes 3.
    second->SetStepCount(3);
    EXPECT_EQ(Plan->MinGridStepCount(), 7);
    second->SetUseStepCount(true);
    EXPECT_EQ(Plan->MinGridStepCount(), 3);
}

TEST_F(SitePlanModel, ObjectsSortByEastingAndAreFoundByNumberAndMapPosition)
{
    AddObject(100, 0, QStringLiteral("West"));
    AddObject(300, 0, QStringLiteral("East"));
    AddObject(200, 0, QStringLiteral("Middle"));
    // The order is checked on a reloaded plan. The objects went in as 100, 300, 200 and are
    // expected as 300, 200, 100, so the largest easting comes first.
    QuarvoPtr<TYClass_SitePlan> loaded = Loaded<TYClass_SitePlan>(Bytes(*Plan));
    const std::vector<TYClass_SitePlanObject*> objects = loaded->SitePlanObjects()->Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]->LongName(), QStringLiteral("East"));
    EXPECT_EQ(objects[2]->LongName(), QStringLiteral("West"));
    EXPECT_EQ(objects[0]->GetUserClassName(), QStringLiteral("East"));
    EXPECT_DOUBLE_EQ(loaded->SitePlanObjects()->ObjectsMinR, 100);
    EXPECT_DOUBLE_EQ(loaded->SitePlanObjects()->ObjectsMaxR, 300);

    // The project ID is matched in any case. Number 3 is Middle, the third object added, so the
    // number follows the order of adding while the index 1 follows the sorting.
    EXPECT_EQ(loaded->ReturnBrg(QStringLiteral("prj001"), 3), objects[1]);
    EXPECT_EQ(loaded->ReturnBrg(QStringLiteral("PRJ001"), 9), nullptr);

    // Left and top belong to the rectangle, right and bottom do not; the
    // last one that lies inside wins.
    objects[0]->MapPapX = 10;
    objects[0]->MapPapY = 10;
    objects[1]->MapPapX = 14;
    objects[1]->MapPapY = 14;
    objects[2]->MapPapX = 15;
    objects[2]->MapPapY = 10;
    // Starts at a value that neither a hit nor a miss gives, so each result must really have been
    // written: the position on a hit, -1 on a miss.
    int index = -2;
    // The size counts to both sides of the point: 10 and 5 give 5 to below 15. The objects at 10
    // and 14 lie inside and the one at x = 15 does not, so the later of the two, index 1, is
    // returned.
    EXPECT_EQ(loaded->FirstInRect(QPoint(10, 10), 5, index), objects[1]);
    EXPECT_EQ(index, 1);
    // Around 15 the range is 10 to below 20. All three objects lie inside, the first one exactly
    // on the left and top edge, and the last one wins.
    EXPECT_EQ(loaded->FirstInRect(QPoint(15, 15), 5, index), objects[2]);
    EXPECT_EQ(loaded->FirstInRect(QPoint(100, 100), 5, index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST_F(SitePlanModel, LayerIDsOfTheScenes)
{
    std::vector<TYClass_SitePlanScene*> scenes = Plan->SitePlanScenes()->Scenes();
    scenes[1]->SetGraphicLayerID(4);
    scenes[3]->SetGraphicLayerID(7);
    // The text keeps a place for each scene, with 0 for a scene without a layer. The list filled
    // by GetLayerNumbers leaves the zeros out, so it holds just 4 and 7.
    EXPECT_EQ(Plan->GetLayersIDs(), QStringLiteral("0,4,0,7"));
    auto ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
    Plan->GetLayerNumbers(*ids);
    ASSERT_EQ(ids->Count(), 2);
    EXPECT_EQ(ids->GetID(0), 4u);
    EXPECT_EQ(ids->GetID(1), 7u);
    Plan->ResetLayerIDs();
    EXPECT_EQ(Plan->GetLayersIDs(), QStringLiteral("0,0,0,0"));
    // Breaking off needs an object in the plan and work that is not running; the lines below meet
    // and then break these conditions one after the other.
    EXPECT_FALSE(Plan->CanBreakoff());
    AddObject(1, 1);
    EXPECT_TRUE(Plan->CanBreakoff());
    Plan->WorkStarted = true;
    EXPECT_FALSE(Plan->CanBreakoff());
}

TEST_F(SitePlanModel, ACopyInAListMovesByAHundred)
{
    Params().SetXPosition(10);
    Params().SetYPosition(20);
    // The plan itself plays the copy here: its position goes from 10 and 20 to 110 and 120.
    Plan->AfterUserDuplicateCollectionItem(nullptr);
    EXPECT_EQ(Params().XPosition(), 110);
    EXPECT_EQ(Params().YPosition(), 120);
}

TEST_F(SitePlanModel, CalculatedCoordinatesComeIntoTheMeridiansStrip)
{
    TYClass_SitePlanObject* o = AddObject(3500000, 5600000);
    // A location without an easting; it must pass through the conversion without becoming a number
    // and without disturbing the range of the others.
    TYClass_SitePlanObject* none = AddObject(std::numeric_limits<double>::quiet_NaN(), 5600000);
    // Clears the calculated value, so that finding 3500000 afterwards proves that TransGauss wrote
    // it.
    o->SetXCalcCoord(0);
    Plan->TransGauss();
    EXPECT_DOUBLE_EQ(o->XCalcCoord(), 3500000);
    EXPECT_DOUBLE_EQ(o->YCalcCoord(), 5600000);
    // Strip 4 (meridian 12): the easting carries the zone 4, and the way
    // back into strip 3 gives the stored pair.
    Params().SetMeridian(12);
    Plan->TransGauss();
    // The millions digit of a Gauss-Krueger easting is the zone, so an easting of the form 4xxxxxx
    // divides down to 4.
    EXPECT_EQ(qint64(o->XCalcCoord()) / 1000000, 4);
    double e = 0;
    double n = 0;
    // Mind the order: the northing goes in before the easting, but the easting comes out first.
    // Meridian 9 is the centre of strip 3, where the stored pair belongs.
    GKToMeridian(9, o->YCalcCoord(), o->XCalcCoord(), e, n);
    EXPECT_NEAR(e, 3500000, 1e-3);
    EXPECT_NEAR(n, 5600000, 1e-3);
    EXPECT_TRUE(std::isnan(none->XCalcCoord()));
    // With one usable easting the range would have no width, so its minimum lies 50 below that
    // easting. With the eastings 100 to 300 of the sorting test it is the smallest easting itself.
    EXPECT_DOUBLE_EQ(Plan->SitePlanObjects()->ObjectsMinR, o->XCalcCoord() - 50);
}

TEST_F(SitePlanModel, DocumentLinksMoveProjectsOrDatabases)
{
    auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("PRJ001"));
    project->SetPrjDatabaseName(QStringLiteral("Old"));
    Plan->ProjectList()->AddProjectParams(*project);
    TYClass_SitePlanObject* moved = AddObject(1, 1);
    TYClass_SitePlanObject* other = AddObject(2, 2);
    // An object of a foreign project, which neither of the two changes may touch.
    other->SetProjectID(QStringLiteral("PRJ777"));
    auto info = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    // With just a target database the entries of the project list change their database name, and
    // the objects keep their project ID.
    info->SetDstDatabasename(QStringLiteral("New"));
    Plan->ChangeInternalDocumentLinks(*info);
    EXPECT_EQ(Plan->ProjectList()->ProjectParams(0)->PrjDatabaseName(), QStringLiteral("New"));
    EXPECT_EQ(moved->ProjectID(), QStringLiteral("PRJ001"));
    // Both IDs: the locations of the old project follow (no entry of it in
    // the list needs the database here).
    Plan->ProjectList()->RemoveProjectParams(QStringLiteral("PRJ001"));
    // The same change object is used again, now with both project IDs. The source is written in
    // lower case and must still match PRJ001.
    info->SetSrcProjectID(QStringLiteral("prj001"));
    info->SetDstProjectID(QStringLiteral("PRJ002"));
    Plan->ChangeInternalDocumentLinks(*info);
    EXPECT_EQ(moved->ProjectID(), QStringLiteral("PRJ002"));
    EXPECT_EQ(other->ProjectID(), QStringLiteral("PRJ777"));
}

// ---- In a graphic ------------------------------------------------------------------------

class SitePlanInGraphic : public SitePlanTest {
protected:
    SitePlanInGraphic()
    {
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Master = QuarvoCast<TYClass_SitePlan>(Doc->MasterSitePlan());
    }
    QuarvoPtr<TYClass_Graphic> Doc;
    // Borrowed from Doc, which owns the plan, so it must not be used once Doc is gone. Each test
    // first asserts that it is not null.
    TYClass_SitePlan* Master = nullptr;
};

TEST_F(SitePlanInGraphic, ALayoutOverviewPlanIsStoredWithoutItsObjectsAndProjects)
{
    ASSERT_NE(Master, nullptr);
    // Both this flag and the plan's own overview flag are needed to leave the data out. The end of
    // the test clears this one alone, and the object is stored again.
    Doc->SetIsLayout(true);
    Master->SetUseInLayoutOverview(true);
    TYClass_SitePlanObject* o = Master->SitePlanObjects()->AddObject();
    o->SetLongName(QStringLiteral("Kept-in-memory"));
    auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("PRJ042"));
    Master->ProjectList()->AddProjectParams(*project);
    // Two ways of storing are tried: the plan by itself as XML and the whole document as a binary
    // stream.
    const QString xml = Master->SaveToClassXMLString();
    const QByteArray bytes = Bytes(*Doc);
    for (const QByteArray& form : {bytes, xml.toUtf8()}) {
        EXPECT_FALSE(form.contains("Kept-in-memory"));
        EXPECT_FALSE(form.contains("PRJ042"));
        // A search by bytes does not find text stored in 16-bit characters, so the name is also
        // looked for with the bytes read as UTF-16.
        EXPECT_FALSE(QString::fromUtf16(reinterpret_cast<const char16_t*>(form.constData()), form.size() / 2)
                         .contains(QStringLiteral("Kept-in-memory")));
    }
    // Still there afterwards, in their places.
    ASSERT_EQ(Master->SitePlanObjects()->Count(), 1);
    EXPECT_EQ(Master->ProjectList()->Count(), 1);
    // Saving must leave both lists at their positions; taking them out and appending them again
    // would change the order of the children.
    EXPECT_EQ(Master->IndexOf(Master->SitePlanObjects()), 0);
    EXPECT_EQ(Master->IndexOf(Master->ProjectList()), 1);
    QuarvoPtr<TYClass_Graphic> loaded = Loaded<TYClass_Graphic>(bytes);
    auto* plan = QuarvoCast<TYClass_SitePlan>(loaded->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(plan->ProjectList()->Count(), 0);
    EXPECT_EQ(plan->SitePlanScenes()->Scenes().size(), 4u);

    // Not a layout (or not an overview plan): everything is stored.
    Doc->SetIsLayout(false);
    QuarvoPtr<TYClass_Graphic> whole = Loaded<TYClass_Graphic>(Bytes(*Doc));
    EXPECT_EQ(QuarvoCast<TYClass_SitePlan>(whole->MasterSitePlan())->SitePlanObjects()->Count(), 1);
}

// The master plan is the graphic's child, not the list's, yet the list's
// tree shows it first: there the user reaches its parts once its work runs.
TEST_F(SitePlanInGraphic, TheListsTreeShowsTheMasterFirstAndItsPartsOnceTheWorkRuns)
{
    ASSERT_NE(Master, nullptr);
    auto* list = QuarvoCast<TYClass_Siteplans>(Doc->SubSiteplans());
    ASSERT_NE(list, nullptr);
    TYClass_SitePlan* own = list->AddClassToCollection<TYClass_SitePlan>();
    // Even with the sort number 0 the list's own plan must come after the master.
    own->SortID = 0;
    RecordingTreeHandler tree;
    Doc->TreeViewUI_AddRootClassTree(&tree);
    // Returns the objects of the live child nodes in tree order. An object without a node gives an
    // empty list, the same answer as a node without children.
    const auto shown = [&tree](TY_Quarvo* Object) {
        std::vector<TY_Quarvo*> objects;
        if (!Object->TreeViewUI_HasConnection()) return objects;
        for (RecordingTreeHandler::Node* n : tree.N(Object->TreeViewUI_TreeNode())->Children)
            if (n->Alive) objects.push_back(n->Object);
        return objects;
    };
    EXPECT_EQ(shown(list), (std::vector<TY_Quarvo*>{Master, own}));
    EXPECT_TRUE(shown(Master).empty()) << "no work runs yet";
    Master->WorkStarted = true;
    // After the flag is set the child nodes are refreshed, so that the tree asks the plan for its
    // children again.
    Master->TreeViewUI_RefreshChildNodes(false);
    EXPECT_EQ(shown(Master), (std::vector<TY_Quarvo*>{Master->SitePlanObjects(), Master->SitePlanParams(),
                                                      Master->SitePlanScenes()}));
    EXPECT_EQ(shown(Master->SitePlanParams()),
              (std::vector<TY_Quarvo*>{Master->SitePlanParams()->SiteplanCalculationOptions()}));
    // The tree handler is a local that dies before the document of the fixture, so the document
    // has to let go of it here.
    Doc->TreeViewUI_ClearConnection();
    EXPECT_FALSE(Master->TreeViewUI_HasConnection());
}

TEST_F(SitePlanInGraphic, TheListShowsTheMasterFirstAndDeletesOwnPlansAfterAsking)
{
    ASSERT_NE(Master, nullptr);
    auto* list = QuarvoCast<TYClass_Siteplans>(Doc->SubSiteplans());
    ASSERT_NE(list, nullptr);
    TYClass_SitePlan* own = list->AddClassToCollection<TYClass_SitePlan>();
    const std::vector<TYClass_Siteplans::TListedPlan> listed = list->ListedPlans();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Plan, Master);
    EXPECT_EQ(listed[0].SortPosition, 1);
    EXPECT_EQ(listed[1].Plan, own);
    EXPECT_EQ(listed[1].SortPosition, 2);
    // The list shows the master but does not own it, so it cannot be deleted from there.
    EXPECT_FALSE(list->EnableDeleteCollectionItem(Master));
    EXPECT_TRUE(list->EnableDeleteCollectionItem(own));

    QString message;
    {
        // Without dialogs and without objects: nothing is asked.
        RecordingDialogs dialogs;
        EXPECT_TRUE(list->CanDeleteCollectionItem(own, message));
        EXPECT_TRUE(dialogs.Shown.isEmpty());
    }
    own->SitePlanObjects()->AddObject();
    // The plan now holds an object, so a confirmation is needed. With no dialogs installed nobody
    // can give it, and the deletion is refused.
    EXPECT_FALSE(list->CanDeleteCollectionItem(own, message));
    for (int answer : {mrNo, mrYes}) {
        // A new recorder for each answer keeps the count of shown dialogs at one per round.
        RecordingDialogs dialogs;
        dialogs.Answer = answer;
        EXPECT_EQ(list->CanDeleteCollectionItem(own, message), answer == mrYes);
        ASSERT_EQ(dialogs.Shown.size(), 1);
        EXPECT_EQ(dialogs.Shown[0], GetResString(1732) + QStringLiteral("|%1|").arg(int(mtConfirmation)) +
                                        GetResString(4572) + QLatin1Char('\n') + GetResString(4573) +
                                        QStringLiteral("\n\n") + GetResString(4574));
    }
}

TEST_F(SitePlanInGraphic, WorkGivesEverySceneASitePlanLayerNamedAfterPlanAndScene)
{
    ASSERT_NE(Master, nullptr);
    Master->SetSitePlanName(QStringLiteral("Plan"));
    // Not while the work is stopped.
    Master->CheckSitePlanLayers(nullptr);
    EXPECT_EQ(Master->GetLayersIDs(), QStringLiteral("0,0,0,0"));
    Master->WorkStarted = true;
    Master->CheckSitePlanLayers(nullptr);
    TYClass_Layers* layers = Doc->GraphicLayers()->Layers();
    std::vector<qint32> numbers;
    for (TYClass_SitePlanScene* s : Master->SitePlanScenes()->Scenes()) {
        // Stops here when no layer was given, since 0 means none and the look-up below needs a
        // real number.
        ASSERT_NE(s->GraphicLayerID(), 0);
        const TYClass_Layer* layer = layers->ByNumber(s->GraphicLayerID());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Name(), QStringLiteral("Plan: ") + s->SceneName());
        EXPECT_TRUE(layer->SitePlanLayer());
        numbers.push_back(s->GraphicLayerID());
    }
    // Taken after the first round: a second call that made new layers instead of reusing the
    // numbers would raise this count.
    const int count = layers->Count();
    // A second round renames the same layers.
    Master->SetSitePlanName(QStringLiteral("Renamed"));
    Master->CheckSitePlanLayers(nullptr);
    EXPECT_EQ(layers->Count(), count);
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(Master->SitePlanScenes()->Scenes()[i]->GraphicLayerID(), numbers[i]);
        EXPECT_TRUE(layers->ByNumber(numbers[i])->Name().startsWith(QStringLiteral("Renamed: ")));
    }
    // A scene the user adds gets its own layer.
    TYClass_SitePlanScene* added = Master->AddScene(QStringLiteral("Extra"), YLOT_DrawText);
    // Gives the new scene a layer number that is already taken, as a copied scene would carry. The
    // call below must replace it, or two scenes would share one layer.
    added->SetGraphicLayerID(numbers[0]);
    added->AfterUserAddCollectionItem();
    EXPECT_NE(added->GraphicLayerID(), 0);
    EXPECT_NE(added->GraphicLayerID(), numbers[0]);
    EXPECT_EQ(layers->ByNumber(added->GraphicLayerID())->Name(), QStringLiteral("Renamed: Extra"));
}

// ---- Scene files --------------------------------------------------------------------------

// The offset of the version bytes: old class ID, identifier, then Hi and Lo.
qint64 VersionAt(const QByteArray& Bytes)
{
    TQuarvoStream s(Bytes);
    TSReader r(s);
    r.ReadInt16();
    r.ReadAnsiString();
    // The high version byte is at this position, the low one follows at +1 and the first record at
    // +2.
    return s.Position();
}

// Loads the bytes and turns the outcome into a number: 0 for success, otherwise the code of the
// error. Exceptions of other types are not caught and fail the test.
quint16 LoadError(TY_Quarvo& Target, const QByteArray& Bytes)
{
    try {
        TQuarvoStream stream(Bytes);
        Target.LoadQuarvoClassFromStream(stream);
    } catch (const EQuarvoError& e) {
        // Message 1631 is looked for by its text among the collected errors and takes precedence
        // over the error's own code.
        if (e.Errors().contains(GetResString(1631))) return 1631;
        return e.GDError();
    }
    return 0;
}

TEST_F(SitePlanModel, SceneFileHasItsOwnHeaderAndLoadsEqual)
{
    TYClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    // The section sign lies outside ASCII, so the name shows whether the text passed through the
    // right encoding: one byte A7 in the 8-bit form, two bytes in UTF-16.
    scenes->Scenes()[3]->SetSceneName(QStringLiteral("Name \u00a7 1"));
    scenes->Scenes()[1]->SetOffsetX(-12);
    const QByteArray bytes = Bytes(*scenes);
    {
        TQuarvoStream s(bytes);
        TSReader r(s);
        EXPECT_EQ(r.ReadInt16(), 3109);
        EXPECT_EQ(QString::fromLatin1(r.ReadAnsiString()), QStringLiteral("Quarvo20-PSCENE"));
        // High byte 0 and low byte 18 make the written version 0.18.
        EXPECT_EQ(r.ReadByte(), 0);
        EXPECT_EQ(r.ReadByte(), 18);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scenes.YPZ"));
    scenes->SaveQuarvoClassToFile(file);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(loaded.get()));

    // Version 0.16 holds 8-bit texts and loads in the compatibility mode.
    const QByteArray v16 = ToAnsiForm(bytes);
    // Checks the converted bytes first, so that the load below really reads 8-bit text.
    ASSERT_TRUE(v16.contains(QByteArray("Name \xA7 1")));
    auto old = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    EXPECT_EQ(LoadError(*old, v16), 0);
    EXPECT_TRUE(scenes->Compare_ClassIdenticalWith(old.get()));
    // Reading 8-bit texts must not leave the encoding switched, or later streams would be read
    // with the wrong one.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(SitePlanModel, RefusedOrDamagedSceneFilesLeaveTheSetUnchanged)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
    // With three scenes the source differs from a new set, so a load that was partly applied would
    // show in the target.
    source->FreeCollectionItem(source->Scenes()[0]);
    const QByteArray good = Bytes(*source);
    const qint64 at = VersionAt(good);

    QByteArray sectionFile = good;
    // Both identifiers have the same length, so the rest of the file keeps its place and the
    // identifier is the sole difference.
    sectionFile.replace(QByteArray("Quarvo20-PSCENE"), QByteArray("Quarvo20-SSCENE"));
    QByteArray newer = good;
    // One above the 18 that is written now, while the 15 further down is one below the 16 that
    // still loads in the compatibility mode.
    newer[at + 1] = char(19);
    QByteArray legacy = good;
    legacy[at + 1] = char(15);
    QByteArray damaged = good;
    // The first record after the header has no known tag.
    damaged[at + 2] = char(0xff);

    struct TRow {
        const char* Case;
        QByteArray Bytes;
        quint16 Error;
    };
    const std::vector<TRow> rows = {
        {"a section's scene file", sectionFile, 1633},
        {"version 0.19", newer, 1634},
        // No converter of the older generation is installed here.
        {"version 0.15", legacy, 1631},
        {"truncated", good.left(good.size() - 3), 1631},
        {"damaged", damaged, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Case);
        auto target = TY_Quarvo::CreateRoot<TYClass_SitePlanScenes>();
        // The changed name sets the target apart from a new set, so falling back to the defaults
        // would be noticed as well.
        target->Scenes()[0]->SetSceneName(QStringLiteral("mine"));
        const QByteArray before = Bytes(*target);
        const quint16 error = LoadError(*target, row.Bytes);
        // 0: any error of the program's own.
        if (row.Error == 0)
            EXPECT_NE(error, 0);
        else
            EXPECT_EQ(error, row.Error);
        // Comparing the stored bytes covers the whole set, not just the number or the names of the
        // scenes.
        EXPECT_EQ(Bytes(*target), before);
        // The encoding must also be back after a load that ended with an error.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

}  // namespace
