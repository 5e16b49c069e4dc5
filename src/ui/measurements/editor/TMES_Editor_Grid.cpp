// The page grid of the measurement editor: the programme list and its field
// list, the parameter-group tabs, the grid with its detail levels of sub
// data types and stored views, the measuring-point ID column with the
// editor's dictionary of ID texts, and the status bar's field information.
#include "ui/measurements/editor/TMES_Editor.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/grid/TQuarvoCxViewSettings.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/measurements/editor/FRM_MesValueExtension.h"
#include "ui/measurements/editor/TMES_PreviewPages.h"
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// Prefix of the names under which the grid views are stored. BuildPageGrid and AddDetailLevels
// append the data type's descriptor to it, so a changed prefix would no longer lead to views
// stored under the old one.
const QString ViewSettingsKey = QStringLiteral("ChildWindows\\MesEdit\\");

// The names of the fields from the parameter start on.
QStringList ParameterNames(const TYClass_Table& Table)
{
    QStringList names;
    // A table without field definitions gives an empty list, because the loop condition tests the
    // pointer before each count. Fields before the start index never get into a programme's list
    // this way.
    const TYClass_FieldDefs* fields = Table.FieldDefs();
    for (int i = MESPARAM_DATATYPE_ParameterStart; fields && i < fields->Count(); ++i)
        names << fields->Field(i)->Field_Name();
    return names;
}

}  // namespace

// ---- Programmes --------------------------------------------------------------------------------

void TMES_Editor::SelectMesProgramFromRegistry(TMES_EditorPage& Page)
{
    // Filling the combo box and setting its index can raise change signals. While this flag is set
    // MesProgChange returns at once, so loading the list neither stores a programme nor rebuilds
    // the page. The rollback restores the old value, also when calls are nested.
    QScopedValueRollback<bool> guard(FInSettingsChange, true);
    const QString desc = Page.DataType->Descriptor();
    Page.ProgramItems.clear();
    Page.CBMesProgram->clear();
    QList<TMesProgramSelectorItem> items;
    if (const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription())
        system->DATATYPE_COMPLEX_GetMesPrograms(desc, FLaborSolution, items);
    if (items.isEmpty()) {
        // Without a system data type the special entries are still there.
        items.append({GetResString(6568), mpt_AllParameters, nullptr});
        items.append({GetResString(7775), mpt_UsedParameters, nullptr});
        if (FLaborSolution) items.append({GetResString(6036), mpt_LabOrder, nullptr});
    }
    // Entries that carry a programme object get the common tag mpt_Program and are later
    // identified by their text. The special entries keep their own number as tag.
    QList<TMesProgramItem> entries;
    for (const TMesProgramSelectorItem& item : items)
        entries.append({item.Text, item.Program ? qint32(mpt_Program) : item.Number});
    // The start parameters' programme is this editor's own entry.
    if (MesEditMode == tmemNoYOMSmpid) entries.append({MesProgAdHoc, mpt_Program});
    // Sorted as the list shows; the tags, not the positions, identify the
    // special entries.
    std::stable_sort(entries.begin(), entries.end(), [](const TMesProgramItem& A, const TMesProgramItem& B) {
        return A.Text.localeAwareCompare(B.Text) < 0;
    });
    // ProgramItems and the combo box are filled from the same sorted list, because
    // ProgramFieldList and MesProgChange use the combo box index directly as an index into
    // ProgramItems. Sorting or filtering just one of them would select the wrong programme.
    Page.ProgramItems = entries;
    for (const TMesProgramItem& entry : entries)
        Page.CBMesProgram->addItem(entry.Text);
    // The setting may hold the display text of resource 6568 instead of MesProgAll. Both are
    // treated as the same entry here, so such a value is found and not replaced as an unknown
    // programme.
    const QString stored = ReadDataTypeValue(desc, QStringLiteral("MesProg"), MesProgAll);
    int index = MesProgramItemIndex(entries, stored == GetResString(6568) ? MesProgAll : stored);
    if (index < 0) {
        // A programme that no longer exists: all parameters, and the settings say so.
        WriteDataTypeValue(desc, QStringLiteral("MesProg"), MesProgAll);
        index = MesProgramItemIndex(entries, MesProgAll);
    }
    // If even the entry for all parameters is not found, the index is still -1 and the first entry
    // of the sorted list is taken.
    Page.CBMesProgram->setCurrentIndex(std::max(0, index));
}

