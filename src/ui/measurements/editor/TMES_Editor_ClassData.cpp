// The class-data page of the measurement editor: a data type whose values
// are one stored object (the grain-size analysis of a sample, class XML in
// "GRZRESULT") is edited in a class edit panel instead of a grid. The frames
// of the analysis are found through the frame registry, so this library
// needs none of them; the program registers them at start-up.
#include "ui/measurements/editor/TMES_Editor.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/main/TYOM_Elementar.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The copy arrives as a pointer to the base class. Ownership is released and taken up again under
// the real type, which relies on the copy having the same class as its source.
QuarvoPtr<TYClass_GrainMain> CopyOfAnalysis(const TYClass_GrainMain& Analysis)
{
    QuarvoPtr<TY_Quarvo> copy = Analysis.CreateRootClassCopy();
    return QuarvoPtr<TYClass_GrainMain>(static_cast<TYClass_GrainMain*>(copy.release()));
}

}  // namespace

void TMES_Editor::ShowClassData(TMES_EditorPage& Page, TYClass_DBData_DataType& Loaded)
{
    // The previous panel and analysis go first, so when one of the checks below throws, no class
    // data is left behind.
    ReleaseClassData();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString file = config ? config->ConfigSystem()->GrainConfFile() : QString();
    // The panel is not opened without the grain configuration: no configuration object, an empty
    // name and a missing file all end in this error.
    if (file.isEmpty() || !QFileInfo::exists(file)) throw EQuarvoError::CreateResFmt(5811, {file});
    TYClass_Table* table = Loaded.LoadedDataTypeTable();
    const int field = table ? table->FindFieldIndex(QStringLiteral("GRZRESULT")) : -1;
    if (field < 0) {
        const QString name =
            table && table->Description() ? table->Description()->DisplayNameCLDefault() : QString();
        throw EQuarvoError::CreateResFmt(1919, {name, QStringLiteral("GRZRESULT")});
    }
    // A stored text that does not restore opens an empty analysis, with the
    // reason above it: the user may enter it anew, nothing is written unless
    // saved.
    QString problem;
    QuarvoPtr<TYClass_GrainMain> analysis;
    // Only the first record is read. A table without records gives an empty string and so a new
    // analysis without a problem text.
    const QString stored = table->GetRecordCount() > 0 ? table->GetRecord(0)->GetValue(field) : QString();
    if (!stored.trimmed().isEmpty()) analysis = LoadGrainMainFromText(stored, &problem);
    if (!analysis) analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    FClassDataProblem = problem;
    FGrainMain = std::move(analysis);
    // Taken before the user can edit, this copy is what ClassDataChanged compares with and
    // ResetClassData returns to. An empty analysis opened for an unreadable text therefore counts
    // as unchanged.
    FGrainMainBackup = CopyOfAnalysis(*FGrainMain);
    // From here on widgets are created step by step, and a failure in between must remove those
    // already made together with the analysis.
    try {
        Page.TopPanel->hide();
        Page.OptionPanel->hide();
        Page.StfGroups->hide();
        Page.ShowDataState();
        auto* layout = static_cast<QVBoxLayout*>(Page.MesValuePanel->layout());
        FClassProblemLabel = new QLabel(FClassDataProblem, Page.MesValuePanel);
        FClassProblemLabel->setObjectName(QStringLiteral("ClassDataProblem"));
        FClassProblemLabel->setWordWrap(true);
        FClassProblemLabel->setStyleSheet(QStringLiteral("color: #c00000"));
        FClassProblemLabel->setVisible(!FClassDataProblem.isEmpty());
        layout->insertWidget(0, FClassProblemLabel);
        FEditClass = new TQuarvoClassEditPanel(Page.MesValuePanel);
        FEditClass->setObjectName(QStringLiteral("EditClass"));
        // The stretch factor gives the panel the free height, while the problem label above it
        // takes only what its text needs.
        layout->insertWidget(1, FEditClass, 1);
        FEditClass->SetPropertyPanelWidth(250);
        FEditClass->PrepareEditOptions(TPropertyEditOptions(tprop_ShowDisabled));
        FEditClass->InitLink(this, true);
        // The panel receives a plain pointer and FGrainMain stays the owner, so the connection has
        // to be cleared before the analysis is released.
        FEditClass->InitClassConnection(FGrainMain.get());
        FEditClass->SetEditMode(false);
    } catch (...) {
        ReleaseClassData();
        throw;
    }
}

bool TMES_Editor::ClassDataChanged() const
{
    if (!FGrainMain) return false;
    // Compares the serialised contents, so a value changed and then changed back counts as
    // unchanged. Without a backup the data counts as changed.
    return !FGrainMainBackup ||
           FGrainMain->SaveToClassXMLString() != FGrainMainBackup->SaveToClassXMLString();
}

