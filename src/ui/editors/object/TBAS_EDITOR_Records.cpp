// The record and layer commands of the object data editor that work on the
// shown records: going to a main layer, the clipboard, a record from a
// scanned code, and copying the field layer log into the laboratory log.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/Dlg_NewBarCodeRecord.h"
#include "ui/editors/object/SynLayerEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

void TBAS_EDITOR::GotoMainLayer(int Index)
{
    if (FLayers_CurrentLayerID != -1) {
        FLayers_MainRecordIndex = std::max(Index, 0);
        Action_SwitchSubLayers(true, 0);
    }
    if (FMaskEditor && FMaskEditor->EdType() == MSKEdLayers && Index != FMaskEditor->CurrentRecordIndex()) {
        const int count = FMaskEditor->RecordCount();
        if (count > 0)
            FMaskEditor->SetLayerRecord(Index < 0 || Index >= count ? count - 1 : Index, false,
                                        isActiveWindow() && FInEditMode);
    }
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Action_ClipboardCommand(TClipBoardCommand Command)
{
    if (IsBusy()) return;
    if (FMaskEditor) FMaskEditor->DoClipCmd(Command);
    if (FLayerTextEditor) FLayerTextEditor->DoClipCmd(Command);
    if (FObjectGrid) FObjectGrid->DoClipCmd(Command);
}

void TBAS_EDITOR::Action_NewBarCodeRecord()
{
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
    ReleaseEditors();
    const TYClass_Table* field = FQuarvoObject->TABLES_FindTable(QStringLiteral("KAVUFLD"));
    if (TYClass_Table* lab = FQuarvoObject->TABLES_TableNeeded(QStringLiteral("KAVULAB"))) {
        // Deleted row by row, so that the save removes the stored rows.
        while (lab->GetRecordCount() > 0)
            lab->DeleteRecord(lab->GetRecordCount() - 1);
        if (field) lab->AppendTableByStructure(field);
    }
    ShowObjectData();
}
