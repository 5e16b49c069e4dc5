// What reaches the main window from outside its controls' own handling:
// files dropped on it, the keys it previews for its children (F8, F9, Alt+I,
// Alt+S, F1), the wheel for the shown method, and the clicks, hints and
// resizes of its panels, trees and strip.
#include "ui/main/TQuarvoOM.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

// ---- Files dropped ------------------------------------------------------------------------------

void TQuarvoOM::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(Event);
}

// The drop is accepted as soon as it holds URLs, before any file is looked at, so a drop of
// unusable files is taken too and simply has no effect. Without URLs the base class decides.
void TQuarvoOM::dropEvent(QDropEvent* Event)
{
    if (!Event->mimeData()->hasUrls()) {
        QMainWindow::dropEvent(Event);
        return;
    }
    Event->acceptProposedAction();
    YOM_CheckDragDropFromExplorer(*Event->mimeData());
}

// Walks the dropped URLs in their order. Database files become nodes of the database tree, three
// graphic suffixes go to YOM_LoadGraphicFile, and everything else is passed over without a
// message. Only the last database node added is selected and opened, so the selection does not
// jump from file to file.
void TQuarvoOM::YOM_CheckDragDropFromExplorer(const QMimeData& Data)
{
    TYOMDB_Database* added = nullptr;
    for (const QUrl& url : Data.urls()) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        const QFileInfo info(file);
        // Upper case makes the comparison independent of spelling. Only the part after the last
        // dot counts: "plan.v2.mdb" gives the suffix "MDB" and the base name "plan.v2".
        const QString suffix = info.suffix().toUpper();
        if (suffix == QStringLiteral("MDB") || suffix == QStringLiteral("ACCDB")) {
            // The services are optional callbacks, so each is tested before it is called. If one
            // is absent, or user databases are not allowed, only this file is skipped and the loop
            // goes on with the next.
            if (!FDatabases || !Services.UserDatabasesAllowed || !Services.UserDatabasesAllowed() ||
                !Services.AddAccessDatabase)
                continue;
            // A "\" would make the name a path of settings keys.
            QString name = info.completeBaseName().replace(QLatin1Char('\\'), QLatin1Char('_'));
            const QStringList names = Services.DatabaseNames ? Services.DatabaseNames() : QStringList();
            const QString base = name;
            // Looks for a free name without regard to case. With "Plan" and "plan [1]" in the
            // list, n = 1 gives "Plan [1]", which is taken, and n = 2 gives "Plan [2]". Each try
            // starts from base, otherwise the numbers would pile up as "Plan [1] [2]".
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
    // Selecting and expanding need a node that is connected to the tree, and added is still null
    // when no database was taken in.
    if (added && added->TreeViewUI_HasConnection()) {
        added->TreeViewUI_SelectNode();
        added->TreeViewUI_ExpandNode(false);
    }
}
// ---- Keys, mouse and the controls' events ------------------------------------------------------

bool TQuarvoOM::HandlePreviewKey(QKeyEvent& Event)
{
    // Qt may also report flags such as KeypadModifier. They are masked out here because the exact
    // comparisons with AltModifier below would fail on them.
    const Qt::KeyboardModifiers mods =
        Event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (Event.key()) {
    case Qt::Key_F8: YOM_ShowF8ActiveMethod(mods & Qt::ControlModifier); return true;
    case Qt::Key_F9:
        // The enabled state of the maximize button picks the direction. Enabled, the key does what
        // a click on that button does (YOM_HideFull), otherwise what the minimize button does
        // (YOM_ShowFull).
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
        // An exact match: plain I, or Alt+Shift+I, returns false and travels on to the focused
        // control as ordinary input.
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
            if (Services.ToggleHelpDialog)
                Services.ToggleHelpDialog();
            else
                ShowHelpNotAvailable();
        } else if (TQuarvoMethods* methods = Methods()) {
            methods->CallHelp();
        }
        // F1 counts as handled even when there is no help dialog service or no method area to ask,
        // so it does not travel further. Ctrl+F1 never gets here and is left to the base class.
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
        // The flag is up only while KeyUp runs. A release that comes back to this window during
        // that call finds it set and goes to QMainWindow instead of being forwarded again.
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
    // Returning true ends the delivery of an event to its target. A break hands it to the base
    // class at the end, so the target still gets it.
    switch (Event->type()) {
    case QEvent::KeyPress:
        // The window previews the keys of every child: the first delivery of
        // the event (to the focused child, or to the window itself).
        if (mine && (widget == QApplication::focusWidget() || widget == this) &&
            HandlePreviewKey(*static_cast<QKeyEvent*>(Event)))
            return true;
        // Enter on a node of a tree does what its double click does: a leaf
        // starts its default method.
        if (auto* key = static_cast<QKeyEvent*>(Event);
            (Watched == DB_TreeView || Watched == SY_TreeView) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            if (TYOM_Elementar* node = NodeOfItem(static_cast<TQuarvoTreeView*>(Watched)->currentItem())) {
                // Qt does not support exceptions passing through its event delivery, so a failure
                // of the node's action is shown here and the key still counts as handled.
                try {
                    node->TreeViewUI_HandleOnDblClick();
                } catch (...) {
                    ShowException(std::current_exception());
                }
                return true;
            }
        break;
    case QEvent::Wheel:
        if (mine && Methods()) {
            auto* wheel = static_cast<QWheelEvent*>(Event);
            // A wheel event that nobody accepts is offered to one parent after another, and the
            // filter can see each delivery. An equal timestamp marks such a repeat, so one turn
            // scrolls the method once. A timestamp of 0 says nothing and is not compared.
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
        // Item views receive their mouse events on the viewport, hence the comparison with it and
        // not with the tree. The result of YOM_TreeViewRightMouseDown decides whether the tree
        // still sees the press.
        for (TQuarvoTreeView* tree : {DB_TreeView, SY_TreeView})
            if (tree && Watched == tree->viewport() && mouse->button() == Qt::RightButton)
                return YOM_TreeViewRightMouseDown(tree, mouse->position().toPoint());
        // A page change can be refused only before it happens. When YOM_PageChanging says no, the
        // press is swallowed and the tab bar does not switch. tabAt gives -1 beside the tabs, and
        // a press on the current tab asks nothing.
        if (Watched == MainPageControl->tabBar() && mouse->button() == Qt::LeftButton) {
            const int index = MainPageControl->tabBar()->tabAt(mouse->position().toPoint());
            if (index >= 0 && index != MainPageControl->currentIndex() && !YOM_PageChanging()) return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Takes a release on the strip itself or on a direct child of it. The show button is left
        // out because its clicked signal already calls YOM_ShowYOM, and a button needs the release
        // to emit it.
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
                // Over a node without a hint, or over empty space, the old tip is taken away, so
                // it does not stay beside the wrong node.
                if (node && !node->GetHint().isEmpty())
                    QToolTip::showText(help->globalPos(), node->GetHint(), tree->viewport());
                else
                    QToolTip::hideText();
                return true;
            }
        break;
    case QEvent::Enter:
        if (Watched == TB_Start) {
            // Relies on the databases page being tab 0. The casts give both branches one common
            // type.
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
            // When the strip's frame grows, an icon panel scrolled to the left comes back in whole
            // steps while its right end still fits. If the step were 50, x -100, the panel 300
            // wide and the frame 260, then -100 + 300 + 50 = 250 fits and x becomes -50. The next
            // sum is 300, so the loop stops.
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
