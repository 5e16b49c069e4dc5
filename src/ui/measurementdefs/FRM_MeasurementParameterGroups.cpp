/*
 * Shows a data type, its parameter groups and their parameters as a three-level tree and edits the
 * lists behind it. The lists hold the data and the tree is a disposable picture of them: a click
 * or drop changes the objects, usually rebuilds the tree from them and then reports
 * PropertyChange. Nodes carry their kind under KindRole and a pointer to their object, so after a
 * rebuild a node is found again through its object. TParameterTreeList decides nothing about drag
 * and drop itself but asks three callbacks, which the frame sets in its constructor.
 */
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/measurementdefs/DLG_AddParameterGroup.h"
#include "ui/measurementdefs/MeasurementDefRules.h"

#include <map>

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementParameterGroupsSYS)

namespace {

// Stored in column 0 of a node and read back by NodeKind, which the click, popup and drop code
// uses to choose its branch.
constexpr int KindRole = Qt::UserRole + 4;
constexpr quint32 KNewParameterOptions = 768;  // bits 8 (visible in the editor) and 9

}  // namespace

// ---- The tree ------------------------------------------------------------------------

TParameterTreeList::TParameterTreeList(QWidget* Parent) : TQuarvoCxTreeList(Parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// An unset CanDrag allows the drag. In the frame it is bound to CanDragSelection, so a refused
// selection does not start a drag at all.
void TParameterTreeList::startDrag(Qt::DropActions Actions)
{
    if (CanDrag && !CanDrag()) return;
    TQuarvoCxTreeList::startDrag(Actions);
}

// The base class is not called, so acceptance is decided here alone: the drag must come from this
// same tree, be over a node and pass CanDrop. Empty space below the nodes has no target and is
// refused.
void TParameterTreeList::dragMoveEvent(QDragMoveEvent* Event)
{
    QTreeWidgetItem* target = itemAt(Event->position().toPoint());
    if (Event->source() != this || !target || (CanDrop && !CanDrop(target))) {
        Event->ignore();
        return;
    }
    Event->setDropAction(Qt::MoveAction);
    Event->accept();
}

void TParameterTreeList::dropEvent(QDropEvent* Event)
{
    QTreeWidgetItem* target = itemAt(Event->position().toPoint());
    // Handled here: the tree itself moves nothing.
    Event->setDropAction(Qt::IgnoreAction);
    // The event is accepted with IgnoreAction on purpose. After a drag that ends as MoveAction,
    // Qt's item view removes the dragged rows at the source, which would take nodes out of a tree
    // that the frame has just rebuilt.
    Event->accept();
    // The target is tested again, since the drop itself decides, not the last move event. Dropped
    // comes last because the frame's handler rebuilds the tree, which deletes the target node.
    if (target && Event->source() == this && (!CanDrop || CanDrop(target)) && Dropped) Dropped(target);
}

// ---- The frame ------------------------------------------------------------------------

TYFRM_MeasurementParameterGroupsSYS::TYFRM_MeasurementParameterGroupsSYS(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    FNoRights = new QWidget(this);
    FNoRights->setObjectName(QStringLiteral("pan_NoSystemRights"));
    auto* noRights = new QHBoxLayout(FNoRights);
    auto* image = new QLabel(FNoRights);
    image->setObjectName(QStringLiteral("img_NoSystemRights"));
    image->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(420));
    auto* text = new QLabel(GetResString(5250) + GetResString(2909), FNoRights);
    text->setObjectName(QStringLiteral("lbl_NoSystemRights"));
    noRights->addWidget(image);
    noRights->addWidget(text, 1);
    FNoRights->hide();
    layout->addWidget(FNoRights);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(GetResStringColon(5002), this);
    searchLabel->setObjectName(QStringLiteral("LBSearch"));
    FSearch = new QLineEdit(this);
    FSearch->setObjectName(QStringLiteral("EDSearch"));
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(FSearch, 1);
    layout->addLayout(searchRow);

    auto* body = new QHBoxLayout;
    FTree = new TParameterTreeList(this);
    FTree->setObjectName(QStringLiteral("tl_Parameters"));
    FTree->AddColumn(6462, 300);
    FTree->AddColumn(3470, 100);
    FTree->AddColumn(6317, 80);
    FTree->AddColumn(2854, 150);
    FTree->AddColumn(5832, 80);
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    body->addWidget(FTree, 1);
    auto* buttons = new QVBoxLayout;
    // Creates a button, appends it to the column and returns it for the member. The calls below
    // therefore fix the order from top to bottom.
    auto button = [&](const char* Name, int Image) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(Image));
        buttons->addWidget(b);
        return b;
    };
    FAdd = button("SB_Add", 0);
    FDel = button("SB_Del", 1);
    FEdit = button("SB_Edit", 2);
    FUp = button("SB_Up", 3);
    FDown = button("SB_Down", 4);
    FCopy = button("SB_Copy", 5);
    FCopy->setToolTip(GetResString(8726));
    buttons->addStretch();
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    resize(720, 480);

    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("PopUpTree"));
    // The object name matters here: PreparePopup finds the actions by it, so a renamed action
    // would stay hidden.
    auto item = [&](const char* Name, quint32 Caption, auto Slot) {
        QAction* a = FPopup->addAction(GetResString(Caption));
        a->setObjectName(QString::fromLatin1(Name));
        connect(a, &QAction::triggered, this, Slot);
    };
    item("ParamAdd", 6940, [this] { AddClick(); });
    item("ParamEdit", 8610, [this] { EditClick(); });
    item("ParamDel", 6942, [this] { DeleteClick(); });
    item("GroupAdd", 8607, [this] { AddClick(); });
    item("GroupEdit", 8609, [this] { EditClick(); });
    item("GroupDel", 2351, [this] { DeleteClick(); });

    // The two dialogs are held as callables, so they can be replaced without touching the click
    // handlers. A true result means that the change is to be kept.
    EditGroupDlg = [](TYClass_MeasurementParameterGroup* Group, QPoint At, bool EditMode) {
        return EditMode ? EditParameterGroupDlg(Group, At) : AddParameterGroupDlg(Group, At);
    };
    EditParameterDlg = [this](TYClass_FieldDef* Field, QPoint At, bool NewParameter) {
        Q_UNUSED(At);
        // A new or copied parameter gets the dialog with its default options; for an existing one
        // the top panel is removed.
        const TPropertyEditOptions options = NewParameter ? TPropertyEditOptions() : trpop_RemoveTopPanel;
        return ShowPropertiesDlg(Field, GetResString(3050), nullptr, GetCenterPos(), ewpt_Center, options,
                                 820, 680, -1, nullptr);
    };

    connect(FSearch, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) BuildTree();
    });
    connect(FTree, &QTreeWidget::itemSelectionChanged, this,
            &TYFRM_MeasurementParameterGroupsSYS::UpdateButtons);
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Node) {
        // Only parameters open their editor on a double click. On the data type and on groups it
        // keeps Qt's usual meaning of expanding or collapsing the node.
        if (NodeKind(Node) == pnk_Parameter) EditClick();
    });
    connect(FTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        PreparePopup(FTree->itemAt(At));
        // QMenu::isEmpty counts visible actions only. A right click on empty space, or without the
        // right to edit, leaves all of them hidden and no menu opens.
        if (!FPopup->isEmpty()) FPopup->popup(FTree->viewport()->mapToGlobal(At));
    });
    connect(FAdd, &QToolButton::clicked, this, &TYFRM_MeasurementParameterGroupsSYS::AddClick);
    connect(FDel, &QToolButton::clicked, this, &TYFRM_MeasurementParameterGroupsSYS::DeleteClick);
    connect(FEdit, &QToolButton::clicked, this, &TYFRM_MeasurementParameterGroupsSYS::EditClick);
    connect(FCopy, &QToolButton::clicked, this, &TYFRM_MeasurementParameterGroupsSYS::CopyClick);
    connect(FUp, &QToolButton::clicked, this, [this] { MoveClick(-1); });
    connect(FDown, &QToolButton::clicked, this, [this] { MoveClick(1); });
    // These callbacks connect the tree's drag and drop events with the frame's rules. Target is
    // valid only until DropSelectionOn rebuilds the tree.
    FTree->CanDrag = [this] { return CanDragSelection(); };
    FTree->CanDrop = [this](QTreeWidgetItem* Target) { return CanDropOn(Target); };
    FTree->Dropped = [this](QTreeWidgetItem* Target) { DropSelectionOn(Target); };
}

