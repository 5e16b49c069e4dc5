// The automatic import of a parameter text on the demo database: the
// records written and the report, the report of a text that names an
// unknown data type, the files a caller may name, the login kept out of the
// report, and the result posted back with code 48.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/main/Quarvo_MainCodes.h"

using namespace MesImportTest;

namespace {

// Fixture for runs of the automatic import. Each test builds a parameter text with Params(), runs
// it with RunWith() and checks the result, the stored record count and the report file. The import
// object stays in Function after the run, so a test can still look into it, as the password test
// does with ReportLines.
class AutoImport : public MesImportFixture {
protected:
    void TearDown() override
    {
        // The import object works on the fixture's Databases, so it has to go before the base
        // class takes its own state down.
        Function.reset();
        MesImportFixture::TearDown();
    }
    // Builds the parameter text. AExtra lands at the end of [Params], just before [DataSource], so
    // each of its lines must bring its own line break, or the next section header would be glued
    // to it. The multi-argument arg() replaces all places in one pass, so a percent sign in a file
    // name is not taken for another place.
    QString Params(const QString& ADataType, const QString& ADataFile, const QString& AReport,
                   const QString& AExtra = QString())
    {
        return QStringLiteral("[Params]\r\nDatabase=%1\r\nDatType=%2\r\nImpType=CSV\r\nImpDatFile=%3\r\n"
                              "ImpRepFile=%4\r\n%5[DataSource]\r\nMesPointLink=POINT\r\n"
                              "[MesPointLink]\r\n%6=Well 1\r\n[ParameterLink]\r\nPH=PH\r\nCOND=COND\r\n"
                              "NOTE=NOTE\r\n")
            .arg(QuarvoDemoDatabaseName, ADataType, ADataFile, AReport, AExtra, Demo1);
    }
    // Makes a fresh import object for each call, so the runs of a loop share no state. The clock
    // is fixed at 2 January 2026, 03:04:05, which makes dates in report names and lines
    // predictable.
    TQuarvoMesAutoImportResult RunWith(const QString& AParams)
    {
        Function = std::make_unique<TFunc_MesAutoImport>();
        Function->YOMDB_Databases = Databases;
        Function->Clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); };
        Function->SetParams(AParams);
        return Function->Run();
    }
    // Reads a report as lines. A file that cannot be opened gives an empty list, so the size
    // checks of the callers fail instead of an index.
    QStringList Report(const QString& AFile)
    {
        QFile f(AFile);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        // The line break at the end of the file gives one empty last piece: "a", break, "b", break
        // splits into a, b and an empty text. Just that piece is dropped; blank lines inside the
        // report stay and count.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    std::unique_ptr<TFunc_MesAutoImport> Function;
};

}  // namespace

TEST_F(AutoImport, AParameterTextImportsItsFileAndWritesTheReport)
{
    const size_t before = StoredTW1();
    const TQuarvoMesAutoImportResult result = RunWith(
        Params(QStringLiteral("TW1"), QStringLiteral("lab-semicolon.csv"), QStringLiteral("day/report.txt"),
               QStringLiteral("Username=demo\r\nPassword=s3cr3t-pw\r\n")));
    EXPECT_TRUE(result.Success) << result.Message.toStdString();
    EXPECT_EQ(result.Message, QStringLiteral("Data import completed."));
    EXPECT_EQ(StoredTW1(), before + 2);
    EXPECT_EQ(result.ReportFile, ReportFolder + QStringLiteral("/day/report.txt"));
    const QStringList report = Report(result.ReportFile);
    // Guards first() and at(size - 2) below, which need enough lines.
    ASSERT_GE(report.size(), 6);
    // "Start: " has 7 characters, so the line is compared with this prefix plus its own rest.
    EXPECT_EQ(report.first(), QStringLiteral("Start: ") + report.first().mid(7));
    // The fixed clock may be written with the year first (2026) or the day first (02); both pass.
    EXPECT_TRUE(report.first().startsWith(QStringLiteral("Start: 2026")) ||
                report.first().startsWith(QStringLiteral("Start: 02")))
        << report.first().toStdString();
    EXPECT_TRUE(report.filter(QStringLiteral("Data import completed.")).size() == 1);
    // The end line is the last but one, so one more line follows it.
    EXPECT_TRUE(report.at(report.size() - 2).startsWith(QStringLiteral("End: ")));
    EXPECT_TRUE(report.filter(QStringLiteral("s3cr3t-pw")).isEmpty()) << "the password is never written";
}

