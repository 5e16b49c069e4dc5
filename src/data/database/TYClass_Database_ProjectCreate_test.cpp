// Writing projects: the creation of a project (in an empty database too),
// what a failed creation leaves, the update of a project's values, the
// location list and the customer's project information.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/OpenedDatabaseTest.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/testsupport/RecordingActionWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using DatabaseTest::OpenedDatabaseTest;

// Tests run against the project manager table of a real opened database. Most compare two views:
// the rows, read by plain SQL through the link, and the project list or the open project that the
// database object keeps. A creation or an update has to bring both into line.
class DatabaseProjectCreate : public OpenedDatabaseTest {
protected:
    // The base class has to open the database first, because the table name is asked from it. The
    // first test uses the same name in a second database.
    void SetUp() override
    {
        OpenedDatabaseTest::SetUp();
        table = db->SQL_GetTableName(QStringLiteral("PRJMGR"));
    }
    // The options, the GUID and the extended values stay unset. PROJECT_Create therefore has to
    // make the GUID itself, and a row written from these parameters has 0 in PRJ_OPT. An empty ID
    // is allowed and asks for a generated one.
    static QuarvoPtr<TYClass_ProjectParams> Params(const char* ID, const char* Name)
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(QString::fromLatin1(ID));
        params->SetPrjName(QString::fromLatin1(Name));
        params->SetPrjAlias(QStringLiteral("alias"));
        params->SetPrjAuthor(QStringLiteral("Ann"));
        double date = 0;
        // An EXPECT, because a fatal assertion returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(TryEncodeDate(2024, 3, 9, date));
        params->SetPrjCreateDate(date);
        return params;
    }
    // Counts what is stored, independently of the project list. The condition goes into the
    // statement as it stands, so pass only SQL written in the test.
    qint64 Rows(TYDOBASDatabase& Link, const QString& Condition = QStringLiteral("1=1"))
    {
        return Link
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, Condition))
            .toLongLong();
    }
    // The lines of the error Create raises; empty when it raises none.
    QStringList CreateErrorLines(TYClass_ProjectParams& Params)
    {
        // PROJECT_Create puts its own message 1990 over whatever stopped it, so the first line
        // speaks of the cause and the last one names the project. An exception that is no
        // EQuarvoError is not caught here and fails the test.
        try {
            db->PROJECT_Create(Params);
        } catch (const EQuarvoError& e) {
            return e.Errors();
        }
        return {};
    }

    // Must stay above the settings store: members are built in the order of declaration and
    // destroyed in reverse, so the folder exists before the store takes its path and outlives it.
    const QTemporaryDir settingsFolder;
    ConfigTest::ScopedSettingsStore settings{settingsFolder.path()};
    QString table;
};

