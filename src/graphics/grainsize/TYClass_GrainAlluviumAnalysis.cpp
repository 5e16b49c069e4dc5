/*
 * Evaluates the sedimentation part of a grain-size analysis: hydrometer readings of time, density
 * and temperature become grain diameters and passing percentages. Loading makes sure the
 * instrument has a range and gives an empty reading list its start entries; input is then clamped
 * to that range and checked for order. ReCalc does the evaluation, taking the diameter from the
 * immersion depth and the dispersing agent's formulas, and joins the result to the sieving in a
 * combined analysis. Problems collects the messages of one run, and a formula cache lives only as
 * long as that run.
 */
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/records/TY_Record.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_GrainAreometer)
QUARVO_ITEMS_IMPL(TYClass_GrainAreometer)
QUARVO_CLASS_IMPL(TYClass_GrainAreometers)
QUARVO_ITEMS_IMPL(TYClass_GrainAreometers)
QUARVO_CLASS_IMPL(TYClass_GrainAreometerSet)
QUARVO_ITEMS_IMPL(TYClass_GrainAreometerSet)
QUARVO_CLASS_IMPL(TYClass_GrainAlluviumConf)
QUARVO_ITEMS_IMPL(TYClass_GrainAlluviumConf)
QUARVO_CLASS_IMPL(TYClass_GrainAlluviumAnalysis)
QUARVO_ITEMS_IMPL(TYClass_GrainAlluviumAnalysis)

namespace {

// Marks a value that cannot be computed, where 0 would be read as a real result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rounded to the decimals with ties away from zero. A tie of the written
// value (1.005 to two decimals) is a hair below or above it in binary; a
// value within 1e-9 of a tie counts as the tie.
double RoundAway(double AValue, int ADecimals)
{
    const double factor = std::pow(10.0, ADecimals);
    const double scaled = AValue * factor;
    if (!std::isfinite(scaled)) return AValue;
    const double whole = std::trunc(scaled);
    const double tie = whole + std::copysign(0.5, scaled);
    // 1.005 times 100 is slightly below 100.5 in binary; it lies within the tolerance, so whole
    // 100 goes up to 101 and the result is 1.01. copysign does the same for negative values, away
    // from zero.
    if (std::abs(scaled - tie) <= 1e-9 * std::max(1.0, std::abs(scaled)))
        return (whole + std::copysign(1.0, scaled)) / factor;
    return std::round(scaled) / factor;
}

}  // namespace

void TYClass_GrainAreometer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainAreometer::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    UpdateRho();
}

void TYClass_GrainAreometer::UpdateRho()
{
    // R is the excess over the density 1 in thousandths: 25.4 gives 1.0254, rounded to 1.025. FRho
    // is derived, so whoever changes R has to bring it up to date.
    FRho = RoundAway((R() + 1000) / 1000, 3);
}

void TYClass_GrainAreometers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainAreometers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 5778;
    // A reading list is meant to hold at least one entry; AfterCreateOrLoad adds a blank one when
    // there are no default times.
    CollectionOptions.MinItemCount = 1;
}

QString TYClass_GrainAreometers::GetUserClassName() const
{
    return GetResString(5795);
}

TYClass_GrainAreometer* TYClass_GrainAreometers::AddReading(double ASeconds, double AR, double AT)
{
    auto* reading = AddClassToCollection<TYClass_GrainAreometer>();
    // TimeD is the time since the start as a fraction of a day: 120 seconds are 120 / 86400. The
    // clock time is not set here; ReCalcTime derives it from StartTime.
    reading->SetTimeD(ASeconds / 86400);
    reading->SetR(AR);
    reading->SetT(AT);
    reading->UpdateRho();
    return reading;
}

void TYClass_GrainAreometers::RemoveNullAremoeters()
{
    // Runs backwards, as freeing an entry shifts the ones behind it. The test looks at the clock
    // time, not at TimeD.
    for (int i = Count() - 1; i >= 0; --i)
        if (ReadingAt(i)->Time() == 0) FreeCollectionItem(ReadingAt(i));
}

void TYClass_GrainAreometerSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainAlluviumConf::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainAlluviumAnalysis::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults are written only for items that InitItems reports as created, so a value already
    // there is kept.
    if (created.Created(17)) SetStartTime(GrainNowWithoutSeconds());
    if (created.Created(19)) SetEqualDin(true);
}

