/*
 * Lets a user edit database tables in a grid, where posting a row writes it to the database
 * straight away. A derived class describes its tables in FTables; OpenTables checks and loads
 * them, builds the grid and hooks RecordPost and BeforeDeleteRecord into it, and SetupViews
 * arranges the columns. WBChange remembers that something was written, and CanDestroyMethod then
 * reloads the dictionary named in the constructor. The VEKT windows put a page for choosing the
 * source database in front, while the MOSN window goes directly to the grid. The grid points to
 * the tables, so it has to be deleted before them.
 */
#include "commands/customer/Meth_CustomerTableEditors.h"

#include "commands/customer/CustomerSourceDatabase.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"
#include "ui/main/TYOMSY_System.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One column of an edited table, written as a row of literals. The order of the rows gives the
// field index used later, for example in GetValue(0) and FieldList, so a column inserted in the
// middle shifts those numbers.
struct TEditorField {
    const char* Name;
    const char* Type;
    quint8 Length;
    const char* Long;
    const char* Format;
    const char* Dictionary;
    quint32 Options;
    quint16 Number;
};

constexpr quint32 EditorReadOnly = 0x4000;
constexpr quint32 EditorRequired = 32;
// The value contains the bit 0x20, which is EditorRequired (32), so a drop-down column carries the
// required bit as well.
constexpr quint32 EditorDropDown = 0x20060;

// Builds an empty table in memory whose fields follow the given list. Nothing is read here;
// OpenTables checks the definition against the database and fills the table. The caller holds the
// table through the returned pointer, and raw pointers such as AddTab depend on that.
QuarvoPtr<TYClass_Table> EditorTable(const QString& Descriptor, const QString& DisplayName, quint16 Language,
                                     std::initializer_list<TEditorField> Fields)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_TableStructure* structure = table->GetTableStructure();
    structure->Description()->SetTab_Desc(Descriptor);
    structure->Description()->SetDisplayNameCLDefault(DisplayName);
    structure->Description()->SetTab_Type(24);
    structure->Description()->SetTab_Language(Language);
    for (const TEditorField& f : Fields) {
        // The long names contain umlauts such as in "Kürzel" and are read as UTF-8; read as
        // Latin-1 the letter would turn into two wrong characters. The other texts are plain
        // ASCII.
        TYClass_FieldDef* def =
            structure->FieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                             f.Length, 0, f.Number, f.Options, QString::fromUtf8(f.Long));
        def->SetField_Fmt(QString::fromLatin1(f.Format));
        def->SetField_Dic(QString::fromLatin1(f.Dictionary));
    }
    return table;
}

