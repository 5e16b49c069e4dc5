/*
 * Shows the parameters of a database data type as a tree of tick boxes, set against the data type
 * of the same descriptor in the system configuration, and turns ticks into schema changes.
 * SetPropertyClassObject finds the data type and database, which FillEdits and BuildTree then rely
 * on. A tick travels through NodeChanged into FBatch, which calls Run with the names to add and
 * remove; Run asks through Confirm, changes the database and rebuilds the tree. FInSetup marks
 * changes the frame itself makes to the tree, so that they are not taken for ticks of the user.
 */
#include "ui/measurementdefs/FRM_MeasurementParameterGroupsDB.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/measurementdefs/DLG_FieldDefMesParamDB.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace QuarvoMeasurementDB;

QUARVO_FRAME_IMPL(TYFRM_MeasurementParameterGroupsDB)

namespace {

// The roles also tell the kinds of node apart: a parameter row carries a field name, a group row a
// descriptor, the root neither. KRoleParamState is the last tick the frame knows of, against which
// NodeChanged compares.
constexpr int KRoleParamField = Qt::UserRole + 1;
constexpr int KRoleParamState = Qt::UserRole + 2;
constexpr int KRoleParamGroup = Qt::UserRole + 3;

QString Lines()
{
    return QStringLiteral("\n\n");
}

// The removal warning over values: 5203, 5204, 2102, 5172.
QString ValuesLostText()
{
    return GetResString(5203) + QLatin1Char(' ') + GetResString(5204) + Lines() + GetResString(2102) +
           Lines() + GetResString(5172);
}

// Qt stacks override cursors, so each set needs its restore; the destructor does it even when a
// database call throws.
struct TWaitCursor {
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---- TDlgFieldDefs --------------------------------------------------------------------------

TDlgFieldDefs::TDlgFieldDefs(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgFieldDefs"));
    auto* layout = new QVBoxLayout(this);
    Heading = new QLabel(this);
    Heading->setObjectName(QStringLiteral("LBHeading"));
    layout->addWidget(Heading);
    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("FieldList"));
    List->setRootIsDecorated(false);
    List->setHeaderLabels(
        {GetResString(6462), GetResString(5189), GetResString(3470), GetResString(6317), GetResString(2854)});
    List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(List, 1);
    Legend = new QWidget(this);
    auto* legend = new QVBoxLayout(Legend);
    legend->setContentsMargins(0, 0, 0, 0);
    // Images 420 and 110 are the ones Prepare gives its rows, so legend and list have to change
    // together.
    for (auto [image, text] : {std::pair{420, GetResString(5201) + QLatin1Char(' ') + GetResString(5204)},
                               std::pair{110, GetResString(5202)}}) {
        auto* row = new QHBoxLayout;
        auto* li = new QLabel(Legend);
        li->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(image));
        row->addWidget(li);
        row->addWidget(new QLabel(text, Legend), 1);
        legend->addLayout(row);
    }
    layout->addWidget(Legend);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(GetResString(2684), this);
    help->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonProceed = new QPushButton(GetResString(4680), this);
    ButtonProceed->setObjectName(QStringLiteral("ButtonProceed"));
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ButtonProceed);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(8630); });
    // The button doesn't accept directly: when the second question in TryProceed is declined, the
    // dialog stays open with its list.
    connect(ButtonProceed, &QPushButton::clicked, this, [this] {
        if (TryProceed()) accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 400);
}

