/*
 * Builds the scenes of a site plan, where a scene holds one element, and sets up the list of map
 * frames. A static kind table links an element kind to its class ID, name resource and tree image.
 * PrepareScene reads the table from kind to class, and SceneType reads it back from class to kind,
 * so the kind is not stored in the scene. AddScene puts a scene into the set, names it and has
 * PrepareScene make its element. After creation or loading, an empty set is filled with default
 * scenes unless a TSitePlanScenesAsStored lives on the same thread.
 */
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/logs/TYClass_SitePlanParams.h"

QUARVO_CLASS_IMPL(TYClass_SitePlanScene)
QUARVO_ITEMS_IMPL(TYClass_SitePlanScene)
QUARVO_CLASS_IMPL(TYClass_SitePlanScenes)
QUARVO_ITEMS_IMPL(TYClass_SitePlanScenes)
QUARVO_CLASS_IMPL(TYClass_SitePlanFrames)
QUARVO_ITEMS_IMPL(TYClass_SitePlanFrames)

const std::vector<TSitePlanSceneKind>& SitePlanSceneKinds()
{
    // The row order is also the order in which NewItemKinds returns the kinds.
    static const std::vector<TSitePlanSceneKind> kinds = {
        {YLOT_DrawRectangle, 308, 1476, 94},
        {YLOT_DrawSymbol, 304, 1455, 19},
        {YLOT_DrawText, 191, 1360, 50},
        {YLOT_DrawLine, 104, 1468, 12},
    };
    return kinds;
}

// The row lies in the static table, so the pointer stays valid for the whole run. Null means the
// kind has no row.
const TSitePlanSceneKind* FindSitePlanSceneKind(TYL_OType Kind)
{
    for (const TSitePlanSceneKind& row : SitePlanSceneKinds())
        if (row.Kind == Kind) return &row;
    return nullptr;
}

// ---- Scene ------------------------------------------------------------------------------

void TYClass_SitePlanScene::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // 3 and 6 are the item numbers of UserWide and Visible in the ITEMS list and must follow it if
    // it is renumbered. The start values are set only for items reported as newly created, so
    // existing values are not overwritten.
    if (created.Created(3)) SetUserWide(-1);
    if (created.Created(6)) SetVisible(true);
}

TYL_OType TYClass_SitePlanScene::SceneType() const
{
    const TY_Quarvo* element = SceneObject();
    if (!element) return YLOT_Null;
    for (const TSitePlanSceneKind& row : SitePlanSceneKinds()) {
        // A row for which the registry gives no class is passed over, so its kind cannot be
        // recognised.
        const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(row.ClassID);
        // Exactly the class: a descendant is another element.
        if (cls && &element->ClassType() == cls) return row.Kind;
    }
    return YLOT_Null;
}

qint32 TYClass_SitePlanScene::GetImageIndex() const
{
    const TSitePlanSceneKind* row = FindSitePlanSceneKind(SceneType());
    return row ? row->Image : 1;
}

TLogTreeChildren TYClass_SitePlanScene::TreeChildren() const
{
    TLogTreeChildren shown;
    // Missing children are dropped here, so the cases below need no null checks of their own.
    auto add = [&shown](TY_Quarvo* Child, bool Leaf) {
        if (Child) shown.push_back({Child, Leaf});
    };
    TY_Quarvo* element = SceneObject();
    switch (SceneType()) {
    case YLOT_DrawRectangle:
        if (const auto* frame = QuarvoCast<TYClass_SitePlanFrame>(element)) {
            add(frame->Borders(), true);
            add(frame->Grid(), true);
            add(frame->GridText(), true);
        }
        break;
    case YLOT_DrawText:
        if (const auto* text = QuarvoCast<TYClass_TextOut>(element)) {
            add(text->TextParams(), true);
            add(text->Font(), true);
        }
        break;
    // A line shows no parts; the element itself is the single leaf.
    case YLOT_DrawLine: add(element, true); break;
    case YLOT_DrawSymbol:
        if (const auto* symbol = QuarvoCast<TYClass_SitePlanSymbol>(element)) {
            add(symbol->SymbolType(), true);
            add(symbol->ColorType(), true);
            add(symbol->SizeType(), true);
            add(symbol->SymbolParams(), true);
        }
        break;
    default: break;
    }
    return shown;
}

void TYClass_SitePlanScene::SetSceneObject(QuarvoPtr<TY_Quarvo> Object)
{
    if (!Object) {
        FreeObject(1);
        return;
    }
    // The element stays first, where a loaded scene holds it: the comparison
    // of scenes goes by position.
    TY_Quarvo* element = SetObject(1, std::move(Object));
    // The scene owns the element after SetObject, and only the raw pointer is left here. Taking
    // the child out returns the ownership, so the element is moved to index 0 and not destroyed.
    QuarvoPtr<TY_Object> taken = DeleteChildObject(element);
    AtInsert(0, std::move(taken));
}

