// The elements a cross section makes for its scenes: one row per element
// kind, which appends a new element of that kind to an element list and
// copies a scene's settings into an element. The log columns, the standard
// elements and the section's own elements are built in; the chart (43) and
// the report (45) come with their libraries, which add their rows through
// RegisterSectionSceneElement. A scene of a kind without a row makes no
// element.
#pragma once

#include "graphics/basic/TYL_DrawOptions.h"

class TY_Quarvo;
class TYClass_GraphicElementar;
class TYClass_SectionScene;

struct TSectionSceneElementKind {
    // A new element of the kind appended to List (the list owns it).
    TYClass_GraphicElementar* (*Create)(TY_Quarvo& List) = nullptr;
    // The scene's settings copied whole into the element.
    void (*CopySettings)(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene) = nullptr;
};

// Adds or replaces the row of a kind.
void RegisterSectionSceneElement(TYL_OType Kind, TSectionSceneElementKind Row);
// Takes the row of a kind away (the built-in rows as well).
void UnregisterSectionSceneElement(TYL_OType Kind);
// The row of a kind, or null.
const TSectionSceneElementKind* FindSectionSceneElement(TYL_OType Kind);

// The scene's element appended to List with the scene's settings at (0, 0)
// with width and height 100; null for a scene without settings or of a
// kind without a row.
TYClass_GraphicElementar* CreateSectionSceneElement(TY_Quarvo& List, const TYClass_SectionScene& Scene);
// Copies the scene's settings into an element of its kind; nothing for a
// kind without a row.
void CopySectionSceneSettings(TYClass_GraphicElementar& Element, const TYClass_SectionScene& Scene);
