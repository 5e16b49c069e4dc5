// The parameter dialog: its rows, what OK writes, what it refuses (with
// nothing written), and the runs it leads to over the fixture's locations.
#include "ui/queries/TDlgGetQueryPars.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/queries/Quarvo_QueryEditors.h"
#include "ui/queries/QueryEditorsTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace QueryEditorsTest;

namespace {

// Conditions name their field as table and field joined by a dot, so the tests append ".LONGNAME"
// or ".XCOORD" to this prefix.
const QString LocReg = QStringLiteral("QUARVO_LOC_LOCREG");

// Gives the tests four locations and one object query "Wells" holding the single query "Register".
// Tests fill its where tree through Add, let the dialog or the row computation work on it, and use
// Run to see which locations come out.
class QueryParams : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        // Count starts at 1 and grows with each name, so B1 gets 10, B2 20, B3 30 and O'Brien 40.
        // The comparisons on XCOORD rest on these numbers, and the quote in the last name tests
        // the quoting.
        for (const char* name : {"B1", "B2", "B3", "O'Brien"})
            NewLocation(QString::fromLatin1(name), 10.0 * (Count++));
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Query->SetQueryName(QStringLiteral("Wells"));
        Query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
        // Single is a plain pointer into Query, so it is valid only as long as Query lives.
        Single = Query->FirstSingleQuery();
        Single->SetQueryName(QStringLiteral("Register"));
    }
    // Appends a condition to the branch with the given index and creates the branches missing up
    // to it: Branch 1 on an empty tree adds two. The returned condition lets a test look at what
    // the dialog wrote into it.
    TYClass_YQAnd* Add(const QString& Field, const QString& Condition, bool Required, int Branch = 0)
    {
        TYClass_YQWhere* where = Single->Where();
        while (where->Count() <= Branch)
            where->AddOr();
        return where->OrAt(Branch)->AddAnd(Field, Condition, Required);
    }
    // Types into a row's value control when that is a line edit; a control of another kind is left
    // as it is, without a failure.
    static void SetValue(TDlgGetQueryPars& D, int Index, const QString& Text)
    {
        QWidget* w = D.ValueControl(Index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Text);
    }
    // The names the run finds.
    QStringList Run()
    {
        // The mark is cleared first so that the call counts as a new run, and the dialog is
        // disabled, so the run has to use the values already written into the conditions.
        Query->Executed = false;
        QUERY_Execute(Db(), Query.get(), nullptr, ParamsSourceOption(tsqps_DisableDialog), nullptr, 0);
        QStringList names;
        for (int i = 0; i < Query->ObjectCount(); ++i)
            names << Query->ObjectAt(i)->GetUserClassName();
        // Sorting makes the result independent of the order in which the database returns rows;
        // expected lists must therefore be written in sorted order.
        names.sort();
        return names;
    }
    int Count = 1;
    QuarvoPtr<TYClass_YQQuery> Query;
    TYClass_YQSingleQuery* Single = nullptr;
};

}  // namespace

// Two branches with two conditions each give eight rows: 0 the heading "If", 1 a parameter, 2 the
// inner word, 3 the condition shown as text, 4 the branch word, 5 a parameter, 6 the inner word
// and 7 a parameter.
TEST_F(QueryParams, RowsLabelBranchesAndConditionsByTheCombiningWordAndColourParameters)
{
    Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    Add(LocReg + QStringLiteral(".XCOORD"), QStringLiteral("> 5"), true);
    Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("LIKE :?"), false, 1);
    Add(QStringLiteral("NOWHERE.PRJ_ID"), QStringLiteral("= :?"), true, 1);
    // The same tree is read both ways. Without the and-tree the branches are joined by "Or" and
    // their conditions by "And"; with it the two words change places, while the row positions stay
    // the same.
    for (bool andTree : {false, true}) {
        Single->SetAndTree(andTree);
        auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
        const auto rows = BuildQueryParamRows(&Db(), *Single, *helper, QString());
        QStringList kinds;
        for (const TQueryParamRow& r : rows)
            kinds << QString::number(r.Kind) + QLatin1Char(':') + r.Label.trimmed();
        const QString branch = andTree ? QStringLiteral("And") : QStringLiteral("Or");
        const QString inner = andTree ? QStringLiteral("Or") : QStringLiteral("And");
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(kinds.value(0), QStringLiteral("0:If"));
        EXPECT_EQ(kinds.value(2), QStringLiteral("3:") + inner);
        EXPECT_TRUE(kinds.value(3).startsWith(QStringLiteral("2:")))
            << "a condition without parameter as text";
        EXPECT_TRUE(kinds.value(3).endsWith(QStringLiteral("> 5")));
        EXPECT_EQ(kinds.value(4), QStringLiteral("0:") + branch);
        // Row 1 comes from a required condition and is red; row 5 comes from the optional LIKE
        // condition and is blue.
        EXPECT_EQ(rows[1].Colour, qpc_Red);
        EXPECT_EQ(rows[5].Colour, qpc_Blue);
        EXPECT_EQ(rows[5].InitialOperator, QStringLiteral("LIKE"));
        EXPECT_EQ(rows[7].Label.trimmed(), QStringLiteral("Quarvo Project ID"))
            << "a project field without definition";
    }
}

