// The pieces the object-type and table editors share: the fixed caption
// tables of option words with the bit <-> check mapping, check lists bound to
// a list of descriptors, and drop-downs whose items carry their stored value.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QComboBox;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TY_Object;

// An option word's captions, caption i for bit i (the texts verbatim).
class OptionBitsModel {
public:
    explicit OptionBitsModel(std::span<const char* const> Captions) : FCaptions(Captions) {}
    int Count() const { return int(FCaptions.size()); }
    QString Caption(int Bit) const;
    QStringList Captions() const;

    // Bit n is 1 << n of the 32-bit word (n taken modulo 32).
    static bool IsSet(quint32 Word, int Bit) { return (Word & (1u << (Bit % 32))) != 0; }
    static quint32 With(quint32 Word, int Bit, bool On)
    {
        const quint32 mask = 1u << (Bit % 32);
        return On ? (Word | mask) : (Word & ~mask);
    }

    // The 25 captions of a field's options (the options dialog).
    static const OptionBitsModel& FieldOptions();
    // The 14 option bits of a table description.
    static const OptionBitsModel& TableOptions();
    // The four geometry settings of a table of type 34, in the order of
    // SupportsPoint, SupportsLine, SupportsMultiPoint, SupportsPolygon.
    static const OptionBitsModel& TableGeometryOptions();

private:
    std::span<const char* const> FCaptions;
};

// A check list of descriptors: each node a text, an image, the object it
// stands for and its key (the descriptor added or removed). A check change
// by the user hands the key to Add or Remove, never while Blocked answers
// true (the owner's set-up). The nodes sort with the checked ones first, then
// by text without case.
class CheckListBinding {
public:
    explicit CheckListBinding(TQuarvoCxTreeList* List);
    ~CheckListBinding();
    CheckListBinding(const CheckListBinding&) = delete;
    CheckListBinding& operator=(const CheckListBinding&) = delete;

    std::function<bool()> Blocked;
    std::function<void(const QString& Key)> Add;
    std::function<void(const QString& Key)> Remove;

    void Clear();
    QTreeWidgetItem* AddNode(const QString& Text, const QString& Key, int ImageIndex, bool Checked,
                             TY_Object* Data = nullptr, bool Enabled = true);
    // The checked nodes first, then text without case (a stable order).
    void Sort();
    static QString NodeKey(const QTreeWidgetItem* Node);
    // The image a node was given; -1 for none.
    static int NodeImage(const QTreeWidgetItem* Node);
    TQuarvoCxTreeList* List() const { return FList; }
    // The node of the key (exact), or null.
    QTreeWidgetItem* FindKey(const QString& Key) const;

private:
    void Changed(QTreeWidgetItem* Node, int Column);
    TQuarvoCxTreeList* FList;
    bool FFilling = false;
};

// The text between the first "[" and the following "]"; the whole text when
// it holds none.
QString BracketedDescriptor(const QString& Text);

// Drop-down items that carry their stored value, so that the selection never
// depends on an item's position.
void AddValueItem(QComboBox* Box, const QString& Text, qint64 Value);
// Selects the item of the value; none (-1) when no item has it.
void SelectValueItem(QComboBox* Box, qint64 Value);
// The value of the selected item; Default when none is selected.
qint64 SelectedValue(const QComboBox* Box, qint64 Default = -1);
