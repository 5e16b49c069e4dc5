// Tables and layers, GIS files and exports (the coordinates are in
// TEGISFormatConverter_Coordinates.cpp).
#include "gis/kernel/TEGISFormatConverter.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "gis/kernel/TGisKernel.h"

#include <QFile>
#include <QFileInfo>

#include <ogrsf_frmts.h>

#include <cmath>
#include <mutex>

namespace {

// CreateStructureFromTable leaves out a field with exactly this name, CopyRecordFieldsToShape each
// field whose name contains it; both ignore case. The geometry travels as the shape itself, not as
// an attribute.
const QString kGeoWKT = QStringLiteral("GEOWKT");

// Guards the one dialog function shared by all converters. It is held just while that function is
// replaced or copied, not while the dialog is open.
std::mutex g_DialogLock;
// Returns a reference to the shared function, so a caller must hold g_DialogLock for as long as it
// uses the result. The local static is built on first use and does not depend on the
// initialization order of other globals.
TGisSaveDialog& SaveDialog()
{
    static TGisSaveDialog dialog;
    return dialog;
}

// The date and time of a program date value (days since 30.12.1899).
bool SplitDateTime(double Value, int& Year, int& Month, int& Day, int& Hour, int& Minute, int& Second)
{
    int msec = 0;
    Hour = Minute = Second = 0;
    // Zero counts as "no date", so 30.12.1899 itself cannot be passed on. On false the year, month
    // and day may be unset; callers read them only after true.
    if (!std::isfinite(Value) || Value == 0 || !TryDecodeDate(Value, Year, Month, Day)) return false;
    TryDecodeTime(Value, Hour, Minute, Second, msec);
    return true;
}

// A record's text as the value of a shape field of any type; false when the
// field does not take it.
bool WriteFieldText(OGRFeature& Shape, int Index, const QString& Text)
{
    const OGRFieldDefn* field = Shape.GetFieldDefnRef(Index);
    const QString text = Text.trimmed();
    switch (field->GetType()) {
    case OFTInteger:
    case OFTInteger64: {
        // The text is read as a whole number first, because a detour through double loses digits
        // above 2^53. Only if that fails is it read as a real: "12.0" becomes 12, while "12.5" is
        // refused and not rounded.
        bool ok = false;
        qint64 value = text.toLongLong(&ok);
        if (!ok) {
            const double real = StrToFloatPoint(text);
            // The limit of 9e18 lies just below the largest qint64 (about 9.22e18), so the cast in
            // the next step cannot overflow.
            if (!std::isfinite(real) || real != std::floor(real) || std::fabs(real) > 9e18) return false;
            value = qint64(real);
        }
        // 3000000000 fits a 64-bit field but not a 32-bit one; it is refused here, where the cast
        // to int would otherwise store a different number.
        if (field->GetType() == OFTInteger && (value < INT32_MIN || value > INT32_MAX)) return false;
        if (field->GetType() == OFTInteger)
            Shape.SetField(Index, int(value));
        else
            Shape.SetField(Index, GIntBig(value));
        return true;
    }
    case OFTReal: {
        const double value = StrToFloatPoint(text);
        if (!std::isfinite(value)) return false;
        Shape.SetField(Index, value);
        return true;
    }
    case OFTDate:
    case OFTDateTime: {
        // The first ten characters are taken as the day-month-year date and the rest as the time:
        // "05.03.2021 14:30" splits into "05.03.2021" and "14:30". A result of 0 means not
        // understood, and only then is the whole text tried as ISO 8601.
        double value = DMYStrToDate(text.left(10));
        if (value != 0 && text.size() > 10) value = AddHMTextToDate(text.mid(10).trimmed(), value);
        if (value == 0) {
            bool ok = false;
            value = TryISO8601ToDate(text, ok);
            if (!ok) return false;
        }
        int y, m, d, h, mi, s;
        if (!SplitDateTime(value, y, m, d, h, mi, s)) return false;
        // The last argument is OGR's time zone flag; 0 stands for an unknown zone, as the
        // program's date values carry none.
        Shape.SetField(Index, y, m, d, h, mi, float(s), 0);
        return true;
    }
    // Every other field type gets the trimmed text, encoded as UTF-8 as OGR expects its strings.
    // This branch reports success without checking what the field made of it.
    default: Shape.SetField(Index, text.toUtf8().constData()); return true;
    }
}

TYClass_FieldDefs& OwnFields(TYClass_Table& Table)
{
    return *Table.MakeOwnTableStructure()->GetFieldDefs();
}

}  // namespace

