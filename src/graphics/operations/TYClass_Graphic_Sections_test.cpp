// The document's work with its sections and site plans: on a section that
// places the locations of the object frames' database fixture, and on
// plain documents for the legends, the site plans and the map pictures.
#include "graphics/logs/section/SectionPageTestFixture_test.h"

#include "graphics/basic/Quarvo_PaperFormats.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_SectionLayerInfos.h"
#include "graphics/logs/section/TYClass_SectionObjects.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QCoreApplication>

using namespace SectionPageTest;

namespace {

// Runs the document's section and site plan work and checks the layers, elements, plans and window
// messages it leaves behind. DocumentSections places locations from a database, mostly calls
// SectionStart to get real layers and frames, and then tries one operation. DocumentParts builds a
// bare document from test classes that record their calls. The sink keeps the messages as code and
// argument; they arrive through the event loop, so tests run processEvents before reading them.
struct TSectionWorkSink : IQuarvoGraphicWindowSink {
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    // Looks at the code only; a test that cares about the argument compares an entry of Calls.
    bool Has(qint32 Code) const
    {
        return std::any_of(Calls.begin(), Calls.end(), [Code](const auto& C) { return C.first == Code; });
    }
    // In order of arrival, so back() is the latest message.
    std::vector<std::pair<qint32, qint64>> Calls;
};

// ---- On a section with placed locations

class DocumentSectionsBase : public SectionPageBase {
protected:
    void RegisterClasses() override
    {
        // Added before the base registers the classes.
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGraphicsOperationsClassRegistration();
        SectionPageBase::RegisterClasses();
    }
    void SetUp() override
    {
        SectionPageBase::SetUp();
        // A fatal failure in the base's SetUp only leaves that function. Without this check the
        // next line would use a document that may not have been made.
        if (HasFatalFailure()) return;
        Doc->SetWindowSink(&Sink);
    }
    // The layers of the section's placed objects.
    std::vector<qint32> SectionLayers() const
    {
        std::vector<qint32> layers;
        // Only placed objects are asked for a layer. The numbers come from the objects themselves,
        // so after a break-off this returns nothing.
        for (const TYClass_SectionObject* o : Section->SectionObjects()->Objects())
            if (o->IsPlaced()) layers.push_back(o->GraphicLayerID());
        return layers;
    }
    // The event loop runs before the list is cleared; otherwise messages still queued from the
    // set-up would arrive later and count for the step under test.
    void ForgetChanges()
    {
        QCoreApplication::processEvents();
        Sink.Calls.clear();
        Doc->IsBadGraph = false;
    }
    TSectionWorkSink Sink;
};

class DocumentSections : public DatabaseTest::OnNewSQLiteFile<DocumentSectionsBase> {};

// Walks the document's questions about a layer, which the installed service answers, once for the
// section's layers and once for a layer outside it.
TEST_F(DocumentSections, TheDocumentFindsTheSectionAndTheSceneOfALayer)
{
    TYClass_SectionScene* scene = AddColumnScene();
    scene->SetSceneName(QStringLiteral("Chart column"));
    Place(1, 100, 5);
    Place(2, 400, 5);
    Section->SectionStart();
    const std::vector<qint32> layers = SectionLayers();
    // One layer for each of the two locations. The check also keeps the loop below from passing
    // over an empty list.
    ASSERT_EQ(layers.size(), 2u);
    for (qint32 layer : layers) {
        EXPECT_TRUE(Doc->LAYER_IsSectionObjectLayer(layer));
        EXPECT_EQ(Doc->SECTION_GetSectionOfLayer(layer), Section);
        EXPECT_EQ(Doc->SECTION_GetSceneName(scene->ID(), layer), QStringLiteral("Chart column"));
    }
    // A plain layer has no section; its scene numbers stay numbers.
    const qint32 plain = Doc->LAYER_GetActive();
    ASSERT_FALSE(Doc->LAYER_IsSectionObjectLayer(plain));
    EXPECT_EQ(Doc->SECTION_GetSectionOfLayer(plain), nullptr);
    // No section knows the pair of scene and layer, so the scene's number comes back as text: a
    // scene with ID 3 would give "3".
    EXPECT_EQ(Doc->SECTION_GetSceneName(scene->ID(), plain), QString::number(scene->ID()));
    EXPECT_FALSE(Doc->SECTION_SubSectionsHaveObjects()) << "the main section is no sub-section";
    // SectionStart has set WorkStarted, which is all that SECTION_Running looks at.
    EXPECT_TRUE(GraphicOperations(*Doc).SECTION_Running());
}

// Checks page and projection against the extent the section itself asked for, not against fixed
// sizes, so the test holds when the layout of the column changes.
TEST_F(DocumentSections, TheMasterSectionsPageIsFittedWhenItIsArranged)
{
    TYClass_SectionParams* p = Section->SectionParams();
    p->SetKonfigurePage(true);
    p->SetKonfigureProjection(true);
    AddColumnScene();
    Place(1, 100, 5);
    Place(2, 400, 5);
    // A square page of known size, so that a page which was not refitted is noticed below.
    GraphicEditing(*Doc).SetNewPage(1000, 1000);
    Section->SectionStart();
    ASSERT_FALSE(Doc->Prepared.empty());
    // The last request counts, as the section may ask for a page more than once while it starts.
    const auto& asked = Doc->Prepared.back();
    // The page is the first standard format that holds the section's extent.
    qint32 index = 0;
    bool landscape = false;
    GetFittingPaperFormat(asked.Right, asked.Bottom, index, landscape);
    // Makes sure a listed format was found; otherwise the page checks below would say nothing
    // about fitting.
    ASSERT_LT(index, 7);
    EXPECT_NE(QSize(Doc->GetPageSizeX(), Doc->GetPageSizeY()), QSize(1000, 1000));
    EXPECT_GT(Doc->GetPageSizeX(), asked.Right);
    EXPECT_GT(Doc->GetPageSizeY(), asked.Bottom);
    // The projection follows the section: its X position and largest elevation.
    const TYClass_ProjectionParams* projection = Doc->GetGraphicPage()->ProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), 500);
    // The projection holds the elevation a hundredfold: a largest elevation of 95 would have to
    // give 9500.
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), Section->MaxElevation * 100);
}

