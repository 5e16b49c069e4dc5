// What the rules and formulas under a measurement data type ask of it. The
// measurement data model implements it; this library only looks for it above
// a rule.
#pragma once

class IQuarvoMeasurementDataType {
public:
    virtual ~IQuarvoMeasurementDataType() = default;
    // Whether the data type lets its rules and formulas be edited in their frames.
    virtual bool MesDataType_CanEditFrames() const = 0;
};

// The nearest ancestor of Object (Object itself excluded) that implements the
// interface, or null.
class TY_Quarvo;
IQuarvoMeasurementDataType* FindMeasurementDataTypeAbove(const TY_Quarvo* Object);
