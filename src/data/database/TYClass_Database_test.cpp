// An opened database: its state from the status flags and rights, its
// condition lines and plug-in parameters, the names of its system tables,
// its version record, its opening, and the operations that forward to the
// subsystems' services.
#include "data/database/TYClass_Database.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/TYClass_UserRights.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

using DatabaseTest::DatabaseTestBase;
using DatabaseTest::FakeConfigEditorServices;
using DatabaseTest::FakeDictionaryServices;
using DatabaseTest::FakeDocumentServices;
using DatabaseTest::FakeMeasurementServices;
using DatabaseTest::FakeObjectServices;
using DatabaseTest::FakeObjectTypeServices;
using DatabaseTest::FakeQueryServices;
using DatabaseTest::SeamObjectText;
using DatabaseTest::TSeamCall;
using DatabaseTest::TSeamRecorder;

// Holds a database named Geo whose link exists but is not open. Tests of flags, rights and names
// work on it as it is; tests that need tables call UseSQLiteFile() and open it themselves.
class DatabaseState : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        texts.Set(2909, QStringLiteral("Please contact your system administrator."));
        // The first %s takes the database name, the second the user. The rights tests compare the
        // finished text.
        texts.Set(3612, QStringLiteral("The database '%s' requires configured user rights. These are not "
                                       "available for the user '%s'."));
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        // The name returns in expected texts further down, such as 'Geo' in the error of the
        // rights and "Database=Geo" in the plug-in parameters.
        db->SetDatabaseName(QStringLiteral("Geo"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    }
    // A SQLite database on a file of the test's folder.
    void UseSQLiteFile(const QString& Name = QStringLiteral("geo.db"))
    {
        // An opening refuses a missing file, so one is created here. An existing file is kept,
        // which lets a second call with the same name go on with its contents.
        if (!QFileInfo::exists(dir.filePath(Name))) DatabaseTest::CreateSQLiteFile(dir.filePath(Name));
        db->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + dir.filePath(Name));
    }
    void TearDown() override
    {
        // The database goes while the structures are still registered and before the temporary
        // folder is removed with the file in it.
        db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    // The names come in column order, so comparing the lists also checks where the extension
    // columns stand.
    static QStringList FieldNames(const TYClass_Table& Table)
    {
        QStringList names;
        const TYClass_FieldDefs* fields = Table.FieldDefs();
        for (int i = 0; i < fields->Count(); ++i)
            names.append(fields->Field(i)->Field_Name());
        return names;
    }

    // Members are destroyed from the last to the first: the database, then the folder, then the
    // structures it used.
    QuarvoPtr<TYClass_SystemStructures> structures;
    QTemporaryDir dir;
    QuarvoPtr<TYClass_Database> db;
};

// One right: RIGHT_ID, DB_USER, kind, option, value.
struct RightRow {
    int Id;
    const char* User;
    int Typ;
    const char* Val;
};
// Builds the rows as a query would deliver them: the columns go by position and the numbers are
// text. The option is 0 throughout, since no test here depends on it.
void AddRows(TYDO_DF_DataRecords& Rows, std::initializer_list<RightRow> List)
{
    for (const RightRow& r : List) {
        QuarvoPtr<TYDO_DF_DataRecord> row = TYDO_DF_DataRecord::Create(0);
        row->SetStringValue(0, QString::number(r.Id));
        row->SetStringValue(1, QString::fromLatin1(r.User));
        row->SetStringValue(2, QString::number(r.Typ));
        row->SetStringValue(3, QStringLiteral("0"));
        row->SetStringValue(4, QString::fromLatin1(r.Val));
        // The list takes over the row, so row must not be used after this.
        Rows.Insert(std::move(row));
    }
}

