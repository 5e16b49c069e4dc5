// The work on a site plan with its locations read from a database: SQLite in
// the plain run, each server in the server suites. The locations are the
// object frames' three boreholes, given map coordinates in their general
// data.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQResult.h"

namespace {

using namespace FramesTest;

// Easting and northing of B1, B2, B3.
const double kCoordinates[3][2] = {{3512000.25, 5612000.5}, {3512100.125, 5612050}, {3512810, 5611390.75}};

void AddCoordinateFields(TYClass_ObjectTypeDefinitions& Definitions)
{
    for (int i = 0; i < Definitions.CoreStructures()->Count(); ++i) {
        auto* s = Definitions.CoreStructures()->CollectionItemClass<TYClass_TableStructure>(i);
        if (!s || s->GetDescription()->Tab_Desc() != QLatin1String("PGLOC")) continue;
        if (s->GetFieldDefs()->FindFieldIndex(QStringLiteral("XCOORD")) >= 0) continue;
        s->GetFieldDefs()->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 14, 3);
        s->GetFieldDefs()->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 14, 3);
    }
}

class SitePlanServerBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        FramesBase::RegisterClasses();
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        if (HasFatalFailure()) return;
        // The general data get map coordinates: the stored table and the
        // database's object types.
        TYDOBASDatabase& link = *Database->YDODatabase();
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        fields->AddField(QStringLiteral("ZCOORDB"), QStringLiteral("N"), 10, 2);
        fields->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 14, 3);
        fields->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 14, 3);
        ASSERT_TRUE(link.CheckTableInDB(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC")),
                                        tddl_CheckOrCreate, fields.get()));
        AddCoordinateFields(*Defs);
        if (TYClass_ObjectTypeDefinitions* own = ObjectTypeDefinitionsOf(*Database))
            AddCoordinateFields(*own);
        for (int i = 0; i < 3; ++i)
            link.ExecuteSQL(
                QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y WHERE PRJ_ID = :P AND LOCID = :L")
                    .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC"))),
                {{QStringLiteral("X"), kCoordinates[i][0]},
                 {QStringLiteral("Y"), kCoordinates[i][1]},
                 {QStringLiteral("P"), kProject},
                 {QStringLiteral("L"), IDs.at(i)}});
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Plan = QuarvoCast<TYClass_SitePlan>(Doc->MasterSitePlan());
        ASSERT_NE(Plan, nullptr);
        Plan->SetSitePlanName(QStringLiteral("Plan"));
        Plan->SetUseInLayoutOverview(true);
    }
    void TearDown() override
    {
        Doc.reset();
        FramesBase::TearDown();
    }
    // The elements on the page named for the location.
    std::vector<TYClass_GraphicElementar*> ElementsOf(const TYClass_SitePlanObject& O) const
    {
        return Plan->LocationElements(O);
    }
    TYClass_GraphicElementar* ElementOf(const TYClass_SitePlanObject& O, TYL_OType Kind) const
    {
        for (TYClass_GraphicElementar* e : ElementsOf(O))
            if (e->ElementType() == Kind) return e;
        return nullptr;
    }
    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_SitePlan* Plan = nullptr;
};

class SitePlanServer : public DatabaseTest::OnSystemUnderTest<SitePlanServerBase> {};

