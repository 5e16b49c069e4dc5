// The general-data overview of an object query in the object data editor:
// one grid row per object of the query node's type, the row's tag pointing at
// the object loaded with its general data. Typed values go into that object,
// a posted row saves it, a new row is a new object of the node's project and
// a deleted row deletes its object through the location deletion dialog.
#include "ui/editors/object/QuarvoQueryOverview.h"
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The hook sits in a function-local static, built on the first call, so it can be installed at any
// point of program start. All editor windows share this one hook, and it is empty until
// SetLocationDeleteHook fills it.
TBAS_EDITOR::TBasLocationDeleter& LocationDeleter()
{
    static TBAS_EDITOR::TBasLocationDeleter hook;
    return hook;
}

// Gives null when there is no database, so callers test the result before they ask for an object
// type.
const TYClass_ObjectTypeDefinitions* DefinitionsOf(TYClass_Database* Database)
{
    return Database ? QuarvoCast<TYClass_ObjectTypeDefinitions>(Database->ObjectTypeDefinitions()) : nullptr;
}

// Holds the processing token while the overview creates, saves or deletes
// an object; only the outermost holder ends it.
class TBasProcessingScope {
public:
    // The same FToken goes to the begin and the end call, which is why it is a member. The
    // destructor also runs when a database call throws, so the processing state cannot stay on.
    // Copying is forbidden because a copy would end the same token a second time.
    TBasProcessingScope() { SetProcessingToken(true, FToken); }
    ~TBasProcessingScope() { SetProcessingToken(false, FToken); }
    TBasProcessingScope(const TBasProcessingScope&) = delete;
    TBasProcessingScope& operator=(const TBasProcessingScope&) = delete;

private:
    QString FToken;
};

// A field without validation options counts as editable, a missing field does not.
// OverviewAfterInsert uses this to decide whether a value in a new row may override the object's
// own.
bool FieldEditableInGrid(const TYClass_FieldDef* Field)
{
    const TYClass_FieldValidate* options = Field ? Field->ValidateOptions() : nullptr;
    return Field && !(options && options->ValidateFieldIsReadOnly());
}

}  // namespace

void TBAS_EDITOR::SetLocationDeleteHook(TBasLocationDeleter Hook)
{
    LocationDeleter() = std::move(Hook);
}

// While this is false, OverviewDeleteRecords refuses every deletion of a row.
bool TBAS_EDITOR::LocationDeleteHookInstalled()
{
    return static_cast<bool>(LocationDeleter());
}

// ---- Controls -----------------------------------------------------------------------------------

void TBAS_EDITOR::BuildOverviewControls()
{
    // The host of the overview grid takes the place of the edit area while
    // the overview is shown.
    PNGenDataGrid = new QWidget(ScrollWinComponentBorder);
    PNGenDataGrid->setObjectName(QStringLiteral("PNGenDataGrid"));
    auto* layout = new QVBoxLayout(PNGenDataGrid);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollWinComponentBorder->layout()->addWidget(PNGenDataGrid);
    PNGenDataGrid->hide();
    BASTBGENGRID = new QToolBar(FToolHost);
    BASTBGENGRID->setObjectName(QStringLiteral("BASTBGENGRID"));
    BASTBGENGRID->setFloatable(false);
    FToolHost->addToolBar(Qt::TopToolBarArea, BASTBGENGRID);
    // The controller lives as long as the toolbar, while grids come and go: CreateGenDataGrid
    // hands it the grid and FreeGenDataGrid takes it away again.
    FGenDataGridViewSettings = new TQuarvoCxViewSettingsController(BASTBGENGRID);
    FGenDataGridViewSettings->setObjectName(QStringLiteral("GenDataGridViewSettings"));
    BASTBGENGRID->addWidget(FGenDataGridViewSettings);
    BASTBGENGRID->hide();
    LBStartQuery = new QLabel(FEditContent);
    LBStartQuery->setObjectName(QStringLiteral("LBStartQuery"));
    // ShowQueryNodeData sets an HTML anchor as the text; as rich text it becomes a link that mouse
    // and keyboard can activate. The handler ignores the link target, so any activation starts the
    // query.
    LBStartQuery->setTextFormat(Qt::RichText);
    LBStartQuery->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(LBStartQuery, &QLabel::linkActivated, this, [this] { Event_StartObjectQueryClick(); });
    LBStartQuery->hide();
}

