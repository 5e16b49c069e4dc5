// The frame of a layout snippet (a layout embedded in another): its name,
// which also names the drawing layer of its elements, the layout file
// (stored relative to the embedding graphic), its four options and the
// messages collected when it was last inserted.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

class QLineEdit;
class TQuarvoButton;
class TYClass_EmbeddedLayout;

std::span<const TGrfBinding> GrfEmbeddedLayoutBindings();

class TYFRM_EmbeddedLayout : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_EmbeddedLayout)
public:
    explicit TYFRM_EmbeddedLayout(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // 11: the editor recalculated the snippets; the messages and the node's
    // image are renewed.
    void RefreshPropertyFrameData(int Param) override;

    // Chooses the layout file; for a graphic never saved only a message
    // (there is no folder to name the file relative to).
    void ChooseLayoutFile();

    TQuarvoLabel *LBName, *LBFile, *LBOptions, *LBInfo;
    QLineEdit *EDName, *EDFile;
    TQuarvoButton* BtFile;
    TQuarvoCheckBox *cbx_Active, *cbx_FrameQueries, *cbx_ForeGround, *cbx_Fit;
    TQuarvoMemo* MemoInfo;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_EmbeddedLayout* Snippet() const;
    void ShowFileName();
    TYClass_Graphic* FGraphic = nullptr;  // not owned
};
