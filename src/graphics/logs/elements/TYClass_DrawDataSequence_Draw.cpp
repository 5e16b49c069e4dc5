// The drawing of the data-sequence column on one page: the page's depth
// range, the layout of one common diagram or of side-by-side diagrams, back
// fill, grid, depth and value axes with their labels, the captions, and the
// series in their passes (curves and bars, then tables and symbols) from
// their point tables.
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include "core/EQuarvoError.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/Quarvo_ValueCurves.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/Quarvo_LogNumbers.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Replaces the outline colour of the held-back object in DrawSerieCurve and DrawSerieSymbols.
// Tables take no highlight flag, so their texts keep the configured font.
constexpr TWinColor kDsqHighlight = WinRGB(255, 0, 0);
// The bottom flag is common to all three alignments, so the Y handed to TDsqTexts::Out is the
// lower edge of the text. That is why callers that want a label centred on a height add half the
// label height first.
constexpr quint16 kDsqAlignRightBottom = kTextAlignRight | kTextAlignBottom;    // 10
constexpr quint16 kDsqAlignCentreBottom = kTextAlignCenter | kTextAlignBottom;  // 14
constexpr quint16 kDsqAlignLeftBottom = kTextAlignBottom;                       // 8
// More ticks than any page can show: a step too small for the range.
constexpr qint64 kDsqMaxValueTicks = 10000;

// Coordinates are summed in 64 bits and narrowed here at the end, so a sum outside 32 bits sticks
// at the limit and does not wrap to the other side: 2147483647 + 10 stays 2147483647.
qint32 DsqClamp(qint64 V)
{
    return qint32(std::clamp<qint64>(V, INT32_MIN, INT32_MAX));
}

qint32 DsqRound(double V)
{
    // NaN and infinity have no integer value and converting them would be undefined, so they
    // become 0. Finite values are limited to the 32-bit range before the cast for the same reason.
    if (!std::isfinite(V)) return 0;
    return qint32(std::clamp(RoundHalfEven(V), double(INT32_MIN), double(INT32_MAX)));
}

qint32 DsqTickLength(const TYClass_TickLine* Tick)
{
    // A missing tick counts as length 0. The drawing code tests this length before it asks the
    // tick for its line, so the 0 also keeps a null tick from being dereferenced.
    return Tick ? qint32(Tick->TickLength()) : 0;
}

// Labels are set off by the longer of the main and help ticks, so that they clear both kinds. A
// missing axis needs no room.
qint32 DsqLongestTick(const TYClass_Axis* Axis)
{
    return Axis ? std::max(DsqTickLength(Axis->MainTick()), DsqTickLength(Axis->HelpTick())) : 0;
}

qint32 DsqTextHigh(const TYClass_Font& Font, const TWO_System& World, const QString& Sample)
{
    qint32 w = 0, h = 0;
    // The height of one sample text serves as the line height of the whole font; the width is not
    // used. The cast is needed because GetTextExtend takes the font by non-const reference.
    GetTextExtend(const_cast<TYClass_Font&>(Font), World, Sample, w, h);
    return h;
}

// The texts of one font, drawn through a temporary text element.
class TDsqTexts {
public:
    // Owner, layer and font are set once here, so one instance serves one font and many labels. A
    // second font needs a second instance, as in DrawSerieSymbols, where values and differences
    // have their own.
    TDsqTexts(TYClass_GraphicElementar* Owner, quint8 Layer, const TYClass_Font* Font)
        : FText(TY_Quarvo::CreateRoot<TYClass_DrawText>())
    {
        FText->PrepareSimpleText(Owner, Layer, Font);
        FText->BuildExpGroup = false;
    }
    void Out(TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World, const TYL_DrawOptions& DrawOpt,
             quint16 Align, qint32 X, qint32 Y, const QString& Text) const
    {
        // An empty text is dropped here, so callers may pass a point's text without testing it.
        if (Text.isEmpty()) return;
        FText->AlignedTextOut(DC, Parent, World, DrawOpt, Align, false, X, Y, Text, false);
    }
    // Unlike Out, this takes no alignment argument: the text is placed within the given rectangle.
    // The captions use it, with a box as wide as the diagram and its table column.
    void OutRect(TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                 const TIntRect& Rect, const QString& Text) const
    {
        if (Text.isEmpty()) return;
        FText->RectangleTextOutFontAlign(DC, Parent, World, DrawOpt, false, Rect, Text);
    }

private:
    QuarvoPtr<TYClass_DrawText> FText;
};

// The kinds a series is drawn as in a pass.
std::vector<TDataSeqDrawType> DsqKindsInPass(TDataSeqDrawType Type, TDataSeqSerieType SerieType, int Pass)
{
    // Pass 0: curves and bars, 1: tables and symbols, 2: all.
    std::vector<TDataSeqDrawType> kinds;
    // A statistic's line is a curve, drawn in the pass of its draw type.
    if (SerieType == dsst_statistic) {
        // The inner call with dsst_normal answers whether the draw type belongs to this pass, and
        // it cannot recurse again. A statistic of type dsqdt_table thus gives nothing in pass 0
        // and a curve in pass 1, and pass 2 yields a single curve.
        if (!DsqKindsInPass(Type, dsst_normal, Pass).empty()) kinds.push_back(dsqdt_Curve);
        return kinds;
    }
    // Pass 2 meets both conditions, so it returns what passes 0 and 1 would return together.
    const bool curves = Pass != 1, tables = Pass != 0;
    switch (Type) {
    case dsqdt_Curve:
        if (curves) kinds.push_back(dsqdt_Curve);
        break;
    case dsqdt_bar:
        if (curves) kinds.push_back(dsqdt_bar);
        break;
    case dsqdt_table:
        if (tables) kinds.push_back(dsqdt_table);
        break;
    case dsqdt_symbols:
        if (tables) kinds.push_back(dsqdt_symbols);
        break;
    case dsqdt_CurveSymbols:
        // The combined type is split over the passes. In pass 2 the curve comes first in the list,
        // and since the caller draws in list order the symbols lie over the line.
        if (curves) kinds.push_back(dsqdt_Curve);
        if (tables) kinds.push_back(dsqdt_symbols);
        break;
    }
    // An unlisted type leaves the list empty, which DrawSeriePass takes as nothing to draw.
    return kinds;
}

// A value-axis label: exponent form without digits, or the decimals, with
// trailing zeros cut when asked.
QString DsqValueLabel(double Value, bool Exponent, int Decimals, bool CutDec)
{
    // In this form Decimals and CutDec have no effect: 3000 becomes "3E+03".
    if (Exponent) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0E", Value);
        return PointToDecimalSeparator(QString::fromLatin1(buffer));
    }
    // With two decimals 1.5 is first written with its full two places, and the cut then removes
    // the closing zero. The cut is given the separator of the current format settings, so it must
    // match the one the number was written with.
    QString text = FloatToStrFixedLocal(Decimals, Value);
    if (CutDec) text = RemoveTrailingDecimalZeros(text, QuarvoFormatSettings().DecimalSeparator);
    return text;
}

