// How a map reacts to its user (TYClass_RUZA_Behavior and its children):
// the scale bar, the layers a mouse selection picks and its colour, the
// search marker, what a quick-search hit does, the folder of per-object
// maps and the distance units. The settings belong to the user: the map
// window keeps one object and hands it to each map it shows.
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

#include <QStringList>

enum TTargetModeEnum : quint8 { tm_AllLayers = 0, tm_ActiveOnly = 1, tm_TopMost = 2 };
enum TScaleUnitOptionEnum : quint8 { suo_UseMapUnitsystem = 0, suo_UseMetric = 1, suo_UseImperial = 2 };

#define TYClass_RUZA_BehaviorSelection_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyByte, Byte, InsertMode, SetInsertMode, "InsertMode")                              \
    X(ENUM, 2, TY_PropertyByte, TTargetModeEnum, TargetMode, SetTargetMode, "TargetMode")                    \
    X(VALUE, 3, TY_PropertyByte, Byte, Geometry, SetGeometry, "Geometry")                                    \
    X(VALUE, 4, TY_PropertyInt32, Int32, Color, SetColor, "Color")                                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowOnlySelectionOutline, SetShowOnlySelectionOutline,             \
      "ShowOnlySelectionOutline")

class TYClass_RUZA_BehaviorSelection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BehaviorSelection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BehaviorSelection)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7484); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 179; }

    // The texts of the three target modes in their order.
    static void FillSelectionTargets(QStringList& AList);
    // The mode whose text is the given one (letter case ignored);
    // tm_AllLayers for any other text.
    static TTargetModeEnum GetTargetModeEnumByName(const QString& AName);
    // The position of TargetMode among the modes; -1 for none of them.
    int GetCurrentTargetModeIndex() const;
};

#define TYClass_RUZA_BehaviorSearchMarker_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyInt32, Int32, CrossColor, SetCrossColor, "CrossColor")

class TYClass_RUZA_BehaviorSearchMarker : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BehaviorSearchMarker, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BehaviorSearchMarker)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 313; }
};

#define TYClass_RUZA_BehaviorQuickSearch_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseFlash, SetUseFlash, "UseFlash")                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseSelect, SetUseSelect, "UseSelect")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseZoom, SetUseZoom, "UseZoom")                                    \
    X(VALUE, 4, TY_PropertyByte, Byte, ZoomPercent, SetZoomPercent, "ZoomPercent")

class TYClass_RUZA_BehaviorQuickSearch : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BehaviorQuickSearch, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BehaviorQuickSearch)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7485); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 322; }
};

#define TYClass_RUZA_BehaviorOvrelSubMap_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, SourceFolder, SetSourceFolder, "SourceFolder")                    \
    X(VALUE, 2, TY_PropertyString, String, MappingShape, SetMappingShape, "MappingShape")                    \
    X(VALUE, 3, TY_PropertyString, String, MappingField, SetMappingField, "MappingField")

class TYClass_RUZA_BehaviorOvrelSubMap : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BehaviorOvrelSubMap, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BehaviorOvrelSubMap)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 10; }
    // 8212 for a missing folder, 3692 for a missing shape file, 8213 without
    // a field.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_RUZA_BehaviorScaleOptions_ITEMS(X)                                                           \
    X(ENUM, 1, TY_PropertyByte, TScaleUnitOptionEnum, ScaleUnitOption, SetScaleUnitOption, "ScaleUnitOption")

class TYClass_RUZA_BehaviorScaleOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BehaviorScaleOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BehaviorScaleOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 67; }
};

#define TYClass_RUZA_Behavior_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, ShowScalebar, SetShowScalebar, "ShowScalebar")                     \
    X(CHILD_AT, 2, TYClass_RUZA_BehaviorSelection, 1, RUZA_BehaviorSelection, "RUZA_BehaviorSelection")      \
    X(CHILD, 3, TYClass_RUZA_BehaviorSearchMarker, RUZA_BehaviorSeachMarker, "RUZA_BehaviorSeachMarker")     \
    X(CHILD, 4, TYClass_RUZA_BehaviorQuickSearch, RUZA_BehaviorQuickSearch, "RUZA_BehaviorQuickSearch")      \
    X(VALUE, 5, TY_PropertyByte, Boolean, AntiAliasing, SetAntiAliasing, "AntiAliasing")                     \
    X(VALUE, 6, TY_PropertyByte, Boolean, FlashOnYOMHit, SetFlashOnYOMHit, "FlashOnYOMHit")                  \
    X(CHILD, 7, TYClass_RUZA_BehaviorOvrelSubMap, RUZA_BehaviorOvrelSubMap, "RUZA_BehaviorOvrelSubMap")      \
    X(CHILD, 8, TYClass_RUZA_BehaviorScaleOptions, RUZA_BehaviorScaleOptions, "RUZA_BehaviorScaleOptions")

class TYClass_RUZA_Behavior : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_Behavior, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_Behavior)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7479); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    // Distances, selection, quick search, search marker, object maps.
    void TreeViewUI_CreateChildNodes() override;
};
