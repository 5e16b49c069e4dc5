// The frames of a text's parameters that also hold formatted text: the
// choice between simple and formatted text (the rich-text frame edits the
// formatted one), word wrap and the quick setting; for variable texts also
// the options of their data-field macros and the macro builder.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class QComboBox;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_TextParams;
class TYFRM_BasicRTF;

class TYFRM_RTFSimpleText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RTFSimpleText)
public:
    explicit TYFRM_RTFSimpleText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    virtual void SetStatus();
    // Both radio buttons: to simple text after the user confirmed the loss
    // of the formatting, or to formatted text.
    void OnChooseClick();
    void TextMemoChange();
    void CBWordBreakClick();
    void EdBreakByChange();
    void CBAllowQVClick();

    TYFRM_BasicRTF* RTFFrame;             // owned through the panel
    TY_Quarvo* ParentDrawText = nullptr;  // the text element above, not owned

    TQuarvoPanel *PNChoice, *PNSimple, *PNRTF, *PNWordBreak, *PNQV;
    TQuarvoRadioButton *RBSimple, *RBRTF;
    TQuarvoMemo* TextMemo;
    TQuarvoCheckBox* CBWordBreak;
    TQuarvoLabel *LBBy, *LBCm;
    TQuarvoSpinEdit* EdBreakBy;
    TQuarvoCheckBox* CBAllowQV;

protected:
    void FillEdits() override;
    TYClass_TextParams* Params() const;
    // The code of content changes.
    virtual quint16 PropsMessage() const { return 202; }
    // The visible panels one below the other, the frame ending at the last.
    void Relayout();
    void ShowPanels(bool Formatted);
    // Between the text and the word wrap (the variable text's options).
    TQuarvoPanel* PNMiddle = nullptr;
    bool FWordBreakPanelAllowed = true;

private:
    void SetWordBreak(bool On);
};

class TYFRM_RTFVarTextMacro : public TYFRM_RTFSimpleText {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RTFVarTextMacro)
public:
    explicit TYFRM_RTFVarTextMacro(QWidget* Parent = nullptr);
    // A report column or a laboratory line text binds its text parameters.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void SetStatus() override;

    void CBL_TRCChange();
    void BTCreateClick();
    void CBUseBSClick();
    void CBReplaceBSClick();
    void CBIgnoreUnkownClick();
    void LBUseBSClick();
    void LBReplaceBSClick();
    void LBIgnoreUnkownClick();
    void LBWordBreakClick();

    TQuarvoLabel* LBWordBreak;
    TQuarvoPanel* PNOptions;
    TQuarvoLabel* LBNorm;
    QComboBox* CBL_TRC;
    TQuarvoCheckBox *CBUseBS, *CBReplaceBS, *CBIgnoreUnkown;
    TQuarvoLabel *LBUseBS, *LBReplaceBS, *LBIgnoreUnkown;
    TQuarvoButton* BTCreate;
    // 202, or 203 bound to a report column or laboratory line text.
    quint16 PropsMessageValue = 202;

protected:
    void FillEdits() override;
    quint16 PropsMessage() const override { return PropsMessageValue; }
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