// One tick of the value axis, as valueTickList hands it to valueTicks. Help ticks carry Value 0,
// which is no measured value and must not be printed; Main and Labelled keep it from being used.
struct TDsqValueTick {
    double Value = 0;
    qint32 X = 0;  // from the left border, mirrored from the right
    bool Main = true;
    bool Labelled = true;
};

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawDataSequence::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                            const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    if (!DataSeq() || !Basic()) return;
    // A successful calculation takes the normal drawing path and ends here. What follows draws
    // placeholders that tell the user why there is no diagram.
    if (Runtime.CalcOK) {
        EMFDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    // The placeholder's colour gives the reason, and the first match wins: blue for no object, red
    // for a failed calculation with HasPict set, magenta for an element outside the section object
    // layer. Calculation error 12 is exempt from the red one and goes on to the last test.
    if (!DrawDC || !DrawOptionsNoData(DrawOpt)) return;
    if (!DATA_GetObject()) {
        DrawErrorFaks(*DrawDC, World, WinRGB(0, 0, 255));
        return;
    }
    if (HasPict() && Runtime.CalcError != 12) {
        DrawErrorFaks(*DrawDC, World, WinRGB(255, 0, 0));
        return;
    }
    if (!ElementInSectionObjectLayer()) DrawErrorFaks(*DrawDC, World, WinRGB(255, 0, 255));
}

// Works out the diagrams of one page, with rectangle, axis, value range and series for each, and
// returns false when there is nothing to draw; Layout may then be partly filled. It also changes
// state: it calls CalcGraphicParams on the axes and stores the selected object's ID, both of which
// the later drawing relies on, so it has to run before the series are drawn.
bool TYClass_DrawDataSequence::PageDiagrams(qint32 Page, TDataSeqPageLayout& Layout)
{
    Layout = TDataSeqPageLayout();
    Layout.Page = Page;
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_GraphicBasic* basic = Basic();
    TYClass_DataSeq* seq = DataSeq();
    TYClass_DataSeqSeries* series = Series();
    if (!scale || !basic || !seq || !series) return false;
    const double outScale = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    // The scale is depth per drawing unit and is divided by further down. Written as a negated
    // comparison, the test rejects NaN as well as zero and negative values.
    if (!(outScale > 0) || !std::isfinite(outScale)) return false;
    Layout.OutScale = outScale;
    Layout.ElevationOffset = ElevationOffset(Page);

    // The page's depth range.
    double begin = 0, end = 0, maxDepth = 0;
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    // An element drawn without data takes its depth range from the master element, so that both
    // cover the same depths. When this element is the master itself, its own range in the other
    // branch is used.
    if (CheckDrawWithOutData() && master && master != this) {
        if (scale->UserBreak()) {
            begin = GetDrawVonUserBreak(Page);
            end = GetDrawBisUserBreak(Page);
        } else {
            begin = master->GetPageBeg(Page);
            end = master->GetPageEnd(Page);
        }
        maxDepth = master->GetMaxTiefe();
    } else {
        begin = GetPageBeg(Page);
        end = GetPageEnd(Page);
        maxDepth = GetMaxTiefe();
    }
    // Besides cutting off negative depths, this makes such a page start at exactly 0, so the
    // comparison with 0 for the null base shift below holds for it too.
    if (begin < 0) begin = 0;
    // With this option the range may pass the deepest data, but no further than the element's
    // height allows. With YWide 2000, BasePY 200 and a scale of 0.01 the room is 18, so a page
    // from 0 to 25 with data down to 10 ends at 18. Without the option it would end at 10.
    if (seq->Layout()->Gitter()->BisEndtiefe()) {
        if (maxDepth < end) {
            const double span = (double(basic->YWide()) - basic->BasePY()) * outScale;
            if (span <= end - begin) end = begin + span;
        }
    } else if (end > maxDepth) {
        end = maxDepth;
    }
    Layout.PageBegin = begin;
    Layout.PageEnd = end;
    // Kept for DrawSeriePass, which looks for this object in the series and draws it last.
    SelectedMFrameObjectID = DATA_GetSelectedObjectINVID();
    if (!DRAW_IsOnPage(Page)) return false;
    // An empty or reversed range ends here, and so does one with a NaN in it, since every
    // comparison with NaN is false.
    if (!(begin < end)) return false;

    // The layout.
    qint64 top = qint64(basic->YPos()) + basic->BasePY();
    // On a page that starts at depth 0 the diagram moves down by the largest base offset. The
    // value axis does not move along: IntDrawToDevice takes YBaseOffset off again for its height.
    if (begin == 0 && scale->MoveNullBase()) {
        Layout.YBaseOffset = CALC_GetMaxYBaseOffset();
        top += Layout.YBaseOffset;
    }
    // A depth span of 12 at a scale of 0.01 gives a diagram 1200 units high, counted from the top
    // before the elevation offset is added.
    const qint64 bottom = top + DsqRound((end - begin) / outScale);
    TDataSeqDiagram frame;
    // PointTop is the height that PageBegin maps to, and both the depth ticks and the series
    // points count from it. Rect.Top may differ from it by the elevation offset, which trims or
    // extends the visible rectangle without moving any depth.
    frame.PointTop = DsqClamp(top);
    frame.PageBegin = begin;
    frame.PageEnd = end;
    frame.OutScale = outScale;
    frame.Rect.Top = DsqClamp(top + Layout.ElevationOffset);
    frame.Rect.Bottom = DsqClamp(bottom);

    const TYClass_DataSeqSeriesOptions* options = seq->DrawSeries()->SeriesOptions();
    const bool master_ = seq->ParameterAchse()->UseMasterSkala();
    TYClass_ValueAxisParams* mainAxis = seq->ParameterAchse()->Skala();
    // The common diagram: all series share one rectangle, with a table column of width WertWide to
    // its left.
    if (!options->ArangeHorizontal()) {
        TDataSeqDiagram d = frame;
        d.Rect.Left = DsqClamp(qint64(basic->XPos()) + basic->BasePX() + WertWide);
        d.Rect.Right = DsqClamp(qint64(basic->XPos()) + Runtime.InnerRight);
        d.MiniTableWide = WertWide;
        if (d.Rect.Right <= d.Rect.Left) return false;
        for (int i = 0; i < series->SerieCount(); ++i)
            d.Series.push_back(series->Serie(i));
        // The diagram's own axis is the main one if all series share it, and otherwise that of the
        // first series. The test for an empty list also guards the front() calls in the other
        // branch.
        if (master_ || !options->ParameterAxisEachSerie() || d.Series.empty()) {
            d.Axis = mainAxis;
            d.Min = FMinSonValue;
            d.Max = FMaxSonValue;
        } else {
            d.Axis = d.Series.front()->ParamAxisSerie();
            d.Min = d.Series.front()->SeriesData().MinValue;
            d.Max = d.Series.front()->SeriesData().MaxValue;
        }
        d.Axis->CalcGraphicParams(d.Min, d.Max);
        // False when the diagram holds nothing but tables. Grid, ticks and labels are then left
        // out, while fill, axis lines and caption are still drawn.
        d.Curves = !series->AllSeriesAsTabelle() &&
                   !(d.Series.size() == 1 && d.Series.front()->DrawType() == dsqdt_table);
        Layout.Diagrams.push_back(std::move(d));
        return true;
    }

    const qint32 count = UsedArangedSeriesCount;
    // Automatic columns share the element's width equally: 900 units and three series give 300
    // each. A count below 1 takes the whole width and so avoids a division by zero.
    const qint64 column = options->AutoHorizontalWide()
                              ? (count < 1 ? basic->XWide() : basic->XWide() / count)
                              : options->UserHorizontalWide();
    qint64 x = basic->XPos();
    for (int i = 0; i < series->SerieCount(); ++i) {
        TYClass_DataSeqSerie* serie = series->Serie(i);
        // A skipped series does not advance x, so it leaves no gap between its neighbours.
        if (!options->DrawEmptySeries() && serie->IsEmptySerie()) continue;
        TDataSeqDiagram d = frame;
        d.Series.push_back(serie);
        d.Axis = master_ ? mainAxis : serie->ParamAxisSerie();
        d.Min = master_ ? FMinSonValue : serie->SeriesData().MinValue;
        d.Max = master_ ? FMaxSonValue : serie->SeriesData().MaxValue;
        // ActGraphicWide is read a few lines below, so the axis is calculated for this series'
        // range first.
        d.Axis->CalcGraphicParams(d.Min, d.Max);
        d.MiniTableWide = serie->Graphic()->DrawMiniTable() ? WertWide : 0;
        const qint64 left = x + basic->BasePX() + d.MiniTableWide;
        // A width of -1 means that the diagram fills its column. With x 1000, column 300, BasePX
        // 20, a table of 40 and MinRightPlace 10 it runs from 1060 to 1290. Any other width is
        // counted from the left edge and may differ from the column.
        const qint64 right =
            d.Axis->ActGraphicWide == -1 ? x + column - MinRightPlace : left + d.Axis->ActGraphicWide;
        d.Rect.Left = DsqClamp(left);
        d.Rect.Right = DsqClamp(right);
        d.Curves = serie->DrawType() != dsqdt_table;
        // The next column starts one column width further on, or at a set distance from this
        // diagram's right edge. This comes before the width check, so a column that is left out
        // still takes up its place.
        x = options->AutoHorizontalDistance() ? x + column : right + options->UserHorizontalDistance();
        // A column without room for its diagram beside the labels is left
        // out rather than drawn reversed.
        if (right <= left) continue;
        Layout.Diagrams.push_back(std::move(d));
    }
    return !Layout.Diagrams.empty();
}

