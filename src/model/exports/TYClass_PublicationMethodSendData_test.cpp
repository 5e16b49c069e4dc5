// The data transfer method: the archive of a SQLite database file is a
// consistent copy (checked by Python's zipfile and sqlite3), the
// configuration archive carries no password, and the modes and refusals.
#include "model/exports/TYClass_PublicationMethodSendData.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "model/publications/ExportNodeTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <thread>

namespace {

// A string literal cannot itself be a template argument, so the text needs a named array with
// static storage.
constexpr char SendNoProject[] = "";
using TSendNode = TExportTestNode<pubq_CanSendData, SendNoProject>;

// Runs Script with "python3 -c"; Args arrive there as sys.argv[1] and up. Standard output comes
// back followed by standard error, so a failed Python assert puts its traceback into the compared
// text and shows up in the test message.
QString Python(const QString& Script, const QStringList& Args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList({QStringLiteral("-c"), Script}) + Args);
    // waitForFinished() also returns false when the process could not start, so "timeout" stands
    // for a missing python3 as well as for more than 4 seconds.
    if (!p.waitForFinished(4000)) return QStringLiteral("timeout");
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Method holds plain pointers to Node and to the database. Both are declared before it, so they
// are destroyed after it.
class SendDataMethod : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The closing slash matters: the tests build the expected paths by appending the archive
        // name directly to Target.
        Target = Dir.filePath(QStringLiteral("out/"));
        QDir().mkpath(Target);
        Node.ClassID = QuarvoPublicationNode_Database;
        // A slash cannot stand in a file name, so this caption also tests the replacement: the
        // archive is expected as "a_b.ZIP".
        Node.Caption = QStringLiteral("a/b");
        Method->YOMClass = &Node;
        Method->FolderName = Target;
        // Comes after the node is set, because InitMethod() derives DataSendMode from the node's
        // class.
        Method->InitMethod();
    }
    // Gives the same connection string to the database's settings and to those of its physical
    // link. The link is created first, as YDODatabase() is used right after.
    void UseDatabase(const QString& ConnectionString)
    {
        Db->SetDatabaseName(QStringLiteral("Geo"));
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
        Db->Settings()->SetConnectionString(ConnectionString);
        Db->YDODatabase()->Settings()->SetConnectionString(ConnectionString);
        Method->Database = Db.get();
    }

    QTemporaryDir Dir;
    QString Target;
    TSendNode Node;
    QuarvoPtr<TYClass_Database> Db = TY_Quarvo::CreateRoot<TYClass_Database>();
    QuarvoPtr<TYClass_PublicationMethodSendData> Method =
        TY_Quarvo::CreateRoot<TYClass_PublicationMethodSendData>();
};

