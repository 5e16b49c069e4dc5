// The surface's side of the property change codes: the operations of the
// code tables run on the bound document, the highlight blink and the
// position preview of the position frame's dialog.
#include "core/EQuarvoError.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/TGrfPropChange.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

// The operations of the code tables on the surface's document.
class TGrfSurfacePropTarget : public IGrfPropChangeTarget {
public:
    // The target starts idle: the timer gets its interval and slot here, but only BlinkElement
    // starts it.
    explicit TGrfSurfacePropTarget(TYGPaintForm& Surface) : S(Surface)
    {
        // One tick is one phase of the blink, on or off, so a full cycle takes two ticks, about
        // 200 ms.
        BlinkTimer.setInterval(100);
        // The surface is the context object of the connection, so Qt drops the connection when the
        // surface is destroyed; the timer, a member, drops it when the target goes.
        QObject::connect(&BlinkTimer, &QTimer::timeout, &Surface, [this] { S.BlinkTick(); });
    }

    TYClass_GraphicElementar* SelectedElement() const override
    {
        return S.YGraphic() ? GraphicEditing(*S.YGraphic()).G4_SelectedElement() : nullptr;
    }
    bool Run(TGrfPropOp Op, TY_Quarvo* Object, const TGrfPropChangeArgs& Args, int Param) override;
    // Without a bound document there is nothing to store, and the call does nothing.
    void StoreUndo(const QString& Prefix, quint32 TextID) override
    {
        if (TYClass_Graphic* g = S.YGraphic()) GraphicEditing(*g).StoreToBackStream(Prefix, TextID, false);
    }
    void Post(qint32 Code, qint64 Value) override { PostGrfSurfaceMessage(S.MsgWinHandle(), Code, Value); }
    // The value is narrowed to 16 bits on its way into the event, so 65537 would arrive as 1;
    // callers must keep it within 0 to 65535. The event carries an empty sender.
    void PostFrameMessage(int Kind, qint64 Value) override
    {
        // postEvent takes ownership of the event and deletes it after delivery, so it must be
        // allocated with new and not be touched afterwards.
        if (QObject* w = S.MsgWinHandle())
            QCoreApplication::postEvent(w, new TQuarvoFrameEvent(Kind, quint16(Value), TQuarvoFrameSender()));
    }
    void Blink(TYClass_GraphicElementar& Element, int Cycles) override { S.BlinkElement(&Element, Cycles); }
    bool ShowAnchorPoints() const override { return GraphicEditorOptions().ShowAnchorPoint; }
    bool DocumentIsLayout() const override { return S.YGraphic() && S.YGraphic()->IsLayout(); }

    // A plain reference: the surface must outlive its target, which it does by holding it in
    // FPropTarget.
    TYGPaintForm& S;
    // The blinking element as a weak reference into the document.
    TQuarvoFrameSender BlinkElement;
    // Ticks still to come, two per cycle; 0 means that no blink is running.
    int BlinkTicks = 0;
    // The phase of the blink: PaintPropertyFeedback draws the frame only while this is true.
    bool BlinkOn = false;
    QTimer BlinkTimer;
    // While false, BlinkElement still sets up the element and the ticks but starts no timer, so
    // the blink moves on only when BlinkTick is called directly.
    bool BlinkTimerEnabled = true;
    // The outline of the position preview in page units, shown while set.
    bool PreviewShown = false;
    // The type decides how the second point is read: for a line it is the end point, for a circle
    // X2 is the radius, for other types X2 and Y2 are the width and height.
    TYL_ObjPType PreviewType = PPT_Rect;
    qint32 PreviewX1 = 0, PreviewY1 = 0, PreviewX2 = 0, PreviewY2 = 0;
};

// Deleting needs the complete class, which is defined in this source file, so the owning pointer
// works through this deleter.
void TYGPaintForm::TPropTargetDeleter::operator()(TGrfSurfacePropTarget* Target) const
{
    delete Target;
}

