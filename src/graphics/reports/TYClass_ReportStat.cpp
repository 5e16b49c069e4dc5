/*
 * Collects the values of each statistic parameter from the rows of a table and appends one result
 * row per parameter and time period. For a run, PrepareStatisticFields adds the columns and
 * returns the index of the first calculated one, PrepareStatParams maps the parameters to fields,
 * AppendValuesFromTable gathers the values and WriteResults groups and writes them. Values stay in
 * the parameters until ClearParameterRunTimeValues, so several tables can be gathered into one
 * result. Manual and generated parameters live in two lists, and GetParams decides which one all
 * these steps use. The end of the code holds the settings and the date selection of the year
 * statistics.
 */
#include "graphics/reports/TYClass_ReportStat.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/Quarvo_ReportParameters.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/queries/object/TYClass_Selector.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_ReportStatParam)
QUARVO_ITEMS_IMPL(TYClass_ReportStatParam)
QUARVO_CLASS_IMPL(TYClass_ReportStatParams)
QUARVO_ITEMS_IMPL(TYClass_ReportStatParams)
QUARVO_CLASS_IMPL(TYClass_ReportStatAutoParams)
QUARVO_ITEMS_IMPL(TYClass_ReportStatAutoParams)
QUARVO_CLASS_IMPL(TYClass_ReportStatBlankDataOption)
QUARVO_ITEMS_IMPL(TYClass_ReportStatBlankDataOption)
QUARVO_CLASS_IMPL(TYFrame_ReportStatLocData)
QUARVO_CLASS_IMPL(TYClass_ReportStat)
QUARVO_ITEMS_IMPL(TYClass_ReportStat)
QUARVO_CLASS_IMPL(TYClass_ReportYearStatConfig)
QUARVO_ITEMS_IMPL(TYClass_ReportYearStatConfig)
QUARVO_CLASS_IMPL(TYClass_ReportYearStat)
QUARVO_ITEMS_IMPL(TYClass_ReportYearStat)

const TLVCalcField kReportStatCalcFields[kReportStatCalcFieldCount] = {
    {"%MESPARAMLONG", "C", 80, 0, "", 3712},        {"%MESPARAMSHORT", "C", 80, 0, "", 3713},
    {"%MESPARAMUNIT", "C", 80, 0, "", 7090},        {"%MESPARAMCOUNT", "N", 20, 0, "", 4843},
    {"%MESPARAMMID", "N", 20, 4, "", 6149},         {"%MESPARAMMAX", "N", 20, 4, "", 6148},
    {"%MESPARAMMIN", "N", 20, 4, "", 6152},         {"%MESPARAMYEAR", "C", 20, 0, "", 3724},
    {"%MESPARAMMONTH", "C", 20, 0, "", 6585},       {"%MESPARAMCOUNTNN", "N", 20, 0, "", 3725},
    {"%MESPARAMCOUNTNB", "N", 20, 0, "", 3726},     {"%MESPARAMCOUNTUN", "N", 20, 0, "", 3727},
    {"%MESPARAMMEDIAN", "N", 20, 4, "", 6150},      {"%MESPARAMSTDDEV", "N", 20, 4, "", 3728},
    {"%MESPARAMVARIANCE", "N", 20, 4, "", 6164},    {"%MESPARAMSUM", "N", 20, 4, "", 6695},
    {"%MESPARAMFIRST", "N", 20, 4, "", 7415},       {"%MESPARAMFIRSTDATE", "D", 10, 0, "", 3529},
    {"%MESPARAMLAST", "N", 20, 4, "", 7416},        {"%MESPARAMLASTDATE", "D", 10, 0, "", 3530},
    {"%MESPARAMMINIMUMDATE", "D", 10, 0, "", 3531}, {"%MESPARAMMAXIMUMDATE", "D", 10, 0, "", 3532},
    {"%MESPARAMCOUNTALL", "N", 20, 0, "", 4844},    {"%MESPARAMWEIGHTEDAVERAGE", "N", 20, 4, "", 4849},
};

