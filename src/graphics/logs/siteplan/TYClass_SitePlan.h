// A site plan: locations placed on a graphic page by their map coordinates,
// with the elements of its scenes drawn for each of them and once a map
// frame with border, grid and grid texts. A graphic document owns one master
// site plan and a list of further ones (TYClass_Siteplans).
//
// The extent, the scale and the grid (TYClass_SitePlan_Extent.cpp) work on
// the plain arithmetic of Quarvo_SitePlanExtent.h.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TYClass_ProjectParams.h"
#include "graphics/document/IQuarvoPageScales.h"
#include "graphics/document/element/IQuarvoLegendItemProducer.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/siteplan/Quarvo_SitePlanElementIndex.h"
#include "graphics/logs/siteplan/Quarvo_SitePlanExtent.h"
#include "graphics/logs/siteplan/TYClass_SitePlanObjects.h"
#include "graphics/logs/siteplan/TYClass_SitePlanScenes.h"

#include <QHash>
#include <QRect>
#include <QSet>

class QPainter;
class TQuarvoDC;
class TYClass_Database;
class TYClass_DocumentLinksChangeInfo;
class TYClass_GraphicElementar;
class TYClass_IDList;
class TYClass_QuarvoTree;
class TYClass_Table;
class TYClass_YQResult;

// What changed before the elements of a plan are rebuilt, in this order:
// from sitecfl_AddObjects on every location's elements are made again.
enum TSitePlanChangeFlag {
    sitecfl_SitePlanStart,
    sitecfl_ScaleChanged,
    sitecfl_DeleteObjects,
    sitecfl_AddObjects,
    sitecfl_CoordFrame,
    sitecfl_ChangeHemisphere,
    sitecfl_ChangeMeridian,
    sitecfl_OffsetFrame,
    sitecfl_OffsetObjects,
    sitecfl_SceneVisibleFlag,
    sitecfl_SceneAddDelete,
    sitecfl_SceneProperties,
    sitecfl_CalculationOptions,
};

// The tools of the overview map in the site-plan tool window.
enum class TSitePlanMapToolType { Zeiger, ZoomIn, ZoomOut, Pan };

// A scroll bar of the overview map as plain values.
struct TSitePlanScrollBar {
    qint32 Position = 0;
    qint32 Max = 0;
};

