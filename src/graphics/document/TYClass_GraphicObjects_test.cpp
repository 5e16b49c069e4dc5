// The element list: its views, look-ups, drawing with its re-entry guard,
// the mouse look-ups; the multiple selection's rules; the builders.
#include "core/TY_ClassRegistry.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include <QBuffer>

namespace {

using GraphicObjects = GraphicDocumentTest;

// Takes any range by forwarding reference, so the temporary views can be passed directly. The
// names come out in visiting order, which lets one comparison check both the members and their
// order.
QStringList Names(auto&& Range)
{
    QStringList names;
    for (TYClass_GraphicElementar* e : Range)
        names << e->ElementName();
    return names;
}

// Returns the base pointer, so a caller that needs the members of the concrete type has to cast
// the result back.
TYClass_GraphicElementar* Named(TYClass_GraphicElementar* Element, const QString& Name)
{
    Element->GetBasic()->SetElementName(Name);
    return Element;
}

TEST_F(GraphicObjects, ViewsVisitGroupsWithTheirChildrenAndFramesAlone)
{
    TY_Quarvo* list = Doc->GraphicObjects();
    auto* group = Named(list->AddClassToCollection<TYTestDoc_Group>(), QStringLiteral("group"));
    auto* g = static_cast<TYTestDoc_Group*>(group);
    Named(g->AddChild<TYTestDoc_Rect>(), QStringLiteral("child 1"));
    auto* nested =
        static_cast<TYTestDoc_Group*>(Named(g->AddChild<TYTestDoc_Group>(), QStringLiteral("child 2")));
    // Two levels down: it must be absent from the list expected below, since a view enters the
    // children of a top-level group only.
    Named(nested->AddChild<TYTestDoc_Rect>(), QStringLiteral("grandchild"));
    Named(AddRect(1), QStringLiteral("element"));
    Named(list->AddClassToCollection<TYTestDoc_SFrame>(), QStringLiteral("frame"));
    // A group without children in last place: the iterator has to step past its empty child list
    // and still arrive exactly at end().
    Named(list->AddClassToCollection<TYTestDoc_Group>(), QStringLiteral("empty group"));

    EXPECT_EQ(Names(Doc->GraphicObjects()->AllElements()),
              (QStringList{"group", "child 1", "child 2", "element", "frame", "empty group"}));
    // The frame counts as a group too, since the view asks for the group interface and not for a
    // class. "child 2" is a group but not at the top level, so it is missing.
    EXPECT_EQ(Names(Doc->GraphicObjects()->GroupElements()), (QStringList{"group", "frame", "empty group"}));
    EXPECT_EQ(Names(Doc->GraphicObjects()->FrameElements()), (QStringList{"frame"}));
}

TEST_F(GraphicObjects, LookUpsByTypeNameAndLayer)
{
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    EXPECT_EQ(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_DrawRectangle}), false), nullptr) << "empty list";
    // The first argument of AddRect is the layer, the second the x position. The two rectangles at
    // 100 set up the tie, and the names differ only in case, so the look-ups by name have to fall
    // back on list order.
    auto* a = Named(AddRect(1, 500), QStringLiteral("Alpha"));
    auto* b = Named(AddRect(2, 100), QStringLiteral("alpha"));
    auto* c = Named(AddRect(2, 100), QString());
    auto* line = Named(list->AddClassToCollection<TYTestDoc_Line>(), QStringLiteral("alpha"));
    line->SetElementPosition(0, 0, 10, 10);

    EXPECT_EQ(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_DrawRectangle}), false), b)
        << "the first of equal XPos";
    // Adding the line's type to the set changes the answer from x = 100 to the line at x = 0,
    // though the line is last in the list.
    EXPECT_EQ(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_DrawRectangle, YLOT_DrawLine}), false), line);
    EXPECT_EQ(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_DrawText}), false), nullptr);
    EXPECT_EQ(list->ELEMENTS_FindMostLeft(OTypeSet({YLOT_DrawRectangle}), true), nullptr) << "none selected";
    EXPECT_EQ(list->CountByType(YLOT_DrawRectangle), 3);
    // Both a and b match without regard to case; a wins as the earlier one, although neither is
    // spelt in capitals.
    EXPECT_EQ(list->FindByName(YLOT_DrawRectangle, QStringLiteral("ALPHA")), a);
    EXPECT_EQ(list->FindByName(YLOT_DrawRectangle, QString()), c) << "two empty names match";
    // Here the layer decides: a has the name but is on layer 1, so the search goes on to b.
    EXPECT_EQ(list->FindByNameAndLayer(YLOT_DrawRectangle, QStringLiteral("alpha"), 2), b);
    EXPECT_EQ(list->FindByNameAndLayer(YLOT_DrawLine, QStringLiteral("alpha"), 2), nullptr);

    // The collector is never emptied between the calls, so each count below is a running total and
    // an element found twice is in it twice.
    auto collector = TY_Quarvo::CreateRoot<TY_Quarvo>();
    list->CollectObjects(*collector, YLOT_DrawRectangle, 2);
    EXPECT_EQ(collector->Count(), 2);
    // Adds a alone, from layer 1. Blanks around a number do no harm, and neither a layer without
    // elements nor the entry "x", which is no number, adds anything.
    list->CollectObjects(*collector, QStringLiteral("alpha"), QStringLiteral("1, 9,x"));
    EXPECT_EQ(collector->Count(), 3);
    list->CollectObjects(*collector, OTypeSet({YLOT_DrawLine}));
    // Adds a, b and the line, whose names match without regard to case. The total is 2 + 1 + 1 + 3
    // = 7 for four different elements.
    list->CollectObjects(*collector, QStringLiteral("ALPHA"));
    EXPECT_EQ(collector->Count(), 7);
    EXPECT_TRUE(collector->Borrows(a)) << "collected, not owned";
    // Empties the collector only: the elements stay alive in the document's list, and the lines
    // below go on using them.
    collector->DeleteAll();

    list->ChangeLayer(5);
    EXPECT_EQ(a->ElementLayer(), 5);
    EXPECT_EQ(line->ElementLayer(), 5);
    EXPECT_EQ(list->GetUserClassName(), QStringLiteral("Graphic element"));
}

