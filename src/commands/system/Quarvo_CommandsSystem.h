// The registration of the system commands: the configuration launchers, the
// system password, the method restrictions and the grain configuration
// import, bound to their method idents.
#pragma once

void RegisterQuarvoSystemCommands();
