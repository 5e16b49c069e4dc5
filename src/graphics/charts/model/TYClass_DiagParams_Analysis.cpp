// The preparation of one water analysis: presence, completeness, carbonate
// substitution, conversion to mmol(eq)/l, the estimate of one missing main
// compound, the total hardness and the ion balance.
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/charts/model/TYClass_DiagParams.h"

#include <cmath>

namespace {

using TPresence = std::array<bool, kDiagParamCount>;

// The main compounds and the minor compounds in the order of their lists.
constexpr int kMainCompounds[] = {dpCa, dpMg, dpNa, dpK, dpHCO3, dpCl, dpSO4};
constexpr int kMinorCompounds[] = {dpFe, dpMn, dpNH4, dpNO3, dpNO2, dpPO4};
// The parameters the estimate replaces when they are negative.
constexpr int kEstimated[] = {dpCa, dpMg, dpNa, dpK, dpHCO3, dpCO3, dpCl, dpSO4};
// A missing minor compound counts as this concentration (mg/l).
constexpr double kMissingMinorCompound = 0.00001;

// The unit factor of the field links: the values are read in mg/l.
constexpr double kUnitFactor = 1.0;

// Carbonate cross-checks fail above this difference.
constexpr double kCarbonateTolerance = 0.02;

// NaN and infinity become 0, and a 0 counts as absent in the presence test of PrepareAnalysis, so
// an unusable number is handled like a missing analysis value.
double FiniteOrZero(double Value)
{
    return std::isfinite(Value) ? Value : 0;
}

// A field that the table does not define reads 0, the same as an unusable value. The substitute
// fields rely on this, because they are tried only while the parameter is still 0.
double FieldValue(const TYClass_FieldDefs& Fields, const TYClass_Record& Record, const char* Name)
{
    const int index = Fields.FindFieldIndex(QString::fromLatin1(Name));
    return index >= 0 ? FiniteOrZero(Record.GetValueRealZero(index)) : 0;
}

QString ShortName(int Param)
{
    return QString::fromUtf8(TYClass_DiagParams::ParamTable()[std::size_t(Param)].ShortName);
}

// Decides the sign of the estimate: a missing anion is cations minus anions, a missing cation the
// reverse. Only the anions of kEstimated matter here, so nitrate, nitrite and phosphate are left
// out.
bool IsAnion(int Param)
{
    return Param == dpHCO3 || Param == dpCO3 || Param == dpCl || Param == dpSO4;
}

}  // namespace

// ---- Reading a table record ------------------------------------------------------------------------

void TYClass_DiagParams::ReadValuesFromTableRecord(const TYClass_FieldDefs& AFieldDefs,
                                                   const TYClass_Record& ARecord)
{
    // Clears the results and the evaluability of the previous record along with its values.
    FDaten = Datensatz();
    for (const TFieldLink& link : FieldLinks()) {
        double& value = FDaten.Param[std::size_t(link.Index - 1)];
        value = FieldValue(AFieldDefs, ARecord, link.FName);
        if (link.UnitFaktor) value *= kUnitFactor;
    }
    // The table order sets the priority. The first substitute with a value other than 0 fills the
    // parameter, and later ones for the same parameter are then skipped.
    for (const TFieldSubst& s : FieldSubstitutes()) {
        double& value = FDaten.Param[std::size_t(s.Index - 1)];
        if (value != 0) continue;
        const double substitute = FieldValue(AFieldDefs, ARecord, s.FName);
        if (substitute != 0) value = substitute * s.MmolFaktor * kUnitFactor;
    }
}

// ---- Single steps ------------------------------------------------------------------------------------

double TYClass_DiagParams::NormaliseValue(double Value)
{
    // For example, -60 gives 0 and -0.5 gives 0.5. Both bounds are exclusive, so -50 stays, and so
    // do -100 and everything below it, which lets the -999 marker pass unchanged.
    if (Value > -100 && Value < -50) return 0;
    if (Value > -50 && Value < 0) return -Value;
    return Value;
}

