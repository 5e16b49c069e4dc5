// The geothermal layout's settings read from its extra parameters, the
// distance classes and the files it may name.
#include "graphics/logs/TYClass_WASKGeothermic.h"

#include "data/database/EYdoErrors.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Converts by adding the codes to the axes, so that the test sees which
// code went where.
class ShiftingCoordinates : public IQuarvoEditCoordinateServices {
public:
    // Registration lasts as long as the object: code that runs before its declaration or after its
    // scope finds no services installed by it.
    ShiftingCoordinates() { SetQuarvoEditCoordinateServices(this); }
    ~ShiftingCoordinates() override { SetQuarvoEditCoordinateServices(nullptr); }
    bool FindCoordSystemByEPSG(int, TQuarvoCoordSystemExtent&) const override { return true; }
    void ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX, double& AY) const override
    {
        AX += AFromEPSG;
        AY += AToEPSG;
    }
    QString GetFieldValueFromGISFile(const QString&, const QString&, double, double, int) const override
    {
        return {};
    }
    QString GetTK25Sheet(double, double, int) const override { return {}; }
    QString GetEPSGUnitSymbol(int) const override { return QStringLiteral("m"); }
};

class WASKGeothermicTest : public GraphicsLogsTest {
protected:
    // Each call builds a new object, so nothing carries over from an earlier reading.
    QuarvoPtr<TYClass_WASKGeothermic> Read(const QString& Lines)
    {
        auto list = TY_Quarvo::CreateRoot<TYClass_StringList>();
        list->SetText(Lines);
        auto w = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
        w->InitParameters(*list);
        return w;
    }
};

TEST_F(WASKGeothermicTest, ANewObjectSearchesTheLayerDescriptionType)
{
    auto w = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
    EXPECT_EQ(w->ObjectTypeDescriptor(), QStringLiteral("KELDSEP3"));
    EXPECT_EQ(w->DepthField(), QStringLiteral("DEPTHTO"));
    // The default of 2000 comes from InitParameters, which has not run here; the list is still
    // empty, and both queries answer 0.
    EXPECT_EQ(w->MaxDistance(), 0);
    EXPECT_EQ(w->DistanceClass(10), 0);
}

TEST_F(WASKGeothermicTest, TheParametersFillTheObject)
{
    // X is written with a decimal comma and Y with a point, and both must be read. The distances
    // are unsorted, one has a leading space and one is no number. No EPSG codes are given, so no
    // coordinate services are needed.
    auto w = Read(QStringLiteral("SearchTable=BOHLOC\nSearchXField=XC\nSearchYField=YC\nSearchX=3500123,5\n"
                                 "SearchY=5600000.25\nSearchCondition=S1MAXDEPTH > 20\nDepthIntervals=40,50\n"
                                 "CalculationDistances=5000, 1000,x,2000\nWLFLegendID=3\nDISLegendID=4\n"
                                 "CreateSitePlan=1\nLegendFile=legend.ylq\nObjectTypeDescriptor=BOH"));
    EXPECT_EQ(w->SearchTable(), QStringLiteral("BOHLOC"));
    EXPECT_EQ(w->SearchXField(), QStringLiteral("XC"));
    EXPECT_EQ(w->SearchYField(), QStringLiteral("YC"));
    EXPECT_EQ(w->SearchX(), 3500123.5);
    EXPECT_EQ(w->SearchY(), 5600000.25);
    EXPECT_EQ(w->SearchCondition(), QStringLiteral("S1MAXDEPTH > 20"));
    EXPECT_EQ(w->DepthIntervals(), QStringLiteral("40,50"));
    EXPECT_EQ(w->LegendFile(), QStringLiteral("legend.ylq"));
    EXPECT_EQ(w->WLFLegendID(), 3);
    EXPECT_EQ(w->DISLegendID(), 4);
    EXPECT_TRUE(w->CreateSitePlan());
    EXPECT_EQ(w->ObjectTypeDescriptor(), QStringLiteral("BOH"));
    // Missing names are empty, even those with a default.
    EXPECT_TRUE(w->DepthField().isEmpty());
    EXPECT_TRUE(w->DGMFile().isEmpty());
    // Sorted on input: the last is the search radius.
    EXPECT_EQ(w->CalculationDistances()->IDs(), (QList<quint32>{1000, 2000, 5000}));
    EXPECT_EQ(w->MaxDistance(), 5000);
    // Both sides of the limits are covered: 1000 still belongs to class 1 because a limit includes
    // its own value, 4999 falls under 5000 and gives 3, and 6000 lies beyond the last limit and
    // gives 0.
    const std::pair<double, int> classes[] = {{0, 1}, {1000, 1}, {1500, 2}, {2000, 2}, {4999, 3}, {6000, 0}};
    for (const auto& [distance, expected] : classes)
        EXPECT_EQ(w->DistanceClass(distance), expected) << distance;
}

