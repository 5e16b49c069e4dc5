/*
 * Runs the document manager: a tree of owners, folders and documents beside pages for details,
 * preview and description. Tree items hold an owner pointer and a finder ID; commands resolve
 * these to model objects, change the model or the store and let GenTree build the tree again.
 * Moves and new folders within one owner wait in memory for SaveChangedStructures, while document
 * changes are stored at once. LeaveCheck settles an edited description and a file open in another
 * application before either could be lost. SetPrimaryParams has to come before LoadData, which
 * needs its database and first owner.
 */
#include "ui/documents/TADCMan.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/tables/TYClass_TableDescription.h"
#include "documents/model/TArchiveTempFiles.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/documents/FRM_DocumentImport.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/documents/Quarvo_DocumentPreview.h"
#include "ui/documents/Quarvo_EnclosedDocumentOwners.h"
#include "ui/documents/TDLG_ADC_EditAliasNames.h"
#include "ui/documents/TDlgAddADC.h"
#include "ui/documents/TDlgAddADCReg.h"
#include "ui/documents/TDlg_ADCSubParams.h"
#include "ui/documents/TMethImportDocuments.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/main/YOM_DocumentArchiveModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// Passes the entry to select from TFunc_StartAdcManager to the next manager window, which is
// started by a posted message and so cannot take it as a parameter. Empty means the first entry
// below the root item's owner.
QString DocManagerStartFinderID;

namespace {

// Data in column 0 of the tree items: the kind, the owner pointer as an integer and the finder ID.
// An owner's own item has no finder ID, so lookups test the kind as well. Rows of the list LV
// carry RoleFinder alone.
enum : int { RoleKind = Qt::UserRole, RoleOwner, RoleFinder };

QString ManRes(quint32 ID)
{
    return GetResString(ID);
}

}  // namespace

// ---- Preview monitor ---------------------------------------------------------------------

TADCPreviewMonitor::TADCPreviewMonitor(QWidget* Parent) : QWidget(Parent)
{
    setCursor(Qt::CrossCursor);
    // Without tracking, move events would arrive only while a mouse button is held and the
    // position label would stand still.
    setMouseTracking(true);
    setMinimumSize(120, 90);
}

void TADCPreviewMonitor::SetPicture(const QImage& Picture)
{
    FPicture = Picture;
    update();
}

// Fits the picture into the widget with its proportions kept and centres it; small pictures are
// enlarged. A 640 x 480 picture in a 400 x 400 widget becomes 400 x 300 and starts at (0, 50).
// Without a picture or an area the rectangle is empty, which mouseMoveEvent tests before it
// divides by the sides.
QRectF TADCPreviewMonitor::PictureRect() const
{
    if (FPicture.isNull() || width() < 1 || height() < 1) return {};
    const QSizeF fitted = QSizeF(FPicture.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void TADCPreviewMonitor::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!FPicture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(PictureRect(), FPicture);
    }
}

void TADCPreviewMonitor::mouseMoveEvent(QMouseEvent* Event)
{
    if (!OnPosition) return;
    const QRectF r = PictureRect();
    if (r.isEmpty()) {
        OnPosition(QString());
        return;
    }
    const QPointF p = Event->position();
    // Turns the widget position into picture pixels. With 640 x 480 drawn as 400 x 300 from (0,
    // 50), the point (100, 125) gives x = 100 / 400 * 640 = 160 and y = 75 / 300 * 480 = 120.
    // Beside the picture the values fall below 0 or exceed its size and are passed on as they are.
    OnPosition(ADC_PositionLabelText(FPicture.width(), FPicture.height(),
                                     (p.x() - r.left()) / r.width() * FPicture.width(),
                                     (p.y() - r.top()) / r.height() * FPicture.height()));
}

// ---- Tree ------------------------------------------------------------------------------------

TADCDocTree::TADCDocTree(QWidget* Parent) : QTreeWidget(Parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    // Just the platform's edit key starts renaming through the view, so a double click can open a
    // folder without opening an editor. keyPressEvent adds F2 for the rest of the window.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
}

