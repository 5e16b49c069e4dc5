/*
 * Calculates two kinds of series that hold measured values against a reference and report through
 * events. The generator copies its master series into a work table, lets the source links merge
 * their values into it, then evaluates each record into a point, its tolerance bands and their
 * checks. The checked fixed line needs no table: it walks its source series and passes each
 * accepted value on with one limit. Events are raised while a calculation runs, so handlers have
 * to be set before it starts. The work table and start time stay readable afterwards.
 */
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDTimeLineGenerator)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineGenerator)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineCheckedFixedLine)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineCheckedFixedLine)

namespace {

constexpr double kGenNaN = std::numeric_limits<double>::quiet_NaN();

// Rounds the number in the field to the nearest id, and turns a value that is not finite into 0,
// the id that stands for no sample. The caller picks the field, because the id sits in field 5 of
// a series' pictures but in field 2 of the work table.
qint32 PictureSMPID(const TYClass_Record& ARecord, int AField)
{
    const double v = ARecord.GetValueReal(AField);
    return std::isfinite(v) ? qint32(std::llround(v)) : 0;
}

// Both ends belong to the range, and the comparison runs on whole milliseconds instead of the
// doubles. Callers test that the time is finite first, since a NaN has no meaningful integer form.
bool InTimeRange(const TTimeLineSerieTimeRange& ARange, double ATime)
{
    if (!ARange.UseTimeRange) return true;
    const qint64 t = ChartTimeToMSecs(ATime);
    return ChartTimeToMSecs(ARange.StartAbsolute) <= t && t <= ChartTimeToMSecs(ARange.EndAbsolute);
}

// A null table is skipped, so callers can pass a band table without testing whether that band
// exists.
void AppendPoint(TYClass_Table* ATable, double ATime, double AValue)
{
    if (!ATable) return;
    TYClass_Record* rec = ATable->AppendRecord();
    rec->SetValue(0, TimeLineExactText(ATime));
    rec->SetValue(1, TimeLineExactText(AValue));
}

}  // namespace

// ---- The generator ------------------------------------------------------------------------------------

void TYClass_YDTimeLineGenerator::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetGeneratorType(tlgt_Polynom);
    // NaN keeps a constant that was not set yet apart from a real constant of 0.
    if (created.Created(3)) SetConstCoefficient(kGenNaN);
}

// The table exists from here until DoneRuntime, so WorkTable() is not null before the first
// calculation; -1 and NaN mark the other two results as not calculated.
void TYClass_YDTimeLineGenerator::InitRuntime()
{
    inherited::InitRuntime();
    FWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FFieldIndex_Date = -1;
    FStartDateTime = kGenNaN;
}

void TYClass_YDTimeLineGenerator::DoneRuntime()
{
    FWorkTable.reset();
    inherited::DoneRuntime();
}

QString TYClass_YDTimeLineGenerator::GetUserClassName() const
{
    return GetResString(1545);
}

void TYClass_YDTimeLineGenerator::GetAllRegressionSeriesNames(QStringList& AList) const
{
    SERIES_GetNamesByType(ParentSupports<IQuarvoTimeLineSeries>(), gdtlsRegression, AList);
}

void TYClass_YDTimeLineGenerator::GetAllDataSeriesNames(QStringList& AList) const
{
    SERIES_GetNamesByType(ParentSupports<IQuarvoTimeLineSeries>(), gdtlsData, AList);
}

bool TYClass_YDTimeLineGenerator::AssignFromRegression(const QString& AName)
{
    GeneratorSources()->Clear();
    TYClass_YDTimeLineRegression* regression =
        SERIES_GetRegression(ParentSupports<IQuarvoTimeLineSeries>(), AName);
    if (!regression) return false;
    GeneratorSources()->AssignClass(regression->RegressionSources());
    SetConstCoefficient(regression->RegrResult_KonstCoeff());
    GeneratorMasterSource()->AssignClass(regression->RegressionMasterSource());
    IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>();
    const IQuarvoTimeLineSerie* source = regression->ParentSupports<IQuarvoTimeLineSerie>();
    // The calculation settings belong to the enclosing series, not to the generator or regression,
    // so they are copied between the two parents. Nothing is copied when both sit in the same
    // series.
    if (own && source && own != source) own->AssignSerieCalculation(*source);
    return true;
}

QString TYClass_YDTimeLineGenerator::GeneratorFormula() const
{
    return GeneratorSources()->GetRegressionFormula(ConstCoefficient());
}

