/*
 * Shows the result of a comparison with the destination on the left and the source on the right,
 * as a tree of objects or compare elements and as a flat list of one record's values. Both views
 * stand on the same panel of header, tools and tree list, and the tools are known by number, 1 to
 * 3 in the header and 4 to 10 below it. A click or a drop ends in ToolClick, which marks the
 * elements with actions, hands the work to OnExecuteUpdate and then works out the enabled tools
 * again. The views keep plain pointers to what they show, so a connection has to be cleared while
 * the shown objects still live.
 */
#include "ui/comparison/Quarvo_CompareViews.h"

#include "ui/comparison/Quarvo_CompareViewImages.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "model/comparison/TY_QuarvoCompareElement.h"
#include "model/comparison/TY_QuarvoCompareObject.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Both delegates report this height and CompareOddRow divides by it, so the row stripes stay right
// only while all three use the same value.
constexpr int CompareRowHeight = 20;
// Qt indents only the tree column, so the right-hand names are indented by hand: a node on level 2
// starts 38 pixels inside its column.
constexpr int CompareIndentPerLevel = 19;
const QColor CompareSilver{0xC0, 0xC0, 0xC0};
// Marks a drag as a compare drag. The format carries no data; dragEnterEvent asks only whether it
// is present.
constexpr char CompareDragMime[] = "application/x-quarvo-compare-node";

// Gives null for an object that is not a compare element, which callers use as the test for the
// kind of node. The const is cast away because the same pointer serves for setting actions.
TYClass_QuarvoCompareElement* CompareElementOf(const TY_Quarvo* Object)
{
    return const_cast<TYClass_QuarvoCompareElement*>(QuarvoCast<TYClass_QuarvoCompareElement>(Object));
}

// Counts the ancestors: a top-level item gives 0, its child 1, its grandchild 2.
int CompareTreeLevel(const QTreeWidgetItem* Item)
{
    int level = 0;
    for (const QTreeWidgetItem* p = Item->parent(); p; p = p->parent())
        ++level;
    return level;
}

// isHidden tells only of the item's own flag, and hiding a parent leaves the flags of its children
// alone, so the whole chain upwards is asked. A collapsed parent does not count as hidden.
bool CompareItemShown(const QTreeWidgetItem* Item)
{
    for (const QTreeWidgetItem* p = Item; p; p = p->parent())
        if (p->isHidden()) return false;
    return true;
}

QFont CompareStyledFont(QFont Font, const TCompareStateStyle& Style)
{
    Font.setBold(Style.Bold);
    Font.setItalic(Style.Italic);
    return Font;
}

// The odd rows of a view of uniform rows, counted from the first row.
bool CompareOddRow(const QTreeView& View, const QRect& Rect)
{
    // The rectangle is in viewport coordinates, so the scroll position is added to get the place
    // in the whole list. This needs a scroll bar that counts pixels, which TCompareTreeList sets.
    // A row at top 10 with the list scrolled by 50 gives 60 / 20 = 3, an odd row.
    const int offset = View.verticalScrollBar() ? View.verticalScrollBar()->value() : 0;
    return ((Rect.top() + offset) / CompareRowHeight) % 2 == 1;
}

// The record view leaves the drawing to the tree list; this only chooses
// the value columns' fonts and colours and the row backgrounds.
class TCompareRecordDelegate final : public QStyledItemDelegate {
public:
    explicit TCompareRecordDelegate(QTreeWidget& View) : QStyledItemDelegate(&View), FView(View) {}
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), CompareRowHeight};
    }

protected:
    // The base fills the option from the item first; background, font and colours are then
    // replaced, so the order of the two parts matters.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        const QTreeWidgetItem* item = FView.itemFromIndex(Index);
        const auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(
            item ? AsQuarvo(QuarvoItemObject(item)) : nullptr);
        const bool selected = Option->state & QStyle::State_Selected;
        Option->backgroundBrush = selected                             ? CompareBackgroundSelected
                                  : CompareOddRow(FView, Option->rect) ? CompareBackgroundOdd
                                                                       : QColor(Qt::white);
        // The flag is dropped once its answer has gone into the background brush; left set, the
        // style would paint its own highlight over the colour chosen above.
        Option->state &= ~QStyle::State_Selected;
        TCompareStateStyle style;
        style.Color = Qt::black;
        // Column 1 holds the destination's value and column 2 the source's, each coloured by its
        // own side's state. Column 0, and a row without a record value, stay black.
        if (value && Index.column() == 1) style = CompareRecordValueStyle(value->DestinationCompareState());
        if (value && Index.column() == 2) style = CompareRecordValueStyle(value->SourceCompareState());
        Option->font = CompareStyledFont(Option->font, style);
        Option->palette.setColor(QPalette::Text, style.Color);
        // Both text roles get the same colour, so the result does not depend on which of them the
        // style reads.
        Option->palette.setColor(QPalette::HighlightedText, style.Color);
    }

private:
    QTreeWidget& FView;
};

// The panel both views show: the header and the tools above the tree list.
void BuildCompareViewPanel(QWidget& View, QWidget*& Panel, TCompareHeader*& Header, TCompareTools*& Tools,
                           TCompareTreeList*& Tree)
{
    // Panel, Header, Tools and Tree are handed back through the references but belong to their Qt
    // parents under View; the callers must not delete them.
    auto* outer = new QVBoxLayout(&View);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel = new QWidget(&View);
    outer->addWidget(Panel);
    auto* layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Header = new TCompareHeader(Panel);
    Tools = new TCompareTools(Panel);
    Tree = new TCompareTreeList(Panel);
    Tree->setObjectName(QStringLiteral("FTreeList"));
    layout->addWidget(Header);
    layout->addWidget(Tools);
    // The stretch gives the tree list all the height that is left over by the two tool panels,
    // which have a fixed height.
    layout->addWidget(Tree, 1);
}

// A tool by its tag, in the header or in the tools.
TQuarvoSpeedButton* CompareToolButton(const TCompareHeader* Header, const TCompareTools* Tools, int Tag)
{
    // Asking the header first is unambiguous because the two panels use separate tags. A tag that
    // neither knows gives null, so callers test the result.
    TQuarvoSpeedButton* b = Header->Button(Tag);
    return b ? b : Tools->Button(Tag);
}

// An empty text stands both for a missing button and for a button without a hint; GetToolHint
// takes either as the sign to ask the other panel.
QString CompareToolHint(const TCompareToolPanel* Panel, int Tag)
{
    TQuarvoSpeedButton* b = Panel ? Panel->Button(Tag) : nullptr;
    return b ? b->toolTip() : QString();
}

}  // namespace

// ---- Styles ------------------------------------------------------------------------------------------

