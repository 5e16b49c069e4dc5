// The groundwater column: pictures, the text measure and width, and the
// drawing of the marks and of the connections between paired levels.
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/Quarvo_LogFrameObject.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_DrawGWater)
QUARVO_ITEMS_IMPL(TYClass_DrawGWater)

namespace {

// The problem without groundwater.
constexpr quint16 kGWNoGroundwater = 1239;

// Sums of positions are formed in 64 bits and brought back here, so an element at the edge of the
// coordinate range stops at the limit instead of wrapping round: 2147483000 + 1000 becomes
// 2147483647.
qint32 GWClamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Accepts both line endings: "A\r\nB" and "A\nB" both give "A". A text without a line break is
// returned whole, apart from one trailing carriage return.
QString GWFirstLine(const QString& Text)
{
    const qsizetype at = Text.indexOf(QLatin1Char('\n'));
    QString line = at < 0 ? Text : Text.left(at);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

// Empty when there is no line break. Further lines are dropped: "A\nB\nC" gives "B".
QString GWSecondLine(const QString& Text)
{
    const qsizetype at = Text.indexOf(QLatin1Char('\n'));
    if (at < 0) return QString();
    QString rest = Text.mid(at + 1);
    return GWFirstLine(rest);
}

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawGWater::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawGWater);
}

void TYClass_DrawGWater::InitRuntime()
{
    inherited::InitRuntime();
    GWPics.reset();
    DrawTRC = 0;
    ATextHigh = 0;
    TextWidth = 0;
    NNHoehe = 0;
}

// The pictures and the cached text tool are released before the base class takes down its own
// run-time state.
void TYClass_DrawGWater::DoneRuntime()
{
    GWPics.reset();
    FTextTool.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawGWater::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set once more after loading, so that the ident holds whatever value the loaded properties
    // contained.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawGWater);
}

TY_Quarvo* TYClass_DrawGWater::TreeViewUI_DefaultClass()
{
    return GWater() ? GWater()->TextOptions() : nullptr;
}

TYClass_Font* TYClass_DrawGWater::GetFont() const
{
    return GWater() ? GWater()->TextOptions()->Schriftart() : nullptr;
}

// The frame-object problems are entered first; a missing groundwater replaces them. It is reported
// when there is an object but no picture, so a failed master alone does not lead to it.
void TYClass_DrawGWater::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    if (GWaterObject() && !Runtime.CalcOK && !HasPict()) {
        ProblemInfo.TheProblem = kGWNoGroundwater;
        ProblemInfo.TheLoesung = 0;
    }
}

void TYClass_DrawGWater::CheckStyle()
{
    // The y of a mark follows from its depth and the master's scale, so the user may not shift or
    // stretch the column vertically.
    RemoveStyle(kStyleCanMoveV | kStyleCanScaleV);
}

TYClass_LoadedQuarvoObject* TYClass_DrawGWater::DATA_GetObject() const
{
    return LogColumnObject(*this, GWater() ? GWater()->GWaterDataSource() : nullptr);
}

void TYClass_DrawGWater::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    AddLogColumnFrameObject(*this, GWater() ? GWater()->GWaterDataSource() : nullptr, IDList);
}

// Null when the data source yields no loaded object; callers have to check, as
// CreateElementPictures and PlaceholderColor do.
TYClass_QuarvoObject* TYClass_DrawGWater::GWaterObject() const
{
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

// ---- Pictures -----------------------------------------------------------------------------------

void TYClass_DrawGWater::ClearElementPictures()
{
    GWPics.reset();
}

// Rebuilds the pictures from the object's data and settles the drawing norm. It has to run before
// CalcDraw, which measures the pictures and takes the symbol size from DrawTRC.
void TYClass_DrawGWater::CreateElementPictures()
{
    // The old set goes first, so an early return leaves no pictures of a previous object behind.
    GWPics.reset();
    TYClass_QuarvoObject* object = GWaterObject();
    if (!object || !GWater()) return;
    NNHoehe = object->GENDATA_GetElevation();
    const QString desc = GetFinalLogDataSourceDesc(GWater()->GWaterDataSource()->DataSource());
    auto pictures = std::make_unique<TSVO_GWaterPics>();
    int detected = 0;
    bool ok = false;
    try {
        // Fills a local set, which becomes the member only on success and when it holds something.
        // An exception counts as failure, so GWPics is either null or not empty at this point.
        ok = object->GWATER_CalculatePictures(desc, *pictures, detected);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok && !pictures->IsEmpty()) GWPics = std::move(pictures);
    const quint8 language = GWater()->GraphicOptions()->Language();
    // The user's choice comes first, then the value detected with the pictures, then the object's
    // language; 0 means not set in the first two. It is assigned before the return below, so it is
    // valid without pictures too.
    DrawTRC = language != 0 ? language : detected != 0 ? quint8(detected) : quint8(object->GetLanguageID());
    if (!GWPics) return;
    // From here on the depths in the pictures are changed in place. The factors come before the
    // elevation shift, because that shift is already a distance in the frame and must not be
    // scaled with them.
    if (UseAngleInGraphic()) GWPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic()) GWPics->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double largest = 0;
    // Lines objects of different elevation up on a common height: with a largest elevation of 60
    // and an object at 52.4 the pictures are shifted by 7.6. A difference that is not finite
    // leaves the depths as they are.
    if (DATA_MFrameUseElevation(largest) && std::isfinite(largest - NNHoehe))
        GWPics->RecalcElevation(largest - NNHoehe);
}

