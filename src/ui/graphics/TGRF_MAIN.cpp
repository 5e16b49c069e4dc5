#include "ui/graphics/TGRF_MAIN.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TQV_ThumbView.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const QString kToolbarsKey = QStringLiteral("Toolbars");
const QString kToolbarsSection = QStringLiteral("GRFMAIN");

// Main window code: the method list changed (pages added, opened, closed,
// activated).
constexpr int kCodeMethodListChanged = 6;

}  // namespace

// ---- Status panels --------------------------------------------------------------------------------

TGrfStatusPanel::TGrfStatusPanel(int Width, bool Centred, QWidget* Parent)
    : QWidget(Parent), FCentred(Centred), FWidth(Width)
{
    setFixedSize(Width, 31);
}

void TGrfStatusPanel::SetText(const QString& Text)
{
    if (FText == Text) return;
    FText = Text;
    update();
}

QSize TGrfStatusPanel::sizeHint() const
{
    return QSize(FWidth, 31);
}

void TGrfStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int tab = FText.indexOf(QLatin1Char('\t'));
    const QString first = tab < 0 ? FText : FText.left(tab);
    const QString second = tab < 0 ? QString() : FText.mid(tab + 1);
    const int h = fontMetrics().height();
    const int flags = (FCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(QRect(2, 1, width() - 4, h), flags, first);
    if (!second.isEmpty()) painter.drawText(QRect(2, 1 + h, width() - 4, h), flags, second);
}

// ---- The window -----------------------------------------------------------------------------------

TGRF_MAIN::TGRF_MAIN(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("GRFMAIN"));
    MIdent = CWT_GrfMain;
    CreateControls();
}

TGRF_MAIN::~TGRF_MAIN()
{
    FPages.Clear(*FPageCt);
}

QAction* TGRF_MAIN::AddCommand(QToolBar* Bar, qint32 Tag, int Glyph)
{
    auto* action = new QAction(this);
    action->setData(Tag);
    if (Glyph >= 0) action->setIcon(QuarvoGlyphPairIcon(Glyph));
    connect(action, &QAction::triggered, this, [this, Tag]() { ExecuteToolButtonClick(Tag); });
    if (Bar) Bar->addAction(action);
    FActions.insert(Tag, action);
    return action;
}

