// A laser-induced fluorescence sounding: three text files of one base name
// (".PST" the standard spectrum, ".AVD" the averages, ".FVD" the full
// waveforms) read into the total, four wavelength windows and the pair of
// waveform indicators of one base line. The windows are ranges of the
// waveform fields given by the class boundaries of the header.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QFileInfo>
#include <array>
#include <cmath>

namespace {

// These are text resource numbers, not table names: the import creates its sequences under the
// resolved texts, and the later change of the base line finds them again by the same texts. A
// changed text therefore cuts off sequences stored under the old one.
constexpr quint32 kRostTotalName = 9097;
// The order is that of the windows in every array below, and RostWave depends on it.
constexpr std::array<quint32, 4> kRostWindowNames{9092, 9093, 9094, 9095};
constexpr quint32 kRostWaveName = 9096;

// Blanks around the number are allowed, an empty text is not; the message quotes the text
// untrimmed.
qint32 RostInteger(const QString& AText)
{
    qint32 v = 0;
    if (!TryIntText(AText.trimmed(), v))
        throw EQuarvoError::CreateStr(QStringLiteral("'%1' is not a valid integer value").arg(AText));
    return v;
}

// A decimal comma counts as no number, so that "1,5" becomes a gap instead of a wrong value.
double RostNumber(QStringView AText)
{
    double v = 0;
    if (AText.contains(u',') || !TryStrToFloatPointOut(AText, v)) return InvalidValue;
    return v;
}

// A value of a fluorescence sequence: 5 decimals; no number is a gap (an
// empty value), never the text "NAN".
void RostAppend(TYClass_Table& ATable, const QString& ADepth, double AValue)
{
    TYClass_Record* r = ATable.AppendObjectRecord(false);
    r->SetValue(3, ADepth);
    if (!std::isnan(AValue) && !std::isinf(AValue)) r->SetValue(4, FloatToStrFixedPoint(5, AValue));
}

// One decimal goes into the name, as in "WV+ (5.0)". Base lines that agree in that decimal share a
// name, and creating a sequence under an existing name is refused with error 2081.
QString RostWaveName(double ABaseLine, bool APlus)
{
    return GetResString(kRostWaveName) + (APlus ? QStringLiteral("+ (") : QStringLiteral("- (")) +
           FloatToStrFixedPoint(1, ABaseLine) + QLatin1Char(')');
}

// The waveform indicator of one depth; 0 below the base line and for a total
// that is no number.
double RostWave(double ABaseLine, double ATotal, const std::array<double, 4>& AWindows)
{
    // A total equal to the base line is still calculated. With windows 46, 300, 3000, 45000 and
    // total 10 the result is (3000 + 45000 - 300 - 46) / 10 = 4765.4. A window that is no number
    // carries through and ends as a gap in RostAppend.
    if (std::isnan(ATotal) || ABaseLine > ATotal) return 0;
    return (AWindows[2] + AWindows[3] - AWindows[1] - AWindows[0]) / ATotal;
}

// Zero is returned as a plain 0, since a negative zero could be written as "-0.00000".
double RostNegated(double AValue)
{
    return AValue == 0 ? 0 : -AValue;
}

}  // namespace

