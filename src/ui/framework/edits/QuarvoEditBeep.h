// The one beep of the edit controls (a refused key, a clamped value). Tests
// install a handler to count beeps, since the offscreen platform is silent.
#pragma once

#include <functional>

void QuarvoEditBeep();
// An empty handler restores the platform's beep.
void SetQuarvoEditBeepHandler(std::function<void()> Handler);
