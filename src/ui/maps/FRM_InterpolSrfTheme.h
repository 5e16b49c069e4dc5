// The frame of an output theme: its name (written back) and its files and types (shown). Every edit reports
// through the one change handler, which posts change code 201.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoEdit;
class TYClass_InterpolSrfTheme;

class TYFRM_InterpolSrfTheme : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InterpolSrfTheme)
public:
    static constexpr quint16 InterpolSrfChange = 201;
    explicit TYFRM_InterpolSrfTheme(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edt_Name = nullptr;
    TQuarvoEdit* Edt_Typ = nullptr;
    TQuarvoEdit* Edt_LVL = nullptr;
    TQuarvoEdit* Edt_GTL = nullptr;
    TQuarvoEdit* Edt_GTL2 = nullptr;
    TQuarvoEdit* Edt_DatName = nullptr;
    TQuarvoEdit* Edt_LabelTyp = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InterpolSrfTheme* Model() const;
    void EditChanged();
};
