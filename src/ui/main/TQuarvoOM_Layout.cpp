// The controls of the main window: the object panel with the two tree pages
// and the tool panel, the method-list panel, the method area with the
// active-method strip, the menus, and what each button does.
#include "ui/main/TQuarvoOM.h"

#include "foundation/config/TYClass_SolutionDesign.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The parent owns the panel and deletes it. The object name lets code such as findChild or a style
// sheet address it.
QWidget* NamedPanel(QWidget* Parent, const QString& Name)
{
    auto* panel = new QWidget(Parent);
    panel->setObjectName(Name);
    return panel;
}

// A negative GlyphIndex gives a button without an icon, as BT_Filemenu uses it to show an arrow
// instead. The property is set in either case.
QToolButton* NamedButton(QWidget* Parent, const QString& Name, int GlyphIndex, QSize Size = QSize(18, 18))
{
    auto* button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setAutoRaise(true);
    button->setFixedSize(Size);
    // The picture check of the screenshots finds a button's glyph by it.
    button->setProperty("glyphIndex", GlyphIndex);
    if (GlyphIndex >= 0) {
        button->setIcon(QuarvoGlyphPairIcon(GlyphIndex));
        // The icon is never larger than 18 in either direction, nor larger than the button: a 25 x
        // 25 button gets 18 x 18, a strip arrow of 15 x 52 gets 15 x 18.
        button->setIconSize(QSize(qMin(Size.width(), 18), qMin(Size.height(), 18)));
    }
    return button;
}

QLabel* NamedLabel(QWidget* Parent, const QString& Name)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    QFont font = label->font();
    // The font is changed in a copy, so it has to be set back on the label to take effect.
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The narrow strip a hidden panel leaves behind: the button that shows the
// panel again and its image; clicks on the strip and the image reach the
// window's event filter, which opens the panel too.
QWidget* CollapsedPanel(QWidget* Parent, const QString& Name, const QString& ButtonName,
                        const QString& ImageName, int ImageIndex, int Width, QObject* ClickFilter,
                        QToolButton*& ShowButton)
{
    QWidget* panel = NamedPanel(Parent, Name);
    panel->setFixedWidth(Width);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    // Handed back through the reference parameter so that ConnectControls can connect it. It gets
    // no event filter, because its clicked signal does the work.
    ShowButton = NamedButton(panel, ButtonName, 22);
    auto* icon = NamedLabel(panel, ImageName);
    icon->setPixmap(QuarvoImages(qil_Properties).Pixmap(ImageIndex));
    // A filter sees only the events sent to the object it is installed on, so the image needs its
    // own beside the panel's. The window's filter accepts the strip and its direct children; an
    // image nested deeper would no longer open the panel.
    icon->installEventFilter(ClickFilter);
    layout->addWidget(ShowButton);
    layout->addWidget(icon);
    layout->addStretch(1);
    panel->installEventFilter(ClickFilter);
    return panel;
}

// Both steps are needed: a plain child widget does not paint its background by itself, so the
// palette colour alone would not show. Child widgets inherit the palette unless they set their
// own.
void SetWhite(QWidget* Widget)
{
    Widget->setAutoFillBackground(true);
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Widget->setPalette(palette);
}

// Dragged into the splitter between the object panel and the method list:
// the object panel follows within its limits.
class TSplitterGrip final : public QWidget {
public:
    // The grip knows nothing of the panel it resizes. It reports by how many pixels the pointer
    // moved, and the callback applies the limits.
    TSplitterGrip(QWidget* Parent, std::function<void(int)> Moved) : QWidget(Parent), FMoved(std::move(Moved))
    {
        setCursor(Qt::SplitHCursor);
        setFixedWidth(4);
    }

protected:
    // Global coordinates are used because the grip moves along with the panel edge; positions
    // relative to the grip would shift under the pointer during the drag.
    void mousePressEvent(QMouseEvent* Event) override { FStart = Event->globalPosition().toPoint().x(); }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        if (!(Event->buttons() & Qt::LeftButton)) return;
        const int x = Event->globalPosition().toPoint().x();
        // Reports the distance since the last event, not since the press. A press at 400 followed
        // by moves to 410 and 425 reports 10 and then 15. FStart advances even when the panel has
        // reached a limit, so the panel moves back as soon as the pointer turns round.
        FMoved(x - FStart);
        FStart = x;
    }

