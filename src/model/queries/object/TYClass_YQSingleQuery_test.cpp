/*
 * Checks the SQL fragments that a single object query renders, its default state, and its cache of
 * frame results. The tests fill the query's child collections (tables, visuals, orders, result
 * fields) and compare the rendered text exactly, so the order of the parts and the blanks between
 * them count. Bound fragments are looked at in two forms: Display() with the values written in,
 * SQL() with placeholders such as :qp0. Refused input is caught with RaisedBy, and the error
 * number in Ident is compared.
 */
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

using namespace QueriesTest;

class SingleQueryTest : public TQueriesFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so what one test adds to the query
    // does not reach the next.
    QuarvoPtr<TYClass_YQSingleQuery> Query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
};

TEST_F(SingleQueryTest, ANewQueryIsAnUnnamedUserTemplate)
{
    EXPECT_EQ(Query->QueryName(), QStringLiteral("Unnamed"));
    EXPECT_EQ(Query->QueryType(), yqsqt_UserTemplate);
    EXPECT_FALSE(Query->AndTree());
    EXPECT_FALSE(Query->IsInEmbeddedLayout());
    // Four destination fields already have names here, yet they do not count as defined: the plain
    // defaults carry no table.
    EXPECT_FALSE(Query->TemplateDef()->Dest_Fields_Defined());
    const TYClass_YQTemplateDestFields* d = Query->TemplateDef()->TemplateDestFields();
    EXPECT_EQ(d->DestXCOORDField(), QStringLiteral("XCOORD"));
    EXPECT_EQ(d->DestYCOORDField(), QStringLiteral("YCOORD"));
    EXPECT_EQ(d->DestOIDField(), QStringLiteral("INVID"));
    EXPECT_EQ(d->DestEPSGField(), QStringLiteral("EPSG"));
    EXPECT_TRUE(d->DestPRJIDField().isEmpty() && d->DestLOCIDField().isEmpty() &&
                d->DestINVIDField().isEmpty() && d->DestWKTField().isEmpty());
    EXPECT_EQ(Query->Where()->HelpClassID(), 6920);
}

TEST_F(SingleQueryTest, JoinsOfOneAndOfSeveralTables)
{
    const QStringList one = {QStringLiteral("LOC")};
    // A single table has no partner to join with, so the text is empty and a caller must not put
    // AND after it unchecked.
    EXPECT_EQ(Query->GetDatabaseJoinedWhere(one), QString());
    TYQ_SQLFragment p = Query->GetProjectJoinedWhere(QStringLiteral("ABC123"), one);
    EXPECT_EQ(p.Display(), QStringLiteral("(LOC.PRJ_ID = 'ABC123')"));
    EXPECT_EQ(p.SQL(), QStringLiteral("(LOC.PRJ_ID = :qp0)"));

    const QStringList three = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The joins form a star: B and C are each tied to the first table A by project and location,
    // not to each other. Three tables give 2 * 2 = 4 conditions.
    EXPECT_EQ(Query->GetDatabaseJoinedWhere(three),
              QStringLiteral("(A.PRJ_ID = B.PRJ_ID) AND (A.LOCID = B.LOCID) AND (A.PRJ_ID = C.PRJ_ID) AND "
                             "(A.LOCID = C.LOCID)"));
    p = Query->GetProjectJoinedWhere(QStringLiteral("ABC123"), three);
    // With a given project each table is restricted by the ID itself, so the PRJ_ID joins between
    // tables drop out and just the LOCID joins stay: 3 + 2 = 5 conditions.
    EXPECT_EQ(p.Display(), QStringLiteral("(A.PRJ_ID = 'ABC123') AND (B.PRJ_ID = 'ABC123') AND (C.PRJ_ID = "
                                          "'ABC123') AND (A.LOCID = B.LOCID) AND (A.LOCID = C.LOCID)"));
    // The same ID is bound once per table; the placeholders do not share one value.
    EXPECT_EQ(p.Values().size(), 3);

    // An ID with a quote is refused even though it would be bound: the ID rule applies before
    // binding.
    EXPECT_EQ(RaisedBy([&] { Query->GetProjectJoinedWhere(QStringLiteral("AB'123"), one); })->Ident, 5931);
    // The bad name stands second, which shows that the check does not stop at the first table.
    EXPECT_EQ(RaisedBy([&] {
                  Query->GetDatabaseJoinedWhere({QStringLiteral("A"), QStringLiteral("B C")});
              })->Ident,
              6931);
}

