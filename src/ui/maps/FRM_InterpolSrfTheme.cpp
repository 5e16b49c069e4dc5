/*
 * Shows an output theme's name with its types and files in seven edits and writes the name back.
 * Filling reads the bound theme; a change made outside setup stores the name and posts the change
 * code.
 */
#include "ui/maps/FRM_InterpolSrfTheme.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_InterpolSrfEdits.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfTheme)

TYFRM_InterpolSrfTheme::TYFRM_InterpolSrfTheme(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    // Seven rows need more height than in the sibling frames: row 6 starts at 8 + 28 * 6 = 176 and
    // ends at 198, within 212.
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 212);
    Edt_Name = InterpolSrfEdit(panel, "Edt_Name", 0);
    Edt_Typ = InterpolSrfEdit(panel, "Edt_Typ", 1);
    Edt_LVL = InterpolSrfEdit(panel, "Edt_LVL", 2);
    Edt_GTL = InterpolSrfEdit(panel, "Edt_GTL", 3);
    Edt_GTL2 = InterpolSrfEdit(panel, "Edt_GTL2", 4);
    Edt_DatName = InterpolSrfEdit(panel, "Edt_DatName", 5);
    Edt_LabelTyp = InterpolSrfEdit(panel, "Edt_LabelTyp", 6);
    for (TQuarvoEdit* edit : {Edt_Name, Edt_Typ, Edt_LVL, Edt_GTL, Edt_GTL2, Edt_DatName, Edt_LabelTyp})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfTheme* TYFRM_InterpolSrfTheme::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfTheme>(FPropQuarvo);
}

void TYFRM_InterpolSrfTheme::FillEdits()
{
    const TYClass_InterpolSrfTheme* model = Model();
    // Without a theme the edits keep the texts they have.
    if (!model) return;
    Edt_Name->setText(model->Name());
    Edt_Typ->setText(model->Typ());
    Edt_LVL->setText(model->LVL());
    Edt_GTL->setText(model->GTL());
    Edt_GTL2->setText(model->GTL2());
    Edt_DatName->setText(model->DatName());
    Edt_LabelTyp->setText(model->LabelTyp());
}

void TYFRM_InterpolSrfTheme::EditChanged()
{
    if (InSetup()) return;
    // With no theme bound nothing is stored, but the change is still posted below.
    if (TYClass_InterpolSrfTheme* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfTheme::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard makes EditChanged return early, so the preview's empty name does not reach the
    // theme.
    InSetupGuard([this] { Edt_Name->clear(); });
}
