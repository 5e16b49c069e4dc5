/*
 * Fills an icon list in two passes: SetAction shows the names with blank pictures and queues
 * FillThumbnails, which loads the pictures and rebuilds the list. Each item carries its map's ID
 * in Qt::UserRole; activating it emits mapChosen, and the frame's own connection to that signal
 * opens the map through FAction.
 */
#include "ui/maps/FRM_RUZA_MapAction_ListMaps.h"

#include "core/QuarvoLog.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

TYFRM_RUZA_MapAction_ListMaps::TYFRM_RUZA_MapAction_ListMaps(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    ListView1 = new QListWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(
        QSize(TYClass_RUZA_MapAction_ListMaps::ThumbSize, TYClass_RUZA_MapAction_ListMaps::ThumbSize));
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setMovement(QListView::Static);
    ListView1->setSpacing(8);
    ListView1->setWordWrap(true);
    layout->addWidget(ListView1);
    connect(ListView1, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) {
        if (Item) emit mapChosen(Item->data(Qt::UserRole).toInt());
    });
    // The chosen map opens through the action (its rights and owner).
    connect(this, &TYFRM_RUZA_MapAction_ListMaps::mapChosen, this, [this](qint32 ID) {
        if (!FAction) return;
        // A project gone since the list was read: shown, never out of the
        // event handler.
        try {
            FAction->NavigateToADC(ID);
        } catch (...) {
            // Inside the handler std::current_exception() still holds what was thrown; without a
            // display hook it goes to the log instead.
            if (QuarvoUIBridge().UIOnShowException)
                QuarvoUIBridge().UIOnShowException(std::current_exception());
            else
                QuarvoLogCaught(u"NavigateToADC");
        }
    });
}

void TYFRM_RUZA_MapAction_ListMaps::SetAction(TYClass_RUZA_MapAction_ListMaps* Action)
{
    FAction = Action;
    FThumbnailsShown = false;
    if (!FAction) {
        // Without an action the list is emptied and no thumbnail turn is queued.
        ShowMaps({}, {});
        return;
    }
    ShowMaps(FAction->GetInfoTable(), {});
    // Bound to the frame: a frame freed before the turn reads nothing.
    QTimer::singleShot(0, this, &TYFRM_RUZA_MapAction_ListMaps::FillThumbnails);
}

void TYFRM_RUZA_MapAction_ListMaps::FillThumbnails()
{
    // The action may have been reset to null between the queuing and this turn.
    if (!FAction) return;
    FAction->FillPreviewThumbs();
    ShowMaps(FAction->InfoTable(), FAction->ImageList());
    FThumbnailsShown = true;
}

void TYFRM_RUZA_MapAction_ListMaps::ShowMaps(const std::vector<TRUZAMapListRow>& Rows,
                                             const QList<QImage>& Images)
{
    ListView1->clear();
    const int size = TYClass_RUZA_MapAction_ListMaps::ThumbSize;
    for (size_t i = 0; i < Rows.size(); ++i) {
        // With three rows and two images the third row, index 2, gets a transparent square of the
        // full icon size.
        QImage image = int(i) < Images.size() ? Images[int(i)] : QImage();
        if (image.isNull()) {
            image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        // The list passed as parent appends the item and owns it, so the next clear() deletes it.
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), Rows[i].ADC_NAME, ListView1);
        item->setData(Qt::UserRole, Rows[i].ADC_ID);
    }
}