// At this point the source alone is judged, since the target is not settled yet; dragMoveEvent
// then decides for each position.
void TADCDocTree::dragEnterEvent(QDragEnterEvent* Event)
{
    if (DraggedItem && DraggedItem(Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TADCDocTree::dragMoveEvent(QDragMoveEvent* Event)
{
    QTreeWidgetItem* target = itemAt(Event->position().toPoint());
    QTreeWidgetItem* dragged = DraggedItem ? DraggedItem(Event->source()) : nullptr;
    // Either item may be null here, for empty space or a foreign source; CanDrop refuses both
    // cases.
    if (CanDropOn && CanDropOn(dragged, target))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TADCDocTree::dropEvent(QDropEvent* Event)
{
    QTreeWidgetItem* target = itemAt(Event->position().toPoint());
    QTreeWidgetItem* dragged = DraggedItem ? DraggedItem(Event->source()) : nullptr;
    // The model moves, the tree is built again: the view's own move stays off.
    Event->setDropAction(Qt::IgnoreAction);
    Event->accept();
    // Asked again for the item at the drop point itself. DropOn builds the tree anew, so neither
    // item may be used after this call.
    if (DropOn && CanDropOn && CanDropOn(dragged, target)) DropOn(dragged, target);
}

// ---- Window ----------------------------------------------------------------------------------

TADCMan::TADCMan(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    ADCColl = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObjects>();
    // The hooks get their normal behaviour here and can be replaced afterwards, as the tests do to
    // turn an error dialog into a failure.
    ShowError = [](std::exception_ptr E) { QuarvoApplication::HandleException(E); };
    RunAddDialog = [this](TYClass_DocumentsOfObject& Owner, TYClass_DocumentStructureNode* Folder,
                          TYClass_DocumentItem* Replace) {
        QList<qint32> ids;
        // A negative result empties the list, so NewDocument and ExchangeDocument need to test for
        // nothing but an empty list.
        if (ExecuteDlgAddADC(*TheDatabase, Store(), Owner, Folder, &ids, Replace, this) < 0) ids.clear();
        return ids;
    };
    BuildForm();
}

TADCMan::~TADCMan()
{
    // The editor lets go of the description's row before the row goes.
    FreeDescriptionEditor();
}

// Creates the widgets and connects them; the texts follow in SetControlText. WorkPanel stays
// hidden until LoadData shows it. The order of the addTab calls fixes the page numbers that the
// rest of the class compares with: 0 for details, 1 for the preview, 2 for the description.
void TADCMan::BuildForm()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(48, 48);
    head->addWidget(image);
    LBHint = new QLabel(this);
    LBHint->setWordWrap(true);
    head->addWidget(LBHint, 1);
    top->addLayout(head);

    HintPanel = new QWidget(this);
    auto* hint = new QVBoxLayout(HintPanel);
    NoLocTypesLabel = new QLabel(HintPanel);
    NoLocTypesLabel->setWordWrap(true);
    BTLocType1 = new QPushButton(HintPanel);
    BTLocType1->hide();
    hint->addWidget(NoLocTypesLabel);
    hint->addWidget(BTLocType1, 0, Qt::AlignLeft);
    top->addWidget(HintPanel, 1);

    WorkPanel = new QWidget(this);
    WorkPanel->hide();
    auto* work = new QVBoxLayout(WorkPanel);
    work->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(WorkPanel);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    DocTreeView = new TADCDocTree(left);
    DocTreeView->setObjectName(QStringLiteral("DocTreeView"));
    CBSubDoks = new QCheckBox(left);
    CBSubDoks->setObjectName(QStringLiteral("CBSubDoks"));
    leftLayout->addWidget(DocTreeView, 1);
    leftLayout->addWidget(CBSubDoks);

    PreviewPage = new QTabWidget(splitter);
    PreviewPage->setObjectName(QStringLiteral("PreviewPage"));
    TabInfo = new QWidget;
    auto* info = new QVBoxLayout(TabInfo);
    InfoPanel = new QWidget(TabInfo);
    auto* infoLayout = new QVBoxLayout(InfoPanel);
    auto* typeRow = new QHBoxLayout;
    IconImage = new QLabel(InfoPanel);
    IconImage->setFixedSize(32, 32);
    LBInfoType = new QLabel(InfoPanel);
    typeRow->addWidget(IconImage);
    typeRow->addWidget(LBInfoType, 1);
    infoLayout->addLayout(typeRow);
    // Made through pointers to the members, so the six labels share one setup. Their text can be
    // selected, which lets the user copy a path or a GUID.
    for (QLabel** l : {&LBStore, &LBAlias, &LBSize, &LBDate, &LBGuid, &LBReadOnly1}) {
        *l = new QLabel(InfoPanel);
        (*l)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        infoLayout->addWidget(*l);
    }
    auto* infoButtons = new QHBoxLayout;
    BTExplorer = new QPushButton(InfoPanel);
    BTOLE = new QPushButton(InfoPanel);
    BTOLE->setObjectName(QStringLiteral("BTOLE"));
    BTSaveAs = new QPushButton(InfoPanel);
    BTExchange = new QPushButton(InfoPanel);
    for (QPushButton* b : {BTExplorer, BTOLE, BTSaveAs, BTExchange})
        infoButtons->addWidget(b);
    infoButtons->addStretch();
    infoLayout->addLayout(infoButtons);
    infoLayout->addStretch();
    LVPanel = new QWidget(TabInfo);
    auto* lvLayout = new QVBoxLayout(LVPanel);
    lvLayout->setContentsMargins(0, 0, 0, 0);
    LV = new QTreeWidget(LVPanel);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setColumnCount(4);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setDragEnabled(true);
    LV->header()->setSectionsClickable(true);
    LV->header()->setSortIndicatorShown(false);
    const int widths[4] = {180, 100, 70, 110};
    for (int c = 0; c < 4; ++c)
        LV->setColumnWidth(c, widths[c]);
    LBReadOnly2 = new QLabel(LVPanel);
    lvLayout->addWidget(LV, 1);
    lvLayout->addWidget(LBReadOnly2);
    info->addWidget(InfoPanel);
    info->addWidget(LVPanel, 1);
    PreviewPage->addTab(TabInfo, QString());

    TabPreview = new QWidget;
    auto* preview = new QVBoxLayout(TabPreview);
    auto* previewRow = new QHBoxLayout;
    CBPreview = new QCheckBox(TabPreview);
    CBPreview->setChecked(true);
    BTExplorerPreview = new QPushButton(TabPreview);
    previewRow->addWidget(CBPreview);
    previewRow->addStretch();
    previewRow->addWidget(BTExplorerPreview);
    preview->addLayout(previewRow);
    // Shows one of three widgets at a time: the picture, the rich text or an information text.
    // RefreshPreview chooses.
    PreviewStack = new QStackedWidget(TabPreview);
    PreviewMonitor = new TADCPreviewMonitor(PreviewStack);
    PreviewMonitor->setObjectName(QStringLiteral("PreviewMonitor"));
    PreviewRichEdit = new QTextEdit(PreviewStack);
    PreviewRichEdit->setReadOnly(true);
    PreviewRichEdit->setFrameShape(QFrame::NoFrame);
    PreviewInfo = new QLabel(PreviewStack);
    PreviewInfo->setWordWrap(true);
    PreviewInfo->setAlignment(Qt::AlignCenter);
    PreviewInfo->setAutoFillBackground(true);
    PreviewStack->addWidget(PreviewMonitor);
    PreviewStack->addWidget(PreviewRichEdit);
    PreviewStack->addWidget(PreviewInfo);
    preview->addWidget(PreviewStack, 1);
    PreviewPage->addTab(TabPreview, QString());
    TabData = new QWidget;
    auto* data = new QVBoxLayout(TabData);
    LBMaskName = new QLabel(TabData);
    QFont bold = LBMaskName->font();
    bold.setBold(true);
    LBMaskName->setFont(bold);
    data->addWidget(LBMaskName);
    EditPanel = new QWidget(TabData);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    data->addWidget(EditPanel, 1);
    auto* applyRow = new QHBoxLayout;
    BTUeb = new QPushButton(TabData);
    BTUeb->setObjectName(QStringLiteral("BTUeb"));
    applyRow->addStretch();
    applyRow->addWidget(BTUeb);
    data->addLayout(applyRow);
    PreviewPage->addTab(TabData, QString());
    splitter->addWidget(left);
    splitter->addWidget(PreviewPage);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 560});
    work->addWidget(splitter, 1);
    auto* commands = new QHBoxLayout;
    BTNewFolder = new QPushButton(WorkPanel);
    BTNewDoc = new QPushButton(WorkPanel);
    BTDel = new QPushButton(WorkPanel);
    LBPosition = new QLabel(WorkPanel);
    for (QPushButton* b : {BTNewFolder, BTNewDoc, BTDel})
        commands->addWidget(b);
    commands->addSpacing(20);
    commands->addWidget(LBPosition, 1);
    work->addLayout(commands);
    top->addWidget(WorkPanel, 1);

    auto* bottom = new QHBoxLayout;
    BTLocType2 = new QPushButton(this);
    BTAlias = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonEnd = new QPushButton(this);
    BTLocType2->hide();
    BTAlias->hide();
    bottom->addWidget(BTLocType2);
    bottom->addWidget(BTAlias);
    bottom->addStretch();
    bottom->addWidget(ButtonHelp);
    bottom->addWidget(ButtonEnd);
    top->addLayout(bottom);

    // The tree itself knows nothing of documents; these callbacks give it the rules and the move.
    // They capture the window, which is the tree's ancestor and so outlives it.
    DocTreeView->DraggedItem = [this](const QObject* Source) { return DraggedItem(Source); };
    DocTreeView->CanDropOn = [this](QTreeWidgetItem* D, QTreeWidgetItem* T) { return CanDrop(D, T); };
    DocTreeView->DropOn = [this](QTreeWidgetItem* D, QTreeWidgetItem* T) { MoveItem(D, T); };
    connect(DocTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Current, QTreeWidgetItem* Previous) {
                Q_UNUSED(Current);
                // FRenaming is set while GenTree empties and fills the tree, FRevertingSelection
                // while the previous item is put back. Without them this handler would work on a
                // half-built tree or ask the leave question twice.
                if (FRenaming || FRevertingSelection) return;
                // An unsaved or invalid description keeps its node.
                if (Previous && EditNote && !LeaveCheck()) {
                    FRevertingSelection = true;
                    DocTreeView->setCurrentItem(Previous);
                    FRevertingSelection = false;
                    return;
                }
                RefreshDetails();
            });
    connect(DocTreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
        // setText from code raises itemChanged just like the inline editor does; the flag tells
        // the two apart, so RenameItem runs for typed names only.
        if (FRenaming || Column != 0) return;
        RenameItem(Item, Item->text(0));
    });
    connect(LV->header(), &QHeaderView::sectionClicked, this, [this](int Column) {
        // The choice is kept in LVSort and not just in the view, so FillFolderList can apply it
        // again to the next folder.
        const bool ascending = LVSort.Click(Column);
        LV->sortItems(Column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(LV, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        // The list shows the children of the selected folder, so the tree's selection gives the
        // owner and the row's finder ID leads to the tree item.
        TYClass_DocumentsOfObject* owner = OwnerOf(SelectedItem());
        if (QTreeWidgetItem* node = ItemOf(owner, Item->data(0, RoleFinder).toString())) SelectItem(node);
    });
    connect(CBPreview, &QCheckBox::toggled, this, [this](bool Checked) {
        // Forgets which rich text was read last, so switching the preview on again reads the
        // document anew.
        if (!Checked) LastRTFADCObj = 0;
        RefreshPreview();
    });
    connect(CBSubDoks, &QCheckBox::toggled, this, [this](bool Checked) {
        // setChecked raises this signal as well; the flag keeps a box reset by SubDoksClicked from
        // starting it again.
        if (!InSubDoksClick) SubDoksClicked(Checked);
    });
    connect(PreviewPage, &QTabWidget::currentChanged, this, [this](int Page) {
        if (FRevertingSelection) return;
        // The page has already been turned when the signal comes, so a refusal has to turn it back
        // to 2. The flag covers the nested signal this causes.
        if (Page != 2 && EditNote) {
            if (!LeaveCheck()) {
                FRevertingSelection = true;
                PreviewPage->setCurrentIndex(2);
                FRevertingSelection = false;
                return;
            }
            FreeDescriptionEditor();
        }
        RefreshPreview();
        BuildDescriptionEditor();
    });
    // Pressing the button is itself the decision to save, so nothing is asked.
    connect(BTUeb, &QPushButton::clicked, this, [this] { SaveDescription(false); });
    PreviewMonitor->OnPosition = [this](const QString& Text) { LBPosition->setText(Text); };
    for (QPushButton* b : {BTExplorer, BTExplorerPreview})
        connect(b, &QPushButton::clicked, this, [this] {
            TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
            TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
            if (!doc || !TheDatabase) return;
            try {
                ADC_DisplayDocument(*TheDatabase, *doc);
            } catch (...) {
                Fail(std::current_exception());
            }
        });
    connect(BTOLE, &QPushButton::clicked, this, [this] { OpenSelected(); });
    connect(BTNewFolder, &QPushButton::clicked, this, [this] { NewFolder(); });
    connect(BTNewDoc, &QPushButton::clicked, this, [this] { NewDocument(); });
    connect(BTExchange, &QPushButton::clicked, this, [this] { ExchangeDocument(); });
    connect(BTDel, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(BTAlias, &QPushButton::clicked, this, [this] { EditAliasNames(); });
    connect(BTLocType1, &QPushButton::clicked, this, [this] { RegisterDescriptionTypes(); });
    connect(BTLocType2, &QPushButton::clicked, this, [this] { RegisterDescriptionTypes(); });
    connect(BTSaveAs, &QPushButton::clicked, this, [this] {
        TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
        TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
        if (!doc) return;
        const QString file = QFileDialog::getSaveFileName(
            this, ManRes(2923), doc->ADC_NAME() + QLatin1Char('.') + doc->ADC_TYPE().toLower());
        if (!file.isEmpty()) SaveDocumentAs(file);
    });
    connect(ButtonEnd, &QPushButton::clicked, this, [this] {
        if (CanDestroyMethod()) accept();
    });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(860, 600);
}

void TADCMan::InitMethodForm()
{
    if (GlobalImageListsCreated())
        if (auto* image = findChild<QLabel*>(QStringLiteral("Image1")))
            image->setPixmap(QuarvoImages(qil_Methods).Pixmap(88));
    PreviewPage->setCurrentIndex(0);
    LVSort = TADCListSort();
}

void TADCMan::SetControlText()
{
    LBHint->setText(ManRes(2901) + QLatin1Char(' ') + ManRes(2902));
    BTLocType1->setText(ManRes(2850));
    BTLocType2->setText(ManRes(2850));
    CBSubDoks->setText(ManRes(2925));
    PreviewPage->setTabText(0, ManRes(2930) + QStringLiteral(" / ") + ManRes(2891));
    PreviewPage->setTabText(1, ManRes(2280));
    PreviewPage->setTabText(2, ManRes(2877));
    BTUeb->setText(ManRes(1750));
    BTExplorer->setText(ManRes(2890));
    BTOLE->setText(ManRes(ADC_OpenCaption(adcok_Application)));
    BTExplorerPreview->setText(ManRes(2890));
    BTSaveAs->setText(ManRes(2923));
    BTExchange->setText(ManRes(2924));
    LV->setHeaderLabels({ManRes(2051), ManRes(2854), ManRes(2892) + QStringLiteral(" (KB)"), ManRes(2053)});
    CBPreview->setText(ManRes(1417));
    BTNewFolder->setText(ManRes(2897));
    BTNewDoc->setText(ManRes(2898));
    BTDel->setText(ManRes(1086));
    BTAlias->setText(ManRes(2871));
    ButtonHelp->setText(ManRes(2684));
    ButtonEnd->setText(ManRes(1659));
    // Half the default size plus 10: at 860 x 600 the minimum is 440 x 310, and a smaller window
    // gets a smaller one.
    setMinimumSize(qMin(width(), 860) / 2 + 10, qMin(height(), 600) / 2 + 10);
}

void TADCMan::SetPrimaryParams(const QString& ProjectID, const QString& InvID, TYClass_Database* Database,
                               TYOM_Elementar* DatabaseNode, const QString& LinkObjectName,
                               TADC_TreeEntryType LinkObjectType, bool DocumentsReadOnly)
{
    PrimaryLinkObjType = LinkObjectType;
    PrimaryNodeName = LinkObjectName;
    TheDataBaseNode = DatabaseNode;
    TheDatabase = Database;
    // The owner added here becomes set 0, the primary one: LoadData reads it, the enclosed owners
    // hang below it and RemoveEnclosedOwners spares it.
    TYClass_DocumentsOfObject* owner = ADCColl->AddDocumentsOfObject(ProjectID, InvID);
    owner->LinkType = LinkObjectType;
    owner->DocumentsReadOnly = DocumentsReadOnly;
    if (const TYClass_DatabaseSettings* settings = Database ? Database->Settings() : nullptr)
        if (const TYClass_DatabaseSettingsDocuments* documents = settings->GetDocumentSettings())
            owner->FolderStructureReadOnly = documents->FolderStructureReadOnly();
    setWindowTitle(ManRes(2843) + QStringLiteral(" : ") + LinkObjectName);
    // A measuring point is the lowest level and encloses nothing, so it gets no box for enclosed
    // objects.
    CBSubDoks->setVisible(LinkObjectType != AdcTet_InvId);
}

void TADCMan::SetDocumentLink(const TBasDocumentLink& ALink)
{
    // Makes PrepareNode return at once; otherwise it would replace the linked object with the node
    // selected in the main tree.
    CallFromBaseEdit = true;
    SetPrimaryParams(ALink.ProjectID, ALink.InvID, ALink.Database, ALink.DatabaseNode, ALink.LinkName,
                     TADC_TreeEntryType(ALink.LinkType), ALink.ReadOnly);
}

// Takes the parameters from the selected node. False, for no node, a node without a document link
// or one without a database, means there is nothing to show.
bool TADCMan::PrepareNode()
{
    if (CallFromBaseEdit) return true;
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    QString prjID, invID;
    bool readOnly = false;
    TADC_TreeEntryType type = AdcTet_Unknown;
    if (!node->GetADCLinkInfo(prjID, invID, readOnly, type)) return false;
    SetPrimaryParams(prjID, invID, node->GetDatabase(), node->GetDataBaseKnoten(), node->GetUserClassName(),
                     type, readOnly);
    return TheDatabase != nullptr;
}

// The help topic follows the selection: owner items and the root folder share one, deeper folders
// have their own, and for a document the open page decides.
qint32 TADCMan::GetHelpID() const
{
    const QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentStructureNode* node = NodeOf(item);
    if (!node) return 1984;
    if (node->IsFolder()) return node->ParentNode() ? 2015 : 1984;
    if (PreviewPage->currentIndex() == 1) return 2020;
    if (PreviewPage->currentIndex() == 2) return 2021;
    return 2019;
}

// Prefers the registered service object; if there is none, or it is of another class, the window
// makes its own and keeps it, so that repeated calls return the same object.
TQuarvoDocumentServices& TADCMan::Services()
{
    if (auto* registered =
            dynamic_cast<TQuarvoDocumentServices*>(QuarvoDatabaseServices<IQuarvoDocumentServices>()))
        return *registered;
    if (!FOwnServices) FOwnServices = std::make_unique<TQuarvoDocumentServices>();
    return *FOwnServices;
}

TQuarvoDocumentStore& TADCMan::Store()
{
    // Dereferences TheDatabase without a check, so a caller must have made sure that it is set.
    return Services().Store(*TheDatabase);
}

// Slots pass their exceptions here because Qt does not support exceptions that leave a handler and
// run through its event loop.
void TADCMan::Fail(std::exception_ptr E)
{
    if (ShowError) ShowError(E);
}

void TADCMan::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    // Loading waits for the first showing; hiding and showing the window again does not reload it.
    if (FirstActivate) {
        FirstActivate = false;
        LoadData();
    }
}

void TADCMan::LoadData()
{
    // Cleared here too, since a caller may load the window before it is shown; showEvent then
    // leaves the data alone.
    FirstActivate = false;
    if (!TheDatabase || ADCColl->Count() == 0) return;
    // Without description types the documents cannot be described: the
    // hint says how to get them. Describing belongs to the object data
    // editor here, so the documents stay at hand below the hint.
    if (TheDatabase->ObjectTypeDefinitions() && !ADC_DatabaseHasDescriptionTypes(*TheDatabase)) {
        NoLocTypesLabel->setText(ManRes(2849));
        BTLocType1->show();
        BTLocType1->setEnabled(!TheDatabase->INFO_DocumentsReadOnly());
        // The hint shrinks to its own height and leaves the remaining space to the work panel
        // below it.
        if (auto* box = qobject_cast<QBoxLayout*>(layout())) box->setStretchFactor(HintPanel, 0);
    } else {
        HintPanel->hide();
    }
    WorkPanel->show();
    BTLocType2->show();
    BTAlias->show();
    BTAlias->setEnabled(!TheDatabase->INFO_DocumentsReadOnly());
    BTLocType2->setEnabled(!TheDatabase->INFO_DocumentsReadOnly());
    // An error is reported, but the window still comes up with a tree of whatever has been read.
    // The tables are checked first because the read needs them.
    try {
        Store().CheckOrCreateTables();
        TYClass_DocumentsOfObject* primary = ADCColl->Set(0);
        Store().ReadDocumentsOfObject(*primary, &Services().Aliases(*TheDatabase), nullptr);
    } catch (...) {
        Fail(std::current_exception());
    }
    GenTree();
    DocTreeView->setFocus();
    // The start entry, else the first folder or document.
    TYClass_DocumentsOfObject* primary = ADCColl->Set(0);
    QTreeWidgetItem* top = DocTreeView->topLevelItem(0);
    QTreeWidgetItem* select = nullptr;
    if (DocManagerStartFinderID.isEmpty())
        select = top && top->childCount() > 0 ? top->child(0) : nullptr;
    else
        select = ItemOf(primary, DocManagerStartFinderID);
    // Used once: a later opening from another node starts without it.
    DocManagerStartFinderID.clear();
    if (select) {
        SelectItem(select);
        select->setExpanded(true);
    }
}

namespace {

// The owner's items by ID, made once per fill: a node finds its item by a
// walk over the owner's list otherwise.
QHash<qint32, TYClass_DocumentItem*> ItemsByID(const TYClass_DocumentsOfObject& Owner)
{
    QHash<qint32, TYClass_DocumentItem*> items;
    items.reserve(Owner.DocumentCount());
    for (int i = 0; i < Owner.DocumentCount(); ++i)
        if (TYClass_DocumentItem* item = Owner.Document(i)) items.insert(item->ADC_ID(), item);
    return items;
}

}  // namespace

// Adds the children of Node below Parent in the order of the structure and descends into folders.
// A document takes its name from its item in Items, a folder from the node. Owner must outlive the
// tree items, which keep its address.
void TADCMan::AddNodeItems(QTreeWidgetItem* Parent, TYClass_DocumentsOfObject* Owner,
                           TYClass_DocumentStructureNode* Node,
                           const QHash<qint32, TYClass_DocumentItem*>& Items)
{
    TYClass_DocumentStructure* structure = Owner->DocumentStructure();
    for (int i = 0; i < Node->ChildCount(); ++i) {
        TYClass_DocumentStructureNode* child = Node->Child(i);
        if (!child) continue;
        TYClass_DocumentItem* doc = child->IsDocument() ? Items.value(child->DocumentID()) : nullptr;
        // A stale document node (no item) is passed over, not an end.
        if (child->IsDocument() && !doc) continue;
        if (!child->IsFolder() && !doc) continue;
        auto* item = new QTreeWidgetItem(Parent);
        item->setText(0, doc ? doc->ADC_NAME() : child->NodeName());
        item->setData(0, RoleKind, doc ? int(adcnk_Document) : int(adcnk_Folder));
        item->setData(0, RoleOwner, QVariant::fromValue(quintptr(Owner)));
        item->setData(0, RoleFinder, structure->GetADCFinderID(child));
        if (GlobalImageListsCreated())
            item->setIcon(0, QuarvoImages(qil_PropertiesMasked)
                                 .Icon(doc ? doc->GetTreeViewImageIndex() : child->GetImageIndex()));
        // As the command buttons decide it (the root folder is not renamed);
        // the document's rights from its item at hand (CanModifyDocument
        // would look the item up once more).
        const bool editable = doc ? !Owner->DocumentsReadOnly && child->NodeSourceType != AdcNode_AutoLink &&
                                        !doc->IsReadOnly() && !DocumentInUse(doc->ADC_ID())
                                  : child->CanModifyFolder() && child->ParentNode();
        // A new QTreeWidgetItem is not editable by default, so adding no flag is enough to lock
        // the name. F2 in keyPressEvent tests the same flag.
        item->setFlags(item->flags() | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        if (!doc) AddNodeItems(item, Owner, child, Items);
    }
}

// Builds the whole tree from the model, so pointers to earlier items are invalid afterwards. Open
// branches are remembered by finder ID, which survives the rebuild. The entry given by owner and
// finder ID is selected; if it is not found, for instance after a deletion, the first owner is.
void TADCMan::GenTree(TYClass_DocumentsOfObject* SelectOwner, const QString& SelectFinder)
{
    // Silences the handlers for selection and item changes while the tree is cleared and filled.
    // The flag is taken back before SelectItem, so the details are refreshed for the final
    // selection.
    FRenaming = true;
    QStringList expanded;
    for (QTreeWidgetItemIterator it(DocTreeView); *it; ++it)
        if ((*it)->isExpanded()) expanded << (*it)->data(0, RoleFinder).toString();
    DocTreeView->clear();
    for (int o = 0; o < ADCColl->Count(); ++o) {
        TYClass_DocumentsOfObject* owner = ADCColl->Set(o);
        // An enclosed owner stands below the owner it was found in (which
        // comes before it in the collection).
        TYClass_DocumentsOfObject* parent = FOwnerParents.value(owner);
        auto* top = parent && parent->TreeNode
                        ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent->TreeNode))
                        : new QTreeWidgetItem(DocTreeView);
        top->setText(0, o == 0 ? PrimaryNodeName : FOwnerNames.value(owner, owner->GetUserClassName()));
        top->setData(0, RoleKind, int(adcnk_Owner));
        top->setData(0, RoleOwner, QVariant::fromValue(quintptr(owner)));
        // Owners enclosed in this one come later in the loop and find their parent item here.
        // MoveItem also reads the owner's displayed name from it.
        owner->TreeNode = top;
        TYClass_DocumentStructureNode* root = owner->DocumentStructure()->RootNode();
        auto* rootItem = new QTreeWidgetItem(top);
        rootItem->setText(0, root->NodeName());
        rootItem->setData(0, RoleKind, int(adcnk_Folder));
        rootItem->setData(0, RoleOwner, QVariant::fromValue(quintptr(owner)));
        rootItem->setData(0, RoleFinder, owner->DocumentStructure()->GetADCFinderID(root));
        if (GlobalImageListsCreated())
            rootItem->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(root->GetImageIndex()));
        AddNodeItems(rootItem, owner, root, ItemsByID(*owner));
        top->setExpanded(true);
        rootItem->setExpanded(true);
    }
    for (QTreeWidgetItemIterator it(DocTreeView); *it; ++it)
        if (expanded.contains((*it)->data(0, RoleFinder).toString())) (*it)->setExpanded(true);
    FRenaming = false;
    QTreeWidgetItem* select = SelectOwner ? ItemOf(SelectOwner, SelectFinder) : nullptr;
    SelectItem(select ? select : DocTreeView->topLevelItem(0));
}

