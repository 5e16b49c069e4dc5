// The tool buttons of the window: their tags, hints, visibility and enabled
// states from the rules of TBAS_EDITOR_Buttons, one dispatcher for every
// tag, the keys the window sees before its controls, and the record events
// of the page editors.
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Object.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "ui/editors/object/IQuarvoGeometryEditor.h"
#include <QAction>

#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>

namespace {

// The tags whose commands this program does not carry yet: their buttons
// stay disabled until the command is connected.
bool BasCommandBuilt(qint32 Tag)
{
    // SetControlStatus combines this answer with the enabled rule. A new command needs a case here
    // as well as one in RunCommand: with the latter alone its button would stay disabled.
    switch (Tag) {
    case 102:
    case 103:
    case 104:
    case 120:
    case 121:
    case 122:
    case 123:
    case 124:
    case 107:
    case 108:
    case 110:
    case 116:
    case 118:
    case 119:
    case 125:
    case 179:
    case 190:
    case 181:
    case 135:
    case 117:
    case 188:
    case 191:
    case 141:
    case 171:
    case 172:
    case 169:
    case 170:
    case 173:
    case 174:
    case 142:
    case 146:
    // The wells page.
    case 160:
    case 161:
    case 162:
    case 163:
    case 164:
    case 165:
    case 166:
    case 167:
    // the commands leading out of the window (TBAS_EDITOR_ObjectCommands.cpp)
    case 101:
    case 128:
    case 144:
    case 187:
    case 193:
    // the previews of the layers and of the map
    case 126:
    case 189:
    case 185: return true;
    // the windows of other subsystems, while they are there
    case 145: return HasQuarvoMethodForm(CWT_ADCManager);
    // Like the documents window above, this is asked anew in each status pass, so the button can
    // become enabled once the preview is there.
    case 143: return bool(BasLayerQueryPreview());
    // The page tags, such as 151 to 159, are not listed; they count as built because BasPageOfTag
    // knows them.
    default: return BasPageOfTag(Tag) != NoEditor;
    }
}

}  // namespace

// Needs the actions in FActions already, since SetButtonHints walks that map and would find
// nothing to name.
void TBAS_EDITOR::CreateHintsAndTags()
{
    setWindowTitle(GetResString(2314));
    SetButtonHints();
}