namespace {

// Gives the smallest rectangle around the document's new and old update areas, so that one repaint
// covers where an object was and where it is now. With old 10,10,50,40 and new 30,20,80,60 (left,
// top, right, bottom) the result is 10,10,80,60.
TIntRect UpdateArea(TYClass_Graphic& Graphic)
{
    TIntRect r = Graphic.NewUpdateRect();
    const TIntRect& old = Graphic.OldUpdateRect();
    // An extent in one direction is enough to count, so the area of a purely horizontal or
    // vertical line is kept.
    if (old.Right > old.Left || old.Bottom > old.Top) {
        // A new area without extent must stay out of the union: 0,0,0,0 joined with
        // 100,100,200,150 would stretch the repaint to 0,0,200,150.
        if (r.Right <= r.Left && r.Bottom <= r.Top) return old;
        r = TIntRect{std::min(r.Left, old.Left), std::min(r.Top, old.Top), std::max(r.Right, old.Right),
                     std::max(r.Bottom, old.Bottom)};
    }
    return r;
}

}  // namespace

// Runs one operation on the bound document. False means that there is no document, that a case
// which insists on its object did not get it, or that the called step itself reported false. Many
// other cases silently skip an object of the wrong class and still end in true, so true does not
// prove that something changed.
bool TGrfSurfacePropTarget::Run(TGrfPropOp Op, TY_Quarvo* Object, const TGrfPropChangeArgs& Args, int Param)
{
    TYClass_Graphic* g = S.YGraphic();
    if (!g) return false;
    // The object is cast once for the whole switch; a null result marks an object of another
    // class, and the cases test for it before use.
    auto* element = QuarvoCast<TYClass_GraphicElementar>(Object);
    auto* group = QuarvoCast<TYClass_GraphicGroup>(Object);
    auto* section = QuarvoCast<TYClass_Section>(Object);
    auto* plan = QuarvoCast<TYClass_SitePlan>(Object);
    // A function instead of a ready context, so that only the operations that calculate create
    // one.
    auto calcDC = [] { return CreateScreenInfoDC(); };
    // Handed to the arrange and group calls below; its content is not read afterwards because
    // those cases redraw the whole surface.
    TIntRect rect;
    using O = TGrfPropOp;
    switch (Op) {
    case O::ClearHighlight: S.ClearHighlight(); break;
    case O::BeginScreenDraw: S.BeginScreenDraw(); break;
    case O::EndScreenDraw: S.EndScreenDraw(); break;
    case O::EmptyUpdateRect: g->ClearNewUpdateRect(); break;
    case O::RefreshUpdateRect:
        // RectRedraw takes no argument: the area is passed through InvRect, which therefore has to
        // be set first.
        S.InvRect = UpdateArea(*g);
        S.RectRedraw();
        break;
    case O::SetModified: g->IsBadGraph = true; break;
    case O::SetChanged: g->IsChangedGraph = true; break;
    case O::SetQVCModified: g->IsBadQVCGraph = true; break;
    case O::FullRedraw: S.FullScreenRedraw(); break;
    case O::PropertyChangeRedraw:
        if (element) element->PropertyChangeRedraw(Args.FrameSelected);
        break;
    case O::PropertyChangeCalcDraw:
        if (element) element->PropertyChangeCalcDraw(*calcDC(), Args.FrameSelected);
        break;
    case O::PropertyChangeCalcDrawPict:
        if (element) element->PropertyChangeCalcDrawPict(*calcDC());
        break;
    case O::RecreatePicturesCalc:
        if (element) element->CreateElementPicturesCalcDrawDC();
        break;
    case O::SelectorContentTexts: g->CALC_SelectorContentTextElements(); break;
    case O::OneObjectKoordMessage: GraphicEditing(*g).G4_OneObjectKoordMessage(); break;
    case O::SetGRLPagesC: g->SetGRLPagesC(); break;
    case O::QViewPrepareInternalClasses: GraphicQuickView(*g).QView_PrepareInternalClasses(); break;
    case O::PropertyChangeScale:
        if (element) element->PropertyChangeScale(*calcDC());
        break;
    case O::PropertyChangeRange:
        if (element) element->PropertyChangeRange(*calcDC());
        break;
    case O::RefreshSelectedObjName: GraphicEditing(*g).G4_RefreshSelectedObjName(); break;
    case O::SignChange: GraphicOperations(*g).SIG_Change(); break;
    case O::LogSetNewBSWide:
        if (auto* log = QuarvoCast<TYClass_DrawLog>(Object)) return log->SetNewBSWide();
        return false;
    case O::LogSwitchDrawType:
        if (auto* log = QuarvoCast<TYClass_DrawLog>(Object)) log->SwitchDrawType();
        break;
    case O::WellSetNewHorScale:
        if (auto* well = QuarvoCast<TYClass_DrawWell>(Object)) {
            TIntRect old;
            if (!well->SetNewHorScale(old)) return false;
            // The area the well covered before the change joins the old update area, so a later
            // RefreshUpdateRect, which unites old and new through UpdateArea, also repaints what
            // the well has left.
            g->AddOldUpdateRect(old);
            return true;
        }
        return false;
    case O::RecreatePictures:
        if (element) element->CreateElementPictures();
        break;
    case O::DataSeqParamAxisChange:
        if (auto* seq = QuarvoCast<TYClass_DrawDataSequence>(Object)) seq->ParamAxisChange();
        break;
    case O::PictureScaleToPage:
        if (auto* picture = QuarvoCast<TYClass_DrawPicture>(Object)) picture->ScaleToPage();
        break;
    case O::PictureEffects:
        if (auto* picture = QuarvoCast<TYClass_DrawPicture>(Object)) {
            // Param names the single effect that changed; any other value, 0 included, takes the
            // general update.
            switch (Param) {
            case 1: picture->PictureEffectsShadowChanged(); break;
            case 2: picture->PictureEffectsColoringChanged(); break;
            case 3: picture->PictureEffectsVignetteChanged(); break;
            case 4: picture->PictureEffectsTransparencyChanged(); break;
            default: picture->PictureEffectsChanged(); break;
            }
        }
        break;
    case O::UnionScreenRefresh:
        if (element) {
            S.InvRect = element->UnionScreenRefreshRectanglePropertyChange();
            S.RectRedraw();
        }
        break;
    case O::ChangeObjKoord: {
        // Both the element and the page are needed: the page's record holds the coordinates to
        // apply.
        if (!element || !g->GraphicPage()) return false;
        // The frame left the typed values in the record's first fields;
        // the document reads them as the new ones.
        TYL_ObjPKoord typed = g->GraphicPage()->ObjPosPoint;
        // The values go into a local copy, so this overwriting leaves the page's own record, from
        // which the position preview reads its New fields, as it was.
        typed.NewPointX1 = typed.ObjPointX1;
        typed.NewPointY1 = typed.ObjPointY1;
        typed.NewPointX2 = typed.ObjPointX2;
        typed.NewPointY2 = typed.ObjPointY2;
        const TWO_System world = S.CreateScreenWorld();
        QRegion region;
        if (!GraphicEditing(*g).ChangeObjKoord(&world, element, region, typed)) return false;
        // An empty region says nothing about what to repaint, so the whole viewport is taken
        // instead of nothing.
        S.viewport()->update(region.isEmpty() ? S.viewport()->rect() : region);
        return true;
    }
    case O::FixSelection: GraphicEditing(*g).FixSelectedObjects(false); break;
    case O::UnfixSelection: GraphicEditing(*g).UnFixSelectedObjects(false); break;
    case O::CoordChangedUnknown: GraphicEditing(*g).G4_CoordChangedUnknown(); break;
    // If the object is not an element, null is passed on, which DoShowPositionFaks treats as a
    // request to remove the preview.
    case O::ShowPositionFeedback: S.DoShowPositionFaks(element); break;
    case O::ArrangeForward:
        GraphicEditing(*g).OBJECTS_ArangeForward(rect);
        S.FullScreenRedraw();
        break;
    case O::ArrangeBackward:
        GraphicEditing(*g).OBJECTS_ArangeBackward(rect);
        S.FullScreenRedraw();
        break;
    case O::ArrangeLayerForward:
        GraphicEditing(*g).OBJECTS_ArangeLayerForward(rect, g->ActLayer());
        S.FullScreenRedraw();
        break;
    case O::ArrangeLayerBackward:
        GraphicEditing(*g).OBJECTS_ArangeLayerBackward(rect, g->ActLayer());
        S.FullScreenRedraw();
        break;
    case O::CreateGroup:
        // The check only guards the grouping; the redraw and the true result follow even when no
        // group could be made.
        if (GraphicEditing(*g).CanCreateGroup()) GraphicEditing(*g).CreateGroup(rect);
        S.FullScreenRedraw();
        break;
    case O::JoinGroups:
        if (GraphicEditing(*g).CanJoinGroups()) GraphicEditing(*g).JoinGroups(rect);
        S.FullScreenRedraw();
        break;
    case O::SetNewPage: S.SetNewPage(); break;
    case O::ZoomToPage: S.ZoomToPage(); break;
    // The flag is the enabled state: fixing a group disables its elements, unfixing enables them
    // again.
    case O::FixGroup: GraphicEditing(*g).EnableDisableGroupElements(false); break;
    case O::UnFixGroup: GraphicEditing(*g).EnableDisableGroupElements(true); break;
    case O::LegendBreakOff:
        // The legend becomes its plain elements (the document stores the
        // step); a section's legend scene breaks off in its section (false).
        return element && GraphicOperations(*g).LEGEND_BreakOff(element);
    case O::ZoomToLayer: S.ZoomToLayer(); break;
    case O::RebuildLayerTables: g->GraphicLayers()->Layers()->CreateVisTab(); break;
    case O::ClearAllSelectionFlags: GraphicEditing(*g).SetAllSelectionFlag(false); break;
    case O::SelectionChangedUnknown: GraphicEditing(*g).G4_SelectionChangedSelectUnknown(); break;
    case O::ShowActLayer: GraphicEditing(*g).G4_ShowActLayer(); break;
    case O::ShowAllLayers: S.ChangeShowAllLayer(g->GraphicLayers()->UseAllLayers()); break;
    case O::MoveSelectionToTargetLayer: GraphicEditing(*g).SetNewLayerForSelectedObjects(); break;
    case O::GroupObjectsChanged:
        if (group) group->DATA_ObjectsChanged();
        break;
    case O::SendNameAndCoords:
        GraphicEditing(*g).G4_RefreshSelectedObjName();
        GraphicEditing(*g).G4_OneObjectKoordMessage();
        break;
    case O::ClearErrors: g->EXCEPTION_ClearStack(); break;
    case O::ShowErrors:
        if (!g->ExceptionStack().isEmpty()) {
            // The lines are taken before the stack is cleared, and the stack is cleared before the
            // throw, since nothing after the throw runs and the same errors would be reported
            // again by the next ShowErrors.
            const QStringList lines = g->ExceptionStack();
            g->ClearExceptionStack();
            throw EQuarvoError::CreateStr(lines.join(QLatin1Char('\n')));
        }
        break;
    case O::FullReCalculation: g->FullReCalculation(false); break;
    case O::MFrameRefresh:
        if (group) group->DATA_Refresh(false);
        break;
    case O::MFrameRedrawSequences: return group && group->RedrawAllMFrameDataSequences();
    case O::ZoomToElement: S.ZoomToElement(element); break;
    // Pending paints, timer ticks and posted messages run nested inside this call and may change
    // the document, so the pointers fetched at the top must not be used after it; here the case
    // simply ends.
    case O::ProcessPendingEvents: QCoreApplication::processEvents(); break;
    case O::GroupElevationChange: return group && group->CheckFrameElevationChange();
    case O::GroupParentUpdateDelete:
        if (group) group->ParentUpdate(nullptr, YLPU_Delete);
        break;
    case O::GroupRedrawAfterChange:
        if (group) group->PropertyChangeRedraw(group);
        break;
    case O::ReloadEmbeddedLayouts: GraphicOperations(*g).LAYOUTSNIPPETS_RefreshLayouts(); break;
    case O::TreeReSelectNode:
        if (Object) Object->TreeViewUI_ReSelectNode();
        break;
    // The meaning of Param depends on the object: 2 selects the points of a section but the scenes
    // of a site plan. A number outside the range leaves child null and the tree's selection alone.
    case O::TreeSelectChildNode: {
        TY_Quarvo* child = nullptr;
        if (section) {
            switch (Param) {
            case 1: child = section->SectionObjects(); break;
            case 2: child = section->SectionPoints(); break;
            case 3: child = section->SectionParams(); break;
            case 4: child = section->SectionScenes(); break;
            default: break;
            }
        } else if (plan) {
            if (Param == 1) child = plan->SitePlanParams();
            if (Param == 2) child = plan->SitePlanScenes();
        }
        if (child) child->TreeViewUI_SelectNode();
        break;
    }
    case O::SelectElement:
        // The redraw is made only when SetSelectionToThis returns true.
        if (element && GraphicEditing(*g).SetSelectionToThis(element)) S.FullScreenRedraw();
        break;
    case O::QViewDoPropChange:
        // The document hands the changed configuration to the elements that
        // handle it (its own settings, the site plan's scale, the selectors).
        GraphicQuickView(*g).QView_DoPropChange(Object, Param);
        break;
    case O::SectionObjectsChanged:
        if (section) section->SectionObjectsChanged(TSectionObjectsChangeFlag(Param));
        break;
    case O::SectionDimensionChanged:
        if (section) section->SectionDimensionChanged(TSectionObjectsChangeFlag(Param));
        break;
    case O::SectionBreakOff:
        if (!Object) return false;
        GraphicOperations(*g).SECTION_BreakOff(Object);
        break;
    case O::SitePlanBreakOff:
        if (!Object) return false;
        GraphicOperations(*g).SITEPLAN_BreakOff(Object);
        break;
    case O::SectionArrange:
    case O::SitePlanArrange: {
        // Param 0: to the front, 1: to the back.
        if (!Object) return false;
        // Any value other than 0 counts as backward.
        const auto direction =
            Param == 0 ? TQuarvoGraphicOperations::ardir_Forward : TQuarvoGraphicOperations::ardir_Backward;
        if (Op == O::SectionArrange)
            GraphicOperations(*g).SECTION_Arange(Object, direction);
        else
            GraphicOperations(*g).SITEPLAN_Arange(Object, direction);
        break;
    }
    case O::RefreshSectionObjects:
        if (section) section->RefreshSectionObjects();
        break;
    case O::SectionPropChange:
        // Param is cut to 16 bits here, so larger codes would lose their upper part.
        if (section) section->SectionPropChange(Args.Sender, quint16(Param));
        break;
    case O::SitePlanObjectsProperties:
        if (plan) plan->CheckSitePlanObjectsProperties();
        break;
    case O::CheckSitePlanObjects:
        if (plan) plan->CheckSitePlanObjects(TSitePlanChangeFlag(Param));
        break;
    case O::CheckSitePlanPositions:
        if (plan) plan->CheckSitePlanPositions(TSitePlanChangeFlag(Param));
        break;
    }
    // Reached by each case that ends in break, including those that skipped an unsuitable object.
    return true;
}

