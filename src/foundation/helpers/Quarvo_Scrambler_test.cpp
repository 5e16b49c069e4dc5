#include "foundation/helpers/Quarvo_Scrambler.h"

#include <gtest/gtest.h>

namespace {

TEST(Scrambler, RoundTripInAFormThatFitsInAnAddress)
{
    for (const char* text : {"", "a", "https://portal.example.org/?ID=17&PORTAL=3", "Grüße € 𝄞", "\t\r\n"}) {
        const QString plain = QString::fromUtf8(text);
        const QString scrambled = ScrambleText(plain);
        EXPECT_EQ(UnscrambleText(scrambled), plain) << text;
        for (QChar c : scrambled)
            EXPECT_TRUE((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ||
                        c == QLatin1Char('_'))
                << text;
        if (!plain.isEmpty()) {
            EXPECT_NE(scrambled, plain);
        }
    }
    // The form is stored in exported pages and must not change (value computed
    // independently of this code).
    EXPECT_EQ(ScrambleText(QStringLiteral("PORTAL=3")), QStringLiteral("9YuxVmAMYk0"));
    EXPECT_EQ(UnscrambleText(QStringLiteral("9YuxVmAMYk0")), QStringLiteral("PORTAL=3"));

    for (const char* bad : {"a", "abc=", "ab+c", "ab/c", "äbc", "has blank"})
        EXPECT_EQ(UnscrambleText(QString::fromUtf8(bad)), QString()) << bad;
}

}  // namespace