TCompareStateStyle CompareStateStyle(TClassCompareState State)
{
    const QColor red(0xFF, 0, 0);
    // The values are colour, bold, italic and image. Red marks a difference within an object
    // present on both sides, bold that it lies in the object's own properties: a node whose
    // children alone differ is red but not bold. Italic marks what is missing on that side.
    switch (State) {
    case ccmpst_SameClass: return {QColor(0, 0x80, 0), false, false, PR_Equal};
    case ccmpst_SameClassChildsDifferent: return {red, false, false, PR_NotEqualRed};
    case ccmpst_SameClassPropsDifferent: return {red, true, false, PR_NotEqualRed};
    case ccmpst_NewClass: return {QColor(0, 0, 0x80), true, false, PR_Close};
    case ccmpst_NewChildClass: return {QColor(0x51, 0x51, 0xFF), false, false, PR_RectangleBlue};
    case ccmpst_MissingClass: return {CompareSilver, true, true, PR_PlusBlue};
    case ccmpst_MissingChildClass: return {CompareSilver, false, true, PR_RectangleBlue};
    case ccmpst_DifferentItemsOrder: return {red, false, false, PR_CompareDiffOrder};
    case ccmpst_Unknown: break;
    }
    // Image -1 means no image. The painting code tests for image >= 0 before it asks the image
    // list.
    return {QColor(Qt::black), false, false, -1};
}

TCompareStateStyle CompareRecordValueStyle(TClassCompareState State)
{
    // Record values use four of the states; the child and order states have no meaning for a
    // single value here and come out black without an image.
    switch (State) {
    case ccmpst_SameClass:
    case ccmpst_SameClassPropsDifferent:
    case ccmpst_NewClass:
    case ccmpst_MissingClass: return CompareStateStyle(State);
    default: return {QColor(Qt::black), false, false, -1};
    }
}

// The object's own compare info comes first, then the state kept by a compare element. An object
// with neither, like null, is ccmpst_Unknown, which is drawn black and has no image.
TClassCompareState CompareLeftState(const TY_Quarvo* Object)
{
    if (!Object) return ccmpst_Unknown;
    if (Object->Compare_HasCompareInfo()) return Object->Compare_GetCompareState();
    if (const TYClass_QuarvoCompareElement* e = CompareElementOf(Object)) return e->DestinationCompareState();
    return ccmpst_Unknown;
}

// The counterpart of CompareLeftState, with the same order of choices, reading the compared
// class's state or the element's source state. Keep both in step, or the two halves of a row would
// speak of different things.
TClassCompareState CompareRightState(const TY_Quarvo* Object)
{
    if (!Object) return ccmpst_Unknown;
    if (Object->Compare_HasCompareInfo()) return Object->Compare_GetCompareClassCompareState();
    if (const TYClass_QuarvoCompareElement* e = CompareElementOf(Object)) return e->SourceCompareState();
    return ccmpst_Unknown;
}

// ---- Tool panels -------------------------------------------------------------------------------------

TCompareToolPanel::TCompareToolPanel(QWidget* Parent) : TQuarvoPanel(Parent)
{
    SetPanelStyle(yps_SingleWithoutBottom);
    setFixedHeight(30);
    // Arrange casts the panel's layout to QHBoxLayout without a test, so the layout set here has
    // to remain of that type.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The caption is not placed here; Arrange puts it into the layout, first when a tool is added.
    FCaption = new QLabel(this);
    FCaption->setContentsMargins(5, 8, 0, 10);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
}

TQuarvoSpeedButton* TCompareToolPanel::AddTool(int Tag, bool RightAligned, int Glyph, quint32 HintResID,
                                               int GroupIndex)
{
    // The tag is the button's identity from here on: Button returns the first match, so a tag used
    // twice in one panel would hide the second button from every lookup.
    auto* b = new TQuarvoSpeedButton(this);
    b->QuarvoSetup(0, 0, nullptr, Glyph, HintResID, Tag, GroupIndex);
    b->setAutoRaise(true);
    // Arrange reads the side back from this property, by the same name, to sort the buttons into
    // the left and the right group.
    b->setProperty("CompareRightAligned", RightAligned);
    if (RightAligned)
        b->AlignMargins(0, 3, 5, 3);
    else
        b->AlignMargins(5, 3, 0, 3);
    // OnToolClick is looked up at the moment of the click, so the views can set it after the
    // constructors have added their tools.
    connect(b, &QToolButton::clicked, this, [this, b] {
        if (OnToolClick) OnToolClick(b);
    });
    FButtons.push_back(b);
    FOrder << Tag;
    Arrange();
    return b;
}

TQuarvoSpeedButton* TCompareToolPanel::Button(int Tag) const
{
    for (TQuarvoSpeedButton* b : FButtons)
        if (b->Tag == Tag) return b;
    return nullptr;
}

void TCompareToolPanel::ShowTools(const QList<int>& Tags)
{
    // The same list goes to the header and to the tools, so it usually holds tags this panel has
    // no button for. They do no harm here: nothing matches them, and Arrange skips a tag without a
    // button.
    for (TQuarvoSpeedButton* b : FButtons)
        b->setVisible(Tags.contains(b->Tag));
    // The buttons stand in the order of the tags given.
    FOrder = Tags;
    // Tags not asked for go to the end, so their hidden buttons keep a place in the layout and a
    // later call can show them again.
    for (TQuarvoSpeedButton* b : FButtons)
        if (!FOrder.contains(b->Tag)) FOrder << b->Tag;
    Arrange();
}

void TCompareToolPanel::Arrange()
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    // The row is built anew each time. Deleting what takeAt returns frees only the layout's items;
    // the buttons and the caption belong to the panel and are added again below.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    const auto aligned = [this](bool Right) {
        QList<TQuarvoSpeedButton*> list;
        for (int tag : FOrder)
            if (TQuarvoSpeedButton* b = Button(tag);
                b && b->property("CompareRightAligned").toBool() == Right)
                list << b;
        return list;
    };
    for (TQuarvoSpeedButton* b : aligned(false)) {
        layout->addSpacing(5);
        layout->addWidget(b);
        // Tag 7 stands five pixels right of tag 6.
        if (b->Tag == 6) layout->addSpacing(5);
    }
    // The caption takes the stretch, which pushes the left group and the right group to their
    // edges.
    layout->addWidget(FCaption, 1);
    const QList<TQuarvoSpeedButton*> right = aligned(true);
    // Right-aligned buttons are placed from the right edge: the first stands rightmost.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        // With the tags 1, 2, 3, 6, 7, 5, 4, 8 the tools' right group is 5, 4, 8 and the appended,
        // hidden 10. Walked backwards it is laid out as 10, 8, 4, 5, so tool 5 ends at the right
        // edge.
        layout->addWidget(*it);
        layout->addSpacing(5);
    }
}

TCompareHeader::TCompareHeader(QWidget* Parent) : TCompareToolPanel(Parent)
{
    FHeaderCaption = Caption();
    FBackButton = AddTool(1, true, GlyphI_PropUp, 7959, 0);
    // Tools 2 and 3 share group index 1, while the back button has 0: they are the two choices of
    // one display setting. They get glyph -1 because their icons come from the property images
    // below.
    FAllButton = AddTool(2, true, -1, 1347, 1);
    FDiffsButton = AddTool(3, true, -1, 1348, 1);
    FAllButton->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(PR_CompareAllElements));
    FDiffsButton->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(PR_CompareAllDiffs));
    // Showing everything is the starting choice. The record view switches to the differences each
    // time it is given a record.
    FAllButton->setChecked(true);
}

