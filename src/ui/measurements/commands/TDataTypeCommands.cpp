/*
 * Provides the user commands on measurement data types: edit or add one, compare the installed
 * description with a folder, export to and import from a ZIP, and remove one or several.
 * PrepareNode of a form checks that the selected tree node fits and loads its state; the work then
 * runs in ExecuteModalOK or in a button handler. The forms share the installed description from
 * QuarvoMeasurementDescription(). Edit, compare and export work on a copy of it, while import and
 * removal change it in place and then save it to the syslib folder. After such a change
 * SystemDescriptionChanged brings the tree, and where asked the open databases, up to date.
 */
#include "ui/measurements/commands/TDataTypeCommands.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kUnitSystemsFile = QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS");
const QString kRegistrationFile = QStringLiteral("DICREG.SYS");
const QString kDescriptionFile = QStringLiteral("INVDEF.SYS");
// Import looks for this name first and falls back to kDescriptionFile; export packs its
// description under kDescriptionFile.
const QString kAlternativeDescriptionFile = QStringLiteral("DTs.sys");
const QString kFolderKey = QStringLiteral("MeasurementDataTypes");

// Returns the folder with a trailing slash, so callers can append a file name directly. Without a
// configuration, or with no folder set, the result stays empty instead of turning into "/", which
// would name the root directory.
QString SyslibFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Adds the slash just when it is not there: "/tmp/x" becomes "/tmp/x/" and "/tmp/x/" stays as it
// is. An empty string would become "/", so callers pass a folder they have already found to be
// non-empty or valid.
QString WithSlash(const QString& Folder)
{
    return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

// The caller owns the copy and may trim or edit it without touching the source. release() hands
// the object over from the base-class pointer to the typed one; the static_cast is unchecked and
// relies on the copy having the same class as its source.
QuarvoPtr<TYClass_MeasurementDescription> CopyOf(const TYClass_MeasurementDescription& Description)
{
    return QuarvoPtr<TYClass_MeasurementDescription>(
        static_cast<TYClass_MeasurementDescription*>(Description.CreateRootClassCopy().release()));
}

// The system tree's node of that class below the method's system root.
TYOM_Elementar* SystemNode(TQuarvoMethodForm& Form, const TY_ClassInfo& Class)
{
    // The form's own system node comes first. If that is not set, the parent of the selected node
    // is tried, which works for a node directly below the system root. With neither, the result is
    // null and callers skip their refresh.
    auto* system = dynamic_cast<TYOMSY_System*>(Form.YOMSY_System);
    if (!system)
        system = Form.YOMClass() ? dynamic_cast<TYOMSY_System*>(Form.YOMClass()->ParentKnoten()) : nullptr;
    return system ? system->GetSystemClass(Class) : nullptr;
}

// After the system description changed: the system tree's data-type (and
// dictionary) nodes, and the open databases.
void SystemDescriptionChanged(TQuarvoMethodForm& Form, bool Dictionaries, bool Databases)
{
    if (TYOM_Elementar* node = SystemNode(Form, TYOMSY_DataTypes::QClass)) node->Refresh(false, false);
    if (Dictionaries)
        if (TYOM_Elementar* node = SystemNode(Form, TYOMSY_Dictionaries::QClass)) node->Refresh(false, false);
    // Databases without an open connection are passed over; those with one are told that the
    // system description they work with has changed.
    if (!Databases || !Form.YOMDB_Databases) return;
    for (int i = 0; i < Form.YOMDB_Databases->Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_Database*>(Form.YOMDB_Databases->AtQuarvo(i)))
            if (TYClass_Database* db = node->ConnectionIsOpen() ? node->GetDatabase() : nullptr)
                db->MEASUREMENTS_SystemMeasurementDescriptionChanged();
}

// One check item per data type of the description that may be handed on
// (not a system data type whose model is fixed), sorted by name.
void FillCheckTree(QTreeWidget& Tree, QTreeWidgetItem* Parent,
                   const TYClass_MeasurementDescription& Description, const QString& ChosenDesc,
                   bool AllChosen)
{
    // Check states are set on items that already belong to the tree, so itemChanged fires for them
    // unless the caller blocks the tree's signals, as the callers here do.
    QList<const TYClass_MeasurementDataType*> types;
    for (int i = 0; i < Description.DataTypes()->Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = Description.DataTypes()->DataType(i);
            dt && dt->INFO_CanChangeDataModell())
            types << dt;
    // The comparison ignores case, and the stable sort leaves types with equal names in the order
    // of the description, so the list looks the same each time it is built.
    std::stable_sort(types.begin(), types.end(), [](const auto* A, const auto* B) {
        return A->DisplayNameCLDefault().compare(B->DisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
    });
    for (const TYClass_MeasurementDataType* dt : types) {
        // Without a parent the items become top-level rows; with one they hang below it, as under
        // the heading in TDTsDelete.
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(&Tree);
        item->setText(0, QStringLiteral("%1 [%2]").arg(dt->DisplayNameCLDefault(), dt->Descriptor()));
        // The descriptor travels in UserRole, and CheckedOf reads it back from there. The visible
        // text, such as "Name [DESC]", is for display and is never parsed.
        item->setData(0, Qt::UserRole, dt->Descriptor());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Descriptors are matched without regard to case, so a ChosenDesc of "abc" checks the type
        // "ABC". With AllChosen set, ChosenDesc has no influence.
        const bool chosen = AllChosen || dt->Descriptor().compare(ChosenDesc, Qt::CaseInsensitive) == 0;
        item->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
    }
}

// Returns the descriptors of the checked items at every depth, in display order. An item without a
// descriptor, such as the heading in TDTsDelete, adds nothing itself, but its children are still
// visited.
QStringList CheckedOf(const QTreeWidget& Tree)
{
    QStringList chosen;
    // A std::function is used because the lambda has to call itself through the captured variable.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* Item) {
        if (!Item->data(0, Qt::UserRole).toString().isEmpty() && Item->checkState(0) == Qt::Checked)
            chosen << Item->data(0, Qt::UserRole).toString();
        for (int i = 0; i < Item->childCount(); ++i)
            walk(Item->child(i));
    };
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        walk(Tree.topLevelItem(i));
    return chosen;
}

// Every root data type not listed goes.
void KeepOnly(TYClass_MeasurementDescription& Description, const QStringList& Kept)
{
    // The descriptors are collected first and deleted in a second pass, since removing entries
    // during the index loop would shift the ones not yet visited. With types A, B, C and Kept
    // holding "a", gone becomes B, C and A stays.
    QStringList gone;
    for (int i = 0; i < Description.DataTypes()->Count(); ++i)
        if (const TYClass_MeasurementDataType* dt = Description.DataTypes()->DataType(i);
            dt && !Kept.contains(dt->Descriptor(), Qt::CaseInsensitive))
            gone << dt->Descriptor();
    for (const QString& desc : gone)
        Description.DATATYPE_COMPLEX_DeleteDataType(desc);
}

// The parent widget owns the button. The caller connects it and may replace the resource text
// afterwards, as the file buttons do.
QPushButton* Button(QWidget* Parent, const char* Name, quint32 ResID)
{
    auto* b = new QPushButton(GetResString(ResID), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

}  // namespace

// Returns the full path of a file lying directly in Folder, or an empty string if there is none.
// Names with a slash or backslash are turned down, so the lookup does not reach into other
// folders. Archives and folders from elsewhere may spell the fixed names differently, for example
// "dicreg.sys" for "DICREG.SYS".
QString findFileNoCase(const QString& Folder, const QString& Name)
{
    if (Name.isEmpty() || Name.contains(QLatin1Char('/')) || Name.contains(QLatin1Char('\\')))
        return QString();
    const QDir dir(Folder);
    // An exact match wins over one that differs in case, and a directory of that name does not
    // count.
    if (dir.exists(Name) && QFileInfo(dir.filePath(Name)).isFile()) return dir.filePath(Name);
    // Where several entries differ from Name just by case, the sorted listing decides which comes
    // first. The path returned carries the spelling found in the folder, not the one asked for.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (entry.compare(Name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

// ---- Edit one data type -----------------------------------------------------------------------

TFunc_EditMeasurementDatatype::TFunc_EditMeasurementDatatype(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_MeasurementDataType;
    MShowType = CWS_Function;
}

// A data-type node yields the descriptor to edit. The node of the whole list leaves FDescriptor
// empty, which ExecuteModalOK takes as the request to add a new type; a data-type node with an
// empty descriptor is therefore refused here, or it would be mistaken for that request.
bool TFunc_EditMeasurementDatatype::PrepareNode()
{
    FDescriptor.clear();
    if (auto* node = dynamic_cast<TYOMSY_DataType*>(YOMClass())) {
        FDescriptor = node->DataTypeDesc;
        return !FDescriptor.isEmpty();
    }
    return dynamic_cast<TYOMSY_DataTypes*>(YOMClass()) != nullptr;
}

void TFunc_EditMeasurementDatatype::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!system) return;
    // The dialog edits a copy, so a cancelled or read-only session needs no undo: the copy is
    // simply dropped on return.
    QuarvoPtr<TYClass_MeasurementDescription> copy = CopyOf(*system);
    // A new type is added to the copy and exists nowhere else until the dialog is confirmed and
    // the copy is saved and assigned.
    TYClass_MeasurementDataType* dt =
        FDescriptor.isEmpty() ? copy->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()
                              : copy->DATATYPE_ROOT_FindDataType(FDescriptor);
    // The descriptor may no longer be found in the description, in which case there is nothing to
    // show.
    if (!dt) return;
    const bool editable = QuarvoSystemEditMode();
    const QString caption = GetResString(6438);
    bool confirmed = false;
    // When the EditDataType hook is set it replaces the properties dialog, and its return value
    // counts as the user's confirmation.
    if (EditDataType) {
        confirmed = EditDataType(dt, caption, editable);
    } else {
        TPropertyEditOptions options = trpop_RemoveTopPanel;
        if (editable) options |= trpop_ConfirmAbort;
        confirmed = ShowPropertiesDlg(dt, caption, nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options,
                                      1050, 720, 300, nullptr);
    }
    // Without SystemEdit the dialog only shows: nothing it did is kept.
    if (!confirmed || !editable) return;
    // Read after the dialog, because a new type has no earlier descriptor here and an existing one
    // may have been given another. The tree node is set to this value below.
    const QString desc = dt->Descriptor();
    // Investigation types renamed in the dialog reach the table structures
    // now, once; a cancelled dialog leaves them as they were.
    copy->INVTYPES_ApplyPendingRenames();
    // Saving comes before the assignment: if it throws, the installed description in memory is
    // still the old one.
    copy->DESCRIPTION_SaveToFolder(SyslibFolder());
    // The content is assigned into the existing object instead of replacing it, so pointers others
    // hold to the installed description stay valid.
    system->AssignClass(copy.get());
    // A data-type node finds its type by descriptor, so it must follow the edited value. When the
    // command was started on the list node the cast gives null, and the refresh below has to show
    // the new type.
    if (auto* node = dynamic_cast<TYOMSY_DataType*>(YOMClass())) {
        node->DataTypeDesc = desc;
        node->TreeViewUI_RefreshNodeName();
    }
    // Editing leaves the dictionary nodes alone, but open databases must learn of the new
    // definition.
    SystemDescriptionChanged(*this, false, true);
}

// ---- Compare with a folder --------------------------------------------------------------------

TFunc_CompareDataTypesSys::TFunc_CompareDataTypesSys(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_CompareDataTypesSys;
    MShowType = CWS_Function;
}

bool TFunc_CompareDataTypesSys::PrepareNode()
{
    return dynamic_cast<TYOMSY_DataTypes*>(YOMClass()) != nullptr && QuarvoMeasurementDescription();
}

void TFunc_CompareDataTypesSys::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!system) return;
    // Folders are remembered under this exact string; with another spelling the last one chosen
    // would not be found again.
    const QString key = QStringLiteral("CompareDatyTypeSyslib");
    const QString last = RegReadString(key, QString(), QStringLiteral("Folder"), QString());
    const QString chosen =
        ChooseFolder ? ChooseFolder(last) : QFileDialog::getExistingDirectory(this, GetResString(8309), last);
    // Cancelling the choice leaves the remembered folder as it was.
    if (chosen.isEmpty()) return;
    RegWriteString(key, QString(), QStringLiteral("Folder"), chosen);
    const QString folder = WithSlash(chosen);
    QuarvoPtr<TYClass_MeasurementDescription> loaded =
        TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    // The spelling found in the folder is kept for loading here and for saving at the end, so a
    // file named "invdef.sys" is overwritten and does not get a second one beside it.
    const QString file = findFileNoCase(folder, kDescriptionFile);
    loaded->DESCRIPTION_LoadFromFolder(folder,
                                       file.isEmpty() ? kDescriptionFile : QFileInfo(file).fileName());
    loaded->FIXInvalidFieldDefGroup();
    // The installed description itself is never changed here.
    QuarvoPtr<TYClass_MeasurementDescription> installed = CopyOf(*system);
    // System data types are taken out of both sides, so that they do not show up as differences.
    loaded->DESCRIPTION_DeleteSystemDataTypes();
    installed->DESCRIPTION_DeleteSystemDataTypes();
    const bool confirmed =
        Compare
            ? Compare(installed.get(), loaded.get(), chosen)
            : ShowCompareClassesDlg(installed.get(), loaded.get(), GetResString(8312), GetResString(8313),
                                    GetResStringFmt(8311, {chosen}) + QLatin1Char('\n') + GetResString(5515),
                                    GetResString(8314), GetResStringFmt(8315, {chosen}), -1, 0, false);
    if (!confirmed) return;
    // What goes to the chosen folder is the installed side, as the comparison left it and without
    // its system data types. The syslib folder is not written. If no file was found before, one is
    // created under the standard name.
    installed->SaveQuarvoClassToFile(file.isEmpty() ? folder + kDescriptionFile : file);
}

