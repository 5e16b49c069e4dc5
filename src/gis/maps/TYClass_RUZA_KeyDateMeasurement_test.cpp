// The values nearest a key date on every database system (SQLite in the
// plain run; PostgreSQL, MariaDB and Firebird in the server suites): the
// nearer value wins even a month away, a tie goes to the earlier date,
// values outside the tolerance stay out, and a measuring point without a
// location is counted but not placed; the run conditions.
#include "gis/maps/TYClass_RUZA_KeyDateMeasurement.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"

#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <map>

namespace {

// Set while the program starts, before main runs. GoogleTest owns the environment from then on,
// sets it up before the first test and deletes it itself.
const auto* const KeyDateServers = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class TKeyDateBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        MapsTest::RegisterMapClasses();
    }
    // SMPTIME is left out, so the time of these records counts as 0 and the date alone decides
    // between them.
    void Insert(int SmpID, const char* Invid, QDate Date, double PH)
    {
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, SMPDATE, PH) VALUES (:S, :I, :D, :P)")
                              .arg(Table(QStringLiteral("MES_W01TAB01"))),
                          {{QStringLiteral("S"), SmpID},
                           {QStringLiteral("I"), QString::fromLatin1(Invid)},
                           {QStringLiteral("D"), Date},
                           {QStringLiteral("P"), PH}});
    }
    void Location(int LocID, const char* Invid, double X, double Y, const char* Name)
    {
        // The project and EPSG code are the same for each location, so the coordinates passed in
        // must be metres in EPSG 25832.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, EPSG, LONGNAME) "
                           "VALUES ('AAA001', :L, :I, :X, :Y, 25832, :N)")
                .arg(Table(QStringLiteral("LOC_LOCREG"))),
            {{QStringLiteral("L"), LocID},
             {QStringLiteral("I"), QString::fromLatin1(Invid)},
             {QStringLiteral("X"), X},
             {QStringLiteral("Y"), Y},
             {QStringLiteral("N"), QString::fromLatin1(Name)}});
    }
    // INVID -> (PH, SMPDATE text) of the result layer.
    std::map<QString, double> Values(const TGisVectorLayer& Layer)
    {
        // Keyed by INVID, so the comparison in the test does not depend on the order of the
        // features.
        std::map<QString, double> values;
        Layer.ForEach([&](qint64, OGRFeature& F) {
            values[QString::fromUtf8(F.GetFieldAsString("INVID"))] = F.GetFieldAsDouble("PH");
            return true;
        });
        return values;
    }
    TestResourceTable texts;
    MapsTest::TViewer Preview;
};

class KeyDateSystems : public DatabaseTest::OnSystemUnderTest<TKeyDateBase> {};

}  // namespace