private:
    std::function<void(int)> FMoved;
    int FStart = 0;
};

}  // namespace

// The four areas are added to one horizontal layout, so the order of the calls is their order on
// the screen from left to right. ConnectControls has to come after the others, since it connects
// controls and menus that they create. Connecting late also keeps the currentChanged that
// QTabWidget emits for its first tab from reaching YOM_PageChanged while the window is still being
// built.
void TQuarvoOM::BuildLayout()
{
    PN_Window = NamedPanel(this, QStringLiteral("PN_Window"));
    setCentralWidget(PN_Window);
    auto* window = new QHBoxLayout(PN_Window);
    window->setContentsMargins(0, 2, 0, 0);
    window->setSpacing(0);
    BuildObjectPanel(*window);
    BuildSplitter(*window);
    BuildMethodListPanel(*window);
    BuildMethodArea(*window);
    BuildMenus();
    BuildStatusBar();
    ConnectControls();
    YOM_MinMaxMethodWindowState();
}

// The object panel: its heading with the file menu, the two tree pages, the
// tool panel with the start button, and the strip it leaves when hidden.
void TQuarvoOM::BuildObjectPanel(QHBoxLayout& Window)
{
    PN_YOMObjects = NamedPanel(PN_Window, QStringLiteral("PN_YOMObjects"));
    SetWhite(PN_YOMObjects);
    // With a fixed width the layout cannot stretch or squeeze the panel when the window is
    // resized; here only the splitter's callback changes it.
    PN_YOMObjects->setFixedWidth(ObjectPanelDefaultWidth);
    auto* objects = new QHBoxLayout(PN_YOMObjects);
    objects->setContentsMargins(0, 0, 0, 0);
    objects->setSpacing(0);
    PN_YOM_Right = NamedPanel(PN_YOMObjects, QStringLiteral("PN_YOM_Right"));
    auto* right = new QVBoxLayout(PN_YOM_Right);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    BuildObjectHeading(*right);
    BuildTreePages(*right);
    BuildToolPanel(*right);

    // The full panel and its strip share one layout. A hidden widget takes no room there, so
    // hiding one and showing the other swaps them without building anything anew.
    PN_YOM_Left = CollapsedPanel(PN_YOMObjects, QStringLiteral("PN_YOM_Left"), QStringLiteral("BT_ShowYOM"),
                                 QStringLiteral("Im_Obj"), 127, CollapsedPanelWidth, this, BT_ShowYOM);
    PN_YOM_Left->hide();
    objects->addWidget(PN_YOM_Right, 1);
    objects->addWidget(PN_YOM_Left);
    Window.addWidget(PN_YOMObjects);
}

void TQuarvoOM::BuildObjectHeading(QVBoxLayout& Right)
{
    auto* pageTop = NamedPanel(PN_YOM_Right, QStringLiteral("PN_PageControlTop"));
    pageTop->setFixedHeight(34);
    auto* pcTop = NamedPanel(pageTop, QStringLiteral("PNPCTop"));
    pcTop->setGeometry(0, 0, ObjectPanelDefaultWidth, 18);
    auto* pcTopLayout = new QHBoxLayout(pcTop);
    pcTopLayout->setContentsMargins(2, 0, 0, 0);
    pcTopLayout->setSpacing(2);
    HLbFile = NamedLabel(pcTop, QStringLiteral("HLbFile"));
    HLbFile->setCursor(Qt::PointingHandCursor);
    // A label has no clicked signal, so the window's event filter opens the file menu on a mouse
    // release over it. Label and button both start hidden.
    HLbFile->installEventFilter(this);
    HLbFile->hide();
    BT_Filemenu = NamedButton(pcTop, QStringLiteral("BT_Filemenu"), -1);
    // With an arrow type set, the button draws the arrow in place of an icon, which is why it is
    // created with glyph -1.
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
    Right.addWidget(pageTop);
}

