/*
 * Edits an object type in two views, a small one for system options and dependencies and a full
 * one with its texts and check lists, and an input category in a third. Setting the object builds
 * the lists and filling the edits sets the simple controls. From then on a change goes straight to
 * the bound object, with no step of applying it. The same signals also fire while controls are
 * being filled, so the handlers that store a value do nothing while FInSetup is set. The function
 * at the end hands out the frame classes for registration.
 */
#include "ui/model/FRM_ObjectType.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"
#include "ui/model/frm_ObjectTypeVersionOptionSet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

QUARVO_FRAME_IMPL(TYfrm_ObjectTypeSystem)
QUARVO_FRAME_IMPL(TYFRM_ObjectType)
QUARVO_FRAME_IMPL(TYFRM_ObjectTypeInputCategory)

namespace {

// Shown for a descriptor that leads to no known type, and for a system data type that was found
// but may not be changed.
constexpr int kImageUnknown = 420;

QLabel* WrappedLabel(quint32 ID, QWidget* Parent, const char* Name)
{
    auto* label = new QLabel(GetResString(ID), Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setWordWrap(true);
    return label;
}

// A check list in a panel under its colon label.
TQuarvoCxTreeList* CheckList(QWidget* Parent, const char* PanelName, quint32 LabelID, quint32 ColumnID,
                             QGridLayout* Grid, int Row, int Column)
{
    auto* panel = new QWidget(Parent);
    panel->setObjectName(QString::fromLatin1(PanelName));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(GetResStringColon(LabelID), panel));
    auto* list = new TQuarvoCxTreeList(panel);
    // The list takes its name from the panel, so "pan_Options" gives "tl_Options". A panel name
    // without "pan_" would give both widgets the same name.
    list->setObjectName(QString::fromLatin1(PanelName).replace(QLatin1String("pan_"), QLatin1String("tl_")));
    list->PrepareAsCheckListBox(ColumnID, Qt::AscendingOrder);
    // Each list is ordered once as it is built (by text, or checked nodes
    // first); a check must not move its node away under the mouse.
    list->setSortingEnabled(false);
    layout->addWidget(list);
    Grid->addWidget(panel, Row, Column);
    return list;
}

// Without an object each bit counts as not set, so callers can pass the result of ObjectType()
// unchecked.
bool BitSet(const TYClass_ObjectType* Type, int Bit)
{
    return Type && OptionBitsModel::IsSet(Type->Options(), Bit);
}

}  // namespace

// The result is the same with and without the message, so a caller can test silently first and
// show the box only when the user has to act.
bool CheckObjectTypeVersionText(const QString& Version, bool ShowMessage)
{
    if (IsValidVersionText(Version)) return true;
    if (ShowMessage) ShowMessageDlgRes(8751, 1635, mtError);
    return false;
}

// ---- TYfrm_ObjectTypeSystem ---------------------------------------------------------------------------

TYfrm_ObjectTypeSystem::TYfrm_ObjectTypeSystem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    setWindowTitle(GetResString(2494));
    setMinimumSize(512, 421);
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("MethodIcon"));
    icon->setPixmap(QuarvoImages(qil_Methods).Icon(39).pixmap(48, 48));
    head->addWidget(icon);
    auto* names = new QVBoxLayout;
    LTName = new QLabel(this);
    LTName->setObjectName(QStringLiteral("LTName"));
    QFont bold = LTName->font();
    bold.setBold(true);
    LTName->setFont(bold);
    LTName->setStyleSheet(QStringLiteral("color: navy"));
    lbl_Version = new QLabel(this);
    lbl_Version->setObjectName(QStringLiteral("lbl_Version"));
    names->addWidget(LTName);
    names->addWidget(lbl_Version);
    head->addLayout(names, 1);
    layout->addLayout(head);
    layout->addWidget(WrappedLabel(2039, this, "TracingLabel"));
    CB1 = new QCheckBox(GetResString(2038), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    layout->addWidget(CB1);
    layout->addWidget(WrappedLabel(2496, this, "LB2"));
    CB2 = new QCheckBox(GetResString(2690), this);
    CB2->setObjectName(QStringLiteral("CB2"));
    layout->addWidget(CB2);
    auto* pn2 = new QWidget(this);
    pn2->setObjectName(QStringLiteral("PN2"));
    auto* pn2Layout = new QVBoxLayout(pn2);
    pn2Layout->setContentsMargins(18, 5, 18, 5);
    Dependencies = new TQuarvoCxTreeList(pn2);
    Dependencies->setObjectName(QStringLiteral("Dependencies"));
    Dependencies->AddColumn(4129, 50);
    Dependencies->header()->setStretchLastSection(true);
    pn2Layout->addWidget(Dependencies);
    layout->addWidget(pn2, 1);
    // Each box stands for one option bit. SetBit holds the check for FInSetup, so the handlers
    // need none of their own.
    connect(CB1, &QCheckBox::toggled, this, [this](bool On) { SetBit(otob_CanCreate, On); });
    connect(CB2, &QCheckBox::toggled, this, [this](bool On) { SetBit(otob_CanCreateMesProgramms, On); });
}

