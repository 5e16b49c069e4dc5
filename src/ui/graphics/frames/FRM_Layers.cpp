/*
 * Two frames for the layers of a graphic. The first shows them in a tree with a node for each
 * layer, where they are added, renamed, deleted, activated, moved, zoomed to and switched visible
 * or not; the second shows the layer of the selected elements and lets another be chosen. Nodes
 * carry the layer number, and commands look the layer up by it again. Commands change the model
 * first, then the tree, and report through PropertyChange; moving, zooming and changing the
 * elements' layer just store a number for the receiver of the code. FBuilding and FInSetup keep
 * the frame's own updates from counting as user input.
 */
#include "ui/graphics/frames/FRM_Layers.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/GRF_LayerProperties.h"
#include "ui/graphics/frames/GRF_SelectLayer.h"

#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace LayersFrame {

constexpr int kWidth = 340;
constexpr int kHeight = 330;
constexpr int kColName = 0;
constexpr int kColPrinter = 1;
constexpr int kColScreen = 2;
constexpr int kColQuick = 3;
constexpr int kColObjects = 4;
constexpr int kImageActive = 14;

TQuarvoLabel* LegendImage(QWidget* Parent, const char* Name, int Left, int Top, int Image)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Left, Top, 16, 16);
    l->setPixmap(QuarvoImages(qil_Properties).Pixmap(Image));
    return l;
}

// Layers of these three kinds cannot be renamed or made active from this frame.
bool IsSpecial(const TYClass_Layer& Layer)
{
    return Layer.SectionObjectLayer() || Layer.SitePlanLayer() || Layer.EmbeddedLayoutLayer();
}

// The build pass a layer belongs to: ordinary layers first.
int BuildPass(const TYClass_Layer& Layer)
{
    // Tested from the last pass down, so a layer with more than one of these marks goes into the
    // latest pass that fits.
    if (Layer.EmbeddedLayoutLayer()) return 3;
    if (Layer.SitePlanLayer()) return 2;
    if (Layer.SectionObjectLayer()) return 1;
    return 0;
}

// The images of the printer, screen and quick-setting columns (0, 1, 2 of
// the layer columns' own images): the theme's icons of what they stand for.
QIcon ColumnIcon(int Image)
{
    static const char* const names[3] = {"document-print", "monitor", "bookmarks"};
    // An index outside 0 to 2 gives an empty icon instead of reading past the array.
    return Image >= 0 && Image < 3 ? QuarvoThemeIcon(QLatin1String(names[Image])) : QIcon();
}

}  // namespace LayersFrame

QUARVO_FRAME_IMPL(TYFRM_Layers)

