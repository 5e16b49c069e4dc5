// What the document's builders need of a picture element: its picture
// taken from the bytes of an image made in memory. The picture element of
// the standard elements implements it; the builders create the element by
// its class ID and reach it through this interface only.
#pragma once

#include <QByteArray>

class IQuarvoGraphicPictureElement {
public:
    static constexpr const char* IID = "C3A9F1D2-5E47-4B80-9C16-7D2E8A4B0F35";
    virtual ~IQuarvoGraphicPictureElement() = default;
    virtual void LoadPictureFromStream(const QByteArray& AStream) = 0;
};
