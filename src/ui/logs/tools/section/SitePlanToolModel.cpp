/*
 * Carries out the edits of the site-plan objects window on a plan, without knowing any widget. An
 * edit first changes the plan or its parameters, then refits or recomputes the frame where needed,
 * and finally tells the plan through the replaceable functions of SitePlanToolReporter. That order
 * matters because a report's receiver looks at the plan as it is at that moment. Adding, removing
 * and changing the meridian also call HandleObjectsChange before the limits are fitted to the
 * objects.
 */
#include "ui/logs/tools/section/SitePlanToolModel.h"

#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kMinCoordFactor = 1e-8;
constexpr double kMaxCoordFactor = 1e7;

// An emptied reporter function silently drops the report; calling an empty std::function would
// throw instead.
void ReportObjects(TYClass_SitePlan& Plan, int Flag)
{
    if (SitePlanToolReporter().ObjectsChanged) SitePlanToolReporter().ObjectsChanged(Plan, Flag);
}

}  // namespace

TSitePlanReporter& SitePlanToolReporter()
{
    // The flags travel as int and are cast back here, so the values of TSitePlanToolChange must
    // agree with those of TSitePlanChangeFlag.
    static TSitePlanReporter reporter{
        [](TYClass_SitePlan& P, int F) { P.CheckSitePlanObjects(TSitePlanChangeFlag(F)); },
        [](TYClass_SitePlan& P, int F) { P.CheckSitePlanPositions(TSitePlanChangeFlag(F)); }};
    return reporter;
}

TYClass_SitePlan* SitePlanToolCast(TY_Quarvo* Node)
{
    return QuarvoCast<TYClass_SitePlan>(Node);
}

// Returns a copy, so later edits of the plan do not show in it until it is read again.
TSitePlanToolValues SitePlanToolRead(const TYClass_SitePlan& Plan)
{
    const TYClass_SitePlanParams* p = Plan.SitePlanParams();
    TSitePlanToolValues v;
    v.MinRP = p->MinRP();
    v.MaxRP = p->MaxRP();
    v.MinHP = p->MinHP();
    v.MaxHP = p->MaxHP();
    v.CoordFactor = p->CoordFactor();
    v.Meridian = p->Meridian();
    v.RoundStep = p->RoundStep();
    v.AutoFrame = p->AutoFrame();
    v.RoundMapLimits = p->RoundMapLimits();
    v.SouthernHemisphere = p->SouthernHemisphere();
    v.AllowRoundCorners = Plan.AllowRoundCorners();
    return v;
}

TYClass_SitePlanObjects* SitePlanToolObjects(const TYClass_SitePlan& Plan)
{
    return Plan.SitePlanObjects();
}

// Hands out the plan's own field, as the two scroll functions below do: a write changes the plan
// directly, and the reference lasts no longer than the plan.
QRect& SitePlanToolScreenRect(TYClass_SitePlan& Plan)
{
    return Plan.ToolScreenRect;
}

qint32& SitePlanToolScrollX(TYClass_SitePlan& Plan)
{
    return Plan.MapScrollX;
}

qint32& SitePlanToolScrollY(TYClass_SitePlan& Plan)
{
    return Plan.MapScrollY;
}

void SitePlanToolPaint(TYClass_SitePlan& Plan, QPainter& Painter, QSize Box, qint32 VX, qint32 VY,
                       const QSet<int>& Selected)
{
    // Clearing comes before the test for objects, so that a plan just emptied does not leave its
    // old map on the screen.
    Plan.ClearMap(Painter, Box);
    if (!SitePlanToolHasObjects(Plan)) return;
    Plan.DrawMapFrame(Painter, Box, VX, VY);
    Plan.DrawMapObjects(Painter, Box, VX, VY, Selected);
}

void SitePlanToolPrepareMap(TYClass_SitePlan& Plan, QSize Box)
{
    // The frame computes the pixels while it draws: on a scratch image.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    Plan.DrawMapFrame(painter, Box, 0, 0);
}

bool SitePlanToolHasObjects(const TYClass_SitePlan& Plan)
{
    return Plan.SitePlanObjects()->Count() > 0;
}

