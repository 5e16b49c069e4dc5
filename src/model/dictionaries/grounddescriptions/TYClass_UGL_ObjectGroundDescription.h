// The standardised ground description of one object: its boreholes with main
// layers, sub-layers, interbedding, ground types, property values and the
// layers of its samples. It is the class data of the object's ground
// description table and names its configuration through that table.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "core/TY_QuarvoTypes.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

#include <QString>
#include <QStringList>
#include <functional>

class IUGLObjectHost;
class TQuarvoXmlNode;
class TTY_ValidInfo;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_Mask;
class TYClass_Record;
class TYClass_Table;
class TYClass_TableStructure;
class TYClass_UGL_Borehole;
class TYClass_UGL_Conf;
class TYClass_UGL_Conf_DescriptionType;
class TYClass_UGL_Conf_GroundType;
class TYClass_UGL_Conf_GroundTypes;
class TYClass_UGL_Conf_Property;
class TYClass_UGL_Conf_PropertyLink;
class TYClass_UGL_Conf_Standard;
class TYClass_UGL_Conf_TransStyleSheet;
class TYClass_UGL_Conf_TransStyleSheets;
class TYClass_UGL_Description;
class TYClass_UGL_GroundType;
class TYClass_UGL_SubLayer;
class TYClass_UGL_Layer;
class TYClass_UGL_LayerData;
class TYClass_UGL_ObjectGroundDescription;
class TYClass_UGL_Sample;

#define TYClass_UGL_Property_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, PropertyGUID, SetPropertyGUID, "")                                \
    X(VALUE, 2, TY_PropertyString, String, PropValue, SetPropValue, "")                                      \
    X(VALUE, 3, TY_PropertyString, String, UGL_PropertyGUID, SetUGL_PropertyGUID, "")

class TYClass_UGL_Property : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Property, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Property)
    void InitProperties() override;

    TYClass_UGL_GroundType* GroundType() const;
    // The link of the enclosing ground type's configured ground type with
    // this property's ID, and its configured property; null when missing.
    TYClass_UGL_Conf_PropertyLink* UGL_Conf_PropertyLink() const;
    TYClass_UGL_Conf_Property* UGL_Conf_Property() const;
    QString StructureFieldName() const { return QString::number(PropertyGUID()); }
    bool MainRequired() const;
    bool SubRequired() const;
    // The configured property's name, else the ID in decimal.
    QString PropertyName() const;
};

#define TYClass_UGL_Properties_ITEMS(X) X(COLLECTION, TYClass_UGL_Property, "")

class TYClass_UGL_Properties : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Properties, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Properties)
    void InitProperties() override;
    TYClass_UGL_Property* Property(int Index) const { return At<TYClass_UGL_Property>(Index); }
};

#define TYClass_UGL_GroundType_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyWord16, Word16, GroundTypeID, SetGroundTypeID, "")                                \
    X(CHILD, 2, TYClass_UGL_Properties, UGL_Properties, "")                                                  \
    X(VALUE, 3, TY_PropertyString, String, UGL_GroundTypeID, SetUGL_GroundTypeID, "")

