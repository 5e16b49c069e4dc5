// The process-wide objects of the foundation and the one order in which the
// program frees them. Each start-up step that creates one records its free
// routine in the start-up's TQuarvoInstallations (TQuarvoInstaller.h), so
// that a start-up which stops half-way frees what it made; at the end the
// objects go in the order below, the order the start-up Part fixes for its
// shut-down.
#pragma once

#include <span>

struct TQuarvoGlobalObject {
    const char* Name;
    void (*Free)();  // frees the object; nothing when it does not exist
};

// In the order of freeing: the system registries (users and groups, method
// restrictions, paper sizes, unit catalogue, unit systems), the solution
// design, the download client, the configuration and last the string
// resources, whose texts the others may still need while they go.
std::span<const TQuarvoGlobalObject> QuarvoGlobalObjectsShutdownOrder();

// Frees every object of the list in its order; each is empty afterwards.
void FreeQuarvoGlobalObjects();
