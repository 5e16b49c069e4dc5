// The import wizard (methods 154 and 54): one modal window of four pages
// over one import job — the source file, the link of source rows to
// measuring points, the link of source columns to parameters, and the
// import page with its coloured preview, options, execution and protocol.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidgetItem;
class IQuarvoImportSourcePanel;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_DataEditNodeInfo;
class TYClass_FieldDefs;
class TYClass_MeasurementDataType;
class TYClass_ObjectTypeDefinitions;
class TYClass_StringList;
class TYClass_Table;
class TMesImportValidationFrame;

// The colours of the wizard (RGB as the pages define them).
namespace MesImportColors {
inline const QColor InvalidLink(255, 199, 206);
inline const QColor ForeignField(0, 0, 255);
inline const QColor ConvertedFactor(128, 128, 128);
}  // namespace MesImportColors

// The mode the selected node gives under the method's ident.
TYMesImportMode MesImportModeOfNode(const TYOM_Elementar* ANode, TMethodIdent AIdent);

class TMeth_Import_MeasurementData : public TQuarvoMethodForm {
    Q_OBJECT
public:
    enum TPage { pgDataSource, pgMesPointLink, pgParameterLink, pgExecute };

    explicit TMeth_Import_MeasurementData(QWidget* AParent = nullptr);
    ~TMeth_Import_MeasurementData() override;

    // ---- The method framework's steps ----
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void AssignStartParams(TY_Quarvo* AParams) override;
    // The wizard over a database without a tree node (a caller of its own,
    // the benchmark): the investigation types and the measuring points
    // ("INVID", tab, name) a node would give.
    bool PrepareDatabase(TYClass_Database* ADatabase, const QStringList& AInvTypes,
                         const QStringList& AMesPoints);

    // ---- Window and pages ----
    void TB_ClassClick(TPage APage);
    void ButtonCancelClick();
    void BTLoadConfigClick();
    void BTSaveConfigClick();
    // Loads a configuration file: an ".ini" parameter file, else a stored
    // job of which the parts ALoadConfigs takes (the dialog's choice).
    void LoadConfiguration(const QString& AFileName, TYMesImportLoadConfigs ALoadConfigs);
    void SaveConfiguration(const QString& AFileName);
    // A parameter file: the job set up from it with the node's database.
    void PrepareFromParams(const QString& AFileName);
    TPage CurrentPage() const { return FCurrentPage; }
    // The topic of the page, of the measurement or the general-data set.
    qint32 GetHelpID() const override;
    // The window for the help's pictures, bound to nothing: modes 1 to 4
    // the measurement pages, 5 to 8 the general-data pages, with sample
    // values.
    void SetHelpCtrlClassMode(quint8 AMode) override;

    // ---- Data source ----
    void DataSource_OnDataSourceChange();
    void DataSource_OnDateFormatChange();
    void DataSource_OnAfterDeleteRecords();
    IQuarvoImportSourcePanel* ImportFilePreview() const { return FImportFilePreview.get(); }
    TYClass_Table* SourceTable() const;

    // ---- Measuring-point links (object links of the general-data update) ----
    void MesPointLink_FieldChange();
    // The general-data field the objects are found by (update of objects).
    void MesPointLink_GenDataFieldChange();
    void MesPointLink_Auto();
    void MesPointLink_Delete();
    void MesPointLink_DeleteAll();
    void MesPointLink_DeleteInvalid();
    void MesPointLink_ImportClick();
    // Links the selected measuring point with the selected source value
    // (drag and drop and double click end here); false when one is missing.
    bool MesPointLink_Pair();
    void ImportMesPointLinkFile(const QString& AFileName);

    // ---- Parameter links ----
    void ParameterLink_DataObjectTypeChange();
    void ParameterLink_Auto();
    void ParameterLink_Delete();
    void ParameterLink_DeleteAll();
    void ParameterLink_DeleteInvalid();
    void ParameterLink_ImportClick();
    bool ParameterLink_Pair();
    void ImportParameterLinkFile(const QString& AFileName);
    // The factor dialog of a link row (numeric target, unit not converted).
    void ParameterLink_EditFactor(int ARow);
    // The number dialog of the factor (InputRealDlg at the mouse by default;
    // tests replace it): true with the value confirmed.
    std::function<bool(double& AValue, const QString& ACaption)> InputFactor;