// Sets the flags on the link directly, without an opening, so the answers must be worked out from
// the current flags at the time of the call.
TEST_F(DatabaseState, StatusFlagsDecideWhatTheDatabaseAllows)
{
    struct Case {
        quint32 Flags;
        // In the order of the checks below. AddObject stands for duplicating too, because both
        // follow the same permission.
        bool ReadOnly, QueriesOnly, ObjectDataReadOnly, AddObject, ProjectCreate, ProjectDelete, CopyProject,
            DataTypeManager, DocumentsReadOnly, NeedRights;
    };
    // Read-only shuts off changes to object data, adding, creating and deleting projects and the
    // documents, but still allows copying a project and the data type manager. Queries-only also
    // blocks object data and adding, yet does not count as read-only. In the row for 84 three
    // restrictions meet: no new objects, no new projects, read-only documents.
    const Case cases[] = {
        {0, false, false, false, true, true, true, true, true, false, false},
        {dbsf_ReadOnly, true, false, true, false, false, false, true, false, true, false},
        {dbsf_QueriesOnly, false, true, true, false, true, true, true, true, false, false},
        {dbsf_NoNewObjects, false, false, false, false, true, true, true, true, false, false},
        {dbsf_NoProjectCopy, false, false, false, true, true, true, false, true, false, false},
        {dbsf_NoProjectCreate, false, false, false, true, false, true, true, true, false, false},
        {dbsf_NoProjectDelete, false, false, false, true, true, false, true, true, false, false},
        {dbsf_DocumentsReadOnly, false, false, false, true, true, true, true, true, true, false},
        {dbsf_NoDataTypeManager, false, false, false, true, true, true, true, false, false, false},
        {dbsf_UserRightsRequired, false, false, false, true, true, true, true, true, false, true},
        // Whole numbers combine: 4 + 16 + 64.
        {84, false, false, false, false, false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        Link().StatusFlags = c.Flags;
        SCOPED_TRACE(c.Flags);
        EXPECT_EQ(db->INFO_StateIsReadOnly(), c.ReadOnly);
        EXPECT_EQ(db->INFO_StateQueriesOnly(), c.QueriesOnly);
        EXPECT_EQ(db->INFO_ObjectDataReadOnly(), c.ObjectDataReadOnly);
        EXPECT_EQ(db->INFO_AllowAddObject(), c.AddObject);
        EXPECT_EQ(db->INFO_AllowDuplicateObject(), c.AddObject);
        EXPECT_EQ(db->INFO_AllowProjectCreate(), c.ProjectCreate);
        EXPECT_EQ(db->INFO_AllowProjectDelete(), c.ProjectDelete);
        EXPECT_EQ(db->INFO_StateAllowCopyProject(), c.CopyProject);
        EXPECT_EQ(db->INFO_StateAllowDataTypeManager(), c.DataTypeManager);
        EXPECT_EQ(db->INFO_DocumentsReadOnly(), c.DocumentsReadOnly);
        EXPECT_EQ(db->INFO_StateNeedUserRights(), c.NeedRights);
    }
    // With the flags at 0, the read-only state below can come only from the connection string.
    Link().StatusFlags = 0;
    UseSQLiteFile();
    // The link is not opened here: the setting in the string is enough for the answer.
    db->Settings()->SetConnectionString(db->Settings()->ConnectionString() +
                                        QStringLiteral(";ReadOnly=true"));
    EXPECT_TRUE(db->INFO_StateIsReadOnly()) << "a read-only connection";
    EXPECT_FALSE(db->INFO_AllowAddObject());
}

TEST_F(DatabaseState, RightsComeAllUsersFirstThenTheOwnersAndHandOverKindsFiveAndSix)
{
    TYDO_DF_DataRecords all, owner;
    // The third row has kind 5 with a value that is no number; it must stay in the list and leave
    // the flags alone.
    AddRows(all, {{1, "ALLUSERS", 5, "4"}, {2, "ALLUSERS", 6, "PRJVIEW"}, {3, "ALLUSERS", 5, "x"}});
    AddRows(owner, {{1, "GEO", 5, "16"}, {7, "GEO", 8, "1234"}});
    // Takes the rows as arguments, so the order and effect of the rights can be checked without a
    // rights table.
    db->ApplyRights(&all, &owner);

    TYClass_UserRights* rights = db->UserRights();
    ASSERT_EQ(rights->Count(), 5);
    QStringList order;
    for (int i = 0; i < rights->Count(); ++i)
        order.append(rights->RightAt(i)->User() + QLatin1Char(':') +
                     QString::number(rights->RightAt(i)->Id()));
    // GEO:1 follows ALLUSERS:3: the two groups are put one after the other and not merged by ID.
    EXPECT_EQ(order, QStringList({"ALLUSERS:1", "ALLUSERS:2", "ALLUSERS:3", "GEO:1", "GEO:7"}));
    EXPECT_TRUE(rights->DatabaseHasUserConfigEntries());
    // 4 from all users and 16 from the owner give 20.
    EXPECT_EQ(db->StatusFlags(), 4u | 16u) << "a value that is no number adds nothing";
    EXPECT_EQ(Link().ProjectListDataSource, QStringLiteral("PRJVIEW"));
    // A right of kind 8 hides the method whose number is its value.
    EXPECT_TRUE(rights->IsHiddenMethod(1234));
}

TEST_F(DatabaseState, RightsRequiredWithoutOwnerRowsRaiseThreeLines)
{
    // Given in lower case on purpose: the error shows the name as MILLER.
    Link().Settings()->SetUserName(QStringLiteral("miller"));
    TYDO_DF_DataRecords all, owner;
    // 256 makes rights a requirement, and the owner's list is empty, so the call must raise.
    AddRows(all, {{1, "ALLUSERS", 5, "256"}});
    try {
        db->ApplyRights(&all, &owner);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3612);
        // The message, an empty line, then text 2909. A caller that shows the lines relies on this
        // order.
        EXPECT_EQ(
            e.Errors(),
            QStringList({QStringLiteral("The database 'Geo' requires configured user rights. These are not "
                                        "available for the user 'MILLER'."),
                         QString(), QStringLiteral("Please contact your system administrator.")}));
    }
    // With a row of its own the owner passes.
    AddRows(owner, {{9, "MILLER", 9, "1"}});
    // Kind 9 with value 1 is no answer to the demand as such; that the owner has a row at all is
    // what counts.
    EXPECT_NO_THROW(db->ApplyRights(&all, &owner));
    // The demand stays set after it has been met, so this tells that rights are needed and not
    // that they are missing.
    EXPECT_TRUE(db->INFO_StateNeedUserRights());
}

