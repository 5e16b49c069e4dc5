// The commands of the data-sequence page that change the list: new and
// rename by list kind, the PCPT imports, the registry record of a sequence
// and the calculations; and the state of the panel's buttons.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "ui/editors/DLG_MaskEdit.h"
#include "ui/editors/object/QuarvoDataSeqCommandDialogs.h"
#include "ui/editors/object/QuarvoDataSeqLayoutCalculation.h"
#include "ui/editors/object/QuarvoDataSeqPanel.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// The progress window with a caption of text, stopped on every way out.
class TDataSeqProgress {
public:
    // The window belongs to the program and may be absent. With a null pointer nothing is started
    // or stopped, and the command runs without a progress display.
    TDataSeqProgress(const QString& Caption, int Max) : FWindow(QuarvoActionWindow())
    {
        if (FWindow) FWindow->Start(Caption, Max, 0);
    }
    // Stopping in the destructor also covers an exception thrown by the import or the calculation,
    // so the window does not stay open when a command fails.
    ~TDataSeqProgress()
    {
        if (FWindow) FWindow->Stop();
    }
    // The step goes to the free function and not through FWindow, so it needs no null test here.
    void Step(const QString& Text) { QuarvoActionTxtInc(Text); }
    // A copy would stop the shared window when the first of the two goes out of scope, while the
    // other still counts on it.
    TDataSeqProgress(const TDataSeqProgress&) = delete;
    TDataSeqProgress& operator=(const TDataSeqProgress&) = delete;

private:
    // Borrowed from QuarvoActionWindow() and not deleted here.
    IQuarvoActionWindow* FWindow;
};

// Folds three cases into one null result: no object type, no holder, and a holder without types.
// Callers can then test a single pointer to choose between the type dialog and the plain name
// dialogs.
const TYClass_DataSequenceTypesHolder* TypesOf(const TYClass_QuarvoEditObject& Object)
{
    const TYClass_ObjectType* type = Object.ObjectType();
    const TYClass_DataSequenceTypesHolder* types = type ? type->DataSequenceTypes() : nullptr;
    return types && types->CountTypes() > 0 ? types : nullptr;
}

}  // namespace

// True only for exactly one selected sequence whose own table is shown in a visible editor in edit
// mode. The placeholder table of an empty page does not count as a sequence, and a read-only
// sequence is refused.
bool TBAS_EDITOR::CanEditDataSeq() const
{
    if (!SNDPanel || !FQuarvoObject || !isVisible() || !FInEditMode) return false;
    const QString descriptor = SNDPanel->FDataSeq_LastDescriptor;
    return !descriptor.isEmpty() && SNDPanel->SelectedDescriptors().size() == 1 && FDataSeqTable &&
           FDataSeqTable != FQuarvoObject->EditEmptyDataSequence() &&
           !FQuarvoObject->DATASEQ_IsReadOnly(descriptor);
}

// Works out the state of the buttons afresh from the object, the edit mode, the list kind and the
// selection. Nothing is remembered between calls, so it has to run again after one of these
// changes.
void TBAS_EDITOR::UpdateDataSeqButtons()
{
    if (!SNDPanel) return;
    const bool shown = FQuarvoObject != nullptr;
    const bool editing =
        shown && FInEditMode && !IsObjectReadOnly(FQuarvoObject.get()) && !CurrentTableHasOption(4);
    const QStringList selected = SNDPanel->SelectedDescriptors();
    const TSVO_SndListType kind = SNDPanel->Kind();
    // Stays false for none or several selected sequences. The name is read along with it because
    // the rename button below depends on it.
    bool oneEditable = false;
    QString name;
    if (selected.size() == 1 && shown && !FQuarvoObject->DATASEQ_IsReadOnly(selected.first())) {
        oneEditable = true;
        if (const QTreeWidgetItem* item = SNDPanel->ItemOfDescriptor(selected.first())) name = item->text(1);
    }
    // One writable sequence is enough: with two selected, one of them read-only, the removal
    // button is still enabled.
    bool anyRemovable = false;
    for (const QString& descriptor : selected)
        anyRemovable |= shown && !FQuarvoObject->DATASEQ_IsReadOnly(descriptor);
    const int count = SNDPanel->FDataSequenceTreeList->topLevelItemCount();
    SNDPanel->BT_SND1->setEnabled(editing);
    // A sequence named after a type of the object type keeps its name.
    SNDPanel->BT_SND2->setEnabled(
        editing && oneEditable &&
        (kind == sndlt_pcpt || !FQuarvoObject->DATASEQ_HasDataSequenceType(kind, name)));
    SNDPanel->BT_SND3->setEnabled(editing && anyRemovable);
    // The kinds sndlt_all and sndlt_gds need edit mode only, so the button also works on an empty
    // list. The other kinds need at least one entry as well: a PCPT list with count 0 leaves it
    // disabled.
    SNDPanel->BT_SND4->setEnabled(kind == sndlt_all || kind == sndlt_gds ? editing : editing && count > 0);
    SNDPanel->btn_SNDExport->setEnabled(shown && !selected.isEmpty());
    SNDPanel->BT_StmSond->setVisible(!SNDPanel->IsBorLog() && shown &&
                                     FQuarvoObject->Edit_CanEditDataSequenceRegisterRecord());
    // Edit mode is not required here, unlike for the buttons that change the list.
    SNDPanel->BT_StmSond->setEnabled(shown && selected.size() == 1);
    SNDPanel->BT_DSCalc->setEnabled(editing && oneEditable);
}

