/*
 * Ties the method idents of the project and location commands to the window classes that carry
 * them out. Registration stores only a factory for each ident; a window is built when the method
 * handler asks for it. A further command needs its window's header here and a line in the
 * registration function.
 */
#include "commands/projects/Quarvo_CommandsProjects.h"

#include "commands/projects/Func_LocationCreate.h"
#include "commands/projects/Meth_DBSampleMixer.h"
#include "commands/projects/Meth_LocationCreate.h"
#include "commands/projects/Meth_LocationDelete.h"
#include "commands/projects/Meth_LocationDeleteAll.h"
#include "commands/projects/Meth_LocationDuplicate.h"
#include "commands/projects/Meth_ObjectCalculateFormulas.h"
#include "commands/projects/Meth_ProjectAddObjects.h"
#include "commands/projects/Meth_ProjectCopy.h"
#include "commands/projects/Meth_ProjectCopyAll.h"
#include "commands/projects/Meth_ProjectCreate.h"
#include "commands/projects/Meth_ProjectDelete.h"
#include "ui/main/TQuarvoMethodHandler.h"

namespace {

// TForm must derive from TQuarvoMethodForm and be constructible from a parent widget, otherwise
// the factory does not compile.
template <class TForm>
void RegisterProjectCommand(TMethodIdent Ident)
{
    // The lambda captures nothing, since the window class is fixed by the template argument. Each
    // call builds a new window, so no state carries over from an earlier run.
    RegisterQuarvoMethodForm(Ident, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TForm>(Parent);
    });
}

}  // namespace

// Must run before one of these methods is started.
void RegisterQuarvoProjectCommands()
{
    RegisterProjectCommand<TMethProjectCreate>(CWT_ProjectCreate);
    RegisterProjectCommand<TMethProjectDelete>(CWT_ProjectDelete);
    RegisterProjectCommand<TMethLocationCreate>(CWT_CreateLoc);
    RegisterProjectCommand<TFunc_LocationCreate>(CWT_CreateLocFunc);
    RegisterProjectCommand<TMethLocationDelete>(CWT_DeleteLoc);
    RegisterProjectCommand<TMethLocationDeleteAll>(CWT_DeleteAllLocs);
    RegisterProjectCommand<TMethLocationDuplicate>(CWT_DuplicateLocDlg);
    RegisterProjectCommand<TMeth_ObjectCalculateFormulas>(CWT_ObjectCalculateFormulas);
    RegisterProjectCommand<TSampleMixer>(CWT_SampleMixer);
    RegisterProjectCommand<TMethProjectCopy>(CWT_ProjectCopy);
    RegisterProjectCommand<TMethProjectCopyAll>(CWT_ProjectCopyAll);
    RegisterProjectCommand<TMethProjectAddObjects>(CWT_ProjectAddObj);
    RegisterProjectCommand<TFunc_ProjectAddObjects>(CWT_ProjectAddObjF);
}