// The archive "a_b.ZIP" holds one entry, the database file by its name: a
// copy that passes the integrity check and holds every row committed
// before the copy, while a second connection keeps writing in WAL mode.
TEST_F(SendDataMethod, TheArchiveHoldsAConsistentCopyOfTheSQLiteFile)
{
    const QString file = Dir.filePath(QStringLiteral("site.db"));
    // Qt registers connections by name for the whole process, and adding a name twice replaces the
    // first connection. A fresh UUID keeps this one apart from the others.
    const QString writerName = QUuid::createUuid().toString();
    {
        QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName);
        w.setDatabaseName(file);
        ASSERT_TRUE(w.open());
        QSqlQuery q(w);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        // Stops this connection from checkpointing on its own, so the committed rows are still in
        // the WAL file when this block ends. A bare copy of the main file at that point would miss
        // them.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, V TEXT)")));
        ASSERT_TRUE(w.transaction());
        for (int i = 0; i < 2000; ++i)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T (V) VALUES ('before %1')").arg(i)));
        ASSERT_TRUE(w.commit());
    }
    UseDatabase(QStringLiteral("DriverID=SQLite;Database=") + file);

    // The writer adds rows while the copy runs; they live only in the WAL.
    std::atomic<bool> stop{false};
    // The thread opens a connection of its own, since a QSqlDatabase connection may only be used
    // in the thread that created it.
    std::thread writer([&] {
        {
            // The inner block destroys own and q before removeDatabase() is called below; Qt warns
            // about a connection that is removed while handles to it still exist.
            QSqlDatabase own =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writerName + QStringLiteral("t"));
            own.setDatabaseName(file);
            own.open();
            QSqlQuery q(own);
            // Lets an insert wait up to 5 seconds for a lock held by someone else instead of
            // failing at once.
            q.exec(QStringLiteral("PRAGMA busy_timeout=5000"));
            // The upper bound ends the thread even if the flag were never set; normally stop ends
            // it soon after the copy.
            for (int i = 0; i < 100000 && !stop; ++i)
                q.exec(QStringLiteral("INSERT INTO T (V) VALUES ('during')"));
            own.close();
        }
        QSqlDatabase::removeDatabase(writerName + QStringLiteral("t"));
    });
    Method->Execute();
    // Stop and join come before the first assertion. A failing ASSERT returns from the test, and
    // destroying a std::thread that was not joined terminates the program.
    stop = true;
    writer.join();
    // The first connection has been open until here, as leaving its block dropped only the
    // handles. SQLite checkpoints the WAL when the last connection closes, so closing it before
    // the copy would move the rows into the main file and take the point out of the test.
    QSqlDatabase::database(writerName).close();
    QSqlDatabase::removeDatabase(writerName);

    ASSERT_EQ(Method->WrittenFiles, QStringList({Target + QStringLiteral("a_b.ZIP")}));
    // testzip() returns None when the checksum of every entry is right. Only the 'before' rows are
    // counted, because the number of 'during' rows in the copy depends on timing.
    const QString check = Python(
        QStringLiteral("import sys,zipfile,sqlite3,os\n"
                       "z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None\n"
                       "print(z.namelist())\n"
                       "p=os.path.join(sys.argv[2],'copy.db'); open(p,'wb').write(z.read('site.db'))\n"
                       "c=sqlite3.connect(p)\n"
                       "print(c.execute('PRAGMA integrity_check').fetchone()[0])\n"
                       "print(c.execute(\"SELECT COUNT(*) FROM T WHERE V LIKE 'before%'\").fetchone()[0])\n"),
        {Target + QStringLiteral("a_b.ZIP"), Dir.path()});
    // One line per print: the only entry, the integrity result, and the 2000 rows inserted with i
    // from 0 to 1999.
    EXPECT_EQ(check, QStringLiteral("['site.db']\nok\n2000"));
}

TEST_F(SendDataMethod, AServerDatabaseHasNoFileToSend)
{
    UseDatabase(QStringLiteral("DriverID=PG;Server=localhost;Database=geo;User_Name=u;Password=p"));
    try {
        Method->Execute();
        ADD_FAILURE() << "sent";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("server"))) << e.Message().toStdString();
    }
    // A refused run must leave nothing behind, not even an empty archive.
    EXPECT_TRUE(QDir(Target).isEmpty());
}

// The node decides the mode; all but the database mode need an MS Access
// transfer database, which cannot be written here.
TEST_F(SendDataMethod, ProjectQueryAndObjectModesGiveTheAccessReadOnlyError)
{
    // Each row pairs a node class with the mode it must lead to. A documents node falls under the
    // database mode too.
    struct Case {
        quint16 NodeClass;
        TSendDataMode Mode;
    } cases[] = {{QuarvoPublicationNode_Project, tsdm_Project},
                 {QuarvoPublicationNode_ObjectQuery, tsdm_Query},
                 {QuarvoPublicationNode_Object, tsdm_Location},
                 {QuarvoPublicationNode_Documents, tsdm_Database}};
    for (const Case& c : cases) {
        Node.ClassID = c.NodeClass;
        // Runs again for each row, since the mode is only derived anew from the changed class
        // here.
        Method->InitMethod();
        EXPECT_EQ(Method->DataSendMode, c.Mode) << c.NodeClass;
        // No database is attached in this test, so for the database mode only the mapping is
        // checked.
        if (c.Mode == tsdm_Database) continue;
        try {
            Method->Execute();
            ADD_FAILURE() << "sent";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
            EXPECT_TRUE(e.Errors().contains(GetResString(6030)));
        }
    }
    EXPECT_TRUE(QDir(Target).isEmpty());
}

