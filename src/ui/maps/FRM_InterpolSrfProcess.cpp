#include "ui/maps/FRM_InterpolSrfProcess.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfProcess)

TYFRM_InterpolSrfProcess::TYFRM_InterpolSrfProcess(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = new TQuarvoEdit(panel);
    Edt_Name->setObjectName(QStringLiteral("Edt_Name"));
    Edt_Name->setGeometry(8, 8, 344, 22);
    connect(Edt_Name, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_OfwFile = new TQuarvoEdit(panel);
    Edt_OfwFile->setObjectName(QStringLiteral("Edt_OfwFile"));
    Edt_OfwFile->setGeometry(8, 36, 344, 22);
    connect(Edt_OfwFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Typ = new TQuarvoEdit(panel);
    Edt_Typ->setObjectName(QStringLiteral("Edt_Typ"));
    Edt_Typ->setGeometry(8, 64, 344, 22);
    connect(Edt_Typ, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_MNrFile = new TQuarvoEdit(panel);
    Edt_MNrFile->setObjectName(QStringLiteral("Edt_MNrFile"));
    Edt_MNrFile->setGeometry(8, 92, 344, 22);
    connect(Edt_MNrFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_BlankFile = new TQuarvoEdit(panel);
    Edt_BlankFile->setObjectName(QStringLiteral("Edt_BlankFile"));
    Edt_BlankFile->setGeometry(8, 120, 344, 22);
    connect(Edt_BlankFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfProcess* TYFRM_InterpolSrfProcess::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfProcess>(FPropQuarvo);
}

void TYFRM_InterpolSrfProcess::FillEdits()
{
    const TYClass_InterpolSrfProcess* model = Model();
    if (!model) return;
    Edt_Name->setText(model->Name());
    Edt_OfwFile->setText(model->OfwFile());
    Edt_Typ->setText(model->Typ());
    Edt_MNrFile->setText(model->MNrFile());
    Edt_BlankFile->setText(model->BlankFile());
}

void TYFRM_InterpolSrfProcess::EditChanged()
{
    if (InSetup()) return;
    if (TYClass_InterpolSrfProcess* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfProcess::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_Name->clear(); });
}