namespace {

// Stands for a missing value and for a variance that is not defined.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first day of the date's period.
double PeriodDate(double ADateTime, TMESTimePeriod APeriod)
{
    // For 17 May 2021 the two monthly periods give 1 May 2021 and the annual one 1 January 2021.
    // Without a period all dates give the same day, so all values fall into one group. A date that
    // cannot be decoded gives 0.
    int year = 1, month = 1, day = 1;
    double date = 0;
    switch (APeriod) {
    case repStat_none: TryEncodeDate(1, 1, 1, date); return date;
    case repStat_monthly:
    case repStat_MonthYear:
        if (TryDecodeDate(ADateTime, year, month, day)) TryEncodeDate(year, month, 1, date);
        return date;
    case repStat_annually:
        if (TryDecodeDate(ADateTime, year, month, day)) TryEncodeDate(year, 1, 1, date);
        return date;
    }
    return date;
}

int YearOf(double ADate)
{
    int year = 0, month = 0, day = 0;
    TryDecodeDate(ADate, year, month, day);
    return year;
}

// Names of a list, once each.
void AddStatNameOnce(QStringList& AList, const QString& AText)
{
    // The comparison is case-sensitive, and the list keeps the order in which the names first came
    // up.
    if (!AText.isEmpty() && !AList.contains(AText)) AList << AText;
}

// Sorts by the translated caption, so the order in the tree depends on the language and differs
// from the order of the columns. The stable sort leaves equal captions in the order of the array.
void AddCalcFieldsToTree(TYClass_QuarvoTree& ATree, TYClass_QuarvoTreeNode* ARoot,
                         const TLVCalcField* AFields, int ACount)
{
    std::vector<std::pair<QString, QString>> results;
    for (int i = 0; i < ACount; ++i)
        results.emplace_back(GetResString(AFields[i].Caption), QString::fromLatin1(AFields[i].Name));
    std::stable_sort(results.begin(), results.end(), [](const auto& A, const auto& B) {
        return A.first.compare(B.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [caption, name] : results)
        ATree.AddNameDescriptorNode(ARoot, caption, name, 46, nullptr);
}

}  // namespace

// ---- Values -----------------------------------------------------------------------------------------

void TSortedDateTimeValues::Insert(const TValObj& AValue)
{
    // The list stays sorted by Key with every insert, which the binary search relies on. An equal
    // key goes behind those already there: 2 put into 1, 2, 2, 3 lands before the 3, so equal
    // values keep the order in which they arrived.
    const double key = Key(AValue);
    const auto at = std::upper_bound(FItems.begin(), FItems.end(), key,
                                     [this](double K, const TValObj& V) { return K < Key(V); });
    FItems.insert(at, AValue);
}

// Decides whether a value takes part in the calculation. With negatives not allowed and a factor
// of 0.5, -0.2 becomes 0.1 and counts as normal; without the factor it stays -0.2, is not normal,
// and is later counted as below the limit.
TValObj ReportStatValue(double AValue, bool AAllowNegative, bool AUseDetectionLimitFactor, double AFactor)
{
    TValObj value;
    value.Wert = AValue;
    // Has to come before the next line, which would mark NaN as a normal value wherever negative
    // values are allowed.
    if (std::isnan(AValue)) return value;
    value.IsNormalValue = AAllowNegative || AValue >= 0;
    // A blank is never scaled: only a finite value below the detection
    // limit stands for a measured size.
    if (AUseDetectionLimitFactor && !value.IsNormalValue && std::isfinite(AValue) && AValue != 0 &&
        !IsFieldNoDataMarker(AValue)) {
        value.Wert = AFactor * std::fabs(AValue);
        value.IsNormalValue = true;
    }
    return value;
}

// Splits the group in one pass into normal values and counters, then calculates from the normal
// values alone. values and dates run in parallel, so an index into one is valid for the other.
TReportStatGroupResult CalculateReportStatGroup(const std::vector<TValObj>& AGroup)
{
    TReportStatGroupResult result;
    TYD_ValueArray values, dates;
    // Each value adds to exactly one of the four kinds, so CountAll is always the sum of
    // CountNormal, CountNotDetectable, CountNotDefinable and CountUnderLimit.
    for (const TValObj& v : AGroup) {
        ++result.CountAll;
        if (v.IsNormalValue) {
            values.push_back(v.Wert);
            dates.push_back(v.OriDT);
        } else if (v.Wert == -99) {
            ++result.CountNotDetectable;
        } else if (v.Wert == -88) {
            ++result.CountNotDefinable;
        } else {
            ++result.CountUnderLimit;
        }
    }
    const size_t n = values.size();
    result.CountNormal = int(n);
    // Without a normal value just the counters are filled. The code below relies on at least one
    // element, as it reads index 0 for the minimum and the maximum.
    if (n == 0) return result;

    // Summed in long double and narrowed at the end. A sum beyond the range of double becomes
    // infinite there and sets SumFailed, while the mean is taken from the sum before it is
    // narrowed.
    long double sum = 0;
    size_t minAt = 0, maxAt = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += values[i];
        // Strictly smaller or larger, so of several equal extremes the first one gives the date.
        // As the caller sorts the group by time, that is the earliest.
        if (values[i] < values[minAt]) minAt = i;
        if (values[i] > values[maxAt]) maxAt = i;
    }
    result.Sum = double(sum);
    result.SumFailed = !std::isfinite(result.Sum);
    result.Mean = double(sum / (long double)n);
    result.Min = values[minAt];
    result.MinDate = dates[minAt];
    result.Max = values[maxAt];
    result.MaxDate = dates[maxAt];

    // Sorts a copy, because the weighted mean below still needs each value at the index of its
    // date. For 1, 3, 5, 9 the median is (3 + 5) / 2 = 4; for three values it is the one at index
    // 1.
    TYD_ValueArray sorted = values;
    std::sort(sorted.begin(), sorted.end());
    result.Median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;

    // The variance divides by n - 1, so a single value has none: it gets NaN, which is not marked
    // as failed. For 2, 4, 6 the mean is 4, the squares add up to 8, the variance is 4 and the
    // deviation 2.
    if (n < 2) {
        result.Variance = kNaN;
        result.StdDev = kNaN;
    } else {
        const long double mean = sum / (long double)n;
        long double squares = 0;
        for (double v : values)
            squares += (v - mean) * (v - mean);
        result.Variance = double(squares / (long double)(n - 1));
        result.StdDev = std::sqrt(result.Variance);
        result.VarianceFailed = !std::isfinite(result.Variance);
    }

    // The weighted mean can throw or come out infinite. In both cases this one figure is marked as
    // failed and the others keep their results.
    try {
        result.WeightedMean = double(WeightedAverageOverX(values, dates, int(n)));
        result.WeightedMeanFailed = !std::isfinite(result.WeightedMean);
    } catch (const std::exception&) {
        result.WeightedMeanFailed = true;
    }
    return result;
}

// Writes a value that is not normal in readable form: -0.5 with two decimals becomes "<0.50", -99
// and -88 get their own texts, and zero or a non-finite value gives an empty text. A normal
// negative value keeps its minus sign.
QString ReportStatValueText(const TValObj& AValue, int ADecimals)
{
    const QChar separator = QuarvoFormatSettings().DecimalSeparator;
    auto fixed = [&](double V) {
        return FloatToStrFixedPoint(ADecimals, V).replace(QLatin1Char('.'), separator);
    };
    if (AValue.IsNormalValue) return fixed(AValue.Wert);
    if (AValue.Wert == -99) return GetResString(6773);
    if (AValue.Wert == -88) return GetResString(6771);
    if (AValue.Wert == 0 || !std::isfinite(AValue.Wert)) return QString();
    return fixed(AValue.Wert).replace(QLatin1Char('-'), QLatin1Char('<'));
}

// ---- Parameter --------------------------------------------------------------------------------------

void TYClass_ReportStatParam::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when the item has just been created, so a factor that was loaded is
    // not overwritten.
    if (InitItems(QItems).Created(3)) SetDetectionLimitFactor(0.5);
    SetHelpClassID(886);
}

