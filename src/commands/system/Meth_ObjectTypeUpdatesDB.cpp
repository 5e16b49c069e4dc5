/*
 * Brings the object types of one database up to the versions of the program's definitions.
 * PrepareNode finds and opens the database, InitAfterShow takes over its pending updates, and
 * FillList shows them as rows. ButtonOKClick passes the checked rows to StructureUpdateRunner,
 * whose target can call back into the data-sequence conversion and the formula recalculation; both
 * walk the object registry inside a transaction of their own. FRows and the list items run in
 * parallel by index, and FInFillTV mutes the list's change handler while code edits items.
 * CanDestroyMethod closes the database if a required update is left undone.
 */
#include "commands/system/Meth_ObjectTypeUpdatesDB.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kUpdatesImage = 159;
constexpr int kRequiredImage = 536;
constexpr int kOptionalImage = 420;
constexpr int kDoneImage = 361;
constexpr int kDetailsImage = 343;
constexpr int kRowIndexRole = Qt::UserRole + 3;
constexpr int kDataSequenceTableType = 10;
// A bit in the action mask that STRUCTURE_CheckEffort fills.
constexpr quint32 kActionConvertDataSequences = 1;

// One row of "LOC_LOCREG" as the object layer needs it.
struct TRegisteredObject {
    QString ProjectID;
    qint32 ObjectID = 0;
    QString Name;
    // Upper case, as ReadUpdateRegistry stores it; ConvertObjectTypeDataSequences relies on that
    // in its case-sensitive lookup.
    QString ObjectType;
};

// Reads the whole registry into memory, in INVID order, so that the row count is known for the
// progress display and the rows are complete before the first object is changed.
std::vector<TRegisteredObject> ReadUpdateRegistry(TYClass_Database& ADatabase)
{
    std::vector<TRegisteredObject> rows;
    QList<bool> present;
    ADatabase.YDODatabase()->ReadRowTexts(
        QStringLiteral("SELECT PRJ_ID,LOCID,LONGNAME,LOCTYPE FROM %1 ORDER BY INVID")
            .arg(ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"))),
        {},
        {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("LONGNAME"),
         QStringLiteral("LOCTYPE")},
        present, [&](const QStringList& Texts) {
            // value() gives an empty text for a column that isn't there and toInt() gives 0 for
            // text that is no number, so an odd row doesn't stop the reading.
            rows.push_back(
                {Texts.value(0), Texts.value(1).toInt(), Texts.value(2), Texts.value(3).toUpper()});
        });
    return rows;
}

// For object 3 of 12 this is 1707 filled with 3 and 12, in brackets, followed by the object's
// name.
QString UpdateProgressText(int ANumber, int ACount, const QString& AName)
{
    return QStringLiteral("(") + GetResStringFmt(1707, {ANumber, ACount}) + QStringLiteral(") ") + AName;
}

// Runs AEach over the registry in one transaction of its own; a cancel or an
// error rolls it back.
TUnitOutcome RunUpdateUnit(TYClass_Database& ADatabase, quint32 ACaption,
                           const std::function<void(const TRegisteredObject&)>& AEach)
{
    const std::vector<TRegisteredObject> rows = ReadUpdateRegistry(ADatabase);
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    TQuarvoActionScope progress(true, ACaption, int(rows.size()), ydaOpt_AllowCancel);
    link.YDO_BeginTransaction();
    try {
        for (size_t i = 0; i < rows.size(); ++i) {
            QuarvoActionTxtInc(UpdateProgressText(int(i + 1), int(rows.size()), rows[i].Name));
            // The test falls between objects. A cancel during the last one isn't seen here any
            // more, and the unit commits.
            if (QuarvoActionCancelled()) {
                link.YDO_RollbackTransaction();
                return TUnitOutcome::Cancelled;
            }
            AEach(rows[i]);
        }
        link.YDO_CommitTransaction();
    } catch (...) {
        // The transaction may already be closed when a commit or rollback itself threw; a second
        // rollback could then raise a new error and hide the first.
        if (link.TransactionDepth() > 0) link.YDO_RollbackTransaction();
        throw;
    }
    return TUnitOutcome::Done;
}

// Gives callers definitions they can use without a null test: null or an object of another class
// raises 1044 for "LOCTYPES".
TYClass_ObjectTypeDefinitions* UpdateDatabaseDefinitions(TYClass_Database& ADatabase)
{
    auto* definitions = dynamic_cast<TYClass_ObjectTypeDefinitions*>(ADatabase.ObjectTypeDefinitions());
    if (!definitions) throw EQuarvoError::CreateResFmt(1044, {QStringLiteral("LOCTYPES")});
    return definitions;
}

}  // namespace

