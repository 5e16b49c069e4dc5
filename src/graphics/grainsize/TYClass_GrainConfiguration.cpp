/*
 * Builds, checks, loads and hands out the catalogue of grain-size data. The element classes set up
 * their items in InitProperties, the list classes choose their editing options in
 * GetCollectionClassInfo, and ClassIsValid reports a refusal by filling a TTY_ValidInfo with the
 * object and a message number. Loading runs from LoadConfigFile into the stream reader, which
 * parses into a separate catalogue and copies it over only on success. Callers share one instance
 * through QuarvoGrainConfiguration; creating it reads no file, so LoadConfigFile has to be called
 * before the catalogue holds configured data.
 */
#include "graphics/grainsize/TYClass_GrainConfiguration.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/TYClass_PolyPoints.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <exception>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_GrainConfFilter)
QUARVO_ITEMS_IMPL(TYClass_GrainConfFilter)
QUARVO_CLASS_IMPL(TYClass_GrainConfFilters)
QUARVO_ITEMS_IMPL(TYClass_GrainConfFilters)
QUARVO_CLASS_IMPL(TYClass_GrainConfFilterSet)
QUARVO_ITEMS_IMPL(TYClass_GrainConfFilterSet)
QUARVO_CLASS_IMPL(TYClass_GrainConfFilterSets)
QUARVO_ITEMS_IMPL(TYClass_GrainConfFilterSets)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometer)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometer)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometers)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometers)
QUARVO_CLASS_IMPL(TYClass_GrainConfDispersion)
QUARVO_ITEMS_IMPL(TYClass_GrainConfDispersion)
QUARVO_CLASS_IMPL(TYClass_GrainConfDispersions)
QUARVO_ITEMS_IMPL(TYClass_GrainConfDispersions)
QUARVO_CLASS_IMPL(TYClass_GrainConfIdentRange)
QUARVO_ITEMS_IMPL(TYClass_GrainConfIdentRange)
QUARVO_CLASS_IMPL(TYClass_GrainConfIdentRanges)
QUARVO_ITEMS_IMPL(TYClass_GrainConfIdentRanges)
QUARVO_CLASS_IMPL(TYClass_GrainConfIdent)
QUARVO_ITEMS_IMPL(TYClass_GrainConfIdent)
QUARVO_CLASS_IMPL(TYClass_GrainConfIdents)
QUARVO_ITEMS_IMPL(TYClass_GrainConfIdents)
QUARVO_CLASS_IMPL(TYClass_GrainConfCurvesAreas)
QUARVO_ITEMS_IMPL(TYClass_GrainConfCurvesAreas)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometerDefaultTime)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometerDefaultTime)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometerDefaultTimes)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometerDefaultTimes)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometerDefaultTimesSet)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometerDefaultTimesSet)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreometerDefaultTimesSets)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreometerDefaultTimesSets)
QUARVO_CLASS_IMPL(TYClass_GrainConfiguration)
QUARVO_ITEMS_IMPL(TYClass_GrainConfiguration)

namespace {

// Returns false so that a check can refuse and leave in one statement. It overwrites what an
// earlier refusal wrote, which is why the last failure counts in a check that carries on after the
// first.
bool Refuse(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo, quint16 AMessage)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = AClass;
    ValidInfo.ErrorNumber = AMessage;
    ValidInfo.ErrorMessage = GetResString(AMessage);
    return false;
}

QString NameOr(const QString& AName, quint16 AMessage)
{
    return AName.isEmpty() ? GetResString(AMessage) : AName;
}

// Assigns the frame option instead of adding to it, so it has to run after the inherited
// GetCollectionClassInfo.
void AllButtons(TCollectionOptions& CollectionOptions, bool AHint = true)
{
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
    if (AHint) CollectionOptions.HintRes = 3256;
}

}  // namespace

// ---- Sieves and sieve sets ------------------------------------------------------------------------------

void TYClass_GrainConfFilter::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfFilter::GetUserClassName() const
{
    return GetResString(5779);
}