// Turns the page's selected programme into a list of field names: the special entries are worked
// out from the loaded table, named programmes come from the start parameters or the system's
// measurement description. The result is then cut down by the user's laboratory restriction.
// BuildPageGrid uses it both to choose the group tabs and to choose the grid columns.
QStringList TMES_Editor::ProgramFieldList(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded) const
{
    const int index = Page.CBMesProgram->currentIndex();
    const TMesProgramItem item = index >= 0 && index < Page.ProgramItems.size()
                                     ? Page.ProgramItems.at(index)
                                     : TMesProgramItem{MesProgAll, 1};
    const TYClass_Table* table = Loaded.LoadedDataTypeTable();
    QStringList fields;
    // Without a loaded table every kind of programme gives an empty list, even a named one that
    // would not need the records.
    if (!table) return fields;
    switch (item.Tag) {
    case mpt_AllParameters: fields = ParameterNames(*table); break;
    case mpt_UsedParameters: table->GetFieldsWithContent(fields, MESPARAM_DATATYPE_ParameterStart); break;
    case mpt_LabOrder: {
        // The contract's parameters hold -77, whatever form the number was stored in.
        const TYClass_FieldDefs* defs = table->FieldDefs();
        for (int f = MESPARAM_DATATYPE_ParameterStart; defs && f < defs->Count(); ++f)
            for (int r = 0; r < table->GetRecordCount(); ++r) {
                bool ok = false;
                // The comparison is made on the number, not on the text: "-77", " -77.0 " and
                // "-77.00" all match, while an empty cell or "<77" fails the conversion and is
                // passed over.
                const double v = table->GetRecord(r)->GetValue(f).trimmed().toDouble(&ok);
                if (ok && v == -77.0) {
                    fields << defs->Field(f)->Field_Name();
                    // One matching record is enough. Leaving the record loop here keeps the field
                    // from being listed once for each further record that holds the value.
                    break;
                }
            }
        break;
    }
    default:
        // The editor's own entry shares the tag mpt_Program with the named programmes, so it can
        // be told apart only by its text, and only in the mode in which
        // SelectMesProgramFromRegistry adds it.
        if (MesEditMode == tmemNoYOMSmpid && item.Text == MesProgAdHoc) {
            fields = StartParams.Parameters();
        } else if (const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription()) {
            system->DATATYPE_COMPLEX_GetMesProgramFields(Page.DataType->Descriptor(), item.Text, fields);
        }
        break;
    }
    // The restriction comes after the switch so that it applies to every kind of programme,
    // including the list from the start parameters. An empty laboratory text means that nothing is
    // reduced.
    if (FDatabase && FDatabase->UserRights())
        if (const QString lab = FDatabase->UserRights()->GetLabParams(); !lab.isEmpty())
            Page.DataType->MESPARAM_DATATYPE_ReduceListByLabor(fields, lab);
    return fields;
}

// Stores the newly chosen programme and rebuilds the page. The setting must be written before the
// page is activated again, since building the grid reads it for the name of the stored view.
// Changes made by code, or on a page that is not the active one, are ignored.
void TMES_Editor::MesProgChange(TMES_EditorPage& Page, int Index)
{
    if (FInSettingsChange || !Page.DataType || &Page != ActivePage()) return;
    if (!CanLeaveEdit(true, true)) {
        // The user stays in the record being edited, so the combo box must go back too. Nothing
        // has been written yet, and reading the setting again therefore brings back the previous
        // programme.
        SelectMesProgramFromRegistry(Page);
        return;
    }
    if (Index >= 0 && Index < Page.ProgramItems.size())
        WriteDataTypeValue(Page.DataType->Descriptor(), QStringLiteral("MesProg"),
                           MesProgramStoredValue(Page.ProgramItems.at(Index)));
    const int page = FEditorPages->currentIndex();
    ReleasePage(page);
    ActivatePage(page);
    ReapplyEditMode();
}

// First half of a tab change, run while the old tab is still selected. It ends the edit, remembers
// the focused record and releases the page; StfGroupsChange then builds the page for the new tab.
// Returning false refuses the change, and in that case nothing has been released.
bool TMES_Editor::StfGroupsChanging(TMES_EditorPage& Page)
{
    if (FInSettingsChange) return true;
    if (!CanLeaveEdit(true, true)) return false;
    // The record index has to be read before ReleasePage, while the old grid can still be asked.
    // Without a grid it becomes -1, which tells StfGroupsChange to leave the focus alone.
    FStfGroupsRecord = FEditGrid ? FEditGrid->QuarvoRootLevelView()->FocusedQuarvoRecordIndex() : -1;
    Q_UNUSED(Page);
    ReleasePage(FEditorPages->currentIndex());
    return true;
}

// Second half of a tab change: stores the new group, builds the page again and returns to the
// record remembered by StfGroupsChanging. The focus is restored by record index, not by a key, so
// it relies on the records keeping their order across the rebuild.
void TMES_Editor::StfGroupsChange(TMES_EditorPage& Page)
{
    if (&Page != ActivePage()) return;
    const int tab = Page.StfGroups->currentIndex();
    if (tab >= 0 && tab < Page.GroupTabs.size())
        WriteDataTypeValue(Page.DataType->Descriptor(), QStringLiteral("ParameterGroup"),
                           Page.GroupTabs.at(tab));
    ActivatePage(FEditorPages->currentIndex());
    // The new group may have ended in the hint instead of a grid, so FEditGrid is tested again
    // after the page was activated.
    if (FEditGrid && FStfGroupsRecord >= 0)
        FEditGrid->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(FStfGroupsRecord);
    ReapplyEditMode();
}