// The term matters mainly for acid waters: pH 2 gives 10 mmol(eq)/l, pH 7 only 0.0001.
double TYClass_DiagParams::HydrogenMilliEquivalents(double PH)
{
    // Mended: 10^-pH is mol/l; the sums are in mmol(eq)/l, so H+ counts
    // 1000 times as much (at pH 3 one mmol(eq)/l, not a thousandth of it).
    return std::pow(10.0, 3.0 - PH);
}

// The values are added as they stand, so they must already be in mmol(eq)/l and the -999 markers
// must be gone, or a marker would swamp its sum.
void TYClass_DiagParams::IonSums(const Datensatz& D, bool PHPresent, double& Cations, double& Anions)
{
    const auto& p = D.Param;
    Cations = p[dpCa] + p[dpMg] + p[dpNa] + p[dpK] + p[dpFe] + p[dpMn] + p[dpNH4];
    if (PHPresent) Cations += HydrogenMilliEquivalents(p[dpPH]);
    Anions = p[dpHCO3] + p[dpCO3] + p[dpCl] + p[dpSO4] + p[dpNO3] + p[dpNO2] + p[dpPO4];
}

// Works in mg/l, before the conversion. It first derives the estimates, then compares them with
// the analysed carbonates, and only then fills the gaps, so that an estimate is never checked
// against itself. Karbonat_Subst keeps the highest rank found: 4 analysed, 3 m- and p-value, 2
// m-value alone, 1 carbonate hardness.
void TYClass_DiagParams::SubstituteCarbonate(TPresence& Present, TDiagramInfoLog& Log)
{
    auto& p = FDaten.Param;
    auto& check = Log.Karbonat_Subst_Plausi;
    Log.Karbonat_Subst = 0;
    if (Present[dpHCO3] || Present[dpCO3]) Log.Karbonat_Subst = 4;

    const bool mp = Present[dpMWert] && Present[dpPWert] && p[dpPWert] > 0;
    if (mp) {
        p[dpMWert] = NormaliseValue(p[dpMWert]);
        p[dpPWert] = NormaliseValue(p[dpPWert]);
        Log.Karbonat_Subst = std::max(Log.Karbonat_Subst, 3);
        const double m = p[dpMWert];
        const double pw = p[dpPWert];
        // The equality first, with the tolerance: a p-value a rounding below
        // half the m-value is the equivalence point, not a bicarbonate water.
        if (m > 0 && SameFloatValue(pw, m / 2)) {
            // At the equivalence point all alkalinity is carbonate: m = 4 and p = 2 give CO3 = 2 *
            // 2 * 30.03 = 120.12 mg/l.
            Log.HCO3_mp = 0;
            Log.CO3_mp = 2 * pw * 30.03;
        } else if (pw < m / 2) {
            // Carbonate takes 2p of the alkalinity and bicarbonate the rest: m = 5 and p = 1 give
            // HCO3 = 3 * 61 = 183 mg/l and CO3 = 60.06 mg/l.
            Log.HCO3_mp = (m - 2 * pw) * 61;
            Log.CO3_mp = 2 * pw * 30.03;
        } else {
            // Above half of m the part of p beyond the carbonate is hydroxide: m = 3 and p = 2
            // give CO3 = 1 * 2 * 30.03 = 60.06 mg/l.
            Log.HCO3_mp = 0;
            Log.CO3_mp = (m - pw) * 2 * 30.03;
        }
        // With p equal to m the alkalinity is all hydroxide. Setting exact zeros removes a
        // rounding remainder, and 0 still counts as a given estimate, unlike the marker.
        if (SameFloatValue(pw, m)) {
            Log.HCO3_mp = 0;
            Log.CO3_mp = 0;
        }
    }
    const bool mOnly = Present[dpMWert] && !Present[dpPWert];
    if (mOnly) {
        p[dpMWert] = NormaliseValue(p[dpMWert]);
        Log.HCO3_m = p[dpMWert] * 61;
        Log.Karbonat_Subst = std::max(Log.Karbonat_Subst, 2);
    }
    if (Present[dpKH]) {
        p[dpKH] = NormaliseValue(p[dpKH]);
        // A carbonate hardness of 10 gives 218 mg/l HCO3.
        Log.HCO3_KH = p[dpKH] * 21.8;
        Log.Karbonat_Subst = std::max(Log.Karbonat_Subst, 1);
    }

    const double hco3 = p[dpHCO3];
    const double co3 = p[dpCO3];
    // Divides by the analysed HCO3, so it may be called only where HCO3 is present. With 200 mg/l
    // analysed, an estimate of 197 deviates by 0.015 and passes, while 190 deviates by 0.05 and
    // fails.
    const auto relative = [&](double Estimate) {
        return std::fabs(hco3 - Estimate) / hco3 > kCarbonateTolerance;
    };
    if (Present[dpHCO3] && Present[dpCO3]) {
        if (mp && relative(Log.HCO3_mp)) check[1][1] = false;
        if (mp && std::fabs(co3 - Log.CO3_mp) > kCarbonateTolerance) check[1][2] = false;
        if (mOnly && relative(Log.HCO3_m)) check[1][3] = false;
        // The hardness covers both carbonates, so the comparison is made in milliequivalents. HCO3
        // 200 and CO3 30 give 3.28 + 0.999 = 4.279; a hardness of 12 gives 0.0164 * 261.6 = 4.290,
        // and the difference of 0.011 passes.
        if (Present[dpKH] &&
            std::fabs(0.0164 * hco3 + 0.0333 * co3 - 0.0164 * Log.HCO3_KH) > kCarbonateTolerance)
            check[1][4] = false;
    } else if (Present[dpHCO3]) {
        if (mp && relative(Log.HCO3_mp)) check[2][1] = false;
        if (mOnly && relative(Log.HCO3_m)) check[2][3] = false;
        if (Present[dpKH] && relative(Log.HCO3_KH)) check[2][4] = false;
    }
    if (Present[dpMWert] && Present[dpKH]) {
        const double m28 = 2.8 * p[dpMWert];
        if (std::fabs(m28 - p[dpKH]) / m28 > kCarbonateTolerance) check[2][1] = false;
    }

    // The first estimate that is not the marker wins, in the order m- and p-value, carbonate
    // hardness, m-value alone. An estimate of 0 also ends the search.
    if (!Present[dpHCO3]) {
        for (double estimate : {Log.HCO3_mp, Log.HCO3_KH, Log.HCO3_m})
            if (estimate != kNoCarbonateEstimate) {
                p[dpHCO3] = estimate;
                break;
            }
    }
    if (!Present[dpCO3] && Log.CO3_mp != kNoCarbonateEstimate) p[dpCO3] = Log.CO3_mp;
    // The carbonate of the main compounds is HCO3 or CO3: a water whose
    // alkalinity is all carbonate (p at or above half of m) has it too.
    if (p[dpCO3] > 0) Present[dpCO3] = true;
    // Without this flag CheckCompleteness would overwrite HCO3 with the missing marker and lower
    // the score, although the carbonate is known.
    if (p[dpHCO3] > 0 || p[dpCO3] > 0) Present[dpHCO3] = true;
}