TEST_F(GraphicObjects, ANestedDrawAllDoesNothingAndTheGuardIsClearedOnFailure)
{
    TQuarvoImageDC dc(QSize(200, 200), 96);
    const TWO_System world = TWO_System::CreatePage(2000, 2000);
    TYL_DrawOptions options;
    InitDrawOptions(0, options);
    // Order matters: outer is first in the list and so is drawn first, which means that inner has
    // not been drawn yet when the hook runs.
    auto* outer = AddRect(1);
    auto* inner = AddRect(1, 200);
    // Starts at -1 so that a hook which never ran cannot pass for a nested call that drew nothing.
    int nestedDraws = -1;
    // Calls DrawAll from within the drawing of an element. Without the guard the nested pass would
    // draw outer again, run this hook again and recurse without end.
    outer->OnContour = [&](TQuarvoDC&) {
        EXPECT_TRUE(Doc->GraphicObjects()->InDrawToDevice());
        const int before = inner->ContourDraws;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        nestedDraws = inner->ContourDraws - before;
    };
    Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
    EXPECT_EQ(nestedDraws, 0);
    // The nested call must not swallow the rest of the outer pass: inner still gets its one
    // drawing after the hook returns.
    EXPECT_EQ(inner->ContourDraws, 1) << "drawn once, by the outer call";
    EXPECT_FALSE(Doc->GraphicObjects()->InDrawToDevice());

    // The exception leaves DrawAll in the middle of the list. A guard left set would turn each
    // later DrawAll into a call that does nothing.
    outer->OnContour = [](TQuarvoDC&) { throw std::runtime_error("drawing failed"); };
    EXPECT_THROW(Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world), std::runtime_error);
    EXPECT_FALSE(Doc->GraphicObjects()->InDrawToDevice()) << "cleared on failure";
}

