#include "ui/main/TQuarvoOM.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOLogger.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/platformtexts/QuarvoPlatformTexts.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/Quarvo_MainVersion.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TSplashForm.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The geometry of one slot of the active-method strip.
constexpr int StripSlotWidth = 91;
constexpr int StripScrollStep = 75;
constexpr int CollapsedPanelWidth = 23;
constexpr int ObjectPanelMinWidth = 150;
constexpr int ObjectPanelMaxWidth = 800;
constexpr int ObjectPanelDefaultWidth = 280;
constexpr int MethodPanelDefaultWidth = 110;
constexpr int PopupSeparatorIndex = 999;

const QString MainWindowKey = QStringLiteral("ChildWindows\\QUARVOMAIN");

QWidget* NamedPanel(QWidget* Parent, const QString& Name)
{
    auto* panel = new QWidget(Parent);
    panel->setObjectName(Name);
    return panel;
}

QToolButton* NamedButton(QWidget* Parent, const QString& Name, int GlyphIndex, QSize Size = QSize(18, 18))
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setAutoRaise(true);
    button->setFixedSize(Size);
    if (GlyphIndex >= 0) {
        button->setIcon(QuarvoGlyphPairIcon(GlyphIndex));
        button->setIconSize(QSize(qMin(Size.width(), 18), qMin(Size.height(), 18)));
    }
    return button;
}

QLabel* NamedLabel(QWidget* Parent, const QString& Name)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The narrow strip a hidden panel leaves behind: the button that shows the
// panel again and its image; clicks on the strip and the image reach the
// window's event filter, which opens the panel too.
QWidget* CollapsedPanel(QWidget* Parent, const QString& Name, const QString& ButtonName,
                        const QString& ImageName, int ImageIndex, QObject* ClickFilter,
                        QToolButton*& ShowButton)
{
    QWidget* panel = NamedPanel(Parent, Name);
    panel->setFixedWidth(CollapsedPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    ShowButton = NamedButton(panel, ButtonName, 22);
    auto* icon = NamedLabel(panel, ImageName);
    icon->setPixmap(QuarvoImages(qil_Properties).Pixmap(ImageIndex));
    icon->installEventFilter(ClickFilter);
    layout->addWidget(ShowButton);
    layout->addWidget(icon);
    layout->addStretch(1);
    panel->installEventFilter(ClickFilter);
    return panel;
}

void SetWhite(QWidget* Widget)
{
    Widget->setAutoFillBackground(true);
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Widget->setPalette(palette);
}

// The colour of the program's Windows colour value (red in the low byte).
QColor WindowsColor(quint32 Value)
{
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

// A history entry: project type, database name, project ident, project name.
struct THistoryEntry {
    int ProjectType = 0;
    QString DatabaseName;
    QString ProjectIdent;
    QString ProjectName;
};

THistoryEntry ParseHistoryEntry(const QString& Text)
{
    const QStringList parts = Text.split(QLatin1Char(','));
    THistoryEntry entry;
    bool ok = false;
    entry.ProjectType = parts.value(0).trimmed().toInt(&ok);
    if (!ok) entry.ProjectType = 0;
    entry.DatabaseName = parts.value(1);
    entry.ProjectIdent = parts.value(2);
    entry.ProjectName = parts.value(3);
    return entry;
}

// Dragged into the splitter between the object panel and the method list:
// the object panel follows within its limits.
class TSplitterGrip final : public QWidget {
public:
    TSplitterGrip(QWidget* Parent, std::function<void(int)> Moved) : QWidget(Parent), FMoved(std::move(Moved))
    {
        setCursor(Qt::SplitHCursor);
        setFixedWidth(4);
    }

protected:
    void mousePressEvent(QMouseEvent* Event) override { FStart = Event->globalPosition().toPoint().x(); }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        if (!(Event->buttons() & Qt::LeftButton)) return;
        const int x = Event->globalPosition().toPoint().x();
        FMoved(x - FStart);
        FStart = x;
    }

private:
    std::function<void(int)> FMoved;
    int FStart = 0;
};

}  // namespace

// ---- Creation -------------------------------------------------------------------------------------

TQuarvoOM::TQuarvoOM(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("QuarvoOM"));
    BuildLayout();
    BuildCodeTable();
    BindDefaultServices();
    setAcceptDrops(true);
    SavedPNYOMSize = PN_YOMObjects->width();
    SavedPNMethodSize = PN_YOMMethods->width();
}

TQuarvoOM::~TQuarvoOM()
{
    qApp->removeEventFilter(this);
    if (FInstalledReceiver) SetQuarvoMainMessageReceiver(nullptr);
    for (TQuarvoTreeView* tree : {DB_TreeView, SY_TreeView})
        if (tree) {
            tree->disconnect(this);
            tree->OnChanging = nullptr;
            tree->OnExpanding = nullptr;
        }
    Done_YOMDesign();
    // The method area and its windows stay the keeper's, whichever of the
    // two goes first.
    if (TQuarvoMethods* methods = Methods(); methods && methods->MethodContainer())
        methods->MethodContainer()->setParent(nullptr);
}

void TQuarvoOM::BindDefaultServices()
{
    Services.UserDatabasesAllowed = [] {
        return QuarvoConfig() && QuarvoConfig()->ConfigDatabase() &&
               QuarvoConfig()->ConfigDatabase()->UserDatabases();
    };
    Services.DatabaseNames = [] {
        QStringList names;
        if (const TYClass_Databases* list = QuarvoDatabases())
            for (int i = 0; i < list->Count(); ++i)
                if (const TYClass_Database* db = list->DatabaseAt(i)) names << db->DatabaseName();
        return names;
    };
    Services.AddAccessDatabase = [](const QString& Name, const QString& FileName) {
        TYClass_Databases* list = QuarvoDatabases();
        if (!list) return -1;
        // The file name goes in as one quoted value: a ";" in it cannot add
        // parameters of its own.
        TYDO_ConnectionString connection;
        connection.SetValue(QStringLiteral("DriverID"), QStringLiteral("MSAcc"));
        connection.SetValue(QStringLiteral("Database"), FileName);
        RegWriteString(QStringLiteral("Database"), Name, QStringLiteral("FireDACConnection"),
                       connection.Text());
        return list->AddDatabase(FDC_DataBase, Name, true, QString());
    };
    Services.AddDatabaseByName = [](const QString& Name) {
        TYClass_Databases* list = QuarvoDatabases();
        return list ? list->AddDatabase(FDC_DataBase, Name, true, QString()) : -1;
    };
    Services.SQLLogRunning = [] { return TYDOLogger::Instance() != nullptr; };
    Services.StartSQLLog = [] { StartSQLLog(); };
    Services.StopSQLLog = [] {
        // The log's own file in the user's temporary folder stays behind.
        const QString file = TYDOLogger::Instance() ? TYDOLogger::Instance()->FileName() : QString();
        StopSQLLog();
        return file;
    };
    Services.ShowProtokoll = [](const QStringList& Lines, const QString& Caption, const QString& Label) {
        ShowProtokollDlg(Lines, Caption, Label);
    };
    Services.ActionRunning = [] { return YActionActive(); };
}

