// The frames of a borehole log's document column: how its pictures are
// scaled, cut and aligned, and the header strip cut from the top of each.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QSlider;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_LogBoreholeDocuments;
class TYClass_LogBoreholeDocumentsHeader;

class TYFRM_LogBoreholeDocuments : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogBoreholeDocuments)
public:
    explicit TYFRM_LogBoreholeDocuments(QWidget* Parent = nullptr);
    // 7, after every repaint of the page: the detail's range follows the
    // freshly drawn pictures.
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox *cbx_MaxWidthScale, *cbx_AlignFull, *cbx_DisplayStatic;
    TQuarvoRadioButton *rbt_AlignLeft, *rbt_AlignCenter, *rbt_AlignRight;
    TQuarvoLabel *lbl_PosLeft, *lbl_PosRight, *lbl_CutLeft;
    TQuarvoSpinEdit *tbx_PosLeft, *tbx_PosRight, *tbx_CutLeft;
    QSlider* TrackCutLeft;

protected:
    void FillEdits() override;

private:
    TYClass_LogBoreholeDocuments* Documents() const;
    void SetupCutRange();
    void Enable();
};

class TYFRM_LogBoreholeDocumentsHeader : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogBoreholeDocumentsHeader)
public:
    explicit TYFRM_LogBoreholeDocumentsHeader(QWidget* Parent = nullptr);

    TQuarvoCheckBox *cbx_DrawHeader, *cbx_RepeatHeader, *cbx_UserSelection;
    TQuarvoLabel *lbl_PosTop, *lbl_PosBottom, *lbl_Pixel;
    TQuarvoSpinEdit *tbx_PosTop, *tbx_PosBottom;

protected:
    void FillEdits() override;

private:
    TYClass_LogBoreholeDocumentsHeader* Header() const;
    void Enable();
};