TEST_F(GraphicObjects, MouseLookUpsFromTheTopDown)
{
    Doc->GraphicLayers()->SetUseAllLayers(true);
    auto* bottom = AddRect(1, 0, 0);
    auto* top = AddRect(1, 50, 50);
    auto* group =
        static_cast<TYTestDoc_Group*>(Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>());
    // Covers 1000 to 1400 both ways, well away from the two rectangles, so that each point below
    // concerns either them or the group.
    group->SetElementPosition(1000, 1000, 400, 400);
    group->GetBasic()->SetLayer(1);
    auto* child = AddRect(1, 1100, 1100, group->GroupObjects());
    TYClass_GraphicObjects* list = Doc->GraphicObjects();

    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(60, 60), 2, false), top);
    // The upper rectangle starts at 50, and even widened by the selection width of 2 it does not
    // reach 10, so the search goes on down to the bottom one.
    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(10, 10), 2, false), bottom);
    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(1150, 1150), 2, false), child)
        << "the child, not the group";
    // Inside the group's rectangle but off its child: the element look-up does not fall back on
    // the group.
    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(1300, 1300), 2, false), nullptr);
    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(60, 60), 2, true), nullptr) << "no sub-elements held";

    // With a width of 5 the band lies between the rectangle from 995 to 1405 and the one from 1005
    // to 1395. x = 1002 is in the first and outside the second.
    EXPECT_EQ(list->GetSelectableGroupByMouse(false, QPoint(1002, 1200), 5), group) << "on the border band";
    EXPECT_EQ(list->GetSelectableGroupByMouse(false, QPoint(1200, 1200), 5), nullptr) << "inside the band";
    EXPECT_EQ(list->GetSelectableGroupByMouse(true, QPoint(1200, 1200), 5), group) << "with Ctrl anywhere";
    // 997 is outside the group itself, yet not beyond the inflated edge at 995.
    EXPECT_EQ(list->GetSelectableGroupByMouse(false, QPoint(997, 1200), 5), group) << "just outside";

    // From here on layer 1 is hidden and the work layer is 2. The same point that found the top
    // rectangle now finds nothing, and the tree and the delete check refuse that element as well.
    Layers()->ByNumber(1)->SetVisible(false);
    Layers()->CreateVisTab();
    Doc->GraphicLayers()->SetActLayer(2);
    EXPECT_EQ(list->GetSelectableElementByMouse(QPoint(60, 60), 2, false), nullptr) << "not the work layer";
    EXPECT_FALSE(TYClass_GraphicObjects::ShownInTree(*top));
    QString message;
    EXPECT_FALSE(list->CanDeleteCollectionItem(top, message));
    EXPECT_EQ(message, QStringLiteral("This item can not be deleted."));
}

