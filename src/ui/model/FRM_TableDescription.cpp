/*
 * Edits table descriptions, their extra options and lists of table references in frames that write
 * changes straight into the bound object. SetPropertyClassObject binds the object and fills the
 * choices, such as the table types; FillEdits then loads the values into the controls. Handlers
 * store nothing while FInSetup is set, so loading a control is not taken for user input. The
 * structure frame embeds the description frame and passes binding, set-up, edit mode and
 * validation on to it. Validating a description can also rename its descriptor in the object type
 * definitions.
 */
#include "ui/model/FRM_TableDescription.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_TableDescription)
QUARVO_FRAME_IMPL(TYFRM_TableStructure)
QUARVO_FRAME_IMPL(TYfrm_TableExtOption_MainTab)
QUARVO_FRAME_IMPL(TYFRM_TableStructuresRef)

namespace {

// The numbers have gaps (17, 20, 21, 23, 24, 35 and 36 are not offered), so a position in the
// combo box is not a type. Each item therefore carries its type as a value.
constexpr quint16 kOfferedTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 18, 19, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37};
constexpr quint16 kGeometryTableType = 34;
// An index as OptionBitsModel::IsSet and With take it, not a mask.
constexpr int kComponentsBit = 8;
// BitRole and GroupRole are set on the option nodes by AddGroup and read back by OptionChanged. An
// index has a meaning only together with its group.
constexpr int BitRole = Qt::UserRole + 5;
constexpr int GroupRole = Qt::UserRole + 6;  // 0 option bits, 1 geometry settings

// For all other types ApplyInvestigationTypeRule disables the field and empties the stored text.
bool HasInvestigationType(quint16 Type)
{
    return Type == 1 || Type == 6 || Type == 8 || Type == 9;
}

// The index is the row in OptionBitsModel::TableGeometryOptions, so the order of the cases must
// match that model and SetGeometryOption. Any index other than 0 to 2 is read as polygon.
bool GeometryOption(const TYClass_TableDescription& D, int Index)
{
    const TYClass_TableExtOption_Geometry* g = D.Tab_ExtOptions()->GetTableExtOption_Geometry();
    switch (Index) {
    case 0: return g->SupportsPoint();
    case 1: return g->SupportsLine();
    case 2: return g->SupportsMultiPoint();
    default: return g->SupportsPolygon();
    }
}

void SetGeometryOption(TYClass_TableDescription& D, int Index, bool On)
{
    TYClass_TableExtOption_Geometry* g = D.Tab_ExtOptions()->GetTableExtOption_Geometry();
    switch (Index) {
    case 0: g->SetSupportsPoint(On); break;
    case 1: g->SetSupportsLine(On); break;
    case 2: g->SetSupportsMultiPoint(On); break;
    default: g->SetSupportsPolygon(On); break;
    }
}

// Adds a group node with one checkable child per entry of Model. Checked is called only during the
// call, so it may capture locals of the caller. With the automatic tristate Qt derives the group's
// tick from its children, and a click on the group passes the new state down to them.
QTreeWidgetItem* AddGroup(TQuarvoCxTreeList* Tree, quint32 CaptionID, const OptionBitsModel& Model, int Group,
                          const std::function<bool(int)>& Checked)
{
    auto* group = new QTreeWidgetItem(Tree);
    group->setText(0, GetResString(CaptionID));
    group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    for (int i = 0; i < Model.Count(); ++i) {
        auto* node = new QTreeWidgetItem(group);
        node->setText(0, Model.Caption(i));
        node->setData(0, BitRole, i);
        node->setData(0, GroupRole, Group);
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Checked(i) ? Qt::Checked : Qt::Unchecked);
    }
    return group;
}

}  // namespace

// ---- TYFRM_TableDescription ---------------------------------------------------------------------------

