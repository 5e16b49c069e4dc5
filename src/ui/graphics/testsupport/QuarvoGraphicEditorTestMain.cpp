// The main of the graphic editor's tests and of its element frames' tests
// (they link the editor): the program's application object
// (exceptions of handlers reach its handler as in the program), the real
// string table in English, the image lists and the graphics' palettes;
// offscreen unless the screenshot run chose a display.
#include "core/TY_Resources.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QuarvoApplication app(argc, argv);
    int result = 0;
    {
        ResourcesTest::ScopedStringResources strings;
        SetCurrentResourceLanguage(ystr_english);
        CreateGlobalImageLists();
        CreateGraphicPalettes();
        result = RUN_ALL_TESTS();
        FreeGraphicPalettes();
        FreeGlobalImageLists();
    }
    return result;
}
