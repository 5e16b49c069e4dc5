// The frames of a picture's effects (on or off, shadow, colouring,
// vignette, transparency) and of its create-from-URL flag. The frames show
// the shadow's and the transparency's opacity inverted, as transparency.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

// Forward declarations are enough because the frames hold only pointers; code that uses a control
// needs its full header.
class QSlider;
class TQuarvoGDIComboBox;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TYClass_PictureCreateFromURL;
class TYClass_PictureEffectColoring;
class TYClass_PictureEffects;
class TYClass_PictureEffectShadow;
class TYClass_PictureEffectTransparency;
class TYClass_PictureEffectVignette;

// The master switch; a click also refreshes the child nodes of the effects in the tree.
class TYFRM_PictureEffects : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureEffects)
public:
    explicit TYFRM_PictureEffects(QWidget* Parent = nullptr);
    void CBUseEffectsClick();
    TYClass_PictureEffects* Effects() const;
    TQuarvoCheckBox* CBUseEffects;

protected:
    void FillEdits() override;
};

// Edits offset, transparency and color of the shadow. Offsets are shown in millimetres but stored
// in tenths.
class TYFRM_PictureEffectShadow : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureEffectShadow)
public:
    explicit TYFRM_PictureEffectShadow(QWidget* Parent = nullptr);
    void CBDrawShadowClick();
    // Edit must be EDX or EDY: anything other than EDX is treated as the Y offset.
    void EDOffsetChange(TQuarvoSpinEdit* Edit);
    void TBAlphaChange();
    void ColorBoxChange();
    TYClass_PictureEffectShadow* Shadow() const;

    TQuarvoCheckBox* CBDrawShadow;
    TQuarvoLabel *LBPos, *LBX, *LBY, *LBAlpha;
    TQuarvoSpinEdit *EDX, *EDY;
    QSlider* TBAlpha;
    TQuarvoGDIComboBox* ColorBox;

protected:
    void FillEdits() override;
};

// One check box and three sliders, whose values are written to the model together.
class TYFRM_PictureEffectColoring : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureEffectColoring)
public:
    explicit TYFRM_PictureEffectColoring(QWidget* Parent = nullptr);
    void CBColoringClick();
    // Reads all three sliders, so they must agree with the model before it may run outside setup.
    void TrackBarChange();
    TYClass_PictureEffectColoring* Coloring() const;

    TQuarvoCheckBox* CBColoring;
    TQuarvoLabel *LBHue, *LBSat, *LBBri;
    QSlider *TBHue, *TBSat, *TBBri;

protected:
    void FillEdits() override;

private:
    // Shows the model's values, not the sliders' positions, and zeros when there is no object.
    void ShowLabels();
};

// The width is kept in whole pixels.
class TYFRM_PictureEffectVignette : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureEffectVignette)
public:
    explicit TYFRM_PictureEffectVignette(QWidget* Parent = nullptr);
    void CBDrawVignetteClick();
    void EDDChange();
    TYClass_PictureEffectVignette* Vignette() const;

    TQuarvoCheckBox* CBDrawVignette;
    TQuarvoLabel* LBD;
    TQuarvoSpinEdit* EDD;

protected:
    void FillEdits() override;
};

// Transparency of the whole picture, apart from the shadow's own.
class TYFRM_PictureEffectTransparency : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureEffectTransparency)
public:
    explicit TYFRM_PictureEffectTransparency(QWidget* Parent = nullptr);
    void CBUseTransparencyClick();
    void TBTranspChange();
    // Null when FPropQuarvo gives no such object; callers must test it.
    TYClass_PictureEffectTransparency* Transparency() const;

    TQuarvoCheckBox* CBUseTransparency;
    TQuarvoLabel* LBTransp;
    QSlider* TBTransp;

protected:
    void FillEdits() override;
};

// Holds a single flag, and a change of it makes the pictures be recalculated.
class TYFRM_PictureCreateFromURL : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PictureCreateFromURL)
public:
    explicit TYFRM_PictureCreateFromURL(QWidget* Parent = nullptr);
    void CBCreateClick();
    TYClass_PictureCreateFromURL* Flag() const;
    TQuarvoCheckBox* CBCreate;

protected:
    void FillEdits() override;
};