TEST_F(DatabaseProjectCreate, AProjectInAnEmptyFileGetsTheSystemTablesAndOneRow)
{
    const QString file = dir.filePath(QStringLiteral("empty.db"));
    DatabaseTest::CreateSQLiteFile(file);
    auto empty = TY_Quarvo::CreateRoot<TYClass_Database>();
    empty->SetDatabaseName(QStringLiteral("Site"));
    empty->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Site"));
    empty->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + file);
    ASSERT_TRUE(empty->QuarvoOpen());
    ASSERT_TRUE(empty->INFO_IsEmptyDatabase());
    // This reading has a purpose beyond the count. PROJECT_Create adds an entry only to a list
    // that has been read already; without this line the lookup further down would read the new row
    // itself and prove nothing about the added entry.
    EXPECT_EQ(empty->GetProjectList()->Count(), 0);

    RecordingActionWindow progress;
    auto params = Params("AB12CD", "Dam");
    empty->PROJECT_Create(*params);
    EXPECT_EQ(progress.Captions, QList<quint32>{2365});
    EXPECT_EQ(progress.Stops, 1);

    TYDOBASDatabase& link = *empty->YDODatabase();
    EXPECT_FALSE(empty->INFO_IsEmptyDatabase());
    for (const TQuarvoSystemTable& system : QuarvoSystemTables()) {
        if (system.Prepared) {
            EXPECT_TRUE(link.TableInDBExists(empty->SQL_GetTableName(system.Descriptor)))
                << system.TableName.toStdString();
        }
    }
    EXPECT_EQ(empty->SYSINFO_ReadDBVersion(), QuarvoDatabaseVersion);

    auto row = TY_Quarvo::CreateRoot<TYClass_Table>();
    link.ReadUnstructuredTableData(
        QStringLiteral("SELECT PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_TYPE, PRJ_OPT, PRJ_USER, "
                       "PRJ_PATH, QUARVOGUID FROM %1")
            .arg(table),
        *row, 0);
    ASSERT_EQ(row->RecordCount(), 1);
    const auto value = [&](const char* Column) {
        return row->GetRecordFieldData(0, row->FindFieldIndex(QString::fromLatin1(Column)));
    };
    EXPECT_EQ(value("PRJ_ID"), QStringLiteral("AB12CD"));
    EXPECT_EQ(value("PRJ_NAME"), QStringLiteral("Dam"));
    EXPECT_EQ(value("PRJ_ALIAS"), QStringLiteral("alias"));
    // The type is a literal in the INSERT and the path is the database's name; neither comes from
    // what Params sets.
    EXPECT_EQ(value("PRJ_TYPE"), QStringLiteral("P"));
    EXPECT_EQ(value("PRJ_OPT"), QStringLiteral("0"));
    EXPECT_EQ(value("PRJ_USER"), QStringLiteral("Ann"));
    EXPECT_EQ(value("PRJ_PATH"), QStringLiteral("Site"));
    EXPECT_TRUE(IsGUIDText(value("QUARVOGUID")));
    EXPECT_EQ(value("QUARVOGUID"), params->PrjGUID()) << "the parameters learn their GUID";

    // The list, read already, has the new project; read anew it has it once.
    const TYClass_ProjectParams* listed =
        empty->GetProjectList()->FindProjectParams(QStringLiteral("AB12CD"));
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->PrjDatabaseName(), QStringLiteral("Site"));
    empty->QuarvoClose();
    ASSERT_TRUE(empty->QuarvoOpen());
    ASSERT_EQ(empty->GetProjectList()->Count(), 1);
    listed = empty->GetProjectList()->ProjectParams(0);
    // The row holds a date without a time of day. 9 March 2024 was encoded without one, so it
    // comes back as the same number.
    EXPECT_EQ(listed->PrjCreateDate(), params->PrjCreateDate());
    EXPECT_EQ(listed->PrjGUID(), params->PrjGUID());
}

TEST_F(DatabaseProjectCreate, ANewerDatabaseIsLeftByteForByteAsItWas)
{
    // The version of a newer program, written past the opened database.
    const QString file = dir.filePath(QStringLiteral("geo.db"));
    // Closed before the other link writes, so that the raised version is met on opening, which is
    // when the database is expected to turn read-only.
    db->QuarvoClose();
    {
        auto raw = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Raw"));
        raw->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(), false);
        raw->ExecuteSQL(
            QStringLiteral("UPDATE QUARVO_SYS_SYSINFO SET INFO_VAL = :V WHERE INFO_DEF = 'DBVERSION'"),
            {{QStringLiteral("V"), QString::number(QuarvoDatabaseVersion + 1)}});
    }
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Taken after the version was raised and before the reopening, so the comparison at the end
    // covers the opening, each refused write and the closing.
    const QByteArray before = bytes();
    ASSERT_TRUE(db->QuarvoOpen());
    ASSERT_TRUE(db->INFO_StateIsReadOnly());
    TYDOBASDatabase& link = Link();
    // Gives 2624 only if the error carries that number and its text is among the lines. An
    // EQuarvoError without the text gives 0, and a write that went through gives 1. PROJECT_Create
    // adds 1990 to the lines, yet the number has to remain that of the cause.
    const auto refused = [](const std::function<void()>& Write) {
        try {
            Write();
        } catch (const EQuarvoError& e) {
            return e.Errors().contains(GetResString(2624)) ? e.GDError() : quint16(0);
        }
        return quint16(1);
    };
    auto params = Params("AB12CD", "Dam");
    EXPECT_EQ(refused([&] { db->PROJECT_Create(*params); }), 2624);
    EXPECT_EQ(CreateErrorLines(*params).last(), QuarvoFormat(GetResString(1990), {"AB12CD", "Dam"}));
    EXPECT_EQ(refused([&] { link.ExecuteSQL(QStringLiteral("DELETE FROM ") + table); }), 2624);
    TYDO_DF_ExecuteCommandSet set;
    set.AddCommand(QStringLiteral("DELETE FROM ") + table);
    EXPECT_EQ(refused([&] { link.YDO_ExecuteCommandSet(set); }), 2624);
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("A"), QStringLiteral("N"), 4, 0);
    EXPECT_EQ(refused([&] { link.CreateTableInDB(fields.get(), QStringLiteral("QUARVO_T_NEW")); }), 2624);
    EXPECT_EQ(refused([&] { link.CheckTableInDB(table, tddl_CheckOrCreate, fields.get()); }), 2624);
    TQuarvoStream blob(QByteArray("x"));
    EXPECT_EQ(refused([&] { link.YDO_PutBlobData(table, QStringLiteral("PRJ_NAME"), QString(), blob); }),
              2624);
    // Reading goes on.
    EXPECT_EQ(db->GetProjectList()->Count(), 0);
    db->QuarvoClose();
    EXPECT_EQ(bytes(), before);
    // SQLite keeps its rollback journal under this name beside the file while a write is pending;
    // none may remain.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

