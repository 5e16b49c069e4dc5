// The layers of the GIS kernel in memory: the base with name and coordinate
// system, and the vector layer with its fields, features, flags, extent,
// spatial index and attribute conditions. Raster and grid layers are in
// TGisRasterLayer.h.
//
// A vector layer owns its features (OGR features of its one field
// definition). Each feature has a UID, the feature's FID: 1 for the first,
// one more for each next, never given again after a deletion, so that a
// selection or a link by UID never lands on another feature. Per feature the
// layer keeps a selected and a hidden flag. Its spatial index (an STR-tree
// over the features' envelopes) is built on the first spatial query after a
// change. A layer is used by one thread at a time.
#pragma once

#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <ogr_feature.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class TGisLayerKind : quint8 { Vector, Raster, Grid };

class TGisLayer {
public:
    virtual ~TGisLayer() = default;
    virtual TGisLayerKind Kind() const = 0;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // The file the layer was read from or written to; empty for a layer
    // made in memory.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }

    // The EPSG code of the layer's system; 0 without a system or for a
    // system that has none.
    int EPSG() const { return FEPSG; }
    const TGisSrs& Crs() const { return FCrs; }
    // The registry's system of the code (none for 0 or an unknown code,
    // false then with AError for the unknown code).
    bool SetEPSG(int Code, QString* AError = nullptr);
    // A system of the caller's (a file's own); its code is identified.
    void SetCrs(TGisSrs Srs);

protected:
    TGisLayer() = default;

private:
    QString FName;
    QString FFileName;
    int FEPSG = 0;
    TGisSrs FCrs;
};

class TGisVectorLayer;

// An attribute condition in OGR's SQL WHERE syntax (=, <>, <, >, LIKE with %
// and _, IN, BETWEEN, IS NULL, AND, OR, NOT, arithmetic; text literals in
// single quotes with a doubled quote inside, "O''Brien"), compiled once
// against a layer's fields and then evaluated feature by feature. The
// feature's UID is FID; GIS_UID, the name the maps' conditions use, means
// FID too (outside text literals, and unless the layer has a field of that
// name). An empty condition holds for every feature.
class TGisCondition {
public:
    TGisCondition();
    ~TGisCondition();
    TGisCondition(const TGisCondition&) = delete;
    TGisCondition& operator=(const TGisCondition&) = delete;

    // False with 21607 and OGR's message in AError (a raw single quote is
    // such an error).
    bool Compile(const TGisVectorLayer& Layer, const QString& Text, QString* AError = nullptr);
    bool IsCompiled() const { return FCompiled; }
    bool Evaluate(const OGRFeature& Feature) const;
    // The text with GIS_UID as FID.
    static QString RewriteUID(const QString& Text, bool RewriteQuoted = true);

private:
    struct TQuery;
    std::unique_ptr<TQuery> FQuery;
    bool FCompiled = false;
    bool FAll = false;
};

class TGisVectorLayer : public TGisLayer {
public:
    explicit TGisVectorLayer(const QString& Name = QString());
    ~TGisVectorLayer() override;
    TGisVectorLayer(const TGisVectorLayer&) = delete;
    TGisVectorLayer& operator=(const TGisVectorLayer&) = delete;
    TGisLayerKind Kind() const override { return TGisLayerKind::Vector; }

    // ---- Fields ----
    OGRFeatureDefn* Definition() const { return FDefinition; }
    int FieldCount() const { return FDefinition->GetFieldCount(); }
    const OGRFieldDefn* Field(int Index) const { return FDefinition->GetFieldDefn(Index); }
    QString FieldName(int Index) const;
    // -1 when missing; compared without regard to case.
    int FindField(const QString& Name) const;
    // Adds the field at the end (existing features get it empty); its index.
    // The existing features are made anew on the grown definition: their
    // pointers and features made by NewFeature before are no longer valid.
    int AddField(const QString& Name, OGRFieldType Type, int Width = 0, int Precision = 0,
                 OGRFieldSubType SubType = OFSTNone);
    int AddField(const OGRFieldDefn& Field);
    void RenameField(int Index, const QString& Name);

    // ---- Features ----
    // A new feature of the layer's fields, not yet added.
    std::unique_ptr<OGRFeature> NewFeature() const;
    // Adds the feature (made by NewFeature or of an equal definition) and
    // returns its UID.
    qint64 AddFeature(std::unique_ptr<OGRFeature> Feature);
    // A point feature; its UID.
    qint64 AddPoint(double X, double Y);
    qint64 AddGeometry(const TGisGeometry& Geometry);
    OGRFeature* Feature(qint64 UID) const;
    bool DeleteFeature(qint64 UID);
    // The features that are not deleted.
    int FeatureCount() const { return FCount; }
    // The UIDs in the order the features were added.
    std::vector<qint64> UIDs() const;
    qint64 LastUID() const { return FNextUID - 1; }
    // Calls the function for each feature in order; false from it stops.
    void ForEach(const std::function<bool(qint64 UID, OGRFeature& Feature)>& Function) const;
    // The feature's geometry is replaced; the layer's index follows.
    void SetGeometry(qint64 UID, std::unique_ptr<OGRGeometry> Geometry);
    // Call after changing a feature's geometry through Feature().
    void GeometryChanged() { FIndexValid = false; }
    // Frees the deleted features' places (UIDs are not given again).
    void Pack();

    bool Selected(qint64 UID) const;
    void SetSelected(qint64 UID, bool Value);
    bool Hidden(qint64 UID) const;
    void SetHidden(qint64 UID, bool Value);
    // Whether any feature is hidden: drawing skips the per-feature look-up
    // when none is.
    bool HasHidden() const { return FHiddenCount > 0; }
    std::vector<qint64> SelectedUIDs() const;
    void ClearSelection();

    // The extent of every feature's geometry; none for a layer without one.
    std::optional<QRectF> Extent() const;

    // ---- Queries ----
    // The features whose envelope meets the rectangle (index order is
    // layer order).
    std::vector<qint64> QueryExtent(const QRectF& Area) const;
    // The feature at the point: of those within the tolerance (0: the point
    // lies on or in it) the nearest, the first in layer order when several
    // are equally near; 0 for none.
    qint64 Locate(QPointF Point, double Tolerance) const;
    // The UIDs of the features for which the condition holds.
    std::vector<qint64> Select(const TGisCondition& Condition) const;

    // The code page of the attribute texts when written to a file that
    // keeps one (65001 UTF-8, 1252 Western European ...).
    int CodePage() const { return FCodePage; }
    void SetCodePage(int Value) { FCodePage = Value; }

private:
    struct TEntry {
        qint64 UID = 0;
        std::unique_ptr<OGRFeature> Feature;
        bool Selected = false;
        bool Hidden = false;
    };
    const TEntry* Entry(qint64 UID) const;
    TEntry* Entry(qint64 UID);
    void BuildIndex() const;
    const TGisGeometry* GeosOf(const TEntry& Entry) const;

    OGRFeatureDefn* FDefinition;
    // In UID order; deleted features have no feature.
    std::vector<TEntry> FEntries;
    qint64 FNextUID = 1;
    int FCount = 0;
    int FHiddenCount = 0;
    int FCodePage = 65001;

    struct TIndex;
    mutable std::unique_ptr<TIndex> FIndex;
    mutable bool FIndexValid = false;
};
