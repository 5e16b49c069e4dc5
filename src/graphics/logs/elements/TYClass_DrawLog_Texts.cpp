// The layer and depth texts of the layer column and its table face: the
// texts are made from the layer table's text macro (or the layer query)
// with the pictures, equal neighbours are joined with Reduce, every layer's
// text block is measured and placed by the base's calculation, and the
// texts, leaders, depth texts, table lines and frames are drawn after the
// column, for one page at a time.
//
// Blocks never overlap: each starts no higher than the end of the one
// before (CheckTextAlign), and a leader leads a displaced text back to its
// layer boundary. The geometry (leaders, depth marks, frames, the pull-up
// of a page cut by a depth break, the joining walk) is in
// Quarvo_LogTextPlacement.h.
#include "core/EQuarvoError.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace QuarvoLogText;

namespace {

// The widest depth text the block heights and the base offset allow for.
const QString kDepthTextSample = QStringLiteral("888.00");

// Sums of coordinates are formed in qint64 and pass through here on the way back, so an element
// far out on the sheet ends at the qint32 limit instead of wrapping to the other side. The caller
// must widen one operand before adding, as in qint64(FXPos) + R.InnerRight; a sum already
// overflowed in 32 bits cannot be mended here.
qint32 Clamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool SameDepth(double A, double B)
{
    const double scale = std::max(1.0, std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= 1e-12 * scale;
}

// The font selected on a device until the end of the scope.
class TFontOnDC {
public:
    // Keeps references to the font and the device, so both must outlive the scope. The release
    // belongs to this one object, which is why copying is deleted: a copy would release the font
    // twice.
    TFontOnDC(TYClass_Font& Font, const TWO_System& World, TQuarvoDC& DC) : FFont(Font), FDC(DC)
    {
        SelectFont(Font, &World, DC, false, false);
    }
    ~TFontOnDC() { ReleaseFont(FFont, FDC); }
    TFontOnDC(const TFontOnDC&) = delete;
    TFontOnDC& operator=(const TFontOnDC&) = delete;

private:
    TYClass_Font& FFont;
    TQuarvoDC& FDC;
};

THorizontal HorizontalOf(const TYClass_Font& Font)
{
    // Centre is asked first and wins if a font reports both; a font that is neither centred nor
    // right-aligned counts as left.
    if (Font.TextAlignCenter()) return THorizontal::Centre;
    if (Font.TextAlignRight()) return THorizontal::Right;
    return THorizontal::Left;
}

// The text element of the column's texts, with the log font.
TYClass_DrawText& TextTool(TYClass_DrawLog& Log)
{
    // Created at the first text and then kept in FTextTool, so every caller gets the same element.
    // Settings made on one returned reference, such as the wrap width or OutPutText, show through
    // the others; fetch the tool, set it and use it before the next fetch.
    auto* tool = QuarvoCast<TYClass_DrawText>(Log.FTextTool.get());
    if (!tool) {
        Log.FTextTool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
        tool = QuarvoCast<TYClass_DrawText>(Log.FTextTool.get());
    }
    // Runs on each fetch, not only at creation, so that the element's present layer and log font
    // are handed over for every text.
    tool->PrepareSimpleText(&Log, Log.ElementLayer(), Log.LogParams()->LogText()->Schriftart());
    // The lines of a text go straight into the column's text group, not
    // into a block of their own per text.
    tool->BuildExpGroup = false;
    return *tool;
}

// The measures of the log font's texts on one device, through the wrap
// cache of the calculation.
class TLogTextMeasure {
public:
    // Short-lived helper: it holds references only, so the log, device, world and font must stay
    // alive and the font unchanged while it is in use.
    TLogTextMeasure(TYClass_DrawLog& Log, TQuarvoDC& DC, const TWO_System& World, TYClass_Font& Font)
        : FLog(Log), FDC(DC), FWorld(World), FFont(Font)
    {
    }
    // The widest line and the height of Text wrapped at Width.
    TWrapExtent Wrapped(const QString& Text, qint32 Width)
    {
        // The text element is set up and measured only if the cache has no extent for this key.
        // Calling this repeatedly for the same text and width, as the placement and the later
        // drawing do, is therefore cheap.
        return FLog.FWrapCache.Get(Key(Text, Width), [&] {
            TYClass_DrawText& tool = TextTool(FLog);
            tool.TextO()->TextParams()->SetWordBreak(true);
            // A text column without room gives a width of zero or less; the element is measured
            // with at least 1. The key keeps the width as it was passed.
            tool.Basic()->SetXWide(std::max(1, Width));
            tool.OutPutText = Text;
            tool.OutScreenOnly = false;
            // The font has to be on the device before the extent is taken, and it is released when
            // the lambda returns.
            TFontOnDC selected(*tool.GetFont(), FWorld, FDC);
            qint32 rx = 0, ry = 0, ml = 0;
            tool.CalcExtention(FDC, FWorld, rx, ry, ml);
            // The widest line and the height are kept; the first extent, rx, is not used.
            return TWrapExtent{ml, ry};
        });
    }
    // The height of a single line.
    qint32 LineHigh(const QString& Sample)
    {
        // The width -1 in the key stands for a single line without wrapping, so the same string
        // wrapped at a positive width has its own entry.
        return FLog.FWrapCache
            .Get(Key(Sample, -1),
                 [&] {
                     TFontOnDC selected(FFont, FWorld, FDC);
                     qint32 w = 0, h = 0;
                     GetDCTextExtend(FFont, FWorld, FDC, Sample, w, h);
                     return TWrapExtent{w, h};
                 })
            .Height;
    }

private:
    TWrapCache::TKey Key(const QString& Text, qint32 Width)
    {
        // The font key is worked out at the first measurement and reused for the life of this
        // object. With the resolution in the key, a text measured at printer resolution is not
        // taken for the screen, where lines may break elsewhere.
        if (FFontKey.isEmpty()) FFontKey = FontForDevice(FFont, &FWorld).key();
        return {FFontKey, FDC.DpiX(), Width, Text};
    }
    TYClass_DrawLog& FLog;
    TQuarvoDC& FDC;
    const TWO_System& FWorld;
    TYClass_Font& FFont;
    QString FFontKey;
};

bool PagedByBreak(const TYClass_DrawLog& Log)
{
    // A page counts as broken by depth if a user break is switched on with an interval above 0 in
    // the log's depth unit, or if the automatic break is on. A user break with interval 0 does not
    // count by itself. Without scale parameters there is no break.
    const TYClass_ScaleParams* scale = Log.INFO_GetScaleParams();
    if (!scale) return false;
    return (scale->UserBreak() && scale->GetUCSUserBreakBy(Log.INFO_GetDepthUnitSymbol()) > 0) ||
           scale->AutoBreak();
}

// The drawing of the texts of one page.
class TLogTextStage {
public:
    // The stage serves one page. Options, world and page walk are kept by reference and must live
    // until Run has returned.
    TLogTextStage(TYClass_DrawLog& Log, TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World,
                  const TYL_DrawOptions& Opt, const TLogPageWalk& Walk);
    void Run();

private:
    // ---- One layer at a time ----
    bool ReferenceOnPage(const TLogPageItem& Item) const;
    // Without the option for texts at the layer bottom only, each drawn layer on the page gets its
    // texts; with it, just the layers whose reference boundary lies on this page do. A layer
    // reaching over two pages is then labelled once.
    bool RuleHolds(const TLogPageItem& Item) const { return !FBottomOnly || ReferenceOnPage(Item); }
    // Item.Top is the layer's upper depth on this page, so this also holds for a layer that began
    // on an earlier page and goes on here.
    bool BeginsPage(const TLogPageItem& Item) const { return SameDepth(Item.Top, FWalk.PageStart); }
    // False if the page ends inside the layer: the item's bottom is then the page's cut and not
    // the picture's own LG. This keeps the closing text and the last depth off a page where the
    // log goes on.
    bool BottomOnPage(const TLogPageItem& Item) const
    {
        return FWalk.ByPictures || SameDepth(Item.Bottom, Item.Pic->LG);
    }
    void LayerStep(const TLogPageItem& Item, const QString& Text, bool Rule);
    void ComponentTexts(const TLogPageItem& Item);
    void Closing(const TLogPageItem& Item);
    // ---- A page cut by a depth break ----
    void RunPaged();
    // ---- Output ----
    void WriteText(const QString& Text, const TIntRect& Rect, qint32 WrapBy);
    void WriteBlock(const QString& Text, qint32 Top, qint32 High);
    void Frame(qint32 BlockTop, qint32 TextWidth, qint32 TextHigh);
    void TextLeader(qint32 Y1, qint32 Y2);
    void DepthTexts(const TPlacedBlock& Block, double TopDepth, double BottomDepth, bool BeginsPage);
    void DepthText(double Depth, qint32 Y1, qint32 Y2, bool StandsOnY1);
    void RowBoundary(qint32 RowEnd, qint32 LayerBottom);
    void RowSides(qint32 Top, qint32 Bottom);
    void PreviousRowLines();
    qint32 TextHigh(const QString& Text);
    qint32 DepthY(double Depth) const;

    TYClass_DrawLog& FLog;
    // The log's own runtime, not a copy. CalculatePlace leaves its results here, and
    // ScreenActTextBegin carries the end of the texts from one layer to the next, so the layers
    // must be handled in the order of the walk.
    TGraphicElementarRuntime& R;
    TQuarvoDC* FDC;
    std::unique_ptr<TQuarvoDC> FScreen;
    TQuarvoDC* FMeasureDC;
    TY_Quarvo* FParent;
    TY_Quarvo* FDepthGroup;
    TY_Quarvo* FDataGroup;
    const TWO_System& FWorld;
    const TYL_DrawOptions& FOpt;
    const TLogPageWalk& FWalk;
    TYClass_LogTextOptions* FOptions;
    TYClass_LogTable* FTable;
    TYClass_Font* FFont;
    bool FBorehole;
    bool FDrawDepth;
    bool FDrawData;
    bool FBottomOnly;
    bool FPlainTable;
    bool FFramedTable;
    int FAlign;
    quint8 FLayer;
    qint32 FXPos = 0, FYPos = 0, FXWide = 0, FYWide = 0;
    qint32 FBeginPX = 0, FColumnRight = 0, FTextLeft = 0, FWide = 0;
    double FElevation = 0;
    // The rows of a plain table: the previous layer and the end of its row.
    bool FHaveRow = false;
    // Plain tables are drawn one row behind, because a row's end depends on how far its text
    // reaches; these values hold the row until the next layer comes.
    qint32 FPrevTop = 0, FPrevBottom = 0, FPrevRowEnd = 0;
};

TLogTextStage::TLogTextStage(TYClass_DrawLog& Log, TQuarvoDC* DC, TY_Quarvo* Parent, const TWO_System& World,
                             const TYL_DrawOptions& Opt, const TLogPageWalk& Walk)
    : FLog(Log), R(Log.Runtime), FDC(DC), FMeasureDC(DC), FParent(Parent), FDepthGroup(Parent),
      FDataGroup(Parent), FWorld(World), FOpt(Opt), FWalk(Walk)
{
    // An export without a device still needs text extents, so they are taken on a screen
    // information device. FDC itself stays null, and the drawing calls get that null together with
    // the export group.
    if (!FMeasureDC) {
        FScreen = CreateScreenInfoDC();
        FMeasureDC = FScreen.get();
    }
    TYClass_Log* log = Log.LogParams();
    FOptions = log->LogText()->LogTextOptions();
    FTable = log->LogGraphic()->LogTable();
    FFont = log->LogText()->Schriftart();
    FBorehole = log->LogGraphic()->DrawType() == dlogdt_Borhole;
    FDrawDepth = FOptions->DrawDepth();
    FDrawData = FOptions->DrawData();
    FBottomOnly = FOptions->TextOnLayerBottomOnly();
    // Plain and framed exclude each other, and both are false for a borehole column. Row lines
    // thus belong to the plain table only, and frames around each text to the other table types.
    FPlainTable = !FBorehole && FTable->TableType() == dlogtt_table;
    FFramedTable = !FBorehole && FTable->TableType() != dlogtt_table;
    FAlign = Log.FTextAlignTC;
    FLayer = Log.ElementLayer();
    if (const TYClass_GraphicBasic* basic = Log.GetBasic()) {
        FXPos = basic->XPos();
        FYPos = basic->YPos();
        FXWide = basic->XWide();
        FYWide = basic->YWide();
        FBeginPX = basic->BeginPX();
    }
    // Texts of a borehole column start 70 to the right of the column, which leaves room for the
    // leaders; table texts start 20 inside the left edge. With XPos 100 and InnerRight 500 the
    // column ends at 600 and the text begins at 670, or at 120 in a table.
    FColumnRight = Clamp32(qint64(FXPos) + R.InnerRight);
    FTextLeft = FBorehole ? Clamp32(qint64(FColumnRight) + 70) : Clamp32(qint64(FXPos) + 20);
    FWide = Log.WideForText();
    // Without a loaded object the elevation stays 0 and the depth texts are made from that.
    if (const TYClass_LoadedQuarvoObject* loaded = Log.DATA_GetObject()) FElevation = loaded->Elevation();
}

void TLogTextStage::Run()
{
    if (!FDrawDepth && !FDrawData) return;
    if (!FLog.LogObject() || !FFont) return;
    // Starts the running text position at the element's top again. Left over from an earlier page
    // or calculation, it would push the first block of this page down.
    R.ScreenActTextBegin = FYPos;
    if (FBorehole && FParent) {
        // The groups of an export span their own part of the element, not
        // its whole extent (the base's CheckExportBlock gives that).
        auto group = [&](const QString& Name, qint32 Left, qint32 Right) -> TY_Quarvo* {
            // A parent that cannot hold export elements is used directly, so the texts still come
            // out, only without a group of their own.
            TYClass_GrfExpElements* elements = GrfExpElementsOf(FParent);
            if (!elements) return FParent;
            auto* made = elements->AddClassToCollection<TYClass_GrfExpGroup>();
            made->SetBaseInfo(Left, R.ExtR.Top, Right, R.ExtR.Bottom, FLayer, Name);
            return made;
        };
        // The depth group spans from the element's left edge to the start of the column, the text
        // group from the column's right side to the element's right edge. Both keep the parent as
        // target when their kind of text is switched off.
        if (FDrawDepth) FDepthGroup = group(QStringLiteral("DepthText"), FXPos, FBeginPX);
        if (FDrawData)
            FDataGroup = group(QStringLiteral("DataText"), FColumnRight, Clamp32(qint64(FXPos) + FXWide));
    }
    if (PagedByBreak(FLog) && FDrawData && FFont->FontAngle() == 0 && FLog.FLayerTexts &&
        !FLog.FLayerTexts->IsEmpty()) {
        // Only unrotated layer texts are pulled up: a rotated text is tied to its layer's
        // rectangle. A page with depths alone, or without any layer texts, takes the ordinary loop
        // below even if it is cut by a break.
        RunPaged();
        return;
    }
    const qint32 last = FLog.PictCount() - 1;
    for (const TLogPageItem& item : FWalk.Items) {
        if (item.Pic->DrawType == svoldt_nodraw) continue;
        const bool rule = RuleHolds(item);
        // Top and bottom of the layer reach the placement through the runtime, since
        // CalculatePlace does not use its height argument. Both must be set before the call, or
        // the block is aligned to the layer before.
        R.ScreenRealPictureBegin = item.YTop;
        R.ScreenActTextEnd = item.YBottom;
        QString text;
        // Called even where the rule fails, because row lines and the later blocks rely on the
        // runtime values it sets.
        FLog.CalculatePlace(*FMeasureDC, FWorld, item.Index, item.YBottom - item.YTop, text);
        LayerStep(item, text, rule);
        if (FOptions->DepthRelatedComponents() && rule) ComponentTexts(item);
        // After the last picture, and only if the log really ends on this page. With depth-related
        // components the closing text comes below them, as they have moved the running position
        // on.
        if (item.Index == last && BottomOnPage(item)) Closing(item);
    }
    // The last row has no following layer to trigger its lines, so they are drawn here.
    if (FPlainTable && FHaveRow) PreviousRowLines();
}

// For pages 0 to 5 and 5 to 10, a layer ending at 5 is on the first page with bottom alignment (0
// < 5 and 5 <= 5) but not on the second. A layer starting at 5 is on the second page with top or
// centre alignment. The test uses the picture's own HG and LG, not the part cut out by the page.
bool TLogTextStage::ReferenceOnPage(const TLogPageItem& Item) const
{
    if (FWalk.ByPictures) return true;
    // Half-open, so that a depth on a page boundary belongs to one page.
    if (FAlign == kAlignBottom) return FWalk.PageStart < Item.Pic->LG && Item.Pic->LG <= FWalk.PageEnd;
    return FWalk.PageStart <= Item.Pic->HG && Item.Pic->HG < FWalk.PageEnd;
}

// Writes what CalculatePlace has just placed: it reads the block from the runtime, so nothing may
// place another text in between. When a text is left out on the screen, the stored row stays as it
// was and Run still closes the last row that was written.
void TLogTextStage::LayerStep(const TLogPageItem& Item, const QString& Text, bool Rule)
{
    // On the screen a text that would run below the element is left out;
    // the printer and the exports write it (the paper is not the window).
    if (FOpt.OutDest == YLDT_Screen && qint64(FYPos) + FYWide < R.ScreenActTextBegin && !PagedByBreak(FLog))
        return;
    const TPlacedBlock block{R.AlignedTextBlockTop, R.ScreenTextBlockHigh, Item.YTop, Item.YBottom,
                             R.ScreenActTextBegin};
    // One condition for frame and text, so that an empty text or a layer outside the rule never
    // leaves an empty frame.
    const bool writes = FDrawData && Rule && !Text.isEmpty();
    // The frame goes out before the text, which therefore lies on top of it.
    if (FFramedTable && writes) Frame(block.BlockTop, R.RealMLineTextXWide, block.BlockHigh);
    if (writes) {
        if (FFont->FontAngle() == 0)
            WriteText(Text,
                      {FTextLeft, block.BlockTop, Clamp32(qint64(FTextLeft) + FWide), block.BlockBottom()},
                      0);
        else
            WriteText(Text, {FTextLeft, Item.YTop, Clamp32(qint64(FTextLeft) + FWide), Item.YBottom},
                      Item.YBottom - Item.YTop);
    }
    if (FBorehole && FDrawData && Rule) {
        // With centre alignment the layer that begins the page gets an additional straight leader
        // at its top edge; the leader drawn next takes its heights from the alignment.
        if (FAlign == kAlignCentre && BeginsPage(Item)) TextLeader(Item.YTop, Item.YTop);
        const TLeaderHeights h = TextLeaderHeights(FAlign, block);
        TextLeader(h.Y1, h.Y2);
    }
    // Reaching a new layer draws the lines of the row before. The first layer has none before it
    // and gets the table's top line, straight because both heights are the layer's top.
    if (FPlainTable) {
        if (FHaveRow)
            PreviousRowLines();
        else
            RowBoundary(Item.YTop, Item.YTop);
    }
    FHaveRow = true;
    FPrevTop = Item.YTop;
    FPrevBottom = Item.YBottom;
    // A row ends with its layer, or with its text block if the layer ends above its texts. The
    // boundary then lies below the layer's bottom and the ticks of RowBoundary join the two.
    FPrevRowEnd = block.LayerEndsAboveTexts() ? block.BlockBottom() : Item.YBottom;
    if (FBorehole && FDrawDepth && Rule) DepthTexts(block, Item.Top, Item.Bottom, BeginsPage(Item));
}

// Writes the texts that stand at a depth inside the layer, below the layer's own block. It must
// follow CalculatePlace for the same layer, whose block end in the runtime is where it starts.
void TLogTextStage::ComponentTexts(const TLogPageItem& Item)
{
    if (!FLog.FSubLayerTexts) return;
    // A component belongs to the layer from its top up to, but not including, its bottom: with
    // layers 1.20 to 3.50 and 3.50 to 5.00, one at 3.50 goes to the lower. Only at the log's
    // greatest depth is the bottom included, since no further layer could take a component at
    // 5.00.
    const bool lastDepth = SameDepth(Item.Bottom, FLog.GetMaxTiefe());
    const qint32 line = GetLineHighWorld(*FFont, FWorld);
    qint32 notAbove = Clamp32(qint64(R.AlignedTextBlockTop) + R.ScreenTextBlockHigh);
    for (int k = 0; k < FLog.FSubLayerTexts->Count(); ++k) {
        const TSVO_SubLayerText* sub = FLog.FSubLayerTexts->At(k);
        const double d = sub->BeiTiefe;
        if (!(d >= Item.Top && (d < Item.Bottom || (lastDepth && SameDepth(d, Item.Bottom))))) continue;
        if (sub->TheText.isEmpty()) continue;
        const qint32 top = DepthTextTop(DepthY(d), line, notAbove);
        const qint32 high = TextHigh(sub->TheText);
        WriteBlock(sub->TheText, top, high);
        notAbove = Clamp32(qint64(top) + high);
    }
    // Hands the end of the component texts on to the next layer. Without it the next block could
    // be placed over them; max keeps a position that is already lower.
    R.ScreenActTextBegin = std::max(R.ScreenActTextBegin, notAbove);
}

// Finishes the log below its last layer. The height y is taken before the text moves the running
// position, so leader and depth text both start where the layer blocks ended.
void TLogTextStage::Closing(const TLogPageItem& Item)
{
    const qint32 y = R.ScreenActTextBegin;
    if (FDrawData && FLog.FNullBased) {
        // Layer texts count from 0, so the index PictCount is the one additional text of a
        // null-based table: with four layers it is text 4. If it does not exist the string is
        // empty, the height stays 0 and just the leader is drawn.
        const QString text = FLog.GetLayerText(FLog.PictCount());
        qint32 high = 0;
        if (!text.isEmpty()) {
            const TWrapExtent extent =
                TLogTextMeasure(FLog, *FMeasureDC, FWorld, *FFont).Wrapped(text, FWide);
            high = extent.Height;
            if (FFramedTable) Frame(y, extent.Widest, high);
            WriteBlock(text, y, high);
        }
        if (FBorehole) TextLeader(y, Item.YBottom);
        R.ScreenActTextBegin = Clamp32(qint64(y) + high);
    }
    // With top alignment each depth is written at the top of a layer, so the bottom of the last
    // one is still due here.
    if (FDrawDepth && FBorehole && FAlign == kAlignTop) DepthText(Item.Bottom, y, Item.YBottom, false);
}

// Works in two passes: all blocks of the page are placed and collected first, then pulled up
// together and drawn. Drawing in the first pass is not possible, because a later block can move
// the ones before it.
void TLogTextStage::RunPaged()
{
    struct TFlags {
        bool Rule = true;
        bool Extra = false;
    };
    TQuarvoObjectCollectionBase<TSVO_UserBreakText> items;
    // Runs parallel to items: each Add needs its push_back, as the drawing pass reads both with
    // one index.
    std::vector<TFlags> flags;
    TLogTextMeasure measure(FLog, *FMeasureDC, FWorld, *FFont);
    const qint32 line = GetLineHighWorld(*FFont, FWorld);
    const qint32 count = FLog.PictCount();
    const TLogPageItem* lastDrawn = nullptr;
    for (const TLogPageItem& item : FWalk.Items) {
        if (item.Pic->DrawType == svoldt_nodraw) continue;
        // Remembers the last layer with a picture even if its text is empty; the end of the log is
        // judged by it.
        lastDrawn = &item;
        const bool rule = RuleHolds(item);
        R.ScreenRealPictureBegin = item.YTop;
        R.ScreenActTextEnd = item.YBottom;
        QString text;
        FLog.CalculatePlace(*FMeasureDC, FWorld, item.Index, item.YBottom - item.YTop, text);
        // Only the text is dropped. The entry stays, so the layer still counts for the page's
        // extent and keeps its row lines.
        if (!rule) text.clear();
        items.Add(TSVO_UserBreakText::Create(text, R.AlignedTextBlockTop,
                                             Clamp32(qint64(R.AlignedTextBlockTop) + R.ScreenTextBlockHigh),
                                             R.RealMLineTextXWide, item.YTop, item.YBottom, item.Top,
                                             item.Bottom, item.Pic->HG, item.Pic->LG, true));
        flags.push_back({rule, false});
        if (!FOptions->DepthRelatedComponents() || !rule || !FLog.FSubLayerTexts) continue;
        const bool lastDepth = SameDepth(item.Bottom, FLog.GetMaxTiefe());
        for (int k = 0; k < FLog.FSubLayerTexts->Count(); ++k) {
            const TSVO_SubLayerText* sub = FLog.FSubLayerTexts->At(k);
            const double d = sub->BeiTiefe;
            if (!(d >= item.Top && (d < item.Bottom || (lastDepth && SameDepth(d, item.Bottom))))) continue;
            if (sub->TheText.isEmpty()) continue;
            const qint32 y = DepthY(d);
            const qint32 top = DepthTextTop(y, line, R.ScreenActTextBegin);
            const TWrapExtent e = measure.Wrapped(sub->TheText, FWide);
            // Entered as not main, with the same height for top and bottom. Such a text moves with
            // the pull-up but gets no leader, depth or row of its own.
            items.Add(TSVO_UserBreakText::Create(sub->TheText, top, Clamp32(qint64(top) + e.Height), e.Widest,
                                                 y, y, d, d, item.Pic->HG, item.Pic->LG, false));
            flags.push_back({true, false});
            // The next component, and the next layer's placement, start from the end of this one.
            R.ScreenActTextBegin = Clamp32(qint64(top) + e.Height);
        }
    }
    // The text below the last layer of a null-based table, one line high.
    if (FLog.FNullBased && lastDrawn && lastDrawn->Index == count - 1 && BottomOnPage(*lastDrawn)) {
        // This entry begins at the last layer's bottom and has no thickness in depth: both its
        // depths are that bottom. CalculatePlace gets the index behind the last picture and so
        // fetches the additional text.
        const qint32 top = lastDrawn->YBottom;
        R.ScreenRealPictureBegin = top;
        R.ScreenActTextEnd = Clamp32(qint64(top) + line);
        QString text;
        FLog.CalculatePlace(*FMeasureDC, FWorld, count, 0, text);
        items.Add(TSVO_UserBreakText::Create(
            text, R.AlignedTextBlockTop, Clamp32(qint64(R.AlignedTextBlockTop) + R.ScreenTextBlockHigh),
            R.RealMLineTextXWide, top, R.ScreenActTextEnd, lastDrawn->Bottom, lastDrawn->Bottom,
            lastDrawn->Pic->LG, lastDrawn->Pic->LG, true));
        flags.push_back({true, true});
    }
    if (items.IsEmpty()) return;

    // Only main entries set the bounds. The first entry is always a layer, so both values are real
    // heights once the loop has ended.
    qint32 highestTop = std::numeric_limits<qint32>::max(), lastBottom = std::numeric_limits<qint32>::min();
    std::vector<TPagedBlock> blocks;
    for (int k = 0; k < items.Count(); ++k) {
        const TSVO_UserBreakText* it = items.At(k);
        blocks.push_back({it->MainTop, it->MainBottom});
        if (!it->IsMain) continue;
        highestTop = std::min(highestTop, it->RealTop);
        lastBottom = std::max(lastBottom, it->RealBottom);
    }
    // Has to come before any drawing, as the leaders, frames and depth texts below all use the
    // moved blocks.
    PullUpBlocks(blocks, highestTop, lastBottom);
    for (int k = 0; k < items.Count(); ++k) {
        items.At(k)->MainTop = blocks[size_t(k)].Top;
        items.At(k)->MainBottom = blocks[size_t(k)].Bottom;
    }

    // The smallest value, so that nothing limits the start of the first block.
    qint32 previousEnd = std::numeric_limits<qint32>::min();
    bool first = true;
    const TSVO_UserBreakText* lastMain = nullptr;
    for (int k = 0; k < items.Count(); ++k) {
        const TSVO_UserBreakText* it = items.At(k);
        const TFlags& f = flags[size_t(k)];
        const qint32 high = it->MainBottom - it->MainTop;
        if (!it->TheText.isEmpty()) {
            if (FFramedTable) Frame(it->MainTop, it->MainRight, high);
            WriteBlock(it->TheText, it->MainTop, high);
        }
        if (it->IsMain) {
            // The leader starts at the higher of block and layer, yet not above the end of the
            // previous text. With a block at 480, its layer at 500 and the previous end at 490, it
            // starts at 490.
            const qint32 start = std::max(std::min(it->MainTop, it->RealTop), previousEnd);
            if (FBorehole && FDrawData && f.Rule) {
                // The first layer's leader is drawn straight at the top of the page's layers,
                // except with bottom alignment.
                if (first && FAlign != kAlignBottom)
                    TextLeader(highestTop, highestTop);
                else
                    TextLeader(start, it->RealTop);
            }
            if (FPlainTable) {
                RowBoundary(first ? highestTop : start, it->RealTop);
                RowSides(it->RealTop, it->RealBottom);
            }
            // The additional entry below the last layer gets a depth only with top alignment,
            // where its top is the log's last bottom and nothing else has written it.
            if (FBorehole && FDrawDepth && f.Rule && !(f.Extra && FAlign != kAlignTop)) {
                const TPlacedBlock block{it->MainTop, high, it->RealTop, it->RealBottom,
                                         std::max(it->RealBottom, it->MainBottom)};
                DepthTexts(block, it->RHG, it->RLG, SameDepth(it->RHG, FWalk.PageStart));
            }
            first = false;
            lastMain = it;
        }
        // Set for component texts too, so the next layer's leader starts below them.
        previousEnd = it->MainBottom;
    }
    if (!lastMain) return;
    if (FPlainTable) {
        // The table closes below the last text if that reaches beyond the last layer; otherwise
        // the two heights are equal and RowSides draws nothing for the piece between.
        const qint32 rowEnd = std::max(previousEnd, lastMain->RealBottom);
        RowSides(lastMain->RealBottom, rowEnd);
        RowBoundary(rowEnd, rowEnd);
    }
    if (FBorehole && FDrawData && FAlign != kAlignTop) TextLeader(lastMain->RealBottom, lastMain->RealBottom);
    // Top alignment writes the tops only: the log's last bottom follows the
    // last block, as on a page without a break (the text below the last
    // layer of a null-based table has written it already).
    const bool extra = !flags.empty() && flags.back().Extra;
    if (FBorehole && FDrawDepth && FAlign == kAlignTop && !extra && lastDrawn &&
        lastDrawn->Index == count - 1 && BottomOnPage(*lastDrawn))
        DepthText(lastDrawn->Bottom, std::max(previousEnd, lastDrawn->YBottom), lastDrawn->YBottom, false);
}

// WrapBy is above 0 for rotated texts only: they wrap by the height of their layer, since their
// lines run along depth or at an angle to it. The tool is fetched anew, so the setting is made
// after its preparation.
void TLogTextStage::WriteText(const QString& Text, const TIntRect& Rect, qint32 WrapBy)
{
    TYClass_DrawText& tool = TextTool(FLog);
    if (WrapBy > 0) tool.TextO()->TextParams()->SetWordBreakBy(WrapBy);
    tool.RectangleTextOutFontAlign(FDC, FDataGroup, FWorld, FOpt, true, Rect, Text);
}

void TLogTextStage::WriteBlock(const QString& Text, qint32 Top, qint32 High)
{
    WriteText(Text, {FTextLeft, Top, Clamp32(qint64(FTextLeft) + FWide), Clamp32(qint64(Top) + High)}, 0);
}

void TLogTextStage::Frame(qint32 BlockTop, qint32 TextWidth, qint32 TextHigh)
{
    TYClass_SignOutLine* outline = FTable->SignOutLine();
    if (!outline) return;
    // The frame is fitted to the measured text width inside the column width and follows the
    // font's alignment; a centred narrow text thus gets its frame around it and not at the left
    // edge.
    const TIntRect rect = TextFrame(FTextLeft, BlockTop, FWide, TextWidth, TextHigh, HorizontalOf(*FFont));
    if (FTable->TableType() == dlogtt_circle) {
        const TCircle circle = FrameCircle(rect);
        outline->DrawCircle(FDC, FDataGroup, FWorld, FLayer, circle.Centre.x(), circle.Centre.y(),
                            circle.Radius, false);
        return;
    }
    auto rectangle = TY_Quarvo::CreateRoot<TYClass_DrawRectangle>();
    rectangle->Rounded = FTable->TableType() == dlogtt_roundrectangle;
    rectangle->SimpleRectangleOut(&FLog, FLayer, FDC, FDataGroup, FWorld, outline, FOpt, rect);
}

void TLogTextStage::TextLeader(qint32 Y1, qint32 Y2)
{
    const TYClass_Line* ticks = FOptions->TextTicks();
    if (!ticks) return;
    // The qualified name is needed: inside the class, TextLeader alone means this method and hides
    // the function that gives the four points.
    const TLeader p = QuarvoLogText::TextLeader(FColumnRight, Y1, Y2);
    ticks->DrawWorldAnstrich(FDC, FDataGroup, FWorld, FLayer, 4, p[0].x(), p[0].y(), p[1].x(), p[1].y(),
                             p[2].x(), p[2].y(), p[3].x(), p[3].y());
}

void TLogTextStage::DepthTexts(const TPlacedBlock& Block, double TopDepth, double BottomDepth,
                               bool BeginsPage)
{
    // Alignment and place on the page decide which depths are due. Each mark says whether it means
    // the layer's lower or upper depth, so one layer can give several texts or none.
    for (const TDepthMark& mark : DepthMarks(FAlign, Block, BeginsPage))
        DepthText(mark.BottomDepth ? BottomDepth : TopDepth, mark.Y1, mark.Y2, mark.StandsOnY1);
}

void TLogTextStage::DepthText(double Depth, qint32 Y1, qint32 Y2, bool StandsOnY1)
{
    const QString text =
        FLog.GetAngleTiefenText(Depth, FElevation, FLog.FElevationOffset, FLog.FDepthDecimals);
    TYClass_DrawText& tool = TextTool(FLog);
    const quint16 align = StandsOnY1 ? quint16(kTextAlignRight | kTextAlignBottom) : kTextAlignRight;
    // The text ends 50 left of the column, which leaves room for its leader: with the column at
    // 300 it ends at 250. If it stands on Y1, bottom alignment is added.
    tool.AlignedTextOut(FDC, FDepthGroup, FWorld, FOpt, align, false, Clamp32(qint64(FBeginPX) - 50), Y1,
                        text, false);
    if (const TYClass_Line* ticks = FOptions->TextTicks()) {
        const TLeader p = DepthLeader(FBeginPX, Y1, Y2);
        ticks->DrawWorldAnstrich(FDC, FDepthGroup, FWorld, FLayer, 4, p[0].x(), p[0].y(), p[1].x(), p[1].y(),
                                 p[2].x(), p[2].y(), p[3].x(), p[3].y());
    }
}

// Draws the line at the end of a row and, at both edges, ticks from it to the real layer boundary.
// In an element from 0 to 600 the line runs from 20 to 580; the left tick goes from 20 at RowEnd
// to 10 and then 0 at LayerBottom. Equal heights give a straight line.
void TLogTextStage::RowBoundary(qint32 RowEnd, qint32 LayerBottom)
{
    const double left = FXPos, right = double(FXPos) + FXWide;
    if (const TYClass_Line* line = FTable->Boundaries())
        line->DrawWorld(FDC, FParent, FWorld, FLayer, left + 20, RowEnd, right - 20, RowEnd);
    if (const TYClass_Line* ticks = FTable->Ticks()) {
        ticks->DrawWorldAnstrich(FDC, FParent, FWorld, FLayer, 3, left + 20, RowEnd, left + 10, LayerBottom,
                                 left, LayerBottom, 0, 0);
        ticks->DrawWorldAnstrich(FDC, FParent, FWorld, FLayer, 3, right - 20, RowEnd, right - 10, LayerBottom,
                                 right, LayerBottom, 0, 0);
    }
}

void TLogTextStage::RowSides(qint32 Top, qint32 Bottom)
{
    const TYClass_Line* line = FTable->Sides();
    // A piece without height is skipped, so callers need not test whether a text reached beyond
    // its layer.
    if (!line || Top == Bottom) return;
    const double left = FXPos, right = double(FXPos) + FXWide;
    line->DrawWorld(FDC, FParent, FWorld, FLayer, left, Top, left, Bottom);
    line->DrawWorld(FDC, FParent, FWorld, FLayer, right, Top, right, Bottom);
}

void TLogTextStage::PreviousRowLines()
{
    // Valid only after FHaveRow is set. The boundary goes to the end of the row's text, the sides
    // just along the layer itself.
    RowBoundary(FPrevRowEnd, FPrevBottom);
    RowSides(FPrevTop, FPrevBottom);
}

qint32 TLogTextStage::TextHigh(const QString& Text)
{
    return TLogTextMeasure(FLog, *FMeasureDC, FWorld, *FFont).Wrapped(Text, FWide).Height;
}

qint32 TLogTextStage::DepthY(double Depth) const
{
    // Measured from the page's start with the page's scale, so the height fits the layer tops and
    // bottoms of the same walk.
    return FLog.CalculateLayerY(FWalk.PageStart, Depth, FWalk.OutScale);
}

}  // namespace

// ---- Creating and joining the texts -------------------------------------------------------------

void TYClass_DrawLog::CreateLayerTexts()
{
    // Cleared before the checks, so an early return leaves the column without texts and not with
    // those of an earlier calculation.
    FLayerTexts.reset();
    FSubLayerTexts.reset();
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    TYClass_QuarvoObject* object = LogObject();
    if (!scale || !graphics || !object || !Log()) return;
    TYClass_LogTextMacro* macro = Log()->LogText()->LogTextMacro();
    const TYClass_LogDataSource* source = Log()->LogDataSource();
    if (source->SignSourceType() == dlogsst_query) {
        const TYClass_LogLayerQuery* query = source->LayerQuery();
        const TLayerQueryOperationType operation = query->LayerQueryOperation()->OperationType();
        if (query->LayerQueryType() == dloglqt_operation &&
            (operation == dloglct_generalisation || operation == dloglct_profiletype ||
             operation == dloglct_geothermic)) {
            // The query's layers carry the values the texts are made of.
            if (!FLayerPics) return;
            FLayerTexts = std::make_unique<TSVO_LayerTexts>();
            bool made = false;
            try {
                made = object->SVQ_CalcGLQTexte(macro->TextMacro(), FLayerPics.get(), *FLayerTexts);
            } catch (const EPlatformError& E) {
                INFO_AddGraphicException(E);
            }
            if (!made) FLayerTexts.reset();
            return;
        }
    }
    // Needed before the macro runs; the source description, the text settings and the null-based
    // flag used below belong to the layer settings.
    if (!PrepareLayerSettings()) return;
    const TYClass_LogTextOptions* options = Log()->LogText()->LogTextOptions();
    FLayerTexts = std::make_unique<TSVO_LayerTexts>();
    // Its presence is what switches the component texts on: the drawing returns at once if the
    // list does not exist.
    if (options->DepthRelatedComponents()) FSubLayerTexts = std::make_unique<TSVO_SubLayerTexts>();
    TSVO_TransOpts transOpts = TransOpt(to_UseChar13);
    if (macro->IgnoreBackSlashInDBFields()) transOpts |= TransOpt(to_DBBackSlashTag);
    if (macro->IgnoreUnknownFields()) transOpts |= TransOpt(to_IgnoreUnknownFields);
    TYClass_Table* table = object->TABLES_FindTable(DataTableDesc());
    try {
        graphics->LAYERS_CalculateMacro(*object, table, DataSourceDesc(), FTextTRC, INFO_UnitSystem(),
                                        scale->RangeFinalFrom(), scale->RangeFinalTo(), scale->AutoRange(),
                                        transOpts, macro->TextMacro(), GetAngleFactorFromFrame(),
                                        *FLayerTexts, FSubLayerTexts.get());
        // In a null-based table every record marks where the next layer
        // begins, so its last record makes no layer; its text is the one
        // below the last layer, which the table has one more of.
        if (FNullBased && table && FLayerPics && !FLayerPics->IsEmpty() &&
            FLayerTexts->Count() == FLayerPics->Count()) {
            const TYClass_TableStructure* structure = table->GetTableStructure();
            const int depthField = structure ? structure->GetDepthToFldNr() : -1;
            // The text wanted belongs to the record at the depth where the last layer ends. With
            // records at 0, 1.20 and 3.50 the layers are 0 to 1.20 and 1.20 to 3.50, and the
            // record at 3.50 gives the third text.
            const double end = FLayerPics->Last()->LG;
            // Searched from the end, so of several records at that depth the last is taken.
            // Without a depth field the loop does not start.
            for (int i = table->GetRecordCount() - 1; depthField >= 0 && i >= 0; --i) {
                const TYClass_Record* record = table->GetRecord(i);
                if (!SameDepth(record->GetValueReal(depthField), end)) continue;
                auto text = TSVO_LayerText::Create(end, record);
                text->TheText = graphics->LAYERS_CalculateRecordMacro(
                    *object, FieldUnitSystemUnit, INFO_UnitSystem(), *table, *record, macro->TextMacro(),
                    FTextTRC, transOpts);
                // Appended behind the others, which gives it the index FLayerPics->Count() that
                // Closing and RunPaged ask for.
                FLayerTexts->Add(std::move(text));
                break;
            }
        }
    } catch (const EPlatformError& E) {
        // A macro that cannot be translated leaves the column without texts;
        // the graphic reports why.
        INFO_AddGraphicException(E);
        // Both lists go together; texts made before the failure are not shown.
        FLayerTexts.reset();
        FSubLayerTexts.reset();
    }
}

// Joins neighbouring layers that would look and read the same. Pictures and texts share their
// index, so it needs both lists and must run after the texts are made and before blocks are
// placed.
void TYClass_DrawLog::MergeEqualLayers()
{
    if (!Log() || !FLayerPics || !FLayerTexts || !Log()->LogText()->LogTextMacro()->Reduce()) return;
    TReduceFacts facts;
    facts.TableFace = Log()->LogGraphic()->DrawType() == dlogdt_table;
    facts.DrawPlasticity = Log()->LogGraphic()->LogSpecialElements()->LogPlasticity()->DrawPlasticity();
    facts.DrawData = Log()->LogText()->LogTextOptions()->DrawData();
    // The count is asked through a function because every join shortens the list during the walk.
    JoinEqualNeighbours([&] { return qint32(FLayerPics->Count()); },
                        [&](qint32 Upper, qint32 Lower) {
                            const TSVO_LayerPic* a = FLayerPics->At(Upper);
                            const TSVO_LayerPic* b = FLayerPics->At(Lower);
                            // A gap in the column is no layer to join.
                            if (a->DrawType == svoldt_nodraw || b->DrawType == svoldt_nodraw) return false;
                            // These two facts are set anew for each pair; the ones above hold for
                            // the whole column.
                            facts.SignsEqual =
                                SameLayerSign(a->FillSign, b->FillSign, FLayerPics->BreakProz, FSignMergeTRC);
                            facts.ConsistencyEqual = SameDrawSignPair(a->Konsistenz, b->Konsistenz);
                            return ReduceJoins(facts, GetLayerText(Upper), GetLayerText(Lower));
                        },
                        [&](qint32 Upper, qint32 Lower) {
                            // The upper layer takes over the lower end before the lower one is
                            // freed; afterwards its LG could no longer be read. Layers 0.30 to
                            // 1.20 and 1.20 to 3.50 become 0.30 to 3.50 and keep the upper text.
                            FLayerPics->At(Upper)->LG = FLayerPics->At(Lower)->LG;
                            FLayerPics->AtFree(Lower);
                            // Removing the same index keeps texts and pictures in step, including
                            // an additional text at the end, which moves up by one. There may be
                            // fewer texts than pictures, hence the test.
                            if (Lower < FLayerTexts->Count()) FLayerTexts->AtFree(Lower);
                        });
}

QString TYClass_DrawLog::GetLayerText(qint32 Index) const
{
    // An index outside the list, or no list, gives an empty string, so callers may ask for the
    // text behind the last layer without checking.
    return FLayerTexts && Index >= 0 && Index < FLayerTexts->Count() ? FLayerTexts->At(Index)->TheText
                                                                     : QString();
}

// ---- Measuring a block --------------------------------------------------------------------------

bool TYClass_DrawLog::CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr,
                                     qint32 PictHigh, QString& TheText)
{
    Q_UNUSED(PictHigh);
    TGraphicElementarRuntime& r = Runtime;
    // The results are cleared first, so a layer without a text does not inherit the width and
    // height of the one before.
    TheText.clear();
    r.RealMLineTextXWide = 0;
    r.ScreenTextBlockHigh = 0;
    if (!Log()) return true;
    const TYClass_LogTextOptions* options = Log()->LogText()->LogTextOptions();
    TYClass_Font* font = Log()->LogText()->Schriftart();
    const bool texts = options->DrawData() && FLayerTexts;
    const bool depths = options->DrawDepth() && Log()->LogGraphic()->DrawType() == dlogdt_Borhole;
    bool fits = true;
    qint32 textHigh = 0, depthHigh = 0;
    if (font && (texts || depths)) {
        TLogTextMeasure measure(*this, CalcDC, World, *font);
        if (texts) {
            // PictNr may be the number of pictures, for the text below the last layer of a
            // null-based table.
            TheText = GetLayerText(PictNr);
            // A rotated text is written into its layer's own rectangle and
            // takes no room along depth.
            if (!TheText.isEmpty() && font->FontAngle() == 0) {
                const qint32 wide = WideForText();
                const TWrapExtent extent = measure.Wrapped(TheText, wide);
                r.RealMLineTextXWide = extent.Widest;
                textHigh = extent.Height;
                // A word wider than the text column cannot be wrapped: the
                // calculation fails (error 3) and the element shows its red box.
                fits = extent.Widest <= wide;
            }
        }
        // Measured with a fixed sample and not the real depth, so that the height is the same for
        // each layer and one cache entry serves them all.
        if (depths) depthHigh = measure.LineHigh(kDepthTextSample);
    }
    // A block is as high as the taller of its two texts: 40 for the layer text and 55 for the
    // depth give 55. Depth texts of thin layers are thus kept apart even where the layer text is
    // empty.
    r.ScreenTextBlockHigh = std::max(textHigh, depthHigh);
    qint32 top = 0;
    // Called with height 0 as well, so that each layer passes through the alignment. The drawing
    // reads the position from the runtime, and the local top is not used further.
    CheckTextAlign(FTextAlignTC, false, r.ScreenTextBlockHigh, r.ScreenTextBlockHigh, top);
    return fits;
}

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawLog::DrawTexts(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk)
{
    // The stage is made new for each page; what must outlast a page is in the log's runtime and
    // wrap cache.
    if (!Log() || !Basic()) return;
    TLogTextStage(*this, DrawDC, ParentClass, World, DrawOpt, Walk).Run();
}
