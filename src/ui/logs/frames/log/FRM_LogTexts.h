// The text macro of a borehole log's text column: the kind of text, the
// user's own macro with its line breaks, and the macro's switches.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QLabel;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TYClass_LogTextMacro;

// A macro as stored (single carriage returns, no trailing blanks or line
// ends) from what a memo shows, and back (carriage return and line feed).
QString LogMacroStored(const QString& Shown);
QString LogMacroShown(const QString& Stored);

class TYFRM_LogTextMacro : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogTextMacro)
public:
    explicit TYFRM_LogTextMacro(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void TextMemoChange();
    void BTCreateClick();
    void CBClick(TQuarvoCheckBox* Box);

    TQuarvoRadioButton *RBKlar, *RBCode, *RBDIN, *RBUser;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TQuarvoCheckBox *CBUseBS, *CBReduce, *CBIgnoreUnkown;
    QLabel *LBUseBS, *LBReduce, *LBIgnoreUnkown;
    TGrfEditMacro EditMacro;
    // The log's default macro for a text type (tests replace it).
    std::function<QString(TYClass_LogTextMacro& Macro)> DefaultMacro;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_LogTextMacro* Macro() const;
    void Status();
    // The user's own macro while another type shows the default one.
    QString FUserMacro;
    bool FHasUserMacro = false;
};
