/*
 * Lets the user choose a destination database and copies all projects of the source database node
 * into it, one after the other. PrepareNode must accept the node before a row can be chosen, since
 * it sets the source and fills the list; choosing a row sets the destination and enables OK.
 * ButtonOKClick then checks both databases, creates and opens each project in the destination
 * before copying its locations, and finishes with the definitions and documents that belong to the
 * database as a whole. The window holds both nodes as plain pointers, so they have to outlive its
 * run.
 */
#include "commands/projects/Meth_ProjectCopyAll.h"

#include "commands/projects/Dlg_ShowCopyDiffs.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Tied to a scope because the copy can leave by return or by exception. Qt stacks override
// cursors, so each set needs exactly one restore.
struct TCopyAllBusyCursor {
    TCopyAllBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCopyAllBusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Only creates and arranges the controls; apart from the options group's title, their texts come
// from InitMethodForm. The window is the parent of the widgets, so Qt deletes them with it.
TMethProjectCopyAll::TMethProjectCopyAll(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethProjectCopyAll"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(61));
    // Goes over the addresses of the members, so that the new labels land in the members
    // themselves and not in copies of the pointers.
    for (QLabel** label : {&LBHelp1, &LBHelp2, &LBHelp3}) {
        *label = new QLabel(this);
        (*label)->setWordWrap(true);
        layout->addWidget(*label);
    }
    Lab_DestDB = new QLabel(this);
    layout->addWidget(Lab_DestDB);
    DBListView = new TQuarvoCxTreeList(this);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    layout->addWidget(DBListView, 1);
    auto* group = new QGroupBox(GetResString(6611), this);
    auto* options = new QVBoxLayout(group);
    CB_General = new QCheckBox(group);
    CB_Measurements = new QCheckBox(group);
    CB_Documents = new QCheckBox(group);
    CB_General->setObjectName(QStringLiteral("CB_General"));
    CB_Measurements->setObjectName(QStringLiteral("CB_Measurements"));
    CB_Documents->setObjectName(QStringLiteral("CB_Documents"));
    options->addWidget(CB_General);
    options->addWidget(CB_Measurements);
    options->addWidget(CB_Documents);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] { DBListViewChange(); });
    // An exception must not travel out of a slot into Qt's event loop. ButtonOKClick rethrows
    // after its own cleanup, so the error is shown here; a caller that runs ButtonOKClick directly
    // receives the exception instead.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    resize(460, 480);
}

// Brings the window back to its starting state: nodes of an earlier run are dropped, and OK stays
// disabled until DBListViewChange finds a destination.
void TMethProjectCopyAll::InitMethodForm()
{
    DBSKnoten = nullptr;
    SourceDB = nullptr;
    DestDB = nullptr;
    FProjectCount = 0;
    setWindowTitle(GetResString(2558));
    Lb_Caption->setText(GetResString(2564));
    LBHelp1->setText(GetResString(2561));
    LBHelp2->setText(GetResString(2562));
    LBHelp3->setText(GetResString(2563));
    Lab_DestDB->setText(GetResString(2361) + QLatin1Char(':'));
    DBListView->clear();
    DBListView->setColumnCount(0);
    DBListView->AddColumn(2361, -1);
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    CB_General->setText(GetResString(7373));
    CB_General->setChecked(true);
    // Shown ticked but locked: ButtonOKClick does not read this box, so it informs and offers no
    // choice.
    CB_General->setEnabled(false);
    CB_Measurements->setText(GetResString(7374));
    CB_Measurements->setChecked(true);
    CB_Documents->setText(GetResString(2968));
    CB_Documents->setChecked(true);
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    BtnOK->setEnabled(false);
}

// Refuses a node that is no database node, has no database object or has no databases node above
// it. The members are set only after these checks, so a refusal leaves them unchanged.
bool TMethProjectCopyAll::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    TYOMDB_Databases* databases = nullptr;
    for (TYOM_Elementar* p = node->ParentKnoten(); p && !databases; p = p->ParentKnoten())
        databases = dynamic_cast<TYOMDB_Databases*>(p);
    if (!databases) return false;
    DBSKnoten = databases;
    SourceDB = node;
    DBListView->clear();
    databases->ListViewUI_AddDatabases(static_cast<TYE_CustomListViewHandler&>(DBListView->ListViewHandler()),
                                       tdbt_AllowPrjCreate, node->FDatabase->DatabaseName());
    // A first setting from the source alone; DBListViewChange decides again once the destination
    // is known.
    const bool documents = node->FDatabase->FHasDocumentTables;
    CB_Documents->setEnabled(documents);
    CB_Documents->setChecked(documents);
    return true;
}