// Asks first for the state the layers already have, then for the opposite one, so that the early
// exit and the full way are both covered.
TEST_F(DocumentSections, VisibilityChangesOnlyWhatDiffers)
{
    AddColumnScene();
    Place(1, 100, 5);
    Place(2, 400, 5);
    Section->SectionStart();
    const std::vector<qint32> layers = SectionLayers();
    ASSERT_EQ(layers.size(), 2u);
    TYClass_Layers* table = Doc->GraphicLayers()->Layers();
    for (qint32 layer : layers)
        ASSERT_TRUE(table->ByNumber(layer)->Visible());

    // The changed flag and the messages left by SectionStart have to go first, or the checks for
    // no change would fail.
    ForgetChanges();
    GraphicOperations(*Doc).SECTION_SetVisibility(Section, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Doc->IsBadGraph);
    EXPECT_FALSE(Sink.Has(16)) << "nothing changed, no redraw";

    GraphicOperations(*Doc).SECTION_SetVisibility(Section, false);
    QCoreApplication::processEvents();
    for (qint32 layer : layers) {
        EXPECT_FALSE(table->ByNumber(layer)->Visible());
        // Asked through the document as well as on the layer, because the document answers from
        // tables that have to be rebuilt after the change.
        EXPECT_FALSE(Doc->LAYER_IsVisible(layer)) << "the visibility tables are rebuilt";
    }
    EXPECT_TRUE(Doc->IsBadGraph) << "the document counts as changed";
    EXPECT_TRUE(Sink.Has(16));
    // The active layer is not one of the section's, so it must not be hidden along with them.
    EXPECT_TRUE(table->ByNumber(Doc->LAYER_GetActive())->Visible()) << "other layers stay";
}

// Follows the order of the list, whose end is the front. The start is [section frame, rectangle];
// forward gives [rectangle, section frame], and backward restores the first order.
TEST_F(DocumentSections, ArrangingMovesTheSectionsElementsToTheFrontOrBack)
{
    AddColumnScene();
    Place(1, 100, 5);
    Section->SectionStart();
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    auto* plain = Doc->OBJECTS_AddRectangle(nullptr, 0, 0, 10, 10, quint8(Doc->LAYER_GetActive()), nullptr);
    // The rectangle has to be last at first, or reaching index 0 would prove nothing.
    ASSERT_EQ(list->ElementAt(list->Count() - 1), plain);
    // Adding the rectangle may have marked the document as changed; the flag checked below must
    // come from the arranging.
    Doc->IsBadGraph = false;
    GraphicOperations(*Doc).SECTION_Arange(Section, TQuarvoGraphicOperations::ardir_Forward);
    EXPECT_EQ(list->ElementAt(0), plain) << "the section's frame went to the front";
    EXPECT_TRUE(Doc->IsBadGraph);
    GraphicOperations(*Doc).SECTION_Arange(Section, TQuarvoGraphicOperations::ardir_Backward);
    EXPECT_EQ(list->ElementAt(list->Count() - 1), plain);
}