TYFRM_TableDescription::TYFRM_TableDescription(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* form = new QFormLayout(this);
    tbx_TabName = new QLineEdit(this);
    tbx_TabName->setObjectName(QStringLiteral("tbx_TabName"));
    form->addRow(GetResStringColon(2475), tbx_TabName);
    tbx_Desc = new QLineEdit(this);
    tbx_Desc->setObjectName(QStringLiteral("tbx_Desc"));
    // The limit applies to setText as well as to typing.
    tbx_Desc->setMaxLength(8);
    form->addRow(GetResStringColon(3956), tbx_Desc);
    ddl_Type = new QComboBox(this);
    ddl_Type->setObjectName(QStringLiteral("ddl_Type"));
    form->addRow(GetResStringColon(8122), ddl_Type);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pan_Options"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Options = new TQuarvoCxTreeList(panel);
    Options->setObjectName(QStringLiteral("tl_Options"));
    Options->AddColumn(7081, -1);
    panelLayout->addWidget(Options);
    form->addRow(GetResStringColon(7081), panel);
    ddl_LanguageType = new QComboBox(this);
    ddl_LanguageType->setObjectName(QStringLiteral("ddl_LanguageType"));
    form->addRow(GetResStringColon(4982), ddl_LanguageType);
    tbx_InvestigationType = new QLineEdit(this);
    tbx_InvestigationType->setObjectName(QStringLiteral("tbx_InvestigationType"));
    // Three letters or digits, shown and stored in upper case.
    tbx_InvestigationType->setInputMask(QStringLiteral(">NNN; "));
    form->addRow(GetResStringColon(3673), tbx_InvestigationType);

    // The new name is stored before RefreshClassName, so that the refresh can already find it.
    connect(tbx_TabName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Description()) return;
        Description()->DisplayName_LocalizeStrings()->SetUIString(Text);
        RefreshClassName();
    });
    connect(tbx_Desc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Description()) Description()->SetTab_Desc(Text);
    });
    connect(tbx_InvestigationType, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Open positions of the mask are blanks; trimming keeps those at either end out of the
        // description.
        if (!FInSetup && Description()) Description()->SetTab_InvestigationType(Text.trimmed());
    });
    // The type is stored first because BuildOptions and ApplyInvestigationTypeRule both read it
    // from the description. Going from 34 to 3 removes the geometry group; going from 1 to 2
    // empties the investigation type.
    connect(ddl_Type, &QComboBox::currentIndexChanged, this, [this] {
        TYClass_TableDescription* d = Description();
        if (FInSetup || !d || ddl_Type->currentIndex() < 0) return;
        d->SetTab_Type(quint16(SelectedValue(ddl_Type, 0)));
        InSetupGuard([this] { BuildOptions(); });
        ApplyInvestigationTypeRule();
    });
    connect(ddl_LanguageType, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup || !Description() || ddl_LanguageType->currentIndex() < 0) return;
        Description()->SetTab_Language(quint16(SelectedValue(ddl_LanguageType, 1)));
    });
    // Group nodes change as well when their children do, but they carry no option index; the
    // parent test leaves them out. A click on a group arrives here once for each child it changes.
    connect(Options, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (!FInSetup && Column == 0 && Node->parent()) OptionChanged(Node);
    });
}

std::span<const quint16> TYFRM_TableDescription::OfferedTableTypes()
{
    return kOfferedTypes;
}

TYClass_TableDescription* TYFRM_TableDescription::Description() const
{
    return QuarvoCast<TYClass_TableDescription>(GetPropertyClassObject());
}

// Must run before FillEdits, which selects among the items added here.
void TYFRM_TableDescription::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // A table-structure comparison would bind its description here; that
    // class does not exist in this program yet.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TYClass_TableDescription* d = Description();
    // The descriptor at the time of binding. FrameIsValid compares against it to find out whether
    // the table was renamed.
    FOldDesc = d ? d->Tab_Desc() : QString();
    // Qt makes the first item current as soon as it is added to an empty combo box. Without the
    // guard the type handler would store type 1 in the description just bound.
    InSetupGuard([this] {
        ddl_Type->clear();
        for (quint16 type : kOfferedTypes) {
            QString text;
            TYClass_TableDescription::GetTabTypeAsString(type, text);
            AddValueItem(ddl_Type, text, type);
        }
        // The items carry the translation-type IDs, so that a catalogue with
        // gaps in its IDs stores the ID chosen, not a position.
        ddl_LanguageType->clear();
        // A catalogue given to the frame takes precedence over the general one.
        const TYClass_TranslationTypes& types =
            TranslationTypes ? *TranslationTypes : QuarvoTranslationTypeCatalogue();
        for (int i = 0; i < types.Count(); ++i)
            if (const TYClass_TranslationType* t = types.Type(i))
                AddValueItem(ddl_LanguageType, t->TranslationName(), t->TranslationID());
        BuildOptions();
    });
}

