/*
 * Explains a master series by a multiple linear regression on linked source series and leaves the
 * result as a predicted curve, bands, coefficients and texts. CalcRegression clears the former
 * results and runs DoCalcRegression, which collects everything in one work table: time, master
 * value, sample number, then the sources. The sources are merged into it, fitted one by one,
 * transformed and cleared of unusable records before the matrix is built. Midway the times become
 * relative to FStartDateTime, and later readers have to add it again. The text methods only format
 * what the last calculation left behind.
 */
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/numeric/TCurveFitCalculator.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"

#include <cmath>
#include <exception>

QUARVO_CLASS_IMPL(TYClass_SDL_Matrix)
QUARVO_CLASS_IMPL(TYClass_SDL_Vector)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineRegression)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineRegression)

namespace {

constexpr double kRegrNaN = std::numeric_limits<double>::quiet_NaN();

// A field that holds no finite number gives 0, so an event for a record without a sample number
// reports 0. Numbers are read as doubles and rounded to the nearest integer.
qint32 SMPIDOf(const TYClass_Record& ARecord, int AField)
{
    const double v = ARecord.GetValueReal(AField);
    return std::isfinite(v) ? qint32(std::llround(v)) : 0;
}

// Whether a time lies in a series' own range (both bounds included, whole
// milliseconds); every time does without one.
bool InSerieTimeRange(const TTimeLineSerieTimeRange& ARange, double ATime)
{
    if (!ARange.UseTimeRange) return true;
    // Whole milliseconds keep a value on the bound inside the range even if the last bits of the
    // two doubles differ.
    const qint64 t = ChartTimeToMSecs(ATime);
    return ChartTimeToMSecs(ARange.StartAbsolute) <= t && t <= ChartTimeToMSecs(ARange.EndAbsolute);
}

// 12 significant digits in the point form, small values with their
// exponent ("3.01632724342E-9": a p-value written out in decimals would
// show its digits only after nine zeros).
QString LabelledValue(quint32 AResource, double AValue)
{
    return GetResString(AResource) + QStringLiteral(" = ") + FloatToGeneralPointText(AValue, 12);
}

// Times, measured values and sample numbers all get this one definition. The calculation writes
// fractional values into such fields through TimeLineExactText.
void AddNumericField(TYClass_Table& ATable, const QString& AName)
{
    ATable.FieldDefs()->AddField(AName, QStringLiteral("N"), 20, 0);
}

}  // namespace

// ---- The matrix and vector wrappers ------------------------------------------------------------------

void TYClass_SDL_Matrix::InitFromTable(const TYClass_Table& ATable, const QList<int>& AUsableFields,
                                       bool APrepareConstantColumn)
{
    const int rows = ATable.RecordCount();
    // The constant takes one more column at the end: 21 records with 3 fields give a matrix of 21
    // by 4.
    const int cols = int(AUsableFields.size()) + (APrepareConstantColumn ? 1 : 0);
    // Resizing does not initialise the cells; the loop below sets each of them.
    FMatrix.resize(rows, cols);
    for (int r = 0; r < rows; ++r) {
        const TYClass_Record* rec = ATable.GetRecord(r);
        for (int j = 0; j < AUsableFields.size(); ++j)
            FMatrix(r, j) = rec->GetValueReal(AUsableFields[j]);
        // A column of ones makes the constant an ordinary coefficient. DoCalcRegression reads it
        // as the last coefficient, so the column has to stay last.
        if (APrepareConstantColumn) FMatrix(r, cols - 1) = 1.0;
    }
}

// Resolves the names to field indices and passes them on as found, so the names must be fields of
// the table.
void TYClass_SDL_Matrix::InitFromTable(const TYClass_Table& ATable, const QStringList& AUsableFields,
                                       bool APrepareConstantColumn)
{
    QList<int> fields;
    for (const QString& name : AUsableFields)
        fields << ATable.FindFieldIndex(name);
    InitFromTable(ATable, fields, APrepareConstantColumn);
}

