// libFuzzer target of the stored edit masks (`make fuzz`): the input's
// first line is the mask, the rest a text, which is matched against the mask
// and typed into it position by position, as the mask edit does.
#include "data/tables/editing/Quarvo_EditMask.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nl = input.indexOf(QLatin1Char('\n'));
    const QString picture = nl < 0 ? input : input.left(nl);
    const QString text = nl < 0 ? QString() : input.mid(nl + 1);
    const TQuarvoEditMask mask(picture);
    QString shown = mask.EmptyText();
    mask.Matches(text);
    for (int p = -1; p <= mask.PositionCount(); ++p) {
        mask.IsLiteralAt(p);
        mask.LiteralAt(p);
        const QChar typed = p >= 0 && p < text.size() ? text.at(p) : QLatin1Char('0');
        const QChar landed = mask.TypedAt(p, typed);
        if (!landed.isNull() && p < shown.size()) shown[p] = landed;
    }
    mask.Matches(shown);
    return 0;
}
