/*
 * Builds and runs the help viewer: a topic tree with index and full-text search at the left, the
 * topic's page and picture at the right. Jumps look up a tree node in FNodes and select it;
 * HelpTVChange then fills picture, page and history. FAddToHistory and FShowFullTextResults are
 * set just before a jump and read while it runs, so their order matters. The full-text search
 * works in a task that a timer polls until FinishSearch shows the hits. GViewer owns the one
 * viewer, which ShowHelpDialog replaces unless it is searching.
 */
#include "ui/help/Dlg_QuarvoHelp.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "help/QuarvoHelper.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/help/QuarvoHelpPictures.h"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tree nodes and list rows keep the topic's ID under this role instead of a pointer; FindTopic
// resolves it anew, and its callers check for null.
constexpr int TopicRole = Qt::UserRole + 1;
std::unique_ptr<TDlg_QuarvoHelp> GViewer;

TY_QuarvoHelp* FindTopic(qint32 ID)
{
    TY_QuarvoHelper* help = HelpSystem();
    return help ? help->HelpRoot().FindHelpClassByID(ID) : nullptr;
}

// A flat button with its glyph of the program's toolbar images (-1: none)
// beside the text.
QToolButton* MakeButton(QWidget* Parent, const char* Name, const QString& Text, int Glyph = -1)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setText(Text);
    b->setAutoRaise(true);
    if (Glyph >= 0) {
        b->setIcon(QuarvoImages(qil_Toolbar).Icon(Glyph));
        // A caption of one character, such as "<", gives way to the icon; longer captions stand
        // beside it.
        b->setToolButtonStyle(Text.size() > 1 ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
    return b;
}

// The topic's picture of the 16-pixel property images, as the tree and the
// lists show it.
QIcon TopicIcon(qint32 ImageIndex)
{
    return QuarvoImages(qil_PropertiesMasked).Icon(ImageIndex);
}

// Fills the list with the items in the order of the collator, ties by ID
// (many titles repeat).
void FillList(QListWidget& List, QList<TQuarvoHelpListItem> Items, bool Sort)
{
    // Unsorted lists keep the order in which the caller collected them, as the full-text hits do.
    // When sorted, two topics titled alike with the IDs 40 and 12 come out as 12, 40.
    if (Sort) {
        QCollator collator;
        std::stable_sort(Items.begin(), Items.end(),
                         [&](const TQuarvoHelpListItem& A, const TQuarvoHelpListItem& B) {
                             const int c = collator.compare(A.Caption, B.Caption);
                             if (c != 0) return c < 0;
                             return A.Topic->HelpClassID < B.Topic->HelpClassID;
                         });
    }
    List.clear();
    for (const TQuarvoHelpListItem& item : Items) {
        auto* row = new QListWidgetItem(TopicIcon(item.ImageIndex), item.Caption, &List);
        row->setData(TopicRole, item.Topic->HelpClassID);
    }
}

// The document laid out on the printer's page inside the margins of the help
// (25 mm left and top, 20 mm right and bottom). A document without a page
// size would get Qt's own 2 cm margins on top of them.
void PrintDocument(QTextDocument& Document, QPrinter& Printer, const QString& Title)
{
    Printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    Printer.setDocName(Title);
    Document.setDocumentMargin(0);
    // Read after the margins are set, because they shrink this rectangle: upright A4 of about 595
    // x 842 points loses 45 mm, some 128 points, each way and leaves about 467 x 714.
    Document.setPageSize(Printer.pageLayout().paintRectPoints().size().toSizeF());
    Document.print(&Printer);
}

}  // namespace

