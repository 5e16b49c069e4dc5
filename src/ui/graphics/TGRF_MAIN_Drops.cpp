// A tree node dropped onto an object frame of the page, bound when the
// window handles the surface's code 14.
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/main/TYOM_Elementar.h"

// Does nothing without a surface, a document or a dragged node, nor on a layout list page. A
// target that is no object frame gets no binding.
void TGRF_MAIN::DropNodeIntoFrame(bool CtrlAtDrop)
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || s->IsLayoutListPage() || !s->YGraphic()) return;
    TYOM_Elementar* node = s->DragDropNode();
    if (!node) return;
    // Emptied first, so the message at the end shows only what this drop reported.
    s->YGraphic()->EXCEPTION_ClearStack();
    TY_Quarvo* frame = s->DragDropDest();
    if (dynamic_cast<TYClass_SObjectFrame*>(frame) || dynamic_cast<TYClass_MObjectFrame*>(frame)) {
        TQuarvoActionScope progress(true, 1494, 100, ydaOpt_AllowCancel);
        // Must be paired with CheckPropsElement, which is why the failure path calls it too before
        // passing the exception on; the message below is then skipped.
        BeforePropsElementDataChange();
        try {
            s->SetGOMObjectToDragDropFrame(node, CtrlAtDrop);
        } catch (...) {
            CheckPropsElement();
            throw;
        }
        CheckPropsElement();
    }
    if (const QStringList lines = s->YGraphic()->ExceptionStack(); !lines.isEmpty()) {
        s->YGraphic()->EXCEPTION_ClearStack();
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
    }
}
