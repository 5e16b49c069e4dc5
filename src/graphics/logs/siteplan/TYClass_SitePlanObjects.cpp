/*
 * Keeps the locations of a plan and answers three questions about them: how far their calculated
 * coordinates reach, which one carries a given project and number, and which one lies under a
 * point of the overview map. Loading sorts the collection and then derives the extent, which is
 * run-time state and is not stored with the items. After coordinates change, HandleObjectsChange
 * has to run again, or the extent still describes the old ones.
 */
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"

#include "core/TY_Resources.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_SitePlanObject)
QUARVO_ITEMS_IMPL(TYClass_SitePlanObject)
QUARVO_CLASS_IMPL(TYClass_SitePlanObjects)
QUARVO_ITEMS_IMPL(TYClass_SitePlanObjects)

void TYClass_SitePlanObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanObject::InitRuntime()
{
    inherited::InitRuntime();
    // FirstInRect tests these positions, so until the overview map has been drawn every location
    // counts as lying at 0, 0.
    MapPapX = MapPapY = 0;
    IsInFinalPlan = TextPosCalculated = HasRemovedGraphicElements = false;
    SymbolDimension = SymbolRect = TextRect = QRect();
    CurrentTextW = CurrentTextH = 0;
    FinalPapX = FinalPapY = 0;
}

bool TYClass_SitePlanObject::HasPlaceableCoordinates() const
{
    // Infinite values are refused as well as NaN; one of them would stretch the extent without
    // limit.
    return std::isfinite(XCalcCoord()) && std::isfinite(YCalcCoord());
}

void TYClass_SitePlanObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanObjects::InitRuntime()
{
    inherited::InitRuntime();
    ObjectsMinR = ObjectsMaxR = ObjectsMinH = ObjectsMaxH = 0;
}

void TYClass_SitePlanObjects::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    SortDown(false);
    HandleObjectsChange();
}

QString TYClass_SitePlanObjects::GetUserClassName() const
{
    return GetResString(1408);
}

void TYClass_SitePlanObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_SitePlanObject::QClass;
    CollectionOptions.MinItemCount = 0;
}

std::vector<TYClass_SitePlanObject*> TYClass_SitePlanObjects::Objects() const
{
    std::vector<TYClass_SitePlanObject*> items;
    for (int i = 0; i < Count(); ++i)
        if (auto* o = CollectionItemClass<TYClass_SitePlanObject>(i)) items.push_back(o);
    return items;
}

TYClass_SitePlanObject* TYClass_SitePlanObjects::ObjectAt(int Index) const
{
    // An Index of -1, as FirstInRect gives without a hit, yields null here.
    return Index >= 0 && Index < Count() ? CollectionItemClass<TYClass_SitePlanObject>(Index) : nullptr;
}

TYClass_SitePlanObject* TYClass_SitePlanObjects::AddObject()
{
    return AddClassToCollection<TYClass_SitePlanObject>();
}

void TYClass_SitePlanObjects::CalcObjectsMinMax()
{
    // The limits start inverted so that the first usable location replaces both of them.
    ObjectsMinR = ObjectsMinH = 1e27;
    ObjectsMaxR = ObjectsMaxH = -1e27;
    for (const TYClass_SitePlanObject* o : Objects()) {
        // A coordinate that is no number would make every later comparison
        // false: the location stays outside the plan instead.
        if (!o->HasPlaceableCoordinates()) continue;
        ObjectsMinR = std::min(ObjectsMinR, o->XCalcCoord());
        ObjectsMaxR = std::max(ObjectsMaxR, o->XCalcCoord());
        ObjectsMinH = std::min(ObjectsMinH, o->YCalcCoord());
        ObjectsMaxH = std::max(ObjectsMaxH, o->YCalcCoord());
    }
    // A single location, or several on one easting, would give an extent of no width: 3500 alone
    // becomes 3450 to 3550. The inverted start values differ, so an empty collection is not
    // widened.
    if (ObjectsMinR == ObjectsMaxR) {
        ObjectsMinR -= 50;
        ObjectsMaxR += 50;
    }
    if (ObjectsMinH == ObjectsMaxH) {
        ObjectsMinH -= 50;
        ObjectsMaxH += 50;
    }
}

TYClass_SitePlanObject* TYClass_SitePlanObjects::ReturnBrg(const QString& ProjectID, qint32 LocationID) const
{
    for (TYClass_SitePlanObject* o : Objects())
        if (o->LocationID() == LocationID && o->ProjectID().compare(ProjectID, Qt::CaseInsensitive) == 0)
            return o;
    return nullptr;
}

TYClass_SitePlanObject* TYClass_SitePlanObjects::FirstInRect(const QPoint& Point, qint32 W, int& Index) const
{
    Index = -1;
    TYClass_SitePlanObject* found = nullptr;
    const std::vector<TYClass_SitePlanObject*> objects = Objects();
    for (int i = 0; i < int(objects.size()); ++i) {
        // With Point.x() 100 and W 5, positions 95 to 104 match and 105 does not; W 0 matches
        // nothing.
        const TYClass_SitePlanObject* o = objects[size_t(i)];
        // Left and top belong to the rectangle, right and bottom do not.
        if (o->MapPapX >= Point.x() - W && o->MapPapX < Point.x() + W && o->MapPapY >= Point.y() - W &&
            o->MapPapY < Point.y() + W) {
            // The search goes on after a hit, so a later location replaces an earlier one where
            // they overlap.
            found = objects[size_t(i)];
            Index = i;
        }
    }
    return found;
}