// The processing options of a site plan's parameters: a node of the tree
// that stores nothing.
class TYClass_SiteplanCalculationOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SiteplanCalculationOptions, TY_Quarvo)
    QUARVO_LOG_PARAM_META(1469, 5, 203)
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_SitePlanParams_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyReal, Real, MapScale, SetMapScale, "MapScale")                                    \
    X(VALUE, 2, TY_PropertyReal, Real, Meridian, SetMeridian, "Meridian")                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, RoundMapLimits, SetRoundMapLimits, "RoundMapLimits")               \
    X(VALUE, 4, TY_PropertyReal, Real, RoundStep, SetRoundStep, "RoundStep")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, SouthernHemisphere, SetSouthernHemisphere, "SouthernHemisphere")   \
    X(VALUE, 6, TY_PropertyByte, Boolean, CTPIgnoreLimits, SetCTPIgnoreLimits, "CTPIgnoreLimits")            \
    X(VALUE, 7, TY_PropertyByte, Boolean, CTPIgnoreOverlapping, SetCTPIgnoreOverlapping,                     \
      "CTPIgnoreOverlapping")                                                                                \
    X(VALUE, 8, TY_PropertyWord16, Word16, CTPMaxTickLen, SetCTPMaxTickLen, "CTPMaxTickLen")                 \
    X(VALUE, 9, TY_PropertyByte, Boolean, CTPTickToSymbolCenter, SetCTPTickToSymbolCenter,                   \
      "CTPTickToSymbolCenter")                                                                               \
    X(VALUE, 10, TY_PropertyInt32, Int32, XPosition, SetXPosition, "XPosition")                              \
    X(VALUE, 11, TY_PropertyInt32, Int32, YPosition, SetYPosition, "YPosition")                              \
    X(VALUE, 12, TY_PropertyByte, Boolean, KonfigurePage, SetKonfigurePage, "KonfigurePage")                 \
    X(VALUE, 13, TY_PropertyByte, Boolean, KonfigureProjection, SetKonfigureProjection,                      \
      "KonfigureProjection")                                                                                 \
    X(VALUE, 14, TY_PropertyByte, Boolean, CTPTextAlignToTick, SetCTPTextAlignToTick, "CTPTextAlignToTick")  \
    X(VALUE, 15, TY_PropertyReal, Real, MinRP, SetMinRP, "MinRP")                                            \
    X(VALUE, 16, TY_PropertyReal, Real, MaxRP, SetMaxRP, "MaxRP")                                            \
    X(VALUE, 17, TY_PropertyReal, Real, MinHP, SetMinHP, "MinHP")                                            \
    X(VALUE, 18, TY_PropertyReal, Real, MaxHP, SetMaxHP, "MaxHP")                                            \
    X(VALUE, 19, TY_PropertyReal, Real, CoordFactor, SetCoordFactor, "CoordFactor")                          \
    X(VALUE, 20, TY_PropertyByte, Boolean, DefineMapSize, SetDefineMapSize, "DefineMapSize")                 \
    X(VALUE, 21, TY_PropertyInt32, Int32, MapSizeX, SetMapSizeX, "MapSizeX")                                 \
    X(VALUE, 22, TY_PropertyInt32, Int32, MapSizeY, SetMapSizeY, "MapSizeY")                                 \
    X(VALUE, 23, TY_PropertyByte, Boolean, AutoFrame, SetAutoFrame, "AutoFrame")                             \
    X(VALUE, 24, TY_PropertyString, String, MapScaleConstrains, SetMapScaleConstrains, "MapScaleConstrains") \
    X(VALUE, 25, TY_PropertyString, String, XCoordFieldName, SetXCoordFieldName, "XCoordFieldName")          \
    X(VALUE, 26, TY_PropertyString, String, YCoordFieldName, SetYCoordFieldName, "YCoordFieldName")

class TYClass_SitePlanParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanParams)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // "Scale" (1120) / "Position" (1256).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 185; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The processing options, its only tree child.
    QUARVO_LOG_TREE_RULE()

    TYClass_SiteplanCalculationOptions* SiteplanCalculationOptions() const
    {
        return FSiteplanCalculationOptions.get();
    }
    TSitePlanExtent WantedFrame() const { return {MinRP(), MaxRP(), MinHP(), MaxHP()}; }
    TSitePlanExtent FinalExtent() const { return {FinalMinR, FinalMaxR, FinalMinH, FinalMaxH}; }
    void SetFinalExtent(const TSitePlanExtent& E);

    // ---- Run time ----
    double FinalMinR = 0, FinalMaxR = 0, FinalMinH = 0, FinalMaxH = 0;
    double FitFinalMinR = 0, FitFinalMaxR = 0, FitFinalMinH = 0, FitFinalMaxH = 0, FitStepWide = 0;
    bool FinalValuesFited = false;
    bool QVScaleSetting = false;
    bool QVStartSetting = false;
    // The last extent calculation wanted whole grid steps but the widening
    // found none within its tries: the rounding rule was used instead.
    bool GridFitFailed = false;

private:
    QuarvoPtr<TYClass_SiteplanCalculationOptions> FSiteplanCalculationOptions;
};

// What a site plan's page becomes (the document's page fitting applies it:
// the size rounded up to a standard format).
struct TSitePlanPageSetup {
    bool SetPageSize = false;
    qint32 PageWidth = 0, PageHeight = 0;
    bool SetProjection = false;
    qint32 PaperX = 0, PaperY = 0;
    double WorldX = 0, WorldY = 0;
    double ScaleX = 0, ScaleY = 0;
};

#define TYClass_SitePlan_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_SitePlanObjects, SitePlanObjects, "SitePlanObjects")                                 \
    X(CHILD, 2, TYClass_ProjectList, ProjectList, "ProjectList")                                             \
    X(CHILD, 3, TYClass_SitePlanParams, SitePlanParams, "SitePlanParams")                                    \
    X(CHILD, 4, TYClass_SitePlanScenes, SitePlanScenes, "SitePlanScenes")                                    \
    X(VALUE, 5, TY_PropertyString, String, SitePlanName, SetSitePlanName, "SitePlanName")                    \
    X(VALUE, 6, TY_PropertyByte, Boolean, UseInLayoutOverview, SetUseInLayoutOverview,                       \
      "UseInLayoutOverview")                                                                                 \
    X(CHILD, 7, TYClass_LegendItems, LegendItems, "LegendItems")

