// The section page: layers, frames and elements of the placed locations,
// their paper positions, the elements across the section and the legend.
#include "graphics/logs/section/SectionPageTestFixture_test.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

using namespace SectionPageTest;

namespace {

TIntRect Placed(const TYClass_GraphicElementar& E)
{
    const TYClass_GraphicBasic* b = E.GetBasic();
    return {b->XPos(), b->YPos(), b->XWide(), b->YWide()};
}

// Three locations on the line y = 0 at 1:1000 across, 1:100 down: each
// gets its layer, a frame holding the column, and stands at the paper
// position of its station and of its elevation below the highest top.
TEST_F(SectionPage, PlacedLocationsStandAtTheirStationsAndElevations)
{
    TYClass_SectionScene* scene = AddColumnScene();
    TYClass_SectionObject* b3 = Place(3, 700, 5);
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, -5);
    Build();

    // The list follows the stations.
    ASSERT_EQ(Section->SectionObjects()->ObjectAt(0), b1);
    EXPECT_EQ(Section->SectionObjects()->ObjectAt(2), b3);
    const struct {
        TYClass_SectionObject* Object;
        const char* Layer;
        TSectionObjectHorPosition Position;
        double Elevation;
        qint32 PapX, PapY;
    } cases[] = {
        {b1, "North: B1", sohp_left, 101.5, 1500, 475},
        {b2, "North: B2", sohp_middle, 99.0, 4500, 725},
        {b3, "North: B3", sohp_right, 103.25, 7500, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Layer);
        TYClass_SectionObject& o = *c.Object;
        ASSERT_NE(o.GraphicLayerID(), 0);
        EXPECT_EQ(Doc->LAYER_GetName(o.GraphicLayerID()), QString::fromLatin1(c.Layer));
        EXPECT_TRUE(Doc->LAYER_IsSectionObjectLayer(o.GraphicLayerID()));
        ASSERT_TRUE(o.CanUsedForConstruction());
        EXPECT_EQ(o.ObjectFrame->ElementLayer(), o.GraphicLayerID());
        EXPECT_EQ(o.ObjectHorPosition, c.Position);
        EXPECT_DOUBLE_EQ(o.Elevation, c.Elevation);
        EXPECT_EQ(o.PapX, c.PapX);
        EXPECT_EQ(o.PapY, c.PapY);
        // 5 m at 1:100 and the margin of 50.
        EXPECT_EQ(o.PapYWide, 550);
        TYTest_DepthColumn* column = Column(o, *scene);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->ElementName(), QString::number(scene->ID()));
        EXPECT_EQ(column->ElementLayer(), o.GraphicLayerID());
        // A chart-like column stands at (X, Y) in the scene's own size.
        EXPECT_EQ(Placed(*column), (TIntRect{c.PapX, c.PapY, 200, 300}));
    }
    EXPECT_DOUBLE_EQ(Section->MaxElevation, 103.25);
    EXPECT_DOUBLE_EQ(Section->MinElevation, 94.0);
    EXPECT_EQ(Section->FMinElementX, 1500);
    EXPECT_EQ(Section->FMaxElementY, 725 + 300);

    // A rebuild finds the frames and columns again.
    TYClass_SObjectFrame* frame = b2->ObjectFrame;
    Build(socfl_DimensionChanged);
    EXPECT_EQ(b2->ObjectFrame, frame);
    EXPECT_EQ(frame->GetChildList()->Count(), 1);

    // The ground-level scale: halves to the even neighbour (87.5 and 212.5).
    Section->SectionParams()->SetUseGroundLevelScale(true);
    Section->SectionParams()->SetGroundLevelScale(200);
    Section->ArrangeSection();
    EXPECT_EQ(b1->PapY, 300 + 88);
    EXPECT_EQ(b2->PapY, 300 + 212);
}

