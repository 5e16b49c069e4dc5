/*
 * Implements the forms that edit, create and delete layer query files and maintain their search
 * folders, and registers them by ident. PrepareNode of each form takes the current tree node and
 * returns false if it cannot work with it. The modal forms finish in ExecuteModalOK, which
 * refreshes the list node so that the tree shows the new state. The editor changes the instance
 * held by the layer query cache and keeps a saved copy for comparing and undoing. Files, cache and
 * tree are kept in step in that order: first the file or path, then the cache, then the refresh.
 */
#include "ui/queries/TLayerQueryCommands.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/queries/LayerQueryEditorLogic.h"
#include "ui/queries/TMeth_YLQ_Manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tags tie the tool buttons made in the editor's constructor to the branches of ButtonClick.
constexpr int TagSave = 103;
constexpr int TagUndo = 104;
// The search folders besides the system folder the settings keep.
constexpr int MaxSearchFolders = 100;

// Folders compare as canonical paths, case-sensitively; one that does not
// exist by its cleaned absolute path.
QString FolderKey(const QString& Folder)
{
    const QFileInfo info(Folder);
    // canonicalFilePath is empty for a path that does not exist. Without the fallback all missing
    // folders would share the empty key and count as the same one. A missing "/data/x/../y" gets
    // the key "/data/y".
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Two spellings of an existing folder, such as a symbolic link and its target, are equal here, so
// the texts in the list may differ although the folder is the same.
bool SameFolder(const QString& A, const QString& B)
{
    return FolderKey(A) == FolderKey(B);
}

QString LocalDateTimeText(const QDateTime& Stamp)
{
    // The date follows the user's locale, while the time has a fixed 24-hour form, for example
    // 14:05. The stamp is shown as given, without a change of time zone.
    return QLocale().toString(Stamp.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QLocale().toString(Stamp.time(), QStringLiteral("hh:mm"));
}

}  // namespace

// ---- Editor --------------------------------------------------------------------------------------

TMeth_SVQEditor::TMeth_SVQEditor(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    // This ident is also what TYLQDeleteDlg looks for when it refuses to delete while an editor is
    // open.
    MIdent = CWT_YLQEdit;
    MShowType = CWS_NoModal;
    MPositionType = MPS_All;
    setWindowTitle(GetResString(4084));
    resize(626, 463);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    LBCaption = new QLabel(this);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    head->addWidget(LBCaption, 1);
    // Builds one tool button and appends it to the head row, so the order of the calls is the
    // order on screen. The tag is captured by value in the click handler, as that handler outlives
    // this call.
    const auto button = [this, head](const char* Name, QStyle::StandardPixmap Icon, int Tag, quint32 Hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(Icon));
        b->setToolTip(GetResString(Hint));
        b->setProperty("quarvoTag", Tag);
        connect(b, &QToolButton::clicked, this, [this, Tag] { ButtonClick(Tag); });
        head->addWidget(b);
        return b;
    };
    TB_Save = button("TB_Save", QStyle::SP_DialogSaveButton, TagSave, 2428);
    TB_Undo = button("TB_Undo", QStyle::SP_DialogResetButton, TagUndo, 3563);
    layout->addLayout(head);
    ClassEditPanel = new TQuarvoClassEditPanel(this);
    ClassEditPanel->setObjectName(QStringLiteral("ClassEditPanel"));
    ClassEditPanel->SetPropertyPanelWidth(450);
    ClassEditPanel->InitLink(this, false);
    layout->addWidget(ClassEditPanel, 1);
    StatusBar = new QStatusBar(this);
    StatusType = new QLabel(StatusBar);
    StatusType->setMinimumWidth(300);
    StatusModified = new QLabel(StatusBar);
    StatusModified->setMinimumWidth(120);
    StatusBar->addWidget(StatusType);
    StatusBar->addWidget(StatusModified, 1);
    layout->addWidget(StatusBar);
    // Replaceable source of the time; SaveQuery takes the new modification stamp from it.
    Clock = [] { return QDateTime::currentDateTime(); };
    SetControlStatus();
}

TMeth_SVQEditor::~TMeth_SVQEditor()
{
    // FQuery points to an instance of the cache and is not owned here. The link is cut in the
    // destructor body, while the panel, a child widget, still exists.
    Disconnect();
}