void TMES_Editor::ShowStfGroupsClick(TMES_EditorPage& Page)
{
    if (FInSettingsChange || !Page.DataType) return;
    if (!CanLeaveEdit(true, true)) {
        // The check box has already changed its state when this handler runs. On a refusal it is
        // flipped back, for example from checked to unchecked, with its signals blocked so that
        // the correction does not call this handler again.
        QSignalBlocker block(Page.ShowStfGroups);
        Page.ShowStfGroups->setChecked(!Page.ShowStfGroups->isChecked());
        return;
    }
    // BuildPageGrid reads the check box itself; the stored value keeps the choice for this data
    // type beyond the life of the page.
    WriteDataTypeBool(Page.DataType->Descriptor(), QStringLiteral("ShowStfGrp"),
                      Page.ShowStfGroups->isChecked());
    const int page = FEditorPages->currentIndex();
    ReleasePage(page);
    ActivatePage(page);
    ReapplyEditMode();
}

// ---- Building the page grid --------------------------------------------------------------------

bool TMES_Editor::ShowInvidColumn() const
{
    // Tells whether the measuring points need a column of their own. In the mode without a node
    // this holds regardless of any selection; otherwise the kind of node decides, and no current
    // node means no column.
    if (MesEditMode == tmemNoYOMSmpid) return true;
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!node) return false;
    switch (node->NodeKind()) {
    case yomk_MesQuery:
    case yomk_MesSelection: return true;
    // For an object it depends on the selected type of measuring point: every registration type
    // except mprt_LocReg gets the column. With nothing selected, or without node information,
    // invType is null and the column is left out.
    case yomk_Object: {
        const int index = CmBInvTypes->currentIndex();
        const TYClass_MESEditInvType* invType =
            index >= 0 && FDataEditNodeInfo ? FDataEditNodeInfo->NodeInvTypes()->Entry(index) : nullptr;
        return invType && invType->InvTypeRegType() != mprt_LocReg;
    }
    default: return false;
    }
}

namespace {

// Connects the analysis pages with a newly built grid and puts them into the state stored in the
// options. A page without a system data type passes null for the comparison lists. The caller
// holds FInSettingsChange, since setting the page and the check box can raise the same signals as
// a user's click.
void TQuarvoMesPreviewSetup(TMES_PreviewPages& Pages, TQuarvoCxGrid* Grid, TMES_EditorPage& Page,
                            const TYClass_MesEdit_DatTypOptions& Options)
{
    Pages.SetGrid(Grid);
    Pages.setCurrentIndex(MesPreviewPageOfName(Options.GraphicsPage()));
    Pages.FillCompLists(Page.SysDataType ? Page.SysDataType->CompareLists() : nullptr,
                        Options.CompListName());
    Pages.CompListGrid->setChecked(Options.BelowLimitColor());
}

}  // namespace