// The mapping and the collected values belong to a run, so a parameter starts without them after a
// load just as after its creation.
void TYClass_ReportStatParam::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    ClearStatValues();
}

QString TYClass_ReportStatParam::GetUserClassName() const
{
    return ParameterName().isEmpty() ? GetResString(6157) : GetUIMesParamName();
}

QString TYClass_ReportStatParam::GetUIMesParamName() const
{
    return ReportParameterUIName(*this, ParameterName());
}

// Resets the mapping and drops the collected values; -1 means that there is no such field.
// PrepareStatParam resets the three indexes too but keeps the values, so only this method starts a
// new collection.
void TYClass_ReportStatParam::ClearStatValues()
{
    FFldNrInSummTab = -1;
    FFldNrDate = -1;
    FFldNrTime = -1;
    FFldDisplayDecimals = 2;
    FFldAllowNegative = false;
    FFldLong.clear();
    FFldName.clear();
    FFldUnit.clear();
    FValueColl.Clear();
}

void TYClass_ReportStatParam::PrepareStatParam(const TYClass_FieldDefs& AFields)
{
    // Mapped anew for each source: an index of the source before never
    // reads another table's field. The collected values stay.
    FFldNrInSummTab = -1;
    FFldNrDate = -1;
    FFldNrTime = -1;
    const QString name = ParameterName();
    const int index = name.isEmpty() ? -1 : AFields.FindFieldIndex(name);
    // A parameter the table does not have stays at -1 and is passed over when values are collected
    // and results are written. This is no error, as the tables of a run may have different fields.
    if (index < 0) return;
    const TYClass_FieldDef* field = AFields.Field(index);
    if (!field) return;
    FFldNrInSummTab = index;
    FFldAllowNegative = field->MesParamNegativeAllowed();
    FFldDisplayDecimals = AFields.GetLayoutUnitSystemDisplayDecimals(index);
    FFldLong = field->Field_Long();
    // For "LAB:PH" the short name is PH and the type LAB, so the date and time are looked up as
    // "LAB:SMPDATE" and "LAB:SMPTIME". Either may be missing: its index is then negative.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    FFldName = colon < 0 ? name : name.mid(colon + 1);
    FFldUnit = field->Field_Unit();
    const QString type = colon < 0 ? QString() : name.left(colon);
    FFldNrDate = AFields.FindFieldIndex(type + QStringLiteral(":SMPDATE"));
    FFldNrTime = AFields.FindFieldIndex(type + QStringLiteral(":SMPTIME"));
}

