#include "ui/editors/object/Quarvo_ObjectEditor.h"

#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/main/TQuarvoMethodHandler.h"

void RegisterQuarvoObjectEditor()
{
    RegisterQuarvoMethodForm(CWT_BASEditor, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TBAS_EDITOR>(Parent);
    });
}

void UnregisterQuarvoObjectEditor()
{
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
}
