// The maps' one place for turning tables into layers and back, exporting
// layers to GIS files, and converting coordinates and geometries between
// coordinate systems given by EPSG code. A converter is a plain object made
// for a job; the plain routines at the end wrap one call in a temporary one.
//
// Coordinates are (x, y) = (easting, northing) or (longitude, latitude)
// throughout, as QPointF. The routines that keep the older argument order
// (y before x) are the adapter at the end of this header and nothing else.
//
// A conversion reports whether it took place: an EPSG code of 0 on either
// side means "no system" and leaves the point as it was (not converted); an
// unknown code raises 20970.
#pragma once

#include "gis/kernel/TGisLayerFactory.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class TYClass_FieldDefs;
class TYClass_Record;
class TYClass_Table;

struct TGisPoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// The portal link of a map object: what the link of the first condition a
// record meets writes into the three portal fields of its shape.
struct TGisPortalLink {
    QString WebAction;
    QString URL;
    QString HREF;
};
// A map object link (the map layout's, built with it): the link a record of
// the layer's table gets, if any.
class IGisMapObjectLink {
public:
    virtual ~IGisMapObjectLink() = default;
    virtual std::optional<TGisPortalLink> LinkFor(const TYClass_Record& Record,
                                                  const TYClass_FieldDefs& Fields) const = 0;
};

// Whether a point lies in the area of use of a coordinate system.
enum class TGisValidation : quint8 { Valid, Invalid, CannotValidate };

// The map view the snapshot draws: the map canvas implements it.
class IGisViewerRenderer {
public:
    virtual ~IGisViewerRenderer() = default;
    // The map extent in view and the view's size in pixels and its PPI.
    virtual QRectF VisibleExtent() const = 0;
    virtual QSize ViewSize() const = 0;
    virtual int PPI() const = 0;
    // Draws the extent into the painter's device of that size and PPI, the
    // view's extra drawing (overlays, markers) included.
    virtual void Render(QPainter& Painter, const QRectF& Extent, QSize Size, int PPI) = 0;
};

// The file dialog of an export without a file name: the user interface
// installs it; without one such an export does nothing.
using TGisSaveDialog =
    std::function<bool(const QString& Filter, QString& FileName, const QString& DialogKey)>;
void SetGisSaveDialog(TGisSaveDialog Dialog);

// The host of the online coordinate transformation service: the [System]
// key "CoordTransformServer" of QUARVO.INI, or the address set for this
// process (tests). A bare host is reached over HTTPS.
QString GisCoordTransformServer();
void SetGisCoordTransformServer(const QString& Address);

class TEGISFormatConverter {
public:
    // Called after a point shape was made from a record.
    using TShapeAddedEvent = std::function<void(const TYClass_Record& Record, OGRFeature& Shape)>;
    // Called to bring a record's coordinates (in the record's EPSG code)
    // into the layer's system.
    using TShapeTransformCoordinate = std::function<void(double& X, double& Y, int EPSG)>;

    enum TFormatDestination : quint8 { fd_MemoryVector = 0, fd_PointShape = 1 };
    enum TDestSC : quint8 { DCS_GeoCS = 0, DSC_WGS84 = 1 };

    TEGISFormatConverter();
    ~TEGISFormatConverter();
    TEGISFormatConverter(const TEGISFormatConverter&) = delete;
    TEGISFormatConverter& operator=(const TEGISFormatConverter&) = delete;

    TShapeAddedEvent OnShapeAdded;
    TShapeTransformCoordinate OnShapeTransformCoordinate;
    // Without OnShapeTransformCoordinate: the code the records' points are
    // converted into (0: none), in one batch per record code; what the map's
    // query layers ask for.
    int TransformToEPSG = 0;

    // The messages of the last operations (failed attribute writes, skipped
    // objects); the caller shows them.
    const QStringList& Errors() const { return FErrors; }
    void ClearErrors() { FErrors.clear(); }

