// libFuzzer target of the critical object types of QUARVO.INI (`make fuzz`):
// the section is text a user edits. Arbitrary bytes as its lines over
// definitions holding "T1" at 1.0: whatever is found must be a real update
// (a package file, the type once in the list), and nothing may crash.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterObjectTypesFuzzClasses();
    static const QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = [] {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        d->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(QStringLiteral("T1"));
        return d;
    }();
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    auto updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    const bool found = updates->CheckCriticalObjectTypes(*defs, lines);
    if (found != (updates->Count() > 0) || updates->Count() > 1 ||
        updates->UpdateList.size() != updates->Count())
        __builtin_trap();
    if (found &&
        (updates->Update(0)->URLFile().isEmpty() || updates->UpdateList.first() != QStringLiteral("T1")))
        __builtin_trap();
    return 0;
}
