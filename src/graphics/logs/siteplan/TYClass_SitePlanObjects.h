// The locations of a site plan: what is stored of each (project, number,
// names, the coordinates read and the ones used for placing) and what the
// placing works with at run time.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QRect>
#include <vector>

#define TYClass_SitePlanObject_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, ProjectID, SetProjectID, "ProjectID")                             \
    X(VALUE, 2, TY_PropertyInt16, Int16, LocationID, SetLocationID, "LocationID")                            \
    X(VALUE, 3, TY_PropertyString, String, ShortName, SetShortName, "ShortName")                             \
    X(VALUE, 4, TY_PropertyString, String, LongName, SetLongName, "LongName")                                \
    X(VALUE, 5, TY_PropertyReal, Real, XCoord, SetXCoord, "XCoord")                                          \
    X(VALUE, 6, TY_PropertyReal, Real, YCoord, SetYCoord, "YCoord")                                          \
    X(VALUE, 7, TY_PropertyReal, Real, XCalcCoord, SetXCalcCoord, "XCalcCoord")                              \
    X(VALUE, 8, TY_PropertyReal, Real, YCalcCoord, SetYCalcCoord, "YCalcCoord")

class TYClass_SitePlanObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanObject)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return LongName(); }
    // The collection sorts by the easting read.
    TY_Variant GetSortValue() const override { return TY_Variant::Double(XCoord()); }
    // Both calculated coordinates are numbers.
    bool HasPlaceableCoordinates() const;

    // ---- Run time ----
    qint32 MapPapX = 0, MapPapY = 0;
    bool IsInFinalPlan = false;
    bool TextPosCalculated = false;
    bool HasRemovedGraphicElements = false;
    QRect SymbolDimension, SymbolRect, TextRect;
    qint32 CurrentTextW = 0, CurrentTextH = 0;
    qint32 FinalPapX = 0, FinalPapY = 0;
    // The location's data while the work runs (owned).
    QuarvoPtr<TYClass_QuarvoObject> LoadedObject;
    // "$" and the location's inventory ID: the name of every element drawn
    // for it. Empty until its data were loaded.
    QString ElementName;
};

#define TYClass_SitePlanObjects_ITEMS(X) X(COLLECTION, TYClass_SitePlanObject, "Objects")

class TYClass_SitePlanObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanObjects)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Sorted descending by easting, then the extent recomputed.
    void AfterCreateOrLoad() override;
    // "Objects" (1408).
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    std::vector<TYClass_SitePlanObject*> Objects() const;
    TYClass_SitePlanObject* ObjectAt(int Index) const;
    TYClass_SitePlanObject* AddObject();
    // Recomputes the extent of the calculated coordinates.
    void HandleObjectsChange() { CalcObjectsMinMax(); }
    // The extent of the calculated coordinates; locations whose coordinates
    // are no numbers count for nothing (they stay outside the plan). An
    // empty collection keeps 10^27 and -10^27; equal limits are moved 50
    // apart on each side.
    void CalcObjectsMinMax();
    // The first location of that project (case ignored) and number, or null.
    TYClass_SitePlanObject* ReturnBrg(const QString& ProjectID, qint32 LocationID) const;
    // The last location whose overview-map position lies within W of Point
    // on both axes, and its index; null (Index -1) when none does.
    TYClass_SitePlanObject* FirstInRect(const QPoint& Point, qint32 W, int& Index) const;

    double ObjectsMinR = 0, ObjectsMaxR = 0, ObjectsMinH = 0, ObjectsMaxH = 0;
};
