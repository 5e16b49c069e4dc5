#include "ui/graphics/TGrfPropChange.h"

#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/GrfMessages.h"

#include <cstring>

const char* GrfPropOpName(TGrfPropOp Op)
{
    static const char* const names[] = {
#define GRF_PROP_OP_NAME(Name) #Name,
        GRF_PROP_OPS(GRF_PROP_OP_NAME)
#undef GRF_PROP_OP_NAME
    };
    const auto i = std::size_t(Op);
    return i < std::size(names) ? names[i] : "?";
}

bool GrfObjectIsOrWithin(const TY_Quarvo* Object, const char* ClassName)
{
    for (const TY_Quarvo* o = Object; o; o = o->ParentQuarvo)
        for (const TY_ClassInfo* c = &o->ClassType(); c; c = c->Parent)
            if (std::strcmp(c->Name, ClassName) == 0) return true;
    return false;
}

namespace {

using C = TGrfPropChangeContext;
using Op = TGrfPropOp;

template <class T>
T* SelfOrParent(TY_Quarvo* Object)
{
    return Object ? static_cast<T*>(Object->GetParentClassSelf(T::QClass)) : nullptr;
}

void ModifiedAndChanged(const C& c)
{
    c.Run(Op::SetModified);
    c.Run(Op::SetChanged);
}

// R: the selected element redraws after the change.
void Redraw(const C& c)
{
    c.Run(Op::EmptyUpdateRect);
    c.Run(Op::PropertyChangeRedraw, c.Selected);
    c.Run(Op::RefreshUpdateRect);
    ModifiedAndChanged(c);
}

// F: refresh, flags, and what the window and the report pages need.
void Finish(const C& c)
{
    c.Run(Op::RefreshUpdateRect);
    ModifiedAndChanged(c);
    c.Run(Op::OneObjectKoordMessage);
    c.Run(Op::SetGRLPagesC);
    c.Run(Op::QViewPrepareInternalClasses);
}

// K: recalculate and redraw the selected element.
void Recalculate(const C& c)
{
    c.Run(Op::EmptyUpdateRect);
    c.Run(Op::PropertyChangeCalcDraw, c.Selected);
    Finish(c);
}

// P: the same after the element made its pictures again.
void Pictures(const C& c)
{
    c.Run(Op::EmptyUpdateRect);
    c.Run(Op::PropertyChangeCalcDrawPict, c.Selected);
    Finish(c);
}

// A: the whole document, its errors shown once after the drawing.
void FullRecalculation(const C& c)
{
    c.Run(Op::ClearErrors);
    c.Run(Op::FullReCalculation);
    ModifiedAndChanged(c);
    c.Run(Op::FullRedraw);
    c.Run(Op::ShowErrors);
}

void PictureEffects(const C& c, int Which)
{
    if (!QuarvoCast<TYClass_DrawPicture>(c.Selected)) return;
    c.Run(Op::PictureEffects, c.Selected, Which);
    ModifiedAndChanged(c);
    c.Run(Op::UnionScreenRefresh, c.Selected);
}

void Blink(const C& c)
{
    auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected);
    if (!element) return;
    const int cycles = c.Args.LParam == 0 ? 3 : int(c.Args.LParam);
    if (c.Selected) {
        // Only an element inside the selected group blinks.
        if (QuarvoCast<TYClass_GraphicGroup>(c.Selected) && element != c.Selected &&
            element->HasClassAsParent(c.Selected))
            c.Target.Blink(*element, cycles);
    } else {
        c.Target.Blink(*element, cycles);
    }
}

void GroupObjectsChanged(const C& c)
{
    auto* group = QuarvoCast<TYClass_GraphicGroup>(c.Selected);
    if (!group) return;
    c.Run(Op::GroupObjectsChanged, group);
    if (!c.Target.DocumentIsLayout()) c.Run(Op::SetModified);
    c.Run(Op::SetGRLPagesC);
    c.Target.StoreUndo(group->GetObjName() + QLatin1Char(' '), 1520);
    c.Run(Op::SendNameAndCoords);
    c.Run(Op::RefreshUpdateRect);
}