// Turns one object's data into points for one kind of drawing: the axis map places values
// horizontally and the page span places depths vertically. Object.SONPics is dereferenced, so it
// must be set.
std::vector<TDataSeqPoint> TYClass_DrawDataSequence::SeriePoints(const TDataSeqDiagram& Diagram,
                                                                 TYClass_DataSeqSerie& Serie,
                                                                 const TDataSequenceObjectData& Object,
                                                                 TDataSeqDrawType Kind)
{
    const bool master = DataSeq()->ParameterAchse()->UseMasterSkala();
    // The same choice between main and own axis is made in DrawSerieCurve and DrawSerieSymbols to
    // learn whether to mirror. The three must agree, or points and mirroring would follow
    // different axes.
    TYClass_ValueAxisParams* axis = master ? DataSeq()->ParameterAchse()->Skala() : Serie.ParamAxisSerie();
    TDataSeqAxisMap map;
    map.Axis = axis;
    map.Min = master ? FMinSonValue : Serie.SeriesData().MinValue;
    map.Max = master ? FMaxSonValue : Serie.SeriesData().MaxValue;
    // PageDiagrams has already calculated the diagram's axis. A further series with an axis of its
    // own in the common diagram needs its parameters worked out here, before its scale is asked
    // for.
    if (axis != Diagram.Axis) axis->CalcGraphicParams(map.Min, map.Max);
    map.Scale = axis->GetOutHorScale(Diagram.Rect.Right - Diagram.Rect.Left, map.Min, map.Max);
    map.Left = Diagram.Rect.Left;
    const TYClass_DataSeqTable* table = Serie.Graphic()->Tabelle();
    // The start of the axis counts, not the smallest value in the data: a user range replaces the
    // latter. MoveZero is set if the axis does not go below zero, the table shows its values and
    // null values are not in use.
    const double axisMin = axis->UserRange() ? axis->UserVon() : map.Min;
    map.MoveZero = axisMin >= 0 && table->DrawValues() && !table->UseNullValues();
    TDataSeqPageSpan span;
    span.Begin = Diagram.PageBegin;
    span.End = Diagram.PageEnd;
    span.OutScale = Diagram.OutScale;
    // The points hang from PointTop and not from the rectangle's top, as the depth ticks do. With
    // Rect.Top they would slip against the depth axis by the elevation offset.
    span.Top = Diagram.PointTop;
    span.FirstPage = GetGraphActPage() == 1;
    return BuildDataSeqPoints(*Object.SONPics, Kind, span, map);
}

namespace {

// Everything the drawing of one diagram passes around.
struct TDsqContext {
    TQuarvoDC* DC = nullptr;
    TY_Quarvo* Parent = nullptr;
    const TWO_System* World = nullptr;
    TYL_DrawOptions DrawOpt;
    quint8 Layer = 0;
};

}  // namespace

