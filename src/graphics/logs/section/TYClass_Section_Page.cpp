// The section page: a layer and a single-object frame per placed location
// with one element per scene, placed at the paper position of its station
// and elevation, and the elements across the section (ground line,
// distance ruler, horizontal scale, legend).
#include "graphics/logs/section/TYClass_Section.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/IQuarvoGraphicSectionPage.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/section/Quarvo_SectionSceneElements.h"
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"
#include "graphics/logs/section/TYClass_Section_Internal.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Handed to the progress scope in CheckSectionObjects as the number of its text.
constexpr quint32 kRecalculationText = 1494;
// The option bit of a section-object layer.
constexpr qint32 kSectionObjectLayerOption = 3;
// The style of the frames and elements the section places itself (fixed).
constexpr quint16 kSectionElementStyle = 32;
// The calculated variables of the distance ruler's texts.
constexpr int kVarDistance = 74;
// The distance CalcDistanceBetween gives to the next object, where kVarDistance is the difference
// of the two stations.
constexpr int kVarObjectDistance = 78;
// Filled only for an object whose position type is spt_projection; for the others the text is
// empty.
constexpr int kVarProjectionDistance = 80;
// An elevation of this value counts as not given. CalcAverageElevation swaps it for the mean, so
// it must not get into the elevation range.
constexpr double kMissingElevation = 9999;
// The font alignment flags (Windows text alignment).
constexpr quint16 kAlignRight = 2;
// Contains the bit of kAlignRight (6 & 2 is 2), so a test for centred text has to compare the
// whole mask and come before the test for right alignment.
constexpr quint16 kAlignCentre = 6;
constexpr quint16 kAlignBottom = 8;

// The result can be null; the loops in this unit test it before they use the element.
TYClass_GraphicElementar* ElementAt(const TY_Quarvo& List, int Index)
{
    return QuarvoCast<TYClass_GraphicElementar>(List.AtQuarvo(Index));
}

bool IsKind(const TYClass_GraphicElementar& Element, TYL_OType Kind)
{
    return Element.ElementType() == quint16(Kind);
}

bool IsOneOf(quint16 Kind, std::initializer_list<TYL_OType> Kinds)
{
    return std::any_of(Kinds.begin(), Kinds.end(), [Kind](TYL_OType k) { return quint16(k) == Kind; });
}

// The left, top, width and height of an element as stored.
struct TPlace {
    qint32 Left = 0, Top = 0, Width = 0, Height = 0;
};

// An element without basic data yields four zeros instead of an error, so a caller that writes the
// place back gives it zero width and height.
TPlace PlaceOf(const TYClass_GraphicElementar& Element)
{
    const TYClass_GraphicBasic* b = Element.GetBasic();
    if (!b) return {};
    return {b->XPos(), b->YPos(), b->XWide(), b->YWide()};
}

// Moves an element vertically and, with LeftShift, sideways, while its size stays. The sums are
// made in 64 bits and clamped, so large offsets end at the qint32 limits instead of wrapping
// round.
void SetTop(TYClass_GraphicElementar& Element, qint64 Top, qint64 LeftShift = 0)
{
    const TPlace p = PlaceOf(Element);
    Element.SetElementPosition(Clamp32(qint64(p.Left) + LeftShift), Clamp32(Top), p.Width, p.Height);
}

// Frees the elements of the graphic's list on that layer; the section
// objects forget a frame that goes with them.
void DeleteLayerElements(IQuarvoGraphic& Graphic, qint32 Layer, const TYClass_SectionObjects& Objects)
{
    TY_Quarvo* list = Graphic.GetElementList();
    if (!list) return;
    // Backwards, because AtFree takes the entry out of the list and the indexes behind it move
    // down.
    for (int i = list->Count() - 1; i >= 0; --i) {
        TYClass_GraphicElementar* e = ElementAt(*list, i);
        if (!e || e->ElementLayer() != Layer) continue;
        // Done before the element is freed: ObjectFrame is a plain pointer into the graphic's list
        // and would otherwise dangle.
        for (TYClass_SectionObject* o : Objects.Objects())
            if (o->ObjectFrame == e) o->ObjectFrame = nullptr;
        list->AtFree(i);
    }
}

// The scene's element kinds that the legend reads, in the order of the
// legend's groups.
struct TLegendGroup {
    // Used as a bit index: CollectLegendItems passes 1u << Type, so one pass collects the items of
    // one group.
    TLegendItemType Type;
    std::initializer_list<TYL_OType> Kinds;
};
const TLegendGroup kLegendGroups[] = {
    {legit_LayerMainSign, {YLOT_DrawLog}},    {legit_LayerSubSign, {YLOT_DrawLog}},
    {legit_LayerComponent, {YLOT_DrawLog}},   {legit_Consistency, {YLOT_DrawLog, YLOT_DrawSymbolLog}},
    {legit_MeasurementPoint, {YLOT_DrawLog}}, {legit_Samples, {YLOT_DrawSamples}},
    {legit_Groundwater, {YLOT_DrawGWater}},
};

// The error's lines, then 4300.
QStringList ObjectNotLoadedLines(std::exception_ptr Error)
{
    // With a null Error, as for a project hidden from the user, the result is the one general
    // line. Otherwise that line follows the lines of the cause.
    QStringList lines;
    if (Error) GetQuarvoErrorLines(Error, lines);
    lines << GetResString(kSectionObjectNotLoadedText);
    return lines;
}

// A project that the database's project list does not show this user.
struct TSectionProjectHidden {};

// Frees the frame's own objects and definitions. The cache's ClearCache
// would also empty the graphic's shared definitions, which the locations
// of the other frames still use.
void ClearFrameObjects(TYClass_QuarvoObjectsCache& Cache)
{
    Cache.QuarvoObjects()->FreeAll();
    Cache.ObjectTypeDefinitionsCache()->FreeAll();
}

}  // namespace

// ---- Rebuilding the elements ------------------------------------------------------------------

void TYClass_Section::SectionObjectsChanged(TSectionObjectsChangeFlag Flag)
{
    // The problems of single objects are gathered first and thrown last, so that the page is laid
    // out again even if some locations could not be loaded.
    QStringList problems;
    CheckSectionObjects(Flag, problems);
    SectionDimensionChanged(Flag);
    if (!problems.isEmpty()) throw EQuarvoError::CreateList(problems);
}

// Rebuilds the elements without laying out the page; a caller that needs new positions has to run
// SectionDimensionChanged as well.
void TYClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag Flag)
{
    QStringList problems;
    CheckSectionObjects(Flag, problems);
    if (!problems.isEmpty()) throw EQuarvoError::CreateList(problems);
}