// Builds the grid of one page from the loaded table, in a fixed order: group tabs, field list,
// grid and events, master view, detail levels, stored views, and last the analysis pages and the
// time line. Each step uses what the earlier ones set up. It returns early without a grid if there
// is no table or if the programme and group leave no fields.
void TMES_Editor::BuildPageGrid(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded)
{
    TYClass_MeasurementDataType& dt = *Page.DataType;
    TYClass_Table* table = Loaded.LoadedDataTypeTable();
    if (!table || !table->GetTableStructure()) return;
    Page.TopPanel->show();
    Page.OptionPanel->show();
    QuarvoPtr<TYClass_MesEdit_DatTypOptions> options = TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
    ReadDataTypeOptions(*options, dt);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TCursor {
        // Override cursors are stacked in Qt, so each one set needs exactly one restore. The
        // destructor does this on every way out, including the early return for an empty field
        // list and an exception.
        ~TCursor() { QApplication::restoreOverrideCursor(); }
    } cursor;

    // The group: the selected tab's, else the stored one.
    QString group;
    const int tab = Page.StfGroups->currentIndex();
    // The selected tab has to be read now, because the tabs are removed and rebuilt further down.
    // Its descriptor takes precedence over the stored group.
    if (tab >= 0 && tab < Page.GroupTabs.size()) group = Page.GroupTabs.at(tab);
    if (group.isEmpty()) group = options->ParameterGroup();
    const QStringList fields = ProgramFieldList(Page, Loaded);
    const bool showGroups = Page.ShowStfGroups->isChecked();
    if (showGroups) {
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        while (Page.StfGroups->count() > 0)
            Page.StfGroups->removeTab(0);
        Page.GroupTabs.clear();
        const TYClass_MeasurementParameterGroups* groups = dt.MeasurementParameterGroups();
        for (int g = 0; groups && g < groups->Count(); ++g) {
            const TYClass_MeasurementParameterGroup* pg = groups->Group(g);
            bool holds = false;
            // A group gets a tab only if at least one of its parameters is in the programme's
            // field list. The search stops at the first hit, and names are compared without regard
            // to case.
            for (int f = 0; pg && f < pg->ParamDefs()->Count() && !holds; ++f)
                holds = fields.contains(pg->ParamDefs()->Field(f)->Field_Name(), Qt::CaseInsensitive);
            if (!holds) continue;
            Page.StfGroups->addTab(pg->DisplayNameIPLocalized());
            // GroupTabs holds the descriptor belonging to the tab at the same position. The tab
            // itself shows only a localized name, so both must grow together for the index to lead
            // to the right group.
            Page.GroupTabs << pg->Descriptor();
        }
        int selected = 0;
        // If the wanted group has no tab in this programme, the first tab is taken. With tabs A, B
        // and C a wanted "b" selects index 1, while a wanted "X" leaves index 0 and makes A the
        // group.
        for (int g = 0; g < Page.GroupTabs.size(); ++g)
            if (Page.GroupTabs.at(g).compare(group, Qt::CaseInsensitive) == 0) selected = g;
        if (!Page.GroupTabs.isEmpty()) {
            Page.StfGroups->setCurrentIndex(selected);
            group = Page.GroupTabs.at(selected);
            // The group really shown is written back, so the setting follows when the wanted group
            // was not among the tabs.
            WriteDataTypeValue(dt.Descriptor(), QStringLiteral("ParameterGroup"), group);
        } else {
            group.clear();
        }
    } else {
        group.clear();
    }
    QList<int> gridFields;
    dt.MESPARAM_DATTYPE_BuildGridFields(fields, gridFields, group);
    Page.StfGroups->setVisible(Page.StfGroups->count() > 0 && showGroups);
    // This is tested before the identification fields are added. Otherwise a programme without any
    // parameters could show a grid of nothing but identification columns instead of the hint.
    if (gridFields.isEmpty()) {
        Page.ShowHintState(GetResString(5274) + QStringLiteral("\r\n") + GetResString(4123));
        return;
    }
    Page.ShowDataState();
    const bool invidColumn = ShowInvidColumn();
    dt.EDIT_CheckAddIdentFields(gridFields, invidColumn);
    dt.EDIT_PrepareINVIDField(table->GetTableStructure(), FInvidDictionary, MesEditMode == tmemNoYOMSmpid);
    // The sample name column is made three wider than the longest name: a longest length of 12
    // gives 15. It is set before the view is initialized from this table.
    table->FieldDefs()->SetDisplayLen(QStringLiteral("SMPNAME"), FLongestSmpName + 3);

    auto* grid = new TQuarvoCxGrid(Page.MesValuePanel);
    grid->setObjectName(QStringLiteral("GGrid"));
    // The cast is unchecked, so the value panel must keep a vertical box layout. The grid goes in
    // at the top and takes the stretch.
    static_cast<QVBoxLayout*>(Page.MesValuePanel->layout())->insertWidget(0, grid, 1);
    Page.MesValuePanel->layout()->setContentsMargins(3, 0, 1, Page.StfGroups->isVisible() ? 0 : 1);
    grid->AlignClientMargins(0, 0, 0, 5);
    grid->SetUseLocalizeStrings(true);
    grid->SetShowRecordWarnings(false);
    grid->SetShowQuarvoMenus(true);
    grid->SetAllowUserEditUnit(true);
    grid->SetHandleExtMesValComments(true);
    // AddDetailLevels adds its levels through FEditGrid, so it must point to the new grid before
    // that call.
    FEditGrid = grid;
    ConnectGrid(*grid);
    TQuarvoCxTableView* view = grid->QuarvoRootLevelView();
    view->FieldList() = gridFields;
    if (MesEditMode == tmemNoYOMSmpid) {
        Page.ViewSettings->hide();
    } else {
        // The stored view depends on data type, programme and group, so each combination keeps its
        // own columns. Descriptor DT with programme P1 and group G1 ends in
        // "DT|ViewSettings|P1:G1"; with the groups switched off it ends in "P1:---".
        view->SetViewSettingsName(ViewSettingsKey + dt.Descriptor() + QStringLiteral("|ViewSettings|") +
                                  ReadDataTypeValue(dt.Descriptor(), QStringLiteral("MesProg"), MesProgAll) +
                                  QLatin1Char(':') +
                                  (showGroups && !group.isEmpty() ? group : QStringLiteral("---")));
        Page.ViewSettings->show();
    }
    Page.ViewSettings->SetQuarvoCxGrid(grid);
    table->Description()->SetTab_Type(17);
    // The columns are no wider than the grid: the grid takes the window's
    // width before they are laid out, not the size of a new widget.
    grid->resize(std::max(width(), grid->width()), grid->height());
    // The field list and the settings name are already in place here, so the view is initialized
    // with the columns chosen above.
    view->Initialize(table, true);
    view->SetMultiSelect(true);
    if (MesEditMode == tmemNoYOMSmpid) {
        // The headers of the start parameters, kept in this view only: the
        // stored views of the data type are left alone.
        TYClass_QuarvoCxView* current = view->UserView()->ViewNeeded();
        current->SetShortNamesInHeader(!StartParams.ParamLongnames());
        current->SetFieldUnitsInHeader(StartParams.ParamUnits());
        view->ApplyUserView(current);
        // -1 stands for no jump. Otherwise the first record with this SMPID gets the focus; if the
        // column is missing or no record matches, the focus is not changed here.
        if (StartParams.JumpToSMPID() != -1) {
            const int smpid = table->FindFieldIndex(QStringLiteral("SMPID"));
            for (int r = 0; smpid >= 0 && r < table->GetRecordCount(); ++r)
                if (table->GetRecord(r)->GetValueInt(smpid) == StartParams.JumpToSMPID()) {
                    view->SetFocusedQuarvoRecordIndex(r);
                    break;
                }
        }
    }
    // A new options object: its rules are read again.
    FColorRules.clear();
    // The map takes over ownership and the local pointer is empty from here on. Later steps must
    // go through FViewOptions[view], as the set-up of the analysis pages does.
    FViewOptions[view] = std::move(options);
    // The detail levels are added before InitializeViewSettings, so the grid already has all its
    // levels when the stored views are set up.
    AddDetailLevels(*view, dt);
    grid->InitializeViewSettings();
    grid->show();

    Page.ExtMesValPanel->setVisible(Page.ShowExtParams->isChecked());
    Page.ExtMesValFrame->SetDataType(&dt);
    {
        // The analysis pages of this page's grid, on the stored page.
        QScopedValueRollback<bool> guard(FInSettingsChange, true);
        TQuarvoMesPreviewSetup(*FPreviewPages, grid, Page, *FViewOptions[view]);
    }
    if (Page.ShowGraphics->isChecked()) ShowGraphicsClick(Page);

    TQuarvoMesdataTimeLineRuler* ruler = Page.TimeLineRuler;
    if (Loaded.ShowMesEditTimeLineRuler()) {
        // The callbacks and the edit type are set before Connect, so the ruler already has its
        // handlers when it gets its data. A data type without a ruler is disconnected and the
        // ruler's parent widget is hidden as well.
        ruler->OnRangeChangeAllowed = [this](QObject* Sender, bool& Allow) {
            TimeLineRuler_OnRangeChangeAllowed(Sender, Allow);
        };
        ruler->OnRangeChanged = [this](QObject* Sender) { TimeLineRuler_OnRangeChanged(Sender); };
        ruler->SetRulerRangeEditType(FMesEdit_Options->RulerRangeEditType());
        ruler->parentWidget()->show();
        ruler->Connect(Loaded.DataTypeInfoLoader()->GetDataTypeInfo());
        ruler->SetLoadedRecordCount(table->GetRecordCount());
    } else {
        ruler->DisConnect();
        ruler->parentWidget()->hide();
    }
}

