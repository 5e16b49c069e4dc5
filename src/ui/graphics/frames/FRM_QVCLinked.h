// The quick settings that stand for parts of the owning graphic: the
// drawing layers a layout offers for switching on and off.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TQuarvoPanel;
class TYClass_Graphic;
class TYClass_Layer;

// The height of the layers panel for that many quick-setting layers:
// 22 a layer and 35 more, at most 169.
int QVCLayersPanelHeight(int QuickSettingLayers);

// The graphic's quick-setting layers, one checked node per visible layer;
// a check switches the layer (code 271) and refreshes all frames.
class TYFRM_QVC_Layers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_Layers)
public:
    explicit TYFRM_QVC_Layers(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TYClass_Layer* NodeLayer(const QTreeWidgetItem* Node) const;

    TQuarvoPanel* Panel;
    TQuarvoCxTreeList* TreeLayers;

protected:
    void FillEdits() override;

private:
    TYClass_Graphic* Graphic() const;
    void NodeChanged(QTreeWidgetItem* Node);
};