// Fills the dialog before exec. Mode 0 lists parameters to add, mode 1 parameters to remove; only
// mode 1 shows the count column and the legend. List and FWithValues start afresh, so a second
// call leaves nothing of the first.
void TDlgFieldDefs::Prepare(const TYClass_MeasurementDataType* DataType,
                            const QList<const TYClass_FieldDef*>& Fields, int Mode)
{
    FMode = Mode;
    FWithValues = 0;
    setWindowTitle(GetResStringColon(6420) + QLatin1Char(' ') +
                   (DataType ? DataType->DisplayNameCLDefault() : QString()));
    Heading->setText(GetResStringColon(Mode == 0 ? 5179 : 5180));
    List->clear();
    List->setColumnHidden(1, Mode == 0);
    Legend->setVisible(Mode == 1);
    for (const TYClass_FieldDef* f : Fields) {
        auto* row = new QTreeWidgetItem(List);
        row->setText(0, f->Field_Long());
        // Negative counts are states and not amounts, so their cell stays empty.
        if (f->ValueCount() >= 0) row->setData(1, Qt::DisplayRole, f->ValueCount());
        row->setText(2, f->Field_Name());
        row->setText(3, f->Field_Unit());
        row->setText(4, f->FieldTypeName());
        // A failed count (-2) may hide values: such a row warns like one with values.
        const bool values = Mode == 1 && (f->ValueCount() > 0 || f->ValueCount() == KValueCountFailed);
        // The bool adds 0 or 1. In mode 1, fields with the counts 12, 0 and -2 give 2, and
        // TryProceed then shows the warning about lost values.
        FWithValues += values;
        row->setIcon(0, Image(values ? 420 : 110));
    }
    List->sortItems(0, Qt::AscendingOrder);
}

// Adding needs no second question. A removal asks once more, as a plain confirmation when no
// listed row may hold values and otherwise as a warning; any answer but mrYes keeps the dialog
// open.
bool TDlgFieldDefs::TryProceed()
{
    if (FMode == 0) return true;
    const QString caption = GetResString(6942);
    const TQuarvoMsgDlgButtons yesNo = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
    if (FWithValues == 0)
        return AskMessageDlg(GetResString(5205) + QLatin1Char(' ') + GetResString(5206) + Lines() +
                                 GetResString(5172),
                             caption, yesNo, mbNo, mtConfirmation) == mrYes;
    return AskMessageDlg(ValuesLostText(), caption, yesNo, mbNo, mtWarning) == mrYes;
}

// ---- TYFRM_MeasurementParameterGroupsDB -----------------------------------------------------