void TQuarvoOM::BuildLayout()
{
    PN_Window = NamedPanel(this, QStringLiteral("PN_Window"));
    setCentralWidget(PN_Window);
    auto* window = new QHBoxLayout(PN_Window);
    window->setContentsMargins(0, 2, 0, 0);
    window->setSpacing(0);

    // Object panel.
    PN_YOMObjects = NamedPanel(PN_Window, QStringLiteral("PN_YOMObjects"));
    SetWhite(PN_YOMObjects);
    PN_YOMObjects->setFixedWidth(ObjectPanelDefaultWidth);
    auto* objects = new QHBoxLayout(PN_YOMObjects);
    objects->setContentsMargins(0, 0, 0, 0);
    objects->setSpacing(0);
    PN_YOM_Right = NamedPanel(PN_YOMObjects, QStringLiteral("PN_YOM_Right"));
    auto* right = new QVBoxLayout(PN_YOM_Right);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto* pageTop = NamedPanel(PN_YOM_Right, QStringLiteral("PN_PageControlTop"));
    pageTop->setFixedHeight(34);
    auto* pcTop = NamedPanel(pageTop, QStringLiteral("PNPCTop"));
    pcTop->setGeometry(0, 0, ObjectPanelDefaultWidth, 18);
    auto* pcTopLayout = new QHBoxLayout(pcTop);
    pcTopLayout->setContentsMargins(2, 0, 0, 0);
    pcTopLayout->setSpacing(2);
    HLbFile = NamedLabel(pcTop, QStringLiteral("HLbFile"));
    HLbFile->setCursor(Qt::PointingHandCursor);
    HLbFile->installEventFilter(this);
    HLbFile->hide();
    BT_Filemenu = NamedButton(pcTop, QStringLiteral("BT_Filemenu"), -1);
    BT_Filemenu->setArrowType(Qt::DownArrow);
    BT_Filemenu->hide();
    HLbObj = NamedLabel(pcTop, QStringLiteral("HLbObj"));
    BT_HideYOM = NamedButton(pcTop, QStringLiteral("BT_HideYOM"), 21);
    pcTopLayout->addWidget(HLbFile);
    pcTopLayout->addWidget(BT_Filemenu);
    pcTopLayout->addStretch(1);
    pcTopLayout->addWidget(HLbObj);
    pcTopLayout->addWidget(BT_HideYOM);
    auto* pageTopLayout = new QVBoxLayout(pageTop);
    pageTopLayout->setContentsMargins(0, 0, 0, 0);
    pageTopLayout->addWidget(pcTop);
    pageTopLayout->addStretch(1);
    right->addWidget(pageTop);

    MainPageControl = new QTabWidget(PN_YOM_Right);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    PageDatabases = NamedPanel(MainPageControl, QStringLiteral("PageDatabases"));
    PageSystem = NamedPanel(MainPageControl, QStringLiteral("PageSystem"));
    for (QWidget* page : {PageDatabases, PageSystem}) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    MainPageControl->addTab(PageDatabases, QString());
    MainPageControl->addTab(PageSystem, QString());
    MainPageControl->tabBar()->installEventFilter(this);
    right->addWidget(MainPageControl, 1);

    ToolPanel = NamedPanel(PN_YOM_Right, QStringLiteral("ToolPanel"));
    ToolPanel->setFixedHeight(28);
    auto* tools = new QHBoxLayout(ToolPanel);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(2);
    TB_Start = new QToolButton(ToolPanel);
    TB_Start->setObjectName(QStringLiteral("TB_Start"));
    TB_Start->setAutoRaise(true);
    TB_Start->setFixedHeight(25);
    TB_Start->setIconSize(QSize(58, 19));
    {
        QFont font = TB_Start->font();
        font.setBold(true);
        TB_Start->setFont(font);
        QPalette palette = TB_Start->palette();
        palette.setColor(QPalette::ButtonText, WindowsColor(4798212));
        TB_Start->setPalette(palette);
    }
    TB_Start->installEventFilter(this);
    TB_QV = NamedButton(ToolPanel, QStringLiteral("TB_QV"), 139, QSize(25, 25));
    TB_Graph = NamedButton(ToolPanel, QStringLiteral("TB_Graph"), 140, QSize(25, 25));
    tools->addWidget(TB_Start);
    tools->addStretch(1);
    tools->addWidget(TB_QV);
    tools->addWidget(TB_Graph);
    right->addWidget(ToolPanel);

    PN_YOM_Left = CollapsedPanel(PN_YOMObjects, QStringLiteral("PN_YOM_Left"), QStringLiteral("BT_ShowYOM"),
                                 QStringLiteral("Im_Obj"), 127, this, BT_ShowYOM);
    PN_YOM_Left->hide();
    objects->addWidget(PN_YOM_Right, 1);
    objects->addWidget(PN_YOM_Left);
    window->addWidget(PN_YOMObjects);

    SplitterObjectsMethods = new TSplitterGrip(PN_Window, [this](int Delta) {
        const int width = qBound(ObjectPanelMinWidth, PN_YOMObjects->width() + Delta, ObjectPanelMaxWidth);
        PN_YOMObjects->setFixedWidth(width);
        SavedPNYOMSize = width;
    });
    SplitterObjectsMethods->setObjectName(QStringLiteral("SplitterObjectsMethods"));
    window->addWidget(SplitterObjectsMethods);

    // Method-list panel.
    PN_YOMMethods = NamedPanel(PN_Window, QStringLiteral("PN_YOMMethods"));
    SetWhite(PN_YOMMethods);
    PN_YOMMethods->setFixedWidth(MethodPanelDefaultWidth);
    auto* methods = new QHBoxLayout(PN_YOMMethods);
    methods->setContentsMargins(0, 0, 0, 0);
    methods->setSpacing(0);
    PN_ML_Right = NamedPanel(PN_YOMMethods, QStringLiteral("PN_ML_Right"));
    {
        auto* ml = new QVBoxLayout(PN_ML_Right);
        ml->setContentsMargins(0, 0, 0, 0);
        ml->setSpacing(0);
        auto* bar = NamedPanel(PN_ML_Right, QStringLiteral("PNAMTB"));
        bar->setFixedHeight(54);
        auto* barTop = NamedPanel(bar, QStringLiteral("PNAMTBTop"));
        auto* barTopLayout = new QHBoxLayout(barTop);
        barTopLayout->setContentsMargins(2, 0, 0, 0);
        HLbMeth = NamedLabel(barTop, QStringLiteral("HLbMeth"));
        BT_HideMethodList = NamedButton(barTop, QStringLiteral("BT_HideMethodList"), 21);
        barTopLayout->addWidget(HLbMeth);
        barTopLayout->addStretch(1);
        barTopLayout->addWidget(BT_HideMethodList);
        auto* barLayout = new QVBoxLayout(bar);
        barLayout->setContentsMargins(0, 0, 0, 0);
        barTop->setFixedHeight(18);
        barLayout->addWidget(barTop);
        barLayout->addStretch(1);
        ml->addWidget(bar);
        MethodListView = new QListWidget(PN_ML_Right);
        MethodListView->setObjectName(QStringLiteral("MethodListView"));
        MethodListView->setViewMode(QListView::IconMode);
        MethodListView->setFlow(QListView::TopToBottom);
        MethodListView->setWrapping(false);
        MethodListView->setMovement(QListView::Static);
        MethodListView->setResizeMode(QListView::Adjust);
        MethodListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        MethodListView->setIconSize(QSize(48, 48));
        MethodListView->setWordWrap(true);
        // One column of cells as wide as the list: the icons stand in a line.
        MethodListView->setGridSize(QSize(MethodPanelDefaultWidth - 8, 84));
        MethodListView->setFrameShape(QFrame::NoFrame);
        MethodListView->setContentsMargins(0, 0, 0, 1);
        ml->addWidget(MethodListView, 1);
        auto* bottom = NamedPanel(PN_ML_Right, QStringLiteral("PN_ML_Bottom"));
        bottom->setFixedHeight(28);
        ml->addWidget(bottom);
    }
    PN_ML_Left =
        CollapsedPanel(PN_YOMMethods, QStringLiteral("PN_ML_Left"), QStringLiteral("BT_ShowMethodList"),
                       QStringLiteral("Im_Met"), 302, this, BT_ShowMethodList);
    PN_ML_Left->hide();
    PN_MethodActiveLeft = NamedPanel(PN_YOMMethods, QStringLiteral("PN_MethodActiveLeft"));
    PN_MethodActiveLeft->setFixedWidth(2);
    methods->addWidget(PN_ML_Right, 1);
    methods->addWidget(PN_ML_Left);
    methods->addWidget(PN_MethodActiveLeft);
    window->addWidget(PN_YOMMethods);

    // Method area.
    PN_MethodActive = NamedPanel(PN_Window, QStringLiteral("PN_MethodActive"));
    auto* active = new QVBoxLayout(PN_MethodActive);
    active->setContentsMargins(0, 0, 0, 0);
    active->setSpacing(0);
    MethodPanelTopList = NamedPanel(PN_MethodActive, QStringLiteral("MethodPanelTopList"));
    MethodPanelTopList->setFixedHeight(56);
    auto* top = new QHBoxLayout(MethodPanelTopList);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    PNLeft = NamedPanel(MethodPanelTopList, QStringLiteral("PNLeft"));
    {
        auto* layout = new QVBoxLayout(PNLeft);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* buttons = new QHBoxLayout;
        BT_MaximizeMethodWindow =
            NamedButton(PNLeft, QStringLiteral("BT_MaximizeMethodWindow"), 35, QSize(24, 24));
        BT_MinimizeMethodWindow =
            NamedButton(PNLeft, QStringLiteral("BT_MinimizeMethodWindow"), 36, QSize(24, 24));
        buttons->addWidget(BT_MaximizeMethodWindow);
        buttons->addWidget(BT_MinimizeMethodWindow);
        buttons->addStretch(1);
        LBActMeth = NamedLabel(PNLeft, QStringLiteral("LBActMeth"));
        layout->addWidget(LBActMeth);
        layout->addLayout(buttons);
    }
    top->addWidget(PNLeft);
    PNMethodScroll = NamedPanel(MethodPanelTopList, QStringLiteral("PNMethodScroll"));
    {
        auto* layout = new QHBoxLayout(PNMethodScroll);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        BTMethLeft = NamedButton(PNMethodScroll, QStringLiteral("BTMethLeft"), 35, QSize(15, 52));
        BTMethRight = NamedButton(PNMethodScroll, QStringLiteral("BTMethRight"), 36, QSize(15, 52));
        PNMethodScrollBound = NamedPanel(PNMethodScroll, QStringLiteral("PNMethodScrollBound"));
        PNMethodScrollBound->installEventFilter(this);
        MethodIconPanel = NamedPanel(PNMethodScrollBound, QStringLiteral("MethodIconPanel"));
        MethodIconPanel->setGeometry(0, 0, 5, 52);
        MethodIconPanel->hide();
        layout->addWidget(BTMethLeft);
        layout->addWidget(PNMethodScrollBound, 1);
        layout->addWidget(BTMethRight);
        BTMethLeft->hide();
        BTMethRight->hide();
    }
    top->addWidget(PNMethodScroll, 1);
    auto* pnRight = NamedPanel(MethodPanelTopList, QStringLiteral("PNRight"));
    {
        auto* layout = new QHBoxLayout(pnRight);
        layout->setContentsMargins(0, 0, 0, 0);
        BT_CloseAllMethods = NamedButton(pnRight, QStringLiteral("BT_CloseAllMethods"), 4, QSize(24, 24));
        BT_CloseAllMethods->setEnabled(false);
        layout->addWidget(BT_CloseAllMethods);
    }
    top->addWidget(pnRight);
    auto* pnHelp = NamedPanel(MethodPanelTopList, QStringLiteral("PNHelp"));
    {
        auto* layout = new QHBoxLayout(pnHelp);
        layout->setContentsMargins(0, 0, 0, 0);
        BT_Help = NamedButton(pnHelp, QStringLiteral("BT_Help"), 20, QSize(24, 24));
        BT_Info = NamedButton(pnHelp, QStringLiteral("BT_Info"), 130, QSize(24, 24));
        layout->addWidget(BT_Help);
        layout->addWidget(BT_Info);
    }
    top->addWidget(pnHelp);
    active->addWidget(MethodPanelTopList);
    window->addWidget(PN_MethodActive, 1);

    FilePopup = new QMenu(this);
    FilePopup->setObjectName(QStringLiteral("FilePopup"));
    InfoPopup = new QMenu(this);
    InfoPopup->setObjectName(QStringLiteral("InfoPopup"));
    HelpPopup = new QMenu(this);
    HelpPopup->setObjectName(QStringLiteral("HelpPopup"));
    connect(FilePopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillFileMenu);
    connect(InfoPopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillInfoMenu);
    connect(HelpPopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillHelpMenu);

    // Buttons.
    connect(BT_HideYOM, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideYOM);
    connect(BT_ShowYOM, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowYOM);
    connect(BT_HideMethodList, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideMethodList);
    connect(BT_ShowMethodList, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowMethodList);
    connect(BT_MaximizeMethodWindow, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideFull);
    connect(BT_MinimizeMethodWindow, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowFull);
    connect(BT_CloseAllMethods, &QToolButton::clicked, this, &TQuarvoOM::BT_CloseAllMethodsClick);
    connect(BTMethLeft, &QToolButton::clicked, this, [this] { YOM_ScrollStrip(-StripScrollStep); });
    connect(BTMethRight, &QToolButton::clicked, this, [this] { YOM_ScrollStrip(StripScrollStep); });
    connect(TB_Start, &QToolButton::clicked, this, &TQuarvoOM::TB_StartClick);
    connect(TB_Graph, &QToolButton::clicked, this, [this] {
        if (TQuarvoMethodForm* form = TB_StartAnTool(CWT_GrfMain, [](TQuarvoMethodForm* F) {
                if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(F)) g->SetStartWithQV(false);
            }))
            if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(form)) g->QuickView_Off();
    });
    connect(TB_QV, &QToolButton::clicked, this, [this] {
        if (TQuarvoMethodForm* form = TB_StartAnTool(CWT_GrfMain))
            if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(form)) g->QuickView_On();
    });
    connect(BT_Filemenu, &QToolButton::clicked, this,
            [this] { PopupMenu(*FilePopup, HLbFile->mapToGlobal(QPoint(0, HLbFile->height()))); });
    connect(BT_Info, &QToolButton::clicked, this, [this] {
        QPoint at = BT_Info->mapToGlobal(QPoint(BT_Info->width(), BT_Info->height()));
        const QScreen* screen = BT_Info->screen();
        if (screen && (at.x() >= screen->geometry().right() || at.x() < 1)) at.rx() -= 1;
        PopupMenu(*InfoPopup, at);
    });
    connect(BT_Help, &QToolButton::clicked, this, [this] {
        const TYClass_SolutionDesign* solution = QuarvoSolutionDesign();
        if (solution && !solution->GetResources()->Text(7).isEmpty())
            PopupMenu(*HelpPopup, BT_Help->mapToGlobal(QPoint(BT_Help->width(), BT_Help->height())));
        else if (TQuarvoMethods* methods = Methods())
            methods->CallHelp();
    });
    connect(MethodListView, &QListWidget::itemDoubleClicked, this, &TQuarvoOM::YOM_MethodListDblClick);
    connect(MainPageControl, &QTabWidget::currentChanged, this, [this] {
        if (!FInPageChange) YOM_PageChanged();
    });
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::Init_YOMDesign(TYOMDB_Databases& Databases, TYOMSY_System& System,
                               TQuarvoMethodHandler& Handler)
{
    FDatabases = &Databases;
    FSystem = &System;
    FHandler = &Handler;
    Handler.YOMDB_Databases = &Databases;
    Handler.YOMSY_System = &System;

    MethIconLeft = (PN_YOMMethods->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 32) / 2 - 2;

    auto makeTree = [this](QWidget* Page, const QString& Name, QMenu*& Popup) {
        auto* tree = new TQuarvoTreeView(Page);
        tree->setObjectName(Name);
        tree->setFrameShape(QFrame::NoFrame);
        tree->setHeaderHidden(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setDragEnabled(true);
        tree->setDragDropMode(QAbstractItemView::DragOnly);
        tree->setContextMenuPolicy(Qt::NoContextMenu);
        tree->setMouseTracking(true);
        tree->viewport()->installEventFilter(this);
        Page->layout()->addWidget(tree);
        Popup = new QMenu(tree);
        Popup->setObjectName(Name + QStringLiteral("Popup"));
        tree->OnChanging = [this] {
            TQuarvoMethods* methods = Methods();
            return !methods || methods->CheckAllowChange(true, true);
        };
        tree->OnExpanding = [this](QTreeWidgetItem* Item, bool& Allow) {
            YOM_TreeViewOnExpanding(Item, Allow);
        };
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree] { YOM_TreeViewOnChange(tree); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
            if (TYOM_Elementar* node = NodeOfItem(Item)) node->TreeViewUI_HandleOnDblClick();
        });
        return tree;
    };
    DB_TreeView = makeTree(PageDatabases, QStringLiteral("DB_TreeView"), DB_PopupMenu);
    SY_TreeView = makeTree(PageSystem, QStringLiteral("SY_TreeView"), SY_PopupMenu);
    Databases.TreeViewUI_AddRootClassNode(DB_TreeView->TreeViewHandler());
    System.TreeViewUI_AddRootClassNode(SY_TreeView->TreeViewHandler());

    // The method area of the keeper, filled below the top bar.
    QStackedWidget* container = Handler.Methods().MethodContainer();
    container->setObjectName(QStringLiteral("MethodContainer"));
    container->setAutoFillBackground(true);
    QPalette palette = container->palette();
    palette.setColor(QPalette::Window, WindowsColor(13360094));
    container->setPalette(palette);
    static_cast<QVBoxLayout*>(PN_MethodActive->layout())->addWidget(container, 1);
    Handler.Methods().ShowPlaceHolder();
    PN_MethodActive->show();
    qApp->installEventFilter(this);
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::Done_YOMDesign()
{
    // The nodes forget their items before the views or the roots go.
    if (DB_TreeView) DB_TreeView->TreeViewHandler()->Clear();
    if (SY_TreeView) SY_TreeView->TreeViewHandler()->Clear();
}