// An unknown field returns false and leaves the vector as it was. An empty table returns true with
// a vector of length 0.
bool TYClass_SDL_Vector::InitFromTable(const TYClass_Table& ATable, const QString& AFieldName)
{
    const int field = ATable.FindFieldIndex(AFieldName);
    if (field < 0) return false;
    FVector.resize(ATable.RecordCount());
    for (int r = 0; r < ATable.RecordCount(); ++r)
        FVector[r] = ATable.GetRecord(r)->GetValueReal(field);
    return true;
}

// ---- The regression ----------------------------------------------------------------------------------

void TYClass_YDTimeLineRegression::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(7)) SetUseDetailProtocol(false);
}

// The tables and the log exist from here on, so they can be used before the first calculation.
// FRegression and FPairResults are created only while calculating and may be null until then.
void TYClass_YDTimeLineRegression::InitRuntime()
{
    inherited::InitRuntime();
    FRegrWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FReportTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FRegressionLOG = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
}

// The own objects go first, while the inherited part is still alive.
void TYClass_YDTimeLineRegression::DoneRuntime()
{
    FRegression.reset();
    FPairResults.reset();
    FRegrWorkTable.reset();
    FReportTable.reset();
    FRegressionLOG.reset();
    inherited::DoneRuntime();
}

void TYClass_YDTimeLineRegression::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8653);
}

QString TYClass_YDTimeLineRegression::GetUserClassName() const
{
    return GetResString(8538);
}

// The order of the entries is the order of the list. The log options are listed only while the
// detail protocol is on.
TLogTreeChildren TYClass_YDTimeLineRegression::TreeChildren() const
{
    TLogTreeChildren shown;
    shown.push_back({RegressionMasterSource(), true});
    shown.push_back({RegressionSources(), true});
    shown.push_back({CurveVisualResults(), true});
    shown.push_back({RegressionTextResults(), true});
    if (UseDetailProtocol()) shown.push_back({RegressionLogOptions(), true});
    return shown;
}

// Maps a text type to the method that formats it; a type without a case gives an empty text.
QString TYClass_YDTimeLineRegression::RegressionText(TRegrResTextType AType) const
{
    switch (AType) {
    case rrtt_RegressionFormula: return RegressionFormula();
    case rrtt_RSquare: return RSquare();
    case rrtt_AdjRSquare: return RSquareAdj();
    case rrtt_FValue: return FStatistic();
    case rrtt_PValue: return PValue();
    case rrtt_TValues: return TValues();
    case rrtt_ValStatistics: return ValStatistics();
    default: return QString();
    }
}

// Hands the range of the own series to each source that resolves to a series. The master is not
// touched here: DoCalcRegression filters its values by the same range itself.
void TYClass_YDTimeLineRegression::SetDependentSeriesTimeRanges()
{
    const IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>();
    const TTimeLineSerieTimeRange range = own ? own->SerieTimeRange() : TTimeLineSerieTimeRange();
    const TYClass_TimeLineSourceLinks* sources = RegressionSources();
    for (int i = 0; i < sources->Count(); ++i)
        if (const TYClass_TimeLineSourceLink* link = sources->LinkAt(i))
            if (IQuarvoTimeLineSerie* serie = link->SourceSerie())
                serie->SetRegressionTimeRange(range.UseTimeRange, range);
}

// NaN marks the constant as not calculated. Displays, text figures and the links' fit coefficients
// are reset, while the work table and the log stay, so the messages of a failed run can still be
// read.
void TYClass_YDTimeLineRegression::ClearGraphicResults()
{
    FRegrResult_KonstCoeff = kRegrNaN;
    FRegrTextResultValues = TRegresionTextResultValues();
    CurveVisualResults()->ClearDisplays();
    RegressionTextResults()->ClearDisplays();
    const TYClass_TimeLineSourceLinks* sources = RegressionSources();
    for (int i = 0; i < sources->Count(); ++i)
        if (TYClass_TimeLineSourceLink* link = sources->LinkAt(i)) link->ClearFitCurveCoeff();
}

// Decides whether the sample numbers are copied into the work table. They are needed for the
// detail protocol, or when the graphic's settings ask for regression events.
bool TYClass_YDTimeLineRegression::NeedSampleIDs() const
{
    if (UseDetailProtocol()) return true;
    const auto* graphic = QuarvoCast<TYClass_Graphic>(GetParentClass(TYClass_Graphic::QClass));
    const auto* config =
        graphic ? QuarvoCast<TYClass_GraphicExtConfig>(graphic->GraphicExtConfig()) : nullptr;
    // Only the exact text 1 switches this on; another value, a missing entry or a missing graphic
    // counts as no.
    return config &&
           config->GraphicExtParameters()->GetValue(QStringLiteral("RegressionEvents")) == QLatin1String("1");
}

