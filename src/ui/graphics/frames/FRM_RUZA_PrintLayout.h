// The frame of a map print layout in the quick view: it prepares the
// layout for the printer and offers to print it or to open it for editing;
// the quick view's window does either on the posted code.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoButton;

// The larger page side of the print layout last prepared (page units; 0
// before any): the map's printing scales its extent by it.
qint32 GrfPrintLayoutMaxExtent();

class TYFRM_RUZA_PrintLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_PrintLayout)
public:
    explicit TYFRM_RUZA_PrintLayout(QWidget* Parent = nullptr);

    TQuarvoButton *BtPrint, *BtEdit;

protected:
    void FillEdits() override;
};