    // ---- Tables and layers ----
    // One layer field per table field but "GEOWKT": text as String (width =
    // length), integer as Integer (width = length), double as Real (width,
    // decimals), date as Date, time stamp as DateTime (the time kept);
    // blob and memo fields are left out.
    void CreateStructureFromTable(const TYClass_Table& Table, TGisVectorLayer& Layer);
    // One point per record from the X and Y fields (raises 8133 naming the
    // layer and the field before any shape is made when either is missing);
    // a record whose EPSG field holds a code above 1 has its point brought
    // into the layer's system first. A record without coordinates gives no
    // shape. With a map object link the layer gets the three portal fields.
    // Returns the shapes made.
    int AddPointsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer,
                         const IGisMapObjectLink* MapObjectLink, const QString& InvidField,
                         const QString& EPSGField, const QString& YField, const QString& XField);
    int AddPointsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer, const QString& EPSGField,
                         const QString& YField, const QString& XField);
    // The layer gets MapEPSG's system; each record whose geometry field
    // holds WKT gives a shape, converted from the record's code (the EPSG
    // field's value, 0 without it) into the map's; every other field is
    // written into the shape field of the same name. A WKT that cannot be
    // read or converted is reported and skipped. Returns the shapes made.
    int AddObjectsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer, int MapEPSG,
                          const QString& InvidField, const QString& EPSGField, int GeometryFieldIndex);
    // The record's fields into the shape fields of the same name: empty
    // values are skipped, "GEOWKT" never copied, dates written as dates; a
    // value the field does not take appends 8425 (with the record's INVID)
    // to Errors and the next field follows.
    void CopyRecordFieldsToShape(const TYClass_Record& Record, const TYClass_FieldDefs& Fields,
                                 OGRFeature& Shape, const QString& InvidField = QStringLiteral("INVID"));
    // Only fd_PointShape writes: the table's points (X and Y fields) with
    // their fields into a new shapefile.
    bool DoConvertion(const TYClass_Table& Table, TFormatDestination Destination, const QString& FileName,
                      const QString& YField, const QString& XField);
    // The vector file's shapes as records: "XCOORD" and "YCOORD" (the
    // shape's centroid) first, then one field per layer field. Raises 3692
    // for a missing file and 1686 for one that cannot be read; false (the
    // table unchanged) for a pixel file.
    bool GISFileToTable(const QString& FileName, TYClass_Table& Table);
    // The shapefile of a DXF drawing's features. With AsArcs every shape
    // becomes a line (polygons their rings; points are left out); without,
    // the shapes of the first one's kind are written. Truncate replaces an
    // existing shapefile, else the shapes are added to it. Returns the
    // shapes written; those left out are reported in Errors.
    qint64 DXF2SHP(const QString& DXFFile, const QString& SHPFile, bool AsArcs, bool Truncate);

    // ---- Queries of GIS files ----
    // The value of the field of the shape at the point (converted from
    // SourceEPSG into the layer's system when both have codes and they
    // differ); AValue "0" and false when no shape lies there. Raises 8133
    // for a field the layer does not have.
    bool GetFieldValueFromLayer(const TGisVectorLayer& Layer, const QString& FieldName, QString& AValue,
                                int SourceEPSG, QPointF Point);
    // The same on a file: 3692 for a missing one, 1686 for one that cannot
    // be read; false for a pixel file.
    bool GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, QString& AValue,
                                  int SourceEPSG, QPointF Point);

    // ---- Export ----
    // The filter ID's file type: 1152 shapefile, 1156 GeoJSON, 1105 KML,
    // 1153 GML, 1154 MIF, 1145 GeoTIFF (pixel layers); any other ID gives 0
    // and does nothing. An empty file name asks the installed save dialog
    // ("ExportMapLayer"), whose cancel gives 0; a file name without the
    // type's extension gets it (AFileName is changed). A vector layer is
    // written in the system of EPSG (0: its own). Returns 1.
    int ExportLayerByFilter(const TGisLayer& Layer, int FilterID, int EPSG, QString& AFileName);
    // A vector layer as the layer "L_" + LayerID of the SQLite database file
    // (a GeoPackage), replacing one of that name; 0 for another layer or
    // when Busy cancelled, 1 when written.
    int CopyVectorLayerToSQLite(const QString& LayerID, const TGisLayer& Layer, const TGisProgress& Busy,
                                const QString& DatabaseFile);
    // The field names without their table prefixes (the text after the last
    // "."), width and decimals kept; a name another field already has stays.
    static void StripLayerFieldTablePrefixes(TGisVectorLayer& Layer);

    // ---- Coordinates ----
    // The point converted; equal codes (3785 and 3857 too) copy it; none
    // when a code is 0 or the point cannot be converted (LastConvertError
    // tells why). Raises 20970 for an unknown code. In 2D Z comes back 0.
    std::optional<TGisPoint3D> CoordConvert(bool Use3D, int SourceEPSG, const TGisPoint3D& Point,
                                            int DestEPSG);
    std::optional<QPointF> CoordConvert2D(int SourceEPSG, int DestEPSG, QPointF Point);
    std::optional<TGisPoint3D> CoordConvert3D(int SourceEPSG, int DestEPSG, const TGisPoint3D& Point);
    // Many points of one code in one call: each point converted in place,
    // ASuccess (when given) 1 for each that was; false when none could be
    // (a code 0: the points stay as they were). Raises 20970 for an
    // unknown code.
    bool CoordConvertBatch(int SourceEPSG, int DestEPSG, std::vector<double>& X, std::vector<double>& Y,
                           std::vector<int>* ASuccess = nullptr);
    const QString& LastConvertError() const { return FLastConvertError; }
    // The point in the code's geographic system or in WGS 84; none for 0.
    std::optional<QPointF> Coord2SystemCoord(TDestSC Destination, int EPSG, QPointF Point);
    std::optional<TGisPoint3D> Coord2SystemCoord(TDestSC Destination, int EPSG, const TGisPoint3D& Point);
    // The WKT with every point converted; the text as it came for DestEPSG 0
    // or equal codes. Raises 20990 for a text that is no geometry and 21606
    // when it cannot be converted.
    QString CoordConvertGeometry(const QString& WKT, int SourceEPSG, int DestEPSG);
    // The centroid of the WKT geometry; none for a text that is none.
    static std::optional<QPointF> WKTPointToPointF(const QString& WKT);

    // ---- Areas of use ----
    // The longitude and latitude bounds of the code's area of use (from
    // PROJ's database); none for a code without one.
    std::optional<QRectF> EPSGBoundings_GetExtent(int Code);
    // Whether the point (in the code's system) lies in the area of use; a
    // code without an area, or a point that cannot be converted, cannot be
    // validated.
    TGisValidation EPSGBoundings_ValidatePoint(int Code, QPointF Point);
    // PROJ keeps no polygons of areas of use: the same test as the box.
    TGisValidation EPSGBoundings_ValidatePointInPolygon(int Code, QPointF Point);

    // ---- Online transformation ----
    // The point converted by the public online service (GisCoordTransformServer):
    // a GET of "/grs/rest/geocoding/geometry/transform.json" with the one
    // query parameter "data" (a GeoJSON feature, encoded); none with the
    // reason in AError when no service is set, the request fails or its
    // answer holds no point (coordinates that are no numbers come back NaN).
    std::optional<QPointF> TransformCoordinateOnline(int SourceEPSG, int DestEPSG, QPointF Point,
                                                     QString* AError = nullptr);
    // The point of the service's answer: the text after the first "[" up to
    // the next "]", x before the first "," and y after it ("," or "." as
    // decimal separator; NaN for a part that is no number); none without
    // brackets or comma.
    static std::optional<QPointF> ReadOnlineAnswer(const QString& Answer);
    // The request's address for the service's host.
    static QString OnlineRequestURL(const QString& Server, int SourceEPSG, int DestEPSG, QPointF Point);

    // ---- Snapshot ----
    // The view's visible extent drawn into an image of Target's width and
    // the extent's proportions (Target is replaced by it), at the view's PPI
    // or, with ScaleResolution, at PPI / (view width / image width),
    // rounded. False without an extent or width.
    static bool RenderViewerSnapshot(IGisViewerRenderer& Viewer, QImage& Target, bool ScaleResolution);