// ---- The surface --------------------------------------------------------------------------------

void TYGPaintForm::DoPropChange(TY_Quarvo* FrameSelectedClass, TY_Quarvo* FrameSenderClass, qint64 LParam,
                                int TheAction)
{
    // Unlike DoQPropChange, this path insists on a selected object and does nothing without one.
    if (!FGraphic || !FrameSelectedClass) return;
    // The target is created at the first use and then kept, since it also carries the blink and
    // preview state; code that only reads it must therefore allow for a null pointer.
    if (!FPropTarget) FPropTarget.reset(new TGrfSurfacePropTarget(*this));
    GrfDoPropChange(*FPropTarget,
                    TGrfPropChangeArgs{FrameSelectedClass, FrameSenderClass, LParam, TheAction});
}

// Works like DoPropChange but lets a null selected object through and always passes 0 as the
// message value.
void TYGPaintForm::DoQPropChange(TY_Quarvo* FrameSelectedClass, TY_Quarvo* FrameSenderClass, int TheAction)
{
    if (!FGraphic) return;
    if (!FPropTarget) FPropTarget.reset(new TGrfSurfacePropTarget(*this));
    GrfDoQPropChange(*FPropTarget, TGrfPropChangeArgs{FrameSelectedClass, FrameSenderClass, 0, TheAction});
}

