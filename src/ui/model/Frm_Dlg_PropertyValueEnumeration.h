// The value pick dialog: a small borderless pop-up below an edit that moves
// objects between a list of possible entries and a list of selected ones
// (unit systems of a numeric definition, members of a parameter group, the
// pick items of a value). It works on a copy of the selected entries and
// gives them to the caller only on OK.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class QLabel;
class QToolButton;
class TYClass_InputPropertyValue;

// A list view whose items the user drags onto another list view with the
// mouse alone: the press and the move start the drag, the release over the
// other view's viewport drops (no platform drag, so it works everywhere).
class TPickListView : public TQuarvoListView {
    Q_OBJECT
public:
    explicit TPickListView(QWidget* Parent = nullptr);
    bool Dragging() const { return FDragging; }

signals:
    // The drag ended with the button released at the screen point.
    void DragReleased(QPoint ScreenPoint);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QPoint FPressPos;
    bool FPressed = false;
    bool FDragging = false;
};

class TFRM_Dlg_PropertyValueEnumeration : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Selected is copied; Possible is only read and must outlive the dialog.
    TFRM_Dlg_PropertyValueEnumeration(TYClass_InputPropertyValue* Value, const TY_Quarvo& Selected,
                                      const TY_Quarvo& Possible, QWidget* Parent = nullptr);
    ~TFRM_Dlg_PropertyValueEnumeration() override;

    // The working copy of the selected entries.
    TY_Quarvo* CurrentItems() const { return FCurrent.get(); }
    // An object is selected in LVPossible and no selected entry has its name.
    bool CanAddEntry() const;
    void AddEntry();
    // Deletes the entries selected in LVCurrent.
    void RemoveEntries();
    // The value's pick items: every one (add all) or its defaults (reset).
    void AddAll() { SelectValueItems(false); }
    void ResetToDefault() { SelectValueItems(true); }
    void UpdateButtons();

    QLabel* LB1 = nullptr;
    QLabel* LB2 = nullptr;
    TPickListView* LVPossible = nullptr;
    TPickListView* LVCurrent = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* SB_AddAll = nullptr;
    QToolButton* SB_Default = nullptr;
    QToolButton* BtOK = nullptr;
    QToolButton* BtCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void BuildCurrent();
    void SelectValueItems(bool DefaultItems);
    void DropFrom(TPickListView* Source, QPoint ScreenPoint);

    TYClass_InputPropertyValue* FValue;  // not owned, may be null
    const TY_Quarvo& FPossible;
    QuarvoPtr<TY_Quarvo> FCurrent;
};

// Opens the dialog with its top-left corner at ScreenPoint, Width wide;
// "add all" and "reset" only with a value. True after OK: Selected then holds
// the entries chosen. Any other end leaves Selected as it was.
bool ShowPropertyValueEnumerationDlg(TYClass_InputPropertyValue* Value, TY_Quarvo* Selected,
                                     const TY_Quarvo* Possible, int Width, QPoint ScreenPoint);
