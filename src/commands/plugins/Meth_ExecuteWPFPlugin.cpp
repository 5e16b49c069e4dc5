/*
 * Turns a configured file path into a shared plug-in object and lends its widget to a host window.
 * SetupMethod, CheckMethodNode and InitAfterShow build on each other in this order: the helper,
 * the configuration, then the plug-in itself. Two function-local tables outlive the windows: the
 * loaded libraries by canonical path, and the root objects now on show, which keep one object out
 * of two windows. Requests and progress come back as signals of the root object; a request becomes
 * text lines, goes to the system helper and is answered through a pointer. CleanupMethod returns
 * what was borrowed.
 */
#include "commands/plugins/Meth_ExecuteWPFPlugin.h"

#include "commands/plugins/IQuarvoWidgetPlugin.h"
#include "commands/plugins/Meth_ExecuteExePlugin.h"
#include "commands/plugins/THTTP_SystemHelper.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"
#include "ui/main/TY3_PluginReferenz.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <set>

namespace {

struct TLoadedWidgetPlugin {
    std::unique_ptr<QPluginLoader> Loader;
    // Set only after the interface check passed, so a stored entry has a usable object. Destroying
    // a QPluginLoader does not unload its library, so the object does not hang on the loader's
    // life.
    QObject* Instance = nullptr;
};

// One loader per file for the program's life: Qt shares the library and
// its root object between loaders of one file, and a library whose
// widgets may still exist is never unloaded.
std::map<QString, TLoadedWidgetPlugin>& LoadedWidgetPlugins()
{
    static std::map<QString, TLoadedWidgetPlugin> loaded;
    return loaded;
}

// The root objects a window shows now: each has one widget.
std::set<QObject*>& WidgetPluginsInUse()
{
    static std::set<QObject*> used;
    return used;
}

}  // namespace

QObject* LoadQuarvoWidgetPlugin(const QString& File, QString& Error)
{
    // The checks run before the table is asked, so a file that was loaded earlier is still refused
    // once its rights or its place no longer fit.
    const QFileInfo info(File);
    // Never a library the working folder or the search path would find.
    if (File.isEmpty() || !info.isAbsolute()) {
        Error = QStringLiteral("%1\nOnly a plug-in named by its absolute path is loaded.").arg(File);
        return nullptr;
    }
    if (!info.isFile()) {
        Error = QStringLiteral("%1\nThe file does not exist.").arg(File);
        return nullptr;
    }
    // The folder counts as much as the file: whoever may write to the folder can put another file
    // under the same name.
    if (PluginFileWritableByOthers(info.absoluteFilePath()) ||
        PluginFileWritableByOthers(info.absolutePath())) {
        Error =
            QStringLiteral("%1\nOthers may change the plug-in or its folder: it is not loaded.").arg(File);
        return nullptr;
    }
    // The canonical path resolves links and dots, so two spellings of one file share one entry and
    // one root object.
    const QString key = info.canonicalFilePath();
    auto& loaded = LoadedWidgetPlugins();
    if (auto it = loaded.find(key); it != loaded.end() && it->second.Instance) return it->second.Instance;
    auto loader = std::make_unique<QPluginLoader>(key);
    // Qt reads the metadata without running code of the library, so a plug-in of another kind is
    // turned away before instance() loads it.
    const QJsonObject meta = loader->metaData();
    if (meta.isEmpty()) {
        Error = QStringLiteral("%1\n%2").arg(File, loader->errorString());
        return nullptr;
    }
    const QString iid = meta.value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(IQuarvoWidgetPlugin_iid)) {
        Error = QStringLiteral("%1\nThe library is a plug-in of another kind (%2), not %3.")
                    .arg(File, iid, QLatin1String(IQuarvoWidgetPlugin_iid));
        return nullptr;
    }
    // This loads the library and creates its root object. On failure nothing is stored, so a later
    // call tries the file again.
    QObject* instance = loader->instance();
    if (!instance || !qobject_cast<IQuarvoWidgetPlugin*>(instance)) {
        Error = QStringLiteral("%1\n%2").arg(File, loader->errorString());
        return nullptr;
    }
    loaded[key] = TLoadedWidgetPlugin{std::move(loader), instance};
    return instance;
}

