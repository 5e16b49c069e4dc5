// The measurement builders of the charts behind the seams of the libraries
// below them: the depth curves of the data-sequence column's measurement
// and query sources, the colour legend it takes from a linked chart, and
// the measurement macros of variable texts. The
// program installs them at start-up.
#pragma once

#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

class TQuarvoMesdataValueSources : public IQuarvoDataSeqValueSources {
public:
    void MakeMesSondi(TYClass_QuarvoObject* AObject, const QString& AParamName,
                      const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                      const QString& AAngleParamName, const QString& ALabelMacro,
                      TSV_DataSequenceSource ASource, const QStringList& AINVIDList,
                      const QStringList& ADataTypes, const TYClass_PreSelection* APreSelection,
                      quint8 APointMode, TYClass_Table& ADestTable, const TYClass_MesdataInvidList* AMesData,
                      QStringList& AProblems) override;
    void MakeQuerySondi(TYClass_QuarvoObject* AObject, TYClass_YQSingleQuery* AQuery, quint8 AFrameObjectType,
                        const QString& AFrameObjectID, const QString& AParamName,
                        const QString& ADepthFieldName, const QString& AINVZBEGFieldName,
                        const QString& ALabelMacro, TSV_DataSequenceSource ASource,
                        const TYClass_PreSelection* APreSelection, const TYClass_LegendMacros* ALegendMacros,
                        TYClass_Table& ADestTable) override;
};

// The colour legend a data-sequence column takes from the chart element it
// is linked to.
class TQuarvoChartDataSeqLegend : public IQuarvoDataSeqChartLegend {
public:
    void CalculateLegend(TYClass_GraphicElementar& AChart, qint32 AChartSerie,
                         const TSVO_DataSeqPics& AMasterPics) override;
};

// For the program's lifetime.
void InstallQuarvoMesdataBuilders();
