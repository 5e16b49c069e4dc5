/*
 * Collects the values of a chart's objects and turns them into histogram intervals, or into box
 * plot quartiles, whiskers and outliers, and fits the axis ranges to them. A data pass starts with
 * ClearElementPictures, which empties the collection and raises its Cleared flag; AddToResultTable
 * and UpdateTimeStamps then add values and time spans, and Calculate comes last. Calculate works
 * only while Cleared is true and lowers it on success, so one pass gives one result; after a
 * failure the flag stays up and the protocol holds the reason. The collection lives from
 * InitRuntime to DoneRuntime, so these calls belong between the two.
 */
#include "graphics/charts/model/TYClass_YDChartHistogram.h"

#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_XAxisHistogram)
QUARVO_ITEMS_IMPL(TYClass_XAxisHistogram)
QUARVO_CLASS_IMPL(TYClass_YAxisHistogram)
QUARVO_ITEMS_IMPL(TYClass_YAxisHistogram)
QUARVO_CLASS_IMPL(TYClass_YDChartHistogram)
QUARVO_ITEMS_IMPL(TYClass_YDChartHistogram)
QUARVO_CLASS_IMPL(TYClass_XAxisBoxplot)
QUARVO_ITEMS_IMPL(TYClass_XAxisBoxplot)
QUARVO_CLASS_IMPL(TYClass_YAxisBoxplot)
QUARVO_ITEMS_IMPL(TYClass_YAxisBoxplot)
QUARVO_CLASS_IMPL(TYClass_YDChartParameters)
QUARVO_ITEMS_IMPL(TYClass_YDChartParameters)
QUARVO_CLASS_IMPL(TYClass_YDChartBoxplot)
QUARVO_ITEMS_IMPL(TYClass_YDChartBoxplot)

// ---- The collected values -------------------------------------------------------------------------------

TChartValueCollection::TChartValueCollection() : FValues(TY_Quarvo::CreateRoot<TYClass_Table>()) {}

// Defined here because the header only forward-declares TYClass_Table, while this file includes
// its full definition.
TChartValueCollection::~TChartValueCollection() = default;

void TChartValueCollection::Append(const TYClass_Table& ATable)
{
    for (int i = 0; i < ATable.GetRecordCount(); ++i) {
        const double value = ATable.GetRecord(i)->GetValueReal(0);
        // NaN and infinities are dropped here, so the sort and the interval walk later compare
        // finite numbers only: 1, NaN, 3 adds two records.
        if (std::isfinite(value)) FValues->AppendRecord()->SetValueReal(0, value);
    }
}

void TChartValueCollection::Widen(double AStart, double AEnd)
{
    // The negated comparison matters: DataStart is NaN at first and any comparison with NaN is
    // false, so the first finite start is taken. A plain AStart < DataStart would never replace
    // the NaN.
    if (std::isfinite(AStart) && !(AStart >= DataStart)) DataStart = AStart;
    if (std::isfinite(AEnd) && !(AEnd <= DataEnd)) DataEnd = AEnd;
}

void TChartValueCollection::Clear()
{
    // Empties the table but keeps the object, so a pointer obtained from Values() stays usable
    // across data passes.
    FValues->ClearRecords();
    DataStart = std::numeric_limits<double>::quiet_NaN();
    DataEnd = std::numeric_limits<double>::quiet_NaN();
    Protocol.clear();
    // Allows the next Calculate, which returns false at once while this is false.
    Cleared = true;
}

std::vector<double> TChartValueCollection::SortedValues()
{
    // Sorts the collected table itself, not a copy, so the order in which the values were appended
    // is lost and the method cannot be const.
    FValues->SortBySingleField(0, QStringLiteral("N"));
    std::vector<double> values;
    values.reserve(std::size_t(FValues->GetRecordCount()));
    for (int i = 0; i < FValues->GetRecordCount(); ++i)
        values.push_back(FValues->GetRecord(i)->GetValueReal(0));
    return values;
}

