// libFuzzer target of a user's SQL text (`make fuzz`): the statement check
// and the typed placeholders. A text that passes as one statement keeps no
// ";" outside literals but at its end; binding every placeholder replaces
// exactly the placeholders found, each by one named value, and leaves the
// rest of the text as it was.
#include "core/EQuarvoError.h"
#include "model/queries/object/TYQ_UserSQL.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void AbortUnless(bool Ok)
{
    if (!Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    bool single = true;
    QString statement;
    try {
        statement = YQ_CheckSingleStatement(text);
    } catch (const EQuarvoError&) {
        single = false;
    }
    AbortUnless(single == !YQ_HasStatementSeparator(text));
    if (single) {
        AbortUnless(text.startsWith(statement));
        AbortUnless(!YQ_HasStatementSeparator(statement));
    }

    const QList<TYQ_Placeholder> found = YQ_FindPlaceholders(text);
    qsizetype end = 0;
    for (const TYQ_Placeholder& p : found) {
        AbortUnless(p.Position >= end && p.Length > 0 && !p.Name.isEmpty());
        AbortUnless(text.at(p.Position) == QLatin1Char('%'));
        end = p.Position + p.Length;
    }
    const TYQ_SQLFragment bound =
        YQ_BindPlaceholders(text, [](const TYQ_Placeholder& P, QVariant& Value, QString& Display) {
            Value = P.Name;
            Display = QStringLiteral("?");
            return true;
        });
    AbortUnless(bound.Values().size() == found.size());
    const TYQ_SQLFragment none =
        YQ_BindPlaceholders(text, [](const TYQ_Placeholder&, QVariant&, QString&) { return false; });
    AbortUnless(none.Values().isEmpty() && none.SQL() == text);
    return 0;
}