TEST_F(DocumentSections, ABrokenOffSectionLeavesItsDrawingAsPlainElements)
{
    AddColumnScene();
    Place(1, 100, 5);
    Place(2, 400, 5);
    Section->SectionStart();
    Section->SectionStop(nullptr, nullptr);
    // Layers and element count are noted before the break-off, since SectionLayers reads the very
    // objects that it frees.
    const std::vector<qint32> layers = SectionLayers();
    const int elements = Doc->GraphicObjects()->Count();
    ASSERT_GT(elements, 0);
    GraphicOperations(*Doc).SECTION_BreakOff(Section);
    for (qint32 layer : layers) {
        EXPECT_FALSE(Doc->LAYER_IsSectionObjectLayer(layer));
        // With the objects freed no section claims the layer any more, so the lookup finds nothing
        // even though the layer and its elements remain.
        EXPECT_EQ(Doc->SECTION_GetSectionOfLayer(layer), nullptr);
    }
    EXPECT_EQ(Section->SectionObjects()->Count(), 0);
    EXPECT_EQ(Section->SectionPoints()->Count(), 0);
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_FALSE(GraphicOperations(*Doc).SECTION_Running());
    EXPECT_EQ(Doc->GraphicObjects()->Count(), elements) << "the frames stay";
}

// Main and sub-section both need finishing. Three rounds show who is asked: first only the main
// one, which refuses; then only the sub-section, which refuses; then the sub-section again, which
// agrees.
TEST_F(DocumentSections, ACancelledMainFinishAsksNoSubSection)
{
    // The chart column needs the location's data: the finish must ask.
    AddColumnScene();
    Place(1, 100, 5);
    Section->SectionStart();
    ASSERT_TRUE(Section->MustShowFinishSectionDialog());
    // The sub-section is built by hand with a scene, one object and WorkStarted, enough for it to
    // need the dialog without being started from the database.
    auto* sub = dynamic_cast<TYClass_Section*>(
        Doc->SubSections()->AddClassToCollection(TYClass_Graphic::kSectionClassID));
    ASSERT_NE(sub, nullptr);
    sub->SectionScenes()->AddScene(QStringLiteral("Chart"), YLOT_DrawYDChart, ssot_user);
    sub->SectionObjects()->AddObject()->SetPositionType(spt_direct);
    sub->WorkStarted = true;
    ASSERT_TRUE(sub->MustShowFinishSectionDialog());
    EXPECT_TRUE(GraphicOperations(*Doc).SECTION_MustShowFinishDialog());
    EXPECT_TRUE(Doc->SECTION_SubSectionsHaveObjects());

    std::vector<const TYClass_Section*> asked;
    bool answer = false;
    // The lambda holds asked and answer by reference, so changing answer later changes its reply,
    // and asked lists the sections in the order of the questions.
    auto dialog = [&](QObject*, TYClass_Section& S, bool, bool&) {
        asked.push_back(&S);
        return answer;
    };
    // The refusal ends SECTION_Finish before it reaches the sub-sections, so asked holds the main
    // section alone.
    EXPECT_FALSE(GraphicOperations(*Doc).SECTION_Finish(dialog, nullptr));
    EXPECT_EQ(asked, (std::vector<const TYClass_Section*>{Section}));

    // The main section kept the link its chart needs, cancelled or not: now
    // only the sub-section asks, and its answer is the result.
    EXPECT_FALSE(Section->MustShowFinishSectionDialog());
    asked.clear();
    EXPECT_FALSE(GraphicOperations(*Doc).SECTION_Finish(dialog, nullptr));
    EXPECT_EQ(asked, (std::vector<const TYClass_Section*>{sub}));
    answer = true;
    // Once the last open section has agreed, no section needs the dialog and the document-wide
    // question turns false.
    EXPECT_TRUE(GraphicOperations(*Doc).SECTION_Finish(dialog, nullptr));
    EXPECT_FALSE(GraphicOperations(*Doc).SECTION_MustShowFinishDialog());
}

