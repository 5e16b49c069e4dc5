/*
 * Builds the template catalogue in memory and checks the tree nodes, their texts and icons, the
 * FROM texts, the destination fields and the descriptions. The fixture's Prepare sets the result
 * type on the query, makes a new tree and lets PrepareTemplates fill both, so a test calls it
 * before it uses Root, Borehole or Child. Tree nodes carry a pointer to their template, which is
 * also registered in the query's AllTemplates. Expected joins are put together from shorter ones,
 * so a change to the main join shows up in several expectations at once.
 */
#include "model/queries/object/TYClass_YQQueryTemplates.h"

#include "model/queries/object/TYClass_YQQueryHelper.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/QueryTemplatesTestSupport.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"

namespace {

using namespace QueriesTest;

const QString L = QStringLiteral("QUARVO_LOC_LOCREG");
const QString LOC = QStringLiteral("QUARVO_LOC_BHLOC");
const QString FIL = QStringLiteral("QUARVO_LOC_BHFIL");
// Leaves out bqtop_AddSystemQueries: the bits are 1, 2, 8 and 16, and the missing one is 4. The
// tests that use this default can therefore expect a single root node.
const TBuildQueryTemplateOptions AllOptions =
    BuildQueryTemplateOption(bqtop_AddLOCREG) | BuildQueryTemplateOption(bqtop_AddYLQTabs) |
    BuildQueryTemplateOption(bqtop_AddUserJoins) | BuildQueryTemplateOption(bqtop_AddUserSQL);

class QueryTemplates : public TQueriesFixture {
protected:
    // The result type must be set before PrepareTemplates, which gets it only through the query. A
    // second call replaces the tree but keeps the same query, so node pointers taken earlier must
    // be fetched again.
    void Prepare(TYQ_QueryResultType ResultType, TBuildQueryTemplateOptions Options = AllOptions)
    {
        Query->SetQueryResultType(ResultType);
        Tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        TYClass_YQQueryHelper::PrepareTemplates(*Database, *Query, *Tree, Options);
    }
    // Takes the direct children only, in tree order, so a comparison with a list checks the order
    // as well as the texts.
    static QStringList Texts(const TYClass_QuarvoTreeNodes* Nodes)
    {
        QStringList out;
        for (int i = 0; i < Nodes->Count(); ++i)
            out.append(Nodes->Node(i)->Text());
        return out;
    }
    // Returns the first direct child whose text matches exactly, or null. Parent itself is not
    // checked, so it has to exist.
    TYClass_QuarvoTreeNode* Child(TYClass_QuarvoTreeNode* Parent, const QString& Text) const
    {
        for (int i = 0; i < Parent->GetItems()->Count(); ++i)
            if (Parent->GetItems()->Node(i)->Text() == Text) return Parent->GetItems()->Node(i);
        return nullptr;
    }
    // Passes a null node on as null, so a failed Child lookup shows up as a missing template. The
    // cast is unchecked and relies on node data being a single query.
    static TYClass_YQSingleQuery* Template(const TYClass_QuarvoTreeNode* Node)
    {
        return Node ? static_cast<TYClass_YQSingleQuery*>(Node->Data()) : nullptr;
    }
    TYClass_QuarvoTreeNode* Root() const { return Tree->GetItems()->Node(0); }
    TYClass_QuarvoTreeNode* Borehole() const { return Child(Root(), QStringLiteral("Borehole")); }

