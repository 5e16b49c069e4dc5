// A ground-description configuration (".UGL"): the standards with their
// properties, ground types, style sheets, sample kinds, description types and
// default macros, and the version history. One configuration belongs to one
// layer table of the object types; its descriptor is that table's.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "core/TY_QuarvoTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// Declares the object tree that holds one configuration in memory, with the calls that load, save,
// search and evaluate it. The stored members of a class are rows of the _ITEMS list in front of
// it, from which QUARVO_ITEMS supplies accessors such as PropertyID(). A standard holds its
// properties once; its ground types refer to them by number through property links, so a lookup
// runs from the link to the enclosing standard and on to the property. Several methods of the
// configuration have a namesake on the standard that covers that standard alone. Run-time fields
// and the cache of compiled style sheets sit on the configuration, outside the lists.
class TQuarvoXslStyleSheet;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_LocalizeStrings;
class TYClass_MaskItem_Label;
class TYClass_TableStructure;
class TYClass_UGL_Conf;
class TYClass_UGL_Conf_DescriptionType;
class TYClass_UGL_Conf_Property;
class TYClass_UGL_Conf_Standard;
class TYClass_UGL_Conf_TransStyleSheets;

// A VALUE row gives item number, property class, value type, getter, setter and a text; a CHILD
// row gives number, class, accessor and text. Item numbers are unique within a list, so a new row
// needs a free one. QUARVO_ITEMS receives only the class name, so the list has to be called by
// that name plus _ITEMS. Each line but the last ends in a backslash, and a // comment inside the
// list would swallow the rows after it.
#define TYClass_UGL_Conf_Property_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord16, Word16, PropertyID, SetPropertyID, "PropertyID")                          \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 3, TY_PropertyString, String, Dictionary, SetDictionary, "Dictionary")                          \
    X(VALUE, 4, TY_PropertyString, String, Delimiters, SetDelimiters, "Delimiters")                          \
    X(CHILD, 5, TYClass_LocalizeStrings, Name_LocalizeStrings, "Name_LocalizeStrings")

// A property belongs to the standard, not to a ground type. Property links carry only its
// PropertyID, so a changed ID leaves every link with the old number pointing at nothing, or at
// whichever property takes that number later.
class TYClass_UGL_Conf_Property : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_Property, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_Property)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    // The localized name in the user-interface language, else the plain name.
    QString PropertyName() const;
    // The language is unsigned here, while TranslateLanguage of the description types and default
    // macros is a signed 16-bit value. A negative number handed over from there is converted
    // silently: -1 arrives as 65535.
    QString PropertyName(quint16 ResourceLanguage) const;
};

// A COLLECTION row carries no item number: it names the class of the entries, which are then
// reached by index instead of through a named accessor.
#define TYClass_UGL_Conf_Properties_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_Property, "")

class TYClass_UGL_Conf_Properties : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_Properties, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_Properties)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Takes a place in the collection, not an ID. Since a quint16 converts to int without a
    // warning, an ID passed by mistake still compiles: Property(20) asks for the entry at index
    // 20, FindProperty(20) for the property whose ID is 20.
    TYClass_UGL_Conf_Property* Property(int Index) const { return At<TYClass_UGL_Conf_Property>(Index); }
    TYClass_UGL_Conf_Property* FindProperty(quint16 PropertyID) const;
    void GetGUIDList(QStringList& List) const;
};

// The four flags are stored as bytes but read and set as Boolean. No row ties one to another, so a
// link can hold MainRequired together with a false MainVisible; code that uses the flags has to
// cope with each combination.
#define TYClass_UGL_Conf_PropertyLink_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyWord16, Word16, PropertyID, SetPropertyID, "PropertyID")                          \
    X(VALUE, 2, TY_PropertyByte, Boolean, MainRequired, SetMainRequired, "MainRequired")                     \
    X(VALUE, 3, TY_PropertyByte, Boolean, SubRequired, SetSubRequired, "SubRequired")                        \
    X(VALUE, 4, TY_PropertyByte, Boolean, MainVisible, SetMainVisible, "MainVisible")                        \
    X(VALUE, 5, TY_PropertyByte, Boolean, SubVisible, SetSubVisible, "SubVisible")

