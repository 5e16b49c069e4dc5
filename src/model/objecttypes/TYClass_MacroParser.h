// The macro parser: runs the plausibility rules and calculation formulas that
// users store as texts over "$field$" macros on records, for the table
// editing, the editors, the imports and the reports.
//
// It has no tokenizer of its own. The macros of a text come from
// ListDollarMacros; a rule's condition goes to the record selection language
// (prepared once, evaluated per record) and a formula to the formula
// evaluator as a TQuarvo_PreparedFormula parsed once, with one placeholder
// per macro whose value is set per record, so that a value is always data.
//
// Macro kinds, resolved in this order:
//   "$F$"            the record's field F (also ">DS:name" columns and row
//                    references "FE(-1)", which are plain field names);
//   "$XXX:field$"    the own data type's field when XXX is the parser's
//                    data-type descriptor, else the field of the record that
//                    OnGetDataTypeData gives for XXX (none: empty);
//   "$%name$"        the object type's variable of that name, looked up in the
//                    parser's definitions, then in the global ones;
//   anything else    empty.
// A numeric value is read with "," or "." as decimal point; the texts of
// conditions keep their commas (HAS and INTREE lists, string literals).
// Nothing a text holds raises out of a calculation: a text that does not
// build gives OK false or the state pstate_CalcException.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TTY_ValidInfo;
class TYClass_FieldDefs;
class TYClass_ObjectTypeDefinitions;
class TYClass_Record;
class TYClass_MacroParser;

// Sets of rule types (bit i for the type of ordinal i).
using TPlausiTypes = quint32;
constexpr TPlausiTypes PlausiTypeSet(TPlausiType t)
{
    return TPlausiTypes(1) << t;
}

// The options of CalculateRecordPlausibilities (a set, bit i for ordinal i).
enum TPlausiCalculationOption : quint8 {
    // A rule whose condition names a field the record leaves empty is not
    // calculated (it keeps pstate_notCalculated and counts as plausible).
    plcopt_SkipEmptyFields = 0,
};
using TPlausiCalculationOptions = quint32;
constexpr TPlausiCalculationOptions PlausiCalculationOption(TPlausiCalculationOption o)
{
    return TPlausiCalculationOptions(1) << o;
}

// The save options of measurement records that formulas may change (a set).
enum TMESSaveOption : quint8 { msop_NewSMPID = 0, msop_KeepSMPID = 1, msop_WithOutMESREGUpdate = 2 };
using TMESSaveOptions = quint32;

// The translation of object macros in a text (ObjectTranslateMacro formulas
// that provide text). The domain objects install it; without it such a
// formula fails.
class IQuarvoObjectMacroTranslation {
public:
    virtual ~IQuarvoObjectMacroTranslation() = default;
    // Object: what OnGetQuarvoObject gave (may be null).
    virtual QString TranslateObjectMacroText(TY_Quarvo* Object, const TYClass_Record& Record,
                                             const QString& Text) const = 0;
};
void SetQuarvoObjectMacroTranslation(const IQuarvoObjectMacroTranslation* Translation);
const IQuarvoObjectMacroTranslation* QuarvoObjectMacroTranslation();

// The callbacks a parser forwards to its caller; one that is not set gives
// the empty result.
// OnGetQuarvoObjectDescriptor: (parser, data-type descriptor) -> the object
//   type whose variables "%name" macros read.
using TGetQuarvoObjectDescriptorEvent = std::function<QString(TYClass_MacroParser&, const QString&)>;
// OnGetQuarvoObject: (parser, data-type descriptor) -> the object (a domain
//   object of a later library).
using TGetQuarvoObjectEvent = std::function<TY_Quarvo*(TYClass_MacroParser&, const QString&)>;
// OnGetOriginalRecord: (parser, record) -> the record as it was stored, or null.
using TGetOriginalRecordEvent =
    std::function<const TYClass_Record*(TYClass_MacroParser&, const TYClass_Record&)>;
// OnGetDataTypeData: (parser, parser's data-type descriptor, related data-type
//   descriptor) -> the related data type's record, or null.
using TGetDataTypeDataEvent =
    std::function<const TYClass_Record*(TYClass_MacroParser&, const QString&, const QString&)>;

namespace MacroParserDetail {
class TMacroFormula;
class TMacroCondition;
}  // namespace MacroParserDetail

// DataTypeDescriptor: The data type whose records the parser calculates;
//   "XXX:field" macros of this XXX are the record's own fields.
#define TYClass_MacroParser_ITEMS(X)                                                                         \
    X(VALUE, 3, TY_PropertyString, String, DataTypeDescriptor, SetDataTypeDescriptor, "DataTypeDescriptor")

