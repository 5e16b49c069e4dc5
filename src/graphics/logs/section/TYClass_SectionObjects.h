// The locations of a cross section: where each comes from, its stored and
// calculated coordinates, how it is placed on the section line, the scenes
// drawn at it and the user's offsets of those scenes' elements.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

#include <QPoint>
#include <vector>

class TYClass_SObjectFrame;

enum TSectionPositionType : quint8 { spt_none = 0, spt_direct = 1, spt_projection = 2 };
enum TSectionObjectHorPosition : quint8 { sohp_left = 0, sohp_middle = 1, sohp_right = 2, sohp_none = 3 };
enum TSectionObjectsChangeFlag : quint8 {
    socfl_SectionStart = 0,
    socfl_RecalcAllObjects = 1,
    socfl_NewObject = 2,
    socfl_DeleteObject = 3,
    socfl_ScenesChanged = 4,
    socfl_ScenesLoaded = 5,
    socfl_SceneObjectsChanged = 6,
    socfl_DimensionChanged = 7,
    socfl_BreakOff = 8,
    socfl_RefreshObjectData = 9,
};

#define TYClass_SectionObjectScenePosition_ITEMS(ITEM)                                                       \
    ITEM(VALUE, 1, TY_PropertyWord32, Word32, SceneID, SetSceneID, "SceneID")                                \
    ITEM(VALUE, 2, TY_PropertyInt32, Int32, X, SetX, "X")                                                    \
    ITEM(VALUE, 3, TY_PropertyInt32, Int32, Y, SetY, "Y")

// The user's offset, in drawing units, of the object's element of one scene.
class TYClass_SectionObjectScenePosition : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectScenePosition, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectScenePosition)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_SectionObjectScenePositions_ITEMS(X)                                                         \
    X(COLLECTION, TYClass_SectionObjectScenePosition, "Positions")

class TYClass_SectionObjectScenePositions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectScenePositions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectScenePositions)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    std::vector<TYClass_SectionObjectScenePosition*> Positions() const;
    // The item of the scene, or null.
    TYClass_SectionObjectScenePosition* FindPosition(quint32 SceneID) const;
    // The item of the scene; appended when there is none.
    TYClass_SectionObjectScenePosition* PositionNeed(quint32 SceneID);
    // The offset of the scene; 0, 0 without an item.
    QPoint GetPosition(quint32 SceneID) const;
    void DeletePosition(quint32 SceneID);
};

#define TYClass_SectionObject_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, ProjectID, SetProjectID, "ProjectID")                             \
    X(VALUE, 2, TY_PropertyInt16, Int16, LocationID, SetLocationID, "LocationID")                            \
    X(VALUE, 3, TY_PropertyString, String, ShortName, SetShortName, "ShortName")                             \
    X(VALUE, 4, TY_PropertyString, String, LongName, SetLongName, "LongName")                                \
    X(VALUE, 5, TY_PropertyReal, Real, XCoord, SetXCoord, "XCoord")                                          \
    X(VALUE, 6, TY_PropertyReal, Real, YCoord, SetYCoord, "YCoord")                                          \
    X(VALUE, 7, TY_PropertyReal, Real, ZCoordB, SetZCoordB, "ZCoordB")                                       \
    X(VALUE, 8, TY_PropertyReal, Real, ZCoordE, SetZCoordE, "ZCoordE")                                       \
    X(VALUE, 9, TY_PropertyReal, Real, XCalcCoord, SetXCalcCoord, "XCalcCoord")                              \
    X(VALUE, 10, TY_PropertyReal, Real, YCalcCoord, SetYCalcCoord, "YCalcCoord")                             \
    X(VALUE, 11, TY_PropertyReal, Real, XIntersectCoord, SetXIntersectCoord, "XIntersectCoord")              \
    X(VALUE, 12, TY_PropertyReal, Real, YIntersectCoord, SetYIntersectCoord, "YIntersectCoord")              \
    X(VALUE, 13, TY_PropertyInt16, Int16, LineSection, SetLineSection, "LineSection")                        \
    X(ENUM, 14, TY_PropertyByte, TSectionPositionType, PositionType, SetPositionType, "PositionType")        \
    X(CHILD, 15, TYClass_IDList, SceneIDs, "SceneIDs")                                                       \
    X(VALUE, 16, TY_PropertyInt16, Int16, GraphicLayerID, SetGraphicLayerID, "GraphicLayerID")               \
    X(CHILD, 17, TYClass_SectionObjectScenePositions, ScenePositions, "ScenePositions")                      \
    X(VALUE, 18, TY_PropertyWord32, Word32, EPSG, SetEPSG, "EPSG")

