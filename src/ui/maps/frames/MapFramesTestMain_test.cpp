// The map property frames' tests' main: a widget application, the drawing
// tests' fonts, the real string table, and GDAL shut down at the end.
#include "core/TY_Resources.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "gis/kernel/TGisKernel.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication application(argc, argv);
        PictureTest::UseTestFonts();
        ResourcesTest::ScopedStringResources strings;
        SetCurrentResourceLanguage(ystr_english);
        result = RUN_ALL_TESTS();
    }
    ShutdownGisKernel();
    return result;
}