// Sorting by this key puts equal diameters next to each other, which RemoveDuplicates needs to
// find them all.
TY_Variant TYClass_GrainConfFilter::GetSortValue() const
{
    return TY_Variant::Double(FilterDiameter());
}

void TYClass_GrainConfFilters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfFilters::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Once this has run, AddFilter adds to the sieve created here and does not replace it.
    if (Count() == 0) AddClassToCollection<TYClass_GrainConfFilter>();
}

void TYClass_GrainConfFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    // Keeps the editor to the same minimum that AfterCreateOrLoad establishes.
    CollectionOptions.MinItemCount = 1;
}

QString TYClass_GrainConfFilters::GetUserClassName() const
{
    return GetResString(5778);
}

TYClass_GrainConfFilter* TYClass_GrainConfFilters::AddFilter(double ADiameter)
{
    auto* filter = AddClassToCollection<TYClass_GrainConfFilter>();
    filter->SetFilterDiameter(ADiameter);
    return filter;
}

// Compares neighbours only, and exactly. 63, 31.5, 31.5, 16 loses the second 31.5, while 16, 8, 16
// keeps all three because the equal values are not adjacent.
void TYClass_GrainConfFilters::RemoveDuplicates()
{
    double last = -1;
    for (int i = 0; i < Count();) {
        TYClass_GrainConfFilter* filter = FilterAt(i);
        if (filter->FilterDiameter() == last) {
            // The next sieve moves into position i, so the index must stay where it is; advancing
            // it here would skip a sieve.
            FreeCollectionItem(filter);
            continue;
        }
        last = filter->FilterDiameter();
        ++i;
    }
}

void TYClass_GrainConfFilterSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfFilterSet::GetUserClassName() const
{
    return NameOr(FilterSetName(), 5777);
}

// Applies wherever the set is stored, unlike the hydrometer, dispersing agent and classification
// checks, which pass anything outside the configuration.
bool TYClass_GrainConfFilterSet::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (FilterSetName().isEmpty()) return Refuse(this, ValidInfo, 1643);
    return true;
}

void TYClass_GrainConfFilterSets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfFilterSets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtons(CollectionOptions);
}

QString TYClass_GrainConfFilterSets::GetUserClassName() const
{
    // The configuration holds two children of this same class, so only comparing the object itself
    // with KoehnSets tells them apart. Without a configuration above, the general caption is used.
    const auto* config =
        QuarvoCast<TYClass_GrainConfiguration>(GetParentClass(TYClass_GrainConfiguration::QClass));
    return config && config->KoehnSets() == this ? GetResString(5374) : GetResString(5776);
}

// ---- Hydrometers and dispersing agents ------------------------------------------------------------------

void TYClass_GrainConfAreometer::InitProperties()
{
    inherited::InitProperties();
    // 10 and 17 are the item numbers of Height1 and Height8 in the item list. The defaults are set
    // only for items this call created, so values that already exist are not overwritten. The
    // resulting range of 0.995 to 1.03 passes the range check in ClassIsValid.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(10)) SetHeight1(0.995);
    if (created.Created(17)) SetHeight8(1.03);
}

QString TYClass_GrainConfAreometer::GetUserClassName() const
{
    return NameOr(Name(), 5780);
}

bool TYClass_GrainConfAreometer::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // A hydrometer held elsewhere, such as one copied into an analysis, counts as valid even when
    // its name or dimensions are missing.
    if (!HasAsParent(TYClass_GrainConfiguration::QClass)) return true;
    if (HeightScale() == 0 || Volume() == 0 || CrossSectionSurface() == 0 || HeightBody() == 0)
        return Refuse(this, ValidInfo, 5791);
    if (Name().isEmpty()) return Refuse(this, ValidInfo, 1643);
    // Written as a negation so that a NaN is refused too. 1.03 - 0.995 = 0.035 passes; two equal
    // ends give 0 and are refused.
    if (!(Height8() - Height1() > 0)) return Refuse(this, ValidInfo, 5692);
    return true;
}

