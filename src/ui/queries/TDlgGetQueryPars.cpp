/*
 * Asks the user for the parameter values of a single query and writes them back to it. Prepare
 * turns the query into rows, BuildRows makes their labels and controls, and OK runs TryAccept,
 * which reads the controls through InputOf, computes an outcome per parameter row and writes only
 * after none was refused. FParams holds just the parameter rows and refers to FRows by index, so a
 * position in one list is not a position in the other. ShowQueryParamsDialog drives these steps
 * and examines the where tree again once the dialog is accepted.
 */
#include "ui/queries/TDlgGetQueryPars.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void SetLabelColour(QLabel* Label, TQueryParamColour Colour)
{
    QPalette p = Label->palette();
    p.setColor(QPalette::WindowText, Colour == qpc_Red    ? QColor(Qt::red)
                                     : Colour == qpc_Blue ? QColor(Qt::blue)
                                                          : QColor(Qt::black));
    Label->setPalette(p);
}

// Finds the text field of a value control: the control itself, or the field inside the box that
// also holds the dictionary button. The result is null when there is none, also for a null widget.
QLineEdit* LineEditOf(QWidget* W)
{
    if (auto* e = qobject_cast<QLineEdit*>(W)) return e;
    return W ? W->findChild<QLineEdit*>() : nullptr;
}

}  // namespace

TQueryOperatorBox::TQueryOperatorBox(QWidget* Parent) : QLineEdit(Parent)
{
    setMaxLength(15);
    ListAction = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(ListAction, &QAction::triggered, this, &TQueryOperatorBox::ShowOperators);
}

void TQueryOperatorBox::ShowOperators()
{
    QMenu menu(this);
    for (const QString& op : QueryParamOperators())
        menu.addAction(op);
    // exec waits for the choice and returns null when the menu is dismissed, which leaves the text
    // as it was. The action belongs to the local menu, so its text is read before the menu goes
    // out of scope.
    if (QAction* chosen = menu.exec(mapToGlobal(QPoint(0, height())))) setText(chosen->text());
}