TQuarvoHelpBrowser::TQuarvoHelpBrowser(QWidget* Parent) : QTextBrowser(Parent)
{
    // A click then just emits anchorClicked, which HelpLinkClick answers; otherwise the browser
    // would try to load the link as a new source and replace the page.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TQuarvoHelpBrowser::loadResource(int /*Type*/, const QUrl& Name)
{
    // Only the open package's files: a page cannot make the viewer read a
    // file of the disk or reach the network.
    TY_QuarvoHelper* help = HelpSystem();
    const TQuarvoHelpPackage* package = help ? help->HelpZip() : nullptr;
    if (!package) return {};
    QString path;
    if (Name.scheme() == QLatin1String("qthelp")) {
        if (Name.host() != package->Namespace()) return {};
        path = Name.path();
        // The prefix is 8 characters long: "/quarvo/ENGLISH/a.png" becomes "ENGLISH/a.png", the
        // same path that the relative name "a.png" gets below.
        if (path.startsWith(QLatin1String("/quarvo/"))) path = path.mid(8);
    } else if (Name.scheme().isEmpty() && Name.isRelative() && !Name.path().startsWith(QLatin1Char('/'))) {
        path = QStringLiteral("ENGLISH/") + Name.path();
    } else {
        return {};
    }
    // This is a plain text test, so a file name with two dots in a row, such as "a..b.png", is
    // refused as well.
    if (path.contains(QLatin1String(".."))) return {};
    const QByteArray data = package->FileData(path);
    if (data.isEmpty()) return {};
    return data;
}

void TQuarvoHelpImageBox::paintEvent(QPaintEvent*)
{
    if (Image.isNull()) return;
    QPainter p(this);
    // The largest rectangle of the picture's proportions in the box, centred.
    QSize fitted = Image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect r(QPoint(0, 0), fitted);
    r.moveCenter(rect().center());
    p.fillRect(r, palette().highlight());
    // The 4 pixels left free on each side show the highlight colour as a frame: a fitted area of
    // 100 x 100 leaves 92 x 92 for the picture.
    p.drawImage(r.adjusted(4, 4, -4, -4), Image);
}

// Widgets are made before any signal is connected, since the handlers reach across many of them.
// The tree and the index list are filled at the end.
TDlg_QuarvoHelp::TDlg_QuarvoHelp() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Dlg_QuarvoHelp"));
    // The viewer keeps no program alive: closing the main window ends the
    // program although the viewer is still open (it is freed with the help).
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(GetResString(3297));
    setMinimumSize(300, 300);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    auto* bar = new QHBoxLayout(top);
    bar->setContentsMargins(2, 2, 2, 2);
    TB_Prev = MakeButton(top, "TB_Prev", QStringLiteral("<"), 21);
    TB_Next = MakeButton(top, "TB_Next", QStringLiteral(">"), 22);
    BTThemeHist = MakeButton(top, "BTThemeHist", GetResString(3339));
    MenuThemeHist = new QMenu(this);
    MenuThemeHist->setObjectName(QStringLiteral("MenuThemeHist"));
    TB_Print = MakeButton(top, "TB_Print", GetResString(1704), 23);
    TB_Update = MakeButton(top, "TB_Update", GetResString(2387), 105);
    TB_Close = MakeButton(top, "TB_Close", GetResString(3340), 4);
    for (QToolButton* b : {TB_Prev, TB_Next, BTThemeHist, TB_Print, TB_Update, TB_Close})
        bar->addWidget(b);
    bar->addStretch();

    auto* main = new QSplitter(Qt::Horizontal, this);
    main->setObjectName(QStringLiteral("MainSplitter"));
    auto* left = new QSplitter(Qt::Vertical, main);
    left->setObjectName(QStringLiteral("LeftPanel"));
    HelpTV = new QTreeWidget(left);
    HelpTV->setObjectName(QStringLiteral("HelpTV"));
    HelpTV->setHeaderHidden(true);
    HelpTV->setIndentation(19);
    HelpTV->setFrameShape(QFrame::NoFrame);
    PNSearch = new QTabWidget(left);
    PNSearch->setObjectName(QStringLiteral("PNSearch"));

    PageSearchTheme = new QWidget;
    PageSearchTheme->setObjectName(QStringLiteral("PageSearchTheme"));
    auto* theme = new QVBoxLayout(PageSearchTheme);
    theme->addWidget(new QLabel(GetResString(3338) + QLatin1Char(':'), PageSearchTheme));
    EDSearchIndex = new QLineEdit(PageSearchTheme);
    EDSearchIndex->setObjectName(QStringLiteral("EDSearchIndex"));
    LVIndex = new QListWidget(PageSearchTheme);
    LVIndex->setIconSize(QSize(16, 16));
    LVIndex->setObjectName(QStringLiteral("LVIndex"));
    theme->addWidget(EDSearchIndex);
    theme->addWidget(LVIndex);
    PNSearch->addTab(PageSearchTheme, GetResString(3337));

    PageSearchRTF = new QWidget;
    PageSearchRTF->setObjectName(QStringLiteral("PageSearchRTF"));
    auto* full = new QVBoxLayout(PageSearchRTF);
    full->addWidget(new QLabel(GetResString(3338) + QLatin1Char(':'), PageSearchRTF));
    auto* line = new QHBoxLayout;
    EdSearchRTF = new QLineEdit(PageSearchRTF);
    EdSearchRTF->setObjectName(QStringLiteral("EdSearchRTF"));
    BTSearchRTFStart = new QPushButton(GetResString(2367), PageSearchRTF);
    BTSearchRTFStart->setObjectName(QStringLiteral("BTSearchRTFStart"));
    line->addWidget(EdSearchRTF);
    line->addWidget(BTSearchRTFStart);
    full->addLayout(line);
    FullTextProg = new QProgressBar(PageSearchRTF);
    FullTextProg->setObjectName(QStringLiteral("FullTextProg"));
    FullTextProg->setTextVisible(false);
    LVRTF = new QListWidget(PageSearchRTF);
    LVRTF->setIconSize(QSize(16, 16));
    LVRTF->setObjectName(QStringLiteral("LVRTF"));
    full->addWidget(FullTextProg);
    full->addWidget(LVRTF);
    PNSearch->addTab(PageSearchRTF, GetResString(2611));

    ImageSplitter = new QSplitter(Qt::Vertical, main);
    ImageSplitter->setObjectName(QStringLiteral("ImageSplitter"));
    // Keeps a drag from folding the picture or the page away to nothing.
    ImageSplitter->setChildrenCollapsible(false);
    CtlClassPanel = new QWidget(ImageSplitter);
    CtlClassPanel->setObjectName(QStringLiteral("CtlClassPanel"));
    auto* pictureLayout = new QVBoxLayout(CtlClassPanel);
    pictureLayout->setContentsMargins(4, 4, 4, 4);
    ClassImageBox = new TQuarvoHelpImageBox(CtlClassPanel);
    ClassImageBox->setObjectName(QStringLiteral("ClassImageBox"));
    pictureLayout->addWidget(ClassImageBox);
    FdxREC = new TQuarvoHelpBrowser(ImageSplitter);
    FdxREC->setObjectName(QStringLiteral("FdxREC"));
    FdxREC->setFrameShape(QFrame::NoFrame);
    FdxREC->document()->setDocumentMargin(15);
    CtlClassPanel->hide();
    // The viewer watches the splitter's resize events here; eventFilter answers them by placing
    // the picture again.
    ImageSplitter->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(main, 1);

    // The placement of every new viewer.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        // A free area of 1920 x 1040 gives a window of 1880 x 1000; a small screen still gets the
        // minimum of 300.
        setGeometry(s.left() + 20, s.top() + 15, std::max(300, s.width() - 40),
                    std::max(300, s.height() - 40));
    }
    // The tree side takes a third of the width. This has to follow setGeometry, as it reads the
    // window's size.
    main->setSizes({width() / 3, width() - width() / 3});
    left->setSizes({height() / 2, height() / 2});

    // Runs just while a search does: BTSearchRTFStartClick starts it and FinishSearch stops it.
    FSearchPoll = new QTimer(this);
    FSearchPoll->setInterval(30);
    connect(FSearchPoll, &QTimer::timeout, this, &TDlg_QuarvoHelp::PollSearch);

    connect(HelpTV, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Node, QTreeWidgetItem*) { HelpTVChange(Node); });
    // GoPrev gives a negative number when there is nothing to go back to. The jump is not
    // recorded, because a step through the history must not add an entry to it.
    connect(TB_Prev, &QToolButton::clicked, this, [this] {
        if (TY_QuarvoHelper* help = HelpSystem())
            if (const qint32 id = help->HelpHistory().GoPrev(); id >= 0) TryGoToHelpID(id, false);
    });
    connect(TB_Next, &QToolButton::clicked, this, [this] {
        FAddToHistory = false;
        if (TY_QuarvoHelper* help = HelpSystem())
            if (const qint32 id = help->HelpHistory().GoNext(); id >= 0) TryGoToHelpID(id, false);
    });
    connect(BTThemeHist, &QToolButton::clicked, this, [this] {
        MenuThemeHistPopup();
        MenuThemeHist->popup(BTThemeHist->mapToGlobal(BTThemeHist->rect().bottomLeft()));
    });
    connect(MenuThemeHist, &QMenu::triggered, this,
            [this](QAction* Item) { TryGoToHelpID(Item->data().toInt(), false); });
    connect(TB_Close, &QToolButton::clicked, this, &QWidget::hide);
    connect(TB_Print, &QToolButton::clicked, this, [this] {
        if (!SelectedTopic()) return;
        QPrinter printer;
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
        PrintHelpRichEdit(printer);
    });
    connect(TB_Update, &QToolButton::clicked, this, [this] {
        if (AskMessageDlgRes(2420, 2387, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) !=
            mrYes)
            return;
        // A refused update says why; the installed help stays as it was.
        QString reason;
        if (TY_QuarvoHelper* help = HelpSystem(); help && !help->UpdateHelp(&reason))
            ShowMessageDlg(reason, GetResString(2387), mtError);
        HelpTVChange(HelpTV->currentItem());
    });
    connect(EDSearchIndex, &QLineEdit::textChanged, this, &TDlg_QuarvoHelp::EDSearchIndexChange);
    connect(LVIndex, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { TryGoToHelpID(Item->data(TopicRole).toInt(), true); });
    connect(EdSearchRTF, &QLineEdit::textChanged, this, [this] {
        // Old hits belong to the old text, so an edit drops them. During a search the list is
        // empty already, and FSearchText keeps the text the search began with.
        if (!FInFullTextSearch) LVRTF->clear();
        SetControlStatus();
        BTSearchRTFStart->setDefault(BTSearchRTFStart->isEnabled());
    });
    // Return shares the button's handler, so during a search it cancels just as the button does.
    connect(EdSearchRTF, &QLineEdit::returnPressed, this, &TDlg_QuarvoHelp::BTSearchRTFStartClick);
    connect(BTSearchRTFStart, &QPushButton::clicked, this, &TDlg_QuarvoHelp::BTSearchRTFStartClick);
    connect(LVRTF, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) {
        // The jump runs through to ShowRTF before TryGoToHelpID returns, so the flag covers this
        // one page and is off again for later ones.
        FShowFullTextResults = true;
        TryGoToHelpID(Item->data(TopicRole).toInt(), true);
        FShowFullTextResults = false;
    });
    connect(FdxREC, &QTextBrowser::anchorClicked, this, &TDlg_QuarvoHelp::HelpLinkClick);
    // Pulls the handle back into the allowed range: with a MaxSplitterSize of 216, a drag to 40
    // ends at 72 and one to 300 ends at 216.
    connect(ImageSplitter, &QSplitter::splitterMoved, this, [this](int Pos, int) {
        if (!CtlClassPanel->isVisible() || ImageSplitterCanResize(Pos)) return;
        const int total =
            ImageSplitter->orientation() == Qt::Horizontal ? ImageSplitter->width() : ImageSplitter->height();
        const int size = std::clamp(Pos, MaxSplitterSize / 3, MaxSplitterSize);
        ImageSplitter->setSizes({size, std::max(0, total - ImageSplitter->handleWidth() - size)});
    });

    if (TY_QuarvoHelper* help = HelpSystem()) CreateTree(help->HelpRoot(), nullptr);
    EDSearchIndexChange();
    SetControlStatus();
}

