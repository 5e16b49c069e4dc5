/*
 * Fills the chart classes from a legacy stream, one value after another. The stream position is
 * the only thing that ties a value to its member, so a read that is moved, dropped or changed in
 * width shifts everything after it. Nested pens, brushes and fonts come through GetTyped and are
 * owned by the object being loaded. TCTO_YDChart::Load is the root that pulls in axes, walls,
 * titles and series, while derived classes run the inherited Load first and then read their own
 * fields.
 */
#include "core/legacy/CTO_Charts.h"

TS_CLASS_IMPL(TCTO_YDChartBrush)
TS_CLASS_IMPL(TCTO_YDChartPen)
TS_CLASS_IMPL(TCTO_YDChartFont)
TS_CLASS_IMPL(TCTO_YDSeriesPointer)
TS_CLASS_IMPL(TCTO_YDChartWall)
TS_CLASS_IMPL(TCTO_YDChartGradient)
TS_CLASS_IMPL(TCTO_YDChartTitle)
TS_CLASS_IMPL(TCTO_YDChartAxisTitle)
TS_CLASS_IMPL(TCTO_YDChartLegend)
TS_CLASS_IMPL(TCTO_YDChartAxis)
TS_CLASS_IMPL(TCTO_YDBaseSeries)
TS_CLASS_IMPL(TCTO_YDPointSeries)
TS_CLASS_IMPL(TCTO_YDLineSeries)
TS_CLASS_IMPL(TCTO_YDBarSeries)
TS_CLASS_IMPL(TCTO_YDAreaSeries)
TS_CLASS_IMPL(TCTO_YDChart)
TS_CLASS_IMPL(TCTO_YDZeitreihe)

void TCTO_YDChartBrush::Load(TSReader& R)
{
    Color = R.ReadWord32();
    Style = R.ReadByte();
}

void TCTO_YDChartPen::Load(TSReader& R)
{
    Color = R.ReadWord32();
    Mode = R.ReadByte();
    Style = R.ReadByte();
    Width = R.ReadInt16();
    Visible = R.ReadBoolean();
}

void TCTO_YDChartFont::Load(TSReader& R)
{
    Name = R.ReadString();
    Height = R.ReadInt16();
    Color = R.ReadWord32();
    // The four styles are read as bytes and not as booleans, so the accessors can tell 1 from
    // other non-zero values: a stored 255 leaves Bold() false.
    BoldByte = R.ReadByte();
    ItalicByte = R.ReadByte();
    UnderlineByte = R.ReadByte();
    StrikeOutByte = R.ReadByte();
}

void TCTO_YDSeriesPointer::Load(TSReader& R)
{
    Pen = GetTyped<TCTO_YDChartPen>(R);
    Brush = GetTyped<TCTO_YDChartBrush>(R);
    // Not range checked: psNothing is 9, so a stored 12 makes Style() return a value without a
    // name, and a switch over it needs a default.
    StyleByte = R.ReadByte();
    HorizSize = R.ReadInt16();
    VertSize = R.ReadInt16();
    Visible = R.ReadBoolean();
    Draw3d = R.ReadBoolean();
    InflateMargins = R.ReadBoolean();
}

void TCTO_YDChartWall::Load(TSReader& R)
{
    Brush = GetTyped<TCTO_YDChartBrush>(R);
    // The wall has a colour of its own besides the one inside its brush; both are kept, and
    // neither is derived from the other here.
    Color = R.ReadWord32();
    Pen = GetTyped<TCTO_YDChartPen>(R);
}

void TCTO_YDChartGradient::Load(TSReader& R)
{
    DirectionByte = R.ReadByte();
    StartColor = R.ReadWord32();
    EndColor = R.ReadWord32();
    Visible = R.ReadBoolean();
}

void TCTO_YDChartTitle::Load(TSReader& R)
{
    AdjustFrame = R.ReadBoolean();
    Alignment = R.ReadByte();
    Brush = GetTyped<TCTO_YDChartBrush>(R);
    Font = GetTyped<TCTO_YDChartFont>(R);
    Frame = GetTyped<TCTO_YDChartPen>(R);
    Text = R.ReadUSStrColl();
    Visible = R.ReadBoolean();
}

void TCTO_YDChartAxisTitle::Load(TSReader& R)
{
    Angle = R.ReadInt16();
    Caption = R.ReadString();
    Font = GetTyped<TCTO_YDChartFont>(R);
}

