// The property frames of how a borehole log's layers are filled: the fill
// kind of layers with several components, the code levels of colour and
// pattern, and the plasticity line beside the layers.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoRadioButton;
class TYClass_LayerSign;
class TYClass_LayerSignLevel;
class TYClass_LogPlasticity;
class TYFRM_BasicLineHorz;

class TYFRM_LogSign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSign)
public:
    explicit TYFRM_LogSign(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    // In the order of the stored values 0-5.
    TQuarvoRadioButton* Buttons[6];
    QLabel* LB1;

protected:
    void FillEdits() override;

private:
    TYClass_LayerSign* Sign() const;
    void RefreshLabel();
};

class TYFRM_LogSignLevel : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogSignLevel)
public:
    explicit TYFRM_LogSignLevel(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void LevelChange(TQuarvoCBDropDownList* Box);

    TQuarvoRadioButton *RBMerge, *RBDiff;
    TQuarvoCBDropDownList *CBMergeLevel, *CBBackColor, *CBSign;
    QLabel *LBBackColor, *LBSign;

protected:
    void FillEdits() override;

private:
    TYClass_LayerSignLevel* Level() const;
    void Refresh();
    QString FLogDataSource;
};

class TYFRM_LogPlasticity : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogPlasticity)
public:
    explicit TYFRM_LogPlasticity(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawPlasticityClick();
    void CBLegendClick();

    TQuarvoCheckBox *CBDrawPlasticity, *CBLegend;
    TYFRM_BasicLineHorz* TypeFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_LogPlasticity* Plasticity() const;
};
