// The bulk import of documents (method 56): a modal window on the node of an
// object query (documents of locations) or of a measuring-point query
// (documents of measuring points) in three pages — the files (type, folder,
// import rule), the mapping of a file name to an object (a general-data
// field or the display name) and the document's properties (description
// type, name, folder, storage). OK runs the import over the executed query
// and shows its protocol.
#pragma once

#include "documents/model/TADCAddObjectInfo.h"
#include "documents/model/TDocumentImportRun.h"
#include "documents/model/TYClass_DocumentImportRules.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_YQQuery;

// The files of the folder (and its subfolders when asked) whose suffix is
// the type (case ignored), sorted, each once; none without type or folder.
QStringList DocumentImportFileList(const QString& Folder, const QString& Type, bool SubFolders);
// The document-description types to offer for a file type: the
// database's description types the allowed descriptors name ("," ";" or
// blank separated; empty allows every one), as (description, descriptor).
QList<QPair<QString, QString>> DocumentImportDescriptionTypes(TYClass_Database& Database,
                                                              const QString& AllowedDescriptors);

class TMethImportDocuments : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethImportDocuments(QWidget* Parent = nullptr);
    ~TMethImportDocuments() override;
    qint32 GetHelpID() const override { return 8832; }

    void InitMethodForm() override;
    // An object query with general-data fields (8327 without), or a
    // measuring-point query, of a database that allows documents on its
    // objects and may change them.
    bool PrepareNode() override;
    void SetControlStatus() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // ---- The pages and their reactions ----
    void ShowPage(int Index);
    void SetFileType(const QString& Type);
    void SetSourceDir(const QString& Folder);
    // The database's answer for the type: the error label, compression and
    // the description list.
    void RefreshTypeInfo();
    void RefreshFileList();
    // The offered rule types and the rules of "CoreRegEx.cfg"; Ask: the
    // download question when the file is missing.
    void RefreshRules(bool Ask);
    void ShowRulePreview();
    void EditRules();
    // The options of the run (TDocImportOption bits).
    quint32 ImportOptions() const;
    // What OK needs: a folder path, a field (or no user-defined field), a
    // file, a description type and, with rules, a rule.
    bool CanImport() const;
    // The objects of the executed query with their match keys.
    QList<TDocImportTarget> ImportTargets(TYClass_YQQuery& Query);

    // The seams a user answers (test doubles replace them).
    std::function<bool(QString& Type)> AskFileType;
    std::function<bool(QString& Folder)> ChooseFolder;
    std::function<void(const QStringList& Lines)> ShowProtocol;
    std::function<bool(TYClass_DocImportDepths& Results)> ShowPreview;
    std::function<bool(TYClass_DocumentImportRegExStandards& Rules)> EditRuleList;
    // "CoreRegEx.cfg" in the configuration folder.
    std::function<QString()> RuleFile;

    QPushButton* btn_files = nullptr;
    QPushButton* btn_Mapping = nullptr;
    QPushButton* btn_Documents = nullptr;
    QWidget* pan_Files = nullptr;
    QWidget* pan_Mapping = nullptr;
    QWidget* pan_Documents = nullptr;
    QLabel* lbl_Step = nullptr;
    QLabel* lbl_StepHelp = nullptr;
    // Files
    QLineEdit* tbx_FileType = nullptr;
    QToolButton* btn_FileType = nullptr;
    QToolButton* SpeedSelDir = nullptr;
    QLabel* lbl_Chose = nullptr;
    QCheckBox* cbx_SubFolders = nullptr;
    QLabel* lbl_FileCount = nullptr;
    QLabel* lbl_FileTypeError = nullptr;
    QCheckBox* cbx_MultipleFiles = nullptr;
    QCheckBox* cbx_depth = nullptr;
    QComboBox* ddl_RegExStandards = nullptr;
    QToolButton* spd_Info = nullptr;
    QToolButton* spd_SetDefaultRegEx = nullptr;
    // Mapping
    QLabel* lbl_MappingHelp = nullptr;
    QGroupBox* grp_DestFields = nullptr;
    QTreeWidget* DestFields = nullptr;
    QCheckBox* cbx_UserDefinedFields = nullptr;
    // Document properties
    QGroupBox* grp_DescView = nullptr;
    QTreeWidget* DescView = nullptr;
    QWidget* pan_RegisterDocDescr = nullptr;
    QLabel* lbl_RegisterDocDescr = nullptr;
    QPushButton* btn_RegisterDocDescr = nullptr;
    QLineEdit* tbx_DocName = nullptr;
    QLineEdit* tbx_Path = nullptr;
    QCheckBox* cbx_Overwrite = nullptr;
    QCheckBox* cbx_Zip = nullptr;
    QRadioButton* rbt_SaveAsFile = nullptr;
    QRadioButton* rbt_SaveAsLink = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    QStringList FFileList;
    TYClass_Database* FCurrentDatabase = nullptr;  // the node's, not owned
    QString FSourceDir;
    TYOMRef FCurrentQuery;
    TADCAddObjectInfo FAddInfo;
    QuarvoPtr<TYClass_DocumentImportRegExStandards> FRegExStandards;
    bool FIsTargetObject = true;
    TDIRSTypes FRegExStandardTypes;
    bool FInCreate = false;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    // The object type of the query (its general-data fields are listed).
    QString FObjectType;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillFields();
    void FillRuleList();
    void SortFields(int Column);
    const TYClass_DocumentImportRegExStandard* SelectedRule() const;
    QString SelectedDescriptor() const;
    QString SelectedField() const;
    void RegisterDescriptionType();
};

void RegisterDocumentImportMethod();
