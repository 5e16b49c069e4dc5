// The stored form of the comparison lists (limit-value lists) of a data
// type and of the older "COMPLIST.SYS" collection.
#pragma once

#include "core/TY_ObjectStream.h"

class TYClass_FieldDef;

#define TYClass_CompListField_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_FieldDef, 1, Field_Unused, "Field_Unused")                                        \
    X(VALUE, 2, TY_PropertyReal, Real, Value, SetValue, "Value")                                             \
    X(VALUE, 6, TY_PropertyInt32, Int32, Decimals, SetDecimals, "Decimals")                                  \
    X(VALUE, 7, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 8, TY_PropertyString, String, FieldUnitSymbol, SetFieldUnitSymbol, "FieldUnitSymbol")

class TYClass_CompListField : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListField, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListField)
    void InitProperties() override;
};

#define TYClass_CompListFields_ITEMS(X) X(COLLECTION, TYClass_CompListField, "")
class TYClass_CompListFields : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListFields, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListFields)
    void InitProperties() override;
};

#define TYClass_CompList_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, ListName, SetListName, "ListName")                                \
    X(VALUE, 2, TY_PropertyString, String, Short, SetShort, "Short")                                         \
    X(VALUE, 3, TY_PropertyString, String, Stand, SetStand, "Stand")                                         \
    X(CHILD, 4, TYClass_CompListFields, CompListFields, "CompListFields")                                    \
    X(VALUE, 6, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompList)
    void InitProperties() override;
};

#define TYClass_CompLists_ITEMS(X) X(COLLECTION, TYClass_CompList, "")
class TYClass_CompLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompLists)
    void InitProperties() override;
};

#define TYClass_CompListGroup_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, GroupName, SetGroupName, "GroupName")                             \
    X(VALUE, 2, TY_PropertyString, String, Short, SetShort, "Short")                                         \
    X(CHILD, 3, TYClass_CompLists, CompLists, "CompLists")                                                   \
    X(VALUE, 5, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompListGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListGroup)
    void InitProperties() override;
};

#define TYClass_CompListGroups_ITEMS(X) X(COLLECTION, TYClass_CompListGroup, "")
class TYClass_CompListGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListGroups)
    void InitProperties() override;
};

#define TYClass_CompListDatTyp_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, DatTyp, SetDatTyp, "DatTyp")                                      \
    X(CHILD, 2, TYClass_CompListGroups, Groups, "Groups")                                                    \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompListDatTyp : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListDatTyp, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListDatTyp)
    void InitProperties() override;
};

#define TYClass_CompListCollection_ITEMS(X) X(COLLECTION, TYClass_CompListDatTyp, "")
class TYClass_CompListCollection : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_CompListCollection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListCollection)
    void InitProperties() override;
    // "Quarvo20-CompListObj" under the old class ID 2109.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
};
