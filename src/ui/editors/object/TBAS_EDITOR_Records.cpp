// The record and layer commands of the object data editor that work on the
// shown records: going to a main layer, the clipboard, a record from a
// scanned code, copying the field layer log into the laboratory log, and
// choosing the shown table, the link of a record on the links page.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/DLG_Allg_2Radios.h"
#include "ui/editors/object/DLG_BaseEdit_LinkInvId.h"
#include "ui/editors/object/DLG_BaseEdit_SourceInvId.h"
#include "ui/editors/object/Dlg_NewBarCodeRecord.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTreeWidget>

// An Index outside the record range is accepted. The switch back from sub-layers treats a negative
// one as 0, while the mask editor step further down takes any out-of-range Index as the last
// record.
void TBAS_EDITOR::GotoMainLayer(int Index)
{
    // FLayers_CurrentLayerID is -1 while the main layers are shown, so any other value means a
    // sub-layer level has to be left first. The target index is stored before the switch.
    if (FLayers_CurrentLayerID != -1) {
        FLayers_MainRecordIndex = std::max(Index, 0);
        Action_SwitchSubLayers(true, 0);
    }
    // Nothing is moved when the wanted record is already the current one.
    if (FMaskEditor && FMaskEditor->EdType() == MSKEdLayers && Index != FMaskEditor->CurrentRecordIndex()) {
        const int count = FMaskEditor->RecordCount();
        // With 5 records, Index 2 selects record 2, while -1 and 5 both select record 4. An empty
        // table is skipped, as count - 1 would give -1.
        if (count > 0)
            FMaskEditor->SetLayerRecord(Index < 0 || Index >= count ? count - 1 : Index, false,
                                        isActiveWindow() && FInEditMode);
    }
    SetControlStatus();
    RefreshTexts();
}

// The three editors are tested independently rather than as alternatives, so each one that exists
// gets the command.
void TBAS_EDITOR::Action_ClipboardCommand(TClipBoardCommand Command)
{
    if (IsBusy()) return;
    if (FMaskEditor) FMaskEditor->DoClipCmd(Command);
    if (FLayerTextEditor) FLayerTextEditor->DoClipCmd(Command);
    if (FObjectGrid) FObjectGrid->DoClipCmd(Command);
}

