/*
 * Runs one curve fit and hands out its curve, bands and texts, or clears curve and texts. The
 * points go directly or through a scratch copy into a TCurveFitCalculator, which fits by line
 * type, then fills the result table and only then gives its texts.
 */
#include "graphics/charts/model/Quarvo_TimeLineTrend.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/numeric/TCurveFitCalculator.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include <exception>

bool CalculateTimeLineTrend(TtlsLine Line, TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal,
                            double AMaxXVal, TtlsCOpt Range, TYClass_Table& CalcResultPictures,
                            TYClass_CurveVisualResults* Bands, TTrendLineInfo& Info)
{
    if (!IsTrendLine(Line)) return false;
    auto Fail = [&] {
        CalcResultPictures.ClearRecords();
        Info = {};
        return false;
    };
    try {
        // Copy owns the scratch table and stands outside the if block because Calculator still
        // works on it through Input afterwards.
        QuarvoPtr<TYClass_Table> Copy;
        TYClass_Table* Input = &SourcePictures;
        if (ReSortX) {
            // The fit sorts what it gets: the series keeps its order.
            Copy = CreateCurveBandTable();
            for (int I = 0; I < SourcePictures.GetRecordCount(); ++I) {
                TYClass_Record* From = SourcePictures.GetRecord(I);
                TYClass_Record* To = Copy->AppendRecord();
                To->SetValue(0, From->GetValue(0));
                To->SetValue(1, From->GetValue(1));
            }
            Input = Copy.get();
        }
        TCurveFitCalculator Calculator(Input, 0, 1, Range == tlslo_show, AMinXVal, AMaxXVal);
        switch (Line) {
        case tlsl_TrendExponentiell: Calculator.CalcFit_ExponentialWithNegValues(); break;
        case tlsl_TrendLogarithmisch: Calculator.CalcFit_Log(); break;
        case tlsl_TrendPolynomisch2: Calculator.CalcFit_Parabol(); break;
        case tlsl_TrendPolynomisch3: Calculator.CalcFit_Polynom(3); break;
        // Only tlsl_TrendLinear gets here, as the check at the top has turned the value lines
        // away.
        default: Calculator.CalcFit_Linear(); break;
        }
        if (Calculator.FitError()) return Fail();
        // Without this, rows of an earlier curve would hide an empty result from the check below.
        CalcResultPictures.ClearRecords();
        Calculator.CalcFitResultTable(CalcResultPictures, Bands);
        if (CalcResultPictures.GetRecordCount() == 0) return Fail();
        Info.Formula = Calculator.GetText_Formula();
        Info.CorrCoeff = Calculator.GetText_CorrCoeff();
        Info.FitQuality = Calculator.GetText_FitQuality();
        Info.FStatistic = Calculator.GetText_FStatistic();
        return true;
    } catch (const std::exception&) {
        // Rows written before the exception go too.
        return Fail();
    }
}