// Setting the texts and selections sets off the change handlers, so this relies on FInSetup being
// set by the caller.
void TYFRM_TableDescription::FillEdits()
{
    const TYClass_TableDescription* d = Description();
    if (!d) return;
    tbx_Desc->setText(d->Tab_Desc());
    tbx_TabName->setText(d->DisplayNameCLDefault());
    tbx_InvestigationType->setText(d->Tab_InvestigationType());
    // Language 0 and 1 both show the first type.
    if (d->Tab_Language() <= 1)
        ddl_LanguageType->setCurrentIndex(ddl_LanguageType->count() > 0 ? 0 : -1);
    else
        SelectValueItem(ddl_LanguageType, d->Tab_Language());
    SelectValueItem(ddl_Type, d->Tab_Type());
    ApplyInvestigationTypeRule();
}

// Rebuilds the option tree from the description. Nodes from before the call are deleted, so no
// pointer to one may be kept across it.
void TYFRM_TableDescription::BuildOptions()
{
    // Setting the ticks would otherwise report each node as changed and send it to OptionChanged.
    const QSignalBlocker block(Options);
    Options->clear();
    const TYClass_TableDescription* d = Description();
    if (!d) return;
    const quint32 word = d->Tab_Opt();
    AddGroup(Options, 1367, OptionBitsModel::TableOptions(), 0,
             [word](int Bit) { return OptionBitsModel::IsSet(word, Bit); });
    // Geometry settings exist as nodes for this type only; they live in their own option object,
    // not in the option word.
    if (d->Tab_Type() == kGeometryTableType)
        AddGroup(Options, 1433, OptionBitsModel::TableGeometryOptions(), 1,
                 [d](int Index) { return GeometryOption(*d, Index); });
    Options->expandAll();
}

// Keeps the field and the stored text in step with the table type. It writes to the description,
// and since FillEdits calls it too, merely showing a table of another type empties its text.
void TYFRM_TableDescription::ApplyInvestigationTypeRule()
{
    TYClass_TableDescription* d = Description();
    if (!d) return;
    const bool enabled = HasInvestigationType(d->Tab_Type());
    tbx_InvestigationType->setEnabled(enabled);
    if (enabled) return;
    {
        const QSignalBlocker block(tbx_InvestigationType);
        tbx_InvestigationType->clear();
    }
    // Stored explicitly: the signal of the field is blocked above, and during set-up its handler
    // would not write anyway.
    d->SetTab_InvestigationType(QString());
}

// Carries the new tick of one option node over to the description.
void TYFRM_TableDescription::OptionChanged(QTreeWidgetItem* Node)
{
    TYClass_TableDescription* d = Description();
    if (!d) return;
    const int index = Node->data(0, BitRole).toInt();
    const bool on = Node->checkState(0) == Qt::Checked;
    // The group decides what the index means: 2 in group 1 is the multi-point setting, while 2 in
    // group 0 is an entry of the option word.
    if (Node->data(0, GroupRole).toInt() == 1) {
        SetGeometryOption(*d, index, on);
        return;
    }
    if (index == kComponentsBit && (d->Tab_Type() == 2 || d->Tab_Type() == 19) &&
        OptionBitsModel::IsSet(d->Tab_Opt(), index) != on) {
        // Components change which fields a layer table must have: the
        // question comes before the change, and No keeps the table as it is.
        // No part of the program rebuilds the mandatory fields yet, so Yes
        // cannot be carried out either and the change is refused.
        const int answer =
            AskMessageDlgRes(9340, 8122, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation);
        if (answer == mrYes) ShowMessageDlgRes(4888, 8122, mtError);
        // The description still holds the old bit, so only the tick is put back. The blocker keeps
        // this from calling OptionChanged again.
        const QSignalBlocker block(Options);
        Node->setCheckState(0, on ? Qt::Unchecked : Qt::Checked);
        return;
    }
    // Starts from the word stored now, not from the one read when the tree was built, so options
    // changed in between are kept.
    d->SetTab_Opt(OptionBitsModel::With(d->Tab_Opt(), index, on));
}

// More than a check: when the descriptor has changed, it also renames it in the object type
// definitions. ShowErrorMessage affects only the message, not the rename. With nothing bound the
// frame is valid.
bool TYFRM_TableDescription::FrameIsValid(bool ShowErrorMessage)
{
    const TYClass_TableDescription* d = Description();
    if (!d) return true;
    // Tested before the rename, so a descriptor reported as duplicate is not carried into the
    // definitions.
    if (d->DescriptorDuplicate()) {
        if (ShowErrorMessage) ShowMessageDlgResFmt(5532, TY_VarArgs{d->Tab_Desc()}, mtError, 2787);
        return false;
    }
    const QString desc = d->Tab_Desc();
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // Nothing to rename without an old descriptor or when only the case differs: "abc" to "ABC"
    // ends here, "ABC" to "XYZ" goes on.
    if (FOldDesc.isEmpty() || desc.compare(FOldDesc, Qt::CaseInsensitive) == 0 || !definitions) return true;
    // The core structure is looked up under the old descriptor, because the definitions do not
    // know the new one until this call is done.
    definitions->ObjectType_ChangeTableDescriptor(FOldDesc, desc,
                                                  definitions->HasDefinitionsCoreStructure(FOldDesc));
    // The rename is done: a second check must not add the new name again.
    FOldDesc = desc;
    return true;
}

