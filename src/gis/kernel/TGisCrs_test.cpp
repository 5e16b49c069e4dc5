/*
 * Checks the registry and the converter built on it against PROJ's command-line tool cs2cs,
 * against fixed figures and against projection files placed in a test folder. The helpers at the
 * top feed cs2cs in the axis order it expects and turn its answers back to easting first, so that
 * both sides can be compared directly. The tests then cover conversion accuracy, the special
 * codes, axis order, file scanning and the separation of threads. Those that compare with cs2cs
 * need the program to be on the path.
 */
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisCrs.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <thread>

using namespace KernelTest;

namespace {

// The codes whose authority axis order puts northing or latitude first:
// cs2cs reads and writes them in that order.
bool NorthingFirst(int Code)
{
    return Code == 4326 || Code == 31467;
}

// Point is always easting or longitude first, even for codes whose authority order is the other
// way round.
struct Cs2csJob {
    int From;
    int To;
    QPointF Point;
};

// cs2cs's conversions of the points (x = easting or longitude), each fed and
// read in the authority order of its systems; the processes run side by
// side.
std::vector<QPointF> Cs2csMany(const std::vector<Cs2csJob>& Jobs)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    // Each job is copied, so the caller's list still holds 3785; the reading loop below has to map
    // that code once more.
    for (Cs2csJob job : Jobs) {
        // 3785 is converted as 3857 (PROJ's own 3785 conversions into other
        // datums are ballpark ones).
        job.From = job.From == 3785 ? 3857 : job.From;
        job.To = job.To == 3785 ? 3857 : job.To;
        // For 31467 the point (3500000, 5600000) is written as "5600000 3500000".
        const QPointF in = NorthingFirst(job.From) ? QPointF(job.Point.y(), job.Point.x()) : job.Point;
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("cs2cs"),
                       {QStringLiteral("-f"), QStringLiteral("%.12f"),
                        QStringLiteral("EPSG:%1").arg(job.From), QStringLiteral("EPSG:%1").arg(job.To)});
        process->write(QStringLiteral("%1 %2\n").arg(in.x(), 0, 'f', 9).arg(in.y(), 0, 'f', 9).toLatin1());
        // cs2cs reads until its input ends, so without this it would wait for more points and run
        // into the timeout.
        process->closeWriteChannel();
        processes.push_back(std::move(process));
    }
    std::vector<QPointF> results;
    // All processes are already running, so waiting for them in turn takes about as long as the
    // slowest one.
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        if (!process.waitForFinished(20000)) ADD_FAILURE() << "cs2cs does not end";
        const QStringList parts = QString::fromLatin1(process.readAllStandardOutput())
                                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Only the first two fields are used; the height that cs2cs prints after them is ignored.
        if (process.exitCode() != 0 || parts.size() < 2) {
            ADD_FAILURE() << "cs2cs: " << process.readAllStandardError().constData();
            // An empty point keeps the results in step with Jobs, which callers match by index.
            results.emplace_back();
            continue;
        }
        const QPointF out(parts[0].toDouble(), parts[1].toDouble());
        results.push_back(NorthingFirst(Jobs[i].To == 3785 ? 3857 : Jobs[i].To) ? QPointF(out.y(), out.x())
                                                                                : out);
    }
    return results;
}

QPointF Cs2cs(int From, int To, QPointF Point)
{
    // Cs2csMany returns one result per job, even a failed one, so front() always exists.
    return Cs2csMany({{From, To, Point}}).front();
}

// Chooses the tolerance by unit: degrees for 4326, metres for the other codes tested here.
bool Geographic(int Code)
{
    return Code == 4326;
}

class CoordinateSystems : public KernelFixture {};

