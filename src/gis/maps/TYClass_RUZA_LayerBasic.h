// The stored settings of one map layer (TYClass_RUZA_LayerBasic, also the
// object its property frame edits) and the quick-search settings of a vector
// layer (TYClass_RUZA_QuickSearchParams, child 12 of the settings).
//
// The configuration text (ident 1) is the layer's style as name=value lines
// (the canvas's style text; lines it does not know are kept). It is stored
// without the installation's folders: the program data folder becomes the
// macro "$%QUARVOROOT$", and the symbol library folder written with doubled
// separators (the form older maps handed to their drawing kit) is stored
// with single ones. Reading gives the text with the macro expanded.
#pragma once

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "gis/kernel/TGisLayerFactory.h"

#include <QStringList>

class OGRFieldDefn;
class TGisLayer;
class TYClass_RUZA_LayerElementar;
class TYClass_RUZA_LayerElementarVector;

// What goes with each name of a field list.
enum TConnectedObject : quint8 { lo_TatukLayer, lo_ElementarLayer, lo_TatukField, lo_None };

// One name of a field list with the object asked for (the others null).
struct TRUZAFieldItem {
    QString Name;
    const TGisLayer* KitLayer = nullptr;                 // lo_TatukLayer
    const TYClass_RUZA_LayerElementar* Layer = nullptr;  // lo_ElementarLayer
    const OGRFieldDefn* Field = nullptr;                 // lo_TatukField
};
using TRUZAFieldList = QList<TRUZAFieldItem>;

// One value of a value list with its shape's UID (0: no shape asked for).
struct TRUZAValueItem {
    QString Value;
    qint64 UID = 0;
};
using TRUZAValueList = QList<TRUZAValueItem>;

// ---- Quick search ---------------------------------------------------------------------------

#define TYClass_RUZA_QuickSearchParams_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, SearchField, SetSearchField, "SearchField")                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseQuickSearch, SetUseQuickSearch, "UseQuickSearch")

class TYClass_RUZA_QuickSearchParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_QuickSearchParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_QuickSearchParams)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 322; }

    // The nearest vector layer above the settings, or null.
    TYClass_RUZA_LayerElementarVector* Layer() const;
    // The layer's field names, each with its field information (empty
    // without a layer).
    void GetFieldNames(TRUZAFieldList& AList) const;
    // A layer exists, quick search is on and the layer has the search field.
    bool CanQuickSearch() const;
    // Every shape's value of the search field, duplicates kept, each with
    // its shape.
    void UpdatePrefetchedFieldValues(TRUZAValueList& AList) const;
    // A hit on the shape: what the map's quick-search behaviour asks for.
    void DoQuickSearch(qint64 UID);
};

// ---- Layer settings -------------------------------------------------------------------------

#define TYClass_RUZA_LayerBasic_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, StoredLayerConfigString, SetStoredLayerConfigString,              \
      "LayerConfigString")                                                                                   \
    X(VALUE, 2, TY_PropertyByte, Byte, LayerTypeByte, SetLayerTypeByte, "LayerType")                         \
    X(VALUE, 3, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 4, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(VALUE, 5, TY_PropertyByte, Boolean, LegendExpanded, SetLegendExpanded, "LegendExpanded")               \
    X(VALUE, 6, TY_PropertyByte, Byte, Transparency, SetTransparency, "Transparency")                        \
    X(VALUE, 7, TY_PropertyByte, Boolean, ObjectsSelectable, SetObjectsSelectable, "ObjectsSelectable")      \
    X(VALUE, 10, TY_PropertyByte, Boolean, UseForMiniMap, SetUseForMiniMap, "UseForMiniMap")                 \
    X(CHILD, 12, TYClass_RUZA_QuickSearchParams, QuickSearchParams, "QuickSearchParams")                     \
    X(VALUE, 13, TY_PropertyByte, Boolean, LabelsOnTop, SetLabelsOnTop, "LabelsOnTop")                       \
    X(VALUE, 14, TY_PropertyWord32, Word32, CodePage, SetCodePage, "CodePage")                               \
    X(VALUE, 15, TY_PropertyString, String, GUID, SetGUID, "GUID")

class TYClass_RUZA_LayerBasic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_LayerBasic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_LayerBasic)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 316; }
    void InitHelp() override;
    void TreeViewUI_RefreshChildNodes(bool WithExpand) override;

    // The stored type; a byte that names no layer type (beyond lt_GEOJSON)
    // reads as lt_ALL, which no layer has (see HasValidLayerType).
    TEGISLayerType LayerType() const;
    void SetLayerType(TEGISLayerType Value) { SetLayerTypeByte(quint8(Value)); }
    bool HasValidLayerType() const { return LayerTypeByte() < quint8(lt_ALL); }
    // The type of a document of the archive by its file type ("SHP", "URL",
    // ... ignoring case); an unlisted type leaves lt_SHP.
    void SetLayerTypeByADCType(const QString& AType);
    // "(SHP)", "(Query)" ...; empty for the types without one.
    QString GetLayerTypeShortDescription() const;

    // The configuration text with the program data folder in it.
    QString LayerConfigString() const;
    void SetLayerConfigString(const QString& Value);
};

// The short description of a layer type without parentheses ("SHP",
// "Cross Section"); empty for the types without one.
QString LayerTypeShortDescription(TEGISLayerType Type);
// The layer type of a document type; lt_SHP for an unlisted one.
TEGISLayerType LayerTypeByADCType(const QString& AType);
// Vector types: SHP, DXF, query, cross section, CSV, MDB, GML, GeoJSON.
bool IsVectorLayerType(TEGISLayerType Type);
// Web types: WMS, TMS, WMTS.
bool IsWebLayerType(TEGISLayerType Type);
