// What a property change code does on the editing surface. A frame has
// already written its value into the model; the code says what must follow:
// recalculate, redraw, record an undo step, tell the window. The codes are
// three tables (the general one, the cross sections' and the site plans'),
// each a map from code to row, so that a code nobody handles does nothing.
//
// The tables speak to the surface and its document only through
// IGrfPropChangeTarget: each row is a short list of named operations, which
// the surface runs on its document and a test records.
#pragma once

#include <QString>
#include <QtGlobal>

#include <unordered_map>

class TY_Quarvo;
class TYClass_GraphicElementar;

// The operations of the tables. Object is the element, group, section or
// plan the operation is for (none: the document), Param a flag or
// direction. Those marked "?" answer whether something changed.
#define GRF_PROP_OPS(X)                                                                                      \
    X(ClearHighlight)                                                                                        \
    X(BeginScreenDraw)                                                                                       \
    X(EndScreenDraw)                                                                                         \
    X(EmptyUpdateRect)                                                                                       \
    X(RefreshUpdateRect)                                                                                     \
    X(SetModified)                                                                                           \
    X(SetChanged)                                                                                            \
    X(SetQVCModified)                                                                                        \
    X(FullRedraw)                                                                                            \
    X(PropertyChangeRedraw)                                                                                  \
    X(PropertyChangeCalcDraw)                                                                                \
    X(PropertyChangeCalcDrawPict)                                                                            \
    X(RecreatePicturesCalc)                                                                                  \
    X(SelectorContentTexts)                                                                                  \
    X(OneObjectKoordMessage)                                                                                 \
    X(SetGRLPagesC)                                                                                          \
    X(QViewPrepareInternalClasses)                                                                           \
    X(PropertyChangeScale)                                                                                   \
    X(PropertyChangeRange)                                                                                   \
    X(RefreshSelectedObjName)                                                                                \
    X(SignChange)                                                                                            \
    X(LogSetNewBSWide) /* ? */                                                                               \
    X(LogSwitchDrawType)                                                                                     \
    X(WellSetNewHorScale) /* ? the old area joins the update rectangle */                                    \
    X(RecreatePictures)                                                                                      \
    X(DataSeqParamAxisChange)                                                                                \
    X(PictureScaleToPage)                                                                                    \
    X(PictureEffects) /* Param: 0 all, 1 shadow, 2 colouring, 3 vignette, 4 transparency */                  \
    X(UnionScreenRefresh)                                                                                    \
    X(ChangeObjKoord) /* ? */                                                                                \
    X(FixSelection)                                                                                          \
    X(UnfixSelection)                                                                                        \
    X(CoordChangedUnknown)                                                                                   \
    X(ShowPositionFeedback)                                                                                  \
    X(ArrangeForward)                                                                                        \
    X(ArrangeBackward)                                                                                       \
    X(ArrangeLayerForward)                                                                                   \
    X(ArrangeLayerBackward)                                                                                  \
    X(CreateGroup)                                                                                           \
    X(JoinGroups)                                                                                            \
    X(SetNewPage)                                                                                            \
    X(ZoomToPage)                                                                                            \
    X(FixGroup)                                                                                              \
    X(UnFixGroup)                                                                                            \
    X(LegendBreakOff) /* ? */                                                                                \
    X(ZoomToLayer)                                                                                           \
    X(RebuildLayerTables)                                                                                    \
    X(ClearAllSelectionFlags)                                                                                \
    X(SelectionChangedUnknown)                                                                               \
    X(ShowActLayer)                                                                                          \
    X(ShowAllLayers)                                                                                         \
    X(MoveSelectionToTargetLayer)                                                                            \
    X(GroupObjectsChanged)                                                                                   \
    X(SendNameAndCoords)                                                                                     \
    X(ClearErrors)                                                                                           \
    X(ShowErrors)                                                                                            \
    X(FullReCalculation)                                                                                     \
    X(MFrameRefresh)                                                                                         \
    X(MFrameRedrawSequences) /* ? */                                                                         \
    X(ZoomToElement)                                                                                         \
    X(ProcessPendingEvents)                                                                                  \
    X(GroupElevationChange) /* ? */                                                                          \
    X(GroupParentUpdateDelete)                                                                               \
    X(GroupRedrawAfterChange)                                                                                \
    X(ReloadEmbeddedLayouts)                                                                                 \
    X(TreeReSelectNode)                                                                                      \
    X(TreeSelectChildNode) /* Object's child by Param */                                                     \
    X(SelectElement)                                                                                         \
    X(QViewDoPropChange)                                                                                     \
    X(SectionObjectsChanged) /* Param: the change flag */                                                    \
    X(SectionDimensionChanged)                                                                               \
    X(SectionBreakOff)                                                                                       \
    X(RefreshSectionObjects)                                                                                 \
    X(SectionArrange)    /* Param: 0 forward, 1 backward */                                                  \
    X(SectionPropChange) /* Param: the code */                                                               \
    X(SitePlanObjectsProperties)                                                                             \
    X(CheckSitePlanObjects) /* Param: the change flag */                                                     \
    X(CheckSitePlanPositions)                                                                                \
    X(SitePlanBreakOff)                                                                                      \
    X(SitePlanArrange)

