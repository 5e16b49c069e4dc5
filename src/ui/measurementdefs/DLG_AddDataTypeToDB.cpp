/*
 * Runs a two-page dialog that copies a measurement data type from the system description into a
 * database. Prepare sets the database and the description and lists the types that can be added;
 * choosing a row sets FChosen, and Continue turns to the parameter page. There, check marks are
 * kept in FMarks, keyed by the field definitions of the chosen type, so the tree can be filtered
 * and rebuilt without losing them. TryCreate applies the marks to a copy and adds that copy to the
 * database. FSetup is the shared guard that keeps the widget handlers quiet while code fills the
 * lists.
 */
#include "ui/measurementdefs/DLG_AddDataTypeToDB.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/measurementdefs/MeasurementDBRules.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace QuarvoMeasurementDB;

namespace {

constexpr int KHelpAddDataType = 8623;
// Column 0 of a parameter node holds its TYClass_FieldDef pointer under this role. Data type and
// group nodes leave it unset, which is how ParamChanged and ParameterNode tell them from
// parameters.
constexpr int KRoleAddField = Qt::UserRole + 1;
// Holds the descriptor of a row in the data type list, so a row can be traced back to its type
// whatever the sort order.
constexpr int KRoleAddDescriptor = Qt::UserRole + 2;

// Replaces each "%s" in the resource text, so a text with two placeholders gets the same value
// twice.
QString Filled(int ResID, const QString& Value)
{
    return GetResString(ResID).replace(QStringLiteral("%s"), Value);
}

// Every parameter of the data type and of its sub data types.

QStringList ProgramFields(TYClass_MeasurementDataType& DataType, const QString& Name)
{
    // Collects the field names of one measurement program. An unknown name gives an empty list,
    // and AddDataTypeNode takes an empty list as no program filter.
    QStringList fields;
    if (const TYClass_MesProgram* program = DataType.MESPROGRAM_Get(Name))
        for (int i = 0; i < program->FieldList()->Count(); ++i)
            fields << program->FieldList()->GetString(i);
    return fields;
}

}  // namespace