TEST_F(SitePlanServer, QueryResultBecomesPlacedLocationsWithLabels)
{
    Plan->SitePlanStartStop();
    ASSERT_TRUE(Plan->WorkStarted);
    // One site-plan layer per scene, named after plan and scene.
    const auto scenes = Plan->SitePlanScenes()->Scenes();
    ASSERT_EQ(scenes.size(), 4u);
    for (const TYClass_SitePlanScene* s : scenes) {
        ASSERT_NE(s->GraphicLayerID(), 0);
        EXPECT_EQ(Doc->LAYER_GetName(s->GraphicLayerID()), QStringLiteral("Plan: ") + s->SceneName());
        EXPECT_TRUE(Doc->LAYER_IsSitePlanLayer(s->GraphicLayerID()));
    }

    QuarvoPtr<TYClass_YQResult> result = Result({1, 2, 3}, ProjectParams.get());
    Plan->ObjectsFromLayoutOverview(*result);
    ASSERT_EQ(Plan->SitePlanObjects()->Count(), 3);
    TYClass_SitePlanParams& p = *Plan->SitePlanParams();
    // Rounded to whole 1000s around the locations, 1:25,000.
    EXPECT_DOUBLE_EQ(p.FinalMinR, 3512000);
    EXPECT_DOUBLE_EQ(p.FinalMaxR, 3513000);
    EXPECT_DOUBLE_EQ(p.FinalMinH, 5611000);
    EXPECT_DOUBLE_EQ(p.FinalMaxH, 5613000);
    EXPECT_EQ(Plan->PlanLCMM, 400);
    EXPECT_EQ(Plan->PlanHCMM, 800);

    struct TRow {
        const char* Name;
        qint32 PapX, PapY;
    };
    // (x - 3512000) / 2.5 and (5613000 - y) / 2.5, halves to even.
    const TRow rows[3] = {{"B1", 0, 400}, {"B2", 40, 380}, {"B3", 324, 644}};
    QStringList names;
    for (int n = 0; n < 3; ++n) {
        const TYClass_SitePlanObject* o = Plan->ReturnBrg(kProject, IDs.at(n));
        ASSERT_NE(o, nullptr);
        SCOPED_TRACE(o->LongName().toStdString());
        EXPECT_EQ(o->LongName(), QString::fromLatin1(rows[n].Name));
        EXPECT_DOUBLE_EQ(o->XCalcCoord(), kCoordinates[n][0]);
        EXPECT_TRUE(o->IsInFinalPlan);
        EXPECT_EQ(o->FinalPapX, rows[n].PapX);
        EXPECT_EQ(o->FinalPapY, rows[n].PapY);
        EXPECT_TRUE(o->ElementName.startsWith(QStringLiteral("$") + kProject));
        names << o->ElementName;
        // A symbol, a tag line and a name, on their scenes' layers, marked.
        const auto elements = ElementsOf(*o);
        ASSERT_EQ(elements.size(), 3u);
        for (TYClass_GraphicElementar* e : elements)
            EXPECT_TRUE(e->GetBasic()->Style() & 32);
        TYClass_GraphicElementar* symbol = ElementOf(*o, YLOT_DrawSymbol);
        TYClass_GraphicElementar* line = ElementOf(*o, YLOT_DrawLine);
        TYClass_GraphicElementar* text = ElementOf(*o, YLOT_DrawText);
        ASSERT_TRUE(symbol && line && text);
        EXPECT_EQ(symbol->GetBasic()->XPos(), o->FinalPapX);
        EXPECT_EQ(symbol->GetBasic()->YPos(), o->FinalPapY);
        EXPECT_EQ(symbol->GetBasic()->XWide(), 20);
        EXPECT_DOUBLE_EQ(symbol->GetBasic()->RXPos(), kCoordinates[n][0] * 100);
        EXPECT_EQ(symbol->ElementLayer(), scenes[1]->GraphicLayerID());
        // The tag line runs from the label to the symbol's centre.
        EXPECT_EQ(line->GetBasic()->XPos() + line->GetBasic()->XWide(), o->FinalPapX);
        EXPECT_EQ(line->GetBasic()->YPos() + line->GetBasic()->YWide(), o->FinalPapY);
        // The name is the label, placed where it covers no other symbol or label.
        ASSERT_TRUE(o->TextPosCalculated);
        EXPECT_GT(o->CurrentTextW, 0);
        EXPECT_EQ(text->GetBasic()->XWide(), o->CurrentTextW);
        EXPECT_TRUE(o->TextRect.contains(text->GetBasic()->XPos(), text->GetBasic()->YPos()));
        for (const TYClass_SitePlanObject* other : Plan->SitePlanObjects()->Objects()) {
            if (other == o) continue;
            EXPECT_FALSE(o->TextRect.intersects(other->SymbolRect));
            EXPECT_FALSE(o->TextRect.intersects(other->TextRect));
        }
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3);
    // The map frame drew its border on its own layer.
    int frameElements = 0;
    for (int i = 0; i < Doc->GetElementList()->Count(); ++i)
        if (auto* e = QuarvoCast<TYClass_GraphicElementar>(Doc->GetElementList()->At(i));
            e && e->ElementLayer() == scenes[0]->GraphicLayerID())
            ++frameElements;
    EXPECT_GE(frameElements, 4);

    // Moving the plan moves every element by the same difference.
    TYClass_SitePlanObject* first = Plan->SitePlanObjects()->ObjectAt(0);
    const qint32 textX = ElementOf(*first, YLOT_DrawText)->GetBasic()->XPos();
    Plan->SetSitePlanPosition(100, 50);
    EXPECT_EQ(ElementOf(*first, YLOT_DrawText)->GetBasic()->XPos(), textX + 100);
    EXPECT_EQ(ElementOf(*first, YLOT_DrawSymbol)->GetBasic()->YPos(), first->FinalPapY);
    EXPECT_EQ(p.XPosition(), 100);

    // A second start renames the same layers; the elements stay on them.
    Plan->SitePlanStartStop();
    EXPECT_FALSE(Plan->WorkStarted);
    const QString layers = Plan->GetLayersIDs();
    Plan->SetSitePlanName(QStringLiteral("Harbour"));
    Plan->SitePlanStartStop();
    EXPECT_EQ(Plan->GetLayersIDs(), layers);
    EXPECT_EQ(Doc->LAYER_GetName(scenes[3]->GraphicLayerID()),
              QStringLiteral("Harbour: ") + scenes[3]->SceneName());
    EXPECT_EQ(ElementsOf(*first).size(), 3u);

    // A deleted scene takes its layer and elements along.
    const qint32 textLayer = scenes[3]->GraphicLayerID();
    bool removed = false;
    Plan->BeforeDeleteScene(*scenes[3], removed);
    EXPECT_EQ(scenes[3]->GraphicLayerID(), 0);
    EXPECT_EQ(ElementsOf(*first).size(), 2u);
    for (int i = 0; i < Doc->GetElementList()->Count(); ++i)
        EXPECT_NE(QuarvoCast<TYClass_GraphicElementar>(Doc->GetElementList()->At(i))->ElementLayer(),
                  textLayer);
}

