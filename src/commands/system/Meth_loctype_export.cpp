/*
 * Packs the chosen object types, and on request the layout files, into a zip archive at a place
 * the user picks. InitAfterShow fills the check tree for the node that PrepareNode accepted, and
 * RefreshButtons enables OK only with a ticked type and a target in an existing folder.
 * ButtonOKClick gathers everything in a temporary folder: the layouts, then the unit systems, then
 * the types through ExportObjectTypesToFolder, which also zips the folder. That step has to be the
 * last, as files added later would miss the archive.
 */
#include "commands/system/Meth_loctype_export.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "commands/system/Meth_ObjectTypePackages.h"
#include "commands/update/ObjectTypeInstaller.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMSY_System.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kExportImage = 116;

// The unit systems the chosen types use; the file is written also when
// they use none, so that every package carries one.
void ExportPackageUnitSystems(const QStringList& ADescriptors, const QString& AFileName)
{
    // Holds the chosen types only, so that the unit systems are selected by these and not by
    // everything installed.
    auto chosen = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    if (const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions())
        for (const QString& descriptor : ADescriptors)
            chosen->AddObjectType(*definitions, descriptor, true);
    const TYClass_UnitSystemsHolder* units = QuarvoUnitSystems();
    if (units && units->ExportUsedUnitSystems(*chosen, AFileName)) return;
    // Reached when there are no unit systems or the export above returned false. A freshly created
    // holder is saved then, but a file that already exists is not overwritten.
    if (!QFileInfo::exists(AFileName))
        TY_Quarvo::CreateRoot<TYClass_UnitSystemsHolder>()->SaveUserUnitSystems(AFileName);
}

}  // namespace

// Zips everything found in AFolder, not only the types copied here, so a caller can put further
// files there first. AZipFile belongs outside AFolder; an archive already lying in it would be
// listed among its own entries.
void ExportObjectTypesToFolder(const QStringList& ADescriptors, const QString& AFolder,
                               const QString& AZipFile, const QString& APassword)
{
    // The installer works on fresh definitions and masks instead of the program's own, so whatever
    // it enters there ends with this call.
    auto definitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto masks = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    ObjectTypeInstaller installer(*definitions, *masks, nullptr);
    const TYClass_ObjectTypeDefinitions* installed = QuarvoObjectTypeDefinitions();
    const QString syslib = ObjectTypeSystemFolders().Syslib;
    // One step for each type and one for the archive: three types give four steps.
    TQuarvoActionScope progress(true, 4127, int(ADescriptors.size()) + 1, 0);
    for (const QString& descriptor : ADescriptors) {
        // A descriptor that is not found is still passed to the installer; the progress text then
        // shows the descriptor instead of a display name.
        const TYClass_ObjectType* type = installed ? installed->FindObjectType(descriptor) : nullptr;
        QuarvoActionTxtInc(type ? installed->ObjectTypeDisplayNameUILocalized(*type) : descriptor);
        TObjectTypeInstallRequest request;
        // The system folder is the source and the package folder the destination, so the types are
        // copied out of the installation.
        request.SourceFolder = syslib;
        request.DestFolder = AFolder;
        request.Descriptor = descriptor;
        // The layouts are copied as a whole by ButtonOKClick, and only when the user ticks them.
        request.CopyLayouts = false;
        request.Mode = TObjectTypeInstallMode::Export;
        installer.Install(request);
    }
    QList<TQuarvoZipEntry> entries;
    const QDir base(AFolder);
    // Hidden files are asked for explicitly, as the iterator would otherwise pass over them.
    // Folders themselves are not listed, so an empty one does not appear in the archive.
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The entry name is relative to AFolder, so unpacking rebuilds the same tree:
        // "LAYOUTS/A.YLO" under AFolder is stored under just that name.
        entries.append({file, base.relativeFilePath(file)});
    }
    // The iterator promises no order; sorting by entry name makes the order in the archive
    // independent of the file system.
    std::sort(entries.begin(), entries.end(),
              [](const TQuarvoZipEntry& A, const TQuarvoZipEntry& B) { return A.EntryName < B.EntryName; });
    QuarvoActionTxtInc(QFileInfo(AZipFile).fileName());
    ZipEntryList(entries, AZipFile, 0, APassword);
}

