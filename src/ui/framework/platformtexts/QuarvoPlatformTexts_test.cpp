/*
 * Tests the table, the lookup with its decorations, and the way through Qt itself, where a real
 * line edit's menu has to show the resource text. Resources are replaced for the length of a
 * scope, so the expected texts do not depend on the language the tests run in.
 */
#include "ui/framework/platformtexts/QuarvoPlatformTexts.h"

#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(PlatformTexts, TableHoldsEveryRowOnce)
{
    // The count includes texts that are listed several times, such as "Cancel"; adding or removing
    // a row means changing it here.
    EXPECT_EQ(PlatformTextRows().size(), 191u);
    EXPECT_EQ(PlatformTextRows().front().BuiltInText, u"<No data to display>");
    EXPECT_EQ(PlatformTextRows().back().BuiltInText, u"Hide Group By Box");
}

TEST(PlatformTexts, DecorationsAndMissingTexts)
{
    TReplacedResources texts({{4717, "Keine Daten"},
                              {1733, "Alle"},
                              {4722, "Anpassen"},
                              {4721, "Benutzerdefiniert"},
                              {1668, "Aus&schneiden\\tStrg+X"},
                              {5128, ""}});
    EXPECT_EQ(LocalizedPlatformText("<No data to display>"), "<Keine Daten>");
    EXPECT_EQ(LocalizedPlatformText("(All)"), "(Alle)");
    EXPECT_EQ(LocalizedPlatformText("Customize..."), "Anpassen...");
    EXPECT_EQ(LocalizedPlatformText("(Custom...)"), "(Benutzerdefiniert...)");
    EXPECT_EQ(LocalizedPlatformText("Cu&t"), "Aus&schneiden");
    // No text: Qt keeps its own.
    EXPECT_TRUE(LocalizedPlatformText("Clear").isNull());
    EXPECT_TRUE(LocalizedPlatformText("Something Qt says").isNull());
}

TEST(PlatformTexts, LineEditMenuFollowsALanguageSwitch)
{
    LocalizePlatformTexts();
    const auto cutText = [] {
        QLineEdit edit;
        // A new menu is built at each call, because the captions are translated while the menu is
        // created.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        // The first entries are undo, redo and a separator; then cut.
        const QList<QAction*> actions = menu->actions();
        return actions.size() > 3 ? actions[3]->text() : QString();
    };
    {
        TReplacedResources german({{1668, "Aus&schneiden\\tStrg+X"}});
        LocalizePlatformTexts();
        // Only the beginning is compared, since Qt may append the platform's shortcut to the
        // caption.
        EXPECT_TRUE(cutText().startsWith("Aus&schneiden")) << cutText().toStdString();
    }
    LocalizePlatformTexts();
    EXPECT_TRUE(cutText().startsWith(GetResString(1668).section(QLatin1String("\\t"), 0, 0)))
        << cutText().toStdString();
}

}  // namespace
