/*
 * Keeps one process-wide table of Russian adjective endings and hands it out by reference, so a
 * reference taken earlier shows the new texts once the resources are read or the built-in set is
 * restored.
 */
#include "model/dictionaries/DictionaryRussianEndings.h"

#include "core/TY_Resources.h"

namespace {

TRussianAdjectiveEndings BuiltInRussianEndings()
{
    return {{QStringLiteral("ый"), QStringLiteral("ый"), QStringLiteral("ая"), QStringLiteral("ое"),
             QStringLiteral("ые")},
            QStringLiteral("ий")};
}

TRussianAdjectiveEndings& RussianEndingsTable()
{
    static TRussianAdjectiveEndings table = BuiltInRussianEndings();
    return table;
}

}  // namespace

const TRussianAdjectiveEndings& RussianAdjectiveEndings()
{
    return RussianEndingsTable();
}

void PrepareRussianEndingsFromResources()
{
    TRussianAdjectiveEndings& t = RussianEndingsTable();
    // Indexes 0 and 1 both take 9235, as the stored grammar forms expect.
    constexpr quint32 ids[5] = {9235, 9235, 9236, 9237, 9238};
    // An empty message leaves the ending the table already holds, which after an earlier call can
    // be a resource text.
    for (int i = 0; i < 5; ++i)
        if (const QString s = GetResString(ids[i]); !s.isEmpty()) t.Endings[size_t(i)] = s;
    if (const QString s = GetResString(9234); !s.isEmpty()) t.Further = s;
}

void ResetRussianAdjectiveEndings()
{
    RussianEndingsTable() = BuiltInRussianEndings();
}
