// libFuzzer target of the picture paste: the input is clipboard bytes
// offered as a PNG and as an SVG drawing. Anything accepted is a PNG that
// decodes, at most 4096 pixels a side.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "TYClass_Graphic_PicturePaste_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* type : {"image/png", "image/svg+xml"}) {
        const QByteArray png = TQuarvoGraphicEditing::ClipboardPicturePng(QString::fromLatin1(type), bytes);
        if (png.isEmpty()) continue;
        QImage image;
        if (!image.loadFromData(png, "PNG")) __builtin_trap();
        if (image.width() > 4096 || image.height() > 4096) __builtin_trap();
    }
    return 0;
}
