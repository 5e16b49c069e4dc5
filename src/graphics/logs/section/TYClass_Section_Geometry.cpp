// The placing of the locations on the section line, the stations and the
// conversions between stations, paper and world.
#include "graphics/logs/section/TYClass_Section.h"

#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/element/IQuarvoGraphic.h"

#include <cmath>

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

void TYClass_Section::CalcSectionPointsDistance()
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (points.size() < 2) return;
    const std::vector<double> lengths = SectionSegmentLengths(EffectiveLine());
    points[0]->StartDistance = 0;
    for (size_t i = 1; i < points.size(); ++i)
        points[i]->StartDistance = lengths[i];
}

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
        if (CheckVerticalIntersection(*o)) continue;
        o->SetPositionType(spt_none);
        dropped = true;
    }
    return dropped;
}

double TYClass_Section::GetObjectStation(const TYClass_SectionObject& Object)
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (Object.PositionType() == spt_direct) {
        double s = 0;
        for (const TYClass_SectionPoint* p : points) {
            s += p->StartDistance;
            if (p->IsLinkedTo(Object.ProjectID(), Object.LocationID())) return s;
        }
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
    return 0;
}

bool TYClass_Section::ProjectedStation(double X, double Y, double& Station)
{
    QuarvoPtr<TYClass_SectionObject> probe = TY_Quarvo::CreateRoot<TYClass_SectionObject>();
    probe->SetXCalcCoord(X);
    probe->SetYCalcCoord(Y);
    if (!CheckVerticalIntersection(*probe)) return false;
    Station = GetObjectStation(*probe);
    return true;
}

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
    const double verticalScale = ProjectionParams.ScaleY() / 100;
    const double top = ProjectionParams.WorldPosY() / 100;
    for (const TSectionXYZ& p : Points3D) {
        double station = 0;
        // A point beside the line, or one without coordinates, is skipped.
        if (std::isnan(p.Z) || !ProjectedStation(p.X, p.Y, station)) continue;
        const qint32 x =
            SectionStationToPaperX(ProjectionParams.PaperPosX(), station, SectionParams()->HorizontalScale());
        const qint32 y = ProjectionParams.PaperPosY() + qint32(std::nearbyint((top - p.Z) / verticalScale));
        PolyPoints.AddSimplePoint(x, y);
        added = true;
    }
    return added;
}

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
    lengths[0] = 0;
    if (!SectionPointAtStation(own, lengths, PX / 100, X, Y)) return false;
    Z = PY / 100;
    return true;
}