// The checks before a run: the folder, and in query mode 1 to 9998 results.
TEST_F(SendDataMethod, TheRunNeedsAFolderAndAtMost9998QueryResults)
{
    // Refusal is the number that CheckBeforeExecute() must return, with 0 for a permitted run. The
    // rows lie on both sides of the limits: 0 and 1, 9998 and 9999 results. In database mode 0
    // results are no obstacle, and the last row has a valid count, so its refusal can only come
    // from the folder.
    struct Case {
        TSendDataMode Mode;
        bool Folder;
        int Results;
        quint16 Refusal;
    } cases[] = {{tsdm_Database, false, 0, 10450}, {tsdm_Database, true, 0, 0},
                 {tsdm_Query, true, 0, 5480},      {tsdm_Query, true, 1, 0},
                 {tsdm_Query, true, 9998, 0},      {tsdm_Query, true, 9999, 8352},
                 {tsdm_Query, false, 5, 10450}};
    for (const Case& c : cases) {
        Method->DataSendMode = c.Mode;
        // The "nowhere/" folder is never created by this test.
        Method->FolderName = c.Folder ? Target : Dir.filePath(QStringLiteral("nowhere/"));
        EXPECT_EQ(Method->CheckBeforeExecute(c.Results), c.Refusal) << c.Results;
        // A refusal sets Cancel and a permitted run clears it. As the first row is refused and the
        // second is not, a value left over from the previous check would fail here.
        EXPECT_EQ(Method->Cancel, c.Refusal != 0);
    }
}