TEST_F(DatabaseState, ConditionLinesAllHoldOrTheConditionsFail)
{
    UseSQLiteFile();
    Link().Settings()->SetUserName(QStringLiteral("Miller"));
    // Read at run time, because the login of the machine that runs the tests is not known
    // beforehand.
    const QString login = GetWindowsUserName();
    struct Case {
        QStringList Lines;
        bool Holds;
    };
    // No lines, or blank ones, set no condition and hold. Keys and values compare without case or
    // the blanks around the equals sign. A line without an equals sign fails. ADOConnectionHas
    // looks for its value inside the connection string, and that value may hold an equals sign
    // itself: in "ADOConnectionHas=driverid=sqlite" the line is split at the first one, which
    // leaves "driverid=sqlite". One failing line fails the whole list.
    const Case cases[] = {
        {{}, true},
        {{QString(), QStringLiteral("  ")}, true},
        {{QStringLiteral("Username=MILLER")}, true},
        {{QStringLiteral("username = miller")}, true},
        {{QStringLiteral("Username=Smith")}, false},
        {{QStringLiteral("WORKSTATIONLOGIN=") + login.toLower()}, true},
        {{QStringLiteral("WORKSTATIONLOGIN=") + login + QStringLiteral("x")}, false},
        {{QStringLiteral("ADOConnectionHas=driverid=sqlite")}, true},
        {{QStringLiteral("ADOConnectionHas=DriverID=PG")}, false},
        // The connection string holds the random name of the test's folder:
        // a needle that cannot be part of a path.
        {{QStringLiteral("Username=MILLER"), QStringLiteral("ADOConnectionHas=DriverID=PG")}, false},
        {{QStringLiteral("Username")}, false},
        // Object types are the object-type services'; without them none holds.
        {{QStringLiteral("LOCTYPE=ENISOBOR")}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->INFO_CheckConfigConditions(c.Lines), c.Holds)
            << c.Lines.join(QLatin1Char('/')).toStdString();

    // Creating the fake registers it as the service, so the kind of line that failed above can now
    // be answered.
    FakeObjectTypeServices objectTypes;
    objectTypes.Results.insert(QStringLiteral("CheckConfigCondition"), true);
    EXPECT_TRUE(db->INFO_CheckConfigConditions({QStringLiteral("LOCTYPE = ENISOBOR")}));
    ASSERT_EQ(objectTypes.Calls.size(), 1);
    // The service gets key and value apart and trimmed, although the line had blanks around the
    // equals sign.
    EXPECT_EQ(objectTypes.Calls[0].Args, QStringList({"LOCTYPE", "ENISOBOR"}));
}

TEST_F(DatabaseState, PluginParametersInTheirOrderAndSQLServerWithoutThePassword)
{
    Link().Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=/d/geo.db"));
    Link().Settings()->SetUserName(QStringLiteral("miller"));
    Link().Settings()->SetPassword(QStringLiteral("s3cret"));
    Link().Settings()->SetSchema(QStringLiteral("GEO"));
    // The call appends: an entry that is already there stays in front.
    QStringList params{QStringLiteral("kept")};
    db->INFO_GetPluginParams(params, {QStringLiteral("17"), QStringLiteral("18")}, QStringLiteral("EXPORT"));
    // An empty line separates the two sections, and the objects keep the order in which they were
    // passed.
    EXPECT_EQ(params, QStringList({"kept", "[Params]", "Database=Geo", "Username=miller", "Password=s3cret",
                                   "Owner=GEO", "Module=EXPORT", "", "[Objects]", "17", "18"}));

    // For SQL Server the Database line carries the connection string after the name and a colon.
    // That string holds a password of its own, which must not go out there.
    Link().Settings()->SetConnectionString(
        QStringLiteral("DriverID=MSSQL;Server=sql1;Database=geo;User_Name=sa;Password=s3cret"));
    params.clear();
    db->INFO_GetPluginParams(params, {}, QString());
    // Guards the access to params[1], the line after the section heading.
    ASSERT_GE(params.size(), 2);
    EXPECT_TRUE(params[1].startsWith(QStringLiteral("Database=Geo:"))) << params[1].toStdString();
    EXPECT_TRUE(params[1].contains(QStringLiteral("Server=sql1")));
    // filter() returns the entries that contain the text, so a result of one entry shows that the
    // Database line does not hold the password as well.
    EXPECT_EQ(params.filter(QStringLiteral("s3cret")), QStringList({"Password=s3cret"}))
        << "the password has its own line only";

    // As the settings store it, the password of the connection string is
    // protected; the plug-in still gets it in clear, once.
    Link().Settings()->SetPassword(QString());
    // The separate password is empty now, so the protected connection string is the one place left
    // to take it from. The secret stands in it twice, once inside the quoted extended properties,
    // and both must be handled.
    Link().Settings()->SetConnectionString(
        TYDO_ConnectionString(
            QStringLiteral("DriverID=MSSQL;Server=sql1;Database=geo;User_Name=sa;Password=s3cret;"
                           "Extended Properties=\"DSN=geo;PWD=s3cret\""))
            .WithProtectedSecrets()
            .Text());
    // Makes sure of the starting point: if the string still held the password in clear, the check
    // below would prove nothing.
    ASSERT_FALSE(Link().Settings()->ConnectionString().contains(QStringLiteral("s3cret")));
    params.clear();
    db->INFO_GetPluginParams(params, {}, QString());
    EXPECT_EQ(params.filter(QStringLiteral("s3cret")), QStringList({"Password=s3cret"}));
    EXPECT_EQ(params.filter(QStringLiteral("QPv1:")), QStringList());
}

TEST_F(DatabaseState, SystemTablesHaveTheirPhysicalNames)
{
    Link().Settings()->SetSchema(QStringLiteral("GEO"));
    Link().Settings()->SetConnectionString(QStringLiteral("DriverID=PG;Server=h;Database=d"));
    // The descriptors are the short names the program uses. "prjdefs" is in lower case to show
    // that the lookup ignores case. PRJMGR does not follow the pattern of the others and becomes
    // LOCPRMGR.
    const std::pair<const char*, const char*> names[] = {
        {"SYSINFO", "SYS_SYSINFO"},   {"prjdefs", "SYS_PRJDEFS"},   {"LOCTYPES", "SYS_LOCTYPES"},
        {"LOCTABTY", "SYS_LOCTABTY"}, {"LOCTABS", "SYS_LOCTABS"},   {"LOCSTRS", "SYS_LOCSTRS"},
        {"LOCVARS", "SYS_LOCVARS"},   {"DATTYPES", "SYS_DATTYPES"}, {"DATTABS", "SYS_DATTABS"},
        {"DATRELAT", "SYS_DATRELAT"}, {"STFGRP", "SYS_STFGRP"},     {"MESSTRS", "SYS_MESSTRS"},
        {"INVTYPES", "SYS_INVTYPES"}, {"INVTABS", "SYS_INVTABS"},   {"RIGHTS", "SYS_RIGHTS"},
        {"LOCREG", "LOC_LOCREG"},     {"FILREG", "LOC_FILREG"},     {"PRBREG", "LOC_PRBREG"},
        {"MESREG", "MES_MESREG"},     {"PRJMGR", "LOCPRMGR"},
    };
    // A system table added to the program fails here until it has its pair above.
    ASSERT_EQ(QuarvoSystemTables().size(), qsizetype(std::size(names)));
    // The prefix and schema come from the link, so this loop checks the name part alone; the line
    // after it pins the full ending for one table.
    for (const auto& [descriptor, table] : names)
        EXPECT_EQ(db->SQL_GetTableName(QString::fromLatin1(descriptor)),
                  Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(table)))
            << descriptor;
    EXPECT_TRUE(db->SQL_GetTableName(QStringLiteral("LOCREG")).endsWith(QStringLiteral("QUARVO_LOC_LOCREG")));
    // An unknown descriptor raises an internal error and gives no made-up name, which would
    // otherwise end up in some SQL text.
    try {
        db->SQL_GetTableName(QStringLiteral("NOSUCH"));
        FAIL() << "no error";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_UnknownStructure);
    }
}