// Adds a level below the master view for the sub data types and calls itself for each new level,
// so the grid follows the nesting of the data types. Records are joined by SMPID in the master and
// PARSMPID in the detail: a master record with SMPID 7 shows the detail records whose PARSMPID is
// 7. A master without SMPID cannot have details and ends the recursion.
void TMES_Editor::AddDetailLevels(TQuarvoCxTableView& MasterView, TYClass_MeasurementDataType& DataType)
{
    const TYClass_Table* master = MasterView.QuarvoTable();
    if (!master || master->FindFieldIndex(QStringLiteral("SMPID")) < 0) return;
    TYClass_MeasurementDataTypeGroups* groups = DataType.MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g) {
        TYClass_MeasurementDataTypeGroup* group = groups->Group(g);
        for (int s = 0; group && s < group->MeasurementDataTypes()->Count(); ++s) {
            TYClass_MeasurementDataType* sub = group->MeasurementDataTypes()->DataType(s);
            TYClass_DBData_DataType* loaded = sub ? LoadedDataType(sub->Descriptor()) : nullptr;
            TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
            const int detailKey = table ? table->FindFieldIndex(QStringLiteral("PARSMPID")) : -1;
            if (!table || detailKey < 0) return;
            QList<int> fields;
            sub->EDIT_PrepareSubDataTypeFields(table->FieldDefs(), fields);
            // A sub data type with nothing to show is passed over together with its own sub data
            // types, since the recursive call comes further down.
            if (fields.isEmpty()) continue;
            TQuarvoCxTableView* view = FEditGrid->AddDetailLevel(&MasterView, sub->DisplayNameIPLocalized());
            // Detail levels depend on neither programme nor group, so the name has the fixed
            // ending "NULL:---" and the same view is used under every programme of the master.
            view->SetViewSettingsName(ViewSettingsKey + sub->Descriptor() +
                                      QStringLiteral("|ViewSettings|NULL:---"));
            view->FieldList() = fields;
            table->Description()->SetTab_Type(17);
            view->Initialize(table, master->FindFieldIndex(QStringLiteral("SMPID")), detailKey, true);
            view->SetMultiSelect(true);
            QuarvoPtr<TYClass_MesEdit_DatTypOptions> options =
                TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
            ReadDataTypeOptions(*options, *sub);
            // A new options object: its rules are read again.
            FColorRules.clear();
            FViewOptions[view] = std::move(options);
            AddDetailLevels(*view, *sub);
        }
    }
}

