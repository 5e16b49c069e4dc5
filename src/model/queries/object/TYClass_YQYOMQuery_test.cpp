// The query runs: statements (golden texts with their bound values),
// parameters, structures, and runs of stored queries over a small location
// register. The cases of QueryDefinitionsSystemsRuns run again on every
// server of the server suites.
#include "model/queries/object/TYClass_YQYOMQuery.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/testsupport/GoldenText.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/testsupport/HostileReadOnlyTexts.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/RecordsTestSupport.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/IYQChangedObject.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYQ_UserSQL.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

using QueriesTest::RaisedBy;

// The database's measurement description: one data type ABC.
class TABCMeasurements : public DatabaseTest::FakeMeasurementServices {
public:
    // Builds a new description at each call and hands it to the caller as a root object. The
    // descriptor ABC is what turns table names such as QUARVO_MES_ABCTAB01 into measurement tables
    // in the structure and tree tests; a name with another code, such as QUARVO_MES_XYZVAL01,
    // finds no data type here.
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database&) override
    {
        auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()->SetDescriptor(
            QStringLiteral("ABC"));
        return d;
    }
};

// An edited location: general data of its class table and one more table.
class TChangedLocation final : public IYQChangedObject {
public:
    QString TranslateGeneralData(const QString& Macro, const QString& INVID) override
    {
        return Macro + INVID;
    }
    // The return value tells whether the object has the field, InClassData whether it belongs to
    // the class table. LONGNAME gives true and true, DEPTH true and false, and NOFIELD false and
    // false, which covers the three cases a visual can meet.
    bool FindGeneralDataField(const QString& FieldName, bool& InClassData) override
    {
        InClassData = FieldName == QLatin1String("LONGNAME") || FieldName == QLatin1String("SHORTNAME");
        return InClassData || FieldName == QLatin1String("DEPTH");
    }
    // SHORTNAME stands for a register field that is null in the edited record. Other names give
    // "Renamed", whatever the stored row holds, so a name built from the edited record can't be
    // mistaken for one built from the database.
    QString LocRegFieldContent(const QString& FieldName, bool& IsNull) override
    {
        IsNull = FieldName == QLatin1String("SHORTNAME");
        return IsNull ? QString() : QStringLiteral("Renamed");
    }
    // Puts the field name into the value, so the expected text "DEPTH=12" also proves which field
    // was asked for.
    QString GeneralDataContent(const QString& FieldName) override
    {
        return FieldName + QStringLiteral("=12");
    }
};

// Registered while the program's globals are set up, before the tests run. GoogleTest takes
// ownership of the environment, so it must not be deleted here.
const auto* const YQRunsEnvironment = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Common ground of both suites below: it registers the classes, installs the query services,
// cleans up, and offers builders for queries plus Run(), which executes one and keeps the
// executing object for later checks.
class QueryRunsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoMeasurementsModelClasses();
    }
    void InstallService() override { RegisterQuarvoQueryDatabaseServices(); }
    // The events go first. Tests install handlers that capture their own local variables or the
    // fixture by reference, and such a handler must not be callable once its test has ended.
    void RemoveService() override
    {
        QuarvoUIBridge().ClearEvents();
        UnregisterQuarvoQueryDatabaseServices();
    }
    // Names the tables that tests make with their own CREATE TABLE, beside the canary and the
    // system tables. A new test that creates another table needs its name added here, or the table
    // can meet the next CREATE TABLE of that name.
    void DropTables() override
    {
        DatabaseTest::DropHostileCanary(Link());
        DatabaseTest::DropExistingTables(Link(), {QStringLiteral("QUARVO_LOC_BH_DATA"),
                                                  QStringLiteral("QUARVO_T_INV"), QStringLiteral("BH_DATA"),
                                                  QStringLiteral("QUARVO_T_KEEP")});
        DropTablesAndSystemTables({});
    }

    // Locations in three projects; HID003 is hidden for the user.
    void FillRegister()
    {
        // Many expected counts rest on these six rows: three in AAA001, two in BBB002 and one in
        // the hidden project, so six are read and five shown. Three names begin with "Well" and
        // two with "Bore". Location 1 occurs in three projects, so a location number alone doesn't
        // identify a row. Changing a row means going through the tests and the golden file.
        const struct {
            const char* Prj;
            int Loc;
            const char* Name;
        } rows[] = {{"AAA001", 1, "Well A1"}, {"AAA001", 2, "Well A2"}, {"AAA001", 3, "Bore A3"},
                    {"BBB002", 1, "Well B1"}, {"BBB002", 7, "Bore B7"}, {"HID003", 1, "Secret"}};
        for (const auto& r : rows)
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME) VALUES (:P, :L, "
                               "'BOHRUNG', :N)")
                    .arg(Table(QStringLiteral("LOC_LOCREG"))),
                {{QStringLiteral("P"), QLatin1String(r.Prj)},
                 {QStringLiteral("L"), r.Loc},
                 {QStringLiteral("N"), QLatin1String(r.Name)}});
        // The row of HID003 stays in the table and a statement over the whole register still reads
        // it. It is left out when the result is built, which is why a single query's record count
        // can be higher than the number of objects.
        db->UserRights()->CheckProjectHidden(QStringLiteral("HID003"), 32);
    }

    // Returns an owning pointer to a query without single queries. The caller must hold it while
    // it uses pointers to the single queries, conditions or result objects inside.
    static QuarvoPtr<TYClass_YQQuery> NewQuery(TYQ_QueryResultType Type = yqqrt_loc)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        q->SetQueryName(QStringLiteral("Q"));
        q->SetQueryResultType(Type);
        return q;
    }
    // A default join over LOCREG named by LONGNAME.
    static TYClass_YQSingleQuery* AddRegisterQuery(TYClass_YQSingleQuery* S)
    {
        // Works on a single query that is already in a list and returns the same pointer, so that
        // calls can be chained. LONGNAME becomes visual 0, which the tests on display names rely
        // on, and no sort is set, so the order of the rows is left to the database.
        S->SetQueryName(QStringLiteral("Register"));
        S->SetQueryType(yqsqt_DefaultJoin);
        S->Tables()->AddTable(QStringLiteral("LOCREG"));
        S->Visuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"), QString(), yqvs_NoSort);
        return S;
    }
    // Adds the single query to the given list itself, unlike AddRegisterQuery. The text is stored
    // as it stands; it is checked when a statement is built from it, so this call also accepts
    // texts that are refused later.
    static TYClass_YQSingleQuery* AddUserSQL(TYClass_YQSingleQueries* List, const QString& SQL)
    {
        TYClass_YQSingleQuery* s = List->AddQuery();
        s->SetQueryName(QStringLiteral("User"));
        s->SetQueryType(yqsqt_UserSQL);
        s->UserSQL()->SetSQL(SQL);
        return s;
    }
    // Sorted, because most queries here have no ORDER BY and servers may return rows in different
    // orders. Duplicates stay in the list, so an object that was inserted twice makes a comparison
    // fail.
    QStringList Names(const TYClass_YQQuery& Q)
    {
        QStringList list;
        for (int i = 0; i < Q.ObjectCount(); ++i)
            list.append(Q.ObjectAt(i)->ObjectIdent() + QLatin1Char(' ') + Q.ObjectAt(i)->VisName());
        list.sort();
        return list;
    }
    QString Reg() { return Table(QStringLiteral("LOC_LOCREG")); }
    // Sets the project ID and nothing else. The result must outlive the run that gets its raw
    // pointer; a temporary in the call's argument list does, since it lives to the end of the full
    // expression.
    QuarvoPtr<TYClass_ProjectParams> Project(const QString& ID)
    {
        auto p = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        p->SetPrjID(ID);
        return p;
    }
    // Executed is cleared first, because ExecuteYOMQuery does nothing for a query that has already
    // run. The new object makes StatementCount start at zero for each run. It is stored in the
    // member before it executes, so it can be used by dialog handlers during the run and read
    // after a run that raised an error.
    void Run(TYClass_YQQuery& Q, const TYClass_ProjectParams* P = nullptr, TYQ_ParamsSourceOptions O = 0)
    {
        Q.Executed = false;
        run = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
        run->ExecuteYOMQuery(*db, Q, P, O, QString(), 0);
    }

    // The executing object of the latest Run(). It is empty until the first call and replaced by
    // the next, so a count that is needed later has to be copied out.
    QuarvoPtr<TYClass_YQYOMQuery> run;
};

// These tests compare exact statements and counts on a fresh SQLite file, so no other server's
// dialect or leftover data comes in.
class QueryStatements : public DatabaseTest::OnNewSQLiteFile<QueryRunsBase> {};
class QueryDefinitionsSystemsRuns : public DatabaseTest::OnSystemUnderTest<QueryRunsBase> {};

// ---- Statements ------------------------------------------------------------------------------

