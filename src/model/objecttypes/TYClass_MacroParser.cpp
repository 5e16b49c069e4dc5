/*
 * Evaluates texts with "$...$" macros against a record: plausibility conditions, single formulas,
 * and calculation formulas that write back into the record. LocateMacros finds the macros of a
 * text, ResolveMacro ties each distinct one to its source, and SlotValue fetches its value for a
 * record. TMacroFormula puts these values into placeholders of a formula parsed once, while
 * TMacroCondition rewrites its text for the record selection language. Prepared texts are kept
 * between records and prepared again when the text or field list changes. InitializePlausibilities
 * comes before CalculateRecordPlausibilities, and InitializeRecordFormula before
 * CalculateRecordFormula; rule results stay in the rules, where the later queries read them.
 */
#include "model/objecttypes/TYClass_MacroParser.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_MacroParser)
QUARVO_ITEMS_IMPL(TYClass_MacroParser)

namespace {

// Shared by all parsers and not owned here. While it is null, a formula with ObjectTranslateMacro
// ends in cfrs_Error.
const IQuarvoObjectMacroTranslation* gObjectMacroTranslation = nullptr;

// The text an unknown or empty macro of a condition becomes: a field macro no
// field list holds (field names are letters, digits and "_"), so that the
// selection language gives it the empty value.
const QString kEmptyConditionMacro = QStringLiteral("$\u00A7EMPTY$");

// One macro of a text: where it stands and which distinct macro it is.
struct TMacroAt {
    // Start and Length cover the whole macro with both "$" signs, so the text between two macros
    // can be copied unchanged.
    qsizetype Start;
    qsizetype Length;
    int Slot;
};

// The macros of the text as ListDollarMacros gives them, found in order in
// the text; Distinct receives each macro once (ignoring case).
std::vector<TMacroAt> LocateMacros(const QString& Text, QStringList& Distinct)
{
    QStringList list;
    ListDollarMacros(Text, list);
    std::vector<TMacroAt> result;
    // The search goes on behind the last hit, so a macro listed twice gets two different
    // positions. The results are therefore ascending and do not overlap, which the callers rely on
    // when they copy the text in between.
    qsizetype from = 0;
    for (const QString& macro : list) {
        const qsizetype at = Text.indexOf(macro, from);
        // A macro the list gives without its table prefix is not in the text
        // as listed; it stays as written.
        if (at < 0) continue;
        int slot = -1;
        // Linear search for an equal macro, ignoring case. A list of $A$, $B$, $a$ leaves $A$ and
        // $B$ in Distinct and gives the slots 0, 1, 0; the spelling met first is the one kept.
        for (int k = 0; k < Distinct.size() && slot < 0; ++k)
            if (SameTextAscii(Distinct[k], macro)) slot = k;
        if (slot < 0) {
            slot = int(Distinct.size());
            Distinct << macro;
        }
        result.push_back({at, macro.size(), slot});
        from = at + macro.size();
    }
    return result;
}

// Dates and time stamps are left out on purpose of the numeric types: SlotValue decides for them
// by the value whether they go into a formula as numbers.
bool IsNumericType(TQuarvoFieldType Type)
{
    return Type == quarft_Int || Type == quarft_Double;
}

// The no-data codes of measurement values (-66, -77, -88, -99) are no
// detection limits.
bool IsNoDataCode(double Value)
{
    // Rounds before comparing, so that a code which comes back slightly off as a double is still
    // recognised; -98.9999 becomes -99.
    const double r = std::nearbyint(Value);
    return r == -66 || r == -77 || r == -88 || r == -99;
}

}  // namespace

// Keeps the bare pointer, so the translation must live until another one or null is set.
void SetQuarvoObjectMacroTranslation(const IQuarvoObjectMacroTranslation* Translation)
{
    gObjectMacroTranslation = Translation;
}

const IQuarvoObjectMacroTranslation* QuarvoObjectMacroTranslation()
{
    return gObjectMacroTranslation;
}