// Six ini sections yield two polylines: COMMENT and layer_4 lack the prefix, LAYER_3 has a single
// point, and LAYER_5 gets a polyline that is freed again because it cannot be projected.
TEST_F(DocumentSections, TinLayersBecomePolylinesNamedByTheirPosition)
{
    // The line runs 0 to 1000 m along X; "layer_4" is no layer section
    // (the prefix is case-sensitive) and "LAYER_5" lies beside the line.
    const QString data = QStringLiteral("[LAYER_1]\n100 0 90\n300 0 88\n500 0 85\n"
                                        "[COMMENT]\nmade by hand=1\nchecked=2\n"
                                        "[LAYER_2]\n200 0 80\n600 0 78\n"
                                        "[LAYER_3]\n700 0 70\n"
                                        "[layer_4]\n100 0 60\n200 0 60\n"
                                        "[LAYER_5]\n-900 50 60\n-800 50 60\n");
    QuarvoPtr<TYClass_SectionLayerInfos> infos = TY_Quarvo::CreateRoot<TYClass_SectionLayerInfos>();
    // The names follow the ini positions: LAYER_1 is at 0, COMMENT at 1 and LAYER_2 at 2. "Comment
    // info" is therefore used by nobody, and LAYER_2 becomes "Clay".
    for (const char* name : {"Fill", "Comment info", "Clay", "Sand"}) {
        auto* info = infos->AddClassToCollection<TYClass_SectionLayerInfo>();
        info->SetSectionLayername(QString::fromLatin1(name));
    }
    // A colour on the third info only, to show that the line style is taken from the same info as
    // the name.
    infos->LayerInfos()[2]->SignOutLine()->GetOutLine()->SetColor(0x00FF00);
    // Counted relative to the present list, since the section may have elements in it already.
    const int before = Doc->GraphicObjects()->Count();
    EXPECT_EQ(GraphicOperations(*Doc).SECTION_LoadLayers(data, infos.get()), 2);
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    ASSERT_EQ(list->Count(), before + 2) << "the polyline beside the line is freed";
    auto* first = dynamic_cast<TYClass_DrawPolyLine*>(list->ElementAt(before));
    auto* second = dynamic_cast<TYClass_DrawPolyLine*>(list->ElementAt(before + 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->ElementName(), QStringLiteral("Fill"));
    EXPECT_EQ(second->ElementName(), QStringLiteral("Clay")) << "the third section takes the third info";
    EXPECT_EQ(second->GetSignOutLine()->GetOutLine()->Color(), 0x00FF00u);
    EXPECT_EQ(first->PolyPoints()->Count(), 3);
    EXPECT_EQ(second->PolyPoints()->Count(), 2);
    EXPECT_EQ(first->GetBasic()->Style(), 32);
    EXPECT_EQ(first->ElementLayer(), Doc->LAYER_GetActive());
    // Sort IDs start at 1: the element at index before + 1 has to carry before + 2.
    EXPECT_EQ(list->ElementAt(before + 1)->SortID, before + 2) << "the sort IDs follow the list";

    // Without infos the names stay; without section points nothing is read.
    EXPECT_EQ(GraphicOperations(*Doc).SECTION_LoadLayers(QStringLiteral("[LAYER_1]\n100 0 90\n300 0 88\n"),
                                                         nullptr),
              1);
    EXPECT_TRUE(list->ElementAt(list->Count() - 1)->ElementName().isEmpty());
    // The same data that gave two polylines before now gives 0, because the missing section line
    // ends the call early.
    Section->SectionPoints()->FreeAll();
    EXPECT_EQ(GraphicOperations(*Doc).SECTION_LoadLayers(data, infos.get()), 0);
}

// The legend is drawn by a scene of the section, so LEGEND_BreakOff must find that scene through
// the legend's layer and name and leave the work to the section.
TEST_F(DocumentSections, ALegendInASectionSceneIsBrokenOffByTheSection)
{
    AddColumnScene();
    TYClass_SectionScene* scene = AddScene(YLOT_DrawGraphicLegend);
    Place(1, 100, 5);
    Section->SectionStart();
    TYClass_GraphicElementar* legend = Section->FindSceneElement(*scene);
    ASSERT_NE(legend, nullptr);
    // The ID is copied now, because the scene pointer may no longer be used once the scene has
    // been broken off.
    const quint8 id = scene->ID();
    const qint32 steps = Doc->GetBackStepCount();
    // False is the expected answer here, although the scene does go: true is given only when a
    // plain legend was split into parts.
    EXPECT_FALSE(GraphicOperations(*Doc).LEGEND_BreakOff(legend));
    EXPECT_EQ(Section->SectionScenes()->FindSceneByID(id), nullptr) << "the scene was broken off";
    EXPECT_EQ(Doc->GetBackStepCount(), steps) << "the section's own work, no undo step here";
}

// Binds a result of two locations and clears it again, first with a plan that serves the layout
// overview, then with one that does not.
TEST_F(DocumentSections, TheOverviewsSitePlanShowsTheResultOfTheMultiObjectFrames)
{
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    plan->SetUseInLayoutOverview(true);
    // The frame gets a child element so that the binding meets a filled multi-object frame.
    auto* mframe = Doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    mframe->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    // The names count from 1 and the IDs from 0: n = 1 takes the first ID and the name B1, n = 2
    // the second and B2.
    for (int n : {1, 2})
        result->Objects()->AddLocationObject(kProject, IDs.at(n - 1), QStringLiteral("B%1").arg(n));
    result->Projects()->AddProjectParams(*ProjectParams);
    Doc->IsBadGraph = false;
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    EXPECT_EQ(plan->SitePlanObjects()->Count(), 2);
    EXPECT_FALSE(Doc->IsBadGraph) << "binding keeps the changed flag";
    // Clearing reaches the plan as a null result, which empties it because it is used in the
    // overview.
    Doc->DATA_ClearObjects();
    EXPECT_EQ(plan->SitePlanObjects()->Count(), 0) << "the plan drops what it took";

    // A plan that is not the overview's keeps its own locations.
    plan->SetUseInLayoutOverview(false);
    // One location of the plan's own. A count of 1 at the end shows that the two of the result
    // were not added and that clearing left this one alone.
    plan->SitePlanObjects()->AddClassToCollection<TYClass_SitePlanObject>();
    GraphicOperations(*Doc).AssignYOMObjects(nullptr, result.get(), 0, false);
    Doc->DATA_ClearObjects();
    EXPECT_EQ(plan->SitePlanObjects()->Count(), 1);
}

// ---- Plain documents

// A variable picture whose map hooks answer as told and count their calls.
class TYTest_MapPicture : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_MapPicture, TYTest_RectElement)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        // This ident is what the walk through a frame's children looks for; with another one the
        // picture would be passed over.
        Basic()->SetIdent(YLOT_DrawVarPicture);
    }
    bool RUZA_AssignMap(TY_Quarvo* MapADC, qint32 MapLinkType) override
    {
        // Recorded before the answer is given, so an offer that is refused is counted as well.
        Offered.emplace_back(MapADC, MapLinkType);
        return Takes;
    }
    bool RUZA_RefreshMap(TY_Quarvo*, qint32 MapADCID, bool) override
    {
        Refreshed.push_back(MapADCID);
        return Takes;
    }
    // Decides the answer of both hooks. The default refuses, so a test names the taking picture
    // expressly.
    bool Takes = false;
    std::vector<std::pair<TY_Quarvo*, qint32>> Offered;
    std::vector<qint32> Refreshed;
};
QUARVO_CLASS_IMPL(TYTest_MapPicture)