// The result counts as coming from the same kind of data source as its master; -1 means that the
// master does not resolve to a series.
qint32 TYClass_YDTimeLineRegression::DestDataSourceType() const
{
    const IQuarvoTimeLineSerie* master = RegressionMasterSource()->SourceSerie();
    return master ? master->SerieDataSourceType() : -1;
}

// Returns true only if a predicted curve was written. A false result may come from missing
// sources, too few records, a nearly singular matrix or an exception.
bool TYClass_YDTimeLineRegression::CalcRegression()
{
    ClearGraphicResults();
    // The old predicted curve goes too: only this calculation's result shows.
    if (IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>())
        if (TYClass_Table* pictures = own->SeriePictures()) pictures->ClearRecords();
    FRegression.reset();
    // RecordText adds this value to the record's time unless it is NaN. A start left from the run
    // before would shift the times in the messages written during merging, when the table still
    // holds absolute times.
    FStartDateTime = kRegrNaN;
    try {
        return DoCalcRegression();
    } catch (const std::exception& e) {
        // A failure of a lower layer ends this calculation like a warning.
        FRegressionLOG->AddError(ret_unknown, QString::fromUtf8(e.what()));
        // The calculation may have stopped after filling some bands or coefficients, so these are
        // cleared a second time.
        ClearGraphicResults();
        return false;
    }
}

