// The frame of the monitoring root: its folders and database; the data folder is the one edit that writes
// back. Every edit reports through the one change handler, which posts change code 201.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class TQuarvoEdit;
class TYClass_InterpolSrfMonitoring;

class TYFRM_InterpolSrfMonitoring : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InterpolSrfMonitoring)
public:
    static constexpr quint16 InterpolSrfChange = 201;
    explicit TYFRM_InterpolSrfMonitoring(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edt_DataPath = nullptr;
    TQuarvoEdit* Edt_MonitoringPath = nullptr;
    TQuarvoEdit* Edt_Database = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InterpolSrfMonitoring* Model() const;
    void EditChanged();
};

// The frames of the monitoring model, for the frame registration.
std::span<const TQuarvoFrameClass* const> InterpolSrfFrameClasses();
