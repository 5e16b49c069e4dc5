/*
 * Shows the monitoring root's two paths and its database, and writes the data path back through
 * the shared change handler. It also gathers the frame classes of the whole monitoring model in
 * one list, which is why it includes the other four frames' headers.
 */
#include "ui/maps/FRM_InterpolSrfMonitoring.h"

#include "ui/maps/FRM_InterpolSrfDatasource.h"
#include "ui/maps/FRM_InterpolSrfProcess.h"
#include "ui/maps/FRM_InterpolSrfSubProcDifference.h"
#include "ui/maps/FRM_InterpolSrfTheme.h"

#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_InterpolSrfEdits.h"

QUARVO_FRAME_IMPL(TYFRM_InterpolSrfMonitoring)

TYFRM_InterpolSrfMonitoring::TYFRM_InterpolSrfMonitoring(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    // Three rows: the last starts at 8 + 28 * 2 = 64 and ends at 86, inside the height of 100.
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 100);
    Edt_DataPath = InterpolSrfEdit(panel, "Edt_DataPath", 0);
    Edt_MonitoringPath = InterpolSrfEdit(panel, "Edt_MonitoringPath", 1);
    Edt_Database = InterpolSrfEdit(panel, "Edt_Database", 2);
    for (TQuarvoEdit* edit : {Edt_DataPath, Edt_MonitoringPath, Edt_Database})
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChanged(); });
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
    // Setting the edits' texts from code also emits textChanged; this return keeps filling from
    // writing back or posting.
    if (InSetup()) return;
    if (TYClass_InterpolSrfMonitoring* model = Model()) model->SetDataPath(Edt_DataPath->text());
    PropertyChange(InterpolSrfChange);
}

void TYFRM_InterpolSrfMonitoring::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The clearing counts as setup, so the preview leaves the model's data path alone.
    InSetupGuard([this] { Edt_DataPath->clear(); });
}

std::span<const TQuarvoFrameClass* const> InterpolSrfFrameClasses()
{
    // The returned span only points at this array, so it must be static; a plain local would be
    // gone on return. A new frame of the model needs an entry here to be in the list.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_InterpolSrfMonitoring::QFrameClass, &TYFRM_InterpolSrfTheme::QFrameClass,
        &TYFRM_InterpolSrfDatasource::QFrameClass, &TYFRM_InterpolSrfProcess::QFrameClass,
        &TYFRM_InterpolSrfSubProcDifference::QFrameClass};
    return frames;
}