// Runs the steps in a fixed order, each building on the table left by the one before. Each failed
// check logs its reason and returns false before the curve is touched.
bool TYClass_YDTimeLineRegression::DoCalcRegression()
{
    // Comes first because the checks below already write to the log.
    FRegressionLOG->InitNewCalulation(RegressionLogOptions());
    TYClass_TimeLineSourceLinks* sources = RegressionSources();
    TYClass_TimeLineSourceLink* masterLink = RegressionMasterSource();
    // New tables are made instead of emptying the old ones, since the columns depend on the
    // sources linked at the moment.
    FRegrWorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    FReportTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (sources->Count() == 0) {
        FRegressionLOG->AddError(ret_SourceData, GetResString(8558));
        return false;
    }
    IQuarvoTimeLineSerie* masterSerie = masterLink->SourceSerie();
    if (!masterSerie || !masterSerie->SeriePictures()) {
        FRegressionLOG->AddError(ret_SourceSerie, GetResStringFmt(8556, {masterLink->GetUserClassName()}));
        return false;
    }
    QString missing;
    if (!sources->SourcesOK(missing)) {
        FRegressionLOG->AddError(ret_SourceSerie, GetResStringFmt(8556, {missing}));
        return false;
    }

    // The work table and the involved-measures table.
    const QString masterName = masterLink->GetUserClassName();
    TYClass_Table& work = *FRegrWorkTable;
    AddNumericField(work, QStringLiteral("DATUM"));
    AddNumericField(work, masterName);
    AddNumericField(work, QStringLiteral("SMPID"));
    masterLink->SetRegrTableFieldIndex(1);
    FMasterField = 1;
    // These indices must match the order of the AddNumericField calls above: 0 is the time, 1 the
    // master, 2 the sample number.
    FSMPIDField = 2;
    // The source columns may follow only now; attached earlier they would move the master and the
    // sample number away from their fixed indices.
    sources->AttachSourceStructuresToTable(work);
    TYClass_Table& report = *FReportTable;
    for (const QString& name :
         {QStringLiteral("DATUM"), QStringLiteral("ZeitDiff"), masterName, QStringLiteral("SMPID")})
        AddNumericField(report, name);
    for (int i = 0; i < sources->Count(); ++i)
        AddNumericField(report, sources->LinkAt(i)->GetUserClassName());

    // The master values: a value that is no number is no measurement.
    const IQuarvoTimeLineSerie* own = ParentSupports<IQuarvoTimeLineSerie>();
    const TTimeLineSerieTimeRange range = own ? own->SerieTimeRange() : TTimeLineSerieTimeRange();
    const bool needSMPIDs = NeedSampleIDs();
    const TYClass_Table& masterPictures = *masterSerie->SeriePictures();
    for (int r = 0; r < masterPictures.RecordCount(); ++r) {
        const TYClass_Record* pic = masterPictures.GetRecord(r);
        const double t = pic->GetValueReal(0);
        const double v = pic->GetValueReal(1);
        if (!std::isfinite(t) || !std::isfinite(v)) continue;
        // Filtering the master is enough to limit the regression, because each master value that
        // passes becomes one record and the sources are merged into those records.
        if (!InSerieTimeRange(range, t) || masterLink->DateTimeInExcludeSlots(t)) continue;
        TYClass_Record* rec = work.AppendRecord();
        rec->SetValue(0, TimeLineExactText(t));
        rec->SetValue(FMasterField, TimeLineExactText(v));
        // Field 5 of a master picture carries the sample number. Without need for it the column
        // stays unfilled.
        if (needSMPIDs) rec->SetValue(FSMPIDField, pic->GetValue(5));
    }

    // The influencing values.
    for (int i = 0; i < sources->Count(); ++i) {
        TYClass_TimeLineSourceLink* link = sources->LinkAt(i);
        // Both handlers are set before the merge that reports through them. FStartDateTime is
        // still NaN at this point, so their messages show the absolute times of the table.
        link->OnMissingParam = [this](TYClass_Record* ARecord, const QString& AName) {
            HandleMissingParam(ARecord, AName);
        };
        link->OnMergedParam = [this](TYClass_Record* ARecord, const QString& AName, double AMean,
                                     const QString& AValues) {
            HandleMergedParam(ARecord, AName, AMean, AValues);
        };
        link->Merge2Series(work);
    }
    // Used twice, after merging and after dropping records. No record and too few records have
    // separate messages: 1 or 2 records are reported with their number, 3 are enough to go on.
    const auto tooFew = [this, &work] {
        if (work.RecordCount() == 0) {
            FRegressionLOG->AddError(ret_SourceData, GetResString(8557));
            return true;
        }
        if (work.RecordCount() < 3) {
            FRegressionLOG->AddError(ret_SourceData,
                                     GetResStringFmt(10109, {QString::number(work.RecordCount())}));
            return true;
        }
        return false;
    };
    if (tooFew()) return false;

    // The involved measures, then times relative to the first record.
    const double first = work.GetRecord(0)->GetValueReal(0);
    // Has to happen before the times are made relative, because the report shows the absolute time
    // next to the difference from the first record.
    if (!FRegressionLOG->InvolveLogName().isEmpty()) {
        for (int r = 0; r < work.RecordCount(); ++r) {
            const TYClass_Record* rec = work.GetRecord(r);
            TYClass_Record* line = report.AppendRecord();
            // DATUM, ZeitDiff, the master, SMPID, then the factors as in the work table.
            line->SetValue(0, rec->GetValue(0));
            line->SetValue(1, TimeLineExactText(rec->GetValueReal(0) - first));
            // The report has the time difference as an extra second column, so each field moves up
            // by one: the master from 1 to 2, the sample number from 2 to 3, the first source from
            // 3 to 4.
            for (int f = 1; f < work.FieldDefs()->Count(); ++f)
                line->SetValue(f + 1, rec->GetValue(f));
        }
        FRegressionLOG->LogInvolvedMeasures(report);
    }
    // Set together with the loop below: from here on column 0 plus FStartDateTime is the real
    // time. With a start of 45292.25 a record at 45293.75 becomes 1.5.
    FStartDateTime = first;
    for (int r = 0; r < work.RecordCount(); ++r) {
        TYClass_Record* rec = work.GetRecord(r);
        rec->SetValue(0, TimeLineExactText(rec->GetValueReal(0) - first));
    }

    // The single-variable fits, then the factors transformed by them.
    MakePairResultsTable();
    // The fits need the untransformed values, so they come before the next step, which replaces
    // the factors in the table.
    FillPairResults();
    sources->DoPrepareInputValues(work);
    // A factor can be without a finite value because the merge found none or because its
    // transformation gave none. One such cell would turn the whole least-squares result into NaN.
    DropUnusableRecords();
    // Checked again, since dropping may have left fewer than three records.
    if (tooFew()) return false;
    FRegressionLOG->LogInputValues(work);

    // The multiple regression: the factors in link order, the constant last.
    QList<int> fields;
    for (int i = 0; i < sources->Count(); ++i)
        fields << sources->LinkAt(i)->RegrTableFieldIndex();
    auto matrix = TY_Quarvo::CreateRoot<TYClass_SDL_Matrix>();
    matrix->InitFromTable(work, fields, true);
    auto vector = TY_Quarvo::CreateRoot<TYClass_SDL_Vector>();
    vector->InitFromTable(work, masterName);
    FRegression = TRegression::CreateCustomRegression(matrix->Matrix(), vector->Vector(), true);
    TRegression& reg = *FRegression;
    bool written = false;
    // Factors that depend on each other, such as one being twice another, have no unique
    // coefficients. Curve, bands and coefficients are then left out and the result is false, while
    // the statistics below are still asked for.
    if (!reg.NearSingular()) {
        const Eigen::VectorXd& prediction = reg.Prediction();
        if (IQuarvoTimeLineSerie* ownSerie = ParentSupports<IQuarvoTimeLineSerie>())
            if (TYClass_Table* pictures = ownSerie->SeriePictures()) {
                pictures->ClearRecords();
                // A table without fields gets TIME and VALUE, one with a single field gets only
                // VALUE, and one with two or more stays as it is.
                while (pictures->FieldDefs()->Count() < 2)
                    AddNumericField(*pictures, pictures->FieldDefs()->Count() == 0 ? QStringLiteral("TIME")
                                                                                   : QStringLiteral("VALUE"));
                for (int r = 0; r < work.RecordCount(); ++r) {
                    TYClass_Record* pic = pictures->AppendRecord();
                    // Row r of the prediction belongs to record r of the work table, because the
                    // matrix was built from it in this order. No record may be added or deleted in
                    // between.
                    pic->SetValue(0, TimeLineExactText(work.GetRecord(r)->GetValueReal(0) + first));
                    pic->SetValue(1, TimeLineExactText(prediction[r]));
                }
                written = true;
            }
        const TRegression_PredictionStats* predictionStats = reg.GetPredictionStatistic();
        TYClass_CurveVisualResults* results = CurveVisualResults();
        for (int i = 0; i < results->Count(); ++i) {
            TYClass_CurveVisualResult* result = results->ResultAt(i);
            if (!result) continue;
            // Holds the half width of the band for each record. Without prediction statistics it
            // stays NaN, and with it both edges.
            Eigen::VectorXd band = Eigen::VectorXd::Constant(work.RecordCount(), kRegrNaN);
            if (predictionStats)
                predictionStats->CalcSinglePredictionConfidenceBand(band, result->LevelValue());
            // Either table may be null, and then that edge is not drawn. The same null test tells
            // CheckAndFireEvents below which sides exist.
            TYClass_Table* high = result->TABLE_HighBand();
            TYClass_Table* low = result->TABLE_LowBand();
            const TYClass_RegressionMesValueEvents* events = result->MesValueEvents();
            for (int r = 0; r < work.RecordCount(); ++r) {
                const TYClass_Record* rec = work.GetRecord(r);
                const double time = rec->GetValueReal(0) + first;
                // The band is symmetric about the prediction: a prediction of 20 with a half width
                // of 3 gives the edges 23 and 17.
                const double hi = prediction[r] + band[r];
                const double lo = prediction[r] - band[r];
                if (high) {
                    TYClass_Record* b = high->AppendRecord();
                    b->SetValue(0, TimeLineExactText(time));
                    b->SetValue(1, TimeLineExactText(hi));
                }
                if (low) {
                    TYClass_Record* b = low->AppendRecord();
                    b->SetValue(0, TimeLineExactText(time));
                    b->SetValue(1, TimeLineExactText(lo));
                }
                // Without events the record is not read for the check; -1 and NaN stand in for the
                // sample number and the value. With events it is the measured master value that is
                // compared with the edges, not the prediction.
                const bool hasEvents = events->Count() > 0;
                events->CheckAndFireEvents(hasEvents ? SMPIDOf(*rec, FSMPIDField) : -1, high != nullptr,
                                           OnConfidenceCheck, low != nullptr, lo, hi,
                                           hasEvents ? rec->GetValueReal(FMasterField) : kRegrNaN);
            }
        }
        // The coefficients follow the columns of the matrix, so number i belongs to link i. Three
        // sources give four coefficients, and the last one, index 3, is the constant.
        const Eigen::VectorXd& coefficients = reg.Coefficients();
        for (int i = 0; i < sources->Count(); ++i)
            sources->LinkAt(i)->SetMultiLineRegrCoeff(coefficients[i]);
        FRegrResult_KonstCoeff = coefficients[coefficients.size() - 1];
    }
    // Each of the statistics may be absent. Its figures then keep the state that
    // ClearGraphicResults gave them.
    if (const TRegression_ResidualStats* res = reg.GetResidualStatistic()) {
        FRegrTextResultValues.FRSquare = res->R_Squared();
        FRegrTextResultValues.FRSquareAdj = res->Corrected_R_Squared();
    }
    if (const TRegression_ANOVA* anova = reg.GetAnovaTable()) {
        FRegrTextResultValues.FFStatistic = anova->FStatistic();
        FRegrTextResultValues.FPValue = anova->PValue();
    }
    if (const TRegression_ParameterTable* parameters = reg.GetParameterTable()) {
        const Eigen::VectorXd& t = parameters->TStatistics();
        // Copies the numbers, so the text methods do not depend on FRegression staying alive.
        FRegrTextResultValues.FTValues.assign(t.data(), t.data() + t.size());
    }
    // Comes after the assignments above, so the figures that RegressionText formats are already
    // those of this run.
    RegressionTextResults()->CalculateBufferedValues(reg, FRegressionLOG.get());
    // Stays false if the parent has no picture table, even though the coefficients and statistics
    // have been set.
    return written;
}

