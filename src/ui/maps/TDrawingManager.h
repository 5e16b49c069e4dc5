// The drawing machinery of the geometry editor: the geometry as an ordered
// list of vertices, drawn into the editor's four layers of the viewer (knot
// points, middle points, the line or polygon, an auxiliary layer) by one
// shape mode per geometry kind, and read from and written to WKT, EWKT and
// GeoJSON. Small helpers find the vertex under the mouse, move, insert and
// delete vertices, rebuild the drawing from the list and compute extents.
//
// Every layer is looked up by name in the viewer; an operation that needs a
// missing layer does nothing. Only single-part geometries are edited: a
// multi-part or holed input keeps its first part (the exterior ring of a
// polygon), and Reduced() tells so.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class IGisMapViewer;
class TGisVectorLayer;

enum TGeometryFormat : quint8 { gfWKT, gfEWKT, gfJSON };
enum TWhyRedraw : quint8 { wrEmpty, wrNewCoord, wrInsertPoint };
// The shape types of the shape modes.
enum class TEditShapeType : quint8 { Point, MultiPoint, Arc, Polygon };

// One vertex: its point and the UID of the knot point that stands for it in
// the knot-point layer (the link from a hit shape to its vertex).
struct TEditVertex {
    qint64 UID = 0;
    QPointF Point;
};
using TKnotPointList = std::vector<TEditVertex>;

// The shape the last hit test found: its UID and centre.
struct THitShape {
    qint64 UID = 0;
    QPointF Centroid;
};

// The distance from a point to a segment: perpendicular when the foot lies
// on it, else to the nearer end; a segment with equal ends gives the
// distance to that end. Nearest gets the point of the segment.
double GeoEditorSegmentDistance(QPointF P, QPointF A, QPointF B, QPointF* Nearest = nullptr);

// The operations of a shape mode, in slot order.
class IShapeCommand {
public:
    virtual ~IShapeCommand() = default;
    virtual void AddPoint(int aX, int aY, TKnotPointList& aKnotPointsList) = 0;
    virtual void AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList) = 0;
    virtual void ClearLayer() = 0;
    virtual void CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList) = 0;
    virtual QString GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList) = 0;
    virtual TEditShapeType ShapeType() const = 0;
};

class IAddMiddlePoints {
public:
    virtual ~IAddMiddlePoints() = default;
    virtual void AddMidPoints(const TKnotPointList& aKnotPointsList) = 0;
};

class TShapeBase : public IShapeCommand {
public:
    static constexpr int PolygonTag = 44;

    explicit TShapeBase(IGisMapViewer* aGIS);
    void ClearLayer() override;
    void AddPoint(int aX, int aY, TKnotPointList& aKnotPointsList) override;
    using IShapeCommand::AddPoint;

    // Whether the last CreateShapeFromWKT dropped parts, holes or points it
    // cannot edit; the reason in ReducedReason.
    bool Reduced() const { return FReduced; }
    const QString& ReducedReason() const { return FReducedReason; }

protected:
    void RedrawTop();
    static void EmptyLayer(TGisVectorLayer* aLayer);
    // Adds a knot point and its vertex.
    bool AddKnotPoint(QPointF aPoint, TKnotPointList& aKnotPointsList, bool aRedraw);
    // The points of the text's first part of the kind wanted (line, ring,
    // the points of a multipoint); none for a text that does not read, a
    // text of another kind or non-finite coordinates. Sets Reduced.
    std::optional<std::vector<QPointF>> ReadVertices(const QString& aWktString, TEditShapeType aKind);
    // All vertices visible: the view widened to GetMaxActExtent of the
    // knot-point layer where that reaches beyond it.
    void KeepVerticesVisible();
    // The shape of the text drawn anew: each vertex added as a click adds
    // it (AddPoint), or only as a knot point, and the view kept around them.
    void CreateVerticesFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList,
                               bool aAsAddedPoints);
    QString Export(const QString& aWKT, TGeometryFormat aFormat, int aEPSG) const;
    int LayerEPSG() const;

    IGisMapViewer* FGIS;
    TGisVectorLayer* FKnotPointLayer = nullptr;
    TGisVectorLayer* FLinieLayer = nullptr;
    TGisVectorLayer* FMultipointsLayer = nullptr;
    TGisVectorLayer* FAuxiliaryLayer = nullptr;
    bool FReduced = false;
    QString FReducedReason;
};

class TShapePoint : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(int aX, int aY, TKnotPointList& aKnotPointsList) override;
    void AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList) override;
    void CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList) override;
    QString GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList) override;
    TEditShapeType ShapeType() const override { return TEditShapeType::Point; }
};

