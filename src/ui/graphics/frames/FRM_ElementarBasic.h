// The first frame of every selected element and group: its name, its layer
// (the move-to-layer sub-frame) and its place in the drawing order; and the
// drawing-order sub-frame the multi-selection frame shows too.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoBevel;
class TQuarvoLabel;
class TQuarvoSpeedButton;
class TYClass_GraphicElementar;
class TYFRM_OtherLayer;

// Two buttons that move the surface's selection forward (256) or backward
// (257) in the drawing order.
class TYFRM_ZReihenfolge : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ZReihenfolge)
public:
    explicit TYFRM_ZReihenfolge(QWidget* Parent = nullptr);

    TQuarvoLabel* LB1 = nullptr;
    TQuarvoSpeedButton* BtVor = nullptr;
    TQuarvoSpeedButton* BtNach = nullptr;
};

class TYFRM_ElementarBasic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ElementarBasic)
public:
    explicit TYFRM_ElementarBasic(QWidget* Parent = nullptr);

    // Binds itself and both sub-frames to the element.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYClass_GraphicElementar* Element() const;

    // The name without trailing blanks; code 208.
    void EDNameChange();
    // Entering a name other elements link to: message 3455 with their
    // names, then the focus goes to the tree.
    void EDNameEnter();

    TQuarvoLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    TQuarvoBevel* BV1 = nullptr;
    TQuarvoBevel* BV2 = nullptr;
    TYFRM_OtherLayer* OtherLayerFrame = nullptr;
    TY3PropertyFrame* ZReiheFrame = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