// Can be null, so each user has to test the result.
TYClass_ObjectType* TYfrm_ObjectTypeSystem::ObjectType() const
{
    return QuarvoCast<TYClass_ObjectType>(GetPropertyClassObject());
}

// Reads the present options, changes the one bit and stores the whole set. The other bits keep the
// values they have at that moment, including those changed elsewhere since the frame was filled.
void TYfrm_ObjectTypeSystem::SetBit(int Bit, bool On)
{
    if (FInSetup) return;
    if (TYClass_ObjectType* type = ObjectType())
        type->SetOptions(OptionBitsModel::With(type->Options(), Bit, On));
}

void TYfrm_ObjectTypeSystem::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to store the object first, as ObjectType() below reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Emptied before the early returns, so the dependencies of the last object never stay on view
    // for one that has none.
    Dependencies->clear();
    const TYClass_ObjectType* type = ObjectType();
    LTName->setText(type ? type->DisplayNameCLDefault() : QString());
    if (type && !type->VersionStr().isEmpty())
        lbl_Version->setText(GetResString(2806) + QStringLiteral(": ") + type->VersionStr());
    if (!type) return;
    // The definitions come from a global function here and not from the type's parents, as they do
    // in BuildTables. Null leaves the list empty.
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) return;
    // The tree is only a carrier between the definitions and the list and is released when the
    // method returns.
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    definitions->DisplayDependencies(type->Descriptor(), *tree);
    Dependencies->BuildFromQuarvoTree(tree.get(), 0);
    // Opens the first top node so that the direct dependencies are visible at once. An empty
    // result has no such node, hence the count.
    if (Dependencies->topLevelItemCount() > 0) Dependencies->topLevelItem(0)->setExpanded(true);
}

// Setting a box fires its toggled signal. This relies on FInSetup being set meanwhile, or filling
// the frame would write to the object it reads.
void TYfrm_ObjectTypeSystem::FillEdits()
{
    const TYClass_ObjectType* type = ObjectType();
    CB1->setChecked(BitSet(type, otob_CanCreate));
    CB2->setChecked(BitSet(type, otob_CanCreateMesProgramms));
}

void TYfrm_ObjectTypeSystem::SetFrameEditMode(bool EditMode)
{
    // Called first so that the settings below have the last word over what the base class does to
    // the controls.
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // EditMode plays no part for the two boxes, which follow the configuration's system edit
    // setting alone. A missing configuration or system part counts as no, so the boxes are then
    // locked.
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    CB1->setEnabled(systemEdit);
    CB2->setEnabled(systemEdit);
    // The list stays enabled in either mode, so its nodes can still be opened and scrolled. It has
    // no handler that stores anything.
    Dependencies->setEnabled(true);
}

// ---- TYFRM_ObjectType ---------------------------------------------------------------------------------

