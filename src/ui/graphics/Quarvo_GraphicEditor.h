// The registration of the graphic editor: its window bound to the graphic
// method (47), so that the method is no longer disabled, and the printer
// dialog of the graphics' printer. The program calls it at start-up.
#pragma once

void RegisterQuarvoGraphicEditor();
void UnregisterQuarvoGraphicEditor();
