// The placing of the locations on the section line, the stations and the
// conversions between stations, paper and world.
#include "graphics/logs/section/TYClass_Section.h"

#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/TYClass_World3DObjects.h"

#include <cmath>

// Returns one pair for each entry of Points(), in the same order, so an index into the line is
// also an index into the points and their segment lengths.
std::vector<TSectionXY> TYClass_Section::EffectiveLine() const
{
    std::vector<TSectionXY> line;
    for (const TYClass_SectionPoint* p : SectionPoints()->Points()) {
        const TYClass_SectionObject* o =
            p->IsFree() ? nullptr : SectionObjects()->ReturnBrg(p->ProjectID(), p->LocationID());
        // A point whose object is gone uses its own coordinates.
        if (o)
            line.push_back({o->XCalcCoord(), o->YCalcCoord()});
        else
            line.push_back({p->XCoord(), p->YCoord()});
    }
    return line;
}

// Refreshes the StartDistance values from which GetObjectStation and CalcWorldVertex work. It must
// run again after a point or a linked object has moved. With fewer than two points there is no
// segment, and the old values stay.
void TYClass_Section::CalcSectionPointsDistance()
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (points.size() < 2) return;
    const std::vector<double> lengths = SectionSegmentLengths(EffectiveLine());
    points[0]->StartDistance = 0;
    for (size_t i = 1; i < points.size(); ++i)
        points[i]->StartDistance = lengths[i];
}

// Writes to the object only when a foot is found; on failure its earlier position type, foot and
// segment remain. CheckProjectedObjects therefore has to reset the type itself.
bool TYClass_Section::CheckVerticalIntersection(TYClass_SectionObject& Object)
{
    const TSectionFoot foot =
        ProjectOntoSectionLine(EffectiveLine(), Object.XCalcCoord(), Object.YCalcCoord());
    if (!foot.Projected) return false;
    Object.SetXIntersectCoord(foot.X);
    Object.SetYIntersectCoord(foot.Y);
    Object.SetLineSection(qint16(foot.Segment));
    Object.SetPositionType(spt_projection);
    return true;
}

bool TYClass_Section::CheckProjectedObjects()
{
    bool dropped = false;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (o->PositionType() != spt_projection) continue;
        // The call also renews the foot and the segment of an object that still projects, so
        // stored feet follow a changed line.
        if (CheckVerticalIntersection(*o)) continue;
        o->SetPositionType(spt_none);
        dropped = true;
    }
    return dropped;
}

// Reads the stored StartDistance values, so CalcSectionPointsDistance must have run for the
// present line. For points (0, 0), (30, 40), (30, 100) they are 0, 50 and 60: an object linked to
// the second point has station 50, and one projected to (30, 70) has 50 + 30 = 80.
double TYClass_Section::GetObjectStation(const TYClass_SectionObject& Object)
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (Object.PositionType() == spt_direct) {
        double s = 0;
        for (const TYClass_SectionPoint* p : points) {
            s += p->StartDistance;
            if (p->IsLinkedTo(Object.ProjectID(), Object.LocationID())) return s;
        }
        // No point links the object, so the sum has reached the full length of the line.
        return s;
    }
    if (Object.PositionType() == spt_projection) {
        TSectionFoot foot;
        foot.Projected = true;
        foot.Segment = Object.LineSection();
        foot.X = Object.XIntersectCoord();
        foot.Y = Object.YIntersectCoord();
        std::vector<double> lengths;
        for (const TYClass_SectionPoint* p : points)
            lengths.push_back(p->StartDistance);
        return SectionStationOfFoot(EffectiveLine(), lengths, foot);
    }
    // An object that is neither direct nor projected gets 0, the same number as the start of the
    // line; callers must look at PositionType to tell them apart.
    return 0;
}

// A temporary object carries the coordinates through the same projection and station code as real
// objects, without joining SectionObjects. Station is left unchanged on failure. The distances
// must be up to date; callers refresh them once beforehand rather than for each point.
bool TYClass_Section::ProjectedStation(double X, double Y, double& Station)
{
    QuarvoPtr<TYClass_SectionObject> probe = TY_Quarvo::CreateRoot<TYClass_SectionObject>();
    probe->SetXCalcCoord(X);
    probe->SetYCalcCoord(Y);
    if (!CheckVerticalIntersection(*probe)) return false;
    Station = GetObjectStation(*probe);
    return true;
}

// A valid position can be 0 too, so OK, not the result, tells whether there is one. It stays false
// without a graphic, without a page, or when the point has no foot on the line.
qint32 TYClass_Section::CalculatePaperX(double WorldX, double WorldY, bool& OK)
{
    OK = false;
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const TYClass_GraphicPage* page = graphic ? graphic->GetGraphicPage() : nullptr;
    if (!page) return 0;
    CalcSectionPointsDistance();
    double station = 0;
    if (!ProjectedStation(WorldX, WorldY, station)) return 0;
    OK = true;
    return SectionStationToPaperX(page->ProjectionParams()->PaperPosX(), station,
                                  SectionParams()->HorizontalScale());
}

