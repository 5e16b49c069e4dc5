// The editor options of one data type: whether the measurement editor loads
// by time range, how many records it loads at first, and whether it works
// out the measurement density in the background.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class TQuarvoSpinEdit;
class TYClass_MeasurementDataTypeLoadOptions;

class TYFRM_MeasurementDataTypeLoadOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementDataTypeLoadOptions)
public:
    explicit TYFRM_MeasurementDataTypeLoadOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDataTypeLoadOptions* Options() const;
    void ApplyEnabling();
    // The count as typed, clipped to the spin's range, written at once.
    void StoreRecordCount();

    QCheckBox* FUseRuler = nullptr;
    TQuarvoSpinEdit* FRecordCount = nullptr;
    QCheckBox* FFrequency = nullptr;
};