void TYClass_GrainConfAreometers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfAreometers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtons(CollectionOptions);
}

void TYClass_GrainConfDispersion::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfDispersion::GetUserClassName() const
{
    return NameOr(Name(), 5797);
}

// AValue is written only on success, so a caller's value survives a formula that fails.
bool TYClass_GrainConfDispersion::EvaluateAt(const QString& AFormula, double AT, double& AValue)
{
    // The dollar signs are escaped because a bare one is an end anchor in a regular expression.
    // Being static, the pattern is built once.
    static const QRegularExpression temperature(QStringLiteral("\\$T\\$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString formula = AFormula;
    // QString::number ignores the user's locale, so the decimal separator is a point everywhere.
    // At 20 degrees "$T$*2" becomes "20*2".
    formula.replace(temperature, QString::number(AT, 'g', 12));
    double value = 0;
    // A result that is infinite or NaN counts as a failure, so callers can compare the value
    // without further tests.
    if (!CalculateFormulaValue(formula, value) || !std::isfinite(value)) return false;
    AValue = value;
    return true;
}

QString TYClass_GrainConfDispersion::ViscosityWarning() const
{
    double eta = 0;
    // A formula that does not evaluate gives no warning here, because ClassIsValid has already
    // refused it with its own message.
    if (!EvaluateAt(Toughness(), 20, eta)) return QString();
    // Both limits are in Pa s and inclusive. Water at 20 degrees has about 0.001 and passes; the
    // same viscosity written in mPa s gives about 1 and is warned about. By Stokes' law the
    // diameter grows with the square root of the viscosity, so a factor of 1000 becomes 31.6 in
    // the diameter.
    if (eta >= 0.5e-3 && eta <= 2e-3) return QString();
    return QStringLiteral(
               "The viscosity at 20 °C is %1; it is expected in Pa·s (about 0.001). A value in mPa·s "
               "gives grain diameters 31.6 times too large.")
        .arg(QString::number(eta, 'g', 6));
}

bool TYClass_GrainConfDispersion::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (!HasAsParent(TYClass_GrainConfiguration::QClass)) return true;
    if (Name().isEmpty()) return Refuse(this, ValidInfo, 1643);
    // Only whether the formulas evaluate matters here; the numbers themselves are dropped. The
    // density has no range check.
    double value = 0;
    if (!EvaluateAt(Toughness(), 20, value)) return Refuse(this, ValidInfo, 5466);
    if (!EvaluateAt(Density(), 20, value)) return Refuse(this, ValidInfo, 5467);
    // Assigned on every pass that gets this far, so a corrected formula also clears an earlier
    // warning. IsValid is not touched, as the warning does not refuse the agent.
    ValidInfo.ErrorExtInfo = ViscosityWarning();
    return true;
}

void TYClass_GrainConfDispersions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfDispersions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtons(CollectionOptions);
}

// ---- Classification rules -------------------------------------------------------------------------------

void TYClass_GrainConfIdentRange::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfIdentRanges::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfIdentRanges::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // This range starts at 0 and has a short name, so it meets the rules of
    // TYClass_GrainConfIdent::ClassIsValid. A range added after it has to start at 0.002.
    if (Count() == 0) AddRange(0, 0.002, QStringLiteral("T"));
}

void TYClass_GrainConfIdentRanges::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 1;
}

// Takes the values unchecked; gaps, reversed limits and a missing short name are found later by
// the rule's ClassIsValid. The long name may stay empty.
TYClass_GrainConfIdentRange*
TYClass_GrainConfIdentRanges::AddRange(double AFrom, double ATo, const QString& AShort, const QString& AName)
{
    auto* range = AddClassToCollection<TYClass_GrainConfIdentRange>();
    range->SetFromV(AFrom);
    range->SetToV(ATo);
    range->SetNameShort(AShort);
    range->SetName(AName);
    return range;
}

void TYClass_GrainConfIdent::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfIdent::GetUserClassName() const
{
    return NameOr(Name(), 5336);
}