class TYClass_UGL_GroundType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_GroundType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_GroundType)
    void InitProperties() override;
    // Property frames hear of changes by code 296.
    quint16 GetClassChangeMsg() const override { return 296; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    bool CollectionCompareItemID(QString& ID) override;
    void AfterCreateOrLoad() override;
    // A pasted ground type gets its display name and its layer's text anew.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    // The cached display name is made again; the enclosing layer's node shows it.
    void TreeViewUI_RefreshNodeName() override;
    QString FRuntimeClassNameDescription;

    // ---- Property input ----
    // The ground types of the standard of the enclosing borehole, and the one
    // of this ground type's ID; null without borehole, standard or match.
    TYClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const;
    TYClass_UGL_Conf_GroundType* UGL_Conf_GroundType() const;
    TYClass_UGL_Description* OwnerDescription() const;
    // The sub-layer or main layer that holds the ground type; null outside one.
    TYClass_UGL_SubLayer* OwnerSubLayer() const;
    TYClass_UGL_Layer* OwnerLayer() const;
    TYClass_UGL_Property* FindProperty(quint16 PropertyID) const;

    void GetActAndNewConfGroundType(quint16 NewGroundTypeID, TYClass_UGL_Conf_GroundType*& ActConfGroundType,
                                    QStringList* NewGUIDList, QStringList* ActGUIDList,
                                    TYClass_UGL_Conf_GroundType*& NewConfGroundType) const;
    // Whether a property with a value would be lost; the configured names,
    // each followed by CR LF.
    bool CheckLooseProperties(quint16 NewGroundTypeID, QString& LooseNames) const;
    void PrepareNeededProperties(quint16 NewGroundTypeID, bool DeleteNotNeededProperties);
    // Owned by the caller; null without configured ground type, configuration
    // or system structure "LOCDEPTN".
    QuarvoPtr<TYClass_TableStructure> GroundTypeTableStructureNeeded() const;
    QuarvoPtr<TYClass_Record> CreateRuntimeStructureRecord(const TYClass_TableStructure& Structure) const;
    void FromRuntimeStructureRecord(const TYClass_TableStructure& Structure, const TYClass_Record& Record);
    bool CreateStructureAndRuntimeRecord(QuarvoPtr<TYClass_TableStructure>& Structure,
                                         QuarvoPtr<TYClass_Record>& Record) const;
    // Computes the display name (the record gives the values, else the
    // properties do); the configuration is only read.
    void CreateClassNameDescriptionRecord(const TYClass_Record* Record);
    // The cached display name, computed first when empty.
    QString ClassNameDescription();
    // Owned by the caller; null without configured ground type.
    QuarvoPtr<TYClass_Mask> InputMaskNeeded(bool ForSubLayer, int LabelWidth) const;
    bool CheckProperties(TTY_ValidInfo& ValidInfo);
    // "U", a tab, the ground type's ID: the class restriction of its codes.
    QString UGLClassData() const;
    void CheckCalcDescription();
};

#define TYClass_UGL_GroundTypes_ITEMS(X) X(COLLECTION, TYClass_UGL_GroundType, "")

class TYClass_UGL_GroundTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_GroundTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_GroundTypes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UGL_GroundType* GroundType(int Index) const { return At<TYClass_UGL_GroundType>(Index); }
    // The display names of the ground types joined by " / ".
    QString GetClassNameDescriptions() const;
    // The collection's clipboard answer with message 3949 "Ground type".
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_UGL_Description_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, InterbeddedCode, SetInterbeddedCode, "")                          \
    X(CHILD, 2, TYClass_UGL_GroundTypes, UGL_GroundTypes, "")

class TYClass_UGL_Description : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Description, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Description)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // Exactly "no" is not interbedded.
    bool IsInterbedded() const { return InterbeddedCode() != QLatin1String("no"); }
    // Two ground types or more when interbedded, else exactly one.
    void CheckGroundTypeCount();
    TYClass_UGL_GroundType* MainGroundType() const;
    bool HasValidInterbeddedCode() const;
    QString AGSLegendNumber() const;
    QString YLQ_ID, YLQ_NAME, YLQ_RESULT;
};

#define TYClass_UGL_SubLayer_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyReal, Real, Top, SetTop, "")                                                      \
    X(VALUE, 2, TY_PropertyByte, Boolean, TopDefined, SetTopDefined, "")                                     \
    X(VALUE, 3, TY_PropertyReal, Real, Bottom, SetBottom, "")                                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, BottomDefined, SetBottomDefined, "")                               \
    X(CHILD, 5, TYClass_UGL_Description, UGL_Description, "")                                                \
    X(VALUE, 6, TY_PropertyString, String, Description, SetDescription, "")                                  \
    X(VALUE, 7, TY_PropertyByte, Boolean, PlotToGraphic, SetPlotToGraphic, "")                               \
    X(VALUE, 8, TY_PropertyByte, Boolean, TransparentGraphic, SetTransparentGraphic, "")                     \
    X(VALUE, 9, TY_PropertyByte, Boolean, UserDefinedDescription, SetUserDefinedDescription, "")             \
    X(VALUE, 10, TY_PropertyByte, Boolean, AtDefined, SetAtDefined, "")                                      \
    X(VALUE, 11, TY_PropertyString, String, UGL_SubLayerGUID, SetUGL_SubLayerGUID, "")                       \
    X(VALUE, 12, TY_PropertyString, String, UGL_SubLayerStreamGUID, SetUGL_SubLayerStreamGUID, "")

