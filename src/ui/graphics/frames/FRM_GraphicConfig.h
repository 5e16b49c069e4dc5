// The frames of a graphic document's optional features: the extended
// configuration (portal functions, layout overview, layout snippets and
// free extra parameters), the drawing-layer options of a layout snippet and
// the hint of a write-protected layout. The plain "control <-> property"
// parts of them are rows of one binding table, so that one frame base fills
// and writes them all the same way.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TYClass_EmbeddedLayout;
class TYClass_Graphic;
class TYClass_Layer;

// How a bound control's text is cut before it is stored.
enum class TGrfBindTrim : quint8 { None, Both, Right };

enum class TGrfBindKind : quint8 {
    Boolean,          // a check box on a Boolean property
    OptionBit,        // a check box on bit Bit of an integer property
    Text,             // a line edit on a string property
    ByteSpin,         // a spin edit on a byte: halves to even, clamped to the spin's limits
    TimeUnit,         // a drop-down of the five time units: item = ordinal, else months
    InvertedBoolean,  // a check box showing the opposite of a Boolean property
    ByteCheck,        // a check box on a byte: checked only for 1, writes 1 or 0
    TenthsSpin,       // a spin edit on tenths: stored = shown x 10, halves to even
    HundredthsSpin,   // the same on hundredths
    BracketKey,       // a drop-down of "text [key]" items on the key; an unknown key is an extra item
    CrMemo,           // a memo on a text with single carriage returns between its lines
    RadioValue,       // a radio button for the value Bit of a byte; no button of the value: none checked
    IntSpin,          // a spin edit on a whole number: halves to even, clamped to the spin's limits
    RealSpin,         // a spin edit on a real, clamped to the spin's limits
    CommitText,       // a line edit on a string, written when the user's editing finished with a change
    ValueList,        // a drop-down whose items carry their byte values: no item of the value, no
                      // selection; no selection writes Bit
};

// One control and the property it edits. Code is the change code posted
// after a write (0: 293, "mark only", when the value changed).
struct TGrfBinding {
    const char* Control;
    quint8 Ident;
    TGrfBindKind Kind;
    quint8 Bit;
    TGrfBindTrim Trim;
    quint16 Code;
};

// The bindings of the frames below, for the test that walks them all.
std::span<const TGrfBinding> GrfExtConfigBindings();
std::span<const TGrfBinding> GrfEmbeddedLayoutLayerBindings();
std::span<const TGrfBinding> GrfReportHeaderBindings();

// The text of a bound control as stored.
QString GrfBindTrimmed(const QString& Text, TGrfBindTrim Trim);
// A stored whole number of tenths or hundredths (Scale 10 or 100) as a spin
// with Decimals shows it: cut, not rounded (455 tenths as whole units: 45).
double GrfBindScaledShown(qint64 Stored, int Scale, int Decimals);
// A shown value as stored: halves to the even neighbour (0.25 as tenths: 2).
qint64 GrfBindScaledStored(double Shown, int Scale);
// A memo's lines as stored: trailing blanks and breaks cut, one carriage
// return between the lines.
QString GrfBindCrText(const QString& Shown);

// A frame whose controls are rows of a binding table: set-up fills every
// row's control from its property, a change writes the property, runs
// AfterBindingChange and then posts the row's code.
class TYFRM_GrfBoundFrame : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_GrfBoundFrame(std::span<const TGrfBinding> Bindings, QWidget* Parent);
    // Parts the edits from the frame first: an edit that has the focus ends
    // its editing while the widgets are freed, and the frame must not hear it.
    ~TYFRM_GrfBoundFrame() override;

    std::span<const TGrfBinding> Bindings() const { return FBindings; }
    QWidget* BoundControl(const TGrfBinding& Binding) const;

protected:
    void FillEdits() override;
    // Connects the named controls (made by the subclass) to their rows.
    void ConnectBindings();
    virtual void AfterBindingChange(const TGrfBinding& /*Binding*/) {}

private:
    void BindingChanged(const TGrfBinding& Binding);
    std::span<const TGrfBinding> FBindings;
};

class TYFRM_GraphicExtConfig : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicExtConfig)
public:
    explicit TYFRM_GraphicExtConfig(QWidget* Parent = nullptr);

    TQuarvoCheckBox *cbx_Portal, *cbx_Overview, *cbx_Snippets;
    TQuarvoLabel* LBParams;
    TQuarvoMemo* MemoParams;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void MemoParamsChange();
};

// The layer options of a layout snippet, mirrored to the drawing layer that
// holds the snippet's elements.
class TYFRM_EmbeddedLayoutLayer : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_EmbeddedLayoutLayer)
public:
    explicit TYFRM_EmbeddedLayoutLayer(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    // The drawing layer of the owning snippet's elements; null while none
    // are inserted or without an owning graphic.
    TYClass_Layer* SnippetLayer() const;

    TQuarvoCheckBox *cbx_Visible, *cbx_Screen, *cbx_Printer, *cbx_QuickSetting;

protected:
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    TYClass_Graphic* FGraphic = nullptr;         // not owned
    TYClass_EmbeddedLayout* FSnippet = nullptr;  // not owned
};

// The column headings of a report element (bound by property ident, so that
// it serves every report header class).
class TYFRM_YReportHeader : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YReportHeader)
public:
    explicit TYFRM_YReportHeader(QWidget* Parent = nullptr);
    // The help shows the first two switches on.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox *cbx_DrawHeader, *cbx_RepeatHeader, *cbx_HeaderWithoutData;
    TQuarvoLabel* LBNote;
};

class TYFRM_HintGraphicReadOnly : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintGraphicReadOnly)
public:
    explicit TYFRM_HintGraphicReadOnly(QWidget* Parent = nullptr);
    TQuarvoLabel* LBHint;
};
