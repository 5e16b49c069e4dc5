// libFuzzer target of the RTF reader (`make fuzz`): the input is read as RTF
// (bytes of the ANSI code page, as stored objects and the clipboard hand it
// over) with small limits, so that the bounds are reached too; whatever was
// read must be written and read again, and the second writing must give the
// first again.
#include "foundation/richtext/Quarvo_RTFCodec.h"

#include "core/QuarvoCodePages.h"

#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rtf = DecodeSystemAnsi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    TRTFReadOptions options;
    options.FontInstalled = [](const QString& family) { return family.size() % 2 == 0; };
    options.Limits.MaxGroupDepth = 64;
    options.Limits.MaxPictureBytes = 64 * 1024;
    options.Limits.MaxPicturePixels = 1'000'000;
    QTextDocument doc;
    ReadRTFIntoDocument(rtf, doc, options);
    const QString written = WriteDocumentAsRTF(doc, 1252);
    QTextDocument again;
    if (ReadRTFIntoDocument(written, again, options) != TRTFReadStatus::Complete) __builtin_trap();
    if (WriteDocumentAsRTF(again, 1252) != written) __builtin_trap();
    return 0;
}
