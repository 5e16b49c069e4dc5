// The frames of a graphic document as a whole: its description, comment and
// stored preview image; the same graphic as a member of a layout list (its
// name above the preview); the preview alone; and the condition that picks
// the objects of the layout overview.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoButton;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TYClass_Graphic;

// The hint shown while a graphic has no stored preview.
QString GrfNoPreviewHint();

class TYFRM_GraphicPreview : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicPreview)
public:
    explicit TYFRM_GraphicPreview(QWidget* Parent = nullptr);
    TQuarvoImage* ImgPreview;

protected:
    // The stored preview, or one rendered when none is stored.
    void FillEdits() override;
};

class TYFRM_Graphic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Graphic)
public:
    explicit TYFRM_Graphic(QWidget* Parent = nullptr);

    // Renders and stores the preview, shows it and posts 293.
    void BtNewPreviewClick();

    TQuarvoLabel *LBDescription, *LBComment, *LBPreview, *LBHint;
    QLineEdit* EDDescription;
    TQuarvoMemo* MemoComment;
    TQuarvoImage* ImgPreview;
    TQuarvoButton* BtNewPreview;

protected:
    void FillEdits() override;

private:
    TYClass_Graphic* Graphic() const;
    void ShowPreview();
    void EDDescriptionChange();
    void MemoCommentChange();
};

class TYFRM_GraphicLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicLayout)
public:
    explicit TYFRM_GraphicLayout(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYFRM_GraphicPreview* CollectionFrame() const { return FPreview; }

    TQuarvoLabel* LBName;
    QLineEdit* EDName;

protected:
    void FillEdits() override;

private:
    void EDNameChange();
    TQuarvoPanel* pan_Bottom;
    TYFRM_GraphicPreview* FPreview = nullptr;  // owned through pan_Bottom
};

class TYFRM_GraphicLayoutOverviewConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicLayoutOverviewConfig)
public:
    explicit TYFRM_GraphicLayoutOverviewConfig(QWidget* Parent = nullptr);
    // The macro-text dialog on the condition; OK puts its text in the memo.
    void BtBuildClick();

    TQuarvoLabel* LBCondition;
    TQuarvoMemo* MemoCondition;
    TQuarvoButton* BtBuild;

protected:
    void FillEdits() override;

private:
    void MemoConditionChange();
};
