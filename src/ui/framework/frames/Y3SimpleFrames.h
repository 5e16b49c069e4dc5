// The small frames every subsystem reuses: the hints shown for objects
// without properties of their own and the frame that edits only a name.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TYFRM_Collection;

// A panel named "FramePanel" of the design size, the parent of the controls.
TQuarvoPanel* CreateFramePanel(TY3PropertyFrame* Frame, int Width, int Height);

class TYFRM_HintEigenschaften : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintEigenschaften)
public:
    explicit TYFRM_HintEigenschaften(QWidget* Parent = nullptr);

protected:
    TQuarvoLabel* LBHint;
};

class TYFRM_UserClassName : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UserClassName)
public:
    explicit TYFRM_UserClassName(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
    void EDNameChange();
    TQuarvoLabel* LBName;
    QLineEdit* EDName;
};

// A name above the frame of the object's item collection.
class TYFRM_NamedCollection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_NamedCollection)
public:
    explicit TYFRM_NamedCollection(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYFRM_Collection* CollectionFrame() const { return FCollectionFrame; }

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;
    TQuarvoPanel* pan_Top = nullptr;
    TQuarvoPanel* pan_Bottom = nullptr;
    TQuarvoLabel* LBName;
    QLineEdit* EDName;

private:
    void PlacePanels();
    TYFRM_Collection* FCollectionFrame = nullptr;
};
