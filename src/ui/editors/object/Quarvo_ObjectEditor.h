// The registration of the object data editor: its window bound to the
// data-management ident (44), so that "Data management" on a location and
// the node's double click open it. The program calls it at start-up.
#pragma once

void RegisterQuarvoObjectEditor();
void UnregisterQuarvoObjectEditor();