void TYClass_DrawDataSequence::IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                               const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    TYClass_GraphicBasic* basic = Basic();
    TYClass_DataSeq* seq = DataSeq();
    if (!basic || !seq || !INFO_GetScaleParams()) return;
    TDataSeqPageLayout layout;
    // The layout comes first, and an empty one returns before the export block is asked for, so a
    // page without diagrams opens none.
    const bool drawn = PageDiagrams(GetGraphActPage(), layout);
    if (!drawn) return;
    TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
    // CheckExportBlock may return null; the drawing then goes straight into the parent passed in.
    TY_Quarvo* parent = group ? group : ParentClass;
    // Cleared for each drawing, so that the message of an earlier one does not outlive its cause.
    // valueTicks may set it again.
    FTickProblem.clear();

    const quint8 layer = basic->Layer();
    const TYClass_DataSeqGrid* grid = seq->Layout()->Gitter();
    const TYClass_DataSeqSeriesExtOptions* ext = seq->DrawSeries()->SeriesExtOptions();
    const TYClass_DataSeqSeriesOptions* options = seq->DrawSeries()->SeriesOptions();
    const TYClass_DepthAxis* depthAxis = seq->TiefenAchse();
    const TYClass_ValueAxis* valueAxis = seq->ParameterAchse();
    const TYClass_Axis* depthTL = depthAxis->Darstellung()->TopLeft();
    const TYClass_Axis* depthBR = depthAxis->Darstellung()->BottomRight();
    const TYClass_Axis* valueTL = valueAxis->Darstellung()->TopLeft();
    const TYClass_Axis* valueBR = valueAxis->Darstellung()->BottomRight();
    const bool eachSerie = options->ParameterAxisEachSerie();

    TDsqTexts depthTexts(this, layer, depthAxis->Beschriftung()->Schriftart());
    TDsqTexts valueTexts(this, layer, valueAxis->Beschriftung()->Schriftart());
    TDsqTexts captionTexts(this, layer, seq->Layout()->SeqCaption()->Schriftart());
    const qint32 depthLabelHigh =
        DsqTextHigh(*depthAxis->Beschriftung()->Schriftart(), World, QStringLiteral("8"));

    auto line = [&](const TYClass_Line* L, qint64 X1, qint64 Y1, qint64 X2, qint64 Y2) {
        // A missing line style draws nothing, so callers can pass on whatever line the settings
        // return.
        if (L) L->DrawWorld(DrawDC, parent, World, layer, double(X1), double(Y1), double(X2), double(Y2));
    };

    // ---- The depth axis: main and minor ticks, grid lines, labels.
    auto depthTicks = [&](const TDataSeqDiagram& D, bool Grid, bool Ticks) {
        const TYClass_DepthAxisParams* params = depthAxis->Skala();
        const TYClass_DepthAxisText* text = depthAxis->Beschriftung();
        double factor = 1;
        // The factor stretches the labelled depths along the object's angle. It is left at 1 when
        // the graphic already uses the angle, as the angle would otherwise count twice.
        if (!UseAngleInGraphic() && text->UseObjectAngle()) factor = GetAngleFactorFromFrame();
        // The factor is a divisor in the spacing of the minor ticks, so zero, negative and NaN
        // fall back to 1.
        if (!(factor > 0)) factor = 1;
        double reference = 0;
        // Absolute depths need a reference height. The frame's elevation comes first, then that of
        // the first series if the element is part of a frame, and last the object's own.
        if (text->AbsTiefe()) {
            double maxElevation = 0;
            if (DATA_MFrameUseElevation(maxElevation))
                reference = maxElevation;
            else if (INFO_IsPartOfMFrame() && Series())
                reference = Series()->FirstSeriesElevation();
            else
                reference = DATA_GetElevation();
        }
        const std::vector<TDepthAxisTick> ticks =
            params->CalcMainTicks(D.PageBegin, D.PageEnd, factor, D.OutScale, D.Rect.Bottom - D.PointTop,
                                  text->AbsTiefe(), reference);
        if (ticks.empty()) return;
        int decimals = -1;
        const double step = params->CalcMainStep((D.PageEnd - D.PageBegin) * factor, decimals);
        // The distance between minor ticks in drawing units. A step of 5 at factor 1 and scale
        // 0.01 is 500 units, and with four minor ticks there are five gaps of 100.
        const double minor = step / (factor * D.OutScale) / (double(params->AnzahlTeil()) + 1);
        // Ticks and labels on the left start outside the table column, while the grid lines begin
        // at the diagram's own edge.
        const qint64 left = qint64(D.Rect.Left) - D.MiniTableWide;
        const qint64 right = D.Rect.Right;
        const qint32 tlMain = DsqTickLength(depthTL->MainTick()), tlHelp = DsqTickLength(depthTL->HelpTick());
        const qint32 brMain = DsqTickLength(depthBR->MainTick()), brHelp = DsqTickLength(depthBR->HelpTick());
        const qint32 labelX = DsqClamp(left - DsqLongestTick(depthTL) - 10);
        const TYClass_DataSeqGridLines* hor = grid->GridHor();
        auto inside = [&](qint64 Y) { return Y >= D.Rect.Top && Y <= D.Rect.Bottom; };
        // A grid line on the upper or lower edge would cover the axis or frame line there, so it
        // is left out. The ticks at that height are still drawn.
        auto border = [&](qint64 Y) { return Y == D.Rect.Top || Y == D.Rect.Bottom; };
        for (size_t t = 0; t < ticks.size(); ++t) {
            const qint64 y = qint64(D.PointTop) + ticks[t].Y;
            if (t > 0) {
                const qint64 previous = qint64(D.PointTop) + ticks[t - 1].Y;
                // Main ticks may run down or up the page, so the minor ones are laid from the
                // previous main tick towards the current one, whichever way that is.
                const double direction = y >= previous ? 1 : -1;
                for (int k = 1; k <= params->AnzahlTeil(); ++k) {
                    // Each position is worked out from the previous main tick as k times the
                    // spacing. Rounding errors stay below one unit and do not add up from tick to
                    // tick.
                    const qint64 yk = previous + DsqRound(direction * minor * k);
                    if (!inside(yk)) continue;
                    if (Grid && !border(yk)) line(hor->HelpLine(), D.Rect.Left, yk, right, yk);
                    if (Ticks && tlHelp) line(depthTL->HelpTick()->Line(), left, yk, left - tlHelp, yk);
                    if (Ticks && brHelp) line(depthBR->HelpTick()->Line(), right, yk, right + brHelp, yk);
                }
            }
            // This test comes after the minor ticks, so that those between a main tick outside the
            // rectangle and its neighbour inside still appear.
            if (!inside(y)) continue;
            if (Grid && !border(y)) line(hor->MainLine(), D.Rect.Left, y, right, y);
            if (!Ticks) continue;
            if (tlMain) line(depthTL->MainTick()->Line(), left, y, left - tlMain, y);
            if (brMain) line(depthBR->MainTick()->Line(), right, y, right + brMain, y);
            // A label stands above its tick height, so it is drawn if its height fits between the
            // tick and the top of the diagram. Closer to the top it would run into the value axis.
            if (text->DrawText() && depthLabelHigh < y - D.Rect.Top)
                depthTexts.Out(DrawDC, parent, World, DrawOpt, kDsqAlignRightBottom, labelX, DsqClamp(y),
                               FloatToStrFixedLocal(int(text->AnzKomma()), ticks[t].Value));
        }
    };

    // ---- The value axis: ticks with their x, then grid lines, ticks, labels.
    auto valueTickList = [&](const TDataSeqDiagram& D, TYClass_ValueAxisParams& Axis, double Min,
                             double Max) {
        std::vector<TDsqValueTick> list;
        const qint32 width = D.Rect.Right - D.Rect.Left;
        // A user range replaces the data range as the origin of all offsets. GetOutHorScale still
        // receives the data range.
        const double min = Axis.UserRange() ? Axis.UserVon() : Min;
        const double max = Axis.UserRange() ? Axis.UserBis() : Max;
        const double scale = Axis.GetOutHorScale(width, Min, Max);
        const int parts = Axis.AnzahlTeil();
        auto add = [&](double Value, double Offset, bool Main, bool Labelled) {
            // The offset from the axis start becomes a distance from the left edge, and what falls
            // outside the width is dropped. Mirroring comes after this test: with width 1000 and
            // scale 0.1 an offset of 25 gives 250, or 750 mirrored.
            const qint32 x = DsqRound(Offset / scale);
            if (x < 0 || x > width) return;
            list.push_back({Value, Axis.Spiegel() ? width - x : x, Main, Labelled});
        };
        if (Axis.LogScale()) {
            const double multi = Axis.LogMulti;
            // A logarithmic axis cannot start at zero or below, so it gets no ticks at all in that
            // case.
            if (!(min > 0)) return list;
            const std::vector<double> decades = Axis.LogDecades(max);
            for (size_t i = 0; i < decades.size(); ++i) {
                if (CompareTolerant(decades[i], min) < 0) continue;
                // Offsets are counted in decades from the axis start: from 1 to 100 is an offset
                // of 2. The scale used in add must therefore be in decades too.
                const double offset = Log10Safe(decades[i] * multi) - Log10Safe(min * multi);
                add(i == 0 ? min : decades[i], offset, true, true);
                // Help ticks divide the decade evenly in value, not in distance. With four parts
                // they stand at 2, 4, 6 and 8 times the decade, which is 0.30, 0.60, 0.78 and 0.90
                // of the way to the next.
                for (int k = 1; k <= parts; ++k)
                    add(0, offset + std::log10(10.0 / (parts + 1) * k), false, false);
            }
            return list;
        }
        double step = Axis.EffectiveStep();
        if (Axis.UseAnzahlHaupt()) {
            Axis.CalcAnzahlHauptStep(step, min, max);
            if (!(step > 0) || !std::isfinite(step)) return list;
            // One more than the whole steps that fit, and the loop below includes this number.
            // From 0 to 10 in steps of 2.5 it tries six ticks, and add drops the last at 12.5. The
            // surplus catches a quotient that rounding left just under a whole number, such as
            // 3.9999.
            const double n = std::trunc((max - min) / step) + 1;
            // Tested before n is cast to an integer, since a huge or NaN count would make that
            // cast undefined. The list is still empty at this point, so the axis then has no
            // ticks.
            if (!(n < kDsqMaxValueTicks)) return list;
            for (qint32 i = 0; i <= qint32(n); ++i) {
                // The position is taken from the rounded value, so a tick stands exactly where its
                // label says and not where the unrounded step would put it.
                const double value = RoundToPowerOfTen(Axis.RoundToRange, min + i * step);
                add(value, value - min, true, true);
                for (int k = 1; k <= parts && i < qint32(n); ++k)
                    add(0, value + step * k / (parts + 1) - min, false, false);
            }
            return list;
        }
        if (!(step > 0) || !std::isfinite(step)) return list;
        if (!(std::fabs((max - min) / step) < kDsqMaxValueTicks)) return list;
        qint32 first = 0, last = 0;
        // Here ticks fall on whole multiples of the step, such as 5, 10 and 15 for a step of 5,
        // while the branch above starts counting at the axis minimum. Multiplying by i avoids the
        // drift of repeated addition.
        CalcAxisTickRange(first, last, min, max, step);
        for (qint32 i = first; i <= last; ++i) {
            const double value = i * step;
            add(value, value - min, true, true);
            for (int k = 1; k <= parts && i < last; ++k)
                add(0, value + step * k / (parts + 1) - min, false, false);
        }
        return list;
    };
    auto valueTicks = [&](const TDataSeqDiagram& D, TYClass_ValueAxisParams& Axis, double Min, double Max,
                          qint64 Top, bool Grid, bool Ticks, bool OwnAxis) {
        try {
            // Shared by the diagram's axis and the separate ones above it. Top is passed in
            // because a separate axis lies at a height of its own, while the lower ticks still
            // start from the diagram's bottom edge.
            const std::vector<TDsqValueTick> list = valueTickList(D, Axis, Min, Max);
            const TYClass_ValueAxisText* text = valueAxis->Beschriftung();
            const qint32 tlMain = DsqTickLength(valueTL->MainTick()),
                         tlHelp = DsqTickLength(valueTL->HelpTick());
            const qint32 brMain = DsqTickLength(valueBR->MainTick()),
                         brHelp = DsqTickLength(valueBR->HelpTick());
            const qint64 labelY = Top - DsqLongestTick(valueTL) - 10;
            // An axis belonging to a series brings its own number format. The main axis uses the
            // format of the common value axis text.
            const int decimals = OwnAxis ? int(Axis.Decimals()) : int(text->AnzKomma());
            const bool cut = OwnAxis ? Axis.CutDec() : text->CutDec();
            const bool exponent = OwnAxis ? Axis.UseExponent() : text->UseExponent();
            const TYClass_DataSeqGridLines* ver = grid->GridVer();
            for (const TDsqValueTick& t : list) {
                const qint64 x = qint64(D.Rect.Left) + t.X;
                // The left and right edges carry axis lines of their own, so no grid line is drawn
                // over them.
                const bool border = x == D.Rect.Left || x == D.Rect.Right;
                if (Grid && !border)
                    line(t.Main ? ver->MainLine() : ver->HelpLine(), x, D.Rect.Top, x, D.Rect.Bottom);
                if (!Ticks) continue;
                const TYClass_TickLine* tl = t.Main ? valueTL->MainTick() : valueTL->HelpTick();
                const TYClass_TickLine* br = t.Main ? valueBR->MainTick() : valueBR->HelpTick();
                // Upper ticks grow upwards from the axis and lower ones downwards from the
                // diagram. A length of 0 skips the tick, and with it the access to its line.
                if (const qint32 n = t.Main ? tlMain : tlHelp) line(tl->Line(), x, Top, x, Top - n);
                if (const qint32 n = t.Main ? brMain : brHelp)
                    line(br->Line(), x, D.Rect.Bottom, x, D.Rect.Bottom + n);
                if (t.Main && t.Labelled && text->DrawText())
                    valueTexts.Out(DrawDC, parent, World, DrawOpt, kDsqAlignCentreBottom, DsqClamp(x),
                                   DsqClamp(labelY), DsqValueLabel(t.Value, exponent, decimals, cut));
            }
        } catch (const std::exception& E) {
            // The rest of the diagram is still drawn; the message stays for
            // the element's problem information.
            FTickProblem = QString::fromUtf8(E.what());
        }
    };

    // ---- Captions.
    auto caption = [&](const TDataSeqDiagram& D, const TYClass_DataSeqSerie& Serie, qint32 Shift) {
        const TYClass_DataSeqCaption* c = seq->Layout()->SeqCaption();
        if (!c->DrawCaption()) return;
        // The frame index counts from 1 and the object list from 0. Index 3 reads object 2, and 0
        // or less reads object 0. If that object is missing the first one stands in, and if that
        // is missing too the name is asked for without an object.
        const qint32 index = std::max<qint32>(Serie.GetMFrameObjIndex(), 1) - 1;
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
        if (!loaded) loaded = DATA_GetObject(0);
        const QString name = Serie.GetCaptionParamName(loaded ? loaded->LoadedObject() : nullptr);
        // The caption's height is counted from the element's top and not from the diagram's, and
        // Shift moves it along with a separate axis.
        const qint64 top =
            qint64(basic->YPos()) + layout.YBaseOffset + layout.ElevationOffset + c->YOffset() + Shift;
        TIntRect r;
        // The offset is added on both sides, so it moves the box without changing its width.
        r.Left = DsqClamp(qint64(D.Rect.Left) - D.MiniTableWide + c->XOffset());
        r.Right = DsqClamp(qint64(D.Rect.Right) + c->XOffset());
        r.Top = DsqClamp(top);
        r.Bottom = DsqClamp(top + CaptionPlaceHigh);
        captionTexts.OutRect(DrawDC, parent, World, DrawOpt, r, name);
    };

    for (const TDataSeqDiagram& D : layout.Diagrams) {
        TYClass_ValueAxisParams& axis = *D.Axis;
        // True when the diagram is labelled in the number format of a series' axis. The address is
        // compared because a series may be set up for own axes while the diagram still uses the
        // main one.
        const bool ownAxis = eachSerie && &axis != valueAxis->Skala();
        // Takes back the base shift, so on the first page the value axis stays at its place while
        // the diagram below it has moved down.
        const qint64 valueTop = qint64(D.Rect.Top) - layout.YBaseOffset;
        const qint64 tableLeft = qint64(D.Rect.Left) - D.MiniTableWide;
        auto gridLines = [&] {
            // Without curves there is no value scale to read, so a plain table gets neither grid
            // nor ticks.
            if (!D.Curves) return;
            depthTicks(D, true, false);
            valueTicks(D, axis, D.Min, D.Max, valueTop, true, false, ownAxis);
        };
        auto ticksAndLabels = [&] {
            if (!D.Curves) return;
            depthTicks(D, false, true);
            valueTicks(D, axis, D.Min, D.Max, valueTop, false, true, ownAxis);
        };
        auto bottomRightLines = [&] {
            line(depthBR->AxisLine(), D.Rect.Right, D.Rect.Top, D.Rect.Right, D.Rect.Bottom);
            line(valueBR->AxisLine(), tableLeft, D.Rect.Bottom, D.Rect.Right, D.Rect.Bottom);
        };
        auto topLeftLines = [&] {
            line(valueTL->AxisLine(), tableLeft, valueTop, D.Rect.Right, valueTop);
            line(depthTL->AxisLine(), tableLeft, D.Rect.Top, tableLeft, D.Rect.Bottom);
            // The boundary between the table column and the diagram, needed only where there is
            // such a column.
            if (D.MiniTableWide > 0)
                line(grid->Begrenzungslinie(), D.Rect.Left, D.Rect.Top, D.Rect.Left, D.Rect.Bottom);
        };
        auto axes = [&] {
            gridLines();
            ticksAndLabels();
            bottomRightLines();
            topLeftLines();
            if (!D.Series.empty()) caption(D, *D.Series.front(), 0);
        };
        auto seriesPass = [&](int Pass) {
            for (TYClass_DataSeqSerie* serie : D.Series)
                DrawSeriePass(D, *serie, Pass, DrawDC, parent, World, DrawOpt);
        };

        // The fill must come first, as it would cover anything drawn before it.
        seq->Layout()->BackFill()->DrawRectangle(DrawDC, parent, World, layer, D.Rect, false);
        // What is drawn later lies on top. Here the series come first and the axes and grid cross
        // over them; the next branch is the reverse, with all series over the axes.
        if (grid->Vordergrund()) {
            seriesPass(2);
            axes();
        } else if (ext->OriginalDrawOrder()) {
            axes();
            seriesPass(2);
        } else {
            // The default order interleaves the two: curves and bars cover the grid, the upper and
            // left axis lines cover the curves, and tables and symbols cover those lines.
            gridLines();
            ticksAndLabels();
            bottomRightLines();
            seriesPass(0);
            topLeftLines();
            seriesPass(1);
            if (!D.Series.empty()) caption(D, *D.Series.front(), 0);
        }

        // The separate axes of the further series above the diagram.
        if (eachSerie && !options->ArangeHorizontal()) {
            // Starts at the second series, as the diagram's own axis and the caption drawn with it
            // stand for the first.
            for (size_t s = 1; s < D.Series.size(); ++s) {
                TYClass_DataSeqSerie& serie = *D.Series[s];
                if (!serie.DrawSeparateParamAxis()) continue;
                TYClass_ValueAxisParams& own = *serie.ParamAxisSerie();
                const double min = serie.SeriesData().MinValue, max = serie.SeriesData().MaxValue;
                own.CalcGraphicParams(min, max);
                // The offset moves this axis away from the diagram's top, a negative one upwards.
                // Ticks, axis line and caption all use it and so stay together. No grid is drawn,
                // since the diagram already has that of its own axis.
                const qint32 shift = own.YDrawOffset();
                const qint64 top = qint64(D.Rect.Top) + shift - layout.YBaseOffset;
                valueTicks(D, own, min, max, top, false, true, true);
                line(valueTL->AxisLine(), tableLeft, top, D.Rect.Right, top);
                caption(D, serie, shift);
            }
        }
    }
}