TYFRM_ObjectType::TYFRM_ObjectType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    resize(1135, 737);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    tbx_Desc = new QLineEdit(this);
    tbx_Desc->setObjectName(QStringLiteral("tbx_Desc"));
    // The limit also applies to text set by the program: a descriptor of ten characters would be
    // shown with its first eight. The object itself keeps all ten until the user edits the text.
    tbx_Desc->setMaxLength(8);
    form->addRow(GetResStringColon(3669), tbx_Desc);
    tbx_DisplayName = new QLineEdit(this);
    tbx_DisplayName->setObjectName(QStringLiteral("tbx_DisplayName"));
    form->addRow(GetResStringColon(5519), tbx_DisplayName);
    tbx_Version = new QLineEdit(this);
    tbx_Version->setObjectName(QStringLiteral("tbx_Version"));
    // The version can be read here but not typed, so it needs no handler, and FrameIsValid checks
    // the object's own value.
    tbx_Version->setReadOnly(true);
    form->addRow(GetResStringColon(2806), tbx_Version);
    cbx_CanInstall = new QCheckBox(GetResString(10406), this);
    cbx_CanInstall->setObjectName(QStringLiteral("cbx_CanInstall"));
    form->addRow(QString(), cbx_CanInstall);
    btn_ObjectTypeDictionaries = new QPushButton(QStringLiteral("Clear ObjectTypeDictionaries"), this);
    btn_ObjectTypeDictionaries->setObjectName(QStringLiteral("btn_ObjectTypeDictionaries"));
    form->addRow(QString(), btn_ObjectTypeDictionaries);
    layout->addLayout(form);
    auto* grid = new QGridLayout;
    // The upper row of the grid holds options, tables and masks, the lower row linked types,
    // system data types and languages.
    Options = CheckList(this, "pan_Options", 1367, 7081, grid, 0, 0);
    Tables = CheckList(this, "pan_Tables", 1137, 1137, grid, 0, 1);
    InputMasks = CheckList(this, "pan_InputMasks", 4130, 4130, grid, 0, 2);
    LinkedObjectTypes = CheckList(this, "pan_LinkedObjectTypes", 2223, 1982, grid, 1, 0);
    SystemDataTypes = CheckList(this, "pan_SystemDataTypes", 10473, 2380, grid, 1, 1);
    auto* trc = new QWidget(this);
    trc->setObjectName(QStringLiteral("pan_TRC"));
    auto* trcLayout = new QVBoxLayout(trc);
    trcLayout->setContentsMargins(0, 0, 0, 0);
    trcLayout->addWidget(new QLabel(GetResStringColon(1795), trc));
    Languages = new QListWidget(trc);
    Languages->setObjectName(QStringLiteral("lbx_TRC"));
    trcLayout->addWidget(Languages);
    grid->addWidget(trc, 1, 2);
    layout->addLayout(grid, 1);
    // The hidden compare image has no action.
    auto* compare = new QLabel(this);
    compare->setObjectName(QStringLiteral("img_Compare"));
    compare->setToolTip(QStringLiteral("Vergleichen mit ..."));
    compare->hide();

    // textChanged fires with each key and not on leaving the control, so the object holds
    // half-typed descriptors in between.
    connect(tbx_Desc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup) return;
        if (TYClass_ObjectType* type = ObjectType()) type->SetDescriptor(Text);
    });
    connect(tbx_DisplayName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup) return;
        if (TYClass_ObjectType* type = ObjectType()) {
            // The display name is part of what the surrounding view shows for the object, so the
            // class name is refreshed after storing it.
            type->DisplayName_LocalizeStrings()->SetUIString(Text);
            RefreshClassName();
        }
    });
    connect(cbx_CanInstall, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup) return;
        if (TYClass_ObjectType* type = ObjectType()) type->SetCanInstall(On);
    });
    // Empties the dictionaries at once and without asking. The button is then disabled, as nothing
    // is left to clear, and FillEdits enables it again only for a type that has some. No check of
    // FInSetup is needed because filling the frame does not click the button.
    connect(btn_ObjectTypeDictionaries, &QPushButton::clicked, this, [this] {
        if (TYClass_ObjectType* type = ObjectType()) type->ObjectTypeDictionaries()->FreeAll();
        btn_ObjectTypeDictionaries->setEnabled(false);
    });
    // itemChanged reports a change of text, icon or data as well as of the check mark. Storing the
    // same bit again does no harm, and other columns are left out.
    connect(Options, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        TYClass_ObjectType* type = ObjectType();
        if (FInSetup || Column != 0 || !type) return;
        // The bit number is read from the node, since the list is sorted by text and a node's row
        // says nothing about its bit.
        const int bit = Node->data(0, Qt::UserRole + 5).toInt();
        type->SetOptions(OptionBitsModel::With(type->Options(), bit, Node->checkState(0) == Qt::Checked));
    });
    // A binding turns the check marks of one list into calls of Add and Remove. The mask list gets
    // neither of them below, as it only shows what is registered.
    FLinked = std::make_unique<CheckListBinding>(LinkedObjectTypes);
    FSystemDataTypes = std::make_unique<CheckListBinding>(SystemDataTypes);
    FMasks = std::make_unique<CheckListBinding>(InputMasks);
    // Blocked is asked at the time of each change, so it follows FInSetup as the lists are
    // rebuilt. Without it, adding checked nodes could store them again.
    for (CheckListBinding* binding : {FLinked.get(), FSystemDataTypes.get()})
        binding->Blocked = [this] { return FInSetup; };
    // Descriptors compare without case both ways: a stored "abc" shows as
    // the checked "ABC" node, so unchecking that node must remove it.
    FLinked->Add = [this](const QString& Key) {
        // New descriptors are stored in upper case, and one already present in another case is not
        // added a second time.
        TYClass_ObjectType* type = ObjectType();
        if (type && !type->LinkedObjectTypes()->HasString(Key, true))
            type->LinkedObjectTypes()->AddString(Key.toUpper());
    };
    FLinked->Remove = [this](const QString& Key) {
        // Repeats until no match is left. A list holding both "abc" and "ABC" has two entries for
        // the one node, and a single deletion could leave the type linked.
        if (TYClass_ObjectType* type = ObjectType())
            while (type->LinkedObjectTypes()->HasString(Key, true))
                type->LinkedObjectTypes()->DeleteString(Key, true);
    };
    // Unlike the linked types, the key is compared as it is written and stored unchanged. This
    // works because a checked node carries the stored spelling as its key, so unchecking it finds
    // that very entry.
    FSystemDataTypes->Add = [this](const QString& Key) {
        TYClass_ObjectType* type = ObjectType();
        if (type && !type->SystemDataTypes()->HasString(Key, false)) type->SystemDataTypes()->AddString(Key);
    };
    FSystemDataTypes->Remove = [this](const QString& Key) {
        if (TYClass_ObjectType* type = ObjectType())
            while (type->SystemDataTypes()->HasString(Key, false))
                type->SystemDataTypes()->DeleteString(Key, false);
    };
    for (TQuarvoCxTreeList* list : {Tables, InputMasks})
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { NodeDoubleClicked(list); });
}

