/*
 * Builds the world in which the section page's tests run. SetUp swaps the chart kind's scene row
 * for one that makes test columns, then creates the graphic and gives its master section an empty
 * scene list, fixed scales and a straight line. Tests place objects along that line and add
 * scenes, both of which go through the raw Section pointer taken from Doc. TearDown goes the other
 * way: the document goes first, then the kind's former row comes back, then the base closes.
 */
#include "graphics/logs/section/SectionPageTestFixture_test.h"

#include "graphics/logs/section/TYClass_Section_Internal.h"

namespace SectionPageTest {

QUARVO_CLASS_IMPL(TYTest_ColumnSettings)
QUARVO_CLASS_IMPL(TYTest_DepthColumn)
QUARVO_CLASS_IMPL(TYTest_SectionGraphic)

void TYTest_DepthColumn::InitRuntime()
{
    inherited::InitRuntime();
    Legend = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
}

namespace {

// Kind is a template argument, so a row's creator needs no extra parameter to know which ident to
// stamp on its column.
template <TYL_OType Kind>
TYClass_GraphicElementar* AppendColumn(TY_Quarvo& List)
{
    auto* column = List.AddClassToCollection<TYTest_DepthColumn>();
    column->Basic()->SetIdent(quint16(Kind));
    return column;
}

// A kind without its own case gets columns identified as YLOT_DrawYDChart, so replacing a further
// kind needs a case here.
TSectionSceneElementKind ColumnRow(TYL_OType Kind)
{
    switch (Kind) {
    case YLOT_DrawLog: return {&AppendColumn<YLOT_DrawLog>, nullptr};
    case YLOT_DrawGWater: return {&AppendColumn<YLOT_DrawGWater>, nullptr};
    case YLOT_DrawSamples: return {&AppendColumn<YLOT_DrawSamples>, nullptr};
    case YLOT_DrawSymbolLog: return {&AppendColumn<YLOT_DrawSymbolLog>, nullptr};
    default: return {&AppendColumn<YLOT_DrawYDChart>, nullptr};
    }
}

}  // namespace

TSceneKindAsColumn::TSceneKindAsColumn(TYL_OType Kind) : FKind(Kind)
{
    // The row is copied by value before the registration below takes its place under the same
    // kind.
    if (const TSectionSceneElementKind* row = FindSectionSceneElement(Kind)) {
        FHadRow = true;
        FSaved = *row;
    }
    RegisterSectionSceneElement(Kind, ColumnRow(Kind));
}

// Two of these for the same kind must end in reverse order of creation, or the older one's row is
// overwritten by the newer one's saved copy.
TSceneKindAsColumn::~TSceneKindAsColumn()
{
    if (FHadRow)
        RegisterSectionSceneElement(FKind, FSaved);
    else
        UnregisterSectionSceneElement(FKind);
}

void SectionPageBase::RegisterClasses()
{
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    AddQuarvoGraphicsLogsElementsClassRegistration();
    AddQuarvoGraphicsLogsSectionClassRegistration();
    FramesBase::RegisterClasses();
    RegisterQuarvoClass<TYTest_ColumnSettings>(310);
    RegisterQuarvoClass<TYTest_DepthColumn>(60140);
    RegisterQuarvoClass<TYTest_SectionGraphic>(60141);
}

void SectionPageBase::SetUp()
{
    FramesBase::SetUp();
    // A fatal failure in the base returns from the base's SetUp alone, so it has to be checked
    // before going on.
    if (HasFatalFailure()) return;
    Texts.Set(kSectionObjectNotLoadedText, QStringLiteral("A referenced object could not be loaded."));
    ChartColumns = std::make_unique<TSceneKindAsColumn>(YLOT_DrawYDChart);
    Doc = TY_Quarvo::CreateRoot<TYTest_SectionGraphic>();
    Section = QuarvoCast<TYClass_Section>(Doc->MasterCross());
    ASSERT_NE(Section, nullptr);
    Section->SetSectionName(QStringLiteral("North"));
    Section->SectionScenes()->FreeAll();
    TYClass_SectionParams* p = Section->SectionParams();
    p->SetHorizontalScale(1000);
    p->ScaleParams()->SetScale(100);
    p->SetXPosition(500);
    p->SetYPosition(300);
    p->SetCoordFactor(1);
    // The last two arguments are Y, then X: the line runs from X 0 to X 1000 at Y 0. Distances are
    // calculated once both points are in.
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
    Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 1000);
    Section->CalcSectionPointsDistance();
}

void SectionPageBase::TearDown()
{
    Doc.reset();
    ChartColumns.reset();
    FramesBase::TearDown();
}

// Number counts from 1: Place(2, ...) uses IDs.at(1) and the name B2. The expectations don't stop
// the test, so a caller can still receive null.
TYClass_SectionObject* SectionPageBase::Place(int Number, double X, double Y)
{
    TObjectLOCRegistry record;
    record.XCOORD = X;
    record.YCOORD = Y;
    TYClass_SectionObject* o = Section->AddSectionObject(*ProjectParams, IDs.at(Number - 1),
                                                         QStringLiteral("B%1").arg(Number), record);
    EXPECT_NE(o, nullptr);
    if (o) EXPECT_TRUE(Section->CheckVerticalIntersection(*o));
    return o;
}

TYClass_SectionScene* SectionPageBase::AddColumnScene(TSectionSceneObjectsType Type, qint16 UserWide,
                                                      qint16 UserHeight)
{
    TYClass_SectionScene* scene = AddScene(YLOT_DrawYDChart, Type);
    // Set after AddScene has run InitNewScene, so these sizes have the last word.
    scene->SetUserWide(UserWide);
    scene->SetUserHeight(UserHeight);
    return scene;
}

TYClass_SectionScene* SectionPageBase::AddScene(TYL_OType Kind, TSectionSceneObjectsType Type)
{
    TYClass_SectionScene* scene = Section->SectionScenes()->AddScene(QStringLiteral("Scene"), Kind, Type);
    Section->InitNewScene(*scene);
    return scene;
}

}  // namespace SectionPageTest
