/*
 * Turns a numeric property-change code into an ordered series of operations on an
 * IGrfPropChangeTarget. GrfDoPropChange is the entry point: it looks at where the frame's selected
 * object sits in the parent chain and picks the section, site plan or general table, while
 * query-view configuration objects go to GrfDoQPropChange instead. RunRow then finds the row for
 * the code and calls its handler with a context holding the target, the arguments, the selected
 * element and the owning section or plan. Handlers keep no state of their own, so the order of
 * their Run, Post and StoreUndo calls is their whole behaviour. The small helpers at the top are
 * the sequences that many rows share.
 */
#include "ui/graphics/TGrfPropChange.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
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

// Gives the text of an operation, built from the GRF_PROP_OPS list by stringizing each entry. The
// enumerator's value is used as the index, so the list order must agree with the enumerator
// values.
const char* GrfPropOpName(TGrfPropOp Op)
{
    static const char* const names[] = {
#define GRF_PROP_OP_NAME(Name) #Name,
        GRF_PROP_OPS(GRF_PROP_OP_NAME)
#undef GRF_PROP_OP_NAME
    };
    // The conversion to an unsigned type makes one upper-bound test enough: a negative value
    // becomes a huge index and yields "?" like any other value past the end.
    const auto i = std::size_t(Op);
    return i < std::size(names) ? names[i] : "?";
}

// Walks outward from the object through ParentQuarvo and, at each object, up its class chain. A
// match can therefore be the object itself, a container of it, or a class derived from the named
// one. The name must match exactly, case included, and a null object gives false.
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

// Finds the nearest T among the object and its parents through GetParentClassSelf. The static_cast
// relies on the lookup having been made with T::QClass, so the class asked for and the class cast
// to must stay the same T. A null object gives null.
template <class T>
T* SelfOrParent(TY_Quarvo* Object)
{
    return Object ? static_cast<T*>(Object->GetParentClassSelf(T::QClass)) : nullptr;
}

// Raises both flags together. Some handlers set only one of the two on purpose of their sequence,
// so this is not interchangeable with a single SetModified or SetChanged.
void ModifiedAndChanged(const C& c)
{
    c.Run(Op::SetModified);
    c.Run(Op::SetChanged);
}

// R: the selected element redraws after the change.
void Redraw(const C& c)
{
    // The update rectangle is emptied before the drawing step and refreshed after it, so the
    // refresh belongs to this change and not to an earlier one. Recalculate and Pictures keep the
    // same order.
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
    // Errors are cleared before the recalculation so that ShowErrors at the end reports just what
    // this run produced.
    c.Run(Op::ClearErrors);
    c.Run(Op::FullReCalculation);
    ModifiedAndChanged(c);
    c.Run(Op::FullRedraw);
    c.Run(Op::ShowErrors);
}

// Serves five rows of the general table, which differ only in Which: 0 for effects, 1 shadow, 2
// colouring, 3 vignette and 4 transparency. A selected element that is not a picture leaves
// everything untouched, flags included.
void PictureEffects(const C& c, int Which)
{
    if (!QuarvoCast<TYClass_DrawPicture>(c.Selected)) return;
    c.Run(Op::PictureEffects, c.Selected, Which);
    ModifiedAndChanged(c);
    c.Run(Op::UnionScreenRefresh, c.Selected);
}

// Works on the element picked in the frame, not on the selected one. With no selection any graphic
// element blinks; with a selection it must lie inside a selected group and not be that group
// itself.
void Blink(const C& c)
{
    auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected);
    if (!element) return;
    // Zero stands for the default of 3 cycles; any other value is used as given, so an LParam of 5
    // blinks five cycles.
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
    // A layout document does not get the modified flag here; the page, undo and coordinate steps
    // below run for both kinds of document.
    if (!c.Target.DocumentIsLayout()) c.Run(Op::SetModified);
    c.Run(Op::SetGRLPagesC);
    // The undo text is the group's name with a trailing space, so a group named "A" is stored as
    // "A " together with text number 1520.
    c.Target.StoreUndo(group->GetObjName() + QLatin1Char(' '), 1520);
    c.Run(Op::SendNameAndCoords);
    c.Run(Op::RefreshUpdateRect);
}

