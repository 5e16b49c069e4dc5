/*
 * Edits one measurement data type: its names, data model, sort field, shortcut, option bits and
 * the InvTypes that use it. The constructor builds the controls and connects them, FillEdits
 * copies the bound object into them, and the handlers write each user change straight back, with
 * no separate save step. Handlers return early while FInSetup is set, and the two trees also
 * compare a remembered check state, because their change signal reports more than ticks. InvTypes
 * refer to a data type by its short name, so a new short name has to be carried into their lists.
 * Help mode shows sample data instead.
 */
#include "ui/measurementdefs/FRM_MeasurementDataType.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/TQuarvoShortNameValidator.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementDataType)

namespace {

// The node's value: its bit number plus one; group nodes carry 0.
constexpr int OptionValueRole = Qt::UserRole + 2;
// The check state the handler last saw, so that text changes and repeated
// signals are not taken for ticks.
constexpr int SeenStateRole = Qt::UserRole + 3;

// Any kind other than the two named ones gets the last text. The sample rows in
// SetHelpCtrlClassMode use the same three resource numbers, so keep both places in step.
QString RegistryKindName(const TYClass_MeasurementInvType* Type)
{
    switch (Type->GetRegTyp()) {
    case mprt_LocReg: return GetResString(6546);
    case mprt_FilReg: return GetResString(7759);
    default: return GetResString(7760);
    }
}

// Call this with the tree's signals blocked. The check state is written before the remembered one,
// so an unblocked itemChanged would arrive between the two and Ticked would take it for a user's
// tick.
void SetCheck(QTreeWidgetItem* Node, bool Checked)
{
    Node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    Node->setData(0, SeenStateRole, Checked);
}

// The kept check state differs from the node's: the user ticked it.
bool Ticked(QTreeWidgetItem* Node, int Column)
{
    // Group nodes fail here, as they lack the checkable flag, and so do text changes in the other
    // columns.
    if (Column != 0 || !(Node->flags() & Qt::ItemIsUserCheckable)) return false;
    const bool checked = Node->checkState(0) == Qt::Checked;
    if (Node->data(0, SeenStateRole).toBool() == checked) return false;
    // Asking uses up the tick: a second call for the same state returns false. This also ends the
    // nested itemChanged that setData itself raises, since the new value is already stored by
    // then. Example: remembered false and now checked gives true once, and a later icon or flag
    // change on the node gives false.
    Node->setData(0, SeenStateRole, checked);
    return true;
}

void SetTextIfChanged(QLineEdit* Edit, const QString& Text)
{
    // setText moves the caret even for the same text; a box being typed in keeps it.
    if (Edit->text() != Text) Edit->setText(Text);
}

}  // namespace