// Takes a snapshot of the window for the button rules, which then need no access to widgets or
// objects. The order matters in places: some fields are derived from fields of s set further up,
// and one answer of the grid is taken back at the end.
TBasEditorState TBAS_EDITOR::EditorState() const
{
    TBasEditorState s;
    s.HasDatabase = FDatabase != nullptr;
    s.NodeKind = FValidYOMClass;
    s.Page = FCurrentEditorType;
    // Page is the page chosen, PageShown whether its editor exists. The two differ while a page is
    // selected but nothing is displayed.
    s.PageShown = ValidEditorType() != NoEditor;
    s.DefaultEntry = FDefaultQuarvoObject != nullptr;
    s.InEditMode = FInEditMode;
    s.ObjectLoaded = FQuarvoObject != nullptr;
    s.ObjectReadOnly = IsObjectReadOnly(FQuarvoObject.get());
    // Option 4 set means that the structure may not be edited, hence the negation.
    s.Editable = !CurrentTableHasOption(4);
    s.HasMaskEditor = FMaskEditor != nullptr;
    s.HasObjectGrid = FObjectGrid != nullptr;
    s.HasClassEditor = FClassEditor != nullptr;
    s.HasTextEditor = FLayerTextEditor != nullptr;
    // A static of the registration class, not a member of the window, so open editor windows share
    // the last chosen layer table.
    s.LayerTable = TYClass_InputMaskRegistration::LastUsedLayerTable;
    // Without its action the layer title button counts as up, while the pumping test button in the
    // next line counts as down.
    s.SVZTitleDown = Action(BasTag::SVZTIT) && Action(BasTag::SVZTIT)->isChecked();
    s.HNMTitleDown = !Action(BasTag::HNMTIT) || Action(BasTag::HNMTIT)->isChecked();
    s.WellDetailKind = FWell_DetailEditorType;
    s.HasDocumentTables = FDatabase && FDatabase->FHasDocumentTables;
    s.DocumentsAllowed = DocumentsAllowedHere();
    s.LegacyLayerQueryType = IsLegacyLayerQueryObjectType(ObjectTypeDescriptor(),
                                                          TYClass_InputMaskRegistration::LastUsedLayerTable);
    s.NewObjectAllowed = NewObjectAllowed(false);
    // Without an object the fields set in here keep the defaults of the struct: no page allowed,
    // counts of 0, and 1 (mask) as the layer edit kind.
    if (FQuarvoObject) {
        const TYClass_ObjectTypeDefinitions* defs = FQuarvoObject->QuarvoObjectDefinitions();
        const QString type = ObjectTypeDescriptor();
        // The loop bound is the size of PageAllowed. Both have to grow together when
        // TObjectEditorType gets another page.
        for (int page = 0; page < 12; ++page)
            s.PageAllowed[page] = defs->ObjectType_AllowEditor(type, TObjectEditorType(page));
        s.SEP3Type = FQuarvoObject->IsSEP3();
        s.GeotechResultObject = FQuarvoObject->MORVEL_IsResultObject();
        s.GeneralDataIsClass = defs->ObjectType_GeneralDataQuarvoClass(type);
        s.HasLayerVersions = defs->ObjectType_HasLayerVersions(type);
        s.HasLayerTitleStructure = FQuarvoObject->TABLES_HasDataStructure(18);
        s.HasLayerDataStructure = FQuarvoObject->TABLES_HasDataStructure(19);
        // Reads HasLayerDataStructure, so it has to follow the line that sets it. A type 2
        // structure alone is enough for a layer table.
        s.HasLayerTable = FQuarvoObject->TABLES_HasDataStructure(2) || s.HasLayerDataStructure;
        s.LayerHasComponents = defs->ObjectType_HasLayerComponents(type);
        s.LayerTableCount = FQuarvoObject->ObjectTypeDataStructures(2).Count() +
                            FQuarvoObject->ObjectTypeDataStructures(19).Count();
        s.One2NTableCount = FQuarvoObject->ObjectTypeDataStructures(16).Count();
        // The 1:n page is named by its tables (a groundwater table says so).
        s.One2NHint = defs->GetHExtHint(type);
        s.WellsHaveVersions = defs->Well_HasVersions(type);
        // Collects which of these table types the object has. The versioned types have to be
        // probed as well: the casings button, for one, accepts type 29.
        for (int t : {3, 4, 5, 6, 7, 8, 15, 26, 27, 28, 29, 30, 31, 32})
            if (FQuarvoObject->TABLES_HasDataStructure(t)) s.WellTableTypes << t;
        const QString layers = s.LayerTable;
        // An empty table name is never looked up and counts as no class data. Example: a table
        // "OrtKern" that is not class data gives 2 even when FLayers_TextEdit is set.
        s.LayerEditKind = BasLayerEditKind(
            !layers.isEmpty() && FQuarvoObject->TABLES_TableIsClassData(layers), layers, FLayers_TextEdit);
    }
    s.CoordinateSystemKnown = ObjectCoordinateSystemKnown();
    s.StyleSheetRule = StyleSheetChoiceOffered();
    // Comes after the object block because HasLayerVersions is filled there; set earlier, this
    // would be false for each object.
    s.VersionsShown = s.Page == Layer_Editor && s.HasLayerVersions && s.SVZTitleDown;
    // Without a mask the answers stay false, and the rules turn to the grid's answers for the
    // record buttons.
    if (FMaskEditor) {
        s.MaskCanFirst = FMaskEditor->CanNavigate(engd_GotoFirst);
        s.MaskCanPrev = FMaskEditor->CanNavigate(engd_GotoPrev);
        s.MaskCanNext = FMaskEditor->CanNavigate(engd_GotoNext);
        s.MaskCanLast = FMaskEditor->CanNavigate(engd_GotoLast);
        s.MaskCanAdd = FMaskEditor->State_CanAddRecord();
        s.MaskCanDuplicate = FMaskEditor->State_CanDuplicateRecord();
        s.MaskCanDelete = FMaskEditor->State_CanDeleteRecord();
        s.MaskOffersSubLayers = FMaskEditor->SubLayerEnabled();
    }
    if (TQuarvoCxGrid* grid = CurrentGrid()) {
        s.GridInEditMode = grid->DataEditMode();
        s.GridCanAdd = grid->State_CanAddRecord(false);
        s.GridCanDelete = grid->State_CanDeleteRecord();
    }
    // The overview: its rows' objects; without the location deletion
    // dialog it deletes none.
    s.HasOverviewGrid = FGenDataGrid != nullptr;
    if (const TYClass_QuarvoEditObject* focused = FocusedOverviewObject()) {
        s.OverviewFocusedObject = true;
        s.FocusedObjectName = const_cast<TYClass_QuarvoEditObject*>(focused)->GENDATA_GetLongName();
    }
    // Must follow the block that asks the grid, because it overrides the grid's own answer.
    if (s.Page == GenDataGrid_Editor && !LocationDeleteHookInstalled()) s.GridCanDelete = false;
    return s;
}

// Gives the answer of the rule alone. SetControlStatus also asks BasCommandBuilt, so a button can
// be disabled although this returns true. Each call builds a whole state; a loop over many tags
// should take EditorState once, as the methods below do.
bool TBAS_EDITOR::GetControlStatus(qint32 ATag)
{
    return BasButtonEnabled(ATag, EditorState());
}

void TBAS_EDITOR::SetControlStatus()
{
    // The window may ask for a status pass before its actions exist; returning here also spares
    // building the state.
    if (FActions.isEmpty()) return;
    // One state for the whole pass, so all buttons are judged by the same moment.
    const TBasEditorState state = EditorState();
    for (auto it = FActions.cbegin(); it != FActions.cend(); ++it) {
        // The filter button belongs to the well page, which sets it itself.
        if (it.key() == 165) continue;
        it.value()->setEnabled(BasCommandBuilt(it.key()) && BasButtonEnabled(it.key(), state));
    }
    UpdateDataSeqButtons();
}

void TBAS_EDITOR::SetControlVisibility()
{
    const TBasEditorState state = EditorState();
    // The rules know nothing about an installed geometry editor, so the map button is hidden after
    // this loop. Before it, the loop could show the button again.
    for (auto it = FActions.cbegin(); it != FActions.cend(); ++it)
        it.value()->setVisible(BasButtonVisible(it.key(), state));
    // Without a geometry editor there is no map to preview.
    if (QAction* map = Action(BasTag::PrevMap); map && !QuarvoGeometryEditorMaker()) map->setVisible(false);
    // The main and record toolbars are left out because they show in any state.
    for (TBasToolbar t : {btb_Well, btb_Layer, btb_Pumping})
        FToolbars[t]->setVisible(BasToolbarVisible(t, state));
}

