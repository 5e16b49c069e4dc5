/*
 * Turns the window's controls into one set of values that both Test and OK put through FormCheck
 * before acting. InitMethodForm sets texts and defaults, then PrepareNode picks the mode from the
 * node's type and, for an existing connection, fills the fields. FStoredConnection ties the
 * connection string handling together: it holds the protected string while the edit field shows a
 * masked one, and EnteredConnection merges the two whenever the values are read. FCreatedByWindow
 * records a database file made here, which DoneMethodForm deletes unless BtnOKClick has stored the
 * connection.
 */
#include "commands/database/Meth_DatabaseCreateConnection.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "commands/database/Meth_DatabaseTestConnection.h"
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EditConnectionStringDlg.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The glyphs of the two speed buttons and the method icons.
constexpr int kGlyphDBSelect = 46;
constexpr int kGlyphDBCreate = 47;
constexpr int kMethodImageCreate = 97;
constexpr int kMethodImageChange = 98;

}  // namespace

// Creates, names and wires the controls but gives them no captions; InitMethodForm does that. The
// signals are connected here, so each later setChecked() that changes a radio button already
// updates the panels and buttons.
TMethDatabaseCreateConnection::TMethDatabaseCreateConnection(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethDatabaseCreateConnection"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, Lb_Caption, Lb_Hint);

    auto* nameRow = new QHBoxLayout;
    Lb_DBName = new QLabel(this);
    Edit_DBName = new QLineEdit(this);
    Lb_DBName->setBuddy(Edit_DBName);
    nameRow->addWidget(Lb_DBName);
    nameRow->addWidget(Edit_DBName, 1);
    layout->addLayout(nameRow);

    GBx_Database = new QGroupBox(this);
    auto* box = new QVBoxLayout(GBx_Database);
    auto* kinds = new QHBoxLayout;
    // Radio buttons exclude each other among siblings of the same parent. These two belong to the
    // group box and choose the kind of connection; the pair inside Panel_ConfigureDesktopDB forms
    // a second, independent choice. Moving a button to another parent would merge or split the
    // groups.
    RB_UseDesktopDB = new QRadioButton(GBx_Database);
    RB_UseConnectionString = new QRadioButton(GBx_Database);
    kinds->addWidget(RB_UseDesktopDB);
    kinds->addWidget(RB_UseConnectionString);
    kinds->addStretch();
    box->addLayout(kinds);

    Panel_ConfigureDesktopDB = new QWidget(GBx_Database);
    auto* desktop = new QGridLayout(Panel_ConfigureDesktopDB);
    // Despite its name this button sits on the desktop panel and means "use an existing file":
    // FormValues reads it as UseExisting, and its counterpart is RdB_DBCreate.
    RB_UseClientServerDB = new QRadioButton(Panel_ConfigureDesktopDB);
    Btn_DBSelect = new TQuarvoSpeedButton(Panel_ConfigureDesktopDB);
    Lab_DBSelect = new QLabel(Panel_ConfigureDesktopDB);
    RdB_DBCreate = new QRadioButton(Panel_ConfigureDesktopDB);
    Btn_DBCreate = new TQuarvoSpeedButton(Panel_ConfigureDesktopDB);
    Lab_DBCreate = new QLabel(Panel_ConfigureDesktopDB);
    CBReadOnly = new QCheckBox(Panel_ConfigureDesktopDB);
    desktop->addWidget(RB_UseClientServerDB, 0, 0, 1, 2);
    desktop->addWidget(Btn_DBSelect, 1, 0);
    desktop->addWidget(Lab_DBSelect, 1, 1);
    desktop->addWidget(RdB_DBCreate, 2, 0, 1, 2);
    desktop->addWidget(Btn_DBCreate, 3, 0);
    desktop->addWidget(Lab_DBCreate, 3, 1);
    desktop->addWidget(CBReadOnly, 4, 0, 1, 2);
    // The column of the two path labels takes the spare width, so the speed buttons stay narrow
    // beside them.
    desktop->setColumnStretch(1, 1);
    box->addWidget(Panel_ConfigureDesktopDB);

    Panel_ConfigureClientServerDB = new QWidget(GBx_Database);
    auto* server = new QGridLayout(Panel_ConfigureClientServerDB);
    P2_LabConnectionsString = new QLabel(Panel_ConfigureClientServerDB);
    P2_EdtConnectionString = new QLineEdit(Panel_ConfigureClientServerDB);
    P2_LabConnectionsString->setBuddy(P2_EdtConnectionString);
    P2_BtnConnectionString = new QPushButton(Panel_ConfigureClientServerDB);
    P2_BtnTest = new QPushButton(Panel_ConfigureClientServerDB);
    server->addWidget(P2_LabConnectionsString, 0, 0, 1, 3);
    server->addWidget(P2_EdtConnectionString, 1, 0, 1, 3);
    server->addWidget(P2_BtnConnectionString, 2, 0);
    server->addWidget(P2_BtnTest, 2, 1);
    // The third column holds no button and takes the slack, which keeps the two buttons at the
    // left, while the label and the edit field span all three columns.
    server->setColumnStretch(2, 1);
    box->addWidget(Panel_ConfigureClientServerDB);
    layout->addWidget(GBx_Database);

    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setDefault(true);
    AddDatabaseMethodButtons(layout, {BtnOK, BtnCancel, ButtonHelp});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(Lb_Hint, "Lb_Hint");
    name(Edit_DBName, "Edit_DBName");
    name(Lb_DBName, "Lb_DBName");
    name(GBx_Database, "GBx_Database");
    name(RB_UseDesktopDB, "RB_UseDesktopDB");
    name(RB_UseConnectionString, "RB_UseConnectionString");
    name(Panel_ConfigureDesktopDB, "Panel_ConfigureDesktopDB");
    name(RB_UseClientServerDB, "RB_UseClientServerDB");
    name(Btn_DBSelect, "Btn_DBSelect");
    name(Lab_DBSelect, "Lab_DBSelect");
    name(RdB_DBCreate, "RdB_DBCreate");
    name(Btn_DBCreate, "Btn_DBCreate");
    name(Lab_DBCreate, "Lab_DBCreate");
    name(CBReadOnly, "CBReadOnly");
    name(Panel_ConfigureClientServerDB, "Panel_ConfigureClientServerDB");
    name(P2_LabConnectionsString, "P2_LabConnectionsString");
    name(P2_EdtConnectionString, "P2_EdtConnectionString");
    name(P2_BtnConnectionString, "P2_BtnConnectionString");
    name(P2_BtnTest, "P2_BtnTest");
    name(BtnOK, "BtnOK");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");

    // toggled fires for the button switched on and for the one switched off, so a change of choice
    // runs the handler twice. That does no harm, because SetPanels and SetState only derive their
    // result from the current check marks. Unlike clicked, toggled also reports changes made in
    // code, on which PrepareNode relies.
    connect(RB_UseDesktopDB, &QRadioButton::toggled, this, [this] { RB_UseDesktopDBClick(); });
    connect(RB_UseConnectionString, &QRadioButton::toggled, this, [this] { RB_UseConnectionStringClick(); });
    connect(RB_UseClientServerDB, &QRadioButton::toggled, this, [this] { OnChooseOptions(); });
    connect(RdB_DBCreate, &QRadioButton::toggled, this, [this] { OnChooseOptions(); });
    // Wraps a handler so that an exception ends in the application's handler instead of leaving
    // the slot, since Qt does not support exceptions thrown through its signal delivery. Handlers
    // called directly, as the tests do, still throw to their caller.
    const auto guarded = [this](void (TMethDatabaseCreateConnection::*Handler)()) {
        return [this, Handler] {
            try {
                (this->*Handler)();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    };
    connect(Btn_DBSelect, &TQuarvoSpeedButton::clicked, this,
            guarded(&TMethDatabaseCreateConnection::Btn_DBSelectClick));
    connect(Btn_DBCreate, &TQuarvoSpeedButton::clicked, this,
            guarded(&TMethDatabaseCreateConnection::Btn_DBCreateClick));
    connect(P2_BtnConnectionString, &QPushButton::clicked, this,
            guarded(&TMethDatabaseCreateConnection::P2_BtnConnectionStringClick));
    connect(P2_BtnTest, &QPushButton::clicked, this,
            guarded(&TMethDatabaseCreateConnection::P2_BtnTestClick));
    connect(BtnOK, &QPushButton::clicked, this, guarded(&TMethDatabaseCreateConnection::BtnOKClick));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });

    // Both dialogs are replaceable members. The click handlers test them before the call, and an
    // empty one counts as a cancelled dialog.
    OpenFileDialog = [](const QString& Filters, QString& FileName) {
        return ExecuteOpenDialog(Filters, FileName, QStringLiteral("DatabaseConnection"));
    };
    SaveFileDialog = [](const QString& FilterLine, QString& FileName) {
        return ExecuteSaveDialogFilter(FilterLine, FileName, QStringLiteral("DatabaseConnection"), false);
    };
}

