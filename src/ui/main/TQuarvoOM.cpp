// The main window's creation, its set-up by the program start (the trees
// over their roots, the method area, the placement, the captions) and the
// start-up flag. The other files of TQuarvoOM: _Layout (the controls), _Tree
// (the trees and the node's method list), _Strip (the active-method strip),
// _Panels, _Closing, _Codes (the window message), _Events (drops, keys,
// mouse) and _Menus.
#include "ui/main/TQuarvoOM.h"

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
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/help/QuarvoWindowPlacement.h"
#include "ui/main/Quarvo_MainVersion.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by Init_PositionFromRegistry and Done_PositionToRegistry; both have to use the same key,
// or a stored placement is not found again.
const QString MainWindowKey = QStringLiteral("ChildWindows\\QUARVOMAIN");

}  // namespace

// Takes a colour with red in the lowest byte, then green, then blue, and ignores the top byte.
// 13360094 is 0xCBDBDE and gives red 222, green 219, blue 203.
QColor TQuarvoOM::WindowsColor(quint32 Value)
{
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

// ---- Creation -------------------------------------------------------------------------------------

TQuarvoOM::TQuarvoOM(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("QuarvoOM"));
    // Has to come first, because the widths read below belong to panels that it creates. The trees
    // and the method area follow later in Init_YOMDesign.
    BuildLayout();
    BuildCodeTable();
    BindDefaultServices();
    setAcceptDrops(true);
    SavedPNYOMSize = PN_YOMObjects->width();
    SavedPNMethodSize = PN_YOMMethods->width();
}

