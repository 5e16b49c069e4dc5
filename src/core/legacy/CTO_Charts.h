// The business charts of older graphic documents (stream "Quarvo30-Chart",
// a time line also "Quarvo30-Z-Layout"): the chart panel, four axes, walls,
// title, foot, legend and the series, each one field of one data type. Read
// only; the charts library converts them into its chart definitions.
//
// Pens, brushes, fonts, titles, pointers, walls, gradients and legends are
// objects with a stream ID of their own, read with their class checked.
// Enumerations keep the stored byte: the typed accessors give the byte as the
// enumeration (whose underlying type is a byte, so a value beyond its names
// stays that value).
#pragma once

#include "core/legacy/TColl.h"

#include <QStringList>

enum TAxisLabelStyle : quint8 { talAuto, talNone, talValue, talMark, talText };
enum TGradientDirection : quint8 {
    gdTopBottom,
    gdBottomTop,
    gdLeftRight,
    gdRightLeft,
    gdFromCenter,
    gdFromTopLeft,
    gdFromBottomLeft
};
enum TLegendStyle : quint8 { lsAuto, lsSeries, lsValues, lsLastValues };
enum TLegendAlignment : quint8 { laLeft, laRight, laTop, laBottom };
enum TLegendTextStyle : quint8 {
    ltsPlain,
    ltsLeftValue,
    ltsRightValue,
    ltsLeftPercent,
    ltsRightPercent,
    ltsXValue,
    ltsValue,
    ltsPercent,
    ltsXAndValue,
    ltsXAndPercent
};
enum TSeriesPointerStyle : quint8 {
    psRectangle,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
    psSmallDot,
    psNothing
};
enum TBarStyle : quint8 {
    bsRectangle,
    bsPyramid,
    bsInvPyramid,
    bsCilinder,
    bsEllipse,
    bsArrow,
    bsRectGradient,
    bsCone
};
enum TMultiBar : quint8 { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll };

// Style: the drawing platform's brush style ordinal (0 solid, 1 clear, ...).
class TCTO_YDChartBrush : public TSObject {
    TS_CLASS(TCTO_YDChartBrush, TSObject)
public:
    void Load(TSReader& R) override;

    quint32 Color = 0;
    quint8 Style = 0;
};

// Mode and Style: the platform's pen mode and pen style ordinals.
class TCTO_YDChartPen : public TSObject {
    TS_CLASS(TCTO_YDChartPen, TSObject)
public:
    void Load(TSReader& R) override;

    quint32 Color = 0;
    quint8 Mode = 0;
    quint8 Style = 0;
    qint16 Width = 0;
    bool Visible = false;
};

// A style byte of exactly 1 sets that style; any other value sets nothing.
class TCTO_YDChartFont : public TSObject {
    TS_CLASS(TCTO_YDChartFont, TSObject)
public:
    void Load(TSReader& R) override;

    bool Bold() const { return BoldByte == 1; }
    bool Italic() const { return ItalicByte == 1; }
    bool Underline() const { return UnderlineByte == 1; }
    bool StrikeOut() const { return StrikeOutByte == 1; }

    QString Name;
    qint16 Height = 0;
    quint32 Color = 0;
    quint8 BoldByte = 0;
    quint8 ItalicByte = 0;
    quint8 UnderlineByte = 0;
    quint8 StrikeOutByte = 0;
};

class TCTO_YDSeriesPointer : public TSObject {
    TS_CLASS(TCTO_YDSeriesPointer, TSObject)
public:
    void Load(TSReader& R) override;
    TSeriesPointerStyle Style() const { return TSeriesPointerStyle(StyleByte); }

    std::unique_ptr<TCTO_YDChartPen> Pen;
    std::unique_ptr<TCTO_YDChartBrush> Brush;
    quint8 StyleByte = 0;
    qint16 HorizSize = 0;
    qint16 VertSize = 0;
    bool Visible = false;
    bool Draw3d = false;
    bool InflateMargins = false;
};

class TCTO_YDChartWall : public TSObject {
    TS_CLASS(TCTO_YDChartWall, TSObject)
public:
    void Load(TSReader& R) override;

    std::unique_ptr<TCTO_YDChartBrush> Brush;
    quint32 Color = 0;
    std::unique_ptr<TCTO_YDChartPen> Pen;
};

class TCTO_YDChartGradient : public TSObject {
    TS_CLASS(TCTO_YDChartGradient, TSObject)
public:
    void Load(TSReader& R) override;
    TGradientDirection Direction() const { return TGradientDirection(DirectionByte); }

    quint8 DirectionByte = 0;
    quint32 StartColor = 0;
    quint32 EndColor = 0;
    bool Visible = false;
};