TQuarvoMethodHandler* TQuarvoOM::Handler() const
{
    return FHandler && FHandler == QuarvoMethodHandler() ? FHandler : nullptr;
}

TQuarvoMethods* TQuarvoOM::Methods() const
{
    // The handler may go before the window at the end of the run.
    return FHandler && FHandler == QuarvoMethodHandler() ? &Handler()->Methods() : nullptr;
}

void TQuarvoOM::InstallMessageReceiver()
{
    SetQuarvoMainMessageReceiver([this](const TQuarvoMainMessage& Message) { HandleMainMessage(Message); });
    FInstalledReceiver = true;
}

void TQuarvoOM::Init_CreateTrayIcon()
{
    if (QuarvoTrayIcon || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    QuarvoTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    QuarvoTrayIcon->setToolTip(windowTitle());
    connect(QuarvoTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason Reason) {
                if (Reason != QSystemTrayIcon::DoubleClick) return;
                show();
                showNormal();
                QuarvoTrayIcon->hide();
            });
}

void TQuarvoOM::Init_RebuildMethodClasses()
{
    if (!Handler()) return;
    Handler()->RebuildMethodClasses();
    YOM_ShowMethods();
}

void TQuarvoOM::Init_PositionFromRegistry()
{
    int width =
        RegReadInteger(MainWindowKey, QString(), QStringLiteral("ObjectsWidth"), ObjectPanelDefaultWidth);
    if (width < ObjectPanelMinWidth || width > ObjectPanelMaxWidth) width = ObjectPanelDefaultWidth;
    SavedPNYOMSize = width;
    if (ObjectPanelVisible()) PN_YOMObjects->setFixedWidth(width);

    // The placement as ini text: Top, Left, Height, Width, State.
    const QString profile =
        RegReadString(MainWindowKey, QString(), QStringLiteral("PositionProfile"), QString());
    QHash<QString, int> values;
    bool readable = !profile.isEmpty();
    for (const QString& line :
         profile.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        bool ok = false;
        const int value = line.mid(eq + 1).trimmed().toInt(&ok);
        if (ok) values.insert(line.left(eq).trimmed().toLower(), value);
    }
    for (const char* key : {"top", "left", "height", "width"})
        if (!values.contains(QString::fromLatin1(key))) readable = false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect placed(values.value(QStringLiteral("left")), values.value(QStringLiteral("top")),
                 values.value(QStringLiteral("width")), values.value(QStringLiteral("height")));
    if (readable && (placed.width() < 200 || placed.height() < 150 || !work.intersects(placed)))
        readable = false;
    if (!readable) {
        setGeometry(work);
        return;
    }
    setGeometry(placed);
    if (values.value(QStringLiteral("state")) == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

void TQuarvoOM::Done_PositionToRegistry()
{
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int state = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    const QString profile = QStringLiteral("Top=%1\r\nLeft=%2\r\nHeight=%3\r\nWidth=%4\r\nState=%5")
                                .arg(r.top())
                                .arg(r.left())
                                .arg(r.height())
                                .arg(r.width())
                                .arg(state);
    RegWriteString(MainWindowKey, QString(), QStringLiteral("PositionProfile"), profile);
    RegWriteInteger(MainWindowKey, QString(), QStringLiteral("ObjectsWidth"), SavedPNYOMSize);
}

void TQuarvoOM::Init_SetControlResources()
{
    HLbObj->setText(GetResString(1408));
    HLbMeth->setText(GetResString(1412));
    LBActMeth->setText(GetResStringColon(1387));
    PNLeft->setMinimumWidth(LBActMeth->sizeHint().width() + 10);
    BT_HideMethodList->setToolTip(GetResString(1293));
    for (QWidget* w : {static_cast<QWidget*>(BT_ShowMethodList), PN_ML_Left,
                       PN_ML_Left->findChild<QWidget*>(QStringLiteral("Im_Met"))})
        if (w) w->setToolTip(GetResString(1299));
    BT_HideYOM->setToolTip(GetResString(1286));
    for (QWidget* w : {static_cast<QWidget*>(BT_ShowYOM), PN_YOM_Left,
                       PN_YOM_Left->findChild<QWidget*>(QStringLiteral("Im_Obj"))})
        if (w) w->setToolTip(GetResString(1291));
    BT_CloseAllMethods->setToolTip(GetResString(1234));
    BT_MaximizeMethodWindow->setToolTip(GetResString(1271));
    BT_MinimizeMethodWindow->setToolTip(GetResString(1283));
    BTMethLeft->setToolTip(GetResString(1388));
    BTMethRight->setToolTip(GetResString(1388));
    MainPageControl->setTabText(0, GetResString(2424));
    MainPageControl->setTabText(1, GetResString(2461));
    if (FDatabases) FDatabases->TreeViewUI_RefreshNodeName();
    HLbFile->setText(GetResString(1660).remove(QLatin1Char('&')));
    HLbFile->show();
    BT_Filemenu->show();
    QString caption = GetResString(2270) + QStringLiteral(" ") + QuarvoMajorVersionText;
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        const QString own = solution->GetResources()->Text(2);
        if (!own.isEmpty()) caption = own;
    }
    setWindowTitle(caption);
    if (QuarvoTrayIcon) QuarvoTrayIcon->setToolTip(caption);
    if (FSystem) FSystem->TreeViewUI_RefreshNodeName();
    TB_Graph->setToolTip(GetResString(1001));
    TB_QV->setToolTip(GetResString(3557));
    TB_Start->setText(GetResString(2270));
    if (Services.SetErrorDialogResources) Services.SetErrorDialogResources();
}

// ---- Start-up finished --------------------------------------------------------------------------

void TQuarvoOM::SetStartupFinished()
{
    FStartupFinished = true;
    FStartupFailed = false;
    while (!FPendingFiles.empty()) {
        const QString file = FPendingFiles.front();
        FPendingFiles.pop_front();
        OpenFileAfterStartup(file);
    }
}

void TQuarvoOM::SetStartupFailed()
{
    FStartupFailed = true;
    while (!FPendingFiles.empty()) {
        const QString file = FPendingFiles.front();
        FPendingFiles.pop_front();
        ShowMessageDlgResFmt(1044, {file}, mtError, 2355);
    }
}

void TQuarvoOM::OpenFileAfterStartup(const QString& FileName)
{
    BringApplicationToFront();
    if (!PostQuarvoMainMessage(16, 0, FileName)) HandleMainMessage({16, 0, FileName});
}

// ---- Trees --------------------------------------------------------------------------------------

TQuarvoTreeView* TQuarvoOM::TreeOfPage(int Index) const
{
    return Index == 0 ? DB_TreeView : (Index == 1 ? SY_TreeView : nullptr);
}

TQuarvoTreeView* TQuarvoOM::ActiveTree() const
{
    return TreeOfPage(MainPageControl->currentIndex());
}

bool TQuarvoOM::DatabasePageActive() const
{
    return MainPageControl->currentIndex() == 0;
}

QMenu* TQuarvoOM::PopupOfTree(const TQuarvoTreeView* Tree) const
{
    if (Tree && Tree == DB_TreeView) return DB_PopupMenu;
    if (Tree && Tree == SY_TreeView) return SY_PopupMenu;
    return nullptr;
}

TYOM_Elementar* TQuarvoOM::NodeOfItem(const QTreeWidgetItem* Item) const
{
    return dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(Item));
}

