/*
 * Lets the user view and edit the object chosen in the tree, one page at a time, in a mask, a
 * grid, a layer text or a class panel. A new node goes through PrepareNode, which checks it and
 * notes its database and project, and then ShowNodeData, which loads the object and builds the
 * page. Typed values are first posted from the page editor into the object's working tables, and
 * SaveEditObject then writes those tables to the database. Page editors show data that belongs to
 * FQuarvoObject, so they are released before the object is replaced. FInEditMode and the current
 * page type steer nearly every step.
 */
#include "ui/editors/object/TBAS_EDITOR.h"

#include "ui/editors/QuarvoEditorSettings.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR_Settings.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/users/TYClass_UserRights.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/Dlg_BaseEdit_SelectInputmask.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOM_Elementar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// The provider sits in a function-local static, made at the first call and shared by all forms. It
// is empty until SetInstalledGeotechVersion is called, so it must be tested before it is called.
std::function<QString()>& InstalledGeotechVersion()
{
    static std::function<QString()> provider;
    return provider;
}

// Without a configuration saving goes on without a question, the opposite default to the check of
// the last layer below, which is then off.
bool AutoSaveConfigured()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return !config || config->ConfigDatabase()->AutoSave();
}

bool LastLayerCheckConfigured()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigDatabase()->CheckLastLayerDepth();
}

// Gives null for a null node as well as for a node of another class, so callers need just one
// test.
TYOMDB_Object* AsObjectNode(TYOM_Elementar* Node)
{
    return dynamic_cast<TYOMDB_Object*>(Node);
}

}  // namespace

// Builds the controls only. Data access and stored settings wait for InitMethodForm.
TBAS_EDITOR::TBAS_EDITOR(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("BAS_EDITOR"));
    BuildControls();
}

TBAS_EDITOR::~TBAS_EDITOR()
{
    // Taken out first, so that no application event reaches the filter while the editors and
    // objects below are going away.
    if (FKeyFilterInstalled) qApp->removeEventFilter(this);
    // The page editors go before the object they show.
    DropDefaultGeneralData();
    ReleaseEditors();
    DropQueryObjects();
    FQuarvoObject.reset();
}

void TBAS_EDITOR::SetInstalledGeotechVersion(std::function<QString()> Provider)
{
    InstalledGeotechVersion() = std::move(Provider);
}

// Compares the parts as numbers, so "1.10" is newer than "1.9". A missing part counts as 0, which
// makes "2.1" and "2.1.0" equal, and so does a part that is no number. When either version is
// empty the answer is false and nothing gets locked.
bool TBAS_EDITOR::ConfigVersionNewer(const QString& Recorded, const QString& Installed)
{
    if (Recorded.trimmed().isEmpty() || Installed.trimmed().isEmpty()) return false;
    const QStringList a = Recorded.trimmed().split(QLatin1Char('.'));
    const QStringList b = Installed.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? a[i].toInt() : 0;
        const int y = i < b.size() ? b[i].toInt() : 0;
        if (x != y) return x > y;
    }
    return false;
}

// While this is true SaveData returns false, and starting, ending or cancelling an edit does
// nothing.
bool TBAS_EDITOR::IsBusy() const
{
    return YActionActive();
}

// ---- Set-up and clean-up ------------------------------------------------------------------

void TBAS_EDITOR::InitMethodForm()
{
    // Data access and its object cache live from here to DoneMethodForm, which drops them last.
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    FDBData_Object->InitQuarvoObjectsCache();
    FQuarvoObject.reset();
    FDefaultQuarvoObject.reset();
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    // -1 stands for no version or layer chosen yet. PrepareNode resets the versions for each node,
    // and ResetLayerButtons resets the layer ID.
    FLayers_CurrentVersion = FLayers_CurrentLayerID = FPumping_CurrentVersion = FWell_CurrentVersion = -1;
    FWell_DetailEditorType = 0;
    FSettings = ReadBasEditorSettings();
    // The current switch is passed as the default, so without a stored value it stays as it is.
    SetQuarvoSpellCheckSwitch(ReadBasEditorBool(QStringLiteral("SpellChecker"), QuarvoSpellCheckSwitch()));
    SetQuarvoSpellCheckWordSwitch(
        ReadBasEditorBool(QStringLiteral("SpellCheckerWord"), QuarvoSpellCheckWordSwitch()));
    FLayers_TextEdit = FSettings.FullTextEditor;
    // The layer text editor and the font dialog share this value. DoneMethodForm stores it from
    // here and not from FSettings, which would miss a later choice.
    BasLayerTextFont() = {FSettings.FontName, FSettings.FontSize, FSettings.FontBold};
    if (!FSettings.Last1NTable.isEmpty())
        TYClass_InputMaskRegistration::LastUsed1ToManyTable = FSettings.Last1NTable;
    LabMessage->clear();
    FCurrentEditorType = ::GenData_Editor;
    if (QAction* a = Action(BasTag::EditorGenData)) a->setChecked(true);
    // The stored switches are shown, not written back.
    for (auto [tag, down] : {std::pair{BasTag::PrevGraph, FSettings.GraphicPreview},
                             std::pair{BasTag::PrevMap, FSettings.MapPreview}})
        if (QAction* a = Action(tag)) {
            const QSignalBlocker block(a);
            a->setChecked(down);
        }
    // Only the heights are stored. The widths are left as they are.
    PNLayerPreview->resize(PNLayerPreview->width(), FSettings.TextPreviewHeight);
    PNMapPreview->resize(PNMapPreview->width(), FSettings.MapPreviewHeight);
    if (TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration()) {
        // No input categories are kept per object type yet: every mask of a
        // type qualifies.
        masks->OnGetInputCategory = [](QString& Name, QString& Code) {
            Name.clear();
            Code.clear();
        };
        // Both callbacks sit on the shared mask registration and outlast this form unless
        // DoneMethodForm clears them.
        masks->OnSelectInputMask = ExecuteDlgSelectInputMask;
    }
    // Toolbar positions of this program's own format; old positions cannot be read.
    const QByteArray state =
        QByteArray::fromBase64(RegReadString(QStringLiteral("Toolbars"), QStringLiteral("BAS_EDITOR"),
                                             QStringLiteral("State"), QString())
                                   .toLatin1());
    // Without a stored state the toolbars keep the places they were built with.
    if (!state.isEmpty()) FToolHost->restoreState(state);
}

