// The Ovrel water-level import: the line rules of the ".dat" files, the
// neighbour test against a reference that sorts its key list again after
// every reading, and the import into the data type "WST" on a new SQLite
// file and, in the server suites, on each database server.
#include "commands/customer/Meth_OvrelImportWstRun.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Expected fields of one reading, given as literals. MNR is compared as a number and the rest as
// text, so "2.5" would not match "2.50"; an empty literal stands for a field the parser left
// empty.
struct TReadingText {
    qint32 MNR;
    const char* Date;
    const char* Time;
    const char* Depth;
    const char* Level;
    const char* Temperature;
};

// Uses EXPECT rather than ASSERT, so one wrong field does not hide the others; the line goes into
// each message because the caller loops over a table of cases.
void ExpectReading(const TWaterLevelReading& R, const TReadingText& E, const QString& Line)
{
    EXPECT_EQ(R.MNR, E.MNR) << Line.toStdString();
    EXPECT_EQ(R.SMPDATE, QString::fromLatin1(E.Date)) << Line.toStdString();
    EXPECT_EQ(R.SMPTIME, QString::fromLatin1(E.Time)) << Line.toStdString();
    EXPECT_EQ(R.WASSPROK, QString::fromLatin1(E.Depth)) << Line.toStdString();
    EXPECT_EQ(R.WASSPNHN, QString::fromLatin1(E.Level)) << Line.toStdString();
    EXPECT_EQ(R.TW, QString::fromLatin1(E.Temperature)) << Line.toStdString();
}

TEST(WaterLevelParser, TheFieldsOfOneLineInBothFormats)
{
    struct TCase {
        bool SEN;
        const char* Line;
        TReadingText Expected;
    };
    // Depth and level are written in hundredths, the temperature in tenths: 250 gives "2.50",
    // 12345 gives "123.45", 125 gives "12.5" and -3 gives "-0.3". The fifth field is the level
    // after a "SEN" line and the temperature without one. Two blanks part fields as one does, and
    // a temperature of 0 comes out empty.
    const TCase cases[] = {
        {true, "7 01.02.2020 10:00 250 12345", {7, "01.02.2020", "10:00", "2.50", "123.45", ""}},
        {true, "7  01.02.2020 10:00 250 12345", {7, "01.02.2020", "10:00", "2.50", "123.45", ""}},
        // Three blanks leave an empty field: the time.
        {true, "7 01.02.2020   250 12345 0", {7, "01.02.2020", "", "2.50", "123.45", ""}},
        {false, "7 01022020 1000 250 125", {7, "01.02.2020", "10:00", "2.50", "", "12.5"}},
        {false, "7  01022020 1000 250", {7, "01.02.2020", "10:00", "2.50", "", ""}},
        {false, "7 01022020 1000 250 0", {7, "01.02.2020", "10:00", "2.50", "", ""}},
        {false, "12 29022024 0730 -15 -3", {12, "29.02.2024", "07:30", "-0.15", "", "-0.3"}},
    };
    for (const TCase& c : cases) {
        // The header goes in front because the first line decides the format. After "SEN", date
        // and time are written with separators, otherwise as bare digits.
        QStringList lines;
        if (c.SEN) lines << QStringLiteral("SEN logger 4");
        lines << QString::fromLatin1(c.Line);
        const TWaterLevelFile file = WaterLevelParser::ParseLines(lines);
        EXPECT_EQ(file.SENFormat, c.SEN);
        EXPECT_TRUE(file.Refused.isEmpty()) << c.Line << ": " << file.Refused.join(u'|').toStdString();
        ASSERT_EQ(file.Readings.size(), 1) << c.Line;
        ExpectReading(file.Readings[0], c.Expected, QString::fromLatin1(c.Line));
    }
}