const TGrfPropChangeTable GeneralTable = {
    {101, {false, Blink}},
    {102,
     {false,
      [](const C& c) {
          if (auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected))
              c.Run(Op::SelectElement, element);
      }}},
    {201, {true, Redraw}},
    {202, {true, Recalculate}},
    {203, {true, Pictures}},
    {204,
     {true,
      [](const C& c) {
          c.Run(Op::RecreatePicturesCalc, c.Selected);
          c.Run(Op::SelectorContentTexts);
          Finish(c);
      }}},
    {205,
     {false,
      [](const C& c) {
          c.Run(Op::EmptyUpdateRect);
          c.Run(Op::SelectorContentTexts);
          Finish(c);
      }}},
    {206,
     {true,
      [](const C& c) {
          c.Run(Op::PropertyChangeScale, c.Selected);
          Finish(c);
          c.Target.Post(grfmsg_RefreshProps, 2);
      }}},
    {207,
     {true,
      [](const C& c) {
          c.Run(Op::PropertyChangeRange, c.Selected);
          Finish(c);
      }}},
    {208,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          c.Run(Op::RefreshSelectedObjName);
      }}},
    {209,
     {true,
      [](const C& c) {
          c.Run(Op::SignChange);
          Redraw(c);
      }}},
    {210,
     {true,
      [](const C& c) {
          if (QuarvoCast<TYClass_DrawLog>(c.Selected) && c.Run(Op::LogSetNewBSWide, c.Selected)) Finish(c);
      }}},
    {211,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawLog>(c.Selected)) return;
          c.Run(Op::LogSwitchDrawType, c.Selected);
          Recalculate(c);
      }}},
    {212,
     {true,
      [](const C& c) {
          if (QuarvoCast<TYClass_DrawWell>(c.Selected) && c.Run(Op::WellSetNewHorScale, c.Selected)) {
              c.Run(Op::RecreatePictures, c.Selected);
              Finish(c);
          }
      }}},
    {213,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawDataSequence>(c.Selected)) return;
          c.Run(Op::DataSeqParamAxisChange, c.Selected);
          Recalculate(c);
      }}},
    {214,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawPicture>(c.Selected)) return;
          c.Run(Op::PictureScaleToPage, c.Selected);
          ModifiedAndChanged(c);
          c.Run(Op::OneObjectKoordMessage);
          c.Run(Op::FullRedraw);
      }}},
    {216, {true, [](const C& c) { PictureEffects(c, 0); }}},
    {217, {true, [](const C& c) { PictureEffects(c, 1); }}},
    {218, {true, [](const C& c) { PictureEffects(c, 2); }}},
    {219, {true, [](const C& c) { PictureEffects(c, 3); }}},
    {220, {true, [](const C& c) { PictureEffects(c, 4); }}},
    {250,
     {true,
      [](const C& c) {
          if (c.Run(Op::ChangeObjKoord, c.Selected)) c.Run(Op::SetChanged);
          c.Target.Post(grfmsg_RefreshProps, 1);
      }}},
    {251,
     {true,
      [](const C& c) {
          c.Run(Op::SetChanged);
          c.Run(Op::FixSelection);
      }}},
    {252,
     {true,
      [](const C& c) {
          c.Run(Op::SetChanged);
          c.Run(Op::UnfixSelection);
      }}},
    {253,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          c.Run(Op::CoordChangedUnknown);
      }}},
    {254,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          if (c.Target.ShowAnchorPoints()) c.Run(Op::FullRedraw);
      }}},
    {255, {true, [](const C& c) { c.Run(Op::ShowPositionFeedback, c.Selected); }}},
    {256, {false, [](const C& c) { c.Run(Op::ArrangeForward); }}},
    {257, {false, [](const C& c) { c.Run(Op::ArrangeBackward); }}},
    {258, {false, [](const C& c) { c.Run(Op::ArrangeLayerForward); }}},
    {259, {false, [](const C& c) { c.Run(Op::ArrangeLayerBackward); }}},
    {260, {false, [](const C& c) { c.Run(Op::CreateGroup); }}},
    {261, {false, [](const C& c) { c.Target.Post(29, 0); }}},
    {262, {false, [](const C& c) { c.Run(Op::JoinGroups); }}},
    {263,
     {false,
      [](const C& c) {
          c.Run(Op::SetNewPage);
          c.Run(Op::ZoomToPage);
          c.Target.StoreUndo(QString(), 1521);
      }}},
    {264, {false, [](const C& c) { c.Run(Op::FixGroup); }}},
    {265, {false, [](const C& c) { c.Run(Op::UnFixGroup); }}},
    {266,
     {false,
      [](const C& c) {
          if (QuarvoCast<TYClass_DrawGraphicLegend>(c.Selected) && c.Run(Op::LegendBreakOff, c.Selected))
              c.Run(Op::RefreshUpdateRect);
      }}},
    {267, {false, [](const C& c) { c.Run(Op::ZoomToLayer); }}},
    {270,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Target.StoreUndo(QString(), 1088);
      }}},
    {271,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Run(Op::RebuildLayerTables);
          c.Run(Op::ClearAllSelectionFlags);
          c.Run(Op::FullRedraw);
          c.Run(Op::SelectionChangedUnknown);
          c.Run(Op::SetGRLPagesC);
          c.Run(Op::ShowActLayer);
          c.Target.StoreUndo(QString(), 3112);
      }}},
    {272,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Run(Op::ShowActLayer);
          c.Target.StoreUndo(QString(), 3113);
      }}},
    {273, {false, [](const C& c) { c.Run(Op::ShowAllLayers); }}},
    {274,
     {false,
      [](const C& c) {
          c.Run(Op::MoveSelectionToTargetLayer);
          c.Run(Op::FullRedraw);
      }}},
    {275, {true, GroupObjectsChanged}},
    {276, {true, GroupObjectsChanged}},
    {277,
     {true,
      [](const C& c) {
          auto* frame = QuarvoCast<TYClass_MObjectFrame>(c.Selected);
          if (!frame) return;
          c.Run(Op::ClearErrors);
          c.Run(Op::MFrameRefresh, frame);
          c.Run(Op::ShowErrors);
          if (!c.Target.DocumentIsLayout()) c.Run(Op::SetModified);
          c.Run(Op::SetGRLPagesC);
          c.Run(Op::SendNameAndCoords);
          c.Run(Op::RefreshUpdateRect);
      }}},
    {278,
     {true,
      [](const C& c) {
          auto* frame = QuarvoCast<TYClass_MObjectFrame>(c.Selected);
          if (!frame) return;
          c.Run(Op::EmptyUpdateRect);
          if (c.Run(Op::MFrameRedrawSequences, frame)) c.Run(Op::RefreshUpdateRect);
      }}},
    {290,
     {false,
      [](const C& c) {
          auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected);
          if (!element) return;
          c.Run(Op::ZoomToElement, element);
          c.Run(Op::ProcessPendingEvents);
          c.Target.PostFrameMessage(yfn_TreeChange, 0);
      }}},
    {291,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {292, {false, FullRecalculation}},
    {293, {false, ModifiedAndChanged}},
    {294,
     {false,
      [](const C& c) {
          auto* group = QuarvoCast<TYClass_GraphicGroup>(c.Selected);
          if (group) {
              if (!c.Run(Op::GroupElevationChange, group)) c.Run(Op::GroupParentUpdateDelete, group);
              c.Run(Op::EmptyUpdateRect);
              c.Run(Op::GroupRedrawAfterChange, group);
              c.Run(Op::RefreshUpdateRect);
          } else {
              c.Run(Op::FullRedraw);
          }
          c.Run(Op::SetModified);
          c.Target.StoreUndo(QString(), 1519);
      }}},
    {295,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Run(Op::FullRedraw);
      }}},
    {299, {false, ModifiedAndChanged}},
    {300,
     {false,
      [](const C& c) {
          if (!QuarvoCast<TYClass_EmbeddedLayout>(c.Args.FrameSelected)) return;
          c.Run(Op::ReloadEmbeddedLayouts);
          FullRecalculation(c);
          c.Target.StoreUndo(QString(), 2004);
          c.Target.Post(grfmsg_RefreshProps, 11);
      }}},
    {301,
     {false,
      [](const C& c) {
          c.Run(Op::ReloadEmbeddedLayouts);
          FullRecalculation(c);
          c.Target.StoreUndo(QString(), 2004);
      }}},
    {304, {false, ModifiedAndChanged}},
    {305, {false, ModifiedAndChanged}},
    {306, {false, ModifiedAndChanged}},
    {371,
     {true,
      [](const C& c) {
          Pictures(c);
          c.Run(Op::TreeReSelectNode, c.Args.FrameSelected);
      }}},
};