// Any running blink is ended first, so a null element or a cycle count of 0 or less serves as a
// plain stop. Otherwise the blink is only prepared here; the first frame appears with the first
// tick.
void TYGPaintForm::BlinkElement(TYClass_GraphicElementar* Element, int Cycles)
{
    ClearHighlight();
    if (!Element || Cycles <= 0) return;
    if (!FPropTarget) FPropTarget.reset(new TGrfSurfacePropTarget(*this));
    FPropTarget->BlinkElement = TQuarvoFrameSender(Element);
    // Three cycles give 6 ticks. Starting in the off phase, the ticks run on, off, on, off, on,
    // off, so an even count ends with the frame hidden.
    FPropTarget->BlinkTicks = 2 * Cycles;
    FPropTarget->BlinkOn = false;
    if (FPropTarget->BlinkTimerEnabled) FPropTarget->BlinkTimer.start();
}

// Ends the blink at once, whatever ticks are left; without a blinking element it returns early and
// causes no repaint.
void TYGPaintForm::ClearHighlight()
{
    if (!FPropTarget || FPropTarget->BlinkElement.IsEmpty()) return;
    FPropTarget->BlinkTimer.stop();
    FPropTarget->BlinkElement = TQuarvoFrameSender();
    FPropTarget->BlinkTicks = 0;
    // A repaint is needed only if the frame is showing, so the phase has to be tested before it is
    // reset below.
    if (FPropTarget->BlinkOn) viewport()->update();
    FPropTarget->BlinkOn = false;
}

