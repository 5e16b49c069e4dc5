// The element base's links: compare names, the link targets an element
// finds, the names it may link to, the refresh of its followers, and the
// search by name.
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Works on a fresh graphic holding one frame of 2000 by 2000. The tests put possible link targets
// and the elements that link to them side by side in that frame, because an element looks for its
// target and its followers inside its own group. The plain pointers handed out by the graphic and
// the frame are used without being deleted by the tests.
class ElementLinks : public ::testing::Test {
protected:
    ElementLinks() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>())
    {
        Frame = Graphic->AddElement<TYTest_Frame>();
        Frame->SetElementPosition(0, 0, 2000, 2000);
    }
    // An empty LinkTo gives an element that links to nothing. Children all start on the same
    // square, so a test that tells them apart by their refresh rectangles has to move them first.
    TYTest_RectElement* AddChild(quint16 Type, const QString& Name, const QString& LinkTo = QString())
    {
        auto* element = Frame->AddChild<TYTest_RectElement>();
        element->Basic()->SetIdent(Type);
        element->Basic()->SetElementName(Name);
        element->LinkToName = LinkTo;
        element->SetElementPosition(100, 100, 100, 100);
        return element;
    }

    // Declared before Graphic, so it is built first and destroyed last, and the texts exist for as
    // long as the graphic does.
    TestResourceTable Texts;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_Frame* Frame = nullptr;
};

TEST_F(ElementLinks, ElementsAreFoundByNameIgnoringCase)
{
    auto* upper = AddChild(YLOT_DrawLog, QStringLiteral("Log1"));
    auto* lower = AddChild(YLOT_DrawLog, QStringLiteral("log1"));
    auto* other = AddChild(YLOT_DrawLog, QStringLiteral("Log2"));
    auto* unnamed = AddChild(YLOT_DrawText, QString());
    // One list is passed to each element in turn: a match is added to it and a miss leaves it
    // alone. The result therefore holds upper and lower in the order they were asked.
    TQuarvoElementList found;
    for (TYClass_GraphicElementar* e :
         {static_cast<TYClass_GraphicElementar*>(upper), static_cast<TYClass_GraphicElementar*>(lower),
          static_cast<TYClass_GraphicElementar*>(other), static_cast<TYClass_GraphicElementar*>(unnamed)})
        e->FindElementsByName(QStringLiteral("LOG1"), found);
    EXPECT_EQ(found, (TQuarvoElementList{upper, lower}));
    // Emptied by hand, since the search adds to the list it is given.
    found.clear();
    unnamed->FindElementsByName(QString(), found);
    EXPECT_EQ(found, TQuarvoElementList{unnamed}) << "two empty names are equal";
}

TEST_F(ElementLinks, ALegendFindsItsFrameBeforeAnElementOfTheSameName)
{
    EXPECT_EQ(Frame->Link_CompareName(), QStringLiteral("%ObjectFrameLegend"));
    // Carries the same compare name as the frame and is a candidate too, so the next two checks
    // show that the frame is preferred.
    auto* impostor = AddChild(YLOT_GraphicGroup, QStringLiteral("%ObjectFrameLegend"));
    EXPECT_EQ(impostor->Link_CompareName(), QStringLiteral("%ObjectFrameLegend"));
    auto* legend =
        AddChild(YLOT_DrawGraphicLegend, QStringLiteral("Legend"), QStringLiteral("%objectframelegend"));
    EXPECT_EQ(legend->Link_GetLinkTo(), Frame);
    EXPECT_EQ(legend->Link_GetLinkToElementar(), Frame);

    // Otherwise the first element of the group with that compare name, then
    // the graphic's site plan of that name.
    auto* log = AddChild(YLOT_DrawLog, QStringLiteral("Log A"));
    // A duplicate when case is ignored. It comes after log, so the first match has to win.
    AddChild(YLOT_DrawLog, QStringLiteral("LOG A"));
    legend->LinkToName = QStringLiteral("log a");
    EXPECT_EQ(legend->Link_GetLinkTo(), log);
    // Created as a root of its own and not as a child of the frame, so it can be reached only
    // through the graphic's site plan names.
    auto plan = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    Graphic->SitePlanNames = {QStringLiteral("North")};
    Graphic->SitePlan = plan.get();
    legend->LinkToName = QStringLiteral("NORTH");
    EXPECT_EQ(legend->Link_GetLinkTo(), plan.get());
    EXPECT_EQ(legend->Link_GetLinkToElementar(), nullptr) << "a site plan here is no graphic element";
    legend->LinkToName.clear();
    EXPECT_EQ(legend->Link_GetLinkTo(), nullptr);

    // A legend on a section-object layer belongs to its layer's section.
    auto section = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    Graphic->SectionObjectLayers.set(6);
    Graphic->SectionOfLayers = section.get();
    // LinkToName is still empty from the step above, so the section can come only from layer 6.
    legend->Basic()->SetLayer(6);
    EXPECT_EQ(legend->Link_GetLinkTo(), section.get());
    // There a name that is a number stands for a scene.
    auto* numbered = AddChild(YLOT_DrawRectangle, QStringLiteral("3"));
    EXPECT_EQ(numbered->Link_CompareName(), QStringLiteral("3"));
    numbered->Basic()->SetLayer(6);
    EXPECT_EQ(numbered->Link_CompareName(), QStringLiteral("Scene 3"));
}