TCompareTools::TCompareTools(QWidget* Parent) : TCompareToolPanel(Parent)
{
    FToolsCaption = Caption();
    FToolsCaption->setAlignment(Qt::AlignCenter);
    FUpdateSelectedButton = AddTool(4, true, GlyphI_Maximize, 1352, 0);
    FUpdateAllButton = AddTool(5, true, GlyphI_NavigateLeft, 1353, 0);
    FDeleteSelectedButton = AddTool(6, false, GlyphI_PropClose, 1354, 0);
    FDeleteAllButton = AddTool(7, false, GlyphI_PropClose2, 1361, 0);
    FUpdateAssignButton = AddTool(8, true, GlyphI_AssignRecord, 1318, 0);
    FDeleteDestButton = AddTool(9, false, GlyphI_DeleteRecord, 6177, 0);
    FAddDestButton = AddTool(10, true, GlyphI_AddRecord, 6176, 0);
    // Nothing is shown yet, so no tool has anything to work on; the views' SetToolStates enables
    // them from the compare states.
    for (TQuarvoSpeedButton* b : Buttons())
        b->setEnabled(false);
}

// ---- Tree list ---------------------------------------------------------------------------------------

TCompareTreeList::TCompareTreeList(QWidget* Parent) : TQuarvoCxTreeList(Parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformRowHeights(true);
    // CompareOddRow adds the scroll bar's value to a pixel position, so scrolling by whole items
    // would give wrong stripes.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    // The class view sets its column widths itself in AlignColumns, which a stretching last column
    // would override; the record view turns the stretching on again.
    header()->setStretchLastSection(false);
}

void TCompareTreeList::mousePressEvent(QMouseEvent* Event)
{
    // startDrag is given no position, so the column is noted at the press, before the base handler
    // sees the event. It is -1 when the press lies beyond the last column.
    PressedColumn = columnAt(Event->position().toPoint().x());
    TQuarvoCxTreeList::mousePressEvent(Event);
}

void TCompareTreeList::startDrag(Qt::DropActions Actions)
{
    Q_UNUSED(Actions);
    // The view decides whether the pressed column may be dragged; without a callback no drag
    // starts at all.
    if (!CanStartDrag || !CanStartDrag(PressedColumn)) return;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(CompareDragMime), QByteArray());
    drag->setMimeData(mime);
    // exec returns only when the drag has ended, so a drop on this list, with the tool it runs,
    // happens inside this call. The base method is not called, which keeps Qt from moving items
    // itself.
    drag->exec(Qt::CopyAction);
}

void TCompareTreeList::dragEnterEvent(QDragEnterEvent* Event)
{
    // Only a drag begun in this very list is let in, so two open views cannot drop onto each
    // other. Whether the cell under the mouse takes the drop is asked on every move.
    if (Event->source() == this && Event->mimeData()->hasFormat(QString::fromLatin1(CompareDragMime)))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TCompareTreeList::dragMoveEvent(QDragMoveEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    // Asked again for each position, since the answer depends on both the row and the column under
    // the mouse.
    if (Event->source() == this && CanDrop && CanDrop(itemAt(at), columnAt(at.x())))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TCompareTreeList::dropEvent(QDropEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    QTreeWidgetItem* item = itemAt(at);
    const int column = columnAt(at.x());
    // The target is tested once more because the drop is what changes data; an event refused here
    // leaves everything as it was.
    if (Event->source() != this || !CanDrop || !CanDrop(item, column)) {
        Event->ignore();
        return;
    }
    Event->acceptProposedAction();
    // Called last: the handler runs a tool that may change the tree, and item is not touched
    // afterwards.
    if (Drop) Drop(item, column);
}

// ---- Delegate ----------------------------------------------------------------------------------------

TCompareViewDelegate::TCompareViewDelegate(TQuarvoClassCompareView& View)
    : QStyledItemDelegate(&View), FView(View)
{
}

QSize TCompareViewDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), CompareRowHeight};
}

// Draws the cells itself: column 0 the left object, column 1 the symbol of the difference, column
// 2 the right object. An item without an object is left to the standard drawing.
void TCompareViewDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                 const QModelIndex& Index) const
{
    QTreeWidgetItem* item = FView.TreeList()->itemFromIndex(Index);
    TY_Quarvo* object = item ? TQuarvoClassCompareView::NodeObject(item) : nullptr;
    if (!object) {
        QStyledItemDelegate::paint(Painter, Option, Index);
        return;
    }
    const QRect rect = Option.rect;
    QColor background = Qt::white;
    // The later line wins: the colour of a compare object covers the selection, and the selection
    // covers the stripe.
    if (CompareOddRow(*FView.TreeList(), rect)) background = CompareBackgroundOdd;
    if (Option.state & QStyle::State_Selected) background = CompareBackgroundSelected;
    if (QuarvoCast<TYClass_QuarvoCompareObject>(object)) background = CompareBackgroundObject;
    Painter->save();
    Painter->fillRect(rect, background);
    const bool simpleRoot = FView.IsSimpleRootNode(item);
    const auto text = [&](const QString& Text, TClassCompareState State, int Left, qint32 Image) {
        TCompareStateStyle style = CompareStateStyle(State);
        // The simple root serves as a heading, so its text is plain black whatever its state says;
        // its class image is still drawn.
        if (simpleRoot) style = {QColor(Qt::black), false, false, -1};
        if (Image >= 0)
            Painter->drawPixmap(Left + 4, rect.top() + 2, QuarvoImages(qil_PropertiesMasked).Pixmap(Image));
        Painter->setFont(CompareStyledFont(Option.font, style));
        Painter->setPen(style.Color);
        // The image stands 4 pixels and the text 24 pixels from Left, and the width is cut by the
        // same amount. In a cell from 100 to 299 a node on level 2 has Left 138, its text starts
        // at 162 and may be 137 wide.
        const QRect textRect(Left + 24, rect.top() + 2, rect.right() - Left - 24, rect.height() - 2);
        Painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          Option.fontMetrics.elidedText(Text, Qt::ElideRight, textRect.width()));
    };
    switch (Index.column()) {
    case 0:
        // No indent is added here: the tree view has already moved the rectangle of the tree
        // column in by the node's level.
        text(object->GetUserClassName(), CompareLeftState(object), rect.left(), object->GetImageIndex());
        break;
    case 1: {
        Painter->setPen(CompareSilver);
        Painter->drawLine(rect.topLeft(), rect.bottomLeft());
        // The symbol invites a click that shows details. A compare element may have it in any
        // state with an image; other objects must say that they have details to show.
        const bool shows = CompareElementOf(object) || object->Compare_CanShowDifferenceDetails();
        const qint32 image = CompareStateStyle(CompareLeftState(object)).Image;
        if (shows && !simpleRoot && image >= 0)
            Painter->drawPixmap(rect.center().x() - 12 + 4, rect.top() + 2,
                                QuarvoImages(qil_PropertiesMasked).Pixmap(image));
        break;
    }
    default: {
        Painter->setPen(CompareSilver);
        Painter->drawLine(rect.topLeft(), rect.bottomLeft());
        TY_Quarvo* shown = object;
        // The right side shows the compared class where there is one. Otherwise it repeats the
        // object's own name and image, and only the state tells the two sides apart.
        if (object->Compare_HasCompareClassCompareInfo() && object->Compare_CompareInfo()->CompareClass)
            shown = object->Compare_CompareInfo()->CompareClass;
        text(shown->GetUserClassName(), CompareRightState(object),
             rect.left() + CompareIndentPerLevel * CompareTreeLevel(item), shown->GetImageIndex());
        break;
    }
    }
    Painter->restore();
}