// One table over the row computation: what each entry gives, or refuses.
TEST_F(QueryParams, OkComputesValueOperatorAndFinalConditionPerFieldType)
{
    // One text condition serves all the cases, because the type letter and field type that decide
    // the computation are set on the row and not taken from this field.
    TYClass_YQAnd* cond = Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    // One entry and its expected outcome. Value, Operator and Final count only when Ok is true,
    // Error only when it is false; an empty Final means that the final condition is not compared.
    struct Case {
        const char* Name;
        QChar Type;
        bool Required;
        const char* Op;
        const char* Text;
        QDate Date;
        bool Ok;
        const char* Value;
        const char* Operator;
        const char* Final;
        const char* Error;  // the start of the message
    };
    const QDate may(2024, 5, 17);
    // The final condition is the operator followed by the value as SQL. For texts "like" gains a
    // trailing blank, giving like 'abc', and the quote in O'Brien is doubled in Final but not in
    // Value. Numbers are written back from their parsed form, so "12,50" becomes 12.5 and "1 OR
    // 1=1" is refused. IN lists are taken apart and joined again with a comma and a blank. An
    // empty value passes only in an optional row, where the operator stands alone.
    const Case cases[] = {
        {"like quotes the text", 'C', true, "like", "abc", {}, true, "abc", "like ", "like 'abc'", ""},
        {"quote doubled", 'C', true, "=", "O'Brien", {}, true, "O'Brien", "=", "='O''Brien'", ""},
        {"empty optional text: the operator alone", 'C', false, "=", "", {}, true, "", "=", "=", ""},
        {"empty operator of a required row", 'C', true, "", "x", {}, false, "", "", "", "The operator"},
        {"empty value of a required row", 'C', true, "=", " ", {}, false, "", "", "", "The entry"},
        {"an operator outside the list",
         'N',
         true,
         "<>0 OR 0<",
         "5",
         {},
         false,
         "",
         "",
         "",
         "The comparison"},
        {"a number written as parsed", 'N', true, ">=", "12,50", {}, true, "12.5", ">=", ">=12.5", ""},
        {"not a number", 'N', true, "=", "1 OR 1=1", {}, false, "", "", "", "'1 OR 1=1' is not a valid"},
        {"a numeric IN list item by item",
         'N',
         true,
         "IN",
         "(1, 2.50,3)",
         {},
         true,
         "(1, 2.5, 3)",
         "IN",
         "IN(1, 2.5, 3)",
         ""},
        {"a numeric IN list with SQL in it", 'N', true, "IN", "(1) OR (1=1)", {}, false, "", "", "", "'"},
        {"a text IN list item by item",
         'C',
         true,
         "in",
         "('B1','B2')",
         {},
         true,
         "('B1','B2')",
         "in",
         "in('B1', 'B2')",
         ""},
        {"an unbalanced text IN list", 'C', true, "IN", "('B1", {}, false, "", "", "", "The comparison"},
        {"empty optional date: the operator alone", 'D', false, ">", "", {}, true, "", ">", ">", ""},
        {"a date", 'D', true, "=", "", may, true, "17.05.2024", "=", "", ""},
        {"empty required date", 'D', true, "=", "", {}, false, "", "", "", "The entry"},
    };
    for (const Case& c : cases) {
        // The trace adds the case name to a failure, which would otherwise point at the same few
        // lines for the whole table.
        SCOPED_TRACE(c.Name);
        TQueryParamRow row;
        row.Kind = qprk_Param;
        row.Condition = cond;
        row.TypeLetter = c.Type;
        // Derived from the letter so that the two cannot disagree: N gives a double, D a date and
        // the remaining letter C a text.
        row.FieldType = c.Type == QLatin1Char('N')   ? quarft_Double
                        : c.Type == QLatin1Char('D') ? quarft_Date
                                                     : quarft_Text;
        row.Required = c.Required;
        // Text and Date are both filled from the case; a date case takes its value from Date and
        // leaves Text empty.
        TQueryParamInput in;
        in.Operator = QString::fromLatin1(c.Op);
        in.Text = QString::fromUtf8(c.Text);
        in.Date = c.Date;
        const TQueryParamOutcome out = ComputeQueryParamRow(&Db(), row, in, QString());
        EXPECT_EQ(out.Ok, c.Ok) << out.Error.toStdString();
        if (c.Ok) {
            EXPECT_EQ(out.Value, QString::fromUtf8(c.Value));
            EXPECT_EQ(out.Operator, QString::fromLatin1(c.Operator));
            // The date case has no expected Final, so only its value 17.05.2024 and its operator
            // are checked.
            if (*c.Final) EXPECT_EQ(out.Final, QString::fromUtf8(c.Final));
        } else {
            EXPECT_TRUE(out.Error.startsWith(QString::fromLatin1(c.Error))) << out.Error.toStdString();
        }
    }
}

