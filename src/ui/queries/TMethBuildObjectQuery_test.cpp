// The object-query builder over the fixture's locations: opening on a
// stored query node, a sub-query made from a template and tested, the
// drops of step 3, Apply (what runs, what is written, when the node takes
// the working copy), the refusals and Cancel.
#include "ui/queries/TMethBuildObjectQuery.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/queries/QueryEditorsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <set>

using namespace QueryEditorsTest;

namespace {

using KeySet = std::set<std::pair<QString, qint32>>;

// Fixture that drives the builder through its public methods and controls, with no user and no
// event loop of its own. Most tests follow the same path: store a query node, Open the builder on
// it, make a sub-query with NewFromTemplate, send drops or set texts, leave step 3 with StepAssign
// and then call ApplyChanges. Results are compared with the node's query, the stored definition or
// a direct SELECT.
class QueryBuilder : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        RegisterQuarvoMainClasses();
    }
    // Locations "Loc 001" ... with x = their number: the first through the
    // domain objects, the others as register rows like it, in one unit.
    void AddLocations(int N)
    {
        // The first location's id is the base for the others: row i gets first + i - 1, so with
        // first = 7 and N = 3 the ids are 7, 8 and 9. The ids after the first must therefore still
        // be free.
        const qint32 first = NewLocation(QStringLiteral("Loc 001"), 1);
        // The link's own Qt connection is used, so the transaction and the prepared statement run
        // in the same session as the link's other statements.
        QSqlDatabase db = QSqlDatabase::database(Link().QtConnectionName());
        db.transaction();
        QSqlQuery q(db);
        // Prepared once and bound again for each row. The values are positional, so the
        // addBindValue calls must keep the column order PRJ_ID, LOCID, LONGNAME, XCOORD; LOCTYPE
        // is a literal and takes no binding.
        q.prepare(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, LONGNAME, XCOORD) "
                                 "VALUES (?, ?, 'DEMO', ?, ?)")
                      .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))));
        // Starts at 2 because NewLocation already made number 1; with N = 1 the loop adds nothing.
        for (int i = 2; i <= N; ++i) {
            q.addBindValue(PrjID);
            q.addBindValue(first + i - 1);
            // Padded to three digits so that text order equals number order up to 999: 2 gives
            // "Loc 002", 120 gives "Loc 120".
            q.addBindValue(QStringLiteral("Loc %1").arg(i, 3, 10, QLatin1Char('0')));
            q.addBindValue(double(i));
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        db.commit();
    }
    // Opens the builder the way the tests need it: the node is set before Initialize, and
    // PrepareNode comes last because it works on that node. The caller owns the form and must keep
    // the node alive while it is open. EXPECT_TRUE does not stop the test, so a refused form is
    // still returned.
    std::unique_ptr<TMethBuildObjectQuery> Open(TYOMDB_ObjectQuery* Node)
    {
        auto form = std::make_unique<TMethBuildObjectQuery>();
        form->SetYOMClass(Node);
        form->Initialize();
        EXPECT_TRUE(form->PrepareNode());
        return form;
    }
    // Returns the first item in tree order whose caption is Text itself or Text followed by a
    // blank. "Name" thus finds "Name" and "Name (2)" but not "Names". Null when there is no such
    // item, so callers check before use.
    static QTreeWidgetItem* FindItem(QTreeWidget* Tree, const QString& Text)
    {
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if ((*it)->text(0) == Text || (*it)->text(0).startsWith(Text + QLatin1Char(' '))) return *it;
        return nullptr;
    }
    // New sub-query from the template of that caption, in step 3.
    void NewFromTemplate(TMethBuildObjectQuery& B, const QString& Caption)
    {
        B.NewSubQuery();
        // A failed ASSERT here returns from this helper, not from the calling test, which then
        // goes on in whatever step the builder is in. The first reported failure is the one to
        // look at.
        ASSERT_EQ(B.Step, 2);
        QTreeWidgetItem* t = FindItem(B.TemplateTV, Caption);
        ASSERT_NE(t, nullptr) << Caption.toStdString();
        // Making the template current is what enables BtnAssign; StepAssign then creates the
        // sub-query from the current template and moves from step 2 to step 3.
        B.TemplateTV->setCurrentItem(t);
        ASSERT_TRUE(B.BtnAssign->isEnabled());
        B.StepAssign();
        ASSERT_EQ(B.Step, 3);
    }
    // The field node of "TABLE.FIELD" in S3TV_Fields, selected.
    void SelectField(TMethBuildObjectQuery& B, const QString& Path)
    {
        // Top-level items are tables and are skipped by the parent test. A field's path is put
        // together from its table's caption and its own text, so the comparison uses the same
        // "TABLE.FIELD" form as the drags.
        for (QTreeWidgetItemIterator it(B.S3TV_Fields); *it; ++it)
            if ((*it)->parent() && QueryFieldPath((*it)->parent()->text(0), (*it)->text(0)) == Path) {
                B.S3TV_Fields->setCurrentItem(*it);
                return;
            }
        // Marks the test as failed but lets it continue, with the earlier selection still in
        // place.
        ADD_FAILURE() << "no field " << Path.toStdString();
    }
    // The caller owns the returned object. DropOnWhere takes it over; elsewhere it has to be put
    // into a unique_ptr.
    static QMimeData* Mime(const char* Format, const QString& Text)
    {
        auto* m = new QMimeData;
        m->setData(QString::fromLatin1(Format), Text.toUtf8());
        return m;
    }
    // A drag entering and dropping on a where-tree node, as the viewport gets it.
    static bool DropOnWhere(TMethBuildObjectQuery& B, QTreeWidgetItem* Target, QMimeData* Data)
    {
        // Ownership is taken before anything can return, so a drag refused at enter frees its data
        // too. The events hold only the bare pointer, and Data has to outlive both.
        std::unique_ptr<QMimeData> owner(Data);
        // visualItemRect is in viewport coordinates, which is why both events go to the viewport
        // and not to the tree widget.
        const QPoint at = B.S3TV_Where->visualItemRect(Target).center();
        QDragEnterEvent enter(at, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(B.S3TV_Where->viewport(), &enter);
        // A refused enter ends the drag, as Qt sends no drop to a widget that did not accept it.
        // False therefore means refused at enter or at the drop.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(B.S3TV_Where->viewport(), &drop);
        return drop.isAccepted();
    }
    // The (PRJ_ID, LOCID) keys of the node's query after it ran.
    static KeySet Keys(TYClass_YQQuery& Query)
    {
        // A set makes the comparison independent of the order of the results, and a location found
        // by two sub-queries counts once.
        KeySet keys;
        for (int i = 0; i < Query.ObjectCount(); ++i)
            keys.insert({Query.ObjectAt(i)->PRJID(), Query.ObjectAt(i)->LocationID()});
        return keys;
    }
    // Declared in the fixture so that the two tests of the same name, one here and one in the
    // derived fixture, share a single body.
    void BuiltQueryEqualsTheHandWrittenSelect();
    // The reference for the builder's results: a plain SELECT on the register that passes through
    // none of the query classes. Where is pasted into the statement as it stands, so it must be
    // complete SQL. A failed statement reports a failure and yields an empty set.
    KeySet HandKeys(const QString& Where)
    {
        KeySet keys;
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT PRJ_ID, LOCID FROM ") +
                           Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                           QStringLiteral(" WHERE ") + Where))
            << q.lastError().text().toStdString();
        while (q.next())
            keys.insert({q.value(0).toString(), q.value(1).toInt()});
        return keys;
    }
};

}  // namespace