TYClass_MeasurementParameterGroups* TYFRM_MeasurementParameterGroupsSYS::Groups() const
{
    return QuarvoCast<TYClass_MeasurementParameterGroups>(GetPropertyClassObject());
}

void TYFRM_MeasurementParameterGroupsSYS::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                                 QObject* AParentFrameHandler)
{
    // The base class takes the object first, because Groups and everything built on it read it
    // through GetPropertyClassObject.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The bound object is the list of groups; the data type is its parent. FDataType stays null
    // when there is no such parent, which is why its later uses are guarded.
    FDataType = AProperty ? QuarvoCast<TYClass_MeasurementDataType>(AProperty->ParentQuarvo) : nullptr;
    FCASMode = FDataType && FDataType->ParameterTreeWithCAS();
    // Column 4 has two meanings, and the heading must agree with what FillParameterRow writes
    // there. Both follow FCASMode, which is set here before the rows are built.
    FTree->ChangeColumnName(4, FCASMode ? QStringLiteral("CAS") : GetResString(5832));
}

// Answers silently whether the bound list may be edited and controls what is visible.
// CheckSystemEdit is a separate test against the configuration, made on a click, and tells the
// user when it fails.
bool TYFRM_MeasurementParameterGroupsSYS::CanEdit() const
{
    return Groups() && Groups()->FRAME_CanEdit();
}