TEST(WaterLevelParser, LinesThatHoldNoReadingAreNamedAndTheRestIsRead)
{
    struct TCase {
        bool SEN;
        const char* Line;
        const char* Reason;
    };
    // Without "SEN" four fields are enough, with it five are needed. "1.5" is refused although it
    // is a number, because values are whole counts of hundredths; 2575 fails as hour 25 and minute
    // 75.
    const TCase cases[] = {
        {false, "7 01022020 1000", "zu wenige Felder"},
        {true, "7 01.02.2020 10:00 250", "zu wenige Felder"},
        {false, "7 31022020 1000 250", "Datum ungültig"},
        {true, "7 31.02.2020 10:00 250 100", "Datum ungültig"},
        // Three blanks before the date: the empty field takes its place.
        {false, "7   01022020 1000 250", "Datum ungültig"},
        {false, "7 01022020 2575 250", "Uhrzeit ungültig"},
        {true, "7 01.02.2020 10:00 2x5 100", "Wert ist keine Zahl"},
        {true, "7 01.02.2020 10:00 250 1.5", "Wert ist keine Zahl"},
        {false, "7 01022020 1000 abc", "Wert ist keine Zahl"},
        {false, "P7 01022020 1000 250", "keine MNR"},
    };
    for (const TCase& c : cases) {
        QStringList lines;
        if (c.SEN) lines << QStringLiteral("SEN");
        // A good line of MNR 9 in the same format is added, to show that a refused line neither
        // stops the parser nor spoils the other one.
        lines << QString::fromLatin1(c.Line)
              << QString::fromLatin1(c.SEN ? "9 01.01.2021 00:00 1 2" : "9 01012021 0000 1");
        const TWaterLevelFile file = WaterLevelParser::ParseLines(lines);
        ASSERT_EQ(file.Refused.size(), 1) << c.Line;
        // The message quotes the refused line unchanged. The reason is decoded as UTF-8 because of
        // its umlaut, which Latin-1 would turn into two characters.
        EXPECT_EQ(file.Refused[0], QStringLiteral("Zeile nicht eingelesen (") + QString::fromUtf8(c.Reason) +
                                       QStringLiteral("): ") + QString::fromLatin1(c.Line));
        ASSERT_EQ(file.Readings.size(), 1) << c.Line;
        EXPECT_EQ(file.Readings[0].MNR, 9);
    }
}

TEST(WaterLevelParser, LinesAreSortedWithoutCaseCommentsSkippedAndDuplicatesTakenOnce)
{
    // Seven lines go in and three readings come out: the header, the "#" line, the empty line and
    // the second copy of "7 02.01.2020" yield none.
    const TWaterLevelFile file = WaterLevelParser::ParseLines(
        {QStringLiteral("SEN"), QStringLiteral("7 02.01.2020 10:00 1 1"),
         QStringLiteral("# 7 03.01.2020 10:00 1 1"), QStringLiteral("10 01.01.2020 10:00 1 1"),
         QStringLiteral("7 01.01.2020 10:00 1 1"), QString(), QStringLiteral("7 02.01.2020 10:00 1 1")});
    QStringList order;
    for (const TWaterLevelReading& r : file.Readings)
        order << QString::number(r.MNR) + u' ' + r.SMPDATE;
    // Text order: "10" before "7", the day before the month.
    EXPECT_EQ(order, (QStringList{QStringLiteral("10 01.01.2020"), QStringLiteral("7 01.01.2020"),
                                  QStringLiteral("7 02.01.2020")}));
    // Skipped lines are not errors: comment, empty line and repeated line leave no message.
    EXPECT_TRUE(file.Refused.isEmpty());
    // A first line that is not "SEN" is data.
    EXPECT_EQ(WaterLevelParser::ParseLines({QStringLiteral("sen 01012020 1000 1")}).Refused.size(), 1);
}