namespace {

void AddProtocolLine(QString& Protocol, const QString& Line)
{
    // The line break goes between lines, not after them, so a single message stands in the
    // protocol without a trailing break.
    if (!Protocol.isEmpty()) Protocol += QStringLiteral("\r\n");
    Protocol += Line;
}

bool CollectedTimeRange(TYClass_YDTimeAxisRange& Range, const TChartValueCollection& Collection,
                        double& Start, double& End)
{
    return Range.FinalStartEnd(Start, End, Collection.DataEnd, Collection.DataStart);
}

}  // namespace

// ---- Histogram ----------------------------------------------------------------------------------------

void TYClass_XAxisHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_XAxisHistogram::TreeChildren() const
{
    return {};
}

void TYClass_YAxisHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_YAxisHistogram::TreeChildren() const
{
    return {{YDChartAxis()->GetAxisParams(), false}};
}

void TYClass_YDChartHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartHistogram::InitRuntime()
{
    inherited::InitRuntime();
    // AddToResultTable, Calculate and the inline getters use this object without a null test, so
    // it has to exist before any of them is called.
    FCollection = std::make_unique<TChartValueCollection>();
    FIntervalTables = TY_Quarvo::CreateRoot<TYClass_Tables>();
}

void TYClass_YDChartHistogram::DoneRuntime()
{
    FIntervalTables.reset();
    FCollection.reset();
    inherited::DoneRuntime();
}

void TYClass_YDChartHistogram::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    GetYDChartParameter()->GetUsedDatTypes(List);
}

void TYClass_YDChartHistogram::AddToResultTable(const TYClass_Table& ATable, int ADecimals)
{
    FCollection->Append(ATable);
    // The coarsest data decide: tables with 3 and then 1 decimals leave 1. The start value 255 is
    // above any real number of decimals, so the first table's number wins.
    FDataDecimals = std::min(FDataDecimals, ADecimals);
}

bool TYClass_YDChartHistogram::UpdateTimeStamps(double& FinalStart, double& FinalEnd, double DataStart,
                                                double DataEnd)
{
    // Widens first, so the range returned covers all spans given since the last clear; after
    // several calls the last result is the one that counts.
    FCollection->Widen(DataStart, DataEnd);
    return CollectedTimeRange(*GetYDTimeAxisRange(), *FCollection, FinalStart, FinalEnd);
}

void TYClass_YDChartHistogram::ClearElementPictures()
{
    FCollection->Clear();
    FIntervalTables->FreeAll();
    FDataDecimals = 255;
}

