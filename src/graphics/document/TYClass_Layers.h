// The drawing layers of a graphic document: one layer (number 1 to 255,
// name, option bits, the pages it is output on), the table of layers kept
// sorted by name with its three visibility tables, and the layer settings
// of the document (the table, the active layer, the switch that lets
// editing act on every layer).
#pragma once

#include "core/TY_Quarvo.h"

#include <bitset>

// The pages a layer is output on in quick layouts and on the printer.
enum TYL_PageVisibility : quint8 {
    YLPV_AllPages = 0,
    YLPV_NotFirst = 1,
    YLPV_NotLast = 2,
    YLPV_NotFirstNotLast = 3,
    YLPV_FirstOnly = 4,
    YLPV_LastOnly = 5,
};

// One boolean per layer number 0 to 255. (The graphic basics already give
// the name TYLO_LayerVisible to another record, so the tables use the set
// itself.)
using TYLO_LayerTable = std::bitset<256>;

// Number: 1 to 255. Name: unique in its table; the compare ID, sort value
// and user class name. Options: the bits below (Visible when new).
// PageVisibility: 0 when new.
#define TYClass_Layer_ITEMS(X)                                                                               \
    X(VALUE, 1, TY_PropertyByte, Byte, Number, SetNumber, "Number")                                          \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyInt32, Int32, Options, SetOptions, "Options")                                     \
    X(VALUE, 4, TY_PropertyByte, Byte, StoredPageVisibility, SetStoredPageVisibility, "PageVisibility")

class TYClass_Layer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Layer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Layer)

    // The bits of Options.
    enum TOption : int {
        lo_Visible = 0,
        lo_NoScreen = 1,
        lo_NoPrinter = 2,
        lo_SectionObjectLayer = 3,
        lo_SitePlanLayer = 4,
        lo_QuickSetting = 5,
        lo_EmbeddedLayoutLayer = 6,
    };

    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override { return Name(); }
    void SetUserClassName(const QString& AName) override { SetName(AName); }
    TY_Variant GetSortValue() const override;
    bool CollectionCompareItemID(QString& ID) override;
    // 167 section-object layer, 94 site-plan layer, 482 embedded-layout
    // layer, 195 not on the screen, 354 not on the printer, else none.
    qint32 GetImageIndex() const override;

    bool Option(int Bit) const { return (quint32(Options()) >> Bit) & 1u; }
    void SetOption(int Bit, bool Value);
    bool Visible() const { return Option(lo_Visible); }
    void SetVisible(bool Value) { SetOption(lo_Visible, Value); }
    bool NoScreen() const { return Option(lo_NoScreen); }
    void SetNoScreen(bool Value) { SetOption(lo_NoScreen, Value); }
    bool NoPrinter() const { return Option(lo_NoPrinter); }
    void SetNoPrinter(bool Value) { SetOption(lo_NoPrinter, Value); }
    bool SectionObjectLayer() const { return Option(lo_SectionObjectLayer); }
    bool SitePlanLayer() const { return Option(lo_SitePlanLayer); }
    bool QuickSetting() const { return Option(lo_QuickSetting); }
    bool EmbeddedLayoutLayer() const { return Option(lo_EmbeddedLayoutLayer); }
    // The stored value; a value above 5 counts as 0 (all pages).
    TYL_PageVisibility PageVisibility() const;
    void SetPageVisibility(TYL_PageVisibility Value) { SetStoredPageVisibility(Value); }
    // Whether the layer's page rule lets it out on CurrentPage of PageCount.
    bool OnPage(qint32 CurrentPage, qint32 PageCount) const;
    // The name with every character outside the DXF name set as "_".
    QString DXFName() const;

    // Run time: the number of elements counted on the layer.
    qint32 ObjCount = 0;
};

// The layers, sorted ascending by name (case-sensitive, by character
// code), SortIDs 1..n; look-ups by name ignore case. A duplicate number or
// name is kept as loaded: the look-ups take the first.
#define TYClass_Layers_ITEMS(X) X(COLLECTION, TYClass_Layer, "")

