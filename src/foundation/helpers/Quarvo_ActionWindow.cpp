#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <atomic>

namespace {
std::atomic<IQuarvoActionWindow*> gWindow{nullptr};
} // namespace

void SetQuarvoActionWindow(IQuarvoActionWindow* window) {
    gWindow.store(window);
}

IQuarvoActionWindow* QuarvoActionWindow() {
    return gWindow.load();
}

TQuarvoActionScope::TQuarvoActionScope(bool active, quint32 FormCaptionResID, int MaxValue, quint8 Options) {
    if (!active) return;
    FWindow = gWindow.load();
    if (FWindow) FWindow->Start(FormCaptionResID, MaxValue, Options);
}

TQuarvoActionScope::~TQuarvoActionScope() {
    if (FWindow) FWindow->Stop();
}

bool QuarvoActionCancelled() {
    IQuarvoActionWindow* window = gWindow.load();
    return window && window->CancelFlag();
}

void QuarvoActionTxtInc(const QString& Text) {
    if (IQuarvoActionWindow* window = gWindow.load()) window->SetActionTxtInc(Text);
}