class TYClass_MacroParser : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MacroParser, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MacroParser)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // ---- Set-up (run time, not owned) ----
    TFormulaCalculationOptions FormulaCalculationOptions = 0;
    QString FDataBaseUserName;
    QString DataBaseUserName() const { return FDataBaseUserName; }
    void SetDataBaseUserName(const QString& Value) { FDataBaseUserName = Value; }
    TY_Quarvo* MeasurementDescription = nullptr;
    TYClass_ObjectTypeDefinitions* FObjectTypeDefinitions = nullptr;
    // The definitions asked after FObjectTypeDefinitions; null: the
    // program's global ones (QuarvoObjectTypeDefinitions).
    TYClass_ObjectTypeDefinitions* GlobalObjectTypeDefinitions = nullptr;
    TGetQuarvoObjectDescriptorEvent OnGetQuarvoObjectDescriptor;
    TGetQuarvoObjectEvent OnGetQuarvoObject;
    TGetOriginalRecordEvent OnGetOriginalRecord;
    TGetDataTypeDataEvent OnGetDataTypeData;

    // ---- Plausibility rules ----
    // Takes the enabled rules of the given types (not owned; they must outlive
    // the parser's use); every rule of the list goes back to
    // pstate_notCalculated. Conditions are prepared at the first record.
    void InitializePlausibilities(TYClass_Plausibilities* Rules, TPlausiTypes Types);
    // Resolves the record's macros and evaluates every rule taken: plausible
    // when the condition holds in pm_Plausible or fails in pm_UnPlausible;
    // state pstate_Calculated, or pstate_CalcException when the condition
    // does not build or calculate; DestFieldIndex the record's field named in
    // square brackets in the rule's name (-1 without one); for a failed rule
    // PlausiMessage, the message with the record's macros resolved (empty for
    // the others). True when no rule failed.
    bool CalculateRecordPlausibilities(const TYClass_Record& Record, TPlausiCalculationOptions Options = 0);
    // When a rule of the last calculation failed: IsValid false, ErrorMessage
    // the failed rules' messages joined by CR LF, InFieldIndex the first
    // failed rule's field; true. Otherwise ValidInfo stays as it is; false.
    bool SetPlausibilityValidInfo(TTY_ValidInfo& ValidInfo) const;
    // A calculated pt_RecordReadOnly rule is plausible.
    bool HasPlausibleReadOnlyCondition() const;
    // The rules taken, in their list's order.
    const std::vector<TYClass_Plausibility*>& GetPlausibilities() const { return FPlausibilities; }

    // ---- One formula ----
    // Parses the formula once against the fields (the record's table's).
    // With trecfcopt_EmptyValuesToZero an empty number counts 0.
    void InitializeRecordFormula(const QString& Formula, const TYClass_FieldDefs* Fields,
                                 TFormulaCalculationOptions Options);
    // The prepared formula on a record; OK false (result NaN) when it does not
    // build or calculate or nothing was prepared.
    double CalculateRecordFormula(const TYClass_Record& Record, bool& OK);
    // The same through a temporary parser.
    static double CalculateRecordFormulaValue(const QString& Formula, const TYClass_Record& Record,
                                              const TYClass_FieldDefs* Fields,
                                              TFormulaCalculationOptions Options, bool& OK);

    // ---- Calculation formulas ----
    // One pass over the formulas in list order (a formula's result is seen by
    // the ones after it; none runs twice). FieldIndex: the changed field
    // (-1: none, every formula may run). A destination whose value changed is
    // listed in CalculatedFields and the record's state becomes trst_update;
    // every formula's run-time state and result tell its outcome. The save
    // options are left as they are. True when some value changed.
    bool CalculateRecordFormulas(TYClass_CalcFormulas* Formulas, TYClass_Record& Record,
                                 TMESSaveOptions& SaveOptions, int FieldIndex);
    // The formulas FormulaCalculationOptions select from the record's table
    // structure (SelectFormulas), in that order, with no changed field.
    bool CalculateRecordFormulas(TYClass_Record& Record);
    // The destinations changed by the last CalculateRecordFormulas, in order.
    const std::vector<int>& CalculatedFields() const { return FCalculatedFields; }
    // Appends "<action>|<DestinationDataType>" for every formula with an
    // action that ran in the last CalculateRecordFormulas.
    void AddActions(QStringList& List) const;

    // The value of one macro (with its "$") on the record, as text; the
    // message texts and the report use it. Empty for an unknown macro.
    QString MacroValueText(const QString& Macro, const TYClass_Record& Record);
    // The value of the variable "%Name" of the object type, empty when none.
    QString ObjectTypeVariable(const QString& Name);
    // The record OnGetDataTypeData gives for the data type, or null.
    const TYClass_Record* DataTypeRecord(const QString& DataType);

private:
    void CalculateOneFormula(TYClass_CalcFormula& Formula, TYClass_Record& Record, int FieldIndex);

    std::vector<TYClass_Plausibility*> FPlausibilities;
    std::vector<std::unique_ptr<MacroParserDetail::TMacroCondition>> FPlausiConditions;
    std::unique_ptr<MacroParserDetail::TMacroFormula> FRecordFormula;
    // Formulas and conditions of the formula lists, prepared on first use.
    std::map<const TYClass_CalcFormula*, std::unique_ptr<MacroParserDetail::TMacroFormula>> FFormulas;
    std::map<const TYClass_CalcFormula*, std::unique_ptr<MacroParserDetail::TMacroCondition>> FConditions;
    std::vector<int> FCalculatedFields;
    QStringList FActions;
};
