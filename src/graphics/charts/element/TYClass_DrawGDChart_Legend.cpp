// The legend items of the chart element and the legend texts its design
// texts show.

#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "model/objects/TSVO_ObjectPictures.h"

namespace {

// The integer value of the pair Name in "S=1,L=2" (names in any case); -1
// when the pair is missing or no number.
qint32 LegendReference(const QStringList& Pairs, const QString& Name)
{
    for (const QString& pair : Pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // A part without an equals sign is passed over, and blanks around the name do not matter:
        // " s = 2" answers for S with 2.
        if (eq < 0 || pair.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) != 0) continue;
        bool ok = false;
        const qint32 v = pair.mid(eq + 1).trimmed().toInt(&ok);
        // The first pair with the name decides, even when its value is no number: "S=x,S=2" gives
        // -1.
        return ok ? v : -1;
    }
    return -1;
}

}  // namespace

// SerieNumber counts from 1, as the S value in the text names does. Design texts that carry no tag
// or name another series keep their present text.
void TYClass_DrawGDChart::CalcUserTextsLegends(qint32 SerieNumber, const TYClass_LegendMacros& Macros)
{
    static const QString kTag = QStringLiteral("%LEG:");
    TYClass_UserTexts* texts = YDChartParams()->ChartDesign()->GetUserTexts();
    for (int i = 0; i < texts->Count(); ++i) {
        TYClass_UserText* text = texts->TextAt(i);
        const QString name = text->Name();
        const qsizetype at = name.indexOf(kTag, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        const QStringList pairs = name.mid(at + kTag.size()).split(QLatin1Char(','));
        if (LegendReference(pairs, QStringLiteral("S")) != SerieNumber) continue;
        // L counts from 1 and the macros from 0: for series 1, a text named "%LEG:S=1,L=2"
        // receives legend text 1.
        text->SetText(Macros.GetLegendText(LegendReference(pairs, QStringLiteral("L")) - 1));
    }
}

void TYClass_DrawGDChart::AddSerieLegendItems(TYClass_YDChartSerie& Serie)
{
    auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
    item->SetText(Serie.LegendMacros()->GetMasterLegendText());
    const TCTO_DiagrammTyp type = Type();
    TYClass_YDChartLineConnection* connection = Serie.YDChartLineConnection();
    // Grain and Schoeller items get the line in every case, while an XY item gets it only when its
    // connection asks for it. It is added ahead of the point symbol.
    if (type == gdtGrain || type == gdtSchoeller || (type == gdtXY && connection->ShowInLegend()))
        item->AddLineLegendSymbol(*connection->GetLine());
    item->AddSymbolLegendSymbol(*Serie.Symbol());
    AddCalculatedLineItems(*Serie.CalculatedLines(), item->Text());
}

void TYClass_DrawGDChart::LEGEND_FinalCalculation()
{
    if (!FLegendItems) return;
    // The list is rebuilt from nothing, so repeated calls do not double the items, and a chart
    // type with the rule None ends with an empty legend.
    FLegendItems->FreeAll();
    switch (ChartTypeTraitsOf(Type()).Legend) {
    case TChartLegendRule::None: return;
    case TChartLegendRule::SingleCharts: {
        TYClass_YDSingleCharts* single = YDChart()->SingleCharts();
        TYClass_SingleChartParams* params = single->GetSingleChartParams();
        for (int k = 0; k < params->Count(); ++k) {
            auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
            item->SetText(single->GetLegendText(GetGraphActPage(), k));
            item->AddCurveLegendSymbol(*params->ParamAt(k)->SignOutLine());
        }
        return;
    }
    case TChartLegendRule::TimeLine: AddTimeLineLegendItems(); return;
    case TChartLegendRule::ChartSeries: {
        TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
        for (int i = 0; i < series->Count(); ++i) {
            TYClass_YDChartSerie* s = series->SerieAt(i);
            // A series kept out of the legend is skipped before its design texts are filled, so
            // those texts are not renewed either.
            if (!s->ShowInLegend()) continue;
            CalcUserTextsLegends(i + 1, *s->LegendMacros());
            // The design texts above are filled even for a series without records; the legend item
            // itself needs at least one.
            if (s->Pictures() && s->Pictures()->RecordCount() > 0) AddSerieLegendItems(*s);
        }
        return;
    }
    }
}

void TYClass_DrawGDChart::CheckLegendCalcDraw()
{
    // The cheap way in before drawing: the items are rebuilt only when the element reports them as
    // outdated.
    if (INFO_NeedLegendReCalc()) LEGEND_FinalCalculation();
}

void TYClass_DrawGDChart::CalculateDataSeqLegend(qint32 AChartSerie, TSVO_DataSeqPics& AMasterPics)
{
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    // AChartSerie counts from 0, unlike the number in the design texts. A value outside the list,
    // or another kind of chart, leaves the legend untouched.
    if (!YDChart()->IsDataSeqXYChart() || AChartSerie < 0 || AChartSerie >= series->Count()) return;
    YDChartParams()->ChartDesign()->CalculateLegend(*series->SerieAt(AChartSerie), AMasterPics);
}