class TYClass_SitePlan : public TY_Quarvo,
                         public IQuarvoSceneProducer,
                         public IQuarvoLegendItemProducer,
                         public IQuarvoSitePlanScale {
    QUARVO_CLASS(TYClass_SitePlan, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlan)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // A plan of a layout overview is stored without its objects and project
    // list; they are back after the store, also when it failed.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    // SitePlanName, else "Site plan" (2397).
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetSitePlanName(AName); }
    qint32 GetImageIndex() const override { return 94; }
    // Never copied as a class.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Only while the work runs: objects, parameters, scenes.
    QUARVO_LOG_TREE_RULE()
    // The copy in a site-plan list moves by 100 right and down.
    void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) override;

    // ---- IQuarvoSceneProducer ----
    // A new scene has no layer yet: it gets one (CheckSitePlanLayers).
    void SceneAdded(TY_Quarvo& Scene) override;
    // The scene set removes the scene itself; taking its elements and layer
    // off the graphic belongs to the work on the plan.
    void BeforeDeleteScene(TY_Quarvo& Scene, bool& ItemRemoved) override;
    // ---- IQuarvoLegendItemProducer ----
    TYClass_LegendItems* GetLegendItems() override { return LegendItems(); }
    // ---- IQuarvoSitePlanScale ----
    double MapScale() const override { return SitePlanParams()->MapScale(); }

    // The general-data field names of the object types of the first
    // project's database; nothing without project or such a database.
    void GetGenDataFieldNames(QStringList& List) const;
    // The macro editor's tree: the object-type parameters of that database
    // with all head tables. Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // ---- The work (TYClass_SitePlan_Work.cpp) ----
    // Starts or stops the work: on start every scene gets its layer, the
    // locations without data are loaded and all elements are made.
    void SitePlanStartStop();
    // Reads the location's register entry and data from its project's
    // database. Null without an owning graphic or for a location the
    // register does not know; errors of the load pass on, and nothing of
    // the location stays.
    TYClass_SitePlanObject* AddSitePlanObject(const TYClass_ProjectParams& ProjectParams, qint32 LocationID);
    // Loads every location that has no data yet (progress "Loading
    // objects", cancel stops); the failures of single locations are raised
    // together at the end. A location is read only when its project is in
    // its database's project list (the user's rights).
    void LoadMissingObjectData();
    // Names and coordinates from the loaded data.
    void RefreshDataFromLocation(TYClass_SitePlanObject& Object);
    // Inside the final extent (edges included): the page position follows;
    // otherwise, or when it cannot be computed, the location is outside.
    bool CheckObjectInFinalPlan(TYClass_SitePlanObject& Object) const;
    void CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag);
    void CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag);
    // After the scenes' settings changed: the elements of the locations in
    // the plan made again and placed again.
    void CheckSitePlanObjectsProperties();
    void CheckRemoveSceneGraphicObjects(TYClass_SitePlanObject& Object);
    // The map frames built again on their layers, then the location
    // scenes' layers brought to the front in scene order.
    void CheckSitePlanSceneElements();
    // The elements of the location on the scenes' layers, by kind and
    // layer; from the graphic each time, so that an element the user
    // deleted is never touched.
    std::vector<TYClass_GraphicElementar*> LocationElements(const TYClass_SitePlanObject& Object) const;
    // Deletes the elements of the location scenes and frees all locations
    // and projects.
    void ClearSitePlanContent();
    // Only a plan with UseInLayoutOverview: its content replaced by the
    // result's locations, the frame set to them and the elements made.
    void ObjectsFromLayoutOverview(const TYClass_YQResult& Result);
    // The records' locations (fields "PRJ_ID" and "LOCID") added; a table
    // without those fields changes nothing.
    void ObjectsFromTable(TYClass_Database& Database, const TYClass_Table& Table);
    void SetSitePlanPosition(qint32 NewX, qint32 NewY);
    // The layers of all scenes and their elements go before the plan does.
    void BeforeDelete();

    // ---- Small operations ----
    bool CanBreakoff() const;
    // The GraphicLayerID of every scene that has one.
    void GetLayerNumbers(TYClass_IDList& List) const;
    TYClass_SitePlanObject* ReturnBrg(const QString& ProjectID, qint32 LocationID) const
    {
        return SitePlanObjects()->ReturnBrg(ProjectID, LocationID);
    }
    TYClass_SitePlanObject* FirstInRect(const QPoint& Point, qint32 W, int& Index) const
    {
        return SitePlanObjects()->FirstInRect(Point, W, Index);
    }
    TYClass_SitePlanScene* AddScene(const QString& AName, TYL_OType AType)
    {
        return SitePlanScenes()->AddScene(AName, AType);
    }
    static TYL_OType SceneType(const TYClass_SitePlanScene& Scene) { return Scene.SceneType(); }
    // The GraphicLayerID values of all scenes joined by ",".
    QString GetLayersIDs() const;
    void ResetLayerIDs();
    // Only while the work runs and with an owning graphic: the scene (null:
    // every scene) gets a site-plan layer named "<plan>: <scene>"; a layer
    // it has already is renamed.
    void CheckSitePlanLayers(TYClass_SitePlanScene* Scene);
    void CheckSceneLayer(TYClass_SitePlanScene& Scene) { CheckSitePlanLayers(&Scene); }
    bool HasAnstrichScene() const { return SitePlanScenes()->HasAnstrichScene(); }
    qint32 MinGridStepCount() const { return SitePlanScenes()->MinGridStepCount(); }
    // Every location's calculated coordinates: the stored ones moved into
    // the Gauss-Krueger strip of Meridian, or a copy of them with Meridian 0
    // (also for coordinates that are no numbers); the extent follows.
    void TransGauss();
    // Both project IDs given: every project entry and location of the old
    // project takes the new one (the entries as the destination database
    // holds that project; its errors pass on). Otherwise every project entry
    // takes the new database name.
    void ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info);
    // The plan's own graphic is a layout and the plan fills from its query.
    bool IsLayoutOverviewPlan() const;
    // Not inside a site-plan list.
    bool IsMasterSitePlan() const;

    // ---- Extent, scale and grid (TYClass_SitePlan_Extent.cpp) ----
    // The bound of the grid-fit widening: w grows from 1.1 by 0.1 per try.
    static constexpr int kMaxGridFitTries = 1000;
    void CalculateFinalExtent();
    double CalculateMinScale(double MinX, double MaxX, double MinY, double MaxY) const;
    void FitToMapSize();
    void CalculateAutoScale();
    void FrameChanged();
    void SetFrameToObjectMax();
    void CalcPlanSize();
    // Only the master plan of its graphic, and only while none of the
    // graphic's listed plans has locations.
    bool AllowPreparePage() const;
    // What the page becomes for this plan with its KonfigurePage and
    // KonfigureProjection, whether it may prepare the page or not.
    TSitePlanPageSetup PageSetup() const;
    // When allowed, the graphic fits its page to its master plan
    // (SITEPLAN_FitPage); whether the page changed.
    bool PreparePage();
    // False (nothing changed) for V <= 0 or no number.
    bool SetQVCMapScale(double V);
    void SetQVCMapStart(double MinX, double MinY);
    // False (the corners stay square) while the extent is fitted to whole
    // grid steps: AutoFrame, DefineMapSize, both map sizes and a grid step
    // count above 0.
    bool AllowRoundCorners() const;

    // ---- The overview map (TYClass_SitePlan_Map.cpp) ----
    // Box is the paint box's size; VX, VY the scroll offsets added to every
    // map position (minus the scroll bars' positions).
    void ClearMap(QPainter& Painter, const QSize& Box) const;
    // The area around the final and the objects' extent, MapScreenScale,
    // both extents (the final one red), the grid with PrevShowGitt, and
    // every location's MapPapX, MapPapY.
    void DrawMapFrame(QPainter& Painter, const QSize& Box, qint32 VX, qint32 VY);
    // The locations inside the box as small circles, red those Selected
    // (indices of the objects), with PrevShowNames their long names.
    void DrawMapObjects(QPainter& Painter, const QSize& Box, qint32 VX, qint32 VY,
                        const QSet<int>& Selected = {}) const;
    // ZoomIn doubles MapScaleFactor up to 128, ZoomOut halves it down to 1;
    // the bars move so that Point keeps its place. The pointer and the pan
    // tool do not zoom.
    void MapZoom(TSitePlanMapToolType Tool, const QPoint& Point, TSitePlanScrollBar& Horizontal,
                 TSitePlanScrollBar& Vertical);
    static constexpr qint32 kMaxMapScaleFactor = 128;

    // ---- Quick view (TYClass_SitePlan_QuickView.cpp) ----
    // The plan's scale configuration (class 1076: 1 MapScale, 2 MinX,
    // 3 MinY), which the document hands its master plan with the action of
    // the change: 245 resets the quick-view settings, 246 sets the start
    // corner, any other the scale. Only the master plan with
    // UseInLayoutOverview handles it; it fills the class with the fit step
    // too (its start step).
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config);
    bool QView_PrepareConfigClass(TY_Quarvo* Config);
    void QView_DoPropChange(TY_Quarvo* Config, quint16 Action);
    bool QView_HandlesScale() const;
    // After a grid fit or a scale the quick view set: the handling plan
    // asks its document to fill the quick view's class anew.
    void QView_ParametersChanged();

    // ---- Run time ----
    bool PrevShowGitt = false;
    bool PrevShowNames = true;
    double PlanLR = 0, PlanHR = 0;
    qint32 PlanLCMM = 0, PlanHCMM = 0;
    qint32 MaxScOffX = 0, MaxScOffY = 0;
    double MapScreenScale = 1.0;
    qint32 MapScaleFactor = 1;
    qint32 MapScrollX = 0, MapScrollY = 0;
    bool WorkStarted = false;
    QRect ToolScreenRect;

