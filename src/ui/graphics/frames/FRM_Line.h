// The line frames (style, colour and width of a line, in millimetres or in
// pixels) and the frames of the named entries of the colour, font and line
// palettes. Every edit goes into the object at once and posts its code.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QtGlobal>

class QLineEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_Line;
class TYFRM_FontBasic;

// The stored widths of the width fields: hundredths of a millimetre of the
// millimetres typed (0.01 to 50), and the pixel count minus 1 (1 to 50).
quint16 GrfLineWidthHMMStored(double Millimetres);
quint8 GrfLineWidthPixelStored(double Pixels);

// The width controls alone: "mm" or "pixel" and the field of each; both
// widths are kept, the choice says which one draws.
class TYFRM_BasicLineWide : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BasicLineWide)
public:
    explicit TYFRM_BasicLineWide(QWidget* Parent = nullptr);

    void RBMMClick();
    void EdWidthHMMChange();
    void EdWidthPixelChange();

    TQuarvoRadioButton* RBMM;
    TQuarvoRadioButton* RBPixel;
    TQuarvoSpinEdit* EdWidthHMM;
    TQuarvoSpinEdit* EdWidthPixel;

protected:
    // Left the start of the width controls, Top their row.
    TYFRM_BasicLineWide(QWidget* Parent, int Left, int Top, int Height);
    void FillEdits() override;
    TYClass_Line* Line() const;
    void EnableWidths(bool Millimetres);
};

// Style, colour and width of a line.
class TYFRM_BasicLineHorz : public TYFRM_BasicLineWide {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BasicLineHorz)
public:
    explicit TYFRM_BasicLineHorz(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void TypeBoxChange();
    void ColorBoxChange();

    TQuarvoGDIComboBox* ColorBox;
    TQuarvoGDIComboBox* TypeBox;

protected:
    void FillEdits() override;
};

// The name of a palette entry ("Name:" and its edit), shared by the three
// entry frames.
class TYFRM_NamedEntry : public TY3PropertyFrame {
    Q_OBJECT
public:
    void EDNameChange();

    TQuarvoLabel* LBName;
    QLineEdit* EDName;

protected:
    TYFRM_NamedEntry(QWidget* Parent, int Height);
    void FillEdits() override;
};

class TYFRM_NamedColor : public TYFRM_NamedEntry {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_NamedColor)
public:
    explicit TYFRM_NamedColor(QWidget* Parent = nullptr);

    void ColorBoxChange();

    TQuarvoGDIComboBox* ColorBox;

protected:
    void FillEdits() override;
};

class TYFRM_NamedFont : public TYFRM_NamedEntry {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_NamedFont)
public:
    explicit TYFRM_NamedFont(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TYFRM_FontBasic* FontFrame;  // owned through the panel

protected:
    void FillEdits() override;
};

class TYFRM_NamedLine : public TYFRM_NamedEntry {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_NamedLine)
public:
    explicit TYFRM_NamedLine(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TYFRM_BasicLineHorz* LineFrame;  // owned through the panel

protected:
    void FillEdits() override;
};