// Draws one series for one pass, all its objects included. A series with nothing in this pass
// returns before the export block, so no empty block is made for it.
void TYClass_DrawDataSequence::DrawSeriePass(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                                             int Pass, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                             const TWO_System& World, const TYL_DrawOptions& DrawOpt)
{
    const std::vector<TDataSeqDrawType> kinds = DsqKindsInPass(Serie.DrawType(), Serie.SerieType, Pass);
    if (kinds.empty()) return;
    TY_Quarvo* group = CheckExportBlock(ParentClass, Serie.GetUserClassName());
    TY_Quarvo* parent = group ? group : ParentClass;
    const quint8 layer = Basic()->Layer();
    const TDataSequenceSeriesData& data = Serie.SeriesData();

    // The object shown by the frame is held back and drawn last, in red.
    std::vector<std::pair<const TDataSequenceObjectData*, bool>> objects;
    if (Serie.ShowAllMFrameObjects()) {
        const TDataSequenceObjectData* held = nullptr;
        // The IDs are compared by their first ten characters and without regard to case. An empty
        // selection holds nothing back, and of several matches the first is held while the others
        // are drawn as usual.
        const QString selected = SelectedMFrameObjectID.left(10);
        for (int i = 0; i < data.ObjectDataCount(); ++i) {
            const TDataSequenceObjectData* o = data.ObjectDataAt(i);
            if (!held && !selected.isEmpty() && o->INVID.left(10).compare(selected, Qt::CaseInsensitive) == 0)
                held = o;
            else
                objects.emplace_back(o, false);
        }
        if (held) objects.emplace_back(held, true);
    } else if (const TDataSequenceObjectData* o = data.ObjectDataAt(0)) {
        // Without the option for all frame objects the series shows its first object, with no
        // highlight.
        objects.emplace_back(o, false);
    }

    for (TDataSeqDrawType kind : kinds)
        for (const auto& [object, highlight] : objects) {
            // The points are built anew for each kind and object, because the kind goes into their
            // making. All objects are finished for one kind before the next starts, so symbols of
            // one object are not covered by the curve of another.
            const std::vector<TDataSeqPoint> points = SeriePoints(Diagram, Serie, *object, kind);
            if (points.empty()) continue;
            if (kind == dsqdt_Curve || kind == dsqdt_bar)
                DrawSerieCurve(Diagram, Serie, points, kind, highlight, DrawDC, parent, World, DrawOpt,
                               layer);
            else if (kind == dsqdt_table)
                DrawSerieTable(Diagram, Serie, points, false, DrawDC, parent, World, DrawOpt, layer);
            else
                DrawSerieSymbols(Diagram, Serie, points, highlight, DrawDC, parent, World, DrawOpt, layer);
            // Curve with symbols shows no table texts, nor does a statistic's line.
            if ((kind == dsqdt_Curve || kind == dsqdt_bar) && Serie.DrawType() != dsqdt_CurveSymbols &&
                Serie.SerieType != dsst_statistic)
                DrawSerieTable(Diagram, Serie, points, true, DrawDC, parent, World, DrawOpt, layer);
        }
}

