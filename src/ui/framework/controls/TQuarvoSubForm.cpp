#include "ui/framework/controls/TQuarvoSubForm.h"

#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/QuarvoTransitions.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

namespace {

// Code 42 of the main window toggles the help viewer.
constexpr int ToggleHelpViewerCode = 42;
constexpr qint32 GeneralHelpTopic = 56;

TQuarvoPanel* FindPanelBelow(const QObject* Owner, const QString& Name)
{
    const QObjectList& children = Owner->children();
    for (QObject* child : children)
        if (auto* panel = qobject_cast<TQuarvoPanel*>(child); panel && panel->objectName() == Name)
            return panel;
    for (QObject* child : children)
        if (TQuarvoPanel* panel = FindPanelBelow(child, Name)) return panel;
    return nullptr;
}

}  // namespace

TQuarvoSubForm::TQuarvoSubForm(QWidget* Parent, Qt::WindowFlags Flags) : QDialog(Parent, Flags) {}

void TQuarvoSubForm::CallHelp()
{
    const qint32 id = GetHelpID();
    ShowHelpTopic(id == -1 ? GeneralHelpTopic : id);
}

void TQuarvoSubForm::LanguageChanged()
{
    CreateHintsAndTags();
    SetControlText();
}

QPoint TQuarvoSubForm::GetCenterPos() const
{
    const QRect g = frameGeometry();
    QPoint centre(g.left() + g.width() / 2, g.top() + g.height() / 2);
    // An embedded window (no frame of its own) is placed in its parent.
    if (!isWindow() && parentWidget()) centre = parentWidget()->mapToGlobal(centre);
    return centre;
}

bool TQuarvoSubForm::MoveToPosition(QPoint Point, TEW_PosType PosType)
{
    int left = 0, top = 0;
    const QSize size = frameGeometry().size();
    if (!CalcWindowPosition(Point, PosType, size.width(), size.height(), left, top)) return false;
    move(left, top);
    return true;
}

void TQuarvoSubForm::MoveToParentCenter()
{
    MoveToPosition(QuarvoUIBridge().UICurrentActiveCenter(), ewpt_Center);
}

void TQuarvoSubForm::ShowNearFullScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect r = screen->geometry();
    setGeometry(r.left() + 30, r.top() + 30, r.width() - 60, r.height() - 60);
}

TQuarvoPanel* TQuarvoSubForm::FindPanel(const QString& Name) const
{
    return FindPanelBelow(this, Name);
}

void TQuarvoSubForm::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F1 && !(Event->modifiers() & Qt::ControlModifier)) {
        if (Event->modifiers() & Qt::AltModifier)
            PostQuarvoMainFormMessage(ToggleHelpViewerCode, 0);
        else
            CallHelp();
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TQuarvoSubForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The effects are looked up at each show: the window never holds them.
    if (FModalTransition && !Event->spontaneous())
        if (const TQuarvoTransitionEffects* effects = QuarvoTransitionEffects())
            effects->ModalBlend1.PlayShowOn(this);
}

void TQuarvoSubForm::hideEvent(QHideEvent* Event)
{
    if (FModalTransition && !Event->spontaneous())
        if (const TQuarvoTransitionEffects* effects = QuarvoTransitionEffects())
            effects->ModalBlend2.PlayHideOf(this);
    QDialog::hideEvent(Event);
}

void TQuarvoEnterDlgForm::WatchEnterEscape(QWidget* Control)
{
    if (Control) Control->installEventFilter(this);
}

void TQuarvoEnterDlgForm::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: TryAccept(); return;
    case Qt::Key_Escape: reject(); return;
    default: TQuarvoDlgForm::keyPressEvent(Event);
    }
}

bool TQuarvoEnterDlgForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TryAccept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}
