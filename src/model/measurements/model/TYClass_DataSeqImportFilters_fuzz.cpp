// libFuzzer target of "SONIFLTR.SYS" (`make fuzz`): the file comes from other
// installations, in the current or the older form. The bytes go through the
// set's load into one that holds a filter (a failure must be an error of ours
// and leave that filter); a loaded set must write and load again to the same
// bytes. The start-up over the same bytes in a SYSLIB folder must always end
// with filters, whatever the file held.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/measurements/model/testsupport/MeasurementsFuzzClasses.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void FuzzFilterStream(const QByteArray& ABytes)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    defs->Filters()->AddClassToCollection<TYClass_DataSeqImportFilter>()->SetDescriptor(
        QStringLiteral("KEEP"));
    TQuarvoStream in(ABytes);
    try {
        defs->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (defs->Filters()->Count() != 1 ||
            defs->Filters()->Filter(0)->Descriptor() != QStringLiteral("KEEP"))
            __builtin_trap();
        return;
    }
    const QByteArray saved = SavedClassStream(*defs);
    auto again = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedClassStream(*again) != saved) __builtin_trap();
}

void FuzzFilterStartUp(const QByteArray& ABytes)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("SONIFLTR.SYS"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(ABytes);
    }
    const TYClass_DataSeqImportFiltersDefs* defs = CreateQuarvoDataSeqImportFilters(dir.path());
    if (!defs || !defs->GetFilterByDescriptor(QStringLiteral("DUNIPLOT")) ||
        !defs->GetFilterByDescriptor(QStringLiteral("ROSTSOND")))
        __builtin_trap();
    FreeQuarvoDataSeqImportFilters();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterMeasurementsFuzzClasses(true);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FuzzFilterStream(bytes);
    FuzzFilterStartUp(bytes);
    return 0;
}
