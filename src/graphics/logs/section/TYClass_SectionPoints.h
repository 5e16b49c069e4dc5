// The section line: its points in line order, each a free vertex or linked
// to a location of the section, whose calculated coordinates then stand for
// the point.
#pragma once

#include "core/TY_Quarvo.h"

#include <vector>

#define TYClass_SectionPoint_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyReal, Real, XCoord, SetXCoord, "XCoord")                                          \
    X(VALUE, 2, TY_PropertyReal, Real, YCoord, SetYCoord, "YCoord")                                          \
    X(VALUE, 3, TY_PropertyString, String, ProjectID, SetProjectID, "ProjectID")                             \
    X(VALUE, 4, TY_PropertyInt16, Int16, LocationID, SetLocationID, "LocationID")

class TYClass_SectionPoint : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionPoint, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionPoint)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 12; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    bool IsFree() const { return LocationID() == -1; }
    // Linked to the location (project IDs compared without case).
    bool IsLinkedTo(const QString& AProjectID, qint32 ALocationID) const;
    void LinkTo(const QString& AProjectID, qint32 ALocationID);
    void Unlink();

    // ---- Run time ----
    qint32 PapX = 0, PapY = 0;
    // The length of the segment that ends here; 0 for the first point.
    double StartDistance = 0;
};

#define TYClass_SectionPoints_ITEMS(X) X(COLLECTION, TYClass_SectionPoint, "Points")

class TYClass_SectionPoints : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionPoints, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionPoints)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7398); }
    // "Line of section" (2776).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 12; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    std::vector<TYClass_SectionPoint*> Points() const;
    TYClass_SectionPoint* PointAt(int Index) const
    {
        return CollectionItemClass<TYClass_SectionPoint>(Index);
    }

    TYClass_SectionPoint* AddPoint(qint32 APapX, qint32 APapY, qint32 ALocationID, const QString& AProjectID,
                                   double Y, double X);
    // Extent of the point coordinates (start values as CalcMinMax, no
    // widening); false without points.
    bool GetMaxLineKoord(double& MinX, double& MinY, double& MaxY, double& MaxX) const;
    // The first point at X, Y within the default floating tolerance, or null.
    TYClass_SectionPoint* FindSectionPoint(double X, double Y) const;
    // The points as one ungenerate line: "1", "X Y" per point, "END", "END";
    // ASCII, CR LF, 5 decimals with "."; 1709 when it cannot be written.
    void SaveAsUngenerateLin(const QString& FileName) const;
};
