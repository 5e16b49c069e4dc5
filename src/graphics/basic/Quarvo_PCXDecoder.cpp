/*
 * Expands run-length encoded PCX bytes into a QImage. DecodePCX lets IsPCXData check the header
 * first, because the fields it then reads with Word lie in those 128 bytes. Form and size are
 * settled before the image is made, and each scan line is unpacked into one reused buffer before
 * its pixels are copied out. Each refusal returns a null image.
 */
#include "graphics/basic/Quarvo_PCXDecoder.h"

#include <QImageReader>

namespace {

// Low byte first; quint8 keeps a signed char from spreading its sign bit: 0x80, 0x02 give 640.
quint16 Word(const QByteArray& D, int At)
{
    return quint16(quint8(D[At])) | quint16(quint16(quint8(D[At + 1])) << 8);
}

}  // namespace

bool IsPCXData(const QByteArray& Data)
{
    return Data.size() >= 128 && quint8(Data[0]) == 10 && quint8(Data[2]) == 1 && quint8(Data[1]) <= 5;
}

QImage DecodePCX(const QByteArray& Data)
{
    if (!IsPCXData(Data)) return {};
    const int bpp = quint8(Data[3]);
    const int planes = quint8(Data[65]);
    // Both corners belong to the picture: 0 to 639 is 640 wide. Reversed corners come out zero or
    // negative and are refused below.
    const qint64 width = qint64(Word(Data, 8)) - Word(Data, 4) + 1;
    const qint64 height = qint64(Word(Data, 10)) - Word(Data, 6) + 1;
    const qint64 bytesPerLine = Word(Data, 66);
    if (bpp != 8 || (planes != 1 && planes != 3)) return {};
    if (width <= 0 || height <= 0 || bytesPerLine < width || bytesPerLine % 2 != 0) return {};
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (width * height * 4 > limitBytes || bytesPerLine * planes * height > limitBytes) return {};
    // The palette of an 8-bit picture: 0x0C and 768 bytes at the end.
    QRgb palette[256];
    if (planes == 1) {
        if (Data.size() < 128 + 769 || quint8(Data[Data.size() - 769]) != 0x0C) return {};
        const int at = int(Data.size()) - 768;
        for (int i = 0; i < 256; ++i)
            palette[i] =
                qRgb(quint8(Data[at + 3 * i]), quint8(Data[at + 3 * i + 1]), quint8(Data[at + 3 * i + 2]));
    }
    // With one plane this stops before the palette, so its bytes cannot be unpacked as pixels.
    const qint64 end = planes == 1 ? Data.size() - 769 : Data.size();
    QImage image(int(width), int(height), planes == 1 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    if (planes == 1) {
        QList<QRgb> table(palette, palette + 256);
        image.setColorTable(table);
    }
    const qint64 lineBytes = bytesPerLine * planes;
    QByteArray line(qsizetype(lineBytes), '\0');
    qint64 pos = 128;
    const auto* src = reinterpret_cast<const quint8*>(Data.constData());
    for (qint64 y = 0; y < height; ++y) {
        // A run may not cross the end of the data; it may cross a line's end.
        qint64 filled = 0;
        // 0xC5, 0x07 stands for five bytes of 7; with three left in the line, the other two are
        // dropped. A count of 0 uses up two bytes and writes none.
        while (filled < lineBytes) {
            if (pos >= end) return {};
            quint8 b = src[pos++];
            qint64 count = 1;
            if ((b & 0xC0) == 0xC0) {
                count = b & 0x3F;
                if (pos >= end) return {};
                b = src[pos++];
            }
            for (qint64 i = 0; i < count && filled < lineBytes; ++i)
                line[qsizetype(filled++)] = char(b);
        }
        const auto* l = reinterpret_cast<const quint8*>(line.constData());
        if (planes == 1) {
            memcpy(image.scanLine(int(y)), l, size_t(width));
        } else {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
            for (qint64 x = 0; x < width; ++x)
                out[x] = qRgb(l[x], l[bytesPerLine + x], l[2 * bytesPerLine + x]);
        }
    }
    return image;
}
