/*
 * Lets the user pick a package source, shows its object types in a check tree and installs the
 * checked ones. A folder, a zip and the server catalogue go through BuildTree, which refills
 * m_SourceColl and the tree, while m_SourceDir and m_Http record which source is shown.
 * PrepareNode has to set m_DoUpdate and m_UpdDesc before a source is loaded, because BuildTree
 * reads them to decide what is listed. ButtonOKClick works from the tree's checks: it asks first
 * for a folder or zip, downloads the needed packages for the catalogue, and then runs the
 * installer once per checked entry.
 */
#include "commands/system/Meth_loctype_install_update.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "commands/system/Meth_ObjectTypePackages.h"
#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/PackageVerifier.h"
#include "commands/update/ProgramUpdate.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMSY_System.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kManagerImage = 38;
const QString kInstallRegKey = QStringLiteral("UserSettings\\LoctypeInstall\\");
const QString kInstallRegValue = QStringLiteral("LoctypeInstallPath");

// A catalogue node's text names a package on the server: only plain names.
QString ManagerPackageName(const QString& AText)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // "." and ".." consist of allowed characters and would pass the pattern, so they are compared
    // separately. "A" is returned as it is; "a/b" and the empty text raise 2819.
    if (!plain.match(AText).hasMatch() || AText == QStringLiteral(".") || AText == QStringLiteral(".."))
        throw EQuarvoError::CreateResFmt(2819, {AText});
    return AText;
}