// A frame that records what it was connected to.
class TYTest_MapFrame : public TYClass_SObjectFrame {
    QUARVO_CLASS(TYTest_MapFrame, TYClass_SObjectFrame)
public:
    // RUZA_AssignMap reaches this through DATA_ConnectDataClassCalc. The class is noted and then
    // passed on, so the frame still binds as a real one does.
    bool DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                               quint32 Options) override
    {
        Connected.push_back(DataClass);
        return TYClass_SObjectFrame::DATA_ConnectDataClass(DataClass, SingleQuery, Options);
    }
    void DATA_AllowAllLinkTypes() override
    {
        ++AllowedAll;
        TYClass_SObjectFrame::DATA_AllowAllLinkTypes();
    }
    std::vector<TY_Quarvo*> Connected;
    // A counter, not a flag, so a frame handled twice would be noticed.
    int AllowedAll = 0;
};
QUARVO_CLASS_IMPL(TYTest_MapFrame)

// A stand-in for the quick view's configuration (446): a plain collection
// that holds the site plan's real scale class (1076), where the
// configuration holds its run-time instances.
#define TYTest_QVConfig_ITEMS(X) X(COLLECTION, TY_Quarvo, "")
class TYTest_QVConfig : public TY_Quarvo {
    QUARVO_CLASS(TYTest_QVConfig, TY_Quarvo)
    QUARVO_ITEMS(TYTest_QVConfig)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Sets up the item list that AddClassToCollection and FindClass work on, after the base
        // has set its own properties.
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTest_QVConfig)
QUARVO_ITEMS_IMPL(TYTest_QVConfig)

