/*
 * Packs the configuration folders into a zip archive, through a free function and a window that
 * collects its arguments. SendSysDataArchive builds the source list, settles the target name and
 * hands both to PackSystemConfiguration. In the window FFileName is the state the rest hangs on: a
 * click on the icon or the name label leads through the save dialog to ChooseFile, and
 * UpdateFileState then derives the OK and folder buttons from it. ButtonOKClick asks about the
 * settings, reads the boxes and starts the packing.
 */
#include "commands/system/Meth_SendSysData.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/exports/TYClass_PublicationMethodSendData.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

constexpr int kSendSysDataImage = 163;
constexpr int kZipImage = 348;

}  // namespace

QString SendSysDataArchive(const QString& Password, const QString& FileName, bool IncludeLayouts,
                           bool IncludeSettings)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // The loaded configuration names the folders, so a null one raises error 1044 here, before the
    // progress window is set up.
    if (!config) throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("QUARVO.INI")});
    const TYClass_QuarvoConfigSystem* system = config->ConfigSystem();
    // Three steps are announced and QuarvoActionTxtInc is called three times below: at the start,
    // with the archive's name, and with an empty text at the end. A further step needs the 3
    // raised as well.
    TQuarvoActionScope progress(true, 5472, 3, ydaOpt_AllowCancel);
    QuarvoActionTxtInc(GetResString(2482));

    TQuarvoConfigurationSources sources = QuarvoSystemConfigurationSources();
    // The settings leave as a pair: the CONFIG folder drops out of the list and QUARVO.INI loses
    // its name.
    if (!IncludeSettings) {
        sources.Folders.removeAll(system->ConfigFolder());
        sources.IniFile.clear();
    }
    if (IncludeLayouts) sources.Folders.append(system->LayoutFolder());
    if (QuarvoActionCancelled()) return QString();

    QString archive = FileName;
    if (archive.isEmpty()) {
        // A folder of its own, readable by this user only, rather than a
        // name in the shared temporary folder that another user could
        // claim first.
        QTemporaryDir target(QDir::tempPath() + QStringLiteral("/quarvo-sysdata-XXXXXX"));
        if (!target.isValid()) throw EQuarvoError::CreateResFmt(1709, {target.path()});
        // target goes out of scope at the end of this block, before the packing starts; with
        // automatic removal on, it would take the folder with it. The folder therefore stays, and
        // removing it falls to whoever gets the name.
        target.setAutoRemove(false);
        archive = target.filePath(GetResString(2712) + QStringLiteral(".ZIP"));
    }
    QuarvoActionTxtInc(QFileInfo(archive).fileName());
    // The cancel flag is read after the packing, so a cancel noticed only then counts too. In both
    // cases the caller gets an empty name, the sign that there is no archive.
    if (!PackSystemConfiguration(sources, archive, zipopt_AllowCancel, Password) || QuarvoActionCancelled())
        return QString();
    QuarvoActionTxtInc(QString());
    return archive;
}

TMethSendSysData::TMethSendSysData(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethSendSysData"));
    auto* layout = new QVBoxLayout(this);
    // AddMethodHead and, further down, SystemWindowButtonRow set the pointers passed to them;
    // these are null until then, so the object names, the connections and SetupMethod have to come
    // after.
    AddMethodHead(this, layout, Img_Method, lbl_Caption, lbl_help);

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

    lbl_PswCaption = new QLabel(this);
    layout->addWidget(lbl_PswCaption);
    auto* password = new QHBoxLayout;
    cbx_Psw = new QCheckBox(this);
    tbx_Psw = new QLineEdit(this);
    tbx_Psw->setEchoMode(QLineEdit::Password);
    password->addWidget(cbx_Psw);
    password->addWidget(tbx_Psw, 1);
    layout->addLayout(password);

    lbl_LayoutsCaption = new QLabel(this);
    layout->addWidget(lbl_LayoutsCaption);
    cbx_layouts = new QCheckBox(this);
    layout->addWidget(cbx_layouts);
    layout->addStretch(1);

    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(img_Zip, "img_Zip");
    name(lbl_FileName, "lbl_FileName");
    name(btn_OpenFolder, "btn_OpenFolder");
    name(lbl_PswCaption, "lbl_PswCaption");
    name(cbx_Psw, "cbx_Psw");
    name(tbx_Psw, "tbx_Psw");
    name(lbl_LayoutsCaption, "lbl_LayoutsCaption");
    name(cbx_layouts, "cbx_layouts");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // QLabel has no clicked signal, so eventFilter turns the mouse release on either label into a
    // click.
    img_Zip->installEventFilter(this);
    lbl_FileName->installEventFilter(this);
    connect(btn_OpenFolder, &QPushButton::clicked, this, [this] { btn_OpenFolderClick(); });
    connect(cbx_Psw, &QCheckBox::toggled, tbx_Psw, &QLineEdit::setEnabled);
    // An EQuarvoError from the packing must not leave a slot and run into Qt's event loop, so it
    // is caught here and given to the application's handler.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    SetupMethod();
}