// Replaces the dialog for all converters. An export that has already taken its copy goes on with
// the old one; with an empty function, an export without a file name ends with 0.
void SetGisSaveDialog(TGisSaveDialog Dialog)
{
    const std::lock_guard<std::mutex> lock(g_DialogLock);
    SaveDialog() = std::move(Dialog);
}

// The kernel is made ready here, before any method of the converter can touch GDAL, OGR or the
// coordinate systems.
TEGISFormatConverter::TEGISFormatConverter()
{
    EnsureGisKernel();
}

TEGISFormatConverter::~TEGISFormatConverter() = default;

// ---- Tables and layers ---------------------------------------------------------------------------

void TEGISFormatConverter::CreateStructureFromTable(const TYClass_Table& Table, TGisVectorLayer& Layer)
{
    // Only the layer's fields are made here; the values follow in CopyRecordFieldsToShape, which
    // finds them by name. A table field of a type not listed below gets no counterpart, and its
    // values are then passed over without an error.
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* field = fields->Field(i);
        if (!field || field->Field_Name().compare(kGeoWKT, Qt::CaseInsensitive) == 0) continue;
        const QString name = field->Field_Name();
        switch (field->FieldTypeType()) {
        case quarft_Text: Layer.AddField(name, OFTString, field->Field_Len()); break;
        case quarft_Int: Layer.AddField(name, OFTInteger, field->Field_Len()); break;
        case quarft_Double: Layer.AddField(name, OFTReal, field->Field_Len(), field->Field_Dec()); break;
        case quarft_Date: Layer.AddField(name, OFTDate); break;
        // A time stamp as a date alone would lose its time of day.
        case quarft_TimeStamp: Layer.AddField(name, OFTDateTime); break;
        default: break;
        }
    }
}

// Copies by field name, so the order of the fields in table and layer may differ, and table fields
// unknown to the layer are skipped. A value that does not fit is reported through AddError and the
// remaining fields are still copied.
void TEGISFormatConverter::CopyRecordFieldsToShape(const TYClass_Record& Record,
                                                   const TYClass_FieldDefs& Fields, OGRFeature& Shape,
                                                   const QString& InvidField)
{
    // Needed only for the error text, to tell which record is meant. If there is no such field the
    // index is negative and the message carries an empty text in its place.
    const int invid = Fields.FindFieldIndex(InvidField);
    for (int i = 0; i < Fields.Count(); ++i) {
        const TYClass_FieldDef* field = Fields.Field(i);
        if (!field || Record.GetValueEmpty(i)) continue;
        const QString name = field->Field_Name();
        if (name.contains(kGeoWKT, Qt::CaseInsensitive)) continue;
        const int target = Shape.GetFieldIndex(name.toUtf8().constData());
        if (target < 0) continue;
        bool written = false;
        const OGRFieldType targetType = Shape.GetFieldDefnRef(target)->GetType();
        const TQuarvoFieldType type = field->FieldTypeType();
        // Between date fields the number is carried over directly, without a detour through its
        // text form. A date going into, say, a text field takes the other branch and arrives as
        // the record's text.
        if ((type == quarft_Date || type == quarft_TimeStamp) &&
            (targetType == OFTDate || targetType == OFTDateTime)) {
            const double value = type == quarft_Date ? Record.GetValueDate(i) : Record.GetValueTimeStamp(i);
            int y, m, d, h, mi, s;
            if (SplitDateTime(value, y, m, d, h, mi, s)) {
                Shape.SetField(target, y, m, d, h, mi, float(s), 0);
                written = true;
            }
        } else {
            written = WriteFieldText(Shape, target, Record.GetValue(i));
        }
        if (!written)
            AddError(GetResStringFmt(
                8425, {invid >= 0 ? Record.GetValue(invid) : QString(), name, name, Record.GetValue(i)}));
    }
}

// Without a link object no portal fields are added to the layer; everything else runs as in the
// longer overload.
int TEGISFormatConverter::AddPointsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer,
                                           const QString& EPSGField, const QString& YField,
                                           const QString& XField)
{
    return AddPointsToLayer(Table, Layer, nullptr, QString(), EPSGField, YField, XField);
}

