// The numbers of a layer query: packet values from the layers a packet
// occurrence holds, calculations over all layers of a class or all
// occurrences of a packet, and geothermal values per layer part and depth
// interval. Every formula is a text for the formula evaluator once its
// dollar macros are numbers.
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "model/queries/layer/IQuarvoInputPropertiesValues.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <QRegularExpression>

namespace {

// The kinds of value a packet macro's variable may stand for.
bool SVQIsDetailKind(int Kind)
{
    return Kind == 2 || Kind == 15 || Kind == 16 || Kind == 17 || Kind == 18 || Kind == 38;
}

}  // namespace

// Puts numbers in for the $name$ macros and has the text evaluated. The class's own ResultParams
// lines go first, so a name that both they and Values define takes the class's number. On failure
// the result is 0; a caller has to read Error, since 0 can also be a calculated value.
double TYClass_SVQ_Layer::CalculateFormel(const QString& Formula, const IQuarvoInputPropertiesValues* Values,
                                          bool& Error) const
{
    Error = true;
    QString text = Formula;
    for (const QString& line :
         LayerResult()->ResultParams().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString name = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // A decimal comma becomes a point before the number enters the formula: the line "k = 2,5"
        // turns $k$ into 2.5.
        value.replace(QLatin1Char(','), QLatin1Char('.'));
        // The lines work one after another on the text so far. A value that itself holds $b$ is
        // resolved by a line for b further down, not by one further up.
        text = ReplaceAllIgnoreCase(text, QLatin1Char('$') + name + QLatin1Char('$'), value);
    }
    if (Values) {
        QString replaced;
        Values->ReplaceFormelParams(text, replaced);
        text = replaced;
    }
    double value = 0;
    Error = !CalculateFormulaValue(text, value);
    return Error ? 0 : value;
}

// Replaces the macros listed in ExprParams by values gathered from the layers this occurrence
// holds, then evaluates the text. ExprParams has to be filled beforehand. A macro that cannot be
// resolved is left in the text, and the evaluator gets the formula with it still inside.
void TYClass_SVQ_LayerQuery::CalcPaketExpression(TSVO_QSSchicht& Layer,
                                                 const TYClass_TableStructure& Structure,
                                                 const TYClass_SVQ_Paket* Paket) const
{
    // Set first so that the early return for a missing packet or an empty expression leaves 0 with
    // the error flag, not the numbers of an earlier calculation.
    Layer.PaketExprValue = 0;
    Layer.PaketExprError = true;
    if (!Paket || Paket->PaketResult()->ResultExpression().isEmpty()) return;
    QString text = Paket->PaketResult()->ResultExpression();
    const TYClass_FieldDefs* fields = Structure.FieldDefs();
    const int depthTo = Structure.GetDepthToFldNr();
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    for (const QString& macro : Paket->ExprParams) {
        QString name, leading, condition, param, trailing;
        bool isVariable = false;
        if (!ParseCondMacro(macro, name, leading, isVariable, condition, param, trailing)) continue;
        TQuarvoRealCollection values;
        if (isVariable) {
            // COUNT is answered before the object type's variables are searched, so a variable of
            // that name there is not reached. Without values the macro stays standing; it does not
            // become 0.
            if (name.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0) {
                Layer.GetGenDetailValues(Paket->LayerList(), 16, -1, QuarvoObjectInfo.BoreholeElevation,
                                         values);
                if (values.Count() == 0) continue;
                text = ReplaceAllIgnoreCase(text, macro, QString::number(values.Count()));
                continue;
            }
            qint32 varType = 0;
            QString varValue;
            if (!defs ||
                !defs->FindObjectTypeVarDefs(QuarvoObjectInfo.ObjectDescriptor, name, varType, varValue) ||
                varType != 1)
                continue;
            bool ok = false;
            const int kind = varValue.trimmed().toInt(&ok);
            if (!ok || !SVQIsDetailKind(kind)) continue;
            Layer.GetGenDetailValues(Paket->LayerList(), kind, -1, QuarvoObjectInfo.BoreholeElevation,
                                     values);
        } else {
            // A field macro counts for numeric fields ('N') placed after the bottom depth field;
            // that field and those before it are passed over.
            const int index = fields ? fields->FindFieldIndex(name) : -1;
            if (index < 0 || index <= depthTo || fields->Field(index)->Field_TypeC() != QLatin1Char('N'))
                continue;
            Layer.GetGenDetailValues(Paket->LayerList(), 0, index, QuarvoObjectInfo.BoreholeElevation,
                                     values);
        }
        if (values.Count() == 0) continue;
        // The parameter as SplitMacroParam leaves it: "<#SUM>", "~SUM" or "SUM".
        QString aggregate = param.trimmed();
        // For "<#SUM>", six characters long, mid(2, 3) cuts out "SUM".
        if (aggregate.startsWith(QLatin1String("<#")) && aggregate.endsWith(QLatin1Char('>')))
            aggregate = aggregate.mid(2, aggregate.size() - 3);
        else if (aggregate.startsWith(QLatin1Char('~')))
            aggregate = aggregate.mid(1);
        text = ReplaceAllIgnoreCase(
            text, macro, FloatToStrPoint(TSVO_QSSchicht::CalcGenDetailValue(values, aggregate.trimmed())));
    }
    double value = 0;
    Layer.PaketExprError = !CalculateFormulaValue(text, value);
    Layer.PaketExprValue = Layer.PaketExprError ? 0 : value;
}