TYFRM_MeasurementParameterGroupsDB::TYFRM_MeasurementParameterGroupsDB(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto label = [&](const char* Name, int Res, int Row) {
        auto* l = new QLabel(GetResStringColon(Res), this);
        l->setObjectName(QString::fromLatin1(Name));
        grid->addWidget(l, Row, 0);
    };
    label("LBSearch", 5002, 0);
    EDSearch = new QLineEdit(this);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));
    grid->addWidget(EDSearch, 0, 1);
    label("LBProg", 6124, 1);
    CBProg = new QComboBox(this);
    CBProg->setObjectName(QStringLiteral("CBProg"));
    grid->addWidget(CBProg, 1, 1);
    label("LBFilter", 5098, 2);
    CBFilter = new QComboBox(this);
    CBFilter->setObjectName(QStringLiteral("CBFilter"));
    // FilterChosen casts the index of the chosen entry straight to TDBParamFilter, so the order
    // here must match the values of that enum, with dbpf_None at index 0.
    for (int res : {5195, 5190, 5191, 5196, 5197, 5200, 5263})
        CBFilter->addItem(GetResString(res));
    grid->addWidget(CBFilter, 2, 1);
    grid->setHorizontalSpacing(10);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    LBSys = new QLabel(this);
    LBSys->setObjectName(QStringLiteral("LBSys"));
    LBSys->setVisible(false);
    layout->addWidget(LBSys);
    auto* middle = new QHBoxLayout;
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("PNFields"));
    Tree->setHeaderLabels({GetResString(6462), GetResString(2461), GetResString(5189), GetResString(3470),
                           GetResString(6317), GetResString(2854)});
    middle->addWidget(Tree, 1);
    auto* side = new QVBoxLayout;
    auto button = [&](const char* Name, int Hint, const char* Text) {
        auto* b = new QPushButton(QString::fromLatin1(Text), this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setToolTip(GetResString(Hint));
        side->addWidget(b);
        return b;
    };
    QPushButton* expand = button("SB_Expand", 5193, "+");
    QPushButton* collapse = button("SB_Collapse", 5194, "-");
    SB_Count = button("SB_Count", 5192, "#");
    SB_EditParam = button("SB_EditParam", 5233, "...");
    SB_EditParam->setEnabled(false);
    SB_Order = button("SB_Order", 4600, "\u2195");
    SB_Order->setEnabled(false);
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    CBQuery = new QCheckBox(GetResString(5208), this);
    CBQuery->setObjectName(QStringLiteral("CBQuery"));
    layout->addWidget(CBQuery);
    auto* legend = new QGridLayout;
    int n = 0;
    // The first pair are the images BuildTree puts in column 0 of a ticked row, the second pair
    // those in column 1.
    for (auto [image, text] :
         {std::pair{430, 5198}, std::pair{25, 5199}, std::pair{423, 5234}, std::pair{420, 5235}}) {
        auto* li = new QLabel(this);
        li->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(image));
        // Two entries fit in a row, each taking an image column and a text column: n = 3 lands in
        // row 1, with the image in column 2 and the text in column 3.
        legend->addWidget(li, n / 2, (n % 2) * 2);
        legend->addWidget(new QLabel(GetResString(text), this), n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    layout->addLayout(legend);

    FBatch.OnRun = [this](const QStringList& Add, const QStringList& Remove) { Run(Add, Remove); };
    // textChanged also fires when code sets the text, as FillEdits does for a jump, hence the test
    // of FInSetup.
    connect(EDSearch, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) BuildTree();
    });
    // activated fires only when the user picks an entry, so FillEdits can refill the box without
    // starting a rebuild.
    connect(CBProg, &QComboBox::activated, this, [this] {
        if (!FInSetup) BuildTree();
    });
    connect(CBFilter, &QComboBox::activated, this, &TYFRM_MeasurementParameterGroupsDB::FilterChosen);
    // itemChanged reports any change to an item's data, including icons, counts and the frame's
    // own roles; NodeChanged sorts out the real ticks.
    connect(Tree, &QTreeWidget::itemChanged, this, &TYFRM_MeasurementParameterGroupsDB::NodeChanged);
    connect(expand, &QPushButton::clicked, Tree, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, Tree, &QTreeWidget::collapseAll);
    connect(SB_Count, &QPushButton::clicked, this, [this] { CountValues(); });
    connect(SB_EditParam, &QPushButton::clicked, this, &TYFRM_MeasurementParameterGroupsDB::EditParameter);
    connect(SB_Order, &QPushButton::clicked, this, &TYFRM_MeasurementParameterGroupsDB::EditOrder);
    // EditOrder calls the dialog through this member, so another function can take its place; an
    // empty one makes EditOrder do nothing.
    OrderDialog = CollectionOrderDlg;
    connect(Tree, &QTreeWidget::itemSelectionChanged, this,
            &TYFRM_MeasurementParameterGroupsDB::UpdateButtons);
    // A double click follows the enabled state of the button, so the conditions for editing stay
    // in UpdateButtons alone.
    connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SB_EditParam->isEnabled()) EditParameter();
    });
    resize(720, 480);
}

void TYFRM_MeasurementParameterGroupsDB::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                                QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared first, since the loop runs only while it is null and a data type from an earlier
    // call would otherwise stay. The walk starts at the property itself and takes the nearest data
    // type above it; with none, FDataType stays null.
    FDataType = nullptr;
    for (TY_Quarvo* p = AProperty; p && !FDataType; p = p->ParentQuarvo)
        FDataType = dynamic_cast<TYClass_MeasurementDataType*>(p);
    FDatabase = DatabaseAbove(AProperty);
}

// Finds the counterpart of the data type by its descriptor, in SystemOverride if that is set. It
// is looked up on each call and may be null, so callers must test it; without it there are no
// programs to choose and nothing can be added.
TYClass_MeasurementDataType* TYFRM_MeasurementParameterGroupsDB::SystemDataType() const
{
    const TYClass_MeasurementDescription* system =
        SystemOverride ? SystemOverride : TQuarvoMeasurementDatabaseServices::SystemDescription();
    return system && FDataType ? system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor()) : nullptr;
}