TEST_F(SingleQueryTest, OrderByOfOrdersAndVisuals)
{
    const QStringList tabs = {QStringLiteral("T0"), QStringLiteral("T1")};
    // Without orders or sorted visuals the result type picks the key to sort by: LOCID for
    // locations, INVID for measuring points, both of the first table.
    EXPECT_EQ(Query->GetOrderBy(yqqrt_loc, tabs), QStringLiteral(" ORDER BY T0.LOCID"));
    EXPECT_EQ(Query->GetOrderBy(yqqrt_mes, tabs), QStringLiteral(" ORDER BY T0.INVID"));

    Query->Visuals()->AddVisual(QStringLiteral("T0.NAME"), {}, yqvs_NoSort);
    Query->Visuals()->AddVisual(QStringLiteral("T0.DEPTH"), {}, yqvs_DescSort);
    // A visual without a field asks for ascending order but must leave no empty entry in the ORDER
    // BY text.
    Query->Visuals()->AddVisual(QString(), {}, yqvs_AscSort);
    TYClass_YQOrder* dbOnly = Query->Orders()->AddOrder(QStringLiteral("T1.X"));
    dbOnly->SetUseYOM(false);
    Query->Orders()->AddOrder(QStringLiteral("T1.Y"))->SetSortType(yqvo_DescSort);

    // Orders go before visuals, although the visuals were added first. T1.X is missing because its
    // UseYOM is off, T0.NAME because it is not sorted.
    EXPECT_EQ(Query->GetVisualAndOrderOrderBy(true), QStringLiteral("T1.Y DESC, T0.DEPTH DESC"));
    EXPECT_EQ(Query->GetVisualAndOrderOrderBy(false), QStringLiteral("T1.X, T1.Y DESC, T0.DEPTH DESC"));
    // The field list both filters and arranges: T1.Y is not in it and falls out, and T0.DEPTH
    // moves to the front. Names match without regard to case, but the output keeps the query's own
    // spelling.
    EXPECT_EQ(Query->GetVisualAndOrderOrderBy(false, {QStringLiteral("t0.depth"), QStringLiteral("T1.X")}),
              QStringLiteral("T0.DEPTH DESC, T1.X"));
    // GetOrderBy takes the YOM form, so T1.X is absent here too, and the default sort by LOCID
    // gives way as soon as the query has an order of its own.
    EXPECT_EQ(Query->GetOrderBy(yqqrt_loc, tabs), QStringLiteral(" ORDER BY T1.Y DESC, T0.DEPTH DESC"));
    EXPECT_EQ(Query->Visuals()->VisualAt(2)->GetUserClassName(), QStringLiteral("not defined"));
}

TEST_F(SingleQueryTest, SelectListsTakeVisualsTwiceOrdersAndResultFieldsOnce)
{
    Query->Visuals()->AddVisual(QStringLiteral("L.A"));
    Query->Visuals()->AddVisual(QStringLiteral("L.A"), {}, yqvs_NoSort);
    Query->Orders()->AddOrder(QStringLiteral("L.B"));
    // Differs from the order before it in case alone and so adds no second column.
    Query->Orders()->AddOrder(QStringLiteral("l.b"));
    Query->Orders()->AddOrder(QStringLiteral("L.C"))->SetUseYOM(false);
    Query->ResultFields()->AddResultField(QStringLiteral("L.D"));
    Query->ResultFields()->AddResultField(QStringLiteral("L.D"));
    Query->ResultFields()->AddResultField(QStringLiteral("L.A"));
    QStringList list;
    // The visuals go in first because the two later calls compare with what the list already
    // holds: L.A from the result fields is dropped since a visual brought it.
    Query->GetVisualSelectList(list);
    Query->Orders()->AddToSelectList(true, list);
    Query->ResultFields()->AddToSelectList(list);
    EXPECT_EQ(list, (QStringList{"L.A", "L.A", "L.B", "L.D"}));
    EXPECT_TRUE(Query->Orders()->HasTable(QStringLiteral("l")));
    EXPECT_FALSE(Query->ResultFields()->HasTable(QStringLiteral("M")));
}

