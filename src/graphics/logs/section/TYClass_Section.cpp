/*
 * Keeps the books of a cross section and of the list of further sections: run-time start values,
 * the scene IDs that link scenes to objects, lookups by layer and scene, and what happens when
 * items are copied or deleted. A scene and the objects showing it are tied only by the scene's ID,
 * so adding or deleting a scene must also update the ID lists of the objects. Page changes are not
 * carried out here; RequestRebuild appends them to a queue that the page building works through in
 * order. The list class shows the master section beside its own sections but deletes only its own.
 */
#include "graphics/logs/section/TYClass_Section.h"

#include "graphics/logs/section/TYClass_Section_Internal.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

QUARVO_CLASS_IMPL(TYClass_Section)
QUARVO_ITEMS_IMPL(TYClass_Section)
QUARVO_CLASS_IMPL(TYClass_Sections)
QUARVO_ITEMS_IMPL(TYClass_Sections)

namespace {

// The class looked for among a section's parents: finding it makes the section a further one, not
// finding it makes it the master.
constexpr quint16 kSectionsClassID = 343;
// The general-data tables of an object type.
constexpr int kGeneralDataTableType = 1;

}  // namespace

void TYClass_Section::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Section::InitRuntime()
{
    inherited::InitRuntime();
    MinSectionXCoord = MaxSectionXCoord = MinSectionYCoord = MaxSectionYCoord = 0;
    FMaxExtend = 0;
    MaxElevation = MinElevation = LowElevation = 0;
    SchnittLCMM = SchnittHCMM = FSectionInnerHeight = 0;
    MapScreenScale = 1.0;
    MapScaleFactor = 1;
    MapScrollX = MapScrollY = 0;
    ToolScreenRect = QRect();
    // A section starts idle: its tree shows no children, and it can be broken off once it has
    // placed objects.
    WorkStarted = false;
    CoordinatesChanged = false;
}

void TYClass_Section::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Must be read before CheckDefaultScenes, which fills an empty list; afterwards default scenes
    // could not be told from loaded ones, and loaded IDs would be overwritten.
    const bool hadScenes = !SectionScenes()->Scenes().empty();
    SectionScenes()->CheckDefaultScenes();
    // The default scenes come without IDs; each gets its own, or deleting
    // one of them would take every default scene off the objects. The
    // objects' stored IDs stay as they are.
    if (!hadScenes) {
        quint8 id = 0;
        for (TYClass_SectionScene* s : SectionScenes()->Scenes())
            s->SetID(++id);
    }
    SectionObjects()->LoadedUsedObjectCount = SectionObjects()->SchnittBrgC();
}

QString TYClass_Section::GetUserClassName() const
{
    return SectionName().isEmpty() ? GetResString(2382) : SectionName();
}

void TYClass_Section::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

TLogTreeChildren TYClass_Section::TreeChildren() const
{
    if (!WorkStarted) return {};
    return {{SectionObjects(), false},
            {SectionPoints(), false},
            {SectionParams(), false},
            {SectionScenes(), false}};
}

void TYClass_Section::AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass)
{
    inherited::AfterUserDuplicateCollectionItem(ASourceClass);
    // Without a graphic around the section nothing is moved or renumbered, and only the start of
    // the work is requested below.
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) {
        TSectionWaitCursor wait;
        SectionParams()->SetXPosition(SectionParams()->XPosition() + 100);
        SectionParams()->SetYPosition(SectionParams()->YPosition() + 100);
        // The copied layer IDs are those of the source section's objects. Set to 0, which stands
        // for no layer, the copies no longer point at the layers of the original.
        for (TYClass_SectionObject* o : SectionObjects()->Objects())
            o->SetGraphicLayerID(0);
        // New layers and elements for the placed objects, then the dimension.
        RequestRebuild(socfl_RecalcAllObjects);
        graphic->RenumberElements();
        RequestRebuild(socfl_RecalcAllObjects);
    }
    // Requests are only queued, so this one stands behind the full recalculations asked for above.
    RequestRebuild(socfl_SectionStart);
}

