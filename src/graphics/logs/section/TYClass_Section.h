// A cross section: the logs of several locations side by side along a line
// drawn through them. The section holds the line, the locations with their
// coordinates and positions on the line, the parameters, the projects the
// locations come from, the scenes drawn at every location and the legend
// items of the drawn elements. A graphic document owns one master section
// and a list of further ones (TYClass_Sections).
//
// The geometry (TYClass_Section_Geometry.cpp) works on the plain functions
// of Quarvo_SectionGeometry.h; the coordinates and the locations
// (TYClass_Section_Locations.cpp) and the line files
// (TYClass_Section_Line.cpp) are beside it.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/document/element/IQuarvoLegendItemProducer.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/Quarvo_LogParams.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/section/Quarvo_SectionGeometry.h"
#include "graphics/logs/section/TYClass_SectionObjects.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>
#include <vector>

class QObject;
class QPainter;
class TYClass_GraphicElementar;
class IQuarvoGraphic;
class TLTO_CalculatedLocTypeVars;

class TYClass_DocumentLinksChangeInfo;
class TYClass_World3DObjects;
class TYClass_WorldPoints3D;
class TYClass_IDList;
class TYClass_LoadedQuarvoObject;
class TYClass_PolyPoints;
class TYClass_ProjectionParams;
class TYClass_YQQuery;
class TYClass_YQResultObject;

// The message texts of the section that the message table adds.
inline constexpr quint16 kSectionTooManyScenesText = 20980;
inline constexpr quint16 kSectionLineTruncatedText = 20981;
inline constexpr quint16 kSectionCoordinatesNotConvertedText = 20982;
inline constexpr quint16 kSectionCoordinatesNotReadText = 20983;
// "A referenced object in the cross-section could not be loaded. ..."
inline constexpr quint16 kSectionObjectNotLoadedText = 4300;

// The finish dialog: the owner window, the section, whether the user may
// choose the link mode, and the link mode (in and out); false cancels.
class TYClass_Section;
using TFinishSectionDialog =
    std::function<bool(QObject* Owner, TYClass_Section& Section, bool MayChoose, bool& LinkToObjects)>;

// A scroll bar of the overview map's window, as plain values.
struct TSectionMapScroll {
    qint32 Position = 0;
    qint32 Maximum = 0;
};

#define TYClass_Section_ITEMS(X)                                                                             \
    X(CHILD, 1, TYClass_SectionObjects, SectionObjects, "SectionObjects")                                    \
    X(CHILD, 2, TYClass_ProjectList, ProjectList, "ProjectList")                                             \
    X(CHILD, 3, TYClass_SectionParams, SectionParams, "SectionParams")                                       \
    X(CHILD, 4, TYClass_SectionPoints, SectionPoints, "SectionPoints")                                       \
    X(CHILD, 5, TYClass_SectionScenes, SectionScenes, "SectionScenes")                                       \
    X(VALUE, 6, TY_PropertyString, String, SectionName, SetSectionName, "SectionName")                       \
    X(CHILD, 7, TYClass_LegendItems, LegendItems, "LegendItems")