class TYClass_UGL_SubLayer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_SubLayer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_SubLayer)
    void InitProperties() override;
    // Property frames hear of changes by code 296.
    quint16 GetClassChangeMsg() const override { return 296; }
    QString GetUserClassName() const override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    bool CollectionCompareItemID(QString& ID) override;
    // In the editors' tree a sub-layer holds its description's ground types.
    void TreeViewUI_CreateChildNodes() override;
    TYClass_UGL_Layer* MainLayer() const;
    double TopCalculated() const;
    double BottomCalculated() const;
    double RemarkDepth() const;
    QString DescriptionWithoutLF() const;
    bool MustCalcDescription = false;

    // ---- Generated text ----
    // The enclosing borehole generates the text; the text is then no user's.
    void GenerateDescription();
    // A user's text is kept and only marked; any other is generated.
    void CheckAutoCalcDescription();
};

#define TYClass_UGL_SubLayers_ITEMS(X) X(COLLECTION, TYClass_UGL_SubLayer, "")

class TYClass_UGL_SubLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_SubLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_SubLayers)
    void InitProperties() override;
    TYClass_UGL_SubLayer* SubLayer(int Index) const { return At<TYClass_UGL_SubLayer>(Index); }
};

#define TYClass_UGL_Layer_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyReal, Real, Bottom, SetBottom, "")                                                \
    X(CHILD, 2, TYClass_UGL_Description, UGL_Description, "")                                                \
    X(CHILD, 3, TYClass_UGL_SubLayers, UGL_SubLayers, "")                                                    \
    X(VALUE, 4, TY_PropertyString, String, Description, SetDescription, "")                                  \
    X(VALUE, 5, TY_PropertyByte, Boolean, UserDefinedDescription, SetUserDefinedDescription, "")             \
    X(VALUE, 6, TY_PropertyString, String, GroundUnit, SetGroundUnit, "")                                    \
    X(VALUE, 7, TY_PropertyString, String, UnitSymbol, SetUnitSymbol, "")                                    \
    X(VALUE, 8, TY_PropertyString, String, UGL_LayerGUID, SetUGL_LayerGUID, "")                              \
    X(VALUE, 9, TY_PropertyString, String, UGL_LayerStreamGUID, SetUGL_LayerStreamGUID, "")

class TYClass_UGL_Layer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Layer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Layer)
    void InitProperties() override;
    // Property frames hear of changes by code 296.
    quint16 GetClassChangeMsg() const override { return 296; }
    // "to <bottom> <unit> <ground types>".
    QString GetUserClassName() const override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    bool CollectionCompareItemID(QString& ID) override;
    // A layer pasted over this one gives its content; a sample layer then
    // loses its sub-layers.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    // New GUIDs for the layer, its sub-layers, ground types and properties.
    void GUID_GenerateNew() override;
    // In the editors' tree a layer holds its description's ground types,
    // then its sub-layers.
    void TreeViewUI_CreateChildNodes() override;
    // A new layer of a sample reaches to the sample's length; the sample's
    // first one takes the content of the previous sample's last layer.
    void AfterUserAddCollectionItem() override;
    // The bottom of the previous layer, else 0.
    double Top() const;
    TYClass_UGL_Layer* GetPreviousLayer() const;
    TYClass_UGL_Layer* GetNextLayer() const;
    // A layer of a sample (its depths are offsets from the sample's top).
    TYClass_UGL_Sample* Sample() const;
    bool IsSampleLayer() const { return Sample() != nullptr; }
    double TopSampleLayer() const;
    double BottomSampleLayer() const;
    QString DescriptionWithoutLF() const;
    QString FullLayerDescription() const;
    // With AutoRange the layer's own depths; else the part that overlaps the range.
    bool CheckInsertToGraphic(bool AutoRange, double& NewTop, double& NewBottom, double RangeBottom,
                              double RangeTop) const;
    // The bottom in the view unit (of the sample length for sample layers)
    // with its unit symbol.
    QString BottomDisplayText() const;
    // The standard's unit-symbol dictionary while the database option asks
    // for unit symbols; else none, and every unit symbol is valid.
    QString GetUnitSymbolDictionary() const;

    // ---- Generated text ----
    void GenerateDescription();
    void CheckAutoCalcDescription();
    // The next layer's top changed with this bottom.
    void CheckAutoCalcDescriptionNextLayer();

    bool MustCalcDescription = false;
    bool WasAddedToReport = false;
    bool RuntimeEmptySampleLayer = false;
    TCWB_GrammatikType LastFoundedGrammatik = gcgrat_unknown;
};