TYOM_Elementar* TQuarvoOM::SelectedNode() const
{
    const TQuarvoTreeView* tree = ActiveTree();
    return tree ? NodeOfItem(tree->currentItem()) : nullptr;
}

QPoint TQuarvoOM::YOM_GetSelNodePos() const
{
    const TQuarvoTreeView* tree = ActiveTree();
    return tree ? tree->SelectedNodeMethodPosition() : QPoint(-1, -1);
}

void TQuarvoOM::YOM_SetFocus()
{
    if (!ObjectPanelVisible()) return;
    if (TQuarvoTreeView* tree = ActiveTree()) tree->setFocus();
}

void TQuarvoOM::YOM_TreeViewOnChange(TQuarvoTreeView* Tree)
{
    TQuarvoMethods* methods = Methods();
    if (!methods || Tree != ActiveTree() || methods->YOMInNodeChange) return;
    methods->YOMInNodeChange = true;
    try {
        YOM_ShowMethods();
        methods->TreeViewChange(NodeOfItem(Tree->currentItem()));
        if (methods->YOMRightMouseClick) {
            methods->YOMRightMouseClick = false;
            if (QMenu* popup = PopupOfTree(Tree)) PopupMenu(*popup, methods->YOMRightMousePos);
        }
    } catch (...) {
        methods->TreeViewChangeException();
        methods->YOMInNodeChange = false;
        throw;
    }
    methods->YOMInNodeChange = false;
}

void TQuarvoOM::YOM_TreeViewOnExpanding(QTreeWidgetItem* Item, bool& AllowExpansion)
{
    TYOM_Elementar* node = NodeOfItem(Item);
    if (!node || FInTreeViewOnExpanding) {
        AllowExpansion = true;
        return;
    }
    FInTreeViewOnExpanding = true;
    try {
        AllowExpansion = false;
        node->TreeViewUI_HandleExpandingEvent(AllowExpansion);
        node->GetMethodList();
        node->GetPluginMethodList();
        YOM_ShowMethods();
    } catch (...) {
        FInTreeViewOnExpanding = false;
        throw;
    }
    FInTreeViewOnExpanding = false;
}

bool TQuarvoOM::YOM_TreeViewRightMouseDown(TQuarvoTreeView* Tree, QPoint At)
{
    QTreeWidgetItem* item = Tree->itemAt(At);
    if (!item) return false;
    const QPoint global = Tree->viewport()->mapToGlobal(At);
    TQuarvoMethods* methods = Methods();
    if (item == Tree->currentItem()) {
        if (QMenu* popup = PopupOfTree(Tree)) PopupMenu(*popup, global);
        return true;
    }
    if (methods && !methods->CheckAllowChange(true, true)) return true;
    if (methods) {
        methods->YOMRightMouseClick = true;
        methods->YOMRightMousePos = global;
    }
    Tree->setCurrentItem(item);
    if (methods) methods->YOMRightMouseClick = false;
    return true;
}

bool TQuarvoOM::YOM_PageChanging()
{
    if (!DB_TreeView || !SY_TreeView) return false;
    TQuarvoMethods* methods = Methods();
    return !methods || methods->CheckAllowChange(true, true);
}

bool TQuarvoOM::SetActivePage(int Index)
{
    if (Index == MainPageControl->currentIndex()) return true;
    if (!YOM_PageChanging()) return false;
    MainPageControl->setCurrentIndex(Index);
    return true;
}

void TQuarvoOM::YOM_PageChanged()
{
    FLastPage = MainPageControl->currentIndex();
    if (TQuarvoTreeView* tree = ActiveTree()) YOM_TreeViewOnChange(tree);
}

// ---- Method list --------------------------------------------------------------------------------

bool TQuarvoOM::CanStartEntry(const TY3_Method& Method) const
{
    return FHandler && Handler()->CanStartMethod(Method.MethodIdent);
}

void TQuarvoOM::YOM_ShowMethods()
{
    TQuarvoTreeView* tree = ActiveTree();
    TYOM_Elementar* node = SelectedNode();
    if (!tree || !node) return;
    node->GetMethodList();
    node->GetPluginMethodList();
    const TY3_MethodList* list = node->MethodList();
    const TQuarvoImageList& methodImages = QuarvoImages(qil_Methods);
    const TQuarvoImageList& popupImages = QuarvoImages(qil_Properties);

    MethodListView->setUpdatesEnabled(false);
    MethodListView->clear();
    QMenu* popup = PopupOfTree(tree);
    popup->clear();
    const int count = list ? list->Count() : 0;
    auto addPopupItem = [&](int Index, const TY3_Method& Method) {
        QAction* action =
            popup->addAction(QString(Method.MethodName).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        action->setObjectName(QStringLiteral("Popup%1").arg(Index));
        int image = Method.PopupImage;
        if (image == -1 && Handler())
            if (const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(Method.MethodIdent))
                image = ref->PopupImage;
        if (image >= 0) action->setIcon(popupImages.Icon(image));
        action->setEnabled(CanStartEntry(Method));
        connect(action, &QAction::triggered, this, [this, Index] { YOM_PopupClick(Index); });
    };
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType != MCT_Icon || !m.MethodYOMVisible) continue;
        auto* item = new QListWidgetItem(methodImages.Icon(m.MethodImage), m.MethodName);
        item->setData(Qt::UserRole, i);
        item->setSizeHint(MethodListView->gridSize());
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (!CanStartEntry(m)) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        MethodListView->addItem(item);
    }
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType == MCT_Popup && m.MethodYOMVisible) addPopupItem(i, m);
    }
    bool separated = popup->actions().isEmpty();
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType != MCT_Icon || !m.MethodYOMVisible) continue;
        if (!separated) {
            popup->addSeparator()->setObjectName(QStringLiteral("Popup%1").arg(PopupSeparatorIndex));
            separated = true;
        }
        addPopupItem(i, m);
    }
    MethodListView->setUpdatesEnabled(true);
    const bool graphic = !node->IsHiddenMethod(CWT_GrfMain);
    TB_Graph->setVisible(graphic);
    TB_QV->setVisible(graphic);
}

void TQuarvoOM::YOM_MethodListDblClick(QListWidgetItem* Item)
{
    TYOM_Elementar* node = SelectedNode();
    if (!Item || !node || !node->MethodList() || !(Item->flags() & Qt::ItemIsEnabled)) return;
    const int index = Item->data(Qt::UserRole).toInt();
    if (index < 0 || index >= node->MethodList()->Count()) return;
    const TY3_Method& m = *node->MethodList()->At(index);
    const QRect r = MethodListView->visualItemRect(Item);
    const QPoint at = MethodListView->viewport()->mapToGlobal(r.bottomRight());
    YOM_StartMethod(m.MethodIdent, m.GlobalMethodIndex, at, ewpt_TopLeft, {}, m.MethodParams.get());
}

void TQuarvoOM::YOM_PopupClick(int Index)
{
    if (Services.ActionRunning && Services.ActionRunning()) return;
    TYOM_Elementar* node = SelectedNode();
    if (!node || !node->MethodList() || Index < 0 || Index >= node->MethodList()->Count()) return;
    const TY3_Method& m = *node->MethodList()->At(Index);
    YOM_StartMethod(m.MethodIdent, m.GlobalMethodIndex, YOM_GetSelNodePos(), ewpt_TopLeft, {},
                    m.MethodParams.get());
}

bool TQuarvoOM::YOM_StartMethod(TMethodIdent AType, qint32 AGlbIndex, QPoint APos, TEW_PosType APosType,
                                const std::function<void(TQuarvoMethodForm*)>& OnCreate,
                                TY_Quarvo* MethodParams)
{
    if (!Handler()) return false;
    bool started = false;
    if (const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(AType)) {
        TQuarvoTreeView* tree = ref->MethodTree == MTT_DB    ? DB_TreeView
                                : ref->MethodTree == MTT_SYS ? SY_TreeView
                                                             : ActiveTree();
        TYOM_Elementar* node = tree ? NodeOfItem(tree->currentItem()) : nullptr;
        started = Handler()->ShowQuarvoMethod(AType, AGlbIndex, APos, APosType, node, OnCreate,
                                              MethodParams) != nullptr;
    }
    YOM_ShowMethods();
    return started;
}