namespace MacroParserDetail {

// The kind decides which members of TMacroSlot are filled and where SlotValue looks. mk_Unknown is
// the default and stands for an empty value, not for an error.
enum TMacroKind : quint8 { mk_Unknown, mk_Field, mk_DataType, mk_Variable };

// One distinct macro of a text, resolved against a field list.
struct TMacroSlot {
    QString Text;  // as written, with its "$"
    TMacroKind Kind = mk_Unknown;
    // An index into the field list the macro was resolved with. Records evaluated later must have
    // their fields in the same order, since SlotValue reads them by this index.
    int FieldIndex = -1;
    TQuarvoFieldType FieldType = quarft_Text;
    // A measurement parameter ("XXX:NAME", no negative values): a negative
    // value is below its detection limit.
    bool LimitField = false;
    QString DataType;  // mk_DataType
    QString Name;      // the field of mk_DataType, the variable of mk_Variable
};

// The value of a macro on one record.
struct TMacroValue {
    QString Text;
    bool Numeric = false;  // of a numeric type, also when empty
    // Stays 0 for an empty value, so Empty() has to be asked before the number is used.
    double Number = 0;
    bool BelowLimit = false;
    bool Empty() const { return Text.isEmpty(); }
};

// The order of the attempts matters: "%" marks a variable, then the whole name is tried as a
// field, and only then is a three-character prefix split off as a data type. With the own data
// type ABC, "$ABC:X$" is first the field "ABC:X", then the field "X", and otherwise unknown.
TMacroSlot ResolveMacro(const QString& Macro, const TYClass_FieldDefs* Fields, const QString& OwnDataType)
{
    TMacroSlot slot;
    slot.Text = Macro;
    // Drops the "$" at both ends; the macro must therefore be passed with both of them.
    const QString inner = Macro.mid(1, Macro.size() - 2).trimmed();
    if (inner.isEmpty()) return slot;
    if (inner.startsWith(QLatin1Char('%'))) {
        slot.Kind = mk_Variable;
        slot.Name = inner.mid(1).trimmed();
        return slot;
    }
    // Fills the slot only when the field exists. A miss, or a missing field list, leaves it as it
    // was, so the next attempt starts from mk_Unknown.
    auto asField = [&](const QString& Name) {
        int index = -1;
        const TYClass_FieldDef* field = Fields ? Fields->FindFieldDef(Name, index) : nullptr;
        if (!field) return false;
        slot.Kind = mk_Field;
        slot.FieldIndex = index;
        slot.FieldType = field->FieldTypeType();
        const QString fieldName = field->Field_Name();
        // Position 3 must hold the colon and at least one character must follow it, hence a size
        // above 4. Such a field that does not allow negative numbers can use the minus sign to
        // mark a detection limit.
        slot.LimitField = IsNumericType(slot.FieldType) && !field->MesParamNegativeAllowed() &&
                          fieldName.size() > 4 && fieldName[3] == QLatin1Char(':');
        return true;
    };
    // A measurement parameter's field is itself named "XXX:NAME".
    if (asField(inner)) return slot;
    // ">DS:" also has its colon at position 3 and would be taken for a data type named ">DS";
    // excluded here, it stays unknown.
    if (inner.size() > 4 && inner[3] == QLatin1Char(':') && !inner.startsWith(QLatin1String(">DS:"))) {
        const QString code = inner.left(3);
        const QString name = inner.mid(4).trimmed();
        // The own data type never goes through DataTypeRecord: its fields are those of the record
        // being evaluated. If the field is missing, the slot remains mk_Unknown.
        if (SameTextAscii(code, OwnDataType)) {
            asField(name);
            return slot;
        }
        // The field name is not checked here, because the other record is known only when a value
        // is fetched.
        slot.Kind = mk_DataType;
        slot.DataType = code;
        slot.Name = name;
    }
    return slot;
}

TMacroValue NumberOrText(const QString& Text)
{
    TMacroValue v;
    v.Text = Text;
    bool ok = false;
    // Blank text skips the conversion and leaves ok false, so it is kept as text instead of
    // becoming the number 0.
    const double number = Text.trimmed().isEmpty() ? 0 : TryStrToFloatPoint(Text, ok);
    // Infinity and NaN stay text, since they would spoil every calculation they enter.
    if (ok && std::isfinite(number)) {
        v.Numeric = true;
        v.Number = number;
    }
    return v;
}

// Fetches one value by the kind of its slot. BelowLimit is set only for fields of the record
// itself, so a single number from a variable or another data type is enough to switch off the
// detection limit rule in CalculateOneFormula.
TMacroValue SlotValue(TYClass_MacroParser& Parser, const TMacroSlot& Slot, const TYClass_Record& Record)
{
    TMacroValue v;
    switch (Slot.Kind) {
    case mk_Unknown: return v;
    case mk_Variable: return NumberOrText(Parser.ObjectTypeVariable(Slot.Name));
    case mk_DataType: {
        const TYClass_Record* other = Parser.DataTypeRecord(Slot.DataType);
        // No record of that data type gives an empty value that is not numeric, the same as an
        // unknown macro.
        if (!other) return v;
        const TYClass_FieldDef* field = other->FindFieldDef(Slot.Name);
        const QString text = other->GetValue(Slot.Name);
        // Without a field definition the type is unknown, so the text itself decides whether it is
        // a number.
        if (!field) return NumberOrText(text);
        v.Text = text;
        // Only integer and floating point fields count here; a date of another data type is passed
        // on as text.
        v.Numeric = IsNumericType(field->FieldTypeType());
        if (v.Numeric && !text.isEmpty()) v.Number = StrToFloatPoint(text);
        return v;
    }
    case mk_Field: break;
    }
    v.Text = Record.GetValue(Slot.FieldIndex);
    switch (Slot.FieldType) {
    case quarft_Int:
    case quarft_Double:
        // Set for an empty value too: Calculate needs it to tell a missing number, which may
        // become 0, from a missing text.
        v.Numeric = true;
        // Commas are decimal points in number values only.
        if (!v.Empty()) v.Number = StrToFloatPoint(v.Text);
        // In a limit field -0.5 means "below 0.5", whereas -99 means that there is no value and is
        // not treated as a limit.
        v.BelowLimit = Slot.LimitField && v.Number < 0 && !IsNoDataCode(v.Number);
        break;
    case quarft_Date:
        if (!v.Empty()) v.Number = Record.GetValueDate(Slot.FieldIndex);
        // A date whose number is 0 is handed on as text, and an empty date is not numeric, so the
        // option to take empty values as 0 does not reach it. Time stamps follow the same rule.
        v.Numeric = v.Number != 0;
        break;
    case quarft_TimeStamp:
        if (!v.Empty()) v.Number = Record.GetValueTimeStamp(Slot.FieldIndex);
        v.Numeric = v.Number != 0;
        break;
    default: break;
    }
    return v;
}

// A formula parsed once, one placeholder per distinct macro.
class TMacroFormula {
public:
    // Replaces each macro by the placeholder of its slot and copies the text in between.
    // "$A$+$B$*$A$" uses the placeholders 0, 1 and 0, so one value set for slot 0 serves both
    // places.
    void Prepare(const QString& Text, const TYClass_FieldDefs* Fields, const QString& OwnDataType)
    {
        FSource = Text;
        FFields = Fields;
        FSlots.clear();
        FFailed = false;
        QStringList distinct;
        const std::vector<TMacroAt> macros = LocateMacros(Text, distinct);
        try {
            QString formula;
            qsizetype at = 0;
            for (const TMacroAt& m : macros) {
                formula += QStringView(Text).mid(at, m.Start - at);
                formula += FormulaPlaceholderText(m.Slot);
                at = m.Start + m.Length;
            }
            formula += QStringView(Text).mid(at);
            FFormula.SetFormula(formula);
        } catch (const EPlatformError&) {
            // More macros than placeholders: the formula cannot be calculated.
            FFailed = true;
        }
        // Slots are pushed in the order of the distinct macros, so that slot i belongs to
        // placeholder i. This also happens after a failure, which Calculate then reports by way of
        // FFailed.
        for (const QString& macro : distinct)
            FSlots.push_back(ResolveMacro(macro, Fields, OwnDataType));
    }
    // The field list is compared by its address, not by its content, so a list must keep its
    // fields while texts prepared with it are in use.
    bool PreparedFor(const QString& Text, const TYClass_FieldDefs* Fields) const
    {
        return FSource == Text && FFields == Fields;
    }
    const std::vector<TMacroSlot>& Slots() const { return FSlots; }

