/*
 * Shows pixel files as images and holds grids of float values that can be loaded, placed and
 * saved. The raster layer keeps its GDAL dataset open and reads from it on demand: ReadImage maps
 * a window in map units to source pixels, has GDAL resample that part and turns the bands into
 * colours. For another coordinate system it reads through a warped dataset, made once per system
 * and kept. The grid layer instead copies all values of a file's first band into memory and goes
 * back through a dataset in memory when it is saved. GDAL's messages are gathered by a
 * TGisErrorScope, which therefore has to exist before the calls it reports on.
 */
#include "gis/kernel/TGisRasterLayer.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TGisKernel.h"

#include <QFileInfo>

#include <gdalwarper.h>

#include <algorithm>
#include <cmath>

namespace {

// GDAL allocates the text, so it must be given back with CPLFree. A failed export may leave the
// pointer null, which becomes an empty text.
QString WKTOf(const OGRSpatialReference& Srs)
{
    char* wkt = nullptr;
    Srs.exportToWkt(&wkt);
    const QString text = QString::fromUtf8(wkt ? wkt : "");
    CPLFree(wkt);
    return text;
}

// Never returns, so callers may use what they have just tested without another check. Each message
// that isn't empty becomes a line of its own in the error.
[[noreturn]] void RaiseWithMessages(quint16 ID, const QString& FileName, const QStringList& Messages)
{
    EQuarvoError error = EQuarvoError::CreateResFmt(ID, {FileName});
    for (const QString& line : Messages)
        if (!line.isEmpty()) error.AddError(line);
    throw error;
}

}  // namespace

// ---- Raster layer ---------------------------------------------------------------------------------

TGisRasterLayer::TGisRasterLayer(GDALDatasetUniquePtr Dataset, const QString& Name)
    : FDataset(std::move(Dataset))
{
    SetName(Name);
    if (FDataset) {
        SetFileName(QString::fromUtf8(FDataset->GetDescription()));
        if (const OGRSpatialReference* srs = FDataset->GetSpatialRef()) {
            // The dataset owns its reference system, so the layer takes a copy. The axis order is
            // set on the copy to make x the easting or longitude, even where the authority defines
            // latitude first. The object counts its references, hence Release as the deleter.
            auto own = std::make_unique<OGRSpatialReference>(*srs);
            own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            SetCrs(TGisSrs(own.release(), [](OGRSpatialReference* S) { S->Release(); }));
        }
    }
}

TGisRasterLayer::~TGisRasterLayer()
{
    // The warped datasets read from the layer's own.
    FWarped.clear();
    FDataset.reset();
}

int TGisRasterLayer::Width() const
{
    return FDataset ? FDataset->GetRasterXSize() : 0;
}

int TGisRasterLayer::Height() const
{
    return FDataset ? FDataset->GetRasterYSize() : 0;
}

int TGisRasterLayer::BandCount() const
{
    return FDataset ? FDataset->GetRasterCount() : 0;
}

std::optional<TGisGeoTransform> TGisRasterLayer::GeoTransform() const
{
    TGisGeoTransform gt{};
    if (!FDataset || FDataset->GetGeoTransform(gt.data()) != CE_None) return std::nullopt;
    return gt;
}

// Taken from the raster's first corner and the opposite one. With origin (100, 500) and 10 by 20
// pixels of 2 by -2, x runs from 100 to 120 and y from 460 to 500; min and max are needed because
// the row step is usually negative.
std::optional<QRectF> TGisRasterLayer::Extent() const
{
    const std::optional<TGisGeoTransform> gt = GeoTransform();
    if (!gt) return std::nullopt;
    const double x0 = (*gt)[0], y0 = (*gt)[3];
    const double x1 = x0 + Width() * (*gt)[1] + Height() * (*gt)[2];
    const double y1 = y0 + Width() * (*gt)[4] + Height() * (*gt)[5];
    return QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1)));
}

