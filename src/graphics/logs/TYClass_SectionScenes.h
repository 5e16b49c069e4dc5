// The scenes of a cross section: which element is drawn at every object of
// the section line, with which settings and where, and the parameter
// classes that only sections use (the section symbol, the ground level, the
// distance ruler and the horizontal scale). A scene set is also kept as a
// scenario file of its own.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/logs/Quarvo_LogParams.h"
#include "graphics/logs/TQuarvoScenes.h"

#include <functional>
#include <memory>

class TSObject;
class TYClass_Font;
class TYClass_GraphicSymbol;
class TYClass_Line;
class TYClass_PolyCurve;
class TYClass_SignOutLine;

enum TSectionSceneObjectsType : quint8 { ssot_user = 0, ssot_left = 1, ssot_right = 2 };
enum TSectionSceneYPosition : quint8 { ssyp_top = 0, ssyp_bottom = 1 };
enum TSectionGroundLevelType : quint8 { secglt_objectpoints = 0 };
enum TSectionObjectInfoTextPosition : quint8 { spoitp_BelowObject = 0, spoitp_BetweenObjects = 1 };
enum TSectionHorScaleStyle : quint8 { shscales_simple = 0, shscales_rectangles = 1 };
enum TSectionHorScaleLabelPos : quint8 { shscalel_top = 0, shscalel_bottom = 1 };
enum TSectionHorScaleUnitType : quint8 { shscalelu_auto = 0, shscalelu_manual = 1 };

// One row of the scene kinds: the element's class by its class ID, the
// name resource of a new scene and the tree image. The rows are also the
// list offered for a new scene, in this order.
struct TSectionSceneKind {
    TYL_OType Kind;
    quint16 ClassID;
    quint16 NameRes;
    qint32 Image;
};
const std::vector<TSectionSceneKind>& SectionSceneKinds();
// The row of a kind, or null for one not in the table.
const TSectionSceneKind* FindSectionSceneKind(TYL_OType Kind);

// ---- The section-only parameter classes ---------------------------------------------------

#define TYClass_SectionSymbol_ITEMS(X) X(CHILD, 1, TYClass_GraphicSymbol, GraphicSymbol, "GraphicSymbol")

class TYClass_SectionSymbol : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionSymbol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionSymbol)
    void InitProperties() override;
    // A section scales its symbols itself: the rotated-symbol shrinking is
    // switched off whatever was stored.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(1061, 19, 203)
    QUARVO_LOG_PARAM_HELP(7406)
};

#define TYClass_SectionGroundLevel_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TSectionGroundLevelType, GroundLevelType, SetGroundLevelType,                \
      "GroundLevelType")                                                                                     \
    X(CHILD, 2, TYClass_Line, LineStyle, "LineStyle")                                                        \
    X(CHILD, 3, TYClass_PolyCurve, PolyCurve, "PolyCurve")

class TYClass_SectionGroundLevel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionGroundLevel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionGroundLevel)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(4692, 421, 203)
    QUARVO_LOG_PARAM_HELP(7406)
};

#define TYClass_SectionObjectText_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyInt32, Int32, ObjectPosition, SetObjectPosition, "ObjectPosition")                \
    X(VALUE, 2, TY_PropertyString, String, ObjectText, SetObjectText, "ObjectText")

class TYClass_SectionObjectText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectText)
    void InitProperties() override;
};

#define TYClass_SectionObjectTexts_ITEMS(X) X(COLLECTION, TYClass_SectionObjectText, "")

class TYClass_SectionObjectTexts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectTexts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectTexts)
    void InitProperties() override;
};

#define TYClass_SectionObjectInfoOptions_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, TextCaption, SetTextCaption, "TextCaption")                       \
    X(VALUE, 2, TY_PropertyInt16, Int16, TextLineStartOffsetX, SetTextLineStartOffsetX,                      \
      "TextLineStartOffsetX")                                                                                \
    X(VALUE, 3, TY_PropertyInt16, Int16, TextLineEndOffsetX, SetTextLineEndOffsetX, "TextLineEndOffsetX")    \
    X(VALUE, 4, TY_PropertyString, String, TextMacro, SetTextMacro, "TextMacro")                             \
    X(VALUE, 5, TY_PropertyByte, Byte, TranslateTRC, SetTranslateTRC, "TranslateTRC")                        \
    X(ENUM, 6, TY_PropertyByte, TSectionObjectInfoTextPosition, TextPositionType, SetTextPositionType,       \
      "TextPositionType")