TLTExport::TLTExport(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TLTExport"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel, LBHelp);
    LBArten = new QLabel(this);
    layout->addWidget(LBArten);
    TV = new QTreeWidget(this);
    TV->setHeaderHidden(true);
    TV->setMinimumHeight(220);
    layout->addWidget(TV, 1);

    auto* file = new QHBoxLayout;
    img_Zip = new QLabel(this);
    img_Zip->setCursor(Qt::PointingHandCursor);
    lbl_FileName = new QLabel(this);
    lbl_FileName->setCursor(Qt::PointingHandCursor);
    btn_OpenFolder = new QPushButton(this);
    file->addWidget(img_Zip);
    file->addWidget(lbl_FileName, 1);
    file->addWidget(btn_OpenFolder);
    layout->addLayout(file);

    // The password row exists but stays hidden: the archive is written
    // without a password.
    pan_Password = new QWidget(this);
    auto* password = new QHBoxLayout(pan_Password);
    password->setContentsMargins(0, 0, 0, 0);
    lbl_Top2 = new QLabel(pan_Password);
    cbx_ZipPassword = new QCheckBox(pan_Password);
    tbx_ZipPassword = new QLineEdit(pan_Password);
    tbx_ZipPassword->setEchoMode(QLineEdit::Password);
    // Matches the unticked check box; its toggled signal, connected below, enables the edit.
    tbx_ZipPassword->setEnabled(false);
    password->addWidget(lbl_Top2);
    password->addWidget(cbx_ZipPassword);
    password->addWidget(tbx_ZipPassword, 1);
    pan_Password->setVisible(false);
    layout->addWidget(pan_Password);

    lbl_Top3 = new QLabel(this);
    layout->addWidget(lbl_Top3);
    cbx_LayoutDir = new QCheckBox(this);
    layout->addWidget(cbx_LayoutDir);

    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(TV, "TV");
    name(img_Zip, "img_Zip");
    name(lbl_FileName, "lbl_FileName");
    name(btn_OpenFolder, "btn_OpenFolder");
    name(cbx_ZipPassword, "cbx_ZipPassword");
    name(tbx_ZipPassword, "tbx_ZipPassword");
    name(cbx_LayoutDir, "cbx_LayoutDir");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // A QLabel has no clicked signal, so eventFilter catches the mouse for the picture and the
    // file name.
    img_Zip->installEventFilter(this);
    lbl_FileName->installEventFilter(this);
    connect(TV, &QTreeWidget::itemChanged, this, [this] { TVClick(); });
    connect(cbx_ZipPassword, &QCheckBox::toggled, tbx_ZipPassword, &QLineEdit::setEnabled);
    connect(tbx_ZipPassword, &QLineEdit::textChanged, this,
            [this](const QString& Text) { m_ZipPassword = Text; });
    connect(btn_OpenFolder, &QPushButton::clicked, this, [this] { btn_OpenFolderClick(); });
    // Errors of the export, such as a temporary folder that cannot be created, end in the
    // application's handler instead of leaving the slot.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Has to stay at the end: it sets pictures and texts and calls RefreshButtons, which uses TV,
    // btn_OpenFolder and ButtonOK, so all of these must exist.
    SetupMethod();
}

TLTExport::~TLTExport() = default;

// Puts the window into its starting state with a new, empty QuarvoTree. No file is chosen yet, so
// the closing RefreshButtons hides the folder button and disables OK.
void TLTExport::SetupMethod()
{
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kExportImage));
    img_Zip->setPixmap(QuarvoImages(qil_Properties).Pixmap(348));
    m_SourceDesc.clear();
    m_FileName.clear();
    m_ZipPassword.clear();
    m_SourceColl.Clear();
    QuarvoTree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    btn_OpenFolder->setText(GetResString(10451));
    lbl_FileName->setText(GetResString(8389));
    RefreshButtons();
}

// Empties the check tree before the data it was filled from is released. Without QuarvoTree,
// InitAfterShow does nothing until SetupMethod has made a new one.
void TLTExport::CleanupMethod()
{
    TV->clear();
    m_SourceColl.Clear();
    QuarvoTree.reset();
}

void TLTExport::CreateHintsAndTags()
{
    setWindowTitle(GetResString(4127));
    TracingLabel->setText(GetResString(4127));
    LBHelp->setText(GetResString(10453));
    LBArten->setText(GetResString(2329));
    lbl_Top2->setText(GetResString(2484) + QLatin1Char(':'));
    lbl_Top3->setText(GetResString(2713) + QLatin1Char(':'));
    ButtonOK->setText(GetResString(2438));
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
    cbx_ZipPassword->setText(GetResString(5357));
    cbx_LayoutDir->setText(GetResString(5473).replace(
        QLatin1String("%s"), QDir::toNativeSeparators(ObjectTypeSystemFolders().Layout)));
}

bool TLTExport::PrepareNode()
{
    if (dynamic_cast<TYOMSY_ObjectTypes*>(YOMClass())) {
        // Cleared so that the descriptor of a type chosen earlier does not carry over to the node
        // for all types.
        m_SourceDesc.clear();
        return true;
    }
    // On the node of a single type its descriptor is kept, and InitAfterShow hands it to the
    // building of the tree.
    if (const auto* type = dynamic_cast<TYOMSY_ObjectType*>(YOMClass())) {
        m_SourceDesc = type->ObjectTypeDesc;
        return true;
    }
    return false;
}