TEST_F(AutoImport, AnUnknownDataTypeGivesTheReportOfItsProblemAndWritesNothing)
{
    const size_t before = StoredTW1();
    std::vector<TQuarvoMainMessage> posted;
    // The receiver holds a reference to the local vector, so it is taken away again below before
    // any ASSERT can leave the test.
    SetQuarvoMainMessageReceiver([&posted](const TQuarvoMainMessage& M) { posted.push_back(M); });
    Function = std::make_unique<TFunc_MesAutoImport>();
    Function->YOMDB_Databases = Databases;
    Function->SetParams(
        Params(QStringLiteral("NOPE"), QStringLiteral("lab-semicolon.csv"), QStringLiteral("unknown.txt")));
    bool focus = true;
    // Goes through ExecuteModalOK instead of RunWith(), because the posted message is part of what
    // is checked here.
    Function->ExecuteModalOK(focus);
    Turn();
    SetQuarvoMainMessageReceiver(nullptr);
    EXPECT_EQ(StoredTW1(), before);
    const QStringList report = Report(ReportFolder + QStringLiteral("/unknown.txt"));
    ASSERT_EQ(report.size(), 6) << report.join(u'|').toStdString();
    EXPECT_TRUE(report[0].startsWith(QStringLiteral("Start: ")));
    // The rule under the start line is as long as that line, but at most 50 characters: 26
    // characters give 26 signs, 60 would give 50.
    EXPECT_EQ(report[1], QString(report[0].size(), QLatin1Char('=')).left(50));
    EXPECT_EQ(report[2], QStringLiteral("The data type 'NOPE' is unknown!"));
    EXPECT_EQ(report[3], QString());
    EXPECT_TRUE(report[4].startsWith(QStringLiteral("End: ")));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].Code, QuarvoCodeTryCloseMethod);
    EXPECT_EQ(posted[0].Param, CWT_MesAutoImport);
    // The pointer form of any_cast gives null for another payload type instead of throwing, so the
    // assertion can report it.
    const auto* result = std::any_cast<TQuarvoMesAutoImportResult>(&posted[0].Payload);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->Success);
    EXPECT_EQ(result->Message, QStringLiteral("The data type 'NOPE' is unknown!"));
}

TEST_F(AutoImport, OnlyFilesInsideTheConfiguredFoldersAreUsed)
{
    const size_t before = StoredTW1();
    // One refused run: the two file names given, and the part of the message that must name the
    // refused one.
    struct TCase {
        QString DataFile;
        QString Report;
        QString Refused;
    };
    // Three cases refuse the data file and the last one the report file. The second starts with an
    // existing folder and climbs out from there, so a check of the path's beginning alone would
    // accept it.
    const TCase cases[] = {
        {QStringLiteral("../elsewhere.csv"), QStringLiteral("r1.txt"), QStringLiteral("../elsewhere.csv")},
        {Lab + QStringLiteral("/../../x.csv"), QStringLiteral("r2.txt"), QStringLiteral("/../../x.csv")},
        {QStringLiteral("/etc/hostname"), QStringLiteral("r3.txt"), QStringLiteral("/etc/hostname")},
        {QStringLiteral("lab-semicolon.csv"), QStringLiteral("../outside.txt"),
         QStringLiteral("../outside.txt")},
    };
    for (const TCase& c : cases) {
        const TQuarvoMesAutoImportResult result =
            RunWith(Params(QStringLiteral("TW1"), c.DataFile, c.Report));
        EXPECT_FALSE(result.Success) << c.DataFile.toStdString();
        EXPECT_TRUE(result.Message.contains(c.Refused)) << result.Message.toStdString();
        EXPECT_TRUE(result.Message.contains(QStringLiteral("outside the folder")))
            << result.Message.toStdString();
        // Holds for the last case as well: when the report name itself is refused, the report is
        // still placed in the report folder.
        EXPECT_TRUE(result.ReportFile.startsWith(ReportFolder + QLatin1Char('/')))
            << "the report stays inside";
    }
    EXPECT_FALSE(QFile::exists(Folders.filePath(QStringLiteral("outside.txt"))));
    EXPECT_EQ(StoredTW1(), before);

    // A link inside the import folder that leads out is refused too.
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), ImportFolder + QStringLiteral("/etc")));
    // The text "etc/hostname" has no step upwards, so it can be refused only when the link is
    // followed to its target.
    const TQuarvoMesAutoImportResult linked =
        RunWith(Params(QStringLiteral("TW1"), QStringLiteral("etc/hostname"), QStringLiteral("r4.txt")));
    EXPECT_TRUE(linked.Message.contains(QStringLiteral("outside the folder")))
        << linked.Message.toStdString();
}

