// The document layer: the web sources' descriptions, archived files of
// every kind loaded as layers (counts and extents against ogrinfo), a
// picture's extent from the parameters, the failures (a missing document,
// an old map's large ID, truncated and unreadable files, kinds this platform
// has no reader for) and the background loads that finish in any order.
#include "gis/maps/TYClass_RUZA_LayerADC.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Map.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

using namespace MapsTest;

namespace {

// An archive of the tests: documents served from files the test made; the
// local file is a copy (with its sibling files) in the map's folder.
class TTestDocuments : public IMapDocumentSource {
public:
    // The description takes the file's base name without its extension as the document's name, and
    // the real path is kept beside it in Docs. Adding a second file under the same ID replaces the
    // first.
    void Add(qint32 ID, const QString& Type, const QString& File, const QString& Display = QString())
    {
        Docs[ID] = {TMapDocumentInfo{ID, QFileInfo(File).completeBaseName(), Type, 0, Display}, File};
    }
    // An ID that was not added gives nullopt instead of an exception, which is how the tests play
    // a missing document (4711, for instance).
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        const auto it = Docs.find(ID);
        if (it == Docs.end()) return std::nullopt;
        return it->second.first;
    }
    // Expects a document that ReadDocumentItem has described before, because Docs.at throws for an
    // unknown ID. The returned path is in the map's folder, so the loader works on the copy and
    // not on the archived file.
    QString PrepareLocalFile(const TMapDocumentInfo& Document, const QString& Folder) override
    {
        const QFileInfo source(Docs.at(Document.ADC_ID).second);
        // A shapefile is several files of one base name, so p.shp brings p.dbf and the others with
        // it. QFile::copy does not overwrite, so a file that already lies in the folder stays as
        // it is.
        const QDir dir = source.dir();
        for (const QFileInfo& sibling : dir.entryInfoList({source.completeBaseName() + QStringLiteral(".*")}))
            QFile::copy(sibling.absoluteFilePath(), Folder + QLatin1Char('/') + sibling.fileName());
        LastFolder = Folder;
        return Folder + QLatin1Char('/') + source.fileName();
    }
    std::map<qint32, std::pair<TMapDocumentInfo, QString>> Docs;
    // Remembered because a test must still know the folder's path after the map that named it has
    // been destroyed.
    QString LastFolder;
};

// What ogrinfo says of the file's layers; empty without the tool.
QString OgrSummary(const QString& File)
{
    // A missing tool, a run longer than 20 seconds and a failing exit code all give the same empty
    // text. The helpers below turn that into "no expectation", so the tests also pass on machines
    // without ogrinfo.
    const QString program = QStringLiteral("ogrinfo");
    if (QStandardPaths::findExecutable(program).isEmpty()) return {};
    QProcess process;
    process.start(program, {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), File});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The feature count ogrinfo reports for the file's first layer, -1 without
