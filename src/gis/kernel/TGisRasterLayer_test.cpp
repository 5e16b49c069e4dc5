#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"

#include "core/testsupport/CoreTestSupport.h"

using namespace KernelTest;

namespace {

class Rasters : public KernelFixture {
protected:
    // A 40 x 20 grid over 400 x 200 m of UTM 32N: the value of a cell is its
    // column, the last column no data.
    QString WriteGrid()
    {
        TGisGridLayer grid(40, 20);
        grid.SetExtent(QRectF(QPointF(500000, 5600000), QPointF(500400, 5600200)));
        grid.SetEPSG(25832);
        grid.SetNoData(-1);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 40; ++c)
                grid.SetValue(c, r, c == 39 ? -1.0f : float(c));
        const QString file = Path(QStringLiteral("grid.tif"));
        grid.SaveToFile(file);
        return file;
    }
};

TEST_F(Rasters, AWindowIsReadIntoAnImageWithItsNoDataTransparent)
{
    std::unique_ptr<TGisRasterLayer> raster = TGisLayerFactory::OpenRaster(WriteGrid());
    EXPECT_EQ(raster->Width(), 40);
    EXPECT_EQ(raster->EPSG(), 25832);
    EXPECT_EQ(raster->Extent(), QRectF(QPointF(500000, 5600000), QPointF(500400, 5600200)));
    // The whole raster, one pixel a cell: grey rises from left to right.
    const QImage all = raster->ReadImage(*raster->Extent(), QSize(40, 20));
    ASSERT_FALSE(all.isNull());
    EXPECT_LT(qGray(all.pixel(0, 5)), qGray(all.pixel(20, 5)));
    EXPECT_LT(qGray(all.pixel(20, 5)), qGray(all.pixel(38, 5)));
    EXPECT_EQ(qAlpha(all.pixel(39, 5)), 0);
    // A window half outside: its outer half stays transparent.
    const QImage half =
        raster->ReadImage(QRectF(QPointF(499800, 5600000), QPointF(500200, 5600200)), QSize(40, 20));
    EXPECT_EQ(qAlpha(half.pixel(5, 10)), 0);
    EXPECT_EQ(qAlpha(half.pixel(30, 10)), 255);
    EXPECT_EQ(qGray(half.pixel(20, 10)), qGray(all.pixel(0, 10)));
}

TEST_F(Rasters, AnotherSystemIsReadThroughAWarpedDataset)
{
    std::unique_ptr<TGisRasterLayer> raster = TGisLayerFactory::OpenRaster(WriteGrid());
    // The raster's middle in Web Mercator, and a window around it.
    const QRectF own = *raster->Extent();
    const std::optional<TGisGeometry> centre =
        TGisGeometry::Point(own.center().x(), own.center().y()).Transformed(25832, 3857);
    ASSERT_TRUE(centre);
    const QPointF c = *centre->Centroid();
    QStringList errors;
    const QImage warped =
        raster->ReadImage(QRectF(c.x() - 100, c.y() - 100, 200, 200), QSize(20, 20), 3857, &errors);
    ASSERT_FALSE(warped.isNull()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(qAlpha(warped.pixel(10, 10)), 255);
    // Far away from the raster nothing is drawn.
    const QImage away = raster->ReadImage(QRectF(c.x() + 5000, c.y(), 200, 200), QSize(20, 20), 3857);
    EXPECT_EQ(qAlpha(away.pixel(10, 10)), 0);
}

TEST_F(Rasters, PictureAndGridFilesOpenOnlyByTheirOwnDrivers)
{
    EXPECT_EQ(TGisLayerFactory::LayerTypeOfFile(QStringLiteral("a.SHP")), lt_SHP);
    EXPECT_EQ(TGisLayerFactory::LayerTypeOfFile(QStringLiteral("a.geojson")), lt_GEOJSON);
    EXPECT_EQ(TGisLayerFactory::LayerTypeOfFile(QStringLiteral("a.grd")), lt_GRD);
    EXPECT_FALSE(TGisLayerFactory::LayerTypeOfFile(QStringLiteral("a.xyz")));
    EXPECT_EQ(TGisLayerFactory::Drivers(lt_KML), (QStringList{"LIBKML", "KML"}));
    EXPECT_TRUE(TGisLayerFactory::Drivers(lt_ECW).isEmpty());
    EXPECT_TRUE(TGisLayerFactory::Drivers(lt_ALL).contains(QStringLiteral("GPKG")));
    // A GeoTIFF under another extension is no GeoTIFF for the factory.
    const QString tif = WriteGrid();
    const QString png = Path(QStringLiteral("grid.png"));
    ASSERT_TRUE(QFile::copy(tif, png));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { TGisLayerFactory::OpenRaster(png); }).isEmpty());
    // A grid written as a Surfer grid reads back.
    TGisGridLayer grid(3, 2);
    grid.SetExtent(QRectF(0, 0, 30, 20));
    grid.SetValue(1, 1, 7.5f);
    grid.SaveToFile(Path(QStringLiteral("surfer.grd")));
    EXPECT_EQ(TGisGridLayer::LoadFromFile(Path(QStringLiteral("surfer.grd")))->Value(1, 1), 7.5f);
}

}  // namespace