// Counterpart of Connect. SaveQuery and UndoChanges call it before they touch the query and call
// Connect afterwards, so the panel is linked anew to the changed contents.
void TMeth_SVQEditor::Disconnect()
{
    if (ClassEditPanel) ClassEditPanel->ClearClassConnection();
}

void TMeth_SVQEditor::Connect()
{
    if (!FQuery) return;
    ClassEditPanel->InitClassConnection(FQuery);
    FQuery->ExpandNodesForEdit();
}

// Brings the editor back to its empty state without asking about changes. Afterwards IsModified is
// false and IsValid true, so CanChangeNode lets an empty editor go. The cached instance itself
// stays as it is; dropping it is left to the caller.
void TMeth_SVQEditor::Forget()
{
    Disconnect();
    FQuery = nullptr;
    FSaved.reset();
    FFileName.clear();
    FEditable = false;
}

bool TMeth_SVQEditor::PrepareNode()
{
    // The form may still show another node's query, so that link is dropped before anything can
    // fail below.
    Forget();
    auto* node = dynamic_cast<TYOMSY_LayerQuery*>(YOMClass());
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (!node || !cache) {
        SetControlStatus();
        SetControlText();
        return false;
    }
    TYClass_SVQ_LayerQuery* query = cache->LoadLayerQuery(node->PhysFileName);
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // Checked before FQuery is set: a query whose object type is unknown ends in the exception and
    // leaves the editor empty, as Forget made it.
    if (!definitions || !definitions->HasObjectType(query->ObjectTypeDesc()))
        throw EQuarvoError::CreateResFmt(4092, {query->ObjectTypeDesc()});
    if (IQuarvoSignRegistry* signs = QuarvoSignRegistry()) signs->LoadSignLib(query->SignDesc(), false);
    // The node decides on the right to edit. The flag has to be known before the panel gets its
    // options and before the buttons and the status text are set.
    FEditable = node->AllowEdit();
    ClassEditPanel->PrepareEditOptions(FEditable ? TPropertyEditOptions()
                                                 : TPropertyEditOptions(tprop_ShowDisabled));
    FQuery = query;
    FFileName = node->PhysFileName;
    Connect();
    // Copied only after Connect, because Connect expands the query's nodes for editing. Whatever
    // the expansion adds is then in both objects and does not count as a change by the user.
    FSaved = FQuery->CreateCopy();
    SetControlStatus();
    SetControlText();
    return true;
}

void TMeth_SVQEditor::SetControlStatus()
{
    const bool on = Editable();
    TB_Save->setEnabled(on);
    TB_Undo->setEnabled(on);
}

void TMeth_SVQEditor::SetControlText()
{
    if (!FQuery) {
        LBCaption->clear();
        StatusType->clear();
        StatusModified->clear();
        return;
    }
    LBCaption->setText(QStringLiteral("  ") + QFileInfo(FFileName).fileName());
    QString typeName;
    // If the definitions or the type cannot be found, the name stays empty and the rest of the
    // status line is still filled.
    if (const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions())
        if (const TYClass_ObjectType* type = definitions->FindObjectType(FQuery->ObjectTypeDesc()))
            typeName = definitions->ObjectTypeDisplayNameUILocalized(*type);
    StatusType->setText(QLatin1Char(' ') + typeName);
    QString modified = GetResString(2777) + QStringLiteral(": ") +
                       LocalDateTimeText(LayerQueryStampToDateTime(FQuery->ModifyTimeStamp()));
    if (!FEditable) modified += QStringLiteral(" - (") + GetResString(2612) + QLatin1Char(')');
    StatusModified->setText(modified);
}

// Compares contents instead of keeping a flag, so a value changed and then typed back counts as
// unmodified. A query that is not editable never reports changes.
bool TMeth_SVQEditor::IsModified() const
{
    return Editable() && FSaved && !FQuery->Compare_ClassIdenticalWith(FSaved.get());
}

// Without a query there is nothing to object to, so the answer is true. Messages are shown only on
// request, and the window comes to the front first because this form is not modal and may be
// covered.
bool TMeth_SVQEditor::IsValid(bool ShowMessages)
{
    if (!FQuery) return true;
    TQuarvoFrameHandler* handler = ClassEditPanel->FrameHandler();
    if (handler->CheckValid()) return true;
    if (ShowMessages) {
        BringMeToFront();
        handler->ShowValidMsg(true);
    }
    return false;
}

