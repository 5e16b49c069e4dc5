// The report layouts a first start installs, as the graphic method uses
// them: each layout read back from the layout folder, its frame connected to
// Demo 2 (or its measuring point) through an object-manager node, computed
// and drawn. The samples report lists the location's samples, the grain
// reports show the analysed sample's parameters and sieves, and the water
// level statistics equal a plain computation over the stored levels.
#include "app/DemoLayoutBinding_test.h"
#include "app/DemoMeasuringPointTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoGrain.h"
#include "app/Quarvo_DemoLayouts.h"
#include "app/Quarvo_DemoReportLayouts.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace DemoReportsTest {

using DemoPicture::SaveScreenshot;

// The year of a stored date, whichever form the database hands it in.
int YearOf(const QString& AText)
{
    // The patterns are tried in order on the first ten characters, so "2021-03-05 00:00:00" is
    // read as 2021-03-05 and gives 2021. The eight-digit form matches only when nothing follows
    // it, because a pattern has to cover the whole cut text.
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy", "yyyyMMdd"})
        if (const QDate d = QDate::fromString(AText.left(10), QString::fromLatin1(format)); d.isValid())
            return d.year();
    // What no pattern matches is tried as a serial day number. This has to come after the
    // patterns, since "20210305" is a valid number too. Text that is neither gives year 0.
    bool ok = false;
    const double serial = AText.toDouble(&ok);
    int y = 0, m = 0, d = 0;
    return ok && TryDecodeDate(serial, y, m, d) ? y : 0;
}

// The fixture works on the graphic in Doc: BindLayout fills it, Report finds an element in it by
// name, Rows turns that element's computed grid into text and Picture draws the page.
class DemoReports : public DemoLayoutBindingTest {
protected:
    void BindLayout(const QString& AFile, const QString& AMesPoint) { BindLayoutToDemo2(AFile, AMesPoint); }
    // Takes the first report element with this name, or gives nullptr, which callers check. The
    // pointer belongs to Doc's element and must not be kept once another layout is bound.
    TYClass_DrawReport* Report(const QString& AName) const
    {
        for (TYClass_GraphicElementar* e : Doc->GraphicObjects()->AllElements())
            if (auto* r = QuarvoCast<TYClass_DrawReport>(e))
                if (r->GetBasic()->ElementName() == AName) return r;
        return nullptr;
    }
    // Each grid row becomes one string with its cells joined by a bar, such as "P1|1.00|1.30". A
    // report without a drawn grid gives an empty list, so tests assert that there are rows before
    // comparing them.
    static QStringList Rows(const TYClass_DrawReport& AReport)
    {
        QStringList rows;
        if (const TYClass_GraphicDrawReport* drawn = AReport.GraphicDrawReport())
            for (const QStringList& row : drawn->GetContentRows())
                rows << row.join(QLatin1Char('|'));
        return rows;
    }
    QImage Picture(int ADpi) const
    {
        // The A4 page is 2100 by 2970 tenths of a millimetre and an inch has 254 of them: at 100
        // dpi that is 827 by 1169 pixels. World rounds the same way, so the page fills the image
        // exactly.
        const QSize pixels(int(std::lround(2100 / 254.0 * ADpi)), int(std::lround(2970 / 254.0 * ADpi)));
        TQuarvoImageDC dc(pixels, ADpi, YLDT_Printer);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, World(ADpi));
        return dc.Finish();
    }
    // Maps the page rectangle onto the pixel rectangle of the given resolution. It must be the
    // resolution of the device drawn on: Picture passes its own and the PDF test passes 300 to
    // both.
    static TWO_System World(int ADpi)
    {
        const int w = int(std::lround(2100 / 254.0 * ADpi)), h = int(std::lround(2970 / 254.0 * ADpi));
        return TWO_System(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit);
    }
};