// The button belongs to the bar. The object name is set so that the button can be found by name.
QToolButton* EditorToolButton(QToolBar* Bar, const char* Name, qint32 Image,
                              const std::function<void()>& Action)
{
    auto* button = new QToolButton(Bar);
    button->setObjectName(QString::fromLatin1(Name));
    button->setIcon(QuarvoImages(qil_Toolbar).Icon(Image));
    Bar->addWidget(button);
    // Action is copied into the connection, so the caller's function object may go out of scope.
    // Errors end in the error dialog, because they must not leave a Qt slot.
    QObject::connect(button, &QToolButton::clicked, Bar, [Action] {
        try {
            Action();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    return button;
}

}  // namespace

// ---- The shared design ---------------------------------------------------------

TMeth_CustomerTableEditor::TMeth_CustomerTableEditor(QWidget* Parent, quint32 CaptionResID,
                                                     const QString& Dictionary, bool SaveButton)
    : TQuarvoMethodForm(Parent), FCaptionResID(CaptionResID), FDictionary(Dictionary)
{
    // Lays out the editing page without a grid: PNGrid stays an empty frame until OpenTables puts
    // EditGrid into it. The outer layout has to remain a QVBoxLayout, since the VEKT constructor
    // casts it back to that type and inserts its own panels above.
    auto* layout = new QVBoxLayout(this);
    FEditPage = new QWidget(this);
    FEditPage->setObjectName(QStringLiteral("EditPage"));
    auto* page = new QVBoxLayout(FEditPage);
    page->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(FEditPage);
    bar->setObjectName(QStringLiteral("ToolBar"));
    // Wraps a grid method without arguments into a button action. EditGrid is looked up at the
    // time of the click and not now, because it does not exist yet and OpenTables may replace it.
    // Call is captured by value, as the parameter is gone when the button is clicked.
    const auto grid = [this](void (TQuarvoCxGrid::*Call)()) {
        return [this, Call] {
            if (EditGrid) (EditGrid->*Call)();
        };
    };
    TBtn_TopDS = EditorToolButton(bar, "TBtn_TopDS", 53, grid(&TQuarvoCxGrid::GotoFirst));
    TBtn_PrevDS = EditorToolButton(bar, "TBtn_PrevDS", 10, grid(&TQuarvoCxGrid::GotoPrev));
    TBtn_NextDS = EditorToolButton(bar, "TBtn_NextDS", 11, grid(&TQuarvoCxGrid::GotoNext));
    TBtn_BottomDS = EditorToolButton(bar, "TBtn_BottomDS", 54, grid(&TQuarvoCxGrid::GotoLast));
    TBtn_Insert = EditorToolButton(bar, "TBtn_Insert", 33, grid(&TQuarvoCxGrid::InsertRecord));
    TBtn_Delete = EditorToolButton(bar, "TBtn_Delete", 52, grid(&TQuarvoCxGrid::DeleteRecord));
    // The VEKT windows ask for this button and the MOSN window does not.
    if (SaveButton)
        TBtn_Save = EditorToolButton(bar, "TBtn_Save", 43, [this] {
            if (EditGrid) EditGrid->PostDataEdit();
        });
    TBtn_Search = EditorToolButton(bar, "TBtn_Search", 109, grid(&TQuarvoCxGrid::Search_Start));
    TBtn_SearchAgain = EditorToolButton(bar, "TBtn_SearchAgain", 110, grid(&TQuarvoCxGrid::Search_Next));
    page->addWidget(bar);
    PNGrid = new QWidget(FEditPage);
    PNGrid->setObjectName(QStringLiteral("PNGrid"));
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(0, 0, 0, 1);
    page->addWidget(PNGrid, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(GetResString(1659), FEditPage);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    page->addLayout(buttons);
    layout->addWidget(FEditPage, 1);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // An edit still open in the grid is posted first; closing the window before that would
        // skip the write.
        if (EditGrid) EditGrid->PostDataEdit();
        done(QDialog::Accepted);
    });
}

// As a child of PNGrid the grid would otherwise be deleted by the QWidget destructor, which runs
// after the members, FTables among them, are destroyed.
TMeth_CustomerTableEditor::~TMeth_CustomerTableEditor()
{
    // The grid shows the tables: it goes before them.
    delete EditGrid;
    EditGrid = nullptr;
}

void TMeth_CustomerTableEditor::DoneMethodForm()
{
    delete EditGrid;
    // OpenTables, the buttons and CanDestroyMethod take a null EditGrid as "no grid", so the
    // pointer must not keep the deleted address.
    EditGrid = nullptr;
}

// Finds the description that belongs to a table the grid reports, by comparing addresses. Returns
// null for a foreign table. The result points into FTables and is valid until that list changes.
const TMeth_CustomerTableEditor::TEditedTable*
TMeth_CustomerTableEditor::EditedTableOf(const TYClass_Table* Table) const
{
    for (const TEditedTable& t : FTables)
        if (t.Data.get() == Table) return &t;
    return nullptr;
}

// Without a database or link it returns and leaves the window without a grid. DBTable of the
// entries must already carry the owner prefix, because it is used as it stands for the check, for
// reading and later for writing.
void TMeth_CustomerTableEditor::OpenTables()
{
    TYClass_Database* database = EditDatabase();
    if (!database || !database->YDODatabase()) return;
    TYDOBASDatabase& link = *database->YDODatabase();
    // The tables are checked in a loop of their own before the first one is read, so a mismatch
    // raises while none of them has been loaded anew.
    for (TEditedTable& t : FTables) {
        // The check works on a copy of the field definitions, so the table's own definitions are
        // not handed to it.
        auto check = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        check->AssignClass(t.Data->GetTableStructure()->FieldDefs());
        link.CheckTableInDB(t.DBTable, tddl_Check, {}, DDLCommandOption(ctopt_RaiseException), check.get());
    }
    for (TEditedTable& t : FTables) {
        QString sql, paramSql;
        link.YDO_CreateSimpleSelect(t.DBTable, false, sql, paramSql, t.OrderBy, QString(),
                                    QStringLiteral("*"));
        link.ReadTableContent(sql, *t.Data, 0);
    }
    // A grid from an earlier call is replaced. The events are set before SetupViews and
    // BeginDataEdit, so editing cannot begin while posts and deletes have no handler.
    delete EditGrid;
    EditGrid = new TQuarvoCxGrid(PNGrid);
    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    PNGrid->layout()->addWidget(EditGrid);
    EditGrid->Events.YGrid_OnRecordPost = [this](TQuarvoCxTableView*, TYClass_Table* Table,
                                                 TYClass_Record* Record, TQuarvoRecord_PostType PostType) {
        RecordPost(Table, Record, PostType);
    };
    EditGrid->Events.YGrid_OnBeforeDeleteRecord = [this](TQuarvoCxTableView*, TYClass_Table* Table,
                                                         TYClass_Record* Record, bool& Allow) {
        // The result decides whether the grid may remove the row. The database delete happens
        // inside this call, that is, before the row disappears from the screen.
        Allow = BeforeDeleteRecord(Table, Record);
    };
    SetupViews();
    EditGrid->BeginDataEdit();
}

// Converts the text held in a record to the type to bind. In a field of type N, "42" becomes the
// integer 42, while in another field it stays the text "42".
QVariant TMeth_CustomerTableEditor::DBValue(const TYClass_Record& Record, int Field)
{
    const QString text = Record.GetValue(Field);
    const auto* defs = static_cast<const TYClass_TableStructure*>(Record.GetTableStructure());
    const bool number = defs && defs->FieldDefs()->Field(Field)->Field_Type() == QStringLiteral("N");
    // An empty text becomes a null value that still has a type, so the database receives NULL and
    // not 0 or an empty string.
    if (text.isEmpty()) return QVariant(QMetaType(number ? QMetaType::Int : QMetaType::QString));
    return number ? QVariant(text.toInt()) : QVariant(text);
}

// Called by the grid when a row is finished. An insert is written without a question, a change
// after a confirmation, and a refused change is undone from the database. If a write raises, the
// lines at the end are skipped and the record is not marked as read.
void TMeth_CustomerTableEditor::RecordPost(TYClass_Table* Table, TYClass_Record* Record,
                                           TQuarvoRecord_PostType PostType)
{
    const TEditedTable* edited = EditedTableOf(Table);
    TYClass_Database* database = EditDatabase();
    if (!edited || !Record || !database) return;
    TYDOBASDatabase& link = *database->YDODatabase();
    const TYClass_FieldDefs* fields = Table->GetTableStructure()->FieldDefs();
    const int key = fields->FindFieldIndex(edited->KeyField);
    bool sent = false;
    if (PostType == RecordPost_Insert) {
        // The key comes from the free-ID insert, which takes the next one
        // again when another user took it first.
        QStringList names, binds;
        QVariantMap values;
        // The statement names the key column like the others, but its value is left out of the map
        // because InsertWithFreeID supplies it. For MITARBEITER this gives (PID, KURZNAME, ...)
        // VALUES (:PID, :KURZNAME, ...) with no PID in values.
        for (int i = 0; i < fields->Count(); ++i) {
            const QString name = fields->Field(i)->Field_Name();
            names << name;
            binds << QLatin1Char(':') + name;
            if (i != key) values.insert(name, DBValue(*Record, i));
        }
        const QString sql = QStringLiteral("INSERT INTO ") + edited->DBTable + QStringLiteral(" (") +
                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            binds.join(QStringLiteral(", ")) + QLatin1Char(')');
        const qint32 id = link.InsertWithFreeID(edited->DBTable, edited->KeyField, sql, values);
        // The record in the grid must get the key that was really used; later updates, reloads and
        // deletes find the row by it.
        Record->SetValueInt(key, id);
        // Gives a derived class the new key. The MOSN window collects it to know which rows may be
        // deleted again.
        RecordInserted(*edited, id);
        sent = true;
    } else if (AskMessageDlgRes(1685, FCaptionResID, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                mtConfirmation) == mrYes) {
        link.IDCMD_RecordActionExecute(tecmd_update, *Record, *fields, edited->KeyField, edited->DBTable);
        sent = true;
    } else {
        // Nothing was written: the grid shows what the database holds.
        ReloadRecord(*edited, *Record);
    }
    // Reached by the three outcomes: after an insert, an update or a reload the record agrees with
    // the database again, except when the reload found no row.
    Record->SetRecordState(trst_read);
    NoteChange(sent);
    if (EditGrid) EditGrid->DataChanged();
}

// Overwrites a record with the stored row of the same key, to take back a change the user did not
// confirm.
void TMeth_CustomerTableEditor::ReloadRecord(const TEditedTable& Table, TYClass_Record& Record)
{
    TYDOBASDatabase& link = *EditDatabase()->YDODatabase();
    const TYClass_FieldDefs* fields = Table.Data->GetTableStructure()->FieldDefs();
    const int key = fields->FindFieldIndex(Table.KeyField);
    auto stored = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The helper table gets the same field definitions in the same order, so index i means the
    // same column in both records when they are copied.
    stored->GetTableStructure()->FieldDefs()->AssignClass(fields);
    QString sql, paramSql;
    link.YDO_CreateSimpleSelect(Table.DBTable, false, sql, paramSql, QString(),
                                Table.KeyField + QStringLiteral(" = :KEY"),
                                {{QStringLiteral("KEY"), Record.GetValueInt(key)}}, QStringLiteral("*"));
    // Runs the variant of the statement with the :KEY parameter and binds the key again.
    // OpenTables uses the other variant, as it has no condition.
    link.ReadTableContent(paramSql, {{QStringLiteral("KEY"), Record.GetValueInt(key)}}, *stored, 0);
    // The row may be gone, for example deleted by another user. The record then keeps what the
    // user typed.
    if (stored->GetRecordCount() == 0) return;
    for (int i = 0; i < fields->Count(); ++i)
        Record.SetValue(i, stored->GetRecord(0)->GetValue(i));
}

// Deletes the one row with the record's key and asks nothing. Checks such as "created in this
// session" are the task of the BeforeDeleteRecord methods that call it.
void TMeth_CustomerTableEditor::DeleteFromDatabase(const TEditedTable& Table, TYClass_Record& Record)
{
    EditDatabase()->YDODatabase()->IDCMD_RecordActionExecute(
        tecmd_delete, Record, *Table.Data->GetTableStructure()->FieldDefs(), Table.KeyField, Table.DBTable);
}

// Returning false keeps the row in the grid. If the delete raises, WBChange is not set and true is
// not returned.
bool TMeth_CustomerTableEditor::BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record)
{
    const TEditedTable* edited = EditedTableOf(Table);
    if (!edited || !Record || !EditDatabase()) return false;
    DeleteFromDatabase(*edited, *Record);
    WBChange = true;
    return true;
}

