/*
 * Takes one history from empty through four jumps, steps back, a jump from the middle and
 * clearing, checking cursor, hints and entries on the way.
 */
#include "graphics/document/editing/TYO_LinkJumpHistory.h"

#include <gtest/gtest.h>

namespace {

TYO_LinkJumpItem Jump(const char* Hint)
{
    TYO_LinkJumpItem j;
    j.LinkType = ylinkt_GetPortalPage;
    j.URL = QStringLiteral("/getportalpage?") + QLatin1String(Hint);
    j.RequestParams = {QStringLiteral("page=") + QLatin1String(Hint)};
    j.Hint = QLatin1String(Hint);
    // Differs from the default 0, so the later check on Item(0) shows that AddJump does not copy
    // this field.
    j.ClientJumpPageNumber = 9;
    return j;
}

TEST(LinkJumpHistory, BackAndForwardMoveThroughTheVisitedLinksAndANewJumpEndsTheForwardOnes)
{
    TYO_LinkJumpHistory history;
    // Starts non-empty, so the empty text below proves that a refused query clears the hint.
    QString hint = QStringLiteral("x");
    EXPECT_FALSE(history.CanGoNext(hint)) << "empty: no current entry";
    EXPECT_FALSE(history.CanGoPrev(hint));
    EXPECT_EQ(hint, QString());

    history.AddJump(Jump("a"));
    EXPECT_FALSE(history.CanGoPrev(hint)) << "one entry";
    EXPECT_FALSE(history.CanGoNext(hint));
    EXPECT_EQ(history.Item(0).ClientJumpPageNumber, 0) << "the page number is the window's";

    history.AddJump(Jump("b"));
    history.AddJump(Jump("c"));
    history.AddJump(Jump("d"));
    EXPECT_TRUE(history.CanGoPrev(hint));
    EXPECT_EQ(hint, QStringLiteral("c"));
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("c"));
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("b"));
    EXPECT_TRUE(history.CanGoNext(hint));
    EXPECT_EQ(hint, QStringLiteral("c"));

    // A new jump after two backs drops both later entries.
    history.AddJump(Jump("e"));
    // The cursor stood on b, index 1, so a and b stay and e makes three.
    ASSERT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Item(2).Hint, QStringLiteral("e"));
    EXPECT_EQ(history.Item(2).RequestParams, QStringList{QStringLiteral("page=e")});
    EXPECT_EQ(history.ActJump(), 2);
    EXPECT_EQ(history.GoNext(), nullptr);
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("b"));
    EXPECT_EQ(history.GoPrev()->Hint, QStringLiteral("a"));
    EXPECT_EQ(history.GoPrev(), nullptr);
    // The refused step back left the cursor on the first entry.
    EXPECT_EQ(history.ActJump(), 0);

    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.ActJump(), -1);
}

}  // namespace
