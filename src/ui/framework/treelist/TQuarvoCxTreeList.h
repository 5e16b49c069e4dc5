// The tree list of frames and dialogs, in its four roles: a one-column list
// box, a check list (check groups are auto tri-state parents), a name and
// descriptor list, and a tree of objects with property columns. Objects
// fill it through its list handler; a node carries its object in
// Qt::UserRole of column 0 (QuarvoItemObject), not owned.
#pragma once

#include "core/TY_QuarvoTypes.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

class QPainter;
struct TY_ClassInfo;
class TY_Object;
class TY_Quarvo;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYE_DevExListViewHandler;

enum TQuarvoTreeBuildOption : quint8 {
    ytbo_SimpleText,
    ytbo_NameDescriptor,
    ytbo_CASNumber,
    ytbo_DescFirstDelimiter,
    ytbo_DescTab,
    ytbo_Unit,
    ytbo_CheckGroup
};
// A set of build options, one bit per option.
using TQuarvoTreeBuildOptions = quint32;
constexpr TQuarvoTreeBuildOptions TreeBuildOption(TQuarvoTreeBuildOption Option)
{
    return TQuarvoTreeBuildOptions(1) << Option;
}
constexpr bool HasTreeBuildOption(TQuarvoTreeBuildOptions Options, TQuarvoTreeBuildOption Option)
{
    return (Options & TreeBuildOption(Option)) != 0;
}

// The column texts of a tree node's text by the options: the whole text;
// name and descriptor at a tab; or the name before the first (with
// ytbo_DescFirstDelimiter) or last "[" and the bracketed descriptor, split
// at "|" into descriptor and CAS number with ytbo_CASNumber.
QStringList TreeNodeTextColumns(const QString& Text, TQuarvoTreeBuildOptions Options);

