/*
 * Answers questions about a section's locations (extent, hit tests, neighbours, layers) and keeps
 * the scene ids and scene offsets stored at each of them. Most list methods scan a fresh vector
 * from Objects() in list order, so the first match wins. A position type other than spt_none makes
 * an object placed; use for construction also needs ObjectFrame, which InitRuntime clears and
 * which has to be set again afterwards. Scene ids and offsets are separate children of an object:
 * removal clears both, while an offset item is only created through PositionNeed.
 */
#include "graphics/logs/section/TYClass_SectionObjects.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_SectionObjectScenePosition)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectScenePosition)
QUARVO_CLASS_IMPL(TYClass_SectionObjectScenePositions)
QUARVO_ITEMS_IMPL(TYClass_SectionObjectScenePositions)
QUARVO_CLASS_IMPL(TYClass_SectionObject)
QUARVO_ITEMS_IMPL(TYClass_SectionObject)
QUARVO_CLASS_IMPL(TYClass_SectionObjects)
QUARVO_ITEMS_IMPL(TYClass_SectionObjects)

namespace {

// The section's parts are edited through the section, never copied alone.
void NoClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    // Assigning a default-constructed record discards whatever the caller had already filled in.
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

}  // namespace

// ---- Scene positions ------------------------------------------------------------------

void TYClass_SectionObjectScenePosition::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionObjectScenePosition::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                          TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    NoClipboard(ClipboardInfo);
}

void TYClass_SectionObjectScenePositions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionObjectScenePositions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_SectionObjectScenePosition::QClass;
}

void TYClass_SectionObjectScenePositions::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                           TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    NoClipboard(ClipboardInfo);
}

std::vector<TYClass_SectionObjectScenePosition*> TYClass_SectionObjectScenePositions::Positions() const
{
    std::vector<TYClass_SectionObjectScenePosition*> items;
    for (int i = 0; i < Count(); ++i)
        if (auto* p = CollectionItemClass<TYClass_SectionObjectScenePosition>(i)) items.push_back(p);
    return items;
}

TYClass_SectionObjectScenePosition* TYClass_SectionObjectScenePositions::FindPosition(quint32 SceneID) const
{
    for (TYClass_SectionObjectScenePosition* p : Positions())
        if (p->SceneID() == SceneID) return p;
    return nullptr;
}

TYClass_SectionObjectScenePosition* TYClass_SectionObjectScenePositions::PositionNeed(quint32 SceneID)
{
    // Searching first keeps this method from adding a second item for the same scene. A new item
    // must get its SceneID at once, because FindPosition matches on nothing else.
    if (TYClass_SectionObjectScenePosition* p = FindPosition(SceneID)) return p;
    auto* p = AddClassToCollection<TYClass_SectionObjectScenePosition>();
    p->SetSceneID(SceneID);
    return p;
}

QPoint TYClass_SectionObjectScenePositions::GetPosition(quint32 SceneID) const
{
    const TYClass_SectionObjectScenePosition* p = FindPosition(SceneID);
    // A missing item and a stored offset of 0, 0 look the same to the caller; FindPosition tells
    // them apart.
    return p ? QPoint(p->X(), p->Y()) : QPoint(0, 0);
}

void TYClass_SectionObjectScenePositions::DeletePosition(quint32 SceneID)
{
    // The search starts again after each removal, so no pointer from an older list is used after
    // its item is freed. Duplicates go too: with two items for scene 7, the loop frees both.
    while (TYClass_SectionObjectScenePosition* p = FindPosition(SceneID))
        FreeCollectionItem(p);
}

// ---- Object ---------------------------------------------------------------------------

void TYClass_SectionObject::InitProperties()
{
    inherited::InitProperties();
    // Defaults are written only for items reported as newly created, so existing values are kept.
    // The numbers below are the item ids from the header's list (2 is LocationID, 13 LineSection)
    // and must change together with it.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetLocationID(0);
    if (created.Created(13)) SetLineSection(-1);
    if (created.Created(14)) SetPositionType(spt_none);
    if (created.Created(16)) SetGraphicLayerID(0);
}

void TYClass_SectionObject::InitRuntime()
{
    inherited::InitRuntime();
    // Only these three run-time fields are reset; PapX, MapPapX and the others keep their values.
    // The frame is not owned, so the pointer is dropped without deleting anything.
    StartDistance = -1;
    ObjectHorPosition = sohp_none;
    ObjectFrame = nullptr;
}