// Works in three passes: read the coordinates of all rows, convert them grouped by EPSG code, then
// make the shapes. Returns the number of shapes made, which is smaller than the row count when
// rows have no usable coordinates.
int TEGISFormatConverter::AddPointsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer,
                                           const IGisMapObjectLink* MapObjectLink, const QString& InvidField,
                                           const QString& EPSGField, const QString& YField,
                                           const QString& XField)
{
    (void)InvidField;
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    const int xIndex = fields->FindFieldIndex(XField);
    // Both coordinate fields are checked before the layer gets any field or shape, so a wrong
    // field name leaves it unchanged.
    if (xIndex < 0) throw EQuarvoError::CreateResFmt(8133, {Layer.Name(), XField});
    const int yIndex = fields->FindFieldIndex(YField);
    if (yIndex < 0) throw EQuarvoError::CreateResFmt(8133, {Layer.Name(), YField});
    // The EPSG field is optional. Without it, epsgIndex stays -1 and all coordinates are taken as
    // they stand.
    const int epsgIndex = EPSGField.isEmpty() ? -1 : fields->FindFieldIndex(EPSGField);
    int actionField = -1, urlField = -1, hrefField = -1;
    if (MapObjectLink) {
        // A portal field the layer already has is used again, so that points from several tables
        // can go into one layer without doubling these fields.
        const auto portalField = [&](const QString& Name, int Width) {
            const int found = Layer.FindField(Name);
            return found >= 0 ? found : Layer.AddField(Name, OFTString, Width);
        };
        urlField = portalField(QStringLiteral("%RUZA_URL"), 255);
        hrefField = portalField(QStringLiteral("%RUZA_HREF"), 255);
        actionField = portalField(QStringLiteral("%RUZA_WebAction"), 50);
    }

    // The points first, so that those of one code are converted together.
    const int count = Table.GetRecordCount();
    const size_t n = size_t(std::max(0, count));
    std::vector<double> xs(n), ys(n);
    std::vector<char> usable(n);
    std::map<int, std::vector<int>> batches;
    for (int i = 0; i < count; ++i) {
        const TYClass_Record* record = Table.GetRecord(i);
        xs[size_t(i)] = record->GetValueReal(xIndex);
        ys[size_t(i)] = record->GetValueReal(yIndex);
        // A row without two finite coordinates gets no shape and no error message.
        usable[size_t(i)] = std::isfinite(xs[size_t(i)]) && std::isfinite(ys[size_t(i)]);
        if (!usable[size_t(i)] || epsgIndex < 0) continue;
        const int code = record->GetValueInt(epsgIndex);
        // Codes up to 1 are treated as no code at all: the point is kept with its coordinates
        // unchanged.
        if (code <= 1) continue;
        // A handler takes precedence over the built-in conversion. With neither a handler nor a
        // target system, the point keeps the coordinates it was read with.
        if (OnShapeTransformCoordinate)
            OnShapeTransformCoordinate(xs[size_t(i)], ys[size_t(i)], code);
        else if (TransformToEPSG > 0)
            batches[code].push_back(i);
    }
    // One conversion call per source system instead of one per point. With code 31467 in rows 0
    // and 2 and 25832 in row 1, the batches are 25832: [1] and 31467: [0, 2]; the row numbers lead
    // each result back to its place.
    for (auto& [code, indexes] : batches) {
        if (TGisCrsRegistry::SameSystem(code, TransformToEPSG)) continue;
        std::vector<double> bx, by;
        bx.reserve(indexes.size());
        by.reserve(indexes.size());
        for (int i : indexes) {
            bx.push_back(xs[size_t(i)]);
            by.push_back(ys[size_t(i)]);
        }
        std::vector<int> success;
        CoordConvertBatch(code, TransformToEPSG, bx, by, &success);
        for (size_t k = 0; k < indexes.size(); ++k) {
            const int i = indexes[k];
            if (!success[k]) {
                // A point left in its own system would lie far off on the map.
                usable[size_t(i)] = false;
                // xs and ys still hold the original pair at this point, since the results are only
                // in bx and by; the message therefore shows what stands in the table.
                AddError(GetResStringFmt(20971, {QString::number(xs[size_t(i)], 'g', 15),
                                                 QString::number(ys[size_t(i)], 'g', 15),
                                                 QString::number(code), QString::number(TransformToEPSG)}));
                continue;
            }
            xs[size_t(i)] = bx[k];
            ys[size_t(i)] = by[k];
        }
    }

    int made = 0;
    // Goes through the rows again in table order, so the order of the shapes does not depend on
    // how the codes were grouped.
    for (int i = 0; i < count; ++i) {
        if (!usable[size_t(i)]) continue;
        const TYClass_Record* record = Table.GetRecord(i);
        auto shape = Layer.NewFeature();
        // The shape takes over the new point and deletes it later.
        shape->SetGeometryDirectly(new OGRPoint(xs[size_t(i)], ys[size_t(i)]));
        if (MapObjectLink)
            if (const std::optional<TGisPortalLink> link = MapObjectLink->LinkFor(*record, *fields)) {
                // The three indexes are valid here because they were set above under the same
                // condition. A record without a link leaves its portal fields unset.
                shape->SetField(actionField, link->WebAction.toUtf8().constData());
                shape->SetField(urlField, link->URL.toUtf8().constData());
                shape->SetField(hrefField, link->HREF.toUtf8().constData());
            }
        const qint64 uid = Layer.AddFeature(std::move(shape));
        // The shape was moved into the layer, so the handler is given the layer's own feature,
        // looked up by its new number. DoConvertion relies on this call to fill in the attributes.
        if (OnShapeAdded) OnShapeAdded(*record, *Layer.Feature(uid));
        ++made;
    }
    return made;
}