void TBAS_EDITOR::DoneMethodForm()
{
    if (TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration()) {
        masks->OnGetInputCategory = nullptr;
        masks->OnSelectInputMask = nullptr;
    }
    // saveState records which bars are visible. The bars that depend on the page are hidden first,
    // so that the next start does not bring back those of the last page shown.
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        if (FToolbars[t]) FToolbars[t]->hide();
    if (BASTBGRID) BASTBGRID->hide();
    if (BASTBGENGRID) BASTBGENGRID->hide();
    RegWriteString(QStringLiteral("Toolbars"), QStringLiteral("BAS_EDITOR"), QStringLiteral("State"),
                   QString::fromLatin1(FToolHost->saveState().toBase64()));
    // What is to be kept is read from the controls and shared values before the editors and the
    // object go.
    FSettings.FullTextEditor = FLayers_TextEdit;
    FSettings.TextPreviewHeight = PNLayerPreview->height();
    FSettings.MapPreviewHeight = PNMapPreview->height();
    FSettings.FontName = BasLayerTextFont().Name;
    FSettings.FontSize = BasLayerTextFont().Size;
    FSettings.FontBold = BasLayerTextFont().Bold;
    FSettings.Last1NTable = TYClass_InputMaskRegistration::LastUsed1ToManyTable;
    WriteBasEditorSettings(FSettings);
    DropDefaultGeneralData();
    // Editors, query objects, the edited object and finally the data access go in this order, each
    // before what it works on.
    ReleaseEditors();
    DropQueryObjects();
    FQuarvoObject.reset();
    FDBData_Object.reset();
}

qint32 TBAS_EDITOR::GetHelpID() const
{
    // An object of this kind has a help page of its own, whatever page of the editor is shown.
    if (FQuarvoObject && FQuarvoObject->IsSEP3()) return 2099;
    switch (FCurrentEditorType) {
    case GenDataGrid_Editor:
    case ::GenData_Editor: return 145;
    case Layer_Editor: return 337;
    case Sample_Editor: return 147;
    case Well_Editor: return 148;
    case DataSeq_Editor: return 412;
    default: return 144;
    }
}

// Holds back repainting of both grids while the texts change. AfterLanguageChanged ends the update
// on the same two members, so neither grid may be replaced in between.
void TBAS_EDITOR::BeforeLanguageChanged()
{
    for (TQuarvoCxGrid* grid : {FObjectGrid, FGenDataGrid})
        if (grid) grid->BeginUpdate();
}

void TBAS_EDITOR::AfterLanguageChanged()
{
    for (TQuarvoCxGrid* grid : {FObjectGrid, FGenDataGrid})
        if (grid) grid->EndUpdate();
}

void TBAS_EDITOR::LanguageChanged()
{
    TQuarvoMethodForm::LanguageChanged();
    // A text in the label means the "no object" message is showing. An empty label must stay
    // empty, or the message would appear over a loaded object.
    if (!LabMessage->text().isEmpty()) LabMessage->setText(GetResString(2576));
    if (FObjectGrid) FObjectGrid->LanguageChanged();
    if (FObjectGridViewSettings) FObjectGridViewSettings->LanguageChanged();
    if (FGenDataGrid) FGenDataGrid->LanguageChanged();
    if (FGenDataGridViewSettings) FGenDataGridViewSettings->LanguageChanged();
    if (FMaskEditor) FMaskEditor->LanguageChanged();
    if (FClassEditor) FClassEditor->FrameHandler()->LanguageChanged();
    CreateHintsAndTags();
    RefreshTexts();
}

// ---- Nodes ----------------------------------------------------------------------------------

void TBAS_EDITOR::UnitSystemChanged()
{
    if (ValidEditorType() == GenDataGrid_Editor) {
        // The overview grid is built anew in the new units.
        YOMEvent_PostDataEdit();
        FreeGenDataGrid();
        ShowObjectData();
        return;
    }
    if (!FQuarvoObject || ValidEditorType() == NoEditor) return;
    // Posted before the editors are rebuilt, because a value still being typed exists only in the
    // editor.
    YOMEvent_PostDataEdit();
    RebuildEditors();
}

void TBAS_EDITOR::Event_SyntaxPopup()
{
    // The switches belong to the whole program and may have been changed elsewhere, so the menu
    // reads them each time it opens.
    CmdErrorUnderline->setChecked(QuarvoSpellCheckSwitch());
    CmdErrorChar->setChecked(QuarvoSpellCheckWordSwitch());
}

void TBAS_EDITOR::CmdErrorUnderlineClick()
{
    SetQuarvoSpellCheckSwitch(!QuarvoSpellCheckSwitch());
    // Written at once and under its own name, as DoneMethodForm stores only FSettings and the
    // switch is not taken from there.
    WriteBasEditorBool(QStringLiteral("SpellChecker"), QuarvoSpellCheckSwitch());
    SpellCheckChanged();
}

void TBAS_EDITOR::CmdErrorCharClick()
{
    SetQuarvoSpellCheckWordSwitch(!QuarvoSpellCheckWordSwitch());
    WriteBasEditorBool(QStringLiteral("SpellCheckerWord"), QuarvoSpellCheckWordSwitch());
    SpellCheckChanged();
}

// Tells the editors that exist at the moment. The others are null, since a page builds only what
// it needs.
void TBAS_EDITOR::SpellCheckChanged()
{
    if (FMaskEditor) FMaskEditor->SpellCheckChanged();
    if (FObjectGrid) FObjectGrid->SpellCheckChanged();
    if (FGenDataGrid) FGenDataGrid->SpellCheckChanged();
}

void TBAS_EDITOR::ShowNoObjectMessage(const QString& Text)
{
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        FToolbars[t]->hide();
    BASTBGRID->hide();
    LabMessage->setText(Text);
    LabMessage->show();
    // Called last, when the label has its text and is visible, so that the layout can take it into
    // account.
    Event_SingleObjectEditAreaResize();
}