void TMethSendSysData::SetupMethod()
{
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kSendSysDataImage));
    img_Zip->setPixmap(QuarvoImages(qil_Properties).Pixmap(kZipImage));
    FFileName.clear();
    // Matches the unticked cbx_Psw: toggled fires only on a change, so the connection alone would
    // leave the field open at the start.
    tbx_Psw->setEnabled(false);
    UpdateFileState();
}

void TMethSendSysData::CreateHintsAndTags()
{
    setWindowTitle(GetResString(10427));
    lbl_Caption->setText(GetResString(10427));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    lbl_help->setText(GetResString(5462).replace(QLatin1String("%s"), GetResString(5471)));
    lbl_PswCaption->setText(GetResString(2484) + QLatin1Char(':'));
    lbl_LayoutsCaption->setText(GetResString(2713) + QLatin1Char(':'));
    ButtonHelp->setText(GetResString(2684));
    ButtonHelp->setVisible(true);
    cbx_Psw->setText(GetResString(5357));
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    cbx_layouts->setText(GetResString(5473).replace(
        QLatin1String("%s"),
        config ? QDir::toNativeSeparators(config->ConfigSystem()->LayoutFolder()) : QString()));
    btn_OpenFolder->setText(GetResString(10451));
    if (FFileName.isEmpty()) lbl_FileName->setText(GetResString(8389));
}

bool TMethSendSysData::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == img_Zip || Watched == lbl_FileName) && Event->type() == QEvent::MouseButtonRelease) {
        img_ZipClick();
        return true;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TMethSendSysData::img_ZipClick()
{
    QString name = FFileName;
    // The dialog gets the earlier choice to start from. When it is left without a choice the state
    // is still worked out again, since the folder may have come or gone meanwhile.
    if (ExecuteSaveDialogFilter(GetResString(2756), name, QStringLiteral("ExportSysData"), false))
        ChooseFile(name);
    else
        UpdateFileState();
}

void TMethSendSysData::ChooseFile(const QString& AFileName)
{
    if (!AFileName.isEmpty()) {
        FFileName = AFileName;
        lbl_FileName->setText(QDir::toNativeSeparators(FFileName));
    }
    UpdateFileState();
}

void TMethSendSysData::UpdateFileState()
{
    // The inner QFileInfo strips the file name and the outer one tests what is left: for
    // out/system.zip the folder out must exist, the zip itself need not.
    const bool folderExists = !FFileName.isEmpty() && QFileInfo(QFileInfo(FFileName).absolutePath()).isDir();
    btn_OpenFolder->setVisible(folderExists);
    ButtonOK->setEnabled(folderExists);
}

void TMethSendSysData::btn_OpenFolderClick()
{
    if (!FFileName.isEmpty()) ShellOpenFile(QFileInfo(FFileName).absolutePath());
}

void TMethSendSysData::ButtonOKClick()
{
    if (FFileName.isEmpty()) return;
    // Yes packs with the settings, Cancel leaves, and an answer that is neither counts as No and
    // packs without them.
    const int answer = AskMessageDlg(GetResString(41020), GetResString(10427),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbNo,
                                     mtConfirmation);
    if (answer == MsgDlgButtonResult(mbCancel)) return;
    const QString password = cbx_Psw->isChecked() ? tbx_Psw->text() : QString();
    const QString archive = SendSysDataArchive(password, FFileName, cbx_layouts->isChecked(),
                                               answer == MsgDlgButtonResult(mbYes));
    if (archive.isEmpty()) return;
    ShowMessageDlg(GetResString(10426), GetResString(5855), mtInformation);
}