// ---- Export -----------------------------------------------------------------------------------

TDTExport::TDTExport(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_ExportDT;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TDTExport"));
    setWindowTitle(GetResString(8330));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetResString(8336) + QLatin1Char(':'), this));
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree, 1);
    auto* file = new QHBoxLayout;
    auto* choose = Button(this, "BtnChooseFile", 8389);
    // The resource text set by Button() is replaced here; the same resource serves as the prompt
    // in FileLabel until a file is chosen.
    choose->setText(QStringLiteral("1) ZIP"));
    FileLabel = new QLabel(GetResString(8389), this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    file->addWidget(choose);
    file->addWidget(FileLabel, 1);
    layout->addLayout(file);
    auto* buttons = new QHBoxLayout;
    BtnOpenPath = Button(this, "BtnOpenPath", 10451);
    BtnExport = Button(this, "BtnExport", 2438);
    BtnClose = Button(this, "BtnClose", 1659);
    buttons->addWidget(BtnOpenPath);
    buttons->addStretch(1);
    buttons->addWidget(BtnExport);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    // The current file name is offered as the start value. Without a registered file dialog, or
    // when it is cancelled, the earlier choice stays in force.
    connect(choose, &QPushButton::clicked, this, [this] {
        QString name = FFileName;
        if (QuarvoUIBridge().UIOnGetSaveFileName &&
            QuarvoUIBridge().UIOnGetSaveFileName(GetResString(2756), name, kFolderKey, false))
            SetExportFile(name);
    });
    connect(BtnOpenPath, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FFileName).absolutePath())); });
    connect(BtnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Checking or unchecking an item can change whether an export is possible, so the buttons are
    // worked out anew each time.
    connect(Tree, &QTreeWidget::itemChanged, this, [this] { UpdateButtons(); });
    resize(460, 520);
}

