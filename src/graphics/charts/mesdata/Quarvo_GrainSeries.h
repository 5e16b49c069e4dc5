// The grain-size curve of a sample: the analysis stored in the field
// "GRZRESULT" of its data type "G78" (the whole analysis in class XML),
// restored and asked for its measured curve, its curve areas, its poly
// curve and the characteristic values of its legends. The analysis is the
// grain-size library's TYClass_GrainMain behind IGrainAnalysis; tests may
// install another factory.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

#include <functional>
#include <memory>

class TYClass_GrainConfCurveAreas;
class TYClass_PolyCurve;

class IGrainAnalysis {
public:
    virtual ~IGrainAnalysis() = default;
    // Restores the analysis; raises when the text is no class XML of one.
    virtual void LoadFromClassXML(const QString& AXML) = 0;
    // The chart setup's curve areas and poly curve (null when none).
    virtual const TYClass_GrainConfCurveAreas* CurveAreas() const = 0;
    virtual const TYClass_PolyCurve* PolyCurve() const = 0;
    // The measured curve (or the summation curve) into the table.
    virtual void GetMessVals(TYClass_Table& AResult, bool ADrawSum) const = 0;
    // The analysis's calculations, then the analysis itself, fill their
    // characteristic values into the legend texts.
    virtual void FillLegendMacros(TYClass_LegendMacros& AMacros) const = 0;
};

using TGrainAnalysisFactory = std::function<std::unique_ptr<IGrainAnalysis>()>;
// The program's factory of analyses: the grain-size analysis unless another
// is installed (none: no analysis is restored).
const TGrainAnalysisFactory& GrainAnalysisFactory();
void SetGrainAnalysisFactory(TGrainAnalysisFactory AFactory);

inline const QString kGrainDataType = QStringLiteral("G78");
inline const QString kGrainResultField = QStringLiteral("GRZRESULT");

// The analysis in the field of the first "G78" record cached for the INVID;
// null when anything is missing, the text is empty or no analysis (a
// half-restored one is freed). The caller owns the result.
std::unique_ptr<IGrainAnalysis> GetGrainMain(const TYClass_MesdataInvidList& AList, const QString& AINVID,
                                             int AFieldIndex,
                                             const TGrainAnalysisFactory& AFactory = GrainAnalysisFactory());

// The curve of the sample (ARequest gives the object, the unit system and
// the legend macros) from the named database, its curve areas and poly
// curve copied into ACurveAreas and APolyCurve (when given). Nothing for an
// object without the sample, a sample without analysis or a text that is
// no analysis; never raises.
void MakeGrainSerie(TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                    const QString& ADatabaseName, const QString& ASampleINVID, TYClass_Table& AResultTable,
                    TYClass_GrainConfCurveAreas* ACurveAreas, TYClass_PolyCurve* APolyCurve, bool ADrawSum,
                    const TGrainAnalysisFactory& AFactory = GrainAnalysisFactory());