void TQuarvoOM::ExpandDatabaseRoot()
{
    if (FDatabases && FDatabases->TreeViewUI_HasConnection()) FDatabases->TreeViewUI_ExpandNode(false);
}

TQuarvoMethodForm* TQuarvoOM::TB_StartAnTool(TMethodIdent AType,
                                             const std::function<void(TQuarvoMethodForm*)>& OnCreate)
{
    if (!Handler()) return nullptr;
    ExpandDatabaseRoot();
    TYOM_Elementar* node = DB_TreeView ? NodeOfItem(DB_TreeView->currentItem()) : nullptr;
    return Handler()->ShowQuarvoMethod(AType, -1, QPoint(-1, -1), ewpt_Ignore, node, OnCreate);
}

void TQuarvoOM::TB_StartClick()
{
    if (!FStartupFinished) return;
    TQuarvoTreeView* tree = ActiveTree();
    if (!tree) return;
    tree->setFocus();
    if (TYOM_Elementar* root = MainPageControl->currentIndex() == 0 ? static_cast<TYOM_Elementar*>(FDatabases)
                                                                    : static_cast<TYOM_Elementar*>(FSystem))
        if (root->TreeViewUI_HasConnection()) root->TreeViewUI_ExpandNode(false);
    if (FDatabases) FDatabases->CheckAutoOpenDatabases();
}

void TQuarvoOM::YOM_LoadGraphicFile(const QString& FileName)
{
    if (!Handler()) return;
    ExpandDatabaseRoot();
    if (TQuarvoMethodForm* open = Methods()->FindMethodForm(CWT_GrfMain)) {
        if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(open)) {
            g->ShowDetailView();
            g->LoadGraphicFile(FileName);
        }
        return;
    }
    YOM_StartMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, [FileName](TQuarvoMethodForm* Form) {
        if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(Form)) g->SetStartWithQV(false);
        if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(Form)) g->SetLoadOnStartFile(FileName);
    });
}

// ---- Active-method strip ------------------------------------------------------------------------

void TQuarvoOM::YOM_RefreshActiveMethodList()
{
    TQuarvoMethods* methods = Methods();
    MethodIconPanel->hide();
    for (QWidget* child : MethodIconPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    if (!methods) return;
    methods->ActiveNoModalMethods.clear();
    const TQuarvoImageList& methodImages = QuarvoImages(qil_Methods);
    int slot = 0;
    for (TQuarvoMethodForm* form : methods->OpenForms()) {
        const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(form->MIdent);
        if (!ref || (ref->MethodShowType != CWS_NoModal && ref->MethodShowType != CWS_NoModalObj)) continue;
        const int ident = int(form->MIdent);
        const int x = StripSlotWidth * slot;
        methods->ActiveNoModalMethods << QString::number(ident);

        auto* frame = new QFrame(MethodIconPanel);
        frame->setObjectName(QStringLiteral("Highlight%1").arg(ident));
        frame->setProperty("tag", ident);
        frame->setGeometry(x + 5, 0, 76, 52);
        // A palette, not a style sheet: the strip is rebuilt on every node change.
        frame->setFrameShape(QFrame::Box);
        QPalette framePalette = frame->palette();
        framePalette.setColor(QPalette::WindowText, WindowsColor(16240293));
        frame->setPalette(framePalette);
        frame->setVisible(form->MethodVisible());

        auto* button = new QToolButton(MethodIconPanel);
        button->setObjectName(QStringLiteral("MethodButton%1").arg(ident));
        button->setProperty("tag", ident);
        button->setAutoRaise(true);
        button->setGeometry(x + 6, 1, 50, 50);
        button->setIconSize(QSize(48, 48));
        button->setToolTip(form->windowTitle());
        if (ref->MethodImage != -1) button->setIcon(methodImages.Icon(ref->MethodImage));
        connect(button, &QToolButton::clicked, this, [this, ident] { YOM_ActiveMethodClick(ident); });

        auto* close = new QToolButton(MethodIconPanel);
        close->setObjectName(QStringLiteral("MethodClose%1").arg(ident));
        close->setProperty("tag", -ident);
        close->setAutoRaise(true);
        close->setGeometry(x + 59, 1, 18, 18);
        close->setToolTip(GetResString(3195));
        close->setIcon(QuarvoGlyphPairIcon(38));
        connect(close, &QToolButton::clicked, this, [this, ident] { YOM_ActiveMethodClick(-ident); });
        ++slot;
    }
    if (slot == 0) {
        BT_CloseAllMethods->setEnabled(false);
    } else {
        MethodIconPanel->setGeometry(MethodIconPanel->x(), 0, StripSlotWidth * slot + 5, 52);
        MethodIconPanel->show();
        BT_CloseAllMethods->setEnabled(true);
    }
    YOM_CheckIconScoller();
}

void TQuarvoOM::YOM_CheckIconScoller()
{
    QWidget* strip = MethodIconPanel;
    const int bound = PNMethodScrollBound->width();
    if (strip->x() + strip->width() < 10) strip->move(0, strip->y());
    const bool scroll = strip->width() > bound || strip->x() < 0;
    BTMethLeft->setVisible(scroll);
    BTMethRight->setVisible(scroll);
    BTMethLeft->setEnabled(strip->x() + strip->width() > bound);
    BTMethRight->setEnabled(strip->x() < 0);
}

void TQuarvoOM::YOM_ScrollStrip(int Delta)
{
    MethodIconPanel->move(MethodIconPanel->x() + Delta, MethodIconPanel->y());
    YOM_CheckIconScoller();
}

void TQuarvoOM::YOM_ActiveMethodClick(int Tag)
{
    if (Tag < 0) {
        PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, -Tag);
        return;
    }
    TQuarvoMethods* methods = Methods();
    TQuarvoMethodForm* form = methods ? methods->FindMethodForm(TMethodIdent(Tag)) : nullptr;
    if (!form || form->MethodVisible()) return;
    const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(form->MIdent);
    const int page = !ref || ref->MethodTree == MTT_Act ? -1 : (ref->MethodTree == MTT_DB ? 0 : 1);
    if (page < 0 || page == MainPageControl->currentIndex()) {
        form->BringMeToFront();
        return;
    }
    if (!YOM_PageChanging()) return;
    FInPageChange = true;
    MainPageControl->setCurrentIndex(page);
    FInPageChange = false;
    form->BringMeToFront();
    YOM_PageChanged();
}

void TQuarvoOM::YOM_HighlightActiveMethod(TMethodIdent Ident)
{
    for (QFrame* frame : MethodIconPanel->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (frame->objectName().startsWith(QStringLiteral("Highlight")))
            frame->setVisible(frame->property("tag").toInt() == int(Ident));
}

void TQuarvoOM::YOM_ShowF8ActiveMethod(bool Previous)
{
    TQuarvoMethods* methods = Methods();
    if (!methods) return;
    const int current = methods->CurrentActiveNoModalMethodIndex();
    const int count = methods->ActiveNoModalMethods.size();
    if (current < 0 || count == 0) return;
    const int next = Previous ? (current - 1 + count) % count : (current + 1) % count;
    YOM_ActiveMethodClick(methods->ActiveNoModalMethods.at(next).toInt());
}

void TQuarvoOM::BT_CloseAllMethodsClick()
{
    TQuarvoMethods* methods = Methods();
    if (!methods) return;
    try {
        methods->TryCloseAllQuarvoMethods();
    } catch (...) {
        YOM_ShowMethods();
        YOM_RefreshActiveMethodList();
        throw;
    }
    YOM_ShowMethods();
    YOM_RefreshActiveMethodList();
}

// ---- Panels -------------------------------------------------------------------------------------

bool TQuarvoOM::ObjectPanelVisible() const
{
    return !PN_YOM_Right->isHidden();
}

bool TQuarvoOM::MethodListVisible() const
{
    return !PN_ML_Right->isHidden();
}

void TQuarvoOM::YOM_MinMaxMethodWindowState()
{
    BT_MaximizeMethodWindow->setEnabled(ObjectPanelVisible() || MethodListVisible());
    BT_MinimizeMethodWindow->setEnabled(!ObjectPanelVisible() || !MethodListVisible());
}

void TQuarvoOM::YOM_ShowYOM()
{
    if (ObjectPanelVisible()) return;
    PN_YOM_Left->hide();
    PN_YOMObjects->setFixedWidth(SavedPNYOMSize);
    SplitterObjectsMethods->show();
    PN_YOM_Right->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideYOM()
{
    if (!ObjectPanelVisible()) return;
    PN_YOM_Right->hide();
    PN_YOMObjects->setFixedWidth(CollapsedPanelWidth);
    PN_YOM_Left->show();
    SplitterObjectsMethods->hide();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_ShowMethodList()
{
    if (MethodListVisible()) return;
    PN_ML_Left->hide();
    PN_YOMMethods->setFixedWidth(SavedPNMethodSize);
    PN_MethodActiveLeft->show();
    PN_ML_Right->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideMethodList()
{
    if (!MethodListVisible()) return;
    SavedPNMethodSize = PN_YOMMethods->width();
    PN_ML_Right->hide();
    PN_MethodActiveLeft->hide();
    PN_YOMMethods->setFixedWidth(CollapsedPanelWidth);
    PN_ML_Left->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideFull()
{
    if (!ObjectPanelVisible() && !MethodListVisible()) return;
    YOM_CloseMode = false;
    YOM_HideYOM();
    YOM_HideMethodList();
}

void TQuarvoOM::YOM_ShowFull()
{
    YOM_ShowYOM();
    YOM_ShowMethodList();
    YOM_CloseMode = true;
}

void TQuarvoOM::YOM_F9()
{
    const bool o = ObjectPanelVisible();
    const bool m = MethodListVisible();
    if (o && m) {
        YOM_HideMethodList();
        YOM_CloseMode = true;
    } else if (o) {
        if (YOM_CloseMode) {
            YOM_HideYOM();
            YOM_CloseMode = false;
        } else {
            YOM_ShowMethodList();
            YOM_CloseMode = true;
        }
    } else if (!m) {
        YOM_ShowYOM();
        YOM_CloseMode = false;
    } else if (YOM_CloseMode) {
        YOM_HideMethodList();
        YOM_CloseMode = false;
    } else {
        YOM_ShowYOM();
        YOM_CloseMode = true;
    }
}

// ---- Front, centre, closing ---------------------------------------------------------------------

void TQuarvoOM::BringApplicationToFront()
{
    // The window manager decides in the end; a Wayland compositor does not
    // let a window raise itself at another program's request.
    if (isMinimized() || isHidden()) showNormal();
    raise();
    activateWindow();
}

QPoint TQuarvoOM::GetCenterPos() const
{
    const QRect r = frameGeometry();
    return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
}

bool TQuarvoOM::FormCloseQuery()
{
    TQuarvoMethods* methods = Methods();
    bool allowed = true;
    if (methods) {
        try {
            allowed = methods->CheckAllowChange(true, true);
        } catch (...) {
            // A failing save must not lose the edits with the program.
            allowed = false;
            ShowException(std::current_exception());
        }
        if (allowed)
            for (TQuarvoMethodForm* form : methods->OpenForms())
                if (!form->CanDestroyMethod()) {
                    PostQuarvoMainMessage(QuarvoCodeStartMethod, qint64(form->MIdent));
                    allowed = false;
                    break;
                }
        if (allowed) {
            methods->CloseAllQuarvoMethods();
            YOM_RefreshActiveMethodList();
        }
    }
    if (!allowed) BringApplicationToFront();
    return allowed;
}

void TQuarvoOM::closeEvent(QCloseEvent* Event)
{
    if (FormCloseQuery())
        Event->accept();
    else
        Event->ignore();
}

void TQuarvoOM::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() && OnFormActivate) OnFormActivate();
}

void TQuarvoOM::ShowException(std::exception_ptr E)
{
    if (Services.ShowException)
        Services.ShowException(E);
    else
        QuarvoApplication::HandleException(E);
}

void TQuarvoOM::PopupMenu(QMenu& Menu, QPoint At)
{
    if (Services.PopupMenu)
        Services.PopupMenu(Menu, At);
    else
        Menu.popup(At);
}

// ---- The codes of the window message ------------------------------------------------------------

QString TQuarvoOM::ParamText(const TQuarvoMainMessage& Message) const
{
    if (const QString* text = std::any_cast<QString>(&Message.Payload)) return *text;
    return COMMethodParams;
}

QString TQuarvoOM::TakeSettingsValue(const QString& Ident) const
{
    const QString value = RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), Ident, QString());
    if (!value.isEmpty()) RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), Ident, QString());
    return value;
}

