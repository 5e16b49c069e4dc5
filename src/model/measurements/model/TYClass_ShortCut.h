// The keyboard short cut of a measurement data type, and the measurement
// editor's load options of a data type.
#pragma once

#include "core/TY_Quarvo.h"

// The three modifiers are Boolean values held in byte properties, while the key itself is text, so
// a short cut such as Ctrl+M is Ctrl set and Letter "M". The item numbers run from 1 to 4, and
// each is used once.
#define TYClass_ShortCut_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, Shift, SetShift, "Shift")                                          \
    X(VALUE, 2, TY_PropertyByte, Boolean, Ctrl, SetCtrl, "Ctrl")                                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, Alt, SetAlt, "Alt")                                                \
    X(VALUE, 4, TY_PropertyString, String, Letter, SetLetter, "Letter")

// Holds only these four values; whether they form a usable short cut is a separate question that
// IsValidCombination answers without changing them.
class TYClass_ShortCut : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ShortCut, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ShortCut)
    void InitProperties() override;

    // A letter with at least one modifier, or neither.
    bool IsValidCombination() const;
    bool IsSameShortCut(const TYClass_ShortCut* Other) const;
};

// InitiallyRecordCount is a signed 16-bit value, so 32767 is the largest count it can hold; the
// other two items are plain switches.
#define TYClass_MeasurementDataTypeLoadOptions_ITEMS(X)                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseTimeLineRuler, SetUseTimeLineRuler, "UseTimeLineRuler")         \
    X(VALUE, 2, TY_PropertyInt16, Int16, InitiallyRecordCount, SetInitiallyRecordCount,                      \
      "InitiallyRecordCount")                                                                                \
    X(VALUE, 3, TY_PropertyByte, Boolean, BuildMesFrequency, SetBuildMesFrequency, "BuildMesFrequency")

class TYClass_MeasurementDataTypeLoadOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeLoadOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeLoadOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    // A fixed index, independent of the option values.
    qint32 GetImageIndex() const override { return 107; }
    void InitHelp() override;
};
