/*
 * Builds and runs the modal dialogs of the measurement editor: work status, measuring point
 * assignment, combining records, adding a timed series, input options and calculation formulas. A
 * Show function creates its dialog on the stack, calls Prepare with the caller's data and hands it
 * to RunMesEditorDialog. OK leads to TryAccept, which may refuse and keep the dialog open; after
 * the run the Show function reads the outcome back. The smaller dialogs return plain values, while
 * the series, options and formula dialogs write straight into the table, option objects or
 * collections they were given. Last inputs of those three are kept in the registry, partly per
 * data type.
 */
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Place in the registry where TDlgAddRecords keeps the last start date, start time and interval
// file; Prepare reads what TryAccept wrote.
const QString AddRecordsKey = QStringLiteral("ChildWindows");
const QString AddRecordsSection = QStringLiteral("MesEditAddRecords");

// OK, Cancel and Help in one row; Help shows the topic.
QHBoxLayout* DialogButtons(QDialog* Dialog, QPushButton*& Ok, const std::function<qint32()>& HelpTopic)
{
    auto* row = new QHBoxLayout;
    auto* help = new QPushButton(GetResString(2684), Dialog);
    row->addWidget(help);
    row->addStretch();
    // Ok is handed back unconnected, so that the calling dialog can wire it to its own TryAccept,
    // which may refuse to close. Cancel needs no check and goes straight to reject.
    Ok = new QPushButton(GetResString(1651), Dialog);
    Ok->setDefault(true);
    auto* cancel = new QPushButton(GetResString(1652), Dialog);
    row->addWidget(Ok);
    row->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    // The function is copied into the lambda and called at the click, not now, so a topic may
    // depend on the state at that moment, such as the tab page in front.
    QObject::connect(help, &QPushButton::clicked, Dialog, [HelpTopic] { ShowHelpTopic(HelpTopic()); });
    return row;
}

// Variant for a fixed topic number.
QHBoxLayout* DialogButtons(QDialog* Dialog, QPushButton*& Ok, qint32 HelpTopic)
{
    // A lambda does not convert to qint32, so this call picks the overload taking a function and
    // does not recurse.
    return DialogButtons(Dialog, Ok, [HelpTopic] { return HelpTopic; });
}

// The dialog centred on the program's active window.
void CentreOnActiveWindow(QDialog& Dialog)
{
    // The size must be settled before rect() is read, or the centre would come from a size the
    // layout has not fixed yet. With an active window of 1000 x 800 at (100, 50) the centres are
    // (599, 449) and, for a dialog of 400 x 300, (199, 149), so the dialog moves to (400, 300).
    // Without an active window it is not moved.
    Dialog.adjustSize();
    if (QWidget* active = QApplication::activeWindow())
        Dialog.move(active->geometry().center() - Dialog.rect().center());
}

}  // namespace

// The single way the dialogs here are run. If MesEditorDialogRunner is set, it replaces both the
// centring and exec, and its answer is passed on. The Result methods look at QDialog::result(), so
// a runner has to end the dialog through accept, reject or done for the outcome to be seen.
bool RunMesEditorDialog(QDialog& Dialog)
{
    if (MesEditorDialogRunner) return MesEditorDialogRunner(Dialog);
    CentreOnActiveWindow(Dialog);
    return Dialog.exec() == QDialog::Accepted;
}

// ---- Work status ---------------------------------------------------------------------------------

const QList<TMesWorkStatus>& WorkStatusTable()
{
    // Pairs of status code and text resource, in the order the combo box lists them. The codes do
    // not follow the resource numbers (3 has 6071, 4 has 6069), so one cannot be computed from the
    // other.
    static const QList<TMesWorkStatus> table{{1, 6041}, {2, 6068}, {3, 6071}, {4, 6069}, {5, 6070}};
    return table;
}

// Reverse lookup through the displayed text, compared exactly, so it depends on the same language
// being active as when the list was filled. 0 stands for no match and must therefore stay unused
// as a code in the table.
int WorkStatusCode(const QString& Text)
{
    for (const TMesWorkStatus& s : WorkStatusTable())
        if (GetResString(s.ResID) == Text) return s.Code;
    return 0;
}

TDlgExtMesDataAllRecords::TDlgExtMesDataAllRecords(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(6059));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(GetResString(6061), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(GetResString(6044), this));
    LCb_LabCondition = new QComboBox(this);
    // The text can be typed freely; whether it names a status is decided in Result through
    // WorkStatusCode.
    LCb_LabCondition->setEditable(true);
    row->addWidget(LCb_LabCondition, 1);
    column->addLayout(row);
    RdB_Row = new QRadioButton(GetResString(7611), this);
    RdB_Col = new QRadioButton(GetResString(7612), this);
    RdB_Cell = new QRadioButton(GetResString(6151), this);
    CBx_All = new QCheckBox(GetResString(6109), this);
    auto* scopes = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(RdB_Row), static_cast<QWidget*>(RdB_Col),
                       static_cast<QWidget*>(RdB_Cell), static_cast<QWidget*>(CBx_All)})
        scopes->addWidget(w);
    column->addLayout(scopes);
    // The literal 0 matches the qint32 overload exactly, so it is taken as a topic number and not
    // as an empty function.
    column->addLayout(DialogButtons(this, BtnOk, 0));
    // The tick for everything only greys out the three radio buttons and leaves their choice
    // standing, so it is back when the tick is removed.
    connect(CBx_All, &QCheckBox::toggled, this, [this](bool All) {
        RdB_Row->setEnabled(!All);
        RdB_Col->setEnabled(!All);
        RdB_Cell->setEnabled(!All);
    });
    connect(BtnOk, &QPushButton::clicked, this, &TDlgExtMesDataAllRecords::TryAccept);
}

void TDlgExtMesDataAllRecords::Prepare()
{
    LCb_LabCondition->clear();
    for (const TMesWorkStatus& s : WorkStatusTable())
        LCb_LabCondition->addItem(GetResString(s.ResID));
    // Filling an empty combo box selects its first entry; -1 takes that back, so no status is
    // preset and the user has to pick one.
    LCb_LabCondition->setCurrentIndex(-1);
    RdB_Row->setChecked(true);
    CBx_All->setChecked(false);
}

// Accepts without a check. A missing or unknown status shows up in Result, which then returns
// false just as after Cancel.
bool TDlgExtMesDataAllRecords::TryAccept()
{
    accept();
    return true;
}

// Gives the status code as decimal text and the scope as 0 for everything, 1 for the row, 2 for
// the column and 3 for the cell. False means dismissed or no known status; in the second case
// Scope is already filled, so callers should use the values only after true.
bool TDlgExtMesDataAllRecords::Result(QString& Code, int& Scope) const
{
    Code.clear();
    Scope = -1;
    if (result() != QDialog::Accepted) return false;
    // Has to be asked first, because one of the greyed radio buttons is still checked underneath.
    if (CBx_All->isChecked())
        Scope = 0;
    else if (RdB_Row->isChecked())
        Scope = 1;
    else if (RdB_Col->isChecked())
        Scope = 2;
    else if (RdB_Cell->isChecked())
        Scope = 3;
    const int code = WorkStatusCode(LCb_LabCondition->currentText());
    if (code == 0) return false;
    Code = QString::number(code);
    return Scope >= 0;
}

bool ShowExtMesDataAllRecords(QString& Code, int& Scope)
{
    TDlgExtMesDataAllRecords dlg(QApplication::activeWindow());
    dlg.Prepare();
    // The return value is not needed here: Result asks the dialog itself whether it was accepted.
    RunMesEditorDialog(dlg);
    return dlg.Result(Code, Scope);
}

// ---- Assignment to a measuring point ----------------------------------------------------------

TDlg_MesEdit_MesPointLink::TDlg_MesEdit_MesPointLink(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(8812));
    auto* column = new QVBoxLayout(this);
    auto* explain = new QLabel(GetResString(8813), this);
    explain->setWordWrap(true);
    column->addWidget(explain);
    MesPointList = new QListWidget(this);
    column->addWidget(MesPointList, 1);
    RdB_Option1 = new QRadioButton(GetResString(2967), this);
    RdB_Option2 = new QRadioButton(GetResString(6403), this);
    auto* options = new QHBoxLayout;
    options->addWidget(RdB_Option1);
    options->addWidget(RdB_Option2);
    options->addStretch();
    column->addLayout(options);
    column->addLayout(DialogButtons(this, BtnOk, 3824));
    // OK follows the selection: row -1 means that no line is current.
    connect(MesPointList, &QListWidget::currentRowChanged, this,
            [this](int Row) { BtnOk->setEnabled(Row >= 0); });
    // A double click takes the same path as OK and so passes the same check.
    connect(MesPointList, &QListWidget::itemDoubleClicked, this, [this] { TryAccept(); });
    connect(BtnOk, &QPushButton::clicked, this, &TDlg_MesEdit_MesPointLink::TryAccept);
}