// The search is cancelled and waited for before the members go, so that its worker has ended when
// the task is destroyed.
TDlg_QuarvoHelp::~TDlg_QuarvoHelp()
{
    if (FSearch) {
        FSearch->Cancel();
        FSearch->Wait();
    }
}

// Adds the topic and then its children, depth first. An invisible topic takes its whole branch
// with it, so none of those topics gets an entry in FNodes and jumps to them find no node.
void TDlg_QuarvoHelp::CreateTree(TY_QuarvoHelp& Topic, QTreeWidgetItem* Parent)
{
    if (!Topic.Visible) return;
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(HelpTV);
    node->setText(0, Topic.GetHelpClassName());
    node->setIcon(0, TopicIcon(Topic.ImageIndex));
    node->setData(0, TopicRole, Topic.HelpClassID);
    FNodes.insert(Topic.HelpClassID, node);
    for (int i = 0; i < Topic.Count(); ++i)
        CreateTree(*Topic.At(i), node);
}

TY_QuarvoHelp* TDlg_QuarvoHelp::SelectedTopic() const
{
    const QTreeWidgetItem* node = HelpTV->currentItem();
    return node ? FindTopic(node->data(0, TopicRole).toInt()) : nullptr;
}

// The tree signals a change only when the current item really changes. Choosing the current node
// again therefore calls the handler directly; otherwise a page cleared by ShowHelp would stay
// empty.
void TDlg_QuarvoHelp::SelectNode(QTreeWidgetItem* Node)
{
    if (HelpTV->currentItem() == Node)
        HelpTVChange(Node);
    else
        HelpTV->setCurrentItem(Node);
}

