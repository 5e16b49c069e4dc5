// The frame of the start page's map list (TYFRM_RUZA_MapAction_ListMaps):
// the database's maps by name in ListView1, each with its 128 x 128
// thumbnail. The names show at once; the thumbnails, which read every map's
// data, follow from the event loop, bound to the frame: once the frame is
// gone they are never read. The database connection belongs to the
// user-interface thread, so they are read there, one turn after the names.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

#include <vector>

class QListWidget;
class QListWidgetItem;
class TYClass_RUZA_MapAction_ListMaps;
struct TRUZAMapListRow;

class TYFRM_RUZA_MapAction_ListMaps : public QWidget {
    Q_OBJECT
public:
    explicit TYFRM_RUZA_MapAction_ListMaps(QWidget* Parent = nullptr);

    // The action whose list the frame shows (not owned; it outlives the
    // frame): its names now, its thumbnails from the event loop.
    void SetAction(TYClass_RUZA_MapAction_ListMaps* Action);
    // The rows and their pictures (one per row, in order; missing ones
    // blank).
    void ShowMaps(const std::vector<TRUZAMapListRow>& Rows, const QList<QImage>& Images);
    // Whether the thumbnails of the action's list are in.
    bool ThumbnailsShown() const { return FThumbnailsShown; }

    QListWidget* ListView1 = nullptr;

signals:
    // A map of the list chosen (double click or Return): its document's ID.
    void mapChosen(qint32 ADC_ID);

private:
    void FillThumbnails();

    TYClass_RUZA_MapAction_ListMaps* FAction = nullptr;
    bool FThumbnailsShown = false;
};