void TLTExport::InitAfterShow()
{
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions || !QuarvoTree) return;
    const QString syslib = ObjectTypeSystemFolders().Syslib;
    definitions->BuildObjectTypesTV(syslib, *QuarvoTree, m_SourceColl,
                                    LTPBuild(bt_SelectLTP) | LTPBuild(bt_ExportLTP), m_SourceDesc, syslib);
    // Filling the tree would raise itemChanged for the items as they are set up. The signals are
    // blocked meanwhile, and RefreshButtons is called once by hand afterwards.
    const QSignalBlocker block(TV);
    FillObjectTypeCheckTree(*TV, *QuarvoTree);
    RefreshButtons();
}

bool TLTExport::eventFilter(QObject* Watched, QEvent* Event)
{
    // Reacts to the release of the button and returns true, so the label does not get the event;
    // everything else goes on to the base class.
    if ((Watched == img_Zip || Watched == lbl_FileName) && Event->type() == QEvent::MouseButtonRelease) {
        img_ZipClick();
        return true;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TLTExport::img_ZipClick()
{
    // The dialog works on a copy that starts with the earlier choice, so cancelling leaves
    // m_FileName as it was. The buttons are refreshed even then, as the folder may have come or
    // gone meanwhile.
    QString name = m_FileName;
    if (ExecuteSaveDialogFilter(GetResString(2756), name, QStringLiteral("ExportObjectTypes"), false))
        ChooseFile(name);
    else
        RefreshButtons();
}

void TLTExport::ChooseFile(const QString& AFileName)
{
    // An empty name keeps the file chosen before.
    if (!AFileName.isEmpty()) {
        m_FileName = AFileName;
        lbl_FileName->setText(QDir::toNativeSeparators(m_FileName));
    }
    RefreshButtons();
}

void TLTExport::RefreshButtons()
{
    // Tests the folder, not the archive, which need not exist yet: for "/data/out/types.zip" the
    // folder "/data/out" has to be there.
    const bool folderExists =
        !m_FileName.isEmpty() && QFileInfo(QFileInfo(m_FileName).absolutePath()).isDir();
    btn_OpenFolder->setVisible(folderExists);
    ButtonOK->setEnabled(folderExists && !CheckedObjectTypeEntries(*TV).empty());
}

void TLTExport::btn_OpenFolderClick()
{
    if (!m_FileName.isEmpty()) ShellOpenFile(QFileInfo(m_FileName).absolutePath());
}

// Does not close the window when done, so another selection can be exported from it.
void TLTExport::ButtonOKClick()
{
    QStringList descriptors;
    for (const TObjectTypeEntry* entry : CheckedObjectTypeEntries(*TV))
        descriptors << entry->LTPDesc;
    if (descriptors.isEmpty()) return;
    // The typed text counts only while the box is ticked; otherwise the password passed on is
    // empty.
    const QString password = cbx_ZipPassword->isChecked() ? m_ZipPassword : QString();
    // A private folder, gone when the export ends, also after an error.
    QTemporaryDir work;
    if (!work.isValid()) throw EQuarvoError::CreateResFmt(1709, {work.path()});
    const QString folder = QDir(work.path()).filePath(QStringLiteral("OTEXPORT"));
    QDir().mkpath(folder);
    if (cbx_LayoutDir->isChecked()) {
        const QString layouts = ObjectTypeSystemFolders().Layout;
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        const QString programData = config ? config->ConfigSystem()->ProgramDataFolder() : QString();
        // Keeps the place the layouts have below the program data: with "/data/prog" and
        // "/data/prog/USER/LAYOUTS" the package gets "USER/LAYOUTS".
        QString relative = programData.isEmpty() ? QString() : QDir(programData).relativeFilePath(layouts);
        // A path starting with ".." or an absolute one, as for another drive on Windows, would
        // lead out of the package folder, so such layouts go to "LAYOUTS" instead.
        if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
            relative = QStringLiteral("LAYOUTS");
        // Without a layout folder nothing is copied and the export goes on.
        if (QFileInfo(layouts).isDir())
            CopyFolder(layouts, QDir(folder).filePath(relative), QStringLiteral("*.YLO"), true, 2, true,
                       false);
    }
    // Written before the next call, which zips what the folder holds at that moment.
    ExportPackageUnitSystems(descriptors, QDir(folder).filePath(UnitSystemsFileName));
    ExportObjectTypesToFolder(descriptors, folder, m_FileName, password);
    // Reached only when no step above threw, so the message stands for a finished archive.
    ShowMessageDlgRes(10426, 5855, mtInformation);
}