class TYClass_SectionObjectInfoOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectInfoOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectInfoOptions)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3463, 50, 203)
    QUARVO_LOG_PARAM_HELP(10726)
};

#define TYClass_SectionObjectInfo_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_SectionObjectTexts, SectionObjectTexts, "SectionObjectTexts")                        \
    X(CHILD, 2, TYClass_SectionObjectInfoOptions, SectionObjectInfoOptions, "SectionObjectInfoOptions")      \
    X(CHILD, 3, TYClass_Font, ObjectsFont, "ObjectsFont")                                                    \
    X(CHILD, 4, TYClass_SignOutLine, FrameStyle, "FrameStyle")

class TYClass_SectionObjectInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionObjectInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionObjectInfo)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(8837, 407, 203)
    QUARVO_LOG_PARAM_HELP(10724)
};

#define TYClass_SectionHorScalePosition_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyReal, Real, SectionHorScale, SetSectionHorScale, "SectionHorScale")               \
    X(VALUE, 2, TY_PropertyInt16, Int16, StartOffsetX, SetStartOffsetX, "StartOffsetX")                      \
    X(VALUE, 3, TY_PropertyInt16, Int16, EndOffsetX, SetEndOffsetX, "EndOffsetX")                            \
    X(VALUE, 4, TY_PropertyInt16, Int16, MinWidth, SetMinWidth, "MinWidth")                                  \
    X(VALUE, 5, TY_PropertyInt16, Int16, RelativeHorPosition, SetRelativeHorPosition, "RelativeHorPosition")

class TYClass_SectionHorScalePosition : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionHorScalePosition, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionHorScalePosition)
    void InitProperties() override;
    QUARVO_LOG_PARAM_HELP(10730)
    // The drawing scale: the scale number over 10000.
    double DrawScale() const { return SectionHorScale() / 10000.0; }
};

#define TYClass_SectionHorScaleGraphic_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyInt16, Int16, Divisions, SetDivisions, "Divisions")                               \
    X(VALUE, 2, TY_PropertyInt16, Int16, TickLength, SetTickLength, "TickLength")                            \
    X(ENUM, 3, TY_PropertyByte, TSectionHorScaleStyle, ScaleStyle, SetScaleStyle, "ScaleStyle")              \
    X(VALUE, 4, TY_PropertyInt16, Int16, RectangleHeight, SetRectangleHeight, "RectangleHeight")             \
    X(ENUM, 5, TY_PropertyByte, TSectionHorScaleLabelPos, LabelPos, SetLabelPos, "LabelPos")                 \
    X(ENUM, 6, TY_PropertyByte, TSectionHorScaleUnitType, UnitType, SetUnitType, "UnitType")                 \
    X(VALUE, 7, TY_PropertyString, String, UnitSymbol, SetUnitSymbol, "UnitSymbol")                          \
    X(CHILD_AT, 8, TYClass_Line, 1, Line, "Line")                                                            \
    X(CHILD_AT, 9, TYClass_Font, 2, Font, "Font")

class TYClass_SectionHorScaleGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionHorScaleGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionHorScaleGraphic)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1117, 27, 203)
    QUARVO_LOG_PARAM_HELP(10730)

    // The EPSG code of the section's coordinates; set by the section, not stored.
    qint32 SectionEPSG = 0;
};

#define TYClass_SectionHorScale_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_SectionHorScalePosition, SectionHorScalePosition, "SectionHorScalePosition")         \
    X(CHILD, 2, TYClass_SectionHorScaleGraphic, SectionHorScaleGraphic, "SectionHorScaleGraphic")

