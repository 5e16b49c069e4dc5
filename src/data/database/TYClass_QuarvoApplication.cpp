/*
 * Keeps one application object for the whole program in a file-local owning pointer, which the
 * free functions create, hand out and release; before creation and after release they answer null.
 */
#include "data/database/TYClass_QuarvoApplication.h"

#include "data/database/TYClass_Databases.h"

QUARVO_CLASS_IMPL(TYClass_SystemConfiguration)
QUARVO_ITEMS_IMPL(TYClass_SystemConfiguration)
QUARVO_CLASS_IMPL(TYClass_QuarvoApplication)
QUARVO_ITEMS_IMPL(TYClass_QuarvoApplication)

namespace {

QuarvoPtr<TYClass_QuarvoApplication> gApplication;

}  // namespace

void TYClass_SystemConfiguration::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoApplication::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_Databases* TYClass_QuarvoApplication::GetDatabases() const
{
    return Databases();
}

TYClass_QuarvoApplication* CreateQuarvoApplication()
{
    // The old object goes before the new one is built, so pointers from an earlier
    // QuarvoApplication or QuarvoDatabases call are invalid afterwards.
    FreeQuarvoApplication();
    gApplication = TY_Quarvo::CreateRoot<TYClass_QuarvoApplication>();
    return gApplication.get();
}

void FreeQuarvoApplication()
{
    gApplication.reset();
}

TYClass_QuarvoApplication* QuarvoApplication()
{
    return gApplication.get();
}

TYClass_Databases* QuarvoDatabases()
{
    return gApplication ? gApplication->GetDatabases() : nullptr;
}