// Converts the objects of each type that shares the data-sequence table of the given type, not
// just those of the type itself. If types A and B both list the table, a call for A converts the
// objects of B as well. A type without such a table has nothing to convert, which counts as done.
TUnitOutcome ConvertObjectTypeDataSequences(TYClass_Database& ADatabase, const QString& AObjectTypeDesc)
{
    const TYClass_ObjectTypeDefinitions* definitions = UpdateDatabaseDefinitions(ADatabase);
    const TYClass_TableStructure* table =
        definitions->FindObjectTypeCoreStructure(AObjectTypeDesc, kDataSequenceTableType);
    if (!table) return TUnitOutcome::Done;
    // Every type of the database that keeps its data sequences in that table.
    QStringList users;
    const QString tableDesc = table->GetStructureDescriptor();
    for (int i = 0; i < definitions->ObjectTypes()->Count(); ++i) {
        const TYClass_ObjectType* type = definitions->ObjectTypes()->ObjectType(i);
        QStringList tables;
        if (type) type->CoreTableNames()->GetItems(tables, false);
        if (type && tables.contains(tableDesc, Qt::CaseInsensitive)) users << type->Descriptor().toUpper();
    }
    // Each save checks its type's tables first, which is DDL and refused
    // inside the unit's transaction; the structure update has just changed
    // them, so they are checked here, before it.
    for (const QString& type : users)
        ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(type);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Objects of other types are passed over but still count in the progress. The lambda holds
    // users and access by reference, which works because RunUpdateUnit finishes before this
    // function returns.
    return RunUpdateUnit(ADatabase, 8695, [&](const TRegisteredObject& AObject) {
        if (users.contains(AObject.ObjectType))
            access->OBJECT_ConvertSndToBlob(ADatabase, AObject.ProjectID, AObject.ObjectID);
    });
}

// Goes through the registry and recalculates the objects whose type has formulas according to the
// database's own definitions, not the program's.
TUnitOutcome RecalculateDatabaseFormulas(TYClass_Database& ADatabase)
{
    const TYClass_ObjectTypeDefinitions* definitions = UpdateDatabaseDefinitions(ADatabase);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // The empty start value goes with lastHasFormulas being false: an object with an empty type
    // matches it and is skipped without a lookup.
    QString lastType;
    bool lastHasFormulas = false;
    // The saves run inside the unit's transaction, where their tables cannot
    // be checked: each type with formulas is checked before it.
    for (int i = 0; i < definitions->ObjectTypes()->Count(); ++i)
        if (const TYClass_ObjectType* type = definitions->ObjectTypes()->ObjectType(i);
            type && definitions->ObjectType_HasFormulas(type->Descriptor()))
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(type->Descriptor());
    return RunUpdateUnit(ADatabase, 10409, [&](const TRegisteredObject& AObject) {
        // Looked up once per run of equal types (the registry comes sorted).
        if (AObject.ObjectType != lastType) {
            // The order of the rows affects just the number of lookups, not the outcome, as each
            // change of type asks again.
            lastType = AObject.ObjectType;
            lastHasFormulas = definitions->ObjectType_HasFormulas(lastType);
        }
        if (lastHasFormulas) access->OBJECT_CalculateFormulas(ADatabase, AObject.ProjectID, AObject.ObjectID);
    });
}