TEST_F(QueryBuilder, ATemplateSubQueryTestsWithFiftyNamesAndTheFullCount)
{
    AddLocations(120);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Mine"));
    ASSERT_NE(node, nullptr);
    auto b = Open(node);
    EXPECT_TRUE(b->LBDS->text().endsWith(QStringLiteral(" ?"))) << "a fresh copy has not run";
    EXPECT_FALSE(b->S1BT_Work->isEnabled());
    // Called directly although the button is disabled, because a double-click reaches the same
    // method; the method itself has to cope with no selection.
    b->EditSubQuery();
    EXPECT_EQ(b->Step, 1) << "Edit without a selected sub-query does nothing";
    NewFromTemplate(*b, GetResString(2316));
    EXPECT_FALSE(b->BtnOK->isVisible());
    // Created before the run so that the message is recorded in Shown instead of waiting for a
    // user.
    RecordingDialogs boxes;
    b->TestRun();
    // The list stops at 50 names while the message below still gives the full 120, so the count
    // cannot be taken from the length of the list.
    EXPECT_EQ(b->LBTestRes->count(), 50);
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_TRUE(boxes.Shown.value(0).contains(QStringLiteral("Currently 120 records")))
        << boxes.Shown.value(0).toStdString();
    EXPECT_TRUE(boxes.Shown.value(0).contains(QStringLiteral("The first 50 records")));
}

// The same on every server of the test set-up.
class QueryEditorSystems : public QueryBuilder {
protected:
    void SetUp() override
    {
        // Must be set before the base set-up runs, so that the flag is already in place while that
        // set-up does its work.
        OnSystemUnderTest = true;
        QueryBuilder::SetUp();
    }
};

// The initialiser of this namespace-scope constant registers the environment before main starts
// the tests. GoogleTest takes ownership of the object, so it must not be deleted here; the
// constant exists only to have the call run.
const auto* const QueryEditorsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

TEST_F(QueryEditorSystems, BuiltQueryEqualsTheHandWrittenSelectAndLoadsBackToTheSameSet)
{
    BuiltQueryEqualsTheHandWrittenSelect();
}

TEST_F(QueryBuilder, BuiltQueryEqualsTheHandWrittenSelectAndLoadsBackToTheSameSet)
{
    BuiltQueryEqualsTheHandWrittenSelect();
}