TDlgGetQueryPars::TDlgGetQueryPars(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FHelper(TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>())
{
    setObjectName(QStringLiteral("TDlgGetQueryPars"));
    setWindowTitle(GetResString(2512));
    resize(641, 483);
    auto* layout = new QVBoxLayout(this);
    LCap = new QLabel(this);
    LCap->setObjectName(QStringLiteral("LCap"));
    LCap->setWordWrap(true);
    LBR = new QLabel(GetResString(5926), this);
    LBR->setObjectName(QStringLiteral("LBR"));
    SetLabelColour(LBR, qpc_Red);
    LBB = new QLabel(GetResString(5927), this);
    LBB->setObjectName(QStringLiteral("LBB"));
    SetLabelColour(LBB, qpc_Blue);
    LBHint = new QLabel(
        GetResString(1923) + QStringLiteral(":    <     <=      =      >=     >     <>    like"), this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    ParamBox = new QScrollArea(this);
    ParamBox->setObjectName(QStringLiteral("ParamBox"));
    // BuildRows places the controls by hand and sizes the content itself, so the scroll area must
    // not resize it.
    ParamBox->setWidgetResizable(false);
    {
        QPalette p = ParamBox->palette();
        p.setColor(QPalette::Window, QColor(255, 231, 181));
        ParamBox->setPalette(p);
        ParamBox->setAutoFillBackground(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(LCap), static_cast<QWidget*>(LBR), static_cast<QWidget*>(LBB),
                       static_cast<QWidget*>(LBHint)})
        layout->addWidget(w);
    layout->addWidget(ParamBox, 1);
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
    // A refused input leaves the dialog open with the entries as typed; only a full pass of
    // TryAccept closes it.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TDlgGetQueryPars::~TDlgGetQueryPars() = default;

void TDlgGetQueryPars::Prepare(TYClass_Database* Database, TYClass_YQSingleQuery& Query)
{
    // BuildRows appends to FParams and FLabels, so a second run would mix new controls with those
    // of the replaced content. Only a query that gave no rows gets past this check again.
    if (!FRows.empty() || !FParams.empty()) return;
    FDatabase = Database;
    // Read once and kept, so that the values are shown and later computed in the same unit system
    // even if the user's setting changes in between.
    FUnitSystem = CurrentUserUnitSystem();
    QString queryName;
    if (TYClass_YQQuery* owner = YQ_OwnerQuery(Query)) queryName = owner->QueryName();
    {
        // The two names in their order.
        QString text = GetResString(2513);
        // The second search starts behind the inserted name, so a "%s" within that name is not
        // taken for the other placeholder. With the text "%s (%s)" and the names "A%sB" and "Q",
        // the search goes on at 4 and the result is "A%sB (Q)". A text without a placeholder just
        // omits the name.
        const qsizetype first = text.indexOf(QStringLiteral("%s"));
        if (first >= 0) text.replace(first, 2, Query.QueryName());
        const qsizetype second =
            text.indexOf(QStringLiteral("%s"), first < 0 ? 0 : first + Query.QueryName().size());
        if (second >= 0) text.replace(second, 2, queryName);
        LCap->setText(text);
    }
    FRows = BuildQueryParamRows(Database, Query, *FHelper, FUnitSystem);
    BuildRows();
}

// The order of the cases decides: a date type gets a date control even if the row has a
// dictionary, then come the input types with a drop-down list, then the field with a search
// button. The plain field takes the rest, including a dictionary row while no search dialog is
// installed. Parent owns the control returned.
QWidget* TDlgGetQueryPars::MakeValueControl(const TQueryParamRow& Row, QWidget* Parent)
{
    if (Row.TypeLetter == QLatin1Char('D') || Row.TypeLetter == QLatin1Char('S')) {
        auto* e = new TQuarvoCxDateEdit(Parent);
        e->SetAsDateTime(Row.TypeLetter == QLatin1Char('S'));
        e->resize(130, e->sizeHint().height());
        double d = 0;
        // A start value that cannot be read counts as none. A required row then begins with today,
        // while an optional one stays empty.
        if (!Row.InitialValue.isEmpty() && TryReadDate(Row.InitialValue, d))
            e->SetQuarvoDate(d);
        else if (Row.Required) {
            const QDate today = QuarvoToday();
            if (TryEncodeDate(today.year(), today.month(), today.day(), d)) e->SetQuarvoDate(d);
        }
        return e;
    }
    if (Row.Dictionary && Row.DictInputType >= TVKK_NoEditC) {
        auto* c = new QComboBox(Parent);
        // Must come before lineEdit() is used below, which is null for a combo box that is not
        // editable.
        c->setEditable(true);
        TDictionaryLongItems longs;
        Row.Dictionary->GetDefaultLongs(longs, 0, 0, TDictionaryQueryRestriction());
        for (const TDictionaryLongItem& item : longs)
            c->addItem(item.Text);
        // Set after the items, because the first item added to an empty combo box becomes the
        // current one and fills the edit text. An empty start value thus clears it again.
        c->setEditText(Row.InitialValue);
        c->lineEdit()->setMaxLength(255);
        c->resize(250, c->sizeHint().height());
        return c;
    }
    const TQuarvoDictionaryDialogs& hooks = QuarvoDictionaryDialogs();
    if (Row.Dictionary && Row.DictInputType != TV_NoDict && hooks.ChooseDictionaryCode) {
        auto* box = new QWidget(Parent);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        auto* e = new QLineEdit(Row.InitialValue, box);
        e->setMaxLength(255);
        // With multiple choice the text changes only through the search button; setText still
        // works on a read-only field.
        e->setReadOnly(Row.DictInputType == TVQK_Multi);
        auto* b = new QToolButton(box);
        b->setObjectName(QStringLiteral("DictButton"));
        b->setText(QStringLiteral("..."));
        b->setToolTip(GetResString(1747));
        h->addWidget(e, 1);
        h->addWidget(b);
        IQuarvoDictionary* dictionary = Row.Dictionary;
        const quint8 inputType = Row.DictInputType;
        // The hook is fetched anew on each click and tested, as it may have been removed since the
        // row was built. A cancelled search leaves the text alone. The dictionary is held as a
        // plain pointer and has to outlive the dialog.
        connect(b, &QToolButton::clicked, box, [e, dictionary, inputType] {
            const auto& choose = QuarvoDictionaryDialogs().ChooseDictionaryCode;
            QString result;
            if (choose && choose(dictionary, e->text(), inputType, result)) e->setText(result);
        });
        box->resize(250, FEditHeight);
        return box;
    }
    auto* e = new QLineEdit(Row.InitialValue, Parent);
    e->setMaxLength(255);
    e->resize(Row.Interval ? 130 : 250, FEditHeight);
    return e;
}

// Works in two passes: the first creates the controls and fixes the top of each row, the second
// sets the columns, whose position is known only when the widest parameter label has been
// measured.
void TDlgGetQueryPars::BuildRows()
{
    // Needed before the first MakeValueControl call, which sizes its text fields with it; the
    // initial 0 would leave them without height.
    FEditHeight = QLineEdit().sizeHint().height();
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("ParamBoxContents"));
    const int pitch = fontMetrics().height() + 6;
    int y = 4;
    int widest = 0;
    QWidget* firstValue = nullptr;
    for (int i = 0; i < int(FRows.size()); ++i) {
        const TQueryParamRow& row = FRows[size_t(i)];
        auto* label = new QLabel(row.Label, inner);
        if (row.Colour != qpc_Black) SetLabelColour(label, row.Colour);
        const int x = row.Kind == qprk_BranchLabel ? 5 : 15;
        label->move(x, y + 3);
        label->adjustSize();
        FLabels.push_back(label);
        int rowHeight = pitch;
        if (row.Kind == qprk_Param) {
            // Only labels with controls beside them count here. A label at 15 with 100 pixels of
            // text gives 115, which puts the operators at 135 and the values at 205.
            widest = qMax(widest, x + label->fontMetrics().horizontalAdvance(row.Label));
            TRowWidgets w;
            w.Row = i;
            w.Label = label;
            w.Operator = new TQueryOperatorBox(inner);
            // The row is appended at the end of this block, so the size is still its own 0-based
            // number, the same one that OperatorBox and ValueControl take.
            w.Operator->setObjectName(QStringLiteral("ParamOperator%1").arg(FParams.size()));
            w.Operator->setText(row.InitialOperator);
            // The operator of an interval row is fixed: it is shown and still read by InputOf, but
            // cannot be edited.
            w.Operator->setEnabled(!row.Interval);
            // Measured on the first operator box and reused for the others; -1 means not measured
            // yet.
            if (FComboHeight < 0) FComboHeight = w.Operator->sizeHint().height();
            w.Operator->resize(68, FComboHeight);
            w.Value = MakeValueControl(row, inner);
            w.Value->setObjectName(QStringLiteral("ParamValue%1").arg(FParams.size()));
            if (!firstValue) firstValue = w.Value;
            if (row.Interval) {
                w.PlusMinus = new QLabel(QStringLiteral("+ -"), inner);
                w.PlusMinus->adjustSize();
                w.Interval = new TQuarvoSpinEdit(inner);
                w.Interval->setObjectName(QStringLiteral("ParamInterval%1").arg(FParams.size()));
                w.Interval->SetSpinValueType(vtFloat);
                w.Interval->SetFloatDecimals(2);
                w.Interval->SetMinValue(0);
                w.Interval->SetMaxValue(10000000);
                w.Interval->SetIncrement(100);
                w.Interval->SetValue(row.IntervalWidth);
                w.Interval->resize(90, w.Interval->sizeHint().height());
            }
            // With a font height of 16 the pitch is 22; a control 24 high then makes the row 28,
            // so that neighbouring controls keep a gap of 4.
            rowHeight = qMax(pitch, qMax(w.Operator->height(), w.Value->height()) + 4);
            FParams.push_back(w);
        }
        // The second pass runs over FParams, which holds no position, so the top travels with the
        // label.
        label->setProperty("RowTop", y);
        label->setProperty("RowHeight", rowHeight);
        y += rowHeight;
    }
    // The columns follow the widest parameter label.
    int right = 0;
    // An interval row's value is 130 wide and ends at widest + 219, just before the "+ -" at 230
    // and the interval box at 260. The usual width of 250 would cover both.
    for (TRowWidgets& w : FParams) {
        const int top = w.Label->property("RowTop").toInt();
        w.Operator->move(widest + 20, top);
        w.Value->move(widest + 90, top);
        right = qMax(right, w.Value->geometry().right());
        if (w.PlusMinus) w.PlusMinus->move(widest + 230, top + 3);
        if (w.Interval) {
            w.Interval->move(widest + 260, top);
            right = qMax(right, w.Interval->geometry().right());
        }
    }
    // Labels without controls may reach further than the columns and would be cut off if they were
    // left out here.
    for (QLabel* l : FLabels)
        right = qMax(right, l->geometry().right());
    inner->resize(right + 10, y + 4);
    // The scroll area takes ownership of the content. A widget given to a scroll area already on
    // screen stays hidden until shown, so Prepare belongs before exec.
    ParamBox->setWidget(inner);
    if (firstValue) firstValue->setFocus();
}

TQueryOperatorBox* TDlgGetQueryPars::OperatorBox(int ParamIndex) const
{
    return ParamIndex >= 0 && ParamIndex < int(FParams.size()) ? FParams[size_t(ParamIndex)].Operator
                                                               : nullptr;
}

QWidget* TDlgGetQueryPars::ValueControl(int ParamIndex) const
{
    return ParamIndex >= 0 && ParamIndex < int(FParams.size()) ? FParams[size_t(ParamIndex)].Value : nullptr;
}

TQuarvoSpinEdit* TDlgGetQueryPars::IntervalBox(int ParamIndex) const
{
    // Also null for a parameter row that has no interval.
    return ParamIndex >= 0 && ParamIndex < int(FParams.size()) ? FParams[size_t(ParamIndex)].Interval
                                                               : nullptr;
}

// Fills only the members that fit the control and leaves the others at their defaults. When
// DateError comes back set, the input is not meant to be used.
TQueryParamInput TDlgGetQueryPars::InputOf(const TRowWidgets& W, QString& DateError) const
{
    TQueryParamInput in;
    in.Operator = W.Operator->currentText();
    // The specific controls are tested first, because LineEditOf searches the children and would
    // also find the field inside a combo box.
    if (auto* date = qobject_cast<TQuarvoCxDateEdit*>(W.Value)) {
        if (!date->IsValidText()) {
            DateError = QStringLiteral("'%1' is not a valid date").arg(date->text());
        } else if (const double d = date->QuarvoDate(); d > 0) {
            // One number carries day and time, so both are decoded from it. Without a date above 0
            // this is skipped and Date stays invalid, which stands for an empty entry.
            int y = 0, m = 0, dd = 0, h = 0, n = 0, s = 0, z = 0;
            TryDecodeDate(d, y, m, dd);
            TryDecodeTime(d, h, n, s, z);
            in.Date = QDate(y, m, dd);
            in.DateTime = QDateTime(in.Date, QTime(h, n, s, z));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(W.Value)) {
        in.Text = combo->currentText();
    } else if (QLineEdit* e = LineEditOf(W.Value)) {
        in.Text = e->text();
    }
    if (W.Interval) in.IntervalWidth = W.Interval->CheckedValue();
    return in;
}

bool TDlgGetQueryPars::TryAccept()
{
    LastError.clear();
    std::vector<TQueryParamOutcome> outcomes;
    for (const TRowWidgets& w : FParams) {
        QString dateError;
        const TQueryParamInput in = InputOf(w, dateError);
        // An invalid date skips the computation and relies on a fresh outcome not being Ok.
        TQueryParamOutcome out;
        if (!dateError.isEmpty())
            out.Error = dateError;
        else
            out = ComputeQueryParamRow(FDatabase, FRows[size_t(w.Row)], in, FUnitSystem);
        if (!out.Ok) {
            LastError = out.Error;
            QWidget* focus = out.FocusOperator ? static_cast<QWidget*>(w.Operator) : w.Value;
            // The refused row may be scrolled out of sight, so it is brought into view and focused
            // before the message covers the dialog.
            ParamBox->ensureWidgetVisible(focus);
            focus->setFocus();
            ShowMessageDlg(out.Error, GetResString(2512), mtError);
            return false;
        }
        outcomes.push_back(out);
    }
    // Outcomes were added in the order of FParams, so both share the index i, while FRows needs
    // the stored one. After a branch label in row 0, the first parameter has i = 0 and Row = 1.
    for (size_t i = 0; i < FParams.size(); ++i)
        WriteQueryParamRow(FRows[size_t(FParams[i].Row)], outcomes[i]);
    return true;
}

bool ShowQueryParamsDialog(TY_Quarvo* Database, TY_Quarvo* SingleQuery)
{
    auto* query = dynamic_cast<TYClass_YQSingleQuery*>(SingleQuery);
    // True lets the caller go on: an object of another class, or a query without an owner, has
    // nothing to ask.
    if (!query || !YQ_OwnerQuery(*query)) return true;
    auto* db = dynamic_cast<TYClass_Database*>(Database);
    TDlgGetQueryPars dialog(QApplication::activeWindow());
    dialog.Prepare(db, *query);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    TYClass_YQWhere* where = query->Where();
    // The tree now holds the accepted values. A required parameter that is still empty raises an
    // exception, so it is not confused with the false of a cancelled dialog.
    if (where->HasEmptyParams()) throw EQuarvoError::CreateRes(2511);
    // Optional parameters left empty can leave no condition at all, and the query would then run
    // unrestricted. The user has to confirm that, with No as the default button.
    if (where->HasParams() && where->GetWhereClausel(QueryBuildSQLOption(qbusqlo_Execute), false).isEmpty())
        return AskMessageDlgRes(1913, 2370, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) ==
               mrYes;
    return true;
}