// Used around actions started by signals, since an exception must not travel through Qt's event
// loop. Code that calls the methods directly still gets the exception.
void RunGuardedManagerAction(const std::function<void()>& AAction)
{
    try {
        AAction();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

}  // namespace

TLTManager::TLTManager(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TLTManager"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel, LBHelp);
    lbl_Info = new QLabel(this);
    lbl_Info->setCursor(Qt::PointingHandCursor);
    layout->addWidget(lbl_Info);

    auto* sources = new QGridLayout;
    // Image and Edit are references to the member pointers, so the lambda fills the members
    // themselves. Click is captured by value because the connection outlives this call.
    const auto sourceRow = [&](int Row, QLabel*& Image, QLineEdit*& Edit, void (TLTManager::*Click)(),
                               QStyle::StandardPixmap Glyph) {
        Image = new QLabel(this);
        Edit = new QLineEdit(this);
        QAction* button = Edit->addAction(style()->standardIcon(Glyph), QLineEdit::TrailingPosition);
        connect(button, &QAction::triggered, this,
                [this, Click] { RunGuardedManagerAction([&] { (this->*Click)(); }); });
        sources->addWidget(Image, Row, 0);
        sources->addWidget(Edit, Row, 1);
    };
    sourceRow(0, Image_Folder, BtnEdit_SelDir, &TLTManager::BtnEdit_SelDirButtonClick,
              QStyle::SP_DirOpenIcon);
    sourceRow(1, Image_Zip, BtnEdit_SelZip, &TLTManager::BtnEdit_SelZipButtonClick,
              QStyle::SP_DialogOpenButton);
    sourceRow(2, Image_Web, BtnEdit_Web, &TLTManager::BtnEdit_WebButtonClick, QStyle::SP_BrowserReload);
    // No returnPressed handler is connected for this edit; the catalogue is loaded through its
    // trailing button.
    BtnEdit_Web->setReadOnly(true);
    layout->addLayout(sources);

    pan_TV = new QWidget(this);
    auto* tv = new QVBoxLayout(pan_TV);
    tv->setContentsMargins(0, 0, 0, 0);
    FObjectTypeTree = new QTreeWidget(pan_TV);
    FObjectTypeTree->setColumnCount(2);
    FObjectTypeTree->setHeaderHidden(true);
    FObjectTypeTree->setColumnWidth(0, 400);
    // The stretch of the last section is turned off so that column 0 takes the spare width and the
    // link column stays narrow.
    FObjectTypeTree->header()->setStretchLastSection(false);
    FObjectTypeTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FObjectTypeTree->setColumnWidth(1, 28);
    FObjectTypeTree->setSortingEnabled(false);
    FObjectTypeTree->setMinimumHeight(220);
    tv->addWidget(FObjectTypeTree);
    cbx_Layout = new QCheckBox(pan_TV);
    tv->addWidget(cbx_Layout);
    layout->addWidget(pan_TV, 1);

    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(lbl_Info, "lbl_Info");
    name(BtnEdit_SelDir, "BtnEdit_SelDir");
    name(BtnEdit_SelZip, "BtnEdit_SelZip");
    name(BtnEdit_Web, "BtnEdit_Web");
    name(pan_TV, "pan_TV");
    name(FObjectTypeTree, "FObjectTypeTree");
    name(cbx_Layout, "cbx_Layout");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // A QLabel has no clicked signal, so eventFilter turns the mouse release into lbl_InfoClick.
    lbl_Info->installEventFilter(this);
    connect(BtnEdit_SelDir, &QLineEdit::returnPressed, this,
            [this] { RunGuardedManagerAction([this] { ApplySourceFolder(BtnEdit_SelDir->text()); }); });
    connect(BtnEdit_SelZip, &QLineEdit::returnPressed, this,
            [this] { RunGuardedManagerAction([this] { ApplySourceZip(BtnEdit_SelZip->text()); }); });
    // itemChanged also fires for changes made by the program; NodeCheckChanged drops those made
    // while FInNodeCheck is set.
    connect(FObjectTypeTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
        if (Column == 0) NodeCheckChanged(Item);
    });
    connect(ButtonOK, &QPushButton::clicked, this,
            [this] { RunGuardedManagerAction([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });

    // The default question. Any answer other than Yes counts as a refusal; callers may replace the
    // function before ButtonOKClick runs.
    ConfirmUntrusted = [](const QString& ASource) {
        return AskMessageDlgResFmt(41008, {QDir::toNativeSeparators(ASource)}, 2516,
                                   MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtWarning) == mrYes;
    };
    // Comes last because it writes into the controls created above.
    SetupMethod();
}

// Defined here because FOwnHTTP points to a class that the header only declares, and deleting it
// needs the full type.
TLTManager::~TLTManager() = default;

// Back to install mode with no source. The edits receive their "nothing chosen" wording as
// ordinary text, which the Apply methods write again when another kind of source takes over.
void TLTManager::SetupMethod()
{
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kManagerImage));
    m_DoUpdate = false;
    m_UpdDesc.clear();
    m_Http = false;
    m_SourceColl.Clear();
    QuarvoTree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    BtnEdit_SelDir->setText(GetResString(2491));
    BtnEdit_SelZip->setText(GetResString(5438));
    BtnEdit_Web->setText(GetResString(5442));
    cbx_Layout->setChecked(true);
    ButtonOK->setEnabled(false);
}

// PrepareNode calls this again once the mode is known, because the title, the heading and the OK
// text depend on m_DoUpdate.
void TLTManager::CreateHintsAndTags()
{
    setWindowTitle(GetResString(m_DoUpdate ? 2492 : 2488));
    TracingLabel->setText(GetResString(m_DoUpdate ? 2026 : 1994));
    LBHelp->setText(GetResString(5439));
    ButtonOK->setText(GetResString(m_DoUpdate ? 1735 : 1718));
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
    Image_Folder->setPixmap(QuarvoImages(qil_Properties).Pixmap(129));
    Image_Zip->setPixmap(QuarvoImages(qil_Properties).Pixmap(348));
    Image_Web->setPixmap(QuarvoImages(qil_Properties).Pixmap(398));
    cbx_Layout->setText(GetResString(8681));
    lbl_Info->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(GetResString(10469).toHtmlEscaped()));
}

// The class of the node decides the mode. Any other class, and a null node, returns false and
// leaves mode and texts as they were.
bool TLTManager::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (dynamic_cast<TYOMSY_ObjectTypes*>(node)) {
        m_DoUpdate = false;
        m_UpdDesc.clear();
    } else if (auto* type = dynamic_cast<TYOMSY_ObjectType*>(node)) {
        m_DoUpdate = true;
        m_UpdDesc = type->ObjectTypeDesc;
    } else {
        return false;
    }
    CreateHintsAndTags();
    return true;
}