TMethDatabaseCreateConnection::~TMethDatabaseCreateConnection() = default;

void TMethDatabaseCreateConnection::InitMethodForm()
{
    // These two texts are prompts and markers at once: a label that still shows its prompt means
    // that no file was chosen. They are kept in members because FormValues and the click handlers
    // compare the labels with them.
    FChooseDBFile = GetResStringInAngles(6126);
    FCreateDBFile = GetResStringInAngles(6128);
    for (auto [button, glyph] :
         {std::pair{Btn_DBSelect, kGlyphDBSelect}, std::pair{Btn_DBCreate, kGlyphDBCreate}}) {
        button->setIcon(QuarvoGlyphPairIcon(glyph));
        button->setIconSize(QSize(18, 18));
    }
    Lb_DBName->setText(GetResStringColon(7667));
    GBx_Database->setTitle(GetResString(7656));
    RB_UseDesktopDB->setText(GetResString(20930));
    RB_UseConnectionString->setText(GetResString(7666));
    RB_UseClientServerDB->setText(GetResStringCapitalized(7651));
    RdB_DBCreate->setText(GetResString(7652));
    CBReadOnly->setText(GetResString(1537));
    P2_LabConnectionsString->setText(GetResStringColon(7669));
    P2_BtnConnectionString->setText(GetResString(7670));
    P2_BtnTest->setText(GetResString(3073));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    Lab_DBSelect->setText(FChooseDBFile);
    Btn_DBSelect->setToolTip(FChooseDBFile);
    Lab_DBCreate->setText(FCreateDBFile);
    Btn_DBCreate->setToolTip(FCreateDBFile);
    FAddedNode = nullptr;
    RB_UseDesktopDB->setChecked(true);
    RB_UseClientServerDB->setChecked(true);
    RB_UseDesktopDB->setVisible(true);
    RB_UseConnectionString->setVisible(true);
    // Called explicitly because setChecked() emits toggled only on a change; a button that was
    // already checked would leave the panels and speed buttons as they were.
    SetPanels();
    SetState();
}

