// The input categories of an object type: the codes and names a user picks
// from to choose which masks and fields an object of the type is entered
// with.
#pragma once

#include "core/TY_Quarvo.h"

#define TYClass_ObjectTypeInputCategory_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, CategoryCode, SetCategoryCode, "CategoryCode")                    \
    X(VALUE, 2, TY_PropertyString, String, CategoryName, SetCategoryName, "CategoryName")

class TYClass_ObjectTypeInputCategory : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeInputCategory, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeInputCategory)
    void InitProperties() override;
};

#define TYClass_ObjectTypeInputCategories_ITEMS(X) X(COLLECTION, TYClass_ObjectTypeInputCategory, "")

class TYClass_ObjectTypeInputCategories : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeInputCategories, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeInputCategories)
    void InitProperties() override;

    // The category at Index, or null outside the list.
    TYClass_ObjectTypeInputCategory* Category(int Index) const;
};