TEST_F(DatabaseProjectCreate, AFailedCreationRaises1990OverItsCauseAndLeavesNoRowNorListEntry)
{
    db->PROJECT_Create(*Params("AB12CD", "Dam"));
    // Reads the list, so that a failed creation that still added its entry would show in the count
    // after the loop.
    ASSERT_EQ(db->GetProjectList()->Count(), 1);
    // A trigger stands in for a database that refuses the row after the
    // checks have passed.
    Link().ExecuteSQL(
        QStringLiteral("CREATE TRIGGER REFUSE BEFORE INSERT ON %1 WHEN NEW.PRJ_NAME = 'Refused' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(table));
    RecordingActionWindow progress;

    struct FailCase {
        const char* ID;
        const char* Name;
        QString Cause;
    };
    const FailCase cases[] = {
        {"AB12CD", "Again", QuarvoFormat(GetResString(1986), {QStringLiteral("AB12CD")})},
        {"ab12cd", "Again", GetResString(2005)},
        {"AB12", "Short", GetResString(2005)},
        {"????AB", "Padded", GetResString(2005)},
        {"ZZ0001", "Refused", QStringLiteral("refused")},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.ID);
        auto params = Params(c.ID, c.Name);
        const QStringList lines = CreateErrorLines(*params);
        // Fatal, since the first and the last line are read next and have to be two different
        // ones.
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines.first().contains(c.Cause)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines.last(),
                  QuarvoFormat(GetResString(1990), {QString::fromLatin1(c.ID), QString::fromLatin1(c.Name)}));
    }
    EXPECT_EQ(Rows(Link()), 1);
    EXPECT_EQ(db->GetProjectList()->Count(), 1);
    EXPECT_EQ(progress.Starts, progress.Stops) << "the progress window closes on failure too";

    // The stored ID is compared without regard to case.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(table));
    // Written by SQL because PROJECT_Create refuses a lower-case ID. The search compares
    // UPPER(PRJ_ID) with the upper-case form of the ID asked for, so "xy0001" blocks "XY0001".
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME) VALUES ('xy0001', 'Old')").arg(table));
    EXPECT_TRUE(CreateErrorLines(*Params("XY0001", "New"))
                    .first()
                    .contains(QuarvoFormat(GetResString(1986), {QStringLiteral("XY0001")})));
    EXPECT_EQ(Rows(Link()), 1);
}

TEST_F(DatabaseProjectCreate, AnEmptyIDIsGeneratedAndTheExtendedValuesGoAfterThePath)
{
    // The extended layout's columns, added after PRJ_PATH, take their values.
    for (const char* column : {"PRJ_REPORT", "PRJ_TITLE"})
        Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 VARCHAR(254)")
                              .arg(table, QString::fromLatin1(column)));
    // A fixed clock, at midnight on 2 January 2005, gives the same generated ID on every run.
    db->SetProjectClock([] { return QDateTime(QDate(2005, 1, 1), QTime(0, 0)).addSecs(86400); });
    auto params = Params("", "Dam");
    // More values than columns: the rest has nowhere to go.
    params->EnhancedProjectParams()->SetText(QStringLiteral("R-1\nTitle\nClient"));
    db->PROJECT_Create(*params);
    EXPECT_EQ(params->PrjID(), QStringLiteral("KI0200"));
    EXPECT_EQ(
        Rows(Link(), QStringLiteral("PRJ_ID = 'KI0200' AND PRJ_REPORT = 'R-1' AND PRJ_TITLE = 'Title'")), 1);
    // The report and title columns alone do not make the table an extended project manager.
    EXPECT_FALSE(db->GetHasZARVIEProjectManager());

    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    const TYClass_ProjectParams* listed = db->GetProjectList()->FindProjectParams(QStringLiteral("KI0200"));
    ASSERT_NE(listed, nullptr);
    // Text() ends each value with CR LF, so this is exactly two values. A GUID taken for an
    // extended value would appear as a third.
    EXPECT_EQ(listed->EnhancedProjectParams()->Text(), QStringLiteral("R-1\r\nTitle\r\n"))
        << "the GUID column added after them is no extended value";

    // A table with the position field is the extended project manager: its
    // preparation completes the extension fields.
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD COLUMN PRJ_GEOPOS VARCHAR(10)").arg(table));
    // PRJMAN_Prepare asks whether the manager is an extended one before it resets the remembered
    // answer, so the database is reopened between adding the column and preparing.
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    db->PRJMAN_Prepare();
    EXPECT_TRUE(db->GetHasZARVIEProjectManager());
    // Naming the columns is enough: the statement fails if one of them is missing.
    EXPECT_NO_THROW(Link().ExecuteSQL(
        QStringLiteral("SELECT PRJ_CLIENT, PRJ_FDCLNT, PRJ_FDCONT, PRJ_FDLTP FROM %1").arg(table)));
}

