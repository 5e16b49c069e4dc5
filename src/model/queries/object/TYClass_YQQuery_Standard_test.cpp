/*
 * Builds each of the standard queries and checks the object model they leave behind: tables, join
 * text, destination fields, visuals and conditions. Where a condition matters, the where clause is
 * also turned into its execution form, to see that values leave the SQL text and arrive as bound
 * values. Several tests call more than one Init method on the same query on purpose, because most
 * of these methods add a part while InitSimpleLocQuery replaces all of them. The last test goes
 * one level higher and lets the database service create queries from virtual project settings.
 */
#include "model/queries/object/TYClass_YQQuery.h"

#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/QueryTemplatesTestSupport.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYQ_BoundWhere.h"

namespace {

using namespace QueriesTest;

class StandardQueries : public TQueriesFixture {
protected:
    // A new query for each test, since GoogleTest constructs the fixture anew every time. Within
    // one test the parts accumulate.
    QuarvoPtr<TYClass_YQQuery> Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();

    // The pointer belongs to the query's collection and has to be fetched again after a call that
    // frees the single queries.
    TYClass_YQSingleQuery* Single(int Index = 0) const { return Query->SingleQueries()->QueryAt(Index); }
    // The execution form of a single query's where clause: text and bound values.
    static TYQ_SQLFragment Bound(TYClass_YQSingleQuery* Q)
    {
        // The conditions are finalised before the clause is built, so this helper changes the
        // query it inspects and takes a non-const pointer.
        Q->Where()->CheckFinalConditions();
        return YQ_GetBoundWhereClausel(*Q->Where(), QueryBuildSQLOption(qbusqlo_Execute));
    }
    // Returns the field names in the order of the visuals, so a comparison checks the sequence as
    // well as the content.
    static QStringList VisualFields(const TYClass_YQSingleQuery* Q)
    {
        QStringList names;
        for (int i = 0; i < Q->Visuals()->Count(); ++i)
            names.append(Q->Visuals()->VisualAt(i)->FieldName());
        return names;
    }
    static QStringList ResultFieldNames(const TYClass_YQSingleQuery* Q)
    {
        QStringList names;
        for (int i = 0; i < Q->ResultFields()->Count(); ++i)
            names.append(Q->ResultFields()->ResultFieldAt(i)->FieldName());
        return names;
    }
    // The order is project, location, INVID, X, Y, OID, EPSG. Expected lists have to follow it,
    // which is why the INVID column appears twice in them, third and sixth.
    static QStringList Dest(const TYClass_YQSingleQuery* Q)
    {
        const TYClass_YQTemplateDestFields* d = Q->TemplateDef()->TemplateDestFields();
        return {d->DestPRJIDField(),  d->DestLOCIDField(), d->DestINVIDField(), d->DestXCOORDField(),
                d->DestYCOORDField(), d->DestOIDField(),   d->DestEPSGField()};
    }
};

TEST_F(StandardQueries, LocationTypeQueriesWithAndWithoutObjectType)
{
    // The call without a type comes first, so part 0 has no condition and part 1 has the one for
    // BOH. Everything else must be equal, which the loop checks for both.
    Query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    Query->InitLocTypeQuery(QStringLiteral("BOH"), QStringLiteral("QUARVO"));
    // The second call adds to the first.
    ASSERT_EQ(Query->SingleQueries()->Count(), 2);
    EXPECT_EQ(Query->QueryResultType(), yqqrt_loc);
    EXPECT_EQ(Query->QueryExecuteType(), yqqet_sqlselect);
    const QString t = QStringLiteral("QUARVO_LOC_LOCREG");
    for (int i = 0; i < 2; ++i) {
        TYClass_YQSingleQuery* q = Single(i);
        EXPECT_EQ(q->QueryType(), yqsqt_UserTemplate);
        EXPECT_EQ(q->Tables()->TableNames(), QStringList{t});
        EXPECT_EQ(q->TemplateDef()->TemplateJoin()->From(), t);
        EXPECT_EQ(q->TemplateDef()->TemplateWhereFields()->WhereINVIDField(), t + QStringLiteral(".INVID"));
        EXPECT_EQ(Dest(q), (QStringList{t + ".PRJ_ID", t + ".LOCID", t + ".INVID", t + ".XCOORD",
                                        t + ".YCOORD", t + ".INVID", t + ".EPSG"}));
        EXPECT_EQ(VisualFields(q), QStringList{t + ".LONGNAME"});
        EXPECT_EQ(ResultFieldNames(q), QStringList{t + ".LONGNAME"});
    }
    EXPECT_EQ(Single(0)->Where()->Count(), 0);
    // An empty where clause must produce an empty fragment, not an empty pair of brackets.
    EXPECT_TRUE(Bound(Single(0)).IsEmpty());
    ASSERT_EQ(Single(1)->Where()->Count(), 1);
    const TYClass_YQAnd* a = Single(1)->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(a->FieldName(), t + QStringLiteral(".LOCTYPE"));
    // The stored condition still holds the quoted literal; the quotes disappear when the clause is
    // bound.
    EXPECT_EQ(a->Condition(), QStringLiteral("='BOH'"));
    EXPECT_TRUE(a->ParamRequired());
    const TYQ_SQLFragment bound = Bound(Single(1));
    // The literal has become the placeholder :qp0, and the plain text BOH is found in the value
    // list.
    EXPECT_EQ(bound.SQL(), QStringLiteral("(QUARVO_LOC_LOCREG.LOCTYPE =:qp0)"));
    ASSERT_EQ(bound.Values().size(), 1);
    EXPECT_EQ(bound.Values()[0].second.toString(), QStringLiteral("BOH"));
}

// With B'OR'1 as the type, the SQL text must be identical to the one for BOH. The quotes show up
// just in the bound value, unchanged and not doubled.
TEST_F(StandardQueries, AQuoteInADescriptorStaysData)
{
    Query->InitLocTypeQuery(QStringLiteral("B'OR'1"), QStringLiteral("QUARVO"));
    const TYQ_SQLFragment bound = Bound(Single());
    EXPECT_EQ(bound.SQL(), QStringLiteral("(QUARVO_LOC_LOCREG.LOCTYPE =:qp0)"));
    ASSERT_EQ(bound.Values().size(), 1);
    EXPECT_EQ(bound.Values()[0].second.toString(), QStringLiteral("B'OR'1"));
}

TEST_F(StandardQueries, InvestigationTypeQueriesOfTheThreeRegistries)
{
    const QString l = QStringLiteral("QUARVO_LOC_LOCREG");
    const QString r = QStringLiteral("QUARVO_LOC_FILREG");
    Query->InitInvTypeQuery(QStringLiteral("KB1"), 2, QStringLiteral("QUARVO"));
    EXPECT_EQ(Query->QueryResultType(), yqqrt_mes);
    TYClass_YQSingleQuery* q = Single();
    // The joined register is listed first and the location register second.
    EXPECT_EQ(q->Tables()->TableNames(), (QStringList{r, l}));
    // Location and project are both part of the join, because a location number alone does not
    // identify a location across projects.
    EXPECT_EQ(
        q->TemplateDef()->TemplateJoin()->From(),
        QStringLiteral("QUARVO_LOC_LOCREG INNER JOIN QUARVO_LOC_FILREG ON (QUARVO_LOC_LOCREG.LOCID = "
                       "QUARVO_LOC_FILREG.LOCID) AND (QUARVO_LOC_LOCREG.PRJ_ID = QUARVO_LOC_FILREG.PRJ_ID)"));
    // The same four fields serve as visuals and as result fields, since the visual macro below
    // refers to each of them.
    const QStringList four{l + ".SHORTNAME", r + ".INVNAME", r + ".INVZBEG", r + ".INVZEND"};
    EXPECT_EQ(VisualFields(q), four);
    EXPECT_EQ(ResultFieldNames(q), four);
    EXPECT_EQ(q->VisualMacro(), QStringLiteral("$QUARVO_LOC_LOCREG.SHORTNAME$ : $QUARVO_LOC_FILREG.INVNAME$ "
                                               "($QUARVO_LOC_FILREG.INVZBEG$ - $QUARVO_LOC_FILREG.INVZEND$"
                                               "$QUARVO_LOC_FILREG.INVZEND~US$)"));
    // The update macro names the register without the QUARVO_LOC_ prefix and selects the row
    // through %INVID; SHORTNAME stands without any table.
    EXPECT_EQ(q->VisualUpdateMacro(),
              QStringLiteral("$SHORTNAME$ : $FILREG(%INVID).INVNAME$ ($FILREG(%INVID).INVZBEG$ - "
                             "$FILREG(%INVID).INVZEND$$FILREG(%INVID).INVZEND~US$)"));
    EXPECT_EQ(q->TemplateDef()->TemplateWhereFields()->WherePRJIDField(), l + QStringLiteral(".PRJ_ID"));
    EXPECT_EQ(Dest(q), (QStringList{l + ".PRJ_ID", l + ".LOCID", r + ".INVID", l + ".XCOORD", l + ".YCOORD",
                                    r + ".INVID", l + ".EPSG"}));
    const TYClass_YQAnd* a = q->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(a->FieldName(), r + QStringLiteral(".INVID"));
    // Ten places for project and location, three for KB1 and three for the number give the 16
    // characters of an object ID.
    EXPECT_EQ(a->Condition(), QStringLiteral(" LIKE '__________KB1___'"));
    const TYQ_SQLFragment bound = Bound(q);
    // The pattern has to be bound like any other value, so no quote may remain in the statement.
    EXPECT_FALSE(bound.SQL().contains(QLatin1Char('\'')));
    ASSERT_EQ(bound.Values().size(), 1);
    EXPECT_EQ(bound.Values()[0].second.toString(), QStringLiteral("__________KB1___"));

    // The sample register names its own table in the macros; the location
    // register needs no join, has no macro and no condition without a type.
    Query->InitInvTypeQuery(QStringLiteral("PB1"), 3, QStringLiteral("QUARVO"));
    // Register 3 follows the same path as register 2 with another table name, so it is enough to
    // check the places where that name appears.
    EXPECT_TRUE(Single(1)->VisualUpdateMacro().contains(QStringLiteral("$PRBREG(%INVID).INVNAME$")));
    EXPECT_EQ(Single(1)->Tables()->TableNames(), (QStringList{QStringLiteral("QUARVO_LOC_PRBREG"), l}));
    Query->InitInvTypeQuery(QString(), 1, QStringLiteral("QUARVO"));
    // The third call on the same query, hence index 2. Here register and location table coincide,
    // and INVID is read from the location register.
    TYClass_YQSingleQuery* loc = Single(2);
    EXPECT_EQ(loc->Tables()->TableNames(), QStringList{l});
    EXPECT_EQ(loc->TemplateDef()->TemplateJoin()->From(), l);
    EXPECT_EQ(VisualFields(loc), QStringList{l + ".LONGNAME"});
    EXPECT_TRUE(loc->VisualMacro().isEmpty());
    EXPECT_EQ(loc->TemplateDef()->TemplateDestFields()->DestINVIDField(), l + QStringLiteral(".INVID"));
    EXPECT_EQ(loc->Where()->Count(), 0);
}

// Covers the one Init method that replaces earlier parts, and the adding of conditions before,
// after and without an existing branch.
TEST_F(StandardQueries, NodeQueriesReplaceAndConditionsAdd)
{
    // Without single queries a condition has nowhere to go.
    Query->AddCondition(QStringLiteral("T.LOCID"), QStringLiteral("=7"));
    EXPECT_EQ(Query->SingleQueries()->Count(), 0);

    Query->InitLocTypeQuery(QStringLiteral("BOH"), QStringLiteral("QUARVO"));
    Query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    // Two parts and a different result type are set up beforehand, so that the checks below can
    // tell a replacement from an addition.
    Query->SetQueryResultType(yqqrt_mes);
    const QString t = QStringLiteral("QUARVO_LOC_LOCREG");
    Query->InitSimpleLocQuery(t, t + QStringLiteral(".PRJ_ID"), QStringLiteral("='ABC123'"), true);
    ASSERT_EQ(Query->SingleQueries()->Count(), 1);
    EXPECT_EQ(Query->QueryResultType(), yqqrt_loc);
    TYClass_YQSingleQuery* q = Single();
    EXPECT_EQ(q->TemplateDef()->TemplateJoin()->From(), t);
    // Just project and location are compared, the two destination fields this query sets itself.
    EXPECT_EQ(Dest(q).mid(0, 2), (QStringList{t + ".PRJ_ID", t + ".LOCID"}));
    EXPECT_EQ(VisualFields(q), QStringList{t + ".LONGNAME"});
    Query->AddCondition(t + QStringLiteral(".LOCID"), QStringLiteral("=7"));
    // The count stays at 1 because the second condition joins the existing branch; a second branch
    // would mean OR.
    ASSERT_EQ(q->Where()->Count(), 1);
    const TYQ_SQLFragment bound = Bound(q);
    // The display form shows the values in place of the placeholders and makes the AND between the
    // two conditions visible. Both 'ABC123' and 7 are bound in the execution form.
    EXPECT_EQ(bound.Display(),
              QStringLiteral("((QUARVO_LOC_LOCREG.PRJ_ID ='ABC123') AND (QUARVO_LOC_LOCREG.LOCID =7))"));
    EXPECT_EQ(bound.Values().size(), 2);

    // Without a condition field no branch; the first condition creates one.
    Query->InitSimpleLocQuery(t, QString(), QString(), false);
    // Calling the method again has freed the part held in q, so it is fetched anew through
    // Single().
    EXPECT_EQ(Single()->Where()->Count(), 0);
    EXPECT_EQ(Single()->Visuals()->Count(), 0);
    // There is no branch to join this time, so the condition has to create the first one.
    Query->AddCondition(t + QStringLiteral(".LOCID"), QStringLiteral("=7"));
    EXPECT_EQ(Single()->Where()->Count(), 1);
}

TEST_F(StandardQueries, LocationsCreatedTodayLayerQueryObjectsAndVirtualProjects)
{
    // Fixes the current day for the scope of the test; the expected text 20260515 depends on it.
    // It has to exist before the query is built, because the date is written into the condition at
    // that moment.
    ScopedToday today;
    const QString t = QStringLiteral("QUARVO_LOC_LOCREG");
    Query->InitCreateLocNowQuery(t);
    const TYClass_YQAnd* now = Single()->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(now->FieldName(), t + QStringLiteral(".PHYSFILE"));
    EXPECT_EQ(now->Condition(), QStringLiteral("='20260515'"));
    // The date is bound as a value and does not stay in the statement text.
    EXPECT_EQ(Bound(Single()).Values().size(), 1);
    EXPECT_EQ(VisualFields(Single()), QStringList{t + ".LONGNAME"});

    auto ylq = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // Set to something other than the location result, so that the check after the call shows the
    // type was left alone.
    ylq->SetQueryResultType(yqqrt_mes);
    ylq->InitYLQQuery(7, true);
    EXPECT_EQ(ylq->QueryResultType(), yqqrt_mes);
    TYClass_YQSingleQuery* q = ylq->FirstSingleQuery();
    const QString y = QStringLiteral("QUARVO_YLQ_LAYER");
    EXPECT_EQ(q->Tables()->TableNames(), (QStringList{t, y}));
    EXPECT_EQ(
        q->TemplateDef()->TemplateJoin()->From(),
        QStringLiteral("QUARVO_LOC_LOCREG INNER JOIN QUARVO_YLQ_LAYER ON (QUARVO_LOC_LOCREG.LOCID = "
                       "QUARVO_YLQ_LAYER.LOCID) AND (QUARVO_LOC_LOCREG.PRJ_ID = QUARVO_YLQ_LAYER.PRJ_ID)"));
    EXPECT_EQ(ResultFieldNames(q),
              (QStringList{t + ".PRJ_ID", t + ".LOCID", t + ".INVID", t + ".LONGNAME", t + ".SHORTNAME"}));
    EXPECT_EQ(Dest(q), (QStringList{t + ".PRJ_ID", t + ".LOCID", t + ".INVID", t + ".XCOORD", t + ".YCOORD",
                                    t + ".INVID", t + ".EPSG"}));
    // Both conditions sit in the first branch, the layer query's ID before the result ID. Field
    // name and condition are joined for the comparison, which gives YLQ_ID=7 and RES_ID<>0.
    const TYClass_YQAnds* ands = q->Where()->OrAt(0)->Ands();
    ASSERT_EQ(ands->Count(), 2);
    EXPECT_EQ(ands->AndAt(0)->FieldName() + ands->AndAt(0)->Condition(), y + QStringLiteral(".YLQ_ID=7"));
    EXPECT_EQ(ands->AndAt(1)->FieldName() + ands->AndAt(1)->Condition(), y + QStringLiteral(".RES_ID<>0"));
    // InitYLQQuery adds a part and FirstSingleQuery would still return the old one. After this
    // line q and ands no longer point to valid objects.
    ylq->SingleQueries()->FreeAll();
    ylq->InitYLQQuery(7, false);
    EXPECT_EQ(ylq->FirstSingleQuery()->Where()->OrAt(0)->Ands()->Count(), 1);

    auto dirw = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // The column is passed with its leading dot, since it is attached directly to the view name.
    dirw->InitDIRWProjectQuery(4711, QStringLiteral("QUARVO"), QStringLiteral(".LONGNAME"));
    EXPECT_EQ(dirw->QueryType(), yqyqt_VirtualProjekt);
    EXPECT_EQ(dirw->FirstSingleQuery()->QueryType(), yqsqt_UserSQL);
    // The number 4711 stands in the statement itself: this kind of part has finished SQL and no
    // where clause that could bind it.
    EXPECT_EQ(dirw->FirstSingleQuery()->UserSQL()->SQL(),
              QStringLiteral(
                  "SELECT QUARVO_DIRW_PRJLOC.PRJ_ID,QUARVO_DIRW_PRJLOC.LOCID,QUARVO_DIRW_PRJLOC.LONGNAME "
                  "FROM QUARVO_DIRW_PRJLOC WHERE QUARVO_DIRW_PRJLOC.PNR = 4711"));
    EXPECT_EQ(VisualFields(dirw->FirstSingleQuery()),
              QStringList{QStringLiteral("QUARVO_DIRW_PRJLOC.LONGNAME")});
}

// Four settings are entered and two queries must come out, in the order of the settings.
TEST_F(StandardQueries, OneQueryPerVirtualProjectSettingOfAKnownObjectType)
{
    // Supplies the object types the settings are matched against, so it has to live until the
    // queries have been built and checked.
    TTemplateModel model;
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TQuarvoQueryDatabaseServices services;
    auto list = TY_Quarvo::CreateRoot<TY_Quarvo>();
    // Without a connection there are no settings and nothing to build.
    services.UNIQUE_BuildQueriesForRegisteredMainTables(*database, QStringLiteral("North"), list.get());
    EXPECT_EQ(list->Count(), 0);
    // The settings are reached through the database after this link has been created; the earlier
    // call, made without it, had to leave the list empty.
    database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    TYClass_VirtualProjectSettings* settings =
        database->Settings()->VirtualProjectManagement()->VirtualProjectSettings();
    auto setting = [&](const char* Type, const char* Field) {
        auto* s = settings->AddClassToCollection<TYClass_VirtualProjectSetting>();
        s->SetOTDescriptor(QString::fromLatin1(Type));
        s->SetProjectField(QString::fromLatin1(Field));
    };
    setting("BH", "CUSTOMER");
    setting("XX", "CUSTOMER");  // no such object type
    setting("WL", "");          // no project field
    // The lower-case type has to find the object type WL, so the comparison ignores case. The
    // entry before it has the same type but no project field and is skipped.
    setting("wl", "SITE");
    // The quote in the project name checks that it reaches the query as data: further down it is
    // expected in the bound value and not in the SQL text.
    services.UNIQUE_BuildQueriesForRegisteredMainTables(*database, QStringLiteral("North'Site"), list.get());
    ASSERT_EQ(list->Count(), 2);
    // The list holds objects of the general base class. The cast gives null for another class,
    // which the next line catches before the pointer is used.
    auto* bh = QuarvoCast<TYClass_YQQuery>(list->At<TY_Quarvo>(0));
    ASSERT_NE(bh, nullptr);
    EXPECT_EQ(bh->QueryName(), QStringLiteral("Borehole"));
    EXPECT_EQ(bh->QueryResultType(), yqqrt_loc);
    TYClass_YQSingleQuery* q = bh->FirstSingleQuery();
    // The table comes from the object type, here QUARVO_LOC_BHLOC, and not from the common
    // location register.
    EXPECT_EQ(q->TemplateDef()->TemplateJoin()->From(), QStringLiteral("QUARVO_LOC_BHLOC"));
    EXPECT_EQ(q->Visuals()->VisualAt(0)->FieldName(), QStringLiteral("QUARVO_LOC_BHLOC.LONGNAME"));
    const TYQ_SQLFragment bound = Bound(q);
    EXPECT_EQ(bound.SQL(), QStringLiteral("(QUARVO_LOC_BHLOC.CUSTOMER =:qp0)"));
    ASSERT_EQ(bound.Values().size(), 1);
    EXPECT_EQ(bound.Values()[0].second.toString(), QStringLiteral("North'Site"));
    // The second entry comes from the fourth setting; its name and its table both belong to the
    // object type Well, and its condition uses that setting's own field SITE.
    auto* wl = QuarvoCast<TYClass_YQQuery>(list->At<TY_Quarvo>(1));
    EXPECT_EQ(wl->QueryName(), QStringLiteral("Well"));
    EXPECT_EQ(wl->FirstSingleQuery()->Where()->OrAt(0)->Ands()->AndAt(0)->FieldName(),
              QStringLiteral("QUARVO_LOC_WLLOC.SITE"));
}

}  // namespace