// Does not stop at the first bad range, and once valid is false nothing sets it back. With ranges
// 0 to 0.002, 0.002 to 0.063 and 0.06 to 2, the third fails with 5341 because 0.06 is not 0.063;
// if its short name is empty as well, 5340 is what remains in ValidInfo.
bool TYClass_GrainConfIdent::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (!HasAsParent(TYClass_GrainConfiguration::QClass)) return true;
    if (Name().isEmpty()) return Refuse(this, ValidInfo, 1643);
    bool valid = true;
    const TYClass_GrainConfIdentRanges* ranges = GrainConfIdentRanges();
    for (int i = 0; i < ranges->Count(); ++i) {
        const TYClass_GrainConfIdentRange* range = ranges->RangeAt(i);
        // The first range must start at 0 and each later one exactly where its predecessor ends.
        // The comparison has no tolerance, so both must hold the same number.
        const double previousTo = i == 0 ? 0 : ranges->RangeAt(i - 1)->ToV();
        // The negated comparisons also refuse NaN. A range whose two ends are equal is accepted.
        if (!(range->FromV() >= 0) || range->FromV() > 2147483647.0 || !(range->ToV() >= range->FromV()))
            valid = Refuse(this, ValidInfo, 5339);
        if (range->FromV() != previousTo) valid = Refuse(this, ValidInfo, 5341);
        if (range->NameShort().isEmpty()) valid = Refuse(this, ValidInfo, 5340);
    }
    return valid;
}

void TYClass_GrainConfIdents::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfIdents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtons(CollectionOptions);
}

QString TYClass_GrainConfIdents::GetUserClassName() const
{
    return GetResString(5335);
}

void TYClass_GrainConfCurvesAreas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfCurvesAreas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtons(CollectionOptions);
}

QString TYClass_GrainConfCurvesAreas::GetUserClassName() const
{
    return GetResString(5363);
}

// ---- Default reading times ------------------------------------------------------------------------------

void TYClass_GrainConfAreometerDefaultTime::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfAreometerDefaultTime::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // DateTimeValue is not among the items, so it has to be rebuilt from the four parts after a
    // load.
    DateTimeValue = ToDateTime();
}

TY_Variant TYClass_GrainConfAreometerDefaultTime::GetSortValue() const
{
    return TY_Variant::Double(ToDateTime());
}

// Each part is widened to 64 bits before it is multiplied: 30000 days are 2592000000 seconds, more
// than a 32-bit int holds. ToDateTime divides the sum by 86400, so 1 day and 6 hours are 108000
// seconds or 1.25 days.
qint64 TYClass_GrainConfAreometerDefaultTime::MakeSeconds() const
{
    return qint64(Seconds()) + qint64(Minutes()) * 60 + qint64(Hours()) * 3600 + qint64(Days()) * 86400;
}

void TYClass_GrainConfAreometerDefaultTime::CollectionItemToRecord(TYClass_Record& ARecord) const
{
    ARecord.SetValueInt(0, Days());
    ARecord.SetValueInt(1, Hours());
    ARecord.SetValueInt(2, Minutes());
    ARecord.SetValueInt(3, Seconds());
    // Computed afresh instead of taken from DateTimeValue, which the setters of the four parts do
    // not update.
    ARecord.SetValueReal(4, ToDateTime());
}

void TYClass_GrainConfAreometerDefaultTime::UpdateFromRecord(TYClass_Record& ARecord)
{
    // Drops any fraction and reads a value that is not finite as 0. A limit of 0 means no limit,
    // as for the days. An excess is cut and not carried over: 75 minutes become 59, not 1 hour and
    // 15 minutes. The cell is rewritten only when the limit applies.
    auto read = [&](int AField, int ALimit) {
        const double value = ARecord.GetValueRealZero(AField);
        int result = std::isfinite(value) ? int(std::trunc(value)) : 0;
        if (ALimit > 0 && result > ALimit) {
            result = ALimit;
            ARecord.SetValueInt(AField, result);
        }
        return result;
    };
    SetDays(read(0, 0));
    SetHours(read(1, 23));
    SetMinutes(read(2, 59));
    SetSeconds(read(3, 59));
    // Has to follow the four setters, because ToDateTime reads the parts they store.
    DateTimeValue = ToDateTime();
    ARecord.SetValueReal(4, DateTimeValue);
}

