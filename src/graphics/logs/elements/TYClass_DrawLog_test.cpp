#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include "graphics/logs/GraphicsLogsTestFixture_test.h"

#include <gtest/gtest.h>

namespace {

class DrawLogClass : public GraphicsLogsTest {
protected:
    DrawLogClass()
    {
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoClasses();
    }
};

TEST_F(DrawLogClass, IsClass178AndWritesItsIdentOnCreateAndLoad)
{
    auto log = TY_Quarvo::CreateRoot<TYClass_DrawLog>();
    EXPECT_EQ(TYClass_DrawLog::QClass.RegisteredID, 178);
    ASSERT_NE(log->Basic(), nullptr);
    EXPECT_EQ(log->Basic()->Ident(), kYLOT_DrawLog);
    ASSERT_NE(log->LogParams(), nullptr);
    EXPECT_EQ(log->TRCBSWide, 100);
    EXPECT_EQ(log->FDepthDecimals, 2);
    EXPECT_EQ(log->PictCount(), 0);
    EXPECT_FALSE(log->HasPict());
    ASSERT_NE(log->LEGEND_GetItems(), nullptr);

    log->Basic()->SetIdent(3);
    auto loaded = Loaded<TYClass_DrawLog>(Bytes(*log));
    EXPECT_EQ(loaded->Basic()->Ident(), kYLOT_DrawLog);
}

}  // namespace