// Builds both pages and connects the widgets, but leaves the lists empty. Prepare has to run
// before the dialog is shown, as it supplies the database and the description and fills the first
// page.
TDlgAddDataTypeToDB::TDlgAddDataTypeToDB(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgAddDataTypeToDB"));
    setWindowTitle(GetResString(7066));
    setMinimumSize(600, 450);
    auto* layout = new QVBoxLayout(this);
    // The order in which pages are added matters: index 0 is the data type list and index 1 the
    // parameter tree, and Page() is compared with these numbers throughout.
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);

    auto* page1 = new QWidget(FPages);
    page1->setObjectName(QStringLiteral("PNDataTypes"));
    auto* l1 = new QVBoxLayout(page1);
    auto* heading = new QLabel(GetResString(8336), page1);
    heading->setObjectName(QStringLiteral("LBAv"));
    heading->setAlignment(Qt::AlignHCenter);
    l1->addWidget(heading);
    auto* search1 = new QHBoxLayout;
    auto* lbSearchDT = new QLabel(GetResStringColon(5002), page1);
    lbSearchDT->setObjectName(QStringLiteral("LBSearchDT"));
    EDSearchDT = new QLineEdit(page1);
    EDSearchDT->setObjectName(QStringLiteral("EDSearchDT"));
    search1->addWidget(lbSearchDT);
    search1->addSpacing(10);
    search1->addWidget(EDSearchDT, 1);
    l1->addLayout(search1);
    DataTypeList = new QTreeWidget(page1);
    DataTypeList->setObjectName(QStringLiteral("DataTypeList"));
    DataTypeList->setRootIsDecorated(false);
    DataTypeList->setHeaderLabels(
        {GetResString(6420), GetResString(7097), GetResString(5209), GetResString(6408)});
    DataTypeList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    DataTypeList->setSortingEnabled(true);
    DataTypeList->sortByColumn(0, Qt::AscendingOrder);
    l1->addWidget(DataTypeList, 1);
    auto* lbNext = new QLabel(GetResString(5214), page1);
    lbNext->setObjectName(QStringLiteral("LBNext"));
    l1->addWidget(lbNext);
    FPages->addWidget(page1);

    auto* page2 = new QWidget(FPages);
    page2->setObjectName(QStringLiteral("PNParameters"));
    auto* l2 = new QVBoxLayout(page2);
    auto* grid = new QGridLayout;
    auto* lbProg = new QLabel(GetResStringColon(6124), page2);
    lbProg->setObjectName(QStringLiteral("LBProg"));
    CBProg = new QComboBox(page2);
    CBProg->setObjectName(QStringLiteral("CBProg"));
    auto* lbSearch = new QLabel(GetResStringColon(5002), page2);
    lbSearch->setObjectName(QStringLiteral("LBSearch"));
    EDSearch = new QLineEdit(page2);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));
    grid->addWidget(lbProg, 0, 0);
    grid->addWidget(CBProg, 0, 1);
    grid->addWidget(lbSearch, 1, 0);
    grid->addWidget(EDSearch, 1, 1);
    grid->setHorizontalSpacing(10);
    l2->addLayout(grid);
    auto* hint = new QLabel(GetResString(5216), page2);
    hint->setObjectName(QStringLiteral("LBHint"));
    l2->addWidget(hint);
    ParamTree = new QTreeWidget(page2);
    ParamTree->setObjectName(QStringLiteral("PNFields"));
    ParamTree->setHeaderLabels(
        {GetResString(6462), GetResString(3470), GetResString(6317), GetResString(2854)});
    ParamTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    l2->addWidget(ParamTree, 1);
    auto* row = new QHBoxLayout;
    auto* expand = new QPushButton(page2);
    expand->setObjectName(QStringLiteral("SB_Expand"));
    expand->setToolTip(GetResString(5193));
    expand->setText(QStringLiteral("+"));
    auto* collapse = new QPushButton(page2);
    collapse->setObjectName(QStringLiteral("SB_Collapse"));
    collapse->setToolTip(GetResString(5194));
    collapse->setText(QStringLiteral("-"));
    LBCount = new QLabel(page2);
    LBCount->setObjectName(QStringLiteral("LBCount"));
    auto* lbModell = new QLabel(GetResStringColon(6408), page2);
    lbModell->setObjectName(QStringLiteral("LBModell"));
    CBModell = new QComboBox(page2);
    CBModell->setObjectName(QStringLiteral("CBModell"));
    row->addWidget(expand);
    row->addWidget(collapse);
    row->addWidget(LBCount, 1);
    row->addWidget(lbModell);
    row->addWidget(CBModell);
    l2->addLayout(row);
    LBCreate = new QLabel(page2);
    LBCreate->setObjectName(QStringLiteral("LBCreate"));
    LBCreate->setWordWrap(true);
    l2->addWidget(LBCreate);
    FPages->addWidget(page2);

    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(GetResString(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonNext = new QPushButton(GetResString(7958), this);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonNext);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    connect(EDSearchDT, &QLineEdit::textChanged, this, [this] { BuildDataTypeList(); });
    connect(DataTypeList, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing and refilling the list changes the selection too; without this test the handler
        // would look up types in the middle of a rebuild. On the parameter page FChosen must stay
        // fixed, because FMarks points to its fields.
        if (FSetup || Page() != 0) return;
        const QList<QTreeWidgetItem*> selected = DataTypeList->selectedItems();
        // The type is looked up by descriptor, not by row number, since sorting moves the rows. No
        // selection or no description leaves FChosen null and the button disabled.
        FChosen = selected.size() == 1 && FSystem
                      ? FSystem->DATATYPE_ROOT_FindDataType(
                            selected.first()->data(0, KRoleAddDescriptor).toString())
                      : nullptr;
        ButtonNext->setEnabled(FChosen != nullptr);
    });
    connect(DataTypeList, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click goes through the button, so it obeys the same enabled state and the same
        // page switch as a click on it.
        if (ButtonNext->isEnabled()) ButtonNext->click();
    });
    connect(ButtonNext, &QPushButton::clicked, this, [this] {
        if (Page() == 0)
            Continue();
        else
            TryCreate();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(KHelpAddDataType); });
    // The activated signal comes from user choices, not from changes made in code, so code that
    // changes the combo has to call BuildParamTree itself, as Continue does.
    connect(CBProg, &QComboBox::activated, this, [this] { BuildParamTree(); });
    connect(EDSearch, &QLineEdit::textChanged, this, [this] { BuildParamTree(); });
    connect(ParamTree, &QTreeWidget::itemChanged, this, &TDlgAddDataTypeToDB::ParamChanged);
    connect(expand, &QPushButton::clicked, ParamTree, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, ParamTree, &QTreeWidget::collapseAll);
}

TDlgAddDataTypeToDB::~TDlgAddDataTypeToDB() = default;