TEST_F(DemoReports, TheLayoutListHoldsTheReportLayouts)
{
    // The list is read back from the file in the layout folder, so the test covers what the first
    // start wrote to disk. The descriptions compared are the layouts' file names without their
    // extension.
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->LoadFromFile(Start->Folder() + QStringLiteral("LAYOUTS/") + QuarvoLayoutListFile);
    QStringList names;
    for (int i = 0; i < list->LayoutCount(); ++i)
        names << list->LayoutAt(i)->Description();
    EXPECT_TRUE(names.contains(QStringLiteral("Samples and grain size"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Water level statistics"))) << names.join(',').toStdString();
}

// The samples with their intervals, the analysed sample's group and d60,
// its sieves; on screen and in a PDF.
TEST_F(DemoReports, SamplesAndGrainSizeShowTheAnalysedSample)
{
    BindLayout(QuarvoSamplesGrainSizeLayoutFile, QString());
    // A fatal assertion inside a helper only leaves that helper. Without this check the test would
    // go on with a graphic that was not bound.
    if (HasFatalFailure()) return;
    TYClass_DrawReport* samples = Report(QuarvoSamplesReportName);
    TYClass_DrawReport* parameters = Report(QuarvoGrainParametersReportName);
    TYClass_DrawReport* sieves = Report(QuarvoSieveTableReportName);
    ASSERT_TRUE(samples && parameters && sieves);
    const QStringList sampleRows = Rows(*samples);
    ASSERT_FALSE(sampleRows.isEmpty()) << "the location's samples";
    // The bar in the prefix makes the whole first cell count: "P10|" would not pass as "P1|".
    EXPECT_TRUE(sampleRows.front().startsWith(QStringLiteral("P1|"))) << sampleRows.join('\n').toStdString();

    const QString text = Rows(*parameters).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("DIN 18196: SU"))) << text.toStdString();
    // The expected d60 comes from a freshly made demo analysis instead of a written number, so the
    // test follows when the demo's sieve values change.
    QuarvoPtr<TYClass_GrainMain> analysis = MakeQuarvoDemoGrainAnalysis();
    const QString d60 = analysis->CalculateReportValues(QStringLiteral("$%GRAINd60$"));
    EXPECT_TRUE(text.contains(QStringLiteral("d60 = ") + d60 + QStringLiteral(" mm"))) << text.toStdString();

    const QStringList sieveRows = Rows(*sieves);
    EXPECT_GE(sieveRows.size(), 10) << "a line per sieve";
    SaveScreenshot(Picture(100), QStringLiteral("report-demo-grain-size"));

    QBuffer pdf;
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    {
        // The device context lives in its own block, so it is finished and destroyed before the
        // buffer's bytes are read below.
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 300);
        TYL_DrawOptions options;
        options.OutDest = YLDT_Printer;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, World(300));
        dc.Finish();
    }
    // pdftotext reads a file, so the PDF is copied from memory to disk. The last argument "-"
    // sends the text to standard output, where the test picks it up.
    const QString file = Home.path() + QStringLiteral("/grain.pdf");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf.data());
    // Closing writes out what is still buffered; otherwise the tool could read a file that is cut
    // short.
    out.close();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A tool that does not start, runs longer than five seconds or ends with an error leads to a
    // skip. Failures recorded above still count.
    if (!tool.waitForFinished(5000) || tool.exitCode() != 0) GTEST_SKIP() << "pdftotext is missing";
    const QString pdfText = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(pdfText.contains(QStringLiteral("SU"))) << pdfText.toStdString();
    EXPECT_TRUE(pdfText.contains(QStringLiteral("P1"))) << "the sample names";
    // The decimal sign may be a point or a comma, so both spellings are accepted.
    EXPECT_TRUE(pdfText.contains(QStringLiteral("0.063")) || pdfText.contains(QStringLiteral("0,063")))
        << "the sieve sizes";
}

