// The data queries of object frames over a small borehole database: the
// location register, the borehole's filter table BHFIL and the filter
// register. The cases of QueryDefinitionsSystemsFrames run again on every
// server of the server suites.
#include "model/queries/object/TYClass_YQFrameQuery.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/TYDOLogger.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/QueryTemplatesTestSupport.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using QueriesTest::RaisedBy;

// Initialised at namespace scope, so the environment is registered before main starts the tests.
// GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const YQFramesEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

const QString FrmLocReg = QStringLiteral("QUARVO_LOC_LOCREG");
const QString FrmFilters = QStringLiteral("QUARVO_LOC_BHFIL");
const QString FrmA1 = QStringLiteral("AAA0010001???000");

// The data are two boreholes of project AAA001 and one of HID003, with four filters between them.
// Each test adds its single queries to Frames and reads them through Runner, both made anew in
// SetUp, so no cached result passes from one test to the next.
class QueryFramesBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoQueriesClasses();
    }
    // The database services are registered before the template model is built; RemoveService
    // undoes the two steps in reverse order.
    void InstallService() override
    {
        RegisterQuarvoQueryDatabaseServices();
        Model = std::make_unique<QueriesTest::TTemplateModel>();
    }
    void RemoveService() override
    {
        Model.reset();
        UnregisterQuarvoQueryDatabaseServices();
    }
    // QUARVO_LOC_BHSND is listed although SetUp does not create it: the sounding test does, and
    // its table must not stay behind for the next run.
    void DropTables() override
    {
        DatabaseTest::DropExistingTables(Link(), {QStringLiteral("QUARVO_LOC_BHFIL"),
                                                  QStringLiteral("QUARVO_LOC_BHLOC"),
                                                  QStringLiteral("QUARVO_LOC_BHSND")});
        DropTablesAndSystemTables({});
    }
    // The base set-up comes first, because every statement below runs over the Link() it prepares.
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                         "DEPTH VARCHAR(20))"));
        // INVZBEG is text, so ORDER BY compares characters: "1.0" comes before "2.5", but a "10.0"
        // would too. Keep this in mind when adding rows. The column count also matters, as a test
        // expects exactly these six fields for "QUARVO_LOC_BHFIL.*".
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_BHFIL (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                         "INVID VARCHAR(16), INVZBEG VARCHAR(20), INVZEND VARCHAR(20), "
                                         "INVNAME VARCHAR(20))"));
        // Location number 1 exists in both projects, so a query that filters or joins on LOCID
        // alone would mix AAA001 with HID003 and fail the tests.
        const struct {
            const char* Prj;
            int Loc;
            const char* Name;
        } locations[] = {{"AAA001", 1, "Well A1"}, {"AAA001", 2, "Well A2"}, {"HID003", 1, "Secret"}};
        for (const auto& r : locations) {
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, LOCTYPE, LONGNAME) VALUES "
                               "(:P, :L, :I, 'BH', :N)")
                    .arg(FrmLocReg),
                {{QStringLiteral("P"), QLatin1String(r.Prj)},
                 {QStringLiteral("L"), r.Loc},
                 {QStringLiteral("I"), QString::fromLatin1(r.Prj) +
                                           QString::number(r.Loc).rightJustified(4, QLatin1Char('0')) +
                                           QStringLiteral("???000")},
                 {QStringLiteral("N"), QLatin1String(r.Name)}});
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_BHLOC (PRJ_ID, LOCID, DEPTH) VALUES (:P, :L, '12')"),
                {{QStringLiteral("P"), QLatin1String(r.Prj)}, {QStringLiteral("L"), r.Loc}});
        }
        // The filter with the larger INVZBEG is inserted first, so a sorted result differs from
        // the insertion order. The quote in O'Brien shows whether values survive as data when they
        // reach a statement.
        const struct {
            const char* Prj;
            int Loc;
            const char* Inv;
            const char* From;
            const char* Name;
        } filters[] = {{"AAA001", 1, "AAA0010001FIL001", "2.5", "F deep"},
                       {"AAA001", 1, "AAA0010001FIL002", "1.0", "O'Brien"},
                       {"AAA001", 2, "AAA0010002FIL001", "3.0", "Other"},
                       {"HID003", 1, "HID0030001FIL001", "1.0", "Hidden"}};
        for (const auto& f : filters)
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_BHFIL (PRJ_ID, LOCID, INVID, INVZBEG, INVZEND, "
                               "INVNAME) VALUES (:P, :L, :I, :B, '9', :N)"),
                {{QStringLiteral("P"), QLatin1String(f.Prj)},
                 {QStringLiteral("L"), f.Loc},
                 {QStringLiteral("I"), QLatin1String(f.Inv)},
                 {QStringLiteral("B"), QLatin1String(f.From)},
                 {QStringLiteral("N"), QString::fromUtf8(f.Name)}});
        Frames = TY_Quarvo::CreateRoot<TYClass_YQFrameQueries>();
        Runner = TY_Quarvo::CreateRoot<TYClass_YQFrameQuery>();
    }
    // Stops the log for every test, also for those that never started one. It has to be closed
    // before the fixture is destroyed, because LogFolder then removes the directory that holds the
    // file.
    void TearDown() override
    {
        TYDOLogger::Stop();
        PreparedDatabaseTestBase::TearDown();
    }

    // Filters of a location: the register joined to the borehole's filters.
    TYClass_YQSingleQuery* AddFilterTemplate(const QString& Name)
    {
        // The query belongs to the list in Frames, which is where Request looks it up by name.
        TYClass_YQSingleQuery* q = Frames->Queries()->AddQuery();
        q->SetQueryName(Name);
        q->SetQueryType(yqsqt_UserTemplate);
        q->Tables()->AddTable(FrmLocReg);
        q->Tables()->AddTable(FrmFilters);
        // The join needs both keys. With LOCID alone, location 1 of AAA001 would also pick up the
        // filter of location 1 of HID003.
        q->TemplateDef()->TemplateJoin()->SetFrom(QStringLiteral(
            "QUARVO_LOC_LOCREG INNER JOIN QUARVO_LOC_BHFIL ON (QUARVO_LOC_LOCREG.LOCID = "
            "QUARVO_LOC_BHFIL.LOCID) AND (QUARVO_LOC_LOCREG.PRJ_ID = QUARVO_LOC_BHFIL.PRJ_ID)"));
        // These fields receive the parts of the frame's object ID. A location fills the project
        // and the number, so FrmA1 gives PRJ_ID = 'AAA001' and LOCID = 1, while a measuring point
        // is matched by its whole ID against INVID.
        TYClass_YQTemplateDestFields* d = q->TemplateDef()->TemplateDestFields();
        d->SetDestPRJIDField(FrmLocReg + QStringLiteral(".PRJ_ID"));
        d->SetDestLOCIDField(FrmLocReg + QStringLiteral(".LOCID"));
        d->SetDestINVIDField(FrmFilters + QStringLiteral(".INVID"));
        return q;
    }
    // A user SQL gets no tables, join or destination fields here, so the frame's object can
    // restrict it only through macros in the text itself.
    TYClass_YQSingleQuery* AddUserSQL(const QString& Name, const QString& SQL)
    {
        TYClass_YQSingleQuery* q = Frames->Queries()->AddQuery();
        q->SetQueryName(Name);
        q->SetQueryType(yqsqt_UserSQL);
        q->UserSQL()->SetSQL(SQL);
        return q;
    }
    // The result stays with the cache of Q and is not the caller's to free. After
    // ClearLoadedResults the tests ask again rather than use an earlier pointer.
    TLoadedSingleQueryResult* Need(TYClass_YQSingleQuery* Q, const QString& ID, quint8 Type = yqfot_Location,
                                   const QStringList* Fields = nullptr)
    {
        return Runner->CurrentFrameResultNeeded(*db, *Q, Type, ID, Fields, false, QString(), 0);
    }
    void Request(const QString& Query, const QStringList& Lines)
    {
        const TYQ_PortalQueries requests{{Query, Lines}};
        Runner->SetFrameQueriesParams(*db, *Frames, &requests);
    }
    // Names follow the order of the field definitions. Template results name their fields
    // TABLE:FIELD, as in QUARVO_LOC_BHFIL:INVNAME, whereas user SQL results carry the plain column
    // name.
    static QStringList FieldNames(const TYClass_Table& T)
    {
        QStringList names;
        for (int i = 0; i < T.FieldDefs()->Count(); ++i)
            names.append(T.FieldDefs()->Field(i)->Field_Name());
        return names;
    }
    // A missing field yields the single entry "<no field>", so that a comparison with expected
    // values shows it in the failure and it cannot pass for a table without records.
    static QStringList Column(const TYClass_Table& T, const QString& Field)
    {
        QStringList values;
        int index = -1;
        for (int i = 0; i < T.FieldDefs()->Count(); ++i)
            if (T.FieldDefs()->Field(i)->Field_Name() == Field) index = i;
        if (index < 0) return {QStringLiteral("<no field>")};
        for (int r = 0; r < T.RecordCount(); ++r)
            values.append(T.GetRecord(r)->GetValue(index));
        return values;
    }
    // The SQL log in a folder of this test: logs started in the same second
    // by other test binaries share a name in the common temporary folder.
    void StartLog()
    {
        // Qt takes its temporary folder from TMPDIR on Unix, so the variable points to LogFolder
        // only while the log is opened. A null array means it was not set before; it is then
        // removed again, not left behind as an empty string.
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", LogFolder.path().toLocal8Bit());
        StartSQLLog();
        if (previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous);
    }
    // An unchanged size between two calls is the tests' proof that no statement ran. A new
    // QFileInfo is made on each call, so no remembered size is returned. The logger must have been
    // started with StartLog first.
    static qint64 LogSize() { return QFileInfo(TYDOLogger::Instance()->FileName()).size(); }
    // What the log holds from byte From on.
    static std::string LogText(qint64 From)
    {
        QFile f(TYDOLogger::Instance()->FileName());
        if (!f.open(QIODevice::ReadOnly)) return {};
        // An offset at or past the end gives empty text. The result only explains a failed
        // expectation.
        return f.readAll().mid(From).toStdString();
    }

    std::unique_ptr<QueriesTest::TTemplateModel> Model;
    QuarvoPtr<TYClass_YQFrameQueries> Frames;
    QuarvoPtr<TYClass_YQFrameQuery> Runner;
    QTemporaryDir LogFolder;
};