void TQuarvoOM::BuildTreePages(QVBoxLayout& Right)
{
    MainPageControl = new QTabWidget(PN_YOM_Right);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    PageDatabases = NamedPanel(MainPageControl, QStringLiteral("PageDatabases"));
    PageSystem = NamedPanel(MainPageControl, QStringLiteral("PageSystem"));
    // The pages get only a layout without margins here; no tree is created in this step.
    for (QWidget* page : {PageDatabases, PageSystem}) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // The order of the tabs matters: the event filter takes index 0 for the databases page when it
    // chooses the root node for the start button. The captions are still empty at this point.
    MainPageControl->addTab(PageDatabases, QString());
    MainPageControl->addTab(PageSystem, QString());
    // currentChanged comes too late to refuse a change of page, so the filter watches the presses
    // on the tab bar and asks YOM_PageChanging first.
    MainPageControl->tabBar()->installEventFilter(this);
    Right.addWidget(MainPageControl, 1);
}

void TQuarvoOM::BuildToolPanel(QVBoxLayout& Right)
{
    ToolPanel = NamedPanel(PN_YOM_Right, QStringLiteral("ToolPanel"));
    ToolPanel->setFixedHeight(28);
    auto* tools = new QHBoxLayout(ToolPanel);
    tools->setContentsMargins(2, 1, 2, 1);
    tools->setSpacing(2);
    TB_Start = new QToolButton(ToolPanel);
    TB_Start->setObjectName(QStringLiteral("TB_Start"));
    TB_Start->setAutoRaise(true);
    // Only the height is fixed, so the width can follow the content. NamedButton would fix both,
    // so this button is set up by hand.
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
    // The filter follows the pointer entering and leaving this button and keeps its imageIndex
    // property up to date.
    TB_Start->installEventFilter(this);
    TB_QV = NamedButton(ToolPanel, QStringLiteral("TB_QV"), 139, QSize(25, 25));
    TB_Graph = NamedButton(ToolPanel, QStringLiteral("TB_Graph"), 140, QSize(25, 25));
    tools->addWidget(TB_Start);
    tools->addStretch(1);
    tools->addWidget(TB_QV);
    tools->addWidget(TB_Graph);
    Right.addWidget(ToolPanel);
}

// The grip between the object panel and the method list.
void TQuarvoOM::BuildSplitter(QHBoxLayout& Window)
{
    SplitterObjectsMethods = new TSplitterGrip(PN_Window, [this](int Delta) {
        // The new width is held between the two limits. If they were 150 and 400, a panel of 390
        // dragged by 25 would stop at 400. The limited value is also remembered in SavedPNYOMSize,
        // never the raw sum.
        const int width = qBound(ObjectPanelMinWidth, PN_YOMObjects->width() + Delta, ObjectPanelMaxWidth);
        PN_YOMObjects->setFixedWidth(width);
        SavedPNYOMSize = width;
    });
    SplitterObjectsMethods->setObjectName(QStringLiteral("SplitterObjectsMethods"));
    Window.addWidget(SplitterObjectsMethods);
}