// Links live in the ground type while the properties live in the standard. The same property can
// therefore be required for one ground type, optional for a second and not linked at all for a
// third, without being defined more than once.
class TYClass_UGL_Conf_PropertyLink : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_PropertyLink, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_PropertyLink)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    // The property of the enclosing standard with the link's ID, or null.
    TYClass_UGL_Conf_Property* UGL_Conf_Property() const;
    // The plain decimal ID without padding or prefix: property 7 gives "7". It differs from
    // TYClass_UGL_Conf_Standard::PropertyFieldName, which also carries the standard's number, so
    // the two names cannot stand in for each other. The ID alone is unambiguous only within one
    // standard.
    QString StructureFieldName() const { return QString::number(PropertyID()); }
};

#define TYClass_UGL_Conf_PropertyLinks_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_PropertyLink, "")

class TYClass_UGL_Conf_PropertyLinks : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_PropertyLinks, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_PropertyLinks)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UGL_Conf_PropertyLink* Link(int Index) const { return At<TYClass_UGL_Conf_PropertyLink>(Index); }
    // Yields the IDs as text, so they need converting back to a number before a call such as
    // FindProperty.
    void GetPropertyIDList(QStringList& List) const;
};

// GUID is a 16-bit number here, from 0 to 65535, not a 128-bit identifier, so it can only tell
// headers apart within a small range. StreamGUID in the version history, by contrast, is a string.
#define TYClass_UGL_Conf_MaskHeader_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyWord16, Word16, GUID, SetGUID, "GUID")                                            \
    X(CHILD, 2, TYClass_MaskItem_Label, MaskItem_Label, "MaskItem_Label")

class TYClass_UGL_Conf_MaskHeader : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_MaskHeader, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_MaskHeader)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_UGL_Conf_MaskHeaders_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_MaskHeader, "")

class TYClass_UGL_Conf_MaskHeaders : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_MaskHeaders, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_MaskHeaders)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UGL_Conf_MaskHeader* Header(int Index) const { return At<TYClass_UGL_Conf_MaskHeader>(Index); }
};

// A CHILD_AT row has a second number after the class, separate from the item number: the property
// links are item 4 with 1, the mask headers item 7 with 2. Keep the two apart when adding a child,
// because the second count runs over the CHILD_AT rows only.
#define TYClass_UGL_Conf_GroundType_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyWord16, Word16, GroundTypeID, SetGroundTypeID, "GroundTypeID")                    \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 3, TY_PropertyString, String, Code, SetCode, "Code")                                            \
    X(CHILD_AT, 4, TYClass_UGL_Conf_PropertyLinks, 1, UGL_Conf_PropertyLinks, "UGL_Conf_PropertyLinks")      \
    X(VALUE, 5, TY_PropertyString, String, ClassNameDescriptionMacro, SetClassNameDescriptionMacro, "")      \
    X(CHILD, 6, TYClass_LocalizeStrings, Name_LocalizeStrings, "Name_LocalizeStrings")                       \
    X(CHILD_AT, 7, TYClass_UGL_Conf_MaskHeaders, 2, MaskHeaders, "")

class TYClass_UGL_Conf_GroundType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_GroundType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_GroundType)
    void InitProperties() override;
    // Of the classes declared here, only this one and TYClass_UGL_Conf_Property override this
    // step, and they are also the two that own a Name_LocalizeStrings child next to a plain Name.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    QString GroundTypeName() const;
    // The name in the data-input language.
    QString GroundTypeIPName() const;
};

#define TYClass_UGL_Conf_GroundTypes_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_GroundType, "")