TEST_F(KeyDateSystems, TheNearestValueWithinTheToleranceAtItsLocation)
{
    ASSERT_TRUE(Add("W01"));
    Location(1, "AAA0010001???000", 500100, 5700100, "B1");
    Location(2, "AAA0010002???000", 500200, 5700200, "B2");
    Location(3, "AAA0010003???000", 500300, 5700300, "B3");
    // B1: 30 days before and 4 days before; B2: 2 days either side; B3:
    // only 41 days after; AAA0010009 has no location.
    Insert(1, "AAA0010001GWM001", QDate(2024, 2, 4), 7.0);
    // This later record is nearer, at 4 days against 30. Ranking by the day of the month or by
    // insertion order would not test the same thing.
    Insert(2, "AAA0010001GWM001", QDate(2024, 3, 1), 7.4);
    Insert(3, "AAA0010002GWM001", QDate(2024, 3, 7), 6.9);
    // The earlier date is inserted after 7 March on purpose: both are 2 days from the key date,
    // and the winner must come from the date, not from the row read first.
    Insert(4, "AAA0010002GWM001", QDate(2024, 3, 3), 6.1);
    // The first day outside a tolerance of 40, so it checks the excluded upper bound of the
    // statement.
    Insert(5, "AAA0010003GWM001", QDate(2024, 4, 15), 8.0);
    Insert(6, "AAA0010009GWM001", QDate(2024, 3, 5), 5.5);

    QuarvoPtr<TYClass_RUZA_KeyDateMeasurement> generator =
        TY_Quarvo::CreateRoot<TYClass_RUZA_KeyDateMeasurement>();
    EXPECT_EQ(generator->Tolerance(), 1);
    generator->SetDatabase(db.get());
    generator->SetPreviewGIS(&Preview);
    double key = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, key));
    generator->SetReferenceDate(key);
    EXPECT_EQ(generator->KeyDateText(), QStringLiteral("05.03.2024"));
    generator->SetTolerance(40);
    generator->SetParameterName(QStringLiteral("W01:PH"));
    ASSERT_EQ(generator->CanExecuteHintText(), QString());
    int done = 0;
    // Execute returns after the work is done, so the count can be checked right after it without
    // an event loop.
    generator->OnDone = [&] { ++done; };
    generator->Execute();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(generator->Running());
    QString message;
    generator->GetFinishedMessage(message);
    // Three measuring points have a value in the range: B1, B2 and AAA0010009. The last has no
    // location, which leaves two on the map.
    EXPECT_EQ(message, GetResStringFmt(10306, {QStringLiteral("2 / 3")})) << message.toStdString();
    ASSERT_TRUE(generator->Result());
    EXPECT_EQ(Values(*generator->Result()),
              (std::map<QString, double>{{QStringLiteral("AAA0010001GWM001"), 7.4},
                                         {QStringLiteral("AAA0010002GWM001"), 6.1}}));
    // The first feature is B1 because the results are written in the order of their INVID.
    const OGRFeature* first = generator->Result()->Feature(generator->Result()->UIDs().front());
    EXPECT_STREQ(first->GetFieldAsString("LONGNAME"), "B1");
    const OGRPoint* point = first->GetGeometryRef()->toPoint();
    EXPECT_DOUBLE_EQ(point->getX(), 500100);
    EXPECT_DOUBLE_EQ(point->getY(), 5700100);
    EXPECT_TRUE(generator->CanSaveData());
    TFileSuggestions suggestions;
    generator->GetSuggestionSaveFileNames(suggestions);
    EXPECT_EQ(suggestions.at(0)->FileName, GetResString(10305) + QStringLiteral(" (W01:PH)"));

    // Tolerance 0: only the key date itself.
    generator->SetTolerance(0);
    // A second run on the same generator must replace the first result. On 5 March itself only
    // AAA0010009 has a value, so one is found and none placed, yet the empty layer can still be
    // saved.
    generator->Execute();
    generator->GetFinishedMessage(message);
    EXPECT_EQ(message, GetResStringFmt(10306, {QStringLiteral("0 / 1")}));
    EXPECT_TRUE(generator->CanSaveData());
    // The viewer belongs to the fixture and the generator merely refers to it, so the link is cut
    // before the generator goes.
    generator->SetPreviewGIS(nullptr);
}

TEST_F(KeyDateSystems, RunConditions)
{
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_RUZA_KeyDateMeasurement> generator =
        TY_Quarvo::CreateRoot<TYClass_RUZA_KeyDateMeasurement>();
    EXPECT_EQ(generator->CanExecuteHintText(), GetResString(10307));  // no database
    generator->SetDatabase(db.get());
    // The cases follow the order of the checks, each getting past the one before: no descriptor,
    // unknown type, refused type, unknown field, field that is not numeric, and a parameter that
    // can run.
    const struct {
        const char* Parameter;
        QString Hint;
    } cases[] = {
        {"PH", GetResStringFmt(6852, {QString()})},
        {"X99:PH", GetResStringFmt(6852, {QStringLiteral("X99")})},
        {"L01:NO3", GetResString(10308)},
        {"W01:NOPE", GetResStringFmt(10330, {QStringLiteral("NOPE")})},
        {"W01:NOTE", GetResString(10331)},
        {"W01:COND", QString()},
    };
    for (const auto& c : cases) {
        generator->SetParameterName(QString::fromLatin1(c.Parameter));
        EXPECT_EQ(generator->CanExecuteHintText(), c.Hint) << c.Parameter;
    }
}

TEST_F(KeyDateSystems, TheNumericParametersOfTheSmallDataModelAreTheChoices)
{
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("L01"));
    QuarvoPtr<TYClass_RUZA_KeyDateMeasurement> generator =
        TY_Quarvo::CreateRoot<TYClass_RUZA_KeyDateMeasurement>();
    // Without a database the list is empty rather than an error.
    EXPECT_TRUE(generator->NumericParameterNames().isEmpty());
    generator->SetDatabase(db.get());
    // NOTE is missing because it is not numeric, and L01 because its data model is refused; PH and
    // COND keep the order of the description.
    EXPECT_EQ(generator->NumericParameterNames(),
              (QStringList{QStringLiteral("W01:PH"), QStringLiteral("W01:COND")}));
}