// Placed here because destroying the unique_ptr members needs CheckListBinding to be a complete
// type.
TYFRM_ObjectType::~TYFRM_ObjectType() = default;

TYClass_ObjectType* TYFRM_ObjectType::ObjectType() const
{
    return QuarvoCast<TYClass_ObjectType>(GetPropertyClassObject());
}

// The lists depend on the object alone and are built once per object, while FillEdits can run
// again without touching them.
void TYFRM_ObjectType::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The lists are filled inside the guard because new nodes change their check marks, and the
    // handlers would take that for the user's work.
    InSetupGuard([this] {
        BuildOptions();
        BuildTables();
        BuildInputMasks();
        BuildLinkedTypes();
        BuildSystemDataTypes();
        BuildLanguages();
    });
}

void TYFRM_ObjectType::FillEdits()
{
    const TYClass_ObjectType* type = ObjectType();
    tbx_Desc->setText(type ? type->Descriptor() : QString());
    tbx_DisplayName->setText(type ? type->DisplayNameCLDefault() : QString());
    tbx_Version->setText(type ? type->VersionStr() : QString());
    // Without an object the box is cleared and the button disabled, like the empty texts above.
    cbx_CanInstall->setChecked(type && type->CanInstall());
    btn_ObjectTypeDictionaries->setEnabled(type && type->ObjectTypeDictionaries()->Count() > 0);
}