bool TYFRM_MeasurementParameterGroupsSYS::CheckSystemEdit() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (config && config->ConfigSystem()->SystemEdit()) return true;
    ShowMessageDlg(GetResString(5250) + QLatin1Char('\n') + GetResString(2909), GetResString(5249),
                   mtInformation);
    return false;
}

TParameterNodeKind TYFRM_MeasurementParameterGroupsSYS::NodeKind(const QTreeWidgetItem* Node)
{
    return Node ? TParameterNodeKind(Node->data(0, KindRole).toInt()) : pnk_None;
}

// Compares addresses and does not look into the object, so it also works with a remembered pointer
// whose object may have left the lists; the answer is then nullptr. Nodes hidden by the search are
// found too.
QTreeWidgetItem* TYFRM_MeasurementParameterGroupsSYS::NodeOf(const TY_Object* Object) const
{
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        if (QuarvoItemObject(*it) == Object) return *it;
    return nullptr;
}

void TYFRM_MeasurementParameterGroupsSYS::SelectNodes(const QList<QTreeWidgetItem*>& Nodes)
{
    FTree->clearSelection();
    for (QTreeWidgetItem* n : Nodes)
        n->setSelected(true);
    // The current item is set with NoUpdate, since the default would reduce a selection of several
    // nodes to this one.
    if (!Nodes.isEmpty()) FTree->setCurrentItem(Nodes.first(), 0, QItemSelectionModel::NoUpdate);
    // Called directly because the selection may end up as it was, or signals may be blocked, and
    // then itemSelectionChanged does not bring the buttons up to date.
    UpdateButtons();
}

void TYFRM_MeasurementParameterGroupsSYS::FillParameterRow(QTreeWidgetItem* Node,
                                                           const TYClass_FieldDef* Field) const
{
    Node->setText(0, Field->Field_Long());
    Node->setText(1, Field->Field_Name());
    Node->setText(2, Field->Field_Unit());
    Node->setText(3, Field->FieldTypeName());
    // The column shows the CAS property or the dictionary field. BuildTree searches this column
    // only in CAS mode.
    Node->setText(4, FCASMode ? Field->GetProperty(QStringLiteral("CAS")) : Field->Field_Dic());
}

QTreeWidgetItem* TYFRM_MeasurementParameterGroupsSYS::AddParameterNode(QTreeWidgetItem* GroupNode,
                                                                       TYClass_FieldDef* Field)
{
    auto* node = new QTreeWidgetItem(GroupNode);
    FillParameterRow(node, Field);
    node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(110));
    node->setData(0, KindRole, pnk_Parameter);
    // Drop-enabled although nothing is placed below a parameter: another parameter can be dropped
    // on it to mark the place.
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    SetQuarvoItemObject(node, Field);
    return node;
}