// Brings layer, frame and scene elements of the objects in line with the section's settings.
// Messages of objects that fail are added to Problems, and the loop goes on with the next object.
// Without a parent graphic nothing happens.
void TYClass_Section::CheckSectionObjects(TSectionObjectsChangeFlag Flag, QStringList& Problems)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return;
    TSectionWaitCursor wait;
    const std::vector<TYClass_SectionObject*> objects = SectionObjects()->Objects();
    TQuarvoActionScope progress(true, kRecalculationText, int(objects.size()), 0);
    SectionScenes()->ResetFrameInfoHandler();
    // Has to come before the loop: it sets ObjectHorPosition, by which SceneAppliesTo decides
    // whether a left or right scene belongs to an object. It also sorts the list the loop runs
    // through.
    CalcObjectStations();
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        QuarvoActionTxtInc(o->LongName());
        // An object without a place on the section loses its layer and frame, so nothing of it
        // stays on the page.
        if (!o->IsPlaced()) {
            CheckRemoveGraphicObjects(*o);
            continue;
        }
        // After scenes are loaded the old elements are not reused. Removing them sets the layer ID
        // to 0, and CheckObjectLayer then asks for a new layer.
        if (Flag == socfl_ScenesLoaded) CheckRemoveGraphicObjects(*o);
        CheckObjectLayer(*o);
        try {
            BuildObjectGraphic(*o, Flag);
        } catch (const EPlatformError&) {
            // The others are still built; the user hears of all at the end.
            QStringList lines;
            GetQuarvoErrorLines(std::current_exception(), lines);
            Problems << lines;
        }
    }
    // Once after the loop, when the frames of the objects have been added and removed.
    graphic->RenumberElements();
    CollectLegendItems();
}

// Sets the station of the objects, sorts them along the section and marks the leftmost, middle and
// rightmost one. An unplaced object gets the station -1 and no horizontal position.
void TYClass_Section::CalcObjectStations()
{
    CalcSectionPointsDistance();
    const double factor = SectionParams()->CoordFactor();
    for (TYClass_SectionObject* o : SectionObjects()->Objects())
        o->StartDistance = o->IsPlaced() ? GetObjectStation(*o) * factor : -1;
    // A stable sort: objects on the same station keep their list order.
    SectionObjects()->SortUp(false);
    const std::vector<TYClass_SectionObject*> objects = SectionObjects()->Objects();
    bool first = true;
    for (size_t i = 0; i < objects.size(); ++i) {
        TYClass_SectionObject* o = objects[i];
        // Example: the sorted stations -1, 0, 12.5 and 30 give none, left, middle and right. A
        // single placed object is left and not right, as the test for the first one comes earlier;
        // SceneAppliesTo lets it take the right scenes too.
        if (!o->IsPlaced()) {
            o->ObjectHorPosition = sohp_none;
        } else if (first) {
            o->ObjectHorPosition = sohp_left;
            first = false;
        } else {
            // Right is the last entry of the whole list, not the last placed one found. This
            // relies on the station -1 having sorted unplaced objects to the front.
            o->ObjectHorPosition = i + 1 == objects.size() ? sohp_right : sohp_middle;
        }
    }
}

// Makes or renames the object's layer so that its name follows the section's class name and the
// object's long name. The ID that comes back is stored, as it is new when the object had no layer.
void TYClass_Section::CheckObjectLayer(TYClass_SectionObject& Object)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return;
    const QString name = GetUserClassName() + QStringLiteral(": ") + Object.LongName();
    // Layer 0 is no layer of the object: a new one is made.
    const qint32 current = Object.GraphicLayerID() != 0 ? Object.GraphicLayerID() : -1;
    Object.SetGraphicLayerID(qint16(graphic->LAYER_SetName(current, name, kSectionObjectLayerOption)));
}

// Renews the names only; objects without a place are left out, as a call for them would make a
// layer they should not have.
void TYClass_Section::CheckSectionLayerNames()
{
    for (TYClass_SectionObject* o : SectionObjects()->Objects())
        if (o->IsPlaced()) CheckObjectLayer(*o);
}

// Takes an object off the page. Elements go before their layer, while the layer ID still finds
// them. The test for 0 matters: 0 means that the object has no layer, and deleting by it would hit
// elements that are not its own.
void TYClass_Section::CheckRemoveGraphicObjects(TYClass_SectionObject& Object)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (graphic && Object.GraphicLayerID() != 0) {
        DeleteLayerElements(*graphic, Object.GraphicLayerID(), *SectionObjects());
        graphic->LAYER_Delete(Object.GraphicLayerID());
        Object.SetGraphicLayerID(0);
    }
    Object.ObjectFrame = nullptr;
}

// Returns the one frame on the object's layer, or makes a new one after clearing the layer if
// there is none or more than one. IsNew is only ever set to true here, so the caller must start it
// at false. The graphic's element list owns the frame; the object just points to it.
TYClass_SObjectFrame* TYClass_Section::NeedObjectFrame(TYClass_SectionObject& Object, bool& IsNew)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    if (!list) return nullptr;
    const qint32 layer = Object.GraphicLayerID();
    std::vector<TYClass_SObjectFrame*> frames;
    for (int i = 0; i < list->Count(); ++i)
        if (auto* f = QuarvoCast<TYClass_SObjectFrame>(list->AtQuarvo(i)))
            if (f->ElementLayer() == layer) frames.push_back(f);
    if (frames.size() == 1) {
        Object.ObjectFrame = frames.front();
        return frames.front();
    }
    DeleteLayerElements(*graphic, layer, *SectionObjects());
    auto* frame = list->AddClassToCollection<TYClass_SObjectFrame>();
    // As wide as the page and twice as high. PlaceSectionObject sets the same size again at each
    // layout.
    frame->SetBasicProperties(0, 0, graphic->GetPageSizeX(), Clamp32(2 * qint64(graphic->GetPageSizeY())),
                              quint8(layer));
    frame->GetBasic()->SetStyle(kSectionElementStyle);
    Object.ObjectFrame = frame;
    IsNew = true;
    return frame;
}