qint32 TYClass_YDTimeLineGenerator::DestDataSourceType() const
{
    const IQuarvoTimeLineSerie* master = GeneratorMasterSource()->SourceSerie();
    return master ? master->SerieDataSourceType() : -1;
}

void TYClass_YDTimeLineGenerator::CalcGeneratorLines()
{
    TYClass_TimeLineSourceLink* masterLink = GeneratorMasterSource();
    IQuarvoTimeLineSerie* master = masterLink->SourceSerie();
    // Returns before anything is touched, so the work table and points of an earlier calculation
    // remain.
    if (!master || !master->SeriePictures()) return;

    // The work table: DATUM, the master's value, SMPID, a column per source.
    FWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_Table& work = *FWorkTable;
    const QString masterName = masterLink->GetUserClassName();
    for (const QString& name : {QStringLiteral("DATUM"), masterName, QStringLiteral("SMPID")})
        work.FieldDefs()->AddField(name, QStringLiteral("N"), 0, 20);
    // The order in which the fields were added fixes the indexes used below: 0 time, 1 master
    // value, 2 sample id. The sources attach their columns only after these, which keeps the three
    // indexes stable.
    masterLink->SetRegrTableFieldIndex(1);
    TYClass_TimeLineSourceLinks* sources = GeneratorSources();
    sources->AttachSourceStructuresToTable(work);
    FFieldIndex_Date = work.FindFieldIndex(QStringLiteral("DATUM"));

    IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>();
    const TTimeLineSerieTimeRange range = own ? own->SerieTimeRange() : TTimeLineSerieTimeRange();
    const TYClass_Table& masterPictures = *master->SeriePictures();
    for (int r = 0; r < masterPictures.RecordCount(); ++r) {
        const TYClass_Record* pic = masterPictures.GetRecord(r);
        const double t = pic->GetValueReal(0);
        // The finite test has to stay first, as the range test converts the time to an integer.
        if (!std::isfinite(t) || !InTimeRange(range, t) || masterLink->DateTimeInExcludeSlots(t)) continue;
        TYClass_Record* rec = work.AppendRecord();
        rec->SetValue(0, TimeLineExactText(t));
        rec->SetValue(1, TimeLineExactText(pic->GetValueReal(1)));
        rec->SetValue(2, pic->GetValue(5));
    }

    for (int i = 0; i < sources->Count(); ++i) {
        TYClass_TimeLineSourceLink* link = sources->LinkAt(i);
        // Both handlers are set before Merge2Series so that reports raised during the merge reach
        // the generator's events with the sample id of the record. They capture this and stay on
        // the link afterwards.
        link->OnMissingParam = [this](TYClass_Record* ARecord, const QString& AName) {
            if (ARecord && OnMissingInfluencingParamEvent)
                OnMissingInfluencingParamEvent(PictureSMPID(*ARecord, 2), AName);
        };
        link->OnMergedParam = [this](TYClass_Record* ARecord, const QString& AName, double AMean,
                                     const QString& AValues) {
            // The number of merged values is counted from the comma-separated text, leaving out
            // empty parts: "4,,6" counts as 2.
            if (ARecord && OnMergedInfluencingParamValuesEvent)
                OnMergedInfluencingParamValuesEvent(
                    PictureSMPID(*ARecord, 2), AName,
                    int(AValues.split(QLatin1Char(','), Qt::SkipEmptyParts).size()), AMean);
        };
        // The merge must come before the loop below, while column 0 still holds absolute times.
        link->Merge2Series(work);
    }

    // Days since the first record, also for a single record (its line then
    // stands at its own time, not at a time of an earlier calculation).
    if (work.RecordCount() >= 1) {
        // Kept in a member before the loop, because the first pass overwrites record 0 with 0.
        // Start times of 100.25 and 101.75 become 0 and 1.5, and the output loop adds 100.25 again
        // to get the absolute times back.
        FStartDateTime = work.GetRecord(0)->GetValueReal(0);
        for (int r = 0; r < work.RecordCount(); ++r) {
            TYClass_Record* rec = work.GetRecord(r);
            rec->SetValue(0, TimeLineExactText(rec->GetValueReal(0) - FStartDateTime));
        }
    }
    // Runs on the relative times and before GetGeneratorValue reads the records.
    sources->DoPrepareInputValues(work);

    // Without an own series that has pictures the calculation ends here, with the work table
    // filled and the merge reports already raised, but with no line, bands or tolerance checks.
    if (FFieldIndex_Date < 0 || !own || !own->SeriePictures()) return;
    TYClass_Table& pictures = *own->SeriePictures();
    pictures.ClearRecords();
    // Adds only the fields that are lacking, so that AppendPoint finds the time in field 0 and the
    // value in field 1.
    while (pictures.FieldDefs()->Count() < 2)
        pictures.FieldDefs()->AddField(pictures.FieldDefs()->Count() == 0 ? QStringLiteral("TIME")
                                                                          : QStringLiteral("VALUE"),
                                       QStringLiteral("N"), 20, 0);
    TYClass_CurveVisualResults* results = CurveVisualResults();
    // The loop appends to the band tables record by record, so the displays of the last run are
    // cleared first.
    results->ClearDisplays();
    for (int r = 0; r < work.RecordCount(); ++r) {
        const TYClass_Record* rec = work.GetRecord(r);
        const double time = rec->GetValueReal(FFieldIndex_Date) + FStartDateTime;
        const double g = sources->GetGeneratorValue(*rec, ConstCoefficient());
        AppendPoint(&pictures, time, g);
        for (int i = 0; i < results->Count(); ++i) {
            TYClass_CurveVisualResult* result = results->ResultAt(i);
            // A hidden tolerance band is skipped entirely: it gets no points and raises no events
            // either.
            if (!result || !result->ShowLine() || result->CalculationMode() != clm_ToleranceBand) continue;
            const double d = result->LevelValue();
            TYClass_Table* high = result->TABLE_HighBand();
            TYClass_Table* low = result->TABLE_LowBand();
            // The level is an absolute distance in the unit of the value: a generated 10 with a
            // level of 0.5 gives limits of 10.5 and 9.5. A side without a table gets NaN, and the
            // flags passed to the check below tell that it is absent.
            const double hi = high ? g + d : kGenNaN;
            const double lo = low ? g - d : kGenNaN;
            AppendPoint(high, time, hi);
            AppendPoint(low, time, lo);
            const TYClass_RegressionMesValueEvents* events = result->MesValueEvents();
            // The value handed to the check is the master's measured one from column 1; the
            // generated value enters only through the two limits.
            if (events->Count() > 0)
                events->CheckAndFireEvents(PictureSMPID(*rec, 2), high != nullptr, OnToleranceCheckEvent,
                                           low != nullptr, lo, hi, rec->GetValueReal(1));
        }
    }
}

