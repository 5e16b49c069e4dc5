// The change codes of the graphics. A property frame that has written its
// value into the model tells the graphic window what must follow
// (PropertyChange of the frame); the window's tables act on the code
// (ui/graphics/TGrfPropChange.cpp), and a cross section, a site plan and the
// quick view take codes of their own. The numbers are the values the frames
// post and the window's message codes carry: each family is one enum, and a
// number means one thing in every family that knows it (the cross sections'
// and site plans' tables take the general codes of the same number for
// their own objects).
#pragma once

#include <QtGlobal>

// The general codes: the window's general table.
namespace GrfChange {
enum TCode : quint16 {
    // The property tree's node changed (its element blinks) or was double
    // clicked (its element becomes the selection); the window sends these.
    TreeNodeChanged = 101,
    TreeNodeDoubleClicked = 102,
    // The selected element redraws; is calculated and redrawn; the same
    // after it made its pictures again; and the texts that show quick-view
    // selectors build theirs anew.
    Redraw = 201,
    Recalculate = 202,
    RecalculatePictures = 203,
    RecalculatePicturesAndSelectors = 204,
    SelectorContents = 205,
    // The selected element's scale or range changed.
    Scale = 206,
    Range = 207,
    // An object's name changed.
    Name = 208,
    // The selected element's sign changed.
    Sign = 209,
    // A log column's borehole width, a log's kind of drawing, a well's
    // horizontal scale, a data sequence's parameter axis.
    LogBoreholeWidth = 210,
    LogDrawType = 211,
    WellHorizontalScale = 212,
    DataSequenceAxis = 213,
    // A picture fitted to the page; its effects (all, shadow, colouring,
    // vignette, transparency).
    PictureScaleToPage = 214,
    PictureEffects = 216,
    PictureShadow = 217,
    PictureColouring = 218,
    PictureVignette = 219,
    PictureTransparency = 220,
    // The position panel's typed coordinates; the selection fixed or loose;
    // coordinates changed somewhere; the anchor points shown or hidden; the
    // position feedback of the selected element.
    Coordinates = 250,
    FixSelection = 251,
    UnfixSelection = 252,
    CoordinatesUnknown = 253,
    AnchorPoints = 254,
    PositionFeedback = 255,
    // The drawing order and the grouping commands.
    ArrangeForward = 256,
    ArrangeBackward = 257,
    ArrangeLayerForward = 258,
    ArrangeLayerBackward = 259,
    CreateGroup = 260,
    DestroyGroup = 261,
    JoinGroups = 262,
    // The page's size or layout changed.
    NewPage = 263,
    FixGroup = 264,
    UnfixGroup = 265,
    // A legend becomes the plain elements it draws.
    LegendBreakOff = 266,
    // The layers: zoomed to one, a new layer, the layers changed, a layer
    // renamed, all shown, the selection moved to the target layer.
    ZoomToLayer = 267,
    NewLayer = 270,
    Layers = 271,
    LayerRenamed = 272,
    ShowAllLayers = 273,
    MoveSelectionToLayer = 274,
    // A group's or an object frame's objects changed; a multi-object frame
    // refreshes its data or redraws its data sequences.
    GroupObjects = 275,
    FrameObjects = 276,
    MObjectFrameRefresh = 277,
    MObjectFrameSequences = 278,
    // The view zooms to the tree node's element.
    ZoomToElement = 290,
    // The document is drawn anew; calculated and drawn anew; changed.
    RedrawAll = 291,
    FullRecalculation = 292,
    Modified = 293,
    // Elements of a group were deleted (its elevation follows).
    GroupElementsDeleted = 294,
    // The document changed and is drawn anew (the window's caption follows).
    ModifiedRedraw = 295,
    // The portal settings changed.
    PortalSettings = 299,
    // A layout snippet changed; the snippets are loaded anew.
    EmbeddedLayout = 300,
    EmbeddedLayouts = 301,
    // A sub-query's name; a query's settings; a sub-query's type, macros
    // and fields.
    QueryName = 304,
    QuerySettings = 305,
    QueryFields = 306,
    // The selected element made its pictures again and its node is
    // selected anew.
    PicturesAndTreeNode = 371,
};
}  // namespace GrfChange

// A cross section's codes (the window's section table; a code of 201 or more
// that it does not know goes to the section itself).
namespace GrfSectionChange {
enum TCode : quint16 {
    // The property tree moves to the section's child node of that index.
    SelectChild = 36,
    ScenesChanged = 225,
    ScenesLoaded = 226,
    SceneObjectsChanged = 227,
    DimensionChanged = 228,
    BreakOff = 229,
    // Undo steps: the construction, the finish.
    Construction = 230,
    Finished = 231,
    RefreshObjects = 232,
};
}  // namespace GrfSectionChange

// A site plan's codes (the window's site-plan table).
namespace GrfSitePlanChange {
enum TCode : quint16 {
    // The property tree moves to the plan's child node of that index.
    SelectChild = 38,
    ScaleChanged = 235,
    // Undo steps: the construction, the finish.
    Construction = 236,
    Finished = 237,
    ScenesAddedOrDeleted = 238,
    FrameOffset = 239,
    ObjectsOffset = 240,
    SceneVisibility = 241,
    BreakOff = 242,
    CalculationOptions = 243,
};
}  // namespace GrfSitePlanChange

// The quick view's codes: its site-plan scale setting (the plan takes
// them) and the layout page of the quick view (the window takes them).
namespace GrfQuickViewChange {
enum TCode : quint16 {
    SitePlanScale = 244,
    SitePlanScaleReset = 245,
    SitePlanStart = 246,
    // The objects of the layout: bound again from the first, bound again;
    // its data sequences redrawn; printed; its work saved; the favoured
    // layouts built again.
    ObjectsFromStart = 280,
    Objects = 281,
    RedrawSequences = 282,
    Print = 283,
    SaveWork = 284,
    FavouredLayouts = 285,
    // A map tool's print layout: printed, taken into the editor.
    MapLayoutPrint = 286,
    MapLayoutEdit = 287,
};
}  // namespace GrfQuickViewChange
