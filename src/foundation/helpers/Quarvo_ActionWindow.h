// The program's shared progress-and-cancel window as the foundation sees it.
// The window itself belongs to the user-interface framework, which installs
// an implementation at start-up; until then (and in tests without one) every
// call changes nothing and the cancel flag stays clear.
#pragma once

#include <QString>

// Options of IQuarvoActionWindow::Start, a byte of flags.
enum : quint8 {
    ydaOpt_AllowCancel = 1,
    ydaOpt_StayOnTop = 2,
    ydaOpt_ForceShow = 4,
};

class IQuarvoActionWindow {
public:
    virtual ~IQuarvoActionWindow() = default;
    // Calls nest: each Start is paired with one Stop. The first level clears
    // the cancel flag.
    virtual void Start(quint32 FormCaptionResID, int MaxValue, quint8 Options) = 0;
    // Advances the bar by one and shows the text.
    virtual void SetActionTxtInc(const QString& Text) = 0;
    virtual void Stop() = 0;
    // The program-wide cancel flag that the window's cancel buttons set.
    virtual bool CancelFlag() const = 0;
    // Sets the cancel flag as the window's Cancel button does.
    virtual void SetCancelFlag() = 0;
    // Whether the window is shown, that is, a long operation is running.
    virtual bool IsVisible() const = 0;
    // Sets the action text from a string resource, without advancing.
    virtual void SetActionRes(quint32 ResID) = 0;
    // The label text of the standard progress panel.
    virtual void SetLBCCaption(const QString& Text) = 0;
    // Shows (true) or hides the cancel buttons.
    virtual void CheckShowHandCancel(bool Value) = 0;
    // The web progress bar of downloads; byte counts, so 64 bits. Each call
    // lets pending window messages run.
    virtual void SetWebBarMax(qint64 Value) = 0;
    virtual void SetWebBarPosition(qint64 Value) = 0;
    virtual void SetWebBarLabelCaption(const QString& Text) = 0;
    // Shows only the web progress panel; ResetWebStandAlone shows the
    // standard panel again and hides the web panel.
    virtual void SetWebStandAlone() = 0;
    virtual void ResetWebStandAlone() = 0;

    // Start with the caption text itself.
    virtual void Start(const QString& FormCaption, int MaxValue, quint8 Options) = 0;
    // Start, then this level owns the bar and writes the second line.
    virtual void StartCaptureMain(const QString& FormCaption, int MaxValue, quint8 Options) = 0;
    virtual void StartCaptureMain(quint32 FormCaptionResID, int MaxValue, quint8 Options) = 0;
    virtual void StopCaptureMain() = 0;
    // Ends every level, for example before a dialog that must not be blocked.
    virtual void StopAll() = 0;
    // The bar of the level that owns it: reading gives 0 and writing changes
    // nothing on any other level.
    virtual int Max() const = 0;
    virtual void SetMax(int Value) = 0;
    virtual int Position() const = 0;
    virtual void SetPosition(int Value) = 0;
    // The text of the current level (level 1 the first line, level 2 or the
    // captured level the second, deeper levels nothing).
    virtual void SetActionTxt(const QString& Text) = 0;
    virtual void SetActionResInc(quint32 ResID) = 0;
    // Advances the bar by one when this level owns it.
    virtual void IncProgressPosition() = 0;
    virtual qint64 WebBarMax() const = 0;
};

// Installs the window (non-owning; null uninstalls).
void SetQuarvoActionWindow(IQuarvoActionWindow* window);
IQuarvoActionWindow* QuarvoActionWindow();

// Starts the installed window (when there is one) and stops it on every exit
// path, exceptions included. Without `active` nothing is started or stopped.
class TQuarvoActionScope {
public:
    TQuarvoActionScope(bool active, quint32 FormCaptionResID, int MaxValue, quint8 Options);
    ~TQuarvoActionScope();
    TQuarvoActionScope(const TQuarvoActionScope&) = delete;
    TQuarvoActionScope& operator=(const TQuarvoActionScope&) = delete;

private:
    IQuarvoActionWindow* FWindow = nullptr;
};

// True from the first Start to the last Stop of the window (also while it is
// suppressed); the method framework and the editors hold back while it is set.
bool YActionActive();
void SetYActionActive(bool Value);
// False for the whole run of an automation server: the window then shows
// nothing. True by default.
bool YActionEnabled();
void SetYActionEnabled(bool Value);

// The quiet section of calculations that run inside drawing or loading (also
// on background threads): while it is held the window shows nothing. Entering
// while no section is held makes a new token, returns it in Token and holds
// the section; leaving, or entering while one is held, ends the section only
// when Token is the one handed out. Callers clear their token, enter, and
// leave in a guarded block, so that only the outermost one ends it.
void SetProcessingToken(bool Enter, QString& Token);
bool ProcessingTokenHeld();

// The installed window's cancel flag; false without a window.
bool QuarvoActionCancelled();
// Advances the installed window, when there is one.
void QuarvoActionTxtInc(const QString& Text);