TYFRM_Layers::TYFRM_Layers(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, LayersFrame::kWidth, LayersFrame::kHeight);
    SB_Add = GrfSpeedButton(panel, "SB_Add", 6, 4, 0, 1088, [this] { AddLayer(); });
    SB_Delete = GrfSpeedButton(panel, "SB_Delete", 34, 4, 1, 1086, [this] { DeleteLayers(); });
    SB_ActLayer = GrfSpeedButton(panel, "SB_ActLayer", 62, 4, 2, 3104, [this] { ActivateSelectedLayer(); });
    SB_Rename = GrfSpeedButton(panel, "SB_Rename", 90, 4, 3, 2494, [this] { EditLayer(); });
    SB_Forward = GrfSpeedButton(panel, "SB_Forward", 128, 4, 8, 1535, [this] { MoveLayer(true); });
    SB_Backward = GrfSpeedButton(panel, "SB_Backward", 156, 4, 9, 1536, [this] { MoveLayer(false); });
    SB_Zoom = GrfSpeedButton(panel, "SB_Zoom", 194, 4, 24, 4461, [this] { ZoomToLayer(); });
    SB_Advanced = GrfSpeedButton(panel, "SB_Advanced", LayersFrame::kWidth - 34, 4, 195, 1433,
                                 [this] { SetAdvanced(!FIsAdvanced); });
    SB_Advanced->setCheckable(true);

    PNTree = new TQuarvoPanel(panel);
    PNTree->setObjectName(QStringLiteral("PNTree"));
    PNTree->setGeometry(0, 30, LayersFrame::kWidth, 210);
    TreeLayers = new TQuarvoCxTreeList(PNTree);
    TreeLayers->setObjectName(QStringLiteral("TreeLayers"));
    TreeLayers->AlignMargins(PNTree, 6, 6, 35, 11);
    TreeLayers->setRootIsDecorated(false);
    TreeLayers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeLayers->setColumnCount(5);
    TreeLayers->setHeaderLabels({GetResString(2051), QString(), QString(), QString(), GetResString(1408)});
    TreeLayers->headerItem()->setToolTip(LayersFrame::kColPrinter, GetResString(2615));
    TreeLayers->headerItem()->setToolTip(LayersFrame::kColScreen, GetResString(4136));
    TreeLayers->headerItem()->setToolTip(LayersFrame::kColQuick, GetResString(3623));
    TreeLayers->headerItem()->setToolTip(LayersFrame::kColObjects, GetResString(1408));
    QHeaderView* header = TreeLayers->header();
    header->setSectionResizeMode(LayersFrame::kColName, QHeaderView::Stretch);
    for (int c : {LayersFrame::kColPrinter, LayersFrame::kColScreen, LayersFrame::kColQuick}) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, 25);
    }
    header->setSectionResizeMode(LayersFrame::kColObjects, QHeaderView::Fixed);
    header->resizeSection(LayersFrame::kColObjects, 33);
    header->setStretchLastSection(false);
    connect(TreeLayers, &QTreeWidget::itemSelectionChanged, this, [this] { SetStatus(); });
    // The check box sits in the name column, so changes to the icons and counts of the other
    // columns are dropped here.
    connect(TreeLayers, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (Column == LayersFrame::kColName) LayerCheckChanged(Node);
    });
    connect(TreeLayers, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Node, int Column) { LayerDblClick(Node, Column); });

    CBAllLayers = new TQuarvoCheckBox(panel);
    CBAllLayers->setObjectName(QStringLiteral("CBAllLayers"));
    CBAllLayers->setGeometry(6, 244, 320, 20);
    CBAllLayers->setText(GetResString(3110));
    // toggled also fires when FillEdits sets the box, and FInSetup keeps that from being written
    // back as a change.
    connect(CBAllLayers, &QCheckBox::toggled, this, [this](bool Checked) {
        if (FInSetup || !LayersObject()) return;
        LayersObject()->SetUseAllLayers(Checked);
        PropertyChange(GrfChange::ShowAllLayers);
    });
    LayersFrame::LegendImage(panel, "IMLegendVisible", 6, 270, 17);
    GrfLabel(panel, "LBLegendVisible", 26, 270, 300, GetResString(3105));
    LayersFrame::LegendImage(panel, "IMLegendActive", 6, 288, LayersFrame::kImageActive);
    GrfLabel(panel, "LBLegendActive", 26, 288, 300, GetResString(3106));
    GrfLabel(panel, "LBLegendCountSample", 6, 306, 20, QStringLiteral("47"));
    GrfLabel(panel, "LBLegendCount", 26, 306, 300, GetResString(3107));
    SetAdvanced(false);
}

// Null when the frame has no property object or one of another class; the commands test for it
// before they touch the model.
TYClass_GraphicLayers* TYFRM_Layers::LayersObject() const
{
    return QuarvoCast<TYClass_GraphicLayers>(FPropQuarvo);
}

TYClass_Layers* TYFRM_Layers::Layers() const
{
    TYClass_GraphicLayers* o = LayersObject();
    return o ? o->Layers() : nullptr;
}

void TYFRM_Layers::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The order matters: the graphic is found first, its elements are counted next, and the list
    // is built last because ShowNode prints the ObjCount of each layer.
    FGraphic = GrfAbove<TYClass_Graphic>(AProperty);
    if (FGraphic) FGraphic->CountLayerElements();
    BuildLayerList();
}

void TYFRM_Layers::FillEdits()
{
    if (TYClass_GraphicLayers* o = LayersObject()) CBAllLayers->setChecked(o->UseAllLayers());
    // The button keeps its checked state from one property object to the next, so the columns
    // follow it here.
    SetAdvanced(SB_Advanced->isChecked());
    SetStatus();
}

