// The layer column's drawing: the column of the borehole face (layer
// fills, sub-layer pieces, area and symbol components, filters, border,
// centre and bottom lines), the placeholder of an element that is not
// calculated, and the outlines drawn while it is moved.
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include "core/EQuarvoError.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objects/TY_QuarvoObject.h"

#include <algorithm>
#include <cmath>

// With a valid calculation it draws the requested page, otherwise it leaves a placeholder. Image
// mode replaces both column and texts. In the normal path the column comes first and the texts
// after it, from the same page walk, so both work on the same layer pieces. The column needs the
// borehole draw type, while the texts are drawn for other types too.
void TYClass_DrawLog::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   TYL_DrawOptions DrawOpt)
{
    if (!Log()) return;
    if (Runtime.CalcOK) {
        const qint32 page = GetGraphActPage();
        if (!DRAW_IsOnPage(page)) return;
        // Where CheckExportBlock returns a group, everything drawn below goes into it; otherwise
        // the caller's parent is used unchanged, which may be null when drawing to a device alone.
        TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
        TY_Quarvo* parent = group ? group : ParentClass;
        if (IsImageMode()) {
            DrawImagePage(DrawDC, parent, World, DrawOpt, page);
            return;
        }
        const TLogPageWalk walk = PageWalk(page);
        if (Log()->LogGraphic()->DrawType() == dlogdt_Borhole)
            DrawColumn(DrawDC, parent, World, DrawOpt, walk);
        DrawTexts(DrawDC, parent, World, DrawOpt, walk);
        return;
    }
    TWinColor color = 0;
    // The placeholder needs a real device, so an export with a null DrawDC leaves nothing for an
    // uncalculated element. PlaceholderColor is asked last because it can also refuse the box.
    if (DrawDC && DrawOptionsNoData(DrawOpt) && PlaceholderColor(color)) DrawErrorFaks(*DrawDC, World, color);
}

// Picks the colour by cause, and the order of the tests matters: blue for no object or log object,
// magenta for an object that has no layers but also no error, red for what remains. A false result
// means no box at all, and Color is then left as the caller set it.
bool TYClass_DrawLog::PlaceholderColor(TWinColor& Color) const
{
    if (!DATA_GetObject() || !LogObject()) {
        Color = WinRGB(0, 0, 255);
        return true;
    }
    // Both error values must be clear here; with an error set, missing layers are a consequence of
    // it and the red below applies. Only this harmless case is suppressed in a section-object
    // layer.
    if (!FLayerPics && FClassError == glqce_OK && Runtime.CalcError == 0) {
        if (ElementInSectionObjectLayer()) return false;
        Color = WinRGB(255, 0, 255);
        return true;
    }
    Color = WinRGB(255, 0, 0);
    return true;
}

namespace {

// The pieces of an interbedding layer: n = h div r repeats (at least one,
// one more when the remainder exceeds half the repeat height), each split
// into the components' shares, the last reaching the repeat's end.
std::vector<std::pair<qint32, qint32>> InterbeddingPieces(qint32 Top, qint32 Bottom, qint32 RepeatHeight,
                                                          const std::vector<qint32>& Shares)
{
    std::vector<std::pair<qint32, qint32>> pieces;
    // Widened to 64 bits before subtracting, so that neither the difference nor the later product
    // h * k overflows. An empty or reversed range yields no pieces.
    const qint64 h = qint64(Bottom) - Top;
    if (h <= 0 || Shares.empty()) return pieces;
    qint64 n = 1;
    if (RepeatHeight > 0 && h >= RepeatHeight) {
        n = h / RepeatHeight;
        // Rounds to the nearest whole number of repeats, with an exact half going down. For a
        // repeat height of 20, h = 50 leaves 10 and stays at 2, while h = 51 leaves 11 and gives
        // 3. The height is then spread over n repeats, so the real repeat height differs from the
        // wanted one.
        if (2 * (h % RepeatHeight) > RepeatHeight) ++n;
    }
    for (qint64 k = 0; k < n; ++k) {
        // Each boundary is computed from the full height and not by adding a rounded step, so
        // errors do not pile up and neighbouring repeats share the same edge. 45 units in two
        // repeats give 0 to 22 and 22 to 45.
        const qint64 rTop = Top + h * k / n;
        const qint64 rBottom = k == n - 1 ? Bottom : Top + h * (k + 1) / n;
        qint64 y = rTop;
        for (size_t c = 0; c < Shares.size(); ++c) {
            // A share is a percentage of its own repeat. The last component takes what is left,
            // which absorbs rounding and shares that do not add up to 100. In the default rounding
            // mode a half goes to the even number: 50 % of 23 is 11.5 and becomes 12.
            const qint64 next = c + 1 == Shares.size()
                                    ? rBottom
                                    : y + qint64(std::nearbyint((rBottom - rTop) * Shares[c] / 100.0));
            // Clamping keeps shares above 100 % in total inside the repeat. The pieces past its
            // end become empty but are still stored, because DrawColumn finds the component of a
            // piece from its position in this list.
            pieces.emplace_back(qint32(y), qint32(std::min(next, rBottom)));
            y = std::min(next, rBottom);
        }
    }
    return pieces;
}

}  // namespace