    // ---- Import page ----
    void Execute_CBPreviewFilterChange();
    void Execute_ShowLegendClick();
    void Execute_ShowAllParamsClick();
    void Execute_AddRecordsClick();
    void Execute_UpdateRecordsClick();
    void Execute_SearchFieldChange();
    void Execute_UpdateTypeClick();
    void Execute_DetailProtocolClick();
    void SB_Work_RecordOptionsClick();
    void Execute_ProtocolClick();
    void Execute_ExecuteNowClick();
    void Execute_SaveProtocolClick();
    void SaveProtocol(const QString& AFileName);
    void Execute_ShowProtocolPage(bool AShow);
    void BTCancelPreviewClick();
    void BuildPreview();
    // The colours of a preview cell (the draw event).
    void Execute_OnCellDrawOptions(TYClass_Record* ARecord, int AFieldIndex, QColor& ABackground,
                                   QColor& AText) const;
    QString Execute_OnCellHint(TYClass_Record* ARecord, int AFieldIndex) const;

    // ---- For the callers and the tests ----
    TYClass_YMesImport* MesImport() const { return FMesImport.get(); }
    TYClass_Database* Database() const { return FDatabase; }
    TQuarvoCxGrid* ExecutePreview() const { return FExecutePreview; }
    TQuarvoCxGrid* MesPointLinks() const { return FMesPointLinks; }
    TQuarvoCxGrid* ParameterLinks() const { return FParameterLinks; }
    TQuarvoCxTreeList* MesPointListDB() const { return FMesPointListDB; }
    TQuarvoCxTreeList* MesPointListData() const { return FMesPointListData; }
    TQuarvoCxTreeList* ParameterListDB() const { return FParameterListDB; }
    TQuarvoCxTreeList* ParameterListData() const { return FParameterListData; }
    QString ProtocolText() const;
    bool ProtocolShown() const;
    // The rows the preview grid shows (after its filter).
    int PreviewRowCount() const;
    // The legend text of the replace/supplement line.
    QString UpdateLegendText() const;

    QToolButton* TB_DataSource = nullptr;
    QToolButton* TB_MesPointLink = nullptr;
    QToolButton* TB_ParameterLink = nullptr;
    QToolButton* TB_Execute = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* BTLoadConfig = nullptr;
    QPushButton* BTSaveConfig = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // Measuring-point page.
    QComboBox* CBMesPointLinkField = nullptr;
    QComboBox* CBGenDataField = nullptr;
    QLabel* LBMesPointListDB = nullptr;
    QLabel* LBObjectLinkHint = nullptr;
    QLineEdit* EDMesPointDBSearch = nullptr;
    QLineEdit* EDMesPointDataSearch = nullptr;
    QPushButton* BTMesPointAuto = nullptr;
    QPushButton* BTMesPointDelete = nullptr;
    QPushButton* BTMesPointDeleteAll = nullptr;
    QPushButton* BTMesPointDeleteInvalid = nullptr;
    QPushButton* BTMesPointImport = nullptr;
    // Parameter page.
    QComboBox* CBDataType = nullptr;
    QLabel* LBDataTypeCaption = nullptr;
    QLabel* LBDataTypeName = nullptr;
    QLineEdit* EDParameterDBSearch = nullptr;
    QLineEdit* EDParameterDataSearch = nullptr;
    QPushButton* BTParameterAuto = nullptr;
    QPushButton* BTParameterDelete = nullptr;
    QPushButton* BTParameterDeleteAll = nullptr;
    QPushButton* BTParameterDeleteInvalid = nullptr;
    QPushButton* BTParameterImport = nullptr;
    // Import page.
    QComboBox* CBPreviewFilter = nullptr;
    QCheckBox* CBShowLegend = nullptr;
    QCheckBox* CBShowAllParams = nullptr;
    QLabel* LBPreviewBuild = nullptr;
    QPushButton* BTCancelPreview = nullptr;
    QCheckBox* CBAddRecords = nullptr;
    QCheckBox* CBUpdateRecords = nullptr;
    QLabel* LBSearchField = nullptr;
    QComboBox* CBSearchField = nullptr;
    QRadioButton* RBUpdateFull = nullptr;
    QRadioButton* RBUpdatePart = nullptr;
    QRadioButton* RBIgnore = nullptr;
    QToolButton* SB_Work_RecordOptions = nullptr;
    QLabel* LBCNew = nullptr;
    QLabel* LBCUpdate = nullptr;
    QLabel* LBCKeep = nullptr;
    QLabel* LBCNoImport = nullptr;
    QCheckBox* CBOptionsDetailProtocol = nullptr;
    QPushButton* BTProtokoll = nullptr;
    QPushButton* BTExecuteNow = nullptr;
    QPlainTextEdit* MemoProtocol = nullptr;
    QPushButton* BTSaveProtocol = nullptr;
    QFrame* LegendPanel = nullptr;
    QLabel* LBLegendUpdate = nullptr;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildWindow();
    void BuildMesPointPage(QWidget* APage);
    void BuildParameterPage(QWidget* APage);
    void BuildExecutePage(QWidget* APage);
    TYClass_MeasurementDataType* CurrentDataType() const;
    // The points of the node and, for a measuring-point node, the one all
    // rows go to; false (with the message) when none can be linked.
    bool PrepareMesPoints(const QStringList& AMesPoints, const QString& ADestination);
    // Sample mode: the sample table of the node's object type, its
    // investigation type with the sample-only data type "$SI"; false (with
    // the message) when the objects have no samples.
    bool PrepareSampleMode(TYOM_Elementar& ANode);
    // The general-data modes: the object type (the node's, for an update)
    // and the pages' captions; false (with the message) without objects.
    bool PrepareGeneralData(TYOM_Elementar& ANode);
    // The captions and the hidden link controls of the general-data modes.
    void SetupGeneralDataControls();
    // The help mode's sample values of a page.
    void HelpMesPointPage();
    void HelpParameterPage();
    void HelpExecutePage();
    // The object-type definitions of the target fields: the program's for
    // new objects, the database's for an update.
    const TYClass_ObjectTypeDefinitions* GeneralDataDefinitions() const;
    void FillObjectTypeCombo();
    void FillGenDataFieldCombo();
    // Update of objects: the general data of the node's objects, read once
    // per run of the job.
    void CheckQueryContent();
    bool GeneralDataMode() const;
    QString MethodCaption() const;
    void SetHelpText(TPage APage);
    void SetMethodImage();
    void FillDataTypeCombo();
    void FreeGrids();
    // Link pages.
    void RefreshMesPointPage();
    void RefreshMesPointLists();
    void RefreshMesPointGrid();
    void RefreshObjectLinkLists();
    void UpdateMesPointButtons();
    void RefreshParameterPage();
    void RefreshParameterLists();
    void RefreshParameterGrid();
    void UpdateParameterButtons();
    void SetupParameterFields();
    bool AskReplaceLinks(int ALinkCount);
    static bool SearchMatches(const QString& ASearch, const QStringList& ATexts);
    // Import page.
    void EnterExecutePage();
    void ReloadExecuteControls();
    void UpdateExecuteControls();
    void BuildPreviewGrid();
    void ApplyPreviewFilter();
    void UpdateLegend();