class TShapeLine : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList) override;
    void CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList) override;
    QString GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList) override;
    TEditShapeType ShapeType() const override { return TEditShapeType::Arc; }
};

class TShapeMultipoints : public TShapeBase, public IAddMiddlePoints {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList) override;
    void CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList) override;
    QString GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList) override;
    TEditShapeType ShapeType() const override { return TEditShapeType::MultiPoint; }
    void AddMidPoints(const TKnotPointList& aKnotPointsList) override;
};

class TShapePolygon : public TShapeBase {
public:
    using TShapeBase::AddPoint;
    using TShapeBase::TShapeBase;
    void AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList) override;
    void CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList) override;
    // Empty for fewer than three vertices: that is no polygon.
    QString GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList) override;
    TEditShapeType ShapeType() const override { return TEditShapeType::Polygon; }
};

struct THitResult {
    std::optional<THitShape> Shape;
    bool KnotPoint = false;
    bool MidPoint = false;
};

class TPointFinder {
public:
    explicit TPointFinder(IGisMapViewer* aGIS) : FGIS(aGIS) {}
    // Within 5 pixels: a knot point first, else a middle point.
    THitResult GetHitShapeParams(int aX, int aY) const;

private:
    IGisMapViewer* FGIS;
};

class TPointBehavior {
public:
    explicit TPointBehavior(TKnotPointList& aMarkerPointsList) : FMarkerPointsList(aMarkerPointsList) {}
    // The first vertex of the UID moves to the point.
    void ChangePointTo(QPointF aNewPkt, qint64 aUID);
    // The new vertex after the segment nearest to the old point (the later
    // of equally near ones); the closing segment of a polygon appends.
    // Returns the index given to it, -1 for none.
    int InsertPoint(QPointF aOldPnt, QPointF aNewPnt, bool aIsPolygon);
    void DeleteHitPoint(const THitShape& aShape);

private:
    TKnotPointList& FMarkerPointsList;
};

class TDrawNewShape {
public:
    explicit TDrawNewShape(IGisMapViewer* aGIS) : FGIS(aGIS) {}
    // The drawing and the list made anew from the list's points.
    void DrawNewShape(TKnotPointList& aPointList, IShapeCommand& aShapeMode);

private:
    IGisMapViewer* FGIS;
};

class TZoomToShape {
public:
    static constexpr double Margin = 150.0;
    explicit TZoomToShape(IGisMapViewer* aGIS) : FGIS(aGIS) {}
    // The extent widened by 150 map units on each side (in a geographic
    // system that is most of the world); the viewer's without a shape.
    QRectF GetActExtent(const std::optional<QRectF>& aShape) const;
    QRectF GetMaxActExtent(const QString& aLayer) const;

private:
    IGisMapViewer* FGIS;
};

class TDrawingManager {
public:
    explicit TDrawingManager(IGisMapViewer* aGIS);
    ~TDrawingManager();
    TDrawingManager(const TDrawingManager&) = delete;
    TDrawingManager& operator=(const TDrawingManager&) = delete;

    void SetShapeModeWorker(TEditShapeType Value);
    IShapeCommand& ShapeObject() const { return *FShapeObject; }
    void AddPoint(QPointF aPoint);
    void AddPoint(int aX, int aY);
    void AddMiddlePoints();
    void ClearLayer();
    void ClearPointList();
    bool HitThePoint(int aX, int aY);
    void DoRedraw(QPointF aPoint, TWhyRedraw aWhy);
    void DoRedraw(int aX, int aY, TWhyRedraw aWhy);
    void DeleteHitPointAndRedraw();

    QString WKT() const;
    void SetWKT(const QString& Value);
    // Whether the last WKT written lost parts, holes or points, and why.
    bool Reduced() const;
    QString ReducedReason() const;

    bool HitKnotPoint() const { return FHitKnotPoint; }
    bool HitMidPoint() const { return FHitMidPoint; }
    const std::optional<THitShape>& HitShape() const { return FHitShape; }
    TGeometryFormat GeometryFormat() const { return FGeometryFormat; }
    void SetGeometryFormat(TGeometryFormat Value) { FGeometryFormat = Value; }
    const TKnotPointList& MarkerPoints() const { return FMarkerPointsList; }
    // The index the last insertion gave its vertex (-1 for none).
    int LastInsertIndex() const { return FLastInsertIndex; }

private:
    void Rebuild();

    IGisMapViewer* FGIS;
    std::unique_ptr<TShapeBase> FShapeObject;
    TKnotPointList FMarkerPointsList;
    std::optional<THitShape> FHitShape;
    bool FHitKnotPoint = false;
    bool FHitMidPoint = false;
    TGeometryFormat FGeometryFormat = gfWKT;
    int FLastInsertIndex = -1;
};
