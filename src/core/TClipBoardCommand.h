// The clipboard commands of an editor's focused control: the record grid's
// open cell editor and the mask editor's focused edit.
#pragma once

#include <QtGlobal>

enum TClipBoardCommand : quint8 { clpcm_Cut, clpcm_Copy, clpcm_Paste };
