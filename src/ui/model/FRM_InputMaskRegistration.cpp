/*
 * Two frames for input masks: one edits a single registered mask, the other ticks which registered
 * masks belong to a table structure or an object type. Edits are written to the model as soon as a
 * widget signals a change. The same signals fire when the code fills the widgets, so the handlers
 * do nothing while FInSetup is set, and filling has to run under it. In the second frame the ticks
 * are not kept in the bound object but in the registration's lists, under the owner's descriptor.
 */
#include "ui/model/FRM_InputMaskRegistration.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_InputMaskRegistrationItem)
QUARVO_FRAME_IMPL(TYFRM_InputMasksRef)

namespace {

// Returns the widget in its own type, so that it can be created, named and assigned in one
// expression.
template <class E>
E* MaskRegNamed(E* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

}  // namespace

// ---- One registered mask -------------------------------------------------------------------

TYFRM_InputMaskRegistrationItem::TYFRM_InputMaskRegistrationItem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    tbx_DisplayName = MaskRegNamed(new QLineEdit(this), "tbx_DisplayName");
    tbx_Desc = MaskRegNamed(new QLineEdit(this), "tbx_Desc");
    tbx_Desc->setMaxLength(8);
    ddl_MaskType = MaskRegNamed(new QComboBox(this), "ddl_MaskType");
    cbx_IsPrimary =
        MaskRegNamed(new QCheckBox(QStringLiteral("primäre Stammdatenmaske"), this), "cbx_IsPrimary");
    cbx_IsMapsModuleMask = MaskRegNamed(
        new QCheckBox(QStringLiteral("Maske zur Verwendung im Maps Modul"), this), "cbx_IsMapsModuleMask");
    form->addRow(GetResStringColon(5519), tbx_DisplayName);
    form->addRow(GetResStringColon(3669), tbx_Desc);
    form->addRow(GetResStringColon(5523), ddl_MaskType);
    form->addRow(cbx_IsPrimary);
    form->addRow(cbx_IsMapsModuleMask);
    resize(400, 160);
    // textChanged also fires for setText, so FInSetup is what tells filling from typing. The name
    // is written before RefreshClassName, so the refresh works on the new one.
    connect(tbx_DisplayName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item()) return;
        Item()->DisplayName_LocalizeStrings()->SetUIString(Text);
        RefreshClassName();
    });
    connect(tbx_Desc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item()) return;
        Item()->SetDescriptor(Text);
        UpdatePrimary();
        RefreshClassName();
    });
    // The index is cast straight to the mask type, so the names have to be listed in the order of
    // the enum's values. An index of -1 comes from clearing the list or from a type without an
    // entry, and must not be stored.
    connect(ddl_MaskType, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_InputMaskRegistrationItem* item = Item();
        if (FInSetup || !item || Index < 0 || Index == int(item->MaskType())) return;
        item->SetMaskType(TQuarvoMaskType(Index));
        UpdatePrimary();
    });
    connect(cbx_IsPrimary, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Item()) Item()->SetIsPrimaryMask(On);
    });
    connect(cbx_IsMapsModuleMask, &QCheckBox::toggled, this, [this](bool On) {
        if (!FInSetup && Item()) Item()->SetIsMapsModuleMask(On);
    });
}

// Cast anew on each call, so no pointer to an earlier object is kept; callers test the result for
// null.
TYClass_InputMaskRegistrationItem* TYFRM_InputMaskRegistrationItem::Item() const
{
    return QuarvoCast<TYClass_InputMaskRegistrationItem>(GetPropertyClassObject());
}

void TYFRM_InputMaskRegistrationItem::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                             QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The base class has already taken the new object, so Item() refers to it here. Adding names
    // to an empty combo box selects entry 0, and without the guard the handler would store type 0
    // over the object's own. Clearing first keeps the names from doubling when another object is
    // set.
    InSetupGuard([this] {
        ddl_MaskType->clear();
        QStringList names;
        TYClass_InputMaskRegistrationItem::GetMaskTypeNamesAsList(names);
        ddl_MaskType->addItems(names);
    });
}

// Takes no guard of its own: the handlers stay quiet only while FInSetup is set around the call.
// Without an item the widgets keep what they show.
void TYFRM_InputMaskRegistrationItem::FillEdits()
{
    const TYClass_InputMaskRegistrationItem* item = Item();
    if (!item) return;
    tbx_DisplayName->setText(item->DisplayName_LocalizeStrings()->GetUIString());
    tbx_Desc->setText(item->Descriptor());
    // A stored type beyond the list (the search mask's) selects nothing.
    ddl_MaskType->setCurrentIndex(int(item->MaskType()) < ddl_MaskType->count() ? int(item->MaskType()) : -1);
    cbx_IsPrimary->setChecked(item->IsPrimaryMask());
    cbx_IsMapsModuleMask->setChecked(item->IsMapsModuleMask());
    UpdatePrimary();
}

