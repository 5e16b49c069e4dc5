/*
 * Edits the unit-system settings of a graphic: the default system, an optional fixed list of GUIDs
 * and the quick-setting option. SetPropertyClassObject decides between the quick and the full
 * layout and fills the drop-down, the full layout also builds the check tree, and FillEdits then
 * shows the stored values. The click and change handlers write straight into the settings object,
 * so there is no separate apply step. FInSetup and FInBuildTree stop changes made by the code from
 * being taken for the user's. In a quick layout the default is remembered at setup and put back by
 * the destructor.
 */
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"

#include "core/TY_ValueLists.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "graphics/document/TYClass_Graphic.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

QUARVO_FRAME_IMPL(TYFRM_GraphicUnitSystems)

namespace {

// Whether the item or node stands for a unit system of the collection; an
// "unknown" one only carries the GUID it was stored with.
constexpr int kUnitSystemKnownRole = Qt::UserRole + 8;

// Null when no holder exists. The callers cope with that: FillDropDown leaves the box empty and
// BuildTree shows just the listed GUIDs.
TYClass_UnitSystems* GlobalUnitSystems()
{
    TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems();
    return holder ? holder->GetUnitSystems() : nullptr;
}

bool SameGUID(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A GUID names its system in any letter case.
bool HasSystem(const TYClass_UnitSystems* Systems, const QString& GUID)
{
    // Without a collection no GUID is known, so BuildTree turns each listed GUID into an "unknown"
    // node.
    if (!Systems) return false;
    for (int i = 0; i < Systems->Count(); ++i)
        if (const TYClass_UnitSystem* s = Systems->System(i); s && SameGUID(s->GUID(), GUID)) return true;
    return false;
}

}  // namespace

TYFRM_GraphicUnitSystems::TYFRM_GraphicUnitSystems(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 268);
    LBDefault = new TQuarvoLabel(panel);
    LBDefault->setObjectName(QStringLiteral("LBDefault"));
    LBDefault->setGeometry(8, 6, 244, 16);
    LBDefault->setText(GetResStringColon(5585));
    CBDefault = new TQuarvoComboBox(panel);
    CBDefault->setObjectName(QStringLiteral("CBDefault"));
    CBDefault->setGeometry(8, 22, 244, 22);
    CBDefault->setEditable(false);
    CBFixed = new TQuarvoCheckBox(panel);
    CBFixed->setObjectName(QStringLiteral("CBFixed"));
    CBFixed->setGeometry(8, 52, 244, 20);
    CBFixed->setText(QStringLiteral("Fixed list"));
    CBQuickConfig = new TQuarvoCheckBox(panel);
    CBQuickConfig->setObjectName(QStringLiteral("CBQuickConfig"));
    CBQuickConfig->setGeometry(8, 74, 244, 20);
    CBQuickConfig->setText(GetResString(3623));
    PNTree = new TQuarvoPanel(panel);
    PNTree->setObjectName(QStringLiteral("PNTree"));
    PNTree->setGeometry(8, 100, 244, 160);
    FTree = new TQuarvoCxTreeList(PNTree);
    FTree->setObjectName(QStringLiteral("FTree"));
    FTree->setGeometry(0, 0, 244, 160);
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({GetResString(8385)});
    FTree->setHeaderHidden(true);
    FTree->header()->setStretchLastSection(true);
    FTree->setRootIsDecorated(false);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // clicked and activated come from the user's action, not from setChecked or setCurrentIndex,
    // so FillEdits can set the controls without running these handlers.
    connect(CBFixed, &QCheckBox::clicked, this, [this] { CBFixedClick(); });
    connect(CBQuickConfig, &QCheckBox::clicked, this, [this] { CBQuickConfigClick(); });
    connect(CBDefault, &QComboBox::activated, this, [this] { CBDefaultChange(); });
    // Unlike the signals above, itemChanged also fires when code sets flags, data or check states.
    // TreeNodeCheckChanged therefore has to filter out what BuildTree does.
    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (Column == 0) TreeNodeCheckChanged(Node);
    });
}

