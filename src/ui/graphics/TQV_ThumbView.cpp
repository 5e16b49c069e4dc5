/*
 * Shows the objects of a quick-view folder or tree as a grid of cells that the list paints itself.
 * SetQVObject builds one item per object and hands them to the model; the delegate then calls
 * DrawItem, which frames the cell and gets its content from ItemBitmap. With UseThreads on,
 * painting a layout that is not ready queues a request, AskLoader starts the loader in a later
 * turn with the item's address, and ListItemDone repaints that cell. Since layouts may hold item
 * addresses, DetachItems has to run before the items are freed. FGeneration separates requests for
 * the current items from those of an earlier build.
 */
#include "ui/graphics/TQV_ThumbView.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

const QColor kCellFill(206, 239, 255);
const QColor kFocusedFill(99, 155, 206);

// A folder's own image index that takes a picture of the quick view's list.
int QVPictureOfImageIndex(int ImageIndex)
{
    if (ImageIndex == 129) return 0;
    if (ImageIndex == 266) return 2;
    // FolderBitmap draws any other index from the qil_Properties images instead.
    return -1;
}

}  // namespace

// Painted anew on each call. An index other than 0, 1 or 2 gives a fully transparent picture, not
// a null one.
QImage QVImageListPicture(int Index)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    switch (Index) {
    case 0:
    case 2:
        // A folder; the report's folder carries a sheet.
        p.setBrush(QColor(240, 200, 80));
        // The half coordinates centre the one-pixel pen on whole pixels: an edge at x = 2.5 covers
        // 2 to 3, so antialiasing leaves it sharp.
        p.drawRect(QRectF(2.5, 8.5, 27, 20));
        p.drawRect(QRectF(2.5, 5.5, 11, 3));
        if (Index == 2) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(10.5, 12.5, 12, 14));
            // Three text lines, at y = 16, 19 and 22.
            for (int y = 16; y <= 23; y += 3)
                p.drawLine(QPointF(13, y + 0.5), QPointF(20, y + 0.5));
        }
        break;
    case 1: {
        // An hourglass: the thumbnail is on its way.
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(8.5, 3.5, 15, 2));
        p.drawRect(QRectF(8.5, 26.5, 15, 2));
        // The outline runs clockwise from the top left; the points at y = 16 form a waist two
        // pixels wide.
        const QPointF glass[] = {{10, 6}, {22, 6}, {17, 16}, {22, 26}, {10, 26}, {15, 16}};
        p.setBrush(QColor(250, 230, 160));
        p.drawPolygon(glass, 6);
        break;
    }
    default: break;
    }
    return image;
}

// ---- Items and model ----------------------------------------------------------------------------

struct TQV_ThumbView::TItem {
    // Lets the static ListItemDone find the list from the bare item pointer.
    TQV_ThumbView* View = nullptr;
    // Not owned; FoldersGoing empties the lists before the tree's objects go.
    TY_Quarvo* Object = nullptr;
    bool Requested = false;  // a loader request waits for its turn
};

// Owns the items. Each is allocated on its own, so its address stays the same when the vector is
// moved; loaders and queued requests identify a cell by that address.
class TQV_ThumbView::TModel : public QAbstractListModel {
public:
    explicit TModel(QObject* Parent) : QAbstractListModel(Parent) {}
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override
    {
        return Parent.isValid() ? 0 : int(Items.size());
    }
    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid() || Index.row() >= int(Items.size())) return {};
        if (Role == Qt::DisplayRole) return QString::number(Index.row());
        return {};
    }
    void Reset(std::vector<std::unique_ptr<TItem>> NewItems)
    {
        // The assignment frees the old items, so their layouts must have been detached before this
        // call.
        beginResetModel();
        Items = std::move(NewItems);
        endResetModel();
    }
    int RowOf(const TItem* Item) const
    {
        // Compares addresses without reading through Item, so it can also be asked about an item
        // that may already be gone.
        for (size_t i = 0; i < Items.size(); ++i)
            if (Items[i].get() == Item) return int(i);
        return -1;
    }
    std::vector<std::unique_ptr<TItem>> Items;
};