    // The values of the record's macros, in slot order.
    std::vector<TMacroValue> Values(TYClass_MacroParser& Parser, const TYClass_Record& Record) const
    {
        std::vector<TMacroValue> values;
        values.reserve(FSlots.size());
        for (const TMacroSlot& slot : FSlots)
            values.push_back(SlotValue(Parser, slot, Record));
        return values;
    }

    // False when the formula does not build or calculate (Message tells why).
    bool Calculate(const std::vector<TMacroValue>& Values, bool EmptyToZero, double& Value, QString& Text,
                   bool& IsText, QString& Message)
    {
        // Every way out leaves defined results: NaN, no text and no message until the calculation
        // provides them.
        Value = NAN;
        Text.clear();
        IsText = false;
        Message.clear();
        if (FFailed) return false;
        FFormula.ClearValues();
        // Values must come from Values() of the same prepared formula, because the position alone
        // links a value to its placeholder.
        for (size_t i = 0; i < Values.size(); ++i) {
            const TMacroValue& v = Values[i];
            const int index = int(i);
            if (v.Empty()) {
                // Only empty numbers become 0. An empty text, variable or date stays empty even
                // with EmptyToZero, and is passed with the string type.
                if (EmptyToZero && v.Numeric)
                    FFormula.SetNumber(index, 0);
                else
                    FFormula.SetEmpty(index, v.Numeric ? FormulaType::NumType : FormulaType::StringType);
            } else if (v.Numeric) {
                FFormula.SetNumber(index, v.Number);
            } else {
                FFormula.SetText(index, v.Text);
            }
        }
        double result = 0;
        if (!FFormula.CalculateValueWithMessage(result, Message)) return false;
        // The type of the expression selects the result: a string goes to Text and leaves Value at
        // NaN, and a comparison gives 1 or 0.
        if (FFormula.ExpressionType() == FormulaType::StringType) {
            IsText = true;
            Text = FFormula.ResultString();
        } else if (FFormula.ExpressionType() == FormulaType::BoolType) {
            Value = FFormula.ResultBool() ? 1 : 0;
        } else {
            Value = result;
        }
        // A division that ends in infinity or NaN counts as failed even though the calculation
        // itself succeeded; Message may then be empty, and callers must supply a text of their
        // own.
        return IsText || std::isfinite(Value);
    }

private:
    QString FSource;
    const TYClass_FieldDefs* FFields = nullptr;
    std::vector<TMacroSlot> FSlots;
    TQuarvo_PreparedFormula FFormula;
    bool FFailed = false;
};

// A condition in the record selection language. Its field macros stay field
// macros; the other macros become literals of their values: those of
// variables once, those of other data types per record (the text is then
// prepared again only when the values change).
class TMacroCondition {
public:
    // Only locates and resolves the macros. The selection itself is built by the first Evaluate,
    // because literals need values and those need a record.
    void Prepare(const QString& Text, const TYClass_FieldDefs* Fields, const QString& OwnDataType)
    {
        FSource = Text;
        FFields = Fields;
        FSlots.clear();
        // A null FPreparedFrom forces Evaluate to build the selection, even if the new text equals
        // the one before.
        FPreparedFrom.clear();
        FPerRecord = false;
        QStringList distinct;
        FMacros = LocateMacros(Text, distinct);
        for (const QString& macro : distinct) {
            FSlots.push_back(ResolveMacro(macro, Fields, OwnDataType));
            // Variables are marked as well as other data types, so both are read again at each
            // evaluation. A condition with field macros alone keeps its text and is prepared once.
            FPerRecord = FPerRecord || FSlots.back().Kind == mk_DataType || FSlots.back().Kind == mk_Variable;
        }
    }
    bool PreparedFor(const QString& Text, const TYClass_FieldDefs* Fields) const
    {
        return FSource == Text && FFields == Fields;
    }
    const std::vector<TMacroSlot>& Slots() const { return FSlots; }