// Equal stations keep their list order; one placed location is the left
// one and takes the right-hand scenes too; elements across the section get
// at least 10 units plus their offsets.
TEST_F(SectionPage, ASingleLocationIsLeftAndTakesTheRightHandScenes)
{
    TYClass_SectionScene* right = AddColumnScene(ssot_right);
    TYClass_SectionScene* left = AddColumnScene(ssot_left);
    TYClass_SectionScene* ruler = AddScene(YLOT_DrawSectionObjectInfo);
    ruler->SetUserHeight(80);
    ruler->SetSectionSceneYPosition(ssyp_top);
    auto* rulerSettings = QuarvoCast<TYClass_SectionObjectInfo>(ruler->SceneObject());
    ASSERT_NE(rulerSettings, nullptr);
    rulerSettings->SectionObjectInfoOptions()->SetTextLineStartOffsetX(-20);
    rulerSettings->SectionObjectInfoOptions()->SetTextLineEndOffsetX(30);
    TYClass_SectionObject* b1 = Place(1, 123.4, 2);
    Build();
    EXPECT_EQ(b1->ObjectHorPosition, sohp_left);
    // 123.4 m at 1:1000 and the section's x position.
    EXPECT_EQ(b1->PapX, 1734);
    EXPECT_NE(Column(*b1, *right), nullptr);
    EXPECT_NE(Column(*b1, *left), nullptr);
    TYClass_GraphicElementar* rulerElement = Section->FindSceneElement(*ruler);
    ASSERT_NE(rulerElement, nullptr);
    EXPECT_EQ(Placed(*rulerElement).Left, 1734 - 20);
    EXPECT_EQ(Placed(*rulerElement).Right, 10 + 20 + 30) << "the width";
    // Above the highest element by its height.
    EXPECT_EQ(Placed(*rulerElement).Top, Section->FMinElementY - 80);

    // A second location on the same station: the list order decides.
    TYClass_SectionObject* b2 = Place(2, 123.4, -2);
    Build();
    EXPECT_EQ(b1->ObjectHorPosition, sohp_left);
    EXPECT_EQ(b2->ObjectHorPosition, sohp_right);
    EXPECT_EQ(Column(*b1, *right), nullptr) << "the left object has lost the right-hand scene";
    EXPECT_NE(Column(*b2, *right), nullptr);
}

// A missing elevation (9999) is the mean of the others; a cut above every
// column top leaves a tenth of a metre.
TEST_F(SectionPage, AMissingElevationIsTheMeanAndAHighCutLeavesATenth)
{
    AddColumnScene();
    Database->YDODatabase()->ExecuteSQL(
        QStringLiteral("UPDATE %1 SET ZCOORDB = 9999 WHERE LOCID = :L")
            .arg(Database->YDODatabase()->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC"))),
        {{QStringLiteral("L"), IDs.at(1)}});
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    TYClass_SectionObject* b3 = Place(3, 700, 5);
    Build();
    EXPECT_DOUBLE_EQ(b1->Elevation, 101.5);
    EXPECT_DOUBLE_EQ(b2->Elevation, (101.5 + 103.25) / 2);
    EXPECT_DOUBLE_EQ(b3->Elevation, 103.25);
    EXPECT_EQ(b2->PapY, 300 + 88) << "0.875 m at 1:100";

    Section->SectionParams()->SetCutAbsolute(true);
    Section->SectionParams()->SetCutAbsoluteValue(500);
    Build(socfl_RecalcAllObjects);
    EXPECT_DOUBLE_EQ(Section->MinElevation, Section->MaxElevation - 0.1);
    // The frames' depth cut: the level lies above the tops, the range keeps
    // a hundredth of a metre.
    const TYClass_ScaleParams* scale = b1->ObjectFrame->FrameParams()->ScaleParams();
    EXPECT_FALSE(scale->AutoRange());
    EXPECT_DOUBLE_EQ(scale->RangeTo(), scale->RangeFrom() + 0.01);
    Section->SectionParams()->SetCutAbsoluteValue(99);
    Build(socfl_RecalcAllObjects);
    EXPECT_DOUBLE_EQ(b1->ObjectFrame->FrameParams()->ScaleParams()->RangeTo(), 2.5);
    Section->SectionParams()->SetCutAbsolute(false);
    Build(socfl_RecalcAllObjects);
    EXPECT_TRUE(b1->ObjectFrame->FrameParams()->ScaleParams()->AutoRange());
}

// Hiding a scene takes its element out of every frame at the next rebuild;
// a location taken off the line loses its layer and frame.
TEST_F(SectionPage, HiddenScenesAndUnplacedLocationsLoseTheirElements)
{
    TYClass_SectionScene* kept = AddColumnScene();
    TYClass_SectionScene* hidden = AddColumnScene();
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    Build();
    ASSERT_NE(Column(*b1, *hidden), nullptr);
    hidden->SetVisible(false);
    Build(socfl_ScenesChanged);
    for (const TYClass_SectionObject* o : {b1, b2}) {
        EXPECT_EQ(Column(*o, *hidden), nullptr);
        EXPECT_NE(Column(*o, *kept), nullptr);
    }
    const qint32 layer = b2->GraphicLayerID();
    b2->SetPositionType(spt_none);
    Build(socfl_DeleteObject);
    EXPECT_EQ(b2->GraphicLayerID(), 0);
    EXPECT_EQ(b2->ObjectFrame, nullptr);
    EXPECT_TRUE(Doc->LAYER_GetName(layer).isEmpty());
    for (int i = 0; i < Doc->GetElementList()->Count(); ++i)
        EXPECT_NE(QuarvoCast<TYClass_GraphicElementar>(Doc->GetElementList()->AtQuarvo(i))->ElementLayer(),
                  layer);
    EXPECT_EQ(b1->ObjectHorPosition, sohp_left);
}

// The ruler's variables: station difference and distance to the next
// placed location for all but the last, the projection distance only for
// a projected location; its texts stand at the locations.
TEST_F(SectionPage, TheDistanceRulerCarriesTheDistancesToTheNextLocation)
{
    AddColumnScene();
    TYClass_SectionScene* ruler = AddScene(YLOT_DrawSectionObjectInfo);
    // B2 is a point of the line itself.
    Section->SectionPoints()->FreeAll();
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
    Section->SectionPoints()->AddPoint(0, 0, IDs.at(1), kProject, 0, 400);
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 1000);
    Section->CalcSectionPointsDistance();
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 0);
    TYClass_SectionObject* b3 = Place(3, 750.5, -2);
    b2->SetPositionType(spt_direct);
    Build();
    ASSERT_EQ(Section->SectionObjects()->ObjectAt(1), b2);
    const struct {
        int Index;
        QString Distance, ObjectDistance, ProjectionDistance;
    } cases[] = {
        {0, QStringLiteral("300"), FloatToStrGeneralLocal(std::hypot(300, 5)), QStringLiteral("5")},
        {1, FloatToStrGeneralLocal(350.5), FloatToStrGeneralLocal(std::hypot(350.5, 2)), QString()},
        {2, QString(), QString(), QStringLiteral("2")},
    };
    for (const auto& c : cases) {
        TLTO_CalculatedLocTypeVars vars;
        Section->ObjectInfoVariables(c.Index, vars);
        EXPECT_EQ(vars.GetValue(74), c.Distance) << c.Index;
        EXPECT_EQ(vars.GetValue(78), c.ObjectDistance) << c.Index;
        EXPECT_EQ(vars.GetValue(80), c.ProjectionDistance) << c.Index;
    }
    auto* element = QuarvoCast<TYClass_DrawSectionObjectInfo>(Section->FindSceneElement(*ruler));
    ASSERT_NE(element, nullptr);
    const TYClass_SectionObjectTexts* texts = element->SectionObjectInfo()->SectionObjectTexts();
    ASSERT_EQ(texts->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts->At<TYClass_SectionObjectText>(i)->ObjectPosition(),
                  Section->SectionObjects()->ObjectAt(i)->PapX);
    EXPECT_EQ(b3->PapX, 500 + 7505);
    EXPECT_EQ(b1->PapX, 1500);
}

