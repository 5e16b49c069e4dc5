// "Format options" of an import's data source: table by row, table by
// column (with its grouping fields, the parameter field and the value
// field) or an Octoware export. The dialog edits the options directly; a
// cancel writes the copy taken before back.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/queries/import/QuarvoImportHelper.h"

#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class TYClass_FieldDefs;
class TYClass_YMesImportDataSource;

// Whether the column-format choice may close the dialog: 0 when it may,
// else the message that refuses it (8962 no grouping field, 8965 the
// parameter field, 8967 the value field; the last two with 8966).
quint32 CheckImportColumnFormat(const QStringList& AGroupFields, const QString& AParameterField,
                                const QString& AValueField);

class TDlg_QuarvoImport_DataSourceOptions : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlg_QuarvoImport_DataSourceOptions(TYClass_YMesImportDataSource* AOptions, const QStringList& AFields,
                                        TQuarvoImportFileType AFileType, QWidget* AParent = nullptr);
    void ButtonOKClick();

    QRadioButton* RBSDM = nullptr;
    QRadioButton* RBLDM = nullptr;
    QRadioButton* RBOCT = nullptr;
    QListWidget* LBGroupFields = nullptr;
    QComboBox* CBParameterField = nullptr;
    QComboBox* CBValueField = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void FormatClick();
    void UpdateColumnControls();

    TYClass_YMesImportDataSource* FOptions;  // not owned
};

// Runs the dialog centred on the main window; true only when the user
// confirmed and the options differ from before. Cancel restores them.
bool ExecuteImportDataSourceOptions(TYClass_YMesImportDataSource* AOptions, const TYClass_FieldDefs* AFields,
                                    TQuarvoImportFileType AFileType);
// The dialog as a test runs it: Edit acts on the shown dialog and decides
// (accept or reject) in its place. Null restores the modal run.
using TQuarvoImportOptionsDriver = std::function<void(TDlg_QuarvoImport_DataSourceOptions&)>;
void SetImportDataSourceOptionsDriver(TQuarvoImportOptionsDriver ADriver);