TEST(WaterLevelParser, OnlyDatFilesAreRead)
{
    QTemporaryDir dir;
    for (const char* name : {"a.dat", "b.DAT", "c.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is opened without QIODevice::Text, so CR LF reaches the disk on every platform
        // and the reader has to cope with the CR behind the header and the last field.
        f.write("SEN\r\n7 01.01.2020 10:00 100 200\r\n");
    }
    EXPECT_EQ(WaterLevelParser::ParseFile(dir.filePath(QStringLiteral("a.dat"))).Readings.size(), 1);
    EXPECT_EQ(WaterLevelParser::ParseFile(dir.filePath(QStringLiteral("b.DAT"))).Readings.size(), 1);
    // Another suffix gives an empty result without an error, whereas a missing ".dat" file throws.
    EXPECT_TRUE(WaterLevelParser::ParseFile(dir.filePath(QStringLiteral("c.txt"))).Readings.isEmpty());
    EXPECT_THROW(WaterLevelParser::ParseFile(dir.filePath(QStringLiteral("none.dat"))), std::exception);
    // An empty time counts as midnight. The date is turned round to year, month, day, so that keys
    // sorted as text are in time order.
    EXPECT_EQ(WaterLevelParser::Key(QStringLiteral("07.03.2021"), QString()),
              QStringLiteral("20210307 00:00"));
}

// ---- The neighbour test ------------------------------------------------------------------------

TEST(WaterLevelPlausibility, TheToleranceGrowsWithTheDaysBetweenTheReadings)
{
    // Neighbour holds the date of the reading being checked, not that of the stored one, which
    // stays at 01.01.2020.
    struct TCase {
        const char* Neighbour;
        const char* Level;
        bool Plausible;
    };
    // Tolerance 0.10 per day; the neighbour on 01.01.2020 at 10.00.
    const TCase cases[] = {
        {"02.01.2020", "10.10", true},  {"02.01.2020", "10.11", false}, {"01.01.2020", "9.90", true},
        {"11.01.2020", "11.00", true},  {"11.01.2020", "11.01", false}, {"03.01.2020", "10.20", true},
        {"03.01.2020", "10.21", false},
    };
    for (const TCase& c : cases) {
        // Each case needs a new checker, because a checked reading joins the key list and would be
        // a neighbour in the next case.
        PlausibilityChecker checker(0.10);
        checker.AddExisting(QStringLiteral("20200101 00:00"),
                            {1, QStringLiteral("01.01.2020"), QStringLiteral("10.00")});
        const QString date = QString::fromLatin1(c.Neighbour);
        const QString key = WaterLevelParser::Key(date, QStringLiteral("12:00"));
        const auto result =
            checker.Check(key, {0, date, QString::fromLatin1(c.Level)}, date + QStringLiteral(" 12:00  "));
        // On 11.01.2020 ten days have passed, so 10 * 0.10 = 1.00 is allowed: 11.00 passes and
        // 11.01 fails. On the same day the allowance is that of one day, 0.10, and not zero.
        EXPECT_EQ(result.Plausible, c.Plausible) << c.Neighbour << " " << c.Level;
        EXPECT_EQ(result.Compared, 1);
        EXPECT_EQ(result.Lines.isEmpty(), c.Plausible);
    }
    PlausibilityChecker checker(0.10);
    checker.AddExisting(QStringLiteral("20200101 00:00"),
                        {1, QStringLiteral("01.01.2020"), QStringLiteral("10.00")});
    const auto failed = checker.Check(QStringLiteral("20200102 08:00"),
                                      {0, QStringLiteral("02.01.2020"), QStringLiteral("10.50")},
                                      QStringLiteral("02.01.2020 08:00  "));
    ASSERT_EQ(failed.Lines.size(), 1);
    // The caller's text opens the line. The difference is formatted with the default locale, so
    // the expected text is built the same way and also holds where the decimal sign is a comma;
    // the import value is quoted as it came.
    EXPECT_EQ(failed.Lines[0], QStringLiteral("02.01.2020 08:00    Importwert: 10.50 / Differenz: ") +
                                   QLocale().toString(0.5, 'f', 2) + QStringLiteral(" / zum 01.01.2020"));
}

TEST(WaterLevelPlausibility, AStoredNeighbourWithoutLevelIsReadFromTheDatabase)
{
    QList<qint64> asked;
    // Stands in for the database query and logs each SMPID asked for, so the test can tell how
    // often a level is fetched.
    PlausibilityChecker checker(0.5, [&](qint64 SMPID) {
        asked << SMPID;
        return QStringLiteral("20.00");
    });
    checker.AddExisting(QStringLiteral("20200101 00:00"), {41, QStringLiteral("01.01.2020"), QString()});
    const auto result = checker.Check(QStringLiteral("20200102 00:00"),
                                      {0, QStringLiteral("02.01.2020"), QStringLiteral("21.00")}, QString());
    // 20.00 from the callback against 21.00 differs by 1.00 after one day, which is more than the
    // 0.5 allowed.
    EXPECT_FALSE(result.Plausible);
    EXPECT_EQ(asked, QList<qint64>{41});
    // Read once: the neighbour keeps the level.
    checker.Check(QStringLiteral("20200101 12:00"),
                  {0, QStringLiteral("01.01.2020"), QStringLiteral("20.10")}, QString());
    // The second reading lies between the other two, so the stored one is its neighbour again, and
    // the list must still hold a single request.
    EXPECT_EQ(asked, QList<qint64>{41});
}

// The Part's order taken literally: the keys sorted again after every
// reading, the neighbours found by bisection of that list.
struct TReferenceResult {
    // One entry for each reading in input order, true for plausible, so it can be compared
    // directly with the checker's results.
    QList<bool> Marks;
    int Compared = 0;
};

// Dates runs parallel to Readings, whose pairs are key and level. Sorting the whole list for each
// new key is slow but keeps the logic plain, which is what a reference needs.
TReferenceResult ReferencePlausibility(const QList<std::pair<QString, double>>& Readings,
                                       const QStringList& Dates, double Tolerance)
{
    TReferenceResult out;
    QStringList keys;
    QHash<QString, std::pair<double, QString>> values;
    for (qsizetype i = 0; i < Readings.size(); ++i) {
        const QString key = Readings[i].first;
        const double level = Readings[i].second;
        // A tolerance of zero switches the test off: the reading is not marked, not compared and
        // not entered as a neighbour.
        if (Tolerance <= 0) {
            out.Marks << false;
            continue;
        }
        // A repeated key keeps the level of its first reading. The later one is still tested with
        // its own level, against the keys on both sides and not against the first reading.
        if (!values.contains(key)) {
            keys << key;
            values.insert(key, {level, Dates[i]});
            std::sort(keys.begin(), keys.end());
        }
        // The key is in the list by now, so lower_bound lands exactly on it and std::next(at)
        // below stays within the list.
        const auto at = std::lower_bound(keys.begin(), keys.end(), key);
        bool failed = false;
        const QDate date = QDate::fromString(Dates[i], QStringLiteral("dd.MM.yyyy"));
        auto compare = [&](const QString& Other) {
            ++out.Compared;
            const auto& [otherLevel, otherDate] = values[Other];
            const qint64 d =
                std::llabs(date.daysTo(QDate::fromString(otherDate, QStringLiteral("dd.MM.yyyy"))));
            // Readings of one day or of two successive days get a single allowance; after that it
            // grows, so three days at 0.05 allow 0.15. The 1e-9 keeps a difference equal to the
            // allowance from failing through binary rounding.
            const double allowed = d < 2 ? Tolerance : d * Tolerance;
            if (std::fabs(level - otherLevel) > allowed + 1e-9) failed = true;
        };
        // At most one neighbour on each side is compared. A reading without neighbours, such as
        // the first one of a filter, is plausible.
        if (at != keys.begin()) compare(*std::prev(at));
        if (std::next(at) != keys.end()) compare(*std::next(at));
        out.Marks << !failed;
    }
    return out;
}

TEST(WaterLevelPlausibility, TheOrderedKeyListMarksAsTheListSortedAfterEveryReading)
{
    // 2,000 readings over 4 filters in the file's text order (day first),
    // with repeated dates and jumps that fail.
    QRandomGenerator random(250);
    // The generator has a fixed seed, so each run tests the same lines. The header is needed
    // because they carry a level in the fifth field.
    QStringList lines{QStringLiteral("SEN")};
    for (int filter = 0; filter < 4; ++filter)
        for (int i = 0; i < 500; ++i) {
            // Drawing 500 readings from 400 days makes repeated dates certain and repeated keys
            // possible.
            const QDate date = QDate(2020, 1, 1).addDays(random.bounded(400));
            // In hundredths: levels from 100.00 to 100.59, of which about one in twenty lies 5.00
            // higher.
            const int level = 10000 + random.bounded(60) + (random.bounded(20) == 0 ? 500 : 0);
            lines << QStringLiteral("%1 %2 %3:%4 100 %5")
                         .arg(filter + 1)
                         .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                         .arg(random.bounded(24), 2, 10, QLatin1Char('0'))
                         .arg(random.bounded(2) * 30, 2, 10, QLatin1Char('0'))
                         .arg(level);
        }
    const TWaterLevelFile file = WaterLevelParser::ParseLines(lines);
    // Not exactly 2,000, since equal lines are taken once.
    ASSERT_GT(file.Readings.size(), 1900);
    for (const double tolerance : {0.05, 0.0}) {
        int marks = 0, compared = 0, referenceMarks = 0, referenceCompared = 0;
        for (int filter = 1; filter <= 4; ++filter) {
            // One checker for each filter, because levels of different filters must not be
            // compared.
            PlausibilityChecker checker(tolerance);
            QList<std::pair<QString, double>> readings;
            QStringList dates;
            QList<bool> got;
            for (const TWaterLevelReading& r : file.Readings) {
                if (r.MNR != filter) continue;
                const QString key = WaterLevelParser::Key(r.SMPDATE, r.SMPTIME);
                readings.append({key, r.WASSPNHN.toDouble()});
                dates << r.SMPDATE;
                // The readings come in text order, which jumps in time: 01.12.2020 stands before
                // 02.01.2020. Later readings therefore land between earlier ones, and insertion in
                // the middle of the key list is covered too.
                const auto result = checker.Check(key, {0, r.SMPDATE, r.WASSPNHN}, QString());
                got << result.Plausible;
                compared += result.Compared;
            }
            const TReferenceResult reference = ReferencePlausibility(readings, dates, tolerance);
            EXPECT_EQ(got, reference.Marks) << "filter " << filter;
            marks += int(got.count(true));
            referenceMarks += int(reference.Marks.count(true));
            referenceCompared += reference.Compared;
        }
        EXPECT_EQ(marks, referenceMarks);
        EXPECT_EQ(compared, referenceCompared);
        // Guards the test data: at 0.05 both outcomes have to occur, or equal lists would prove
        // little.
        if (tolerance > 0) {
            EXPECT_GT(marks, 100);
            EXPECT_LT(marks, int(file.Readings.size()));
        } else {
            EXPECT_EQ(marks, 0);
            EXPECT_EQ(compared, 0);
        }
    }
}

// ---- The import ---------------------------------------------------------------------------------

using namespace MeasurementsDatabaseTesting;

// Setup shared by the SQLite and the server suite: a measurement description with the type "WST",
// its tables and a table of filters, plus helpers that store, import and read back. The derived
// fixtures choose the database.
class WaterLevelImportBase : public DatabaseTest::PreparedDatabaseTestBase {
public:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        RegisterQuarvoObjectsClasses();
    }
    void InstallService() override
    {
        system = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        TYClass_MeasurementDataType* w = AddDataType(*system->DataTypes(), QStringLiteral("WST"));
        // The scales decide what can be stored: two decimals for depth and level, one for the
        // temperature. GEPRUEFT takes the mark "G" of a plausible reading.
        AddGroup(*w, QStringLiteral("G1"),
                 {{"WASSPROK", "N", 10, 2},
                  {"WASSPNHN", "N", 10, 2},
                  {"TW", "N", 10, 1},
                  {"GEPRUEFT", "C", 2, 0}});
        w->SetGUID(QStringLiteral("{DT-WST}"));
        // The type "FIL" carries "WST", in line with the INVTYPE that Stored writes and the list
        // SetUp passes when it adds the data type.
        auto* fil = system->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        fil->SetDescriptor(QStringLiteral("FIL"));
        fil->DataTypes()->AddString(QStringLiteral("WST"));
        // The service gets a plain pointer while the fixture stays the owner, so the description
        // must live until RemoveService has taken it out again.
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(system.get());
        RegisterQuarvoMeasurementDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoMeasurementDatabaseServices();
        TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
    }
    void DropTables() override
    {
        // Covers the filter table made in SetUp and the tables of the type. A table added to the
        // fixture has to be named here too, or it stays behind on a server.
        QStringList names{QStringLiteral("LOC_S3ASBFI")};
        for (const char* suffix : {"TAB01", "TAB02", "VAL01", "TXT01", "DAT01"})
            names.append(QStringLiteral("MES_WST") + QString::fromLatin1(suffix));
        DropTablesAndSystemTables(names);
    }
    void SetUp() override
    {
        DatabaseTest::PreparedDatabaseTestBase::SetUp();
        // A base SetUp that failed or skipped still returns to this point, and db may then not be
        // usable.
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(
            *db, system->DATATYPE_ROOT_FindDataType(QStringLiteral("WST")), 0, {}, {QStringLiteral("FIL")}));
        // The import finds its points here: INVHYAS holds the MNR as text, INVID the id the
        // readings are stored under, INVTOLER the tolerance per day and INVMBEG the height from
        // which the depth is subtracted.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE ") + Table(QStringLiteral("LOC_S3ASBFI")) +
                          QStringLiteral(" (INVHYAS VARCHAR(20), INVID VARCHAR(40), INVTOLER NUMERIC(10,3), "
                                         "INVMBEG NUMERIC(10,3))"));
    }
    TYClass_MeasurementDataType& Type()
    {
        return *MeasurementDescriptionOf(*db)->DATATYPE_ROOT_FindDataType(QStringLiteral("WST"));
    }
    void Filter(int MNR, const QString& INVID, double Tolerance, double Height)
    {
        Link().ExecuteSQL(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("LOC_S3ASBFI")) +
                              QStringLiteral(" (INVHYAS, INVID, INVTOLER, INVMBEG) VALUES (:M, :I, :T, :H)"),
                          {{QStringLiteral("M"), QString::number(MNR)},
                           {QStringLiteral("I"), INVID},
                           {QStringLiteral("T"), Tolerance},
                           {QStringLiteral("H"), Height}});
    }
    // A stored reading of the filter; its SMPID.
    qint64 Stored(const QString& INVID, const QString& Date, const QString& Time, const QString& Level)
    {
        // Inserts through MesRecordAction and reads the id from the same record afterwards. Depth,
        // temperature and mark are left unset, so such a reading shows empty places in Readings.
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(Type(), true);
        TYClass_Table* t = holder->LoadedDataTypeTable();
        TYClass_Record* r = t->AppendRecord();
        r->SetValue(t->FindFieldIndex(QStringLiteral("INVID")), INVID);
        r->SetValue(t->FindFieldIndex(QStringLiteral("INVTYPE")), QStringLiteral("FIL"));
        r->SetValue(t->FindFieldIndex(QStringLiteral("SMPDATE")), Date);
        r->SetValue(t->FindFieldIndex(QStringLiteral("SMPTIME")), Time);
        r->SetValue(t->FindFieldIndex(QStringLiteral("WASSPNHN")), Level);
        TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>()->MesRecordAction(*db, Type(), *r, tecmd_insert,
                                                                              0);
        return r->GetValue(mrf_SMPID).toLongLong();
    }
    // "key depth level mark SMPID" of the filter's readings, by key; "-"
    // for a reading without level.
    QStringList Readings(const QString& INVID)
    {
        // Loads into a new holder, so the result shows what the database has and not what a run
        // still held in memory.
        QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        holder->InitializeDataType(Type(), true);
        holder->LoadDataType(*db, Type(), QString(), nullptr, nullptr, 0, INVID);
        TYClass_Table* t = holder->LoadedDataTypeTable();
        QStringList out;
        for (int i = 0; i < t->RecordCount(); ++i) {
            TYClass_Record* r = t->GetRecord(i);
            const auto v = [&](const char* F) {
                return r->GetValue(t->FindFieldIndex(QString::fromLatin1(F)));
            };
            const QString depth = v("WASSPROK");
            // Numbers are formatted again so that the text does not depend on how a database
            // returns them. A reading with a level alone and SMPID 41 becomes "20200101 10:00
            // 97.00  41"; the double blanks are the empty depth and the empty mark.
            out << WaterLevelParser::Key(v("SMPDATE"), v("SMPTIME")) + u' ' +
                       (depth.isEmpty() ? QString() : QString::number(depth.toDouble(), 'f', 2)) + u' ' +
                       (v("WASSPNHN").isEmpty() ? QStringLiteral("-")
                                                : QString::number(v("WASSPNHN").toDouble(), 'f', 2)) +
                       u' ' + v("GEPRUEFT").trimmed() + u' ' + v("SMPID");
        }
        // The strings begin with the key, so text order is time order and a test can address a
        // reading by its position.
        out.sort();
        return out;
    }
    TWaterLevelImportCount Run(const QStringList& Lines, bool Replace = false)
    {
        TWaterLevelImportOptions options;
        options.Replace = Replace;
        options.FileName = QStringLiteral("/data/pegel.dat");
        options.Start = QDateTime(QDate(2026, 5, 4), QTime(8, 0));
        options.OnReadingWritten = OnWritten;
        return OVREL_RunImportWst(Protocol, *db, WaterLevelParser::ParseLines(Lines), options);
    }
    // Compares whole lines, so the text must be given complete, with its blanks and number
    // formats.
    bool Has(const QString& Line) const { return Protocol.Lines().contains(Line); }

    QuarvoPtr<TYClass_MeasurementDescription> system;
    // Run does not clear it itself; a test that runs twice calls Clear before it looks for lines
    // of the second run.
    TPTO_Protokoll Protocol;
    // Throwing from this callback is how a test makes a point fail halfway.
    std::function<void(const TWaterLevelReading&)> OnWritten;
};