// Binds the grid's events to the editor's handlers. Most of the lambdas drop arguments the handler
// does not need. They capture the editor itself, so it must exist for as long as the grid can
// raise events. Arguments such as Allow, Complete and the colours are references through which the
// handler answers the grid.
void TMES_Editor::ConnectGrid(TQuarvoCxGrid& Grid)
{
    TQuarvoCxGridEvents& e = Grid.Events;
    e.YGrid_OnBeforeInsertRecord = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R,
                                          bool& Allow) { GGrid_OnBeforeInsertRecord(V, R, Allow); };
    e.YGrid_OnAfterInsertRecord = [this](TQuarvoCxTableView* V, TYClass_Table* T, TYClass_Record* R, bool D) {
        GGrid_OnAfterInsertRecord(V, T, R, D);
    };
    e.YGrid_OnAfterDuplicateRecord = [this](TQuarvoCxTableView* V, TYClass_Record* D, TYClass_Record* S,
                                            bool W) { GGrid_OnAfterDuplicateRecord(V, D, S, W); };
    e.YGrid_OnAddBarCodeRecord = [this](TQuarvoCxTableView* V, TYClass_Table* T, TYClass_Record* R,
                                        const QString& Code, int& Field, bool& Complete) {
        GGrid_OnAddBarCodeRecord(V, T, R, Code, Field, Complete);
    };
    e.YGrid_OnRecordPost = [this](TQuarvoCxTableView* V, TYClass_Table* T, TYClass_Record* R,
                                  TQuarvoRecord_PostType P) {
        // The handler only distinguishes inserting from everything else, so the post type is
        // reduced to a bool here.
        GGrid_OnRecordPost(V, T, R, P == RecordPost_Insert);
    };
    e.YGrid_OnRecordCancel = [this](TQuarvoCxTableView* V, TYClass_Record* R) { GGrid_OnRecordCancel(V, R); };
    e.YGrid_OnDeleteRecords = [this](TQuarvoCxTableView* V, TYClass_Table* T) {
        return GGrid_OnDeleteRecords(V, T);
    };
    e.YGrid_OnBeforeDeleteRecord = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R,
                                          bool& Allow) { GGrid_OnBeforeDeleteRecord(V, R, Allow); };
    e.YGrid_OnAfterDeleteRecord = [this](TQuarvoCxTableView* V, TYClass_Table* T) {
        GGrid_OnAfterDeleteRecord(V, T);
    };
    e.YGrid_OnFocusedRecordChanged = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R, int F) {
        GGrid_OnFocusedRecordChanged(V, R, F);
    };
    e.YGrid_OnFocusedItemChanged = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R, int F) {
        GGrid_OnFocusedItemChanged(V, R, F);
    };
    e.YGrid_OnCanEditCell = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R, int F,
                                   bool& Allow) { GGrid_OnCanEditCell(V, R, F, Allow); };
    e.YGrid_OnFieldContentChanged = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R, int F,
                                           TYClass_IDList* C, TYClass_IDList* D,
                                           QString& M) { GGrid_OnFieldContentChanged(V, R, F, C, D, M); };
    e.YGrid_OnRecordValidate = [this](TQuarvoCxTableView* V, TYClass_Table*, TYClass_Record* R,
                                      const QList<int>& Fields,
                                      TTY_ValidInfo& Info) { GGrid_OnRecordValidate(V, R, Fields, Info); };
    e.YGrid_OnCellDrawOptions = [this](TQuarvoCxTableView* V, TYClass_Record* R, TYClass_FieldDef* D, int F,
                                       bool Odd, QColor& Back, QColor& Text, QString& Font, QFont& Style) {
        GGrid_OnCellDrawOptions(V, R, D, F, Odd, Back, Text, Font, Style);
    };
    e.YGrid_OnCellXColor = [this](TQuarvoCxTableView* V, TYClass_Record* R, TYClass_FieldDef* D, int F,
                                  QColor& C) { return GGrid_OnCellXColor(V, R, D, F, C); };
    e.YGrid_OnCellFrameColor = [this](TQuarvoCxTableView* V, TYClass_Record* R, TYClass_FieldDef* D, int F,
                                      QColor& C) { return GGrid_OnCellFrameColor(V, R, D, F, C); };
    e.YGrid_OnSearchColumnEvent = [this](TQuarvoCxTableView* V) { GGrid_OnSearchColumnEvent(V); };
}

// ---- The measuring-point IDs -------------------------------------------------------------------