// Draws the curve or bars of one object and then marks the values that run past the right edge.
// The points are first copied into a temporary table, the form that the shared curve routines
// take.
void TYClass_DrawDataSequence::DrawSerieCurve(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                                              const std::vector<TDataSeqPoint>& Points, TDataSeqDrawType Kind,
                                              bool Highlight, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                              const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                              quint8 Layer)
{
    const TYClass_DataSeqGraphic* graphic = Serie.Graphic();
    const bool master = DataSeq()->ParameterAchse()->UseMasterSkala();
    const TYClass_ValueAxisParams* axis =
        master ? DataSeq()->ParameterAchse()->Skala() : Serie.ParamAxisSerie();
    const bool mirror = axis->Spiegel();
    const bool link = graphic->Link()->HasUseFullLink();
    const bool legend = Serie.HasColorLegend();
    QuarvoPtr<TYClass_SignOutLine> sign = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    // Works on a copy, so that the highlight colour stays out of the series' own settings and the
    // next object is drawn in the normal colour.
    sign->AssignClass(graphic->Curve()->SignOutLine());
    if (Highlight) sign->GetOutLine()->SetColor(kDsqHighlight);
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    DataSeqPointsToTable(Points, *table);
    const TIntRect& rect = Diagram.Rect;
    // The linked band and the colour bands are areas, so they go down before the curve, which
    // would otherwise be hidden beneath them.
    if (link)
        DrawLinkedBand(World, DrawDC, ParentClass, *sign, *table, rect, Layer, legend, false, mirror,
                       DrawOpt);
    if (legend)
        DrawColorLegendBands(World, DrawDC, ParentClass, *table, rect, Layer, Kind == dsqdt_bar, false,
                             mirror, DrawOpt);
    DrawValueCurve(
        World, DrawDC, ParentClass,
        ValueCurveOptions(mirror, false, graphic->Curve()->CloseToAxis(), false, false, legend, link), *sign,
        *table, rect, Layer, DrawOpt);

    // Peak values beyond the right border.
    const TYClass_DataSeqPeakValues* peaks = graphic->Ausreisser();
    if (!peaks->DrawValues()) return;
    const TYClass_Axis* br = DataSeq()->TiefenAchse()->Darstellung()->BottomRight();
    // The leader has to pass the ticks of the right-hand depth axis before it may bend.
    const qint64 tickSpace = DsqLongestTick(br) + 10;
    const qint64 right = rect.Right;
    const qint32 labelHigh = DsqTextHigh(*peaks->Schriftart(), World, QStringLiteral("8"));
    const qint64 elementBottom = qint64(Basic()->YPos()) + Basic()->YWide();
    TDsqTexts texts(this, Layer, peaks->Schriftart());
    bool hasPrevious = false;
    qint32 previous = 0;
    for (const TDataSeqPoint& p : Points) {
        // Page start, bar step and invalid points stand for no value to label, and a point up to
        // the right edge is visible in the curve itself.
        if (p.PageStart || p.BarStep || p.Invalid || p.X <= rect.Right) continue;
        // Each label's height is worked out from that of the label before it. The previous height
        // is therefore stored even if the label is then dropped for lying below the element.
        const qint32 labelY = DataSeqPeakLabelY(p.Y, previous, hasPrevious, labelHigh);
        previous = labelY;
        hasPrevious = true;
        if (labelY > elementBottom) continue;
        // The leader runs level past the ticks, slants over 20 units to the label's height and
        // ends with a level piece of 10. With a longest tick of 15 its points lie at 0, 25, 45 and
        // 55 from the edge, and the text starts at 65.
        peaks->Anstrich()->DrawWorldAnstrich(DrawDC, ParentClass, World, Layer, 4, double(right), double(p.Y),
                                             double(right + tickSpace), double(p.Y),
                                             double(right + tickSpace + 20), double(labelY),
                                             double(right + tickSpace + 30), double(labelY));
        // Half the label height is added because the text stands on its Y, which centres it on the
        // end of the leader.
        texts.Out(DrawDC, ParentClass, World, DrawOpt, kDsqAlignLeftBottom, DsqClamp(right + tickSpace + 40),
                  DsqClamp(qint64(labelY) + labelHigh / 2), p.Text);
    }
}