class TYClass_UGL_Conf_GroundTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_GroundTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_GroundTypes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UGL_Conf_GroundType* GroundType(int Index) const
    {
        return At<TYClass_UGL_Conf_GroundType>(Index);
    }
    // Looks for the ground type by its own ID. GroundTypeID and PropertyID are both plain 16-bit
    // numbers, so the compiler does not notice when one is passed for the other.
    TYClass_UGL_Conf_GroundType* FindGroundType(quint16 GroundTypeID) const;
    // The list cleared, then each ground type's name in the data-input
    // language with the ground type. The configuration is only read: the
    // English name is worked out on a copy of the names.
    void AddIPItemNames(TQuarvoTextList& List) const;
};

// The sheet's text uses TY_PropertyMemo where the names in the other lists use TY_PropertyString;
// callers see a String in both cases.
#define TYClass_UGL_Conf_TransStyleSheet_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyMemo, String, Content, SetContent, "Content")

class TYClass_UGL_Conf_TransStyleSheet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_TransStyleSheet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_TransStyleSheet)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

// Both layer sheets have the same class, so only the accessor and the numbers tell main from sub
// layer. TranslateTRC is read as a Byte, not as a Boolean like the flags of a property link, so it
// can hold values above 1 and should not be reduced to true or false.
#define TYClass_UGL_Conf_TransStyleSheets_ITEMS(X)                                                           \
    X(CHILD_AT, 1, TYClass_UGL_Conf_TransStyleSheet, 1, MainLayerXSL, "MainLayerXSL")                        \
    X(CHILD_AT, 2, TYClass_UGL_Conf_TransStyleSheet, 2, SubLayerXSL, "SubLayerXSL")                          \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 4, TY_PropertyString, String, MacroName, SetMacroName, "MacroName")                             \
    X(VALUE, 5, TY_PropertyByte, Byte, TranslateTRC, SetTranslateTRC, "TranslateTRC")

// The class serves two places: as the default set directly under a standard, and as an entry of
// TYClass_UGL_Conf_ExtendedTransStyleSheets. The stored items are the same in both, which is why
// IsNamedSet exists to tell them apart.
class TYClass_UGL_Conf_TransStyleSheets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_TransStyleSheets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_TransStyleSheets)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    // A set inside the named sets (not the standard's default set).
    bool IsNamedSet() const;
};

#define TYClass_UGL_Conf_ExtendedTransStyleSheets_ITEMS(X)                                                   \
    X(COLLECTION, TYClass_UGL_Conf_TransStyleSheets, "")

class TYClass_UGL_Conf_ExtendedTransStyleSheets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_ExtendedTransStyleSheets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_ExtendedTransStyleSheets)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UGL_Conf_TransStyleSheets* Set(int Index) const
    {
        return At<TYClass_UGL_Conf_TransStyleSheets>(Index);
    }
};

// All kinds are kept in one string. Read them through SampleTypeList, which splits and trims them,
// and treat an empty list as no restriction: a plain "is the kind in the list" test would turn
// every sample away.
#define TYClass_UGL_Conf_Samples_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, SampleTypes, SetSampleTypes, "")

class TYClass_UGL_Conf_Samples : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_Samples, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_Samples)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The kinds, trimmed, without empty entries; empty means every sample.
    QStringList SampleTypeList() const;
};

#define TYClass_UGL_Conf_DescriptionType_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, DescriptionTypeName, SetDescriptionTypeName, "")                  \
    X(VALUE, 2, TY_PropertyString, String, DescriptionTypeStylesheetRef, SetDescriptionTypeStylesheetRef,    \
      "")                                                                                                    \
    X(VALUE, 3, TY_PropertyString, String, DescriptionTypeDataSourceMacro,                                   \
      SetDescriptionTypeDataSourceMacro, "")                                                                 \
    X(VALUE, 4, TY_PropertyString, String, BoreholeFullTextMacro, SetBoreholeFullTextMacro, "")              \
    X(VALUE, 5, TY_PropertyInt16, Int16, TranslateLanguage, SetTranslateLanguage, "")

