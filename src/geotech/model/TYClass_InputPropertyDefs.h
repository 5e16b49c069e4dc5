// The type definitions of an input property: the numeric definition (the
// main one and one more per unit), the text and file-name definitions, and
// the conditions that hide a value. They say which values are valid; the
// values themselves are TYClass_InputPropertyValue's.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_InputPropertyTypes.h"

#include <QStringList>

class TYClass_Dictionary;
class TYClass_InputProperty;
class TYClass_InputProperties;

#define TYClass_InputPropertyNumeric_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, PropertyUnit, SetPropertyUnit, "PropertyUnit")                    \
    X(VALUE, 2, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 3, TY_PropertyReal, Real, MinValue, SetMinValue, "MinValue")                                    \
    X(VALUE, 4, TY_PropertyReal, Real, MaxValue, SetMaxValue, "MaxValue")                                    \
    X(VALUE, 5, TY_PropertyReal, Real, MinValueWarning, SetMinValueWarning, "MinValueWarning")               \
    X(VALUE, 6, TY_PropertyReal, Real, MaxValueWarning, SetMaxValueWarning, "MaxValueWarning")               \
    X(VALUE, 7, TY_PropertyReal, Real, DefaultValue, SetDefaultValue, "DefaultValue")                        \
    X(VALUE, 8, TY_PropertyReal, Real, SpinIncrement, SetSpinIncrement, "SpinIncrement")                     \
    X(VALUE, 9, TY_PropertyString, String, Enumeration, SetEnumeration, "Enumeration")                       \
    X(ENUM, 10, TY_PropertyByte, TInputPropertyVariationType, DefaultInputType, SetDefaultInputType,         \
      "DefaultInputType")                                                                                    \
    X(VALUE, 11, TY_PropertyByte, Boolean, AllowInputTypeConstant, SetAllowInputTypeConstant,                \
      "AllowInputTypeConstant")                                                                              \
    X(VALUE, 12, TY_PropertyByte, Boolean, AllowInputTypeList, SetAllowInputTypeList, "AllowInputTypeList")  \
    X(VALUE, 13, TY_PropertyByte, Boolean, AllowInputTypeIncrement, SetAllowInputTypeIncrement,              \
      "AllowInputTypeIncrement")                                                                             \
    X(VALUE, 14, TY_PropertyByte, Boolean, AllowInputTypeStatistic, SetAllowInputTypeStatistic,              \
      "AllowInputTypeStatistic")                                                                             \
    X(VALUE, 15, TY_PropertyString, String, StatisticTypes, SetStatisticTypes, "StatisticTypes")             \
    X(VALUE, 16, TY_PropertyByte, Boolean, EditProfile, SetEditProfile, "EditProfile")                       \
    X(VALUE, 17, TY_PropertyString, String, ProfileParam, SetProfileParam, "ProfileParam")                   \
    X(VALUE, 18, TY_PropertyByte, Boolean, WithoutDefaultValue, SetWithoutDefaultValue,                      \
      "WithoutDefaultValue")                                                                                 \
    X(VALUE, 19, TY_PropertyString, String, PropertyUnitGUID, SetPropertyUnitGUID, "PropertyUnitGUID")       \
    X(VALUE, 20, TY_PropertyString, String, PropertyUnitSystemGUIDs, SetPropertyUnitSystemGUIDs,             \
      "PropertyUnitSystemGUIDs")                                                                             \
    X(VALUE, 21, TY_PropertyByte, Boolean, AllowInputTypeNoValue, SetAllowInputTypeNoValue,                  \
      "AllowInputTypeNoValue")                                                                               \
    X(VALUE, 22, TY_PropertyByte, Boolean, DoNotCountVariations, SetDoNotCountVariations,                    \
      "DoNotCountVariations")                                                                                \
    X(VALUE, 23, TY_PropertyString, String, DefaultValueList, SetDefaultValueList, "DefaultValueList")       \
    X(VALUE, 24, TY_PropertyByte, Boolean, AllowInputTypeAuto, SetAllowInputTypeAuto, "AllowInputTypeAuto")  \
    X(VALUE, 25, TY_PropertyByte, Boolean, MinValueExclude, SetMinValueExclude, "MinValueExclude")           \
    X(VALUE, 26, TY_PropertyByte, Boolean, MaxValueExclude, SetMaxValueExclude, "MaxValueExclude")           \
    X(VALUE, 27, TY_PropertyByte, Boolean, MinValueWarningExclude, SetMinValueWarningExclude,                \
      "MinValueWarningExclude")                                                                              \
    X(VALUE, 28, TY_PropertyByte, Boolean, MaxValueWarningExclude, SetMaxValueWarningExclude,                \
      "MaxValueWarningExclude")

// A numeric definition: the unit, decimals, ranges, defaults and input
// variants of the numbers of one unit.
class TYClass_InputPropertyNumeric : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyNumeric, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyNumeric)
    void InitProperties() override;
    // 3444 "Numeric", followed by "[" short name "]" of its unit when that
    // unit exists.
    QString GetUserClassName() const override;
    // The main definition of a property opens its own topic.
    qint32 GetHelpClassID(int ReferenzType) const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The rules of the configuration editor (only for a numeric property):
    // 7326, 4218, 4219, 4220.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // The input property this definition belongs to (the main or an
    // alternative definition), or null.
    TYClass_InputProperty* OwnerInputProperty() const;
    // Whether Enumeration has a non-empty line; its lines (trimmed, empty
    // ones skipped) are appended to List when given.
    bool HasEnumerations(QStringList* List = nullptr) const;
    // MinValue or MaxValue differs from 0.
    bool HasErrorRange() const;
    // The warning bounds differ from each other, are not both the valid
    // bounds, and lie inside the valid range.
    bool HasWarningRange() const;
    // The names and objects of every input property of the configuration
    // that holds this definition.
    void GetMorvelParameters(TQuarvoTextList& List) const;
    // That configuration's input property named by ProfileParam, or null.
    TYClass_InputProperty* GetProfileInputProperty() const;
    // PropertyUnitSystemGUIDs cut at ",".
    void GetMorvelUnitSystemGUIDsList(QStringList& List) const;
    bool HasMorvelUnitSystemGUID(const QString& UnitSystemGUID) const;
    // Whether the variation type may be entered: ipnt_listAllButton and
    // types outside the enumeration may not.
    bool AllowsVariation(TInputPropertyVariationType VariationType) const;
};