TEST_F(DatabaseState, TablesGetTheDatabasesStructureOfASystemTableWithItsExtensions)
{
    // The descriptor may be in lower case here too. The extensions PARSMPID and QUARVOGUID stand
    // behind the built-in columns.
    QuarvoPtr<TYClass_Table> table = db->TABLE_CreateFromSystemStructure(QStringLiteral("mesreg"));
    EXPECT_EQ(FieldNames(*table), QStringList({"SMPID", "INVID", "SMPNAME", "SMPDATE", "SMPTIME", "INV_TYPE",
                                               "DAT_TYPE", "PARSMPID", "QUARVOGUID"}));
    EXPECT_EQ(FieldNames(*db->TABLE_CreateFromSystemStructure(QStringLiteral("REGRPAIR"))).size(), 8)
        << "a built-in structure without a table of its own";
    // Creating a table from an unknown descriptor still returns a table, with no fields. Setting a
    // structure reports the same case with false.
    EXPECT_TRUE(FieldNames(*db->TABLE_CreateFromSystemStructure(QStringLiteral("NOSUCH"))).isEmpty());
    EXPECT_FALSE(db->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("NOSUCH"), table.get()));
    EXPECT_EQ(FieldNames(*table).size(), 9) << "an unknown descriptor leaves the table as it was";
    EXPECT_TRUE(db->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("LOCREG"), table.get()));
    // The 9 columns of before are replaced, not added to. LOCREG has 13 built-in columns, so the
    // extensions begin at index 13 and make 16 in all.
    EXPECT_EQ(FieldNames(*table).mid(13), QStringList({"EPSG", "CHGCOUNT", "QUARVOGUID"}));
    // The extensions go into a copy. Added to the shared structure, they would pile up with each
    // call.
    EXPECT_EQ(structures->GetSystemStructure(QStringLiteral("LOCREG"))->FieldDefs()->Count(), 13)
        << "the built-in structure is not changed";
}

// While the start-up defers the system structures, a database asks for
// single ones without building the whole set, and gets the same tables.
TEST_F(DatabaseState, ASystemStructureWhileTheSetIsDeferredIsBuiltAloneAndTheSame)
{
    // With extensions, plain, a structure without a table of its own, none.
    const QStringList descriptors{"MESREG", "LOCREG", "LOCSTRS", "REGRPAIR", "NOSUCH"};
    // Built while the whole set is registered, as the standard for the single ones below.
    std::vector<QuarvoPtr<TYClass_TableStructure>> withSet;
    for (const QString& descriptor : descriptors)
        withSet.push_back(db->DatabaseSystemStructure(descriptor));
    int made = 0;
    // From here on the set counts as deferred: this function supplies it when it is first asked
    // for, and made shows whether that happened.
    SetQuarvoSystemStructuresMaker([&]() -> const TYClass_SystemStructures* {
        ++made;
        return structures.get();
    });
    for (size_t i = 0; i < size_t(descriptors.size()); ++i) {
        SCOPED_TRACE(descriptors[qsizetype(i)].toStdString());
        // In lower case, so that the way to a single structure ignores case as the whole set does.
        QuarvoPtr<TYClass_TableStructure> alone =
            db->DatabaseSystemStructure(descriptors[qsizetype(i)].toLower());
        // Either both are there or neither is; NOSUCH gives null both ways. The test stops here if
        // they differ, since the comparison below needs both.
        ASSERT_EQ(alone == nullptr, withSet[i] == nullptr);
        if (alone) EXPECT_TRUE(alone->Compare_ClassIdenticalWith(withSet[i].get()));
    }
    EXPECT_EQ(FieldNames(*db->TABLE_CreateFromSystemStructure(QStringLiteral("MESREG"))).size(), 9);
    EXPECT_EQ(made, 0) << "the set is still deferred";
    // Asking for the set itself runs the maker, once.
    EXPECT_EQ(QuarvoSystemStructures(), structures.get());
    EXPECT_EQ(made, 1);
}

TEST_F(DatabaseState, TheVersionRecordIsWrittenOnceAndReadAsANumber)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    // A database without the version table counts as version 0 and raises nothing; the same goes
    // for a table without the row, below.
    EXPECT_EQ(db->SYSINFO_ReadDBVersion(), 0) << "no table";
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_SYS_SYSINFO (INFO_ID INTEGER, INFO_TYPE INTEGER, "
                                     "INFO_DEF VARCHAR(254), INFO_VAL VARCHAR(254))"));
    // Takes ID 4, so the version row has to get 5.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_SYS_SYSINFO VALUES (4, 0, 'OTHER', '9')"));
    EXPECT_EQ(db->SYSINFO_ReadDBVersion(), 0) << "no row";
    db->SYSINFO_WriteDBVersion(2);
    // The second write has to change the row of the first: 3 replaces 2, with no second row beside
    // it.
    db->SYSINFO_WriteDBVersion(3);
    EXPECT_EQ(db->SYSINFO_ReadDBVersion(), 3);
    // Joins the count and the highest ID in one value. "1:5" means one version row whose ID is one
    // above the existing 4.
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral(
                  "SELECT COUNT(*) || ':' || MAX(INFO_ID) FROM QUARVO_SYS_SYSINFO WHERE INFO_DEF = "
                  "'DBVERSION'")),
              QStringLiteral("1:5"))
        << "one row, the next free ID";
    Link().ExecuteSQL(
        QStringLiteral("UPDATE QUARVO_SYS_SYSINFO SET INFO_VAL = 'three' WHERE INFO_DEF = 'DBVERSION'"));
    // Text in the value reads as 0, like a missing version.
    EXPECT_EQ(db->SYSINFO_ReadDBVersion(), 0) << "no number";
}