// Each kind asks first and changes afterwards. Cancelling a dialog returns before the page is
// posted or the grid freed, so the view stays as it was.
void TBAS_EDITOR::DataSeq_New()
{
    if (!FQuarvoObject || !SNDPanel) return;
    const TSVO_SndListType kind = SNDPanel->Kind();
    // PCPT sequences come from files through DataSeq_ImportPCPT, so there is no name to ask for.
    if (kind == sndlt_pcpt) return;
    QStringList names;
    // The names already in use, handed to whichever dialog follows.
    FQuarvoObject->DATASEQ_AddNames(names, false, kind, true, true);
    const TYClass_DataSequenceTypesHolder* types = TypesOf(*FQuarvoObject);
    const QString dictionary = FQuarvoObject->DATASEQ_GetNamesDictionary();
    TDataSeqPrompts& ask = DataSeqPrompts();
    QString name;
    // Only a preset; the dialogs for a design profile take it by reference and may change it.
    int profile = dpt_singleLayer;
    bool chosen = false;
    if (kind == sndlt_dp) {
        chosen = types
                     ? ask.SndDSType(names, QStringLiteral("New design profile"), types, profile, kind, name)
                     : ask.DesignProfile(names, false, name, profile);
        if (!chosen) return;
        // The order matters: pending input is posted while the grid still exists, then the grid
        // goes, then the pointer to its table is cleared. Only after that does the list of
        // sequences change, so nothing on the page still refers to the old table.
        PostDataSeqPage(false);
        FreeObjectGrid();
        FDataSeqTable = nullptr;
        FQuarvoObject->DATASEQ_CreateDesignProfile(name, profile);
        SNDPanel->FillDataSeqNames();
        // The new profile is known here by name only, hence the selection by name (false). The
        // general path below has a descriptor and passes true.
        SNDPanel->SelectDataSeq(name, false);
        return;
    }
    // Types of the object type come first. Free text is accepted just for the kind sndlt_all
    // without a dictionary. General data without types gets the dictionary dialog even when the
    // dictionary is empty.
    if (types)
        chosen = ask.SndDSType(names, QStringLiteral("New general data"), types, profile, kind, name);
    else if (kind == sndlt_all && dictionary.isEmpty())
        chosen = ask.InputName(QStringLiteral("Data sequence name"), names,
                               FQuarvoObject->DATASEQ_GetStrucSNDNAMELength(), name);
    else
        chosen = ask.DictionaryName(QStringLiteral("New"), DataSeqDictionaryTexts(dictionary), names, name);
    // A name of blanks counts as cancelled, since it is trimmed before it is stored.
    if (!chosen || name.trimmed().isEmpty()) return;
    PostDataSeqPage(false);
    FreeObjectGrid();
    FDataSeqTable = nullptr;
    // The descriptor is fetched before the table is made, so that the new sequence can be selected
    // by it after the list is filled.
    const QString descriptor = FQuarvoObject->CATTABS_GetNewVersionDescriptor(CatT_DataSequence);
    FQuarvoObject->Edit_CreateDataSequenceTable(kind, descriptor, name.trimmed());
    SNDPanel->FillDataSeqNames();
    SNDPanel->SelectDataSeq(descriptor, true);
}

