// The function that starts the external converter of older file projects
// (ident 125, on a database node; reached by its ident only). The
// converter hands a converted database back through the registry value
// "System\ProjectConvertDB" and the main window's codes 64 and 65.
#pragma once

#include "core/TY_Resources.h"
#include "ui/main/TQuarvoMethodForm.h"

// The program data folder (a trailing "/" added when missing) +
// "ProjectConvert/BIN/" + "QuarvoProjectConvert" + "DEU.exe" for the German
// user interface, "ENG.exe" for any other.
QString ProjectConverterFileName(const QString& ProgramDataFolder, TResourceLanguage Language);

class TFunc_CallQuarvoProjectConvert : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CallQuarvoProjectConvert(QWidget* Parent = nullptr);

    // A database node.
    bool PrepareNode() override;
    // With no other method window open the converter starts as a program
    // of its own, its path the whole command (no shell, no arguments), and
    // the tree gets the focus; a missing file gives 4593 with its path.
    // With another window open 2570 tells to close it, and nothing starts.
    void ExecuteModalOK(bool& TreeFocus) override;
};