void TQuarvoOM::StartGraphicWithCallback(bool Section)
{
    const bool started =
        YOM_StartMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, [](TQuarvoMethodForm* F) {
            if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(F)) g->SetStartWithQV(false);
        });
    if (!started) return;
    if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(Methods()->FindMethodForm(CWT_GrfMain))) {
        if (Section)
            g->DoGeoProfil();
        else
            g->DoLageplan();
    }
}

void TQuarvoOM::HandleMainMessage(const TQuarvoMainMessage& Message)
{
    if (Message.Code < 0 || Message.Code >= int(FCodeTable.size())) return;
    const TCodeHandler& handler = FCodeTable[size_t(Message.Code)];
    if (!handler) return;
    try {
        handler(Message);
    } catch (...) {
        ShowException(std::current_exception());
    }
}

void TQuarvoOM::BuildCodeTable()
{
    auto& t = FCodeTable;
    auto ident = [](const TQuarvoMainMessage& M) { return TMethodIdent(M.Param); };
    auto open = [this](TMethodIdent Ident) -> TQuarvoMethodForm* {
        TQuarvoMethods* methods = Methods();
        return methods ? methods->FindMethodForm(Ident) : nullptr;
    };
    auto editor = [open]() { return dynamic_cast<IQuarvoBaseEditorTarget*>(open(CWT_BASEditor)); };
    auto graphic = [open]() { return dynamic_cast<IQuarvoGraphicWindowTarget*>(open(CWT_GrfMain)); };
    auto atNode = [this](TMethodIdent Ident, qint32 GlbIndex = -1) {
        return YOM_StartMethod(Ident, GlbIndex, YOM_GetSelNodePos(), ewpt_TopLeft);
    };
    auto startEditor = [this, atNode, editor](const TQuarvoMainMessage&) {
        atNode(CWT_BASEditor);
        if (IQuarvoBaseEditorTarget* e = editor()) {
            e->GenData_Editor();
            e->StartEdit();
            e->SetFocusToEditElement();
        }
    };
    auto refreshSystemNode = [this](const TY_ClassInfo& Class) {
        if (!FSystem) return;
        if (TYOM_Elementar* node = FSystem->GetSystemClass(Class); node && node != FSystem)
            node->Refresh(false, false);
    };

    t[1] = [this, ident](const TQuarvoMainMessage& M) {
        if (!Methods()) return;
        Methods()->CloseQuarvoMethod(ident(M));
        YOM_ShowMethods();
        YOM_RefreshActiveMethodList();
    };
    t[2] = [this, ident, atNode](const TQuarvoMainMessage& M) {
        atNode(ident(M));
        YOM_RefreshActiveMethodList();
    };
    t[3] = [this](const TQuarvoMainMessage& M) {
        if (M.Param == 1 && !DatabasePageActive()) return;
        if (M.Param == 2 && MainPageControl->currentIndex() != 1) return;
        YOM_SetFocus();
        YOM_ShowMethods();
    };
    t[4] = [this, ident](const TQuarvoMainMessage& M) {
        if (Methods()) Methods()->ObjDataChanged(ident(M));
    };
    t[5] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = SelectedNode(); node && Methods()) Methods()->YOMClassRemove(node);
    };
    t[6] = [this](const TQuarvoMainMessage&) { YOM_ShowMethods(); };
    t[8] = startEditor;
    t[11] = [this](const TQuarvoMainMessage&) { StartGraphicWithCallback(true); };
    t[12] = [this](const TQuarvoMainMessage&) { StartGraphicWithCallback(false); };
    t[16] = [this](const TQuarvoMainMessage& M) { YOM_LoadGraphicFile(ParamText(M)); };
    t[17] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString file = payload ? *payload : TakeSettingsValue(QStringLiteral("OpenFileName"));
        if (file.isEmpty()) return;
        if (FStartupFinished)
            OpenFileAfterStartup(file);
        else if (FStartupFailed)
            ShowMessageDlgResFmt(1044, {file}, mtError, 2355);
        else
            FPendingFiles.push_back(file);
    };
    t[19] = [this](const TQuarvoMainMessage&) { close(); };
    t[21] = [this](const TQuarvoMainMessage&) {
        if (DatabasePageActive() && Services.NewObjectFromBaseEditor) Services.NewObjectFromBaseEditor();
    };
    t[22] = [graphic](const TQuarvoMainMessage& M) {
        if (IQuarvoGraphicWindowTarget* g = graphic()) g->MsgFromPalette(M.Code, M.Param);
    };
    t[23] = [this](const TQuarvoMainMessage&) { BringApplicationToFront(); };
    t[26] = [editor](const TQuarvoMainMessage&) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Action_CallMOSN2Addressen();
    };
    t[28] = [this](const TQuarvoMainMessage&) { Init_RebuildMethodClasses(); };
    t[30] = [atNode](const TQuarvoMainMessage&) { atNode(CWT_ADCManager); };
    t[33] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.CheckStartUpMethods) StartupHooks.CheckStartUpMethods();
    };
    t[35] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoShutDown) StartupHooks.DoShutDown();
    };
    t[36] = [graphic](const TQuarvoMainMessage&) {
        if (IQuarvoGraphicWindowTarget* g = graphic()) g->ChangeQUARDEFSign();
    };
    t[41] = startEditor;
    t[42] = [this](const TQuarvoMainMessage&) {
        if (Services.ToggleHelpDialog) Services.ToggleHelpDialog();
    };
    t[43] = [this](const TQuarvoMainMessage& M) {
        const QString params = ParamText(M);
        ExpandDatabaseRoot();
        QCoreApplication::processEvents();
        YOM_StartMethod(CWT_MESEditor, -1, QPoint(-1, -1), ewpt_Ignore, [params](TQuarvoMethodForm* F) {
            if (auto* e = dynamic_cast<IQuarvoMesEditorTarget*>(F)) {
                e->SetNoYOMSmpidMode();
                e->LoadStartParams(params);
            }
        });
    };
    t[45] = [this](const TQuarvoMainMessage& M) {
        const QString params = ParamText(M);
        ExpandDatabaseRoot();
        YOM_StartMethod(CWT_MesAutoImport, -1, QPoint(-1, -1), ewpt_Ignore, [params](TQuarvoMethodForm* F) {
            if (auto* e = dynamic_cast<IQuarvoMesAutoImportTarget*>(F)) e->SetParams(params);
        });
    };
    t[47] = [this](const TQuarvoMainMessage&) { YOM_RefreshActiveMethodList(); };
    t[48] = [this, ident](const TQuarvoMainMessage& M) {
        if (!Methods()) return;
        Methods()->TryCloseQuarvoMethod(ident(M), false);
        QCoreApplication::processEvents();
        YOM_ShowMethods();
    };
    t[49] = [this, ident](const TQuarvoMainMessage& M) { YOM_HighlightActiveMethod(ident(M)); };
    t[57] = [this, atNode](const TQuarvoMainMessage& M) {
        atNode(CWT_ExecutePIFunc, qint32(M.Param));
        YOM_RefreshActiveMethodList();
    };
    t[59] = [editor](const TQuarvoMainMessage& M) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Editor_SetExternalCOMEditor(M.Param);
    };
    t[61] = [open](const TQuarvoMainMessage&) {
        TQuarvoMethodForm* form = open(CWT_MESEditor);
        auto* e = dynamic_cast<IQuarvoMesEditorTarget*>(form);
        if (!e || !e->IsNoYOMSmpidMode()) return;
        form->YOMEvent_RemoveObject();
        form->ClearMethod();
    };
    t[62] = [this](const TQuarvoMainMessage&) {
        if (Services.TrySelectDocEntry) Services.TrySelectDocEntry();
        if (StartupHooks.CheckStartUpMethods) StartupHooks.CheckStartUpMethods();
    };
    t[63] = [this](const TQuarvoMainMessage&) { YOM_HideFull(); };
    t[64] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ProjectConvertDB"));
        if (name.isEmpty() || !FDatabases || !Services.AddDatabaseByName) return;
        const int index = Services.AddDatabaseByName(name);
        if (index >= 0) FDatabases->AddNewDB(index);
    };
    t[65] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ProjectConvertDB"));
        if (name.isEmpty() || !FDatabases) return;
        if (TYOMDB_Database* node = FDatabases->FindDatabaseByName(name)) node->Close();
    };
    t[66] = [refreshSystemNode](const TQuarvoMainMessage&) {
        refreshSystemNode(TYOMSY_Dictionaries::QClass);
    };
    t[67] = [editor](const TQuarvoMainMessage&) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Action_EditSave();
    };
    t[68] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoFinishOnlineUpdate) StartupHooks.DoFinishOnlineUpdate();
    };
    t[69] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = SelectedNode()) node->Refresh(true, false);
    };
    t[70] = [refreshSystemNode](const TQuarvoMainMessage&) {
        refreshSystemNode(TYOMSY_Dictionaries::QClass);
        refreshSystemNode(TYOMSY_DataTypes::QClass);
        refreshSystemNode(TYOMSY_ObjectTypes::QClass);
    };
    t[74] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoOnlineUpdate) StartupHooks.DoOnlineUpdate();
    };
    t[81] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = DB_TreeView ? NodeOfItem(DB_TreeView->currentItem()) : nullptr)
            node->CloseCurrentDatabase();
    };
    t[82] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.InstallLoctypesUpdate) StartupHooks.InstallLoctypesUpdate();
    };
    t[83] = [this](const TQuarvoMainMessage& M) {
        if (Services.ShowHelpDialog) Services.ShowHelpDialog(qint32(M.Param));
    };
    t[85] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ObjectTypeUpdatesDB"));
        YOM_StartMethod(CWT_ObjectTypeUpdatesDB, -1, GetCenterPos(), ewpt_Center,
                        [name](TQuarvoMethodForm* F) {
                            if (auto* u = dynamic_cast<IQuarvoObjectTypeUpdatesTarget*>(F))
                                u->SetForceDatabaseName(name);
                        });
    };
}