void TYFRM_ObjectType::BuildOptions()
{
    // Building a node sets its text, data, flags and check mark, each of which would call the
    // itemChanged handler. Blocking the signals spares these calls on top of the guard.
    const QSignalBlocker block(Options);
    Options->clear();
    QStringList texts;
    // The position of a text in this list is its bit number, so the list must keep its order and
    // have an entry for each bit up to the last one used.
    TYClass_ObjectType::GetOptionList(texts);
    const TYClass_ObjectType* type = ObjectType();
    for (int i = 0; i < texts.size(); ++i) {
        auto* node = new QTreeWidgetItem(Options);
        node->setText(0, texts.at(i));
        // Stored before sorting, as afterwards the row no longer equals the bit. If the text of
        // bit 3 sorts first, its node is in row 0 but still changes bit 3.
        node->setData(0, Qt::UserRole + 5, i);
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, BitSet(type, i) ? Qt::Checked : Qt::Unchecked);
    }
    Options->sortItems(0, Qt::AscendingOrder);
}

void TYFRM_ObjectType::BuildTables()
{
    const QSignalBlocker block(Tables);
    Tables->clear();
    const TYClass_ObjectType* type = ObjectType();
    // The definitions are looked up among the type's parents, so a type that stands alone has none
    // and the list stays empty.
    const auto* definitions = type ? QuarvoCast<TYClass_ObjectTypeDefinitions>(
                                         type->GetParentClass(TYClass_ObjectTypeDefinitions::QClass))
                                   : nullptr;
    if (!definitions) return;
    for (TYClass_TableStructure* structure : definitions->ObjectTypeCoreStructures(type->Descriptor())) {
        auto* node = new QTreeWidgetItem(Tables);
        node->setText(0, structure->GetDescription()->DisplayNameCLDefault());
        // A negative index means the structure has no image, and the node is then left without an
        // icon.
        if (const qint32 image = structure->GetImageIndex(); image >= 0)
            node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(image));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // The list holds just the structures that belong to the type, so each one is checked. The
        // nodes are disabled because this is for information and nothing would store a change.
        node->setCheckState(0, Qt::Checked);
        node->setDisabled(true);
        SetQuarvoItemObject(node, structure);
    }
    Tables->sortItems(0, Qt::AscendingOrder);
}

void TYFRM_ObjectType::BuildInputMasks()
{
    CheckListBinding& masks = *FMasks;
    // Cleared before the returns below, so a type without a registration does not show the masks
    // of the one before it.
    masks.Clear();
    const TYClass_ObjectType* type = ObjectType();
    const auto* holder = type ? QuarvoCast<TYClass_ObjectTypeDefinitionsHolder>(
                                    type->GetParentClass(TYClass_ObjectTypeDefinitionsHolder::QClass))
                              : nullptr;
    // The registration hangs at the holder above the definitions. Each missing link in the chain
    // ends in a null pointer, tested once here.
    const TYClass_InputMaskRegistration* registration = holder ? holder->GetInputMaskRegistration() : nullptr;
    if (!registration) return;
    const TYClass_InputMaskRegistrationItems* items = registration->GetRegistrationItems();
    for (int i = 0; i < items->Count(); ++i) {
        TYClass_InputMaskRegistrationItem* item = items->Item(i);
        // An item is shown only if it is registered for this type's descriptor. The others are
        // left out and not shown unchecked, so a check mark here means "registered".
        if (!item || !registration->InputMaskListHasItem(type->Descriptor(), item->Descriptor())) continue;
        masks.AddNode(item->DisplayNameCLDefault(), item->Descriptor(), item->GetImageIndex(), true, item,
                      false);
    }
    masks.Sort();
}