// Makes a shape of each row whose geometry field holds readable WKT, and returns their number.
// Rows with an empty geometry are passed over silently; unreadable or unconvertible ones are
// reported and skipped, and the run goes on.
int TEGISFormatConverter::AddObjectsToLayer(const TYClass_Table& Table, TGisVectorLayer& Layer, int MapEPSG,
                                            const QString& InvidField, const QString& EPSGField,
                                            int GeometryFieldIndex)
{
    QString error;
    if (!Layer.SetEPSG(MapEPSG, &error)) throw EQuarvoError::CreateResFmt(20970, {QString::number(MapEPSG)});
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    const int epsgIndex = EPSGField.isEmpty() ? -1 : fields->FindFieldIndex(EPSGField);
    const int invidIndex = fields->FindFieldIndex(InvidField);
    int made = 0;
    for (int i = 0; i < Table.GetRecordCount(); ++i) {
        const TYClass_Record* record = Table.GetRecord(i);
        const QString wkt = record->GetValue(GeometryFieldIndex).trimmed();
        if (wkt.isEmpty()) continue;
        const int code = epsgIndex >= 0 ? record->GetValueInt(epsgIndex) : 0;
        const QString invid = invidIndex >= 0 ? record->GetValue(invidIndex) : QString();
        std::optional<TGisGeometry> geometry = TGisGeometry::FromWKT(wkt, &error);
        // Converted only if both codes are known; otherwise the geometry is taken to be in the
        // map's system already. A failed conversion empties the optional, so the branch below
        // reports it just like unreadable WKT, with the reason in error.
        if (geometry && code > 0 && MapEPSG > 0) geometry = geometry->Transformed(code, MapEPSG, &error);
        if (!geometry) {
            // Only the first 80 characters of the WKT are quoted, as a polygon's text can run to
            // many thousands.
            AddError(GetResStringFmt(8425, {invid, fields->GetFieldName(GeometryFieldIndex),
                                            fields->GetFieldName(GeometryFieldIndex), wkt.left(80)}) +
                     QLatin1Char('\n') + error);
            continue;
        }
        auto shape = Layer.NewFeature();
        if (std::unique_ptr<OGRGeometry> ogr = geometry->ToOGR()) shape->SetGeometryDirectly(ogr.release());
        CopyRecordFieldsToShape(*record, *fields, *shape, InvidField);
        Layer.AddFeature(std::move(shape));
        ++made;
    }
    return made;
}

bool TEGISFormatConverter::DoConvertion(const TYClass_Table& Table, TFormatDestination Destination,
                                        const QString& FileName, const QString& YField, const QString& XField)
{
    if (Destination != fd_PointShape) return false;
    TGisVectorLayer layer(QFileInfo(FileName).completeBaseName());
    CreateStructureFromTable(Table, layer);
    // The handler slot is borrowed to copy each record's attributes. The lambda refers to this
    // call's Table, so the previous handler must be put back on the normal and on the exception
    // path; the caller's own handler is not called meanwhile.
    const TShapeAddedEvent saved = OnShapeAdded;
    OnShapeAdded = [&](const TYClass_Record& Record, OGRFeature& Shape) {
        CopyRecordFieldsToShape(Record, *Table.FieldDefs(), Shape);
    };
    try {
        // The empty EPSG field name means that the coordinates are written as they stand in the
        // table, without conversion.
        AddPointsToLayer(Table, layer, QString(), YField, XField);
    } catch (...) {
        OnShapeAdded = saved;
        throw;
    }
    OnShapeAdded = saved;
    TGisLayerFactory::WriteVector(layer, FileName);
    return true;
}

