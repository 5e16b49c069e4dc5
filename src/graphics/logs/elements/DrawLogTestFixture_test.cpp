/*
 * Defines the class macro's implementation part for the frame the fixtures build on.
 */
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

namespace DrawLogTest {

QUARVO_CLASS_IMPL(TYTest_LogFrame)

}  // namespace DrawLogTest