bool TYClass_YDChartHistogram::Calculate()
{
    if (!FCollection->Cleared) return false;
    TYClass_XAxisHistogram* xAxis = GetXAxisHistogram();
    TYClass_ValueAxisParams* x = xAxis->YDChartAxis()->GetAxisParams();
    TYClass_ValueAxisParams* y = GetYAxisHistogram()->YDChartAxis()->GetAxisParams();
    // Drops the range of the previous data before anything can fail; a range set by the user is
    // left alone here and at the end.
    if (!y->UserRange()) y->SetGesamtMinMax(false, 0, 0);
    const YDHis_IntervalType type = xAxis->GetIntervalType();
    // Automatic intervals discard the X settings of an earlier run; the new bounds and steps are
    // filled in further down once they are known.
    if (type == YDHis_Auto) {
        x->SetUserRange(true);
        x->SetUserVon(0);
        x->SetUserBis(0);
        x->SetUseAnzahlHaupt(false);
        x->SetAnzahlTeil(0);
        x->SetStep(0);
    }
    const int n = ValuesTable()->GetRecordCount();
    // Returning without touching Cleared lets the caller add more values and call Calculate again.
    // The check also guarantees that front() and back() below have a value to read.
    if (n < 3) {
        AddProtocolLine(FCollection->Protocol, GetResStringFmt(10478, {TY_Variant::Int32(n)}));
        return false;
    }
    // Decimals beyond a double's digits (255: the data gave none) round nothing.
    if (type == YDHis_Auto) xAxis->SetSigDecimals(quint8(std::min(FDataDecimals, 15)));
    // Applies the same limit of 15 to decimals that were stored by hand, because s is also the
    // exponent of the power of ten below and is narrowed to a qint8 at the end.
    const int s = std::min(int(xAxis->SigDecimals()), 15);

    const std::vector<double> values = FCollection->SortedValues();
    const double min = values.front();
    const double max = values.back();
    const double range = max - min;

    double count = 0;
    double width = 0;
    if (type == YDHis_Width) {
        width = xAxis->IntervalWidth();
        // Written as a negation so that a NaN width is refused along with 0 and negative ones.
        if (!(width > 0) || !std::isfinite(width)) {
            AddProtocolLine(FCollection->Protocol, GetResString(10491));
            return false;
        }
        // The extra interval is needed because a value on an upper bound belongs to the next one:
        // a range of 4 with width 2 gives 3 intervals, not 2.
        count = std::trunc(range / width) + 1;
    } else {
        if (type == YDHis_Auto) {
            // The square root of n, rounded, but at least 3: 20 values have the root 4.47 and get
            // 4 intervals, 3 values have 1.73 and get 3.
            const double root = std::sqrt(double(n));
            xAxis->SetIntervalCount(root > 3 ? qint32(std::nearbyint(root)) : 3);
        }
        count = xAxis->IntervalCount();
        if (!(count > 0)) {
            AddProtocolLine(FCollection->Protocol, GetResString(10491));
            return false;
        }
        // Rounding the quotient can make it too small to span the data, so s + 1 units of the last
        // decimal are added. With s = 1, 12.9 / 4 = 3.225 becomes 3.2 + 0.2 = 3.4. It also keeps
        // the width above 0 when all values are equal.
        width = RoundToSignificant(s, range / count) + (s + 1) / std::pow(10.0, s);
    }
    // Mended: a tiny width (or a huge count) made millions of interval
    // tables.
    if (count > kMaxIntervals) {
        // Converting a double beyond the qint64 range is undefined, so a huge or infinite count is
        // shown as the largest qint64 instead.
        const qint64 shown = count < 9e18 ? qint64(count) : std::numeric_limits<qint64>::max();
        AddProtocolLine(FCollection->Protocol,
                        GetResStringFmt(10496, {TY_Variant::Int64(shown), TY_Variant::Int32(kMaxIntervals)}));
        return false;
    }
    // The limit check above has to come first: it ensures that the count fits into a qint32.
    const qint32 c = qint32(count);
    // Stores the quantity that was derived and leaves the one the user gave.
    if (type == YDHis_Width)
        xAxis->SetIntervalCount(c);
    else
        xAxis->SetIntervalWidth(width);

    // The axis centred on the data.
    const double overhang = (c * width - range) / 2;
    // The intervals span more than the data, and each side gets half of the excess: 4 * 3.4 - 12.9
    // = 0.7 gives 0.35, so data from 2.1 to 15.0 get 1.75 and 15.35, rounded to 1.8 and 15.4.
    x->SetUserRange(true);
    x->SetUserVon(RoundToSignificant(s, min - overhang));
    x->SetUserBis(RoundToSignificant(s, max + overhang));
    x->SetUseAnzahlHaupt(true);
    // The stored number of main steps is a byte.
    x->SetAnzahlHaupt(quint8(std::min(c, 255)));
    x->SetAnzahlTeil(0);
    x->StepValue = width;
    x->RoundToRange = qint8(-s);

    // One walk over the sorted values: a value below an interval's upper
    // bound is in it, one on the bound is in the next.
    FIntervalTables->FreeAll();
    // The bounds start from the rounded axis start, so that the intervals line up with the axis as
    // it is shown.
    const double from = x->UserVon();
    std::size_t cursor = 0;
    int largest = 0;
    for (qint32 i = 0; i < c; ++i) {
        TYClass_Table* interval = FIntervalTables->AddClassToCollection<TYClass_Table>();
        // Computed from i each time rather than by adding the width repeatedly, which would pile
        // up rounding errors.
        const double upper = width * (i + 1) + from;
        int inside = 0;
        // The cursor never moves back, so no value is counted twice. An interval without values
        // keeps its empty table, so table i belongs to interval i.
        for (; cursor < values.size() && values[cursor] < upper; ++cursor, ++inside)
            interval->AppendRecord()->SetValueReal(0, values[cursor]);
        largest = std::max(largest, inside);
    }
    if (!y->UserRange()) y->SetGesamtMinMax(true, 0, largest);
    // Set only after everything is filled in; from here on Calculate refuses until the next clear.
    FCollection->Cleared = false;
    return true;
}