TMeth_ObjectTypeUpdatesDB::TMeth_ObjectTypeUpdatesDB(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ObjectTypeUpdatesDB"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, TracingLabel);

    pan_OT = new QWidget(this);
    auto* list = new QVBoxLayout(pan_OT);
    list->setContentsMargins(0, 0, 0, 0);
    OTList = new QTreeWidget(pan_OT);
    // Columns: 0 type with check box and state icon, 1 version in the database, 2 version after
    // the update, 3 change log, 4 estimated seconds, 5 details icon. FillList, MarkDone and the
    // click handler address them by these numbers.
    OTList->setColumnCount(6);
    OTList->setRootIsDecorated(false);
    OTList->setSelectionMode(QAbstractItemView::NoSelection);
    OTList->setUniformRowHeights(true);
    OTList->setWordWrap(true);
    OTList->setMinimumSize(620, 200);
    list->addWidget(OTList);
    layout->addWidget(pan_OT, 1);

    pan_Info = new QWidget(this);
    auto* info = new QVBoxLayout(pan_Info);
    info->setContentsMargins(0, 0, 0, 0);
    // Adds a picture with a text label beside it and hands the label back through the reference;
    // CreateHintsAndTags sets its text later.
    const auto legend = [&](QLabel*& Text, int Image) {
        auto* row = new QHBoxLayout;
        auto* picture = new QLabel(pan_Info);
        picture->setPixmap(QuarvoImages(qil_Properties).Pixmap(Image));
        Text = new QLabel(pan_Info);
        row->addWidget(picture);
        row->addWidget(Text, 1);
        info->addLayout(row);
    };
    legend(lbl_Required, kRequiredImage);
    legend(lbl_Optional, kOptionalImage);
    legend(lbl_Done, kDoneImage);
    cbx_ExecuteFormula = new QCheckBox(pan_Info);
    info->addWidget(cbx_ExecuteFormula);
    layout->addWidget(pan_Info);

    pan_NothingToDo = new QWidget(this);
    auto* nothing = new QVBoxLayout(pan_NothingToDo);
    lbl_NothingToDo = new QLabel(pan_NothingToDo);
    nothing->addWidget(lbl_NothingToDo);
    pan_NothingToDo->setVisible(false);
    layout->addWidget(pan_NothingToDo);

    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(pan_OT, "pan_OT");
    name(OTList, "OTList");
    name(pan_Info, "pan_Info");
    name(pan_NothingToDo, "pan_NothingToDo");
    name(lbl_NothingToDo, "lbl_NothingToDo");
    name(cbx_ExecuteFormula, "cbx_ExecuteFormula");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // Fires for changes made by code as well; FInFillTV keeps those from recomputing the button
    // for a half-built list.
    connect(OTList, &QTreeWidget::itemChanged, this, [this] {
        if (!FInFillTV) RefreshButtonOK();
    });
    // Column 5 serves as a button. The row index is read from column 0, where FillList stored it.
    connect(OTList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item, int Column) {
        if (Column == 5 && Item) ShowComparison(Item->data(0, kRowIndexRole).toInt());
    });
    connect(cbx_ExecuteFormula, &QCheckBox::clicked, this, [this] { cbx_ExecuteFormulaClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });

    // ButtonOKClick reaches both steps through these members, so they have to be filled before the
    // first click.
    ConvertDataSequences = ConvertObjectTypeDataSequences;
    RecalculateFormulas = RecalculateDatabaseFormulas;
    SetupMethod();
}

TMeth_ObjectTypeUpdatesDB::~TMeth_ObjectTypeUpdatesDB() = default;