// Changes two texts and leaves m_DoUpdate alone, so the listing and the installation keep the mode
// that PrepareNode chose.
void TLTManager::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    const bool update = HelpCtrlClassMode == 1;
    TracingLabel->setText(GetResString(update ? 2026 : 1994));
    ButtonOK->setText(GetResString(update ? 1735 : 1718));
}

// Clearing m_DelList deletes the unpacked files, so after a zip or the catalogue m_SourceDir names
// a folder that is gone.
void TLTManager::CleanupMethod()
{
    FObjectTypeTree->clear();
    m_SourceColl.Clear();
    m_DelList.clear();  // each QTemporaryDir removes its own folder
    QuarvoTree.reset();
}

bool TLTManager::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lbl_Info && Event->type() == QEvent::MouseButtonRelease) {
        lbl_InfoClick();
        // The release is consumed here, so the label does not act on its own "#" link.
        return true;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TLTManager::lbl_InfoClick()
{
    const bool german = CurrentResourceLanguage() == ystr_german;
    // A registry value can replace the built-in page. German resources read the DE value, every
    // other language the EN value.
    const QString page = RegReadString(
        kInstallRegKey, QString(), german ? QStringLiteral("SupportPageDE") : QStringLiteral("SupportPageEN"),
        german ? QStringLiteral("https://www.quarvo.example/de/objekttypen")
               : QStringLiteral("https://www.quarvo.example/en/object-types"));
    ShellOpenFile(page);
}

void TLTManager::BtnEdit_SelDirButtonClick()
{
    QString folder = RegReadString(kInstallRegKey, QString(), kInstallRegValue, QString());
    if (!SelectFolder(GetResString(1658), folder, QString())) return;
    BtnEdit_SelDir->setText(QDir::toNativeSeparators(folder));
    ApplySourceFolder(folder);
}

void TLTManager::BtnEdit_SelZipButtonClick()
{
    // Both dialogs start from the same remembered value: the folder itself after a folder source,
    // the zip's parent folder after a zip source.
    QString file = RegReadString(kInstallRegKey, QString(), kInstallRegValue, QString());
    if (!ExecuteOpenDialog(GetResString(2756), file, QString())) return;
    BtnEdit_SelZip->setText(QDir::toNativeSeparators(file));
    ApplySourceZip(file);
}

void TLTManager::ApplySourceFolder(const QString& AFolder)
{
    const QString folder = QDir::fromNativeSeparators(AFolder);
    // An empty text or a path that is no folder is ignored without a message; the list and the
    // remembered path stay as they are.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    m_SourceDir = folder;
    RegWriteString(kInstallRegKey, QString(), kInstallRegValue, folder);
    BtnEdit_SelZip->setText(GetResString(5438));
    // BuildTree returns early when no definitions are loaded, and the button must not stay on from
    // an earlier source then.
    ButtonOK->setEnabled(false);
    BuildTree(folder, false);
    m_Http = false;
}

void TLTManager::ApplySourceZip(const QString& AZipFile)
{
    const QFileInfo zip(QDir::fromNativeSeparators(AZipFile));
    // suffix() is the part after the last dot and case is ignored, so "A.ZIP" and "..zip" both
    // pass.
    if (!zip.isFile() || zip.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0) return;
    RegWriteString(kInstallRegKey, QString(), kInstallRegValue, zip.absolutePath());
    // The same zip comes again into its own private folder, whatever its name
    // ("..zip" included): never a path derived from the name.
    const QString key = zip.absoluteFilePath();
    // operator[] inserts a null pointer for a new key. For a zip applied before, the folder exists
    // already and is unpacked into again. The reference points into the map and is dead after
    // remove, so nothing but the throw may follow there.
    std::shared_ptr<QTemporaryDir>& dir = m_DelList[key];
    if (!dir) {
        dir = std::make_shared<QTemporaryDir>();
        if (!dir->isValid()) {
            // Left in the map, the invalid folder would look ready at the next attempt, because
            // only a null pointer is replaced.
            m_DelList.remove(key);
            throw EQuarvoError::CreateResFmt(1709, {QDir::tempPath()});
        }
    }
    UnzipFileToFolder(key, dir->path(), 0);
    m_SourceDir = dir->path();
    BuildTree(m_SourceDir, false);
    m_Http = false;
    BtnEdit_SelDir->setText(GetResString(2491));
}

// Empty until a catalogue was loaded. The key cannot meet a zip's key, since those are absolute
// paths.
QString TLTManager::CatalogueFolder() const
{
    const auto it = m_DelList.constFind(QStringLiteral("ObjectTypesAll"));
    return it == m_DelList.constEnd() ? QString()
                                      : QDir(it.value()->path()).filePath(QStringLiteral("ObjectTypesAll"));
}

void TLTManager::LoadCatalogue()
{
    std::shared_ptr<QTemporaryDir>& dir = m_DelList[QStringLiteral("ObjectTypesAll")];
    // A fresh folder each time: nothing of an earlier catalogue is listed.
    dir = std::make_shared<QTemporaryDir>();
    if (!dir->isValid()) {
        m_DelList.remove(QStringLiteral("ObjectTypesAll"));
        throw EQuarvoError::CreateResFmt(1709, {QDir::tempPath()});
    }
    const PackageVerifier verifier(ServerConfig ? *ServerConfig : QuarvoUpdateServerConfig());
    {
        TQuarvoActionScope progress(true, 1994, 1, 0);
        // The window's own helper is made at first need and kept, so the package downloads in
        // ButtonOKClick use it too.
        if (!HTTP && !FOwnHTTP) FOwnHTTP = std::make_unique<TQuarvoHTTPHelper>();
        verifier.FetchAndUnpack(HTTP ? HTTP() : *FOwnHTTP, QStringLiteral("ObjectTypesAll.zip"),
                                CatalogueFolder());
    }
    m_SourceDir = CatalogueFolder();
    BuildTree(m_SourceDir, true);
    // Set only after the fetch and the tree have succeeded, because it makes ButtonOKClick skip
    // the question and download packages.
    m_Http = true;
    BtnEdit_SelDir->setText(GetResString(2491));
    BtnEdit_SelZip->setText(GetResString(5438));
}

// Fills QuarvoTree and m_SourceColl from the folder, then copies them into the visible tree.
// Pointers to entries of the previous source must not be used after this.
void TLTManager::BuildTree(const QString& AFolder, bool AWeb)
{
    BeginWaitCursor();
    // The destructor ends the wait cursor on the early return and on an exception as well.
    struct TEndWait {
        ~TEndWait() { EndWaitCursor(); }
    } endWait;
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    QuarvoTree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    LTPBuildType options = 0;
    // The flags add up: an update from the catalogue sets all three, an install from a folder
    // none.
    if (m_DoUpdate) options |= LTPBuild(bt_SelectLTP) | LTPBuild(bt_DisplayOnlySelected);
    if (AWeb) options |= LTPBuild(bt_InstallFromWeb);
    FInNodeCheck = true;
    FObjectTypeTree->clear();
    FInNodeCheck = false;
    if (!definitions) return;
    definitions->BuildObjectTypesTV(AFolder, *QuarvoTree, m_SourceColl, options, m_UpdDesc,
                                    ObjectTypeSystemFolders().Syslib);
    // Filling sets check states, and each of them would otherwise run NodeCheckChanged and count
    // the checks again.
    FInNodeCheck = true;
    FillObjectTypeCheckTree(*FObjectTypeTree, *QuarvoTree);
    for (QTreeWidgetItemIterator it(FObjectTypeTree); *it; ++it) {
        const TObjectTypeEntry* entry = ObjectTypeEntryOf(*it);
        // Rows without an entry only group others and get neither hint nor link.
        if (!entry) continue;
        if (!entry->Enabled) (*it)->setToolTip(0, GetResString(10420));
        if (entry->LinkInfo.isEmpty()) continue;
        auto* link = new QToolButton(FObjectTypeTree);
        link->setIcon(QIcon(QuarvoImages(qil_Properties).Pixmap(343)));
        link->setToolTip(GetResString(10456));
        link->setAutoRaise(true);
        // The address is copied into the handler, so the button does not depend on the entry,
        // which the next BuildTree replaces.
        connect(link, &QToolButton::clicked, this, [address = entry->LinkInfo] { ShellOpenFile(address); });
        FObjectTypeTree->setItemWidget(*it, 1, link);
    }
    FInNodeCheck = false;
    // In update mode the type may come checked already, so the button has to be set here without
    // waiting for a click.
    ButtonOK->setEnabled(!CheckedObjectTypeEntries(*FObjectTypeTree).empty());
}

void TLTManager::NodeCheckChanged(QTreeWidgetItem* AItem)
{
    if (FInNodeCheck) return;
    // Unchecking below fires itemChanged again; with the flag set, that nested call returns at
    // once.
    FInNodeCheck = true;
    // A disabled type cannot be installed over the installed version.
    if (AItem && !(AItem->flags() & Qt::ItemIsEnabled) && AItem->checkState(0) != Qt::Unchecked)
        AItem->setCheckState(0, Qt::Unchecked);
    FInNodeCheck = false;
    ButtonOK->setEnabled(!CheckedObjectTypeEntries(*FObjectTypeTree).empty());
}

void TLTManager::ButtonOKClick()
{
    // These point to the entries behind the tree, so the tree must not be rebuilt before the
    // install loop ends.
    const std::vector<TObjectTypeEntry*> checked = CheckedObjectTypeEntries(*FObjectTypeTree);
    if (checked.empty()) return;
    // Catalogue packages skip the question because they are verified below.
    if (!m_Http && ConfirmUntrusted && !ConfirmUntrusted(m_SourceDir)) return;

    std::unique_ptr<ObjectTypeInstaller> installer = ProgramObjectTypeInstaller();
    const TObjectTypeSystemFolders folders = ObjectTypeSystemFolders();
    {
        TQuarvoActionScope progress(true, m_DoUpdate ? 2536 : 1931, int(checked.size()), 0);
        if (m_Http) {
            // Every package of the checked types, verified before it is unpacked.
            QSet<QString> seen;
            QStringList packages;
            for (QTreeWidgetItemIterator it(FObjectTypeTree); *it; ++it) {
                const TObjectTypeEntry* entry = ObjectTypeEntryOf(*it);
                if (!entry || std::find(checked.begin(), checked.end(), entry) == checked.end()) continue;
                const QTreeWidgetItem* parent = (*it)->parent();
                // The parent row carries the package name, so types under one package share a
                // download. With T1 below "A", "A.zip" is fetched; a row without a parent uses its
                // own text.
                const QString name =
                    ManagerPackageName(parent ? parent->text(0) : (*it)->text(0)) + QStringLiteral(".zip");
                if (!seen.contains(name)) {
                    seen.insert(name);
                    packages << name;
                }
            }
            packages.sort();
            const PackageVerifier verifier(ServerConfig ? *ServerConfig : QuarvoUpdateServerConfig());
            if (!HTTP && !FOwnHTTP) FOwnHTTP = std::make_unique<TQuarvoHTTPHelper>();
            // All packages are fetched before the first install, so one that is refused throws
            // while the system library is still untouched. They go into the folder the tree was
            // built from, where the entries' SourceDir leads.
            for (const QString& package : packages)
                verifier.FetchAndUnpack(HTTP ? HTTP() : *FOwnHTTP, package, CatalogueFolder());
        }
        for (const TObjectTypeEntry* entry : checked) {
            QuarvoActionTxtInc(entry->LTPName);
            TObjectTypeInstallRequest request;
            request.SourceFolder = entry->SourceDir;
            request.DestFolder = folders.Syslib;
            request.Descriptor = entry->LTPDesc;
            // Governs the standard layouts only; a package's queries are installed either way.
            request.CopyLayouts = cbx_Layout->isChecked();
            request.Mode = TObjectTypeInstallMode::Full;
            request.LayoutFolder = folders.Layout;
            request.QueryDefFolder = folders.QueryDef;
            installer->Install(request);
        }
    }
    RefreshObjectTypeNodes();
    ShowMessageDlgRes(8669, 2516, mtInformation);
}