std::vector<std::pair<qint32, qint32>> TYClass_DrawLog::InterbeddingRepeats(qint32 Top, qint32 Bottom,
                                                                            qint32 RepeatHeight,
                                                                            const std::vector<qint32>& Shares)
{
    return InterbeddingPieces(Top, Bottom, RepeatHeight, Shares);
}

// The horizontal counterpart of InterbeddingRepeats: one strip per share from left to right,
// without repeats. It returns exactly one entry for each share, so the caller may use the same
// index for strips and components. Shares of 33, 33 and 30 over 0 to 100 end at 33, 66 and 100.
std::vector<std::pair<qint32, qint32>> TYClass_DrawLog::MergePieces(qint32 Left, qint32 Right,
                                                                    const std::vector<qint32>& Shares)
{
    std::vector<std::pair<qint32, qint32>> pieces;
    const qint64 w = qint64(Right) - Left;
    qint64 x = Left;
    for (size_t c = 0; c < Shares.size(); ++c) {
        const qint64 next =
            c + 1 == Shares.size() ? Right : x + qint64(std::nearbyint(w * Shares[c] / 100.0));
        pieces.emplace_back(qint32(x), qint32(std::min<qint64>(next, Right)));
        x = std::min<qint64>(next, Right);
    }
    return pieces;
}

