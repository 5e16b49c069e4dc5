// Whether an object type is the same in two definitions, as far as a
// database stores it: a database's copy keeps of a table its table-type row
// and of a field its row of SYS_LOCSTRS, so those are what is compared;
// rules, masks and names in other languages are the program's alone.
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/objecttypes/TYClass_ObjectType.h"

namespace {

QStringList UpperCoreTableNames(const TYClass_ObjectType& Type)
{
    QStringList names;
    const TYClass_StringList* list = Type.CoreTableNames();
    for (int i = 0; list && i < list->Count(); ++i)
        names.append(list->GetString(i).trimmed().toUpper());
    names.removeDuplicates();
    // The database lists a type's tables in no order of its own.
    names.sort();
    return names;
}

bool SameStoredDescription(const TYClass_TableDescription& A, const TYClass_TableDescription& B)
{
    return A.Tab_Desc().compare(B.Tab_Desc(), Qt::CaseInsensitive) == 0 &&
           A.DisplayNameCLDefault() == B.DisplayNameCLDefault() && A.Tab_Opt() == B.Tab_Opt() &&
           A.Tab_Type() == B.Tab_Type() && A.Tab_Language() == B.Tab_Language() &&
           A.Tab_InvestigationType() == B.Tab_InvestigationType();
}

bool SameStoredFields(const TYClass_TableStructure& A, const TYClass_TableStructure& B)
{
    const TYClass_FieldDefs* a = A.FieldDefs();
    const TYClass_FieldDefs* b = B.FieldDefs();
    if (a->Count() != b->Count()) return false;
    const QString desc = A.StructureDescriptor().toUpper();
    for (int i = 0; i < a->Count(); ++i) {
        QuarvoPtr<TYDO_DF_DataRecord> rowA = TYDO_DF_DataRecord::Create(0);
        QuarvoPtr<TYDO_DF_DataRecord> rowB = TYDO_DF_DataRecord::Create(0);
        a->Field(i)->GetDFRecordLocStrs(desc, *rowA);
        b->Field(i)->GetDFRecordLocStrs(desc, *rowB);
        // Field names are compared as the database compares them.
        rowA->SetStringValue(1, rowA->GetStringValue(1).toUpper());
        rowB->SetStringValue(1, rowB->GetStringValue(1).toUpper());
        if (rowA->ColEntries != rowB->ColEntries) return false;
    }
    return true;
}

}  // namespace

bool TYClass_ObjectTypeDefinitions::ObjectType_Identical(const QString& AObjectTypeDesc,
                                                         const TYClass_ObjectTypeDefinitions& AOther) const
{
    const TYClass_ObjectType* mine = FindObjectType(AObjectTypeDesc);
    const TYClass_ObjectType* other = AOther.FindObjectType(AObjectTypeDesc);
    if (!mine || !other) return false;
    const QStringList names = UpperCoreTableNames(*mine);
    if (names != UpperCoreTableNames(*other)) return false;
    for (const QString& name : names) {
        const TYClass_TableStructure* a = FindDefinitionsCoreStructure(name);
        const TYClass_TableStructure* b = AOther.FindDefinitionsCoreStructure(name);
        if (!a || !b) {
            if (a != b) return false;
            continue;
        }
        if (!SameStoredDescription(*a->Description(), *b->Description()) || !SameStoredFields(*a, *b))
            return false;
    }
    return true;
}