    // Whether a field the condition names is empty in the record.
    bool NamesEmptyField(const TYClass_Record& Record) const
    {
        // Looks at the record's own fields only; an empty variable or an empty value of another
        // data type does not count.
        for (const TMacroSlot& slot : FSlots)
            if (slot.Kind == mk_Field && Record.GetValueEmpty(slot.FieldIndex)) return true;
        return false;
    }

    // Raises EPlatformError when the condition does not build or calculate.
    bool Evaluate(TYClass_MacroParser& Parser, const TYClass_Record& Record)
    {
        // Building the text is cheap compared with preparing it, so with per-record macros the
        // text is rebuilt each time and compared, and the selection is prepared only if the text
        // differs.
        if (FPreparedFrom.isNull() || FPerRecord) {
            const QString text = Substituted(Parser, Record);
            if (FPreparedFrom.isNull() || text != FPreparedFrom) {
                // A failed preparation is tried again with the next record.
                FPreparedFrom = QString();
                PrepareRecordSelection(FFields, quarft_Text, text, FPrepared, FElements);
                // An empty condition is stored as empty but not null, since null means "not
                // prepared" and would cause a new preparation with every record.
                FPreparedFrom = text.isNull() ? QStringLiteral("") : text;
            }
        }
        bool hadEmpty = false;
        return EvaluatePreparedSelection(FPrepared, FElements, &Record, QString(), nullptr, false, false,
                                         hadEmpty, QLatin1Char('%'), QLatin1Char('_'));
    }

private:
    // Writes the condition in the form the selection language reads. With the own data type ABC, a
    // field X and a variable V of value 7, "$ABC:X$ > $%V$" becomes "$X$ > " followed by the
    // literal for 7.
    QString Substituted(TYClass_MacroParser& Parser, const TYClass_Record& Record) const
    {
        QString result;
        result.reserve(FSource.size());
        qsizetype at = 0;
        for (const TMacroAt& m : FMacros) {
            result += QStringView(FSource).mid(at, m.Start - at);
            const TMacroSlot& slot = FSlots[size_t(m.Slot)];
            switch (slot.Kind) {
            // FFields is not null here: ResolveMacro gives mk_Field only for a field found in that
            // list.
            case mk_Field:
                // An own data type's "XXX:field" is the record's field.
                result += QLatin1Char('$') + FFields->Field(slot.FieldIndex)->Field_Name() + QLatin1Char('$');
                break;
            case mk_Unknown: result += kEmptyConditionMacro; break;
            case mk_DataType:
            case mk_Variable: {
                const TMacroValue v = SlotValue(Parser, slot, Record);
                // An empty value must still leave an operand behind; inserting nothing would break
                // the syntax of the condition.
                if (v.Empty())
                    result += kEmptyConditionMacro;
                else if (v.Numeric)
                    result += FormulaNumberLiteral(v.Number);
                else
                    result += FormulaTextLiteral(v.Text);
                break;
            }
            }
            at = m.Start + m.Length;
        }
        result += QStringView(FSource).mid(at);
        return result;
    }

public:
    // The field named in the rule's name (a rule's condition only).
    int FocusField = -1;

private:
    QString FSource;
    const TYClass_FieldDefs* FFields = nullptr;
    std::vector<TMacroAt> FMacros;
    std::vector<TMacroSlot> FSlots;
    bool FPerRecord = false;
    QString FPreparedFrom;  // null until prepared
    QString FPrepared;
    int_OpParams FElements;
};

}  // namespace MacroParserDetail

using namespace MacroParserDetail;

namespace {

// The field named in square brackets in a rule's name, or -1.
int RuleFocusField(const QString& RuleName, const TYClass_FieldDefs* Fields)
{
    // Takes the first "[" and the next "]" after it, so a rule named "Range [X] of [Y]" points to
    // field X.
    const qsizetype open = RuleName.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : RuleName.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0 || !Fields) return -1;
    const QString field = RuleName.mid(open + 1, close - open - 1).trimmed();
    return field.isEmpty() ? -1 : Fields->FindFieldIndex(field);
}

// Value is written only on success. A variable that exists with an empty value is a success too,
// which keeps ObjectTypeVariable from looking further in the global definitions.
bool FindTypeVariable(const TYClass_ObjectTypeDefinitions* Definitions, const QString& Descriptor,
                      const QString& Name, QString& Value)
{
    const TYClass_ObjectType* type = Definitions ? Definitions->FindObjectType(Descriptor) : nullptr;
    if (!type) return false;
    // The fixed variables come before the runtime ones, so on equal names the fixed value wins.
    for (const TYClass_ObjectTypeVars* vars : {type->ObjectTypeVars(), type->RuntimeObjectTypeVars()}) {
        if (!vars) continue;
        for (int i = 0; i < vars->Count(); ++i)
            if (const TYClass_ObjectTypeVar* var = vars->Var(i); var && SameTextAscii(var->Name(), Name)) {
                Value = var->ObjectTypeVarValue();
                return true;
            }
    }
    return false;
}

