/*
 * Lists the measurement data types of one database with their parameter and record counts, and
 * changes both that database and the system configuration from there. BuildList turns the data
 * types into tree rows that carry raw object pointers, and selection, counting and double clicks
 * read those pointers back, so the rows must be rebuilt after a structural change. Operations that
 * alter the database test DatabaseSchemaChangeAllowed first, confirm deletions with the user, call
 * a MEASUREMENTS_ function and then refresh list and tree. Record counts are cached in the data
 * types, and a negative count means not counted yet. FInSetup keeps signals raised during a
 * rebuild from starting another one.
 */
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"

#include "ui/measurementdefs/DLG_SelectParameters.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/measurementdefs/DLG_AddDataTypeToDB.h"
#include "ui/measurementdefs/DLG_SelectParameters.h"
#include "ui/measurementdefs/MeasurementDBRules.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace QuarvoMeasurementDB;

QUARVO_FRAME_IMPL(TYFRM_MeasurementDatatypesDB)

namespace {

// Data type rows and parameter rows both store their data type's pointer here, while group rows
// store none. DoubleClicked relies on that difference.
constexpr int KRoleListObject = Qt::UserRole + 1;
// Set on parameter rows alone, so a non-empty value tells DoubleClicked that a parameter was hit
// and not a data type.
constexpr int KRoleListField = Qt::UserRole + 2;

// A hit in either the long or the short name is enough, and case is ignored: "temp" finds a field
// whose long name is "Air Temperature".
bool Matches(const TYClass_FieldDef& Field, const QString& Search)
{
    return Field.Field_Long().contains(Search, Qt::CaseInsensitive) ||
           Field.Field_Name().contains(Search, Qt::CaseInsensitive);
}

// The program's choice of the clean-up: the parameter selection over the
// candidates with every parameter checked; OK removes the unchecked ones
// from them.
bool ChooseParametersToDelete(const QList<TYClass_MeasurementDataType*>& Candidates)
{
    // The dialog works on a separate collection filled from the candidates, so a cancelled dialog
    // leaves the candidates as they were.
    QuarvoPtr<TYClass_MeasurementDataTypes> choice = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypes>();
    for (const TYClass_MeasurementDataType* dt : Candidates)
        choice->AddClassToCollection<TYClass_MeasurementDataType>()->AssignClass(dt);
    if (!SelectMeasurementParameters(GetResString(6942), GetResString(8308), *choice, false,
                                     QApplication::activeWindow()))
        return false;
    // Carries the dialog's result back: whatever is no longer in the choice is removed from the
    // candidate with the same descriptor.
    for (TYClass_MeasurementDataType* dt : Candidates) {
        // Matching goes by descriptor and not by index. If the choice no longer holds the type,
        // kept stays null and all of the candidate's parameters count as unchecked.
        const TYClass_MeasurementDataType* kept = nullptr;
        for (int i = 0; i < choice->Count() && !kept; ++i)
            if (choice->DataType(i) && choice->DataType(i)->Descriptor() == dt->Descriptor())
                kept = choice->DataType(i);
        // Names are gathered first and deleted afterwards, so the groups aren't changed while
        // ForEachParam is still walking them.
        QStringList unchecked;
        dt->MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                if (!kept || !kept->MESPARAM_DATTYPE_FindFieldDef(f.Field_Name()))
                    unchecked << f.Field_Name();
            });
        for (const QString& name : unchecked)
            dt->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(name);
        dt->MESPARAM_Changed();
    }
    return true;
}

}  // namespace

bool DatabaseSchemaChangeAllowed(const TYClass_Database* Database)
{
    // A null database gives false, so callers can pass FDatabase without testing it themselves.
    return Database && Database->YDODatabase() && Database->INFO_StateAllowDataTypeManager() &&
           !Database->INFO_StateQueriesOnly();
}

TYClass_Database* DatabaseAbove(TY_Quarvo* Object)
{
    // The walk starts at the object itself, so passing a database returns that same database; a
    // null object skips the loop and gives null.
    for (TY_Quarvo* p = Object; p; p = p->ParentQuarvo)
        if (auto* db = dynamic_cast<TYClass_Database*>(p)) return db;
    return nullptr;
}