// Clears everything that belongs to the node before, then checks the new one. True means that
// ShowNodeData has something to show. In the cases where it returns false here, the "no object"
// message is already up and database, project and node are still null.
bool TBAS_EDITOR::PrepareNode()
{
    DropDefaultGeneralData();
    LBStartQuery->hide();
    LabMessage->clear();
    // Set before ClearMethod, which lets waiting events run: their handlers must not find the old
    // node still marked as valid.
    FValidYOMClass = validgc_NoValidClass;
    ClearMethod();
    DropQueryObjects();
    FOverviewTypeDesc.clear();
    FLayers_CurrentVersion = FPumping_CurrentVersion = FWell_CurrentVersion = -1;
    FBrowseVersion = -1;
    FWell_PiezometerINVID.clear();
    FQuarvoObject.reset();
    FCurrentYOMClass = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    TYOM_Elementar* node = YOMClass();
    const TYOMNodeKind kind = node ? node->NodeKind() : yomk_Other;
    TYClass_Database* database = node ? node->GetDatabase() : nullptr;
    // The database's user rights on the masks: without context, then in the
    // context of the node's query or group.
    if (TYClass_InputMaskRegistration* masks = database ? QuarvoInputMaskRegistration() : nullptr) {
        masks->SetUserRights(database->UserRights(), QString());
        masks->SetUserRights(database->UserRights(),
                             (node->ParentIsGroup() ? QStringLiteral("Group=") : QStringLiteral("Query=")) +
                                 node->GetQueryName());
    }
    // An object-query node opens on the general-data overview of its objects.
    if (kind == yomk_ObjectQuery && database) return PrepareQueryNode(*node, *database);
    // Only objects and measuring points can be opened, and only with a database. Any other kind of
    // node gets the message.
    if ((kind != yomk_Object && kind != yomk_MesPoint) || !database) {
        ShowNoObjectMessage(GetResString(2576));
        SetControlStatus();
        return false;
    }
    TYClass_DatabaseProject* project = database->PROJECT_Needed(node->PRJ_ID());
    if (!project) {
        ShowNoObjectMessage(GetResString(2576));
        SetControlStatus();
        return false;
    }
    // These members are filled together and only after every check has passed, so code that finds
    // a project can count on the database and the node as well.
    FCurrentYOMClass = node;
    FDatabase = database;
    FDatabaseProject = project;
    FValidYOMClass = validgc_SingleObject;
    return true;
}

void TBAS_EDITOR::ShowNodeData()
{
    try {
        if (FValidYOMClass == validgc_SingleObject) {
            TYOM_Elementar* node = FCurrentYOMClass.Get();
            // The tree may have dropped the node since PrepareNode. The guarded pointer is then
            // null, and the error takes the same way out as a failed load.
            if (!node) throw EQuarvoError::CreateRes(2576);
            OpenEditObject(node->PRJ_ID(), node->LOC_ID(), false);
            ShowObjectData();
        } else if (FValidYOMClass == validgc_ObjectQuery) {
            ShowQueryNodeData();
        }
    } catch (...) {
        // After a failure the form must not show half a page. The node is marked invalid, the
        // editors go before the object, the message is put up, and the error is passed on to the
        // caller.
        FValidYOMClass = validgc_NoValidClass;
        ReleaseEditors();
        DropQueryObjects();
        FQuarvoObject.reset();
        ShowNoObjectMessage(GetResString(2576));
        SetControlStatus();
        RefreshTexts();
        throw;
    }
}

void TBAS_EDITOR::ClearMethod()
{
    ReleaseEditors();
    FreeGenDataGrid();
    // Waiting events are delivered here and may call back into this form, so code that calls
    // ClearMethod must not count on other state staying unchanged across it.
    QCoreApplication::processEvents();
    TQuarvoMethodForm::ClearMethod();
}

void TBAS_EDITOR::YOMEvent_RemoveObject()
{
    ReleaseEditors();
    // The object goes after its editors, and the cache is emptied so that a later load does not
    // find the removed object there. ClearMethod calls ReleaseEditors a second time, which
    // therefore has to cope with having nothing left to release.
    FQuarvoObject.reset();
    if (FDBData_Object && FDBData_Object->ObjectsCache()) FDBData_Object->ObjectsCache()->ClearCache();
    ClearMethod();
    TQuarvoMethodForm::YOMEvent_RemoveObject();
}

void TBAS_EDITOR::HandleObjDataChange(TMethodIdent SenderType)
{
    if (!FCurrentYOMClass.Get() || !FDatabaseProject || !FQuarvoObject) return;
    // After these two senders the node is loaded again as a whole. The senders below only lead to
    // a new marking of the locked measuring points.
    if (SenderType == CWT_CalcSyn || SenderType == CWT_ImportGeneralData) {
        ReloadNode();
        return;
    }
    // Measurements and documents decide which measuring points are locked;
    // a measurement editor still editing reports again when it is done.
    bool remark = SenderType == CWT_ADCManager || SenderType == CWT_ImportMeasurementData;
    if (SenderType == CWT_MESEditor) {
        TQuarvoMethodHandler* handler = QuarvoMethodHandler();
        TQuarvoMethodForm* measurements =
            handler ? handler->Methods().FindMethodForm(CWT_MESEditor) : nullptr;
        // A measurement form that does not exist counts as finished, so the points are marked then
        // too.
        remark = !measurements || !measurements->IsInEditMode();
    }
    if (remark && FDatabase && FDBData_Object)
        FDBData_Object->OBJECT_MarkLockedINV(*FDatabase, *FQuarvoObject, lim_OnRuntime);
}

// ---- Loading ----------------------------------------------------------------------------------

void TBAS_EDITOR::LoadEditObject(const QString& ProjectID, qint32 ObjectID)
{
    FQuarvoObject.reset();
    // A new object's working tables hold no well version yet.
    FWell_LoadedVersion = -1;
    QuarvoPtr<TYClass_QuarvoEditObject> object = TYClass_QuarvoEditObject::Edit_Create(FDatabase);
    // Set before the load so that messages raised while the data are read also reach the user.
    object->Runtime.OnParserMessage = [](TYClass_QuarvoObject*, const QString& Text) {
        ShowMessageDlg(Text, GetResString(3189), mtInformation);
    };
    // The data sequences are loaded by their page when it is shown.
    TLTO_TabSet skip;
    // The same table number that CurrentTableHasOption uses for the page of the data sequences.
    skip.set(11);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *object, ProjectID, ObjectID, TLTO_TabSet(), skip,
                                    ObjectLoadOption(oblopt_LockMeasurementPoints), QString());
    // Handed over only after the load has succeeded. When it throws, FQuarvoObject stays empty and
    // not half filled.
    FQuarvoObject = std::move(object);
}

