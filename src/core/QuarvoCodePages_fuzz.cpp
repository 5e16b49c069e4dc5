// libFuzzer target of the 8-bit text decoding (`make fuzz`): arbitrary bytes
// read on a code page the first byte chooses, among them pages whose
// characters take several bytes or that the converter reads whole. The
// decoding never fails, gives at most as many units as the page's longest
// reading of one byte allows, and reads a text of plain ASCII letters and
// digits as itself on every page.
#include "core/QuarvoCodePages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    static const int pages[] = {932, 936, 949, 950, 1255, 1258, 65001, 1252, 1251, 437};
    const int page = pages[data[0] % std::size(pages)];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = AnsiCPToWide(bytes, page);
    if (text.size() > 4 * bytes.size()) std::abort();
    QByteArray plain;
    for (const char c : bytes)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) plain.append(c);
    if (AnsiCPToWide(plain, page) != QString::fromLatin1(plain)) std::abort();
    return 0;
}
