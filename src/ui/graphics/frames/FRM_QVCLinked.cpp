/*
 * Edits the quick-view settings of a graphic: the visibility of its layers, a data type with its
 * measurement program, a list group with its list, and a selection with its parameter. FillEdits
 * loads the controls from the bound object, and the handlers write back to it, leaving at once
 * during setup or when there is nothing to write to. Where one choice decides what another offers,
 * the dependent control is refilled under InSetupGuard, so that the refill is not taken for user
 * input. The measurement frames take their entries from a description set on the frame, or else
 * from the shared one. Reported changes go out through PropertyChange after the object has been
 * updated.
 */
#include "ui/graphics/frames/FRM_QVCLinked.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_QVC_Layers)
QUARVO_FRAME_IMPL(TYFRM_QVC_MesProgram)
QUARVO_FRAME_IMPL(TYFRM_QVC_ListComparison)
QUARVO_FRAME_IMPL(TYFRM_QVC_SelectionSelElement)

namespace {

// The layer a node carries; set only after the node's check state.
constexpr int kLayerRole = Qt::UserRole + 1;

// Null when there is no graphic or it has no layers; the callers test the result rather than the
// steps before it.
TYClass_Layers* LkLayersOf(TYClass_Graphic* Graphic)
{
    return Graphic && Graphic->GraphicLayers() ? Graphic->GraphicLayers()->Layers() : nullptr;
}

// A list that can't be edited is followed by its activated signal, which only the user raises. An
// editable one has to be followed by its text, which also changes when code fills it, so its
// handler depends on the setup flag.
TQuarvoComboBox* LkDropDown(QWidget* Parent, const char* Name, const QRect& Rect, bool Editable)
{
    auto* box = new TQuarvoComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    box->setEditable(Editable);
    return box;
}

QString LkWithColon(const QString& Text)
{
    return Text + QLatin1Char(':');
}

}  // namespace

namespace {

// The one dialog function shared by all selection frames, created empty on first use.
TEditSelectorParam& SelectorParamDialog()
{
    static TEditSelectorParam dialog;
    return dialog;
}

}  // namespace

// Replaces the function for every frame, including those already open, since they ask for it on
// each entry. An empty function switches the parameter dialog off.
void SetEditSelectorParam(TEditSelectorParam Dialog)
{
    SelectorParamDialog() = std::move(Dialog);
}

const TEditSelectorParam& EditSelectorParam()
{
    return SelectorParamDialog();
}

// Allows 22 for each layer plus 35 for header and margins, and stops growing at 169, from where
// the list scrolls. No layers give 35, three give 101, six give 167, and seven would need 189 and
// get 169. A negative count is taken as none.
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
    // Raised for any change of a node, including those made while the list is being filled;
    // NodeChanged sorts out the user's clicks.
    connect(TreeLayers, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* Node) { NodeChanged(Node); });
}

TYClass_Graphic* TYFRM_QVC_Layers::Graphic() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                       : nullptr;
}

// The base call comes first because Graphic() starts from the bound object. The height depends on
// that graphic's number of quick-setting layers, so it is worked out anew with every binding.
void TYFRM_QVC_Layers::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_Layers* layers = LkLayersOf(Graphic());
    Panel->resize(Panel->width(), QVCLayersPanelHeight(layers ? layers->CountQVCLayers() : 0));
    resize(width(), Panel->height());
    if (layers) layers->CreateVisTab();
}