// Returns false when the query is not editable or not valid, and passes on the exception when
// writing fails. The stamp has to be set before the file is written, since it is saved with the
// query.
bool TMeth_SVQEditor::SaveQuery()
{
    if (!Editable() || !IsValid(true)) return false;
    // Remembered before Disconnect, which takes the query out of the panel and with it the
    // selection.
    TY_Quarvo* selected = ClassEditPanel->FrameHandler()->FrameSelectedClass();
    Disconnect();
    const double before = FQuery->ModifyTimeStamp();
    bool written = false;
    try {
        FQuery->SetModifyTimeStamp(LayerQueryStampFromDateTime(LayerQueryTimeStamp(Clock())));
        FQuery->SaveQuarvoClassToFile(FFileName);
        written = true;
    } catch (...) {
        // The file keeps its old state, so the query keeps its old stamp.
        FQuery->SetModifyTimeStamp(before);
        // Links the panel again before the exception goes on, so the user can keep working. FSaved
        // is untouched, so the unsaved changes still count as modified.
        Connect();
        SetControlText();
        throw;
    }
    Connect();
    // Connect may not have given the formerly selected object a tree node again, so the selection
    // is restored only where there is one.
    if (selected && selected->TreeViewUI_HasConnection()) selected->TreeViewUI_SelectNode();
    // Reached only after a successful write. The copy takes over the contents and the new stamp;
    // otherwise the saved query would still differ from it and be reported as modified.
    FSaved->AssignClass(FQuery);
    SetControlText();
    return written;
}