// Returns 0 when there is no date field or the stamp is not finite, so callers can compare and
// sort the result without meeting NaN. Without a time field the date alone counts.
double TYClass_ReportStatParam::RecordTimeStamp(const TYClass_Record& ARecord) const
{
    if (FFldNrDate < 0) return 0;
    const double stamp = FFldNrTime >= 0 ? ARecord.GetValueTimeStamp(FFldNrDate, FFldNrTime)
                                         : ARecord.GetValueTimeStamp(FFldNrDate);
    return std::isfinite(stamp) ? stamp : 0;
}

void TYClass_ReportStatParam::AddMESVal(const TYClass_Record& ARecord, TMESTimePeriod APeriod)
{
    if (!Mapped()) return;
    // An empty field becomes NaN and not 0, because 0 is a valid measured value and would enter
    // the mean and the minimum.
    const double raw = ARecord.GetValueEmpty(FFldNrInSummTab) ? kNaN : ARecord.GetValueReal(FFldNrInSummTab);
    TValObj value =
        ReportStatValue(raw, FFldAllowNegative, UseDetectionLimitFactor(), DetectionLimitFactor());
    if (FFldNrDate >= 0) {
        value.OriDT = RecordTimeStamp(ARecord);
    } else {
        double today = 0;
        const QDate date = QuarvoToday();
        TryEncodeDate(date.year(), date.month(), date.day(), today);
        value.OriDT = today;
    }
    // OriDT keeps the real time and DT the start of its period. Both must be set before the
    // insert, which puts the value in its sorted place.
    value.DT = PeriodDate(value.OriDT, APeriod);
    FValueColl.Insert(value);
}

// Appends a row and fills the columns that do not depend on the values. The master's values go in
// first, so the parameter columns written afterwards win. When all objects are merged the row
// carries no master values.
TYClass_Record* TYClass_ReportStatParam::RowStart(TYClass_Table& AResult, int AFirst,
                                                  const TYClass_Record* AMaster,
                                                  const TYClass_ReportStat& AStat) const
{
    TYClass_Record* row = AResult.AppendRecord();
    if (AMaster && !AStat.MergeAllMFrameObjects()) row->AddValuesByName(AMaster, AMaster->TableFieldDefs());
    row->SetValue(AFirst + ReportStatField::ParamLong, FFldLong);
    row->SetValue(AFirst + ReportStatField::ParamShort, FFldName);
    row->SetValue(AFirst + ReportStatField::Unit, FFldUnit);
    // These zeros matter most for Count, which the group writer fills only when there are normal
    // values; without them it would stay empty there.
    if (AStat.BlankDataOption()->ShowZeroCounter() == repStat_ShowZero)
        for (int offset : {ReportStatField::Count, ReportStatField::CountNotDetectable,
                           ReportStatField::CountNotDefinable, ReportStatField::CountUnderLimit})
            row->SetValueInt(AFirst + offset, 0);
    return row;
}

