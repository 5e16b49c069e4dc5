// The main of the graphic basics' tests: the pictures need Qt's GUI
// application (fonts, the paint engines of PDF and SVG); offscreen unless
// the screenshot run chose a display. The texts are measured in DejaVu Sans
// from its file, standing in for "Arial", so that the metrics do not depend
// on the machine's font configuration.
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    PictureTest::UseTestFonts();
    return RUN_ALL_TESTS();
}