void TDlg_MesEdit_MesPointLink::Prepare(const QStringList& Names)
{
    MesPointList->clear();
    MesPointList->addItems(Names);
    MesPointList->setCurrentRow(-1);
    RdB_Option1->setChecked(true);
    // Set by hand, since currentRowChanged is not emitted when the row was already -1 and the
    // button would then keep its enabled state.
    BtnOk->setEnabled(false);
}

// Besides the button, a double click on the list ends up here, so the state is checked again
// instead of relying on a disabled OK.
bool TDlg_MesEdit_MesPointLink::TryAccept()
{
    if (!BtnOk->isEnabled() || MesPointList->currentRow() < 0) return false;
    accept();
    return true;
}

// Returns the index into the Names given to Prepare, which works because the list is filled in
// that order and not sorted here; -1 means dismissed. Option is set in both cases, 0 for the first
// radio button and 1 for the second.
int TDlg_MesEdit_MesPointLink::Result(int& Option) const
{
    Option = RdB_Option2->isChecked() ? 1 : 0;
    return result() == QDialog::Accepted ? MesPointList->currentRow() : -1;
}

int ShowMesPointLinkDialog(const QStringList& Names, int& Option)
{
    TDlg_MesEdit_MesPointLink dlg(QApplication::activeWindow());
    dlg.Prepare(Names);
    RunMesEditorDialog(dlg);
    return dlg.Result(Option);
}

// ---- Combine records -----------------------------------------------------------------------------

TFrmCompact::TFrmCompact(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(7404));
    auto* column = new QVBoxLayout(this);
    auto* text = new QLabel(GetResString(7405), this);
    text->setWordWrap(true);
    column->addWidget(text);
    CBxUseSmpName = new QCheckBox(GetResString(7406), this);
    column->addWidget(CBxUseSmpName);
    auto* row = new QHBoxLayout;
    BtnRecordsForCompact = new QPushButton(GetResString(7407), this);
    row->addWidget(BtnRecordsForCompact);
    row->addStretch();
    BtnDelete = new QPushButton(this);
    BtnDelete->setText(QStringLiteral("X"));
    BtnDelete->setToolTip(GetResString(1086));
    row->addWidget(BtnDelete);
    column->addLayout(row);
    LBxCompactRecords = new QListWidget(this);
    column->addWidget(LBxCompactRecords, 1);
    column->addLayout(DialogButtons(this, BtnOk, 3827));
    connect(BtnRecordsForCompact, &QPushButton::clicked, this, &TFrmCompact::CollectRecords);
    connect(BtnDelete, &QPushButton::clicked, this, &TFrmCompact::DeleteSelected);
    connect(LBxCompactRecords, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(BtnOk, &QPushButton::clicked, this, &TFrmCompact::TryAccept);
}

// Keeps the pointer to the table without copying it, so the table must outlive the dialog. A null
// table is allowed; collecting then finds nothing.
void TFrmCompact::Prepare(const TYClass_Table* DataTable)
{
    FDataTable = DataTable;
    FMultiList.clear();
    LBxCompactRecords->clear();
    UpdateButtons();
}

// Starts the search anew, so lines removed earlier by hand come back if they are found again. The
// check box for the sample name counts at the moment of the click; changing it later does not
// alter the list.
void TFrmCompact::CollectRecords()
{
    FMultiList.clear();
    LBxCompactRecords->clear();
    QStringList lines;
    if (FDataTable) {
        // Override cursors form a stack, so this call needs exactly one restoreOverrideCursor
        // after the search.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Entry i of FMultiList belongs to line i of the list box. DeleteSelected removes by that
        // shared index, so both must keep the same order and length.
        FDataTable->FindMultipleMesRecords(FMultiList, lines, CBxUseSmpName->isChecked());
        QApplication::restoreOverrideCursor();
    }
    LBxCompactRecords->addItems(lines);
    // Needed in addition to the signal: OK depends on FMultiList, and filling it need not change
    // the current row.
    UpdateButtons();
    if (FMultiList.isEmpty()) ShowMessageDlgRes(8819, 7404, mtInformation);
}

// Removes one group from the result, not from the table. The bounds test covers a list without a
// current row as well.
void TFrmCompact::DeleteSelected()
{
    const int row = LBxCompactRecords->currentRow();
    if (row < 0 || row >= FMultiList.size()) return;
    // The data goes first: taking the item can change the current row and call UpdateButtons at
    // once, which must already see the shortened FMultiList.
    FMultiList.removeAt(row);
    // takeItem passes ownership to the caller, so the item has to be deleted here.
    delete LBxCompactRecords->takeItem(row);
    UpdateButtons();
}

// Deleting needs a current line, while OK needs at least one remaining entry. Removing the last
// one therefore disables OK again.
void TFrmCompact::UpdateButtons()
{
    BtnDelete->setEnabled(LBxCompactRecords->currentRow() >= 0);
    BtnOk->setEnabled(!FMultiList.isEmpty());
}

bool TFrmCompact::TryAccept()
{
    if (FMultiList.isEmpty()) return false;
    accept();
    return true;
}

// Appends to List and does not clear it, so what the caller had in it stays in front. After Cancel
// the list is untouched.
bool TFrmCompact::Result(QStringList& List) const
{
    if (result() != QDialog::Accepted) return false;
    List << FMultiList;
    return true;
}

bool ShowCompactDialog(QStringList& List, const TYClass_Table* DataTable)
{
    TFrmCompact dlg(QApplication::activeWindow());
    dlg.Prepare(DataTable);
    RunMesEditorDialog(dlg);
    return dlg.Result(List);
}

// ---- Several records from a time interval file ------------------------------------------------

void ParseIntervalLines(const QStringList& Lines, QList<int>& Offsets, QStringList& Names,
                        QList<int>& BadLines)
{
    // Expects lines of the form minutes;name. From "90; Sample A;note" come the offset 90 and the
    // name "Sample A". Offsets and Names grow together, so one index serves both. Blank lines are
    // skipped but still counted for the line numbers.
    Offsets.clear();
    Names.clear();
    BadLines.clear();
    for (int i = 0; i < Lines.size(); ++i) {
        const QString& line = Lines.at(i);
        if (line.trimmed().isEmpty()) continue;
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
        // Without a semicolon both parts stay empty, which makes the line a bad one in the test
        // below.
        const QString minutes = semicolon < 0 ? QString() : line.left(semicolon).trimmed();
        QString name = semicolon < 0 ? QString() : line.mid(semicolon + 1);
        // Anything after a second semicolon is dropped, so further columns do no harm.
        if (const qsizetype next = name.indexOf(QLatin1Char(';')); next >= 0) name.truncate(next);
        name = name.trimmed();
        // Nine digits reach at most 999999999, which fits an int, so toInt below cannot overflow;
        // ten digits could. The character test lets through 0 to 9 alone, so "-5" and "1.5" are
        // refused.
        bool digits = !minutes.isEmpty() && minutes.size() <= 9;
        for (QChar c : minutes)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digits || name.isEmpty()) {
            // Counted from one, as a text editor shows the lines.
            BadLines << i + 1;
            continue;
        }
        Offsets << minutes.toInt();
        Names << name;
    }
    // All or nothing: a single bad line empties both lists, so a caller cannot end up with a
    // series that has gaps.
    if (!BadLines.isEmpty()) {
        Offsets.clear();
        Names.clear();
    }
}

