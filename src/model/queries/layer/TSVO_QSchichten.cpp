/*
 * Turns the state of a layer during a run into results and moves that state between layers.
 * Evaluated classes, packet and sequence are all reported in the same result structure. Such
 * results are stored as details of another layer, and from these come its uniqueness and the
 * values that are collected and then aggregated. Details are copies, but the record pointer in
 * them is borrowed, so the records must outlive them.
 */
#include "model/queries/layer/TSVO_QSchichten.h"

#include "core/TY_ValueLists.h"
#include "data/tables/records/TY_Record.h"

#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include <algorithm>

// CalcLay is created with the layer, and the methods below use it without a null check.
TSVO_QSSchicht::TSVO_QSSchicht() : CalcLay(TSVQ_CalculatedLayers::Create()) {}

TSVO_YLQExecuteResult TSVO_QSSchicht::GetExecuteResult() const
{
    TSVO_YLQExecuteResult r;
    r.PLayerRecord = PLayerRecord;
    r.SHG = HG;
    r.SLG = LG;
    const auto& layers = CalcLay->CalculatedLayers;
    // The first true class in list order gives ID and value. With class 1 false and classes 2 and
    // 3 true, MainID is 2 and the result is not unique. With no true class MainID stays 0 and
    // ExprError stays true.
    for (int i = 0; i < layers.Count(); ++i) {
        const TSVQ_CalculatedSingleLayer* l = layers.At(i);
        if (!l->LayerTrue) continue;
        r.MainID = l->LayerID;
        r.ExprValue = l->ExprValue;
        r.ExprError = l->ExprErr;
        break;
    }
    r.Unique = CalcLay->TrueCount() <= 1;
    return r;
}

TSVO_YLQExecuteResult TSVO_QSSchicht::GetGeneralResult() const
{
    TSVO_YLQExecuteResult r;
    r.PLayerRecord = PLayerRecord;
    r.MainID = PaketID;
    r.SHG = HG;
    r.SLG = LG;
    // One detail that is not unique makes the whole packet not unique; without details it stays
    // unique.
    for (const auto& d : GenDetails)
        r.Unique = r.Unique && d->Result.Unique;
    r.ExprValue = PaketExprValue;
    r.ExprError = PaketExprError;
    return r;
}

TSVO_YLQExecuteResult TSVO_QSSchicht::GetFolgeResult() const
{
    TSVO_YLQExecuteResult r;
    r.PLayerRecord = PLayerRecord;
    r.MainID = FolgeID;
    r.SHG = HG;
    r.SLG = LG;
    // Without a sequence the details have no say, and the result stays unique.
    if (FolgeID != 0)
        for (const auto& d : GenDetails)
            r.Unique = r.Unique && d->Result.Unique;
    r.ExprValue = 0;
    // A sequence has no value of its own, so the 0 is marked as not valid.
    r.ExprError = true;
    return r;
}

void TSVO_QSSchicht::GetGenDetailValues(const TYClass_IDList* LayerList, int Kind, int FieldIndex,
                                        double BoreholeElevation, TQuarvoRealCollection& Values) const
{
    for (const auto& d : GenDetails) {
        const TSVO_YLQExecuteResult& r = d->Result;
        if (!LayerList || !LayerList->HasID(r.MainID)) continue;
        // A field index takes precedence over Kind. A detail without a record adds nothing, not
        // even 0, so it does not count in a mean.
        if (FieldIndex >= 0) {
            if (r.PLayerRecord) Values.Add(r.PLayerRecord->GetValueReal(FieldIndex));
            continue;
        }
        switch (Kind) {
        case 2: Values.Add(r.SLG - r.SHG); break;
        case 15: Values.Add(r.SHG); break;
        case 16: Values.Add(r.SLG); break;
        // Turns a depth into an elevation: a top at 3 below a borehole elevation of 100 gives 97.
        case 17: Values.Add(BoreholeElevation - r.SHG); break;
        case 18: Values.Add(BoreholeElevation - r.SLG); break;
        case 38: Values.Add(r.ExprValue); break;
        default: break;
        }
    }
}

