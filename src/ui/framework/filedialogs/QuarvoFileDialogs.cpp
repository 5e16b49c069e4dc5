/*
 * Runs modal Qt dialogs for saving a file, opening one or several and picking a folder. The file
 * routines copy their arguments into a dialog object, call its Execute and copy the result back,
 * so a cancelled dialog leaves the caller's variables as they were. Start folders come from the
 * name passed in, the folder stored under the dialog key or the data folder; an accepted choice
 * goes back to the store through RememberDialogFolder. Folders are passed around with a trailing
 * delimiter, because FolderPart would otherwise cut off their last part.
 */
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These two names locate the stored folders for reading and writing alike; changing one loses the
// folders already stored.
const QString FoldersKey = QStringLiteral("Folders");
const QString RecentSection = QStringLiteral("Recent");

// An empty folder stays empty: adding the delimiter would turn "no folder" into the root.
QString WithTrailingDelimiter(const QString& Folder)
{
    if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/'))) return Folder;
    return Folder + QLatin1Char('/');
}

// The folder part of a path: up to and with its last delimiter.
QString FolderPart(const QString& Path)
{
    // "/a/x.txt" gives "/a/", and a bare "x.txt" gives an empty string.
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : Path.left(slash + 1);
}

// Returns the extension with its dot, so "x.tar.gz" gives ".gz". The folder is cut off first, or
// the dot in "/a.b/c" would count as one.
QString ExtensionOf(const QString& FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

void PrepareDialog(QFileDialog& Dlg, const QStringList& FilterLines)
{
    Dlg.setOption(QFileDialog::DontUseNativeDialog);
    Dlg.setOption(QFileDialog::ReadOnly, false);
    // Without lines the dialog keeps Qt's own default filter.
    if (!FilterLines.isEmpty()) Dlg.setNameFilters(DialogNameFilters(FilterLines));
}

QWidget* DialogOwner()
{
    // This is null when no window of the program is active, and the dialog then has no parent.
    return QApplication::activeWindow();
}

QStringList FilterLinesOfText(const QString& Text)
{
    QStringList lines;
    // A run of break characters counts as one separator, so "\r\n" makes no empty line between two
    // filters.
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        lines.append(line);
    return lines;
}

}  // namespace

QString RememberedDialogFolder(const QString& DialogKey)
{
    if (DialogKey.isEmpty()) return {};
    // The stored value must end with its delimiter: "/a/b/" is returned whole, while "/a/b" would
    // come back as "/a/".
    const QString folder = FolderPart(RegReadString(FoldersKey, RecentSection, DialogKey, QString()));
    // A remembered folder may have gone since; it is no start any more.
    if (folder.isEmpty() || !FolderExists(folder)) return {};
    return folder;
}

void RememberDialogFolder(const QString& DialogKey, const QString& FileName)
{
    if (DialogKey.isEmpty()) return;
    const QString folder = FileName.endsWith(QLatin1Char('/')) ? FileName : FolderPart(FileName);
    // A bare file name has no folder part and leaves the stored folder unchanged.
    if (!folder.isEmpty()) RegWriteString(FoldersKey, RecentSection, DialogKey, folder);
}

QString DialogStartFolder(const QString& DialogKey)
{
    // An empty key finds nothing here and so leads straight to the data folder.
    if (const QString remembered = RememberedDialogFolder(DialogKey); !remembered.isEmpty())
        return remembered;
    // There may be no configuration yet, or none any more, hence the null test below.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString data =
        config ? WithTrailingDelimiter(config->ConfigSystem()->ProgramDataFolder()) : QString();
    // Callers take an empty result as "no start folder" and do not call setDirectory.
    return !data.isEmpty() && FolderExists(data) ? data : QString();
}