void TYClass_GrainAlluviumAnalysis::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_GrainAreometers* readings = Readings();
    // Readings that exist are never touched; only an empty list is filled, from the default times
    // if a loaded configuration has a default set.
    if (readings->Count() == 0) {
        const TYClass_GrainConfiguration* config = QuarvoGrainConfiguration();
        const TYClass_GrainConfAreometerDefaultTimesSet* set =
            config && config->LoadedFromFile ? config->AreometerDefaultTimesSets()->GetDefaultSet() : nullptr;
        if (set) {
            const TYClass_GrainConfAreometerDefaultTimes* times = set->GrainConfAreometerDefaultTimes();
            for (int i = 0; i < times->Count(); ++i) {
                const double seconds = double(times->TimeAt(i)->MakeSeconds());
                TYClass_GrainAreometer* reading = readings->AddClassToCollection<TYClass_GrainAreometer>();
                reading->SetTimeD(seconds / 86400);
                reading->SetTime(StartTime() + seconds / 86400);
            }
        } else {
            readings->AddClassToCollection<TYClass_GrainAreometer>();
        }
    }
    TYClass_GrainConfAreometer* areometer = Areometer();
    // Equal limits, such as two zeros, would make the range zero and the depth formula divide by
    // it. The substitute is a density range, 0.995 to 1.03, or readings from -5 to 30.
    if (areometer->Height8() - areometer->Height1() == 0) {
        areometer->SetHeight1(0.995);
        areometer->SetHeight8(1.03);
    }
}

QString TYClass_GrainAlluviumAnalysis::GetUserClassName() const
{
    return GetResString(5795);
}

TYClass_GrainConfAreometer* TYClass_GrainAlluviumAnalysis::Areometer() const
{
    return AlluviumConf()->GrainConfAreometer();
}

TYClass_GrainConfDispersion* TYClass_GrainAlluviumAnalysis::Dispersion() const
{
    return AlluviumConf()->GrainConfDispersion();
}

TYClass_GrainMain* TYClass_GrainAlluviumAnalysis::OwnerMain() const
{
    // Null when the analysis does not sit below a main object, so callers test it.
    return QuarvoCast<TYClass_GrainMain>(GetParentClass(TYClass_GrainMain::QClass));
}

bool TYClass_GrainAlluviumAnalysis::IsCombined() const
{
    const TYClass_GrainMain* main = OwnerMain();
    return main && main->AnalysisType() == an_Combined;
}

bool TYClass_GrainAlluviumAnalysis::IsReadyForCalculation() const
{
    // Comparisons with NaN are false, so a NaN weight or density also counts as not ready.
    return Mu() > 0 && Md() > 0 && GrainDensity() > 0 && !Dispersion()->Name().isEmpty() &&
           !Areometer()->Name().isEmpty();
}

double TYClass_GrainAlluviumAnalysis::Ct(double AT)
{
    // The temperature correction of the reading, to two decimals. It is close to zero at 20; at 25
    // it is 3.3 - 0.78325 - 1.48845 = 1.0283, so 1.03.
    return RoundAway(0.00528 * AT * AT - 0.03133 * AT - 1.48845, 2);
}

double TYClass_GrainAlluviumAnalysis::CalcSquare(double AReading, double ACorrection) const
{
    if (Mu() == 0) return 0;
    // The passing in percent of the weight Mu: with Mu 20, a reading of 12 and a correction of 0.4
    // it is 5 * 12.4 = 62. The result is not limited to 0 to 100.
    return 100 / Mu() * (AReading + ACorrection);
}

void TYClass_GrainAlluviumAnalysis::ResetOldRange()
{
    TYClass_GrainConfAreometer* areometer = Areometer();
    // An upper limit from 8 up to but not including 9 marks the old kind of range, which is
    // replaced by densities. This changes the instrument itself, so it has to run before the
    // limits are read.
    if (std::trunc(areometer->Height8()) == 8) {
        areometer->SetHeight1(0.995);
        areometer->SetHeight8(1.03);
    }
}