void TDlg_QuarvoHelp::ShowHelp(qint32 HelpClassID)
{
    FdxREC->clear();
    HelpTV->collapseAll();
    QTreeWidgetItem* node = nullptr;
    // An unknown ID falls back to the first top-level node, whereas a known topic without a node
    // leaves the pointer null and ends in the branch below.
    if (FindTopic(HelpClassID))
        node = FNodes.value(HelpClassID);
    else
        node = HelpTV->topLevelItem(0);
    if (!node) {
        // A topic without a node (invisible): nothing selected, the page empty.
        HelpTV->setCurrentItem(nullptr);
        return;
    }
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    node->setExpanded(true);
    FAddToHistory = true;
    SelectNode(node);
    HelpTV->setFocus();
}

// Unlike ShowHelp, this leaves the viewer untouched when the topic has no node, keeps other
// branches open and does not move the focus, so a user can click through a result list.
void TDlg_QuarvoHelp::TryGoToHelpID(qint32 NewHelpID, bool AddHistory)
{
    QTreeWidgetItem* node = FindTopic(NewHelpID) ? FNodes.value(NewHelpID) : nullptr;
    if (!node) return;
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    // Has to be set before SelectNode, because HelpTVChange runs inside that call and reads it.
    FAddToHistory = AddHistory;
    SelectNode(node);
}