void TYClass_Section::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // Done while the scene still exists, since its ID is read from it. Items of other classes pass
    // without effect.
    if (const auto* scene = QuarvoCast<TYClass_SectionScene>(Item))
        SectionObjects()->DeleteSceneID(scene->ID());
}

void TYClass_Section::InitNewScene(TY_Quarvo& Scene)
{
    auto* scene = QuarvoCast<TYClass_SectionScene>(&Scene);
    if (!scene) return;
    // Every other scene counts: the new one holds no ID of its own yet.
    bool used[51] = {};
    // The ID itself is the index, so slot 0 stays unused. The range test keeps the write inside
    // the array and leaves out scenes that have no ID yet.
    for (const TYClass_SectionScene* s : SectionScenes()->Scenes())
        if (s != scene && s->ID() >= 1 && s->ID() <= 50) used[s->ID()] = true;
    // Finds the lowest gap: with IDs 1, 2 and 4 taken the new scene gets 3, so the ID of a deleted
    // scene is given out again. This is why a deleted scene's ID has to leave the objects, or they
    // would take the new scene for the old one.
    int id = -1;
    for (int i = 1; i <= 50 && id < 0; ++i)
        if (!used[i]) id = i;
    // The byte ID cannot hold the -1 of a full set.
    if (id < 0) throw EQuarvoError::CreateRes(kSectionTooManyScenesText);
    scene->SetID(quint8(id));
    SectionObjects()->AddSceneID(quint32(id));
}

void TYClass_Section::SetFullSceneUsing()
{
    // The reset comes first, so the lists are built from the existing scenes alone. Any choice of
    // scenes made for a single object is replaced.
    SectionObjects()->ResetSceneIDs();
    for (const TYClass_SectionScene* s : SectionScenes()->Scenes())
        SectionObjects()->AddSceneID(s->ID());
}

void TYClass_Section::RemoveUnusedSceneIDs()
{
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        TYClass_IDList* ids = o->SceneIDs();
        // Runs backwards because AtFree takes an entry out of the list; going forwards, the entry
        // after a removed one would be skipped.
        for (int i = ids->Count() - 1; i >= 0; --i) {
            // Kept in a variable because it is still needed for the stored position after the list
            // entry is gone.
            const quint32 id = ids->GetID(i);
            if (SectionScenes()->FindSceneByID(int(id))) continue;
            ids->AtFree(i);
            o->ScenePositions()->DeletePosition(id);
        }
    }
}

bool TYClass_Section::RequiresObjectLink() const
{
    return SectionScenes()->RequiresObjectLink() || SectionObjects()->HasObjectsWithTableClassData();
}

bool TYClass_Section::IsMasterSection() const
{
    return GetParentClass(kSectionsClassID) == nullptr;
}

bool TYClass_Section::CanBreakoff() const
{
    return !WorkStarted && SectionObjects()->SchnittBrgC() > 0;
}

void TYClass_Section::GetLayerNumbers(TYClass_IDList& List) const
{
    // Objects that are not placed and objects whose layer ID is still 0 contribute nothing.
    for (const TYClass_SectionObject* o : SectionObjects()->Objects())
        if (o->IsPlaced() && o->GraphicLayerID() != 0) List.AddID(quint32(o->GraphicLayerID()));
}

bool TYClass_Section::FindSectionSceneName(qint32 ElementLayer, qint32 SceneID, QString& Name) const
{
    Name.clear();
    // The layer is checked first because scene IDs are unique only within one section: each
    // section numbers its scenes from 1, so the ID alone could match a scene of the wrong section.
    if (!SectionObjects()->IsLayerOfSection(ElementLayer)) return false;
    const TYClass_SectionScene* scene = SectionScenes()->FindSceneByID(SceneID);
    if (!scene) return false;
    Name = scene->SceneName();
    return true;
}

