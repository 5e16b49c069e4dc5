// The record selection language: a condition text that decides whether one
// record of an in-memory table (or one cell value) is selected. Its syntax is
// that of the formula evaluator plus field macros and five special operators:
//
//   $FIELD$                  the field's value in the record
//   $%CELLTEXT$              the cell text of a cell selection
//   $FIELD$ [NOT] INTREE ('A','B')   the code is one of the listed dictionary
//                            codes or below one of them in the code tree
//   $FIELD$ [NOT] HAS ('S%','G_')    one of the value's comma-separated codes
//                            matches a pattern ("%" any run, "_" one character)
//   $FIELD$ [NOT] LIKE 'S%'  the value matches the pattern (case-sensitive)
//   $FIELD$=NULL, $FIELD$<>NULL      the field has no value / has one
//
// A list is a parenthesised list of quoted values or one quoted value split
// at ","; keywords and names are matched ignoring case. "%CALC[...]" macros
// and the "[OnError:Result=...]" suffix work as in a formula. Users store
// these texts, so the syntax is fixed.
//
// A condition is prepared once (PrepareRecordSelection: the special
// operators and field macros become elements, the text is parsed once into a
// formula tree) and evaluated per record (EvaluatePreparedSelection: each
// element gives its value to the tree). Values are data, never syntax: a
// field value never changes the condition around it, whatever it holds
// (a quote, "[", "%CALC", a keyword, another field's macro, a minus sign or an
// exponent). Keywords inside string literals and field macros of the
// condition are text. A comparison with an empty field value is false, and
// only that comparison: "$A$ = 1 or $B$ > 5" with B empty is true when A is 1.
#pragma once

#include "core/Quarvo_Collections.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>
#include <QStringList>
#include <memory>

class TQuarvo_PreparedFormula;
class TYClass_FieldDefs;
class TYClass_Record;

enum Tint_OpParamType : quint8 { opt_FieldValue, opt_InTree, opt_Like, opt_Has, opt_IsNULL, opt_IsNotNULL };

// One prepared element of a condition.
class int_OpParam : public TObject {
public:
    static QuarvoPtr<int_OpParam> Create();

    Tint_OpParamType OpType = opt_FieldValue;
    // The text that stands for the element in the prepared condition: the
    // placeholder "$§OPCODE_n$" of a special operator, the field macro as
    // written for a field value.
    QString OpName;
    // The text between the field macro and the keyword contains "NOT".
    bool OpNot = false;
    int FldIndex = -1;  // -1: the field list lacks the field
    TQuarvoFieldType FldType = quarft_Text;
    QString OpValue;  // the LIKE pattern
    // INTREE: the code texts of the listed codes' subtrees, sorted.
    std::unique_ptr<QStringList> TreeCodes;
    // HAS: the listed patterns.
    std::unique_ptr<QStringList> OpCodeList;

protected:
    int_OpParam() = default;
    ~int_OpParam() override = default;
};

// The elements of one prepared condition, in the order of preparation; owns
// them, and keeps the condition parsed once for all evaluations.
class int_OpParams : public TQuarvoObjectCollectionBase<int_OpParam> {
public:
    int_OpParams();
    ~int_OpParams() override;

    // The prepared text as a condition parsed once, with element i as
    // placeholder i; parsed again only for another text (or after Reset).
    TQuarvo_PreparedFormula& PreparedFormula(const QString& PreparedText);
    void Reset();

private:
    QString FPreparedText;
    std::unique_ptr<TQuarvo_PreparedFormula> FFormula;
};

// Fills Elements (emptied first) and gives the prepared text: the special
// operators replaced by their placeholders, the field macros as written.
// Without a field list only "$%CELLTEXT$" is a known field (index 0, of the
// type CellType).
void PrepareRecordSelection(const TYClass_FieldDefs* Fields, TQuarvoFieldType CellType,
                            const QString& Condition, QString& PreparedText, int_OpParams& Elements);

// Evaluates a prepared condition on a record (or, without one, on the cell
// text). HadEmpty is set by an unknown field and by an empty INTREE, HAS or
// LIKE value; with StopOnUnknown an unknown field makes the result false at
// once. Without a record an empty number cell gives 0, or no value (the
// condition fails) with EmptyAsEmpty. EvaluatedText (when given) receives the
// formula with the values written in. A condition that cannot be built or
// calculated gives its on-error result, else raises EFormulaError.
bool EvaluatePreparedSelection(const QString& PreparedText, int_OpParams& Elements,
                               const TYClass_Record* Record, const QString& CellText, QString* EvaluatedText,
                               bool EmptyAsEmpty, bool StopOnUnknown, bool& HadEmpty, QChar AnySequence,
                               QChar AnyCharacter);

// False when either text is empty or the condition fails; never raises.
bool EvaluateCellSelection(const QString& CellText, const QString& Condition, TQuarvoFieldType CellType,
                           bool EmptyAsEmpty, QChar AnySequence, QChar AnyCharacter);
// False when the condition is empty, record or field list is missing, or the
// condition fails; never raises. Prepares the condition on every call:
// callers that evaluate many records prepare once and evaluate per record.
bool EvaluateRecordSelection(const QString& Condition, const TYClass_Record* Record,
                             const TYClass_FieldDefs* Fields, bool EmptyAsEmpty, bool& HadEmpty,
                             QChar AnySequence, QChar AnyCharacter);
// EvaluateRecordSelection with the wildcards "%" and "_"; false whenever an
// unknown field or an empty INTREE, HAS or LIKE value was met.
bool RecordMatchesSelection(const QString& Condition, const TYClass_Record* Record,
                            const TYClass_FieldDefs* Fields);