bool TYClass_GrainAlluviumAnalysis::DispersionValues(double AT, double& AEta, double& ARhoW) const
{
    if (FUseFormulaCache)
        for (const TFormulaValues& v : FFormulaCache)
            if (v.T == AT) {
                AEta = v.Eta;
                ARhoW = v.RhoW;
                return v.Valid;
            }
    const TYClass_GrainConfDispersion* dispersion = Dispersion();
    // The density formula is evaluated only if the toughness formula succeeded. A failure is
    // cached too, so a broken formula is tried once per temperature.
    const bool valid = TYClass_GrainConfDispersion::EvaluateAt(dispersion->Toughness(), AT, AEta) &&
                       TYClass_GrainConfDispersion::EvaluateAt(dispersion->Density(), AT, ARhoW);
    if (FUseFormulaCache) FFormulaCache.push_back({AT, AEta, ARhoW, valid});
    return valid;
}

double TYClass_GrainAlluviumAnalysis::ImmersionDepth(double ACorrectedReading)
{
    TYClass_GrainConfAreometer* areometer = Areometer();
    // Without a volume the depth is 0, which CalcDiameter turns into a diameter of 0.
    if (!(areometer->Volume() > 0)) return 0;
    ResetOldRange();
    double delta = areometer->Height8() - areometer->Height1();
    if (!(delta > 0)) throw EQuarvoError::CreateRes(5692);
    double lower = 0;
    // A range narrower than 1 is given in densities and is converted to reading units: 0.995 to
    // 1.03 becomes a delta of 35 with the lower end at -5.
    if (delta < 1) {
        delta *= 1000;
        lower = (areometer->Height1() - 1) * 1000;
    }
    if (areometer->CrossSectionSurface() == 0) {
        Problems << QStringLiteral(
            "The hydrometer has no cross-section of the cylinder; no immersion depth.");
        return kNaN;
    }
    // The higher the reading, the shallower the depth: with the range -5 to 30, a reading of 30
    // adds nothing of HeightScale, 12.5 adds half and -5 all of it. The last term is half the body
    // height less half the height the volume fills in the cylinder.
    const double h = areometer->Scale() +
                     areometer->HeightScale() * (1 - (ACorrectedReading - lower) / delta) +
                     0.5 * (areometer->HeightBody() - areometer->Volume() / areometer->CrossSectionSurface());
    if (h < 0) {
        Problems << QStringLiteral("The immersion depth of the reading %1 is negative.")
                        .arg(GrainFormatGeneral(ACorrectedReading));
        return kNaN;
    }
    return h;
}

double TYClass_GrainAlluviumAnalysis::CalcDiameter(const TYClass_GrainAreometer& AReading)
{
    // Only the fixed correction enters the depth; the temperature correction Ct acts on the
    // passing alone.
    const double corrected = AReading.R() + Areometer()->FullKorr();
    double eta = 0;
    double rhoW = 0;
    if (!DispersionValues(AReading.T(), eta, rhoW)) return 0;
    const double h = ImmersionDepth(corrected);
    if (!std::isfinite(h)) return 0;
    const double difference = GrainDensity() - rhoW;
    const double t = AReading.Seconds();
    // These tests keep the root and the divisions defined and also catch NaN. A diameter that
    // cannot be computed is 0.
    if (!(difference > 0) || h == 0 || !(t > 0)) return 0;
    // Stokes' law: with eta 0.001, a density difference of 1.65, depth 15 and 60 seconds the root
    // of 0.00278 gives about 0.0527. Four times the time halves the diameter.
    const double d = std::sqrt(18.35 * eta / difference * h / t);
    return std::isfinite(d) ? d : 0;
}

