// The ordered list of the elements of a group or another element container:
// moving them in the drawing order, deleting them, and opening one in the
// property tree.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;

class TYFRM_GroupElements : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GroupElements)
public:
    explicit TYFRM_GroupElements(QWidget* Parent = nullptr);
    ~TYFRM_GroupElements() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void SetStatus();
    // After a move: the list's tree nodes made anew, code 201 inside a
    // group, else 291.
    void HandleUpDown();
    void HandleDelete();
    void SB_UpClick();
    void SB_DownClick();
    void SB_DeleteClick();
    // The dragged items dropped at the list's index of the point.
    void DropAt(const QPoint& ViewportPos);
    // Only the list's own items may be dragged onto it.
    bool AcceptsDragFrom(const QObject* Source) const;
    // The list belongs to a group.
    bool InGroup() const;

    TQuarvoListView* GroupView = nullptr;
    TQuarvoSpeedButton* SB_Up = nullptr;
    TQuarvoSpeedButton* SB_Down = nullptr;
    TQuarvoSpeedButton* SB_Delete = nullptr;
    TQuarvoLabel* LB1 = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ForgetListItems();
};