// Serves two layouts: the full table across the diagram's width, and the mini table in the column
// left of a curve or bar diagram.
void TYClass_DrawDataSequence::DrawSerieTable(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                                              const std::vector<TDataSeqPoint>& Points, bool MiniTable,
                                              TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                              const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                              quint8 Layer)
{
    const TYClass_DataSeqTable* table = Serie.Graphic()->Tabelle();
    const TYClass_Line* separator = table->Zwischenlinie();
    const TIntRect& rect = Diagram.Rect;
    const qint64 left = MiniTable ? qint64(rect.Left) - Diagram.MiniTableWide : rect.Left;
    const qint64 right = MiniTable ? rect.Left : rect.Right;
    const bool separate = separator->Style() != 0;
    // In the full table the separators are drawn even when the values are switched off, so this
    // has to stand before the return below. The mini table draws its separators together with its
    // texts.
    if (!MiniTable && separate)
        for (const TDataSeqPoint& p : Points)
            if (!p.BarStep)
                separator->DrawWorld(DrawDC, ParentClass, World, Layer, double(left), p.Y, double(right),
                                     p.Y);
    if (!table->DrawValues() || (MiniTable && Diagram.MiniTableWide <= 0)) return;
    const qint32 labelHigh = DsqTextHigh(*table->Schriftart(), World, QStringLiteral("8"));
    TDsqTexts texts(this, Layer, table->Schriftart());
    // The upper end of the current interval, with the point's own Y as the lower end. A page start
    // point sets it without a text, so the first value on the page is placed from there and not
    // from the diagram's top.
    qint64 previous = rect.Top;
    for (const TDataSeqPoint& p : Points) {
        if (p.BarStep) continue;
        if (p.PageStart) {
            previous = p.Y;
            continue;
        }
        const bool line = MiniTable && separate;
        if (line)
            separator->DrawWorld(DrawDC, ParentClass, World, Layer, double(left), p.Y, double(right), p.Y);
        qint64 y = 0;
        // For an interval from 100 to 300 and a label height of 30, case 1 puts the text at the
        // top with its lower edge at 130, or 135 below a separator. Case 2 puts it at 300 and the
        // default at 200.
        switch (table->VerticalTextAlign()) {
        case 1: y = previous + labelHigh + (line ? 5 : 0); break;
        case 2: y = p.Y; break;
        default: y = (previous + p.Y) / 2; break;
        }
        // Keeps the whole text below the diagram's top and its lower edge above the bottom. The
        // bottom is applied last, so it wins if the diagram is lower than one line of text.
        y = std::min<qint64>(std::max<qint64>(y, qint64(rect.Top) + labelHigh), rect.Bottom);
        previous = p.Y;
        const QString text = DataSeqTableText(*table, p);
        if (MiniTable)
            texts.Out(DrawDC, ParentClass, World, DrawOpt, kDsqAlignRightBottom,
                      DsqClamp(qint64(rect.Left) - 10), DsqClamp(y), text);
        else
            texts.Out(DrawDC, ParentClass, World, DrawOpt, kDsqAlignCentreBottom,
                      DsqClamp((qint64(rect.Left) + rect.Right) / 2), DsqClamp(y), text);
    }
}

