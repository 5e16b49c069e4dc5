// The application of a widget benchmark: made at the first call (offscreen
// unless the caller names a platform) and never destroyed, because the
// widgets and tables of the benchmarks' fixtures outlive main. Only
// benchmark programs include it.
#pragma once

#include <QApplication>
#include <QByteArray>

inline QApplication& QuarvoWidgetBenchApplication(const char* Name)
{
    static QByteArray name(Name);
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
