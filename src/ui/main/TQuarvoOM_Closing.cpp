// The window brought to the front, its centre, and closing it: the open
// methods are asked first; the exceptions and menus of the window go
// through its services.
#include "ui/main/TQuarvoOM.h"

#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethods.h"

#include <QCloseEvent>
#include <QMenu>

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
