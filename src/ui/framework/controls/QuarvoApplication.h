// The program's application object. Every event handler runs inside notify's
// guard: an exception never crosses the event loop, it goes to the installed
// exception handler (the error dialog), and the program goes on. It also
// keeps the main form and installs the widget side of the dialogs (the
// message boxes and the graphics' colour dialog). F1 that no widget of the
// window took opens the help on the general topic (Alt+F1 toggles the
// viewer), so that every window has its context help.
#pragma once

#include <QApplication>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

class TQuarvoWidgetDialogs;

using TQuarvoExceptionHandler = std::function<void(std::exception_ptr)>;

class QuarvoApplication : public QApplication {
    Q_OBJECT
public:
    QuarvoApplication(int& Argc, char** Argv);
    ~QuarvoApplication() override;

    bool notify(QObject* Receiver, QEvent* Event) override;

    static QuarvoApplication* Instance();
    // The application's main form (not owned); null until there is one.
    static QWidget* MainForm();
    static void SetMainForm(QWidget* Form);

    // Installs the handler of uncaught exceptions and returns the one before.
    // Without one an exception is written to the log and dropped.
    static TQuarvoExceptionHandler SetExceptionHandler(TQuarvoExceptionHandler Handler);
    // Hands an exception to the handler, as notify does.
    static void HandleException(std::exception_ptr E);

private:
    QPointer<QWidget> FMainForm;
    TQuarvoExceptionHandler FExceptionHandler;
    std::unique_ptr<TQuarvoWidgetDialogs> FDialogs;
    bool FInHandler = false;
};