TYClass_DocumentsOfObject* TADCMan::OwnerOf(const QTreeWidgetItem* Item) const
{
    return Item ? reinterpret_cast<TYClass_DocumentsOfObject*>(Item->data(0, RoleOwner).value<quintptr>())
                : nullptr;
}

// Looks the node up from its finder ID at each call, so the result stays right after the store has
// replaced the structure. Null for no item, for an owner's own item and for a finder ID that is
// not found.
TYClass_DocumentStructureNode* TADCMan::NodeOf(const QTreeWidgetItem* Item) const
{
    TYClass_DocumentsOfObject* owner = OwnerOf(Item);
    if (!owner || Item->data(0, RoleKind).toInt() == adcnk_Owner) return nullptr;
    return owner->DocumentStructure()->FindByFinderID(Item->data(0, RoleFinder).toString());
}

// Owner and finder ID must both match, because two owners can each have a folder with the same
// path.
QTreeWidgetItem* TADCMan::ItemOf(const TYClass_DocumentsOfObject* Owner, const QString& FinderID) const
{
    if (!Owner || FinderID.isEmpty()) return nullptr;
    for (QTreeWidgetItemIterator it(DocTreeView); *it; ++it)
        if (OwnerOf(*it) == Owner && (*it)->data(0, RoleKind).toInt() != adcnk_Owner &&
            (*it)->data(0, RoleFinder).toString() == FinderID)
            return *it;
    return nullptr;
}