int TDlgAddDataTypeToDB::Page() const
{
    return FPages->currentIndex();
}

// Resets the choice and the result and returns to the first page. Both pointers are stored without
// taking ownership, so the caller keeps the objects alive while the dialog is in use.
void TDlgAddDataTypeToDB::Prepare(TYClass_Database* Database, TYClass_MeasurementDescription* System)
{
    FDatabase = Database;
    FSystem = System;
    FChosen = nullptr;
    FResult.clear();
    FPages->setCurrentIndex(0);
    BuildDataTypeList();
}

// Rebuilds the list from scratch, on Prepare and on each change of the search text. The previous
// choice is dropped each time, so the user has to select a row again after typing.
void TDlgAddDataTypeToDB::BuildDataTypeList()
{
    FSetup = true;
    DataTypeList->clear();
    FChosen = nullptr;
    ButtonNext->setEnabled(false);
    // Without a database or its measurement description there is nothing to compare against, and
    // the list stays empty.
    const TYClass_MeasurementDescription* own = FDatabase ? MeasurementDescriptionOf(*FDatabase) : nullptr;
    const QString search = EDSearchDT->text().trimmed();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // With no configuration at hand the option counts as switched on, so the grain size type is
    // offered.
    const bool useG78 = !config || config->ConfigDatabase()->UseG78();
    if (FSystem && own) {
        // With sorting on, a row could move as soon as its text is set. It is switched off while
        // rows are added and back on afterwards, which sorts them once.
        DataTypeList->setSortingEnabled(false);
        TYClass_MeasurementDataTypes* types = FSystem->DataTypes();
        for (int i = 0; i < types->Count(); ++i) {
            TYClass_MeasurementDataType* dt = types->DataType(i);
            // A type whose descriptor is already found in the database's own description is not
            // offered again.
            if (!dt || own->DATATYPE_ROOT_FindDataType(dt->Descriptor())) continue;
            if (dt->Descriptor() == kGrainSizeDataType && !useG78) continue;
            const QString name = dt->DisplayNameCLDefault();
            if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive) &&
                !dt->Descriptor().contains(search, Qt::CaseInsensitive))
                continue;
            // A data type that is a sub data type in the database (or has one
            // of the database's roots below it) would split a tree.
            if (!types->HasRootChildError(dt->Descriptor(), own->DataTypes()).isEmpty()) continue;
            auto* row = new QTreeWidgetItem(DataTypeList);
            row->setText(0, name);
            row->setText(1, dt->Descriptor());
            // Stored as a value rather than as text so that the column sorts by number: 9 comes
            // before 10, whereas text would put 10 first.
            row->setData(2, Qt::DisplayRole, TreeParamCount(*dt));
            row->setText(3, dt->INFO_GetModelName());
            row->setData(0, KRoleAddDescriptor, dt->Descriptor());
        }
        DataTypeList->setSortingEnabled(true);
    }
    FSetup = false;
}

// Selects a row from code. The selection handler runs inside setSelected and sets FChosen, which
// is why the result can be read straight afterwards. A descriptor that is not listed, perhaps
// because the search hides it, gives false.
bool TDlgAddDataTypeToDB::ChooseDataType(const QString& Descriptor)
{
    for (int i = 0; i < DataTypeList->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* row = DataTypeList->topLevelItem(i);
            row->data(0, KRoleAddDescriptor).toString() == Descriptor) {
            DataTypeList->clearSelection();
            row->setSelected(true);
            DataTypeList->setCurrentItem(row);
            return FChosen != nullptr;
        }
    return false;
}

// When this is false the type can be added as a whole but not trimmed: the tree is disabled, all
// parameters count as chosen, and TryCreate skips the removal step.
bool TDlgAddDataTypeToDB::CanAddParameters() const
{
    return FChosen && FChosen->INFO_CanAddParameters();
}