class TQV_ThumbView::TDelegate : public QStyledItemDelegate {
public:
    explicit TDelegate(TQV_ThumbView* View) : QStyledItemDelegate(View), FView(View) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The list draws the whole cell itself; the style draws nothing.
        const bool focused = FView->currentIndex() == Index;
        FView->DrawItem(*Painter, Option.rect, Index.row(), focused);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(FView->ThumbSize(), FView->ThumbSize());
    }

private:
    TQV_ThumbView* FView;
};

// ---- The list -----------------------------------------------------------------------------------

TQV_ThumbView::TQV_ThumbView(QWidget* Owner) : QListView(Owner)
{
    setObjectName(QStringLiteral("QVThumbView"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    // The bar is present at any item count, matching ColumnCount, which subtracts its width every
    // time.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FModel = new TModel(this);
    setModel(FModel);
    setItemDelegate(new TDelegate(this));
    // The default cell of 255 gives 239 x 234.
    FImageListSize = QSize(FThumbSize - 16, FThumbSize - 21);
    setIconSize(FImageListSize);
    setGridSize(QSize(FThumbSize, FThumbSize));
    // Both hooks are shared by the whole program, so each list sets the same static functions.
    // ListItemDone finds its list through the item, FoldersGoing through LiveViews.
    TYClass_QVLayout::OnListItemDone = &TQV_ThumbView::ListItemDone;
    TYClass_QVLayouts::OnFoldersGoing = &TQV_ThumbView::FoldersGoing;
    LiveViews().push_back(this);
}

TQV_ThumbView::~TQV_ThumbView()
{
    std::erase(LiveViews(), this);
    // The model is a child of the view and is freed only by the base destructor, so the items
    // still exist here and the layouts can let go of them.
    DetachItems();
}

std::vector<TQV_ThumbView*>& TQV_ThumbView::LiveViews()
{
    static std::vector<TQV_ThumbView*> views;
    return views;
}

void TQV_ThumbView::FoldersGoing(TYClass_QVLayouts& Tree)
{
    // The cells may show the tree, its folders or their layouts: every list
    // lets go while they still exist; the quick view shows the node again.
    Q_UNUSED(Tree);
    for (TQV_ThumbView* view : LiveViews())
        view->SetQVObject(nullptr);
}

void TQV_ThumbView::SetThumbSize(int Value)
{
    // A size below 32 is ignored without notice, which keeps the image size positive: 32 gives 16
    // x 11.
    if (Value == FThumbSize || Value < 32) return;
    FThumbSize = Value;
    FImageListSize = QSize(Value - 16, Value - 21);
    setIconSize(FImageListSize);
    setGridSize(QSize(Value, Value));
    ArangeItems();
}

int TQV_ThumbView::Count() const
{
    return int(FModel->Items.size());
}

TY_Quarvo* TQV_ThumbView::ObjectAt(int Row) const
{
    return Row >= 0 && Row < Count() ? FModel->Items[size_t(Row)]->Object : nullptr;
}

void TQV_ThumbView::DetachItems()
{
    for (const std::unique_ptr<TItem>& item : FModel->Items)
        if (auto* layout = QuarvoCast<TYClass_QVLayout>(item->Object)) {
            // The try block sits inside the loop so that one failing layout does not keep the
            // remaining ones attached.
            try {
                layout->RemoveFromListItem();
            } catch (...) {
                // A layout that cannot let go keeps nothing of this list.
            }
        }
    // The queued requests will no longer reach AskLoader, which would have counted them down.
    FPendingRequests = 0;
    // Makes requests already queued drop out in their turn. The address alone would not do: a new
    // item may be allocated where an old one was.
    ++FGeneration;
}

void TQV_ThumbView::SetQVObject(TY_Quarvo* Value)
{
    // The same object again does not rebuild the list; to pick up changed contents, pass nullptr
    // first.
    if (Value == FQVObject) return;
    setUpdatesEnabled(false);
    // Detach first, then reset: the reset frees the items that the layouts may still point to.
    DetachItems();
    FModel->Reset({});
    FQVObject = Value;
    std::vector<std::unique_ptr<TItem>> items;
    auto add = [this, &items](TY_Quarvo* Object) {
        if (!Object) return;
        auto item = std::make_unique<TItem>();
        item->View = this;
        item->Object = Object;
        items.push_back(std::move(item));
    };
    // A folder gives its objects, a tree its favoured layouts or its root folders. Null or an
    // object of another class leaves the list empty.
    if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(Value)) {
        for (int i = 0; i < folder->ObjectCount(); ++i)
            add(folder->ObjectAt(i));
    } else if (auto* tree = QuarvoCast<TYClass_QVLayouts>(Value)) {
        if (tree->ShowFavouredLayouts) {
            for (const auto& entry : tree->ActiveFavouredLayouts)
                add(entry.second);
        } else {
            for (int i = 0; i < tree->LayoutFolders()->Count(); ++i)
                add(tree->LayoutFolders()->FolderAt(i));
        }
    }
    FModel->Reset(std::move(items));
    setUpdatesEnabled(true);
    scrollToTop();
    ArangeItems();
    // The layouts of the new items start their loaders after the event
    // loop's next turn, not all in the turn that built the list.
    if (Count() > 0) QVLoaderHold = true;
}

int TQV_ThumbView::ColumnsFor(int Width, int ScrollBarWidth, int ThumbSize)
{
    if (ThumbSize <= 0) return 1;
    // With a width of 800, a bar of 16 and cells of 255, 784 / 255 gives 3 columns; a width of 200
    // gives 0, raised to 1 so that ArangeItems can divide by it.
    return std::max(1, (Width - ScrollBarWidth) / ThumbSize);
}

int TQV_ThumbView::ColumnCount() const
{
    return ColumnsFor(width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), FThumbSize);
}

