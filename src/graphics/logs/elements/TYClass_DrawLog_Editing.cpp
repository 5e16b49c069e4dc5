// The layer column's legend, the editor's operations (hit test, snapping,
// position point, section tool, width and draw-type changes), the lists
// and trees of the property frames, the names and the problem report.
#include "graphics/logs/elements/TYClass_DrawLog.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/TYO_SectionTool.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace {

// "Borehole log", "Borehole table", "(Master)".
constexpr quint16 kNameLog = 1064;
constexpr quint16 kNameTable = 1081;
constexpr quint16 kNameMaster = 1082;
// "This list contains no values, when the current graphic element is not
// linked to an object."
constexpr quint16 kHintNoObject = 2715;

// The legend item types a neighbour is asked for (bit n for type n).
constexpr TLegendItemTypes kAskConsistency = 1u << legit_Consistency;
constexpr TLegendItemTypes kAskSamples = 1u << legit_Samples;
constexpr TLegendItemTypes kAskGroundwater = 1u << legit_Groundwater;

// All four edges count as inside. A point on the line shared by two layers therefore lies in both,
// and the caller's order decides which one is taken.
bool Contains(const TIntRect& R, QPoint P)
{
    return P.x() >= R.Left && P.x() <= R.Right && P.y() >= R.Top && P.y() <= R.Bottom;
}

}  // namespace

// ---- Names and problems -------------------------------------------------------------------------

QString TYClass_DrawLog::GetObjName() const
{
    // Without log settings the plain log name is used; only the table draw type selects the other
    // one.
    const bool table = Log() && Log()->LogGraphic()->DrawType() == dlogdt_table;
    QString name = GetResString(table ? kNameTable : kNameLog);
    if (Runtime.IsMaster) name += QLatin1Char(' ') + GetResString(kNameMaster);
    // The data source appears only while an object is linked, as in "name [source]".
    if (LogObject()) name += QStringLiteral(" [") + DataSourceDesc() + QLatin1Char(']');
    return name;
}

// The base fills the report first, then the column replaces it with the first cause that applies:
// a query error, a missing image, missing layer pictures, and last the calculation error code. The
// order matters because each earlier cause returns.
void TYClass_DrawLog::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    inherited::GetProblemInfo(ProblemInfo);
    // The frame's report names a missing database; a location held in
    // memory has its data without one.
    if (!LogObject() || GetDATA_Database()) GetProblemInfoFrameObjects(ProblemInfo);
    // Past this point only a failed calculation of a linked object is explained; in the other
    // cases the report stays as filled so far.
    if (!LogObject() || Runtime.CalcOK || !Log()) return;
    const bool query = Log()->LogDataSource()->SignSourceType() == dlogsst_query;
    // FClassError counts only while the signs come from a query; with another source it is ignored
    // and the checks further down decide.
    if (query && FClassError != glqce_OK) {
        // Cleared first, so that the cases below that set only a problem do not keep a solution
        // text from the base report.
        ProblemInfo.TheLoesung = 0;
        switch (FClassError) {
        case glqce_OK: break;
        case glqce_classfile:
            ProblemInfo.TheProblem = 4402;
            ProblemInfo.TheLoesung = 4403;
            break;
        case glqce_opid:
            ProblemInfo.TheProblem = 4404;
            ProblemInfo.TheLoesung = 4405;
            break;
        case glqce_loctype: ProblemInfo.TheProblem = 4450; break;
        case glqce_tabs: ProblemInfo.TheProblem = 1186; break;
        case glqce_calc: {
            ProblemInfo.TheProblem = 4406;
            const TYClass_LogLayerQuery* settings = Log()->LogDataSource()->LayerQuery();
            // A single query and the other query types have different remedies, so the advice
            // depends on the type set in the log.
            ProblemInfo.TheLoesung = settings->LayerQueryType() == dloglqt_singlequery ? 4451 : 4407;
            break;
        }
        case glqce_params: ProblemInfo.TheProblem = 2282; break;
        }
        return;
    }
    if (IsImageMode()) {
        if (CALC_GetMaster()) {
            ProblemInfo.TheProblem = 2880;
            ProblemInfo.TheLoesung = 2882;
        } else {
            ProblemInfo.TheProblem = 2910;
            ProblemInfo.TheLoesung = 0;
        }
        return;
    }
    if (!FLayerPics) {
        ProblemInfo.TheProblem = 1186;
        ProblemInfo.TheLoesung = 0;
        return;
    }
    // Codes other than 2 and 4 leave the report as the base filled it.
    if (Runtime.CalcError == 2) {
        ProblemInfo.TheProblem = 1187;
        ProblemInfo.TheLoesung = 1188;
    } else if (Runtime.CalcError == 4) {
        // The page limit is named by the base's message.
        ProblemInfo.TheProblem = 1191;
    }
}