// The table is created once and then only emptied for each calculation. This holds for the
// substitute as well, so its warning appears when it is created and not again with each run.
void TYClass_YDTimeLineRegression::MakePairResultsTable()
{
    if (FPairResults) {
        FPairResults->ClearRecords();
        return;
    }
    const IQuarvoObjectFrame* frame = ParentSupports<IQuarvoObjectFrame>();
    if (TYClass_Database* database = frame ? frame->DATA_GetDatabase() : nullptr)
        FPairResults = database->TABLE_CreateFromSystemStructure(QStringLiteral("REGRPAIR"));
    // FillPairResults writes the fields 0 to 7, so a structure with fewer than eight cannot be
    // used.
    if (!FPairResults || FPairResults->FieldDefs()->Count() < 8) {
        // Without a database (or one without the structure) the eight fields
        // are defined here, as the system structure has them: the regression
        // still runs, and a warning says why the structure was not read.
        FPairResults = TY_Quarvo::CreateRoot<TYClass_Table>();
        struct TPairField {
            const char* Name;
            const char* Type;
            quint8 Length, Decimals;
        };
        // The order matters more than the names: FillPairResults addresses the fields by index,
        // from REGRID at 0 to FITVALUE at 7.
        static constexpr TPairField kFields[] = {
            {"REGRID", "N", 4, 0},   {"MFRMOBJIDX", "C", 4, 0}, {"MACROPAR", "C", 50, 0},
            {"FITCURVE", "C", 4, 0}, {"CORRCOEF", "N", 2, 8},   {"SSE", "N", 20, 4},
            {"FSTAT", "N", 20, 8},   {"FITVALUE", "N", 2, 8},
        };
        for (const TPairField& f : kFields)
            FPairResults->FieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                                f.Length, f.Decimals);
        FRegressionLOG->AddError(ret_unknown, GetResString(21760));
    }
}