// The reference is resolved anew in the document at each call instead of keeping a pointer, so
// callers must test for null and should not store the result across events.
TYClass_GraphicElementar* TYGPaintForm::BlinkingElement() const
{
    if (!FPropTarget || !FGraphic) return nullptr;
    return QuarvoCast<TYClass_GraphicElementar>(FPropTarget->BlinkElement.Resolve(FGraphic));
}

int TYGPaintForm::BlinkTicksLeft() const
{
    return FPropTarget ? FPropTarget->BlinkTicks : 0;
}

void TYGPaintForm::BlinkTick()
{
    // A tick that arrives after the blink has ended is ignored, which keeps the counter from going
    // below 0.
    if (!FPropTarget || FPropTarget->BlinkTicks <= 0) return;
    // An element freed meanwhile ends the blink.
    if (!BlinkingElement()) {
        ClearHighlight();
        return;
    }
    // The phase flips before the count drops; with 2 ticks left the frame turns on and 1 remains,
    // and the next tick turns it off and reaches 0.
    FPropTarget->BlinkOn = !FPropTarget->BlinkOn;
    --FPropTarget->BlinkTicks;
    viewport()->update();
    // update() only schedules the paint, so the state reset here is what that paint sees. Emptying
    // the reference also lets a later ClearHighlight return early.
    if (FPropTarget->BlinkTicks == 0) {
        FPropTarget->BlinkTimer.stop();
        FPropTarget->BlinkElement = TQuarvoFrameSender();
        FPropTarget->BlinkOn = false;
    }
}

