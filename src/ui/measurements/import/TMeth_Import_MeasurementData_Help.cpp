// The import wizard in the help's pictures: each page shown with sample
// values and bound to no database, the measurement pages (modes 1 to 4) and
// the general-data pages (5 to 8).
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QToolButton>

// Sets the wizard to one of eight help pictures. The mode picks both the kind of import and the
// page, and then one of the Help...Page methods fills that page straight from constants. These
// methods write into the same FMesImport links and page controls that the working wizard uses, and
// the grids are built by the regular Refresh and Build methods, so the picture follows the real
// layout.
void TMeth_Import_MeasurementData::SetHelpCtrlClassMode(quint8 AMode)
{
    // Other modes leave the wizard as it was. From here on (AMode - 1) % 4 gives 0 to 3.
    if (AMode < 1 || AMode > 8) return;
    FInHelpGenDataImport = AMode > 4;
    FMesImport->ImportMode =
        FInHelpGenDataImport ? YMesImportGenData_UpdateObjects : YMesImportMesData_MesData;
    if (FInHelpGenDataImport) SetupGeneralDataControls();
    // The two groups of four share the same page order: mode 2 gives index 1 with measurement
    // data, and mode 6 gives index 1 as well, now with general data.
    const auto page = TPage((AMode - 1) % 4);
    FCurrentPage = page;
    // QButtonGroup::button returns null for an id it doesn't know, so a page without a button is
    // still shown.
    if (QAbstractButton* b = FPageButtons->button(page)) b->setChecked(true);
    FPages->setCurrentIndex(page);
    setWindowTitle(MethodCaption());
    SetMethodImage();
    SetHelpText(page);
    switch (page) {
    case pgDataSource: break;
    case pgMesPointLink: HelpMesPointPage(); break;
    case pgParameterLink: HelpParameterPage(); break;
    case pgExecute: HelpExecutePage(); break;
    }
}

void TMeth_Import_MeasurementData::HelpMesPointPage()
{
    // Two of the three points are linked here. The lists are then filled by hand with what is left
    // over, as they would look after the user had made those links.
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    // The points' codes are their names: the grid shows what the lists show.
    link->SetupMesPoints({QStringLiteral("Quarvo 1\tQuarvo 1"), QStringLiteral("Quarvo 2\tQuarvo 2"),
                          QStringLiteral("Quarvo 3\tQuarvo 3")});
    link->SetLinkField(QStringLiteral("MESPOINT"));
    link->AddLink(QStringLiteral("Quarvo 1"), QStringLiteral("Sample 1"));
    link->AddLink(QStringLiteral("Quarvo 2"), QStringLiteral("Sample 2"));
    CBMesPointLinkField->clear();
    CBMesPointLinkField->addItem(QStringLiteral("MESPOINT"));
    FMesPointListDB->clear();
    FMesPointListData->clear();
    if (FInHelpGenDataImport) {
        CBGenDataField->clear();
        CBGenDataField->addItem(GetResString(6681) + QStringLiteral(" [MESPOINT]"));
    }
    // Quarvo 1 and Quarvo 2 already stand in the link grid, so only the third point remains open.
    for (const char* name : {"Quarvo 3"})
        FMesPointListDB->AddListBoxText(QString::fromLatin1(name));
    for (const char* value : {"Sample 3", "Sample 4"})
        FMesPointListData->AddListBoxText(QString::fromLatin1(value));
    // The grid reads the link table when it is built, so it comes after the AddLink calls.
    RefreshMesPointGrid();
}