void TYFRM_ObjectType::BuildLinkedTypes()
{
    FLinked->Clear();
    TYClass_ObjectType* type = ObjectType();
    // A document description gets neither linked types nor system data types nor languages. The
    // list has been cleared by then and stays empty.
    if (!type || type->IsDocumentDescription()) return;
    const auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(
        type->GetParentClass(TYClass_ObjectTypeDefinitions::QClass));
    if (!definitions) return;
    std::vector<TYClass_ObjectType*> types;
    definitions->GetObjectTypes(types);
    QStringList entries;
    for (const TYClass_ObjectType* t : types) {
        // The entry carries the name and the descriptor, such as "Borehole [BH]", so two types of
        // the same name can still be told apart.
        const QString entry = t->DisplayNameCLDefault() + QStringLiteral(" [") + t->Descriptor() + u']';
        // Types whose name and descriptor are both equal would look the same in the list, so they
        // appear once.
        if (!entries.contains(entry)) entries << entry;
    }
    // This fixes the order on the screen, as the list is not sorted again after the nodes are
    // added.
    entries.sort(Qt::CaseInsensitive);
    const QString all = entries.join(u'\n');
    const TYClass_StringList* linked = type->LinkedObjectTypes();
    for (int i = 0; i < linked->Count(); ++i) {
        const QString desc = linked->GetString(i);
        if (!all.contains(desc, Qt::CaseInsensitive))
            FLinked->AddNode(u'[' + desc + u']', desc, kImageUnknown, true);
    }
    QStringList seen;
    for (const QString& entry : std::as_const(entries)) {
        // Starts at the last bracket because a name can contain one itself: "Pit [old] [PIT]" has
        // to give PIT and not old.
        const QString desc = BracketedDescriptor(entry.mid(entry.lastIndexOf(u'[')));
        FLinked->AddNode(entry, desc, type->GetImageIndex(), linked->HasString(desc, true));
    }
}

void TYFRM_ObjectType::BuildSystemDataTypes()
{
    FSystemDataTypes->Clear();
    TYClass_ObjectType* type = ObjectType();
    if (!type || type->IsDocumentDescription()) return;
    const auto* holder = QuarvoCast<TYClass_ObjectTypeDefinitionsHolder>(
        type->GetParentClass(TYClass_ObjectTypeDefinitionsHolder::QClass));
    if (!holder) return;
    // The description can be null. The bound types are then still listed by their bare
    // descriptors, and the second part below offers nothing more.
    const auto* description = QuarvoCast<TYClass_MeasurementDescription>(holder->GetMeasurementDescription());
    const TYClass_StringList* bound = type->SystemDataTypes();
    QStringList shown;
    // The types already bound come first and are all listed, known or not. An unknown one appears
    // as "[ABC]" with a check mark, so the user can see it and remove it.
    for (int i = 0; i < bound->Count(); ++i) {
        const QString desc = bound->GetString(i);
        QString text = u'[' + desc + u']';
        int image = kImageUnknown;
        if (const TYClass_MeasurementDataType* dt =
                description ? description->DATATYPE_ROOT_FindDataType(desc) : nullptr) {
            text = dt->DisplayNameCLDefault() + QStringLiteral("  [") + desc + u']';
            // A type found but not open to change keeps the image for unknown ones, although its
            // name is shown.
            if (dt->CanChangeSystemDT()) image = dt->GetImageIndex();
        }
        FSystemDataTypes->AddNode(text, desc, image, true);
        // Remembered so that the loop below does not offer the same type a second time without a
        // check mark.
        shown << desc;
    }
    if (description) {
        const TYClass_MeasurementDataTypes* roots = description->DataTypes();
        for (int i = 0; i < roots->Count(); ++i) {
            const auto* dt = QuarvoCast<TYClass_MeasurementDataType>(roots->At(i));
            // Offers only types that may be changed and are not yet listed. Case is ignored here,
            // so a bound "spt" also holds back the type "SPT", which would otherwise stand below
            // it as a second, unchecked node.
            if (!dt || !dt->CanChangeSystemDT() || shown.contains(dt->Descriptor(), Qt::CaseInsensitive))
                continue;
            FSystemDataTypes->AddNode(dt->DisplayNameCLDefault() + QStringLiteral("  [") + dt->Descriptor() +
                                          u']',
                                      dt->Descriptor(), dt->GetImageIndex(), false);
            // Also catches two entries of the collection with the same descriptor, of which the
            // first one wins.
            shown << dt->Descriptor();
        }
    }
    FSystemDataTypes->Sort();
}