void TBAS_EDITOR::PlaceStartQueryLabel()
{
    // The test is isHidden, not isVisible: the label is also placed while its window has not been
    // shown yet and it was not hidden itself.
    if (!LBStartQuery || LBStartQuery->isHidden()) return;
    // The size is fitted to the current text first, since the centring depends on it: in an area
    // 400 wide, a label 100 wide lands at x = 150.
    LBStartQuery->adjustSize();
    const QSize area = FEditContent->size();
    LBStartQuery->move((area.width() - LBStartQuery->width()) / 2,
                       (area.height() - LBStartQuery->height()) / 2);
}

// ---- The node ---------------------------------------------------------------------------------

bool TBAS_EDITOR::PrepareQueryNode(TYOM_Elementar& Node, TYClass_Database& Database)
{
    // Each failed check ends here, with a message instead of an editor and false for the caller.
    // The node, database, type and page members are assigned only after the last check, so a
    // refusal leaves them as they were.
    auto refuse = [this](const QString& Text) {
        ShowNoObjectMessage(Text);
        SetControlStatus();
        return false;
    };
    if (Node.IsHiddenMethod(CWT_GeneralDataGrid)) return refuse(GetResString(2576));
    Node.DataEdit_Prepare();
    QuarvoPtr<TYClass_DataEditNodeInfo> info = TY_Quarvo::CreateRoot<TYClass_DataEditNodeInfo>();
    Node.DataEdit_GetNodeInfo(info.get(), ColNodeInvTypeFirst);
    // A query node that names no object type has nothing to build columns from and is refused.
    if (!info->NodeInvTypes() || info->NodeInvTypes()->Count() == 0) return refuse(GetResString(1438));
    const QString type = info->ObjectTypeDesc();
    const TYClass_ObjectTypeDefinitions* defs = DefinitionsOf(&Database);
    // Missing definitions and a type that does not allow the grid share one message. It shows the
    // localized type name if the type is found, otherwise the raw type description.
    if (!defs || !defs->GeneralDataGridAllowed(type)) {
        const TYClass_ObjectType* objectType = defs ? defs->FindObjectType(type) : nullptr;
        const QString name = objectType ? defs->ObjectTypeDisplayNameUILocalized(*objectType) : type;
        return refuse(GetResStringFmt(1440, {name}));
    }
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    // Without a mask registration no mask is looked up and the pointer becomes null, which the
    // next line turns into a refusal. The mask is needed later, as it decides the columns of the
    // grid.
    FSummaryGenDataMask = masks ? LoadPageMask(type, ymaskt_GeneralData, TMaskSelectionOptions()) : nullptr;
    if (!FSummaryGenDataMask) return refuse(GetResString(2679));
    FCurrentYOMClass = &Node;
    FDatabase = &Database;
    // A node without a project ID leaves the project null instead of asking the database for a
    // project with an empty ID.
    FDatabaseProject = Node.PRJ_ID().isEmpty() ? nullptr : Database.PROJECT_Needed(Node.PRJ_ID());
    FOverviewTypeDesc = type;
    FCurrentEditorType = GenDataGrid_Editor;
    if (QAction* a = Action(BasTag::EditorGenDataGrid)) a->setChecked(true);
    // Set last, once the type, mask and database are in place: the start link and
    // AssignStartParams take this value as permission to load.
    FValidYOMClass = validgc_ObjectQuery;
    return true;
}

void TBAS_EDITOR::ShowQueryNodeData()
{
    // The guard clears the start request on every way out, also when loading throws, so a request
    // counts for one display only.
    const auto done = qScopeGuard([this] { FStartFromQuery = false; });
    // With a start request the objects are loaded at once. Otherwise only the link is shown, and
    // nothing is loaded until Event_StartObjectQueryClick runs.
    if (FStartFromQuery) {
        LoadQueryObjects();
        ShowObjectData();
        return;
    }
    LabMessage->clear();
    LabMessage->hide();
    // The resource text is escaped because the label reads rich text; a "<" or "&" in it would
    // otherwise be taken as markup.
    LBStartQuery->setText(QStringLiteral("<a href=\"load\">") + GetResString(1454).toHtmlEscaped() +
                          QStringLiteral("</a>"));
    LBStartQuery->show();
    PlaceStartQueryLabel();
    SetControlStatus();
    RefreshTexts();
}

// Accepts only the string "BaseEditQuery"; other parameters have no effect. If the query node is
// already open, the overview appears right away. If not, the request is kept in FStartFromQuery
// until ShowQueryNodeData uses it up.
void TBAS_EDITOR::AssignStartParams(TY_Quarvo* Params)
{
    const auto* text = QuarvoCast<TYClass_String>(Params);
    if (!text || text->GetStringValue() != QLatin1String("BaseEditQuery")) return;
    if (ValidEditorType() != NoEditor) return;
    if (FValidYOMClass == validgc_ObjectQuery) {
        // A table that is already there is kept. Loading again would drop the row objects together
        // with values typed into them but not yet posted.
        if (!FSummaryGenDataTable) LoadQueryObjects();
        LBStartQuery->hide();
        ShowObjectData();
        return;
    }
    FStartFromQuery = true;
}