// ---- TYFRM_TableStructure -----------------------------------------------------------------------------

TYFRM_TableStructure::TYFRM_TableStructure(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pan_TableDescription"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    TableDescriptionFrame = new TYFRM_TableDescription(panel);
    TableDescriptionFrame->setObjectName(QStringLiteral("TableDescriptionFrame"));
    panelLayout->addWidget(TableDescriptionFrame);
    layout->addWidget(panel, 1);
    auto* label = new QLabel(GetResStringColon(3673), this);
    label->setObjectName(QStringLiteral("lbl_InvestigationType"));
    layout->addWidget(label);
    lbx_ObjectTypes = new QListWidget(this);
    lbx_ObjectTypes->setObjectName(QStringLiteral("lbx_ObjectTypes"));
    layout->addWidget(lbx_ObjectTypes);
}

// Binds the structure here and its description in the nested frame, then lists the object types
// that use the table.
void TYFRM_TableStructure::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* structure = QuarvoCast<TYClass_TableStructure>(AProperty);
    // Passed on even when there is no structure, so the nested frame does not stay bound to the
    // previous description.
    TableDescriptionFrame->SetPropertyClassObject(structure ? structure->GetDescription() : nullptr,
                                                  AParentFrameHandler);
    // Cleared before the early return; otherwise the object types of the previous structure would
    // remain in the list.
    lbx_ObjectTypes->clear();
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!structure || !definitions) return;
    std::vector<TYClass_ObjectType*> types;
    QString text;
    definitions->GetObjectTypesByTabList({structure->GetStructureDescriptor()}, types, text);
    // Only the comma-separated text is used for display, not the collected types. Empty parts are
    // dropped: "A,,B" gives two entries.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        lbx_ObjectTypes->addItem(part);
}

void TYFRM_TableStructure::FillEdits()
{
    // This frame has no values of its own to load; the object type list was already filled on
    // binding.
    TableDescriptionFrame->SetupEdits();
}

bool TYFRM_TableStructure::FrameIsValid(bool ShowErrorMessage)
{
    // The nested check may rename the descriptor, so this call can change the object type
    // definitions too.
    return TableDescriptionFrame->FrameIsValid(ShowErrorMessage);
}

void TYFRM_TableStructure::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    TableDescriptionFrame->SetFrameEditMode(EditMode);
}

// ---- TYfrm_TableExtOption_MainTab ---------------------------------------------------------------------

TYfrm_TableExtOption_MainTab::TYfrm_TableExtOption_MainTab(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    cbx_ShowProjects = new QCheckBox(GetResString(10495), this);
    cbx_ShowProjects->setObjectName(QStringLiteral("cbx_ShowProjects"));
    form->addRow(cbx_ShowProjects);
    tbx_ProjectNameField = new QLineEdit(this);
    tbx_ProjectNameField->setObjectName(QStringLiteral("tbx_ProjectNameField"));
    form->addRow(GetResStringColon(10494), tbx_ProjectNameField);
    connect(cbx_ShowProjects, &QCheckBox::toggled, this, [this](bool On) {
        // Comes before the FInSetup test because the field has to follow the box during loading as
        // well; only the writing is held back. Unticking disables the name but does not erase it.
        tbx_ProjectNameField->setEnabled(On);
        if (FInSetup) return;
        if (auto* o = QuarvoCast<TYClass_TableExtOption_MainTab>(GetPropertyClassObject()))
            o->SetShowProjectsInUniqueLocationIDDatabases(On);
    });
    connect(tbx_ProjectNameField, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup) return;
        if (auto* o = QuarvoCast<TYClass_TableExtOption_MainTab>(GetPropertyClassObject()))
            o->SetProjectNameField(Text);
    });
}

