// The two panels that show a comparison side by side (the destination on
// the left, the source on the right) with the tool buttons that set the
// actions of its elements and hand the update to their owner:
// TQuarvoClassCompareView shows a tree (a comparison tree of compare objects
// and elements, or two object trees that carry compare information),
// TQuarvoCompareRecordView the field values of one compared record. The
// views hold no comparison data: they read the objects through their nodes
// and change only the elements' actions.
#pragma once

#include "core/TY_QuarvoTypes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidgetItem;
class TY_Quarvo;
class TYClass_QuarvoCompareElementRecord;
class TYE_DevExTreeViewHandler;

// Indexes of the glyph pair list (36 x 18) the compare tools show.
enum TCompareGlyphs : int {
    GlyphI_AddRecord = 0,
    GlyphI_PropClose = 1,
    GlyphI_PropUp = 10,
    GlyphI_AssignRecord = 18,
    GlyphI_AssignObjects = 18,
    GlyphI_AssignTable = 18,
    GlyphI_Maximize = 35,
    GlyphI_DeleteRecord = 52,
    GlyphI_PropClose2 = 216,
    GlyphI_NavigateLeft = 231,
};

// A set of compare states, one bit per state.
using TClassCompareStates = quint16;
constexpr TClassCompareStates CompareStates(std::initializer_list<TClassCompareState> States)
{
    TClassCompareStates set = 0;
    for (TClassCompareState s : States)
        set |= TClassCompareStates(1u << s);
    return set;
}
constexpr bool HasCompareState(TClassCompareStates Set, TClassCompareState State)
{
    return (Set & TClassCompareStates(1u << State)) != 0;
}

// What GetSyncClasses collects: selected nodes only; stop at the first hit.
enum TCollectItemType : quint8 { Colit_Selected, Colit_ToolState };
using TCollectItemTypes = quint8;
constexpr TCollectItemTypes CollectItems(std::initializer_list<TCollectItemType> Types)
{
    TCollectItemTypes set = 0;
    for (TCollectItemType t : Types)
        set |= TCollectItemTypes(1u << t);
    return set;
}

// How a side of a node in a compare state is written, and the image of the
// middle column (-1 for none).
struct TCompareStateStyle {
    QColor Color;
    bool Bold = false;
    bool Italic = false;
    qint32 Image = -1;
};
TCompareStateStyle CompareStateStyle(TClassCompareState State);
// The record view's value columns: 0 black, 1 green, 3 bold red, 4 bold
// navy, 6 bold italic silver (other states black).
TCompareStateStyle CompareRecordValueStyle(TClassCompareState State);

// The row backgrounds of both views.
inline const QColor CompareBackgroundOdd{0xF4, 0xF4, 0xF4};
inline const QColor CompareBackgroundSelected{0xD8, 0xDC, 0xED};
inline const QColor CompareBackgroundObject{0xEA, 0xF1, 0xDD};

// The left state of an object: its compare state, or an element's
// destination state; the right state: the compared class's state, or an
// element's source state.
TClassCompareState CompareLeftState(const TY_Quarvo* Object);
TClassCompareState CompareRightState(const TY_Quarvo* Object);

// A row of flat tool buttons identified by their tags, with a caption label
// between the left- and the right-aligned ones.
class TCompareToolPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TCompareToolPanel(QWidget* Parent = nullptr);
    TQuarvoSpeedButton* Button(int Tag) const;
    const std::vector<TQuarvoSpeedButton*>& Buttons() const { return FButtons; }
    QLabel* Caption() const { return FCaption; }
    // Shows the buttons whose tags are given, in their order along the
    // panel, and hides the others.
    void ShowTools(const QList<int>& Tags);
    // Fired by a click, with the button.
    std::function<void(TQuarvoSpeedButton*)> OnToolClick;

protected:
    TQuarvoSpeedButton* AddTool(int Tag, bool RightAligned, int Glyph, quint32 HintResID, int GroupIndex);
    void Arrange();

private:
    std::vector<TQuarvoSpeedButton*> FButtons;
    QList<int> FOrder;
    QLabel* FCaption = nullptr;
};