TYFRM_MeasurementDataType::TYFRM_MeasurementDataType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    FTop = new QWidget(this);
    FTop->setObjectName(QStringLiteral("pan_Top"));
    auto* top = new QHBoxLayout(FTop);
    auto* noRightsImage = new QLabel(FTop);
    noRightsImage->setObjectName(QStringLiteral("img_NoSystemRights"));
    noRightsImage->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(420));
    auto* noRights = new QLabel(GetResString(5250) + GetResString(2909), FTop);
    noRights->setObjectName(QStringLiteral("lbl_NoSystemRights"));
    top->addWidget(noRightsImage);
    top->addWidget(noRights, 1);
    // Stays hidden until ApplyReadOnly finds that the data type may not be edited.
    FTop->hide();
    layout->addWidget(FTop);

    auto* nameBox = new QGroupBox(GetResString(2051), this);
    nameBox->setObjectName(QStringLiteral("GBName"));
    auto* nameGrid = new QGridLayout(nameBox);
    auto* nameLabel = new QLabel(GetResStringColon(7068), nameBox);
    nameLabel->setObjectName(QStringLiteral("lbl_Name"));
    FName = new QLineEdit(nameBox);
    FName->setObjectName(QStringLiteral("tbx_Name"));
    QAction* nameButton = FName->addAction(QIcon(), QLineEdit::TrailingPosition);
    nameButton->setText(QStringLiteral("..."));
    nameButton->setObjectName(QStringLiteral("tbx_NameButton"));
    auto* descLabel = new QLabel(GetResStringColon(7097), nameBox);
    descLabel->setObjectName(QStringLiteral("lbl_Descriptor"));
    FDescriptor = new QLineEdit(nameBox);
    FDescriptor->setObjectName(QStringLiteral("tbx_Descriptor"));
    FDescriptor->setValidator(new TQuarvoShortNameValidator(3, true, FDescriptor));
    FDescriptor->setMaxLength(3);
    FDescriptor->setFixedWidth(60);
    auto* descNotify = new TQuarvoEditNotify(FDescriptor);
    // Only judges the text while it is being typed, for the image and the message beside it.
    // Nothing is stored here; that waits for DescriptorFinished.
    descNotify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message, int& Image) {
        const bool valid = IsThreeCharShortName(Text);
        Message = valid ? QString() : GetResString(7049);
        Image = valid ? 364 : 93;
    };
    nameGrid->addWidget(nameLabel, 0, 0);
    nameGrid->addWidget(FName, 0, 1, 1, 2);
    nameGrid->addWidget(descLabel, 1, 0);
    nameGrid->addWidget(FDescriptor, 1, 1);
    nameGrid->setColumnStretch(2, 1);
    layout->addWidget(nameBox);

    auto* row = new QHBoxLayout;
    auto* modelBox = new QGroupBox(GetResString(6408), this);
    modelBox->setObjectName(QStringLiteral("grp_Datenmodell"));
    auto* modelLayout = new QVBoxLayout(modelBox);
    // Both buttons share one parent, so Qt keeps them exclusive and checking one clears the other.
    FSDM = new QRadioButton(GetResString(5212), modelBox);
    FSDM->setObjectName(QStringLiteral("rbt_SDM"));
    FLDM = new QRadioButton(GetResString(5213), modelBox);
    FLDM->setObjectName(QStringLiteral("rbt_LDM"));
    modelLayout->addWidget(FSDM);
    modelLayout->addWidget(FLDM);
    row->addWidget(modelBox);

    auto* sortBox = new QGroupBox(GetResString(2042), this);
    sortBox->setObjectName(QStringLiteral("GBSort"));
    auto* sortLayout = new QGridLayout(sortBox);
    auto* sortLabel = new QLabel(GetResStringColon(5897), sortBox);
    sortLabel->setObjectName(QStringLiteral("Lab_SortField"));
    FSortField = new QComboBox(sortBox);
    FSortField->setObjectName(QStringLiteral("CmB_SortField"));
    FSortDown = new QCheckBox(GetResString(1960), sortBox);
    FSortDown->setObjectName(QStringLiteral("CBx_SortDown"));
    sortLayout->addWidget(sortLabel, 0, 0);
    sortLayout->addWidget(FSortField, 0, 1);
    sortLayout->addWidget(FSortDown, 1, 1);
    sortLayout->setColumnStretch(1, 1);
    row->addWidget(sortBox, 1);

    FKeyBox = new QGroupBox(GetResString(7538), this);
    FKeyBox->setObjectName(QStringLiteral("GBKey"));
    auto* keyLayout = new QHBoxLayout(FKeyBox);
    FCtrl = new QComboBox(FKeyBox);
    FCtrl->setObjectName(QStringLiteral("CmB_CTRL"));
    // The position in this list is the stored choice: the handler below casts the index to
    // TShortCutChoice and FillEdits sets the index from it. The texts must therefore keep the
    // order of that enumeration.
    FCtrl->addItems(ShortCutChoiceTexts());
    FChar = new QComboBox(FKeyBox);
    FChar->setObjectName(QStringLiteral("CmB_Char"));
    // The blank entry at index 0 means no letter; A follows at 1 and Z at 26. Choosing it stores
    // an empty letter.
    FChar->addItem(QString());
    for (char c = 'A'; c <= 'Z'; ++c)
        FChar->addItem(QString(QLatin1Char(c)));
    keyLayout->addWidget(FCtrl);
    keyLayout->addWidget(FChar);
    row->addWidget(FKeyBox);
    layout->addLayout(row);

    auto* lower = new QHBoxLayout;
    auto* optBox = new QGroupBox(GetResString(7081), this);
    optBox->setObjectName(QStringLiteral("GBOpt"));
    auto* optLayout = new QVBoxLayout(optBox);
    FOptions = new TQuarvoCxTreeList(optBox);
    FOptions->setObjectName(QStringLiteral("tl_Options"));
    FOptions->AddColumn(2494, 250);
    optLayout->addWidget(FOptions);
    lower->addWidget(optBox, 1);

    FInvBox = new QGroupBox(GetResString(7074), this);
    FInvBox->setObjectName(QStringLiteral("GBInv"));
    auto* invLayout = new QVBoxLayout(FInvBox);
    FInvTypes = new TQuarvoCxTreeList(FInvBox);
    FInvTypes->setObjectName(QStringLiteral("tl_InvTypes"));
    // Wide enough for the check box and the image beside the short name.
    FInvTypes->AddColumn(7097, 95, Qt::AscendingOrder);
    FInvTypes->AddColumn(7907, 150);
    FInvTypes->AddColumn(6509, 90);
    FInvTypes->setRootIsDecorated(false);
    FInvTypes->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    invLayout->addWidget(FInvTypes);
    lower->addWidget(FInvBox, 1);
    layout->addLayout(lower, 1);
    resize(719, 544);
    setMinimumSize(575, 533);

    // Connected last, when the combo boxes are already filled. textChanged and itemChanged also
    // fire for changes made by code, so their handlers need the FInSetup test, whereas clicked and
    // activated come from the user alone.
    connect(FName, &QLineEdit::textChanged, this, &TYFRM_MeasurementDataType::NameChanged);
    connect(nameButton, &QAction::triggered, this, &TYFRM_MeasurementDataType::NameButton);
    connect(FDescriptor, &QLineEdit::textChanged, descNotify, &TQuarvoEditNotify::DoChange);
    connect(FDescriptor, &QLineEdit::editingFinished, this, &TYFRM_MeasurementDataType::DescriptorFinished);
    // One option bit holds the whole choice, so either button can run this. When clicked arrives
    // the other button has already been cleared, and reading FLDM alone is enough.
    auto model = [this] {
        if (FInSetup || !DataType()) return;
        DataType()->SetOption(mdtob_LDM, FLDM->isChecked());
    };
    connect(FSDM, &QRadioButton::clicked, this, model);
    connect(FLDM, &QRadioButton::clicked, this, model);
    connect(FSortField, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !DataType()) return;
        // Index 0 is the date and time entry that FillEdits puts on top. It is stored as an empty
        // field name, never as its caption, and FillEdits turns an empty name back into index 0.
        DataType()->SetSortField(Index <= 0 ? QString() : FSortField->itemText(Index));
    });
    connect(FSortDown, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !DataType()) return;
        DataType()->SetSortFieldDown(Checked);
    });
    connect(FCtrl, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !DataType()) return;
        // The clamp keeps the cast inside the three choices, so an index of -1 becomes 0. All
        // three modifier flags are written each time, which clears those left from the previous
        // choice.
        const TShortCutFlags flags = ShortCutFlagsOf(TShortCutChoice(qBound(0, Index, 2)));
        TYClass_ShortCut* shortCut = DataType()->ShortCut();
        shortCut->SetShift(flags.Shift);
        shortCut->SetCtrl(flags.Ctrl);
        shortCut->SetAlt(flags.Alt);
    });
    connect(FChar, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !DataType()) return;
        DataType()->ShortCut()->SetLetter(FChar->itemText(Index));
    });
    connect(FOptions, &QTreeWidget::itemChanged, this, &TYFRM_MeasurementDataType::OptionChanged);
    connect(FInvTypes, &QTreeWidget::itemChanged, this, &TYFRM_MeasurementDataType::InvTypeChanged);
    // The item and column of the double click are dropped; the slot works on the selection, so
    // that F2 can share it.
    connect(FInvTypes, &QTreeWidget::itemDoubleClicked, this,
            &TYFRM_MeasurementDataType::InvTypeTranslations);
    FInvTypes->installEventFilter(this);
    auto* f2 = new QAction(FInvTypes);
    f2->setShortcut(Qt::Key_F2);
    // F2 acts only while the tree itself has the focus, not from the other controls of the frame.
    f2->setShortcutContext(Qt::WidgetShortcut);
    FInvTypes->addAction(f2);
    connect(f2, &QAction::triggered, this, &TYFRM_MeasurementDataType::InvTypeTranslations);
}

