// The main of the site plan's tests: fonts and the palettes need Qt's
// application; offscreen unless a display was chosen.
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    CreateGraphicPalettes();
    // The pictures are drawn with the test fonts.
    PictureTest::UseTestFonts();
    const int result = RUN_ALL_TESTS();
    FreeGraphicPalettes();
    return result;
}
