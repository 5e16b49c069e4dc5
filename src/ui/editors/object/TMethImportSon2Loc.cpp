/*
 * Imports data sequences from files, either as new objects or into the objects of an executed
 * query. PrepareNode() derives the mode from the tree node and fills the lists; the selection
 * handlers then store the object type, link field and filter, and ShowChoice() enables the buttons
 * once the mode has what it needs. OK goes to ImportNewObjects() or UpdateObjects(), and both get
 * their filter from GetImportFilter(). CurrentDatabase, CurrentQuery and ImportDataSeqType are
 * shared by all these steps, so PrepareNode() has to succeed before an import can run.
 */
#include "ui/editors/object/TMethImportSon2Loc.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/editors/object/QuarvoDataSeqImport.h"
#include "ui/editors/object/TDlgRostBL.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TMethImportSon2Loc::TMethImportSon2Loc(QWidget* Parent) : TMethImportFiles(Parent)
{
    setObjectName(QStringLiteral("TMethImportSon2Loc"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(AddHead(67));

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(AddChoiceBox());

    // Both mode panels are created and placed in the same column; LayoutForMode() shows one and
    // hides the other.
    pnNewObjects = new QWidget(this);
    auto* newLayout = new QVBoxLayout(pnNewObjects);
    newLayout->setContentsMargins(0, 0, 0, 0);
    GBInTo = new QGroupBox(pnNewObjects);
    auto* intoLayout = new QVBoxLayout(GBInTo);
    DescView = new QListWidget(GBInTo);
    intoLayout->addWidget(DescView);
    newLayout->addWidget(GBInTo);
    left->addWidget(pnNewObjects, 1);

    pnUpdateObjects = new QWidget(this);
    auto* updateLayout = new QVBoxLayout(pnUpdateObjects);
    updateLayout->setContentsMargins(0, 0, 0, 0);
    gbUpdate = new QGroupBox(pnUpdateObjects);
    auto* linkLayout = new QVBoxLayout(gbUpdate);
    linkLayout->setContentsMargins(8, 6, 8, 6);
    ObjectLinkVarList = new QTreeWidget(gbUpdate);
    ObjectLinkVarList->setColumnCount(2);
    ObjectLinkVarList->setRootIsDecorated(false);
    BtCheckObjectLink = new QPushButton(gbUpdate);
    RBOverwriteExisting = new QRadioButton(gbUpdate);
    RBKeepExisting = new QRadioButton(gbUpdate);
    RBOverwriteExisting->setChecked(true);
    linkLayout->addWidget(ObjectLinkVarList, 1);
    linkLayout->addWidget(BtCheckObjectLink);
    linkLayout->addWidget(RBOverwriteExisting);
    linkLayout->addWidget(RBKeepExisting);
    updateLayout->addWidget(gbUpdate);
    left->addWidget(pnUpdateObjects, 1);
    body->addLayout(left, 1);

    GBFilt = new QGroupBox(this);
    auto* filterLayout = new QVBoxLayout(GBFilt);
    FltDesc = new QListWidget(GBFilt);
    filterLayout->addWidget(FltDesc, 1);
    auto* reduction = new QHBoxLayout;
    LBReduk = new QLabel(GBFilt);
    REReduk = new QSpinBox(GBFilt);
    REReduk->setRange(1, 500);
    REReduk->setValue(1);
    reduction->addWidget(LBReduk);
    reduction->addWidget(REReduk);
    filterLayout->addLayout(reduction);
    body->addWidget(GBFilt, 1);
    layout->addLayout(body, 1);
    layout->addLayout(AddFootButtons());

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(pnNewObjects, "pnNewObjects");
    name(GBInTo, "GBInTo");
    name(DescView, "DescView");
    name(pnUpdateObjects, "pnUpdateObjects");
    name(gbUpdate, "gbUpdate");
    name(ObjectLinkVarList, "ObjectLinkVarList");
    name(BtCheckObjectLink, "BtCheckObjectLink");
    name(RBOverwriteExisting, "RBOverwriteExisting");
    name(RBKeepExisting, "RBKeepExisting");
    name(GBFilt, "GBFilt");
    name(FltDesc, "FltDesc");
    name(REReduk, "REReduk");
    // Guarded() catches whatever a handler throws. The import relies on this, because
    // ImportNewObjects() reports a stopped run by throwing.
    connect(BTFiles, &QPushButton::clicked, this, Guarded(&TMethImportSon2Loc::BTFilesClick));
    connect(BTDir, &QPushButton::clicked, this, Guarded(&TMethImportSon2Loc::BTDirClick));
    connect(BtCheckObjectLink, &QPushButton::clicked, this,
            Guarded(&TMethImportSon2Loc::BtCheckObjectLinkClick));
    connect(ButtonOK, &QPushButton::clicked, this, Guarded(&TMethImportSon2Loc::ButtonOKClick));
    connect(DescView, &QListWidget::currentItemChanged, this, [this] { DescViewSelectItem(); });
    connect(FltDesc, &QListWidget::currentItemChanged, this, Guarded(&TMethImportSon2Loc::FltDescSelectItem));
    connect(ObjectLinkVarList, &QTreeWidget::itemSelectionChanged, this,
            [this] { ObjectLinkVarListSelectionChanged(); });
    // Filter preparation gets the base line question as a callback. The frame is read when the
    // question is asked, so the dialog appears over the window's current position; false means the
    // user cancelled.
    EditRostBaseLine = [this](double& Line) { return InputRostBaseline(Line, frameGeometry().center()); };
    resize(640, 460);
}

// Holds the texts that are the same in both modes; title, caption and help depend on the mode and
// are set in LayoutForMode().
void TMethImportSon2Loc::CreateHintsAndTags()
{
    LBWhat->setText(GetResString(2452));
    BTFiles->setText(GetResString(2189));
    BTDir->setText(GetResString(2190));
    LBAuswahl->setText(GetResStringColon(2453));
    GBInTo->setTitle(GetResString(2589));
    gbUpdate->setTitle(GetResString(4140));
    BtCheckObjectLink->setText(GetResString(4045));
    RBOverwriteExisting->setText(GetResString(4046));
    RBKeepExisting->setText(GetResString(4072));
    GBFilt->setTitle(GetResString(2581));
    LBReduk->setText(GetResString(2245));
    ButtonOK->setText(GetResString(1688));
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
    ObjectLinkVarList->setHeaderLabels({GetResString(6301), GetResString(6947)});
}

void TMethImportSon2Loc::InitMethodForm()
{
    FList.clear();
    Choose = 0;
    ImpDesc.clear();
    ImpFilt.clear();
    ObjectLinkFieldName.clear();
    // The same defaults that FltDescSelectItem() uses for filters other than ROSTSOND. They must
    // be in place before a file or folder is chosen.
    FFilter = GetResString(2206);
    FileMask = QStringLiteral("*.*");
    CreateHintsAndTags();
    ShowChoice();
}

void TMethImportSon2Loc::DoneMethodForm()
{
    FList.clear();
}

// Returns false when there is no node, no database or a node of another kind. An object query
// selects update mode; an objects or database node selects the creation of new objects.
bool TMethImportSon2Loc::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    CurrentDatabase = node ? node->GetDatabase() : nullptr;
    // Cleared first, so that a query from an earlier node can't survive a change to a node that
    // isn't a query.
    CurrentQuery = nullptr;
    if (!CurrentDatabase) return false;
    const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(*CurrentDatabase);
    const TYClass_ObjectTypes* list = types ? types->ObjectTypes() : nullptr;
    if (auto* query = dynamic_cast<TYOMDB_ObjectQuery*>(node)) {
        CurrentQuery = query;
        ImportDataSeqType = ImportDataSeq_UpdateObjects;
        // The text fields of the types' general data, each field once.
        ObjectLinkVarList->clear();
        QStringList seen;
        // A database without type definitions gives a null list; the condition then skips the loop
        // and the field list stays empty.
        for (int i = 0; list && i < list->Count(); ++i) {
            const TYClass_TableStructure* general =
                types->FindObjectTypeCoreStructure(list->ObjectType(i)->Descriptor(), 1, true);
            const TYClass_FieldDefs* fields = general ? general->GetFieldDefs() : nullptr;
            for (int f = 0; fields && f < fields->Count(); ++f) {
                const TYClass_FieldDef* field = fields->Field(f);
                // Several types may share a field. Names are compared without case, so "Name" and
                // "NAME" give one row, and the first type that has it supplies the long name
                // shown.
                if (!field->IsCharField() || seen.contains(field->Field_Name(), Qt::CaseInsensitive))
                    continue;
                seen << field->Field_Name();
                // Column 0 is for the reader, column 1 holds the field name that
                // ObjectLinkVarListSelectionChanged() takes as the link. The tree owns the item.
                new QTreeWidgetItem(ObjectLinkVarList, {field->Field_Long(), field->Field_Name()});
            }
        }
    } else if (dynamic_cast<TYOMDB_Objects*>(node) || dynamic_cast<TYOMDB_Database*>(node)) {
        ImportDataSeqType = ImportDataSeq_NewObjects;
        DescView->clear();
        for (int i = 0; list && i < list->Count(); ++i) {
            const TYClass_ObjectType* type = list->ObjectType(i);
            if (!type->CanCreate()) continue;
            auto* item = new QListWidgetItem(type->GetDisplayNameCLDefault(), DescView);
            // The descriptor travels with the item, because the import needs it and not the
            // display name; DescViewSelectItem() reads it from the same role.
            item->setData(Qt::UserRole, type->Descriptor());
        }
    } else {
        return false;
    }
    // Needs ImportDataSeqType, so it can't run before the node has been classified above.
    LayoutForMode();
    FltDesc->clear();
    if (const TYClass_DataSeqImportFiltersDefs* defs = QuarvoDataSeqImportFilters()) {
        const TYClass_DataSeqImportFilters* filters = defs->Filters();
        for (int i = 0; i < filters->Count(); ++i) {
            const TYClass_DataSeqImportFilter* f = filters->Filter(i);
            // Free filters are not offered. The others show as the display name followed by the
            // descriptor in brackets, for instance "Name [ROSTSOND]", with the descriptor stored
            // for FltDescSelectItem().
            if (!f || f->IsFreeFilter()) continue;
            auto* item = new QListWidgetItem(
                f->DisplayName() + QStringLiteral(" [") + f->Descriptor() + QLatin1Char(']'), FltDesc);
            item->setData(Qt::UserRole, f->Descriptor());
        }
    }
    ShowChoice();
    return true;
}

void TMethImportSon2Loc::LayoutForMode()
{
    const bool update = ImportDataSeqType == ImportDataSeq_UpdateObjects;
    setWindowTitle(GetResString(update ? 4035 : 2586));
    TracingCaption->setText(GetResString(update ? 4035 : 2587));
    LBHelp->setText(update ? GetResString(4073) + QLatin1Char(' ') + GetResString(4074) + QLatin1Char(' ') +
                                 GetResString(4075)
                           : GetResString(2588));
    pnUpdateObjects->setVisible(update);
    pnNewObjects->setVisible(!update);
}

// The single place that decides which buttons are usable. It must run after every change to
// Choose, ImpDesc, ImpFilt, ObjectLinkFieldName or the mode.
void TMethImportSon2Loc::ShowChoice()
{
    LBSelected->setText(ChosenFilesText());
    const bool chosen = Choose != 0;
    if (ImportDataSeqType == ImportDataSeq_UpdateObjects) {
        ButtonOK->setEnabled(chosen && !ObjectLinkFieldName.isEmpty() && !ImpFilt.isEmpty());
        // The check needs no filter, as UpdateObjects(true) runs without one. With files and a
        // link field but no filter chosen, the check is enabled while OK stays off.
        BtCheckObjectLink->setEnabled(chosen && !ObjectLinkFieldName.isEmpty());
    } else {
        ButtonOK->setEnabled(chosen && !ImpDesc.isEmpty() && !ImpFilt.isEmpty());
        BtCheckObjectLink->setEnabled(false);
    }
}

void TMethImportSon2Loc::BTFilesClick()
{
    ChooseFiles(FFilter, QStringLiteral("ImportDataSequences"));
}

// Lists the folder with the current FileMask and makes the result the choice. It is also called
// again when the filter changes the mask.
void TMethImportSon2Loc::ListFolder(const QString& Folder)
{
    const QStringList files = DataSeqImportFolderFiles(Folder, FileMask);
    AnDir = Folder;
    FList = files;
    // A folder without matching files counts as nothing chosen, which keeps OK disabled, though
    // AnDir still remembers the folder.
    Choose = files.isEmpty() ? 0 : 2;
    ShowChoice();
}

void TMethImportSon2Loc::BTDirClick()
{
    // The dialog works on a copy, so AnDir changes only when a folder was accepted.
    QString folder = AnDir;
    if (SelectFolder(GetResString(1658), folder, QStringLiteral("ImportDataSequences"))) ListFolder(folder);
}

void TMethImportSon2Loc::DescViewSelectItem()
{
    const QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? item->data(Qt::UserRole).toString() : QString();
    ShowChoice();
}

// An empty selection clears the link field, and with it both the check and OK in update mode.
void TMethImportSon2Loc::ObjectLinkVarListSelectionChanged()
{
    const QList<QTreeWidgetItem*> items = ObjectLinkVarList->selectedItems();
    ObjectLinkFieldName = items.isEmpty() ? QString() : items.first()->text(1);
    ShowChoice();
}

void TMethImportSon2Loc::FltDescSelectItem()
{
    const QListWidgetItem* item = FltDesc->currentItem();
    ImpFilt = item ? item->data(Qt::UserRole).toString() : QString();
    // ROSTSOND, in any case of letters, narrows the folder mask to *.PID and switches the file
    // dialog's filter; other filters take *.*.
    const bool rost = ImpFilt.compare(QLatin1String("ROSTSOND"), Qt::CaseInsensitive) == 0;
    FFilter = GetResString(rost ? 9091 : 2206);
    FileMask = rost ? QStringLiteral("*.PID") : QStringLiteral("*.*");
    const TYClass_DataSeqImportFiltersDefs* defs = QuarvoDataSeqImportFilters();
    const TYClass_DataSeqImportFilter* filter = defs ? defs->GetFilterByDescriptor(ImpFilt) : nullptr;
    // Each filter change replaces a reduction the user typed with the filter's own, or one derived
    // from 1 when the filter isn't found. The spin box keeps the result within 1 to 500.
    REReduk->setValue(DataSeqImportReduction(filter ? filter->Reduction() : 1));
    // Files listed from a folder depend on the mask and are listed anew; files picked one by one
    // stay as they are.
    if (Choose == 2) ListFolder(AnDir);
    ShowChoice();
}

// Looks up the chosen filter and prepares it with the reduction and the base line callback. Null
// means no filter was found or the preparation returned false, and both callers then leave without
// a message. The pointer comes from the filter collection and callers must not delete it.
TYClass_DataSeqImportFilter* TMethImportSon2Loc::GetImportFilter()
{
    TYClass_DataSeqImportFiltersDefs* defs = QuarvoDataSeqImportFilters();
    TYClass_DataSeqImportFilter* filter = defs ? defs->GetFilterByDescriptor(ImpFilt) : nullptr;
    if (!filter) return nullptr;
    return PrepareDataSeqImportFilter(*filter, REReduk->value(), EditRostBaseLine) ? filter : nullptr;
}

void TMethImportSon2Loc::ButtonOKClick()
{
    if (ImportDataSeqType == ImportDataSeq_UpdateObjects)
        UpdateObjects(false);
    else
        ImportNewObjects();
}

void TMethImportSon2Loc::BtCheckObjectLinkClick()
{
    UpdateObjects(true);
}

void TMethImportSon2Loc::ImportNewObjects()
{
    TYOM_Elementar* node = YOMClass();
    // The filter is checked last, through GetImportFilter(), because preparing it may put a
    // question to the user that would be pointless without a target or files.
    if (!node || !CurrentDatabase || Choose == 0 || ImpDesc.isEmpty()) return;
    TYClass_DataSeqImportFilter* filter = GetImportFilter();
    if (!filter) return;
    const TYClass_DatabaseProject* project = node->GetProjekt();
    // The run receives this query as the group for the new objects. It is named with the current
    // date and time before the run, as the error text below uses the name too.
    QuarvoPtr<TYClass_YQQuery> group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryResultType(yqqrt_loc);
    group->SetQueryExecuteType(yqqet_group);
    group->SetQueryName(GetResString(1597) + QLatin1Char(' ') +
                        QLocale().toString(QuarvoNow(), QLocale::ShortFormat));
    QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
        TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
    // What was imported reaches the tree also when a file stops the run, and
    // the user learns how many objects came in before the error.
    const auto addGroup = [&] {
        // Recorded even when it is 0, so LastImported doesn't keep the count of an earlier run.
        LastImported = run->Imported;
        // Without imported objects no group is added, which avoids an empty entry in the tree.
        if (run->Imported == 0) return;
        node->AddObjectsQuery(group.get());
        if (auto* objects = dynamic_cast<TYOMDB_Objects*>(node)) objects->CheckForNewLTP(ImpDesc);
    };
    try {
        run->ExecuteImportNewObjects(*CurrentDatabase, group.get(), *filter, ImpDesc,
                                     project ? project->GetProjectID() : QString(), FList);
    } catch (const EQuarvoError& error) {
        // Must come before the throw, otherwise the objects already imported would not appear in
        // the tree.
        addGroup();
        // With nothing imported the original error goes on unchanged. After 12 objects a new error
        // carries its message, a blank line and then the group's name with ": 12". In both cases
        // ImportDone() is skipped and the choice of files stays.
        if (run->Imported == 0) throw;
        throw EQuarvoError::CreateStr(error.Message() + QStringLiteral("\n\n") + group->QueryName() +
                                      QStringLiteral(": ") + QString::number(run->Imported));
    }
    addGroup();
    ImportDone(2586);
}

// Serves both the link check and the real update. CheckOnly passes a null filter to the run and
// shows the protocol; otherwise the filter carries the settings and the protocol isn't displayed.
void TMethImportSon2Loc::UpdateObjects(bool CheckOnly)
{
    // The update works on the query's objects, so a query that hasn't been executed ends the call
    // here, just like a missing database, file choice or link field.
    TYClass_YQQuery* query = CurrentQuery ? CurrentQuery->GetObjectQuery() : nullptr;
    if (!query || !query->IsExecuted() || !CurrentDatabase || Choose == 0 || ObjectLinkFieldName.isEmpty())
        return;
    TYClass_DataSeqImportFilter* filter = nullptr;
    if (!CheckOnly) {
        filter = GetImportFilter();
        if (!filter) return;
        // The run has no parameter for existing data; the choice of the radio buttons reaches it
        // through the filter and has to be set before the call.
        filter->ImportDataSeqMode =
            RBKeepExisting->isChecked() ? idsqm_KeepExisting : idsqm_OverwriteExisting;
    }
    QStringList protocol;
    QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
        TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
    run->ExecuteUpdateObjects(*CurrentDatabase, *query, ObjectLinkFieldName, protocol, filter, FList);
    LastImported = run->Imported;
    // Returns before ImportDone(), so the files stay chosen and OK can follow the check directly.
    // Without a display callback the check ends silently.
    if (CheckOnly) {
        if (QuarvoUIBridge().UIOnShowProtokoll)
            QuarvoUIBridge().UIOnShowProtokoll(protocol, GetResString(6634), GetResStringColon(6634));
        return;
    }
    ImportDone(4035);
}
