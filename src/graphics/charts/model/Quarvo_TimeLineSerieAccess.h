// What the derived series of a time-line chart (regressions, generator lines,
// checked fixed lines) and their source links ask of the series they belong
// to and of the chart's other series. The time-line series and their
// collection implement these; the derived series find them by walking up
// their parents (ParentSupports), so that they never hold a series.
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Table;
class TYClass_YDTimeLineRegression;

// The kinds of time-line series.
enum TYDTimeLineSerieType : quint8 {
    gdtlsData = 0,
    gdtlsAggregation = 1,
    gdtlsFixedLine = 2,
    gdtlsRegression = 3,
    gdtlsGenerator = 4,
    gdtlsCheckedFixedLine = 5
};

// A series' own time range: with UseTimeRange only the times from
// StartAbsolute to EndAbsolute (both included) count.
struct TTimeLineSerieTimeRange {
    bool UseTimeRange = false;
    double StartAbsolute = 0;
    double EndAbsolute = 0;
};

// One time-line series.
class IQuarvoTimeLineSerie {
public:
    static constexpr const char* IID = "9A4C2E71-5B3D-4F86-A0E9-7C1D3B52F468";
    virtual ~IQuarvoTimeLineSerie() = default;
    virtual QString SerieUserCaption() const = 0;
    virtual TYDTimeLineSerieType SerieKind() const = 0;
    // The value records: field 0 the time (days), 1 the value, 5 the SMPID.
    virtual TYClass_Table* SeriePictures() = 0;
    virtual TTimeLineSerieTimeRange SerieTimeRange() const = 0;
    // The range a regression asks its sources to load for (AUse false:
    // their own range again).
    virtual void SetRegressionTimeRange(bool AUse, const TTimeLineSerieTimeRange& ARange) = 0;
    // FixedValue of the series' fixed-line settings.
    virtual double SerieFixedValue() const = 0;
    // The data source: its type (-1 without one), its frame object index
    // (1-based) and its formula.
    virtual qint32 SerieDataSourceType() const = 0;
    virtual qint32 SerieMFrameObjIndex() const = 0;
    virtual QString SerieDataSourceFormula() const = 0;
    // The regression of a regression series (null for other kinds).
    virtual TYClass_YDTimeLineRegression* SerieRegression() = 0;
    // The calculation settings taken over from another series.
    virtual void AssignSerieCalculation(const IQuarvoTimeLineSerie& ASource) = 0;
};

// The series of a time-line chart, in their order.
class IQuarvoTimeLineSeries {
public:
    static constexpr const char* IID = "2F7B9D13-C846-4E0A-B5D2-61E8A3C97F05";
    virtual ~IQuarvoTimeLineSeries() = default;
    virtual int TimeLineSerieCount() const = 0;
    virtual IQuarvoTimeLineSerie* TimeLineSerieAt(int AIndex) const = 0;
};

// The first series of the kind whose caption is ACaption (compared exactly,
// with case), or null.
IQuarvoTimeLineSerie* SERIES_GetSerieByTypeAndCaption(const IQuarvoTimeLineSeries* ASeries,
                                                      TYDTimeLineSerieType AType, const QString& ACaption);
// The captions of every series of the kind, in order (the list emptied first).
void SERIES_GetNamesByType(const IQuarvoTimeLineSeries* ASeries, TYDTimeLineSerieType AType,
                           QStringList& AList);
// The regression of the first regression series named ACaption, or null.
TYClass_YDTimeLineRegression* SERIES_GetRegression(const IQuarvoTimeLineSeries* ASeries,
                                                   const QString& ACaption);
