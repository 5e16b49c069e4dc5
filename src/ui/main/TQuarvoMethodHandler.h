// The method handler: registers every method the program offers (its
// reference and its window class), and starts a method for a node of the
// object-manager tree in the fixed order of its show type (ShowQuarvoMethod).
// Window classes come from the libraries that implement them: each registers
// a factory per ident (RegisterQuarvoMethodForm) in a routine the program
// calls; a registered method without a factory starts nothing.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "ui/main/TQuarvoMethods.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TQuarvoMethodForm;
class TY_Quarvo;
class TYOM_Elementar;

using TQuarvoMethodFormFactory = std::function<std::unique_ptr<TQuarvoMethodForm>(QWidget* Parent)>;
// Binds the window class of an ident (an empty factory unbinds it). Kept
// over re-registrations of the method table.
void RegisterQuarvoMethodForm(TMethodIdent Ident, TQuarvoMethodFormFactory Factory);
bool HasQuarvoMethodForm(TMethodIdent Ident);
// A method that only hands its work to another (a function that opens the
// object editor or the graphic window) can start only while that one has its
// window: Needed is what it needs (CWT_Unknown removes the need).
void SetQuarvoMethodNeeds(TMethodIdent Ident, TMethodIdent Needed);
// Has a window, and so has every method it needs.
bool QuarvoMethodAvailable(TMethodIdent Ident);
// Called after every change of the bound windows or needs (the main window
// updates what it shows enabled); an empty function removes it.
void SetQuarvoMethodFormsListener(std::function<void()> Listener);

// What the graphic window offers the dispatcher: the methods that open
// graphics reach it through this interface.
class IQuarvoGraphicMethod {
public:
    virtual ~IQuarvoGraphicMethod() = default;
    virtual void QuickView_Off() = 0;
    virtual void SetStartWithQV(bool Value) = 0;
    virtual void COM_OpenGraphicFile(const QString& IniText) = 0;
    virtual void QuickView_COMLayoutNeeded(const QString& Text) = 0;
};

// One registered window class.
struct TQuarvoMethodVCLForm {
    TMethodIdent MethodIdent = CWT_Unknown;
    QString MethodVCLFormClass;
};

// The special functions of the configuration that rows depend on.
struct TQuarvoMethodConditions {
    bool ObjectCompare = false;
    bool DBSep3Convert = false;
};

class TQuarvoMethodHandler final : public IQuarvoMethodImages {
public:
    // Creates the keeper of open methods and installs itself as the method
    // registration the restrictions see.
    TQuarvoMethodHandler();
    ~TQuarvoMethodHandler() override;
    TQuarvoMethodHandler(const TQuarvoMethodHandler&) = delete;
    TQuarvoMethodHandler& operator=(const TQuarvoMethodHandler&) = delete;

    TQuarvoMethods& Methods() { return *FMethods; }
    std::vector<TQuarvoMethodVCLForm> QuarvoMethodVCLForms;

    // The two tree roots the windows get (not owned).
    TYOM_Elementar* YOMDB_Databases = nullptr;
    TYOM_Elementar* YOMSY_System = nullptr;

    // How a modal window runs; the result 1 is OK. The program's runner is
    // the dialog's own event loop.
    std::function<int(TQuarvoMethodForm& Form)> ModalRunner;
    // The screen whose size limits remembered dialogs: its whole area and
    // the part windows may use (the primary screen unless set).
    std::function<QRect()> ScreenGeometry;
    std::function<QRect()> AvailableScreenGeometry;

    // ---- Registration ----
    void AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass, TMethodShowType AMethodShowType,
                   TY3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage,
                   TMethodPosSaveType APosSaveType, const QString& ARegistryName, qint32 ADefaultHeight,
                   qint32 ADefaultWidth);
    void AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass, TMethodShowType AMethodShowType,
                   TY3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage,
                   TMethodPosSaveType APosSaveType);
    void AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass, TMethodShowType AMethodShowType,
                   TY3MethodTree AMethodTree, qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage);
    // The rows of the method table in order; the conditional ones by the
    // configuration's special functions (none without a configuration).
    void RegisterMethodClasses();
    void RegisterMethodClasses(const TQuarvoMethodConditions& Conditions);
    // Frees every reference (the plug-ins' too) and every class entry.
    void UnRegisterMethodClasses();
    const TQuarvoMethodVCLForm* FindMethodVCLForm(TMethodIdent Ident) const;
    TY3_MethodReferenz* FindMethodReferenz(TMethodIdent Ident) const;
    // Whether ShowQuarvoMethod can start the ident: a reference, a class
    // entry and a factory for it, and for what it needs.
    bool CanStartMethod(TMethodIdent Ident) const;

    // ---- Plug-ins ----
    // Both sources, once at the end of the start-up; a rebuild of the
    // registration reads them again (RebuildMethodClasses).
    void ReadPlugins();
    void ReadPlugins(const QString& IniFileName, const QString& ConfigFileName);
    // The ini section "Plugins" of QUARVO.INI (without a configuration:
    // nothing). Only external programs can run here: a plug-in with a
    // server only, one whose program is missing, and one whose program or
    // ini file others may write, is dropped (the last two with a log line).
    void PLUGINS_ReadFromConfig();
    void PLUGINS_ReadFromConfig(const QString& IniFileName);
    // "plugins.cfg" of the configuration folder through the registered
    // plug-in container; server plug-ins and the assembly kinds give no
    // method here.
    void PLUGINS_ReadNetDLLConfig();
    void PLUGINS_ReadNetDLLConfig(const QString& FileName);
    // Frees every reference, registers the table again and, when the
    // plug-ins were read, reads them again, so that a plug-in keeps the
    // global index of the start.
    void RebuildMethodClasses();
    // How a plug-in picture joins the method image list: its index, -1
    // when it could not be added (the global list by default).
    std::function<qint32(const QPixmap&)> AddPluginImage;
    // The program's own icon, the picture of a plug-in without one.
    std::function<QPixmap()> ProgramIcon;

    // ---- Dispatch ----
    // The window for embedded methods and for an already open one; null for
    // modal and function methods (their window is gone when this returns)
    // and when nothing was started.
    TQuarvoMethodForm* ShowQuarvoMethod(TMethodIdent MethodIdent, qint32 AGlbIndex, QPoint APos,
                                        TEW_PosType APosType, TYOM_Elementar* YOMClass,
                                        const std::function<void(TQuarvoMethodForm*)>& OnCreate = {},
                                        TY_Quarvo* MethodParams = nullptr);
    // The graphic window, brought to the front with its quick view off, or
    // started without node.
    TQuarvoMethodForm* GraphicMethodNeeded();
    // The numeric method calls of web-map pages.
    void InternalExecuteMethodParams(qint32 MethodID, const QString& MethodParams);

    // IQuarvoMethodImages
    qint32 MethodImageIndex(qint32 MethodID) const override;
    qint32 MethodPopupImageIndex(qint32 MethodID) const override;

private:
    QRect Screen() const;
    QRect AvailableScreen() const;
    qint32 PluginImage(const QString& IconFile, bool FallBackToProgram);
    std::unique_ptr<TQuarvoMethods> FMethods;
    bool FPluginsRead = false;
    QString FPluginIniFile;
    QString FPluginConfigFile;
};

// The program's method handler, or null.
TQuarvoMethodHandler* QuarvoMethodHandler();