QTreeWidgetItem* TADCMan::SelectedItem() const
{
    return DocTreeView->currentItem();
}

void TADCMan::SelectItem(QTreeWidgetItem* Item)
{
    if (Item) DocTreeView->setCurrentItem(Item);
    // Needed although a new selection refreshes by itself: Qt sends no signal when Item is current
    // already, and after a rebuild or a store change the details have to be renewed even then.
    RefreshDetails();
}

bool TADCMan::DocumentInUse(qint32 DocumentID) const
{
    // MethodHolding reads the database's name, hence the test first.
    return TheDatabase && !MethodHolding(DocumentID).isNull();
}

// Asks the other live method windows whether they use the document and returns the title of the
// first that does. A null string means that none does, which is what DocumentInUse tests; a window
// without a title is named by a text from the resources. This window leaves itself out, or it
// would block its own commands.
QString TADCMan::MethodHolding(qint32 DocumentID) const
{
    for (TQuarvoMethodForm* form : TQuarvoMethodForm::LiveForms())
        if (form != this && form->ADCUsedInMethod(TheDatabase->DatabaseName(), DocumentID))
            return form->windowTitle().isEmpty() ? ManRes(2315) : form->windowTitle();
    return QString();
}

// Collects the facts about the node and leaves the decision to ADC_ButtonStates. No item, or an
// owner's own item, keeps the input at its defaults. Commands such as RenameItem and
// DeleteSelected ask again when they run, because another window may have taken the document since
// the buttons were set.
TADCButtonStates TADCMan::ButtonStates(const QTreeWidgetItem* Item) const
{
    TADCButtonInput in;
    TYClass_DocumentStructureNode* node = NodeOf(Item);
    if (node && node->IsDocument()) {
        TYClass_DocumentItem* doc = node->DocumentItem();
        in.Kind = adcnk_Document;
        in.CanModifyDocument = node->CanModifyDocument() && doc && !doc->IsReadOnly();
        in.InUseByMethod = DocumentInUse(node->DocumentID());
        in.IsUrlLinkOrEmpty = doc && doc->IsUAN();
        in.IsGraphicFile = doc && ADC_OpenKind(doc->ADC_TYPE()) == adcok_Graphic;
        const TYClass_DatabaseSettings* settings = TheDatabase ? TheDatabase->Settings() : nullptr;
        const IQuarvoDatabaseSettingsDocType* type =
            settings && doc ? settings->GetDocTypeIntf(doc->ADC_TYPE()) : nullptr;
        in.TypeForbidsEditing = type && !type->GetAllowEdit();
        in.NoExternalEditing = doc && doc->NoOLEEdit();
        // The graphic window's user-interface ID is 2.
        in.GraphicMethodHidden =
            TheDatabase && TheDatabase->UserRights() && TheDatabase->UserRights()->IsHiddenMethod(2);
    } else if (node) {
        in.Kind = adcnk_Folder;
        in.CanModifyFolder = node->CanModifyFolder();
        in.CanAddDocumentToFolder = node->CanAddDocumentToFolder();
        in.HasParentFolder = node->ParentNode() != nullptr;
    }
    return ADC_ButtonStates(in);
}

void TADCMan::SetButtons()
{
    const TADCButtonStates s = ButtonStates(SelectedItem());
    BTExchange->setEnabled(s.Exchange);
    BTNewFolder->setEnabled(s.NewFolder);
    BTNewDoc->setEnabled(s.NewDocument);
    BTDel->setEnabled(s.Delete);
    BTSaveAs->setEnabled(s.SaveAs);
    BTOLE->setEnabled(s.Open);
    TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
    // The note is for nodes that cannot be edited; for a document held by another window it gives
    // that as the reason, otherwise the general one.
    const bool show = node && !s.Editable;
    QString text;
    if (show) {
        const bool inUse = node->IsDocument() && DocumentInUse(node->DocumentID());
        text = ManRes(2612) + QStringLiteral(" (") + ManRes(inUse ? 2964 : 2963) + QLatin1Char(')');
    }
    LBReadOnly1->setVisible(show);
    LBReadOnly1->setText(text);
    // A folder tied to a physical folder shows that path in place of the note, and does so even
    // when it can be edited.
    if (node && node->IsFolder() && !node->PhysicalFolder.isEmpty())
        LBReadOnly2->setText(ManRes(2894) + QStringLiteral(": ") + node->PhysicalFolder);
    else
        LBReadOnly2->setText(text);
    LBReadOnly2->setVisible(show || (node && !node->PhysicalFolder.isEmpty()));
}

namespace {

// CreateCopy returns an owning pointer of another type; release() gives up that ownership and the
// new pointer takes it over at once. The copies keep the editor's table apart from the document's,
// so unsaved input does not reach the document.
QuarvoPtr<TYClass_Table> DescriptionTableCopy(const TYClass_Table& Table)
{
    return QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(Table.CreateCopy().release()));
}

}  // namespace

// Returns true if the caller may go on. The description comes first; if it is refused or cannot be
// saved, the question about the external file is not asked.
bool TADCMan::LeaveCheck()
{
    return SaveDescription(true) && TakeBackExternal();
}

void TADCMan::OpenSelected()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentsOfObject* owner = OwnerOf(item);
    TYClass_DocumentStructureNode* node = NodeOf(item);
    TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    // LeaveCheck stands last in the condition, so its questions appear only when the document can
    // be opened at all.
    if (!doc || !owner || !TheDatabase || !ButtonStates(item).Open || !LeaveCheck()) return;
    TMethodIdent method = CWT_Unknown;
    // Three kinds have a window in the program; a document for another application leaves the
    // function here, before the starter is used.
    switch (ADC_OpenKind(doc->ADC_TYPE())) {
    case adcok_Graphic: method = CWT_GrfMain; break;
    case adcok_RTF: method = CWT_ADCRTF; break;
    case adcok_Map: method = CWT_RUZA; break;
    case adcok_Application: EditInApplication(*doc); return;
    }
    try {
        // The method window takes a copy of the item or reads the document
        // by its ID: nothing of it stays on this window's items.
        TADC_MethodStarter starter;
        starter.Init(YOMClass());
        starter.StartMethod(doc, TheDatabase, method);
    } catch (...) {
        Fail(std::current_exception());
    }
}

// Hands the document to another application in one of three forms: an edit copy if it is stored in
// the database and may be changed, a view copy if it may not, or the linked file itself.
// OLEADCObject is set after the application was opened, so a failure before that leaves nothing
// for TakeBackExternal to settle.
bool TADCMan::EditInApplication(TYClass_DocumentItem& Document)
{
    TExternalEdit edit;
    edit.DocumentID = Document.ADC_ID();
    edit.Name = Document.ADC_NAME();
    try {
        if (Document.StoredInDB()) {
            // A document the user may not change is handed over read-only:
            // there would be nothing its changes could go back into.
            edit.EditCopy = ButtonStates(SelectedItem()).Editable;
            edit.OLEFileName = edit.EditCopy ? ADC_WriteEditCopy(*TheDatabase, Document)
                                             : ADC_WriteViewCopy(*TheDatabase, Document);
        } else {
            edit.Linked = true;
            edit.OLEFileName = Services().Aliases(*TheDatabase).GetPhysicalFileName(Document.ADC_FILE());
            if (!QFileInfo::exists(edit.OLEFileName))
                throw EQuarvoError::CreateResFmt(1632, {edit.OLEFileName});
        }
    } catch (...) {
        Fail(std::current_exception());
        return false;
    }
    // Taken before the application starts. For a linked file TakeBackExternal compares this time
    // to see whether the preview is out of date.
    edit.OLEFileAge = QFileInfo(edit.OLEFileName).lastModified();
    if (!ADC_OpenInApplication(edit.OLEFileName, Document.ADC_TYPE(), Document.ADC_NAME())) {
        // No application has the edit copy, so it is dropped at once. A linked file is the user's
        // original and must not be discarded.
        if (edit.EditCopy) QuarvoArchiveTempFiles().Discard(edit.OLEFileName);
        return false;
    }
    OLEADCObject = edit;
    return true;
}

