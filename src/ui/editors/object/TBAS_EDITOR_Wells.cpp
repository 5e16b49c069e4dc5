// The wells page of the object editor: the well detail tables chosen by the
// well toolbar, the piezometer tabs below the casings, the state of the
// filter-details button after the focused casing, and the copy of a whole
// well design from another object.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/editors/object/DLG_GetAusbau.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TYOMDB_MesPoints.h"

#include <QAction>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The record of the well general data that holds its version number.
constexpr int kWellVersionSlot = 4711;

// The table types the page accepts as its current detail. ShowWellPage replaces any other number
// with 3 or 4 before it looks for a table.
bool IsWellDetailType(qint32 Type)
{
    switch (Type) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15: return true;
    default: return false;
    }
}

// Finds the toolbar tag of a table type by trying the seven well tags through
// BasWellTableTypeOfTag, so the mapping is kept in one place. Type 6, the casings, gives 164. A
// type without a button gives -1.
qint32 WellDetailTag(qint32 Type)
{
    for (qint32 tag = 160; tag <= 166; ++tag)
        if (BasWellTableTypeOfTag(tag) == Type) return tag;
    return -1;
}

}  // namespace

// Sets the check mark to the given type. It is also called after a refused click, to move the mark
// back to the type still shown.
void TBAS_EDITOR::ShowWellDetailButton(qint32 TableType)
{
    if (QAction* button = Action(WellDetailTag(TableType))) button->setChecked(true);
}