TQuarvoOM::~TQuarvoOM()
{
    // The listener set in Init_YOMDesign captures this window, so it is replaced by an empty one
    // before the window goes.
    if (FHandler) SetQuarvoMethodFormsListener({});
    // QObject would drop the filter itself, but not until its own destructor; removed here, it no
    // longer sees events while the window is being taken apart.
    qApp->removeEventFilter(this);
    // Only a window that installed the receiver takes it away, so one that did not leaves
    // another's receiver in place.
    if (FInstalledReceiver) SetQuarvoMainMessageReceiver(nullptr);
    for (TQuarvoTreeView* tree : {DB_TreeView, SY_TreeView})
        if (tree) {
            // Clearing the trees below can change the current item. Cut off first, neither the
            // signals nor the two hooks run code of this window or ask the keeper during the
            // clean-up.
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

// Fills the replaceable service hooks with the program's own functions. The lambdas look up the
// global objects when they are called, so they can be bound in the constructor before those
// objects exist. SetErrorDialogResources is not bound here, which is why its caller tests it.
void TQuarvoOM::BindDefaultServices()
{
    // False as soon as one link is missing: no configuration, no configuration database, or one
    // that does not allow user databases.
    Services.UserDatabasesAllowed = [] {
        return QuarvoConfig() && QuarvoConfig()->ConfigDatabase() &&
               QuarvoConfig()->ConfigDatabase()->UserDatabases();
    };
    // Null entries are skipped, so a position in the result need not be the index in the database
    // list.
    Services.DatabaseNames = [] {
        QStringList names;
        if (const TYClass_Databases* list = QuarvoDatabases())
            for (int i = 0; i < list->Count(); ++i)
                if (const TYClass_Database* db = list->DatabaseAt(i)) names << db->DatabaseName();
        return names;
    };
    Services.AddAccessDatabase = [](const QString& Name, const QString& FileName) {
        TYClass_Databases* list = QuarvoDatabases();
        // Tested before the registry is written, so without a list no connection entry is left
        // behind; -1 reports the failure.
        if (!list) return -1;
        // The file name goes in as one quoted value: a ";" in it cannot add
        // parameters of its own.
        TYDO_ConnectionString connection;
        connection.SetValue(QStringLiteral("DriverID"), QStringLiteral("MSAcc"));
        connection.SetValue(QStringLiteral("Database"), FileName);
        // AddDatabase is given the name but not the file, so the connection text is stored under
        // that name first.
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
    // The file name is read before the stop, because a running log is recognised by its instance
    // and the name comes from there. Without a running log the result is empty.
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

void TQuarvoOM::Init_YOMDesign(TYOMDB_Databases& Databases, TYOMSY_System& System,
                               TQuarvoMethodHandler& Handler)
{
    // The three objects are kept as plain pointers and not owned. They are set before the trees
    // are built, because the trees' hooks reach the keeper through FHandler.
    FDatabases = &Databases;
    FSystem = &System;
    FHandler = &Handler;
    SetQuarvoMethodFormsListener([this] { SetGraphicButtonsAvailable(); });
    Handler.YOMDB_Databases = &Databases;
    Handler.YOMSY_System = &System;

    // Centres a 32 pixel icon in the width left beside a scroll bar, then moves it 2 pixels to the
    // left. With a panel of 120 and a scroll bar of 16: (120 - 16 - 32) / 2 - 2 = 34.
    MethIconLeft = (PN_YOMMethods->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 32) / 2 - 2;

    // Builds one tree with its hooks on the given page and hands the menu back through Popup. The
    // hooks capture this and the tree by value, since they outlive the call.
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
        // In a scroll area the mouse events go to the viewport, so a filter on the tree itself
        // would miss them.
        tree->viewport()->installEventFilter(this);
        Page->layout()->addWidget(tree);
        Popup = new QMenu(tree);
        Popup->setObjectName(Name + QStringLiteral("Popup"));
        // Asked before the selection moves; false keeps the old node. The call may save and
        // release the current object and show messages. Without a keeper there is no window that
        // could object, so the change is allowed.
        tree->OnChanging = [this] {
            TQuarvoMethods* methods = Methods();
            return !methods || methods->CheckAllowChange(true, true);
        };
        tree->OnExpanding = [this](QTreeWidgetItem* Item, bool& Allow) {
            YOM_TreeViewOnExpanding(Item, Allow);
        };
        // Runs after the selection has moved. The tree is captured so that one method can serve
        // both trees, and this as the context lets the destructor cut the connection with
        // disconnect.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree] { YOM_TreeViewOnChange(tree); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
            if (TYOM_Elementar* node = NodeOfItem(Item)) node->TreeViewUI_HandleOnDblClick();
        });
        return tree;
    };
    DB_TreeView = makeTree(PageDatabases, QStringLiteral("DB_TreeView"), DB_PopupMenu);
    SY_TreeView = makeTree(PageSystem, QStringLiteral("SY_TreeView"), SY_PopupMenu);
    // The roots go in after the hooks are set, so tree events caused by adding them already reach
    // this window.
    Databases.TreeViewUI_AddRootClassNode(DB_TreeView->TreeViewHandler());
    System.TreeViewUI_AddRootClassNode(SY_TreeView->TreeViewHandler());

    // The method area of the keeper, filled below the top bar.
    QStackedWidget* container = Handler.Methods().MethodContainer();
    container->setObjectName(QStringLiteral("MethodContainer"));
    // Without this a child widget does not paint the palette's window colour set below.
    container->setAutoFillBackground(true);
    QPalette palette = container->palette();
    palette.setColor(QPalette::Window, WindowsColor(13360094));
    container->setPalette(palette);
    // The cast relies on BuildLayout having given this panel a vertical layout. Adding the area
    // also makes it a child of the panel, which is why the destructor has to detach it again.
    static_cast<QVBoxLayout*>(PN_MethodActive->layout())->addWidget(container, 1);
    Handler.Methods().ShowPlaceHolder();
    PN_MethodActive->show();
    // Installed on the application, the filter sees the events of widgets outside this window too;
    // it comes after the trees and the area are in place.
    qApp->installEventFilter(this);
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::Done_YOMDesign()
{
    // The nodes forget their items before the views or the roots go.
    if (DB_TreeView) DB_TreeView->TreeViewHandler()->Clear();
    // The null tests cover a window destroyed without Init_YOMDesign having run, since the
    // destructor calls this in either case.
    if (SY_TreeView) SY_TreeView->TreeViewHandler()->Clear();
}

// Gives the stored handler only while it is still the program's current one. The pointer is
// compared, not followed, so a handler that is already gone yields null; callers have to test the
// result at each use.
TQuarvoMethodHandler* TQuarvoOM::Handler() const
{
    return FHandler && FHandler == QuarvoMethodHandler() ? FHandler : nullptr;
}

// Makes the same test as Handler(), so the reference taken from it cannot come from a null
// pointer.
TQuarvoMethods* TQuarvoOM::Methods() const
{
    // The handler may go before the window at the end of the run.
    return FHandler && FHandler == QuarvoMethodHandler() ? &Handler()->Methods() : nullptr;
}

void TQuarvoOM::InstallMessageReceiver()
{
    SetQuarvoMainMessageReceiver([this](const TQuarvoMainMessage& Message) { HandleMainMessage(Message); });
    // Tells the destructor that the receiver, which captures this window, is its own to remove.
    FInstalledReceiver = true;
}

void TQuarvoOM::Init_CreateTrayIcon()
{
    // A second call keeps the existing icon, and without a system tray none is made, so users of
    // QuarvoTrayIcon have to test it for null.
    if (QuarvoTrayIcon || !QSystemTrayIcon::isSystemTrayAvailable()) return;
    QuarvoTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    QuarvoTrayIcon->setToolTip(windowTitle());
    connect(QuarvoTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason Reason) {
                if (Reason != QSystemTrayIcon::DoubleClick) return;
                show();
                // Clears the minimised state, and the maximised one as well, so the window returns
                // at its normal size.
                showNormal();
                QuarvoTrayIcon->hide();
            });
}

void TQuarvoOM::Init_RebuildMethodClasses()
{
    if (!Handler()) return;
    // The classes come first, because the list shown next is built from them.
    Handler()->RebuildMethodClasses();
    YOM_ShowMethods();
}

void TQuarvoOM::Init_PositionFromRegistry()
{
    int width =
        RegReadInteger(MainWindowKey, QString(), QStringLiteral("ObjectsWidth"), ObjectPanelDefaultWidth);
    // A width outside the range is replaced by the default, not cut to the nearest limit.
    if (width < ObjectPanelMinWidth || width > ObjectPanelMaxWidth) width = ObjectPanelDefaultWidth;
    // Remembered even while the panel is hidden, when no width is applied to it.
    // Done_PositionToRegistry writes this value and not the panel's current width.
    SavedPNYOMSize = width;
    if (ObjectPanelVisible()) PN_YOMObjects->setFixedWidth(width);

    // One placement per monitor set-up.
    RestoreWindowPlacement(MainWindowKey, QStringLiteral("PositionProfile"), this);
}

void TQuarvoOM::Done_PositionToRegistry()
{
    SaveWindowPlacement(MainWindowKey, QStringLiteral("PositionProfile"), this);
    RegWriteInteger(MainWindowKey, QString(), QStringLiteral("ObjectsWidth"), SavedPNYOMSize);
}

void TQuarvoOM::Init_SetControlResources()
{
    HLbObj->setText(GetResString(1408));
    HLbMeth->setText(GetResString(1412));
    LBActMeth->setText(GetResStringColon(1387));
    // Measured after the text is set, so the panel fits the label in the current language plus 10
    // pixels.
    PNLeft->setMinimumWidth(LBActMeth->sizeHint().width() + 10);
    BT_HideMethodList->setToolTip(GetResString(1293));
    // The first entry is cast because all elements of a braced list must have one type. The
    // picture is looked up by name and may be null, hence the test in the loop.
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
    // The menu text carries a "&" for its shortcut letter, which a plain label would show: "&File"
    // becomes "File".
    HLbFile->setText(GetResString(1660).remove(QLatin1Char('&')));
    HLbFile->show();
    BT_Filemenu->show();
    QString caption = GetResString(2270) + QStringLiteral(" ") + QuarvoMajorVersionText;
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        // A solution's own text replaces the whole caption, the version included; an empty one
        // leaves the default.
        const QString own = solution->GetResources()->Text(2);
        if (!own.isEmpty()) caption = own;
    }
    setWindowTitle(caption);
    if (QuarvoTrayIcon) QuarvoTrayIcon->setToolTip(caption);
    if (FSystem) FSystem->TreeViewUI_RefreshNodeName();
    TB_Graph->setToolTip(GetResString(1001));
    TB_QV->setToolTip(GetResString(3557));
    // Comes after the two tool tips above, because it replaces them with the longer text when the
    // graphic cannot be started.
    SetGraphicButtonsAvailable();
    TB_Start->setText(GetResString(2270));
    if (Services.SetErrorDialogResources) Services.SetErrorDialogResources();
}
// ---- Start-up finished --------------------------------------------------------------------------