// Null when no data type is bound, so each handler tests the result before it writes.
TYClass_MeasurementDataType* TYFRM_MeasurementDataType::DataType() const
{
    return QuarvoCast<TYClass_MeasurementDataType>(GetPropertyClassObject());
}

void TYFRM_MeasurementDataType::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHelpMode = false;
    // An empty short name marks a data type that has not been set up yet, and it starts with this
    // option on. The base call has to come first because DataType reads the object it binds.
    // Binding again while the short name is still empty sets the option again.
    if (TYClass_MeasurementDataType* dt = DataType(); dt && dt->Descriptor().isEmpty())
        dt->SetOption(mdtob_UseTimpStamp, true);
}

// Searches the options below every group. Bit 0 is stored as 1, so it cannot be confused with the
// 0 of a group node or of a node without a value. Returns null for an option that BuildOptions
// left out, which callers must expect.
QTreeWidgetItem* TYFRM_MeasurementDataType::OptionNode(int Bit) const
{
    for (int g = 0; g < FOptions->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = FOptions->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->data(0, OptionValueRole).toInt() == Bit + 1) return group->child(i);
    }
    return nullptr;
}

void TYFRM_MeasurementDataType::BuildOptions(bool HelpMode)
{
    const QSignalBlocker block(FOptions);
    FOptions->clear();
    const TYClass_MeasurementDataType* dt = DataType();
    // Help mode and an unbound frame show every option unticked.
    const quint32 options = dt && !HelpMode ? dt->Options() : 0;
    const bool labor = MeasurementDefsLaborSolution();
    for (const TDataTypeOptionGroupDef& g : DataTypeOptionGroups()) {
        auto* group = new QTreeWidgetItem(FOptions, {GetResString(g.Caption)});
        group->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(g.Image));
        group->setData(0, OptionValueRole, 0);
        // The group node is no check group: ticking it would tick the
        // options that are never enabled too.
        group->setFlags(Qt::ItemIsEnabled);
        for (const TDataTypeOptionDef& def : DataTypeOptionDefs()) {
            if (def.Group != g.Group || !DataTypeOptionShown(def, labor)) continue;
            auto* node = new QTreeWidgetItem(group, {DataTypeOptionCaption(def)});
            node->setData(0, OptionValueRole, def.Bit + 1);
            node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Shifts the option's bit down to the lowest place: with options 5 (binary 101), bits
            // 0 and 2 come out ticked and bit 1 does not.
            SetCheck(node, (options >> def.Bit) & 1u);
        }
    }
    // Needs the finished nodes, because it finds them through OptionNode. Its own signal blocker
    // restores the blocked state it met, so signals stay off until this method ends.
    ApplyOptionEnabling();
    FOptions->expandAll();
}