class TQuarvoCxTreeList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TQuarvoCxTreeList(QWidget* Parent = nullptr);
    ~TQuarvoCxTreeList() override;

    TYE_DevExListViewHandler& ListViewHandler() const { return *FListViewHandler; }

    // ---- Set-up
    void AlignMargins(QWidget* Parent, int Left, int Top, int Right, int Bottom);
    void SimpleView();
    // The index of the new column; a width of -1 keeps the default.
    int AddColumn(const QString& Caption, int Width);
    int AddColumn(quint32 CaptionID, int Width);
    int AddColumn(quint32 CaptionID, int Width, Qt::SortOrder Order);
    // With a value type the column's cells hold values of that type (so
    // that numbers sort as numbers); a text that does not convert stays text.
    int AddColumn(const QString& Caption, int Width, QMetaType::Type ValueType);
    int AddColumn(quint32 CaptionID, int Width, QMetaType::Type ValueType);
    // The value type of a column; UnknownType for text.
    QMetaType::Type ColumnValueType(int Column) const;
    // Sets a cell by the column's value type.
    void SetCellValue(QTreeWidgetItem* Node, int Column, const QString& Text) const;
    // A column whose value i (from 0) shows the property image Images[i].
    int AddImageColumn(const QString& Caption, int Width, const QList<int>& Images);
    int AddImageColumn(quint32 CaptionID, int Width, const QList<int>& Images);
    // The image of a value of an image column; -1 for none.
    int ImageColumnImage(int Column, int Value) const;
    void ChangeColumnName(int Index, const QString& Caption);
    void ChangeColumnName(int Index, quint32 CaptionID);
    int IndexOfColumnName(const QString& Caption) const;
    void PrepareAsListBox(quint32 CaptionID, Qt::SortOrder Order);
    void PrepareAsCheckListBox(quint32 CaptionID, Qt::SortOrder Order);
    void SetListBoxColumnCaption(quint32 CaptionID);
    void PrepareAsDescriptorList(quint32 NameCaptionID, quint32 DescriptorCaptionID);

    // ---- Filling
    QTreeWidgetItem* AddItem();
    // Every item of the collection as a top-level node (the list emptied
    // first): column 0 its list-box text, its data the item.
    void AddListBoxItems(const TY_Quarvo* Collection);
    QTreeWidgetItem* AddListBoxItem(TY_Quarvo* Item);
    // A child of Parent (top level for none) with the object as data, its
    // image, and in column i the value of the i-th property ident.
    QTreeWidgetItem* AddChildQuarvoClass(QTreeWidgetItem* Parent, TY_Quarvo* Object,
                                         const QList<quint8>& PropertyIdents);
    // Empties the list and adds the tree's nodes with their children in
    // order; with ytbo_CheckGroup the enabled states are propagated up.
    void BuildFromQuarvoTree(const TYClass_QuarvoTree* Tree, TQuarvoTreeBuildOptions Options);
    // One node of the tree below Parent (top level for none): node data of
    // class TYClass_TreeNodeData gives the columns name, descriptor, unit and
    // (with more than three columns) CAS number, else the text by the
    // options; image and data are the tree node's.
    QTreeWidgetItem* AddQuarvoTreeNode(const TYClass_QuarvoTreeNode* TreeNode, QTreeWidgetItem* Parent,
                                       TQuarvoTreeBuildOptions Options);
    // AddQuarvoTreeNode, then the tree node's children below it, recursively.
    QTreeWidgetItem* AddQuarvoTreeNodeClass(const TYClass_QuarvoTreeNode* TreeNode, QTreeWidgetItem* Parent,
                                            TQuarvoTreeBuildOptions Options);
    // Empties the list and lets the object fill it through the list handler.
    void BuildFromQuarvoClass(TY_Quarvo* Object);
    QTreeWidgetItem* AddListBoxText(const QString& Text);
    QTreeWidgetItem* AddCheckItem(QTreeWidgetItem* Parent, quint32 CaptionID, int ImageIndex, bool Checked);
    // One node of a built tree: the columns from the text by the options,
    // disabled for the state indexes 3 and 4, its image and its data; its
    // children form a check group with ytbo_CheckGroup.
    QTreeWidgetItem* AddTreeNode(QTreeWidgetItem* Parent, const QString& Text,
                                 TQuarvoTreeBuildOptions Options, qint32 StateIndex, qint32 ImageIndex,
                                 TY_Object* Data);
    // A parent with children is enabled exactly when one of its children is
    // (after its own children); leaves keep theirs.
    void PropagateCheckGroupEnabled();

    // ---- Queries
    // The selected node when exactly one is selected, else null.
    QTreeWidgetItem* Selected() const;
    QString SelectedDescriptor() const;
    TY_Quarvo* NodeObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class) const;
    bool NodeIsObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class) const;
    TY_Quarvo* SelectedObjectClass(const TY_ClassInfo& Class) const;
    QTreeWidgetItem* FindNode(const QString& Text, int Column, TStringSearchType SearchType) const;
    bool HasCheckedLeaf() const;
    int CheckedCount() const;
    QPoint PopupPos(int Column) const;
    void GetExpandedNodes(QStringList& List) const;
    void SetExpandedNodes(const QStringList& List);
    void SetFrameEditMode(bool EditMode) { setEnabled(EditMode); }
    // The property image 4 pixels right of the rectangle's left edge and 2
    // below its top.
    static void DrawPropertyImage(QPainter& Canvas, const QRect& Rect, int ImageIndex);

    // ---- Filtering
    // Empty text: every node visible. Otherwise a node showing an object of
    // the class (or a descendant) is visible when one of the columns holds
    // the text (without case); any other node when it has children.
    void SetVisibleNodes(const QString& SearchText, const TY_ClassInfo& Class, const QList<int>& Columns);
    // Hides visible parents without a visible child, pass by pass, until a
    // pass hides nothing.
    void RemoveUselessParents();

private:
    std::unique_ptr<TYE_DevExListViewHandler> FListViewHandler;
    // Per image column: the images of its values.
    QHash<int, QList<int>> FImageColumns;
    QHash<int, QMetaType::Type> FColumnValueTypes;
};
