/*
 * Lets the user tick analysis results in a tree that runs from the database through project,
 * generator and analysis type down to the single result. FillTree runs one query per project and
 * adds a leaf to the tree and an entry to FListed for each row; the leaf keeps the entry's index.
 * From then on StateIndex in FListed is what counts: ItemChanged copies a tick into it, and
 * UpdateOK and OKClick decide by it. The execution's own list is changed only in OKClick, so
 * cancelling leaves it as it was.
 */
#include "geotech/frames/DLG_MorvelSelectAnalysisResults.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"
#include "geotech/model/TYClass_Morvel_Config.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The listed result's index in FListed; -1 for the nodes above the results.
constexpr int ResultIndexRole = Qt::UserRole + 1;

}  // namespace

TDlgMorvelSelectAnalysisResults::TDlgMorvelSelectAnalysisResults(TYClass_Database& Database,
                                                                 const QString& ProjectID,
                                                                 TYClass_MorvelO_AnalyseExecute& Execution,
                                                                 QWidget* Parent)
    : TQuarvoDlgForm(Parent), FDatabase(Database), FProjectID(ProjectID), FExecution(Execution)
{
    setObjectName(QStringLiteral("TDlgMorvelSelectAnalysisResults"));
    setWindowTitle(GetResString(5281));
    auto* layout = new QVBoxLayout(this);
    LBHint = new QLabel(GetResStringColon(5282), this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    TLResults = new QTreeWidget(this);
    TLResults->setObjectName(QStringLiteral("TLResults"));
    TLResults->setColumnCount(1);
    TLResults->setHeaderLabels({GetResString(5281)});
    TLResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Buttons = new QDialogButtonBox(this);
    // The object name is more than a label for tests: UpdateOK finds the button by it, and without
    // the name OK would keep its enabled state whatever is ticked.
    Buttons->addButton(GetResString(1651), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("BtOK"));
    Buttons->addButton(GetResString(1652), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BTCancel"));
    layout->addWidget(LBHint);
    layout->addWidget(TLResults, 1);
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &TDlgMorvelSelectAnalysisResults::OKClick);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(TLResults, &QTreeWidget::itemChanged, this, &TDlgMorvelSelectAnalysisResults::ItemChanged);
    // Must exist before the UpdateOK call below, which counts the selected entries in it.
    FListed = TY_Quarvo::CreateRoot<TYClass_MorvelO_Analyse_ExeResults>();
    resize(460, 520);
    UpdateOK();
}

TDlgMorvelSelectAnalysisResults::~TDlgMorvelSelectAnalysisResults() = default;

// A caller may run FillTree before showing the dialog; the flag then keeps the first show from
// rebuilding the tree and dropping ticks already made.
void TDlgMorvelSelectAnalysisResults::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (!FFilled) FillTree();
}