void TMES_Editor::BuildInvidDictionary(const QStringList& INVIDs, QStringList& Items)
{
    // Builds the dictionary that gives each measuring-point ID a readable name. Where names are
    // wanted, Items is replaced by lines made here; otherwise the lines the caller passed in are
    // registered as they are. An empty ID list leaves the dictionary and its loaded flag
    // untouched.
    if (INVIDs.isEmpty()) return;
    const int index = CmBInvTypes->currentIndex();
    const TYClass_MESEditInvType* invType =
        index >= 0 && FDataEditNodeInfo ? FDataEditNodeInfo->NodeInvTypes()->Entry(index) : nullptr;
    const int regType = invType ? int(invType->InvTypeRegType()) : 0;
    const TYOM_Elementar* node = FCurrentKnoten.Get();
    const TYClass_ObjectTypeDefinitions* definitions =
        FDatabase ? ObjectTypeDefinitionsOf(*FDatabase) : nullptr;
    // Names are looked up in the mode without a node, or for an object whose type defines a name
    // variable for the selected registration type.
    bool names = MesEditMode == tmemNoYOMSmpid;
    if (!names && node && node->NodeKind() == yomk_Object && definitions && FDataEditNodeInfo)
        names =
            definitions->FindMesEditObjectNameVar(FDataEditNodeInfo->ObjectTypeDesc(), regType) != nullptr;
    if (names && FDatabase) {
        Items.clear();
        QStringList sorted = INVIDs;
        // Sorting brings IDs with the same beginning together. The loop compares a location only
        // with the previous one, so this order lets one loaded object serve a run of IDs; unsorted
        // IDs could load the same object again and again.
        sorted.sort();
        sorted.removeDuplicates();
        QString lastKey;
        QuarvoPtr<TYClass_QuarvoObject> object;
        const TYClass_ObjectTypeVar* variable = nullptr;
        for (const QString& id : sorted) {
            const QString key = TQuarvoInvid::LocationKeyOf(id);
            qint32 location = 0;
            if (key != lastKey) {
                lastKey = key;
                // Object and variable are cleared at each new location, before anything can fail.
                // Otherwise the IDs of a location that cannot be resolved would get names from the
                // object before it.
                object.reset();
                variable = nullptr;
                if (TQuarvoInvid::TryLocationDigitsOf(id, location) && definitions) {
                    const QString project = TQuarvoInvid::ProjectOf(id);
                    const QString type = FDatabase->OBJECT_GetObjectTypeDesc(project, location);
                    variable = definitions->FindMesEditObjectNameVar(type, regType);
                    if (variable) {
                        object = TYClass_QuarvoObject::Database_Create(FDatabase);
                        TLTO_TabSet tables;
                        tables.set(1);
                        // Besides table 1 only the tables the variable needs are loaded. Numbers
                        // outside the set are left out.
                        for (int t : definitions->GetTabSetForObjectTypeVar(type, variable))
                            if (t >= 0 && t < int(tables.size())) tables.set(size_t(t));
                        try {
                            FDBData_Object->OBJECT_LoadData(*FDatabase, *object, project, location, tables,
                                                            TLTO_TabSet());
                        } catch (...) {
                            // An object that cannot be loaded does not stop the list: its IDs
                            // simply appear under their own text.
                            object.reset();
                        }
                    }
                }
            }
            QString name = id;
            if (object && variable) {
                const QString text = object->TRANSLATE_GeneralData(variable->ObjectTypeVarValue(), 0, 0, id,
                                                                   CurrentUserUnitSystem());
                if (!text.trimmed().isEmpty()) name = text.trimmed();
            }
            // One line has three parts separated by tabs: the ID, then the name twice. An ID whose
            // translated text is " Pump " gets "Pump" in both places; if the text is blank, the ID
            // itself stands in all three.
            Items << id + QLatin1Char('\t') + name + QLatin1Char('\t') + name;
        }
    }
    if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration()) {
        reg->CreateInMemDic(FInvidDictionary, GetResString(6681), 0, &Items);
        FInvidDictionaryLoaded = true;
    }
}

// Chooses a programme from the object that the first measuring point belongs to. It only writes
// the setting, so it must run before SelectMesProgramFromRegistry reads it to have an effect on
// the combo box. Without a matching variable the stored programme stays as it is.
void TMES_Editor::PresetMesProgram(TYClass_MeasurementDataType& DataType, const QString& FirstINVID)
{
    if (!FDatabase || MesEditMode == tmemNoYOMSmpid) return;
    const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*FDatabase);
    qint32 location = 0;
    if (!definitions || !TQuarvoInvid::TryLocationDigitsOf(FirstINVID, location)) return;
    const QString project = TQuarvoInvid::ProjectOf(FirstINVID);
    const QString type = FDatabase->OBJECT_GetObjectTypeDesc(project, location);
    const TYClass_ObjectTypeVars* vars = definitions->FindObjectTypeVars(type);
    QList<const TYClass_ObjectTypeVar*> presets;
    // The variables are collected first, so the object is read from the database only if its type
    // has at least one of them.
    for (int i = 0; vars && i < vars->Count(); ++i)
        if (const auto* v = vars->At<TYClass_ObjectTypeVar>(i); v && v->VarType() == 23) presets << v;
    if (presets.isEmpty()) return;
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FDatabase);
    TLTO_TabSet tables;
    tables.set(1);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *object, project, location, tables, TLTO_TabSet());
    for (const TYClass_ObjectTypeVar* v : presets) {
        const QString value = object->GENDATA_GetFieldContent(v->Name());
        // The field content must equal the variable's value apart from case. The first match in
        // the order of the definitions wins, and any later ones are not looked at.
        if (value.compare(v->ObjectTypeVarValue(), Qt::CaseInsensitive) != 0) continue;
        WriteDataTypeValue(DataType.Descriptor(), QStringLiteral("MesProg"), v->Descriptor());
        return;
    }
}