void QueryBuilder::BuiltQueryEqualsTheHandWrittenSelect()
{
    AddLocations(120);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Built"));
    auto b = Open(node);
    // Sub-query 1: x < 10, by a field dropped on the where node and a typed condition.
    NewFromTemplate(*b, GetResString(2316));
    QTreeWidgetItem* whereNode = b->S3TV_Where->topLevelItem(0)->child(0);
    // The position child(0) is an assumption about the tree's layout. Checking its target kind
    // makes a changed layout fail here and not in some later drop.
    ASSERT_EQ(b->TargetOf(whereNode), qdt_WhereNode);
    SelectField(*b, QStringLiteral("LOCREG.XCOORD"));
    ASSERT_TRUE(DropOnWhere(*b, whereNode, Mime(QueryFieldPathMime, QStringLiteral("LOCREG.XCOORD"))));
    ASSERT_EQ(b->TargetOf(b->S3TV_Where->currentItem()), qdt_And) << "the new condition is selected";
    // Setting the text writes to the condition selected in the tree, which is why the selection is
    // checked first.
    b->S3ED_Clausel->setText(QStringLiteral("< 10"));
    b->StepAssign();
    // Sub-query 2: x > 110, united.
    NewFromTemplate(*b, GetResString(2316));
    // whereNode from the first sub-query is not used again: the tree now shows another sub-query,
    // so the drop below fetches its target afresh.
    SelectField(*b, QStringLiteral("LOCREG.XCOORD"));
    ASSERT_TRUE(DropOnWhere(*b, b->S3TV_Where->topLevelItem(0)->child(0),
                            Mime(QueryFieldPathMime, QStringLiteral("LOCREG.XCOORD"))));
    b->S3ED_Clausel->setText(QStringLiteral("> 110"));
    b->StepAssign();
    EXPECT_EQ(b->S1LI_TeilAbfragen->count(), 2);
    EXPECT_TRUE(b->S1_RBAsc->isEnabled()) << "a union of two offers the order";
    ASSERT_TRUE(b->ApplyChanges());
    const KeySet hand = HandKeys(QStringLiteral("XCOORD < 10 OR XCOORD > 110"));
    // x runs from 1 to 120: "< 10" gives 1 to 9, nine rows, and "> 110" gives 111 to 120, ten
    // rows, together 19. The fixed number also keeps two empty sets from passing as equal.
    ASSERT_EQ(hand.size(), 19u);
    EXPECT_EQ(Keys(*node->GetObjectQuery()), hand);
    // Apply has run the query, so the record count no longer ends in the question mark that stands
    // for "not run".
    EXPECT_FALSE(b->LBDS->text().endsWith(QStringLiteral(" ?")));

    // The stored definition, read back into a fresh item, runs to the same set.
    auto items = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
    // Reading back takes two calls: the first fills the list of definitions, in which the item is
    // found by its ident, and the second loads that item's query stream into Obj_Data.
    QUERY_LoadInfo(Db(), PrjID, QString(), items.get());
    TYClass_PrjDefItem* stored = items->FindItem(node->QPrjDefItem->Obj_Ident());
    ASSERT_NE(stored, nullptr);
    QUERY_LoadData(Db(), PrjID, stored, QString::fromLatin1(YQQueryStreamID));
    ASSERT_NE(stored->Obj_Data(), nullptr);
    EXPECT_EQ(stored->Obj_Data()->SingleQueries()->Count(), 2);
    // The query read back has no results of its own until it is executed, so Keys would be empty
    // without this call.
    QUERY_Execute(Db(), stored->Obj_Data(), nullptr, 0, nullptr, 0);
    EXPECT_EQ(Keys(*stored->Obj_Data()), hand);
}

