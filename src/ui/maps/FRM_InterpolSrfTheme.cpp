#include "ui/maps/FRM_InterpolSrfTheme.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfTheme)

TYFRM_InterpolSrfTheme::TYFRM_InterpolSrfTheme(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 212);
    Edt_Name = new TQuarvoEdit(panel);
    Edt_Name->setObjectName(QStringLiteral("Edt_Name"));
    Edt_Name->setGeometry(8, 8, 344, 22);
    connect(Edt_Name, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Typ = new TQuarvoEdit(panel);
    Edt_Typ->setObjectName(QStringLiteral("Edt_Typ"));
    Edt_Typ->setGeometry(8, 36, 344, 22);
    connect(Edt_Typ, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_LVL = new TQuarvoEdit(panel);
    Edt_LVL->setObjectName(QStringLiteral("Edt_LVL"));
    Edt_LVL->setGeometry(8, 64, 344, 22);
    connect(Edt_LVL, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_GTL = new TQuarvoEdit(panel);
    Edt_GTL->setObjectName(QStringLiteral("Edt_GTL"));
    Edt_GTL->setGeometry(8, 92, 344, 22);
    connect(Edt_GTL, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_GTL2 = new TQuarvoEdit(panel);
    Edt_GTL2->setObjectName(QStringLiteral("Edt_GTL2"));
    Edt_GTL2->setGeometry(8, 120, 344, 22);
    connect(Edt_GTL2, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_DatName = new TQuarvoEdit(panel);
    Edt_DatName->setObjectName(QStringLiteral("Edt_DatName"));
    Edt_DatName->setGeometry(8, 148, 344, 22);
    connect(Edt_DatName, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_LabelTyp = new TQuarvoEdit(panel);
    Edt_LabelTyp->setObjectName(QStringLiteral("Edt_LabelTyp"));
    Edt_LabelTyp->setGeometry(8, 176, 344, 22);
    connect(Edt_LabelTyp, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Name->clear();
}

TYClass_InterpolSrfTheme* TYFRM_InterpolSrfTheme::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfTheme>(FPropQuarvo);
}

void TYFRM_InterpolSrfTheme::FillEdits()
{
    const TYClass_InterpolSrfTheme* model = Model();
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
    if (TYClass_InterpolSrfTheme* model = Model()) model->SetName(Edt_Name->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfTheme::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_Name->clear(); });
}
