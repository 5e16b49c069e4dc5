// The quick settings a layout offers, in the normal editor: the ordered
// list of the graphic's quick-view classes (reordered by up, down and
// drag), the choice of them in the configuration tree, and whether the
// layout overview may save changes of them.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;
class TYClass_Graphic;
class TYClass_GraphicQVClasses;
class TYClass_QVConfigTree;

class TYFRM_GraphicQVClasses : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicQVClasses)
public:
    explicit TYFRM_GraphicQVClasses(QWidget* Parent = nullptr);
    ~TYFRM_GraphicQVClasses() override;

    void UpClick();
    void DownClick();
    // Moves the selected classes in front of the row Destination (the
    // count for the end).
    void DragTo(int Destination);
    void EditClick();

    // The configuration tree in the modal property dialog (ShowPropertiesDlg
    // at the frame's centre by default; tests replace it): true after OK.
    std::function<bool(TYClass_QVConfigTree& Tree)> EditConfigTree;

    TQuarvoLabel* LBCaption;
    TQuarvoSpeedButton *SBUp, *SBDown, *SBEdit;
    TQuarvoListView* LVClasses;
    TQuarvoCheckBox* CBSaveChanges;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_GraphicQVClasses* Classes() const;
    TYClass_Graphic* Graphic() const;
    QList<int> SelectedRows() const;
    void BuildList();
    void SetStatus();
    void Reorder(int Destination);
};
