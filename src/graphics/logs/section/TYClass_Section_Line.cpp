// The section line: cleared, taken from polylines or an ungenerate file,
// and written as ungenerate line or TIN point file.
#include "graphics/logs/section/TYClass_Section.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/element/IQuarvoGraphicImports.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <QSaveFile>
#include <algorithm>

#include <cmath>

// Puts every object back to spt_none, whether it was placed on the line or projected, because a
// placement has no meaning once the points are gone.
void TYClass_Section::ClearSchnittLine()
{
    SectionPoints()->FreeAll();
    for (TYClass_SectionObject* o : SectionObjects()->Objects())
        o->SetPositionType(spt_none);
}

// Takes a first direction from the first to the last usable object in collection order, sorts the
// objects by their position along it, and adds a point per place plus a free point at each end.
// Returns false, changing nothing, when a line exists, fewer than two objects have coordinates, or
// the direction has no length.
bool TYClass_Section::LineThroughObjects(double Beyond)
{
    if (SectionPoints()->Count() > 0) return false;
    std::vector<TYClass_SectionObject*> objects;
    // An object counts as without coordinates when both values are 0; one zero alone, as in (0,
    // 5800100), still lets it in.
    for (TYClass_SectionObject* o : SectionObjects()->Objects())
        if (o->XCalcCoord() != 0 || o->YCalcCoord() != 0) objects.push_back(o);
    if (objects.size() < 2) return false;
    const TYClass_SectionObject& first = *objects.front();
    const TYClass_SectionObject& last = *objects.back();
    const double dx = last.XCalcCoord() - first.XCalcCoord();
    const double dy = last.YCalcCoord() - first.YCalcCoord();
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is refused as well as zero, before the division
    // below.
    if (!(length > 0)) return false;
    const double ux = dx / length, uy = dy / length;
    // Scalar product with the unit vector. Only differences matter for sorting: with the direction
    // (150, 80) / 170, an object offset by (300, 160) lies 340 further along.
    const auto along = [&](const TYClass_SectionObject* o) {
        return o->XCalcCoord() * ux + o->YCalcCoord() * uy;
    };
    std::stable_sort(
        objects.begin(), objects.end(),
        [&](const TYClass_SectionObject* a, const TYClass_SectionObject* b) { return along(a) < along(b); });
    ClearSchnittLine();
    const TYClass_SectionObject& start = *objects.front();
    const TYClass_SectionObject& end = *objects.back();
    // AddPoint of the section points takes Y before X. Location -1 with an empty project makes a
    // point linked to no object.
    SectionPoints()->AddPoint(0, 0, -1, QString(), start.YCalcCoord() - Beyond * uy,
                              start.XCalcCoord() - Beyond * ux);
    // NaN equals nothing, so the first object gets its point whatever its coordinates are.
    double lastX = std::nan(""), lastY = std::nan("");
    for (TYClass_SectionObject* o : objects) {
        o->SetPositionType(spt_direct);
        // Two objects at one place share the line's point.
        if (o->XCalcCoord() == lastX && o->YCalcCoord() == lastY) continue;
        SectionPoints()->AddPoint(0, 0, o->LocationID(), o->ProjectID(), o->YCalcCoord(), o->XCalcCoord());
        lastX = o->XCalcCoord();
        lastY = o->YCalcCoord();
    }
    SectionPoints()->AddPoint(0, 0, -1, QString(), end.YCalcCoord() + Beyond * uy,
                              end.XCalcCoord() + Beyond * ux);
    CalcSectionPointsDistance();
    return true;
}

// Uses the first polyline in the collection and ignores further ones. The old line is cleared
// before the search, so a collection without a polyline leaves the section with no line.
void TYClass_Section::LoadSectionLine(const TY_Quarvo& Polylines)
{
    ClearSchnittLine();
    const TYClass_DrawPolyLine* first = nullptr;
    for (int i = 0; i < Polylines.Count() && !first; ++i)
        first = QuarvoCast<TYClass_DrawPolyLine>(Polylines.At(i));
    if (!first) return;
    const TYClass_PolyPoints* vertices = first->PolyPoints();
    for (int i = 0; i < vertices->Count(); ++i) {
        const TYClass_PolyPoint* v = vertices->PointAt(i);
        // A vertex that falls on an object is linked to it and marks it as placed directly; the
        // point still takes the coordinates of the vertex.
        TYClass_SectionObject* o = SectionObjects()->FirstOnPnt(v->RX(), v->RY());
        if (o) {
            o->SetPositionType(spt_direct);
            SectionPoints()->AddPoint(0, 0, o->LocationID(), o->ProjectID(), v->RY(), v->RX());
        } else {
            SectionPoints()->AddPoint(0, 0, -1, QString(), v->RY(), v->RX());
        }
    }
}

// Imports into a temporary collection first, so an import that raises leaves the present line as
// it was. Without a parent that offers the import nothing happens.
void TYClass_Section::LoadSectionLine(const QString& FileName)
{
    IQuarvoGraphicImports* graphic = ParentSupports<IQuarvoGraphicImports>();
    if (!graphic) return;
    QuarvoPtr<TYClass_QuarvoCollection> polylines = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    TYLU_UngResult result;
    graphic->OBJECTS_LoadUngenerateLin(polylines.get(), FileName, 0, result);
    LoadSectionLine(*polylines);
    // The section's limits are only widened: with a minimum of 0, a line from X 10 to 50 leaves
    // the minimum at 0. An import without points leaves them alone.
    if (result.PntC > 0) {
        MinSectionXCoord = std::min(MinSectionXCoord, result.MinX);
        MaxSectionXCoord = std::max(MaxSectionXCoord, result.MaxX);
        MinSectionYCoord = std::min(MinSectionYCoord, result.MinY);
        MaxSectionYCoord = std::max(MaxSectionYCoord, result.MaxY);
    }
    // The import keeps 8192 vertices of a line: the user learns that the
    // line is shorter than the file.
    if (result.OverMaxPP) ShowMessageDlgResFmt(kSectionLineTruncatedText, {FileName}, mtWarning, 0);
}

void TYClass_Section::SaveSectionLineAsUngenerateTin(const QString& FileName)
{
    const std::vector<TYClass_SectionPoint*> points = SectionPoints()->Points();
    if (points.empty()) return;
    // The stations below are summed from StartDistance, so the distances must be brought up to
    // date first.
    CalcSectionPointsDistance();
    QByteArray bytes;
    double station = 0;
    int number = 1;
    for (const TYClass_SectionPoint* p : points) {
        // StartDistance is the distance from the preceding point, so the running sum gives the
        // station.
        station += p->StartDistance;
        // Stations go out in whole hundredths: 30.0163 becomes 3001.63 and is written as 3002.
        const double z = std::nearbyint(station * 100);
        const QString line = QString::number(number++) + QLatin1Char(' ') +
                             FloatToStrFixedPoint(5, p->XCoord()) + QLatin1Char(' ') +
                             FloatToStrFixedPoint(5, p->YCoord()) + QLatin1Char(' ') +
                             FloatToStrFixedPoint(5, z);
        bytes += line.toLatin1() + "\r\n";
    }
    bytes += "END\r\n";
    // QSaveFile puts the bytes under the target name only on commit, so a failed write leaves a
    // file already there untouched.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}
