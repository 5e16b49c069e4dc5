/*
 * Keeps the points of the section line and answers questions about their own coordinates. A
 * LocationID of -1 marks a free vertex, and linking or unlinking changes only the IDs, never the
 * coordinates. Extent, search and export all walk the list from Points() and don't look up linked
 * locations; that is left to TYClass_Section::EffectiveLine.
 */
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_PolyPoints.h"

QUARVO_CLASS_IMPL(TYClass_SectionPoint)
QUARVO_ITEMS_IMPL(TYClass_SectionPoint)
QUARVO_CLASS_IMPL(TYClass_SectionPoints)
QUARVO_ITEMS_IMPL(TYClass_SectionPoints)

void TYClass_SectionPoint::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetLocationID(-1);
}

void TYClass_SectionPoint::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                            TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

bool TYClass_SectionPoint::IsLinkedTo(const QString& AProjectID, qint32 ALocationID) const
{
    // The IsFree test comes first, so asking for location -1 never matches a free vertex.
    return !IsFree() && LocationID() == ALocationID &&
           ProjectID().compare(AProjectID, Qt::CaseInsensitive) == 0;
}

void TYClass_SectionPoint::LinkTo(const QString& AProjectID, qint32 ALocationID)
{
    SetProjectID(AProjectID);
    SetLocationID(qint16(ALocationID));
}

// XCoord and YCoord stay as they are, so the vertex falls back to its own position on the line.
void TYClass_SectionPoint::Unlink()
{
    SetProjectID(QString());
    SetLocationID(-1);
}

void TYClass_SectionPoints::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SectionPoints::GetUserClassName() const
{
    return GetResString(2776);
}

void TYClass_SectionPoints::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_SectionPoint::QClass;
}

void TYClass_SectionPoints::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

// Builds a new list on each call, in collection order and without null entries. The pointers are
// borrowed and must not be used after their point has been freed.
std::vector<TYClass_SectionPoint*> TYClass_SectionPoints::Points() const
{
    std::vector<TYClass_SectionPoint*> items;
    items.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        if (auto* p = CollectionItemClass<TYClass_SectionPoint>(i)) items.push_back(p);
    return items;
}

// Y comes before X in the arguments. StartDistance stays 0 until CalcSectionPointsDistance runs,
// so stations are out of date after an insertion.
TYClass_SectionPoint* TYClass_SectionPoints::AddPoint(qint32 APapX, qint32 APapY, qint32 ALocationID,
                                                      const QString& AProjectID, double Y, double X)
{
    auto* p = AddClassToCollection<TYClass_SectionPoint>();
    p->PapX = APapX;
    p->PapY = APapY;
    p->SetLocationID(qint16(ALocationID));
    p->SetProjectID(AProjectID);
    p->SetXCoord(X);
    p->SetYCoord(Y);
    return p;
}

bool TYClass_SectionPoints::GetMaxLineKoord(double& MinX, double& MinY, double& MaxY, double& MaxX) const
{
    // The start values are inverted so that the first point replaces all four. Without points they
    // are handed back as they are, so the result must be checked before the extent is used. A NaN
    // coordinate loses every comparison and leaves the extent unchanged.
    MinX = MinY = 1e27;
    MaxX = MaxY = -1e27;
    const std::vector<TYClass_SectionPoint*> points = Points();
    for (const TYClass_SectionPoint* p : points) {
        MinX = std::min(MinX, p->XCoord());
        MaxX = std::max(MaxX, p->XCoord());
        MinY = std::min(MinY, p->YCoord());
        MaxY = std::max(MaxY, p->YCoord());
    }
    return !points.empty();
}

TYClass_SectionPoint* TYClass_SectionPoints::FindSectionPoint(double X, double Y) const
{
    for (TYClass_SectionPoint* p : Points())
        if (SameFloatValue(p->XCoord(), X) && SameFloatValue(p->YCoord(), Y)) return p;
    return nullptr;
}

void TYClass_SectionPoints::SaveAsUngenerateLin(const QString& FileName) const
{
    // The graphic's polylines write the same line file; the points go
    // through them as world coordinates.
    QuarvoPtr<TYClass_PolyPoints> line = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    // The points' own coordinates are written, even for a point linked to a location.
    for (const TYClass_SectionPoint* p : Points())
        line->AddPoint(0, 0, p->XCoord(), p->YCoord(), false);
    line->SaveToUngenerate(FileName, true, false);
}