void TBAS_EDITOR::Event_StartObjectQueryClick()
{
    // The link does nothing while the editor is busy or when the node is no longer an object
    // query, so a late click cannot start a load on the wrong node.
    if (FValidYOMClass != validgc_ObjectQuery || IsBusy()) return;
    LBStartQuery->hide();
    LoadQueryObjects();
    ShowObjectData();
}

// ---- Loading ----------------------------------------------------------------------------------

void TBAS_EDITOR::DropQueryObjects()
{
    // A new row never posted takes its object with it, also when the window
    // or the node goes.
    if (FNewQuarvoObject) {
        // OverviewAfterDelete clears the mark and takes the object out of the cache before it
        // calls the database, so the steps below find a consistent state even if that call throws.
        try {
            OverviewAfterDelete();
        } catch (...) {
            // The database refused: the empty object stays, there is no one
            // to tell while the window goes.
            FNewQuarvoObject = nullptr;
        }
    }
    // The order follows who points at whom: the grid shows the table, the table's records point at
    // the objects, and the objects were loaded with the shared definitions. Each goes before what
    // it refers to.
    FreeGenDataGrid();
    FSummaryGenDataTable.reset();
    FNewQuarvoObject = nullptr;
    FQueryObjects.clear();
    FQueryObjectsDefinitions.reset();
    FQueryCount = FQueryCountLoaded = 0;
    FOverviewBalloon.clear();
}

void TBAS_EDITOR::LoadQueryObjects()
{
    // The old rows go first, even if nothing can be loaded afterwards. FSummaryGenDataTable is
    // then null, and ShowGenDataGridPage shows nothing.
    DropQueryObjects();
    const TYClass_ObjectTypeDefinitions* defs = DefinitionsOf(FDatabase);
    if (!FDatabase || !defs) return;
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->InitQuarvoClass<TYClass_TableStructure>(1);
    defs->GeneralDataBuildTableStructure(FOverviewTypeDesc, *table->GetTableStructure());
    TYOM_Elementar* node = FCurrentYOMClass.Get();
    // Only a node of the object query kind supplies a query. For another node no objects are
    // loaded, but the table with its columns is still installed.
    TYClass_YQQuery* query = node && node->NodeKind() == yomk_ObjectQuery ? node->GetObjectQuery() : nullptr;
    TQueryOverviewLoad load;
    if (query) {
        // A query that has already been executed is not prepared again; its existing result is
        // read.
        if (!query->IsExecuted()) node->DataEdit_Prepare();
        // The leading :: is required. Without it the name would find this method, which takes no
        // arguments, and the call would not compile.
        load = ::LoadQueryObjects(*FDatabase, *query, FOverviewTypeDesc);
    }
    FQueryCount = load.QueryCount;
    FQueryObjectsDefinitions = std::move(load.SharedDefinitions);
    // The window takes over ownership of the objects here; the rows built below only borrow them.
    FQueryObjects = std::move(load.Objects);
    FQueryCountLoaded = int(FQueryObjects.size());
    for (const QuarvoPtr<TYClass_QuarvoEditObject>& object : FQueryObjects) {
        TYClass_Record* record = table->AppendRecord();
        object->GENDATA_BuildRecord(*table, *record);
        // The tag is a plain pointer to an object owned by FQueryObjects. It stays valid when that
        // list grows, because only the owning pointers move, but it must be cleared before the
        // object is freed, as RemoveQueryObject does.
        record->QuarvoTag = object.get();
    }
    FSummaryGenDataTable = std::move(table);
    // Running short of memory is no failure of the load: the objects read up to then are already
    // in the table, and the user is only warned that the overview is incomplete.
    if (load.MemoryAbort)
        ShowMessageDlg(GetResString(1903) + QStringLiteral("\n\n") + GetResString(1920), GetResString(2110),
                       mtWarning);
    // After a cancelled load no hint about skipped objects appears, even if some were skipped.
    if (load.Skipped > 0 && !load.Cancelled) {
        const TYClass_ObjectType* objectType = defs->FindObjectType(FOverviewTypeDesc);
        FOverviewBalloon = QueryOverviewSkippedHint(
            load.Skipped, FQueryCount,
            objectType ? defs->ObjectTypeDisplayNameUILocalized(*objectType) : FOverviewTypeDesc);
        // The hint opens at the lower edge of the caption panel and closes by itself after 5000
        // milliseconds. FOverviewBalloon keeps the text until the next drop.
        QToolTip::showText(CaptionPanel->mapToGlobal(QPoint(20, CaptionPanel->height())), FOverviewBalloon,
                           CaptionPanel, QRect(), 5000);
    }
}