// Goes through the stored number and not a kept pointer, so a node never leads to a layer object
// that has been deleted meanwhile.
TYClass_Layer* TYFRM_Layers::NodeLayer(const QTreeWidgetItem* Node) const
{
    TYClass_Layers* layers = Layers();
    return Node && layers ? layers->ByNumber(Node->data(LayersFrame::kColName, LayerNumberRole).toInt())
                          : nullptr;
}

QTreeWidgetItem* TYFRM_Layers::NodeOfLayer(qint32 Number) const
{
    for (int i = 0; i < TreeLayers->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* n = TreeLayers->topLevelItem(i);
            n->data(LayersFrame::kColName, LayerNumberRole).toInt() == Number)
            return n;
    return nullptr;
}

// The layers come in the order of the tree, from top to bottom; a selected node whose layer is not
// found is left out.
QList<TYClass_Layer*> TYFRM_Layers::SelectedLayers() const
{
    QList<TYClass_Layer*> result;
    for (int i = 0; i < TreeLayers->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* n = TreeLayers->topLevelItem(i); n->isSelected())
            if (TYClass_Layer* l = NodeLayer(n)) result << l;
    return result;
}

// Null both for no selection and for several layers, which is how the commands for one layer
// refuse either case.
TYClass_Layer* TYFRM_Layers::SingleSelectedLayer() const
{
    const QList<TYClass_Layer*> selected = SelectedLayers();
    return selected.size() == 1 ? selected.first() : nullptr;
}

void TYFRM_Layers::ShowNode(QTreeWidgetItem* Node, const TYClass_Layer& Layer) const
{
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    const bool active = LayersObject() && Layer.Number() == LayersObject()->ActLayer();
    // The active mark takes the place of the layer's own image, so a node shows one or the other;
    // a negative index leaves the icon empty.
    const int image = active ? LayersFrame::kImageActive : Layer.GetImageIndex();
    Node->setIcon(LayersFrame::kColName, image >= 0 ? images.Icon(image) : QIcon());
    // The printer and screen options are stored as exclusions, so their icons appear when the
    // option is off, while the quick-setting icon appears when its option is on.
    Node->setIcon(LayersFrame::kColPrinter, Layer.NoPrinter() ? QIcon() : LayersFrame::ColumnIcon(0));
    Node->setIcon(LayersFrame::kColScreen, Layer.NoScreen() ? QIcon() : LayersFrame::ColumnIcon(1));
    Node->setIcon(LayersFrame::kColQuick, Layer.QuickSetting() ? LayersFrame::ColumnIcon(2) : QIcon());
    Node->setText(LayersFrame::kColObjects, QString::number(Layer.ObjCount));
}

void TYFRM_Layers::BuildLayerList(qint32 Select)
{
    // Change events off and the tree's updates suspended while it is
    // rebuilt: every node's check would otherwise count as a user's click.
    FBuilding = true;
    TreeLayers->setUpdatesEnabled(false);
    // Blocks the tree's signals until the method returns, selection changes included, which is why
    // SetStatus is called by hand at the end.
    const QSignalBlocker blocker(TreeLayers);
    TreeLayers->clear();
    if (TYClass_Layers* layers = Layers()) {
        std::vector<TYClass_Layer*> sorted;
        for (int i = 0; i < layers->Count(); ++i)
            if (TYClass_Layer* l = layers->LayerAt(i)) sorted.push_back(l);
        std::stable_sort(sorted.begin(), sorted.end(), [](const TYClass_Layer* A, const TYClass_Layer* B) {
            return A->Number() < B->Number();
        });
        // Four passes over the sorted list group the layers by kind and keep the number order
        // within each kind. Ordinary layers 3 and 2, section layer 1 and embedded layer 5 come out
        // as 2, 3, 1, 5.
        for (int pass = 0; pass < 4; ++pass)
            for (TYClass_Layer* l : sorted) {
                if (LayersFrame::BuildPass(*l) != pass) continue;
                auto* node = new QTreeWidgetItem(TreeLayers);
                node->setText(LayersFrame::kColName, l->Name());
                // LayerNumberRole is the link from node to layer that NodeLayer and NodeOfLayer
                // read; a node without it cannot be traced back to its layer.
                node->setData(LayersFrame::kColName, LayerNumberRole, int(l->Number()));
                node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
                node->setCheckState(LayersFrame::kColName, l->Visible() ? Qt::Checked : Qt::Unchecked);
                node->setToolTip(LayersFrame::kColPrinter, GetResString(2615));
                node->setToolTip(LayersFrame::kColScreen, GetResString(4136));
                node->setToolTip(LayersFrame::kColQuick, GetResString(3623));
                ShowNode(node, *l);
            }
    }
    // A negative Select, or a number without a node, leaves the rebuilt list without a selection.
    // 0 is looked up like any other number.
    if (QTreeWidgetItem* node = Select >= 0 ? NodeOfLayer(Select) : nullptr) {
        TreeLayers->setCurrentItem(node);
        node->setSelected(true);
    }
    TreeLayers->setUpdatesEnabled(true);
    FBuilding = false;
    SetStatus();
}

