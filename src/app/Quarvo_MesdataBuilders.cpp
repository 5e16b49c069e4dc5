/*
 * Passes the data-sequence column's requests on to the charts' free functions and stops null
 * pointers that those take by reference. The classes keep no data of their own: results go into
 * the table, problem list or pictures the caller hands in. The objects take effect once
 * InstallQuarvoMesdataBuilders has given them to the setters.
 */
#include "app/Quarvo_MesdataBuilders.h"

#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_DepthCurves.h"
#include "graphics/charts/mesdata/Quarvo_GrfText.h"

// The leading :: picks the free function; without it this member's own name would hide it and the
// call would not compile.
void TQuarvoMesdataValueSources::MakeMesSondi(
    TYClass_QuarvoObject* AObject, const QString& AParamName, const QString& ADepthFieldName,
    const QString& AINVZBEGFieldName, const QString& AAngleParamName, const QString& ALabelMacro,
    TSV_DataSequenceSource ASource, const QStringList& AINVIDList, const QStringList& ADataTypes,
    const TYClass_PreSelection* APreSelection, quint8 APointMode, TYClass_Table& ADestTable,
    const TYClass_MesdataInvidList* AMesData, QStringList& AProblems)
{
    // Without the frame's list there are no measurements to draw.
    if (!AMesData) return;
    ::MakeMesSondi(*AMesData, AObject, AParamName, ADepthFieldName, AINVZBEGFieldName, AAngleParamName,
                   ALabelMacro, ASource, AINVIDList, ADataTypes, APreSelection, APointMode, ADestTable,
                   &AProblems);
}

void TQuarvoMesdataValueSources::MakeQuerySondi(TYClass_QuarvoObject* AObject, TYClass_YQSingleQuery* AQuery,
                                                quint8 AFrameObjectType, const QString& AFrameObjectID,
                                                const QString& AParamName, const QString& ADepthFieldName,
                                                const QString& AINVZBEGFieldName, const QString& ALabelMacro,
                                                TSV_DataSequenceSource,
                                                const TYClass_PreSelection* APreSelection,
                                                const TYClass_LegendMacros* ALegendMacros,
                                                TYClass_Table& ADestTable)
{
    // The builder takes the query by reference, so null must stop here; ADestTable is then left as
    // it came.
    if (!AQuery) return;
    // The legend texts are run-time state of the series' macros.
    ::MakeQuerySondi(AObject, *AQuery, AFrameObjectType, AFrameObjectID, AParamName, ADepthFieldName,
                     AINVZBEGFieldName, ALabelMacro, APreSelection,
                     const_cast<TYClass_LegendMacros*>(ALegendMacros), ADestTable);
}

// An element that is not a TYClass_DrawGDChart leaves the pictures unchanged. The const is cast
// away, so AMasterPics must not refer to an object defined const.
void TQuarvoChartDataSeqLegend::CalculateLegend(TYClass_GraphicElementar& AChart, qint32 AChartSerie,
                                                const TSVO_DataSeqPics& AMasterPics)
{
    // The chart's design colours the column's pictures in place.
    if (auto* chart = QuarvoCast<TYClass_DrawGDChart>(&AChart))
        chart->CalculateDataSeqLegend(AChartSerie, const_cast<TSVO_DataSeqPics&>(AMasterPics));
}

void InstallQuarvoMesdataBuilders()
{
    // Static because the setters get bare addresses, which must stay valid after this function
    // returns; a second call hands over the same three objects.
    static TQuarvoMesdataValueSources sources;
    static TQuarvoChartDataSeqLegend legend;
    static const TQuarvoGrfTextService texts;
    SetQuarvoDataSeqValueSources(&sources);
    SetQuarvoDataSeqChartLegend(&legend);
    SetQuarvoGrfTextService(&texts);
}