// ---- Box plot -----------------------------------------------------------------------------------------

void TYClass_XAxisBoxplot::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_XAxisBoxplot::TreeChildren() const
{
    return {};
}

void TYClass_YAxisBoxplot::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_YAxisBoxplot::TreeChildren() const
{
    return {{YDChartAxis()->GetAxisParams(), false}};
}

void TYClass_YDChartParameters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartParameters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 5209;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_YDChartBoxplot::InitProperties()
{
    inherited::InitProperties();
    // Item 2 is the X axis child. The defaults below apply only when it has just been created, so
    // they do not overwrite settings that already exist.
    if (!InitItems(QItems).Created(2)) return;
    TYClass_ValueAxisParams* x = GetXAXisBoxplot()->YDChartAxis()->GetAxisParams();
    x->PrepareForCharts();
    x->SetCutDec(true);
    x->SetUserRange(true);
    x->SetLogScale(false);
    // The categories lie on a fixed scale from 0 to 1, which matches the fractions that
    // PrepareCategoriesLabels hands out.
    x->SetUserVon(0);
    x->SetUserBis(1);
    x->SetAnzahlHaupt(0);
    x->SetAnzahlTeil(0);
    x->SetDecimals(0);
}

void TYClass_YDChartBoxplot::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_YDChartParameters* parameters = GetYDChartParameters();
    // Data types are taken from parameter 0, so an empty list would leave the chart without any.
    if (parameters->Count() == 0) parameters->AddClassToCollection<TYClass_YDChartParameter>();
}

void TYClass_YDChartBoxplot::InitRuntime()
{
    inherited::InitRuntime();
    FCollection = std::make_unique<TChartValueCollection>();
}

void TYClass_YDChartBoxplot::DoneRuntime()
{
    FCollection.reset();
    inherited::DoneRuntime();
}

void TYClass_YDChartBoxplot::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    if (const TYClass_YDChartParameter* first = GetYDChartParameters()->ParameterAt(0))
        first->GetUsedDatTypes(List);
}

void TYClass_YDChartBoxplot::AddToResultTable(const TYClass_Table& ATable)
{
    FCollection->Append(ATable);
}

bool TYClass_YDChartBoxplot::UpdateTimeStamps(double& FinalStart, double& FinalEnd, double DataStart,
                                              double DataEnd)
{
    FCollection->Widen(DataStart, DataEnd);
    return CollectedTimeRange(*GetYDTimeAxisRange(), *FCollection, FinalStart, FinalEnd);
}

void TYClass_YDChartBoxplot::ClearElementPictures()
{
    FCollection->Clear();
    SymbolValues.clear();
    // The quartile and whisker fields keep their old numbers after a clear; Calculated() tells
    // whether they belong to the current data.
    FCalculated = false;
}