// Refreshes icons and counts on the existing nodes, which keeps the selection and scroll position
// that BuildLayerList would lose.
void TYFRM_Layers::UpdateNodeImages()
{
    FBuilding = true;
    const QSignalBlocker blocker(TreeLayers);
    for (int i = 0; i < TreeLayers->topLevelItemCount(); ++i)
        if (TYClass_Layer* l = NodeLayer(TreeLayers->topLevelItem(i)))
            ShowNode(TreeLayers->topLevelItem(i), *l);
    FBuilding = false;
}

// With none or several layers selected all six buttons go off. A single embedded layer can just be
// zoomed to, a section or site plan layer can also be moved, and an ordinary layer allows
// everything, except activation when it is already active. Testing one first also keeps the null
// layer from being used.
void TYFRM_Layers::SetStatus()
{
    TYClass_Layer* layer = SingleSelectedLayer();
    const bool one = layer != nullptr;
    const bool special = one && LayersFrame::IsSpecial(*layer);
    const bool active = one && LayersObject() && layer->Number() == LayersObject()->ActLayer();
    SB_Delete->setEnabled(one && !special);
    SB_Rename->setEnabled(one && !special);
    SB_ActLayer->setEnabled(one && !special && !active);
    SB_Forward->setEnabled(one && !layer->EmbeddedLayoutLayer());
    SB_Backward->setEnabled(one && !layer->EmbeddedLayoutLayer());
    SB_Zoom->setEnabled(one);
}

void TYFRM_Layers::SetAdvanced(bool Advanced)
{
    FIsAdvanced = Advanced;
    // A click has already toggled the checkable button, and this sets the same state again; when
    // called from code it brings the button into line. setChecked does not emit clicked, so the
    // button's handler is not entered a second time.
    SB_Advanced->setChecked(Advanced);
    // The columns are merely hidden. ShowNode fills them in either mode, so switching needs no
    // rebuild.
    for (int c : {LayersFrame::kColPrinter, LayersFrame::kColScreen, LayersFrame::kColQuick})
        TreeLayers->setColumnHidden(c, !Advanced);
}

void TYFRM_Layers::RefreshObjectsTree()
{
    if (FGraphic) FGraphic->GraphicObjects()->TreeViewUI_RefreshChildNodes(false);
}

QPoint TYFRM_Layers::BelowButton(const TQuarvoSpeedButton* Button) const
{
    return Button->mapToGlobal(QPoint(0, Button->height()));
}

void TYFRM_Layers::AddLayer()
{
    TYClass_Layers* layers = Layers();
    if (!layers) return;
    // With 254 layers one more can be added; with 255 the command ends in a message before the
    // dialog opens.
    if (layers->Count() >= 255) {
        ShowMessageDlgResAt(1089, 1088, mtWarning, GetCenterPos());
        return;
    }
    // The dialog works on a temporary layer outside the collection, so cancelling leaves the
    // graphic as it was. After OK its name, options and page visibility are carried over to the
    // real one.
    QuarvoPtr<TYClass_Layer> temporary = TY_Quarvo::CreateRoot<TYClass_Layer>();
    temporary->SetName(GetResString(1084));
    if (!ExecuteLayerPropertiesDlg(layers, temporary.get(), BelowButton(SB_Add))) return;
    TYClass_Layer* added = layers->AddNewLayer(temporary->Name());
    added->SetOptions(temporary->Options());
    added->SetPageVisibility(temporary->PageVisibility());
    layers->CreateVisTab();
    // The new layer's number selects its node in the rebuilt list, so the next command applies to
    // it.
    BuildLayerList(added->Number());
    TreeLayers->setFocus();
    PropertyChange(GrfChange::NewLayer);
}