// Changes whether the box can be used, never its check mark, so a ticked box can be shown
// disabled. Without an item it is disabled too.
void TYFRM_InputMaskRegistrationItem::UpdatePrimary()
{
    const TYClass_InputMaskRegistrationItem* item = Item();
    cbx_IsPrimary->setEnabled(item && item->MaskType() == ymaskt_GeneralData);
}

// ---- Assignment ----------------------------------------------------------------------------

TYFRM_InputMasksRef::TYFRM_InputMasksRef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* panel = MaskRegNamed(new QWidget(this), "pan_Tables");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Masks = MaskRegNamed(new TQuarvoCxTreeList(panel), "tl_InputMasks");
    Masks->PrepareAsCheckListBox(4130, Qt::AscendingOrder);
    // With sorting on, the tree would reorder itself as nodes are added; SetPropertyClassObject
    // adds them all and then sorts once.
    Masks->setSortingEnabled(false);
    panelLayout->addWidget(Masks);
    layout->addWidget(panel);
    resize(400, 300);
    FMasks = std::make_unique<CheckListBinding>(Masks);
    FMasks->Blocked = [this] { return FInSetup; };
    // The key is the mask's descriptor, as given to AddNode, and the owner's descriptor names the
    // list. Without an owner there is no list to change, so the tick is not recorded.
    FMasks->Add = [this](const QString& Key) {
        if (FRegistration && !OwnerDescriptor().isEmpty())
            FRegistration->AddToMaskLists(OwnerDescriptor(), Key);
    };
    FMasks->Remove = [this](const QString& Key) {
        if (FRegistration && !OwnerDescriptor().isEmpty())
            FRegistration->DeleteFromMaskLists(OwnerDescriptor(), Key);
    };
    connect(Masks, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Node) {
        // The cast gives null for a node that carries no mask, and the double click then does
        // nothing.
        if (auto* item = dynamic_cast<TYClass_InputMaskRegistrationItem*>(QuarvoItemObject(Node)))
            SelectTVNode(item, false);
    });
}

// Destroying the unique_ptr needs the complete CheckListBinding, which is known here.
TYFRM_InputMasksRef::~TYFRM_InputMasksRef() = default;

// A structure takes precedence when both owners are set. The empty string stands for no owner, and
// callers test for it before they touch a list.
QString TYFRM_InputMasksRef::OwnerDescriptor() const
{
    if (FStructure) return FStructure->GetStructureDescriptor();
    if (FObjectType) return FObjectType->Descriptor();
    return QString();
}

void TYFRM_InputMasksRef::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Both owners are looked up afresh, and set to null without a property, so none is left over
    // from an earlier object. This has to precede the filling below, which reads them through
    // OwnerDescriptor.
    FStructure =
        AProperty
            ? QuarvoCast<TYClass_TableStructure>(AProperty->GetParentClass(TYClass_TableStructure::QClass))
            : nullptr;
    FObjectType = AProperty
                      ? QuarvoCast<TYClass_ObjectType>(AProperty->GetParentClass(TYClass_ObjectType::QClass))
                      : nullptr;
    // The registration of the definitions that hold the owner, else the program's.
    const auto* holder = AProperty
                             ? QuarvoCast<TYClass_ObjectTypeDefinitionsHolder>(
                                   AProperty->GetParentClass(TYClass_ObjectTypeDefinitionsHolder::QClass))
                             : nullptr;
    // May still be null, hence the tests in the callbacks and below.
    FRegistration = holder && holder->GetInputMaskRegistration() ? holder->GetInputMaskRegistration()
                                                                 : QuarvoInputMaskRegistration();
    // The check states come from the lists; setting them changes no list.
    InSetupGuard([this] {
        // Cleared before the test, so that without a registration the list is empty and does not
        // show the former owner's masks.
        FMasks->Clear();
        if (!FRegistration) return;
        const QString owner = OwnerDescriptor();
        const TYClass_InputMaskRegistrationItems* items = FRegistration->GetRegistrationItems();
        for (int i = 0; i < items->Count(); ++i) {
            TYClass_InputMaskRegistrationItem* item = items->Item(i);
            if (!item) continue;
            // Asks the same owner that OwnerDescriptor names, the structure first; without an
            // owner every row is disabled.
            const bool enabled = FStructure    ? FStructure->CanUseMask(quint8(item->MaskType()))
                                 : FObjectType ? FObjectType->CanUseMask(int(item->MaskType()))
                                               : false;
            const bool listed =
                !owner.isEmpty() && FRegistration->InputMaskListHasItem(owner, item->Descriptor());
            // A mask named Address with the descriptor ADR reads "Address (ADR)". If the owner's
            // list has ADR but the owner cannot use its type, listed is true and enabled false:
            // the row is unticked and disabled, while the entry stays in the list.
            FMasks->AddNode(item->DisplayNameCLDefault() + QStringLiteral(" (") + item->Descriptor() + u')',
                            item->Descriptor(), item->GetImageIndex(), listed && enabled, item, enabled);
        }
        FMasks->Sort();
    });
}
