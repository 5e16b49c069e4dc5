/*
 * Creates, edits and deletes publications from the system tree, keeping three things in step: the
 * file on disk, the entry in the global list and the tree node. PrepareNode decides whether a
 * command may start on the node, and ExecuteModalOK does the work once the command is confirmed.
 * The new-publication window differs: it creates the file while still open, so that a refused name
 * can be corrected, and ExecuteModalOK only passes the new node on to the edit command.
 */
#include "ui/publications/TMeth_PublicationCommands.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/publications/TYClass_Publication.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TYClass_Publication* PublicationOf(TYOM_Elementar* Node)
{
    // A null node and a node of another kind both give null, so callers need a single check.
    auto* node = dynamic_cast<TYOMSY_Publication*>(Node);
    return node ? QuarvoCast<TYClass_Publication>(node->PPublication) : nullptr;
}

QString ConfigFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Empty when no configuration has been created.
    return config ? config->ConfigSystem()->ConfigFolder() : QString();
}

}  // namespace

// ---- New ---------------------------------------------------------------------------------

TMeth_NewPublication::TMeth_NewPublication(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setWindowTitle(GetResString(2148));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetResString(2239), this));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    layout->addWidget(EDName);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    auto* cancel = new QPushButton(GetResString(1652), this);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Names are judged trimmed, so blanks alone do not enable OK.
    connect(EDName, &QLineEdit::textChanged, this,
            [this](const QString& Text) { ButtonOK->setEnabled(!Text.trimmed().isEmpty()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            // The window closes only when a publication was created. After a No to replacing a
            // file, or after an error message, it stays open with the name still in the field.
            if (CreatePublication()) accept();
        } catch (const EQuarvoError& e) {
            ShowMessageDlg(QString::fromUtf8(e.what()), GetResString(2148), mtError);
        }
    });
}

bool TMeth_NewPublication::PrepareNode()
{
    // Besides the right node, the global list must be installed, since CreatePublication adds to
    // it.
    return dynamic_cast<TYOMSY_Publications*>(YOMClass()) != nullptr && QuarvoPublications();
}

TYClass_Publication* TMeth_NewPublication::CreatePublication()
{
    TYClass_Publications* list = QuarvoPublications();
    if (!list) return nullptr;
    // Forms the path from the folder and the typed name: " Wells " becomes Wells.YPC. A name that
    // would leave the folder raises an EQuarvoError, so nothing has been written or added at that
    // point.
    const QString file = QuarvoPublicationFileName(ConfigFolder(), EDName->text());
    // Closing the question without an answer counts as No, because only mrYes goes on.
    if (QFile::exists(file) &&
        ShowMessageDlgPos(GetResStringFmt(2996, {file}), GetResString(1732), mtConfirmation,
                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo), 0, 0, -1, -1, ewpt_Ignore) != mrYes)
        return nullptr;
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto* p = list->AddClassToCollection<TYClass_Publication>();
    p->FileName = file;
    p->SaveQuarvoClassToFile(file);
    // The node is remembered for ExecuteModalOK, which does nothing if none was added.
    if (auto* node = dynamic_cast<TYOMSY_Publications*>(YOMClass())) FCreatedNode = node->AddPublication(p);
    return p;
}

void TMeth_NewPublication::ExecuteModalOK(bool& TreeFocus)
{
    // The new publication opens in the editor: its node selected, the main
    // window starts the edit command on it.
    TreeFocus = false;
    if (!FCreatedNode) return;
    // The selection comes first because the message carries only the command's code and names no
    // node.
    FCreatedNode->TreeViewUI_SelectNode();
    PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_EditPublication);
}

// ---- Edit --------------------------------------------------------------------------------

bool TFunc_EditPublication::PrepareNode()
{
    return PublicationOf(YOMClass()) != nullptr;
}

void TFunc_EditPublication::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_Publication* p = PublicationOf(YOMClass());
    if (!p) return;
    // Outside system edit mode the same dialog opens for viewing only, with a different word in
    // its caption.
    const bool editable = QuarvoSystemEditMode();
    const QString word = GetResString(editable ? 2160 : 2191);
    // A file that failed to load is never edited (saving it would write the
    // half that loaded): its error is all there is to see.
    if (!p->LoadException.isEmpty()) {
        ShowMessageDlg(p->LoadException, word, mtError);
        return;
    }
    // The dialog works on a copy owned by this function, so cancelling needs no undo: the copy is
    // dropped and the stored publication was never touched.
    QuarvoPtr<TY_Quarvo> copy = p->CreateCopy();
    auto* edited = QuarvoCast<TYClass_Publication>(copy.get());
    const QString caption = word + QStringLiteral(": ") + YOMClass()->GetUserClassName();
    const bool ok = EditConfig
                        ? EditConfig(edited, caption, editable)
                        : ShowPropertiesDlg(edited, caption, nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
                                            editable ? TPropertyEditOptions() : tprop_ShowDisabled, 800, 600,
                                            400, nullptr);
    // OK in a view-only dialog changes nothing either.
    if (!ok || !editable) return;
    // The path is held aside and put back after AssignClass, so the file written is the
    // publication's own, whatever path the copy carries.
    const QString file = p->FileName;
    p->AssignClass(edited);
    p->FileName = file;
    p->SaveQuarvoClassToFile(file);
}

// ---- Delete ------------------------------------------------------------------------------

TMeth_DeletePublication::TMeth_DeletePublication(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setWindowTitle(GetResString(2213));
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(2254), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    LBName = new QLabel(this);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    layout->addWidget(help);
    layout->addWidget(LBName);
    layout->addWidget(new QLabel(GetResString(2102), this));
    auto* buttons = new QHBoxLayout;
    auto* yes = new QPushButton(GetResString(1729), this);
    yes->setObjectName(QStringLiteral("ButtonOK"));
    auto* no = new QPushButton(GetResString(1730), this);
    no->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch(1);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    // The buttons only close the window with a result; the deletion itself is in ExecuteModalOK.
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
}

bool TMeth_DeletePublication::PrepareNode()
{
    TYClass_Publication* p = PublicationOf(YOMClass());
    // Deleting is refused outside system edit mode, whereas the edit command still opens for
    // viewing.
    if (!p || !QuarvoSystemEditMode()) return false;
    // The label shows the file's path, which is what will be removed.
    LBName->setText(p->FileName);
    return true;
}

void TMeth_DeletePublication::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_Publication* p = PublicationOf(YOMClass());
    TYClass_Publications* list = QuarvoPublications();
    if (!p) return;
    // The file goes first. If it cannot be removed, which includes a file that is already missing,
    // the exception leaves list and node as they were.
    if (!QFile::remove(p->FileName)) throw EQuarvoError::CreateResFmt(2030, {p->FileName});
    // Node and parent are fetched before anything is freed.
    TYOM_Elementar* node = YOMClass();
    TY_Quarvo* parent = node->ParentQuarvo;
    // The publication is freed through the list only if the list really holds it.
    if (list && list->IndexOf(p) >= 0) list->FreeCollectionItem(p);
    // The node goes last, since p was reached through it. YOMClass() must not be used after this.
    if (parent) parent->FreeCollectionItem(node);
}

void RegisterQuarvoPublicationCommands()
{
    RegisterQuarvoMethodForm(CWT_NewPublication, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_NewPublication>(Parent);
    });
    // The edit command brings no window layout of its own and takes no parent; the property dialog
    // is its user interface.
    RegisterQuarvoMethodForm(CWT_EditPublication, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_EditPublication>();
    });
    RegisterQuarvoMethodForm(CWT_DeletePublication,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TMeth_DeletePublication>(Parent);
                             });
}