// Loads the object, decides whether it may be edited and settles which page and layer table to
// show. It builds no page: the caller goes on with ShowObjectData. KeepPage leaves the current
// page as it is, which a reload of the same object wants.
void TBAS_EDITOR::OpenEditObject(const QString& ProjectID, qint32 ObjectID, bool KeepPage)
{
    LoadEditObject(ProjectID, ObjectID);
    if (IsObjectReadOnly(FQuarvoObject.get())) SetEditMode(false);
    QString installed;
    if (InstalledGeotechVersion()) installed = InstalledGeotechVersion()();
    // A recorded 3.2 against an installed 3.1 locks the object. Without a provider the installed
    // version is empty and the comparison gives false.
    FInvalidMorvelConfigFile =
        ConfigVersionNewer(FQuarvoObject->GENDATA_GetFieldContent(QStringLiteral("MORVELVER")), installed);
    // A ground description whose boreholes name a standard their installed
    // configuration does not have was made with another configuration.
    FInvalidUGLConfigFile = false;
    for (TYClass_Table* table : FQuarvoObject->ObjectDataTables())
        if (auto* ground =
                table ? QuarvoCast<TYClass_UGL_ObjectGroundDescription>(table->GetTableClassData()) : nullptr;
            ground && ground->InvalidConfigFile())
            FInvalidUGLConfigFile = true;
    if (FInvalidUGLConfigFile) SetEditMode(false);
    // A ground mass whose configuration lacks what its units need (the
    // bottom-depth definition) could not prepare them: it is only shown, with
    // the reason, so that no unit is stored without its bottom.
    FIncompleteMorvelConfig.clear();
    for (TYClass_Table* table : FQuarvoObject->ObjectDataTables())
        if (auto* mass = table ? QuarvoCast<TYClass_MorvelO_GroundMass>(table->GetTableClassData()) : nullptr;
            mass && mass->ConfigurationIncomplete())
            FIncompleteMorvelConfig = mass->PrepareError();
    // Uses the flag of the newer configuration as well, so that IsObjectReadOnly and ApplyEditMode
    // block editing without a test of their own. The stored text keeps the reason.
    if (!FIncompleteMorvelConfig.isEmpty()) FInvalidMorvelConfigFile = true;
    if (FInvalidMorvelConfigFile) SetEditMode(false);
    // The overview grid does not suit a single object, and a page the object type does not allow
    // cannot be shown. Both fall back to the general data.
    if (!KeepPage && (FCurrentEditorType == GenDataGrid_Editor || !EditorAllowed(FCurrentEditorType))) {
        FCurrentEditorType = ::GenData_Editor;
        if (QAction* a = Action(BasTag::EditorGenData)) a->setChecked(true);
    }
    const QString before = TYClass_InputMaskRegistration::LastUsedLayerTable;
    const QString layers = FQuarvoObject->LAYERS_FindTableDesc(before);
    // The table used last may not exist for this object type, so the name the object itself gives
    // takes its place, and that can be empty.
    TYClass_InputMaskRegistration::LastUsedLayerTable = layers;
    // A table the text cannot show (a "/" in a value, a read-only field...)
    // goes back to its mask.
    if (layers.isEmpty() || FQuarvoObject->LAYERS_CanUseFullEditor(layers) != 0) FLayers_TextEdit = false;
    // The names are compared without regard to case. Going from "LAY" to "S3SCHDAT" counts as a
    // change and brings back the title data, while "lay" and "LAY" are the same table.
    ResetLayerButtons(before.compare(layers, Qt::CaseInsensitive) != 0);
}

// The title data are chosen again only when the layer table has changed. The other two buttons and
// the layer ID are reset for each object.
void TBAS_EDITOR::ResetLayerButtons(bool TableChanged)
{
    if (TableChanged)
        if (QAction* a = Action(BasTag::SVZTIT)) a->setChecked(true);
    if (QAction* a = Action(BasTag::HNMTIT)) a->setChecked(true);
    if (QAction* a = Action(BasTag::SVZMain)) a->setChecked(true);
    FLayers_CurrentLayerID = -1;
}

void TBAS_EDITOR::ReloadEditObject()
{
    if (!FQuarvoObject) return;
    // Project and ID are copied out because the object that holds them is dropped before it is
    // loaded again.
    const QString project = FQuarvoObject->ProjectID();
    const qint32 id = FQuarvoObject->ObjectID();
    ReleaseEditors();
    FQuarvoObject.reset();
    OpenEditObject(project, id, true);
    // OpenEditObject finds the same table as before and leaves the title button alone. After a
    // reload the title data should come first all the same.
    ResetLayerButtons(true);
    ShowObjectData();
}

void TBAS_EDITOR::ReloadNode()
{
    // Goes through the whole node again, with database, rights and project, where ReloadEditObject
    // reads only the object.
    ClearMethod();
    if (PrepareNode()) ShowNodeData();
    SetControlStatus();
}

// One lock is enough: the object's own two, an unfit configuration, or a read-only database or
// project. Without an object the answer is false, so callers have to check for a valid page
// themselves.
bool TBAS_EDITOR::IsObjectReadOnly(const TYClass_QuarvoEditObject* Object) const
{
    if (!Object) return false;
    return Object->GENDATA_ObjectReadOnly() || Object->ObjectReadOnly() || FInvalidMorvelConfigFile ||
           FInvalidUGLConfigFile ||
           (FDatabase &&
            (FDatabase->INFO_ObjectDataReadOnly() || FDatabase->PROJECT_IsReadOnly(Object->ProjectID())));
}

QString TBAS_EDITOR::ObjectTypeDescriptor() const
{
    // With no object loaded, the type noted for the overview takes its place, so that checks by
    // type work there too.
    return FQuarvoObject ? FQuarvoObject->ObjectDescriptor() : FOverviewTypeDesc;
}

bool TBAS_EDITOR::EditorAllowed(TObjectEditorType Page) const
{
    if (!FDatabase || !FQuarvoObject) return false;
    return FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_AllowEditor(ObjectTypeDescriptor(), Page);
}