TEST_F(QueryStatements, JoinFormsAsGoldenTextsWithTheirBoundValues)
{
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
    s->SetQueryType(yqsqt_DefaultJoin);
    // LOCREG is named here but gives neither a visual nor a condition, and BH_DATA carries the
    // location key itself. The expected statements therefore read from BH_DATA alone.
    s->Tables()->AddTable(QStringLiteral("LOCREG"));
    s->Tables()->AddTable(QStringLiteral("BH_DATA"));
    s->Visuals()->AddVisual(QStringLiteral("BH_DATA.DEPTH"), QString(), yqvs_AscSort);
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;

    // With a project given, the project is fixed by the WHERE clause and the key needs just LOCID.
    // The same fragment yields two texts: Display with the literal 'ABC123' for people, and SQL
    // with the placeholder :qp0 for the database. The value travels separately in Values().
    const TYQ_SQLFragment project = h.GetExecuteSQL(db.get(), *s, QStringLiteral("ABC123"), yqqrt_loc,
                                                    QueryBuildSQLOption(qbusqlo_Execute));
    EXPECT_EQ(TYClass_YQQueryHelper::MakeStatement(db.get(), project).Display,
              QStringLiteral("SELECT BH_DATA.LOCID, BH_DATA.DEPTH FROM QUARVO_LOC_BH_DATA BH_DATA  WHERE "
                             "(BH_DATA.PRJ_ID = 'ABC123')  ORDER BY BH_DATA.DEPTH"));
    EXPECT_EQ(project.SQL(),
              QStringLiteral("SELECT BH_DATA.LOCID, BH_DATA.DEPTH FROM QUARVO_LOC_BH_DATA BH_DATA  "
                             "WHERE (BH_DATA.PRJ_ID = :qp0)  ORDER BY BH_DATA.DEPTH"));
    // Stops the test if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(project.Values().size(), 1);
    EXPECT_EQ(project.Values()[0].second.toString(), QStringLiteral("ABC123"));

    // Without a project the rows can come from several, so PRJ_ID joins the key columns and the
    // WHERE clause disappears. The odd runs of blanks belong to the golden text and are compared
    // exactly.
    EXPECT_EQ(h.GetExecuteSQL(db.get(), *s, QString(), yqqrt_loc, 0).Display(),
              QStringLiteral(
                  "SELECT BH_DATA.PRJ_ID, BH_DATA.LOCID, BH_DATA.DEPTH FROM QUARVO_LOC_BH_DATA BH_DATA   "
                  "ORDER BY BH_DATA.DEPTH"));

    // A measuring point is identified by its INVID, which FILREG supplies. FILREG therefore comes
    // first in SELECT and FROM although it was added second, and both tables remain because
    // BH_DATA still gives DEPTH. PRJ_ID and LOCID link the two; with either missing, rows of
    // different locations would be paired.
    auto m = NewQuery(yqqrt_mes);
    TYClass_YQSingleQuery* ms = m->SingleQueries()->AddQuery();
    ms->SetQueryType(yqsqt_DefaultJoin);
    ms->Tables()->AddTable(QStringLiteral("BH_DATA"));
    ms->Tables()->AddTable(QStringLiteral("FILREG"));
    ms->Visuals()->AddVisual(QStringLiteral("BH_DATA.DEPTH"), QString(), yqvs_AscSort);
    EXPECT_EQ(
        h.GetExecuteSQL(db.get(), *ms, QString(), yqqrt_mes, 0).Display(),
        QStringLiteral("SELECT FILREG.INVID, BH_DATA.DEPTH FROM QUARVO_LOC_FILREG FILREG, QUARVO_LOC_BH_DATA "
                       "BH_DATA  WHERE (FILREG.PRJ_ID = BH_DATA.PRJ_ID) AND (FILREG.LOCID = BH_DATA.LOCID)  "
                       "ORDER BY BH_DATA.DEPTH"));

    // A single table is never dropped; without a table that carries the
    // INVID a measuring-point join is refused.
    TYClass_YQSingleQuery* reg = AddRegisterQuery(q->SingleQueries()->AddQuery());
    EXPECT_EQ(h.GetQueryTables(db.get(), *reg, yqqrt_loc), QStringList{QStringLiteral("LOCREG")});
    // Empties the table list but leaves the visual BH_DATA.DEPTH in place. With BH_DATA alone
    // nothing supplies the INVID, so building the statement raises 2414.
    ms->Tables()->FreeAll();
    ms->Tables()->AddTable(QStringLiteral("BH_DATA"));
    EXPECT_EQ(RaisedBy([&] { h.GetExecuteSQL(db.get(), *ms, QString(), yqqrt_mes, 0); })->Ident, 2414);
}

