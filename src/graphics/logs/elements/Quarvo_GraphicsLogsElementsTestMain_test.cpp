// The main of the log elements' tests: fonts, pictures and the screenshots
// need Qt's application; offscreen unless the screenshot run chose a
// display. The texts are measured in DejaVu Sans from its file, standing in
// for "Arial": which font a machine's fontconfig gives for "Arial" (DejaVu
// Sans, Liberation Sans, Nimbus Sans) changes the label heights, and with
// them which depth labels fit below the top of a diagram.
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PictureTest::UseTestFonts();
    CreateGraphicPalettes();
    const int result = RUN_ALL_TESTS();
    FreeGraphicPalettes();
    return result;
}
