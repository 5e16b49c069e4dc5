// The final calculations of the chart element: the total range of each axis
// over all series, the drawn range the axis parameters settle, and every
// series brought into the unit square the chart world maps.

#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

namespace {

// The mirror of an axis switched on for one normalisation, and off again
// on every way out.
class TSpiegelGuard {
public:
    // The axis is held by reference and must outlive the guard. Its former setting is read in the
    // initialiser list, before the body switches the mirror on, so FWas holds the caller's value.
    explicit TSpiegelGuard(TYClass_ValueAxisParams& Axis) : FAxis(Axis), FWas(Axis.Spiegel())
    {
        Axis.SetSpiegel(true);
    }
    // Puts back the saved value instead of plain false, so an axis that was already mirrored stays
    // mirrored.
    ~TSpiegelGuard() { FAxis.SetSpiegel(FWas); }
    TSpiegelGuard(const TSpiegelGuard&) = delete;
    TSpiegelGuard& operator=(const TSpiegelGuard&) = delete;

private:
    TYClass_ValueAxisParams& FAxis;
    bool FWas;
};

// The range loops pass over a series without a table or without records, so it adds nothing to an
// axis range.
bool HasRecords(const TYClass_YDChartSerie& Serie)
{
    return Serie.Pictures() && Serie.Pictures()->RecordCount() > 0;
}

// A column is normalised only where the table has it: a series a builder
// left without columns has nothing to move.
void Normalise(TYClass_ValueAxisParams& Axis, TYClass_Table* Table, int Column, int Offset)
{
    // With two fields, columns 0 and 1 pass and column 2 is left alone; a null or empty table is
    // skipped as well.
    if (Table && Table->RecordCount() > 0 && Column < Table->GetFieldDefsCount_Intf())
        Axis.NormiereWerte(*Table, Column, Offset);
}

}  // namespace

// Works in two passes, because the range has to be settled over all series before the first value
// is normalised against it. The first pass collects the totals, CheckGesamtMinMax closes them, and
// the second moves the columns.
void TYClass_DrawGDChart::FinalChartCalculation(TYClass_ValueAxisParams& X, TYClass_ValueAxisParams& Y)
{
    const TCTO_DiagrammTyp type = Type();
    TYClass_YDChart* chart = YDChart();
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    const bool categories = chart->IsXYCategoriesChart();
    const bool distances = chart->IsXYCategoriesDistanceChart();
    const int schoellerCount =
        type == gdtSchoeller ? chart->SchoellerChart()->GetSchoellerChartParams()->Count() : 0;

    X.ResetGesamtMinMax();
    Y.ResetGesamtMinMax();
    TYClass_YDChartSerie* longest = nullptr;
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        if (!HasRecords(*s)) continue;
        if (type == gdtSchoeller) {
            // Both axes are read from the same DataMinValue and DataMaxValue, which the next
            // calculation fills anew, so the pair goes to its axis before the following call.
            s->CalculateDataMinMaxSchoeller(0, schoellerCount);
            X.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
            s->CalculateDataMinMaxSchoeller(1, schoellerCount);
            Y.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
        } else if (type == gdtDurovN) {
            // Column 8 belongs to Y and column 9 to X, the same pairing the normalising pass uses;
            // the two places must change together.
            s->CalculateDataMinMax(8);
            Y.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
            s->CalculateDataMinMax(9);
            X.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
        } else {
            if (categories && !distances) s->CalculateXRecordCategories();
            // The strict comparison keeps the first of equally long series: with 5, 8 and 8
            // records the second one supplies the category labels.
            if (categories && (!longest || s->Pictures()->RecordCount() > longest->Pictures()->RecordCount()))
                longest = s;
            s->CalculateDataMinMax(0);
            X.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
            s->CalculateDataMinMax(1);
            Y.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
        }
    }
    X.CheckGesamtMinMax();
    Y.CheckGesamtMinMax();
    if (categories) X.PrepareAxisCategories(longest ? longest->Pictures()->RecordCount() : 0, distances);

    if (type == gdtStiff) {
        TYClass_YDChartStiff* stiff = chart->StiffChart();
        if (!X.UserRange()) X.SetGesamtMinMax(false, 0, stiff->GetMaxXValue());
        Normalise(X, stiff->ResultTableRight(), 0, 0);
        // The left half is drawn mirrored: its values run from the middle
        // to the left.
        TSpiegelGuard mirror(X);
        // The guard ends with this block, so the series loop below finds X with its earlier mirror
        // setting.
        Normalise(X, stiff->ResultTableLeft(), 0, 0);
    }

    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        TYClass_Table* pictures = s->Pictures();
        if (type == gdtSchoeller) {
            for (int k = 0; k < schoellerCount; ++k) {
                // With a count of 3, X takes columns 0, 2 and 4 and Y takes columns 1, 3 and 5.
                Normalise(X, pictures, 2 * k, 0);
                Normalise(Y, pictures, 2 * k + 1, 0);
            }
        } else if (type == gdtDurovN) {
            Normalise(Y, pictures, 8, -1);
            Normalise(X, pictures, 9, 1);
        } else {
            Normalise(X, pictures, 0, 0);
            // Runs between the two normalisations, while X is already in drawn coordinates and Y
            // still holds its own values; NormiereStatistic brings the results onto Y afterwards.
            if (type == gdtXY && HasRecords(*s)) s->CalculateShowRangeStatistic(true);
            Normalise(Y, pictures, 1, 0);
        }
        if (type == gdtXY) {
            s->FullStatisticResults().NSerieMinX = 0;
            s->FullStatisticResults().NSerieMaxX = 1;
            s->NormiereStatistic(Y);
            s->CalculatedLines()->NormiereTrendLines(X, Y);
        }
    }
    if (categories) {
        // Without a series that has records the labels are cleared, so none of an earlier
        // calculation stay on the axis.
        if (longest)
            longest->CalculateCategorieLabels(X);
        else
            X.ClearCategoriesLabels();
    }
}

void TYClass_DrawGDChart::FinalCircleCalculation(TYClass_ValueAxisParams& X,
                                                 const TYClass_AngleParam& AngleParam)
{
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    X.ResetGesamtMinMax();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        if (!HasRecords(*s)) continue;
        s->CalculateDataMinMax(0);
        X.SetGesamtMinMax(false, s->DataMinValue, s->DataMaxValue);
    }
    X.CheckGesamtMinMax();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        // The range comes from column 0 alone, yet a table needs at least two columns to be
        // normalised here; one with a single column is left as it is.
        if (HasRecords(*s) && s->Pictures()->GetFieldDefsCount_Intf() > 1)
            X.NormiereKreisWerte(*s->Pictures(), 0, AngleParam, 1);
    }
}
