// The registration of the database commands' windows: each window of these
// commands bound to its method ident, so that the tree's entries start it.
// The program calls it at start-up.
#pragma once

void RegisterQuarvoDatabaseCommands();
