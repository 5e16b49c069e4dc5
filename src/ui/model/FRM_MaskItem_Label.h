// The frame of a label item of an input mask: its text in every language,
// its alignment, outline and colour, and the field it belongs to.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class QLineEdit;
class TYClass_MaskItem_Label;

class TYFRM_MaskItem_Label : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MaskItem_Label)
public:
    explicit TYFRM_MaskItem_Label(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TY3PropertyFrame* SubFrameLoc() const { return FSubFrameLoc; }
    QComboBox* CBAlign() const { return FCBAlign; }
    QComboBox* CBBorder() const { return FCBBorder; }
    QComboBox* ColorBox() const { return FColorBox; }
    QLineEdit* FieldDef() const { return FTbxFieldDef; }
    // The label's position; shown for a label of a mask page only.
    TY3PropertyFrame* SubFramePosition() const { return FSubFramePosition; }

protected:
    void FillEdits() override;

private:
    TYClass_MaskItem_Label* Label() const;

    TY3PropertyFrame* FSubFrameLoc = nullptr;
    QComboBox* FCBAlign = nullptr;
    QComboBox* FCBBorder = nullptr;
    QComboBox* FColorBox = nullptr;
    QLineEdit* FTbxFieldDef = nullptr;
    TY3PropertyFrame* FSubFramePosition = nullptr;
};
