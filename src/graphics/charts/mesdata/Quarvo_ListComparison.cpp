/*
 * Builds the rows of a list comparison by holding measured values against the limits of one stored
 * list. CalcLV reads the source rows, adds the result's fields, loads the limits into the
 * comparison's parameters and then tests each parameter of each row. The parameters are shared
 * state: the limits written into them stay there after the call, until the next load resets them.
 * Unit conversion comes in as a function, and the one that uses the program's unit system is the
 * default.
 */
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <cmath>
#include <limits>

namespace {

// Splits the name at its first colon, so "D2:CL" looks up field CL in type D2. A name without a
// colon, or with nothing before it, gives null, as does an unknown type. CalcLV then falls back to
// the parameter name as caption and to 4 decimals.
const TYClass_FieldDef* ParamFieldDef(const TYClass_MesdataInvidList& AList, const QString& AName)
{
    const TYClass_MeasurementDescription* desc = AList.MesDescription();
    const qsizetype colon = AName.indexOf(QLatin1Char(':'));
    if (!desc || colon <= 0) return nullptr;
    const TYClass_MeasurementDataType* type = desc->DATATYPE_COMPLEX_FindDataType(AName.left(colon));
    return type ? type->MESPARAM_DATTYPE_FindFieldDef(AName.mid(colon + 1)) : nullptr;
}

}  // namespace

// CalcLV adds these in one run and addresses a cell as first + lcc_..., so an entry moved here
// without the enum would put values under the wrong caption.
const TLVCalcField kListComparisonCalcFields[kListComparisonCalcFieldCount] = {
    {"%MESPARAMLONG", "C", 80, 0, "", 3712},  {"%MESPARAMSHORT", "C", 80, 0, "", 3713},
    {"%LISTPARAMUNIT", "C", 80, 0, "", 3601}, {"%LISTVALUE", "N", 20, 4, "D", 3707},
    {"%MESVALUE", "N", 20, 4, "D", 3708},     {"%MESPERCENT", "N", 20, 2, "8.2", 6159},
    {"%MESFACTOR", "N", 20, 2, "6.2", 6142},  {"%LISTVALUESENS", "N", 20, 2, "", 3711},
    {"%SENSITIVITY", "N", 20, 2, "", 3710},   {"%MESPARAMVALUE", "N", 20, 2, "D", 4834},
    {"%MESPARAMUNIT", "C", 80, 0, "", 4835},
};

// AValue is written only on success. A result that is infinite or NaN counts as a failed
// conversion, so no such number reaches the comparison.
bool ConvertWithProgramUnits(const QString& AFrom, const QString& ATo, double& AValue)
{
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    if (!units) return false;
    double converted = 0;
    if (!units->Convert(AFrom, ATo, converted, AValue) || !std::isfinite(converted)) return false;
    AValue = converted;
    return true;
}