TEST_F(DatabaseState, AVersionAboveTheProgramsOpensReadOnly)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_SYS_SYSINFO (INFO_ID INTEGER, INFO_TYPE INTEGER, "
                                     "INFO_DEF VARCHAR(254), INFO_VAL VARCHAR(254))"));
    // The program's version is 3. So "3" opens for writing, "4" is newer and opens read-only, and
    // "x" is no number, reads as 0 and does not lock the database.
    for (const char* version : {"3", "4", "x"}) {
        // A database opened read-only refuses the test's own rows too.
        Link().StatusFlags = 0;
        Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_SYS_SYSINFO"));
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_SYS_SYSINFO VALUES (1, 0, 'DBVERSION', :V)"),
                          {{QStringLiteral("V"), QString::fromLatin1(version)}});
        // The version is judged at the opening, so the new row takes effect after closing and
        // opening again.
        db->QuarvoClose();
        ASSERT_TRUE(db->QuarvoOpen());
        // Wrapped in QByteArray to compare the text; two plain char pointers would be compared by
        // address.
        EXPECT_EQ(db->INFO_StateIsReadOnly(), QByteArray(version) == "4") << version;
        EXPECT_EQ(db->DatabaseVersion(), QByteArray(version) == "x" ? 0 : QByteArray(version).toInt());
    }
    db->QuarvoClose();
    EXPECT_EQ(db->DatabaseVersion(), 0) << "the state goes with the closing";
    EXPECT_FALSE(db->INFO_StateIsReadOnly());
}

TEST_F(DatabaseState, AnOpeningNeverMakesADatabaseOfAMissingEmptyOrForeignFile)
{
    // A missing file has its own message, 3692. An empty file and one with foreign text share
    // 1044, since neither is a database the program can open.
    const struct {
        const char* Name;
        const char* Content;  // nullptr: no file
        quint16 Message;
    } cases[] = {
        {"missing.db", nullptr, 3692},
        {"empty.db", "", 1044},
        {"text.db", "SQLite format 2, or so it says", 1044},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = dir.filePath(QLatin1String(c.Name));
        // A null content leaves the file out, while an empty string creates a file of 0 bytes; the
        // two cases differ in that.
        if (c.Content) {
            // The file object ends with this block, so the contents are on disk before the opening
            // looks at them.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Content);
        }
        db->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + file);
        try {
            db->QuarvoOpen();
            ADD_FAILURE() << "opened";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Message);
            // The user has to learn which file was meant, so the path is part of the message.
            EXPECT_TRUE(e.Message().contains(file)) << e.Message().toStdString();
        }
        EXPECT_FALSE(db->IsOpen());
        // SQLite by itself creates a missing file when it opens one. The opening must prevent
        // that, or a mistyped path would leave an empty database behind.
        EXPECT_EQ(QFileInfo::exists(file), c.Content != nullptr);
        if (c.Content) EXPECT_EQ(QFileInfo(file).size(), qint64(qstrlen(c.Content))) << "nothing written";
        // Not even a rollback journal may stay beside the file, as it would show that a write had
        // begun.
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    }
    // The explicit way makes one, which then opens.
    const QString made = dir.filePath(QStringLiteral("made.db"));
    // Returns the connection string of the new file, ready for the settings.
    db->Settings()->SetConnectionString(CreateEmptyQuarvoDatabase(made));
    EXPECT_TRUE(db->QuarvoOpen());
}

TEST_F(DatabaseState, ADatabaseWithoutSystemTablesOpensAsEmpty)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    EXPECT_TRUE(db->IsOpen());
    // No tables is a valid state: the opening succeeds with version 0 and no rights, and it is
    // left to the caller to prepare the database.
    EXPECT_TRUE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(db->DatabaseVersion(), 0);
    EXPECT_EQ(db->UserRights()->Count(), 0);
    // One common table set is the default; the option at the end of this test turns it off.
    EXPECT_TRUE(db->FOneTableSetDB);
    EXPECT_FALSE(db->FHasDocumentTables);
    EXPECT_FALSE(db->FHasLayerQueryTables);
    // The presence of this table is what marks a database with documents. The flag is set at the
    // opening, hence the closing and opening after it.
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_ADC_ADCDATA (ADC_ID INTEGER)"));
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    EXPECT_TRUE(db->FHasDocumentTables);
    EXPECT_FALSE(db->FHasLayerQueryTables);
    db->QuarvoClose();
    EXPECT_FALSE(db->IsOpen());
    // The old option of separate table sets.
    db->Settings()->SetCompatibilityString(QStringLiteral("OneTableSet=0"));
    // The option is read at the opening, so it was set while the database was closed.
    ASSERT_TRUE(db->QuarvoOpen());
    EXPECT_FALSE(db->FOneTableSetDB);
}

TEST_F(DatabaseState, TheOpeningRunsTheRegisteredChecksAndADataSequenceRefusalClosesAgain)
{
    UseSQLiteFile();
    {
        // The fakes serve as the registered services until the end of this block, where they go
        // away again.
        FakeObjectTypeServices objectTypes;
        FakeObjectServices objects;
        ASSERT_TRUE(db->QuarvoOpen());
        ASSERT_EQ(objectTypes.Calls.size(), 1);
        EXPECT_EQ(objectTypes.Calls[0].Operation, QStringLiteral("CheckObjectTypeVersions"));
        EXPECT_EQ(objectTypes.Calls[0].Database, db.get());
        ASSERT_EQ(objects.Calls.size(), 1);
        EXPECT_EQ(objects.Calls[0].Operation, QStringLiteral("CheckDataSequences"));
        db->QuarvoClose();

        // A false answer refuses the opening without an exception: it returns false, and the link
        // that was already open is closed.
        objects.Results.insert(QStringLiteral("CheckDataSequences"), false);
        EXPECT_FALSE(db->QuarvoOpen());
        EXPECT_FALSE(db->IsOpen());

        // The data sequences are still set to refuse, so the exception from the version check must
        // win over a plain false.
        objectTypes.Raise.insert(QStringLiteral("CheckObjectTypeVersions"));
        EXPECT_THROW(db->QuarvoOpen(), EQuarvoError);
        EXPECT_FALSE(db->IsOpen()) << "a refused version closes again";

        // As far as the object-type update needs: no version or data
        // sequence check, and the updates are filled.
        objectTypes.Calls.clear();
        objects.Calls.clear();
        // Both checks would still refuse at this point. The opening succeeds because it asks
        // neither of them, so that a database with outdated object types can be opened to update
        // them.
        db->QuarvoOpenObjectTypeUpdate();
        EXPECT_TRUE(db->IsOpen());
        ASSERT_EQ(objectTypes.Calls.size(), 1);
        EXPECT_EQ(objectTypes.Calls[0].Operation, QStringLiteral("CreateObjectTypeUpdates"));
        EXPECT_NE(db->ObjectTypeUpdates(), nullptr);
        EXPECT_TRUE(objects.Calls.isEmpty());
        // Closed while the services are still registered.
        db->QuarvoClose();
    }
    // Unregistered, the checks are skipped.
    EXPECT_TRUE(db->QuarvoOpen());
}