// Tags 1 to 3: back, all elements, all differences (2 and 3 a radio group).
class TCompareHeader final : public TCompareToolPanel {
    Q_OBJECT
public:
    explicit TCompareHeader(QWidget* Parent = nullptr);
    TQuarvoSpeedButton* FBackButton = nullptr;
    TQuarvoSpeedButton* FAllButton = nullptr;
    TQuarvoSpeedButton* FDiffsButton = nullptr;
    QLabel* FHeaderCaption = nullptr;
};

// Tags 4 to 10: the update tools, all disabled at first.
class TCompareTools final : public TCompareToolPanel {
    Q_OBJECT
public:
    explicit TCompareTools(QWidget* Parent = nullptr);
    TQuarvoSpeedButton* FUpdateSelectedButton = nullptr;
    TQuarvoSpeedButton* FUpdateAllButton = nullptr;
    TQuarvoSpeedButton* FDeleteSelectedButton = nullptr;
    TQuarvoSpeedButton* FDeleteAllButton = nullptr;
    TQuarvoSpeedButton* FUpdateAssignButton = nullptr;
    TQuarvoSpeedButton* FDeleteDestButton = nullptr;
    TQuarvoSpeedButton* FAddDestButton = nullptr;
    QLabel* FToolsCaption = nullptr;
};

using TCompareViewToolClick = std::function<void(QObject* Sender, int ToolButtonTag)>;

// The tree list of a compare view: it reports where a mouse press landed
// and hands drag and drop to its view.
class TCompareTreeList final : public TQuarvoCxTreeList {
    Q_OBJECT
public:
    explicit TCompareTreeList(QWidget* Parent = nullptr);
    int PressedColumn = -1;
    std::function<bool(int Column)> CanStartDrag;
    std::function<bool(QTreeWidgetItem* Item, int Column)> CanDrop;
    std::function<void(QTreeWidgetItem* Item, int Column)> Drop;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void startDrag(Qt::DropActions Actions) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
};

class TQuarvoClassCompareView;

// Draws a cell of the class view: backgrounds, state fonts and colours,
// the middle column's state image, the right column's indent.
class TCompareViewDelegate final : public QStyledItemDelegate {
public:
    explicit TCompareViewDelegate(TQuarvoClassCompareView& View);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    TQuarvoClassCompareView& FView;
};

class TQuarvoClassCompareView : public TQuarvoPanel, public IQuarvoClassCompareView {
    Q_OBJECT
public:
    explicit TQuarvoClassCompareView(QWidget* Owner = nullptr);
    ~TQuarvoClassCompareView() override;

    TY_Quarvo* CompareClass() const { return FCompareClass; }
    TCompareTreeList* TreeList() const { return FTreeList; }
    TCompareHeader* CompareHeader() const { return FCompareHeader; }
    TCompareTools* CompareTools() const { return FCompareTools; }

    // Shows the object with its subtree; tool states updated.
    void InitClassConnection(TY_Quarvo* Object) override;
    void ClearClassConnection();
    void BeginUpdate() override;
    void EndUpdate() override;
    void Expand() override;
    void Collapse() override;
    void Clear();
    TY_Quarvo* GetSelectedObjectClass(const TY_ClassInfo& Class) const;
    // Appends the qualifying nodes' objects (Collection may be null);
    // whether any node qualified.
    bool GetSyncClasses(QList<TY_Quarvo*>* Collection, TCollectItemTypes Types, TClassCompareStates States);
    void CheckDisplayOption() override;
    void SetToolsVisibility(const QList<int>& Tags);
    bool ToolEnabled(int Tag) const override;
    void SetToolHint(int Tag, const QString& Text);
    QString GetToolHint(int Tag) const;
    void SetToolGlyph(int Tag, int GlyphIndex);
    void SetToolCaption(TClassCompareState State, const QString& Text);
    void SetToolStates();
    // The click of a tool (the buttons call it): display options, actions,
    // the update and the owner's click.
    void ToolClick(int Tag);

    TClassCompareDisplay ClassCompareDisplay() const { return FClassCompareDisplay; }
    void SetClassCompareDisplay(TClassCompareDisplay Display) override;
    bool DrawSimpleRootNode = false;
    bool VisibleItemsOnly = false;
    void SetVisibleItemsOnly(bool Value) override { VisibleItemsOnly = Value; }
    QString LeftCaption() const;
    QString RightCaption() const;
    void SetLeftCaption(const QString& Caption) override;
    void SetRightCaption(const QString& Caption) override;
    QString GetLeftCaption() const override { return LeftCaption(); }
    void SetShowHeaderPanel(bool Value);
    void SetShowToolsPanel(bool Value);
    QString HeaderCaption() const;
    void SetHeaderCaption(const QString& Text);
    bool SupportsDragDrop() const { return FSupportsDragDrop; }
    void SetDragDropSupport(bool Value) override;

