// The frame of the tick marks of an axis: their length (or the axis's
// automatic length), where they sit against the axis inside a chart, and
// their line through the line frame below.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_TickLine;
class TYFRM_BasicLineHorz;

// The stored tick length of typed millimetres: tenths, rounded, and at
// most 25.5 mm (255), the most the length holds.
quint8 GrfTickLengthStored(double Millimetres);

class TYFRM_BasicTickLineHorz : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BasicTickLineHorz)
public:
    explicit TYFRM_BasicTickLineHorz(QWidget* Parent = nullptr);
    // Inside a chart the alignment group stays; elsewhere it is hidden and
    // the frame shrinks by it. The line frame is made here, below them.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDTickLenChange();
    void rbt_TopClick();
    void rbt_CenterClick();
    void rbt_BottomClick();
    void CBAutoClick();

    TQuarvoLabel* LBL;
    TQuarvoSpinEdit* EDTickLen;
    TQuarvoCheckBox* CBAuto;
    TQuarvoGroupBox* grp_Align;
    TQuarvoRadioButton *rbt_Top, *rbt_Center, *rbt_Bottom;
    TYFRM_BasicLineHorz* LineFrame = nullptr;  // owned through the panel, made on binding

protected:
    void FillEdits() override;

private:
    TYClass_TickLine* TickLine() const;
    void SetAnchor(quint8 Anchor);
    void ShowAutoLength();
};