// ---- Legend -------------------------------------------------------------------------------------

void TYClass_DrawLog::LEGEND_FinalCalculation()
{
    if (!FLegendItems) return;
    // Emptied before the next check, so a column that has lost its layer pictures ends with an
    // empty legend and not with the entries of the previous calculation.
    FLegendItems->Clear();
    if (!FLayerPics || !Log()) return;

    QString signTable, symbolTable;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(FSignTRC, signTable, symbolTable);
    // A layer query may bring its own sign table, which then replaces the one of the translation
    // type. FindSectionToolLayer makes the same choice, so both must be changed together.
    if (Log()->LogDataSource()->SignSourceType() == dlogsst_query && !FQuerySignTable.isEmpty())
        signTable = FQuerySignTable;

    auto newList = [] { return TY_Quarvo::CreateRoot<TYClass_LegendItems>(); };
    // Main signs go straight into FLegendItems. The other kinds are gathered in lists of their
    // own, since the loops below meet them mixed together while the legend shows them group by
    // group.
    QuarvoPtr<TYClass_LegendItems> subSigns = newList(), components = newList(), consistency = newList(),
                                   samples = newList(), groundwater = newList(), filters = newList();

    TYClass_LogLayers* layers = Log()->LogGraphic()->LogBorhole()->LogLayers();
    TYClass_SubLayers* subLayers = layers->SubLayers();
    const bool drawSub = subLayers->DrawSubLayers();
    TYClass_LogPlasticity* plasticity = Log()->LogGraphic()->LogSpecialElements()->LogPlasticity();
    const bool plasticityEntries = plasticity->DrawPlasticity() && plasticity->ShowInLegend();

    // A main entry is made of its sign and text alone: one equal to an
    // earlier one is what Compact would free again, so it is not made
    // (every layer of a soil would make one).
    std::set<std::tuple<QString, qint32, qint32, quint32, quint32>> mainMade;
    // The key holds the text, both sign indexes and both colours. Two layers with the same sign
    // but different texts therefore still give two entries, while a third layer equal to the first
    // gives none.
    auto addMain = [&](const TLegendSign& Sign) {
        if (!mainMade
                 .insert({Sign.LegendText, Sign.SignIndex1, Sign.SignIndex2, Sign.BackColor, Sign.SignColor})
                 .second)
            return;
        FLegendItems->AddSignOutLineItem(Sign.LegendText, legit_LayerMainSign, signTable, Sign);
    };
    for (qint32 p = 0; p < FLayerPics->Count(); ++p) {
        const TSVO_LayerPic* pic = FLayerPics->At(p);
        const TLayerSign& fill = pic->FillSign;
        // The clamp bounds the index even when the stored count is out of range: a count of 7
        // reads four signs, a negative one none.
        for (qint32 i = 0; i < std::clamp(fill.MainLegendSignsC, 0, 4); ++i)
            addMain(fill.MainLegendSigns[size_t(i)]);
        if (drawSub && pic->SubPics)
            for (qint32 c = 0; c < pic->SubPics->Count(); ++c) {
                const TLayerSign& sub = pic->SubPics->At(c)->FillSign;
                // A sublayer contributes its first main sign at most, unlike a main layer, which
                // may add up to four.
                if (sub.MainLegendSignsC > 0) addMain(sub.MainLegendSigns[0]);
            }
        for (qint32 i = 0; i < std::clamp(fill.SubLegendSignsC, 0, 6); ++i) {
            const TLegendSign& sign = fill.SubLegendSigns[size_t(i)];
            // The merge type decides where sub signs go: with dlogst_nen they join the main signs
            // and their duplicate check, with dlogst_merge they form a group of their own, and
            // with another type they are left out of the legend.
            if (FSignMergeTRC == dlogst_nen) {
                addMain(sign);
            } else if (FSignMergeTRC == dlogst_merge) {
                // A sub sign is shown as the help sign it adds to a fill.
                TYClass_SignOutLine* outline =
                    subSigns->AddSignOutLineItem(sign.LegendText, legit_LayerSubSign, signTable, sign);
                // The item was made with the complete sign. Its definitions are cleared and set up
                // again with the help sign alone, so the sign table and type have to be given once
                // more after Clear.
                TYClass_MergedSign* defs = outline->GetSign()->SignDefs();
                defs->Clear();
                defs->SetSignTab(signTable);
                defs->SetSignType(FTYL_Vector);
                defs->HelpSign()->SetIndex(quint16(sign.SignIndex1));
            }
        }
        if (plasticityEntries)
            consistency->AddConsistencyLegendSymbol(pic->Konsistenz, signTable, *plasticity->LineType());
    }

    // The components belong to the layers of the object type's standard.
    if (drawSub && FComponentPics) {
        if (const TYClass_QuarvoObject* object = LogObject())
            subLayers->SetConfigTypeByDesc(object->ObjectDescriptor());
        for (qint32 c = 0; c < FComponentPics->Count(); ++c) {
            const TSVO_ComponentPic* component = FComponentPics->At(c);
            // Symbols get a list of their own, while area components are filled like layers and so
            // join the main signs through addMain. The symbol values are clamped before the
            // narrowing casts: a number of 70000 becomes 65535 instead of wrapping to 4464.
            if (component->DrawType == svocdt_symbol) {
                if (subLayers->DrawSymbolComponents() && subLayers->SymbolSignOutLine())
                    components->AddComponentLegendSymbol(
                        symbolTable, component->LegendText,
                        quint16(std::clamp(component->SymbolNr, 0, 65535)),
                        qint16(std::clamp(subLayers->SymbolXWide(), -32768, 32767)),
                        qint16(std::clamp(subLayers->SymbolYWide(), -32768, 32767)),
                        *subLayers->SymbolSignOutLine());
            } else if (subLayers->DrawAreaComponents() && component->FillSign.MainLegendSignsC > 0) {
                addMain(component->FillSign.MainLegendSigns[0]);
            }
        }
    }

    if (Log()->LogGraphic()->LogSpecialElements()->LogFilters()->DrawFilters() && FWellPics)
        for (qint32 f = 0; f < FWellPics->Count(); ++f)
            filters->AddFilterLegendSymbol(*FWellPics->At(f), signTable);

    // The groundwater, sample and symbol-log columns beside it add theirs.
    if (!ElementInSectionObjectLayer())
        if (const IQuarvoGraphicGroup* group = GetGroup())
            if (const TY_Quarvo* children = group->GetChildList())
                for (int i = 0; i < children->Count(); ++i) {
                    // The group may also hold children that are not graphic elements; the cast
                    // gives null for those and they are passed over.
                    auto* sibling = dynamic_cast<TYClass_GraphicElementar*>(children->At<TY_Quarvo>(i));
                    if (!sibling || sibling == this) continue;
                    const quint16 type = sibling->ElementType();
                    if (type != YLOT_DrawGWater && type != YLOT_DrawSamples && type != YLOT_DrawSymbolLog)
                        continue;
                    // The sibling is asked three times with one type bit each, so that its entries
                    // arrive already sorted into the three lists.
                    sibling->LEGEND_AddItems(kAskConsistency, consistency.get());
                    sibling->LEGEND_AddItems(kAskSamples, samples.get());
                    sibling->LEGEND_AddItems(kAskGroundwater, groundwater.get());
                }

    // Compact removes equal entries within one list. Each group is compacted on its own before it
    // is appended, so an entry that occurs in two groups stays in both.
    FLegendItems->Compact();
    // The order of this list is the order of the groups in the legend, after the main signs.
    // Entries are copied by AssignClass because the temporary lists are released when the method
    // ends.
    for (TYClass_LegendItems* list : {subSigns.get(), components.get(), consistency.get(), filters.get(),
                                      groundwater.get(), samples.get()}) {
        list->Compact();
        for (int i = 0; i < list->Count(); ++i)
            FLegendItems->AddClassToCollection<TYClass_LegendItem>()->AssignClass(list->Item(i));
    }
    // Comes last because the sort numbers follow the final order; entries added later would not be
    // numbered.
    FLegendItems->SetSortIDsByOrder();
}

