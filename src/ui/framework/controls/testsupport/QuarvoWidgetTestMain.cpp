// The main of the widget tests: the program's application object (so that
// exceptions in handlers reach the error dialog as in the program), the real
// string table in English, and the image lists.
#include "core/TY_Resources.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
        result = RUN_ALL_TESTS();
        FreeGlobalImageLists();
    }
    return result;
}
