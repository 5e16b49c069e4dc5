// The property frames of the parts of a map layout on a graphic page: the
// legend with its headline and entry options, the scale bar, the north arrow
// with the map's rotation, the portal link's layer and the overlay manager.
// Lengths are stored in tenths of a millimetre and shown in millimetres.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

// Only pointers to these types appear below, so the declarations suffice. Code that calls a widget
// or a map class through one of the frames has to include that class's own header.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TYClass_RUZA_MapLegend;
class TYClass_RUZA_MapLegend_ItemOptions;
class TYClass_RUZA_MapLegend_LayerOptions;
class TYClass_RUZA_MapNorthArrow;
class TYClass_RUZA_MapObjectLink;
class TYClass_RUZA_MapScaleBar;
class TYClass_RUZA_OverlayManager;

class TYFRM_RUZA_MapLegend : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapLegend)
public:
    explicit TYFRM_RUZA_MapLegend(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapLegend* Legend() const;

    QCheckBox* CBDrawLegend;
    // Double spin boxes, because a stored tenth shows as a fraction: 125 tenths appear as 12.5 mm.
    QDoubleSpinBox* EDX;
    QDoubleSpinBox* EDY;
    QDoubleSpinBox* EDXWide;

protected:
    void FillEdits() override;
};

// Carries two nested property frames, for the line and the font, next to its own edits. Like the
// item options below, it overrides SetPropertyClassObject besides FillEdits; the frames here
// without nested frames leave that method to the base class.
class TYFRM_RUZA_MapLegend_LayerOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapLegend_LayerOptions)
public:
    explicit TYFRM_RUZA_MapLegend_LayerOptions(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapLegend_LayerOptions* Options() const;

    QCheckBox* CBShowLayerNames;
    QCheckBox* CBDrawSeperator;
    QDoubleSpinBox* ED_XShift;
    TQuarvoLabel* LB_Line;
    // Declared by the base type, so this class works with the general property frame interface and
    // does not see the edits inside.
    TY3PropertyFrame* SubFrameLine;
    TQuarvoLabel* LB_Font;
    TY3PropertyFrame* SubFrameFont;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_MapLegend_ItemOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapLegend_ItemOptions)
public:
    explicit TYFRM_RUZA_MapLegend_ItemOptions(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapLegend_ItemOptions* Options() const;

    QDoubleSpinBox* ED_XShift;
    QDoubleSpinBox* ED_ItemImageSize;
    TQuarvoLabel* LB_Font;
    TY3PropertyFrame* SubFrameFont;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_MapScaleBar : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapScaleBar)
public:
    explicit TYFRM_RUZA_MapScaleBar(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapScaleBar* ScaleBar() const;

    QCheckBox* CBDrawScaleBar;
    QDoubleSpinBox* EDX;
    QDoubleSpinBox* EDY;
    QDoubleSpinBox* EDHeight;
    // A whole-number box, unlike the double ones for position and height: a width with a fraction
    // cannot be entered here.
    QSpinBox* EDWidth;

protected:
    void FillEdits() override;
};

class TYFRM_RUZA_MapNorthArrow : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapNorthArrow)
public:
    explicit TYFRM_RUZA_MapNorthArrow(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TYClass_RUZA_MapNorthArrow* Arrow() const;

    QCheckBox* CBDrawNorthArrow;
    QDoubleSpinBox* EDX;
    QDoubleSpinBox* EDY;
    QDoubleSpinBox* EDWidth;
    QDoubleSpinBox* EDHeight;
    // Takes whole numbers, so an angle such as 12.5 cannot be entered.
    QSpinBox* Spin_Angle;
    TQuarvoGroupBox* Group1;
    // Qt makes radio buttons exclusive among those with the same parent. The two have to share
    // one, or picking one would not clear the other.
    QRadioButton* RB_ViewCenterPos;
    QRadioButton* RB_UserDefined;
    QDoubleSpinBox* Edit_UserRotationPointX;
    QDoubleSpinBox* Edit_UserRotationPointY;

protected:
    void FillEdits() override;

private:
    void States();
};

// Does not override SetHelpCtrlClassMode, so the base class's handling of that mode applies
// unchanged.
class TYFRM_RUZA_MapObjectLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_MapObjectLink)
public:
    explicit TYFRM_RUZA_MapObjectLink(QWidget* Parent = nullptr);
    TYClass_RUZA_MapObjectLink* Link() const;

    QComboBox* CBx_Layers;

protected:
    void FillEdits() override;
};

// Holds three buttons and no edits, so unlike the other frames here it has no FillEdits: there is
// no value to load into a widget.
class TYFRM_RUZA_OverlayManager : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_OverlayManager)
public:
    explicit TYFRM_RUZA_OverlayManager(QWidget* Parent = nullptr);
    TYClass_RUZA_OverlayManager* Manager() const;

    TQuarvoButton* Btn_ReconnectAll;
    TQuarvoButton* Btn_RefreshPositions;
    TQuarvoButton* Btn_RefreshSizes;
};
