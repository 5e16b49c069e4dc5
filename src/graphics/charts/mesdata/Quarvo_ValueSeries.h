// The values of the charts that collect instead of plotting one point per
// row: the histogram and the box plot (the rows of the chart's time range,
// the value of its parameter per row) and the single pie or bar charts (a
// statistic over all rows, or the parameters' values per row).
#pragma once

#include "graphics/charts/mesdata/Quarvo_SeriesSource.h"

class TYClass_SingleChartParams;
class TYClass_YDChartBoxplot;
class TYClass_YDChartHistogram;

// ARequest gives the object, the query, the frame object, the INVIDs and
// the data types; the chart's data source the INVID type and the
// selections. A computed formula that fails on one row adds message 6016 to
// the chart's protocol and takes no values; a field formula skips an empty
// row.
void MakeHistogram(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                   TYClass_YDChartHistogram& AChart);
// The values of the first parameter.
void MakeBoxplot(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                 TYClass_YDChartBoxplot& AChart);
void CalculateSingleChartsValues(const TYClass_MesdataInvidList& AList, const TSeriesRequest& ARequest,
                                 TYClass_SingleChartParams& AParams, TYClass_Table& AResultTable);