TEST_F(QueryBuilder, DropsFollowTheirTableAndFormatsOtherThanTheBuildersAreRefusedAtEnter)
{
    NewLocation(QStringLiteral("O'Brien"), 1);
    NewLocation(QStringLiteral("Smith"), 2);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Drops"));
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    QTreeWidgetItem* root = b->S3TV_Where->topLevelItem(0);
    QTreeWidgetItem* whereNode = root->child(0);
    // A plain text drag is refused as it enters.
    {
        auto* plain = new QMimeData;
        plain->setText(QStringLiteral("LOCREG.LONGNAME"));
        // The matching field is selected on purpose: selection and text both fit, so the refusal
        // can come only from the format of the drag.
        SelectField(*b, QStringLiteral("LOCREG.LONGNAME"));
        EXPECT_FALSE(DropOnWhere(*b, whereNode, plain));
    }
    // A field on the sub-query node itself: refused.
    EXPECT_FALSE(DropOnWhere(*b, root, Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    // A field on the where node: a new branch with one condition, selected.
    ASSERT_TRUE(DropOnWhere(*b, whereNode, Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    EXPECT_EQ(b->SingleQuery->Where()->Count(), 1);
    // The tree item carries the address of its model object as an integer. cond therefore points
    // into the sub-query, not into the tree, and stays usable when the tree is rebuilt. The
    // dynamic_cast checks that the selected node really is a condition.
    auto* cond = dynamic_cast<TYClass_YQAnd*>(reinterpret_cast<TY_Quarvo*>(
        b->S3TV_Where->currentItem()->data(0, QueryNodeObjectRole).value<quintptr>()));
    ASSERT_NE(cond, nullptr);
    EXPECT_EQ(cond->FieldName(), QStringLiteral("LOCREG.LONGNAME"));
    // The value O'Brien on the condition of a text field: quoted, quote doubled, after a blank.
    b->ShowValues(false);
    // One value for each of the two locations, sorted, so "O'Brien" is in row 0 and "Smith" in row
    // 1.
    ASSERT_EQ(b->S3BO_Werte->count(), 2);
    b->S3BO_Werte->setCurrentRow(0);
    // The drop adds to the text that is already there: "=" plus a blank plus the quoted value,
    // with the inner quote doubled, gives "= 'O''Brien'".
    b->S3ED_Clausel->setText(QStringLiteral("="));
    {
        std::unique_ptr<QMimeData> value(Mime(QueryValueMime, b->S3BO_Werte->item(0)->text()));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, value.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b->S3ED_Clausel, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, value.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b->S3ED_Clausel, &drop);
    }
    EXPECT_EQ(cond->Condition(), QStringLiteral("= 'O''Brien'"));
    // A table on the result fields adds the fields not there yet (case ignored).
    QTreeWidgetItem* results = nullptr;
    root = b->S3TV_Where->topLevelItem(0);  // the tree is rebuilt by every drop
    for (int i = 0; i < root->childCount(); ++i)
        if (b->TargetOf(root->child(i)) == qdt_ResultFieldsNode) results = root->child(i);
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(DropOnWhere(*b, results, Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    // Written in lower case and straight into the model, so that the table drop meets a field that
    // differs from the table's own name only in case.
    b->SingleQuery->ResultFields()->AddResultField(QStringLiteral("locreg.xcoord"));
    const int before = b->SingleQuery->ResultFields()->Count();
    int fieldsOfTable = 0;
    // The caption of a table node holds the table's name in brackets, so it is extracted before
    // the comparison.
    for (int t = 0; t < b->S3TV_Fields->topLevelItemCount(); ++t)
        if (QueryBracketText(b->S3TV_Fields->topLevelItem(t)->text(0)) == QLatin1String("LOCREG"))
            fieldsOfTable = b->S3TV_Fields->topLevelItem(t)->childCount();
    // Two fields are already among the results, so the table needs more than two for the drop to
    // have something to add.
    ASSERT_GT(fieldsOfTable, 2);
    results = FindItem(b->S3TV_Where, b->SingleQuery->ResultFields()->GetUserClassName());
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(DropOnWhere(*b, results, Mime(QueryTableMime, QStringLiteral("LOCREG"))));
    // LONGNAME and xcoord are left out as already present: a table of 10 fields would add 8.
    // Comparing case-sensitively would add XCOORD a second time and give one more.
    EXPECT_EQ(b->SingleQuery->ResultFields()->Count(), before + fieldsOfTable - 2);
    // A table anywhere else is refused.
    EXPECT_FALSE(DropOnWhere(*b, b->S3TV_Where->topLevelItem(0)->child(0),
                             Mime(QueryTableMime, QStringLiteral("LOCREG"))));
}

TEST_F(QueryBuilder, TheValueListShowsAtMost256SortedValuesAndATableNodeNone)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Values"));
    // "Only" sorts before every name starting with "V", which fixes the first row of the list
    // checked below.
    NewLocation(QStringLiteral("Only"), 1);
    // 300 distinct names straight into the register.
    for (int i = 0; i < 300; ++i)
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LONGNAME) VALUES (:P, :L, :N)"),
            {{QStringLiteral("P"), PrjID},
             {QStringLiteral("L"), 1000 + i},
             {QStringLiteral("N"), QStringLiteral("V%1").arg(i, 3, 10, QLatin1Char('0'))}});
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    SelectField(*b, QStringLiteral("LOCREG.LONGNAME"));
    b->ShowValues(true);
    // There are 301 distinct names, "Only" and V000 to V299, and the list is cut at 256. Row 0 is
    // "Only" and row n is V(n-1), so row 255 is V254 and V255 to V299 are left out.
    ASSERT_EQ(b->S3BO_Werte->count(), 256);
    EXPECT_EQ(b->S3BO_Werte->item(0)->text(), QStringLiteral("Only"));
    EXPECT_EQ(b->S3BO_Werte->item(255)->text(), QStringLiteral("V254"));
    // The list is full at this point, so the count of 0 afterwards shows that a table node clears
    // it and does not merely leave it unfilled.
    b->S3TV_Fields->setCurrentItem(b->S3TV_Fields->topLevelItem(0));
    b->ShowValues(false);
    EXPECT_EQ(b->S3BO_Werte->count(), 0) << "a table node has no path";
    // A user template reads the table it names.
    auto user = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    // Here the table goes by its full name in the database, so the path passed to
    // ReadQueryValueList has to use that name and not LOCREG.
    user->InitLocRegQuery(QStringLiteral("QUARVO"));
    const QStringList values =
        ReadQueryValueList(Db(), *user, QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"), PrjID);
    EXPECT_EQ(values.size(), 256);
    EXPECT_TRUE(ReadQueryValueList(Db(), *user, QStringLiteral("LONGNAME"), PrjID).isEmpty())
        << "no table.field";
}

TEST_F(QueryBuilder, BadConditionsShowTheImageAndAreRefusedOnApplyWithNothingWritten)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Bad"));
    // Taken once the node is stored and before the builder opens; each later comparison with it
    // shows that no definition row was touched.
    const QByteArray stored = StoredDefinitions();
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    SelectField(*b, QStringLiteral("LOCREG.LONGNAME"));
    ASSERT_TRUE(DropOnWhere(*b, b->S3TV_Where->topLevelItem(0)->child(0),
                            Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    struct Case {
        const char* Condition;
        bool Valid;
    };
    // The refused cases are an unclosed quote, a second statement after a semicolon, a comment
    // marker and a second comparison joined with OR. The parameter mark ":?" and a bracketed list
    // are accepted.
    const Case cases[] = {{"= 'B1'", true},       {"= 'B1", false},  {"= 'x'; DELETE FROM T", false},
                          {"= 1 -- x", false},    {"LIKE :?", true}, {"<>0 OR 0< :?", false},
                          {"IN ('a', 'b')", true}};
    RecordingDialogs boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Condition);
        b->S3ED_Clausel->setText(QString::fromLatin1(c.Condition));
        // ClauselInvalid is a QAction, whose visibility is its own property, so this works whether
        // or not the window is on screen.
        EXPECT_EQ(b->ClauselInvalid->isVisible(), !c.Valid);
    }
    // The loop ended on a valid condition, so a refused one has to be put back before Apply is
    // tried.
    b->S3ED_Clausel->setText(QStringLiteral("= 'x'; DELETE FROM T"));
    // Leaving step 3 is possible with a bad condition; the refusal comes from ApplyChanges, which
    // checks the working copy as a whole.
    b->StepAssign();
    EXPECT_FALSE(b->ApplyChanges());
    ASSERT_EQ(boxes.Shown.size(), 1);
    // value(0) gives an empty string when no message was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(boxes.Shown.value(0).contains(GetResString(6927)));
    // A typed field path that is no table.field.
    b->WorkQuery->SingleQueries()->QueryAt(0)->Where()->OrAt(0)->Ands()->AndAt(0)->SetFieldName(
        QStringLiteral("LONGNAME; DROP"));
    // The bad condition is still there, yet the message is now the one about the field path: with
    // both wrong, the path is what gets reported.
    EXPECT_FALSE(b->ApplyChanges());
    EXPECT_TRUE(boxes.Shown.value(1).contains(GetResString(6931)));
    EXPECT_EQ(StoredDefinitions(), stored) << "nothing written";
    // Neither Cancel nor destroying the form may write, so the definitions are compared once more
    // after both.
    b->Cancel();
    b.reset();
    EXPECT_EQ(StoredDefinitions(), stored);
}

TEST_F(QueryBuilder, ApplyStoresOrderNoneForOneSubQueryAndARenameWritesOneUpdate)
{
    AddLocations(3);
    auto source = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    source->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    // The stored query starts with sort type 1 although it has a single sub-query; Apply has to
    // turn this into 0, since an order applies to a union of several.
    source->Queries()->SetSortType(TYQ_SingleQueriesSort(1));
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Sorted"), source.get());
    auto b = Open(node);
    EXPECT_TRUE(b->S1_RBNone->isChecked()) << "one sub-query: no order";
    EXPECT_FALSE(b->S1_RBAsc->isEnabled());
    ASSERT_TRUE(b->ApplyChanges());
    EXPECT_EQ(int(node->GetObjectQuery()->Queries()->SortType()), 0);
    EXPECT_EQ(node->GetObjectQuery()->ObjectCount(), 3) << "the first Apply runs the copy";

    // The apostrophe and the brackets show that the name reaches the database and comes back
    // unchanged, whatever characters it holds.
    b->S1ED_QueryName->setText(QStringLiteral("O'Brien [1]"));
    // Only the SQL of this second Apply is logged. The first one already ran the query, so the new
    // name is the sole change and the log should hold a write but no SELECT.
    const QString log = DatabaseTest::LoggedSQL([&] { ASSERT_TRUE(b->ApplyChanges()); });
    const QString defs = Db().SQL_GetTableName(QStringLiteral("PRJDEFS"));
    EXPECT_EQ(log.count(QStringLiteral("UPDATE ") + defs + QStringLiteral(" SET OBJ_DESC")), 1)
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("COMMIT")), 1) << "the row and its stream in one unit";
    EXPECT_FALSE(log.contains(QStringLiteral("SELECT"))) << "a rename alone runs nothing";
    EXPECT_EQ(node->QPrjDefItem->Obj_Name(), QStringLiteral("O'Brien [1]"));
    EXPECT_EQ(node->GetUserClassName(), QStringLiteral("O'Brien [1]"));
    EXPECT_EQ(node->GetObjectQuery()->ObjectCount(), 3) << "a rename alone keeps the results";
}