bool TDTExport::PrepareNode()
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!system) return false;
    // Started on a single data type, the dialog opens with that one checked; started on the list
    // node, start stays empty and the user picks.
    QString start;
    if (auto* node = dynamic_cast<TYOMSY_DataType*>(YOMClass()))
        start = node->DataTypeDesc;
    else if (!dynamic_cast<TYOMSY_DataTypes*>(YOMClass()))
        return false;
    // Filling would otherwise fire itemChanged for item after item and run UpdateButtons on a
    // half-built tree. It is called once afterwards instead.
    const QSignalBlocker blocker(Tree);
    Tree->clear();
    FillCheckTree(*Tree, nullptr, *system, start, false);
    UpdateButtons();
    return true;
}

void TDTExport::SetExportFile(const QString& FileName)
{
    FFileName = FileName;
    FileLabel->setText(FileName.isEmpty() ? GetResString(8389) : FileName);
    UpdateButtons();
}

QStringList TDTExport::Chosen() const
{
    return CheckedOf(*Tree);
}

void TDTExport::UpdateButtons()
{
    // The target's folder must exist, the ZIP itself need not: for "/data/out.zip" the test is on
    // "/data". Without a file name both buttons are out of use, so BtnOpenPath has a folder to
    // open whenever it is visible.
    const bool folder = !FFileName.isEmpty() && QFileInfo(QFileInfo(FFileName).absolutePath()).isDir();
    BtnOpenPath->setVisible(folder);
    BtnExport->setEnabled(folder && !Chosen().isEmpty());
}