// The text is set along with the tool tip, so both name the same action. Hints depend on the page
// and the mode: tag 102 changes its text between starting and ending the edit. They have to be set
// again after such a change.
void TBAS_EDITOR::SetButtonHints()
{
    const TBasEditorState state = EditorState();
    for (auto it = FActions.cbegin(); it != FActions.cend(); ++it) {
        const QString hint = BasButtonHint(it.key(), state);
        it.value()->setToolTip(hint);
        it.value()->setText(hint);
    }
}

void TBAS_EDITOR::HandleMouseWheelDown(Qt::KeyboardModifiers, QPoint MousePos, bool& Handled)
{
    // The sign turns twice: wheel down passes -8, MouseWheel negates it and scrolls the frame box
    // by +8. Wheel up scrolls it by -8.
    MouseWheel(MousePos, -8, Handled);
}

void TBAS_EDITOR::HandleMouseWheelUp(Qt::KeyboardModifiers, QPoint MousePos, bool& Handled)
{
    MouseWheel(MousePos, 8, Handled);
}

// Scrolls the class editor's frame box when the mouse is over it. MousePos is compared with a
// screen rectangle, so it has to be in screen coordinates.
void TBAS_EDITOR::MouseWheel(QPoint MousePos, int Step, bool& Handled)
{
    // Stays false on the early return, so the caller can tell that the wheel was not used here.
    Handled = false;
    // A frame control that takes the wheel itself (a combo, a spin box) keeps it.
    if (!FClassEditor || FClassEditor->FrameHandler()->MouseWheelFieldActive() ||
        !FClassEditor->FrameBoxScreenRectangle().contains(MousePos))
        return;
    FClassEditor->ScrollFrameBox(-Step);
    Handled = true;
}

void TBAS_EDITOR::SetFocusToEditElement()
{
    // Pages without a mask keep the focus where it is.
    if (FMaskEditor) FMaskEditor->FocusFirstEditEntry();
}

void TBAS_EDITOR::Event_ToolButtonClick(QObject* Sender)
{
    auto* action = qobject_cast<QAction*>(Sender);
    if (!action) return;
    // The tag travels in the action's data. An action without data gives 0, which matches no
    // command.
    RunCommand(action->data().toInt());
}

// The common entry for button clicks and for most keys of KeyDown. Page tags change the page; the
// others run their command and then refresh the enabled states and texts.
void TBAS_EDITOR::RunCommand(qint32 Tag)
{
    // Drops the command while another action is running, so that commands do not nest.
    if (YActionActive()) return;
    // Page tags return before the refresh at the end of the method, so that refresh does not run
    // for them.
    if (const TObjectEditorType page = BasPageOfTag(Tag); page != NoEditor) {
        ChangeEditorType(page);
        return;
    }
    switch (Tag) {
    case 102:
        // A click has toggled the button before this runs, so a checked button means that editing
        // is to start. Code that calls RunCommand(102) has to set the check state first.
        if (Action(BasTag::Edit)->isChecked())
            Action_EditStart();
        else
            Action_EditEnd(true);
        break;
    case 103: Action_EditSave(); break;
    case 104: Action_EditCancel(); break;
    case 120: Action_Navigate(engd_GotoPrev); break;
    case 121: Action_Navigate(engd_GotoNext); break;
    case 141: Action_Navigate(engd_GotoFirst); break;
    case 142: Action_Navigate(engd_GotoLast); break;
    case 122: Action_InsertRecord(); break;
    case 123: Action_DuplicateRecord(); break;
    case 124: Action_DeleteRecord(); break;
    case 107: Action_ClipboardCommand(clpcm_Cut); break;
    case 108: Action_ClipboardCommand(clpcm_Copy); break;
    case 110: Action_ClipboardCommand(clpcm_Paste); break;
    case 116: Action_SelectTable(); break;
    case 118: Action_FullTextEditor(); break;
    case 179: Action_CopyFieldClassification(); break;
    case 190: Action_NewBarCodeRecord(); break;
    case 181: Action_SelectStyleSheet(); break;
    case 119: Action_DefaultGeneralData(); break;
    case 125: Action_CheckSyntax(); break;
    case 135: Action_NewObject(); break;
    case 171:
    // Tag 171 asks for the main layers, 172 for the components, starting with the first one (index
    // 0).
    case 172: Action_SwitchSubLayers(Tag == 171, 0); break;
    case 169:
    case 170: Action_SwitchLayerTitle(Tag == 170); break;
    case 173:
    case 174: Action_SwitchPumpingTest(Tag == 174); break;
    case 146: CallHelp(); break;
    // The wells page.
    case 167: Action_CopyWellDesign(); break;
    case 160:
    case 161:
    case 162:
    case 163:
    case 164:
    case 165:
    // Seven buttons share one command; the tag is translated into the well table type, and
    // BasWellTableTypeOfTag knows exactly these tags.
    case 166: Action_WellDetail(BasWellTableTypeOfTag(Tag)); break;
    case 101: Action_ShowLayout(); break;
    // The number selects the preview: 0 for tag 126, 1 for 143, 2 for 128 and 3 for 189.
    case 128: Action_Preview(2); break;
    case 144: Action_ShowShortCuts(); break;
    case 117: Action_SelectInputMask(); break;
    case 188: Action_JumpToObject(); break;
    case 191: Action_CreateObjectGroup(-1, QString()); break;
    case 187: Action_InputLanguage(); break;
    case 193: Action_CoordCalculator(); break;
    case 126: Action_Preview(0); break;
    case 189: Action_Preview(3); break;
    case 145: Action_Documents(); break;
    case 185: Action_ExportView(); break;
    case 143: Action_Preview(1); break;
    default:
        // Every other tag does nothing here.
        break;
    }
    // Runs for refused and unknown commands too. Commands can change the record, the mode or the
    // view, and the enabled states follow from all of these.
    SetControlStatus();
    RefreshTexts();
}

