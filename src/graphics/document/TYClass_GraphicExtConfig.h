// The extended configuration of a graphic document (child 11 of the
// document): the optional features behind their switches — the portal
// functions with the portal's configuration, free extra parameters, the
// object filter of the layout overview and the layout snippets.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"

class TYClass_StringList;

// ObjectCondition: a formula over an object's general data; the layout
// overview shows only the objects it holds for (when switched on and not empty).
#define TYClass_GraphicLayoutOverviewConfig_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, ObjectCondition, SetObjectCondition, "ObjectCondition")

class TYClass_GraphicLayoutOverviewConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicLayoutOverviewConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicLayoutOverviewConfig)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8772); }
    // "Options for layout overview" (8876).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 444; }
    quint16 GetClassChangeMsg() const override { return 293; }
    // The fields of the condition: when the document's first single-object
    // frame has a loaded object, the head tables of its object type and then
    // the type's variables; nothing otherwise.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
};

// GLGraphicPortalConfig (ident 2) belongs to the portal functions and is
// declared by class ID: until its class is registered a stored one is kept
// as read and written back unchanged, and a new configuration has none.
#define TYClass_GraphicExtConfig_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, EnablePortalFunctions, SetEnablePortalFunctions,                   \
      "EnablePortalFunctions")                                                                               \
    X(CHILD, 3, TYClass_StringList, GraphicExtParameters, "GraphicExtParameters")                            \
    X(VALUE, 4, TY_PropertyByte, Boolean, LayoutOverviewConfiguration, SetLayoutOverviewConfiguration,       \
      "LayoutOverviewConfiguration")                                                                         \
    X(CHILD, 5, TYClass_GraphicLayoutOverviewConfig, LayoutOverviewConfig, "LayoutOverviewConfig")           \
    X(VALUE, 6, TY_PropertyByte, Boolean, EnableEmbeddedLayouts, SetEnableEmbeddedLayouts,                   \
      "EnableEmbeddedLayouts")                                                                               \
    X(CHILD, 7, TYClass_EmbeddedLayoutsConfig, EmbeddedLayoutsConfig, "EmbeddedLayoutsConfig")

class TYClass_GraphicExtConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicExtConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicExtConfig)

    static constexpr quint16 kPortalConfigClassID = 518;

    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(8766); }
    // "Additional properties" (5912).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 292; }
    // No clipboard format.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The portal configuration, the overview configuration and the snippets
    // (the collection itself, its configuration has no node), each only
    // while its switch is on.
    void TreeViewUI_CreateChildNodes() override;

    // The portal configuration (null while its class is not registered and
    // none was stored).
    TY_Quarvo* GLGraphicPortalConfig() const { return GetChild(2); }
    TYClass_EmbeddedLayouts* EmbeddedLayouts() const { return EmbeddedLayoutsConfig()->EmbeddedLayouts(); }
};