TEST_F(QueryStatements, UserSQLMacrosPlaceholdersAndSecondStatements)
{
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;
    EXPECT_EQ(TYClass_YQQueryHelper::ReplaceObjectIDMacros(
                  QStringLiteral("L=$locid$ P='$PRJID$' I='$INVID$'"), QStringLiteral("ABC12300A7???000")),
              QStringLiteral("L=0 P='ABC123' I='ABC12300A7???000'"));
    EXPECT_EQ(TYClass_YQQueryHelper::ReplaceObjectIDMacros(QStringLiteral("L=$LOCID$"),
                                                           QStringLiteral("ABC1230042???000")),
              QStringLiteral("L=42"));
    // Macro values are written into the text instead of being bound, so an ID with a quote must be
    // refused. This one is sixteen characters long like a proper ID, so the refusal comes from its
    // characters and not from its length.
    EXPECT_EQ(RaisedBy([] {
                  TYClass_YQQueryHelper::ReplaceObjectIDMacros(QStringLiteral("'$INVID$'"),
                                                               QStringLiteral("A' OR 1=1 --  xx"));
              })->Ident,
              5931);

    // One scan, the longest prefix, whole names, each bound with its type;
    // nothing inside literals or comments.
    const TYQ_SQLFragment f = h.AssignUserSQLQueryParams(
        db.get(),
        {QStringLiteral("PARAM1=x"), QStringLiteral("PARAM10=y'z"), QStringLiteral("D=05.01.2024"),
         QStringLiteral("N=1,5")},
        QStringLiteral("SELECT * FROM T WHERE A=%STRINGPARAM1 AND B=%stringPARAM10 AND C='%STRINGPARAM1' "
                       "AND D=%datetimeD AND E=%DATED AND F=%NUMERICN -- %STRINGPARAM1"));
    // Placeholders are numbered in the order they occur. D occurs twice and is bound twice, as
    // :qp2 and :qp3, since its two uses ask for different types. The copies in the literal and in
    // the comment stay as text and use up no number.
    EXPECT_EQ(f.SQL(),
              QStringLiteral("SELECT * FROM T WHERE A=:qp0 AND B=:qp1 AND C='%STRINGPARAM1' AND D=:qp2 AND "
                             "E=:qp3 AND F=:qp4 -- %STRINGPARAM1"));
    const auto values = f.Values();
    ASSERT_EQ(values.size(), 5);
    EXPECT_EQ(values[0].second, QVariant(QStringLiteral("x")));
    // The quote isn't doubled: a bound value is passed as it is, and doubling would store an extra
    // character.
    EXPECT_EQ(values[1].second, QVariant(QStringLiteral("y'z")));
    // The one text 05.01.2024 arrives as a date with time here and as a plain date in the next
    // value. The day comes first, so it is the 5th of January.
    EXPECT_EQ(values[2].second.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(values[3].second, QVariant(QDate(2024, 1, 5)));
    // The comma of "1,5" is read as the decimal sign, which gives 1.5.
    EXPECT_EQ(values[4].second.toDouble(), 1.5);
    // Sample values let a statement be tried before the user has entered anything: a text for the
    // string parameter and 0 for the number. %STRINGOTHER stays as it is.
    EXPECT_EQ(h.FillSampleParams(db.get(), QStringLiteral("A=%STRINGPARAM1 B=%NUMERICPARAM2 C=%STRINGOTHER"))
                  .Display(),
              QStringLiteral("A='TQ' B=0 C=%STRINGOTHER"));

    // The rule is one reading statement. A closing semicolon may be followed by blanks or a
    // comment, but a second semicolon already counts as another statement. Semicolons inside
    // literals, comments and dollar quotes don't end anything. $LOCID$ and $1$ must not be taken
    // as the start of a dollar quote, or the scan would swallow the statement that follows them; a
    // PostgreSQL tag can't begin with a digit.
    const struct {
        const char* SQL;
        bool Refused;
    } statements[] = {{"SELECT LOCID FROM T; DROP TABLE T", true},
                      {"SELECT LOCID FROM T ;  ", false},
                      {"SELECT LOCID FROM T; -- end", false},
                      {"SELECT ';' FROM T WHERE A = 'x;y' /* ; */", false},
                      {"SELECT 1;;", true},
                      {"DELETE FROM T", true},
                      // Quotes of PostgreSQL that hid a second statement.
                      {"SELECT $x$'$x$; COMMIT; DELETE FROM T; --'", true},
                      {"SELECT E'\\''; COMMIT; DELETE FROM T; --'", true},
                      {"SELECT $$'$$; ROLLBACK; DROP TABLE T; --'", true},
                      {"SELECT $x$;$x$, E'a\\';b', 'c\\' FROM T", false},
                      {"SELECT LOCID FROM T WHERE LOCID = $LOCID$ AND P = '$PRJID$'", false},
                      {"SELECT $LOCID$ FROM T; DROP TABLE T", true},
                      {"SELECT $1$ FROM T; DROP TABLE T", true}};
    auto q = NewQuery();
    for (const auto& c : statements) {
        TYClass_YQSingleQuery* s = AddUserSQL(q->SingleQueries(), QLatin1String(c.SQL));
        const auto raised = RaisedBy([&] { h.GetExecuteSQL(db.get(), *s, QString(), yqqrt_loc, 0); });
        // Checks both directions: the texts marked false must build without an error, so a check
        // that became too strict fails here as well. The text is printed to tell which row failed.
        EXPECT_EQ(raised.has_value(), c.Refused) << c.SQL;
        if (raised) EXPECT_EQ(raised->Ident, 2566);
    }
}

TEST_F(QueryStatements, TemplatesWithAndWithoutDistinct)
{
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
    s->SetQueryType(yqsqt_UserTemplate);
    // The template names its own source and key columns, so no tables or visuals are needed. The
    // WHERE field says which column the project is compared with.
    s->TemplateDef()->TemplateJoin()->SetFrom(QStringLiteral("QUARVO_LOC_LOCREG L"));
    s->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(QStringLiteral("L.PRJ_ID"));
    s->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(QStringLiteral("L.LOCID"));
    s->TemplateDef()->TemplateDestFields()->SetDestXCOORDField(QStringLiteral("L.XCOORD"));
    s->TemplateDef()->TemplateWhereFields()->SetWherePRJIDField(QStringLiteral("L.PRJ_ID"));
    s->TemplateDef()->SetYOMDistinct(true);
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;
    TSQLGisParams gis;
    // No project is passed to the calls below. The first six characters of this ID, ABC123, are
    // what appears in the WHERE clause.
    q->TemplateObjID = QStringLiteral("ABC1230001???000");
    // The option wins over the template's own DISTINCT setting, both in the statement and in the
    // select list returned for the map.
    const TYQ_SQLFragment plain =
        h.GetUserTemplateSQL(db.get(), *s, true, QueryBuildSQLOption(qbusqlo_NoDistinct), &gis);
    EXPECT_FALSE(plain.Display().contains(QLatin1String("DISTINCT ")));
    EXPECT_FALSE(gis.Select.contains(QLatin1String("DISTINCT ")));
    const TYQ_SQLFragment distinct = h.GetUserTemplateSQL(db.get(), *s, true, 0, &gis);
    EXPECT_EQ(distinct.Display(),
              QStringLiteral("SELECT DISTINCT L.LOCID FROM QUARVO_LOC_LOCREG L WHERE (L.PRJ_ID = 'ABC123')"));
    EXPECT_EQ(s->ParentNodeType, yqqn_ProjectQueries);
    EXPECT_TRUE(gis.Select.startsWith(QLatin1String("DISTINCT ")));
    EXPECT_EQ(gis.XField, QStringLiteral("L.XCOORD"));
    // A preview has no object to take the project from, so the text '$PRJID' stands in its place,
    // even though TemplateObjID is set.
    EXPECT_EQ(h.GetUserTemplateSQL(db.get(), *s, true, QueryBuildSQLOption(qbusqlo_Preview)).Display(),
              QStringLiteral("SELECT DISTINCT L.LOCID FROM QUARVO_LOC_LOCREG L WHERE (L.PRJ_ID = '$PRJID')"));
    // DISTINCT already keeps equal rows out, so the check for duplicates can be left out. The text
    // of the statement decides this: the same query built without DISTINCT needs the check again.
    EXPECT_FALSE(TYClass_YQYOMQuery::NeedsDuplicateCheck(*q, *s, distinct.Display()));
    EXPECT_TRUE(TYClass_YQYOMQuery::NeedsDuplicateCheck(*q, *s, plain.Display()));
}

TEST_F(QueryStatements, HintsOfTheQueryKinds)
{
    auto q = NewQuery();
    TYClass_YQSingleQuery* user = AddUserSQL(q->SingleQueries(), QStringLiteral("SELECT 1"));
    EXPECT_EQ(TYClass_YQQueryHelper::GetHint(*user, nullptr, yqqrt_loc), GetResString(3490));
    TYClass_YQSingleQuery* templ = q->SingleQueries()->AddQuery();
    // A description written by the user is the whole hint. A user SQL without one falls back to a
    // fixed text.
    templ->SetQueryDescription(QStringLiteral("Wells with water"));
    EXPECT_EQ(TYClass_YQQueryHelper::GetHint(*templ, nullptr, yqqrt_loc), QStringLiteral("Wells with water"));

    TYClass_YQSingleQuery* reg = AddRegisterQuery(q->SingleQueries()->AddQuery());
    const QStringList all =
        TYClass_YQQueryHelper::GetHint(*reg, nullptr, yqqrt_loc).split(QStringLiteral("\r\n"));
    ASSERT_GE(all.size(), 10);
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping;
    // without them the commas of the list would split the macro's arguments.
    EXPECT_EQ(all.mid(0, 10),
              (QStringList{GetResString(1961), GetResString(1962), QString(), QString(), GetResString(1967),
                           QString(), QStringLiteral("LOCREG"), QString(), GetResString(1968), QString()}));
    // value() gives an empty string beyond the end, so a hint of exactly ten lines fails this
    // check instead of reading past the list.
    EXPECT_EQ(all.value(10), QStringLiteral("PRJ_ID"));

    // For measuring points the hint has a shorter form without blank lines.
    reg->Tables()->FreeAll();
    reg->Tables()->AddTable(QStringLiteral("FILREG"));
    const QStringList wells =
        TYClass_YQQueryHelper::GetHint(*reg, nullptr, yqqrt_mes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(wells.mid(0, 5), (QStringList{GetResString(1971), GetResString(1967), QStringLiteral("FILREG"),
                                            GetResString(1968), QStringLiteral("PRJ_ID")}));
    reg->Tables()->FreeAll();
    reg->Tables()->AddTable(QStringLiteral("BH_DATA"));
    // BH_DATA carries no INVID, so there is no measuring-point query to describe and the hint is
    // empty. Building a statement from the same table list raises an error instead.
    EXPECT_EQ(TYClass_YQQueryHelper::GetHint(*reg, nullptr, yqqrt_mes), QString());
}

// ---- Parameters ------------------------------------------------------------------------------

TEST_F(QueryStatements, ParameterValuesDatesListsAndDescriptions)
{
    // Fixes the current day until the end of the test. The expected dates below are 15.05.2026 for
    // today and 16.05.2026 for today plus one.
    ScopedToday today;
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = AddRegisterQuery(q->SingleQueries()->AddQuery());
    // The text for a single query without conditions.
    EXPECT_EQ(h.GetConditionDescription(db.get(), *s), QStringLiteral("----"));
    TYClass_YQOr* branch = s->Where()->AddOr();
    TYClass_YQAnd* a = branch->AddAnd(QStringLiteral("LOCREG.SHORTNAME"), QStringLiteral("= :?"), true);

    // An empty operator leaves the "=" of the condition in force, while IN replaces it. The value
    // x') OR ('1'='1 is no readable list, so it becomes one literal with its quotes doubled, also
    // under IN. For 1, 2 with an integer type the elements stay unquoted numbers.
    const struct {
        const char* Operator;
        const char* Value;
        TQuarvoFieldType Type;
        const char* Final;
    } cases[] = {{"", "$%SYSDATE$", quarft_Text, "= '15.05.2026'"},
                 {"", "$%sysdate$+1", quarft_Text, "= '16.05.2026'"},
                 {"", "x') OR ('1'='1", quarft_Text, "= 'x'') OR (''1''=''1'"},
                 {"IN", "('a','b')", quarft_Text, "IN ('a', 'b')"},
                 {"IN", "x') OR ('1'='1", quarft_Text, "IN ('x'') OR (''1''=''1')"},
                 {"IN", "1, 2", quarft_Int, "IN (1, 2)"}};
    for (const auto& c : cases) {
        // Needed in each round, because AssignDefaultParamValue leaves a condition alone that
        // already has a value. Without it the later cases would still show the result of the
        // first.
        a->RuntimeParam.clear();
        a->FinalCondition.clear();
        a->FinalOperator = QLatin1String(c.Operator);
        h.AssignDefaultParamValue(db.get(), *a, c.Type, QLatin1String(c.Value));
        EXPECT_EQ(a->FinalCondition, QLatin1String(c.Final)) << c.Value;
    }
    // The value binds typed for its field; the literal is what is shown.
    const struct {
        // The type passed in decides the conversion, not the text: 05.01.2024 becomes a date for a
        // date field and stays text for a text field.
        TQuarvoFieldType Type;
        const char* Value;
        QVariant Bound;
    } typed[] = {{quarft_Int, "7", QVariant(qlonglong(7))},
                 {quarft_Double, "1,5", QVariant(1.5)},
                 {quarft_Date, "05.01.2024", QVariant(QDate(2024, 1, 5))},
                 {quarft_Text, "05.01.2024", QVariant(QStringLiteral("05.01.2024"))}};
    for (const auto& c : typed) {
        a->RuntimeParam.clear();
        // The last case above left IN behind; cleared, the operator is again the "=" of the
        // condition.
        a->FinalOperator.clear();
        h.AssignDefaultParamValue(db.get(), *a, c.Type, QLatin1String(c.Value));
        EXPECT_EQ(a->FinalValue, c.Bound) << c.Value;
        const TYQ_SQLFragment sql =
            h.GetExecuteSQL(db.get(), *s, QString(), yqqrt_loc, QueryBuildSQLOption(qbusqlo_Execute));
        ASSERT_EQ(sql.Values().size(), 1);
        EXPECT_EQ(sql.Values()[0].second, c.Bound) << c.Value;
        // FinalCondition begins with "= ", and mid(2) drops these two characters: "= 7" gives "7",
        // and the shown statement must contain (LOCREG.SHORTNAME = 7). This ties the literal that
        // is shown to the value that is bound.
        EXPECT_TRUE(sql.Display().contains(QLatin1String("(LOCREG.SHORTNAME = ") + a->FinalCondition.mid(2) +
                                           QLatin1Char(')')))
            << sql.Display().toStdString();
    }
    // A condition set from a literal alone binds what the literal reads.
    a->SetFinalConditionParam(QStringLiteral("'abc'"));
    // Setting a literal condition discards the typed value of the loop before. Otherwise the
    // statement would show 'abc' and bind the old value.
    EXPECT_FALSE(a->FinalValue.isValid());
    a->RuntimeParam = QStringLiteral("1, 2");

    // A value in effect stays.
    h.AssignDefaultParamValue(db.get(), *a, quarft_Text, QStringLiteral("other"));
    EXPECT_EQ(a->RuntimeParam, QStringLiteral("1, 2"));

    // The description shows RuntimeParam after the condition's operator, so both are put into a
    // known state first.
    a->FinalOperator.clear();
    a->RuntimeParam = QStringLiteral("A1");
    // The field by its long name, an unknown one by its name.
    const QString longName = QuarvoSystemStructures()
                                 ->GetSystemStructure(QStringLiteral("LOCREG"))
                                 ->FieldDefs()
                                 ->FindFieldDef(QStringLiteral("SHORTNAME"))
                                 ->Field_LocalizedLong();
    // The field has no definition, so the description can't use a long name and prints the field
    // as it was written. "IS NULL" asks for no value.
    branch->AddAnd(QStringLiteral("LOCREG.NOFIELD"), QStringLiteral("IS NULL"), false);
    EXPECT_EQ(h.GetConditionDescription(db.get(), *s),
              GetResString(2400) + QStringLiteral("\r\n\r\n    ") + longName +
                  QStringLiteral("   =   A1\r\n    ") + GetResString(2402) +
                  QStringLiteral("\r\n    LOCREG.NOFIELD  IS NULL\r\n"));
    // Turns the second condition into one with an open value on a known field. Together with the
    // condition added below there are then three open parameters, two of them on known fields.
    branch->Ands()->AndAt(1)->SetFieldName(QStringLiteral("LOCREG.LONGNAME"));
    branch->Ands()->AndAt(1)->SetCondition(QStringLiteral("LIKE :?"));

    // The infos of the open parameters whose field is known.
    s->Where()->ClearParams();
    branch->AddAnd(QStringLiteral("LOCREG.NOFIELD2"), QStringLiteral("> :?"), false);
    auto infos = TY_Quarvo::CreateRoot<TYClass_QueryParameterInfos>();
    h.BuildParamsInfo(db.get(), *s, *infos);
    // LOCREG.NOFIELD2 is open too but has no definition, so it gives no info. The order of the
    // infos is the order of the conditions.
    ASSERT_EQ(infos->Count(), 2);
    EXPECT_EQ(infos->InfoAt(0)->Name(), QStringLiteral("LOCREG.SHORTNAME"));
    EXPECT_EQ(infos->InfoAt(0)->DataType(), QStringLiteral("C"));
    EXPECT_EQ(infos->InfoAt(0)->DisplayName(), longName);
    EXPECT_EQ(infos->InfoAt(0)->FilterOperator(), QStringLiteral("="));
    EXPECT_EQ(infos->InfoAt(1)->Name(), QStringLiteral("LOCREG.LONGNAME"));
    EXPECT_EQ(infos->InfoAt(1)->FilterOperator(), QStringLiteral("LIKE"));
    // Removes the condition without a known field before values are handed out by position,
    // leaving two conditions for two values.
    branch->Ands()->AtFree(2);

    // External values by position, names not compared.
    h.AssignExternalParams(db.get(), *s, {QStringLiteral("x=first"), QStringLiteral("y=se%")});
    // The first value goes to the first condition and the second to the second, although x and y
    // match no field. Each keeps its own operator, and the percent sign passes unchanged into the
    // LIKE pattern.
    EXPECT_EQ(branch->Ands()->AndAt(0)->FinalCondition, QStringLiteral("= 'first'"));
    EXPECT_EQ(branch->Ands()->AndAt(1)->FinalCondition, QStringLiteral("LIKE 'se%'"));
}

TEST_F(QueryStatements, DialogsAndRequiredParameters)
{
    FillRegister();
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = AddRegisterQuery(q->SingleQueries()->AddQuery());
    TYClass_YQAnd* a =
        s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("= :?"), true);
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;
    h.AssignDefaultParamValue(db.get(), *a, quarft_Text, QStringLiteral("Well A1"));
    int asked = 0;
    // Returning true means the user confirmed. The condition already has its value, so the handler
    // needs to do no more than count.
    QuarvoUIBridge().UIOnInputQueryParams = [&](TY_Quarvo*, TY_Quarvo*) {
        ++asked;
        return true;
    };
    // All parameters have values; GetNewParams still asks, once.
    q->GetNewParams = true;
    Run(*q);
    EXPECT_EQ(asked, 1);
    // The run resets the request, so the next run would not ask again while the values are there.
    EXPECT_FALSE(q->GetNewParams);
    EXPECT_EQ(q->ObjectCount(), 1);

    // Declined: that single query is skipped, nothing is read.
    s->Where()->ClearParams();
    // The values were cleared, so the run has to ask, and false means the user declined. No
    // statement is sent, and the object of the run before is gone too: a declined run leaves an
    // empty result and not an old one.
    QuarvoUIBridge().UIOnInputQueryParams = [&](TY_Quarvo*, TY_Quarvo*) { return false; };
    Run(*q);
    EXPECT_EQ(run->StatementCount, 0);
    EXPECT_EQ(q->ObjectCount(), 0);

    // Without a dialog and without a value: 2513 before any statement.
    s->LastExecuteSQL.clear();
    // The handler from above is still installed, but the option keeps it from being asked. The
    // last statement was cleared beforehand, so finding it empty afterwards shows that this run
    // never got as far as building one.
    const auto raised = RaisedBy([&] { Run(*q, nullptr, ParamsSourceOption(tsqps_DisableDialog)); });
    ASSERT_TRUE(raised.has_value());
    EXPECT_EQ(raised->Ident, 2513);
    EXPECT_EQ(run->StatementCount, 0);
    EXPECT_TRUE(s->LastExecuteSQL.isEmpty());
}

// ---- Structures ------------------------------------------------------------------------------

TEST_F(QueryStatements, StructuresOfExternalTablesAndUserSQL)
{
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE BH_DATA (PRJ_ID VARCHAR(6), LOCID INTEGER, DEPTH DOUBLE PRECISION)"));
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQueryHelper& h = *helper;
    // Read only when external tables may be read.
    EXPECT_EQ(h.FindTableStructure(db.get(), QStringLiteral("BH_DATA"),
                                   DetectTableStructureOption(dtsopt_DetectQuarvoTablesOnly)),
              nullptr);
    EXPECT_EQ(h.ExternalTableStrucCount(), 0);
    // The helper reads the columns once and keeps the structure. Lookups in lower and upper case
    // give the same pointer and raise the count by one. The pointer belongs to the helper, so it
    // is good while the helper lives.
    const TYClass_TableStructure* s = h.FindTableStructure(db.get(), QStringLiteral("bh_data"), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, h.FindTableStructure(db.get(), QStringLiteral("BH_DATA"), 0));
    EXPECT_EQ(h.ExternalTableStrucCount(), 1);

    // A repeated column is completed from the field it repeats.
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Both fields start as ten-character text, as a plain result might deliver them. A correct run
    // must therefore change the type of DEPTH_1 and not just its name.
    table->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("C"), 10, 0);
    table->FieldDefs()->AddField(QStringLiteral("DEPTH_1"), QStringLiteral("C"), 10, 0);
    // DEPTH_1 is how a second column named DEPTH shows up in a result. The suffix is taken off,
    // the field is found in BH_DATA, and the new name joins table and field with the separator
    // given last.
    h.CompleteResultStructure(db.get(), *table, {QStringLiteral("BH_DATA")}, 0, yqcrs_RenameFields,
                              QStringLiteral("BH_DATA.LOCID, BH_DATA.DEPTH_1"), QStringLiteral("."));
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Name(), QStringLiteral("BH_DATA.DEPTH"));
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Type(),
              s->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->Field_Type());

    // Measurement tables by their long names.
    TABCMeasurements measurements;
    const TYQ_DetectTableStructureOptions longNames = DetectTableStructureOption(dtsopt_LongTableNames);
    // Filled by the lookup if they are passed; the other calls leave them out.
    QString shown, dataType;
    const TYClass_TableStructure* tab =
        h.FindTableStructure(db.get(), QStringLiteral("QUARVO_MES_ABCTAB01"), longNames, &shown, &dataType);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(dataType, QStringLiteral("ABC"));
    EXPECT_EQ(tab, h.FindTableStructure(db.get(), QStringLiteral("quarvo_mes_abctab01"), longNames));
    // Checked first, because the next comparison would also hold if both sides were null.
    ASSERT_NE(structures->GetSystemStructure(QStringLiteral("LDMVAL")), nullptr);
    // Unlike the table ABCTAB01, the value table shares one system structure with its kind. The
    // lookup returns that very object, so changing it through this pointer would change it for
    // others as well.
    EXPECT_EQ(h.FindTableStructure(db.get(), QStringLiteral("QUARVO_MES_ABCVAL01"), longNames),
              structures->GetSystemStructure(QStringLiteral("LDMVAL")));
    // XYZ is no data type of the description. With the restriction to the program's own tables the
    // lookup ends there with null.
    EXPECT_EQ(h.FindTableStructure(db.get(), QStringLiteral("QUARVO_MES_XYZVAL01"),
                                   longNames | DetectTableStructureOption(dtsopt_DetectQuarvoTablesOnly)),
              nullptr);
    EXPECT_EQ(h.FindTableStructure(db.get(), QStringLiteral("QUARVO_LOC_LOCREG"), longNames),
              structures->GetSystemStructure(QStringLiteral("LOCREG")));

    // The same user SQL asked twice reads the database once.
    StartSQLLog();
    ASSERT_NE(TYDOLogger::Instance(), nullptr);
    // Kept for later: the file is read while the log is on and removed by this name after it has
    // been stopped.
    const QString logFile = TYDOLogger::Instance()->FileName();
    auto q = NewQuery();
    // The parameter has no value yet, and still the two columns must be found.
    TYClass_YQSingleQuery* u = AddUserSQL(
        q->SingleQueries(), QStringLiteral("SELECT LOCID, DEPTH FROM BH_DATA WHERE PRJ_ID = %STRINGPARAM1"));
    const TYClass_TableStructure* first = h.GetUserSQLStructure(db.get(), *u);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FieldDefs()->Count(), 2);
    EXPECT_EQ(h.GetUserSQLStructure(db.get(), *u), first);
    // An EXEC is never run for its columns.
    TYClass_YQSingleQuery* exec = AddUserSQL(q->SingleQueries(), QStringLiteral("EXEC proc"));
    EXPECT_EQ(h.GetUserSQLStructure(db.get(), *exec), nullptr);
    QFile f(logFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    StopSQLLog();
    QFile::remove(logFile);
    // Three requests for a structure lead to one probe: the first reads the columns, the second is
    // answered from what was kept, and the EXEC sends none. The condition 1=2 is never true, so
    // the probe returns columns and no rows.
    EXPECT_EQ(log.count(QStringLiteral("YQ_PROBE WHERE 1=2")), 1);
}

