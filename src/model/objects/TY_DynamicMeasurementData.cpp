/*
 * Resolves the macros of a chart text to result tables and switches the field names of such a
 * table between plain names and full addresses. The lookup goes through DynTables(), the one child
 * item, which also supplies the tree nodes. PrepareDynFieldNames and ResetDynFieldNames form a
 * pair around an evaluation of records: they rewrite the field definitions in place, so the
 * address form stays until the reset.
 */
#include "model/objects/TY_DynamicMeasurementData.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Macros.h"

QUARVO_CLASS_IMPL(TYClass_DynamicMeasurementData)
QUARVO_ITEMS_IMPL(TYClass_DynamicMeasurementData)

void TYClass_DynamicMeasurementData::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DynamicMeasurementData::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-DynamicMeasurementData");
}

QString TYClass_DynamicMeasurementData::GetUserClassName() const
{
    return GetResString(8875);
}

void TYClass_DynamicMeasurementData::TreeViewUI_CreateChildNodes()
{
    // The tables hang below this node: their collection has no node of its own.
    TYClass_Tables* tables = DynTables();
    for (int i = 0; i < tables->Count(); ++i)
        if (TYClass_Table* table = tables->Table(i)) TreeViewUI_AddChildNode(table, nullptr);
}

TYClass_Table* TYClass_DynamicMeasurementData::FindGraphicMacroTable(const QString& AGraphicMacro) const
{
    QStringList macros;
    AddDollarMacros(AGraphicMacro, macros, true);
    const QString prefix = QString::fromLatin1(kDynamicFieldPrefix);
    TYClass_Table* found = nullptr;
    for (const QString& macro : macros) {
        const qsizetype at = macro.indexOf(prefix);
        // Text in front of the prefix is dropped with it, and a macro without the prefix is taken
        // from its start: ">DYM:RES.Value" and "RES.Value" both end as "RES".
        QString descriptor = at >= 0 ? macro.mid(at + prefix.size()) : macro;
        const qsizetype dot = descriptor.indexOf(QLatin1Char('.'));
        if (dot >= 0) descriptor.truncate(dot);
        found = DynTables()->FindTableByDescriptor(descriptor);
        if (!found) return nullptr;
    }
    return found;
}

// Run this once before a reset: a second run puts another address in front, and ResetDynFieldNames
// takes off only one.
void TYClass_DynamicMeasurementData::PrepareDynFieldNames(TYClass_Table& ADataTable)
{
    const QString head =
        QString::fromLatin1(kDynamicFieldPrefix) + ADataTable.StructureDescriptor() + QLatin1Char('.');
    TYClass_FieldDefs* fields = ADataTable.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        if (TYClass_FieldDef* field = fields->Field(i)) field->SetField_Name(head + field->Field_Name());
}

void TYClass_DynamicMeasurementData::ResetDynFieldNames(TYClass_Table& ADataTable)
{
    TYClass_FieldDefs* fields = ADataTable.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        TYClass_FieldDef* field = fields->Field(i);
        if (!field) continue;
        const QString name = field->Field_Name();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // Gives "Value" back from ">DYM:RES.Value", provided the descriptor itself holds no dot.
        field->SetField_Name(dot >= 0 ? name.mid(dot + 1) : QString());
    }
}