#define TYClass_UGL_Layers_ITEMS(X) X(COLLECTION, TYClass_UGL_Layer, "")

class TYClass_UGL_Layers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Layers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Layers)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UGL_Layer* Layer(int Index) const { return At<TYClass_UGL_Layer>(Index); }
    // Layers are copied and pasted under message 2952 "Layer".
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_UGL_LayerData_ITEMS(X) X(CHILD_AT, 1, TYClass_UGL_Layers, 1, UGL_Layers, "")

class TYClass_UGL_LayerData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_LayerData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_LayerData)
    void InitProperties() override;
    int LayerCount() const;
    TYClass_UGL_Layer* Layer(int Index) const;
    // The first layer with top <= depth < bottom; depth 0 only in a layer from 0.
    TYClass_UGL_Layer* FindMainLayerByDepth(double Depth) const;
    // Appends a record per layer of that ground unit: top (field 0), bottom
    // (field 1) and the name (field 2); whether one was found.
    bool FindAllLayerByGroundUnitName(const QString& GroundUnit, TYClass_Table& DepthTable) const;
    // Fills an empty layer table: one record per main layer and sub-layer,
    // each tagged with its description; nothing outside a configured borehole.
    void CreateQuarvoLayerTable(TYClass_Table& LayerTable) const;
    double MaxDepth() const;
    TYClass_UGL_Borehole* Borehole() const;
    // "Borehole log", or the sample's name for a sample's layers.
    QString GetUserClassName() const override;
    // The interbedding in words, then the ground types' names joined by " / ".
    QString LayerUserClassName(const TYClass_UGL_Description* Description) const;
    TYClass_UGL_Conf_Standard* UGL_Conf_Standard() const;
    QString InterbeddedDictionaryName() const;
    QString UnitSymbolDictionaryName() const;
};

#define TYClass_UGL_Sample_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, INVID, SetINVID, "")                                              \
    X(CHILD, 2, TYClass_UGL_LayerData, LayerData, "")

class TYClass_UGL_Sample : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Sample, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Sample)
    void InitProperties() override;
    // Property frames hear of changes by code 296.
    quint16 GetClassChangeMsg() const override { return 296; }
    // A single sample offers nothing to the clipboard.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    TY_Variant GetSortValue() const override;
    QString GetUserClassName() const override;
    double SampleLength() const { return SampleBottom - SampleTop; }
    QString SampleType, SampleName;
    double SampleTop = 0, SampleBottom = 0;
};

#define TYClass_UGL_Samples_ITEMS(X) X(COLLECTION, TYClass_UGL_Sample, "")

class TYClass_UGL_Samples : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Samples, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Samples)
    void InitProperties() override;
    TYClass_UGL_Sample* Sample(int Index) const { return At<TYClass_UGL_Sample>(Index); }
};

#define TYClass_UGL_SampleData_ITEMS(X) X(CHILD_AT, 1, TYClass_UGL_Samples, 1, UGL_Samples, "")

class TYClass_UGL_SampleData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_SampleData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_SampleData)
    void InitProperties() override;
    int SampleCount() const;
    TYClass_UGL_Sample* Sample(int Index) const;
    TYClass_UGL_Sample* FindSample(const QString& INVID) const;
    // Among the samples of the INVID (ignoring case), the first layer whose
    // absolute top is the depth (AtTopOnly), else that holds it.
    TYClass_UGL_Layer* FindLayerByFromDepth(const QString& INVID, bool AtTopOnly, double Depth) const;
    void ResetWasAddedToReportFlag();
};