class TYClass_SectionHorScale : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionHorScale, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SectionHorScale)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3239, 6, 203)
    QUARVO_LOG_PARAM_HELP(10730)
};

// The class ID of the section, which is asked before a scene is deleted.
inline constexpr quint16 kSectionClassID = 223;

// The property frames of the scenes that have their own.
class TYFrame_SectionSceneObjectInfo : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SectionSceneObjectInfo, TY_Quarvo)
};
class TYFrame_SectionSceneHorScale : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SectionSceneHorScale, TY_Quarvo)
};
class TYFrame_SectionSceneLegend : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SectionSceneLegend, TY_Quarvo)
};

// ---- Scenes ---------------------------------------------------------------------------

// The node under which the user picks the objects of a user-defined scene;
// it stores nothing.
class TYClass_SectionSceneObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SectionSceneObjects, TY_Quarvo)
    QUARVO_LOG_PARAM_META(3513, 222, 203)
    QUARVO_LOG_PARAM_HELP(7410)
    // It cannot be copied.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_SectionScene_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyByte, Byte, ID, SetID, "ID")                                                      \
    X(ANY_CHILD, 2, SceneObject, "SceneObject")                                                              \
    X(VALUE, 3, TY_PropertyString, String, SceneName, SetSceneName, "SceneName")                             \
    X(VALUE, 4, TY_PropertyInt16, Int16, UserWide, SetUserWide, "UserWide")                                  \
    X(VALUE, 5, TY_PropertyInt16, Int16, OffsetX, SetOffsetX, "OffsetX")                                     \
    X(VALUE, 6, TY_PropertyInt16, Int16, OffsetY, SetOffsetY, "OffsetY")                                     \
    X(VALUE, 7, TY_PropertyByte, Boolean, Visible, SetVisible, "Visible")                                    \
    X(ENUM, 8, TY_PropertyByte, TSectionSceneObjectsType, SceneObjectsType, SetSceneObjectsType,             \
      "SceneObjectsType")                                                                                    \
    X(VALUE, 9, TY_PropertyInt16, Int16, UserHeight, SetUserHeight, "UserHeight")                            \
    X(ENUM, 10, TY_PropertyByte, TSectionSceneYPosition, SectionSceneYPosition, SetSectionSceneYPosition,    \
      "SectionSceneYPosition")

using TQuarvoSectionSceneBase = TQuarvoScene<2, 4314>;

class TYClass_SectionScene : public TQuarvoSectionSceneBase {
    QUARVO_CLASS(TYClass_SectionScene, TQuarvoSectionSceneBase)
    QUARVO_ITEMS(TYClass_SectionScene)
public:
    static constexpr qint16 DefaultUserWide = 400;

    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return SceneName(); }
    qint32 GetImageIndex() const override;
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Distance rulers, horizontal scales and legends have frames of their own.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // (An element is pasted as "Cross section scene", 4314; see TQuarvoScene.)

    // Replaces the element parameters (null: the scene keeps none).
    void SetSceneObject(QuarvoPtr<TY_Quarvo> Object);
    // The element kind of the element parameters; YLOT_Null without one or
    // for a class not in the kind table.
    TYL_OType SceneObjectType() const;
    // Sets the objects type, then makes the element parameters of AType with
    // their scene settings. A kind whose class is not registered (yet), or
    // one not in the table, leaves the scene without element.
    void PrepareScene(TYL_OType AType, TSectionSceneObjectsType ASceneObjectsType);
    // The element needs the object's data: a data-sequence diagram with a
    // series from measurement data, a report or a chart.
    bool RequiresObjectLink() const;
    // Loads the sign and symbol libraries the element uses. Off the user
    // interface thread the load waits for EnsureSgnSymTabs on it.
    void LoadSgnSymTabs();
    // Loads what a load off the user interface thread left waiting (the
    // scene's first calculation calls it).
    void EnsureSgnSymTabs();
    bool SgnSymTabsPending() const { return FSgnSymTabsPending; }
    void AfterCreateOrLoad() override;
    // The element's nodes by its kind, then the objects node of a
    // user-defined scene; a kept element of a library not registered yet
    // shows nothing.
    QUARVO_LOG_TREE_RULE()
    // The scene's ID as a decimal text.
    QString SceneElementNameIdent() const { return QString::number(ID()); }

    // The node of the objects a user-defined scene is drawn at (owned).
    TYClass_SectionSceneObjects* SectionSceneObjects() const { return FSectionSceneObjects.get(); }
    // The graphic element being edited; not owned, null when none.
    TY_Quarvo* FrameInfoHandler = nullptr;

