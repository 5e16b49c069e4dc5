// The window that converts, project by project, the locations of a source
// database with SEP1 layer descriptions into a destination database under
// the SEP3 schema (ident 124, embedded, on an open database node: the
// destination). The source database is dropped onto it; a text file lists
// the projects and fixes the folder of the protocol files. The run is
// Meth_DBImportQueriesRun.
#pragma once

#include "commands/database/Meth_DBImportQueriesRun.h"
#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"

#include <QDateTime>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TLayerStatistic;
class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_DictCodeTransformer;
class TYClass_ObjectConversion;
class TYClass_ObjectConvertConfig;
class TYClass_ObjectConvertOptions;
class TYClass_SvzCodeTransformer;
class TYOMDB_Database;

class TImportQueriesDlg : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TImportQueriesDlg(QWidget* Parent = nullptr);
    ~TImportQueriesDlg() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return -1; }

    void CreateHintsAndTags();
    void SetControls();
    // A drag from the object-manager tree whose node offers this method.
    bool Edt_SrcDatabaseDragOver(const QObject* Source) const;
    void Edt_SrcDatabaseDragDrop(const QObject* Source);
    // The dropped node's database becomes the source.
    void SetSourceNode(TYOMDB_Database* Node);
    // The project file chosen (the file dialog's answer; empty: cancelled).
    void BtDBClick();
    void LoadProjectFile(const QString& FileName);
    void Btn_OKClick();
    // The conversion of the location's object type made current; false
    // without one.
    bool SelectConversion(const QString& ObjectType);

    TYOMDB_Database* FDstDBNode = nullptr;  // not owned
    TYClass_Database* FDstDatabase = nullptr;
    TYOMDB_Database* FSrcDBNode = nullptr;  // not owned
    TYClass_Database* FSrcDatabase = nullptr;
    QString FQueryFile;
    QString FListPath;
    QStringList FPrjIdList;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    QuarvoPtr<TYClass_ObjectConvertConfig> FObjectConvertConfig;
    QString FUsedLoctype;
    const TYClass_ObjectConversion* FObjectConversion = nullptr;
    const TYClass_DictCodeTransformer* FDictTransformer = nullptr;
    const TYClass_SvzCodeTransformer* FSvzTransformer = nullptr;
    TYClass_ObjectConvertOptions* FObjectConvertOptions = nullptr;
    QDateTime FStart;
    // The conversion file loaded at set-up; empty: the configuration's
    // standard SEP3 file.
    QString StandardConversionFile;
    // The last run's result.
    TSep3RunResult LastRun;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHint = nullptr;
    QLabel* LabDatabase = nullptr;
    QLineEdit* Edt_SrcDatabase = nullptr;
    QToolButton* BtDB = nullptr;
    QLabel* Lab_Auswahl = nullptr;
    QLabel* Lab_Selected = nullptr;
    QLineEdit* Edt_LocidStart = nullptr;
    QLineEdit* Edt_LocidEnd = nullptr;
    QLineEdit* Edt_Projekt = nullptr;
    QLineEdit* Edt_ProjektExclude = nullptr;
    QPlainTextEdit* Mem_Excludes = nullptr;
    QPlainTextEdit* Mem_ExcludePrj = nullptr;
    QCheckBox* CBx_Casing = nullptr;
    QCheckBox* CBx_Sampling = nullptr;
    QCheckBox* CBx_DataSequences = nullptr;
    QGroupBox* GpBCopyOptions = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_End = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
