// The application's root object: the list of configured databases and the
// system configuration. One instance exists from the main window's creation
// (CreateGlobalObjects, after the configuration) to its destruction, which
// frees it after the system registries.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_Databases;

// The system configuration of the application object. It holds nothing of
// its own: the settings of the installation are in the configuration
// (TYClass_QuarvoConfig) and its system files.
#define TYClass_SystemConfiguration_ITEMS(X)

class TYClass_SystemConfiguration : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SystemConfiguration, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SystemConfiguration)
    void InitProperties() override;
};

#define TYClass_QuarvoApplication_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_Databases, Databases, "")                                                            \
    X(CHILD, 2, TYClass_SystemConfiguration, SystemConfiguration, "")

class TYClass_QuarvoApplication : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoApplication, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoApplication)
    void InitProperties() override;

    // The configured databases, in configuration order.
    TYClass_Databases* GetDatabases() const;
};

// Creates the global application object as a root (freeing one that exists).
TYClass_QuarvoApplication* CreateQuarvoApplication();
// Frees it, closing its databases; nothing when none exists.
void FreeQuarvoApplication();
// The global application object, or null.
TYClass_QuarvoApplication* QuarvoApplication();
// Its databases, or null without the application object.
TYClass_Databases* QuarvoDatabases();
