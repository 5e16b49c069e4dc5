// The interface of an in-window plug-in: a Qt plug-in library whose root
// object implements it and puts its own widget into the host window. The
// IID carries the interface's version; a library of another version is
// refused before its object is made.
//
// The root object (a QObject) also declares the two signals the host
// connects to:
//   void OnSystemData(const QString& Method, const QString& Function,
//                     const QVariantMap& Params, QString* ReturnValue);
//   void OnProgress(int Percent, const QString& Message);
// OnSystemData is emitted on the UI thread and answered before it returns:
// Method and Function give the first request line (Method=Function, the
// kind with "RequestData"), Params the further items; the answer is written
// to *ReturnValue.
#pragma once

#include <QtPlugin>

class QWidget;

class IQuarvoWidgetPlugin {
public:
    virtual ~IQuarvoWidgetPlugin() = default;
    // Builds the plug-in's user interface; called once per host window.
    virtual void InitializeComponent() = 0;
    // The size the widget wants.
    virtual double GetWidth() const = 0;
    virtual double GetHeight() const = 0;
    // Asked on every close request of the host window; false keeps it open.
    virtual bool TryCloseWindow() = 0;
    // The widget the host shows; the plug-in keeps it.
    virtual QWidget* widget() = 0;
};

#define IQuarvoWidgetPlugin_iid "org.quarvo.IQuarvoWidgetPlugin/1.0"
Q_DECLARE_INTERFACE(IQuarvoWidgetPlugin, IQuarvoWidgetPlugin_iid)