// Appends one row per shape and adds the columns the table lacks. Returns false, with the table
// untouched, when the file opens as something other than a vector layer; a missing file throws.
bool TEGISFormatConverter::GISFileToTable(const QString& FileName, TYClass_Table& Table)
{
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    std::unique_ptr<TGisLayer> opened = TGisLayerFactory::Open(FileName);
    auto* layer = dynamic_cast<TGisVectorLayer*>(opened.get());
    if (!layer) return false;
    TYClass_FieldDefs& fields = OwnFields(Table);
    // Returns the column of that name, adding it first if need be; a new one is expected at the
    // end. Because existing columns are used again, a second file can be read into the same table.
    const auto ensure = [&](const QString& Name, const std::function<void()>& Add) {
        int index = fields.FindFieldIndex(Name);
        if (index < 0) {
            Add();
            index = fields.Count() - 1;
        }
        return index;
    };
    const int xIndex =
        ensure(QStringLiteral("XCOORD"), [&] { fields.AddDoubleFieldDef(QStringLiteral("XCOORD")); });
    const int yIndex =
        ensure(QStringLiteral("YCOORD"), [&] { fields.AddDoubleFieldDef(QStringLiteral("YCOORD")); });
    std::vector<int> target(static_cast<size_t>(layer->FieldCount()));
    for (int f = 0; f < layer->FieldCount(); ++f) {
        const OGRFieldDefn* field = layer->Field(f);
        const QString name = layer->FieldName(f);
        // Field lengths are passed on as quint8, so a width of 300 is cut to 255 here; unclamped,
        // it would wrap to 44. Width 0 means that none was given, and a text field then gets 255.
        const int width = std::clamp(field->GetWidth(), 0, 255);
        target[size_t(f)] = ensure(name, [&] {
            switch (field->GetType()) {
            case OFTInteger: fields.AddIntFieldDef(name); break;
            // Twenty places hold the longest 64-bit value, nineteen digits and a minus sign.
            case OFTInteger64: fields.AddField(name, QStringLiteral("N"), 20, 0); break;
            case OFTReal:
                if (field->GetPrecision() > 0)
                    fields.AddField(name, QStringLiteral("N"), quint8(std::max(width, 11)),
                                    quint8(std::clamp(field->GetPrecision(), 1, 15)));
                else
                    fields.AddDoubleFieldDef(name);
                break;
            case OFTDate: fields.AddDateFieldDef(name); break;
            case OFTDateTime: fields.AddTimeStampFieldDef(name); break;
            default: fields.AddTextFieldDef(name, quint8(width > 0 ? width : 255)); break;
            }
        });
    }
    layer->ForEach([&](qint64, OGRFeature& Shape) {
        TYClass_Record* record = Table.AppendRecord();
        if (const OGRGeometry* geometry = Shape.GetGeometryRef()) {
            OGRPoint centroid;
            // A line or polygon is reduced to its centroid; its outline does not reach the table.
            // A shape without geometry, or with an empty one, still gets its row, with both
            // coordinates left unset.
            if (!geometry->IsEmpty() && geometry->Centroid(&centroid) == OGRERR_NONE) {
                record->SetValueReal(xIndex, centroid.getX());
                record->SetValueReal(yIndex, centroid.getY());
            }
        }
        for (int f = 0; f < layer->FieldCount(); ++f) {
            if (!Shape.IsFieldSetAndNotNull(f)) continue;
            const OGRFieldDefn* field = layer->Field(f);
            const int to = target[size_t(f)];
            switch (field->GetType()) {
            case OFTInteger:
                if (field->GetSubType() == OFSTBoolean)
                    record->SetValueInt(to, Shape.GetFieldAsInteger(f) != 0 ? 1 : 0);
                else
                    record->SetValueInt(to, Shape.GetFieldAsInteger(f));
                break;
            case OFTReal:
                if (field->GetPrecision() > 0)
                    record->SetValueReal(to, Shape.GetFieldAsDouble(f), field->GetPrecision());
                else
                    record->SetValueReal(to, Shape.GetFieldAsDouble(f));
                break;
            case OFTDate:
            case OFTDateTime: {
                int y, m, d, h, mi, tz;
                float s;
                double date = 0, time = 0;
                // The time is encoded only once the date is valid. Fractions of a second are cut
                // off (59.9 becomes 59) and the time zone is read but not used.
                if (Shape.GetFieldAsDateTime(f, &y, &m, &d, &h, &mi, &s, &tz) &&
                    TryEncodeDate(y, m, d, date)) {
                    TryEncodeTime(h, mi, int(s), 0, time);
                    if (field->GetType() == OFTDate)
                        record->SetValueDate(to, date);
                    else
                        record->SetValueTimeStamp(to, ComposeDateTime(date, time));
                }
                break;
            }
            // 64-bit integers come through here too: as text they keep all their digits.
            default: record->SetValue(to, QString::fromUtf8(Shape.GetFieldAsString(f))); break;
            }
        }
        return true;
    });
    return true;
}