// Builds the archive in a temporary folder: the trimmed description, the matching part of the
// dictionary registration, the dictionary files and the unit systems in use. An exception is
// reported and leaves the dialog open for another try.
void TDTExport::ExportClick()
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const QStringList chosen = Chosen();
    if (!system || chosen.isEmpty() || FFileName.isEmpty()) return;
    try {
        // A private folder of its own: nothing another user could plant or
        // another export could share, gone on every path.
        QTemporaryDir work;
        if (!work.isValid()) throw EQuarvoError::CreateResFmt(1709, {work.errorString()});
        const QString folder = WithSlash(work.path());
        // The trimming below removes types for good, so it must run on a copy and not on the
        // installed description.
        QuarvoPtr<TYClass_MeasurementDescription> copy = CopyOf(*system);
        copy->DESCRIPTION_DeleteSystemDataTypes();
        KeepOnly(*copy, chosen);
        QStringList dictionaries;
        // Asked for after the trimming, so that the list covers the dictionaries of the chosen
        // types and not those of the whole installation.
        copy->DICT_COMPLEX_GetList(dictionaries);
        QStringList files;
        if (const TYClass_DictionaryRegistration* global = QuarvoGlobalDictionaryRegistration()) {
            // The global registration stays whole; entries for dictionaries that are not exported
            // are removed from this copy, again by collecting them first and deleting afterwards.
            QuarvoPtr<TYClass_DictionaryRegistration> registration(
                static_cast<TYClass_DictionaryRegistration*>(global->CreateRootClassCopy().release()));
            QStringList gone;
            for (int i = 0; i < registration->GetRegistrationItems()->Count(); ++i)
                if (const auto* item = registration->GetRegistrationItems()->ItemAt(i);
                    item && !dictionaries.contains(item->Descriptor(), Qt::CaseInsensitive))
                    gone << item->Descriptor();
            for (const QString& desc : gone)
                registration->RemoveRegistrationItemByDescriptor(desc);
            registration->SaveDictionaryRegistration(folder);
            files << folder + kRegistrationFile;
        }
        const QString syslib = SyslibFolder();
        for (const QString& desc : dictionaries) {
            // The descriptor becomes part of a file name, so one containing a path separator is
            // skipped and cannot lead out of the two folders.
            if (desc.contains(QLatin1Char('/')) || desc.contains(QLatin1Char('\\'))) continue;
            const QString source = findFileNoCase(syslib, desc + QStringLiteral(".YSD"));
            // A dictionary without a file in the syslib folder does not stop the export; it is
            // left out of the file list.
            if (source.isEmpty()) continue;
            const QString target = folder + desc + QStringLiteral(".YSD");
            // QFile::copy does not overwrite, so a file already standing at the target has to go
            // first.
            QFile::remove(target);
            if (!QFile::copy(source, target)) throw EQuarvoError::CreateResFmt(1709, {target});
            files << target;
        }
        copy->DESCRIPTION_SaveToFolder(folder);
        // The description is put at the front of the list, ahead of the registration and
        // dictionaries gathered before it.
        files.prepend(folder + kDescriptionFile);
        if (const TYClass_UnitSystemsHolder* units = QuarvoUnitSystems())
            if (units->ExportUsedUnitSystems(*copy->DataTypes(), folder + kUnitSystemsFile))
                files << folder + kUnitSystemsFile;
        // Packing has to happen inside this block, because the temporary folder with the listed
        // files is deleted when work goes out of scope.
        ZipFileList(files, folder, FFileName, 0);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    ShowMessageDlg(GetResString(10426), GetResString(5855), mtInformation);
}