// Runs one table of selections through all the rules, since a selection that allows one command
// usually has to forbid others.
TEST_F(GraphicObjects, GroupingRulesOfTheSelection)
{
    TYClass_MultiSelectedObjects* selection = Doc->MultiSelected();
    TY_Quarvo* list = Doc->GraphicObjects();
    auto* group = static_cast<TYTestDoc_Group*>(list->AddClassToCollection<TYTestDoc_Group>());
    auto* single = list->AddClassToCollection<TYTestDoc_SFrame>();
    auto* multi = list->AddClassToCollection<TYTestDoc_MFrame>();
    auto* plain = AddRect(1);
    auto* other = AddRect(2);
    auto* inside = AddRect(1, 0, 0, group->GroupObjects());

    // One selection with the expected answer of each rule. JoinCount is the count CanJoinGroups
    // reports: groups and frames are counted, plain elements are not.
    struct Case {
        std::vector<TYClass_GraphicElementar*> Selected;
        bool Create, Destroy, Disable, Enable, Join;
        qint32 JoinCount;
    };
    // The rows in turn: two free elements can be grouped even from different layers; one is too
    // few; a member of a group rules grouping out. A group and a frame can be joined, but two
    // frames cannot although the count is 2 as well, so the count alone does not decide.
    // Dissolving needs the group on its own, and a plain element beside the groups does not
    // prevent joining.
    const std::vector<Case> cases = {
        {{plain, other}, true, false, false, false, false, 0},
        {{plain}, false, false, false, false, false, 0},
        {{plain, inside}, false, false, true, false, false, 0},
        {{group, single}, false, false, false, true, true, 2},
        {{single, multi}, false, false, false, true, false, 2},
        {{group}, false, true, false, true, false, 1},
        {{group, single, plain}, false, false, false, true, true, 2},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Drops the references of the previous case; the elements themselves stay in the document
        // and are selected again in later rows.
        selection->SelectedObjects()->DeleteAll();
        for (auto* e : c.Selected)
            selection->Select(e);
        qint32 count = -1;
        EXPECT_EQ(selection->CanCreateGroup(count), c.Create) << "case " << i;
        EXPECT_EQ(selection->CanDestroyGroup(count), c.Destroy) << "case " << i;
        EXPECT_EQ(selection->CanDisableGrpElements(count), c.Disable) << "case " << i;
        EXPECT_EQ(selection->CanEnableGrpElements(count), c.Enable) << "case " << i;
        // Has to stay the last of the five calls: they share one variable, and the check of the
        // count below is meant for this one.
        EXPECT_EQ(selection->CanJoinGroups(count), c.Join) << "case " << i;
        EXPECT_EQ(count, c.JoinCount) << "case " << i;
    }
    EXPECT_EQ(selection->GetParentGraphic(), Doc.get());

    selection->SelectedObjects()->DeleteAll();
    // Set to 0 beforehand so that the -1 of an empty selection is seen to be written by the call.
    qint32 number = 0;
    EXPECT_EQ(selection->GetMultiSelectedLayerName(number), QString());
    EXPECT_EQ(number, -1);
    selection->Select(plain);
    selection->Select(inside);
    EXPECT_EQ(selection->GetMultiSelectedLayerName(number), QStringLiteral("Layer 1"));
    EXPECT_EQ(number, 1);
    selection->Select(other);
    // Two layers give a text in place of a name, and the number goes back to -1, so the caller
    // must not use it as a layer.
    EXPECT_EQ(selection->GetMultiSelectedLayerName(number), QStringLiteral("on different layers"));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(selection->HasElementsInGroup());
    other->SetElementPosition(500, 600, 100, 100);
    TIntRect sum;
    EXPECT_TRUE(selection->GetExtRSumme(sum));
    // The union of the selected extents: the other two start at 0, 0, and the moved one ends at
    // 500 + 100 and 600 + 100.
    EXPECT_EQ(sum, (TIntRect{0, 0, 600, 700}));
    selection->SetAnchorType(at_Left, true);
    EXPECT_TRUE(other->GetBasic()->AnchorDynamic());

    // A selected element that is freed leaves the selection.
    list->FreeI(other);
    EXPECT_EQ(selection->SelectedCount(), 2);
}