TEST_F(SitePlanServer, LoadingCollectsTheLocationsThatCannotBeRead)
{
    // A stored plan: two locations of the project, one of a project the
    // database does not show this user, one that does not exist.
    Plan->ProjectList()->AddProjectParams(*ProjectParams);
    QuarvoPtr<TYClass_ProjectParams> hidden = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    hidden->AssignClass(ProjectParams.get());
    hidden->SetPrjID(QStringLiteral("HID001"));
    Plan->ProjectList()->AddProjectParams(*hidden);
    auto add = [this](const QString& Project, qint32 Location, const char* Name) {
        TYClass_SitePlanObject* o = Plan->SitePlanObjects()->AddObject();
        o->SetProjectID(Project);
        o->SetLocationID(qint16(Location));
        o->SetLongName(QString::fromLatin1(Name));
    };
    add(kProject, IDs.at(0), "first");
    add(QStringLiteral("HID001"), IDs.at(1), "hidden");
    add(kProject, 9999, "missing");
    add(kProject, IDs.at(2), "third");
    // Its frame as it was stored.
    Plan->SitePlanParams()->SetMinRP(3512000);
    Plan->SitePlanParams()->SetMaxRP(3513000);
    Plan->SitePlanParams()->SetMinHP(5611000);
    Plan->SitePlanParams()->SetMaxHP(5613000);
    try {
        Plan->SitePlanStartStop();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        const QString lines = e.Errors().join(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("hidden"))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("missing"))) << lines.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("first")));
        EXPECT_FALSE(lines.contains(QStringLiteral("third")));
    }
    // The others were loaded and placed all the same.
    EXPECT_TRUE(Plan->WorkStarted);
    int loaded = 0;
    for (const TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects()) {
        if (!o->LoadedObject) continue;
        ++loaded;
        EXPECT_EQ(ElementsOf(*o).size(), 3u);
    }
    EXPECT_EQ(loaded, 2);
}