TEST_F(QueryParams, TheDialogWritesNothingUntilEveryRowPassesAndFocusesTheRefusedRow)
{
    TYClass_YQAnd* name = Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    TYClass_YQAnd* x = Add(LocReg + QStringLiteral(".XCOORD"), QStringLiteral("> :?"), true);
    // A known old value makes a partial write visible: if the first row were written before the
    // second is checked, it would read "B2" instead.
    name->SetLastParamValue(QStringLiteral("before"));
    // Records the message boxes, so a refusal can be counted without anybody answering it.
    RecordingDialogs boxes;
    TDlgGetQueryPars dialog;
    dialog.Prepare(&Db(), *Single);
    dialog.show();
    SetValue(dialog, 0, QStringLiteral("B2"));
    // Row 0 is valid and row 1 is not, which is the order needed to show that a later refusal also
    // holds back the earlier row.
    SetValue(dialog, 1, QStringLiteral("ten"));
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_TRUE(dialog.LastError.contains(QStringLiteral("'ten' is not a valid floating point value")));
    EXPECT_EQ(name->LastParamValue(), QStringLiteral("before")) << "the first row is not written alone";
    EXPECT_TRUE(name->FinalCondition.isEmpty());
    EXPECT_EQ(dialog.focusWidget(), dialog.ValueControl(1));
    EXPECT_EQ(boxes.Shown.size(), 1);

    // Row 1 still holds "ten", yet the message is now the one about the empty operator of row 0:
    // rows are checked from the top and the first refusal ends the attempt.
    dialog.OperatorBox(0)->setEditText(QString());
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(dialog.LastError, GetResString(7992));
    // An editable combo box shares the focus with its inner line edit, so either of them counts as
    // the refused control.
    EXPECT_TRUE(dialog.focusWidget() == dialog.OperatorBox(0) ||
                dialog.focusWidget() == dialog.OperatorBox(0)->lineEdit());

    dialog.OperatorBox(0)->setEditText(QStringLiteral("="));
    // With 15 both conditions hold for B2, whose x is 20; the run below needs the name and the
    // comparison to match together.
    SetValue(dialog, 1, QStringLiteral("15"));
    ASSERT_TRUE(dialog.TryAccept()) << dialog.LastError.toStdString();
    EXPECT_EQ(name->LastParamValue(), QStringLiteral("B2"));
    EXPECT_EQ(x->LastOperator(), QStringLiteral(">"));
    EXPECT_EQ(Run(), QStringList({"B2"})) << "B2 lies at x = 20";
}