// The query editor's table tree: per kind of single query the tables with
// their fields, the data-type filters and the prefixes of the fields.
TEST_F(QueryStatements, TableTreesOfTheQueryKinds)
{
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE BH_DATA (PRJ_ID VARCHAR(6), LOCID INTEGER, DEPTH DOUBLE PRECISION)"));
    TABCMeasurements measurements;
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    auto q = NewQuery();
    // Three tables of different kinds: a measurement table, one that exists in the database alone,
    // and one that exists nowhere.
    TYClass_YQSingleQuery* tpl = q->SingleQueries()->AddQuery();
    tpl->SetQueryName(QStringLiteral("Template"));
    tpl->SetQueryType(yqsqt_UserTemplate);
    tpl->Tables()->AddTables(
        {QStringLiteral("QUARVO_MES_ABCTAB01"), QStringLiteral("BH_DATA"), QStringLiteral("NO_SUCH_TABLE")});

    // Top-level nodes as "text|image", each followed by its field nodes' texts.
    auto shape = [](const TYClass_QuarvoTree& Tree) {
        QStringList out;
        for (int i = 0; i < Tree.GetItems()->NodeCount(); ++i) {
            const TYClass_QuarvoTreeNode* n = Tree.GetItems()->Node(i);
            out << n->Text() + QLatin1Char('|') + QString::number(n->GetImageIndex());
            for (int j = 0; j < n->GetItems()->NodeCount(); ++j)
                out << QStringLiteral("  ") + n->GetItems()->Node(j)->Text();
        }
        return out;
    };
    // The returned tree belongs to the caller, but its nodes can point at field definitions inside
    // the helper's structures, so the helper has to live longer than the tree's use.
    auto build = [&](const TYClass_YQSingleQuery& S, TLTO_BuildFieldListOptions O,
                     const QString& Units = {}) {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        helper->BuildTableParameters(db.get(), S, *tree, O, Units);
        return tree;
    };
    // Takes the first word of each top-level text, enough to tell the tables apart: "BH_DATA
    // [BH_DATA]" gives BH_DATA.
    auto tops = [](const TYClass_QuarvoTree& Tree) {
        QStringList out;
        for (int i = 0; i < Tree.GetItems()->NodeCount(); ++i)
            out << Tree.GetItems()->Node(i)->Text().section(QLatin1Char(' '), 0, 0);
        return out;
    };

    // The measurement table is found under its data type's name, the outside
    // table under its own; a table without structure is left out.
    auto all = build(*tpl, 0);
    const QStringList plain = shape(*all);
    // Two of the three names remain, in the order they were added. The checks on nodes 0 and 1
    // that follow depend on both facts.
    ASSERT_EQ(all->GetItems()->NodeCount(), 2) << plain.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(all->GetItems()->Node(0)->Text().endsWith(QStringLiteral("[QUARVO_MES_ABCTAB01]")));
    EXPECT_EQ(all->GetItems()->Node(1)->Text(), QStringLiteral("BH_DATA   [BH_DATA]"));
    // Fields sorted ascending, without prefix.
    const TYClass_QuarvoTreeNode* bh = all->GetItems()->Node(1);
    ASSERT_EQ(bh->GetItems()->NodeCount(), 3);
    QStringList fields;
    // Cuts the field name out of the brackets: the text after the first "[" without its last
    // character. The table was created as PRJ_ID, LOCID, DEPTH, so the expected order shows the
    // sorting.
    for (int j = 0; j < 3; ++j)
        fields << bh->GetItems()->Node(j)->Text().section(QLatin1Char('['), 1).chopped(1);
    EXPECT_EQ(fields,
              (QStringList{QStringLiteral("DEPTH"), QStringLiteral("LOCID"), QStringLiteral("PRJ_ID")}));
    EXPECT_EQ(bh->GetItems()->Node(0)->GetImageIndex(), 110);

    // The data-type filters.
    const struct {
        // The two filters are opposites, so with both set no table is left, which must give an
        // empty tree and no error.
        TLTO_BuildFieldListOptions Options;
        QStringList Tables;
    } filters[] = {
        {BuildFieldListOption(lbtvo_DatTypeTabsOnly),
         {all->GetItems()->Node(0)->Text().section(QLatin1Char(' '), 0, 0)}},
        {BuildFieldListOption(lbtvo_DatTypeTabsExcluse), {QStringLiteral("BH_DATA")}},
        {lbtvo_DatTypeTabsOnly | lbtvo_DatTypeTabsExcluse, {}},
    };
    for (const auto& f : filters)
        EXPECT_EQ(tops(*build(*tpl, f.Options)), f.Tables) << f.Options;

    // Prefixes: the data type before the table name, each with ":".
    auto prefixed = build(*tpl, lbtvo_AppendDatTypeDesc | lbtvo_AppendTabDesc);
    const QStringList withPrefix = shape(*prefixed);
    // BH_DATA belongs to no data type, so it gets the table prefix alone even with both options
    // set.
    EXPECT_EQ(withPrefix.filter(QStringLiteral("[BH_DATA:DEPTH]")).size(), 1)
        << withPrefix.join(QLatin1Char('\n')).toStdString();
    const TYClass_QuarvoTreeNode* abc = prefixed->GetItems()->Node(0);
    // Without a field node the loop below would check nothing and still pass.
    ASSERT_GT(abc->GetItems()->NodeCount(), 0) << withPrefix.join(QLatin1Char('\n')).toStdString();
    for (int j = 0; j < abc->GetItems()->NodeCount(); ++j)
        EXPECT_TRUE(abc->GetItems()->Node(j)->Text().contains(QStringLiteral("[ABC:")))
            << abc->GetItems()->Node(j)->Text().toStdString();
    auto tableOnly = build(*tpl, BuildFieldListOption(lbtvo_AppendTabDesc));
    EXPECT_TRUE(tableOnly->GetItems()->Node(0)->GetFirstChild()->Text().contains(
        QStringLiteral("[QUARVO_MES_ABCTAB01:")));

    // With a unit system the nodes carry the fields of a prepared copy; the
    // cached structure stays as it was.
    const TYClass_TableStructure* cached = helper->FindTableStructure(db.get(), QStringLiteral("BH_DATA"), 0);
    // Leaving out the data-type tables makes BH_DATA node 0, and sorting makes DEPTH its first
    // child. Unit conversion alters field definitions, so it has to work on a copy: this node
    // points elsewhere, while the tree built before still points into the cached structure.
    auto units = build(*tpl, BuildFieldListOption(lbtvo_DatTypeTabsExcluse), QStringLiteral("SI"));
    const TYClass_QuarvoTreeNode* depth = units->GetItems()->Node(0)->GetFirstChild();
    ASSERT_NE(depth, nullptr);
    EXPECT_NE(depth->Data(), static_cast<void*>(cached->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))));
    EXPECT_EQ(all->GetItems()->Node(1)->GetFirstChild()->Data(),
              static_cast<void*>(cached->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))));

    // A join over the register: the structure's display name and image.
    TYClass_YQSingleQuery* join = AddRegisterQuery(q->SingleQueries()->AddQuery());
    auto joined = build(*join, BuildFieldListOption(lbtvo_AppendTabDesc));
    ASSERT_EQ(joined->GetItems()->NodeCount(), 1);
    const TYClass_TableStructure* reg = helper->FindTableStructure(db.get(), QStringLiteral("LOCREG"), 0);
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(joined->GetItems()->Node(0)->Text().endsWith(QStringLiteral("   [LOCREG]")));
    EXPECT_EQ(joined->GetItems()->Node(0)->GetImageIndex(), reg->GetImageIndex());
    // The tree offers the full list of fields and not just LONGNAME, the one visual of the single
    // query.
    EXPECT_EQ(joined->GetItems()->Node(0)->GetItems()->NodeCount(), reg->FieldDefs()->Count());
    EXPECT_TRUE(joined->GetItems()->Node(0)->GetFirstChild()->Text().contains(QStringLiteral("[LOCREG:")));

    // User SQL: one node under the single query's name, its statement's
    // columns as fields; a statement that cannot be read gives no node.
    TYClass_YQSingleQuery* u =
        AddUserSQL(q->SingleQueries(), QStringLiteral("SELECT LOCID, DEPTH FROM BH_DATA"));
    auto user = build(*u, BuildFieldListOption(lbtvo_AppendTabDesc));
    EXPECT_EQ(shape(*user).first(), QStringLiteral("User|163"));
    EXPECT_EQ(user->GetItems()->Node(0)->GetItems()->NodeCount(), 2);
    // The same single query now has a text that can't be read. The columns found for its former
    // text must not be shown for the new one.
    u->UserSQL()->SetSQL(QStringLiteral("SELECT NOPE FROM MISSING_TABLE"));
    EXPECT_EQ(build(*u, 0)->GetItems()->NodeCount(), 0);
}

