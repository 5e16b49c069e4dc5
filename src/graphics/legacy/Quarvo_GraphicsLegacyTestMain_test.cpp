// The main of the legacy converter's tests: the drawn pictures and the fonts
// need Qt's application and the graphics' palettes; offscreen unless the
// screenshot run chose a display.
#include "graphics/basic/Quarvo_GraphicPalettes.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    CreateGraphicPalettes();
    const int result = RUN_ALL_TESTS();
    FreeGraphicPalettes();
    return result;
}