void TQV_ThumbView::ArangeItems()
{
    const int columns = ColumnCount();
    for (int i = 0; i < Count(); ++i)
        setPositionForIndex(QPoint(FThumbSize * (i % columns), FThumbSize * (i / columns)), FModel->index(i));
    viewport()->update();
}

void TQV_ThumbView::resizeEvent(QResizeEvent* Event)
{
    QListView::resizeEvent(Event);
    if (isVisible()) ArangeItems();
}

void TQV_ThumbView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QModelIndex index = indexAt(Event->position().toPoint());
    if (index.isValid() && OnObjectDblClick) {
        OnObjectDblClick(ObjectAt(index.row()));
        // With a handler set, the base class does not see the double click, so its doubleClicked
        // signal is not sent for a cell.
        return;
    }
    QListView::mouseDoubleClickEvent(Event);
}

// ---- Loaders ------------------------------------------------------------------------------------

void TQV_ThumbView::ListItemDone(void* ListItem)
{
    // This is the pointer AskLoader gave to ExecuteGraphicLoader. It is read before the model is
    // searched, so the item must still exist.
    auto* item = static_cast<TItem*>(ListItem);
    if (!item || !item->View) return;
    const int row = item->View->FModel->RowOf(item);
    if (row >= 0) item->View->update(item->View->FModel->index(row));
}

void TQV_ThumbView::RequestLoader(TItem* Item)
{
    // A cell painted several times before its turn asks only once.
    if (Item->Requested) return;
    Item->Requested = true;
    ++FPendingRequests;
    // Painting must not change the model: the request runs in the next turn,
    // and only for the items it was made for.
    const quint64 generation = FGeneration;
    // With the view as context object, Qt drops the queued call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, Item, generation] {
            if (generation == FGeneration) AskLoader(Item);
        },
        Qt::QueuedConnection);
}

void TQV_ThumbView::AskLoader(TItem* Item)
{
    // The items may have been rebuilt meanwhile.
    const int row = FModel->RowOf(Item);
    if (row < 0) return;
    // Cleared before the loader is asked, so that a later paint which still finds the layout not
    // ready can queue a new request.
    Item->Requested = false;
    --FPendingRequests;
    auto* layout = QuarvoCast<TYClass_QVLayout>(Item->Object);
    if (!layout) return;
    try {
        // On a result of 0 or an exception the cell is repainted at once instead of waiting for
        // ListItemDone.
        if (layout->ExecuteGraphicLoader(Item) == 0) update(FModel->index(row));
    } catch (...) {
        update(FModel->index(row));
    }
}

// ---- Drawing ------------------------------------------------------------------------------------