// Writes the rows of one parameter in three steps: a row for a parameter without any value, the
// choice of the values that count, and one row for each run of values with the same period.
void TYClass_ReportStatParam::AppendCalcResults(TYClass_Table& AResult, double AMaxDateTime,
                                                double AMinDateTime, int AFirst,
                                                const TYClass_Record* AMaster,
                                                const TYClass_ReportStat& AStat) const
{
    Q_UNUSED(AMaxDateTime);
    const TYClass_ReportStatBlankDataOption& blank = *AStat.BlankDataOption();
    const bool noBlank = blank.BlankStatistikData() == repStat_NoBlankData;
    // A parameter that collected nothing still gets a row unless the option says not to show it.
    // RowStart decides whether its counters are 0 or empty.
    if (FValueColl.Count() == 0 && blank.ShowZeroCounter() != repStat_DontShow && noBlank)
        RowStart(AResult, AFirst, AMaster, AStat);

    const TMESTimePeriod period = AStat.TimePeriod();
    const int firstYear = YearOf(AMinDateTime);
    std::vector<TValObj> values;
    for (const TValObj& v : FValueColl.Items()) {
        // The monthly statistic covers a single year, that of the earliest stamp: if the data
        // begin in March 2020, a value of January 2021 is left out. With repStat_MonthYear it is
        // kept and gets a row of its own.
        if (period == repStat_monthly && YearOf(v.DT) != firstYear) continue;
        // Drops blanks only. A value such as -0.2 or -99 is not normal either, but it passes so
        // that it can be counted.
        if (noBlank && !v.IsNormalValue && (v.Wert == 0 || std::isnan(v.Wert))) continue;
        values.push_back(v);
    }

    const int decimals = FFldDisplayDecimals;
    auto writeGroup = [&](std::vector<TValObj>& AGroup) {
        // The first and last value are read from the two ends of the group, so it has to be in
        // order of real time. Values with the same stamp keep the order they had.
        std::stable_sort(AGroup.begin(), AGroup.end(),
                         [](const TValObj& A, const TValObj& B) { return A.OriDT < B.OriDT; });
        TYClass_Record* row = RowStart(AResult, AFirst, AMaster, AStat);
        const double dt = AGroup.front().DT;
        // A period date of 0 means that there is no usable date, so year and month stay empty.
        // Without a period the date is a mere placeholder, hence the further check before the year
        // is written.
        if (dt != 0) {
            int year = 0, month = 0, day = 0;
            TryDecodeDate(dt, year, month, day);
            if (period != repStat_none) row->SetValue(AFirst + ReportStatField::Year, QString::number(year));
            if (period == repStat_monthly || period == repStat_MonthYear)
                row->SetValue(AFirst + ReportStatField::Month,
                              QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
        }
        const TReportStatGroupResult r = CalculateReportStatGroup(AGroup);
        row->SetValueInt(AFirst + ReportStatField::CountNotDetectable, r.CountNotDetectable);
        row->SetValueInt(AFirst + ReportStatField::CountNotDefinable, r.CountNotDefinable);
        row->SetValueInt(AFirst + ReportStatField::CountUnderLimit, r.CountUnderLimit);
        row->SetValueInt(AFirst + ReportStatField::CountAll, r.CountAll);
        // A group without normal values shows its counters while mean, extremes and the other
        // figures stay empty, so nobody takes a 0 there for a result.
        if (r.CountNormal > 0) {
            const QString failed = QString::fromLatin1(kReportStatFailed);
            row->SetValueInt(AFirst + ReportStatField::Count, r.CountNormal);
            row->SetValueReal(AFirst + ReportStatField::Mean, r.Mean, decimals);
            row->SetValueReal(AFirst + ReportStatField::Max, r.Max, decimals);
            row->SetValueDate(AFirst + ReportStatField::MaxDate, r.MaxDate);
            row->SetValueReal(AFirst + ReportStatField::Min, r.Min, decimals);
            row->SetValueDate(AFirst + ReportStatField::MinDate, r.MinDate);
            // One flag covers both columns, because the deviation is the root of the variance. A
            // failed figure shows the failure text in place of a number.
            if (r.VarianceFailed) {
                row->SetValue(AFirst + ReportStatField::Variance, failed);
                row->SetValue(AFirst + ReportStatField::StdDev, failed);
            } else {
                row->SetValueReal(AFirst + ReportStatField::Variance, r.Variance, decimals);
                row->SetValueReal(AFirst + ReportStatField::StdDev, r.StdDev, decimals);
            }
            row->SetValueReal(AFirst + ReportStatField::Median, r.Median, decimals);
            if (r.SumFailed)
                row->SetValue(AFirst + ReportStatField::Sum, failed);
            else
                row->SetValueReal(AFirst + ReportStatField::Sum, r.Sum, decimals);
            if (r.WeightedMeanFailed)
                row->SetValue(AFirst + ReportStatField::WeightedMean, failed);
            else
                row->SetValueReal(AFirst + ReportStatField::WeightedMean, r.WeightedMean, decimals);
        }
        // First and last are taken from all values of the group, not just the normal ones, and
        // written as text, so a value below the detection limit can appear here as "<0.50".
        const TValObj& first = AGroup.front();
        const TValObj& last = AGroup.back();
        row->SetValueDate(AFirst + ReportStatField::FirstDate, first.OriDT);
        row->SetValue(AFirst + ReportStatField::First, ReportStatValueText(first, decimals));
        row->SetValueDate(AFirst + ReportStatField::LastDate, last.OriDT);
        row->SetValue(AFirst + ReportStatField::Last, ReportStatValueText(last, decimals));
    };

    std::vector<TValObj> group;
    // The values come in period order, so a larger DT closes the group. With January, January,
    // February the arrival of February writes a row for two values.
    for (const TValObj& v : values) {
        if (!group.empty() && v.DT > group.front().DT) {
            writeGroup(group);
            group.clear();
        }
        group.push_back(v);
    }
    // No later value closes the last group, so it is written here; with no values at all there is
    // no row.
    if (!group.empty()) writeGroup(group);
}

void TYClass_ReportStatParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ReportStatParams::GetUserClassName() const
{
    return GetResString(3700);
}

void TYClass_ReportStatParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ReportStatParam::QClass, 3256, 0);
}