    // Members are constructed in this order and destroyed in reverse, so the model exists before
    // the database, the query and the tree, and outlives them.
    TTemplateModel Model;
    QuarvoPtr<TYClass_Database> Database = TY_Quarvo::CreateRoot<TYClass_Database>();
    QuarvoPtr<TYClass_YQQuery> Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    QuarvoPtr<TYClass_QuarvoTree> Tree;
};

TEST_F(QueryTemplates, TheLocationCatalogue)
{
    Prepare(yqqrt_loc);
    ASSERT_EQ(Tree->GetItems()->Count(), 1);
    EXPECT_EQ(Root()->Text(), GetResString(5861));
    EXPECT_EQ(Root()->GetImageIndex(), 95);
    // The well may not create objects; the empty type's node had nothing and is gone.
    EXPECT_EQ(Texts(Root()->GetItems()), (QStringList{GetResString(2316), QStringLiteral("Borehole"),
                                                      GetResString(2412), GetResString(1949)}));
    TYClass_YQSingleQuery* all = Template(Root()->GetItems()->Node(0));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->QueryType(), yqsqt_DefaultJoin);
    EXPECT_EQ(all->Tables()->TableNames(), QStringList{QStringLiteral("LOCREG")})
        << "a default join by descriptor, which the statement prefixes once";
    EXPECT_EQ(Root()->GetItems()->Node(0)->GetImageIndex(), 126);
    // The expected order is alphabetical, unlike the free join list below, where BHLOC comes
    // before BHLAY and BHFIL.
    EXPECT_EQ(Texts(Borehole()->GetItems()),
              (QStringList{QStringLiteral("Table BHFIL"), QStringLiteral("Table BHLAY"),
                           QStringLiteral("Table BHLOC"), QStringLiteral("Table BHSND")}));
    EXPECT_EQ(Borehole()->GetImageIndex(), 171);
    // The free links offer more tables than the tree has nodes for: BHSNV and WLLOC are in this
    // list, though neither has a table node of its own.
    TYClass_YQSingleQuery* joins = Template(Child(Root(), GetResString(2412)));
    EXPECT_EQ(joins->QueryType(), yqsqt_UserJoin);
    EXPECT_EQ(joins->Tables()->TableNames(), (QStringList{"LOCREG", "FILREG", "PRBREG", "BHLOC", "BHLAY",
                                                          "BHFIL", "BHSND", "BHSNV", "WLLOC", "YLQLAYER"}));
    EXPECT_EQ(Template(Child(Root(), GetResString(1949)))->QueryType(), yqsqt_UserSQL);

    // Every template is registered once and found again by type, kind and table.
    int nodesWithData = 0;
    // The walk has to descend into child nodes, because the data type templates sit below the
    // table nodes. Nodes without a template, such as a mere grouping node, add nothing to the
    // count.
    for (TYClass_QuarvoTreeNode* n = Root(); n; n = n->GetNext())
        nodesWithData += n->Data() ? 1 : 0;
    EXPECT_EQ(Query->AllTemplates->Count(), nodesWithData);
    // The object type is given in lower case on purpose: the lookup has to find the template of
    // "BH" all the same.
    TYClass_YQSingleQuery* layers =
        Query->FindObjectDataQueryTemplate(QStringLiteral("bh"), QStringLiteral("BHLAY"), 2);
    ASSERT_NE(layers, nullptr);
    // Compares pointers: the registry and the tree node must refer to the same template object,
    // not to two equal ones.
    EXPECT_EQ(layers, Template(Child(Borehole(), QStringLiteral("Table BHLAY"))));
    EXPECT_EQ(Query->FindObjectDataQueryTemplate(QStringLiteral("WL"), QStringLiteral("WLLOC"), 1), nullptr);

    // Preparing again starts afresh.
    Prepare(yqqrt_loc);
    // An unchanged count shows that the templates of the first run were dropped; had they been
    // kept, the number would have doubled.
    EXPECT_EQ(Query->AllTemplates->Count(), nodesWithData);
}

