/*
 * Holds the value rules of the data-sequence frames as free functions without state, so they can
 * be tested with no widget. Functions ending in Stored turn an edit or a button into the model's
 * value; their counterparts go the other way and send unknown stored values to a default line or
 * button.
 */
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <algorithm>
#include <cmath>

TDataSeqStepLimits DataSeqStepLimits(bool LogScale, bool UserRange, double Von, double Bis)
{
    if (LogScale) return {1, 100};
    double min = UserRange ? (Bis - Von) / 100.0 : 0.0;
    // A range not yet in order limits nothing from below.
    if (!std::isfinite(min) || min < 0) min = 0;
    return {min, 1000000};
}

std::optional<quint32> DataSeqUserRangeRefusal(bool UserRange, bool LogScale, double Von, double Bis)
{
    if (!UserRange) return std::nullopt;
    // Written as !(Von < Bis), so equal bounds are refused too.
    if (!std::isfinite(Von) || !std::isfinite(Bis) || !(Von < Bis)) return 1222;
    // Von alone is tested, as Bis is already known to be larger.
    if (LogScale && !(Von > 0)) return 1222;
    return std::nullopt;
}

double DataSeqBreakDistanceStored(double Metres)
{
    // std::clamp would pass a NaN through, since its comparisons with the limits are false.
    if (std::isnan(Metres)) return 0.1;
    return std::clamp(Metres, 0.1, 10000.0);
}

qint16 DataSeqTenthsStored(double Millimetres, double Min, double Max)
{
    if (std::isnan(Millimetres)) Millimetres = 0;
    const double mm = std::clamp(Millimetres, Min, Max);
    // Needed when Max exceeds 3276.7 mm, whose tenths no longer fit 16 bits.
    return qint16(std::clamp<qint64>(LogRoundHalfEven(mm * 10.0), -32768, 32767));
}

qint16 DataSeqSpacingStored(double Millimetres)
{
    if (std::isnan(Millimetres)) Millimetres = 1;
    // Rounds to whole millimetres before scaling: 2.5 gives 2, stored as 20 and not 25.
    return qint16(LogRoundHalfEven(std::clamp(Millimetres, 1.0, 100.0)) * 10);
}

int DataSeqIntervalPointLine(quint8 PunktDarstellung)
{
    switch (PunktDarstellung) {
    case 2: return 0;
    case 1: return 1;
    default: return 2;
    }
}

quint8 DataSeqIntervalPointStored(int Line)
{
    switch (Line) {
    case 0: return 2;
    case 1: return 1;
    default: return 0;
    }
}

int DataSeqVerticalAlignButton(quint8 VerticalTextAlign)
{
    switch (VerticalTextAlign) {
    case 1: return 0;
    case 2: return 2;
    default: return 1;
    }
}

quint8 DataSeqVerticalAlignStored(int Button)
{
    switch (Button) {
    case 0: return 1;
    case 2: return 2;
    default: return 0;
    }
}

int DataSeqDrawTypeButton(quint8 DrawType)
{
    return DrawType <= 3 ? int(DrawType) : 4;
}

quint8 DataSeqDecimalsStored(double Value, int Max)
{
    if (std::isnan(Value)) return 0;
    return quint8(std::clamp<qint64>(LogRoundHalfEven(Value), 0, Max));
}

QString DataSeqAutomaticCaption()
{
    return QStringLiteral("(") + GetResString(1038) + QStringLiteral(")");
}

QString DataSeqParamNameStored(const QString& Typed)
{
    const QString name = Typed.trimmed();
    return name == DataSeqAutomaticCaption() ? QString() : name;
}

QString DataSeqParamNameShown(const QString& Stored)
{
    return Stored.isEmpty() ? DataSeqAutomaticCaption() : Stored;
}

std::optional<qint32> DataSeqFieldObjectIndex(bool InMultiObjectFrame, quint16 ObjectNumber)
{
    if (!InMultiObjectFrame) return 0;
    // Returns before the subtraction, which would give -1 for 0.
    if (ObjectNumber == 0) return std::nullopt;
    return qint32(ObjectNumber) - 1;
}

QString DataSeqSampleFieldStored(const QString& Chosen, const QString& DefaultField)
{
    return Chosen.compare(DefaultField, Qt::CaseInsensitive) == 0 ? QString() : Chosen;
}