// ---- Hit test and snapping ----------------------------------------------------------------------

void TYClass_DrawLog::LayerXRange(qint32& Left, qint32& Right) const
{
    const TYClass_GraphicBasic* basic = Basic();
    // An element without basic data or log settings reports the range 0 to 0.
    Left = Right = 0;
    if (!basic || !Log()) return;
    // In a table the whole width of the element counts as layer. In a column only the strip from
    // BeginPX to the inner right edge does, so texts beside it are not hit.
    if (Log()->LogGraphic()->DrawType() == dlogdt_table) {
        Left = basic->XPos();
        // Added in 64 bits and then clamped, so that extreme positions stop at the limit of qint32
        // instead of overflowing.
        Right = qint32(std::clamp<qint64>(qint64(basic->XPos()) + basic->XWide(), INT32_MIN, INT32_MAX));
    } else {
        Left = basic->BeginPX();
        Right = qint32(std::clamp<qint64>(qint64(basic->XPos()) + Runtime.InnerRight, INT32_MIN, INT32_MAX));
    }
}

// Prefers the page handed in and falls back to the graphic's active page. Page numbers start at 1,
// so a 0 from either source becomes 1.
qint32 TYClass_DrawLog::EditorPage(const TYClass_GraphicPage* ThePage) const
{
    if (ThePage) return std::max(1, ThePage->PageInformation.CurrentPage);
    return std::max(1, GetGraphActPage());
}