double TYClass_YDChartBoxplot::Quantile(const std::vector<double>& Sorted, double Q)
{
    if (Sorted.empty()) return 0;
    // The fractional position in the sorted values: for 1 .. 6 and Q = 0.25, h is 1.25, so the
    // result lies a quarter of the way from 2 to 3, at 2.25. Q must lie in 0 to 1, as a negative h
    // cannot be converted to an index.
    const double h = double(Sorted.size() - 1) * Q;
    const std::size_t low = std::size_t(std::floor(h));
    // For Q = 1 or a single value there is no upper neighbour to read, so the last value is the
    // result.
    if (low + 1 >= Sorted.size()) return Sorted.back();
    return Sorted[low] + (h - double(low)) * (Sorted[low + 1] - Sorted[low]);
}

bool TYClass_YDChartBoxplot::Calculate()
{
    if (!FCollection->Cleared) return false;
    const int n = ValuesTable()->GetRecordCount();
    if (n <= 4) {
        AddProtocolLine(FCollection->Protocol, GetResStringFmt(10478, {TY_Variant::Int32(n)}));
        return false;
    }
    FCalculated = true;
    const std::vector<double> x = FCollection->SortedValues();
    // Mended: each quartile was the mean of the values at Trunc(n q) and the
    // one after (the "median" of 1 .. 5 was 3.5, of 1 .. 11 it was 6.5).
    Quantile25 = Quantile(x, 0.25);
    Quantile50 = Quantile(x, 0.5);
    Quantile75 = Quantile(x, 0.75);
    const double iqr = Quantile75 - Quantile25;
    // The fences lie 1.5 times the quartile distance outside the box: quartiles 10 and 14 give 4
    // and 20.
    const double lowerFence = Quantile25 - 1.5 * iqr;
    const double upperFence = Quantile75 + 1.5 * iqr;
    SymbolValues.clear();
    std::size_t low = 0;
    // The comparisons are strict, so a value exactly on a fence is no outlier.
    for (; low < x.size() && x[low] < lowerFence; ++low)
        SymbolValues.push_back(x[low]);
    // A whisker ends at the outermost value within the fences, not at the fence: with fences 4 and
    // 20 and inner values 10 to 14 the whiskers are 10 and 14.
    WhiskerBottom = x[std::min(low, x.size() - 1)];
    std::size_t high = x.size();
    for (; high > 0 && x[high - 1] > upperFence; --high)
        SymbolValues.push_back(x[high - 1]);
    WhiskerTop = x[high > 0 ? high - 1 : 0];
    TYClass_ValueAxisParams* y = GetYAXisBoxplot()->YDChartAxis()->GetAxisParams();
    // The axis includes 0 when all values are positive: 2 .. 6 gives 0 to 6, whereas a smallest
    // value of -5 starts the axis at -5.
    if (!y->UserRange()) y->SetGesamtMinMax(true, x.front() <= 0 ? x.front() : 0, x.back());
    FCollection->Cleared = false;
    return true;
}

void TYClass_YDChartBoxplot::PrepareCategoriesLabels()
{
    TCategorieLabels& labels = GetXAXisBoxplot()->YDChartAxis()->GetAxisParams()->CategorieLabels;
    // Without this a second call would append the labels again.
    labels.Clear();
    const TYClass_YDChartParameters* params = GetYDChartParameters();
    const int n = params->Count();
    for (int i = 1; i <= n; ++i) {
        const TYClass_YDChartParameter* p = params->ParameterAt(i - 1);
        // Dividing by n + 1 keeps the labels off both axis ends: three parameters lie at 0.25, 0.5
        // and 0.75. A missing parameter gets an empty title but keeps its place.
        labels.AddLabel(p ? p->GetTitle() : QString(), double(i) / (n + 1));
    }
}

TLogTreeChildren TYClass_YDChartBoxplot::TreeChildren() const
{
    return {{GetYDChartDataSource(), false},
            {GetYDChartParameters()->ParameterAt(0), false},
            {GetYDTimeAxisRange(), false},
            {GetXAXisBoxplot(), false},
            {GetYAXisBoxplot(), false}};
}
