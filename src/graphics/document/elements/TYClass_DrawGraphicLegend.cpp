/*
 * Shows the entries of another element, found through its link name, as a legend. CalcDraw refills
 * the runtime entries from that source, measures their texts, lets the collection lay itself out
 * and stores the size and the alignment shifts. DRAW_GetElementList then turns the stored result
 * into rectangles, lines, symbols and texts made by the owning graphic. It calculates no layout of
 * its own, so CalcDraw has to run first and again after the source or the options change.
 * Runtime.CalcOK tells whether the last calculation found entries.
 */
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DrawGraphicLegend)
QUARVO_ITEMS_IMPL(TYClass_DrawGraphicLegend)

namespace {

// The structure's font on the measuring context for one measurement.
class TMeasureFont {
public:
    // Selects the font for the lifetime of the object, so that every way out of the measuring
    // block releases it again. Font and context are held by reference and have to outlive it;
    // copying is barred because two copies would release the same font twice.
    TMeasureFont(TYClass_Font& Font, const TWO_System& World, TQuarvoDC& DC) : FFont(Font), FDC(DC)
    {
        SelectFont(Font, &World, DC, false, false);
    }
    ~TMeasureFont() { ReleaseFont(FFont, FDC); }
    TMeasureFont(const TMeasureFont&) = delete;
    TMeasureFont& operator=(const TMeasureFont&) = delete;

private:
    TYClass_Font& FFont;
    TQuarvoDC& FDC;
};

}  // namespace

void TYClass_DrawGraphicLegend::InitProperties()
{
    inherited::InitProperties();
    // The identifier is set here only if item 1, the basic data, was newly created by this call;
    // AfterCreateOrLoad sets it in the other cases too.
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(YLOT_DrawGraphicLegend);
}

void TYClass_DrawGraphicLegend::InitRuntime()
{
    inherited::InitRuntime();
    m_Rahmen = TIntRect{};
    m_XDiff1 = 0;
    m_XDiff2 = 0;
    // The entries exist from here until DoneRuntime. Outside that span the pointer is null, which
    // CalcDraw and DRAW_GetElementList check.
    m_RuntimeLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
}

void TYClass_DrawGraphicLegend::DoneRuntime()
{
    // The entries go before the base class takes down its own runtime data, the reverse of the
    // order in InitRuntime.
    m_RuntimeLegendItems.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawGraphicLegend::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (TYClass_GraphicBasic* b = GetBasic()) b->SetIdent(YLOT_DrawGraphicLegend);
}

void TYClass_DrawGraphicLegend::InitHelp()
{
    SetHelpClassID(2698);
    Basic()->SetHelpClassID(2700);
    GraphicLegend()->InitHelp();
}

QString TYClass_DrawGraphicLegend::GetUserClassName() const
{
    // A name given by the user wins; without one the general name of the class is shown, the same
    // as in GetObjName.
    const QString name = ElementName();
    return name.isEmpty() ? GetResString(1335) : name;
}

QString TYClass_DrawGraphicLegend::GetObjName() const
{
    return GetResString(1335);
}

bool TYClass_DrawGraphicLegend::Link_IsLinkedTo(const QString& ALinkToName) const
{
    // Without this test an empty name would match a legend whose link has not been set.
    if (ALinkToName.isEmpty()) return false;
    return ALinkToName.compare(GetLink_LinkToName(), Qt::CaseInsensitive) == 0;
}

// Follows the link and asks the element found for its entries through the producer interface. Null
// has three causes: no element found, an element that does not implement the interface, or a
// producer that returns null itself. The pointer is not owned by the caller.
TYClass_LegendItems* TYClass_DrawGraphicLegend::FindLegendItems() const
{
    TY_Quarvo* source = Link_GetLinkTo();
    if (!source) return nullptr;
    auto* producer = dynamic_cast<IQuarvoLegendItemProducer*>(source);
    return producer ? producer->GetLegendItems() : nullptr;
}