// A failed write leaves the node's query as it was: the definition is
// written before the node takes the working copy.
TEST_F(QueryBuilder, AFailedWriteLeavesTheNodesQueryUnchanged)
{
    AddLocations(2);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Keep"));
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    b->StepAssign();
    // Without the table the write of the definition must fail, while the working copy itself is in
    // order and already holds one sub-query.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + Db().SQL_GetTableName(QStringLiteral("PRJDEFS")));
    EXPECT_THROW(b->ApplyChanges(), EQuarvoError);
    // Still 0 sub-queries, though the working copy has 1: the exception came before the node could
    // take the copy.
    EXPECT_EQ(node->GetObjectQuery()->SingleQueries()->Count(), 0);
    // The node and its definition item share one query object. Both must still point to the same
    // one, or later changes would reach only one of them.
    EXPECT_EQ(node->GetObjectQuery(), node->QPrjDefItem->Obj_Data());
}

// A second statement in the alternative SQL is refused before anything is
// sent, in the test run and on Apply; the register keeps its rows.
TEST_F(QueryBuilder, ASecondStatementInTheAlternativeSQLIsRefusedBeforeSending)
{
    AddLocations(3);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Free"));
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(1949));
    EXPECT_TRUE(b->S3RB_PrevSQL->isChecked()) << "a user-SQL sub-query shows its statement";
    const QString locreg = Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // A single arg call fills both %1 marks, so the SELECT and the DELETE name the same table.
    b->MEAltSQL->setPlainText(
        QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM %1; DELETE FROM %1").arg(locreg));
    QString log;
    try {
        log = DatabaseTest::LoggedSQL([&] { b->TestRun(); });
        // Reached only when TestRun returns normally, which counts as a failure because the
        // statement must be refused with an exception.
        ADD_FAILURE() << "the test run ran";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), GetResString(2566));
    }
    EXPECT_FALSE(log.contains(QStringLiteral("DELETE")));
    b->StepAssign();
    RecordingDialogs boxes;
    // The test run throws, whereas Apply shows a message and returns false, so callers of the two
    // have to handle the refusal differently.
    EXPECT_FALSE(b->ApplyChanges()) << "refused on Apply too";
    EXPECT_EQ(boxes.Shown.size(), 1);
    // "1=1" selects every row of the register, so 3 means that each location added at the start is
    // still there.
    EXPECT_EQ(HandKeys(QStringLiteral("1=1")).size(), 3u);
}