class QueryDefinitionsSystemsFrames : public DatabaseTest::OnSystemUnderTest<QueryFramesBase> {};

TEST_F(QueryDefinitionsSystemsFrames, ATemplateReadsOncePerObjectAndAllFieldsInItsOrder)
{
    TYClass_YQSingleQuery* q = AddFilterTemplate(QStringLiteral("Filters"));
    q->Orders()->AddOrder(FrmFilters + QStringLiteral(".INVZBEG"));
    // A visual sorts as well, but after the explicit orders: the statement below must end in
    // INVZBEG, then INVNAME.
    q->Visuals()->AddVisual(FrmFilters + QStringLiteral(".INVNAME"));
    StartLog();
    const qint64 empty = LogSize();
    TLoadedSingleQueryResult* r = Need(q, FrmA1);
    ASSERT_NE(r, nullptr);
    // Every field of both tables, equal names kept apart by their tables.
    const QStringList names = FieldNames(*r->ResultTable);
    EXPECT_TRUE(names.contains(FrmLocReg + QStringLiteral(":PRJ_ID")));
    EXPECT_TRUE(names.contains(FrmFilters + QStringLiteral(":PRJ_ID")));
    EXPECT_TRUE(names.contains(FrmLocReg + QStringLiteral(":LONGNAME")));
    // INVZBEG decides: O'Brien at "1.0" precedes F deep at "2.5", the reverse of how they were
    // inserted.
    EXPECT_EQ(Column(*r->ResultTable, FrmFilters + QStringLiteral(":INVNAME")),
              (QStringList{QStringLiteral("O'Brien"), QStringLiteral("F deep")}));
    // The name comes twice because the join repeats the register record for each of the two
    // filters.
    EXPECT_EQ(Column(*r->ResultTable, FrmLocReg + QStringLiteral(":LONGNAME")),
              (QStringList{QStringLiteral("Well A1"), QStringLiteral("Well A1")}));
    EXPECT_TRUE(q->LastExecuteSQL.endsWith(
        QStringLiteral("  ORDER BY QUARVO_LOC_BHFIL.INVZBEG, QUARVO_LOC_BHFIL.INVNAME")))
        << q->LastExecuteSQL.toStdString();
    EXPECT_TRUE(q->LastExecuteSQL.contains(
        QStringLiteral(" WHERE (QUARVO_LOC_LOCREG.PRJ_ID = 'AAA001') AND (QUARVO_LOC_LOCREG.LOCID = 1)")))
        << q->LastExecuteSQL.toStdString();

    // Asked again: the cache answers and nothing runs.
    const qint64 afterFirst = LogSize();
    EXPECT_GT(afterFirst, empty);
    // The same pointer is expected, not just equal contents, and the unchanged log size confirms
    // that the server was not asked.
    EXPECT_EQ(Need(q, FrmA1), r);
    EXPECT_EQ(LogSize(), afterFirst);
    // The same ID as a measuring point is another object.
    TLoadedSingleQueryResult* point = Need(q, FrmA1, yqfot_Mespoint);
    ASSERT_NE(point, nullptr);
    EXPECT_NE(point, r);
    EXPECT_GT(LogSize(), afterFirst);
    // Filter IDs end in FIL001 or FIL002, so none equals FrmA1 as a measuring point. The answer is
    // an empty result, not null.
    EXPECT_EQ(point->ResultTable->RecordCount(), 0);
    TLoadedSingleQueryResult* filter = Need(q, QStringLiteral("AAA0010001FIL002"), yqfot_Mespoint);
    EXPECT_EQ(Column(*filter->ResultTable, FrmFilters + QStringLiteral(":INVNAME")),
              QStringList{QStringLiteral("O'Brien")});
    // One entry each for FrmA1 as a location, FrmA1 as a measuring point and AAA0010001FIL002. The
    // empty result counts too, so it is not read again.
    EXPECT_EQ(q->LoadedResults.Count(), 3);
}