// Keeps one object loaded and reuses it while the IDs stay at the same location. Returns false if
// there is no database or if the ID gives no location or project; FQuarvoObject is then empty.
bool TMES_Editor::EnsureObjectLoaded(const QString& INVID)
{
    // The first ten characters decide whether the object is the same. Two IDs that differ only
    // from the eleventh character on share the loaded object and need no database access.
    if (FQuarvoObject && FQuarvoObject->INVID_GetLocationINVID().left(10) == INVID.left(10)) return true;
    // The old object is dropped before anything can fail, and the new one is taken over only after
    // loading. If loading throws, FQuarvoObject is empty and does not keep an object of another
    // location.
    FQuarvoObject.reset();
    qint32 location = 0;
    if (!FDatabase || !TQuarvoInvid::TryLocationIDOf(INVID, location) ||
        TQuarvoInvid::ProjectOf(INVID).isEmpty())
        return false;
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FDatabase);
    TLTO_TabSet tables;
    for (int t : {1, 8, 9, 10})
        tables.set(size_t(t));
    TLTO_TabSet skip;
    skip.set(11);
    FDBData_Object->OBJECT_LoadData(*FDatabase, *object, TQuarvoInvid::ProjectOf(INVID), location, tables,
                                    skip);
    FQuarvoObject = std::move(object);
    return true;
}

// Gives a macro parser its settings and the callbacks through which it asks the editor for
// objects, original records and data of related data types. The callbacks capture the editor, so
// the parser must not use them after the editor is gone. Without a database the description and
// the definitions are set to null.
void TMES_Editor::PrepareMacroParser(TYClass_MacroParser& Parser, TYClass_MeasurementDataType& DataType)
{
    Parser.SetDataTypeDescriptor(DataType.Descriptor());
    // The option is assigned in both cases, so a parser used for another data type before does not
    // keep the laboratory condition.
    Parser.FormulaCalculationOptions =
        DataType.Option_LabCondition() ? FormulaCalculationOption(trecfcopt_DataTypeLabCondition) : 0;
    if (FDatabase && FDatabase->YDODatabase())
        Parser.SetDataBaseUserName(FDatabase->YDODatabase()->YDO_GetObjOwner());
    Parser.MeasurementDescription = FDatabase ? FDatabase->MeasurementDescription() : nullptr;
    Parser.FObjectTypeDefinitions = FDatabase ? ObjectTypeDefinitionsOf(*FDatabase) : nullptr;
    Parser.OnGetQuarvoObjectDescriptor = [this](TYClass_MacroParser&, const QString& ID) {
        return MacroParser_OnGetQuarvoObjectDescriptor(ID);
    };
    Parser.OnGetQuarvoObject = [this](TYClass_MacroParser&, const QString& ID) {
        return MacroParser_OnGetQuarvoObject(ID);
    };
    Parser.OnGetOriginalRecord = [this](TYClass_MacroParser&, const TYClass_Record& R) {
        return MacroParser_OnGetOriginalRecord(R);
    };
    Parser.OnGetDataTypeData = [this](TYClass_MacroParser&, const QString& Own, const QString& Related) {
        return MacroParser_OnGetDataTypeData(Own, Related);
    };
}

// ---- Field information -------------------------------------------------------------------------

void TMES_Editor::ShowFieldInformation(TQuarvoCxTableView* View, TYClass_Record* Record, int FieldIndex)
{
    // Fills the two status panels for the focused cell: the field's text on the left, the name of
    // the measuring point on the right. An index outside the table's fields, or no view at all,
    // gives no field and clears the left panel.
    const TYClass_Table* table = View ? View->QuarvoTable() : nullptr;
    const TYClass_FieldDef* field = table && FieldIndex >= 0 && FieldIndex < table->FieldDefs()->Count()
                                        ? table->FieldDefs()->Field(FieldIndex)
                                        : nullptr;
    QString first;
    if (field) {
        first = QLatin1Char(' ') + field->Field_LocalizedLong();
        const QString unit =
            field->GetFieldUnitSymbol(FieldAllowUserEditUnit, CurrentUserUnitSystem(),
                                      CurrentDataInputLanguage(), BuildLocalizeDataInputString);
        if (!unit.isEmpty()) first += QStringLiteral(" [") + unit + QLatin1Char(']');
        TMES_EditorPage* page = ActivePage();
        // If the system's parameter has an EXP property, its text replaces both name and unit. A
        // field shown as "Level [m]" then appears with the EXP text alone.
        if (const TYClass_MeasurementDataType* sys = page ? page->SysDataType : nullptr)
            if (const TYClass_FieldDef* param = sys->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name());
                param && param->HasProperty(QStringLiteral("EXP")))
                first = QLatin1Char(' ') + param->GetProperty(QStringLiteral("EXP"));
    }
    StatusPanel0->setText(first);
    QString second;
    // The ID is taken from the record's first value and looked up in the dictionary made by
    // BuildInvidDictionary. Without a record or a loaded dictionary the text stays empty, which
    // also removes the name shown for the previous record.
    if (Record && FInvidDictionaryLoaded)
        if (const TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
            if (const TYClass_Dictionary* dic = reg->LoadedDictionary(FInvidDictionary))
                second = QLatin1Char(' ') + dic->SEARCH_DefaultLong(Record->GetValue(0), false);
    StatusPanel1->setText(second);
}