TEST_F(CoordinateSystems, GaussKruegerToWGS84AgreesWithCs2csAndTheKnownFigures)
{
    TEGISFormatConverter converter;
    const std::optional<QPointF> converted = converter.CoordConvert2D(31467, 4326, QPointF(3500000, 5600000));
    ASSERT_TRUE(converted);
    const QPointF reference = Cs2cs(31467, 4326, QPointF(3500000, 5600000));
    // 1e-7 degrees is about a centimetre on the ground, so this compares with cs2cs closely. The
    // fixed figures below allow 1e-5, about a metre, and still catch an error that both programs
    // would share.
    EXPECT_NEAR(converted->x(), reference.x(), 1e-7);
    EXPECT_NEAR(converted->y(), reference.y(), 1e-7);
    // Longitude first, as every point of the kernel.
    EXPECT_NEAR(converted->x(), 8.998949, 1e-5);
    EXPECT_NEAR(converted->y(), 50.535743, 1e-5);
}

TEST_F(CoordinateSystems, EveryPairOfTheMapCodesAgreesWithCs2cs)
{
    // Five codes give 20 ordered pairs. The two between 3785 and 3857 are included: the helper
    // asks cs2cs for 3857 to 3857, which has to match the converter's copy.
    const int codes[] = {25832, 31467, 4326, 3857, 3785};
    // One point near Kassel in each system, as cs2cs gives it.
    std::vector<Cs2csJob> starts;
    for (int code : codes)
        starts.push_back({4326, code, QPointF(9.5, 51.0)});
    const std::vector<QPointF> start = Cs2csMany(starts);
    std::vector<Cs2csJob> pairs;
    // The index is needed because start[f] is the Kassel point expressed in codes[f]; every pair
    // starts from the point in its own source system.
    for (size_t f = 0; f < std::size(codes); ++f)
        for (int to : codes)
            if (to != codes[f]) pairs.push_back({codes[f], to, start[f]});
    const std::vector<QPointF> references = Cs2csMany(pairs);
    TEGISFormatConverter converter;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Cs2csJob& pair = pairs[i];
        // Adds the pair to any failure message, as the checks in the loop look the same for all
        // pairs.
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(pair.From).arg(pair.To).toStdString());
        const std::optional<QPointF> ours = converter.CoordConvert2D(pair.From, pair.To, pair.Point);
        ASSERT_TRUE(ours);
        // One millimetre for projected systems, 1e-7 degrees for geographic ones.
        const double tolerance = Geographic(pair.To) ? 1e-7 : 1e-3;
        EXPECT_NEAR(ours->x(), references[i].x(), tolerance);
        EXPECT_NEAR(ours->y(), references[i].y(), tolerance);
    }
}

TEST_F(CoordinateSystems, EqualCodesCopyCodeZeroIsNotConvertedAndUnknownCodesRaise)
{
    TEGISFormatConverter converter;
    // Equal codes: x and y as they came, z untouched.
    const std::optional<TGisPoint3D> same =
        converter.CoordConvert3D(31467, 31467, {3500000.5, 5600000.25, 123.5});
    ASSERT_TRUE(same);
    // Exact comparison is intended: equal codes must copy the values, and a trip through a
    // transformation could change the last digits.
    EXPECT_EQ(same->X, 3500000.5);
    EXPECT_EQ(same->Y, 5600000.25);
    EXPECT_EQ(same->Z, 123.5);
    // 3785 and 3857 are one system: a copy, and no difference of codes.
    const std::optional<QPointF> web = converter.CoordConvert2D(3785, 3857, QPointF(1001875.4, 6446275.8));
    ASSERT_TRUE(web);
    EXPECT_EQ(*web, QPointF(1001875.4, 6446275.8));
    EXPECT_FALSE(EPSGCodesDiffer(3785, 3857));
    EXPECT_TRUE(EPSGCodesDiffer(31467, 25832));
    // A code of 0 on either side counts as no difference, unlike two real codes such as 31467 and
    // 25832.
    EXPECT_FALSE(EPSGCodesDiffer(0, 25832));
    EXPECT_FALSE(EPSGCodesDiffer(31467, 0));

    // Code 0 on either side: not converted, and the adapter leaves its
    // outputs as they were.
    EXPECT_FALSE(converter.CoordConvert2D(0, 4326, QPointF(1, 2)));
    EXPECT_FALSE(converter.LastConvertError().isEmpty());
    EXPECT_FALSE(converter.CoordConvert2D(4326, 0, QPointF(1, 2)));
    // Values that no conversion here would give, so a write to the outputs in the failing case
    // shows.
    double x = -7, y = -8;
    EXPECT_FALSE(GisYX::ConvertCoordinate2D(0, 4326, x, y, 5600000, 3500000));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);
    // The older order: y before x.
    ASSERT_TRUE(GisYX::ConvertCoordinate2D(31467, 4326, x, y, 5600000, 3500000));
    EXPECT_NEAR(x, 8.998949, 1e-5);
    EXPECT_NEAR(y, 50.535743, 1e-5);

    // An unknown code is an error naming it, with PROJ's error number.
    const QStringList lines =
        QuarvoErrorLinesOf([&] { converter.CoordConvert2D(999999, 4326, QPointF(1, 2)); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QLatin1String("999999")));
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QLatin1String("PROJ: 6")));
}