TYFRM_MeasurementDatatypesDB::TYFRM_MeasurementDatatypesDB(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* lbDT = new QLabel(GetResStringColon(5270), this);
    lbDT->setObjectName(QStringLiteral("LBSearchDT"));
    EDSearchDT = new QLineEdit(this);
    EDSearchDT->setObjectName(QStringLiteral("EDSearchDT"));
    auto* lbParam = new QLabel(GetResStringColon(5271), this);
    lbParam->setObjectName(QStringLiteral("LBSearchParam"));
    EDSearchParam = new QLineEdit(this);
    EDSearchParam->setObjectName(QStringLiteral("EDSearchParam"));
    btn_DeleteParameters = new QPushButton(GetResString(6942), this);
    btn_DeleteParameters->setObjectName(QStringLiteral("btn_DeleteParameters"));
    top->addWidget(lbDT);
    top->addSpacing(10);
    top->addWidget(EDSearchDT);
    top->addSpacing(20);
    top->addWidget(lbParam);
    top->addSpacing(10);
    top->addWidget(EDSearchParam);
    top->addSpacing(20);
    top->addWidget(btn_DeleteParameters);
    top->addStretch();
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PNDataTypes"));
    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(0, 0, 0, 0);
    List = new QTreeWidget(panel);
    List->setObjectName(QStringLiteral("DataTypeList"));
    List->setHeaderLabels({GetResString(6420), GetResString(7097), GetResString(2461), GetResString(5209),
                           GetResString(5210), GetResString(6408)});
    List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pl->addWidget(List);
    middle->addWidget(panel, 1);
    auto* side = new QVBoxLayout;
    // Adds a button to the side column in call order, so the sequence of the four calls below is
    // the order on screen. The object name lets the widget be found by name.
    auto button = [&](const char* Name, int Hint, const QString& Text) {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setToolTip(GetResString(Hint));
        side->addWidget(b);
        return b;
    };
    SB_Add = button("SB_Add", 7066, QStringLiteral("+"));
    SB_Delete = button("SB_Delete", 5178, QStringLiteral("-"));
    SB_Count = button("SB_Count", 5211, QStringLiteral("#"));
    SB_DataTypeToSys = button("SB_DataTypeToSys", 5266, QStringLiteral(">"));
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    auto* legend = new QHBoxLayout;
    // The same two images mark column 2 in BuildList: 95 for a type the system description has,
    // 420 for one it lacks. Change them in both places, and in DataTypeToSystem.
    for (auto [image, text] : {std::pair{95, 5264}, std::pair{420, 5265}}) {
        auto* li = new QLabel(this);
        li->setPixmap(QuarvoImages(qil_PropertiesMasked).Pixmap(image));
        legend->addWidget(li);
        legend->addWidget(new QLabel(GetResString(text), this));
        legend->addSpacing(20);
    }
    legend->addStretch();
    layout->addLayout(legend);
    // Both buttons act on a selected data type, and there is none before the list is filled;
    // UpdateButtons enables them later.
    SB_Delete->setEnabled(false);
    SB_DataTypeToSys->setEnabled(false);

    connect(EDSearchDT, &QLineEdit::textChanged, this, [this] {
        // Text set while the frame is being filled must not start a rebuild; a search typed by the
        // user does.
        if (!FInSetup) BuildList();
    });
    connect(EDSearchParam, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) BuildList();
    });
    connect(List, &QTreeWidget::itemSelectionChanged, this, &TYFRM_MeasurementDatatypesDB::UpdateButtons);
    connect(List, &QTreeWidget::itemDoubleClicked, this, &TYFRM_MeasurementDatatypesDB::DoubleClicked);
    connect(SB_Add, &QPushButton::clicked, this, &TYFRM_MeasurementDatatypesDB::AddDataType);
    connect(SB_Delete, &QPushButton::clicked, this, &TYFRM_MeasurementDatatypesDB::DeleteDataType);
    // The lambda drops the button's checked flag, which can't be passed as a data type pointer,
    // and lets Only default to null so that the whole list is counted.
    connect(SB_Count, &QPushButton::clicked, this, [this] { CountRecords(); });
    connect(SB_DataTypeToSys, &QPushButton::clicked, this, &TYFRM_MeasurementDatatypesDB::DataTypeToSystem);
    connect(btn_DeleteParameters, &QPushButton::clicked, this,
            &TYFRM_MeasurementDatatypesDB::DeleteParametersWithoutValues);
    resize(720, 480);
}