// Rebuilds the whole tree from the lists. Every node pointer taken before the call is invalid
// afterwards, so callers must keep objects instead. The order of the nodes is that of the lists,
// which the up and down buttons rely on.
void TYFRM_MeasurementParameterGroupsSYS::BuildTree()
{
    // Detached and unsorted while it is filled: a search rebuilds it on every key.
    const QSignalBlocker block(FTree);
    FTree->setUpdatesEnabled(false);
    FTree->setSortingEnabled(false);
    FTree->clear();
    TYClass_MeasurementParameterGroups* groups = Groups();
    const QString search = FSearch->text().trimmed();
    // An empty search matches everything. Otherwise the long name or the field name must contain
    // the text in any case, or in CAS mode the CAS column.
    auto visible = [&](const QTreeWidgetItem* Node) {
        return search.isEmpty() || Node->text(0).contains(search, Qt::CaseInsensitive) ||
               Node->text(1).contains(search, Qt::CaseInsensitive) ||
               (FCASMode && Node->text(4).contains(search, Qt::CaseInsensitive));
    };
    if (groups) {
        auto* root = new QTreeWidgetItem;
        root->setText(0, FDataType ? FDataType->DisplayNameCLDefault() : QString());
        root->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(111));
        root->setData(0, KindRole, pnk_DataType);
        root->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        SetQuarvoItemObject(root, FDataType);
        // Built detached; what the search leaves out is hidden once the root
        // is in the view (a node outside a view cannot be hidden).
        QList<QTreeWidgetItem*> hidden;
        for (int g = 0; g < groups->Count(); ++g) {
            TYClass_MeasurementParameterGroup* group = groups->Group(g);
            auto* groupNode = new QTreeWidgetItem(root, {group->DisplayNameCLDefault(), group->Descriptor()});
            groupNode->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(381));
            groupNode->setData(0, KindRole, pnk_Group);
            groupNode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                                Qt::ItemIsDropEnabled);
            SetQuarvoItemObject(groupNode, group);
            int shown = 0;
            for (int i = 0; i < group->ParamCount(); ++i) {
                // Nodes are made for all parameters, also those the search leaves out. Hidden rows
                // stay children of their group, so the index of a child still equals its index in
                // the list.
                QTreeWidgetItem* node = AddParameterNode(groupNode, group->Param(i));
                if (visible(node))
                    ++shown;
                else
                    hidden << node;
            }
            // With a search, a group is kept for its matching parameters and not for its own name.
            // Without one, an empty group stays visible, so that parameters can be added to it.
            if (!search.isEmpty() && shown == 0) hidden << groupNode;
        }
        FTree->addTopLevelItem(root);
        for (QTreeWidgetItem* node : hidden)
            node->setHidden(true);
        // For normal editing only the root is opened and the groups start closed. In a search
        // everything is opened so that the matches can be seen, and likewise for a user who can
        // only read.
        if (search.isEmpty() && CanEdit())
            root->setExpanded(true);
        else
            FTree->expandAll();
    }
    FTree->setUpdatesEnabled(true);
    // Signals are still blocked here, so clearing the tree did not report the lost selection and
    // the buttons are set by hand.
    UpdateButtons();
}

// Used after changes to the lists so that the user finds the same nodes open and selected. During
// a search the plain rebuild is enough: it opens everything, and the old selection is dropped.
void TYFRM_MeasurementParameterGroupsSYS::RebuildKeepingView()
{
    if (!FSearch->text().trimmed().isEmpty()) {
        BuildTree();
        return;
    }
    QStringList expanded;
    FTree->GetExpandedNodes(expanded);
    // Objects are remembered instead of nodes because BuildTree deletes the nodes. An object that
    // is no longer in the lists is simply not found below and falls out of the selection.
    QList<const TY_Object*> selected;
    for (QTreeWidgetItem* n : FTree->selectedItems())
        selected << QuarvoItemObject(n);
    BuildTree();
    FTree->SetExpandedNodes(expanded);
    // The moved objects stay selected (found by identity, not by text).
    QList<QTreeWidgetItem*> nodes;
    for (const TY_Object* o : selected)
        if (QTreeWidgetItem* n = NodeOf(o)) nodes << n;
    SelectNodes(nodes);
}

void TYFRM_MeasurementParameterGroupsSYS::FillEdits()
{
    FNoRights->setVisible(!CanEdit());
    BuildTree();
}

