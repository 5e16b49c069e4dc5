// Column-wide conversions: values from the database unit of each field into
// the units of a unit system (or only reformatted), another table's values
// into this table's units, the interpretation passes of the rows and the
// recoding of dictionary codes in changed rows.
//
// Only non-empty values are touched. In a field whose negative values are not
// allowed the missing-value codes -99, -88, -66 and -77 stay as they are. A
// text that is no number stays as it is; a leading "<" or ">" (below or above
// a detection limit) stays in front of the converted number.
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitSystemNodes.h"

#include <cmath>
#include <memory>

namespace {

// How a converted value is written back.
struct TValueForm {
    bool Formatted = false;  // with Decimals, else in full precision
    int Decimals = 0;
    QChar Separator = QLatin1Char('.');
};

QString WriteNumber(double Value, const TValueForm& Form)
{
    if (!Form.Formatted) return FloatToStrGeneralPoint(Value);
    return ReplaceChar(FloatToStrFixedPoint(std::clamp(Form.Decimals, 0, 18), Value), QLatin1Char('.'),
                       Form.Separator);
}

// Rewrites every value of the field by Map; false from Map leaves the value.
void RewriteColumn(TYClass_TableData& Data, int FieldIndex, const TYClass_FieldDef& Field,
                   const std::function<double(double)>& Map, const TValueForm& Form)
{
    const bool keepMarkers = !Field.MesParamNegativeAllowed();
    for (int r = 0; r < Data.Count(); ++r) {
        TYClass_Record* row = Data.Row(size_t(r));
        const QString text = row->GetValue(FieldIndex);
        if (text.isEmpty()) continue;
        QString number = Trim(text);
        QString prefix;
        if (number.startsWith(QLatin1Char('<')) || number.startsWith(QLatin1Char('>'))) {
            prefix = number.left(1);
            number = Trim(QStringView(number).mid(1));
        }
        double value = 0;
        if (!TryStrToFloatPointOut(number, value)) continue;
        if (keepMarkers && prefix.isEmpty() && IsFieldNoDataMarker(value)) continue;
        const double converted = Map(value);
        if (!std::isfinite(converted)) continue;
        // SetValue keeps the value's measurement extension.
        row->SetValue(FieldIndex, prefix + WriteNumber(converted, Form));
    }
}

}  // namespace

void TYClass_Table::UNITSYSTEM_ConvertValues(const QString& AUnitSystem,
                                             TConvertValuesOptions AConvertValuesOptions)
{
    const TYClass_FieldDefs* fields = FieldDefs();
    TYClass_TableData* data = TableData();
    const bool format = AConvertValuesOptions & ConvertValuesOption(usccvop_FormatValues);
    TValueForm form;
    form.Formatted = format;
    if (AConvertValuesOptions & ConvertValuesOption(usccvop_LocalizeDecimalSeparator))
        form.Separator = QuarvoFormatSettings().DecimalSeparator;
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* field = fields->Field(i);
        if (!field) continue;
        if (AUnitSystem.isEmpty() && format) {
            if (!field->HasValidUnit()) continue;
            form.Decimals = field->GetNumericDisplayDecimals(FieldUnitSystemUnit, QString());
            RewriteColumn(
                *data, i, *field, [](double x) { return x; }, form);
            continue;
        }
        std::unique_ptr<TAffineConstant> factor;
        if (!field->NeedFromBasicUnitConvert(FieldUnitSystemUnit, AUnitSystem, factor) || !factor) continue;
        form.Decimals = field->GetNumericDisplayDecimals(FieldUnitSystemUnit, AUnitSystem);
        const TAffineConstant& map = *factor;
        RewriteColumn(
            *data, i, *field, [&](double x) { return map.Transform(x); }, form);
    }
}

void TYClass_Table::UNITSYSTEM_ConvertSourceValues(TYClass_Table* ASourceTable) const
{
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    if (!ASourceTable || ASourceTable == this || !catalogue) return;
    const TYClass_FieldDefs* source = ASourceTable->FieldDefs();
    const TYClass_FieldDefs* own = FieldDefs();
    TYClass_TableData* data = ASourceTable->TableData();
    for (int i = 0; i < source->Count(); ++i) {
        const TYClass_FieldDef* from = source->Field(i);
        if (!from || !from->HasValidUnit()) continue;
        const TYClass_FieldDef* to = own->Field(FindFieldIndex(from->Field_Name()));
        if (!to || !to->HasValidUnit()) continue;
        std::unique_ptr<TAffineConstant> factor;
        if (!catalogue->NeedTransformation(from->Field_Unit(), to->Field_Unit(), factor) || !factor) continue;
        const TAffineConstant& map = *factor;
        RewriteColumn(
            *data, i, *from, [&](double x) { return map.Transform(x); }, TValueForm());
    }
}

void TYClass_Table::MakeInterpretation(TSVO_InterpretationTypes AWhatToDo)
{
    const TYClass_FieldDefs* fields = FieldDefs();
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->MakeInterpretation(fields, AWhatToDo);
}

void TYClass_Table::MakeMesLoadInterpretation()
{
    const TYClass_FieldDefs* fields = FieldDefs();
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->MakeMesLoadInterpretation(fields);
}

void TYClass_Table::RecodeInputCodes()
{
    const TYClass_TableStructure* structure = GetTableStructure();
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    if (!registration || !fields->HasRecodeDictionaries()) return;
    // The fields whose dictionary recodes, found once.
    std::vector<int> recoded;
    for (int i = 2; i < fields->Count(); ++i) {
        const TYClass_FieldDef* field = fields->Field(i);
        const IQuarvoDictionary* dictionary = field ? field->DICT_GetDictionary() : nullptr;
        if (dictionary && dictionary->UseRecode()) recoded.push_back(i);
    }
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r) {
        TYClass_Record* row = data->Row(size_t(r));
        if (row->RecordState() != trst_update) continue;
        for (int i : recoded) {
            const QString value = row->GetValue(i);
            if (value.isEmpty()) continue;
            // The field finds its dictionary by this descriptor (a-z ignoring case).
            row->SetValue(i, registration->EDIT_RecodeCodes(value, fields->Field(i)->Field_Dic(),
                                                            structure->GetSEPDefWB(i),
                                                            structure->IsSEPCompatible(i)));
        }
    }
}

void TYClass_Table::AddValuesToAllRecords(const TYClass_Record* ASource, int ASourceCount, int AStartIndex,
                                          bool ACopyExtMesData)
{
    TYClass_TableData* data = TableData();
    for (int r = 0; r < data->Count(); ++r)
        data->Row(size_t(r))->AddValues(ASource, ASourceCount, AStartIndex, ACopyExtMesData);
}
