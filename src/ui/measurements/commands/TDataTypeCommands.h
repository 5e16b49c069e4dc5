// The commands on the system configuration's data types (the data-types
// node and a data-type node of the system tree): edit one data type (127),
// compare the installed ones with a folder (160), export chosen ones into a
// ZIP archive (58), import chosen ones from one (59), de-install one (126)
// or several (164). Each writes the system description into the system
// library folder only on its confirmation; the export and the import work
// in a private temporary folder that goes on every path.
//
// The data-type exchange archive holds "INVDEF.SYS" (the description of the
// exported data types, without system data types), "DICREG.SYS" (the
// registration reduced to the dictionaries they use), each used
// "<descriptor>.YSD" and, only when they use any, the unit systems
// "ZAVAZEVEDEDIRIDEVA.SYS". An archive made elsewhere may name its files in
// any case; "DTs.sys" is read instead of "INVDEF.SYS" when it is there.
#pragma once

#include "core/TY_Object.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TY_Quarvo;
class TYClass_MeasurementDescription;

// The file of that name in the folder, its case ignored (the first in the
// folder's order); empty when there is none. Only plain names, no paths.
QString findFileNoCase(const QString& Folder, const QString& Name);

class TFunc_EditMeasurementDatatype : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditMeasurementDatatype(QWidget* Parent = nullptr);
    // A data-type node (its descriptor) or the data-types node (a new one).
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TY_Quarvo* DataType, const QString& Caption, bool Editable)> EditDataType;

private:
    QString FDescriptor;
};

class TFunc_CompareDataTypesSys : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CompareDataTypesSys(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The folder chosen (empty: cancelled); a folder dialog when unassigned.
    std::function<QString(const QString& LastFolder)> ChooseFolder;
    // The comparison dialog (ShowCompareClassesDlg when unassigned).
    std::function<bool(TY_Quarvo* Installed, TY_Quarvo* Folder, const QString& Folder_)> Compare;
};

class TDTExport : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TDTExport(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    // The target archive (shown in the label), the buttons updated.
    void SetExportFile(const QString& FileName);
    void UpdateButtons();
    // Writes the archive of the chosen data types; 10426 when done.
    void ExportClick();
    QStringList Chosen() const;

    QTreeWidget* Tree = nullptr;
    QLabel* FileLabel = nullptr;
    QPushButton* BtnOpenPath = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnClose = nullptr;

private:
    QString FFileName;
};

class TDTImport : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TDTImport(QWidget* Parent = nullptr);
    ~TDTImport() override;
    // The data-types node, an installed object type, and SystemEdit.
    bool PrepareNode() override;
    // Unpacks the archive into a fresh private folder and lists its data
    // types, all chosen; an archive that cannot be unpacked or read shows
    // the error with the file name and lists nothing. True when listed.
    bool ChooseArchive(const QString& FileName);
    void UpdateButtons();
    // Imports the chosen data types into the system description and saves it.
    void ImportClick();
    QStringList Chosen() const;

    QTreeWidget* Tree = nullptr;
    QLabel* FileLabel = nullptr;
    QPushButton* BtnImport = nullptr;
    QPushButton* BtnClose = nullptr;
    // The description read from the archive (null until one is).
    TYClass_MeasurementDescription* Loaded() const { return FLoaded.get(); }

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    QuarvoPtr<TYClass_MeasurementDescription> FLoaded;
    QString FFileName;
};

class TDatTypDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TDatTypDelete(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    QLabel* DataTypeName = nullptr;
    QCheckBox* DeleteDictionaries = nullptr;

private:
    QString FDescriptor;
};

class TDTsDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TDTsDelete(QWidget* Parent = nullptr);
    // The data-types node, and SystemEdit.
    bool PrepareNode() override;
    void UpdateButtons();
    void UninstallClick();
    QStringList Chosen() const;
    QTreeWidget* Tree = nullptr;
    QCheckBox* DeleteDictionaries = nullptr;
    QPushButton* BtnUninstall = nullptr;
    QPushButton* BtnClose = nullptr;
};

void RegisterQuarvoDataTypeCommands();
void UnregisterQuarvoDataTypeCommands();