// Makes sure that the frame holds the object's location, read from the project's database if need
// be. A linked section keeps the frame on YLSCon_Link, an unlinked one on YLSCon_Data. If the
// project is not in the section's project list, it returns without loading and without an error.
void TYClass_Section::LoadObjectData(TYClass_SectionObject& Object, TYClass_SObjectFrame& Frame,
                                     TSectionObjectsChangeFlag Flag, bool& IsNew)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TYClass_SObjectFrameParams* params = Frame.FrameParams();
    TYClass_QuarvoObjectsCache* cache = Frame.QuarvoObjectsCache();
    const bool link = SectionParams()->LinkToObjects();
    // Changing from own data to a link empties the cache, so the test for one loaded object below
    // fails and the location is read again. In the other direction the data at hand is kept and
    // just the connection type changes.
    if (params->ConnectionType() == YLSCon_Data) {
        if (link && cache) ClearFrameObjects(*cache);
    } else if (!link) {
        params->SetConnectionType(YLSCon_Data);
    }
    TYClass_ProjectParams* project = ProjectList()->FindProjectParams(Object.ProjectID());
    if (!project || !cache) return;
    // An emptied cache forces the reload further down. It stands after the test for the project,
    // so a refresh that cannot find the project leaves the old data in the frame.
    if (Flag == socfl_RefreshObjectData) ClearFrameObjects(*cache);
    // FrameDatabaseNeeded may change the name it is given. The new name is stored in the project
    // parameters and the graphic is marked as changed, so that the next save keeps it.
    auto openDatabase = [&]() {
        QString name = project->PrjDatabaseName();
        bool changed = false;
        TYClass_Database* database = FrameDatabaseNeeded(name, changed);
        if (changed) {
            project->SetPrjDatabaseName(name);
            graphic->SetGraphicChanged();
        }
        return database;
    };
    if (cache->QuarvoObjects()->Count() == 1) {
        // Only the database is opened again; its errors are swallowed, as
        // the location at hand still draws.
        try {
            openDatabase();
        } catch (const EPlatformError&) {
        }
        return;
    }
    TYClass_Database* database = openDatabase();
    // A section stored in a layout may name projects this user may not see:
    // the database's project list holds only those his rights allow.
    if (!database || !database->GetProjectList()->FindProjectParams(Object.ProjectID()))
        throw TSectionProjectHidden();
    // The cache may hold something other than exactly one object at this point; it is emptied so
    // that the loaded location becomes the first and only one.
    ClearFrameObjects(*cache);
    TYClass_LoadedQuarvoObject* loaded =
        cache->LoadQuarvoObjectToGraphic(dynamic_cast<TY_Quarvo*>(graphic), database,
                                         graphic->GetDefaultUnitSystem(), Object.LocationID(), *project);
    // Set after the load, so a load that throws does not mark the frame as connected to the new
    // location.
    params->SetConnectionType(link ? YLSCon_Link : YLSCon_Data);
    params->ProjectParams()->AssignClass(project);
    params->SetLocationID(Object.LocationID());
    Frame.DATA_CheckPrepareGroupMessData();
    if (Flag == socfl_RefreshObjectData && loaded) ObjectDataLoaded(Object, *loaded);
    // Tells BuildObjectGraphic to set the group parameters of the elements again, as they were
    // made for other data or for none.
    IsNew = true;
}

// User scenes apply by their ID in the object's own list, left and right scenes by the position
// that CalcObjectStations gave. The right case also takes a placed object when SchnittBrgC() is 1,
// since that object is marked left.
bool TYClass_Section::SceneAppliesTo(const TYClass_SectionScene& Scene,
                                     const TYClass_SectionObject& Object) const
{
    switch (Scene.SceneObjectsType()) {
    case ssot_user: return Object.SceneIDs()->IndexOfID(Scene.ID()) >= 0;
    case ssot_left: return Object.ObjectHorPosition == sohp_left;
    case ssot_right:
        return Object.ObjectHorPosition == sohp_right ||
               (Object.IsPlaced() && SectionObjects()->SchnittBrgC() == 1);
    }
    return false;
}

// An element belongs to a scene if both its kind and its name match. There is no stored link
// between them, so if SceneElementNameIdent changes, the old element is no longer found:
// BuildObjectGraphic makes a new one and frees the old.
TYClass_GraphicElementar* TYClass_Section::FindObjectSceneElement(const TYClass_SectionObject& Object,
                                                                  const TYClass_SectionScene& Scene) const
{
    if (!Object.ObjectFrame) return nullptr;
    const TY_Quarvo* children = Object.ObjectFrame->GetChildList();
    const quint16 kind = quint16(Scene.SceneObjectType());
    const QString name = Scene.SceneElementNameIdent();
    for (int i = 0; i < children->Count(); ++i)
        if (TYClass_GraphicElementar* e = ElementAt(*children, i))
            if (e->ElementType() == kind && e->ElementName() == name) return e;
    return nullptr;
}

