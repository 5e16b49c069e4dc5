/*
 * Creates, edits and compares the system queries kept as .YSQ files in the configured
 * query-definition folder. Each command checks its node in PrepareNode and does its work in
 * ExecuteModalOK, except that a new query is already written by the OK button, which leaves the
 * file name in CreatedFile for the later step. Creating ends by posting the message that starts
 * editing on the selected node. Editing and comparing save the files first and then bring the
 * database tree up to date; both let a caller replace their dialogs by functions. The system edit
 * mode is asked again right before work that writes.
 */
#include "ui/queries/TSystemQueryCommands.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int MaxSystemQueryNameLength = 100;

// Read from the configuration at each call, so a changed setting takes effect at once. Without a
// configuration the result is empty, which NewSystemQueryFileName and SystemQueryFileInFolder both
// refuse, so nothing is written.
QString SysQueryDefFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? QDir::cleanPath(QDir::fromNativeSeparators(config->ConfigSystem()->QueryDefFolder()))
                  : QString();
}

// The canonical path of a file that may not exist yet: its nearest existing
// folder made canonical, the rest appended.
QString SysQueryCanonicalPath(const QString& Path)
{
    QString rest;
    QString existing = QDir::cleanPath(QDir::fromNativeSeparators(Path));
    // Moves one path part at a time from existing to rest. For /q/sub/new.YSQ with only /q
    // present, rest grows from /new.YSQ to /sub/new.YSQ and the loop stops at /q.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // A relative path of which no part exists has nothing to resolve, so it is returned merely
        // cleaned.
        if (slash < 0) return QDir::cleanPath(Path);
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
        // Cutting at the leading slash leaves an empty text; the root is put back so that the
        // search ends at a folder that exists.
        if (existing.isEmpty()) existing = QStringLiteral("/");
    }
    // Resolves links and gives an empty text when the path cannot be resolved; the unresolved path
    // is used then.
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

QPushButton* SysQueryButton(QWidget* Parent, const char* Name, qint32 TextID)
{
    auto* b = new QPushButton(GetResString(TextID), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

// Null when the form has no database tree of this type. The callers then leave out the refresh, as
// their files are already saved.
TYOMDB_Databases* DatabasesOf(const TQuarvoMethodForm& Form)
{
    return dynamic_cast<TYOMDB_Databases*>(Form.YOMDB_Databases);
}

// The property dialog of a system query; without the right to change it the
// dialog only shows it and never ends with OK.
bool ShowSystemQueryDialog(TYClass_YQQuery* Query, const QString& Caption, bool Editable, QPoint At)
{
    // The dialog is built by hand here because its OK button has to be hidden. The result is false
    // however the dialog was closed, so the caller never saves after mere viewing. Size and panel
    // width match the editable call below.
    if (!Editable) {
        TDlg_TGProp dialog;
        dialog.Prepare(Query, nullptr, Caption, nullptr, TPropertyEditOptions(0), nullptr);
        dialog.ButtonOK()->hide();
        dialog.ButtonCancel()->setText(GetResString(2730));
        dialog.resize(900, 620);
        dialog.ClassEditPanel()->SetPropertyPanelWidth(450);
        dialog.MoveToPosition(At, ewpt_TopLeft);
        dialog.exec();
        // The query belongs to the caller, so the panel lets go of it before the dialog is
        // destroyed.
        dialog.ClassEditPanel()->ClearClassConnection();
        return false;
    }
    return ShowPropertiesDlg(Query, Caption, nullptr, At, ewpt_TopLeft, TPropertyEditOptions(0), 900, 620,
                             450, nullptr);
}

}  // namespace

// An empty result means refused. " Wells " in /q gives /q/Wells.YSQ, while "a/b", ".x" and "a..b"
// give an empty text. Nothing is created or looked up by name here, so an existing file is the
// caller's concern.
QString NewSystemQueryFileName(const QString& Folder, const QString& Name)
{
    const QString name = Name.trimmed();
    if (name.isEmpty() || name.size() > MaxSystemQueryNameLength || name.startsWith(QLatin1Char('.')) ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1StringView("..")))
        return QString();
    // Format characters are refused along with control characters: zero-width and text-direction
    // marks are invisible and would let two different names look the same.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return QString();
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(Folder));
    if (folder.isEmpty()) return QString();
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + name + QStringLiteral(".YSQ"));
    // The checks above already keep the name a plain file name; the path is
    // still required to be a direct child of the folder.
    if (QFileInfo(file).absolutePath() != QFileInfo(folder).absoluteFilePath()) return QString();
    return file;
}

