#include "ui/framework/controls/QuarvoApplication.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "ui/framework/controls/TQuarvoColorDialog.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"

#include <QWidget>
#include <QtDebug>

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
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}
