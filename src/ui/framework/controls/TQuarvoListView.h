// The program's list view (a flat report list): model objects show
// themselves through its handler; descriptor items carry a name as caption
// and a short code as first sub-item.
#pragma once

#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QTreeWidget>

#include <memory>

struct TY_ClassInfo;
class TY_Quarvo;

class TQuarvoListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TQuarvoListView(QWidget* Parent = nullptr);
    ~TQuarvoListView() override;

    TYE_ComCtrlListViewHandler* ListViewHandler() const { return FListViewHandler.get(); }
    int ColumnToSort = 0;

    // Check boxes in front of the items.
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool Value);

    QTreeWidgetItem* Item(int Index) const { return topLevelItem(Index); }
    int Count() const { return topLevelItemCount(); }

    QTreeWidgetItem* GetFirstSelected() const;
    // -1 when nothing is selected.
    int GetFirstSelectedIndex() const;
    int GetLastSelectedIndex() const;
    // The index behind the last selected item; -1 when that item is the last
    // one or nothing is selected.
    int GetFirstUnSelectedIndex() const;
    int GetItemsDownIndex() const;
    // The index of the item at the point (viewport coordinates), one more
    // for the last item (a drop behind it), -1 where no item is.
    int GetDragDropDestinationIndex(int X, int Y) const;
    void UnSelectAll();
    // Ignoring case folds every letter, not only a to z.
    QTreeWidgetItem* FindItemByCaption(const QString& Caption, bool IgnoreCase) const;
    void SelectItemByCaption(const QString& Caption);
    QTreeWidgetItem* AddDescItem(const QString& Name, const QString& Descriptor, TY_Object* Object);
    void AddDescItems(const TQuarvoTextList& Lines);
    QTreeWidgetItem* AddSimpleItem(const QString& Caption);
    QTreeWidgetItem* AddObject(const QString& Caption, TY_Object* Object);
    QTreeWidgetItem* FindItemByDesc(const QString& Descriptor) const;
    QString GetItemDescByCaption(const QString& Caption, bool IgnoreCase) const;
    // Selects the item; else the first item.
    void TrySelectItemByDesc(const QString& Descriptor);
    QString SelectedDesc() const;
    bool SelectedDesc(QString& Descriptor) const;
    QString SelectedName() const;
    QTreeWidgetItem* FindItemByData(const TY_Object* Object, bool Select, bool Scroll);
    static bool ItemIsObjectClass(const QTreeWidgetItem* Item, const TY_ClassInfo& Class);
    static TY_Quarvo* ItemObjectClass(const QTreeWidgetItem* Item, const TY_ClassInfo& Class);
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) const;
    void CheckAllItems(bool Checked);
    // 0 when the view shows no check boxes.
    int CheckedCount() const;
    // Column 0 sorts by caption (case-sensitive, by the locale); column c by
    // the integer value of sub-item c - 1 (not a number counts as 0).
    void ExecuteCompareID(int Column);

private:
    void SelectAndScroll(QTreeWidgetItem* Item);
    std::unique_ptr<TYE_ComCtrlListViewHandler> FListViewHandler;
    bool FCheckboxes = false;
};