// Builds the frame of one object: finds or makes it, loads the location, keeps or creates the
// elements of the scenes that apply, frees the rest and sets the depth range. With socfl_BreakOff
// it loads and creates nothing, but turns what is there into elements that stand without the
// section. Throws when the location cannot be loaded.
void TYClass_Section::BuildObjectGraphic(TYClass_SectionObject& Object, TSectionObjectsChangeFlag Flag)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic || !graphic->GetElementList() || !graphic->GetGraphicPage()) return;
    bool isNew = false;
    TYClass_SObjectFrame* frame = NeedObjectFrame(Object, isNew);
    if (!frame) return;
    TY_Quarvo* children = frame->GetChildList();
    const quint8 layer = quint8(Object.GraphicLayerID());

    // 2. The location.
    if (Flag != socfl_BreakOff) {
        // The error is kept and handled after the catch block, where the children and the frame's
        // objects are emptied before the combined message is thrown.
        std::exception_ptr failure;
        try {
            LoadObjectData(Object, *frame, Flag, isNew);
        } catch (const TSectionProjectHidden&) {
            children->FreeAll();
            throw EQuarvoError::CreateList(ObjectNotLoadedLines(nullptr));
        } catch (const EPlatformError&) {
            failure = std::current_exception();
        }
        if (failure) {
            // The frame stays as the object's placeholder, empty.
            children->FreeAll();
            if (frame->QuarvoObjectsCache()) ClearFrameObjects(*frame->QuarvoObjectsCache());
            throw EQuarvoError::CreateList(ObjectNotLoadedLines(failure));
        }
    }
    // These changes touch the look of elements that already exist, so the group parameters are set
    // again even if neither frame, data nor elements are new.
    if (Flag == socfl_RecalcAllObjects || Flag == socfl_ScenesChanged || Flag == socfl_ScenesLoaded)
        isNew = true;

    // 4. The elements of the scenes that apply, taken out of the frame.
    TYClass_ScaleParams* scale = frame->FrameParams()->ScaleParams();
    // The frame starts from the section's scale settings each time; the depth cut below then
    // changes only the range of this copy.
    scale->AssignClass(SectionParams()->ScaleParams());
    scale->SetAutoScale(false);
    // Holds the elements while they are outside the frame. Delete hands over the ownership, so the
    // FreeAll below cannot free them, and an exception in between does not leak them.
    std::vector<QuarvoPtr<TY_Object>> taken;
    for (TYClass_SectionScene* scene : SectionScenes()->Scenes()) {
        // An element of an invisible scene is not taken out and is therefore freed with the
        // leftovers; showing the scene again creates it anew.
        if (!scene->Visible() || !SceneAppliesTo(*scene, Object)) continue;
        if (TYClass_GraphicElementar* found = FindObjectSceneElement(Object, *scene)) {
            // From here on the element carries the readable scene name. FindObjectSceneElement
            // compares with SceneElementNameIdent and will not match it any more unless the two
            // names are equal.
            if (Flag == socfl_BreakOff) found->GetBasic()->SetElementName(scene->SceneName());
            taken.push_back(children->Delete(found));
        } else if (Flag != socfl_BreakOff) {
            if (TYClass_GraphicElementar* made = CreateSectionSceneElement(*children, *scene)) {
                // The name has to be set at creation, as it is what later lookups find the element
                // by.
                made->GetBasic()->SetElementName(scene->SceneElementNameIdent());
                taken.push_back(children->Delete(made));
                isNew = true;
            }
        }
    }
    // 5. What is left belongs to no scene that applies.
    children->FreeAll();
    TY_Quarvo* plainList = graphic->GetElementList();
    const TWO_System world = TWO_System::CreatePage(graphic->GetPageSizeX(), graphic->GetPageSizeY());
    // Put back in the order of the scenes, which SetSortIDsByOrder below turns into the sort IDs.
    for (QuarvoPtr<TY_Object>& item : taken) {
        auto* e = static_cast<TYClass_GraphicElementar*>(children->Insert(std::move(item)));
        e->GetBasic()->SetLayer(layer);
        e->GetBasic()->SetStyle(kSectionElementStyle);
        if (Flag != socfl_BreakOff) continue;
        const quint16 kind = e->ElementType();
        // These kinds are handed to DRAW_GetElementList, which gets the graphic's plain list and
        // the active layer, and are then removed from the frame. The list must not be one the loop
        // runs over: the loop goes through the taken elements, so freeing children is possible
        // here.
        if (IsOneOf(kind, {YLOT_DrawSectionObjectInfo, YLOT_DrawGraphicLegend, YLOT_DrawSectionHorScale,
                           YLOT_DrawPolyLine})) {
            e->DRAW_GetElementList(plainList, world, graphic->LAYER_GetActive());
            children->FreeI(e);
        } else if (!e->KeepInSectionBreakOff()) {
            children->FreeI(e);
        } else if (auto* depth = QuarvoCast<TYClass_DrawDepthScale>(e)) {
            // The range last copied from the scene's depth scale stays on the axis; only its tie
            // to the heights of the section ends.
            depth->DepthScale()->Axis()->SetCrossSectionHeight(false);
        }
    }
    children->SetSortIDsByOrder();

    // 6. The depth cut.
    const TYClass_SectionParams* p = SectionParams();
    // A cut below ground counts only with a value above 0, so a switched-on cut of 0 leaves the
    // columns at full length.
    const bool cutGOK = p->CutGOK() && p->CutGOKValue() > 0;
    if (!p->CutAbsolute() && !cutGOK) {
        scale->SetRangeTo(0);
        scale->SetAutoRange(true);
    } else if (TYClass_LoadedQuarvoObject* loaded = frame->DATA_GetFirstObject();
               loaded && loaded->LoadedObject()) {
        // The nearer of both cuts wins. Example: a location at elevation 100 with an absolute cut
        // at 85 and a cut of 20 below ground has v = 15, and as 20 > 15 the range ends at 15. Here
        // 0 stands for no cut below ground.
        double to = cutGOK ? p->CutGOKValue() : 0;
        if (p->CutAbsolute()) {
            const double v = GetObjectElevation(*loaded) - p->CutAbsoluteValue();
            if (to == 0 || to > v) to = v;
        }
        // A location that lies below the absolute cut gives a negative depth: elevation 80 and cut
        // 85 make -5. With a range from 0 it then ends at 0.01, so the range is never empty. The
        // negated comparison also catches a value that is no number.
        if (!(to > scale->RangeFrom())) to = scale->RangeFrom() + 0.01;
        scale->SetRangeTo(to);
        scale->SetAutoRange(false);
    }

    // 7.
    frame->CALC_CheckScaleField();
    if (isNew) frame->SetGroupElementParams();
    // Names the frame after its layer, which CheckObjectLayer has named after the object.
    if (Flag == socfl_BreakOff) frame->GetBasic()->SetElementName(graphic->LAYER_GetName(layer));
}

// ---- The layout of the page ---------------------------------------------------------------------

void TYClass_Section::SectionDimensionChanged(TSectionObjectsChangeFlag Flag)
{
    // The layout comes before the redraw is requested. On socfl_SectionStart the graphic is not
    // marked as changed, so opening a section alone does not call for saving.
    ArrangeSection();
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) {
        if (Flag != socfl_SectionStart) graphic->SetGraphicChanged();
        graphic->RequestRedraw();
    }
}

// Computes the whole layout from the frames as they are; it loads nothing and does not sort the
// objects. The order is binding: elevations, then their range, then the columns, which need
// MaxElevation, then the elements across the section, which need the positions and extents of the
// columns.
void TYClass_Section::ArrangeSection()
{
    TSectionWaitCursor wait;
    CalcSectionPointsDistance();
    CalcAverageElevation();
    CalcElevationRange();
    const TYClass_SectionParams* p = SectionParams();
    if (p->CutAbsolute()) {
        MinElevation = p->CutAbsoluteValue();
        // If the cut lies at or above the highest point, the range keeps a small height: with a
        // maximum of 50 and a cut at 60 the minimum becomes 49.9.
        if (!(MaxElevation > MinElevation)) MinElevation = MaxElevation - 0.1;
    }
    // The extents are collected anew by PlaceSceneElements. The minima start at the largest
    // qint32, so that the first element placed replaces them.
    SchnittLCMM = SchnittHCMM = FSectionInnerHeight = 0;
    FMaxElementX = FMaxElementY = 0;
    FMinElementX = FMinElementY = std::numeric_limits<qint32>::max();
    bool placed = false;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (!o->IsPlaced()) {
            o->StartDistance = -1;
            continue;
        }
        // The station is renewed here too, since a layout can run without CalcObjectStations
        // before it.
        o->StartDistance = GetObjectStation(*o) * p->CoordFactor();
        if (!o->CanUsedForConstruction()) continue;
        PlaceSectionObject(*o);
        placed = true;
    }
    ArrangeGroundLevelLines();
    ArrangeObjectInfos();
    ArrangeHorScales();
    // The columns have their data now (PlaceSectionObject calculates the
    // frames): the legend takes their items again before it is arranged,
    // once, below or above all of them (arranged after each object it
    // stood in the same place in the end: the legend's width is none of
    // the widths the objects are placed with).
    if (placed) CollectLegendItems();
    ArrangeLegends();
    // The page is left as it is when no object could be placed, as there is then no extent to fit
    // it to.
    if (!placed || !AllowPreparePage()) return;
    if (auto* role = ParentSupports<IQuarvoGraphicSectionPage>()) {
        // Stays empty unless the section is to set the projection; the page receives it in either
        // case. The function reads MaxElevation when it is called, so it depends on the range
        // computed above.
        std::function<void(TYClass_ProjectionParams&)> fill;
        if (p->KonfigureProjection())
            fill = [this](TYClass_ProjectionParams& Params) {
                SectionParams()->PrepareProjectionParams(Params, MaxElevation);
            };
        role->SECTION_PreparePage(SchnittLCMM, SchnittHCMM, p->KonfigurePage(), fill);
    }
}