// Params come in key order, as QVariantMap sorts them. Method "RequestData", Function "Info" and
// Params {A: "1", B: ""} give "RequestData=Info", CR LF, "A=1"; B leaves no line.
QString WidgetPluginRequestText(const QString& Method, const QString& Function, const QVariantMap& Params)
{
    QList<std::pair<QString, QString>> lines;
    const auto put = [&lines](const QString& Name, const QString& Value) {
        // Removing before appending moves a replaced name to the end: a parameter named like
        // Method takes the first line away and adds its own in key order. Names are compared with
        // case.
        lines.removeIf([&Name](const auto& Line) { return Line.first == Name; });
        if (!Value.isEmpty()) lines.append({Name, Value});
    };
    put(Method, Function);
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        put(it.key(), it.value().toString());
    QStringList text;
    for (const auto& [name, value] : lines)
        text << name + QLatin1Char('=') + value;
    return text.join(QStringLiteral("\r\n"));
}

TMeth_ExecuteWPFPlugin::TMeth_ExecuteWPFPlugin(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ExecuteWPFPlugin"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel_Top"));
    top->setFixedHeight(TopPanelHeight);
    auto* topLayout = new QHBoxLayout(top);
    Img_Plugin = new QLabel(top);
    Img_Plugin->setObjectName(QStringLiteral("Img_Plugin"));
    Img_Plugin->setFixedSize(48, 48);
    LB_Description = new QLabel(top);
    LB_Description->setObjectName(QStringLiteral("LB_Description"));
    LB_Description->setWordWrap(true);
    topLayout->addWidget(Img_Plugin);
    topLayout->addWidget(LB_Description, 1);
    layout->addWidget(top);

    FWPFContainer = new QWidget(this);
    FWPFContainer->setObjectName(QStringLiteral("FWPFContainer"));
    auto* containerLayout = new QVBoxLayout(FWPFContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    // The error label shares the container with the plug-in's widget, so a failed load shows its
    // reason where the widget would have been.
    LB_Error = new QLabel(FWPFContainer);
    LB_Error->setObjectName(QStringLiteral("LB_Error"));
    LB_Error->setWordWrap(true);
    LB_Error->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LB_Error->hide();
    containerLayout->addWidget(LB_Error);
    layout->addWidget(FWPFContainer, 1);

    FStatusBar = new TQuarvoStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("FStatusBar"));
    FStatusBar->setFixedHeight(BottomPanelHeight);
    FStatusBar->AddStandardControl(ct_StateProgress, alLeft, 100);
    FStatusBar->AddStandardControl(ct_StateText, alLeft);
    FStatusBar->SetProgressbarVisible(false);
    layout->addWidget(FStatusBar);
    resize(480, 320);
}

TMeth_ExecuteWPFPlugin::~TMeth_ExecuteWPFPlugin()
{
    // Needed here as well: the base destructor deletes child widgets, and the plug-in's widget
    // must have left by then. After an earlier cleanup the pointers are null and this changes
    // nothing.
    CleanupMethod();
}

void TMeth_ExecuteWPFPlugin::CreateHintsAndTags()
{
    setWindowTitle(GetResString(5859) + QLatin1Char(':'));
}

void TMeth_ExecuteWPFPlugin::SetupMethod()
{
    // Until CheckMethodNode finds a configuration, the null keeps InitAfterShow from loading.
    FPluginMethod = nullptr;
    FSystemHelper = std::make_unique<THTTP_SystemHelper>();
}

void TMeth_ExecuteWPFPlugin::CleanupMethod()
{
    // FPluginObject and FPluginDll are set together in InitAfterShow, so this one test covers
    // both.
    if (FPluginObject) {
        // Disconnected first, so that signals sent while the widget is hidden no longer reach this
        // window.
        FPluginObject->disconnect(this);
        // The widget is the plug-in's: it leaves the window before the window goes.
        if (QWidget* widget = FPluginDll->widget()) {
            widget->hide();
            widget->setParent(nullptr);
        }
        // From here on another window may show the plug-in.
        WidgetPluginsInUse().erase(FPluginObject);
    }
    FPluginObject = nullptr;
    FPluginDll = nullptr;
    FSystemHelper.reset();
}

bool TMeth_ExecuteWPFPlugin::CheckMethodNode()
{
    FPluginMethod = PluginConfigurationOfMethod(GlobalMethodIndex);
    if (!FPluginMethod || !YOMClass()) return false;
    if (FSystemHelper) FSystemHelper->SetYOMClass(YOMClass());
    // The head is filled before PluginMayStart decides, so it is set even when the start is
    // refused.
    ShowPluginMethodHead(*FPluginMethod, *Img_Plugin, *LB_Description);
    return PluginMayStart(*FPluginMethod);
}