// Finds the table behind the current page and tests one bit of its options. Callers treat bit 4 as
// "not editable here". A page without a table gives false. Some pages have a table with a fixed
// number, the others use the one last chosen for their kind.
bool TBAS_EDITOR::CurrentTableHasOption(int Bit) const
{
    if (!FQuarvoObject) return false;
    const TYClass_TableStructure* structure = nullptr;
    switch (FCurrentEditorType) {
    case GenDataGrid_Editor:
    case ::GenData_Editor: structure = FQuarvoObject->TABLES_FindGenDataStructure(); break;
    case Layer_Editor:
        // While the layer versions are shown, their title data.
        structure =
            LayerVersionsShown()
                ? FQuarvoObject->TABLES_FindDataStructure(18)
                : FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsedLayerTable);
        break;
    case Sample_Editor:
        structure =
            FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsedSampleTable);
        break;
    case Well_Editor:
        structure = FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsedWellTable);
        break;
    case One2N_Editor:
        structure =
            FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsed1ToManyTable);
        break;
    case ObjectLink_Editor:
        structure = FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsedLinkTable);
        break;
    case DataSeq_Editor: structure = FQuarvoObject->TABLES_FindDataStructure(11); break;
    case Pumpingtest_Editor: structure = FQuarvoObject->TABLES_FindDataStructure(22); break;
    case DynMesData_Editor: structure = FQuarvoObject->TABLES_FindDataStructure(37); break;
    case GWSingle_Editor: {
        // This page has no fixed table number: the definition of the object type names the table.
        const QString gw =
            FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_GetGWSingleTableDesc(ObjectTypeDescriptor());
        structure = FQuarvoObject->TABLES_FindDataStructure(gw);
        break;
    }
    default: break;
    }
    if (!structure) return false;
    // The water balance table is never edited here.
    if (Bit == 4 &&
        structure->Description()->Tab_Desc().compare(QLatin1String("Y1GRWAER"), Qt::CaseInsensitive) == 0)
        return true;
    // Bit 4 is tested with the mask 16, so options of 20 (16 + 4) give true and options of 4 give
    // false.
    return (structure->Description()->Tab_Opt() & (1u << Bit)) != 0;
}

// ---- Saving -----------------------------------------------------------------------------------

bool TBAS_EDITOR::AskSaveObject(TYClass_QuarvoEditObject* Object, quint8 Options)
{
    // The result says whether to go on with the save. After a failed save the usual question is
    // replaced by Abort or Retry. Abort clears the flag and gives false, Retry keeps the flag
    // until the save or a cancel settles it.
    if (FDatabase && FDatabase->LastSaveObjectFailed) {
        const int answer = AskMessageDlg(GetResString(2119), GetResString(2016),
                                         MsgDlgButton(mbAbort) | MsgDlgButton(mbRetry), mbRetry, mtWarning);
        if (answer == mrAbort) {
            FDatabase->LastSaveObjectFailed = false;
            return false;
        }
        return true;
    }
    // A save that the user asked for directly needs no question.
    if (!(Options & bso_AskFirst)) return true;
    if (AutoSaveConfigured()) {
        // Saving without a question is the default: the user hears of it
        // once, at the first edit it saves.
        if (!ReadBasEditorBool(QStringLiteral("AutoSaveNoted"), false)) {
            // Noted in the registry before the message opens, so it appears just once.
            RegWriteInteger(BasEditorRegistryKey, BasEditorRegistrySection, QStringLiteral("AutoSaveNoted"),
                            1);
            ShowMessageDlg(GetResString(21570), GetResString(2016), mtInformation);
        }
        return true;
    }
    // The question names the object by its short name, or by its long name when the short one is
    // empty.
    const QString name = Object ? Object->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")) : QString();
    const QString shown = name.isEmpty() && Object ? Object->GENDATA_GetLongName() : name;
    return AskMessageDlg(GetResStringFmt(2120, {shown}), GetResString(2016),
                         MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) == mrYes;
}

// The result and Saved say different things. With nothing to save the result is true and Saved
// stays false. False means that the user declined or the save failed, and FLastSaveFailed tells
// the two apart.
bool TBAS_EDITOR::SaveEditObject(TYClass_QuarvoEditObject* Object, quint8 Options, bool& Saved)
{
    Saved = false;
    FLastSaveFailed = false;
    if (!Object || !FDatabase) return true;
    // Formulas are worked out before the test for changes, because their results may change fields
    // that have to be saved too.
    if (Object->Runtime.AnyDataChangeDetected)
        Object->TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectChange));
    // The end depth of the customer type follows its deepest layer, when the
    // user takes the correction.
    if (const auto correction = Object->Edit_EndDepthCorrection();
        correction && AskMessageDlg(GetResStringFmt(9219, {QString::number(correction->Deepest, 'f', 2),
                                                           QString::number(correction->EndDepth, 'f', 2)}),
                                    GetResString(1635), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                    mtConfirmation) == mrYes)
        Object->Edit_ApplyEndDepthCorrection(*correction);
    // Tested after the formulas and the depth correction, so that a change made by either of them
    // alone is still saved.
    if (!Object->TABLES_CalculateUpdated()) return true;
    if (!AskSaveObject(Object, Options)) return false;
    try {
        FDBData_Object->OBJECT_SaveData(*FDatabase, *Object,
                                        SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
        // Reads the general data back so that the object matches what the database now holds.
        if (Options & bso_RereadGeneralData)
            FDBData_Object->OBJECT_RefreshGeneralDataFromDatabase(*FDatabase, *Object);
    } catch (...) {
        // A failed save is no save: the edits stay, nothing is reported as
        // changed, and the error is shown now (the next save offers Retry).
        FDatabase->LastSaveObjectFailed = true;
        FLastSaveFailed = true;
        QuarvoApplication::HandleException(std::current_exception());
        return false;
    }
    Saved = true;
    if (TYOM_Elementar* node = FCurrentYOMClass.Get()) node->ObjectNameChanged(Object);
    // From the first save on the object is no longer a new one, and cancelling an edit must not
    // delete it.
    if (TYOMDB_Object* node = AsObjectNode(FCurrentYOMClass.Get())) node->JustCreatedLoc = false;
    // Carries this form's own identity, by which a receiver can tell who changed the data, as
    // HandleObjDataChange does here.
    PostQuarvoMainMessage(QuarvoCodeObjDataChanged, MIdent);
    Object->RUNTIME_SpecialWarningAfterEditAfterSave();
    return true;
}