// The run binds what the dialog wrote: an IN list of texts finds its rows,
// an empty optional row drops out of the statement.
TEST_F(QueryParams, ListsAndEmptyOptionalRowsReachTheStatementAsTheyShould)
{
    Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("IN :?"), true);
    Add(LocReg + QStringLiteral(".XCOORD"), QStringLiteral("< :?"), false);
    TDlgGetQueryPars dialog;
    dialog.Prepare(&Db(), *Single);
    // Inside the list a doubled quote stands for one quote, so the third item is the name O'Brien.
    // Row 1 is optional and keeps its empty value.
    SetValue(dialog, 0, QStringLiteral("('B1','B2', 'O''Brien')"));
    ASSERT_TRUE(dialog.TryAccept()) << dialog.LastError.toStdString();
    EXPECT_EQ(Run(), QStringList({"B1", "B2", "O'Brien"}));
    // The names alone would not prove that the empty row was dropped, so the statement last
    // executed is searched for its field as well.
    const QString sql = Single->LastExecuteSQL;
    EXPECT_FALSE(sql.contains(QStringLiteral("XCOORD"))) << sql.toStdString();
}

// Goes through three ways out: OK with an empty optional row and the answer No, a rejected dialog,
// and a single query without an object query above it, which returns true at once.
TEST_F(QueryParams, ShowQueryParamsDialogAsksWithoutRestrictionAndRefusesOnCancel)
{
    Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), false);
    RegisterQuarvoQueryEditors();
    RecordingDialogs boxes;
    // Set before the dialog opens, as the question about the missing restriction is answered from
    // here during the click on OK.
    boxes.Answer = mrNo;
    // The action has to be registered before the call below, which returns only after the modal
    // dialog has closed.
    WidgetTest::WhenModal([](QWidget* W) {
        auto* d = qobject_cast<TDlgGetQueryPars*>(W);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->LCap->text().contains(QStringLiteral("'Register'")));
        EXPECT_TRUE(d->LCap->text().contains(QStringLiteral("'Wells'")));
        d->ButtonOK->click();
    });
    EXPECT_FALSE(ShowQueryParamsDialog(&Db(), static_cast<TY_Quarvo*>(Single)))
        << "an optional row left empty restricts nothing: No";
    // One box means that the question was asked once and that no refusal came with it.
    EXPECT_EQ(boxes.Shown.size(), 1);
    EXPECT_TRUE(boxes.Shown.value(0).contains(GetResString(1913)));

    WidgetTest::WhenModal([](QWidget* W) { static_cast<QDialog*>(W)->reject(); });
    EXPECT_FALSE(ShowQueryParamsDialog(&Db(), static_cast<TY_Quarvo*>(Single)));
    // No modal action is registered for this call, since no dialog is expected to appear.
    auto lone = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    EXPECT_TRUE(ShowQueryParamsDialog(&Db(), static_cast<TY_Quarvo*>(lone.get())))
        << "no object query above it";
    // Undoes the registration made above, so that the editors do not stay registered for later
    // tests.
    UnregisterQuarvoQueryEditors();
}

// The list row and the refused operator on every server of the test set-up.
class QueryEditorSystemsParams : public QueryParams {
protected:
    void SetUp() override
    {
        // The flag has to be set before the base set-up runs, because the locations are created in
        // there.
        OnSystemUnderTest = true;
        QueryParams::SetUp();
    }
};

TEST_F(QueryEditorSystemsParams, ATextListFindsItsRowsAndAForeignOperatorRunsNothing)
{
    Add(LocReg + QStringLiteral(".LONGNAME"), QStringLiteral("IN :?"), true);
    RecordingDialogs boxes;
    TDlgGetQueryPars dialog;
    dialog.Prepare(&Db(), *Single);
    // B3 and O'Brien exist as well but are not in the list, so a run that ignored the condition
    // would return four names instead of two.
    SetValue(dialog, 0, QStringLiteral("('B1','B2')"));
    ASSERT_TRUE(dialog.TryAccept()) << dialog.LastError.toStdString();
    EXPECT_EQ(Run(), QStringList({"B1", "B2"}));

    dialog.OperatorBox(0)->setEditText(QStringLiteral("<>0 OR 0<"));
    SetValue(dialog, 0, QStringLiteral("5"));
    // Collects the SQL issued while the dialog checks its rows. Finding no SELECT in it shows that
    // the operator is refused before a query is built from it.
    const QString log = DatabaseTest::LoggedSQL([&] { EXPECT_FALSE(dialog.TryAccept()); });
    EXPECT_TRUE(dialog.LastError.startsWith(GetResString(6927)));
    EXPECT_FALSE(log.contains(QStringLiteral("SELECT"))) << log.toStdString();
}