class TYClass_Section : public TY_Quarvo, public IQuarvoSceneProducer, public IQuarvoLegendItemProducer {
    QUARVO_CLASS(TYClass_Section, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Section)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The default scenes when there are none; the placed objects counted.
    void AfterCreateOrLoad() override;
    void InitHelp() override { SetHelpClassID(7393); }
    // The section name, else "Cross-section" (2382).
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetSectionName(AName); }
    qint32 GetImageIndex() const override { return 167; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Only while the work runs: objects, points, parameters, scenes.
    QUARVO_LOG_TREE_RULE()
    // The copy of a section in a section list moves by 100 both ways, its
    // objects lose their layers; then the work starts on it.
    void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) override;
    // A deleted scene's ID leaves every object.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    // ---- IQuarvoSceneProducer ----
    void SceneAdded(TY_Quarvo& Scene) override { InitNewScene(Scene); }
    void BeforeDeleteScene(TY_Quarvo& Scene, bool& ItemRemoved) override
    {
        BeforeDeleteCollectionItem(&Scene, ItemRemoved);
    }
    // ---- IQuarvoLegendItemProducer ----
    TYClass_LegendItems* GetLegendItems() override { return LegendItems(); }

    // ---- Scenes and small operations ----
    // Gives the scene the lowest free ID and adds it to every object. Raises
    // kSectionTooManyScenesText when all 50 IDs are in use (nothing changed).
    void InitNewScene(TY_Quarvo& Scene);
    void SetFullSceneUsing();
    void RemoveUnusedSceneIDs();
    bool RequiresObjectLink() const;
    // Not inside a section list.
    bool IsMasterSection() const;
    bool CanBreakoff() const;
    void GetLayerNumbers(TYClass_IDList& List) const;
    bool FindSectionSceneName(qint32 ElementLayer, qint32 SceneID, QString& Name) const;
    // The general-data field names of the object types of the first
    // project's database; nothing without projects or without a database
    // of that name.
    void GetGenDataFieldNames(QStringList& List) const;

    // ---- Coordinates (TYClass_Section_Locations.cpp) ----
    void TransformObjectCoordinates(TYClass_SectionObject& Object);
    // Stores the values and recalculates; true when X or Y changed.
    bool SetObjectCoordinates(TYClass_SectionObject& Object, double X, double Y, double ZCoordB,
                              double ZCoordE, quint32 EPSG);
    // After a change of mode or EPSG: every object recalculated, the points
    // linked to directly placed objects follow. A pair that cannot be
    // converted stays; their lines are shown once afterwards.
    void TransformCoordinates();
    // Null when the register record has no coordinates.
    TYClass_SectionObject* AddSectionObject(const TYClass_ProjectParams& ProjectParams, qint32 LocationID,
                                            const QString& LongName, const TObjectLOCRegistry& Register);
    // Null when the location is in the section already or its project is
    // not in the query's result; the database's errors pass on.
    TYClass_SectionObject* AddQueryResult(const TYClass_YQQuery& Query, const TYClass_YQResultObject& Object);
    // Unplaced objects read their coordinates again; one that cannot be
    // read keeps its old ones, and the lines of all such are shown once.
    void RefreshSectionObjects();
    void ObjectDataLoaded(TYClass_SectionObject& Object, TYClass_LoadedQuarvoObject& Loaded);
    // The location's elevation plus the value of the general-data field
    // CalculateAbsoluteVar when that reads as a number.
    double GetObjectElevation(TYClass_LoadedQuarvoObject& Loaded) const;
    void ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info);

    // ---- The line (TYClass_Section_Line.cpp) ----
    void ClearSchnittLine();
    // Without a line: one through the objects that have coordinates, in the
    // order of their places along the direction from the first to the last,
    // from Beyond metres before the first to Beyond metres past the last;
    // each object stands on it (placed directly). False when a line is there
    // or fewer than two objects have places apart.
    bool LineThroughObjects(double Beyond);
    // The first polyline's vertices (world coordinates) become the line.
    void LoadSectionLine(const TY_Quarvo& Polylines);
    // Through the graphic's ungenerate import; nothing without it.
    void LoadSectionLine(const QString& FileName);
    // Running number, X, Y, station in hundredths, then "END"; nothing
    // without points.
    void SaveSectionLineAsUngenerateTin(const QString& FileName);

    // ---- Geometry (TYClass_Section_Geometry.cpp) ----
    // The effective positions of the points.
    std::vector<TSectionXY> EffectiveLine() const;
    void CalcSectionPointsDistance();
    bool CheckVerticalIntersection(TYClass_SectionObject& Object);
    bool CheckProjectedObjects();
    double GetObjectStation(const TYClass_SectionObject& Object);
    // Needs the graphic's page; OK false when the point does not project.
    qint32 CalculatePaperX(double WorldX, double WorldY, bool& OK);
    bool LoadTin(const TYClass_ProjectionParams& ProjectionParams, const std::vector<TSectionXYZ>& Points3D,
                 TYClass_PolyPoints& PolyPoints);
    bool LoadTin(const TYClass_ProjectionParams& ProjectionParams, const TYClass_WorldPoints3D& Points3D,
                 TYClass_PolyPoints& PolyPoints);
    bool CalcWorldVertex(double PX, double PY, double& X, double& Y, double& Z) const;
    // The section graphic's lines and polylines (of more than one vertex)
    // in world coordinates with their attributes; nothing with fewer than
    // two line points.
    void Create3DObjects(const TY_Quarvo& GraphicElements, TYClass_World3DObjects& Objects3D);

    // ---- The section page (TYClass_Section_Page.cpp) ----
    // CheckSectionObjects, then SectionDimensionChanged; the locations that
    // could not be loaded are raised once at the end, each with 4300.
    void SectionObjectsChanged(TSectionObjectsChangeFlag Flag);
    // Rebuilds the objects' layers, frames and elements. A location that
    // cannot be loaded keeps an empty frame and the others are built; the
    // lines of all of them are raised once at the end.
    void CheckSectionObjects(TSectionObjectsChangeFlag Flag);
    // Stations, the stable sort by them, the horizontal positions.
    void CalcObjectStations();
    void CheckObjectLayer(TYClass_SectionObject& Object);
    void CheckSectionLayerNames();
    void CheckRemoveGraphicObjects(TYClass_SectionObject& Object);
    // The object's frame, its location and its scene elements. A location
    // that cannot be loaded (gone, deleted, or of a project its database's
    // project list does not show this user) raises with the line 4300; the
    // frame stays, emptied of its elements.
    void BuildObjectGraphic(TYClass_SectionObject& Object, TSectionObjectsChangeFlag Flag);
    void SectionDimensionChanged(TSectionObjectsChangeFlag Flag);
    void ArrangeSection();
    // Missing elevations (9999, and values that are no number) become the
    // mean of the others.
    void CalcAverageElevation();
    void CalcElevationRange();
    void PlaceSectionObject(TYClass_SectionObject& Object);
    void ArrangeGroundLevelLines();
    void ArrangeObjectInfos();
    // The distance ruler's calculated variables of the object at list
    // position Index: 74 the station difference and 78 the distance to the
    // next placed object (empty for the last), 80 the projection distance
    // (empty for an object that is not projected).
    void ObjectInfoVariables(int Index, TLTO_CalculatedLocTypeVars& Vars) const;
    void ArrangeHorScales();
    void ArrangeLegends();
    void CollectLegendItems();
    // Only the master section, and only while no section of the graphic's
    // list has placed objects; true without a graphic.
    bool AllowPreparePage() const;
    // The scene applies to the object (its user scenes, the left and right
    // object's scenes; a single placed object takes both).
    bool SceneAppliesTo(const TYClass_SectionScene& Scene, const TYClass_SectionObject& Object) const;
    // The scene's element in the object's frame, or null.
    TYClass_GraphicElementar* FindObjectSceneElement(const TYClass_SectionObject& Object,
                                                     const TYClass_SectionScene& Scene) const;
    // The element of a section-wide scene: that of the last usable object
    // whose frame holds it; null when none does.
    TYClass_GraphicElementar* FindSceneElement(const TYClass_SectionScene& Scene,
                                               TYClass_SectionObject** Owner = nullptr) const;
    // Runs the rebuilds asked for in RequestedRebuilds, in order.
    void RunRequestedRebuilds();

    // ---- The work cycle (TYClass_Section_Work.cpp) ----
    void SectionStart();
    void SectionStop(const TFinishSectionDialog& Dialog, QObject* Owner);
    bool MustShowFinishSectionDialog() const;
    // False when the dialog was cancelled.
    bool FinishSection(bool UserCall, const TFinishSectionDialog& Dialog, QObject* Owner);
    // A changed setting of a scene (Sender or one of its children).
    void SectionPropChange(TY_Quarvo* Sender, quint16 Action);
    void ApplySceneChange(TYClass_SectionScene& Scene, quint16 Action);
    void BreakOffLegendScene(TYClass_SectionScene& Scene);
    // 0 when the parameters were filled from the leftmost log of the page
    // (the frame whose log stands leftmost);
    // 1 without elements, page or frame, 2 without elevation, 3 without log,
    // 4 when the frame's location is not in the section.
    qint32 SectionProjectionOK(TYClass_ProjectionParams& ProjectionParams);

    // ---- The overview map (TYClass_Section_Map.cpp) ----
    void CalcMap();
    void CalcMapObjectsCoords(double Scale, double MaxY, double MinY, double MinX);
    void ClearMap(QPainter& Painter, QSize Box);
    void DrawMapFrame(qint32 VX, qint32 VY, QPainter& Painter, QSize Box);
    // Selected: the objects the window's object list has selected.
    void DrawMapObjects(qint32 VX, qint32 VY, QPainter& Painter, QSize Box,
                        const QSet<const TYClass_SectionObject*>& Selected = {});
    void DrawMapObjectsLine(qint32 VX, qint32 VY, QPainter& Painter, QSize Box);
    void MapZoom(quint16 Action, QPoint MapPoint, TSectionMapScroll& Horizontal, TSectionMapScroll& Vertical);
    QPoint ClientMousePosToMap(QPoint ClientPoint, const TSectionMapScroll& Horizontal,
                               const TSectionMapScroll& Vertical) const;
    // BoxOnScreen: the box's client area in screen coordinates.
    bool CheckMouseWheel(QRect BoxOnScreen, quint16 Action, TSectionMapScroll& Vertical,
                         TSectionMapScroll& Horizontal, QPoint MouseOnScreen);

    // What the section asks of its page building (the rebuild of its
    // elements and the recalculation of its dimension), in order; the
    // page building takes them.
    std::vector<TSectionObjectsChangeFlag> RequestedRebuilds;
    void RequestRebuild(TSectionObjectsChangeFlag Flag) { RequestedRebuilds.push_back(Flag); }

    // ---- Run time ----
    double MinSectionXCoord = 0, MaxSectionXCoord = 0, MinSectionYCoord = 0, MaxSectionYCoord = 0;
    double FMaxExtend = 0;
    double MaxElevation = 0, MinElevation = 0, LowElevation = 0;
    qint32 SchnittLCMM = 0, SchnittHCMM = 0;
    qint32 FSectionInnerHeight = 0;
    qint32 FMinElementX = 0, FMaxElementX = 0, FMinElementY = 0, FMaxElementY = 0;
    double MapScreenScale = 1.0;
    qint32 MapScaleFactor = 1;
    qint32 MapScrollX = 0, MapScrollY = 0;
    QRect ToolScreenRect;
    bool WorkStarted = false;
    bool CoordinatesChanged = false;
    // The default width of each scene's element (by scene ID), as the last
    // placement found it.
    QHash<quint8, qint32> SceneDefaultWidths;