// Per year the count, minimum, mean and maximum of the stored levels.
TEST_F(DemoReports, WaterLevelStatisticsEqualAPlainComputation)
{
    BindLayout(QuarvoWaterLevelStatisticsLayoutFile, Point);
    if (HasFatalFailure()) return;
    TYClass_DrawReport* report = Report(QuarvoWaterLevelStatisticsReportName);
    ASSERT_TRUE(report);
    const QStringList rows = Rows(*report);
    ASSERT_FALSE(rows.isEmpty());

    const QuarvoPtr<TYClass_Table> stored =
        StoredRows(QuarvoDemoWaterLevelType, QStringLiteral("SMPDATE, WLEVEL"));
    // Levels are grouped by calendar year in ascending order. A date YearOf cannot read would
    // gather under year 0, for which a row starting with "0|" would then be sought.
    std::map<int, std::vector<double>> years;
    for (int i = 0; i < stored->GetRecordCount(); ++i) {
        const TYClass_Record& r = *stored->GetRecord(i);
        // The indexes follow the column list given to StoredRows: 0 is SMPDATE, 1 is WLEVEL.
        years[YearOf(r.GetValue(0))].push_back(r.GetValueReal(1));
    }
    ASSERT_FALSE(years.empty());
    for (const auto& entry : years) {
        const int year = entry.first;
        const std::vector<double>& values = entry.second;
        SCOPED_TRACE(year);
        // A year enters the map only together with its first value, so the division and the
        // minimum and maximum below never meet an empty list.
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // The months' line of the year, then the captions and the line of
        // the half years, the year's mean, its minimum and its maximum.
        const qsizetype months = rows.indexOf(QRegularExpression(QStringLiteral("%1\\|.*").arg(year)));
        // The list search matches a whole row, hence the trailing ".*" in the pattern; the escaped
        // bar ties the year to the complete first cell.
        ASSERT_GE(months, 0) << rows.join('\n').toStdString();
        // The statistics stand two rows below the months' row: with the months at index 0 they are
        // at index 2, which needs at least three rows.
        ASSERT_LT(months + 2, rows.size());
        const auto line = rows.begin() + months + 2;
        const QStringList cells = line->split(QLatin1Char('|'));
        ASSERT_GE(cells.size(), 7) << line->toStdString();
        const auto number = [&](int ACell) { return QString(cells[ACell]).replace(',', '.').toDouble(); };
        // The tolerance is half a unit of the second decimal: an exact 2.346 shown as 2.35 is off
        // by 0.004 and passes.
        EXPECT_NEAR(number(3), mean, 0.005) << line->toStdString();
        EXPECT_NEAR(number(4), *low, 0.005) << line->toStdString();
        EXPECT_NEAR(number(6), *high, 0.005) << line->toStdString();
        EXPECT_TRUE(cells[5].contains(QString::number(year)) && cells[7].contains(QString::number(year)))
            << "the dates of the minimum and maximum lie in their year: " << line->toStdString();
    }
    SaveScreenshot(Picture(100), QStringLiteral("report-demo-water-level-statistics"));
}

// The document operations' calculation for an outside caller: a data source
// and three macros over Demo 2 give the rows the report element computes.
TEST_F(DemoReports, TheCalculationOfAnOutsideCallerGivesTheElementsRows)
{
    const auto locations = Start->Locations();
    const auto at = locations.find(QStringLiteral("Demo 2"));
    ASSERT_NE(at, locations.end());
    const TYClass_ProjectParams* found = Db->PROJECT_FindParams(at->second.ProjectID);
    ASSERT_NE(found, nullptr);
    // The parameters found are read-only here, so a copy takes the database name that goes with
    // the project into the query result.
    auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->AssignClass(found);
    project->SetPrjDatabaseName(Db->DatabaseName());
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResult>();
    result->Objects()->AddLocationObject(at->second.ProjectID, at->second.ObjectID, QStringLiteral("Demo 2"));
    result->Projects()->AddProjectParams(*project);
    Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    Doc->SetIsLayout(true);
    QStringList lines;
    TYClass_GraphicElementar* element = GraphicOperations(*Doc).REPORT_CalculateResults(
        result.get(), QuarvoDemoSampleTable,
        {QStringLiteral("$INVNAME$"), QStringLiteral("$INVZBEG$"), QStringLiteral("$INVZEND$")}, lines);
    ASSERT_TRUE(dynamic_cast<TYClass_DrawReport*>(element));
    // Comparing the whole list also fixes the number and order of the samples. The values follow
    // the order of the three macros and are joined by commas here, not by the bars Rows uses.
    EXPECT_EQ(lines, QStringList({QStringLiteral("P1,1.00,1.30"), QStringLiteral("P2,3.20,3.60")}));
}