void TYfrm_TableExtOption_MainTab::FillEdits()
{
    const auto* o = QuarvoCast<TYClass_TableExtOption_MainTab>(GetPropertyClassObject());
    const bool show = o && o->ShowProjectsInUniqueLocationIDDatabases();
    cbx_ShowProjects->setChecked(show);
    // Set here as well because toggled is sent only when the state changes: a box that was
    // unticked and stays so would leave the field enabled.
    tbx_ProjectNameField->setEnabled(show);
    tbx_ProjectNameField->setText(o ? o->ProjectNameField() : QString());
}

// ---- TYFRM_TableStructuresRef -------------------------------------------------------------------------

TYFRM_TableStructuresRef::TYFRM_TableStructuresRef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pan_Tables"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Tables = new TQuarvoCxTreeList(panel);
    Tables->setObjectName(QStringLiteral("tl_Tables"));
    Tables->PrepareAsCheckListBox(1137, Qt::AscendingOrder);
    // Automatic sorting stays off while nodes are added; SetPropertyClassObject sorts once at the
    // end.
    Tables->setSortingEnabled(false);
    panelLayout->addWidget(Tables);
    layout->addWidget(panel);
    FTables = std::make_unique<CheckListBinding>(Tables);
    // Lets the binding see when ticks come from loading. The callbacks fetch the list anew on each
    // call, so they follow the frame when another object is bound.
    FTables->Blocked = [this] { return FInSetup; };
    FTables->Add = [this](const QString& Key) {
        if (auto* list = QuarvoCast<TYClass_StringList>(GetPropertyClassObject())) list->AddString(Key);
    };
    FTables->Remove = [this](const QString& Key) {
        // Repeats until no entry matches, so a table listed twice is really gone once its tick is
        // removed.
        if (auto* list = QuarvoCast<TYClass_StringList>(GetPropertyClassObject()))
            while (list->HasString(Key, true))
                list->DeleteString(Key, true);
    };
    connect(Tables, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Node) {
        // A node without a table structure behind it gives null, and the double-click has no
        // effect.
        if (auto* structure = dynamic_cast<TYClass_TableStructure*>(QuarvoItemObject(Node)))
            SelectTVNode(structure, false);
    });
}

// Defined here because std::unique_ptr needs the complete CheckListBinding to delete it.
TYFRM_TableStructuresRef::~TYFRM_TableStructuresRef() = default;

// Lists the core structures as nodes and ticks those named in the bound string list. The
// structures come from the definitions object above the list in the parent chain.
void TYFRM_TableStructuresRef::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* list = QuarvoCast<TYClass_StringList>(AProperty);
    const auto* definitions = list ? QuarvoCast<TYClass_ObjectTypeDefinitions>(
                                         list->GetParentClass(TYClass_ObjectTypeDefinitions::QClass))
                                   : nullptr;
    if (!definitions) return;
    // Nodes are added with their ticks already set; under the guard these are not taken for user
    // choices and written back to the list.
    InSetupGuard([&] {
        FTables->Clear();
        QStringList known;
        const TYClass_TableStructures* structures = definitions->CoreStructures();
        for (int i = 0; i < structures->Count(); ++i) {
            TYClass_TableStructure* s = structures->Structure(i);
            if (!s) continue;
            const QString desc = s->GetStructureDescriptor();
            // Remembered so that the second loop can tell which entries already have a node.
            known << desc;
            // Shown as name and descriptor, such as "Samples (SMP)", while the key is the
            // descriptor alone, because that is what the list stores.
            FTables->AddNode(s->GetDescription()->DisplayNameCLDefault() + QStringLiteral(" (") + desc + u')',
                             desc, s->GetImageIndex(), list->HasString(desc, true), s);
        }
        // For a list below an object type, entries without a core structure get a node too, ticked
        // because they are in the list, so that they can be seen and removed. Case is ignored:
        // "smp" gets no second node beside "SMP".
        if (list->HasAsParent(TYClass_ObjectType::QClass))
            for (int i = 0; i < list->Count(); ++i) {
                const QString entry = list->GetString(i);
                if (!known.contains(entry, Qt::CaseInsensitive)) FTables->AddNode(entry, entry, 420, true);
            }
        // Done last, so that these additional entries are sorted in among the structures.
        FTables->Sort();
    });
}

std::span<const TQuarvoFrameClass* const> TableStructureFrameClasses()
{
    // Static, so the returned span stays valid after the call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_TableDescription::QFrameClass,
        &TYFRM_TableStructure::QFrameClass,
        &TYfrm_TableExtOption_MainTab::QFrameClass,
        &TYFRM_TableStructuresRef::QFrameClass,
    };
    return frames;
}