// The method list of the selected node under its heading, and the strip it
// leaves when hidden.
void TQuarvoOM::BuildMethodListPanel(QHBoxLayout& Window)
{
    PN_YOMMethods = NamedPanel(PN_Window, QStringLiteral("PN_YOMMethods"));
    SetWhite(PN_YOMMethods);
    // Fixed as well, and the splitter does not touch it: dragging changes the object panel, and
    // the method area gives or takes the room.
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
        // Icon mode by itself would place the items from left to right, wrap them and let the user
        // move them. The settings that follow turn it into one fixed column from top to bottom.
        MethodListView->setViewMode(QListView::IconMode);
        MethodListView->setFlow(QListView::TopToBottom);
        MethodListView->setWrapping(false);
        MethodListView->setMovement(QListView::Static);
        MethodListView->setResizeMode(QListView::Adjust);
        // A double click starts a method through itemDoubleClicked, so it must not open an editor
        // for the caption.
        MethodListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        MethodListView->setIconSize(QSize(48, 48));
        MethodListView->setWordWrap(true);
        // One column of cells as wide as the list beside its scroll bar: the
        // icons stand in a line, each caption has room for three lines
        // without being cut.
        const int scrollBar = MethodListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Worked out once from the default width. If that were 120 and the scroll bar 17, the
        // cells would be 120 - 8 - 17 = 95 wide. A change of the panel's width has to be carried
        // over here, or the column no longer fits.
        MethodListView->setGridSize(QSize(MethodPanelDefaultWidth - 8 - scrollBar, 96));
        MethodListView->setTextElideMode(Qt::ElideNone);
        // The cells are narrower than the list by construction, so sideways scrolling is switched
        // off.
        MethodListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        MethodListView->setFrameShape(QFrame::NoFrame);
        MethodListView->setContentsMargins(0, 0, 0, 1);
        ml->addWidget(MethodListView, 1);
        auto* bottom = NamedPanel(PN_ML_Right, QStringLiteral("PN_ML_Bottom"));
        bottom->setFixedHeight(28);
        ml->addWidget(bottom);
    }
    // Built like the object panel's strip; a click on it ends in YOM_ShowMethodList, through the
    // event filter or through the button.
    PN_ML_Left =
        CollapsedPanel(PN_YOMMethods, QStringLiteral("PN_ML_Left"), QStringLiteral("BT_ShowMethodList"),
                       QStringLiteral("Im_Met"), 302, CollapsedPanelWidth, this, BT_ShowMethodList);
    PN_ML_Left->hide();
    PN_MethodActiveLeft = NamedPanel(PN_YOMMethods, QStringLiteral("PN_MethodActiveLeft"));
    PN_MethodActiveLeft->setFixedWidth(2);
    methods->addWidget(PN_ML_Right, 1);
    methods->addWidget(PN_ML_Left);
    methods->addWidget(PN_MethodActiveLeft);
    Window.addWidget(PN_YOMMethods);
}

// The method area: the bar above it with the active method's caption and
// the maximize buttons, the active-method strip, the close-all button and
// the help and info buttons. The method windows come below the bar
// (Init_YOMDesign).
void TQuarvoOM::BuildMethodArea(QHBoxLayout& Window)
{
    PN_MethodActive = NamedPanel(PN_Window, QStringLiteral("PN_MethodActive"));
    auto* active = new QVBoxLayout(PN_MethodActive);
    active->setContentsMargins(0, 0, 0, 0);
    active->setSpacing(0);
    MethodPanelTopList = NamedPanel(PN_MethodActive, QStringLiteral("MethodPanelTopList"));
    MethodPanelTopList->setFixedHeight(56);
    auto* top = new QHBoxLayout(MethodPanelTopList);
    top->setContentsMargins(2, 2, 2, 2);
    top->setSpacing(2);
    BuildActiveMethodCaption(*top);
    BuildActiveMethodStrip(*top);
    BuildMethodAreaButtons(*top);
    active->addWidget(MethodPanelTopList);
    // Stretch 1 gives this area all the width that is left, since its neighbours in the window
    // layout have fixed widths.
    Window.addWidget(PN_MethodActive, 1);
}

void TQuarvoOM::BuildActiveMethodCaption(QHBoxLayout& Top)
{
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
        // The caption stands above the buttons although it is created after them: the order of
        // adding to the layout decides, not the order of creation.
        layout->addWidget(LBActMeth);
        layout->addLayout(buttons);
    }
    Top.addWidget(PNLeft);
}