void TYFRM_MeasurementParameterGroupsDB::FillEdits()
{
    CBProg->clear();
    // Index 0 stands for no program: BuildTree filters by program only from index 1 on.
    CBProg->addItem(GetResString(6568));
    if (TYClass_MeasurementDataType* sys = SystemDataType()) {
        QStringList programs;
        sys->MESPROGRAMS_GetList(programs);
        CBProg->addItems(programs);
    }
    CBFilter->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so FilterChosen isn't called and the filter has to
    // be reset by hand.
    FFilter = dbpf_None;
    // The jump from the data-type list: read once, then cleared.
    const QString jump = RegReadString(KManagerKey, QString(), KJumpToParam, QString());
    if (!jump.isEmpty()) {
        RegWriteString(KManagerKey, QString(), KJumpToParam, QString());
        // An empty jump leaves the search text as it is; otherwise the text is in place before
        // BuildTree reads it.
        EDSearch->setText(jump);
    }
    BuildTree();
    // A system data type is locked unless CanChangeSystemDT allows it. The disabled tree then
    // takes no ticks, and neither does it when the database refuses schema changes.
    const bool fixed = FDataType && FDataType->Option_System() && !FDataType->CanChangeSystemDT();
    Tree->setEnabled(!fixed && DatabaseSchemaChangeAllowed(FDatabase));
    // Hiding the box also switches off its effect, because Confirm ignores a hidden one even if it
    // is ticked.
    CBQuery->setVisible(!(FDataType && FDataType->Option_System()));
    LBSys->setVisible(FDataType && FDataType->Option_System());
    if (FDataType && FDataType->Option_System())
        LBSys->setText(GetResString(6008).replace(QStringLiteral("%s"), FDataType->DisplayNameCLDefault()));
}

// Writes the count as a number and not as text. The invalid QVariant empties the cell, so that an
// older number doesn't remain beside a count that is unknown or failed.
void TYFRM_MeasurementParameterGroupsDB::ShowCount(QTreeWidgetItem* Row, const TYClass_FieldDef& Field)
{
    if (Field.ValueCount() >= 0)
        Row->setData(2, Qt::DisplayRole, Field.ValueCount());
    else
        Row->setData(2, Qt::DisplayRole, QVariant());
}

