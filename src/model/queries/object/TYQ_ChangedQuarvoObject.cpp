/*
 * Passes each question on to the loaded object it holds by reference and keeps no state of its
 * own, so an answer reflects that object's contents at the time of the call.
 */
#include "model/queries/object/TYQ_ChangedQuarvoObject.h"

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objects/TY_QuarvoObject.h"

QString TYQ_ChangedQuarvoObject::TranslateGeneralData(const QString& Macro, const QString& INVID)
{
    return FObject.TRANSLATE_GeneralData(Macro, 0, TransOpt(to_UseUILanguage), INVID, QString());
}

bool TYQ_ChangedQuarvoObject::FindGeneralDataField(const QString& FieldName, bool& InClassData)
{
    TYClass_TableStructure* structure = nullptr;
    InClassData = false;
    if (!FObject.GENDATA_FindField(FieldName, &structure)) return false;
    // A field found without a structure counts as not class data. InClassData was reset above, so
    // it is also false when the field is missing.
    InClassData = structure && FObject.TABLES_TableIsClassData(structure->GetStructureDescriptor());
    return true;
}

QString TYQ_ChangedQuarvoObject::LocRegFieldContent(const QString& FieldName, bool& IsNull)
{
    const QString value = FObject.LOCREG_GetFieldContent(FieldName);
    IsNull = value.isEmpty();
    return value;
}

QString TYQ_ChangedQuarvoObject::GeneralDataContent(const QString& FieldName)
{
    return FObject.GENDATA_GetFieldContent(FieldName);
}
