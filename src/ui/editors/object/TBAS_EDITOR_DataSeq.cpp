// The data-sequence page of the object editor: the panel's list of the
// object's sequences and the grid of the selected one.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/editors/object/QuarvoDataSeqPanel.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

// Builds the data-sequence page, routes the panel's buttons to editor commands and keeps the grid
// in step with the selected sequence. The panel reports through two callbacks: one gives up the
// current table, the other posts pending edits and has the newly selected table prepared and
// shown. Panel, grid and table pointer are shared by all the methods here, and a null pointer
// means that part of the page is absent. Edits travel from the grid to its table and from there to
// the object, so posting comes before the grid is freed. The last descriptor is kept in the
// editor, which lets a rebuilt page return to the same sequence.
void TBAS_EDITOR::ShowDataSeqPage()
{
    if (!FQuarvoObject || !FDatabase) return;
    // The page loads the sequences' values the object was opened without.
    FDBData_Object->OBJECT_CheckLoadDataSeqData(*FDatabase, *FQuarvoObject);
    ScrollWinComponentBorder->hide();
    SNDPanel = new TDataSeqPanel(FEditContent);
    // The panel is tested when the button is clicked, not when it is connected. Exceptions stop
    // here because they must not pass through Qt's signal delivery, and the control status is
    // refreshed even after a failure or an early return.
    const auto guarded = [this](std::function<void()> Command) {
        return [this, Command] {
            try {
                if (SNDPanel) Command();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
            SetControlStatus();
        };
    };
    connect(SNDPanel->BT_SND3, &QPushButton::clicked, this, guarded([this] {
                PostDataSeqPage(false);
                SNDPanel->DataSeq_Remove();
            }));
    connect(SNDPanel->BT_SND4, &QPushButton::clicked, this, guarded([this] {
                // Kinds 0 and 3 import with a filter there.
                if (SNDPanel->Kind() != sndlt_pcpt && SNDPanel->Kind() != sndlt_dp) {
                    DataSeq_Import();
                    return;
                }
                PostDataSeqPage(false);
                SNDPanel->DataSeq_RemoveAll();
            }));
    connect(SNDPanel->btn_SNDExport, &QPushButton::clicked, this, guarded([this] {
                // With two or more sequences selected, SaveData is not called at all; with one or
                // none, a failed save ends the export before a folder is asked for.
                if (SNDPanel->SelectedDescriptors().size() < 2 && !SaveData(3)) return;
                QString folder;
                if (!SelectFolder(GetResStringColon(1658), folder, QStringLiteral("ExportDataSequences")))
                    return;
                PostDataSeqPage(false);
                const QStringList files = SNDPanel->DataSeq_ExportCsv(folder);
                if (!files.isEmpty())
                    ShowMessageDlg(QStringLiteral("Export sucessfully completed!"), QStringLiteral("Export"),
                                   mtInformation);
            }));
    connect(SNDPanel->BT_SND1, &QPushButton::clicked, this, guarded([this] {
                if (SNDPanel->Kind() == sndlt_pcpt)
                    DataSeq_ImportPCPT();
                else
                    DataSeq_New();
            }));
    connect(SNDPanel->BT_SND2, &QPushButton::clicked, this, guarded([this] {
                if (SNDPanel->Kind() == sndlt_pcpt)
                    DataSeq_UpdatePCPT();
                else
                    DataSeq_Rename();
            }));
    connect(SNDPanel->BT_StmSond, &QPushButton::clicked, this, guarded([this] { DataSeq_GeneralInfo(); }));
    connect(SNDPanel->BT_DSCalc, &QPushButton::clicked, this, guarded([this] { DataSeq_Calculate(); }));
    connect(SNDPanel->FDataSequenceTreeList, &QTreeWidget::itemDoubleClicked, this, guarded([this] {
                // A double click follows the rename button's enabled state and needs exactly one
                // selected sequence.
                if (SNDPanel->Kind() != sndlt_pcpt && SNDPanel->BT_SND2->isEnabled() &&
                    SNDPanel->SelectedDescriptors().size() == 1)
                    DataSeq_Rename();
            }));
    // The automatic interval starts from the grid's default view.
    connect(SNDPanel->CBAutoTiefe, &QCheckBox::toggled, this, [this](bool On) {
        if (On && FObjectGrid) FObjectGrid->RestoreDefaultViewSettings();
    });
    // Posting needs both grid and table, so it runs first; the grid goes before the pointer to the
    // table it displays.
    SNDPanel->OnReleaseTable = [this] {
        PostDataSeqPage(false);
        FreeObjectGrid();
        FDataSeqTable = nullptr;
    };
    SNDPanel->OnSelectionChanged = [this] {
        PostDataSeqPage(false);
        ShowSelectedDataSeq();
    };
    // This is a copy because any selection callback during SetObject overwrites the kept
    // descriptor. One that is no longer in the list is not reselected.
    const QString last = FDataSeq_LastDescriptorKept;
    SNDPanel->SetObject(FQuarvoObject.get());
    if (!last.isEmpty() && SNDPanel->ItemOfDescriptor(last)) SNDPanel->SelectDataSeq(last, true);
    SNDPanel->show();
    ScrollWinComponentBorder->show();
    Event_SingleObjectEditAreaResize();
}

void TBAS_EDITOR::ShowSelectedDataSeq()
{
    FreeObjectGrid();
    FDataSeqTable = nullptr;
    if (!SNDPanel || !FQuarvoObject) return;
    const QString descriptor = SNDPanel->FDataSeq_LastDescriptor;
    // An empty selection is stored too; it then leaves the table null and the page without a grid.
    FDataSeq_LastDescriptorKept = descriptor;
    if (!descriptor.isEmpty())
        FDataSeqTable = FQuarvoObject->Edit_PrepareDataSequenceTable(SNDPanel->Kind(), descriptor);
    if (FDataSeqTable) {
        CreateObjectGrid(FDataSeqTable);
        // Only one sequence that is not read-only is edited.
        if (isVisible() && FInEditMode && !FQuarvoObject->DATASEQ_IsReadOnly(descriptor))
            FObjectGrid->BeginDataEdit();
    }
    Event_SingleObjectEditAreaResize();
    SetControlStatus();
}

// Does nothing unless edit mode, grid, table, object and panel are all present, so callers need no
// checks of their own.
void TBAS_EDITOR::PostDataSeqPage(bool UpdateSummary)
{
    if (!FInEditMode || !FObjectGrid || !FDataSeqTable || !FQuarvoObject || !SNDPanel) return;
    // The grid's pending input has to reach the table before the object takes the table over.
    FObjectGrid->PostDataEdit();
    if (!SNDPanel->FDataSeq_LastDescriptor.isEmpty())
        FQuarvoObject->Edit_CheckDataSequenceUpdate(*FDataSeqTable, SNDPanel->FDataSeq_LastDescriptor);
    if (UpdateSummary) FQuarvoObject->TTABS_UpdateSummaryTable(CatT_DataSequence);
}

// Pending edits are not posted here; a caller that wants them must post first.
void TBAS_EDITOR::FreeDataSeqPanel()
{
    FDataSeqTable = nullptr;
    if (!SNDPanel) return;
    TDataSeqPanel* panel = SNDPanel;
    // Clearing the member and both callbacks before the delete keeps the panel's destruction from
    // re-entering the editor's page code.
    SNDPanel = nullptr;
    panel->OnSelectionChanged = nullptr;
    panel->OnReleaseTable = nullptr;
    delete panel;
}

// Sets the DEPTH default for the row about to be inserted: the current row's depth plus the
// panel's interval, so 2.5 with 0.25 gives "2.75".
void TBAS_EDITOR::DataSeqBeforeInsert(TYClass_Table& Table, const TYClass_Record* Current)
{
    TYClass_FieldDef* depth = Table.FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    if (!depth || !SNDPanel) return;
    if (!SNDPanel->CBAutoTiefe->isChecked()) {
        // The default stays in the field definition between inserts, so an earlier computed depth
        // must be cleared.
        depth->SetField_Def(QString());
        return;
    }
    if (!Current) return;
    const int index = Table.FindFieldIndex(QStringLiteral("DEPTH"));
    double last = 0;
    // Without a readable number in the current row, the previous default stays as it is.
    if (index < 0 || !TryStrToFloatPointOut(Current->GetValue(index), last)) return;
    // A point and up to 12 significant digits: 3 + 0.5 is "3.5".
    depth->SetField_Def(QString::number(last + SNDPanel->RETiefe->value(), 'g', 12));
}