// ---- Class view --------------------------------------------------------------------------------------

TQuarvoClassCompareView::TQuarvoClassCompareView(QWidget* Owner) : TQuarvoPanel(Owner)
{
    setObjectName(QStringLiteral("TQuarvoClassCompareView"));
    BuildCompareViewPanel(*this, FTreeListPanel, FCompareHeader, FCompareTools, FTreeList);
    FCompareHeader->hide();
    FCompareTools->hide();
    // A QTreeWidget starts with one column; setting 0 first makes the three added here the only
    // ones, so their indexes 0, 1 and 2 hold throughout the view.
    FTreeList->setColumnCount(0);
    FTreeList->AddColumn(1342, 100);
    FTreeList->AddColumn(1201, 30);
    FTreeList->AddColumn(1342, 100);
    FTreeList->setItemDelegate(new TCompareViewDelegate(*this));
    FTreeListHandler = std::make_unique<TYE_DevExTreeViewHandler>(FTreeList);
    // Dragging is off until SetDragDropSupport turns it on, although the tree list's constructor
    // enables it.
    FTreeList->setDragEnabled(false);
    FTreeList->installEventFilter(this);
    for (TCompareToolPanel* panel :
         {static_cast<TCompareToolPanel*>(FCompareHeader), static_cast<TCompareToolPanel*>(FCompareTools)})
        panel->OnToolClick = [this](TQuarvoSpeedButton* Button) { ToolClick(Button->Tag); };
    FTreeList->CanStartDrag = [this](int Column) { return CanStartDrag(Column); };
    FTreeList->CanDrop = [this](QTreeWidgetItem* Item, int Column) { return CanDropOn(Item, Column); };
    FTreeList->Drop = [this](QTreeWidgetItem* Item, int Column) { DropOn(Item, Column); };
    connect(FTreeList, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The tools are brought up to date before the owner hears of the selection, so its handler
        // can already ask ToolEnabled.
        SetToolStates();
        if (OnSelectionChanged) OnSelectionChanged();
    });
    connect(FTreeList, &QTreeWidget::itemExpanded, this, [this] { SetToolStates(); });
    connect(FTreeList, &QTreeWidget::itemCollapsed, this, [this] { SetToolStates(); });
    connect(FTreeList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item, int Column) {
        // The middle column holds the difference symbol, which works like a button. CanShowDetails
        // also demands that the clicked row is the only one selected.
        if (Column == 1 && CanShowDetails(Item) && OnShowDetails) OnShowDetails(NodeObject(Item));
    });
    connect(FTreeList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item, int) {
        // Only leaves open their details by a double click, since on a node with children it
        // already expands or collapses.
        if (Item->childCount() == 0 && CanShowDetails(Item) && OnShowDetails) OnShowDetails(NodeObject(Item));
    });
}

// The owner lets go of the shown tree (ClearClassConnection) before it frees
// the tree or the view: the view cannot know whether the objects still live.
TQuarvoClassCompareView::~TQuarvoClassCompareView() = default;

TY_Quarvo* TQuarvoClassCompareView::NodeObject(const QTreeWidgetItem* Item)
{
    return Item ? AsQuarvo(QuarvoItemObject(Item)) : nullptr;
}

bool TQuarvoClassCompareView::IsSimpleRootNode(const QTreeWidgetItem* Item) const
{
    // Only the first top-level item can be the simple root, and only while DrawSimpleRootNode is
    // set.
    return DrawSimpleRootNode && Item && Item == FTreeList->topLevelItem(0);
}

// Lists the items in tree order, parents before their children. GetSyncClasses depends on this
// order to find the top of a subtree first.
QList<QTreeWidgetItem*> TQuarvoClassCompareView::Nodes(bool VisibleOnly) const
{
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(FTreeList); *it; ++it)
        if (!VisibleOnly || CompareItemShown(*it)) nodes << *it;
    return nodes;
}

void TQuarvoClassCompareView::InitClassConnection(TY_Quarvo* Object)
{
    // A tree shown before lets go of its nodes first.
    if (FCompareClass && FCompareClass != Object &&
        FCompareClass->TreeViewUI_Handler() == FTreeListHandler.get())
        FCompareClass->TreeViewUI_ClearConnection();
    // Rows are removed only after the old tree has let go of its connection, and before the new
    // object adds its own.
    FTreeList->clear();
    FCompareClass = Object;
    if (Object) {
        BeginUpdate();
        Object->TreeViewUI_AddRootClassTree(FTreeListHandler.get());
        // The views filter and collect over the whole tree: every node is
        // made now, not when it is first expanded.
        QList<QTreeWidgetItem*> open;
        for (int i = 0; i < FTreeList->topLevelItemCount(); ++i)
            open << FTreeList->topLevelItem(i);
        while (!open.isEmpty()) {
            QTreeWidgetItem* item = open.takeFirst();
            TY_Quarvo* object = NodeObject(item);
            // Children are made only where none exist yet. The loop below counts again afterwards,
            // so nodes just created join the queue and have their own children made in turn.
            if (item->childCount() == 0 && object && object->TreeViewUI_NodeHasChildren())
                object->TreeViewUI_CreateChildNodes();
            for (int i = 0; i < item->childCount(); ++i)
                open << item->child(i);
        }
        EndUpdate();
        FTreeList->expandAll();
    }
    // Also runs for a null Object, where it turns the tools off.
    SetToolStates();
}

void TQuarvoClassCompareView::ClearClassConnection()
{
    // Calls into the shown object, so this has to run before the object is freed. The handler is
    // compared first, because the object may meanwhile be connected to another view, whose rows
    // must stay.
    if (FCompareClass && FCompareClass->TreeViewUI_Handler() == FTreeListHandler.get())
        FCompareClass->TreeViewUI_ClearConnection();
    FTreeList->clear();
    FCompareClass = nullptr;
    SetToolStates();
}

void TQuarvoClassCompareView::BeginUpdate()
{
    FTreeListHandler->BeginUpdate();
}

void TQuarvoClassCompareView::EndUpdate()
{
    FTreeListHandler->EndUpdate();
}

void TQuarvoClassCompareView::Expand()
{
    FTreeList->expandAll();
}

void TQuarvoClassCompareView::Collapse()
{
    FTreeList->collapseAll();
}

void TQuarvoClassCompareView::Clear()
{
    // Removes the rows only; FCompareClass and the object's connection stay as they are, unlike in
    // ClearClassConnection.
    FTreeList->clear();
}

TY_Quarvo* TQuarvoClassCompareView::GetSelectedObjectClass(const TY_ClassInfo& Class) const
{
    const QList<QTreeWidgetItem*> selected = FTreeList->selectedItems();
    // Gives an object only when exactly one row is selected and it is of the asked class; none,
    // several or another class give null.
    if (selected.size() != 1) return nullptr;
    TY_Quarvo* object = NodeObject(selected.first());
    return object && object->IsClassType(Class) ? object : nullptr;
}