TDlgAddRecords::TDlgAddRecords(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* column = new QVBoxLayout(this);
    auto* text = new QLabel(GetResString(7767), this);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(GetResStringColon(7764), this), 0, 0, 1, 4);
    grid->addWidget(new QLabel(GetResStringColon(6161), this), 1, 0);
    MEdDatum = new QDateEdit(this);
    MEdDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Start date for the case that the registry holds no valid one.
    MEdDatum->setDate(QDate(2000, 1, 1));
    grid->addWidget(MEdDatum, 1, 1);
    grid->addWidget(new QLabel(GetResStringColon(6167), this), 1, 2);
    MEdUhrzeit = new QTimeEdit(this);
    MEdUhrzeit->setDisplayFormat(QStringLiteral("HH:mm"));
    grid->addWidget(MEdUhrzeit, 1, 3);
    Btn_XLSTSelect = new QPushButton(QStringLiteral("..."), this);
    grid->addWidget(Btn_XLSTSelect, 2, 0);
    Lab_Intervals = new QLabel(this);
    grid->addWidget(Lab_Intervals, 2, 1, 1, 3);
    grid->addWidget(new QLabel(GetResStringColon(7765), this), 3, 0);
    CmB_IntervalNames = new QComboBox(this);
    grid->addWidget(CmB_IntervalNames, 3, 1, 1, 3);
    column->addLayout(grid);
    LVw_Defaults = new QTreeWidget(this);
    LVw_Defaults->setColumnCount(2);
    LVw_Defaults->setRootIsDecorated(false);
    LVw_Defaults->header()->hide();
    LVw_Defaults->setColumnWidth(0, 150);
    LVw_Defaults->setColumnWidth(1, 100);
    column->addWidget(LVw_Defaults, 1);
    auto* def = new QHBoxLayout;
    def->addWidget(new QLabel(GetResStringColon(7766), this));
    Edt_DefValue = new QLineEdit(this);
    def->addWidget(Edt_DefValue, 1);
    column->addLayout(def);
    column->addLayout(DialogButtons(this, ButtonOK, 4246));
    connect(Btn_XLSTSelect, &QPushButton::clicked, this, &TDlgAddRecords::ChooseFile);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgAddRecords::TryAccept);
    connect(LVw_Defaults, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Current, QTreeWidgetItem* Previous) {
                // Prepare fills the tree with FInInit set, so its own selection changes do not run
                // the check. A null Current comes when the tree is emptied.
                if (FInInit || !Current) return;
                const int row = LVw_Defaults->indexOfTopLevelItem(Current);
                // The row is already the edited one, so there is nothing to store or load.
                if (row == FSelParam) return;
                if (!SelectParameter(row)) {
                    // The entered default was refused, so the highlight goes back to the row it
                    // belongs to. Signals are blocked so that going back does not run this handler
                    // again.
                    const QSignalBlocker block(LVw_Defaults);
                    LVw_Defaults->setCurrentItem(Previous);
                }
            });
}

TDlgAddRecords::~TDlgAddRecords() = default;

// Sets the dialog up for one data type, then restores the last inputs. The data type and table are
// kept as pointers and must outlive the dialog; if either is null the dialog still opens, but
// TryAccept refuses.
void TDlgAddRecords::Prepare(TYClass_MeasurementDataType* DataType, const QString& INVID,
                             TYClass_Table* TabData, quint32 CaptionResID)
{
    FInInit = true;
    FDataType = DataType;
    FInvID = INVID;
    FTabData = TabData;
    setWindowTitle(GetResStringColon(CaptionResID) + QLatin1Char(' ') +
                   (DataType ? DataType->DisplayNameIPLocalized() : QString()));
    // Created even without a data type, so that the loops over FFieldDefs can run over an empty
    // collection instead of testing for null.
    FFieldDefs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    if (DataType) DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(FFieldDefs.get(), dtfltp_ParametersOnly);
    LVw_Defaults->clear();
    for (int i = 0; i < FFieldDefs->Count(); ++i) {
        // Tree row i stands for field i of FFieldDefs. CheckEdited and TryAccept use the row as
        // field index, so the tree must not be sorted or filtered.
        auto* item = new QTreeWidgetItem(LVw_Defaults);
        item->setText(0, FFieldDefs->Field(i)->Field_Long());
    }
    FSelParam = -1;
    Edt_DefValue->clear();
    if (LVw_Defaults->topLevelItemCount() > 0) {
        LVw_Defaults->setCurrentItem(LVw_Defaults->topLevelItem(0));
        // Set by hand, because the selection handler is silent while FInInit is true.
        FSelParam = 0;
    }
    const QString date =
        RegReadString(AddRecordsKey, AddRecordsSection, QStringLiteral("StartDate"), QString());
    if (!date.isEmpty()) {
        const QDate d = QDate::fromString(date, QStringLiteral("dd.MM.yyyy"));
        // The stored time is looked at only together with a valid date. An unreadable value is
        // passed over and the edit keeps what it shows.
        if (d.isValid()) {
            MEdDatum->setDate(d);
            const QString time =
                RegReadString(AddRecordsKey, AddRecordsSection, QStringLiteral("StartTime"), QString());
            const QTime t = QTime::fromString(time, QStringLiteral("HH:mm"));
            if (t.isValid()) MEdUhrzeit->setTime(t);
        }
    }
    FSelectedFile.clear();
    FIntervals.clear();
    CmB_IntervalNames->clear();
    const QString file =
        RegReadString(AddRecordsKey, AddRecordsSection, QStringLiteral("IntervalFile"), QString());
    // A file that has since been moved or deleted is skipped without a message. One that exists
    // but cannot be opened or parsed does give its warning here, before the dialog is on screen.
    if (!file.isEmpty() && QFileInfo(file).isFile()) LoadIntervalFile(file);
    FInInit = false;
    UpdateButtons();
}

// Reads and parses into local lists first and touches the members only on success. After a failure
// the former file, its intervals and names therefore stay in use together.
bool TDlgAddRecords::LoadIntervalFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageDlg(GetResStringFmt(3692, {FileName}), GetResString(7769), mtWarning);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A file without a byte-order mark is UTF-8 when it decodes as such,
    // else a file of the ANSI code page.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The assignment to a QString carries out the conversion, so hasError may be asked only after
    // this line.
    QString text = utf8.decode(bytes);
    // Byte-order marks of UTF-8 and of UTF-16 in both byte orders. A marked file goes to
    // DecodeTextFileBytes even if it happened to decode without error.
    const bool marked =
        bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    // A single byte E4 followed by a plain letter, as an ANSI file may hold it, is not valid UTF-8
    // and leads here.
    if (marked || utf8.hasError()) text = DecodeTextFileBytes(bytes, false);
    QList<int> offsets;
    QStringList names;
    QList<int> bad;
    // The pair \r\n stands first in the pattern so that it counts as one line end. Split singly,
    // it would add an empty line each time and the reported line numbers would be wrong.
    ParseIntervalLines(text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))), offsets, names, bad);
    if (!bad.isEmpty()) {
        // One message names the bad lines, at most twenty of them.
        QStringList numbers;
        for (int i = 0; i < bad.size() && i < 20; ++i)
            numbers << QString::number(bad.at(i));
        // With 25 bad lines the message lists the first twenty numbers and then the dots.
        if (bad.size() > 20) numbers << QStringLiteral("...");
        ShowMessageDlg(GetResStringFmt(22980, {FileName, numbers.join(QStringLiteral(", "))}),
                       GetResString(7769), mtWarning);
        UpdateButtons();
        return false;
    }
    // An empty file, or one of blank lines, has no bad lines and gets here with no intervals. The
    // call then succeeds, but UpdateButtons keeps OK disabled.
    FIntervals = offsets;
    FSelectedFile = FileName;
    CmB_IntervalNames->clear();
    CmB_IntervalNames->addItems(names);
    // Preselects the last name, so that the whole series is created unless the user picks an
    // earlier end. Without names the index becomes -1.
    CmB_IntervalNames->setCurrentIndex(int(names.size()) - 1);
    UpdateButtons();
    return true;
}

void TDlgAddRecords::ChooseFile()
{
    // The file dialog works on a copy of the name; FSelectedFile changes only once
    // LoadIntervalFile has accepted the file.
    QString name = FSelectedFile;
    if (ExecuteOpenDialog(GetResString(7763) + QStringLiteral(" (*.TXT)|*.TXT"), name, QString()))
        LoadIntervalFile(name);
    UpdateButtons();
}

// Brings the file label and OK in line with the loaded file. Paths of 40 characters or more are
// shortened for display, while FSelectedFile keeps the full path for the registry.
void TDlgAddRecords::UpdateButtons()
{
    if (FSelectedFile.isEmpty())
        Lab_Intervals->setText(QLatin1Char('<') + GetResString(7768) + QLatin1Char('>'));
    else
        Lab_Intervals->setText(FSelectedFile.size() >= 40 ? ShortenPath(FSelectedFile, 40) : FSelectedFile);
    ButtonOK->setEnabled(!FIntervals.isEmpty());
}