class TYClass_UGL_Conf_DescriptionType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_DescriptionType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_DescriptionType)
    void InitProperties() override;
    QString GetUserClassName() const override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // A description type sits two levels below its standard, with the
    // TYClass_UGL_Conf_DescriptionTypes collection in between, so its direct owner is not the
    // standard.
    TYClass_UGL_Conf_Standard* OwnerStandard() const;
    QString DescriptionTypeFullName() const;
};

#define TYClass_UGL_Conf_DescriptionTypes_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_DescriptionType, "")

class TYClass_UGL_Conf_DescriptionTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_DescriptionTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_DescriptionTypes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UGL_Conf_DescriptionType* Type(int Index) const
    {
        return At<TYClass_UGL_Conf_DescriptionType>(Index);
    }
};

// Each entry pairs one language with one macro text. The language has the same signed 16-bit type
// that FindMacro takes, so values from here can be passed on without conversion.
#define TYClass_UGL_Conf_DefaultMacro_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyInt16, Int16, TranslateLanguage, SetTranslateLanguage, "")                        \
    X(VALUE, 2, TY_PropertyString, String, FullTextMacro, SetFullTextMacro, "")

class TYClass_UGL_Conf_DefaultMacro : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_DefaultMacro, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_DefaultMacro)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_UGL_Conf_DefaultMacros_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_DefaultMacro, "")

class TYClass_UGL_Conf_DefaultMacros : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_DefaultMacros, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_DefaultMacros)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // Returns the macro text and not the entry, so a caller has no pointer to test for a missing
    // language and must look at the text itself.
    QString FindMacro(qint16 Language) const;
};

// The second number of the CHILD_AT rows does not follow the item numbers throughout: the samples
// are item 7 with 5, the extended style sheets item 8 with 4. Neither number can be worked out
// from the other or from the order of the rows.
#define TYClass_UGL_Conf_Standard_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord16, Word16, StandardID, SetStandardID, "StandardID")                          \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD_AT, 3, TYClass_UGL_Conf_Properties, 1, UGL_Conf_Properties, "UGL_Conf_Properties")               \
    X(CHILD_AT, 4, TYClass_UGL_Conf_GroundTypes, 2, UGL_Conf_GroundTypes, "UGL_Conf_GroundTypes")            \
    X(VALUE, 5, TY_PropertyString, String, InterbeddedDictionary, SetInterbeddedDictionary,                  \
      "InterbeddedDictionary")                                                                               \
    X(CHILD_AT, 6, TYClass_UGL_Conf_TransStyleSheets, 3, UGL_Conf_TransStyleSheets,                          \
      "UGL_Conf_TransStyleSheets")                                                                           \
    X(CHILD_AT, 7, TYClass_UGL_Conf_Samples, 5, UGL_Conf_Samples, "UGL_Conf_Samples")                        \
    X(CHILD_AT, 8, TYClass_UGL_Conf_ExtendedTransStyleSheets, 4, UGL_Conf_ExtendedTransStyleSheets, "")      \
    X(VALUE, 9, TY_PropertyString, String, UnitSymbolDictionary, SetUnitSymbolDictionary,                    \
      "UnitSymbolDictionary")                                                                                \
    X(CHILD_AT, 10, TYClass_UGL_Conf_DescriptionTypes, 6, UGL_Conf_DescriptionTypes, "")                     \
    X(VALUE, 11, TY_PropertyInt32, Int32, ClassLanguage, SetClassLanguage, "ClassLanguage")                  \
    X(CHILD_AT, 12, TYClass_UGL_Conf_DefaultMacros, 7, UGL_Conf_DefaultMacros, "")

