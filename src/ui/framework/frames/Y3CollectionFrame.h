// The one editor of every collection object: the list of its items with the
// buttons to add, insert, duplicate, delete, move, import and export them.
#pragma once

#include "core/TY_QuarvoTypes.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <array>
#include <memory>

class QLineEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TYE_ComCtrlListViewHandler;

// The buttons in the order of their design slots.
enum TCollectionSlotButton : int {
    csb_Add,
    csb_Insert,
    csb_Duplicate,
    csb_Delete,
    csb_Up,
    csb_Down,
    csb_Work,
    csb_Import,
    csb_ImportCol,
    csb_Export,
    csb_Count
};

struct TCollectionButtonLayout {
    bool ColumnVisible = true;
    // The slot of each button, -1 when it is hidden.
    std::array<int, csb_Count> Slot{};
    bool Visible(TCollectionSlotButton B) const { return Slot[B] >= 0; }
};

// Which buttons show and on which slot, from the collection's options.
TCollectionButtonLayout CollectionButtonLayout(TCollectionFrameOptions Options,
                                               TCollectionFrameButtons Buttons, quint16 MaxItemCount);

class TYFRM_Collection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Collection)
public:
    explicit TYFRM_Collection(QWidget* Parent = nullptr);
    ~TYFRM_Collection() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void SetFrameEditMode(bool EditMode) override;
    void SetupOptions();
    // The list between the search panel, the hint and the button column as they show.
    void PlaceControls();
    void SetStatus();
    // Adds an item as the Add button does; null when none was added.
    TY_Quarvo* AddNewElement(QPoint PopupPos);
    bool CanAddElement();
    void InsertElement();
    void DuplicateElement();
    void DeleteElements();
    void MoveUp();
    void MoveDown();
    void ImportElement();
    void ImportCollection();
    void ExportElements();
    void WorkOnCollection();

    const TCollectionOptions& CollectionOptions() const { return FCollectionOptions; }
    bool DoRefresh() const { return FDoRefresh; }
    void SetDoRefresh(bool Value) { FDoRefresh = Value; }
    TQuarvoSpeedButton* Button(TCollectionSlotButton B) const { return FButtons[B]; }
    TQuarvoListView* SeriesView() const { return FSeriesView; }
    // The design top of each slot.
    static int SlotTop(int Slot) { return 2 + Slot * 27; }

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void AfterItemAdded(TY_Quarvo* Item);
    void RefreshTree();
    void ForgetListItems();
    bool Editable() const;
    void SearchChanged();
    void ListDblClick();

    TCollectionOptions FCollectionOptions;
    bool FDoRefresh = true;
    TQuarvoPanel* FFramePanel = nullptr;
    TQuarvoPanel* FPNBt = nullptr;
    TQuarvoPanel* FPNSearch = nullptr;
    QLineEdit* FEdSearch = nullptr;
    TQuarvoLabel* FLBHint = nullptr;
    TQuarvoListView* FSeriesView = nullptr;
    std::array<TQuarvoSpeedButton*, csb_Count> FButtons{};
    std::unique_ptr<TYE_ComCtrlListViewHandler> FListHandler;
};