// Builds the well page in a fixed order: settle the detail type, load the version, get the table,
// load a mask if the type needs one, then open the mask or the grid. Types 3 and 8 are shown in a
// mask, the others in a grid. An early return leaves the page without a new editor, for instance
// when the object has no design table or a mask cannot be loaded.
void TBAS_EDITOR::ShowWellPage()
{
    if (!FQuarvoObject) return;
    const bool versions = FQuarvoObject->WELL_HasVersions();
    // A type outside the accepted ones is replaced by the general data (3) if the well has
    // versions, otherwise by the borehole (4).
    if (!IsWellDetailType(FWell_DetailEditorType)) FWell_DetailEditorType = versions ? 3 : 4;
    // The object may have no table of the wanted type; then a design table it does have is taken,
    // and the detail type is set from that table further down.
    QString descriptor = FQuarvoObject->TABLES_FindDataStructureDesc(FWell_DetailEditorType);
    if (descriptor.isEmpty()) descriptor = FQuarvoObject->WELL_FindWellDesignTableDesc();
    // Action_WellDetail looks this table up again when the user leaves it, to take back an empty
    // last record.
    TYClass_InputMaskRegistration::LastUsedWellTable = descriptor;
    if (descriptor.isEmpty()) return;
    // The working tables hold the data of the version shown.
    if (versions) {
        // -1 means that no version was chosen yet, so the first one is taken. Loading happens only
        // if the chosen version is not the loaded one; both numbers must be set together, because
        // PostWellPage writes back to the loaded one.
        if (FWell_CurrentVersion == -1)
            FWell_CurrentVersion = FQuarvoObject->CATTABS_GetFirstVersion(CatT_SaveWellDesign);
        if (FWell_CurrentVersion != FWell_LoadedVersion) {
            FQuarvoObject->WELL_LoadVersion(FWell_CurrentVersion);
            FWell_LoadedVersion = FWell_CurrentVersion;
        }
    }
    auto tableOfKind = [&]() -> TYClass_Table* {
        if (FWell_DetailEditorType != 6) return FQuarvoObject->TABLES_TableNeeded(descriptor);
        // The casings show one piezometer at a time, each in a table of its own.
        if (!FQuarvoObject->TABLES_TableNeeded(descriptor)) return nullptr;
        // Table 0 stands for the whole set: if it is missing, the piezometer tables are created
        // together before one is picked.
        if (!FQuarvoObject->TTABS_TempTablesAt(CatT_Piezometer, 0))
            FQuarvoObject->TTABS_CreateTempTableSet(CatT_Piezometer);
        // The nine tabs have the indexes 0 to 8; a remembered index outside them is pulled to the
        // nearest end.
        FWell_LastPiezometer = std::clamp(FWell_LastPiezometer, 0, 8);
        return FQuarvoObject->TTABS_TempTablesAt(CatT_Piezometer, FWell_LastPiezometer);
    };
    TYClass_Table* table = tableOfKind();
    if (!table) return;
    // After a fallback the table found can have another type than the one asked for, and the
    // branches below must follow the real one. For the casings the type is kept, since the table
    // at hand is one of the temporary piezometer tables.
    if (FWell_DetailEditorType != 6) FWell_DetailEditorType = table->TableType();
    // The mask needs a record to show. If the user only looks and leaves it empty,
    // Action_WellDetail deletes it again.
    if (!versions && FWell_DetailEditorType == 3 && table->GetRecordCount() == 0)
        table->AppendObjectRecord(false);
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    TYClass_Mask* mask = nullptr;
    if (FWell_DetailEditorType == 3 || FWell_DetailEditorType == 8) {
        const QString maskTable = FWell_DetailEditorType == 3 ? FQuarvoObject->WELL_GetStmTabDesc()
                                                              : FQuarvoObject->WELL_GetFILTabDesc();
        // The mask is loaded before any button or editor changes, so a mask that is missing or not
        // chosen ends the method with the toolbar as it was.
        mask =
            masks && !maskTable.isEmpty()
                ? LoadPageMask(maskTable,
                               FWell_DetailEditorType == 3 ? ymaskt_GeneralDataWellDesign : ymaskt_FilterData,
                               MaskSelection(mslop_AllowDialog))
                : nullptr;
        if (!mask) return;
    }
    // With well versions the mask of the version tables shows the working
    // table: its records carry their version and are what is posted back.
    descriptor = table->TableDescriptor();
    ShowWellDetailButton(FWell_DetailEditorType);
    // The filter details follow a focused piezometer (UpdatePiezometerState).
    if (FWell_DetailEditorType != 8)
        if (QAction* filters = Action(BasTag::ASBFi)) filters->setEnabled(false);
    if (FWell_DetailEditorType == 3) {
        ShowMaskEditor(MSKEdWellGeneralData, descriptor, mask);
        int index = 0;
        // Finds the record that carries the current version by comparing its number as text.
        // Without versions the loop does not run, and without a match index 0 stays, so the mask
        // opens on the first record.
        for (int i = 0; versions && i < table->GetRecordCount(); ++i)
            if (table->GetRecord(i)->GetValue(kWellVersionSlot) == QString::number(FWell_CurrentVersion))
                index = i;
        FMaskEditor->SetCurrentRecordIndex(index);
        FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
        return;
    }
    if (FWell_DetailEditorType == 8) {
        ShowMaskEditor(MSKEdPiezometer, descriptor, mask);
        // If no casing was focused before, a measuring point selected as the current node supplies
        // the INVID, so the mask opens on its filter.
        if (FWell_PiezometerINVID.isEmpty())
            if (auto* point = dynamic_cast<TYOMDB_MesPoint*>(FCurrentYOMClass.Get()))
                FWell_PiezometerINVID = point->INV_ID();
        int index = 0;
        // A search without a hit gives a negative index, which is raised to 0 to show the first
        // record.
        if (!FWell_PiezometerINVID.isEmpty())
            index = std::max(0, table->TableData()->FindRecordIndexByFieldValue(
                                    table->FindFieldIndex(QStringLiteral("INVID")), FWell_PiezometerINVID));
        FMaskEditor->SetCurrentRecordIndex(index);
        FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
        return;
    }
    CreateObjectGrid(table);
    if (FWell_DetailEditorType == 6) {
        // This must follow CreateObjectGrid: the tab images are all 0 while there is no grid.
        RefreshPiezometerTabs();
        UpdatePiezometerState(FObjectGrid ? FObjectGrid->QuarvoRootLevelView()->FocusedQuarvoRecord()
                                          : nullptr);
    }
}