// Switches the pumping test page between its title data (mask) and its steps (grid). Which of the
// two editors exists tells which view is shown, so there is no separate flag for it.
void TBAS_EDITOR::Action_SwitchPumpingTest(bool Steps)
{
    if (IsBusy() || !FQuarvoObject || FCurrentEditorType != Pumpingtest_Editor) return;
    // Nothing when the view asked for is shown already.
    const bool stepsShown = FObjectGrid != nullptr;
    const bool titleShown = FMaskEditor != nullptr;
    if ((Steps && stepsShown) || (!Steps && titleShown)) return;
    if (HasInputErrors()) {
        // With faulty input the view must stay, as releasing the editor would drop what was typed.
        ShowInputErrors();
        // The button of the view that stays shown goes down again.
        if (QAction* other = Action(Steps ? 173 : 174)) {
            // Signals are blocked so that setting the button by code does not start another
            // switch. Example: the steps were asked for by 174, so 173 goes down again.
            const QSignalBlocker block(other);
            other->setChecked(true);
        }
        return;
    }
    // The input has to be posted before ReleaseEditors, because afterwards the editor that holds
    // it is gone.
    if (FInEditMode) YOMEvent_PostDataEdit();
    ReleaseEditors();
    ShowObjectData();
}

void TBAS_EDITOR::Action_SwitchLayerTitle(bool LayerData)
{
    if (IsBusy() || !FQuarvoObject || FCurrentEditorType != Layer_Editor) return;
    // The title data are recognized by the mask's editor type, since layer data can be shown in a
    // mask as well.
    const bool titleShown = FMaskEditor && FMaskEditor->EdType() == MSKEdLayerGeneralData;
    // Returns when the view asked for is on screen already. Asking for layer data (true) while the
    // title is not shown (false) differs and returns; asking for them while the title is shown
    // goes on.
    if (LayerData != titleShown) return;
    if (HasInputErrors()) {
        ShowInputErrors();
        // The button of the view that stays shown goes down again.
        if (QAction* other = Action(LayerData ? 169 : 170)) {
            const QSignalBlocker block(other);
            other->setChecked(true);
        }
        return;
    }
    if (FInEditMode) YOMEvent_PostDataEdit();
    if (LayerData) {
        // The layer data open with the main layers: the button goes down and the ID -1 says that
        // no single layer's components are shown. Without the reset, an ID left from an earlier
        // component view would still apply.
        if (QAction* main = Action(BasTag::SVZMain)) main->setChecked(true);
        FLayers_CurrentLayerID = -1;
    }
    ReleaseEditors();
    ShowObjectData();
}

