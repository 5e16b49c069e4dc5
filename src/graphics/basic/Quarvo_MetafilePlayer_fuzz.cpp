// libFuzzer target of the metafile player (`make fuzz`): the input is taken
// as a metafile's bytes, enhanced or placeable, and played into a small
// image and into a recording. A metafile may be refused ("Invalid
// Metafile", StrBlt false) but never crash, hang or grow without bound; the
// device's state must be what it was before.
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "Quarvo_MetafilePlayer_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TSMetafile metafile;
    try {
        metafile.LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    qint32 w = 0, h = 0;
    try {
        (void)metafile.GetEMFHandle(w, h);
    } catch (const EInvalidGraphic&) {
    }
    TQuarvoRecordingDC recording;
    const TQuarvoPen pen = TQuarvoPen::Cosmetic(PS_DASH, 0x102030);
    recording.SelectPen(pen);
    (void)metafile.StrBlt(recording, TIntRect{0, 0, 120, 80}, true);
    if (!(recording.Pen() == pen) || recording.HasClipRegion()) __builtin_trap();
    TQuarvoImageDC image(QSize(64, 48), 96);
    (void)metafile.StrBlt(image, TIntRect{0, 0, 64, 48}, false);
    return 0;
}