TEST_F(SingleQueryTest, OwnerNamesGoBeforeWholeTableNamesOnly)
{
    struct Case {
        QStringList Tables;
        const char* Text;
        const char* Expected;
    };
    // LOC is the beginning of LOCREG and DATA the end of BH_DATA, so a plain text replacement
    // would hit the longer name too. The second case also keeps DATA in a literal and in both
    // kinds of comment. In the third, Loc and LOC take the list's spelling loc, while the quoted
    // name stays.
    const Case cases[] = {
        {{"LOC", "LOCREG"},
         "SELECT LOCREG.LOCID FROM LOCREG INNER JOIN LOC ON (LOC.LOCID=LOCREG.LOCID)",
         "SELECT DBO.LOCREG.LOCID FROM DBO.LOCREG INNER JOIN DBO.LOC ON (DBO.LOC.LOCID=DBO.LOCREG.LOCID)"},
        {{"DATA", "BH_DATA"},
         "SELECT BH_DATA.X FROM BH_DATA WHERE BH_DATA.K = 'DATA' -- DATA\n AND DATA.Y /* DATA */ = 1",
         "SELECT DBO.BH_DATA.X FROM DBO.BH_DATA WHERE DBO.BH_DATA.K = 'DATA' -- DATA\n AND DBO.DATA.Y /* "
         "DATA */ = 1"},
        {{"loc"}, "SELECT Loc.X FROM \"LOC\" , LOC", "SELECT DBO.loc.X FROM \"LOC\" , DBO.loc"},
    };
    for (const Case& c : cases) {
        // The cases share one query; without clearing, the tables of earlier cases would be
        // prefixed as well.
        Query->Tables()->Clear();
        Query->Tables()->AddTables(c.Tables);
        EXPECT_EQ(Query->Tables()->AddDBOwnerNames(QStringLiteral("DBO."), QString::fromUtf8(c.Text)),
                  QString::fromUtf8(c.Expected));
        // An empty owner leaves even the spelling alone: Loc is not turned into loc.
        EXPECT_EQ(Query->Tables()->AddDBOwnerNames(QString(), QString::fromUtf8(c.Text)),
                  QString::fromUtf8(c.Text));
    }
}

TEST_F(SingleQueryTest, AlternativeSQLAndProjectIDChange)
{
    for (const char* ok : {"SELECT 1", "select 1", "EXEC p", "Transform x"}) {
        Query->UserSQL()->SetSQL(QString::fromUtf8(ok));
        EXPECT_EQ(Query->CheckAlternateSQL(), QString::fromUtf8(ok));
    }
    // The keyword has to be the very first text: one leading blank or a comment before SELECT is
    // enough for refusal.
    for (const char* bad : {" SELECT 1", "-- x\nSELECT 1", "/* */SELECT 1", "DELETE FROM LOC", ""}) {
        Query->UserSQL()->SetSQL(QString::fromUtf8(bad));
        const auto raised = RaisedBy([&] { Query->CheckAlternateSQL(); });
        // ASSERT rather than EXPECT, because the next line dereferences the caught error.
        ASSERT_TRUE(raised) << bad;
        EXPECT_EQ(raised->Ident, 2566);
    }
    const QString sql = QStringLiteral("SELECT * FROM L WHERE P='ABC123' OR P='abc123' OR Q=ABC123");
    Query->UserSQL()->SetSQL(sql);
    Query->ChangeQueryPrjID(QStringLiteral("ABC123"), QStringLiteral("ABC123"));
    EXPECT_EQ(Query->UserSQL()->SQL(), sql);
    Query->ChangeQueryPrjID(QStringLiteral("ABC123"), QStringLiteral("XYZ999"));
    // An ID is replaced where it stands in quotes with the same case; 'abc123' and the bare ABC123
    // remain.
    EXPECT_EQ(Query->UserSQL()->SQL(),
              QStringLiteral("SELECT * FROM L WHERE P='XYZ999' OR P='abc123' OR Q=ABC123"));
}

