// What the document's builders need of a text element: position, layer,
// text, alignment and font set in one step, after which the element has
// measured itself with CalcDC (its width is known). The text element of
// the standard elements implements it; the builders create the element by
// its class ID and reach it through this interface only.
#pragma once

#include <QString>
#include <QtGlobal>

class TQuarvoDC;
class TYClass_Font;

class IQuarvoGraphicTextElement {
public:
    static constexpr const char* IID = "5B0E8C2A-71D4-4F3B-9A86-2E4D1C7F0B93";
    virtual ~IQuarvoGraphicTextElement() = default;
    // AAlign: the alignment flags of TYClass_Font's TextAlign; AFont may be
    // null (the element keeps its own font).
    virtual void SetProperties(qint32 AXPos, qint32 AYPos, quint8 ALayer, const QString& AText,
                               quint16 AAlign, const TYClass_Font* AFont, TQuarvoDC& CalcDC) = 0;
};