bool TQuarvoOM::HandleExternalRequest(int Code, const QString& Payload)
{
    switch (Code) {
    case 23: HandleMainMessage({Code, 0, {}}); return true;
    case 17: {
        // Only an existing graphic file of the program's own kinds.
        const QFileInfo file(Payload);
        const QString suffix = file.suffix().toUpper();
        if (Payload.isEmpty() || !file.isFile() ||
            (suffix != QStringLiteral("YLO") && suffix != QStringLiteral("YGF") &&
             suffix != QStringLiteral("YLL")))
            return false;
        HandleMainMessage({Code, 0, file.absoluteFilePath()});
        return true;
    }
    case 60:
        // The method request of a second start: nothing carries it out.
        return true;
    case 64:
    case 65:
        if (Payload.isEmpty() || Payload.size() > 255) return false;
        HandleMainMessage({Code, 0, Payload});
        return true;
    default: return false;
    }
}

// ---- Files dropped ------------------------------------------------------------------------------

void TQuarvoOM::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(Event);
}

void TQuarvoOM::dropEvent(QDropEvent* Event)
{
    if (!Event->mimeData()->hasUrls()) {
        QMainWindow::dropEvent(Event);
        return;
    }
    Event->acceptProposedAction();
    YOM_CheckDragDropFromExplorer(*Event->mimeData());
}

void TQuarvoOM::YOM_CheckDragDropFromExplorer(const QMimeData& Data)
{
    TYOMDB_Database* added = nullptr;
    for (const QUrl& url : Data.urls()) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        const QFileInfo info(file);
        const QString suffix = info.suffix().toUpper();
        if (suffix == QStringLiteral("MDB") || suffix == QStringLiteral("ACCDB")) {
            if (!FDatabases || !Services.UserDatabasesAllowed || !Services.UserDatabasesAllowed() ||
                !Services.AddAccessDatabase)
                continue;
            // A "\" would make the name a path of settings keys.
            QString name = info.completeBaseName().replace(QLatin1Char('\\'), QLatin1Char('_'));
            const QStringList names = Services.DatabaseNames ? Services.DatabaseNames() : QStringList();
            const QString base = name;
            for (int n = 1; names.contains(name, Qt::CaseInsensitive); ++n)
                name = QStringLiteral("%1 [%2]").arg(base).arg(n);
            const int index = Services.AddAccessDatabase(name, file);
            if (index < 0) continue;
            if (TYOMDB_Database* node = FDatabases->AddNewDB(index)) added = node;
        } else if (suffix == QStringLiteral("YLO") || suffix == QStringLiteral("YGF") ||
                   suffix == QStringLiteral("YLL")) {
            YOM_LoadGraphicFile(file);
        }
    }
    if (added && added->TreeViewUI_HasConnection()) {
        added->TreeViewUI_SelectNode();
        added->TreeViewUI_ExpandNode(false);
    }
}

// ---- Keys, mouse and the controls' events ------------------------------------------------------

bool TQuarvoOM::HandlePreviewKey(QKeyEvent& Event)
{
    const Qt::KeyboardModifiers mods =
        Event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (Event.key()) {
    case Qt::Key_F8: YOM_ShowF8ActiveMethod(mods & Qt::ControlModifier); return true;
    case Qt::Key_F9:
        if (mods & Qt::ControlModifier) {
            if (BT_MaximizeMethodWindow->isEnabled())
                YOM_HideFull();
            else
                YOM_ShowFull();
        } else {
            YOM_F9();
        }
        return true;
    case Qt::Key_I:
        if (mods != Qt::AltModifier) return false;
        InfoMenuInfoToClick();
        return true;
    case Qt::Key_S:
        if (mods != Qt::AltModifier) return false;
        InfoMenuLogClick();
        return true;
    default: return false;
    }
}

void TQuarvoOM::keyPressEvent(QKeyEvent* Event)
{
    // F1 arrives here when no embedded window took it.
    if (Event->key() == Qt::Key_F1 && !(Event->modifiers() & Qt::ControlModifier)) {
        if (Event->modifiers() & Qt::AltModifier) {
            if (Services.ToggleHelpDialog) Services.ToggleHelpDialog();
        } else if (TQuarvoMethods* methods = Methods()) {
            methods->CallHelp();
        }
        Event->accept();
        return;
    }
    QMainWindow::keyPressEvent(Event);
}

void TQuarvoOM::keyReleaseEvent(QKeyEvent* Event)
{
    // A key released elsewhere in the window goes to the window of the
    // method area too; one that came from there (or comes back from there
    // unhandled) does not go round again.
    TQuarvoMethods* methods = Methods();
    TQuarvoMethodForm* shown = methods ? methods->ShownMethodForm() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    const bool fromShown = shown && focus && (focus == shown || shown->isAncestorOf(focus));
    if (shown && !fromShown && !FInKeyForward) {
        FInKeyForward = true;
        const bool handled = methods->KeyUp(*Event);
        FInKeyForward = false;
        if (handled) return;
    }
    QMainWindow::keyReleaseEvent(Event);
}

