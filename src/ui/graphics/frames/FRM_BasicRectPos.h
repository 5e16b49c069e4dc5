// The position frame of a graphic element: where the element lies on the
// page and how big it is (typed in a small dialog), its fixed state, its
// anchors and the corner its coordinates count from, and for elements with
// axes the lengths of the axes. Every edit goes into the element at once
// and posts the change code the editing surface acts on.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class QButtonGroup;
class QEvent;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoNumericEdit;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_Graphic;
class TYClass_GraphicElementar;
class TYClass_GraphicPage;

// A value typed in centimetres as page units (0.1 mm): times 100, rounded
// half to even as the page projection rounds.
qint32 GrfTypedPageValue(double Shown);
// A label text with one colon at its end.
QString GrfLabelColon(const QString& Text);

// The labels of the four position fields for an element's kind (help modes
// 1 line, 2 text, 3 centre, 4 circle; 0 the default), shared with the
// position dialog.
struct TGrfPositionLabels {
    QString X1, Y1, X2, Y2;
    bool ShowY1 = true;
    bool ShowY2 = true;
};
TGrfPositionLabels GrfPositionLabels(int Kind);
int GrfPositionLabelKind(const TYClass_GraphicElementar* Element);

// The origin an alignment button sets: Vertical for the top, middle and
// bottom buttons (Part 0 top, 1 middle, 2 bottom), else the left, centre
// and right buttons; Origin the origin now, Anchors the anchor sides.
quint8 GrfAlignOrigin(bool Vertical, int Part, quint8 Origin, quint8 Anchors);
// The origin after the pressed button of that direction was released.
quint8 GrfReleaseAlignOrigin(bool Vertical, quint8 Origin);

class TYFRM_BasicRectPos : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BasicRectPos)
public:
    explicit TYFRM_BasicRectPos(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Hides the axis panel (once) and shortens the frame by its height.
    void RemovePNAxis();
    void SetStatus();
    // The typed position of field 1 to 4 (X1, Y1, X2, Y2) through the
    // position dialog; then the focus goes to the tree.
    void REEnter(int Field);
    void REXAxisEnter();
    void REYAxisEnter();
    void REAxisChange();
    void RBFixChange();
    void AnchorClick(TGraphicAnchorType Type);
    void AlignMouseDown(TQuarvoSpeedButton* Button);
    void AlignClick(TQuarvoSpeedButton* Button);
    void cbx_dynamicClick();
    // The alignment buttons by the anchors, the origin and "Dynamic positioning".
    void UpdateAlignButtons();

    TYClass_GraphicElementar* Elementar() const { return FElementar; }
    TYClass_GraphicPage* PrjSys() const { return FPrjSys; }
    TYClass_GraphicBasic* Basic() const;

    TQuarvoPanel* PNPos;
    TQuarvoPanel* PNAxis;
    TQuarvoPanel* PNFix;
    TQuarvoPanel* PNAnchors;
    TQuarvoLabel *LBX1, *LBY1, *LBX2, *LBY2;
    TQuarvoNumericEdit *REX1, *REY1, *REX2, *REY2;
    TQuarvoLabel *LBXAxis, *LBYAxis;
    TQuarvoSpinEdit *REXAxis, *REYAxis;
    TQuarvoGroupBox* GBFix;
    TQuarvoRadioButton *RBNo, *RBAll, *RBVert, *RBHorz;
    TQuarvoGroupBox* GBAnchors;
    TQuarvoLabel *lbl_Anchor, *lbl_AlignVer, *lbl_AlignHor;
    // In the order of the anchor types.
    TQuarvoSpeedButton* SB_Anchor[9];
    TQuarvoSpeedButton *btn_AlignTop, *btn_AlignCenterVertical, *btn_AlignBottom;
    TQuarvoSpeedButton *btn_AlignLeft, *btn_AlignCenterHorizontal, *btn_AlignRight;
    TQuarvoSpeedButton *btn_VerticalDummy, *btn_HorizontalDummy;
    TQuarvoCheckBox* cbx_dynamic;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ApplyLabels(const TGrfPositionLabels& Labels);
    void ShowPosition();
    void ShowOrigin();

    TYClass_GraphicElementar* FElementar = nullptr;  // not owned
    TYClass_GraphicPage* FPrjSys = nullptr;          // not owned
    bool FAlignButtonIsDown = false;
    bool FAxisRemoved = false;
    QButtonGroup* FAnchorGroup;
    QButtonGroup* FVerticalGroup;
    QButtonGroup* FHorizontalGroup;
};
