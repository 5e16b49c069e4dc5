/*
 * Keeps one panning state for the whole program, created on the first EditorPanning call. AddRect
 * joins rectangles by their outer edges: 0 to 10 and 5 to 20 give 0 to 20.
 */
#include "graphics/document/element/Quarvo_EditorPanning.h"

#include <algorithm>

void TEditorPanning::AddRect(const TIntRect& R)
{
    if (Rect == TIntRect()) {
        Rect = R;
        return;
    }
    Rect.Left = std::min(Rect.Left, R.Left);
    Rect.Top = std::min(Rect.Top, R.Top);
    Rect.Right = std::max(Rect.Right, R.Right);
    Rect.Bottom = std::max(Rect.Bottom, R.Bottom);
}

TEditorPanning& EditorPanning()
{
    static TEditorPanning panning;
    return panning;
}
