// The sequence dialog: its work list of copies, each with its own values,
// the buttons' states, and OK as the only change of the stored sequence.
#include "ui/queries/TDlg_Query_Sequence.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/TDlgGetQueryPars.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace QueryEditorsTest;

namespace {

// Fixture with a query of two sub-queries. Row 0, "By name", has a condition with an open
// parameter, and row 1, "Everything", has no condition, so a test decides by the row whether
// adding opens the parameter dialog.
class QuerySequence : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Query->SetQueryName(QStringLiteral("Steps"));
        Query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
        Query->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
        Query->SingleQueries()->QueryAt(0)->SetQueryName(QStringLiteral("By name"));
        Query->SingleQueries()->QueryAt(0)->Where()->AddOr()->AddAnd(
            QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"), QStringLiteral("= :?"), true);
        Query->SingleQueries()->QueryAt(1)->SetQueryName(QStringLiteral("Everything"));
        Query->Queries()->SetExecuteSequence(true);
    }
    // Adds the available sub-query; the parameter dialog (when one opens)
    // gets Value, or is cancelled for an empty one.
    void Add(TDlg_Query_Sequence& D, int Row, const QString& Value = QString())
    {
        D.LVAVQueries->setCurrentRow(Row);
        // The handler has to be in place before AddSelected, because the parameter dialog runs
        // modally inside that call. Row 1 has no parameters, so no handler is left waiting for a
        // dialog that does not come.
        if (Query->SingleQueries()->QueryAt(Row)->Where()->HasParams())
            WidgetTest::WhenModal([Value](QWidget* W) {
                auto* p = qobject_cast<TDlgGetQueryPars*>(W);
                ASSERT_NE(p, nullptr);
                if (Value.isEmpty()) {
                    p->reject();
                    return;
                }
                if (auto* e = qobject_cast<QLineEdit*>(p->ValueControl(0))) e->setText(Value);
                p->ButtonOK->click();
            });
        D.AddSelected();
    }
    static QStringList Used(const TDlg_Query_Sequence& D)
    {
        QStringList names;
        for (int i = 0; i < D.LVUsedQueries->count(); ++i)
            names << D.LVUsedQueries->item(i)->text();
        return names;
    }
    // Owned by the fixture and so alive longer than the dialogs, which the tests create as locals
    // and prepare with a reference to it.
    QuarvoPtr<TYClass_YQQuery> Query;
};

}  // namespace

TEST_F(QuerySequence, TheSameSubQueryAddedTwiceKeepsItsOwnValuesAndACancelledAddLeavesNothing)
{
    TDlg_Query_Sequence dialog;
    dialog.Prepare(&Db(), *Query);
    // Checked before the first Add, which is what chooses a row in the available list.
    EXPECT_FALSE(dialog.SB_Add->isEnabled());
    Add(dialog, 0, QStringLiteral("B1"));
    Add(dialog, 0, QStringLiteral("B2"));
    Add(dialog, 0);  // cancelled
    EXPECT_EQ(Used(dialog), QStringList({"By name", "By name (1)"})) << "the list keeps its names apart";
    TYClass_YQSingleQueries* work = dialog.WorkList();
    // Reads the first AND condition of the first OR group, the only one the fixture gives to "By
    // name".
    auto value = [](TYClass_YQSingleQuery* Q) { return Q->Where()->OrAt(0)->Ands()->AndAt(0)->RuntimeParam; };
    EXPECT_EQ(value(work->QueryAt(0)), QStringLiteral("B1"));
    EXPECT_EQ(value(work->QueryAt(1)), QStringLiteral("B2"));
    EXPECT_EQ(Query->Queries()->SequenceQueries()->Count(), 0) << "nothing stored before OK";

    ASSERT_TRUE(dialog.TryAccept());
    TYClass_YQSingleQueries* sequence = Query->Queries()->SequenceQueries();
    ASSERT_EQ(sequence->Count(), 2);
    EXPECT_EQ(value(sequence->QueryAt(1)), QStringLiteral("B2"));
    // The placeholder in "= :?" has become the quoted value, so the copy made on OK carries the
    // finished condition as well as the raw parameter.
    EXPECT_EQ(sequence->QueryAt(1)->Where()->OrAt(0)->Ands()->AndAt(0)->FinalCondition,
              QStringLiteral("='B2'"));
}

// Follows one selection through the whole test: after the second Add the new entry is selected by
// the dialog itself, and the moves and the deletion act on it without the test selecting again.
TEST_F(QuerySequence, ButtonsFollowTheSelectionAndMovesKeepIt)
{
    TDlg_Query_Sequence dialog;
    dialog.Prepare(&Db(), *Query);
    Add(dialog, 1);
    dialog.LVUsedQueries->item(0)->setSelected(true);
    EXPECT_TRUE(dialog.SB_Delete->isEnabled());
    EXPECT_FALSE(dialog.SB_Work->isEnabled()) << "no parameters";
    EXPECT_FALSE(dialog.SB_UP->isEnabled()) << "one entry";
    EXPECT_FALSE(dialog.SB_Down->isEnabled());
    Add(dialog, 0, QStringLiteral("B3"));
    EXPECT_EQ(Used(dialog), QStringList({"Everything", "By name"}));
    EXPECT_TRUE(dialog.SB_Work->isEnabled()) << "the added entry is selected and has a parameter";
    EXPECT_TRUE(dialog.ParamInfo->toPlainText().contains(QStringLiteral("B3")));
    // "By name" goes from row 1 to row 0 and takes its selection along; MoveDown then brings it
    // back to row 1.
    dialog.MoveUp();
    EXPECT_EQ(Used(dialog), QStringList({"By name", "Everything"}));
    EXPECT_TRUE(dialog.LVUsedQueries->item(0)->isSelected());
    dialog.MoveDown();
    EXPECT_EQ(Used(dialog), QStringList({"Everything", "By name"}));

    RecordingDialogs boxes;
    // Deleting asks first, so the answer is set beforehand. "By name" is the selected entry at
    // this point, which leaves "Everything".
    boxes.Answer = mrYes;
    dialog.DeleteSelected();
    EXPECT_EQ(Used(dialog), QStringList({"Everything"}));
}

TEST_F(QuerySequence, AnEmptyListIsRefusedAndCancelLeavesTheStoredSequence)
{
    // Gives the query a stored sequence of one copy before the dialog opens, so that Prepare has
    // something to load and Cancel something to keep.
    Query->Queries()->SequenceQueries()->AddClassCopyToCollection(Query->SingleQueries()->QueryAt(1));
    RecordingDialogs boxes;
    boxes.Answer = mrYes;
    {
        TDlg_Query_Sequence dialog;
        dialog.Prepare(&Db(), *Query);
        EXPECT_EQ(Used(dialog), QStringList({"Everything"})) << "the stored sequence to start with";
        dialog.LVUsedQueries->item(0)->setSelected(true);
        dialog.DeleteSelected();
        EXPECT_FALSE(dialog.TryAccept());
        // The first box is the question of DeleteSelected, the second the refusal of TryAccept,
        // which is why the text is looked up at index 1.
        ASSERT_EQ(boxes.Shown.size(), 2);
        EXPECT_TRUE(boxes.Shown.value(1).contains(GetResString(2121)));
        dialog.reject();
    }
    // The work list was empty when the dialog was cancelled, yet the stored sequence still has its
    // one entry.
    EXPECT_EQ(Query->Queries()->SequenceQueries()->Count(), 1);
}
