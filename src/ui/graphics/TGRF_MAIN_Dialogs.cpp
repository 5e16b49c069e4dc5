// The window's commands that open the editor's own dialogs.
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/TGRF_MAIN.h"

bool TGRF_MAIN::GetDialogControlStatus(qint32 Tag, bool& Enabled) const
{
    switch (Tag) {
    case 217:
    case 230: Enabled = ActiveSurface() != nullptr; return true;
    default: return false;
    }
}

bool TGRF_MAIN::ExecuteDialogCommand(qint32 Tag)
{
    switch (Tag) {
    case 217: DoOptVSnap(); return true;
    default: return false;
    }
}

void TGRF_MAIN::DoOptVSnap()
{
    ResetToPointerMode();
    TGraphicEditorOptions& options = GraphicEditorOptions();
    // While snapping is off (213) the distance waits for it to come on.
    const bool on = options.SnapTolerance > 0;
    qint32 distance = on ? options.SnapTolerance : (FSnapDistance > 0 ? FSnapDistance : 20);
    if (!ShowObjectSnapDialog(distance, mapToGlobal(rect().center()))) return;
    if (on)
        options.SnapTolerance = distance;
    else
        FSnapDistance = distance;
}
