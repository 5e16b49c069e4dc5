// The graphic editor's panning: while the user pans a page the editor holds
// Active and empties Rect when panning starts. Elements too slow to draw
// while the page moves (a map) add their rectangles (page units) to Rect
// instead of drawing, so that the editor redraws them when panning ends.
// User-interface thread only.
#pragma once

#include "foundation/helpers/Ext_math.h"

struct TEditorPanning {
    bool Active = false;
    TIntRect Rect;
    // Rect grows to enclose R (an empty Rect becomes R).
    void AddRect(const TIntRect& R);
};

TEditorPanning& EditorPanning();
