// The stored form of the measurement programmes of a data type: named
// field lists, one of them the standard programme.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_StringList;

// Options: carried, not interpreted here.
#define TYClass_MesProgram_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_StringList, FieldList, "FieldList")                                                  \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, Standard, SetStandard, "Standard")

class TYClass_MesProgram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesProgram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesProgram)
    void InitProperties() override;
};

#define TYClass_MesPrograms_ITEMS(X) X(COLLECTION, TYClass_MesProgram, "")
class TYClass_MesPrograms : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesPrograms, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesPrograms)
    void InitProperties() override;
    TYClass_MesProgram* Program(int Index) const;
};
