/*
 * Exercises the geometry-kind menu, the tag and picture tables, the delete question and the
 * unchecking of menu items through their public calls. The menu test builds one QMenu repeatedly
 * with different supported sets, so it also shows that a build replaces the items of the one
 * before. The dialog test swaps the shared dialog service for a recording one and puts the old one
 * back afterwards.
 */
#include "ui/maps/TGeometryModeMenus.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The four kinds in tag order with their captions; each enabled exactly
// when its kind is supported ("Line" off without gmLine whatever else is
// there); a click reaches the handler with its item; the old items go.
TEST(GeometryModeMenus, TheKindsMenuFollowsTheSupportedSet)
{
    QMenu menu;
    menu.addAction(QStringLiteral("old"));
    TCreateMenuItems items;
    QList<int> clicked;
    // The bit of gmLine is left out, so tag 1 has to be the one disabled item; that is what tag !=
    // 1 expects below.
    const TSupportedGeometries allButLine =
        GeometryModeBit(gmPoint) | GeometryModeBit(gmMultipoint) | GeometryModeBit(gmPolygon);
    items.CreateShapePatternMenuItem(&menu, allButLine, [&](QAction* A) { clicked << A->data().toInt(); });
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 4);
    const QStringList captions{QStringLiteral("Point"), QStringLiteral("Line"), QStringLiteral("Points"),
                               QStringLiteral("Polygon points")};
    for (int tag = 0; tag < 4; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(actions[tag]->text(), captions[tag]);
        EXPECT_EQ(actions[tag]->data().toInt(), tag);
        EXPECT_EQ(actions[tag]->isEnabled(), tag != 1);
        EXPECT_FALSE(actions[tag]->property("ImageIndex").isValid()) << "no image list: no picture";
    }
    actions[3]->trigger();
    EXPECT_EQ(clicked, QList<int>{3});

    // A second build on the same menu: a count of four shows that the items were replaced, not
    // added to. The menu is asked for its actions again because the list above belongs to the
    // first build.
    items.CreateShapePatternMenuItem(&menu, GeometryModeBit(gmLine), {});
    EXPECT_EQ(menu.actions().size(), 4);
    EXPECT_TRUE(menu.actions()[1]->isEnabled());
    EXPECT_FALSE(menu.actions()[0]->isEnabled());
    items.CreateShapePatternMenuItem(nullptr, 0xFF, {});  // nothing without a menu

    TQuarvoImageList images(QStringLiteral("test"), QSize(16, 16));
    // SetImages keeps only the pointer, so the list has to live as long as items builds menus with
    // it.
    items.SetImages(&images);
    items.CreateShapePatternMenuItem(&menu, 0xFF, {});
    EXPECT_EQ(menu.actions()[2]->property("ImageIndex").toInt(), 233);
}

TEST(GeometryModeMenus, KindsTagsAndPictures)
{
    struct Row {
        int Tag;
        TGeometryMode Mode;
        int Image;
    };
    for (const Row& r : {Row{0, gmPoint, 232}, Row{1, gmLine, 231}, Row{2, gmMultipoint, 233},
                         Row{3, gmPolygon, 234}, Row{7, gmPoint, 232}, Row{-1, gmPoint, 232}}) {
        SCOPED_TRACE(r.Tag);
        // Starts as gmPolygon so that a call which left the output untouched would fail in each
        // row but that of tag 3.
        TGeometryMode mode = gmPolygon;
        EXPECT_EQ(THandleGeometryMode::GetGeometryMode(r.Tag, mode), r.Image);
        EXPECT_EQ(mode, r.Mode);
        EXPECT_EQ(THandleGeometryMode::GetImageIndex(r.Mode), r.Image);
    }
    EXPECT_EQ(THandleGeometryMode::GetImageIndex(4), -1);
    EXPECT_EQ(THandleGeometryMode::GetImageIndex(255), -1);
    for (const auto& [tag, mode] :
         {std::pair{2008, gmLine}, std::pair{2009, gmPolygon}, std::pair{2010, gmMultipoint},
          std::pair{2007, gmPoint}, std::pair{0, gmPoint}})
        EXPECT_EQ(THandleGeometryMode::GetGeometryModeByTagID(tag), mode) << tag;
    EXPECT_EQ(THandleHints::GetHintBtnShapeProperties(), QStringLiteral("Display options"));
}

// The question's caption, buttons and default; only Yes deletes.
TEST(GeometryModeMenus, TheDeleteQuestionIsTrueForYesOnly)
{
    RecordingDialogs dialogs;
    IQuarvoDialogs* previous = QuarvoDialogs();
    // The recorder lives on this function's stack, so the previous service must be back in place
    // before the test returns.
    SetQuarvoDialogs(&dialogs);
    for (const auto& [answer, expected] :
         {std::pair{int(mrYes), true}, std::pair{int(mrNo), false}, std::pair{int(mrCancel), false}}) {
        // Cancel is tried as well as No, since both must count as a refusal.
        dialogs.Answer = answer;
        EXPECT_EQ(THandleGeometryMode::QueryDeleteYes(QStringLiteral("Delete the point?")), expected);
    }
    EXPECT_TRUE(dialogs.Shown.last().startsWith(QStringLiteral("Delete element(s)|")));
    EXPECT_TRUE(dialogs.Shown.last().endsWith(QStringLiteral("|Delete the point?")));
    EXPECT_EQ(dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    EXPECT_EQ(dialogs.LastDefaultPos, 2) << "No is the default";
    SetQuarvoDialogs(previous);

    QMenu menu;
    for (int i = 0; i < 3; ++i) {
        QAction* a = menu.addAction(QString::number(i));
        // An action that is not checkable would not report itself checked, and the loop below
        // would then prove nothing.
        a->setCheckable(true);
        a->setChecked(true);
    }
    THandleGeometryMode::SetMenuItemsUnchecked(&menu);
    for (QAction* a : menu.actions())
        EXPECT_FALSE(a->isChecked());
    THandleGeometryMode::SetMenuItemsUnchecked(nullptr);
}

}  // namespace