void TYClass_Section::GetGenDataFieldNames(QStringList& List) const
{
    // Only the first project decides; databases of further projects are not asked. Each missing
    // link on the way to the definitions ends the method with List unchanged.
    const TYClass_ProjectParams* first = ProjectList()->ProjectParams(0);
    TYClass_Databases* databases = QuarvoDatabases();
    if (!first || !databases) return;
    TYClass_Database* database = databases->FindDataBase(first->PrjDatabaseName());
    if (!database) return;
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*database);
    if (!definitions) return;
    // A temporary list that is released at the end of the method; only the names are taken over,
    // appended to what List already holds.
    QuarvoPtr<TYClass_TreeNodeDatas> fields = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    definitions->GetFieldNamesExt(QString(), {kGeneralDataTableType}, 0,
                                  BuildFieldListOption(lbtvo_FieldNames), fields.get());
    for (int i = 0; i < fields->Count(); ++i)
        if (const auto* item = QuarvoCast<TYClass_TreeNodeData>(fields->At(i))) List << item->GetName();
}

// ---- The list of further sections ----------------------------------------------------------

void TYClass_Sections::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Sections::GetUserClassName() const
{
    return GetResString(4310);
}

void TYClass_Sections::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption =
        TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Duplicate | tcfbtn_Delete;
    CollectionOptions.CollectionClass = &TYClass_Section::QClass;
    CollectionOptions.PropsMsg = 293;
    CollectionOptions.HintRes = 3256;
    // The list may become empty, as the master section does not belong to it.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_Sections::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

std::vector<TYClass_Section*> TYClass_Sections::Sections() const
{
    std::vector<TYClass_Section*> items;
    // Entries that are not sections are left out, so a position in the result need not equal the
    // index in the collection. The pointers still belong to the collection and end with their
    // sections.
    for (int i = 0; i < Count(); ++i)
        if (auto* s = CollectionItemClass<TYClass_Section>(i)) items.push_back(s);
    return items;
}

TLogTreeChildren TYClass_Sections::TreeChildren() const
{
    TLogTreeChildren shown;
    // Outside a graphic, or when the graphic has no master section, the tree shows the list's own
    // sections alone.
    if (const auto* graphic = QuarvoCast<TYClass_Graphic>(GetParentClass(TYClass_Graphic::QClass)))
        if (auto* master = QuarvoCast<TYClass_Section>(graphic->MasterCross()))
            shown.push_back({master, false});
    for (TYClass_Section* s : Sections())
        shown.push_back({s, false});
    return shown;
}

bool TYClass_Sections::EnableDeleteCollectionItem(TY_Quarvo* Item)
{
    // The parent test keeps out the master section, which the tree shows here although the graphic
    // owns it.
    return Item && Item->ParentQuarvo == this && QuarvoCast<TYClass_Section>(Item);
}

bool TYClass_Sections::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    Q_UNUSED(MessageText);
    const auto* section = QuarvoCast<TYClass_Section>(Item);
    // A section without placed objects goes without a question, and so does an item that is not a
    // section.
    if (!section || section->SectionObjects()->SchnittBrgC() == 0) return true;
    const QString text = GetResString(4311) + QLatin1Char('\n') + GetResString(4312) +
                         QStringLiteral("\n\n") + GetResString(4313);
    // No dialogs installed: the answer is No and the section stays.
    return AskMessageDlg(text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                         mtConfirmation) == mrYes;
}

void TYClass_Sections::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    if (auto* section = QuarvoCast<TYClass_Section>(Item)) {
        // The line is cleared before the rebuild is requested, so the rebuild finds the section
        // without it. The request is stored in the section itself and must be taken from there
        // before the section is gone.
        section->ClearSchnittLine();
        section->RequestRebuild(socfl_RecalcAllObjects);
    }
}