private:
    QuarvoPtr<TYClass_SectionSceneObjects> FSectionSceneObjects;
    bool FSgnSymTabsPending = false;
};

// The reader of scene sets of the older program generation: it fills Target
// from the legacy object read from the stream. Installed by the converter's
// library; without one such files are refused.
using TSceneSetLegacyConverter = std::function<void(std::unique_ptr<TSObject> Legacy, TY_Quarvo& Target)>;
void SetSceneSetLegacyConverter(TSceneSetLegacyConverter Converter);

// The scenario files of the scene sets: the filter lines of the file
// dialogs (resource texts) and the name their folder is remembered under.
inline constexpr quint32 kSectionScenarioFilterRes = 1359;
inline constexpr quint32 kSitePlanScenarioFilterRes = 1475;
inline constexpr const char* kScenarioDialogKey = "SectionScenes";
// Asks for a file through the program's file dialog and saves the set
// there whole; false when the user cancels or no dialog is installed. A
// file that cannot be written raises.
bool SaveSceneSetToScenarioFile(TY_Quarvo& Set, quint32 FilterRes);
// Asks for a file and loads the set from it (LoadQuarvoSceneSet through the
// set's own reader: the set changes only when the whole file was read);
// false when the user cancels or no dialog is installed. A file that
// cannot be read raises its error.
bool LoadSceneSetFromScenarioFile(TY_Quarvo& Set, quint32 FilterRes);

#define TYClass_SectionScenes_ITEMS(X) X(COLLECTION, TYClass_SectionScene, "")

inline constexpr char16_t kSectionScenesStmID[] = u"Quarvo20-SSCENE";
// A scenario file of its own: "Quarvo20-SSCENE", old class ID 3101.
using TQuarvoSectionSceneSetBase =
    TQuarvoSceneSet<TYClass_SectionScene, kSectionClassID, 3101, kSectionScenesStmID>;

class TYClass_SectionScenes : public TQuarvoSectionSceneSetBase {
    QUARVO_CLASS(TYClass_SectionScenes, TQuarvoSectionSceneSetBase)
    QUARVO_ITEMS(TYClass_SectionScenes)
public:
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3652, 180, 225)
    QUARVO_LOG_PARAM_HELP(7404)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Scenes may be pasted into the set; the set itself cannot be copied.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Appends a scene named AName, prepared for AType; its element gets the
    // sort ID 1.
    TYClass_SectionScene* AddScene(const QString& AName, TYL_OType AType,
                                   TSectionSceneObjectsType ASceneObjectsType);
    // An empty set gets the four default scenes; any other is left alone.
    void CheckDefaultScenes();
    // Empties the set and adds the log and the name scene of a 3D view.
    void CheckDefaultScenesView3D();
    bool RequiresObjectLink() const;
    // (The owning section, class 223, is asked first before a scene is
    // deleted; see TQuarvoSceneSet.)
    // The first scene with that ID, or null.
    TYClass_SectionScene* FindSceneByID(int AnID) const;
    // A set with all 50 IDs in use takes no further scene: 20980 is raised.
    bool BeforeUserAddCollectionItem() override;
    // The smallest of 1 to 50 that no scene uses, else -1.
    int GetFreeSceneID() const;
    void ResetFrameInfoHandler();
    // The scenario file dialogs of a section's scenes (".YSZ").
    bool SaveToScenarioFile() { return SaveSceneSetToScenarioFile(*this, kSectionScenarioFilterRes); }
    bool LoadFromScenarioFile() { return LoadSceneSetFromScenarioFile(*this, kSectionScenarioFilterRes); }
};