TEST_F(SitePlanServer, TablesAndQueryResultsFillOnlyWhatTheyMayFill)
{
    Plan->SitePlanStartStop();
    // A table without "LOCID" names nothing: the plan keeps its content.
    QuarvoPtr<TYClass_YQResult> result = Result({1}, ProjectParams.get());
    Plan->ObjectsFromLayoutOverview(*result);
    ASSERT_EQ(Plan->SitePlanObjects()->Count(), 1);
    QuarvoPtr<TYClass_Table> noLocations = TY_Quarvo::CreateRoot<TYClass_Table>();
    noLocations->FieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    noLocations->FieldDefs()->AddField(QStringLiteral("OTHER"), QStringLiteral("N"), 10, 0);
    Plan->ObjectsFromTable(*Database, *noLocations);
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 1);
    EXPECT_EQ(ElementsOf(*Plan->SitePlanObjects()->ObjectAt(0)).size(), 3u);

    // A table of two locations (one twice) replaces it.
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    table->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    for (int n : {2, 3, 2}) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(0, kProject);
        r->SetValue(1, QString::number(IDs.at(n - 1)));
    }
    Plan->ObjectsFromTable(*Database, *table);
    ASSERT_EQ(Plan->SitePlanObjects()->Count(), 2);
    EXPECT_EQ(Plan->ReturnBrg(kProject, IDs.at(0)), nullptr);
    // Sorted descending by easting: B3 first.
    EXPECT_EQ(Plan->SitePlanObjects()->ObjectAt(0)->LocationID(), IDs.at(2));
    EXPECT_EQ(Plan->ProjectList()->Count(), 1);

    // A plan outside the layout overview takes nothing from a query result
    // but forgets the quick view's settings.
    Plan->SetUseInLayoutOverview(false);
    Plan->SitePlanParams()->QVScaleSetting = true;
    Plan->ObjectsFromLayoutOverview(*Result({1, 2, 3}, ProjectParams.get()));
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 2);
    EXPECT_FALSE(Plan->SitePlanParams()->QVScaleSetting);

    // The general-data fields of the first project's database.
    QStringList fields;
    Plan->GetGenDataFieldNames(fields);
    EXPECT_TRUE(fields.contains(QStringLiteral("XCOORD"))) << fields.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(fields.contains(QStringLiteral("LONGNAME")));
    // The macro editor's tree: the type's tables with their fields.
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint = QStringLiteral("old");
    EXPECT_TRUE(Plan->BuildParameterTree(nullptr, 0, hint, tree.get()));
    EXPECT_TRUE(hint.isEmpty());
    QStringList nodes;
    for (int i = 0; i < tree->GetItems()->NodeCount(); ++i)
        nodes << tree->GetItems()->Node(i)->Text();
    EXPECT_TRUE(nodes.join(u'|').contains(QStringLiteral("PGLOC"))) << nodes.join(u'|').toStdString();
    // Without a project nothing is offered, and no message.
    Plan->ProjectList()->FreeAll();
    QuarvoPtr<TYClass_QuarvoTree> empty = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    EXPECT_TRUE(Plan->BuildParameterTree(nullptr, 0, hint, empty.get()));
    EXPECT_EQ(empty->GetItems()->NodeCount(), 0);
    fields.clear();
    Plan->GetGenDataFieldNames(fields);
    EXPECT_TRUE(fields.isEmpty());
}

// The same fixture on SQLite only: what the scenes make of each location.
class SitePlanWork : public DatabaseTest::OnNewSQLiteFile<SitePlanServerBase> {
protected:
    TYClass_SitePlanSymbol& SymbolScene() const
    {
        return *QuarvoCast<TYClass_SitePlanSymbol>(Plan->SitePlanScenes()->Scenes()[1]->SceneObject());
    }
    int CountOf(const TYClass_SitePlanObject& O, TYL_OType Kind) const
    {
        int n = 0;
        for (TYClass_GraphicElementar* e : ElementsOf(O))
            n += e->ElementType() == Kind ? 1 : 0;
        return n;
    }
};

