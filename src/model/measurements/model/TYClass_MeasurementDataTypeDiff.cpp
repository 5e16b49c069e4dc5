/*
 * Compares the parameters of a data type with those of its counterpart in a source description and
 * gathers the differences as sortable records. The description-level method handles the data types
 * the source has and this description lacks, then calls the data-type method once per pair found
 * on both sides. That method compares normalised copies of the fields, so neither description is
 * altered, and adds its findings through AddDiff. The direction matters: what the source has and
 * the own side lacks is reported, while additional own parameters pass without a record.
 */
#include "model/measurements/model/TYClass_MeasurementDataTypeDiff.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypeDiff)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypeDiff)
QUARVO_CLASS_IMPL(TYClass_MeasurementDataTypeDiffs)
QUARVO_ITEMS_IMPL(TYClass_MeasurementDataTypeDiffs)

void TYClass_MeasurementDataTypeDiff::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementDataTypeDiffs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Gives null for an index outside 0 to Count() - 1, and also for an item that is not of the record
// class.
TYClass_MeasurementDataTypeDiff* TYClass_MeasurementDataTypeDiffs::Diff(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementDataTypeDiff*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_MeasurementDataTypeDiff*
TYClass_MeasurementDataTypeDiffs::AddDiff(TMeasurementDataTypeDiffType AType, const QString& ADataTypeName,
                                          const QString& ASourceParameterName, const QString& ADescription)
{
    auto* diff = AddClassToCollection<TYClass_MeasurementDataTypeDiff>();
    diff->SetDataTypeDiffType(AType);
    diff->SetDataTypeName(ADataTypeName);
    diff->SetSourceParameterName(ASourceParameterName);
    diff->SetDiffDescription(ADescription);
    return diff;
}

namespace {

// A unit as the comparison sees it: no suffix after "_" or "@", and the
// digits 2 and 3 written as superscripts, so "m2_s" and "m²" are one unit.
QString ComparedUnit(const QString& AUnit)
{
    QString unit = AUnit;
    // The cut comes before the digit replacement, so "m3_2" becomes "m3" and then "m³"; what
    // follows the separator has no part in the result.
    if (const qsizetype at = unit.indexOf(QLatin1Char('_')); at >= 0) unit.truncate(at);
    if (const qsizetype at = unit.indexOf(QLatin1Char('@')); at >= 0) unit.truncate(at);
    unit.replace(QLatin1Char('2'), QChar(0x00B2));
    unit.replace(QLatin1Char('3'), QChar(0x00B3));
    return unit;
}

// A copy of the field with the long name before its first "[" and the unit
// as compared.
QuarvoPtr<TYClass_FieldDef> ComparedField(const TYClass_FieldDef& AField)
{
    QuarvoPtr<TYClass_FieldDef> copy = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    copy->AssignClass(&AField);
    QString longName = AField.Field_Long();
    // "Depth [m]" becomes "Depth" after trimming, so a unit repeated in the long name does not
    // count as a name difference. A name that begins with "[" becomes empty.
    if (const qsizetype at = longName.indexOf(QLatin1Char('[')); at >= 0) longName.truncate(at);
    copy->SetField_Long(longName.trimmed());
    copy->SetField_Unit(ComparedUnit(AField.Field_Unit()));
    return copy;
}

}  // namespace

// One source parameter can yield up to three records: unit, field type and long name are tested
// independently. Only a missing parameter ends its checks early, as there is nothing to compare it
// with.
void TYClass_MeasurementDataType::CalculateDataTypeDiffs(const TYClass_MeasurementDataType* ASource,
                                                         TYClass_MeasurementDataTypeDiffs* ADiffs) const
{
    if (!ASource || !ADiffs) return;
    QuarvoPtr<TYClass_FieldDefs> sourceParams = CreateRoot<TYClass_FieldDefs>();
    ASource->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(sourceParams.get(), dtfltp_ParametersOnly);
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    const QString dataTypeName = DisplayNameUIWithDescriptor();
    // Appended, then sorted with what the list already held before.
    for (int i = 0; i < sourceParams->Count(); ++i) {
        const TYClass_FieldDef* sourceField = sourceParams->Field(i);
        if (!sourceField) continue;
        const QuarvoPtr<TYClass_FieldDef> source = ComparedField(*sourceField);
        // This text is both what is displayed and the sort key of the record, for example "Depth
        // [DEPTH] [m]"; without a unit the last bracket is left out.
        QString shown = source->Field_Long() + QStringLiteral(" [") + source->Field_Name() + QLatin1Char(']');
        if (!source->Field_Unit().isEmpty())
            shown += QStringLiteral(" [") + source->Field_Unit() + QLatin1Char(']');
        const TYClass_FieldDef* ownField = MESPARAM_DATTYPE_FindFieldDef(sourceField->Field_Name());
        if (!ownField) {
            ADiffs->AddDiff(measdtdt_ParameterMissing, dataTypeName, shown, GetResString(4677));
            continue;
        }
        const QuarvoPtr<TYClass_FieldDef> own = ComparedField(*ownField);
        // Different units are accepted when the unit system can convert from the source unit to
        // the own one. Without a unit system, a difference in the text is enough for a record.
        if (own->Field_Unit() != source->Field_Unit() &&
            !(units && units->IsConvertable(source->Field_Unit(), own->Field_Unit())))
            ADiffs->AddDiff(measdtdt_ParameterUnitDiff, dataTypeName, shown,
                            GetResStringFmt(4678, {own->Field_Unit()}));
        // Type mismatches share the kind of the unit mismatches, so the description text is what
        // tells the two apart.
        if (!own->CanAssignData(source.get()))
            ADiffs->AddDiff(
                measdtdt_ParameterUnitDiff, dataTypeName, shown,
                GetResStringFmt(5175, {own->FieldTypeDescription(), source->FieldTypeDescription()}));
        if (own->Field_Long() != source->Field_Long())
            ADiffs->AddDiff(measdtdt_ParameterLongNameDiff, dataTypeName, shown,
                            GetResStringFmt(4679, {own->Field_Long()}));
    }
    ADiffs->SortUp(false);
}

void TYClass_MeasurementDescription::CalculateDataTypeDiffs(const TYClass_MeasurementDescription* ASource,
                                                            const QStringList& ADescriptors,
                                                            TYClass_MeasurementDataTypeDiffs* ADiffs) const
{
    if (!ASource || !ADiffs) return;
    // A first pass of its own puts the missing data types ahead of the parameter records. A
    // descriptor the source does not know is passed over in both passes.
    for (const QString& desc : ADescriptors) {
        const TYClass_MeasurementDataType* source = ASource->DATATYPE_COMPLEX_FindDataType(desc);
        if (source && !DATATYPE_COMPLEX_FindDataType(desc))
            ADiffs->AddDiff(measdtdt_DataTypeMissing, source->DisplayNameUIWithDescriptor(),
                            QLatin1Char('(') + GetResString(1733) + QLatin1Char(')'), GetResString(5170));
    }
    for (const QString& desc : ADescriptors) {
        const TYClass_MeasurementDataType* source = ASource->DATATYPE_COMPLEX_FindDataType(desc);
        const TYClass_MeasurementDataType* own = DATATYPE_COMPLEX_FindDataType(desc);
        if (source && own) {
            // Each data type's records come sorted among themselves, after
            // the missing data types.
            QuarvoPtr<TYClass_MeasurementDataTypeDiffs> part = CreateRoot<TYClass_MeasurementDataTypeDiffs>();
            // The data-type method sorts the whole list it is given. Handing it ADiffs directly
            // would mix these records with the missing data types and with those of earlier
            // descriptors; the copies are needed because the partial list ends with this block.
            own->CalculateDataTypeDiffs(source, part.get());
            for (int i = 0; i < part->Count(); ++i)
                ADiffs->AddClassCopyToCollection(part->Diff(i));
        }
    }
}
