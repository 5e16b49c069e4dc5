/*
 * Binds three method idents to factories, each of which builds its form for the parent widget it
 * is handed, and unbinds them again by registering a null factory under the same ident.
 */
#include "ui/editors/object/Quarvo_ObjectEditor.h"

#include "ui/editors/object/TBAS_EDITOR.h"
#include "ui/editors/object/TMethImportSon2Loc.h"
#include "ui/editors/object/TMethImport_SEP1.h"
#include "ui/main/TQuarvoMethodHandler.h"

void RegisterQuarvoObjectEditor()
{
    RegisterQuarvoMethodForm(CWT_BASEditor, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TBAS_EDITOR>(Parent);
    });
    // The imports that make objects from files.
    RegisterQuarvoMethodForm(CWT_ImportSEP, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethImport_SEP1>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ImportSondis, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethImportSon2Loc>(Parent);
    });
}

void UnregisterQuarvoObjectEditor()
{
    // An ident added to the registration above needs its line here too, or its factory stays bound
    // afterwards.
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
    RegisterQuarvoMethodForm(CWT_ImportSEP, nullptr);
    RegisterQuarvoMethodForm(CWT_ImportSondis, nullptr);
}