class TCTO_YDChartTitle : public TSObject {
    TS_CLASS(TCTO_YDChartTitle, TSObject)
public:
    void Load(TSReader& R) override;

    bool AdjustFrame = false;
    quint8 Alignment = 0;
    std::unique_ptr<TCTO_YDChartBrush> Brush;
    std::unique_ptr<TCTO_YDChartFont> Font;
    std::unique_ptr<TCTO_YDChartPen> Frame;
    QStringList Text;
    bool Visible = false;
};

class TCTO_YDChartAxisTitle : public TSObject {
    TS_CLASS(TCTO_YDChartAxisTitle, TSObject)
public:
    void Load(TSReader& R) override;

    qint16 Angle = 0;
    QString Caption;
    std::unique_ptr<TCTO_YDChartFont> Font;
};

class TCTO_YDChartLegend : public TSObject {
    TS_CLASS(TCTO_YDChartLegend, TSObject)
public:
    void Load(TSReader& R) override;
    TLegendAlignment Alignment() const { return TLegendAlignment(AlignmentByte); }
    TLegendStyle LegendStyle() const { return TLegendStyle(LegendStyleByte); }
    TLegendTextStyle TextStyle() const { return TLegendTextStyle(TextStyleByte); }

    quint8 AlignmentByte = 0;
    quint32 Color = 0;
    qint16 ColorWidth = 0;
    std::unique_ptr<TCTO_YDChartPen> DividingLines;
    std::unique_ptr<TCTO_YDChartFont> Font;
    std::unique_ptr<TCTO_YDChartPen> Frame;
    bool Inverted = false;
    quint8 LegendStyleByte = 0;
    quint32 ShadowColor = 0;
    qint16 ShadowSize = 0;
    quint8 TextStyleByte = 0;
    bool Visible = false;
    bool ResizeChart = false;
    qint16 HorizMargin = 0;
    qint16 VertMargin = 0;
    qint16 TopPos = 0;
    qint32 FirstValue = 0;
};

class TCTO_YDChartAxis : public TSObject {
    TS_CLASS(TCTO_YDChartAxis, TSObject)
public:
    void Load(TSReader& R) override;
    TAxisLabelStyle LabelStyle() const { return TAxisLabelStyle(LabelStyleByte); }

    bool Automatic = false;
    bool AutomaticMaximum = false;
    bool AutomaticMinimum = false;
    std::unique_ptr<TCTO_YDChartPen> Axis;
    QString AxisValuesFormat;
    QString DateTimeFormat;
    bool ExactDateTime = false;
    std::unique_ptr<TCTO_YDChartPen> Grid;
    double Increment = 0;
    bool Inverted = false;
    bool Labels = false;
    qint16 LabelsAngle = 0;
    std::unique_ptr<TCTO_YDChartFont> LabelsFont;
    bool LabelsOnAxis = false;
    qint16 LabelsSeparation = 0;
    qint16 LabelsSize = 0;
    quint8 LabelStyleByte = 0;
    bool Logarithmic = false;
    double Maximum = 0;
    double Minimum = 0;
    qint16 MinorTickCount = 0;
    qint16 MinorTickLength = 0;
    std::unique_ptr<TCTO_YDChartPen> MinorTicks;
    bool RoundFirstLabel = false;
    qint16 TickInnerLength = 0;
    qint16 TickLength = 0;
    bool TickOnLabelsOnly = false;
    std::unique_ptr<TCTO_YDChartPen> TicksInner;
    std::unique_ptr<TCTO_YDChartPen> Ticks;
    std::unique_ptr<TCTO_YDChartAxisTitle> Title;
    qint16 TitleSize = 0;
    bool Visible = false;
};

// One field (FField, "field|..." in the stored form) of one data type. Typ:
// 0 the values, 1 and 2 sums and means over other series, 3 to 5 the
// maximum, mean and minimum line of the series of the same IdIndex.
class TCTO_YDBaseSeries : public TSObject {
    TS_CLASS(TCTO_YDBaseSeries, TSObject)
public:
    void Load(TSReader& R) override;

    QString DatTypDesc;
    QString FField;
    QString Name;
    qint16 FieldNr = 0;
    qint16 IdIndex = 0;
    bool ShowZero = false;
    qint16 Aggregation = 0;
    qint16 Typ = 0;
    double Faktor = 0;
    double UnderLimit = 0;
    bool ShowInLegend = false;
    bool XValueDateTime = false;
    bool YValueDateTime = false;
    qint16 HorAxis = 0;
    qint16 VertAxis = 0;
    QString Comment;
    bool Invert = false;
    QString InvId;
};

