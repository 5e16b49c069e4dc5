// The main of the standard elements' tests: the pictures need Qt's GUI
// application (fonts, the paint engines) and the palettes of the graphics;
// offscreen unless the screenshot run chose a display.
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    // The texts measure and draw alike on every machine.
    PictureTest::UseTestFonts();
    CreateGraphicPalettes();
    const int result = RUN_ALL_TESTS();
    FreeGraphicPalettes();
    return result;
}
