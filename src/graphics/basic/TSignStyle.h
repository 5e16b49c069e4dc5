// The kinds of styling entries a picker shows and a palette cell draws:
// library signs and symbols, the colour tables, brush and pen styles, fonts,
// character sets and the five kinds of the user palettes. The order is the
// stored one (the palette tool window keeps the last kind as this number).
#pragma once

#include <QtGlobal>

enum TSignStyle : quint8 {
    sbsNone = 0,
    sbsBitMap = 1,        // brush styles
    sbsVector = 2,        // signs of a sign library
    sbsSymbol = 3,        // symbols of a symbol library
    sbsColor = 4,         // colour table of a sign library
    sbsLine = 5,          // pen styles
    sbsFont = 6,          // the screen's font families
    sbsUsrFill = 7,       // fills of the active user palette
    sbsUsrLine = 8,       // line styles of the active user palette
    sbsUsrFont = 9,       // fonts of the active user palette
    sbsUsrSymb = 10,      // symbols of the active user palette
    sbsUniqueColor = 11,  // unique colour table of a sign library
    sbsUsrColor = 12,     // colours of the active user palette
    sbsCharSet = 13,      // character sets of a font
};