// Stores the elevation of the usable objects and fills in missing ones with the mean of the known.
// Example: 100, 9999 and 110 become 100, 105 and 110. If none is known, the mean is 0 and the
// objects stand level.
void TYClass_Section::CalcAverageElevation()
{
    double sum = 0;
    int count = 0;
    std::vector<TYClass_SectionObject*> usable;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (!o->CanUsedForConstruction()) continue;
        double e = GetObjectElevation(*o->ObjectFrame->DATA_GetFirstObject());
        // An elevation that is no number is missing as well.
        if (!std::isfinite(e)) e = kMissingElevation;
        o->Elevation = e;
        usable.push_back(o);
        if (e != kMissingElevation) {
            sum += e;
            ++count;
        }
    }
    const double mean = count ? sum / count : 0;
    for (TYClass_SectionObject* o : usable)
        if (o->Elevation == kMissingElevation) o->Elevation = mean;
}

// Finds the highest and lowest elevation that the elements reach and, per object, the longest
// column. Needs the elevations from CalcAverageElevation, as 9999 would pull the range far up.
void TYClass_Section::CalcElevationRange()
{
    MaxElevation = -1e27;
    MinElevation = 1e27;
    LowElevation = 1e27;
    const quint32 sectionScale = SectionParams()->ScaleParams()->Scale();
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (!o->CanUsedForConstruction()) continue;
        TYClass_SObjectFrame* frame = o->ObjectFrame;
        // Set before the elements are asked for their range, so that they answer at the scale of
        // the section.
        frame->FrameParams()->ScaleParams()->SetScale(sectionScale);
        o->MaxYWide = 0;
        bool any = false;
        const TY_Quarvo* children = frame->GetChildList();
        for (int i = 0; i < children->Count(); ++i) {
            TYClass_GraphicElementar* e = ElementAt(*children, i);
            if (!e) continue;
            qint32 width = 0;
            double top = 0, bottom = 0;
            if (!e->GetMinElWide(-1, width, top, bottom)) continue;
            any = true;
            o->MaxYWide = std::max(o->MaxYWide, bottom - top);
            o->BegT = std::min(o->BegT, top);
            // Depths count downwards from the object's elevation. For an elevation of 100, a top
            // of 0.5 and a bottom of 12 the column reaches from 99.5 to 88 and is 11.5 long.
            MaxElevation = std::max(MaxElevation, o->Elevation - top);
            LowElevation = std::min(LowElevation, o->Elevation - top);
            MinElevation = std::min(MinElevation, o->Elevation - bottom);
        }
        if (!any) {
            o->BegT = 0;
            o->MaxYWide = 1;
            // A location whose columns report no depth range still stands
            // at its elevation: the range never stays at its start values,
            // which no paper position can hold.
            MaxElevation = std::max(MaxElevation, o->Elevation);
            LowElevation = std::min(LowElevation, o->Elevation);
            MinElevation = std::min(MinElevation, o->Elevation);
        }
        if (o->BegT < 0 || !std::isfinite(o->BegT)) o->BegT = 0;
    }
}

// Turns station and elevation into the paper position of the object, then places its elements from
// there. MaxElevation, Elevation, BegT and MaxYWide must be up to date, so it runs after
// CalcElevationRange.
void TYClass_Section::PlaceSectionObject(TYClass_SectionObject& Object)
{
    if (!Object.CanUsedForConstruction()) return;
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic || !graphic->GetGraphicPage()) return;
    TYClass_SObjectFrame* frame = Object.ObjectFrame;
    const TYClass_SectionParams* p = SectionParams();
    const double scale = p->ScaleParams()->Scale();
    frame->FrameParams()->ScaleParams()->SetScale(p->ScaleParams()->Scale());
    frame->CALC_CheckScaleField();
    // Example: a station of 25 at a horizontal scale of 1000 is divided by 0.1 and gives 250, to
    // which the section's X position is added.
    Object.PapX =
        Clamp32(qint64(RoundEven32(Object.StartDistance / (p->HorizontalScale() / 10000))) + p->XPosition());
    // Only the differences in ground level use this scale. The length of the columns below always
    // uses the normal one, so heights between locations can be drawn flatter or steeper than the
    // depths.
    const double v = p->UseGroundLevelScale() ? double(p->GroundLevelScale()) : scale;
    // The highest point gets the top position and lower ones move down. With a maximum of 105, an
    // elevation of 100, BegT 0 and a scale of 100 it is 5 / 0.01 = 500, plus the Y position.
    Object.PapY = Clamp32(qint64(RoundEven32((MaxElevation - Object.Elevation + Object.BegT) / (v / 10000))) +
                          p->YPosition());
    // A length of 11.5 at a scale of 100 gives 1150 and, with the fixed addition, 1200.
    Object.PapYWide = Clamp32(qint64(RoundEven32(Object.MaxYWide / (scale / 10000))) + 50);
    frame->SetElementPosition(0, 0, graphic->GetPageSizeX(), Clamp32(2 * qint64(graphic->GetPageSizeY())));
    PlaceSceneElements(Object, *frame);
}