// Files in subfolders count as inside, the folder itself does not. Because links are resolved on
// both sides, a path that leaves the folder through a link is judged by where it ends up. The file
// need not exist yet.
bool SystemQueryFileInFolder(const QString& FileName, const QString& Folder)
{
    if (FileName.isEmpty() || Folder.isEmpty()) return false;
    const QString folder = SysQueryCanonicalPath(Folder);
    const QString file = SysQueryCanonicalPath(FileName);
    // The added slash keeps neighbours apart: without it /q/defs2/a.YSQ would pass as a file
    // inside /q/defs.
    return file.startsWith(folder + QLatin1Char('/'), Qt::CaseSensitive);
}

// ---- New ---------------------------------------------------------------------------------------

TMethNewSystemQuery::TMethNewSystemQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_NewSystemQuery;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethNewSystemQuery"));
    setWindowTitle(GetResString(2341));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(GetResStringColon(2051), this);
    label->setObjectName(QStringLiteral("LBName"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    // The field takes 20 characters more than a name may have, which leaves room for blanks that
    // are trimmed later. A name of 110 characters can thus be typed and is refused with a message
    // instead of being cut off unnoticed.
    EDName->setMaxLength(MaxSystemQueryNameLength + 20);
    label->setBuddy(EDName);
    layout->addWidget(label);
    layout->addWidget(EDName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = SysQueryButton(this, "ButtonOK", 1651);
    ButtonCancel = SysQueryButton(this, "ButtonCancel", 1652);
    ButtonHelp = SysQueryButton(this, "ButtonHelp", 2684);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(EDName, &QLineEdit::textChanged, this,
            [this](const QString& Text) { ButtonOK->setEnabled(!Text.trimmed().isEmpty()); });
    // OK is not tied to accept directly: a refused name, a folder that cannot be made or a
    // declined replacement keeps the window open with the text still in it.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (WriteNewQuery()) accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TMethNewSystemQuery::PrepareNode()
{
    // Forgets the file of an earlier run, so that ExecuteModalOK cannot select it again.
    CreatedFile.clear();
    return dynamic_cast<TYOMSY_SystemQueries*>(YOMClass()) != nullptr && QuarvoSystemEditMode();
}

bool TMethNewSystemQuery::WriteNewQuery()
{
    CreatedFile.clear();
    // PrepareNode has asked this already, but the mode may have ended while the window was open.
    if (!QuarvoSystemEditMode()) return false;
    const QString folder = SysQueryDefFolder();
    const QString name = EDName->text().trimmed();
    const QString file = NewSystemQueryFileName(folder, name);
    if (file.isEmpty()) {
        ShowMessageDlgResFmt(21971, {name}, mtWarning, 2341);
        EDName->setFocus();
        return false;
    }
    // Also succeeds when the folder is already there, so it can run each time.
    if (!QDir().mkpath(folder)) {
        ShowMessageDlgResFmt(2759, {QDir::toNativeSeparators(folder)}, mtError, 2341);
        return false;
    }
    // No is the default button, and any answer but Yes leaves the existing file alone and the
    // window open.
    if (QFileInfo::exists(file) &&
        AskMessageDlgResFmt(2996, {QDir::toNativeSeparators(file)}, 1732,
                            MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return false;
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(name);
    query->SetQueryType(yqyqt_SysExecute);
    query->SaveQuarvoClassToFile(file);
    // Set only after saving: if SaveQuarvoClassToFile throws, the name stays empty and
    // ExecuteModalOK has nothing to select.
    CreatedFile = file;
    return true;
}

void TMethNewSystemQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto* node = dynamic_cast<TYOMSY_SystemQueries*>(YOMClass());
    if (!node || CreatedFile.isEmpty()) return;
    // The order matters: the refresh brings the new file into the tree, only then can its node be
    // found and selected, and the posted edit command works on the selected node. If no node is
    // found, the file stays and the tree keeps the focus.
    node->Refresh(true, false);
    if (TYOM_Elementar* created = node->FindQueryByFileName(CreatedFile)) {
        created->TreeViewUI_SelectNode();
        PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_EditSystemQuery);
        TreeFocus = false;
    }
}

// ---- Edit --------------------------------------------------------------------------------------

TFunc_EditSystemQuery::TFunc_EditSystemQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_EditSystemQuery;
    MShowType = CWS_Function;
}

// The edit mode is deliberately no condition here, since a query may be viewed without it;
// Editable decides about changing.
bool TFunc_EditSystemQuery::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_SystemQuery*>(YOMClass());
    return node && !node->FileName.isEmpty();
}

bool TFunc_EditSystemQuery::Editable() const
{
    const auto* node = dynamic_cast<TYOMSY_SystemQuery*>(YOMClass());
    return node && QuarvoSystemEditMode() && SystemQueryFileInFolder(node->FileName, SysQueryDefFolder());
}

void TFunc_EditSystemQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto* node = dynamic_cast<TYOMSY_SystemQuery*>(YOMClass());
    if (!node || node->FileName.isEmpty()) return;
    // A copy of the name, so that nothing after the dialog depends on the node still being there.
    const QString file = node->FileName;
    // The dialog works on an object of its own, read from the file. Cancelling therefore leaves
    // the active list of system queries as it was.
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // A file that cannot be read is reported and never written over.
    query->LoadQuarvoClassFromFile(file, true);
    const bool editable = Editable();
    const QString caption =
        GetResStringColon(editable ? 2317 : 1788) + QLatin1Char(' ') + node->GetUserClassName();
    const bool confirmed =
        EditQuery ? EditQuery(query.get(), caption, editable)
                  : ShowSystemQueryDialog(query.get(), caption, editable, mapToGlobal(QPoint(0, 0)));
    // The mode is asked again: the dialog may have been open a long time.
    if (!confirmed || !editable || !Editable()) return;
    // The file is saved before the active list and the tree learn of the change. If saving throws,
    // both still show the old state.
    query->SaveQuarvoClassToFile(file);
    if (TYClass_YQSystemQueries* all = QuarvoSystemQueries()) {
        all->SysQueryChanged(file, query.get());
        if (TYOMDB_Databases* databases = DatabasesOf(*this))
            if (const TYClass_YQSystemQuery* entry = all->FindSystemQueryByFileName(file))
                databases->RefreshSysQuery(*entry, file);
    }
}