TEST_F(DatabaseProjectCreate, AnUpdateWritesTheValuesButNotTheOptionsOfTheRightsAndFindsPaddedIDs)
{
    for (const char* column : {"PRJ_REPORT", "PRJ_TITLE"})
        Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 VARCHAR(254)")
                              .arg(table, QString::fromLatin1(column)));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, PRJ_NAME, PRJ_OPT, PRJ_USER) VALUES ('ab', 'Old', 0, "
                       "'Bob')")
            .arg(table));
    ReopenWithRights(7,
                     {QStringLiteral("????AB=1"), QStringLiteral("NEW001=1"), QStringLiteral("HIDE01=32")});
    TYClass_DatabaseProject* open = db->PROJECT_Needed(QStringLiteral("????AB"));
    ASSERT_NE(open, nullptr);
    // The rights make this 1 while the row holds 0. The copy below takes over the 1, so a PRJ_OPT
    // still 0 after the update shows that the options were not written.
    ASSERT_EQ(open->GetProjectParams()->PrjOptions(), 1);

    auto changed = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    // A copy of its own, not the open project's object: the update skips an entry that is the very
    // object passed in, and the checks on the list and the open project would then prove nothing.
    changed->AssignClass(open->GetProjectParams());
    changed->SetPrjName(QStringLiteral("New"));
    changed->SetPrjAuthor(QStringLiteral("Ann"));
    changed->EnhancedProjectParams()->SetText(QStringLiteral("R-2\nT"));
    ASSERT_TRUE(db->PRJMAN_HandleProjectParams(tecmd_update, *changed));

    EXPECT_EQ(
        Rows(Link(), QStringLiteral("PRJ_ID = 'ab' AND PRJ_NAME = 'New' AND PRJ_USER = 'Ann' AND PRJ_OPT = 0 "
                                    "AND PRJ_REPORT = 'R-2' AND PRJ_TITLE = 'T'")),
        1);
    EXPECT_EQ(db->GetProjectList()->FindProjectParams(QStringLiteral("????AB"))->PrjName(),
              QStringLiteral("New"));
    EXPECT_EQ(open->GetProjectName(), QStringLiteral("New"));
    EXPECT_EQ(open->GetProjectParams()->EnhancedProjectParams()->Count(), 2);

    // A project created now joins the list read already as a new reading
    // would give it: its options as the rights say, a hidden one left out.
    db->PROJECT_Create(*Params("NEW001", "New one"));
    db->PROJECT_Create(*Params("HIDE01", "Hidden"));
    EXPECT_EQ(db->GetProjectList()->FindProjectParams(QStringLiteral("NEW001"))->PrjOptions(), 1);
    // Hidden from the list only; its row is written and counts among the three at the end.
    EXPECT_EQ(db->GetProjectList()->FindProjectParams(QStringLiteral("HIDE01")), nullptr);
    EXPECT_EQ(Rows(Link(), QStringLiteral("PRJ_ID = 'NEW001' AND PRJ_OPT = 0")), 1);

    changed->SetPrjID(QStringLiteral("NONE01"));
    // An unknown ID is an answer, false, while a command other than an update is a mistake of the
    // caller and raises before the database is touched.
    EXPECT_FALSE(db->PRJMAN_HandleProjectParams(tecmd_update, *changed));
    EXPECT_THROW(db->PRJMAN_HandleProjectParams(tecmd_delete, *changed), EArgumentOutOfRange);
    EXPECT_EQ(Rows(Link()), 3);
}