void SectionObjects(const C& c, int Flag)
{
    c.Run(Op::SectionObjectsChanged, c.Owner, Flag);
}

const TGrfPropChangeTable SectionTable = {
    {36, {false, [](const C& c) { c.Run(Op::TreeSelectChildNode, c.Owner, int(c.Args.LParam)); }}},
    {225, {false, [](const C& c) { SectionObjects(c, socfl_ScenesChanged); }}},
    {226,
     {false,
      [](const C& c) {
          SectionObjects(c, socfl_ScenesLoaded);
          c.Target.StoreUndo(QString(), 3652);
      }}},
    {227, {false, [](const C& c) { SectionObjects(c, socfl_SceneObjectsChanged); }}},
    {228, {false, [](const C& c) { c.Run(Op::SectionDimensionChanged, c.Owner, socfl_DimensionChanged); }}},
    {229,
     {false,
      [](const C& c) {
          c.Run(Op::SectionBreakOff, c.Owner);
          c.Target.StoreUndo(QString(), 4301);
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {230, {false, [](const C& c) { c.Target.StoreUndo(QString(), 1539); }}},
    {231, {false, [](const C& c) { c.Target.StoreUndo(QString(), 4309); }}},
    {232,
     {false,
      [](const C& c) {
          c.Run(Op::RefreshSectionObjects, c.Owner);
          c.Target.StoreUndo(QString(), 4615);
      }}},
    {256,
     {false,
      [](const C& c) {
          c.Run(Op::SectionArrange, c.Owner, 0);
          c.Run(Op::FullRedraw);
      }}},
    {257,
     {false,
      [](const C& c) {
          c.Run(Op::SectionArrange, c.Owner, 1);
          c.Run(Op::FullRedraw);
      }}},
    {266,
     {false,
      [](const C& c) {
          auto* legend = QuarvoCast<TYClass_DrawGraphicLegend>(c.Args.FrameSelected);
          if (legend && c.Run(Op::LegendBreakOff, legend)) c.Run(Op::RefreshUpdateRect);
      }}},
    {293, {false, ModifiedAndChanged}},
};

// Any other section code of 201 or more goes to the section itself.
void SectionOther(const C& c)
{
    c.Run(Op::EmptyUpdateRect);
    c.Run(Op::SectionPropChange, c.Owner, c.Args.Code);
    ModifiedAndChanged(c);
    c.Run(Op::SetGRLPagesC);
    c.Run(Op::RefreshUpdateRect);
}

void PlanObjects(const C& c, int Flag)
{
    c.Run(Op::CheckSitePlanObjects, c.Owner, Flag);
}

const TGrfPropChangeTable SitePlanTable = {
    {38, {false, [](const C& c) { c.Run(Op::TreeSelectChildNode, c.Owner, int(c.Args.LParam)); }}},
    {201, {false, [](const C& c) { c.Run(Op::SitePlanObjectsProperties, c.Owner); }}},
    {209, {false, [](const C& c) { c.Run(Op::SitePlanObjectsProperties, c.Owner); }}},
    {202, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneProperties); }}},
    {203, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneProperties); }}},
    {235, {false, [](const C& c) { PlanObjects(c, sitecfl_ScaleChanged); }}},
    {236, {false, [](const C& c) { c.Target.StoreUndo(QString(), 1540); }}},
    {237, {false, [](const C& c) { c.Target.StoreUndo(QString(), 4493); }}},
    {238, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneAddDelete); }}},
    {239, {false, [](const C& c) { c.Run(Op::CheckSitePlanPositions, c.Owner, sitecfl_OffsetFrame); }}},
    {240, {false, [](const C& c) { PlanObjects(c, sitecfl_OffsetObjects); }}},
    {241, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneVisibleFlag); }}},
    {242,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanBreakOff, c.Owner);
          c.Target.StoreUndo(QString(), 4489);
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {243, {false, [](const C& c) { PlanObjects(c, sitecfl_CalculationOptions); }}},
    {256,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanArrange, c.Owner, 0);
          c.Run(Op::FullRedraw);
      }}},
    {257,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanArrange, c.Owner, 1);
          c.Run(Op::FullRedraw);
      }}},
    {293, {false, ModifiedAndChanged}},
};

