// The tree list of frames and dialogs, in its four roles: a one-column list
// box, a check list (check groups are auto tri-state parents), a name and
// descriptor list, and a tree of objects with property columns. Objects
// fill it through its list handler; a node carries its object in
// Qt::UserRole of column 0 (QuarvoItemObject), not owned.
#pragma once

#include "core/TY_QuarvoTypes.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

class TY_ClassInfo;
class TY_Object;
class TY_Quarvo;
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
};