bool TBAS_EDITOR::PostAndSaveObject(quint8 Options)
{
    // Reset ahead of the early return, so that a caller does not read the failure of an earlier
    // save.
    FLastSaveFailed = false;
    if (!FInEditMode || ValidEditorType() == NoEditor || !FQuarvoObject) return true;
    bool saved = false;
    bool result = true;
    try {
        YOMEvent_PostDataEdit();
        // The editors are rebuilt below, so the place of the user is kept as plain numbers and not
        // as pointers to records or rows.
        const int record = FMaskEditor ? FMaskEditor->CurrentRecordIndex() : -1;
        const int gridRecord = FObjectGrid ? FObjectGrid->FocusedQuarvoRecordIndex() : -1;
        // The class edit panel's selection as its place in the tree: the
        // objects themselves may be made anew by the save.
        QList<int> classPath;
        // Walks from the selected item up to the root and puts each index in front. The third
        // child of the first top-level item gives the path 0, 2.
        if (FClassEditor)
            for (QTreeWidgetItem* item = FClassEditor->PropertyTV()->currentItem(); item;
                 item = item->parent())
                classPath.prepend(item->parent() ? item->parent()->indexOfChild(item)
                                                 : FClassEditor->PropertyTV()->indexOfTopLevelItem(item));
        // Released after the post and before the save, as the save can replace records and objects
        // the editors point to.
        ReleaseEditors();
        try {
            result = SaveEditObject(FQuarvoObject.get(), Options, saved);
        } catch (...) {
            // SaveEditObject reports a failed write itself. For any other error the page is still
            // built again, so that the user is not left without an editor.
            ShowObjectData();
            throw;
        }
        ShowObjectData();
        // The mask for layers is positioned by its own call, all other masks by the plain record
        // index.
        if (FMaskEditor && record >= 0 && FMaskEditor->EdType() == MSKEdLayers)
            FMaskEditor->SetLayerRecord(record, false, false);
        else if (FMaskEditor && record >= 0)
            FMaskEditor->SetCurrentRecordIndex(record);
        if (FObjectGrid && gridRecord >= 0) FObjectGrid->SetFocusedQuarvoRecordIndex(gridRecord);
        if (FClassEditor && !classPath.isEmpty()) {
            QTreeWidget* tree = FClassEditor->PropertyTV();
            QTreeWidgetItem* item = tree->topLevelItem(classPath.first());
            // Goes down the path one level at a time and opens each parent. If the tree has become
            // smaller, child returns null, the loop stops and the selection is left as it is.
            for (qsizetype i = 1; item && i < classPath.size(); ++i) {
                item->setExpanded(true);
                item = item->child(classPath[i]);
            }
            if (item) tree->setCurrentItem(item);
        }
    } catch (...) {
        RefreshTexts();
        throw;
    }
    RefreshTexts();
    return result;
}

// Refuses while an action runs or while the input has errors, and shows those errors. Outside edit
// mode there is nothing to save and the result is true.
bool TBAS_EDITOR::SaveData(quint8 Options)
{
    FLastSaveFailed = false;
    if (IsBusy()) return false;
    if (!FInEditMode || ValidEditorType() == NoEditor) return true;
    if (!CheckInputValid()) return false;
    // The overview saves each row as it is posted.
    if (FCurrentEditorType == GenDataGrid_Editor) {
        if (FGenDataGrid) FGenDataGrid->PostDataEdit();
        return true;
    }
    const bool saved = PostAndSaveObject(Options);
    // A save that was declined or failed holds the caller up only when the question was wanted.
    // Otherwise FLastSaveFailed tells what happened.
    if (!saved && (Options & bso_AskFirst)) return false;
    return true;
}

bool TBAS_EDITOR::CheckInputValid()
{
    if (!HasInputErrors()) return true;
    ShowInputErrors();
    return false;
}

// Looks without showing anything: ShowInputErrors does the showing. A table that cannot be edited
// here has no errors to report, even if its stored values would not pass.
bool TBAS_EDITOR::HasInputErrors()
{
    if (ValidEditorType() == NoEditor || !FInEditMode) return false;
    if (FCurrentEditorType == GenDataGrid_Editor) return FGenDataGrid && FGenDataGrid->HasValidMessage(0);
    if (CurrentTableHasOption(4)) return false;
    if (FMaskEditor) return FMaskEditor->HasSyntaxMsg();
    if (FLayerTextEditor) return FLayerTextEditor->HasSyntaxMsg();
    if (FObjectGrid) return FObjectGrid->HasValidMessage(0);
    if (FClassEditor) return !FClassEditor->FrameHandler()->CheckFramesValid(false);
    return false;
}

void TBAS_EDITOR::ShowInputErrors()
{
    if (FMaskEditor) FMaskEditor->ShowErrorFieldAndMsg();
    if (FLayerTextEditor) FLayerTextEditor->ShowErrorFieldAndMsg();
    if (FObjectGrid) FObjectGrid->ShowValidMessage();
    if (FGenDataGrid && FCurrentEditorType == GenDataGrid_Editor) FGenDataGrid->ShowValidMessage();
    // The same check as in HasInputErrors, but true makes it show what it finds.
    if (FClassEditor) FClassEditor->FrameHandler()->CheckFramesValid(true);
}

// Input errors always stop the change, and ShowMessage only decides whether they are shown. The
// question about the last layer can come up even without ShowMessage, and Yes lets the change go
// on.
bool TBAS_EDITOR::CanChangeNode(bool ShowMessage)
{
    if (HasInputErrors()) {
        if (ShowMessage) {
            BringMeToFront();
            ShowInputErrors();
        }
        return false;
    }
    const bool result = CheckLastLayerDepth(true);
    // Warnings come after the result is settled, so they inform the user but hold nothing up.
    if (ShowMessage && result && FMaskEditor) FMaskEditor->ShowEditorWarnings(false);
    return result;
}

// True means there is no objection. The check covers only layers edited in the mask, and only when
// the configuration asks for it.
bool TBAS_EDITOR::CheckLastLayerDepth(bool Ask)
{
    if (!FInEditMode || FCurrentEditorType != Layer_Editor || CurrentTableHasOption(4) ||
        !LastLayerCheckConfigured() || !FMaskEditor || !FQuarvoObject)
        return true;
    // While the title data of the layer versions are shown, the mask holds no layers whose depth
    // could be checked.
    if (QAction* versions = Action(BasTag::SVZTIT);
        versions && versions->isChecked() &&
        FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_HasLayerVersions(ObjectTypeDescriptor()))
        return true;
    // Posted first, or a depth just typed would be missing from the check.
    FMaskEditor->PostDataEdit();
    if (FQuarvoObject->LAYERS_CheckLastDepth(FMaskEditor->CurrentTableDescriptor())) return true;
    BringMeToFront();
    if (!Ask) return false;
    const QString depth = QString::number(FQuarvoObject->GENDATA_GetEndDepth(), 'f', 2);
    return AskMessageDlg(GetResStringFmt(2818, {depth}), GetResString(1635),
                         MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) == mrYes;
}

