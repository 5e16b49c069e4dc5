// The drawing order: the first element of a list lies at the back, the
// last in front. The commands move elements within their own list only.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"

using QuarvoEditing::AsGroup;
using QuarvoEditing::UniteInto;

namespace {

// The callers use the result unchecked, so the index must lie within the list and the item must be
// a graphic element.
TYClass_GraphicElementar* ElementOf(const TY_Quarvo& List, int Index)
{
    return List.CollectionItemClass<TYClass_GraphicElementar>(Index);
}

}  // namespace

// Works on the document's list first and then on the children of each group that is not selected
// itself. A selected group moves as a whole and its children keep their order. Groups inside
// groups are not entered. The undo step is stored even if nothing moved.
void TQuarvoGraphicEditing::OBJECTS_ArangeForward(TIntRect& Rect)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    auto selected = [&](const TY_Quarvo& List, int I) { return ElementOf(List, I)->IsSelected(layer, all); };
    auto forward = [&](TY_Quarvo& List) {
        int n = -1;
        for (int i = List.Count() - 1; i >= 0 && n < 0; --i)
            if (!selected(List, i)) n = i;
        // n is the last element not selected. At -1 the list is empty or wholly selected; at 0 the
        // only such element already lies at the back. Neither leaves anything to move.
        if (n <= 0) return;
        bool moved = false;
        for (int i = 0; i < List.Count() - 1 && n > 0;) {
            if (selected(List, i)) {
                // The next element slides into position i, so i must not advance here.
                List.MoveItem(i, List.Count() - 1);
                --n;
                moved = true;
            } else {
                ++i;
            }
        }
        // The sort IDs have to match the new list order; an untouched list keeps its IDs.
        if (moved) List.SetSortIDsByOrder();
    };
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    forward(*list);
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicGroup* g = AsGroup(list->ElementAt(i)); g && !g->IsSelected(layer, all))
            forward(*g->GroupObjects());
    // Rect covers the selection, whether or not an element changed its place.
    GetExtRForSelectedTypes(0, Rect);
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1535, false);
}

// The mirror image of OBJECTS_ArangeForward, with the same rule for groups and the same
// unconditional undo step.
void TQuarvoGraphicEditing::OBJECTS_ArangeBackward(TIntRect& Rect)
{
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    auto selected = [&](const TY_Quarvo& List, int I) { return ElementOf(List, I)->IsSelected(layer, all); };
    auto backward = [&](TY_Quarvo& List) {
        int i = -1;
        for (int k = 0; k < List.Count() && i < 0; ++k)
            if (!selected(List, k)) i = k;
        // i is the first element not selected. Below 0 there is none; at the last position
        // everything selected already lies behind it.
        if (i < 0 || i == List.Count() - 1) return;
        bool moved = false;
        for (int j = List.Count() - 1; j > 0 && i < List.Count() - 1;) {
            if (selected(List, j)) {
                // The element before it now stands at j.
                List.MoveItem(j, 0);
                ++i;
                moved = true;
            } else {
                --j;
            }
        }
        if (moved) List.SetSortIDsByOrder();
    };
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    backward(*list);
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicGroup* g = AsGroup(list->ElementAt(i)); g && !g->IsSelected(layer, all))
            backward(*g->GroupObjects());
    GetExtRForSelectedTypes(0, Rect);
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1536, false);
}

// Brings the elements of one layer to the front and keeps their order among themselves. It
// enlarges Rect without resetting it, so one rectangle can collect several lists. The result is
// true as soon as an element of the layer is met, even one already in front.
bool TQuarvoGraphicEditing::OBJECTS_ArangeElementsForward(TY_Quarvo& List, qint32 Layer, TIntRect& Rect)
{
    if (List.Count() <= 1) return false;
    bool moved = false;
    // e is the last position not yet looked at. Moved elements land behind it, and without it they
    // would come round again for ever. With b and d on the layer, abcdG becomes acdGb, then acGbd,
    // with e going from 4 to 2.
    for (int i = 0, e = List.Count() - 1; i <= e;) {
        TYClass_GraphicElementar* el = ElementOf(List, i);
        if (el->ElementLayer() == Layer) {
            List.MoveItem(i, List.Count() - 1);
            UniteInto(Rect, el->Runtime.ExtR);
            --e;
            moved = true;
        } else {
            ++i;
        }
    }
    if (moved) List.SetSortIDsByOrder();
    return moved;
}

bool TQuarvoGraphicEditing::OBJECTS_ArangeElementsBackward(TY_Quarvo& List, qint32 Layer, TIntRect& Rect)
{
    if (List.Count() <= 1) return false;
    bool moved = false;
    // c counts the elements already put at the back, where the loop ends. Going from the end keeps
    // their order: acGbd becomes dacGb, then bdacG.
    for (int j = List.Count() - 1, c = 0; j >= c;) {
        TYClass_GraphicElementar* el = ElementOf(List, j);
        if (el->ElementLayer() == Layer) {
            List.MoveItem(j, 0);
            UniteInto(Rect, el->Runtime.ExtR);
            ++c;
            moved = true;
        } else {
            --j;
        }
    }
    if (moved) List.SetSortIDsByOrder();
    return moved;
}

void TQuarvoGraphicEditing::OBJECTS_ArangeLayerForward(TIntRect& Rect, qint32 Layer)
{
    // The helpers only add to the rectangle, so it must start empty; it stays so if the layer has
    // no elements.
    Rect = TIntRect();
    // -1 stands for the layer selected in the layer list.
    if (Layer == -1) Layer = FGraphic.GraphicLayers()->SelectedLayer;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    bool moved = OBJECTS_ArangeElementsForward(*list, Layer, Rect);
    // Groups are entered whatever their own layer is. The call stands before "|| moved" because
    // the other way round a first success would skip the remaining groups.
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicGroup* g = AsGroup(list->ElementAt(i)))
            moved = OBJECTS_ArangeElementsForward(*g->GroupObjects(), Layer, Rect) || moved;
    // Nothing met on the layer means no redraw and no undo step, unlike the commands for the
    // selection.
    if (!moved) return;
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1535, false);
}

// Same course as OBJECTS_ArangeLayerForward, but towards the back and under the step name "Send to
// back".
void TQuarvoGraphicEditing::OBJECTS_ArangeLayerBackward(TIntRect& Rect, qint32 Layer)
{
    Rect = TIntRect();
    if (Layer == -1) Layer = FGraphic.GraphicLayers()->SelectedLayer;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    bool moved = OBJECTS_ArangeElementsBackward(*list, Layer, Rect);
    for (int i = 0; i < list->Count(); ++i)
        if (TYClass_GraphicGroup* g = AsGroup(list->ElementAt(i)))
            moved = OBJECTS_ArangeElementsBackward(*g->GroupObjects(), Layer, Rect) || moved;
    if (!moved) return;
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1536, false);
}