void TYClass_SitePlanScene::PrepareScene(TYL_OType AType)
{
    const TSitePlanSceneKind* row = FindSitePlanSceneKind(AType);
    const TY_ClassInfo* cls = row ? QuarvoClassRegistry().GetQuarvoClass(row->ClassID) : nullptr;
    // The previous element is removed too when the kind has a row but its class is not registered.
    if (!cls) {
        FreeObject(1);
        return;
    }
    QuarvoPtr<TY_Quarvo> element = TY_Quarvo::CreateRoot(*cls);
    // The placeholder has to be set before SetSceneObject, because the element is moved away
    // there.
    if (AType == YLOT_DrawText)
        if (auto* text = QuarvoCast<TYClass_TextOut>(element.get()); text && text->TextParams())
            text->TextParams()->SetText(QStringLiteral("$LONGNAME$"));
    SetSceneObject(std::move(element));
}

TYClass_SitePlanFrame* TYClass_SitePlanScene::Frame() const
{
    // Null when the element is no map frame; MinGridStepCount relies on this to skip the other
    // scenes.
    return QuarvoCast<TYClass_SitePlanFrame>(SceneObject());
}

// ---- Scene set --------------------------------------------------------------------------

void TYClass_SitePlanScenes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanScenes::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (!TSitePlanScenesAsStored::Active()) CheckDefaultScenes();
}

void TYClass_SitePlanScenes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call, so these values stand over what it filled in.
    CollectionOptions.CollectionClass = &TYClass_SitePlanScene::QClass;
    CollectionOptions.PropsMsg = 225;
    CollectionOptions.MinItemCount = 0;
}

TYClass_SitePlanScene* TYClass_SitePlanScenes::AddScene(const QString& AName, TYL_OType AType)
{
    // The scene is already in the set when its element is made, so an unknown kind still leaves a
    // named scene there, without an element.
    auto* scene = AddClassToCollection<TYClass_SitePlanScene>();
    scene->SetSceneName(AName);
    scene->PrepareScene(AType);
    return scene;
}

namespace {
// A counter and not a flag, so guards can be nested: with two alive it is 2, and when the inner
// one ends it is 1 and still active. Other threads have their own count.
thread_local int gAsStored = 0;
}  // namespace

TSitePlanScenesAsStored::TSitePlanScenesAsStored()
{
    ++gAsStored;
}

TSitePlanScenesAsStored::~TSitePlanScenesAsStored()
{
    --gAsStored;
}

bool TSitePlanScenesAsStored::Active()
{
    return gAsStored > 0;
}

void TYClass_SitePlanScenes::CheckDefaultScenes()
{
    // The name resources repeat those of the kind table and must be changed together with it. The
    // map frame comes first, and the tag line stands before the name, unlike in the table.
    if (!Scenes().empty()) return;
    AddScene(GetResString(1476), YLOT_DrawRectangle);
    AddScene(GetResString(1455), YLOT_DrawSymbol);
    AddScene(GetResString(1468), YLOT_DrawLine);
    AddScene(GetResString(1360), YLOT_DrawText);
}

std::vector<TSitePlanSceneKind> TYClass_SitePlanScenes::NewItemKinds() const
{
    std::vector<TSitePlanSceneKind> kinds;
    for (const TSitePlanSceneKind& row : SitePlanSceneKinds())
        if (row.Kind != YLOT_DrawLine || !HasAnstrichScene()) kinds.push_back(row);
    return kinds;
}

bool TYClass_SitePlanScenes::HasAnstrichScene() const
{
    for (const TYClass_SitePlanScene* scene : Scenes())
        if (scene->SceneType() == YLOT_DrawLine) return true;
    return false;
}

qint32 TYClass_SitePlanScenes::MinGridStepCount() const
{
    // The found flag is needed because 0 is also the result for no grid. With counts 8 and 5 the
    // first is taken as it is and the second replaces it; compared with the starting 0, neither
    // would ever be taken.
    qint32 smallest = 0;
    bool found = false;
    for (const TYClass_SitePlanScene* scene : Scenes()) {
        const TYClass_SitePlanFrame* frame = scene->Frame();
        if (!frame || !frame->Grid() || !frame->Grid()->UseStepCount()) continue;
        const qint32 count = frame->Grid()->StepCount();
        if (!found || count < smallest) smallest = count;
        found = true;
    }
    return smallest;
}

// ---- Map frames ---------------------------------------------------------------------------

void TYClass_SitePlanFrames::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanFrames::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    CollectionOptions.CollectionClass = &TYClass_SitePlanFrame::QClass;
    CollectionOptions.MinItemCount = 0;
}