// Tests the edited default against the field at FSelParam. A blank text passes and means no
// default; without a selected parameter there is nothing to test. On failure the focus goes back
// to the edit, and the caller must not move on.
bool TDlgAddRecords::CheckEdited(bool AlwaysShow)
{
    if (FSelParam < 0 || FSelParam >= FFieldDefs->Count()) return true;
    const QString text = Edt_DefValue->text();
    QString message;
    if (!text.isEmpty() && !FFieldDefs->Field(FSelParam)->CheckValue(text, message)) {
        // Right after a shown message the next failure of a selection stays
        // silent, so that the focus change the message causes asks only once.
        if (AlwaysShow || !FError) ShowMessageDlg(message, GetResString(6037), mtWarning);
        // For selections the flag alternates: the first failure shows the message and sets it, the
        // second stays silent and clears it, a third shows the message again. With AlwaysShow, as
        // on OK, the message comes each time and the flag ends up set.
        FError = !FError || AlwaysShow;
        Edt_DefValue->setFocus();
        return false;
    }
    FError = false;
    return true;
}

// Checks the edited text, stores it in the row it belongs to and only then loads the new row. The
// order matters: FSelParam must still name the old row while its text is stored. False means that
// nothing was changed and the old row stays in edit.
bool TDlgAddRecords::SelectParameter(int Row)
{
    if (!CheckEdited(false)) return false;
    if (FSelParam >= 0 && FSelParam < LVw_Defaults->topLevelItemCount())
        LVw_Defaults->topLevelItem(FSelParam)->setText(1, Edt_DefValue->text());
    FSelParam = Row;
    {
        // The highlight may move here without the selection handler answering to it, as this
        // method does that work itself.
        const QSignalBlocker block(LVw_Defaults);
        if (Row >= 0 && Row < LVw_Defaults->topLevelItemCount())
            LVw_Defaults->setCurrentItem(LVw_Defaults->topLevelItem(Row));
    }
    // Column 1 of the tree holds the stored defaults; a row not edited so far has an empty one.
    Edt_DefValue->setText(Row >= 0 && Row < LVw_Defaults->topLevelItemCount()
                              ? LVw_Defaults->topLevelItem(Row)->text(1)
                              : QString());
    return true;
}

// The default of the row in edit lives in the line edit until the row is left, so the tree cell
// may be out of date for that one row.
QString TDlgAddRecords::DefaultValue(int Row) const
{
    if (Row == FSelParam) return Edt_DefValue->text();
    return Row >= 0 && Row < LVw_Defaults->topLevelItemCount() ? LVw_Defaults->topLevelItem(Row)->text(1)
                                                               : QString();
}

// Appends one record per interval from the first up to the chosen name, then saves the inputs for
// the next time. The checks come before the first AppendRecord, so a refusal leaves the table
// unchanged.
bool TDlgAddRecords::TryAccept()
{
    if (FIntervals.isEmpty() || !FTabData || !FDataType) return false;
    if (!CheckEdited(true)) return false;
    // Moves the text still in edit into the tree, because the loop below reads the defaults from
    // there alone.
    if (FSelParam >= 0 && FSelParam < LVw_Defaults->topLevelItemCount())
        LVw_Defaults->topLevelItem(FSelParam)->setText(1, Edt_DefValue->text());
    const QDate d = MEdDatum->date();
    double date = 0;
    if (!d.isValid() || !MEdUhrzeit->time().isValid() || !TryEncodeDate(d.year(), d.month(), d.day(), date))
        return false;
    const QString timeText = MEdUhrzeit->time().toString(QStringLiteral("HH:mm"));
    const int last = CmB_IntervalNames->currentIndex();
    // The chosen name is included. With offsets 0, 30 and 90 and the second name selected, last is
    // 1 and two records are made, at 0 and 30 minutes.
    for (int i = 0; i <= last && i < FIntervals.size(); ++i) {
        // Every offset counts from the start, not from the previous record.
        const double start = AddHMTextToDate(timeText, date);
        // Times are counted in days, so minutes become a fraction of 86400 seconds: 90 minutes
        // give 0.0625, and a start at 08:00 leads to 09:30. The factor is converted to double
        // first, since a nine-digit offset times 60 would not fit an int.
        const double when = start + double(FIntervals.at(i)) * 60.0 / 86400.0;
        TYClass_Record* record = FTabData->AppendRecord();
        // INVID has to be in the record before MES_SetINVTYPEFromID is called on it.
        record->SetValue(QStringLiteral("INVID"), FInvID);
        record->MES_SetINVTYPEFromID();
        record->SetValue(QStringLiteral("SMPNAME"), CmB_IntervalNames->itemText(i));
        FDataType->EDIT_SetRecordTimeStamp(*record, when);
        // Copies the defaults into the new record. Blank ones are left out, as are parameters for
        // which the target table has no field.
        for (int p = 0; p < FFieldDefs->Count(); ++p) {
            const QString value = LVw_Defaults->topLevelItem(p)->text(1);
            if (value.isEmpty()) continue;
            const int field = FTabData->FindFieldIndex(FFieldDefs->Field(p)->Field_Name());
            if (field < 0) continue;
            // The table's own definition decides whether the field is numeric. Numeric values go
            // through DecimalSeparatorToPoint first, while text is stored as typed.
            const TYClass_FieldDef* def = FTabData->FieldDefs()->Field(field);
            record->SetValue(field, def && def->IsNumeric() ? DecimalSeparatorToPoint(value) : value);
        }
    }
    // Written only after the records were added, so Cancel keeps the former inputs. The date and
    // time formats must match those in Prepare, or the values would not be read back.
    RegWriteString(AddRecordsKey, AddRecordsSection, QStringLiteral("StartDate"),
                   d.toString(QStringLiteral("dd.MM.yyyy")));
    RegWriteString(AddRecordsKey, AddRecordsSection, QStringLiteral("StartTime"), timeText);
    RegWriteString(AddRecordsKey, AddRecordsSection, QStringLiteral("IntervalFile"), FSelectedFile);
    accept();
    return true;
}

bool ShowAddRecordsDialog(TYClass_MeasurementDataType* DataType, const QString& INVID, TYClass_Table* TabData,
                          quint32 CaptionResID)
{
    TDlgAddRecords dlg(QApplication::activeWindow());
    dlg.Prepare(DataType, INVID, TabData, CaptionResID);
    return RunMesEditorDialog(dlg) && dlg.Result();
}

// ---- Input options of a data type -------------------------------------------------------------

namespace {

// Key of the options, with the data type's descriptor as section, so that data types keep separate
// values. The formula dialog uses the same key and sections under names starting with Calc; new
// names must not collide with those.
const QString InputOptionsKey = QStringLiteral("ChildWindows\\MesEdit");

// A spin edit for whole numbers from 0 to Max, with a fixed step of 1.
TQuarvoSpinEdit* SpinEdit(QWidget* Parent, double Max)
{
    auto* edit = new TQuarvoSpinEdit(Parent);
    edit->SetSpinValueType(vtInteger);
    edit->SetIncrement(1);
    edit->SetUseAutoSpinIncrement(false);
    edit->SetMinValue(0);
    edit->SetMaxValue(Max);
    return edit;
}

// The whole number of the edit, rounded; a text that is no number gives the minimum.
qint32 WholeValue(const TQuarvoSpinEdit* Edit)
{
    // Halves are rounded away from zero, so 2.5 gives 3.
    return qint32(std::llround(Edit->CheckedValue()));
}

}  // namespace