    // IQuarvoClassCompareView of the class compare dialog.
    QWidget* Widget() override { return this; }
    void GetSyncClasses(std::vector<TY_Quarvo*>& Target, bool SelectedOnly,
                        const QList<TClassCompareState>& States) override;

    // Details, drag and drop, as the tree list's events use them.
    bool CanShowDetails(QTreeWidgetItem* Item) const;
    bool CanStartDrag(int Column) const { return FSupportsDragDrop && Column == 2; }
    bool CanDropOn(QTreeWidgetItem* Item, int Column) const;
    // The tool a drop acts as, 0 when none.
    int DropTool(QTreeWidgetItem* Item, int Column) const;
    void DropOn(QTreeWidgetItem* Item, int Column);

    // The object a node shows.
    static TY_Quarvo* NodeObject(const QTreeWidgetItem* Item);
    bool IsSimpleRootNode(const QTreeWidgetItem* Item) const;

    std::function<void()> OnSelectionChanged;
    TCompareViewToolClick OnToolClick;
    TCompareViewToolClick OnExecuteUpdate;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void AlignColumns();
    void SetActions(int Tag);
    QList<QTreeWidgetItem*> Nodes(bool VisibleOnly) const;

    QWidget* FTreeListPanel = nullptr;
    TCompareTreeList* FTreeList = nullptr;
    std::unique_ptr<TYE_DevExTreeViewHandler> FTreeListHandler;
    TCompareHeader* FCompareHeader = nullptr;
    TCompareTools* FCompareTools = nullptr;
    TY_Quarvo* FCompareClass = nullptr;
    TClassCompareDisplay FClassCompareDisplay = ccmpstd_All;
    bool FSupportsDragDrop = false;
    QString FLeftCaption;
    QString FRightCaption;
};

class TQuarvoCompareRecordView : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCompareRecordView(QWidget* Owner = nullptr);
    ~TQuarvoCompareRecordView() override;

    TYClass_QuarvoCompareElementRecord* CompareElementRecord() const { return FCompareElementRecord; }
    TCompareTreeList* TreeList() const { return FTreeList; }
    TCompareHeader* CompareHeader() const { return FCompareHeader; }
    TCompareTools* CompareTools() const { return FCompareTools; }

    void InitClassConnection(TYClass_QuarvoCompareElementRecord* Record);
    // Re-reads the values' texts and images, filters, tool states.
    void RefreshView();
    void ClearClassConnection();
    void SetToolsVisibility(const QList<int>& Tags);
    bool ToolEnabled(int Tag) const;
    QString GetToolHint(int Tag) const;
    bool GetSyncClasses(QList<TY_Quarvo*>* Collection, TCollectItemTypes Types, TClassCompareStates States);
    void SetToolStates();
    void ToolClick(int Tag);
    QString HeaderCaption() const;
    void SetHeaderCaption(const QString& Text);

    bool CanStartDrag(int Column) const { return Column == 2; }
    bool CanDropOn(QTreeWidgetItem* Item, int Column) const;
    int DropTool(QTreeWidgetItem* Item, int Column) const;
    void DropOn(QTreeWidgetItem* Item, int Column);

    TCompareViewToolClick OnToolClick;
    TCompareViewToolClick OnExecuteUpdate;

private:
    void ApplyFilter();
    void SetActions(int Tag);

    QWidget* FTreeListPanel = nullptr;
    TCompareTreeList* FTreeList = nullptr;
    std::unique_ptr<TYE_DevExTreeViewHandler> FTreeListHandler;
    TCompareHeader* FCompareHeader = nullptr;
    TCompareTools* FCompareTools = nullptr;
    TYClass_QuarvoCompareElementRecord* FCompareElementRecord = nullptr;
};

// Installs the class view as the compare view of the class compare dialog.
void RegisterQuarvoCompareViews();
