// The two function methods of an object-type node of the system tree:
// TFunc_ObjectTypeSystem (ident 81, the properties) shows a copy of the
// installed type, its other properties read-only, and writes back only the
// two creation flags; TFunc_EditObjectTypeUnits (ident 84, the measurement
// units) edits copies of the type's structures with unit fields and inserts
// them back. Both save "LTPDEF.SYS" into the system library folder.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_ObjectType;

class TFunc_ObjectTypeSystem : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ObjectTypeSystem(QWidget* Parent = nullptr);
    // An object-type node whose type is installed.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    QString FSystemObjectTypeDesc;
    TYClass_ObjectType* FSystemObjectType = nullptr;  // the installed one, not owned
};

class TFunc_EditObjectTypeUnits : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditObjectTypeUnits(QWidget* Parent = nullptr);
    // 8783 while a database is open; else an installed type that can have units.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    QString FObjectTypeDesc;
    // Whether a database is open (the program's tree unless a test says).
    std::function<bool()> DatabaseOpen;
};
