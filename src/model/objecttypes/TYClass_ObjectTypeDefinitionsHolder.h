// The system definitions as one unit: the object-type definitions with what
// belongs to them (the input-mask registration, the measurement
// description). Structures below a holder are the system's own, not a
// database's copy, and show and edit as such.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_InputMaskRegistration;
class TYClass_ObjectTypeDefinitions;

// ObjectTypeDefinitions: The definitions written as "LTPDEF.SYS".
// InputMaskRegistration: The registration of their masks, written as "MSKREG.SYS".
#define TYClass_ObjectTypeDefinitionsHolder_ITEMS(X)                                                         \
    X(CHILD, 1, TYClass_ObjectTypeDefinitions, ObjectTypeDefinitions, "ObjectTypeDefinitions")               \
    X(CHILD, 2, TYClass_InputMaskRegistration, InputMaskRegistration, "InputMaskRegistration")

class TYClass_ObjectTypeDefinitionsHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeDefinitionsHolder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDefinitionsHolder)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // Writes the system files of the definitions into AFolder ("LTPDEF.SYS"
    // and "MSKREG.SYS").
    void SaveStructures(const QString& AFolder);

    TYClass_InputMaskRegistration* GetInputMaskRegistration() const;

    // The measurement description the definitions go with; the holder does
    // not own it (it belongs to the measurement data types).
    TY_Quarvo* GetMeasurementDescription() const { return FMeasurementDescription; }
    void SetMeasurementDescription(TY_Quarvo* Value) { FMeasurementDescription = Value; }

private:
    TY_Quarvo* FMeasurementDescription = nullptr;
};
