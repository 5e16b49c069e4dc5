// The layer-selection popup: the document's ordinary layers by number, the
// current one marked, to choose the layer selected elements move to.
#pragma once

#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QPoint>

class TQuarvoListView;
class TQuarvoSpeedButton;
class TYClass_Graphic;

class TGRF_SelectLayer : public TGrfKeyDlgForm {
    Q_OBJECT
public:
    explicit TGRF_SelectLayer(QWidget* Parent = nullptr);

    // The layers of the graphic sorted by number, without section-object,
    // site-plan and embedded-layout layers (their owners place elements
    // there); LayerNumber's item selected.
    void Prepare(TYClass_Graphic* Graphic, qint32 LayerNumber, int Width);
    // OK: the selected item's layer; nothing without a selection.
    bool TryAccept();
    qint32 Result() const { return FLayerNumber; }

    TQuarvoListView* LVLayers = nullptr;
    TQuarvoSpeedButton* BtOK = nullptr;
    TQuarvoSpeedButton* BtCancel = nullptr;

    // The layer number an item stands for.
    static constexpr int LayerNumberRole = Qt::UserRole + 41;

protected:
    void EnterKey() override { TryAccept(); }
    void resizeEvent(QResizeEvent* Event) override;

private:
    qint32 FLayerNumber = -1;
};

// The popup at the screen point with the given width; true and the chosen
// layer's number on OK.
bool ExecuteSelectLayerDlg(TYClass_Graphic* Graphic, qint32& LayerNumber, QPoint TopLeft, int Width);
