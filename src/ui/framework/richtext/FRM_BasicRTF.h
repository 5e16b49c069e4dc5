// The rich-text property frame: a small editor for an object's RTF text,
// either bound to the object (each edit is written back at once) or used
// inside a dialog that reads the text when it closes. Other frames embed it
// as the sub-frame "SubFrameRTF".
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <memory>

class IQuarvoRTFTextElement;
class QComboBox;
class QFontComboBox;
class QTextEdit;
class TQuarvoColorPopup;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TRichEditWithButtons;

class TYFRM_BasicRTF : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BasicRTF)
public:
    explicit TYFRM_BasicRTF(QWidget* Parent = nullptr);
    ~TYFRM_BasicRTF() override;

    // Dialog mode: loads the RTF and puts all buttons in one row; edits
    // then change no object.
    void SetContentFromDialog(const QString& AContent);
    QString GetContentFromDialog() const;
    // Replaces the selection.
    void InsertText(const QString& Value);
    // The plain text formatted like the drawing's text element; nothing
    // without one.
    void SetContentFromFrame(const QString& AContent, const IQuarvoRTFTextElement* ParentDrawText);

    bool UseInDialog() const { return FUseInDialog; }
    QTextEdit* RichEdit() const { return FRichEdit; }
    QFontComboBox* FontNameCB() const { return RichFontNameCB; }
    QComboBox* FontSizeCB() const { return RichFontSizeCB; }
    TRichEditWithButtons& RichEditWithButtons() const { return *FRichEditWithButtons; }
    TQuarvoColorPopup* ColorPopup() const;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void RichEditChange();

    TQuarvoPanel* PNTools;
    TQuarvoPanel* PNBt1;
    TQuarvoPanel* PNBt2;
    TQuarvoPanel* PNFont;
    TQuarvoPanel* RTFBorder;
    TQuarvoSpeedButton* BTBold;
    TQuarvoSpeedButton* BTItalic;
    TQuarvoSpeedButton* BTUnderline;
    TQuarvoSpeedButton* BTSubScript;
    TQuarvoSpeedButton* BTSuperScript;
    TQuarvoSpeedButton* BTFontColor;
    TQuarvoSpeedButton* BTBkColor;
    TQuarvoSpeedButton* BTCharmap;
    TQuarvoSpeedButton* BTIndent;
    TQuarvoSpeedButton* BTAlignLeft;
    TQuarvoSpeedButton* BTAlignCenter;
    TQuarvoSpeedButton* BTAlignRight;
    TQuarvoSpeedButton* BTParaDot;
    TQuarvoSpeedButton* BTParaNumb;
    TQuarvoSpeedButton* BTUnIndent;
    QTextEdit* FRichEdit;
    QFontComboBox* RichFontNameCB;
    QComboBox* RichFontSizeCB;
    bool FUseInDialog = false;
    std::unique_ptr<TRichEditWithButtons> FRichEditWithButtons;
};