private:
    void RebuildObjectElements(TYClass_SitePlanObject& Object, TQuarvoDC& CalcDC,
                               const TSitePlanElementIndex& Index);
    void RemoveObjectElements(TYClass_SitePlanObject& Object, const TSitePlanElementIndex& Index);
    void PlaceObjects();
    void RebuildSymbolLegend();
    // The layers of the visible and hidden location scenes that have one.
    QSet<qint32> LocationSceneLayers() const;
    TSitePlanElementIndex ElementIndex() const;
    // One grid fit of the final extent; true when it covers the wanted frame.
    bool TryGridFit(double PaperStep, qint32 Nx, qint32 Ny, double& Step);
    void ApplyRoundingRule();

    QuarvoPtr<TY_Object> FSavedObjects;
    QuarvoPtr<TY_Object> FSavedProjectList;
    int FSavedObjectsAt = -1;
    int FSavedProjectListAt = -1;
};

#define TYClass_Siteplans_ITEMS(X) X(COLLECTION, TYClass_SitePlan, "Siteplans")

class TYClass_Siteplans : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Siteplans, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Siteplans)
public:
    void InitProperties() override;
    // "Site plans" (4571).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 94; }
    // Add, Duplicate and Delete; one at a time.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Only the list's own plans.
    bool EnableDeleteCollectionItem(TY_Quarvo* Item) override;
    // A plan with locations goes only when the user says Yes (1732; 4572,
    // 4573, 4574); no dialogs installed counts as No.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    // A plan's scene layers and their elements go with it.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    std::vector<TYClass_SitePlan*> Siteplans() const;
    // What the tree and list show: the master plan of the owning graphic
    // first (when there is one), then the list's own plans, with the sort
    // positions 1, 2, 3, ...
    struct TListedPlan {
        TYClass_SitePlan* Plan;
        qint32 SortPosition;
    };
    std::vector<TListedPlan> ListedPlans() const;
    // The tree follows ListedPlans: the master plan is the graphic's child,
    // and only here does the user reach its parts.
    QUARVO_LOG_TREE_RULE()
};