// ---- Compare -----------------------------------------------------------------------------------

TFunc_CompareSystemQueries::TFunc_CompareSystemQueries(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_CompareSystemQueries;
    MShowType = CWS_Function;
}

bool TFunc_CompareSystemQueries::PrepareNode()
{
    return dynamic_cast<TYOMSY_SystemQueries*>(YOMClass()) != nullptr && QuarvoSystemEditMode();
}

void TFunc_CompareSystemQueries::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // Cleared before the first return, so a cancelled or refused run reports no files.
    WrittenFiles.clear();
    TYClass_YQSystemQueries* active = QuarvoSystemQueries();
    if (!active || !PrepareNode()) return;
    QString chosen;
    const bool selected = SelectFolder ? SelectFolder(chosen)
                                       : ExecuteSelectFolder(GetResString(5510), chosen,
                                                             QStringLiteral("CompareSystemQueries"), 0);
    if (!selected || chosen.isEmpty()) return;
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(chosen));
    const QString queryDef = SysQueryDefFolder();

    QuarvoPtr<TYClass_YQSystemQueries> loaded = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    loaded->LoadSysQueries(folder);
    if (loaded->Count() == 0) {
        ShowMessageDlgResFmt(21972, {QDir::toNativeSeparators(folder)}, mtInformation, 5512);
        return;
    }
    // A copy of the active list from before the comparison. The dialog changes the active list
    // itself, and GetChangedQueryFiles later needs the old state to tell which entries differ.
    QuarvoPtr<TYClass_YQSystemQueries> kept = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    kept->AssignClass(active);
    kept->AssignRuntime(active);
    // The file names are what the entries are matched by afterwards.
    for (int i = 0; i < kept->Count() && i < active->Count(); ++i)
        kept->SystemQueryAt(i)->AssignRuntime(active->SystemQueryAt(i));
    // Sorting must wait until the runtime data has been copied: that loop pairs the entries by
    // index, and a list sorted earlier would hand file names to the wrong queries.
    active->SortUp(true);
    kept->SortUp(true);
    loaded->SortUp(true);

    const bool confirmed =
        Compare ? Compare(active, loaded.get(), folder)
                : ShowCompareClassesDlg(active, loaded.get(), GetResString(5512), GetResString(5513),
                                        GetResStringFmt(5514, {QDir::toNativeSeparators(folder)}) +
                                            QLatin1Char(' ') + GetResString(5515),
                                        GetResString(5516), GetResString(5517), 9038, 0, false);
    if (!confirmed) return;
    // A transferred entry brings the file name of the compared folder: it is
    // written into the query-definition folder under the same relative name,
    // never back into the compared folder.
    const QDir compared(folder);
    for (int i = 0; i < active->Count(); ++i) {
        TYClass_YQSystemQuery* entry = active->SystemQueryAt(i);
        if (SystemQueryFileInFolder(entry->FileName, queryDef)) continue;
        // With /tmp/b compared and /q as definition folder, /tmp/b/sub/A.YSQ becomes sub/A.YSQ and
        // then /q/sub/A.YSQ. A file outside the compared folder, such as /other/A.YSQ, gives a
        // path beginning with ".." and keeps only its own name: /q/A.YSQ.
        const QString relative = compared.relativeFilePath(entry->FileName);
        if (relative.startsWith(QLatin1StringView("..")) || QDir::isAbsolutePath(relative))
            entry->FileName = queryDef + QLatin1Char('/') + QFileInfo(entry->FileName).fileName();
        else
            entry->FileName = QDir::cleanPath(queryDef + QLatin1Char('/') + relative);
    }
    // Asked after the renaming, so that the names returned already point into the definition
    // folder.
    QStringList changed;
    active->GetChangedQueryFiles(kept.get(), changed);
    QStringList written;
    // A name is kept only if the active list has an entry for it, the entry was read without
    // error, and the file lies inside the definition folder. An entry with a load error is
    // incomplete and would overwrite the file with less than it held.
    for (const QString& file : changed)
        if (const TYClass_YQSystemQuery* entry = active->FindSystemQueryByFileName(file);
            entry && !entry->HasLoadError() && SystemQueryFileInFolder(file, queryDef))
            written << file;
    active->SaveSysQueries(written);
    WrittenFiles = written;
    if (TYOMDB_Databases* databases = DatabasesOf(*this)) databases->RefreshSysQueries(written);
    // The system tree is rebuilt only when something was written, while the database tree above is
    // handed the list even if it is empty.
    if (auto* node = dynamic_cast<TYOMSY_SystemQueries*>(YOMClass()); node && !written.isEmpty())
        node->Refresh(false, false);
}

// ---- Registration ------------------------------------------------------------------------------

void RegisterSystemQueryCommands()
{
    // Each ident gets a function that builds a fresh form and passes its ownership to the caller,
    // so no state is carried from one form to the next.
    RegisterQuarvoMethodForm(CWT_NewSystemQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethNewSystemQuery>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_EditSystemQuery, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditSystemQuery>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_CompareSystemQueries,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TFunc_CompareSystemQueries>(Parent);
                             });
}

// Puts an empty function in place of each factory. The list must name the same idents as the
// registration above, or a factory would stay behind.
void UnregisterSystemQueryCommands()
{
    for (TMethodIdent ident : {CWT_NewSystemQuery, CWT_EditSystemQuery, CWT_CompareSystemQueries})
        RegisterQuarvoMethodForm(ident, nullptr);
}