// The base fills the hit information first; the values are replaced only when the point lies on a
// drawn layer of the current page. Layers exist for this test only after a successful calculation
// and outside image mode.
void TYClass_DrawLog::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo)
{
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    if (!Runtime.CalcOK || !FLayerPics || !INFO_GetScaleParams() || IsImageMode()) return;
    qint32 left = 0, right = 0;
    LayerXRange(left, right);
    // The horizontal range is the same for every layer, so a point beside the column is turned
    // away before the page walk is made.
    if (MousePnt.x() < left || MousePnt.x() > right) return;
    const TLogPageWalk walk = PageWalk(EditorPage(ThePage));
    for (const TLogPageItem& item : walk.Items) {
        if (item.Pic->DrawType == svoldt_nodraw) continue;
        const TIntRect rect{left, item.YTop, right, item.YBottom};
        if (!Contains(rect, MousePnt)) continue;
        // Counted from 1, which leaves 0 free for "no layer": the first picture gives 1.
        // FindSectionToolLayer rejects values below 1 and subtracts 1 again before it reads the
        // picture.
        RightInfo.RightIParam = item.Index + 1;
        RightInfo.RightRect = rect;
        RightInfo.RightDParam = DataSourceDesc();
        RightInfo.RightElement = this;
        // The first match ends the search, so on a shared boundary the layer that comes first in
        // the walk wins.
        return;
    }
}