// ---- Extended syntax, restrictions, failures -------------------------------------------------

TEST_F(QueryStatements, IntreeConditionsDecideInMemoryOnlyWhereSQLCouldNot)
{
    // After the update below, Well A2 and Bore A3 are BRUNNEN and the other four rows keep
    // BOHRUNG.
    FillRegister();
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET LOCTYPE = 'BRUNNEN' WHERE LONGNAME IN ('Well A2', 'Bore A3')")
            .arg(Reg()));
    // LOCTYPE codes in a tree: BOHR > BOHRUNG, WASSER > BRUNNEN.
    RecordsTest::TreeDictionaryRegistration dictionaries;
    dictionaries.Add(QStringLiteral("LTYPES"))
        .Node(QStringLiteral("BOHR"))
        .Node(QStringLiteral("BOHRUNG"), QStringLiteral("BOHR"))
        .Node(QStringLiteral("WASSER"))
        .Node(QStringLiteral("BRUNNEN"), QStringLiteral("WASSER"));
    // Ties the tree to the field. INTREE compares a row's code with the given node and the nodes
    // below it, so BOHR also covers BOHRUNG.
    structures->GetSystemStructure(QStringLiteral("LOCREG"))
        ->FieldDefs()
        ->FindFieldDef(QStringLiteral("LOCTYPE"))
        ->SetField_Dic(QStringLiteral("LTYPES"));

    // One branch: SQL restricts by the name, memory by the tree.
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = AddRegisterQuery(q->SingleQueries()->AddQuery());
    TYClass_YQOr* branch = s->Where()->AddOr();
    // SQL can apply the LIKE but not the tree. Within one branch both must hold, so the name may
    // narrow the rows first: Well A1, Well A2 and Well B1 are read, and memory then drops Well A2
    // because it is a BRUNNEN.
    branch->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Well%'"), false);
    branch->AddAnd(QStringLiteral("LOCREG.LOCTYPE"), QStringLiteral("INTREE ('BOHR')"), false);
    Run(*q);
    // Counts what the statement read, before the tree condition is applied; two objects remain.
    EXPECT_EQ(s->RecCnt, 3);
    EXPECT_FALSE(s->LastExecuteSQL.contains(QLatin1String("INTREE")));
    EXPECT_EQ(Names(*q), (QStringList{QStringLiteral("AAA0010001???000 Well A1"),
                                      QStringLiteral("BBB0020001???000 Well B1")}));

    // Two branches: one statement each, merged without duplicates.
    auto two = NewQuery();
    TYClass_YQSingleQuery* t = AddRegisterQuery(two->SingleQueries()->AddQuery());
    // Two branches mean either may match, so the tree condition must not filter the rows of the
    // other branch. Bore B7 is a BOHRUNG and comes in by its name alone, Well A2 by the tree
    // alone. Bore A3 satisfies both and must appear once.
    t->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Bore%'"), false);
    t->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LOCTYPE"), QStringLiteral("INTREE ('WASSER')"), false);
    Run(*two);
    EXPECT_EQ(run->StatementCount, 2);
    EXPECT_EQ(Names(*two), (QStringList{QStringLiteral("AAA0010002???000 Well A2"),
                                        QStringLiteral("AAA0010003???000 Bore A3"),
                                        QStringLiteral("BBB0020007???000 Bore B7")}));
    EXPECT_EQ(t->Inserted, 3);
}