// ---- The page ---------------------------------------------------------------------------------

void TBAS_EDITOR::ShowGenDataGridPage()
{
    // Needs both the loaded table and the mask, and does nothing without them. The grid is created
    // on the first call and reused until FreeGenDataGrid, so coming back from another page keeps
    // its rows.
    if (!FSummaryGenDataTable || !FSummaryGenDataMask) return;
    if (!FGenDataGrid) CreateGenDataGrid();
    ShowGenDataGrid(true);
    LabMessage->clear();
}

void TBAS_EDITOR::CreateGenDataGrid()
{
    auto* grid = new TQuarvoCxGrid(PNGenDataGrid);
    grid->setObjectName(QStringLiteral("GenDataGrid"));
    if (BasEditorGridsEnlarged()) {
        QFont f = grid->font();
        f.setPointSize(9);
        grid->setFont(f);
    }
    grid->AlignClientMargins(3, 3, 3, 3);
    grid->SetUseLocalizeStrings(true);
    grid->SetShowQuarvoMenus(true);
    grid->SetAllowUserEditUnit(true);
    TYClass_Mask* mask = FSummaryGenDataMask;
    // Whatever mask name the grid asks for, it gets the mask chosen in PrepareQueryNode. The
    // lambda holds a plain pointer, so the mask has to outlive the grid.
    grid->TryLoadGridMask = [mask](const QString&) { return mask; };
    // The member is set before the events are connected and the view is filled, because the
    // handlers reach the focused row through it.
    FGenDataGrid = grid;
    ConnectGenDataGrid(*grid);
    PNGenDataGrid->layout()->addWidget(grid);
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    // The object type is part of the settings name, so the view settings of one type are not
    // applied to the columns of another.
    view->SetViewSettingsName(BasEditorRegistryKey + QStringLiteral("|ViewSettings|ObjectTable:") +
                              FOverviewTypeDesc);
    // The mask decides the columns: what it shows, in the table's order; the
    // fields it leaves out are read-only.
    TYClass_TableStructure* structure = FSummaryGenDataTable->GetTableStructure();
    // The options are prepared first: preparing them again would clear the
    // marks below.
    structure->PrepareValidationOptions();
    mask->PrepareGeneralDataGrid(structure);
    // The customer's fields are checked as they change, in the grid as in its masks.
    if (FDatabase && FDatabase->INFO_LocEditMELTO())
        structure->GetFieldDefs()->PrepareMELTOValidateImmediateChange();
    const TYClass_FieldDefs* fields = FSummaryGenDataTable->FieldDefs();
    // The list holds field indexes, not names. With the fields A, B, C and a mask that shows only
    // A and C it becomes 0, 2. It has to be complete before Initialize is called with the table.
    view->FieldList().clear();
    for (int i = 0; i < fields->Count(); ++i)
        if (mask->FindItem_Edit(fields->GetFieldName(i))) view->FieldList() << i;
    view->Initialize(FSummaryGenDataTable.get(), false);
    view->SetHeaderUnits(true);
    FGenDataGridViewSettings->SetQuarvoCxGrid(grid);
    grid->InitializeViewSettings();
}

void TBAS_EDITOR::FreeGenDataGrid()
{
    if (!FGenDataGrid) return;
    // The toolbar controller outlives the grid, so it lets go of it before the grid is deleted.
    FGenDataGridViewSettings->SetQuarvoCxGrid(nullptr);
    TQuarvoCxGrid* grid = FGenDataGrid;
    // The member is cleared before the views are released: a handler that runs during the teardown
    // then finds no grid and gets no focused object.
    FGenDataGrid = nullptr;
    grid->ReleaseViews();
    delete grid;
    PNGenDataGrid->hide();
    BASTBGENGRID->hide();
    SingleObjectEditArea->show();
}