// The steps' buttons and the question before a sub-query goes.
TEST_F(QueryBuilder, StepsSwitchTheirButtonsAndDeletingASubQueryAsksFirst)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Steps"));
    auto b = Open(node);
    EXPECT_EQ(b->BtnAssign->text(), GetResString(1725));
    b->NewSubQuery();
    EXPECT_EQ(b->BtnAssign->text(), GetResString(1699));
    // isVisibleTo tells whether the button would show if the window did, so the check does not
    // need the window on screen. A plain isVisible is false for every child of a hidden window.
    EXPECT_FALSE(b->BtnOK->isVisibleTo(b.get()));
    EXPECT_TRUE(b->BtnCancel->isVisibleTo(b.get()));
    b->TemplateTV->setCurrentItem(b->TemplateTV->topLevelItem(0));
    EXPECT_FALSE(b->BtnAssign->isEnabled()) << "a root is no template";
    b->Cancel();
    EXPECT_EQ(b->Step, 1) << "Cancel in step 2 goes back";
    NewFromTemplate(*b, GetResString(2316));
    EXPECT_FALSE(b->BtnCancel->isVisibleTo(b.get()));
    EXPECT_EQ(b->GetHelpID(), 2955);
    b->StepAssign();
    ASSERT_EQ(b->S1LI_TeilAbfragen->count(), 1);
    EXPECT_EQ(b->S1LI_TeilAbfragen->currentRow(), 0) << "the edited sub-query stays selected";
    RecordingDialogs boxes;
    // The answer is set before the question comes up; the recorder gives it back in place of a
    // user's click.
    boxes.Answer = mrNo;
    b->DeleteSubQuery();
    ASSERT_EQ(boxes.Shown.size(), 1);
    // The question names the sub-query to be deleted, which still bears the caption of the
    // template it was made from.
    EXPECT_TRUE(boxes.Shown.value(0).contains(GetResString(2316)));
    EXPECT_EQ(b->WorkQuery->SingleQueries()->Count(), 1) << "No keeps it";
    boxes.Answer = mrYes;
    // Selected again so that the second deletion does not depend on what the refused one left
    // selected.
    b->S1LI_TeilAbfragen->setCurrentRow(0);
    b->DeleteSubQuery();
    EXPECT_EQ(b->WorkQuery->SingleQueries()->Count(), 0);
    EXPECT_TRUE(b->QueryChanged);
}