// A null image means that there was nothing to read or that reading failed; a window beside the
// raster gives a transparent image of the full size instead. AErrors is cleared first, so it never
// holds messages of an earlier call.
QImage TGisRasterLayer::ReadImage(const QRectF& Window, QSize Size, int TargetEPSG,
                                  QStringList* AErrors) const
{
    if (AErrors) AErrors->clear();
    if (!FDataset || Size.isEmpty() || Window.isEmpty()) return QImage();
    TGisErrorScope scope;
    GDALDataset* source = FDataset.get();
    // The pixels are read as they are when no target is given, when the layer has no system to
    // convert from, or when both are the same.
    if (TargetEPSG > 0 && Crs() && !TGisCrsRegistry::SameSystem(TargetEPSG, EPSG())) {
        auto warped = FWarped.find(TargetEPSG);
        if (warped == FWarped.end()) {
            TGisSrs target = TGisCrsRegistry::Instance().ByEPSG(TargetEPSG);
            GDALDatasetH vrt = nullptr;
            if (target) {
                const QByteArray from = WKTOf(*Crs()).toUtf8();
                const QByteArray to = WKTOf(*target).toUtf8();
                vrt = GDALAutoCreateWarpedVRT(GDALDataset::ToHandle(FDataset.get()), from.constData(),
                                              to.constData(), GRA_Bilinear, 0.125, nullptr);
            }
            // A failure is kept too, as a null dataset, so later calls for this system end below
            // without trying again.
            warped = FWarped.emplace(TargetEPSG, GDALDatasetUniquePtr(GDALDataset::FromHandle(vrt))).first;
        }
        source = warped->second.get();
        if (!source) {
            if (AErrors) *AErrors = scope.Texts();
            return QImage();
        }
    }
    TGisGeoTransform gt{};
    // Columns and rows are worked out separately below, which holds only for a raster that isn't
    // rotated or sheared. A pixel size of 0 would be divided by.
    if (source->GetGeoTransform(gt.data()) != CE_None || gt[2] != 0 || gt[4] != 0 || gt[1] == 0 ||
        gt[5] == 0) {
        if (AErrors) *AErrors = scope.Texts();
        return QImage();
    }
    // The window in source pixels (fractions kept), then its part inside
    // the raster and where that part lands in the image.
    const double px0 = (Window.left() - gt[0]) / gt[1];
    const double px1 = (Window.right() - gt[0]) / gt[1];
    const double py0 = (Window.bottom() - gt[3]) / gt[5];
    const double py1 = (Window.top() - gt[3]) / gt[5];
    const double left = std::min(px0, px1), right = std::max(px0, px1);
    const double top = std::min(py0, py1), bottom = std::max(py0, py1);
    const double scaleX = Size.width() / (right - left), scaleY = Size.height() / (bottom - top);
    const double cl = std::max(0.0, left), cr = std::min(double(source->GetRasterXSize()), right);
    const double ct = std::max(0.0, top), cb = std::min(double(source->GetRasterYSize()), bottom);
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (cl >= cr || ct >= cb) return image;
    // If the window spans columns -10 to 30 and the image is 80 wide, the scale is 2: the raster
    // begins at image column 20 and fills 60 columns. Rounding outwards keeps pixels that are
    // covered only in part.
    const int ox = int(std::floor((cl - left) * scaleX)), oy = int(std::floor((ct - top) * scaleY));
    const int ow = std::clamp(int(std::ceil((cr - left) * scaleX)) - ox, 1, Size.width() - ox);
    const int oh = std::clamp(int(std::ceil((cb - top) * scaleY)) - oy, 1, Size.height() - oy);
    const int bands = std::min(source->GetRasterCount(), 4);
    if (bands == 0 || ow <= 0 || oh <= 0) return image;

    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_Bilinear;
    // Makes GDAL resample from the exact window in the df fields. Without it the image would jump
    // by whole source pixels as the window moves.
    extra.bFloatingPointWindowValidity = TRUE;
    extra.dfXOff = cl;
    extra.dfYOff = ct;
    extra.dfXSize = cr - cl;
    extra.dfYSize = cb - ct;
    // The whole pixels around the exact window: columns 2.3 to 5.6 need offset 2 and size 4. GDAL
    // refuses a window that leaves the raster, hence the limits.
    const int xOff = int(std::floor(cl)), yOff = int(std::floor(ct));
    const int xSize = std::max(1, std::min(source->GetRasterXSize() - xOff, int(std::ceil(cr)) - xOff));
    const int ySize = std::max(1, std::min(source->GetRasterYSize() - yOff, int(std::ceil(cb)) - yOff));

    std::vector<std::vector<float>> values(size_t(bands), std::vector<float>(size_t(ow) * size_t(oh)));
    std::vector<std::optional<double>> noData(static_cast<size_t>(bands));
    std::vector<std::pair<double, double>> range(size_t(bands), {0.0, 255.0});
    for (int b = 0; b < bands; ++b) {
        GDALRasterBand* band = source->GetRasterBand(b + 1);
        if (band->RasterIO(GF_Read, xOff, yOff, xSize, ySize, values[size_t(b)].data(), ow, oh, GDT_Float32,
                           0, 0, &extra) != CE_None) {
            if (AErrors) *AErrors = scope.Texts();
            return QImage();
        }
        int hasNoData = 0;
        const double nd = band->GetNoDataValue(&hasNoData);
        if (hasNoData) noData[size_t(b)] = nd;
        // Values other than bytes are stretched over the band's own range, taken from the whole
        // band so that shades don't change with the window. TRUE lets GDAL estimate it, so values
        // may lie outside. A flat band keeps 0 to 255, as equal ends would divide by zero in
        // byteOf.
        if (band->GetRasterDataType() != GDT_Byte) {
            double minMax[2] = {0, 0};
            if (band->ComputeRasterMinMax(TRUE, minMax) == CE_None && minMax[1] > minMax[0])
                range[size_t(b)] = {minMax[0], minMax[1]};
        }
    }
    const GDALColorTable* colours = bands == 1 ? source->GetRasterBand(1)->GetColorTable() : nullptr;
    // With a range of 100 to 300, the value 150 gives 0.25 * 255 = 63.75, so 64. Values outside
    // the range end at 0 or 255.
    const auto byteOf = [&](int B, float V) {
        const auto [lo, hi] = range[size_t(B)];
        return std::clamp(int(std::lround((V - lo) / (hi - lo) * 255.0)), 0, 255);
    };
    for (int y = 0; y < oh; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy + y));
        for (int x = 0; x < ow; ++x) {
            const size_t i = size_t(y) * size_t(ow) + size_t(x);
            // No-data in one band is enough to leave the pixel transparent.
            bool empty = false;
            for (int b = 0; b < bands; ++b)
                if (noData[size_t(b)] && std::fabs(values[size_t(b)][i] - *noData[size_t(b)]) < 1e-6)
                    empty = true;
            if (empty) continue;
            QRgb rgb;
            if (colours) {
                // An index beyond the colour table has no entry and becomes transparent.
                const GDALColorEntry* e = colours->GetColorEntry(int(values[0][i]));
                rgb = e ? qRgba(e->c1, e->c2, e->c3, e->c4) : qRgba(0, 0, 0, 0);
            } else if (bands >= 3) {
                rgb = qRgba(byteOf(0, values[0][i]), byteOf(1, values[1][i]), byteOf(2, values[2][i]),
                            bands == 4 ? byteOf(3, values[3][i]) : 255);
            } else {
                // One or two bands are shown as grey; the second of two, like the fourth of four,
                // is the opacity.
                const int g = byteOf(0, values[0][i]);
                rgb = qRgba(g, g, g, bands == 2 ? byteOf(1, values[1][i]) : 255);
            }
            line[ox + x] = rgb;
        }
    }
    return image;
}

