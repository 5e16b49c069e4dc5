// The developer documentation of the persistent classes as an object stream:
// for each class its ID, name and description, its properties and its
// sub-classes. Nothing in the program makes one; the classes are registered
// so that such a stream can be stored and loaded.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

// Each VALUE row gives the item's number, its property class, its value type, the getter, the
// setter and the name as text. The numbers tell the items apart within the class, so a new item
// needs a number that is still free. PropertyIndex is a Byte and holds 0 to 255.
#define TYClass_QuarvoPropertyDescription_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyByte, Byte, PropertyIndex, SetPropertyIndex, "PropertyIndex")                     \
    X(VALUE, 2, TY_PropertyString, String, PropertyXMLID, SetPropertyXMLID, "PropertyXMLID")                 \
    X(VALUE, 3, TY_PropertyString, String, PropertyStreamType, SetPropertyStreamType, "PropertyStreamType")  \
    X(VALUE, 4, TY_PropertyString, String, PropertyName, SetPropertyName, "PropertyName")                    \
    X(VALUE, 5, TY_PropertyString, String, PropertyDescription, SetPropertyDescription,                      \
      "PropertyDescription")                                                                                 \
    X(VALUE, 6, TY_PropertyString, String, PropertyDefaultValue, SetPropertyDefaultValue,                    \
      "PropertyDefaultValue")                                                                                \
    X(VALUE, 7, TY_PropertyReal, Real, PropertyMin, SetPropertyMin, "PropertyMin")                           \
    X(VALUE, 8, TY_PropertyReal, Real, PropertyMax, SetPropertyMax, "PropertyMax")

// One documented property. The limits are Reals and the default value is a text whatever
// PropertyStreamType says, so one class can describe properties of different types.
class TYClass_QuarvoPropertyDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoPropertyDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoPropertyDescription)
    void InitProperties() override;
    // The property's name.
    QString GetUserClassName() const override;
};

// A single COLLECTION row naming the entry class: the list has no numbered values of its own.
#define TYClass_QuarvoPropertyDescriptions_ITEMS(X) X(COLLECTION, TYClass_QuarvoPropertyDescription, "")

// The list that a class description holds as its item 4. It may be empty, because its collection
// options set the minimum count to 0.
class TYClass_QuarvoPropertyDescriptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoPropertyDescriptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoPropertyDescriptions)
    void InitProperties() override;
    // Names TYClass_QuarvoPropertyDescription as the class of the entries; this has to agree with
    // the COLLECTION row above.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The test fills such an entry with ClassIndex 4, YClassName "TYClass_StringResourceEntry" and
// DisplayName "Entries". ClassIndex is a Byte, unlike the Int32 ClassID of a full description.
#define TYClass_QuarvoClassDescriptionRef_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyByte, Byte, ClassIndex, SetClassIndex, "ClassIndex")                              \
    X(VALUE, 2, TY_PropertyString, String, YClassName, SetYClassName, "YClassName")                          \
    X(VALUE, 3, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")

// Points to a sub-class by index and name without holding its description, so the tree ends here
// and a class that contains its own kind can still be described.
class TYClass_QuarvoClassDescriptionRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoClassDescriptionRef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoClassDescriptionRef)
    void InitProperties() override;
};

#define TYClass_QuarvoSubClassDescriptions_ITEMS(X) X(COLLECTION, TYClass_QuarvoClassDescriptionRef, "")

// The list that a class description holds as its item 5. Its entries are the short references,
// while the full descriptions stand in the list of the root.
class TYClass_QuarvoSubClassDescriptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoSubClassDescriptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoSubClassDescriptions)
    void InitProperties() override;
    // Names TYClass_QuarvoClassDescriptionRef as the entry class, on top of the options of the
    // base.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The CHILD rows have a getter and no setter: the two lists belong to the description and are
// filled in place, as the test does right after adding a class. The values take the numbers 1 to 3
// and the children go on with 4 and 5.
#define TYClass_QuarvoClassDescription_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyInt32, Int32, ClassID, SetClassID, "ClassID")                                     \
    X(VALUE, 2, TY_PropertyString, String, QuarvoClassName, SetQuarvoClassName, "QuarvoClassName")           \
    X(VALUE, 3, TY_PropertyString, String, ClassDescription, SetClassDescription, "ClassDescription")        \
    X(CHILD, 4, TYClass_QuarvoPropertyDescriptions, QuarvoPropertyDescriptions,                              \
      "QuarvoPropertyDescriptions")                                                                          \
    X(CHILD, 5, TYClass_QuarvoSubClassDescriptions, QuarvoSubClassDescriptions, "QuarvoSubClassDescriptions")

// One documented class: its values and the two lists below it. The ID is a plain number, so a
// class can be described without being registered.
class TYClass_QuarvoClassDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoClassDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoClassDescription)
    void InitProperties() override;
};

#define TYClass_QuarvoClassDescriptions_ITEMS(X) X(COLLECTION, TYClass_QuarvoClassDescription, "")

// The list below the root, with one entry for each documented class.
class TYClass_QuarvoClassDescriptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoClassDescriptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoClassDescriptions)
    void InitProperties() override;
    // Names TYClass_QuarvoClassDescription as the entry class; the test reads these options back
    // through the root's child.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The root has no values of its own, just the one child list, which is there as soon as the root
// is made.
#define TYClass_QuarvoDeveloperDocumentation_ITEMS(X)                                                        \
    X(CHILD, 1, TYClass_QuarvoClassDescriptions, QuarvoClassDescriptions, "QuarvoClassDescriptions")

// The root of the stream and, of the seven classes, the one that also implements IQuarvoStream;
// the others are stored as parts of it.
class TYClass_QuarvoDeveloperDocumentation : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_QuarvoDeveloperDocumentation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoDeveloperDocumentation)
    void InitProperties() override;
    // "Quarvo-QuarvoDeveloperDocumentation", no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
};

// Registers the seven classes under their class IDs.
void RegisterQuarvoHelpClasses();
// Adds that registration to the program's class group.
void AddQuarvoHelpClassRegistration();