// Creates the tab bar on first use and then brings its position and images up to date. It can be
// called as often as needed, since the bar and its connection are made only once.
void TBAS_EDITOR::RefreshPiezometerTabs()
{
    if (!FPiezometerTabSet) {
        // Below the edit area, inside the border the page's editors fill.
        FPiezometerTabSet = new QTabBar(ScrollWinComponentBorder);
        FPiezometerTabSet->setObjectName(QStringLiteral("PiezometerTabSet"));
        FPiezometerTabSet->setShape(QTabBar::RoundedSouth);
        FPiezometerTabSet->setExpanding(false);
        for (int i = 1; i <= 9; ++i)
            FPiezometerTabSet->addTab(QString::number(i));
        if (auto* layout = qobject_cast<QVBoxLayout*>(ScrollWinComponentBorder->layout()))
            layout->addWidget(FPiezometerTabSet);
        // After the bar changed its tab: a refused change sets it back.
        connect(FPiezometerTabSet, &QTabBar::currentChanged, this, [this](int Tab) {
            // The signal comes when the bar has already moved, so the tab is compared with the one
            // whose table is shown. The refusal flag is not needed here because the called method
            // moves the bar back itself.
            if (Tab == FWell_LastPiezometer) return;
            bool allow = true;
            Well_PiezometerTabSetChange(Tab, allow);
        });
    }
    // Without the blocker setCurrentIndex would emit currentChanged and could start another tab
    // change from within this refresh.
    const QSignalBlocker block(FPiezometerTabSet);
    FPiezometerTabSet->setCurrentIndex(FWell_LastPiezometer);
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    for (int i = 0; i < FPiezometerTabSet->count(); ++i) {
        const int image = Well_PiezometerTabSetGetImageIndex(i);
        FPiezometerTabSet->setTabData(i, image);
        FPiezometerTabSet->setTabIcon(i, images.Icon(image));
    }
    FPiezometerTabSet->show();
}

// Gives 98 for a piezometer that holds data and 0 otherwise. Two or more records count as data
// even if they are empty; a single record counts only if it has a value, so the one blank row left
// by looking at a tab does not mark it.
int TBAS_EDITOR::Well_PiezometerTabSetGetImageIndex(int TabIndex) const
{
    if (FCurrentEditorType != Well_Editor || FWell_DetailEditorType != 6 || !FObjectGrid || !FQuarvoObject)
        return 0;
    const TYClass_Table* table = FQuarvoObject->TTABS_TempTablesAt(CatT_Piezometer, TabIndex);
    if (!table) return 0;
    const int count = table->GetRecordCount();
    return count > 1 || (count == 1 && !table->RecordEmpty(table->GetRecord(0))) ? 98 : 0;
}

// Switches the grid to another piezometer's table. AllowChange reports only the outcome of the
// input check: with a missing table the method returns early and leaves it true. Anything refused
// at the start puts the bar back on the last tab with signals blocked, so the reset does not come
// back here as a new change.
void TBAS_EDITOR::Well_PiezometerTabSetChange(int NewTab, bool& AllowChange)
{
    AllowChange = CheckInputValid();
    if (!AllowChange || !FObjectGrid || !FQuarvoObject || NewTab < 0) {
        if (FPiezometerTabSet) {
            const QSignalBlocker block(FPiezometerTabSet);
            FPiezometerTabSet->setCurrentIndex(FWell_LastPiezometer);
        }
        return;
    }
    TYClass_Table* table = FQuarvoObject->TTABS_TempTablesAt(CatT_Piezometer, NewTab);
    if (!table) return;
    // The order matters: typed values are posted while the grid still stands on the old table,
    // then the grid is freed, and only then does the remembered tab move on to the new table.
    if (FInEditMode) FObjectGrid->PostDataEdit();
    FreeObjectGrid();
    FWell_LastPiezometer = NewTab;
    CreateObjectGrid(table);
    // The new grid starts outside edit mode, so an edit in progress is taken up again on it.
    if (isVisible() && FInEditMode) FObjectGrid->BeginDataEdit();
    RefreshPiezometerTabs();
    UpdatePiezometerState(FObjectGrid->QuarvoRootLevelView()->FocusedQuarvoRecord());
    BASTBGRID->setVisible(true);
    SetControlStatus();
    RefreshTexts();
}