// Fits the master against each source alone and stores one line per source. The fit also leaves
// its coefficients in the link, which the later transformation needs.
void TYClass_YDTimeLineRegression::FillPairResults()
{
    TYClass_TimeLineSourceLinks* sources = RegressionSources();
    const TYClass_Table& work = *FRegrWorkTable;
    const bool tableOK = FPairResults && FPairResults->FieldDefs()->Count() >= 8;
    for (int i = 0; i < sources->Count(); ++i) {
        TYClass_TimeLineSourceLink* link = sources->LinkAt(i);
        IQuarvoTimeLineSerie* serie = link->SourceSerie();
        if (!serie) continue;
        auto pairs = TY_Quarvo::CreateRoot<TYClass_Table>();
        AddNumericField(*pairs, QStringLiteral("X"));
        AddNumericField(*pairs, QStringLiteral("Y"));
        for (int r = 0; r < work.RecordCount(); ++r) {
            TYClass_Record* p = pairs->AppendRecord();
            p->SetValue(0, work.GetRecord(r)->GetValue(link->RegrTableFieldIndex()));
            p->SetValue(1, work.GetRecord(r)->GetValue(FMasterField));
        }
        // Field 0 of the pairs is the source value and field 1 the master value, both as they
        // stand before the transformation.
        TCurveFitCalculator calc(pairs.get(), 0, 1, false, 0, 0);
        calc.CalcFit_Linear();
        // Read before FitCurve_DoCalculate, which works on the same calculator and may replace
        // these figures. The stored line thus has the linear fit's correlation, error and F next
        // to the type and value of the chosen fit.
        const double corr = calc.CorrCoeff();
        const double sse = calc.SSE();
        const double f = calc.FStat();
        double fitValue = 0;
        int fitType = 0;
        link->FitCurve_DoCalculate(calc, fitValue, fitType);
        // Tested only after the fit, so the link gets its curve even when there is no table to
        // record it.
        if (!tableOK) continue;
        TYClass_Record* rec = FPairResults->AppendRecord();
        // The number is the link's position, so a source without a series leaves a gap instead of
        // renumbering those after it.
        rec->SetValueInt(0, i);
        rec->SetValueInt(1, serie->SerieMFrameObjIndex());
        rec->SetValue(2, serie->SerieDataSourceFormula());
        rec->SetValueInt(3, fitType);
        rec->SetValueReal(4, corr, 4);
        rec->SetValueReal(5, sse, 4);
        rec->SetValueReal(6, f, 4);
        rec->SetValueReal(7, fitValue, 4);
    }
}