TEST_F(DatabaseProjectCreate, TheLocationListReadsTheProjectsLocationsInLOCIDOrder)
{
    const QString locreg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // Inserted out of order and with a foreign project between them. The 11 tells numeric order
    // from text order, which would put it before 2 and 7.
    const struct {
        const char* Project;
        int ID;
        const char* Type;
        const char* Name;
    } rows[] = {{"AB12CD", 7, "BOR", "Well 7"},
                {"AB12CD", 2, "SND", "Sounding 2"},
                {"OTHER1", 1, "BOR", "Other"},
                {"AB12CD", 11, "BOR", "Well 11"}};
    for (const auto& r : rows)
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME, SHORTNAME) VALUES "
                           "(:P, :ID, :T, :N, 'x')")
                .arg(locreg),
            {{QStringLiteral("P"), QString::fromLatin1(r.Project)},
             {QStringLiteral("ID"), r.ID},
             {QStringLiteral("T"), QString::fromLatin1(r.Type)},
             {QStringLiteral("N"), QString::fromLatin1(r.Name)}});

    auto locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    db->PROJECT_GetLocationList(QStringLiteral("AB12CD"), *locations);
    const TYClass_FieldDefs* fields = locations->FieldDefs();
    ASSERT_EQ(fields->Count(), 3);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("LOCID"));
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("LOCTYPE"));
    EXPECT_EQ(fields->GetFieldName(2), QStringLiteral("LONGNAME"));
    QStringList read;
    for (int r = 0; r < locations->RecordCount(); ++r)
        read << QStringLiteral("%1 %2 %3")
                    .arg(locations->GetRecordFieldData(r, 0), locations->GetRecordFieldData(r, 1),
                         locations->GetRecordFieldData(r, 2));
    EXPECT_EQ(read, (QStringList{"2 SND Sounding 2", "7 BOR Well 7", "11 BOR Well 11"}));

    // A quote in the ID is a value, not SQL.
    db->PROJECT_GetLocationList(QStringLiteral("x' OR '1'='1"), *locations);
    // The table held three rows from the first reading, so 0 also shows that a new reading
    // replaces the old content.
    EXPECT_EQ(locations->RecordCount(), 0);
}

TEST_F(DatabaseProjectCreate, TheCustomersProjectInformationNeedsItsSettingsAndAPlainProcedureName)
{
    auto params = Params("AB12CD", "Dam");
    db->PROJECT_GetZIRV_ZUV_Info(*params);
    EXPECT_EQ(params->EnhancedProjectParams()->Count(), 0) << "no configuration";

    QTemporaryDir data;
    // Each call writes the file anew and loads the configuration from it. The file is closed first
    // so that its whole content is on disk when it is read.
    const auto configure = [&](const QString& Procedure) {
        QFile ini(data.filePath(QStringLiteral("QUARVO.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[ZIRV_ZUV]\r\nFireDACConnection=DriverID=SQLite;Database=%1\r\n"
                                 "QuarvoProjectInfoProcedure=%2\r\n")
                      .arg(dir.filePath(QStringLiteral("info.db")), Procedure)
                      .toUtf8());
        ini.close();
        ASSERT_NE(CreateQuarvoConfig(data.path() + QLatin1Char('/')), nullptr);
    };
    configure(QStringLiteral("P_INFO;DROP TABLE X"));
    // Makes sure the reader did not cut the value at the semicolon; otherwise the call below would
    // be tried with the harmless "P_INFO".
    ASSERT_EQ(QuarvoConfig()->ConfigSpecialFunctions()->ZIRV_ZUV_Procedure(),
              QStringLiteral("P_INFO;DROP TABLE X"));
    try {
        db->PROJECT_GetZIRV_ZUV_Info(*params);
        ADD_FAILURE() << "a procedure name with SQL in it ran";
    } catch (const EYdoInternalError& e) {
        // The name is checked when the call is put together, after the connection is opened,
        // because the form of the call depends on the provider. Only a dot separates parts, so the
        // whole text is checked as one identifier and refused.
        EXPECT_EQ(e.Code(), YDO_IE_InvalidIdentifier);
    }
    // SQLite has no stored procedures: said so, not an empty answer.
    configure(QStringLiteral("P_INFO"));
    try {
        db->PROJECT_GetZIRV_ZUV_Info(*params);
        ADD_FAILURE() << "no error on SQLite";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_DriverNotAvailable);
    }
    EXPECT_EQ(params->EnhancedProjectParams()->Count(), 0);
    // The configuration is shared by the whole program; left in place, it would reach the tests
    // that run after this one.
    FreeQuarvoConfig();
}

}  // namespace
