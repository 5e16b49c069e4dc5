/*
 * Keeps an ordered list of integer points with their real values, and offers the basic work on it:
 * appending, inserting, finding, turning, measuring and drawing straight lines. The adding methods
 * funnel into AddPoint, which appends, or AddPointAt, which inserts and renumbers. Drawing maps
 * the points through a TWO_System to device points and leaves the list unchanged, while SwitchXY
 * rewrites the stored points. A point also picks its frame class from the polyline above it, and
 * the curve settings get their default quality here.
 */
#include "graphics/basic/TYClass_PolyPoints.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_PolyPoint)
QUARVO_ITEMS_IMPL(TYClass_PolyPoint)
QUARVO_CLASS_IMPL(TYClass_PolyPoints)
QUARVO_ITEMS_IMPL(TYClass_PolyPoints)
QUARVO_CLASS_IMPL(TYClass_PolyCurve)
QUARVO_ITEMS_IMPL(TYClass_PolyCurve)
QUARVO_CLASS_IMPL(TYFrame_PolyPointAbs)

void TYClass_PolyPoint::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PolyPoint::GetUserClassName() const
{
    return GetResString(3460) + QStringLiteral(" (") + FloatToStrFixedLocal(6, RX()) + QStringLiteral("  ") +
           FloatToStrFixedLocal(6, RY()) + QLatin1Char(')');
}

const TY_ClassInfo& TYClass_PolyPoint::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The class is looked up by name; with an id of 0 the parent search is skipped and the
    // inherited frame applies.
    const quint16 id = QuarvoTableClassID(QStringLiteral("TYClass_UserPolyLine"));
    // AbsoluteCoords is property 7 of the user polyline.
    if (const TY_Quarvo* line = id != 0 ? GetParentClass(id) : nullptr; line && line->GetPVBoolean(7))
        return TYFrame_PolyPointAbs::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_PolyPoints::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PolyPoints::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_PolyPoint::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.PropsMsg = 201;
}

QString TYClass_PolyPoints::GetUserClassName() const
{
    return GetResString(3459);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig)
{
    auto* p = AddClassToCollection<TYClass_PolyPoint>();
    p->SetX(X);
    p->SetY(Y);
    p->SetRX(RX);
    p->SetRY(RY);
    p->SetUnstetig(Unstetig);
    return p;
}

TYClass_PolyPoint* TYClass_PolyPoints::AddSimplePoint(qint32 X, qint32 Y, bool Unstetig)
{
    // Simple points carry 0 as RX and RY, so anything that reads the real values sees them all at
    // the origin.
    return AddPoint(X, Y, 0, 0, Unstetig);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddSimplePoint(QPoint P, bool Unstetig)
{
    return AddPoint(P.x(), P.y(), 0, 0, Unstetig);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig)
{
    return AddPointAt(0, X, Y, 0, 0, Unstetig);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY,
                                                                  bool Unstetig)
{
    // Only the last point is compared, and only by X and Y. After (5, 5) a second (5, 5) is
    // dropped even if its RX or RY differs, but (5, 5), (6, 5), (5, 5) keeps all three.
    if (Count() > 0) {
        const TYClass_PolyPoint* last = PointAt(Count() - 1);
        if (last->X() == X && last->Y() == Y) return nullptr;
    }
    return AddPoint(X, Y, RX, RY, Unstetig);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y)
{
    return AddPointCheckPrevDuplicate(X, Y, 0, 0, false);
}

TYClass_PolyPoint* TYClass_PolyPoints::AddPointAt(int Idx, qint32 X, qint32 Y, double RX, double RY,
                                                  bool Unstetig)
{
    auto* p = InsertClassToCollection<TYClass_PolyPoint>(Idx);
    p->SetX(X);
    p->SetY(Y);
    p->SetRX(RX);
    p->SetRY(RY);
    p->SetUnstetig(Unstetig);
    // The order is the list's: SortID follows the position.
    SetSortIDsByOrder();
    return p;
}

TYClass_PolyPoint* TYClass_PolyPoints::PointAt(int Idx) const
{
    return At<TYClass_PolyPoint>(Idx);
}

TYClass_PolyPoint* TYClass_PolyPoints::HasPoint(qint32 AX, qint32 AY) const
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_PolyPoint* p = CollectionItemClass<TYClass_PolyPoint>(i);
        if (p && p->X() == AX && p->Y() == AY) return p;
    }
    return nullptr;
}

void TYClass_PolyPoints::SwitchXY(qint32 YBasePoint)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_PolyPoint* p = PointAt(i);
        // X is saved first because SetX overwrites it before Y is computed. With YBasePoint 100
        // the point (30, 40) becomes (40, 170). The doubling runs in 64 bits, as twice a large
        // base would overflow 32. RX and RY stay as they were.
        const qint32 x = p->X();
        p->SetX(p->Y());
        p->SetY(qint32(2 * qint64(YBasePoint) - x));
    }
}

void TYClass_PolyPoints::Draw(TQuarvoDC& DrawDC, const TWO_System& World, bool Closed) const
{
    if (Count() < 2) return;
    QPolygon points;
    points.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TYClass_PolyPoint* p = PointAt(i);
        points << QPoint(World.ConWX(p->X()), World.ConWY(p->Y()));
    }
    if (Closed)
        DrawDC.Polygon(points);
    else
        DrawDC.Polyline(points);
}

void TYClass_PolyPoints::CalculateExtention(TIntRect& ExtR) const
{
    // The reset gives an empty list its zero rectangle. The first point then replaces it,
    // otherwise the origin would count as a point: (5, 7) and (2, 9) give 2, 7, 5, 9 and not a
    // rectangle starting at 0.
    ExtR = TIntRect{};
    for (int i = 0; i < Count(); ++i) {
        const TYClass_PolyPoint* p = PointAt(i);
        if (i == 0) {
            ExtR = {p->X(), p->Y(), p->X(), p->Y()};
            continue;
        }
        ExtR.Left = std::min(ExtR.Left, p->X());
        ExtR.Top = std::min(ExtR.Top, p->Y());
        ExtR.Right = std::max(ExtR.Right, p->X());
        ExtR.Bottom = std::max(ExtR.Bottom, p->Y());
    }
}

void TYClass_PolyCurve::InitProperties()
{
    inherited::InitProperties();
    // Ten curve points per segment, set only when InitItems reports item 2 as created.
    if (InitItems(QItems).Created(2)) SetSplineQuality(10);
}

QString TYClass_PolyCurve::GetUserClassName() const
{
    return GetResString(1205);
}