// Grid and single-object area exclude each other, and the settings toolbar follows the grid.
// Without a grid nothing changes, so the edit area stays as it is.
void TBAS_EDITOR::ShowGenDataGrid(bool Visible)
{
    if (!FGenDataGrid) return;
    SingleObjectEditArea->setVisible(!Visible);
    PNGenDataGrid->setVisible(Visible);
    FGenDataGrid->setVisible(Visible);
    BASTBGENGRID->setVisible(Visible);
    // Data entry runs only while the grid is shown, edit mode is on and the window itself is
    // visible. In every other case it is ended, so hiding the grid also ends an entry in progress.
    if (Visible && FInEditMode && isVisible())
        FGenDataGrid->BeginDataEdit();
    else
        FGenDataGrid->EndDataEdit();
}

// Can be null, since either grid may not have been created yet.
TQuarvoCxGrid* TBAS_EDITOR::CurrentGrid() const
{
    return FCurrentEditorType == GenDataGrid_Editor ? FGenDataGrid : FObjectGrid;
}

// Switches in both directions between the overview and the pages of a single object. False means
// that the change was refused and the current page stays.
bool TBAS_EDITOR::ChangeOverviewPage(TObjectEditorType NewPage)
{
    if (FCurrentEditorType == GenDataGrid_Editor) {
        // Leaving: the focused row's object is opened on the new page.
        TYClass_QuarvoEditObject* object = FocusedOverviewObject();
        // A row without an object has nothing to open. A new row must be posted first, because
        // until then its object may still be deleted again.
        if (!object || object == FNewQuarvoObject) return false;
        // The object is opened by its IDs as the editor's own object, separate from the copy held
        // by the row. That is why the way back has to exchange the two.
        OpenEditObject(object->ProjectID(), object->ObjectID(), true);
        ShowGenDataGrid(false);
        // Asked only after the object is open, since the allowed pages depend on it. A page that
        // is not allowed falls back to the general data.
        FCurrentEditorType = EditorAllowed(NewPage) ? NewPage : ::GenData_Editor;
        RestoreEditorButton();
        ResetLayerButtons(true);
        ShowObjectData();
        return true;
    }
    // Entering: the edited object is saved first (asked).
    bool saved = false;
    if (FInEditMode && FQuarvoObject && !SaveEditObject(FQuarvoObject.get(), bso_AskFirst, saved))
        return false;
    if (FLastSaveFailed) return false;
    // The editors are released before the object they work on is moved into the cache or freed.
    ReleaseEditors();
    // The edited object takes the place of its row's object: the cached copy
    // would hold the general data from before the edit, and a later change
    // in the overview would store them again.
    if (FQuarvoObject && FGenDataGrid) {
        TYClass_Record* record = FGenDataGrid->FocusedQuarvoRecord();
        TYClass_QuarvoEditObject* old = RowObject(record);
        for (QuarvoPtr<TYClass_QuarvoEditObject>& cached : FQueryObjects)
            if (old && cached.get() == old && old->ProjectID() == FQuarvoObject->ProjectID() &&
                old->ObjectID() == FQuarvoObject->ObjectID()) {
                // The assignment frees the row's former object, so "old" and the record's tag
                // point at nothing from here on. The tag is renewed below, and the break keeps
                // "old" from being used again.
                cached = std::move(FQuarvoObject);
                cached->GENDATA_BuildRecord(*FSummaryGenDataTable, *record);
                record->QuarvoTag = cached.get();
                FGenDataGrid->DataChanged();
                break;
            }
    }
    FQuarvoObject.reset();
    FCurrentEditorType = GenDataGrid_Editor;
    if (FGenDataGrid)
        ShowGenDataGrid(true);
    else
        ShowObjectData();
    return true;
}

// ---- The grid's rows --------------------------------------------------------------------------

TYClass_QuarvoEditObject* TBAS_EDITOR::RowObject(const TYClass_Record* Record) const
{
    // Null for no record and for a row whose object was removed, so every caller has to check. The
    // pointer is borrowed from FQueryObjects and must not be freed.
    return Record ? QuarvoCast<TYClass_QuarvoEditObject>(Record->QuarvoTag) : nullptr;
}

TYClass_QuarvoEditObject* TBAS_EDITOR::FocusedOverviewObject() const
{
    return FGenDataGrid ? RowObject(FGenDataGrid->FocusedQuarvoRecord()) : nullptr;
}

