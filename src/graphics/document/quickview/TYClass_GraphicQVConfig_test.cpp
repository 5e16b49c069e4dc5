/*
 * Checks that a new document already holds its quick-view configuration and what name that shows.
 */
#include "graphics/document/quickview/QuickViewTestFixture_test.h"

QUARVO_CLASS_IMPL(TYTestQV_Handler)

namespace {

TEST_F(QuickViewTest, TheDocumentGetsItsConfigurationAsATypedChild)
{
    ASSERT_NE(QViewConfig(*Doc), nullptr);
    EXPECT_EQ(Config().GetUserClassName(), QStringLiteral("Layout interfaces"));
}

}  // namespace
