#include "core/EQuarvoError.h"
#include "core/TY_Variant.h"

#include <gtest/gtest.h>

// A sign is one character: "+-5" and "-+5" are no integers, so neither a
// property value nor a variant takes them for -5.
TEST(TY_VariantIntText, OneSignOnly)
{
    qint64 v = 0;
    EXPECT_FALSE(TryPointTextToInt64(u"+-5", v));
    EXPECT_FALSE(TryPointTextToInt64(u"-+5", v));
    EXPECT_FALSE(TryPointTextToInt64(u"+", v));
    ASSERT_TRUE(TryPointTextToInt64(u"+5", v));
    EXPECT_EQ(v, 5);
    ASSERT_TRUE(TryPointTextToInt64(u"-5", v));
    EXPECT_EQ(v, -5);
    EXPECT_THROW(TY_Variant(QStringLiteral("+-5")).ToInt64(), EVariantConvertError);
}