// Throws away all items and builds them again from the data type, so no item pointer may be kept
// across a call. The search, program and filter choices must all let a parameter pass for it to
// get a row.
void TYFRM_MeasurementParameterGroupsDB::BuildTree()
{
    // The former value is put back at the end, so a call made during a longer setup doesn't end
    // that setup early.
    const bool wasSetup = FInSetup;
    FInSetup = true;
    Tree->clear();
    if (FDataType) {
        TYClass_MeasurementDataType* sys = SystemDataType();
        const QString search = EDSearch->text().trimmed();
        QStringList program;
        // The names come from the system data type. With index 0 or without a system counterpart
        // the list stays empty, and the program test below is skipped.
        if (CBProg->currentIndex() > 0 && sys)
            if (const TYClass_MesProgram* p = sys->MESPROGRAM_Get(CBProg->currentText()))
                for (int i = 0; i < p->FieldList()->Count(); ++i)
                    program << p->FieldList()->GetString(i);
        auto* root = new QTreeWidgetItem(Tree, QStringList{FDataType->DisplayNameCLDefault()});
        root->setIcon(0, Image(111));
        // With auto-tristate Qt derives the root's box from its children and passes a click on it
        // down to them. During a search the root goes without it, so the root then changes no
        // rows; the groups keep theirs.
        root->setFlags(root->flags() | Qt::ItemIsUserCheckable |
                       (search.isEmpty() ? Qt::ItemIsAutoTristate : Qt::NoItemFlags));
        const TParamCompareContext context;
        int groups = 0;
        for (const TDBParamGroupRows& group : BuildDBParamRows(*FDataType, sys)) {
            auto* gn = new QTreeWidgetItem(root, QStringList{group.Name});
            gn->setIcon(0, Image(381));
            gn->setData(0, KRoleParamGroup, group.Descriptor);
            gn->setFlags(gn->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            for (const TDBParamRow& r : group.Rows) {
                const TYClass_FieldDef* f = r.Field();
                // A parameter that the database doesn't have counts as 0 for the filter. One that
                // it has may also bring a negative state here.
                const qint64 count = r.DB ? r.DB->ValueCount() : 0;
                if (!PassesDBParamFilter(FFilter, r.Used(), count, r.Sys, r.Differs)) continue;
                if (!program.isEmpty() && !program.contains(f->Field_Name(), Qt::CaseInsensitive)) continue;
                // The search takes part of either name in any case, while the program test needs
                // the whole field name: "temp" keeps a parameter named OILTEMP.
                if (!search.isEmpty() && !f->Field_Long().contains(search, Qt::CaseInsensitive) &&
                    !f->Field_Name().contains(search, Qt::CaseInsensitive))
                    continue;
                auto* row = new QTreeWidgetItem(gn);
                row->setText(0, f->Field_Long());
                row->setText(3, f->Field_Name());
                row->setText(4, f->Field_Unit());
                row->setText(5, f->FieldTypeName());
                // This name is the key of the row: ParameterNode compares it exactly, and
                // NodeChanged hands it to the batch.
                row->setData(0, KRoleParamField, f->Field_Name());
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                // Setting the box emits itemChanged, which only FInSetup keeps from reaching the
                // batch as a tick.
                row->setCheckState(0, r.Used() ? Qt::Checked : Qt::Unchecked);
                row->setData(0, KRoleParamState, r.Used());
                if (r.Used()) {
                    ShowCount(row, *r.DB);
                    // Image 430 marks a used parameter that the system configuration also has, 25
                    // one that it lacks. In column 1, 420 marks a definition that differs and 423
                    // one that doesn't.
                    row->setIcon(0, Image(r.Sys ? 430 : 25));
                    row->setIcon(1, Image(r.Differs ? 420 : 423));
                    row->setData(1, Qt::UserRole, r.Differs ? 1 : 0);
                }
            }
            // A group whose rows were all filtered out goes. Deleting the item also takes it out
            // of the root, so the child count below covers only groups with rows.
            if (gn->childCount() == 0)
                delete gn;
            else
                ++groups;
        }
        if (root->childCount() == 0) root->setFlags(root->flags() & ~Qt::ItemIsAutoTristate);
        // Any narrowing of the list, or a single group, opens everything so that the hits are in
        // view; otherwise only the root opens and the groups stay closed.
        if (FFilter != dbpf_None || !program.isEmpty() || !search.isEmpty() || groups == 1)
            Tree->expandAll();
        else
            root->setExpanded(true);
        Tree->resizeColumnToContents(0);
        // The remembered states follow what auto-tristate made of the parents.
        for (QTreeWidgetItemIterator it(Tree); *it; ++it)
            if (!(*it)->data(0, KRoleParamField).isValid())
                (*it)->setData(0, KRoleParamState, (*it)->checkState(0) == Qt::Checked);
    }
    FInSetup = wasSetup;
}

// Returns null for a parameter that the current filters hide, so callers must test the result. The
// name must not be empty: the root has no field name, reads as empty and would match first.
QTreeWidgetItem* TYFRM_MeasurementParameterGroupsDB::ParameterNode(const QString& FieldName) const
{
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if ((*it)->data(0, KRoleParamField).toString() == FieldName) return *it;
    return nullptr;
}

// Needs a descriptor that isn't empty, for the same reason: the root has none. The comparison is
// exact, including case.
QTreeWidgetItem* TYFRM_MeasurementParameterGroupsDB::GroupNode(const QString& Descriptor) const
{
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if ((*it)->data(0, KRoleParamGroup).toString() == Descriptor) return *it;
    return nullptr;
}

void TYFRM_MeasurementParameterGroupsDB::NodeChanged(QTreeWidgetItem* Node, int Column)
{
    // Only a change of a parameter's tick counts; a text or a parent's
    // state is none.
    if (FInSetup || Column != 0) return;
    const QString field = Node->data(0, KRoleParamField).toString();
    if (field.isEmpty()) return;
    const bool before = Node->data(0, KRoleParamState).toBool();
    const bool now = Node->checkState(0) == Qt::Checked;
    // Column 0 also reports changes that leave the tick alone, such as an icon; comparing with the
    // remembered state drops them.
    if (before == now) return;
    // Storing the state emits itemChanged again. The nested call finds both states equal and
    // returns, so the batch gets the tick once; calling the batch first would leave the old state
    // in place meanwhile.
    Node->setData(0, KRoleParamState, now);
    // Qt passes a tick on a group down to its rows, and each row that changes arrives here by
    // itself. Ticking a group of five rows, two of them ticked already, gives three changes. Rows
    // hidden by a filter are not in the tree and stay out of it.
    FBatch.Change(field, before, now);
}

// Takes ticks back after a refusal or a cancel. Box and remembered state are set together under
// FInSetup, so the batch hears nothing and the next real tick is compared with the right state.
// Names without a row are skipped.
void TYFRM_MeasurementParameterGroupsDB::RestoreBoxes(const QStringList& Names, bool Checked)
{
    const bool wasSetup = FInSetup;
    FInSetup = true;
    for (const QString& name : Names)
        if (QTreeWidgetItem* row = ParameterNode(name)) {
            row->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
            row->setData(0, KRoleParamState, Checked);
        }
    FInSetup = wasSetup;
}

// Counts the stored values of parameters whose count is still unknown, either those in Only or, if
// it is empty, all of them. A count already made, even a failed one, isn't repeated. False means
// that the user cancelled; the batches done by then keep their counts.
bool TYFRM_MeasurementParameterGroupsDB::CountValues(const QStringList& Only)
{
    if (!FDataType || !FDatabase) return true;
    QStringList names;
    FDataType->MeasurementParameterGroups()->ForEachParam(
        [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
            if (f.ValueCount() == KValueCountUnknown && (Only.isEmpty() || Only.contains(f.Field_Name())))
                names << f.Field_Name();
        });
    if (names.isEmpty()) return true;
    const TQuarvoActionScope progress(true, 5192, int(names.size()), ydaOpt_AllowCancel);
    // A batch of 25 columns at a time, so a cancel ends between batches.
    for (qsizetype start = 0; start < names.size(); start += KCountBatchColumns) {
        if (QuarvoActionCancelled()) return false;
        const QStringList batch = names.mid(start, KCountBatchColumns);
        QuarvoActionTxtInc(FDataType->MESPARAM_DATTYPE_FindFieldDef(batch.first())->Field_Long());
        const QList<qint64> counts = MEASUREMENTS_CountFieldsValues(*FDatabase, FDataType, batch);
        // The counts stand in the order of the names in the batch. A parameter hidden by a filter
        // has no row, but its count is still stored.
        for (qsizetype i = 0; i < batch.size(); ++i) {
            TYClass_FieldDef* f = FDataType->MESPARAM_DATTYPE_FindFieldDef(batch.at(i));
            f->SetValueCount(qint32(counts.at(i)));
            if (QTreeWidgetItem* row = ParameterNode(batch.at(i))) ShowCount(row, *f);
            // A failure is reported without ending the loop, and the result stays true. The stored
            // state makes the removal dialog treat the parameter like one with values.
            if (counts.at(i) == KValueCountFailed)
                ShowMessageDlg(GetResString(5294).replace(QStringLiteral("%s"), f->Field_Long()),
                               GetResString(5192), mtInformation);
        }
    }
    return true;
}

void TYFRM_MeasurementParameterGroupsDB::FilterChosen(int Index)
{
    FFilter = TDBParamFilter(Index);
    // These two filters depend on counts, so missing ones are fetched before the tree is built. If
    // the user cancels, filter and box go back to none together, since setting the index doesn't
    // call this method again.
    if ((FFilter == dbpf_UsedWithValues || FFilter == dbpf_UsedWithoutValues) &&
        FDataType->MeasurementParameterGroups()->MESPARAM_WithoutValueCount()) {
        if (!CountValues()) {
            FFilter = dbpf_None;
            CBFilter->setCurrentIndex(0);
        }
    }
    BuildTree();
}

// Asks before parameters are added (Mode 0) or removed (Mode 1). For a removal the counts must
// have been fetched already, as Run does, because they decide which question is put.
bool TYFRM_MeasurementParameterGroupsDB::Confirm(const QList<const TYClass_FieldDef*>& Fields, int Mode)
{
    // The box spares the question for a single parameter only. Removing one with 12 values still
    // warns, and two at once always go to the dialog. isHidden is true only for a box hidden on
    // purpose, not for one whose window isn't shown yet.
    if (CBQuery->isChecked() && !CBQuery->isHidden() && Fields.size() == 1) {
        // Single changes without asking, but values are never dropped silently.
        if (Mode == 0 || !ValueCountMayHaveValues(Fields.first()->ValueCount())) return true;
        return AskMessageDlg(ValuesLostText(), GetResString(6942), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                             mbNo, mtWarning) == mrYes;
    }
    // A function set here replaces the dialog, but not the short cut for single parameters above.
    if (ConfirmDialog) return ConfirmDialog(*FDataType, Fields, Mode);
    TDlgFieldDefs dialog(QApplication::activeWindow());
    dialog.Prepare(FDataType, Fields, Mode);
    return dialog.exec() == QDialog::Accepted;
}

// Carries out a batch of ticks: removals first, then additions, each with its own question.
// Whatever isn't carried out gets its boxes set back, and changes go through the database services
// before the tree is rebuilt.
void TYFRM_MeasurementParameterGroupsDB::Run(const QStringList& Additions, const QStringList& Removals)
{
    // The dialogs run their own event loop, in which the batch could call again. Such a nested
    // call returns at once, and TReset clears the flag on every way out, exceptions included.
    if (FRunning) return;
    FRunning = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FRunning};
    TYClass_MeasurementDataType* sys = SystemDataType();
    if (!FDataType || !DatabaseSchemaChangeAllowed(FDatabase)) {
        // Back to what the database has: a parameter to be added is not there yet, one to be
        // removed still is.
        RestoreBoxes(Additions, false);
        RestoreBoxes(Removals, true);
        return;
    }
    bool changed = false;
    try {
        // Runs before anything is changed, and inside the try, so that a failure here also
        // rebuilds the tree.
        CheckDataTypeDescriptors(*FDataType);
        // Removals and additions are confirmed and carried out each on its
        // own: a batch in both directions runs each in its direction.
        if (!Removals.isEmpty()) {
            // The question about a removal depends on the counts. A cancelled count gives up the
            // whole batch, additions too.
            if (!CountValues(Removals)) {
                RestoreBoxes(Removals, true);
                RestoreBoxes(Additions, false);
                return;
            }
            QList<const TYClass_FieldDef*> fields;
            for (const QString& name : Removals)
                if (const TYClass_FieldDef* f = FDataType->MESPARAM_DATTYPE_FindFieldDef(name)) fields << f;
            if (Confirm(fields, 1)) {
                const TWaitCursor wait;
                MEASUREMENTS_DropDataTypeFields(*FDatabase, FDataType, Removals);
                changed = true;
            } else {
                // Only the removals are taken back here; the additions still get their own
                // question below.
                RestoreBoxes(Removals, true);
            }
        }
        if (!Additions.isEmpty()) {
            QList<const TYClass_FieldDef*> fields;
            // The definitions come from the system data type, as the database doesn't have these
            // parameters yet. Names not found there are left out.
            for (const QString& name : Additions)
                if (const TYClass_FieldDef* f = sys ? sys->MESPARAM_DATTYPE_FindFieldDef(name) : nullptr)
                    fields << f;
            // The new parameters go to the database in the order of their Field_Cnt, whatever the
            // order of the ticks. Counters 7, 3, 7 become 3, 7, 7, and the stable sort keeps the
            // two sevens in the order they came.
            std::stable_sort(fields.begin(), fields.end(),
                             [](const TYClass_FieldDef* A, const TYClass_FieldDef* B) {
                                 return A->Field_Cnt() < B->Field_Cnt();
                             });
            if (sys && !fields.isEmpty() && Confirm(fields, 0)) {
                QStringList names;
                for (const TYClass_FieldDef* f : fields)
                    names << f->Field_Name();
                const TWaitCursor wait;
                MEASUREMENTS_ExtendDataType(*FDatabase, sys, names);
                changed = true;
            } else {
                RestoreBoxes(Additions, false);
            }
        }
    } catch (...) {
        // The database layer keeps the description as the database has it:
        // the tree shows that, not the boxes the user ticked.
        BuildTree();
        // The wait cursor is already restored at this point, since unwinding has left its scope;
        // the error itself goes on to the caller.
        throw;
    }
    BuildTree();
    if (!changed) return;
    FDataType->MeasurementParameterGroups()->TreeViewUI_RefreshChildNodes(false);
    // Tells the user when a removal was part of the batch and the data type has no fields left.
    if (!Removals.isEmpty() && FDataType->INFO_FieldCount() == 0)
        ShowMessageDlg(GetResString(5207), GetResString(6942), mtInformation);
}