// ---- Import -----------------------------------------------------------------------------------

TDTImport::TDTImport(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_ImportDT;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TDTImport"));
    setWindowTitle(GetResString(8332));
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(8335), this);
    help->setWordWrap(true);
    layout->addWidget(help);
    auto* file = new QHBoxLayout;
    auto* choose = Button(this, "BtnChooseFile", 8344);
    choose->setText(QStringLiteral("1) ") + GetResString(8344));
    FileLabel = new QLabel(GetResString(5438), this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    file->addWidget(choose);
    file->addWidget(FileLabel, 1);
    layout->addLayout(file);
    layout->addWidget(new QLabel(GetResString(8336) + QLatin1Char(':'), this));
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnImport = Button(this, "BtnImport", 7560);
    BtnClose = Button(this, "BtnClose", 1659);
    buttons->addWidget(BtnImport);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    // A cancelled dialog does not reach ChooseArchive, so an archive loaded earlier remains ready
    // for import.
    connect(choose, &QPushButton::clicked, this, [this] {
        QString name = FFileName;
        if (QuarvoUIBridge().UIOnGetOpenFileName &&
            QuarvoUIBridge().UIOnGetOpenFileName(GetResString(2756), name, kFolderKey))
            ChooseArchive(name);
    });
    connect(BtnImport, &QPushButton::clicked, this, [this] { ImportClick(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tree, &QTreeWidget::itemChanged, this, [this] { UpdateButtons(); });
    resize(460, 520);
}

TDTImport::~TDTImport() = default;

bool TDTImport::PrepareNode()
{
    if (!dynamic_cast<TYOMSY_DataTypes*>(YOMClass()) || !QuarvoMeasurementDescription()) return false;
    // The import rewrites the installed description, registration and units.
    if (!QuarvoSystemEditMode()) return false;
    // Without object type definitions the import is refused with a message, before an archive can
    // be chosen.
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    if (!types || !types->HasObjectTypes()) {
        ShowMessageDlg(GetResString(8342), GetResString(2787), mtError);
        return false;
    }
    UpdateButtons();
    return true;
}

// Loads the archive and offers its data types; returns true when one is ready for ImportClick. The
// previous state is cleared first and the members are set after loading has succeeded, so a broken
// archive leaves the import button disabled instead of offering the earlier one under a new name.
bool TDTImport::ChooseArchive(const QString& FileName)
{
    {
        const QSignalBlocker blocker(Tree);
        Tree->clear();
    }
    FLoaded.reset();
    FFolder.reset();
    FFileName.clear();
    FileLabel->setText(GetResString(5438));
    try {
        auto folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid()) throw EQuarvoError::CreateResFmt(1709, {folder->errorString()});
        UnzipFileToFolder(FileName, folder->path(), 0);
        const QString dir = WithSlash(folder->path());
        // If an archive holds both description files, the alternative one is used. If it holds
        // neither, the error names the standard file.
        QString file = findFileNoCase(dir, kAlternativeDescriptionFile);
        if (file.isEmpty()) file = findFileNoCase(dir, kDescriptionFile);
        if (file.isEmpty()) throw EQuarvoError::CreateResFmt(1044, {kDescriptionFile});
        QuarvoPtr<TYClass_MeasurementDescription> loaded =
            TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        loaded->DESCRIPTION_LoadFromFolder(dir, QFileInfo(file).fileName());
        loaded->DESCRIPTION_DeleteSystemDataTypes();
        loaded->DataTypes()->SortUpByValue(2, true);
        const QSignalBlocker blocker(Tree);
        // Unlike in the export, each listed type starts checked, so importing the whole archive
        // takes no further clicks.
        FillCheckTree(*Tree, nullptr, *loaded, QString(), true);
        FLoaded = std::move(loaded);
        // The unpacked folder must outlive this method: ImportClick still reads the registration,
        // the dictionaries and the unit systems from it. Dropping the QTemporaryDir would delete
        // them.
        FFolder = std::move(folder);
        FFileName = FileName;
        FileLabel->setText(FileName);
    } catch (const std::exception& E) {
        // The archive named: the user sees which one failed.
        ShowMessageDlg(FileName + QStringLiteral("\n") + QString::fromUtf8(E.what()), GetResString(8332),
                       mtError);
    }
    UpdateButtons();
    return FLoaded != nullptr;
}

QStringList TDTImport::Chosen() const
{
    return CheckedOf(*Tree);
}

void TDTImport::UpdateButtons()
{
    BtnImport->setEnabled(FLoaded && !Chosen().isEmpty());
}

void TDTImport::ImportClick()
{
    TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const QStringList chosen = Chosen();
    if (!system || !FLoaded || !FFolder || chosen.isEmpty()) return;
    const QString dir = WithSlash(FFolder->path());
    const QString syslib = SyslibFolder();
    try {
        KeepOnly(*FLoaded, chosen);
        // Stays null when the archive has no registration file, and the update is then called with
        // a null registration.
        QuarvoPtr<TYClass_DictionaryRegistration> registration;
        if (const QString file = findFileNoCase(dir, kRegistrationFile); !file.isEmpty()) {
            registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
            registration->LoadQuarvoClassFromFile(file, true);
        }
        // The installed description lives longer than this dialog, so its message handler is
        // borrowed for the update and put back on success as well as on failure.
        const TOnDTImportMessage previous = system->OnDTImportMessage;
        // Asks the user about the data type passed in, naming it as "Name [DESC]"; Yes is the
        // default button, and any other answer returns false.
        system->OnDTImportMessage = [](TYClass_MeasurementDataType* ADataType) {
            return AskMessageDlg(GetResStringFmt(
                                     10484, {QStringLiteral("%1 [%2]").arg(ADataType->DisplayNameCLDefault(),
                                                                           ADataType->Descriptor())}),
                                 GetResString(8332), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                 mtConfirmation) == mrYes;
        };
        try {
            system->DESCRIPTION_SYSTEM_Update(FLoaded.get(), registration.get(),
                                              QuarvoGlobalDictionaryRegistration(), dir, syslib, true);
        } catch (...) {
            // The handler is restored before the exception goes on to the outer catch, which
            // reports it.
            system->OnDTImportMessage = previous;
            throw;
        }
        system->OnDTImportMessage = previous;
        // Unit systems are optional in an archive; without the file the installed ones stay
        // untouched.
        if (const QString units = findFileNoCase(dir, kUnitSystemsFile); !units.isEmpty())
            if (TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems())
                holder->ImportUnitSystems(units, syslib + kUnitSystemsFile);
        // The update changed the description in memory; this writes it to disk. It is reached when
        // none of the steps before has thrown.
        system->DESCRIPTION_SaveToFolder(syslib);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    // An import can bring in dictionaries as well as data types, so both tree nodes are refreshed
    // and open databases are informed.
    SystemDescriptionChanged(*this, true, true);
    // Nothing reads the unpacked files any more, so the temporary folder is removed now and not
    // when the form is destroyed.
    FFolder.reset();
    accept();
}

// ---- De-install one ---------------------------------------------------------------------------

TDatTypDelete::TDatTypDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_MesDatTypDelete;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TDatTypDelete"));
    setWindowTitle(GetResString(7815));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetResString(7816), this));
    DataTypeName = new QLabel(this);
    DataTypeName->setObjectName(QStringLiteral("DataTypeName"));
    QFont bold = DataTypeName->font();
    bold.setBold(true);
    DataTypeName->setFont(bold);
    layout->addWidget(DataTypeName);
    auto* hint = new QLabel(GetResString(7817), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    DeleteDictionaries = new QCheckBox(GetResString(7818), this);
    DeleteDictionaries->setObjectName(QStringLiteral("DeleteDictionaries"));
    layout->addWidget(DeleteDictionaries);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = Button(this, "BtnOK", 1651);
    QPushButton* cancel = Button(this, "BtnCancel", 1652);
    QPushButton* help = Button(this, "BtnHelp", 2684);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // BtnOK just closes the dialog with acceptance; the deletion itself is done in ExecuteModalOK.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
}