void RunRow(const TGrfPropChangeTable& Table, const C& c, void (*Other)(const C&))
{
    const auto row = Table.find(c.Args.Code);
    if (row == Table.end()) {
        if (Other) Other(c);
        return;
    }
    if (row->second.NeedsSelected && !c.Selected) return;
    row->second.Handle(c);
}

}  // namespace

const TGrfPropChangeTable& GrfGeneralPropTable()
{
    return GeneralTable;
}

const TGrfPropChangeTable& GrfSectionPropTable()
{
    return SectionTable;
}

const TGrfPropChangeTable& GrfSitePlanPropTable()
{
    return SitePlanTable;
}

void GrfDoQPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args)
{
    if (Args.Code == 101 || Args.Code == 102 || !Args.Sender) return;
    Target.Run(TGrfPropOp::QViewDoPropChange, Args.Sender, Args, Args.Code);
    Target.Run(TGrfPropOp::FullRedraw, nullptr, Args, 0);
    if (GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_QVLayout"))
        Target.Run(TGrfPropOp::SetQVCModified, nullptr, Args, 0);
    else
        Target.Run(TGrfPropOp::SetModified, nullptr, Args, 0);
}

void GrfDoPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args)
{
    if (!Args.FrameSelected) return;
    Target.Run(TGrfPropOp::ClearHighlight, nullptr, Args, 0);
    if (GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_QVConfigs") ||
        GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_GraphicQVConfig")) {
        GrfDoQPropChange(Target, Args);
        return;
    }
    struct Bracket {
        IGrfPropChangeTarget& T;
        const TGrfPropChangeArgs& A;
        Bracket(IGrfPropChangeTarget& ATarget, const TGrfPropChangeArgs& AArgs) : T(ATarget), A(AArgs)
        {
            T.Run(TGrfPropOp::BeginScreenDraw, nullptr, A, 0);
        }
        ~Bracket() { T.Run(TGrfPropOp::EndScreenDraw, nullptr, A, 0); }
    } bracket(Target, Args);
    TYClass_GraphicElementar* selected = Target.SelectedElement();
    if (auto* section = SelfOrParent<TYClass_Section>(Args.FrameSelected)) {
        RunRow(SectionTable, C{Target, Args, selected, section}, [](const C& c) {
            if (c.Args.Code >= 201) SectionOther(c);
        });
        Target.Post(grfmsg_RefreshProps, 8);
    } else if (auto* plan = SelfOrParent<TYClass_SitePlan>(Args.FrameSelected)) {
        RunRow(SitePlanTable, C{Target, Args, selected, plan}, nullptr);
        Target.Post(grfmsg_RefreshProps, 9);
    } else {
        RunRow(GeneralTable, C{Target, Args, selected, nullptr}, nullptr);
    }
}