// Moves what was typed from the editors of the page into the object's working tables. Nothing is
// written to the database here. Editors that the page does not use are null and are passed over.
void TBAS_EDITOR::YOMEvent_PostDataEdit()
{
    if (!FInEditMode || ValidEditorType() == NoEditor || CurrentTableHasOption(4)) return;
    if (FGenDataGrid && FCurrentEditorType == GenDataGrid_Editor) FGenDataGrid->PostDataEdit();
    if (FObjectGrid) FObjectGrid->PostDataEdit();
    if (FMaskEditor) FMaskEditor->PostDataEdit();
    if (FLayerTextEditor) FLayerTextEditor->PostDataEdit();
    if (MapPreviewShown()) FMapPreview->PostDataEdit();
    if (FCurrentEditorType == DataSeq_Editor) PostDataSeqPage(true);
    if (FCurrentEditorType == Well_Editor) PostWellPage();
    // The pumping steps are edited in a table of their own, joined into the
    // detail table that is stored.
    if (FQuarvoObject && FCurrentEditorType == Pumpingtest_Editor && FObjectGrid)
        FQuarvoObject->TTABS_UpdateSummaryTable(CatT_Pumpingtest);
    // So are the layers of a layer version.
    if (FQuarvoObject && FCurrentEditorType == Layer_Editor &&
        ((FMaskEditor && FMaskEditor->EdType() == MSKEdLayers) || FObjectGrid) &&
        FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_HasLayerVersions(ObjectTypeDescriptor()))
        FQuarvoObject->TTABS_UpdateSummaryTable(CatT_LayerDescription);
    // Comes last because the formulas must see the posted values and the joined tables.
    if (FQuarvoObject && FQuarvoObject->Runtime.AnyDataChangeDetected)
        FQuarvoObject->TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectChange));
}

void TBAS_EDITOR::customEvent(QEvent* Event)
{
    TQuarvoMethodForm::customEvent(Event);
    if (Event->type() != TQuarvoFrameEvent::EventType() || !FQuarvoObject) return;
    const auto* change = static_cast<TQuarvoFrameEvent*>(Event);
    // A frame changed the tree of the classes: the layer preview draws the
    // class anew.
    if (change->Kind() == yfn_TreeChange) {
        // Other pages have no layer preview to draw again.
        if (FCurrentEditorType == Layer_Editor) RefreshClassLayerPreview();
        return;
    }
    if (change->Kind() != yfn_PropertyChange) return;
    // The map preview's display settings were changed in its frame.
    if (change->Code() == 360) {
        // These are settings of the display, so no table is marked as changed.
        if (FMapPreview) FMapPreview->UpdateDisplaySettings();
        return;
    }
    // A frame changed its class: the table of the class data is written at
    // the next save.
    if (change->Code() != 296 || !FClassEditor) return;
    // The table to mark depends on the page: the general data have a call of their own, the layer
    // page uses the layer table last chosen, and any other page uses the table noted for the class
    // editor.
    if (FCurrentEditorType == ::GenData_Editor) {
        FQuarvoObject->GENDATA_SetQuarvoClassTableUpdated();
    } else if (FCurrentEditorType == Layer_Editor) {
        FQuarvoObject->MarkTableUpdated(TYClass_InputMaskRegistration::LastUsedLayerTable);
        RefreshClassLayerPreview();
    } else {
        FQuarvoObject->MarkTableUpdated(FClassEditorTable);
    }
}

// Saves the working tables as they stand and leaves the page alone, in contrast to
// PostAndSaveObject. Values still being typed are not included unless they were posted before.
void TBAS_EDITOR::YOMEvent_SaveObjectData()
{
    if (FCurrentEditorType == GenDataGrid_Editor || !FInEditMode || !FQuarvoObject) return;
    bool saved = false;
    SaveEditObject(FQuarvoObject.get(), bso_AskFirst, saved);
}

// ---- The edit mode and the edit cycle ----------------------------------------------------------

bool TBAS_EDITOR::IsInEditMode()
{
    return ValidEditorType() != NoEditor && FInEditMode;
}

// Sets the flag first, since everything called afterwards reads it. ApplyEditMode comes last and
// can throw, which Action_EditStart catches.
void TBAS_EDITOR::SetEditMode(bool Value)
{
    FInEditMode = Value;
    // A version shown while browsing is the user's once editing starts.
    if (Value) FBrowseVersion = -1;
    if (QAction* edit = Action(BasTag::Edit)) {
        // Without the block, ticking the button from here would set off the button's own handler
        // and start or end the edit a second time.
        const QSignalBlocker block(edit);
        edit->setChecked(Value);
    }
    // Also called at the end of ApplyEditMode, but that method returns early when no page is
    // shown.
    SetControlStatus();
    RefreshTexts();
    ApplyEditMode();
}

void TBAS_EDITOR::ApplyEditMode()
{
    if (ValidEditorType() == NoEditor) return;
    if (FGenDataGrid && FCurrentEditorType == GenDataGrid_Editor) {
        if (FInEditMode) {
            FGenDataGrid->setFocus();
            FGenDataGrid->BeginDataEdit();
        } else {
            FGenDataGrid->EndDataEdit();
        }
    }
    if (FObjectGrid) {
        // A read-only sequence and the empty table of no sequence stay unedited.
        if (FInEditMode && (FCurrentEditorType != DataSeq_Editor || CanEditDataSeq())) {
            FObjectGrid->setFocus();
            FObjectGrid->BeginDataEdit();
        } else {
            FObjectGrid->EndDataEdit();
        }
    }
    if (FMaskEditor) FMaskEditor->SetEditMode(FInEditMode, isActiveWindow());
    // The text of a table that is not editable stays read-only even while the form is in edit
    // mode.
    if (FLayerTextEditor) FLayerTextEditor->SetEditMode(FInEditMode && !CurrentTableHasOption(4));
    if (FClassEditor) {
        // An object of a newer configuration stays disabled.
        const bool editable = FInEditMode && !FInvalidMorvelConfigFile && !FInvalidUGLConfigFile;
        FClassEditor->FrameHandler()->SetShowDisabled(!editable);
        FClassEditor->SetEditMode(editable);
    }
    // The map depends on the object being editable as well, because the form can be in edit mode
    // while the object is locked.
    if (FMapPreview) FMapPreview->SetInputEnabled(FInEditMode && !IsObjectReadOnly(FQuarvoObject.get()));
    SetControlStatus();
    RefreshTexts();
}