int CalcLV(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
           IListComparison& AComparison, TYClass_Table& AResultTable, const TUnitConverter& AConvert)
{
    try {
        // These checks and the row count below come before any field is added, so a return of -1
        // from them leaves AResultTable untouched.
        if (ARequest.INVIDList.isEmpty() && !ARequest.SourceSingleQuery) return -1;
        if (AComparison.ListGroup().isEmpty() || AComparison.Listname().isEmpty() ||
            AComparison.ParamCount() == 0)
            return -1;
        QuarvoPtr<TYClass_Table> source = TY_Quarvo::CreateRoot<TYClass_Table>();
        SeriesSourceRows(AList, ARequest, InterpretationBits({tsvo_DoInterpret, tsvo_MakeLayerSelection}),
                         InterpretationOption(tsvo_DoInterpret), *source);
        if (source->GetRecordCount() == 0) return -1;

        // The result's structure: the source's, three sample fields, the comparison fields.
        TYClass_FieldDefs* fields = AResultTable.FieldDefs();
        // A single query takes precedence over the object for the structure. Structures that share
        // a field add it once, because existing fields are skipped.
        if (ARequest.SourceSingleQuery) {
            ARequest.SourceSingleQuery->AddActResultStructure(ARequest.ActFrameObjectType,
                                                              ARequest.ActFrameObjectID, AResultTable);
        } else if (ARequest.Object) {
            for (const TYClass_TableStructure* s :
                 ObjectStructuresOfINVIDType(*ARequest.Object, ARequest.INVIDType))
                fields->AppendFields(s->GetFieldDefs(), AppendFieldsSkipExisting, QString());
        }
        const QString prefix = AComparison.DataType() + QLatin1Char(':');
        fields->AddTextFieldDef(prefix + QStringLiteral("SMPNAME"), 40);
        const TYClass_FieldDef* sourceDate =
            source->FieldDefs()->FindFieldDef(prefix + QStringLiteral("SMPDATE"));
        // The date field follows the source's kind; a source without the field gets a plain date.
        if (sourceDate && sourceDate->IsTimeStampField())
            fields->AddTimeStampFieldDef(prefix + QStringLiteral("SMPDATE"));
        else
            fields->AddDateFieldDef(prefix + QStringLiteral("SMPDATE"));
        fields->AddTextFieldDef(prefix + QStringLiteral("SMPTIME"), 5);
        // Taken after the source and sample fields are in place, as it is the base of every
        // comparison column below.
        const int first = fields->Count();
        for (const TLVCalcField& f : kListComparisonCalcFields) {
            TYClass_FieldDef* def = fields->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                                     f.Length, f.Decimals);
            def->SetField_Fmt(QString::fromLatin1(f.Format));
            def->SetField_Long(GetResString(f.Caption));
        }

        // The limits of this list only.
        for (int p = 0; p < AComparison.ParamCount(); ++p) {
            TListComparisonParam& param = AComparison.Param(p);
            param.ListValue = -1;
            param.ListValueUnit.clear();
            param.ListDecimals = 0;
        }
        const TYClass_MeasurementDescription* desc = AList.MesDescription();
        const TYClass_CompList* list =
            desc ? desc->COMPLIST_FindList(AComparison.DataType(), AComparison.ListGroup(),
                                           AComparison.Listname())
                 : nullptr;
        // An unknown list still yields the complete field structure, without rows, and therefore
        // first instead of -1.
        if (!list) return first;
        const TYClass_CompListFields* listFields = list->CompListFields();
        for (int i = 0; listFields && i < listFields->Count(); ++i) {
            const TYClass_CompListField* f = listFields->Field(i);
            if (!f) continue;
            // A list field goes to the first parameter of that name; a later duplicate parameter
            // keeps -1. A parameter that the list does not name keeps it too.
            for (int p = 0; p < AComparison.ParamCount(); ++p) {
                TListComparisonParam& param = AComparison.Param(p);
                if (param.ParameterName != prefix + f->FieldName()) continue;
                param.ListValue = f->Value();
                param.ListValueUnit = f->FieldUnitSymbol();
                param.ListDecimals = f->Decimals();
                break;
            }
        }

        const TYClass_FieldDefs* sourceFields = source->FieldDefs();
        for (int r = 0; r < source->GetRecordCount(); ++r) {
            const TYClass_Record& row = *source->GetRecord(r);
            for (int p = 0; p < AComparison.ParamCount(); ++p) {
                const TListComparisonParam& param = AComparison.Param(p);
                const int field = sourceFields->FindFieldIndex(param.ParameterName);
                if (field < 0) continue;
                const QString text = row.GetValue(field);
                // Blank cells must go before the number test, or they would count as no number and
                // be shown as exceeding.
                if (text.trimmed().isEmpty()) continue;
                bool numeric = false;
                const double x = row.GetValueReal(field, numeric);
                const bool isNumber = numeric && std::isfinite(x);
                double v = x;
                double limit = param.ListValue;
                const TYClass_FieldDef* def = ParamFieldDef(AList, param.ParameterName);
                // Only v is converted to the list's unit; x keeps the measured number for the
                // original value column. With 8.01 mg/l against a limit of 10000 ug/l, v becomes
                // 8010. A failed conversion drops the limit for this value alone, not in the
                // parameter.
                if (def && def->Field_Unit() != param.ListValueUnit && isNumber) {
                    if (!AConvert || !AConvert(def->Field_Unit(), param.ListValueUnit, v)) limit = -1;
                } else if (def && def->Field_Unit() != param.ListValueUnit) {
                    limit = -1;
                }
                const bool hasLimit = limit != -1;
                // A limit of 10 with a sensitivity of 80 gives 8, and the test is strict: 8.01
                // exceeds, 8 does not. Without a limit the threshold has no meaning, so each use
                // of it sits behind hasLimit.
                const double threshold = param.Sensitivity / 100.0 * limit;
                const bool exceeding = !isNumber || (hasLimit && v > threshold);
                if (param.ViewOptListParam != lcmpAll && !exceeding) continue;
                // Applies after the exceeding test and also under lcmpAll. Together with
                // lcmpExceeding_only and no limit, it leaves no row at all.
                if (param.ViewOptNILParam == lcmpNoDisplayNILParam && !isNumber) continue;

                // Each shown parameter gets its own record, so one source row can appear several
                // times with its fields repeated.
                TYClass_Record* out = AResultTable.AppendRecord();
                out->AddValuesByName(&row, sourceFields);
                out->SetValue(first + lcc_ParamLong, def ? def->Field_Long() : param.ParameterName);
                out->SetValue(first + lcc_ParamShort, def ? def->Field_Name() : param.ParameterName);
                if (def) out->SetValue(first + lcc_ListUnit, param.ListValueUnit);
                const int d = def ? param.ListDecimals : 4;
                if (hasLimit) out->SetValueReal(first + lcc_ListValue, limit, d);
                // A value that is no number keeps its text, never a NaN.
                if (isNumber && v != 0) {
                    out->SetValueReal(first + lcc_MesValue, v, d);
                    out->SetValueReal(first + lcc_OrgValue, x, d);
                } else {
                    // A 0 also comes here and keeps its text, so "0" does not turn into "0.00".
                    out->SetValue(first + lcc_MesValue, text);
                    out->SetValue(first + lcc_OrgValue, text);
                }
                if (def) out->SetValue(first + lcc_OrgUnit, def->Field_Unit());
                // A limit of 0 has no percentage and no factor.
                if (hasLimit && isNumber && v > 0 && limit != 0) {
                    // For 8.01 against 10 this writes 80.10 and a factor of 0.80. The condition
                    // above leaves both cells empty for a negative value.
                    out->SetValueReal(first + lcc_Percent, v * 100 / limit, 2);
                    out->SetValueReal(first + lcc_Factor, v / limit, 2);
                }
                if (hasLimit) {
                    out->SetValueReal(first + lcc_ListValueSens, threshold, 2);
                    out->SetValueReal(first + lcc_Sensitivity, param.Sensitivity, 0);
                }
            }
        }
        return first;
    } catch (const std::exception&) {
        return -1;
    }
}
