// The kinds of input validation and the dictionary input types of a text
// field: shared by the old input masks and the field definitions of the
// tables.
#pragma once

#include <QtGlobal>

// The kinds of validation.
enum TVAL_VType : quint8 {
    VNoV = 0,
    VPxPV = 1,    // input picture
    VRangeV = 2,  // integer range
    VStrLV = 3,
    VRealV = 4,  // digits before and after the decimal point
    VDictV = 5,
    VDictComboV = 6,
    VMemoV = 7,
    VPxDate = 8,
    VPxDateTime = 9,
    VPxTime = 10,
    VLinkV = 11,
    VUserBtn = 12,
};

// How a dictionary supplies the values of a text field and whether its code
// or its long text is shown and stored. Not stored as a number by the field
// definitions: encoded in Field_Dic and the option bits 6, 7, 17 and 18.
enum TVAL_InpFldType : quint8 {
    TV_NoDict = 0,
    TVQC_Single = 1,      // one code, the code shown
    TVQC_Multi = 2,       // several codes, the codes shown
    TVQK_Single = 3,      // one code, its long text shown
    TVQK_SingleNorm = 4,  // one code by its standard text, its long text shown
    TVQK_Multi = 5,       // several codes, their long texts shown
    TVKK_NoEditC = 6,     // choice list, the code stored
    TVKK_NoEditK = 7,     // choice list, the long text stored
    TVKK_EditK = 8,       // list of suggestions, the long text stored
};