// The text a number is written to its destination with: whole for an
// integer field, with the field's decimals for a number with decimals.
QString DestinationNumberText(const TYClass_FieldDef* Field, double Value)
{
    // std::round takes halves away from zero: 2.5 is written as 3 and -2.5 as -3.
    if (Field && Field->FieldTypeType() == quarft_Int) return FloatToStrFixedPoint(0, std::round(Value));
    // With two decimals 3.14159 is written as 3.14. A floating point field with 0 decimals is not
    // rounded to a whole number but falls through to the general format.
    if (Field && Field->FieldTypeType() == quarft_Double && Field->Field_Dec() > 0)
        return FloatToStrFixedPoint(std::clamp(int(Field->Field_Dec()), 0, 18), Value);
    return FloatToStrGeneralPoint(Value);
}

}  // namespace

// ---- Set-up ---------------------------------------------------------------------------------------

void TYClass_MacroParser::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MacroParser::InitRuntime()
{
    inherited::InitRuntime();
}

// Drops the rule pointers together with their conditions, and the caches keyed by formula
// addresses, before the base class shuts down.
void TYClass_MacroParser::DoneRuntime()
{
    FPlausibilities.clear();
    FPlausiConditions.clear();
    FRecordFormula.reset();
    FFormulas.clear();
    FConditions.clear();
    inherited::DoneRuntime();
}

QString TYClass_MacroParser::ObjectTypeVariable(const QString& Name)
{
    // Asked each time: the callbacks and definitions may change between calls.
    QString value;
    // Without the callback, or when it names no object type, the variable is empty and no
    // definitions are searched.
    const QString type =
        OnGetQuarvoObjectDescriptor ? OnGetQuarvoObjectDescriptor(*this, DataTypeDescriptor()) : QString();
    // Definitions set on the parser take the place of the program-wide ones; they are not searched
    // in addition.
    const TYClass_ObjectTypeDefinitions* global =
        GlobalObjectTypeDefinitions ? GlobalObjectTypeDefinitions : QuarvoObjectTypeDefinitions();
    // The parser's own definitions come first. The global ones are asked only if the type or the
    // variable is missing there.
    if (!type.isEmpty() && !FindTypeVariable(FObjectTypeDefinitions, type, Name, value))
        FindTypeVariable(global, type, Name, value);
    return value;
}

// Asks the callback each time and stores nothing, so the record has to stay valid only while its
// value is read. Null means that there is no such record.
const TYClass_Record* TYClass_MacroParser::DataTypeRecord(const QString& DataType)
{
    return OnGetDataTypeData ? OnGetDataTypeData(*this, DataTypeDescriptor(), DataType) : nullptr;
}

// Gives the text as stored, without number formatting, and resolves the macro anew on each call.
// That suits messages, which are built only for failed rules.
QString TYClass_MacroParser::MacroValueText(const QString& Macro, const TYClass_Record& Record)
{
    return SlotValue(*this, ResolveMacro(Macro, Record.TableFieldDefs(), DataTypeDescriptor()), Record).Text;
}

// ---- Plausibility rules -------------------------------------------------------------------------

void TYClass_MacroParser::InitializePlausibilities(TYClass_Plausibilities* Rules, TPlausiTypes Types)
{
    // The two lists run in parallel: condition i belongs to rule i, so they must be cleared and
    // filled together.
    FPlausibilities.clear();
    FPlausiConditions.clear();
    if (!Rules) return;
    for (int i = 0; i < Rules->Count(); ++i) {
        TYClass_Plausibility* rule = Rules->Plausibility(i);
        if (!rule) continue;
        // Reset before the filter below, so that disabled rules and rules of other types do not
        // keep a result from an earlier run.
        rule->PlausiState = pstate_notCalculated;
        rule->IsPlausible = false;
        rule->PlausiMessage.clear();
        if (!rule->PlausiEnabled() || !(Types & PlausiTypeSet(rule->PlausiType()))) continue;
        // Only the pointer is kept; the rules must outlive their use here, until the next
        // initialization or DoneRuntime.
        FPlausibilities.push_back(rule);
        FPlausiConditions.push_back(std::make_unique<TMacroCondition>());
    }
}