// Switching the timer off keeps the element and the remaining ticks, so BlinkTick can still be
// called to step through them. Switching it on does not resume a halted blink; the timer starts
// with the next BlinkElement.
void TYGPaintForm::SetBlinkTimerEnabled(bool Value)
{
    if (!FPropTarget) FPropTarget.reset(new TGrfSurfacePropTarget(*this));
    FPropTarget->BlinkTimerEnabled = Value;
    if (!Value) FPropTarget->BlinkTimer.stop();
}

// Acts on the change status in the page's record: 1 shows the preview or moves it, 2 removes it,
// and a missing element removes it too. Any other status leaves the preview as it is.
void TYGPaintForm::DoShowPositionFaks(TYClass_GraphicElementar* Element)
{
    if (!FGraphic || !FGraphic->GraphicPage()) return;
    if (!FPropTarget) FPropTarget.reset(new TGrfSurfacePropTarget(*this));
    TYL_ObjPKoord& p = FGraphic->GraphicPage()->ObjPosPoint;
    TGrfSurfacePropTarget& t = *FPropTarget;
    if (p.ChangeStatus == 2 || !Element) {
        // The request is used up by setting the status back to 0; status 1 is left standing.
        p.ChangeStatus = 0;
        // The flag is tested before it is cleared, so removing a preview that was not shown costs
        // no repaint.
        if (t.PreviewShown) viewport()->update();
        t.PreviewShown = false;
        return;
    }
    if (p.ChangeStatus != 1) return;
    // The values are copied because the paint comes later, when the page's record may already hold
    // others.
    t.PreviewShown = true;
    t.PreviewType = p.ObjPointType;
    t.PreviewX1 = p.NewPointX1;
    t.PreviewY1 = p.NewPointY1;
    t.PreviewX2 = p.NewPointX2;
    t.PreviewY2 = p.NewPointY2;
    viewport()->update();
}