// Runs for clicks in the tree and for jumps alike. Without a node or a known topic it returns at
// once, and the page, the picture and FAddToHistory stay as they were.
void TDlg_QuarvoHelp::HelpTVChange(QTreeWidgetItem* Node)
{
    TY_QuarvoHelp* topic = Node ? FindTopic(Node->data(0, TopicRole).toInt()) : nullptr;
    if (!topic) return;
    SetClassImage(GetControlClassImage(topic->HelpCtrlClass, topic->HelpCtrlClassMode, topic->HelpCtrlPanel));
    ShowRTF(*topic);
    if (FAddToHistory)
        if (TY_QuarvoHelper* help = HelpSystem())
            help->HelpHistory().AddEntry(topic->HelpClassID, topic->GetHelpClassName());
    // A suppressed entry counts for one jump; the next click in the tree is recorded again.
    FAddToHistory = true;
    // Comes after the history entry, so that the back and forward buttons already take it into
    // account.
    SetControlStatus();
}

void TDlg_QuarvoHelp::ShowRTF(TY_QuarvoHelp& Topic)
{
    QTextDocument* doc = FdxREC->document();
    Topic.RTFGetDocument(*doc);
    doc->setDocumentMargin(15);
    TY_QuarvoHelp::RTFReplaceQuarvoHelpLinks(*doc);
    if (FShowFullTextResults)
        TY_QuarvoHelp::RTFShowFullTextResults(*doc, EdSearchRTF->text().trimmed(),
                                              QTextDocument::FindWholeWords);
}

void TDlg_QuarvoHelp::SetClassImage(const QImage& Image)
{
    // The picture is kept in the box, so that a later resize can place it again without the topic.
    ClassImageBox->Image = Image;
    PlaceClassImage();
}

// Chooses the side and size of the picture's panel. A picture higher than wide stands beside the
// page, any other, a square one included, above it.
void TDlg_QuarvoHelp::PlaceClassImage()
{
    const QImage& image = ClassImageBox->Image;
    if (image.isNull()) {
        CtlClassPanel->hide();
        return;
    }
    const bool tall = image.height() > image.width();
    ImageSplitter->setOrientation(tall ? Qt::Horizontal : Qt::Vertical);
    const int total = tall ? ImageSplitter->width() : ImageSplitter->height();
    // The 16 pixels are the panel layout's margins and the box's highlight frame, 4 each on both
    // sides. A picture 300 wide and 200 high asks for 216.
    int size = (tall ? image.width() : image.height()) + 16;
    // Kept before the halving below: in a panel 300 high the picture starts at 150, yet the user
    // may drag it up to 216.
    MaxSplitterSize = size;
    // The page keeps at least half of the panel.
    if (total / 2 < size) size = total / 2;
    // While a chapter prints, the panel stays hidden.
    CtlClassPanel->setVisible(!FInPrintChapter);
    // The shown panel takes its place now, so that the sizes are not shared
    // out again afterwards.
    ImageSplitter->refresh();
    // With factors 0 and 1, extra room goes to the page and not to the picture.
    ImageSplitter->setStretchFactor(0, 0);
    ImageSplitter->setStretchFactor(1, 1);
    ImageSplitter->setSizes({size, std::max(0, total - ImageSplitter->handleWidth() - size)});
    ClassImageBox->update();
}