// BtnOKClick empties FCreatedByWindow before it accepts, so after a stored connection there is
// nothing to remove. Clearing the name here as well makes a second call harmless.
void TMethDatabaseCreateConnection::DoneMethodForm()
{
    // A file made for a connection that was never stored would be left
    // behind unnoticed.
    if (!FCreatedByWindow.isEmpty() && result() != QDialog::Accepted) {
        QFile::remove(FCreatedByWindow);
        FCreatedByWindow.clear();
    }
}

// Takes the mode as a parameter instead of reading FModus, because SetHelpCtrlClassMode shows the
// texts of a mode without switching the window to it.
void TMethDatabaseCreateConnection::ShowModeTexts(TDBDlgModus Modus)
{
    const bool create = Modus == Modus_Create;
    setWindowTitle(GetResString(create ? 7672 : 7679));
    Lb_Caption->setText(windowTitle());
    Lb_Hint->setText(GetResString(create ? 7673 : 7688));
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(create ? kMethodImageCreate : kMethodImageChange));
}

// A databases node selects create mode, the node of a closed database change mode. Any other node,
// a node without a database object or an open database gives false, and the mode and fields stay
// untouched.
bool TMethDatabaseCreateConnection::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (auto* databases = dynamic_cast<TYOMDB_Databases*>(node)) {
        // Set before the node is expanded, so the expansion already runs with the flag on. A
        // missing configuration is tolerated and the step skipped.
        if (TYClass_QuarvoConfig* config = QuarvoConfig())
            if (config->ConfigDatabase()) config->ConfigDatabase()->SetIgnoreDefaultDatabase(true);
        databases->TreeViewUI_ExpandNode(false);
        FDatabasesNode = databases;
        FModus = Modus_Create;
        ShowModeTexts(FModus);
        return true;
    }
    auto* dbNode = dynamic_cast<TYOMDB_Database*>(node);
    if (!dbNode || !dbNode->FDatabase) return false;
    // The key of an open database cannot change under its connection.
    if (dbNode->FDatabase->IsOpen()) return false;
    FDataBase = dbNode->FDatabase;
    FDBBefore = FDataBase->DatabaseName();
    // The settings are read under this derived name, not under the name shown in the field;
    // whether the database is a duplicate enters into the derivation.
    FOriName = ConnectionOriginalName(FDBBefore, FDataBase->DuplicateName);
    Edit_DBName->setText(FDBBefore);
    // Must come before the connection string is taken from Settings() and before the file database
    // check, since both are meant to see the parameters read here.
    FDataBase->YDODatabase()->YDO_GetIniParams(FOriName, false);
    FStoredConnection = ProtectedConnectionText(FDataBase->Settings()->ConnectionString());
    if (FDataBase->YDODatabase()->YDO_IsFileDataBase()) {
        const TYDO_ConnectionString params(FStoredConnection);
        RB_UseDesktopDB->setChecked(true);
        RB_UseClientServerDB->setChecked(true);
        Lab_DBSelect->setText(params.Value(u"Database"));
        // Only the word True, in upper or lower case, sets the box: "TRUE" checks it, while "1" or
        // an absent value leaves it clear.
        CBReadOnly->setChecked(
            params.Value(u"ReadOnly").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    } else {
        // Checking this button unchecks RB_UseDesktopDB, and the toggled signal then brings the
        // connection string panel to the front.
        RB_UseConnectionString->setChecked(true);
        P2_EdtConnectionString->setText(MaskedConnectionText(FStoredConnection));
        // The system and the server come first in the string.
        P2_EdtConnectionString->setCursorPosition(0);
    }
    FModus = Modus_Change;
    ShowModeTexts(FModus);
    return true;
}