// Works on exactly one selected entry and presets the dialog with its present name.
void TBAS_EDITOR::DataSeq_Rename()
{
    if (!FQuarvoObject || !SNDPanel) return;
    const QStringList selected = SNDPanel->SelectedDescriptors();
    if (selected.size() != 1) return;
    const QTreeWidgetItem* item = SNDPanel->ItemOfDescriptor(selected.first());
    if (!item) return;
    const TSVO_SndListType kind = SNDPanel->Kind();
    QStringList names;
    FQuarvoObject->DATASEQ_AddNames(names, false, kind, true, true);
    const TYClass_DataSequenceTypesHolder* types = TypesOf(*FQuarvoObject);
    const QString dictionary = FQuarvoObject->DATASEQ_GetNamesDictionary();
    TDataSeqPrompts& ask = DataSeqPrompts();
    QString name = item->text(1);
    int profile = dpt_rename;
    bool chosen = false;
    // Unlike in DataSeq_New, the types are not consulted for sndlt_all here. Free text or the
    // dictionary decides, also for PCPT sequences.
    if (kind == sndlt_all || kind == sndlt_pcpt) {
        chosen = dictionary.isEmpty() ? ask.InputName(QStringLiteral("Data sequence name"), names,
                                                      FQuarvoObject->DATASEQ_GetStrucSNDNAMELength(), name)
                                      : ask.DictionaryName(QStringLiteral("Data sequence name"),
                                                           DataSeqDictionaryTexts(dictionary), names, name);
    } else if (types) {
        chosen = ask.SndDSType(names,
                               kind == sndlt_dp ? QStringLiteral("Rename design profile")
                                                : QStringLiteral("Rename general data"),
                               types, profile, kind, name);
    } else {
        chosen =
            ask.DictionaryName(QStringLiteral("Rename"), DataSeqDictionaryTexts(dictionary), names, name);
    }
    if (!chosen) return;
    PostDataSeqPage(false);
    FreeObjectGrid();
    FDataSeqTable = nullptr;
    // The grid was freed above, so a rename that is not carried out has to bring the selected
    // sequence back on screen.
    if (!SNDPanel->DataSeq_RenameTo(name)) ShowSelectedDataSeq();
}

// The common end of both imports. The caller has already chosen the filter and set its file and
// mode; this part lets go of the shown table, runs the import and rebuilds the list.
void TBAS_EDITOR::DataSeq_ImportWithFilter(TYClass_DataSeqImportFilter& Filter)
{
    if (!FQuarvoObject || !SNDPanel) return;
    FreeObjectGrid();
    FDataSeqTable = nullptr;
    {
        TDataSeqProgress progress(QStringLiteral("Import data sequence:"), 1);
        // Set on every run, also to empty, because the filter object outlives the command and
        // would otherwise keep the prefix of an earlier import. With the general data list a
        // series A is stored as _GDS:A.
        Filter.SeriesNamePrefix = SNDPanel->Kind() == sndlt_gds ? QStringLiteral("_GDS:") : QString();
        FQuarvoObject->DATASEQ_Import(Filter);
    }
    // Outside the block, so the progress window has stopped before the list is rebuilt.
    SNDPanel->RefreshDataSeqList();
}

void TBAS_EDITOR::DataSeq_ImportPCPT()
{
    // The panel is tested after SaveData because saving can build the page anew and replace the
    // panel.
    if (!FQuarvoObject || !SaveData(3) || !SNDPanel) return;
    const QString file = DataSeqPrompts().OpenFile(
        QStringLiteral("ASCII-File (*.txt;*.asc;*.csv;*.las;*.gef)|*.txt;*.asc;*.csv;*.las;*.gef"));
    if (file.isEmpty()) return;
    // The import's own reader (its code page and line ends); a file that
    // does not read raises its error.
    const QStringList lines = TYClass_QuarvoObject::DATASEQ_ReadImportLines(file, QChar());
    TYClass_DataSeqImportFiltersDefs* filters = QuarvoDataSeqImportFilters();
    if (!filters) return;
    // A missing filter raises the program's own error.
    TYClass_DataSeqImportFilter* filter =
        filters->NeedFilter(TDataSeqPanel::PCPTImportFilterDescriptor(lines));
    filter->ImportFileName = file;
    DataSeq_ImportWithFilter(*filter);
}