// Moves from the list to the parameter page. Everything up to the confirmation leaves the dialog
// untouched, so answering No keeps the user on the list with the same choice.
bool TDlgAddDataTypeToDB::Continue()
{
    if (!FChosen || !FDatabase || Page() != 0) return false;
    const QString name = FChosen->DisplayNameCLDefault();
    if (MEASUREMENTS_DataBaseNeedMESREGExtension(*FDatabase, FChosen)) {
        const QString text = Filled(1049, Quoted(name)) + QLatin1Char('\n') + GetResString(1067) +
                             QStringLiteral("\n\n") + GetResString(5172);
        if (AskMessageDlg(text, GetResString(7066), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                          mtConfirmation) != mrYes)
            return false;
    }
    const bool addable = CanAddParameters();
    FMarks.clear();
    // Gives each field of the type and its sub data types an entry: 1 for chosen, -1 for not
    // chosen. Trimmable types start with nothing chosen, others with everything. With 40 fields
    // the count shows 0 of 40 in the first case and 40 of 40 in the second.
    for (TYClass_MeasurementDataType* dt : FChosen->COMPLEX_GetPointer())
        dt->MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                FMarks.insert(&f, addable ? -1 : 1);
            });
    FSetup = true;
    CBProg->clear();
    // Entry 0 stands for no program filter; BuildParamTree treats only higher indexes as program
    // names.
    CBProg->addItem(GetResString(6568));
    QStringList programs;
    FChosen->MESPROGRAMS_GetList(programs);
    CBProg->addItems(programs);
    CBModell->clear();
    CBModell->addItem(FChosen->INFO_GetModelName() + QStringLiteral(" (") + GetResString(2425) +
                      QLatin1Char(')'));
    // Entry 0 keeps the current table model and entry 1 switches to the other one. TryCreate
    // relies on this order.
    CBModell->addItem(GetResString(FChosen->Option_SDM() ? 5213 : 5212));
    // Has to be cleared before BuildParamTree, which returns at once while the flag is set.
    FSetup = false;
    BuildParamTree();
    FPages->setCurrentIndex(1);
    UpdateCount();
    if (!addable) {
        ShowMessageDlg(Filled(6021, Quoted(name)), GetResString(7066), mtInformation);
        CBProg->setEnabled(false);
        EDSearch->setEnabled(false);
        CBModell->setEnabled(false);
    }
    LBCreate->setText(Filled(5221, Quoted(name)));
    ButtonNext->setText(GetResString(1722));
    ButtonNext->setEnabled(true);
    return true;
}

// Adds one data type with its groups and parameters, then calls itself for the sub data types. A
// null Parent makes it a top-level node. Empty Program and Search values mean no filter; if both
// are given, a parameter has to pass both.
void TDlgAddDataTypeToDB::AddDataTypeNode(QTreeWidgetItem* Parent, TYClass_MeasurementDataType& DataType,
                                          const QStringList& Program, const QString& Search)
{
    const bool addable = CanAddParameters();
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(ParamTree);
    node->setText(0, DataType.DisplayNameCLDefault());
    node->setIcon(0, Image(111));
    node->setDisabled(!addable);
    const TYClass_MeasurementParameterGroups* groups = DataType.MeasurementParameterGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_MeasurementParameterGroup* group = groups->Group(g);
        if (!group) continue;
        auto* gn = new QTreeWidgetItem(node);
        gn->setText(0, group->DisplayNameCLDefault());
        gn->setIcon(0, Image(381));
        gn->setDisabled(!addable);
        for (int i = 0; i < group->ParamCount(); ++i) {
            TYClass_FieldDef* f = group->Param(i);
            const bool marked = FMarks.value(f, -1) == 1;
            // Chosen parameters skip the filters and stay visible. With a search for "len", a
            // checked field named WIDTH is still shown, while an unchecked one is left out.
            if (!marked) {
                if (!Program.isEmpty() && !Program.contains(f->Field_Name(), Qt::CaseInsensitive)) continue;
                if (!Search.isEmpty() && !f->Field_Long().contains(Search, Qt::CaseInsensitive) &&
                    !f->Field_Name().contains(Search, Qt::CaseInsensitive))
                    continue;
            }
            auto* pn = new QTreeWidgetItem(gn);
            pn->setText(0, f->Field_Long());
            pn->setText(1, f->Field_Name());
            pn->setText(2, f->Field_Unit());
            pn->setText(3, f->FieldTypeName());
            pn->setData(0, KRoleAddField, QVariant::fromValue(static_cast<void*>(f)));
            pn->setFlags(pn->flags() | Qt::ItemIsUserCheckable);
            pn->setCheckState(0, marked ? Qt::Checked : Qt::Unchecked);
            pn->setIcon(0, Image(marked ? 205 : 110));
            pn->setDisabled(!addable);
        }
        // Deleting the item also takes it out of its parent, so groups whose parameters were all
        // filtered out do not appear.
        if (gn->childCount() == 0) delete gn;
    }
    TYClass_MeasurementDataTypeGroups* subGroups = DataType.MeasurementDataTypeGroups();
    for (int g = 0; g < subGroups->Count(); ++g) {
        TYClass_MeasurementDataTypeGroup* sub = subGroups->Group(g);
        if (!sub) continue;
        auto* sn = new QTreeWidgetItem(node);
        sn->setText(0, sub->Name());
        sn->setIcon(0, Image(404));
        sn->setDisabled(!addable);
        for (int i = 0; i < sub->MeasurementDataTypes()->Count(); ++i)
            if (TYClass_MeasurementDataType* dt = sub->MeasurementDataTypes()->DataType(i))
                AddDataTypeNode(sn, *dt, Program, Search);
        // A data type node is created even if the filters leave it without parameters, so this
        // removes just those sub groups that contain no data types.
        if (sn->childCount() == 0) delete sn;
    }
}