// Switches the layer mask between the main layers and the components of one of them.
// FLayers_CurrentLayerID is -1 for the main layers, else the ID of the layer whose components are
// shown. FLayers_MainRecordIndex keeps the main layer to return to. Index chooses the component to
// show and is not used on the way back.
void TBAS_EDITOR::Action_SwitchSubLayers(bool ToMain, int Index)
{
    if (IsBusy() || !FMaskEditor || FMaskEditor->EdType() != MSKEdLayers ||
        !FMaskEditor->EditTableStructure() || !FQuarvoObject)
        return;
    // The button of the view that stays shown goes down again.
    auto undo = [this, ToMain] {
        if (QAction* other = Action(ToMain ? 172 : 171)) {
            const QSignalBlocker block(other);
            other->setChecked(true);
        }
    };
    // Nothing when the view asked for is shown already.
    if (ToMain == (FLayers_CurrentLayerID == -1)) return;
    if (HasInputErrors()) {
        ShowInputErrors();
        undo();
        return;
    }
    const QString table = FMaskEditor->CurrentTableDescriptor();
    const bool readOnly = CurrentTableHasOption(4);
    int target = 0;
    if (!ToMain) {
        TYClass_Record* record = FMaskEditor->CurrentRecord();
        TYClass_Table* data = FMaskEditor->DataTable();
        // Components need two fields of the structure: the layer ID, which they share with their
        // main layer, and the counter, which is 0 in the row of a main layer. If either is
        // missing, the switch is refused.
        const int idField = data ? data->GetTableStructure()->GetDepthLayerIDFld() : -1;
        const int countField = data ? data->GetTableStructure()->GetDepthLayerCntFld() : -1;
        if (!record || idField < 0 || countField < 0) {
            undo();
            return;
        }
        const qint32 layerID = record->GetValueInt(idField);
        QList<TYClass_Record*> components;
        TYClass_QuarvoObject::LAYERS_GetLayerComponents(*data, idField, layerID, countField, components);
        // While browsing or in a read-only table, a layer without components has nothing to show.
        // In edit mode the empty view is allowed, so that a first component can be entered.
        if ((readOnly || !FInEditMode) && components.isEmpty()) {
            ShowMessageDlg(QStringLiteral("This layer contains no component description."),
                           QStringLiteral("Sublayer description"), mtInformation);
            undo();
            return;
        }
        if (FInEditMode && FMaskEditor->MaskIsEmpty()) {
            ShowMessageDlg(
                QStringLiteral("Please first enter the main layer description before specifying the "
                               "components."),
                GetResString(1635), mtInformation);
            undo();
            return;
        }
        // The main layer is posted first, as its mask is released below.
        if (FInEditMode) FMaskEditor->PostDataEdit();
        // Index and ID are taken while the mask still exists. ReleaseEditors ends it, and the way
        // back depends on this index.
        FLayers_MainRecordIndex = FMaskEditor->CurrentRecordIndex();
        FLayers_CurrentLayerID = layerID;
        target = Index;
    } else {
        // On the way back there are three cases: editing posts the component, browsing an editable
        // table removes an empty one, and a read-only table is left alone.
        if (FInEditMode) {
            FMaskEditor->PostDataEdit();
        } else if (!readOnly && FMaskEditor->MaskIsEmpty() && FMaskEditor->CurrentRecordIndex() >= 0) {
            // An empty component left behind while browsing goes.
            FQuarvoObject->LAYERS_DeleteRecord(table, FMaskEditor->CurrentRecordIndex(),
                                               FLayers_CurrentLayerID);
        }
        // Reset only now, because deleting the empty component above still needs the ID of its
        // main layer.
        FLayers_CurrentLayerID = -1;
        target = FLayers_MainRecordIndex;
    }
    ReleaseEditors();
    ShowObjectData();
    // The editors were rebuilt, so the pointer is tested anew. Example: components opened from
    // main record 4 leave 4 in FLayers_MainRecordIndex, and the way back moves the new mask to 4.
    // A target of 0 leaves it where it opened.
    if (FMaskEditor && target > 0)
        FMaskEditor->SetLayerRecord(target, false, isActiveWindow() && FInEditMode);
    // Repeated here because CheckLayerMaskSyntax calls this method directly, without the refresh
    // at the end of RunCommand.
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Action_CheckSyntax()
{
    // KeyDown calls this without going through RunCommand, so the test for a running action is
    // needed here as well.
    if (YActionActive() || ValidEditorType() == NoEditor || !FInEditMode || CurrentTableHasOption(4)) return;
    // The grid is asked first and ends the check; the mask of the layer page has a check of its
    // own that spans the table. Whatever other editor is shown is checked at the end.
    if (FObjectGrid) {
        FObjectGrid->ViewValidMessage(0);
        return;
    }
    if (FMaskEditor && ValidEditorType() == Layer_Editor) {
        CheckLayerMaskSyntax();
        return;
    }
    if (FMaskEditor) FMaskEditor->CheckSyntax(true);
    if (FLayerTextEditor) FLayerTextEditor->CheckSyntax(true);
    if (FClassEditor) FClassEditor->CheckSyntax();
}

// Checks the layer on screen first, then all rows of the table. If a row elsewhere is faulty, the
// mask is moved to it and checked again there, so that the user ends up at the faulty record.
void TBAS_EDITOR::CheckLayerMaskSyntax()
{
    const auto noErrors = [] {
        ShowMessageDlg(QStringLiteral("No syntax errors found."), GetResString(1635), mtInformation);
    };
    // A fault in the record shown ends the check here: the user is at the right place already.
    if (!FMaskEditor->CheckSyntax(false)) return;
    // The title data of a layer version are one record: the mask checked it.
    if (FMaskEditor->EdType() == MSKEdLayerGeneralData) {
        noErrors();
        return;
    }
    TYClass_Table* data = FMaskEditor->DataTable();
    if (!data || !FQuarvoObject) return;
    // The result is a row number in the whole table, and a negative one when no row is faulty.
    const int faulty = FQuarvoObject->LAYERS_CheckSyntax(*data, nullptr);
    if (faulty < 0) {
        noErrors();
        return;
    }
    const TYClass_TableStructure* structure = data->GetTableStructure();
    const int idField = structure ? structure->GetDepthLayerIDFld() : -1;
    const int countField = structure ? structure->GetDepthLayerCntFld() : -1;
    if (data->HasLayerComponents() && idField >= 0 && countField >= 0) {
        // The mask counts main layers and the components of one main layer
        // apart; the check counts the rows of the whole table.
        const TYClass_Record* record = data->GetRecord(faulty);
        const qint32 layerID = record->GetValueInt(idField);
        // Turns the layer ID into the position among the main layers: n counts rows whose counter
        // is 0. Example: rows main 1, component of 1, main 2, component of 2, with row 3 faulty.
        // Its ID is 2; row 0 raises n to 1, row 1 is skipped, row 2 matches, so main becomes 1.
        int main = -1;
        for (int i = 0, n = 0; i < data->GetRecordCount() && main < 0; ++i) {
            const TYClass_Record* r = data->GetRecord(i);
            if (r->GetValueInt(countField) != 0) continue;
            if (r->GetValueInt(idField) == layerID) main = n;
            ++n;
        }
        // If no main row has this ID, the first main layer is shown.
        GotoMainLayer(std::max(main, 0));
        // A counter other than 0 marks a component, so the mask has to go one level down from the
        // main layer just reached.
        if (record->GetValueInt(countField) != 0) {
            QList<TYClass_Record*> components;
            TYClass_QuarvoObject::LAYERS_GetLayerComponents(*data, idField, layerID, countField, components);
            if (QAction* sub = Action(BasTag::SVZSub)) {
                // The button is set without signals, because the switch is called directly below
                // with the index of the faulty component. The button's own command would open the
                // first one.
                const QSignalBlocker block(sub);
                sub->setChecked(true);
            }
            // The search compares record pointers, so it finds this very row. If it is not in the
            // list, -1 becomes 0, the first component.
            Action_SwitchSubLayers(false, std::max(int(components.indexOf(record)), 0));
        }
    } else {
        // Without components each row is a main layer, so the row number is the position in the
        // mask as well.
        GotoMainLayer(faulty);
    }
    // The jump may have rebuilt the mask, hence the test. This second check applies to the record
    // now on screen.
    if (FMaskEditor) FMaskEditor->CheckSyntax(false);
}

// Handles keys before the focused control sees them. Setting Key to 0 marks a key as used. The
// order is part of the rule: keys for the whole window first, then those of the class and text
// editors, last those of the current page.
void TBAS_EDITOR::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool alt = Shift & Qt::AltModifier;
    const bool shift = Shift & Qt::ShiftModifier;
    // The keys follow the state of the button as of the last status pass, so a shortcut cannot run
    // a command whose button is disabled.
    auto enabled = [this](qint32 Tag) {
        QAction* a = Action(Tag);
        return a && a->isEnabled();
    };
    // Visibility is asked separately because a hidden button can still be enabled.
    auto shownAndEnabled = [this](qint32 Tag) {
        QAction* a = Action(Tag);
        return a && a->isVisible() && a->isEnabled();
    };
    if (Key == Qt::Key_F8 && shownAndEnabled(BasTag::NewBarCodeRecord)) {
        Key = 0;
        Action_NewBarCodeRecord();
        return;
    }
    // A key the window leaves goes to the mask editor unless one of its
    // controls has the focus (its own handler sees it then).
    auto toMaskEditor = [&] {
        // If the focus is inside the mask, the key is not passed on, as it would be handled twice.
        // With no focus widget at all, it goes to the mask.
        QWidget* focus = QApplication::focusWidget();
        if (Key != 0 && FMaskEditor && focus != FMaskEditor && !FMaskEditor->isAncestorOf(focus))
            FMaskEditor->KeyDown(Key, Shift);
    };
    // Ctrl with Page Up, Page Down, Home or End moves between records. Without Ctrl, for other
    // keys, or while the command is disabled, the key goes on to the mask. Without a mask nothing
    // is done, so a grid keeps these keys for itself.
    auto navigation = [&] {
        if (!FMaskEditor) return;
        if (!ctrl) {
            toMaskEditor();
            return;
        }
        const struct {
            int Key;
            qint32 Tag;
        } keys[] = {{Qt::Key_PageUp, 120}, {Qt::Key_PageDown, 121}, {Qt::Key_Home, 141}, {Qt::Key_End, 142}};
        for (const auto& k : keys)
            if (Key == k.Key && enabled(k.Tag)) {
                RunCommand(k.Tag);
                Key = 0;
                return;
            }
        toMaskEditor();
    };
    // The class edit panel and the layer mask check their syntax on F3 as by
    // the button (the layer mask's check spans every layer).
    if (Key == Qt::Key_F3 && FInEditMode && enabled(125) &&
        (FClassEditor || (FMaskEditor && ValidEditorType() == Layer_Editor))) {
        // Comes before the text editor's keys. With only the text editor open the condition fails,
        // and F3 reaches that editor's own check below.
        Action_CheckSyntax();
        Key = 0;
        return;
    }
    // The text editor's own keys: the code search, the check, the code tree.
    if (FLayerTextEditor && (Key == Qt::Key_F2 || Key == Qt::Key_F3 || Key == Qt::Key_F6)) {
        FLayerTextEditor->HandleKeyDown(Key, Shift);
        Key = 0;
        return;
    }
    // F6 shows the tree structure of the input as its button does (the text
    // editor took F6 above for its code tree).
    if (Key == Qt::Key_F6 && !alt && shownAndEnabled(BasTag::PrevSEP3)) {
        Key = 0;
        RunCommand(BasTag::PrevSEP3);
        return;
    }
    // From here on a key means what the current page makes of it. Pages not listed leave it
    // untouched for the focused control.
    switch (ValidEditorType()) {
    case ::GenData_Editor: toMaskEditor(); break;
    case Layer_Editor:
        // Ctrl+K and Ctrl+numeric plus switch between main layers and their
        // components: the button that is up goes down and runs its command.
        if (ctrl && !alt && (Key == Qt::Key_K || (Key == Qt::Key_Plus && (Shift & Qt::KeypadModifier))) &&
            enabled(BasTag::SVZMain) && enabled(BasTag::SVZSub)) {
            // Exactly one of the two views is active, so the target is the button that is not
            // checked.
            QAction* up =
                Action(BasTag::SVZMain)->isChecked() ? Action(BasTag::SVZSub) : Action(BasTag::SVZMain);
            Key = 0;
            // trigger() checks the button and runs its command.
            up->trigger();
            return;
        }
        if (Key == Qt::Key_F4 && !alt && shownAndEnabled(BasTag::PrevGraph)) {
            Key = 0;
            // toggle() changes the check state without triggering the action, so no command runs
            // and the panels have to be updated here.
            Action(BasTag::PrevGraph)->toggle();
            UpdatePreviewPanels();
            return;
        }
        if (Key == Qt::Key_F7 && !alt && shownAndEnabled(BasTag::SVQuery)) {
            Key = 0;
            RunCommand(BasTag::SVQuery);
            return;
        }
        if (FMaskEditor) {
            // These keys are the page's even while their command is disabled.
            if (Key == Qt::Key_Insert && !ctrl && !shift) {
                // Ctrl+Insert and Shift+Insert, the usual keys for copy and paste, are not taken.
                if (enabled(122)) RunCommand(122);
                Key = 0;
                return;
            }
            if (Key == Qt::Key_Delete && ctrl) {
                // Delete without Ctrl is left to the input field, where it removes characters;
                // with Ctrl it deletes the record.
                if (enabled(124)) RunCommand(124);
                Key = 0;
                return;
            }
            if (Key == Qt::Key_D && ctrl && !alt) {
                if (enabled(123)) RunCommand(123);
                Key = 0;
                return;
            }
        }
        navigation();
        break;
    case Pumpingtest_Editor:
        // The same keys as on the layer page, but without Ctrl+D: this page offers no duplicating.
        if (FMaskEditor) {
            if (Key == Qt::Key_Insert && !ctrl && !shift) {
                if (enabled(122)) RunCommand(122);
                Key = 0;
                return;
            }
            if (Key == Qt::Key_Delete && ctrl) {
                if (enabled(124)) RunCommand(124);
                Key = 0;
                return;
            }
        }
        navigation();
        break;
    case Well_Editor:
        // Ctrl+1 to Ctrl+9 choose the piezometer of the casings.
        if (FObjectGrid && FWell_DetailEditorType == 6 && ctrl && !alt && Key >= Qt::Key_1 &&
            Key <= Qt::Key_9) {
            // The tab index starts at 0: Ctrl+1 gives 0 and Ctrl+9 gives 8.
            SelectPiezometerTab(Key - Qt::Key_1);
            Key = 0;
            return;
        }
        navigation();
        break;
    default: break;
    }
}