void TYFRM_Layers::EditLayer()
{
    TYClass_Layers* layers = Layers();
    TYClass_Layer* layer = SingleSelectedLayer();
    if (!layers || !layer || LayersFrame::IsSpecial(*layer)) return;
    // Unlike in AddLayer, the dialog gets the layer itself, so there is nothing to copy back after
    // OK.
    if (!ExecuteLayerPropertiesDlg(layers, layer, BelowButton(SB_Rename))) return;
    // The number is read before sorting and rebuilding, since the old node is gone afterwards and
    // the number is what finds the layer's new one.
    const qint32 number = layer->Number();
    layers->SortByName();
    layers->CreateVisTab();
    BuildLayerList(number);
    PropertyChange(GrfChange::LayerRenamed);
}

void TYFRM_Layers::DeleteLayers()
{
    TYClass_Layers* layers = Layers();
    TYClass_GraphicLayers* object = LayersObject();
    if (!layers || !object) return;
    const QList<TYClass_Layer*> selected = SelectedLayers();
    if (selected.isEmpty()) return;
    // One layer that must stay stops the whole command, before anything
    // is asked or deleted.
    for (const TYClass_Layer* l : selected) {
        // 0 means no objection; otherwise it is the string number of the message to show. The
        // active layer is tested first, so that reason is given when several apply.
        quint32 refusal = 0;
        if (l->Number() == object->ActLayer())
            refusal = 3108;
        else if (l->SectionObjectLayer())
            refusal = 4291;
        else if (l->SitePlanLayer())
            refusal = 4348;
        if (refusal) {
            ShowMessageDlgResAt(refusal, 1086, mtWarning, GetCenterPos());
            return;
        }
    }
    if (AskMessageDlgResAt(3109, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, GetCenterPos(),
                           mtConfirmation, ewpt_Center) != mrYes)
        return;
    // Counted again just before deleting, because ObjCount decides below whether a layer needs its
    // own question and its elements deleted.
    if (FGraphic) FGraphic->CountLayerElements();
    // The layers are noted by number, because the pointers in the selection may not outlast the
    // deletions; each one is looked up afresh in the loop.
    QList<qint32> numbers;
    for (const TYClass_Layer* l : selected)
        numbers << l->Number();
    int removed = 0;
    for (const qint32 number : numbers) {
        TYClass_Layer* l = layers->ByNumber(number);
        if (!l) continue;
        if (l->ObjCount > 0) {
            // A second question for layers that hold elements; any answer but Yes keeps this layer
            // and goes on to the next. With an empty layer and one of 12 elements selected, the
            // empty one goes without asking, and a No for the other leaves removed at 1.
            if (AskMessageDlgResFmtAt(1607, TY_VarArgs{l->Name(), l->ObjCount}, 1732,
                                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, GetCenterPos(),
                                      mtConfirmation, ewpt_Center) != mrYes)
                continue;
            // The elements go first, while the layer they refer to still exists.
            if (FGraphic) GraphicEditing(*FGraphic).OBJECTS_DeleteByLayer(number);
        }
        layers->DeleteLayer(number);
        ++removed;
    }
    // If each layer was kept or no longer found, the list stays as it is and no change is
    // reported.
    if (removed == 0) return;
    layers->SortByName();
    BuildLayerList();
    RefreshObjectsTree();
    PropertyChange(GrfChange::Layers);
}