bool TYClass_DrawGWater::HasPict() const
{
    return GWPics && !GWPics->IsEmpty();
}

// The unit of the first picture stands for the whole column, and DrawToDevice takes its scale from
// it. Metres are used when there is no picture, no field definition or no symbol.
QString TYClass_DrawGWater::INFO_GetDepthUnitSymbol() const
{
    if (!HasPict() || !GWPics->At(0)->DBFieldDef) return QStringLiteral("m");
    const QString unit = GWPics->At(0)->DBFieldDef->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem());
    return unit.isEmpty() ? QStringLiteral("m") : unit;
}

bool TYClass_DrawGWater::UseAbsoluteTiefenText() const
{
    return GWater() && GWater()->TextOptions()->AbsoluteDepth();
}

bool TYClass_DrawGWater::UseAngleTiefenText() const
{
    return GWater() && GWater()->TextOptions()->UseObjectAngle();
}

void TYClass_DrawGWater::LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems)
{
    // ItemTypes is a bit set with one bit for each kind of legend entry. Without pictures there is
    // nothing to add, so the legend has to be filled after CreateElementPictures.
    if (!DestinationItems || !(ItemTypes & (1u << legit_Groundwater)) || !HasPict() || !GWater()) return;
    const TYClass_GWaterGraphicOptions* g = GWater()->GraphicOptions();
    if (!g->ShowInLegend() || !g->Symbols()) return;
    for (const TSVO_GWaterPic* pic : *GWPics)
        DestinationItems->AddGroundwaterLegendSymbol(*pic, DrawTRC, *g->Symbols(),
                                                     g->SymbolColorFromDictionary());
}

// ---- Calculation --------------------------------------------------------------------------------

QString TYClass_DrawGWater::MeasuredDepthText(const TSVO_GWaterPic& Pic) const
{
    const TYClass_GWaterTextOptions* t = GWater()->TextOptions();
    // Serves the measurement in CalcDraw; the text drawn comes from GetAngleTiefenText. An
    // absolute depth is counted down from the object's elevation: 52.4 - 3.15 with two decimals
    // gives "49.25", five characters.
    const double depth = t->AbsoluteDepth() ? NNHoehe - Pic.LG : Pic.LG;
    return QString::number(depth, 'f', std::min<int>(t->Decimals(), 18));
}