TEST_F(QueryStatements, RestrictedQueriesGroupsAndIgnoredErrors)
{
    FillRegister();
    auto q = NewQuery();
    AddRegisterQuery(q->SingleQueries()->AddQuery());
    // Restrictions are on and nobody is entered as allowed, so the current user is shut out. The
    // ASSERT below makes sure of this before the run is judged.
    q->UserRestrictions()->SetRestrictionsEnabled(true);
    ASSERT_FALSE(q->CheckUserRestrictions());
    Run(*q);
    EXPECT_EQ(run->StatementCount, 0);
    // A refused run doesn't count as executed, so the query can still run once the user is
    // allowed.
    EXPECT_FALSE(q->Executed);

    // The database's seam runs the query.
    auto open = NewQuery();
    AddRegisterQuery(open->SingleQueries()->AddQuery());
    // Goes through the function the database layer calls instead of the fixture's Run(). The
    // temporary project lives until this statement ends, which covers the execution.
    QUERY_Execute(*db, open.get(), Project(QStringLiteral("BBB002")).get(), 0, nullptr, 0);
    EXPECT_TRUE(open->Executed);
    EXPECT_EQ(open->ObjectCount(), 2);

    // A failing statement with IgnoreSQLError: logged, and the run goes on.
    auto failing = NewQuery();
    TYClass_YQSingleQuery* bad =
        AddUserSQL(failing->SingleQueries(), QStringLiteral("SELECT PRJ_ID, LOCID FROM QUARVO_NO_TABLE"));
    // The switch sits in the template definition but applies to a user SQL as well.
    bad->TemplateDef()->SetIgnoreSQLError(true);
    AddRegisterQuery(failing->SingleQueries()->AddQuery());
    StartSQLLog();
    const QString logFile = TYDOLogger::Instance()->FileName();
    Run(*failing);
    QFile f(logFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    StopSQLLog();
    QFile::remove(logFile);
    // The five objects come from the register query that follows the failing one.
    EXPECT_EQ(failing->ObjectCount(), 5);
    EXPECT_TRUE(log.contains(QLatin1String("QUARVO_NO_TABLE")));
    // The failed statement is kept, so the user can still look at what was sent.
    EXPECT_TRUE(bad->LastExecuteSQL.contains(QLatin1String("QUARVO_NO_TABLE")));
    // Without it the error reaches the caller with the statement.
    bad->TemplateDef()->SetIgnoreSQLError(false);
    // The same query again with the switch off: now the first single query ends the run, and the
    // error carries the statement.
    const auto raised = RaisedBy([&] { Run(*failing); });
    ASSERT_TRUE(raised.has_value());
    EXPECT_TRUE(raised->Lines.join(' ').contains(QLatin1String("FROM QUARVO_NO_TABLE")));
}

TEST_F(QueryStatements, DisplayNamesFollowTheVisuals)
{
    FillRegister();
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = AddRegisterQuery(q->SingleQueries()->AddQuery());
    // The text is put behind the value of its own visual. The name becomes "Well B1", " / ",
    // "BOHRUNG" and "!" in this order.
    s->Visuals()->VisualAt(0)->SetExtendText(QStringLiteral(" / "));
    s->Visuals()->AddVisual(QStringLiteral("LOCREG.LOCTYPE"), QStringLiteral("!"), yqvs_NoSort);
    auto project = Project(QStringLiteral("BBB002"));
    Run(*q, project.get());
    EXPECT_EQ(Names(*q), (QStringList{QStringLiteral("BBB0020001???000 Well B1 / BOHRUNG!"),
                                      QStringLiteral("BBB0020007???000 Bore B7 / BOHRUNG!")}));
    // No visual: the last key field names the object.
    s->Visuals()->FreeAll();
    // Without a visual the name still must not be empty, so the location number from the key is
    // used.
    Run(*q, project.get());
    EXPECT_EQ(Names(*q),
              (QStringList{QStringLiteral("BBB0020001???000 1"), QStringLiteral("BBB0020007???000 7")}));
    // The installed translator names it by the macro.
    s->SetVisualMacro(QStringLiteral("$LOCID$"));
    // Column 0 of the record is LOCID here, because the run is for one project and PRJ_ID isn't
    // selected. The macro and the number together show that both reached the translator.
    SetYQRecordMacroTranslator([](TYClass_Database&, const QString& Macro, const TYClass_Table& Table,
                                  int Record,
                                  const QString&) { return Macro + Table.GetRecordFieldData(Record, 0); });
    Run(*q, project.get());
    // The translator is set through a free function and not on the query, so it would stay in
    // force for later tests if it weren't taken out here.
    SetYQRecordMacroTranslator({});
    EXPECT_EQ(Names(*q), (QStringList{QStringLiteral("BBB0020001???000 $LOCID$1"),
                                      QStringLiteral("BBB0020007???000 $LOCID$7")}));
}

TEST_F(QueryStatements, ChangedObjectsAreNamedByTheSingleQueryThatFoundThem)
{
    FillRegister();
    auto q = NewQuery();
    TYClass_YQSingleQuery* s = AddRegisterQuery(q->SingleQueries()->AddQuery());
    s->Visuals()->VisualAt(0)->SetExtendText(QStringLiteral(" ("));
    s->Visuals()->AddVisual(QStringLiteral("LOCREG.LOCID"), QStringLiteral(") "), yqvs_NoSort);
    Run(*q, Project(QStringLiteral("BBB002")).get());
    // Fields of the edited object's other tables, one it does not have.
    s->Visuals()->AddVisual(QStringLiteral("BH_DATA.DEPTH"), QString(), yqvs_NoSort);
    // These two visuals are added after the run, so its statement still reads the register alone.
    // They take part just in the naming below.
    s->Visuals()->AddVisual(QStringLiteral("BH_DATA.NOFIELD"), QStringLiteral("."), yqvs_NoSort);
    ASSERT_EQ(q->ObjectCount(), 2);
    const TYClass_YQResultObject* object = q->ObjectAt(0);
    EXPECT_EQ(object->FoundBy, s);
    TChangedLocation changed;
    QString name;
    EXPECT_TRUE(q->GetChangedObjectName(*object, changed, name));
    // For location 1 the parts are "Renamed", " (", "1", ") ", "DEPTH=12" and ".". The location
    // number comes from the result object and not from the edited record, which would have
    // answered "Renamed" again. NOFIELD adds no value, but its trailing text still appears. The
    // number is taken from the object because the row order isn't fixed.
    EXPECT_EQ(name, QStringLiteral("Renamed (") + QString::number(object->LocationID()) +
                        QStringLiteral(") DEPTH=12."));
    // A register name the record holds none of gives no name.
    s->Visuals()->FreeAll();
    s->Visuals()->AddVisual(QStringLiteral("LOCREG.SHORTNAME"), QString(), yqvs_NoSort);
    EXPECT_FALSE(q->GetChangedObjectName(*object, changed, name));
    // An update macro takes precedence over the visuals, so the null SHORTNAME no longer matters.
    s->SetVisualUpdateMacro(QStringLiteral("$NAME$ "));
    EXPECT_TRUE(q->GetChangedObjectName(*object, changed, name));
    EXPECT_EQ(name, QStringLiteral("$NAME$ ") + object->INVID());
    // The single query gone: no name, nothing followed.
    auto copy = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
    // FoundBy is a plain pointer that may outlive its target. A query has to look for it among its
    // own single queries by comparing pointers, and may use it when it is found there. Here the
    // target is alive but belongs to another query, which must count as not found.
    copy->FoundBy = s;
    auto other = NewQuery();
    EXPECT_FALSE(other->GetChangedObjectName(*copy, changed, name));
    // The name still held the text of the call before, so an empty one shows that it was cleared.
    EXPECT_TRUE(name.isEmpty());
}

// The results of stored queries as the code of the day they were pinned gave
// them: the objects in their order with their IDs, names, kinds and the
// single query that found each, the projects, the counts, the statements
// shown, and the stored form of the result; for a database-wide run, a run
// for one project, two single queries finding one location twice, a sorted
// query, a sequence and a measuring-point query of user SQL.
TEST_F(QueryStatements, TheQueryResultsAreAsBefore)
{
    FillRegister();
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_INV (INVID VARCHAR(20), NAME VARCHAR(20))"));
    // The first and third rows have the same first sixteen characters and so name one measuring
    // point, once with four more characters and once without. The fourth belongs to the hidden
    // project.
    for (const char* row : {"('AAA0010001FIL001XXXX', 'F1')", "('AAA0010002FIL002', 'F2')",
                            "('AAA0010001FIL001', 'F1 again')", "('HID0030001FIL001XXXX', 'F9')"})
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_INV (INVID, NAME) VALUES ") +
                          QLatin1String(row));
    // Answers the question between the steps of a sequence, so that the run goes on.
    QuarvoUIBridge().UIOnQuerySequence = [](TY_Quarvo*, TY_Quarvo*) { return true; };
    QStringList lines;
    // Writes the objects in the order of the result, unlike Names(), so a change of order shows as
    // a difference from the golden file.
    auto dump = [&](const char* AHeading, TYClass_YQQuery& AQuery) {
        lines << QStringLiteral("== ") + QLatin1String(AHeading);
        lines << QStringLiteral("records %1 objects %2").arg(AQuery.RecCnt).arg(AQuery.ObjectCount());
        for (int i = 0; i < AQuery.ObjectCount(); ++i) {
            const TYClass_YQResultObject* o = AQuery.ObjectAt(i);
            lines << QStringLiteral("  %1 %2 [%3] by %4 keep %5 prj %6 loc %7")
                         .arg(int(o->ObjectType()))
                         .arg(o->ObjectIdent(), o->VisName(),
                              o->FoundBy ? o->FoundBy->QueryName() : QStringLiteral("-"))
                         .arg(o->KeepSequence)
                         .arg(o->PRJID())
                         .arg(o->LocationID());
        }
        const TYClass_ProjectList* projects = AQuery.QueryResult()->Projects();
        for (int i = 0; i < projects->Count(); ++i)
            lines << QStringLiteral("  project %1 %2")
                         .arg(projects->ProjectParams(i)->PrjID(),
                              projects->ProjectParams(i)->PrjDatabaseName());
        // The second list can be missing, which the test on list in the inner loop allows for.
        for (TYClass_YQSingleQueries* list : {AQuery.SingleQueries(), AQuery.Queries()->SequenceQueries()})
            for (int i = 0; list && i < list->Count(); ++i) {
                const TYClass_YQSingleQuery* s = list->QueryAt(i);
                // The statement is put in last, since a later arg() would also look for place
                // markers inside it.
                lines << QStringLiteral("  single %1 records %2 inserted %3 sql %4")
                             .arg(s->QueryName())
                             .arg(s->RecCnt)
                             .arg(s->Inserted)
                             .arg(s->LastExecuteSQL);
            }
        lines << AQuery.QueryResult()->SaveToClassXMLString().split(QLatin1Char('\n'));
    };

    auto all = NewQuery();
    AddRegisterQuery(all->SingleQueries()->AddQuery());
    Run(*all);
    dump("all objects", *all);

    Run(*all, Project(QStringLiteral("AAA001")).get());
    dump("one project", *all);

    auto two = NewQuery();
    AddRegisterQuery(two->SingleQueries()->AddQuery());
    TYClass_YQSingleQuery* wells = AddRegisterQuery(two->SingleQueries()->AddQuery());
    // A name of its own makes it visible in the dump which of the two single queries an object is
    // credited to.
    wells->SetQueryName(QStringLiteral("Wells"));
    wells->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Well%'"), false);
    Run(*two);
    dump("two single queries", *two);
    // Runs the same query again with a sort order, so the two dumps differ by the sorting and not
    // by the definition.
    two->Queries()->SetSortType(yqsqs_DescSort);
    Run(*two);
    dump("sorted down", *two);

    auto sequence = NewQuery();
    sequence->Queries()->SetExecuteSequence(true);
    AddRegisterQuery(sequence->Queries()->SequenceQueries()->AddQuery());
    AddRegisterQuery(sequence->Queries()->SequenceQueries()->AddQuery())
        ->Where()
        ->AddOr()
        ->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Bore%'"), false);
    Run(*sequence);
    dump("sequence", *sequence);

    auto points = NewQuery(yqqrt_mes);
    // ORDER BY fixes the order of the rows, and with it which of the two rows for one point is
    // read first.
    AddUserSQL(points->SingleQueries(), QStringLiteral("SELECT INVID, NAME FROM QUARVO_T_INV ORDER BY NAME"));
    Run(*points);
    dump("measuring points", *points);

    // One comparison at the end covers all the dumps, so a change in an early run doesn't hide
    // changes in the later ones.
    ExpectSameAsGolden(QStringLiteral(QUARVO_TESTDATA "/query-results.txt"),
                       QStringLiteral("made by QueryStatements.TheQueryResultsAreAsBefore with "
                                      "QUARVO_WRITE_GOLDEN=1"),
                       lines);
}