TEST_F(ElementLinks, TheNamesAnElementMayLinkTo)
{
    auto* legend = AddChild(YLOT_DrawGraphicLegend, QStringLiteral("Legend"));
    AddChild(YLOT_DrawLog, QStringLiteral("Zeta"));
    AddChild(YLOT_DrawLog, QStringLiteral("Alpha"));
    // Its type is asked for, but without a name there is nothing to link to, so it must not show
    // up in the list.
    AddChild(YLOT_DrawLog, QString());
    // Has a name but a type that is not asked for; the legend itself is left out for the same
    // reason.
    AddChild(YLOT_DrawWell, QStringLiteral("Well"));
    Graphic->SitePlanNames = {QStringLiteral("Map")};
    // An entry that is already there must stay in front, and the new names are sorted among
    // themselves only.
    QStringList items{QStringLiteral("kept")};
    legend->Link_GetLinkToList(items, {YLOT_DrawLog, YLOT_SObjectFrame, YLOT_SitePlan});
    QStringList expected{GetResString(1032), QStringLiteral("Alpha"), QStringLiteral("Zeta"),
                         QStringLiteral("Map")};
    // Where the frame's text sorts depends on the resource table, so the expected names are sorted
    // here instead of being written down in order.
    expected.sort();
    EXPECT_EQ(items, QStringList{QStringLiteral("kept")} + expected);
    // An empty resource text would let the comparison above pass without showing that the frame
    // has a readable name.
    EXPECT_FALSE(GetResString(1032).isEmpty());
}

TEST_F(ElementLinks, FollowersAreRefreshedAfterAPropertyChange)
{
    auto* source = AddChild(YLOT_DrawLog, QStringLiteral("Log"));
    auto* sequence = AddChild(YLOT_DrawDataSequence, QStringLiteral("Series"), QStringLiteral("LOG"));
    auto* legend = AddChild(YLOT_DrawGraphicLegend, QStringLiteral("Legend"), QStringLiteral("log"));
    auto* text = AddChild(YLOT_DrawText, QStringLiteral("Text"), QStringLiteral("Log"));
    // Places of their own for text and sequence, so that the refresh rectangles looked up below
    // belong to one element each.
    text->SetElementPosition(900, 900, 10, 10);
    sequence->SetElementPosition(500, 500, 50, 50);

    // With a null list the call only answers whether there is a follower; with a list it collects
    // them too, in the order they were added.
    EXPECT_TRUE(source->Link_HasDependingElements(nullptr));
    TQuarvoElementList followers;
    EXPECT_TRUE(source->Link_HasDependingElements(&followers));
    EXPECT_EQ(followers, (TQuarvoElementList{sequence, legend, text}));
    EXPECT_FALSE(legend->Link_HasDependingElements(nullptr));

    // Drops whatever the set-up has queued, so that only the refresh is judged.
    Graphic->NewUpdates.clear();
    source->PropertyChangeRedraw(nullptr);
    EXPECT_EQ(sequence->CalcDraws, 1) << "a data sequence recalculates";
    EXPECT_EQ(legend->CalcDraws, 1) << "a legend recalculates";
    EXPECT_EQ(text->CalcDraws, 0) << "other followers are left alone";
    const auto& updates = Graphic->NewUpdates;
    // The sequence at 500 with size 50 gives the rectangle 500 to 550; the text, at 900 to 910,
    // must be missing.
    EXPECT_NE(std::find(updates.begin(), updates.end(), TIntRect{500, 500, 550, 550}), updates.end());
    EXPECT_EQ(std::find(updates.begin(), updates.end(), TIntRect{900, 900, 910, 910}), updates.end());
    EXPECT_EQ(source->LegendCalculations, 1);

    // Followers of each other in a circle are refreshed, and the refresh ends.
    auto* first = AddChild(YLOT_DrawDataSequence, QStringLiteral("First"), QStringLiteral("Second"));
    auto* second = AddChild(YLOT_DrawDataSequence, QStringLiteral("Second"), QStringLiteral("First"));
    first->PropertyChangeRedraw(nullptr);
    EXPECT_GE(second->CalcDraws, 1);
    // The bound is what proves the end: going from first to second and back to first may
    // recalculate, but the two together stay at three or fewer.
    EXPECT_LE(first->CalcDraws + second->CalcDraws, 3);

    // Outside a group there are no followers.
    auto* alone = Graphic->AddElement<TYTest_RectElement>();
    EXPECT_FALSE(alone->Link_HasDependingElements(nullptr));
}

}  // namespace
