// libFuzzer target of "_SNDTYPES.SYS" (`make fuzz`): the data-sequence types
// of an object type come in packages of other installations. Arbitrary bytes
// as the file of one type: a failure must be an error of ours and leave the
// holder empty; what loaded must save and load again to the same file.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray ReadWhole(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterObjectTypesFuzzClasses();
    static QTemporaryDir in, out;
    {
        QFile f(in.filePath(QStringLiteral("T_SNDTYPES.SYS")));
        if (!f.open(QIODevice::WriteOnly)) __builtin_trap();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    try {
        holder->LoadByObjecttypeDesc(in.path(), QStringLiteral("T"));
    } catch (const EPlatformError&) {
        if (holder->CountTypes() != 0) __builtin_trap();
        return 0;
    }
    holder->SaveByObjecttypeDesc(out.path(), QStringLiteral("T"));
    const QByteArray saved = ReadWhole(out.filePath(QStringLiteral("T_SNDTYPES.SYS")));
    auto again = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    again->LoadByObjecttypeDesc(out.path(), QStringLiteral("T"));  // must not raise
    again->SaveByObjecttypeDesc(out.path(), QStringLiteral("T"));
    if (ReadWhole(out.filePath(QStringLiteral("T_SNDTYPES.SYS"))) != saved) __builtin_trap();
    return 0;
}