TDlg_MesEdit_InputOptions::TDlg_MesEdit_InputOptions(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(2253));
    auto* column = new QVBoxLayout(this);
    // The order of the pages is fixed: 0 input, 1 view, 2 ruler. The help topics, the hiding of
    // the ruler page and LastPage rely on these numbers, so a new page belongs at the end.
    Pages = new QTabWidget(this);
    column->addWidget(Pages, 1);

    auto* input = new QWidget(Pages);
    auto* inputColumn = new QVBoxLayout(input);
    auto* quick = new QGroupBox(GetResString(6307), input);
    auto* quickGrid = new QGridLayout(quick);
    CBx_FastInput = new QCheckBox(GetResString(6307), quick);
    quickGrid->addWidget(CBx_FastInput, 0, 0, 1, 2);
    quickGrid->addWidget(new QLabel(GetResStringColon(6316), quick), 1, 0, 1, 2);
    // The year has no limits (both 0); the others stop at 11, 365, 23 and 59.
    SEdYear = SpinEdit(quick, 0);
    SEdMonth = SpinEdit(quick, 11);
    SEdDay = SpinEdit(quick, 365);
    SEdHour = SpinEdit(quick, 23);
    SEdMinute = SpinEdit(quick, 59);
    const std::pair<quint32, TQuarvoSpinEdit*> spins[] = {
        {6731, SEdYear}, {6590, SEdMonth}, {6425, SEdDay}, {6498, SEdHour}, {3401, SEdMinute}};
    // Rows 0 and 1 are taken by the check box and the heading.
    int row = 2;
    for (const auto& [caption, edit] : spins) {
        quickGrid->addWidget(new QLabel(GetResStringColon(caption), quick), row, 0);
        quickGrid->addWidget(edit, row++, 1);
    }
    inputColumn->addWidget(quick);
    auto* defaults = new QGroupBox(GetResString(7448), input);
    auto* defaultsRow = new QHBoxLayout(defaults);
    CmB_Defaults = new QComboBox(defaults);
    // The position in this list is the value stored as RecordDefault, and TryAccept treats
    // position 1 specially. Reordering the entries would change the meaning of stored settings.
    for (quint32 id : {7420u, 7421u, 7856u, 7857u})
        CmB_Defaults->addItem(GetResString(id));
    defaultsRow->addWidget(CmB_Defaults);
    inputColumn->addWidget(defaults);
    inputColumn->addStretch();
    Pages->addTab(input, GetResString(5232));

    auto* view = new QWidget(Pages);
    auto* viewColumn = new QVBoxLayout(view);
    auto* frame = new QGroupBox(GetResString(7412), view);
    auto* frameRow = new QHBoxLayout(frame);
    CBx_BelowLimitColor = new QCheckBox(GetResString(7411), frame);
    frameRow->addWidget(CBx_BelowLimitColor);
    viewColumn->addWidget(frame);
    auto* font = new QGroupBox(GetResString(6468), view);
    auto* fontGrid = new QGridLayout(font);
    Edt_Color1 = new QLineEdit(font);
    Edt_Color2 = new QLineEdit(font);
    Edt_Color3 = new QLineEdit(font);
    const std::pair<quint32, QLineEdit*> colours[] = {
        {6400, Edt_Color1}, {6399, Edt_Color2}, {6401, Edt_Color3}};
    row = 0;
    for (const auto& [caption, edit] : colours) {
        fontGrid->addWidget(new QLabel(GetResString(caption), font), row, 0);
        fontGrid->addWidget(edit, row++, 1);
    }
    viewColumn->addWidget(font);
    viewColumn->addStretch();
    Pages->addTab(view, GetResString(5814));

    PageRuler = new QWidget(Pages);
    auto* rulerColumn = new QVBoxLayout(PageRuler);
    auto* rulerOptions = new QGroupBox(GetResString(2253), PageRuler);
    auto* rulerGrid = new QVBoxLayout(rulerOptions);
    CBUseRuler = new QCheckBox(GetResString(3449), rulerOptions);
    rulerGrid->addWidget(CBUseRuler);
    rulerGrid->addWidget(new QLabel(GetResStringColon(4414), rulerOptions));
    CBBetweenMesPoints = new QCheckBox(GetResString(4459), rulerOptions);
    CBBetweenDataType = new QCheckBox(GetResString(4460), rulerOptions);
    rulerGrid->addWidget(CBBetweenMesPoints);
    rulerGrid->addWidget(CBBetweenDataType);
    BtRulerReset = new QPushButton(GetResString(4411), rulerOptions);
    rulerGrid->addWidget(BtRulerReset);
    rulerColumn->addWidget(rulerOptions);
    auto* rulerType = new QGroupBox(GetResString(4390), PageRuler);
    auto* typeColumn = new QVBoxLayout(rulerType);
    RBbuttoncalendar = new QRadioButton(GetResString(4391), rulerType);
    RBbuttonedit = new QRadioButton(GetResString(4393), rulerType);
    RBedit = new QRadioButton(GetResString(4394), rulerType);
    typeColumn->addWidget(RBbuttoncalendar);
    typeColumn->addWidget(RBbuttonedit);
    typeColumn->addWidget(RBedit);
    rulerColumn->addWidget(rulerType);
    rulerColumn->addStretch();
    Pages->addTab(PageRuler, GetResString(4155));
    // Wide enough for the three page tabs side by side.
    setMinimumWidth(std::max(460, Pages->tabBar()->sizeHint().width() + 40));

    column->addLayout(DialogButtons(this, ButtonOK, [this] {
        // Evaluated when Help is clicked, so the topic fits the page in front; the first page gets
        // 3851.
        const int page = Pages->currentIndex();
        return page == 1 ? 3850 : page == 2 ? 10815 : 3851;
    }));
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_MesEdit_InputOptions::TryAccept);
    connect(BtRulerReset, &QPushButton::clicked, this, &TDlg_MesEdit_InputOptions::RulerResetClick);
    // The defaults' choice is the options' at once, before OK.
    connect(CmB_Defaults, &QComboBox::activated, this, [this](int Index) {
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so
        // filling the box in Prepare writes nothing back.
        if (FDataTypeOptions && Index >= 0) FDataTypeOptions->SetRecordDefault(qint16(Index));
    });
}

// Decides in Prepare whether the ruler page can be seen and in TryAccept whether its controls are
// saved; both must give the same answer.
bool TDlg_MesEdit_InputOptions::RulerShown() const
{
    return FDataType && FDataType->INFO_SupportsTimeLineRuler();
}

// Loads the controls from the options. The three objects are kept as pointers and changed in place
// by TryAccept; if one of them is null, the controls stay unfilled and OK merely closes the
// dialog.
void TDlg_MesEdit_InputOptions::Prepare(TYClass_MesEdit_Options* MesEdit_Options,
                                        TYClass_MesEdit_DatTypOptions* DataTypeOptions,
                                        TYClass_MeasurementDataType* DataType)
{
    FOptions = MesEdit_Options;
    FDataTypeOptions = DataTypeOptions;
    FDataType = DataType;
    FRulerReset = false;
    // The page is hidden, not removed, so the page numbers stay as they are.
    Pages->setTabVisible(2, RulerShown());
    if (FOptions && FDataTypeOptions && FDataType) {
        TYClass_MesEdit_DatTypOptions& o = *FDataTypeOptions;
        CBx_FastInput->setChecked(o.FastInput());
        SEdYear->SetValue(o.TimeSpanYear);
        SEdMonth->SetValue(o.TimeSpanMonth);
        SEdDay->SetValue(o.TimeSpanDay);
        SEdHour->SetValue(o.TimeSpanHour);
        SEdMinute->SetValue(o.TimeSpanMinute);
        // A value outside the list is ignored and leaves the selection of the box as it is.
        if (o.RecordDefault() >= 0 && o.RecordDefault() < CmB_Defaults->count())
            CmB_Defaults->setCurrentIndex(o.RecordDefault());
        CBx_BelowLimitColor->setChecked(o.BelowLimitColor());
        // An entry reads colour;rule, and the colour word finds the edit, whatever the position in
        // the list. TryAccept writes the word in lower case, hence toUpper before comparing:
        // "green;X" puts X into Edt_Color1. Entries without a semicolon or with another colour are
        // passed over.
        for (int i = 0; i < o.ColorList()->Count(); ++i) {
            const QString entry = o.ColorList()->GetString(i);
            const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
            if (semicolon < 0) continue;
            const QString colour = entry.left(semicolon).toUpper();
            QLineEdit* edit = colour == QLatin1String("GREEN")  ? Edt_Color1
                              : colour == QLatin1String("BLUE") ? Edt_Color2
                              : colour == QLatin1String("RED")  ? Edt_Color3
                                                                : nullptr;
            if (edit) edit->setText(entry.mid(semicolon + 1));
        }
        CBUseRuler->setChecked(o.CurrentUserUseRuler());
        CBBetweenMesPoints->setChecked(o.SaveRulerRangeBetweenMesPoints());
        CBBetweenDataType->setChecked(FOptions->SaveRulerRangeBetweenDataType());
        switch (FOptions->RulerRangeEditType()) {
        case tlre_buttonedit: RBbuttonedit->setChecked(true); break;
        case tlre_edit: RBedit->setChecked(true); break;
        // Any other value falls back to the calendar button, so that one of the three is checked
        // in each case.
        default: RBbuttoncalendar->setChecked(true); break;
        }
    }
    // The remembered page may be the ruler from a data type that has one. If this data type has
    // none, the first page is opened instead of a hidden one.
    const int page = LastPage == 2 && !RulerShown() ? 0 : LastPage;
    Pages->setCurrentIndex(page);
}

