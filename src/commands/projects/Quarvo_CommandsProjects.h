// The registration of the project and location commands' windows: each
// window bound to its method ident, so that the tree's entries start it.
// The program calls it at start-up.
#pragma once

void RegisterQuarvoProjectCommands();
