/*
 * Holds the process-wide state behind the shared progress window: the installed window, two action
 * flags and the token of the quiet section. The window and the flags are separate atomics, so no
 * order is promised between them. The scope object and the free functions load the window pointer
 * when they are called and do nothing while it is null.
 */
#include "foundation/helpers/Quarvo_ActionWindow.h"

#include "foundation/helpers/Quarvo_Patterns.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<IQuarvoActionWindow*> gWindow{nullptr};
std::atomic<bool> gActionActive{false};
std::atomic<bool> gActionEnabled{true};
// Background loaders enter and leave the quiet section too, so the mark and
// its token change together under one lock.
std::mutex gProcessingMutex;
QString gProcessingToken;
bool gProcessingHeld = false;
}  // namespace

bool YActionActive()
{
    return gActionActive.load();
}

void SetYActionActive(bool Value)
{
    gActionActive.store(Value);
}

bool YActionEnabled()
{
    return gActionEnabled.load();
}

void SetYActionEnabled(bool Value)
{
    gActionEnabled.store(Value);
}

void SetProcessingToken(bool Enter, QString& Token)
{
    std::lock_guard<std::mutex> lock(gProcessingMutex);
    if (Enter && !gProcessingHeld) {
        gProcessingToken = CreateGUIDString();
        gProcessingHeld = true;
        Token = gProcessingToken;
        return;
    }
    // Entering while the section is held also arrives here, so an empty token leaves the holder's
    // section alone.
    if (gProcessingHeld && !Token.isEmpty() && Token == gProcessingToken) {
        gProcessingHeld = false;
        gProcessingToken.clear();
    }
}

bool ProcessingTokenHeld()
{
    std::lock_guard<std::mutex> lock(gProcessingMutex);
    return gProcessingHeld;
}

void SetQuarvoActionWindow(IQuarvoActionWindow* window)
{
    gWindow.store(window);
}

IQuarvoActionWindow* QuarvoActionWindow()
{
    return gWindow.load();
}

TQuarvoActionScope::TQuarvoActionScope(bool active, quint32 FormCaptionResID, int MaxValue, quint8 Options)
{
    if (!active) return;
    // The pointer is kept so that Stop reaches the window that got Start, even when another one is
    // installed meanwhile. The window must outlive the scope.
    FWindow = gWindow.load();
    if (FWindow) FWindow->Start(FormCaptionResID, MaxValue, Options);
}

TQuarvoActionScope::~TQuarvoActionScope()
{
    if (FWindow) FWindow->Stop();
}

bool QuarvoActionCancelled()
{
    // Loaded once, so that the null test and the call see the same window.
    IQuarvoActionWindow* window = gWindow.load();
    return window && window->CancelFlag();
}

void QuarvoActionTxtInc(const QString& Text)
{
    if (IQuarvoActionWindow* window = gWindow.load()) window->SetActionTxtInc(Text);
}