// Returns the new entry, which is already part of the list, or null when none of the expected type
// could be made.
TYClass_ReportStatParam* TYClass_ReportStatParams::AddParam(const QString& AName)
{
    auto* param = QuarvoCast<TYClass_ReportStatParam>(AddClassToCollection(TYClass_ReportStatParam::QClass));
    if (param) param->SetParameterName(AName);
    return param;
}

void TYClass_ReportStatAutoParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ReportStatBlankDataOption::InitProperties()
{
    inherited::InitProperties();
    // With both defaults, a parameter without values gets one row whose counters are empty rather
    // than 0.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetBlankStatistikData(repStat_NoBlankData);
    if (created.Created(2)) SetShowZeroCounter(repStat_ShowEmpty);
    SetHelpClassID(5071);
}

QString TYClass_ReportStatBlankDataOption::GetUserClassName() const
{
    return GetResString(3970);
}

// ---- Statistics definition --------------------------------------------------------------------------

void TYClass_ReportStat::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Applies only when item 5 is new. If item 1 was already there, the parameters are taken as
    // manual; if both are new, the definition starts as automatic.
    if (created.Created(5)) SetParameterSourceType(!created.Created(1) ? pms_Manuell : pms_Auto);
}

QString TYClass_ReportStat::GetUserClassName() const
{
    return GetResString(6687);
}

// The manual parameters appear in the tree only while they are in use, so a user does not edit a
// list that has no effect.
std::vector<TY_Quarvo*> TYClass_ReportStat::TreeChildren() const
{
    if (UseManualParams()) return {ManuellParams(), BlankDataOption()};
    return {BlankDataOption()};
}

void TYClass_ReportStat::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// The owner is asked through an interface it may not implement. If the cast gives null, the
// inherited frame is used.
const TY_ClassInfo& TYClass_ReportStat::GetFrameClass(TY_Quarvo* ReferenzType)
{
    const auto* owner = dynamic_cast<const IQuarvoReportStatOwner*>(ParentQuarvo);
    if (owner && owner->StatisticOverTableOrQuery()) return TYFrame_ReportStatLocData::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// An owner whose statistic runs over a table or query forces manual parameters whatever the
// setting says. GetParams and CheckAutoParams both ask here, so they agree on the list in use.
bool TYClass_ReportStat::UseManualParams() const
{
    if (ParameterSourceType() == pms_Manuell) return true;
    const auto* owner = dynamic_cast<const IQuarvoReportStatOwner*>(ParentQuarvo);
    return owner && owner->StatisticOverTableOrQuery();
}

// The one place where the list is chosen. The methods below use the result without a null check,
// so both lists have to exist.
TYClass_ReportStatParams* TYClass_ReportStat::GetParams() const
{
    return UseManualParams() ? ManuellParams() : AutoParams()->Params();
}

// Builds the generated list anew, which also drops the mappings and values held in it, so it has
// to run before the parameters are prepared and filled. A manual list is left alone. For the type
// LAB the field PH becomes "LAB:PH"; without a type the list stays empty.
void TYClass_ReportStat::CheckAutoParams()
{
    if (UseManualParams()) return;
    TYClass_ReportStatParams& generated = *AutoParams()->Params();
    generated.FreeAll();
    if (ParameterSourceType() != pms_Auto || DatType().isEmpty()) return;
    QStringList fields;
    ListReportParameters(*this, DatType(), ParameterSource(), false, fields);
    for (const QString& field : fields)
        generated.AddParam(DatType() + QLatin1Char(':') + field);
}

// Fills both texts in any case; the result tells whether they are in use, which is so for
// automatic parameters alone.
bool TYClass_ReportStat::GetMesProgram(QString& ADatType, QString& AProgram) const
{
    ADatType = DatType();
    AProgram = ParameterSource();
    return ParameterSourceType() == pms_Auto;
}

// Stores the two texts but neither switches the source type nor rebuilds the generated parameters;
// CheckAutoParams does the latter.
bool TYClass_ReportStat::SetMesProgram(const QString& ADatType, const QString& AProgram)
{
    SetDatType(ADatType);
    SetParameterSource(AProgram);
    return true;
}

void TYClass_ReportStat::AddUsedDataTypes(QStringList& AList) const
{
    const TYClass_ReportStatParams& params = *GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (const TYClass_ReportStatParam* param = params.ParamAt(i)) {
            const QString name = param->ParameterName();
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            // Needs at least one character before the colon: "LAB:PH" gives LAB, while "PH" and
            // ":PH" give nothing.
            if (colon > 0) AddStatNameOnce(AList, name.left(colon));
        }
}

// Queries write the type and the field with a dot, so "LAB:PH" is listed as "LAB.PH".
void TYClass_ReportStat::AddQueryFieldNames(QStringList& AList) const
{
    const TYClass_ReportStatParams& params = *GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (const TYClass_ReportStatParam* param = params.ParamAt(i))
            AddStatNameOnce(AList,
                            QString(param->ParameterName()).replace(QLatin1Char(':'), QLatin1Char('.')));
}

void TYClass_ReportStat::BuildReportStatParameters(TYClass_QuarvoTree* ATree) const
{
    if (!ATree) return;
    TYClass_QuarvoTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, 3722u, QStringLiteral("CALCPARS"), 133, nullptr);
    AddCalcFieldsToTree(*ATree, root, kReportStatCalcFields, kReportStatCalcFieldCount);
}