QImage TQV_ThumbView::LayoutBitmap(TYClass_QVLayout& Layout, TItem& Item)
{
    const int size = BitmapSize();
    QImage bitmap(size, size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter p(&bitmap);
    if (UseThreads) {
        // Any one of the three is enough to go straight to ThumbNeeded. With UseThreads off the
        // check is skipped and the thumbnail is fetched during the paint itself.
        const bool ready = Layout.GGraphicCalculated || Layout.ParentYLL() || Layout.ParentGLC();
        if (!ready) {
            RequestLoader(&Item);
            p.drawImage(QPoint((size - 32) / 2, (size - 32) / 2), QVImageListPicture(1));
            return bitmap;
        }
    }
    const QImage thumb = Layout.ThumbNeeded();
    // A layout without a thumbnail shows a red cross and no name.
    if (thumb.isNull()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(0, 0, size, size);
        p.drawLine(size, 0, 0, size);
        return bitmap;
    }
    // Keeps 40 pixels at the bottom for the name: a bitmap of 240 leaves 240 x 200 for the
    // picture.
    TIntRect r{0, 0, size, size - 40};
    FitRectToAspect(thumb.height(), thumb.width(), r);
    const QRect target(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, thumb);
    p.setPen(Qt::black);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A picture filling rows
    // 0 to 199 of 240 leaves rows 200 to 239 for the name; a lower picture leaves more.
    p.drawText(QRect(3, target.bottom() + 1, size - 6, size - target.bottom() - 1),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Layout.GetUserClassName());
    return bitmap;
}

QImage TQV_ThumbView::FolderBitmap(TY_Quarvo& Folder)
{
    const int size = BitmapSize();
    QImage bitmap(size, size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter p(&bitmap);
    const int imageIndex = Folder.GetImageIndex();
    const int own = QVPictureOfImageIndex(imageIndex);
    if (own >= 0)
        p.drawImage(QPoint(0, 0), QVImageListPicture(own));
    else
        p.drawPixmap(QRect(0, 0, 32, 32), QuarvoImages(qil_Properties).Pixmap(imageIndex));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRect(40, 3, size - 3 - 40, size - 3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               Folder.GetUserClassName());
    p.setFont(font());
    QString preview;
    // Other objects than layout folders get a picture and a name, but no preview text.
    if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(&Folder)) preview = folder->GetThumbPreviewText();
    p.drawText(QRect(3, 43, size - 6, size - 43), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, preview);
    return bitmap;
}

QImage TQV_ThumbView::ItemBitmap(int Row)
{
    // DrawItem takes a null image as a cell with frame and fill only.
    if (Row < 0 || Row >= Count()) return {};
    TItem& item = *FModel->Items[size_t(Row)];
    if (auto* layout = QuarvoCast<TYClass_QVLayout>(item.Object)) return LayoutBitmap(*layout, item);
    if (item.Object) return FolderBitmap(*item.Object);
    return {};
}

void TQV_ThumbView::DrawItem(QPainter& Painter, const QRect& ItemRect, int Row, bool Focused)
{
    // The painter is shared with the other cells; the catch below makes sure that the matching
    // restore is reached.
    Painter.save();
    const QRect cell(ItemRect.topLeft(), QSize(FThumbSize, FThumbSize));
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    // Inset 3: the black frame; inset 1: white at the top and left, black
    // at the right and bottom; inset 1: the fill; inset 2: the content.
    QRect r = cell.adjusted(3, 3, -3, -3);
    Painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the size is
    // reduced to stay inside r.
    Painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    Painter.setPen(QPen(Qt::white, 1));
    Painter.drawLine(r.topLeft(), r.topRight());
    Painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the white lines, so the shared top-right and bottom-left corners end up black.
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawLine(r.topRight(), r.bottomRight());
    Painter.drawLine(r.bottomLeft(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
    Painter.fillRect(r, Focused ? kFocusedFill : kCellFill);
    // The content starts 3 + 1 + 1 + 2 = 7 pixels in. A cell of 255 leaves 241 there, enough for
    // the bitmap of 240; changing an inset means checking BitmapSize too.
    r.adjust(2, 2, -2, -2);
    try {
        // The content is built in an image of its own, so an exception on the way leaves nothing
        // half drawn in the cell.
        const QImage bitmap = ItemBitmap(Row);
        if (!bitmap.isNull()) Painter.drawImage(r.topLeft(), bitmap);
    } catch (...) {
        // No exception may leave the painting: the cell tells of the error.
        Painter.fillRect(r, Qt::white);
        Painter.setPen(Qt::red);
        Painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("internal Error: 030419"));
    }
    Painter.restore();
}