    QuarvoPtr<TYClass_YMesImport> FMesImport;
    TYClass_Database* FDatabase = nullptr;
    QuarvoPtr<TYClass_DataEditNodeInfo> FDataEditNodeInfo;
    // The caller's start parameters (not owned).
    TYClass_StringList* FMesEditParameters = nullptr;
    std::unique_ptr<IQuarvoImportSourcePanel> FImportFilePreview;
    TQuarvoCxTreeList* FMesPointListDB = nullptr;
    TQuarvoCxTreeList* FMesPointListData = nullptr;
    TQuarvoCxTreeList* FParameterListDB = nullptr;
    TQuarvoCxTreeList* FParameterListData = nullptr;
    TQuarvoCxGrid* FMesPointLinks = nullptr;
    TQuarvoCxGrid* FParameterLinks = nullptr;
    TQuarvoCxGrid* FExecutePreview = nullptr;
    TMesImportValidationFrame* FOptionsValidationFrame = nullptr;
    bool FInSetup = false;
    bool FPreviewBuilding = false;
    TPage FCurrentPage = pgDataSource;
    QStackedWidget* FPages = nullptr;
    QWidget* FPreviewArea = nullptr;
    QWidget* FProtocolArea = nullptr;
    QWidget* FMesPointGridHost = nullptr;
    QWidget* FParameterGridHost = nullptr;
    QWidget* FPreviewGridHost = nullptr;
    QButtonGroup* FPageButtons = nullptr;
    QLabel* LBMethodImage = nullptr;
    // The names of the measuring points the node offers, by INVID.
    QHash<QString, QString> FMesPointNames;
    // The node's points as it gave them ("INVID", tab, name).
    QStringList FMesPointLines;
    // Sample mode: the investigation type of the samples and the descriptor
    // of their table; whether this window added "$SI" to the description.
    QString FSampleINVTypeDesc;
    QString FSampleTableDesc;
    bool FAddedSampleImportType = false;
    // Help mode of the general-data pages; the sample source columns.
    bool FInHelpGenDataImport = false;
    QuarvoPtr<TYClass_FieldDefs> FHelpSourceFields;
};

void RegisterQuarvoMeasurementImport();
void UnregisterQuarvoMeasurementImport();