void TQuarvoOM::SetStartupFinished()
{
    // Set before the queue is emptied, so code reached from the loop already sees the start as
    // finished.
    FStartupFinished = true;
    FStartupFailed = false;
    while (!FPendingFiles.empty()) {
        // Copied and removed before it is opened, since pop_front destroys the entry and opening
        // may run other code. Testing for empty on each round also picks up files added meanwhile.
        const QString file = FPendingFiles.front();
        FPendingFiles.pop_front();
        OpenFileAfterStartup(file);
    }
}

void TQuarvoOM::SetStartupFailed()
{
    // The waiting files are not opened; a message is shown for each, and the queue ends up empty
    // here too.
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
    // Normally the file goes through the message queue; when the message cannot be posted, the
    // same code 16 is handled directly, so the file is not lost.
    if (!PostQuarvoMainMessage(16, 0, FileName)) HandleMainMessage({16, 0, FileName});
}

// ---- Commands this build lacks --------------------------------------------------------------------

QString TQuarvoOM::NotAvailableText()
{
    return GetResString(20933);
}

void TQuarvoOM::ShowStatusText(const QString& Text)
{
    // The text disappears after 8 seconds; without a status bar it is dropped.
    if (StatusBar) StatusBar->showMessage(Text, 8000);
}

void TQuarvoOM::ShowHelpNotAvailable()
{
    ShowStatusText(GetResString(3447) + QStringLiteral(" Quarvo: ") + NotAvailableText());
}

void TQuarvoOM::SetGraphicButtonsAvailable()
{
    if (!TB_Graph || !TB_QV) return;
    // Both buttons depend on the one graphic method. Without a current handler they are disabled.
    const bool available = Handler() && Handler()->CanStartMethod(CWT_GrfMain);
    const struct {
        QToolButton* Button;
        quint16 Hint;
    } buttons[] = {{TB_Graph, 1001}, {TB_QV, 3557}};
    for (const auto& b : buttons) {
        b.Button->setEnabled(available);
        // A disabled button keeps its hint and adds the reason after a colon, so the user can see
        // why it does not react.
        b.Button->setToolTip(available ? GetResString(b.Hint)
                                       : GetResString(b.Hint) + QStringLiteral(": ") + NotAvailableText());
    }
}
