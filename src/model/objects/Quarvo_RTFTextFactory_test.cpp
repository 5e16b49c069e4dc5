/*
 * Takes one small RTF document through finding, reading, replacing, writing and reading back,
 * using only the text interface that the installed factory creates. The steps build on each other:
 * every expected position follows from the replacements before it.
 */
#include "model/objects/IQuarvoObjectTextServices.h"

#include "core/TQuarvoInstaller.h"

#include <gtest/gtest.h>

namespace {

TEST(RTFTextFactory, MacrosAreFoundAndReplacedInTheTextOfAnRTFDocument)
{
    // Holds the factory that was set before, as the installation below changes a global one.
    const TQuarvoInstaller<const IQuarvoRTFTextFactory*, const IQuarvoRTFTextFactory*> kept{
        QuarvoRTFTextFactory, SetQuarvoRTFTextFactory, QuarvoRTFTextFactory()};
    InstallQuarvoRTFTextFactory();
    std::unique_ptr<IQuarvoRTFText> rtf = RequiredQuarvoRTFTextFactory().CreateRTFText();
    rtf->SetRTFString(
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Depth \\b $DEPTH$\\b0  m\\par "
                       "$name$}"));
    const int open = rtf->FindText(QStringLiteral("$"), 0);
    const int close = rtf->FindText(QStringLiteral("$"), open + 1);
    // "Depth " has six characters, and the RTF control words take up no positions.
    EXPECT_EQ(open, 6);
    EXPECT_EQ(rtf->GetTextRange(open, close - open + 1), QStringLiteral("$DEPTH$"));
    rtf->ReplaceText(open, close - open + 1, QStringLiteral("12,50"));
    // "Depth 12,50 m" has 13 characters and the paragraph end is one more, so the second line
    // starts at 14.
    EXPECT_EQ(rtf->FindText(QStringLiteral("$NAME$"), 0), 14) << "letter case counts not";
    // The new text contains the searched one, so a replacement that searched its own output again
    // would not end.
    rtf->ReplaceAll(QStringLiteral("$name$"), QStringLiteral("Борка $name$"));
    const QString written = rtf->GetRTFString();
    // The value keeps the macro's bold; the text stays Unicode.
    EXPECT_TRUE(written.contains(QLatin1String("\\b 12,50")) || written.contains(QLatin1String("\\b12,50")))
        << written.toStdString();
    // 1041 is the decimal code of the first Cyrillic letter.
    EXPECT_TRUE(written.contains(QLatin1String("\\u1041"))) << written.toStdString();
    rtf->SetRTFString(written);
    EXPECT_EQ(rtf->GetTextRange(0, 100), QStringLiteral("Depth 12,50 m\rБорка $name$"));
}

}  // namespace