void TYFRM_QVC_Layers::FillEdits()
{
    TreeLayers->clear();
    TYClass_Layers* layers = LkLayersOf(Graphic());
    if (!layers) return;
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    for (int i = 0; i < layers->Count(); ++i) {
        TYClass_Layer* layer = layers->LayerAt(i);
        // Layers without quick setting get no node, so a node's row is not the layer's index. That
        // is why each node carries its layer.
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

// Null for a node without a layer, such as one still being built or a sample node of the help
// mode. The pointer is borrowed: the layers belong to the graphic, and the list must be refilled
// if they are replaced.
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
    // The visibility table is rebuilt after the layer has its new state and before the change is
    // reported, so whoever reacts to the report finds both in agreement.
    if (TYClass_Layers* layers = LkLayersOf(Graphic())) layers->CreateVisTab();
    PropertyChange(GrfChange::Layers);
    // Without a handler of this type the refresh is left out. Node must not be used after this
    // call: should the refresh lead to FillEdits, clearing the list deletes it.
    if (auto* handler = qobject_cast<TQuarvoFrameHandler*>(FParentFrameHandler.data()))
        handler->RefreshPropertyFrameData(0);
}

// Shows two sample layers. Their nodes carry no layer, so ticking them changes nothing.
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

// ---- Measurement programme -------------------------------------------------------------------------

QString QVCAllParametersItem()
{
    // The entry that stands for an empty program name. It exists only in the list: choosing it
    // stores an empty string, and an empty string selects it when the list is filled.
    return QStringLiteral("<All parameters>");
}

TYFRM_QVC_MesProgram::TYFRM_QVC_MesProgram(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 60);
    LBDatType = GrfLabel(panel, "LBDatType", {8, 7, 100, 16}, LkWithColon(QStringLiteral("Data type")));
    CBDatType = LkDropDown(panel, "CBDatType", {112, 4, 140, 22}, false);
    LBMesProgram =
        GrfLabel(panel, "LBMesProgram", {8, 35, 100, 16}, LkWithColon(QStringLiteral("Measurement program")));
    CBMesProgram = LkDropDown(panel, "CBMesProgram", {112, 32, 140, 22}, false);
    connect(CBDatType, &QComboBox::activated, this, [this](int Item) {
        auto* c = QuarvoCast<TYClass_QVC_MesProgram>(FPropQuarvo);
        if (FInSetup || !c || Item < 0) return;
        // The list shows the name with the descriptor in brackets, and only the descriptor is
        // stored.
        c->SetDatType(ExtractEnclosed(CBDatType->itemText(Item), QLatin1Char('['), QLatin1Char(']')));
        // A program belongs to its data type, so the old one is dropped. Both values must be set
        // before FillPrograms, which reads them from the object and then selects the entry for all
        // parameters.
        c->SetMesProgram(QString());
        InSetupGuard([&] { FillPrograms(); });
        PropertyChange(GrfChange::RecalculatePictures);
    });
    connect(CBMesProgram, &QComboBox::activated, this, [this](int Item) {
        auto* c = QuarvoCast<TYClass_QVC_MesProgram>(FPropQuarvo);
        if (FInSetup || !c || Item < 0) return;
        const QString text = CBMesProgram->itemText(Item);
        c->SetMesProgram(text == QVCAllParametersItem() ? QString() : text);
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

// A description set on the frame takes precedence over the shared one. The result can be null, and
// the callers then leave their lists empty.
TYClass_MeasurementDescription* TYFRM_QVC_MesProgram::UsedDescription() const
{
    return Description ? Description : QuarvoMeasurementDescription();
}

void TYFRM_QVC_MesProgram::FillEdits()
{
    auto* c = QuarvoCast<TYClass_QVC_MesProgram>(FPropQuarvo);
    if (!c) return;
    CBDatType->clear();
    if (TYClass_MeasurementDescription* d = UsedDescription()) {
        int selected = 0;
        const TYClass_MeasurementDataTypes* roots = d->DataTypes();
        for (int i = 0; i < roots->Count(); ++i)
            if (TYClass_MeasurementDataType* root = roots->DataType(i)) {
                // Taken before the item is added, the count is the index the item is about to get.
                // If no descriptor matches, the first entry is shown.
                if (root->Descriptor() == c->DatType()) selected = CBDatType->count();
                CBDatType->addItem(root->DisplayNameUIWithDescriptor());
            }
        if (CBDatType->count() > 0) CBDatType->setCurrentIndex(selected);
    }
    // The data type is open to the user only where the bound object allows choosing it; otherwise
    // the list merely shows it.
    CBDatType->setEnabled(c->WithDatTypeSelect && !ShowDisabled());
    FillPrograms();
}

// Clears the list first, so an unknown data type or a missing description leaves it empty, without
// even the entry for all parameters.
void TYFRM_QVC_MesProgram::FillPrograms()
{
    CBMesProgram->clear();
    auto* c = QuarvoCast<TYClass_QVC_MesProgram>(FPropQuarvo);
    TYClass_MeasurementDescription* d = UsedDescription();
    TYClass_MeasurementDataType* type = c && d ? d->DATATYPE_COMPLEX_FindDataType(c->DatType()) : nullptr;
    if (!type) return;
    CBMesProgram->addItem(QVCAllParametersItem());
    const TYClass_MesPrograms* programs = type->MesPrograms();
    for (int i = 0; i < programs->Count(); ++i)
        if (TYClass_MesProgram* p = programs->Program(i)) CBMesProgram->addItem(p->Name());
    // With programs A and B the list holds the entry for all parameters at 0, A at 1 and B at 2,
    // so a stored B selects 2. A name that is not in the list gives -1, which is raised to 0; this
    // changes the display, not the stored name.
    const int item = c->MesProgram().isEmpty() ? 0 : CBMesProgram->findText(c->MesProgram());
    CBMesProgram->setCurrentIndex(std::max(item, 0));
}

void TYFRM_QVC_MesProgram::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDatType->clear();
        CBDatType->addItem(QStringLiteral("Data type 1"));
        CBMesProgram->clear();
        CBMesProgram->addItem(QStringLiteral("Measurement program 1"));
    });
}

// ---- Comparison list -------------------------------------------------------------------------------

