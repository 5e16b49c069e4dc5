// The map model's tests' main: a GUI application (the preview's drawing),
// and GDAL shut down at the end so that the leak checker sees only what the
// tests left behind.
#include "gis/kernel/TGisKernel.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QGuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
        // The pool's threads end while GDAL still frees what they held.
        QThreadPool::globalInstance()->waitForDone();
    }
    ShutdownGisKernel();
    return result;
}