void TBAS_EDITOR::ConnectGenDataGrid(TQuarvoCxGrid& Grid)
{
    Grid.SetShowDuplicateDialog(false);
    Grid.Events.YGrid_OnFocusedRecordChanged = [this](auto, auto, TYClass_Record* Record, int) {
        // The object behind the row is prepared as soon as the row gets the focus, before controls
        // and texts are refreshed for it.
        if (TYClass_QuarvoEditObject* object = RowObject(Record)) object->Edit_PrepareWOLT_DictionaryBPKART();
        SetControlStatus();
        RefreshTexts();
    };
    Grid.Events.YGrid_OnFocusedItemChanged = [this](auto, auto, auto, int) { RefreshTexts(); };
    Grid.Events.YGrid_OnFieldContentChanged = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                     int FieldIndex, TYClass_IDList* Calculated,
                                                     TYClass_IDList* Dictionary, QString& Message) {
        if (Table && Record && Calculated && Dictionary)
            OverviewFieldChanged(*Table, *Record, FieldIndex, *Calculated, *Dictionary, Message);
    };
    Grid.Events.YGrid_OnBeforeInsertRecord = [this](auto, auto, auto, bool& Allow) {
        Allow = OverviewBeforeInsert();
    };
    Grid.Events.YGrid_OnAfterInsertRecord = [this](auto, TYClass_Table* Table, TYClass_Record* Record, bool) {
        if (Table && Record) OverviewAfterInsert(*Table, *Record);
    };
    Grid.Events.YGrid_OnRecordValidate = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                const QList<int>& Fields, TTY_ValidInfo& Info) {
        TYClass_QuarvoEditObject* object = RowObject(Record);
        // A row without an object is not validated; Info stays as the grid passed it in.
        if (!object || !Table) return;
        auto ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
        for (int f : Fields)
            ids->AddID(f);
        object->Edit_ValidateRecordContent(*Table, *Record, *ids, Info);
    };
    Grid.Events.YGrid_OnDictionaryRestriction = [this](auto, auto, TYClass_Record* Record, int FieldIndex,
                                                       TDictionaryQueryRestriction& Restriction) {
        TYClass_QuarvoEditObject* object = RowObject(Record);
        return object && object->Edit_GetDictionaryRestriction(*Record, FieldIndex, QString(), Restriction);
    };
    Grid.Events.YGrid_OnCanEditCell = [this](auto, auto, TYClass_Record* Record, int FieldIndex,
                                             bool& Allow) {
        TYClass_QuarvoEditObject* object = RowObject(Record);
        if (!object) return;
        // The handler can only withdraw the permission and never grants it: a cell the grid has
        // already locked stays locked. One reason is enough, be it a read-only object, a refused
        // field or a read-only condition met by the record's values.
        if (IsObjectReadOnly(object) || !object->Edit_CanEditField(*Record, FieldIndex) ||
            object->RECORD_CalculateReadOnlyCondition(*Record) == rroyt_ReadOnlyConditionTrue)
            Allow = false;
    };
    Grid.Events.YGrid_OnRecordPost = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                            TQuarvoRecord_PostType Type) {
        if (Table && Record) OverviewRecordPost(*Table, *Record, Type == RecordPost_Insert);
    };
    Grid.Events.YGrid_OnDeleteRecords = [this](auto, auto) { return OverviewDeleteRecords(); };
    // Deletes the object of a new row that was dropped; without a pending new object the call does
    // nothing.
    Grid.Events.YGrid_OnAfterDeleteRecord = [this](auto, auto) { OverviewAfterDelete(); };
    Grid.Events.YGrid_OnGroupRowCreateObjectGroup = [this](auto, int GroupIndex, const QString& Caption) {
        Action_CreateObjectGroup(GroupIndex, Caption);
    };
}

void TBAS_EDITOR::OverviewFieldChanged(TYClass_Table& Table, TYClass_Record& Record, int FieldIndex,
                                       TYClass_IDList& Calculated, TYClass_IDList& Dictionary,
                                       QString& Message)
{
    TYClass_QuarvoEditObject* object = RowObject(&Record);
    if (!object || IsObjectReadOnly(object)) return;
    // The value is put into the object first, so that the follow-up below works with the new
    // content. Nothing is stored yet; that happens when the row is posted.
    if (const TYClass_FieldDef* field = Table.FieldDefs()->Field(FieldIndex))
        object->GENDATA_SetFieldContent(field->Field_Name(), Record.GetValue(FieldIndex), false, true);
    object->Edit_FieldContentChanged(Table, Record, FieldIndex, Calculated, Dictionary, Message);
}