// Copies the controls into the option objects and writes the stored value of the option, not of
// the control, to the registry, so both agree even if a setter adjusts its input.
bool TDlg_MesEdit_InputOptions::TryAccept()
{
    if (!FOptions || !FDataTypeOptions || !FDataType) {
        accept();
        return true;
    }
    TYClass_MesEdit_DatTypOptions& o = *FDataTypeOptions;
    const QString section = FDataType->Descriptor();
    o.SetFastInput(CBx_FastInput->isChecked());
    RegWriteBool(InputOptionsKey, section, QStringLiteral("FastInput"), o.FastInput());
    o.TimeSpanYear = WholeValue(SEdYear);
    o.TimeSpanMonth = WholeValue(SEdMonth);
    o.TimeSpanDay = WholeValue(SEdDay);
    o.TimeSpanHour = WholeValue(SEdHour);
    o.TimeSpanMinute = WholeValue(SEdMinute);
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("FastInput_Year"), o.TimeSpanYear);
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("FastInput_Month"), o.TimeSpanMonth);
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("FastInput_Day"), o.TimeSpanDay);
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("FastInput_Hour"), o.TimeSpanHour);
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("FastInput_Minute"), o.TimeSpanMinute);
    // A box without a selection gives -1, which becomes 0 here.
    o.SetRecordDefault(qint16(std::max(0, CmB_Defaults->currentIndex())));
    RegWriteInteger(InputOptionsKey, section, QStringLiteral("Defaults"), o.RecordDefault());
    // The default texts are saved for choice 1 alone. Other choices leave the texts saved earlier
    // in the registry, where they stay available.
    if (o.RecordDefault() == 1) {
        QStringList lines;
        FDataType->EDIT_GetDefaultRecordText(o.DataDefaults(), lines);
        RegWriteString(InputOptionsKey, section, QStringLiteral("DefaultValues"),
                       lines.join(QStringLiteral("\r\n")));
    }
    o.SetBelowLimitColor(CBx_BelowLimitColor->isChecked());
    RegWriteBool(InputOptionsKey, section, QStringLiteral("BelowLimitColor"), o.BelowLimitColor());
    // The rules in upper case, compacted: a blank edit frees its index.
    o.ColorList()->FreeAll();
    const std::pair<const char*, QLineEdit*> colours[] = {
        {"green;", Edt_Color1}, {"blue;", Edt_Color2}, {"red;", Edt_Color3}};
    for (const auto& [word, edit] : colours)
        if (const QString rule = edit->text().trimmed(); !rule.isEmpty())
            o.ColorList()->AddString(QLatin1String(word) + rule.toUpper());
    // Writes all three names each time, so that an older rule is blanked when fewer are left. With
    // blue and red filled in, Color0 holds the blue rule, Color1 the red one and Color2 becomes
    // empty.
    for (int i = 0; i < 3; ++i)
        RegWriteString(InputOptionsKey, section, QStringLiteral("Color") + QString::number(i),
                       i < o.ColorList()->Count() ? o.ColorList()->GetString(i) : QString());
    // Without a ruler the page was hidden, so its controls were not offered to the user and the
    // ruler settings stay as they were.
    if (RulerShown()) {
        FOptions->SetRulerRangeEditType(RBbuttonedit->isChecked() ? tlre_buttonedit
                                        : RBedit->isChecked()     ? tlre_edit
                                                                  : tlre_buttoncalendar);
        o.SetSaveRulerRangeBetweenMesPoints(CBBetweenMesPoints->isChecked());
        // If the range is no longer to be shared between measuring points, the one remembered on
        // the data type is overwritten too, so that it does not linger.
        if (!o.SaveRulerRangeBetweenMesPoints()) {
            FDataType->LastUserRulerMinDate = -1;
            FDataType->LastUserRulerMaxDate = -1;
        }
        RegWriteBool(InputOptionsKey, section, QStringLiteral("SaveControllerRange"),
                     o.SaveRulerRangeBetweenMesPoints());
        FOptions->SetSaveRulerRangeBetweenDataType(CBBetweenDataType->isChecked());
        // The same for the range shared between data types, which is remembered on the measurement
        // description. That may not exist, hence the test.
        if (!FOptions->SaveRulerRangeBetweenDataType())
            if (TYClass_MeasurementDescription* system = QuarvoMeasurementDescription()) {
                system->LastUserRulerMinDate = -1;
                system->LastUserRulerMaxDate = -1;
            }
        o.SetCurrentUserUseRuler(CBUseRuler->isChecked());
        RegWriteBool(InputOptionsKey, section, QStringLiteral("UseTimeRangeController"),
                     o.CurrentUserUseRuler());
    }
    accept();
    return true;
}

// Resets the ruler at once and closes the dialog as accepted. It does not go through TryAccept, so
// other changes in the controls are not saved. FRulerReset tells the caller what happened.
void TDlg_MesEdit_InputOptions::RulerResetClick()
{
    if (TYClass_MeasurementDescription* system = QuarvoMeasurementDescription())
        system->GUI_FullTimeRulerReset(FDataType);
    FRulerReset = true;
    accept();
}

// Both accept and reject end in done, so the page is remembered however the dialog is closed.
void TDlg_MesEdit_InputOptions::done(int Result)
{
    LastPage = Pages->currentIndex();
    TQuarvoDlgForm::done(Result);
}

// The outcome of OK is already in the passed objects when this returns; only the reset of the
// ruler has to be reported separately.
void ShowMesEditInputOptions(TYClass_MesEdit_Options* MesEdit_Options,
                             TYClass_MesEdit_DatTypOptions* DataTypeOptions,
                             TYClass_MeasurementDataType* DataType, bool& RulerReset)
{
    TDlg_MesEdit_InputOptions dlg(QApplication::activeWindow());
    dlg.Prepare(MesEdit_Options, DataTypeOptions, DataType);
    RunMesEditorDialog(dlg);
    RulerReset = dlg.RulerReset();
}

// ---- Calculation formulas -----------------------------------------------------------------------

namespace {

// Item data role under which a tree row carries the address of its formula.
constexpr int FormulaRole = Qt::UserRole + 7;

// Null for no node and for the root row, which carries no formula. The address is borrowed from
// the system data type's collection, so rows must not be used after that collection has changed.
TYClass_CalcFormula* FormulaOfNode(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<TYClass_CalcFormula*>(Node->data(0, FormulaRole).value<void*>()) : nullptr;
}

// A copy of the formula, appended to the collection.
TYClass_CalcFormula* AddCopy(TYClass_CalcFormulas& Target, const TYClass_CalcFormula& Source)
{
    // AssignClass takes over the content, so later changes to the copy, such as SetActive in
    // TryAccept, leave the source formula alone.
    auto* copy = Target.AddClassToCollection<TYClass_CalcFormula>();
    copy->AssignClass(&Source);
    return copy;
}

}  // namespace