// Derives the state of all buttons from the current selection and the right to edit. Runs on
// selection changes and after each rebuild, so it must not change the selection itself.
void TYFRM_MeasurementParameterGroupsSYS::UpdateButtons()
{
    const bool canEdit = CanEdit();
    for (QToolButton* b : {FAdd, FDel, FEdit, FUp, FDown})
        b->setVisible(canEdit);
    FNoRights->setVisible(!canEdit);
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    FEdit->setEnabled(false);
    FAdd->setEnabled(selected.size() == 1);
    const TParameterNodeKind first = selected.isEmpty() ? pnk_None : NodeKind(selected.first());
    FAdd->setToolTip(GetResString(first == pnk_DataType ? 8607 : 6940));
    bool up = false, down = false;
    // Moving needs exactly one group or parameter. Among three siblings, index 0 can go down only,
    // index 1 both ways and index 2 up only; the data type has no siblings to pass.
    if (selected.size() == 1 && (first == pnk_Group || first == pnk_Parameter)) {
        QTreeWidgetItem* parent = selected.first()->parent();
        const int index = parent ? parent->indexOfChild(selected.first()) : -1;
        up = index > 0;
        down = parent && index >= 0 && index < parent->childCount() - 1;
    }
    FUp->setEnabled(up);
    FDown->setEnabled(down);
    FCopy->setEnabled(canEdit && selected.size() == 1 && first == pnk_Parameter);
    // Delete and edit need a selection of one kind. Two groups qualify, a group together with a
    // parameter does not, and neither does the data type. DeleteClick depends on this, as it takes
    // the kind from the first node.
    bool sameKind = !selected.isEmpty() && (first == pnk_Group || first == pnk_Parameter);
    for (QTreeWidgetItem* n : selected)
        sameKind = sameKind && NodeKind(n) == first;
    FDel->setEnabled(sameKind);
    FEdit->setEnabled(sameKind);
    if (sameKind) {
        FDel->setToolTip(GetResString(first == pnk_Group ? 8611 : 6942));
        FEdit->setToolTip(GetResString(first == pnk_Group ? 8609 : 8610));
    }
}

void TYFRM_MeasurementParameterGroupsSYS::PreparePopup(QTreeWidgetItem* Node)
{
    // The same menu object is used for every right click, so what the last one showed has to be
    // hidden first.
    for (QAction* a : FPopup->actions())
        a->setVisible(false);
    if (!CanEdit() || !Node) return;
    auto show = [this](const char* Name) {
        if (QAction* a = FPopup->findChild<QAction*>(QString::fromLatin1(Name))) a->setVisible(true);
    };
    switch (NodeKind(Node)) {
    case pnk_DataType: show("GroupAdd"); break;
    case pnk_Group:
        show("GroupDel");
        // On a group the new parameter goes into that group, on a parameter into the group around
        // it; GroupOfNode resolves both.
        show("ParamAdd");
        show("GroupEdit");
        break;
    case pnk_Parameter:
        show("ParamDel");
        show("ParamAdd");
        show("ParamEdit");
        break;
    case pnk_None: break;
    }
    // The menu's actions work on the selection, not on the clicked node. A node outside the
    // selection therefore becomes the only selected one, while a click inside a selection of
    // several keeps them all.
    if (!FTree->selectedItems().contains(Node)) SelectNodes({Node});
}

// A parameter node leads to its parent, a group node to itself. The data type and a null node give
// nullptr, which callers must test.
TYClass_MeasurementParameterGroup*
TYFRM_MeasurementParameterGroupsSYS::GroupOfNode(QTreeWidgetItem* Node) const
{
    if (NodeKind(Node) == pnk_Parameter) Node = Node->parent();
    return NodeKind(Node) == pnk_Group ? QuarvoCast<TYClass_MeasurementParameterGroup>(QuarvoItemObject(Node))
                                       : nullptr;
}

void TYFRM_MeasurementParameterGroupsSYS::PrepareNewParameter(TYClass_FieldDef* Field,
                                                              TYClass_MeasurementParameterGroup* Group,
                                                              quint32 HighestParamID) const
{
    // The new parameter is counted behind the last one: in a group of four it gets 5. The group
    // must not contain it yet, or the count would be one too high.
    Field->SetField_Cnt(quint16(Group->ParamCount() + 1));
    Field->SetParam_ID(NewParamID(HighestParamID));
}