void TCTO_YDChartLegend::Load(TSReader& R)
{
    // This byte and the two style bytes further down are stored unchecked; the casts happen only
    // in the accessors.
    AlignmentByte = R.ReadByte();
    Color = R.ReadWord32();
    ColorWidth = R.ReadInt16();
    DividingLines = GetTyped<TCTO_YDChartPen>(R);
    Font = GetTyped<TCTO_YDChartFont>(R);
    Frame = GetTyped<TCTO_YDChartPen>(R);
    Inverted = R.ReadBoolean();
    LegendStyleByte = R.ReadByte();
    ShadowColor = R.ReadWord32();
    ShadowSize = R.ReadInt16();
    TextStyleByte = R.ReadByte();
    Visible = R.ReadBoolean();
    ResizeChart = R.ReadBoolean();
    HorizMargin = R.ReadInt16();
    VertMargin = R.ReadInt16();
    TopPos = R.ReadInt16();
    FirstValue = R.ReadInt32();
}

void TCTO_YDChartAxis::Load(TSReader& R)
{
    Automatic = R.ReadBoolean();
    AutomaticMaximum = R.ReadBoolean();
    AutomaticMinimum = R.ReadBoolean();
    Axis = GetTyped<TCTO_YDChartPen>(R);
    AxisValuesFormat = R.ReadString();
    DateTimeFormat = R.ReadString();
    ExactDateTime = R.ReadBoolean();
    Grid = GetTyped<TCTO_YDChartPen>(R);
    Increment = R.ReadDouble();
    Inverted = R.ReadBoolean();
    Labels = R.ReadBoolean();
    LabelsAngle = R.ReadInt16();
    LabelsFont = GetTyped<TCTO_YDChartFont>(R);
    LabelsOnAxis = R.ReadBoolean();
    LabelsSeparation = R.ReadInt16();
    LabelsSize = R.ReadInt16();
    LabelStyleByte = R.ReadByte();
    Logarithmic = R.ReadBoolean();
    // The maximum is stored before the minimum. Both are doubles, so swapping the two reads would
    // still compile and load, but with the limits exchanged.
    Maximum = R.ReadDouble();
    Minimum = R.ReadDouble();
    MinorTickCount = R.ReadInt16();
    MinorTickLength = R.ReadInt16();
    MinorTicks = GetTyped<TCTO_YDChartPen>(R);
    RoundFirstLabel = R.ReadBoolean();
    TickInnerLength = R.ReadInt16();
    TickLength = R.ReadInt16();
    TickOnLabelsOnly = R.ReadBoolean();
    // The inner tick pen precedes the outer one, although the tick lengths and pens are otherwise
    // alike in type; only this order tells them apart.
    TicksInner = GetTyped<TCTO_YDChartPen>(R);
    Ticks = GetTyped<TCTO_YDChartPen>(R);
    Title = GetTyped<TCTO_YDChartAxisTitle>(R);
    TitleSize = R.ReadInt16();
    Visible = R.ReadBoolean();
}

void TCTO_YDBaseSeries::Load(TSReader& R)
{
    // The strings of a series use different reader calls: ReadShortDescriptor here, ReadString for
    // most, and ReadString16 for InvId at the end. All of them fill a QString, so the member's
    // type doesn't show which call belongs to it.
    DatTypDesc = R.ReadShortDescriptor();
    FField = R.ReadString();
    Name = R.ReadString();
    FieldNr = R.ReadInt16();
    IdIndex = R.ReadInt16();
    ShowZero = R.ReadBoolean();
    Aggregation = R.ReadInt16();
    Typ = R.ReadInt16();
    // Faktor and UnderLimit go through ReadReal, whereas the axis limits use ReadDouble, even
    // though all of these members are doubles.
    Faktor = R.ReadReal();
    UnderLimit = R.ReadReal();
    ShowInLegend = R.ReadBoolean();
    XValueDateTime = R.ReadBoolean();
    YValueDateTime = R.ReadBoolean();
    HorAxis = R.ReadInt16();
    VertAxis = R.ReadInt16();
    Comment = R.ReadString();
    Invert = R.ReadBoolean();
    InvId = R.ReadString16();
}

void TCTO_YDPointSeries::Load(TSReader& R)
{
    // The common series fields come first in the stream, so the inherited part must be read before
    // the pointer; the other series classes depend on the same order.
    inherited::Load(R);
    Pointer = GetTyped<TCTO_YDSeriesPointer>(R);
}

void TCTO_YDLineSeries::Load(TSReader& R)
{
    inherited::Load(R);
    LinePen = GetTyped<TCTO_YDChartPen>(R);
    // A single byte, unlike the bar and area series, whose brushes are nested objects.
    LineBrush = R.ReadByte();
    Pointer = GetTyped<TCTO_YDSeriesPointer>(R);
    Stairs = R.ReadBoolean();
    InvertedStairs = R.ReadBoolean();
}

void TCTO_YDBarSeries::Load(TSReader& R)
{
    inherited::Load(R);
    BarBrush = GetTyped<TCTO_YDChartBrush>(R);
    BarPen = GetTyped<TCTO_YDChartPen>(R);
    BarStyleByte = R.ReadByte();
    MultiBarByte = R.ReadByte();
}