// Paints from back to front: layer fills and plasticity signs, then sub-layer pieces, area bands,
// symbols and filters, and last the lines. The order is what makes the result right, since each
// fill covers what lies under it. Walk supplies the layers already cut to the page; components and
// filters are cut here through LayerOnPage.
void TYClass_DrawLog::DrawColumn(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                 const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk)
{
    TSGN_SgnReg* registry = QuarvoSgnReg();
    TYClass_GraphicBasic* basic = Basic();
    if (!registry || !basic || !Log()) return;
    TYClass_LogLayers* layers = Log()->LogGraphic()->LogBorhole()->LogLayers();
    TYClass_MainLayers* main = layers->MainLayers();
    TYClass_SubLayers* sub = layers->SubLayers();
    TYClass_LogSpecialElements* special = Log()->LogGraphic()->LogSpecialElements();
    const bool plasticity = special->LogPlasticity()->DrawPlasticity();
    const bool lines = special->LogLines()->DrawLines();

    const qint32 left = basic->BeginPX();
    const qint32 right = qint32(qint64(basic->XPos()) + Runtime.InnerRight);
    const qint32 centre = left + (right - left) / 2;
    const quint8 layer = basic->Layer();
    // Bitmap fills are for the screen alone; other destinations, such as printer and DXF, get the
    // same calls with the flag off.
    const bool bmpFill = DrawOpt.OutDest == YLDT_Screen;
    const bool autoScale = CanUseAutoScaleSign(DrawOpt.OutDest);

    // The sign and symbol tables of the sign translation type; a layer
    // query's signs come from the query's own table.
    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(FSignTRC, signTable, symbolTable);
    // The override replaces the sign table only; symbols still come from the translation type. An
    // empty query table name keeps the sign table found above.
    if (Log()->LogDataSource()->SignSourceType() == dlogsst_query && !FQuerySignTable.isEmpty())
        signTable = FQuerySignTable;
    try {
        registry->LoadSignLib(signTable, true);
        if (TSGN_SymReg* symbols = QuarvoSymReg()) symbols->LoadSymbolLib(symbolTable, true);
    } catch (const EPlatformError& E) {
        // A library that fails to load is recorded on the element and does not stop the drawing,
        // so borders, lines and the remaining parts can still appear.
        INFO_AddGraphicException(E);
    }

    // Export groups: the column, and the plasticity signs beside it.
    TY_Quarvo* columnGroup = ParentClass;
    // Both groups start as the parent itself. Without a parent, or with one that holds no export
    // elements, they stay that way and the drawing calls below need no special case.
    TY_Quarvo* plasticityGroup = ParentClass;
    if (TYClass_GrfExpElements* elements = ParentClass ? GrfExpElementsOf(ParentClass) : nullptr) {
        auto* group = elements->AddClassToCollection<TYClass_GrfExpGroup>();
        group->SetBaseInfo(left, Runtime.ExtR.Top, right, Runtime.ExtR.Bottom, layer,
                           QStringLiteral("BoreholeLog"));
        columnGroup = group;
        if (plasticity) {
            auto* p = elements->AddClassToCollection<TYClass_GrfExpGroup>();
            p->SetBaseInfo(left, Runtime.ExtR.Top, right, Runtime.ExtR.Bottom, layer,
                           QStringLiteral("Plasticity"));
            plasticityGroup = p;
        }
    }

    // Shared with layerPass by reference. It is false during the fill pass and becomes true once a
    // sub-layer piece or area band has been painted over the main fills, which tells the line pass
    // to redraw the borders.
    bool subAreasDrawn = false;
    const bool mainFills = layers->DrawLayers() && main->DrawMainLayers();
    const TYClass_LayerBorders* borders = main->LayerBorders();

    // Layer pass: 0 the fills, 1 the lines.
    auto layerPass = [&](int Pass) {
        qint32 counter = 0;
        for (const TLogPageItem& item : Walk.Items) {
            // Skipped before counting, so export names number the drawn layers without gaps: with
            // the second of four layers set to no drawing, the others are MAINLAYER1 to
            // MAINLAYER3. The count starts again for each page.
            if (item.Pic->DrawType == svoldt_nodraw) continue;
            ++counter;
            const TIntRect rect{left, item.YTop, right, item.YBottom};
            if (Pass == 0) {
                if (mainFills)
                    registry->DINFillRect(DrawDC, columnGroup, FLayerPics->BreakProz, FSignMergeTRC,
                                          autoScale, main->Transparent(), main->DrawColors(),
                                          borders->Boundaries(), borders->Sides(), main->SignPenWidth(),
                                          item.Pic->FillSign, signTable, rect, bmpFill,
                                          QStringLiteral("MAINLAYER%1").arg(counter), layer, World);
                // Independent of mainFills, so the plasticity signs appear even when the layer
                // fills are switched off. They stand 20 units right of the column.
                if (plasticity)
                    registry->DrawKons(DrawDC, plasticityGroup, *special->LogPlasticity()->LineType(),
                                       signTable, symbolTable, item.Pic->Konsistenz, 20, 15, item.YBottom,
                                       item.YTop, right + 20, bmpFill, QStringLiteral("PLASTICITY"), layer,
                                       World);
                continue;
            }
            // Pieces and bands have painted over the borders that the first pass drew, so these
            // are repeated on top. Without sub-areas the borders of the first pass are still
            // intact and nothing is redrawn. A style of 0 means there is no line to restore.
            if (subAreasDrawn && mainFills && main->LayerSign()->SignType() != dlogst_firstmainprozent) {
                if (borders->Sides()->Style() != 0) {
                    borders->Sides()->DrawWorld(DrawDC, columnGroup, World, layer, left, item.YTop, left,
                                                item.YBottom);
                    borders->Sides()->DrawWorld(DrawDC, columnGroup, World, layer, right, item.YTop, right,
                                                item.YBottom);
                }
                if (borders->Boundaries()->Style() != 0) {
                    borders->Boundaries()->DrawWorld(DrawDC, columnGroup, World, layer, left, item.YTop,
                                                     right, item.YTop);
                    borders->Boundaries()->DrawWorld(DrawDC, columnGroup, World, layer, left, item.YBottom,
                                                     right, item.YBottom);
                }
            }
            if (lines)
                special->LogLines()->CenterLine()->DrawWorld(DrawDC, columnGroup, World, layer, centre,
                                                             item.YTop, centre, item.YBottom);
            // The bottom line closes the log where its last layer ends on
            // this page and the range does not cut it off.
            if (lines && item.Index == FLayerPics->Count() - 1 && item.Bottom == item.Pic->LG &&
                SameDepthValue(item.Pic->LG, GetMaxTiefeParams()))
                special->LogLines()->BottomLine()->DrawWorld(DrawDC, columnGroup, World, layer, left,
                                                             item.YBottom, right, item.YBottom);
        }
    };

    if (FLayerPics) layerPass(0);

    TYClass_QuarvoObject* object = LogObject();
    if (object && FLayerPics) {
        const TSubLayerConfigType config = sub->GetConfigTypeByDesc(object->ObjectDescriptor());
        // These stay null where the configuration has no such line, and the drawing below leaves
        // out a separator that is null. The second configuration sets interLine only, so its
        // sequences and mixtures get no separators.
        const TYClass_Line* interLine = nullptr;
        const TYClass_Line* sequenceLine = nullptr;
        const TYClass_Line* mergeLine = nullptr;
        qint32 repeat = 0;
        bool interbedding = false;
        // This configuration depends on the sub-layer switch, while the other one is cut
        // regardless of it.
        if (config == slcft_korune && sub->DrawSubLayers()) {
            const TYClass_SubLayersKORUNELines* k = sub->SubLayersKORUNE()->SubLayersKORUNELines();
            interLine = k->Wechselfolge();
            sequenceLine = k->Abfolge();
            mergeLine = k->Mischgestein();
            repeat = sub->SubLayersKORUNE()->SubLayersKORUNEParams()->MinBlockHeight();
            interbedding = true;
        } else if (config == slcft_y1) {
            const TYClass_SubLayersY1Interbedding* y = sub->SubLayersY1()->SubLayersY1Interbedding();
            interLine = y->SubLayersY1InterbeddingLines()->Wechselfolge();
            repeat = y->SubLayersY1InterbeddingParams()->MinBlockHeight();
            interbedding = true;
        }
        if (interbedding) {
            for (const TLogPageItem& item : Walk.Items) {
                const TSVO_LayerPic* pic = item.Pic;
                // Main layers keep the fill of the first pass. A layer without component pictures
                // has nothing to divide and keeps that fill too.
                if (pic->DrawType == svoldt_mainlayer || pic->DrawType == svoldt_nodraw || !pic->SubPics ||
                    pic->SubPics->IsEmpty())
                    continue;
                std::vector<const TSVO_ComponentPic*> parts(pic->SubPics->begin(), pic->SubPics->end());
                // Only the pointers are sorted, so the picture keeps its own component order.
                // Components with an equal Folge stay in their stored order, which keeps the
                // result the same from one drawing to the next.
                std::stable_sort(parts.begin(), parts.end(),
                                 [](const TSVO_ComponentPic* A, const TSVO_ComponentPic* B) {
                                     return A->Folge < B->Folge;
                                 });
                std::vector<qint32> shares;
                for (const TSVO_ComponentPic* c : parts)
                    shares.push_back(std::max<qint32>(c->Anteil, 0));
                if (pic->DrawType == svoldt_merge) {
                    const auto pieces = MergePieces(left, right, shares);
                    for (size_t c = 0; c < pieces.size(); ++c) {
                        // The strips get boundaries at top and bottom but no side borders, since
                        // the cuts between them belong to mergeLine. The horizontal pieces below
                        // do the opposite: sides yes, boundaries no.
                        registry->DINFillRect(
                            DrawDC, columnGroup, FLayerPics->BreakProz, FSignMergeTRC, autoScale,
                            main->Transparent(), main->DrawColors(), borders->Boundaries(), nullptr,
                            main->SignPenWidth(), parts[c]->FillSign, signTable,
                            TIntRect{pieces[c].first, item.YTop, pieces[c].second, item.YBottom}, bmpFill,
                            QStringLiteral("SUBLAYER"), layer, World);
                        // Drawn at the left edge of each strip but the first, whose left edge is
                        // the column's own.
                        if (c > 0 && mergeLine)
                            mergeLine->DrawWorld(DrawDC, columnGroup, World, layer, pieces[c].first,
                                                 item.YTop, pieces[c].first, item.YBottom);
                    }
                } else {
                    const bool sequence = pic->DrawType == svoldt_sequence;
                    const auto pieces = sequence
                                            ? InterbeddingRepeats(item.YTop, item.YBottom, 0, shares)
                                            : InterbeddingRepeats(item.YTop, item.YBottom, repeat, shares);
                    const TYClass_Line* separator = sequence ? sequenceLine : interLine;
                    for (size_t p = 0; p < pieces.size(); ++p) {
                        // The pieces run through all components repeat by repeat, so the remainder
                        // gives the component: with two components, piece 3 is the second one in
                        // the second repeat.
                        const TSVO_ComponentPic* c = parts[p % parts.size()];
                        registry->DINFillRect(DrawDC, columnGroup, FLayerPics->BreakProz, FSignMergeTRC,
                                              autoScale, main->Transparent(), main->DrawColors(), nullptr,
                                              borders->Sides(), main->SignPenWidth(), c->FillSign, signTable,
                                              TIntRect{left, pieces[p].first, right, pieces[p].second},
                                              bmpFill, QStringLiteral("SUBLAYER"), layer, World);
                        // No separator at the top edge of the layer, where the layer boundary
                        // belongs.
                        if (separator && pieces[p].first > item.YTop)
                            separator->DrawWorld(DrawDC, columnGroup, World, layer, left, pieces[p].first,
                                                 right, pieces[p].first);
                    }
                }
                subAreasDrawn = true;
            }
        }

        // Area components: bands beside the column's fill.
        const TYClass_LayerBorders* areaBorders = sub->AreaLayerBorders();
        if (FComponentPics && sub->DrawSubLayers() && sub->DrawAreaComponents() && areaBorders) {
            const qint32 offset = sub->AreaXOffset();
            for (const TSVO_ComponentPic* c : *FComponentPics) {
                if (c->DrawType != svocdt_layer) continue;
                double top = 0, bottom = 0;
                TIntRect rect;
                if (!LayerOnPage(Walk.Page, Walk.PageStart, Walk.PageEnd, c->HG, c->LG, Walk.OutScale, top,
                                 bottom, rect))
                    continue;
                // The band has the full column width and is only moved sideways by the offset; an
                // offset of 0 puts it right over the layer fills. Transparency comes from the
                // component and not from the main layers.
                registry->DINFillRect(DrawDC, columnGroup, FLayerPics->BreakProz, FSignMergeTRC, autoScale,
                                      c->Transparent, main->DrawColors(), areaBorders->Boundaries(),
                                      areaBorders->Sides(), main->SignPenWidth(), c->FillSign, signTable,
                                      TIntRect{left + offset, rect.Top, right + offset, rect.Bottom}, bmpFill,
                                      QStringLiteral("SUBLAYER"), layer, World);
                subAreasDrawn = true;
            }
        }

        // Symbol components at their centre depth: one that lies exactly at
        // the page start belongs to the page before.
        const TYClass_SignOutLine* outline = sub->SymbolSignOutLine();
        if (FComponentPics && sub->DrawSubLayers() && sub->DrawSymbolComponents() && outline) {
            // One symbol object serves all components: table and outline are set once, and only
            // the index changes in the loop.
            QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetSymbTab(symbolTable);
            symbol->SignOutLine()->AssignClass(outline);
            const qint32 w = sub->SymbolXWide();
            const qint32 h = sub->SymbolYWide();
            for (const TSVO_ComponentPic* c : *FComponentPics) {
                if (c->DrawType != svocdt_symbol) continue;
                // The page interval is open at its start and closed at its end, so a symbol on a
                // page break is drawn once and not on both pages. With pages of 1 m, a depth of
                // 1.0 belongs to the first page.
                if (!(c->Mitte > Walk.PageStart && c->Mitte <= Walk.PageEnd)) continue;
                double top = 0, bottom = 0;
                TIntRect rect;
                if (!LayerOnPage(Walk.Page, Walk.PageStart, Walk.PageEnd, c->Mitte, c->Mitte, Walk.OutScale,
                                 top, bottom, rect))
                    continue;
                // Clamped before the cast, because a plain conversion to 16 bits would wrap: 65541
                // would turn into symbol 5.
                symbol->SymbolDefs()->SetIndex(quint16(std::clamp<qint32>(c->SymbolNr, 0, 0xFFFF)));
                const qint32 x = centre + sub->SymbolXOffset();
                // Takes height before width and top before left. Half of each size is subtracted
                // to centre the symbol on its depth and on the shifted column centre.
                registry->DrawSymbolToWorld(DrawDC, columnGroup, h, w, rect.Top - h / 2, x - w / 2, layer,
                                            World, *symbol);
            }
        }
    }

    // Filters in the middle fifth of the column.
    if (FWellPics && special->LogFilters()->DrawFilters()) {
        const qint32 w = right - left;
        // For a column 100 wide, a fifth is 20 and the inset is 40, so the filter runs from 40 to
        // 60.
        const qint32 inset = (w - w / 5) / 2;
        QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
        for (qint32 i = 0; i < FWellPics->Count(); ++i) {
            const TSVO_WellPic* f = FWellPics->At(i);
            double top = 0, bottom = 0;
            TIntRect rect;
            if (!LayerOnPage(Walk.Page, Walk.PageStart, Walk.PageEnd, f->HG, f->LG, Walk.OutScale, top,
                             bottom, rect))
                continue;
            // The same line object serves as boundary and side of every filter, so its style must
            // be set before each fill.
            line->SetStyle(f->LineType);
            TLayerSign sign;
            sign.CreateFromDrawSign(f->FillSign);
            // The name uses the filter's place in the whole list and not a count of the drawn
            // ones, so a filter keeps its number on each page it reaches.
            registry->DINFillRect(DrawDC, columnGroup, 0, dlogst_merge, autoScale, false, main->DrawColors(),
                                  line.get(), line.get(), main->SignPenWidth(), sign, signTable,
                                  TIntRect{left + inset, rect.Top, right - inset, rect.Bottom}, bmpFill,
                                  QStringLiteral("FILTER%1").arg(i + 1), layer, World);
        }
    }

    // Last, so that centre line, bottom line and restored borders lie above the pieces, bands,
    // symbols and filters.
    if (FLayerPics) layerPass(1);
}