// The legend: the item types in the order of the section's table, each
// group without duplicates, from the columns of every location.
TEST_F(SectionPage, TheLegendListsTheItemTypesInTableOrderEachCompacted)
{
    TSceneKindAsColumn logs(YLOT_DrawLog), symbols(YLOT_DrawSymbolLog), samples(YLOT_DrawSamples),
        water(YLOT_DrawGWater);
    TYClass_SectionScene* log = AddScene(YLOT_DrawLog);
    TYClass_SectionScene* symbolLog = AddScene(YLOT_DrawSymbolLog);
    TYClass_SectionScene* sample = AddScene(YLOT_DrawSamples);
    TYClass_SectionScene* groundwater = AddScene(YLOT_DrawGWater);
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    Build();
    auto give = [&](const TYClass_SectionObject& O, const TYClass_SectionScene& S,
                    std::initializer_list<std::pair<TLegendItemType, const char*>> Items) {
        TYTest_DepthColumn* c = Column(O, S);
        ASSERT_NE(c, nullptr);
        for (const auto& [type, text] : Items) {
            auto* item = c->Legend->AddClassToCollection<TYClass_LegendItem>();
            item->SetText(QString::fromLatin1(text));
            item->SetItemType(type);
            // A symbol of its own: items with equal symbols would be joined.
            item->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>()->SymbolString()->SetStringValue(
                QString::fromLatin1(text));
        }
    };
    give(*b1, *log,
         {{legit_Consistency, "soft"},
          {legit_LayerMainSign, "Sand"},
          {legit_LayerSubSign, "silty"},
          {legit_MeasurementPoint, "MP"},
          {legit_Samples, "ignored: a log's sample"}});
    give(*b2, *log,
         {{legit_LayerMainSign, "Clay"}, {legit_LayerMainSign, "Sand"}, {legit_LayerComponent, "Shell"}});
    give(*b2, *symbolLog, {{legit_Consistency, "soft"}, {legit_Consistency, "stiff"}});
    give(*b1, *sample, {{legit_Samples, "Core"}});
    give(*b2, *sample, {{legit_Samples, "Core"}});
    give(*b1, *groundwater, {{legit_Groundwater, "Water"}});
    groundwater->SetVisible(true);
    Section->CollectLegendItems();
    QStringList shown;
    const TYClass_LegendItems* items = Section->LegendItems();
    for (int i = 0; i < items->Count(); ++i)
        shown << QStringLiteral("%1:%2").arg(items->Item(i)->ItemType()).arg(items->Item(i)->Text());
    EXPECT_EQ(shown, (QStringList{"1:Clay", "1:Sand", "2:silty", "6:Shell", "3:soft", "3:stiff", "7:MP",
                                  "4:Core", "5:Water"}));
    // The items belong to the section's list (a legend element copies them
    // from there): none keeps the freed gathering list as its parent.
    for (int i = 0; i < items->Count(); ++i)
        EXPECT_TRUE(items->Item(i)->HasClassAsParent(items)) << i;
    auto copy = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    copy->AddCollectionClassItems(items);
    EXPECT_EQ(copy->Count(), items->Count());
}

