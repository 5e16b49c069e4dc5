// Object services: the dynamic measurement tables, the questions about
// geotechnical result objects and the direct read of the location register.
#include "model/objects/TY_QuarvoObject.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

TYClass_DynamicMeasurementData* TYClass_QuarvoObject::DYNMESDATA_Data() const
{
    return QuarvoCast<TYClass_DynamicMeasurementData>(TABLES_FindTableClassData(37, quint16(897)));
}

TYClass_Table* TYClass_QuarvoObject::DYNMESDATA_FindTable(const QString& ADescriptor) const
{
    const QString prefix = QString::fromLatin1(kDynamicFieldPrefix);
    const TYClass_DynamicMeasurementData* data = DYNMESDATA_Data();
    if (!data || !ADescriptor.startsWith(prefix, Qt::CaseInsensitive)) return nullptr;
    return data->DynTables()->FindTableByDescriptor(ADescriptor.mid(prefix.size()));
}

void TYClass_QuarvoObject::DYNMESDATA_AddTableNames(QStringList& AList) const
{
    const TYClass_DynamicMeasurementData* data = DYNMESDATA_Data();
    if (!data) return;
    const TYClass_Tables* tables = data->DynTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (const TYClass_Table* table = tables->Table(i))
            AList.append(QStringLiteral("71\t") + table->DisplayName() + QStringLiteral(" [") +
                         QLatin1String(kDynamicFieldPrefix) + table->StructureDescriptor() +
                         QLatin1Char(']'));
}

bool TYClass_QuarvoObject::MORVEL_IsResultObject()
{
    const QString type = ObjectDescriptor();
    bool known = false;
    for (const char* d : {"Y1GRACTN", "Y1GRANLY", "Y1GRPANL", "Y1GRGRM"})
        known |= type.compare(QLatin1String(d), Qt::CaseInsensitive) == 0;
    return known && GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 2;
}

QString TYClass_QuarvoObject::LOCREG_GetFieldContent(const QString& AFieldName) const
{
    TYClass_Database* database = GetParentDatabase();
    TYDOBASDatabase* link = database ? database->YDODatabase() : nullptr;
    if (!link) return QString();
    // Only a field of the register's own structure names a column: the
    // name goes into the statement, so nothing else may.
    const QuarvoPtr<TYClass_TableStructure> locreg =
        database->DatabaseSystemStructure(QStringLiteral("LOCREG"));
    const int index = locreg ? locreg->GetFieldDefs()->FindFieldIndex(AFieldName) : -1;
    if (index < 0) return QString();
    const QString field = locreg->GetFieldDefs()->GetFieldName(index);
    QVariantMap params;
    const QString condition = link->SQL_GetObjectIDCondition(ProjectID(), ObjectID(), params);
    QStringList values;
    link->ReadFieldValues(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") +
                              database->SQL_GetTableName(QStringLiteral("LOCREG")) +
                              QStringLiteral(" WHERE ") + condition,
                          params, values);
    return values.isEmpty() ? QString() : values.first();
}

void TYClass_QuarvoObject::UNITSYSTEM_ConvertValues(const QString& AUnitSystem)
{
    if (AUnitSystem.isEmpty()) return;
    for (TYClass_Table* table : ObjectDataTables()) {
        if (!table) continue;
        // A ground description keeps its depths in its boreholes.
        if (!table->EmptyTableClassData())
            if (auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData())) {
                ground->UNITS_UnitSystemConvert(AUnitSystem);
                continue;
            }
        table->UNITSYSTEM_ConvertValues(AUnitSystem, 0);
    }
}

void TYClass_QuarvoObject::UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem)
{
    for (TYClass_TableStructure* s : ObjectTypeDataStructures())
        s->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    for (TYClass_Table* table : ObjectDataTables())
        if (table && table->TableStructure())
            table->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
}
