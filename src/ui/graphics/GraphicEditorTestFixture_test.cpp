/*
 * Holds the one definition of each test element's class macro.
 */
#include "ui/graphics/GraphicEditorTestFixture_test.h"

namespace GraphicEditorTest {
QUARVO_CLASS_IMPL(TYTestGrf_ThreePages)
QUARVO_CLASS_IMPL(TYTestGrf_Faulty)
}  // namespace GraphicEditorTest