TEST_F(QueryTemplates, JoinsOfTableAndDataTypeTemplates)
{
    Prepare(yqqrt_loc);
    TYClass_QuarvoTreeNode* locNode = Child(Borehole(), QStringLiteral("Table BHLOC"));
    TYClass_YQSingleQuery* loc = Template(locNode);
    // The LEFT JOIN keeps locations that have no BHLOC row. Both PRJ_ID and LOCID take part in the
    // condition, since a location number alone does not name the project.
    const QString mainJoin = QStringLiteral("(QUARVO_LOC_LOCREG LEFT JOIN QUARVO_LOC_BHLOC ON "
                                            "(QUARVO_LOC_LOCREG.PRJ_ID = QUARVO_LOC_BHLOC.PRJ_ID) "
                                            "AND (QUARVO_LOC_LOCREG.LOCID = QUARVO_LOC_BHLOC.LOCID))");
    EXPECT_EQ(loc->TemplateDef()->TemplateJoin()->From(), mainJoin);
    EXPECT_EQ(loc->Tables()->TableNames(), (QStringList{L, LOC}));
    // Type, table and kind are the same three values by which FindObjectDataQueryTemplate is
    // asked, here "BH", "BHLOC" and 1; the layer table above was found with kind 2.
    EXPECT_EQ(loc->TempTemplateLocType, QStringLiteral("BH"));
    EXPECT_EQ(loc->TempTemplateTabDesc, QStringLiteral("BHLOC"));
    EXPECT_EQ(loc->TempTemplateTabType, 1);
    // For a location result, project, object and location identifiers come from the location
    // register and not from the joined BHLOC, whose columns may be null after the LEFT JOIN.
    const TYClass_YQTemplateDestFields* d = loc->TemplateDef()->TemplateDestFields();
    EXPECT_EQ(d->DestPRJIDField(), L + QStringLiteral(".PRJ_ID"));
    EXPECT_EQ(d->DestOIDField(), L + QStringLiteral(".INVID"));
    EXPECT_EQ(loc->TemplateDef()->TemplateWhereFields()->WhereLOCIDField(), L + QStringLiteral(".LOCID"));
    EXPECT_EQ(loc->Visuals()->VisualAt(0)->FieldName(), L + QStringLiteral(".LONGNAME"));

    // Below the main table: the unknown X99 is skipped; the value tables
    // join the location register's INVID.
    EXPECT_EQ(Texts(locNode->GetItems()),
              (QStringList{QStringLiteral("Water  [W01]"), QStringLiteral("Levels  [L01]")}));
    TYClass_YQSingleQuery* water = Template(locNode->GetItems()->Node(0));
    EXPECT_EQ(locNode->GetItems()->Node(0)->GetImageIndex(), 111);
    EXPECT_EQ(
        water->TemplateDef()->TemplateJoin()->From(),
        QLatin1Char('(') + mainJoin +
            QStringLiteral(
                " INNER JOIN QUARVO_MES_W01TAB01 ON QUARVO_LOC_LOCREG.INVID = QUARVO_MES_W01TAB01.INVID)"));
    EXPECT_EQ(water->TempTemplateTabDesc, QStringLiteral("W01"));
    EXPECT_EQ(water->TempTemplateTabType, YQDataTypeTemplateTabType);
    // With a data type template the object found is the sample, so the identifier changes from the
    // register's INVID to the SMPID of the value table.
    EXPECT_EQ(water->TemplateDef()->TemplateDestFields()->DestOIDField(),
              QStringLiteral("QUARVO_MES_W01TAB01.SMPID"));
    TYClass_YQSingleQuery* levels = Template(locNode->GetItems()->Node(1));
    EXPECT_EQ(levels->Tables()->TableNames(), (QStringList{L, LOC, QStringLiteral("QUARVO_MES_L01VAL01"),
                                                           QStringLiteral("QUARVO_SYS_MESSTRS")}));
    // Further joins wrap the text so far in one more pair of brackets: two joins after the main
    // one put "((" before the bracket that mainJoin already has. The parameter table is linked to
    // the value table before it by descriptor, not by INVID.
    EXPECT_EQ(
        levels->TemplateDef()->TemplateJoin()->From(),
        QStringLiteral("((") + mainJoin +
            QStringLiteral(
                " INNER JOIN QUARVO_MES_L01VAL01 ON QUARVO_LOC_LOCREG.INVID = QUARVO_MES_L01VAL01.INVID)"
                " INNER JOIN QUARVO_SYS_MESSTRS ON QUARVO_MES_L01VAL01.PARAM_DESC = "
                "QUARVO_SYS_MESSTRS.TAB_DESC)"));

    // A table of its own joins at level 1 to the first relation; its data
    // types join on its own INVID.
    TYClass_QuarvoTreeNode* filNode = Child(Borehole(), QStringLiteral("Table BHFIL"));
    // The main join stays in front even for a table of its own, and BHFIL is linked to LOCREG, not
    // to BHLOC, which stands directly before it.
    const QString filJoin =
        QStringLiteral("(") + mainJoin +
        QStringLiteral(" INNER JOIN QUARVO_LOC_BHFIL ON (QUARVO_LOC_LOCREG.PRJ_ID = "
                       "QUARVO_LOC_BHFIL.PRJ_ID) AND (QUARVO_LOC_LOCREG.LOCID = QUARVO_LOC_BHFIL.LOCID))");
    EXPECT_EQ(Template(filNode)->TemplateDef()->TemplateJoin()->From(), filJoin);
    // An ASSERT, because the next statement reads Node(0) and must not run on an empty list.
    ASSERT_EQ(filNode->GetItems()->Count(), 1);
    EXPECT_EQ(
        Template(filNode->GetItems()->Node(0))->TemplateDef()->TemplateJoin()->From(),
        QLatin1Char('(') + filJoin +
            QStringLiteral(
                " INNER JOIN QUARVO_MES_W01TAB01 ON QUARVO_LOC_BHFIL.INVID = QUARVO_MES_W01TAB01.INVID)"));
    // Layers carry no measuring points.
    EXPECT_EQ(Child(Borehole(), QStringLiteral("Table BHLAY"))->GetItems()->Count(), 0);
}

