#include "ui/maps/FRM_InterpolSrfMonitoring.h"

#include "ui/maps/FRM_InterpolSrfDatasource.h"
#include "ui/maps/FRM_InterpolSrfProcess.h"
#include "ui/maps/FRM_InterpolSrfSubProcDifference.h"
#include "ui/maps/FRM_InterpolSrfTheme.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfMonitoring)

TYFRM_InterpolSrfMonitoring::TYFRM_InterpolSrfMonitoring(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 100);
    Edt_DataPath = new TQuarvoEdit(panel);
    Edt_DataPath->setObjectName(QStringLiteral("Edt_DataPath"));
    Edt_DataPath->setGeometry(8, 8, 344, 22);
    connect(Edt_DataPath, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_MonitoringPath = new TQuarvoEdit(panel);
    Edt_MonitoringPath->setObjectName(QStringLiteral("Edt_MonitoringPath"));
    Edt_MonitoringPath->setGeometry(8, 36, 344, 22);
    connect(Edt_MonitoringPath, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_Database = new TQuarvoEdit(panel);
    Edt_Database->setObjectName(QStringLiteral("Edt_Database"));
    Edt_Database->setGeometry(8, 64, 344, 22);
    connect(Edt_Database, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    Edt_DataPath->clear();
}

TYClass_InterpolSrfMonitoring* TYFRM_InterpolSrfMonitoring::Model() const
{
    return QuarvoCast<TYClass_InterpolSrfMonitoring>(FPropQuarvo);
}

void TYFRM_InterpolSrfMonitoring::FillEdits()
{
    const TYClass_InterpolSrfMonitoring* model = Model();
    if (!model) return;
    Edt_DataPath->setText(model->DataPath());
    Edt_MonitoringPath->setText(model->MonitoringPath());
    Edt_Database->setText(model->Database());
}

void TYFRM_InterpolSrfMonitoring::EditChanged()
{
    if (InSetup()) return;
    if (TYClass_InterpolSrfMonitoring* model = Model()) model->SetDataPath(Edt_DataPath->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfMonitoring::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Edt_DataPath->clear(); });
}

std::span<const TQuarvoFrameClass* const> InterpolSrfFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_InterpolSrfMonitoring::QFrameClass, &TYFRM_InterpolSrfTheme::QFrameClass,
        &TYFRM_InterpolSrfDatasource::QFrameClass, &TYFRM_InterpolSrfProcess::QFrameClass,
        &TYFRM_InterpolSrfSubProcDifference::QFrameClass};
    return frames;
}
