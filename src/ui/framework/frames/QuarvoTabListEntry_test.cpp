// The table-list entry read and written: what a line without a number or
// without a tab gives, and that a written entry reads back the same.
#include "ui/framework/frames/QuarvoTabListEntry.h"

#include <gtest/gtest.h>

TEST(TabListEntry, ReadsImageAndCaptionAndMinusOneWithoutANumber)
{
    struct Case {
        const char* Line;
        qint32 Image;
        const char* Caption;
    };
    const Case cases[] = {
        {"12\tQuery A", 12, "Query A"},
        {"0\t[Boreholes]", 0, "[Boreholes]"},
        {"-1\tNone", -1, "None"},
        // No number before the tab, or none at all.
        {"\tLoose", -1, "Loose"},
        {"x7\tNamed", -1, "Named"},
        {"Plain caption", -1, "Plain caption"},
        // Only the first tab separates: the caption keeps the rest.
        {"3\tA\tB", 3, "A\tB"},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        const TQuarvoTabListEntry e = TQuarvoTabListEntry::Parse(QString::fromUtf8(c.Line));
        EXPECT_EQ(e.ImageIndex, c.Image) << c.Line;
        EXPECT_EQ(e.Caption, QString::fromUtf8(c.Caption)) << c.Line;
    }
}

TEST(TabListEntry, WrittenEntriesReadBackUnchanged)
{
    for (const TQuarvoTabListEntry& e :
         {TQuarvoTabListEntry{12, QStringLiteral("Query A")}, TQuarvoTabListEntry{-1, QStringLiteral("x")},
          TQuarvoTabListEntry{90, QStringLiteral("[Q\t1]")}}) {
        const QString text = e.Text();
        const TQuarvoTabListEntry back = TQuarvoTabListEntry::Parse(text);
        EXPECT_EQ(back.ImageIndex, e.ImageIndex) << text.toStdString();
        EXPECT_EQ(back.Caption, e.Caption) << text.toStdString();
    }
    EXPECT_EQ((TQuarvoTabListEntry{-1, QStringLiteral("Query A")}.Text()), QStringLiteral("-1\tQuery A"));
}