// Goes through the reasons against an edit one after the other. Each refusal calls
// SetEditMode(false) although no edit is running, because that also unticks the button the user
// has just pressed.
void TBAS_EDITOR::Action_EditStart()
{
    if (IsBusy() || FInEditMode || ValidEditorType() == NoEditor) return;
    if (TQuarvoMethodHandler* handler = QuarvoMethodHandler()) {
        if (TQuarvoMethodForm* measurements = handler->Methods().FindMethodForm(CWT_MESEditor);
            measurements && measurements->IsInEditMode()) {
            // The measurement form and this one are not to edit at the same time. If that form
            // stays in edit mode, it is brought to the front and the edit here does not start.
            measurements->Action_EditEnd(false);
            if (measurements->IsInEditMode()) {
                measurements->BringMeToFront();
                SetEditMode(false);
                return;
            }
        }
    }
    if (IsObjectReadOnly(FQuarvoObject.get()) || CurrentTableHasOption(4)) {
        SetEditMode(false);
        return;
    }
    // The layers of a version made since loading wait for its title data.
    if (FCurrentEditorType == Layer_Editor && FMaskEditor && FMaskEditor->EdType() == MSKEdLayers &&
        FQuarvoObject->QuarvoObjectDefinitions()->ObjectType_HasLayerVersions(ObjectTypeDescriptor()) &&
        !LayerVersionsShown()) {
        // The title record of the version shown (the layer index of the
        // mask says nothing about the versions).
        const TYClass_Table* titles = FQuarvoObject->CATTABS_FindMasterTable(CatT_LayerDescription);
        // Can be null when the version has no title record, and the check is then passed over.
        const TYClass_Record* title = FQuarvoObject->CATTABS_GetMasterRecordByVersion(
            CatT_LayerDescription, FMaskEditor->CurrentCategorieVersion());
        if (titles && title && titles->TableData()->RecordIDs_RecordWasInserted(title)) {
            ShowMessageDlg(
                QStringLiteral("Please first switch to the title data of the borehole log, before you "
                               "begin editting layer data."),
                GetResString(2138), mtInformation);
            SetEditMode(false);
            return;
        }
    }
    try {
        // The editors may refuse the switch by throwing. The form then goes back to viewing, and
        // the error is passed on with an introductory text in front.
        SetEditMode(true);
    } catch (const EQuarvoError& Error) {
        SetEditMode(false);
        throw EQuarvoError::CreateStr(GetResString(2140) + QStringLiteral("\r\n") +
                                      QString::fromUtf8(Error.what()));
    }
}

void TBAS_EDITOR::Action_EditSave()
{
    if (!FInEditMode) return;
    // Asks no question, because bso_AskFirst is missing. The form stays in edit mode whatever the
    // result.
    SaveData(bso_RereadGeneralData);
    QCoreApplication::processEvents();
}

// Leaves edit mode in one of four ways: invalid input or a failed save keeps the edit open, a
// declined save loads the stored object again, and otherwise the values are saved and the form
// goes back to viewing.
void TBAS_EDITOR::Action_EditEnd(bool Ask)
{
    Q_UNUSED(Ask);
    if (IsBusy() || ValidEditorType() == NoEditor) return;
    if (!CanChangeNode(true)) {
        // The edit is still running. The call puts the tick back on the button and the editors
        // back into edit mode.
        SetEditMode(true);
        return;
    }
    if (FCurrentEditorType != GenDataGrid_Editor) {
        bool result = false;
        try {
            result = PostAndSaveObject(bso_AskFirst | bso_RereadGeneralData);
        } catch (...) {
            // An error other than a failed write leaves the edit open, provided there is still an
            // object to edit.
            if (FQuarvoObject) SetEditMode(true);
            throw;
        }
        if (!result && FLastSaveFailed) {
            // The save failed: the user keeps the edits and can try again.
            SetEditMode(true);
            return;
        }
        // The user has answered No, or Abort after an earlier failure. In both cases
        // FLastSaveFailed is false, and the changes are dropped by reading the object from the
        // database.
        if (!result) {
            SetEditMode(false);
            ReloadEditObject();
            return;
        }
    } else if (FGenDataGrid) {
        FGenDataGrid->PostDataEdit();
    }
    // Reached after a successful save, when nothing had changed, and for the overview, which saves
    // its rows as they are posted.
    SetEditMode(false);
}

// Drops the changes by loading the object again, after asking when something would be lost. The
// overview and an object just created have their own ways of cancelling.
void TBAS_EDITOR::Action_EditCancel()
{
    if (IsBusy() || ValidEditorType() == NoEditor) return;
    if (FCurrentEditorType == GenDataGrid_Editor) {
        OverviewCancelEdit();
        return;
    }
    // Cancelling the first edit of an object just made deletes it again.
    if (TYOMDB_Object* node = AsObjectNode(FCurrentYOMClass.Get()); node && node->JustCreatedLoc) {
        DeleteJustCreatedObject();
        return;
    }
    // No is the preset answer, so pressing Enter by mistake loses nothing.
    auto askLose = [] {
        return AskMessageDlg(GetResString(2137), GetResString(2136), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                             mbNo, mtConfirmation) == mrYes;
    };
    if (FMaskEditor) {
        // Takes back the field being typed and posts the rest, so that the test below sees just
        // the changes that remain.
        FMaskEditor->CancelDataEdit();
        YOMEvent_PostDataEdit();
        if ((FMaskEditor && FMaskEditor->State_EditModified()) ||
            (FQuarvoObject && FQuarvoObject->TABLES_CalculateUpdated()))
            if (!askLose()) return;
    } else if (FObjectGrid) {
        // The grid is asked before it is cancelled, so that after No the user's row is still as it
        // was.
        if (FObjectGrid->State_EditModified() || (FQuarvoObject && FQuarvoObject->TABLES_CalculateUpdated()))
            if (!askLose()) return;
        FObjectGrid->CancelDataEdit(false);
    } else if (FClassEditor) {
        FClassEditor->FrameHandler()->CancelFrameEditMode();
        YOMEvent_PostDataEdit();
        if (!FQuarvoObject || !FQuarvoObject->TABLES_CalculateUpdated()) {
            // Nothing was changed: nothing to load again.
            if (FDatabase) FDatabase->LastSaveObjectFailed = false;
            SetEditMode(false);
            return;
        }
        if (!askLose()) return;
    }
    // The changes are gone, so the next save must not start with the Retry question of a save that
    // failed earlier.
    if (FDatabase) FDatabase->LastSaveObjectFailed = false;
    // Edit mode ends before the reload, so the page is built for viewing.
    SetEditMode(false);
    ReloadEditObject();
}

void TBAS_EDITOR::Editor_SetExternalCOMEditor(qint64 Page)
{
    // The unused first entry makes the index equal to the number passed in: 1 opens the general
    // data and 3 the samples. Numbers outside 1 to 6 do nothing.
    static constexpr TObjectEditorType pages[] = {NoEditor,    ::GenData_Editor, Layer_Editor, Sample_Editor,
                                                  Well_Editor, DataSeq_Editor,   One2N_Editor};
    if (Page >= 1 && Page <= 6) Editor_SetExternal(pages[Page]);
}