// The zoom works on local scroll bars, and the positions go back to the caller after it returns;
// if it throws, HPos and VPos keep their values.
void SitePlanToolZoom(TYClass_SitePlan& Plan, bool In, QPoint MapPoint, qint32& HPos, qint32 HMax,
                      qint32& VPos, qint32 VMax)
{
    TSitePlanScrollBar h{HPos, HMax}, v{VPos, VMax};
    Plan.MapZoom(In ? TSitePlanMapToolType::ZoomIn : TSitePlanMapToolType::ZoomOut, MapPoint, h, v);
    HPos = h.Position;
    VPos = v.Position;
}

void SitePlanToolSetFactor(TYClass_SitePlan& Plan, qint32 Factor)
{
    Plan.MapScaleFactor = std::max<qint32>(1, Factor);
}

// Null entries, objects already in the plan and objects whose project has no parameters are passed
// over and not counted. Of 5 results with 2 already present and 1 without project parameters, 2
// are added and returned.
int SitePlanToolAddResults(TYClass_SitePlan& Plan, const TYClass_YQQuery& Query,
                           const std::vector<TYClass_YQResultObject*>& Objects,
                           const std::function<bool(const TYClass_YQResultObject&)>& Step)
{
    // Must be read before the loop, because the first object added makes the count nonzero.
    const bool hadNone = Plan.SitePlanObjects()->Count() == 0;
    int added = 0;
    // Shared by the normal end, a stop by Step and the failure path. It does nothing when no
    // object was added, so such a run causes neither a new frame nor a report.
    auto finish = [&] {
        if (added == 0) return;
        Plan.SitePlanObjects()->HandleObjectsChange();
        if (hadNone || Plan.SitePlanParams()->AutoFrame()) Plan.SetFrameToObjectMax();
        ReportObjects(Plan, sptc_AddObjects);
    };
    try {
        for (TYClass_YQResultObject* o : Objects) {
            if (!o) continue;
            // Runs ahead of the duplicate test, so progress also advances for results that are
            // then skipped.
            if (Step && !Step(*o)) break;
            if (Plan.ReturnBrg(o->PRJID(), o->LocationID())) continue;
            const TYClass_YQResult* result = Query.QueryResult();
            const TYClass_ProjectParams* params =
                result && result->Projects() ? result->Projects()->FindProjectParams(o->PRJID()) : nullptr;
            if (params && Plan.AddSitePlanObject(*params, o->LocationID())) ++added;
        }
    } catch (...) {
        // What was added before the failure stays, with its extent.
        finish();
        throw;
    }
    // Stands outside the try block, so an error raised in here does not make the same work run a
    // second time.
    finish();
    return added;
}

// An object of the final plan has its scene graphics removed before it is freed. With automatic
// framing one frame report covers the whole removal; otherwise a deletion is reported just when an
// object of the final plan was among those removed.
bool SitePlanToolRemove(TYClass_SitePlan& Plan, const std::vector<TYClass_SitePlanObject*>& Objects)
{
    TYClass_SitePlanObjects* list = Plan.SitePlanObjects();
    bool removed = false, finalChanged = false;
    for (TYClass_SitePlanObject* o : Objects) {
        // The list is fetched anew for each entry and the pointer compared before it is followed.
        // A pointer given twice is thus skipped the second time, when its object has already gone.
        const std::vector<TYClass_SitePlanObject*> now = list->Objects();
        if (std::find(now.begin(), now.end(), o) == now.end()) continue;
        if (o->IsInFinalPlan) {
            Plan.CheckRemoveSceneGraphicObjects(*o);
            finalChanged = true;
        }
        // The property panel may show the object: its node goes first, so
        // that the tree keeps no pointer to it.
        o->TreeViewUI_RemoveClass();
        list->FreeI(o);
        removed = true;
    }
    if (!removed) return false;
    list->HandleObjectsChange();
    if (Plan.SitePlanParams()->AutoFrame()) {
        Plan.SetFrameToObjectMax();
        ReportObjects(Plan, sptc_CoordFrame);
    } else if (finalChanged) {
        ReportObjects(Plan, sptc_DeleteObjects);
    }
    return true;
}

double SitePlanMeridianOfItem(int Item)
{
    switch (Item) {
    case 0: return 0;
    case 1: return 6;
    case 2: return 9;
    case 3: return 12;
    default: return 15;
    }
}