bool TYClass_MacroParser::CalculateRecordPlausibilities(const TYClass_Record& Record,
                                                        TPlausiCalculationOptions Options)
{
    const TYClass_FieldDefs* fields = Record.TableFieldDefs();
    const bool skipEmpty = (Options & PlausiCalculationOption(plcopt_SkipEmptyFields)) != 0;
    bool allPlausible = true;
    for (size_t i = 0; i < FPlausibilities.size(); ++i) {
        TYClass_Plausibility& rule = *FPlausibilities[i];
        TMacroCondition& condition = *FPlausiConditions[i];
        rule.PlausiState = pstate_notCalculated;
        // The default is plausible, so a rule skipped for an empty field does not block the
        // record. Its state stays pstate_notCalculated, which tells it from a rule that really
        // passed.
        rule.IsPlausible = true;
        rule.PlausiMessage.clear();
        // Happens with the first record and again when the rule's text or the field list changes;
        // otherwise the prepared condition is reused.
        if (!condition.PreparedFor(rule.Formula(), fields)) {
            condition.Prepare(rule.Formula(), fields, DataTypeDescriptor());
            condition.FocusField = RuleFocusField(rule.Name(), fields);
        }
        rule.DestFieldIndex = condition.FocusField;
        if (skipEmpty && condition.NamesEmptyField(Record)) continue;
        try {
            const bool holds = condition.Evaluate(*this, Record);
            // In the mode pm_Plausible the condition describes good data; in the other case it
            // describes the error. "$X$ > 10" with X = 12 therefore passes in the first case and
            // fails in the second.
            rule.IsPlausible = rule.PlausiMode() == pm_Plausible ? holds : !holds;
            rule.PlausiState = pstate_Calculated;
        } catch (const std::exception&) {
            // A rule that cannot be evaluated blocks nothing; its state tells.
            rule.PlausiState = pstate_CalcException;
            rule.IsPlausible = true;
        }
        if (rule.PlausiState != pstate_Calculated || rule.IsPlausible) continue;
        // Only a failed rule shows its message.
        allPlausible = false;
        const QString message = rule.MessageMacro();
        if (!message.contains(QLatin1Char('$'))) {
            rule.PlausiMessage = message;
            continue;
        }
        QStringList distinct;
        QString resolved;
        qsizetype at = 0;
        // LocateMacros fills distinct before the first pass of the loop, so the slots can be
        // looked up in it. A macro without a value vanishes from the message.
        for (const TMacroAt& m : LocateMacros(message, distinct)) {
            resolved += QStringView(message).mid(at, m.Start - at);
            resolved += MacroValueText(distinct[m.Slot], Record);
            at = m.Start + m.Length;
        }
        resolved += QStringView(message).mid(at);
        rule.PlausiMessage = resolved;
    }
    return allPlausible;
}

// Reports the results of the last CalculateRecordPlausibilities and returns true when a rule has
// failed. Otherwise ValidInfo is left untouched and is not set to valid.
bool TYClass_MacroParser::SetPlausibilityValidInfo(TTY_ValidInfo& ValidInfo) const
{
    QStringList messages;
    int field = -1;
    for (const TYClass_Plausibility* rule : FPlausibilities) {
        if (rule->PlausiState != pstate_Calculated || rule->IsPlausible) continue;
        // The focus goes to the field of the first failed rule, even if that is -1. An empty
        // message still makes the list non-empty, so a rule without a text counts as failed too.
        if (messages.isEmpty()) field = rule->DestFieldIndex;
        messages << rule->PlausiMessage;
    }
    if (messages.isEmpty()) return false;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = messages.join(QStringLiteral("\r\n"));
    ValidInfo.InFieldIndex = field;
    return true;
}

bool TYClass_MacroParser::HasPlausibleReadOnlyCondition() const
{
    // The state has to be checked as well, because skipped rules and rules that raised an
    // exception also have IsPlausible set; without it a broken rule would make the record
    // read-only.
    for (const TYClass_Plausibility* rule : FPlausibilities)
        if (rule->PlausiType() == pt_RecordReadOnly && rule->PlausiState == pstate_Calculated &&
            rule->IsPlausible)
            return true;
    return false;
}

// ---- One formula --------------------------------------------------------------------------------

void TYClass_MacroParser::InitializeRecordFormula(const QString& Formula, const TYClass_FieldDefs* Fields,
                                                  TFormulaCalculationOptions Options)
{
    // The options are a member shared with the calculation formulas, so this call also changes how
    // CalculateRecordFormulas works afterwards.
    FormulaCalculationOptions = Options;
    FRecordFormula = std::make_unique<TMacroFormula>();
    FRecordFormula->Prepare(Formula, Fields, DataTypeDescriptor());
}

double TYClass_MacroParser::CalculateRecordFormula(const TYClass_Record& Record, bool& OK)
{
    // OK stays false and the result NaN when no formula was initialized, when an exception is
    // raised, or when the formula gives a text.
    OK = false;
    if (!FRecordFormula) return NAN;
    double value = NAN;
    QString text, message;
    bool isText = false;
    try {
        OK = FRecordFormula->Calculate(
            FRecordFormula->Values(*this, Record),
            HasFormulaCalculationOption(FormulaCalculationOptions, trecfcopt_EmptyValuesToZero), value, text,
            isText, message);
    } catch (const std::exception&) {
        OK = false;
    }
    // A text result is no number.
    if (isText) OK = false;
    return OK ? value : NAN;
}

double TYClass_MacroParser::CalculateRecordFormulaValue(const QString& Formula, const TYClass_Record& Record,
                                                        const TYClass_FieldDefs* Fields,
                                                        TFormulaCalculationOptions Options, bool& OK)
{
    // A parser of its own leaves the state of others alone, but parses the formula on every call.
    // For many records, one InitializeRecordFormula followed by CalculateRecordFormula per record
    // avoids that.
    QuarvoPtr<TYClass_MacroParser> parser = CreateRoot<TYClass_MacroParser>();
    parser->InitializeRecordFormula(Formula, Fields, Options);
    return parser->CalculateRecordFormula(Record, OK);
}

