/*
 * Turns the masses retained on a stack of sieves into running sums and percentages, checks those
 * masses and derives a grain diameter from the fullest sieve. The results are stored in the sieve
 * entries: CalcDg refreshes them itself, while ClassIsValid reads the sums as they stand, so a
 * recalculation has to come first. The pre-sieving and the main analysis meet through their common
 * TYClass_GrainMain, where the pre-sieving scales the main result and triggers its recalculation.
 * The Koehn analysis has a simpler walk of its own, based on the net weight.
 */
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_GrainFilter)
QUARVO_ITEMS_IMPL(TYClass_GrainFilter)
QUARVO_CLASS_IMPL(TYClass_GrainFilters)
QUARVO_ITEMS_IMPL(TYClass_GrainFilters)
QUARVO_CLASS_IMPL(TYClass_GrainFilterSet)
QUARVO_ITEMS_IMPL(TYClass_GrainFilterSet)
QUARVO_CLASS_IMPL(TYClass_GrainFilterAnalysis)
QUARVO_ITEMS_IMPL(TYClass_GrainFilterAnalysis)
QUARVO_CLASS_IMPL(TYClass_GrainKoehnAnalysis)
QUARVO_ITEMS_IMPL(TYClass_GrainKoehnAnalysis)

void TYClass_GrainFilter::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TY_Variant TYClass_GrainFilter::GetSortValue() const
{
    return TY_Variant::Double(Diameter());
}

void TYClass_GrainFilters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 5778;
}

QString TYClass_GrainFilters::GetUserClassName() const
{
    return GetResString(5794);
}

// Sets the two input values; the sums and percentages of the entry are left to RecalcFilterData or
// Recalc.
TYClass_GrainFilter* TYClass_GrainFilters::AddFilter(double ADiameter, double ARemainder)
{
    auto* filter = AddClassToCollection<TYClass_GrainFilter>();
    filter->SetDiameter(ADiameter);
    filter->SetRemainder(ARemainder);
    return filter;
}

void TYClass_GrainFilterSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainFilterAnalysis::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(9)) SetLargestGrain(10000);
}

// Gives null for an analysis that has no TYClass_GrainMain above it, so callers test the result.
TYClass_GrainMain* TYClass_GrainFilterAnalysis::OwnerMain() const
{
    return QuarvoCast<TYClass_GrainMain>(GetParentClass(TYClass_GrainMain::QClass));
}

bool TYClass_GrainFilterAnalysis::IsPreSieveAnalysis() const
{
    const TYClass_GrainMain* main = OwnerMain();
    return main && main->PreFilterAnalysis() == this;
}

QString TYClass_GrainFilterAnalysis::GetUserClassName() const
{
    const TYClass_GrainMain* main = OwnerMain();
    return main && main->FilterAnalysis() == this ? GetResString(5794) : GetResString(5695);
}

// Walks the sieves in list order, which has to be coarse to fine. With a probe weight of 100 and
// masses 20, 30, 50 the sums are 20, 50, 100, the passing shares 80, 50, 0 and the single shares
// 20, 30, 50. With fewer than two sieves, or without a main analysis, the stored values stay as
// they are.
void TYClass_GrainFilterAnalysis::RecalcFilterData()
{
    const int count = FilterCount();
    TYClass_GrainMain* main = OwnerMain();
    if (count < 2 || !main || !main->FilterAnalysis()) return;
    const bool pre = IsPreSieveAnalysis();
    const TYClass_GrainFilterAnalysis* preSieving = main->PreFilterAnalysis();
    const bool scaled = main->PreSieve() && !pre && preSieving;
    // A fresh walk: a largest grain of an earlier set of masses must not
    // survive new masses in which every sieve retains something.
    SetLargestGrain(10000);
    // The analysis' own Remainder serves as the running sum, so without this reset a second call
    // would start from the old total.
    SetRemainder(0);
    const double probe = ProbeWeight();
    for (int i = 0; i < count; ++i) {
        TYClass_GrainFilter* filter = FilterAt(i);
        const double sum = filter->Remainder() + Remainder();
        filter->SetRemainderSum(sum);
        // Written as a negation so that a weight that is not a number also lands here, along with
        // zero and negative ones.
        if (!(probe > 0)) {
            filter->SetRemainderPercent(0);
            filter->SetPassPercent(0);
            filter->SetPassPercentAll(0);
            filter->SetSingleRemainderPercent(0);
        } else {
            filter->SetRemainderPercent(sum / probe * 100);
            filter->SetPassPercent(100 - filter->RemainderPercent());
            double all = filter->PassPercent();
            if (scaled) {
                const double preProbe = preSieving->ProbeWeight();
                // Relates the share to the whole sample: if 400 of 1000 went on from the
                // pre-sieving, a passing share of 80 becomes 32. With a pre-sieving weight of zero
                // the unscaled share is kept.
                if (preProbe != 0) all = preSieving->PortionWeight() / preProbe * filter->PassPercent();
            }
            filter->SetPassPercentAll(all);
            const double previous = i == 0 ? 100 : FilterAt(i - 1)->PassPercent();
            filter->SetSingleRemainderPercent(previous - filter->PassPercent());
        }
        // The last sieve with a zero sum wins: for sieves 8, 4, 2 with masses 0, 0, 5 the result
        // is 4. If the first sieve already retains something, 10000 stays.
        if (sum == 0) SetLargestGrain(filter->Diameter());
        SetRemainder(sum);
    }
    // This has to precede the call below, because the main analysis reads the portion weight of
    // the pre-sieving for its scaling.
    if (NetWeight() == ProbeWeight()) SetPortionWeight(FilterAt(count - 1)->Remainder());
    // The recursion ends after one step, since the main analysis is not the pre-sieving and so
    // does not get here with pre set.
    if (pre && main->FilterAnalysis() != this) main->FilterAnalysis()->RecalcFilterData();
}

