// The forced update of critical object types (ident 167, started by the
// main window's code 82 on the object-types node when start-up found
// critical types out of date): the updates shown without a way to uncheck
// them; OK installs them, anything else ends the program, which cannot run
// with those types.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class TYClass_ObjectTypeUpdates;

// Installs object-type updates from the update server into the program's
// system library (what OK here and Install in the online update window do).
void InstallProgramObjectTypeUpdates(const TYClass_ObjectTypeUpdates& List);

class TFunc_OnlineObjectTypeUpdateForce : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_OnlineObjectTypeUpdateForce(QWidget* Parent = nullptr);

    // 8783 while a database is open; else only the object-types node.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The list shown (the program's global one unless a test gives its own).
    TYClass_ObjectTypeUpdates* Updates = nullptr;
    // Installs the confirmed updates (the program's: from the update server
    // into the system library); tests replace it.
    std::function<void(const TYClass_ObjectTypeUpdates&)> Install;
    // Ends the program: code 19 to the main window, else the application quits.
    std::function<void()> EndProgram;
    // Whether a database is open (the program's tree unless a test says).
    std::function<bool()> DatabaseOpen;
};
