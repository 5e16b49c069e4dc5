/*
 * Forces the user to accept pending updates of object types or to end the program. PrepareNode
 * refuses while a database is open and on nodes of another kind. ExecuteModalOK marks the list as
 * forced, shows it, and then calls either Install or EndProgram. Both are functions set in the
 * constructor, so a caller can replace them before the window runs.
 */
#include "commands/system/Func_OnlineObjectTypeUpdateForce.h"

#include "commands/system/Func_SystemLaunchers.h"
#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/ObjectTypeOnlineUpdates.h"
#include "commands/update/ProgramUpdate.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QCoreApplication>

void InstallProgramObjectTypeUpdates(const TYClass_ObjectTypeUpdates& List)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without the definitions, the masks or the configuration there is nothing to install into,
    // and the call returns silently.
    if (!definitions || !masks || !config) return;
    const TYClass_QuarvoConfigSystem* system = config->ConfigSystem();
    ObjectTypeInstaller installer(*definitions, *masks, nullptr);
    TQuarvoHTTPHelper http;
    InstallObjectTypeUpdates(List, installer, QuarvoUpdateServerConfig(), http, system->SyslibFolder(),
                             system->LayoutFolder(), system->QueryDefFolder());
}

TFunc_OnlineObjectTypeUpdateForce::TFunc_OnlineObjectTypeUpdateForce(QWidget* Parent)
    : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TFunc_OnlineObjectTypeUpdateForce"));
    Install = InstallProgramObjectTypeUpdates;
    EndProgram = [] {
        // The quit is the fallback for when the message could not be posted to the main window.
        if (!PostQuarvoMainFormMessage(19, 0)) QCoreApplication::quit();
    };
}

bool TFunc_OnlineObjectTypeUpdateForce::PrepareNode()
{
    const bool open =
        DatabaseOpen ? DatabaseOpen()
                     : YOMDB_Databases && static_cast<TYOMDB_Databases*>(YOMDB_Databases)->HasOpenDatabase();
    if (open) {
        ShowMessageDlgRes(8783, 8794, mtInformation);
        return false;
    }
    // Only the kind of node counts. The node is not kept, since the window works on the whole
    // update list.
    return dynamic_cast<TYOMSY_ObjectTypes*>(YOMClass()) != nullptr;
}

void TFunc_OnlineObjectTypeUpdateForce::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYClass_ObjectTypeUpdates* list = Updates ? Updates : QuarvoObjectTypeUpdates();
    if (!list) return;
    // The flag changes how the shared list behaves, so it has to be set before the dialog opens
    // and must not stay set afterwards.
    list->ForceUpdate = true;
    // Clears the flag on every return and on an exception. As it runs at the end of the method,
    // the flag is still set while Install or EndProgram works.
    struct TClearForce {
        TYClass_ObjectTypeUpdates* List;
        ~TClearForce() { List->ForceUpdate = false; }
    } clear{list};
    const bool confirmed = ShowSystemPropertiesDlg(list, GetResString(8794), mapToGlobal(QPoint(0, 0)),
                                                   ewpt_TopLeft, trpop_RemoveTopPanel, 670, 250, -1);
    if (!confirmed) {
        // The program cannot run with the critical types as they are.
        if (EndProgram) EndProgram();
        return;
    }
    if (Install) Install(*list);
}
