// The frame of a data source: its name (written back) and what it reads (shown). Every edit reports through
// the one change handler, which posts change code 201.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoEdit;
class TYClass_InterpolSrfDatasource;

class TYFRM_InterpolSrfDatasource : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_InterpolSrfDatasource)
public:
    static constexpr quint16 InterpolSrfChange = 201;
    explicit TYFRM_InterpolSrfDatasource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoEdit* Edt_Name = nullptr;
    TQuarvoEdit* Edt_MespointIdentField = nullptr;
    TQuarvoEdit* Edt_ObjectType = nullptr;
    TQuarvoEdit* Edt_MespointTab = nullptr;
    TQuarvoEdit* Edt_DataParameter = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_InterpolSrfDatasource* Model() const;
    void EditChanged();
};