void TBAS_EDITOR::DataSeq_Import()
{
    if (!FQuarvoObject || !SNDPanel) return;
    // Descriptor and name are copied before SaveData, which can replace the panel and its items.
    // The list item must not be used after that call.
    const QString descriptor = SNDPanel->FDataSeq_LastDescriptor;
    const QTreeWidgetItem* item = descriptor.isEmpty() ? nullptr : SNDPanel->ItemOfDescriptor(descriptor);
    const QString name = item ? item->text(1) : QString();
    if (!SaveData(3) || !SNDPanel) return;
    // The filter offered first; the dialog can replace it.
    QString chosen = QStringLiteral("SONDUSER");
    if (!DataSeqPrompts().ImportSond(chosen, name)) return;
    TYClass_DataSeqImportFiltersDefs* filters = QuarvoDataSeqImportFilters();
    if (!filters) return;
    TYClass_DataSeqImportFilter* filter = filters->NeedFilter(chosen);
    // The mode is read after the dialog, which may have set it on the filter. It is kept in a
    // local because it is needed again after the import.
    const bool intoCurrent = filter->ImportDataSeqMode == idsqm_UpdateCurrent;
    if (intoCurrent) filter->ImportCurrentDesc = descriptor;
    if (filter->Descriptor().compare(QLatin1String("ROSTSOND"), Qt::CaseInsensitive) == 0) {
        // Reset for each import, so the prompt starts at 0.5 and not at the value entered last
        // time.
        filter->RostBaseLine = 0.5;
        // The base line turned down is no import.
        if (!DataSeqPrompts().RostBaseline(filter->RostBaseLine)) return;
    }
    DataSeq_ImportWithFilter(*filter);
    if (intoCurrent && SNDPanel) SNDPanel->SelectDataSeq(descriptor, true);
}

// The removal comes first and doubles as the question: when DataSeq_RemoveAll returns false, no
// file is asked for.
void TBAS_EDITOR::DataSeq_UpdatePCPT()
{
    if (!SNDPanel) return;
    PostDataSeqPage(false);
    if (SNDPanel->DataSeq_RemoveAll()) DataSeq_ImportPCPT();
}

void TBAS_EDITOR::DataSeq_GeneralInfo()
{
    if (!FQuarvoObject || !SNDPanel || FCurrentEditorType != DataSeq_Editor || !CheckInputValid()) return;
    TYClass_TableStructure* registry = nullptr;
    if (!FQuarvoObject->Edit_CanEditDataSequenceRegisterRecord(registry) || !registry) return;
    const QString descriptor = SNDPanel->FDataSeq_LastDescriptor;
    TYClass_Record* record =
        descriptor.isEmpty() ? nullptr : FQuarvoObject->DATASEQ_ReturnSndRegRecord(descriptor);
    if (!record) return;
    const bool canEdit = FInEditMode && !FQuarvoObject->DATASEQ_IsReadOnly(descriptor);
    // The record is edited as a copy, taken back only on OK.
    QuarvoPtr<TYClass_Table> scratch = TY_Quarvo::CreateRoot<TYClass_Table>();
    scratch->TableStructure()->AssignClass(registry);
    TYClass_Record* copy = scratch->AppendObjectRecord(false);
    copy->AssignValues(record);
    // The dialog stands first in the condition so that it also opens for a sequence that cannot be
    // edited. In that case its result is dropped and the record stays untouched.
    if (!ExecuteDlgMaskEdit(registry->GetDescription()->DisplayNameIPLocalized(),
                            registry->GetDescription()->Tab_Desc(), registry, canEdit, copy) ||
        !canEdit)
        return;
    record->AssignValues(copy);
    record->SetRecordState(trst_update);
    FQuarvoObject->Runtime.AnyDataChangeDetected = true;
}

// The dialog returns 0 for nothing, 1 for a calculation template and 2 for a new base line, with
// the details in baseline and calculation.
void TBAS_EDITOR::DataSeq_Calculate()
{
    if (!FQuarvoObject || FCurrentEditorType != DataSeq_Editor || !SaveData(3) || !SNDPanel) return;
    double baseline = 0.5;
    TYClass_DataseqCalculation* calculation = nullptr;
    const int operation =
        DataSeqPrompts().Calculation(baseline, FQuarvoObject->DATASEQ_CanChangeRostBasis(), calculation);
    if (operation == 0) return;
    PostDataSeqPage(false);
    FreeObjectGrid();
    FDataSeqTable = nullptr;
    if (operation == 1 && calculation) {
        TDataSeqProgress progress(QStringLiteral("Calculating sequences"), 3);
        if (calculation->CalculationType() == tdsct_layout) {
            // The layout's charts calculate into the edited object; the
            // layout goes again afterwards.
            progress.Step(GetResString(1379));
            // Throws when no layout calculation is installed. The progress object then stops the
            // window while the exception passes through.
            RunDataSeqLayoutCalculation(calculation->Name(),
                                        FDatabase ? FDatabase->DatabaseName() : QString(), *FQuarvoObject);
        } else {
            progress.Step(QStringLiteral("Calculating sequences"));
            FQuarvoObject->DATASEQ_CalculateFormula(calculation->Name());
        }
    } else if (operation == 2) {
        FQuarvoObject->DATASEQ_ChangeRostBasis(baseline);
    }
    SNDPanel->RefreshDataSeqList();
}
