// The choice of one of two ways (the caption and both texts are string
// resources): 1 or 2 after OK, 0 on Cancel.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TSelIsTwo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TSelIsTwo(QWidget* Parent, quint32 Ch1, quint32 Ch2);
    QRadioButton* Item(int Index) const;
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    // The chosen item's position + 1 after OK, else 0.
    int TheCh = 0;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    quint32 FCh1, FCh2;
    QGroupBox* FRGTwo;
    QButtonGroup* FItems;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

int SelectOneOfTwo(quint32 ACaptionID, quint32 AFirstID, quint32 ASecondID);
