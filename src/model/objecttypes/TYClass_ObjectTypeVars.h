// The variables of an object type: named values of a kind (calculated
// parameters, default macros, field orders, ...) that the translation of
// object texts and the editors read by descriptor, kind and language.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_LocalizeStrings;

// Name: The variable's name where no translation gives one.
// VarType: The kind of the variable.
// ObjectTypeVarValue: Its value (a code for kind 3).
// VarLanguage: 0, or the translation type the value belongs to.
#define TYClass_ObjectTypeVar_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyInt32, Int32, VarType, SetVarType, "VarType")                                     \
    X(VALUE, 4, TY_PropertyString, String, ObjectTypeVarValue, SetObjectTypeVarValue, "ObjectTypeVarValue")  \
    X(VALUE, 6, TY_PropertyInt16, Int16, VarLanguage, SetVarLanguage, "VarLanguage")                         \
    X(CHILD, 7, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")

class TYClass_ObjectTypeVar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeVar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeVar)
    void InitProperties() override;
};

#define TYClass_ObjectTypeVars_ITEMS(X) X(COLLECTION, TYClass_ObjectTypeVar, "")

class TYClass_ObjectTypeVars : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeVars, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeVars)
    void InitProperties() override;

    // The key class TYFrame_ObjectTypeVarsCompare below an object type of
    // the comparison, else the list's own class.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The variable at Index, or null outside the list.
    TYClass_ObjectTypeVar* Var(int Index) const;
    // The value of the first variable of that kind and language (exactly)
    // whose descriptor names the table (ignoring the case of a-z); a main
    // table also takes a variable without descriptor, which stands for the
    // object type's main table. False, and the result emptied, when none.
    bool FindDefaultMacro(const QString& ATableDescriptor, bool AIsMainTab, qint32 AVarType,
                          qint16 AVarLanguage, QString& AResultValue) const;
};

// The key the comparison's variables frame is registered under; never made.
class TYFrame_ObjectTypeVarsCompare : public TYClass_ObjectTypeVars {
    QUARVO_CLASS(TYFrame_ObjectTypeVarsCompare, TYClass_ObjectTypeVars)
};