class TCTO_YDPointSeries : public TCTO_YDBaseSeries {
    TS_CLASS(TCTO_YDPointSeries, TCTO_YDBaseSeries)
public:
    void Load(TSReader& R) override;

    std::unique_ptr<TCTO_YDSeriesPointer> Pointer;
};

class TCTO_YDLineSeries : public TCTO_YDBaseSeries {
    TS_CLASS(TCTO_YDLineSeries, TCTO_YDBaseSeries)
public:
    void Load(TSReader& R) override;

    std::unique_ptr<TCTO_YDChartPen> LinePen;
    quint8 LineBrush = 0;
    std::unique_ptr<TCTO_YDSeriesPointer> Pointer;
    bool Stairs = false;
    bool InvertedStairs = false;
};

class TCTO_YDBarSeries : public TCTO_YDBaseSeries {
    TS_CLASS(TCTO_YDBarSeries, TCTO_YDBaseSeries)
public:
    void Load(TSReader& R) override;
    TBarStyle BarStyle() const { return TBarStyle(BarStyleByte); }
    TMultiBar MultiBar() const { return TMultiBar(MultiBarByte); }

    std::unique_ptr<TCTO_YDChartBrush> BarBrush;
    std::unique_ptr<TCTO_YDChartPen> BarPen;
    quint8 BarStyleByte = 0;
    quint8 MultiBarByte = 0;
};

class TCTO_YDAreaSeries : public TCTO_YDBaseSeries {
    TS_CLASS(TCTO_YDAreaSeries, TCTO_YDBaseSeries)
public:
    void Load(TSReader& R) override;

    std::unique_ptr<TCTO_YDChartBrush> AreaBrush;
    std::unique_ptr<TCTO_YDChartPen> AreaPen;
};

// Root of "Quarvo30-Chart". Bevels and the border style are the platform's
// ordinals.
class TCTO_YDChart : public TSObject {
    TS_CLASS(TCTO_YDChart, TSObject)
public:
    void Load(TSReader& R) override;

    const TCTO_YDBaseSeries* Series(qsizetype I) const
    {
        return SeriesList ? SeriesList->AtAs<TCTO_YDBaseSeries>(I) : nullptr;
    }
    qsizetype SeriesCount() const { return SeriesList ? SeriesList->Count() : 0; }

    quint32 Color = 0;
    std::unique_ptr<TCTO_YDChartBrush> Brush;
    quint8 BevelInner = 0;
    quint8 BevelOuter = 0;
    qint16 BevelWidth = 0;
    qint16 BorderWidth = 0;
    quint8 BorderStyle = 0;
    bool AxisVisible = false;
    quint32 BackColor = 0;
    std::unique_ptr<TCTO_YDChartAxis> BottomAxis;
    std::unique_ptr<TCTO_YDChartWall> BottomWall;
    qint16 Chart3dPercent = 0;
    bool ClipPoints = false;
    std::unique_ptr<TCTO_YDChartTitle> Foot;
    std::unique_ptr<TCTO_YDChartPen> Frame;
    std::unique_ptr<TCTO_YDChartGradient> Gradient;
    std::unique_ptr<TCTO_YDChartAxis> LeftAxis;
    std::unique_ptr<TCTO_YDChartWall> LeftWall;
    std::unique_ptr<TCTO_YDChartLegend> Legend;
    qint16 MarginBottom = 0;
    qint16 MarginLeft = 0;
    qint16 MarginRight = 0;
    qint16 MarginTop = 0;
    std::unique_ptr<TCTO_YDChartAxis> RightAxis;
    std::unique_ptr<TCTO_YDChartTitle> Title;
    std::unique_ptr<TCTO_YDChartAxis> TopAxis;
    bool View3D = false;
    bool View3DWalls = false;
    // Every item a TCTO_YDBaseSeries.
    std::unique_ptr<TColl> SeriesList;
    QString Comment;
    qint16 MetaResolutionX = 0;
    qint16 MetaResolutionY = 0;
};

// The old day count (days since the first day of year 1) of a stored date
// above 693594 as the current one (days since 30 December 1899); other
// values as stored.
double LegacyChartDate(double Stored);

// A time-line chart: the chart, then "Quarvo30-Z-Layout" and the date range
// (FirstDate and LastDate in the current day count).
class TCTO_YDZeitreihe : public TCTO_YDChart {
    TS_CLASS(TCTO_YDZeitreihe, TCTO_YDChart)
public:
    void Load(TSReader& R) override;

    quint8 ChartType = 0;
    double FirstDate = 0;
    double LastDate = 0;
    bool DateAutomatic = false;
};

void RegisterLegacyChartClasses();