class DocumentParts : public ::testing::Test {
protected:
    DocumentParts()
    {
        AddSectionTestClassRegistrations();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsOperationsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_MapPicture>(60190);
        RegisterQuarvoClass<TYTest_MapFrame>(60191);
        RegisterQuarvoClass<TYClass_QVC_SiteplanScale>(1076);
        RegisterQuarvoClass<TYTest_QVConfig>(TYClass_Graphic::kQVConfigClassID);
        RegisterQuarvoClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    // Takes the document as an argument because one test needs a second document; the overload
    // below uses the fixture's own.
    TYTest_MapFrame* AddFrame(TYClass_Graphic& Graphic)
    {
        return Graphic.GraphicObjects()->AddClassToCollection<TYTest_MapFrame>();
    }
    TYTest_MapFrame* AddFrame() { return AddFrame(*Doc); }
    // Members are destroyed in reverse order, so the document goes first, while the registry and
    // texts it was made with still exist.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Graphic> Doc;
};

// The order of the frames matters: one that refuses, one that takes, and one without a map picture
// behind them.
TEST_F(DocumentParts, AMapTakenInOneFrameConnectsItAndEveryLaterFrame)
{
    TYTest_MapFrame* before = AddFrame();
    auto* refusing = before->GroupObjects()->AddClassToCollection<TYTest_MapPicture>();
    TYTest_MapFrame* taking = AddFrame();
    auto* picture = taking->GroupObjects()->AddClassToCollection<TYTest_MapPicture>();
    picture->Takes = true;
    TYTest_MapFrame* after = AddFrame();  // no picture at all
    after->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    // Any two objects will do for owner and map, as the test compares pointers only. They differ,
    // so that a mix-up of the two would show.
    QuarvoPtr<TYClass_Section> owner = TY_Quarvo::CreateRoot<TYClass_Section>();
    QuarvoPtr<TYClass_SectionLayerInfos> map = TY_Quarvo::CreateRoot<TYClass_SectionLayerInfos>();

    EXPECT_TRUE(GraphicOperations(*Doc).RUZA_AssignMap(owner.get(), map.get(), 5));
    ASSERT_EQ(refusing->Offered.size(), 1u);
    // The pictures are offered the map, whereas the frames are connected to its owner.
    EXPECT_EQ(refusing->Offered[0], std::make_pair(static_cast<TY_Quarvo*>(map.get()), 5));
    EXPECT_EQ(picture->Offered.size(), 1u);
    EXPECT_TRUE(before->Connected.empty()) << "the frame before the taking one stays";
    EXPECT_EQ(before->AllowedAll, 0);
    // The last frame has no picture that could take the map, yet it is connected once, just like
    // the frame that took it.
    for (TYTest_MapFrame* f : {taking, after}) {
        EXPECT_EQ(f->Connected, std::vector<TY_Quarvo*>{owner.get()});
        EXPECT_EQ(f->AllowedAll, 1);
    }

    // Nobody takes it: nothing is connected.
    QuarvoPtr<TYClass_Graphic> other = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYTest_MapFrame* frame = AddFrame(*other);
    frame->GroupObjects()->AddClassToCollection<TYTest_MapPicture>();
    // A fresh document, as the frames of the first one are already connected. Its picture keeps
    // the refusing default.
    EXPECT_FALSE(GraphicOperations(*other).RUZA_AssignMap(owner.get(), map.get(), 5));
    EXPECT_TRUE(frame->Connected.empty());
}

TEST_F(DocumentParts, TheMapIsRefreshedByThePicturesDirectlyInFrames)
{
    auto* inFrame = AddFrame()->GroupObjects()->AddClassToCollection<TYTest_MapPicture>();
    auto* topLevel = Doc->GraphicObjects()->AddClassToCollection<TYTest_MapPicture>();
    // This picture would report success if it were asked, so a wrong visit outside the frames
    // would turn the result below to true.
    topLevel->Takes = true;
    EXPECT_FALSE(GraphicOperations(*Doc).RUZA_RefreshMap(nullptr, 7, false))
        << "the picture in the frame refreshed nothing";
    // The picture was asked with the given ID even though it refreshed nothing.
    EXPECT_EQ(inFrame->Refreshed, std::vector<qint32>{7});
    EXPECT_TRUE(topLevel->Refreshed.empty()) << "only pictures inside frames";
    inFrame->Takes = true;
    EXPECT_TRUE(GraphicOperations(*Doc).RUZA_RefreshMap(nullptr, 8, true));
}

// The legend sits in a group, not directly in the document, to show that the parts land in the
// list that held it.
TEST_F(DocumentParts, APlainLegendBecomesItsDrawnPartsWithAnUndoStep)
{
    // The name of the undo step is looked up under this text number, the same one LEGEND_BreakOff
    // passes on.
    Texts.Set(2693, QStringLiteral("Break up legend"));
    // The undo storage has to be running before the steps are counted, or the comparison with
    // steps + 1 would have no base.
    GraphicEditing(*Doc).InitialisizeBackSteps();
    GraphicEditing(*Doc).ResetBackStream();
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    auto* legend = group->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    legend->Basic()->SetIdent(YLOT_DrawGraphicLegend);
    legend->Basic()->SetLayer(1);
    legend->SetElementRectangle({100, 200, 400, 300});
    legend->CalcWorldCoord();
    // Set by hand, as nothing has been drawn here; the document must take over exactly this
    // rectangle as its update area.
    legend->Runtime.ScreenRefreshRectangle = {90, 190, 510, 510};
    const qint32 steps = Doc->GetBackStepCount();
    Doc->IsBadGraph = false;
    EXPECT_TRUE(GraphicOperations(*Doc).LEGEND_BreakOff(legend));
    // The legend has been freed, so from here on only the group is used to look at the result.
    TY_Quarvo* children = group->GroupObjects();
    ASSERT_EQ(children->Count(), 2) << "its two drawn parts in the list that owned it";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<TYClass_GraphicElementar*>(children->At(i))->ElementType(), YLOT_DrawRectangle);
    EXPECT_EQ(Doc->NewUpdateRect(), (TIntRect{90, 190, 510, 510}));
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_EQ(Doc->GetBackStepCount(), steps + 1);
    EXPECT_TRUE(GraphicEditing(*Doc).GetBackStepMenuName().contains(QStringLiteral("Break up legend")))
        << GraphicEditing(*Doc).GetBackStepMenuName().toStdString();