void TQuarvoOM::BuildActiveMethodStrip(QHBoxLayout& Top)
{
    PNMethodScroll = NamedPanel(MethodPanelTopList, QStringLiteral("PNMethodScroll"));
    {
        auto* layout = new QHBoxLayout(PNMethodScroll);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        BTMethLeft = NamedButton(PNMethodScroll, QStringLiteral("BTMethLeft"), 35, QSize(15, 52));
        BTMethRight = NamedButton(PNMethodScroll, QStringLiteral("BTMethRight"), 36, QSize(15, 52));
        // Serves as a window onto the icons. MethodIconPanel is its child but is in no layout, so
        // code can move it freely, to a negative x as well, and whatever lies outside this frame
        // is cut off.
        PNMethodScrollBound = NamedPanel(PNMethodScroll, QStringLiteral("PNMethodScrollBound"));
        // Needed for Resize: a wider frame may have room for icons that were scrolled out, and the
        // event filter then moves the panel back.
        PNMethodScrollBound->installEventFilter(this);
        MethodIconPanel = NamedPanel(PNMethodScrollBound, QStringLiteral("MethodIconPanel"));
        // Only a starting size; the height of 52 matches the two arrow buttons beside it. The
        // panel is hidden at first, as are both arrows.
        MethodIconPanel->setGeometry(0, 0, 5, 52);
        MethodIconPanel->hide();
        layout->addWidget(BTMethLeft);
        layout->addWidget(PNMethodScrollBound, 1);
        layout->addWidget(BTMethRight);
        BTMethLeft->hide();
        BTMethRight->hide();
    }
    Top.addWidget(PNMethodScroll, 1);
}

void TQuarvoOM::BuildMethodAreaButtons(QHBoxLayout& Top)
{
    auto* pnRight = NamedPanel(MethodPanelTopList, QStringLiteral("PNRight"));
    {
        auto* layout = new QHBoxLayout(pnRight);
        layout->setContentsMargins(0, 0, 0, 0);
        BT_CloseAllMethods = NamedButton(pnRight, QStringLiteral("BT_CloseAllMethods"), 4, QSize(24, 24));
        // Starts disabled because no method is open while the window is being built.
        BT_CloseAllMethods->setEnabled(false);
        layout->addWidget(BT_CloseAllMethods);
    }
    Top.addWidget(pnRight);
    auto* pnHelp = NamedPanel(MethodPanelTopList, QStringLiteral("PNHelp"));
    {
        auto* layout = new QHBoxLayout(pnHelp);
        layout->setContentsMargins(0, 0, 0, 0);
        BT_Help = NamedButton(pnHelp, QStringLiteral("BT_Help"), 20, QSize(24, 24));
        BT_Info = NamedButton(pnHelp, QStringLiteral("BT_Info"), 130, QSize(24, 24));
        layout->addWidget(BT_Help);
        layout->addWidget(BT_Info);
    }
    Top.addWidget(pnHelp);
}

// The file, info and help menus, filled each time they pop up.
void TQuarvoOM::BuildMenus()
{
    FilePopup = new QMenu(this);
    FilePopup->setObjectName(QStringLiteral("FilePopup"));
    InfoPopup = new QMenu(this);
    InfoPopup->setObjectName(QStringLiteral("InfoPopup"));
    HelpPopup = new QMenu(this);
    HelpPopup->setObjectName(QStringLiteral("HelpPopup"));
    // aboutToShow is emitted before the menu is laid out, so the entries made in the handler count
    // for its size and position. The three QMenu objects live as long as the window, and only
    // their contents change.
    connect(FilePopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillFileMenu);
    connect(InfoPopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillInfoMenu);
    connect(HelpPopup, &QMenu::aboutToShow, this, &TQuarvoOM::FillHelpMenu);
}

// The status bar: the texts of commands that cannot run yet.
void TQuarvoOM::BuildStatusBar()
{
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
}