TEST_F(SingleQueryTest, TemplateRestrictionBindsTheCheckedIDs)
{
    Query->SetDefaultTemplateFieldsToTable(QStringLiteral("R"), templateFields_Where);
    // The ID is read by position: ABC123 is the project, 0017 the location number, and the rest
    // belongs to the measuring point.
    const QString id = QStringLiteral("ABC1230017BH_001");
    TYQ_SQLFragment f = Query->GetUserTemplateObjIDWhere(yqqn_Location, id, false);
    // 0017 becomes the number 17, without quotes or leading zeros.
    EXPECT_EQ(f.Display(), QStringLiteral("(R.PRJ_ID = 'ABC123') AND (R.LOCID = 17)"));
    EXPECT_EQ(f.SQL(), QStringLiteral("(R.PRJ_ID = :qp0) AND (R.LOCID = :qp1)"));
    EXPECT_EQ(Query->GetUserTemplateObjIDWhere(yqqn_Location, id, true).Display(),
              QStringLiteral("(R.PRJ_ID = '$PRJID') AND (R.LOCID = $LOCID)"));
    EXPECT_EQ(Query->GetUserTemplateObjIDWhere(yqqn_ProjectQueries, id, false).Display(),
              QStringLiteral("(R.PRJ_ID = 'ABC123')"));
    // A measuring point is matched by its whole ID against INVID, with no separate project
    // condition.
    EXPECT_EQ(Query->GetUserTemplateObjIDWhere(yqqn_Mespoint, id, false).Display(),
              QStringLiteral("(R.INVID = 'ABC1230017BH_001')"));
    // A database node covers every project, so there is nothing to restrict.
    EXPECT_TRUE(Query->GetUserTemplateObjIDWhere(yqqn_DatabaseQueries, id, false).IsEmpty());

    EXPECT_EQ(RaisedBy([&] {
                  Query->GetUserTemplateObjIDWhere(yqqn_Mespoint, QStringLiteral("ABC1230017BH'001"), false);
              })->Ident,
              5931);
    // 00A7 stands where the location number belongs and is no number, so the ID is refused.
    EXPECT_EQ(RaisedBy([&] {
                  Query->GetUserTemplateObjIDWhere(yqqn_Location, QStringLiteral("ABC12300A7BH_001"), false);
              })->Ident,
              5931);
}

TEST_F(SingleQueryTest, TemplateParametersOfTheLocationRegister)
{
    Query->InitLocRegQuery(QStringLiteral("QUARVO"));
    Query->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.DEPTH"), QStringLiteral("> 5"), true);
    EXPECT_TRUE(Query->TemplateDef()->Dest_Fields_Defined());
    QStringList items;
    TYQ_SQLFragment where;
    Query->GetTemplateSQLParams(QStringLiteral("DBO."), items, &where);
    // Each item is a keyword, an equals sign and its text. The owner is put before the table names
    // here, and the WHERE text shows the value 5 itself.
    EXPECT_EQ(items, (QStringList{"SELECT=DBO.QUARVO_LOC_LOCREG.*", "FROM=DBO.QUARVO_LOC_LOCREG",
                                  "WHERE=(DBO.QUARVO_LOC_LOCREG.DEPTH > 5)",
                                  "ORDER BY=DBO.QUARVO_LOC_LOCREG.LONGNAME"}));
    // The bound clause keeps the table names without the owner, unlike the WHERE item above.
    EXPECT_EQ(where.SQL(), QStringLiteral("(QUARVO_LOC_LOCREG.DEPTH > :qp0)"));
    EXPECT_EQ(Query->TemplateDef()->TemplateDestFields()->DestEPSGField(),
              QStringLiteral("QUARVO_LOC_LOCREG.EPSG"));
}

