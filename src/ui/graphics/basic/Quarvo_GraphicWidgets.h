// What the windows of the graphic basics share: the codes they post to the
// main window and the palette cell drawer of the pickers.
#pragma once

#include "graphics/basic/TGRF_UserPalettesREG.h"

#include <QString>

class TGRF_UserPalettesREG;

// "ChildWindows\GRFMAIN\" and "UserPalOpt", where the palette options live.
inline QString UserPalOptKey()
{
    return QString::fromLatin1(kUserPalOptKey);
}
inline QString UserPalOptSection()
{
    return QString::fromLatin1(kUserPalOptSection);
}

// Code 22 of the program's message: the palette tool window (parameter 1
// closed, 2 assign the chosen entry); code 36: change the default-library
// signs of the graphic to the library in "ChangeQUARDEF".
inline constexpr int QuarvoCodePaletteTool = 22;
inline constexpr int QuarvoPaletteToolClosed = 1;
inline constexpr int QuarvoPaletteToolAssign = 2;
inline constexpr int QuarvoCodeChangeQUARDEF = 36;

// The registry's cell drawing, also before the palettes are loaded (the
// cells of the palette kinds then stay white).
const TGRF_UserPalettesREG& PaletteCellDrawer();