// Removes each record in which a source or the master has no finite value, logs it and counts it
// on the link. A record with several bad sources is charged only to the first in link order, and
// to the master only if its sources are all usable.
void TYClass_YDTimeLineRegression::DropUnusableRecords()
{
    TYClass_TimeLineSourceLinks* sources = RegressionSources();
    TYClass_Table& work = *FRegrWorkTable;
    int r = 0;
    while (r < work.RecordCount()) {
        const TYClass_Record* rec = work.GetRecord(r);
        TYClass_TimeLineSourceLink* unusable = nullptr;
        for (int i = 0; i < sources->Count() && !unusable; ++i)
            if (!std::isfinite(rec->GetValueReal(sources->LinkAt(i)->RegrTableFieldIndex())))
                unusable = sources->LinkAt(i);
        if (!unusable && std::isfinite(rec->GetValueReal(FMasterField))) {
            // The index moves on only past a record that is kept. After a deletion the next record
            // takes the same index: with record 1 of 0, 1, 2 deleted, the former 2 is looked at as
            // 1.
            ++r;
            continue;
        }
        const QString linkName =
            unusable ? unusable->GetUserClassName() : RegressionMasterSource()->GetUserClassName();
        if (unusable) unusable->CountIgnoredValue();
        // The text is made before the deletion, because rec refers to the very record that is
        // removed on the next line.
        FRegressionLOG->AddError(ret_SourceData, GetResStringFmt(21761, {RecordText(*rec), linkName}));
        work.DeleteRecord(r);
    }
}

// Names a record in messages by its real time and master value. It is called both before and after
// the times become relative: 1.5 with a start of 45292 is shown as the time 45293.5.
QString TYClass_YDTimeLineRegression::RecordText(const TYClass_Record& ARecord) const
{
    // Before the times are made relative FStartDateTime is NaN.
    const double t = ARecord.GetValueReal(0) + (std::isnan(FStartDateTime) ? 0 : FStartDateTime);
    return DateTimeToOrderedStr(t) + QLatin1Char('/') +
           FloatToStrGeneralPoint(ARecord.GetValueReal(FMasterField));
}