// Goes back to the state of the last load or save after a question whose default answer is No.
// Returns false if nothing was undone.
bool TMeth_SVQEditor::UndoChanges()
{
    if (!Editable()) return false;
    if (AskMessageDlgRes(2736, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return false;
    Disconnect();
    // Writes the saved state into the existing instance instead of exchanging it, so the cache and
    // its other users keep a valid pointer.
    FQuery->AssignClass(FSaved.get());
    Connect();
    SetControlText();
    return true;
}

void TMeth_SVQEditor::ButtonClick(int Tag)
{
    if (Tag == TagSave)
        SaveQuery();
    else if (Tag == TagUndo)
        UndoChanges();
}

// Tells whether the editor may leave its query. With ShowMessage off, a modified query gives false
// without any question. With it on, an invalid query is reported and held back first, and only a
// valid one leads to the choice between save, discard and cancel.
bool TMeth_SVQEditor::CanChangeNode(bool ShowMessage)
{
    if (!IsModified()) return true;
    if (!IsValid(ShowMessage)) return false;
    if (!ShowMessage) return false;
    BringMeToFront();
    const int answer = AskMessageDlgRes(
        1685, 1929, MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes, mtConfirmation);
    // Yes allows leaving only if the query was really written.
    if (answer == mrYes) return SaveQuery();
    if (answer == mrNo) {
        // The cached instance holds the discarded changes: it goes, and its
        // next use reads the file again, for every user of the cache.
        TYClass_SVQ_LayerQuery* query = FQuery;
        // Forget clears FQuery, hence the local pointer. It also unlinks the panel, which must
        // happen before the cache drops the instance the panel shows.
        Forget();
        if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) cache->UnLoadLayerQuery(query);
        SetControlStatus();
        SetControlText();
        return true;
    }
    return false;
}

// The tree node is going away, so the editor lets go of the query before the base class handles
// the event. Unsaved changes are not asked about here.
void TMeth_SVQEditor::YOMEvent_RemoveObject()
{
    Forget();
    TQuarvoMethodForm::YOMEvent_RemoveObject();
}

qint32 TMeth_SVQEditor::GetHelpID() const
{
    return FQuery ? ClassEditPanel->FrameHandler()->GetHelpID() : -1;
}

// ---- Search folders ------------------------------------------------------------------------------

TMeth_YLQ_Path::TMeth_YLQ_Path(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_YLQPath;
    MShowType = CWS_Modal;
    setWindowTitle(GetResString(2494));
    resize(500, 283);
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(4422), this);
    help->setObjectName(QStringLiteral("LB2"));
    help->setWordWrap(true);
    layout->addWidget(help);
    auto* label = new QLabel(GetResString(2785), this);
    label->setObjectName(QStringLiteral("L1"));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    LBPath = new QListWidget(this);
    LBPath->setObjectName(QStringLiteral("LBPath"));
    row->addWidget(LBPath, 1);
    auto* side = new QVBoxLayout;
    BTAdd = new QPushButton(GetResString(1436), this);
    BTAdd->setObjectName(QStringLiteral("BTAdd"));
    BtDelete = new QPushButton(GetResString(1324), this);
    BtDelete->setObjectName(QStringLiteral("BtDelete"));
    side->addWidget(BTAdd);
    side->addWidget(BtDelete);
    side->addStretch(1);
    row->addLayout(side);
    layout->addLayout(row, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(LBPath, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    connect(BTAdd, &QPushButton::clicked, this, [this] {
        // A set SelectFolder takes the place of the folder dialog. In both cases an empty text
        // means that nothing was chosen, and the list stays as it is.
        const QString folder = SelectFolder ? SelectFolder() : [] {
            QString chosen;
            return ExecuteSelectFolder(GetResString(1658) + QLatin1Char(':'), chosen, QString(), 0)
                       ? chosen
                       : QString();
        }();
        if (!folder.isEmpty()) AddFolder(folder);
    });
    connect(BtDelete, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlStatus();
}

bool TMeth_YLQ_Path::PrepareNode()
{
    LBPath->clear();
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (!dynamic_cast<TYOMSY_LayerQueries*>(YOMClass()) || !cache) return false;
    // Has to be set before a row becomes current below, as that runs SetControlStatus, which
    // compares the row with this folder.
    FSystemFolder = cache->GetSystemFolder();
    // The search folders are one text separated by semicolons. Empty parts are skipped, so "a;;b;"
    // gives the two entries a and b.
    for (const QString& folder : cache->SearchFolders.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        auto* item = new QListWidgetItem(folder, LBPath);
        // A folder that is not there stays listed, marked as such.
        if (!QFileInfo(folder).isDir()) item->setForeground(Qt::red);
    }
    if (LBPath->count() > 0) LBPath->setCurrentRow(0);
    SetControlStatus();
    return true;
}

void TMeth_YLQ_Path::SetControlStatus()
{
    const QListWidgetItem* item = LBPath->currentItem();
    // The system folder cannot be removed from the list. RemoveSelected checks this again for
    // itself, so the rule does not depend on the button.
    BtDelete->setEnabled(item && !SameFolder(item->text(), FSystemFolder));
}

// Returns true if the folder is in the list afterwards, whether new or already there, and false
// only if the list is full. The search for a duplicate comes before the limit, so a known folder
// is selected even in a full list.
bool TMeth_YLQ_Path::AddFolder(const QString& Folder)
{
    const QString folder = QDir::cleanPath(Folder);
    for (int i = 0; i < LBPath->count(); ++i)
        if (SameFolder(LBPath->item(i)->text(), folder)) {
            LBPath->setCurrentRow(i);
            return true;
        }
    // Only folders other than the system folder count. With 100 of them a further one is refused,
    // whether or not the system folder is listed too.
    int own = 0;
    for (const QString& f : Folders())
        if (!SameFolder(f, FSystemFolder)) ++own;
    if (own >= MaxSearchFolders) return false;
    LBPath->addItem(folder);
    LBPath->setCurrentRow(LBPath->count() - 1);
    return true;
}

void TMeth_YLQ_Path::RemoveSelected()
{
    QListWidgetItem* item = LBPath->currentItem();
    if (!item || SameFolder(item->text(), FSystemFolder)) return;
    // Deleting a QListWidgetItem also takes it out of its list widget. Another row, perhaps the
    // system folder, may be current afterwards, so the button is checked again.
    delete item;
    SetControlStatus();
}

QStringList TMeth_YLQ_Path::Folders() const
{
    QStringList folders;
    for (int i = 0; i < LBPath->count(); ++i)
        folders << LBPath->item(i)->text();
    return folders;
}

void TMeth_YLQ_Path::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // Up to here the changes exist only in the list widget, so Cancel needs no undoing. The cache
    // gets the folders before the node is refreshed, because the refresh is meant to show what the
    // new path finds.
    if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) cache->SetSearchPath(Folders());
    if (auto* node = dynamic_cast<TYOMSY_LayerQueries*>(YOMClass())) node->Refresh(true, false);
}

// ---- Delete --------------------------------------------------------------------------------------

TYLQDeleteDlg::TYLQDeleteDlg(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_YLQDelete;
    MShowType = CWS_Modal;
    setWindowTitle(GetResString(4426));
    resize(410, 130);
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(4427), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    layout->addWidget(help);
    YLQName = new QLabel(this);
    YLQName->setObjectName(QStringLiteral("YLQName"));
    QFont bold = YLQName->font();
    bold.setBold(true);
    YLQName->setFont(bold);
    layout->addWidget(YLQName);
    layout->addWidget(new QLabel(GetResString(2334), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(GetResString(1729), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(GetResString(1730), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TYLQDeleteDlg::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_LayerQuery*>(YOMClass());
    // Offered only for an editable query while no editor is open; asked
    // again, as a posted start passes the method list.
    const TQuarvoMethods* methods = QuarvoMethods();
    if (!node || !node->AllowEdit() || (methods && methods->HasMethodForm(CWT_YLQEdit))) return false;
    // The path is kept from here on, and DeleteQueryFile uses it instead of asking the node again.
    FFileName = node->PhysFileName;
    YLQName->setText(QDir::toNativeSeparators(FFileName));
    return true;
}

void TYLQDeleteDlg::DeleteQueryFile()
{
    // A file that is already gone is no error, and the cache is still cleaned up. If an existing
    // file cannot be removed, the exception comes before the cache is touched, so the loaded query
    // stays with its file.
    if (QFileInfo::exists(FFileName) && !QFile::remove(FFileName))
        throw EQuarvoError::CreateResFmt(2030, {QDir::toNativeSeparators(FFileName)});
    if (TSVQ_LayerQueries* cache = QuarvoLayerQueries())
        if (TYClass_SVQ_LayerQuery* query = cache->GetLayerQuery(FFileName)) cache->UnLoadLayerQuery(query);
}

void TYLQDeleteDlg::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto* node = dynamic_cast<TYOMSY_LayerQuery*>(YOMClass());
    if (!node) return;
    DeleteQueryFile();
    // The parent list is looked up while the node is still there. Refresh renews the entries below
    // it, so the node must not be used after that call.
    if (auto* list = dynamic_cast<TYOMSY_LayerQueries*>(node->GetParentClass(TYOMSY_LayerQueries::QClass)))
        list->Refresh(true, false);
}

// ---- New ---------------------------------------------------------------------------------------

TYLQNewDlg::TYLQNewDlg(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_YLQNew;
    MShowType = CWS_Modal;
    setWindowTitle(GetResString(4423));
    resize(614, 247);
    Clock = [] { return QDateTime::currentDateTime(); };
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(4425), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    help->setWordWrap(true);
    layout->addWidget(help);
    auto* lists = new QGridLayout;
    auto* types = new QLabel(GetResString(2329), this);
    types->setObjectName(QStringLiteral("LBArten"));
    auto* signs = new QLabel(GetResStringColon(2556), this);
    signs->setObjectName(QStringLiteral("LBSigns"));
    lists->addWidget(types, 0, 0);
    lists->addWidget(signs, 0, 1);
    DescView = new QTreeWidget(this);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->setRootIsDecorated(false);
    DescView->setColumnCount(2);
    DescView->setHeaderHidden(true);
    DescView->setColumnWidth(0, 320);
    DescView->setColumnWidth(1, 85);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    LBSign = new QListWidget(this);
    LBSign->setObjectName(QStringLiteral("LBSign"));
    lists->addWidget(DescView, 1, 0);
    lists->addWidget(LBSign, 1, 1);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 1);
    layout->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(DescView, &QTreeWidget::currentItemChanged, this, [this] { TypeChosen(); });
    connect(LBSign, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    // The dialog closes with OK also when no file was chosen.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        CreateQueryFile();
        accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlStatus();
}

bool TYLQNewDlg::PrepareNode()
{
    // A name left from an earlier run would make ExecuteModalOK open the wrong query.
    CreatedFile.clear();
    DescView->clear();
    LBSign->clear();
    if (!dynamic_cast<TYOMSY_LayerQueries*>(YOMClass())) return false;
    if (const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions())
        for (int i = 0; i < defs->ObjectTypes()->Count(); ++i)
            if (const TYClass_ObjectType* type = defs->ObjectTypes()->ObjectType(i);
                type && defs->GetLayerQueryTableStructure(type->Descriptor())) {
                auto* item = new QTreeWidgetItem(DescView);
                item->setText(0, defs->ObjectTypeDisplayNameUILocalized(*type));
                // The descriptor in the second column is the key for later steps: TypeChosen and
                // CreateQueryFile read it from there, while the first column is only for display
                // and sorting.
                item->setText(1, type->Descriptor());
            }
    if (const TSGN_SgnReg* signs = QuarvoSgnReg()) LBSign->addItems(signs->SGN_List());
    SetControlStatus();
    return true;
}

// Suggests the sign library that belongs to the chosen object type. The user can still pick
// another one afterwards.
void TYLQNewDlg::TypeChosen()
{
    const QTreeWidgetItem* item = DescView->currentItem();
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    if (item && defs) {
        const QString table =
            QuarvoTranslationTypeCatalogue().GetSignTable(defs->FindObjectTypeTranslationID(item->text(1)));
        // Clears the choice first, so a type without a table, or with one that is not listed, does
        // not keep the sign of the previous type. OK then stays disabled until a sign is picked.
        LBSign->setCurrentRow(-1);
        for (int i = 0; !table.isEmpty() && i < LBSign->count(); ++i)
            if (LBSign->item(i)->text().compare(table, Qt::CaseInsensitive) == 0) LBSign->setCurrentRow(i);
    }
    SetControlStatus();
}

void TYLQNewDlg::SetControlStatus()
{
    ButtonOK->setEnabled(DescView->currentItem() && LBSign->currentItem());
}

// Returns true only if a file was written. A missing choice or an empty file name gives false and
// leaves CreatedFile empty.
bool TYLQNewDlg::CreateQueryFile()
{
    CreatedFile.clear();
    const QTreeWidgetItem* type = DescView->currentItem();
    const QListWidgetItem* sign = LBSign->currentItem();
    if (!type || !sign) return false;
    // A set SelectFile replaces the save dialog completely; its empty result counts as cancelled
    // and does not open the dialog after all.
    QString file = SelectFile ? SelectFile() : QString();
    if (!SelectFile) {
        QString chosen;
        if (ExecuteSaveDialogFilter(GetResString(4424), chosen, QString(), false)) file = chosen;
    }
    if (file.isEmpty()) return false;
    // This object serves only to write the file and is released at the end of the method. The
    // editor later gets its own instance through the cache.
    QuarvoPtr<TYClass_SVQ_LayerQuery> query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(type->text(1));
    query->SetSignDesc(sign->text());
    query->SetModifyTimeStamp(LayerQueryStampFromDateTime(Clock()));
    query->SaveQuarvoClassToFile(file);
    // A file outside every search folder is found all the same.
    if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) cache->AddSearchPath(QFileInfo(file).absolutePath());
    // Set last, so that a save that throws leaves it empty and no editor is started for a file
    // that was not finished.
    CreatedFile = file;
    return true;
}

void TYLQNewDlg::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    auto* node = dynamic_cast<TYOMSY_LayerQueries*>(YOMClass());
    if (!node) return;
    // The node of the new file comes into being only with this refresh, so it has to run before
    // the search by file name.
    node->Refresh(true, false);
    if (CreatedFile.isEmpty()) return;
    if (TYOM_Elementar* created = node->GetSVQueryByFileName(CreatedFile)) {
        // The new node is selected before the start of the editor is requested, as the editor
        // works on the current node. The start is posted and not called directly, so this dialog
        // can finish first.
        created->TreeViewUI_SelectNode();
        PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_YLQEdit);
        // Keeps the focus from going back to the tree, since the editor is about to open.
        TreeFocus = false;
    }
}

// ---- Registration --------------------------------------------------------------------------------

void RegisterLayerQueryCommands()
{
    // Each ident must be the one the form sets as MIdent in its constructor. The factories create
    // a form only when it is asked for and hand its ownership to the caller.
    RegisterQuarvoMethodForm(CWT_YLQEdit, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_SVQEditor>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_YLQPath, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_YLQ_Path>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_YLQManager, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_YLQ_Manager>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_YLQNew, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TYLQNewDlg>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_YLQDelete, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TYLQDeleteDlg>(Parent);
    });
}

void UnregisterLayerQueryCommands()
{
    // An empty factory takes the place of each one set above. An ident added to the registration
    // has to be added here too, or its factory stays registered.
    for (TMethodIdent ident : {CWT_YLQEdit, CWT_YLQManager, CWT_YLQPath, CWT_YLQNew, CWT_YLQDelete})
        RegisterQuarvoMethodForm(ident, nullptr);
}