void TYFRM_MeasurementParameterGroupsDB::UpdateButtons()
{
    if (FInSetup) return;
    const QList<QTreeWidgetItem*> selected = Tree->selectedItems();
    // A parameter can be edited only when it is the single selected row and ticked, for an
    // unticked one isn't in the database.
    const bool one = selected.size() == 1 &&
                     !selected.first()->data(0, KRoleParamField).toString().isEmpty() &&
                     selected.first()->checkState(0) == Qt::Checked;
    SB_EditParam->setEnabled(one && FDataType && !FDataType->Option_System());
    SB_Order->setEnabled(OrderedCollection() != nullptr);
}

// Returns the collection whose order the selected node stands for: the groups for the root, the
// parameters of the group for a group node. Several nodes or a parameter row give null, which also
// disables the order button.
TY_Quarvo* TYFRM_MeasurementParameterGroupsDB::OrderedCollection() const
{
    const QList<QTreeWidgetItem*> selected = Tree->selectedItems();
    if (selected.size() != 1 || !FDataType) return nullptr;
    const QTreeWidgetItem* node = selected.first();
    TYClass_MeasurementParameterGroups* groups = FDataType->MeasurementParameterGroups();
    if (node == Tree->topLevelItem(0)) return groups;
    const QString group = node->data(0, KRoleParamGroup).toString();
    if (group.isEmpty() || !node->data(0, KRoleParamField).toString().isEmpty()) return nullptr;
    // The node holds only a descriptor, so the group is looked up in the data type as it is now,
    // regardless of case.
    for (int i = 0; i < groups->Count(); ++i)
        if (auto* g = groups->CollectionItemClass<TYClass_MeasurementParameterGroup>(i);
            g && g->Descriptor().compare(group, Qt::CaseInsensitive) == 0)
            return g->ParamDefs();
    return nullptr;
}

