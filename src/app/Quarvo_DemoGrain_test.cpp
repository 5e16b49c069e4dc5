// The demo's grain-size analysis: a first start's database holds Demo 2's
// first sample's "G78" record; the charts' GetGrainMain restores it, its
// group is "SU", its d-values are those of the numpy oracle from the
// laboratory's inputs, and MakeGrainSerie draws the points of GetMessVals.
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGrain.h"

#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/charts/mesdata/Quarvo_GrainSeries.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The location's number is looked up by name, while project and sample number are fixed. A query
// that finds no row reads as 0, and the function then returns an empty text, which the test
// asserts against before it loads anything.
QString DemoSample(TYClass_Database& Database)
{
    TYDOBASDatabase& link = *Database.YDODatabase();
    const qint32 id =
        link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT LOCID FROM %1 WHERE LONGNAME = :NAME")
                                       .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                                   {{QStringLiteral("NAME"), QStringLiteral("Demo 2")}})
            .toInt();
    return id > 0 ? TQuarvoInvid(QStringLiteral("DEMO01"), id, QuarvoDemoSampleInvType,
                                 QuarvoDemoGrainSampleNumber)
                        .Text()
                  : QString();
}

// Takes columns 0 and 1 of each record in table order, so that two tables can be compared with one
// equality, order and count included.
std::vector<std::pair<double, double>> Rows(const TYClass_Table& ATable)
{
    std::vector<std::pair<double, double>> rows;
    for (int i = 0; i < ATable.GetRecordCount(); ++i)
        rows.emplace_back(ATable.GetRecord(i)->GetValueReal(0), ATable.GetRecord(i)->GetValueReal(1));
    return rows;
}

