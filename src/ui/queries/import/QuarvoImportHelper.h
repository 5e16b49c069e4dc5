// The reader of an import's source file: an Excel workbook, an Access
// database, a delimited text file or a shapefile. It lists what can be
// chosen in the file (sheets, tables or column separators), reads the
// chosen part into an in-memory table and reshapes that table by the
// data-source options of a measurement import (column format, Octoware
// export). No widgets: the file preview and the measurement import use it.
#pragma once

#include "core/TY_Quarvo.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IQuarvoImportDataSourceLDM;
class TExcelAdapter;
class TYClass_FieldDefs;
class TYClass_Table;

// Chosen from the extension (case ignored); log and Octoware are chosen by
// no extension.
enum TQuarvoImportFileType : quint8 {
    qift_None,
    qift_Excel,
    qift_Excel2007,
    qift_Access,
    qift_Shape,
    qift_Text,
    qift_Log,
    qift_Octoware,
};

// The type of a file name: ".XLS", ".XLSX", ".MDB"/".ACCDB", ".SHP", else
// text (also without extension); none for an empty name.
TQuarvoImportFileType QuarvoImportFileTypeOf(const QString& AFileName);
// The separator of a text file's table entry: tab for "TAB", blank for
// "Space", else the entry's first character (";" for an empty one).
QChar QuarvoImportSeparatorOf(const QString& AEntry);

// Called by each workbook load before it reads the file, on the pool's
// thread (tests hold a load there). Returns the previous one.
using TQuarvoExcelLoadHook = std::function<void(const QString& AFileName)>;
TQuarvoExcelLoadHook SetQuarvoExcelLoadHook(TQuarvoExcelLoadHook AHook);

class TQuarvoImportHelper : public QObject {
    Q_OBJECT
public:
    explicit TQuarvoImportHelper(QObject* AParent = nullptr);
    ~TQuarvoImportHelper() override;

    // Forgets the table data and the previous file, then: a workbook is
    // loaded on the thread pool (the start event now, the finish event when
    // its sheets are listed); an Access file lists its tables; a text file
    // lists the separators; a shapefile lists its own name. Raises the
    // errors of an Access file.
    void SetSelectedFile(const QString& AFileName);
    // Forgets the table data and reads the table of that entry (for a text
    // or shape file also with an empty entry). An error forgets the table
    // data and is raised again.
    void SetSelectedTable(const QString& ATable);
    // A change reads a workbook's or text file's chosen table again.
    void SetFirstLineHeader(bool AValue);

    QString SelectedFile() const { return FSelectedFile; }
    TQuarvoImportFileType FileType() const { return FFileType; }
    QString SelectedTable() const { return FSelectedTable; }
    bool FirstLineHeader() const { return FFirstLineHeader; }
    const QStringList& TableNames() const { return FTableNames; }
    // "Tables:" or, for text files, "Separators:".
    QString TableLabel() const { return FTableLabel; }
    // A workbook is being loaded.
    bool IsLoading() const { return FLoading; }
    // The message of the last failed workbook load; empty after a good one.
    QString LoadError() const { return FLoadError; }
    // The file dialog's filter of every type read.
    static QString FileFilter();

    // Table data with at least one record and one field.
    bool GetHasImportData() const;
    TYClass_Table* TableData() const { return FTableData.get(); }
    // The fields as read, before a reshaping.
    const TYClass_FieldDefs* OriginalFieldDefs() const;
    // The field names of the table data, added to AList.
    void GetSourceFieldNames(QStringList& AList) const;
    QStringList GetSourceFieldNames() const;
    // "<field>  Content: " and the non-empty values of the field in the
    // first ten records joined by "; ", cut to 120 characters with "...";
    // empty for a field the table lacks.
    QString GetFieldContents(const QString& AFieldName) const;
    // The column format: the table pivoted by the options; the table as
    // read is kept aside. False when nothing resulted (data unchanged).
    bool TransformDataSourceLDM(const IQuarvoImportDataSourceLDM* AOptions);
    // The selected file read as an Octoware export; the table as read is
    // kept aside. False when nothing resulted.
    bool TransformDataSourceOctoware();
    // Puts the table as read back when one was kept aside.
    void RestoreOriginalData();
    // How often a table was read (tests see that nothing is read again).
    int ReadCount() const { return FReadCount; }

    std::function<void()> OnOpenStart;
    std::function<void()> OnOpenFinish;

private:
    void ForgetTableData();
    void ReadSelectedTable();
    void StartExcelLoad();
    void FinishExcelLoad(quint64 AGeneration, std::unique_ptr<TExcelAdapter> AAdapter, const QString& AError);
    void KeepAsRead();

    QString FSelectedFile;
    TQuarvoImportFileType FFileType = qift_None;
    QStringList FTableNames;
    QString FTableLabel;
    QString FSelectedTable;
    bool FFirstLineHeader = true;
    QuarvoPtr<TYClass_Table> FTableData;
    // The table as read while a reshaped one is the table data.
    QuarvoPtr<TYClass_Table> FOriginalData;
    // The fields as read.
    QuarvoPtr<TYClass_Table> FOriginalFields;
    std::unique_ptr<TExcelAdapter> FAdapter;
    // Every file selection starts a new generation: a workbook load hands
    // back its generation, and a result of an older one is dropped.
    quint64 FGeneration = 0;
    bool FLoading = false;
    QString FLoadError;
    int FReadCount = 0;
    // Shared with the loads under way: cleared when the helper goes, so a
    // late result finds no helper.
    std::shared_ptr<TQuarvoImportHelper*> FSelf;
};
