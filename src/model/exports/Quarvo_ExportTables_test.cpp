// Worksheet names the workbook writer takes, from any display name.
#include "model/exports/Quarvo_ExportTables.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportTables, SheetNamesTheWriterTakes)
{
    // Names are cut to 31 characters. When the cut name is already taken, its stem shrinks to 29
    // so that "~1" still fits.
    const QString long40 = QString(40, QLatin1Char('x'));
    // 30 letters and one emoji make 32 UTF-16 units. A cut at 31 would split the surrogate pair,
    // so the emoji goes as a whole.
    const QString emoji = QString(30, QLatin1Char('y')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString Name;
        // Compared without regard to case: "a" blocks "A", and "A~1" is taken too, so "A~2"
        // results.
        QStringList Taken;
        QString Expected;
    } cases[] = {
        {QStringLiteral("BH/2:[x]"), {}, QStringLiteral("BH2x")},
        {QStringLiteral("a*b?c\\d"), {}, QStringLiteral("abcd")},
        {QStringLiteral("'quoted'"), {}, QStringLiteral("quoted")},
        {QStringLiteral("[']"), {}, QStringLiteral("Sheet")},
        {long40, {}, QString(31, QLatin1Char('x'))},
        {long40, {QString(31, QLatin1Char('x'))}, QString(29, QLatin1Char('x')) + QStringLiteral("~1")},
        {emoji, {}, QString(30, QLatin1Char('y'))},
        {QStringLiteral("A"), {QStringLiteral("a"), QStringLiteral("A~1")}, QStringLiteral("A~2")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarvoExportSheetName(c.Name, c.Taken), c.Expected) << c.Name.toStdString();
}

}  // namespace