void TGRF_MAIN::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Tool bars dock only in a main window; it lives here as a plain child.
    FToolHost = new QMainWindow(this);
    FToolHost->setObjectName(QStringLiteral("GRFToolHost"));
    FToolHost->setWindowFlags(Qt::Widget);
    layout->addWidget(FToolHost, 1);

    auto makeBar = [this](const char* Name, Qt::ToolBarArea Area) {
        auto* bar = new QToolBar(FToolHost);
        bar->setObjectName(QLatin1String(Name));
        bar->setFloatable(false);
        FToolHost->addToolBar(Area, bar);
        return bar;
    };
    QToolBar* menuBar = makeBar("GRFTBMenu", Qt::TopToolBarArea);
    QToolBar* fileBar = makeBar("GRFTBFile", Qt::TopToolBarArea);
    QToolBar* pageBar = makeBar("GRFTBPage", Qt::TopToolBarArea);
    makeBar("GRFTBLayout", Qt::TopToolBarArea);
    makeBar("GRFTBOBJ1", Qt::LeftToolBarArea);
    makeBar("GRFTBOBJ2", Qt::LeftToolBarArea);

    FFileMenu = new QMenu(this);
    FFileMenu->setObjectName(QStringLiteral("PUFile"));
    auto* fileButton = new QToolButton(menuBar);
    fileButton->setObjectName(QStringLiteral("TB_CmdFile"));
    fileButton->setPopupMode(QToolButton::InstantPopup);
    fileButton->setMenu(FFileMenu);
    menuBar->addWidget(fileButton);

    AddCommand(fileBar, 1002, 47)->setObjectName(QStringLiteral("TB_NewFile"));
    AddCommand(fileBar, 1001, 46)->setObjectName(QStringLiteral("TB_OpenFile"));
    AddCommand(fileBar, 1003, 43)->setObjectName(QStringLiteral("TB_SaveFile"));
    AddCommand(fileBar, 1008, 23)->setObjectName(QStringLiteral("TB_PrintFile"));
    AddCommand(nullptr, 1004, -1)->setObjectName(QStringLiteral("CmdFileSaveAs"));
    AddCommand(nullptr, 1005, -1)->setObjectName(QStringLiteral("CmdFileClose"));
    AddCommand(nullptr, 1018, -1)->setObjectName(QStringLiteral("CmdFileWinClose"));
    AddCommand(pageBar, 226, 27)->setObjectName(QStringLiteral("TB_ZoomPage"));
    AddCommand(pageBar, 228, 28)->setObjectName(QStringLiteral("TB_NextPage"));
    AddCommand(pageBar, 229, 29)->setObjectName(QStringLiteral("TB_PrevPage"));
    AddCommand(pageBar, 242, 39)->setObjectName(QStringLiteral("TB_ViewPrev"));
    AddCommand(pageBar, 243, 40)->setObjectName(QStringLiteral("TB_ViewNext"));

    FFileMenu->addAction(FActions.value(1002));
    FFileMenu->addAction(FActions.value(1001));
    FFileMenu->addAction(FActions.value(1003));
    FFileMenu->addAction(FActions.value(1004));
    FFileMenu->addAction(FActions.value(1005));
    FFileMenu->addSeparator();
    FFileMenu->addAction(FActions.value(1008));
    QAction* historySeparator = FFileMenu->addSeparator();
    historySeparator->setObjectName(QStringLiteral("CmdHistSeparator"));
    for (int i = 1; i <= 10; ++i) {
        auto* item = FFileMenu->addAction(QString());
        item->setObjectName(QStringLiteral("CmdHist%1").arg(i));
        item->setData(1019);
        connect(item, &QAction::triggered, this, [this, i]() { LoadFileFromHistory(i); });
        FHistoryActions << item;
    }
    FFileMenu->addSeparator();
    FFileMenu->addAction(FActions.value(1018));
    connect(FFileMenu, &QMenu::aboutToShow, this, [this, historySeparator]() {
        const QStringList& history = GraphicHistory();
        // A tab's context menu is about that page only.
        const bool tab = FilePopupFromTab;
        for (qint32 tag : {1001, 1002, 1018})
            FActions.value(tag)->setVisible(!tab);
        historySeparator->setVisible(!history.isEmpty() && !tab);
        for (int i = 0; i < FHistoryActions.size(); ++i) {
            QAction* item = FHistoryActions[i];
            item->setVisible(i < history.size() && !tab);
            if (i < history.size())
                item->setText(QStringLiteral("%1 - %2").arg(i + 1).arg(QFileInfo(history[i]).fileName()));
        }
        SetControlStatus();
    });

    CreateLayoutListCommands();

    auto* central = new QWidget(FToolHost);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    auto* top = new QWidget(central);
    top->setObjectName(QStringLiteral("MasterTopPanel"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    FCaptionPanel = new QLabel(top);
    FCaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    topLayout->addWidget(FCaptionPanel, 1);
    FHistoryPanel = new QWidget(top);
    FHistoryPanel->setObjectName(QStringLiteral("HistoryPanel"));
    auto* historyLayout = new QHBoxLayout(FHistoryPanel);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    // The buttons show where a jump would lead; a click does nothing.
    FBTHisPrev = new QToolButton(FHistoryPanel);
    FBTHisPrev->setObjectName(QStringLiteral("BTHisPrev"));
    FBTHisPrev->setArrowType(Qt::LeftArrow);
    FBTHisNext = new QToolButton(FHistoryPanel);
    FBTHisNext->setObjectName(QStringLiteral("BTHisNext"));
    FBTHisNext->setArrowType(Qt::RightArrow);
    historyLayout->addWidget(FBTHisPrev);
    historyLayout->addWidget(FBTHisNext);
    FHistoryPanel->hide();
    topLayout->addWidget(FHistoryPanel);
    centralLayout->addWidget(top);
    FPageCt = new QTabWidget(central);
    FPageCt->setObjectName(QStringLiteral("PageCt"));
    centralLayout->addWidget(FPageCt, 1);
    CreateQuickViewControls(central);
    FToolHost->setCentralWidget(CreatePropertyPanel(central));
    connect(FPageCt, &QTabWidget::currentChanged, this, [this](int) {
        if (FInPageChange) return;
        PageCtChanging();
        PageCtChange();
    });

    FStatusBar = new TQuarvoStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    FStatusBar->setFixedHeight(31);
    const int widths[5] = {270, 150, 150, 100, 50};
    for (int i = 0; i < 5; ++i) {
        FPanels[i] = new TGrfStatusPanel(widths[i], i == 0);
        FPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        FStatusBar->AddUserControl(alLeft, FPanels[i]);
    }
    layout->addWidget(FStatusBar);

    // The keys are the window's key handler's; the captions only show them.
    CreateEditingCommands();
    CreateViewMenu();
    CreateExtrasMenu();
    CreateOptionCommands();
}

void TGRF_MAIN::InitMethodForm()
{
    // The window starts in the quick view unless its starter says otherwise
    // (a file to open, the detail view asked for).
    StartWithQV = true;
    LoadOnStartFile.clear();
    SectionBegStep = 1;
    FPageCt->setTabBarAutoHide(false);
    // Tool-bar positions of this program's own format (Qt's state); a
    // state Qt cannot restore, or none, leaves the default layout.
    const QByteArray state = QByteArray::fromBase64(
        RegReadString(kToolbarsKey, kToolbarsSection, QStringLiteral("State"), QString()).toLatin1());
    if (!state.isEmpty()) FToolHost->restoreState(state);
    for (QToolBar* bar : FToolHost->findChildren<QToolBar*>())
        bar->setVisible(true);
    AddPage(0);
    FPageCt->setCurrentIndex(0);
    FPages.Page(0)->GRFWin()->NewPageInit(this);
    if (IQuarvoSectionToolWindowsFactory* factory = QuarvoSectionToolWindowsFactory()) {
        FToolWindows = factory->CreateToolWindows();
        // Tool windows of this window: they stay above it and post to it.
        for (const std::unique_ptr<QWidget>& w : FToolWindows)
            w->setParent(this, w->windowFlags() | Qt::Tool);
    }
}

TGRF_Page* TGRF_MAIN::AddPage(int Index)
{
    FInPageChange = true;
    TGRF_Page* page = FPages.AddGRFPage(Index, *FPageCt);
    FInPageChange = false;
    TYGPaintForm* surface = page->GRFWin();
    surface->OnWheel = [this, surface](const QWheelEvent& E) { SurfaceWheel(*surface, E); };
    surface->SetMsgWinHandle(this);
    return page;
}

void TGRF_MAIN::SaveToolbars()
{
    for (QToolBar* bar : FToolHost->findChildren<QToolBar*>())
        bar->setVisible(true);
    RegWriteString(kToolbarsKey, kToolbarsSection, QStringLiteral("State"),
                   QString::fromLatin1(FToolHost->saveState().toBase64()));
}

void TGRF_MAIN::DoneMethodForm()
{
    // The tree outlives the window: nothing of it stays bound here.
    if (QuickView_Visible()) {
        GraphicFrameHandler()->SetPropertyObject(nullptr);
        FQVThumbView->SetQVObject(nullptr);
        if (TYGPaintForm* s = ActiveSurface()) s->ForgetQVLayout();
        // Nor does it keep this window's node, which may go before it.
        if (TYClass_QVLayouts* tree = GlobalQVLayouts())
            tree->QVLayoutsHandleDataFromYOMObject(nullptr, false);
    }
    // Whether the palette is open is remembered for the next start.
    ClosePalette();
    SaveToolbars();
    Props_WriteRegEntries();
    Props_Close();
    FPages.Clear(*FPageCt);
    // Each reference goes before its window.
    while (!FToolWindows.empty())
        FToolWindows.pop_back();
}

void TGRF_MAIN::CreateHintsAndTags()
{
    setWindowTitle(GetResString(3606));
    const std::pair<qint32, std::pair<quint32, quint32>> texts[] = {
        {1001, {1673, 1379}}, {1002, {1672, 1378}}, {1003, {1674, 1380}}, {1004, {1675, 0}},
        {1005, {1731, 0}},    {1008, {1677, 1381}}, {1018, {1659, 0}},    {226, {1103, 1384}},
        {228, {1104, 1385}},  {229, {1105, 1386}},  {242, {0, 3242}},     {243, {0, 3243}},
    };
    for (const auto& [tag, ids] : texts) {
        QAction* action = FActions.value(tag);
        if (!action) continue;
        action->setText(ids.first ? GetResString(ids.first) : GetResString(ids.second));
        action->setToolTip(GetResString(ids.second ? ids.second : ids.first));
    }
    if (auto* button = FToolHost->findChild<QToolButton*>(QStringLiteral("TB_CmdFile")))
        button->setText(GetResString(1660));
    CreateEditingHints();
    CreateOptionHints();
    CreateQuickViewHints();
}

void TGRF_MAIN::SetControlText()
{
    // The panel's header names what it shows in each mode; it follows the
    // mode also without a page.
    QString header = GetResString(1098);
    if (QuickView_Visible()) {
        const TYClass_QVLayouts* tree = GlobalQVLayouts();
        header = GetResString(tree && tree->ShowFavouredLayouts ? 1058 : 3511) + QLatin1Char(':');
    }
    if (FProps) FProps->HeaderLabel()->setText(header);
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()) {
        FCaptionPanel->clear();
        return;
    }
    TYGPaintForm* surface = page->GRFWin();
    FPanels[4]->SetText(QStringLiteral(" ") + surface->GetActLayerName());
    RefreshTab(FPageCt->currentIndex());
    QString caption = surface->GetGraphicDescription();
    // A folder chosen in the quick view's tree shows its thumbnails, not the
    // page's document: the caption names the folder.
    if (QuickView_Visible())
        if (const TYClass_QVLayouts* tree = GlobalQVLayouts())
            if (const auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(tree->SelectedNode))
                caption = folder->GetUserClassName();
    const QString file = surface->GetGraphicFullFileName();
    const QString framed = file.isEmpty() ? QString() : QStringLiteral("(") + file + QStringLiteral(")");
    if (caption.isEmpty())
        caption = QStringLiteral("  ") + framed;
    else
        caption = QStringLiteral("  ") + caption + QStringLiteral("    ") + framed;
    FCaptionPanel->setText(caption);
}