void TYFRM_Layers::ActivateSelectedLayer()
{
    TYClass_GraphicLayers* object = LayersObject();
    TYClass_Layer* layer = SingleSelectedLayer();
    if (!object || !layer || LayersFrame::IsSpecial(*layer) || layer->Number() == object->ActLayer()) return;
    // An invisible layer cannot become active. LayerCheckChanged holds the other half of this rule
    // by refusing to hide the active one.
    if (!layer->Visible()) {
        ShowMessageDlgResAt(1093, 1083, mtWarning, GetCenterPos());
        return;
    }
    object->SetActLayer(quint8(layer->Number()));
    // Follows SetActLayer, as ShowNode compares each layer with ActLayer; this one pass takes the
    // mark from the old active layer and gives it to the new one.
    UpdateNodeImages();
    PropertyChange(GrfChange::Layers);
    SetStatus();
}

void TYFRM_Layers::MoveLayer(bool Forward)
{
    TYClass_Layer* layer = SingleSelectedLayer();
    if (!layer || !LayersObject()) return;
    // Nothing is reordered here: the number has to be in place before the code goes out, so that
    // its receiver knows which layer to move, forward on 258 and backward on 259.
    LayersObject()->SelectedLayer = layer->Number();
    PropertyChange(Forward ? 258 : 259);
}

void TYFRM_Layers::ZoomToLayer()
{
    TYClass_Layer* layer = SingleSelectedLayer();
    if (!layer || !LayersObject()) return;
    // Handed over as in MoveLayer, the number first and then the code.
    LayersObject()->ZoomToLayer = layer->Number();
    PropertyChange(GrfChange::ZoomToLayer);
}

void TYFRM_Layers::LayerCheckChanged(QTreeWidgetItem* Node)
{
    if (FInSetup || FBuilding) return;
    TYClass_Layer* layer = NodeLayer(Node);
    TYClass_Layers* layers = Layers();
    if (!layer || !layers) return;
    const bool checked = Node->checkState(LayersFrame::kColName) == Qt::Checked;
    // Other changes of the node (its texts and images) report here too.
    if (checked == layer->Visible()) return;
    // LayersObject cannot be null at this point, because Layers() gets its result through it and
    // was tested above.
    if (!checked && layer->Number() == LayersObject()->ActLayer()) {
        ShowMessageDlgResAt(3111, 1083, mtWarning, GetCenterPos());
        // Setting the check back raises itemChanged again; FBuilding makes that nested call return
        // at once.
        FBuilding = true;
        Node->setCheckState(LayersFrame::kColName, Qt::Checked);
        FBuilding = false;
        return;
    }
    layer->SetVisible(checked);
    // Comes after SetVisible, so that what it builds reflects the new state.
    layers->CreateVisTab();
    RefreshObjectsTree();
    if (layer->EmbeddedLayoutLayer() && FGraphic)
        GraphicOperations(*FGraphic).LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    PropertyChange(GrfChange::Layers);
}

void TYFRM_Layers::LayerDblClick(QTreeWidgetItem* Node, int Column)
{
    TYClass_Layer* layer = NodeLayer(Node);
    if (!layer) return;
    if (Column == LayersFrame::kColName) {
        // ActivateSelectedLayer acts on a single selected layer, so any other selected nodes are
        // dropped first; otherwise a double click within a multiple selection would do nothing.
        TreeLayers->clearSelection();
        Node->setSelected(true);
        ActivateSelectedLayer();
        return;
    }
    // The option columns react in advanced mode alone, when they are shown.
    if (!FIsAdvanced) return;
    switch (Column) {
    case LayersFrame::kColPrinter: layer->SetNoPrinter(!layer->NoPrinter()); break;
    case LayersFrame::kColScreen: layer->SetNoScreen(!layer->NoScreen()); break;
    case LayersFrame::kColQuick:
        layer->SetOption(TYClass_Layer::lo_QuickSetting, !layer->QuickSetting());
        break;
    // The count column has nothing to switch, so it leaves before a change is reported.
    default: return;
    }
    // New icons raise itemChanged, for the name column too; the flag keeps LayerCheckChanged from
    // treating that as a click on the check box.
    FBuilding = true;
    ShowNode(Node, *layer);
    FBuilding = false;
    if (layer->EmbeddedLayoutLayer() && FGraphic)
        GraphicOperations(*FGraphic).LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    PropertyChange(GrfChange::Modified);
}

