/*
 * Translates a formula's detection-limit rule to and from its option bits, filters sequence names,
 * writes and reads comparison values, and finds the fields an object can refer to. The functions
 * keep no state of their own and depend only on their arguments. The two option functions must
 * agree on the same three bits, and both field functions search through FieldOwner, so a name
 * offered by one is looked up by the other in the same owner.
 */
#include "ui/measurementdefs/MeasurementSatelliteRules.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <QRegularExpression>

namespace {

constexpr quint32 DTLBit(int B)
{
    return quint32(1) << B;
}
// Must hold every bit that DTLTypeOfOptions tests; a bit left out here would survive a change of
// rule.
constexpr quint32 DTLMask = DTLBit(cfob_DTLZero) | DTLBit(cfob_DTLMinimum) | DTLBit(cfob_DTLValue);

// The nearest owner of a field list above Object: a table structure or a
// measurement data type, whichever comes first.
const TY_Quarvo* FieldOwner(const TY_Quarvo* Object)
{
    // Starts at the parent, so Object itself never counts as its own owner; a null Object gives
    // nullptr.
    for (const TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (QuarvoCast<TYClass_TableStructure>(p) || QuarvoCast<TYClass_MeasurementDataType>(p)) return p;
    return nullptr;
}

}  // namespace

// The order of the tests decides when several bits are set: bits 11 and 13 together (2048 + 8192 =
// 10240) give the minimum.
TCalcFormulaDTL DTLTypeOfOptions(quint32 Options)
{
    if (Options & DTLBit(cfob_DTLZero)) return cfdtl_Zero;
    if (Options & DTLBit(cfob_DTLMinimum)) return cfdtl_Minimum;
    if (Options & DTLBit(cfob_DTLValue)) return cfdtl_Value;
    return cfdtl_Maximum;
}

quint32 OptionsWithDTLType(quint32 Options, TCalcFormulaDTL Rule)
{
    // Without clearing first, going from zero to value would give 128 + 8192 = 8320, which still
    // reads as zero.
    Options &= ~DTLMask;
    switch (Rule) {
    case cfdtl_Zero: return Options | DTLBit(cfob_DTLZero);
    case cfdtl_Minimum: return Options | DTLBit(cfob_DTLMinimum);
    case cfdtl_Value: return Options | DTLBit(cfob_DTLValue);
    case cfdtl_Maximum: break;
    }
    return Options;
}

bool DataSequenceNameVisible(const QString& CategoryText, const QString& Search, bool ShowEmpty)
{
    if (ShowEmpty) return CategoryText.isEmpty();
    if (Search.isEmpty()) return true;
    return CategoryText.contains(Search, Qt::CaseInsensitive);
}

QString FormatCompareValue(double Value, int Decimals)
{
    // Decimals outside the range are clamped, not refused: -2 becomes 0 and 20 becomes 15.
    return FloatToStrFixedPoint(qBound(0, Decimals, 15), Value);
}

bool ParseCompareValue(const QString& Text, double& Value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d+)?|[.,]\\d+)$"));
    const QString t = Text.trimmed();
    if (!number.match(t).hasMatch()) return false;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Value is written only on success, so the caller keeps the old one after bad input or a
    // number too large for a double.
    if (ok) Value = v;
    return ok;
}

QStringList OwnerFieldChoices(const TY_Quarvo* Object, bool Sorted)
{
    QStringList list;
    const TY_Quarvo* owner = FieldOwner(Object);
    if (const auto* structure = QuarvoCast<TYClass_TableStructure>(owner)) {
        structure->FieldDefs()->GetNameDescriptorList(list);
    } else if (const auto* dataType = QuarvoCast<TYClass_MeasurementDataType>(owner)) {
        TQuarvoTextList fields;
        dataType->FIELDDEFS_GetFieldNames(fields, BuildFieldListOption(lbtvo_AddMesswerteHeader));
        for (const TQuarvoTextItem& f : fields)
            list << f.Text;
    }
    // Unsorted, the names stay in the order the owner delivers them.
    if (Sorted) list.sort(Qt::CaseInsensitive);
    return list;
}

QString OwnerFieldUnit(const TY_Quarvo* Object, const QString& Name)
{
    const TY_Quarvo* owner = FieldOwner(Object);
    const TYClass_FieldDef* field = nullptr;
    if (const auto* structure = QuarvoCast<TYClass_TableStructure>(owner))
        field = structure->FieldDefs()->FindFieldDef(Name);
    else if (const auto* dataType = QuarvoCast<TYClass_MeasurementDataType>(owner))
        field = dataType->FIELDDEFS_DATTYPE_FindFieldDef(Name);
    // An empty result can also mean that the field exists but has no unit.
    return field ? field->Field_Unit() : QString();
}