void TGRF_MAIN::RefreshTab(int Index)
{
    TGRF_Page* page = FPages.Page(Index);
    if (!page) return;
    QString name = page->GetShortName();
    if (page->GRFWin() && page->GRFWin()->IsLayoutListPage())
        name = QStringLiteral("<") + name + QStringLiteral(">");
    FPageCt->setTabText(Index, name);
    FPageCt->setTabIcon(Index, QuarvoImages(qil_Properties).Icon(PageCtGetImageIndex(Index)));
}

int TGRF_MAIN::PageCtGetImageIndex(int Index) const
{
    TGRF_Page* page = FPages.Page(Index);
    if (!page || !page->GRFWin()) return -1;
    if (page->GRFWin()->IsLayoutListPage()) return 144;
    return page->GRFWin()->Graphic_IsLayout() ? 145 : 59;
}

bool TGRF_MAIN::GetControlStatus(qint32 Tag)
{
    TGRF_Page* page = GetActGRFPage();
    TYGPaintForm* s = page ? page->GRFWin() : nullptr;
    if (!s) return false;
    switch (Tag) {
    case 226:
    case 1001:
    case 1002:
    case 1004:
    case 1005:
    case 1008:
    case 1018: return true;
    // Saving goes through the document's or list's own save; never for the
    // system layout list, whose edits have nowhere to go.
    case 1003: return !s->IsSystemGLL() && (s->NeedsSave() || (!s->IsLayoutListPage() && s->IsNewGraphic()));
    case 224: return s->CanZoomIn();
    case 225: return s->CanZoomOut();
    case 228: return s->CanDoPageDown();
    case 229: return s->CanDoPageUp();
    case 242: return s->CanDoViewPrev();
    case 243: return s->CanDoViewNext();
    default: {
        bool enabled = false;
        if (GetQuickViewControlStatus(Tag, enabled)) return enabled;
        if (GetLayoutListControlStatus(Tag, enabled)) return enabled;
        if (GetDialogControlStatus(Tag, enabled)) return enabled;
        if (GetOptionControlStatus(Tag, enabled)) return enabled;
        if (GetToolControlStatus(Tag, enabled)) return enabled;
        return GetEditingControlStatus(Tag, enabled) && enabled;
    }
    }
}