// Settles the file handed to an application. True means that OLEADCObject is empty and the caller
// may go on; false leaves it set, and the next leave check asks again.
bool TADCMan::TakeBackExternal()
{
    if (!OLEADCObject) return true;
    const TExternalEdit edit = *OLEADCObject;
    TADCLeaveInput in;
    in.ExternalOpen = true;
    // ExternalFileInUse, if set, replaces the look at the file system, so the answer can be given
    // without a running application.
    in.ExternalRunning =
        ExternalFileInUse ? ExternalFileInUse(edit.OLEFileName) : ADC_FileInUse(edit.OLEFileName);
    // The leave check's rules decide on the answers; a refusal at the first
    // question asks no second.
    if (in.ExternalRunning) {
        in.RunningAnswer =
            AskMessageDlg(GetResStringFmt(2881, {edit.Name}) + QLatin1Char('\n') + ManRes(2895) +
                              QStringLiteral("\n\n") + ManRes(2896),
                          ManRes(2884), MsgDlgButton(mbOK) | MsgDlgButton(mbCancel), mbOK, mtWarning);
        if (!ADC_LeaveCheck(in).Allowed) return false;
    }
    TArchiveTempFiles& files = QuarvoArchiveTempFiles();
    // Found by ID and not by a kept pointer, because the item may have been deleted or its owner
    // removed while the application was open. It is null then.
    TYClass_DocumentItem* doc = ADCColl ? ADCColl->FindADCObject(edit.DocumentID) : nullptr;
    // Drops the prepared preview and the loaded data, so the next refresh reads the new content.
    // LastRTFADCObj has to go as well: the document's ID is unchanged, and RefreshPreview would
    // keep the old text.
    auto prepareAgain = [&] {
        if (!doc) return;
        LastRTFADCObj = 0;
        doc->UnPrepareData();
        doc->ClearData();
        RefreshDetails();
        RefreshPreview();
    };
    if (edit.Linked) {
        // The file is the document: nothing to store, only to show anew.
        if (QFileInfo(edit.OLEFileName).lastModified() != edit.OLEFileAge) prepareAgain();
        OLEADCObject.reset();
        return true;
    }
    // A changed content is what counts: an application may write twice
    // within one tick of the clock or put the old time back.
    in.ExternalChanged = edit.EditCopy && files.Changed(edit.OLEFileName);
    if (in.ExternalChanged)
        in.ChangedAnswer = AskMessageDlg(GetResStringFmt(2883, {edit.Name}), ManRes(1732),
                                         MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel),
                                         mbYes, mtConfirmation);
    // The rules are applied again, now with the second answer too. Steps says whether the content
    // is to be stored; a refusal returns with the copy and OLEADCObject untouched.
    const TADCLeaveResult decided = ADC_LeaveCheck(in);
    if (!decided.Allowed) return false;
    if (decided.Steps.contains(adcls_UpdateData)) {
        if (!doc || !TheDatabase) return false;
        bool tooLarge = false;
        try {
            const double date = ADC_DateTimeValue(QFileInfo(edit.OLEFileName).lastModified());
            // The callback reports failure by an exception, which keeps the copy. tooLarge
            // separates a document refused for its size, which gets its own question below, from
            // other errors, which are shown at once.
            files.TakeBack(edit.OLEFileName, [&](const QByteArray& Data) {
                if (!Services().DOCUMENTS_UpdateDocumentData(*TheDatabase, doc, Data, date)) {
                    tooLarge = true;
                    // Keeps the copy, pending: nothing was stored.
                    throw EQuarvoError::CreateRes(2887);
                }
            });
        } catch (...) {
            if (!tooLarge) {
                Fail(std::current_exception());
                return false;
            }
        }
        if (tooLarge) {
            // The work is not lost: the copy stays pending, and may be saved
            // as a file of its own.
            if (AskMessageDlg(ManRes(2887) + QLatin1Char('\n') + ManRes(2888), ManRes(1732),
                              MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtWarning) == mrYes) {
                const QString target =
                    AskSaveFileName ? AskSaveFileName(QFileInfo(edit.OLEFileName).fileName())
                                    : QFileDialog::getSaveFileName(this, ManRes(2923),
                                                                   QFileInfo(edit.OLEFileName).fileName());
                if (!target.isEmpty()) {
                    QFile source(edit.OLEFileName);
                    QSaveFile out(target);
                    if (!source.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
                        out.write(source.readAll()) != source.size() || !out.commit())
                        ShowMessageDlgResFmt(41514, {target}, mtError, 2923);
                }
            }
            // False even if the content was saved to a file: the archive still holds the old
            // document and the copy is still pending.
            return false;
        }
        DocumentsChanged();
        if (TheDataBaseNode) {
            const std::unique_ptr<IADCDocumentItem> view = ArchiveDocumentView(*doc);
            TheDataBaseNode->ADCObjectOLEChange(*view);
        }
        prepareAgain();
    } else if (in.ExternalRunning) {
        // The application may still write into the copy: it stays, among
        // the pending edits, and is never deleted unasked.
        files.KeepPending(edit.OLEFileName);
    } else {
        files.Discard(edit.OLEFileName);
    }
    OLEADCObject.reset();
    return true;
}

// With Asking, as in LeaveCheck, the user decides about a changed record; without it, as for the
// Apply button, no question comes up. ADC_LeaveCheck turns the findings into steps. A failed write
// returns false, so the caller stays where it is and the input remains.
bool TADCMan::SaveDescription(bool Asking)
{
    TADCLeaveInput in;
    in.HasEditor = EditNote != nullptr;
    TYClass_Record* record =
        FDescTable && FDescTable->GetRecordCount() > 0 ? FDescTable->GetRecord(0) : nullptr;
    if (in.HasEditor && FDescEditable) {
        in.EditorValid = EditNote->CheckSyntax(false);
        if (in.EditorValid) {
            // Moves the field texts into the record, so it has to follow the syntax check.
            // RecordState shows a change only after this step.
            EditNote->PostDataEdit();
            in.RecordChanged = record && record->RecordState() == trst_update;
            if (in.RecordChanged && Asking)
                in.SaveAnswer =
                    AskMessageDlg(ManRes(1685), ManRes(2877), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                  mtConfirmation);
        }
    }
    // The syntax check has shown the faulty field.
    const TADCLeaveResult result = ADC_LeaveCheck(in, Asking);
    if (!result.Steps.contains(adcls_SaveDescription)) return result.Allowed;
    // The document may have gone with a command meanwhile: then there is
    // nothing left to describe.
    TYClass_DocumentItem* doc = ADCColl ? ADCColl->FindADCObject(FDescDocumentID) : nullptr;
    if (!doc) return result.Allowed;
    try {
        // The document receives a copy and the editor keeps its own table. The record goes back to
        // trst_read after the write, so that a failed write leaves it marked as changed and the
        // next attempt saves it.
        doc->SetDescTable(DescriptionTableCopy(*FDescTable));
        Store().HandleDescription(tecmd_update, *doc);
        record->SetRecordState(trst_read);
    } catch (...) {
        Fail(std::current_exception());
        return false;
    }
    return true;
}

// The editor is deleted before the rules and the table because it works on the table's record. A
// plain delete is used, as a deferred one would run after the table is gone. Calling this without
// an editor is harmless: delete accepts null.
void TADCMan::FreeDescriptionEditor()
{
    delete EditNote;
    EditNote = nullptr;
    FDescRules.reset();
    FDescTable.reset();
    FDescDocumentID = 0;
    FDescEditable = false;
    if (LBMaskName) LBMaskName->clear();
}

// Builds the input mask for the selected document, provided that page 2 is open and the document
// names a description. Otherwise any earlier editor is removed and the page stays empty.
void TADCMan::BuildDescriptionEditor()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentStructureNode* node = NodeOf(item);
    TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    // An editor already open for this document is kept. RefreshDetails comes here after each
    // refresh, and a new editor would throw away what has been typed.
    if (EditNote && doc && doc->ADC_ID() == FDescDocumentID && PreviewPage->currentIndex() == 2) return;
    FreeDescriptionEditor();
    const TADCButtonStates states = ButtonStates(item);
    BTUeb->setEnabled(states.Apply);
    if (!doc || !TheDatabase || PreviewPage->currentIndex() != 2 || doc->ADC_DESC().trimmed().isEmpty())
        return;
    try {
        const QString descriptor = doc->ADC_DESC().trimmed();
        const TYClass_TableStructure* structure = DescriptionStructure
                                                      ? DescriptionStructure(descriptor)
                                                      : ADC_DescriptionStructure(*TheDatabase, descriptor);
        // A description without a table structure leaves the page empty and is not reported as an
        // error; the same goes for a description that cannot be loaded.
        if (!structure) return;
        ADC_LoadDescriptionDictionaries(*TheDatabase, descriptor);
        if (!Store().LoadDocumentDescription(*doc, *structure)) return;
        // The editor gets record 0 of this copy together with the copy's own structure, so the two
        // belong to the same table.
        FDescTable = DescriptionTableCopy(*doc->ADC_DESCTable());
        FDescDocumentID = doc->ADC_ID();
        TYClass_TableStructure* own = FDescTable->TableStructure();
        const QString table = own->GetDescription()->Tab_Desc();
        TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
        TYClass_Mask* mask = registration ? registration->LoadQuarvoMask(table) : nullptr;
        if (!mask) throw EQuarvoError::CreateRes(2750);
        EditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(EditPanel, false, states.Apply, mask, table,
                                                          FDescTable->GetRecord(0), own);
        // SaveDescription reads this and neither checks nor posts the fields of an editor that is
        // just for viewing.
        FDescEditable = states.Apply;
        ADC_BindDescriptionRules(*EditNote, FDescRules, *TheDatabase, descriptor);
        EditNote->setGeometry(EditPanel->rect());
        if (const TYClass_LocalizeStrings* caption = mask->GetCaptionLocalizeStrings())
            LBMaskName->setText(caption->GetUIString());
    } catch (...) {
        // The error may have come after the editor was made but before its rules were bound, so a
        // half-finished editor is removed before the message appears.
        FreeDescriptionEditor();
        Fail(std::current_exception());
    }
}

// Brings the right-hand side in line with the selection: buttons, then details or folder list,
// then preview and description. For an owner's own item or no selection both panels of the first
// page are hidden.
void TADCMan::RefreshDetails()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentStructureNode* node = NodeOf(item);
    SetButtons();
    InfoPanel->setVisible(node && node->IsDocument());
    LVPanel->setVisible(node && node->IsFolder());
    if (node && node->IsFolder()) FillFolderList(item);
    if (node && node->IsDocument()) {
        TYClass_DocumentItem* doc = node->DocumentItem();
        // The physical path is worked out once through the aliases; size, date and file name below
        // depend on it for linked files. Without an item or a database it stays empty.
        const QString file = doc && TheDatabase
                                 ? Services().Aliases(*TheDatabase).GetPhysicalFileName(doc->ADC_FILE())
                                 : QString();
        LBInfoType->setText(doc ? doc->GetDocumentTypeName() : QString());
        LBStore->setText(ManRes(2894) + QStringLiteral(":  ") +
                         (doc ? doc->GetFileNameString(file) : QString()));
        LBAlias->setText(ManRes(2052) + QStringLiteral(":  ") +
                         (doc && !doc->IsUAN() ? doc->GetStoredFileName() : QStringLiteral("-")));
        const bool withoutData = doc && (doc->IsNULL() || doc->IsADCL() || doc->IsURL());
        LBSize->setText(
            ADC_SizeLabelText(doc ? doc->GetSize(file) : -1, withoutData, doc && doc->DataCompressed()));
        LBDate->setText(ManRes(2777) + QStringLiteral(":  ") +
                        (doc ? doc->GetLastDateString(file) : QString()));
        LBGuid->setText(doc && !doc->ADC_GUID().isEmpty()
                            ? ManRes(9320) + QStringLiteral(": ") + doc->ADC_GUID()
                            : QString());
        const bool show = doc && doc->DoShowWithExplorer();
        BTExplorer->setEnabled(show);
        BTExplorerPreview->setEnabled(show);
        BTOLE->setText(ManRes(ADC_OpenCaption(ADC_OpenKind(doc ? doc->ADC_TYPE() : QString()))));
    }
    RefreshPreview();
    BuildDescriptionEditor();
}

namespace {

// The list's items compare by the manager's rules for the clicked column.
class TADCListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& Other) const override
    {
        // An item outside a tree widget has no sort column and is compared by column 0.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return ADC_CompareListTexts(column, text(column), Other.text(column), true) < 0;
    }
};

}  // namespace

