/*
 * Gives the editor one object whose overrides forward to the dialog functions of the same names.
 */
#include "ui/graphics/frames/GrfEditorDialogs.h"

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/frames/DLG_GRF_ImportGOK.h"
#include "ui/graphics/frames/DLG_GRF_ImportPoly.h"
#include "ui/graphics/frames/DLG_GRF_ProjectionSystem.h"

namespace {

class TGrfEditorDialogs final : public IQuarvoGraphicEditorDialogs {
public:
    // Without the leading :: the call would find this member again and recurse without end.
    bool ExecuteImportPolyDlg(TYClass_Graphic& Graphic) override { return ::ExecuteImportPolyDlg(Graphic); }
    bool ExecuteImportGOKDlg(TYClass_Graphic& Graphic) override { return ::ExecuteImportGOKDlg(Graphic); }
    bool ExecuteProjectionSystemDlg(TYClass_GraphicPage& Page) override
    {
        return ::ExecuteProjectionSystemDlg(Page);
    }
};

}  // namespace

void InstallQuarvoGraphicEditorDialogs()
{
    // Static, because the editor is handed its address and uses it after this function has
    // returned.
    static TGrfEditorDialogs dialogs;
    SetQuarvoGraphicEditorDialogs(&dialogs);
}
