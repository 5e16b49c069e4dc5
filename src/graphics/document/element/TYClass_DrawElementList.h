// The temporary list of standard elements into which an element that draws
// through draw elements (the texts and lines of a log column, for example)
// puts its picture before it is drawn. Not stored.
#pragma once

#include "core/TY_Quarvo.h"

#define TYClass_DrawElementList_ITEMS(X) X(COLLECTION, TYClass_GraphicElementar, "")

class TYClass_GraphicElementar;

class TYClass_DrawElementList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DrawElementList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DrawElementList)
    void InitProperties() override;
};
