#include "commands/projects/Quarvo_CommandsProjects.h"

#include "commands/projects/Func_LocationCreate.h"
#include "commands/projects/Meth_LocationCreate.h"
#include "commands/projects/Meth_ProjectCreate.h"
#include "commands/projects/Meth_ProjectDelete.h"
#include "ui/main/TQuarvoMethodHandler.h"

void RegisterQuarvoProjectCommands()
{
    RegisterQuarvoMethodForm(CWT_ProjectCreate, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethProjectCreate>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_ProjectDelete, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethProjectDelete>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_CreateLoc, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethLocationCreate>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_CreateLocFunc, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_LocationCreate>(Parent);
    });
}
