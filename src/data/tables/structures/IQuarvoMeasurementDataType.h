// What the children of a measurement data type (parameter groups, rules,
// formulas, programmes, comparison lists) ask of it. The measurement data
// model implements it; this library only looks for it above an object. One
// interface for both sides: the rules find the data type through it by a
// cast, so a second class of this name would answer through the wrong slots.
#pragma once

#include <QString>

class IQuarvoMeasurementDataType {
public:
    virtual ~IQuarvoMeasurementDataType() = default;
    // The long name of the parameter; empty when there is none.
    virtual QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const = 0;
    // Whether the data type may be edited in its configuration frames (its
    // rules and formulas with it).
    virtual bool INFO_FrameCanEdit() const = 0;
};

// The nearest ancestor of Object (Object itself excluded) that implements the
// interface, or null.
class TY_Quarvo;
IQuarvoMeasurementDataType* FindMeasurementDataTypeAbove(const TY_Quarvo* Object);