TEST_F(SitePlanWork, SymbolSizesNumbersAndLegendComeFromTheData)
{
    TYDOBASDatabase& link = *Database->YDODatabase();
    const double sizes[3] = {0.1, 0.5, 2.5};
    for (int i = 0; i < 3; ++i)
        link.ExecuteSQL(QStringLiteral("UPDATE %1 SET ZCOORDB = :Z WHERE PRJ_ID = :P AND LOCID = :L")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PGLOC"))),
                        {{QStringLiteral("Z"), sizes[i]},
                         {QStringLiteral("P"), kProject},
                         {QStringLiteral("L"), IDs.at(i)}});
    SymbolScene().SizeType()->SetReadFromData(true);
    SymbolScene().SizeType()->SetDataSource(QStringLiteral("ZCOORDB"));
    // A second tag-line scene adds no second line.
    Plan->AddScene(QStringLiteral("Second line"), YLOT_DrawLine);
    // The plan's legend element, named like the plan.
    auto* legend = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawGraphicLegend>();
    legend->GetBasic()->SetElementName(QStringLiteral("Plan"));
    Plan->SitePlanStartStop();
    Plan->ObjectsFromLayoutOverview(*Result({1, 2, 3}, ProjectParams.get()));

    // 0.1 reads as at most 1 and gives 20; 0.5 gives 5; 2.5 gives 25.
    const qint32 want[3] = {20, 5, 25};
    for (int n = 0; n < 3; ++n) {
        const TYClass_SitePlanObject* o = Plan->ReturnBrg(kProject, IDs.at(n));
        SCOPED_TRACE(o->LongName().toStdString());
        TYClass_GraphicElementar* symbol = ElementOf(*o, YLOT_DrawSymbol);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->GetBasic()->XWide(), want[n]);
        EXPECT_EQ(o->SymbolDimension.width(), want[n] / 2 * 2);
        EXPECT_EQ(CountOf(*o, YLOT_DrawLine), 1);
    }
    // Without symbols read from data all locations share one legend item.
    EXPECT_EQ(Plan->LegendItems()->Count(), 1);

    // The symbol number from the same field: 2, 3, 4 (sizes 20, 30, 40),
    // after the scene's properties changed.
    for (int n = 0; n < 3; ++n)
        Plan->ReturnBrg(kProject, IDs.at(n))
            ->LoadedObject->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, n + 2);
    SymbolScene().SymbolType()->SetReadFromData(true);
    SymbolScene().SymbolType()->SetDataSource(QStringLiteral("ZCOORDB"));
    Plan->CheckSitePlanObjectsProperties();
    for (int n = 0; n < 3; ++n) {
        const TYClass_SitePlanObject* o = Plan->ReturnBrg(kProject, IDs.at(n));
        TYClass_GraphicElementar* symbol = ElementOf(*o, YLOT_DrawSymbol);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->GetSymbol()->SymbolDefs()->Index(), n + 2);
        EXPECT_EQ(symbol->GetBasic()->XWide(), 10 * (n + 2));
        // Rebuilt in their places: the symbol on the location, the name on
        // its label (it went to the page's corner before).
        EXPECT_EQ(symbol->GetBasic()->XPos(), o->FinalPapX);
        TYClass_GraphicElementar* text = ElementOf(*o, YLOT_DrawText);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(o->TextRect.contains(text->GetBasic()->XPos(), text->GetBasic()->YPos()));
        EXPECT_NE(text->GetBasic()->XPos(), 0);
    }
    // One legend item for each symbol number.
    EXPECT_EQ(Plan->LegendItems()->Count(), 3);
}

TEST_F(SitePlanWork, ALabelWithoutPlaceLosesNameAndTagLineButNotItsSymbol)
{
    // At 1:500,000 the plan is 20 units wide: no name fits inside.
    Plan->SitePlanParams()->SetMapScale(500000);
    Plan->SitePlanStartStop();
    Plan->ObjectsFromLayoutOverview(*Result({1, 2}, ProjectParams.get()));
    for (const TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        EXPECT_TRUE(o->IsInFinalPlan);
        EXPECT_TRUE(o->HasRemovedGraphicElements);
        EXPECT_FALSE(o->TextPosCalculated);
        EXPECT_EQ(CountOf(*o, YLOT_DrawSymbol), 1);
        EXPECT_EQ(CountOf(*o, YLOT_DrawText), 0);
        EXPECT_EQ(CountOf(*o, YLOT_DrawLine), 0);
    }
    // Overlapping allowed: the names come back at their first direction.
    Plan->SitePlanParams()->SetCTPIgnoreOverlapping(true);
    Plan->CheckSitePlanObjects(sitecfl_CalculationOptions);
    for (const TYClass_SitePlanObject* o : Plan->SitePlanObjects()->Objects()) {
        SCOPED_TRACE(o->LongName().toStdString());
        EXPECT_TRUE(o->TextPosCalculated);
        EXPECT_EQ(CountOf(*o, YLOT_DrawText), 1);
        EXPECT_EQ(CountOf(*o, YLOT_DrawLine), 1);
    }
    // A scale of 0 gives a plan of size 0 and no frame elements.
    Plan->SitePlanParams()->SetMapScale(0);
    Plan->CheckSitePlanPositions(sitecfl_ScaleChanged);
    EXPECT_EQ(Plan->PlanLCMM, 0);
    const qint32 frameLayer = Plan->SitePlanScenes()->Scenes()[0]->GraphicLayerID();
    for (int i = 0; i < Doc->GetElementList()->Count(); ++i)
        EXPECT_NE(QuarvoCast<TYClass_GraphicElementar>(Doc->GetElementList()->At(i))->ElementLayer(),
                  frameLayer);
}