TYFRM_QVC_ListComparison::TYFRM_QVC_ListComparison(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 60);
    LBGroup = GrfLabel(panel, "LBGroup", {8, 7, 80, 16}, LkWithColon(QStringLiteral("List group")));
    CBGroup = LkDropDown(panel, "CBGroup", {92, 4, 160, 22}, true);
    LBList = GrfLabel(panel, "LBList", {8, 35, 80, 16}, LkWithColon(QStringLiteral("List")));
    CBList = LkDropDown(panel, "CBList", {92, 32, 160, 22}, true);
    // The group can be typed as well as picked, so each change of the text counts, keystroke by
    // keystroke.
    connect(CBGroup, &QComboBox::currentTextChanged, this,
            [this](const QString& Text) { GroupChanged(Text); });
    connect(CBList, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        auto* c = QuarvoCast<TYClass_QVC_ListComparison>(FPropQuarvo);
        if (FInSetup || !c) return;
        c->SetListname(Text);
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

TYClass_MeasurementDescription* TYFRM_QVC_ListComparison::UsedDescription() const
{
    return Description ? Description : QuarvoMeasurementDescription();
}

// The stored names are set last, since the first item added to an empty combo box becomes current
// by itself. As both boxes are editable, a stored group or list that the description doesn't know
// is still shown.
void TYFRM_QVC_ListComparison::FillEdits()
{
    auto* c = QuarvoCast<TYClass_QVC_ListComparison>(FPropQuarvo);
    if (!c) return;
    CBGroup->clear();
    TYClass_MeasurementDescription* d = UsedDescription();
    if (TYClass_MeasurementDataType* type = d ? d->DATATYPE_COMPLEX_FindDataType(c->DataType) : nullptr) {
        const TYClass_CompListGroups* groups = type->CompareLists();
        for (int i = 0; i < groups->Count(); ++i)
            if (TYClass_CompListGroup* g = groups->Group(i)) CBGroup->addItem(g->GroupName());
    }
    FillLists(c->ListGroup());
    CBGroup->setCurrentText(c->ListGroup());
    CBList->setCurrentText(c->Listname());
}

// Offers the lists of the given group. If the group, the data type or the description is not
// found, the box stays empty and the user can still type a name.
void TYFRM_QVC_ListComparison::FillLists(const QString& Group)
{
    CBList->clear();
    auto* c = QuarvoCast<TYClass_QVC_ListComparison>(FPropQuarvo);
    TYClass_MeasurementDescription* d = UsedDescription();
    if (TYClass_CompListGroup* g = c && d ? d->COMPLIST_FindGroup(c->DataType, Group) : nullptr) {
        const TYClass_CompLists* lists = g->CompLists();
        for (int i = 0; i < lists->Count(); ++i)
            if (TYClass_CompList* l = lists->List(i)) CBList->addItem(l->ListName());
    }
}

// A new group takes its first list along: for a group with the lists L1 and L2, L1 is stored.
// While a typed group name matches nothing, the list name becomes empty.
void TYFRM_QVC_ListComparison::GroupChanged(const QString& Text)
{
    auto* c = QuarvoCast<TYClass_QVC_ListComparison>(FPropQuarvo);
    if (FInSetup || !c) return;
    c->SetListGroup(Text);
    // Under the guard the list box's own handler stays silent; otherwise clearing and refilling
    // would store passing values and report each of them.
    InSetupGuard([&] {
        FillLists(Text);
        if (CBList->count() > 0)
            CBList->setCurrentIndex(0);
        else
            CBList->setCurrentText(QString());
    });
    // The guard has also kept the final text from being stored, so it is written here, and group
    // and list go out as one change.
    c->SetListname(CBList->currentText());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_QVC_ListComparison::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBGroup->setCurrentText(QStringLiteral("List group 1"));
        CBList->setCurrentText(QStringLiteral("List 1"));
    });
}

// ---- Selection -------------------------------------------------------------------------------------

TYFRM_QVC_SelectionSelElement::TYFRM_QVC_SelectionSelElement(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 60);
    LBSelector =
        GrfLabel(panel, "LBSelector", {8, 7, 120, 16}, LkWithColon(QStringLiteral("Name of the selection")));
    CBSelector = LkDropDown(panel, "CBSelector", {132, 4, 120, 22}, false);
    LBParam = GrfLabel(panel, "LBParam", {8, 35, 120, 16}, LkWithColon(QStringLiteral("Parameter")));
    EDParam = GrfLineEdit(panel, "EDParam", QRect(132, 32, 120, 22));
    // The parameter is edited in the dialog only; the edit displays it and, through the event
    // filter, serves as the way in.
    EDParam->setReadOnly(true);
    EDParam->installEventFilter(this);
    // The source of the names is held in a member, so it can be exchanged; without a graphic above
    // the selection, the default adds no names.
    SelectorNames = [](TYClass_QVC_SelectionSelElement& Selection, QStringList& Names) {
        // Looked up again on every access: the class may have moved.
        if (auto* graphic = QuarvoCast<TYClass_Graphic>(Selection.GetParentClass(TYClass_Graphic::QClass)))
            GraphicQuickView(*graphic).QView_GetQVSelectorNames(&Selection, Names);
    };
    connect(CBSelector, &QComboBox::activated, this, [this] { LinkChanged(); });
}

