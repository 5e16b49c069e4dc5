// The rules of the frames around a data type that need no widget: the
// detection-limit rule in a formula's option bits, the visibility of a
// sequence name in the data-sequence overview, the comparison value shown
// and read by one rule, the load options' record count, and the field lists
// that formulas and the code scanner choose from.
#pragma once

#include "data/tables/structures/TYClass_CalcFormulas.h"

#include <QString>
#include <QStringList>

class TY_Quarvo;

// ---- Detection-limit rule of a formula ------------------------------------------

// The rule the three bits give: bit 7 zero, else bit 11 minimum, else bit 13
// value; none of them the maximum.
TCalcFormulaDTL DTLTypeOfOptions(quint32 Options);
// The options with the three bits cleared and the one of the rule set (none
// for the maximum); every other bit kept.
quint32 OptionsWithDTLType(quint32 Options, TCalcFormulaDTL Rule);

// ---- Data-sequence overview ------------------------------------------------------

// Whether a sequence-name node shows: with no search text and show-empty
// off always; with show-empty on exactly when the category's text is empty
// (the search text is then ignored); else when the text contains the
// search, ignoring case.
bool DataSequenceNameVisible(const QString& CategoryText, const QString& Search, bool ShowEmpty);

// ---- Comparison values -----------------------------------------------------------

// A comparison value as the frame shows it: Decimals decimals (0 to 15) and ".".
QString FormatCompareValue(double Value, int Decimals);
// The one rule for reading it back: "," or "." as the decimal separator, no
// group separators, nothing else; false for intermediate input ("-", "1,",
// empty) and anything else that is no number.
bool ParseCompareValue(const QString& Text, double& Value);

// ---- Load options ----------------------------------------------------------------

inline constexpr int LoadOptionsMinRecords = 10;
inline constexpr int LoadOptionsMaxRecords = 32767;

// ---- Field lists -----------------------------------------------------------------

// The fields a formula or a code-scanner configuration below Object can
// name, each as "long name [field name]": when a table structure is above
// Object its fields; else, when a measurement data type is, the record
// header fields SMPNAME, SMPDATE, SMPTIME and then its parameters. Sorted
// when Sorted is set; empty without either owner.
QStringList OwnerFieldChoices(const TY_Quarvo* Object, bool Sorted);
// The unit of the field named Name of that owner, empty when none has it.
QString OwnerFieldUnit(const TY_Quarvo* Object, const QString& Name);