void TMeth_ObjectTypeUpdatesDB::SetupMethod()
{
    FDatabase = nullptr;
    FRows.clear();
    FObjectTypeUpdates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kUpdatesImage));
}

// FRows points into FObjectTypeUpdates, so the rows go first.
void TMeth_ObjectTypeUpdatesDB::CleanupMethod()
{
    OTList->clear();
    FRows.clear();
    FObjectTypeUpdates.reset();
}

void TMeth_ObjectTypeUpdatesDB::CreateHintsAndTags()
{
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(3005));
    TracingLabel->setText(GetResString(10400));
    // The name appears once PrepareNode has set FDatabase, which is why PrepareNode calls this
    // method again.
    setWindowTitle(GetResString(8799) +
                   (FDatabase ? QStringLiteral(": ") + FDatabase->DatabaseName() : QString()));
    ButtonOK->setText(GetResString(1735));
    lbl_Required->setText(GetResString(10401));
    lbl_Optional->setText(GetResString(10402));
    lbl_Done->setText(GetResString(5644));
    cbx_ExecuteFormula->setText(QStringLiteral("  ") + GetResString(10407));
    lbl_NothingToDo->setText(GetResString(10408));
    OTList->setHeaderLabels({GetResString(10404), GetResString(8768), GetResString(8769), GetResString(5293),
                             GetResString(8798), GetResString(1201)});
    // The widths are the least; a caption longer than its column in the
    // user's font widens it, so that no heading is cut.
    const int widths[] = {120, 75, 75, 200, 60, 10};
    const QFontMetrics metrics(OTList->header()->font());
    // A caption of 80 pixels over a column of 75 gives 96; one of 40 gives 56, and the column
    // keeps its 75.
    for (int i = 0; i < 6; ++i)
        OTList->setColumnWidth(
            i, std::max(widths[i], metrics.horizontalAdvance(OTList->headerItem()->text(i)) + 16));
    OTList->header()->setSectionResizeMode(3, QHeaderView::Stretch);
}

// A forced name takes precedence over the node and is looked up in YOMDB_Databases. If no database
// is found that way, the window is turned down.
bool TMeth_ObjectTypeUpdatesDB::PrepareNode()
{
    TYClass_Database* database = nullptr;
    if (FForceDatabaseName.isEmpty()) {
        if (auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass())) database = node->FDatabase;
    } else if (auto* databases = static_cast<TYOMDB_Databases*>(YOMDB_Databases)) {
        if (TYOMDB_Database* node = databases->FindDatabaseByName(FForceDatabaseName))
            database = node->FDatabase;
    }
    if (!database) return false;
    FDatabase = database;
    CreateHintsAndTags();
    // Opened for the update only: the full opening refuses a database whose
    // types need an update. A driver's refusal passes to the error dialog.
    if (!FDatabase->IsOpen() || !FDatabase->ObjectTypeUpdates()) FDatabase->QuarvoOpenObjectTypeUpdate();
    return true;
}

// Assumes that row i of FRows is the item at position i, which holds because FillList appends both
// together. Sorting or removing items would break the link.
QTreeWidgetItem* TMeth_ObjectTypeUpdatesDB::RowItem(int ARow) const
{
    return ARow >= 0 && ARow < OTList->topLevelItemCount() ? OTList->topLevelItem(ARow) : nullptr;
}