TEST_F(SitePlanWork, ALocationStoredTwiceGetsOneSetOfElements)
{
    Plan->ProjectList()->AddProjectParams(*ProjectParams);
    for (int i = 0; i < 2; ++i) {
        TYClass_SitePlanObject* o = Plan->SitePlanObjects()->AddObject();
        o->SetProjectID(kProject);
        o->SetLocationID(qint16(IDs.at(0)));
    }
    TYClass_SitePlanParams& p = *Plan->SitePlanParams();
    p.SetMinRP(3512000);
    p.SetMaxRP(3513000);
    p.SetMinHP(5611000);
    p.SetMaxHP(5613000);
    Plan->SitePlanStartStop();
    const TYClass_SitePlanObject* first = Plan->SitePlanObjects()->ObjectAt(0);
    const TYClass_SitePlanObject* second = Plan->SitePlanObjects()->ObjectAt(1);
    EXPECT_TRUE(first->LoadedObject && !second->LoadedObject);
    EXPECT_EQ(ElementsOf(*first).size(), 3u);
    // Hiding the name scene takes the name away once; the second entry
    // used to reach the elements the first had freed.
    Plan->SitePlanScenes()->Scenes()[3]->SetVisible(false);
    Plan->CheckSitePlanObjects(sitecfl_SceneVisibleFlag);
    EXPECT_EQ(ElementsOf(*first).size(), 2u);
    EXPECT_EQ(CountOf(*first, YLOT_DrawText), 0);
}

TEST_F(SitePlanWork, ADeletedListedPlanTakesItsLayersAndElements)
{
    auto* plans = QuarvoCast<TYClass_Siteplans>(Doc->SubSiteplans());
    ASSERT_NE(plans, nullptr);
    auto* listed = plans->AddClassToCollection<TYClass_SitePlan>();
    listed->SetSitePlanName(QStringLiteral("Second"));
    listed->SetUseInLayoutOverview(true);
    listed->SitePlanStartStop();
    listed->ObjectsFromLayoutOverview(*Result({1, 2}, ProjectParams.get()));
    QList<qint32> layers;
    for (const TYClass_SitePlanScene* s : listed->SitePlanScenes()->Scenes())
        layers << s->GraphicLayerID();
    ASSERT_EQ(Doc->LAYER_GetName(layers.at(1)),
              QStringLiteral("Second: ") + listed->SitePlanScenes()->Scenes()[1]->SceneName());
    ASSERT_GT(Doc->GetElementList()->Count(), 0);
    bool removed = false;
    plans->BeforeDeleteCollectionItem(listed, removed);
    for (qint32 layer : layers)
        EXPECT_TRUE(Doc->LAYER_GetName(layer).isEmpty()) << layer;
    EXPECT_EQ(Doc->GetElementList()->Count(), 0);
}

TEST_F(SitePlanWork, AQuickViewScalePlacesTheLocationsAgain)
{
    RegisterQuarvoClass<TYClass_QVC_SiteplanScale>(1076);
    Plan->SitePlanStartStop();
    Plan->ObjectsFromLayoutOverview(*Result({1, 2, 3}, ProjectParams.get()));
    const TYClass_SitePlanObject* b2 = Plan->ReturnBrg(kProject, IDs.at(1));
    ASSERT_EQ(b2->FinalPapX, 40);
    QuarvoPtr<TYClass_QVC_SiteplanScale> config = TY_Quarvo::CreateRoot<TYClass_QVC_SiteplanScale>();
    ASSERT_TRUE(Plan->QView_PrepareConfigClass(config.get()));
    // 1:25,000 to 1:10,000: B2 is 100.125 m right of the frame's corner.
    config->SetMapScale(10000);
    Plan->QView_DoPropChange(config.get(), 1);
    EXPECT_EQ(Plan->SitePlanParams()->MapScale(), 10000);
    EXPECT_EQ(b2->FinalPapX, 100);
    EXPECT_EQ(ElementOf(*b2, YLOT_DrawSymbol)->GetBasic()->XPos(), 100);
    EXPECT_EQ(Plan->PlanLCMM, 1000);
    // A scale of 0 changes nothing.
    config->SetMapScale(0);
    Plan->QView_DoPropChange(config.get(), 1);
    EXPECT_EQ(b2->FinalPapX, 100);
}

}  // namespace