// Both ends are allowed: for a MaxSplitterSize of 216 the range is 72 to 216.
bool TDlg_QuarvoHelp::ImageSplitterCanResize(int NewSize) const
{
    return NewSize <= MaxSplitterSize && NewSize >= MaxSplitterSize / 3;
}

// Placing the picture again computes its size afresh, so a size the user dragged lasts until the
// next resize. The event still goes on to the base class.
bool TDlg_QuarvoHelp::eventFilter(QObject* Watched, QEvent* Event)
{
    // The panel's share follows the size of the right side.
    if (Watched == ImageSplitter && Event->type() == QEvent::Resize && !ClassImageBox->Image.isNull())
        PlaceClassImage();
    return QWidget::eventFilter(Watched, Event);
}

void TDlg_QuarvoHelp::SetControlStatus()
{
    TY_QuarvoHelper* help = HelpSystem();
    QString hint;
    TB_Prev->setEnabled(help && help->HelpHistory().CanGoPrev(hint));
    TB_Prev->setToolTip(hint);
    // Cleared so that the forward button cannot show the back button's hint.
    hint.clear();
    TB_Next->setEnabled(help && help->HelpHistory().CanGoNext(hint));
    TB_Next->setToolTip(hint);
    // During a search this is the stop button, so it stays enabled even if the field is emptied.
    BTSearchRTFStart->setEnabled(FInFullTextSearch || !EdSearchRTF->text().trimmed().isEmpty());
    // A single entry is the topic on show and leaves nothing to choose.
    BTThemeHist->setEnabled(help && help->HelpHistory().Count() > 1);
    TB_Update->setEnabled(help && help->CanUpdate());
}

void TDlg_QuarvoHelp::MenuThemeHistPopup()
{
    MenuThemeHist->clear();
    TY_QuarvoHelper* help = HelpSystem();
    if (!help) return;
    const auto& linear = help->HelpHistory().LinearHistory();
    // The newest entry is the topic shown.
    int number = 0;
    // The cast to int comes before the subtraction, so an empty history starts at -2 and skips the
    // loop instead of wrapping round. With 13 entries the menu lists the indexes 11 down to 2.
    for (int i = int(linear.size()) - 2; i >= 0 && number < 10; --i) {
        QAction* item = MenuThemeHist->addAction(linear[size_t(i)].HelpName);
        item->setObjectName(QStringLiteral("Hist%1").arg(number++));
        item->setData(linear[size_t(i)].HelpID);
    }
}

void TDlg_QuarvoHelp::EDSearchIndexChange()
{
    TY_QuarvoHelper* help = HelpSystem();
    if (!help) return;
    QList<TQuarvoHelpListItem> items;
    help->HelpRoot().ListViewFill(items, EDSearchIndex->text().trimmed());
    FillList(*LVIndex, items, true);
}

// One handler starts and stops. Stopping merely asks the task to cancel; the next poll that finds
// it ended calls FinishSearch, which restores the button and lists the hits.
void TDlg_QuarvoHelp::BTSearchRTFStartClick()
{
    if (FInFullTextSearch) {
        // The stop button: the hits so far are kept.
        if (FSearch) FSearch->Cancel();
        return;
    }
    const QString text = EdSearchRTF->text().trimmed();
    TY_QuarvoHelper* help = HelpSystem();
    if (text.isEmpty() || !help) return;
    FSearchText = text;
    FInFullTextSearch = true;
    BTSearchRTFStart->setText(GetResString(3341));
    CtlClassPanel->hide();
    FdxREC->clear();
    LVRTF->clear();
    FullTextProg->setRange(0, help->HelpRoot().SummaryCount());
    FullTextProg->setValue(0);
    FSearch = std::make_unique<TQuarvoHelpSearchTask>();
    FSearch->Start(*help, help->HelpRoot(), text);
    // The worker reports through the timer: no nested event loop, so that a
    // request to show a topic meanwhile finds this viewer alive.
    FSearchPoll->start();
    // Polls once at once, so that a search already done need not wait for the first tick.
    PollSearch();
}

