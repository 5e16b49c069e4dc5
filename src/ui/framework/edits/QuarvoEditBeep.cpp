/*
 * Keeps one program-wide beep handler in a function-local static, built on first use, and calls it
 * in place of the platform's beep while set.
 */
#include "ui/framework/edits/QuarvoEditBeep.h"

#include <QApplication>

namespace {
std::function<void()>& EditBeepHandler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void QuarvoEditBeep()
{
    if (EditBeepHandler())
        EditBeepHandler()();
    else
        QApplication::beep();
}

void SetQuarvoEditBeepHandler(std::function<void()> Handler)
{
    EditBeepHandler() = std::move(Handler);
}
