// The program's table of global system objects: the start-up routines of
// the libraries, in the order the start-up runs them, with each row's rule
// for a failure, and the orders in which they are freed. The core's
// orchestrator (core/Quarvo_SystemStartup.h) runs it.
#pragma once

#include "core/Quarvo_SystemStartup.h"

// The table with the program's routines; installed by the start-up with
// SetQuarvoSystemStartupTable. Folders come from the configuration when the
// steps run.
TQuarvoSystemStartupTable QuarvoProgramStartupTable();

// Binds every persistent class of the program to its ID (each library adds
// its routine to its group, then the three group routines run) and registers
// the services an opened database reaches its model libraries through.
void RegisterQuarvoProgramClasses();

// The main window's end of the program-wide quick-view tree: when it was
// made, its configuration is saved under "ChildWindows\GRFMAIN", the tree
// freed and its loader threads ended; a tree never asked for leaves all
// alone. The row of the freeing of the global objects frees a tree still
// there without saving it.
void DoneQuarvoQVLayouts();