private:
    void AddError(const QString& Text) { FErrors << Text; }

    QStringList FErrors;
    QString FLastConvertError;
    std::map<int, std::optional<QRectF>> FEPSGBoundings;
};

// ---- Plain routines ----

// True when both codes are not 0 and differ (3785 and 3857 do not).
bool EPSGCodesDiffer(int Code1, int Code2);
// The unit symbol of the code's system ("m", "°"); empty for none.
QString GetEPSGUnitSymbol(int Code);
// The user's coordinate systems of the configuration folder's "*.PRJ" files.
QList<TGisUserCrs> ListWKTCoordSystems();
// ExportLayerByFilter on a temporary converter; a file AFileName + ".fld"
// left beside the export is deleted.
int ExportLayerToFile(const TGisLayer& Layer, int FilterID, QString& AFileName, int EPSG);
int ExportLayerToSQLite(const QString& LayerID, const TGisLayer& Layer, const TGisProgress& Busy,
                        const QString& DatabaseFile);
// CoordConvertGeometry on a temporary converter.
QString ConvertGeometryWKT(const QString& WKT, int SourceEPSG, int DestEPSG);
std::optional<QPointF> WKTPointToPoint(const QString& WKT);
// The 1:25,000 map sheet of the point (converted into EPSG 31467 first
// unless SourceEPSG is 0, when it is taken as Gauss-Krueger zone 3); empty
// outside the sheets.
QString TK25SheetNumberFromEPSG(int SourceEPSG, QPointF Point);

// ---- The older argument order (y before x) ----
namespace GisYX {
// False, the outputs untouched, when the point is not converted.
bool ConvertCoordinate2D(int SourceEPSG, int DestEPSG, double& AX, double& AY, double Y, double X);
bool CoordConvert2D(TEGISFormatConverter& Converter, int SourceEPSG, int DestEPSG, double& AX, double& AY,
                    double Y, double X);
bool TransformCoordinateOnline(int SourceEPSG, int DestEPSG, double& AX, double& AY, double Y, double X);
bool TK25SheetNumberFromEPSG(int SourceEPSG, QString& AText, double Y, double X);
}  // namespace GisYX