// Copies the drawing's shapes into a layer in memory first, then writes a new shapefile or appends
// to the existing one. Returns the number of shapes written; those left out are counted and
// reported together in one message.
qint64 TEGISFormatConverter::DXF2SHP(const QString& DXFFile, const QString& SHPFile, bool AsArcs,
                                     bool Truncate)
{
    std::unique_ptr<TGisVectorLayer> drawing = TGisLayerFactory::OpenVector(DXFFile);
    TGisVectorLayer kept(QFileInfo(SHPFile).completeBaseName());
    for (int f = 0; f < drawing->FieldCount(); ++f)
        kept.AddField(*drawing->Field(f));
    kept.SetCrs(drawing->Crs());
    OGRwkbGeometryType family = wkbUnknown;
    // Single and multi forms count as one family, and the flattening ignores height values, so a
    // line and a 3D multi-line go into the same file.
    const auto familyOf = [](OGRwkbGeometryType T) {
        switch (wkbFlatten(T)) {
        case wkbLineString:
        case wkbMultiLineString: return wkbLineString;
        case wkbPolygon:
        case wkbMultiPolygon: return wkbPolygon;
        default: return wkbFlatten(T);
        }
    };
    qint64 leftOut = 0;
    drawing->ForEach([&](qint64, OGRFeature& Shape) {
        const OGRGeometry* geometry = Shape.GetGeometryRef();
        if (!geometry || geometry->IsEmpty()) {
            ++leftOut;
            return true;
        }
        std::unique_ptr<OGRGeometry> written;
        // As arcs, lines are kept, polygons are replaced by their boundary lines, and everything
        // else, such as points, is left out.
        if (AsArcs) {
            const OGRwkbGeometryType type = familyOf(geometry->getGeometryType());
            if (type == wkbLineString)
                written.reset(geometry->clone());
            else if (type == wkbPolygon)
                written.reset(geometry->Boundary());
        } else {
            // A shapefile holds a single kind of geometry, and the first non-empty shape decides
            // which. If the drawing begins with a line, its points and polygons are left out.
            if (family == wkbUnknown) family = familyOf(geometry->getGeometryType());
            if (familyOf(geometry->getGeometryType()) == family) written.reset(geometry->clone());
        }
        if (!written) {
            ++leftOut;
            return true;
        }
        auto shape = kept.NewFeature();
        shape->SetFrom(&Shape, TRUE);
        shape->SetGeometryDirectly(written.release());
        kept.AddFeature(std::move(shape));
        return true;
    });
    qint64 written = 0;
    if (Truncate || !QFileInfo::exists(SHPFile)) {
        written = TGisLayerFactory::WriteVector(kept, SHPFile);
    } else {
        // Added to the shapefile there is, fields matched by name.
        TGisErrorScope scope;
        const QByteArray name = SHPFile.toUtf8();
        const char* const drivers[] = {"ESRI Shapefile", nullptr};
        GDALDatasetUniquePtr dataset(
            GDALDataset::Open(name.constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, nullptr, nullptr));
        OGRLayer* out = dataset ? dataset->GetLayer(0) : nullptr;
        if (!out) {
            EQuarvoError error = EQuarvoError::CreateResFmt(1709, {SHPFile});
            for (const QString& line : scope.Texts())
                error.AddError(line);
            throw error;
        }
        kept.ForEach([&](qint64, OGRFeature& Shape) {
            OGRFeature feature(out->GetLayerDefn());
            feature.SetFrom(&Shape, TRUE);
            // With no number of its own, the feature is added as a new record; a number carried
            // over could refer to one already in the file.
            feature.SetFID(OGRNullFID);
            if (out->CreateFeature(&feature) == OGRERR_NONE)
                ++written;
            else
                ++leftOut;
            return true;
        });
    }
    if (leftOut > 0) AddError(GetResStringFmt(21609, {QString::number(leftOut), DXFFile}));
    return written;
}