void TYClass_GrainConfAreometerDefaultTimes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfAreometerDefaultTimes::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (Count() == 0) AddClassToCollection<TYClass_GrainConfAreometerDefaultTime>();
}

void TYClass_GrainConfAreometerDefaultTimes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
}

// Does not cut the parts as UpdateFromRecord does: 90 minutes stay 90 and count as 5400 seconds.
TYClass_GrainConfAreometerDefaultTime*
TYClass_GrainConfAreometerDefaultTimes::AddTime(int ADays, int AHours, int AMinutes, int ASeconds)
{
    auto* time = AddClassToCollection<TYClass_GrainConfAreometerDefaultTime>();
    time->SetDays(ADays);
    time->SetHours(AHours);
    time->SetMinutes(AMinutes);
    time->SetSeconds(ASeconds);
    // The value set at creation predates the parts given here, so it is renewed once all four are
    // in place.
    time->DateTimeValue = time->ToDateTime();
    return time;
}

void TYClass_GrainConfAreometerDefaultTimesSet::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfAreometerDefaultTimesSet::GetUserClassName() const
{
    return NameOr(Name(), 5456);
}

bool TYClass_GrainConfAreometerDefaultTimesSet::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    const TYClass_GrainConfAreometerDefaultTimes* times = GrainConfAreometerDefaultTimes();
    // Compares total seconds, so 60 minutes equal 1 hour, and equal neighbours pass. 30, 60, 45
    // seconds is refused at the third time. An empty list or a single time has nothing to compare
    // and is valid.
    for (int i = 1; i < times->Count(); ++i)
        if (times->TimeAt(i)->MakeSeconds() < times->TimeAt(i - 1)->MakeSeconds())
            return Refuse(this, ValidInfo, 5446);
    return true;
}

void TYClass_GrainConfAreometerDefaultTimesSets::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfAreometerDefaultTimesSets::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
}

QString TYClass_GrainConfAreometerDefaultTimesSets::GetUserClassName() const
{
    return GetResString(5456);
}

// This check may change the data: it marks the first set when none is marked. An empty collection
// is left as it is.
bool TYClass_GrainConfAreometerDefaultTimesSets::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    Q_UNUSED(ValidInfo);
    if (Count() > 0 && !GetDefaultSet()) SetDefaultSet(0);
    return true;
}

// If several sets are marked, the first one counts.
TYClass_GrainConfAreometerDefaultTimesSet* TYClass_GrainConfAreometerDefaultTimesSets::GetDefaultSet() const
{
    for (int i = 0; i < Count(); ++i)
        if (SetAt(i)->IsDefault() == 1) return SetAt(i);
    return nullptr;
}

// Writes every set, so at most one mark remains. An index outside the list, such as -1, clears
// them all, and the next ClassIsValid then marks the first set again.
void TYClass_GrainConfAreometerDefaultTimesSets::SetDefaultSet(int AIndex)
{
    for (int i = 0; i < Count(); ++i)
        SetAt(i)->SetIsDefault(i == AIndex ? 1 : 0);
}

// ---- The catalogue --------------------------------------------------------------------------------------

void TYClass_GrainConfiguration::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfiguration::GetUserClassName() const
{
    return GetResString(5775);
}

// Although const, the call uses up the mutable flag. Asking for the identifier for any purpose
// other than saving would make the next save write the header.
void TYClass_GrainConfiguration::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    // Cleared before the flag is tested, so the early return hands out an empty identifier.
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    if (WithOutStreamVersion) {
        // Only the first save after a legacy load keeps the legacy form.
        WithOutStreamVersion = false;
        return;
    }
    Idf = QuarvoStmIdf(u"QUARVO-GRAINCONFIG");
}

