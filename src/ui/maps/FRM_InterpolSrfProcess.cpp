/*
 * Shows a process's name, type and files and writes the name back. Values flow from the model to
 * the edits on filling, and just the name flows the other way, through the one handler all the
 * edits share.
 */
#include "ui/maps/FRM_InterpolSrfProcess.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_InterpolSrfEdits.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfProcess)

TYFRM_InterpolSrfProcess::TYFRM_InterpolSrfProcess(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = InterpolSrfEdit(panel, "Edt_Name", 0);
    Edt_OfwFile = InterpolSrfEdit(panel, "Edt_OfwFile", 1);
    Edt_Typ = InterpolSrfEdit(panel, "Edt_Typ", 2);
    Edt_MNrFile = InterpolSrfEdit(panel, "Edt_MNrFile", 3);
    Edt_BlankFile = InterpolSrfEdit(panel, "Edt_BlankFile", 4);
    for (TQuarvoEdit* edit : {Edt_Name, Edt_OfwFile, Edt_Typ, Edt_MNrFile, Edt_BlankFile})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfProcess* TYFRM_InterpolSrfProcess::Model() const
{
    // Null without a fitting object; the callers test for it before they use the model.
    return QuarvoCast<TYClass_InterpolSrfProcess>(FPropQuarvo);
}

void TYFRM_InterpolSrfProcess::FillEdits()
{
    const TYClass_InterpolSrfProcess* model = Model();
    if (!model) return;
    Edt_Name->setText(model->Name());
    Edt_OfwFile->setText(model->OfwFile());
    Edt_Typ->setText(model->Typ());
    // With data sources a.txt and b.txt in that order, Edt_MNrFile shows a.txt and Edt_OfwFile
    // shows b.txt.
    Edt_MNrFile->setText(model->MNrFile());
    Edt_BlankFile->setText(model->BlankFile());
}

void TYFRM_InterpolSrfProcess::EditChanged()
{
    if (InSetup()) return;
    // The name is written whichever edit changed; text typed into the others stays in the frame
    // until the next filling replaces it.
    if (TYClass_InterpolSrfProcess* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfProcess::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_Name->clear(); });
}
