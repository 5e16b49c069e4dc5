// The frame of a plain text's parameters: the text, word wrap with the line
// length of rotated text, and whether the text is offered in the quick
// settings of a layout.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>
#include <QtGlobal>

class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;
class TYClass_TextParams;

// The models keep bare carriage returns as line breaks; the memo has "\n".
QString GrfTextForMemo(const QString& Stored);
// The memo's text as stored: trailing blanks and line breaks dropped,
// every line break a bare carriage return.
QString GrfTextFromMemo(const QString& Memo);
// The stored line length of rotated text: hundredths of a centimetre of the
// typed centimetres (1 to 50).
qint32 GrfWordBreakByStored(double Centimetres);

class TYFRM_SimpleText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleText)
public:
    explicit TYFRM_SimpleText(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The line length only with word wrap.
    void SetStatus();
    void TextMemoChange();
    void CBWordBreakClick();
    void EdBreakByChange();
    void CBAllowQVClick();

    TQuarvoMemo* TextMemo;
    TQuarvoCheckBox* CBWordBreak;
    TQuarvoLabel* LBBy;
    TQuarvoSpinEdit* EdBreakBy;
    TQuarvoLabel* LBCm;
    TQuarvoCheckBox* CBAllowQV;

protected:
    void FillEdits() override;

private:
    TYClass_TextParams* Params() const;
};