// The configuration archive: the folders and the ini file, no password
// anywhere (keys and connection strings), the other settings kept.
TEST_F(SendDataMethod, TheConfigurationArchiveCarriesNoPassword)
{
    const QString data = Dir.filePath(QStringLiteral("data"));
    for (const char* f : {"CONFIG", "QUERYDEF", "SOURCE", "SYSLIB"})
        QDir().mkpath(data + QLatin1Char('/') + QLatin1String(f));
    // ASSERT_TRUE needs a function that returns void, and it leaves only this lambda, not the
    // test. The file is closed when f goes out of scope.
    const auto write = [](const QString& Path, const QByteArray& Text) {
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text);
    };
    // The password stands both inside a connection string, with another setting after it, and
    // under keys of its own. This file has CRLF line ends and the next one LF, so both forms are
    // covered.
    write(data + QStringLiteral("/QUARVO.INI"),
          "[Database\\Geo]\r\nConnectionString=DriverID=PG;Server=h;User_Name=geo;Password=Hunter2Secret;"
          "Database=g\r\nPassword=Hunter2Secret\r\nPWD=Hunter2Secret\r\nLanguage=EN\r\n");
    write(data + QStringLiteral("/CONFIG/db.ini"),
          "[X]\nUser_Name=geo\nPassword=Hunter2Secret\nColour=red\n");
    write(data + QStringLiteral("/QUERYDEF/q.yqd"), "query");
    write(data + QStringLiteral("/SYSLIB/dbtemplate04.sys"), "template");

    UseDatabase(QStringLiteral("DriverID=SQLite;Database=") + Dir.filePath(QStringLiteral("site.db")));
    {
        QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cfgtest"));
        w.setDatabaseName(Dir.filePath(QStringLiteral("site.db")));
        ASSERT_TRUE(w.open());
        // SQLite writes the database file only with the first change, so a table is created to
        // have a real file for the data archive.
        QSqlQuery(w).exec(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
        w.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cfgtest"));
    Method->IncludeConfig = true;
    // Points the method at the test's own folders and ini file. SOURCE is listed but stays empty.
    Method->ConfigurationSources = [&] {
        return TQuarvoConfigurationSources{
            data,
            {data + QStringLiteral("/SYSLIB"), data + QStringLiteral("/CONFIG"),
             data + QStringLiteral("/QUERYDEF"), data + QStringLiteral("/SOURCE")},
            data + QStringLiteral("/QUARVO.INI")};
    };
    QString warning;
    Method->OnWarning = [&](const QString& W) { warning = W; };
    Method->Execute();
    const QString archive = Target + GetResString(2712) + QStringLiteral(".ZIP");
    // The data archive comes first, the configuration archive second.
    ASSERT_EQ(Method->WrittenFiles.size(), 2);
    EXPECT_EQ(Method->WrittenFiles[1], archive);
    EXPECT_FALSE(warning.isEmpty());
    // Every entry is searched for the password and for "User_Name", so the user names must be gone
    // as well. The language, the server and the colour must still be there.
    const QString check =
        Python(QStringLiteral(
                   "import sys,zipfile\n"
                   "z=zipfile.ZipFile(sys.argv[1])\n"
                   "print(sorted(z.namelist()))\n"
                   "print(any(b'Hunter2' in z.read(n) or b'User_Name' in z.read(n) for n in z.namelist()))\n"
                   "i=z.read('QUARVO.INI'); print(b'Language=EN' in i, b'Server=h' in i)\n"
                   "print(b'Colour=red' in z.read('CONFIG/db.ini'))\n"),
               {archive});
    // The names are sorted because their order in the archive does not matter. They are relative
    // to the data folder, and the empty SOURCE folder has no entry.
    EXPECT_EQ(check,
              QStringLiteral("['CONFIG/db.ini', 'QUARVO.INI', 'QUERYDEF/q.yqd', 'SYSLIB/dbtemplate04.sys']\n"
                             "False\nTrue True\nTrue"));
}

// Supplies fixed values, so that the entry name "Site plan.YLO" and its bytes can be compared
// exactly.
class TFakeLayout : public IQuarvoLayoutToSend {
public:
    QString PrintFileName() const override { return QStringLiteral("Site plan"); }
    QByteArray LayoutStream() const override { return QByteArrayLiteral("LAYOUT-STREAM"); }
};

// With "Send current layout." the layout's archive holds "<print name>.YLO"
// with its stream; without it (or without a layout) only the data archive is written.
TEST_F(SendDataMethod, TheLayoutGoesIntoAnArchiveOfItsOwnOnlyWhenChosen)
{
    const QString file = Dir.filePath(QStringLiteral("site.db"));
    {
        QSqlDatabase w = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("layouttest"));
        w.setDatabaseName(file);
        ASSERT_TRUE(w.open());
        QSqlQuery(w).exec(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
        w.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("layouttest"));
    UseDatabase(QStringLiteral("DriverID=SQLite;Database=") + file);
    TFakeLayout layout;
    // Archives counts the data archive too: 1 means that no layout was written, 2 that it was.
    struct Case {
        bool Include;
        bool HasLayout;
        int Archives;
    } cases[] = {{false, true, 1}, {true, false, 1}, {true, true, 2}};
    for (const Case& c : cases) {
        Method->IncludeLayout = c.Include;
        Method->GGrafik = c.HasLayout ? &layout : nullptr;
        // The same method runs three times, so WrittenFiles has to start empty on each run. If it
        // grew, the sizes would be 1, 2 and 4 instead of 1, 1 and 2.
        Method->Execute();
        EXPECT_EQ(Method->WrittenFiles.size(), c.Archives) << c.Include << c.HasLayout;
    }
    // Only the last case writes a layout, so this is its archive.
    const QString check = Python(
        QStringLiteral("import sys,zipfile\n"
                       "z=zipfile.ZipFile(sys.argv[1]); print(z.namelist(), z.read('Site plan.YLO'))\n"),
        {Target + QStringLiteral("Site plan.ZIP")});
    EXPECT_EQ(check, QStringLiteral("['Site plan.YLO'] b'LAYOUT-STREAM'"));
}

}  // namespace