// Copies the folder's children from the tree and not from the model, so the list has the same
// entries, names and icons as the tree.
void TADCMan::FillFolderList(const QTreeWidgetItem* FolderItem)
{
    // Keeps the view from repainting for each row; switched on again after the sort.
    LV->setUpdatesEnabled(false);
    LV->clear();
    TYClass_DocumentsOfObject* owner = OwnerOf(FolderItem);
    const QHash<qint32, TYClass_DocumentItem*> items =
        owner ? ItemsByID(*owner) : QHash<qint32, TYClass_DocumentItem*>();
    // A document's finder ID is this prefix and its number: "@doc57" gives 57 behind the four
    // characters, the key for items. Folders have no such ID and get the folder's type text
    // instead.
    const QString docPrefix = QStringLiteral("@doc");
    for (int i = 0; FolderItem && i < FolderItem->childCount(); ++i) {
        const QTreeWidgetItem* child = FolderItem->child(i);
        auto* item = new TADCListItem(LV);
        item->setText(0, child->text(0));
        item->setIcon(0, child->icon(0));
        const QString finder = child->data(0, RoleFinder).toString();
        item->setData(0, RoleFinder, finder);
        TYClass_DocumentItem* doc =
            child->data(0, RoleKind).toInt() == adcnk_Document && finder.startsWith(docPrefix)
                ? items.value(finder.mid(docPrefix.size()).toInt())
                : nullptr;
        if (doc) {
            const QString file = Services().Aliases(*TheDatabase).GetPhysicalFileName(doc->ADC_FILE());
            item->setText(1, doc->GetDocumentTypeName());
            item->setText(2, doc->GetSizeString(file));
            item->setText(3, doc->GetLastDateString(file));
        } else {
            item->setText(1, ManRes(2930));
        }
    }
    // The rows arrive in tree order, so the order last chosen by a click on a header is applied
    // again.
    const bool ascending = LVSort.AfterFill();
    LV->sortItems(LVSort.Column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    LV->setUpdatesEnabled(true);
}

// Shows the selected document as rich text, picture or information text. The monitor is emptied
// first, so a document without a preview does not appear with the picture of the one before.
void TADCMan::RefreshPreview()
{
    TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
    TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    LBPosition->setVisible(PreviewPage->currentIndex() == 1 && CBPreview->isChecked());
    LBPosition->clear();
    PreviewMonitor->SetPicture(QImage());
    PreviewStack->setCurrentWidget(PreviewMonitor);
    // Preparing may mean reading the document's data, so it is left until the preview page is open
    // and the box is checked.
    if (!doc || !CBPreview->isChecked() || PreviewPage->currentIndex() != 1 || !TheDatabase) return;
    try {
        ADC_PreparePreview(Services(), *TheDatabase, *doc, ADCPrepareOption(AdcPo_WithoutUnLoad));
    } catch (...) {
        Fail(std::current_exception());
    }
    if (doc->IsRTF() && doc->ADC_DATA()) {
        // Read again only for another document than the one shown last.
        if (LastRTFADCObj != doc->ADC_ID()) {
            // Latin-1 turns each byte into exactly one character, so no byte is lost or merged
            // before the reader interprets the RTF escapes.
            ReadRTFIntoDocument(QString::fromLatin1(doc->ADC_DATA()->Bytes()), *PreviewRichEdit->document());
            LastRTFADCObj = doc->ADC_ID();
        }
        PreviewStack->setCurrentWidget(PreviewRichEdit);
    } else if (const TADCPicture* picture = doc->PreparedPicture()) {
        PreviewMonitor->SetPicture(picture->Image);
    } else if (const TADCInfo* info = doc->PreparedInfo()) {
        PreviewInfo->setText(info->ADC_Info);
        PreviewStack->setCurrentWidget(PreviewInfo);
    }
}

void TADCMan::keyPressEvent(QKeyEvent* Event)
{
    // Plain F2 renames the selected entry from anywhere in the window; with Alt or Ctrl the key
    // goes on its normal way. An entry that may not be renamed swallows the key without effect.
    if (Event->key() == Qt::Key_F2 && !(Event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        QTreeWidgetItem* item = SelectedItem();
        if (item && (item->flags() & Qt::ItemIsEditable)) DocTreeView->editItem(item, 0);
        return;
    }
    // On the description page the editor takes the keys it handles even
    // while the focus is elsewhere (its field navigation).
    if (EditNote && PreviewPage->currentIndex() == 2 &&
        !EditNote->isAncestorOf(QApplication::focusWidget())) {
        int key = Event->key();
        // KeyDown takes the key by reference and sets it to 0 once it has used it; a key left as
        // it was goes on to the base class.
        EditNote->KeyDown(key, Event->modifiers());
        if (key == 0) {
            Event->accept();
            return;
        }
    }
    TQuarvoMethodForm::keyPressEvent(Event);
}

// ---- Enclosed objects -------------------------------------------------------------------------

void TADCMan::SubDoksClicked(bool Checked)
{
    auto setBox = [this](bool AChecked) {
        InSubDoksClick = true;
        CBSubDoks->setChecked(AChecked);
        InSubDoksClick = false;
    };
    if (!Checked) {
        // The changed structures are written first, since the next call frees the enclosed owners
        // together with their trees.
        SaveChangedStructures();
        RemoveEnclosedOwners();
        GenTree();
        return;
    }
    if (!LeaveCheck()) {
        setBox(false);
        return;
    }
    // The dialog works on copies, so cancelling keeps the choice made last time.
    bool projects = Sub1, objects = Sub2, points = Sub3, all = AllObj;
    const bool chosen =
        RunSubParamsDialog
            ? RunSubParamsDialog(PrimaryLinkObjType, projects, objects, points, all)
            : ExecuteADCSubParams(PrimaryLinkObjType, GetCenterPos(), projects, objects, points, all, this);
    if (!chosen) {
        setBox(false);
        return;
    }
    Sub1 = projects;
    Sub2 = objects;
    Sub3 = points;
    AllObj = all;
    if (!AddEnclosedOwners()) setBox(false);
}

bool TADCMan::AddEnclosedOwners()
{
    if (!TheDatabase || ADCColl->Count() == 0) return false;
    // Starts from the primary owner alone, so a repeated call does not keep owners from an earlier
    // choice.
    RemoveEnclosedOwners();
    bool found = false;
    {
        // The scope ends the progress display before the tree is built and a message may appear.
        TQuarvoActionScope progress(true, 2925, 100, ydaOpt_AllowCancel);
        AddEnclosedLevel(ADCColl->Set(0), PrimaryLinkObjType, found);
    }
    GenTree();
    if (!found) ShowMessageDlgRes(AllObj ? 2948 : 2949, 2925, mtInformation);
    return found;
}

// Adds the owners one level below Parent and, where wanted, descends into each: projects, then
// locations, then measuring points. Found turns true with the first owner added. False ends the
// whole walk, after an error or a cancel, while owners added so far stay; a kind with nothing
// below it returns true.
bool TADCMan::AddEnclosedLevel(TYClass_DocumentsOfObject* Parent, TADC_TreeEntryType Kind, bool& Found)
{
    TADC_TreeEntryType childKind = AdcTet_Unknown;
    bool deeper = false;
    qint32 locationID = 0;
    switch (Kind) {
    case AdcTet_Database:
        childKind = AdcTet_Project;
        // With Sub2 set and Sub3 not, a database lists its projects and their locations but no
        // measuring points.
        deeper = Sub2;
        break;
    case AdcTet_Project:
        childKind = AdcTet_Location;
        deeper = Sub3;
        break;
    case AdcTet_Location:
        // Only a location with its number has measuring points.
        if (!TQuarvoInvid::TryLocationIDOf(Parent->INVID, locationID) || locationID <= 0) return true;
        childKind = AdcTet_InvId;
        break;
    default: return true;
    }
    auto links = TY_Quarvo::CreateRoot<TYClass_DocumentLinks>();
    try {
        // The hook replaces the database query; otherwise AllObj chooses between the two list
        // functions, which differ in whether owners without documents are included.
        if (ListEnclosedOwners)
            ListEnclosedOwners(Kind, Parent->PRJID, locationID, AllObj, Parent->DocumentsReadOnly, *links);
        else if (AllObj)
            DOCUMENTS_GetAllDocumentsList(*TheDatabase, Kind, Parent->PRJID, *links,
                                          Parent->DocumentsReadOnly, locationID);
        else
            DOCUMENTS_GetChildDocumentsList(*TheDatabase, Kind, Parent->PRJID, *links,
                                            Parent->DocumentsReadOnly, locationID);
    } catch (...) {
        // The tree keeps what was found so far.
        Fail(std::current_exception());
        return false;
    }
    for (int i = 0; i < links->Count(); ++i) {
        if (QuarvoActionCancelled()) return false;
        const TYClass_DocumentLink* link = links->Link(i);
        if (!link) continue;
        QuarvoActionTxtInc(link->ADC_NAME());
        TYClass_DocumentsOfObject* owner = AddEnclosedOwner(*link, childKind, Parent);
        // Null means that the owner is shown already, so what it encloses is not visited from here
        // either.
        if (!owner) continue;
        Found = true;
        if (deeper && !AddEnclosedLevel(owner, childKind, Found)) return false;
    }
    return true;
}

TYClass_DocumentsOfObject* TADCMan::AddEnclosedOwner(const TYClass_DocumentLink& Link,
                                                     TADC_TreeEntryType Kind,
                                                     TYClass_DocumentsOfObject* Parent)
{
    // An owner already shown (the primary itself, say) is not shown twice.
    if (ADCColl->FindADCObjects(Link.ADC_PRJID(), Link.ADC_INVID())) return nullptr;
    TYClass_DocumentsOfObject* owner = ADCColl->AddDocumentsOfObject(Link.ADC_PRJID(), Link.ADC_INVID());
    owner->LinkType = Kind;
    owner->DocumentsReadOnly = Link.ADC_READONLY();
    // The setting belongs to the database and not to the owner, so the primary owner's value is
    // taken over.
    owner->FolderStructureReadOnly = ADCColl->Set(0)->FolderStructureReadOnly;
    FOwnerParents.insert(owner, Parent);
    FOwnerNames.insert(owner, Link.ADC_NAME());
    try {
        // If reading fails, the owner stays in the tree with what it has, and the walk goes on
        // with the next one.
        Store().ReadDocumentsOfObject(*owner, &Services().Aliases(*TheDatabase), nullptr);
    } catch (...) {
        Fail(std::current_exception());
    }
    return owner;
}

// The selection moves to the primary owner first, so the current item does not refer to an owner
// that is about to be freed. Owners go from the end down to index 1. Their tree items still hold
// the old addresses, so GenTree must follow before any of them is used.
void TADCMan::RemoveEnclosedOwners()
{
    SelectItem(DocTreeView->topLevelItem(0));
    FOwnerParents.clear();
    FOwnerNames.clear();
    while (ADCColl->Count() > 1)
        ADCColl->AtFree(ADCColl->Count() - 1);
}

// Writes nothing: SaveChangedStructures looks for this mark when the window closes or enclosed
// owners are removed.
void TADCMan::MarkChanged(TYClass_DocumentsOfObject* Owner)
{
    if (Owner) Owner->DocumentStructure()->DocTreeChanged = true;
}

// ---- Commands ----------------------------------------------------------------------------

void TADCMan::NewFolder()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentsOfObject* owner = OwnerOf(item);
    TYClass_DocumentStructureNode* folder = NodeOf(item);
    if (!folder || !folder->IsFolder() || !folder->CanModifyFolder()) return;
    TYClass_DocumentStructureNode* node = owner->DocumentStructure()->AddFolder(folder, ManRes(2897));
    MarkChanged(owner);
    GenTree(owner, owner->DocumentStructure()->GetADCFinderID(node));
    // GenTree has just selected the new folder, so its name can be typed at once; RenameItem
    // receives the result.
    if (QTreeWidgetItem* created = SelectedItem()) DocTreeView->editItem(created, 0);
}

void TADCMan::NewDocument()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentsOfObject* owner = OwnerOf(item);
    TYClass_DocumentStructureNode* folder = NodeOf(item);
    if (!folder || !folder->IsFolder() || !folder->CanAddDocumentToFolder() || !RunAddDialog) return;
    const QList<qint32> ids = RunAddDialog(*owner, folder, nullptr);
    if (ids.isEmpty()) return;
    DocumentsChanged();
    // When several documents were added, the last one is selected. The finder ID is put together
    // here because the nodes are not at hand.
    GenTree(owner, QStringLiteral("@doc") + QString::number(ids.last()));
}