bool TYGPaintForm::HasPositionPreview() const
{
    return FPropTarget && FPropTarget->PreviewShown;
}

// Draws the blink frame and then the position preview over it, both converted with the world of
// the current view, so they follow zoom and scrolling. The painter's state is saved and restored,
// so pen and brush do not leak into the caller's drawing.
void TYGPaintForm::PaintPropertyFeedback(QPainter& Painter)
{
    if (!FPropTarget || !FGraphic) return;
    const TGrfSurfacePropTarget& t = *FPropTarget;
    const TWO_System world = CreateScreenWorld();
    Painter.save();
    if (t.BlinkOn) {
        // The element is resolved again here, since it may have been freed between the last tick
        // and this paint.
        if (TYClass_GraphicElementar* e = BlinkingElement()) {
            // The highlight colour of the surface: a light blue frame.
            Painter.setPen(QPen(QColor(0x60, 0x60, 0xFF), 2));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(WorldRectToScreen(e->Runtime.ExtR));
        }
    }
    if (t.PreviewShown) {
        Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        Painter.setBrush(Qt::NoBrush);
        const QPoint p1(world.ConWX(t.PreviewX1), world.ConWY(t.PreviewY1));
        switch (t.PreviewType) {
        case PPT_Line:
            // For a line the second point is absolute and is converted directly, not added to the
            // first.
            Painter.drawLine(p1, QPoint(world.ConWX(t.PreviewX2), world.ConWY(t.PreviewY2)));
            break;
        case PPT_Circ: {
            // The radius is measured on the screen: with X1 500 and X2 200 it is the distance
            // between the converted positions 700 and 500. The absolute value keeps it positive
            // for a negative X2 or a mirrored axis.
            const int r = std::abs(world.ConWX(t.PreviewX1 + t.PreviewX2) - p1.x());
            Painter.drawEllipse(p1, r, r);
            break;
        }
        default: {
            // Here the second pair is a size: X1 100 and X2 300 put the opposite side at 400.
            const QPoint p2(world.ConWX(t.PreviewX1 + t.PreviewX2), world.ConWY(t.PreviewY1 + t.PreviewY2));
            // Negative sizes or a reversed axis can put the second corner left of or above the
            // first; normalizing swaps the sides so that the rectangle is valid.
            Painter.drawRect(QRect(p1, p2).normalized());
            break;
        }
        }
    }
    Painter.restore();
}
