// The frame of a log's text column options: the standard of the texts, which
// parts of the layer data are written (depth, layer data, depth-related
// remarks) and how the texts stand to their layer.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicElementar;
class TYClass_Log;
class TYClass_LogTextOptions;

class TYFRM_LogTextOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogTextOptions)
public:
    explicit TYFRM_LogTextOptions(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCBDropDown* CBL_TRC;
    QLabel* LBSelNorm;
    TQuarvoCheckBox *CBDepth, *CBDepthAbs, *CBAngle, *CBSetDec, *CBData, *CBComp, *CBOnlyBottom;
    TQuarvoSpinEdit* EdDecimals;
    TQuarvoRadioButton *RBAlignAuto, *RBTop, *RBCenter, *RBBottom;

protected:
    void FillEdits() override;

private:
    TYClass_LogTextOptions* Options() const;
    bool ElementUsesAngle() const;
    void Enable();
    void RefreshStandardLabel();

    TYClass_GraphicElementar* ParentElementar = nullptr;  // not owned
    TYClass_Log* LogProps = nullptr;                      // not owned
};