// Connects a mask editor to the window and its object. The handlers capture the window and read
// its members when they run, so they follow a change of FQuarvoObject, but the window has to
// outlive the editor.
void TBAS_EDITOR::ConnectMaskEditor(TQuarvoMaskEditor& Editor)
{
    Editor.OnStatusBarChange = [this](QObject*) { RefreshTexts(); };
    Editor.OnCardoShowLocation = [this](QObject* Sender) { Event_CardoShowLocation(Sender); };
    Editor.OnFocusedRecordChanged = [this](QObject* Sender, TYClass_Table*, int, TYClass_Record* Record) {
        // The well version is updated first, so the general handler after it works with the
        // version of the new record.
        if (FCurrentEditorType == Well_Editor) WellVersionOfRecord(Record);
        Event_EditorFocusedRecordChanged(Sender, Record);
    };
    Editor.OnLayerPreview = [this](QObject* Sender, TYClass_Table*, int, TYClass_Record* Record) {
        Event_LayerPreview(Sender, Record);
    };
    Editor.OnFieldContentChanged = [this](QObject*, TYClass_Table* Table, QString& Message,
                                          TYClass_IDList& Dictionary, TYClass_IDList& Calculated,
                                          int FieldIndex, TYClass_Record* Record) {
        // While default general data are entered, the record does not belong to FQuarvoObject, so
        // the object must not calculate fields for it.
        if (!FQuarvoObject || !Table || !Record || FDefaultQuarvoObject) return;
        // The event delivers Dictionary before Calculated, the object expects them the other way
        // round. Both have the same type, so the compiler would not notice a mix-up.
        FQuarvoObject->Edit_FieldContentChanged(*Table, *Record, FieldIndex, Calculated, Dictionary, Message);
        if (const TYClass_FieldDefs* fields = Table->FieldDefs())
            MapPreviewFieldChanged(fields->GetFieldName(FieldIndex));
    };
    Editor.OnRecordValidate = [this](QObject*, TYClass_Table* Table, TTY_ValidInfo& Info,
                                     TYClass_IDList& Fields, TYClass_Record* Record) {
        // Without an object or a record, Info stays as it came, so nothing is reported from here.
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_ValidateRecordContent(*Table, *Record, Fields, Info);
    };
    Editor.OnRecordWarning = [this](QObject*, TYClass_Table* Table, TTY_ValidInfo& Info,
                                    TYClass_Record* Record) {
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_ValidateRecordPlausibilities(*Table, *Record, Info, pt_Message);
    };
    Editor.OnAfterInsertRecord = [this](QObject*, TYClass_Table* Table, bool Duplicated,
                                        TYClass_Record* Record) {
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_AfterInsertRecord(*Table, *Record, Duplicated);
        // A new record changes what the navigation and delete buttons allow, and inserts can come
        // from the mask itself without passing RunCommand.
        SetControlStatus();
        RefreshTexts();
    };
    Editor.OnAddBarCodeRecord = [this](QObject*, TYClass_Table* Table, bool& Complete, int& FieldIndex,
                                       const QString& Code, TYClass_Record* Record) {
        // -1 stands for no field, unless the object names one for the scanned code.
        FieldIndex = -1;
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_NewCodeScanRecord(*Table, *Record, Code, FieldIndex, Complete);
    };
    Editor.OnBeforeDeleteRecord = [](QObject*, TYClass_Table*, bool& Allow, TYClass_Record*) {
        Allow = true;
    };
    Editor.OnAfterDeleteRecord = [this](QObject*, TYClass_Table*) {
        SetControlStatus();
        RefreshTexts();
    };
}