class TYClass_Layers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Layers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Layers)
    void InitProperties() override;
    void InitRuntime() override;
    // An empty table gets layer 1 "Layer 1" (1079); then sorted, tables built.
    void AfterCreateOrLoad() override;

    TYClass_Layer* LayerAt(int Index) const { return CollectionItemClass<TYClass_Layer>(Index); }
    // -1, null, empty when there is no layer of that number.
    int IdxByNumber(qint32 Number) const;
    TYClass_Layer* ByNumber(qint32 Number) const;
    QString NameByNumber(qint32 Number) const;
    // Ignoring case; -1 when absent.
    qint32 NumberByName(const QString& AName) const;
    bool NumberByName(const QString& AName, qint32& Number) const;
    TYClass_Layer* FindLayer(const QString& AName) const;
    // The first number 1..255 no layer has; 0 when all are used.
    qint32 GetFirstFree() const;
    // Rebuilds the visibility tables: number 0 and numbers without a layer
    // are invisible, on the screen and on the printer; a layer's entries are
    // Visible, not NoScreen and not NoPrinter.
    void CreateVisTab();
    // A new layer with the first free number, sorted in, tables rebuilt.
    // With all 255 numbers in use it raises EQuarvoError 20934 "All 255
    // drawing layers are in use." and adds nothing: a layer numbered 0
    // would never be drawn.
    TYClass_Layer* AddNewLayer(const QString& AName);
    // The layer of that name, added when there is none.
    TYClass_Layer* LayerNeeded(const QString& AName);
    // Frees the layer of that number when there is one; tables rebuilt.
    void DeleteLayer(qint32 Number);
    // The option bit of that layer; false for a number without layer.
    bool IsSpecialLayer(qint32 Number, int Bit) const;
    bool IsSectionObjectLayer(qint32 Number) const
    {
        return IsSpecialLayer(Number, TYClass_Layer::lo_SectionObjectLayer);
    }
    bool IsSitePlanLayer(qint32 Number) const
    {
        return IsSpecialLayer(Number, TYClass_Layer::lo_SitePlanLayer);
    }
    bool IsEmbeddedLayoutLayer(qint32 Number) const
    {
        return IsSpecialLayer(Number, TYClass_Layer::lo_EmbeddedLayoutLayer);
    }
    qint32 CountQVCLayers() const;
    bool HasQVCLayers() const { return CountQVCLayers() > 0; }
    // By name, case-sensitive and by character code; SortIDs 1..n.
    void SortByName();

    // The table entries of a number (false outside 0..255).
    bool VisTab(qint32 Number) const { return InRange(Number) && LayerVisTab[size_t(Number)]; }
    bool ScreenTab(qint32 Number) const { return InRange(Number) && LayerScreenTab[size_t(Number)]; }
    bool PrinterTab(qint32 Number) const { return InRange(Number) && LayerPrinterTab[size_t(Number)]; }

    // Run time.
    TYLO_LayerTable LayerVisTab;
    TYLO_LayerTable LayerScreenTab;
    TYLO_LayerTable LayerPrinterTab;
    // The target layer of the command that moves the selection to another layer.
    quint8 ChgLayer = 0;

private:
    static bool InRange(qint32 Number) { return Number >= 0 && Number <= 255; }
};

// Layers: the table. ActLayer: the active layer (1 when new). UseAllLayers:
// editing acts on every layer.
#define TYClass_GraphicLayers_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_Layers, Layers, "Layers")                                                            \
    X(VALUE, 2, TY_PropertyByte, Byte, ActLayer, SetActLayer, "ActLayer")                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseAllLayers, SetUseAllLayers, "UseAllLayers")

class TYClass_GraphicLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicLayers)
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // "Drawing layer" (1083).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 11; }

    // Finds or adds the layer, sets its Visible, rebuilds the tables and,
    // when Activate, makes it the active layer.
    TYClass_Layer* LayerNeeded(const QString& AName, bool Visible, bool Activate);

    // Run time.
    bool IsQVC = false;
    qint32 SelectedLayer = 0;
    qint32 ZoomToLayer = 0;
};
