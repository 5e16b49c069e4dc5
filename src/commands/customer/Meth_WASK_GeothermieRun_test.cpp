// The WASK geothermics tools on a new SQLite file: the petrography
// statistic's counts and its CSV, and the export's guard of its condition,
// which must run before the target is touched.
#include "commands/customer/Meth_WASK_GeothermieRun.h"

#include "core/EQuarvoError.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Creates the two tables the tools read, by hand and with just a few columns, so the tests need no
// registered object type for them. The kind of database is left to the wrapper that derives from
// this class.
class WASKToolsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
    }
    void InstallService() override { RegisterQuarvoDictionaryDatabaseServices(); }
    // Registering null takes the dictionary service out again, so it does not outlive the test
    // that installed it.
    void RemoveService() override { RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr); }
    void DropTables() override
    {
        DropTablesAndSystemTables({QStringLiteral("LOC_MOS2SVDA"), QStringLiteral("LOC_MOS2STAM")});
    }
    void SetUp() override
    {
        DatabaseTest::PreparedDatabaseTestBase::SetUp();
        // A fatal assertion ends only the base's SetUp, not this one, so it has to be asked for
        // before the link is used.
        if (HasFatalFailure()) return;
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE ") + Table(QStringLiteral("LOC_MOS2SVDA")) +
                          QStringLiteral(" (LOCID INTEGER, RECID INTEGER, PETH1 VARCHAR(20))"));
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE ") + Table(QStringLiteral("LOC_MOS2STAM")) +
                          QStringLiteral(" (PRJ_ID VARCHAR(20), LOCID INTEGER, LONGNAME VARCHAR(40), GISGW "
                                         "NUMERIC(10,2))"));
    }
    // Adds one layer row of location 1. A null string is bound as SQL NULL and an empty one as
    // empty text, so a test can store either.
    void Layer(int Record, const QString& Code)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO ") + Table(QStringLiteral("LOC_MOS2SVDA")) +
                QStringLiteral(" (LOCID, RECID, PETH1) VALUES (1, :R, :C)"),
            {{QStringLiteral("R"), Record}, {QStringLiteral("C"), Code.isNull() ? QVariant() : Code}});
    }
};

class WASKTools : public DatabaseTest::OnNewSQLiteFile<WASKToolsBase> {
protected:
    // An empty SQLite file as the export's target.
    QuarvoPtr<TYClass_Database> EmptyTarget()
    {
        const QString path = dir.filePath(QStringLiteral("target.db"));
        DatabaseTest::CreateSQLiteFile(path);
        return DatabaseTest::OpenTestDatabase(QStringLiteral("Target"),
                                              QStringLiteral("DriverID=SQLite;Database=") + path);
    }
    // SQLite lists its tables and indexes in sqlite_master, so 0 means that nothing has been
    // created in the file.
    static int Tables(TYClass_Database& Db)
    {
        return Db.YDODatabase()
            ->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {})
            .toInt();
    }
};

// Of the ten rows, " Ab", "Ab " and "Ab" fall together to 3, while "ab" stays apart because case
// counts. The empty, blank and NULL rows must vanish. "ab" precedes "ab;c" because it was met
// first.
TEST_F(WASKTools, ThePetrographyCodesAreCountedByTheirExactTrimmedText)
{
    int r = 0;
    for (const char* code : {" Ab", "ab", "Ab ", "", "   ", "G", "Ab", "G", "ab;c"})
        Layer(++r, QString::fromLatin1(code));
    // The NULL row, which the array of literals cannot hold.
    Layer(++r, QString());
    const QList<TWASKPetrography> statistic = WASK_CountPetrography(*db);
    QStringList got;
    for (const TWASKPetrography& e : statistic)
        got << e.Code + u'=' + QString::number(e.Count);
    // Most frequent first, equal counts in the order first met.
    EXPECT_EQ(got, (QStringList{QStringLiteral("Ab=3"), QStringLiteral("G=2"), QStringLiteral("ab=1"),
                                QStringLiteral("ab;c=1")}));
    // Only the code that contains the delimiter is quoted, and the empty names leave a trailing
    // delimiter.
    EXPECT_EQ(WASK_PetrographyLines(statistic, QLatin1Char(';')),
              (QStringList{QStringLiteral("Ab;3;"), QStringLiteral("G;2;"), QStringLiteral("ab;1;"),
                           QStringLiteral("\"ab;c\";1;")}));

    const QString file = dir.filePath(QStringLiteral("petro.csv"));
    WASK_SavePetrographyStatistic(*db, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written with the user's separator, so the expected text is built from the same
    // setting instead of a fixed semicolon.
    const QString sep = QuarvoFormatSettings().ListSeparator;
    EXPECT_TRUE(
        QString::fromUtf8(f.readAll()).startsWith(QStringLiteral("Ab") + sep + QStringLiteral("3") + sep));
}

// The four conditions fail at different points: an unknown column and a second statement when the
// selection runs, blank and null text at the guard before it. After each one the target must have
// no tables and the source must still have its row.
TEST_F(WASKTools, AConditionThatDoesNotRunLeavesTheTargetUntouched)
{
    QuarvoPtr<TYClass_Database> target = EmptyTarget();
    const QString registerTable = Table(QStringLiteral("LOC_LOCREG"));
    // The row the second condition would delete; if that statement ran, the count would drop from
    // 1 to 0.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO ") + registerTable +
                      QStringLiteral(" (PRJ_ID, LOCID, LONGNAME) VALUES ('P1', 1, 'B1')"));
    const int registered = Count(registerTable);
    ASSERT_EQ(registered, 1);
    for (const QString& condition :
         {QStringLiteral("NO_SUCH_COLUMN = 1"), QStringLiteral("1=1; DELETE FROM ") + registerTable,
          QStringLiteral("   "), QString()}) {
        EXPECT_THROW(WASK_ExportUsable(*db, *target, condition), std::exception) << condition.toStdString();
        EXPECT_EQ(Tables(*target), 0) << condition.toStdString();
        // Checked apart from the tables, because the export sets this flag before it prepares the
        // database.
        EXPECT_FALSE(target->YDODatabase()->GetUniqueLocationID()) << condition.toStdString();
        EXPECT_EQ(Count(registerTable), registered) << condition.toStdString();
    }
}

// The prepared database serves as source and target at once. The target is checked before the
// condition is used, so it does not matter that LOC_MOS2STAM has no rows.
TEST_F(WASKTools, ATargetThatHoldsObjectsIsRefusedWithTheGermanMessage)
{
    // Caught by hand because the message text is compared; FAIL covers the case that nothing is
    // thrown.
    try {
        WASK_ExportUsable(*db, *db, QStringLiteral("GISGW > 0"));
        FAIL() << "the prepared database was taken as a target";
    } catch (const EQuarvoError& Error) {
        EXPECT_EQ(QString::fromUtf8(Error.what()), QStringLiteral("Die gewählte Datenbank ist nicht leer!"));
    }
}

}  // namespace