// Apply asks the rights again: a project whose queries became read-only
// while the builder was open gets nothing written.
TEST_F(QueryBuilder, ApplyIsRefusedOnceTheProjectsQueriesAreReadOnly)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Locked"));
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    b->StepAssign();
    const QByteArray stored = StoredDefinitions();
    // The parameters are handed out as const, and the cast changes the database object's own copy
    // in memory. Apply sees the new option only because it asks again and does not rely on what
    // held when the builder opened.
    auto* params = const_cast<TYClass_ProjectParams*>(Db().PROJECT_FindParams(PrjID));
    ASSERT_NE(params, nullptr);
    // Added with OR so that the project's other options stay as they are.
    params->SetPrjOptions(params->PrjOptions() | prjo_QueriesReadOnly);
    RecordingDialogs boxes;
    EXPECT_FALSE(b->ApplyChanges());
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_TRUE(boxes.Shown.value(0).contains(GetResString(2624)));
    EXPECT_EQ(StoredDefinitions(), stored);
    EXPECT_EQ(node->GetObjectQuery()->SingleQueries()->Count(), 0);
    // Built by hand because Open expects PrepareNode to succeed, and here it must return false.
    TMethBuildObjectQuery again;
    again.SetYOMClass(node);
    again.Initialize();
    EXPECT_FALSE(again.PrepareNode()) << "and the builder is not offered any more";
}