void TYFRM_MeasurementDataType::ApplyOptionEnabling()
{
    const TYClass_MeasurementDataType* dt = DataType();
    // Works from the stored bits, not from the ticks in the tree, so a handler has to write its
    // change before calling this.
    const quint32 options = dt ? dt->Options() : 0;
    const QSignalBlocker block(FOptions);
    for (const TDataTypeOptionDef& def : DataTypeOptionDefs())
        if (QTreeWidgetItem* node = OptionNode(def.Bit)) {
            const bool enabled = FHelpMode || DataTypeOptionEnabled(def, options);
            // Only the enabled flag changes: an option that becomes disabled keeps its tick and
            // its stored bit. setFlags raises itemChanged, which is why signals are blocked above.
            node->setFlags(enabled ? node->flags() | Qt::ItemIsEnabled : node->flags() & ~Qt::ItemIsEnabled);
        }
}

void TYFRM_MeasurementDataType::BuildInvTypes()
{
    const QSignalBlocker block(FInvTypes);
    FInvTypes->clear();
    TYClass_MeasurementDataType* dt = DataType();
    TYClass_MeasurementDescription* description = dt ? dt->Description() : nullptr;
    // Without a data type or its description the tree stays empty.
    if (!description) return;
    // Comes before the list is read, so that InvTypes added by this call get a row as well.
    // Filling the tree can therefore change the description.
    description->INVTYPES_AddObjectsInvTypes(QuarvoObjectTypeDefinitions(), description);
    // With sorting on, rows would move while they are being inserted. It is switched back on after
    // the loop and the rows are sorted once, by short name.
    FInvTypes->setSortingEnabled(false);
    TYClass_MeasurementInvTypes* types = description->InvTypes();
    for (int i = 0; i < types->Count(); ++i) {
        TYClass_MeasurementInvType* type = types->InvType(i);
        auto* node = new QTreeWidgetItem(
            FInvTypes, {type->Descriptor(), type->DisplayNameCLDefault(), RegistryKindName(type)});
        node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(type->GetImageIndex()));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Ties the row to its object, so the handlers find the right InvType wherever sorting has
        // put the row.
        SetQuarvoItemObject(node, type);
        // The link is the short name in the InvType's own list, not a pointer. DescriptorFinished
        // depends on this when it renames.
        SetCheck(node, type->HasDataType(dt->Descriptor()));
    }
    FInvTypes->setSortingEnabled(true);
    FInvTypes->sortByColumn(0, Qt::AscendingOrder);
}

