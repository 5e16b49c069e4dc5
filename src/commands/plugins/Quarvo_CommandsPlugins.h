// The registration of the plug-in host: the persistent classes of the
// plug-in configuration and of the action result bound to their class IDs,
// the reader of "plugins.cfg" installed for the method framework, and the
// windows of the plug-in commands bound to their idents. The program calls
// it at start-up, before the plug-ins are read.
#pragma once

// Registers the classes 1542-1545 and 1690; a class already registered is
// left as it is.
void RegisterQuarvoPluginClasses();
void RegisterQuarvoPluginCommands();
