// Helpers of the kernel tests: the application object an event loop needs.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace KernelTest {

// The kernel's wait runs an event loop, which needs an application object.
inline void NeedApplication()
{
    static int argc = 1;
    static char name[] = "quarvo_geotechkernel_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

// The kernel's test copy, built beside the tests.
inline QString Kernel()
{
    return QStringLiteral(QUARVO_GEOTECH_KERNEL_TEST);
}

}  // namespace KernelTest