TEST_F(QueryTemplates, DescriptionsFormAAndB)
{
    Prepare(yqqrt_loc);
    TYClass_QuarvoTreeNode* filNode = Child(Borehole(), QStringLiteral("Table BHFIL"));
    // Index 2 is the third line: the introduction and a blank line come first. A table template
    // names two kinds of data joined by "and"; a data type template, checked next, names three.
    EXPECT_EQ(Template(filNode)->QueryDescription().split(QLatin1Char('\n'))[2],
              QStringLiteral("<General data> and <Table BHFIL> of object type <Borehole>."));
    const QStringList b = Template(filNode->GetItems()->Node(0))->QueryDescription().split(QLatin1Char('\n'));
    // Ten lines in all: six of text and blanks, then the four tables by full name in join order,
    // with BHLOC included although the sentence above does not mention it.
    EXPECT_EQ(b,
              (QStringList{
                  QStringLiteral("For this selection the following data are interrelated."), QString(),
                  QStringLiteral("<General data>, <Table BHFIL> and <Water> of the object type <Borehole>."),
                  QString(), QStringLiteral("The query includes the following tables.:"), QString(), L, LOC,
                  FIL, QStringLiteral("QUARVO_MES_W01TAB01")}));
}

TEST_F(QueryTemplates, TheMeasuringPointCatalogue)
{
    Prepare(yqqrt_mes);
    EXPECT_EQ(Child(Root(), GetResString(2316)), nullptr);
    TYClass_YQSingleQuery* joins = Template(Child(Root(), GetResString(2412)));
    // Every kind but documents; no layer-query table.
    EXPECT_EQ(joins->Tables()->TableNames(), (QStringList{"LOCREG", "FILREG", "PRBREG", "BHLOC", "BHLAY",
                                                          "BHFIL", "BHSND", "BHSNV", "WLLOC"}));
    // Filters are points of their own, with the name and depth range shown.
    TYClass_QuarvoTreeNode* filNode = Child(Borehole(), QStringLiteral("Table BHFIL"));
    TYClass_YQSingleQuery* fil = Template(filNode);
    const TYClass_YQTemplateDestFields* d = fil->TemplateDef()->TemplateDestFields();
    // A filter is both the measuring point and the object found, so both fields name its own
    // INVID. Coordinates still come from the location register.
    EXPECT_EQ(d->DestINVIDField(), FIL + QStringLiteral(".INVID"));
    EXPECT_EQ(d->DestOIDField(), FIL + QStringLiteral(".INVID"));
    EXPECT_EQ(d->DestPRJIDField(), FIL + QStringLiteral(".PRJ_ID"));
    EXPECT_EQ(d->DestXCOORDField(), L + QStringLiteral(".XCOORD"));
    QStringList visuals;
    // Field and following text are written as "field|text" to check both at once. For the values
    // B1, F1, 2 and 5 these visuals would make the name "B1 : F1 (2 - 5m)".
    for (int i = 0; i < fil->Visuals()->Count(); ++i)
        visuals.append(fil->Visuals()->VisualAt(i)->FieldName() + QLatin1Char('|') +
                       fil->Visuals()->VisualAt(i)->ExtendText());
    EXPECT_EQ(visuals, (QStringList{L + ".SHORTNAME| : ", FIL + ".INVNAME| (", FIL + ".INVZBEG| - ",
                                    FIL + ".INVZEND|m)"}));
    // The main table's points are the locations themselves.
    TYClass_QuarvoTreeNode* locNode = Child(Borehole(), QStringLiteral("Table BHLOC"));
    const TYClass_YQTemplateDestFields* ld = Template(locNode)->TemplateDef()->TemplateDestFields();
    EXPECT_EQ(ld->DestINVIDField(), L + QStringLiteral(".INVID"));
    // Unlike in the location catalogue, the project comes from BHLOC here, while the point's INVID
    // remains that of the register.
    EXPECT_EQ(ld->DestPRJIDField(), LOC + QStringLiteral(".PRJ_ID"));
    const TYClass_YQTemplateDestFields* wd =
        Template(locNode->GetItems()->Node(0))->TemplateDef()->TemplateDestFields();
    // The measuring point is still the location; only the object identifier moves on to the
    // sample.
    EXPECT_EQ(wd->DestINVIDField(), L + QStringLiteral(".INVID"));
    EXPECT_EQ(wd->DestOIDField(), QStringLiteral("QUARVO_MES_W01TAB01.SMPID"));
    EXPECT_EQ(wd->DestPRJIDField(), LOC + QStringLiteral(".PRJ_ID"));

    // Without options only the object types remain.
    Prepare(yqqrt_mes, 0);
    EXPECT_EQ(Texts(Root()->GetItems()), QStringList{QStringLiteral("Borehole")});
}