// Needed between two independent results, as collecting always adds to what the parameters already
// hold. It reaches the list in use, not the other one.
void TYClass_ReportStat::ClearParameterRunTimeValues()
{
    const TYClass_ReportStatParams& params = *GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (TYClass_ReportStatParam* param = params.ParamAt(i)) param->ClearStatValues();
}

// Adds the date and time fields that PrepareStatParam looks for, so it has to run before the
// parameters are mapped to this table. The result is the AFirst that WriteResults expects.
int TYClass_ReportStat::PrepareStatisticFields(TYClass_Table& AResult)
{
    TYClass_FieldDefs& fields = *AResult.FieldDefs();
    QStringList types;
    AddUsedDataTypes(types);
    for (const QString& type : types) {
        const QString date = type + QStringLiteral(":SMPDATE");
        const QString time = type + QStringLiteral(":SMPTIME");
        // A table that already has the fields keeps them, so a type's sampling date does not
        // appear twice.
        if (!fields.HasField(date)) fields.AddField(date, QStringLiteral("D"), 10, 0);
        if (!fields.HasField(time)) fields.AddField(time, QStringLiteral("C"), 5, 0);
    }
    // Taken after the date and time fields and before the calculated ones, so that it points
    // exactly at the first calculated column.
    const int first = fields.Count();
    AppendCalculatedFields(fields);
    return first;
}

void TYClass_ReportStat::AppendCalculatedFields(TYClass_FieldDefs& AFields) const
{
    // The fields are added in the order of the array, and the results are written at first index
    // plus ReportStatField offset. The array and the offsets have to be changed together, or
    // figures end up in the wrong columns.
    for (const TLVCalcField& f : kReportStatCalcFields) {
        TYClass_FieldDef* def =
            AFields.AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Length, f.Decimals);
        if (def) def->SetField_Long(GetResString(f.Caption));
    }
}

void TYClass_ReportStat::AppendCalculatedFields(TYClass_Table& AResult)
{
    AppendCalculatedFields(*AResult.FieldDefs());
}

void TYClass_ReportStat::PrepareStatParams(const TYClass_FieldDefs& AFields)
{
    const TYClass_ReportStatParams& params = *GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (TYClass_ReportStatParam* param = params.ParamAt(i)) param->PrepareStatParam(AFields);
}

void TYClass_ReportStat::AppendValuesFromTable(const TYClass_Table& ARows)
{
    // The date range starts anew with each table, whereas the parameters keep the values they
    // collected before.
    FMinDateTime = 0;
    FMaxDateTime = 0;
    const TYClass_ReportStatParams& params = *GetParams();
    const TMESTimePeriod period = TimePeriod();
    for (int r = 0; r < ARows.GetRecordCount(); ++r) {
        const TYClass_Record* record = ARows.GetRecord(r);
        if (!record) continue;
        for (int i = 0; i < params.Count(); ++i) {
            TYClass_ReportStatParam* param = params.ParamAt(i);
            // A parameter whose field this table lacks adds no value and has no influence on the
            // date range either.
            if (!param || !param->Mapped()) continue;
            param->AddMESVal(*record, period);
            CalcMinMaxDate(*param, *record);
        }
    }
}