private:
    void CheckSectionObjects(TSectionObjectsChangeFlag Flag, QStringList& Problems);
    // The object's frame after step 1 of BuildObjectGraphic; null without graphic.
    TYClass_SObjectFrame* NeedObjectFrame(TYClass_SectionObject& Object, bool& IsNew);
    void LoadObjectData(TYClass_SectionObject& Object, TYClass_SObjectFrame& Frame,
                        TSectionObjectsChangeFlag Flag, bool& IsNew);
    void PlaceSceneElements(TYClass_SectionObject& Object, TYClass_SObjectFrame& Frame);
    // The section-wide extent of the elements: PapXStart, PapXEnd.
    void GetSectionStartEnd(qint32& PapXStart, qint32& PapXEnd) const;
    void ArrangeSectionWide(
        TYL_OType Kind,
        const std::function<void(TYClass_SectionScene&, TYClass_GraphicElementar&, qint32, qint32)>& Arrange);
    // The point at the object's old calculated pair follows a directly
    // placed object.
    void UpdateLinkedSectionPoint(TYClass_SectionPoint* Point, const TYClass_SectionObject& Object);
    // Projects a temporary object at the point; its station when it projects.
    bool ProjectedStation(double X, double Y, double& Station);
};

#define TYClass_Sections_ITEMS(X) X(COLLECTION, TYClass_Section, "Sections")

class TYClass_Sections : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Sections, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Sections)
public:
    void InitProperties() override;
    // "Cross sections" (4310).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 167; }
    // Add, Duplicate and Delete; one at a time; message 293, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    bool EnableDeleteCollectionItem(TY_Quarvo* Item) override;
    // A section with placed objects is deleted only when the user says Yes.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    // The section clears its line and asks for a full rebuild, which
    // removes its elements and layers.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;
    // The tree shows the owning graphic's master section first (when there
    // is one), then the list's own sections in list order: the master is
    // the graphic's child, and only here does the user reach its parts.
    QUARVO_LOG_TREE_RULE()

    std::vector<TYClass_Section*> Sections() const;
};