QStringList DialogNameFilters(const QStringList& FilterLines)
{
    QStringList filters;
    for (const QString& line : FilterLines) {
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // A line without a bar serves as description and mask at once: "*.txt" becomes "*.txt
        // (*.txt)".
        QString description = (bar < 0 ? line : line.left(bar)).trimmed();
        QString masks = bar < 0 ? line : line.mid(bar + 1);
        // Qt separates the masks of one filter by spaces, not by semicolons.
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        masks = masks.trimmed();
        // Qt reads the masks from the brackets of the name; a description
        // that ends with the same masks in brackets has them already (Qt
        // matches them ignoring case).
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')'))) {
            // The length leaves out both brackets: in "Text (a)" the size is 8 and the bracket is
            // at 5, so 8 - 5 - 2 = 1 character is taken.
            QString own = description.mid(open + 1, description.size() - open - 2);
            own.replace(QLatin1Char(';'), QLatin1Char(' '));
            // "Text (plain)|*.txt" compares "plain" with "*.txt", fails and gets the mask added
            // below.
            if (own.simplified().compare(masks.simplified(), Qt::CaseInsensitive) == 0) {
                filters.append(description);
                continue;
            }
        }
        // Every line adds exactly one filter, in order, so a filter's position plus one is the
        // FilterIndex of its line.
        filters.append(description + QStringLiteral(" (") + masks + QLatin1Char(')'));
    }
    return filters;
}

// ---- Save ----------------------------------------------------------------------

QString TEIO_SaveName::DefaultExt() const
{
    if (FilterIndex < 1 || FilterIndex > Filters.size()) return {};
    const QString& line = Filters.at(FilterIndex - 1);
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    if (bar < 0) return {};
    // For "Text|*.txt" the bar is at 4 and the text from 7 on is "txt"; a line that ends before
    // that gives an empty string.
    return line.mid(bar + 3, 6);
}

bool TEIO_SaveName::Execute()
{
    QFileDialog dlg(DialogOwner());
    // The dialog lives on the stack, so each way out of this function must set the pointer back to
    // null.
    FSDlg = &dlg;
    PrepareDialog(dlg, Filters);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    const QStringList nameFilters = dlg.nameFilters();
    if (FilterIndex >= 1 && FilterIndex <= nameFilters.size())
        dlg.selectNameFilter(nameFilters.at(FilterIndex - 1));
    // Qt adds this suffix to a name typed without one, so "x" comes back as "x.ygf" and passes the
    // extension test below.
    dlg.setDefaultSuffix(DefaultExt());
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [this, &dlg](const QString& Filter) {
        // The suffix follows the filter the user picks. A filter that is not found gives -1 + 1 =
        // 0, for which DefaultExt is empty.
        FilterIndex = int(dlg.nameFilters().indexOf(Filter)) + 1;
        dlg.setDefaultSuffix(DefaultExt());
    });
    if (!FileName.isEmpty()) {
        // A bare name leaves the dialog's directory alone. The directory is set before the file is
        // selected, so that the name is looked up in it.
        if (!FolderPart(FileName).isEmpty()) dlg.setDirectory(FolderPart(FileName));
        dlg.selectFile(QFileInfo(FileName).fileName());
    } else if (const QString folder = DialogStartFolder(QuarvoRegKey); !folder.isEmpty()) {
        dlg.setDirectory(folder);
    }
    for (;;) {
        if (dlg.exec() != QDialog::Accepted) {
            FSDlg = nullptr;
            return false;
        }
        const QString chosen = dlg.selectedFiles().value(0);
        const int index = int(dlg.nameFilters().indexOf(dlg.selectedNameFilter())) + 1;
        // The index must be current before DefaultExt is called below, or the choice would be
        // tested against another line's extension.
        if (index > 0) FilterIndex = index;
        // This comes before the extension test, so the folder of a refused choice is remembered
        // too.
        RememberDialogFolder(QuarvoRegKey, chosen);
        const QString ext = DefaultExt();
        // Case is ignored: "x.YGF" passes for "ygf".
        if (ExtensionDifferent ||
            ExtensionOf(chosen).compare(QLatin1Char('.') + ext, Qt::CaseInsensitive) == 0) {
            FileName = chosen;
            FSDlg = nullptr;
            return true;
        }
        ShowMessageDlgResFmt(2786, {ext}, mtError, 2787);
        // The same dialog runs again with the refused name filled in, so the user only has to
        // correct it.
        dlg.setDirectory(FolderPart(chosen));
        dlg.selectFile(QFileInfo(chosen).fileName());
    }
}