void TYClass_GrainAlluviumAnalysis::ReCalc()
{
    // Cleared before the readiness test, so messages of an earlier run vanish even when nothing is
    // computed.
    Problems.clear();
    if (!IsReadyForCalculation()) return;
    // Computed into plain values first and written only at the end: 5692 in
    // the middle must not leave half the readings new and half old.
    struct TResult {
        // Stays false for an incomplete reading, which then keeps its stored values.
        bool Computed = false;
        double Diameter = 0, Pass = 0, PassAll = 0, Single = 0;
    };
    const int count = ReadingCount();
    std::vector<TResult> results(size_t(std::max(count, 0)));
    // The passing of a neighbour: the new one if this run computed it, else the one stored in the
    // reading.
    auto passOf = [&](int AIndex) {
        return results[size_t(AIndex)].Computed ? results[size_t(AIndex)].Pass
                                                : ReadingAt(AIndex)->PassPercent();
    };
    const TYClass_GrainMain* main = OwnerMain();
    const bool combined = IsCombined();
    const TYClass_GrainFilterAnalysis* sieving = main ? main->FilterAnalysis() : nullptr;
    const TYClass_GrainFilterAnalysis* preSieving = main ? main->PreFilterAnalysis() : nullptr;
    // The last entry is the pan, so the finest real sieve is the one before it: with 13 sieves and
    // the pan, index 12.
    const TYClass_GrainFilter* finest =
        sieving && sieving->FilterCount() >= 2 ? sieving->FilterAt(sieving->FilterCount() - 2) : nullptr;
    const double fullKorr = Areometer()->FullKorr();
    // The formulas of the dispersing agent, once per temperature.
    FFormulaCache.clear();
    struct TCacheScope {
        TYClass_GrainAlluviumAnalysis& Analysis;
        // Runs on a thrown 5692 as well; otherwise later calls would still take values from this
        // run's cache.
        ~TCacheScope()
        {
            Analysis.FUseFormulaCache = false;
            Analysis.FFormulaCache.clear();
        }
    } scope{*this};
    FUseFormulaCache = true;
    double p0 = kNaN;
    double p0all = kNaN;
    for (int i = 0; i < count; ++i) {
        const TYClass_GrainAreometer* reading = ReadingAt(i);
        if (!(reading->TimeD() > 0) || !(reading->R() > 0) || !(reading->T() > 0)) continue;
        TResult& r = results[size_t(i)];
        r.Computed = true;
        r.Diameter = CalcDiameter(*reading);
        r.Pass = CalcSquare(reading->R() + fullKorr, Ct(reading->T()));
        double all = r.Pass;
        if (combined) {
            // One sample for both parts: the computed value already refers to the whole, and
            // dividing by the portion's share gives the passing within the portion. With 200 of
            // 1000 the share is 0.2, so 12 overall becomes 60.
            if (SingleProbe() == 1) {
                all = r.Pass;
                if (sieving && sieving->ProbeWeight() != 0) {
                    const double share = sieving->PortionWeight() / sieving->ProbeWeight();
                    if (share != 0) {
                        r.Pass = all / share;
                    } else {
                        Problems << QStringLiteral(
                            "The sieving has no portion weight; no passing of the reading.");
                        r.Pass = kNaN;
                    }
                }
            } else if (!finest) {
                all = kNaN;
            } else if (EqualDin()) {
                // If the finest sieve passes 40 percent, a passing of 50 within the fine part is
                // 20 of the whole.
                all = finest->PassPercent() / 100 * r.Pass;
            } else {
                // The first computed reading is the anchor and is set equal to the finest sieve's
                // passing. If reading 0 was skipped, p0 is still NaN and the next complete one
                // takes its place.
                if (i == 0 || !std::isfinite(p0)) {
                    p0 = r.Pass;
                    p0all = finest->PassPercent();
                }
                if (p0 == 0) {
                    Problems << QStringLiteral(
                        "The first reading has no passing; the curve cannot be joined.");
                    all = kNaN;
                } else {
                    // Later readings fall in proportion from the anchor: with p0 80 and p0all 40,
                    // a passing of 60 gives 40 - 20 * 0.5 = 30.
                    all = p0all - (p0 - r.Pass) * (p0all / p0);
                }
            }
            // A pre-sieving reduces the overall value once more by its own share: 900 of 1000
            // turns 20 into 18.
            if (main && main->PreSieve() && preSieving && preSieving->ProbeWeight() != 0)
                all = preSieving->PortionWeight() / preSieving->ProbeWeight() * all;
        }
        r.PassAll = all;
        // The drop from the reading before, with 100 ahead of the first: passings of 80 and 65
        // give 20 and 15.
        r.Single = (i == 0 ? 100 : passOf(i - 1)) - r.Pass;
    }
    // Everything computed: the readings take the new values.
    for (int i = 0; i < count; ++i) {
        const TResult& r = results[size_t(i)];
        if (!r.Computed) continue;
        TYClass_GrainAreometer* reading = ReadingAt(i);
        reading->SetDiameter(r.Diameter);
        reading->SetPassPercent(r.Pass);
        reading->SetPassPercentAll(r.PassAll);
        reading->SetSingleRemainderPercent(r.Single);
    }
}

void TYClass_GrainAlluviumAnalysis::ReCalcTime()
{
    // TimeD is the basis and the clock time follows from it, so this has to run after a change of
    // StartTime or TimeD.
    for (int i = 0; i < ReadingCount(); ++i)
        ReadingAt(i)->SetTime(ReadingAt(i)->TimeD() + StartTime());
}