// Both panels follow the one button RB_UseDesktopDB, so exactly one of them is shown, even if
// neither radio button were checked.
void TMethDatabaseCreateConnection::SetPanels()
{
    Panel_ConfigureDesktopDB->setVisible(RB_UseDesktopDB->isChecked());
    Panel_ConfigureClientServerDB->setVisible(!RB_UseDesktopDB->isChecked());
}

// Enables the speed button of the chosen option only: selecting a file for an existing database,
// creating one otherwise.
void TMethDatabaseCreateConnection::SetState()
{
    Btn_DBSelect->setEnabled(RB_UseClientServerDB->isChecked());
    Btn_DBCreate->setEnabled(!RB_UseClientServerDB->isChecked());
}

TConnectionFormValues TMethDatabaseCreateConnection::FormValues() const
{
    TConnectionFormValues values;
    values.Modus = FModus;
    values.DBBefore = FDBBefore;
    // FDataBase is null in create mode, which gives false here.
    values.DuplicateName = FDataBase && FDataBase->DuplicateName;
    values.NameText = Edit_DBName->text();
    values.DesktopDB = RB_UseDesktopDB->isChecked();
    values.UseExisting = RB_UseClientServerDB->isChecked();
    // A label still showing its prompt leaves the file empty, so the rules never receive the
    // prompt text as a path. With "C:/data/a.db" in the label, SelectedFile becomes that path.
    if (Lab_DBSelect->text() != FChooseDBFile) values.SelectedFile = Lab_DBSelect->text();
    if (Lab_DBCreate->text() != FCreateDBFile) values.CreatedFile = Lab_DBCreate->text();
    values.ReadOnly = CBReadOnly->isChecked();
    values.ConnectionText = EnteredConnection();
    return values;
}

