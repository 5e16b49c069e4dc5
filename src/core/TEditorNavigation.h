// The record and version navigation commands of an editor: the grids send
// them, the edit object moves between versions by them.
#pragma once

#include <QtGlobal>

enum TEditorNavigation : quint8 { engd_GotoFirst, engd_GotoLast, engd_GotoPrev, engd_GotoNext, engd_Create };
