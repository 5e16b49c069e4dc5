#include "ui/framework/controls/QuarvoApplication.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "ui/framework/controls/TQuarvoColorDialog.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"

#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QKeyEvent>
#include <QWidget>
#include <QtDebug>

namespace {

// F1 that no window took (a plain dialog, a tool window, a popup): the help
// opens all the same, on the topic shown last (the general topic 56), and
// Alt+F1 toggles the viewer, as in the program's own forms.
constexpr qint32 AppFallbackHelpTopic = 56;
constexpr int AppToggleHelpViewerCode = 42;

bool IsContextHelpKeyPress(const QEvent& Event)
{
    if (Event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(Event);
    return key.key() == Qt::Key_F1 && !(key.modifiers() & Qt::ControlModifier);
}

}  // namespace

QuarvoApplication::QuarvoApplication(int& Argc, char** Argv)
    : QApplication(Argc, Argv), FDialogs(std::make_unique<TQuarvoWidgetDialogs>())
{
    SetQuarvoDialogs(FDialogs.get());
    SetQuarvoColorDialog(RunQuarvoColorDialog);
    QuarvoUIBridge().UIMainFormGeometry = [] {
        QWidget* main = MainForm();
        return main && main->isVisible() ? main->frameGeometry() : QRect();
    };
}

QuarvoApplication::~QuarvoApplication()
{
    QuarvoUIBridge().UIMainFormGeometry = nullptr;
    SetQuarvoColorDialog(nullptr);
    if (QuarvoDialogs() == FDialogs.get()) SetQuarvoDialogs(nullptr);
}

QuarvoApplication* QuarvoApplication::Instance()
{
    return qobject_cast<QuarvoApplication*>(QCoreApplication::instance());
}

QWidget* QuarvoApplication::MainForm()
{
    QuarvoApplication* app = Instance();
    return app ? app->FMainForm.data() : nullptr;
}

void QuarvoApplication::SetMainForm(QWidget* Form)
{
    if (QuarvoApplication* app = Instance()) app->FMainForm = Form;
}

TQuarvoExceptionHandler QuarvoApplication::SetExceptionHandler(TQuarvoExceptionHandler Handler)
{
    QuarvoApplication* app = Instance();
    if (!app) return nullptr;
    TQuarvoExceptionHandler previous = std::move(app->FExceptionHandler);
    app->FExceptionHandler = std::move(Handler);
    return previous;
}

void QuarvoApplication::HandleException(std::exception_ptr E)
{
    QuarvoApplication* app = Instance();
    // An exception while the handler shows its own exception is only logged:
    // showing it again would recurse.
    if (!app || !app->FExceptionHandler || app->FInHandler) {
        qWarning().noquote() << "Unhandled exception:" << ForeignExceptionMessage(E);
        return;
    }
    app->FInHandler = true;
    try {
        app->FExceptionHandler(E);
    } catch (...) {
        qWarning().noquote() << "Exception in the exception handler:"
                             << ForeignExceptionMessage(std::current_exception());
    }
    app->FInHandler = false;
}

bool QuarvoApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        if (Receiver && Receiver->isWidgetType() && IsContextHelpKeyPress(*Event)) {
            // The key goes its usual way first (the focused widget, then its
            // parents up to the window); only when none of them accepted it
            // does the help open here.
            const bool alt = static_cast<QKeyEvent*>(Event)->modifiers() & Qt::AltModifier;
            const bool delivered = QApplication::notify(Receiver, Event);
            if (!Event->isAccepted()) {
                if (alt)
                    PostQuarvoMainFormMessage(AppToggleHelpViewerCode, 0);
                else
                    ShowHelpTopic(AppFallbackHelpTopic);
                Event->accept();
            }
            return delivered;
        }
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}
