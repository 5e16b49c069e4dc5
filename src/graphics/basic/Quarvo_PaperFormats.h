// The standard paper formats with the printer paper codes of their rows,
// and the searches of page sizes in them. Sizes in tenths of a millimetre,
// portrait. A negative code marks a format the printer interface has no
// code for: it identifies the row but is never sent to a printer; -1 is no
// code at all.
#pragma once

#include <QtGlobal>

#include <array>

struct TPaperFormat {
    const char* Name;
    qint32 Width;
    qint32 Height;
    qint32 Code;
};

// A5, A4, A3, A2, A1, A0, USER, TABLOID, LETTER, MONARCH, STATEMENT,
// LEGAL, EXECUTIVE, in this order (index 0 to 12).
extern const std::array<TPaperFormat, 13> PaperFormats;

// Both pairs agree in whole millimetres (each value / 10, rounded).
bool SameFormatSize(qint32 Width, qint32 Height, qint32 FormatWidth, qint32 FormatHeight);

// Orientation 2 (landscape) when the height is smaller than the width, else
// 1; Code the code of the first row, A5 to LEGAL, of that size (compared
// with the row turned for landscape), -1 when none. The EXECUTIVE row is
// not searched: the format search has always ended at LEGAL, and a page of
// that size keeps its own size on the printer. Index: the row found, or -1.
void GetPaperFormatCode(qint32 Width, qint32 Height, qint32& Code, qint32& Orientation);
qint32 GetPaperFormatIndex(qint32 Width, qint32 Height, qint32& Orientation);

// The first of the rows A5 to USER that holds the size strictly: portrait
// when width and height are below the row's, else landscape when they are
// below the turned row; index 7 when none holds it. A width of 0 gives A5
// portrait.
void GetFittingPaperFormat(qint32 Width, qint32 Height, qint32& Index, bool& Landscape);