// Works in passes: it gathers the elements, gives them rectangles, lets the frame calculate them,
// and then corrects the tops and collects the extents. The last pass needs sizes that exist only
// after the calculation, so the passes cannot be merged into one loop.
void TYClass_Section::PlaceSceneElements(TYClass_SectionObject& Object, TYClass_SObjectFrame& Frame)
{
    struct TPlaced {
        TYClass_SectionScene* Scene;
        TYClass_GraphicElementar* Element;
        QPoint Offset;
    };
    std::vector<TPlaced> placed;
    for (TYClass_SectionScene* scene : SectionScenes()->Scenes()) {
        if (Object.SceneIDs()->IndexOfID(scene->ID()) < 0) continue;
        TYClass_GraphicElementar* e = FindObjectSceneElement(Object, *scene);
        // The distance ruler and the ground line depend on several objects; ArrangeObjectInfos and
        // ArrangeGroundLevelLines place them later.
        if (!e || IsKind(*e, YLOT_DrawSectionObjectInfo) || IsKind(*e, YLOT_DrawPolyLine)) continue;
        placed.push_back({scene, e, Object.ScenePositions()->GetPosition(scene->ID())});
    }
    // 6. The rectangles.
    for (const TPlaced& item : placed) {
        TYClass_SectionScene& scene = *item.Scene;
        TYClass_GraphicElementar& e = *item.Element;
        const quint16 kind = e.ElementType();
        const qint32 w = e.GetSceneWide(scene.UserWide());
        // The width the element reports for -1 instead of the user's width, kept per scene; if
        // several objects show the scene, the last one placed counts.
        SceneDefaultWidths[scene.ID()] = e.GetSceneWide(-1);
        // Twice the length of the column, which is why the last pass takes the lower end from
        // PapYWide and not from the box.
        const qint32 h = Clamp32(2 * qint64(Object.PapYWide));
        const qint64 x = qint64(scene.OffsetX()) + Object.PapX + item.Offset.x();
        qint64 y = qint64(scene.OffsetY()) + Object.PapY;
        // Only these kinds follow the user's vertical offset. A column moved up or down would no
        // longer stand at the elevation of its location, so for the others just the horizontal
        // offset counts.
        if (IsOneOf(kind, {YLOT_DrawVarText, YLOT_DrawSymbol, YLOT_DrawYDChart, YLOT_DrawReport,
                           YLOT_DrawSectionObjectInfo}))
            y += item.Offset.y();
        const qint32 basePX = e.GetBasic() ? e.GetBasic()->BasePX() : 0;
        switch (kind) {
        case YLOT_DrawLog: {
            auto* log = QuarvoCast<TYClass_DrawLog>(&e);
            const bool table = log && log->Log()->LogGraphic()->DrawType() != dlogdt_Borhole;
            // Puts the middle of the borehole column on the station. Example: x 500, a BasePX of
            // 30 and a TRCBSWide of 40 give a left edge of 450. Other log types start at x with
            // their left edge.
            const qint64 b = table || !log ? 0 : qint64(basePX) + log->TRCBSWide / 2;
            e.SetElementPosition(Clamp32(x - b), Clamp32(y), w, h);
            break;
        }
        case YLOT_DrawVarText: {
            // A rich text is laid out in a box of its own width.
            auto* text = QuarvoCast<TYClass_DrawVarText>(&e);
            const bool fixed = text && text->TextO()->TextParams()->AsRTF();
            e.SetElementPosition(Clamp32(x), Clamp32(y), fixed ? w : 0, 0);
            break;
        }
        case YLOT_DrawDataSequence:
        // Shifted left by BasePX, so that the base point and not the left edge stands on the
        // station.
        case YLOT_DrawWell: e.SetElementPosition(Clamp32(x - basePX), Clamp32(y), w, h); break;
        case YLOT_DrawDepthScale: {
            auto* sceneScale = QuarvoCast<TYClass_DepthScale>(scene.SceneObject());
            auto* depth = QuarvoCast<TYClass_DrawDepthScale>(&e);
            if (sceneScale && depth && sceneScale->Axis()->CrossSectionHeight()) {
                // The range is worked out on the scene's own scale from the elevations of the
                // whole section and then copied to the element. So the depth scale covers the
                // section and not just the location it hangs on.
                sceneScale->Axis()->CheckCrossSectionHeight(MaxElevation, MinElevation);
                // The range is used only as a user range.
                depth->DepthScale()->Axis()->SetUserRange(sceneScale->Axis()->UserRange());
                depth->DepthScale()->Axis()->SetRangeFrom(sceneScale->Axis()->RangeFrom());
                depth->DepthScale()->Axis()->SetRangeTo(sceneScale->Axis()->RangeTo());
            }
            e.SetElementPosition(Clamp32(x), Clamp32(y), w, h);
            break;
        }
        case YLOT_DrawYDChart:
        case YLOT_DrawSymbol:
            e.SetElementPosition(Clamp32(x), Clamp32(y), scene.UserWide(), scene.UserHeight());
            break;
        default: e.SetElementPosition(Clamp32(x), Clamp32(y), w, h); break;
        }
    }
    // 7.
    if (Frame.GetChildList()->Count() > 0) {
        // Must run before the pass below, which reads the sizes, the base points and Runtime.ExtR
        // of the elements.
        Frame.CalcDrawDC();
        Frame.EDIT_FrameExplose(0);
    }
    // 8. Texts and columns take their final top; the section's extent.
    for (const TPlaced& item : placed) {
        TYClass_SectionScene& scene = *item.Scene;
        TYClass_GraphicElementar& e = *item.Element;
        const quint16 kind = e.ElementType();
        const qint64 base = qint64(scene.OffsetY()) + Object.PapY;
        if (auto* text = QuarvoCast<TYClass_DrawVarText>(&e)) {
            const TYClass_Font* font = text->TextO()->Font();
            const quint16 align = font->TextAlign();
            const quint16 angle = font->FontAngle();
            const bool vertical = angle == 900 || angle == 2700;
            const TPlace at = PlaceOf(e);
            const bool centre = (align & kAlignCentre) == kAlignCentre;
            const bool right = !centre && (align & kAlignRight);
            // A turned text that is not aligned to the bottom is raised by its height, so that it
            // ends at the position. With base 1000, an offset of 20 and a height of 300 the top is
            // 720. A text that is not turned keeps the place from the first pass.
            if (!(align & kAlignBottom) && angle != 0) {
                qint64 shift = 0;
                // A vertical text is also moved sideways by half or all of its width, according to
                // its alignment. The bottom case below shifts the other way.
                if (vertical) shift = centre ? -(at.Width / 2) : right ? -qint64(at.Width) : 0;
                SetTop(e, base + item.Offset.y() - at.Height, shift);
                e.SetExtention();
            } else if (align & kAlignBottom) {
                qint64 shift = 0;
                if (vertical) shift = centre ? at.Width / 2 : right ? qint64(at.Width) : 0;
                // Bottom alignment refers to the lower end of the longest column, so the text
                // starts PapYWide below the object's position.
                SetTop(e, base + item.Offset.y() + Object.PapYWide, shift);
                e.SetExtention();
            }
        } else if (IsOneOf(kind, {YLOT_DrawDataSequence, YLOT_DrawLog, YLOT_DrawWell, YLOT_DrawSamples})) {
            // The base point inside the element is put on the object's height: with base 1000 and
            // a BasePY of 120 the top is 880. Parts above the base point, such as a heading, then
            // lie above that height.
            SetTop(e, base - (e.GetBasic() ? e.GetBasic()->BasePY() : 0));
            e.SetExtention();
        }
        const TIntRect& r = e.Runtime.ExtR;
        if (e.KeepInSectionBreakOff()) {
            // Only elements that survive a break-off count for the size of the section, which
            // ArrangeSection later passes to the page.
            SchnittLCMM = std::max(SchnittLCMM, r.Right);
            // Texts, charts and reports end where they are drawn. For the others the box is twice
            // as long as the column, so the end is the top plus PapYWide.
            const qint32 c = IsOneOf(kind, {YLOT_DrawVarText, YLOT_DrawYDChart, YLOT_DrawReport})
                                 ? r.Bottom
                                 : Clamp32(qint64(r.Top) + Object.PapYWide);
            SchnittHCMM = std::max(SchnittHCMM, c);
            // Ruler, scale and legend are themselves placed from this height; if their own lower
            // edge counted, they would push themselves down.
            if (!IsOneOf(kind,
                         {YLOT_DrawSectionHorScale, YLOT_DrawGraphicLegend, YLOT_DrawSectionObjectInfo}))
                FSectionInnerHeight = std::max(FSectionInnerHeight, c);
        }
        FMinElementX = std::min(FMinElementX, r.Left);
        FMaxElementX = std::max(FMaxElementX, r.Right);
        // FMinElementY is the line above which the ruler, scale and legend go when they are not at
        // the bottom, so the kinds that stand across the section are left out.
        if (IsOneOf(kind, {YLOT_DrawLog, YLOT_DrawWell, YLOT_DrawSamples, YLOT_DrawVarText,
                           YLOT_DrawDataSequence, YLOT_DrawSymbol, YLOT_DrawYDChart, YLOT_DrawReport})) {
            FMinElementY = std::min(FMinElementY, r.Top);
            FMaxElementY = std::max(FMaxElementY, r.Bottom);
        }
    }
}

