// What the editable lists of a dictionary (codes, definitions, parameters,
// parameter definitions, type parameters) say about themselves: every
// button but the work button, the hint to double-click, at least one item.
#pragma once

#include "core/TY_QuarvoTypes.h"

inline void SetDictionaryListCollectionOptions(TCollectionOptions& CollectionOptions)
{
    CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete |
                                              tcfbtn_Up | tcfbtn_Down | tcfbtn_Import | tcfbtn_Export |
                                              tcfbtn_ImportCol | tcfbtn_ExportCol;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 1;
}
