// The quick view's thumbnail list: one cell per object of a folder of the
// quick-view tree (or per favoured layout or root folder of the tree
// itself), each drawn by the list: a layout's thumbnail with its name, a
// folder's picture with its name and its layouts' names, or the loading
// picture while a layout's loader still reads its file.
//
// Painting never starts a loader: a cell that finds its layout unloaded
// queues a request, and the list asks the layout (ExecuteGraphicLoader)
// in the next turn of the event loop; the layout's loader reports back
// through TYClass_QVLayout::OnListItemDone and the cell is drawn again.
#pragma once

#include <QListView>

#include <memory>
#include <vector>

class QAbstractListModel;
class QPainter;
class TY_Quarvo;
class TYClass_QVLayout;
class TYClass_QVLayouts;

// The program-wide thumbnail size (the list's cells are 15 pixels larger)
// and whether the graphic editor's list loads its layouts with loaders.
inline constexpr int kQVProgramThumbSize = 240;
inline constexpr bool kQVProgramUseThreads = true;

// The pictures of the quick view's own image list (32 x 32): 0 a folder,
// 1 the loading picture, 2 a folder of a report.
QImage QVImageListPicture(int Index);

class TQV_ThumbView : public QListView {
    Q_OBJECT
public:
    explicit TQV_ThumbView(QWidget* Owner = nullptr);
    ~TQV_ThumbView() override;

    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int Value);
    // The cell's image size: width ThumbSize - 16, height ThumbSize - 21.
    QSize ImageListSize() const { return FImageListSize; }
    // The square bitmap drawn inside a cell.
    int BitmapSize() const { return FThumbSize - 15; }

    TY_Quarvo* QVObject() const { return FQVObject; }
    void SetQVObject(TY_Quarvo* Value);
    bool UseThreads = false;

    int Count() const;
    TY_Quarvo* ObjectAt(int Row) const;
    // The columns a list of the width holds with a vertical scroll bar of
    // ScrollBarWidth beside them (at least one).
    static int ColumnsFor(int Width, int ScrollBarWidth, int ThumbSize);
    int ColumnCount() const;
    // Places item i at (ThumbSize x column, ThumbSize x row), rows filled
    // left to right.
    void ArangeItems();

    // Draws the cell of Row into Cell's top-left ThumbSize square; a
    // failing drawing draws an error cell instead (nothing is thrown).
    void DrawItem(QPainter& Painter, const QRect& ItemRect, int Row, bool Focused);
    // The cell's content alone (a layout's thumbnail or the loading
    // picture, or a folder's picture): a square of BitmapSize.
    QImage ItemBitmap(int Row);

    // Loader requests made by painting and not yet asked (tests).
    int PendingLoaderRequests() const { return FPendingRequests; }
    // A double click on a cell: its object.
    std::function<void(TY_Quarvo*)> OnObjectDblClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    struct TItem;
    class TModel;
    class TDelegate;
    static void ListItemDone(void* ListItem);
    static void FoldersGoing(TYClass_QVLayouts& Tree);
    static std::vector<TQV_ThumbView*>& LiveViews();
    void RequestLoader(TItem* Item);
    void AskLoader(TItem* Item);
    void DetachItems();
    QImage LayoutBitmap(TYClass_QVLayout& Layout, TItem& Item);
    QImage FolderBitmap(TY_Quarvo& Folder);
    TModel* FModel = nullptr;
    int FThumbSize = kQVProgramThumbSize + 15;
    QSize FImageListSize;
    TY_Quarvo* FQVObject = nullptr;
    int FPendingRequests = 0;
    quint64 FGeneration = 0;  // the items' build, for the queued requests
};
