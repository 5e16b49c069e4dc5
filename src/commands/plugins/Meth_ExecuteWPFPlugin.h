// The host window of an in-window plug-in (ident 179): loads the Qt
// plug-in library of the configuration, puts its widget into the window,
// sizes the window to it, shows its progress in the status bar and answers
// its system-data requests. Closing goes through the plug-in.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QVariantMap>

#include <memory>

class IQuarvoWidgetPlugin;
class QLabel;
class QObject;
class THTTP_SystemHelper;
class TQuarvoStatusBar;
struct TQuarvoPluginConfiguration;

// The root object of the in-window plug-in File, loaded once per file and
// shared: a second loading of the same file finds the same object, and
// nothing is unloaded while the program runs. Null with the reason when
// the path is relative, the file or its folder may be written by others,
// the library is no Qt plug-in, implements another interface (IID) or does
// not load (built against another Qt).
QObject* LoadQuarvoWidgetPlugin(const QString& File, QString& Error);

// The request lines of a "SystemData" event: Method=Function first, then
// one line per parameter; a later line replaces one of the same name and
// an empty value removes it. Joined with CR LF.
QString WidgetPluginRequestText(const QString& Method, const QString& Function, const QVariantMap& Params);

class TMeth_ExecuteWPFPlugin : public TQuarvoMethodForm {
    Q_OBJECT
public:
    static constexpr int TopPanelHeight = 66;
    static constexpr int BottomPanelHeight = 22;

    explicit TMeth_ExecuteWPFPlugin(QWidget* Parent = nullptr);
    ~TMeth_ExecuteWPFPlugin() override;

    void CreateHintsAndTags() override;
    void SetupMethod();
    void CleanupMethod();
    bool CheckMethodNode();
    // Loads and embeds the plug-in once; a failure is shown in the window
    // and in a message, never raised.
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    qint32 GetHelpID() const override { return 0; }
    // The plug-in decides.
    bool CanDestroyMethod() override;
    // Escape and the window's own end ask first, as closing does.
    void reject() override;

    void InitMethodForm() override { SetupMethod(); }
    void DoneMethodForm() override { CleanupMethod(); }
    bool PrepareNode() override { return CheckMethodNode(); }

    void ShowProgress(int AProgressPercent, const QString& AMessage);
    // The answer to a request text ("&" or line breaks between the items).
    QString SystemData(const QString& AInputString);

    IQuarvoWidgetPlugin* Plugin() const { return FPluginDll; }
    QString LoadError() const { return FLoadError; }

    QLabel* Img_Plugin = nullptr;
    QLabel* LB_Description = nullptr;
    QWidget* FWPFContainer = nullptr;
    QLabel* LB_Error = nullptr;
    TQuarvoStatusBar* FStatusBar = nullptr;

private slots:
    void PluginSystemData(const QString& Method, const QString& Function, const QVariantMap& Params,
                          QString* ReturnValue);
    void PluginProgress(int Percent, const QString& Message);

private:
    void Fail(const QString& Message);

    const TQuarvoPluginConfiguration* FPluginMethod = nullptr;
    IQuarvoWidgetPlugin* FPluginDll = nullptr;  // the shared root object, not owned
    QObject* FPluginObject = nullptr;
    std::unique_ptr<THTTP_SystemHelper> FSystemHelper;
    QString FLoadError;
};