// The one search behind tool states and actions. Types narrows it to the selected rows or stops it
// at the first hit, and Collection may be null when only the yes or no counts.
bool TQuarvoClassCompareView::GetSyncClasses(QList<TY_Quarvo*>* Collection, TCollectItemTypes Types,
                                             TClassCompareStates States)
{
    const bool selectedOnly = Types & CollectItems({Colit_Selected});
    const bool firstOnly = Types & CollectItems({Colit_ToolState});
    QList<TY_Quarvo*> found;
    bool result = false;
    for (QTreeWidgetItem* item : Nodes(VisibleItemsOnly)) {
        TY_Quarvo* object = NodeObject(item);
        if (!object || (selectedOnly && !item->isSelected())) continue;
        bool qualifies = false;
        if (object->Compare_HasCompareInfo()) {
            // A subtree is collected once, by its top.
            qualifies = HasCompareState(States, object->Compare_GetCompareState()) &&
                        std::none_of(found.begin(), found.end(),
                                     [object](const TY_Quarvo* f) { return object->HasClassAsParent(f); });
        } else if (const TYClass_QuarvoCompareElement* e = CompareElementOf(object)) {
            // Compare elements are taken one by one, with no look at their parents: a qualifying
            // parent and its qualifying child are both collected, because each element carries its
            // own action.
            qualifies = HasCompareState(States, e->DestinationCompareState());
        }
        if (!qualifies) continue;
        result = true;
        found << object;
        if (Collection) Collection->append(object);
        // A tool's state needs to know only whether there is any match, so the search ends with
        // the first.
        if (firstOnly) break;
    }
    return result;
}

void TQuarvoClassCompareView::GetSyncClasses(std::vector<TY_Quarvo*>& Target, bool SelectedOnly,
                                             const QList<TClassCompareState>& States)
{
    TClassCompareStates set = 0;
    for (TClassCompareState s : States)
        set |= CompareStates({s});
    QList<TY_Quarvo*> found;
    // The matches are gathered in a list of their own and then appended, so whatever Target
    // already holds is kept.
    GetSyncClasses(&found, SelectedOnly ? CollectItems({Colit_Selected}) : 0, set);
    Target.insert(Target.end(), found.begin(), found.end());
}

void TQuarvoClassCompareView::CheckDisplayOption()
{
    // Says whether a state belongs to the chosen display. ccmpstd_AllDiffs lets everything but
    // ccmpst_SameClass through, ccmpst_Unknown included, while the two narrower displays take only
    // the states they list.
    const auto passes = [this](TClassCompareState State) {
        switch (FClassCompareDisplay) {
        case ccmpstd_All: return true;
        case ccmpstd_AllDiffs: return State != ccmpst_SameClass;
        case ccmpstd_Diffs:
            return HasCompareState(
                CompareStates({ccmpst_SameClassChildsDifferent, ccmpst_SameClassPropsDifferent,
                               ccmpst_DifferentItemsOrder}),
                State);
        case ccmpstd_New:
            return HasCompareState(CompareStates({ccmpst_NewClass, ccmpst_NewChildClass, ccmpst_MissingClass,
                                                  ccmpst_MissingChildClass}),
                                   State);
        }
        return true;
    };
    // Hidden rows must be in the list as well: the next loop also shows again what an earlier
    // display had hidden.
    const QList<QTreeWidgetItem*> all = Nodes(false);
    for (QTreeWidgetItem* item : all)
        item->setHidden(item->childCount() == 0 && !passes(CompareLeftState(NodeObject(item))));
    if (FClassCompareDisplay != ccmpstd_All) {
        // Parents come before their children in the list, so one pass may hide a node after its
        // parent was looked at. In a chain A, B, C of equal nodes C is hidden as a leaf, the first
        // pass hides B, the second A, and the third finds nothing and ends the loop.
        for (bool hid = true; hid;) {
            hid = false;
            for (QTreeWidgetItem* item : all) {
                if (item->isHidden() || item->childCount() == 0) continue;
                bool visibleChild = false;
                for (int i = 0; i < item->childCount() && !visibleChild; ++i)
                    visibleChild = !item->child(i)->isHidden();
                // A node that passes by its own state stays, even when all its children are
                // hidden.
                if (!visibleChild && !passes(CompareLeftState(NodeObject(item)))) {
                    item->setHidden(true);
                    hid = true;
                }
            }
        }
    }
    // A hidden row could otherwise stay selected. The two calls below are made outright because
    // clearing an empty selection sends no signal, while the set of visible rows may have changed.
    FTreeList->clearSelection();
    SetToolStates();
    if (OnSelectionChanged) OnSelectionChanged();
}

void TQuarvoClassCompareView::SetClassCompareDisplay(TClassCompareDisplay Display)
{
    FClassCompareDisplay = Display;
    // Only these two displays have a button; the others leave the buttons as they stand.
    if (Display == ccmpstd_All) FCompareHeader->FAllButton->setChecked(true);
    if (Display == ccmpstd_AllDiffs) FCompareHeader->FDiffsButton->setChecked(true);
    CheckDisplayOption();
}

void TQuarvoClassCompareView::SetToolsVisibility(const QList<int>& Tags)
{
    FCompareHeader->ShowTools(Tags);
    FCompareTools->ShowTools(Tags);
}

bool TQuarvoClassCompareView::ToolEnabled(int Tag) const
{
    TQuarvoSpeedButton* b = CompareToolButton(FCompareHeader, FCompareTools, Tag);
    return b && b->isEnabled();
}

void TQuarvoClassCompareView::SetToolHint(int Tag, const QString& Text)
{
    TQuarvoSpeedButton* b = CompareToolButton(FCompareHeader, FCompareTools, Tag);
    if (b) b->setToolTip(Text);
}

QString TQuarvoClassCompareView::GetToolHint(int Tag) const
{
    const QString hint = CompareToolHint(FCompareHeader, Tag);
    return hint.isEmpty() ? CompareToolHint(FCompareTools, Tag) : hint;
}

void TQuarvoClassCompareView::SetToolGlyph(int Tag, int GlyphIndex)
{
    TQuarvoSpeedButton* b = CompareToolButton(FCompareHeader, FCompareTools, Tag);
    if (b) b->setIcon(QuarvoGlyphPairIcon(GlyphIndex));
}

void TQuarvoClassCompareView::SetToolCaption(TClassCompareState State, const QString& Text)
{
    QLabel* label = FCompareTools->FToolsCaption;
    label->setText(Text);
    QPalette palette = label->palette();
    // ccmpst_SameClass is written in green and every other state, ccmpst_Unknown among them, in
    // red. A label takes its text colour from the WindowText role.
    palette.setColor(QPalette::WindowText,
                     State == ccmpst_SameClass ? QColor(0, 0x80, 0) : QColor(0xFF, 0, 0));
    label->setPalette(palette);
}