void TMeth_ObjectTypeUpdatesDB::InitAfterShow()
{
    const auto* updates =
        FDatabase ? dynamic_cast<TYClass_ObjectTypeUpdates*>(FDatabase->ObjectTypeUpdates()) : nullptr;
    if (!updates || updates->Count() == 0) {
        pan_Info->setVisible(false);
        pan_OT->setVisible(false);
        pan_NothingToDo->setVisible(true);
        ButtonOK->setEnabled(false);
        adjustSize();
        return;
    }
    pan_Info->setVisible(true);
    const TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions();
    const auto* own = dynamic_cast<TYClass_ObjectTypeDefinitions*>(FDatabase->ObjectTypeDefinitions());
    // When the database's definitions need this update and one of the entries read contains "FIL",
    // an error is shown and the list is disabled. One hit is enough, so the loop ends there.
    if (global && own && own->NeedsENISO0002FILUpdate(*global)) {
        QStringList wells;
        FDatabase->GetENISO0002FilData(wells);
        for (const QString& well : wells)
            if (well.contains(QLatin1String("FIL"))) {
                ShowMessageDlgRes(10570, 2324, mtError);
                // Sets the result code without closing the window.
                setResult(QDialog::Rejected);
                pan_OT->setEnabled(false);
                break;
            }
    }
    FObjectTypeUpdates->AssignClass(updates);
    FillList();
}