// ---- Queries of GIS files -----------------------------------------------------------------------

bool TEGISFormatConverter::GetFieldValueFromLayer(const TGisVectorLayer& Layer, const QString& FieldName,
                                                  QString& AValue, int SourceEPSG, QPointF Point)
{
    // Set before anything can fail, so that the caller finds "0" after a false return or an
    // exception as well.
    AValue = QStringLiteral("0");
    const int field = Layer.FindField(FieldName);
    if (field < 0) throw EQuarvoError::CreateResFmt(8133, {Layer.Name(), FieldName});
    QPointF point = Point;
    if (SourceEPSG > 0 && Layer.EPSG() > 0 && !TGisCrsRegistry::SameSystem(SourceEPSG, Layer.EPSG())) {
        const std::optional<QPointF> converted = CoordConvert2D(SourceEPSG, Layer.EPSG(), Point);
        if (!converted) return false;
        point = *converted;
    }
    // Locate answers 0 when no shape is found at the point; feature numbers are used as a yes or
    // no here.
    const qint64 uid = Layer.Locate(point, 0);
    if (!uid) return false;
    AValue = QString::fromUtf8(Layer.Feature(uid)->GetFieldAsString(field));
    return true;
}

bool TEGISFormatConverter::GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName,
                                                    QString& AValue, int SourceEPSG, QPointF Point)
{
    AValue = QStringLiteral("0");
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    std::unique_ptr<TGisLayer> layer = TGisLayerFactory::Open(FileName, QString());
    auto* vector = dynamic_cast<TGisVectorLayer*>(layer.get());
    if (!vector) return false;
    return GetFieldValueFromLayer(*vector, FieldName, AValue, SourceEPSG, Point);
}

// ---- Export -------------------------------------------------------------------------------------

namespace {

// One export format. Extension is written without its dot, and Pixel decides whether the layer is
// saved as a grid or image or through the vector writer.
struct TExportFilter {
    int FilterID;
    quint16 TextID;
    const char* Extension;
    bool Pixel;
};

const TExportFilter kExportFilters[] = {
    {1105, 8526, "kml", false}, {1145, 8527, "tif", true},  {1152, 5756, "shp", false},
    {1153, 8520, "gml", false}, {1154, 8523, "mif", false}, {1156, 5003, "json", false},
};

}  // namespace

