// The foundation classes of the geotechnical configuration: groups of the
// foundation types the external program computes. A type says how the
// program's files name it, whether it has sections, how its preview is
// drawn, and which predefined foundations users start from.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"

class TYClass_MorvelO_Foundations;

enum TMorvelFoundationDrawType : quint8 {
    morvfddt_none = 0,     // no preview
    morvfddt_spudcan = 1,  // spudcan profile
};

#define TYClass_Morvel_FoundationType_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, GeneratorName, SetGeneratorName, "GeneratorName")                 \
    X(VALUE, 4, TY_PropertyString, String, XMLParameterName, SetXMLParameterName, "XMLParameterName")        \
    X(VALUE, 5, TY_PropertyString, String, XMLName, SetXMLName, "XMLName")                                   \
    X(VALUE, 6, TY_PropertyByte, Boolean, HasSections, SetHasSections, "HasSections")                        \
    X(VALUE, 7, TY_PropertyString, String, SectionsName, SetSectionsName, "SectionsName")                    \
    X(ENUM, 8, TY_PropertyByte, TMorvelFoundationDrawType, DrawType, SetDrawType, "DrawType")                \
    X(CHILD_AT, 9, TYClass_MorvelO_Foundations, 1, PreDefinedFoundations, "PreDefinedFoundations")

class TYClass_Morvel_FoundationType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_FoundationType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_FoundationType)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    // Name, or 1042 "untitled".
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    qint32 GetImageIndex() const override { return 342; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD

    // Every predefined foundation follows the current analysis definitions:
    // missing model norms added, pick inputs and values rebuilt.
    void PreparePreDefinedFoundations();
};

#define TYClass_Morvel_FoundationTypes_ITEMS(X) X(COLLECTION, TYClass_Morvel_FoundationType, "FoundationType")

class TYClass_Morvel_FoundationTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_FoundationTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_FoundationTypes)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_FoundationType* TypeAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_FoundationType>(Index);
    }
    TYClass_Morvel_FoundationType* AddType() { return AddClassToCollection<TYClass_Morvel_FoundationType>(); }
    void PreparePreDefinedFoundations();
};

#define TYClass_Morvel_FoundationClass_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD_AT, 3, TYClass_Morvel_FoundationTypes, 1, FoundationTypes, "FoundationTypes")                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, IsActive, SetIsActive, "IsActive")

class TYClass_Morvel_FoundationClass : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_FoundationClass, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_FoundationClass)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    qint32 GetImageIndex() const override { return 342; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_FoundationClasses_ITEMS(X)                                                            \
    X(COLLECTION, TYClass_Morvel_FoundationClass, "FoundationClass")

class TYClass_Morvel_FoundationClasses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_FoundationClasses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_FoundationClasses)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_FoundationClass* ClassAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_FoundationClass>(Index);
    }
    TYClass_Morvel_FoundationClass* AddFoundationClass()
    {
        return AddClassToCollection<TYClass_Morvel_FoundationClass>();
    }
    // Class by class: the user name and object of every type.
    void GetFoundationTypesList(TQuarvoTextList& List) const;
    // The first type with that GUID, class by class; null when none.
    TYClass_Morvel_FoundationType* FoundFoundationType(const QString& FoundationTypeGUID) const;
    // The GUID of the first class holding such a type; empty when none.
    QString FoundFoundationClassGUID(const QString& FoundationTypeGUID) const;
    void PreparePreDefinedFoundations();
};