// The oracle's d-values of the demo sample from the laboratory's inputs:
// the sieve residues, and per reading the Stokes diameter from first
// principles with the hydrometer's immersion depth and the passing joined
// to the finest sieve.
QJsonObject OracleDValues(QString& AWhy)
{
    // Diameters and residues run in parallel, coarse to fine, and the last entry with diameter 0
    // is the pan. The residues must add up to the 500 g that the passing is divided by.
    const double diameters[] = {16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 5, 10, 15, 30, 90, 150, 90, 50, 60};
    const double seconds[] = {30, 60, 120, 300, 900, 3600, 14400, 86400};
    const double readings[] = {28, 26, 24, 21, 17, 13, 9, 6};
    double passing[10];
    double sum = 0;
    // Passing is what is left after the residues down to and including this sieve: at 0.5 mm the
    // sum is 150 g, so 70 % passes; at 0.063 mm it is 440 g, so 12 %; the pan ends at 0 %.
    for (int i = 0; i < 10; ++i) {
        sum += residues[i];
        passing[i] = 100 - sum / 500 * 100;
    }
    // Viscosity of water at 20 °C from the temperature in kelvin, about 1.00e-3 Pa s.
    const double eta = 2.414e-5 * std::pow(10.0, 247.8 / (20 + 273.15 - 140));
    QJsonArray stokes;
    for (int i = 0; i < 8; ++i) {
        // Scale 1.5 + length 15 x (1 - (R + 5) / 35) + (14 - 65 / 30) / 2.
        const double h = 1.5 + 15 * (1 - (readings[i] + 5) / 35) + 0.5 * (14 - 65.0 / 30);
        stokes.append(QJsonObject{{QStringLiteral("eta"), eta},
                                  {QStringLiteral("h"), h},
                                  {QStringLiteral("t"), seconds[i]},
                                  {QStringLiteral("rhos"), 2.65},
                                  {QStringLiteral("rhow"), 0.99823}});
    }
    // One round trip to the oracle script: the request goes to its standard input as JSON, the
    // answer comes from its standard output. Output that is no JSON object gives an empty result.
    // AWhy is set only on a non-zero exit code, so it stays empty when Python does not start.
    auto run = [&](const QJsonObject& ARequest) -> QJsonObject {
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStringLiteral("python3");
        QProcess process;
        process.start(python, {QStringLiteral(QUARVO_GRAIN_ORACLE)});
        if (!process.waitForStarted(5000)) return {};
        process.write(QJsonDocument(ARequest).toJson(QJsonDocument::Compact));
        // Ends the script's input; a script that reads to the end of its input would otherwise
        // keep waiting.
        process.closeWriteChannel();
        process.waitForFinished(20000);
        if (process.exitCode() != 0) AWhy = QString::fromUtf8(process.readAllStandardError());
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    // The oracle is asked twice because the curve needs the diameters that this first answer
    // returns.
    const QJsonObject answer = run({{QStringLiteral("stokes"), stokes}});
    if (answer.isEmpty()) return {};
    const QJsonArray d = answer[QStringLiteral("stokes")].toArray();
    QJsonArray curve;
    // The curve is built from fine to coarse, so the last reading, with the finest grains, comes
    // first. A reading gives a share of the fines, scaled by the 12 % passing the finest sieve: 28
    // becomes 90.3 % of 12, about 10.8 %, just below the sieve part that follows.
    for (int i = 7; i >= 0; --i)
        curve.append(QJsonArray{d[i].toDouble(), passing[8] / 100 * (100 / 31.0 * readings[i])});
    // Starts at index 8 to leave out the pan, which has no sieve size to plot.
    for (int i = 8; i >= 0; --i)
        curve.append(QJsonArray{diameters[i], passing[i]});
    return run({{QStringLiteral("curve"), curve}})[QStringLiteral("curve")].toObject();
}

// The oracle comparison comes last because a skip returns from the test: without Python the checks
// of record, restored analysis and drawn points have still run.
TEST(DemoGrain, TheFirstStartHoldsDemoTwosAnalysis)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    TQuarvoDemoFirstStart start(home.path());
    ASSERT_TRUE(start.Made());
    QuarvoPtr<TYClass_Database> db = start.OpenDatabase();
    ASSERT_TRUE(db);
    QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(db.get()));
    const QString sample = DemoSample(*db);
    ASSERT_FALSE(sample.isEmpty());

    auto list = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
    list->InitalizeMeasurementDescription(*MeasurementDescriptionOf(*db), QString());
    list->LoadDataGraphic(QuarvoDemoDatabaseName, sample, kGrainDataType, 0, QString());
    const TYClass_DBData_Measurements* data = list->GetInvidMesdataData(sample);
    ASSERT_TRUE(data && data->DBData_DataTypes());
    const TYClass_DBData_DataType* loaded =
        data->DBData_DataTypes()->FindLoadedMesdataDataType(kGrainDataType);
    ASSERT_TRUE(loaded);
    const TYClass_Table* table = loaded->LoadedDataTypeTable();
    // Asserted, not merely expected, since record 0 is read below.
    ASSERT_EQ(table->GetRecordCount(), 1);
    const int field = table->FindFieldIndex(kGrainResultField);
    EXPECT_EQ(table->GetRecord(0)->GetValue(table->FindFieldIndex(QStringLiteral("GRZSOIL"))),
              QStringLiteral("S,u"));

    // The charts restore it through the program's factory.
    std::unique_ptr<IGrainAnalysis> restored = GetGrainMain(*list, sample, field);
    ASSERT_TRUE(restored);
    QString problem;
    // The factory hands back only the interface, so the same stored text is loaded again as the
    // concrete class, whose parts the checks below need.
    QuarvoPtr<TYClass_GrainMain> analysis =
        LoadGrainMainFromText(table->GetRecord(0)->GetValue(field), &problem);
    ASSERT_TRUE(analysis) << problem.toStdString();
    EXPECT_EQ(analysis->AnalysisType(), an_Combined);
    EXPECT_EQ(analysis->AlluviumAnalysis()->ReadingCount(), 8);
    EXPECT_EQ(analysis->GrainAddon()->DIN18196(), QStringLiteral("SU"));
    // No table is passed: the call is made for its calculation, before the calculated values are
    // read.
    analysis->GetMessVals(nullptr, true);
    TYClass_GrainCalcs* calcs = analysis->GrainCalcs();
    // The group is derived anew here, whereas the check above reads the one stored with the
    // analysis; both must agree.
    EXPECT_EQ(calcs->CalcDIN18196(analysis->GrainAddon()->Roll(), analysis->GrainAddon()->Flow()),
              QStringLiteral("SU"));
    EXPECT_EQ(analysis->CalculateReportValues(QStringLiteral("$%GRAINExNr$ $%GRAINDIN18196$")),
              QStringLiteral("D2-P1 SU"));

    // MakeGrainSerie draws the points of GetMessVals.
    QuarvoPtr<TYClass_QuarvoObject> demo2 = start.LoadLocation(*db, QStringLiteral("Demo 2"));
    ASSERT_TRUE(demo2);
    TSeriesRequest request;
    request.Object = demo2.get();
    auto drawn = TYClass_GrainMain::CreateResultTable();
    auto areas = TY_Quarvo::CreateRoot<TYClass_GrainConfCurveAreas>();
    auto poly = TY_Quarvo::CreateRoot<TYClass_PolyCurve>();
    MakeGrainSerie(*list, request, QuarvoDemoDatabaseName, sample, *drawn, areas.get(), poly.get(), true);
    auto expected = TYClass_GrainMain::CreateResultTable();
    analysis->GetMessVals(expected.get(), true);
    // Compared without a tolerance, as both tables come from the same stored analysis.
    EXPECT_EQ(Rows(*drawn), Rows(*expected));
    // Nine sieves and eight readings, the pan adding no point. The count also rules out that two
    // empty tables passed as equal.
    EXPECT_EQ(drawn->GetRecordCount(), 17);

    QString why;
    const QJsonObject oracle = OracleDValues(why);
    const int at = QuarvoDatabases()->IndexOf(db.get());
    // The list was given its own pointer to the object db owns. Releasing the removed entry leaves
    // db as the one owner, and this has to happen before the skip below can return.
    if (at >= 0) QuarvoDatabases()->AtDelete(at).release();
    if (oracle.isEmpty()) GTEST_SKIP() << "no oracle: " << why.toStdString();
    // 10 % lies between the 60 s and 120 s readings (about 10.06 and 9.29 %), the other four
    // between sieves, so d10 is the value that tests the hydrometer part.
    for (int n : {10, 30, 50, 60, 90})
        EXPECT_NEAR(calcs->D(n), oracle[QStringLiteral("d%1").arg(n)].toDouble(), 1e-5) << "d" << n;
}

}  // namespace
