/*
 * Shows a difference sub-process's name and blank file and writes the name back. It has the same
 * five edits as the process frame but in another order, and three of them are emptied at each
 * filling instead of being read from the model.
 */
#include "ui/maps/FRM_InterpolSrfSubProcDifference.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_InterpolSrfEdits.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfSubProcDifference)

TYFRM_InterpolSrfSubProcDifference::TYFRM_InterpolSrfSubProcDifference(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = InterpolSrfEdit(panel, "Edt_Name", 0);
    Edt_BlankFile = InterpolSrfEdit(panel, "Edt_BlankFile", 1);
    Edt_Typ = InterpolSrfEdit(panel, "Edt_Typ", 2);
    Edt_MNrFile = InterpolSrfEdit(panel, "Edt_MNrFile", 3);
    Edt_OfwFile = InterpolSrfEdit(panel, "Edt_OfwFile", 4);
    for (TQuarvoEdit* edit : {Edt_Name, Edt_BlankFile, Edt_Typ, Edt_MNrFile, Edt_OfwFile})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfSubProcDifference* TYFRM_InterpolSrfSubProcDifference::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfSubProcDifference>(FPropQuarvo);
}

void TYFRM_InterpolSrfSubProcDifference::FillEdits()
{
    const TYClass_InterpolSrfSubProcDifference* model = Model();
    if (!model) return;
    Edt_Name->setText(model->Name());
    Edt_BlankFile->setText(model->BlankFile());
    // Emptied explicitly so that text typed earlier does not survive a new filling. A type set on
    // the object is not shown either: with "DIFF" set, this edit stays empty.
    Edt_Typ->setText(QString());
    Edt_MNrFile->setText(QString());
    Edt_OfwFile->setText(QString());
}

void TYFRM_InterpolSrfSubProcDifference::EditChanged()
{
    // The emptied edits can emit textChanged too, and during setup that must not count as a user's
    // change.
    if (InSetup()) return;
    if (TYClass_InterpolSrfSubProcDifference* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfSubProcDifference::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Just the name is cleared, under the guard so that the empty text is not stored.
    InSetupGuard([this] { Edt_Name->clear(); });
}