// Returns 1 once the file is written and 0 for an unknown filter or a cancelled or missing dialog;
// a failed export throws. AFileName also carries the result back: the chosen name, with the
// extension added if it was missing.
int TEGISFormatConverter::ExportLayerByFilter(const TGisLayer& Layer, int FilterID, int EPSG,
                                              QString& AFileName)
{
    const TExportFilter* filter = nullptr;
    for (const TExportFilter& f : kExportFilters)
        if (f.FilterID == FilterID) filter = &f;
    if (!filter) return 0;
    if (AFileName.isEmpty()) {
        TGisSaveDialog dialog;
        {
            const std::lock_guard<std::mutex> lock(g_DialogLock);
            dialog = SaveDialog();
        }
        QString chosen;
        if (!dialog || !dialog(GetResString(filter->TextID), chosen, QStringLiteral("ExportMapLayer")) ||
            chosen.isEmpty())
            return 0;
        AFileName = chosen;
    }
    // Only the last suffix is compared, ignoring case: for "shp", "MAP.SHP" stays as it is and
    // "map.v2" becomes "map.v2.shp".
    if (QFileInfo(AFileName).suffix().compare(QLatin1String(filter->Extension), Qt::CaseInsensitive) != 0)
        AFileName += QLatin1Char('.') + QLatin1String(filter->Extension);
    if (filter->Pixel) {
        if (const auto* grid = dynamic_cast<const TGisGridLayer*>(&Layer)) {
            grid->SaveToFile(AFileName);
            return 1;
        }
        const auto* raster = dynamic_cast<const TGisRasterLayer*>(&Layer);
        if (!raster || !raster->Dataset()) throw EQuarvoError::CreateResFmt(21612, {Layer.Name(), AFileName});
        TGisErrorScope scope;
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        const QByteArray name = AFileName.toUtf8();
        GDALDatasetUniquePtr written(
            driver ? driver->CreateCopy(name.constData(), raster->Dataset(), FALSE, nullptr, nullptr, nullptr)
                   : nullptr);
        // Flushed before the check, because write errors such as a full disk may show up only when
        // the cached blocks go out.
        if (written) written->FlushCache();
        if (!written || scope.HasFailure()) {
            // The dataset has to be closed before the file is removed: Windows does not delete an
            // open file, and closing it later could write to it again.
            written.reset();
            QFile::remove(AFileName);
            EQuarvoError error = EQuarvoError::CreateResFmt(1709, {AFileName});
            for (const QString& line : scope.Texts())
                error.AddError(line);
            throw error;
        }
        return 1;
    }
    const auto* vector = dynamic_cast<const TGisVectorLayer*>(&Layer);
    if (!vector) throw EQuarvoError::CreateResFmt(21612, {Layer.Name(), AFileName});
    QStringList warnings;
    TGisLayerFactory::WriteVector(*vector, AFileName, EPSG, &warnings);
    // Warnings do not make the export fail; they are added to the converter's error list and the
    // result is still 1.
    FErrors << warnings;
    return 1;
}

// A GeoPackage is an SQLite database, so the layer becomes a table in it: layer "12" is stored as
// "L_12". Returns 0 for layers that are not vector layers and when the writer reports failure.
int TEGISFormatConverter::CopyVectorLayerToSQLite(const QString& LayerID, const TGisLayer& Layer,
                                                  const TGisProgress& Busy, const QString& DatabaseFile)
{
    const auto* vector = dynamic_cast<const TGisVectorLayer*>(&Layer);
    if (!vector) return 0;
    return TGisLayerFactory::WriteVectorToGeoPackage(*vector, DatabaseFile, QStringLiteral("L_") + LayerID,
                                                     Busy)
               ? 1
               : 0;
}

// Cuts a field name after its last dot: "objects.name" becomes "name" and "a.b.c" becomes "c",
// while "x." stays, as nothing would be left.
void TEGISFormatConverter::StripLayerFieldTablePrefixes(TGisVectorLayer& Layer)
{
    for (int i = 0; i < Layer.FieldCount(); ++i) {
        const QString name = Layer.FieldName(i);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot < 0) continue;
        const QString stripped = name.mid(dot + 1);
        if (stripped.isEmpty()) continue;
        // Two fields of one name could not both be written.
        bool taken = false;
        // Compares with the names as they are now, including those already shortened. Of "a.ID"
        // and "b.ID", the first becomes "ID" and the second keeps its prefix.
        for (int j = 0; j < Layer.FieldCount(); ++j)
            if (j != i && Layer.FieldName(j).compare(stripped, Qt::CaseInsensitive) == 0) taken = true;
        if (!taken) Layer.RenameField(i, stripped);
    }
}

// ---- Plain routines of files ------------------------------------------------------------------

QList<TGisUserCrs> ListWKTCoordSystems()
{
    return TGisCrsRegistry::Instance().UserSystems();
}

int ExportLayerToFile(const TGisLayer& Layer, int FilterID, QString& AFileName, int EPSG)
{
    TEGISFormatConverter converter;
    // Runs before the side file is looked for, because it may complete the name: "roads" becomes
    // "roads.shp", and the side file is then "roads.shp.fld". After a cancelled dialog the name is
    // still empty and nothing is removed.
    const int result = converter.ExportLayerByFilter(Layer, FilterID, EPSG, AFileName);
    // The attribute side file an older export left beside the file.
    if (!AFileName.isEmpty() && QFileInfo::exists(AFileName + QStringLiteral(".fld")))
        QFile::remove(AFileName + QStringLiteral(".fld"));
    return result;
}

int ExportLayerToSQLite(const QString& LayerID, const TGisLayer& Layer, const TGisProgress& Busy,
                        const QString& DatabaseFile)
{
    TEGISFormatConverter converter;
    return converter.CopyVectorLayerToSQLite(LayerID, Layer, Busy, DatabaseFile);
}
