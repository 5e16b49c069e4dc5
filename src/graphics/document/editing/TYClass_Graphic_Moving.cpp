// Where the elements are: moves of the selection, snapping, the alignment
// guides of a drag, the move to another layer and a new page size.
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"

#include <cmath>

using QuarvoEditing::AsGroup;
using QuarvoEditing::kGroupClassID;

namespace {

// Red 96, green 96, blue 255.
constexpr TWinColor kAlignLineColor = 16736352;

// The world length of two pixels of the view (2 without a view).
qint32 TwoPixelWorld(const TWO_System* World)
{
    if (!World) return 2;
    return std::max<qint32>(1, qint32(std::lround(std::abs(World->ConToW(2)))));
}

}  // namespace

void TYClass_Graphic::IntMoveSelectedObjects(TQuarvoDC* DC, qint32 DX, qint32 DY)
{
    const quint8 layer = ActLayer();
    const bool all = LAYER_AllEnabled();
    TYClass_GraphicObjects* list = GraphicObjects();
    auto resetAll = [list] {
        for (int i = 0; i < list->Count(); ++i)
            list->ElementAt(i)->ResetMoveStatus();
    };
    auto move = [&](TYClass_GraphicElementar& E) {
        E.MoveBy(DX, DY);
        if (DC) {
            E.CalcWorldCoord();
            AddNewUpdateRect(E.CalculateScreenRefreshRectangle());
        }
    };
    resetAll();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (e->IsSelected(layer, all)) {
            move(*e);
            continue;
        }
        if (TYClass_GraphicGroup* g = AsGroup(e))
            for (int c = 0; c < g->ChildCount(); ++c)
                if (TYClass_GraphicElementar* child = g->Child(c); child->IsSelected(layer, all))
                    move(*child);
    }
    resetAll();
}

bool TYClass_Graphic::UI_KeyboardMoveSelectedObjects(qint32 DX, qint32 DY, QRegion& InvalidRegion)
{
    CheckByXByY(0, false, false, TwoPixelWorld(UIScreenWorld), DX, DY);
    if (DX == 0 && DY == 0) return false;
    ClearNewUpdateRect();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    IntMoveSelectedObjects(dc.get(), DX, DY);
    if (UIScreenWorld) CalcInvRgn(*UIScreenWorld, InvalidRegion);
    IsBadGraph = true;
    G4_CoordChangedUnknown();
    StoreToBackStream(QString(), 1524, false);
    return true;
}

bool TYClass_Graphic::G4_FindASnap(const TYClass_GraphicElementar* ExcludedElement, QPoint& Point) const
{
    TYClass_GraphicPage* page = GraphicPage();
    bool found = false;
    double best = 0;
    QPoint winner;
    auto ask = [&](const TYClass_GraphicElementar& E) {
        if (&E == ExcludedElement) return;
        QPoint snap;
        if (!E.SnapPoint(page, Point, snap)) return;
        const double d = PointDistance(Point, snap);
        // On equal distance the later element wins.
        if (!found || d <= best) {
            found = true;
            best = d;
            winner = snap;
        }
    };
    TYClass_GraphicObjects* list = GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (TYClass_GraphicGroup* g = AsGroup(e))
            for (int c = 0; c < g->ChildCount(); ++c)
                ask(*g->Child(c));
        else
            ask(*e);
    }
    if (found) Point = winner;
    return found;
}