double TSVO_QSSchicht::CalcGenDetailValue(const TQuarvoRealCollection& Values, const QString& Aggregate)
{
    // Guards both the access to the first value and the division for the mean.
    if (Values.Count() == 0) return 0;
    const QString a = Aggregate.toUpper();
    // Minimum and maximum start from the first value, so that values beyond
    // any fixed start are found too.
    double result = Values.At(0);
    double sum = 0;
    for (int i = 0; i < Values.Count(); ++i) {
        const double v = Values.At(i);
        sum += v;
        if (a == QLatin1String("MIN")) result = std::min(result, v);
        if (a == QLatin1String("MAX")) result = std::max(result, v);
    }
    // For the values 2, 5 and 3, SUM gives 10, MEAN 3.33, MIN 2 and MAX 5; another name gives the
    // first value, 2. Upper and lower case do not matter.
    if (a == QLatin1String("SUM")) return sum;
    if (a == QLatin1String("MEAN")) return sum / Values.Count();
    return result;
}

void TSVO_QSSchicht::AddGeneralResultToGenDetails(const TSVO_QSSchicht& Source)
{
    auto detail = std::make_unique<TSVO_YLQExeResult>();
    detail->Result = Source.GetGeneralResult();
    GenDetails.push_back(std::move(detail));
}

// One match is enough here: with classes 1 and 3 true and the list {1, 2} this is true, while
// AllTrueLayerIDsInList is false because of class 3.
bool TSVO_QSSchicht::IsOneTrueLayerIDInList(const TYClass_IDList* IDs) const
{
    const auto& layers = CalcLay->CalculatedLayers;
    for (int i = 0; i < layers.Count(); ++i)
        if (layers.At(i)->LayerTrue && IDs && IDs->HasID(layers.At(i)->LayerID)) return true;
    return false;
}

bool TSVO_QSSchicht::AllTrueLayerIDsInList(const TYClass_IDList* IDs) const
{
    const auto& layers = CalcLay->CalculatedLayers;
    bool any = false;
    for (int i = 0; i < layers.Count(); ++i) {
        if (!layers.At(i)->LayerTrue) continue;
        any = true;
        if (!IDs || !IDs->HasID(layers.At(i)->LayerID)) return false;
    }
    // A layer without a true class gives false, although no class contradicts the list.
    return any;
}

TYClass_SVQ_Layer* TSVO_QSSchicht::FirstTrueLayer(const TYClass_SVQ_LayerQuery& Query) const
{
    const auto& layers = CalcLay->CalculatedLayers;
    for (int i = 0; i < layers.Count(); ++i)
        if (layers.At(i)->LayerTrue) return Query.FindLayer(layers.At(i)->LayerID);
    return nullptr;
}

void TSVO_QSSchicht::AddExecuteResultToGenDetails(const TSVO_QSSchicht& Source)
{
    auto detail = std::make_unique<TSVO_YLQExeResult>();
    detail->Result = Source.GetExecuteResult();
    GenDetails.push_back(std::move(detail));
}

void TSVO_QSSchicht::MoveGenDetails(TSVO_QSSchicht& Source)
{
    for (auto& d : Source.GenDetails)
        GenDetails.push_back(std::move(d));
    // The moved-from entries are null, and GetGeneralResult would dereference them, so they must
    // go. Source has to be another layer, as appending to the list being walked would invalidate
    // the loop.
    Source.GenDetails.clear();
}

void TSVO_QMSchicht::SetHGLG(double Top, double Bottom)
{
    // Range and layer limits are set together, so RangeMaecht and Thickness agree afterwards: 2
    // and 5 give 3 for both.
    MSchicht->HG = Top;
    MSchicht->RangeHG = Top;
    MSchicht->LG = Bottom;
    MSchicht->RangeLG = Bottom;
}

void TSVO_QSchichten::AddFrom(TSVO_QSchichten& Other)
{
    for (auto& s : Other.Schichten)
        Schichten.push_back(std::move(s));
    // Other is left empty rather than full of null owners, which Count would still count and At
    // would dereference.
    Other.Schichten.clear();
}