bool TQuarvoOM::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* widget = qobject_cast<QWidget*>(Watched);
    const bool mine = widget && (widget == this || isAncestorOf(widget));
    switch (Event->type()) {
    case QEvent::KeyPress:
        // The window previews the keys of every child: the first delivery of
        // the event (to the focused child, or to the window itself).
        if (mine && (widget == QApplication::focusWidget() || widget == this) &&
            HandlePreviewKey(*static_cast<QKeyEvent*>(Event)))
            return true;
        break;
    case QEvent::Wheel:
        if (mine && Methods()) {
            auto* wheel = static_cast<QWheelEvent*>(Event);
            if (wheel->timestamp() != 0 && wheel->timestamp() == FLastWheelTimestamp) break;
            FLastWheelTimestamp = wheel->timestamp();
            TQuarvoMethodForm* shown = Methods()->ShownMethodForm();
            if (!shown || wheel->angleDelta().y() == 0) break;
            bool handled = false;
            const QPoint at = wheel->globalPosition().toPoint();
            if (wheel->angleDelta().y() > 0)
                shown->HandleMouseWheelUp(wheel->modifiers(), at, handled);
            else
                shown->HandleMouseWheelDown(wheel->modifiers(), at, handled);
            if (handled) return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        for (TQuarvoTreeView* tree : {DB_TreeView, SY_TreeView})
            if (tree && Watched == tree->viewport() && mouse->button() == Qt::RightButton)
                return YOM_TreeViewRightMouseDown(tree, mouse->position().toPoint());
        if (Watched == MainPageControl->tabBar() && mouse->button() == Qt::LeftButton) {
            const int index = MainPageControl->tabBar()->tabAt(mouse->position().toPoint());
            if (index >= 0 && index != MainPageControl->currentIndex() && !YOM_PageChanging()) return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (widget && (widget == PN_YOM_Left || widget->parentWidget() == PN_YOM_Left) &&
            widget != BT_ShowYOM) {
            YOM_ShowYOM();
            return true;
        }
        if (widget && (widget == PN_ML_Left || widget->parentWidget() == PN_ML_Left) &&
            widget != BT_ShowMethodList) {
            YOM_ShowMethodList();
            return true;
        }
        if (Watched == HLbFile) {
            PopupMenu(*FilePopup, HLbFile->mapToGlobal(QPoint(0, HLbFile->height())));
            return true;
        }
        break;
    case QEvent::ToolTip:
        for (TQuarvoTreeView* tree : {DB_TreeView, SY_TreeView})
            if (tree && Watched == tree->viewport()) {
                auto* help = static_cast<QHelpEvent*>(Event);
                QTreeWidgetItem* item = tree->itemAt(help->pos());
                TYOM_Elementar* node = NodeOfItem(item);
                tree->LastHintNode = item;
                if (node && !node->GetHint().isEmpty())
                    QToolTip::showText(help->globalPos(), node->GetHint(), tree->viewport());
                else
                    QToolTip::hideText();
                return true;
            }
        break;
    case QEvent::Enter:
        if (Watched == TB_Start) {
            const TYOM_Elementar* root = MainPageControl->currentIndex() == 0
                                             ? static_cast<const TYOM_Elementar*>(FDatabases)
                                             : static_cast<const TYOM_Elementar*>(FSystem);
            TB_Start->setProperty("imageIndex", root && !root->TreeViewUI_NodeIsExpanded() ? 1 : 0);
        }
        break;
    case QEvent::Leave:
        if (Watched == TB_Start) TB_Start->setProperty("imageIndex", 0);
        break;
    case QEvent::Resize:
        if (Watched == PNMethodScrollBound) {
            while (MethodIconPanel->x() < 0 &&
                   MethodIconPanel->x() + MethodIconPanel->width() + StripScrollStep <=
                       PNMethodScrollBound->width())
                MethodIconPanel->move(MethodIconPanel->x() + StripScrollStep, MethodIconPanel->y());
            YOM_CheckIconScoller();
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

// ---- Menus --------------------------------------------------------------------------------------

void TQuarvoOM::FillFileMenu()
{
    QMenu& menu = *FilePopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    const QStringList history = QuarvoConfig() ? QuarvoConfig()->ProjectHistoryList : QStringList();
    for (int n = 0; n < history.size(); ++n) {
        const QString entry = history.at(n);
        QAction* item = menu.addAction(
            images.Icon(99), QStringLiteral("%1 -  %2").arg(n + 1).arg(ParseHistoryEntry(entry).ProjectName));
        item->setObjectName(QStringLiteral("CmdFileHist%1").arg(n + 1));
        connect(item, &QAction::triggered, this, [this, entry] { FileMenuHistClick(entry); });
    }
    if (!history.isEmpty()) menu.addSeparator()->setObjectName(QStringLiteral("CmdFileHistBreak"));

    const TResourceLanguage current = CurrentResourceLanguage();
    QMenu* languages = menu.addMenu(
        images.Icon(369), GetResString(4319) + QStringLiteral(" (") +
                              GetResString(TYClass_StringResources::GetLanguageNameResourceID(current)) +
                              QStringLiteral(")"));
    languages->menuAction()->setObjectName(QStringLiteral("CmdFileLanguage"));
    for (int i = 0; i <= 15; ++i) {
        const auto language = TResourceLanguage(i);
        if (i > ystr_swedish || !(QuarvoUILanguages & ResourceLanguageBit(language))) continue;
        QAction* item =
            languages->addAction(images.Icon(TYClass_StringResources::GetLanguageImageIndex(language)),
                                 GetResString(TYClass_StringResources::GetLanguageNameResourceID(language)));
        item->setObjectName(QStringLiteral("CmdFileLanguage%1").arg(i));
        item->setCheckable(true);
        item->setChecked(language == current);
        connect(item, &QAction::triggered, this, [this, language] { FileMenuLanguageClick(language); });
    }
    menu.addSeparator();
    if (const TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems(); holder && holder->GetUnitSystems()) {
        const TYClass_UnitSystems* systems = holder->GetUnitSystems();
        QMenu* units = menu.addMenu(images.Icon(205), GetResString(8385));
        units->menuAction()->setObjectName(QStringLiteral("CmdUnitSystems"));
        const QString current = CurrentUserUnitSystem();
        for (int i = 0; i < systems->Count(); ++i) {
            const TYClass_UnitSystem* system = systems->System(i);
            if (!system || !system->CanSelect()) continue;
            QAction* item = units->addAction(QStringLiteral("&") + system->CurrentName());
            item->setObjectName(QStringLiteral("CmdUnitSystem%1").arg(i));
            item->setCheckable(true);
            item->setChecked(system->GUID() == current);
            connect(item, &QAction::triggered, this, [this, i] { FileMenuUnitSystemClick(i); });
        }
        menu.addSeparator();
    }
    QAction* help = menu.addAction(images.Icon(177), GetResString(3447) + QStringLiteral(" Quarvo..."));
    help->setObjectName(QStringLiteral("CmdFileHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] {
        if (TQuarvoMethods* methods = Methods()) methods->CallHelp();
    });
    menu.addSeparator()->setObjectName(QStringLiteral("CmdFileHelpBreak"));
    QAction* exit = menu.addAction(images.Icon(256), GetResString(1665).section(QLatin1Char('\t'), 0, 0));
    exit->setObjectName(QStringLiteral("CmdFileClose"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void TQuarvoOM::FillInfoMenu()
{
    QMenu& menu = *InfoPopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    QAction* info =
        menu.addAction(images.Icon(95), GetResString(1697) + QStringLiteral(" ") + GetResString(1273) +
                                            QStringLiteral(" ") + windowTitle() + QStringLiteral("..."));
    info->setObjectName(QStringLiteral("CmdInfoToQuarvo"));
    info->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    connect(info, &QAction::triggered, this, &TQuarvoOM::InfoMenuInfoToClick);
    menu.addSeparator()->setObjectName(QStringLiteral("CmdInfoBreak"));
    const bool running = Services.SQLLogRunning && Services.SQLLogRunning();
    QAction* sql =
        menu.addAction(images.Icon(163), GetResString(running ? 3077 : 3076) + QStringLiteral("..."));
    sql->setObjectName(QStringLiteral("CmdInfoSQL"));
    sql->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(sql, &QAction::triggered, this, &TQuarvoOM::InfoMenuLogClick);
}

void TQuarvoOM::FillHelpMenu()
{
    QMenu& menu = *HelpPopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    QAction* own = menu.addAction(images.Icon(95), GetResString(3447) + QStringLiteral(" Quarvo..."));
    own->setObjectName(QStringLiteral("CmdHelpToQuarvo"));
    own->setShortcut(QKeySequence(Qt::Key_F1));
    connect(own, &QAction::triggered, this, [this] {
        if (TQuarvoMethods* methods = Methods()) methods->CallHelp();
    });
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        const QString file = solution->GetResources()->Text(7);
        QAction* item = menu.addAction(images.Icon(197), GetResString(3447) + QStringLiteral(" ") +
                                                             windowTitle() + QStringLiteral("..."));
        item->setObjectName(QStringLiteral("CmdHelpToSolution"));
        connect(item, &QAction::triggered, this,
                [file] { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
    }
}

void TQuarvoOM::FileMenuLanguageClick(TResourceLanguage Language)
{
    qint32 winID = 0;
    for (qint32 id = 1; id < 64 && !winID; ++id)
        if (TYClass_StringResources::GetQuarvoResourceLanguage(id) == Language) winID = id;
    if (!winID) return;
    TYClass_StringResources::SetUILanguage(winID);
    RegWriteInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), winID);
    TYClass_StringResources::LoadLocalizedFormatNames();
    TQuarvoMethods* methods = Methods();
    try {
        if (methods) methods->BeforeLanguageChanged();
        LocalizePlatformTexts();
    } catch (...) {
        if (methods) methods->AfterLanguageChanged();
        throw;
    }
    if (methods) methods->AfterLanguageChanged();
    if (OnLanguageChanged) OnLanguageChanged();
    Init_SetControlResources();
    if (DB_TreeView) DB_TreeView->TreeViewHandler()->RefreshNodeNames();
    if (SY_TreeView) SY_TreeView->TreeViewHandler()->RefreshNodeNames();
    if (methods) methods->LanguageChanged();
    YOM_ShowMethods();
    YOM_RefreshActiveMethodList();
}

void TQuarvoOM::FileMenuUnitSystemClick(int Index)
{
    TQuarvoMethods* methods = Methods();
    if (methods && !methods->CheckAllowChange(false, true)) return;
    const TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems();
    const TYClass_UnitSystems* systems = holder ? holder->GetUnitSystems() : nullptr;
    const QString guid = systems ? systems->GetUnitGUID(Index) : QString();
    SetCurrentUserUnitSystem(guid);
    RegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                   QStringLiteral("UnitSystem"), guid);
    if (methods) methods->UnitSystemChanged();
}

void TQuarvoOM::TB_ShowPNMethods()
{
    if (MethodListVisible()) return;
    YOM_ShowMethodList();
    resize(width() + PN_YOMMethods->width() - CollapsedPanelWidth, height());
}

void TQuarvoOM::TB_HidePNMethods()
{
    if (!MethodListVisible()) return;
    const int full = PN_YOMMethods->width();
    YOM_HideMethodList();
    resize(width() - full + CollapsedPanelWidth, height());
}

void TQuarvoOM::FileMenuHistClick(const QString& Entry)
{
    if (!FDatabases) return;
    const THistoryEntry entry = ParseHistoryEntry(Entry);
    ExpandDatabaseRoot();
    QCoreApplication::processEvents();
    TYOMDB_Database* database =
        entry.DatabaseName.isEmpty() ? nullptr : FDatabases->OpenDatabase(entry.DatabaseName);
    if (!database) {
        ShowMessageDlg(GetResStringFmt(2354, {entry.DatabaseName}), GetResString(2355), mtError);
        YOM_SetFocus();
        return;
    }
    TYOMDB_Project* project =
        entry.ProjectIdent.isEmpty() ? nullptr : database->ProjektNeeded(entry.ProjectIdent);
    if (!project) {
        ShowMessageDlg(GetResStringFmt(2356, {entry.ProjectName}), GetResString(2355), mtError);
        YOM_SetFocus();
        return;
    }
    if (project->TreeViewUI_HasConnection()) {
        project->TreeViewUI_SelectNode();
        project->TreeViewUI_ExpandNode(false);
        // The objects and measuring points below the project.
        for (int i = 0; i < project->Count(); ++i)
            if (auto* child = dynamic_cast<TYOM_Elementar*>(project->AtQuarvo(i));
                child && child->TreeViewUI_HasConnection() &&
                (child->NodeKind() == yomk_ObjectQuery || child->NodeKind() == yomk_MesQuery))
                child->TreeViewUI_ExpandNode(false);
    }
    YOM_SetFocus();
}

void TQuarvoOM::InfoMenuInfoToClick()
{
    ShowQuarvoInfoWindow(this);
}

void TQuarvoOM::InfoMenuLogClick()
{
    if (Services.SQLLogRunning && Services.SQLLogRunning()) {
        const QString file = Services.StopSQLLog ? Services.StopSQLLog() : QString();
        QStringList lines;
        QFile log(file);
        if (!file.isEmpty() && log.open(QIODevice::ReadOnly | QIODevice::Text))
            lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        if (Services.ShowProtokoll)
            Services.ShowProtokoll(lines, GetResString(6634), GetResStringColon(6634));
        return;
    }
    const int answer =
        AskMessageDlg(GetResString(5809) + QStringLiteral("\n\n") + GetResString(5810), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation);
    if (answer == mrYes && Services.StartSQLLog) Services.StartSQLLog();
}