// What both fixtures check: five points, the third failing after its
// first reading (a replacement) was written.
void FaultInTheThirdPointLeavesItAsItWas(WaterLevelImportBase& T)
{
    for (int p = 1; p <= 5; ++p)
        T.Filter(p, QStringLiteral("F%1").arg(p), 0.5, 100.0);
    // The stored 50.00 is far from the imported 99.00, so a replacement that outlived the fault
    // would show.
    T.Stored(QStringLiteral("F3"), QStringLiteral("01.01.2020"), QStringLiteral("10:00"),
             QStringLiteral("50.00"));
    const QStringList before = T.Readings(QStringLiteral("F3"));
    QStringList lines{QStringLiteral("SEN")};
    for (int p = 1; p <= 5; ++p)
        for (const char* date : {"01.01.2020", "02.01.2020"})
            lines << QStringLiteral("%1 %2 10:00 100 9900").arg(p).arg(QString::fromLatin1(date));
    int writtenOf3 = 0;
    T.OnWritten = [&](const TWaterLevelReading& R) {
        // Throws at the second reading of point 3. By then the one of 01.01. has replaced the
        // stored reading and the one of 02.01. is new, so both an update and an insert have to be
        // undone.
        if (R.MNR == 3 && ++writtenOf3 == 2) throw std::runtime_error("disk full");
    };
    const TWaterLevelImportCount count = T.Run(lines, true);
    EXPECT_EQ(count.FailedPoints, QStringList{QStringLiteral("3")});
    // Four points with two new readings each; what point 3 wrote before the fault is not counted.
    EXPECT_EQ(count.New, 8);
    EXPECT_EQ(writtenOf3, 2);
    // The strings include level, mark and SMPID, so the old row must be back under its old id.
    EXPECT_EQ(T.Readings(QStringLiteral("F3")), before);
    for (int p : {1, 2, 4, 5})
        EXPECT_EQ(T.Readings(QStringLiteral("F%1").arg(p)).size(), 2) << p;
    EXPECT_TRUE(
        T.Has(QStringLiteral("Die Messwerte der Messstelle 3 wurden nicht gespeichert; ihre Daten sind "
                             "unverändert:")));
    EXPECT_TRUE(T.Has(QStringLiteral("disk full")));
}