void TMethProjectCopyAll::DBListViewChange()
{
    QTreeWidgetItem* item = DBListView->Selected();
    DestDB = item ? dynamic_cast<TYOMDB_Database*>(QuarvoItemObject(item)) : nullptr;
    if (!DestDB) {
        BtnOK->setEnabled(false);
        return;
    }
    // Without document tables in the source there is nothing to copy, and
    // the archive is not asked.
    const bool sourceDocuments = SourceDB && SourceDB->FDatabase && SourceDB->FDatabase->FHasDocumentTables;
    // The order matters: the pointer and the open connection are tested before DOCUMENTS_CanUse is
    // called. A destination whose connection is closed counts as one without an archive.
    const bool archive = sourceDocuments && DestDB->FDatabase && DestDB->ConnectionIsOpen() &&
                         DestDB->FDatabase->DOCUMENTS_CanUse();
    CB_Documents->setEnabled(archive && sourceDocuments);
    // Set anew with each choice of destination, so a tick the user removed returns when the next
    // destination can take documents.
    CB_Documents->setChecked(archive && sourceDocuments);
    BtnOK->setEnabled(true);
}

void TMethProjectCopyAll::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    DBListView->clear();
    for (int i = 1; i <= 3; ++i)
        new QTreeWidgetItem(DBListView, {QStringLiteral("Quarvo-Database ") + QString::number(i)});
}