TEST_F(WASKGeothermicTest, ValuesThatAreNoNumbersKeepWhatTheObjectHeld)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_StringList>();
    auto w = TY_Quarvo::CreateRoot<TYClass_WASKGeothermic>();
    // Values that differ from those in the text, so that a kept value can be told from one that
    // was read.
    w->SetSearchX(7);
    w->SetWLFLegendID(5);
    w->SetCreateSitePlan(true);
    list->SetText(QStringLiteral("SearchX=east\nWLFLegendID=3a\nCreateSitePlan=yes\nCalculationDistances=x"));
    w->InitParameters(*list);
    EXPECT_EQ(w->SearchX(), 7);
    EXPECT_EQ(w->WLFLegendID(), 5);
    EXPECT_TRUE(w->CreateSitePlan());
    EXPECT_EQ(w->CalculationDistances()->IDs(), (QList<quint32>{2000})) << "no distance gives 2000";
    // 2 is a number, so unlike "yes" it does replace the held value; only 1 means true.
    list->SetText(QStringLiteral("CreateSitePlan=2"));
    w->InitParameters(*list);
    EXPECT_FALSE(w->CreateSitePlan());
}

TEST_F(WASKGeothermicTest, AnEPSGPairConvertsThePointOrFailsWithoutTheMapServices)
{
    const QString lines = QStringLiteral("SearchX=10\nSearchY=20\nSourceEPSG=4326\nDestEPSG=25832");
    // This part has to come before ShiftingCoordinates is declared, since its constructor installs
    // the services for the rest of the test.
    try {
        Read(lines);
        ADD_FAILURE() << "converted without services";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_ServiceNotRegistered);
    }
    ShiftingCoordinates services;
    auto w = Read(lines);
    // X grows by the source code and Y by the target code, so swapped arguments would show: X
    // would become 25842 instead of 4336.
    EXPECT_EQ(w->SearchX(), 10 + 4326);
    EXPECT_EQ(w->SearchY(), 20 + 25832);
    EXPECT_EQ(w->SourceEPSG(), 0) << "the codes are not kept";
    EXPECT_EQ(w->DestEPSG(), 0);
    // One code that is no number converts nothing.
    auto one = Read(QStringLiteral("SearchX=10\nSourceEPSG=4326\nDestEPSG=utm"));
    // Any conversion would have moved X away from 10, as the services are still installed here.
    EXPECT_EQ(one->SearchX(), 10);
}

TEST_F(WASKGeothermicTest, DataFilesResolveOnlyInsideTheDataFolders)
{
    // Two folders are passed as permitted ones; the third holds a file that exists but must not be
    // found.
    QTemporaryDir data, layouts, outside;
    ASSERT_TRUE(data.isValid() && layouts.isValid() && outside.isValid());
    // The assertion returns from the lambda only, so a file that cannot be created marks the test
    // as failed without ending it at once. The file stays empty and is closed when f goes out of
    // scope.
    const auto make = [](const QString& Name) {
        QDir().mkpath(QFileInfo(Name).absolutePath());
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    make(data.filePath(QStringLiteral("GIS/dgm.tif")));
    make(layouts.filePath(QStringLiteral("legend.ylq")));
    make(outside.filePath(QStringLiteral("secret.tif")));
    // The link lies in a permitted folder while its target lies outside, so a check of the
    // uncanonical path would accept it.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("secret.tif")),
                            data.filePath(QStringLiteral("link.tif"))));
    // The order matters: relative names are resolved against the data folder, while a file in the
    // layouts folder is reached by its absolute path. One folder ends in a slash and the other
    // does not; both forms must work.
    const QStringList folders{data.path() + u'/', layouts.path()};
    // The expected paths are made canonical as well, because the temporary folder may itself be
    // reached through a link and the function returns the resolved path.
    const QString dgm = QFileInfo(data.filePath(QStringLiteral("GIS/dgm.tif"))).canonicalFilePath();
    const QString legend = QFileInfo(layouts.filePath(QStringLiteral("legend.ylq"))).canonicalFilePath();
    // An empty Expected means refused. "GIS" exists but is a folder, so the file check rejects it.
    // "/VSIZIP/" shows that the prefix is compared without regard to case, and "file:" is refused
    // for its colon at index 4 although the path behind it is permitted.
    const struct {
        QString Name;
        QString Expected;
    } cases[] = {
        {QStringLiteral("GIS/dgm.tif"), dgm},
        {QStringLiteral("GIS\\dgm.tif"), dgm},
        {data.filePath(QStringLiteral("GIS/../GIS/dgm.tif")), dgm},
        {layouts.filePath(QStringLiteral("legend.ylq")), legend},
        {QStringLiteral("GIS/missing.tif"), {}},
        {QStringLiteral("GIS"), {}},
        {QStringLiteral("../") +
             QDir(data.path()).relativeFilePath(outside.filePath(QStringLiteral("secret.tif"))),
         {}},
        {outside.filePath(QStringLiteral("secret.tif")), {}},
        {QStringLiteral("link.tif"), {}},
        {QStringLiteral("/vsicurl/http://example.org/dgm.tif"), {}},
        {QStringLiteral("/VSIZIP/") + data.filePath(QStringLiteral("GIS/dgm.tif")), {}},
        {QStringLiteral("http://example.org/dgm.tif"), {}},
        {QStringLiteral("file:") + data.filePath(QStringLiteral("GIS/dgm.tif")), {}},
        {QString(), {}},
    };
    // The name is added to the message, since the cases share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(GeothermicDataFile(c.Name, folders), c.Expected) << c.Name.toStdString();
    // Without folders there is nothing to resolve against; the early return has to come before
    // first(), which needs a list that is not empty.
    EXPECT_TRUE(GeothermicDataFile(QStringLiteral("GIS/dgm.tif"), {}).isEmpty());
}

}  // namespace