void TYClass_ReportStat::CalcMinMaxDate(const TYClass_ReportStatParam& AParam, const TYClass_Record& ARecord)
{
    const double stamp = AParam.RecordTimeStamp(ARecord);
    // 0 means that no stamp has been seen yet, so the first one sets the minimum. The stamps
    // 44000, 43000 and 44500 give the range 43000 to 44500.
    if (FMinDateTime == 0 || FMinDateTime > stamp) FMinDateTime = stamp;
    if (FMaxDateTime < stamp) FMaxDateTime = stamp;
}

// The rows come parameter by parameter in list order, and within a parameter by period. The
// minimum date passed on is that of all parameters together, so they share the same year in a
// monthly statistic.
void TYClass_ReportStat::WriteResults(TYClass_Table& AResult, const TYClass_Record* AMaster, int AFirst)
{
    const TYClass_ReportStatParams& params = *GetParams();
    for (int i = 0; i < params.Count(); ++i)
        if (const TYClass_ReportStatParam* param = params.ParamAt(i))
            if (param->Mapped())
                param->AppendCalcResults(AResult, FMaxDateTime, FMinDateTime, AFirst, AMaster, *this);
}

// ---- Year statistics --------------------------------------------------------------------------------

void TYClass_ReportYearStatConfig::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Each default applies only to an item that is new, so captions and widths a user has stored
    // survive a load.
    if (created.Created(2)) SetDecimals(2);
    if (created.Created(3)) SetMinCaption(QStringLiteral("Min"));
    if (created.Created(4)) SetMaxCaption(QStringLiteral("Max"));
    if (created.Created(5)) SetHalf1Caption(QStringLiteral("1. ") + GetResString(3498));
    if (created.Created(6)) SetHalf2Caption(QStringLiteral("2. ") + GetResString(3498));
    if (created.Created(7)) SetBasicCellWide(130);
}

QString TYClass_ReportYearStatConfig::GetUserClassName() const
{
    return GetResString(3500);
}

void TYClass_ReportYearStat::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default range runs from 1 January of the current year to 1 January of the next: in 2024
    // from 1 January 2024 to 1 January 2025. A date that cannot be encoded leaves its item unset.
    const int year = QuarvoToday().year();
    double date = 0;
    if (created.Created(3) && TryEncodeDate(year, 1, 1, date)) SetUserRangeStart(date);
    if (created.Created(4) && TryEncodeDate(year + 1, 1, 1, date)) SetUserRangeEnd(date);
    if (created.Created(5)) SetStartMonth(1);
}

void TYClass_ReportYearStat::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // A stored month outside 1 to 12 is replaced by January when the object is loaded.
    if (StoredStartMonth() == 0 || StoredStartMonth() > 12) SetStartMonth(1);
}

QString TYClass_ReportYearStat::GetUserClassName() const
{
    return GetResString(3495);
}

// Checks the range again on reading, because the stored month can also be set after the load; 0 or
// 13 gives 1.
int TYClass_ReportYearStat::StartMonth() const
{
    const int month = StoredStartMonth();
    return month >= 1 && month <= 12 ? month : 1;
}

// Without a user range the selection comes back with no selector added. With one it holds a single
// expression of two conditions joined by AND, and both end dates belong to the range.
QuarvoPtr<TYClass_PreSelection> TYClass_ReportYearStat::CreatePreSelection() const
{
    auto selection = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
    if (UserRange()) {
        // Built from the two stored dates only: no user text reaches the expression.
        const QString expression = QStringLiteral("($SMPDATE$>=") + DateToYMDSQLStr(true, UserRangeStart()) +
                                   QStringLiteral(")") + QStringLiteral(" AND ") + QStringLiteral("($") +
                                   QStringLiteral("SMPDATE") + QStringLiteral("$<=") +
                                   DateToYMDSQLStr(true, UserRangeEnd()) + QStringLiteral(")");
        if (TYClass_Selector* selector = selection->Selectors()->AddSelector())
            selector->SetExpressionMacro(expression);
    }
    return selection;
}

// The types come from the stored formula, unlike in TYClass_ReportStat, where they are read from
// the names of the parameters.
void TYClass_ReportYearStat::GetUsedDatTypes(QStringList& AList) const
{
    AddUsedDataTypeCodes(StoredFormula(), AList);
}