// The grid's counterpart of ConnectMaskEditor, under the same condition on lifetime. The object
// methods behind it are largely the same; the handlers adapt the grid's argument types and orders
// to them.
void TBAS_EDITOR::ConnectObjectGrid(TQuarvoCxGrid& Grid)
{
    Grid.Events.YGrid_OnDefineLink = [this](auto, TLinkDialogType Type, QString& InventoryID,
                                            QString& InventoryText) {
        // The event gives the ID before the text, Event_DefineLink takes the text first. Both are
        // strings, so the order needs care. The link type shrinks to whether the parent is asked
        // for.
        return Event_DefineLink(Type == ldt_Parent, InventoryText, InventoryID);
    };
    Grid.Events.YGrid_OnFocusedRecordChanged = [this](auto, auto, TYClass_Record* Record, int) {
        // The piezometer state is brought up to date before the status pass that follows.
        if (FCurrentEditorType == Well_Editor) UpdatePiezometerState(Record);
        SetControlStatus();
        RefreshTexts();
    };
    Grid.Events.YGrid_OnFocusedItemChanged = [this](auto, auto, auto, int) { RefreshTexts(); };
    Grid.Events.YGrid_OnFieldContentChanged = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                     int FieldIndex, TYClass_IDList* Calculated,
                                                     TYClass_IDList* Dictionary, QString& Message) {
        // The grid passes its lists as pointers, so they are tested too before they are
        // dereferenced. Calculated comes first here, unlike in the mask's event.
        if (!FQuarvoObject || !Table || !Record || !Calculated || !Dictionary) return;
        FQuarvoObject->Edit_FieldContentChanged(*Table, *Record, FieldIndex, *Calculated, *Dictionary,
                                                Message);
    };
    Grid.Events.YGrid_OnBeforeInsertRecord = [this](auto, TYClass_Table* Table, TYClass_Record* Current,
                                                    bool& Allow) {
        Allow = true;
        // On the data sequence page the new row is prepared from the current one. Inserting stays
        // allowed in any case.
        if (FCurrentEditorType == DataSeq_Editor && Table) DataSeqBeforeInsert(*Table, Current);
    };
    Grid.Events.YGrid_OnAfterInsertRecord = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                   bool Duplicated) {
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_AfterInsertRecord(*Table, *Record, Duplicated);
    };
    Grid.Events.YGrid_OnAddBarCodeRecord = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                  const QString& Code, int& FieldIndex, bool& Complete) {
        FieldIndex = -1;
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_NewCodeScanRecord(*Table, *Record, Code, FieldIndex, Complete);
    };
    Grid.Events.YGrid_OnRecordValidate = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                                const QList<int>& Fields, TTY_ValidInfo& Info) {
        if (!FQuarvoObject || !Table || !Record) return;
        // The grid delivers the fields as a list of numbers, the object wants a TYClass_IDList, so
        // they are copied over for this call.
        auto ids = TY_Quarvo::CreateRoot<TYClass_IDList>();
        for (int f : Fields)
            ids->AddID(f);
        FQuarvoObject->Edit_ValidateRecordContent(*Table, *Record, *ids, Info);
    };
    Grid.Events.YGrid_OnRecordWarning = [this](auto, TYClass_Table* Table, TYClass_Record* Record,
                                               TTY_ValidInfo& Info) {
        if (FQuarvoObject && Table && Record)
            FQuarvoObject->Edit_ValidateRecordPlausibilities(*Table, *Record, Info, pt_Message);
    };
    Grid.Events.YGrid_OnDictionaryRestriction = [this](auto, auto, TYClass_Record* Record, int FieldIndex,
                                                       TDictionaryQueryRestriction& Restriction) {
        // Without an object or a record the answer is false and Restriction stays as it came.
        return FQuarvoObject && Record &&
               FQuarvoObject->Edit_GetDictionaryRestriction(*Record, FieldIndex, QString(), Restriction);
    };
    Grid.Events.YGrid_OnCanEditCell = [this](auto, auto, TYClass_Record* Record, int, bool& Allow) {
        // Allow is only taken away, never granted, so a refusal by the grid itself stands.
        if (FQuarvoObject && Record &&
            FQuarvoObject->RECORD_CalculateReadOnlyCondition(*Record) == rroyt_ReadOnlyConditionTrue)
            Allow = false;
    };
    Grid.Events.YGrid_OnRecordPost = [this](auto, TYClass_Table* Table, TYClass_Record* Record, auto) {
        if (FQuarvoObject && Table && Record) FQuarvoObject->Edit_RecordPost(*Table, *Record);
    };
    Grid.Events.YGrid_OnBeforeDeleteRecord = [this](auto, auto, TYClass_Record* Record, bool& Allow) {
        Allow = true;
        // The same condition that locks the cells of a record also keeps it from being deleted,
        // here with a message that tells the user why nothing happens.
        if (FQuarvoObject && Record &&
            FQuarvoObject->RECORD_CalculateReadOnlyCondition(*Record) == rroyt_ReadOnlyConditionTrue) {
            ShowMessageDlg(GetResStringFmt(2549, {1}), GetResString(4748), mtInformation);
            Allow = false;
        }
    };
}
