/*
 * Keeps the sign parts of a layer in one list without duplicates, ordered by number, and copies
 * single parts into the records that legend and log drawing use. The two convenience overloads of
 * AddAnteil end in the one that takes a finished part, where the filtering, merging and ordering
 * take place.
 */
#include "model/objects/TWBO_GAnteile.h"

#include <algorithm>

void TWBO_GA::ToLegendSign(TLegendSign& ASign) const
{
    ASign.SignIndex1 = SignNo1;
    ASign.SignIndex2 = SignNo2;
    ASign.BackColor = BackC;
    ASign.SignColor = SignC;
    ASign.LegendText = SignLong;
}

void TWBO_GA::ToSubSign(TCodeSignRef& ASign) const
{
    // Fields cross over here: Quantity takes SignProz, while Percent and StartPercent take the bar
    // values RelWide and RelStart. SignNo2 is not passed on.
    ASign.Index = SignNo1;
    ASign.Quantity = SignProz;
    ASign.BackColor = BackC;
    ASign.SignColor = SignC;
    ASign.Percent = RelWide;
    ASign.StartPercent = RelStart;
}

void TWBO_GAnteile::AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt,
                              const QString& ASignLong, qint32 AIntensity, bool AUseCommaSeparator,
                              quint8 AOriZahl, quint8 ASignProz, quint8 ARelWide, quint8 ARelStart,
                              qint32 ASignNo1, qint32 ASignNo2, quint32 ASignC, quint32 ABackC)
{
    TWBO_GA part;
    part.SignCode = ASignCode;
    part.SignRepl = ASignRepl;
    part.SignDExt = ASignDExt;
    part.SignLong = ASignLong;
    part.Intensity = AIntensity;
    part.UseCommaSeparator = AUseCommaSeparator;
    part.OriZahl = AOriZahl;
    part.SignProz = ASignProz;
    part.RelWide = ARelWide;
    part.RelStart = ARelStart;
    part.SignNo1 = ASignNo1;
    part.SignNo2 = ASignNo2;
    part.SignC = ASignC;
    part.BackC = ABackC;
    AddAnteil(part);
}

void TWBO_GAnteile::AddAnteil(const TWBO_GA& APart)
{
    if (APart.Intensity == 0) return;
    if (APart.Intensity == 10 && APart.SignNo1 == 0 && APart.SignNo2 == 0 && APart.SignC == 0 &&
        APart.BackC == SignWhite)
        return;
    for (TWBO_GA& existing : FAnteile) {
        if (existing.SignCode == APart.SignCode && existing.SignNo1 == APart.SignNo1 &&
            existing.SignNo2 == APart.SignNo2) {
            // Number and percentage move together. Colours, texts and bar values stay those of the
            // part that arrived first.
            if (APart.OriZahl > existing.OriZahl) {
                existing.SignProz = APart.SignProz;
                existing.OriZahl = APart.OriZahl;
            }
            return;
        }
    }
    // Behind the last part whose number is at least the new one's.
    auto at = FAnteile.begin();
    // With numbers 5, 3, 3, 1 a new 3 goes in at index 3, before the 1; a new 9 finds no match and
    // goes to the front.
    for (auto it = FAnteile.begin(); it != FAnteile.end(); ++it)
        if (it->OriZahl >= APart.OriZahl) at = it + 1;
    FAnteile.insert(at, APart);
}

namespace {
quint8 ClampByte(int AValue)
{
    // A plain cast would wrap, turning 300 into 44; clamped, it becomes 255, and -5 becomes 0.
    return quint8(std::clamp(AValue, 0, 255));
}
}  // namespace

void TWBO_GAnteile::AddAnteil(const TSEP3GrainPart& APart)
{
    // The four leading arguments are all strings, so a swapped order would still compile: code,
    // norm text, norm extension, long text.
    AddAnteil(APart.Code, APart.Text, APart.NormExtension, APart.Translation, APart.Intensity,
              APart.UseCommaSeparator, ClampByte(APart.Number), ClampByte(APart.Percentage),
              ClampByte(APart.BarWide), ClampByte(APart.RelativeStart), APart.Sign1, APart.Sign2, APart.SignColor,
              APart.BackColor);
}

void ClearConsistencyRefs(TConsistencyRefs& ARefs)
{
    for (TConsistencyRef& ref : ARefs) {
        ref.DrawType = 0;
        ref.SymbolNr = 0;
        InitDrawSign(ref.FillSign);
        ref.LegendText.clear();
    }
}
