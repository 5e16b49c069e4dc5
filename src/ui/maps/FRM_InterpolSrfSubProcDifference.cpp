#include "ui/maps/FRM_InterpolSrfSubProcDifference.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfSubProcDifference)

TYFRM_InterpolSrfSubProcDifference::TYFRM_InterpolSrfSubProcDifference(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = new TQuarvoEdit(panel);
    Edt_Name->setObjectName(QStringLiteral("Edt_Name"));
    Edt_Name->setGeometry(8, 8, 344, 22);
    connect(Edt_Name, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_BlankFile = new TQuarvoEdit(panel);
    Edt_BlankFile->setObjectName(QStringLiteral("Edt_BlankFile"));
    Edt_BlankFile->setGeometry(8, 36, 344, 22);
    connect(Edt_BlankFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Typ = new TQuarvoEdit(panel);
    Edt_Typ->setObjectName(QStringLiteral("Edt_Typ"));
    Edt_Typ->setGeometry(8, 64, 344, 22);
    connect(Edt_Typ, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_MNrFile = new TQuarvoEdit(panel);
    Edt_MNrFile->setObjectName(QStringLiteral("Edt_MNrFile"));
    Edt_MNrFile->setGeometry(8, 92, 344, 22);
    connect(Edt_MNrFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_OfwFile = new TQuarvoEdit(panel);
    Edt_OfwFile->setObjectName(QStringLiteral("Edt_OfwFile"));
    Edt_OfwFile->setGeometry(8, 120, 344, 22);
    connect(Edt_OfwFile, &QLineEdit::textChanged, this, [this] { EditChanged(); });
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
    Edt_Typ->setText(QString());
    Edt_MNrFile->setText(QString());
    Edt_OfwFile->setText(QString());
}

void TYFRM_InterpolSrfSubProcDifference::EditChanged()
{
    if (InSetup()) return;
    if (TYClass_InterpolSrfSubProcDifference* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfSubProcDifference::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_Name->clear(); });
}
