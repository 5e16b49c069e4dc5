/*
 * Turns a folder of template graphics into the text source of a sign library and writes it over
 * the file of the node the form was opened on. SetSourceDir enables OK once a folder is chosen;
 * ButtonOKClick then asks for confirmation, collects the lines with BuildFillPatternSource and
 * passes them to WriteSignSourceFile. The old file stays untouched until all templates are read,
 * so a cancelled run or a template that raises changes nothing on disk.
 */
#include "ui/graphics/basic/Meth_ImportFillPatterns.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/basic/IQuarvoFillPatternTemplate.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/graphics/basic/Meth_LibraryFormParts.h"
#include "ui/main/TYOMSY_System.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>

// ---- The source from the templates ---------------------------------------------------------------

QStringList BuildFillPatternSource(const QString& Folder, int& Converted, int& Files, bool& Cancelled)
{
    Converted = 0;
    Cancelled = false;
    QStringList files;
    GetFileList(Folder, QStringLiteral("*.YGF"), files, false);
    // Sorting by name, ignoring case, makes the order of the definitions independent of the order
    // in which the folder was listed.
    files.sort(Qt::CaseInsensitive);
    Files = int(files.size());
    // The scope object must live to the end of the function, as the window fetched next is used
    // throughout. Its count is one above the files: 3 files give 4, while the loop advances 3
    // times.
    const TQuarvoActionScope progress(true, 2370, Files + 1, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // Five lines lead the source: two comments, a blank, the entry numbered 0 and a blank. For a
    // folder without templates they are the whole result.
    QStringList lines{
        QStringLiteral(";Source: ") + Folder,
        QStringLiteral(";") + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
        QString(), QStringLiteral("[") + GetResString(1617) + QStringLiteral("#0][TYPNULL][$00FFFFFF]"),
        QString()};
    for (const QString& file : files) {
        // Cancelling takes effect between files. The lines gathered so far are dropped, so the
        // caller must look at Cancelled and not take the empty list for a source.
        if (window && window->CancelFlag()) {
            Cancelled = true;
            return {};
        }
        const QString name = QFileInfo(file).fileName();
        if (window) window->SetActionTxtInc(name);
        QuarvoPtr<TY_Quarvo> graphic = CreateQuarvoClass(kFillPatternTemplateClassID);
        graphic->LoadQuarvoClassFromFile(file, true);
        lines << QStringLiteral(";") + name;
        // A graphic of another class, or one whose definition is not appended, still keeps its
        // comment line but is not counted. With 5 files of which 4 succeed, Converted is 4 and
        // Files is 5.
        if (auto* pattern = dynamic_cast<IQuarvoFillPatternTemplate*>(graphic.get()))
            if (pattern->AppendFillSignDefinition(lines)) ++Converted;
        lines << QString();
    }
    // The loop tests the flag only before a file, so a cancel during the last one is caught here.
    if (window && window->CancelFlag()) {
        Cancelled = true;
        return {};
    }
    return lines;
}

void WriteSignSourceFile(const QString& FileName, const QStringList& Lines)
{
    // UTF-16 with byte-order mark, as the editor saves: no name is lost to a
    // single-byte code page, and the reader knows the form by the mark.
    QByteArray bytes("\xFF\xFE", 2);
    // The separator stands between lines only. The list from BuildFillPatternSource ends with an
    // empty string, so its text still ends with CR LF.
    const QString text = Lines.join(QStringLiteral("\r\n"));
    // The size counts 16-bit units of two bytes each: "AB" adds 4 bytes, 6 with the mark. The
    // units are copied in the machine's byte order, which agrees with the mark FF FE on a
    // little-endian machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QSaveFile file(FileName);
    // QSaveFile replaces the target only in commit, so a failed open or a short write, which stop
    // before it, leave the existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, EC_IOError,
                                         {FileName + QStringLiteral(" (") + file.errorString() + u')'});
}

// ---- The import window ---------------------------------------------------------------------------

TImportPatterns::TImportPatterns(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("ImportPatterns"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img, LBCaption, LBHelp);
    auto* folder = new QHBoxLayout;
    SD_Path = new QToolButton(this);
    SD_Path->setText(QStringLiteral("..."));
    LBSelected = new QLabel(this);
    folder->addWidget(SD_Path);
    folder->addWidget(LBSelected, 1);
    layout->addLayout(folder);
    AddLibraryFormButtons(this, layout, ButtonOK, ButtonCancel);
    connect(SD_Path, &QToolButton::clicked, this, &TImportPatterns::SD_PathClick);
    // Loading and writing can throw, so OK goes through the guarded connection; Cancel merely
    // rejects.
    ConnectGuarded(ButtonOK, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TImportPatterns::CreateHintsAndTags()
{
    setWindowTitle(GetResString(2303));
    ButtonOK->setText(GetResString(2303));
    LBCaption->setText(GetResString(2839));
    LBHelp->setText(GetResString(2840));
    LBSelected->setText(QStringLiteral("<") + GetResString(2454) + QStringLiteral(">"));
    ButtonCancel->setText(GetResString(1652));
}

void TImportPatterns::InitMethodForm()
{
    Img->setPixmap(LibraryMethodImage(87));
    if (GlobalImageListsCreated()) SD_Path->setIcon(QuarvoGlyphPairIcon(111));
    SourceDir.clear();
    ButtonOK->setEnabled(false);
    resize(kLibraryFormWidth, 156);
}

bool TImportPatterns::PrepareNode()
{
    // Only the class is checked here; ButtonOKClick fetches the node again when it needs the file
    // name.
    return dynamic_cast<TYOMSY_Sign*>(YOMClass()) != nullptr;
}

void TImportPatterns::SetSourceDir(const QString& Folder)
{
    SourceDir = Folder;
    LBSelected->setText(Folder);
    ButtonOK->setEnabled(true);
}

void TImportPatterns::SD_PathClick()
{
    // The dialog works on a copy, so a cancelled choice keeps the earlier folder and the state of
    // OK.
    QString folder = SourceDir;
    if (SelectFolder(GetResString(1658), folder, QStringLiteral("ImportFillPatterns"))) SetSourceDir(folder);
}

void TImportPatterns::ButtonOKClick()
{
    const auto* node = dynamic_cast<TYOMSY_Sign*>(YOMClass());
    if (!node || SourceDir.isEmpty()) return;
    // The question comes before any work because the node's file will be replaced. An answer other
    // than Yes leaves the form open.
    if (AskMessageDlgResFmt(2841, {node->PhysFileName}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                            mtConfirmation) != mrYes)
        return;
    int converted = 0;
    int files = 0;
    bool cancelled = false;
    const QStringList lines = BuildFillPatternSource(SourceDir, converted, files, cancelled);
    // Must come before the write: the list is empty after a cancel and would replace the library
    // source with a file holding just the byte-order mark.
    if (cancelled) return;
    WriteSignSourceFile(node->PhysFileName, lines);
    ShowMessageDlg(GetResStringFmt(2842, {converted, files, node->PhysFileName}), GetResString(2303),
                   mtInformation);
    accept();
}