#define TYClass_UGL_Borehole_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyWord16, Word16, StandardID, SetStandardID, "")                                    \
    X(CHILD_AT, 2, TYClass_UGL_LayerData, 1, LayerData, "")                                                  \
    X(CHILD_AT, 3, TYClass_UGL_SampleData, 2, SampleData, "")                                                \
    X(VALUE, 4, TY_PropertyString, String, DescriptionTypeMacro, SetDescriptionTypeMacro, "")

class TYClass_UGL_Borehole : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Borehole, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Borehole)
    void InitProperties() override;
    // Property frames hear of changes by code 296.
    quint16 GetClassChangeMsg() const override { return 296; }
    // A single borehole offers nothing to the clipboard.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void AfterCreateOrLoad() override;
    void AfterAddCollectionItem() override;
    void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    QString GetUserClassName() const override;
    bool CollectionCompareItemID(QString& ID) override;

    QString FCurrentUnitSystem;
    QString FSampleGD_Config_Descriptor;
    QString FDuplicateDescriptionType;

    TYClass_UGL_ObjectGroundDescription* GroundDescription() const;
    QString UGL_Config_Descriptor() const;
    TYClass_UGL_Conf* UGL_Config() const;
    // The borehole whose layer data holds the layer (also through a sample).
    static TYClass_UGL_Borehole* OfLayer(const TY_Quarvo* Layer);
    TYClass_UGL_Conf_DescriptionType* UGL_Config_DescriptionType() const;
    TYClass_UGL_Conf_Standard* UGL_Config_Standard() const;
    quint16 UGL_StandardID() const;

    void ClearAllDescriptionsAfterStandardChange();
    // The configuration's layer table without standard properties, with the
    // units of the object type's "DEPTHTO"; null without configuration.
    QuarvoPtr<TYClass_TableStructure> CreateLayerTableStructure() const;
    void AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const;
    void RemoveExistingDescriptionTypesFromList(QStringList& List) const;
    // The texts changed ("DADORIVU": descriptions, "GROUNDUNIT": ground units
    // of main layers; sample layers only their descriptions).
    int SearchAndReplace(const QString& FieldName, const QString& SearchFor, const QString& ReplaceWith);
    // The samples of the object, by the standard's sample kinds.
    void UGL_PrepareSamples();
    void BuildGUIDS(bool Clear);

    // ---- Depths: stored in the basic unit of "DEPTHTO" ----
    const TYClass_FieldDef* DepthField(bool IsSample) const;
    bool UIUnitSystemSI() const;
    QString UnitSystemSymbol(bool IsSample, qint32 TranslateTRC) const;
    double DepthValueToView(bool IsSample, double Value) const;
    double DepthValueFromView(bool IsSample, double Value) const;
    qint32 DepthValueDisplayDecimals(bool IsSample) const;
    // With the program's decimal separator.
    QString DepthValueToViewString(bool IsSample, double Value) const;
    // Always with ".".
    QString DepthValueToXML(bool IsSample, double Value) const;

    // ---- Generated texts ----
    // The text of one main layer or sub-layer from the standard's style
    // sheets; nothing without standard. Raises EQuarvoError (the layer's
    // text unchanged) when the sheet or the transform fails.
    void GenerateDescription(TY_Quarvo* Layer);
    // The layer's fragment transformed by the sheet in the translation type.
    void XSLGenerateDescription(TY_Quarvo* Layer, const TYClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                QString& Text, qint32 Language) const;
    // The fragment of a main layer (MAINLAYER) or sub-layer (SUBLAYER) below the node.
    void WriteLayerFragment(TY_Quarvo* Layer, TQuarvoXmlNode Parent, qint32 Language) const;
    TYClass_UGL_Conf_TransStyleSheets* FindSpecialTranslationStyle(const QString& MacroName) const;
    void TranslateSpecialStyles(TY_Quarvo* Layer, const TYClass_FieldDefs& FieldDefs, TYClass_Record& Record);
    QString GetDefaultMacro(qint16 TranslateLanguage, int WhatText) const;
    void GenerateDescriptionComplete(bool OverwriteUser);

    // ---- Layer tables ----
    void FillOutLayerRecord(const TYClass_UGL_Layer& Layer, TYClass_Record& Record) const;
    bool CalulateLayerSelection(const QString& Expression, double BottomDepth) const;
    void CreateSampleBorelog_PrepareForGraphic(const QString& Descriptor, bool IsFirstBorelog);
    void CreateSampleDescriptions_PrepareForGraphic(bool IsFirstBorelog);
};