void TGRF_MAIN::SetControlStatus()
{
    for (auto it = FActions.cbegin(); it != FActions.cend(); ++it)
        it.value()->setEnabled(GetControlStatus(it.key()));
    // Tag 917 has no action: asking it shows the link-jump history.
    GetControlStatus(917);
    if (TYGPaintForm* s = ActiveSurface()) {
        FActions.value(228)->setToolTip(GetResString(1385) + s->PageCountHint());
        FActions.value(229)->setToolTip(GetResString(1386) + s->PageCountHint());
    }
}

void TGRF_MAIN::LanguageChanged()
{
    TQuarvoMethodForm::LanguageChanged();
    FPages.LanguageChanged();
    if (TYGPaintForm* s = ActiveSurface(); s && s->YGraphic())
        GraphicEditing(*s->YGraphic()).RefreshStatusBarText();
}

// ---- Pages ----------------------------------------------------------------------------------------

TGRF_Page* TGRF_MAIN::GetActGRFPage() const
{
    const int index = FPageCt->currentIndex();
    return index < 0 ? nullptr : FPages.Page(index);
}

TYGPaintForm* TGRF_MAIN::ActiveSurface() const
{
    TGRF_Page* page = GetActGRFPage();
    return page ? page->GRFWin() : nullptr;
}

