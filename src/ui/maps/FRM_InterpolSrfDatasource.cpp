#include "ui/maps/FRM_InterpolSrfDatasource.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfDatasource)

TYFRM_InterpolSrfDatasource::TYFRM_InterpolSrfDatasource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 156);
    Edt_Name = new TQuarvoEdit(panel);
    Edt_Name->setObjectName(QStringLiteral("Edt_Name"));
    Edt_Name->setGeometry(8, 8, 344, 22);
    connect(Edt_Name, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_MespointIdentField = new TQuarvoEdit(panel);
    Edt_MespointIdentField->setObjectName(QStringLiteral("Edt_MespointIdentField"));
    Edt_MespointIdentField->setGeometry(8, 36, 344, 22);
    connect(Edt_MespointIdentField, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_ObjectType = new TQuarvoEdit(panel);
    Edt_ObjectType->setObjectName(QStringLiteral("Edt_ObjectType"));
    Edt_ObjectType->setGeometry(8, 64, 344, 22);
    connect(Edt_ObjectType, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_MespointTab = new TQuarvoEdit(panel);
    Edt_MespointTab->setObjectName(QStringLiteral("Edt_MespointTab"));
    Edt_MespointTab->setGeometry(8, 92, 344, 22);
    connect(Edt_MespointTab, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_DataParameter = new TQuarvoEdit(panel);
    Edt_DataParameter->setObjectName(QStringLiteral("Edt_DataParameter"));
    Edt_DataParameter->setGeometry(8, 120, 344, 22);
    connect(Edt_DataParameter, &QLineEdit::textChanged, this, [this] { EditChanged(); });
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
    if (TYClass_InterpolSrfDatasource* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfDatasource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_Name->clear(); });
}