namespace {

// Marks of 5 pixels at the four corners of a page rectangle.
void CornerMarks(TQuarvoDC& DC, const TWO_System& World, qint64 L, qint64 T, qint64 R, qint64 B)
{
    const int l = World.ConWX(double(L)), t = World.ConWY(double(T));
    const int r = World.ConWX(double(R)), b = World.ConWY(double(B));
    constexpr int m = 5;
    auto seg = [&](int X1, int Y1, int X2, int Y2) {
        DC.MoveTo(X1, Y1);
        DC.LineTo(X2, Y2);
    };
    seg(l, t, l + m, t);
    seg(l, t, l, t + m);
    seg(r, t, r - m, t);
    seg(r, t, r, t + m);
    seg(l, b, l + m, b);
    seg(l, b, l, b - m);
    seg(r, b, r - m, b);
    seg(r, b, r, b - m);
}

}  // namespace

// Draws its own outline only while a log other than a table is moved as a whole; resizing, tables
// and image mode use the inherited one. ByX and ByY are the shift from the element's current place
// and are added in 64 bits.
void TYClass_DrawLog::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner,
                               qint32 ByX, qint32 ByY)
{
    const TYClass_GraphicBasic* basic = Basic();
    const bool plain = !basic || !Log() || Log()->LogGraphic()->DrawType() == dlogdt_table || IsImageMode() ||
                       ActCorner != kCornerMove;
    if (plain) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TIntRect r = DrawExtR();
    CornerMarks(FaksDC, World, qint64(r.Left) + ByX, qint64(r.Top) + ByY, qint64(r.Right) + ByX,
                qint64(r.Bottom) + ByY);
    const qint64 begin = basic->BeginPX();
    // The limits keep the column outline visible when it starts close to the right edge. With
    // Right at 1000 and a start at 980, it begins at 950 and ends no further than 980.
    const qint64 colLeft = std::min<qint64>(qint64(r.Right) - 50, begin);
    const qint64 colRight = std::min<qint64>(qint64(r.Right) - 20, begin + TRCBSWide);
    World.Rectangle(FaksDC, double(colLeft + ByX), double(qint64(r.Top) + ByY), double(colRight + ByX),
                    double(qint64(r.Bottom) + ByY));
}

void TYClass_DrawLog::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = Basic();
    if (!page || !basic || !Log()) return;
    if (Log()->LogGraphic()->DrawType() == dlogdt_table || IsImageMode()) {
        inherited::DrawPositionFaks(FaksDC, World);
        return;
    }
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // The dragged point is the column's centre on the base line; the
    // element's rectangle lies that far up and left of it.
    auto outline = [&](qint32 X, qint32 Y) {
        // BasePX is subtracted here and added again for the column, so the column spans half of
        // TRCBSWide to each side of the dragged point, while the corner marks show the whole
        // element.
        const qint64 x = qint64(X) - basic->BasePX() - TRCBSWide / 2;
        const qint64 y = qint64(Y) - basic->BasePY();
        CornerMarks(FaksDC, World, x, y, x + basic->XWide(), y + basic->YWide());
        World.Rectangle(FaksDC, double(x + basic->BasePX()), double(y),
                        double(x + basic->BasePX() + TRCBSWide), double(y + basic->YWide()));
    };
    // Status 0 outlines the new point, 1 the old and the new one, 2 the old one alone.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2) outline(p.OldNewPointX1, p.OldNewPointY1);
    if (p.ChangeStatus < 2) outline(p.NewPointX1, p.NewPointY1);
}