// Looks for the nearest snap point among the layer boundaries on the page: both ends of each line
// where layers are drawn, and its middle where the log line is drawn. SPoint is written only when
// a point is found.
bool TYClass_DrawLog::SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const
{
    if (!Log() || !Runtime.CalcOK || !FLayerPics || IsImageMode()) return false;
    const bool table = Log()->LogGraphic()->DrawType() == dlogdt_table;
    const TYClass_LogLayers* layers = Log()->LogGraphic()->LogBorhole()->LogLayers();
    const bool corners = table || (layers->DrawLayers() && layers->MainLayers()->DrawMainLayers());
    const bool centre = !table && Log()->LogGraphic()->LogSpecialElements()->LogLines()->DrawLines();
    if (!corners && !centre) return false;
    qint32 left = 0, right = 0;
    LayerXRange(left, right);
    const qint32 page = EditorPage(ThePage);
    const TLogPageWalk walk = PageWalk(page);
    // The page walk's boundaries already stand below the base line (the
    // base offset) on every page: they are the lines drawn.
    std::vector<qint32> ys;
    for (size_t i = 0; i < walk.Items.size(); ++i) {
        const TLogPageItem& item = walk.Items[i];
        if (item.Pic->DrawType == svoldt_nodraw) continue;
        ys.push_back(item.YTop);
        // When the walk goes by pictures, the lower edge is taken for the last item only: three
        // drawn layers give three upper edges and one lower edge, four lines in all. Otherwise
        // each drawn item supplies both of its edges.
        if (!walk.ByPictures || i + 1 == walk.Items.size()) ys.push_back(item.YBottom);
    }
    const qint64 tolerance = GraphicEditorOptions().SnapTolerance;
    qint64 best = std::numeric_limits<qint64>::max();
    bool found = false;
    auto consider = [&](qint32 X, qint32 Y) {
        const qint64 dx = qint64(X) - MousePnt.x(), dy = qint64(Y) - MousePnt.y();
        // The tolerance spans a square around the mouse, edges included. Testing it before
        // squaring also keeps the squared distance small, whatever the coordinates are.
        if (std::llabs(dx) > tolerance || std::llabs(dy) > tolerance) return;
        const qint64 d = dx * dx + dy * dy;
        // On equal distances the earlier candidate stays: upper lines before lower ones and, on
        // one line, left before right before the middle.
        if (d >= best) return;
        best = d;
        SPoint = QPoint(X, Y);
        found = true;
    };
    for (qint32 y0 : ys) {
        const qint32 y = y0;
        if (corners) {
            consider(left, y);
            consider(right, y);
        }
        // Integer halving rounds down: edges at 10 and 21 give a middle of 15.
        if (centre) consider(left + (right - left) / 2, y);
    }
    return found;
}

// The base sets the element's position point; for a borehole column it is then moved to the middle
// of the column at the base line. Tables keep the base's point. The arguments are handed on
// unchanged, and the shift is applied to the result.
void TYClass_DrawLog::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    inherited::SetPosPoint(AMode, ActCorner, ByX, ByY);
    TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = Basic();
    if (!page || !basic || !Log() || Log()->LogGraphic()->DrawType() != dlogdt_Borhole) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    // With a BasePX of 20 and a column width of 81 the point moves right by 20 + 40 = 60.
    p.ObjPointX1 = qint32(
        std::clamp<qint64>(qint64(p.ObjPointX1) + basic->BasePX() + TRCBSWide / 2, INT32_MIN, INT32_MAX));
    p.ObjPointY1 = qint32(std::clamp<qint64>(qint64(p.ObjPointY1) + basic->BasePY(), INT32_MIN, INT32_MAX));
    // The world coordinates are derived from the page coordinates, so they must be computed again
    // after the shift or the two pairs would disagree.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
}

// ---- Section tool -------------------------------------------------------------------------------

