// The small frames every subsystem reuses: the hints shown for objects
// without properties of their own and the frame that edits only a name.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class QPlainTextEdit;
class TQuarvoButton;
class TQuarvoImage;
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

// The hint of a drawing's element that is edited by a double click; its layer
// and a button that zooms to it.
class TYFRM_HintDblClickSelect : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintDblClickSelect)
public:
    explicit TYFRM_HintDblClickSelect(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBAuf;
    TQuarvoImage* Leg1;
    TQuarvoButton* BtZoom;
};

// Why the nearest graphic element is not shown as expected, and what to do.
class TYFRM_HintElementInfo : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintElementInfo)
public:
    explicit TYFRM_HintElementInfo(QWidget* Parent = nullptr);
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
    void ShowProblem(const struct TYL_ProblemInfo& Info);
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBPro;
    TQuarvoLabel* LBSol;
    QPlainTextEdit* ProMemo;
    QPlainTextEdit* SolMemo;
};

// The protocol text of the nearest graphic element, which can be saved.
class TYFRM_HintProtokoll : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintProtokoll)
public:
    explicit TYFRM_HintProtokoll(QWidget* Parent = nullptr);
    // Writes the memo's lines to the file; raises when it cannot be written.
    void SaveProtokoll(const QString& FileName) const;

protected:
    void FillEdits() override;
    void BtSaveClick();
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBPro;
    QPlainTextEdit* ProMemo;
    TQuarvoButton* BtSave;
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
