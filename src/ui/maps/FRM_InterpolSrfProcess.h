// The frame of a process: its name (written back), its type, blank file and the files of its first two data
// sources (shown; they are the data sources', not the process's). Every edit reports through the one change
// handler, which posts change code 201.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoEdit;
class TYClass_InterpolSrfProcess;

class TYFRM_InterpolSrfProcess : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InterpolSrfProcess)
public:
    static constexpr quint16 InterpolSrfChange = 201;
    explicit TYFRM_InterpolSrfProcess(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edt_Name = nullptr;
    TQuarvoEdit* Edt_OfwFile = nullptr;
    TQuarvoEdit* Edt_Typ = nullptr;
    TQuarvoEdit* Edt_MNrFile = nullptr;
    TQuarvoEdit* Edt_BlankFile = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InterpolSrfProcess* Model() const;
    void EditChanged();
};