void TQuarvoClassCompareView::SetToolStates()
{
    // Passes no list and asks for the first match only, which matters because this runs at every
    // change of the selection.
    const auto any = [this](bool Selected, TClassCompareStates States) {
        TCollectItemTypes types = CollectItems({Colit_ToolState});
        if (Selected) types |= CollectItems({Colit_Selected});
        return GetSyncClasses(nullptr, types, States);
    };
    const TClassCompareStates takeOver =
        CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_MissingClass, ccmpst_DifferentItemsOrder});
    const TClassCompareStates onlyDestination = CompareStates({ccmpst_NewClass});
    const auto enable = [this](int Tag, bool On) {
        if (TQuarvoSpeedButton* b = FCompareTools->Button(Tag)) b->setEnabled(On);
    };
    // Tools 4 and 6 look at the selected rows, 5 and 7 at all rows the search covers; 4 and 5
    // bring something over from the source, 6 and 7 delete what only the destination has.
    enable(4, any(true, takeOver));
    enable(5, any(false, takeOver));
    enable(6, any(true, onlyDestination));
    enable(7, any(false, onlyDestination));
    enable(8,
           any(false, CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_NewClass, ccmpst_MissingClass})));
    // Without a shown tree there is nothing to delete or add.
    enable(9, FCompareClass != nullptr);
    enable(10, FCompareClass != nullptr);
    // Comes after the last button, so a listener finds the states complete.
    if (OnToolStateChanged) OnToolStateChanged();
}

void TQuarvoClassCompareView::SetActions(int Tag)
{
    // Every element is reset first, hidden ones too, so that marks left by an earlier tool are not
    // carried out together with the new ones.
    for (QTreeWidgetItem* item : Nodes(false))
        if (TYClass_QuarvoCompareElement* e = CompareElementOf(NodeObject(item)))
            e->SetElementAction(CmpElAction_Nothing);
    TClassCompareStates states = CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_MissingClass});
    if (Tag == 6 || Tag == 7) states = CompareStates({ccmpst_NewClass});
    if (Tag == 8)
        states = CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_NewClass, ccmpst_MissingClass});
    QList<TY_Quarvo*> collected;
    GetSyncClasses(&collected, Tag == 4 || Tag == 6 ? CollectItems({Colit_Selected}) : 0, states);
    for (TY_Quarvo* object : collected) {
        TYClass_QuarvoCompareElement* e = CompareElementOf(object);
        // Objects with their own compare info are collected too but hold no element action, so
        // there is nothing to set on them here.
        if (!e) continue;
        if (Tag == 4 || Tag == 5) e->SetElementAction(CmpElAction_Source2Dest);
        if (Tag == 6 || Tag == 7) e->SetElementAction(CmpElAction_DeleteDest);
        // Tool 8 makes the destination like the source in one go: what only the destination has is
        // deleted, and what differs or is missing there is taken from the source.
        if (Tag == 8)
            e->SetElementAction(e->DestinationCompareState() == ccmpst_NewClass ? CmpElAction_DeleteDest
                                                                                : CmpElAction_Source2Dest);
    }
}

void TQuarvoClassCompareView::ToolClick(int Tag)
{
    if (Tag == 2) SetClassCompareDisplay(ccmpstd_All);
    if (Tag == 3) SetClassCompareDisplay(ccmpstd_AllDiffs);
    if (Tag >= 4 && Tag <= 8) {
        // The actions have to be set before OnExecuteUpdate, whose receiver finds them on the
        // elements. The states are worked out afterwards because the update may have changed the
        // comparison.
        SetActions(Tag);
        if (OnExecuteUpdate) OnExecuteUpdate(this, Tag);
        SetToolStates();
    }
    // Told of every tag, after the view's own work. Tools 1, 9 and 10 do nothing else in this
    // view, so their whole effect lies with the owner.
    if (OnToolClick) OnToolClick(this, Tag);
}

QString TQuarvoClassCompareView::LeftCaption() const
{
    return FLeftCaption;
}

QString TQuarvoClassCompareView::RightCaption() const
{
    return FRightCaption;
}

void TQuarvoClassCompareView::SetLeftCaption(const QString& Caption)
{
    FLeftCaption = Caption;
    FTreeList->ChangeColumnName(0, Caption);
}

void TQuarvoClassCompareView::SetRightCaption(const QString& Caption)
{
    FRightCaption = Caption;
    FTreeList->ChangeColumnName(2, Caption);
}

void TQuarvoClassCompareView::SetShowHeaderPanel(bool Value)
{
    FCompareHeader->setVisible(Value);
}

void TQuarvoClassCompareView::SetShowToolsPanel(bool Value)
{
    FCompareTools->setVisible(Value);
}

QString TQuarvoClassCompareView::HeaderCaption() const
{
    return FCompareHeader->FHeaderCaption->text();
}

void TQuarvoClassCompareView::SetHeaderCaption(const QString& Text)
{
    FCompareHeader->FHeaderCaption->setText(Text);
}

void TQuarvoClassCompareView::SetDragDropSupport(bool Value)
{
    FSupportsDragDrop = Value;
    // Governs the start of a drag; the flag above is what DropTool asks before it accepts a
    // target.
    FTreeList->setDragEnabled(Value);
}

bool TQuarvoClassCompareView::CanShowDetails(QTreeWidgetItem* Item) const
{
    // Details are shown for one row at a time, so the item has to be the whole selection, and
    // somebody has to be listening.
    if (!OnShowDetails || !Item || FTreeList->selectedItems() != QList<QTreeWidgetItem*>{Item}) return false;
    TY_Quarvo* object = NodeObject(Item);
    if (!object) return false;
    if (const TYClass_QuarvoCompareElement* e = CompareElementOf(object))
        return !IsSimpleRootNode(Item) && e->DestinationCompareState() != ccmpst_Unknown;
    return object->Compare_CanShowDifferenceDetails();
}

int TQuarvoClassCompareView::DropTool(QTreeWidgetItem* Item, int Column) const
{
    // Returns the tag of the tool a drop stands for, or 0 when the drop is refused. Only column 0,
    // the destination's side, takes drops.
    if (!FSupportsDragDrop || !Item || Column != 0) return 0;
    // The target must be the one selected row: a drop means carrying a row across to its own other
    // side, not onto a different node.
    if (FTreeList->selectedItems() != QList<QTreeWidgetItem*>{Item}) return 0;
    TY_Quarvo* object = NodeObject(Item);
    const TYClass_QuarvoCompareElement* e = CompareElementOf(object);
    if (!e) return 0;
    switch (e->DestinationCompareState()) {
    case ccmpst_SameClassPropsDifferent:
    // At the shown root the drop covers the whole tree and becomes tool 8; a missing or changed
    // node below it becomes tool 4, which works on the selection, and that is this row.
    case ccmpst_MissingClass: return object == FCompareClass ? 8 : 4;
    case ccmpst_NewClass: return object == FCompareClass ? 8 : 6;
    default: return 0;
    }
}

bool TQuarvoClassCompareView::CanDropOn(QTreeWidgetItem* Item, int Column) const
{
    return DropTool(Item, Column) != 0;
}

void TQuarvoClassCompareView::DropOn(QTreeWidgetItem* Item, int Column)
{
    // Works out the tool afresh and runs it as a click on its button would, so drops and clicks
    // share the marking, the update and the callbacks.
    if (const int tool = DropTool(Item, Column)) ToolClick(tool);
}