bool TYClass_Graphic::UI_CheckShowPositionAligns()
{
    PositionAlignEdges = TYL_PositionAlignEdges();
    if (!GraphicEditorOptions().ShowAlignLines) return false;
    TIntRect ref;
    if (const TYClass_GraphicElementar* single = G4_SelectedElement())
        ref = single->Runtime.ExtR;
    else if (G4_CountSelected < 2 || !MultiSelected()->GetExtRSumme(ref))
        return false;
    TYL_PositionAlignEdges& a = PositionAlignEdges;
    for (const TYClass_GraphicElementar* e : GraphicObjects()->AllElements()) {
        if (e->IsSelected(ActLayer(), LAYER_AllEnabled())) continue;
        const TIntRect& r = e->Runtime.ExtR;
        if (!a.EdgeLeft && r.Left == ref.Left) a.Edges.Left = r.Left, a.EdgeLeft = true;
        if (!a.EdgeTop && r.Top == ref.Top) a.Edges.Top = r.Top, a.EdgeTop = true;
        if (!a.EdgeRight && r.Right == ref.Right) a.Edges.Right = r.Right, a.EdgeRight = true;
        if (!a.EdgeBottom && r.Bottom == ref.Bottom) a.Edges.Bottom = r.Bottom, a.EdgeBottom = true;
    }
    return a.Any();
}

void TYClass_Graphic::UI_DrawPositionAligns(TQuarvoDC& DC, const TWO_System& World) const
{
    const TYL_PositionAlignEdges& a = PositionAlignEdges;
    if (!a.Any()) return;
    const qint32 pageX = GetPageSizeX();
    const qint32 pageY = GetPageSizeY();
    const int saved = DC.SaveDC();
    DC.SetROP2(R2_NOTXORPEN);
    DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kAlignLineColor));
    auto vertical = [&](qint32 X) { World.Line(DC, X, 0, X, pageY); };
    auto horizontal = [&](qint32 Y) { World.Line(DC, 0, Y, pageX, Y); };
    if (a.EdgeLeft) vertical(a.Edges.Left);
    if (a.EdgeRight) vertical(a.Edges.Right);
    if (a.EdgeTop) horizontal(a.Edges.Top);
    if (a.EdgeBottom) horizontal(a.Edges.Bottom);
    DC.RestoreDC(saved);
}

void TYClass_Graphic::UI_UnDrawPositionAligns(TQuarvoDC& DC, const TWO_System& World)
{
    if (!PositionAlignEdges.Any()) return;
    UI_DrawPositionAligns(DC, World);
    PositionAlignEdges = TYL_PositionAlignEdges();
}

void TYClass_Graphic::SetNewLayerForSelectedObjects()
{
    const quint8 target = GraphicLayers()->Layers()->ChgLayer;
    TYClass_GraphicObjects* list = GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->ChangeLayer(target, true);
    // The moved elements left the active layer.
    if (!LAYER_AllEnabled()) SetAllSelectionFlag(false);
    IsBadGraph = true;
    StoreToBackStream(QString(), 1610, false);
    G4_SelectionChangedSelectUnknown();
}

void TYClass_Graphic::SetNewPage()
{
    TYClass_PageParams* params = GraphicPage()->PageParams();
    const qint32 newX = params->PageSizeX();
    const qint32 newY = params->PageSizeY();
    TYClass_GraphicObjects* list = GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->PageSizeChanged(params->OldPageSizeX, params->OldPageSizeY, newX, newY);
    params->OldPageSizeX = newX;
    params->OldPageSizeY = newY;
    CalcAllDraw();
    IsBadGraph = true;
    G4_CoordChangedUnknown();
}

void TYClass_Graphic::SetNewPage(qint32 Width, qint32 Height)
{
    TYClass_PageParams* params = GraphicPage()->PageParams();
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    params->SetPageSizeX(Width);
    params->SetPageSizeY(Height);
    SetNewPage();
}

bool TYClass_Graphic::CanSetNewPage(qint32 Width, qint32 Height) const
{
    const qint32 oldX = GetPageSizeX();
    const qint32 oldY = GetPageSizeY();
    TYClass_GraphicObjects* list = GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        if (!list->ElementAt(i)->PageSizeCanChange(oldX, oldY, Width, Height)) return false;
    return true;
}

void TYClass_Graphic::SetActiveGraphPage(qint32 Page)
{
    ClearScreenBuffers();
    TPageInformation& info = GraphicPage()->PageInformation;
    if (Page < 1 || Page > info.PageCount) Page = 1;
    info.LinkMapItemsPageNumber = Page;
    info.CurrentPage = Page;
}