void TYFRM_MeasurementDatatypesDB::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared first because the loop stops as soon as the pointer is set; a description left from
    // an earlier object would otherwise end the search at once.
    FDescription = nullptr;
    for (TY_Quarvo* p = AProperty; p && !FDescription; p = p->ParentQuarvo)
        FDescription = dynamic_cast<TYClass_MeasurementDescription*>(p);
    FDatabase = DatabaseAbove(AProperty);
}

TYClass_MeasurementDataTypes* TYFRM_MeasurementDatatypesDB::DataTypes() const
{
    return QuarvoCast<TYClass_MeasurementDataTypes>(GetPropertyClassObject());
}

TYClass_MeasurementDescription* TYFRM_MeasurementDatatypesDB::SystemDescription() const
{
    // An override set from outside wins; without one the program's shared description is used.
    return SystemOverride ? SystemOverride : TQuarvoMeasurementDatabaseServices::SystemDescription();
}

bool TYFRM_MeasurementDatatypesDB::InSystem(const TYClass_MeasurementDataType& DataType) const
{
    const TYClass_MeasurementDescription* system = SystemDescription();
    // Without a system description the answer is false too, which is why DataTypeToSystem tests
    // for the description separately.
    return system && system->DATATYPE_COMPLEX_FindDataType(DataType.Descriptor());
}

void TYFRM_MeasurementDatatypesDB::FillEdits()
{
    BuildList();
}

void TYFRM_MeasurementDatatypesDB::BuildList()
{
    // The previous flag is kept and restored at the end, so a call made during an outer setup
    // doesn't lift that setup's guard too early.
    const bool wasSetup = FInSetup;
    FInSetup = true;
    List->clear();
    // With sorting on, a row could move as soon as its texts are set. Sorting is switched back on
    // once the rows are complete.
    List->setSortingEnabled(false);
    const QString search = EDSearchDT->text().trimmed();
    const QString paramSearch = EDSearchParam->text().trimmed();
    // Expand arrows are of use only during a parameter search, since the rows have no children
    // otherwise.
    List->setRootIsDecorated(!paramSearch.isEmpty());
    TYClass_MeasurementDataTypes* types = DataTypes();
    const TYClass_MeasurementDescription* system = SystemDescription();
    for (int i = 0; types && i < types->Count(); ++i) {
        TYClass_MeasurementDataType* dt = types->DataType(i);
        if (!dt) continue;
        const QString name = dt->DisplayNameCLDefault();
        // A type passes if its display name or its descriptor contains the search text; an empty
        // search lets all types through.
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive) &&
            !dt->Descriptor().contains(search, Qt::CaseInsensitive))
            continue;
        auto* row = new QTreeWidgetItem(List);
        row->setText(0, name);
        row->setText(1, dt->Descriptor());
        const bool present = InSystem(*dt);
        row->setIcon(2, Image(present ? 95 : 420));
        row->setData(2, Qt::UserRole, present ? 0 : 1);
        // Stored as a value and not as text, so that the column sorts by size: 9 comes before 10,
        // where text would put "10" first.
        row->setData(3, Qt::DisplayRole, TreeParamCount(*dt));
        // A negative count is unknown, and the cell stays blank instead of showing a wrong number;
        // CountRecords fills it later.
        if (dt->RecordCount >= 0) row->setData(4, Qt::DisplayRole, dt->RecordCount);
        row->setText(5, dt->INFO_GetModelName());
        row->setData(0, KRoleListObject, QVariant::fromValue(static_cast<void*>(dt)));
        if (paramSearch.isEmpty()) continue;
        // The system's groups first, then the groups only the database has.
        const TYClass_MeasurementDataType* sys =
            system ? system->DATATYPE_COMPLEX_FindDataType(dt->Descriptor()) : nullptr;
        // The database type and its system counterpart are merged into groups of rows; sys is null
        // when the system has no type with this descriptor.
        for (const TDBParamGroupRows& group : BuildDBParamRows(*dt, sys)) {
            auto* gn = new QTreeWidgetItem(row, QStringList{group.Name});
            gn->setIcon(0, Image(381));
            for (const TDBParamRow& r : group.Rows) {
                TYClass_FieldDef* f = r.Field();
                if (!Matches(*f, paramSearch)) continue;
                auto* pn = new QTreeWidgetItem(gn, QStringList{f->Field_Long(), f->Field_Name()});
                pn->setIcon(0, Image(110));
                pn->setData(0, KRoleListField, f->Field_Name());
                // The pointer is that of the owning data type, because the jump in DoubleClicked
                // needs the type as well as the field name.
                pn->setData(0, KRoleListObject, QVariant::fromValue(static_cast<void*>(dt)));
            }
            // A group without a hit is dropped again; deleting the item also takes it out of its
            // parent row. The data type's own row stays even when none of its parameters match.
            if (gn->childCount() == 0) delete gn;
        }
    }
    List->setSortingEnabled(true);
    List->sortByColumn(0, Qt::AscendingOrder);
    if (!paramSearch.isEmpty()) List->expandAll();
    FInSetup = wasSetup;
    // Clearing the list also cleared the selection, so the buttons are recomputed. This has to
    // follow the restored flag, because UpdateButtons does nothing while FInSetup is set.
    UpdateButtons();
}