TEST_F(QueryTemplates, TemplatesOfTheSystemConfiguration)
{
    CreateQuarvoSystemQueries();
    // Frees the global collection through a destructor, because a failing ASSERT leaves the test
    // function at once and would skip a call at its end.
    struct TFree {
        ~TFree() { FreeQuarvoSystemQueries(); }
    } freeAtEnd;
    // Adds one system query with a single query per name in Singles, each holding one table called
    // after it.
    auto add = [](TYQ_QueryType Type, TYQ_QueryResultType Result, const QStringList& Conditions,
                  const QStringList& Singles) {
        TYClass_YQQuery* q = QuarvoSystemQueries()->AddClassToCollection<TYClass_YQSystemQuery>()->YQQuery();
        q->SetQueryType(Type);
        q->SetQueryResultType(Result);
        q->QueryConfig()->QueryConditions()->AddItems(Conditions, false);
        for (const QString& s : Singles) {
            TYClass_YQSingleQuery* single = q->SingleQueries()->AddQuery();
            single->SetQueryName(s);
            single->Tables()->AddTable(QStringLiteral("QUARVO_LOC_") + s);
        }
    };
    // Only this first query may contribute. M1 has the other result type, X1 has a condition on a
    // connection that does not exist, and E1 is of the execute type.
    add(yqyqt_SysTemplate, yqqrt_loc, {}, {QStringLiteral("T1"), QStringLiteral("T2")});
    add(yqyqt_SysTemplate, yqqrt_mes, {}, {QStringLiteral("M1")});
    add(yqyqt_SysTemplate, yqqrt_loc, {QStringLiteral("ADOConnectionHas=NoSuchServer")},
        {QStringLiteral("X1")});
    add(yqyqt_SysExecute, yqqrt_loc, {}, {QStringLiteral("E1")});
    Prepare(yqqrt_loc, BuildQueryTemplateOption(bqtop_AddSystemQueries));
    // The object root is still created without its options, so the system templates form the
    // second root.
    ASSERT_EQ(Tree->GetItems()->Count(), 2);
    TYClass_QuarvoTreeNode* sys = Tree->GetItems()->Node(1);
    EXPECT_EQ(sys->Text(), GetResString(5862));
    EXPECT_EQ(Texts(sys->GetItems()), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
    EXPECT_EQ(sys->GetItems()->Node(0)->GetImageIndex(), 235);
    TYClass_YQSingleQuery* t2 = Template(sys->GetItems()->Node(1));
    EXPECT_EQ(t2->Tables()->TableNames(), QStringList{QStringLiteral("QUARVO_LOC_T2")});
    // The system query added first is at index 0 and T2 is its second single query. The template
    // must be another object than that one, so that work on the catalogue leaves the configuration
    // alone.
    EXPECT_NE(t2, QuarvoSystemQueries()->SystemQueryAt(0)->YQQuery()->SingleQueries()->QueryAt(1));
}

}  // namespace
