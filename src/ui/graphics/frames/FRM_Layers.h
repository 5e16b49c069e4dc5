// The frame of a graphic's drawing layers: the list of layers with their
// visibility, the active layer, the layers' output flags in the advanced
// view, and the commands that add, edit, delete, reorder and zoom to
// layers; and the small sub-frame that moves selected elements to another
// layer. Each change goes into the layer model at once and posts the code
// the editing surface acts on.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QTreeWidgetItem;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TYClass_Graphic;
class TYClass_GraphicLayers;
class TYClass_Layer;
class TYClass_Layers;

class TYFRM_Layers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Layers)
public:
    explicit TYFRM_Layers(QWidget* Parent = nullptr);

    // The graphic is the nearest graphic ancestor; its elements are counted
    // per layer and the list is built.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The layers by number in four passes: ordinary, section-object,
    // site-plan and embedded-layout layers; Select's node selected.
    void BuildLayerList(qint32 Select = -1);
    void SetStatus();
    void RefreshObjectsTree();
    void SetAdvanced(bool Advanced);
    bool IsAdvanced() const { return FIsAdvanced; }

    // The commands of the buttons.
    void AddLayer();
    void EditLayer();
    void DeleteLayers();
    void ActivateSelectedLayer();
    void MoveLayer(bool Forward);
    void ZoomToLayer();
    // A node's check changed (outside set-up).
    void LayerCheckChanged(QTreeWidgetItem* Node);
    // A double click on an image column toggles its flag; on the name
    // column it activates the layer.
    void LayerDblClick(QTreeWidgetItem* Node, int Column);

    TYClass_Graphic* TheGraphic() const { return FGraphic; }
    TYClass_GraphicLayers* LayersObject() const;
    TYClass_Layers* Layers() const;
    // The layer a node stands for.
    TYClass_Layer* NodeLayer(const QTreeWidgetItem* Node) const;
    QTreeWidgetItem* NodeOfLayer(qint32 Number) const;
    // The layers of the selected nodes in list order.
    QList<TYClass_Layer*> SelectedLayers() const;

    TQuarvoSpeedButton *SB_Add, *SB_Delete, *SB_ActLayer, *SB_Rename, *SB_Forward, *SB_Backward, *SB_Zoom,
        *SB_Advanced;
    TQuarvoCheckBox* CBAllLayers = nullptr;
    TQuarvoCxTreeList* TreeLayers = nullptr;
    TQuarvoPanel* PNTree = nullptr;

    static constexpr int LayerNumberRole = Qt::UserRole + 41;

protected:
    void FillEdits() override;

private:
    // The node's images and object count from its layer.
    void ShowNode(QTreeWidgetItem* Node, const TYClass_Layer& Layer) const;
    void UpdateNodeImages();
    // The selected node's layer when exactly one is selected.
    TYClass_Layer* SingleSelectedLayer() const;
    QPoint BelowButton(const TQuarvoSpeedButton* Button) const;

    TYClass_Graphic* FGraphic = nullptr;  // not owned
    bool FIsAdvanced = false;
    bool FBuilding = false;
};

// The layer of an element, or the common layer of a multi-selection, with
// the button that moves the selected elements to another layer.
class TYFRM_OtherLayer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_OtherLayer)
public:
    explicit TYFRM_OtherLayer(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The select-layer popup below the button; a different layer chosen
    // becomes the layer table's ChgLayer, code 274.
    void BTLayerClick();

    TYClass_Graphic* TheGraphic() const { return FGraphic; }
    // -1 when the selected elements lie on different layers.
    qint32 LayerNumber() const { return FLayerNumber; }

    TQuarvoLabel* LBLayer = nullptr;
    TQuarvoLabel* IMLayer = nullptr;
    TQuarvoLabel* LBLayerName = nullptr;
    QPushButton* BTLayer = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_Graphic* FGraphic = nullptr;  // not owned
    qint32 FLayerNumber = -1;
};