class TYClass_UGL_Conf_Standard : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_Standard, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_Standard)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // "UGL_" + standard + "_" + property, four digits each.
    static QString PropertyFieldName(quint16 StandardID, quint16 PropertyID);
    // PropertyFieldName puts the standard's number into the name, so property 7 of standards 1 and
    // 2 becomes "UGL_0001_0007" and "UGL_0002_0007". That keeps fields of several standards apart
    // in one table even where their property IDs are equal.
    void AddPropertiesToFieldDefs(TYClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const;
    // Gives the names alone, while AddSpecialTranslationStyleFields gives whole field definitions.
    // The two are separate methods, so a change to how the fields are named or chosen has to reach
    // both.
    void AddSpecialTranslationStyleFieldNames(QStringList& List) const;
    void GetTranslationStyleNames(QStringList& List) const;
    // The lines that place a style sheet's error in its standard (and set).
    QString GetStyleSheetErrorDescription(const TY_Quarvo* StyleSheet) const;
    TYClass_UGL_Conf_DescriptionType* FindDescriptionType(const QString& Macro) const;
    // The named set of that macro, else null.
    TYClass_UGL_Conf_TransStyleSheets* FindStyleSheetSet(const QString& MacroName) const;
};

#define TYClass_UGL_Conf_Standards_ITEMS(X) X(COLLECTION, TYClass_UGL_Conf_Standard, "")

class TYClass_UGL_Conf_Standards : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UGL_Conf_Standards, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf_Standards)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_UGL_Conf_Standard* Standard(int Index) const { return At<TYClass_UGL_Conf_Standard>(Index); }
    TYClass_UGL_Conf_Standard* FindStandard(quint16 StandardID) const;
    void AddItemNames(TQuarvoTextList& List) const;
};

#define TYClass_HistoryItem_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyDateTime, TDateTime, ChangeDateTime, SetChangeDateTime, "")                       \
    X(VALUE, 2, TY_PropertyString, String, User, SetUser, "")

// One entry of the change log: when and by whom. TYClass_UGL_Conf::DoCommit adds these entries.
class TYClass_HistoryItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HistoryItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HistoryItem)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_HistoryItems_ITEMS(X) X(COLLECTION, TYClass_HistoryItem, "")

// Unlike the other collections declared here, this one does not override GetCollectionClassInfo,
// so the inherited options apply to it.
class TYClass_HistoryItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_HistoryItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_HistoryItems)
    void InitProperties() override;
    TYClass_HistoryItem* Item(int Index) const { return At<TYClass_HistoryItem>(Index); }
};

#define TYClass_VersionHistory_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, StreamGUID, SetStreamGUID, "")                                    \
    X(CHILD, 2, TYClass_HistoryItems, HistoryItems, "")

class TYClass_VersionHistory : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VersionHistory, TY_Quarvo)
    QUARVO_ITEMS(TYClass_VersionHistory)
    void InitProperties() override;
    QString GetUserClassName() const override;
};

#define TYClass_UGL_Conf_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_UGL_Conf_Standards, UGL_Conf_Standards, "")                                          \
    X(CHILD, 2, TYClass_VersionHistory, VersionHistory, "")

// Joins the object tree with two interfaces. With several base classes, a pointer to an interface
// need not hold the same address as the TY_Quarvo pointer to the same object, so convert between
// them with static_cast or dynamic_cast, never by reinterpreting the address.
class TYClass_UGL_Conf : public TY_Quarvo, public IQuarvoStream, public IQuarvoChangeTracker {
    QUARVO_CLASS(TYClass_UGL_Conf, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UGL_Conf)
    void InitProperties() override;
    // The run-time fields below have no row in the item list, so a copy that works from the list
    // does not reach them. Source has the base type and must be converted to TYClass_UGL_Conf
    // before those fields can be read.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // "QUARVO-UGLCONFIG" 1.0; the empty identifier only while an older file
    // without header is being read.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A stream with the header is checked (another kind or a newer version
    // raises) and read; one without is an older file of 8-bit strings.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Writes the header also after a headerless read (see the source) and
    // takes back WithOutStreamVersion.
    void SaveQuarvoClassToStream(TQuarvoStream& S) override;
    // Answers false whatever has been edited, so this call cannot be used to find out whether the
    // configuration needs saving.
    bool Modified() override { return false; }
    // A new history entry with the current time and user.
    void DoCommit() override;