// Draws a symbol at each point, with an optional line to a second value, the value's text and the
// difference of the two. One symbol object is reused for all points, so whatever a point changes
// on it must be set again for the next.
void TYClass_DrawDataSequence::DrawSerieSymbols(const TDataSeqDiagram& Diagram, TYClass_DataSeqSerie& Serie,
                                                const std::vector<TDataSeqPoint>& Points, bool Highlight,
                                                TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                                quint8 Layer)
{
    TSGN_SgnReg* registry = QuarvoSgnReg();
    const TYClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TYClass_DataSeqSymbol* config = graphic->Symbol();
    const TYClass_DataSeqLink* link = graphic->Link();
    const TYClass_DataSeqTable* table = graphic->Tabelle();
    const TYClass_AngleParam* angle = graphic->AngleParam();
    // Symbols turn with the data only if the angle parameter has a formula or a title; otherwise
    // they all keep the configured angle.
    const bool turn = !angle->Formula().isEmpty() || !angle->Title().isEmpty();
    const bool master = DataSeq()->ParameterAchse()->UseMasterSkala();
    const TYClass_ValueAxisParams* axis =
        master ? DataSeq()->ParameterAchse()->Skala() : Serie.ParamAxisSerie();
    const bool mirror = axis->Spiegel();
    const TIntRect& rect = Diagram.Rect;
    const qint32 w = config->XWide(), h = config->YWide();
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    // A copy again, since both the highlight colour and the angles set in the loop would otherwise
    // end up in the series' settings.
    symbol->AssignClass(config->Symbol());
    if (Highlight) symbol->SignOutLine()->GetOutLine()->SetColor(kDsqHighlight);
    // Read before the loop overwrites it, so that a point without a usable angle returns to the
    // configured one and does not inherit that of the point before.
    const quint16 baseAngle = symbol->SymbolDefs()->SymbolAngle();
    const qint32 labelHigh = DsqTextHigh(*table->Schriftart(), World, QStringLiteral("8"));
    TDsqTexts texts(this, Layer, table->Schriftart());
    TDsqTexts differences(this, Layer, link->Schriftart());
    // Reflects an X about the middle of the diagram: between 100 and 500 the position 150 becomes
    // 450. The points come unmirrored, so each X has to pass through here once before it is
    // compared with the edges.
    auto mirrored = [&](qint64 X) { return mirror ? qint64(rect.Left) + rect.Right - X : X; };
    for (const TDataSeqPoint& p : Points) {
        if (p.Invalid) continue;
        const qint64 x = mirrored(p.X);
        if (x < rect.Left || x > rect.Right) continue;
        qint64 x2 = x;
        if (p.HasSecond) {
            // A first value outside the diagram drops the point, but a second one is held at the
            // edge, so the line still shows which way it lies.
            x2 = std::clamp<qint64>(mirrored(p.X2), rect.Left, rect.Right);
            link->Line()->DrawWorld(DrawDC, ParentClass, World, Layer, double(x), p.Y, double(x2), p.Y);
        }
        // The angle is multiplied by ten before rounding, which keeps one decimal place of it.
        symbol->SymbolDefs()->SetSymbolAngle(
            turn && std::isfinite(p.Angle)
                ? TYClass_SingleSymbol::ConvertAngleToWord(DsqRound(angle->Angle(p.Angle) * 10))
                : baseAngle);
        // Half the size is taken off so that the symbol is centred on the point. Mind the argument
        // order: height comes before width and Y before X. Without a registry the symbol is
        // missing, but lines and texts are still drawn.
        if (registry)
            registry->DrawSymbolToWorld(DrawDC, ParentClass, h, w, DsqClamp(p.Y - h / 2), DsqClamp(x - w / 2),
                                        Layer, World, *symbol);
        if (table->DrawValues()) {
            // With its own decimals the table formats the number afresh; otherwise the text
            // already stored in the point is used.
            const QString text =
                table->UseDecimals() ? FloatToStrFixedLocal(int(table->Decimals()), p.Value) : p.Text;
            texts.Out(DrawDC, ParentClass, World, DrawOpt, kDsqAlignCentreBottom,
                      DsqClamp(x + table->TextOffsetX()),
                      DsqClamp(qint64(p.Y) + table->TextOffsetY() + labelHigh / 2), text);
        }
        // The difference stands on the connecting line, halfway between the two ends as drawn. If
        // the second end was held at the edge the label moves with it, while the number remains
        // that of the data.
        if (p.HasSecond && link->ShowDifferenzValues())
            differences.Out(DrawDC, ParentClass, World, DrawOpt, kDsqAlignCentreBottom,
                            DsqClamp((x + x2) / 2), p.Y,
                            FloatToStrFixedLocal(int(link->AnzahlKomma()), p.Difference));
    }
}

// ---- Screen feedback ----------------------------------------------------------------------------

TIntRect TYClass_DrawDataSequence::CalculateScreenRefreshRectangle()
{
    TIntRect r = inherited::CalculateScreenRefreshRectangle();
    TYClass_DataSeq* seq = DataSeq();
    TYClass_DataSeqSeries* series = Series();
    if (!seq || !series || !seq->DrawSeries()->SeriesOptions()->ParameterAxisEachSerie()) return r;
    // Separate axes may lie above the element, so the area to be refreshed grows upwards by the
    // most negative offset: -300 and 200 turn a top of 1000 into 700. Starting at 0 keeps positive
    // offsets from shrinking it.
    qint32 lowest = 0;
    for (int i = 0; i < series->SerieCount(); ++i)
        if (const TYClass_DataSeqSerie* serie = series->Serie(i); serie->DrawSeparateParamAxis())
            lowest = std::min<qint32>(lowest, serie->ParamAxisSerie()->YDrawOffset());
    r.Top = DsqClamp(qint64(r.Top) + lowest);
    // Stored as well as returned, so that later readers of the runtime value see the enlarged area
    // too.
    Runtime.ScreenRefreshRectangle = r;
    return r;
}

void TYClass_DrawDataSequence::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                        int ActCorner, qint32 ByX, qint32 ByY)
{
    const TYClass_GraphicBasic* basic = Basic();
    // Moving the element gets its own outline; any other corner, and an element without basic
    // data, is left to the inherited drawing.
    if (!basic || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    // Added as doubles, so a large drag distance cannot overflow the 32-bit positions.
    const double x = double(basic->XPos()) + ByX, y = double(basic->YPos()) + ByY;
    // The element's edge dash-dot-dotted in the caller's colour.
    const TQuarvoPen pen = FaksDC.SelectPen(TQuarvoPen::Cosmetic(PS_DASHDOTDOT, FaksDC.Pen().Color));
    World.Rectangle(FaksDC, x, y, x + basic->XWide(), y + basic->YWide());
    // The former pen is selected again before the inner rectangle, which therefore appears in the
    // caller's style, and the device is handed back unchanged.
    FaksDC.SelectPen(pen);
    World.Rectangle(FaksDC, x + basic->BasePX(), y + basic->BasePY(), x + basic->XWide(), y + basic->YWide());
}

void TYClass_DrawDataSequence::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    inherited::DrawPositionFaks(FaksDC, World);
    const TYClass_GraphicBasic* basic = Basic();
    if (!basic) return;
    // The inner rectangle of the diagram the position points refer to.
    const double x = double(basic->XPos()) + basic->BasePX(), y = double(basic->YPos()) + basic->BasePY();
    // The right edge is the inner one used for the common diagram, not the full element width that
    // DrawFaks uses.
    World.Rectangle(FaksDC, x, y, double(basic->XPos()) + Runtime.InnerRight,
                    double(basic->YPos()) + basic->YWide());
}

void TYClass_DrawDataSequence::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    // The inherited call fills in the position point and the lines below shift it, so it has to
    // run first.
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = Basic();
    if (!page || !basic) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    // The point is moved from the element's corner to that of the diagram. The W coordinates are
    // then derived again from the moved point, since the inherited ones belong to the corner.
    p.ObjPointX1 = DsqClamp(qint64(p.ObjPointX1) + basic->BasePX());
    p.ObjPointY1 = DsqClamp(qint64(p.ObjPointY1) + basic->BasePY());
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}

// The inverse of the shift in SetPosPoint: with a BasePX of 200 an element X of 500 is shown as
// 700 and comes back here as 500. A change to one of the two needs the same change in the other.
void TYClass_DrawDataSequence::PosPoint2XY(qint32& X, qint32& Y) const
{
    const TYClass_GraphicBasic* basic = Basic();
    if (!basic) return;
    X = DsqClamp(qint64(X) - basic->BasePX());
    Y = DsqClamp(qint64(Y) - basic->BasePY());
}
