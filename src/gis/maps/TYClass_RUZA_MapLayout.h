// The map layout of a variable picture that shows a map document: which part
// of the map is shown (the extent with its rounding, the user extent and the
// user centre that follows the host and the frame object), the site-plan
// frames over the map, the legend, the scale bar, the north arrow, the
// portal links of map objects and the overlay manager. The map document's
// map information reads its options through IQuarvoRUZAMapLayout.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"

#include <memory>

class TADC_RUZAMapInfo;
class TYClass_DrawVarPicture;
class TYClass_GraphicElementar;
class TYClass_RUZA_MapLegend;
class TYClass_RUZA_MapNorthArrow;
class TYClass_RUZA_MapScaleBar;
class TYClass_RUZA_OverlayManager;

#define TYClass_RUZA_MapLayoutExtent_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyReal, Real, UserExtentXMin, SetUserExtentXMin, "UserExtentXMin")                  \
    X(VALUE, 2, TY_PropertyReal, Real, UserExtentYMin, SetUserExtentYMin, "UserExtentYMin")                  \
    X(VALUE, 3, TY_PropertyReal, Real, UserExtentXMax, SetUserExtentXMax, "UserExtentXMax")                  \
    X(VALUE, 4, TY_PropertyReal, Real, UserExtentYMax, SetUserExtentYMax, "UserExtentYMax")                  \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseUserExtent, SetUseUserExtent, "UseUserExtent")                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, RoundMapLimits, SetRoundMapLimits, "RoundMapLimits")               \
    X(VALUE, 7, TY_PropertyReal, Real, RoundStep, SetRoundStep, "RoundStep")                                 \
    X(VALUE, 8, TY_PropertyByte, Boolean, KeepScale, SetKeepScale, "KeepScale")                              \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseUserCenter, SetUseUserCenter, "UseUserCenter")                  \
    X(VALUE, 10, TY_PropertyReal, Real, UserCenterXMin, SetUserCenterXMin, "UserCenterXMin")                 \
    X(VALUE, 11, TY_PropertyReal, Real, UserCenterYMin, SetUserCenterYMin, "UserCenterYMin")                 \
    X(VALUE, 12, TY_PropertyReal, Real, UserCenterXMax, SetUserCenterXMax, "UserCenterXMax")                 \
    X(VALUE, 13, TY_PropertyReal, Real, UserCenterYMax, SetUserCenterYMax, "UserCenterYMax")                 \
    X(VALUE, 14, TY_PropertyString, String, XCoordMacro, SetXCoordMacro, "XCoordMacro")                      \
    X(VALUE, 15, TY_PropertyString, String, YCoordMacro, SetYCoordMacro, "YCoordMacro")                      \
    X(VALUE, 16, TY_PropertyString, String, EPSGMacro, SetEPSGMacro, "EPSGMacro")

// The extent rules of a map layout (782).
class TYClass_RUZA_MapLayoutExtent : public TY_Quarvo, public IQuarvoRUZAMapLayoutExtent {
    QUARVO_CLASS(TYClass_RUZA_MapLayoutExtent, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapLayoutExtent)
public:
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10563); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 185; }

    // Idents 1-4 and 10-13, in the order XMin, YMin, XMax, YMax.
    TGisExtent UserExtent() const;
    void SetUserExtent(const TGisExtent& Value);
    TGisExtent UserCenterExtent() const;
    void SetUserCenterExtent(const TGisExtent& Value);

    // The map information of the map shown by the nearest graphic element
    // above (the host picture), or null.
    TADC_RUZAMapInfo* GetRUZAMapInfo() const;
    // The centre of the display extent; 0 without map information.
    double GetCenterX() const;
    double GetCenterY() const;
    double CenterX() const { return GetCenterX(); }
    double CenterY() const { return GetCenterY(); }
    // Shift the user-centre extent so that the display centre moves there.
    void SetCenterX(double Value) override;
    void SetCenterY(double Value) override;
    // The user-centre extent of the layout rectangle at 1:Scale about the
    // current centre. Nothing for 0 or without map information; the page
    // unit is a tenth of a millimetre and the map unit a metre, so a map in
    // a geographic system is refused (2819) and nothing changes.
    void SetCenterScale(double Scale);
    void AdjustUserCenter(const TGisExtent& Extent) override;
    void AdjustUserCenter() override;

    // The step a new extent rounds to, for the symbol of the map's units:
    // whole kilometres for metres, hundredths for degrees; other units keep
    // the stored step.
    static double DefaultRoundStep(const QString& MapUnits, double Stored);
    // A new extent takes the step of its map's units the first time it
    // meets the map (a loaded one keeps its stored step).
    void ApplyMapUnits(const QString& MapUnits);