// ---- The elements across the section ---------------------------------------------------------

TYClass_GraphicElementar* TYClass_Section::FindSceneElement(const TYClass_SectionScene& Scene,
                                                            TYClass_SectionObject** Owner) const
{
    // The last match in list order wins, not the first. Owner is written only when an element is
    // found, so the caller has to initialise it.
    TYClass_GraphicElementar* found = nullptr;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (!o->CanUsedForConstruction()) continue;
        if (TYClass_GraphicElementar* e = FindObjectSceneElement(*o, Scene)) {
            found = e;
            if (Owner) *Owner = o;
        }
    }
    return found;
}

// The paper range the elements across the section span, from the positions that PlaceSectionObject
// has set.
void TYClass_Section::GetSectionStartEnd(qint32& PapXStart, qint32& PapXEnd) const
{
    SectionObjects()->GetObjectsStartEnd(PapXStart, PapXEnd);
    // One object: the elements still get a width.
    if (PapXStart == PapXEnd) PapXEnd = Clamp32(qint64(PapXStart) + 10);
}

// The common part of the arrangers below: for the visible scenes of one kind it finds the element
// and lets Arrange place it between the start and end of the section. Scenes whose element is not
// in a usable frame are skipped.
void TYClass_Section::ArrangeSectionWide(
    TYL_OType Kind,
    const std::function<void(TYClass_SectionScene&, TYClass_GraphicElementar&, qint32, qint32)>& Arrange)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return;
    for (TYClass_SectionScene* scene : SectionScenes()->Scenes()) {
        if (!scene->Visible() || scene->SceneObjectType() != Kind) continue;
        TYClass_GraphicElementar* e = FindSceneElement(*scene);
        if (!e) continue;
        qint32 start = 0, end = 0;
        GetSectionStartEnd(start, end);
        // Taken before the element moves, as afterwards the area it used to cover could no longer
        // be told and would not be redrawn.
        graphic->AddOldUpdateRect(e->CalculateScreenRefreshRectangle());
        Arrange(*scene, *e, start, end);
        // After Arrange, so that the drawing data fits the new rectangle or points.
        e->CalcDrawDC();
    }
}

// Rebuilds the ground line from nothing, with one point for each usable object at its paper
// position. The points follow the order of the object list, so the line runs from left to right
// only because CalcObjectStations has sorted it.
void TYClass_Section::ArrangeGroundLevelLines()
{
    ArrangeSectionWide(YLOT_DrawPolyLine,
                       [this](TYClass_SectionScene&, TYClass_GraphicElementar& E, qint32, qint32) {
                           auto* line = QuarvoCast<TYClass_DrawPolyLine>(&E);
                           if (!line) return;
                           TYClass_PolyPoints* points = line->PolyPoints();
                           points->FreeAll();
                           for (const TYClass_SectionObject* o : SectionObjects()->Objects())
                               if (o->CanUsedForConstruction()) points->AddSimplePoint(o->PapX, o->PapY);
                           line->SetExtention();
                       });
}

namespace {

// The top of a ruler or legend: below the columns, else above the highest
// element by its own height.
qint32 SectionWideTop(const TYClass_SectionScene& Scene, qint32 InnerHeight, qint32 MinElementY,
                      qint64 Height)
{
    // Example for the other position: a highest element at 400, an offset of -20 and a height of
    // 150 give a top of 230.
    if (Scene.SectionSceneYPosition() == ssyp_bottom) return Clamp32(qint64(Scene.OffsetY()) + InnerHeight);
    return Clamp32(qint64(MinElementY) + Scene.OffsetY() - Height);
}

}  // namespace

// Places the distance ruler and fills it with one text per usable object. The old texts are freed
// first, so a repeated layout does not add them twice.
void TYClass_Section::ArrangeObjectInfos()
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const QString unitSystem = graphic ? graphic->GetDefaultUnitSystem() : QString();
    ArrangeSectionWide(
        YLOT_DrawSectionObjectInfo,
        [&](TYClass_SectionScene& Scene, TYClass_GraphicElementar& E, qint32 Start, qint32 End) {
            auto* ruler = QuarvoCast<TYClass_DrawSectionObjectInfo>(&E);
            if (!ruler) return;
            const TYClass_SectionObjectInfoOptions* options =
                ruler->SectionObjectInfo()->SectionObjectInfoOptions();
            TYClass_SectionObjectTexts* texts = ruler->SectionObjectInfo()->SectionObjectTexts();
            texts->FreeAll();
            const qint64 left = qint64(options->TextLineStartOffsetX()) + Start;
            const qint64 right = qint64(options->TextLineEndOffsetX()) + End;
            const qint32 top = SectionWideTop(Scene, FSectionInnerHeight, FMinElementY, Scene.UserHeight());
            E.SetElementPosition(Clamp32(left), top, Clamp32(right - left), Scene.UserHeight());
            const std::vector<TYClass_SectionObject*> objects = SectionObjects()->Objects();
            // The loop runs by index because ObjectInfoVariables looks up the object and its
            // neighbour in the full list. Unusable objects are skipped but still counted.
            for (int i = 0; i < int(objects.size()); ++i) {
                const TYClass_SectionObject* o = objects[size_t(i)];
                if (!o->CanUsedForConstruction()) continue;
                auto* item = texts->AddClassToCollection<TYClass_SectionObjectText>();
                item->SetObjectPosition(o->PapX);
                // Read without tests for null; this relies on CanUsedForConstruction having held
                // just above.
                TYClass_QuarvoObject* data = o->ObjectFrame->DATA_GetFirstObject()->LoadedObject();
                TLTO_CalculatedLocTypeVars vars;
                ObjectInfoVariables(i, vars);
                // 0 in the options means no fixed language; the text then uses the language of the
                // object's own data.
                const qint32 language =
                    options->TranslateTRC() != 0 ? options->TranslateTRC() : data->GetLanguageID();
                item->SetObjectText(
                    data->TRANSLATE_GeneralData(options->TextMacro(), language, 0, &vars, unitSystem));
            }
        });
}

