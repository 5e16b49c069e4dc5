#include "ui/graphics/frames/FRM_QVCLinked.h"

#include "ui/framework/controls/QuarvoImages.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHeaderView>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_QVC_Layers)

namespace {

// The layer a node carries; set only after the node's check state.
constexpr int kLayerRole = Qt::UserRole + 1;

TYClass_Layers* LayersOf(TYClass_Graphic* Graphic)
{
    return Graphic && Graphic->GraphicLayers() ? Graphic->GraphicLayers()->Layers() : nullptr;
}

}  // namespace

int QVCLayersPanelHeight(int QuickSettingLayers)
{
    return std::min(22 * std::max(QuickSettingLayers, 0) + 35, 169);
}

TYFRM_QVC_Layers::TYFRM_QVC_Layers(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    Panel = CreateFramePanel(this, 260, QVCLayersPanelHeight(0));
    TreeLayers = new TQuarvoCxTreeList(Panel);
    TreeLayers->setObjectName(QStringLiteral("TreeLayers"));
    TreeLayers->AlignMargins(Panel, 6, 6, 6, 6);
    TreeLayers->setColumnCount(1);
    TreeLayers->setHeaderLabels({QStringLiteral("Drawing layer")});
    TreeLayers->setColumnWidth(0, 180);
    TreeLayers->header()->setStretchLastSection(true);
    TreeLayers->setRootIsDecorated(false);
    // The nodes keep the order of the graphic's layers.
    TreeLayers->setSortingEnabled(false);
    TreeLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(TreeLayers, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node) { NodeChanged(Node); });
}

TYClass_Graphic* TYFRM_QVC_Layers::Graphic() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                       : nullptr;
}

void TYFRM_QVC_Layers::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_Layers* layers = LayersOf(Graphic());
    Panel->resize(Panel->width(), QVCLayersPanelHeight(layers ? layers->CountQVCLayers() : 0));
    resize(width(), Panel->height());
    if (layers) layers->CreateVisTab();
}

void TYFRM_QVC_Layers::FillEdits()
{
    TreeLayers->clear();
    TYClass_Layers* layers = LayersOf(Graphic());
    if (!layers) return;
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    for (int i = 0; i < layers->Count(); ++i) {
        TYClass_Layer* layer = layers->LayerAt(i);
        if (!layer || !layer->QuickSetting()) continue;
        auto* node = new QTreeWidgetItem(TreeLayers);
        node->setText(0, layer->Name());
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, layer->Visible() ? Qt::Checked : Qt::Unchecked);
        if (const int image = layer->GetImageIndex(); image >= 0) node->setIcon(0, images.Icon(image));
        // Attached last: the check changes of the building carry no layer.
        node->setData(0, kLayerRole, QVariant::fromValue(static_cast<void*>(layer)));
    }
}

TYClass_Layer* TYFRM_QVC_Layers::NodeLayer(const QTreeWidgetItem* Node) const
{
    return Node ? static_cast<TYClass_Layer*>(Node->data(0, kLayerRole).value<void*>()) : nullptr;
}

void TYFRM_QVC_Layers::NodeChanged(QTreeWidgetItem* Node)
{
    TYClass_Layer* layer = NodeLayer(Node);
    if (FInSetup || !layer) return;
    const bool checked = Node->checkState(0) == Qt::Checked;
    // The node's other changes (text, image) report here too.
    if (checked == layer->Visible()) return;
    layer->SetVisible(checked);
    if (TYClass_Layers* layers = LayersOf(Graphic())) layers->CreateVisTab();
    PropertyChange(271);
    if (auto* handler = qobject_cast<TQuarvoFrameHandler*>(FParentFrameHandler.data()))
        handler->RefreshPropertyFrameData(0);
}

void TYFRM_QVC_Layers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        TreeLayers->clear();
        for (const QString& name : {QStringLiteral("Layout"), QStringLiteral("Borehole log")}) {
            auto* node = new QTreeWidgetItem(TreeLayers);
            node->setText(0, name);
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setCheckState(0, Qt::Checked);
        }
    });
}