bool TQuarvoClassCompareView::eventFilter(QObject* Watched, QEvent* Event)
{
    // The columns follow the tree list's own width, which its layout sets
    // after the panel's.
    if (Watched == FTreeList && Event->type() == QEvent::Resize) AlignColumns();
    // The event is passed on, not swallowed, so the tree list still handles its own resize.
    return TQuarvoPanel::eventFilter(Watched, Event);
}

void TQuarvoClassCompareView::AlignColumns()
{
    const int middle = TextWidth(GetResString(1201)) + 10;
    // The middle column gets just its title's width and the sides share the rest. With a list 430
    // wide and a middle of 30, half is 200: the left column gets 175, the right 200. A list too
    // narrow gives 0 and no negative width.
    const int half = (FTreeList->width() - middle) / 2;
    FTreeList->setColumnWidth(0, std::max(0, half - 25));
    FTreeList->setColumnWidth(1, middle);
    FTreeList->setColumnWidth(2, std::max(0, half));
}

// ---- Record view -------------------------------------------------------------------------------------

TQuarvoCompareRecordView::TQuarvoCompareRecordView(QWidget* Owner) : TQuarvoPanel(Owner)
{
    setObjectName(QStringLiteral("TQuarvoCompareRecordView"));
    BuildCompareViewPanel(*this, FTreeListPanel, FCompareHeader, FCompareTools, FTreeList);
    // The record's values form a flat list, so no room is kept for expand signs.
    FTreeList->setRootIsDecorated(false);
    FTreeList->header()->setStretchLastSection(true);
    FTreeList->setColumnCount(0);
    // Column 0 names the field, column 1 shows the destination's value and column 2 the source's;
    // the delegate and DropTool count on these positions.
    FTreeList->AddColumn(5896, 100);
    FTreeList->AddColumn(2361, 100);
    FTreeList->AddColumn(3141, 100);
    FTreeList->setItemDelegate(new TCompareRecordDelegate(*FTreeList));
    FTreeListHandler = std::make_unique<TYE_DevExTreeViewHandler>(FTreeList);
    for (TCompareToolPanel* panel :
         {static_cast<TCompareToolPanel*>(FCompareHeader), static_cast<TCompareToolPanel*>(FCompareTools)})
        panel->OnToolClick = [this](TQuarvoSpeedButton* Button) { ToolClick(Button->Tag); };
    FTreeList->CanStartDrag = [this](int Column) { return CanStartDrag(Column); };
    FTreeList->CanDrop = [this](QTreeWidgetItem* Item, int Column) { return CanDropOn(Item, Column); };
    FTreeList->Drop = [this](QTreeWidgetItem* Item, int Column) { DropOn(Item, Column); };
    connect(FTreeList, &QTreeWidget::itemSelectionChanged, this, [this] { SetToolStates(); });
}

TQuarvoCompareRecordView::~TQuarvoCompareRecordView() = default;

void TQuarvoCompareRecordView::InitClassConnection(TYClass_QuarvoCompareElementRecord* Record)
{
    // Each record starts with only its differences shown. This has to come before RefreshView,
    // whose filter reads the button.
    FCompareHeader->FDiffsButton->setChecked(true);
    FCompareElementRecord = Record;
    FTreeList->clear();
    if (Record) {
        for (int i = 0; i < Record->ChildCount(); ++i) {
            auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Record->Child(i));
            // Children of other kinds get no row, so row numbers need not match the record's child
            // numbers; the value is found through the item's object.
            if (!value) continue;
            auto* item = new QTreeWidgetItem(FTreeList);
            SetQuarvoItemObject(item, value);
            item->setText(0, value->FieldLong());
        }
        const TClassCompareState d = Record->DestinationCompareState();
        // A record present on one side only has no values to merge one by one, so it gets the
        // tools for the whole record, 9 and 10. Otherwise the value tools are shown, and 9 and 10
        // are hidden.
        if (d == ccmpst_NewClass || d == ccmpst_MissingClass)
            SetToolsVisibility({1, 2, 3, 9, 10});
        else
            SetToolsVisibility({1, 2, 3, 6, 7, 5, 4, 8});
    }
    // Fills in the value columns and the icons, which the loop above leaves empty, and also brings
    // the tools up to date when Record is null.
    RefreshView();
}

// Reads values and icons again into the existing rows, so it can follow an update without losing
// the selection.
void TQuarvoCompareRecordView::RefreshView()
{
    for (int i = 0; i < FTreeList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FTreeList->topLevelItem(i);
        auto* value =
            QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(TQuarvoClassCompareView::NodeObject(item));
        if (!value) continue;
        item->setText(1, value->DestValue());
        item->setText(2, value->SourceValue());
        item->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(value->GetImageIndex()));
    }
    ApplyFilter();
    SetToolStates();
}

void TQuarvoCompareRecordView::ApplyFilter()
{
    const bool diffsOnly = FCompareHeader->FDiffsButton->isChecked();
    for (int i = 0; i < FTreeList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FTreeList->topLevelItem(i);
        auto* value =
            QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(TQuarvoClassCompareView::NodeObject(item));
        // The display choice lives only in the button's checked state. A row without a record
        // value is hidden under either choice.
        item->setHidden(!value || (diffsOnly && value->DestinationCompareState() == ccmpst_SameClass));
    }
}

void TQuarvoCompareRecordView::ClearClassConnection()
{
    FTreeList->clear();
    FCompareElementRecord = nullptr;
    FCompareTools->FToolsCaption->clear();
    SetToolStates();
}

void TQuarvoCompareRecordView::SetToolsVisibility(const QList<int>& Tags)
{
    FCompareHeader->ShowTools(Tags);
    FCompareTools->ShowTools(Tags);
}

bool TQuarvoCompareRecordView::ToolEnabled(int Tag) const
{
    TQuarvoSpeedButton* b = CompareToolButton(FCompareHeader, FCompareTools, Tag);
    return b && b->isEnabled();
}

QString TQuarvoCompareRecordView::GetToolHint(int Tag) const
{
    const QString hint = CompareToolHint(FCompareHeader, Tag);
    return hint.isEmpty() ? CompareToolHint(FCompareTools, Tag) : hint;
}

// Rows hidden by the filter are searched as well. As the filter hides values equal on both sides,
// this makes a difference only when States contains ccmpst_SameClass.
bool TQuarvoCompareRecordView::GetSyncClasses(QList<TY_Quarvo*>* Collection, TCollectItemTypes Types,
                                              TClassCompareStates States)
{
    const bool selectedOnly = Types & CollectItems({Colit_Selected});
    const bool firstOnly = Types & CollectItems({Colit_ToolState});
    bool result = false;
    for (int i = 0; i < FTreeList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FTreeList->topLevelItem(i);
        auto* value =
            QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(TQuarvoClassCompareView::NodeObject(item));
        if (!value || (selectedOnly && !item->isSelected())) continue;
        if (!HasCompareState(States, value->DestinationCompareState())) continue;
        result = true;
        if (Collection) Collection->append(value);
        if (firstOnly) break;
    }
    return result;
}