void TCTO_YDAreaSeries::Load(TSReader& R)
{
    inherited::Load(R);
    AreaBrush = GetTyped<TCTO_YDChartBrush>(R);
    AreaPen = GetTyped<TCTO_YDChartPen>(R);
}

void TCTO_YDChart::Load(TSReader& R)
{
    // The header has to be taken off the stream before the first field. The object is not used
    // afterwards; it is constructed for what it does to the reader.
    const TLegacyRootHeader header(R, u"Quarvo30-Chart");
    Color = R.ReadWord32();
    Brush = GetTyped<TCTO_YDChartBrush>(R);
    BevelInner = R.ReadByte();
    BevelOuter = R.ReadByte();
    BevelWidth = R.ReadInt16();
    BorderWidth = R.ReadInt16();
    BorderStyle = R.ReadByte();
    AxisVisible = R.ReadBoolean();
    BackColor = R.ReadWord32();
    BottomAxis = GetTyped<TCTO_YDChartAxis>(R);
    BottomWall = GetTyped<TCTO_YDChartWall>(R);
    Chart3dPercent = R.ReadInt16();
    ClipPoints = R.ReadBoolean();
    Foot = GetTyped<TCTO_YDChartTitle>(R);
    Frame = GetTyped<TCTO_YDChartPen>(R);
    Gradient = GetTyped<TCTO_YDChartGradient>(R);
    LeftAxis = GetTyped<TCTO_YDChartAxis>(R);
    LeftWall = GetTyped<TCTO_YDChartWall>(R);
    Legend = GetTyped<TCTO_YDChartLegend>(R);
    // The margins are stored as bottom, left, right, top, all with the same type, so a mix-up
    // would go unnoticed when loading.
    MarginBottom = R.ReadInt16();
    MarginLeft = R.ReadInt16();
    MarginRight = R.ReadInt16();
    MarginTop = R.ReadInt16();
    RightAxis = GetTyped<TCTO_YDChartAxis>(R);
    Title = GetTyped<TCTO_YDChartTitle>(R);
    TopAxis = GetTyped<TCTO_YDChartAxis>(R);
    View3D = R.ReadBoolean();
    View3DWalls = R.ReadBoolean();
    // Asking for the base class lets point, line, bar and area series share one list. Series() and
    // SeriesCount() cope with a null list by returning null and 0.
    SeriesList = GetTypedColl<TCTO_YDBaseSeries>(R);
    Comment = R.ReadString();
    MetaResolutionX = R.ReadInt16();
    MetaResolutionY = R.ReadInt16();
}

double LegacyChartDate(double Stored)
{
    // 693594 is the old count of 30 December 1899.
    constexpr double kOldCountOfZero = 693594;
    // A stored 730120.5 becomes 36526.5, noon on 1 January 2000; the fraction for the time of day
    // survives. A value of 36526 is not above the limit and stays, so converting such a result
    // again does no harm. Exactly 693594 is also returned unchanged.
    return Stored > kOldCountOfZero ? Stored - kOldCountOfZero : Stored;
}

void TCTO_YDZeitreihe::Load(TSReader& R)
{
    // Reads the complete chart including its own header, which leaves the reader at the second
    // header.
    inherited::Load(R);
    const TLegacyRootHeader header(R, u"Quarvo30-Z-Layout");
    ChartType = R.ReadByte();
    // Each date is tested by itself, so one may be converted while the other is kept as stored.
    FirstDate = LegacyChartDate(R.ReadDouble());
    LastDate = LegacyChartDate(R.ReadDouble());
    DateAutomatic = R.ReadBoolean();
}

void RegisterLegacyChartClasses()
{
    // Names the same classes as the TS_CLASS_IMPL list at the top; a new chart class belongs in
    // both.
    RegisterLegacyTableClass<TCTO_YDChartBrush>();
    RegisterLegacyTableClass<TCTO_YDChartPen>();
    RegisterLegacyTableClass<TCTO_YDChartFont>();
    RegisterLegacyTableClass<TCTO_YDSeriesPointer>();
    RegisterLegacyTableClass<TCTO_YDChartWall>();
    RegisterLegacyTableClass<TCTO_YDChartGradient>();
    RegisterLegacyTableClass<TCTO_YDChartTitle>();
    RegisterLegacyTableClass<TCTO_YDChartAxisTitle>();
    RegisterLegacyTableClass<TCTO_YDChartLegend>();
    RegisterLegacyTableClass<TCTO_YDChartAxis>();
    RegisterLegacyTableClass<TCTO_YDBaseSeries>();
    RegisterLegacyTableClass<TCTO_YDPointSeries>();
    RegisterLegacyTableClass<TCTO_YDLineSeries>();
    RegisterLegacyTableClass<TCTO_YDBarSeries>();
    RegisterLegacyTableClass<TCTO_YDAreaSeries>();
    RegisterLegacyTableClass<TCTO_YDChart>();
    RegisterLegacyTableClass<TCTO_YDZeitreihe>();
}