// Searches through SitePlanMeridianOfItem, so the values stand in one place. The comparison is
// exact: 9 gives item 2, while 10.5 gives none and no radio item fits.
std::optional<int> SitePlanItemOfMeridian(double Meridian)
{
    for (int i = 0; i < 5; ++i)
        if (SitePlanMeridianOfItem(i) == Meridian) return i;
    return std::nullopt;
}

bool SitePlanToolSetMeridian(TYClass_SitePlan& Plan, double Meridian)
{
    TYClass_SitePlanParams* p = Plan.SitePlanParams();
    if (p->Meridian() == Meridian) return false;
    // The new meridian has to be stored before TransGauss, which receives no value of its own, and
    // the limits are fitted once the coordinates have been transformed.
    p->SetMeridian(Meridian);
    Plan.TransGauss();
    Plan.SitePlanObjects()->HandleObjectsChange();
    Plan.SetFrameToObjectMax();
    ReportObjects(Plan, sptc_ChangeMeridian);
    return true;
}

// Goes to the positions report, unlike the other edits here, and reports even when the hemisphere
// is the one already stored.
void SitePlanToolSetHemisphere(TYClass_SitePlan& Plan, bool Southern)
{
    Plan.SitePlanParams()->SetSouthernHemisphere(Southern);
    if (SitePlanToolReporter().PositionsChanged)
        SitePlanToolReporter().PositionsChanged(Plan, sptc_ChangeHemisphere);
}

// Checks everything about the value before the first setter, so a refusal leaves the plan
// untouched.
bool SitePlanToolStoreFrameValue(TYClass_SitePlan& Plan, TSitePlanFrameField Field, double Value,
                                 bool* Corrected)
{
    if (Corrected) *Corrected = false;
    // A NaN or infinite limit would poison the extent and the scale; a step
    // of 0 would make the grid's "line every step" endless.
    if (!std::isfinite(Value)) return false;
    if (Field == TSitePlanFrameField::RoundStep && !(Value > 0)) return false;
    if (Field == TSitePlanFrameField::CoordFactor && (Value < kMinCoordFactor || Value > kMaxCoordFactor))
        return false;
    TYClass_SitePlanParams* p = Plan.SitePlanParams();
    switch (Field) {
    case TSitePlanFrameField::MinRP: p->SetMinRP(Value); break;
    case TSitePlanFrameField::MinHP: p->SetMinHP(Value); break;
    case TSitePlanFrameField::MaxRP: p->SetMaxRP(Value); break;
    case TSitePlanFrameField::MaxHP: p->SetMaxHP(Value); break;
    case TSitePlanFrameField::RoundStep: p->SetRoundStep(Value); break;
    case TSitePlanFrameField::CoordFactor: p->SetCoordFactor(Value); break;
    case TSitePlanFrameField::RoundMapLimits: p->SetRoundMapLimits(Value != 0); break;
    }
    // Both pairs are checked after an edit of whichever field, and the maximum is the one that
    // gives way. With limits 100 to 400, entering a minimum of 500 gives 500 to 501; entering a
    // maximum of 50 gives 100 to 101.
    bool corrected = false;
    if (!(p->MaxHP() > p->MinHP())) {
        p->SetMaxHP(p->MinHP() + 1);
        corrected = true;
    }
    if (!(p->MaxRP() > p->MinRP())) {
        p->SetMaxRP(p->MinRP() + 1);
        corrected = true;
    }
    if (Corrected) *Corrected = corrected;
    Plan.FrameChanged();
    ReportObjects(Plan, sptc_CoordFrame);
    return true;
}

// Switching off keeps the present limits as the starting point for manual edits, and is reported
// all the same.
void SitePlanToolChooseAutoFrame(TYClass_SitePlan& Plan, bool Auto)
{
    Plan.SitePlanParams()->SetAutoFrame(Auto);
    if (Auto) Plan.SetFrameToObjectMax();
    ReportObjects(Plan, sptc_CoordFrame);
}

void SitePlanToolSetToMaximum(TYClass_SitePlan& Plan)
{
    Plan.SetFrameToObjectMax();
    ReportObjects(Plan, sptc_CoordFrame);
}