bool TMeth_CustomerTableEditor::CanDestroyMethod()
{
    // Must come first: posting an open edit can lead to RecordPost and a write, and the test of
    // WBChange below has to see it.
    if (EditGrid) EditGrid->PostDataEdit();
    if (WBChange && EditDatabase()) {
        // The dictionary is unloaded before it is loaded from the edited database, so the old
        // entries are not kept. WBChange is cleared last; if the loading raises, the next attempt
        // to close tries again.
        if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
            registration->UnLoadDictionary(FDictionary);
        DICTIONARY_LoadDictionary(*EditDatabase(), FDictionary, 0);
        WBChange = false;
    }
    return true;
}

// ---- The VEKT members' database page -------------------------------------------

TMeth_VEKT_TableEditor::TMeth_VEKT_TableEditor(QWidget* Parent, quint32 CaptionResID,
                                               const QString& Dictionary, qint32 Image, quint32 HelpResID,
                                               quint32 EditHelpResID, const QStringList& NeededTables)
    : TMeth_CustomerTableEditor(Parent, CaptionResID, Dictionary, true), FImage(Image), FHelpResID(HelpResID),
      FEditHelpResID(EditHelpResID), FNeededTables(NeededTables)
{
    // The base constructor has already added FEditPage. The inserts at 0 and 1 give the order
    // header, database page, editing page; of the two pages one is shown at a time.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    PanHeader = new QWidget(this);
    PanHeader->setObjectName(QStringLiteral("PanHeader"));
    auto* head = new QHBoxLayout(PanHeader);
    Image1 = new QLabel(PanHeader);
    Image1->setFixedSize(48, 48);
    LBHelp = new QLabel(PanHeader);
    LBHelp->setWordWrap(true);
    head->addWidget(Image1);
    head->addWidget(LBHelp, 1);
    layout->insertWidget(0, PanHeader);
    PanDBSelect = new QWidget(this);
    PanDBSelect->setObjectName(QStringLiteral("PanDBSelect"));
    auto* select = new QVBoxLayout(PanDBSelect);
    LBDB = new QLabel(PanDBSelect);
    select->addWidget(LBDB);
    DBListView = new TQuarvoCxTreeList(PanDBSelect);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    select->addWidget(DBListView, 1);
    auto* buttons = new QHBoxLayout;
    BtnDBOk = new QPushButton(PanDBSelect);
    BtnDBOk->setObjectName(QStringLiteral("BtnDBOk"));
    ButtonCancel = new QPushButton(PanDBSelect);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(BtnDBOk);
    buttons->addWidget(ButtonCancel);
    select->addLayout(buttons);
    layout->insertWidget(1, PanDBSelect, 1);
    // The selection signal also covers moves with the keyboard. The handler may open a database or
    // show a message, so its errors go to the error dialog.
    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] {
        try {
            DBListViewClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnDBOk, &QPushButton::clicked, this, [this] {
        try {
            BtnDBOkClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
}

// Brings the window back to the page for choosing a database. DoneMethodForm has to release the
// old source before this runs again, since QuellDB is set to null here without being released.
void TMeth_VEKT_TableEditor::InitMethodForm()
{
    setWindowTitle(GetResString(FCaptionResID));
    Image1->setPixmap(QuarvoImages(qil_Methods).Pixmap(FImage));
    LBHelp->setText(GetResString(FHelpResID));
    LBDB->setText(GetResString(2054));
    BtnDBOk->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    BtnDBOk->setEnabled(false);
    DBListView->clear();
    // The columns are removed before one is added, so a second initialization does not end up with
    // two.
    DBListView->setColumnCount(0);
    DBListView->AddColumn(QString(), 300);
    PanDBSelect->show();
    FEditPage->hide();
    WBChange = false;
    QuellDB = nullptr;
}

// Fills the list of possible sources and accepts whatever node was selected, because the user
// chooses the database on the page itself.
bool TMeth_VEKT_TableEditor::PrepareNode()
{
    ListCustomerSourceDatabases(*DBListView);
    return true;
}

void TMeth_VEKT_TableEditor::CloseQuellDB()
{
    ReleaseCustomerSourceDatabase(QuellDB);
}

// When no database is picked the method ends without looking for tables. Otherwise QuellDB is the
// picked one, and OK depends on whether it contains the tables this window edits.
void TMeth_VEKT_TableEditor::DBListViewClick()
{
    if (!PickCustomerSourceDatabase(*DBListView, QuellDB)) return;
    bool all = true;
    // The search stops asking the database after the first missing table. The message therefore
    // names the whole list of needed tables and not the missing ones.
    for (const QString& t : FNeededTables)
        all = all && QuellDB->YDODatabase()->TableInDBExists(QuellDB->YDODatabase()->GetDBOwner() + t);
    BtnDBOk->setEnabled(all);
    if (!all)
        ShowMessageDlg(GetResStringFmt(2958, {FNeededTables.join(QLatin1Char(','))}), windowTitle(),
                       mtInformation);
}

// Switches from the first page to the second and opens the tables of the chosen database. The
// pages are switched first, so if OpenTables raises, the editing page stays visible without its
// new grid.
void TMeth_VEKT_TableEditor::BtnDBOkClick()
{
    if (!QuellDB) return;
    LBHelp->setText(GetResString(FEditHelpResID));
    PanDBSelect->hide();
    FEditPage->show();
    // The part after the last dot is taken before the owner is put in front, so a second run does
    // not double the prefix: both FIRMEN and X.FIRMEN lead to FIRMEN.
    for (TEditedTable& t : FTables)
        t.DBTable = QuellDB->YDODatabase()->GetDBOwner() + t.DBTable.section(QLatin1Char('.'), -1);
    OpenTables();
}

// The base method would post to the grid and reload the dictionary, which makes sense only after
// tables were opened. isVisibleTo asks for the panel's own state, so the answer is right even when
// the window itself is hidden.
bool TMeth_VEKT_TableEditor::CanDestroyMethod()
{
    // Closing from the database page changes nothing.
    if (PanDBSelect->isVisibleTo(this) || !EditGrid) return true;
    return TMeth_CustomerTableEditor::CanDestroyMethod();
}

// The grid goes first and the database second, because the grid's handlers write through that
// database.
void TMeth_VEKT_TableEditor::DoneMethodForm()
{
    TMeth_CustomerTableEditor::DoneMethodForm();
    CloseQuellDB();
}

// ---- MOSN clients ----------------------------------------------------------------

TMeth_MOSN_Adressen::TMeth_MOSN_Adressen(QWidget* Parent)
    : TMeth_CustomerTableEditor(Parent, 9014, QStringLiteral("LBAUFGEB"), false)
{
    setObjectName(QStringLiteral("Meth_MOSN_Adressen"));
    PNGrid->layout()->setContentsMargins(3, 3, 3, 4);
    resize(1000, 500);
}

// Builds the table description anew at each initialization, with no rows and no session keys. The
// grid must be gone by then, which DoneMethodForm sees to, because clearing FTables releases the
// table it shows.
void TMeth_MOSN_Adressen::InitMethodForm()
{
    setWindowTitle(GetResString(9014));
    WBChange = false;
    SearchStr.clear();
    AddedIDs.clear();
    FTables.clear();
    // The four parts are the table name, the key column, the column to sort by and the table in
    // memory. The name has no owner yet; InitAfterShow adds it.
    FTables.push_back({QStringLiteral("LX_AUFGEB"), QStringLiteral("AUFGEB"), QStringLiteral("FIRMA"),
                       EditorTable(QStringLiteral("MOSN$ADD"), QStringLiteral("Adressen"), 1,
                                   {{"AUFGEB", "N", 6, "ID", "", "", EditorReadOnly, 1},
                                    {"ANREDE", "C", 10, "Anrede", "", "", 0, 2},
                                    {"FIRMA_DDR", "C", 50, "Firma (DDR)", "15", "", 0, 2},
                                    {"FIRMA", "C", 50, "Name oder Firma", "25", "", EditorRequired, 3},
                                    {"LAND", "C", 3, "Land", "", "", 0, 4},
                                    {"PLZ", "C", 5, "Postleitzahl", "", "", 0, 5},
                                    {"ORT", "C", 40, "Ort", "15", "", 0, 6},
                                    {"STRASSE", "C", 50, "Strasse und Hausnummer", "25", "", 0, 7},
                                    {"VORWAHL", "C", 6, "Vorwahl", "", "", 0, 8},
                                    {"TELEFON", "C", 10, "Telefon", "", "", 0, 9}})});
    // Points to the table owned by FTables, so it has to be set again whenever that list is
    // rebuilt.
    AddTab = FTables[0].Data.get();
}

// Opens the grid once the window is shown. Without a database link the window stays empty, with no
// message from here.
void TMeth_MOSN_Adressen::InitAfterShow()
{
    if (!Database || !Database->YDODatabase()) return;
    // Written from the plain name and not from the previous value, so a repeated call does not add
    // the owner twice.
    FTables[0].DBTable = Database->YDODatabase()->GetDBOwner() + QStringLiteral("LX_AUFGEB");
    OpenTables();
}

void TMeth_MOSN_Adressen::SetupViews()
{
    TQuarvoCxTableView* view = EditGrid->QuarvoRootLevelView();
    view->Initialize(AddTab, true);
    view->TableView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TMeth_MOSN_Adressen::RecordInserted(const TEditedTable& Table, qint32 Key)
{
    Q_UNUSED(Table);
    // Kept as text because BeforeDeleteRecord compares it with the text of field 0: key 57 is
    // stored as "57".
    AddedIDs << QString::number(Key);
}

// Stricter than the base method: a row can be deleted if its key was given out by this window
// since the last InitMethodForm. Other addresses may already be in use elsewhere, and for them the
// user gets a message.
bool TMeth_MOSN_Adressen::BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record)
{
    if (!Record || Table != AddTab) return false;
    const QString id = Record->GetValue(0);
    if (!AddedIDs.contains(id)) {
        ShowMessageDlg(
            QStringLiteral("Sie können nur Datensätze löschen, welche Sie selbst in dieser Sitzung "
                           "angelegt haben."),
            GetResString(9014), mtInformation);
        return false;
    }
    DeleteFromDatabase(FTables[0], *Record);
    WBChange = true;
    // Comes after the delete. If that raises, the key stays in the list and the user can try
    // again.
    AddedIDs.removeAll(id);
    return true;
}

// ---- VEKT companies and addresses -----------------------------------------------

TMeth_VEKT_Adressen::TMeth_VEKT_Adressen(QWidget* Parent)
    : TMeth_VEKT_TableEditor(Parent, 7576, QStringLiteral("BL30004"), 90, 7578, 7579,
                             {QStringLiteral("FIRMEN"), QStringLiteral("ADRESSEN")})
{
    setObjectName(QStringLiteral("Meth_VEKT_Adressen"));
    // FTables is filled in the constructor and not in InitMethodForm, so the table objects and the
    // two pointers below stay the same for the life of the window. Index 0 is the companies and
    // index 1 the addresses; BeforeDeleteRecord relies on it.
    FTables.push_back(
        {QStringLiteral("FIRMEN"), QStringLiteral("FID"), QStringLiteral("FIRMENNAME"),
         EditorTable(QStringLiteral("VEKT$ADD"), QStringLiteral("FIRMEN"), 12,
                     {{"FID", "N", 6, "FID", "", "", 0, 1},
                      {"KURZNAME", "C", 50, "Kürzel", "15", "", 0, 2},
                      {"FIRMENNAME", "C", 255, "Firmenname", "70", "", EditorRequired, 3},
                      {"KLASSIFI", "C", 8, "Klassifikation", "20", "BL55817", EditorDropDown, 4}})});
    // The key is ID, while FID, field 0, links an address to its company. Rows are sorted by TYP.
    FTables.push_back({QStringLiteral("ADRESSEN"), QStringLiteral("ID"), QStringLiteral("TYP"),
                       EditorTable(QStringLiteral("VEKT$ADD"), QStringLiteral("ADRESSEN"), 12,
                                   {{"FID", "N", 6, "FID", "", "", 0, 1},
                                    {"ID", "N", 6, "Lfd Nr.", "", "", 0, 2},
                                    {"TYP", "C", 8, "Typ", "20", "BL55897", EditorDropDown, 3},
                                    {"ORT", "C", 50, "Ort", "20", "", 0, 4},
                                    {"LAND", "C", 20, "Land", "", "", 0, 5},
                                    {"PLZ", "C", 8, "PLZ", "", "", 0, 6},
                                    {"STRASSE", "C", 30, "Strasse", "", "", 0, 7},
                                    {"NR", "C", 10, "Nr", "", "", 0, 8}})});
    DataFirmen = FTables[0].Data.get();
    DataAdressen = FTables[1].Data.get();
}

void TMeth_VEKT_Adressen::SetupViews()
{
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
        for (const char* d : {"BL55817", "BL55897"}) {
            // The try block is inside the loop, so a failure with the first dictionary does not
            // keep the second from being loaded. Errors of other types still leave the method.
            try {
                registration->LoadStreamDictionary(QString::fromLatin1(d));
            } catch (const EQuarvoError&) {
                // Without its dictionary the column takes any text.
            }
        }
    TQuarvoCxTableView* companies = EditGrid->QuarvoRootLevelView();
    companies->Initialize(DataFirmen, true);
    // Field indexes count from 0, so this shows KURZNAME, FIRMENNAME and KLASSIFI and leaves out
    // FID, which the insert fills in.
    companies->FieldList() = {1, 2, 3};
    companies->BuildColumns();
    TQuarvoCxTableView* addresses = EditGrid->AddDetailLevel(companies, QStringLiteral("Adressen"));
    addresses->Initialize(DataAdressen, 0, 0, true);
    // Shows TYP to NR. FID (0) and ID (1) stay hidden, as the user has no reason to type them.
    addresses->FieldList() = {2, 3, 4, 5, 6, 7};
    addresses->BuildColumns();
}

// Deleting a company also deletes its addresses, in the database and in memory; deleting an
// address touches that one row. An unknown table is refused.
bool TMeth_VEKT_Adressen::BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record)
{
    if (!Record || !QuellDB) return false;
    TYDOBASDatabase& link = *QuellDB->YDODatabase();
    if (Table == DataFirmen) {
        // A company and its addresses go together or not at all.
        const qint32 fid = Record->GetValueInt(0);
        TYDOUnitOfWork work(link);
        // The addresses go before the company, so no address is left pointing to a company that
        // has been deleted.
        link.DeleteTableData(FTables[1].DBTable, QStringLiteral("FID = :FID"),
                             {{QStringLiteral("FID"), fid}});
        DeleteFromDatabase(FTables[0], *Record);
        work.Commit();
        // The loaded rows are removed after the commit, so an error before it leaves them in
        // place. The loop runs backwards because a deletion moves the later rows up: with matches
        // at 1 and 2, going forwards would delete row 1 and then miss the one that moved into its
        // place.
        for (int i = DataAdressen->GetRecordCount() - 1; i >= 0; --i)
            if (DataAdressen->GetRecord(i)->GetValueInt(0) == fid) DataAdressen->DeleteRecord(i);
    } else if (Table == DataAdressen) {
        DeleteFromDatabase(FTables[1], *Record);
    } else {
        return false;
    }
    WBChange = true;
    return true;
}

// ---- VEKT staff -------------------------------------------------------------------

TMeth_VEKT_Mitarbeiter::TMeth_VEKT_Mitarbeiter(QWidget* Parent)
    : TMeth_VEKT_TableEditor(Parent, 7577, QStringLiteral("BL30005"), 89, 7580, 7581,
                             {QStringLiteral("MITARBEITER")})
{
    setObjectName(QStringLiteral("Meth_VEKT_Mitarbeiter"));
    // PID is the key and is marked read-only, since RecordPost gets its value from the free-ID
    // insert.
    FTables.push_back({QStringLiteral("MITARBEITER"), QStringLiteral("PID"), QStringLiteral("NAME"),
                       EditorTable(QStringLiteral("VEKT$MIT"), QStringLiteral("MITARBEITER"), 12,
                                   {{"PID", "N", 6, "PID", "", "", EditorReadOnly, 1},
                                    {"KURZNAME", "C", 8, "Kürzel", "", "", 0, 2},
                                    {"NAME", "C", 50, "Name", "15", "", EditorRequired, 3},
                                    {"VORNAME", "C", 50, "Vorname", "15", "", 0, 4},
                                    {"KONTAKT", "C", 80, "Kontakt", "35", "", 0, 5}})});
    DataTable = FTables[0].Data.get();
}

void TMeth_VEKT_Mitarbeiter::SetupViews()
{
    TQuarvoCxTableView* view = EditGrid->QuarvoRootLevelView();
    view->Initialize(DataTable, true);
    // Leaves out field 0, the PID, and shows the four columns from KURZNAME to KONTAKT.
    view->FieldList() = {1, 2, 3, 4};
    view->BuildColumns();
    view->TableView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}
