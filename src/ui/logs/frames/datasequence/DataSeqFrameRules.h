// The rules of the data-sequence frames that need no widget: the limits of
// a value axis's step, the checks of a user range, the clamped and rounded
// millimetre and metre edits, and the maps between stored values and the
// buttons or list lines that show them (not identity maps).
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The limits of a value axis's main step: 1 to 100 on a logarithmic axis;
// otherwise a hundredth of a user range (0 without one) to 1000000.
struct TDataSeqStepLimits {
    double Min = 0;
    double Max = 0;
    bool operator==(const TDataSeqStepLimits&) const = default;
};
TDataSeqStepLimits DataSeqStepLimits(bool LogScale, bool UserRange, double Von, double Bis);

// Why a confirmed range is refused: the message, or none when it may be
// stored. A user range needs "from" below "to" (1222); on a logarithmic axis
// both must also be above 0, which the axis can take the logarithm of
// (1222 as well). Without the user flag nothing is checked.
std::optional<quint32> DataSeqUserRangeRefusal(bool UserRange, bool LogScale, double Von, double Bis);
// The limits of the range dialog's fields.
inline constexpr double kSondRangeLimit = 500000000.0;

// A break distance in metres, within 0.1 to 10000 (not-a-number gives 0.1).
double DataSeqBreakDistanceStored(double Metres);

// A length typed in millimetres as stored tenths: clamped to Min .. Max mm
// first, then times 10, halves to the even neighbour.
qint16 DataSeqTenthsStored(double Millimetres, double Min, double Max);
// Stored tenths shown as whole millimetres, truncated toward zero.
inline int DataSeqTenthsShownWhole(qint32 Tenths)
{
    return Tenths / 10;
}
// The space between main divisions: whole millimetres (1 to 100) as tenths.
qint16 DataSeqSpacingStored(double Millimetres);

// The data point of a sample interval: the list shows "Top reference" (2),
// "Center" (1) and "Bottom reference" (0) in this order; any other stored
// value shows the bottom.
int DataSeqIntervalPointLine(quint8 PunktDarstellung);
quint8 DataSeqIntervalPointStored(int Line);

// The vertical alignment of a value table's texts: 1 top, 2 bottom, any
// other centre. As the button index: 0 top, 1 centre, 2 bottom.
int DataSeqVerticalAlignButton(quint8 VerticalTextAlign);
quint8 DataSeqVerticalAlignStored(int Button);

// The draw type's radio button: 0 curve, 1 bar, 2 table, 3 symbols, any
// other curve and symbols (4).
int DataSeqDrawTypeButton(quint8 DrawType);

// A whole number of decimals as entered, rounded (halves to even) and kept
// within 0 .. Max.
quint8 DataSeqDecimalsStored(double Value, int Max);

// The parameter edit: the automatic caption "(Automatic)" and what a typed
// text stores (trimmed; the automatic caption stores empty).
QString DataSeqAutomaticCaption();
QString DataSeqParamNameStored(const QString& Typed);
QString DataSeqParamNameShown(const QString& Stored);

// Which frame object the data source's field list comes from: inside a
// multi-object frame the one of the (one-based) object number, none for
// 0 (all objects, so no single table); elsewhere the frame's only object.
std::optional<qint32> DataSeqFieldObjectIndex(bool InMultiObjectFrame, quint16 ObjectNumber);

// A chosen sample-type field stores empty when it is the default field
// (letter case ignored), else the field.
QString DataSeqSampleFieldStored(const QString& Chosen, const QString& DefaultField);
