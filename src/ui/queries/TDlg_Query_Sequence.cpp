/*
 * Lets the user put together the sequence of single queries that an object query runs. Prepare
 * copies the present sequence into a working collection, and adding, deleting, moving and
 * parameter entry act on that collection alone. The query's own sequence is replaced only when
 * TryAccept passes, so a cancel leaves it as it was. Rows in the two lists are used directly as
 * indexes, the left one into the query's single queries and the right one into the working
 * collection, so FillUsed has to follow each change in its entries.
 */
#include "ui/queries/TDlg_Query_Sequence.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/queries/TDlgGetQueryPars.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* MakeButton(QWidget* Parent, const char* Name, const QString& Text, qint32 HintID)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Text);
    b->setToolTip(GetResString(HintID));
    return b;
}

// Decides whether an entry has anything to ask the user for; a query without a where tree has not.
bool HasParamConditions(const TYClass_YQSingleQuery& Query)
{
    return Query.Where() && Query.Where()->HasParams();
}

}  // namespace

TDlg_Query_Sequence::TDlg_Query_Sequence(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("TDlg_Query_Sequence"));
    setWindowTitle(GetResString(2512));
    resize(705, 617);
    auto* layout = new QVBoxLayout(this);
    // The help text has a placeholder for the title of the right-hand list, filled from the same
    // resource as that list's label.
    LBHelp = new QLabel(GetResString(2131).replace(QStringLiteral("%s"), GetResString(2107)), this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    auto* grid = new QGridLayout;
    auto* lbv = new QLabel(GetResString(2106) + QLatin1Char(':'), this);
    lbv->setObjectName(QStringLiteral("LBV"));
    LVAVQueries = new QListWidget(this);
    LVAVQueries->setObjectName(QStringLiteral("LVAVQueries"));
    LVAVQueries->setSelectionMode(QAbstractItemView::SingleSelection);
    SB_Add = MakeButton(this, "SB_Add", QStringLiteral(">"), 1436);
    auto* lbi = new QLabel(GetResString(3491) + QLatin1Char(':'), this);
    lbi->setObjectName(QStringLiteral("LBI"));
    AVInfo = new QPlainTextEdit(this);
    AVInfo->setObjectName(QStringLiteral("AVInfo"));
    AVInfo->setReadOnly(true);
    auto* lbu = new QLabel(GetResString(2107) + QLatin1Char(':'), this);
    lbu->setObjectName(QStringLiteral("LBU"));
    LVUsedQueries = new QListWidget(this);
    LVUsedQueries->setObjectName(QStringLiteral("LVUsedQueries"));
    // Several entries can be deleted or moved together, while the list of available queries allows
    // one at a time.
    LVUsedQueries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SB_Delete = MakeButton(this, "SB_Delete", QStringLiteral("X"), 1086);
    SB_UP = MakeButton(this, "SB_UP", QStringLiteral("^"), 3227);
    SB_Down = MakeButton(this, "SB_Down", QStringLiteral("v"), 3228);
    SB_Work = MakeButton(this, "SB_Work", QStringLiteral("..."), 2514);
    auto* lbp = new QLabel(GetResString(5911) + QLatin1Char(':'), this);
    lbp->setObjectName(QStringLiteral("LBP"));
    ParamInfo = new QPlainTextEdit(this);
    ParamInfo->setObjectName(QStringLiteral("ParamInfo"));
    ParamInfo->setReadOnly(true);
    grid->addWidget(lbv, 0, 0);
    grid->addWidget(LVAVQueries, 1, 0);
    grid->addWidget(SB_Add, 1, 1, Qt::AlignTop);
    grid->addWidget(lbi, 2, 0);
    grid->addWidget(AVInfo, 3, 0);
    grid->addWidget(lbu, 0, 2);
    grid->addWidget(LVUsedQueries, 1, 2);
    auto* side = new QVBoxLayout;
    for (QToolButton* b : {SB_Delete, SB_UP, SB_Down, SB_Work})
        side->addWidget(b);
    side->addStretch(1);
    grid->addLayout(side, 1, 3);
    grid->addWidget(lbp, 2, 2);
    grid->addWidget(ParamInfo, 3, 2);
    layout->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton(GetResString(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(LVAVQueries, &QListWidget::itemSelectionChanged, this, &TDlg_Query_Sequence::UpdateControls);
    connect(LVUsedQueries, &QListWidget::itemSelectionChanged, this, &TDlg_Query_Sequence::UpdateControls);
    connect(LVAVQueries, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(LVUsedQueries, &QListWidget::itemDoubleClicked, this, [this] { ChangeParameters(); });
    connect(SB_Add, &QToolButton::clicked, this, [this] { AddSelected(); });
    connect(SB_Delete, &QToolButton::clicked, this, [this] { DeleteSelected(); });
    connect(SB_UP, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(SB_Down, &QToolButton::clicked, this, [this] { MoveDown(); });
    connect(SB_Work, &QToolButton::clicked, this, [this] { ChangeParameters(); });
    // The dialog closes only if the sequence was taken over; after a refusal it stays open with
    // the working copy intact.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Prepare has not run yet, so this call meets a null query and a null working collection and
    // disables the buttons.
    UpdateControls();
}

TDlg_Query_Sequence::~TDlg_Query_Sequence() = default;

// Must be called before the dialog is shown. Query is kept by pointer and has to outlive the
// dialog.
void TDlg_Query_Sequence::Prepare(TYClass_Database* Database, TYClass_YQQuery& Query)
{
    FDatabase = Database;
    FQuery = &Query;
    TYClass_YQSingleQueries* sequence = Query.Queries()->SequenceQueries();
    FWork = TY_Quarvo::CreateRuntime<TYClass_YQSingleQueries>(sequence);
    for (int i = 0; i < sequence->Count(); ++i)
        FWork->AddClassCopyToCollection(sequence->QueryAt(i));
    LVAVQueries->clear();
    TYClass_YQSingleQueries* all = Query.SingleQueries();
    for (int i = 0; i < all->Count(); ++i)
        LVAVQueries->addItem(all->QueryAt(i)->QueryName());
    FillUsed({});
}

// Rebuilds the right-hand list from the working collection and selects the given rows. Callers
// pass the indexes as they are after their change.
void TDlg_Query_Sequence::FillUsed(const QList<int>& Selected)
{
    // Clearing and selecting would otherwise call UpdateControls for half-filled lists, whose rows
    // do not match the collection yet; it is called once at the end instead.
    const QSignalBlocker block(LVUsedQueries);
    LVUsedQueries->clear();
    for (int i = 0; FWork && i < FWork->Count(); ++i) {
        auto* item = new QListWidgetItem(FWork->QueryAt(i)->QueryName(), LVUsedQueries);
        item->setSelected(Selected.contains(i));
    }
    UpdateControls();
}

// The rows come out in ascending order whatever order the user clicked them in; deleting and
// moving depend on that.
QList<int> TDlg_Query_Sequence::SelectedUsed() const
{
    QList<int> rows;
    for (int i = 0; i < LVUsedQueries->count(); ++i)
        if (LVUsedQueries->item(i)->isSelected()) rows << i;
    return rows;
}

void TDlg_Query_Sequence::UpdateControls()
{
    const int available = LVAVQueries->currentRow();
    // The current row can remain set after the selection is gone, so both are checked, and the
    // index is compared with the collection before it is used.
    const bool hasAvailable = FQuery && available >= 0 && !LVAVQueries->selectedItems().isEmpty() &&
                              available < FQuery->SingleQueries()->Count();
    SB_Add->setEnabled(hasAvailable);
    AVInfo->setPlainText(hasAvailable ? FQuery->SingleQueries()->QueryAt(available)->QueryDescription()
                                      : QString());
    const QList<int> used = SelectedUsed();
    const int count = FWork ? FWork->Count() : 0;
    SB_Delete->setEnabled(!used.isEmpty());
    // The size test comes first and protects the access behind it: a selected row exists only when
    // FillUsed found entries in the working collection.
    SB_Work->setEnabled(used.size() == 1 && HasParamConditions(*FWork->QueryAt(used.first())));
    SB_UP->setEnabled(!used.isEmpty() && count > 1);
    SB_Down->setEnabled(!used.isEmpty() && count > 1);
    // The description belongs to one entry, so it is cleared when none or several are selected.
    if (used.size() == 1) {
        auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
        ParamInfo->setPlainText(helper->GetConditionDescription(FDatabase, *FWork->QueryAt(used.first())));
    } else {
        ParamInfo->clear();
    }
}

void TDlg_Query_Sequence::AddSelected()
{
    const int row = LVAVQueries->currentRow();
    // A double click gets here without passing the state of the button, so its conditions are
    // tested again.
    if (!FQuery || row < 0 || row >= FQuery->SingleQueries()->Count()) return;
    TYClass_YQSingleQuery* copy = FWork->AddClassCopyToCollection(FQuery->SingleQueries()->QueryAt(row));
    // The copy starts without the parameters of its source, so that the same query can be used
    // several times with different values.
    copy->Where()->ClearParams();
    bool keep = true;
    try {
        // The dialog opens only for a query with parameters; one without them is kept straight
        // away.
        keep = !HasParamConditions(*copy) || ShowQueryParamsDialog(FDatabase, copy);
    } catch (...) {
        // The copy is already in the collection, so it is taken out and the list rebuilt before
        // the exception goes on; otherwise an entry without values would remain.
        FWork->FreeCollectionItem(copy);
        FillUsed(SelectedUsed());
        throw;
    }
    if (!keep) FWork->FreeCollectionItem(copy);
    // A new entry is appended, so its row is the last one: with four entries, row 3 is selected.
    // After a cancelled entry nothing is.
    FillUsed(keep ? QList<int>{FWork->Count() - 1} : QList<int>{});
}

void TDlg_Query_Sequence::DeleteSelected()
{
    const QList<int> rows = SelectedUsed();
    if (rows.isEmpty()) return;
    // No is the default answer, and anything but Yes leaves the entries alone.
    if (AskMessageDlg(GetResString(1717) + QLatin1Char('?'), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // Deletes from the back, because removing an entry shifts those behind it. With rows 1 and 3,
    // taking 1 first would turn 3 into 2 and the wrong entry would go.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        FWork->FreeCollectionItem(FWork->QueryAt(*it));
    FillUsed({});
    ParamInfo->clear();
}

void TDlg_Query_Sequence::MoveUp()
{
    QList<int> rows = SelectedUsed();
    // If the first selected entry is already at the top, nothing moves, not even the others; so
    // rows 0 and 2 stay where they are.
    if (rows.isEmpty() || FWork->Count() < 2 || rows.first() == 0) return;
    // Goes from the top so that selected neighbours keep their order: in A B C D with rows 1 and
    // 2, B moves to 0, then C to 1, giving B C A D. The rows are lowered along with it and serve
    // as the new selection.
    for (int& r : rows) {
        FWork->MoveItem(r, r - 1);
        --r;
    }
    FillUsed(rows);
}

void TDlg_Query_Sequence::MoveDown()
{
    QList<int> rows = SelectedUsed();
    if (rows.isEmpty() || FWork->Count() < 2 || rows.last() >= FWork->Count() - 1) return;
    // Works from the bottom for the same reason: in A B C D with rows 1 and 2, C moves to 3, then
    // B to 2, giving A D B C. From the top, B and C would only change places with each other.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        FWork->MoveItem(*it, *it + 1);
        ++*it;
    }
    FillUsed(rows);
}

void TDlg_Query_Sequence::ChangeParameters()
{
    const QList<int> rows = SelectedUsed();
    if (rows.size() != 1) return;
    TYClass_YQSingleQuery* entry = FWork->QueryAt(rows.first());
    if (!HasParamConditions(*entry)) return;
    // The result is not needed, since the entry stays in the sequence either way; only the
    // parameter description may have to be shown anew.
    ShowQueryParamsDialog(FDatabase, entry);
    UpdateControls();
}

bool TDlg_Query_Sequence::TryAccept()
{
    // An empty sequence is refused before anything is freed, so the query keeps the one it had.
    if (!FWork || FWork->Count() == 0) {
        ShowMessageDlg(GetResString(2121), GetResString(2512), mtInformation);
        return false;
    }
    TYClass_YQSingleQueries* sequence = FQuery->Queries()->SequenceQueries();
    // The old entries can go because the working collection holds copies of its own and not
    // pointers into this sequence.
    sequence->FreeAll();
    for (int i = 0; i < FWork->Count(); ++i) {
        TYClass_YQSingleQuery* source = FWork->QueryAt(i);
        TYClass_YQSingleQuery* copy = sequence->AddClassCopyToCollection(source);
        // The values entered here are the run's: the copy takes them over.
        copy->Where()->ClearParams();
        // Walks both trees in step, matching conditions by branch and position; this works because
        // the target has just been copied from the source. The entered value and the final
        // condition, operator and value are carried over together, as the run needs them to agree.
        for (int b = 0; b < source->Where()->Count(); ++b) {
            TYClass_YQAnds* from = source->Where()->OrAt(b)->Ands();
            TYClass_YQAnds* to = copy->Where()->OrAt(b)->Ands();
            for (int c = 0; from && to && c < from->Count() && c < to->Count(); ++c) {
                to->AndAt(c)->RuntimeParam = from->AndAt(c)->RuntimeParam;
                to->AndAt(c)->FinalCondition = from->AndAt(c)->FinalCondition;
                to->AndAt(c)->FinalOperator = from->AndAt(c)->FinalOperator;
                to->AndAt(c)->FinalValue = from->AndAt(c)->FinalValue;
            }
        }
    }
    return true;
}

// Returns false without a dialog when Query is null or not an object query. Otherwise true means
// that the new sequence has been written into it.
bool ShowQuerySequenceDialog(TY_Quarvo* Database, TY_Quarvo* Query)
{
    auto* query = dynamic_cast<TYClass_YQQuery*>(Query);
    if (!query) return false;
    TDlg_Query_Sequence dialog(QApplication::activeWindow());
    dialog.Prepare(dynamic_cast<TYClass_Database*>(Database), *query);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