// Fills the distance variables of one object for the ruler's text macro. The last object has no
// next one, and its two distances become empty texts. With stations 12.5 and 30 the first distance
// is 17.5.
void TYClass_Section::ObjectInfoVariables(int Index, TLTO_CalculatedLocTypeVars& Vars) const
{
    const TYClass_SectionObject* o = SectionObjects()->ObjectAt(Index);
    if (!o) return;
    const TYClass_SectionObject* next = SectionObjects()->FindNextObjectInSection(Index);
    Vars.Insert(kVarDistance,
                next ? FloatToStrGeneralLocal(next->StartDistance - o->StartDistance) : QString());
    Vars.Insert(kVarObjectDistance, next ? FloatToStrGeneralLocal(next->CalcDistanceBetween(*o)) : QString());
    Vars.Insert(kVarProjectionDistance, o->PositionType() == spt_projection
                                            ? FloatToStrGeneralLocal(o->ProjectionDistance())
                                            : QString());
}

// Places the horizontal scale and keeps two copies of its settings in step: those of the scene and
// those of the element that is drawn.
void TYClass_Section::ArrangeHorScales()
{
    ArrangeSectionWide(YLOT_DrawSectionHorScale, [this](TYClass_SectionScene& Scene,
                                                        TYClass_GraphicElementar& E, qint32 Start,
                                                        qint32 End) {
        auto* drawn = QuarvoCast<TYClass_DrawSectionHorScale>(&E);
        auto* settings = QuarvoCast<TYClass_SectionHorScale>(Scene.SceneObject());
        if (!drawn || !settings) return;
        const double horizontal = SectionParams()->HorizontalScale();
        drawn->SectionHorScale()->SectionHorScalePosition()->SetSectionHorScale(horizontal);
        settings->SectionHorScalePosition()->SetSectionHorScale(horizontal);
        TYClass_SectionHorScaleGraphic* sceneGraphic = settings->SectionHorScaleGraphic();
        TYClass_SectionHorScaleGraphic* elementGraphic = drawn->SectionHorScale()->SectionHorScaleGraphic();
        const quint32 epsg = SectionParams()->EPSG();
        const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices();
        // The unit comes from the coordinate system only if that mode is on, a code is set and the
        // coordinate services exist. If one of these is lacking, both copies fall back to the
        // manual unit.
        if (SectionParams()->CoordinateHandlingMode() == chm_UseEPSG && epsg != 0 && services) {
            const QString symbol = services->GetEPSGUnitSymbol(int(epsg));
            for (TYClass_SectionHorScaleGraphic* g : {sceneGraphic, elementGraphic}) {
                g->SetUnitType(shscalelu_auto);
                g->SetUnitSymbol(symbol);
            }
            sceneGraphic->SectionEPSG = qint32(epsg);
        } else {
            sceneGraphic->SetUnitType(shscalelu_manual);
            elementGraphic->SetUnitType(shscalelu_manual);
        }
        const TYClass_SectionHorScalePosition* position = drawn->SectionHorScale()->SectionHorScalePosition();
        const qint64 left = qint64(position->StartOffsetX()) + Start;
        const qint64 right = qint64(position->EndOffsetX()) + End;
        // The height follows from the settings and not from the scene's user height: a rectangle
        // of 20 and ticks of 15 make 80. Above the section the top is raised by this height.
        const qint64 h = qint64(elementGraphic->RectangleHeight()) + elementGraphic->TickLength() + 45;
        const qint32 top = Scene.SectionSceneYPosition() == ssyp_bottom
                               ? Clamp32(qint64(Scene.OffsetY()) + FSectionInnerHeight)
                               : Clamp32(qint64(Scene.OffsetY()) + FMinElementY - h);
        E.SetElementPosition(Clamp32(left), top, Clamp32(right - left), Clamp32(h));
    });
}

// The width follows the section plus the two offsets, while the element keeps the height it
// already has. For a legend above the section it is the scene's user height that is left free.
void TYClass_Section::ArrangeLegends()
{
    ArrangeSectionWide(YLOT_DrawGraphicLegend, [this](TYClass_SectionScene& Scene,
                                                      TYClass_GraphicElementar& E, qint32 Start, qint32 End) {
        auto* legend = QuarvoCast<TYClass_DrawGraphicLegend>(&E);
        if (!legend) return;
        const TYClass_GraphicLegend* settings = legend->GraphicLegend();
        const qint64 left = qint64(settings->LegendStartOffsetX()) + Start;
        const qint64 right = qint64(settings->LegendEndOffsetX()) + End;
        const qint32 top = SectionWideTop(Scene, FSectionInnerHeight, FMinElementY, Scene.UserHeight());
        E.SetElementPosition(Clamp32(left), top, Clamp32(right - left), PlaceOf(E).Height);
    });
}

// Collects the legend items of the visible scenes over all usable objects. The list is emptied
// first, so it can run at any time; ArrangeSection calls it a second time after the columns have
// been calculated.
void TYClass_Section::CollectLegendItems()
{
    TYClass_LegendItems* items = LegendItems();
    items->FreeAll();
    for (const TLegendGroup& group : kLegendGroups) {
        // Each group has a list of its own, so Compact works within one group and the groups stay
        // in the order of kLegendGroups.
        QuarvoPtr<TYClass_LegendItems> collected = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
        for (const TYClass_SectionObject* o : SectionObjects()->Objects()) {
            if (!o->CanUsedForConstruction()) continue;
            for (const TYClass_SectionScene* scene : SectionScenes()->Scenes()) {
                if (!scene->Visible()) continue;
                if (!IsOneOf(quint16(scene->SceneObjectType()), group.Kinds)) continue;
                if (TYClass_GraphicElementar* e = FindObjectSceneElement(*o, *scene))
                    e->LEGEND_CollectItems(TLegendItemTypes(1u << group.Type), collected.get());
            }
        }
        collected->Compact();
        // Copies: an item moved over would keep the freed list as its parent.
        for (int i = 0; i < collected->Count(); ++i)
            items->AddClassCopyToCollection(collected->AtQuarvo(i));
    }
}

// The page may be set up only by the master section, and only while no sub-section has objects.
// Without a graphic the answer is true.
bool TYClass_Section::AllowPreparePage() const
{
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return true;
    return IsMasterSection() && !graphic->SECTION_SubSectionsHaveObjects();
}

void TYClass_Section::RunRequestedRebuilds()
{
    std::vector<TSectionObjectsChangeFlag> flags;
    // The requests are taken out before they run, so one made during a rebuild goes into the
    // emptied member list and waits for the next call, and the loop's own list does not change
    // under it.
    flags.swap(RequestedRebuilds);
    for (TSectionObjectsChangeFlag flag : flags)
        SectionObjectsChanged(flag);
}
