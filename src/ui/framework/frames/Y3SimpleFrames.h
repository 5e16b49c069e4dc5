// The small frames every subsystem reuses: the hints shown for objects
// without properties of their own and the frame that edits only a name.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoLabel;
class TQuarvoPanel;

// A panel named "FramePanel" of the design size, the parent of the controls.
TQuarvoPanel* CreateFramePanel(TY3PropertyFrame* Frame, int Width, int Height);

class TYFRM_HintEigenschaften : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintEigenschaften)
public:
    explicit TYFRM_HintEigenschaften(QWidget* Parent = nullptr);

protected:
    TQuarvoLabel* LBHint;
};

class TYFRM_UserClassName : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserClassName)
public:
    explicit TYFRM_UserClassName(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
    void EDNameChange();
    TQuarvoLabel* LBName;
    QLineEdit* EDName;
};