// ---- Calculation formulas -----------------------------------------------------------------------

bool TYClass_MacroParser::CalculateRecordFormulas(TYClass_CalcFormulas* Formulas, TYClass_Record& Record,
                                                  TMESSaveOptions& SaveOptions, int FieldIndex)
{
    Q_UNUSED(SaveOptions);
    // Both lists describe the latest call only; they are emptied even when there are no formulas.
    FCalculatedFields.clear();
    FActions.clear();
    if (!Formulas) return false;
    // One pass: what a formula writes never starts the formulas again.
    for (int i = 0; i < Formulas->Count(); ++i)
        if (TYClass_CalcFormula* formula = Formulas->Formula(i))
            CalculateOneFormula(*formula, Record, FieldIndex);
    // The record is marked for update only when a field was really written, so a run without
    // changes does not cause a save.
    if (!FCalculatedFields.empty()) Record.SetRecordState(trst_update);
    return !FCalculatedFields.empty();
}

// Runs the lists the table structure selects for FormulaCalculationOptions, which must be set
// beforehand. A record with another kind of structure has no formulas and gives false.
bool TYClass_MacroParser::CalculateRecordFormulas(TYClass_Record& Record)
{
    FCalculatedFields.clear();
    FActions.clear();
    const auto* structure = dynamic_cast<const TYClass_TableStructure*>(Record.TableStructure());
    if (!structure) return false;
    std::vector<TYClass_CalcFormulas*> lists;
    structure->SelectFormulas(FormulaCalculationOptions, lists);
    std::vector<int> changed;
    QStringList actions;
    TMESSaveOptions saveOptions = 0;
    for (TYClass_CalcFormulas* list : lists) {
        // Each call clears FCalculatedFields and FActions, so their content is collected here and
        // put back after the loop. The -1 names no changed field, which lets formulas with an
        // event field run too.
        CalculateRecordFormulas(list, Record, saveOptions, -1);
        changed.insert(changed.end(), FCalculatedFields.begin(), FCalculatedFields.end());
        actions << FActions;
    }
    FCalculatedFields = changed;
    FActions = actions;
    return !FCalculatedFields.empty();
}

// Appends to the list without clearing it, so the actions of several runs can be gathered.
void TYClass_MacroParser::AddActions(QStringList& List) const
{
    List << FActions;
}