TEST_F(DatabaseState, TheLoginGivenToTheOpeningIsTheRunsOnly)
{
    UseSQLiteFile();
    // Remembered beforehand, because the point is that the login of this run does not change it.
    const QString storedUser = Link().Settings()->StoredUserName();
    ASSERT_TRUE(db->INIT_OpenPhysicalLink(QStringLiteral("miller"), QStringLiteral("pw"), true));
    // The settings keep two names: the one in use now is miller, the stored one stays as it was.
    // The password given is not stored either.
    EXPECT_EQ(Link().Settings()->GetUserName(), QStringLiteral("miller"));
    EXPECT_EQ(Link().Settings()->StoredUserName(), storedUser);
    EXPECT_TRUE(Link().Settings()->StoredPassword().isEmpty());
    // Without a login this time: an open link answers true and is not opened again.
    EXPECT_TRUE(db->INIT_OpenPhysicalLink()) << "already open";
}

TEST_F(DatabaseState, ObjectsOfTheSubsystemsComeFromTheirFactoriesOnce)
{
    // Without a service the result is null and no error, so callers have to check for it.
    EXPECT_EQ(db->ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(db->MeasurementDescription(), nullptr);
    EXPECT_EQ(db->DatabaseQueries(), nullptr);
    EXPECT_EQ(db->ObjectRegistry(), nullptr);
    // Registered after the null answers above: those must not have been remembered, or the calls
    // below would give null as well.
    FakeObjectTypeServices objectTypes;
    FakeMeasurementServices measurements;
    FakeQueryServices queries;
    FakeObjectServices objects;
    TY_Quarvo* definitions = db->ObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // The second call must return the same object. The single recorded call at the end confirms
    // that the factory ran once for both.
    EXPECT_EQ(db->ObjectTypeDefinitions(), definitions);
    EXPECT_NE(db->MeasurementDescription(), nullptr);
    EXPECT_NE(db->DatabaseQueries(), nullptr);
    EXPECT_NE(db->ObjectRegistry(), nullptr);
    EXPECT_EQ(objectTypes.Calls.size(), 1);
    // The database frees them before the services go.
    db.reset();
}

// ---- The system tables of a new database -----------------------------------------------------

TEST_F(DatabaseState, ANewSQLiteFileIsEmptyUntilItsSystemTablesArePrepared)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    EXPECT_TRUE(db->INFO_IsEmptyDatabase());
    // Creates the tables and writes the version in one go; a check of the version straight after
    // needs no new opening.
    db->STRUCTURE_PrepareDatabase();
    EXPECT_FALSE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(db->SYSINFO_ReadDBVersion(), QuarvoDatabaseVersion);
    // Tables with Prepared at false must still be missing.
    for (const TQuarvoSystemTable& table : QuarvoSystemTables())
        EXPECT_EQ(Link().TableInDBExists(db->SQL_GetTableName(table.Descriptor)), table.Prepared)
            << table.TableName.toStdString();
    // The extensions are columns of their tables.
    EXPECT_NO_THROW(Link().ExecuteSQL(QStringLiteral("SELECT EPSG FROM QUARVO_LOC_LOCREG")));
    // Reading the columns by name is enough: SQLite raises an error for a column that the table
    // does not have.
    EXPECT_NO_THROW(Link().ExecuteSQL(QStringLiteral("SELECT PARSMPID, QUARVOGUID FROM QUARVO_MES_MESREG")));
    EXPECT_NO_THROW(Link().ExecuteSQL(QStringLiteral("SELECT GEN_VERS FROM QUARVO_SYS_LOCTYPES")));

    // A second run changes nothing and writes no second version row.
    db->STRUCTURE_PrepareDatabase();
    // One row in the version table after two runs shows that the second found the record of the
    // first.
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_SYS_SYSINFO")),
              QStringLiteral("1"));
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    // The number itself and not the constant, so raising the program's version has to be confirmed
    // here on purpose.
    EXPECT_EQ(db->DatabaseVersion(), 3);
    EXPECT_FALSE(db->INFO_StateIsReadOnly());
}

TEST_F(DatabaseState, TheLocationRegisterAndTheStoredQueriesRefuseASecondRowOfTheirKey)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    db->STRUCTURE_PrepareDatabase();
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID) VALUES ('P1', 1, 'A')"));
    // Differs from the first row in INVID alone, so the key has to be project and location.
    EXPECT_THROW(Link().ExecuteSQL(QStringLiteral(
                     "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID) VALUES ('P1', 1, 'B')")),
                 EYdoDatabaseError);
    // The same location number in another project is allowed, which shows that PRJ_ID belongs to
    // the key.
    EXPECT_NO_THROW(Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID) VALUES ('P2', 1, 'C')")));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_SYS_PRJDEFS (PRJ_ID, OBJ_ID) VALUES ('P1', 5)"));
    // Here the project differs and the row is refused all the same: in the stored queries OBJ_ID
    // is unique across projects.
    EXPECT_THROW(
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_SYS_PRJDEFS (PRJ_ID, OBJ_ID) VALUES ('P2', 5)")),
        EYdoDatabaseError);
}