TDlg_MesEdit_CalcFormulas::TDlg_MesEdit_CalcFormulas(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* column = new QVBoxLayout(this);
    auto* select = new QGroupBox(GetResString(8823), this);
    auto* selectRow = new QHBoxLayout(select);
    // These two have the group box as parent and so exclude each other independently of the three
    // mode buttons below.
    RBAll = new QRadioButton(GetResString(8824), select);
    RBSelected = new QRadioButton(GetResString(8825), select);
    selectRow->addWidget(RBAll);
    selectRow->addWidget(RBSelected);
    column->addWidget(select);

    // RBSysFormulas, RBSingleFormula and RBChildFormulas share the dialog as parent, which makes
    // Qt treat them as one exclusive group. Giving one of them a group box as parent would take it
    // out of that group.
    RBSysFormulas = new QRadioButton(GetResString(8720), this);
    column->addWidget(RBSysFormulas);
    auto* sys = new QGroupBox(GetResStringCapitalized(7991), this);
    auto* sysColumn = new QVBoxLayout(sys);
    CBActive = new QCheckBox(GetResString(7990), sys);
    sysColumn->addWidget(CBActive);
    SysFormualsList = new TQuarvoCxTreeList(sys);
    SysFormualsList->setColumnCount(4);
    SysFormualsList->setHeaderLabels(
        {GetResString(5050), GetResString(2051), GetResString(6948), GetResString(1948)});
    for (int i = 0; i < 4; ++i)
        SysFormualsList->setColumnWidth(i, 180);
    SysFormualsList->setSortingEnabled(false);
    sysColumn->addWidget(SysFormualsList, 1);
    sysColumn->addWidget(new QLabel(QStringLiteral("= ") + GetResString(6486), sys));
    column->addWidget(sys, 1);

    RBSingleFormula = new QRadioButton(GetResStringCapitalized(7988), this);
    column->addWidget(RBSingleFormula);
    GBSingleFormula = new QGroupBox(GetResStringCapitalized(7988), this);
    auto* single = new QGridLayout(GBSingleFormula);
    single->addWidget(new QLabel(GetResStringColon(5050), GBSingleFormula), 0, 0);
    DDDest = new QComboBox(GBSingleFormula);
    single->addWidget(DDDest, 0, 1);
    DestWarning = new QLabel(QStringLiteral("!"), GBSingleFormula);
    DestWarning->setToolTip(GetResString(10429));
    single->addWidget(DestWarning, 0, 2);
    single->addWidget(new QLabel(GetResStringColon(6948), GBSingleFormula), 1, 0);
    EDFormula = new QLineEdit(GBSingleFormula);
    single->addWidget(EDFormula, 1, 1);
    EDFormulaButton = new QPushButton(QStringLiteral("..."), GBSingleFormula);
    single->addWidget(EDFormulaButton, 1, 2);
    single->addWidget(new QLabel(GetResStringColon(1948), GBSingleFormula), 2, 0);
    EDCondition = new QLineEdit(GBSingleFormula);
    single->addWidget(EDCondition, 2, 1, 1, 2);
    CBx_OverWrite = new QCheckBox(GetResString(6486), GBSingleFormula);
    CBx_OnlyComplete = new QCheckBox(GetResString(6485), GBSingleFormula);
    Cbx_CalcText = new QCheckBox(GetResString(6187), GBSingleFormula);
    single->addWidget(CBx_OverWrite, 3, 0, 1, 3);
    single->addWidget(CBx_OnlyComplete, 4, 0, 1, 3);
    single->addWidget(Cbx_CalcText, 5, 0, 1, 3);
    BTLaden = new QPushButton(GetResString(2086), GBSingleFormula);
    single->addWidget(BTLaden, 6, 0, 1, 3);
    column->addWidget(GBSingleFormula);
    RBChildFormulas = new QRadioButton(GetResStringCapitalized(4473), this);
    column->addWidget(RBChildFormulas);
    column->addLayout(DialogButtons(this, ButtonOK, 3860));

    // The clicked signal comes from the user and not from setChecked, so Prepare fills the list
    // itself. A mode change rebuilds the list because the check boxes exist in system mode only.
    for (QRadioButton* mode : {RBSysFormulas, RBSingleFormula, RBChildFormulas})
        connect(mode, &QRadioButton::clicked, this, [this] {
            FillFormulaList();
            UpdateStates();
        });
    connect(CBActive, &QCheckBox::clicked, this, [this] {
        FillFormulaList();
        UpdateStates();
    });
    connect(SysFormualsList, &QTreeWidget::currentItemChanged, this, [this] { UpdateStates(); });
    connect(DDDest, &QComboBox::currentIndexChanged, this, [this] { UpdateStates(); });
    connect(BTLaden, &QPushButton::clicked, this, &TDlg_MesEdit_CalcFormulas::ApplySelectedFormula);
    connect(EDFormulaButton, &QPushButton::clicked, this, &TDlg_MesEdit_CalcFormulas::EditFormula);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlg_MesEdit_CalcFormulas::TryAccept);
}

// Stores the two target collections, which stay untouched until OK, and fills the dialog. It
// starts in system formula mode for all records; the mode must be set before FillFormulaList,
// which reads it.
void TDlg_MesEdit_CalcFormulas::Prepare(TYClass_MeasurementDataType* DataType,
                                        TYClass_CalcFormulas* CalcFormulas,
                                        TYClass_CalcFormulas* SystemFormulas)
{
    FDataType = DataType;
    FCalcFormulas = CalcFormulas;
    FSystemFormulas = SystemFormulas;
    // The system formulas are taken from the data type that the measurement description finds
    // under the same descriptor, not from the one passed in. If none is found, the list stays
    // empty and no destination is blocked.
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    FSysDataType =
        system && DataType ? system->DATATYPE_COMPLEX_FindDataType(DataType->Descriptor()) : nullptr;
    setWindowTitle(GetResStringColon(6295) + QLatin1Char(' ') +
                   (DataType ? DataType->DisplayNameIPLocalized() : QString()));
    RBAll->setChecked(true);
    RBSysFormulas->setChecked(true);
    RBChildFormulas->setVisible(DataType && DataType->INFO_HasSubDataTypes());
    FDestFieldList.clear();
    // Collects the targets of the active system formulas; UpdateStates refuses them as the target
    // of a single formula.
    if (FSysDataType)
        for (int i = 0; i < FSysDataType->CalcFormulas()->Count(); ++i)
            if (const TYClass_CalcFormula* f = FSysDataType->CalcFormulas()->Formula(i); f->Active())
                FDestFieldList << f->Destination();
    FDestFieldList.removeDuplicates();
    FDestFieldList.sort();
    FillFormulaList();
    DDDest->clear();
    if (DataType) {
        TQuarvoTextList names;
        // The lines are expected to end in the field name in square brackets, which DestinationOf
        // takes apart again.
        DataType->FIELDDEFS_GetFieldNames(names, BuildFieldListOption(lbtvo_AddMesswerteHeader) |
                                                     BuildFieldListOption(lbtvo_WithoutReadOnlyField));
        for (const TQuarvoTextItem& item : names)
            DDDest->addItem(item.Text);
    }
    // The single formula as it was last typed for this data type.
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    const QString section = DataType ? DataType->Descriptor() : QString();
    EDFormula->setText(RegReadString(key, section, QStringLiteral("CalcFormula"), QString()));
    EDCondition->setText(RegReadString(key, section, QStringLiteral("CalcCondition"), QString()));
    // Needs the filled combo box, since the stored field name is looked up among its lines. A
    // field that is no longer offered gives -1, so nothing is selected.
    DDDest->setCurrentIndex(
        LineOfDestination(RegReadString(key, section, QStringLiteral("CalcDestination"), QString())));
    CBx_OverWrite->setChecked(RegReadBool(key, section, QStringLiteral("CalcOverwrite"), false));
    // The only one of the three that is on as long as nothing has been stored.
    CBx_OnlyComplete->setChecked(RegReadBool(key, section, QStringLiteral("CalcOnlyComplete"), true));
    Cbx_CalcText->setChecked(RegReadBool(key, section, QStringLiteral("CalcText"), false));
    UpdateStates();
}

// Rebuilds the tree from the system formulas, with one root row and one child per formula. Check
// marks and the current row are lost in doing so.
void TDlg_MesEdit_CalcFormulas::FillFormulaList()
{
    // The blocked signals would otherwise call UpdateStates on a half-built tree; callers
    // therefore call it themselves afterwards.
    const QSignalBlocker block(SysFormualsList);
    SysFormualsList->clear();
    if (!FSysDataType) return;
    auto* root = new QTreeWidgetItem(SysFormualsList);
    root->setText(0,
                  FDataType ? FDataType->DisplayNameIPLocalized() : FSysDataType->DisplayNameIPLocalized());
    const bool checks = RBSysFormulas->isChecked();
    const QString prefix = FSysDataType->Descriptor() + QLatin1Char(':');
    // For display only: drops the data type's own prefix and the $ signs. ApplySelectedFormula
    // takes the unshortened text from the formula itself.
    const auto shown = [&](const QString& Text) {
        return RemoveMacroText(Text, prefix).remove(QLatin1Char('$'));
    };
    for (int i = 0; i < FSysDataType->CalcFormulas()->Count(); ++i) {
        TYClass_CalcFormula* f = FSysDataType->CalcFormulas()->Formula(i);
        // Formulas run on duplication do not appear at all, and inactive ones only while CBActive
        // is unticked. TryAccept still goes through the whole collection, so leaving a row out
        // here does not drop its formula there.
        if (f->ExecuteOnDuplicate() || (CBActive->isChecked() && !f->Active())) continue;
        auto* node = new QTreeWidgetItem(root);
        const TYClass_FieldDef* field = FSysDataType->MESPARAM_DATTYPE_FindFieldDef(f->Destination());
        // Cuts the display name at the first bracket, so "Pressure [P1]" becomes "Pressure". If
        // the data type does not know the field, the raw destination is shown.
        node->setText(0, field ? FSysDataType->MESPARAM_DATTYPE_GetFieldLongDisplay(f->Destination())
                                     .section(QLatin1Char('['), 0, 0)
                                     .trimmed()
                               : f->Destination());
        node->setText(1, f->Name());
        node->setText(2, shown(f->Formula()));
        node->setText(3, shown(f->Condition()));
        if (f->Overwrite()) node->setToolTip(0, GetResString(6486));
        node->setData(0, FormulaRole, QVariant::fromValue(static_cast<void*>(f)));
        if (checks) {
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setCheckState(0, Qt::Unchecked);
        }
    }
    if (checks && root->childCount() > 0) {
        // With the automatic tristate, ticking the root ticks the rows below it, and the root
        // shows a partial state when they differ. Without children it gets no check box.
        root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        root->setCheckState(0, Qt::Unchecked);
    }
    SysFormualsList->expandAll();
}