// The legend across the section is arranged once the objects are placed:
// its place, its size and the page's extent are those the section had when
// it arranged the legends after every object as well.
TEST_F(SectionPage, TheLegendAcrossTheSectionIsArrangedOnceTheObjectsArePlaced)
{
    TSceneKindAsColumn logs(YLOT_DrawLog);
    TYClass_SectionScene* log = AddScene(YLOT_DrawLog);
    TYClass_SectionScene* legend = AddScene(YLOT_DrawGraphicLegend);
    legend->SetSectionSceneYPosition(ssyp_bottom);
    std::vector<TYClass_SectionObject*> placed;
    for (int i = 0; i < 3; ++i)
        placed.push_back(Place(i + 1, 100 + 150 * i, 5));
    Build();
    const char* names[] = {"Sand", "Clay", "Silt", "Gravel", "Peat", "Marl", "Chalk", "Loam", "Till"};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) {
            TYTest_DepthColumn* c = Column(*placed[size_t(i)], *log);
            ASSERT_NE(c, nullptr);
            auto* item = c->Legend->AddClassToCollection<TYClass_LegendItem>();
            item->SetText(QString::fromLatin1(names[3 * i + k]));
            item->SetItemType(legit_LayerMainSign);
            item->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>()->SymbolString()->SetStringValue(
                QString::fromLatin1(names[3 * i + k]));
        }
    // The figures the section gave when it arranged the legends after
    // every placed object too; the same in a second arrangement.
    for (int pass = 0; pass < 2; ++pass) {
        Section->ArrangeSection();
        TYClass_GraphicElementar* e = Section->FindSceneElement(*legend);
        ASSERT_NE(e, nullptr);
        const TYClass_GraphicBasic* b = e->GetBasic();
        EXPECT_EQ(QRect(b->XPos(), b->YPos(), b->XWide(), b->YWide()), QRect(1300, 1275, 3400, 1100)) << pass;
        const TIntRect& r = e->Runtime.ExtR;
        EXPECT_EQ(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)),
                  QRect(QPoint(1300, 1275), QPoint(4700, 2375)))
            << pass;
        EXPECT_EQ(Section->SchnittLCMM, 4700) << pass;
        EXPECT_EQ(Section->SchnittHCMM, 1275) << pass;
        EXPECT_EQ(Section->FSectionInnerHeight, 1275) << pass;
    }
}

// The page follows the master section only, and only with placed locations.
TEST_F(SectionPage, OnlyTheMasterSectionWithPlacedLocationsPreparesThePage)
{
    AddColumnScene();
    Section->SectionParams()->SetKonfigurePage(true);
    Section->SectionParams()->SetKonfigureProjection(false);
    Build();
    EXPECT_TRUE(Doc->Prepared.empty()) << "no placed location";
    Place(1, 100, 5);
    Build();
    ASSERT_EQ(Doc->Prepared.size(), 1u);
    EXPECT_EQ(Doc->Prepared[0].Right, Section->SchnittLCMM);
    EXPECT_EQ(Doc->Prepared[0].Bottom, Section->SchnittHCMM);
    EXPECT_EQ(Doc->Prepared[0].Right, 1500 + 200);
    EXPECT_EQ(Doc->Prepared[0].Bottom, 300 + 300) << "a chart-like column ends at its own bottom";
    EXPECT_TRUE(Doc->Prepared[0].FitPage);
    EXPECT_FALSE(Doc->Prepared[0].Projection);

    auto* list = QuarvoCast<TYClass_Sections>(Doc->SubSections());
    ASSERT_NE(list, nullptr);
    auto* sub = list->AddClassToCollection<TYClass_Section>();
    EXPECT_FALSE(sub->AllowPreparePage());
    EXPECT_TRUE(Section->AllowPreparePage());
}

}  // namespace
