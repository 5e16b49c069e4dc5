// The program's combo boxes: the editable one with its validation image,
// the drop-down and drop-down-list kinds, and the list of enumeration
// items ("text [descriptor]" entries and enumeration values).
#pragma once

#include <QComboBox>
#include <QString>

#include <vector>

class TQuarvoEditNotify;

class TQuarvoComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoComboBox(QWidget* Parent = nullptr);
    // Created on first use; owned by the combo box.
    TQuarvoEditNotify* Notify();
    bool IsEmpty() const { return currentText().trimmed().isEmpty(); }
    // Adds the text as an item and selects the first item.
    virtual void SetQuarvoHelpText(const QString& Text);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    TQuarvoEditNotify* FNotify = nullptr;
};

class TQuarvoCBDropDown : public TQuarvoComboBox {
    Q_OBJECT
public:
    explicit TQuarvoCBDropDown(QWidget* Parent = nullptr);
    // A help text is no entry: the box becomes a drop-down list first.
    void SetQuarvoHelpText(const QString& Text) override;
};

// One entry of an enumeration property: its value, its text (resource
// ResourceID) and, when SecondResourceID is above 0, Separator and a second
// text.
struct TEnumerationPropertyItem {
    qint32 Value = 0;
    quint32 ResourceID = 0;
    QString Separator;
    qint32 SecondResourceID = 0;
};

class TQuarvoCBDropDownList : public TQuarvoComboBox {
    Q_OBJECT
public:
    explicit TQuarvoCBDropDownList(QWidget* Parent = nullptr);

    // Selects the item with that text; when there is none and
    // SelectFirstWhenNotFound is set on a non-empty list, the first item
    // (true); false otherwise.
    bool SetTextExt(const QString& Text, bool SelectFirstWhenNotFound);
    // The text between "[" and "]" of the shown item.
    QString SelectedDescriptor() const;
    // Selects the item whose bracketed text is Value (case-sensitive), else
    // the first item.
    void SetSelectedDescriptor(const QString& Value);
    // The descriptor as an integer; 0 when it is none.
    qint32 SelectedNumericDescriptor() const;

    void SetupEnumerationItems(const std::vector<TEnumerationPropertyItem>& Items, qint32 SelectValue);
    void SelectEnumerationItem(qint32 Value);
    // The value of the shown entry; 0 when it is no enumeration entry.
    qint32 SelectedEnumerationItem() const;
    void RemoveEnumerationItem(qint32 Value);
    // The shown text of an enumeration item.
    static QString EnumerationItemText(const TEnumerationPropertyItem& Item);

private:
    struct TEntry {
        qint32 Value;
        QString Text;
    };
    std::vector<TEntry> FEnumerationItems;
};

// The editable combo box of frames and grids, with the spell-check hook on
// its line edit (SpellCheckChanged).
class TQuarvoPxComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoPxComboBox(QWidget* Parent = nullptr);
};
