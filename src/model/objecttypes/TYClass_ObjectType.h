// One object type of the data model (a borehole, a well, a document
// description, ...): its descriptor, option bits, the core tables it is made
// of, its variables, input categories and version history. TYClass_ObjectTypes
// is the list the definitions hold.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

class TYClass_DataSequenceTypesHolder;
class TYClass_IDList;
class TYClass_LocalizeStrings;
class TYClass_ObjectTypeInputCategories;
class TYClass_ObjectTypeVars;
class TYClass_ObjectTypeVersionOptionSets;
class TYClass_StringList;
class TYClass_TableStructures;

// The bits of Options (option n is bit n).
enum TObjectTypeOptionBit : quint8 {
    otob_SystemObjectType = 0,
    otob_SEP1Compatible = 1,
    otob_CanCreate = 2,
    otob_NeedsLink = 3,
    otob_CanCreateMesProgramms = 4,
    otob_IsGraphicAttribute = 5,
    otob_HasDynamicUnits = 6,
    otob_IsDocumentDescription = 7,
    otob_AllowOnMobileDevices = 8,
};

// Descriptor: The code of the type (at most 8 characters in the editor).
// CanInstall: The type may be installed freely.
// LinkInfo: The address of a web page describing the type.
// CoreTableNames: The descriptors of the core table structures the type is made of.
// ObjectTypeDictionaries: The type's own dictionaries.
// LinkedObjectTypes: The descriptors of types its objects may link to.
// SystemDataTypes: The descriptors of the system measurement data types bound to it.
// TRCList: The translation types (languages) of the type.
// SystemViewTableStructures: Structures shown under the type.
#define TYClass_ObjectType_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 13, TY_PropertyByte, Boolean, CanInstall, SetCanInstall, "CanInstall")                          \
    X(VALUE, 14, TY_PropertyString, String, LinkInfo, SetLinkInfo, "LinkInfo")                               \
    X(CHILD, 15, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")        \
    X(CHILD, 16, TYClass_StringList, CoreTableNames, "CoreTableNames")                                       \
    X(CHILD, 17, TYClass_ObjectTypeVars, ObjectTypeVars, "ObjectTypeVars")                                   \
    X(CHILD, 18, TYClass_ObjectTypeInputCategories, InputCategories, "InputCategories")                      \
    X(CHILD, 19, TYClass_StringList, ObjectTypeDictionaries, "ObjectTypeDictionaries")                       \
    X(CHILD, 20, TYClass_StringList, LinkedObjectTypes, "LinkedObjectTypes")                                 \
    X(CHILD, 21, TYClass_StringList, SystemDataTypes, "SystemDataTypes")                                     \
    X(CHILD, 22, TYClass_IDList, TRCList, "TRCList")                                                         \
    X(CHILD, 23, TYClass_TableStructures, SystemViewTableStructures, "SystemViewTableStructures")            \
    X(CHILD, 24, TYClass_ObjectTypeVersionOptionSets, ObjectTypeVersionOptionSets,                           \
      "ObjectTypeVersionOptionSets")

class TYClass_ObjectType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectType)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Always the key class TYFrame_ObjectTypeSystem.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // What readers outside the program learn of an object type (the
    // object-type list a plug-in asks for): its descriptor, options, whether
    // it can be installed, its links and its display names.
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // The display name in the user-interface language, else the descriptor.
    QString DisplayNameCLDefault() const;
    QString GetDisplayNameCLDefault() const { return DisplayNameCLDefault(); }

    bool CanCreate() const { return GetItemOption(QIdent::Options, otob_CanCreate); }
    void SetCanCreate(bool Value) { SetItemOption(QIdent::Options, otob_CanCreate, Value); }
    bool CanCreateMesProgramms() const { return GetItemOption(QIdent::Options, otob_CanCreateMesProgramms); }
    void SetCanCreateMesProgramms(bool Value)
    {
        SetItemOption(QIdent::Options, otob_CanCreateMesProgramms, Value);
    }
    bool IsGraphicAttribute() const { return GetItemOption(QIdent::Options, otob_IsGraphicAttribute); }
    void SetIsGraphicAttribute(bool Value) { SetItemOption(QIdent::Options, otob_IsGraphicAttribute, Value); }
    bool HasDynamicUnits() const { return GetItemOption(QIdent::Options, otob_HasDynamicUnits); }
    void SetHasDynamicUnits(bool Value) { SetItemOption(QIdent::Options, otob_HasDynamicUnits, Value); }
    bool IsDocumentDescription() const { return GetItemOption(QIdent::Options, otob_IsDocumentDescription); }
    void SetIsDocumentDescription(bool Value)
    {
        SetItemOption(QIdent::Options, otob_IsDocumentDescription, Value);
    }
    bool AllowOnMobileDevices() const { return GetItemOption(QIdent::Options, otob_AllowOnMobileDevices); }
    void SetAllowOnMobileDevices(bool Value)
    {
        SetItemOption(QIdent::Options, otob_AllowOnMobileDevices, Value);
    }

    // The highest valid version among the history's entries; "1.0.0" when no
    // entry is higher.
    QString VersionStr() const;
    // VersionStr is lower than AVersion (major, minor and build); false when
    // either is no valid version.
    bool VersionIsLower(const QString& AVersion) const;

    // "(" 2454 ")" first, then each input category as its name and its code
    // in square brackets.
    void GetCategoriesNamesDefault(QStringList& AList) const;

    // The fixed texts of the nine option bits, in bit order.
    static void GetOptionList(QStringList& AList);
    // Graphic-attribute types use no mask; document descriptions only the
    // document masks (10); every other type only the general-data masks (0).
    bool CanUseMask(int MaskType) const;

    // The data-sequence types read from SYSLIB at start-up; null when the
    // type has none. Run time only: not stored and not copied.
    TYClass_DataSequenceTypesHolder* DataSequenceTypes() const { return FDataSequenceTypes.get(); }
    void SetDataSequenceTypes(QuarvoPtr<TYClass_DataSequenceTypesHolder> AHolder);

    // The input category chosen for this session; not stored.
    QString CurrentInputCategory;

    // The run-time variables of kind 22 that publish calculated variables of
    // the time lines under their names: "QS_TIMELINE_START" 55,
    // "QS_TIMELINE_END" 56, "QS_TIMELINE_STARTMONTH" 57,
    // "QS_TIMELINE_ENDMONTH" 58, "QS_TIMELINE_STARTYEAR" 59,
    // "QS_TIMELINE_ENDYEAR" 60, "QS_TIMELINE_STARTWEEK" 65 and
    // "QS_TIMELINE_ENDWEEK" 66. Each call replaces them; they are kept apart
    // from ObjectTypeVars, never stored and never copied.
    void AddRuntimeObjectTypeVars();
    // Null before the first AddRuntimeObjectTypeVars.
    TYClass_ObjectTypeVars* RuntimeObjectTypeVars() const;