// ---- Open ----------------------------------------------------------------------

bool TEIO_OpenName::Execute()
{
    QFileDialog dlg(DialogOwner());
    FODlg = &dlg;
    PrepareDialog(dlg, Filters);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // A given name decides alone: if it has no folder part, the remembered folder is not asked
    // for.
    const QString folder = !FileName.isEmpty() ? FolderPart(FileName) : DialogStartFolder(QuarvoRegKey);
    if (!folder.isEmpty()) dlg.setDirectory(folder);
    if (!FileName.isEmpty()) dlg.selectFile(QFileInfo(FileName).fileName());
    const bool accepted = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    // Only the member is cleared; the dialog itself lives until the function returns, so its
    // selection can still be read below.
    FODlg = nullptr;
    if (!accepted) return false;
    FileName = dlg.selectedFiles().first();
    RememberDialogFolder(QuarvoRegKey, FileName);
    return true;
}

// ---- Open several --------------------------------------------------------------

bool TEIO_OpenFileNamesExt::Execute()
{
    QStringList filters = FFilters;
    // The fallback goes into a local copy, so FFilters keeps what the caller set.
    if (filters.isEmpty()) filters.append(GetResString(1689));
    // The given name is read as a folder; without one the remembered folder.
    FDefaultFolder = !FFileName.isEmpty()
                         ? WithTrailingDelimiter(FFileName)
                         : FolderPart(RegReadString(FoldersKey, RecentSection, FQuarvoRegKey, QString()));
    // The stored folder was read without the existence test of RememberedDialogFolder, so a
    // missing one can still be named in the message below.
    const bool fixedFolder = FOptions & ofno_DisableFolderChange;
    if (fixedFolder && !FolderExists(FDefaultFolder)) {
        ShowMessageDlg(GetResStringFmt(6121, {FDefaultFolder}), GetResString(5118), mtError);
        return false;
    }
    // The empty key skips the remembered folder and asks for the data folder only.
    if (!FolderExists(FDefaultFolder)) FDefaultFolder = DialogStartFolder(QString());

    QFileDialog dlg(DialogOwner());
    FDlg = &dlg;
    PrepareDialog(dlg, filters);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode((FOptions & ofno_AllowMultiSelect) ? QFileDialog::ExistingFiles
                                                       : QFileDialog::ExistingFile);
    FFirstFolderChange = false;
    if (fixedFolder) {
        // The sidebar and the history would offer direct ways to other folders.
        dlg.setSidebarUrls({});
        dlg.setHistory({});
        // Qt asks nothing before a change, so a change is undone after it.
        QObject::connect(&dlg, &QFileDialog::directoryEntered, &dlg, [this, &dlg](const QString& Folder) {
            // The first change is let through, because it may be the dialog reaching its start
            // folder.
            if (!FFirstFolderChange) {
                FFirstFolderChange = true;
                return;
            }
            // Both sides get a delimiter, since "/a" and "/a/" are the same folder. Entering the
            // fixed folder again gives no message.
            if (WithTrailingDelimiter(Folder) == WithTrailingDelimiter(FDefaultFolder)) return;
            ShowMessageDlgRes(6117, 5118, mtInformation);
            dlg.setDirectory(FDefaultFolder);
        });
    }
    if (!FDefaultFolder.isEmpty()) {
        dlg.setDirectory(FDefaultFolder);
        // The start folder is set by now, so from here on every entered folder is checked.
        if (fixedFolder) FFirstFolderChange = true;
    }
    const bool accepted = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    FDlg = nullptr;
    if (!accepted) return false;
    // The list is not empty here, which the first() calls below and in ExecuteOpenFilesDialog rely
    // on.
    FFileNames = dlg.selectedFiles();
    FFileName = FFileNames.first();
    RememberDialogFolder(FQuarvoRegKey, FFileName);
    return true;
}

// ---- The routines --------------------------------------------------------------