// The object is created in the database before the grid has a row for it, and FNewQuarvoObject
// remembers it. OverviewAfterInsert then ties it to the row; a post keeps it, and dropping the row
// deletes it through OverviewAfterDelete.
bool TBAS_EDITOR::OverviewBeforeInsert()
{
    if (!NewObjectAllowed(true)) return false;
    TYOM_Elementar* node = FCurrentYOMClass.Get();
    QString project = node->PRJ_ID();
    TBasProcessingScope token;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    const qint32 id =
        access->OBJECT_New(*FDatabase, FOverviewTypeDesc, project, false, QString(), QString(), true);
    QuarvoPtr<TYClass_QuarvoEditObject> object = TYClass_QuarvoEditObject::Edit_Create(FDatabase);
    try {
        TLTO_TabSet general;
        general.set(1);
        access->OBJECT_LoadData(*FDatabase, *object, project, id, general, {},
                                ObjectLoadOption(oblopt_LockMeasurementPoints), QString());
    } catch (...) {
        // No half-made object stays behind.
        access->OBJECT_Delete(*FDatabase, project, id, 0);
        throw;
    }
    // The plain pointer is taken before the move, because "object" is empty afterwards.
    FNewQuarvoObject = object.get();
    FQueryObjects.push_back(std::move(object));
    return true;
}

void TBAS_EDITOR::OverviewAfterInsert(TYClass_Table& Table, TYClass_Record& Record)
{
    TYClass_QuarvoEditObject* object = FNewQuarvoObject;
    if (!object) return;
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->GetFieldName(i);
        const QString typed = Record.GetValue(i);
        // Merges both ways. A name "Pump" typed into the new row goes into the object, while an
        // empty note takes the object's content. For a read-only field the object wins even if the
        // row holds a value.
        if (FieldEditableInGrid(fields->Field(i)) && !typed.isEmpty())
            object->GENDATA_SetFieldContent(name, typed, false, true);
        else
            Record.SetValue(i, object->GENDATA_GetFieldContent(name));
    }
    // From here on the grid's events find the object through the row; before this the new row
    // counts as one without an object.
    Record.QuarvoTag = object;
}

void TBAS_EDITOR::OverviewRecordPost(TYClass_Table& Table, TYClass_Record& Record, bool Inserted)
{
    TYClass_QuarvoEditObject* object = RowObject(&Record);
    if (!object) return;
    if (!IsObjectReadOnly(object)) {
        TBasProcessingScope token;
        bool saved = false;
        SaveEditObject(object, bso_RereadGeneralData, saved);
        // The row is rebuilt only after a real save, so that it shows the general data as they
        // were reread and not as they were typed.
        if (saved) object->GENDATA_BuildRecord(Table, Record);
    }
    const bool wasNew = object == FNewQuarvoObject;
    // The post ends the new state: a later drop no longer deletes the object. The comparison above
    // has to come first, as it needs the mark. If saving throws, the mark stays set.
    FNewQuarvoObject = nullptr;
    if (Inserted || wasNew) AddToQueryResult(*object);
}

void TBAS_EDITOR::AddToQueryResult(TYClass_QuarvoEditObject& Object)
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(FCurrentYOMClass.Get());
    TYClass_YQQuery* query = node ? node->GetObjectQuery() : nullptr;
    if (!query || !query->QueryResult()) return;
    // Only a result that names every object of its kind or a group takes the
    // object; the result of a user's SQL query is what that query selects.
    const bool group = query->QueryExecuteType() == yqqet_group;
    // For example, a query for all objects executed as an SQL select takes the new object, while a
    // select of another query type returns unchanged two lines below.
    const bool byKind = query->QueryExecuteType() == yqqet_sqlselect &&
                        (query->QueryType() == yqyqt_AllObjects || query->QueryType() == yqyqt_LocTypes);
    if (!group && !byKind) return;
    TYClass_YQResultObjects* objects = query->QueryResult()->Objects();
    // An object already in the result is not added again, so neither the list nor FQueryCount
    // counts it twice.
    if (objects->FindLocationObject(Object.ProjectID(), Object.ObjectID())) return;
    TYClass_YQResultObject* result =
        objects->AddLocationObject(Object.ProjectID(), Object.ObjectID(), Object.GENDATA_GetLongName());
    // A tree entry is added only where the node already has children; a node without any gets none
    // here.
    if (node->Count() > 0) node->AddYOMDB_Object(query, result, true, false);
    ++FQueryCount;
    // A group stores its members: its definition is written again.
    if (group)
        if (auto* item = QuarvoCast<TYClass_PrjDefItem>(node->GetObjectPrjDef())) {
            QString pool;
            TYClass_PrjDefItems* items = node->GetObjectPrjDefs(pool);
            QUERY_HandleData(*FDatabase, tecmd_update, pool, items, item);
        }
}