void TYClass_SectionObject::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    NoClipboard(ClipboardInfo);
}

bool TYClass_SectionObject::CanUsedForConstruction() const
{
    // The frame must be tested before the next statement dereferences it.
    if (PositionType() == spt_none || !ObjectFrame) return false;
    const TYClass_LoadedQuarvoObject* loaded = ObjectFrame->DATA_GetFirstObject();
    return loaded && loaded->LoadedObject();
}

double TYClass_SectionObject::CalcDistanceBetween(const TYClass_SectionObject& Other) const
{
    // Heights play no part: calculated pairs (0, 0) and (3, 4) are 5 apart.
    return std::hypot(XCalcCoord() - Other.XCalcCoord(), YCalcCoord() - Other.YCalcCoord());
}

double TYClass_SectionObject::ProjectionDistance() const
{
    // The intersection pair is read only for projected objects. A calculated pair (10, 5) with its
    // foot at (10, 2) gives 3.
    if (PositionType() != spt_projection) return 0;
    return std::hypot(XCalcCoord() - XIntersectCoord(), YCalcCoord() - YIntersectCoord());
}

bool TYClass_SectionObject::SameLocation(const QString& AProjectID, qint32 ALocationID) const
{
    // Project ids that differ only in case count as the same project; the location id must match
    // exactly.
    return LocationID() == ALocationID && ProjectID().compare(AProjectID, Qt::CaseInsensitive) == 0;
}

// ---- Objects --------------------------------------------------------------------------

void TYClass_SectionObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SectionObjects::GetUserClassName() const
{
    return GetResString(1408);
}

void TYClass_SectionObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_SectionObject::QClass;
}

void TYClass_SectionObjects::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                              TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    NoClipboard(ClipboardInfo);
}

std::vector<TYClass_SectionObject*> TYClass_SectionObjects::Objects() const
{
    std::vector<TYClass_SectionObject*> items;
    // Count() is an upper limit, since null lookups are left out of the result.
    items.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        if (auto* o = CollectionItemClass<TYClass_SectionObject>(i)) items.push_back(o);
    return items;
}

// MaxY comes before MaxX in the parameter list. All four are double references, so swapped
// arguments would still compile.
bool TYClass_SectionObjects::CalcMinMax(double& MinX, double& MinY, double& MaxY, double& MaxX) const
{
    // The inverted start values let the first object set all four limits. With an empty list they
    // stay as they are, so a caller must check the result before using them.
    MinX = MinY = 1e27;
    MaxX = MaxY = -1e27;
    const std::vector<TYClass_SectionObject*> objects = Objects();
    if (objects.empty()) return false;
    // Unplaced objects count towards the extent as well.
    for (const TYClass_SectionObject* o : objects) {
        MinX = std::min(MinX, o->XCalcCoord());
        MaxX = std::max(MaxX, o->XCalcCoord());
        MinY = std::min(MinY, o->YCalcCoord());
        MaxY = std::max(MaxY, o->YCalcCoord());
    }
    // A single object at (200, 300) gives 150 to 250 in X here and 250 to 350 in Y below, so
    // neither direction has zero width. The exact comparison leaves even a tiny real extent
    // unwidened.
    if (MinX == MaxX) {
        MinX -= 50;
        MaxX += 50;
    }
    if (MinY == MaxY) {
        MinY -= 50;
        MaxY += 50;
    }
    return true;
}

TYClass_SectionObject* TYClass_SectionObjects::FirstInRect(QPoint Point, qint32 W) const
{
    for (TYClass_SectionObject* o : Objects()) {
        // With Point.x() 100 and W 5, positions 95 to 104 hit and 105 does not. A W of 0 hits
        // nothing.
        const bool inX = o->MapPapX >= Point.x() - W && o->MapPapX < Point.x() + W;
        const bool inY = o->MapPapY >= Point.y() - W && o->MapPapY < Point.y() + W;
        if (inX && inY) return o;
    }
    return nullptr;
}

TYClass_SectionObject* TYClass_SectionObjects::ReturnBrg(const QString& AProjectID, qint32 ALocationID) const
{
    for (TYClass_SectionObject* o : Objects())
        if (o->SameLocation(AProjectID, ALocationID)) return o;
    return nullptr;
}