void TDlg_QuarvoHelp::PollSearch()
{
    if (!FSearch) return;
    // QProgressBar ignores a value outside its range, so a count beyond the maximum is capped to
    // leave the bar full.
    FullTextProg->setValue(std::min(FSearch->Visited(), FullTextProg->maximum()));
    if (!FSearch->Running()) FinishSearch();
}

void TDlg_QuarvoHelp::FinishSearch()
{
    FSearchPoll->stop();
    // Wait has to come before the reset, which destroys the task that holds the result.
    const QList<qint32> hits = FSearch->Wait();
    FSearch.reset();
    FInFullTextSearch = false;
    BTSearchRTFStart->setText(GetResString(2367));
    FullTextProg->setValue(0);
    FdxREC->clear();
    QList<TQuarvoHelpListItem> items;
    for (const qint32 id : hits)
        if (TY_QuarvoHelp* topic = FindTopic(id))
            items.append({topic->GetExtendedHelpClassName(), topic, -1});
    FillList(*LVRTF, items, false);
    SetControlStatus();
    if (items.isEmpty()) {
        FdxREC->append(QString());
        // Names the text the search was started with, as the field may have been edited since.
        FdxREC->append(GetResString(3342).replace(QLatin1String("%s"), FSearchText));
        return;
    }
    LVRTF->setCurrentRow(0);
    if (isVisible()) LVRTF->setFocus();
    FShowFullTextResults = true;
    // Selecting a row in code emits no itemClicked, so the jump to the first hit is made here.
    TryGoToHelpID(LVRTF->item(0)->data(TopicRole).toInt(), true);
    FShowFullTextResults = false;
}

void TDlg_QuarvoHelp::HelpLinkClick(const QUrl& Link)
{
    bool ok = false;
    const qint32 id = Link.toString().toInt(&ok);
    // Only links that read as a whole number are followed: "120" goes to topic 120, any other text
    // does nothing.
    if (!ok) return;
    // The jump runs after the click has been handled.
    QMetaObject::invokeMethod(
        this, [this, id] { TryGoToHelpID(id, true); }, Qt::QueuedConnection);
}