TYClass_MeasurementDataType* TYFRM_MeasurementDatatypesDB::SelectedDataType() const
{
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    // Exactly one top-level row must be selected. Two selected types, or a group or parameter row,
    // give null, and so the operations on a single type stay off.
    if (selected.size() != 1 || selected.first()->parent()) return nullptr;
    return static_cast<TYClass_MeasurementDataType*>(
        selected.first()->data(0, KRoleListObject).value<void*>());
}

// Compares the stored pointers and not the names; null means that the type has no row, for example
// because the search hides it.
QTreeWidgetItem* TYFRM_MeasurementDatatypesDB::RowOf(const TYClass_MeasurementDataType* DataType) const
{
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        if (List->topLevelItem(i)->data(0, KRoleListObject).value<void*>() == DataType)
            return List->topLevelItem(i);
    return nullptr;
}

bool TYFRM_MeasurementDatatypesDB::SelectDataType(const QString& Descriptor)
{
    // The list allows several selected rows, and SelectedDataType accepts just one, so the old
    // selection has to go first.
    List->clearSelection();
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        if (List->topLevelItem(i)->text(1) == Descriptor) {
            List->topLevelItem(i)->setSelected(true);
            return true;
        }
    // Also reached when the type exists but the current search filters it out; then nothing is
    // selected.
    return false;
}

void TYFRM_MeasurementDatatypesDB::UpdateButtons()
{
    if (FInSetup) return;
    const bool writable = DatabaseSchemaChangeAllowed(FDatabase);
    TYClass_MeasurementDataType* dt = SelectedDataType();
    SB_Delete->setEnabled(writable && dt);
    // Independent of writable, since handing a type over changes the system description and not
    // the database structure.
    SB_DataTypeToSys->setEnabled(dt && !InSystem(*dt));
    SB_Add->setEnabled(writable);
    btn_DeleteParameters->setEnabled(writable);
}

void TYFRM_MeasurementDatatypesDB::CountRecords(TYClass_MeasurementDataType* Only)
{
    TYClass_MeasurementDataTypes* types = DataTypes();
    if (!FDatabase || !FDescription || !types) return;
    // Counts stay with the data types until the manager opens again: with
    // every count known nothing is asked of the database.
    bool unknown = false;
    for (int i = 0; i < types->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = types->DataType(i); dt && dt->RecordCount < 0) unknown = true;
    if (!unknown) return;
    // The progress steps and the loop below follow the rows of the list, not the data types. A
    // type hidden by the search isn't counted and keeps its negative count.
    const TQuarvoActionScope progress(true, 5211, List->topLevelItemCount(), ydaOpt_AllowCancel);
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = List->topLevelItem(i);
        auto* dt = static_cast<TYClass_MeasurementDataType*>(row->data(0, KRoleListObject).value<void*>());
        QuarvoActionTxtInc(dt ? dt->DisplayNameCLDefault() : QString());
        // Counts obtained before the cancel are kept, and the remaining ones stay negative, which
        // DeleteDataType recognises as a cancel.
        if (QuarvoActionCancelled()) return;
        if (!dt || dt->RecordCount >= 0 || (Only && dt != Only)) continue;
        dt->RecordCount = qint32(MEASUREMENTS_CountRecords(*FDatabase, dt));
        row->setData(4, Qt::DisplayRole, dt->RecordCount);
    }
}