void TADCMan::ExchangeDocument()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentsOfObject* owner = OwnerOf(item);
    TYClass_DocumentStructureNode* node = NodeOf(item);
    // The leave check runs after the rights are known and before the dialog, so a file still open
    // in an application is settled before its document is replaced.
    if (!node || !node->IsDocument() || !ButtonStates(item).Exchange || !LeaveCheck() || !RunAddDialog)
        return;
    const QList<qint32> ids = RunAddDialog(*owner, node->Folder(), node->DocumentItem());
    if (ids.isEmpty()) return;
    DocumentsChanged();
    GenTree(owner, QStringLiteral("@doc") + QString::number(ids.last()));
}

// Receives the text from the inline editor. A folder's new name stays in memory until the
// structure is saved, a document's goes to the store at once. If the normalised name equals the
// old one or the node may not be changed, the old text returns and the result is false.
bool TADCMan::RenameItem(QTreeWidgetItem* Item, const QString& Edited)
{
    TYClass_DocumentsOfObject* owner = OwnerOf(Item);
    TYClass_DocumentStructureNode* node = NodeOf(Item);
    if (!node) return false;
    const QString old = node->IsFolder() ? node->NodeName() : node->DocumentName();
    const QString name = ADC_NormalizedNodeName(Edited);
    auto showName = [&](const QString& Text) {
        FRenaming = true;
        Item->setText(0, Text);
        FRenaming = false;
    };
    if (name == old || !ButtonStates(Item).Editable) {
        showName(old);
        return false;
    }
    if (node->IsFolder()) {
        node->SetNodeName(name);
        MarkChanged(owner);
        showName(name);
        // The folder's finder ID is its path: the items below follow it once
        // the tree is built again, after the editor that sent the new name
        // is done with its item.
        const QString finder = owner->DocumentStructure()->GetADCFinderID(node);
        QMetaObject::invokeMethod(
            this, [this, owner, finder] { GenTree(owner, finder); }, Qt::QueuedConnection);
        return true;
    }
    try {
        Store().RenameDocument(*owner, node->DocumentID(), name);
        owner->DocumentStructure()->DocNameChanged = true;
        DocumentsChanged();
        showName(name);
        RefreshDetails();
        return true;
    } catch (...) {
        // The old name stays in the item and comes back in the tree.
        showName(old);
        Fail(std::current_exception());
        return false;
    }
}

