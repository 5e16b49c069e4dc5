// The map configuration of an object query (TYClass_RUZA_LayerConfig, child
// 11 of the query, stored with it): the style of the query's layer, the
// commands a click on one of its objects offers (the object methods, in
// their order), the mini graphics beside the objects and the coordinate
// system of the layer's export.
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

enum TEGISLayerExportOption : quint8 { leo_UseMapSystem = 0, leo_AskUser = 1, leo_UseDefault = 2 };

class TYClass_RUZA_MiniLayouts;

#define TYClass_RUZA_ObjectMethod_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Byte, MethodID, SetMethodID, "MethodID")

class TYClass_RUZA_ObjectMethod : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_ObjectMethod, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_ObjectMethod)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(7826); }
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    // The method table's values of MethodID; -1 for a method not in it.
    qint32 SmallMethodIcon() const;
    // (Tag of the method table: the name Tag is the item tag of every object.)
    qint32 MethodTag() const;
    qint32 CursorID() const;
};

#define TYClass_RUZA_SingleObjectMethods_ITEMS(X) X(COLLECTION, TYClass_RUZA_ObjectMethod, "")

class TYClass_RUZA_SingleObjectMethods : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_SingleObjectMethods, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_SingleObjectMethods)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 178; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_RUZA_ObjectMethod* Method(int Index) const;
    // One method per row of the method table, leaving out those not offered
    // to the layer kind the collection lies in.
    void PrepareMethodes();
};

#define TYClass_RUZA_LayerExportOptions_ITEMS(X)                                                             \
    X(ENUM, 1, TY_PropertyByte, TEGISLayerExportOption, ExportType, SetExportType, "ExportType")             \
    X(VALUE, 2, TY_PropertyInt32, Int32, DefaultEPSG, SetDefaultEPSG, "DefaultEPSG")

class TYClass_RUZA_LayerExportOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_LayerExportOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_LayerExportOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 429; }
};

#define TYClass_RUZA_LayerConfig_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, LayerConfigString, SetLayerConfigString, "LayerConfigString")     \
    X(CHILD_AT, 2, TYClass_RUZA_SingleObjectMethods, 1, SingleObjectMethods, "SingleObjectMethods")          \
    X(CHILD, 4, TYClass_RUZA_MiniLayouts, MiniLayouts, "MiniLayouts")                                        \
    X(CHILD, 5, TYClass_RUZA_LayerExportOptions, ExportOptions, "ExportOptions")

class TYClass_RUZA_LayerConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_LayerConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_LayerConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    // Methods, mini graphics, export options.
    void TreeViewUI_CreateChildNodes() override;
};
