// The main of the chart tests: fonts need Qt's GUI application; offscreen
// unless a run chose a display.
#include "graphics/basic/Quarvo_GraphicPalettes.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    CreateGraphicPalettes();
    const int result = RUN_ALL_TESTS();
    FreeGraphicPalettes();
    return result;
}
