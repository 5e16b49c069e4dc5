// The scenes of a site plan: which element is drawn for every location (a
// point symbol, its name, a tag line between them) and, once per plan, the
// map frame. A scene set is also kept as a scene file of its own.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/logs/Quarvo_LogParams.h"
#include "graphics/logs/TYClass_SectionScenes.h"

#include <QStringList>
#include <vector>

class TYClass_SitePlanFrame;

// One row of the scene kinds: the element's class by class ID, the name
// resource of a new scene and the tree image.
struct TSitePlanSceneKind {
    TYL_OType Kind;
    quint16 ClassID;
    quint16 NameRes;
    qint32 Image;
};
// Frame, point symbol, name text, tag line.
const std::vector<TSitePlanSceneKind>& SitePlanSceneKinds();
const TSitePlanSceneKind* FindSitePlanSceneKind(TYL_OType Kind);

#define TYClass_SitePlanScene_ITEMS(X)                                                                       \
    X(ANY_CHILD, 1, SceneObject, "SceneObject")                                                              \
    X(VALUE, 2, TY_PropertyString, String, SceneName, SetSceneName, "SceneName")                             \
    X(VALUE, 3, TY_PropertyInt16, Int16, UserWide, SetUserWide, "UserWide")                                  \
    X(VALUE, 4, TY_PropertyInt16, Int16, OffsetX, SetOffsetX, "OffsetX")                                     \
    X(VALUE, 5, TY_PropertyInt16, Int16, OffsetY, SetOffsetY, "OffsetY")                                     \
    X(VALUE, 6, TY_PropertyByte, Boolean, Visible, SetVisible, "Visible")                                    \
    X(VALUE, 7, TY_PropertyInt16, Int16, GraphicLayerID, SetGraphicLayerID, "GraphicLayerID")

using TQuarvoSitePlanSceneBase = TQuarvoScene<1, 4496>;

class TYClass_SitePlanScene : public TQuarvoSitePlanSceneBase {
    QUARVO_CLASS(TYClass_SitePlanScene, TQuarvoSitePlanSceneBase)
    QUARVO_ITEMS(TYClass_SitePlanScene)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return SceneName(); }
    // By kind; 1 for any other element.
    qint32 GetImageIndex() const override;
    // (An element is pasted as "Site plan scene", 4496; see TQuarvoScene.)
    // The element's nodes by kind.
    QUARVO_LOG_TREE_RULE()

    // The element kind from the class of the element; YLOT_Null for none
    // or a class not in the kind table.
    TYL_OType SceneType() const;
    // Makes the element of AType with its scene settings; a kind not in the
    // table leaves the scene without element.
    void PrepareScene(TYL_OType AType);
    void SetSceneObject(QuarvoPtr<TY_Quarvo> Object);
    TYClass_SitePlanFrame* Frame() const;

    // ---- Run time: symbol number to legend text and to legend order ----
    QStringList SymbolLegendDescriptions;
    QStringList SymbolLegendOrders;

protected:
    // A scene the user added has no layer yet (then the owning plan is told).
    void PrepareAddedScene() override { SetGraphicLayerID(0); }
};

#define TYClass_SitePlanScenes_ITEMS(X) X(COLLECTION, TYClass_SitePlanScene, "")

inline constexpr char16_t kSitePlanScenesStmID[] = u"Quarvo20-PSCENE";
// The class ID of the site plan, which is asked before a scene is deleted.
inline constexpr quint16 kSitePlanSceneOwnerClassID = 299;
// A scene file of its own: "Quarvo20-PSCENE", old class ID 3109; the owning
// plan (class 299) is asked before a scene is deleted.
using TQuarvoSitePlanSceneSetBase =
    TQuarvoSceneSet<TYClass_SitePlanScene, kSitePlanSceneOwnerClassID, 3109, kSitePlanScenesStmID>;

// While one lives on a thread, scene sets made or read there keep what
// they hold, also none: the reader of a scenario file tells an empty file
// apart instead of seeing the default scenes.
class TSitePlanScenesAsStored {
public:
    TSitePlanScenesAsStored();
    ~TSitePlanScenesAsStored();
    TSitePlanScenesAsStored(const TSitePlanScenesAsStored&) = delete;
    TSitePlanScenesAsStored& operator=(const TSitePlanScenesAsStored&) = delete;
    static bool Active();
};

class TYClass_SitePlanScenes : public TQuarvoSitePlanSceneSetBase {
    QUARVO_CLASS(TYClass_SitePlanScenes, TQuarvoSitePlanSceneSetBase)
    QUARVO_ITEMS(TYClass_SitePlanScenes)
public:
    void InitProperties() override;
    // An empty set gets the four default scenes (a loaded one that holds
    // scenes keeps them as they are).
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(3654, 94, 225)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_SitePlanScene* AddScene(const QString& AName, TYL_OType AType);
    // "Map frame", "Point symbol", "Tag line to symbol", "Borehole name",
    // only into an empty set.
    void CheckDefaultScenes();
    // The kinds offered for a new scene (caption "New", 1084): a map frame,
    // a point symbol, a borehole name and, only while there is no line
    // scene, a tag line.
    std::vector<TSitePlanSceneKind> NewItemKinds() const;
    bool HasAnstrichScene() const;
    // The smallest StepCount of the map-frame scenes whose grid uses a step
    // count; 0 without one.
    qint32 MinGridStepCount() const;
    // The scenario file dialogs of a site plan's scenes (".YPZ").
    bool SaveToScenarioFile() { return SaveSceneSetToScenarioFile(*this, kSitePlanScenarioFilterRes); }
    bool LoadFromScenarioFile() { return LoadSceneSetFromScenarioFile(*this, kSitePlanScenarioFilterRes); }
};

#define TYClass_SitePlanFrames_ITEMS(X) X(COLLECTION, TYClass_SitePlanFrame, "")

// A list of map frames with all collection buttons.
class TYClass_SitePlanFrames : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SitePlanFrames, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SitePlanFrames)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1476, 94, 225)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};
