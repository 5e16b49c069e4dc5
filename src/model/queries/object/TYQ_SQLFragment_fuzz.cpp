// libFuzzer target of the texts a stored query brings (`make fuzz`): the
// first line is read as a condition, the whole text is given owner names and
// checked as a field name. A condition that reads must come out with every
// value bound: no quote and no ";" left in its SQL text, one name per value.
// Owner names never change a literal.
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void RequireOrAbort(bool Ok)
{
    if (!Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString condition = text.section(QLatin1Char('\n'), 0, 0);

    TYQ_SQLFragment bound;
    if (YQ_BindCondition(condition, false, bound)) {
        const QString sql = bound.SQL();
        RequireOrAbort(!sql.contains(QLatin1Char('\'')) && !sql.contains(QLatin1Char(';')));
        RequireOrAbort(sql.count(QStringLiteral(":qp")) == bound.Values().size());
    } else {
        RequireOrAbort(bound.IsEmpty());
    }

    const QString owned =
        YQ_AddDBOwnerNames({QStringLiteral("LOC"), QStringLiteral("LOCREG"), QStringLiteral("DATA")},
                           QStringLiteral("DBO."), text);
    RequireOrAbort(owned.count(QLatin1Char('\'')) == text.count(QLatin1Char('\'')));
    RequireOrAbort(YQ_AddDBOwnerNames({QStringLiteral("LOC")}, QString(), text) == text);

    if (YQ_IsValidFieldName(text))
        RequireOrAbort(!text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char(';')));
    return 0;
}
