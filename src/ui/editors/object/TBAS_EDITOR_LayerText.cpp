// The layer page's text editor and the layer preview beside the page: the
// editor shown in place of the layer mask, the preview kept in step with the
// record at the caret (or in the mask), and the preview's row changes going
// back to the editor.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/LayerPreview.h"
#include "ui/editors/object/SynLayerEdit.h"

#include <QAction>
#include <QLayout>
#include <QScopedValueRollback>
#include <QSplitter>

// Puts the text editor on the layer page and keeps its caret and the preview row on the same
// layer. Action_FullTextEditor checks whether the switch from the mask is possible, then releases
// the editors and lets ShowObjectData show the page anew. Moves run both ways, so each direction
// raises a flag while it sets the other side: FInSetPreviewRecord makes the preview's row events
// return at once, and FInSetEditRecord keeps the editor's focus event from setting the preview
// again.
void TBAS_EDITOR::ShowLayerTextEditor(const QString& TableDescriptor)
{
    ScrollWinComponentBorder->hide();
    SingleObjectEditArea->hide();
    auto* editor = new TSynLayerEdit(ScrollWinComponentBorder, FInEditMode && !CurrentTableHasOption(4));
    ScrollWinComponentBorder->layout()->addWidget(editor);
    // Set before the table is loaded, because Event_EditorFocusedRecordChanged compares its sender
    // with this field.
    FLayerTextEditor = editor;
    FLayerPreview->InitializeGraphic(FQuarvoObject.get(), TYClass_InputMaskRegistration::LastUsedLayerTable);
    editor->OnLayerPreview = [this](QObject* Sender, TYClass_Table*, int, TYClass_Record* Record) {
        Event_LayerPreview(Sender, Record);
    };
    editor->OnStatusBarChange = [this](QObject*) { RefreshTexts(); };
    editor->OnFocusedRecordChanged = [this](QObject* Sender, TYClass_Table*, int, TYClass_Record* Record) {
        Event_EditorFocusedRecordChanged(Sender, Record);
    };
    // Comes after the callbacks, so a record reported during loading can already reach the window.
    editor->SetActSV(FQuarvoObject.get(), TableDescriptor, 1);
    editor->show();
    ScrollWinComponentBorder->show();
}

void TBAS_EDITOR::Action_FullTextEditor()
{
    if (IsBusy() || FLayerTextEditor || FCurrentEditorType != Layer_Editor) return;
    // Checked before anything is posted or released, so a record with errors stays on show in its
    // mask.
    if (HasInputErrors()) {
        ShowInputErrors();
        return;
    }
    // Posted first so that the check below can take in what was just typed, such as a '/' in a
    // field.
    if (FInEditMode) YOMEvent_PostDataEdit();
    // 0 means the text editor may be used; without an object the reason is 5, which has its own
    // message below.
    const quint8 reason =
        FQuarvoObject
            ? FQuarvoObject->LAYERS_CanUseFullEditor(TYClass_InputMaskRegistration::LastUsedLayerTable)
            : 5;
    if (reason != 0) {
        QString text;
        switch (reason) {
        case 3:
            text =
                QStringLiteral("The text editor is not available because the field divider '%1' has already "
                               "been used during the input !")
                    .arg(QLatin1Char('/'));
            break;
        case 4:
            text = QStringLiteral(
                "The ful-text editor cannot be used for this borehole log,because cut/paste are disabled .");
            break;
        case 5: text = QStringLiteral("The full text editor cannot be used for this borehole log."); break;
        default: text = QStringLiteral("The text editor is not available for this data-table."); break;
        }
        ShowMessageDlg(text, QStringLiteral("Text editor"), mtInformation);
        return;
    }
    ReleaseEditors();
    FLayers_TextEdit = true;
    ShowObjectData();
}

void TBAS_EDITOR::Event_LayerPreview(QObject* Sender, TYClass_Record* Record)
{
    Q_UNUSED(Sender);
    if (!FLayerPreview || !PNLayerPreview->isVisible() || !FQuarvoObject) return;
    // Loading the table can move the preview's row; the raised flag stops that move from being
    // sent back to the caret. The former value returns on leaving, so nested calls keep the flag
    // up.
    QScopedValueRollback<bool> guard(FInSetPreviewRecord, true);
    FLayerPreview->ShowTableData(FQuarvoObject.get(), TYClass_InputMaskRegistration::LastUsedLayerTable,
                                 Record);
}

void TBAS_EDITOR::Event_EditorFocusedRecordChanged(QObject* Sender, TYClass_Record* Record)
{
    const bool fromEditor = Sender == FMaskEditor || Sender == FLayerTextEditor;
    if (fromEditor && !FInSetEditRecord && FLayerPreview && PNLayerPreview->isVisible()) {
        QScopedValueRollback<bool> guard(FInSetPreviewRecord, true);
        FLayerPreview->SetFocusedRecord(Record);
    }
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Event_PreviewFocusedClassChanged(QObject* Grid, TY_Quarvo* Item)
{
    if (Grid != FLayerPreview || FInSetPreviewRecord) return;
    QScopedValueRollback<bool> guard(FInSetEditRecord, true);
    // A null item or one of another class fails the cast and moves nothing; a negative main layer
    // index does the same.
    if (auto* record = dynamic_cast<TYClass_Record*>(Item)) {
        const int main = record->MainLayerRecordIndex();
        // The preview shows main layers: from the components the mask goes
        // back to them.
        if (FMaskEditor && FMaskEditor->EdType() == MSKEdLayers && main >= 0) GotoMainLayer(main);
        if (FLayerTextEditor && main >= 0) {
            FLayerTextEditor->SetCurrentMainLayer(main);
            if (FInEditMode) FLayerTextEditor->setFocus();
        }
    }
    SetControlStatus();
    RefreshTexts();
}

void TBAS_EDITOR::Event_PreviewCanFocusClass(QObject* Grid, TY_Quarvo* Item, bool& Allow)
{
    Q_UNUSED(Item);
    // Rows set by the window itself pass unchecked. Allow is only ever turned to false here,
    // otherwise the caller's value stands.
    if (Grid != FLayerPreview || FInSetPreviewRecord) return;
    // The text keeps its errors wherever the caret goes; a mask record with
    // errors cannot be left.
    if (FMaskEditor && HasInputErrors()) {
        Allow = false;
        ShowInputErrors();
    }
}