bool TDatTypDelete::PrepareNode()
{
    auto* node = dynamic_cast<TYOMSY_DataType*>(YOMClass());
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    // The type is looked up in the description instead of relying on the node, so the command is
    // refused when the node's descriptor no longer matches a root data type.
    const TYClass_MeasurementDataType* dt =
        node && system ? system->DATATYPE_ROOT_FindDataType(node->DataTypeDesc) : nullptr;
    if (!dt) return false;
    // Kept as the form's own value, so ExecuteModalOK can delete without going back to the node.
    FDescriptor = dt->Descriptor();
    DataTypeName->setText(dt->DisplayNameCLDefault());
    return true;
}

void TDatTypDelete::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    // SystemEdit mode is tested at this point and not in PrepareNode: without it the dialog can
    // open, but confirming it deletes nothing.
    if (!system || FDescriptor.isEmpty() || !QuarvoSystemEditMode()) return;
    const QString syslib = SyslibFolder();
    system->DATATYPE_COMPLEX_DeleteDataTypes({FDescriptor}, DeleteDictionaries->isChecked(), syslib);
    system->DESCRIPTION_SaveToFolder(syslib);
    // The form lets go of its node before the tree is refreshed, since that node stands for the
    // type just deleted. From here on SystemNode can find the system root through YOMSY_System
    // alone.
    SetYOMClass(nullptr);
    // Dictionary nodes are refreshed whether or not the checkbox was set. Open databases are not
    // notified.
    SystemDescriptionChanged(*this, true, false);
}

