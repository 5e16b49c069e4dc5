// The input-property values of one geotechnical object (a ground mass, a
// ground unit, a foundation or one of its sections, an analysis execution,
// a geothermic operation of a layer query): prepared from the definitions
// the object's analyses name, ordered like the configuration, hidden by
// their dependencies, multiplied into the number of analysis runs, turned
// into table fields, records and formula values. A foundation keeps one set
// per section in a TYClass_InputPropertiesValuesCollection.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_InputPropertyTypes.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "model/queries/layer/IQuarvoInputPropertiesValues.h"

class TQuarvoXmlNode;
class TYClass_InputProperties;
class TYClass_InputProperty;
class TYClass_InputPropertyRefs;
class TYClass_Record;
class TYClass_Table;
class TYClass_TableStructure;

// What a value set asks of the foundation that holds it; the foundation of
// a later library implements it.
class IQuarvoMorvelFoundationHost {
public:
    virtual ~IQuarvoMorvelFoundationHost() = default;
    // Prepares the values of the foundation and its sections again.
    virtual void PrepareProperties() = 0;
    // The SectionsName of the foundation's type; empty without a type.
    virtual QString FoundationSectionsName() const = 0;
    // Whether the foundation is a generator (edited by the user).
    virtual bool IsGenerator() const = 0;
};

#define TYClass_InputPropertiesValues_ITEMS(X) X(COLLECTION, TYClass_InputPropertyValue, "InputPropertyValue")

class TYClass_InputPropertiesValues : public TY_Quarvo, public IQuarvoInputPropertiesValues {
    QUARVO_CLASS(TYClass_InputPropertiesValues, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertiesValues)
    void InitProperties() override;
    // 2235 "Input parameters"; inside a section collection the values as
    // "Description = value", separated by ", ".
    QString GetUserClassName() const override;
    qint32 GetHelpClassID(int ReferenzType) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    bool GetTreeViewUI_NodeHasChildren() const override { return false; }
    void TreeViewUI_CreateChildNodes() override {}
    // A section added to a foundation makes the foundation prepare again.
    void AfterAddCollectionItem() override;

    TYClass_InputPropertyValue* ValueAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputPropertyValue>(Index);
    }
    TYClass_InputPropertyValue* GetPropertyValueByGUID(const QString& PropertyGUID) const;
    // A new value (next sort position) for the definition, in the unit
    // system, with its default variation and AutomaticValue.
    TYClass_InputPropertyValue* AddProperty(const TYClass_InputProperty* InputProperty,
                                            const QString& UnitSystemGUID, bool AutoValueIsDefault);

    // Follows the configuration's definitions (Config, or null), those the
    // references name (PropertyRefs, or null for all), in a unit system
    // (may be empty); sorts by the configuration and checks the dependencies.
    void PrepareFromConfig(const TYClass_InputProperties* Config,
                           const TYClass_InputPropertyRefs* PropertyRefs, TIpvPrepareOptions PrepareOptions,
                           const QString& UnitSystemGUID);
    // The stored input values of an analysis result, shown read-only.
    void PrepareMorvelResultValues(const TYClass_InputProperties* InputProperties);
    void DisableShowUseInAnalysisName();
    void DisableShowVariations();
    void DisableAllowEdit();
    void ResetDependenceUnvisible();
    // Hides the values whose dependencies hold, over one record of all
    // values made before any is hidden (one pass).
    void CheckDependencies();
    bool HasUseFullDependencies() const;

    // The product of the counts of the values with a visible reference; 1
    // for an empty set; 64-bit, saturating.
    qint64 VariationCount() const;
    // The kernel parameters of the values with a visible reference that no
    // dependence hides, in collection order.
    void MorvelXML(TQuarvoXmlNode Parent) const;

    void SetupUnitSystem(const QString& UnitSystemGUID);
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);

    // One field per value: "%" + prefix + MacroName (and "_UNIT" for a unit).
    void AddToStructure(TYClass_TableStructure* Structure, const QString& FldNamePrefix,
                        const QString& LongNamePrefix) const;
    // The values into a record of such a structure.
    void AddToRecord(TYClass_Record* Record, const TYClass_TableStructure* RecordStructure,
                     const QString& FldNamePrefix) const;
    // The formula with every "$" + MacroName + "$" (any case) replaced by
    // the value's ResultValue, for the values with a definition, in order.
    QString ReplaceFormelParams(const QString& CalcFormel) const;
    void ReplaceFormelParams(const QString& Formula, QString& Result) const override;

    // Whether values are laid out side by side (not inside a graphic document).
    bool HorizontalInputProperties() const;

    // The value that follows a profile or heads a group is asked often:
    // the GUIDs that the set's profiles and group heads name (upper case).
    QStringList ProfileValueGUIDs() const;
    QStringList ParameterGroupMemberGUIDs() const;
};

#define TYClass_InputPropertiesValuesCollection_ITEMS(X)                                                     \
    X(COLLECTION, TYClass_InputPropertiesValues, "InputPropertiesValues")

// The value sets of the sections of a foundation, in section order.
class TYClass_InputPropertiesValuesCollection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputPropertiesValuesCollection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputPropertiesValuesCollection)
    void InitProperties() override;
    // The SectionsName of the foundation's type, or 1042 "untitled".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_InputPropertiesValues* SectionAt(int Index) const
    {
        return CollectionItemClass<TYClass_InputPropertiesValues>(Index);
    }
    TYClass_InputPropertiesValues* AddSection()
    {
        return AddClassToCollection<TYClass_InputPropertiesValues>();
    }
    // The product of the sets' counts; 1 when empty; 64-bit, saturating.
    qint64 VariationCount() const;
    // One record per set, filled by its AddToRecord.
    void AddToTable(TYClass_Table* Table, const QString& FldNamePrefix) const;

private:
    IQuarvoMorvelFoundationHost* Foundation() const;
};