TEST_F(DatabaseState, TheEmptyDatabaseIsAPreparedSQLiteFileAndAnExistingFileIsKept)
{
    texts.Set(10105, QStringLiteral("The file %s already exists!"));
    const QString file = dir.filePath(QStringLiteral("new.db"));
    // Creates and prepares the file without help from db, and returns the connection string to
    // reach it by.
    const QString connection = CreateEmptyQuarvoDatabase(file);
    EXPECT_EQ(connection, QStringLiteral("DriverID=SQLite;Database=") + file);
    ASSERT_TRUE(QFileInfo::exists(file));
    db->Settings()->SetConnectionString(connection);
    ASSERT_TRUE(db->QuarvoOpen());
    EXPECT_FALSE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(db->DatabaseVersion(), 3);
    db->QuarvoClose();

    const QFileInfo before(file);
    try {
        // The file exists by now, so the call must stop with 10105 and leave it as it is.
        CreateEmptyQuarvoDatabase(file);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 10105);
    }
    EXPECT_EQ(QFileInfo(file).size(), before.size());
    // A missing folder is an error; the call does not create the folders on the way.
    EXPECT_THROW(CreateEmptyQuarvoDatabase(dir.filePath(QStringLiteral("no/such/folder/x.db"))),
                 EQuarvoError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no/such/folder/x.db"))));
}

TEST_F(DatabaseState, TheOpeningReadsTheRightsOfAllUsersThenTheOwnersBoundInTheirOrder)
{
    UseSQLiteFile();
    ASSERT_TRUE(db->QuarvoOpen());
    // Created by hand, since the rows are to be in place before the opening that reads them.
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(30), "
                                     "RIGHT_TYP INTEGER, RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), "
                                     "RIGHT_DES VARCHAR(254), RIGHT_SEL VARCHAR(254))"));
    // Mixed order, with the apostrophe in O'NEIL doubled for this SQL text. A reading that pasted
    // the name into its SQL would break on it; a bound one does not. SMITH's row must not be read.
    // The 256 of all users demands rights, which O'NEIL meets with rows of his own.
    const char* rows[] = {
        "(3, 'ALLUSERS', 6, 0, 'PRJVIEW', '', '')", "(1, 'ALLUSERS', 5, 0, '4', '', '')",
        "(2, 'O''NEIL', 5, 0, '16', '', '')",       "(1, 'O''NEIL', 8, 0, '77', '', '')",
        "(1, 'SMITH', 5, 0, '1', '', '')",          "(5, 'ALLUSERS', 5, 0, '256', '', '')",
    };
    for (const char* row : rows)
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_SYS_RIGHTS VALUES ") + QLatin1String(row));
    db->QuarvoClose();

    // The login is in lower case while the rows are under O'NEIL, so the name is matched in upper
    // case.
    ASSERT_TRUE(db->INIT_OpenPhysicalLink(QStringLiteral("o'neil"), QString(), true));
    TYClass_UserRights* rights = db->UserRights();
    QStringList order;
    for (int i = 0; i < rights->Count(); ++i)
        order.append(rights->RightAt(i)->User() + QLatin1Char(':') +
                     QString::number(rights->RightAt(i)->Id()));
    // By ID within each group: 1, 3, 5 for all users, then 1, 2 for the owner.
    EXPECT_EQ(order, QStringList({"ALLUSERS:1", "ALLUSERS:3", "ALLUSERS:5", "O'NEIL:1", "O'NEIL:2"}));
    // 4 + 16 + 256 = 276. With SMITH's 1 it would be 277.
    EXPECT_EQ(db->StatusFlags(), 4u | 16u | 256u);
    EXPECT_EQ(Link().ProjectListDataSource, QStringLiteral("PRJVIEW"));
    EXPECT_TRUE(rights->IsHiddenMethod(77));
    db->QuarvoClose();

    // Rights required, and this login has none: the opening fails and closes.
    texts.Set(2909, QStringLiteral("Please contact your system administrator."));
    try {
        db->INIT_OpenPhysicalLink(QStringLiteral("nobody"), QString(), true);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3612);
        // Stops the test if the lines are not three, because the next check reads the third.
        ASSERT_EQ(e.Errors().size(), 3);
        EXPECT_TRUE(e.Errors()[2].startsWith(QStringLiteral("Please contact")));
    }
    EXPECT_FALSE(db->IsOpen());
    // Told to skip the rights, the table is not read.
    EXPECT_TRUE(db->QuarvoOpen(qom_Full, QString(), qof_SkipRights));
    // No rights and no flags: with the table left unread, the demand in it has no effect and the
    // opening is not refused.
    EXPECT_EQ(db->UserRights()->Count(), 0);
    EXPECT_EQ(db->StatusFlags(), 0u);
}

// ---- The operations of the subsystems ------------------------------------------------------

struct SeamCase {
    // Used twice: the error must contain this name, and the fake must record the call under it.
    const char* Operation;
    // Some cases call the database's own method, others fetch the service with
    // RequireQuarvoDatabaseServices and call it directly. Both ways have to raise the same error
    // without a service.
    std::function<void(TYClass_Database&)> Call;
    // The arguments as the fakes note them, in text form and without the database, which is
    // recorded separately.
    QStringList Args;
};

