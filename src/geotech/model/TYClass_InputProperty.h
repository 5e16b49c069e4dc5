// The input properties of the geotechnical analyses: one parameter the
// analysis program takes (a soil strength, a depth, a foundation dimension),
// with its names, its type definitions, its parameter group and the
// conditions that hide it; the configuration's list of them; and the
// references by which analyses, norms, ground models and foundation types
// name the properties they use.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_InputPropertyTypes.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"

#include <QStringList>

class TYClass_FieldDef;

// The class IDs of the owners a reference collection names itself after,
// and of the document inside which values are laid out one under another.
// Their classes come with later libraries: until they are registered no
// object has them as an ancestor.
inline constexpr quint16 MorvelAnalyseFDTypeClassID = 989;
inline constexpr quint16 MorvelAnalyseGMGBehaviourClassID = 794;
inline constexpr quint16 MorvelAnalyseGMClassID = 623;
inline constexpr quint16 MorvelAnalyseNormClassID = 796;
inline constexpr quint16 MorvelAnalyseClassID = 800;
inline constexpr quint16 MorvelFoundationClassID = 810;
inline constexpr quint16 GraphicDocumentClassID = 135;

#define TYClass_InputProperty_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, PropertyGUID, SetPropertyGUID, "PropertyGUID")                    \
    X(VALUE, 2, TY_PropertyString, String, MacroName, SetMacroName, "MacroName")                             \
    X(VALUE, 3, TY_PropertyString, String, Description, SetDescription, "Description")                       \
    X(ENUM, 4, TY_PropertyByte, TInputPropertyType, PropertyType, SetPropertyType, "PropertyType")           \
    X(CHILD, 5, TYClass_InputPropertyNumeric, NumericDefinitions, "NumericDefinitions")                      \
    X(CHILD, 6, TYClass_InputPropertyString, StringDefinitions, "StringDefinitions")                         \
    X(VALUE, 7, TY_PropertyString, String, XMLName, SetXMLName, "XMLName")                                   \
    X(CHILD, 8, TYClass_InputPropertyFileName, FileNameDefinitions, "FileNameDefinitions")                   \
    X(CHILD, 9, TYClass_InputPropertyNumerics, NumericsDefinitions, "NumericsDefinitions")                   \
    X(VALUE, 10, TY_PropertyByte, Boolean, EditParameterGroup, SetEditParameterGroup, "EditParameterGroup")  \
    X(VALUE, 11, TY_PropertyString, String, ParameterGroupParams, SetParameterGroupParams,                   \
      "ParameterGroupParams")                                                                                \
    X(VALUE, 12, TY_PropertyString, String, ParameterGroupName, SetParameterGroupName, "ParameterGroupName") \
    X(CHILD, 13, TYClass_InputPropertyDependencies, Dependencies, "Dependencies")                            \
    X(VALUE, 14, TY_PropertyString, String, Hint, SetHint, "Hint")                                           \
    X(CHILD, 15, TYClass_FieldDef, FieldDef, "FieldDef")

class TYClass_InputProperty : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputProperty, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputProperty)
    // A new property gets a GUID of its own.
    void InitProperties() override;
    // The text definition names its dictionary after the property.
    void AfterCreateOrLoad() override;
    // MacroName, or 3469 "not defined".
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return PropertyGUID(); }
    qint32 GetHelpClassID(int ReferenzType) const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // By PropertyType: the numerics and the field definition (numeric), the
    // text or the file-name definition; always the dependencies.
    void TreeViewUI_CreateChildNodes() override;
    void GUID_GenerateNew() override;
    // A duplicate is a property of its own.
    void AfterUserDuplicateCollectionItem(TY_Quarvo* ASourceClass) override;

    // A numeric property whose main definition has EditProfile.
    bool ProfileInput() const;
    // A text enumeration of one or (with AllowList) several texts.
    void PrepareStringEnumInput(bool AllowList);
    // A numeric property whose main definition names a unit.
    bool HasNumericUnit() const;
    // The numeric definition of a unit: the main one when it names the unit,
    // else the first alternative that does, else the main one; never null.
    TYClass_InputPropertyNumeric* MorvelNumericDef(const QString& UnitGUID) const;
    // The unit of the property in a unit system: the main definition's unit
    // when it lists the system, else that of the first alternative listing
    // it, else the main definition's unit.
    QString FindUnitGUID(const QString& UnitSystemGUID) const;

    // Parameter groups, over the collection that holds this property: every
    // other property, the current members (GUIDs without a property are
    // skipped) as copies appended to Items, and the members set from Items.
    void GetPossibleParameterGroupParams(TY_Quarvo* Items) const;
    void GetCurrentParameterGroupParams(TY_Quarvo* Items) const;
    void SetCurrentParameterGroupParams(const TY_Quarvo* Items);
    QString GetCurrentParameterGroupParamsNames() const;
    // The GUIDs of ParameterGroupParams.
    QStringList ParameterGroupParamGUIDs() const;

    // For a numeric property with a unit: the field definition shows the
    // unit's short name as a floating-point field with the definition's
    // decimals ("20." + Decimals).
    void InitializeFieldDefUnit();
    // The field definition's views of the system's unit systems.
    void RemoveUnitSystem(const QString& UnitSystemGUID);
    void CopyUnitSystem(const QString& SourceGUID, const QString& DestGUID);

    // The 1-based position in the collection that holds it, 0 outside one.
    qint32 PositionInCollection() const;
};