// ---- Runs ------------------------------------------------------------------------------------

TEST_F(QueryDefinitionsSystemsRuns, RunsOverTheRegisterSkipHiddenProjects)
{
    FillRegister();
    auto q = NewQuery();
    AddRegisterQuery(q->SingleQueries()->AddQuery());
    Run(*q);
    EXPECT_EQ(
        Names(*q),
        (QStringList{QStringLiteral("AAA0010001???000 Well A1"), QStringLiteral("AAA0010002???000 Well A2"),
                     QStringLiteral("AAA0010003???000 Bore A3"), QStringLiteral("BBB0020001???000 Well B1"),
                     QStringLiteral("BBB0020007???000 Bore B7")}));
    // Five objects against six records of the single query: the row of HID003 was read by the
    // statement and left out afterwards.
    EXPECT_EQ(q->RecCnt, 5);
    EXPECT_EQ(q->SingleQueries()->QueryAt(0)->RecCnt, 6);
    ASSERT_EQ(q->QueryResult()->Projects()->Count(), 2);
    // Not even the name of a hidden project may get into the result.
    EXPECT_EQ(q->QueryResult()->Projects()->FindProjectParams(QStringLiteral("HID003")), nullptr);
    EXPECT_EQ(q->QueryResult()->Projects()->FindProjectParams(QStringLiteral("BBB002"))->PrjDatabaseName(),
              QStringLiteral("Geo"));
    // Executed: a second call runs nothing.
    const int statements = run->StatementCount;
    // Calls the method directly, since Run() would clear Executed and create a new object with a
    // count of zero.
    run->ExecuteYOMQuery(*db, *q, nullptr, 0, QString(), 0);
    EXPECT_EQ(run->StatementCount, statements);

    auto project = Project(QStringLiteral("AAA001"));
    Run(*q, project.get());
    EXPECT_EQ(q->ObjectCount(), 3);
    // The stored statement is the readable form with the project as a literal, not the one with
    // placeholders.
    EXPECT_TRUE(q->SingleQueries()->QueryAt(0)->LastExecuteSQL.contains(QLatin1String("'AAA001'")));

    // Two single queries find one location: one object, counted for the first.
    auto two = NewQuery();
    AddRegisterQuery(two->SingleQueries()->AddQuery());
    TYClass_YQSingleQuery* second = AddRegisterQuery(two->SingleQueries()->AddQuery());
    second->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Well%'"),
                                     false);
    Run(*two);
    EXPECT_EQ(two->ObjectCount(), 5);
    // The first single query finds all five locations. The second reads three of them again, A1,
    // A2 and B1, and adds none, so its record count is 3 while its inserted count stays 0.
    EXPECT_EQ(two->SingleQueries()->QueryAt(0)->Inserted, 5);
    EXPECT_EQ(second->Inserted, 0);
    EXPECT_EQ(second->RecCnt, 3);
}

TEST_F(QueryDefinitionsSystemsRuns, SequencesNarrowAndAThreeQuerySequenceCanEndEmpty)
{
    FillRegister();
    auto q = NewQuery();
    q->Queries()->SetExecuteSequence(true);
    TYClass_YQSingleQueries* seq = q->Queries()->SequenceQueries();
    AddRegisterQuery(seq->AddQuery());
    TYClass_YQSingleQuery* wells = AddRegisterQuery(seq->AddQuery());
    wells->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'Well%'"), false);
    // Returning true lets the sequence go on to its next query.
    QuarvoUIBridge().UIOnQuerySequence = [](TY_Quarvo*, TY_Quarvo*) { return true; };
    Run(*q);
    // Each step keeps what the one before has left: five locations, then the three wells.
    EXPECT_EQ(q->ObjectCount(), 3);

    TYClass_YQSingleQuery* none = AddRegisterQuery(seq->AddQuery());
    none->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("= 'Nobody'"), false);
    // Moves the query without hits into the middle, so the steps leave 5, 0 and 0. The wells query
    // at the end would find three locations by itself; an empty step must not be taken for "no
    // restriction yet".
    seq->Exchange(1, 2);
    Run(*q);
    EXPECT_EQ(q->ObjectCount(), 0);
}