void TYFRM_ObjectType::BuildLanguages()
{
    Languages->clear();
    const TYClass_ObjectType* type = ObjectType();
    if (!type || type->IsDocumentDescription()) return;
    const TYClass_IDList* ids = type->TRCList();
    // The object stores numbers only, and the names come from the translation catalogue. The list
    // is for reading and has no handler that stores a choice.
    for (int i = 0; i < ids->Count(); ++i)
        Languages->addItem(QuarvoTranslationTypeCatalogue().GetTypeName(qint32(ids->GetID(i))));
}

void TYFRM_ObjectType::NodeDoubleClicked(TQuarvoCxTreeList* List)
{
    // Works on the current node, which can be null. A node that carries no object, or one that is
    // no TY_Quarvo, is passed over without a message.
    const QTreeWidgetItem* node = List->currentItem();
    if (auto* object = node ? dynamic_cast<TY_Quarvo*>(QuarvoItemObject(node)) : nullptr)
        SelectTVNode(object, false);
}

// A frame without an object is valid, since there is nothing to refuse. Otherwise the version text
// of the object decides, and the other fields are not checked here.
bool TYFRM_ObjectType::FrameIsValid(bool ShowErrorMessage)
{
    const TYClass_ObjectType* type = ObjectType();
    return !type || CheckObjectTypeVersionText(type->VersionStr(), ShowErrorMessage);
}

// ---- TYFRM_ObjectTypeInputCategory --------------------------------------------------------------------

TYFRM_ObjectTypeInputCategory::TYFRM_ObjectTypeInputCategory(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDCode = new QLineEdit(this);
    EDCode->setObjectName(QStringLiteral("EDCode"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    form->addRow(GetResStringColon(1778), EDCode);
    form->addRow(GetResStringColon(1087), EDName);
    // Shared by both controls, with the number telling which value to store: 1 for the code and 2
    // for the name.
    const auto store = [this](quint8 Ident, const QString& Text) {
        if (FInSetup) return;
        if (auto* category = QuarvoCast<TYClass_ObjectTypeInputCategory>(GetPropertyClassObject())) {
            // Blanks at the ends are cut in the stored value but stay in the control. Typing "Deep
            // well" stores "Deep" after the blank and "Deep w" with the next letter, while
            // rewriting the control would swallow the blank each time.
            category->SetPVString(Ident, Text.trimmed());
            RefreshClassName();
        }
    };
    // The small lambdas hold their own copy of store, because the local one is gone when the
    // constructor ends.
    connect(EDCode, &QLineEdit::textChanged, this, [store](const QString& T) { store(1, T); });
    connect(EDName, &QLineEdit::textChanged, this, [store](const QString& T) { store(2, T); });
}

void TYFRM_ObjectTypeInputCategory::FillEdits()
{
    const auto* category = QuarvoCast<TYClass_ObjectTypeInputCategory>(GetPropertyClassObject());
    // The same pair as in the constructor: the code belongs to value 1 and the name to value 2.
    // Without a category both controls are emptied.
    EDCode->setText(category ? category->CategoryCode() : QString());
    EDName->setText(category ? category->CategoryName() : QString());
}

std::span<const TQuarvoFrameClass* const> ObjectTypeEditorFrameClasses()
{
    // The array is static because the returned span only points to it and does not keep it alive.
    // A new frame class has to be added here to be handed out with the others.
    static const TQuarvoFrameClass* const frames[] = {
        &TYfrm_ObjectTypeSystem::QFrameClass,
        &TYFRM_ObjectType::QFrameClass,
        &TYFRM_ObjectTypeInputCategory::QFrameClass,
        &TYFRM_ObjectTypeVersionOptionSet::QFrameClass,
    };
    return frames;
}
