/*
 * Binds one window class, TMES_Editor, to two method idents and registers the editor's six command
 * groups. The unregister function goes through the same idents and commands in the same order, so
 * a command added to one list needs its counterpart in the other.
 */
#include "ui/measurements/Quarvo_MeasurementEditor.h"

#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/measurements/commands/TDataTypeCommands.h"
#include "ui/measurements/commands/TFrmMoveMP.h"
#include "ui/measurements/commands/TFunc_DBDataTypeManager.h"
#include "ui/measurements/commands/TFunc_EditMesvalExtension.h"
#include "ui/measurements/commands/TSelectionCommands.h"
#include "ui/measurements/editor/TMES_Editor.h"
#include "ui/measurements/import/TMethCheckImportValues.h"

void RegisterQuarvoMeasurementEditor()
{
    // The factory captures nothing and builds a new window on each call, so the idents share the
    // class but not an instance.
    for (TMethodIdent ident : {CWT_MESEditor, CWT_GTEditor})
        RegisterQuarvoMethodForm(ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<TMES_Editor>(Parent);
        });
    RegisterQuarvoMesvalExtensionCommand();
    RegisterQuarvoMoveMPCommand();
    RegisterQuarvoDataTypeCommands();
    RegisterQuarvoCheckImportValuesCommand();
    RegisterQuarvoDataTypeManagerCommand();
    RegisterQuarvoSelectionCommands();
}

void UnregisterQuarvoMeasurementEditor()
{
    // Passing nullptr replaces the factory registered for the ident.
    for (TMethodIdent ident : {CWT_MESEditor, CWT_GTEditor})
        RegisterQuarvoMethodForm(ident, nullptr);
    UnregisterQuarvoMesvalExtensionCommand();
    UnregisterQuarvoMoveMPCommand();
    UnregisterQuarvoDataTypeCommands();
    UnregisterQuarvoCheckImportValuesCommand();
    UnregisterQuarvoDataTypeManagerCommand();
    UnregisterQuarvoSelectionCommands();
}