TEST_F(CoordinateSystems, AxesAreEastingFirstForEverySystem)
{
    // Authority order would give latitude first for 4326.
    TGisSrs wgs84 = TGisCrsRegistry::Instance().ByEPSG(4326);
    TGisSrs web = TGisCrsRegistry::Instance().ByEPSG(3857);
    ASSERT_TRUE(wgs84 && web);
    // Built directly from the two systems, without Transformation, so the result depends on the
    // axis order set on the systems themselves.
    std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(wgs84.get(), web.get()));
    double x = 9, y = 50;
    ASSERT_TRUE(t->Transform(1, &x, &y));
    // 9 degrees of longitude times about 111319.49 m per degree gives 1001875.417. With latitude
    // first, the 50 would be taken as longitude and x would be over 5.5 million.
    EXPECT_NEAR(x, 1001875.417, 1e-2);
    EXPECT_NEAR(y, 6446275.841, 1e-2);
}

TEST_F(CoordinateSystems, ProjectionFilesAreIdentifiedOrSkippedWithAReason)
{
    AddProjectionFile(QStringLiteral("utm32-esri.prj"));
    AddProjectionFile(QStringLiteral("custom-990001.prj"));
    AddProjectionFile(QStringLiteral("no-known-system.prj"));
    AddProjectionFile(QStringLiteral("not-wkt.prj"));
    {
        QFile large(ConfigFolder() + QStringLiteral("/large.prj"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        // One byte over the limit. Spaces alone would also fail as WKT, so the "64 KB" text
        // checked below shows that the size is tested first.
        large.write(QByteArray(TGisCrsRegistry::MaxProjectionFileSize + 1, ' '));
    }
    const QList<TGisUserCrs> systems = ListWKTCoordSystems();
    // Two of the five files are accepted, in file-name order: "custom-990001.prj" comes before
    // "utm32-esri.prj".
    ASSERT_EQ(systems.size(), 2);
    // The ESRI file carries no code: PROJ identifies it.
    EXPECT_EQ(systems[0].EPSG, 990001);
    EXPECT_EQ(systems[0].Name, QStringLiteral("Site grid 990001"));
    EXPECT_EQ(systems[1].EPSG, 25832);
    // PROJ reads the ESRI names as the EPSG ones.
    EXPECT_EQ(systems[1].Name, QStringLiteral("ETRS89 / UTM zone 32N"));

    const QStringList protocol = TGisCrsRegistry::Instance().Protocol();
    // The skipped files follow the same name order, not the order in which they were added: large,
    // no-known-system, not-wkt.
    ASSERT_EQ(protocol.size(), 3);
    EXPECT_TRUE(protocol[0].contains(QLatin1String("large.prj")) &&
                protocol[0].contains(QLatin1String("64 KB")));
    EXPECT_TRUE(protocol[1].contains(QLatin1String("no-known-system.prj")) &&
                protocol[1].contains(QLatin1String("no known")));
    EXPECT_TRUE(protocol[2].contains(QLatin1String("not-wkt.prj")) &&
                protocol[2].contains(QLatin1String("WKT")));

    // A code PROJ does not know is found through its file and converts.
    TEGISFormatConverter converter;
    const std::optional<QPointF> site = converter.CoordConvert2D(25832, 990001, QPointF(500000, 5600000));
    ASSERT_TRUE(site);
    // The expected site grid differs from UTM 32 only by an easting larger by 1000000: 500000
    // becomes 1500000 and the northing stays.
    EXPECT_NEAR(site->x(), 1500000, 1e-6);
    EXPECT_NEAR(site->y(), 5600000, 1e-6);
}

TEST_F(CoordinateSystems, TheFolderIsReadOncePerRun)
{
    AddProjectionFile(QStringLiteral("utm32-esri.prj"));
    // This first listing triggers the scan, so the file added next must stay unseen.
    ASSERT_EQ(ListWKTCoordSystems().size(), 1);
    AddProjectionFile(QStringLiteral("custom-990001.prj"));
    EXPECT_EQ(ListWKTCoordSystems().size(), 1);
    // This lookup also stores a null system for 990001 in the thread's cache.
    EXPECT_FALSE(TGisCrsRegistry::Instance().IsKnown(990001));
    // A new folder is read anew.
    TGisCrsRegistry::Instance().SetConfigFolder(ConfigFolder());
    EXPECT_EQ(ListWKTCoordSystems().size(), 2);
    EXPECT_TRUE(TGisCrsRegistry::Instance().IsKnown(990001));
}

TEST_F(CoordinateSystems, EachThreadHasItsOwnSystemsAndTransformations)
{
    TGisSrs here = TGisCrsRegistry::Instance().ByEPSG(25832);
    // Compares the pointers: a second lookup on the same thread returns the very same object, not
    // an equal copy.
    EXPECT_EQ(here, TGisCrsRegistry::Instance().ByEPSG(25832));
    OGRCoordinateTransformation* mine = TGisCrsRegistry::Instance().Transformation(31467, 25832);
    EXPECT_EQ(mine, TGisCrsRegistry::Instance().Transformation(31467, 25832));
    TGisSrs there;
    OGRCoordinateTransformation* theirs = nullptr;
    QPointF converted;
    // The worker starts with an empty cache, so it has to build its own system and transformation
    // while the main thread still holds its objects.
    std::thread worker([&] {
        there = TGisCrsRegistry::Instance().ByEPSG(25832);
        theirs = TGisCrsRegistry::Instance().Transformation(31467, 25832);
        TEGISFormatConverter converter;
        converted = converter.CoordConvert2D(31467, 25832, QPointF(3500000, 5600000)).value_or(QPointF());
        // Drops the last outside reference first, so that releasing the cache frees the system on
        // the thread that made it.
        there.reset();
        TGisCrsRegistry::ReleaseThreadCache();
    });
    // The results are written by the worker without a lock, so they may be read only after the
    // join.
    worker.join();
    // Only the addresses are compared. The worker's transformation was freed with its cache, so
    // theirs must not be used for converting.
    EXPECT_NE(theirs, mine);
    TEGISFormatConverter converter;
    const QPointF local =
        converter.CoordConvert2D(31467, 25832, QPointF(3500000, 5600000)).value_or(QPointF());
    // Both threads run the same calculation on objects of their own, hence a far tighter tolerance
    // than against cs2cs.
    EXPECT_NEAR(converted.x(), local.x(), 1e-9);
    EXPECT_NEAR(converted.y(), local.y(), 1e-9);
}

}  // namespace