void TYFRM_MeasurementDataType::FillEdits()
{
    FHelpMode = false;
    TYClass_MeasurementDataType* dt = DataType();
    if (!dt) return;
    SetTextIfChanged(FName, dt->DisplayNameCLDefault());
    // While the user is in this box its text is left alone, as an unfinished short name differs
    // from the stored one and would be overwritten.
    if (!FDescriptor->hasFocus()) SetTextIfChanged(FDescriptor, dt->Descriptor());
    FLDM->setChecked(dt->Option_LDM());
    FSDM->setChecked(!dt->Option_LDM());
    BuildOptions(false);
    // A sub data type offers neither InvTypes nor a shortcut, so both boxes are hidden and the
    // InvTypes tree is not rebuilt.
    const bool sub = dt->INFO_IsSubDatType();
    FInvBox->setVisible(!sub);
    if (!sub) BuildInvTypes();
    FKeyBox->setVisible(!sub);
    const TYClass_ShortCut* shortCut = dt->ShortCut();
    FCtrl->setCurrentIndex(ShortCutChoiceOf(shortCut->Ctrl(), shortCut->Alt()));
    // A letter that is not in the list gives -1, which becomes the blank entry.
    FChar->setCurrentIndex(qMax(0, FChar->findText(shortCut->Letter())));
    FSortField->clear();
    TQuarvoTextList fields;
    dt->FIELDDEFS_GetFieldNames(fields, 0);
    QStringList names;
    for (const TQuarvoTextItem& f : fields)
        names << f.Text;
    names.sort(Qt::CaseInsensitive);
    // Added after the names are sorted, so that it stays at index 0, the position the sort handler
    // stores as an empty name.
    FSortField->addItem(
        QStringLiteral("%1 [SMPDATE] + %2 [SMPTIME]").arg(GetResString(1944), GetResString(1945)));
    FSortField->addItems(names);
    // A stored field that the data type no longer has is not found and shows as index 0. The
    // stored name itself remains until the user picks an entry.
    const int sortIndex = dt->SortField().isEmpty() ? 0 : FSortField->findText(dt->SortField());
    FSortField->setCurrentIndex(qMax(0, sortIndex));
    FSortDown->setChecked(dt->SortFieldDown());
    ApplyReadOnly();
    // The data model of a compared data type that differs is drawn in red.
    QPalette palette = FSDM->style()->standardPalette();
    // The palette above starts afresh from the style on each fill, so the red of an earlier
    // comparison goes away once the two data models agree or comparing ends.
    if (ShowCompareFrame() && dt->Compare_CompareInfo())
        if (auto* other = QuarvoCast<TYClass_MeasurementDataType>(dt->Compare_CompareInfo()->CompareClass);
            other && other->Option_LDM() != dt->Option_LDM())
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    FSDM->setPalette(palette);
    FLDM->setPalette(palette);
}

