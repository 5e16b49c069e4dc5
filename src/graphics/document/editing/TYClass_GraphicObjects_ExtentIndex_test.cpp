// The element list's extent index answers the hit test and snapping as the
// plain scan over the elements does, through every kind of change.
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <QRandomGenerator>

#include <optional>

namespace {

using QuarvoEditing::AsGroup;
using QuarvoEditing::AsPolyLine;

class GraphicExtentIndex : public GraphicDocumentTest {
protected:
    GraphicExtentIndex() : FSaved(GraphicEditorOptions())
    {
        EnsureQuarvoTableClass<TYClass_GraphicElementAttributes>();
        EnsureQuarvoTableClass<TYClass_DrawPolyLine>();
        Doc->GraphicLayers()->SetActLayer(1);
        GraphicEditorOptions().SnapTolerance = 20;
    }
    ~GraphicExtentIndex() override { GraphicEditorOptions() = FSaved; }

    // Snapping as the plain scan asks it: a group of the group class through
    // its children, every other element itself, the later one on equal
    // distance.
    std::optional<QPoint> PlainSnap(QPoint Point) const
    {
        std::optional<QPoint> winner;
        double best = 0;
        auto ask = [&](const TYClass_GraphicElementar& E) {
            QPoint snap;
            if (!E.SnapPoint(Doc->GraphicPage(), Point, snap)) return;
            const double d = PointDistance(Point, snap);
            if (!winner || d <= best) {
                best = d;
                winner = snap;
            }
        };
        const TYClass_GraphicObjects* list = Doc->GraphicObjects();
        for (int i = 0; i < list->Count(); ++i) {
            TYClass_GraphicElementar* e = list->ElementAt(i);
            if (const TYClass_GraphicGroup* g = AsGroup(e)) {
                for (int c = 0; c < g->ChildCount(); ++c)
                    ask(*g->Child(c));
            } else if (e) {
                ask(*e);
            }
        }
        return winner;
    }
    std::optional<QPoint> IndexSnap(QPoint Point) const
    {
        if (!GraphicEditing(*Doc).G4_FindASnap(nullptr, Point)) return std::nullopt;
        return Point;
    }
    // The paint's elements as the plain scan finds them: every top-level
    // group, every other element whose refresh rectangle meets the area.
    TQuarvoElementList PlainToDraw(const TIntRect& Area) const
    {
        TQuarvoElementList out;
        const TYClass_GraphicObjects* list = Doc->GraphicObjects();
        for (int i = 0; i < list->Count(); ++i) {
            TYClass_GraphicElementar* e = list->ElementAt(i);
            if (!e) continue;
            const TIntRect& r = e->Runtime.ScreenRefreshRectangle;
            const bool meets = std::max(std::min(r.Left, r.Right), Area.Left) <
                                   std::min(std::max(r.Left, r.Right), Area.Right) &&
                               std::max(std::min(r.Top, r.Bottom), Area.Top) <
                                   std::min(std::max(r.Top, r.Bottom), Area.Bottom);
            if (AsGroup(e) || meets) out.push_back(e);
        }
        return out;
    }
    TQuarvoElementList IndexToDraw(const TIntRect& Area) const
    {
        TQuarvoElementList out;
        Doc->GraphicObjects()->CollectElementsToDraw(Area, out);
        return out;
    }
    // Both answers agree at the point.
    void ExpectSameAt(QPoint P) const
    {
        SCOPED_TRACE(testing::Message() << "at (" << P.x() << ", " << P.y() << ")");
        const TYClass_GraphicObjects* list = Doc->GraphicObjects();
        EXPECT_EQ(list->GetSelectableElementByMouse(P, 3, false),
                  list->ScanSelectableElementByMouse(P, 3, false));
        EXPECT_EQ(IndexSnap(P), PlainSnap(P));
    }
    TYTestDoc_Group* AddGroup(qint32 X, qint32 Y)
    {
        auto* g = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
        g->GetBasic()->SetLayer(1);
        AddRect(1, X, Y, g->GroupObjects());
        AddRect(1, X + 150, Y, g->GroupObjects());
        g->SetElementPosition(X, Y, 250, 100);
        return g;
    }
    TYClass_DrawLine* AddLine(QPoint From, QPoint To)
    {
        auto* l = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
        l->GetBasic()->SetLayer(1);
        l->SetElementRectangle({From.x(), From.y(), To.x() - From.x(), To.y() - From.y()});
        return l;
    }
    TYClass_DrawPolyLine* AddPoly(QPoint From, QPoint To)
    {
        auto* p = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
        p->GetBasic()->SetLayer(1);
        p->PolyPoints()->AddPoint(From.x(), From.y(), 0, 0, false);
        p->PolyPoints()->AddPoint(To.x(), To.y(), 0, 0, false);
        p->SetExtention();
        return p;
    }

private:
    TGraphicEditorOptions FSaved;
};

// Each change the index must notice, on a fixture where the stale index
// would give the wrong element: asked once before the change, so that an
// index exists, and once after it.
TEST_F(GraphicExtentIndex, EveryChangeOfAnExtentOrOfTheListsIsSeen)
{
    TYTestDoc_Rect* a = AddRect(1, 0, 0);
    TYTestDoc_Rect* b = AddRect(1, 300, 0);
    TYTestDoc_Group* g = AddGroup(0, 500);
    const TYClass_GraphicObjects* list = Doc->GraphicObjects();
    const QPoint onB(350, 50), onRight(750, 50), inGroup(100, 550);
    ASSERT_EQ(list->GetSelectableElementByMouse(onB, 3, false), b);

    // An extent moved by the element's own setter.
    b->SetElementPosition(700, 0, 100, 100);
    EXPECT_EQ(list->GetSelectableElementByMouse(onB, 3, false), nullptr);
    EXPECT_EQ(list->GetSelectableElementByMouse(onRight, 3, false), b);

    // A new element on top, then the order exchanged.
    TYTestDoc_Rect* c = AddRect(1, 700, 0);
    EXPECT_EQ(list->GetSelectableElementByMouse(onRight, 3, false), c);
    Doc->GraphicObjects()->Exchange(1, 3);
    EXPECT_EQ(list->GetSelectableElementByMouse(onRight, 3, false), b);

    // A group's child added, freed, and moved by the group's move.
    EXPECT_EQ(list->GetSelectableElementByMouse(inGroup, 3, false), nullptr);
    TYTestDoc_Rect* child = AddRect(1, 50, 500, g->GroupObjects());
    EXPECT_EQ(list->GetSelectableElementByMouse(inGroup, 3, false), child);
    g->GroupObjects()->FreeI(child);
    EXPECT_EQ(list->GetSelectableElementByMouse(inGroup, 3, false), nullptr);
    // The drawing order inside the group, which changes no extent and no
    // top-level item.
    TYTestDoc_Rect* under = AddRect(1, 50, 500, g->GroupObjects());
    TYTestDoc_Rect* over = AddRect(1, 60, 500, g->GroupObjects());
    EXPECT_EQ(list->GetSelectableElementByMouse(inGroup, 3, false), over);
    g->GroupObjects()->Exchange(g->GroupObjects()->IndexOf(under), g->GroupObjects()->IndexOf(over));
    EXPECT_EQ(list->GetSelectableElementByMouse(inGroup, 3, false), under);
    g->GroupObjects()->FreeI(under);
    g->GroupObjects()->FreeI(over);

    // An element freed and another made, perhaps at the same address.
    Doc->GraphicObjects()->FreeI(a);
    EXPECT_EQ(list->GetSelectableElementByMouse({50, 50}, 3, false), nullptr);
    TYTestDoc_Rect* d = AddRect(1, 0, 0);
    EXPECT_EQ(list->GetSelectableElementByMouse({50, 50}, 3, false), d);

    // A keyboard move of the selection, the editor's own path.
    GraphicEditing(*Doc).SetSelectionToThis(d);
    QRegion region;
    ASSERT_TRUE(GraphicEditing(*Doc).UI_KeyboardMoveSelectedObjects(0, 200, region));
    EXPECT_EQ(list->GetSelectableElementByMouse({50, 50}, 3, false), nullptr);
    EXPECT_EQ(list->GetSelectableElementByMouse({50, 250}, 3, false), d);
}

// A paint visits the elements its area meets and the groups, in drawing
// order, by the refresh rectangle (which may reach beyond the extent), also
// after more changes of extents than the index's log of them holds.
TEST_F(GraphicExtentIndex, APaintVisitsWhatItsAreaMeetsAndTheGroups)
{
    TYTestDoc_Rect* inside = AddRect(1, 100, 100);
    TYTestDoc_Rect* outside = AddRect(1, 1500, 1500);
    TYTestDoc_Group* group = AddGroup(1500, 100);
    TYTestDoc_Rect* framed = AddRect(1, 600, 100);
    const TIntRect area{0, 0, 500, 500};
    EXPECT_EQ(IndexToDraw(area), (TQuarvoElementList{inside, group}));
    // Touching the area's edge is no overlap; an empty area clips nothing.
    outside->SetElementPosition(500, 0, 100, 100);
    EXPECT_EQ(IndexToDraw(area), (TQuarvoElementList{inside, group}));
    EXPECT_EQ(IndexToDraw(TIntRect()), (TQuarvoElementList{inside, outside, group, framed}));
    // A refresh rectangle wider than the extent (a text's frame) decides.
    framed->Runtime.ScreenRefreshRectangle = TIntRect{450, 100, 700, 200};
    EXPECT_EQ(IndexToDraw(area), (TQuarvoElementList{inside, group, framed}));
    // Many moves between two paints, more than the log holds: each seen.
    for (quint64 i = 0; i < TQuarvoElementExtent::kLogSize + 10; ++i)
        inside->SetElementPosition(qint32(600 + i % 7), 100, 100, 100);
    outside->SetElementPosition(50, 50, 10, 10);
    EXPECT_EQ(IndexToDraw(area), (TQuarvoElementList{outside, group, framed}));
    inside->SetElementPosition(10, 10, 10, 10);
    EXPECT_EQ(IndexToDraw(area), PlainToDraw(area));
}

// A line is hit within the selection width beside it (3 here), not beyond
// its ends: where the index passes over it by its widened extent.
TEST_F(GraphicExtentIndex, ALineIsHitWithinTheSelectionWidthBesideIt)
{
    TYClass_DrawLine* flat = AddLine({1000, 1500}, {1300, 1500});
    TYClass_DrawLine* slant = AddLine({1000, 1000}, {1200, 1100});
    const TYClass_GraphicObjects* list = Doc->GraphicObjects();
    struct Case {
        QPoint At;
        TYClass_GraphicElementar* Hit;
    };
    const Case cases[] = {
        {{1150, 1500}, flat},  {{1150, 1502}, flat},    {{1150, 1497}, nullptr}, {{1150, 1503}, nullptr},
        {{1300, 1501}, flat},  {{1302, 1500}, nullptr}, {{999, 1500}, nullptr},  {{1100, 1050}, slant},
        {{1101, 1048}, slant}, {{1100, 1054}, nullptr}, {{1203, 1100}, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << k.At.x() << ", " << k.At.y() << ")");
        EXPECT_EQ(list->GetSelectableElementByMouse(k.At, 3, false), k.Hit);
        ExpectSameAt(k.At);
    }
}

// Snapping: corners of rectangles and group children through the index,
// the polyline's nodes (which need not lie in its extent) always asked.
TEST_F(GraphicExtentIndex, SnappingFindsCornersChildrenAndNodes)
{
    AddRect(1, 0, 0);
    AddGroup(0, 500);
    TYClass_DrawPolyLine* poly = AddPoly({1000, 1000}, {1200, 1000});
    struct Case {
        const char* Name;
        QPoint Mouse;
        std::optional<QPoint> Snap;
    };
    const Case cases[] = {
        {"a corner", {105, 95}, QPoint(100, 100)},
        {"a group child's corner", {160, 590}, QPoint(150, 600)},
        {"a node", {1195, 1010}, QPoint(1200, 1000)},
        {"far from all", {2000, 2000}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        EXPECT_EQ(IndexSnap(k.Mouse), k.Snap);
    }
    // A node added without the extent recalculated still snaps.
    poly->PolyPoints()->AddPoint(1600, 1600, 0, 0, false);
    EXPECT_EQ(IndexSnap({1590, 1590}), QPoint(1600, 1600));
}

// Random edits of every kind, each followed by probes at random points and
// at the corners: the index answers as the plain scans do.
TEST_F(GraphicExtentIndex, AfterRandomEditsTheIndexAnswersAsThePlainScans)
{
    QRandomGenerator random(113);
    auto coordinate = [&] { return qint32(random.bounded(2000)); };
    std::vector<TYTestDoc_Group*> groups;
    for (int i = 0; i < 20; ++i)
        AddRect(1, coordinate(), coordinate());
    groups.push_back(AddGroup(100, 100));
    AddPoly({500, 500}, {900, 700});

    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        TYClass_GraphicObjects* list = Doc->GraphicObjects();
        TYClass_GraphicElementar* some =
            list->Count() ? list->ElementAt(int(random.bounded(list->Count()))) : nullptr;
        TYTestDoc_Group* group = groups.empty() ? nullptr : groups[random.bounded(quint32(groups.size()))];
        switch (random.bounded(10)) {
        case 0:
            if (some && !AsGroup(some))
                some->SetElementPosition(coordinate(), coordinate(), 1 + random.bounded(300),
                                         1 + random.bounded(300));
            break;
        case 1: AddRect(1, coordinate(), coordinate()); break;
        case 2:
            if (group) AddRect(1, coordinate(), coordinate(), group->GroupObjects());
            break;
        case 3:
            if (some && !AsGroup(some)) list->FreeI(some);
            break;
        case 4:
            if (group && group->ChildCount() > 0)
                group->GroupObjects()->FreeI(group->Child(int(random.bounded(group->ChildCount()))));
            break;
        case 5:
            if (list->Count() > 1)
                list->Exchange(int(random.bounded(list->Count())), int(random.bounded(list->Count())));
            break;
        case 6: groups.push_back(AddGroup(coordinate(), coordinate())); break;
        case 7:
            if (TYClass_DrawPolyLine* poly = AsPolyLine(some)) {
                poly->PolyPoints()->AddPoint(coordinate(), coordinate(), 0, 0, false);
                if (random.bounded(2)) poly->SetExtention();
            } else {
                AddPoly({coordinate(), coordinate()}, {coordinate(), coordinate()});
            }
            break;
        case 9: {
            // A line, hit within the selection width beside it: probed
            // around its ends and its middle, where the index's bound lies.
            const QPoint from(coordinate(), coordinate());
            const QPoint to = random.bounded(3) == 0 ? QPoint(from.x() + coordinate() / 4, from.y())
                                                     : QPoint(coordinate(), coordinate());
            AddLine(from, to);
            for (const QPoint& at : {from, to, (from + to) / 2})
                for (int dx : {-4, -3, 0, 3, 4})
                    for (int dy : {-3, 0, 3})
                        ExpectSameAt(at + QPoint(dx, dy));
            break;
        }
        case 8:
            if (some) {
                GraphicEditing(*Doc).SetSelectionToThis(some);
                QRegion region;
                GraphicEditing(*Doc).UI_KeyboardMoveSelectedObjects(qint32(random.bounded(41)) - 20,
                                                                    qint32(random.bounded(41)) - 20, region);
            }
            break;
        }
        for (int probe = 0; probe < 6; ++probe)
            ExpectSameAt({coordinate(), coordinate()});
        const qint32 left = coordinate(), top = coordinate();
        const TIntRect area{left, top, left + 1 + coordinate() / 4, top + 1 + coordinate() / 4};
        EXPECT_EQ(IndexToDraw(area), PlainToDraw(area));
        // The corners: where a stale extent shows first.
        if (TYClass_GraphicElementar* e = list->Count() ? list->ElementAt(list->Count() - 1) : nullptr) {
            const TIntRect r = e->DrawExtR();
            for (QPoint p :
                 {QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1), QPoint(r.Right, r.Bottom)})
                ExpectSameAt(p);
        }
        if (HasFailure()) return;
    }
}

}  // namespace