// the tool.
int OgrFeatureCount(const QString& File)
{
    const QString text = OgrSummary(File);
    // The first match wins, so a file with several layers is judged by its first one. "Feature
    // Count: 100" gives 100.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The smaller y is passed as the rectangle's first point, so top() is the southern edge and
// bottom() the northern one. The kit's extents are compared with this same orientation. Nullopt
// stands for a missing tool as well as for a file without a printed extent.
std::optional<QRectF> OgrExtent(const QString& File)
{
    const QString text = OgrSummary(File);
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral("Extent: \\(([-\\d.]+), ([-\\d.]+)\\) - \\(([-\\d.]+), ([-\\d.]+)\\)"))
            .match(text);
    if (!m.hasMatch()) return std::nullopt;
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Joins a map, a viewer, an archive of test documents and a temporary folder. A test writes a file
// into the folder, adds it to Documents under an ID, makes a layer with that ID through
// AddDocLayer and then calls BuildLayer on it or RenderMap on the map.
class DocumentLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        // The map receives the addresses of fixture members here, so both must stay alive as long
        // as the map does.
        Map->SetDocumentSource(&Documents);
        Map->SetGISView(&Viewer);
        ASSERT_TRUE(Files.isValid());
    }
    // The hook is shared by every loader of the process. The lambdas that tests put there refer to
    // their own local variables, so it must be emptied before the next test starts a load.
    void TearDown() override { TEGISLoaderADC::BeforeHandOver() = nullptr; }

    QString Path(const QString& Name) const { return Files.filePath(Name); }
    // The hundred points written as a file of the kind of its extension.
    QString PointsFile(const QString& Name, int TargetEPSG = 0)
    {
        // A target system is passed for KML alone (4326), since that format stores longitude and
        // latitude. The other callers leave it at 0.
        const QString file = Path(Name);
        TGisLayerFactory::WriteVector(*HundredPoints(), file, TargetEPSG);
        return file;
    }
    // A drawing of three survey points and one line.
    QString SurveyDxf(const QString& Name)
    {
        // DXF text is a sequence of line pairs, a group code and then its value: 10, 20 and 30
        // carry a point's coordinates, 11, 21 and 31 the end of a line. The points lie at (500000,
        // 5700000), (500010, 5700005) and (500020, 5700010); the line reaches (500040, 5700030)
        // and so sets the far corner of the extent.
        QByteArray text = "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 3; ++i)
            text += "0\nPOINT\n8\nSURVEY\n10\n" + QByteArray::number(500000 + 10 * i) + "\n20\n" +
                    QByteArray::number(5700000 + 5 * i) + "\n30\n0.0\n";
        text += "0\nLINE\n8\nSURVEY\n10\n500000\n20\n5700000\n30\n0.0\n11\n500040\n21\n5700030\n31\n0.0\n";
        text += "0\nENDSEC\n0\nEOF\n";
        const QString file = Path(Name);
        QFile f(file);
        // A file that cannot be opened is not reported here; the path is returned all the same and
        // the test then meets a load error.
        if (f.open(QIODevice::WriteOnly)) f.write(text);
        return file;
    }
    QString GeoTiff(const QString& Name)
    {
        // 20 by 10 cells over 200 by 100 metres make square cells of 10 metres. The values run
        // from 0 to 199 row by row, so no two cells are alike.
        TGisGridLayer grid(20, 10);
        grid.SetEPSG(25832);
        grid.SetExtent(QRectF(QPointF(500000, 5700000), QPointF(500200, 5700100)));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 20; ++c)
                grid.SetValue(c, r, float(r * 20 + c));
        const QString file = Path(Name);
        grid.SaveToFile(file);
        return file;
    }
    // Leaves the layer unbuilt, so that a test can attach OnLayerLoaded first. The layer is
    // created inside the map's collection; tests use the returned pointer but never delete it.
    TYClass_RUZA_LayerADC* AddDocLayer(const QString& Name, TEGISLayerType Type, qint32 ID,
                                       const QString& Params = QString())
    {
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
        layer->SetDisplayName(Name);
        layer->LayerBasic()->SetLayerType(Type);
        layer->SetADC_ID(quint32(ID));
        layer->SpecialParams()->SetParamString(Params);
        return layer;
    }
    // Runs this thread's event loop while background loads work, as their results arrive here
    // through events. After 400 rounds, at least two seconds of pauses, it gives up silently; the
    // expectation that follows the call then fails instead of the test hanging.
    static void WaitFor(const std::function<bool()>& Done)
    {
        for (int i = 0; i < 400 && !Done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    TViewer Viewer;
    TTestDocuments Documents;
    QTemporaryDir Files;
    // Declared last and therefore destroyed first, while the viewer, the document source and the
    // temporary folder that it refers to still exist.
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

// ---- Descriptions of the web sources --------------------------------------------------------

TEST(DocumentLayerSources, TheKitPathsAndGDALDescriptionsKeepAddressAndParametersApart)
{
    struct TCase {
        TEGISLayerType Type;
        QString Params;
        QString Path;
    };
    // For WMS a carriage return divides the address from the parameters that travel with it, and
    // it appears only when there are some: Format is appended, Layer and EPSG are not. Parameter
    // names count in any case, as PATH and LAYER show. For WMTS, "roads;Roads" is cut at the
    // semicolon and leaves "roads".
    const TCase cases[] = {
        {lt_WMS, QStringLiteral("Path=http://h/wms\nLayer=roads\nFormat=image/png\nEPSG=3857"),
         QStringLiteral("http://h/wms?\rFORMAT=image/png")},
        {lt_WMS, QStringLiteral("PATH=http://h/wms\nLAYER=roads"), QStringLiteral("http://h/wms")},
        {lt_WMTS, QStringLiteral("Path=http://h/wmts\nLayer=roads;Roads\nTileMatrixSet=g"),
         QStringLiteral("[TatukGIS Layer]\nStorage=WMTS\nUrl=http://h/wmts\nInvertAxis=False\nLayer=roads\n"
                        "TileMatrixSet=g")},
        // Without ";" the whole value names the layer.
        {lt_WMTS, QStringLiteral("Path=http://h/wmts\nLayer=roads\nFormat=image/jpeg"),
         QStringLiteral("[TatukGIS Layer]\nStorage=WMTS\nUrl=http://h/wmts\nInvertAxis=False\nLayer=roads\n"
                        "ImageFormat=image/jpeg")},
        {lt_TMS, QStringLiteral("Url1=http://h/{z}/{x}/{y}.png"),
         QStringLiteral("Url1=http://h/{z}/{x}/{y}.png")},
    };
    for (const TCase& c : cases) {
        TEGISLayerLoaderADC_Simple worker;
        worker.LayerType = c.Type;
        worker.SpecialParamString = c.Params;
        EXPECT_EQ(worker.LayerPath(), c.Path) << c.Params.toStdString();
        const QString description = worker.GDALDescription();
        // The carriage return belongs to the path's own notation and must not reach GDAL, not even
        // in the first case, where the path contains one.
        EXPECT_FALSE(description.contains(QLatin1Char('\r'))) << description.toStdString();
    }

    TEGISLayerLoaderADC_Simple wms;
    wms.LayerType = lt_WMS;
    // Two kinds of escaping meet here. The layer name becomes a parameter value, so its space and
    // "&" are percent-encoded; a bare "&" would begin a new parameter in the request. The "&" of
    // the address separates real parameters and is escaped just for the XML around it.
    wms.SpecialParamString =
        QStringLiteral("Path=http://h/wms?MAP=a&b\nLayer=a b&c\nFormat=image/png\nEPSG=25832");
    const QString description = wms.GDALDescription();
    // A layer name cannot add parameters of its own; the address stays as given.
    EXPECT_TRUE(description.contains(QStringLiteral("<Layers>a%20b%26c</Layers>")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("<ServerUrl>http://h/wms?MAP=a&amp;b</ServerUrl>")));
    EXPECT_TRUE(description.contains(QStringLiteral("<SRS>EPSG:25832</SRS>")));
    // The list of layers keeps the plain name; encoding belongs to the description alone.
    EXPECT_EQ(wms.UseLayers(), QStringList{QStringLiteral("a b&c")});

    // GDAL's placeholders have a dollar sign. It is added to {z} and {x}, while ${y}, which
    // already has one, does not become $${y}.
    EXPECT_EQ(TEGISLayerLoaderADC_Simple::TileAddressTemplate(QStringLiteral("http://t/{z}/{x}/${y}.png")),
              QStringLiteral("http://t/${z}/${x}/${y}.png"));
    EXPECT_EQ(TEGISLayerLoaderADC_Simple::WMTSLayerName(QStringLiteral("a;b;c")), QStringLiteral("a"));

    // A WMTS image format reaches the driver in its description document;
    // without one the connection text stays.
    TEGISLayerLoaderADC_Simple wmts;
    wmts.LayerType = lt_WMTS;
    // The address already has a query, so the capabilities parameters must follow with "&" and not
    // with a second "?". The angle brackets in the matrix set's name check that parameter values
    // are escaped for XML as well.
    wmts.SpecialParamString = QStringLiteral(
        "Path=http://h/wmts?MAP=a&b\nLayer=roads;Roads\nTileMatrixSet=g<1>\nFormat=image/jpeg");
    const QString withFormat = wmts.GDALDescription();
    EXPECT_TRUE(withFormat.startsWith(
        QStringLiteral("<GDAL_WMTS><GetCapabilitiesUrl>http://h/wmts?MAP=a&amp;b&amp;"
                       "SERVICE=WMTS&amp;REQUEST=GetCapabilities</GetCapabilitiesUrl>")))
        << withFormat.toStdString();
    EXPECT_TRUE(
        withFormat.contains(QStringLiteral("<Layer>roads</Layer><TileMatrixSet>g&lt;1&gt;</TileMatrixSet>"
                                           "<Format>image/jpeg</Format></GDAL_WMTS>")))
        << withFormat.toStdString();
    // The same worker is used again with other parameters, so the description has to follow the
    // current string. This address has no query and gets its "?" added.
    wmts.SpecialParamString = QStringLiteral("Path=http://h/wmts\nLayer=roads");
    EXPECT_TRUE(wmts.GDALDescription().startsWith(QStringLiteral("WMTS:http://h/wmts?")))
        << wmts.GDALDescription().toStdString();
}

TEST(DocumentLayerSources, ParameterNumbersTakeEitherDecimalSeparator)
{
    // "1,5" reads as 1.5, and "ymin" is found when YMIN is asked for. An unreadable value (abc)
    // and an absent name (YMAX) both give NaN, which equals nothing, so callers have to test with
    // isnan.
    const QString text = QStringLiteral("XMIN=1,5\nymin=2.25\nXMAX=abc\n");
    EXPECT_DOUBLE_EQ(SpecialParamNumber(text, QStringLiteral("XMIN")), 1.5);
    EXPECT_DOUBLE_EQ(SpecialParamNumber(text, QStringLiteral("YMIN")), 2.25);
    EXPECT_TRUE(std::isnan(SpecialParamNumber(text, QStringLiteral("XMAX"))));
    EXPECT_TRUE(std::isnan(SpecialParamNumber(text, QStringLiteral("YMAX"))));
}

// ---- Files ----------------------------------------------------------------------------------

TEST_F(DocumentLayer, ArchivedFilesOfEveryKindLoadWithTheCountsAndExtentsOfOgrinfo)
{
    struct TCase {
        const char* Name;
        TEGISLayerType Type;
        int TargetEPSG;
    };
    // The drawing comes from SurveyDxf, the other files from PointsFile.
    const TCase cases[] = {{"parcels.shp", lt_SHP, 0},       {"survey.dxf", lt_DXF, 0},
                           {"field.kml", lt_KML, 4326},      {"plan.mif", lt_MIF, 0},
                           {"wells.geojson", lt_GEOJSON, 0}, {"wells.gml", lt_GML, 0}};
    qint32 id = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = c.Type == lt_DXF ? SurveyDxf(QString::fromLatin1(c.Name))
                                              : PointsFile(QString::fromLatin1(c.Name), c.TargetEPSG);
        // The archive's type is a meaningless "X" for each of these documents, so loading has to
        // succeed without its help.
        Documents.Add(id, QStringLiteral("X"), file);
        // The ID is raised only here, after Documents.Add has used it, so that document and layer
        // share one number. The six cases take 1 to 6 and leave 7 for the GeoTIFF below.
        TYClass_RUZA_LayerADC* layer = AddDocLayer(QString::fromLatin1(c.Name), c.Type, id++);
        int reports = 0;
        layer->OnLayerLoaded = [&](TYClass_RUZA_LayerElementar*) { ++reports; };
        layer->BuildLayer(UseCompleteLoading);
        // Complete loading has finished when BuildLayer returns; the report has come by then, and
        // exactly once.
        EXPECT_EQ(reports, 1);
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        const TGisVectorLayer* kit = layer->AsVectorLayer();
        ASSERT_NE(kit, nullptr);
        // Shows that the layer opened the copy in the map's folder and not the archived file.
        EXPECT_TRUE(layer->ResolvedFileName().startsWith(Map->DocumentFolder()));
        const int expected = OgrFeatureCount(file);
        // Without the tool the expected count is -1 and the comparison is skipped. The drawing's
        // three points and one line make four features.
        if (expected >= 0) EXPECT_EQ(kit->FeatureCount(), expected);
        // Comparing left and bottom checks the smallest x and the largest y. The extent is
        // asserted before it is dereferenced.
        if (const std::optional<QRectF> ogr = OgrExtent(file)) {
            ASSERT_TRUE(kit->Extent());
            EXPECT_NEAR(kit->Extent()->left(), ogr->left(), 1e-6);
            EXPECT_NEAR(kit->Extent()->bottom(), ogr->bottom(), 1e-6);
        }
        EXPECT_GE(Viewer.Layers().IndexOf(kit), 0);
    }

    const QString tif = GeoTiff(QStringLiteral("siteplan.tif"));
    Documents.Add(id, QStringLiteral("TIF"), tif);
    TYClass_RUZA_LayerADC* raster = AddDocLayer(QStringLiteral("Site plan"), lt_TIFF, id);
    raster->BuildLayer(UseCompleteLoading);
    ASSERT_FALSE(raster->HasLoadErrors()) << raster->ErrorText().toStdString();
    ASSERT_NE(raster->AsPixelLayer(), nullptr);
    // No parameters were given, so both the extent and the coordinate system must have come from
    // the file's own georeference.
    EXPECT_EQ(raster->AsPixelLayer()->Extent(), QRectF(QPointF(500000, 5700000), QPointF(500200, 5700100)));
    EXPECT_EQ(raster->AsPixelLayer()->EPSG(), 25832);
}

TEST_F(DocumentLayer, TheMapsTemporaryDocumentFilesGoWithTheMap)
{
    Documents.Add(1, QStringLiteral("SHP"), PointsFile(QStringLiteral("p.shp")));
    TYClass_RUZA_LayerADC* layer = AddDocLayer(QStringLiteral("P"), lt_SHP, 1);
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    // The path is taken and checked while the map lives; an empty string here would make the last
    // expectation meaningless.
    const QString folder = Documents.LastFolder;
    ASSERT_FALSE(folder.isEmpty());
    // The attribute file proves that the copy was there, siblings included, before its removal is
    // tested.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/p.dbf")));
    // Destroys the map and its layers, so the layer pointer must not be used from here on. The
    // folder has to disappear with them.
    Map.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(DocumentLayer, APictureTakesTheExtentOfItsParametersOrFailsAlone)
{
    // A plain picture file says nothing about its place on the map, so the extent has to come from
    // the layer's parameters.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = Path(QStringLiteral("sketch.png"));
    ASSERT_TRUE(picture.save(png));
    Documents.Add(1, QStringLiteral("PNG"), png);

    // 20 by 10 pixels are stretched over 100 by 50 units, 5 units to a pixel in both directions.
    TYClass_RUZA_LayerADC* placed =
        AddDocLayer(QStringLiteral("Placed"), lt_PNG, 1, QStringLiteral("XMIN=0\nYMIN=0\nXMAX=100\nYMAX=50"));
    placed->BuildLayer(UseCompleteLoading);
    ASSERT_FALSE(placed->HasLoadErrors()) << placed->ErrorText().toStdString();
    ASSERT_NE(placed->AsPixelLayer(), nullptr);
    EXPECT_EQ(placed->AsPixelLayer()->Extent(), QRectF(QPointF(0, 0), QPointF(100, 50)));
    // GDAL keeps a georeference that PNG cannot hold in a side file of this name. It must not
    // appear beside the archived original.
    EXPECT_FALSE(QFileInfo::exists(png + QStringLiteral(".aux.xml"))) << "the archived file stays unchanged";

    // One unreadable number among four is refused just like no parameters at all; no extent is
    // made up from the rest.
    for (const QString& params : {QStringLiteral("XMIN=0\nYMIN=zero\nXMAX=100\nYMAX=50"), QString()}) {
        TYClass_RUZA_LayerADC* bad = AddDocLayer(QStringLiteral("Bad"), lt_PNG, 1, params);
        bad->BuildLayer(UseCompleteLoading);
        EXPECT_TRUE(bad->HasLoadErrors()) << params.toStdString();
        EXPECT_EQ(bad->TatukLayer(), nullptr);
        // The general message comes first in the stack. value(0) gives an empty string for an
        // empty stack, so a missing error fails the comparison rather than ending the run.
        EXPECT_EQ(bad->ErrorStack().value(0), bad->MsgLoadError());
    }
    // A GeoTIFF without georeference is a picture without a place, too.
    const QString bare = Path(QStringLiteral("bare.tif"));
    // Qt needs its TIFF plugin to write this file, hence the assertion. The extension promises a
    // GeoTIFF, but QImage writes no georeference into it.
    ASSERT_TRUE(picture.save(bare, "TIFF"));
    Documents.Add(2, QStringLiteral("TIF"), bare);
    TYClass_RUZA_LayerADC* tif = AddDocLayer(QStringLiteral("Bare"), lt_TIFF, 2);
    tif->BuildLayer(UseCompleteLoading);
    EXPECT_TRUE(tif->HasLoadErrors());
}

TEST_F(DocumentLayer, MissingDocumentsAndUnreadableFilesAreTheLayersLoadErrors)
{
    TYClass_RUZA_LayerADC* missing = AddDocLayer(QStringLiteral("Gone"), lt_SHP, 4711);
    int reports = 0;
    missing->OnLayerLoaded = [&](TYClass_RUZA_LayerElementar*) { ++reports; };
    missing->BuildLayer(UseCompleteLoading);
    EXPECT_EQ(reports, 1);
    // The order is part of the check: first the general message, then the cause with the
    // document's ID filled in.
    EXPECT_EQ(missing->ErrorStack(),
              (QStringList{missing->MsgLoadError(), GetResStringFmt(2132, {qint32(4711)})}));
    EXPECT_TRUE(missing->ErrorText().contains(QStringLiteral("ADC_ID=4711")));

    // A shapefile cut short, a file of an unknown kind, kinds without a
    // reader here.
    const QString cut = PointsFile(QStringLiteral("cut.shp"));
    {
        // Halves the .shp alone; its sibling files stay complete. The braces close the file before
        // it is loaded.
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.resize(f.size() / 2);
    }
    const QString odd = Path(QStringLiteral("notes.xyz"));
    {
        QFile f(odd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1 2 3\n");
    }
    Documents.Add(1, QStringLiteral("SHP"), cut);
    Documents.Add(2, QStringLiteral("SHP"), odd);
    struct TCase {
        TEGISLayerType Type;
        qint32 ID;
        QString Expected;
    };
    // MDB is given ID 0, which the archive does not know, and ECW an ID whose file is a shapefile.
    // Both must still end in the platform message and not in one about the document.
    const TCase cases[] = {{lt_SHP, 1, QStringLiteral("cut.shp")},
                           {lt_SHP, 2, QStringLiteral("unsupported file type")},
                           {lt_MDB, 0, QStringLiteral("layer type not supported on this platform")},
                           {lt_ECW, 1, QStringLiteral("layer type not supported on this platform")}};
    for (const TCase& c : cases) {
        TYClass_RUZA_LayerADC* layer = AddDocLayer(QStringLiteral("L"), c.Type, c.ID);
        int loaded = 0;
        layer->OnLayerLoaded = [&](TYClass_RUZA_LayerElementar*) { ++loaded; };
        layer->BuildLayer(UseCompleteLoading);
        // A failed load is reported once, just like a successful one, so whoever counts finished
        // layers is not left waiting.
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(layer->TatukLayer(), nullptr);
        EXPECT_TRUE(layer->ErrorText().contains(c.Expected)) << layer->ErrorText().toStdString();
    }
}

TEST_F(DocumentLayer, AnOldMapRefusesADocumentIDAboveItsFormat)
{
    // A map of version 3 keeps document IDs in 16 bits.
    TQuarvoStream saved;
    Map->SaveQuarvoClassToStream(saved);
    QByteArray bytes = saved.Bytes();
    // In the saved bytes the version follows directly on the class name as two bytes, the low one
    // first, so 3 and 0 make version 3.
    const qsizetype at = bytes.indexOf("QuarvoEmbeddedGISMap") + int(strlen("QuarvoEmbeddedGISMap"));
    bytes[at] = char(3);
    bytes[at + 1] = char(0);
    auto old = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream in(bytes);
    old->LoadQuarvoClassFromStream(in);
    // Confirms that the patched bytes really were the version; otherwise the refusal below would
    // prove nothing.
    ASSERT_EQ(old->GetInternalVersion(), 3);
    old->SetDocumentSource(&Documents);
    auto* layer = old->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerADC>();
    layer->LayerBasic()->SetLayerType(lt_SHP);
    // 16 bits end at 65535. Cut to that size, 70000 would become 4464 and name another document,
    // so the load has to be refused.
    layer->SetADC_ID(70000);
    // The refusal is expected as an error message of the program, which the helper collects, and
    // not as an entry in the layer's own error stack.
    const QStringList lines = QuarvoErrorLinesOf([&] { layer->BuildLayer(UseCompleteLoading); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetResStringFmt(5069, {QStringLiteral("3"), QStringLiteral("6")}));
    EXPECT_EQ(layer->TatukLayer(), nullptr);
}

TEST_F(DocumentLayer, ObjectsAreIdentifiedByINVIDBeforeADC_ID)
{
    // The order of the writes decides what each file contains: adc.shp is written before INVID is
    // added and has ADC_ID alone, both.shp has the two fields. Neither file has a feature, so the
    // choice must rest on the field names.
    auto source = std::make_unique<TGisVectorLayer>(QStringLiteral("s"));
    source->SetEPSG(25832);
    source->AddField(QStringLiteral("ADC_ID"), OFTInteger);
    const QString onlyADC = Path(QStringLiteral("adc.shp"));
    TGisLayerFactory::WriteVector(*source, onlyADC);
    source->AddField(QStringLiteral("INVID"), OFTString);
    const QString both = Path(QStringLiteral("both.shp"));
    TGisLayerFactory::WriteVector(*source, both);
    const QString none = PointsFile(QStringLiteral("none.shp"));
    Documents.Add(1, QStringLiteral("SHP"), onlyADC);
    Documents.Add(2, QStringLiteral("SHP"), both);
    Documents.Add(3, QStringLiteral("SHP"), none);
    // INVID wins over ADC_ID where both exist, and GIS_UID is the answer for a file with neither.
    const std::pair<qint32, const char*> cases[] = {{1, "ADC_ID"}, {2, "INVID"}, {3, "GIS_UID"}};
    for (const auto& [id, field] : cases) {
        TYClass_RUZA_LayerADC* layer = AddDocLayer(QStringLiteral("L"), lt_SHP, id);
        layer->BuildLayer(UseCompleteLoading);
        ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
        EXPECT_EQ(layer->GetObjIDFieldname(), QString::fromLatin1(field));
    }
}

// ---- Background loads -----------------------------------------------------------------------

TEST_F(DocumentLayer, LoadsFinishingInAnyOrderLieInTheViewerInTheMapsOrder)
{
    std::map<QString, QSemaphore*> gates;
    // The semaphores start at zero, so a load that reaches its gate waits there until the test
    // releases it.
    QSemaphore a, b, c;
    // The three held loads run at once: the pool gets room for them on a
    // machine of fewer cores, and whatever happens no load stays held.
    struct TGateGuard {
        QSemaphore &A, &B, &C;
        // Initialised before the constructor's body runs, so it holds the limit as it was before
        // the change.
        int Before = QThreadPool::globalInstance()->maxThreadCount();
        TGateGuard(QSemaphore& X, QSemaphore& Y, QSemaphore& Z) : A(X), B(Y), C(Z)
        {
            QThreadPool::globalInstance()->setMaxThreadCount(std::max(Before, 3));
        }
        // Runs before the semaphores and the map of gates are destroyed, because the guard was
        // declared after them. A failed assertion may leave workers at their gates, and without
        // the releases waitForDone would never return. An additional release does no harm.
        ~TGateGuard()
        {
            A.release();
            B.release();
            C.release();
            QThreadPool::globalInstance()->waitForDone();
            QThreadPool::globalInstance()->setMaxThreadCount(Before);
        }
    } guard(a, b, c);
    gates[QStringLiteral("A")] = &a;
    gates[QStringLiteral("B")] = &b;
    gates[QStringLiteral("C")] = &c;
    // Called on the worker threads, which find their gate by the layer's display name. The map of
    // gates is filled before any load starts and only read afterwards, so it needs no lock.
    TEGISLoaderADC::BeforeHandOver() = [&gates](const TEGISLayerLoaderADC_Simple& Worker) {
        gates.at(Worker.DisplayName)->acquire();
    };
    std::vector<TYClass_RUZA_LayerADC*> layers;
    qint32 id = 1;
    for (const char* name : {"A", "B", "C"}) {
        Documents.Add(id, QStringLiteral("SHP"),
                      PointsFile(QString::fromLatin1(name) + QStringLiteral(".shp")));
        layers.push_back(AddDocLayer(QString::fromLatin1(name), lt_SHP, id++));
    }
    int mapLoaded = 0;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++mapLoaded; };
    Map->RenderMap(&Viewer, nullptr, UseThreadLoading);
    EXPECT_EQ(Viewer.Layers().Count(), 0) << "nothing is handed over before its load finished";

    auto loaded = [](TYClass_RUZA_LayerADC* Layer) {
        return [Layer] { return Layer->TatukLayer() != nullptr; };
    };
    // The viewer's stack grows from C to A, C and at last to A, B, C. B is the telling case, as it
    // has to go between two layers that are already there.
    c.release();
    WaitFor(loaded(layers[2]));
    a.release();
    WaitFor(loaded(layers[0]));
    ASSERT_EQ(Viewer.Layers().Count(), 2);
    EXPECT_EQ(Viewer.Layers().IndexOf(layers[0]->TatukLayer()), 0) << "A goes below C, which came first";
    b.release();
    // The map reports once, after its last layer, so this wait also covers B.
    WaitFor([&] { return mapLoaded > 0; });
    EXPECT_EQ(mapLoaded, 1);
    ASSERT_EQ(Viewer.Layers().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Viewer.Layers().IndexOf(layers[size_t(i)]->TatukLayer()), i);
}

TEST_F(DocumentLayer, AFailureOnTheWorkerIsTheLayersErrorAndTheMapCompletes)
{
    Documents.Add(1, QStringLiteral("SHP"), PointsFile(QStringLiteral("good.shp")));
    const QString cut = PointsFile(QStringLiteral("cut.shp"));
    // The .shp itself stays whole; the load has to fail over the missing attribute file.
    QFile::remove(Path(QStringLiteral("cut.dbf")));
    Documents.Add(2, QStringLiteral("SHP"), cut);
    Documents.Add(3, QStringLiteral("MIF"), PointsFile(QStringLiteral("plan.mif")));
    Documents.Add(4, QStringLiteral("KML"), PointsFile(QStringLiteral("field.kml"), 4326));
    TYClass_RUZA_LayerADC* good = AddDocLayer(QStringLiteral("Good"), lt_SHP, 1);
    TYClass_RUZA_LayerADC* bad = AddDocLayer(QStringLiteral("Bad"), lt_SHP, 2);
    TYClass_RUZA_LayerADC* mif = AddDocLayer(QStringLiteral("Mif"), lt_MIF, 3);
    TYClass_RUZA_LayerADC* kml = AddDocLayer(QStringLiteral("Kml"), lt_KML, 4);
    // The file of the layer called Good is intact. It fails because the hook throws on the worker,
    // and that exception has to end up in the layer's error text instead of ending the program.
    TEGISLoaderADC::BeforeHandOver() = [](const TEGISLayerLoaderADC_Simple& Worker) {
        if (Worker.DisplayName == QLatin1String("Good")) throw std::runtime_error("worker failed");
    };
    int mapLoaded = 0;
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++mapLoaded; };
    Map->RenderMap(&Viewer, nullptr, UseThreadLoading);
    WaitFor([&] { return mapLoaded > 0; });
    EXPECT_EQ(mapLoaded, 1);
    // Failed loads must be signed off like the others; a count left above zero would keep the map
    // from completing.
    EXPECT_EQ(Map->ActiveLoaders(), 0);
    EXPECT_TRUE(bad->HasLoadErrors());
    EXPECT_TRUE(bad->ErrorText().contains(QStringLiteral("cut"))) << bad->ErrorText().toStdString();
    EXPECT_FALSE(mif->HasLoadErrors()) << mif->ErrorText().toStdString();
    EXPECT_FALSE(kml->HasLoadErrors()) << kml->ErrorText().toStdString();
    EXPECT_NE(mif->AsVectorLayer(), nullptr);
    EXPECT_NE(kml->AsVectorLayer(), nullptr);
    EXPECT_EQ(good->TatukLayer(), nullptr);
    EXPECT_TRUE(good->ErrorText().contains(QStringLiteral("worker failed")))
        << good->ErrorText().toStdString();
}

}  // namespace

namespace {

TEST_F(DocumentLayer, TheWebMapsExportIsInTheMapsSystem)
{
    Documents.Add(1, QStringLiteral("SHP"), PointsFile(QStringLiteral("p.shp")));
    TYClass_RUZA_LayerADC* layer = AddDocLayer(QStringLiteral("P"), lt_SHP, 1);
    layer->BuildLayer(UseCompleteLoading);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    // Set after the layer was loaded in 25832, so the export itself has to transform the
    // coordinates.
    Map->MapSettings()->SetEPSGCode(4326);
    const QString file = Path(QStringLiteral("web.json"));
    layer->WEBMAP_LayerToJSON(file);
    // Reading the written file back checks what another program would get from it, not the
    // exporter's internal state.
    std::unique_ptr<TGisVectorLayer> read = TGisLayerFactory::OpenVector(file);
    ASSERT_EQ(read->FeatureCount(), 100);
    ASSERT_TRUE(read->Extent());
    // The westmost points (500000 in 25832) lie on 9° east, the top row
    // (5700090) near 51.451° north.
    EXPECT_NEAR(read->Extent()->left(), 9.0, 1e-6);
    EXPECT_NEAR(read->Extent()->top(), 51.451, 1e-3);
}

}  // namespace
