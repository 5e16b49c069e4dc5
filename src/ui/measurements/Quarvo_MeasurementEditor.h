// The registration of the measurement data editor: its window bound to the
// idents of the measurement editor (112) and of the groundwater editor
// (148), which both open the same window, so that the measuring-point
// nodes' default method and the main window's code 43 open it. The program
// calls it at start-up.
#pragma once

void RegisterQuarvoMeasurementEditor();
void UnregisterQuarvoMeasurementEditor();