// Control runs through the files in a fixed order: header (area and boundaries), ".PST" (total and
// scale), ".AVD" (totals per depth), ".FVD" (windows and indicators per depth). The later steps
// divide by the sums of the standard and look up the totals by position, so the order cannot be
// changed.
void TYClass_QuarvoObject::DATASEQ_ImportROST(TYClass_DataSeqImportFilter& AFilter)
{
    const QFileInfo info(AFilter.ImportFileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    // Holds the file in work and must be set before each read, because the handler at the end puts
    // it into the error text.
    QString reading = AFilter.ImportFileName;
    try {
        const QStringList header = DATASEQ_ReadImportLines(reading, QChar());
        const double area = StrToFloatStrict(header.value(9).section(QLatin1Char(','), 0, 0).trimmed());
        // Boundaries that are missing or blank stay 0, and values after the third are ignored:
        // "100,200" gives 100, 200, 0.
        std::array<qint32, 3> b{0, 0, 0};
        const QStringList bounds = header.value(14).split(QLatin1Char(','));
        for (int k = 0; k < 3 && k < bounds.size(); ++k)
            if (!bounds.at(k).trimmed().isEmpty()) b[size_t(k)] = RostInteger(bounds.at(k));

        reading = base + QStringLiteral(".PST");
        std::array<double, 4> s{0, 0, 0, 0};
        for (const QString& raw : DATASEQ_ReadImportLines(reading, QChar())) {
            const QString line = raw.trimmed();
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            // The class number is read before the value is looked at, so a line without a usable
            // value is skipped only if it starts with an integer; an empty line is an error.
            const qint32 c = RostInteger(blank < 0 ? line : line.left(blank));
            const double v = blank < 0 ? InvalidValue : RostNumber(line.mid(blank + 1).trimmed());
            if (std::isnan(v)) continue;
            // The sums are cumulative at first and become windows by the subtractions below.
            // Classes 10, 100, 200, 250 with 40, 30, 20, 10 and boundaries 90, 150, 210 give 40,
            // 70, 90, 100 and then 40, 30, 20, 10. The four differences add up to the sum of the
            // whole file even if the boundaries do not ascend.
            if (c <= b[0]) s[0] += v;
            if (c <= b[1]) s[1] += v;
            if (c <= b[2]) s[2] += v;
            s[3] += v;
        }
        s[1] -= s[0];
        s[2] -= s[0] + s[1];
        s[3] -= s[0] + s[1] + s[2];
        const double total = s[0] + s[1] + s[2] + s[3];
        const double scaled = 2000 * s[0] + 2000 * s[1] + 2000 * s[2] + 2000 * s[3];
        // 0.1 itself passes, also when the two values carry the last bits of
        // their size.
        const double difference = std::fabs(area - scaled);
        // With a scaled sum of 200000, an area of 200000.1 passes and 200000.11 is refused.
        if (difference > 0.1 + std::max(std::fabs(area), std::fabs(scaled)) * 1e-12)
            throw EQuarvoError::CreateResFmt(2644, {FloatToStrLocal(scaled), FloatToStrLocal(area)});

        reading = base + QStringLiteral(".AVD");
        const QStringList averages = DATASEQ_ReadImportLines(reading, QChar());
        TYClass_Table* totals = DATASEQ_CreateNew(GetResString(kRostTotalName));
        if (!totals) return;
        for (qsizetype i = 1; i < averages.size(); ++i) {
            const QString line = averages.at(i).left(20).trimmed();
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            const QString depth = blank < 0 ? line : line.left(blank);
            const double v = blank < 0 ? InvalidValue : RostNumber(line.mid(blank + 1).trimmed());
            RostAppend(*totals, depth, v / scaled * 100);
        }

        reading = base + QStringLiteral(".FVD");
        const QStringList waves = DATASEQ_ReadImportLines(reading, QChar());
        std::array<TYClass_Table*, 4> windows{};
        for (size_t k = 0; k < windows.size(); ++k)
            windows[k] = DATASEQ_CreateNew(GetResString(kRostWindowNames[k]));
        TYClass_Table* plus = DATASEQ_CreateNew(RostWaveName(AFilter.RostBaseLine, true));
        TYClass_Table* minus = DATASEQ_CreateNew(RostWaveName(AFilter.RostBaseLine, false));
        for (TYClass_Table* t : windows)
            if (!t) return;
        if (!plus || !minus) return;

        // In 64 bits: boundaries far out of range must not overflow.
        const qint64 h1 = 2 + qint64(b[0]) / 2;
        const qint64 h2 = h1 + (qint64(b[1]) - b[0]) / 2;
        const qint64 h3 = h2 + (qint64(b[2]) - b[1]) / 2;
        // Field 1 is the depth and a field covers two units of the boundaries. For 90, 150, 210
        // the ranges are 2-47, 48-77, 78-107 and 108-152. For 100, 200, 0 the third becomes 103-2,
        // which is empty, and the fourth 3-152.
        const std::array<std::pair<qint64, qint64>, 4> ranges{
            {{2, h1}, {h1 + 1, h2}, {h2 + 1, h3}, {h3 + 1, h3 + (300 - qint64(b[2])) / 2}}};

        TQuarvoActionScope progress(true, 2080, totals->GetRecordCount() + 1, 0);
        TSplitFields fields;
        int j = 0;
        for (qsizetype i = 1; i < waves.size(); ++i) {
            // Blank lines do not advance j, which counts waveforms and not lines.
            if (waves.at(i).trimmed().isEmpty()) continue;
            QuarvoActionTxtInc(GetResString(2079) + QLatin1Char(' ') + QString::number(j));
            SplitFieldsToArray(waves.at(i), QLatin1Char('.'), fields, false);
            const QString depth = fields[0];
            std::array<double, 4> p{};
            for (size_t k = 0; k < ranges.size(); ++k) {
                // Field numbers count from 1; a field outside the line's
                // fields is missing, which makes the sum no number.
                const auto [first, last] = ranges[k];
                double sum = 0;
                // An empty range keeps the sum 0. The test also guards the index below: negative
                // boundaries can lead to fields before the first, short lines to fields after the
                // last.
                if (first <= last && (first < 1 || last > qint64(fields.size()))) sum = InvalidValue;
                for (qint64 f = first; f <= last && !std::isnan(sum); ++f)
                    sum += fields[size_t(f - 1)].isEmpty() ? InvalidValue : RostNumber(fields[size_t(f - 1)]);
                p[k] = sum / total * 100;
                RostAppend(*windows[k], depth, p[k]);
            }
            // Waveforms and totals are paired by position; their depths are not compared. Fewer
            // waveforms than totals are accepted here.
            if (j >= totals->GetRecordCount()) throw EQuarvoError::CreateRes(2649);
            // Read back from the table, so the indicator uses the total as stored with five
            // decimals, as a later change of the base line does.
            const double v = totals->GetRecord(j)->GetValueReal(4);
            const double w = RostWave(AFilter.RostBaseLine, v, p);
            RostAppend(*plus, depth, w);
            RostAppend(*minus, depth, RostNegated(w));
            ++j;
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1629, {reading});
    }
    // Reached only when all four files went through; the early returns and the errors bypass it.
    DATASEQ_FinishImport(true);
}

bool TYClass_QuarvoObject::DATASEQ_CanChangeRostBasis() const
{
    // Looks at the first window alone; the change itself demands all five sequences.
    return DATASEQ_IsRegistered(GetResString(kRostWindowNames[0]));
}

void TYClass_QuarvoObject::DATASEQ_ChangeRostBasis(double ANewBaseLine)
{
    // Raises 2648 with the name of the missing sequence. All five lookups come before the first
    // DATASEQ_CreateNew, so a missing one leaves no new pair behind.
    const auto needed = [&](quint32 AName) {
        TYClass_Table* t = DATASEQ_FindTableByName(GetResString(AName));
        if (!t) throw EQuarvoError::CreateResFmt(2648, {GetResString(AName)});
        return t;
    };
    std::array<TYClass_Table*, 4> windows{};
    for (size_t k = 0; k < windows.size(); ++k)
        windows[k] = needed(kRostWindowNames[k]);
    TYClass_Table* totals = needed(kRostTotalName);
    TYClass_Table* plus = DATASEQ_CreateNew(RostWaveName(ANewBaseLine, true));
    TYClass_Table* minus = DATASEQ_CreateNew(RostWaveName(ANewBaseLine, false));
    if (!plus || !minus) return;
    for (int i = 0; i < totals->GetRecordCount(); ++i) {
        std::array<double, 4> p{};
        for (size_t k = 0; k < windows.size(); ++k) {
            if (i >= windows[k]->GetRecordCount()) throw EQuarvoError::CreateRes(2649);
            p[k] = windows[k]->GetRecord(i)->GetValueReal(4);
        }
        const TYClass_Record* total = totals->GetRecord(i);
        const double w = RostWave(ANewBaseLine, total->GetValueReal(4), p);
        RostAppend(*plus, total->GetValue(3), w);
        RostAppend(*minus, total->GetValue(3), RostNegated(w));
    }
}