private:
    QuarvoPtr<TYClass_DataSequenceTypesHolder> FDataSequenceTypes;
    QuarvoPtr<TY_Quarvo> FRuntimeObjectTypeVars;
};

// The key the object-type editor frame is registered under; never made.
class TYFrame_ObjectTypeSystem : public TYClass_ObjectType {
    QUARVO_CLASS(TYFrame_ObjectTypeSystem, TYClass_ObjectType)
};

// The key the frame of an object type's core-table list is registered under
// (the string lists of an object type answer it); never made.
class TYFrame_CoreTableRefs : public TYClass_StringList {
    QUARVO_CLASS(TYFrame_CoreTableRefs, TYClass_StringList)
};

#define TYClass_ObjectTypes_ITEMS(X) X(COLLECTION, TYClass_ObjectType, "")

class TYClass_ObjectTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypes)
    void InitProperties() override;

    // The type at Index, or null outside the list.
    TYClass_ObjectType* ObjectType(int Index) const;
    // By descriptor (letters a-z ignoring case); null when none.
    TYClass_ObjectType* ObjectTypeByDescriptor(const QString& ADescriptor) const;
    // Drops every reference of every type to that table (ignoring case).
    void DeleteTable(const QString& TableDescriptor);
    // Deleting a type is the definitions' decision (they free it).
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;
};