#define TYClass_InputProperties_ITEMS(X) X(COLLECTION, TYClass_InputProperty, "InputProperty")

class TYClass_InputProperties : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputProperties, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputProperties)
    void InitProperties() override;
    // 2235 "Input parameters".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_InputProperty* PropertyAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputProperty>(Index);
    }
    TYClass_InputProperty* AddProperty() { return AddClassToCollection<TYClass_InputProperty>(); }
    // The first property with that GUID, or null.
    TYClass_InputProperty* FindProperty(const QString& PropertyGUID) const;
    // The 1-based position of that property, 0 when there is none.
    qint32 PropertyPosition(const QString& PropertyGUID) const;

    // InitializeFieldDefUnit of every property (once at start-up).
    void PrepareUnitFieldDef();
    void RemoveUnitSystem(const QString& UnitSystemGUID);
    void CopyUnitSystem(const QString& SourceGUID, const QString& DestGUID);
};

#define TYClass_InputPropertyRef_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(ENUM, 2, TY_PropertyByte, TPropRefSeriesValueCheck, SeriesValueCheck, SetSeriesValueCheck,             \
      "SeriesValueCheck")                                                                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, AllowAutomaticValue, SetAllowAutomaticValue,                       \
      "AllowAutomaticValue")                                                                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, AutomaticValueIsDefault, SetAutomaticValueIsDefault,               \
      "AutomaticValueIsDefault")

// A reference to an input property of the configuration by its GUID.
class TYClass_InputPropertyRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyRef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyRef)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The referenced property's MacroName; empty when it is not found.
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // The configuration's property with GUID; null when there is none or
    // the reference does not lie inside the configuration.
    TYClass_InputProperty* GetMorvelInputProperty() const;
    // The names and objects of every input property of the configuration.
    void GetMorvelParameters(TQuarvoTextList& List) const;

    // Run-time, prautot_without after creation.
    TPropAutomaticType CurrentAutomaticType = prautot_without;
};

#define TYClass_InputPropertyRefs_ITEMS(X) X(COLLECTION, TYClass_InputPropertyRef, "InputPropertyRef")

class TYClass_InputPropertyRefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyRefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyRefs)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // A prefix naming the owner (a foundation or its section, a ground unit,
    // a ground model, an analysis), a blank, then 3772 "linked input
    // parameters"; no prefix and no blank elsewhere.
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_InputPropertyRef* RefAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputPropertyRef>(Index);
    }
    TYClass_InputPropertyRef* AddRef() { return AddClassToCollection<TYClass_InputPropertyRef>(); }
    // The first reference to that property, or null.
    TYClass_InputPropertyRef* FindRef(const QString& PropertyGUID) const;
    // Each reference's CurrentAutomaticType from the references of
    // SummaryRefs to the same property: prautot_without when none of them
    // (or none allowing it) allows an automatic value, prautot_all when all
    // do, else prautot_mixed. ShouldShowAutoCheckBox tells whether any got
    // another type than prautot_without.
    void CalculateAutomaticType(const TYClass_InputPropertyRefs* SummaryRefs);

    // Run-time, false after creation.
    bool ShouldShowAutoCheckBox = false;
};