#define TYClass_InputPropertyNumerics_ITEMS(X) X(COLLECTION, TYClass_InputPropertyNumeric, "Numeric")

// The alternative numeric definitions of one input property, one per unit.
// Trees and lists show the property's main definition first.
class TYClass_InputPropertyNumerics : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyNumerics, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyNumerics)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses) override;
    // Only the collection's own items; the main definition stays.
    bool EnableDeleteCollectionItem(TY_Quarvo* Item) override;

    TYClass_InputPropertyNumeric* NumericAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputPropertyNumeric>(Index);
    }
    TYClass_InputPropertyNumeric* AddNumeric()
    {
        return AddClassToCollection<TYClass_InputPropertyNumeric>();
    }
    // The main definition of the property that holds this collection, or null.
    TYClass_InputPropertyNumeric* MainDefinition() const;
};

#define TYClass_InputPropertyString_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, Enumeration, SetEnumeration, "Enumeration")                       \
    X(ENUM, 2, TY_PropertyByte, TInpPropTp, PropertyType, SetPropertyType, "PropertyType")                   \
    X(VALUE, 3, TY_PropertyInt32, Int32, PropertyLength, SetPropertyLength, "PropertyLength")                \
    X(CHILD, 4, TYClass_Dictionary, Dictionary, "Dictionary")                                                \
    X(VALUE, 5, TY_PropertyString, String, DefaultValue, SetDefaultValue, "DefaultValue")                    \
    X(ENUM, 6, TY_PropertyByte, TInputPropertyVariationType, DefaultInputType, SetDefaultInputType,          \
      "DefaultInputType")                                                                                    \
    X(VALUE, 7, TY_PropertyByte, Boolean, AllowInputTypeConstant, SetAllowInputTypeConstant,                 \
      "AllowInputTypeConstant")                                                                              \
    X(VALUE, 8, TY_PropertyByte, Boolean, AllowInputTypeList, SetAllowInputTypeList, "AllowInputTypeList")   \
    X(VALUE, 9, TY_PropertyByte, Boolean, AllowInputTypeNoValue, SetAllowInputTypeNoValue,                   \
      "AllowInputTypeNoValue")                                                                               \
    X(VALUE, 10, TY_PropertyByte, Boolean, AllowInputTypeAuto, SetAllowInputTypeAuto, "AllowInputTypeAuto")

// The text definition: free text, an enumeration or a dictionary's codes.
class TYClass_InputPropertyString : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyString, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyString)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // 3445 "Alphanumeric".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The dictionary is a child node only for tipt_Dict.
    bool GetTreeViewUI_NodeHasChildren() const override { return PropertyType() == tipt_Dict; }
    void TreeViewUI_CreateChildNodes() override;
    // The rules of the configuration editor (only for a text property): 4218, 4219.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    TYClass_InputProperty* OwnerInputProperty() const;
    bool HasEnumerations(QStringList* List = nullptr) const;
    // Inside an input property the dictionary's description names it:
    // Descriptor its PropertyGUID, DisplayName its Description, and a
    // language 0 becomes 9 inside the configuration, 1 elsewhere.
    void PrepareDictionaryDescription();
    bool AllowsVariation(TInputPropertyVariationType VariationType) const;
};

#define TYClass_InputPropertyFileName_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TInputPropertyFileType, FileType, SetFileType, "FileType")                   \
    X(VALUE, 2, TY_PropertyString, String, FileExtensions, SetFileExtensions, "FileExtensions")              \
    X(VALUE, 3, TY_PropertyByte, Boolean, AllowInputTypeNoValue, SetAllowInputTypeNoValue,                   \
      "AllowInputTypeNoValue")

// A file to read or to write; an empty FileExtensions filters "*.*".
class TYClass_InputPropertyFileName : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyFileName, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyFileName)
    void InitProperties() override;
    // 6464 "File name".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_InputPropertyDependence_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(ENUM, 2, TY_PropertyByte, TInputPropertyDependenceType, PropertyDependenceType,                        \
      SetPropertyDependenceType, "PropertyDependenceType")                                                   \
    X(VALUE, 3, TY_PropertyString, String, Expression, SetExpression, "Expression")

// A condition over the values of the same set (a record condition on the
// fields "%" + MacroName) under which the value is hidden.
class TYClass_InputPropertyDependence : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyDependence, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyDependence)
    void InitProperties() override;
    // Name, or 1042 "untitled".
    QString GetUserClassName() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_InputPropertyDependencies_ITEMS(X)                                                           \
    X(COLLECTION, TYClass_InputPropertyDependence, "Dependence")

class TYClass_InputPropertyDependencies : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertyDependencies, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertyDependencies)
    void InitProperties() override;
    // 4129 "Dependencies".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_InputPropertyDependence* DependenceAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputPropertyDependence>(Index);
    }
    TYClass_InputPropertyDependence* AddDependence()
    {
        return AddClassToCollection<TYClass_InputPropertyDependence>();
    }
};