enum class TGrfPropOp : quint8 {
#define GRF_PROP_OP_ENUM(Name) Name,
    GRF_PROP_OPS(GRF_PROP_OP_ENUM)
#undef GRF_PROP_OP_ENUM
};
const char* GrfPropOpName(TGrfPropOp Op);

// One change as the window hands it over.
struct TGrfPropChangeArgs {
    TY_Quarvo* FrameSelected = nullptr;  // the object of the tree's selected node
    TY_Quarvo* Sender = nullptr;         // the object the frame edits
    qint64 LParam = 0;
    int Code = 0;
};

class IGrfPropChangeTarget {
public:
    virtual ~IGrfPropChangeTarget() = default;
    // The document's selected element, or none.
    virtual TYClass_GraphicElementar* SelectedElement() const = 0;
    // Runs the operation; the operations marked "?" answer whether anything
    // changed, every other answers true.
    virtual bool Run(TGrfPropOp Op, TY_Quarvo* Object, const TGrfPropChangeArgs& Args, int Param) = 0;
    // An undo step named Prefix followed by the resource text.
    virtual void StoreUndo(const QString& Prefix, quint32 TextID) = 0;
    // A "Quarvo-MYY" message to the window.
    virtual void Post(qint32 Code, qint64 Value) = 0;
    // A "Quarvo-YClassPropertyChange" message of that kind to the window.
    virtual void PostFrameMessage(int Kind, qint64 Value) = 0;
    virtual void Blink(TYClass_GraphicElementar& Element, int Cycles) = 0;
    // The editor option "ShowAnchorPoint".
    virtual bool ShowAnchorPoints() const = 0;
    virtual bool DocumentIsLayout() const = 0;
};

// The class tests the tables need that this library does not define: a
// class named so at or above Object (the quick-view classes come later).
bool GrfObjectIsOrWithin(const TY_Quarvo* Object, const char* ClassName);

// The dispatcher: highlight off; the quick-view branch; else the section,
// site-plan or general table inside the screen-draw bracket.
void GrfDoPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args);
void GrfDoQPropChange(IGrfPropChangeTarget& Target, const TGrfPropChangeArgs& Args);

// The tables, for their tests: a row that needs a selected element does
// nothing without one.
struct TGrfPropChangeContext {
    IGrfPropChangeTarget& Target;
    const TGrfPropChangeArgs& Args;
    TYClass_GraphicElementar* Selected;
    TY_Quarvo* Owner;  // the section or plan of the two extra tables
    bool Run(TGrfPropOp Op, TY_Quarvo* Object = nullptr, int Param = 0) const
    {
        return Target.Run(Op, Object, Args, Param);
    }
};
struct TGrfPropChangeRow {
    bool NeedsSelected;
    void (*Handle)(const TGrfPropChangeContext& C);
};
using TGrfPropChangeTable = std::unordered_map<int, TGrfPropChangeRow>;
const TGrfPropChangeTable& GrfGeneralPropTable();
const TGrfPropChangeTable& GrfSectionPropTable();
const TGrfPropChangeTable& GrfSitePlanPropTable();