// Reduces a whole table to one row: the basis is classified or generalised into List, the results
// are gathered in a summary row, and that row takes the place of List's content. The geothermic
// basis is different and returns the interval rows themselves.
TSVQ_ClassError TYClass_SVQ_LayerQuery::ExecuteCalculation(int CalculationID, const TYClass_Table& Table,
                                                           TSVO_QSchichten& List)
{
    const TYClass_SVQ_Calculation* calc = FindCalculation(CalculationID);
    if (!calc) return glqce_opid;
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    const quint16 basis = calc->BasisID();
    TSVQ_ClassError status = glqce_OK;
    auto summary = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& z = *summary->MSchicht;
    bool haveRecord = false;
    switch (calc->CalculationBasis()) {
    case qlc_layer: {
        // ClassifyLayerTable works on a stored classification found by ID, so one holding just the
        // basis class is added for the call. It has to be removed on both ways out, or it would
        // remain among the definitions.
        TYClass_SVQ_Operation* t = Execute()->Classifications()->AddOperation();
        t->IDs()->AddID(basis);
        const int tid = t->OperationID();
        try {
            status = ClassifyLayerTable(tid, Table, nullptr, false, 0, 0, true, List);
        } catch (...) {
            t->RemoveFromCollection();
            throw;
        }
        t->RemoveFromCollection();
        // glqce_calc is no reason to stop: the rows are there, and the status goes on to the
        // caller together with the result.
        if (status != glqce_OK && status != glqce_calc) return status;
        for (const auto& item : List.Schichten) {
            z.AddExecuteResultToGenDetails(*item->MSchicht);
            if (!haveRecord && item->MSchicht->GetExecuteResult().MainID == basis) {
                z.RECID = item->MSchicht->RECID;
                haveRecord = true;
            }
        }
        break;
    }
    case qlc_paket:
        status = ExecuteGeneralisation(calc->GeneralID(), Table, false, 0, 0, true, List);
        if (status != glqce_OK && status != glqce_calc) return status;
        for (const auto& item : List.Schichten) {
            z.AddGeneralResultToGenDetails(*item->MSchicht);
            if (!haveRecord && item->MSchicht->PaketID == basis) {
                z.RECID = item->MSchicht->RECID;
                haveRecord = true;
            }
        }
        break;
    case qlc_geothermic: {
        auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
        // One log with end depth 100 in which unknown layers do not block a result. No Values are
        // passed, so the formulas have to get by with the parameters of their classes.
        display->SetGeothermicDisplay(lqgtd_SingleLog);
        display->SetEndDepth(100);
        display->SetIgnoreUnknownLayers(true);
        status = ExecuteGeothermic(basis, nullptr, *display, Table, nullptr, false, 0, 0, true, List);
        if (List.Count() > 0) {
            TSVO_QSSchicht& first = *List.At(0).MSchicht;
            first.PaketExprValue = first.GeothermicValue;
            first.PaketExprError = first.GeothermicValueError;
        }
        return status;
    }
    default: return glqce_opid;
    }
    // The summary row lives outside List, so the rows can go now. If nothing was gathered, List
    // stays empty.
    List.Schichten.clear();
    if (z.GenDetails.empty()) return status;
    z.PaketID = basis;
    List.Schichten.push_back(std::move(summary));
    if (!calc->Expression().isEmpty() && structure) {
        // A packet over the basis alone carries the expression.
        auto paket = TY_Quarvo::CreateRoot<TYClass_SVQ_Paket>();
        paket->LayerList()->AddID(basis);
        paket->PaketResult()->SetResultExpression(calc->Expression());
        ListDollarMacros(calc->Expression(), paket->ExprParams);
        CalcPaketExpression(*List.At(0).MSchicht, *structure, paket.get());
    }
    return status;
}