class WaterLevelImport : public DatabaseTest::OnNewSQLiteFile<WaterLevelImportBase> {};

TEST_F(WaterLevelImport, AFaultInOnePointLeavesItsReadingsAsBeforeAndTheOthersImported)
{
    FaultInTheThirdPointLeavesItAsItWas(*this);
}

class CustomerCommandsSystemsWaterLevel : public DatabaseTest::OnSystemUnderTest<WaterLevelImportBase> {
protected:
    void SetUp() override
    {
        // Tested before the base class runs, so that without a configured server the test is
        // skipped and does not fail on the connection.
        if (DatabaseTest::SystemUnderTest().ConnectionString.isEmpty())
            GTEST_SKIP() << "no database of the system under test";
        DatabaseTest::OnSystemUnderTest<WaterLevelImportBase>::SetUp();
    }
};

TEST_F(CustomerCommandsSystemsWaterLevel, AFaultInOnePointLeavesItsReadingsAsBeforeOnTheServer)
{
    FaultInTheThirdPointLeavesItAsItWas(*this);
}

TEST_F(WaterLevelImport, NewKeptAndReplacedReadingsWithTheLevelDerivedAndMarked)
{
    Filter(7, QStringLiteral("F7"), 0.10, 100.0);
    const qint64 kept = Stored(QStringLiteral("F7"), QStringLiteral("01.01.2020"), QStringLiteral("10:00"),
                               QStringLiteral("97.00"));
    // The level is height minus depth, as in 100.00 - 2.90 = 97.10. The last two dates of point 7
    // are out of order here; the parser sorts them, so 06.01. is checked before 09.01.
    const QStringList lines{QStringLiteral("7 01012020 1000 250"),   // stored: kept
                            QStringLiteral("7 02012020 1000 290"),   // 97.10: within 0.10 of 97.00
                            QStringLiteral("7 09012020 1000 0"),     // depth 0: no level
                            QStringLiteral("7 06012020 1000 400"),   // 96.00: too far from 97.10
                            QStringLiteral("8 01012020 1000 100")};  // no such point
    const TWaterLevelImportCount count = Run(lines);
    // New are the readings of 02.01., 06.01. and 09.01. The kept one counts as not imported, while
    // the line of point 8 enters neither number.
    EXPECT_EQ(count.New, 3);
    EXPECT_EQ(count.NotImported, 1);
    EXPECT_EQ(count.Updated, 0);
    EXPECT_EQ(count.UnknownPoints, QStringList{QStringLiteral("8")});
    const QStringList stored = Readings(QStringLiteral("F7"));
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored[0], QStringLiteral("20200101 10:00  97.00  ") + QString::number(kept));
    EXPECT_TRUE(stored[1].startsWith(QStringLiteral("20200102 10:00 2.90 97.10 G ")))
        << stored[1].toStdString();
    // An implausible reading is stored all the same, just without "G": four days allow 0.40, but
    // 97.10 - 96.00 is 1.10.
    EXPECT_TRUE(stored[2].startsWith(QStringLiteral("20200106 10:00 4.00 96.00  ")))
        << stored[2].toStdString();
    EXPECT_TRUE(stored[3].startsWith(QStringLiteral("20200109 10:00 0.00 -  "))) << stored[3].toStdString();
    EXPECT_TRUE(Has(QStringLiteral("06.01.2020 10:00    Importwert: 96.00 / Differenz: ") +
                    QLocale().toString(1.1, 'f', 2) + QStringLiteral(" / zum 02.01.2020")));
    EXPECT_TRUE(Has(GetResStringFmt(7588, {QStringLiteral("8")}) + QStringLiteral(": ")));
    EXPECT_TRUE(Has(QStringLiteral("New data records: 3")));
    EXPECT_TRUE(Has(QStringLiteral("Data records not imported: 1")));
    EXPECT_TRUE(Has(QStringLiteral("Options: Existing data record is kept")));
    EXPECT_TRUE(Has(QStringLiteral("Import file:/data/pegel.dat")));
    EXPECT_TRUE(Readings(QStringLiteral("F8")).isEmpty());

    // Replace: the stored reading keeps its SMPID and takes the new values.
    Protocol.Clear();
    const TWaterLevelImportCount again = Run({QStringLiteral("7 01012020 1000 300")}, true);
    EXPECT_EQ(again.Updated, 1);
    EXPECT_EQ(again.New, 0);
    // Depth 3.00 gives 97.00, which is 0.10 from the 97.10 of the next day and so just within the
    // tolerance; the replaced reading thereby gains the mark it did not have.
    EXPECT_EQ(Readings(QStringLiteral("F7"))[0],
              QStringLiteral("20200101 10:00 3.00 97.00 G ") + QString::number(kept));
    EXPECT_TRUE(Has(QStringLiteral("Options: Existing data record will be exchanged")));

    // Two readings of one date and time in one file: the first is taken.
    const TWaterLevelImportCount twice =
        Run({QStringLiteral("7 20012020 1000 300"), QStringLiteral("7 20012020 1000 310")}, true);
    // Replace does not apply within one file: 300 sorts before 310, so depth 3.00 stays and the
    // second line counts as not imported.
    EXPECT_EQ(twice.New, 1);
    EXPECT_EQ(twice.NotImported, 1);
    EXPECT_EQ(twice.FailedPoints, QStringList());
    EXPECT_TRUE(
        Readings(QStringLiteral("F7")).last().startsWith(QStringLiteral("20200120 10:00 3.00 97.00 ")));
}