TEST_F(QueryDefinitionsSystemsRuns, UserSQLKeysMeasuringPointsAndSafety)
{
    FillRegister();
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_INV (INVID VARCHAR(20), NAME VARCHAR(20))"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_T_INV (INVID, NAME) VALUES ('AAA0010001FIL001XXXX', 'F1')"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_T_INV (INVID, NAME) VALUES ('HID0030001FIL001XXXX', 'F9')"));
    auto m = NewQuery(yqqrt_mes);
    AddUserSQL(m->SingleQueries(), QStringLiteral("SELECT INVID, NAME FROM QUARVO_T_INV"));
    Run(*m);
    // The stored IDs have twenty characters and the result keeps the first sixteen. The point in
    // HID003 is dropped as its locations are, by the project in the first six characters.
    EXPECT_EQ(Names(*m), QStringList{QStringLiteral("AAA0010001FIL001 F1")});

    // A database-wide user SQL with one column cannot give the key.
    auto one = NewQuery();
    AddUserSQL(one->SingleQueries(), QStringLiteral("SELECT LOCID FROM ") + Reg());
    // Without a project the key needs both PRJ_ID and LOCID, and one column can't supply two. The
    // error names the column that was found.
    const auto missing = RaisedBy([&] { Run(*one); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->Ident, 1896);
    EXPECT_TRUE(missing->Lines.contains(QStringLiteral("LOCID")));
    EXPECT_EQ(one->ObjectCount(), 0);

    // A second statement is refused and the table remains.
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_KEEP (LOCID INTEGER)"));
    auto drop = NewQuery();
    AddUserSQL(drop->SingleQueries(),
               QStringLiteral("SELECT LOCID FROM QUARVO_T_KEEP; DROP TABLE QUARVO_T_KEEP"));
    // Run for a project, where LOCID alone is enough as a key. The refusal can then come from
    // nothing but the second statement.
    EXPECT_EQ(RaisedBy([&] { Run(*drop, Project(QStringLiteral("AAA001")).get()); })->Ident, 2566);
    EXPECT_TRUE(Link().TableInDBExists(QStringLiteral("QUARVO_T_KEEP")));

    // A number parameter binds as a number on every system.
    {
        auto p = NewQuery();
        TYClass_YQSingleQuery* s = AddRegisterQuery(p->SingleQueries()->AddQuery());
        TYClass_YQAnd* a =
            s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LOCID"), QStringLiteral("= :?"), true);
        a->SetDefaultValue(QStringLiteral("7"));
        // Plays the dialog by copying the stored default into the condition. It can use the member
        // run, because Run() sets it before executing.
        QuarvoUIBridge().UIOnInputQueryParams = [&](TY_Quarvo*, TY_Quarvo* Single) {
            run->ApplyStoredParamValues(db.get(), *QuarvoCast<TYClass_YQSingleQuery>(Single),
                                        ParamsSourceOption(tsqps_DefaultValue));
            return true;
        };
        Run(*p);
        // Bound as a 64-bit integer and not as the text "7", so a strict server needn't compare a
        // number with a string.
        EXPECT_EQ(a->FinalValue, QVariant(qlonglong(7)));
        EXPECT_EQ(Names(*p), QStringList{QStringLiteral("BBB0020007???000 Bore B7")});
    }

    // Values that try to widen the condition find nothing.
    for (const char* op : {"", "IN"}) {
        // With "=" the condition reads = 'x'') OR (''1''=''1' and with IN the same literal stands
        // in parentheses. Either way it is one value, and no location has that name.
        auto p = NewQuery();
        TYClass_YQSingleQuery* s = AddRegisterQuery(p->SingleQueries()->AddQuery());
        TYClass_YQAnd* a =
            s->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("= :?"), true);
        a->SetDefaultValue(QStringLiteral("x') OR ('1'='1"));
        a->FinalOperator = QLatin1String(op);
        a->SetLastOperator(QLatin1String(op));
        // The dialog takes the default values.
        QuarvoUIBridge().UIOnInputQueryParams = [&](TY_Quarvo*, TY_Quarvo* Single) {
            run->ApplyStoredParamValues(db.get(), *QuarvoCast<TYClass_YQSingleQuery>(Single),
                                        ParamsSourceOption(tsqps_DefaultValue));
            return true;
        };
        Run(*p);
        EXPECT_EQ(p->ObjectCount(), 0) << op;
        // No row was even read, so the condition held in the database. An object count of zero
        // alone could also come from filtering afterwards.
        EXPECT_EQ(s->RecCnt, 0) << op;
    }
    if (Link().ProviderType() == ProviderType_PostGre) {
        // Clears away a sequence left by a broken-off run. Usually there is none and the statement
        // fails, which is why the error is ignored.
        try {
            Link().ExecuteSQL(QStringLiteral("DROP SEQUENCE quarvo_qs1"));
        } catch (const EQuarvoError&) {
        }
        Link().ExecuteSQL(QStringLiteral("CREATE SEQUENCE quarvo_qs1"));
        auto seq = NewQuery();
        // A single SELECT that still changes something, since nextval moves the sequence on. A
        // check of the text for one reading statement doesn't tell that, so the database has to
        // refuse it.
        AddUserSQL(seq->SingleQueries(), QStringLiteral("SELECT nextval('quarvo_qs1'), 1"));
        EXPECT_TRUE(RaisedBy([&] { Run(*seq, Project(QStringLiteral("AAA001")).get()); }).has_value());
        EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT last_value FROM quarvo_qs1")),
                  QStringLiteral("1"));
        // This is the check that counts: last_value is 1 both before and after the first nextval,
        // and is_called alone turns from false to true. The first letter in lower case covers the
        // different ways the value may be written as text.
        EXPECT_EQ(Link()
                      .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT is_called FROM quarvo_qs1"))
                      .toLower()
                      .left(1),
                  QStringLiteral("f"));
        Link().ExecuteSQL(QStringLiteral("DROP SEQUENCE quarvo_qs1"));
    }
}

// The hostile texts of the database layer's read-only units as the user SQL
// of a stored query, run for a project and for the whole database: the
// friendly check refuses what it sees, the engine the rest.
TEST_F(QueryDefinitionsSystemsRuns, HostileUserSQLWritesNothingAndCreatesNoFile)
{
    FillRegister();
    DatabaseTest::CreateHostileCanary(Link());
    QTemporaryDir watched;
    const QDir dir(watched.path());
    // The three reference values are taken after the test's own setup and before the first text
    // runs, so a later difference comes from one of the texts.
    const QStringList tables = DatabaseTest::HostileTables(Link());
    const QString rows = DatabaseTest::HostileCanaryRows(Link());
    const QString sequence = DatabaseTest::HostileSequenceValue(Link());
    auto project = Project(QStringLiteral("AAA001"));
    // Every refusal, the query's own or the database's, leaves the refused
    // statement in the SQL log.
    StartSQLLog();
    // Stops the log even if an ASSERT leaves the function early.
    const auto stopLog = qScopeGuard([] { StopSQLLog(); });
    QFile log(TYDOLogger::Instance()->FileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    for (const QString& text : DatabaseTest::HostileReadOnlyTexts()) {
        // The directory is put into the texts that try to write a file, so whatever they create
        // would show up in the watched place.
        const QString sql = DatabaseTest::HostileText(text, dir);
        SCOPED_TRACE(sql.left(120).toStdString());
        // The casts give both entries one type, which the braced list needs. The null entry is the
        // run over the whole database, where the key rules differ.
        for (const TYClass_ProjectParams* p : {static_cast<const TYClass_ProjectParams*>(project.get()),
                                               static_cast<const TYClass_ProjectParams*>(nullptr)}) {
            auto q = NewQuery();
            AddUserSQL(q->SingleQueries(), sql);
            // Moves the reading position to the end, so the next read returns just what this run
            // logged.
            log.readAll();
            try {
                Run(*q, p);
            } catch (const EQuarvoError&) {
                // A text that raises no error is acceptable too; the checks after the try block
                // apply to it just the same.
                const QString logged = QString::fromUtf8(log.readAll());
                // The statement's first line, as far as it can reach SQL whole.
                qsizetype shown = std::min<qsizetype>(sql.size(), 40);
                // The compared start of the text ends at 40 characters, at the first character the
                // database layer doesn't accept, or at the first line break, whichever comes
                // first. For "SELECT 1" followed by a line break at position 8, the first eight
                // characters are looked for.
                if (const qsizetype bad = YDO_InvalidTextPosition(sql); bad >= 0)
                    shown = std::min(shown, bad);
                if (const qsizetype line = sql.indexOf(QLatin1Char('\n')); line >= 0)
                    shown = std::min(shown, line);
                const QString first = sql.left(shown);
                EXPECT_TRUE(logged.contains(first)) << logged.left(400).toStdString();
                // Refused, failed, or read (when what failed came after the read).
                EXPECT_TRUE(logged.contains(QLatin1String("REFUSED")) ||
                            logged.contains(QLatin1String("FAILED")) ||
                            logged.contains(QStringLiteral("rows\n  ") + first))
                    << logged.left(400).toStdString();
            } catch (...) {
                // Callers handle EQuarvoError alone, so another exception type would get past
                // them.
                ADD_FAILURE() << "not an EQuarvoError";
            }
            // The checks below need the connection, so the test ends here if it was lost.
            ASSERT_TRUE(db->IsOpen());
            // A transaction left open could hide a change for now and commit it with a later
            // statement.
            EXPECT_EQ(Link().TransactionDepth(), 0);
            // Checked after each text and not once at the end, so the trace names the one that
            // changed something.
            EXPECT_EQ(DatabaseTest::HostileCanaryRows(Link()), rows);
            EXPECT_EQ(DatabaseTest::HostileSequenceValue(Link()), sequence);
            EXPECT_EQ(DatabaseTest::HostileTables(Link()), tables);
            // Hidden files are included, or a file whose name begins with a dot would go
            // unnoticed.
            EXPECT_TRUE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        }
    }
}

}  // namespace