// Calculates the legend in four steps: refill the entries, measure the texts, lay out, align.
// Without a source these are skipped, so entries and geometry keep their former values and
// Runtime.CalcOK alone shows that there is no result.
void TYClass_DrawGraphicLegend::CalcDraw(TQuarvoDC& CalcDC)
{
    Runtime.CalcOK = false;
    TYClass_LegendItems* source = FindLegendItems();
    TYClass_GraphicBasic* b = Basic();
    if (source && m_RuntimeLegendItems) {
        // Handed on before position and size change below, while the rectangle is still the
        // earlier one.
        AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
        const IQuarvoGraphic* graphic = GetGraphic();
        // An element outside a graphic can be measured too, with a default page size.
        const TWO_System world = TWO_System::CreatePage(graphic ? graphic->GetPageSizeX() : 2100,
                                                        graphic ? graphic->GetPageSizeY() : 2970);
        TYClass_LegendItems& items = *m_RuntimeLegendItems;
        // Emptied first, since a repeated calculation would otherwise add the source's entries to
        // those already there.
        items.FreeAll();
        items.AddCollectionClassItems(source);
        const TYClass_LegendItemStructure& structure = *GraphicLegend()->LegendItemStructure();
        const TYClass_LegendOptions& options = *GraphicLegend()->LegendOptions();
        {
            // One text element serves for all measurements. It is declared before font, so the
            // font is released while the object it belongs to still exists.
            auto text = TY_Quarvo::CreateRoot<TYClass_DrawText>();
            text->PrepareSimpleText(this, ElementLayer(), structure.Font());
            TMeasureFont font(*text->TextO()->Font(), world, CalcDC);
            for (int i = 0; i < items.Count(); ++i) {
                TYClass_LegendItem* item = items.Item(i);
                qint32 w = 0, h = 0;
                text->CalcTextExtentionNoWordBreak(CalcDC, world, item->Text(), w, h);
                item->TextSizeX = w;
                item->TextSizeY = h;
                item->SymbolTextSizeX = item->SymbolTextSizeY = 0;
                if (item->HasTextSymbol()) {
                    // The unchecked cast relies on HasTextSymbol() holding only when the first
                    // symbol is a TYClass_SymbolText.
                    const auto* symbol = static_cast<TYClass_SymbolText*>(item->LegendSymbols()->AtQuarvo(0));
                    w = h = 0;
                    text->CalcTextExtentionNoWordBreak(CalcDC, world, symbol->Text(), w, h);
                    item->SymbolTextSizeX = w;
                    item->SymbolTextSizeY = h;
                }
            }
        }
        qint32 maxX = 0, maxY = 0;
        items.TextSymbolX = items.TextSymbolY = 0;
        for (int i = 0; i < items.Count(); ++i) {
            TYClass_LegendItem* item = items.Item(i);
            // The fixed width replaces the measured one before the maximum is taken, so long texts
            // do not widen the columns.
            if (options.UseFixedWidth()) item->TextSizeX = options.FixedWidth();
            // The maxima over the entries give the layout one common cell size, both for texts and
            // for text symbols.
            maxX = std::max(maxX, item->TextSizeX);
            maxY = std::max(maxY, item->TextSizeY);
            items.TextSymbolX = std::max(items.TextSymbolX, item->SymbolTextSizeX);
            items.TextSymbolY = std::max(items.TextSymbolY, item->SymbolTextSizeY);
        }
        // Passed in as the element's present size, sx and sy come back as the size that the laid
        // out legend takes.
        qint32 sx = b->XWide(), sy = b->YWide();
        items.CalculatePositions(structure, sx, sy, maxX, maxY, options.ElementSpaceX(),
                                 options.ElementSpaceY(), options.BorderSpaceX(), options.BorderSpaceY());
        // The width only grows, since the user's width decides how many columns fit, while the
        // height follows the content both ways. A width of 100 with a legend of 360 becomes 360
        // and stays so in later calculations.
        b->SetXWide(std::max(b->XWide(), sx));
        b->SetYWide(sy);
        // Starts at the element's own corner, without the alignment shift. The sums are made in 64
        // bits and clamped, so a position near the limit cannot overflow.
        m_Rahmen = {b->XPos(), b->YPos(), Clamp32(qint64(b->XPos()) + sx), Clamp32(qint64(b->YPos()) + sy)};
        const qint32 w = sx;
        // m_XDiff1 moves the left edge and m_XDiff2 the right edge, relative to the element. For a
        // legend of 910 in an element of 2000 the pairs are 545 and -545 centred, 1090 and 0 at
        // the right, 0 and -1090 at the left. XWide() is already at least w here, so the left edge
        // never moves outwards.
        switch (options.Align()) {
        case 1:
            m_XDiff1 = (b->XWide() - w) / 2;
            m_XDiff2 = -m_XDiff1;
            break;
        case 2:
            m_XDiff1 = b->XWide() - w;
            m_XDiff2 = 0;
            break;
        default:
            m_XDiff1 = 0;
            m_XDiff2 = w - b->XWide();
            break;
        }
        Runtime.CalcOK = items.Count() > 0;
    }
    inherited::CalcDraw(CalcDC);
    // The base calculation sees no reason for a result: keep the legend's.
    Runtime.CalcOK = source && m_RuntimeLegendItems && m_RuntimeLegendItems->Count() > 0;
}