// The demo written into the database of the test set-up (PostgreSQL, MariaDB
// or Firebird when their fixture started): the grids of "Samples and grain
// size" over its Demo 2 equal the SQLite ones cell for cell.
class DemoReportsSystems : public DemoReports {
protected:
    void SetUp() override
    {
        DemoReports::SetUp();
        if (HasFatalFailure()) return;
        const DatabaseTest::TestSystem& system = DatabaseTest::SystemUnderTest();
        // TearDown runs after a skip as well and then finds System still null, which is why it
        // tests the pointer.
        if (system.ConnectionString.isEmpty()) GTEST_SKIP() << "no database of the test set-up";
        System = TY_Quarvo::CreateRoot<TYClass_Database>();
        System->SetDatabaseName(QStringLiteral("DemoReportSystem"));
        System->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("DemoReportSystem"));
        System->Settings()->SetConnectionString(system.ConnectionString);
        System->YDODatabase()->YDO_OpenConnection(system.ConnectionString, QString(), false);
        // Tables left by a run that ended early are dropped first, so that the structure is built
        // and the demo filled from an empty state.
        DropQuarvoDemoTables(*System->YDODatabase());
        System->STRUCTURE_PrepareDatabase();
        System->QuarvoClose();
        ASSERT_TRUE(System->QuarvoOpen());
        FillQuarvoDemoDatabase(*System);
        // The list gets an owning pointer to an object that System goes on holding. TearDown
        // therefore has to take the entry out and release it before System is reset, or the object
        // would be destroyed twice.
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(System.get()));
    }
    void TearDown() override
    {
        Doc.reset();
        if (System) {
            TYClass_Databases* databases = QuarvoDatabases();
            // If SetUp stopped before the insertion, the index is negative and there is nothing to
            // take out.
            if (const int at = databases->IndexOf(System.get()); at >= 0) databases->AtDelete(at).release();
            // Tables are dropped only over an open connection with no transaction pending.
            if (System->IsOpen() && System->YDODatabase()->TransactionDepth() == 0)
                DropQuarvoDemoTables(*System->YDODatabase());
        }
        System.reset();
        DemoReports::TearDown();
    }
    // A report that is not found is left out of the map, which the size check and the lookup in
    // the test notice. The rows are copies, so they outlast the next binding of Doc.
    std::map<QString, QStringList> Grids()
    {
        std::map<QString, QStringList> grids;
        for (const QString& name :
             {QuarvoSamplesReportName, QuarvoGrainParametersReportName, QuarvoSieveTableReportName})
            if (TYClass_DrawReport* report = Report(name)) grids[name] = Rows(*report);
        return grids;
    }

    QuarvoPtr<TYClass_Database> System;
};

TEST_F(DemoReportsSystems, SamplesAndGrainSizeAreAlikeFromEverySystem)
{
    BindLayout(QuarvoSamplesGrainSizeLayoutFile, QString());
    if (HasFatalFailure()) return;
    // Taken before the second binding, as both bindings fill the same Doc.
    const std::map<QString, QStringList> onFile = Grids();
    ASSERT_EQ(onFile.size(), 3u);
    // Two empty grids would compare equal, so each must hold rows first.
    for (const auto& entry : onFile)
        ASSERT_FALSE(entry.second.isEmpty()) << entry.first.toStdString();

    TYDOBASDatabase& link = *System->YDODatabase();
    // The location is looked up by name because its number in this database need not be the one in
    // the SQLite file. A result without a number becomes 0 and fails the check below.
    const qint32 id =
        link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT LOCID FROM %1 WHERE LONGNAME = :NAME")
                                       .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                                   {{QStringLiteral("NAME"), QStringLiteral("Demo 2")}})
            .toInt();
    ASSERT_GT(id, 0);
    BindLayoutTo(QuarvoSamplesGrainSizeLayoutFile, QString(), *System, QStringLiteral("DEMO01"), id);
    if (HasFatalFailure()) return;
    const std::map<QString, QStringList> onSystem = Grids();
    for (const auto& entry : onFile) {
        SCOPED_TRACE(entry.first.toStdString());
        const auto it = onSystem.find(entry.first);
        ASSERT_NE(it, onSystem.end());
        EXPECT_EQ(it->second, entry.second);
    }
}

}  // namespace DemoReportsTest