void TYFRM_Layers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    FBuilding = true;
    // The sample nodes have no layer behind them, so the tree must not report their changes as if
    // the user had made them.
    const QSignalBlocker blocker(TreeLayers);
    TreeLayers->clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    const std::pair<quint32, int> samples[] = {{3032, 10}, {1064, 5}};
    bool first = true;
    for (const auto& [name, count] : samples) {
        auto* node = new QTreeWidgetItem(TreeLayers);
        node->setText(LayersFrame::kColName, GetResString(name));
        node->setCheckState(LayersFrame::kColName, Qt::Checked);
        if (first) node->setIcon(LayersFrame::kColName, images.Icon(LayersFrame::kImageActive));
        node->setIcon(LayersFrame::kColPrinter, LayersFrame::ColumnIcon(0));
        node->setIcon(LayersFrame::kColScreen, LayersFrame::ColumnIcon(1));
        node->setText(LayersFrame::kColObjects, QString::number(count));
        first = false;
    }
    FBuilding = false;
    // Shows the option columns, since the samples carry printer and screen icons that would
    // otherwise stay hidden.
    SetAdvanced(true);
}

// ---- The layer of the selected elements ------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_OtherLayer)

TYFRM_OtherLayer::TYFRM_OtherLayer(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, LayersFrame::kWidth, 56);
    LBLayer = GrfLabel(panel, "LBLayer", 8, 4, 320, GrfLabelColon(GetResString(3114)));
    IMLayer = LayersFrame::LegendImage(panel, "IMLayer", 8, 26, 11);
    LBLayerName = GrfLabel(panel, "LBLayerName", 28, 26, 150, QString());
    BTLayer = new QPushButton(panel);
    BTLayer->setObjectName(QStringLiteral("BTLayer"));
    BTLayer->setGeometry(184, 22, 148, 24);
    BTLayer->setText(GetResString(1609) + QStringLiteral("..."));
    connect(BTLayer, &QPushButton::clicked, this, [this] { BTLayerClick(); });
}

void TYFRM_OtherLayer::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared first, so that a selection without a usable graphic does not leave the previous one
    // in place. A multiple selection is asked for its graphic directly, while any other object is
    // searched upwards through its parents.
    FGraphic = nullptr;
    if (auto* selection = QuarvoCast<TYClass_MultiSelectedObjects>(AProperty)) {
        FGraphic = QuarvoCast<TYClass_Graphic>(selection->GetParentGraphic());
        return;
    }
    FGraphic = GrfAbove<TYClass_Graphic>(AProperty);
}

void TYFRM_OtherLayer::FillEdits()
{
    QString name;
    // -1 stands for no known layer. It stays, with an empty name, when the property object is
    // neither a multiple selection nor a graphic element.
    FLayerNumber = -1;
    if (auto* selection = QuarvoCast<TYClass_MultiSelectedObjects>(FPropQuarvo))
        name = selection->GetMultiSelectedLayerName(FLayerNumber);
    else if (auto* element = QuarvoCast<TYClass_GraphicElementar>(FPropQuarvo))
        element->GetLayerName(FLayerNumber, name);
    LBLayerName->setText(name);
    BTLayer->setEnabled(FGraphic != nullptr);
}

void TYFRM_OtherLayer::BTLayerClick()
{
    if (FInSetup || !FGraphic) return;
    // The dialog changes a copy, so cancelling keeps FLayerNumber; choosing the layer already
    // shown counts as no change either.
    qint32 number = FLayerNumber;
    const QPoint at = BTLayer->mapToGlobal(QPoint(0, BTLayer->height() + 5));
    if (!ExecuteSelectLayerDlg(FGraphic, number, at, width() - 40) || number == FLayerNumber) return;
    FLayerNumber = number;
    LBLayerName->setText(FGraphic->LAYER_GetName(number));
    // The elements are not moved here: ChgLayer names the target and must be set before the code
    // that asks for the move is sent.
    FGraphic->GraphicLayers()->Layers()->ChgLayer = quint8(number);
    PropertyChange(GrfChange::MoveSelectionToLayer);
}

void TYFRM_OtherLayer::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    LBLayerName->setText(GetResString(1079));
}