void TYClass_GrainAlluviumAnalysis::CollectionItemToRecord(const TYClass_GrainAreometer& AReading,
                                                           TYClass_Record& ARecord) const
{
    const double korr = Areometer()->FullKorr();
    const double ct = Ct(AReading.T());
    ARecord.SetValueTimeStamp(0, AReading.Time());
    // Taken from the clock times, not from TimeD, so both have to agree. Rounding removes the
    // binary noise of day fractions.
    const double seconds = (AReading.Time() - StartTime()) * 86400;
    ARecord.SetValue(1, std::isfinite(seconds) ? QString::number(std::llround(seconds)) : QString());
    ARecord.SetValueReal(2, AReading.FRho);
    ARecord.SetValueReal(3, AReading.R());
    ARecord.SetValueReal(4, AReading.R() + korr);
    ARecord.SetValueReal(5, AReading.Diameter());
    ARecord.SetValueReal(6, AReading.T());
    ARecord.SetValueReal(7, ct);
    // The fully corrected reading that ReCalc scales by 100 / Mu: R 20 with a fixed correction of
    // 0.5 at temperature 25 shows 21.53.
    ARecord.SetValueReal(8, AReading.R() + korr + ct);
    ARecord.SetValueReal(9, AReading.PassPercent());
    ARecord.SetValueReal(10, AReading.PassPercentAll());
}

bool TYClass_GrainAlluviumAnalysis::CheckinputAreometerReading(TYClass_GrainAreometer& AReading)
{
    TYClass_GrainConfAreometer* areometer = Areometer();
    if (!areometer) return true;
    ResetOldRange();
    const double h1 = areometer->Height1();
    const double h8 = areometer->Height8();
    // The limits are densities here, so the rounded FRho is compared: with the limit 1.03, R 30.4
    // gives 1.030 and is accepted, while 31 is cut back to about 30. False tells the caller that
    // the reading was changed.
    if (h8 < 2) {
        AReading.UpdateRho();
        if (AReading.FRho > h8) {
            AReading.FRho = h8;
            AReading.SetR((h8 - 1) * 1000);
            return false;
        }
        if (AReading.FRho < h1) {
            AReading.FRho = h1;
            AReading.SetR((h1 - 1) * 1000);
            return false;
        }
        return true;
    }
    const double delta = h8 - h1;
    if (!(delta > 0)) throw EQuarvoError::CreateRes(5692);
    double lower = h1;
    double upper = h8;
    if (delta < 1) {
        lower = (h1 - 1) * 1000;
        upper = (h8 - 1) * 1000;
    }
    if (AReading.R() > upper || AReading.R() < lower) {
        AReading.SetR(AReading.R() > upper ? upper : lower);
        // R was cut, so the density derived from it has to follow.
        AReading.UpdateRho();
        return false;
    }
    return true;
}

bool TYClass_GrainAlluviumAnalysis::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    const TYClass_GrainMain* main = OwnerMain();
    // Without a sedimentation in use there is nothing to check, and incomplete data must not block
    // the analysis.
    if (!main || main->AnalysisType() == an_Filter || main->AnalysisType() == an_None || main->Koehn() == 1)
        return true;
    // Fills in the refusal and returns false, so the first failed test ends the check.
    auto refuse = [&](quint16 AMessage) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = AMessage;
        ValidInfo.ErrorMessage = GetResString(AMessage);
        return false;
    };
    if (Dispersion()->Name().isEmpty()) return refuse(5465);
    if (Areometer()->Name().isEmpty()) return refuse(5366);
    if (GrainDensity() == 0 || !std::isfinite(GrainDensity())) return refuse(5333);
    // The negated form refuses NaN as well as negative weights. Zero is accepted here, but ReCalc
    // leaves the readings alone until both are positive.
    if (!(Md() >= 0) || !(Mu() >= 0)) return refuse(5430);
    for (int i = 0; i < ReadingCount(); ++i) {
        const TYClass_GrainAreometer* reading = ReadingAt(i);
        const double previous = i == 0 ? 0 : ReadingAt(i - 1)->TimeD();
        // Times have to rise strictly, starting above 0, so two readings at the same time are
        // refused.
        if (!(reading->TimeD() > previous)) return refuse(5331);
        // The suspension only gets thinner as grains settle, so R may stay equal but not rise.
        if (i > 0 && !(reading->R() <= ReadingAt(i - 1)->R())) return refuse(5332);
    }
    return true;
}