bool TGRF_MAIN::WechsleGRFPage(bool GoBack)
{
    const int count = FPages.Count();
    if (count == 0) return false;
    const int current = FPageCt->currentIndex();
    const int next = ((GoBack ? current - 1 : current + 1) + count) % count;
    if (next == current) return false;
    FInPageChange = true;
    FPageCt->setCurrentIndex(next);
    FInPageChange = false;
    PageCtChange();
    return true;
}

void TGRF_MAIN::RemoveGraphicPage(int Index)
{
    TGRF_Page* page = FPages.Page(Index);
    if (!page) return;
    // The panel shows the active page: it lets go before the page's
    // document goes with it.
    if (Index == FPageCt->currentIndex()) Props_PageChanging();
    if (page->GRFWin() && page->GRFWin()->YGraphic())
        page->GRFWin()->YGraphic()->IncludeGraphicState(gsta_InRemoveFromUI);
    // The panel lets go of an object of the page's document before the page
    // frees it; the tab change afterwards would reach a freed object.
    if (FPropsSurface && FPropsSurface == page->GRFWin()) Props_LetGo();
    // The window always keeps one page: the last one is replaced by a new
    // empty page at the end before it goes.
    if (FPages.Count() == 1) {
        DoFileNew(false);
        Index = 0;
    }
    FInPageChange = true;
    FPages.DeleteGRFPage(Index, *FPageCt);
    FInPageChange = false;
    PageCtChange();
}

void TGRF_MAIN::RemoveActGraphicPage()
{
    RemoveGraphicPage(FPageCt->currentIndex());
}

void TGRF_MAIN::PageCtChanging()
{
    // A tool chosen on the page left is not carried to the next one.
    for (int i = 0; i < FPages.Count(); ++i)
        if (TYGPaintForm* s = FPages.Page(i)->GRFWin(); s && s->YLObjType != YLOT_Null)
            s->SetObjectType(YLOT_Null);
    ResetToPointerMode();
}

void TGRF_MAIN::PageCtChange()
{
    Props_PageChanging();
    CheckPropsElement();
    if (TYGPaintForm* s = ActiveSurface(); s && s->YGraphic())
        GraphicEditing(*s->YGraphic()).G4_SelectionChangedSelectUnknown();
    SetControlStatus();
    SetControlText();
    PostQuarvoMainMessage(kCodeMethodListChanged);
}

// ---- Nodes ----------------------------------------------------------------------------------------

bool TGRF_MAIN::IsGraphicSourceNode(const TYOM_Elementar* Node)
{
    return dynamic_cast<const TYOMDB_Object*>(Node) || dynamic_cast<const TYOMDB_MesPoint*>(Node) ||
           dynamic_cast<const TYOMDB_ObjectQuery*>(Node) || dynamic_cast<const TYOMDB_MesQuery*>(Node) ||
           dynamic_cast<const TYOMDB_Project*>(Node) || dynamic_cast<const TYOMDB_Database*>(Node);
}

bool TGRF_MAIN::PrepareNode()
{
    return IsGraphicSourceNode(YOMClass());
}