// Runs Command at once and refreshes the control status and texts whether it succeeds or throws;
// the exception then goes on to the caller. Because the call is synchronous, the commands may
// capture locals by reference. A return inside a Command leaves only the lambda, so the refresh
// still follows.
void TBAS_EDITOR::RunRecordCommand(const std::function<void()>& Command)
{
    try {
        Command();
    } catch (...) {
        SetControlStatus();
        RefreshTexts();
        throw;
    }
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Action_Navigate(TEditorNavigation Navigation)
{
    if (IsBusy()) return;
    RunRecordCommand([&] {
        // The mask editor takes precedence; the grid is asked only when there is none. Inserting
        // and deleting choose in the same order.
        if (FMaskEditor) {
            FMaskEditor->Navigate(Navigation);
            // The well titles hold their versions side by side: moving shows another.
            if (FCurrentEditorType == Well_Editor) WellVersionOfRecord(FMaskEditor->CurrentRecord());
        } else if (TQuarvoCxGrid* grid = CurrentGrid()) {
            grid->Navigate(Navigation);
        }
    });
}

void TBAS_EDITOR::Action_InsertRecord()
{
    if (IsBusy()) return;
    RunRecordCommand([&] {
        if (FMaskEditor) {
            // The flag is read once, before the record set changes, so that posting and showing
            // stay a pair. The typed titles are posted first because the insert changes the
            // current record, and the version shown is set up again afterwards.
            const bool versions = WellTitleVersionsShown();
            if (versions) PostWellTitles();
            FMaskEditor->InsertRecord();
            if (versions) ShowWellTitleVersion();
        } else if (TQuarvoCxGrid* grid = CurrentGrid()) {
            grid->InsertRecord();
        }
    });
}

void TBAS_EDITOR::Action_DeleteRecord()
{
    if (IsBusy()) return;
    RunRecordCommand([&] {
        if (FMaskEditor) {
            // With versions shown, index 0 is refused and so is -1, when there is no current
            // record. Records of other tables can be deleted from index 0 on.
            const bool versions = WellTitleVersionsShown();
            // The first well version is never deleted (the object would make
            // a version 0 in its place).
            if (versions && FMaskEditor->CurrentRecordIndex() <= 0) return;
            if (versions) PostWellTitles();
            FMaskEditor->DeleteRecord();
            if (versions) ShowWellTitleVersion();
        } else if (TQuarvoCxGrid* grid = CurrentGrid()) {
            grid->DeleteRecord();
        }
    });
}

void TBAS_EDITOR::Action_DuplicateRecord()
{
    if (IsBusy()) return;
    RunRecordCommand([&] { DuplicateRecord(); });
}

// Runs inside RunRecordCommand, so every early return here still ends in a refresh. What happens
// depends on the editor: the grid duplicates by itself, while the mask editor is handled by its
// type below.
void TBAS_EDITOR::DuplicateRecord()
{
    if (HasInputErrors()) {
        ShowInputErrors();
        return;
    }
    // A read-only table (option 4) or one that takes no new records (7).
    if (CurrentTableHasOption(4) || CurrentTableHasOption(7)) return;
    if (!FMaskEditor) {
        if (FObjectGrid) FObjectGrid->DuplicateRecord();
        return;
    }
    // An empty mask is not duplicated, as that would only add another blank record.
    if (!FMaskEditor->State_CanDuplicateRecord() || FMaskEditor->MaskIsEmpty()) return;
    switch (FMaskEditor->EdType()) {
    case MSKEdLayers: {
        // 1 "Add duplicate as last record", 2 "Insert duplicate as next record".
        const int choice = SelectOneOfTwo(2667, 2677, 2676);
        // Passing -1 adds the copy at the end. For choice 2 with record 3 current, the copy goes
        // to index 4, right behind its source. A choice of 0 duplicates nothing.
        if (choice != 0)
            FMaskEditor->DuplicateRecord(choice == 1 ? -1 : FMaskEditor->CurrentRecordIndex() + 1);
        break;
    }
    case MSKEdLayerGeneralData: {
        const QString caption = GetResString(2741);
        // An interpretation of a SEP3 borehole log starts from its first data
        // collection only (the group as typed counts).
        if (FInEditMode) FMaskEditor->PostDataEdit();
        // Without an object or a master table, titles stays null and the check on the group is
        // skipped.
        const TYClass_Table* titles =
            FQuarvoObject ? FQuarvoObject->CATTABS_FindMasterTable(CatT_LayerDescription) : nullptr;
        const TYClass_Record* title = FMaskEditor->CurrentRecord();
        // Only the S3SCHTIT table is restricted. The group is compared trimmed and without regard
        // to case, so " erst " passes, while an empty or any other value shows the message and
        // stops.
        if (titles && title &&
            titles->StructureDescriptor().compare(QLatin1String("S3SCHTIT"), Qt::CaseInsensitive) == 0 &&
            title->GetValue(QStringLiteral("INTGRUPPE"))
                    .trimmed()
                    .compare(QLatin1String("ERST"), Qt::CaseInsensitive) != 0) {
            ShowMessageDlg(
                QStringLiteral("To create an interpretation only the layer decription 'First data "
                               "collection' can be used as a basis. Switch to this layer description "
                               "and select the function <Duplicate>."),
                caption, mtInformation);
            break;
        }
        const TQuarvoMsgDlgButtons yesNo = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
        if (ShowMessageDlgPos(
                QStringLiteral("Do you really want to duplicate all layers and create a new version?"),
                caption, mtConfirmation, yesNo, MsgDlgDefaultButtonPos(yesNo, mbYes), 0, -1, -1,
                ewpt_Center) != mrYes)
            break;
        // The success message depends on the result, so a duplicate that was not made is not
        // reported as one.
        if (FMaskEditor->DuplicateRecord(-1))
            ShowMessageDlg(
                QStringLiteral("All layers were successfully duplicated. The current version shown is "
                               "the copy and can now be edited."),
                caption, mtInformation);
        break;
    }
    case MSKEdWellGeneralData: {
        const bool versions = WellTitleVersionsShown();
        if (versions) PostWellTitles();
        // After a successful copy the shown version has to follow the new record: through the
        // titles when they show versions side by side, otherwise by taking the version from the
        // current record.
        if (FMaskEditor->DuplicateRecord(-1)) {
            if (versions)
                ShowWellTitleVersion();
            else
                WellVersionOfRecord(FMaskEditor->CurrentRecord());
        }
        break;
    }
    default: FMaskEditor->DuplicateRecord(-1); break;
    }
}

void TBAS_EDITOR::Action_NewBarCodeRecord()
{
    // A busy editor ignores the command silently; input errors are shown to the user. Both end
    // before the scan starts.
    if (IsBusy() || HasInputErrors()) {
        if (!IsBusy()) ShowInputErrors();
        return;
    }
    QString code;
    if (!ScanBarCode(code)) return;
    if (FObjectGrid) FObjectGrid->AppendBarCodeRecord(code);
    if (FMaskEditor) FMaskEditor->AppendBarCodeRecord(code);
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Action_CopyFieldClassification()
{
    if (IsBusy() || !FQuarvoObject) return;
    if (HasInputErrors()) {
        ShowInputErrors();
        return;
    }
    // The laboratory log is replaced without an undo: No is the default.
    if (ShowMessageDlgPos(QStringLiteral("Do you really want to import the layer data from the field "
                                         "classification? All existing data in the laboratory classification "
                                         "table will be lost!"),
                          QStringLiteral("Import layer data from the field classification"), mtConfirmation,
                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                          MsgDlgDefaultButtonPos(MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo), 0, -1, -1,
                          ewpt_Center) != mrYes)
        return;
    // The editors are released before the rows are deleted, so that none is still working on a
    // record that goes away. ShowObjectData builds the display again at the end.
    ReleaseEditors();
    // The field table is only looked up and may be null, in which case the laboratory table ends
    // up empty.
    const TYClass_Table* field = FQuarvoObject->TABLES_FindTable(QStringLiteral("KAVUFLD"));
    if (TYClass_Table* lab = FQuarvoObject->TABLES_TableNeeded(QStringLiteral("KAVULAB"))) {
        // Deleted row by row, so that the save removes the stored rows.
        while (lab->GetRecordCount() > 0)
            lab->DeleteRecord(lab->GetRecordCount() - 1);
        if (field) lab->AppendTableByStructure(field);
    }
    ShowObjectData();
}

void TBAS_EDITOR::Action_SelectTable()
{
    if (IsBusy() || !FQuarvoObject) return;
    if (HasInputErrors()) {
        ShowInputErrors();
        return;
    }
    const bool layers = FCurrentEditorType == Layer_Editor;
    if (!layers && FCurrentEditorType != One2N_Editor) return;
    QStringList items;
    for (int type : layers ? std::initializer_list<int>{2, 19} : std::initializer_list<int>{16})
        for (const TYClass_TableStructure* s : FQuarvoObject->ObjectTypeDataStructures(type))
            if (s && !s->GetDescription()->UnVisible()) items << s->GetDescription()->DisplayNameDesc();
    items.sort(Qt::CaseInsensitive);
    // This is a reference to the shared setting, not a copy: the assignment after the dialog
    // changes the remembered table for later calls too.
    QString& lastUsed = layers ? TYClass_InputMaskRegistration::LastUsedLayerTable
                               : TYClass_InputMaskRegistration::LastUsed1ToManyTable;
    // The descriptor preselects the entry in the dialog and receives the choice. For a one-to-many
    // page the table actually shown overrides the remembered one.
    QString descriptor = layers ? FQuarvoObject->LAYERS_FindTableDesc(lastUsed) : lastUsed;
    if (!layers)
        if (const TYClass_Table* shown = PageTable(One2N_Editor)) descriptor = shown->TableDescriptor();
    bool changed = false;
    // Cancelling or choosing the same table ends here, before any data is posted or an editor
    // released.
    if (!SelectDescriptorDlg(items, layers ? 2139 : 2300, descriptor, changed) || !changed) return;
    // Typed data is posted while the old table's editor still exists. Outside edit mode, only a
    // blank record in last place is removed, for example index 3 of 4, and never from a read-only
    // table.
    if (FInEditMode) {
        YOMEvent_PostDataEdit();
    } else if (layers && FMaskEditor && FMaskEditor->EdType() == MSKEdLayers && FMaskEditor->MaskIsEmpty() &&
               FMaskEditor->RecordCount() > 0 &&
               FMaskEditor->CurrentRecordIndex() == FMaskEditor->RecordCount() - 1 &&
               !CurrentTableHasOption(4)) {
        // An empty last record left behind while browsing goes with the table.
        FQuarvoObject->LAYERS_DeleteRecord(FMaskEditor->CurrentTableDescriptor(),
                                           FMaskEditor->CurrentRecordIndex(), FLayers_CurrentLayerID);
    }
    ReleaseEditors();
    if (layers) {
        if (FQuarvoObject->LAYERS_CanUseFullEditor(descriptor) != 0) FLayers_TextEdit = false;
        // The sub-layer ID and record index belong to the table being left, so the new one starts
        // at its first main layer.
        FLayers_CurrentLayerID = -1;
        FLayers_MainRecordIndex = 0;
        for (qint32 tag : {BasTag::SVZMain, BasTag::SVZTIT})
            if (QAction* a = Action(tag)) {
                // Blocking the signals keeps setChecked from triggering the actions' handlers;
                // only the check marks are brought in line with the state set above.
                const QSignalBlocker block(a);
                a->setChecked(true);
            }
    }
    // Stored before ShowObjectData, so that the new choice is already in place when the page is
    // rebuilt.
    lastUsed = descriptor;
    ShowObjectData();
    SetControlStatus();
    RefreshTexts();
}

// Returns false without touching Text or InventoryID unless the links page is shown for an object
// with a project ID. Otherwise the result is that of the selection dialog, which receives both as
// outputs.
bool TBAS_EDITOR::Event_DefineLink(bool OwnInventory, QString& Text, QString& InventoryID)
{
    if (FCurrentEditorType != ObjectLink_Editor || !FQuarvoObject || FQuarvoObject->ProjectID().isEmpty())
        return false;
    const TYClass_TableStructure* structure =
        FQuarvoObject->TABLES_FindDataStructure(TYClass_InputMaskRegistration::LastUsedLinkTable);
    if (!OwnInventory)
        return SelectLinkedInventory(FDatabase, structure, FQuarvoObject->ObjectID(), Text, InventoryID,
                                     QString());
    QStringList entries;
    FQuarvoObject->INVID_GetInvIDList(FQuarvoObject->ObjectLinkType() == ltPrbLinked ? 3 : 1, entries);
    // The long name of field 4 labels the dialog; a missing structure or field gives an empty text
    // instead.
    const TYClass_FieldDef* subject = structure ? structure->GetFieldDefs()->Field(4) : nullptr;
    return SelectSourceInventory(entries, subject ? subject->Field_Long() : QString(), InventoryID, Text);
}

// Climbs from the selected tree item through its parents to the nearest borehole. The search stops
// at that one: if it lacks a configuration or a standard, the result is null. With no selection
// the loop does not run.
TYClass_UGL_Borehole* TBAS_EDITOR::StyleSheetBorehole() const
{
    if (!FClassEditor || !ClassEditorShowsGroundDescription()) return nullptr;
    const QTreeWidgetItem* item = FClassEditor->PropertyTV()->currentItem();
    for (TY_Quarvo* c = item ? QuarvoCast<TY_Quarvo>(QuarvoItemObject(item)) : nullptr; c;
         c = c->ParentQuarvo)
        if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(c))
            return borehole->UGL_Config() && borehole->UGL_Config_Standard() ? borehole : nullptr;
    return nullptr;
}

bool TBAS_EDITOR::StyleSheetChoiceOffered() const
{
    // A configuration with description types chooses the style by its type.
    const TYClass_UGL_Borehole* borehole = StyleSheetBorehole();
    return borehole && !borehole->UGL_Config()->HasDescriptionTypes();
}

void TBAS_EDITOR::Action_SelectStyleSheet()
{
    // StyleSheetChoiceOffered succeeds only if there is a borehole with both a configuration and a
    // standard, which is why the pointers below are used without checks. This test must stay ahead
    // of them.
    if (IsBusy() || !StyleSheetChoiceOffered()) return;
    TYClass_UGL_Borehole* borehole = StyleSheetBorehole();
    TYClass_UGL_Conf* conf = borehole->UGL_Config();
    const TYClass_UGL_Conf_Standard* standard = borehole->UGL_Config_Standard();
    QStringList items;
    standard->GetTranslationStyleNames(items);
    // The user's style per standard: "<StandardID>=<MacroName>".
    const QString key = QString::number(standard->StandardID());
    QString style = QStringLiteral("$DADORIVU$");
    int line = -1;
    for (int i = 0; i < conf->UserTranslationStyles.size(); ++i) {
        const QString& entry = conf->UserTranslationStyles.at(i);
        // For key 12, the entry "12 = Abc" has its sign at 3 and gives the style "Abc", while
        // "112=Abc" does not match. Requiring a position above 0 skips entries with no sign or no
        // key. The first match wins.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals > 0 && entry.left(equals).trimmed() == key) {
            line = i;
            style = entry.mid(equals + 1).trimmed();
            break;
        }
    }
    bool changed = false;
    if (!SelectDescriptorDlg(items, 4672, style, changed) || !changed) return;
    const QString entry = key + QLatin1Char('=') + style;
    // An existing entry is replaced in place and a new one appended, so choosing again does not
    // add a second line for the same standard.
    if (line >= 0)
        conf->UserTranslationStyles[line] = entry;
    else
        conf->UserTranslationStyles << entry;
    if (const TUGLConfigs* configs = QuarvoUGLConfigs()) configs->SaveUserSettings(conf->ConfDescriptor);
    // The descriptions beside the panel follow the style.
    RefreshClassLayerPreview();
}
