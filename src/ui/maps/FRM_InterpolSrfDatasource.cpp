/*
 * Shows a data source's name and four further values in a column of edits and writes the name
 * back. Filling copies the model into the edits; a user's change runs through one handler that
 * stores the name and posts the change code. The setup state keeps the two paths apart.
 */
#include "ui/maps/FRM_InterpolSrfDatasource.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_InterpolSrfEdits.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfDatasource)

TYFRM_InterpolSrfDatasource::TYFRM_InterpolSrfDatasource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    // The last row, 4, starts at 8 + 28 * 4 = 120 and ends at 142, so a height of 156 leaves 14
    // pixels below it.
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = InterpolSrfEdit(panel, "Edt_Name", 0);
    Edt_MespointIdentField = InterpolSrfEdit(panel, "Edt_MespointIdentField", 1);
    Edt_ObjectType = InterpolSrfEdit(panel, "Edt_ObjectType", 2);
    Edt_MespointTab = InterpolSrfEdit(panel, "Edt_MespointTab", 3);
    Edt_DataParameter = InterpolSrfEdit(panel, "Edt_DataParameter", 4);
    for (TQuarvoEdit* edit :
         {Edt_Name, Edt_MespointIdentField, Edt_ObjectType, Edt_MespointTab, Edt_DataParameter})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfDatasource* TYFRM_InterpolSrfDatasource::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfDatasource>(FPropQuarvo);
}

void TYFRM_InterpolSrfDatasource::FillEdits()
{
    const TYClass_InterpolSrfDatasource* model = Model();
    if (!model) return;
    Edt_Name->setText(model->Name());
    Edt_MespointIdentField->setText(model->MespointIdentField());
    Edt_ObjectType->setText(model->ObjectType());
    Edt_MespointTab->setText(model->MespointTab());
    Edt_DataParameter->setText(model->DataParameter());
}

void TYFRM_InterpolSrfDatasource::EditChanged()
{
    if (InSetup()) return;
    // All five edits arrive here, so a change in one of the other four stores the same name again
    // and is still posted.
    if (TYClass_InterpolSrfDatasource* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfDatasource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Without the guard the clearing would reach EditChanged and empty the model's name.
    InSetupGuard([this] { Edt_Name->clear(); });
}
