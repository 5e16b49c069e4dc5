/*
 * Builds the three dialog windows of the customer commands and turns their choices into calls of
 * the MOSN_, OVREL_ and WASK_ functions, which do the database work. A constructor lays out the
 * widgets and connects the buttons; InitMethodForm sets texts and the empty state, PrepareNode
 * takes the database from the selected node, and DoneMethodForm drops it again. The click handlers
 * depend on that order and start no run while the database is missing. The first two windows keep
 * a loaded list or file between clicks and enable their import button once there is something to
 * import.
 */
#include "commands/customer/Meth_CustomerForms.h"

#include "commands/customer/Meth_MOSN_ImportExtRun.h"
#include "commands/customer/Meth_WASK_GeothermieRun.h"
#include "commands/database/Dlg_Allg_SelectDB.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Qt keeps override cursors on a stack, so one set needs exactly one restore. Tying the pair to a
// scope restores the cursor also when a run raises, and before the catch block opens the error
// dialog.
struct TCustomerBusyCursor {
    TCustomerBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCustomerBusyCursor() { QApplication::restoreOverrideCursor(); }
};

// A button's handler: what it raises goes to the error dialog, the window
// stays open.
template <class TForm>
void ConnectCustomerButton(QPushButton* Button, TForm* Form, void (TForm::*Handler)())
{
    // Form is the context object, so the connection ends when the window is destroyed. The catch
    // is needed because an exception must not travel through Qt's event loop.
    QObject::connect(Button, &QPushButton::clicked, Form, [Form, Handler] {
        try {
            (Form->*Handler)();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

// Index picks the picture from the qil_Methods list. Parent owns the label, and QLabel does not
// scale a pixmap by default, so one larger than 48 by 48 would be cut off.
QLabel* CustomerMethodImage(QWidget* Parent, int Index)
{
    auto* image = new QLabel(Parent);
    image->setFixedSize(48, 48);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(Index));
    return image;
}

}  // namespace

// ---- TMOSN_ImpExt ----------------------------------------------------------------------------------

TMOSN_ImpExt::TMOSN_ImpExt(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    // The labels and buttons stay without text here; InitMethodForm fills them in. The widgets are
    // children of the window, so Qt deletes them with it.
    setObjectName(QStringLiteral("MOSN_ImpExt"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Image1 = CustomerMethodImage(this, 20);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    head->addWidget(Image1, 0, Qt::AlignTop);
    head->addWidget(LBHelp, 1);
    layout->addLayout(head);
    LBDB = new QLabel(this);
    PrjList = new QListWidget(this);
    layout->addWidget(LBDB);
    layout->addWidget(PrjList, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    // itemClicked reports a click of the user and not a row set by code, so FillProjectList can
    // clear the current row without calling PrjListClick.
    connect(PrjList, &QListWidget::itemClicked, this, [this] { PrjListClick(); });
    ConnectCustomerButton(ButtonOK, this, &TMOSN_ImpExt::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(501, 182);
}

// Brings the window back to "nothing chosen". PrepareNode has to run afterwards, because
// DestQUARAB is cleared here.
void TMOSN_ImpExt::InitMethodForm()
{
    setWindowTitle(GetResString(9016));
    LBHelp->setText(GetResString(2695));
    LBDB->setText(GetResStringColon(2591));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonOK->setEnabled(false);
    DestQUARAB = nullptr;
}

// FItems refers to databases and projects of the tree, so it is emptied together with the visible
// list and does not outlast the use of the window.
void TMOSN_ImpExt::DoneMethodForm()
{
    PrjList->clear();
    FItems.clear();
    DestQUARAB = nullptr;
}

// Returns false when the selected node is not a database node. A node whose FDatabase is null is
// still accepted here; ButtonOKClick checks for that before it runs the import.
bool TMOSN_ImpExt::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node) return false;
    DestQUARAB = node;
    QList<TYClass_Database*> databases;
    // If the root node is not of this type the list stays empty and the window opens without
    // projects. Nodes without a database object are left out.
    if (auto* all = dynamic_cast<TYOMDB_Databases*>(YOMDB_Databases))
        for (TYOMDB_Database* d : all->DatabaseNodes())
            if (d && d->FDatabase) databases.append(d->FDatabase);
    // DestQUARAB must be set before this call, because FillProjectList passes its database on to
    // MOSN_ProjectListItems.
    FillProjectList(databases);
    return true;
}

void TMOSN_ImpExt::FillProjectList(const QList<TYClass_Database*>& Databases)
{
    PrjList->clear();
    // The list rows are added in the order of FItems, so row 2 of PrjList is FItems[2].
    // ButtonOKClick uses the row as index; sorting or filtering the widget alone would import the
    // wrong project.
    FItems = MOSN_ProjectListItems(Databases, DestQUARAB ? DestQUARAB->FDatabase : nullptr);
    for (const TMOSNProjectItem& item : FItems)
        PrjList->addItem(item.Text);
    // Row -1 means no current row, so the user has to choose a project on purpose.
    PrjList->setCurrentRow(-1);
}

void TMOSN_ImpExt::PrjListClick()
{
    // Switches the button on and not off again; InitMethodForm is what disables it.
    if (PrjList->currentRow() >= 0) ButtonOK->setEnabled(true);
}

void TMOSN_ImpExt::ButtonOKClick()
{
    if (!DestQUARAB || !DestQUARAB->FDatabase) return;
    const int row = PrjList->currentRow();
    // With nothing selected currentRow() is -1 and the click does nothing. The upper bound guards
    // FItems against a list row that has no entry there.
    if (row < 0 || row >= FItems.size() || !FItems[row].Database || !FItems[row].Project) return;
    // Works on a copy, so the run does not depend on FItems staying unchanged meanwhile.
    const TMOSNProjectItem item = FItems[row];
    TPTO_Protokoll protocol;
    {
        // The inner block ends the wait cursor before the protocol is shown. The protocol itself
        // is declared outside, as it is still needed after the block. The window stays open, so
        // another project can be imported next.
        const TCustomerBusyCursor busy;
        MOSN_RunImportExt(protocol, *item.Database, item.Project->GetProjectID(),
                          item.Project->GetProjectName(), *DestQUARAB->FDatabase);
    }
    protocol.Show(GetResString(9016), GetResString(1653));
}

// ---- TMeth_OvrelImportWst --------------------------------------------------------------------------

TMeth_OvrelImportWst::TMeth_OvrelImportWst(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_OvrelImportWst"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = CustomerMethodImage(this, 50);
    auto* texts = new QVBoxLayout;
    TracingCaption = new QLabel(this);
    QFont bold = TracingCaption->font();
    bold.setBold(true);
    TracingCaption->setFont(bold);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp);
    head->addWidget(MethodIcon, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    LBFile = new QLabel(this);
    auto* file = new QHBoxLayout;
    EdSelectFile = new QLineEdit(this);
    // The path can be set through the file dialog but not typed, so a new path goes through
    // ReadFile.
    EdSelectFile->setReadOnly(true);
    EdSelectFileButton = new QToolButton(this);
    EdSelectFileButton->setText(QStringLiteral("..."));
    file->addWidget(EdSelectFile, 1);
    file->addWidget(EdSelectFileButton);
    layout->addWidget(LBFile);
    layout->addLayout(file);
    LBRecCount = new QLabel(this);
    layout->addWidget(LBRecCount);
    LBOpt = new QLabel(this);
    // Both radio buttons have the same parent, which makes Qt treat them as one exclusive group.
    RBIgnore = new QRadioButton(this);
    RBReplace = new QRadioButton(this);
    // This default is set once, in the constructor. InitMethodForm does not touch it, so a choice
    // of the user survives a new initialization.
    RBIgnore->setChecked(true);
    layout->addWidget(LBOpt);
    layout->addWidget(RBIgnore);
    layout->addWidget(RBReplace);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtImport = new QPushButton(this);
    BtClose = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtImport);
    buttons->addWidget(BtClose);
    layout->addLayout(buttons);
    // ConnectCustomerButton takes a QPushButton, and this is a QToolButton, so the same error
    // handling is written out here.
    connect(EdSelectFileButton, &QToolButton::clicked, this, [this] {
        try {
            EdSelectFileButtonClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    ConnectCustomerButton(BtImport, this, &TMeth_OvrelImportWst::BtImportClick);
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(557, 267);
}

void TMeth_OvrelImportWst::InitMethodForm()
{
    const QString caption = QStringLiteral("Import von Wasserständen");
    setWindowTitle(caption);
    TracingCaption->setText(caption);
    LBHelp->setText(QStringLiteral(
        "Datendateien mit Wasserständen werden eingelesen und über die MNR der Messstelle zugeordnet."));
    LBFile->setText(GetResStringColon(7584));
    LBOpt->setText(QStringLiteral("Bereits vorhandene Datensätze werden wie folgt behandelt:"));
    RBIgnore->setText(GetResString(OvrelKeepExistingResID));
    RBReplace->setText(GetResString(8992));
    BtImport->setText(GetResString(2303));
    BtClose->setText(GetResString(2730));
    // The empty count, the disabled button and the reset table together mean "no file loaded".
    // ReadFile sets up the same state before it parses.
    LBRecCount->clear();
    BtImport->setEnabled(false);
    ImportTable.reset();
}

void TMeth_OvrelImportWst::DoneMethodForm()
{
    ImportTable.reset();
    DestinationDB = nullptr;
}

bool TMeth_OvrelImportWst::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    // A node without an open database object is refused, so after success DestinationDB is not
    // null.
    if (!node || !node->FDatabase) return false;
    DestinationDB = node->FDatabase;
    return true;
}

// Looks for the data type WST in the measurement description of the destination. A missing
// database or description counts as "not there" and brings the same error message. It is asked
// before the file dialog and again before the import, since the description may have changed in
// between.
bool TMeth_OvrelImportWst::DataTypeExists()
{
    TYClass_MeasurementDescription* description =
        DestinationDB ? MeasurementDescriptionOf(*DestinationDB) : nullptr;
    if (description && description->DATATYPE_ROOT_FindDataType(QStringLiteral("WST"))) return true;
    ShowMessageDlg(GetResString(5171), GetResString(2787), mtError);
    return false;
}

void TMeth_OvrelImportWst::EdSelectFileButtonClick()
{
    // Checked first, so the user is not asked for a file that could not be imported anyway.
    if (!DataTypeExists()) return;
    // The name goes in as the current path and comes back as the chosen one. On cancel neither the
    // field nor the loaded table changes.
    QString name = EdSelectFile->text();
    if (!ExecuteOpenDialog(QStringLiteral("Tarnholm Wasserstände (*.dat)|*.dat"), name,
                           QStringLiteral("OvrelImportWst")))
        return;
    EdSelectFile->setText(name);
    ReadFile(name);
}

void TMeth_OvrelImportWst::ReadFile(const QString& FileName)
{
    // The old result is dropped before parsing. If ParseFile raises, the button is already
    // disabled and the readings of the previous file cannot be imported under the new file name.
    ImportTable.reset();
    LBRecCount->clear();
    BtImport->setEnabled(false);
    ImportTable = WaterLevelParser::ParseFile(FileName);
    const int n = int(ImportTable->Readings.size());
    LBRecCount->setText(GetResStringFmt(7511, {QString::number(n)}));
    // A file without readings still leaves ImportTable set, so the count decides: n = 3 enables
    // the import, n = 0 keeps it off.
    BtImport->setEnabled(n > 0);
}

void TMeth_OvrelImportWst::BtImportClick()
{
    if (!ImportTable || !DestinationDB || !DataTypeExists()) return;
    TWaterLevelImportOptions options;
    // RBIgnore needs no query of its own: in the exclusive pair it is checked when RBReplace is
    // not.
    options.Replace = RBReplace->isChecked();
    options.FileName = EdSelectFile->text();
    // Taken before the run, so it marks the beginning of the import and not its end.
    options.Start = QDateTime::currentDateTime();
    TPTO_Protokoll protocol;
    {
        const TCustomerBusyCursor busy;
        OVREL_RunImportWst(protocol, *DestinationDB, *ImportTable, options);
    }
    protocol.Show(windowTitle(), GetResString(7342));
}

// ---- TMeth_WASK_Geothermie -------------------------------------------------------------------------

TMeth_WASK_Geothermie::TMeth_WASK_Geothermie(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_WASK_Geothermie"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = CustomerMethodImage(this, 46);
    auto* tools = new QVBoxLayout;
    BTStat = new QPushButton(QStringLiteral("Statistik Datenfeld PETH1"), this);
    BTLocVars = new QPushButton(QStringLiteral("Neuberechnung aller Berechnungsfelder"), this);
    tools->addWidget(BTStat);
    tools->addWidget(BTLocVars);
    head->addWidget(MethodIcon, 0, Qt::AlignTop);
    head->addLayout(tools, 1);
    layout->addLayout(head);
    LBWhere = new QLabel(QStringLiteral("Bedingung für Export:"), this);
    MemoWhere = new QPlainTextEdit(this);
    BTExport = new QPushButton(QStringLiteral("Export der verwendbaren Bohrungen"), this);
    layout->addWidget(LBWhere);
    layout->addWidget(MemoWhere, 1);
    layout->addWidget(BTExport);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    ConnectCustomerButton(BTStat, this, &TMeth_WASK_Geothermie::BTStatClick);
    ConnectCustomerButton(BTLocVars, this, &TMeth_WASK_Geothermie::BTLocVarsClick);
    ConnectCustomerButton(BTExport, this, &TMeth_WASK_Geothermie::BTExportClick);
    // Closes the window and starts nothing; the three tools run from their own buttons.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(416, 246);
}

void TMeth_WASK_Geothermie::InitMethodForm()
{
    setWindowTitle(GetResString(9270));
    ButtonOK->setText(GetResString(1659));
    // The condition is set back to the default at each initialization, so changes made in the memo
    // last until then.
    MemoWhere->setPlainText(WASK_DefaultExportCondition());
    CurrentDatabase = nullptr;
}

void TMeth_WASK_Geothermie::DoneMethodForm()
{
    CurrentDatabase = nullptr;
}

bool TMeth_WASK_Geothermie::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    CurrentDatabase = node->FDatabase;
    return true;
}

void TMeth_WASK_Geothermie::BTStatClick()
{
    if (!CurrentDatabase) return;
    QString name;
    // A cancelled dialog or an empty name ends the command before anything is written.
    if (!ExecuteSaveDialogFilter(GetResString(4690), name, QStringLiteral("WASKGeothermie"), false) ||
        name.isEmpty())
        return;
    // Created after the dialog has closed, so the user does not choose a file under the wait
    // cursor. It lasts to the end of the method.
    const TCustomerBusyCursor busy;
    WASK_SavePetrographyStatistic(*CurrentDatabase, name);
}

void TMeth_WASK_Geothermie::BTLocVarsClick()
{
    if (!CurrentDatabase) return;
    // Starts directly after the click, without a question or a closing message; the cursor is the
    // visible sign of the work.
    const TCustomerBusyCursor busy;
    WASK_RecalculateAll(*CurrentDatabase);
}

void TMeth_WASK_Geothermie::BTExportClick()
{
    if (!CurrentDatabase) return;
    QString name;
    if (!SelectDatabaseDlg(2361, name) || name.isEmpty()) return;
    // DataBaseNeed turns the chosen name into a database object. If there is no database list or
    // no object, the export ends without a message.
    TYClass_Database* target = QuarvoDatabases() ? QuarvoDatabases()->DataBaseNeed(name) : nullptr;
    if (!target) return;
    // The target must be empty, so exported data does not mix with existing records. This also
    // refuses the current database as its own target when it holds data.
    if (!target->INFO_IsEmptyDatabase()) {
        ShowMessageDlg(QStringLiteral("Die gewählte Datenbank ist nicht leer!"), GetResString(2361), mtError);
        return;
    }
    const TCustomerBusyCursor busy;
    WASK_ExportUsable(*CurrentDatabase, *target, MemoWhere->toPlainText());
}