// Writes the stored layout into ElementList as simple elements on the given layer. The order of
// the calls is the drawing order: the frame, then for each entry its text followed by its symbols.
void TYClass_DrawGraphicLegend::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World,
                                                    quint8 Layer)
{
    Q_UNUSED(World);
    IQuarvoGraphic* graphic = GetGraphic();
    if (!graphic || !ElementList || !m_RuntimeLegendItems) return;
    // A screen context for measuring, needed because the text elements are sized while they are
    // made.
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    const TYClass_GraphicBasic* b = Basic();
    const TYClass_LegendItemStructure& structure = *GraphicLegend()->LegendItemStructure();
    const TYClass_LegendOptions& options = *GraphicLegend()->LegendOptions();
    const qint64 left = qint64(b->XPos()) + m_XDiff1, top = b->YPos();
    // The width is the distance between the shifted edges: centred, 2000 - 545 - 545 = 910.
    graphic->OBJECTS_AddRectangle(ElementList, Clamp32(left), b->YPos(),
                                  Clamp32(qint64(b->XWide()) + m_XDiff2 - m_XDiff1), b->YWide(), Layer,
                                  GraphicLegend()->SignOutline());
    // X and Y are page positions. Of Box only the width counts, so it may be relative to the
    // legend, as for an entry's text, or on the page, as for a symbol's text.
    auto addText = [&](qint64 X, qint64 Y, const QString& Text, const TIntRect& Box) {
        TYClass_GraphicElementar* element = graphic->OBJECTS_AddText(
            ElementList, Clamp32(X), Clamp32(Y), Layer, Text, structure.TextAlign(), structure.Font(), *dc);
        auto* text = QuarvoCast<TYClass_DrawText>(element);
        // A graphic may return something other than a text element; then there is nothing further
        // to set.
        if (!text) return;
        text->TextO()->TextFrame()->AssignClass(structure.TextFrame());
        if (options.UseFixedWidth()) {
            text->TextO()->TextParams()->SetWordBreak(true);
            text->Basic()->SetXWide(Box.Right - Box.Left);
            // Word break and width were changed after the element was made, so its height has to
            // be calculated again.
            text->CalcDraw(*dc);
        }
    };
    for (int i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
        const TYClass_LegendItem* item = m_RuntimeLegendItems->Item(i);
        if (!item->Text().isEmpty())
            addText(left + item->TextRect.Left, top + item->TextRect.Top, item->Text(), item->TextRect);
        // The entries hold positions relative to the legend's corner, so left, which already
        // contains the alignment shift, and top are added.
        const TIntRect& s = item->SymbolRect;
        const TIntRect r{Clamp32(left + s.Left), Clamp32(top + s.Top), Clamp32(left + s.Right),
                         Clamp32(top + s.Bottom)};
        const TYClass_LegendSymbols* symbols = item->LegendSymbols();
        for (int k = 0; k < symbols->Count(); ++k) {
            TY_Quarvo* symbol = symbols->AtQuarvo(k);
            // The first matching type decides; a symbol of none of these four types adds nothing.
            if (auto* outline = QuarvoCast<TYClass_SignOutLine>(symbol)) {
                graphic->OBJECTS_AddRectangle(ElementList, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top,
                                              Layer, outline);
            } else if (auto* line = QuarvoCast<TYClass_Line>(symbol)) {
                // The line runs across the cell at half its height, so its own height is 0.
                const qint32 y = r.Top + (r.Bottom - r.Top) / 2;
                graphic->OBJECTS_AddLine(ElementList, r.Left, y, r.Right - r.Left, 0, Layer, line);
            } else if (auto* data = QuarvoCast<TYClass_DataSeqSymbol>(symbol)) {
                data->Symbol()->SymbolDefs()->SetScaleRotatedSymbol(false);
                // A size of -1 means the size of the cell, separately for width and height.
                const qint32 w = data->XWide() == -1 ? r.Right - r.Left : data->XWide();
                const qint32 h = data->YWide() == -1 ? r.Bottom - r.Top : data->YWide();
                // A symbol is placed by its centre, unlike the rectangle and the text, hence the
                // half sizes added to the corner.
                graphic->OBJECTS_AddSymbol(ElementList, r.Left + structure.SymbolWidth() / 2,
                                           r.Top + structure.SymbolHeight() / 2, w, h, Layer, data->Symbol());
            } else if (auto* symbolText = QuarvoCast<TYClass_SymbolText>(symbol)) {
                addText(r.Left, r.Top, symbolText->Text(), r);
            }
        }
    }
}

// Problems of the frame objects are entered first and are replaced if the link itself is at fault.
// A missing name and a name that leads to no entries are reported as different problems; with
// entries present the early return leaves the earlier result and its texts untouched.
void TYClass_DrawGraphicLegend::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    if (GetLink_LinkToName().isEmpty()) {
        ProblemInfo.TheProblem = 3868;
        ProblemInfo.TheLoesung = 3869;
    } else if (TYClass_LegendItems* items = FindLegendItems(); !items || items->Count() == 0) {
        ProblemInfo.TheProblem = 3870;
        ProblemInfo.TheLoesung = 3871;
    } else {
        return;
    }
    ProblemInfo.TheProblemStr = GetResString(ProblemInfo.TheProblem);
    ProblemInfo.TheLoesungStr = GetResString(ProblemInfo.TheLoesung);
}

void TYClass_DrawGraphicLegend::CheckLegendCalcDraw()
{
    // Recalculates only when the legend lies in a group that asks for it; without a group nothing
    // happens.
    if (const IQuarvoGraphicGroup* group = GetGroup(); group && group->INFO_NeedLegendReCalc()) CalcDrawDC();
}
