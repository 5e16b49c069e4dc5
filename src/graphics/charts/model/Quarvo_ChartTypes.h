// What the chart definitions share: the chart type a definition stores,
// the class IDs by which its classes ask about their owners (several of
// them come with later parts of the library or with other libraries), the
// change codes their frames post, the frame keys their GetFrameClass
// answers (tokens only: the frames live in the user interface) and the
// look-ups of the enclosing chart parameters.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

// The chart type of a chart definition, stored as a byte.
enum TCTO_DiagrammTyp : quint8 {
    gdtUnknown = 0,
    gdtTri = 1,
    gdtXY = 2,
    gdtTimeLine = 3,
    gdtGeneseBbg = 4,
    gdtPiper = 5,
    gdtDurov = 6,
    gdtSingleCharts = 7,
    gdtGrain = 8,
    gdtSchoeller = 9,
    gdtRose = 10,
    gdtCircle = 11,
    gdtStiff = 12,
    gdtBoxplot = 13,
    gdtHistogram = 14,
    gdtDurovN = 15,
};
inline constexpr quint8 kLastChartType = gdtDurovN;

// The class IDs the chart classes test their owners against.
namespace ChartClassID {
inline constexpr quint16 YDChart = 240;
inline constexpr quint16 Template = 309;
inline constexpr quint16 ChartParams = 310;
inline constexpr quint16 Triangle = 311;
inline constexpr quint16 Serie = 313;
inline constexpr quint16 ChartAxis = 349;
inline constexpr quint16 XY = 348;
inline constexpr quint16 Piper = 362;
inline constexpr quint16 Durov = 363;
inline constexpr quint16 Genese = 364;
inline constexpr quint16 TimeLineSerie = 379;
inline constexpr quint16 TimeLineDataSource = 380;
inline constexpr quint16 TimeLineSeries = 381;
inline constexpr quint16 TimeLineChart = 383;
inline constexpr quint16 TimeLineAxis = 384;
inline constexpr quint16 TimeLineSpecials = 393;
inline constexpr quint16 Grain = 722;
inline constexpr quint16 GrainConfCurveAreas = 719;
inline constexpr quint16 SchoellerParam = 899;
inline constexpr quint16 Schoeller = 901;
inline constexpr quint16 Circle = 1152;
inline constexpr quint16 Stiff = 1289;
inline constexpr quint16 Boxplot = 1416;
inline constexpr quint16 HistogramXAxis = 1417;
inline constexpr quint16 Histogram = 1419;
inline constexpr quint16 TriangleDurov = 1421;
inline constexpr quint16 DurovN = 1422;
inline constexpr quint16 DurovXYBottom = 1423;
inline constexpr quint16 DurovXYRight = 1424;
}  // namespace ChartClassID

// The change codes the frames of the chart classes post to the frame
// handler (the stored numbers the frame handler knows).
namespace ChartChange {
inline constexpr quint16 Design = 201;
inline constexpr quint16 Layout = 202;
inline constexpr quint16 Chart = 203;
inline constexpr quint16 AxisRange = 213;
}  // namespace ChartChange

// Frame keys (never stored): GetFrameClass answers one of them where the
// owner of an object asks for another frame than its class's own.
class TYFrame_DataScourceGrain : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_DataScourceGrain, TY_Quarvo)
};
class TYFrame_XYChartXAxis : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_XYChartXAxis, TY_Quarvo)
};
class TYFrame_StiffChartXAxis : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_StiffChartXAxis, TY_Quarvo)
};
class TYFrame_TimeRangeAxisSum : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_TimeRangeAxisSum, TY_Quarvo)
};
class TYFrame_StiffTimeRange : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_StiffTimeRange, TY_Quarvo)
};

class TYClass_YDChartParams;

// The chart parameters the object lies in (the object itself when it is
// one), or null.
TYClass_YDChartParams* ChartParamsOf(const TY_Quarvo& Object);
// The chart type of the chart parameters the object lies in; gdtUnknown
// outside chart parameters.
TCTO_DiagrammTyp ChartTypeOf(const TY_Quarvo& Object);
// The chart type a stored byte stands for: a value no chart type has reads
// gdtUnknown (a file of another version).
TCTO_DiagrammTyp ChartTypeFromByte(quint8 Value);

// Appends the data-type codes of the text's measurement macros, each
// unless present. A data-sequence reference ("$>DS:...$") has the form of
// such a macro but names no data type: the chart would load one that
// cannot exist.
void AddChartDataTypeCodes(const QString& Text, QStringList& List);

// The display name, image and change code of a chart class.
#define QUARVO_CHART_META(NameRes, Image, ChangeMsg)                                                         \
    QString GetUserClassName() const override                                                                \
    {                                                                                                        \
        return GetResString(NameRes);                                                                        \
    }                                                                                                        \
    qint32 GetImageIndex() const override                                                                    \
    {                                                                                                        \
        return Image;                                                                                        \
    }                                                                                                        \
    quint16 GetClassChangeMsg() const override                                                               \
    {                                                                                                        \
        return ChangeMsg;                                                                                    \
    }
// The enclosing graphic element answers for the frames (its fields, macros
// and data sources); the object itself without one.
#define QUARVO_CHART_ELEMENT_INFO()                                                                          \
    TY_Quarvo* GetFrameInfoHandler() override                                                                \
    {                                                                                                        \
        return LogFrameInfoHandler(*this);                                                                   \
    }