void TMethProjectCopyAll::ButtonOKClick()
{
    if (!SourceDB || !SourceDB->FDatabase || !DestDB || !DestDB->HasConnection()) return;
    // Read before the expand below, which can open the connection; afterwards the former state
    // could no longer be told.
    const bool wasOpen = DestDB->ConnectionIsOpen();
    DestDB->TreeViewUI_ExpandNode(false);
    if (!DestDB->ConnectionIsOpen() || !DestDB->FDatabase) return;
    TYClass_Database& dest = *DestDB->FDatabase;
    TYClass_Database& source = *SourceDB->FDatabase;
    if (!dest.INFO_AllowProjectCreate()) {
        ShowMessageDlg(GetResStringFmt(2623, {dest.DatabaseName()}), GetResString(2558), mtInformation);
        return;
    }
    if (dest.YDODatabase() && dest.YDODatabase()->GetUniqueLocationID()) {
        ShowMessageDlg(GetResStringFmt(1777, {dest.DatabaseName()}), GetResString(2358), mtInformation);
        return;
    }
    // The setting is forced on just for PRJMAN_Prepare and put back on both ways out, otherwise a
    // failure would leave it changed for the rest of the program. An empty destination skips this
    // step.
    if (source.GetHasZARVIEProjectManager() && !dest.INFO_IsEmptyDatabase()) {
        TYClass_QuarvoConfigDatabase* config = QuarvoConfig() ? QuarvoConfig()->ConfigDatabase() : nullptr;
        const bool former = config ? config->GeotechnicalProjectDialog() : false;
        if (config) config->SetGeotechnicalProjectDialog(true);
        try {
            dest.PRJMAN_Prepare();
        } catch (...) {
            if (config) config->SetGeotechnicalProjectDialog(former);
            throw;
        }
        if (config) config->SetGeotechnicalProjectDialog(former);
        if (!dest.GetHasZARVIEProjectManager()) {
            ShowMessageDlgRes(3294, 2313, mtError);
            return;
        }
    }
    try {
        // Lives until the end of the try block, so the normal cursor is back before the closing
        // message and before the catch block runs.
        TCopyAllBusyCursor busy;
        DestDB->TreeViewUI_ExpandNode(false);
        // The two checks answer in opposite senses: true stops the run here, false stops it in
        // CheckMeasurementDataTypeDiffs. Either return calls neither accept nor reject, so the
        // window stays open for another choice.
        if (CheckCopyDiffs(source, dest, QString())) return;
        QStringList types;
        AddObjectOptions = 0;
        if (CB_Measurements->isChecked()) {
            AddObjectOptions = AddObjectOption(MeasurementOption_HandleMeasurements) |
                               AddObjectOption(MeasurementOption_AddMissingDataTypes) |
                               AddObjectOption(MeasurementOption_AddMissingMesParameters);
            if (wasOpen && !dest.INFO_IsEmptyDatabase()) dest.MEASUREMENTS_LoadSystemData();
            source.OBJECTTYPE_GetObjectTypes(types, QString());
            if (!CheckMeasurementDataTypeDiffs(source, dest, types, AddObjectOptions)) return;
        } else {
            source.OBJECTTYPE_GetObjectTypes(types, QString());
        }
        // Added after the data type check, which therefore sees the measurement options alone.
        if (CB_Documents->isChecked()) AddObjectOptions |= AddObjectOption(DocumentOption_HandleDocuments);
        FProjectCount = 0;
        bool first = true;
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        const QList<TYOMDB_Project*> projects = SourceDB->ProjectNodes();
        // One step per project; the copy of each shows its own progress.
        const TQuarvoActionScope progress(true, 2558, int(projects.size()), ydaOpt_AllowCancel);
        // The count rises once the cancel test at the top is passed. With five projects, a cancel
        // noticed at the top of the third pass leaves 2; one noticed after the third node was
        // expanded leaves 3, although that project was not copied.
        for (TYOMDB_Project* node : projects) {
            QuarvoActionTxtInc(node->GetUserClassName());
            if (QuarvoActionCancelled()) break;
            ++FProjectCount;
            node->TreeViewUI_ExpandNode(false);
            TYClass_DatabaseProject* project = source.PROJECT_Needed(node->PrjID());
            if (!project || QuarvoActionCancelled()) continue;
            TYClass_DatabaseProject* copy = dest.PROJECT_Add(*project->GetProjectParams());
            // Closes the destination project however the pass ends, by break and exception too, so
            // that opened projects do not pile up over a long run.
            struct TCacheProject {
                TYClass_Database& Database;
                TYClass_DatabaseProject* Project;
                ~TCacheProject() { Database.PROJECT_Close(Project); }
            } cache{dest, copy};
            TYClass_ProjectParams& params = *copy->GetProjectParams();
            // The values were taken from the source project, so the database name has to be
            // replaced before PROJECT_Create uses them.
            params.SetPrjDatabaseName(dest.DatabaseName());
            // An ID already present ends the whole run. If the third of five exists, the first two
            // stay copied and the last two are not tried.
            if (dest.PRJMAN_PrjIdExists(params.PrjID()))
                throw EQuarvoError::CreateResFmt(1986, {params.PrjID()});
            dest.PROJECT_Create(params);
            dest.PROJECT_Open(*copy);
            if (QuarvoActionCancelled()) break;
            // Needed once per run, since types covers the whole source. A skipped project does not
            // clear the flag, so the step falls to the first project that is really created.
            if (first && CB_Measurements->isChecked())
                dest.MEASUREMENTS_ExtendObjectsDataTypes(types, source, AddObjectOptions);
            first = false;
            access->PROJECT_Copy(source, dest, node->PrjID(), params.PrjID(), types, {}, AddObjectOptions);
        }
        // Done once after the loop, as these belong to no single project; a cancelled run leaves
        // them out.
        if (!QuarvoActionCancelled()) dest.QUERY_CopyDatabaseDEFs(source, dest);
        if (!QuarvoActionCancelled() && source.FHasDocumentTables && dest.DOCUMENTS_CanUse())
            dest.DOCUMENTS_CopyDataBaseADCs(source, dest);
    } catch (...) {
        // The run did not complete: the caller reads Cancel, the error
        // dialog says why; what was copied stays.
        SourceDB->TreeViewUI_CollapseNode(false);
        DestDB->TreeViewUI_CollapseNode(false);
        reject();
        throw;
    }
    SourceDB->TreeViewUI_CollapseNode(false);
    DestDB->TreeViewUI_CollapseNode(false);
    // Also reached after a cancel, in which case the message gives the number of projects reached
    // until then and the window still closes with accept.
    ShowMessageDlg(GetResStringFmt(2565, {FProjectCount}), GetResString(2558), mtInformation);
    accept();
}