void TYFRM_MeasurementParameterGroupsDB::EditOrder()
{
    TY_Quarvo* collection = OrderedCollection();
    if (FInSetup || !collection || !FDatabase || !OrderDialog) return;
    const bool groups = collection == FDataType->MeasurementParameterGroups();
    // The former order is noted before the dialog opens, because the dialog works on the
    // collection itself and a failed write needs the old order back.
    QList<TY_Quarvo*> before;
    for (int i = 0; i < collection->Count(); ++i)
        before.append(collection->CollectionItemClass(i));
    const QPoint at = SB_Order->mapToGlobal(QPoint(0, SB_Order->height()));
    // A false result means no new order: nothing is written and the tree stays as it is.
    if (!OrderDialog(GetResString(4600), collection, at)) return;
    // The rows say where each group and parameter stands; a failed write
    // puts the order back as it was.
    try {
        // The order of groups and the order of parameters are written by different services, so
        // the kind of collection decides which one is called.
        if (groups)
            MEASUREMENTS_STFGRP(*FDatabase, tecmd_update, FDataType);
        else
            MEASUREMENTS_MESSTRS(*FDatabase, tecmd_update, FDataType);
    } catch (...) {
        ApplyCollectionOrder(*collection, before);
        BuildTree();
        throw;
    }
    BuildTree();
    FDataType->MeasurementParameterGroups()->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_MeasurementParameterGroupsDB::EditParameter()
{
    const QList<QTreeWidgetItem*> selected = Tree->selectedItems();
    if (selected.size() != 1 || !FDataType) return;
    const QString name = selected.first()->data(0, KRoleParamField).toString();
    TYClass_FieldDef* field = FDataType->MESPARAM_DATTYPE_FindFieldDef(name);
    // The count is fetched before the dialog opens; a cancelled count opens no dialog.
    if (!field || !CountValues({name})) return;
    TYClass_MeasurementDataType* sys = SystemDataType();
    // May be null for a parameter that only the database has; the dialog is called all the same.
    TYClass_FieldDef* sysField = sys ? sys->MESPARAM_DATTYPE_FindFieldDef(name) : nullptr;
    if (EditParameterDialog)
        EditParameterDialog(FDataType, field, sysField, FDatabase);
    else
        FieldDefMesParamDBDlg(FDataType, field, sysField, FDatabase);
    // The dialog may have added the parameter or its data type to the system
    // configuration, and changed the database's definition.
    BuildTree();
}
