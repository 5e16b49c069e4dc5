// Running an analysis execution (its Run): every analysis that runs on its
// own becomes one kernel run of its serie, whose results replace the
// generator's earlier ones. The earlier results are deleted only after
// every run of this one was imported: a missing program, a start failure,
// a cancel, a refused or failed run leaves them as they were, and the new
// results of this Run are deleted instead.
#pragma once

#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"

#include <QString>
#include <functional>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_QuarvoObject;

// What the Run asks of the user interface; every member may stay empty.
struct TAnalyseExecutionUi {
    // An error dialog (text, caption).
    std::function<void(const QString&, const QString&)> ShowError;
    // A code to the main window (69: refresh the selected tree node).
    std::function<void(int)> PostMainWindowCode;
    std::function<bool()> Cancelled;
    // The kernel failed after writing Count results: import them?
    std::function<bool(const QString& Failure, int Count)> ImportPartial;
    // The kernel reported errors or warnings: whether the user wants to see
    // them (an error dialog when Errors, else a warning one; Yes the default).
    std::function<bool(const QString& Text, bool Errors)> AskViewMessages;
};

struct TAnalyseExecutionOptions {
    // A debug run: the input files written beside this file, nothing run.
    QString DebugXMLFileName;
    // Where the kernel's files are kept (the "copy engine result files" choice).
    QString KeepFilesIn;
    QString RunFolderParent;
};

struct TAnalyseExecutionResult {
    bool Completed = false;  // every run was imported and the earlier results replaced
    int Imported = 0;        // result files imported by this Run
    int Errors = 0;
    int Warnings = 0;
    QString Message;  // the last message shown, if any
    // 0 without kernel messages, 1 when the user did not want to see them, 2 when he did.
    int Code = 0;
};

// The question after a run with kernel messages: 4334, ":", a blank line,
// "Errors:  n" and "Warnings:  n" for those there are, a line break and 4346.
QString KernelMessagesQuestion(int Errors, int Warnings);

inline constexpr int MainWindowRefreshNode = 69;

// The variation count of one analysis of the execution: its input values,
// its model norms, the sum over its ground masses and the sum over its
// foundations (each loaded from the project).
qint64 AnalyseVariationCount(TYClass_Database& Database, TYClass_DBData_Object& Access,
                             const TYClass_MorvelO_AnalyseExecute& Execution, const QString& AnalyseGUID);

TAnalyseExecutionResult ExecuteAnalyse(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                       TYClass_QuarvoObject& GeneratorObject,
                                       TYClass_MorvelO_AnalyseExecute& Generator,
                                       const TAnalyseExecutionOptions& Options,
                                       const TAnalyseExecutionUi& Ui);

// The execution's access to the database through the object access: the
// one the program installs (SetMorvelObjectAccess). Objects named by GUID
// are taken only from the project asked for: a project copied with its
// objects shares their GUIDs.
const IQuarvoMorvelObjectAccess& QuarvoMorvelObjectAccess();