// Deletes a document, or a folder with everything below it, after a question whose preset answer
// is No. The root folder has no parent and is refused.
void TADCMan::DeleteSelected()
{
    QTreeWidgetItem* item = SelectedItem();
    TYClass_DocumentsOfObject* owner = OwnerOf(item);
    TYClass_DocumentStructureNode* node = NodeOf(item);
    if (!node || !node->ParentNode() || !ButtonStates(item).Delete) return;
    // Taken before the deletion, as the node is gone afterwards; the parent folder is then
    // selected by this ID.
    const QString parentFinder = owner->DocumentStructure()->GetADCFinderID(node->ParentNode());
    if (node->IsDocument()) {
        const QString name = node->DocumentName();
        const QString holder = MethodHolding(node->DocumentID());
        if (!holder.isNull()) {
            ShowMessageDlgResFmt(2905, {name, holder}, mtInformation, 1086);
            return;
        }
        if (AskMessageDlgResFmt(2874, {name}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                                mtConfirmation) != mrYes)
            return;
        try {
            Store().DeleteDocuments(*owner, {node->DocumentID()});
        } catch (...) {
            Fail(std::current_exception());
            return;
        }
        DocumentsChanged();
        GenTree(owner, parentFinder);
        return;
    }
    QList<qint32> ids;
    owner->DocumentStructure()->GetChildDocuments(node, ids);
    // Write-protected documents and a read-only owner keep the folder as
    // surely as documents in use.
    bool refused = owner->DocumentsReadOnly;
    // A single document that is in use or write-protected refuses the whole folder, so no folder
    // is left half deleted.
    for (qint32 id : ids) {
        TYClass_DocumentItem* doc = owner->FindADCObjectByID(id);
        refused = refused || DocumentInUse(id) || (doc && doc->IsReadOnly());
    }
    if (refused) {
        ShowMessageDlgRes(2965, 1086, mtInformation);
        return;
    }
    QString question = GetResStringFmt(2899, {node->NodeName()});
    if (!ids.isEmpty()) question += QLatin1Char('\n') + GetResStringFmt(2900, {qint32(ids.size())});
    if (AskMessageDlg(question, ManRes(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    try {
        Store().DeleteFolder(*owner, node);
    } catch (...) {
        Fail(std::current_exception());
        return;
    }
    DocumentsChanged();
    GenTree(owner, parentFinder);
}

QTreeWidgetItem* TADCMan::DraggedItem(const QObject* Source) const
{
    if (Source == DocTreeView) return DocTreeView->currentItem();
    // A drag from the list is translated into the tree item of the same entry, so MoveItem deals
    // with tree items alone.
    if (Source == LV && LV->currentItem())
        return ItemOf(OwnerOf(SelectedItem()), LV->currentItem()->data(0, RoleFinder).toString());
    // Anything else (files from the desktop, other windows) is no move.
    return nullptr;
}

bool TADCMan::CanDrop(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target) const
{
    if (!Dragged || !Target) return false;
    // The rules are kept outside the window; which documents are in use is known here, so that
    // test is passed in as a function.
    return ADC_CanDrop({OwnerOf(Dragged), NodeOf(Dragged)}, {OwnerOf(Target), NodeOf(Target)},
                       [this](qint32 ID) { return DocumentInUse(ID); });
}

namespace {

// Rebuilds From and its subfolders below Into, without their documents: each copy becomes the
// parent for the next level. Nothing is removed from the source.
void CopyFolderSkeleton(TYClass_DocumentStructure& Tree, TYClass_DocumentStructureNode* Into,
                        const TYClass_DocumentStructureNode* From)
{
    TYClass_DocumentStructureNode* copy = Tree.AddFolder(Into, From->NodeName());
    for (int i = 0; i < From->ChildCount(); ++i)
        if (From->Child(i)->IsFolder()) CopyFolderSkeleton(Tree, copy, From->Child(i));
}

// The finder IDs relative to a folder: "A\B\" for a folder two levels down.
QString RelativeFolder(const TYClass_DocumentStructureNode* Node, const TYClass_DocumentStructureNode* Top)
{
    QString path;
    // Walks upwards, so each name goes in front: first "B\", then "A\B\". Top itself is not part
    // of the path, and Node equal to Top gives an empty one.
    for (const TYClass_DocumentStructureNode* f = Node; f && f != Top; f = f->ParentNode())
        path.prepend(f->NodeName() + QLatin1Char('\\'));
    return path;
}

}  // namespace

// Within one owner a move changes just the structure; between two owners the user is asked and the
// store moves the documents. False means refused, declined or failed. The tree is rebuilt after a
// move and after a store error, so neither item may be used by the caller then.
bool TADCMan::MoveItem(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target)
{
    if (!CanDrop(Dragged, Target)) return false;
    TYClass_DocumentsOfObject* source = OwnerOf(Dragged);
    TYClass_DocumentsOfObject* target = OwnerOf(Target);
    TYClass_DocumentStructureNode* node = NodeOf(Dragged);
    TYClass_DocumentStructureNode* onto = NodeOf(Target);
    QList<qint32> ids;
    if (node->IsFolder()) {
        source->DocumentStructure()->GetChildDocuments(node, ids);
        // One document held by another window stops the move of the whole folder.
        for (qint32 id : ids)
            if (DocumentInUse(id)) {
                ShowMessageDlgRes(2966, 2967, mtInformation);
                return false;
            }
    } else {
        ids << node->DocumentID();
    }
    // Dropping onto a document means its folder; further down the document also marks the place
    // within it.
    TYClass_DocumentStructureNode* folder = onto->IsFolder() ? onto : onto->Folder();
    // The store replaces the trees: the nodes are not used after its call.
    const bool draggedFolder = node->IsFolder();
    if (source != target) {
        const QString from = Dragged->treeWidget() && OwnerOf(Dragged)->TreeNode
                                 ? static_cast<QTreeWidgetItem*>(source->TreeNode)->text(0)
                                 : QString();
        const QString to = static_cast<QTreeWidgetItem*>(target->TreeNode)->text(0);
        if (AskMessageDlgResFmt(2931, {from, to}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                                mtConfirmation) != mrYes)
            return false;
        TYClass_DocumentStructure* targetTree = target->DocumentStructure();
        // Finder IDs are texts and survive the store call, unlike the nodes they are taken from.
        const QString targetFolder = targetTree->GetADCFinderID(folder);
        // A folder goes over with its subfolders: its skeleton first in the
        // target's tree (written with the links), the documents into it, and
        // each into its own subfolder after the commit.
        QHash<qint32, QString> placeOf;
        QString topFinder = targetFolder;
        // For example, "Photos" with a subfolder "Cores" goes into the folder "T\": a document in
        // Cores gets the place "Photos\Cores\" and topFinder becomes "T\Photos\". The store puts
        // the documents into topFinder, and the loop below moves this one on to "T\Photos\Cores\".
        if (node->IsFolder()) {
            for (qint32 id : ids)
                placeOf.insert(
                    id, RelativeFolder(source->FindDocumentNode(id)->ParentNode(), node->ParentNode()));
            CopyFolderSkeleton(*targetTree, folder, node);
            topFinder = targetFolder + node->NodeName() + QLatin1Char('\\');
        }
        const QString draggedFinder = source->DocumentStructure()->GetADCFinderID(node);
        try {
            Store().MoveDocuments(*source, *target, ids, topFinder);
            DocumentsChanged();
        } catch (...) {
            // The skeleton entered the target's tree before the store call, so a failed move has
            // to take it out again. It is looked up by finder ID because the earlier node may have
            // been replaced.
            if (draggedFolder)
                if (TYClass_DocumentStructureNode* skeleton = targetTree->FindByFinderID(topFinder))
                    if (TY_Quarvo* list = skeleton->GetParentClass(TYClass_DocumentStructureNodes::QClass))
                        list->FreeI(skeleton);
            Fail(std::current_exception());
            GenTree(source, draggedFinder);
            return false;
        }
        if (!placeOf.isEmpty()) {
            for (auto it = placeOf.cbegin(); it != placeOf.cend(); ++it) {
                TYClass_DocumentStructureNode* docNode = target->FindDocumentNode(it.key());
                TYClass_DocumentStructureNode* into = targetTree->FindByFinderID(targetFolder + it.value());
                // A document that lay directly in the moved folder is in place already, since the
                // store put it there.
                if (!docNode || !into || docNode->ParentNode() == into) continue;
                TY_Quarvo* from = docNode->GetParentClass(TYClass_DocumentStructureNodes::QClass);
                into->ChildNodes()->MoveCollectionItemFrom(from, docNode);
            }
            // The source folder has handed over its documents and is removed, found by the ID
            // taken before the call.
            if (TYClass_DocumentStructureNode* old =
                    source->DocumentStructure()->FindByFinderID(draggedFinder))
                if (TY_Quarvo* list = old->GetParentClass(TYClass_DocumentStructureNodes::QClass))
                    list->FreeI(old);
            MarkChanged(source);
            MarkChanged(target);
            // Written at once and not on closing: the documents have already changed owner in the
            // store, and both trees have to match that.
            SaveChangedStructures();
        }
        GenTree(target, draggedFolder ? topFinder : QStringLiteral("@doc") + QString::number(ids.first()));
        return true;
    }
    // Within one owner the tree alone changes; it is written on closing.
    TY_Quarvo* from = node->GetParentClass(TYClass_DocumentStructureNodes::QClass);
    const QString draggedFinderBefore = source->DocumentStructure()->GetADCFinderID(node);
    Q_UNUSED(draggedFinderBefore);
    if (onto->IsFolder()) {
        // Dropping a node onto the folder it is already in brings it to the first place; from
        // another folder it is moved in.
        if (node->ParentNode() == onto) {
            onto->ChildNodes()->MoveItem(onto->ChildNodes()->IndexOf(node), 0);
        } else {
            onto->ChildNodes()->MoveCollectionItemFrom(from, node);
        }
    } else {
        if (node->ParentNode() != folder) folder->ChildNodes()->MoveCollectionItemFrom(from, node);
        TYClass_DocumentStructureNodes* children = folder->ChildNodes();
        // Before the target: its place counts without the moved node.
        const int at = children->IndexOf(node);
        int to = children->IndexOf(onto);
        // Moving A before D in A B C D: A is at 0 and D at 3, but without A it is at 2, so the
        // result is B C A D. Moving D before B needs no correction, because B stands in front of
        // the gap.
        if (at < to) --to;
        children->MoveItem(at, to);
    }
    MarkChanged(source);
    // The ID is asked after the move, since a folder's finder ID is its path and has changed with
    // its place.
    GenTree(source, source->DocumentStructure()->GetADCFinderID(node));
    return true;
}

void TADCMan::RegisterDescriptionTypes()
{
    if (!TheDatabase) return;
    ExecuteAddADCReg(*TheDatabase, Store(), QString(), this);
    // The hint goes away once description types exist; if the dialog ended without adding one, it
    // stays. The main tree's node is refreshed in the first case only.
    if (!HintPanel->isHidden() && ADC_DatabaseHasDescriptionTypes(*TheDatabase)) {
        HintPanel->hide();
        if (TYOM_Elementar* node = YOMClass()) node->RefreshDocuments();
    }
}

void TADCMan::EditAliasNames()
{
    if (!TheDatabase || !LeaveCheck()) return;
    TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
    TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    // The path is taken before the dialog so that it can be compared afterwards; documents that
    // are not linked files do not depend on an alias.
    const QString before = doc && doc->IsLinkToFile()
                               ? Services().Aliases(*TheDatabase).GetPhysicalFileName(doc->ADC_FILE())
                               : QString();
    ExecuteEditAliasNames(*TheDatabase, Services(), this);
    // A linked file whose alias now stands for another folder is prepared anew.
    if (doc && doc->IsLinkToFile() &&
        Services().Aliases(*TheDatabase).GetPhysicalFileName(doc->ADC_FILE()) != before) {
        doc->ClearData();
        RefreshDetails();
    }
}

void TADCMan::SaveDocumentAs(const QString& FileName)
{
    TYClass_DocumentStructureNode* node = NodeOf(SelectedItem());
    TYClass_DocumentItem* doc = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    // LeaveCheck runs before the read, so changes from an application that the user accepts are
    // part of the saved file.
    if (!doc || !ButtonStates(SelectedItem()).SaveAs || !LeaveCheck()) return;
    try {
        QByteArray bytes;
        // A stored document is read from the database, a linked one from its file; either way the
        // bytes are complete in memory before the target is opened.
        if (doc->StoredInDB()) {
            Store().ReadDocumentData(*doc, true);
            bytes = doc->ADC_DATA()->Bytes();
        } else {
            QFile source(Services().Aliases(*TheDatabase).GetPhysicalFileName(doc->ADC_FILE()));
            if (!source.open(QIODevice::ReadOnly))
                throw EQuarvoError::CreateResFmt(3692, {source.fileName()});
            bytes = source.readAll();
        }
        // Written whole or not at all: an existing file is kept on failure.
        QSaveFile out(FileName);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw EQuarvoError::CreateStr(out.errorString());
    } catch (...) {
        Fail(std::current_exception());
        return;
    }
    ShowMessageDlgResFmt(1736, {FileName}, mtInformation, 2923);
}

// Writes the structures marked as changed and stops at the first failure, so false can mean that
// some owners were written and later ones were not. CanDestroyMethod then offers another attempt.
bool TADCMan::SaveChangedStructures()
{
    for (int o = 0; o < ADCColl->Count(); ++o) {
        TYClass_DocumentsOfObject* owner = ADCColl->Set(o);
        TYClass_DocumentStructure* tree = owner->DocumentStructure();
        if (!tree->DocTreeChanged) continue;
        try {
            Store().SaveStructure(*owner);
            DocumentsChanged();
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
        tree->DocNameChanged = false;
    }
    return true;
}

bool TADCMan::CanDestroyMethod()
{
    if (!LeaveCheck()) return false;
    // A failed save offers another try or dropping the changes; the window
    // never closes over unsaved changes without being told.
    while (!SaveChangedStructures()) {
        const int answer = AskMessageDlg(
            ManRes(2843) + QStringLiteral(": ") + ManRes(2274), ManRes(1732),
            MsgDlgButton(mbRetry) | MsgDlgButton(mbIgnore) | MsgDlgButton(mbCancel), mbRetry, mtWarning);
        // Ignore closes without the unsaved structures, Retry goes back to the loop's condition,
        // and any other answer keeps the window open.
        if (answer == mrIgnore) break;
        if (answer != mrRetry) return false;
    }
    // The node's documents entries show what the window changed.
    if (FDocumentsChanged) {
        // Cleared before the refresh, so a second call does not repeat it.
        FDocumentsChanged = false;
        if (TYOM_Elementar* node = YOMClass()) node->RefreshDocuments();
        ObjDataChanged();
    }
    // The object-manager tree selects the entry once the window is gone.
    if (NodeOf(SelectedItem()))
        if (auto* archive = dynamic_cast<TQuarvoDocumentArchiveModel*>(QuarvoDocumentArchive())) {
            // The message carries just a number, so the entry to select is left in the archive
            // model for its receiver.
            archive->DocTreeSelectFinderID = SelectedItem()->data(0, RoleFinder).toString();
            PostQuarvoMainMessage(62);
        }
    return true;
}

bool TFunc_StartAdcManager::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    return node && node->GetDocumentsOwnerNode();
}

// Opens no window itself: it notes the selected entry, selects the node that owns the documents
// and posts the message that starts the manager for that node.
void TFunc_StartAdcManager::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    TYOM_Elementar* node = YOMClass();
    TYOM_Elementar* owner = node ? node->GetDocumentsOwnerNode() : nullptr;
    if (!owner) return;
    auto* element = dynamic_cast<TYOMDB_DocumentElement*>(node);
    // A node that is no document entry sets an empty ID, so a start entry left from an earlier
    // call is not used.
    DocManagerStartFinderID = element && element->DocumentStructureNode
                                  ? element->DocumentStructureNode->GetADCFinderID()
                                  : QString();
    // The manager starts for the selected node: the owner is selected first.
    owner->TreeViewUI_SelectNode();
    PostQuarvoMainMessage(30);
}

// Has to run before a manager is requested: it registers the previewers and document methods the
// window uses, then a factory for each of the two method identifiers.
// UnregisterQuarvoDocumentManager is the counterpart.
void RegisterQuarvoDocumentManager()
{
    AddQuarvoFrameList(DocumentImportFrameClasses());
    RegisterQuarvoDocumentPreviewers();
    RegisterQuarvoDocumentMethods();
    RegisterDocumentImportMethod();
    RegisterQuarvoMethodForm(CWT_StartADCManager, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_StartAdcManager>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ADCManager, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TADCMan>(Parent);
    });
}

void UnregisterQuarvoDocumentManager()
{
    // A null factory takes the place of the registered one. The windows are withdrawn first, and
    // the methods and previewers they use after them.
    RegisterQuarvoMethodForm(CWT_ADCManager, nullptr);
    RegisterQuarvoMethodForm(CWT_StartADCManager, nullptr);
    RegisterQuarvoMethodForm(CWT_DocumentImport, nullptr);
    UnregisterQuarvoDocumentMethods();
    UnregisterQuarvoDocumentPreviewers();
}