bool TYClass_GrainFilterAnalysis::IsSieveSeriesPair(double ACoarser, double AFiner)
{
    if (!(AFiner > 0) || !(ACoarser > 0)) return false;
    const double ratio = ACoarser / AFiner;
    return ratio >= 1.9 && ratio <= 2.1;
}

double TYClass_GrainFilterAnalysis::CalcDg(const TGrainDgQuestion& AQuestion)
{
    RecalcFilterData();
    const int count = FilterCount();
    if (count < 2) return 0;
    // The pan pair is never tested: the pan has no mesh size.
    for (int i = 1; i < count; ++i) {
        const TYClass_GrainFilter* finer = FilterAt(i);
        if (i == count - 1 && finer->Diameter() == 0) break;
        if (IsSieveSeriesPair(FilterAt(i - 1)->Diameter(), finer->Diameter())) continue;
        // The question is put once, at the first pair that does not fit. A refusal, or no question
        // function at all, ends with 0.
        if (!AQuestion || !AQuestion(GetResString(2787), GetResString(5682))) return 0;
        break;
    }
    int best = -1;
    double bestShare = 0;
    // Starts at 1 because the result is the mean of a sieve and its coarser neighbour. On equal
    // shares the finer sieve wins: sieves 8, 4, 2, 0 with shares 10, 40, 40, 10 give (2 + 4) / 2 =
    // 3.
    for (int i = 1; i < count; ++i) {
        const double share = FilterAt(i)->SingleRemainderPercent();
        if (!(share >= 0)) continue;
        if (best < 0 || share >= bestShare) {
            best = i;
            bestShare = share;
        }
    }
    if (best < 0) return 0;
    return (FilterAt(best)->Diameter() + FilterAt(best - 1)->Diameter()) / 2;
}

// ValidInfo is written on a refusal and left untouched on success, so the return value decides.
bool TYClass_GrainFilterAnalysis::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    auto refuse = [&](quint16 AMessage) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = AMessage;
        ValidInfo.ErrorMessage = GetResString(AMessage);
        return false;
    };
    // Masses that are negative or no numbers are refused in every analysis:
    // they make the sums fall or exceed the initial weight.
    for (int i = 0; i < FilterCount(); ++i)
        if (!(FilterAt(i)->Remainder() >= 0)) return refuse(5354);
    if (!(NetWeight() >= 0) || !(ProbeWeight() >= 0)) return refuse(5353);
    const TYClass_GrainMain* main = OwnerMain();
    // The checks on the sums below apply to a sieve analysis with pre-sieving; the others are done
    // here.
    if (!main || main->AnalysisType() != an_Filter || !main->PreSieve()) return true;
    const int count = FilterCount();
    if (count == 0) return refuse(5367);
    for (int i = 0; i < count; ++i) {
        const TYClass_GrainFilter* filter = FilterAt(i);
        // A mass that is no number or negative cannot make the sums grow.
        if (!(filter->Remainder() >= 0)) return refuse(5354);
        const double sum = filter->RemainderSum();
        if (i > 0 && !(sum >= FilterAt(i - 1)->RemainderSum())) return refuse(5354);
    }
    if (!(FilterAt(count - 1)->RemainderSum() <= NetWeight())) return refuse(5353);
    return true;
}

void TYClass_GrainKoehnAnalysis::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainKoehnAnalysis::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // A percentage of 0 does not outlast creation or loading; it becomes 1.
    if (KoehnPercent() == 0) SetKoehnPercent(1);
}

QString TYClass_GrainKoehnAnalysis::GetUserClassName() const
{
    return GetResString(5369);
}

// Needs no owner and keeps its running sum in a local variable, so Remainder and the largest grain
// are not touched. With a net weight of 50, masses 10 and 15 give passing shares of 80 and 50.
void TYClass_GrainKoehnAnalysis::Recalc()
{
    const int count = FilterCount();
    if (count < 2) return;
    const double weight = NetWeight();
    double running = 0;
    for (int i = 0; i < count; ++i) {
        TYClass_GrainFilter* filter = FilterAt(i);
        const double sum = filter->Remainder() + running;
        filter->SetRemainderSum(sum);
        if (!(weight > 0)) {
            filter->SetRemainderPercent(0);
            filter->SetPassPercent(0);
            filter->SetPassPercentAll(0);
            filter->SetSingleRemainderPercent(0);
        } else {
            filter->SetRemainderPercent(sum / weight * 100);
            filter->SetPassPercent(100 - filter->RemainderPercent());
            filter->SetPassPercentAll(filter->PassPercent());
            const double previous = i == 0 ? 100 : FilterAt(i - 1)->PassPercent();
            filter->SetSingleRemainderPercent(previous - filter->PassPercent());
        }
        running = sum;
    }
}
