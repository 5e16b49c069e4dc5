// libFuzzer target of "MESVALEXT.SYS" (`make fuzz`): the catalogue comes
// from other installations. The bytes go through the catalogue's load into
// one that holds a method (a failure must be an error of ours and leave that
// method); a loaded catalogue must write and load again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>

namespace {

void RegisterCatalogueFuzzClasses()
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
}

QByteArray SavedCatalogue(TYClass_MesValueExtensions& ACatalogue)
{
    TQuarvoStream s;
    ACatalogue.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterCatalogueFuzzClasses();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto catalogue = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    catalogue->Methods()->AddClassToCollection<TYClass_MesValueMethod>()->SetName(QStringLiteral("KEEP"));
    TQuarvoStream in(bytes);
    try {
        catalogue->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (catalogue->Methods()->Count() != 1 ||
            catalogue->Methods()->Method(0)->Name() != QStringLiteral("KEEP"))
            __builtin_trap();
        return 0;
    }
    const QByteArray saved = SavedCatalogue(*catalogue);
    auto again = TY_Quarvo::CreateRoot<TYClass_MesValueExtensions>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedCatalogue(*again) != saved) __builtin_trap();
    return 0;
}
