#include "ui/main/Quarvo_MainClasses.h"

#include "core/TY_ClassIDTable.h"
#include "ui/main/TYOM_Elementar.h"

void RegisterQuarvoMainClasses()
{
    EnsureQuarvoTableClass<TYOM_Elementar>();
    EnsureQuarvoTableClass<TYOMSY_Folder>();
}

void AddQuarvoMainClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMainClasses);
}