// Without a stored string the typed text is returned as it stands, trimmed. With one, a field
// reading "User_Name=x;Password=***" yields the same string with the stored password in place of
// the mask, while a newly typed password is kept. The stored secret is in its protected form, so
// callers that need it in clear pass the result through ClearConnectionText.
QString TMethDatabaseCreateConnection::EnteredConnection() const
{
    const QString typed = P2_EdtConnectionString->text().trimmed();
    return FStoredConnection.isEmpty() ? typed : KeepStoredSecrets(typed, FStoredConnection);
}

// Returns true when the check passed and nothing was shown, false after a refusal. The focus moves
// after the message is closed, and a result that names neither field leaves it where it was.
bool TMethDatabaseCreateConnection::ShowRefusal(const TConnectionCheckResult& Result)
{
    if (Result.Passed()) return true;
    ShowMessageDlgResFmt(Result.MessageID, Result.Args, Result.Kind, ConnectionMessageCaption(FModus));
    switch (Result.Focus) {
    case TConnectionCheckResult::Focus_Name: Edit_DBName->setFocus(); break;
    case TConnectionCheckResult::Focus_Connection: P2_EdtConnectionString->setFocus(); break;
    default: break;
    }
    return false;
}

// FDBName and FEnterpriseCon are set before the rules decide, so they hold the entered values even
// after a refusal; P2_BtnTestClick and the messages of BtnOKClick read them from here.
bool TMethDatabaseCreateConnection::FormCheck()
{
    const TYClass_Databases* databases = QuarvoDatabases();
    // Without a database list no name counts as in use.
    const TConnectionNameInUse inUse = databases ? ConnectionNameInUseOf(*databases)
                                                 : TConnectionNameInUse([](const QString&) { return false; });
    const TConnectionFormValues values = FormValues();
    FDBName = values.DBName();
    FEnterpriseCon = values.EnterpriseCon();
    // The leading :: reaches the free function of the rules, which the member of the same name
    // would otherwise hide.
    return ShowRefusal(::FormCheck(values, inUse));
}

void TMethDatabaseCreateConnection::WriteRegistry()
{
    ::WriteRegistry(FormValues(), FDataBase);
}

void TMethDatabaseCreateConnection::Btn_DBSelectClick()
{
    // The prompt is replaced by an empty name, so the dialog starts without a file. Cancelling
    // leaves the label as it was.
    QString file = Lab_DBSelect->text() == FChooseDBFile ? QString() : Lab_DBSelect->text();
    if (OpenFileDialog && OpenFileDialog(DesktopDBOpenFilter(), file)) Lab_DBSelect->setText(file);
}

void TMethDatabaseCreateConnection::Btn_DBCreateClick()
{
    QString file;
    if (!SaveFileDialog || !SaveFileDialog(GetResString(DesktopDBCreateFormat().FileFilterResID), file)) {
        Lab_DBCreate->setText(FCreateDBFile);
        return;
    }
    Lab_DBCreate->setText(file);
    try {
        CreateNewDesktopDatabase(file);
    } catch (...) {
        // The label was set before the creation, so it must go back to the prompt, or FormValues
        // would report a file that could not be made. The exception travels on to whoever called
        // the handler.
        Lab_DBCreate->setText(FCreateDBFile);
        throw;
    }
    // Only the last file made is kept for the connection.
    if (!FCreatedByWindow.isEmpty() && FCreatedByWindow != file) QFile::remove(FCreatedByWindow);
    FCreatedByWindow = file;
}