    // Not a legend: nothing happens.
    auto* rect = Doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
    EXPECT_FALSE(GraphicOperations(*Doc).LEGEND_BreakOff(rect));
    EXPECT_FALSE(GraphicOperations(*Doc).LEGEND_BreakOff(nullptr));
    // Neither the plain rectangle nor null may store a step, so the count stays where the real
    // break-up left it.
    EXPECT_EQ(Doc->GetBackStepCount(), steps + 1);
}

// Two near misses come first: a legend linked to another name, and an element linked to the right
// name that is no legend. Only the third has both, and its link "source" matches "Source"
// regardless of case.
TEST_F(DocumentParts, TheLinkedLegendIsFoundAtAnyDepth)
{
    auto* source = Doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
    source->Basic()->SetElementName(QStringLiteral("Source"));
    auto* other = Doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
    other->Basic()->SetIdent(YLOT_DrawGraphicLegend);
    other->LinkToName = QStringLiteral("Elsewhere");
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    auto* notALegend = group->GroupObjects()->AddClassToCollection<TYTest_RectElement>();
    notALegend->LinkToName = QStringLiteral("Source");
    EXPECT_EQ(Doc->LEGEND_GetLinkedLegend(source), nullptr);
    auto* top = Doc->GraphicObjects()->AddClassToCollection<TYTest_RectElement>();
    top->Basic()->SetIdent(YLOT_DrawGraphicLegend);
    top->LinkToName = QStringLiteral("source");
    EXPECT_EQ(Doc->LEGEND_GetLinkedLegend(source), top);
    EXPECT_EQ(Doc->LEGEND_GetLinkedLegend(nullptr), nullptr);
}

// Uses a named main plan, an unnamed sub-plan and a named one, first for the lookups by name and
// then for breaking off the main plan.
TEST_F(DocumentParts, SitePlansAreFoundByNameAndTheirLayersBreakOff)
{
    auto* main = dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan());
    ASSERT_NE(main, nullptr);
    main->SetSitePlanName(QStringLiteral("Overview"));
    auto* unnamed = dynamic_cast<TYClass_SitePlan*>(
        Doc->SubSiteplans()->AddClassToCollection(TYClass_Graphic::kSitePlanClassID));
    auto* detail = dynamic_cast<TYClass_SitePlan*>(
        Doc->SubSiteplans()->AddClassToCollection(TYClass_Graphic::kSitePlanClassID));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(unnamed, nullptr);
    detail->SetSitePlanName(QStringLiteral("Detail"));
    QStringList names;
    Doc->SITEPLAN_GetNames(names);
    // The main plan leads the list, and the unnamed plan between the two leaves no empty entry.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Overview"), QStringLiteral("Detail")}));
    EXPECT_EQ(Doc->SITEPLAN_GetByName(QStringLiteral("DETAIL")), detail);
    EXPECT_EQ(Doc->SITEPLAN_GetByName(QStringLiteral("overview")), main);
    EXPECT_EQ(Doc->SITEPLAN_GetByName(QStringLiteral("None")), nullptr);
    EXPECT_FALSE(Doc->SITEPLAN_SubSitePlansHaveObjects());
    main->SitePlanObjects()->AddClassToCollection<TYClass_SitePlanObject>();
    EXPECT_FALSE(Doc->SITEPLAN_SubSitePlansHaveObjects()) << "the main plan is no sub-plan";
    detail->SitePlanObjects()->AddClassToCollection<TYClass_SitePlanObject>();
    EXPECT_TRUE(Doc->SITEPLAN_SubSitePlansHaveObjects());

    // The plan's scene layer loses its mark; the plan its objects.
    main->WorkStarted = true;
    TYClass_SitePlanScene* scene = main->AddScene(QStringLiteral("Symbols"), YLOT_DrawSymbol);
    ASSERT_NE(scene, nullptr);
    // Gives the scene its layer; the checks on the layer's mark need a valid number.
    main->CheckSceneLayer(*scene);
    ASSERT_GT(scene->GraphicLayerID(), 0);
    ASSERT_TRUE(Doc->LAYER_IsSitePlanLayer(scene->GraphicLayerID()));
    GraphicOperations(*Doc).SITEPLAN_BreakOff(main);
    // The scene outlives the break-off and still knows its layer number, so it can be asked here;
    // only the mark on the layer is gone.
    EXPECT_FALSE(Doc->LAYER_IsSitePlanLayer(scene->GraphicLayerID()));
    EXPECT_EQ(main->SitePlanObjects()->Count(), 0);
    EXPECT_FALSE(main->WorkStarted);
}