void TMeth_ExecuteWPFPlugin::InitAfterShow()
{
    // A failed load leaves FPluginDll null, so only a success blocks a further call.
    if (FPluginDll || !FPluginMethod) return;
    const QString file = ExpandRootMacro(FPluginMethod->ProgramFileName);
    // Lets the window paint before the load holds up the UI thread.
    QApplication::processEvents();
    QString error;
    QObject* instance = LoadQuarvoWidgetPlugin(file, error);
    if (!instance) return Fail(error);
    // Asked before InitializeComponent, so an object on show elsewhere is not initialised a second
    // time.
    if (WidgetPluginsInUse().count(instance))
        return Fail(QStringLiteral("%1\nThe plug-in is shown in another window.").arg(file));
    auto* plugin = qobject_cast<IQuarvoWidgetPlugin*>(instance);
    try {
        plugin->InitializeComponent();
    } catch (const std::exception& e) {
        return Fail(QStringLiteral("%1\n%2").arg(file, QString::fromLocal8Bit(e.what())));
    }
    QWidget* widget = plugin->widget();
    if (!widget) return Fail(QStringLiteral("%1\nThe plug-in gave no widget.").arg(file));
    // The object is known only as a QObject, so signals are matched by signature text at run time.
    // The answer pointer relies on a direct call: the slot must finish before the emit returns.
    connect(instance, SIGNAL(OnSystemData(QString, QString, QVariantMap, QString*)), this,
            SLOT(PluginSystemData(QString, QString, QVariantMap, QString*)));
    connect(instance, SIGNAL(OnProgress(int, QString)), this, SLOT(PluginProgress(int, QString)));
    // Entered only after the last check, so the failures above have nothing to undo.
    WidgetPluginsInUse().insert(instance);
    FPluginObject = instance;
    FPluginDll = plugin;
    FWPFContainer->layout()->addWidget(widget);
    widget->show();
    // Both panels and a fixed 48 are added to the height: a plug-in of 600 x 400.4 gives 600 x 536
    // (400 + 66 + 22 + 48).
    resize(int(std::lround(plugin->GetWidth())),
           int(std::lround(plugin->GetHeight())) + TopPanelHeight + BottomPanelHeight + 48);
}

void TMeth_ExecuteWPFPlugin::Fail(const QString& Message)
{
    FLoadError = Message;
    LB_Error->setText(Message);
    LB_Error->show();
    ShowMessageDlg(Message, GetResString(2787), mtInformation);
}

void TMeth_ExecuteWPFPlugin::reject()
{
    if (!FormCloseQuery()) return;
    TQuarvoMethodForm::reject();
}

bool TMeth_ExecuteWPFPlugin::CanDestroyMethod()
{
    // The base class is asked first; the plug-in gets its TryCloseWindow only if the base agrees.
    // Without a plug-in the window may close.
    if (!TQuarvoMethodForm::CanDestroyMethod()) return false;
    return !FPluginDll || FPluginDll->TryCloseWindow();
}

void TMeth_ExecuteWPFPlugin::ShowProgress(int AProgressPercent, const QString& AMessage)
{
    // The unsigned compare covers both ends: -1 becomes 4294967295 and is out of range. Outside
    // 0..100 the message is dropped too, and the old text stays.
    const bool inRange = quint32(AProgressPercent) <= 100u;
    if (inRange) {
        FStatusBar->SetProgress(AProgressPercent);
        FStatusBar->SetText(AMessage);
    }
    FStatusBar->SetProgressbarVisible(inRange);
}

QString TMeth_ExecuteWPFPlugin::SystemData(const QString& AInputString)
{
    QString answer;
    // Errors end here as a message, since they must not run on through the plug-in's emit. The
    // plug-in then gets whatever the answer held, empty if nothing was written.
    try {
        if (FSystemHelper)
            FSystemHelper->PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(AInputString),
                                                          answer);
    } catch (const EPlatformError& e) {
        ShowMessageDlg(e.Message(), GetResString(2787), mtInformation);
    } catch (const std::exception& e) {
        ShowMessageDlg(QString::fromLocal8Bit(e.what()), GetResString(2787), mtInformation);
    }
    return answer;
}

void TMeth_ExecuteWPFPlugin::PluginSystemData(const QString& Method, const QString& Function,
                                              const QVariantMap& Params, QString* ReturnValue)
{
    const QString answer = SystemData(WidgetPluginRequestText(Method, Function, Params));
    // A sender may pass null when it wants no answer.
    if (ReturnValue) *ReturnValue = answer;
}

void TMeth_ExecuteWPFPlugin::PluginProgress(int Percent, const QString& Message)
{
    ShowProgress(Percent, Message);
}