    // ---- Run-time fields ----
    QString ConfDescriptor;
    // "<StandardID>=<MacroName>" lines: the user's style sheet set per standard.
    QStringList UserTranslationStyles;
    // Marks a configuration that came from a stream without header. It is public and lasts beyond
    // the read until a save takes it back, while the private FReadingWithoutHeader is a separate
    // flag.
    bool WithOutStreamVersion = false;

    // The method is const but hands out a standard that can be changed, so holding a const
    // configuration does not protect its contents. Index is a place in the collection; use
    // FindStandard for a StandardID.
    TYClass_UGL_Conf_Standard* Standard(int Index) const;
    int StandardCount() const;
    TYClass_UGL_Conf_Standard* FindStandard(quint16 StandardID) const;

    // The layer table of the configuration, owned by the caller; null when
    // the system structure "LOCDEPTN" is missing. With SystemFieldDef the
    // depth fields take over its units, formats and parameter views.
    QuarvoPtr<TYClass_TableStructure> CreateLayerTableStructure(bool AddStandardProperties,
                                                                const TYClass_FieldDef* SystemFieldDef) const;
    QString GetDictionaryDescriptor(const QString& FieldName) const;
    void GetGLQVarNames(QStringList& List) const;
    void GetDictionaryList(QStringList& List, QList<int>* Languages) const;
    void AddSpecialTranslationStyleFields(TYClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(QStringList& List) const;
    bool HasDescriptionTypes() const;
    int CountDescriptionTypes() const;
    // Searches by macro across the configuration, where the method of the same name on a standard
    // sees only its own description types. The result is a plain pointer that passes no ownership
    // to the caller, so do not delete it or keep it longer than the configuration.
    TYClass_UGL_Conf_DescriptionType* FindDescriptionType(const QString& Macro) const;
    void GetDescriptionTypeList(QStringList& List) const;
    void AddDescriptionTypesNames(TQuarvoTextList& List, bool WithDescriptor) const;
    // Every description type of every standard, in order.
    QList<TYClass_UGL_Conf_DescriptionType*> DescriptionTypes() const;

    // The compiled form of one of this configuration's style sheets, made
    // once per sheet and text and kept until the configuration is freed (a
    // reload reads a new one). EXmlError when the sheet does not compile.
    // User-interface thread only.
    std::shared_ptr<const TQuarvoXslStyleSheet>
    CompiledStyleSheet(const TYClass_UGL_Conf_TransStyleSheet& StyleSheet) const;

private:
    // Only declared here, so users of this header need not know how the cache is built. A
    // shared_ptr member allows that, because it remembers how to delete its object when it is
    // given one; a unique_ptr would need the full type wherever the destructor is compiled.
    struct TStyleSheetCache;
    bool FReadingWithoutHeader = false;
    // Mutable because CompiledStyleSheet is const and still has to fill the cache. It starts out
    // empty, so the cache must be created before its first use. That hidden write is also why
    // const access from a second thread is not allowed. Sheets already handed out are shared
    // pointers and stay valid for their holders after the cache is gone.
    mutable std::shared_ptr<TStyleSheetCache> FStyleSheetCache;
};

// The file of a configuration in a folder that ends with a separator.
inline QString UGLConfigFileName(const QString& Folder, const QString& Descriptor)
{
    // The parts are joined as they are, with no separator added: "conf/" and "LAYER" give
    // "conf/LAYER.UGL", but "conf" and "LAYER" give "confLAYER.UGL". An empty folder gives a bare
    // file name, relative to the current directory. Nothing here checks that the file exists.
    return Folder + Descriptor + QStringLiteral(".UGL");
}