void TDlg_QuarvoHelp::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        hide();
        Event->accept();
        return;
    }
    // Tested before the plain F1 below, which would match Alt+F1 too and swallow it without hiding
    // the viewer. Ctrl+F1 without Alt passes both tests and reaches the base class.
    if (Event->key() == Qt::Key_F1 && (Event->modifiers() & Qt::AltModifier)) {
        hide();
        Event->accept();
        return;
    }
    // F1 in the viewer is already answered: taken here, so that the
    // application's fallback does not make the viewer anew under the user.
    if (Event->key() == Qt::Key_F1 && !(Event->modifiers() & Qt::ControlModifier)) {
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TDlg_QuarvoHelp::FormatToPrint(QTextDocument& Document, TY_QuarvoHelp& Topic,
                                    bool AddChapterCaption) const
{
    // An empty QTextDocument already counts one character, so a page needs at least two characters
    // of text to get the picture.
    if (!ClassImageBox->Image.isNull() && Document.characterCount() > 2) {
        QTextCursor end(&Document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertBlock();
        Document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quarvo-picture:window")),
                             ClassImageBox->Image);
        end.insertImage(QStringLiteral("quarvo-picture:window"));
    }
    if (!AddChapterCaption) return;
    QTextCharFormat heading;
    heading.setFont(QFont(QStringLiteral("Verdana"), 9));
    heading.setForeground(QColor(101, 132, 224));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor c(&Document);
    c.movePosition(QTextCursor::Start);
    c.insertBlock(centred, heading);
    c.insertBlock(centred, heading);
    c.insertText(Topic.GetExtendedHelpClassName(), heading);
    c.insertBlock(centred, heading);
    c.insertText(QStringLiteral("Quarvo - ") + GetResString(3005), heading);
    c.insertBlock();
    // The block just inserted inherits the centring and now carries the page's first paragraph;
    // the empty format sets it back to the default alignment.
    c.setBlockFormat(QTextBlockFormat());
}

void TDlg_QuarvoHelp::PrintHelpRichEdit(QPrinter& Printer)
{
    TY_QuarvoHelp* topic = SelectedTopic();
    if (!topic) return;
    // FormatToPrint changes the document it is given, so it works on a copy and the page on show
    // keeps its look.
    std::unique_ptr<QTextDocument> doc(FdxREC->document()->clone());
    FormatToPrint(*doc, *topic, true);
    PrintDocument(*doc, Printer, topic->GetHelpClassName());
}

// Joins the pages of the selected topic's chapter in one document and prints it in one go.
void TDlg_QuarvoHelp::PrintChapter(QPrinter& Printer)
{
    TY_QuarvoHelp* topic = SelectedTopic();
    if (!topic) return;
    const qint32 chapter = topic->HelpClassID;
    QList<qint32> ids;
    topic->GetChapterHelpClassIds(ids);
    FInPrintChapter = true;
    QTextDocument all;
    QTextCursor end(&all);
    bool first = true;
    bool cancelled = false;
    {
        // A long chapter shows its progress and stops at a cancel between
        // topics; nothing is printed then. No events are run in between: the
        // pages are built in memory, and a nested loop could start a second
        // print or free the viewer under this one.
        const TQuarvoActionScope progress(true, 1704, int(ids.size()) + 1, ydaOpt_AllowCancel);
        int number = 0;
        for (const qint32 id : ids) {
            // The assignment is meant: it remembers the cancel for the code after the loop as well
            // as leaving it.
            if ((cancelled = QuarvoActionCancelled())) break;
            ++number;
            TY_QuarvoHelp* page = FindTopic(id);
            QuarvoActionTxtInc(page ? page->GetHelpClassName() : QString::number(number));
            // A page left out here has already advanced the progress, so the count still follows
            // the list of IDs.
            if (!page || !page->Reachable()) continue;
            QTextDocument doc;
            page->RTFGetDocument(doc);
            FormatToPrint(doc, *page, first);
            // Cleared only after a page has been formatted, so the caption goes to the first page
            // printed even if earlier IDs were skipped.
            first = false;
            end.movePosition(QTextCursor::End);
            // Starts each further topic in a new paragraph, without an empty one at the top.
            if (!all.isEmpty()) end.insertBlock();
            end.insertFragment(QTextDocumentFragment(&doc));
        }
        // Catches a cancel that came during the last topic, after the loop's final test.
        cancelled = cancelled || QuarvoActionCancelled();
    }
    FInPrintChapter = false;
    if (!cancelled) PrintDocument(all, Printer, topic->GetHelpClassName());
    // Shows the chapter's topic again after a cancel too, without a history entry.
    TryGoToHelpID(chapter, false);
}

// The pointer is borrowed and may be null; it ends with FreeHelpDialog or when ShowHelpDialog
// makes a new viewer.
TDlg_QuarvoHelp* QuarvoHelpDialog()
{
    return GViewer.get();
}

void FreeHelpDialog()
{
    GViewer.reset();
}

void ShowHelpDialog(qint32 HelpClassID)
{
    TY_QuarvoHelper* help = HelpSystem();
    if (!help) return;
    if (help->HelpFolder().isEmpty()) {
        ShowMessageDlg(GetResString(3003) + QStringLiteral("\n\n") + GetResString(3658) +
                           QStringLiteral("\n\n") + GetResString(3659),
                       GetResString(3005), mtInformation);
        return;
    }
    // A request for the root goes on where the user left off, if the history has a last topic.
    if (HelpClassID == TY_QuarvoHelpRoot::RootID && help->HelpHistory().LastHelpClass() != -1)
        HelpClassID = help->HelpHistory().LastHelpClass();
    if (GViewer && GViewer->InFullTextSearch()) {
        // The running search belongs to this viewer: it stays.
        GViewer->show();
        GViewer->raise();
        GViewer->ShowHelp(HelpClassID);
        return;
    }
    QString indexText;
    if (GViewer) indexText = GViewer->EDSearchIndex->text();
    // The old viewer goes before the new one is built; assigning over it would have both alive for
    // a moment.
    GViewer.reset();
    GViewer = std::make_unique<TDlg_QuarvoHelp>();
    // Setting the text also refills the index list through textChanged.
    if (!indexText.isEmpty()) GViewer->EDSearchIndex->setText(indexText);
    // Shown first, because placing the picture measures the splitter, which gets its real size
    // with the window.
    GViewer->show();
    GViewer->ShowHelp(HelpClassID);
}

// A hidden viewer is built anew rather than shown again, unless its search is still running.
void ToggleHelpDialog()
{
    if (GViewer && GViewer->isVisible())
        GViewer->hide();
    else
        ShowHelpDialog(TY_QuarvoHelpRoot::RootID);
}