// ---- The checked fixed line -----------------------------------------------------------------------------

void TYClass_YDTimeLineCheckedFixedLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YDTimeLineCheckedFixedLine::GetUserClassName() const
{
    return GetResString(1545);
}

// Gives -1 when the link leads to no series.
qint32 TYClass_YDTimeLineCheckedFixedLine::DestDataSourceType() const
{
    const IQuarvoTimeLineSerie* source = TimeLineSourceLink()->SourceSerie();
    return source ? source->SerieDataSourceType() : -1;
}

void TYClass_YDTimeLineCheckedFixedLine::CalcCheckedFixedLine()
{
    const TYClass_TimeLineSourceLink* link = TimeLineSourceLink();
    IQuarvoTimeLineSerie* source = link->SourceSerie();
    if (!source || !source->SeriePictures()) return;
    IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>();
    // The limit comes from the enclosing series, not from the source; without an enclosing series
    // it is NaN and no time range applies.
    const double limit = own ? own->SerieFixedValue() : kGenNaN;
    const TTimeLineSerieTimeRange range = own ? own->SerieTimeRange() : TTimeLineSerieTimeRange();
    // Points left in the own series are removed and none are added here; the outcome of this
    // calculation is its events alone.
    if (own && own->SeriePictures()) own->SeriePictures()->ClearRecords();
    const TYClass_Table& pictures = *source->SeriePictures();
    for (int r = 0; r < pictures.RecordCount(); ++r) {
        const TYClass_Record* pic = pictures.GetRecord(r);
        const double t = pic->GetValueReal(0);
        if (!std::isfinite(t) || !InTimeRange(range, t) || link->DateTimeInExcludeSlots(t)) continue;
        const qint32 smpid = PictureSMPID(*pic, 5);
        if (smpid == 0) continue;
        MesValueEvents()->CheckAndFireEvents(smpid, OnValueCheckEvent, limit, pic->GetValueReal(1));
    }
}