TEST_F(SingleQueryTest, FieldFunctionsAndTableLookups)
{
    Query->Tables()->AddTables({QStringLiteral("LOC"), QStringLiteral("LOCREG")});
    QString field;
    EXPECT_FALSE(Query->CheckFieldFunction(QStringLiteral("LOC.X"), field));
    // Text that is no function comes back unchanged in the field argument, so it can be used
    // either way.
    EXPECT_EQ(field, QStringLiteral("LOC.X"));
    EXPECT_TRUE(Query->CheckFieldFunction(QStringLiteral("SUM(locreg.DEPTH)"), field));
    EXPECT_EQ(field, QStringLiteral("locreg.DEPTH"));
    EXPECT_TRUE(Query->Tables()->HasTable(QStringLiteral("locreg")));
    EXPECT_EQ(Query->Tables()->TablesSelectAll(), QStringLiteral("LOC.*,LOCREG.*"));

    Query->Tables()->AddTables({QStringLiteral("P_MES_ABCVAL01"), QStringLiteral("P_MES_XYZTAB01")});
    EXPECT_EQ(Query->Tables()->GetFullMESTableName(QStringLiteral("P"), QStringLiteral("xyz")),
              QStringLiteral("P_MES_XYZTAB01"));
    // The invariant type may differ in case, as xyz did above, but the table set prefix may not: p
    // does not find P.
    EXPECT_EQ(Query->Tables()->GetFullMESTableName(QStringLiteral("p"), QStringLiteral("XYZ")), QString());
}

TEST_F(SingleQueryTest, FrameResultsComeFromTheCache)
{
    // The result table starts with a field and a record of its own, to show that a miss in the
    // cache empties both structure and data.
    auto result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->FieldDefs()->AddClassToCollection<TYClass_FieldDef>()->SetField_Name(QStringLiteral("OLD"));
    result->AppendRecord();
    Query->GetActFrameResult(1, QStringLiteral("NEVERREAD"), nullptr, QString(), 0, *result);
    EXPECT_EQ(result->RecordCount(), 0);
    EXPECT_EQ(result->FieldDefs()->Count(), 0);

    TLoadedSingleQueryResult* cached = Query->LoadedResults.AddResult(1, QStringLiteral("OBJ"));
    cached->ResultTable->FieldDefs()->AddClassToCollection<TYClass_FieldDef>()->SetField_Name(
        QStringLiteral("K"));
    for (const char* v : {"a", "b", "c"})
        cached->ResultTable->AppendRecord()->SetValue(0, QString::fromUtf8(v));
    auto pre = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    TYClass_Selector* s = pre->Selectors()->AddSelector();
    s->SetExpressionMacro(QStringLiteral("$K$ <> %STRINGPARAM"));
    s->SetSelectorDefaultParam(QStringLiteral("a"));
    // A selector that cannot be read as a condition must not remove records or stop the others
    // from working.
    pre->Selectors()->AddSelector()->SetExpressionMacro(QStringLiteral("this is no selection"));
    // Both filters apply together: the selector, with its default parameter, drops a, the
    // selection string drops b, and c is left.
    Query->GetActFrameResult(1, QStringLiteral("OBJ"), pre.get(), QStringLiteral("$K$ <> 'b'"), 0, *result);
    ASSERT_EQ(result->FieldDefs()->Count(), 1);
    ASSERT_EQ(result->RecordCount(), 1);
    EXPECT_EQ(result->GetRecordFieldData(0, 0), QStringLiteral("c"));
    // Filtering works on the result table; the cached one keeps its three records for the next
    // request.
    EXPECT_EQ(cached->ResultTable->RecordCount(), 3);

    // Type and ID together form the key, and the ID is compared with case.
    EXPECT_EQ(Query->LoadedResults.FindResult(1, QStringLiteral("obj")), nullptr);
    EXPECT_EQ(Query->LoadedResults.FindResult(2, QStringLiteral("OBJ")), nullptr);
    Query->LoadedResults.AddResult(1, QString());
    Query->LoadedResults.ClearEmptyINVIDResults();
    // The entry without an ID is gone, OBJ stays.
    EXPECT_EQ(Query->LoadedResults.Count(), 1);
    Query->ClearLoadedResults();
    EXPECT_EQ(Query->LoadedResults.Count(), 0);
}

}  // namespace
