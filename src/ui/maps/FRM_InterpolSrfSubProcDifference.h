// The frame of a difference sub-process: its name (written back) and blank file; its type and file edits stay
// empty (a sub-process has no data sources). Every edit reports through the one change handler, which posts
// change code 201.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoEdit;
class TYClass_InterpolSrfSubProcDifference;

class TYFRM_InterpolSrfSubProcDifference : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InterpolSrfSubProcDifference)
public:
    static constexpr quint16 InterpolSrfChange = 201;
    explicit TYFRM_InterpolSrfSubProcDifference(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edt_Name = nullptr;
    TQuarvoEdit* Edt_BlankFile = nullptr;
    TQuarvoEdit* Edt_Typ = nullptr;
    TQuarvoEdit* Edt_MNrFile = nullptr;
    TQuarvoEdit* Edt_OfwFile = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InterpolSrfSubProcDifference* Model() const;
    void EditChanged();
};