TEST_F(QueryDefinitionsSystemsFrames, FieldListsSelectAndKindsThatAreNotServed)
{
    TYClass_YQSingleQuery* q = AddFilterTemplate(QStringLiteral("Filters"));
    q->Visuals()->AddVisual(FrmFilters + QStringLiteral(".INVZBEG"));
    // The caller's list for a query without result fields; "*" is every field of its table.
    const QStringList fields{FrmFilters + QStringLiteral(".INVNAME"),
                             FrmLocReg + QStringLiteral(".NOSUCHFIELD"), QStringLiteral("OTHER.X")};
    TLoadedSingleQueryResult* r = Need(q, FrmA1, yqfot_Location, &fields);
    ASSERT_NE(r, nullptr);
    // Of the caller's three names only one remains. A field unknown to its table and a field of a
    // table outside the query are dropped without an error.
    EXPECT_EQ(FieldNames(*r->ResultTable), QStringList{FrmFilters + QStringLiteral(":INVNAME")});
    // The visual is not selected, so it does not sort.
    EXPECT_FALSE(q->LastExecuteSQL.contains(QStringLiteral("ORDER BY")));
    // The cache key holds the object type and ID but not the field list. Without clearing, the
    // next call would return the one-field result from above.
    q->ClearLoadedResults();
    q->ResultFields()->AddResultField(FrmFilters + QStringLiteral(".*"));
    r = Need(q, FrmA1, yqfot_Location, &fields);
    // The query's own result fields win over the caller's list, which is passed again here: "*"
    // gives all six columns of QUARVO_LOC_BHFIL and not just INVNAME.
    EXPECT_EQ(FieldNames(*r->ResultTable).size(), 6);
    // INVZBEG is now among the selected fields, so its visual sorts again.
    EXPECT_TRUE(q->LastExecuteSQL.endsWith(QStringLiteral("ORDER BY QUARVO_LOC_BHFIL.INVZBEG")));

    // A database error: nothing cached.
    TYClass_YQSingleQuery* missing = AddFilterTemplate(QStringLiteral("Missing"));
    // Only the FROM text names an unknown table; the tables of the query are real, so it is the
    // server that fails.
    missing->TemplateDef()->TemplateJoin()->SetFrom(QStringLiteral("QUARVO_LOC_NOSUCHTABLE"));
    EXPECT_ANY_THROW(Need(missing, FrmA1));
    EXPECT_EQ(missing->LoadedResults.Count(), 0);

    TYClass_YQSingleQuery* join = Frames->Queries()->AddQuery();
    join->SetQueryType(yqsqt_DefaultJoin);
    // A kind of query that frames do not serve answers null and raises nothing.
    EXPECT_EQ(Need(join, FrmA1), nullptr);

    // A location ID whose number is none.
    q->ClearLoadedResults();
    // Characters 7 to 10 hold the location number; here they are "XX01", which is no number, so
    // the ID is refused with an error that quotes it.
    const auto raised = RaisedBy([&] { Need(q, QStringLiteral("AAA001XX01???000")); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 5931);
    EXPECT_TRUE(raised->Lines.join(QLatin1Char(' ')).contains(QStringLiteral("AAA001XX01???000")));
    // The cache was cleared just before, so a count of zero shows that the refused ID left no
    // entry.
    EXPECT_EQ(q->LoadedResults.Count(), 0);
}

TEST_F(QueryDefinitionsSystemsFrames, UserSQLResultsAndTheRightsOfTheUser)
{
    // Hides project HID003 from the user, so "Secret" must drop out of results that carry a
    // project or INVID column.
    db->UserRights()->CheckProjectHidden(QStringLiteral("HID003"), 32);
    TYClass_YQSingleQuery* keyed = AddUserSQL(
        QStringLiteral("Keyed"), QStringLiteral("SELECT QUARVO_LOC_LOCREG.PRJ_ID, QUARVO_LOC_LOCREG.LONGNAME "
                                                "FROM QUARVO_LOC_LOCREG ORDER BY LONGNAME"));
    TLoadedSingleQueryResult* r = Need(keyed, FrmA1);
    ASSERT_NE(r, nullptr);
    // The statement has no macro, so FrmA1 does not narrow it: of the three locations, both of
    // AAA001 remain and the hidden one is gone.
    EXPECT_EQ(Column(*r->ResultTable, QStringLiteral("LONGNAME")),
              (QStringList{QStringLiteral("Well A1"), QStringLiteral("Well A2")}));
    // Without a project or INVID column nothing can be shown.
    TYClass_YQSingleQuery* bare =
        AddUserSQL(QStringLiteral("Bare"), QStringLiteral("SELECT LONGNAME FROM QUARVO_LOC_LOCREG"));
    // Records that cannot be assigned to a project are all withheld. The result itself exists and
    // is merely empty, unlike the null of a refused query.
    EXPECT_EQ(Need(bare, FrmA1)->ResultTable->RecordCount(), 0);
    // The object ID enters through the macros of a user SQL, checked.
    TYClass_YQSingleQuery* macro =
        AddUserSQL(QStringLiteral("Macro"),
                   QStringLiteral("SELECT INVID, LONGNAME FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = '$PRJID$'"));
    // $PRJID$ becomes AAA001, the first six characters of FrmA1, and that project has two
    // locations.
    EXPECT_EQ(Need(macro, FrmA1)->ResultTable->RecordCount(), 2);
    // The project part of this ID would be "A' OR ", whose quote would end the literal around
    // $PRJID$. The ID check raises before the text is put into the statement.
    EXPECT_EQ(RaisedBy([&] { Need(macro, QStringLiteral("A' OR '1'='1AAAAA")); })->Ident, 5931);

    // Portal values fill the typed placeholders, bound.
    TYClass_YQSingleQuery* named = AddUserSQL(
        QStringLiteral("Named"), QStringLiteral("SELECT PRJ_ID, LONGNAME FROM QUARVO_LOC_LOCREG WHERE "
                                                "LONGNAME = %STRINGNAME"));
    // The placeholder %STRINGNAME consists of the type STRING and the parameter name NAME, so the
    // line NAME=Well A2 supplies its value.
    Request(QStringLiteral("Named"), {QStringLiteral("NAME=Well A2")});
    EXPECT_EQ(named->PortalQueryParams, QStringList{QStringLiteral("NAME=Well A2")});
    EXPECT_EQ(Column(*Need(named, FrmA1)->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Well A2")});
    Request(QStringLiteral("Named"), {QStringLiteral("NAME=x' OR '1'='1")});
    // The whole text is compared with LONGNAME as one value and matches nothing. The earlier
    // result for FrmA1 held one record, so zero also shows that a new request discards cached
    // results.
    EXPECT_EQ(Need(named, FrmA1)->ResultTable->RecordCount(), 0);

    TYClass_YQSingleQuery* two =
        AddUserSQL(QStringLiteral("Two"), QStringLiteral("SELECT 1; DELETE FROM QUARVO_LOC_BHFIL"));
    EXPECT_EQ(RaisedBy([&] { Need(two, FrmA1); })->Ident, 2566);
    EXPECT_EQ(two->LoadedResults.Count(), 0);
    // All four filters are still there, so the DELETE after the semicolon did not run.
    EXPECT_EQ(Count(QStringLiteral("QUARVO_LOC_BHFIL")), 4);

    // A template drops records of hidden projects by its project field.
    TYClass_YQSingleQuery* all = AddFilterTemplate(QStringLiteral("All"));
    // Without a location or measuring point field, and with no object ID, the query covers all
    // filters. The project field stays, since the rights check needs it: four filters less the one
    // of HID003 leaves three.
    all->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(QString());
    all->TemplateDef()->TemplateDestFields()->SetDestINVIDField(QString());
    EXPECT_EQ(Column(*Need(all, QString())->ResultTable, FrmFilters + QStringLiteral(":INVNAME")).size(), 3);

    // An object query that does not admit the user reads nothing.
    auto owner = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_YQSingleQuery* owned = owner->SingleQueries()->AddQuery();
    owned->SetQueryType(yqsqt_UserSQL);
    owned->UserSQL()->SetSQL(QStringLiteral("SELECT PRJ_ID FROM QUARVO_LOC_LOCREG"));
    owner->UserRestrictions()->SetRestrictionsEnabled(true);
    // A precondition of the case: the restrictions are enabled without anyone being admitted, so
    // the current user has to be turned away.
    ASSERT_FALSE(owner->CheckUserRestrictions());
    StartLog();
    const qint64 before = LogSize();
    EXPECT_EQ(Need(owned, FrmA1), nullptr);
    // The refusal comes before any access to the server, so not even an empty result is read.
    EXPECT_EQ(LogSize(), before);
}

TEST_F(QueryDefinitionsSystemsFrames, PortalObjectQueriesKeepTheRegisterFieldsTheyAskFor)
{
    TYClass_YQSingleQuery* q = Frames->Queries()->AddQuery();
    q->SetQueryName(QStringLiteral("Portal"));
    Request(QStringLiteral("PORTAL"),
            {QStringLiteral("BuildObjectQuery=BH"), QStringLiteral("ObjectQueryType=8"),
             QStringLiteral("FldA=QUARVO_LOC_FILREG.INVNAME"),
             QStringLiteral("fld2=QUARVO_LOC_FILREG.INVZBEG"), QStringLiteral("Fld3=")});
    EXPECT_EQ(q->PortalObjectType, QStringLiteral("BH"));
    EXPECT_EQ(q->PortalObjectQueryType, 8);
    // Field lines are recognised by their prefix, whatever its case and whatever follows it (FldA,
    // fld2). They keep the order of the request, and Fld3 is dropped because it has no value.
    EXPECT_EQ(q->PortalFieldList, (QStringList{QStringLiteral("QUARVO_LOC_FILREG.INVNAME"),
                                               QStringLiteral("QUARVO_LOC_FILREG.INVZBEG")}));
    // The borehole's filter template, over the register, the main table and the filters.
    EXPECT_EQ(q->Tables()->TableNames(),
              (QStringList{FrmLocReg, QStringLiteral("QUARVO_LOC_BHLOC"), FrmFilters}));
    ASSERT_EQ(q->Where()->Count(), 1);
    EXPECT_EQ(q->Where()->OrAt(0)->Ands()->Count(), 2);

    TLoadedSingleQueryResult* r = Need(q, FrmA1);
    ASSERT_NE(r, nullptr);
    // The own table was read; the names asked for are what remains.
    EXPECT_TRUE(q->LastExecuteSQL.contains(QStringLiteral("QUARVO_LOC_BHFIL.INVNAME")));
    // The request names fields of QUARVO_LOC_FILREG while the statement reads QUARVO_LOC_BHFIL, so
    // the result is renamed to what was asked for. The order is that of the table, INVZBEG before
    // INVNAME, not that of the request.
    EXPECT_EQ(FieldNames(*r->ResultTable), (QStringList{QStringLiteral("QUARVO_LOC_FILREG:INVZBEG"),
                                                        QStringLiteral("QUARVO_LOC_FILREG:INVNAME")}));
    QStringList names = Column(*r->ResultTable, QStringLiteral("QUARVO_LOC_FILREG:INVNAME"));
    // No order is requested, so the server may return the records in any sequence; they are sorted
    // before the comparison.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("F deep"), QStringLiteral("O'Brien")}));

    // A request naming no frame query changes nothing.
    Request(QStringLiteral("Other"), {QStringLiteral("BuildObjectQuery=XX")});
    // The object type XX would raise an error for a query that is found, but a request whose name
    // matches none is passed over.
    EXPECT_EQ(q->PortalObjectType, QStringLiteral("BH"));
    // A template the catalogue does not hold leaves the query as it was.
    Request(QStringLiteral("Portal"),
            {QStringLiteral("BuildObjectQuery=BH"), QStringLiteral("ObjectQueryType=3")});
    EXPECT_EQ(q->Tables()->TableNames(),
              (QStringList{FrmLocReg, QStringLiteral("QUARVO_LOC_BHLOC"), FrmFilters}));
    // The field list still follows the new request, which brings no field lines, although tables
    // stay those of the earlier template.
    EXPECT_TRUE(q->PortalFieldList.isEmpty());
}

TEST_F(QueryDefinitionsSystemsFrames, PortalParametersAreDataAndBadRequestsReadNothing)
{
    TYClass_YQSingleQuery* q = AddFilterTemplate(QStringLiteral("Named"));
    // The placeholder :? is filled from the request by position: Param1 goes to this first
    // condition.
    q->Where()->AddOr()->AddAnd(FrmFilters + QStringLiteral(".INVNAME"), QStringLiteral("=:?"), true);
    Request(QStringLiteral("named"), {QStringLiteral("Param1=O'Brien")});
    TLoadedSingleQueryResult* r = Need(q, FrmA1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Column(*r->ResultTable, FrmFilters + QStringLiteral(":INVID")),
              QStringList{QStringLiteral("AAA0010001FIL002")});
    // In the recorded statement text the value appears as a literal with its quote doubled, so
    // O'Brien reads 'O''Brien'.
    EXPECT_TRUE(q->LastExecuteSQL.contains(QStringLiteral("'O''Brien'"))) << q->LastExecuteSQL.toStdString();
    // New parameters, new results.
    Request(QStringLiteral("Named"), {QStringLiteral("Param1=x') OR ('1'='1")});
    // The brackets and quotes stay part of the name searched for. Had they ended the literal, the
    // OR would have returned records.
    EXPECT_EQ(Need(q, FrmA1)->ResultTable->RecordCount(), 0);

    // The measurement query of a data type.
    TYClass_YQSingleQuery* mes = Frames->Queries()->AddQuery();
    mes->SetQueryName(QStringLiteral("Mes"));
    Request(QStringLiteral("Mes"), {QStringLiteral("BuildMesdataQuery=W01")});
    // The data type forms part of the table name: W01 gives QUARVO_MES_W01TAB01.
    const QString w = QStringLiteral("QUARVO_MES_W01TAB01");
    EXPECT_EQ(mes->Tables()->TableNames(), QStringList{w});
    EXPECT_EQ(mes->TemplateDef()->TemplateJoin()->From(), w);
    const TYClass_YQAnds* ands = mes->Where()->OrAt(0)->Ands();
    ASSERT_EQ(ands->Count(), 3);
    EXPECT_EQ(ands->AndAt(0)->FieldName() + ands->AndAt(0)->Condition(), w + QStringLiteral(".INVID=:?"));
    EXPECT_TRUE(ands->AndAt(0)->ParamRequired());
    EXPECT_EQ(ands->AndAt(2)->FieldName() + ands->AndAt(2)->Condition(), w + QStringLiteral(".SMPDATE<=:?"));
    ASSERT_EQ(mes->Orders()->Count(), 2);
    EXPECT_EQ(mes->Orders()->OrderAt(1)->FieldName(), w + QStringLiteral(".SMPTIME"));

    // Values that would change a statement: refused, the query reads nothing;
    // only the table of an extension is looked up in the catalogue.
    struct TCase {
        QStringList Lines;
        quint16 Ident;
        bool AsksCatalogue = false;
    };
    const TCase cases[] = {
        {{QStringLiteral("BuildObjectQuery=BH"), QStringLiteral("ObjectQueryType=11"),
          QStringLiteral("SNDID=1 OR 1=1")},
         6927},
        {{QStringLiteral("BuildMesdataQuery=W01"), QStringLiteral("QueryExt=X; DROP TABLE T")}, 6927},
        {{QStringLiteral("BuildMesdataQuery=W01"), QStringLiteral("QueryExt=_V2")}, 6927, true},
        {{QStringLiteral("BuildMesdataQuery=Z'1")}, 6927},
        {{QStringLiteral("BuildMesdataQuery=ZZZ")}, 6927},
        {{QStringLiteral("BuildMesdataQuery=W01X")}, 6927},
        {{QStringLiteral("BuildObjectQuery=XX")}, 1612},
        {{QStringLiteral("BuildObjectQuery=BH"), QStringLiteral("ObjectQueryType=8;")}, 6927},
    };
    StartLog();
    // Every case is sent to the query Named, which holds a working template and a cached result
    // for FrmA1, so the checks show that a refusal neither alters the one nor hands out the other.
    for (const TCase& c : cases) {
        const std::string text = c.Lines.join(QLatin1Char('|')).toStdString();
        const qint64 before = LogSize();
        const auto raised = RaisedBy([&] { Request(QStringLiteral("Named"), c.Lines); });
        ASSERT_TRUE(raised) << text;
        EXPECT_EQ(raised->Ident, c.Ident) << text;
        EXPECT_EQ(Need(q, FrmA1), nullptr) << text;
        // Even where the first lines are valid, as with BuildObjectQuery=BH, no part of a refused
        // request is applied.
        EXPECT_EQ(q->Tables()->TableNames(), (QStringList{FrmLocReg, FrmFilters})) << text;
        // The size is compared after both the request and the read, so this covers statements from
        // either of them.
        if (!c.AsksCatalogue) EXPECT_EQ(LogSize(), before) << text << LogText(before);
    }
    // A parameter that is no number for a number field.
    TYClass_YQSingleQuery* numbered = AddFilterTemplate(QStringLiteral("Numbered"));
    // LOCID is a numeric field, so Param1 must be a number: "1 OR 1=1" already raises when the
    // request is applied, before any read.
    numbered->Where()->AddOr()->AddAnd(FrmLocReg + QStringLiteral(".LOCID"), QStringLiteral("=:?"), true);
    EXPECT_ANY_THROW(Request(QStringLiteral("Numbered"), {QStringLiteral("Param1=1 OR 1=1")}));
    EXPECT_EQ(Need(numbered, FrmA1), nullptr);
    Request(QStringLiteral("Numbered"), {QStringLiteral("Param1=1")});
    // A valid number lifts the refusal, and location 1 of AAA001 has two filters.
    EXPECT_EQ(Need(numbered, FrmA1)->ResultTable->RecordCount(), 2);
    // The next good request reads again.
    Request(QStringLiteral("Named"), {QStringLiteral("Param1=F deep")});
    EXPECT_EQ(Need(q, FrmA1)->ResultTable->RecordCount(), 1);
}

TEST_F(QueryDefinitionsSystemsFrames, ADataSequenceOfTheSoundingAskedFor)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    fields->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 10, 0);
    fields->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 20, 0);
    // The data sequence is a blob. As the table is made from field definitions and not from SQL
    // text, the column type is left to the database layer.
    fields->AddField(QStringLiteral("SNDDATA"), QStringLiteral("B"), 0, 0);
    Link().CheckTableInDB(QStringLiteral("QUARVO_LOC_BHSND"), tddl_Create, fields.get());
    // Both soundings share location and name, and only number 2 is given data below. Reading the
    // wrong one would therefore show up as missing values.
    for (int id : {1, 2})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_BHSND (PRJ_ID, LOCID, SNDID, SNDNAME) VALUES "
                           "('AAA001', 1, :S, 'CPT')"),
            {{QStringLiteral("S"), id}});
    // Each line holds a depth and a value parted by a tab. The text is compressed before it is
    // stored, which is the form the query has to unpack.
    TQuarvoStream values(QByteArray("1.5\t7\r\n2.5\t8\r\n"));
    ZipStreamInPlace(values, QStringLiteral("SNDDATA"));
    Link().YDO_PutBlobData(QStringLiteral("QUARVO_LOC_BHSND"), QStringLiteral("SNDDATA"),
                           QStringLiteral("SNDID = 2"), {}, values);

    TYClass_YQSingleQuery* q = Frames->Queries()->AddQuery();
    q->SetQueryName(QStringLiteral("Sounding"));
    Request(QStringLiteral("Sounding"), {QStringLiteral("BuildObjectQuery=BH"),
                                         QStringLiteral("ObjectQueryType=11"), QStringLiteral("SNDID=2")});
    const TYClass_YQAnds* ands = q->Where()->OrAt(0)->Ands();
    ASSERT_EQ(ands->Count(), 3);
    // The sounding number stands in the condition itself, not behind a placeholder. That is why a
    // value such as "1 OR 1=1" must be refused when the request is checked.
    EXPECT_EQ(ands->AndAt(2)->FieldName() + ands->AndAt(2)->Condition(),
              QStringLiteral("QUARVO_LOC_BHSND.SNDID=2"));
    EXPECT_TRUE(ands->AndAt(2)->ParamRequired());
    TLoadedSingleQueryResult* r = Need(q, FrmA1);
    ASSERT_NE(r, nullptr);
    // The result does not have the columns of QUARVO_LOC_BHSND: the blob is unfolded into one
    // record per line, so "1.5", tab, "7" becomes DEPTH 1.5 and SNDVALUE 7.
    EXPECT_EQ(FieldNames(*r->ResultTable),
              (QStringList{QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")}));
    EXPECT_EQ(Column(*r->ResultTable, QStringLiteral("DEPTH")),
              (QStringList{QStringLiteral("1.5"), QStringLiteral("2.5")}));
    EXPECT_EQ(Column(*r->ResultTable, QStringLiteral("SNDVALUE")),
              (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
    // Another location has no sounding: no records, no values read.
    EXPECT_EQ(Need(q, QStringLiteral("AAA0010002???000"))->ResultTable->RecordCount(), 0);
}

}  // namespace