// Takes a zero-based index and ignores it while the tabs are hidden or if it is out of range. The
// bar itself is not moved here; RefreshPiezometerTabs does that once the change has gone through.
void TBAS_EDITOR::SelectPiezometerTab(int Index)
{
    if (!FPiezometerTabSet || !FPiezometerTabSet->isVisible() || Index < 0 ||
        Index >= FPiezometerTabSet->count())
        return;
    bool allow = true;
    Well_PiezometerTabSetChange(Index, allow);
}

// Enables the filter-details button if the record's ELCODE is a measuring point code, and then
// remembers that point's INVID for the filter mask. With any other code the button is disabled but
// the INVID remembered last stays.
void TBAS_EDITOR::UpdatePiezometerState(TYClass_Record* Record)
{
    if (FCurrentEditorType != Well_Editor || FWell_DetailEditorType != 6 || !FQuarvoObject || !Record) return;
    const auto* table = dynamic_cast<const TYClass_Table*>(Record->RecordTable());
    if (!table) return;
    const int field = table->FindFieldIndex(QStringLiteral("ELCODE"));
    // Without an ELCODE field the code stays empty, which also keeps the dictionary lookup below
    // from using the index -1. A field without a dictionary fails the cast and counts as no
    // measuring point.
    const QString code = field >= 0 ? Record->GetValue(field).trimmed() : QString();
    bool point = false;
    if (!code.isEmpty())
        if (const auto* dictionary = dynamic_cast<const TYClass_Dictionary*>(
                table->FieldDefs()->Field(field)->DICT_GetDictionary()))
            point = dictionary->SEARCH_CODEIsMeasurementPointCode(code);
    if (QAction* filters = Action(BasTag::ASBFi)) filters->setEnabled(point);
    if (!point) return;
    // The casing table keeps the INVID the piezometer's record was given.
    if (const TYClass_Table* casings = FQuarvoObject->TABLES_FindTableByType(6)) {
        const int invid = casings->FindFieldIndex(QStringLiteral("INVID"));
        // The record and its row in the casing table are matched by RecordID, not by position,
        // because the casing table joins the rows of all piezometers.
        for (int i = 0; invid >= 0 && i < casings->GetRecordCount(); ++i)
            if (casings->GetRecord(i)->RecordID == Record->RecordID) {
                FWell_PiezometerINVID = casings->GetRecord(i)->GetValue(invid);
                break;
            }
    }
}

// Takes over the version number of the focused general data record. The loaded version is left
// alone, so ShowWellPage sees the difference and loads the new version's details. Text that is not
// a number changes nothing.
void TBAS_EDITOR::WellVersionOfRecord(const TYClass_Record* Record)
{
    if (FWell_DetailEditorType != 3 || !Record || !FQuarvoObject || !FQuarvoObject->WELL_HasVersions())
        return;
    bool ok = false;
    const qint32 version = Record->GetValue(kWellVersionSlot).toInt(&ok);
    if (ok) FWell_CurrentVersion = version;
}

bool TBAS_EDITOR::WellTitleVersionsShown() const
{
    return FMaskEditor && FMaskEditor->EdType() == MSKEdWellGeneralData && FQuarvoObject &&
           FQuarvoObject->WELL_HasVersions();
}

void TBAS_EDITOR::PostWellTitles()
{
    if (!WellTitleVersionsShown()) return;
    // A command that adds or removes a version works on the version tables,
    // which must hold what was typed into the titles first.
    if (FInEditMode) FMaskEditor->PostDataEdit();
    PostWellPage();
}

