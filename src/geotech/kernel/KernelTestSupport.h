// Helpers of the kernel tests: the application object an event loop needs.
#pragma once

#include <QCoreApplication>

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

}  // namespace KernelTest