void TYFRM_MeasurementDataType::ApplyReadOnly()
{
    const TYClass_MeasurementDataType* dt = DataType();
    // Help mode counts as editable even without a bound object. Otherwise the data type decides,
    // and an unbound frame is locked.
    const bool canEdit = FHelpMode || (dt && dt->INFO_FrameCanEdit());
    FTop->setVisible(!canEdit);
    // The list type is spelled out because the controls have different pointer types and it could
    // not be deduced. Disabling a whole tree leaves the flags of its nodes as ApplyOptionEnabling
    // set them.
    for (QWidget* w : std::initializer_list<QWidget*>{FName, FDescriptor, FOptions, FInvTypes, FSDM, FLDM,
                                                      FSortField, FChar, FCtrl, FSortDown})
        w->setEnabled(canEdit);
}

void TYFRM_MeasurementDataType::NameChanged(const QString& Text)
{
    if (FInSetup || !DataType()) return;
    // Runs at each keystroke. Only the stored name is trimmed: for "Cone " the object gets "Cone",
    // while this handler leaves the box as typed so that a second word can follow.
    DataType()->DisplayName_LocalizeStrings()->SetUIString(Text.trimmed());
    RefreshClassName();
    PropertyChange(208);
}

void TYFRM_MeasurementDataType::NameButton()
{
    if (FInSetup || !DataType()) return;
    // Global position for the dialog, 11 pixels in from the left edge of the name box and 13 below
    // it.
    const QPoint at = FName->mapToGlobal(QPoint(11, FName->height() + 13));
    EditLocalizeStringsDlg(GetResString(1880), *DataType()->DisplayName_LocalizeStrings(), at);
    RefreshClassName();
    PropertyChange(208);
    // The dialog works on the strings of the data type directly, so the name box has to be loaded
    // again afterwards.
    SetupEdits();
}

void TYFRM_MeasurementDataType::DescriptorFinished()
{
    TYClass_MeasurementDataType* dt = DataType();
    if (FInSetup || !dt) return;
    const QString now = FDescriptor->text().trimmed();
    const QString old = dt->Descriptor();
    // editingFinished also comes when the box is left without a change, and again on leaving after
    // Enter. In both cases the names are equal and nothing is done.
    if (now == old) return;
    TYClass_MeasurementDescription* description = dt->Description();
    // Every InvType that lists the old short name gets the new one in its place; otherwise its
    // link to this data type would be lost with the rename. An empty old name has no links to
    // carry over.
    if (description && !old.isEmpty()) {
        TYClass_MeasurementInvTypes* types = description->InvTypes();
        for (int i = 0; i < types->Count(); ++i)
            if (TYClass_MeasurementInvType* type = types->InvType(i); type->HasDataType(old))
                type->DataTypes()->ReplaceString(old, now, false);
    }
    dt->SetDescriptor(now);
    // Must wait until the InvType lists and the data type both carry the new short name. Run
    // between the two steps, it would meet lists and a data type that disagree.
    if (description) description->INVTYPES_RemoveUselessDataTypes();
    SetupEdits();
}

