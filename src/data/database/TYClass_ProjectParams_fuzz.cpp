// libFuzzer target of the project node text (`make fuzz`): the user writes
// the "VisualDefinition" in his registry, and the project values come from
// a database of any installation. The input's first line is the definition,
// the next ones the ID, name, alias and author, its first byte the list code
// and its length the date; every input must give a text and never raise.
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        return true;
    }();
    (void)registered;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto line = [&lines](int Index) { return Index < lines.size() ? lines.at(Index) : QString(); };
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(line(1));
    params->SetPrjName(line(2));
    params->SetPrjAlias(line(3));
    params->SetPrjAuthor(line(4));
    // Dates far outside the calendar too: a stored value is any number.
    params->SetPrjCreateDate(size == 0 ? 0 : double(size) * (data[0] % 2 ? 1e6 : 37.5) - 1e5);
    const qint32 code = size == 0 ? 1 : qint32(data[0] % 9) - 1;
    (void)QuarvoProjectNodeText(*params, line(0), code);
    return 0;
}