// The carbonate step comes first because it can turn a missing HCO3 into a present one. Without
// the ion balance nothing is marked or replaced: absent values stay 0 and the analysis counts as
// complete.
void TYClass_DiagParams::CheckCompleteness(TPresence& Present, TDiagramInfoLog& Log, bool UseIonBalance)
{
    if (UseIonBalance) SubstituteCarbonate(Present, Log);
    auto& p = FDaten.Param;
    // Five compounds count 1 each, Na and K one half each. Mg missing leaves 5 and Na with K
    // missing also 5, both evaluable; Mg with K missing leaves 4.5, which is not.
    double score = 6.0;
    for (int n : kMainCompounds) {
        if (!UseIonBalance || Present[std::size_t(n)]) {
            p[std::size_t(n)] = NormaliseValue(p[std::size_t(n)]);
            continue;
        }
        p[std::size_t(n)] = kMissingMainCompound;
        Log.fehlend_hauptinhalte =
            AddToSeparatedText(Log.fehlend_hauptinhalte, QStringLiteral(", "), ShortName(n));
        score -= (n == dpNa || n == dpK) ? 0.5 : 1.0;
    }
    for (int n : kMinorCompounds) {
        if (!UseIonBalance || Present[std::size_t(n)]) {
            p[std::size_t(n)] = NormaliseValue(p[std::size_t(n)]);
            continue;
        }
        // A missing minor compound costs no score. Its tiny positive amount hardly moves the ion
        // sums.
        p[std::size_t(n)] = kMissingMinorCompound;
        Log.fehlend_nebeninhalte =
            AddToSeparatedText(Log.fehlend_nebeninhalte, QStringLiteral(", "), ShortName(n));
    }
    // A score of 5.5 (exactly one of Na and K missing) is evaluable like 5:
    // the estimate takes Na from the balance, or K as 0 (analyses that give
    // Na and K together as Na are common).
    int state = 2;
    if (score < 5)
        state = 0;
    else if (score < 6)
        state = 1;
    FDaten.Durchfuehrbarkeit = state;
    Log.Hauptinhalte_vollst = state;
    Log.Nebeninhalte_vollst = Log.fehlend_nebeninhalte.isEmpty();
}