bool TYClass_DrawLog::FindSectionToolLayer(TYO_SectionTool& Tool, TYClass_GraphicPage& Page, bool Shift,
                                           QPoint Point)
{
    // The hit test is shared with the editor, so the tool can pick exactly the layers that
    // GetRightInfo reports.
    TYL_RightInfo hit;
    GetRightInfo(&Page, Point, hit);
    // Checked against the picture count before the index is used below.
    if (hit.RightIParam < 1 || !FLayerPics || hit.RightIParam > FLayerPics->Count()) return false;
    TYO_SectionToolItems& items = Tool.SectionToolItems;
    int found = -1;
    // The tool keeps at most one item per column from here, found by comparing the element
    // pointer. A first click makes the item; later clicks change its rectangle.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i).GraphicElement == this) {
            found = i;
            break;
        }
    if (found < 0) {
        QString signTable, symbolTable;
        QuarvoTranslationTypeCatalogue().GetSignSymbTables(FSignTRC, signTable, symbolTable);
        if (Log()->LogDataSource()->SignSourceType() == dlogsst_query && !FQuerySignTable.isEmpty())
            signTable = FQuerySignTable;
        auto item = std::make_unique<TYO_SectionToolItem>();
        item->GraphicElement = this;
        item->RightInfo = hit;
        // The sign, its table and the merge type are stored in the item, so it carries the look of
        // the layer that was clicked first, even when its rectangle grows over other layers.
        item->LayerSign = FLayerPics->At(hit.RightIParam - 1)->FillSign;
        item->SignTab = signTable;
        item->SignMergeTRC = FSignMergeTRC;
        item->BreakProz = FLayerPics->BreakProz;
        items.Add(std::move(item));
        Tool.ToolStarted = true;
        AddRectToUpdNew(hit.RightRect);
        return true;
    }
    // A second click without Shift changes nothing and reports false, so the caller can tell it
    // from a click that was used.
    if (!Shift) return false;

    // This is a reference into the list: the assignments below change the stored item. The old
    // rectangle is copied first because its area must still be refreshed afterwards.
    TIntRect& r = items.Item(found).RightInfo.RightRect;
    const TIntRect h = hit.RightRect;
    const TIntRect before = r;
    bool remove = false;
    // Strict comparisons: rectangles that only touch do not overlap and are joined. For an item
    // from 100 to 200, a hit from 200 to 250 extends it to 250, one from 100 to 130 leaves 130 to
    // 200, and one from 120 to 150 removes it.
    if (h.Top < r.Bottom && h.Bottom > r.Top) {
        // The hit part is cut away; a hit inside the item, or one that
        // covers it, leaves nothing to keep.
        if (h.Top <= r.Top && h.Bottom < r.Bottom)
            r.Top = h.Bottom;
        else if (h.Bottom >= r.Bottom && h.Top > r.Top)
            r.Bottom = h.Top;
        else
            remove = true;
        if (r.Bottom <= r.Top) remove = true;
    } else {
        // The union is one rectangle, so a hit further away also takes in the gap: 100 to 200 with
        // 300 to 350 becomes 100 to 350.
        r.Left = std::min(r.Left, h.Left);
        r.Top = std::min(r.Top, h.Top);
        r.Right = std::max(r.Right, h.Right);
        r.Bottom = std::max(r.Bottom, h.Bottom);
    }
    // The former area is refreshed in both cases; after a cut or a removal the new rectangle alone
    // would not cover what has to disappear.
    AddRectToUpdNew(before);
    if (remove) {
        // The list has no removal of its own: it is rebuilt without the item.
        std::vector<TYO_SectionToolItem> kept;
        // The items to keep are copied out before Clear, then moved back in the same order.
        for (int i = 0; i < items.Count(); ++i)
            if (i != found) kept.push_back(items.Item(i));
        items.Clear();
        for (TYO_SectionToolItem& k : kept)
            items.Add(std::make_unique<TYO_SectionToolItem>(std::move(k)));
    } else {
        AddRectToUpdNew(r);
    }
    return true;
}

// ---- Width and draw type ------------------------------------------------------------------------

