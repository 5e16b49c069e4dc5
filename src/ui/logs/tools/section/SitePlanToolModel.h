// What the site-plan objects window does to its plan, apart from the
// widgets: adding query results, removing, the meridian, the hemisphere and
// the map limits, with the plan's two change reports through a seam the
// tests record.
#pragma once

#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class TYClass_SitePlan;
class TY_Quarvo;
class TYClass_YQQuery;
class TYClass_YQResultObject;

// The change flags the window reports (as the plan numbers them).
enum TSitePlanToolChange : int {
    sptc_DeleteObjects = 2,
    sptc_AddObjects = 3,
    sptc_CoordFrame = 4,
    sptc_ChangeHemisphere = 5,
    sptc_ChangeMeridian = 6,
};

// The plan's two change reports; both call the plan unless replaced.
struct TSitePlanReporter {
    std::function<void(TYClass_SitePlan&, int)> ObjectsChanged;
    std::function<void(TYClass_SitePlan&, int)> PositionsChanged;
};
TSitePlanReporter& SitePlanToolReporter();

// The values the window shows.
struct TSitePlanToolValues {
    double MinRP = 0, MaxRP = 0, MinHP = 0, MaxHP = 0;
    double CoordFactor = 1, Meridian = 0, RoundStep = 0;
    bool AutoFrame = false, RoundMapLimits = false, SouthernHemisphere = false, AllowRoundCorners = true;
};
// The plan the node is, or null.
TYClass_SitePlan* SitePlanToolCast(TY_Quarvo* Node);
TSitePlanToolValues SitePlanToolRead(const TYClass_SitePlan& Plan);

TYClass_SitePlanObjects* SitePlanToolObjects(const TYClass_SitePlan& Plan);
QRect& SitePlanToolScreenRect(TYClass_SitePlan& Plan);
qint32& SitePlanToolScrollX(TYClass_SitePlan& Plan);
qint32& SitePlanToolScrollY(TYClass_SitePlan& Plan);

// The map: white, the frame, the objects (Selected: their indices), and the
// map pixels of every object for the box.
void SitePlanToolPaint(TYClass_SitePlan& Plan, QPainter& Painter, QSize Box, qint32 VX, qint32 VY,
                       const QSet<int>& Selected);
void SitePlanToolPrepareMap(TYClass_SitePlan& Plan, QSize Box);
bool SitePlanToolHasObjects(const TYClass_SitePlan& Plan);
// In: zoom in, else out; the positions move within 0 to their maximum.
void SitePlanToolZoom(TYClass_SitePlan& Plan, bool In, QPoint MapPoint, qint32& HPos, qint32 HMax,
                      qint32& VPos, qint32 VMax);
void SitePlanToolSetFactor(TYClass_SitePlan& Plan, qint32 Factor);

// The results not yet in the plan, added by their project (the query's
// project list); the count added. When one was added: the extent anew, the
// limits set to it when the plan had none before or follows the objects,
// and sitecfl_AddObjects reported. Step runs before each object (the
// progress); false stops, keeping what was added.
int SitePlanToolAddResults(TYClass_SitePlan& Plan, const TYClass_YQQuery& Query,
                           const std::vector<TYClass_YQResultObject*>& Objects,
                           const std::function<bool(const TYClass_YQResultObject&)>& Step = {});

// Removes those objects of the plan (others are ignored); whether one went.
bool SitePlanToolRemove(TYClass_SitePlan& Plan, const std::vector<TYClass_SitePlanObject*>& Objects);

// The meridian of a radio item (0, 6, 9, 12, else 15) and the item of a
// meridian (none for any other value).
double SitePlanMeridianOfItem(int Item);
std::optional<int> SitePlanItemOfMeridian(double Meridian);
// False when it is the stored one; else stored, coordinates transformed,
// limits to the objects, reported.
bool SitePlanToolSetMeridian(TYClass_SitePlan& Plan, double Meridian);
void SitePlanToolSetHemisphere(TYClass_SitePlan& Plan, bool Southern);

// The limit fields an edit writes.
enum class TSitePlanFrameField { MinRP, MinHP, MaxRP, MaxHP, RoundStep, CoordFactor, RoundMapLimits };
// Stores one edited value: a non-finite value, a round step not above 0 or
// a factor outside 1e-8 to 1e7 is refused (nothing changes, false). A
// maximum not above its minimum becomes minimum + 1 (Corrected). Then the
// frame is recomputed and sitecfl_CoordFrame reported.
bool SitePlanToolStoreFrameValue(TYClass_SitePlan& Plan, TSitePlanFrameField Field, double Value,
                                 bool* Corrected = nullptr);
void SitePlanToolChooseAutoFrame(TYClass_SitePlan& Plan, bool Auto);
void SitePlanToolSetToMaximum(TYClass_SitePlan& Plan);