void TYFRM_MeasurementDataType::OptionChanged(QTreeWidgetItem* Node, int Column)
{
    // Ticked stands last because it updates the remembered state; a change refused by the earlier
    // tests must not use up a tick.
    if (FInSetup || FHelpMode || !DataType() || !Ticked(Node, Column)) return;
    // Undoes the offset of one from BuildOptions. A group's 0 turns into -1 and is refused.
    const int bit = Node->data(0, OptionValueRole).toInt() - 1;
    if (bit < 0) return;
    DataType()->SetItemOption(TYClass_MeasurementDataType::QIdent::Options, bit,
                              Node->checkState(0) == Qt::Checked);
    // Which other options are enabled depends on these two bits, so it is worked out again, after
    // the new value has been stored.
    if (bit == mdtob_WithoutDateTime || bit == mdtob_WithoutTime) ApplyOptionEnabling();
    if (bit == mdtob_WithoutDateTime) DataType()->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_MeasurementDataType::InvTypeChanged(QTreeWidgetItem* Node, int Column)
{
    TYClass_MeasurementDataType* dt = DataType();
    if (FInSetup || FHelpMode || !dt || !Ticked(Node, Column)) return;
    auto* type = QuarvoCast<TYClass_MeasurementInvType>(QuarvoItemObject(Node));
    TYClass_MeasurementDescription* description = dt->Description();
    if (!type || !description) return;
    // Linking and unlinking go through the description, which is handed both objects, rather than
    // through the InvType's list of short names directly.
    if (Node->checkState(0) == Qt::Checked)
        description->DATATYPE_COMPLEX_AddInvType(dt, type);
    else
        description->DATATYPE_COMPLEX_DeleteInvType(dt, type);
}

void TYFRM_MeasurementDataType::InvTypeTranslations()
{
    // Needs exactly one selected row, since the dialog edits the strings of a single InvType. The
    // sample rows of help mode have no object behind them.
    if (FInSetup || FHelpMode || FInvTypes->selectedItems().size() != 1) return;
    QTreeWidgetItem* node = FInvTypes->selectedItems().first();
    auto* type = QuarvoCast<TYClass_MeasurementInvType>(QuarvoItemObject(node));
    if (!type) return;
    if (EditLocalizeStringsDlg(GetResString(1880), *type->DisplayName_LocalizeStrings(),
                               FInvTypes->PopupPos(1))) {
        // Only the name column is refreshed, and only when the dialog reports success. The blocker
        // keeps this text change from reaching InvTypeChanged.
        const QSignalBlocker block(FInvTypes);
        node->setText(1, type->DisplayNameCLDefault());
    }
}

void TYFRM_MeasurementDataType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // NameChanged tests FInSetup but not FHelpMode, so without this guard the sample text "Test"
    // would be written to a bound data type.
    InSetupGuard([this] {
        // Set before the calls below, because ApplyOptionEnabling and ApplyReadOnly read it to
        // enable everything. It lasts until the next bind or FillEdits clears it.
        FHelpMode = true;
        FName->setText(QStringLiteral("Test"));
        FDescriptor->setText(QStringLiteral("TST"));
        FSDM->setChecked(true);
        BuildOptions(true);
        const QSignalBlocker block(FInvTypes);
        FInvTypes->clear();
        struct Row {
            const char* Desc;
            quint32 Name;
            int Image;
            quint32 Kind;
            bool Checked;
        } rows[] = {
            {"BRG", 1345, 97, 6546, false}, {"FIL", 5098, 41, 7759, false}, {"PRB", 1069, 77, 7760, true}};
        for (const Row& r : rows) {
            auto* node = new QTreeWidgetItem(
                FInvTypes, {QString::fromLatin1(r.Desc), GetResString(r.Name), GetResString(r.Kind)});
            node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(r.Image));
            node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            SetCheck(node, r.Checked);
        }
        // Both boxes may still be hidden from a sub data type shown earlier.
        FInvBox->show();
        FKeyBox->show();
        ApplyReadOnly();
    });
}