void TDlgMorvelSelectAnalysisResults::FillTree()
{
    FFilled = true;
    // Setting data and check states would otherwise emit itemChanged for each leaf and run
    // ItemChanged on half-built entries. The UpdateOK call at the end makes up for the signals
    // held back.
    const QSignalBlocker block(TLResults);
    TLResults->clear();
    // Emptied together with the tree, because the leaves refer to the entries by index.
    FListed->FreeAll();
    TYDOBASDatabase* link = FDatabase.YDODatabase();
    TYClass_ProjectList* projects = FDatabase.GetProjectList();
    const int projectCount = projects ? projects->Count() : 0;
    TQuarvoActionScope progress(true, 1997, projectCount + 1, ydaOpt_AllowCancel);
    auto* root = new QTreeWidgetItem(TLResults, {FDatabase.DatabaseName()});
    root->setFlags(root->flags() & ~Qt::ItemIsUserCheckable);
    const TYClass_Morvel_Config* config =
        MorvelConfigOf(&FExecution) ? MorvelConfigOf(&FExecution) : QuarvoMorvelConfig();
    // An empty list means no restriction by type: the IN condition below is then left out.
    const QStringList types = FExecution.MorvelO_Analyses()->GetPostProcessingResultAnalysisTypesGuids();
    const QString groopt =
        link ? link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Y1GROOPT")) : QString();
    // Without a link or this table the projects are still listed, only with nothing below them.
    const bool haveTable = link && link->TableInDBExists(groopt);
    // Only generators (kind 1) list results: the results of an analysis
    // result (its ground model and action) are no analysis results.
    // The query is bound throughout: the project and the analysis types come
    // from stored data and configuration files, and go in as values only.
    QString sql =
        QStringLiteral(
            "SELECT L.INVID, L.LONGNAME, R.ANTYPEGUID, R.RESOBJNAME, R.OBJECTGUID FROM %1 L, %2 G, %2 R "
            "WHERE L.PRJ_ID = :PRJ AND L.LOCTYPE = :TYPE AND G.PRJ_ID = L.PRJ_ID AND G.LOCID = L.LOCID AND "
            "G.OBJECTOPT = 1 "
            "AND R.PRJ_ID = L.PRJ_ID AND R.PARENTGUID = G.OBJECTGUID")
            .arg(FDatabase.SQL_GetTableName(QStringLiteral("LOCREG")), groopt);
    // TYPE is the same for all projects; PRJ is set inside the project loop. The keys are written
    // without the colon that the SQL text has.
    QVariantMap params{{QStringLiteral("TYPE"), QStringLiteral("Y1GRANLY")}};
    if (!types.isEmpty()) {
        QStringList placeholders;
        // One placeholder per type: two types give "IN (:T0, :T1)" with the values under T0 and
        // T1.
        for (int i = 0; i < types.size(); ++i) {
            placeholders << QStringLiteral(":T%1").arg(i);
            params.insert(QStringLiteral("T%1").arg(i), types[i]);
        }
        sql += QStringLiteral(" AND R.ANTYPEGUID IN (") + placeholders.join(QStringLiteral(", ")) +
               QLatin1Char(')');
    }
    // The grouping below compares a row only with the one before it, so rows of one generator and
    // type must be adjacent. INVID after LONGNAME keeps two generators of the same name apart.
    sql += QStringLiteral(" ORDER BY L.LONGNAME, L.INVID, R.ANTYPEGUID");
    QTreeWidgetItem* current = nullptr;
    for (int p = 0; p < projectCount; ++p) {
        const TYClass_ProjectParams* project = projects->ProjectParams(p);
        if (!project) continue;
        auto* projectNode = new QTreeWidgetItem(root, {project->PrjName()});
        if (project->PrjID().compare(FProjectID, Qt::CaseInsensitive) == 0) current = projectNode;
        QuarvoActionTxtInc(project->PrjName());
        if (!haveTable) continue;
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Replaces the previous project's value, so the same SQL text and map serve each pass.
        params.insert(QStringLiteral("PRJ"), project->PrjID());
        link->ReadTableContent(sql, params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        QString lastInv, lastType;
        QTreeWidgetItem* generator = nullptr;
        QTreeWidgetItem* typeNode = nullptr;
        for (int r = 0; r < rows->GetRecordCount(); ++r) {
            const TYClass_Record* row = rows->GetRecord(r);
            const QString inv = row->GetValue(0), type = row->GetValue(2);
            // Clearing typeNode forces a new type node even if the type repeats. If generator A
            // ends with type T and generator B starts with T, lastType still matches, and B's
            // result would otherwise land below A.
            if (!generator || inv != lastInv) {
                generator = new QTreeWidgetItem(projectNode, {row->GetValue(1)});
                typeNode = nullptr;
                lastInv = inv;
            }
            if (!typeNode || type != lastType) {
                // A type the configuration doesn't know is shown by its GUID text, so its results
                // can still be chosen.
                const TYClass_Morvel_Analyse* analyse = config ? config->FindAnalyse(type) : nullptr;
                typeNode = new QTreeWidgetItem(generator, {analyse ? analyse->Name() : type});
                lastType = type;
            }
            TYClass_MorvelO_Analyse_ExeResult* result =
                FListed->AddResult(row->GetValue(4), type, row->GetValue(3));
            auto* leaf = new QTreeWidgetItem(typeNode, {result->ResultAnalysisName()});
            leaf->setFlags(leaf->flags() | Qt::ItemIsUserCheckable);
            // Relies on AddResult having appended the entry, which makes Count() - 1 its index.
            leaf->setData(0, ResultIndexRole, FListed->Count() - 1);
            // Earlier choices are recognised by the result's GUID. One that no longer appears in
            // the query gets no leaf, and so drops out of the list on OK.
            const bool chosen = FExecution.PostProcExeResults()->FindResult(result->ResultAnalysisGUID());
            // Set by hand next to the check state, since ItemChanged doesn't run while signals are
            // blocked.
            result->StateIndex = chosen ? 1 : -1;
            leaf->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        }
    }
    root->setExpanded(true);
    // Only the dialog's own project is opened down to its results; the others stay collapsed.
    // current is null if that project isn't in the list.
    if (current) {
        TLResults->expandItem(current);
        // A std::function, because a lambda held in an auto variable can't call itself by name.
        std::function<void(QTreeWidgetItem*)> expandAll = [&](QTreeWidgetItem* Item) {
            Item->setExpanded(true);
            for (int i = 0; i < Item->childCount(); ++i)
                expandAll(Item->child(i));
        };
        expandAll(current);
        TLResults->setCurrentItem(current);
    }
    UpdateOK();
}

QList<QTreeWidgetItem*> TDlgMorvelSelectAnalysisResults::ResultItems() const
{
    QList<QTreeWidgetItem*> items;
    // Nodes above the results have no value under the role at all, so an invalid QVariant tells
    // them apart. The iterator goes depth first, which gives the order in which OKClick adds the
    // results.
    for (QTreeWidgetItemIterator it(TLResults); *it; ++it)
        if ((*it)->data(0, ResultIndexRole).isValid()) items << *it;
    return items;
}

int TDlgMorvelSelectAnalysisResults::CheckedCount() const
{
    return FListed->CountSelected();
}

// itemChanged reports any change to an item, not just a tick. Reading the check state anew each
// time makes the extra calls harmless.
void TDlgMorvelSelectAnalysisResults::ItemChanged(QTreeWidgetItem* Item, int Column)
{
    Q_UNUSED(Column);
    const QVariant index = Item->data(0, ResultIndexRole);
    if (!index.isValid()) return;
    if (TYClass_MorvelO_Analyse_ExeResult* r = FListed->ResultAt(index.toInt()))
        r->StateIndex = Item->checkState(0) == Qt::Checked ? 1 : -1;
    UpdateOK();
}

void TDlgMorvelSelectAnalysisResults::UpdateOK()
{
    if (QPushButton* ok = findChild<QPushButton*>(QStringLiteral("BtOK"))) ok->setEnabled(CheckedCount() > 0);
}

// Needs at least one ticked result, but doesn't check the minimum and maximum counts of the
// analysis definition; HasNeededResultObjects on the resulting list does that.
void TDlgMorvelSelectAnalysisResults::OKClick()
{
    if (CheckedCount() == 0) return;
    TYClass_MorvelO_Analyse_ExeResults* chosen = FExecution.PostProcExeResults();
    // The new entries are built from FListed, which has its own objects, so the old list can be
    // emptied first.
    chosen->FreeAll();
    for (QTreeWidgetItem* leaf : ResultItems()) {
        const TYClass_MorvelO_Analyse_ExeResult* r =
            FListed->ResultAt(leaf->data(0, ResultIndexRole).toInt());
        if (r && r->StateIndex == 1)
            chosen->AddResult(r->ResultAnalysisGUID(), r->ResultAnalysisTypeGUID(), r->ResultAnalysisName());
    }
    // Comes after the loop so that it sees the complete new list.
    FExecution.RefreshPostProcsOnSVObject();
    accept();
}

// When this returns true, Execution already holds the new choice; the caller has nothing left to
// copy.
bool SelectMorvelAnalysisResults(TYClass_Database& Database, const QString& ProjectID,
                                 TYClass_MorvelO_AnalyseExecute& Execution)
{
    TDlgMorvelSelectAnalysisResults dialog(Database, ProjectID, Execution, QApplication::activeWindow());
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted;
}