// Converts FDaten in place, so it may run only once on the values read; a second pass would apply
// the factors twice. The marker is left out so that later comparisons with -999 still match
// exactly.
void TYClass_DiagParams::ConvertToMilliEquivalents()
{
    for (int n = 0; n < kDiagIonCount; ++n) {
        double& value = FDaten.Param[std::size_t(n)];
        if (value != kMissingMainCompound) value *= ParamTable()[std::size_t(n)].MmolFactor;
    }
}

// Runs only in state 1, where the score allows one missing compound or the pair Na and K, so the
// ion balance has a single unknown.
void TYClass_DiagParams::EstimateMissingMainCompound(const TPresence& Present, TDiagramInfoLog& Log)
{
    auto& p = FDaten.Param;
    for (int n : kEstimated) {
        if (!(p[std::size_t(n)] < 0)) continue;
        // The marker has to leave the sums before they are formed, or -999 would enter its own
        // estimate.
        p[std::size_t(n)] = 0;
        // With Na and K both missing, Na takes the whole gap. K becomes 0 here, which also keeps
        // its marker out of the cation sum and makes the loop pass over it later.
        if (n == dpNa && !Present[dpK]) p[dpK] = 0;
        double cations = 0;
        double anions = 0;
        IonSums(FDaten, Present[dpPH], cations, anions);
        double estimate = 0;
        // With 5 mmol(eq)/l of cations and 3.5 of known anions, a missing chloride becomes 1.5. K
        // missing alone keeps the estimate 0.
        if (IsAnion(n))
            estimate = cations - anions;
        else if (n != dpK)
            estimate = anions - cations;
        p[std::size_t(n)] = estimate;
        Log.subst_Hauptinhalt_plausi = true;
        Log.substituierter_Hauptinhalt = Present[dpNa] || Present[dpK] ? ShortName(n) : GetResString(8134);
        Log.subst_Hauptinhalt_wert = estimate;
        // A negative estimate means the known ions on that side already exceed the other side. No
        // concentration can close the balance, so the marker returns and the analysis stops being
        // evaluable.
        if (estimate < 0) {
            p[std::size_t(n)] = kMissingMainCompound;
            FDaten.Durchfuehrbarkeit = 0;
            Log.subst_Hauptinhalt_plausi = false;
        }
    }
}

// Needs Ca and Mg in mmol(eq)/l, of which one equals 2.8 German degrees. Ca 3 and Mg 1 give 11.2;
// against an analysed 10 the deviation is 0.12, above the allowed 0.05. The tests for values above
// 0 also keep markers and a zero divisor out.
void TYClass_DiagParams::CheckTotalHardness(TDiagramInfoLog& Log)
{
    const auto& p = FDaten.Param;
    Log.Gesamthaerte_plausi = true;
    if (!(p[dpCa] > 0 && p[dpMg] > 0 && p[dpGH] > 0)) return;
    const double d = ((p[dpCa] + p[dpMg]) * 2.8 - p[dpGH]) / p[dpGH];
    if (std::fabs(d) > 0.05) {
        Log.Gesamthaerte_plausi = false;
        Log.Gesamthaerte_fehler = d;
    }
}

