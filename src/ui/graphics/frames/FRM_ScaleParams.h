// The scale frames: the output scale of depth-scaled elements (scale, its
// adaption to the page, the field it is read from, the paper unit, the
// depth interval and the page breaks), their inclination settings, and the
// scale bar of maps. Every edit goes into the model at once and posts the
// change code the editing surface acts on (201 redraw, 202 recalculate,
// 206 the scale, 207 the depth range).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class TQuarvoCheckBox;
class TQuarvoComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class QComboBox;
class TYClass_GraphicElementar;
class TYClass_ScaleParams;

// Which controls of the scale group may be used (after loading and after
// the changes that touch them).
struct TGrfScaleEnabling {
    bool Scale = true;
    bool AutoScale = true;
    bool FitToPage = true;
    bool UserBreak = true;
    bool AutoBreak = true;
};
TGrfScaleEnabling GrfScaleEnabling(const TYClass_ScaleParams& Params);

// The maximum depth of the group element around Object (0 without one):
// the "to" of an automatic interval.
double GrfAutoRangeDepth(const TY_Quarvo* Object);

// The page-break pop-up of the page frames (Part of the page parameter
// frames' library): with its top-left corner at At, it edits the user
// break and its distance and answers true only after OK with a value
// changed. Until it is installed, asking it is a cancel.
using TGrfPageWrapDialog = std::function<bool(bool& UserBreak, double& UserBreakBy, QPoint At)>;
void SetGrfPageWrapDialog(TGrfPageWrapDialog Dialog);

class TYFRM_ScaleParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ScaleParams)
public:
    explicit TYFRM_ScaleParams(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TYClass_ScaleParams* Params() const;
    void SetEnabling();

    void REScaleChange();
    // The number dialog at the edit ("Scale").
    void REScaleEnter();
    void CBAutoScaleClick();
    void CBFitToPageClick();
    void CBHeadFieldsChange();
    void ddl_ScalePaperUnitChange();
    // The range dialog below the interval label; Field 1 focuses "to".
    void RERangeEnter(quint8 Field);
    void CBAutoRangeClick();
    void CBUserBreakClick();
    void REBreakEnter();
    void CBAutoBreakClick();
    void CBNullBaseClick();

    TQuarvoLabel *LBScale1, *LBScale2, *LBHeadFields, *LBPaperUnit, *LBInterval, *LBVon, *LBBis, *LBNewPage,
        *LBAt;
    TQuarvoSpinEdit *REScale, *REVon, *REBis, *REBreak;
    TQuarvoCheckBox *CBAutoScale, *CBFitToPage, *CBAutoRange, *CBUserBreak, *CBAutoBreak, *CBNullBase;
    QComboBox *CBHeadFields, *ddl_ScalePaperUnit;
    // The current object of the enclosing element (none outside an object frame).
    TY_Quarvo* CurrentObject = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowRange();
};

class TYFRM_ScaleParamsAngle : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ScaleParamsAngle)
public:
    explicit TYFRM_ScaleParamsAngle(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void CBAngleChange();
    void CBUseAngleClick();
    void RBClick();

    QComboBox* CBAngle;
    TQuarvoCheckBox* CBUseAngle;
    TQuarvoRadioButton *RBVer, *RBHor;
    TQuarvoLabel* LBAngle;
    // The scale parameters above the edited object, which the frame edits.
    TYClass_ScaleParams* ScaleParams = nullptr;
    TY_Quarvo* CurrentObject = nullptr;

protected:
    void FillEdits() override;
};

// The scale bar of maps (the maps' TYClass_ScaleBar: Dividers ident 1,
// Alignment ident 3), edited through its properties by ident.
class TYFRM_ScaleBar : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ScaleBar)
public:
    explicit TYFRM_ScaleBar(QWidget* Parent = nullptr);

    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void ED_DividerCountChange();
    void RBClick();

    TQuarvoLabel* LBDividers;
    TQuarvoSpinEdit* ED_DividerCount;
    TQuarvoRadioButton *RB1, *RB2;

protected:
    void FillEdits() override;
};