TYFRM_GraphicUnitSystems::~TYFRM_GraphicUnitSystems()
{
    // The quick view's choice lasts as long as the frame; the graphic keeps
    // only the note that it differed.
    if (!FIsQuickLayout) return;
    if (TYClass_GraphicUnitSystems* u = UnitSystems()) {
        // The comparison must come before the restore, since afterwards both GUIDs would be equal.
        // With metric saved and another system chosen, the flag becomes true and metric returns;
        // with no change it is written as false.
        u->QVCDefaultUnitSystemChanged = !SameGUID(u->DefaultUnitSystem(), FSaveUnitSystem);
        u->SetDefaultUnitSystem(FSaveUnitSystem);
    }
}

TYClass_GraphicUnitSystems* TYFRM_GraphicUnitSystems::UnitSystems() const
{
    return QuarvoCast<TYClass_GraphicUnitSystems>(FPropQuarvo);
}

TYClass_Graphic* TYFRM_GraphicUnitSystems::OwningGraphic() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                       : nullptr;
}

void TYFRM_GraphicUnitSystems::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_GraphicUnitSystems* u = UnitSystems();
    if (!u) return;
    TYClass_Graphic* graphic = OwningGraphic();
    // Must be known before FillDropDown runs, which lists different items in a quick layout.
    FIsQuickLayout = graphic && graphic->IsQuickLayout();
    InSetupGuard([&] { FillDropDown(); });
    if (FIsQuickLayout) {
        // Taken before the user can choose anything; the destructor writes this value back.
        FSaveUnitSystem = u->DefaultUnitSystem();
        LBDefault->setText(GetResStringColon(8621));
        CBFixed->hide();
        CBQuickConfig->hide();
        PNTree->hide();
        // Shrinks the frame to the label and the drop-down. With the constructor's geometry that
        // is 22 + 22 + 7 = 51 pixels.
        const int h = CBDefault->y() + CBDefault->height() + 7;
        if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(panel->width(), h);
        resize(width(), h);
    } else {
        BuildTree();
    }
}

void TYFRM_GraphicUnitSystems::FillDropDown()
{
    CBDefault->clear();
    TYClass_GraphicUnitSystems* u = UnitSystems();
    TYClass_UnitSystems* systems = GlobalUnitSystems();
    if (!u || !systems) return;
    auto addItem = [this](const QString& Text, const QString& GUID, bool Known) {
        CBDefault->addItem(Text);
        const int at = CBDefault->count() - 1;
        CBDefault->setItemData(at, GUID, kUnitSystemGUIDRole);
        CBDefault->setItemData(at, Known, kUnitSystemKnownRole);
    };
    // The quick layout follows the order of the collection and gets no "unknown" item. With a
    // fixed list just the listed systems are offered: four systems and two listed GUIDs give two
    // items.
    if (FIsQuickLayout) {
        const TYClass_StringList* listed = u->UnitSystemGUIDs();
        for (int i = 0; i < systems->Count(); ++i) {
            TYClass_UnitSystem* s = systems->System(i);
            if (!s) continue;
            // The second argument makes the search ignore case, so a GUID stored in lower case
            // still lets its system through.
            if (u->UnitSystemFixed() && !listed->HasString(s->GUID(), true)) continue;
            addItem(s->GetCurrentName(), s->GUID(), true);
        }
        return;
    }
    TQuarvoTextList names;
    systems->GetAsList(names, true);
    for (const TQuarvoTextItem& line : names) {
        auto* s = QuarvoCast<TYClass_UnitSystem>(line.Object);
        if (s) addItem(line.Text, s->GUID(), true);
    }
    // A default that no system has gets an item of its own at index 0, where FillEdits falls back
    // to. It keeps the stored GUID but is marked as not known, so choosing it changes nothing.
    if (!HasSystem(systems, u->DefaultUnitSystem())) {
        CBDefault->insertItem(0, GetResString(2893));
        CBDefault->setItemData(0, u->DefaultUnitSystem(), kUnitSystemGUIDRole);
        CBDefault->setItemData(0, false, kUnitSystemKnownRole);
    }
}

