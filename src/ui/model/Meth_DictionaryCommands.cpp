/*
 * Implements four windows started from a dictionary node of the system tree: export one
 * dictionary, export all of them, edit the names of a database dictionary, and delete a
 * dictionary. Each window's CheckMethodNode takes over what it works on, and its OK handler then
 * acts on that. The windows share the global dictionary registration, which is the source of the
 * dictionaries and is saved again after an edit or a deletion. Both exports end in
 * QuarvoExportDictionaryToDatabase and use a scope guard, so that a database opened here is closed
 * on every way out.
 */
#include "ui/model/Meth_DictionaryCommands.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Empty until someone sets it; ExecuteModalOK tests it and falls back to its own dialog.
std::function<bool(TDictionaryExportChoice&)> TFunc_ExportDictionary::ChooseTarget;

namespace {

constexpr int kDictCommandExportImage = 30;
constexpr int kDictCommandEditImage = 27;
constexpr int kDictCommandViewImage = 29;
constexpr int kDictCommandDeleteImage = 124;
// The item role under which a database row keeps its TYClass_Database pointer. The row does not
// own the database, so a list must be refilled when the configured databases change.
constexpr int kDictCommandDatabaseRole = Qt::UserRole + 1;

// Gives the widget its object name and returns it with its own type, so that creating, naming and
// assigning fit into one expression.
template <class W>
W* DictCommandTagged(W* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

void DictCommandIcon(QLabel* Label, int Image)
{
    // Without the global image lists the label just stays without a picture.
    if (GlobalImageListsCreated()) Label->setPixmap(QuarvoImages(qil_Methods).Pixmap(Image));
}

// The buttons right-aligned under the form.
void DictCommandButtons(QVBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch takes up the free width on the left and so pushes the buttons to the right.
    row->addStretch(1);
    for (QPushButton* b : Buttons)
        row->addWidget(b);
    Layout->addLayout(row);
}

// Runs a click handler and passes whatever it throws to the application's handler, because an
// exception must not travel through Qt's signal delivery. The rest of the body is skipped, so a
// handler that ends in accept() leaves its window open after an error.
template <class F>
void DictCommandGuarded(F&& Body)
{
    try {
        Body();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

// Null for a missing node, for a node of another kind and for a dictionary node without an item;
// the callers treat all three as "not my node".
TYClass_DictionaryRegistrationItem* DictCommandNodeItem(TYOM_Elementar* Node)
{
    auto* node = dynamic_cast<TYOMSY_Dictionary*>(Node);
    return node ? node->RegistrationItem.get() : nullptr;
}

// The dictionary file of a descriptor in the registration's folder; empty
// for a descriptor that names no plain file there.
QString DictCommandFile(const TYClass_DictionaryRegistration& Registration, const QString& Descriptor)
{
    if (!IsSafeDictionaryFileStem(Descriptor) || Registration.SystemFolder().isEmpty()) return QString();
    const QDir dir(Registration.SystemFolder());
    const QString path = dir.filePath(Descriptor + QStringLiteral(".YSD"));
    // The folder of the finished path is compared with the registration's. In /cfg/dict the
    // descriptor "MED" gives /cfg/dict/MED.YSD, while "sub/MED" would lie in /cfg/dict/sub and
    // yield an empty string.
    return QFileInfo(path).absoluteDir().absolutePath() == dir.absolutePath() ? path : QString();
}

void DictCommandFillDatabases(QListWidget* List)
{
    // Emptied first, so that filling the list again does not double the rows. This also drops the
    // selection.
    List->clear();
    const TYClass_Databases* databases = QuarvoDatabases();
    for (int i = 0; databases && i < databases->Count(); ++i) {
        TYClass_Database* db = databases->DatabaseAt(i);
        if (!db) continue;
        // Creating the row with the list as its parent appends it and makes the list its owner.
        auto* row = new QListWidgetItem(db->DatabaseName(), List);
        row->setData(kDictCommandDatabaseRole, QVariant::fromValue<void*>(db));
    }
}

TYClass_Database* DictCommandDatabaseOf(const QListWidgetItem* Row)
{
    // The cast must name the same pointer type that DictCommandFillDatabases stored, since a void*
    // carries no type to check. A missing row gives null.
    return Row ? static_cast<TYClass_Database*>(Row->data(kDictCommandDatabaseRole).value<void*>()) : nullptr;
}

}  // namespace

// ---- The export's target ------------------------------------------------------------------------

TDlgDictionaryExportTarget::TDlgDictionaryExportTarget(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("TDlgDictionaryExportTarget"));
    setWindowTitle(GetResString(2438));
    auto* layout = new QVBoxLayout(this);
    LBNote =
        DictCommandTagged(new QLabel(EYdoInternalError::Text(YDO_IE_AccessReadOnly) + u'.', this), "LBNote");
    LBNote->setWordWrap(true);
    layout->addWidget(LBNote);
    RBFile = DictCommandTagged(new QRadioButton(QStringLiteral("SQLite"), this), "RBFile");
    RBFile->setChecked(true);
    layout->addWidget(RBFile);
    EDFile = DictCommandTagged(new TQuarvoButtonEdit(this), "EDFile");
    EDFile->SetButtonGlyph(btglyph_3Dots);
    layout->addWidget(EDFile);
    RBDatabase = DictCommandTagged(new QRadioButton(GetResString(2054), this), "RBDatabase");
    layout->addWidget(RBDatabase);
    DBList = DictCommandTagged(new QListWidget(this), "DBList");
    layout->addWidget(DBList, 1);
    ButtonOK = DictCommandTagged(new QPushButton(GetResString(1651), this), "ButtonOK");
    auto* cancel = DictCommandTagged(new QPushButton(GetResString(1652), this), "ButtonCancel");
    DictCommandButtons(layout, {ButtonOK, cancel});
    resize(420, 360);
    connect(EDFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        const TQuarvoUIBridge& bridge = QuarvoUIBridge();
        QString file = EDFile->text();
        // The bridge's handler may be unset; the button then only selects the file option. The
        // name passed in is the present text, and the edit changes only when the handler reports
        // success.
        if (bridge.UIOnGetSaveFileName &&
            bridge.UIOnGetSaveFileName(QStringLiteral("*.db|*.db"), file, QString(), false))
            EDFile->setText(file);
        RBFile->setChecked(true);
    });
    // Clicking a database also selects its option, so the user need not press the radio button as
    // well.
    connect(DBList, &QListWidget::itemClicked, this, [this] { RBDatabase->setChecked(true); });
    // The choice made here only decides whether the dialog may close; ExecuteModalOK calls
    // TryAccept again afterwards to get the values.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        TDictionaryExportChoice choice;
        if (TryAccept(choice)) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgDictionaryExportTarget::Prepare()
{
    // The constructor leaves the list empty, so this has to run before the dialog is shown if a
    // database is to be chosen.
    DictCommandFillDatabases(DBList);
}

bool TDlgDictionaryExportTarget::TryAccept(TDictionaryExportChoice& Choice) const
{
    // Reset first, so nothing from an earlier attempt survives. The two radio buttons share a
    // parent and exclude each other, so at most one of the two targets is filled.
    Choice = {};
    if (RBFile->isChecked()) Choice.SQLiteFile = EDFile->text().trimmed();
    if (RBDatabase->isChecked()) Choice.Database = DictCommandDatabaseOf(DBList->currentItem());
    // A file name of blanks alone is trimmed to nothing and counts as incomplete, as does the
    // database option without a current row.
    return !Choice.SQLiteFile.isEmpty() || Choice.Database;
}

// ---- 71: export one dictionary --------------------------------------------------------------------

void ExportDictionaryToLink(const TYClass_Dictionary& Dictionary, TYDOBASDatabase& Link)
{
    TQuarvoActionScope progress(true, 2438, 6, 0);
    // Asked for once the scope has begun. There may be no window, and the export then runs without
    // the name being shown.
    if (IQuarvoActionWindow* window = QuarvoActionWindow())
        window->SetActionTxt(Dictionary.DisplayNameText());
    QuarvoExportDictionaryToDatabase(Dictionary, Link);
}

TFunc_ExportDictionary::TFunc_ExportDictionary(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_ExportDictionary"));
}

bool TFunc_ExportDictionary::CheckMethodNode()
{
    // Cleared before the checks, so a refused node cannot leave the dictionary of an earlier one
    // to be exported.
    OneDic = nullptr;
    const TYClass_DictionaryRegistrationItem* item = DictCommandNodeItem(YOMClass());
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    // A database dictionary is refused here: the export works on one loaded by
    // LoadStreamDictionary.
    if (!item || !registration || item->IsDatabaseDictionary()) return false;
    OneDic = registration->LoadStreamDictionary(item->Descriptor());
    return OneDic != nullptr;
}

void TFunc_ExportDictionary::ExecuteModalOK(bool& TreeFocus)
{
    if (!OneDic) return;
    TreeFocus = true;
    TDictionaryExportChoice choice;
    bool chosen = false;
    // A function set in ChooseTarget replaces the dialog entirely and must fill the choice itself;
    // returning false counts as a cancel.
    if (ChooseTarget) {
        chosen = ChooseTarget(choice);
    } else {
        TDlgDictionaryExportTarget dialog(this);
        dialog.Prepare();
        chosen = dialog.exec() == QDialog::Accepted && dialog.TryAccept(choice);
    }
    // ExportTo runs only after a confirmed choice. When it returns false the success message is
    // left out, and when it throws this method is left before the message.
    if (!chosen || !ExportTo(choice)) return;
    ShowMessageDlgResFmt(1875, TY_VarArgs{OneDic->DisplayNameText()}, mtInformation, 2438);
}

bool TFunc_ExportDictionary::ExportTo(const TDictionaryExportChoice& Choice)
{
    if (!OneDic) return false;
    // The database wins if a caller has filled both targets.
    if (Choice.Database) {
        TYClass_Database& db = *Choice.Database;
        const bool wasOpen = db.IsOpen();
        // A database its checks refused at the opening is closed again.
        if (!wasOpen && !db.QuarvoOpen()) return false;
        // Runs on return and on an exception alike. A database that was open beforehand gets Close
        // = false and stays open; one opened here gets true and is closed.
        struct TCloseAgain {
            TYClass_Database& Db;
            bool Close;
            ~TCloseAgain()
            {
                if (Close) Db.QuarvoClose();
            }
        } closeAgain{db, !wasOpen};
        ExportDictionaryToLink(*OneDic, *db.YDODatabase());
        return true;
    }
    // The file name becomes part of a connection string, where ";" would
    // start another setting.
    if (Choice.SQLiteFile.isEmpty() || Choice.SQLiteFile.contains(u';'))
        throw EQuarvoError::CreateResFmt(1044, {Choice.SQLiteFile});
    std::unique_ptr<TYDOBASDatabase> link =
        TYDODatabase::Create(FDC_DataBase, QStringLiteral("QUARVO_EXPDIC"));
    link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + Choice.SQLiteFile, QString(),
                             false);
    // Declared after the link, so it is destroyed first: the connection is closed while the link
    // object still exists. It is set up only after the opening has succeeded; if that throws, the
    // link is merely freed.
    struct TClose {
        TYDOBASDatabase& Link;
        ~TClose() { Link.YDO_CloseDataBase(); }
    } close{*link};
    ExportDictionaryToLink(*OneDic, *link);
    return true;
}

// ---- 72: export all dictionaries ------------------------------------------------------------------

TMeth_ExportAllDictionaries::TMeth_ExportAllDictionaries(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ExportAllDictionaries"));
    auto* layout = new QVBoxLayout(this);
    PanHeader = DictCommandTagged(new QWidget(this), "PanHeader");
    auto* head = new QVBoxLayout(PanHeader);
    head->setContentsMargins(0, 0, 0, 0);
    // Creates the icon and the two labels and stores them in the members passed in, which are null
    // until then. Their object names can therefore be set only after this call.
    AddMethodHead(PanHeader, head, MethodIcon, LBCaption, LBHelp);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    layout->addWidget(PanHeader);
    PanDBSelect = DictCommandTagged(new QWidget(this), "PanDBSelect");
    auto* select = new QVBoxLayout(PanDBSelect);
    select->setContentsMargins(0, 0, 0, 0);
    LBDB = DictCommandTagged(new QLabel(PanDBSelect), "LBDB");
    DBListView = DictCommandTagged(new QListWidget(PanDBSelect), "DBListView");
    select->addWidget(LBDB);
    select->addWidget(DBListView, 1);
    layout->addWidget(PanDBSelect, 1);
    ButtonOk = DictCommandTagged(new QPushButton(this), "ButtonOk");
    ButtonCancel = DictCommandTagged(new QPushButton(this), "ButtonCancel");
    DictCommandButtons(layout, {ButtonOk, ButtonCancel});
    // OK follows the selection: each change of it calls SetControlStatus.
    connect(DBListView, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(ButtonOk, &QPushButton::clicked, this,
            [this] { DictCommandGuarded([this] { ButtonOkClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMeth_ExportAllDictionaries::InitMethodForm()
{
    setWindowTitle(GetResString(1883));
    LBCaption->setText(GetResString(1883));
    LBHelp->setText(GetResString(1902));
    LBDB->setText(GetResString(2054));
    ButtonOk->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    DictCommandIcon(MethodIcon, kDictCommandExportImage);
    resize(420, 380);
    SetControlStatus();
}

bool TMeth_ExportAllDictionaries::CheckMethodNode()
{
    // The node itself is not looked at, since this command concerns the whole registration.
    // Refilling drops the selection, so the button state is worked out again right after.
    DictCommandFillDatabases(DBListView);
    SetControlStatus();
    return true;
}

void TMeth_ExportAllDictionaries::SetControlStatus()
{
    ButtonOk->setEnabled(SelectedDatabase() != nullptr);
}

TYClass_Database* TMeth_ExportAllDictionaries::SelectedDatabase() const
{
    // Goes by the selected rows, not the current one: a row can be current without being selected,
    // and OK should be enabled only for a visible choice.
    const QList<QListWidgetItem*> rows = DBListView->selectedItems();
    return rows.isEmpty() ? nullptr : DictCommandDatabaseOf(rows.first());
}

void TMeth_ExportAllDictionaries::ButtonOkClick()
{
    TYClass_Database* db = SelectedDatabase();
    // Repeats the condition that enables the button, so a direct call without a selection does
    // nothing and leaves the window open.
    if (!db) return;
    ExportAll(*db);
    accept();
}

void TMeth_ExportAllDictionaries::ExportAll(TYClass_Database& Database)
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!registration || !registration->GetRegistrationItems()) return;
    // Must be read before the opening below, as the guard decides by it whether the database is
    // closed at the end.
    const bool wasOpen = Database.IsOpen();
    // Set up before the database is opened, so it also covers an opening that fails halfway;
    // IsOpen() tells it whether there is anything to close. Open before and visible: stays open.
    // Open before but not visible, or closed before: is closed.
    struct TCloseAgain {
        TYClass_Database& Db;
        bool WasOpen;
        ~TCloseAgain()
        {
            // A database the user did not have open, or cannot see in the
            // object manager, is left closed again.
            if (Db.IsOpen() && (!WasOpen || !Db.GetYOMVisible())) Db.QuarvoClose();
        }
    } closeAgain{Database, wasOpen};
    if (!wasOpen && !Database.QuarvoOpen()) return;
    const TYClass_DictionaryRegistrationItems* items = registration->GetRegistrationItems();
    {
        // One step more than there are items, so three registered dictionaries give four steps.
        // The enclosing block ends this scope before the closing message is shown.
        TQuarvoActionScope progress(true, 1883, items->Count() + 1, ydaOpt_AllowCancel);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        // The descriptors first: loading a dictionary may sort the list.
        QList<QPair<QString, QString>> dictionaries;
        // Database dictionaries are entered with an empty descriptor instead of being dropped, so
        // they still pass through the progress display. With three items, one of them a database
        // dictionary, three names are shown and two dictionaries are exported.
        for (int i = 0; i < items->Count(); ++i) {
            const TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
            if (item && !item->IsDatabaseDictionary())
                dictionaries.append({item->Descriptor(), item->DisplayNameCLDefault()});
            else if (item)
                dictionaries.append({QString(), item->DisplayNameCLDefault()});
        }
        for (const auto& [descriptor, name] : std::as_const(dictionaries)) {
            if (window) window->SetActionTxtInc(name);
            // Cancelling takes effect between two dictionaries: the one being written is finished
            // first, and those already written stay in the database.
            if (window && window->CancelFlag()) break;
            if (descriptor.isEmpty()) continue;
            TYClass_Dictionary* dictionary = nullptr;
            // The try covers the loading alone. An error while writing is not caught here: it ends
            // the whole run, because the target itself may be failing, and the guard closes the
            // database on the way out.
            try {
                dictionary = registration->LoadStreamDictionary(descriptor);
            } catch (const EQuarvoError&) {
                // A dictionary whose file does not load is left out.
                continue;
            }
            if (dictionary) QuarvoExportDictionaryToDatabase(*dictionary, *Database.YDODatabase());
        }
    }
    ShowMessageDlgRes(1043, 1883, mtInformation);
}

// ---- 73: table and field names of a database dictionary --------------------------------------------

TExtDicProp::TExtDicProp(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TExtDicProp"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Image1 = DictCommandTagged(new QLabel(this), "Image1");
    TracingCaption = DictCommandTagged(new QLabel(this), "TracingCaption");
    TracingCaption->setWordWrap(true);
    head->addWidget(Image1);
    head->addWidget(TracingCaption, 1);
    layout->addLayout(head);
    auto* group = DictCommandTagged(new QWidget(this), "GBDefault");
    auto* form = new QFormLayout(group);
    // Adds one row of label and edit to the form and returns the edit. Name and Label become
    // object names; Caption is the text the user sees.
    const auto edit = [&](const char* Name, const char* Label, const QString& Caption) {
        auto* e = DictCommandTagged(new QLineEdit(group), Name);
        // The limit holds for text set by code as well as for typing, so it also applies to the
        // values CheckMethodNode fills in.
        e->setMaxLength(150);
        form->addRow(DictCommandTagged(new QLabel(Caption, group), Label), e);
        return e;
    };
    ED1 = edit("ED1", "L1", GetResStringColon(2475));
    ED2 = edit("ED2", "L2", GetResString(2476));
    ED3 = edit("ED3", "L3", GetResString(2477));
    ED4 = edit("ED4", "L4", GetResString(2804));
    layout->addWidget(group);
    ButtonOK = DictCommandTagged(new QPushButton(this), "ButtonOK");
    ButtonCancel = DictCommandTagged(new QPushButton(this), "ButtonCancel");
    DictCommandButtons(layout, {ButtonOK, ButtonCancel});
    connect(ButtonOK, &QPushButton::clicked, this,
            [this] { DictCommandGuarded([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TExtDicProp::InitMethodForm()
{
    // One window serves both for editing and for viewing; the mode picks the title and the icon
    // here and the enabled controls in CheckMethodNode.
    const bool edit = QuarvoSystemEditMode();
    setWindowTitle(GetResString(edit ? 2427 : 2430));
    TracingCaption->setText(GetResString(2478));
    DictCommandIcon(Image1, edit ? kDictCommandEditImage : kDictCommandViewImage);
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    resize(460, 240);
}

bool TExtDicProp::CheckMethodNode()
{
    // Forgotten first, so that ButtonOKClick does nothing after a node was refused.
    DicRegItem = nullptr;
    TYClass_DictionaryRegistrationItem* item = DictCommandNodeItem(YOMClass());
    if (!item || !item->IsDatabaseDictionary()) return false;
    DicRegItem = item;
    // The order of the four edits is source, code field, long field, norm field; ButtonOKClick
    // writes them back in the same order, so both places must change together.
    ED1->setText(item->DatabaseSource());
    ED2->setText(item->DatabaseFieldCode());
    ED3->setText(item->DatabaseFieldLong());
    ED4->setText(item->DatabaseFieldNorm());
    const bool edit = QuarvoSystemEditMode();
    // The casts give the braced list a single element type; with the differing widget pointers it
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(ED1), static_cast<QWidget*>(ED2), static_cast<QWidget*>(ED3),
                       static_cast<QWidget*>(ED4), static_cast<QWidget*>(ButtonOK)})
        w->setEnabled(edit);
    return true;
}

void TExtDicProp::ButtonOKClick()
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    // The mode is tested again although OK is disabled outside it, because this method is public
    // and can be called without the button.
    if (!DicRegItem || !registration || !QuarvoSystemEditMode()) return;
    DicRegItem->SetDatabaseSource(ED1->text().trimmed());
    DicRegItem->SetDatabaseFieldCode(ED2->text().trimmed());
    DicRegItem->SetDatabaseFieldLong(ED3->text().trimmed());
    DicRegItem->SetDatabaseFieldNorm(ED4->text().trimmed());
    // The item takes its new values first, then the registration is told of the changed item, and
    // last it is saved; saving earlier would write the old names.
    registration->UpdateObjectRegistrationItem(*DicRegItem);
    registration->SaveDictionaryRegistration(registration->SystemFolder());
    ShowMessageDlgRes(2479, 2355, mtInformation);
    accept();
}

// ---- 77: delete a dictionary ------------------------------------------------------------------------

TMeth_Dictionary_Delete::TMeth_Dictionary_Delete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_Dictionary_Delete"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = DictCommandTagged(new QLabel(this), "MethodIcon");
    TracingLabel = DictCommandTagged(new QLabel(this), "TracingLabel");
    TracingLabel->setWordWrap(true);
    head->addWidget(MethodIcon);
    head->addWidget(TracingLabel, 1);
    layout->addLayout(head);
    LTName = DictCommandTagged(new QLabel(this), "LTName");
    // font() does not give a font that can be changed in place, so a copy is made bold and set
    // again, which keeps the family and size.
    QFont bold = LTName->font();
    bold.setBold(true);
    LTName->setFont(bold);
    layout->addWidget(LTName);
    LB2 = DictCommandTagged(new QLabel(this), "LB2");
    LB2->setWordWrap(true);
    layout->addWidget(LB2);
    ButtonOK = DictCommandTagged(new QPushButton(this), "ButtonOK");
    ButtonCancel = DictCommandTagged(new QPushButton(this), "ButtonCancel");
    ButtonHelp = DictCommandTagged(new QPushButton(this), "ButtonHelp");
    // A deletion: Cancel is the default.
    ButtonCancel->setDefault(true);
    DictCommandButtons(layout, {ButtonOK, ButtonCancel, ButtonHelp});
    connect(ButtonOK, &QPushButton::clicked, this,
            [this] { DictCommandGuarded([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMeth_Dictionary_Delete::InitMethodForm()
{
    setWindowTitle(GetResString(4175));
    TracingLabel->setText(GetResString(4176));
    DictCommandIcon(MethodIcon, kDictCommandDeleteImage);
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    // Clears the item, so CheckMethodNode has to run after this method; in the other order OK
    // would find no item and do nothing.
    DicRegItem = nullptr;
    SetHelpCtrlClassMode(1);
    resize(460, 220);
}

void TMeth_Dictionary_Delete::SetHelpCtrlClassMode(quint8)
{
    // Fills the texts with a sample name made of string 5832 and " 1", so the window reads
    // sensibly before a node is known. CheckMethodNode overwrites both labels with the real name.
    const QString name = GetResString(5832) + QStringLiteral(" 1");
    LTName->setText(name);
    LB2->setText(QString(GetResString(4174)).replace(QStringLiteral("%s"), name) + u' ' + GetResString(4177));
}

bool TMeth_Dictionary_Delete::CheckMethodNode()
{
    // File and database dictionaries are both accepted, unlike in the export and in the names
    // window.
    DicRegItem = DictCommandNodeItem(YOMClass());
    if (!DicRegItem) return false;
    const QString name = DicRegItem->DisplayNameCLDefault();
    LTName->setText(name);
    // replace() changes the string it is called on, hence the separate QString made from the
    // resource text; every "%s" in it becomes the name.
    LB2->setText(QString(GetResString(4174)).replace(QStringLiteral("%s"), name) + u' ' + GetResString(4177));
    return true;
}

QString TMeth_Dictionary_Delete::TrashFolder()
{
    // Empty when there is no configuration or it has no folder. The folder is only named here;
    // ButtonOKClick creates it when it is needed.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || !config->ConfigSystem() || config->ConfigSystem()->ConfigFolder().isEmpty())
        return QString();
    return QDir(config->ConfigSystem()->ConfigFolder()).filePath(QStringLiteral("DictionaryTrash"));
}

void TMeth_Dictionary_Delete::ButtonOKClick()
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!DicRegItem || !registration) return;
    // Descriptor and file path are fetched before the item is removed from the registration;
    // DicRegItem is not used after that.
    const QString descriptor = DicRegItem->Descriptor();
    const QString file = DictCommandFile(*registration, descriptor);
    // Unloaded while the registration still has the item, then removed, then saved, so the saved
    // registration no longer lists the dictionary by the time its file is touched.
    registration->UnLoadDictionary(descriptor);
    registration->RemoveRegistrationItemByDescriptor(descriptor);
    registration->SaveDictionaryRegistration(registration->SystemFolder());
    PostQuarvoMainMessage(66);
    // A dictionary without a file in the registration's folder is finished at this point.
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        // An unregistered object type may still use the dictionary: a copy
        // is kept in the trash, and without one the file stays.
        const QString trash = TrashFolder();
        bool kept = false;
        if (!trash.isEmpty() && QDir().mkpath(trash)) {
            QString target = QDir(trash).filePath(descriptor + QStringLiteral(".YSD"));
            // Looks for a free name, so that earlier copies are kept: if MED.YSD and MED.1.YSD are
            // in the trash, the new copy becomes MED.2.YSD. QFile::copy does not overwrite and
            // would fail on a name already taken.
            for (int n = 1; QFileInfo::exists(target); ++n)
                target =
                    QDir(trash).filePath(descriptor + u'.' + QString::number(n) + QStringLiteral(".YSD"));
            kept = QFile::copy(file, target);
        }
        // The order of the test matters: remove() is reached only when the copy succeeded. Either
        // failure gives the same warning, and the dictionary stays unregistered all the same.
        if (!kept || !QFile::remove(file)) ShowMessageDlgResFmt(2030, TY_VarArgs{file}, mtWarning, 4175);
    }
    accept();
}

// ---- Registration ---------------------------------------------------------------------------------

void RegisterDictionaryCommandMethods()
{
    // Each function makes a new window for the given parent. The return type is spelled out
    // because make_unique yields a pointer to the derived class, which has to be converted to the
    // base class pointer.
    RegisterQuarvoMethodForm(CWT_ExportDic, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_ExportDictionary>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ExportAllDictionaries,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMeth_ExportAllDictionaries>(Parent);
                             });
    RegisterQuarvoMethodForm(CWT_ExtDicProp, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TExtDicProp>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_DeleteDictionary, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_Dictionary_Delete>(Parent);
    });
}