void TMES_Editor::SaveClassData()
{
    TMES_EditorPage* page = ActivePage();
    TYOM_Elementar* node = FCurrentKnoten.Get();
    if (!FGrainMain || !page || !page->DataType || !FDatabase || !ClassDataChanged()) return;
    if (!node || node->NodeKind() != yomk_MesPoint) return;
    TYClass_MeasurementDataType& dt = *page->DataType;
    TYClass_DBData_DataType* loaded = LoadedDataType(dt.Descriptor());
    TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!table) return;
    TYClass_Record* record = nullptr;
    TYDO_ExecuteCommandType command = tecmd_update;
    if (table->GetRecordCount() == 0) {
        // On an empty list value(0) gives an empty string, and without an identifier no record is
        // created.
        const QString invid = FNodeINVIDs.value(0);
        if (invid.isEmpty()) return;
        record = table->AppendRecord();
        record->SetValue(mrf_INVID, invid);
        // Has to follow the line above, since the type is taken from the identifier just set.
        record->MES_SetINVTYPEFromID();
        const QString item = FNodeINVIDItems.value(0);
        // Takes the second tab-separated part of the item: "A", tab, "B", tab, "C" gives "B".
        // Without an item the identifier serves as the name.
        record->SetValue(mrf_SMPNAME, item.isEmpty() ? invid : item.section(QLatin1Char('\t'), 1, 1));
        double today = 0;
        const QDate date = QuarvoToday();
        if (TryEncodeDate(date.year(), date.month(), date.day(), today))
            record->SetValueDate(mrf_SMPDATE, today);
        command = tecmd_insert;
    } else {
        record = table->GetRecord(0);
    }
    if (const int result = table->FindFieldIndex(QStringLiteral("GRZRESULT")); result >= 0)
        record->SetValue(result, FGrainMain->SaveToClassXMLString());
    // Each of the two fields is written only where the table has it, so a table without GRZSOIL
    // still saves the analysis.
    if (const int soil = table->FindFieldIndex(QStringLiteral("GRZSOIL")); soil >= 0)
        record->SetValue(soil, FGrainMain->Rates());
    record->SetRecordState(command == tecmd_insert ? trst_new : trst_update);
    FDBData_Measurements->MesRecordAction(*FDatabase, dt, *record, command, 0);
    FObjectDetailsINVIDs << record->GetValue(mrf_INVID);
    FObjectDetailsINVIDs.removeDuplicates();
    // Renewed only after the write: if that throws, the old backup remains and the data still
    // counts as changed.
    FGrainMainBackup = CopyOfAnalysis(*FGrainMain);
    FClassDataProblem.clear();
    if (FClassProblemLabel) FClassProblemLabel->hide();
}

void TMES_Editor::ResetClassData()
{
    if (!FEditClass || !FGrainMain || !FGrainMainBackup) return;
    // The frames are detached while the contents are replaced and connected again afterwards, so
    // they show the restored values. FGrainMain itself remains the same object.
    FEditClass->ClearClassConnection();
    FGrainMain->AssignClass(FGrainMainBackup.get());
    FEditClass->InitClassConnection(FGrainMain.get());
}

void TMES_Editor::DeleteClassRecord()
{
    TMES_EditorPage* page = ActivePage();
    if (!FEditClass || !page || !page->DataType || !FDatabase || !FEditorPages) return;
    TYClass_DBData_DataType* loaded = LoadedDataType(page->DataType->Descriptor());
    TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
    if (!table || table->GetRecordCount() == 0) return;
    TYClass_Record* record = table->GetRecord(0);
    FDBData_Measurements->MesRecordAction(*FDatabase, *page->DataType, *record, tecmd_delete, 0);
    // The identifier must be read before the table's records are cleared below.
    FObjectDetailsINVIDs << record->GetValue(mrf_INVID);
    FObjectDetailsINVIDs.removeDuplicates();
    table->ClearRecords();
    // The index is remembered first, because the page is released and then built anew at the same
    // place, now without a record.
    const int index = FEditorPages->currentIndex();
    ReleasePage(index);
    ActivatePage(index);
    ReapplyEditMode();
}

void TMES_Editor::ReleaseClassData()
{
    // The frames go before the analysis they edit.
    if (FEditClass) {
        FEditClass->ClearClassConnection();
        delete FEditClass;
        FEditClass = nullptr;
    }
    // Deleting a null pointer does nothing, and the members are nulled afterwards, so this method
    // may run on a half-built page and more than once.
    delete FClassProblemLabel;
    FClassProblemLabel = nullptr;
    FGrainMain.reset();
    FGrainMainBackup.reset();
    FClassDataProblem.clear();
}