// ---- De-install several -----------------------------------------------------------------------

TDTsDelete::TDTsDelete(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DeleteDTs;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TDTsDelete"));
    setWindowTitle(GetResString(8755));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetResString(8756), this));
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    layout->addWidget(Tree, 1);
    DeleteDictionaries = new QCheckBox(GetResString(7818), this);
    DeleteDictionaries->setObjectName(QStringLiteral("DeleteDictionaries"));
    layout->addWidget(DeleteDictionaries);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnUninstall = Button(this, "BtnUninstall", 3628);
    BtnClose = Button(this, "BtnClose", 1659);
    buttons->addWidget(BtnUninstall);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    connect(BtnUninstall, &QPushButton::clicked, this, [this] { UninstallClick(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tree, &QTreeWidget::itemChanged, this, [this] { UpdateButtons(); });
    resize(420, 480);
}

bool TDTsDelete::PrepareNode()
{
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    if (!dynamic_cast<TYOMSY_DataTypes*>(YOMClass()) || !system) return false;
    // The deletion rewrites the installed description.
    if (!QuarvoSystemEditMode()) return false;
    const QSignalBlocker blocker(Tree);
    Tree->clear();
    // The heading carries no descriptor, so CheckedOf never reports it, whatever its state.
    auto* parent = new QTreeWidgetItem(Tree);
    parent->setText(0, GetResString(2380));
    // Nothing is checked in advance, so BtnUninstall stays disabled until the user picks a type.
    FillCheckTree(*Tree, parent, *system, QString(), false);
    parent->setExpanded(true);
    UpdateButtons();
    return true;
}

QStringList TDTsDelete::Chosen() const
{
    return CheckedOf(*Tree);
}

void TDTsDelete::UpdateButtons()
{
    BtnUninstall->setEnabled(!Chosen().isEmpty());
}

void TDTsDelete::UninstallClick()
{
    TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const QStringList chosen = Chosen();
    if (!system || chosen.isEmpty()) return;
    try {
        const QString syslib = SyslibFolder();
        // The chosen types are handed over in one call, together with the wish to delete their
        // dictionaries and the folder those files lie in.
        system->DATATYPE_COMPLEX_DeleteDataTypes(chosen, DeleteDictionaries->isChecked(), syslib);
        system->DESCRIPTION_SaveToFolder(syslib);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        // After an error the dialog stays open, and neither the refresh nor the success message
        // follows.
        return;
    }
    // Dictionary nodes need a refresh just when the user asked for dictionaries to be deleted too.
    SystemDescriptionChanged(*this, DeleteDictionaries->isChecked(), false);
    ShowMessageDlg(GetResString(8754), GetResString(1749), mtInformation);
    accept();
}

// Ties each command ident to a factory that builds a fresh form for the given parent. An ident
// added here belongs in UnregisterQuarvoDataTypeCommands as well, or its factory would stay
// registered.
void RegisterQuarvoDataTypeCommands()
{
    RegisterQuarvoMethodForm(CWT_MeasurementDataType, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditMeasurementDatatype>(P);
    });
    RegisterQuarvoMethodForm(CWT_CompareDataTypesSys, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_CompareDataTypesSys>(P);
    });
    RegisterQuarvoMethodForm(CWT_ExportDT, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TDTExport>(P);
    });
    RegisterQuarvoMethodForm(CWT_ImportDT, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TDTImport>(P);
    });
    RegisterQuarvoMethodForm(CWT_MesDatTypDelete, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TDatTypDelete>(P);
    });
    RegisterQuarvoMethodForm(CWT_DeleteDTs, [](QWidget* P) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TDTsDelete>(P);
    });
}

// Registers a null factory for the same six idents.
void UnregisterQuarvoDataTypeCommands()
{
    for (TMethodIdent ident : {CWT_MeasurementDataType, CWT_CompareDataTypesSys, CWT_ExportDT, CWT_ImportDT,
                               CWT_MesDatTypDelete, CWT_DeleteDTs})
        RegisterQuarvoMethodForm(ident, nullptr);
}