void TDlgAddDataTypeToDB::BuildParamTree()
{
    if (FSetup) return;
    // Setting texts, icons and check states on the new nodes emits itemChanged. The flag stops
    // ParamChanged from taking these for user input.
    FSetup = true;
    ParamTree->clear();
    if (FChosen) {
        const QStringList program =
            CBProg->currentIndex() > 0 ? ProgramFields(*FChosen, CBProg->currentText()) : QStringList();
        const QString search = EDSearch->text().trimmed();
        AddDataTypeNode(nullptr, *FChosen, program, search);
        const TYClass_MeasurementParameterGroups* groups = FChosen->MeasurementParameterGroups();
        // A filter or a single group expands the whole tree so that the matches are visible.
        // Otherwise only the top node opens and the groups stay closed.
        if (CBProg->currentIndex() > 0 || !search.isEmpty() || groups->Count() == 1)
            ParamTree->expandAll();
        else
            ParamTree->expandToDepth(0);
    }
    FSetup = false;
}

// Carries a user's check mark over to FMarks. The tree is not rebuilt, so a parameter that is
// unchecked under a filter it does not match stays visible until the next rebuild.
void TDlgAddDataTypeToDB::ParamChanged(QTreeWidgetItem* Node, int Column)
{
    if (FSetup || Column != 0) return;
    auto* f = static_cast<TYClass_FieldDef*>(Node->data(0, KRoleAddField).value<void*>());
    if (!f) return;
    const bool checked = Node->checkState(0) == Qt::Checked;
    // itemChanged also fires for changes other than the check state; an unchanged mark ends the
    // handler here.
    if (FMarks.value(f) == (checked ? 1 : -1)) return;
    FMarks.insert(f, checked ? 1 : -1);
    // Setting the icon emits itemChanged again, and the flag keeps that from re-entering the
    // handler.
    FSetup = true;
    Node->setIcon(0, Image(checked ? 205 : 110));
    FSetup = false;
    UpdateCount();
}

int TDlgAddDataTypeToDB::ChosenCount() const
{
    int n = 0;
    // The comparison adds 1 or 0, so marks of 1, -1 and 1 give 2.
    for (auto it = FMarks.cbegin(); it != FMarks.cend(); ++it)
        n += it.value() == 1;
    return n;
}

void TDlgAddDataTypeToDB::UpdateCount()
{
    LBCount->setText(GetResStringFmt(5217, {ChosenCount(), int(FMarks.size())}) + QLatin1Char('.'));
}

// Searches the nodes now in the tree, so a parameter hidden by a filter gives null. The name must
// match exactly, and if two data types share a field name the first in tree order is returned.
QTreeWidgetItem* TDlgAddDataTypeToDB::ParameterNode(const QString& FieldName) const
{
    for (QTreeWidgetItemIterator it(ParamTree); *it; ++it)
        if ((*it)->data(0, KRoleAddField).isValid() && (*it)->text(1) == FieldName) return *it;
    return nullptr;
}