// ---- Grid layer -----------------------------------------------------------------------------------

TGisGridLayer::TGisGridLayer(int Columns, int Rows, const QString& Name)
    : FColumns(std::max(0, Columns)), FRows(std::max(0, Rows)),
      FValues(size_t(FColumns) * size_t(FRows), 0.0f)
{
    SetName(Name);
}

// Row 0 lies at the largest y, hence the negative height. For 10 columns and 5 rows over x 0 to
// 100 and y 0 to 50 the origin is (0, 50) and a cell 10 by -10. A grid without columns or rows
// takes 1 instead of dividing by zero.
void TGisGridLayer::SetExtent(const QRectF& Extent)
{
    const double w = FColumns > 0 ? Extent.width() / FColumns : 1;
    const double h = FRows > 0 ? Extent.height() / FRows : 1;
    FGeoTransform = {Extent.left(), w, 0, Extent.bottom(), 0, -h};
}

QRectF TGisGridLayer::Extent() const
{
    const double x0 = FGeoTransform[0], y0 = FGeoTransform[3];
    const double x1 = x0 + FColumns * FGeoTransform[1], y1 = y0 + FRows * FGeoTransform[5];
    return QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1)));
}

// The dataset gets its own copy of the values, so it may outlive the grid. Null for a grid without
// cells or when GDAL fails; SaveToFile turns that into its error.
GDALDatasetUniquePtr TGisGridLayer::ToDataset() const
{
    EnsureGisKernel();
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    if (!memory || FColumns == 0 || FRows == 0) return nullptr;
    GDALDatasetUniquePtr dataset(memory->Create("", FColumns, FRows, 1, GDT_Float32, nullptr));
    if (!dataset) return nullptr;
    TGisGeoTransform gt = FGeoTransform;
    dataset->SetGeoTransform(gt.data());
    if (Crs()) dataset->SetSpatialRef(Crs().get());
    GDALRasterBand* band = dataset->GetRasterBand(1);
    if (FNoData) band->SetNoDataValue(*FNoData);
    // RasterIO takes one pointer type for both directions; with GF_Write it only reads from the
    // buffer, so the const_cast changes nothing.
    if (band->RasterIO(GF_Write, 0, 0, FColumns, FRows, const_cast<float*>(FValues.data()), FColumns, FRows,
                       GDT_Float32, 0, 0, nullptr) != CE_None)
        return nullptr;
    return dataset;
}