// Measures the texts, widens the column if asked to and sets CalcOK, on which drawing depends.
// Without pictures CalcOK stays false while CalcError stays 0; the error codes 10 and 1 are kept
// for a missing and an uncalculated master.
void TYClass_DrawGWater::CalcDraw(TQuarvoDC& CalcDC)
{
    // Has to come before the recalculation, while the rectangle still describes the area last
    // shown.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    TYClass_GraphicBasic* basic = Basic();
    if (basic && GWater() && HasPict()) {
        TYClass_GraphicElementar* master = CALC_GetMaster();
        if (!master) {
            Runtime.CalcError = 10;
        } else if (!master->Runtime.CalcOK) {
            Runtime.CalcError = 1;
        } else {
            const TYClass_GWaterTextOptions* t = GWater()->TextOptions();
            qint64 depthLength = 0, dataLength = 0;
            // The longest depth and the longest first data line are found separately and then
            // added, even when they belong to different marks. Depths of 5 and data of 12
            // characters are measured as 17 digits. Levels that are not finite are skipped, as
            // they are when drawing.
            for (const TSVO_GWaterPic* pic : *GWPics) {
                if (!std::isfinite(pic->LG)) continue;
                if (t->DrawDepth())
                    depthLength = std::max<qint64>(depthLength, MeasuredDepthText(*pic).size());
                if (t->DrawData()) dataLength = std::max<qint64>(dataLength, GWFirstLine(pic->Txt).size());
            }
            // The limit keeps a very long data text from producing a huge measuring string and
            // column.
            const qint64 n = std::min<qint64>(depthLength + dataLength, kMaxMeasuredChars);
            TextWidth = 0;
            ATextHigh = 0;
            if (TYClass_Font* font = t->Schriftart()) {
                const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
                GetTextExtend(*font, world, QString(int(n), QLatin1Char('8')), TextWidth, ATextHigh);
            }
            const qint32 symbolWidth = GetGWTriangleWidth(DrawTRC);
            const qint32 symbolHigh = GetGWTriangleHeight(DrawTRC);
            if (GWater()->GraphicOptions()->AutoXWide()) {
                // Two symbol widths, the text and 65 units for the gaps: a symbol of 30 and a text
                // of 200 need 325. The width only grows; a wider column set by the user is kept.
                const qint64 wide = 2 * qint64(symbolWidth) + TextWidth + 65;
                if (wide > basic->XWide()) basic->SetXWide(GWClamp32(wide));
            }
            Runtime.CalcOK = true;
            // From here ATextHigh is the least distance between two marks, not just the text
            // height. It must leave room for the symbol even when the font is small or missing.
            ATextHigh = std::max(ATextHigh, symbolHigh + 10);
        }
    }
    // Runs after the width may have changed, and also after a failure, so that the placeholder has
    // a place to be drawn in.
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
}

qint32 TYClass_DrawGWater::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    // A width of -1 means none given and becomes 200; a smaller one such as 30 is raised to 50.
    ObjXWide = std::max(AUserWide == -1 ? 200 : AUserWide, 50);
    ObjYBeg = 0;
    ObjYEnd = 0;
    return HasPict() ? 1 : 0;
}

// ---- Drawing ------------------------------------------------------------------------------------

namespace {

// The horizontal places of one mark, relative to XPos.
struct TGWMarkX {
    // These defaults are the places for drawing to the left under a norm that GWMarkPlaces does
    // not name.
    qint32 Symbol = 15;
    qint32 Connection = 60;
    qint32 Text = 80;
};

// Drawing to the right uses one set of places for all norms. To the left, norm 4 puts symbol and
// connection on the same x, so the connecting line runs in line with the symbols, whereas the
// other sets keep them apart.
TGWMarkX GWMarkPlaces(quint8 Norm, bool DrawToLeft)
{
    if (!DrawToLeft) return {45, 90, 110};
    if (Norm == 2) return {30, 60, 110};
    if (Norm == 4) return {60, 60, 90};
    return {};
}

// A dictionary colour of -1 means that the level has none; the colour of the settings then stays
// in force.
bool GWColourOf(bool FromDictionary, qint32 Colour)
{
    return FromDictionary && Colour != -1;
}

}  // namespace