// What the buttons, the method list and the page control do.
void TQuarvoOM::ConnectControls()
{
    connect(BT_HideYOM, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideYOM);
    connect(BT_ShowYOM, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowYOM);
    connect(BT_HideMethodList, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideMethodList);
    connect(BT_ShowMethodList, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowMethodList);
    // The names run against each other here: maximize calls YOM_HideFull and minimize calls
    // YOM_ShowFull. Ctrl+F9 relies on the same pairing, so change the two places together.
    connect(BT_MaximizeMethodWindow, &QToolButton::clicked, this, &TQuarvoOM::YOM_HideFull);
    connect(BT_MinimizeMethodWindow, &QToolButton::clicked, this, &TQuarvoOM::YOM_ShowFull);
    connect(BT_CloseAllMethods, &QToolButton::clicked, this, &TQuarvoOM::BT_CloseAllMethodsClick);
    // The sign gives the direction: the left arrow passes a negative step, the right arrow a
    // positive one.
    connect(BTMethLeft, &QToolButton::clicked, this, [this] { YOM_ScrollStrip(-StripScrollStep); });
    connect(BTMethRight, &QToolButton::clicked, this, [this] { YOM_ScrollStrip(StripScrollStep); });
    connect(TB_Start, &QToolButton::clicked, this, &TQuarvoOM::TB_StartClick);
    // Opens the graphic method without quick view. The callback switches off starting with it, and
    // QuickView_Off is then called on the form that comes back. The casts skip both steps for a
    // form that lacks the interface, and a null form does nothing.
    connect(TB_Graph, &QToolButton::clicked, this, [this] {
        if (TQuarvoMethodForm* form = TB_StartAnTool(CWT_GrfMain, [](TQuarvoMethodForm* F) {
                if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(F)) g->SetStartWithQV(false);
            }))
            if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(form)) g->QuickView_Off();
    });
    // The counterpart of TB_Graph: the same tool, but quick view is switched on afterwards,
    // through the window target interface.
    connect(TB_QV, &QToolButton::clicked, this, [this] {
        if (TQuarvoMethodForm* form = TB_StartAnTool(CWT_GrfMain))
            if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(form)) g->QuickView_On();
    });
    connect(BT_Filemenu, &QToolButton::clicked, this,
            [this] { PopupMenu(*FilePopup, HLbFile->mapToGlobal(QPoint(0, HLbFile->height()))); });
    connect(BT_Info, &QToolButton::clicked, this, [this] {
        QPoint at = BT_Info->mapToGlobal(QPoint(BT_Info->width(), BT_Info->height()));
        const QScreen* screen = BT_Info->screen();
        // Keeps the menu's corner on the button's screen. On a screen from 0 to 1919, right() is
        // 1919, and a button flush with the edge gives x = 1920, which is already the next screen;
        // one less brings it back to 1919.
        if (screen && (at.x() >= screen->geometry().right() || at.x() < 1)) at.rx() -= 1;
        PopupMenu(*InfoPopup, at);
    });
    connect(BT_Help, &QToolButton::clicked, this, [this] {
        // The menu offers a choice only if the solution names its own help in text 7. Otherwise
        // there is nothing to choose, and the click calls the help of the method area at once.
        const TYClass_SolutionDesign* solution = QuarvoSolutionDesign();
        if (solution && !solution->GetResources()->Text(7).isEmpty())
            PopupMenu(*HelpPopup, BT_Help->mapToGlobal(QPoint(BT_Help->width(), BT_Help->height())));
        else if (TQuarvoMethods* methods = Methods())
            methods->CallHelp();
    });
    connect(MethodListView, &QListWidget::itemDoubleClicked, this, &TQuarvoOM::YOM_MethodListDblClick);
    connect(MainPageControl, &QTabWidget::currentChanged, this, [this] {
        // While FInPageChange is set, a switch of page does not run YOM_PageChanged, so code can
        // change the page without setting off the reaction to a user's change.
        if (!FInPageChange) YOM_PageChanged();
    });
}