void TYFRM_GraphicUnitSystems::FillEdits()
{
    TYClass_GraphicUnitSystems* u = UnitSystems();
    if (!u) return;
    // Index 0 is the fallback when no known item carries the default. In the full layout that is
    // where FillDropDown put the "unknown" item.
    int index = 0;
    for (int i = 0; i < CBDefault->count(); ++i)
        if (CBDefault->itemData(i, kUnitSystemKnownRole).toBool() &&
            SameGUID(CBDefault->itemData(i, kUnitSystemGUIDRole).toString(), u->DefaultUnitSystem())) {
            index = i;
            break;
        }
    // An empty box, as when there is no collection, has no valid index, hence -1.
    CBDefault->setCurrentIndex(CBDefault->count() > 0 ? index : -1);
    CBFixed->setChecked(u->UnitSystemFixed());
    CBQuickConfig->setChecked(u->AllowQuickConfig());
}

void TYFRM_GraphicUnitSystems::BuildTree()
{
    TYClass_GraphicUnitSystems* u = UnitSystems();
    if (!u || FIsQuickLayout) return;
    // Clears the flag on leaving BuildTree by any path. It resets to false rather than to the
    // former value, so BuildTree must not be nested.
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{FInBuildTree};
    // While this is set, TreeNodeCheckChanged ignores the signals that addNode and the flag
    // changes raise. Otherwise half-built nodes would be written back into the very list the tree
    // is being built from.
    FInBuildTree = true;
    FTree->clear();
    const TYClass_StringList* listed = u->UnitSystemGUIDs();
    TYClass_UnitSystems* systems = GlobalUnitSystems();
    auto addNode = [this](const QString& Text, const QString& GUID, bool Known, bool Checked) {
        auto* node = new QTreeWidgetItem(FTree, {Text});
        node->setFlags((node->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        node->setData(0, kUnitSystemGUIDRole, GUID);
        node->setData(0, kUnitSystemKnownRole, Known);
        node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
        return node;
    };
    if (systems)
        for (int i = 0; i < systems->Count(); ++i) {
            TYClass_UnitSystem* s = systems->System(i);
            if (!s) continue;
            QTreeWidgetItem* node =
                addNode(s->GetCurrentName(), s->GUID(), true, listed->HasString(s->GUID(), true));
            // The default stays in a fixed list.
            if (u->UnitSystemFixed() && SameGUID(s->GUID(), u->DefaultUnitSystem()))
                node->setFlags(node->flags() & ~Qt::ItemIsEnabled);
        }
    // Second pass: listed GUIDs that matched no system follow the known ones as checked "unknown"
    // nodes, so the user can see them and take them out. A GUID that differs from its system's
    // just in case was already shown in the first pass.
    for (int i = 0; i < listed->Count(); ++i) {
        const QString guid = listed->GetString(i);
        if (!HasSystem(systems, guid)) addNode(GetResString(2893), guid, false, true);
    }
    // The nodes are built in either case; without a fixed list they merely stay hidden.
    PNTree->setVisible(u->UnitSystemFixed());
}

void TYFRM_GraphicUnitSystems::TreeNodeCheckChanged(QTreeWidgetItem* Node)
{
    TYClass_GraphicUnitSystems* u = UnitSystems();
    if (FInSetup || FInBuildTree || !u || !Node) return;
    // An "unknown" node stands for the GUID it was built from, so unchecking
    // it takes that GUID out; GUIDs name the same system in any letter case.
    const QString guid = Node->data(0, kUnitSystemGUIDRole).toString();
    TYClass_StringList* listed = u->UnitSystemGUIDs();
    if (Node->checkState(0) == Qt::Checked) {
        // The test keeps one entry per system, even if the list already holds the GUID in another
        // letter case.
        if (!listed->HasString(guid, true)) listed->AddString(guid);
    } else {
        listed->DeleteString(guid, true);
    }
}

// Uses UnitSystems() without a null check, so callers must have made sure that the settings object
// exists.
void TYFRM_GraphicUnitSystems::EnsureGUIDListed(const QString& GUID)
{
    TYClass_StringList* listed = UnitSystems()->UnitSystemGUIDs();
    if (!listed->HasString(GUID, true)) listed->AddString(GUID);
}

void TYFRM_GraphicUnitSystems::RemoveUnknownItems()
{
    // Runs backwards because removing an item shifts the ones after it, which a forward loop would
    // then skip.
    for (int i = CBDefault->count() - 1; i >= 0; --i)
        if (!CBDefault->itemData(i, kUnitSystemKnownRole).toBool()) CBDefault->removeItem(i);
}

void TYFRM_GraphicUnitSystems::CBDefaultChange()
{
    TYClass_GraphicUnitSystems* u = UnitSystems();
    const int index = CBDefault->currentIndex();
    // The "unknown" item is refused here, so picking it leaves the stored GUID as it is.
    if (FInSetup || !u || index < 0 || !CBDefault->itemData(index, kUnitSystemKnownRole).toBool()) return;
    const QString guid = CBDefault->itemData(index, kUnitSystemGUIDRole).toString();
    // Has to be worked out before the new default is stored, or it would compare the GUID with
    // itself.
    const bool differs = !SameGUID(guid, u->DefaultUnitSystem());
    u->SetDefaultUnitSystem(guid);
    if (!FIsQuickLayout) {
        // Removing the "unknown" item at index 0 moves the chosen system, say from 3 to 2, so it
        // is looked up again by its GUID. The exact comparison is enough because guid was read
        // from that same item.
        InSetupGuard([&] {
            RemoveUnknownItems();
            for (int i = 0; i < CBDefault->count(); ++i)
                if (CBDefault->itemData(i, kUnitSystemGUIDRole).toString() == guid)
                    CBDefault->setCurrentIndex(i);
        });
        // A fixed list must contain the default. The rebuild then locks the node of the new
        // default and frees that of the old one.
        if (u->UnitSystemFixed()) {
            EnsureGUIDListed(guid);
            BuildTree();
        }
    }
    // Choosing the same system again costs no recalculation and posts nothing. For a real change
    // the graphic is recalculated before the redraw is announced.
    if (differs) {
        if (TYClass_Graphic* graphic = OwningGraphic()) graphic->FullReCalculation(false);
        PropertyChange(GrfChange::RedrawAll);
    }
}

// Switching the list on starts it with the default; switching it off empties it. Entries lost that
// way do not come back: with metric and one more system listed, off and on again leaves metric
// alone.
void TYFRM_GraphicUnitSystems::CBFixedClick()
{
    TYClass_GraphicUnitSystems* u = UnitSystems();
    if (FInSetup || !u) return;
    u->SetUnitSystemFixed(CBFixed->isChecked());
    if (u->UnitSystemFixed())
        EnsureGUIDListed(u->DefaultUnitSystem());
    else
        u->UnitSystemGUIDs()->Clear();
    // Needed in both directions, since BuildTree also shows or hides the panel and locks or frees
    // the node of the default. It reads the fixed flag and the list, so both must be up to date by
    // now.
    BuildTree();
}

void TYFRM_GraphicUnitSystems::CBQuickConfigClick()
{
    // Stores the option without posting a change, as it affects neither the default nor the list.
    if (FInSetup || !UnitSystems()) return;
    UnitSystems()->SetAllowQuickConfig(CBQuickConfig->isChecked());
}