bool TYClass_DrawLog::SetNewBSWide()
{
    TYClass_GraphicBasic* basic = Basic();
    if (!basic || !Log()) return false;
    const qint32 w = Log()->LogGraphic()->LogBorhole()->LogLayers()->LogWidth();
    // False means that the width already fits and nothing was moved or refreshed.
    if (w == TRCBSWide) return false;
    const qint32 d = w - TRCBSWide;
    const TIntRect old = Runtime.ScreenRefreshRectangle;
    // The element's right edge stays put, since XPos and XWide change by opposite amounts, and the
    // column grows evenly about its middle. From width 80 to 100, d is 20: XPos falls by 20,
    // BasePX rises by 10, so the column's left edge moves 10 left and its right edge 10 right. For
    // an odd d such as 5 the parts are 2 and 3.
    basic->SetXPos(basic->XPos() - d);
    basic->SetXWide(basic->XWide() + d);
    basic->SetBasePX(basic->BasePX() + d - d / 2);
    Runtime.InnerRight = basic->BasePX() + w;
    SetExtention();
    // Both areas are refreshed: the rectangle saved before the change and the one that holds after
    // SetExtention.
    AddRectToUpdOld(old);
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    // Stored only now because d was measured against the old width, but before the frame is told,
    // so that it finds the new value.
    TRCBSWide = w;
    FrameCALC_ChildUpdated(this, YLPU_Move);
    return true;
}

void TYClass_DrawLog::SwitchDrawType()
{
    TYClass_GraphicBasic* basic = Basic();
    if (!basic) return;
    const qint32 a = CalculateBasePX(TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY()));
    const qint32 b = basic->BasePX();
    // The two changes cancel out in XPos + XWide, so the right edge keeps its place. With a at 30
    // and b at 50 the left edge moves 20 to the left and the element becomes 20 wider.
    basic->SetXPos(basic->XPos() + a - b);
    basic->SetXWide(basic->XWide() + b - a);
    SetExtention();
}

// ---- Names, preview, lists and trees ------------------------------------------------------------

QString TYClass_DrawLog::GetBoreholeVersionName() const
{
    const TYClass_QuarvoObject* object = LogObject();
    // Without a linked object there is no version to look up and the name is empty.
    return object ? object->LAYERS_GetVersionNameBySVDesc(DataSourceDesc()) : QString();
}

void TYClass_DrawLog::LayerPreview_Init(const QString& ObjectTypeCode, const QString& DataSource,
                                        const TYClass_DrawLog* Template, quint8 TranslationType)
{
    // Sets the log up for a preview in three steps whose order matters: everything is reset to
    // defaults, the template's parts are copied if there is one, and then the preview's own
    // settings are applied so that they win over the template.
    TYClass_Log* log = Log();
    if (!log) return;
    {
        // Assigning a fresh log clears whatever an earlier preview left behind; the helper object
        // lives only for this block.
        QuarvoPtr<TYClass_Log> defaults = TY_Quarvo::CreateRoot<TYClass_Log>();
        log->AssignClass(defaults.get());
    }
    const TYClass_Log* source = Template ? Template->Log() : nullptr;
    if (source) {
        log->LogDataSource()->AssignClass(source->LogDataSource());
        log->LogGraphic()->AssignClass(source->LogGraphic());
        log->LogText()->AssignClass(source->LogText());
    }
    log->LogDataSource()->SetDataSource(DataSource);
    log->LogGraphic()->SetDrawType(dlogdt_Borhole);
    TYClass_LogLayers* layers = log->LogGraphic()->LogBorhole()->LogLayers();
    layers->SetLogWidthAuto(false);
    layers->SetLogTRC(TranslationType);
    // With a template its own choice about sublayers is kept; only the default setup switches them
    // on.
    if (!source) layers->SubLayers()->SetDrawSubLayers(true);
    TYClass_LogTextOptions* options = log->LogText()->LogTextOptions();
    options->SetDrawDepth(false);
    options->SetDrawData(false);
    log->LogText()->LogTextMacro()->SetIgnoreUnknownFields(true);
    options->SetTextTRC(TranslationType);
    // The text type and the sign levels below depend on the object type and are defaults only; a
    // template has already supplied its own.
    if (source) return;
    TYClass_LogTextMacro* macro = log->LogText()->LogTextMacro();
    macro->SetTextType(TWB_WhatText::Klartext);
    const QString code = ObjectTypeCode.toUpper();
    if (code == QLatin1String("CATLVEKT") || code == QLatin1String("OSKWERT")) {
        // Accepts null because the cast of the sublayer's child below can fail; that level is then
        // simply left as it is.
        auto merged = [](TYClass_LayerSignLevel* Level) {
            if (!Level) return;
            Level->SetLevelType(dlogsl_merge);
            Level->SetBackColorLevel(2);
            Level->SetSignLevel(1);
        };
        merged(layers->MainLayers()->LayerSignLevel());
        merged(QuarvoCast<TYClass_LayerSignLevel>(
            layers->SubLayers()->SubLayersVEKT()->SubLayersVEKTLayers()->GetChild(2)));
    } else if (code == QLatin1String("Y1BORLOG") || code == QLatin1String("YTBORLOG") ||
               code == QLatin1String("UGBORLOG")) {
        macro->SetTextType(TWB_WhatText::DIN);
    }
}