void TGRF_MAIN::ApplyNodeToPages(TYOM_Elementar* Node)
{
    const auto apply = [this, Node] {
        for (int i = 0; i < FPages.Count(); ++i)
            if (TYGPaintForm* s = FPages.Page(i)->GRFWin(); s && s->IsLayoutListPage())
                s->SetObjectToFirstFrame(Node);
    };
    // The frame's new data replace the elements inside it, which the panel
    // may show.
    if (TYGPaintForm* s = ActiveSurface(); s && s->IsLayoutListPage())
        RunWithPropsStopped(apply);
    else
        apply();
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::ShowNodeData()
{
    if (QuickView_Visible()) {
        QuickView_NodeChanged(YOMClass());
        return;
    }
    ApplyNodeToPages(YOMClass());
}

void TGRF_MAIN::DatabaseOpenEvent(const QString&)
{
    if (IsGraphicSourceNode(YOMClass())) ApplyNodeToPages(YOMClass());
}

void TGRF_MAIN::YOMEvent_RemoveObject()
{
    SetYOMClass(nullptr);
    // The tree keeps the node it took the objects from: it must let go of
    // the node that goes.
    if (QuickView_Visible()) {
        try {
            QuickView_HandleGOMChange(GetActGRFPage(), nullptr, true, false);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    }
    ApplyNodeToPages(nullptr);
    TQuarvoMethodForm::YOMEvent_RemoveObject();
}

void TGRF_MAIN::HandleObjDataChange(TMethodIdent SenderType)
{
    if (SenderType != CWT_BASEditor) return;
    if (QuickView_Visible())
        QuickView_NodeChanged(YOMClass());
    else
        ApplyNodeToPages(YOMClass());
}

void TGRF_MAIN::InitAfterShow()
{
    FPages.SetMsgWinHandle(this);
    Props_PreparePanel();
    if (!StartWithQV) RestorePalette();
    if (!LoadOnStartFile.isEmpty()) {
        const QString file = LoadOnStartFile;
        LoadOnStartFile.clear();
        LoadFile(file, true, true, false);
    } else if (StartWithQV) {
        try {
            QuickView_On();
        } catch (...) {
            // The tree's errors are shown; the window stays in the quick view.
            QuarvoApplication::HandleException(std::current_exception());
        }
    }
}

bool TGRF_MAIN::CanDestroyMethod()
{
    return TryRemoveAllPages();
}

// ---- Messages -------------------------------------------------------------------------------------

void TGRF_MAIN::customEvent(QEvent* Event)
{
    if (Event->type() == TGrfSurfaceEvent::EventType()) {
        auto* message = static_cast<TGrfSurfaceEvent*>(Event);
        TYGPaintForm* s = ActiveSurface();
        if (s && s->ProcessSPLGraphMessage()) {
            HandleSurfaceMessage(message->Code, message->Value);
            // The tools follow the selection and the mode, once a turn.
            ScheduleControlStatus();
        }
        return;
    }
    if (Event->type() == TQuarvoFrameEvent::EventType()) {
        HandlePropertyChangeEvent(*static_cast<TQuarvoFrameEvent*>(Event));
        return;
    }
    TQuarvoMethodForm::customEvent(Event);
}

void TGRF_MAIN::HandleSurfaceMessage(qint32 Code, qint64 Value)
{
    TYGPaintForm* s = ActiveSurface();
    switch (Code) {
    case 1:
        FPanels[0]->SetText(s->YGraphic()->CurrentElementName);
        CheckPropsElement();
        break;
    case 3:
        if (Value >= 1 && Value <= 3) {
            FPanels[1]->SetText(s->GetStatusPanelPosText());
            FPanels[2]->SetText(s->GetStatusPanelSizeText());
            FPanels[3]->SetText(s->GetStatusPanelFixText());
        } else {
            for (int i = 1; i <= 3; ++i)
                FPanels[i]->SetText(QString());
        }
        break;
    case 4:
        FActions.value(228)->setEnabled(s->CanDoPageDown());
        FActions.value(229)->setEnabled(s->CanDoPageUp());
        FActions.value(228)->setToolTip(GetResString(1385) + s->PageCountHint());
        FActions.value(229)->setToolTip(GetResString(1386) + s->PageCountHint());
        break;
    case 5: FPanels[4]->SetText(QStringLiteral(" ") + s->GetActLayerName()); break;
    case 7:
        for (qint32 tag : {224, 225, 242, 243})
            if (QAction* a = FActions.value(tag)) a->setEnabled(GetControlStatus(tag));
        break;
    case 15: ApplyNodeToPages(YOMClass()); break;
    // A node dropped onto a frame; the value says whether Ctrl was held at
    // the drop (appending).
    case 14: try { DropNodeIntoFrame(Value != 0);
        } catch (...) {
            // Nothing may leave the event handler: the frame's error is shown.
            QStringList lines;
            GetQuarvoErrorLines(std::current_exception(), lines);
            ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
        }
        break;
    case 16: s->InvalidateGraphic(qint32(Value & 0xFFFF)); break;
    // Ungroup from the group's position frame: posted, because it frees the
    // group whose frame sent it; it runs as the menu's command, with the
    // panel let go meanwhile.
    case 29: ExecuteEditingCommandWithProps(202); break;
    case 34: s->ZoomToPage(); break;
    // The tools: back to the pointer or the running section tool, the
    // section tool's polygon, the frame conversion, the middle button's pan.
    case 2: ResetToPointerMode(); break;
    case 22: SelectSectionTool(); break;
    case 23: DoSectionToolEnd(); break;
    // The conversion frees the frame the panel may be bound to.
    case 24: RunWithPropsStopped([s] { s->ChangeFrameType(); }); break;
    case 31:
        if (Value == 1)
            SelectPanTool();
        else
            ResetToPointerMode();
        break;
    // The property panel: shown on a double click that no element took,
    // refreshed, built again, or its tree moved to a child node of the
    // section or site plan it shows.
    case 25: Props_Show(); break;
    case grfmsg_RefreshProps: RefreshPropsData(int(Value)); break;
    case 27: RefreshPropsTree(); break;
    case GrfSectionChange::SelectChild:
    case GrfSitePlanChange::SelectChild:
        if (Props_PageActive()) {
            TQuarvoFrameHandler& h = *GraphicFrameHandler();
            s->DoPropChange(h.FrameSelectedClass(), h.FrameSenderClass(), Value, Code);
        }
        break;
    // The page of objects (single-object frames filled from the start index).
    case 33:
        if (TYClass_QVLayout* layout = s->CurrentQVLayout; layout && QuickView_Visible()) {
            layout->ObjectStartIndex = layout->SingleFrameCount * qint32(Value - 1);
            QuickView_HandlePropChange(GetActGRFPage(), GrfQuickViewChange::Objects);
        }
        break;
    // The node's objects into the section or site plan just started.
    case 35:
        if (!AddNodeThroughToolWindow(TQuarvoSectionToolKind::SectionObjects)) AddNodeToSection(YOMClass());
        break;
    case 37:
        if (!AddNodeThroughToolWindow(TQuarvoSectionToolKind::SitePlanObjects)) AddNodeToSitePlan(YOMClass());
        break;
    // The other codes belong to the document player and the section and
    // site-plan tool windows; code 8 and unknown codes change nothing.
    default: break;
    }
}

// ---- Mouse wheel ----------------------------------------------------------------------------------

void TGRF_MAIN::InternalHandleMouseWheel(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled,
                                         bool Down)
{
    Handled = false;
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    const QRect client(s->viewport()->mapToGlobal(QPoint(0, 0)), s->viewport()->size());
    if (!client.contains(MousePos)) return;
    if (Shift & Qt::ControlModifier)
        s->MouseWheelZoom(MousePos, Down);
    else if (QGuiApplication::mouseButtons() & Qt::MiddleButton)
        s->Scroll(Down ? 8 : -8, 0);
    else
        s->Scroll(0, Down ? 8 : -8);
    Handled = true;
}

void TGRF_MAIN::HandleMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)
{
    InternalHandleMouseWheel(Shift, MousePos, Handled, true);
}

void TGRF_MAIN::HandleMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint MousePos, bool& Handled)
{
    InternalHandleMouseWheel(Shift, MousePos, Handled, false);
}

void TGRF_MAIN::SurfaceWheel(TYGPaintForm& Surface, const QWheelEvent& Event)
{
    // Only the active page's surface takes the wheel.
    if (&Surface != ActiveSurface()) return;
    Surface.HandleWheel(Event);
}

// ---- Entry points of the main window --------------------------------------------------------------

void TGRF_MAIN::LoadGraphicFile(const QString& FileName)
{
    LoadFile(FileName, false, true, false);
}

void TGRF_MAIN::COM_OpenGraphicFile(const QString& IniText)
{
    if (TYGPaintForm* s = ActiveSurface()) s->COM_OpenGraphicFile(IniText);
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::ChangeQUARDEFSign()
{
    for (int i = 0; i < FPages.Count(); ++i)
        if (TYGPaintForm* s = FPages.Page(i)->GRFWin()) s->ChangeQUARDEFSign();
}