private:
    bool FStepIsNew = false;
};

#define TYClass_RUZA_MapObjectLink_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, ConnectionLayer, SetConnectionLayer, "ConnectionLayer")           \
    X(CHILD_AT, 2, TYClass_YLConditionLinks, 1, YLConditionLinks, "YLConditionLinks")

// The portal links of the objects of one map layer (1239): the first
// condition link whose record condition holds gives an object's link.
class TYClass_RUZA_MapObjectLink : public TY_Quarvo, public IQuarvoRUZAMapObjectLink {
    QUARVO_CLASS(TYClass_RUZA_MapObjectLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapObjectLink)
public:
    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 249; }

    // The layer names the layout's map left in its run-time information
    // (the list is cleared first; empty without a layout above).
    void GetMapLayerNames(QStringList& List) const;

    const TYClass_TableStructure* SourceLayerTabStruct() const override
    {
        return FSourceLayerTabStruct.get();
    }
    // Takes the structure of the layer's data (freeing the previous one).
    void SetSourceLayerTabStruct(QuarvoPtr<TYClass_TableStructure> Value);

private:
    QuarvoPtr<TYClass_TableStructure> FSourceLayerTabStruct;
};

#define TYClass_RUZA_MapObjectLinks_ITEMS(X) X(COLLECTION, TYClass_RUZA_MapObjectLink, "")

class TYClass_RUZA_MapObjectLinks : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_MapObjectLinks, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapObjectLinks)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 269; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

#define TYClass_RUZA_MapLayout_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_RUZA_MapLayoutExtent, Extent, "Extent")                                              \
    X(CHILD, 2, TYClass_SitePlanFrames, Frames, "Frames")                                                    \
    X(CHILD, 3, TYClass_RUZA_MapLegend, Legend, "Legend")                                                    \
    X(CHILD, 4, TYClass_RUZA_MapScaleBar, ScaleBar, "ScaleBar")                                              \
    X(CHILD, 5, TYClass_RUZA_MapObjectLinks, MapObjectLinks, "MapObjectLinks")                               \
    X(CHILD, 6, TYClass_RUZA_MapNorthArrow, NorthArrow, "NorthArrow")                                        \
    X(CHILD, 7, TYClass_RUZA_OverlayManager, OverlayManager, "OverlayManager")

// The map layout (884).
class TYClass_RUZA_MapLayout : public TY_Quarvo, public IQuarvoRUZAMapLayout {
    QUARVO_CLASS(TYClass_RUZA_MapLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_MapLayout)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 166; }
    void TreeViewUI_CreateChildNodes() override;

    // The object links hold an item and the host (if any) has portal output.
    bool NeedBuildPortalInformation() const;
    TMapRuntimeInformation* MapRuntimeInformation() const { return FRuntime.get(); }
    // The nearest variable picture above, or null.
    TYClass_DrawVarPicture* HostPicture() const;

    bool SCALEBAR_DrawScaleBar() const override;
    bool NORTHARROW_DrawNorthArrow() const override;
    qint16 SCALEBAR_X1() const override;
    qint16 SCALEBAR_Y1() const override;
    qint16 SCALEBAR_WidthPercent() const override;
    bool LEGEND_DrawLegend() const override;
    qint16 LEGEND_X1() const override;
    qint16 LEGEND_Y1() const override;
    qint16 LEGEND_XWide() const override;
    bool EXTENT_UseUserExtent() const override;
    bool EXTENT_UseUserCenter() const override;
    TGisExtent EXTENT_UserExtent() const override;
    TGisExtent EXTENT_UserCenterExtent() const override;
    bool EXTENT_RoundMapLimits() const override;
    double EXTENT_RoundStep() const override;
    TY_Quarvo* MapLayout_Extent() const override;
    TMapRuntimeInformation* MapLayout_RuntimeInformation() const override { return FRuntime.get(); }
    TY_Quarvo* MapLayout_SitePlanFrames() const override;
    TY_Quarvo* MapLayout_NorthArrow() const override;
    TY_Quarvo* MapLayout_ScaleBar() const override;
    TY_Quarvo* MapLayout_Legend() const override;
    TY_Quarvo* MapLayout_OverlayManager() const override;

private:
    std::unique_ptr<TMapRuntimeInformation> FRuntime;
};

// The nearest graphic element above Object (the host of a layout part), or null.
TYClass_GraphicElementar* RUZA_HostElement(const TY_Quarvo* Object);