void TGisGridLayer::SaveToFile(const QString& FileName) const
{
    TGisErrorScope scope;
    const QString extension = QFileInfo(FileName).suffix().toLower();
    const char* driverName = extension == QLatin1String("tif") || extension == QLatin1String("tiff") ? "GTiff"
                             : extension == QLatin1String("grd")                                     ? "GS7BG"
                             : extension == QLatin1String("asc") ? "AAIGrid"
                             : extension == QLatin1String("img") ? "HFA"
                                                                 : nullptr;
    // An extension not listed gives no driver and ends in error 1709 before anything is written.
    GDALDriver* driver = driverName ? GetGDALDriverManager()->GetDriverByName(driverName) : nullptr;
    GDALDatasetUniquePtr source = ToDataset();
    if (!driver || !source) RaiseWithMessages(1709, FileName, scope.Texts());
    const QByteArray name = FileName.toUtf8();
    GDALDatasetUniquePtr written(
        driver->CreateCopy(name.constData(), source.get(), FALSE, nullptr, nullptr, nullptr));
    // Writes may still be waiting in GDAL's cache. Flushing brings out their errors, such as a
    // full disk, while HasFailure can still see them.
    if (written) written->FlushCache();
    if (!written || scope.HasFailure()) {
        // Closed before the messages are collected, so that those from closing are among them.
        written.reset();
        RaiseWithMessages(1709, FileName, scope.Texts());
    }
}

std::unique_ptr<TGisGridLayer> TGisGridLayer::LoadFromFile(const QString& FileName)
{
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    TGisErrorScope scope;
    const QByteArray name = FileName.toUtf8();
    GDALDatasetUniquePtr dataset(GDALDataset::Open(name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!dataset || dataset->GetRasterCount() < 1) RaiseWithMessages(1686, FileName, scope.Texts());
    // The size given here also sizes the value array, which the read below fills exactly, row
    // after row. The name loses only its last extension: "a.b.tif" becomes "a.b".
    auto grid = std::make_unique<TGisGridLayer>(dataset->GetRasterXSize(), dataset->GetRasterYSize(),
                                                QFileInfo(FileName).completeBaseName());
    grid->SetFileName(FileName);
    TGisGeoTransform gt{};
    // A file without a position is still loaded; the grid then keeps the transform it was made
    // with.
    if (dataset->GetGeoTransform(gt.data()) == CE_None) grid->SetGeoTransform(gt);
    if (const OGRSpatialReference* srs = dataset->GetSpatialRef()) {
        auto own = std::make_unique<OGRSpatialReference>(*srs);
        own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        grid->SetCrs(TGisSrs(own.release(), [](OGRSpatialReference* S) { S->Release(); }));
    }
    GDALRasterBand* band = dataset->GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    if (hasNoData) grid->SetNoData(noData);
    if (band->RasterIO(GF_Read, 0, 0, grid->Columns(), grid->Rows(), grid->Values().data(), grid->Columns(),
                       grid->Rows(), GDT_Float32, 0, 0, nullptr) != CE_None)
        RaiseWithMessages(1686, FileName, scope.Texts());
    return grid;
}