// Works in three passes that replace List one after another: classified layers, then layer parts
// cut at the groundwater level, then averages per depth interval. A display that is neither
// lqgtd_Intervalls nor lqgtd_SingleLog gets the parts as its result.
TSVQ_ClassError TYClass_SVQ_LayerQuery::ExecuteGeothermic(
    int GeothermicID, const IQuarvoInputPropertiesValues* Values, TYClass_LogLayerQueryGeothermic& Display,
    const TYClass_Table& Table, const TYClass_Record* SingleRecord, bool RangeMode, double RangeTo,
    double RangeFrom, bool WholeLayer, TSVO_QSchichten& List)
{
    const TYClass_SVQ_Geothermic* geo = FindGeothermic(GeothermicID);
    if (!geo || !FindClassification(geo->BasisID())) return glqce_opid;
    const TSVQ_ClassError status = ClassifyLayerTable(geo->BasisID(), Table, SingleRecord, RangeMode, RangeTo,
                                                      RangeFrom, WholeLayer, List);
    if ((status != glqce_OK && status != glqce_calc) || List.Count() == 0) return status;

    // Layer parts above and below the groundwater level.
    TSVO_QSchichten parts;
    const bool sum = Display.GeothermicText() == lqgtv_sum;
    auto addPart = [&](double Top, double Bottom, const TYClass_SVQ_Layer* C, const QString& Formula) {
        auto part = std::make_unique<TSVO_QMSchicht>();
        part->SetHGLG(Top, Bottom);
        TSVO_QSSchicht& s = *part->MSchicht;
        if (C) {
            bool error = true;
            const double value = C->CalculateFormel(Formula, Values, error);
            s.GeothermicValue = value;
            s.GeothermicValueText = value;
            s.GeothermicValueError = error;
            // Just the text value is multiplied by the thickness: 50 from 2 to 5 gives 150.
            // GeothermicValue stays per unit of depth, because the interval pass multiplies it by
            // the thickness itself.
            if (sum && !error) s.GeothermicValueText = value * (Bottom - Top);
        } else {
            s.GeothermicValueError = true;
        }
        parts.Schichten.push_back(std::move(part));
    };
    for (const auto& item : List.Schichten) {
        const TSVO_QSSchicht& m = *item->MSchicht;
        // May be null when no class holds for the layer; addPart then enters a part with the error
        // flag, so the depth is still accounted for.
        const TYClass_SVQ_Layer* c = m.FirstTrueLayer(*this);
        if (QuarvoObjectInfo.HasGroundWaterLevel) {
            const double w = QuarvoObjectInfo.GroundWaterLevel;
            double a = 0, b = 0;
            // With the level at 4, a layer from 2 to 6 becomes 2 to 4 with the formula without
            // water and 4 to 6 with the one for water; 1000000 serves as the open lower end.
            if (IntervalOverlap(a, b, 0, w, m.RangeHG, m.RangeLG))
                addPart(a, b, c, geo->ExpressionWithoutWater());
            if (IntervalOverlap(a, b, w, 1000000, m.RangeHG, m.RangeLG))
                addPart(a, b, c, geo->ExpressionWithWater());
        } else {
            addPart(m.RangeHG, m.RangeLG, c, geo->ExpressionUnknownWater());
        }
    }
    List.Schichten = std::move(parts.Schichten);
    if (List.Count() == 0) return status;

    // Depth intervals.
    const double last = List.At(List.Count() - 1).MSchicht->RangeLG;
    const TLayerQueryGeothermicDisplay kind = Display.GeothermicDisplay();
    if (last == 0 || (kind != lqgtd_Intervalls && kind != lqgtd_SingleLog)) return status;
    if (!Display.PrepareIntervalls()) return glqce_params;
    const bool ignoreUnknown = Display.IgnoreUnknownLayers();
    for (int i = 0; i < Display.CalcIntervalls.Count(); ++i) {
        TGeothermicIntervall* iv = Display.CalcIntervalls.At(i);
        for (const auto& part : List.Schichten) {
            const TSVO_QSSchicht& p = *part->MSchicht;
            double a = 0, b = 0;
            if (!IntervalOverlap(a, b, iv->HG, iv->LG, p.HG, p.LG)) continue;
            // A value of 0 counts as unknown, just like an error. If unknown layers are not
            // ignored, one such part settles the interval as an error, so summing can stop.
            if (p.GeothermicValueError || p.GeothermicValue == 0) {
                iv->HasErrors = true;
                if (!ignoreUnknown) break;
            }
            // Sums for a mean weighted by thickness: 50 over 2 m and 30 over 3 m give 190 over 5
            // m, so 38.
            iv->SummeEntzug += p.GeothermicValue * (b - a);
            iv->SummeMaecht += b - a;
        }
    }
    List.Schichten.clear();
    for (int i = 0; i < Display.CalcIntervalls.Count(); ++i) {
        const TGeothermicIntervall* iv = Display.CalcIntervalls.At(i);
        double a = 0, b = 0;
        // Intervals are cut at the end of the log, and those wholly below it get no row.
        if (!IntervalOverlap(a, b, iv->HG, iv->LG, 0, last)) continue;
        auto item = std::make_unique<TSVO_QMSchicht>();
        item->SetHGLG(a, b);
        TSVO_QSSchicht& s = *item->MSchicht;
        // Covered completely within the tolerance of the range comparisons
        // (1e-12 relative): ten parts of 1.1 m do cover 11 m.
        const bool covered = SameFloatValue(iv->SummeMaecht, b - a);
        // If unknown layers are not ignored, the interval needs known values over its full
        // thickness; if they are, some thickness is enough. The test against 0 also guards the
        // division below. Otherwise the row is kept, without a value.
        if ((!iv->HasErrors || ignoreUnknown) && iv->SummeMaecht != 0 && (covered || ignoreUnknown)) {
            s.GeothermicValueError = false;
            s.GeothermicValue = iv->SummeEntzug / iv->SummeMaecht;
            s.GeothermicValueText = sum ? iv->SummeEntzug : s.GeothermicValue;
        }
        List.Schichten.push_back(std::move(item));
    }
    return status;
}
