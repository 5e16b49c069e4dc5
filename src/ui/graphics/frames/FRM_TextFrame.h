// The frame of a text's frame: the intermediate lines between its lines,
// its outline, and the distances of the text from the border.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;
class TYClass_TextFrame;
class TYFRM_BasicLineHorz;

// The stored margin of typed millimetres: tenths, rounded, within 0..1000 mm.
quint16 GrfTextMarginStored(double Millimetres);

class TYFRM_TextFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_TextFrame)
public:
    explicit TYFRM_TextFrame(QWidget* Parent = nullptr);
    // Binds the line frames; below a formatted text the intermediate lines
    // are not offered and the outline moves up in their place.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDTopChange();
    void EDBottomChange();
    void EDRightChange();
    void EDLeftChange();

    TQuarvoLabel* LBTL;
    TQuarvoLabel* LBTB;
    TYFRM_BasicLineHorz* TextLineFrame;    // owned through the panel
    TYFRM_BasicLineHorz* TextBorderFrame;  // owned through the panel
    TQuarvoPanel* MarginPanel;
    TQuarvoLabel *LBMargin, *LB1, *LB2, *LB3, *LB4;
    TQuarvoSpinEdit *EDTop, *EDBottom, *EDRight, *EDLeft;

protected:
    void FillEdits() override;

private:
    TYClass_TextFrame* TextFrame() const;
    void Layout(bool WithTextLine);
};
