// What the print frame of an automation caller asks of the document's main
// cross section: the page X of a world point on the section line. The
// section class (a later library) offers it; a document without such a
// section spans the frame over the whole page width.
#pragma once

#include <QtGlobal>

class IQuarvoSectionPaperPosition {
public:
    static constexpr const char* IID = "3E7D5B21-9C48-4A6F-B0D2-58F1A6C4E903";
    virtual ~IQuarvoSectionPaperPosition() = default;
    // The page X (tenths of a millimetre) of the world point; OK false when
    // the section cannot place it.
    virtual qint32 SECTION_CalculatePaperX(double WorldX, double WorldY, bool& OK) = 0;
};