// The first selected node decides what is added: on the data type a group, on a group or parameter
// a parameter. In both cases a temporary object is edited and a copy enters the list only after
// the dialog returns true, so cancelling leaves the lists unchanged.
void TYFRM_MeasurementParameterGroupsSYS::AddClick()
{
    if (!CheckSystemEdit() || !Groups()) return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.isEmpty()) return;
    QTreeWidgetItem* node = selected.first();
    const QPoint at = FTree->PopupPos(0);
    if (NodeKind(node) == pnk_DataType) {
        QuarvoPtr<TYClass_MeasurementParameterGroup> group =
            TY_Quarvo::Create<TYClass_MeasurementParameterGroup>();
        // The temporary group knows the list as its parent without being an item of it, so it has
        // a place in the object tree while the dialog is open.
        group->ParentQuarvo = Groups();
        if (!EditGroupDlg(group.get(), at, false)) return;
        TYClass_MeasurementParameterGroup* added = Groups()->AddClassCopyToCollection(group.get());
        RebuildKeepingView();
        // This looks for the copy in the list; the temporary object has no node. It comes after
        // the rebuild, which first restores the old selection.
        if (QTreeWidgetItem* n = NodeOf(added)) SelectNodes({n});
        PropertyChange(202);
        return;
    }
    TYClass_MeasurementParameterGroup* group = GroupOfNode(node);
    TYClass_MeasurementDescription* description = FDataType ? FDataType->Description() : nullptr;
    if (!group || !description) return;
    QuarvoPtr<TYClass_FieldDef> field = TY_Quarvo::Create<TYClass_FieldDef>();
    field->ParentQuarvo = group->ParamDefs();
    // The parameter ID is based on a value of the whole description, while the count belongs to
    // this group alone.
    PrepareNewParameter(field.get(), group, description->COMPLEX_PARAMID_GetLast());
    field->SetField_Opt(KNewParameterOptions);
    // The group is stored in the field as its descriptor, in addition to the list that holds it.
    // DropSelectionOn has to renew it when a parameter changes group.
    field->SetField_Grp(group->Descriptor());
    field->SetFieldTypeType(quarft_Text);
    if (!EditParameterDlg(field.get(), at, true)) return;
    TYClass_FieldDef* added = group->ParamDefs()->AddClassCopyToCollection(field.get());
    if (FDataType) FDataType->MESPARAM_Changed();
    RebuildKeepingView();
    if (QTreeWidgetItem* n = NodeOf(added)) SelectNodes({n});
    PropertyChange(202);
}

void TYFRM_MeasurementParameterGroupsSYS::CopyClick()
{
    if (!CheckSystemEdit()) return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.size() != 1 || NodeKind(selected.first()) != pnk_Parameter) return;
    auto* source = QuarvoCast<TYClass_FieldDef>(QuarvoItemObject(selected.first()));
    TYClass_MeasurementParameterGroup* group = GroupOfNode(selected.first());
    TYClass_MeasurementDescription* description = FDataType ? FDataType->Description() : nullptr;
    if (!source || !group || !description) return;
    QuarvoPtr<TY_Quarvo> copy = source->CreateCopy();
    // field only points into copy, which keeps ownership until the end of the method. The list
    // receives a further copy of its own.
    auto* field = QuarvoCast<TYClass_FieldDef>(copy.get());
    // Position and ID must not be taken over from the source, so both are set anew; the other
    // values are those that CreateCopy delivered.
    PrepareNewParameter(field, group, description->COMPLEX_PARAMID_GetLast());
    if (!EditParameterDlg(field, FTree->PopupPos(0), true)) return;
    TYClass_FieldDef* added = group->ParamDefs()->AddClassCopyToCollection(field);
    if (FDataType) FDataType->MESPARAM_Changed();
    RebuildKeepingView();
    if (QTreeWidgetItem* n = NodeOf(added)) SelectNodes({n});
    PropertyChange(202);
}

// Works on the first selected node, even if several of one kind are selected. The dialog gets the
// object from the list itself and not a copy, and afterwards only the texts of that row are
// renewed, so the tree needs no rebuild.
void TYFRM_MeasurementParameterGroupsSYS::EditClick()
{
    if (!CheckSystemEdit()) return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.isEmpty()) return;
    QTreeWidgetItem* node = selected.first();
    if (NodeKind(node) == pnk_Group) {
        auto* group = QuarvoCast<TYClass_MeasurementParameterGroup>(QuarvoItemObject(node));
        if (group && EditGroupDlg(group, FTree->PopupPos(0), true)) {
            node->setText(0, group->DisplayNameCLDefault());
            node->setText(1, group->Descriptor());
            PropertyChange(202);
        }
    } else if (NodeKind(node) == pnk_Parameter) {
        auto* field = QuarvoCast<TYClass_FieldDef>(QuarvoItemObject(node));
        if (field && EditParameterDlg(field, FTree->PopupPos(0), false)) {
            FillParameterRow(node, field);
            if (FDataType) FDataType->MESPARAM_Changed();
            PropertyChange(202);
        }
    }
}