TEST_F(DatabaseState, AnUnregisteredOperationRaisesElevenAndARegisteredOneReceivesItsArguments)
{
    // The operations take a general object and the fakes only note it, so the database itself
    // serves as one.
    TY_Quarvo* anObject = db.get();
    const QString objectText = SeamObjectText(anObject);
    // Passed by reference, and the cases run twice, so it must still be 0 for the second run to
    // record "0". The same holds for the empty list below.
    quint32 actions = 0;
    QStringList list;
    auto settings = TY_Quarvo::CreateRoot<TYClass_VirtualProjectManagement>();
    // Null pointers are recorded as "null", bytes as hexadecimal digits, an empty list as an empty
    // text and a database argument by its name: {0x01, 0xff} becomes "01ff" and the second
    // database of MEASUREMENTS_AddDataTypes "Geo".
    const SeamCase cases[] = {
        {"OBJECT_PrepareLinkedObjectTypes",
         [&](TYClass_Database& d) {
             RequireQuarvoDatabaseServices<IQuarvoObjectTypeServices>("OBJECT_PrepareLinkedObjectTypes")
                 .OBJECT_PrepareLinkedObjectTypes(d, QStringLiteral("ENISOBOR"), nullptr, 3, 4, 5,
                                                  QStringLiteral("t"));
         },
         {"ENISOBOR", "null", "3", "4", "5", "t"}},
        {"STRUCTURE_DoUpdate",
         [](TYClass_Database& d) { d.STRUCTURE_DoUpdate(QStringLiteral("BOR")); },
         {"BOR"}},
        {"STRUCTURE_CheckEffort",
         [&](TYClass_Database& d) { d.STRUCTURE_CheckEffort(QStringLiteral("BOR"), true, actions); },
         {"BOR", "true", "0"}},
        {"INFO_LocationHasDataByTabTypes",
         [](TYClass_Database& d) {
             d.INFO_LocationHasDataByTabTypes(QStringLiteral("PRJ001"), "BOR", 6, 12);
         },
         {"PRJ001", "BOR", "6", "12"}},
        {"GenerateDefaultSettings",
         [&](TYClass_Database& d) { d.GenerateDefaultSettings(*settings); },
         {SeamObjectText(settings.get())}},
        {"DICTIONARY_LoadDictionary",
         [](TYClass_Database& d) {
             RequireQuarvoDatabaseServices<IQuarvoDictionaryServices>("DICTIONARY_LoadDictionary")
                 .DICTIONARY_LoadDictionary(d, QStringLiteral("FDBBDICL"), 2);
         },
         {"FDBBDICL", "2"}},
        {"OBJECT_LOCRegistryItemNeeded",
         [](TYClass_Database& d) {
             RequireQuarvoDatabaseServices<IQuarvoObjectServices>("OBJECT_LOCRegistryItemNeeded")
                 .OBJECT_LOCRegistryItemNeeded(d, QStringLiteral("PRJ001"), 7);
         },
         {"PRJ001", "7"}},
        {"INFO_ObjectDetailsINVIDs",
         [&](TYClass_Database& d) { d.INFO_ObjectDetailsINVIDs(QStringLiteral("PRJ001"), 7, list); },
         {"PRJ001", "7", ""}},
        {"QUERY_Execute",
         [&](TYClass_Database& d) {
             RequireQuarvoDatabaseServices<IQuarvoQueryServices>("QUERY_Execute")
                 .QUERY_Execute(d, anObject, nullptr, 1, nullptr, 2);
         },
         {objectText, "null", "1", "null", "2"}},
        {"UNIQUE_BuildQueriesForRegisteredMainTables",
         [&](TYClass_Database& d) {
             RequireQuarvoDatabaseServices<IQuarvoQueryServices>("UNIQUE_BuildQueriesForRegisteredMainTables")
                 .UNIQUE_BuildQueriesForRegisteredMainTables(d, QStringLiteral("P"), anObject);
         },
         {"P", objectText}},
        {"MEASUREMENTS_CountRecords",
         [](TYClass_Database& d) {
             d.MEASUREMENTS_CountRecords(QStringLiteral("BOD"), QStringLiteral("GWM"));
         },
         {"BOD", "GWM"}},
        {"MEASUREMENTS_AddDataTypes",
         [](TYClass_Database& d) { d.MEASUREMENTS_AddDataTypes(d, QString()); },
         {"Geo", ""}},
        {"DOCUMENTS_ReadDocumentItem",
         [](TYClass_Database& d) { d.DOCUMENTS_ReadDocumentItem(2132); },
         {"2132"}},
        {"DOCUMENTS_UpdateDocumentData",
         [&](TYClass_Database& d) {
             d.DOCUMENTS_UpdateDocumentData(anObject, QByteArray("\x01\xff", 2), 1.5);
         },
         {objectText, "01ff", "1.5"}},
    };
    // First round, with no service registered. It has to come before the fakes are created, since
    // they register themselves.
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.Operation);
        try {
            c.Call(*db);
            // Not FAIL(), which would end the test at the first operation that does not raise.
            ADD_FAILURE() << "no error";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_ServiceNotRegistered);
            // The error names the operation, so the message tells which service is lacking.
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Operation))) << e.Message().toStdString();
        }
    }

    // One fake for each service interface the cases use, plus the rest of the set, registered
    // until the end of the test.
    FakeObjectTypeServices objectTypes;
    FakeConfigEditorServices editors;
    FakeDictionaryServices dictionaries;
    FakeObjectServices objects;
    FakeQueryServices queries;
    FakeMeasurementServices measurements;
    FakeDocumentServices documents;
    const std::initializer_list<TSeamRecorder*> fakes = {&objectTypes, &editors,      &dictionaries, &objects,
                                                         &queries,     &measurements, &documents};
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.Operation);
        // Emptied for each case, so that the count below belongs to this operation alone.
        for (TSeamRecorder* fake : fakes)
            fake->Calls.clear();
        EXPECT_NO_THROW(c.Call(*db));
        QList<TSeamCall> calls;
        for (TSeamRecorder* fake : fakes)
            calls.append(fake->Calls);
        // Counted over all fakes together: an operation sent to the wrong service, or to two of
        // them, fails here or on the name that follows. Stopping here also guards calls[0].
        ASSERT_EQ(calls.size(), 1) << "one call, to one service";
        EXPECT_EQ(calls[0].Operation, QLatin1String(c.Operation));
        // The service gets the calling database itself, which it needs to work on the right
        // tables.
        EXPECT_EQ(calls[0].Database, db.get());
        EXPECT_EQ(calls[0].Args, c.Args);
    }
    // A result comes back to the caller.
    measurements.Results.insert(QStringLiteral("MEASUREMENTS_CountRecords"), 12);
    // The fake answers with the value stored under the operation's name, and the database's method
    // has to hand that 12 on unchanged.
    EXPECT_EQ(db->MEASUREMENTS_CountRecords(QStringLiteral("BOD"), QString()), 12);
}

}  // namespace
