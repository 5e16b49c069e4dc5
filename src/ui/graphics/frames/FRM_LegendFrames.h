// The frames of a legend element: the options (the element the legend is
// calculated from, spacing, alignment, edge distance, fixed width, breaking
// the legend up), the item structure (text beside the symbol, symbol size),
// the label macro with its standard, and one value range of a range legend.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <vector>

class QButtonGroup;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicElementar;
class TYClass_LegendItemStructure;
class TYClass_LegendMacro;
class TYClass_LegendOptions;
class TYClass_RangeLegendItem;
class TYFRM_SimpleVectorSign;

// The element kinds a legend can be calculated from: borehole logs,
// single-object frames, data-sequence curves, charts, reports,
// multi-object frames and site plans.
const std::vector<quint16>& GrfLegendSourceElementTypes();

class TYFRM_LegendOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LegendOptions)
public:
    explicit TYFRM_LegendOptions(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDLengthChange(TQuarvoSpinEdit* Edit);
    void RBAlignClick();
    void CBFixedWidthClick();
    void EDLinkToButtonClick();
    void BtBreakOffClick();

    TYClass_LegendOptions* Options() const;
    TYClass_GraphicElementar* Element() const { return FElement; }

    // The element link chooser (name in and out, hint, element kinds); true
    // on OK with a new name. Replaced in tests.
    std::function<bool(QString& Name, const QString& Hint, const std::vector<quint16>& Types)> ChooseSource;

    TQuarvoGroupBox *GBSize, *GBAlign, *GBBorder, *GBWidth;
    TQuarvoLabel *LBWideX, *LBWideY, *LB_RandX, *LB_RandY, *LBWidth, *LB1;
    TQuarvoSpinEdit *EDWideX, *EDWideY, *EDRandX, *EDRandY, *EDFWidth;
    TQuarvoRadioButton *RB1, *RB2, *RB3;
    TQuarvoCheckBox* CBFixedWidth;
    TQuarvoPanel* PNLink;
    TQuarvoButtonEdit* EDLinkTo;
    TQuarvoButton* BtBreakOff;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_GraphicElementar* FElement = nullptr;  // not owned
};

class TYFRM_LegendItemStructure : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LegendItemStructure)
public:
    explicit TYFRM_LegendItemStructure(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDSizeChange(TQuarvoSpinEdit* Edit);
    // A radio button or its label: the checked button's place into TextAlign.
    void AlignClick();
    TYClass_LegendItemStructure* Structure() const;

    TQuarvoGroupBox *GBAlign, *GBSize;
    TQuarvoRadioButton *RB_Left, *RB_Right, *RB_Top, *RB_Bottom;
    TQuarvoLabel *LB_Left, *LB_Right, *LB_Top, *LB_Bottom;
    TQuarvoLabel *LBWideX, *LBWideY;
    TQuarvoSpinEdit *EDWideX, *EDWideY;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_LegendMacro : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LegendMacro)
public:
    explicit TYFRM_LegendMacro(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDLegendEnter();
    void CBL_TRCChange();
    TYClass_LegendMacro* Macro() const;

    // The macro editor; replaced in tests.
    std::function<bool(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                       QString& Macro)>
        EditMacro;

    TQuarvoLabel* LBLegend;
    TQuarvoButtonEdit* EDLegend;
    TQuarvoPanel* pan_TRC;
    TQuarvoLabel* lbl_TRC;
    TQuarvoCBDropDown* CBL_TRC;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_RangeLegendItem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RangeLegendItem)
public:
    explicit TYFRM_RangeLegendItem(QWidget* Parent = nullptr);
    // The range's fill sign goes to the sign frame below the bounds.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void StartCondClick();
    void StopCondClick();
    void EDMinValueChange();
    void EDMaxValueChange();
    TYClass_RangeLegendItem* Item() const;

    TQuarvoLabel *LB1, *LBAnd;
    TQuarvoPanel *PNMin, *PNMax;
    TQuarvoRadioButton *RBMinNo, *RBMinNe, *RBMinE, *RBMaxNo, *RBMaxNe, *RBMaxE;
    TQuarvoSpinEdit *EDMinValue, *EDMaxValue;
    TYFRM_SimpleVectorSign* SignFrame;

protected:
    void FillEdits() override;

private:
    void SetEnabling();
};
