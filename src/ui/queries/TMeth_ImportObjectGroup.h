// "Import groups" (modal, on an objects folder): a list in a file (an
// Excel sheet, an Access table, a text file or a shapefile) becomes a new
// object group. Three pages: the data source (the file preview), the object
// link (source columns paired with fields of the location register or of a
// general-data table) and the import (which objects each row matches, then
// "Perform import" with its protocol). A run's settings are saved to and
// loaded from an ".IOG" configuration file.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QColor>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TQuarvoCxGrid;
class TQuarvoImportFilePreview;
class TQuarvoSpeedButton;
class TYClass_Database;
class TYClass_ImportObjectGroup;
class TYClass_TableStructure;

// The row colours of the import preview by state (1 one object, 2 several,
// 3 none) and of an invalid link.
QColor ImportObjectGroupStateColor(const QString& AState);
inline const QColor kImportObjectGroupInvalidLink{0xFF, 0xC6, 0xCE};

class TMeth_ImportObjectGroup : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ImportObjectGroup(QWidget* AParent = nullptr);
    ~TMeth_ImportObjectGroup() override;
    void InitMethodForm() override;
    bool PrepareNode() override;
    void DoneMethodForm() override;
    qint32 GetHelpID() const override;

    // The page shown: 0 data source, 1 object link, 2 import.
    int CurrentPage() const;
    void TB_ClassClick(int APage);
    void ObjectLink_TableChange();
    // Pairs the target field with the source column.
    void AddLink(const QString& ATableField, const QString& ASourceField);
    void ObjectLink_Auto();
    void ObjectLink_Delete();
    void ObjectLink_DeleteAll();
    void ObjectLink_DeleteInvalid();
    void Execute_CaseClick();
    void Execute_CBPreviewFilterChange();
    void Execute_ExecuteNowClick();
    void Execute_SaveProtocolClick();
    void BTLoadConfigClick();
    void BTSaveConfigClick();
    // Reads the configuration file into the window; false (after a message,
    // nothing changed) for a file whose table is not offered or whose links
    // name fields the table lacks.
    bool LoadConfiguration(const QString& AFileName);
    void SaveConfiguration(const QString& AFileName);
    bool SaveProtocol(const QString& AFileName);

    TYClass_ImportObjectGroup* Model() const { return FModel.get(); }
    TYClass_Database* Database = nullptr;  // not owned
    QString ProjectID;

    QButtonGroup* TBGroup = nullptr;
    TQuarvoSpeedButton* TB_DataSource = nullptr;
    TQuarvoSpeedButton* TB_ObjectLink = nullptr;
    TQuarvoSpeedButton* TB_Execute = nullptr;
    QStackedWidget* Pages = nullptr;
    QLabel* LBHelp = nullptr;
    TQuarvoImportFilePreview* Preview = nullptr;
    QComboBox* CBObjectTable = nullptr;
    QLineEdit* EDObjectLinkSearch = nullptr;
    QTreeWidget* TVTargetFields = nullptr;
    QLineEdit* EDObjectLinkDataSearch = nullptr;
    QListWidget* LBSourceFields = nullptr;
    QWidget* PNLinkGrid = nullptr;
    TQuarvoCxGrid* LinkGrid = nullptr;
    QPushButton* BTObjectLinkAuto = nullptr;
    QPushButton* BTObjectLinkDelete = nullptr;
    QPushButton* BTObjectLinkDeleteAll = nullptr;
    TQuarvoSpeedButton* BTObjectLinkDeleteInvalid = nullptr;
    QWidget* PNImportGrid = nullptr;
    TQuarvoCxGrid* ImportGrid = nullptr;
    QLabel* LBPreviewInfo = nullptr;
    QComboBox* CBPreviewFilter = nullptr;
    QCheckBox* CBCase = nullptr;
    QLineEdit* EDGroupName = nullptr;
    QPushButton* BTExecuteNow = nullptr;
    QWidget* PNProtocol = nullptr;
    QPlainTextEdit* MEProtocol = nullptr;
    QPushButton* BTSaveProtocol = nullptr;
    QPushButton* BTLoadConfig = nullptr;
    QPushButton* BTSaveConfig = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    QWidget* BuildDataSourcePage();
    QWidget* BuildObjectLinkPage();
    QWidget* BuildExecutePage();
    void FillObjectTables();
    void SelectObjectTable(const QString& ADescriptor);
    TYClass_TableStructure* ObjectTableStructure(const QString& ADescriptor) const;
    void PreviewChange();
    void RefreshSourceFieldNames();
    void RebuildObjectLinkPage(bool AKeepLinkGrid);
    void FillTargetList();
    void FillSourceList();
    void BuildLinkGrid();
    void FreeLinkGrid();
    void PrepareImportPage();
    void BuildPreview();
    void FreeImportGrid();
    void ShowProtocol(bool AShow);
    void UpdateLinkButtons();
    void LinkSelected();

    QuarvoPtr<TYClass_ImportObjectGroup> FModel;
    QuarvoPtr<TYClass_TableStructure> FRegisterStructure;
    bool FInSetup = false;
};