// Checks from cheap to costly whether the formula applies, then works out the new text and writes
// it if it differs. A formula that does not apply returns with cfrs_NotCalculated and leaves the
// record alone.
void TYClass_MacroParser::CalculateOneFormula(TYClass_CalcFormula& Formula, TYClass_Record& Record,
                                              int FieldIndex)
{
    Formula.CalculationState = cfrs_NotCalculated;
    Formula.CalculationResult.clear();
    Formula.DestinationField = -1;
    // An empty message is replaced by a general resource text, so an error always carries some
    // result.
    auto fail = [&Formula](const QString& Message) {
        Formula.CalculationState = cfrs_Error;
        Formula.CalculationResult = Message.isEmpty() ? GetResString(6065) : Message;
    };
    if (!Formula.Active()) return;
    const bool onDuplicate =
        HasFormulaCalculationOption(FormulaCalculationOptions, trecfcopt_OnRecordDuplicate);
    // Formulas marked for duplication run only then; the others run during a duplication as well.
    if (Formula.ExecuteOnDuplicate() && !onDuplicate) return;
    const TYClass_FieldDefs* fields = Record.TableFieldDefs();
    // The event field limits the formula only if the caller names a changed field. With FieldIndex
    // 5, a formula bound to the field at index 3 is left out.
    if (FieldIndex >= 0 && !Formula.EventField().trimmed().isEmpty()) {
        const TYClass_FieldDef* changed = fields ? fields->Field(FieldIndex) : nullptr;
        if (!changed || !SameTextAscii(changed->Field_Name(), Formula.EventField().trimmed())) return;
    }
    try {
        if (!Formula.Condition().trimmed().isEmpty()) {
            // The cache is keyed by the formula's address; PreparedFor checks text and field list,
            // so an edited condition is prepared anew.
            std::unique_ptr<TMacroCondition>& condition = FConditions[&Formula];
            if (!condition) condition = std::make_unique<TMacroCondition>();
            if (!condition->PreparedFor(Formula.Condition(), fields))
                condition->Prepare(Formula.Condition(), fields, DataTypeDescriptor());
            const bool holds = condition->Evaluate(*this, Record);
            if (!holds) return;
            if (Formula.ExecOnCondResChange()) {
                // Runs only when the stored record did not fulfil the condition.
                const TYClass_Record* original =
                    OnGetOriginalRecord ? OnGetOriginalRecord(*this, Record) : nullptr;
                // The condition holds for the current record at this point, so an equal result
                // means the stored one fulfilled it already. Without an original, as when no
                // callback is set, the formula runs.
                if (original && condition->Evaluate(*this, *original) == holds) return;
            }
        }
        const int destination = Record.FindFieldIndex(Formula.Destination().trimmed());
        Formula.DestinationField = destination;
        const TYClass_FieldDef* destField = fields ? fields->Field(destination) : nullptr;
        if (destination < 0 || !destField) return fail(QString());
        const QString before = Record.GetValue(destination);
        // A filled destination is kept unless overwriting is allowed. The existing value is
        // reported as the result.
        if (!before.isEmpty() && !Formula.Overwrite()) {
            Formula.CalculationState = cfrs_Unchanged;
            Formula.CalculationResult = before;
            return;
        }
        if (destField->IsReadOnly() && !Formula.ExecuteOnDestReadOnly()) {
            Formula.CalculationState = cfrs_Unchanged;
            Formula.CalculationResult = before;
            return;
        }

        QString after;
        bool belowLimit = false;
        // The formula is taken as plain text and not calculated; its macros are replaced only if a
        // translation is asked for.
        if (Formula.ProvideText()) {
            after = Formula.Formula();
            if (Formula.ObjectTranslateMacro()) {
                const IQuarvoObjectMacroTranslation* translation = QuarvoObjectMacroTranslation();
                if (!translation) return fail(QString());
                TY_Quarvo* object =
                    OnGetQuarvoObject ? OnGetQuarvoObject(*this, DataTypeDescriptor()) : nullptr;
                after = translation->TranslateObjectMacroText(object, Record, after);
            }
        } else {
            std::unique_ptr<TMacroFormula>& prepared = FFormulas[&Formula];
            if (!prepared) prepared = std::make_unique<TMacroFormula>();
            if (!prepared->PreparedFor(Formula.Formula(), fields))
                prepared->Prepare(Formula.Formula(), fields, DataTypeDescriptor());
            // Fetched once and used twice, for the detection limit check and for the calculation.
            const std::vector<TMacroValue> values = prepared->Values(*this, Record);
            bool complete = true, anyNumber = false, allBelow = true;
            // The limits are compared without their minus sign. Inputs of -0.5 and -0.2 give
            // lowest 0.2 and highest 0.5.
            double lowest = INFINITY, highest = -INFINITY;
            for (const TMacroValue& v : values) {
                complete = complete && !v.Empty();
                // Texts and empty values do not take part in the limit check; empty ones only make
                // the inputs incomplete.
                if (!v.Numeric || v.Empty()) continue;
                anyNumber = true;
                allBelow = allBelow && v.BelowLimit;
                lowest = std::min(lowest, -v.Number);
                highest = std::max(highest, -v.Number);
            }
            // Leaves the destination as it is, including an older value, and the state at
            // cfrs_NotCalculated.
            if (Formula.OnlyComplete() && !complete) return;
            // allBelow starts as true, so anyNumber is needed to keep a formula without numeric
            // inputs out of this branch.
            if (anyNumber && allBelow) {
                // Every input lies below its detection limit: the rule gives
                // the result, written as below the limit.
                switch (Formula.DTLType()) {
                case cfdtl_Zero: after = QStringLiteral("0"); break;
                case cfdtl_Value: after = Formula.DetectionLimitValue(); break;
                case cfdtl_Minimum:
                    // The minus sign is restored, so the limit is stored the way SlotValue reads
                    // it. From -0.5 and -0.2 the minimum writes -0.2 and the maximum -0.5, before
                    // rounding to the field's decimals.
                    after = DestinationNumberText(destField, -lowest);
                    belowLimit = true;
                    break;
                case cfdtl_Maximum:
                    after = DestinationNumberText(destField, -highest);
                    belowLimit = true;
                    break;
                }
            } else {
                double value = NAN;
                QString text, message;
                bool isText = false;
                const bool ok = prepared->Calculate(
                    values,
                    HasFormulaCalculationOption(FormulaCalculationOptions, trecfcopt_EmptyValuesToZero),
                    value, text, isText, message);
                if (!ok) {
                    // Keeps the last valid value in the record and reports the reason in
                    // CalculationResult, with the state unchanged instead of error.
                    if (Formula.LastValid()) {
                        Formula.CalculationState = cfrs_Unchanged;
                        Formula.CalculationResult = message.isEmpty() ? GetResString(6065) : message;
                        return;
                    }
                    fail(message);
                    // Without LastValid an invalid result leaves no stale value.
                    if (!before.isEmpty()) {
                        Record.SetValue(destination, QString());
                        // Emptying the field is a change like any other: it makes the caller mark
                        // the record for update.
                        FCalculatedFields.push_back(destination);
                    }
                    return;
                }
                after = isText ? text : DestinationNumberText(destField, value);
            }
        }
        Formula.CalculationResult = after;
        Formula.CalculationState = cfrs_Calculated;
        // Compares texts, not numbers, so "1" and "1.00" differ and the field is written again.
        if (after != before) {
            Record.SetValue(destination, after);
            if (belowLimit && !after.isEmpty())
                if (TMEMClass_MesValueExtension* ext = Record.GetValueExtWrite(destination))
                    ext->SetMesChar(QStringLiteral("<"));
            FCalculatedFields.push_back(destination);
        } else {
            Formula.CalculationState = cfrs_Unchanged;
        }
        // Noted even if the value stayed the same, but not when the formula returned earlier. An
        // action of number 2 for data type ABC gives "2|ABC".
        if (Formula.Action() != cfa_Nothing)
            FActions << QString::number(int(Formula.Action())) + QLatin1Char('|') +
                            Formula.DestinationDataType();
    } catch (const std::exception&) {
        // Nothing a stored formula holds stops the other formulas.
        fail(QString());
    }
}