// Deletes all selected nodes of the first node's kind. Objects or names are collected before the
// first deletion, so that no node has to be asked for an object that may be gone by then.
void TYFRM_MeasurementParameterGroupsSYS::DeleteClick()
{
    if (!CheckSystemEdit() || !Groups()) return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.isEmpty()) return;
    const TParameterNodeKind kind = NodeKind(selected.first());
    bool changed = false;
    if (kind == pnk_Group) {
        QList<TYClass_MeasurementParameterGroup*> groups;
        for (QTreeWidgetItem* n : selected)
            if (auto* g = QuarvoCast<TYClass_MeasurementParameterGroup>(QuarvoItemObject(n))) groups << g;
        for (TYClass_MeasurementParameterGroup* g : groups) {
            // Only a group that still has parameters needs a yes, and it is asked for separately.
            // A no skips that group and goes on: with an empty group and a refused full one
            // selected, the empty one is still deleted.
            if (g->ParamCount() > 0 &&
                AskMessageDlgResFmt(8608, {TY_Variant(g->Descriptor())}, 2351,
                                    MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
                continue;
            Groups()->FreeCollectionItem(g);
            changed = true;
        }
    } else if (kind == pnk_Parameter) {
        QStringList names;
        for (QTreeWidgetItem* n : selected)
            if (auto* f = QuarvoCast<TYClass_FieldDef>(QuarvoItemObject(n))) names << f->Field_Name();
        for (const QString& name : names)
            Groups()->MESPARAM_DeleteParamByFieldName(name);
        changed = !names.isEmpty();
    }
    // Nothing was deleted, for instance because every question was answered with no; the tree and
    // the change state then stay untouched.
    if (!changed) return;
    // The nodes of the deleted objects go before anything reads them.
    {
        // Without the block, clearing the selection would run UpdateButtons on the old nodes. With
        // the selection empty, RebuildKeepingView has no deleted object to remember.
        const QSignalBlocker block(FTree);
        FTree->clearSelection();
    }
    if (FDataType) FDataType->MESPARAM_Changed();
    RebuildKeepingView();
    PropertyChange(202);
}

// Moves one node by one place within its own list, with -1 for up and 1 for down. A parameter does
// not leave its group this way; that takes a drop.
void TYFRM_MeasurementParameterGroupsSYS::MoveClick(int Direction)
{
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.size() != 1 || !Groups()) return;
    QTreeWidgetItem* node = selected.first();
    TY_Quarvo* list = nullptr;
    if (NodeKind(node) == pnk_Group)
        list = Groups();
    else if (NodeKind(node) == pnk_Parameter)
        list = GroupOfNode(node) ? GroupOfNode(node)->ParamDefs() : nullptr;
    auto* object = QuarvoItemObject(node);
    if (!list || !object) return;
    const int from = list->IndexOf(object);
    const int to = from + Direction;
    // Covers an object that is not in the list and both ends: from 0 with -1 gives -1, and in a
    // list of three, from 2 with 1 gives 3. Both return without a change.
    if (from < 0 || to < 0 || to >= list->Count()) return;
    list->MoveItem(from, to);
    if (FDataType) FDataType->MESPARAM_Changed();
    RebuildKeepingView();
    PropertyChange(202);
}

// A drag needs an empty search, the right to edit and a selection of groups only or parameters
// only. With a search the tree shows just part of a list, so a place in the view would not tell
// the place in the list.
bool TYFRM_MeasurementParameterGroupsSYS::CanDragSelection() const
{
    if (!FSearch->text().trimmed().isEmpty() || !CanEdit()) return false;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (selected.isEmpty()) return false;
    const TParameterNodeKind first = NodeKind(selected.first());
    if (first != pnk_Group && first != pnk_Parameter) return false;
    for (QTreeWidgetItem* n : selected)
        if (NodeKind(n) != first) return false;
    return true;
}

bool TYFRM_MeasurementParameterGroupsSYS::CanDropOn(QTreeWidgetItem* Target) const
{
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (!Target || selected.isEmpty() || !CanDragSelection()) return false;
    const TParameterNodeKind first = NodeKind(selected.first());
    // Groups are dropped on groups and parameters on parameters. To bring a parameter into another
    // group it is dropped on one of the parameters there.
    return NodeKind(Target) == first;
}