TEST_F(AutoImport, WithoutAReportFileTheReportGoesToTheReportFolder)
{
    // Two conditions at once: the data file is missing and no report name is given. The failed run
    // must still write a report, under a name made from the clock: 2026-01-02 03:04:05 gives
    // 20260102-030405.
    const TQuarvoMesAutoImportResult result =
        RunWith(Params(QStringLiteral("TW1"), QStringLiteral("missing.csv"), QString()));
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.Message.contains(QStringLiteral("does not exist"))) << result.Message.toStdString();
    EXPECT_EQ(result.ReportFile, ReportFolder + QStringLiteral("/MesAutoImport-20260102-030405.txt"));
    EXPECT_TRUE(Report(result.ReportFile).filter(QStringLiteral("does not exist")).size() == 1);
}

TEST_F(AutoImport, AFailedOpeningNeverShowsThePassword)
{
    // The database name is exchanged in the finished text, so the login lines stay in it while the
    // opening fails. The password is then looked for in the message, the lines in memory and the
    // file.
    const QString text =
        Params(QStringLiteral("TW1"), QStringLiteral("lab-semicolon.csv"), QStringLiteral("r.txt"),
               QStringLiteral("Username=demo\r\nPassword=s3cr3t-pw\r\n"))
            .replace(QuarvoDemoDatabaseName, QStringLiteral("NoSuchDatabase"));
    const TQuarvoMesAutoImportResult result = RunWith(text);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.Message.contains(QStringLiteral("s3cr3t-pw")));
    EXPECT_TRUE(Function->ReportLines.filter(QStringLiteral("s3cr3t-pw")).isEmpty());
    EXPECT_FALSE(Report(result.ReportFile).join(u'\n').contains(QStringLiteral("s3cr3t-pw")));
}

TEST_F(AutoImport, AReadOnlyDatabaseIsRefused)
{
    const size_t before = StoredTW1();
    Db().YDODatabase()->StatusFlags |= dbsf_QueriesOnly;
    const TQuarvoMesAutoImportResult result =
        RunWith(Params(QStringLiteral("TW1"), QStringLiteral("lab-semicolon.csv"), QStringLiteral("ro.txt")));
    // The flag belongs to the fixture's database, so it is removed right after the run and the
    // records are counted in the usual state.
    Db().YDODatabase()->StatusFlags &= ~quint32(dbsf_QueriesOnly);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Message, QStringLiteral("The database or the project is write protected !"));
    EXPECT_EQ(StoredTW1(), before);
}

TEST_F(AutoImport, AnEmptySourceReportsThatThereIsNothingToImport)
{
    QFile empty(ImportFolder + QStringLiteral("/empty.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Just the heading line: the file exists and can be read but holds no record, which must give
    // another message than a missing file.
    empty.write("POINT;DATE;PH\r\n");
    // Closing writes the buffered text out before the import opens the same file.
    empty.close();
    const size_t before = StoredTW1();
    const TQuarvoMesAutoImportResult result =
        RunWith(Params(QStringLiteral("TW1"), QStringLiteral("empty.csv"), QStringLiteral("empty.txt")));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Message, QStringLiteral("There are no data records that can be imported."));
    EXPECT_EQ(Report(result.ReportFile).filter(QStringLiteral("There are no data records")).size(), 1);
    EXPECT_EQ(StoredTW1(), before);
}
