// The canvas tests' main: a GUI application (painters, fonts, images), the
// test fonts of the drawing tests, and GDAL shut down at the end so that
// the leak checker sees only what the tests left behind.
#include "gis/kernel/TGisKernel.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QGuiApplication application(argc, argv);
        PictureTest::UseTestFonts();
        result = RUN_ALL_TESTS();
    }
    ShutdownGisKernel();
    return result;
}
