// The font frames: one part frame per group of font properties (face, size,
// style, colour and character set; alignment, angle and background; the
// formatted-text options) and the combined frames that stack the basic part
// with one other part, chosen by the font's owner. Every edit goes into the
// font at once and posts the change code the editing surface acts on.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class TQuarvoCaptionPanel;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_Font;

// The angle field shows whole degrees of the stored tenths (455 shows 45)
// and stores typed degrees, clamped to 0..359, times 10 rounded.
int GrfFontAngleShown(quint16 Tenths);
quint16 GrfFontAngleStored(double Degrees);
// The size stored for the size field: 8 points when it is empty, else the
// value rounded and kept within 1..1000.
quint16 GrfFontSizeStored(bool Empty, double Value);
// The alignment word of the extended part: Horizontal 0 left, 1 centre,
// 2 right; 8 added when not aligned at the top.
quint16 GrfFontExtendedAlign(int Horizontal, bool Top);

// The face, size, style, colour and character set of a font, with the
// "AaBbCc" preview.
class TYFRM_FontBasic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontBasic)
public:
    explicit TYFRM_FontBasic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void CBFontNameChange();
    void CBFontColorChange();
    void CBFontCharSetChange();
    void EdSizeChange();
    void StyleClick(TQuarvoCheckBox* Box);

    TQuarvoGDIComboBox* CBFontName;
    TQuarvoGDIComboBox* CBFontColor;
    TQuarvoGDIComboBox* CBFontCharSet;
    TQuarvoLabel* LBChar;
    TQuarvoLabel* LBSize;
    TQuarvoSpinEdit* EdSize;
    TQuarvoCheckBox *BBold, *BItalic, *BUnderline, *BStrikeOut;
    TQuarvoCaptionPanel* PVPanel;

protected:
    void FillEdits() override;

private:
    TYClass_Font* Font() const;
    void UpdatePreview();
};

// Alignment (left, centre, right; top, bottom), angle and background.
class TYFRM_FontExtended : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontExtended)
public:
    explicit TYFRM_FontExtended(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void AlignClick();
    void EdAngleChange();
    void CBOpaqueClick();
    void CBBackColorChange();

    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton *RB1, *RB2, *RB3, *RB4, *RB5;
    TQuarvoLabel* LBAngle;
    TQuarvoSpinEdit* EdAngle;
    TQuarvoCheckBox* CBOpaque;
    TQuarvoGDIComboBox* CBBackColor;

protected:
    void FillEdits() override;
};

// Only the background: "opaque" and its colour.
class TYFRM_FontOpaque : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontOpaque)
public:
    explicit TYFRM_FontOpaque(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void CBOpaqueClick();
    void CBBackColorChange();

    TQuarvoCheckBox* CBOpaque;
    TQuarvoGDIComboBox* CBBackColor;

protected:
    void FillEdits() override;
};

// The horizontal alignment (the bottom flag kept) and the angle.
class TYFRM_FontAngleHorAlign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontAngleHorAlign)
public:
    explicit TYFRM_FontAngleHorAlign(QWidget* Parent = nullptr);

    void AlignClick();
    void EdAngleChange();

    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton *RB1, *RB2, *RB3;
    TQuarvoLabel* LBAngle;
    TQuarvoSpinEdit* EdAngle;

protected:
    void FillEdits() override;
};

// The owner's own alignment values in the bytes of TextAlign: horizontal
// (RB1..RB3, low byte) and vertical (RB4..RB6, high byte), each 0, 1 or 2.
// The vertical-only frame has no horizontal buttons (RB1..RB3 null).
class TYFRM_FontSpecialAlign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontSpecialAlign)
public:
    explicit TYFRM_FontSpecialAlign(QWidget* Parent = nullptr);

    void HorClick();
    void VerClick();

    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton *RB1 = nullptr, *RB2 = nullptr, *RB3 = nullptr;
    TQuarvoRadioButton *RB4, *RB5, *RB6;

protected:
    TYFRM_FontSpecialAlign(QWidget* Parent, bool WithHorizontal);
    void FillEdits() override;
};

class TYFRM_FontVertAlign : public TYFRM_FontSpecialAlign {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontVertAlign)
public:
    explicit TYFRM_FontVertAlign(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
};

// The options of a font below a formatted text: top or bottom (the whole
// alignment word 0 or 8) and "opaque".
class TYFRM_FontRTFOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontRTFOptions)
public:
    explicit TYFRM_FontRTFOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void AlignClick();
    void CBOpaqueClick();

    TQuarvoGroupBox* GBOptions;
    TQuarvoLabel* LBAlign;
    TQuarvoRadioButton *RB4, *RB5;
    TQuarvoLabel* LBBack;
    TQuarvoCheckBox* CBOpaque;

protected:
    void FillEdits() override;
};

// The basic part ("SubFrameBasic") with a second part frame directly below
// it, both bound to the font and filled in that order.
class TYFRM_FontCombined : public TY3PropertyFrame {
    Q_OBJECT
public:
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TYFRM_FontBasic* SubFrameBasic() const { return FBasic; }
    TY3PropertyFrame* SubFrameSecond() const { return FSecond; }

protected:
    TYFRM_FontCombined(QWidget* Parent, const TQuarvoFrameClass& Second, const QString& SecondName);
    void FillEdits() override;

private:
    TYFRM_FontBasic* FBasic;    // owned through the panel
    TY3PropertyFrame* FSecond;  // owned through the panel
};

class TYFRM_Font : public TYFRM_FontCombined {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Font)
public:
    explicit TYFRM_Font(QWidget* Parent = nullptr);
};

class TYFRM_FontBasicOpaque : public TYFRM_FontCombined {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontBasicOpaque)
public:
    explicit TYFRM_FontBasicOpaque(QWidget* Parent = nullptr);
};

class TYFRM_FontBasicAngleHorAlign : public TYFRM_FontCombined {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontBasicAngleHorAlign)
public:
    explicit TYFRM_FontBasicAngleHorAlign(QWidget* Parent = nullptr);
};

class TYFRM_FontBasicSpecialAlign : public TYFRM_FontCombined {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FontBasicSpecialAlign)
public:
    explicit TYFRM_FontBasicSpecialAlign(QWidget* Parent = nullptr);
};