TYClass_QVC_SelectionSelElement* TYFRM_QVC_SelectionSelElement::Selection() const
{
    return QuarvoCast<TYClass_QVC_SelectionSelElement>(FPropQuarvo);
}

// Null when the selection has no instance yet or the instance is of another class. Callers then
// have no parameter to show.
TYClass_Selector* TYFRM_QVC_SelectionSelElement::Selector() const
{
    TYClass_QVC_SelectionSelElement* s = Selection();
    return s ? dynamic_cast<TYClass_Selector*>(s->SelectorInstance) : nullptr;
}

void TYFRM_QVC_SelectionSelElement::FillEdits()
{
    TYClass_QVC_SelectionSelElement* s = Selection();
    if (!s) return;
    QStringList names;
    // Asked for before Selector() is read, the same order as in LinkChanged.
    if (SelectorNames) SelectorNames(*s, names);
    CBSelector->clear();
    CBSelector->addItems(names);
    if (Selector())
        ShowParam();
    else
        EDParam->clear();
    // MatchFixedString ignores case unless told otherwise, so a stored name differing only in
    // capitals is still found. A name that is not offered gives -1: nothing is selected and the
    // parameter is closed.
    CBSelector->setCurrentIndex(CBSelector->findText(s->SelectorName(), Qt::MatchFixedString));
    EDParam->setEnabled(CBSelector->currentIndex() >= 0);
}

// Besides filling the edit, this copies the parameter from the selector into the bound selection.
// With a parameter, the edit shows the selector's frame text while its default parameter is
// stored, so the two can differ; without one, the expression serves for both.
void TYFRM_QVC_SelectionSelElement::ShowParam()
{
    TYClass_QVC_SelectionSelElement* s = Selection();
    TYClass_Selector* selector = Selector();
    if (!s || !selector) return;
    if (selector->HasParam()) {
        EDParam->setText(selector->GetParamFrameText());
        s->SetParam(selector->SelectorDefaultParam());
    } else {
        EDParam->setText(selector->ExpressionMacro());
        s->SetParam(selector->ExpressionMacro());
    }
}

void TYFRM_QVC_SelectionSelElement::LinkChanged()
{
    TYClass_QVC_SelectionSelElement* s = Selection();
    if (FInSetup || !s || CBSelector->currentIndex() < 0) return;
    // The whole switch runs as setup. The name is stored first, so that the lookup and the
    // parameter shown after it belong to the new selection.
    InSetupGuard([&] {
        s->SetSelectorName(CBSelector->currentText());
        QStringList names;
        if (SelectorNames) SelectorNames(*s, names);
        if (Selector())
            ShowParam();
        else
            EDParam->clear();
        EDParam->setEnabled(CBSelector->currentIndex() >= 0);
    });
}

bool TYFRM_QVC_SelectionSelElement::eventFilter(QObject* Watched, QEvent* Event)
{
    // Opens the dialog on entering the edit and also on a double click, which reaches it when the
    // edit already has the focus. The event is passed on afterwards, so the edit handles it as
    // usual.
    if (Watched == EDParam &&
        (Event->type() == QEvent::FocusIn || Event->type() == QEvent::MouseButtonDblClick))
        ParamEnter();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_QVC_SelectionSelElement::ParamEnter()
{
    TYClass_Selector* selector = Selector();
    const TEditSelectorParam& dialog = EditSelectorParam();
    if (FInSetup || !selector || !dialog) return;
    // The dialog works on the selector itself and opens at the edit's top left corner. After
    // acceptance ShowParam carries the new value to the edit and the selection before the change
    // is reported; a cancel does neither.
    if (dialog(*selector, LkWithColon(QStringLiteral("Parameter")), EDParam->mapToGlobal(QPoint(0, 0)))) {
        InSetupGuard([&] { ShowParam(); });
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // Takes the focus off the edit after acceptance and cancel alike. If the edit kept it, getting
    // it back from the closed dialog would count as entering and open the dialog again.
    if (CBSelector->isEnabled()) CBSelector->setFocus();
}

// Fills in sample values under the guard, without consulting a selector.
void TYFRM_QVC_SelectionSelElement::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBSelector->clear();
        CBSelector->addItem(QStringLiteral("Selection 1"));
        EDParam->setText(QStringLiteral("20"));
    });
}