TYClass_SectionObject* TYClass_SectionObjects::FirstOnPnt(double X, double Y) const
{
    // A difference that equals 0.009 within the default tolerance is not
    // within it: 100.009 - 100 lies a rounding below 0.009.
    auto within = [](double D) { return D < 0.009 && !SameFloatValue(D, 0.009); };
    // The axes are tested separately, so the catch area is a square and not a circle. The first
    // match in the list is returned, even if a later object lies closer.
    for (TYClass_SectionObject* o : Objects())
        if (within(std::fabs(o->XCalcCoord() - X)) && within(std::fabs(o->YCalcCoord() - Y))) return o;
    return nullptr;
}

int TYClass_SectionObjects::SchnittBrgC() const
{
    int n = 0;
    // Counted anew on each call; LoadedUsedObjectCount is a separate value and is neither read nor
    // updated here.
    for (const TYClass_SectionObject* o : Objects())
        if (o->IsPlaced()) ++n;
    return n;
}

void TYClass_SectionObjects::ResetSceneIDs()
{
    // Both lists are emptied together so that no offset outlives its scene id.
    for (TYClass_SectionObject* o : Objects()) {
        o->SceneIDs()->FreeAll();
        o->ScenePositions()->FreeAll();
    }
}

void TYClass_SectionObjects::AddSceneID(quint32 ID)
{
    // Unplaced objects get the id too. No offset item is created at this point.
    for (TYClass_SectionObject* o : Objects())
        o->SceneIDs()->AddNotExistingID(ID);
}

void TYClass_SectionObjects::DeleteSceneID(quint32 ID)
{
    for (TYClass_SectionObject* o : Objects()) {
        // The call in the condition does the work and repeats until it reports nothing more to
        // delete, hence the empty body.
        while (o->SceneIDs()->DeleteID(ID)) {
        }
        o->ScenePositions()->DeletePosition(ID);
    }
}

bool TYClass_SectionObjects::HasObjectsWithTableClassData() const
{
    for (const TYClass_SectionObject* o : Objects()) {
        // This test has already checked the frame, its first data object and the loaded object.
        // The next line follows all three pointers without null tests and depends on it.
        if (!o->CanUsedForConstruction()) continue;
        const TYClass_QuarvoObject* loaded = o->ObjectFrame->DATA_GetFirstObject()->LoadedObject();
        if (loaded->TABLES_HasStructuresWithTableClassData()) return true;
    }
    return false;
}

bool TYClass_SectionObjects::HasProjectedObjects() const
{
    // A projected object without loaded data does not count.
    for (const TYClass_SectionObject* o : Objects())
        if (o->CanUsedForConstruction() && o->PositionType() == spt_projection) return true;
    return false;
}

TYClass_SectionObject* TYClass_SectionObjects::FindSectionObjectByLayer(qint32 LayerID) const
{
    // New objects start unplaced with layer id 0, so without the placement test a search for layer
    // 0 could return one of them.
    for (TYClass_SectionObject* o : Objects())
        if (o->IsPlaced() && o->GraphicLayerID() == LayerID) return o;
    return nullptr;
}

TYClass_SectionObject* TYClass_SectionObjects::FindPreviousObjectInSection(int Index) const
{
    // Index is clamped to the list: with 5 items, an Index of 9 starts at 4 and an Index of 2
    // starts at 1. An Index of 0 or less finds nothing. ObjectAt works on collection positions and
    // may give null, hence the test in the loop.
    for (int i = std::min(Index, Count()) - 1; i >= 0; --i) {
        TYClass_SectionObject* o = ObjectAt(i);
        if (o && o->IsPlaced()) return o;
    }
    return nullptr;
}

TYClass_SectionObject* TYClass_SectionObjects::FindNextObjectInSection(int Index) const
{
    // Any negative Index starts at 0, so -1 finds the first placed object. The last position or
    // beyond gives null.
    for (int i = std::max(Index + 1, 0); i < Count(); ++i) {
        TYClass_SectionObject* o = ObjectAt(i);
        if (o && o->IsPlaced()) return o;
    }
    return nullptr;
}

void TYClass_SectionObjects::GetObjectsStartEnd(qint32& PapXStart, qint32& PapXEnd) const
{
    PapXStart = PapXEnd = 0;
    bool first = true;
    // First and last go by list order, not by size: placed objects with PapX 300, 100 and 200 give
    // 300 and 200. A single placed object sets both values to its own PapX.
    for (const TYClass_SectionObject* o : Objects()) {
        if (!o->IsPlaced()) continue;
        if (first) PapXStart = o->PapX;
        first = false;
        PapXEnd = o->PapX;
    }
}