// Goes through the conditions one by one: no scale class, then a plan outside the overview, then
// both fulfilled. Only the last fills the class and posts a message.
TEST_F(DocumentParts, TheQuickViewsScaleClassTakesTheMainSitePlansValues)
{
    TSectionWorkSink sink;
    Doc->SetWindowSink(&sink);
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(Doc->QVConfig(), nullptr);
    plan->SitePlanParams()->SetMapScale(5000);
    plan->SitePlanParams()->FinalMinR = 3500100;
    plan->SitePlanParams()->FinalMinH = 5600200;
    Doc->SITEPLAN_ScaleToQuickView();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sink.Has(26)) << "no scale class, nothing posted";

    // The quick view's service fills the class's run-time start step.
    InstallQuarvoGraphicsQuickViewService();
    // The service belongs to the class and would stay for later tests. The destructor takes it
    // back even when an ASSERT leaves the test early.
    struct TUninstall {
        ~TUninstall() { TYClass_Graphic::SetQuickViewService({}); }
    } uninstall;
    plan->SitePlanParams()->FitStepWide = 500;
    auto* scale = Doc->QVConfig()->AddClassToCollection<TYClass_QVC_SiteplanScale>();
    // A plan that does not show the layout overview offers nothing.
    Doc->SITEPLAN_ScaleToQuickView();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sink.Has(26));
    // The class is there now but must not have been filled, since the plan declined.
    EXPECT_NE(scale->MapScale(), 5000.0);

    plan->SetUseInLayoutOverview(true);
    Doc->SITEPLAN_ScaleToQuickView();
    QCoreApplication::processEvents();
    EXPECT_EQ(scale->MapScale(), 5000.0);
    EXPECT_EQ(scale->MinX(), 3500100.0);
    EXPECT_EQ(scale->MinY(), 5600200.0);
    EXPECT_EQ(scale->StartStep, 500.0);
    ASSERT_FALSE(sink.Calls.empty());
    // Code and argument are both compared here, as Has would ignore the argument.
    EXPECT_EQ(sink.Calls.back(), std::make_pair(26, qint64(10)));
    // The sink is local to the test while the document belongs to the fixture and lives longer, so
    // it must not keep the pointer.
    Doc->SetWindowSink(nullptr);
}

// The master plan tells the quick view after a scale the quick view set and
// after a grid fit: the class is filled anew and the window shown it; a
// refused scale tells nothing.
TEST_F(DocumentParts, TheMainSitePlanTellsTheQuickViewAfterAScaleAndAfterAGridFit)
{
    InstallQuarvoGraphicsQuickViewService();
    struct TUninstall {
        ~TUninstall() { TYClass_Graphic::SetQuickViewService({}); }
    } uninstall;
    TSectionWorkSink sink;
    Doc->SetWindowSink(&sink);
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Doc->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    plan->SetUseInLayoutOverview(true);
    TYClass_SitePlanParams* params = plan->SitePlanParams();
    // Gives the plan an extent to work with before a scale is set from outside.
    params->SetFinalExtent({1000, 3000, 2000, 3000});
    auto* scale = Doc->QVConfig()->AddClassToCollection<TYClass_QVC_SiteplanScale>();

    scale->SetMapScale(10000);
    // A marker value: if the class were not filled anew from the plan, it would still read -1.
    scale->SetMinX(-1);
    plan->QView_DoPropChange(scale, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(params->MapScale(), 10000);
    EXPECT_EQ(scale->MinX(), params->FinalMinR) << "filled anew from the plan";
    EXPECT_TRUE(sink.Has(26));

    // Emptied so that the message of the accepted scale is not taken for one from the refused
    // scale.
    sink.Calls.clear();
    scale->SetMapScale(0);
    plan->QView_DoPropChange(scale, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sink.Has(26)) << "a refused scale tells nothing";

    // A grid fit: the class takes the fitted corner and the fit step.
    params->QVScaleSetting = false;
    params->SetAutoFrame(true);
    params->SetDefineMapSize(true);
    params->SetMapSizeX(1000);
    params->SetMapSizeY(500);
    plan->SitePlanScenes()->CheckDefaultScenes();
    TYClass_SitePlanGrid* grid = plan->SitePlanScenes()->Scenes()[0]->Frame()->Grid();
    grid->SetUseStepCount(true);
    grid->SetStepCount(5);
    // The range is 2864 by 970, and five steps over it would be 572.8 and 194 wide. The corners
    // are uneven on purpose, so the fitted corner can be told from the entered one.
    params->SetMinRP(3500123);
    params->SetMaxRP(3502987);
    params->SetMinHP(5600050);
    params->SetMaxHP(5601020);
    plan->CalculateFinalExtent();
    QCoreApplication::processEvents();
    // Without a fit the fitted corner and step would carry no meaning, so the test stops here
    // instead of comparing them.
    ASSERT_TRUE(params->FinalValuesFited);
    EXPECT_TRUE(sink.Has(26));
    EXPECT_EQ(scale->StartStep, params->FitStepWide);
    EXPECT_EQ(scale->MinX(), params->FitFinalMinR);
    EXPECT_EQ(scale->MinY(), params->FitFinalMinH);
    EXPECT_EQ(scale->MapScale(), params->MapScale());
    Doc->SetWindowSink(nullptr);
}

}  // namespace