#define TYClass_UGL_Boreholes_ITEMS(X) X(COLLECTION, TYClass_UGL_Borehole, "")

class TYClass_UGL_Boreholes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Boreholes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Boreholes)
    void InitProperties() override;
    // One borehole, or as many as the configuration has description types.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    bool BeforeUserDuplicateCollectionItem(TY_Quarvo* AItem) override;
    // Clipboard content is pasted as a new borehole.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_UGL_Borehole* Borehole(int Index) const { return At<TYClass_UGL_Borehole>(Index); }
    // Null without a configuration.
    TYClass_UGL_Conf* Config() const;
    int MaxBoreholeCount() const;
    // Appends a borehole when the limit allows; null otherwise.
    TYClass_UGL_Borehole* AddBorehole();
    TYClass_UGL_Borehole* FindByDescriptionTypeMacro(const QString& Macro) const;
    void GetDescriptionTypesAsList(const QString& Descriptor, QStringList& List) const;
    void GetDescriptionTypesAsListSamples(const QString& MesKennung, QStringList& List) const;
    QString GetFirstAvailableDescriptionType(const QString& ConfigDescriptor) const;
    void RemoveExistingDescriptionTypesFromList(QStringList& List,
                                                const TYClass_UGL_Borehole* ABorehole) const;
    bool HasLayerData() const;
    void GenerateDescriptionComplete(bool OverwriteUser);
    // Each sample's INVID: the project ID, the object number in four digits
    // and characters 11 to 16 of the old INVID. Raises and changes nothing
    // unless the project ID has 6 characters, the number fits four digits and
    // every old INVID has 16 characters.
    void ChangeSamplesINVID(const QString& NewPRJID, int NewLOCID);
};

#define TYClass_UGL_ObjectGroundDescription_ITEMS(X) X(CHILD, 1, TYClass_UGL_Boreholes, UGL_Boreholes, "")

class TYClass_UGL_ObjectGroundDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_ObjectGroundDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_ObjectGroundDescription)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GObjectClassData_AfterLoad() override;
    void GUID_GenerateNew() override;
    // Clipboard content is pasted as a new borehole.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Older objects stored a single borehole; only a document whose class
    // element is a borehole is read so. Any other error raises, so that a
    // damaged description never becomes an empty one a save writes back.
    void LoadFromClassXMLStream(TQuarvoStream& S) override;

    bool InvalidConfigFile() const;
    void UNITS_UnitSystemConvert(const QString& UnitSystem);
    // Prepares the object's tables for a graphic: the unit-symbol and style
    // fields, the sample logs and the sample descriptions.
    void GObjectClassData_PrepareForGraphic(TY_Quarvo* Database, const QString& UnitSystem) override;
    void UGL_PrepareSamples();
    void BuildGUIDS(bool Clear);

    // The object that holds the description (not owned); none until set.
    IUGLObjectHost* ObjectHost() const { return FHost; }
    void SetObjectHost(IUGLObjectHost* Host) { FHost = Host; }
    // The descriptor of the enclosing table; for a description outside one,
    // the descriptor given here.
    QString TableDescriptor() const;
    void SetTableDescriptor(const QString& Descriptor) { FTableDescriptor = Descriptor; }

private:
    IUGLObjectHost* FHost = nullptr;
    QString FTableDescriptor;
};

// A display copy of the description in the unit system: the stored one keeps
// its depths in the basic unit.
QuarvoPtr<TYClass_UGL_ObjectGroundDescription>
UGL_CreateDisplayCopy(const TYClass_UGL_ObjectGroundDescription& Source, const QString& UnitSystem);
