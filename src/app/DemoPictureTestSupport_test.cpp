/*
 * Registers what the demo pictures need on the first call; later calls find the static set and do
 * nothing.
 */
#include "app/DemoPictureTestSupport.h"

#include "app/AppTestSupport.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/elements/StandardElementsTestGraphic_test.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"

QUARVO_CLASS_IMPL(TYTest_DemoFrame)

void RegisterDemoPictureClassesOnce()
{
    static const bool registered = [] {
        // Holds a static of its own, so program classes another suite registered earlier are not
        // registered twice.
        QuarvoRegisterProgramClassesOnce();
        RegisterQuarvoGraphicsLogsElementsClasses();
        RegisterGraphicElementTestClasses();
        RegisterStandardGraphicTestClass();
        RegisterQuarvoClass<TYTest_DemoFrame>(60190);
        PictureTest::UseTestFonts();
        return true;
    }();
    (void)registered;
}