// One location of the section. Every geometric operation uses the
// calculated pair (XCalcCoord, YCalcCoord), never the stored one.
class TYClass_SectionObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObject)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return LongName(); }
    void SetUserClassName(const QString& AName) override { SetLongName(AName); }
    qint32 GetImageIndex() const override { return 97; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The station is the object's sort value.
    TY_Variant GetSortValue() const override { return TY_Variant::Double(StartDistance); }

    // Placed, with an object frame whose first data object is loaded.
    bool CanUsedForConstruction() const;
    // Distance of the two calculated pairs.
    double CalcDistanceBetween(const TYClass_SectionObject& Other) const;
    // A projected object's distance to its foot; 0 for any other position.
    double ProjectionDistance() const;
    bool IsPlaced() const { return PositionType() != spt_none; }
    bool SameLocation(const QString& AProjectID, qint32 ALocationID) const;

    // ---- Run time ----
    qint32 MapPapX = 0, MapPapY = 0;
    qint32 MapVIX = 0, MapVIY = 0;
    // The station on the line times CoordFactor; -1 while not placed.
    double StartDistance = -1;
    bool AnyUse = false;
    double Elevation = 0;
    double BegT = 0;
    qint32 PapX = 0, PapY = 0;
    double MaxYWide = 0;
    qint32 PapYWide = 0;
    bool DrawEgo = false;
    TSectionObjectHorPosition ObjectHorPosition = sohp_none;
    // The graphic's frame that holds the object's elements; not owned.
    TYClass_SObjectFrame* ObjectFrame = nullptr;
};

#define TYClass_SectionObjects_ITEMS(X) X(COLLECTION, TYClass_SectionObject, "Objects")

class TYClass_SectionObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjects)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7396); }
    // "Objects" (1408).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    std::vector<TYClass_SectionObject*> Objects() const;
    TYClass_SectionObject* ObjectAt(int Index) const
    {
        return CollectionItemClass<TYClass_SectionObject>(Index);
    }
    TYClass_SectionObject* AddObject() { return AddClassToCollection<TYClass_SectionObject>(); }

    // Extent of the calculated pairs; false for an empty list. A direction
    // without extent widens by 50 world units to each side.
    bool CalcMinMax(double& MinX, double& MinY, double& MaxY, double& MaxX) const;
    // The first object whose map position lies in the square of half-width W
    // around Point (left and top inclusive, right and bottom exclusive).
    TYClass_SectionObject* FirstInRect(QPoint Point, qint32 W) const;
    TYClass_SectionObject* ReturnBrg(const QString& AProjectID, qint32 ALocationID) const;
    // The first object strictly within 0.009 of X and of Y.
    TYClass_SectionObject* FirstOnPnt(double X, double Y) const;
    // The number of placed objects.
    int SchnittBrgC() const;
    void ResetSceneIDs();
    void AddSceneID(quint32 ID);
    void DeleteSceneID(quint32 ID);
    bool HasObjectsWithTableClassData() const;
    bool HasProjectedObjects() const;
    TYClass_SectionObject* FindSectionObjectByLayer(qint32 LayerID) const;
    bool IsLayerOfSection(qint32 LayerID) const { return FindSectionObjectByLayer(LayerID) != nullptr; }
    // The nearest placed object before (after) list position Index; null.
    TYClass_SectionObject* FindPreviousObjectInSection(int Index) const;
    TYClass_SectionObject* FindNextObjectInSection(int Index) const;
    // PapX of the first and of the last placed object; 0, 0 without one.
    void GetObjectsStartEnd(qint32& PapXStart, qint32& PapXEnd) const;

    // Run time: placed objects after the last load or finish.
    int LoadedUsedObjectCount = 0;
};