void TYFRM_MeasurementDatatypesDB::AddDataType()
{
    if (!DatabaseSchemaChangeAllowed(FDatabase)) return;
    const QString desc = AddDialog ? AddDialog(*FDatabase) : AddDataTypeToDBDlg(*FDatabase);
    if (desc.isEmpty()) return;
    TYClass_MeasurementDataTypes* types = DataTypes();
    types->SortUpByValue(2, true);
    // A type just created has no records, so its count is set to zero and needs no query.
    if (TYClass_MeasurementDataType* dt = types->FindDataType(desc)) dt->RecordCount = 0;
    BuildList();
    SelectDataType(desc);
    types->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_MeasurementDatatypesDB::DeleteDataType()
{
    TYClass_MeasurementDataType* dt = SelectedDataType();
    if (!dt || !DatabaseSchemaChangeAllowed(FDatabase)) return;
    // The count decides which question is asked below, so it must be known before the dialog
    // opens.
    CountRecords(dt);
    if (dt->RecordCount < 0) return;  // cancelled
    QString text = GetResString(5227).replace(QStringLiteral("%s"), Quoted(dt->DisplayNameCLDefault()));
    const QString caption = GetResString(5178);
    const TQuarvoMsgDlgButtons yesNo = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
    int answer = 0;
    // An empty type gets a plain confirmation, one with records a warning that states their
    // number. No is the default in both cases.
    if (dt->RecordCount == 0) {
        answer = AskMessageDlg(text, caption, yesNo, mbNo, mtConfirmation);
    } else {
        text += QStringLiteral("\n\n") + GetResStringFmt(5228, {dt->RecordCount}) + QLatin1Char(' ') +
                GetResString(5229) + QStringLiteral("\n\n") + GetResString(2102) + QStringLiteral("\n\n") +
                GetResString(5172);
        answer = AskMessageDlg(text, caption, yesNo, mbNo, mtWarning);
    }
    if (answer != mrYes) return;
    TYClass_MeasurementDataTypes* types = DataTypes();
    MEASUREMENTS_DeleteDataType(*FDatabase, dt);
    // The rows still hold the pointer of the deleted type, so the list is rebuilt before anything
    // can read it.
    BuildList();
    types->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_MeasurementDatatypesDB::DataTypeToSystem()
{
    TYClass_MeasurementDataType* dt = SelectedDataType();
    TYClass_MeasurementDescription* system = SystemDescription();
    if (!dt || !system || InSystem(*dt)) return;
    const QString caption = GetResString(5266);
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // The system description may be changed only while the configuration is in system edit mode;
    // otherwise the user is told and nothing changes.
    if (!config || !config->ConfigSystem()->SystemEdit()) {
        ShowMessageDlg(GetResString(5250) + QLatin1Char('\n') + GetResString(2909), caption, mtInformation);
        return;
    }
    system->DATATYPE_COMPLEX_AddToSystemConfiguration(FDescription, dt);
    // The row is updated in place, not by a rebuild, so selection, search result and expanded rows
    // stay as they are.
    if (QTreeWidgetItem* row = RowOf(dt)) {
        row->setIcon(2, Image(95));
        row->setData(2, Qt::UserRole, 0);
    }
    UpdateButtons();
    ShowMessageDlg(GetResString(5267).replace(QStringLiteral("%s"), dt->DisplayNameCLDefault()), caption,
                   mtInformation);
}

void TYFRM_MeasurementDatatypesDB::DeleteParametersWithoutValues()
{
    TYClass_MeasurementDataTypes* types = DataTypes();
    if (!types || !DatabaseSchemaChangeAllowed(FDatabase)) return;
    // The loop below takes only types with a known count above zero, so the missing counts are
    // fetched first.
    CountRecords();
    // From points to the type in the database, Copy owns the reduced duplicate shown to the user.
    // The raw pointers in copies stay valid only as long as candidates lives.
    struct TCandidate {
        TYClass_MeasurementDataType* From;
        QuarvoPtr<TY_Quarvo> Copy;
    };
    std::vector<TCandidate> candidates;
    {
        const TQuarvoActionScope progress(true, 6942, types->Count(), ydaOpt_AllowCancel);
        for (int i = 0; i < types->Count(); ++i) {
            TYClass_MeasurementDataType* dt = types->DataType(i);
            QuarvoActionTxtInc(dt ? dt->DisplayNameCLDefault() : QString());
            // Leaves the loop but not the method: candidates found up to here are still offered.
            if (QuarvoActionCancelled()) break;
            if (!dt || dt->RecordCount <= 0) continue;
            // The copy keeps only the parameters known to hold no value.
            QStringList names;
            dt->MeasurementParameterGroups()->ForEachParam(
                [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { names << f.Field_Name(); });
            // The counts come in the order of names, and the loop below pairs the two by index.
            const QList<qint64> counts = MEASUREMENTS_CountFieldsValues(*FDatabase, dt, names);
            QuarvoPtr<TY_Quarvo> copy = dt->CreateCopy();
            auto* c = QuarvoCast<TYClass_MeasurementDataType>(copy.get());
            for (qsizetype n = 0; n < names.size(); ++n) {
                if (TYClass_FieldDef* f = dt->MESPARAM_DATTYPE_FindFieldDef(names.at(n)))
                    f->SetValueCount(qint32(counts.at(n)));
                // With the names A, B, C and the counts 0, 12, 0, B is taken out of the copy, and
                // A and C remain to be offered for deletion.
                if (ValueCountMayHaveValues(counts.at(n)))
                    c->MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(names.at(n));
            }
            c->MeasurementParameterGroups()->GROUPS_RemoveEmptyGroups();
            c->MESPARAM_Changed();
            // A type whose parameters all hold values has an empty copy and isn't offered. The
            // copy is moved last, when the work through c is done.
            if (c->INFO_FieldCount() > 0) candidates.push_back({dt, std::move(copy)});
        }
    }
    if (candidates.empty()) return;
    QList<TYClass_MeasurementDataType*> copies;
    for (const TCandidate& c : candidates)
        copies << QuarvoCast<TYClass_MeasurementDataType>(c.Copy.get());
    const bool chosen =
        SelectParametersDialog ? SelectParametersDialog(copies) : ChooseParametersToDelete(copies);
    if (!chosen) return;
    // copies was filled from candidates in the same order, so one index reaches both the reduced
    // copy and its original.
    for (qsizetype i = 0; i < copies.size(); ++i) {
        TYClass_MeasurementDataType* from = candidates[size_t(i)].From;
        // What is left in the copy after the dialog is exactly what the user kept checked, and
        // that is what gets dropped from the original.
        QStringList drop;
        copies.at(i)->MeasurementParameterGroups()->ForEachParam(
            [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) { drop << f.Field_Name(); });
        if (drop.isEmpty()) continue;
        // Compared with the fields of the original: of 5 fields, dropping 4 removes just those
        // fields, while dropping all 5 would leave a type without parameters.
        const bool last = drop.size() >= from->INFO_FieldCount();
        if (last) {
            // Its records stay only with a parameter: the type goes only
            // when the user confirms the deletion warning of a single delete.
            QString text =
                GetResString(5227).replace(QStringLiteral("%s"), Quoted(from->DisplayNameCLDefault())) +
                QStringLiteral("\n\n") + GetResStringFmt(5228, {from->RecordCount}) + QLatin1Char(' ') +
                GetResString(5229) + QStringLiteral("\n\n") + GetResString(2102) + QStringLiteral("\n\n") +
                GetResString(5172);
            if (AskMessageDlg(text, GetResString(5178), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                              mtWarning) == mrYes)
                MEASUREMENTS_DeleteDataType(*FDatabase, from);
            // Also reached after a No, so a refused warning leaves that type with all its
            // parameters, and the loop goes on with the next one.
            continue;
        }
        MEASUREMENTS_DropDataTypeFields(*FDatabase, from, drop);
    }
    BuildList();
    types->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_MeasurementDatatypesDB::DoubleClicked(QTreeWidgetItem* Node)
{
    auto* dt = static_cast<TYClass_MeasurementDataType*>(Node->data(0, KRoleListObject).value<void*>());
    // Group rows end here, as they carry no pointer.
    if (!dt) return;
    const QString field = Node->data(0, KRoleListField).toString();
    if (field.isEmpty()) {
        if (!Node->parent()) SelectTVNode(dt, false);
        return;
    }
    // The parameters frame takes the name as its first search text.
    RegWriteString(KManagerKey, QString(), KJumpToParam, field);
    SelectTVNode(dt->MeasurementParameterGroups(), false);
}