TEST_F(WaterLevelImport, AToleranceOfZeroMarksNothing)
{
    Filter(3, QStringLiteral("F3"), 0, 50.0);
    const TWaterLevelImportCount count =
        Run({QStringLiteral("3 01012020 1000 100"), QStringLiteral("3 02012020 1000 101")});
    // The levels 49.00 and 48.99 are close, yet nothing is marked: a tolerance of zero turns the
    // test off and does not ask for equal levels.
    EXPECT_EQ(count.New, 2);
    EXPECT_EQ(count.Plausible, 0);
    for (const QString& r : Readings(QStringLiteral("F3")))
        EXPECT_FALSE(r.contains(QStringLiteral(" G "))) << r.toStdString();
}

TEST_F(WaterLevelImport, WithoutTheDataTypeNothingIsWritten)
{
    Filter(3, QStringLiteral("F3"), 0, 50.0);
    // The tables stay in place and just the description loses its types, so the missing "WST" is
    // what makes the run fail.
    MeasurementDescriptionOf(*db)->DataTypes()->FreeAll();
    EXPECT_THROW(Run({QStringLiteral("3 01012020 1000 100")}), EQuarvoError);
    // The error has to come before the first protocol line, so that a run that cannot start leaves
    // no partial report.
    EXPECT_TRUE(Protocol.Lines().isEmpty());
}

}  // namespace