void TQuarvoCompareRecordView::SetToolStates()
{
    const auto any = [this](bool Selected, TClassCompareStates States) {
        TCollectItemTypes types = CollectItems({Colit_ToolState});
        if (Selected) types |= CollectItems({Colit_Selected});
        return GetSyncClasses(nullptr, types, States);
    };
    const TClassCompareStates takeOver = CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_MissingClass});
    const TClassCompareStates onlyDestination = CompareStates({ccmpst_NewClass});
    const auto enable = [this](int Tag, bool On) {
        if (TQuarvoSpeedButton* b = FCompareTools->Button(Tag)) b->setEnabled(On);
    };
    const TYClass_QuarvoCompareElementRecord* r = FCompareElementRecord;
    enable(4, any(true, takeOver));
    enable(5, any(false, takeOver));
    enable(8,
           any(false, CompareStates({ccmpst_SameClassPropsDifferent, ccmpst_NewClass, ccmpst_MissingClass})));
    enable(6, any(true, onlyDestination));
    enable(7, any(false, onlyDestination));
    // Adding needs a record that is missing in the destination and new in the source; deleting,
    // below, needs the exact opposite. The two can therefore not be enabled together.
    enable(10, r && r->DestinationCompareState() == ccmpst_MissingClass &&
                   r->SourceCompareState() == ccmpst_NewClass);
    enable(9, r && r->DestinationCompareState() == ccmpst_NewClass &&
                  r->SourceCompareState() == ccmpst_MissingClass);
    QLabel* label = FCompareTools->FToolsCaption;
    QColor colour;
    // The buttons above have been dealt with by now; without a record only the caption remains,
    // and it is emptied.
    if (!r) {
        label->clear();
        return;
    }
    const TClassCompareState d = r->DestinationCompareState();
    if (d == ccmpst_NewClass || d == ccmpst_MissingClass) {
        colour = QColor(0, 0, 0x80);
        // Text 6183 stands for a record the source has and the destination lacks. A record new in
        // the destination, or missing on both sides, gets 6184.
        const bool isNew = r->SourceCompareState() != ccmpst_MissingClass && d == ccmpst_MissingClass;
        label->setText(GetResString(isNew ? 6183 : 6184));
    } else if (r->HasDifferentRecordValues()) {
        colour = QColor(0xFF, 0, 0);
        label->setText(GetResString(6180));
    } else {
        colour = QColor(0, 0x80, 0);
        label->setText(GetResString(6182));
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void TQuarvoCompareRecordView::SetActions(int Tag)
{
    TYClass_QuarvoCompareElementRecord* r = FCompareElementRecord;
    if (!r) return;
    // Tools 9, 10 and 8 act on the record as a whole: they set its action and return, leaving the
    // values' marks alone.
    if (Tag == 9) {
        r->SetElementAction(CmpElAction_DeleteDest);
        return;
    }
    if (Tag == 10) {
        r->SetElementAction(CmpElAction_Source2Dest);
        return;
    }
    if (Tag == 8) {
        r->SetElementAction(CmpElAction_Assign);
        return;
    }
    // For tools 4 to 7 the record is marked as updated in its details, and the marks on the values
    // tell which. They are cleared first, so values chosen by an earlier click are not included
    // again.
    r->SetElementAction(CmpElAction_UpdateDetails);
    for (int i = 0; i < r->ChildCount(); ++i)
        r->Child(i)->SetElementAction(CmpElAction_Nothing);
    const bool selectedOnly = Tag == 4 || Tag == 6;
    for (int i = 0; i < FTreeList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FTreeList->topLevelItem(i);
        auto* value =
            QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(TQuarvoClassCompareView::NodeObject(item));
        if (!value || (selectedOnly && !item->isSelected())) continue;
        const TClassCompareState s = value->DestinationCompareState();
        // The state is tested as well as the selection. With an equal and a changed value
        // selected, tool 4 marks only the changed one and the equal one keeps CmpElAction_Nothing.
        if ((Tag == 4 || Tag == 5) && (s == ccmpst_SameClassPropsDifferent || s == ccmpst_MissingClass))
            value->SetElementAction(CmpElAction_Source2Dest);
        if ((Tag == 6 || Tag == 7) && s == ccmpst_NewClass) value->SetElementAction(CmpElAction_DeleteDest);
    }
}

void TQuarvoCompareRecordView::ToolClick(int Tag)
{
    // A button has already changed its checked state when it reports the click, so the filter
    // reads the new choice.
    if (Tag == 2 || Tag == 3) ApplyFilter();
    // The range reaches to 10 here, since this view sets actions for adding and deleting the whole
    // record too; in the class view it ends at 8.
    if (Tag >= 4 && Tag <= 10) {
        SetActions(Tag);
        if (OnExecuteUpdate) OnExecuteUpdate(this, Tag);
        SetToolStates();
    }
    if (OnToolClick) OnToolClick(this, Tag);
}

QString TQuarvoCompareRecordView::HeaderCaption() const
{
    return FCompareHeader->FHeaderCaption->text();
}

void TQuarvoCompareRecordView::SetHeaderCaption(const QString& Text)
{
    FCompareHeader->FHeaderCaption->setText(Text);
}

int TQuarvoCompareRecordView::DropTool(QTreeWidgetItem* Item, int Column) const
{
    const TYClass_QuarvoCompareElementRecord* r = FCompareElementRecord;
    // Drops go to column 1, the destination's values, whereas the class view takes them in column
    // 0.
    if (!r || !Item || Column != 1) return 0;
    const TClassCompareState d = r->DestinationCompareState();
    // A record on one side only can be added or deleted as a whole but takes no single value.
    if (d == ccmpst_NewClass || d == ccmpst_MissingClass) return 0;
    if (FTreeList->selectedItems() != QList<QTreeWidgetItem*>{Item}) return 0;
    auto* value =
        QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(TQuarvoClassCompareView::NodeObject(Item));
    if (!value) return 0;
    switch (value->DestinationCompareState()) {
    case ccmpst_SameClassPropsDifferent:
    // Tools 4 and 6 work on the selected rows, and the test above made sure that this row is the
    // whole selection, so the drop changes one value.
    case ccmpst_MissingClass: return 4;
    case ccmpst_NewClass: return 6;
    default: return 0;
    }
}

bool TQuarvoCompareRecordView::CanDropOn(QTreeWidgetItem* Item, int Column) const
{
    return DropTool(Item, Column) != 0;
}

void TQuarvoCompareRecordView::DropOn(QTreeWidgetItem* Item, int Column)
{
    if (const int tool = DropTool(Item, Column)) ToolClick(tool);
}

void RegisterQuarvoCompareViews()
{
    // From this call on, code that knows only IQuarvoClassCompareView gets its views from this
    // function. They come with both tool panels hidden, and the caller turns on what it needs.
    SetQuarvoClassCompareViewFactory([](QWidget* Parent) -> std::unique_ptr<IQuarvoClassCompareView> {
        auto view = std::make_unique<TQuarvoClassCompareView>(Parent);
        view->SetShowHeaderPanel(false);
        view->SetShowToolsPanel(false);
        return view;
    });
}