void TMeth_ObjectTypeUpdatesDB::FillList()
{
    FInFillTV = true;
    OTList->clear();
    FRows.clear();
    for (int i = 0; i < FObjectTypeUpdates->Count(); ++i) {
        TYClass_ObjectTypeUpdate* update = FObjectTypeUpdates->Update(i);
        const TYClass_ObjectType* source = update ? update->SourceObjectType() : nullptr;
        const TYClass_ObjectType* dest = update ? update->DestObjectType() : nullptr;
        // An update lacking either side gets no row, so row numbers can differ from update
        // numbers: with update 1 of 0, 1, 2 left out, update 2 becomes row 1.
        if (!source || !dest) continue;
        TUpdateRow row;
        row.Update = update;
        // An update that reports an error is a required one: CanDestroyMethod closes the database
        // if it is still undone when the window goes.
        row.Required = update->HasError();
        const TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions();
        // Asked of the program's definitions, since these describe the type as it will be after
        // the update.
        row.HasFormulas = global && global->ObjectType_HasFormulas(dest->Descriptor());
        const int index = int(FRows.size());
        FRows.push_back(row);
        auto* item = new QTreeWidgetItem(OTList);
        item->setData(0, kRowIndexRole, index);
        item->setText(0, dest->DisplayNameCLDefault());
        item->setIcon(
            0, QIcon(QuarvoImages(qil_Properties).Pixmap(row.Required ? kRequiredImage : kOptionalImage)));
        item->setText(1, source->VersionStr());
        item->setText(2, dest->VersionStr());
        item->setText(3, dest->ObjectTypeVersionOptionSets()->GetChangeLog(source->VersionStr()).join(u'\n'));
        item->setIcon(5, QIcon(QuarvoImages(qil_Properties).Pixmap(kDetailsImage)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the unchecked state is
        // set explicitly.
        item->setCheckState(0, Qt::Unchecked);
        item->setSizeHint(0, QSize(120, 60));
        RefreshEstimate(index);
    }
    FInFillTV = false;
    RefreshButtonOK();
}

// Asks the database for the expected effort of one row and stores two results: the seconds for
// column 4, and whether data sequences need conversion, which ButtonOKClick later passes on. The
// row has to be in FRows already.
void TMeth_ObjectTypeUpdatesDB::RefreshEstimate(int ARow)
{
    TUpdateRow& row = FRows[size_t(ARow)];
    quint32 actions = 0;
    const bool formulas = cbx_ExecuteFormula->isChecked() && row.HasFormulas;
    row.Seconds =
        FDatabase->STRUCTURE_CheckEffort(row.Update->SourceObjectType()->Descriptor(), formulas, actions);
    // Just the lowest bit counts: masks 1 and 3 give true, 2 gives false.
    row.Update->SetNeedSndConvert((actions & kActionConvertDataSequences) != 0);
    if (QTreeWidgetItem* item = RowItem(ARow))
        item->setText(4, QString::number(row.Seconds) + QLatin1Char('s'));
}

void TMeth_ObjectTypeUpdatesDB::RefreshButtonOK()
{
    bool any = false;
    for (int i = 0; i < OTList->topLevelItemCount(); ++i)
        any = any || OTList->topLevelItem(i)->checkState(0) == Qt::Checked;
    ButtonOK->setEnabled(any);
}

// With the box on, each row not yet updated is checked and its check box locked; switching it off
// unlocks the rows but leaves them checked. The estimates are renewed either way, because formulas
// add to the question put to the database.
void TMeth_ObjectTypeUpdatesDB::cbx_ExecuteFormulaClick()
{
    const bool all = cbx_ExecuteFormula->isChecked();
    FInFillTV = true;
    for (int i = 0; i < int(FRows.size()); ++i) {
        QTreeWidgetItem* item = RowItem(i);
        if (!item || FRows[size_t(i)].Update->WasUpdated()) continue;
        if (all) item->setCheckState(0, Qt::Checked);
        item->setFlags(all ? (item->flags() & ~Qt::ItemIsUserCheckable)
                           : (item->flags() | Qt::ItemIsUserCheckable));
        RefreshEstimate(i);
    }
    FInFillTV = false;
    RefreshButtonOK();
}

void TMeth_ObjectTypeUpdatesDB::MarkDone(int ARow)
{
    QTreeWidgetItem* item = RowItem(ARow);
    const TUpdateRow& row = FRows[size_t(ARow)];
    // Set before the item test, because CanDestroyMethod judges by this flag and not by the list.
    row.Update->SetWasUpdated(true);
    if (!item) return;
    // The setters below would otherwise run the change handler; the caller refreshes the button
    // afterwards.
    FInFillTV = true;
    item->setText(1, row.Update->DestObjectType()->VersionStr());
    item->setText(3, GetResString(10403));
    item->setCheckState(0, Qt::Unchecked);
    item->setFlags(Qt::NoItemFlags);
    item->setIcon(0, QIcon(QuarvoImages(qil_Properties).Pixmap(kDoneImage)));
    for (int c = 0; c < 6; ++c)
        item->setForeground(c, QColor(Qt::darkGreen));
    FInFillTV = false;
}

void TMeth_ObjectTypeUpdatesDB::ButtonOKClick()
{
    if (!FDatabase) return;
    std::vector<TStructureUpdateRow> rows;
    // rows[k] came from FRows[rowIndex[k]]. With rows 1 and 3 checked rowIndex is {1, 3}, and a
    // set WasUpdated in rows[1] marks row 3 as done.
    std::vector<int> rowIndex;
    for (int i = 0; i < int(FRows.size()); ++i) {
        const QTreeWidgetItem* item = RowItem(i);
        const TUpdateRow& row = FRows[size_t(i)];
        if (!item || item->checkState(0) != Qt::Checked || row.Update->WasUpdated()) continue;
        TStructureUpdateRow run;
        run.ObjectTypeDesc = row.Update->SourceObjectType()->Descriptor();
        run.DisplayName = item->text(0);
        run.Required = row.Required;
        run.Checked = true;
        run.NeedSndConvert = row.Update->NeedSndConvert();
        run.HasFormulas = row.HasFormulas;
        rows.push_back(run);
        rowIndex.push_back(i);
    }
    // Without rows the run still has work if formulas are to be recalculated.
    if (rows.empty() && !cbx_ExecuteFormula->isChecked()) return;

    // Both callbacks refer to this window and its FDatabase; target and runner are locals, so
    // neither outlives the click.
    TDatabaseStructureUpdateTarget target(
        *FDatabase, [this](const QString& Desc) { return ConvertDataSequences(*FDatabase, Desc); },
        [this] { return RecalculateFormulas(*FDatabase); });
    // Where DDL commits by itself a failure midway cannot be undone: the user
    // decides before anything runs.
    if (!target.TransactionalDDL() &&
        AskMessageDlg(GetResString(41007), GetResString(8800), MsgDlgButton(mbOK) | MsgDlgButton(mbCancel),
                      mbCancel, mtWarning) != mrOk)
        return;

    StructureUpdateRunner runner(target);
    LastResult = runner.Run(rows, cbx_ExecuteFormula->isChecked());
    // Done whatever LastResult says, so types finished before a cancel or an error show as
    // updated.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].WasUpdated) MarkDone(rowIndex[i]);
    RefreshButtonOK();
    const QString text = runner.ResultText(LastResult);
    switch (LastResult) {
    case TStructureUpdateResult::Success: ShowMessageDlg(text, GetResString(8800), mtInformation); break;
    case TStructureUpdateResult::Cancelled: ShowMessageDlg(text, GetResString(8800), mtWarning); break;
    default: ShowMessageDlg(text, GetResString(8800), mtError); break;
    }
}

// Opens the table structures of a type side by side: the database's definitions against the
// program's, linked types included.
void TMeth_ObjectTypeUpdatesDB::ShowComparison(int ARow)
{
    // The sample row of the help mode carries no index, which reads as 0; with FRows empty the
    // range test turns it away.
    if (ARow < 0 || ARow >= int(FRows.size()) || !FDatabase) return;
    const TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions();
    const auto* own = dynamic_cast<TYClass_ObjectTypeDefinitions*>(FDatabase->ObjectTypeDefinitions());
    if (!global || !own) return;
    const TYClass_ObjectType* dest = FRows[size_t(ARow)].Update->DestObjectType();
    QStringList types{dest->Descriptor()};
    dest->LinkedObjectTypes()->GetItems(types, true);
    auto databaseSide = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    auto systemSide = TY_Quarvo::CreateRoot<TYClass_TableStructures>();
    for (const QString& type : types) {
        own->FindObjectTypeCoreStructures(type, *databaseSide);
        global->FindObjectTypeCoreStructures(type, *systemSide);
    }
    databaseSide->PrepareForDBCompare();
    systemSide->PrepareForDBCompare();
    const QString caption = GetResString(10432);
    ShowCompareClassesDlg(databaseSide.get(), systemSide.get(), caption, caption, GetResString(10433),
                          GetResString(2054), GetResString(2461), -1, 0, true);
}

void TMeth_ObjectTypeUpdatesDB::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    FInFillTV = true;
    OTList->clear();
    FRows.clear();
    auto* item = new QTreeWidgetItem(OTList);
    item->setIcon(0, QIcon(QuarvoImages(qil_Properties).Pixmap(kOptionalImage)));
    item->setText(0, QStringLiteral("Borehole"));
    item->setText(1, QStringLiteral("1.0"));
    item->setText(2, QStringLiteral("1.1"));
    item->setText(3, GetResString(8787));
    item->setText(4, QStringLiteral("1s"));
    item->setFlags(Qt::ItemIsEnabled);
    FInFillTV = false;
    pan_Info->setVisible(true);
    pan_NothingToDo->setVisible(false);
}

// Settles the outcome at closing, which it never prevents. A required update left undone outweighs
// finished ones: with A required and still open and B updated, the database is closed, the result
// is Rejected and message 81 isn't posted. If nothing required is left and nothing was updated,
// the result stays as it was.
bool TMeth_ObjectTypeUpdatesDB::CanDestroyMethod()
{
    bool requiredLeft = false;
    bool updated = false;
    for (const TUpdateRow& row : FRows) {
        requiredLeft = requiredLeft || (row.Required && !row.Update->WasUpdated());
        updated = updated || row.Update->WasUpdated();
    }
    if (requiredLeft && FDatabase) {
        FDatabase->QuarvoClose();
        setResult(QDialog::Rejected);
        ShowMessageDlgResFmt(8797, {FDatabase->DatabaseName()}, mtError, 8799);
    } else if (updated) {
        // The database opens again with its new structure.
        PostQuarvoMainFormMessage(81, 0);
        setResult(QDialog::Accepted);
    }
    return true;
}
