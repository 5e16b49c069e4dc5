// The frames that bind elements to the objects of object frames: the
// object link of an element (which object of its multi-object frame it
// shows and which frame query feeds its macros), the elevation alignment of
// a multi-object frame and the data sources a frame may take.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicElementar;
class TYClass_GraphicObjectLink;
class TYClass_MObjectFrame;
class TYClass_MObjectFrameElevation;
class TYClass_ObjectFrameLinkOptions;

// The multi-object frame the element lies in, or null.
TYClass_MObjectFrame* GrfEnclosingMObjectFrame(const TY_Quarvo* Object);

// The object-number group of a link frame: enabled only inside a
// multi-object frame, where it shows the stored number and the frame's
// name for it as hint. The portal link frame has the same group.
class TGrfObjectNumberGroup {
public:
    TGrfObjectNumberGroup(QWidget* Parent, int Top);
    // Shows Index for the element's frame (none: disabled, Index kept).
    void Show(const TY_Quarvo* Object, quint16 Index);
    // The typed number, rounded; the hint renewed.
    quint16 Taken(const TY_Quarvo* Object);
    TQuarvoGroupBox* GroupBox;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

private:
    void ShowHint(const TY_Quarvo* Object, quint16 Index);
};

class TYFRM_MObjectFrameLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MObjectFrameLink)
public:
    explicit TYFRM_MObjectFrameLink(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EDIndexChange();
    void EDQueryChange();
    void EDQueryButtonClick();
    TYClass_GraphicObjectLink* Link() const;

    // The table chooser of the object frame queries; replaced in tests.
    std::function<bool(QString& Descriptor)> ChooseQuery;
    TYClass_GraphicElementar* GraphicElementar() const { return FGraphicElementar; }

    TGrfObjectNumberGroup Number;
    TQuarvoGroupBox* GBQuery;
    TQuarvoLabel* LBQuery;
    QLabel* Leg1;
    TQuarvoButtonEdit* EDQuery;

protected:
    void FillEdits() override;

private:
    TYClass_GraphicElementar* FGraphicElementar = nullptr;  // not owned
};

class TYFRM_MObjectFrameElevation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MObjectFrameElevation)
public:
    explicit TYFRM_MObjectFrameElevation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBAlignElevationClick();
    void RBClick();
    void EDStartEnter();
    void SetEnabling();
    TYClass_MObjectFrameElevation* Elevation() const;

    // The real-value dialog (value in and out); true on OK. Replaced in tests.
    std::function<bool(double& Value)> InputStartElevation;

    TQuarvoCheckBox* CBAlignElevation;
    TQuarvoLabel* LBAlignElevation;
    TQuarvoRadioButton *RBAuto, *RBUser;
    TQuarvoSpinEdit* EDStart;
    TQuarvoLabel* LBUnit;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_ObjectFrameLinkOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectFrameLinkOptions)
public:
    explicit TYFRM_ObjectFrameLinkOptions(QWidget* Parent = nullptr);
    void CBClick();
    TYClass_ObjectFrameLinkOptions* Options() const;

    TQuarvoLabel* LBAllow;
    QLabel *IM_DB, *IM_PRJ;
    TQuarvoCheckBox *CBDB, *CBPRJ;

protected:
    void FillEdits() override;
};