void TMeth_Import_MeasurementData::HelpParameterPage()
{
    CBDataType->clear();
    CBDataType->addItem(GetResString(FInHelpGenDataImport ? 2516 : 6420));
    CBDataType->show();
    LBDataTypeName->hide();
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    TYClass_FieldDefs* targets = link->DataObjectTypeFields();
    // The target fields belong to the link object and may hold entries from an earlier call, so
    // they are emptied before the three samples are added.
    targets->Clear();
    // Only the first parameter gets a unit: PAR 1 has mg, PAR 2 and PAR 3 have an empty one.
    for (int i = 1; i <= 3; ++i)
        targets
            ->AddField(QStringLiteral("PAR %1").arg(i), QStringLiteral("N"), 10, 2, 0, 0,
                       GetResString(6157) + QStringLiteral(" %1").arg(i))
            ->SetField_Unit(i == 1 ? QStringLiteral("mg") : QString());
    // The source columns, as a read table would give them.
    FHelpSourceFields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The items appended below keep pointers to the column definitions, which is why those live in
    // the member FHelpSourceFields and not in a local that ends with this method.
    link->DataSourceItems.clear();
    for (int i = 1; i <= 3; ++i) {
        TYClass_FieldDef* column =
            FHelpSourceFields->AddField(QStringLiteral("ImportPar %1").arg(i), QStringLiteral("N"), 10, 2);
        link->DataSourceItems.append(TQuarvoTextItem{column->Field_Name(), column});
    }
    link->LinkItems()->ClearRecords();
    // The last argument is the factor: 1 for the first link and 10 for the second, so the picture
    // shows both a plain and a scaled value. The third parameter stays unlinked and appears in the
    // lists below.
    link->AddLink(targets->Field(0), QStringLiteral("ImportPar 1"), QStringLiteral("1"));
    link->AddLink(targets->Field(1), QStringLiteral("ImportPar 2"), QStringLiteral("10"));
    FParameterListDB->clear();
    QTreeWidgetItem* item = FParameterListDB->AddListBoxText(GetResString(6157) + QStringLiteral(" 3"));
    // The second column of this list shows the field name beside the long name, as in
    // RefreshParameterLists.
    item->setText(1, QStringLiteral("PAR 3"));
    FParameterListData->clear();
    FParameterListData->AddListBoxText(QStringLiteral("ImportPar 3"));
    RefreshParameterGrid();
}

