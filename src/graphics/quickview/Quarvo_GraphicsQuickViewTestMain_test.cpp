// The main of the quick view's tests: the elements' fonts and the
// thumbnails need Qt's application; offscreen unless a display was chosen.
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
