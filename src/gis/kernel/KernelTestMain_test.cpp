// The kernel tests' main: GDAL, OGR and PROJ keep driver tables, caches and
// per-thread contexts until they are told to let go; the tests end by
// shutting the kernel down, so that the leak checker sees only what the
// tests themselves left behind. The downloads of the online
// transformation need the application's event loop.
#include "gis/kernel/TGisKernel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    ShutdownGisKernel();
    return result;
}