void TMeth_Import_MeasurementData::HelpExecutePage()
{
    LegendPanel->show();
    {
        // While FInSetup is true, handlers that test it return at once. The former value comes
        // back at the end of the block, even if the method was entered with the flag already set.
        QScopedValueRollback<bool> guard(FInSetup, true);
        CBShowLegend->setChecked(true);
        CBAddRecords->setChecked(FMesImport->Options()->Records()->AddRecords());
        CBUpdateRecords->setChecked(FMesImport->Options()->Records()->UpdateRecords());
        RBUpdateFull->setChecked(true);
    }
    const bool measurement = !GeneralDataMode();
    FOptionsValidationFrame->parentWidget()->setVisible(measurement);
    CBShowAllParams->setVisible(measurement);
    // The import data: the measurement table's own fields and three parameters.
    TYMesImportRun& run = FMesImport->Run();
    // A new table replaces the run's import data, so calling this again does not add to the seven
    // rows of the last call.
    run.ImportData = TY_Quarvo::CreateRoot<TYClass_Table>();
    run.ImportData->InitQuarvoClass<TYClass_TableStructure>(1);
    TYClass_FieldDefs* fields = run.ImportData->FieldDefs();
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_TableStructure* own =
        system ? system->GetSystemStructure(QStringLiteral("DATTABS")) : nullptr;
    // With the system structures at hand the preview gets every field of that table; without them
    // four columns are enough for the sample rows.
    if (own) {
        for (int i = 0; i < own->FieldDefs()->Count(); ++i)
            fields->AddClassCopyToCollection(own->FieldDefs()->Field(i));
    } else {
        fields->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        fields->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 20, 0);
        fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("C"), 10, 0);
        fields->AddField(QStringLiteral("_SMPTIME"), QStringLiteral("C"), 5, 0);
    }
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    // The links of the parameter page would otherwise be left beside the three made below.
    link->LinkItems()->ClearRecords();
    for (int i = 1; i <= 3; ++i) {
        // The three parameters are added one after the other, so their indexes are consecutive.
        // The rows below count on this when they write to par1 + 1 and par1 + 2.
        TYClass_FieldDef* f = fields->AddField(QStringLiteral("PAR%1").arg(i), QStringLiteral("C"), 10, 0, 0,
                                               0, GetResString(6157) + QStringLiteral(" %1").arg(i));
        f->SetValueCount(1);
        link->AddLink(f->Field_Name(), QStringLiteral("ImportPar %1").arg(i), QString());
    }
    // A copied structure need not hold each of these fields. A missing one gives -1 and is skipped
    // when the rows are filled.
    const int invid = fields->FindFieldIndex(QStringLiteral("INVID"));
    const int name = fields->FindFieldIndex(QStringLiteral("SMPNAME"));
    const int date = fields->FindFieldIndex(QStringLiteral("SMPDATE"));
    int time = fields->FindFieldIndex(QStringLiteral("_SMPTIME"));
    // The time column may go by either name; the one with the underscore has precedence.
    if (time < 0) time = fields->FindFieldIndex(QStringLiteral("SMPTIME"));
    const int par1 = fields->FindFieldIndex(QStringLiteral("PAR1"));
    const QString today = QuarvoToday().toString(QStringLiteral("dd.MM.yyyy"));
    for (int row = 1; row <= 7; ++row) {
        TYClass_Record* record = run.ImportData->AppendRecord();
        const QString values[] = {QStringLiteral("MP"), QStringLiteral("P%1").arg(row), today,
                                  QStringLiteral("13:44")};
        // Pairs each text in values with its column: at[v] is the index that values[v] is written
        // to, so both arrays must keep the same order.
        const int at[] = {invid, name, date, time};
        for (int v = 0; v < 4; ++v)
            if (at[v] >= 0) record->SetValue(at[v], values[v]);
        // The three parameters get different series. Row 1 holds 1, 8 and 121, row 7 holds 7, 68
        // and 109.
        record->SetValue(par1, QString::number(row));
        record->SetValue(par1 + 1, QString::number(10 * row - 2));
        record->SetValue(par1 + 2, QString::number(123 - 2 * row));
        record->SetRecordState(trst_new);
        // The info object carries the row's import state and its notes on single fields. It is
        // handed over to the record at the end of the loop, so all notes must be added before
        // that.
        auto info = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
        info->SetRecordState(ymirs_NewImport);
        if (row == 1) info->AddUpdateInfo(par1, ymius_Calculate);
        // Row 3 shows an empty mandatory-looking cell: the date just written is cleared and the
        // field is marked as invalid because empty.
        if (row == 3 && date >= 0) {
            record->SetValue(date, QString());
            info->AddValidInfo(date, ymivs_IsInValidEmpty, QString());
        }
        // Row 5 shows an unusable value: its second parameter, 48 by the series above, is replaced
        // by a word and marked invalid.
        if (row == 5) {
            record->SetValue(par1 + 1, QStringLiteral("Text"));
            info->AddValidInfo(par1 + 1, ymivs_IsInValid, QString());
        }
        record->SetRecordClassData(std::move(info));
    }
    // The state columns are derived from the finished rows, so this follows the loop and precedes
    // the building of the grid.
    FMesImport->FillStateColumns();
    BuildPreviewGrid();
    // The counts are fixed and not taken from the table: all seven rows above are marked as new
    // imports, so the other three labels show 0.
    for (auto [label, count] :
         {std::pair{LBCNew, 7}, std::pair{LBCUpdate, 0}, std::pair{LBCKeep, 0}, std::pair{LBCNoImport, 0}}) {
        const quint16 text = label == LBCNew      ? 8926
                             : label == LBCUpdate ? 8927
                             : label == LBCKeep   ? 8928
                                                  : 8925;
        label->setText(GetResString(text) + QStringLiteral(": ") + QString::number(count));
    }
    UpdateExecuteControls();
}