// Called after a version was added or removed. The version must be loaded before ShowData, because
// the mask reads the working tables. With -1 for the mask's position nothing is loaded and the
// mask is only shown again.
void TBAS_EDITOR::ShowWellTitleVersion()
{
    if (!WellTitleVersionsShown()) return;
    // The version tables changed: the working tables hold the titles anew,
    // and the details of the version at the mask's position.
    const qint32 version = FQuarvoObject->WELL_GetVersionByRecordCnt(FMaskEditor->CurrentRecordIndex());
    if (version != -1) {
        FQuarvoObject->WELL_LoadVersion(version);
        FWell_LoadedVersion = version;
    }
    FMaskEditor->ShowData(isActiveWindow() && FInEditMode);
    WellVersionOfRecord(FMaskEditor->CurrentRecord());
}

// Carries the page's data towards what is stored, in two steps that depend on each other: the
// piezometer tables are joined into the casing table first, then the working table of the shown
// type goes back into the loaded version. The other way round the version would get the casings
// without the latest piezometer rows.
void TBAS_EDITOR::PostWellPage()
{
    if (!FQuarvoObject || FCurrentEditorType != Well_Editor) return;
    // The piezometers are edited in tables of their own, joined into the
    // casing table that is stored.
    if (FWell_DetailEditorType == 6 && FObjectGrid) FQuarvoObject->TTABS_UpdateSummaryTable(CatT_Piezometer);
    if (FQuarvoObject->WELL_HasVersions() && FWell_LoadedVersion != -1)
        FQuarvoObject->WELL_UpdateDataFromVersion(FWell_LoadedVersion, FWell_DetailEditorType);
}

// Changes the detail table shown. A click may already have moved the check mark, so each refusal
// puts it back on the current type: while busy, for the type already shown, for a type the object
// has no table for, and after invalid input.
void TBAS_EDITOR::Action_WellDetail(qint32 TableType)
{
    if (!FQuarvoObject || IsBusy() || TableType == FWell_DetailEditorType ||
        !FQuarvoObject->TABLES_HasDataStructure(TableType)) {
        ShowWellDetailButton(FWell_DetailEditorType);
        return;
    }
    if (!CheckInputValid()) {
        ShowWellDetailButton(FWell_DetailEditorType);
        return;
    }
    // In edit mode the typed data is posted. Otherwise only the last record of the table shown
    // last is looked at, and deleted if it is empty.
    if (FInEditMode) {
        YOMEvent_PostDataEdit();
    } else if (TYClass_Table* last =
                   FQuarvoObject->TABLES_FindTable(TYClass_InputMaskRegistration::LastUsedWellTable);
               last && last->GetRecordCount() > 0 &&
               last->RecordEmpty(last->GetRecord(last->GetRecordCount() - 1))) {
        // An empty record left behind by browsing is no data.
        last->DeleteRecord(last->GetRecordCount() - 1);
    }
    // The editors are released while the detail type still names their table; ShowObjectData then
    // builds the page for the new type.
    ReleaseEditors();
    FWell_DetailEditorType = TableType;
    ShowObjectData();
}

// Replaces the well design with that of another object. What was typed is posted first, so the
// chooser sees the object as it stands on the screen. The editors are released before the copy, so
// no grid or mask is open on the tables while they change. The page is built anew at the end even
// if nothing was chosen, because its editors are gone by then.
void TBAS_EDITOR::Action_CopyWellDesign()
{
    if (IsBusy() || FCurrentEditorType != Well_Editor || !FQuarvoObject || !FCurrentYOMClass.Get()) return;
    YOMEvent_PostDataEdit();
    QuarvoPtr<TYClass_QuarvoEditObject> source;
    TYOM_Elementar* node = FCurrentYOMClass.Get();
    // A chooser that is set takes the place of SelectWellDesignSource; the tests use this to
    // supply a source without the dialog.
    const bool chosen = WellDesignSourceChooser ? WellDesignSourceChooser(source, *FQuarvoObject, node)
                                                : SelectWellDesignSource(source, *FQuarvoObject, node);
    ReleaseEditors();
    if (chosen && source) {
        FQuarvoObject->WELL_AssignData(*source);
        // The piezometer tables are made anew from the copied casings.
        FWell_LastPiezometer = 0;
        FWell_PiezometerINVID.clear();
    }
    ShowObjectData();
}
