/*
 * Edits one favoured layout: its file, the entry within a layout list and the start flag. Each
 * change signal writes straight to the object unless FInSetup is set, so filling the controls
 * stores nothing. A file chosen by the button goes through GrfRootMacroPath into the file field,
 * and that field's change signal stores it. The name controls are enabled according to the stored
 * file, so the file has to be stored before SetEnabling is called.
 */
#include "ui/graphics/frames/FRM_FavouredLayout.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QFileInfo>
#include <QLineEdit>

// Compares copies with unified separators but cuts the result from Path itself, so the rest keeps
// its own separators: "C:\Quarvo\Lay\a.yll" under "c:\quarvo" loses its first 9 characters and
// becomes the macro followed by "\Lay\a.yll".
QString GrfRootMacroPath(const QString& Path, const QString& DataFolder)
{
    QString folder = QString(DataFolder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Stops at one character so that the root folder "/" is not emptied.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // An empty folder would count as a prefix of any path, so it has to be ruled out here.
    if (folder.isEmpty()) return Path;
    // One character replaces one character, so positions found in this copy also fit Path.
    const QString path = QString(Path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(folder, Qt::CaseInsensitive)) return Path;
    // The folder must end at a component boundary: "/data" is no prefix of "/database".
    if (path.size() > folder.size() && path.at(folder.size()) != QLatin1Char('/') &&
        !folder.endsWith(QLatin1Char('/')))
        return Path;
    return QuarvoRootMacro + Path.mid(folder.size());
}

bool GrfFavouredNameEnabled(const QString& FavLayoutFile)
{
    // Goes by the text after the last dot and needs no existing file. A bare "yll" has no suffix
    // and gives false, as does an empty name.
    return QFileInfo(FavLayoutFile).suffix().compare(QLatin1String("YLL"), Qt::CaseInsensitive) == 0;
}

QUARVO_FRAME_IMPL(TYFRM_FavouredLayout)

TYFRM_FavouredLayout::TYFRM_FavouredLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 140);
    LBFile = GrfLabel(panel, "LBFile", QRect(8, 8, 304, 16), QStringLiteral("Layout / Layout list:"));
    EDFile = GrfLineEdit(panel, "EDFile", QRect(8, 26, 276, 22));
    BtFile = GrfDotsButton(panel, "BtFile", 288, 26);
    LBName = GrfLabel(panel, "LBName", QRect(8, 56, 304, 16), QStringLiteral("Layout / Report:"));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 74, 276, 22));
    BtName = GrfDotsButton(panel, "BtName", 288, 74);
    cbx_Start =
        GrfCheck(panel, "cbx_Start", QRect(8, 106, 304, 20), QStringLiteral("Select as start layout"));
    // textChanged also fires when code sets the text. TakeChosenFile relies on this to store its
    // values, and the handlers test FInSetup to ignore the filling.
    connect(EDFile, &QLineEdit::textChanged, this, [this] { EDFileChange(); });
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    connect(BtFile, &QPushButton::clicked, this, [this] { BtFileClick(); });
    connect(BtName, &QPushButton::clicked, this, [this] { BtNameClick(); });
    connect(cbx_Start, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Favoured()) Favoured()->SetIsStartLayout(On);
    });
}

TYClass_FavouredLayout* TYFRM_FavouredLayout::Favoured() const
{
    return dynamic_cast<TYClass_FavouredLayout*>(FPropQuarvo);
}

void TYFRM_FavouredLayout::FillEdits()
{
    if (TYClass_FavouredLayout* fav = Favoured()) {
        EDFile->setText(fav->FavLayoutFile());
        EDName->setText(fav->FavLayoutName());
        cbx_Start->setChecked(fav->IsStartLayout());
    }
    // Runs without an object too, and then disables the name controls.
    SetEnabling();
}

void TYFRM_FavouredLayout::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps the sample text from being stored in a favoured layout.
    InSetupGuard([&] { EDFile->setText(QStringLiteral("Borehole log.ylo")); });
}

void TYFRM_FavouredLayout::SetEnabling()
{
    const bool on = Favoured() && GrfFavouredNameEnabled(Favoured()->FavLayoutFile());
    EDName->setEnabled(on);
    LBName->setEnabled(on);
    BtName->setEnabled(on);
}

void TYFRM_FavouredLayout::EDFileChange()
{
    if (FInSetup || !Favoured()) return;
    // Only the stored value is trimmed; the field keeps the blanks, so the text does not change
    // under the user while typing.
    Favoured()->SetFavLayoutFile(EDFile->text().trimmed());
    RefreshClassNameImage();
}

void TYFRM_FavouredLayout::EDNameChange()
{
    if (FInSetup || !Favoured()) return;
    Favoured()->SetFavLayoutName(EDName->text().trimmed());
    RefreshClassNameImage();
}

void TYFRM_FavouredLayout::TakeChosenFile(const QString& FileName)
{
    // Without a configuration the folder is empty and the chosen path is stored unchanged.
    const QString root = QuarvoConfig() ? QuarvoConfig()->ConfigSystem()->ProgramDataFolder() : QString();
    EDFile->setText(GrfRootMacroPath(FileName, root));
    // An entry name belongs to the list chosen before. Clearing the field also clears the stored
    // name, through EDNameChange.
    EDName->clear();
    SetEnabling();
}

void TYFRM_FavouredLayout::BtFileClick()
{
    QString fileName;
    if (ExecuteOpenDialog(QStringLiteral("Quarvo files (*.ylo;*.yll)|*.YLO;*.YLL"), fileName,
                          QStringLiteral("Graphics")))
        TakeChosenFile(fileName);
}

void TYFRM_FavouredLayout::BtNameClick()
{
    if (!Favoured()) return;
    // The dialog works on a copy, which reaches the field, and through EDNameChange the object,
    // only when the dialog is confirmed.
    QString macro = EDName->text();
    if (EditMacroTextDlgCaption(Favoured(), 2, Favoured()->GetUserClassName(),
                                QStringLiteral("Available layouts / Available reports:"), tedmt_formelparam,
                                macro, GetCenterPos()))
        EDName->setText(macro);
}
