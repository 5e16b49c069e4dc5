// The save step of a configured publication: writes the rows the earlier
// SQL steps collected to a workbook (a new one, or a sheet of an existing
// one, such as the workbook an earlier save step of the same run wrote) or
// a CSV file, and then discards them. What the administrator leaves open
// (format, headings, file) the user chooses just before the run.
#pragma once

#include "model/exports/Quarvo_ExportTables.h"
#include "model/publications/TYClass_Publication.h"

#include <QDateTime>
#include <functional>

class TYClass_LocalizeStrings;

#define TYClass_PublicationElementSaveData_ITEMS(X)                                                          \
    X(ENUM, 6, TY_PropertyByte, TExportFileFormat, ExportFormat, SetExportFormat, "ExportFormat")            \
    X(ENUM, 7, TY_PropertyByte, TExportHeaderType, ExportHeaderType, SetExportHeaderType,                    \
      "ExportHeaderType")                                                                                    \
    X(CHILD, 8, TYClass_LocalizeStrings, ExportFileNameLocalizeStrings, "ExportFileNameLocalizeStrings")     \
    X(ENUM, 9, TY_PropertyByte, TExportFileNameEnhancement, ExportFileNameEnhancement,                       \
      SetExportFileNameEnhancement, "ExportFileNameEnhancement")                                             \
    X(CHILD, 10, TYClass_LocalizeStrings, ExportWorksheetNameLocalizeStrings,                                \
      "ExportWorksheetNameLocalizeStrings")                                                                  \
    X(VALUE, 11, TY_PropertyInt32, Int32, ExportWorksheetIndex, SetExportWorksheetIndex,                     \
      "ExportWorksheetIndex")                                                                                \
    X(VALUE, 12, TY_PropertyByte, Boolean, ExcelAppend, SetExcelAppend, "ExcelAppend")

class TYClass_PublicationElementSaveData : public TYClass_PublicationElement {
    QUARVO_CLASS(TYClass_PublicationElementSaveData, TYClass_PublicationElement)
    QUARVO_ITEMS(TYClass_PublicationElementSaveData)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 447; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 10913;
    }
    const TY_ClassInfo* GetExecuteOptionsClass() const override;
    // Before the run-time settings: the configured file name with its
    // suffix and the extension of the final format (empty without one).
    void BeforeCreateUserUI() override;
    void AfterDestroyUserUI() override;
    // In a run: an active step without a file to write (and not appending)
    // is invalid (6049). Stored: a file name without folder is (10099 +
    // 6114).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // Writes the run's collected rows and discards them; always true. The
    // Access format raises the platform's read-only error and writes
    // nothing, keeping the rows.
    bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node) override;
    QString RuntimeExportFileName() const override { return FWrittenFile; }

    TExportFileFormat FinalFormat() const;
    TExportHeaderType FinalHeaderType() const;
    QString ExportFileName() const;
    QString ExportWorksheetName() const;
    // Whether the run-time settings show the file box: not when the step
    // appends to the workbook of an earlier save step without a file of
    // its own.
    bool ShowExportFileName() const;
    // The parts of UserFileName before and after the first "|".
    QString AccessDatabaseName() const;
    QString AccessTableName() const;

    // Run time.
    TExportFileFormat UserFormat = meff_Excel;
    TExportHeaderType UserHeaderType = meh_LongWithUnit;
    QString UserFileName;
    // The clock of the date suffix (tests set their own).
    std::function<QDateTime()> Now;

private:
    QString FWrittenFile;
};

// The key of the save step's run-time settings frame.
class TYFrame_PublicationElementSaveData_Options : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_PublicationElementSaveData_Options, TY_Quarvo)
};
