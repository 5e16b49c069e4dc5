// The standard choice dialogs: ordinary dialog windows with OK (1651) and
// Cancel (1652) for choosing a name, a set of options or a collection item.
// Each is a class with a non-modal interface (Prepare, TryAccept, Result)
// and a routine that runs it modally.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TY_Quarvo;

class TDlgChoice : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgChoice(QWidget* Parent = nullptr);
    // Accepts when OK is enabled.
    bool TryAccept();
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;

protected:
    // The content row above the buttons.
    void SetContent(QWidget* Control);
};

class TDlgChooseName : public TDlgChoice {
    Q_OBJECT
public:
    explicit TDlgChooseName(QWidget* Parent = nullptr);
    // Index 0 or more preselects that entry; -1 none.
    void Prepare(quint32 CaptionResID, const QStringList& Names, int Index);
    // Index becomes the chosen entry (-1 without one); true when there is one.
    bool Result(int& Index) const;
    TQuarvoCBDropDownList* CBDropDownList_Names = nullptr;
};

class TDlgEditOptions : public TDlgChoice {
    Q_OBJECT
public:
    explicit TDlgEditOptions(QWidget* Parent = nullptr);
    // Option i is bit i (modulo 32) of the set.
    void Prepare(const QString& Caption, const QStringList& Options, quint32 OptionSet);
    quint32 WorkingSet() const { return FWorkingSet; }
    // True when the set differs from the prepared one; OptionSet becomes it.
    bool Result(quint32& OptionSet) const;
    TQuarvoCxTreeList* TreeOptions = nullptr;

private:
    quint32 FOldSet = 0;
    quint32 FWorkingSet = 0;
};

class TDlgSelectCollectionItem : public TDlgChoice {
    Q_OBJECT
public:
    explicit TDlgSelectCollectionItem(QWidget* Parent = nullptr);
    // OK stays disabled until an item is clicked.
    void Prepare(quint32 CaptionResID, const TY_Quarvo* Collection);
    // Item becomes the selected item, null without one.
    bool Result(TY_Quarvo*& Item) const;
    QTreeWidget* ListItems = nullptr;
};

// The list of "name [descriptor]" lines (the description-list form).
class TDlgSelectDescriptor : public TDlgChoice {
    Q_OBJECT
public:
    explicit TDlgSelectDescriptor(QWidget* Parent = nullptr);
    // Selects the item of that descriptor, else the first.
    void Prepare(const QStringList& Items, quint32 CaptionResID, const QString& Descriptor);
    // OK (or a double click) closes only on an item with a descriptor.
    bool TryAcceptDescriptor();
    // Changed: the chosen descriptor differs from the prepared one ignoring
    // case; Descriptor then becomes it.
    bool Result(QString& Descriptor, bool& Changed) const;
    QTreeWidget* DescView = nullptr;

private:
    QString SelectedDescriptorText() const;
    QString FOldDescriptor;
};

// The order of a collection's items: the names in a list, the selected one
// moved up or down; OK hands the new order back, Cancel changes nothing.
class TDlgCollectionOrder : public TDlgChoice {
    Q_OBJECT
public:
    explicit TDlgCollectionOrder(QWidget* Parent = nullptr);
    void Prepare(const QString& Caption, const TY_Quarvo* Collection);
    void MoveSelected(int Step);
    // The items in the order shown.
    QList<TY_Quarvo*> Order() const;
    class QListWidget* ListItems = nullptr;
    QPushButton* BtUp = nullptr;
    QPushButton* BtDown = nullptr;
};

class TDlgShowMemo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowMemo(QWidget* Parent = nullptr);
    void Prepare(const QString& Caption, const QStringList& Lines, int Width, int Height);
    class QPlainTextEdit* AMemo = nullptr;
    QPushButton* BtClose = nullptr;
};

bool ChooseNameDlg(quint32 CaptionResID, const QStringList& Names, int& Index, QPoint At);
bool EditOptionsDlg(const QString& Caption, const QStringList& Options, quint32& OptionSet);
bool SelectCollectionItemDlg(quint32 CaptionResID, const TY_Quarvo* Collection, TY_Quarvo*& Item);
bool SelectDescriptorDlg(const QStringList& Items, quint32 CaptionResID, QString& Descriptor, bool& Changed);
bool SelectDescriptorDlg(const QStringList& Items, quint32 CaptionResID, QString& Descriptor);
void ShowMemoDlg(const QString& Caption, const QStringList& Lines, int Width, int Height);
// The order dialog (400 x 400 at At); on OK the collection takes the order
// shown and true is returned.
bool CollectionOrderDlg(const QString& Caption, TY_Quarvo* Collection, QPoint At);
// Puts the collection's items in the given order (items it does not hold are
// skipped); true when any moved.
bool ApplyCollectionOrder(TY_Quarvo& Collection, const QList<TY_Quarvo*>& Order);
void ShowMemoDlg(quint32 CaptionResID, const QStringList& Lines, int Width, int Height);