// A double field with a unit: the value typed in the user's unit, with a
// decimal comma, is stored with a point in the basic unit; the row starts
// with the default shown in the user's unit.
TEST_F(QueryParams, ADoubleWithAUnitIsStoredInTheBasicUnit)
{
    // The scoped catalogue supplies the units for the conversion and has to live until the row has
    // been computed.
    TablesTest::ScopedUnitCatalogue catalogue;
    const QString system = USCustomaryUnitSystemGUID;
    auto depth = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    depth->SetField_Name(QStringLiteral("DEPTH"));
    depth->SetField_Type(QStringLiteral("N"));
    depth->SetField_Len(12);
    depth->SetField_Dec(2);
    depth->SetField_Unit(QStringLiteral("m"));
    // The field itself is kept in m; this view says that users of the given unit system see and
    // type it in cm.
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("cm"));
    view->SetFormat(QStringLiteral("10.1"));
    view->UnitSystems()->AddString(system);
    // The condition only carries the operator and receives the result; the unit comes from the
    // field definition set on the row below.
    TYClass_YQAnd* cond = Add(LocReg + QStringLiteral(".XCOORD"), QStringLiteral(">= :?"), true);
    TQueryParamRow row;
    row.Kind = qprk_Param;
    row.Condition = cond;
    row.TypeLetter = QLatin1Char('N');
    row.FieldType = quarft_Double;
    row.ConvertUnit = true;
    // A plain pointer to the definition created above, which therefore has to outlive the row.
    row.Field = depth.get();
    row.Required = true;
    TQueryParamInput in;
    in.Operator = QStringLiteral(">=");
    // The blanks are trimmed and the comma is read as the decimal point: 150.5 cm divided by 100
    // gives 1.505 m.
    in.Text = QStringLiteral(" 150,5 ");
    const TQueryParamOutcome out = ComputeQueryParamRow(&Db(), row, in, system);
    ASSERT_TRUE(out.Ok) << out.Error.toStdString();
    EXPECT_EQ(out.Value, QStringLiteral("1.505"));
    // The typed value is checked too, since it has to be in the basic unit like the text and not
    // remain at 150.5.
    EXPECT_DOUBLE_EQ(out.Typed.toDouble(), 1.505);
}

// A long text of a coded field's dictionary stands for its code, in every
// row: the 30th row as the first.
TEST_F(QueryParams, DictionaryLongTextsBecomeTheirCodesInEveryRow)
{
    RegisterQuarvoDictionariesClasses();
    auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(Db().ObjectTypeDefinitions());
    ASSERT_NE(defs, nullptr);
    // SOIL is added to the first core structure, so that the conditions below find a definition
    // that points to the dictionary.
    TYClass_FieldDefs* fields = defs->CoreStructures()->At<TYClass_TableStructure>(0)->FieldDefs();
    fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("Main soil"));
    fields->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOIL"));
    fields->FindFieldDef(QStringLiteral("SOIL"))->SetDictionaryInputType(TVQK_Single);
    // Provides the long texts and their codes, and stays alive until the dialog has accepted its
    // rows.
    SoilDictionary dictionary;
    // All thirty conditions go into branch 0, so the row index in the dialog equals the
    // condition's index in that branch.
    for (int i = 0; i < 30; ++i)
        Add(QStringLiteral("QUARVO_LOC_DEMOLOC.SOIL"), QStringLiteral("= :?"), true);
    TDlgGetQueryPars dialog;
    dialog.Prepare(&Db(), *Single);
    // Rows 0 to 28 get "Sand" and row 29 gets "Gravel". The different last text shows that the
    // late row is translated on its own and does not take over an earlier result.
    for (int i = 0; i < 30; ++i)
        SetValue(dialog, i, i == 29 ? QStringLiteral("Gravel") : QStringLiteral("Sand"));
    ASSERT_TRUE(dialog.TryAccept()) << dialog.LastError.toStdString();
    TYClass_YQAnds* ands = Single->Where()->OrAt(0)->Ands();
    EXPECT_EQ(ands->AndAt(0)->FinalCondition, QStringLiteral("='S'"));
    EXPECT_EQ(ands->AndAt(29)->FinalCondition, QStringLiteral("='G'"));
    // The remembered value is the code as well, not the long text that was typed.
    EXPECT_EQ(ands->AndAt(29)->LastParamValue(), QStringLiteral("G"));
}