// Finds the row by the address of the formula, not by its name, so equal names do no harm. Null
// means the formula has no row, which TryAccept treats as not ticked.
QTreeWidgetItem* TDlg_MesEdit_CalcFormulas::NodeOf(const TYClass_CalcFormula* Formula) const
{
    QTreeWidgetItem* root = SysFormualsList->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (FormulaOfNode(root->child(i)) == Formula) return root->child(i);
    return nullptr;
}

// 0 stands for system formulas, 1 for the single formula and 2 for those of the sub data types.
// The number also goes to the caller through Result.
int TDlg_MesEdit_CalcFormulas::Mode() const
{
    return RBSingleFormula->isChecked() ? 1 : RBChildFormulas->isChecked() ? 2 : 0;
}

// Takes the field name from the last pair of brackets, as a display name may contain brackets of
// its own: "Flow [m] [FLOW]" gives "FLOW". A line out of range, such as -1, or one without
// brackets gives an empty text.
QString TDlg_MesEdit_CalcFormulas::DestinationOf(int Line) const
{
    if (Line < 0 || Line >= DDDest->count()) return {};
    const QString text = DDDest->itemText(Line);
    const qsizetype open = text.lastIndexOf(QLatin1Char('['));
    const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
    return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
}

int TDlg_MesEdit_CalcFormulas::LineOfDestination(const QString& Field) const
{
    // Without this test an empty name would match the first line that has no brackets.
    if (Field.isEmpty()) return -1;
    for (int i = 0; i < DDDest->count(); ++i)
        if (DestinationOf(i) == Field) return i;
    return -1;
}

// Single place for what is enabled; it must run after each change of mode, list or destination.
// The state of OK set here is also what TryAccept relies on.
void TDlg_MesEdit_CalcFormulas::UpdateStates()
{
    const int mode = Mode();
    GBSingleFormula->setEnabled(mode == 1);
    CBActive->setEnabled(mode == 0);
    BTLaden->setEnabled(mode == 1 && FormulaOfNode(SysFormualsList->currentItem()));
    // A single formula cannot aim at the target of an active system formula,
    // which would overwrite its result.
    const bool taken = mode == 1 && FDestFieldList.contains(DestinationOf(DDDest->currentIndex()));
    DestWarning->setVisible(taken);
    ButtonOK->setEnabled(!taken);
}

// Copies the selected system formula into the single formula edits as a starting point. If it is
// active and its destination is offered, that destination counts as taken, so OK stays disabled
// until another one is chosen.
void TDlg_MesEdit_CalcFormulas::ApplySelectedFormula()
{
    const TYClass_CalcFormula* f = FormulaOfNode(SysFormualsList->currentItem());
    if (!f) return;
    DDDest->setCurrentIndex(LineOfDestination(f->Destination()));
    EDCondition->setText(f->Condition());
    EDFormula->setText(f->Formula());
    CBx_OverWrite->setChecked(f->Overwrite());
    CBx_OnlyComplete->setChecked(f->OnlyComplete());
    Cbx_CalcText->setChecked(f->ProvideText());
    UpdateStates();
}

void TDlg_MesEdit_CalcFormulas::EditFormula()
{
    if (!FDataType) return;
    // A temporary formula for the macro editor to work with; the system formulas are not involved.
    // The edited text returns through text and is taken over only if the editor was confirmed.
    QuarvoPtr<TYClass_CalcFormula> formula = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    formula->SetFormula(EDFormula->text());
    QString text = EDFormula->text();
    if (EditMacroTextDlg(formula.get(), 2, GetResString(6948), tedmt_formel, text, geometry().center()))
        EDFormula->setText(text);
}

// Fills FCalcFormulas with what is to be calculated and FSystemFormulas with the active system
// formulas to go with it. If something is missing, a message is shown and the dialog stays open.
bool TDlg_MesEdit_CalcFormulas::TryAccept()
{
    if (!ButtonOK->isEnabled() || !FCalcFormulas || !FSystemFormulas) return false;
    // Emptied before the checks, so a repeated attempt does not add the same copies twice.
    FSystemFormulas->FreeAll();
    const int mode = Mode();
    // For the sub data types no formulas are handed over: FSystemFormulas stays empty and
    // FCalcFormulas is left as the caller passed it.
    if (mode == 2) {
        accept();
        return true;
    }
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    const QString section = FDataType ? FDataType->Descriptor() : QString();
    TYClass_CalcFormulas* system = FSysDataType ? FSysDataType->CalcFormulas() : nullptr;
    if (mode == 0) {
        FCalcFormulas->FreeAll();
        // Sorts the formulas into the two targets. A ticked one is to be calculated and made
        // active, even if it is inactive in the system. An unticked active one goes to
        // FSystemFormulas, including one without a row in the tree. An unticked inactive one is
        // left out.
        for (int i = 0; system && i < system->Count(); ++i) {
            const TYClass_CalcFormula* f = system->Formula(i);
            const QTreeWidgetItem* node = NodeOf(f);
            if (node && node->checkState(0) == Qt::Checked)
                AddCopy(*FCalcFormulas, *f)->SetActive(true);
            else if (f->Active())
                AddCopy(*FSystemFormulas, *f);
        }
        // Nothing was ticked, so the system copies just made are dropped again.
        if (FCalcFormulas->Count() == 0) {
            FSystemFormulas->FreeAll();
            ShowMessageDlgRes(8822, 6295, mtInformation);
            return false;
        }
        RegWriteBool(key, section, QStringLiteral("CalcSingleFormula"), false);
        accept();
        return true;
    }
    const QString destination = DestinationOf(DDDest->currentIndex());
    if (destination.isEmpty()) {
        ShowMessageDlgRes(8826, 6295, mtInformation);
        return false;
    }
    const QString text = EDFormula->text().trimmed();
    if (text.isEmpty()) {
        ShowMessageDlgRes(8827, 6295, mtInformation);
        return false;
    }
    // Only now, after both checks, is the caller's list replaced, so a missing destination or
    // formula leaves it alone.
    FCalcFormulas->FreeAll();
    auto* f = FCalcFormulas->AddClassToCollection<TYClass_CalcFormula>();
    f->SetActive(true);
    f->SetFormula(text);
    f->SetDestination(destination);
    f->SetCondition(EDCondition->text().trimmed());
    f->SetOverwrite(CBx_OverWrite->isChecked());
    f->SetOnlyComplete(CBx_OnlyComplete->isChecked());
    f->SetProvideText(Cbx_CalcText->isChecked());
    // Saved from the new formula, so the texts are the trimmed ones. Prepare reads them back under
    // the same names for this data type.
    RegWriteString(key, section, QStringLiteral("CalcFormula"), f->Formula());
    RegWriteString(key, section, QStringLiteral("CalcCondition"), f->Condition());
    RegWriteString(key, section, QStringLiteral("CalcDestination"), f->Destination());
    RegWriteBool(key, section, QStringLiteral("CalcOverwrite"), f->Overwrite());
    RegWriteBool(key, section, QStringLiteral("CalcOnlyComplete"), f->OnlyComplete());
    RegWriteBool(key, section, QStringLiteral("CalcText"), f->ProvideText());
    RegWriteBool(key, section, QStringLiteral("CalcSingleFormula"), true);
    // All active system formulas go along. None of them aims at the chosen destination, since
    // UpdateStates disables OK in that case.
    for (int i = 0; system && i < system->Count(); ++i)
        if (system->Formula(i)->Active()) AddCopy(*FSystemFormulas, *system->Formula(i));
    accept();
    return true;
}

// Returns 0 for dismissed, 1 for all records and 2 for the selected ones. The mode is filled in
// even after Cancel.
int TDlg_MesEdit_CalcFormulas::Result(int& Mode_) const
{
    Mode_ = Mode();
    if (result() != QDialog::Accepted) return 0;
    return RBSelected->isChecked() ? 2 : 1;
}

// The formulas come back through the two collections. They should be read only after a result
// other than 0, because a refused attempt followed by Cancel may already have emptied them.
int ShowCalcFormulasDialog(TYClass_MeasurementDataType* DataType, TYClass_CalcFormulas* CalcFormulas,
                           TYClass_CalcFormulas* SystemFormulas, int& Mode)
{
    TDlg_MesEdit_CalcFormulas dlg(QApplication::activeWindow());
    dlg.Prepare(DataType, CalcFormulas, SystemFormulas);
    RunMesEditorDialog(dlg);
    return dlg.Result(Mode);
}
