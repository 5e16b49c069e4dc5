/*
 * Registers the tests' node class on the first call only, however many SetUps ask.
 */
#include "app/DemoLayoutBinding_test.h"

QUARVO_CLASS_IMPL(TYTest_DemoLayoutNode)

void RegisterDemoLayoutNodeOnce()
{
    static const bool registered = [] {
        RegisterQuarvoClass<TYTest_DemoLayoutNode>(60197);
        return true;
    }();
    (void)registered;
}
