/*
 * Lists a graphic's layers in a popup and returns the number of the one chosen. Prepare filters
 * and sorts the layers and stores each number in its list item; TryAccept, reached by OK, the
 * enter key or a double click, reads it back from the selected item. The caller's number changes
 * only when the popup is accepted.
 */
#include "ui/graphics/frames/GRF_SelectLayer.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int kSelectLayerHeight = 220;
// The strip below the list that holds the two buttons.
constexpr int kButtonsHeight = 28;

}  // namespace

TGRF_SelectLayer::TGRF_SelectLayer(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("GRF_SelectLayer"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The popup is still hidden, so Qt holds the resize event back until it is shown. By then the
    // list and the buttons that resizeEvent places exist.
    resize(240, kSelectLayerHeight);
    LVLayers = new TQuarvoListView(this);
    LVLayers->setObjectName(QStringLiteral("LVLayers"));
    LVLayers->setColumnCount(1);
    LVLayers->setHeaderHidden(true);
    LVLayers->header()->setStretchLastSection(true);
    LVLayers->setSelectionMode(QAbstractItemView::SingleSelection);
    LVLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVLayers->setIconSize(QuarvoImages(qil_Properties).Size());
    // Created at 0, 0 because resizeEvent gives both buttons their place.
    BtCancel = GrfSpeedButton(this, "BtCancel", 0, 0, 1, 0, [this] { reject(); });
    BtOK = GrfSpeedButton(this, "BtOK", 0, 0, 5, 0, [this] { TryAccept(); });
    connect(LVLayers, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });
}

void TGRF_SelectLayer::Prepare(TYClass_Graphic* Graphic, qint32 LayerNumber, int Width)
{
    FLayerNumber = LayerNumber;
    // Narrower callers still get 120 pixels, enough for the list and the buttons.
    resize(std::max(Width, 120), kSelectLayerHeight);
    LVLayers->clear();
    // Without a graphic or a layer table the list stays empty, and TryAccept has nothing to
    // accept.
    TYClass_Layers* layers = Graphic ? Graphic->GraphicLayers()->Layers() : nullptr;
    if (!layers) return;
    std::vector<TYClass_Layer*> sorted;
    for (int i = 0; i < layers->Count(); ++i)
        if (TYClass_Layer* l = layers->LayerAt(i);
            l && !l->SectionObjectLayer() && !l->SitePlanLayer() && !l->EmbeddedLayoutLayer())
            sorted.push_back(l);
    // Stable, so layers with equal numbers stay in table order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TYClass_Layer* A, const TYClass_Layer* B) {
        return A->Number() < B->Number();
    });
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    QTreeWidgetItem* current = nullptr;
    for (TYClass_Layer* l : sorted) {
        auto* item = new QTreeWidgetItem(LVLayers);
        item->setText(0, l->Name());
        // The choice is read from this number, so it depends neither on the caption nor on the
        // row.
        item->setData(0, LayerNumberRole, int(l->Number()));
        // The check mark is the layer's visibility (the states 3 and 4 of
        // the state images), shown, not a box to click: the popup chooses,
        // it does not switch layers on or off.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, l->Visible() ? Qt::Checked : Qt::Unchecked);
        // The current layer shows image 14 in place of its own; a negative index means no icon.
        const int image = l->Number() == LayerNumber ? 14 : l->GetImageIndex();
        if (image >= 0) item->setIcon(0, images.Icon(image));
        if (l->Number() == LayerNumber) current = item;
    }
    if (current) {
        LVLayers->setCurrentItem(current);
        current->setSelected(true);
        LVLayers->scrollToItem(current);
    }
}

// Without a selection the popup stays open and the number is kept.
bool TGRF_SelectLayer::TryAccept()
{
    const QList<QTreeWidgetItem*> selected = LVLayers->selectedItems();
    if (selected.isEmpty()) return false;
    FLayerNumber = selected.first()->data(0, LayerNumberRole).toInt();
    accept();
    return true;
}

// Everything is placed from the current size: at 240 x 220 the list is 236 x 188, with the buttons
// at 180 and 210 across and 194 down.
void TGRF_SelectLayer::resizeEvent(QResizeEvent* Event)
{
    TGrfKeyDlgForm::resizeEvent(Event);
    LVLayers->setGeometry(2, 2, width() - 4, height() - kButtonsHeight - 4);
    BtCancel->move(width() - 60, height() - kButtonsHeight + 2);
    BtOK->move(width() - 30, height() - kButtonsHeight + 2);
}

bool ExecuteSelectLayerDlg(TYClass_Graphic* Graphic, qint32& LayerNumber, QPoint TopLeft, int Width)
{
    TGRF_SelectLayer dlg(GetModalOrMainForm());
    // Prepare sets the width, so it has to come before the position is worked out from the popup's
    // size.
    dlg.Prepare(Graphic, LayerNumber, Width);
    int left = 0;
    int top = 0;
    if (CalcWindowPosition(TopLeft, ewpt_TopLeft, dlg.width(), dlg.height(), left, top)) dlg.move(left, top);
    if (dlg.exec() != QDialog::Accepted) return false;
    LayerNumber = dlg.Result();
    return true;
}