void TYClass_GrainConfiguration::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    const TSTMIdf idf = QuarvoStmIdf(u"QUARVO-GRAINCONFIG");
    // Into a fresh catalogue first: a stream that fails leaves this one whole.
    auto fresh = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    // Remembered because each attempt below has to start at the same place, whatever the header
    // test or a failed attempt has consumed.
    const qint64 start = S.Position();
    bool legacy = false;
    if (S.HasCorrectHeader(idf)) {
        S.CheckStream(idf);
        // The header check moves the stream, so it is set back and the base loader reads from the
        // beginning, header included.
        S.SetPosition(start);
        // The qualified call picks the base loader; a plain virtual call would enter this override
        // again without end.
        fresh->TY_Quarvo::LoadQuarvoClassFromStream(S);
    } else {
        legacy = true;
        // A header-less stream has no header to consume: read it as a class
        // without one, with 8-bit strings.
        try {
            S.SetPosition(start);
            // Makes GetStmIdf of the fresh catalogue report no identifier, which matches a stream
            // without a header.
            fresh->WithOutStreamVersion = true;
            // Lives only until the end of the try block, so the second attempt in the handler no
            // longer runs under it.
            TStreamStringEncodingGuard eightBit(sse_SystemAnsi);
            fresh->TY_Quarvo::LoadQuarvoClassFromStream(S);
        } catch (...) {
            // The first save after a legacy load writes no header, but this
            // program's strings are wide: such a file is read wide, so that
            // it is not lost at the next start.
            std::exception_ptr first = std::current_exception();
            try {
                S.SetPosition(start);
                // Set again because a GetStmIdf call during the first attempt would have cleared
                // it.
                fresh->WithOutStreamVersion = true;
                fresh->TY_Quarvo::LoadQuarvoClassFromStream(S);
            } catch (...) {
                // When both readings fail, the caller gets the error of the 8-bit attempt, not
                // that of the fallback.
                std::rethrow_exception(first);
            }
        }
    }
    // Saved around AssignClass so that copying the fresh catalogue cannot change it; only
    // LoadConfigFile decides whether the file counts as loaded.
    const bool loadedFromFile = LoadedFromFile;
    AssignClass(fresh.get());
    LoadedFromFile = loadedFromFile;
    // Set last, after a successful load, so a failing stream does not alter the form of the next
    // save.
    WithOutStreamVersion = legacy;
}

void TYClass_GrainConfiguration::LoadConfigFile(const QString& AFileName)
{
    // After a successful load further calls do nothing, even with another file name.
    if (LoadedFromFile) return;
    QString fileName = AFileName;
    if (fileName.isEmpty()) {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (config) fileName = config->ConfigSystem()->QuarvoGrainConfFile();
    }
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return;
    LoadQuarvoClassFromFile(fileName, false);
    // Reached only when the load did not raise. After a missing or unreadable file the flag stays
    // false, so a later call tries again.
    LoadedFromFile = true;
}

namespace {

// A static inside a function is built at its first use, so the catalogue does not depend on the
// initialisation order of other global objects.
QuarvoPtr<TYClass_GrainConfiguration>& GlobalGrainConfiguration()
{
    static QuarvoPtr<TYClass_GrainConfiguration> configuration;
    return configuration;
}

}  // namespace

// The holder keeps ownership, so callers must not delete the pointer. A call after
// FreeQuarvoGrainConfiguration creates a new catalogue, which has to be loaded again.
TYClass_GrainConfiguration* QuarvoGrainConfiguration()
{
    QuarvoPtr<TYClass_GrainConfiguration>& configuration = GlobalGrainConfiguration();
    if (!configuration) configuration = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    return configuration.get();
}

// Pointers obtained earlier from QuarvoGrainConfiguration are invalid after this call. Calling it
// when no catalogue exists does nothing.
void FreeQuarvoGrainConfiguration()
{
    GlobalGrainConfiguration().reset();
}