// Checks the choice, builds the trimmed copy and adds it. Apart from the case where the type
// already exists, which closes the dialog, a false result leaves the page open with all marks
// kept, so the user can correct them and try again.
bool TDlgAddDataTypeToDB::TryCreate()
{
    if (!FChosen || !FDatabase || Page() != 1) return false;
    const QString caption = GetResString(7066);
    if (FDatabase->MEASUREMENTS_DataTypeExist(FChosen->Descriptor())) {
        ShowMessageDlg(Filled(7933, FChosen->DisplayNameCLDefault()), caption, mtError);
        reject();
        return false;
    }
    // All changes are made to a copy, which leaves the system description and the fields FMarks
    // points to unchanged. The variable held keeps the copy alive and has to outlive each use of
    // the plain pointer.
    QuarvoPtr<TY_Quarvo> held = FChosen->CreateCopy();
    auto* copy = QuarvoCast<TYClass_MeasurementDataType>(held.get());
    if (!copy) return false;
    if (CanAddParameters()) {
        // The copy's walk matches the original's: the marks of the original's
        // fields say which of the copy's to keep.
        const std::vector<TYClass_MeasurementDataType*> originals = FChosen->COMPLEX_GetPointer();
        const std::vector<TYClass_MeasurementDataType*> copies = copy->COMPLEX_GetPointer();
        QStringList empty;
        for (size_t i = 0; i < copies.size() && i < originals.size(); ++i) {
            QStringList drop;
            originals[i]->MeasurementParameterGroups()->ForEachParam(
                [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                    // Marks are keyed by the original's field addresses, which the copy does not
                    // share, so names carry the choice across. If A is marked 1 and B is -1 in the
                    // original, drop holds B, and the copy at the same index keeps A.
                    if (FMarks.value(&f, -1) != 1) drop << f.Field_Name();
                });
            for (const QString& name : drop)
                copies[i]->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(name);
            // Groups can become empty only through the deletions above, so the clean-up follows
            // them, and the field count is read last.
            copies[i]->MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
            copies[i]->MESPARAM_Changed();
            // Each data type in the tree needs at least one parameter, sub data types included.
            // The names are gathered first so that one message lists them all.
            if (copies[i]->INFO_FieldCount() == 0) empty << Quoted(copies[i]->DisplayNameCLDefault());
        }
        if (!empty.isEmpty()) {
            ShowMessageDlg(Filled(5219, empty.join(QStringLiteral(", "))) + QLatin1Char('\n') +
                               GetResString(5220),
                           caption, mtError);
            return false;
        }
    }
    if (CBModell->currentIndex() == 1) {
        // Read once before the loop, because switching the first data type may change what
        // Option_SDM returns and the rest would then go the other way.
        const bool toLDM = copy->Option_SDM();
        for (TYClass_MeasurementDataType* dt : copy->COMPLEX_GetPointer())
            toLDM ? dt->TABLE_SetLDM() : dt->TABLE_SetSDM();
    }
    // Asks the copy after the model switch, so the reserved name check follows the model that will
    // be created, not the one the type started with.
    if (copy->Option_SDM()) {
        const QString reserved = copy->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
        if (!reserved.isEmpty()) {
            const QString text = reserved + QLatin1Char('\n') + GetResString(5223) + QStringLiteral("\n\n") +
                                 GetResString(5224) + QStringLiteral("\n\n") + GetResString(5225);
            if (AskMessageDlg(text, caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtWarning) !=
                mrYes)
                return false;
        }
    }
    QStringList invTypes;
    if (const TYClass_ObjectTypeDefinitions* defs = ObjectTypeDefinitionsOf(*FDatabase))
        for (int i = 0; i < defs->ObjectTypes()->Count(); ++i)
            if (const auto* type = QuarvoCast<TYClass_ObjectType>(defs->ObjectTypes()->AtQuarvo(i)))
                FDatabase->MEASUREMENTS_GetInvTypes(type->Descriptor(), invTypes);
    // Several object types can contribute the same entry, and the list is passed on with each one
    // once. Without object type definitions it stays empty.
    invTypes.removeDuplicates();
    // Name and descriptor are read before the copy is handed over, so the message and the result
    // do not depend on its state afterwards.
    const QString name = copy->DisplayNameCLDefault();
    const QString descriptor = copy->Descriptor();
    CheckDataTypeDescriptors(*copy);
    if (!MEASUREMENTS_ROOT_AddDataType(*FDatabase, copy, adto_AllowModelChange, {}, invTypes)) return false;
    ShowMessageDlg(Filled(5218, Quoted(name)), caption, mtInformation);
    // Set only after the add has succeeded and before accept, so the caller finds the descriptor
    // once exec returns.
    FResult = descriptor;
    accept();
    return true;
}

// Runs the dialog modally and returns the descriptor of the added type, or an empty string if the
// user cancelled or the type turned out to exist already.
QString AddDataTypeToDBDlg(TYClass_Database& Database)
{
    TDlgAddDataTypeToDB dialog(QApplication::activeWindow());
    dialog.Prepare(&Database, TQuarvoMeasurementDatabaseServices::SystemDescription());
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : QString();
}