// Draws in two passes: first the leader, symbol and text of each level, then the connections
// between paired levels. The pictures must be created and CalcDraw must have succeeded; otherwise
// a placeholder box is drawn, if the options ask for it.
void TYClass_DrawGWater::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      TYL_DrawOptions DrawOpt)
{
    TYClass_GraphicBasic* basic = Basic();
    TYClass_GraphicElementar* master = CALC_GetMaster();
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!basic || !GWater()) return;
    if (!(Runtime.CalcOK && master && scale && HasPict())) {
        TWinColor color = 0;
        if (DrawDC && DrawOptionsNoData(DrawOpt) && PlaceholderColor(color))
            DrawErrorFaks(*DrawDC, World, color);
        return;
    }
    const TYClass_GWaterTextOptions* t = GWater()->TextOptions();
    const TYClass_GWaterGraphicOptions* g = GWater()->GraphicOptions();
    // Without an export group the parts go straight to the given parent.
    TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
    TY_Quarvo* parent = group ? group : ParentClass;
    const quint8 layer = ElementLayer();
    double largest = 0;
    // The same shift that CreateElementPictures added to the depths. It is handed to the depth
    // text along with the shifted depth.
    const double elevationOffset = DATA_MFrameUseElevation(largest) ? largest - NNHoehe : 0;
    const double s = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    const qint32 page = GetGraphActPage();
    double pageStart = 0;
    // Later pages ask the master for their start. On the first page an automatic range starts at
    // the element's offset from the master's body: 200 units lower at a scale of 0.01 starts at
    // depth 2. A fixed range brings its own start.
    if (page > 1)
        pageStart = CALC_GetMasterPageStartDepth(page);
    else if (scale->AutoRange()) {
        const TYClass_GraphicBasic* mb = master->GetBasic();
        // Without the master's basic data the element's own top is used, which makes the start 0.
        const qint64 masterBegin = mb ? qint64(mb->YPos()) + mb->BasePY() : basic->YPos();
        pageStart = double(qint64(basic->YPos()) - masterBegin) * s;
    } else
        pageStart = scale->RangeFinalFrom();
    const double pageEnd = CALC_GetMasterPageEndDepth(page);
    const qint64 bottom = qint64(basic->YPos()) + basic->YWide();
    const qint32 xPos = basic->XPos();
    const qint32 right = GWClamp32(qint64(xPos) + basic->XWide());
    const TGWMarkX places = GWMarkPlaces(DrawTRC, g->DrawToLeft());

    // The level of a picture on the page; false outside it.
    auto levelY = [&](const TSVO_GWaterPic& Pic, qint32& Y) {
        if (!std::isfinite(Pic.LG)) return false;
        qint32 top = 0, lower = 0;
        // A level is treated as a layer without thickness, its upper and lower depth being equal.
        // Y is left untouched when the level is outside the page.
        if (!CalculateLayerY(pageStart, pageEnd, Pic.LG, Pic.LG, s, top, lower)) return false;
        Y = top;
        return true;
    };
    // The symbol style of a picture: a copy of the symbol line, solid in its colour.
    auto symbolStyle = [&](const TSVO_GWaterPic& Pic) {
        QuarvoPtr<TYClass_SignOutLine> style = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        const TYClass_Line* symbols = g->Symbols();
        TWinColor colour = symbols ? symbols->Color() : kWinBlack;
        if (GWColourOf(g->SymbolColorFromDictionary(), Pic.GWColor)) colour = TWinColor(Pic.GWColor);
        style->SetSolidSingleColor(colour);
        if (symbols) style->GetOutLine()->AssignClass(symbols);
        // The colour is set again because AssignClass has just copied the colour of the settings
        // line, which would override one from the dictionary.
        style->GetOutLine()->SetColor(colour);
        return style;
    };

    // The text tool is kept between draws and created at the first one. It carries settings from
    // text to text, so it has to be prepared again for each mark.
    auto* tool = QuarvoCast<TYClass_DrawText>(FTextTool.get());
    if (!tool) {
        FTextTool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
        tool = QuarvoCast<TYClass_DrawText>(FTextTool.get());
    }
    tool->BuildExpGroup = false;

    // Starts at the element's top, so a level closer to it than ATextHigh is moved down as well.
    qint64 previousBottom = basic->YPos();
    for (const TSVO_GWaterPic* pic : *GWPics) {
        const int type = pic->GWType;
        qint32 y0 = 0;
        if (!levelY(*pic, y0)) continue;
        qint64 y = y0;
        // Keeps marks from overlapping: with ATextHigh 40 and a previous bottom of 500, a level at
        // 510 is drawn at 540, while one at 560 stays. Types 8 and 9 remain at their true level.
        if (type != 8 && type != 9 && y - previousBottom < ATextHigh) y = previousBottom + ATextHigh;
        // A mark pushed below the column is left out. The loop goes on, since a later mark of type
        // 8 or 9 is not pushed and may still fit.
        if (y > bottom) continue;
        const qint32 yi = GWClamp32(y);
        const qint32 shift = type == 14 ? 30 : 0;
        if (g->DrawTicks() && type != 8 && g->Ticks()) {
            QuarvoPtr<TYClass_Line> ticks = TY_Quarvo::CreateRoot<TYClass_Line>();
            ticks->AssignClass(g->Ticks());
            if (GWColourOf(g->TickColorFromDictionary(), pic->GWColor))
                ticks->SetColor(TWinColor(pic->GWColor));
            const qint32 d = GWClamp32(qint64(xPos) + (type == 10 ? 80 : 0));
            // The leader joins the true level y0 with the possibly moved mark at yi, so the reader
            // can still see the real depth.
            const QuarvoLogText::TLeader p =
                QuarvoLogText::GroundwaterLeader(d, right, y0, yi, g->DrawToLeft());
            ticks->DrawWorldAnstrich(DrawDC, parent, World, layer, 4, p[0].x(), p[0].y(), p[1].x(), p[1].y(),
                                     p[2].x(), p[2].y(), p[3].x(), p[3].y());
        }
        if (g->DrawSymbol())
            symbolStyle(*pic)->DrawGW(DrawDC, parent, World, layer, DrawTRC, type,
                                      double(xPos) + places.Symbol + shift, yi, false);
        qint64 high = 0;
        if (t->DrawAText() && type != 9) {
            QString text1;
            // The text states the depth of the level itself, not of the place the mark was moved
            // to.
            if (t->DrawDepth()) text1 = GetAngleTiefenText(pic->LG, NNHoehe, elevationOffset, t->Decimals());
            if (t->DrawData()) {
                const QString data = GWFirstLine(pic->Txt).trimmed();
                if (!data.isEmpty()) text1 = text1.isEmpty() ? data : text1 + QLatin1Char(' ') + data;
            }
            QString text2 = t->DrawData() ? GWSecondLine(pic->Txt) : QString();
            if (t->DrawDataExt() && !pic->Txt2.isEmpty())
                text2 = text2.isEmpty() ? pic->Txt2.trimmed() : text2 + QLatin1Char(' ') + pic->Txt2;
            tool->PrepareSimpleText(this, layer, t->Schriftart());
            tool->BuildExpGroup = false;
            if (GWColourOf(g->TextColorFromDictionary(), pic->GWColor))
                tool->TextO()->Font()->SetFontColor(quint32(pic->GWColor));
            // Without a symbol the text takes over its place at the left edge.
            const qint32 x = g->DrawSymbol() ? GWClamp32(qint64(xPos) + places.Text + shift) : xPos;
            // The first text stands on the mark's y and the second hangs 10 units below it.
            if (!text1.isEmpty())
                tool->AlignedTextOut(DrawDC, parent, World, DrawOpt, kTextAlignBottom, false, x, yi, text1,
                                     false);
            if (!text2.isEmpty()) {
                tool->TextO()->TextParams()->SetWordBreak(false);
                const TIntRect drawn = tool->AlignedTextOut(DrawDC, parent, World, DrawOpt, 0, false, x,
                                                            GWClamp32(y + 10), text2, false);
                // Only the second text adds height, because the first one lies above y, where the
                // distance check has already made room.
                high = qint64(drawn.Bottom) - drawn.Top;
            }
        }
        // For a mark at 540 with a second text 35 high, the next one is measured from 575.
        previousBottom = y + high;
    }

    // Connections run between symbols, so they are dropped together with them. The second pass
    // uses the true levels, not the moved positions of the first.
    if (!g->DrawSymbol()) return;
    const double cx = double(xPos) + places.Connection;
    const bool norm4 = DrawTRC == 4;
    for (const TSVO_GWaterPic* pic : *GWPics) {
        const int type = pic->GWType;
        const bool connects =
            type == 2 || type == 3 || type == 7 || type == 11 || type == 12 || type == 13 || type == 14;
        if (!connects || (DrawTRC == 2 && (type == 2 || type == 3))) continue;
        // The partner may be missing or lie outside the page. Then v2 is false, and at most the
        // arrows of this level are drawn, without a line to the partner.
        const TSVO_GWaterPic* partner = GWPics->FindSecondGW(pic);
        qint32 y1 = 0, y2 = 0;
        const bool v1 = levelY(*pic, y1);
        const bool v2 = partner && levelY(*partner, y2);
        QuarvoPtr<TYClass_SignOutLine> style = symbolStyle(*pic);
        auto arrow = [&](double Y, bool Down, bool Below) {
            style->DrawPfeil(DrawDC, parent, World, layer, DrawTRC, Y, cx, Down, Below);
        };
        // The line belongs to the style, which therefore has to live until the end of this pass of
        // the loop.
        const TYClass_Line* line = style->GetOutLine();
        auto vertical = [&](double From, double To, const TYClass_Line* Line) {
            Line->DrawWorld(DrawDC, parent, World, layer, cx, From, cx, To);
        };
        switch (type) {
        case 2:
            // For levels at y1 = 500 and y2 = 300, norm 4 draws one arrow at 470 and a line from
            // 300 to 470. The other norms draw arrows at 500 and 300 and a line from 330 to 500,
            // leaving 30 units for the arrow at the partner.
            if (v1) arrow(norm4 ? y1 - 30.0 : y1, true, false);
            if (v2) {
                if (!norm4) arrow(y2, true, true);
                if (v1) norm4 ? vertical(y2, y1 - 30.0, line) : vertical(y2 + 30.0, y1, line);
            }
            break;
        case 3:
            // The mirror image of type 2, with the partner expected below: y1 = 300 and y2 = 500
            // give a line from 470 to 300. Norm 4 omits the partner's arrow but keeps the gap of
            // 30.
            if (v1) arrow(y1, false, true);
            if (v2) {
                if (!norm4) arrow(y2, false, false);
                if (v1) vertical(y2 - 30.0, y1, line);
            }
            break;
        case 7:
            if (norm4) {
                if (v1 && v2) y2 < y1 ? vertical(y2, y1 - 30.0, line) : vertical(y2 - 30.0, y1, line);
            } else if (DrawTRC == 22) {
                if (v1 && v2) {
                    // The arrow directions follow the order of the levels, and equal levels count
                    // as partner below. Both must be on the page, otherwise nothing is drawn.
                    if (y2 >= y1)
                        arrow(y1, false, true);
                    else
                        arrow(y1, true, false);
                    if (y2 < y1) {
                        arrow(y2, true, true);
                        vertical(y2 + 30.0, y1, line);
                    } else {
                        arrow(y2, false, false);
                        vertical(y2 - 30.0, y1, line);
                    }
                }
            } else if (v1) {
                // Here the partner is ignored and a short sign of fixed length hangs below the
                // level: for y1 = 500, arrows at 600 and 500 and a line from 530 to 600.
                arrow(y1 + 100.0, true, false);
                arrow(y1, true, true);
                vertical(y1 + 30.0, y1 + 100.0, line);
            }
            break;
        case 11:
        case 12: {
            if (v1) arrow(y1, true, false);
            if (v2) {
                arrow(y2, false, true);
                if (v1) {
                    if (type == 12) {
                        // Type 12 differs from type 11 in the line style alone. The style is set
                        // on a copy, so the outline the arrows use stays as it is.
                        QuarvoPtr<TYClass_Line> dotted = TY_Quarvo::CreateRoot<TYClass_Line>();
                        dotted->AssignClass(line);
                        dotted->SetStyle(3);
                        vertical(y2, y1, dotted.get());
                    } else {
                        vertical(y2, y1, line);
                    }
                }
            }
            break;
        }
        case 13:
        case 14:
            // The same line as for type 7 under norm 4, for all norms and without arrows.
            if (v1 && v2) y2 < y1 ? vertical(y2, y1 - 30.0, line) : vertical(y2 - 30.0, y1, line);
            break;
        default: break;
        }
    }
}