TEST_F(GraphicObjects, BuildersMakeTheStandardElementsByClassID)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetColor(0x0000FF);
    // A null list puts the element into the document's own list. The numbers are x, y, width,
    // height and then the layer; the line object only supplies the pen, and the test keeps owning
    // it.
    TYClass_GraphicElementar* l = Doc->OBJECTS_AddLine(nullptr, 10, 20, 300, 0, 3, line.get());
    ASSERT_NE(dynamic_cast<TYTestDoc_Line*>(l), nullptr);
    EXPECT_EQ(l->GetOutLine()->Color(), 0x0000FFu);
    EXPECT_EQ(l->ElementLayer(), 3);
    EXPECT_TRUE(l->IsFixed()) << "placed by the program";
    // The right edge is 10 + 300. A height of 0 stays 0, so a level line has an extent without
    // area.
    EXPECT_EQ(l->Runtime.ExtR, (TIntRect{10, 20, 310, 20}));

    // The outline may be null, and so may the symbol in the next builder call; the element is made
    // all the same.
    auto* r = Doc->OBJECTS_AddRectangle(nullptr, 0, 0, 50, 60, 1, nullptr);
    ASSERT_NE(dynamic_cast<TYTestDoc_Rect*>(r), nullptr);
    EXPECT_NE(dynamic_cast<TYTestDoc_Symbol*>(Doc->OBJECTS_AddSymbol(nullptr, 0, 0, 5, 5, 1, nullptr)),
              nullptr);
    // A legend's or log's symbol reaches the element whole.
    auto symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(QStringLiteral("$Sampletypes"));
    symbol->SymbolDefs()->SetIndex(6);
    symbol->SignOutLine()->SetSolidSingleColor(0x00FF00);
    auto* s =
        dynamic_cast<TYTestDoc_Symbol*>(Doc->OBJECTS_AddSymbol(nullptr, 40, 50, 30, 20, 2, symbol.get()));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Symbol->SymbolDefs()->SymbTab(), QStringLiteral("$Sampletypes"));
    EXPECT_EQ(s->Symbol->SymbolDefs()->Index(), 6);
    EXPECT_EQ(s->Symbol->SignOutLine()->GetOutLine()->Color(), 0x00FF00u);
    EXPECT_EQ(s->Runtime.ExtR, (TIntRect{40, 50, 70, 70}));
    // Removed again, as the picture is further down, so that the count checked later covers just
    // the line, the rectangle and the first symbol.
    Doc->GraphicObjects()->FreeI(s);
    // The picture builder makes the picture element of the standard
    // elements and hands it the bitmap made in memory.
    RegisterQuarvoClass<TYClass_DrawPicture>(148);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "BMP"));
    // This builder takes the layer before the position, unlike the ones above: layer 2, then 30,
    // 40 and the size 200 x 100.
    auto* p = dynamic_cast<TYClass_DrawPicture*>(Doc->OBJECTS_AddImage(nullptr, 2, 30, 40, 200, 100, bmp));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ElementLayer(), 2);
    // The extent follows the size passed in, 30 + 200 and 40 + 100, and not the 20 x 10 pixels of
    // the bitmap.
    EXPECT_EQ(p->Runtime.ExtR, (TIntRect{30, 40, 230, 140}));
    EXPECT_EQ(p->Picture()->PictureDataSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(p->Picture()->PictureDataSource()->PictureData()->Bytes(), bmp);
    qint32 w = 0, h = 0;
    EXPECT_TRUE(p->Picture()->PictureDataSource()->GetImageSize(w, h));
    EXPECT_EQ(QSize(w, h), QSize(20, 10)) << "the image is read from the bytes";
    Doc->GraphicObjects()->FreeI(p);
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 3);

    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Liberation Sans"));
    font->SetTextAlign(kTextAlignCenter);
    // A text with the width it may take and what the element must show. "Borehole" is 800 wide and
    // fits 801 but not 800; cut to "Bore..." it takes 700. At width 0 even the dots alone, 300
    // wide, are too much, yet they are kept.
    struct Case {
        QString Text;
        qint32 Width;
        QString Result;  // empty: no element
    };
    // 100 per character: a text fits when it is narrower than the width
    // ("Boreh..." is 800 wide, as wide as 800).
    for (const Case& c : {Case{"Borehole", 801, "Borehole"}, Case{"Borehole", 800, "Bore..."},
                          Case{"Borehole", 0, "..."}, Case{"", 100, ""}, Case{"ab", 301, "ab"}}) {
        // Taken anew for each case, because the elements of earlier cases stay in the list.
        const int before = Doc->GraphicObjects()->Count();
        auto* t = dynamic_cast<TYTestDoc_Text*>(
            Doc->OBJECTS_AddTextClipped(nullptr, 2, c.Text, font.get(), 100, 200, c.Width));
        if (c.Result.isEmpty()) {
            // The cast also gives null for an element of another type, so only the unchanged count
            // on the next line proves that none was made.
            EXPECT_EQ(t, nullptr);
            EXPECT_EQ(Doc->GraphicObjects()->Count(), before);
            continue;
        }
        ASSERT_NE(t, nullptr) << c.Text.toStdString();
        EXPECT_EQ(t->Text, c.Result) << c.Text.toStdString() << " in " << c.Width;
        EXPECT_EQ(Doc->GraphicObjects()->Count(), before + 1) << "one element";
        EXPECT_EQ(t->Align, kTextAlignCenter);
        EXPECT_EQ(t->FontName, QStringLiteral("Liberation Sans"));
        EXPECT_EQ(t->ElementLayer(), 2);
    }

    // Into a group's children, and nothing for a class not registered.
    auto* group =
        static_cast<TYTestDoc_Group*>(Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>());
    // With a list given, the element goes there instead of into the document's list.
    Doc->OBJECTS_AddRectangle(group->GroupObjects(), 0, 0, 5, 5, 1, nullptr);
    EXPECT_EQ(group->GroupObjects()->Count(), 1);
}

}  // namespace