// Maps each code to a flag and a handler, for objects outside sections and site plans. The flag
// set to true makes RunRow skip the row when no element is selected, so those handlers may use
// c.Selected without a null test. Handlers with false must cope with a missing selection
// themselves.
const TGrfPropChangeTable GeneralTable = {
    {GrfChange::TreeNodeChanged, {false, Blink}},
    {GrfChange::TreeNodeDoubleClicked,
     {false,
      [](const C& c) {
          if (auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected))
              c.Run(Op::SelectElement, element);
      }}},
    {GrfChange::Redraw, {true, Redraw}},
    {GrfChange::Recalculate, {true, Recalculate}},
    {GrfChange::RecalculatePictures, {true, Pictures}},
    {GrfChange::RecalculatePicturesAndSelectors,
     {true,
      [](const C& c) {
          // Pictures are recreated before the selector texts are updated, and Finish refreshes
          // once for both steps.
          c.Run(Op::RecreatePicturesCalc, c.Selected);
          c.Run(Op::SelectorContentTexts);
          Finish(c);
      }}},
    {GrfChange::SelectorContents,
     {false,
      [](const C& c) {
          c.Run(Op::EmptyUpdateRect);
          c.Run(Op::SelectorContentTexts);
          Finish(c);
      }}},
    {GrfChange::Scale,
     {true,
      [](const C& c) {
          c.Run(Op::PropertyChangeScale, c.Selected);
          Finish(c);
          // Posted after Finish, so the property refresh is requested once the new scale has been
          // applied and the flags are set.
          c.Target.Post(grfmsg_RefreshProps, 2);
      }}},
    {GrfChange::Range,
     {true,
      [](const C& c) {
          c.Run(Op::PropertyChangeRange, c.Selected);
          Finish(c);
      }}},
    {GrfChange::Name,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          // The name is refreshed after the flags; nothing is recalculated or redrawn for a
          // rename.
          c.Run(Op::RefreshSelectedObjName);
      }}},
    {GrfChange::Sign,
     {true,
      [](const C& c) {
          // The sign change has to run before Redraw, which otherwise would draw the element in
          // its former state.
          c.Run(Op::SignChange);
          Redraw(c);
      }}},
    {GrfChange::LogBoreholeWidth,
     {true,
      [](const C& c) {
          // The && order matters: the operation runs only for a log, and Finish only when the
          // operation reports success. A false result leaves the flags and the window as they
          // were.
          if (QuarvoCast<TYClass_DrawLog>(c.Selected) && c.Run(Op::LogSetNewBSWide, c.Selected)) Finish(c);
      }}},
    {GrfChange::LogDrawType,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawLog>(c.Selected)) return;
          c.Run(Op::LogSwitchDrawType, c.Selected);
          Recalculate(c);
      }}},
    {GrfChange::WellHorizontalScale,
     {true,
      [](const C& c) {
          // Pictures are made again only after the new scale was accepted, and before Finish
          // refreshes the window. When the operation returns false neither step happens.
          if (QuarvoCast<TYClass_DrawWell>(c.Selected) && c.Run(Op::WellSetNewHorScale, c.Selected)) {
              c.Run(Op::RecreatePictures, c.Selected);
              Finish(c);
          }
      }}},
    {GrfChange::DataSequenceAxis,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawDataSequence>(c.Selected)) return;
          c.Run(Op::DataSeqParamAxisChange, c.Selected);
          Recalculate(c);
      }}},
    {GrfChange::PictureScaleToPage,
     {true,
      [](const C& c) {
          if (!QuarvoCast<TYClass_DrawPicture>(c.Selected)) return;
          c.Run(Op::PictureScaleToPage, c.Selected);
          ModifiedAndChanged(c);
          c.Run(Op::OneObjectKoordMessage);
          // Scaling to the page ends in a full redraw, so this handler needs none of the update
          // rectangle steps.
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::PictureEffects, {true, [](const C& c) { PictureEffects(c, 0); }}},
    {GrfChange::PictureShadow, {true, [](const C& c) { PictureEffects(c, 1); }}},
    {GrfChange::PictureColouring, {true, [](const C& c) { PictureEffects(c, 2); }}},
    {GrfChange::PictureVignette, {true, [](const C& c) { PictureEffects(c, 3); }}},
    {GrfChange::PictureTransparency, {true, [](const C& c) { PictureEffects(c, 4); }}},
    {GrfChange::Coordinates,
     {true,
      [](const C& c) {
          // The changed flag depends on ChangeObjKoord reporting a change, but the property
          // refresh below is posted either way, so the display is brought in line even when the
          // coordinates were not taken over.
          if (c.Run(Op::ChangeObjKoord, c.Selected)) c.Run(Op::SetChanged);
          c.Target.Post(grfmsg_RefreshProps, 1);
      }}},
    {GrfChange::FixSelection,
     {true,
      [](const C& c) {
          c.Run(Op::SetChanged);
          c.Run(Op::FixSelection);
      }}},
    {GrfChange::UnfixSelection,
     {true,
      [](const C& c) {
          c.Run(Op::SetChanged);
          c.Run(Op::UnfixSelection);
      }}},
    {GrfChange::CoordinatesUnknown,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          c.Run(Op::CoordChangedUnknown);
      }}},
    {GrfChange::AnchorPoints,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          // The flags are always set, while the full redraw is spent only when anchor points are
          // being shown.
          if (c.Target.ShowAnchorPoints()) c.Run(Op::FullRedraw);
      }}},
    {GrfChange::PositionFeedback, {true, [](const C& c) { c.Run(Op::ShowPositionFeedback, c.Selected); }}},
    {GrfChange::ArrangeForward, {false, [](const C& c) { c.Run(Op::ArrangeForward); }}},
    {GrfChange::ArrangeBackward, {false, [](const C& c) { c.Run(Op::ArrangeBackward); }}},
    {GrfChange::ArrangeLayerForward, {false, [](const C& c) { c.Run(Op::ArrangeLayerForward); }}},
    {GrfChange::ArrangeLayerBackward, {false, [](const C& c) { c.Run(Op::ArrangeLayerBackward); }}},
    {GrfChange::CreateGroup, {false, [](const C& c) { c.Run(Op::CreateGroup); }}},
    {GrfChange::DestroyGroup, {false, [](const C& c) { c.Target.Post(29, 0); }}},
    {GrfChange::JoinGroups, {false, [](const C& c) { c.Run(Op::JoinGroups); }}},
    {GrfChange::NewPage,
     {false,
      [](const C& c) {
          // The page is set before the zoom to it, and the undo step is stored last.
          c.Run(Op::SetNewPage);
          c.Run(Op::ZoomToPage);
          c.Target.StoreUndo(QString(), 1521);
      }}},
    {GrfChange::FixGroup, {false, [](const C& c) { c.Run(Op::FixGroup); }}},
    {GrfChange::UnfixGroup, {false, [](const C& c) { c.Run(Op::UnFixGroup); }}},
    {GrfChange::LegendBreakOff,
     {false,
      [](const C& c) {
          if (QuarvoCast<TYClass_DrawGraphicLegend>(c.Selected) && c.Run(Op::LegendBreakOff, c.Selected))
              c.Run(Op::RefreshUpdateRect);
      }}},
    {GrfChange::ZoomToLayer, {false, [](const C& c) { c.Run(Op::ZoomToLayer); }}},
    {GrfChange::NewLayer,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Target.StoreUndo(QString(), 1088);
      }}},
    {GrfChange::Layers,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          // The layer tables are rebuilt before the redraw, and the selection flags are cleared
          // before SelectionChangedUnknown announces the change. The undo step comes last, when
          // all of this is done.
          c.Run(Op::RebuildLayerTables);
          c.Run(Op::ClearAllSelectionFlags);
          c.Run(Op::FullRedraw);
          c.Run(Op::SelectionChangedUnknown);
          c.Run(Op::SetGRLPagesC);
          c.Run(Op::ShowActLayer);
          c.Target.StoreUndo(QString(), 3112);
      }}},
    {GrfChange::LayerRenamed,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Run(Op::ShowActLayer);
          c.Target.StoreUndo(QString(), 3113);
      }}},
    {GrfChange::ShowAllLayers, {false, [](const C& c) { c.Run(Op::ShowAllLayers); }}},
    {GrfChange::MoveSelectionToLayer,
     {false,
      [](const C& c) {
          c.Run(Op::MoveSelectionToTargetLayer);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::GroupObjects, {true, GroupObjectsChanged}},
    {GrfChange::FrameObjects, {true, GroupObjectsChanged}},
    {GrfChange::MObjectFrameRefresh,
     {true,
      [](const C& c) {
          auto* frame = QuarvoCast<TYClass_MObjectFrame>(c.Selected);
          if (!frame) return;
          c.Run(Op::ClearErrors);
          // ClearErrors and ShowErrors enclose the frame refresh, so the errors shown come from
          // this refresh alone.
          c.Run(Op::MFrameRefresh, frame);
          c.Run(Op::ShowErrors);
          if (!c.Target.DocumentIsLayout()) c.Run(Op::SetModified);
          c.Run(Op::SetGRLPagesC);
          c.Run(Op::SendNameAndCoords);
          c.Run(Op::RefreshUpdateRect);
      }}},
    {GrfChange::MObjectFrameSequences,
     {true,
      [](const C& c) {
          auto* frame = QuarvoCast<TYClass_MObjectFrame>(c.Selected);
          if (!frame) return;
          c.Run(Op::EmptyUpdateRect);
          // The window is refreshed only if the sequences were redrawn. No flag is set, so this
          // row does not mark the document as modified.
          if (c.Run(Op::MFrameRedrawSequences, frame)) c.Run(Op::RefreshUpdateRect);
      }}},
    {GrfChange::ZoomToElement,
     {false,
      [](const C& c) {
          auto* element = QuarvoCast<TYClass_GraphicElementar>(c.Args.FrameSelected);
          if (!element) return;
          c.Run(Op::ZoomToElement, element);
          // Events still waiting are processed after the zoom and before the tree change is posted
          // to the frame.
          c.Run(Op::ProcessPendingEvents);
          c.Target.PostFrameMessage(yfn_TreeChange, 0);
      }}},
    {GrfChange::RedrawAll,
     {false,
      [](const C& c) {
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::FullRecalculation, {false, FullRecalculation}},
    {GrfChange::Modified, {false, ModifiedAndChanged}},
    {GrfChange::GroupElementsDeleted,
     {false,
      [](const C& c) {
          auto* group = QuarvoCast<TYClass_GraphicGroup>(c.Selected);
          if (group) {
              // The parent update is the fallback for when GroupElevationChange returns false;
              // when it returns true the parent step is skipped.
              if (!c.Run(Op::GroupElevationChange, group)) c.Run(Op::GroupParentUpdateDelete, group);
              c.Run(Op::EmptyUpdateRect);
              c.Run(Op::GroupRedrawAfterChange, group);
              c.Run(Op::RefreshUpdateRect);
          } else {
              // Without a selected group there is no single element to redraw, so the whole view
              // is drawn. Both branches then set the modified flag and store the undo step.
              c.Run(Op::FullRedraw);
          }
          c.Run(Op::SetModified);
          c.Target.StoreUndo(QString(), 1519);
      }}},
    {GrfChange::ModifiedRedraw,
     {false,
      [](const C& c) {
          c.Run(Op::SetModified);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::PortalSettings, {false, ModifiedAndChanged}},
    {GrfChange::EmbeddedLayout,
     {false,
      [](const C& c) {
          if (!QuarvoCast<TYClass_EmbeddedLayout>(c.Args.FrameSelected)) return;
          // The layouts are reloaded before the full recalculation, which then works with the new
          // contents. The undo step follows the recalculation.
          c.Run(Op::ReloadEmbeddedLayouts);
          FullRecalculation(c);
          c.Target.StoreUndo(QString(), 2004);
          c.Target.Post(grfmsg_RefreshProps, 11);
      }}},
    {GrfChange::EmbeddedLayouts,
     {false,
      [](const C& c) {
          c.Run(Op::ReloadEmbeddedLayouts);
          FullRecalculation(c);
          c.Target.StoreUndo(QString(), 2004);
      }}},
    {GrfChange::QueryName, {false, ModifiedAndChanged}},
    {GrfChange::QuerySettings, {false, ModifiedAndChanged}},
    {GrfChange::QueryFields, {false, ModifiedAndChanged}},
    {GrfChange::PicturesAndTreeNode,
     {true,
      [](const C& c) {
          Pictures(c);
          // The node is selected again from the frame's object, while Pictures above works on the
          // selected element; the two need not be the same object.
          c.Run(Op::TreeReSelectNode, c.Args.FrameSelected);
      }}},
};

// Passes the owning section and one socfl_ flag, so the rows using it differ only in which flag
// tells the section what changed.
void SectionObjects(const C& c, int Flag)
{
    c.Run(Op::SectionObjectsChanged, c.Owner, Flag);
}

// Rows for objects in a section. They act on c.Owner or on the frame's object and none requires a
// selected element. It mixes GrfSectionChange and GrfChange codes as keys, so a new code must not
// share its value with one already present.
const TGrfPropChangeTable SectionTable = {
    {GrfSectionChange::SelectChild,
     {false, [](const C& c) { c.Run(Op::TreeSelectChildNode, c.Owner, int(c.Args.LParam)); }}},
    {GrfSectionChange::ScenesChanged, {false, [](const C& c) { SectionObjects(c, socfl_ScenesChanged); }}},
    {GrfSectionChange::ScenesLoaded,
     {false,
      [](const C& c) {
          SectionObjects(c, socfl_ScenesLoaded);
          c.Target.StoreUndo(QString(), 3652);
      }}},
    {GrfSectionChange::SceneObjectsChanged,
     {false, [](const C& c) { SectionObjects(c, socfl_SceneObjectsChanged); }}},
    {GrfSectionChange::DimensionChanged,
     {false, [](const C& c) { c.Run(Op::SectionDimensionChanged, c.Owner, socfl_DimensionChanged); }}},
    {GrfSectionChange::BreakOff,
     {false,
      [](const C& c) {
          c.Run(Op::SectionBreakOff, c.Owner);
          // The undo step is stored right after the break-off and before the flags and the redraw;
          // the site plan's break-off keeps the same order.
          c.Target.StoreUndo(QString(), 4301);
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {GrfSectionChange::Construction, {false, [](const C& c) { c.Target.StoreUndo(QString(), 1539); }}},
    {GrfSectionChange::Finished, {false, [](const C& c) { c.Target.StoreUndo(QString(), 4309); }}},
    {GrfSectionChange::RefreshObjects,
     {false,
      [](const C& c) {
          c.Run(Op::RefreshSectionObjects, c.Owner);
          c.Target.StoreUndo(QString(), 4615);
      }}},
    {GrfChange::ArrangeForward,
     {false,
      [](const C& c) {
          // The last argument gives the direction, 0 for forward and 1 for backward, as in the
          // site plan rows.
          c.Run(Op::SectionArrange, c.Owner, 0);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::ArrangeBackward,
     {false,
      [](const C& c) {
          c.Run(Op::SectionArrange, c.Owner, 1);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::LegendBreakOff,
     {false,
      [](const C& c) {
          // Takes the legend from the frame's selected object, unlike the general row of the same
          // code, which uses the selected element.
          auto* legend = QuarvoCast<TYClass_DrawGraphicLegend>(c.Args.FrameSelected);
          if (legend && c.Run(Op::LegendBreakOff, legend)) c.Run(Op::RefreshUpdateRect);
      }}},
    {GrfChange::Modified, {false, ModifiedAndChanged}},
};

// Any other section code from the first element code (Redraw) on goes to
// the section itself.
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

// Rows for objects in a site plan, again without need of a selected element. Redraw and Sign share
// one operation, and Recalculate and RecalculatePictures share one flag. A code missing here runs
// no handler, since this table is used without a fallback.
const TGrfPropChangeTable SitePlanTable = {
    {GrfSitePlanChange::SelectChild,
     {false, [](const C& c) { c.Run(Op::TreeSelectChildNode, c.Owner, int(c.Args.LParam)); }}},
    {GrfChange::Redraw, {false, [](const C& c) { c.Run(Op::SitePlanObjectsProperties, c.Owner); }}},
    {GrfChange::Sign, {false, [](const C& c) { c.Run(Op::SitePlanObjectsProperties, c.Owner); }}},
    {GrfChange::Recalculate, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneProperties); }}},
    {GrfChange::RecalculatePictures, {false, [](const C& c) { PlanObjects(c, sitecfl_SceneProperties); }}},
    {GrfSitePlanChange::ScaleChanged, {false, [](const C& c) { PlanObjects(c, sitecfl_ScaleChanged); }}},
    {GrfSitePlanChange::Construction, {false, [](const C& c) { c.Target.StoreUndo(QString(), 1540); }}},
    {GrfSitePlanChange::Finished, {false, [](const C& c) { c.Target.StoreUndo(QString(), 4493); }}},
    {GrfSitePlanChange::ScenesAddedOrDeleted,
     {false, [](const C& c) { PlanObjects(c, sitecfl_SceneAddDelete); }}},
    {GrfSitePlanChange::FrameOffset,
     {false, [](const C& c) { c.Run(Op::CheckSitePlanPositions, c.Owner, sitecfl_OffsetFrame); }}},
    {GrfSitePlanChange::ObjectsOffset, {false, [](const C& c) { PlanObjects(c, sitecfl_OffsetObjects); }}},
    {GrfSitePlanChange::SceneVisibility,
     {false, [](const C& c) { PlanObjects(c, sitecfl_SceneVisibleFlag); }}},
    {GrfSitePlanChange::BreakOff,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanBreakOff, c.Owner);
          c.Target.StoreUndo(QString(), 4489);
          ModifiedAndChanged(c);
          c.Run(Op::FullRedraw);
      }}},
    {GrfSitePlanChange::CalculationOptions,
     {false, [](const C& c) { PlanObjects(c, sitecfl_CalculationOptions); }}},
    {GrfChange::ArrangeForward,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanArrange, c.Owner, 0);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::ArrangeBackward,
     {false,
      [](const C& c) {
          c.Run(Op::SitePlanArrange, c.Owner, 1);
          c.Run(Op::FullRedraw);
      }}},
    {GrfChange::Modified, {false, ModifiedAndChanged}},
};

// Looks up the code and calls its handler. Other, which may be null, is called only when there is
// no row; a row skipped for want of a selection ends here without reaching it. Other is a plain
// function pointer, so a lambda passed for it cannot capture and must take all it needs from the
// context.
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

// Hands the change to the sender, redraws everything and marks either the query-view configuration
// or the document as modified. Tree node events and calls without a sender do nothing, so merely
// moving through the tree sets no flag.
void GrfDoQPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args)
{
    if (Args.Code == GrfChange::TreeNodeChanged || Args.Code == GrfChange::TreeNodeDoubleClicked ||
        !Args.Sender)
        return;
    Target.Run(TGrfPropOp::QViewDoPropChange, Args.Sender, Args, Args.Code);
    Target.Run(TGrfPropOp::FullRedraw, nullptr, Args, 0);
    // Objects in a TYClass_QVLayout set the configuration's own flag; anything else, a null frame
    // object included, sets the document's.
    if (GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_QVLayout"))
        Target.Run(TGrfPropOp::SetQVCModified, nullptr, Args, 0);
    else
        Target.Run(TGrfPropOp::SetModified, nullptr, Args, 0);
}

void GrfDoPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args)
{
    // Without a selected object in the frame nothing runs at all, not even the clearing of the
    // highlight.
    if (!Args.FrameSelected) return;
    Target.Run(TGrfPropOp::ClearHighlight, nullptr, Args, 0);
    // This test precedes the screen drawing bracket, so the query-view path runs without
    // BeginScreenDraw and EndScreenDraw.
    if (GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_QVConfigs") ||
        GrfObjectIsOrWithin(Args.FrameSelected, "TYClass_GraphicQVConfig")) {
        GrfDoQPropChange(Target, Args);
        return;
    }
    // Pairs BeginScreenDraw with EndScreenDraw by scope. The destructor runs however the function
    // is left, so a handler that returns early cannot leave the drawing open. It holds references,
    // so target and arguments must outlive it, which they do as parameters of this function.
    struct Bracket {
        IGrfPropChangeTarget& T;
        const TGrfPropChangeArgs& A;
        Bracket(IGrfPropChangeTarget& ATarget, const TGrfPropChangeArgs& AArgs) : T(ATarget), A(AArgs)
        {
            T.Run(TGrfPropOp::BeginScreenDraw, nullptr, A, 0);
        }
        ~Bracket() { T.Run(TGrfPropOp::EndScreenDraw, nullptr, A, 0); }
    } bracket(Target, Args);
    // Read once after the highlight is cleared and passed on in the context; it may be null, which
    // RunRow checks for the rows that need it.
    TYClass_GraphicElementar* selected = Target.SelectedElement();
    // Sections are tested before site plans, so an object with both among its parents is handled
    // as part of the section.
    if (auto* section = SelfOrParent<TYClass_Section>(Args.FrameSelected)) {
        RunRow(SectionTable, C{Target, Args, selected, section}, [](const C& c) {
            // Codes below Redraw that have no row are dropped here; from Redraw on they go to the
            // section.
            if (c.Args.Code >= GrfChange::Redraw) SectionOther(c);
        });
        // Posted whether or not a row was found, and still inside the drawing bracket, which
        // closes when the function ends. Site plans do the same with 9, while general changes post
        // only from their own handlers.
        Target.Post(grfmsg_RefreshProps, 8);
    } else if (auto* plan = SelfOrParent<TYClass_SitePlan>(Args.FrameSelected)) {
        RunRow(SitePlanTable, C{Target, Args, selected, plan}, nullptr);
        Target.Post(grfmsg_RefreshProps, 9);
    } else {
        RunRow(GeneralTable, C{Target, Args, selected, nullptr}, nullptr);
    }
}