// Tells the reasons for an empty column apart: blue without an object, red when pictures exist but
// the calculation failed, magenta for an object without groundwater.
bool TYClass_DrawGWater::PlaceholderColor(TWinColor& Color) const
{
    if (!GWaterObject()) {
        Color = WinRGB(0, 0, 255);
        return true;
    }
    if (HasPict()) {
        Color = WinRGB(255, 0, 0);
        return true;
    }
    // In a section an object without groundwater gets no box. The test comes after the other two,
    // so a missing object and a failed calculation still show there.
    if (ElementInSectionObjectLayer()) return false;
    Color = WinRGB(255, 0, 255);
    return true;
}

void TYClass_DrawGWater::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                  int ActCorner, qint32 ByX, qint32 ByY)
{
    const TYClass_GraphicBasic* basic = Basic();
    if (!basic || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    // Adding the offset in double avoids an overflow of the 32-bit positions while the element is
    // dragged.
    const double l = double(basic->XPos()) + ByX, t = double(basic->YPos()) + ByY;
    const double r = l + basic->XWide(), b = t + basic->YWide();
    const double third = t + basic->YWide() / 3.0, twoThirds = t + 2.0 * basic->YWide() / 3.0;
    const double middle = l + basic->XWide() / 2.0;
    World.Line(FaksDC, l, t, r, t);
    World.Line(FaksDC, l, b, r, b);
    World.Line(FaksDC, l, third, r, third);
    // Together with the line above, this forms a triangle standing on its tip: in a column 300
    // high its base lies at 100 and its tip at 200.
    World.Line(FaksDC, l, third, middle, twoThirds);
    World.Line(FaksDC, middle, twoThirds, r, third);
}
