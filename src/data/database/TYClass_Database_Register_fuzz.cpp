// libFuzzer target of the stored data-sequence blobs (`make fuzz`): a blob
// comes from a database that other installations write. The input is read
// as a blob, where only the unzip error (EQuarvoError) may come out, and,
// zipped as the writer zips a data sequence, must read back as its
// single-byte text.
#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TQuarvoStream blob;
    blob.SetBytes(bytes);
    try {
        DataSequenceBlobText(blob);
    } catch (const EQuarvoError&) {
    }

    TQuarvoStream zipped;
    zipped.SetBytes(bytes);
    ZipStreamInPlace(zipped, QStringLiteral("SNDDATA"));
    if (DataSequenceBlobText(zipped) != DecodeSystemAnsi(bytes)) std::abort();
    return 0;
}
