// The start-up of the query editors: the method windows of the object-query
// builder and the query commands, and the dialogs the query runs ask for
// (parameters and sequences) in the user-interface handler's slots.
#pragma once

void RegisterQuarvoQueryEditors();
void UnregisterQuarvoQueryEditors();