// The where tree's own edits: display fields reordered by a drag, the sort
// cycles of a double-click, a deleted last condition taking its branch, the
// combining word renaming the branches, the parameter preferences following
// ":?" in the condition text.
TEST_F(QueryBuilder, WhereTreeEditsGoStraightIntoTheSubQuery)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Edits"));
    auto b = Open(node);
    NewFromTemplate(*b, GetResString(2316));
    // Points into the working copy and is not owned here; it stays valid as long as this sub-query
    // is neither deleted nor replaced.
    TYClass_YQSingleQuery* q = b->SingleQuery;
    // Finds the Nth node of a kind in tree order, counting from 0; seen goes up only for nodes of
    // that kind. It is called anew for each use, because a drop rebuilds the tree and leaves
    // earlier item pointers dangling.
    auto nodeOf = [&](TQueryDropTarget Kind, int Nth) -> QTreeWidgetItem* {
        int seen = 0;
        for (QTreeWidgetItemIterator it(b->S3TV_Where); *it; ++it)
            if (b->TargetOf(*it) == Kind && seen++ == Nth) return *it;
        return nullptr;
    };
    SelectField(*b, QStringLiteral("LOCREG.XCOORD"));
    ASSERT_TRUE(DropOnWhere(*b, nodeOf(qdt_VisualsNode, 0),
                            Mime(QueryFieldPathMime, QStringLiteral("LOCREG.XCOORD"))));
    // The template brings one display field of its own, so the dropped one is the second and sits
    // at index 1.
    ASSERT_EQ(q->Visuals()->Count(), 2);
    EXPECT_EQ(q->Visuals()->At<TYClass_YQVisual>(1)->FieldName(), QStringLiteral("LOCREG.XCOORD"));
    // The second display field dragged onto the first goes before it.
    QTreeWidgetItem* second = nodeOf(qdt_Visual, 1);
    b->S3TV_Where->setCurrentItem(second);
    // The drag's payload is the model object's address as decimal text. It is read before the
    // drop, since the rebuild that follows deletes the item it comes from.
    const QByteArray id =
        QByteArray::number(qulonglong(second->data(0, QueryNodeObjectRole).value<quintptr>()));
    ASSERT_TRUE(DropOnWhere(*b, nodeOf(qdt_Visual, 0), Mime(QueryNodeMime, QString::fromLatin1(id))));
    EXPECT_EQ(q->Visuals()->At<TYClass_YQVisual>(0)->FieldName(), QStringLiteral("LOCREG.XCOORD"));
    EXPECT_FALSE(DropOnWhere(*b, nodeOf(qdt_WhereNode, 0), Mime(QueryNodeMime, QString::fromLatin1(id))))
        << "a display field belongs among display fields";
    // Double-clicks: none, ascending, descending, none.
    auto* visual = q->Visuals()->At<TYClass_YQVisual>(0);
    // Sets a known start, so that three double-clicks give 1, 2 and 0, one full cycle.
    visual->SetSortType(yqvs_NoSort);
    QList<int> sorts;
    for (int i = 0; i < 3; ++i) {
        b->WhereDoubleClicked(nodeOf(qdt_Visual, 0));
        sorts << int(visual->SortType());
    }
    EXPECT_EQ(sorts, (QList<int>{1, 2, 0}));
    // A condition with and without ":?".
    SelectField(*b, QStringLiteral("LOCREG.LONGNAME"));
    ASSERT_TRUE(DropOnWhere(*b, nodeOf(qdt_WhereNode, 0),
                            Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    b->S3ED_Clausel->setText(QStringLiteral("= :?"));
    EXPECT_TRUE(b->CBParamRequired->isEnabled());
    b->EDDefaultValue->setText(QStringLiteral("B1 "));
    // Taking ":?" out of the condition disables the parameter controls but must not erase the
    // default typed before, so putting ":?" back finds it again.
    b->S3ED_Clausel->setText(QStringLiteral("= 'B1'"));
    EXPECT_FALSE(b->CBParamRequired->isEnabled());
    auto* cond = q->Where()->OrAt(0)->Ands()->AndAt(0);
    EXPECT_EQ(cond->DefaultValue(), QStringLiteral("B1")) << "the stored default stays, right-trimmed";
    // A second branch, then the combining word.
    ASSERT_TRUE(DropOnWhere(*b, nodeOf(qdt_WhereNode, 0),
                            Mime(QueryFieldPathMime, QStringLiteral("LOCREG.LONGNAME"))));
    // The combining word belongs to the where node, so that node is made current before the radio
    // button is switched.
    b->S3TV_Where->setCurrentItem(nodeOf(qdt_WhereNode, 0));
    b->RBAnd->setChecked(true);
    EXPECT_TRUE(q->AndTree());
    EXPECT_TRUE(nodeOf(qdt_Or, 1)->text(0).startsWith(GetResString(2402)))
        << nodeOf(qdt_Or, 1)->text(0).toStdString();
    // Deleting the second branch's only condition takes the branch.
    b->S3TV_Where->setCurrentItem(nodeOf(qdt_And, 1));
    b->DeleteWhereNode();
    // Each branch holds one condition, so the second condition in the tree is the second branch's.
    // Removing it would leave that branch empty, and the count of branches falls from 2 to 1.
    EXPECT_EQ(q->Where()->Count(), 1);
    EXPECT_EQ(b->TargetOf(b->S3TV_Where->currentItem()), qdt_WhereNode);
}

// A sub-query whose table the database no longer has opens, shows no
// fields and reports the database's error when tested, without a crash.
TEST_F(QueryBuilder, ASubQueryOverAVanishedTableOpensAndFailsOnlyWhenRun)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // AddQuery returns an item that belongs to the source query, so gone must not be used after
    // source is destroyed.
    TYClass_YQSingleQuery* gone = source->SingleQueries()->AddQuery();
    gone->SetQueryName(QStringLiteral("Gone"));
    gone->SetQueryType(yqsqt_DefaultJoin);
    gone->Tables()->AddTable(QStringLiteral("GONELOC"));
    gone->Visuals()->AddVisual(QStringLiteral("GONELOC.NAME"));
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Vanished"), source.get());
    auto b = Open(node);
    b->S1LI_TeilAbfragen->setCurrentRow(0);
    b->EditSubQuery();
    ASSERT_EQ(b->Step, 3);
    // An unknown table is left out of the field tree, and opening step 3 goes on without an error.
    EXPECT_EQ(b->S3TV_Fields->topLevelItemCount(), 0);
    EXPECT_THROW(b->TestRun(), std::exception);
    EXPECT_EQ(b->Step, 3) << "the window keeps its step";
}

// The property dialogs of step 1: the current sub-query's field mapping
// (offered only with a sub-query) and the whole query; OK marks it changed.
TEST_F(QueryBuilder, FieldMappingAndExtendedPropertiesOpenTheirDialog)
{
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Props"));
    auto b = Open(node);
    EXPECT_FALSE(b->S1BT_TemplateDestFields->isEnabled());
    NewFromTemplate(*b, GetResString(2316));
    b->StepAssign();
    // Making the sub-query has already set the flag; it is cleared so that the checks below see
    // only what the dialogs do.
    b->QueryChanged = false;
    EXPECT_TRUE(b->S1BT_TemplateDestFields->isEnabled());
    QString caption;
    // Must be set up before the click: click() does not return until the modal dialog closes, so
    // the callback has to close it from inside.
    WidgetTest::WhenModal([&caption](QWidget* W) {
        caption = W->windowTitle();
        static_cast<QDialog*>(W)->reject();
    });
    b->S1BT_TemplateDestFields->click();
    EXPECT_EQ(caption, GetResString(6513));
    EXPECT_FALSE(b->QueryChanged) << "cancelled";
    WidgetTest::WhenModal([&caption](QWidget* W) {
        caption = W->windowTitle();
        static_cast<QDialog*>(W)->accept();
    });
    // This button is for the whole query, not the selected sub-query. Accepting its dialog sets
    // QueryChanged even though nothing in it was edited.
    b->Btn_ExtProperties->click();
    EXPECT_EQ(caption, GetResString(1058));
    EXPECT_TRUE(b->QueryChanged);
}