// Offers the tables a property can refer to. The general entry comes first and is present even
// without an object; the others depend on the linked object. Each well entry ends in its table
// name, with the number padded to four digits, so the nine run from [ABRT0001] to [ABRT0009].
void TYClass_DrawLog::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    TabList_AddListItem(List, QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'), PR_Borehole);
    const TYClass_QuarvoObject* object = LogObject();
    if (!object) return;
    object->LAYERS_AddTableNamesLV(List, true);
    // Listed only when the object type has this table, under its localized name with the table
    // name in brackets.
    if (object->TABLES_FindDataStructure(QStringLiteral("ONGRUNDW")))
        TabList_AddListItem(List,
                            object->TABLES_GetLongTabNameIPLocalized(QStringLiteral("ONGRUNDW")) +
                                QStringLiteral(" [ONGRUNDW]"),
                            PR_DrawGWater);
    // Table type 6: the well construction.
    if (object->TABLES_HasDataStructure(6))
        for (int i = 1; i <= 9; ++i)
            TabList_AddListItem(List,
                                GetResString(3248) + QLatin1Char(' ') + QString::number(i) +
                                    QStringLiteral(" [ABRT") +
                                    QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) + QLatin1Char(']'),
                                PR_Piezo);
    // Added for each linked object, whichever tables it has.
    TabList_AddListItem(List, GetResString(2857) + QStringLiteral(" [>DOC]"), PR_DocManager);
}

QString TYClass_DrawLog::TabList_GetInfoHint(quint8 PropID)
{
    Q_UNUSED(PropID);
    return GetResString(kHintNoObject);
}

// Fills the tree with the parameters a text may use, chosen by where the layers come from. It
// returns true on each path, also when nothing could be filled in.
bool TYClass_DrawLog::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                         TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    // Set before the checks, so the hint is there when the tree stays empty.
    InfoHint = GetResString(kHintNoObject);
    const TYClass_QuarvoObject* object = LogObject();
    const TYClass_ObjectTypeDefinitions* definitions = DATA_GetObjectTypeDefinitions();
    if (!object || !Tree || !definitions || !Log()) return true;
    const QString type = object->ObjectDescriptor();
    // The text of a layer-query layer is made from the query's values, not
    // from a layer record: it can use the location variables and the
    // calculated layer parameters. An image page names head-table fields.
    if (Log()->LogDataSource()->SignSourceType() == dlogsst_query)
        definitions->BuildObjectTypeParameters(Tree, lbtvo_locvars | lbtvo_glqlocvars, type);
    else if (IsImageMode())
        definitions->BuildObjectTypeParameters(Tree, BuildFieldListOption(lbtvo_addallheadtables), type);
    else
        definitions->BuildObjectTypeParameters(Tree, nullptr, type, DataTableDesc(), -1, 0, 0);
    return true;
}