// Both branches first work out the new order from names alone, through the Plan functions, and
// then bring the lists into that order. The selection is read before anything changes, as the
// nodes are replaced by the rebuild at the end.
void TYFRM_MeasurementParameterGroupsSYS::DropSelectionOn(QTreeWidgetItem* Target)
{
    TYClass_MeasurementParameterGroups* groups = Groups();
    if (!groups || !CanDropOn(Target)) return;
    const QList<QTreeWidgetItem*> selected = FTree->selectedItems();
    if (NodeKind(Target) == pnk_Group) {
        QStringList order, dragged;
        for (int g = 0; g < groups->Count(); ++g)
            order << groups->Group(g)->Descriptor();
        for (QTreeWidgetItem* n : selected)
            dragged << QuarvoCast<TYClass_MeasurementParameterGroup>(QuarvoItemObject(n))->Descriptor();
        const QStringList planned = PlanGroupDrop(
            order, dragged,
            QuarvoCast<TYClass_MeasurementParameterGroup>(QuarvoItemObject(Target))->Descriptor());
        // Places are filled from the front, so the groups before i are final and each step looks
        // up the current index anew. With A, B, C planned as C, A, B, the first step brings C to 0
        // and the next ones settle 1 and 2.
        for (int i = 0; i < planned.size(); ++i)
            groups->MoveItem(groups->IndexOf(groups->GROUPS_FindGroup(planned[i])), i);
    } else {
        QList<QStringList> lists;
        for (int g = 0; g < groups->Count(); ++g) {
            QStringList names;
            for (int i = 0; i < groups->Group(g)->ParamCount(); ++i)
                names << groups->Group(g)->Param(i)->Field_Name();
            lists << names;
        }
        // Describes a parameter by the index of its group and its field name. With P1 and P2 in
        // the first group and P3 in the second, dragging P1 onto P3 gives 0 and P1 for the dragged
        // one, 1 and P3 for the target.
        auto ref = [&](QTreeWidgetItem* Node) {
            TYClass_MeasurementParameterGroup* g = GroupOfNode(Node);
            return TParamRef{groups->IndexOf(g),
                             QuarvoCast<TYClass_FieldDef>(QuarvoItemObject(Node))->Field_Name()};
        };
        QList<TParamRef> dragged;
        for (QTreeWidgetItem* n : selected)
            dragged << ref(n);
        const QList<QStringList> planned = PlanParamDrop(lists, dragged, ref(Target));
        // Every parameter taken out, then put back in the planned places;
        // one that changes group takes the descriptor of its new group.
        std::map<QString, QuarvoPtr<TY_Object>> taken;
        for (int g = 0; g < groups->Count(); ++g) {
            TYClass_FieldDefs* defs = groups->Group(g)->ParamDefs();
            while (defs->Count() > 0) {
                // AtDelete hands over ownership, so the map keeps the fields alive between removal
                // and insertion. Taking from the end leaves the indexes of the remaining items
                // alone.
                QuarvoPtr<TY_Object> item = defs->AtDelete(defs->Count() - 1);
                taken[static_cast<TYClass_FieldDef*>(item.get())->Field_Name().toUpper()] = std::move(item);
            }
        }
        for (int g = 0; g < groups->Count() && g < planned.size(); ++g) {
            TYClass_MeasurementParameterGroup* group = groups->Group(g);
            for (const QString& name : planned[g]) {
                // The key is upper-cased just as on storing. Looking up an unknown name creates an
                // empty entry, and a name already used has been moved out; the next line skips
                // both.
                QuarvoPtr<TY_Object> item = std::move(taken[name.toUpper()]);
                if (!item) continue;
                auto* field = static_cast<TYClass_FieldDef*>(group->ParamDefs()->Insert(std::move(item)));
                // The parent and the stored group descriptor must follow the list that now holds
                // the field. They are set for all parameters, which changes nothing for one that
                // stayed in its group.
                field->ParentQuarvo = group->ParamDefs();
                field->SetField_Grp(group->Descriptor());
            }
        }
        if (FDataType) FDataType->MESPARAM_Changed();
    }
    RebuildKeepingView();
    PropertyChange(202);
}

// Nothing is refused here. Validation serves as the moment to call SetFieldCnt on each group's
// list, after moves and drops that set no counts themselves in this frame.
bool TYFRM_MeasurementParameterGroupsSYS::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    if (TYClass_MeasurementParameterGroups* groups = Groups())
        for (int g = 0; g < groups->Count(); ++g)
            groups->Group(g)->ParamDefs()->SetFieldCnt();
    return true;
}

void TYFRM_MeasurementParameterGroupsSYS::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Replaces the tree with one sample branch made of resource texts, to show what each level and
    // column means. These nodes get no object and no KindRole, so they stand for nothing in the
    // lists.
    InSetupGuard([this] {
        const QSignalBlocker block(FTree);
        FTree->clear();
        auto* root = new QTreeWidgetItem(FTree, {GetResString(6420)});
        root->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(111));
        auto* group = new QTreeWidgetItem(root, {GetResString(6690), GetResString(3669)});
        group->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(381));
        auto* param = new QTreeWidgetItem(group, {GetResString(3050), GetResString(7097), GetResString(7090),
                                                  GetResString(2854), GetResString(7787)});
        param->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(110));
        FTree->expandAll();
    });
}
