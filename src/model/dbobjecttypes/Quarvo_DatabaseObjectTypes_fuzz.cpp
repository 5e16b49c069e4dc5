// libFuzzer target of a database's definitions (`make fuzz`): the rows of
// SYS_LOCTYPES, SYS_LOCTABS, SYS_LOCTABTY and SYS_LOCSTRS come from another
// installation. Arbitrary bytes as rows, one a line: the first character
// picks the table, "|" parts the columns. Whatever is built must hold only
// descriptors and field names that can go into SQL; any refusal must be an
// error of ours.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/dbobjecttypes/testsupport/DatabaseRowsFuzz.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDatabaseRowsFuzzClasses();
    TYDO_DF_DataRecords rows[4];
    FuzzRowsFromBytes(data, size, rows);
    try {
        QuarvoPtr<TYClass_ObjectTypeDefinitions> defs =
            QuarvoDBObjectTypes::BuildDatabaseDefinitions(rows[0], rows[1], rows[2], rows[3]);
        std::vector<TYClass_ObjectType*> types;
        defs->GetObjectTypes(types);
        for (const TYClass_ObjectType* type : types) {
            if (!QuarvoDBObjectTypes::IsValidDescriptor(type->Descriptor())) __builtin_trap();
            for (const TYClass_TableStructure* s : defs->ObjectTypeCoreStructures(type->Descriptor())) {
                if (!QuarvoDBObjectTypes::IsValidDescriptor(s->StructureDescriptor())) __builtin_trap();
                for (int i = 0; i < s->FieldDefs()->Count(); ++i)
                    if (!TYClass_FieldDef::IsValidDatabaseFieldName(s->FieldDefs()->GetFieldName(i)))
                        __builtin_trap();
            }
        }
    } catch (const EQuarvoError&) {
    }
    return 0;
}