void TBAS_EDITOR::RemoveQueryObject(TYClass_QuarvoEditObject* Object)
{
    if (!Object) return;
    // The rows stay in the table but lose their tag before the object is freed. The loop runs
    // through all records without stopping, so no second row can keep a pointer to it.
    if (FSummaryGenDataTable)
        for (int i = FSummaryGenDataTable->RecordCount() - 1; i >= 0; --i)
            if (FSummaryGenDataTable->FindRecord(i)->QuarvoTag == Object)
                FSummaryGenDataTable->FindRecord(i)->QuarvoTag = nullptr;
    std::erase_if(FQueryObjects,
                  [Object](const QuarvoPtr<TYClass_QuarvoEditObject>& p) { return p.get() == Object; });
}

bool TBAS_EDITOR::OverviewDeleteRecords()
{
    TYClass_Record* record = FGenDataGrid ? FGenDataGrid->FocusedQuarvoRecord() : nullptr;
    TYClass_QuarvoEditObject* object = RowObject(record);
    if (!object || !FDatabase) return false;
    const QString caption = QStringLiteral("Delete object");
    // Project and ID are copied because they are still needed below, after RemoveQueryObject has
    // freed the object.
    const QString project = object->ProjectID();
    const qint32 id = object->ObjectID();
    if (FDatabase->INFO_ObjectDataReadOnly() || FDatabase->PROJECT_IsReadOnly(project)) {
        ShowMessageDlg(QStringLiteral("Deleting objects in this project/database is not permitted!"), caption,
                       mtInformation);
        return false;
    }
    // An open window of either method blocks the deletion; the message names it by its title, and
    // nothing has been changed by then.
    if (TQuarvoMethodHandler* handler = QuarvoMethodHandler())
        for (TMethodIdent ident : {CWT_BuildLocGroup, CWT_ProjectAddObj})
            if (TQuarvoMethodForm* open = handler->Methods().FindMethodForm(ident)) {
                ShowMessageDlg(QStringLiteral("Please first close the method '%1' to delete objects here.")
                                   .arg(open->windowTitle()),
                               caption, mtInformation);
                return false;
            }
    // Without the location deletion dialog no object is deleted here.
    if (!LocationDeleter() || !LocationDeleter()(*FDatabase, object->GENDATA_GetLongName(), project, id))
        return false;
    // The record is found by its address, as its index is not known here. The break is needed
    // because the deletion shifts the following records.
    for (int i = 0; i < FSummaryGenDataTable->RecordCount(); ++i)
        if (FSummaryGenDataTable->FindRecord(i) == record) {
            FSummaryGenDataTable->DeleteRecord(i);
            break;
        }
    // The row went first, the object follows: at no time does the table show a row that points at
    // a freed object.
    RemoveQueryObject(object);
    TYOM_Elementar* node = FCurrentYOMClass.Get();
    if (auto* dbNode = node ? dynamic_cast<TYOMDB_Database*>(node->GetDataBaseKnoten()) : nullptr)
        dbNode->ObjectWasDeleted(project, id);
    // The node may have gone with the object's tree nodes; the query is the window's.
    if (TYClass_YQQuery* query = node ? node->GetObjectQuery() : nullptr; query && query->QueryResult())
        if (const int index = query->QueryResult()->Objects()->FindLocationIndex(project, id); index >= 0)
            query->QueryResult()->Objects()->RemoveAt(index);
    SetControlStatus();
    RefreshTexts();
    return true;
}

void TBAS_EDITOR::OverviewAfterDelete()
{
    // A new row dropped before its post (Esc, or deleted): its object goes
    // from the database again.
    TYClass_QuarvoEditObject* object = FNewQuarvoObject;
    if (!object || !FDatabase) return;
    // Cleared before anything else, so a second call ends at the check above and the member never
    // points at the object freed below.
    FNewQuarvoObject = nullptr;
    const QString project = object->ProjectID();
    const qint32 id = object->ObjectID();
    RemoveQueryObject(object);
    TBasProcessingScope token;
    // The memory copy is already gone at this point. If the database refuses, the exception goes
    // to the caller; DropQueryObjects is the one that catches it.
    TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_Delete(*FDatabase, project, id, 0);
}

bool TBAS_EDITOR::OverviewCancelEdit()
{
    // False means that editing goes on: there is no grid to cancel, or the user did not answer
    // Yes. Unmodified rows are cancelled without a question, and No is the preselected answer.
    if (!FGenDataGrid) return false;
    if (FGenDataGrid->State_EditModified() &&
        AskMessageDlg(QStringLiteral("All changes in the current data record will be lost! Do you want to "
                                     "continue?"),
                      GetResString(2136), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return false;
    // The grid gives up its changes before edit mode is left.
    FGenDataGrid->CancelDataEdit(false);
    SetEditMode(false);
    return true;
}