void TMethDatabaseCreateConnection::P2_BtnConnectionStringClick()
{
    // The editor works on clear text, so the stored secret is merged in first and then
    // unprotected. An unchanged result returns early and leaves both the field and
    // FStoredConnection alone.
    const QString clear = ClearConnectionText(EnteredConnection());
    const QString edited = EditConnectionStringDlg(clear);
    if (edited == clear) return;
    // The field shows the mask; the edited secret waits protected in
    // memory, as a stored one does.
    FStoredConnection = ProtectedConnectionText(edited);
    // The mask is only meaningful together with the FStoredConnection set just before: the next
    // EnteredConnection takes the secret from there. This holds in create mode too, where the
    // stored string is empty until the first edit.
    P2_EdtConnectionString->setText(MaskedConnectionText(edited));
    P2_EdtConnectionString->setCursorPosition(0);
}

void TMethDatabaseCreateConnection::P2_BtnTestClick()
{
    // Besides checking, this call fills the FDBName and FEnterpriseCon used below, so it cannot be
    // left out or moved behind the test.
    if (!FormCheck()) return;
    // The clear secret lives only in memory, for this open.
    if (RunConnectionTest(FDBName, ClearConnectionText(FEnterpriseCon)))
        ShowMessageDlgResFmt(3074, {}, mtInformation, 3073);
}

// Each early return leaves the window open with its entries, and so does an exception from
// storing, because accept() comes last.
void TMethDatabaseCreateConnection::BtnOKClick()
{
    if (!FormCheck()) return;
    const TConnectionFormValues values = FormValues();
    TYClass_Databases* databases = QuarvoDatabases();
    if (!databases) return;
    if (FModus == Modus_Change) {
        ::WriteRegistry(values, FDataBase);
        if (FDataBase && databases->FindDataBase(values.DBName())) {
            ApplyChangedConnection(values, *FDataBase);
            if (TYOM_Elementar* node = YOMClass()) {
                node->TreeViewUI_RefreshNodeName();
                node->TreeViewUI_RefreshImage();
            }
        }
        ShowMessageDlgResFmt(3075, {TY_Variant(FDBName)}, mtInformation, 7679);
    } else {
        CreateConnection(values, *databases, [this, databases](TYClass_Database& Database) {
            // The tree node is made from the database's position in the list, so the database has
            // to be in the list when this runs. The node is remembered for ExecuteModalOK.
            if (FDatabasesNode) FAddedNode = FDatabasesNode->AddNewDB(databases->IndexOf(&Database));
        });
        ShowMessageDlgResFmt(3070, {TY_Variant(FDBName)}, mtInformation, 7672);
    }
    // From here the file belongs to the stored connection. An exception further up skips this
    // line, so the file stays marked for removal if the user then cancels.
    FCreatedByWindow.clear();
    accept();
}

// FAddedNode is set only when a connection was created through the databases node; after a change
// it is null and the selection stays, but the tree is asked to take the focus in both cases.
void TMethDatabaseCreateConnection::ExecuteModalOK(bool& TreeFocus)
{
    if (FAddedNode) FAddedNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

// Change mode has one help page; in create mode the page follows the chosen kind of connection, so
// it can differ between two calls.
qint32 TMethDatabaseCreateConnection::GetHelpID() const
{
    if (FModus == Modus_Change) return 575;
    return RB_UseDesktopDB->isChecked() ? 1072 : 1062;
}

// Fills the window with sample values for showing it without a real node. Modes 1 and 2 show the
// create texts, 2 with the connection string panel in front; any other value shows the change
// texts. FModus is not touched, so the texts alone do not tell which mode the window works in.
void TMethDatabaseCreateConnection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    RB_UseDesktopDB->setVisible(true);
    RB_UseConnectionString->setVisible(true);
    Edit_DBName->setText(QStringLiteral("Quarvo-Database 1"));
    P2_EdtConnectionString->setText(QStringLiteral(
        "DriverID=Ora;Password=***;User_Name=quarvo;Database=dbserver:1521/QUARVO;CharacterSet=UTF8"));
    P2_EdtConnectionString->setCursorPosition(0);
    if (HelpCtrlClassMode == 1 || HelpCtrlClassMode == 2) {
        ShowModeTexts(Modus_Create);
        if (HelpCtrlClassMode == 2) RB_UseConnectionString->setChecked(true);
    } else {
        ShowModeTexts(Modus_Change);
    }
}