bool TYClass_Section::LoadTin(const TYClass_ProjectionParams& ProjectionParams,
                              const std::vector<TSectionXYZ>& Points3D, TYClass_PolyPoints& PolyPoints)
{
    CalcSectionPointsDistance();
    bool added = false;
    // Both values go back to metres. At 1:100 ScaleY is 1, so a paper unit is 0.01 m; with the top
    // at 50 m, an elevation of 48 m lies 2 / 0.01 = 200 units below PaperPosY, and 50.5 m lies 50
    // units above it.
    const double verticalScale = ProjectionParams.ScaleY() / 100;
    const double top = ProjectionParams.WorldPosY() / 100;
    for (const TSectionXYZ& p : Points3D) {
        double station = 0;
        // A point beside the line, or one without coordinates, is skipped.
        if (std::isnan(p.Z) || !ProjectedStation(p.X, p.Y, station)) continue;
        // The horizontal scale is read from the section's parameters, not from ScaleX of
        // ProjectionParams; only the paper origin and the vertical values come from the argument.
        const qint32 x =
            SectionStationToPaperX(ProjectionParams.PaperPosX(), station, SectionParams()->HorizontalScale());
        const qint32 y = ProjectionParams.PaperPosY() + qint32(std::nearbyint((top - p.Z) / verticalScale));
        PolyPoints.AddSimplePoint(x, y);
        added = true;
    }
    return added;
}

// Inverse of the station calculation: PX and PY are hundredths, so on a line from (0, 0) to (30,
// 40) a PX of 2500 is 25 m of 50 and gives (15, 20), and a PY of 12345 gives Z 123.45. Positions
// come from the points' own coordinates, lengths from the stored StartDistance. Z is set only on
// success.
bool TYClass_Section::CalcWorldVertex(double PX, double PY, double& X, double& Y, double& Z) const
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (points.size() < 2) return false;
    std::vector<TSectionXY> own;
    std::vector<double> lengths;
    for (const TYClass_SectionPoint* p : points) {
        own.push_back({p->XCoord(), p->YCoord()});
        lengths.push_back(p->StartDistance);
    }
    // The station count starts at the first point, so a length still stored there from an earlier
    // place in the line must not shift it.
    lengths[0] = 0;
    if (!SectionPointAtStation(own, lengths, PX / 100, X, Y)) return false;
    Z = PY / 100;
    return true;
}

bool TYClass_Section::LoadTin(const TYClass_ProjectionParams& ProjectionParams,
                              const TYClass_WorldPoints3D& Points3D, TYClass_PolyPoints& PolyPoints)
{
    std::vector<TSectionXYZ> points;
    for (int i = 0; i < Points3D.Count(); ++i)
        if (const TYClass_WorldPoint3D* p = Points3D.Point(i)) points.push_back({p->X(), p->Y(), p->Z()});
    return LoadTin(ProjectionParams, points, PolyPoints);
}

namespace {

void CopyAttributes(const TYClass_GraphicElementAttributes* Source, TYClass_World3DObject& Target)
{
    // The qualified name calls the base class's AssignClass directly, without virtual dispatch. A
    // source without a record leaves the target's record alone.
    if (Source && Source->AttributeRecord())
        Target.AttributeRecord()->TY_Quarvo::AssignClass(Source->AttributeRecord());
}

}  // namespace

void TYClass_Section::Create3DObjects(const TY_Quarvo& GraphicElements, TYClass_World3DObjects& Objects3D)
{
    // The counters are cleared before the early return, so they read 0 when the line is too short.
    Objects3D.ResetCounters();
    if (SectionPoints()->Count() < 2) return;
    CalcSectionPointsDistance();
    for (int i = 0; i < GraphicElements.Count(); ++i) {
        TY_Quarvo* element = GraphicElements.AtQuarvo(i);
        double x = 0, y = 0, z = 0;
        if (auto* poly = QuarvoCast<TYClass_DrawPolyLine>(element)) {
            const TYClass_PolyPoints* vertices = poly->PolyPoints();
            if (vertices->Count() <= 1) continue;
            poly->ATTRIBUTES_CheckType();
            const bool closed = poly->IsClosed();
            const bool attributes = !poly->Attributes()->IsEmpty();
            TYClass_World3DObject* o = Objects3D.AddObject();
            // An open polyline counts as a line, so LineObjectCount covers open polylines and
            // plain lines together; only closed ones go to the polyline counters.
            o->SetObjectType(closed ? YLOT_DrawPolyLine : YLOT_DrawLine);
            (closed ? Objects3D.PolyLineObjectCount : Objects3D.LineObjectCount)++;
            if (attributes) (closed ? Objects3D.AttrPolyLineObjectCount : Objects3D.AttrLineObjectCount)++;
            for (int v = 0; v < vertices->Count(); ++v) {
                const TYClass_PolyPoint* p = vertices->PointAt(v);
                if (CalcWorldVertex(p->RX(), p->RY(), x, y, z)) o->WorldPoints3D()->AddPoint(x, y, z);
            }
            CopyAttributes(poly->Attributes(), *o);
            o->GraphicDrawElement = poly;
        } else if (auto* line = QuarvoCast<TYClass_DrawLine>(element)) {
            const TYClass_GraphicBasic* basic = line->Basic();
            // The first end is converted before an object is added, so a line that can't be placed
            // leaves neither an object nor a count.
            if (!CalcWorldVertex(basic->RXPos(), basic->RYPos(), x, y, z)) continue;
            TYClass_World3DObject* o = Objects3D.AddObject();
            o->SetObjectType(YLOT_DrawLine);
            o->WorldPoints3D()->AddPoint(x, y, z);
            // The second end is the position plus a signed extent: 4000 with a height of -500 ends
            // at 3500, that is 35 m.
            if (CalcWorldVertex(basic->RXPos() + basic->RXWide(), basic->RYPos() + basic->RYWide(), x, y, z))
                o->WorldPoints3D()->AddPoint(x, y, z);
            ++Objects3D.LineObjectCount;
            if (!line->Attributes()->IsEmpty()) ++Objects3D.AttrLineObjectCount;
            CopyAttributes(line->Attributes(), *o);
            o->GraphicDrawElement = line;
        }
    }
}