bool TYClass_DiagParams::IonBalancePlausible(double TDS, double Fehler)
{
    // An error of 0.03 is plausible at a sum of 4 but not at 8.
    return std::fabs(Fehler) < (TDS < 5 ? 0.05 : 0.02);
}

void TYClass_DiagParams::CheckIonBalance(const TPresence& Present, TDiagramInfoLog& Log)
{
    double tds = 0;
    for (int n = 0; n < kDiagIonCount; ++n)
        tds += FDaten.Param[std::size_t(n)];
    FDaten.TDS = tds;
    if (FDaten.Durchfuehrbarkeit == 2) {
        double cations = 0;
        double anions = 0;
        IonSums(FDaten, Present[dpPH], cations, anions);
        // The difference is set against half the ion total: cations 5.2, anions 4.8 and a total of
        // 10 give 0.4 / 5 = 0.08. A positive error means a surplus of cations.
        const double error = (cations - anions) / (0.5 * tds);
        if (std::isfinite(error)) {
            FDaten.Fehler = error;
            FDaten.Plausibility = IonBalancePlausible(tds, error) ? 1 : 0;
        } else {
            // Every ion normalised to 0: no balance to judge.
            FDaten.Fehler = kMissingMainCompound;
            FDaten.Plausibility = 0;
        }
    } else if (FDaten.Durchfuehrbarkeit == 1) {
        // Once a compound has been estimated, the balance no longer tests the analysis, so no
        // error is reported.
        FDaten.Plausibility = 0;
        FDaten.Fehler = kMissingMainCompound;
    }
    Log.Ionenbilanzfehler = FDaten.Fehler;
    Log.Ionenbilanz_plausi = FDaten.Plausibility == 1;
}

// ---- The whole preparation -----------------------------------------------------------------------------

void TYClass_DiagParams::PrepareAnalysis(QStringList* Protocol, quint8 Mode, double& IBValue,
                                         bool UseIonBalance)
{
    TDiagramInfoLog log;
    TPresence present{};
    for (int n = 0; n < kDiagParamCount; ++n) {
        double& value = FDaten.Param[std::size_t(n)];
        value = FiniteOrZero(value);
        // Presence is recorded before any step changes a value, because the later steps write
        // estimates and markers into the same array. A measured 0 counts as absent.
        present[std::size_t(n)] = !SameFloatValue(value, 0);
    }
    const double ph = FDaten.Param[dpPH];
    present[dpPH] = ph > 0 && ph <= 14;
    FDaten.TDS = 0;
    FDaten.Fehler = 0;
    FDaten.Plausibility = 0;

    // Normalising and the carbonate formulas need mg/l, whereas the estimate, the hardness and the
    // balance need mmol(eq)/l, so the conversion has to stand between them.
    CheckCompleteness(present, log, UseIonBalance);
    ConvertToMilliEquivalents();
    // Taken back to mg/l before the estimate can replace HCO3. A carbonate filled in by the
    // substitution is included.
    log.HCO3_analysed = FDaten.Param[dpHCO3] / ParamTable()[dpHCO3].MmolFactor;
    log.CO3_analysed = FDaten.Param[dpCO3] / ParamTable()[dpCO3].MmolFactor;
    if (FDaten.Durchfuehrbarkeit == 1) EstimateMissingMainCompound(present, log);
    CheckTotalHardness(log);
    if (FDaten.Durchfuehrbarkeit > 0) CheckIonBalance(present, log);
    // Tested again after the estimate, which can itself withdraw the evaluability.
    if (FDaten.Durchfuehrbarkeit == 0) {
        FDaten.Fehler = kMissingMainCompound;
        FDaten.TDS = kMissingMainCompound;
        log.Ionenbilanzfehler = kMissingMainCompound;
        log.Ionenbilanz_plausi = false;
    }
    FLastInfoLog = log;
    if (Protocol) WriteProtocol(log, *Protocol, Mode);
    // Mode 0 leaves IBValue untouched. An error of 0.013 is returned as 1.3, and the marker is
    // passed on without the factor 100.
    if (Mode == 1 || Mode == 2)
        IBValue = FDaten.Fehler == kMissingMainCompound ? kMissingMainCompound : FDaten.Fehler * 100;
}