void TYClass_YDTimeLineRegression::HandleMissingParam(TYClass_Record* ARecord, const QString& ALinkName)
{
    if (!ARecord) return;
    const TYClass_RegressionLogOptions* options = RegressionLogOptions();
    if (options->CanLogParamEvents() && options->LogMissingInfluencingParam())
        FRegressionLOG->AddPreProcessMessage(GetResStringFmt(8135, {RecordText(*ARecord), ALinkName}));
    // Independent of the log options above: a listener is told even if nothing is logged. The
    // sample number is filled only if NeedSampleIDs agreed.
    if (OnMissingInfluencingParamEvent)
        OnMissingInfluencingParamEvent(SMPIDOf(*ARecord, FSMPIDField), ALinkName);
}

void TYClass_YDTimeLineRegression::HandleMergedParam(TYClass_Record* ARecord, const QString& ALinkName,
                                                     double AMean, const QString& AValues)
{
    if (!ARecord) return;
    // The number of merged values is taken from the comma-separated text: "3.5,4.5" counts as 2,
    // and empty parts do not count. The values must therefore be written with a decimal point, as
    // a decimal comma would split one value in two.
    const int count = int(AValues.split(QLatin1Char(','), Qt::SkipEmptyParts).size());
    const TYClass_RegressionLogOptions* options = RegressionLogOptions();
    if (options->CanLogParamEvents() && options->LogMergedInfluencingParams())
        FRegressionLOG->AddPreProcessMessage(
            GetResStringFmt(8139, {RecordText(*ARecord), QString::number(count),
                                   ALinkName + QStringLiteral(" (") + AValues + QLatin1Char(')'),
                                   FloatToStrGeneralPoint(AMean)}));
    if (OnMergedInfluencingParamValuesEvent)
        OnMergedInfluencingParamValuesEvent(SMPIDOf(*ARecord, FSMPIDField), ALinkName, count, AMean);
}

// ---- Texts ------------------------------------------------------------------------------------------

QString TYClass_YDTimeLineRegression::RegressionFormula() const
{
    // Before a successful calculation the constant passed on is NaN.
    return RegressionSources()->GetRegressionFormula(FRegrResult_KonstCoeff);
}

// Like the three texts after it, this formats a figure kept from the last calculation and
// calculates nothing itself.
QString TYClass_YDTimeLineRegression::RSquare() const
{
    return LabelledValue(8573, FRegrTextResultValues.FRSquare);
}

QString TYClass_YDTimeLineRegression::RSquareAdj() const
{
    return LabelledValue(8578, FRegrTextResultValues.FRSquareAdj);
}

QString TYClass_YDTimeLineRegression::FStatistic() const
{
    return LabelledValue(8545, FRegrTextResultValues.FFStatistic);
}

QString TYClass_YDTimeLineRegression::PValue() const
{
    return LabelledValue(3382, FRegrTextResultValues.FPValue);
}

QString TYClass_YDTimeLineRegression::TValues() const
{
    if (RegressionSources()->Count() == 0) return GetResString(2893);
    QString text;
    // The numbering starts at 1 to match x1, x2 in the formula. With sources but no calculated t
    // values the text is empty.
    for (size_t i = 0; i < FRegrTextResultValues.FTValues.size(); ++i)
        text += QStringLiteral("T(x") + QString::number(i + 1) + QStringLiteral(")=") +
                FloatToStrExponentPoint(FRegrTextResultValues.FTValues[i]) + QLatin1Char(' ');
    return text;
}

// Describes the records left in the work table, so dropped ones are not counted. If the run ended
// before the times became relative, only the number is given, such as 2 after stopping for too few
// records.
QString TYClass_YDTimeLineRegression::ValStatistics() const
{
    const int n = FRegrWorkTable ? FRegrWorkTable->RecordCount() : 0;
    if (n == 0 || std::isnan(FStartDateTime)) return QString::number(n);
    // Column 0 is relative by now, so the start is added to get real times. First and last mean
    // the order of the table.
    const double firstTime = FRegrWorkTable->GetRecord(0)->GetValueReal(0) + FStartDateTime;
    const double lastTime = FRegrWorkTable->GetRecord(n - 1)->GetValueReal(0) + FStartDateTime;
    return GetResStringFmt(
        10164, {DateTimeToOrderedStr(firstTime), DateTimeToOrderedStr(lastTime), QString::number(n)});
}