bool ExecuteSaveDialogIndex(const QStringList& Filters, int& FilterIndex, QString& FileName,
                            bool ExtensionDifferent, const QString& DialogKey)
{
    TEIO_SaveName save;
    save.Filters = Filters;
    save.FilterIndex = FilterIndex;
    save.FileName = FileName;
    save.QuarvoRegKey = DialogKey;
    save.ExtensionDifferent = ExtensionDifferent;
    // On cancel neither FileName nor FilterIndex is written back, even if the user switched the
    // filter in the dialog.
    if (!save.Execute()) return false;
    FileName = save.FileName;
    FilterIndex = save.FilterIndex;
    return true;
}

bool ExecuteSaveDialog(const QStringList& Filters, QString& FileName, const QString& DialogKey,
                       bool ExtensionDifferent)
{
    // The dialog starts on the first filter line; the line the user ends on is not reported.
    int index = 1;
    return ExecuteSaveDialogIndex(Filters, index, FileName, ExtensionDifferent, DialogKey);
}

bool ExecuteSaveDialogFilter(const QString& FilterLine, QString& FileName, const QString& DialogKey,
                             bool ExtensionDifferent)
{
    // A line "*.*" has no bar, so DefaultExt is empty and the extension test would refuse a name
    // such as "x.txt".
    return ExecuteSaveDialog({FilterLine}, FileName, DialogKey,
                             ExtensionDifferent || FilterLine == QStringLiteral("*.*"));
}

bool ExecuteOpenDialog(const QString& Filters, QString& FileName, const QString& DialogKey)
{
    TEIO_OpenName open;
    open.Filters = FilterLinesOfText(Filters);
    open.FileName = FileName;
    open.QuarvoRegKey = DialogKey;
    if (!open.Execute()) return false;
    FileName = open.FileName;
    return true;
}

bool ExecuteOpenFilesDialog(const QString& Filters, QString& FileName, const QString& DialogKey,
                            QStringList* List, TOpenFileNamesExtOptions Options)
{
    TEIO_OpenFileNamesExt open;
    open.FFilters = FilterLinesOfText(Filters);
    open.FFileName = FileName;
    open.FQuarvoRegKey = DialogKey;
    open.FOptions = Options;
    if (!open.Execute()) return false;
    FileName = open.FFileName;
    if (Options & ofno_AllowMultiSelect) {
        // The first file sets the type for all. Case is ignored, so "a.jpg" and "c.JPG" go
        // together.
        const QString first = ExtensionOf(open.FFileNames.first());
        for (const QString& name : open.FFileNames) {
            if (ExtensionOf(name).compare(first, Qt::CaseInsensitive) != 0) {
                ShowMessageDlgRes(1558, 2856, mtError);
                return false;
            }
        }
        // The names are added only after all have passed, so a refusal leaves the caller's list
        // untouched.
        if (List) List->append(open.FFileNames);
    } else if (List) {
        List->append(open.FFileName);
    }
    return true;
}

bool ExecuteSelectFolder(const QString& Caption, QString& Folder, const QString& DialogKey, quint32 Options)
{
    QString start = Folder.isEmpty() ? DialogStartFolder(DialogKey) : Folder;
    // A given folder that does not exist is replaced by the start folder of the key.
    if (!start.isEmpty() && !FolderExists(start)) start = DialogStartFolder(DialogKey);
    QFileDialog dlg(DialogOwner(), Caption);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly);
    // Without bit 0 no new folder can be made from the dialog.
    dlg.setOption(QFileDialog::ReadOnly, !(Options & 1));
    if (!start.isEmpty()) dlg.setDirectory(start);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    // The delimiter must be there before the folder is remembered: "/a/b" would be stored as its
    // parent "/a/".
    Folder = WithTrailingDelimiter(dlg.selectedFiles().first());
    RememberDialogFolder(DialogKey, Folder);
    return true;
}

bool SelectFolder(const QString& Caption, QString& Folder, const QString& DialogKey)
{
    // With bit 0 clear the dialog is read-only, so only existing folders can be chosen.
    return ExecuteSelectFolder(Caption, Folder, DialogKey, 0);
}
