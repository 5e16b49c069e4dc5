// One kernel run from the first check to the last result file: the checks
// before anything is touched, the input written into the run's private
// folder, the kernel run, the summary and the numbered result files read
// and handed to the caller one by one. Making objects of them is the
// caller's (the analysis execution's) work, through IQuarvoKernelRunHost.
//
// The order keeps the user's data safe: nothing is started when the
// program is missing, not executable or the folder cannot be made; a start
// failure, a cancel or a refused partial run imports nothing; a crash or an
// exit code is reported, and the results it left are imported only when
// the caller agrees; a failing file stops the import and says how many of
// the expected results came in.
#pragma once

#include "geotech/kernel/TQuarvoKernelResultReader.h"
#include "geotech/kernel/TQuarvoKernelRunner.h"

#include <QByteArray>
#include <QString>
#include <functional>

class IQuarvoKernelRunHost {
public:
    virtual ~IQuarvoKernelRunHost() = default;
    // Asked every 100 ms while the kernel runs and before each result file.
    virtual bool Cancelled() { return false; }
    // The kernel failed (the text names the program and the reason) after
    // writing Count result files: whether they are to be imported.
    virtual bool ImportPartialResults(const QString& Failure, int Count)
    {
        (void)Failure;
        (void)Count;
        return false;
    }
    // The summary, read before any result.
    virtual void SummaryRead(const TKernelSummary& Summary) { (void)Summary; }
    // Result Index of Expected is about to be read.
    virtual void Progress(int Index, int Expected)
    {
        (void)Index;
        (void)Expected;
    }
    // One result file; an exception stops the run (undoing that file's
    // objects is the host's work).
    virtual void ImportResult(const TKernelResultFile& Result) = 0;
};

struct TKernelExecutionRequest {
    // The resolved program path ("$%QUARVOROOT$" replaced).
    QString Program;
    // The input file's bytes for the output file the run folder gives.
    std::function<QByteArray(const QString& OutputFile)> BuildInput;
    // The number of result files the host counted (CurrentMaxResults).
    int ExpectedResults = 0;
    bool PostProcessing = false;
    // Whether an analysis type GUID is one of the configuration's (4670 otherwise).
    std::function<bool(const QString& GUID)> KnownAnalysis;
    // The parent of the run folder; the system's temporary folder when empty.
    QString RunFolderParent;
    // When not empty, the kernel's files are copied there (a folder made
    // private) before the run folder goes.
    QString KeepFilesIn;
};

enum class TKernelExecutionStatus {
    Imported,        // the run ended and every result file was imported
    ProgramMissing,  // the program does not exist or cannot be executed: not started
    FolderFailed,    // the run folder or the input file could not be made
    StartFailed,     // the program could not be started
    Cancelled,       // the user cancelled: nothing imported
    PartialRefused,  // the kernel failed and its results were not wanted
    Failed,          // the summary or a result file failed: the import stopped
};

struct TKernelExecutionResult {
    TKernelExecutionStatus Status = TKernelExecutionStatus::Failed;
    // The text for the user (plain text), empty when all went well.
    QString Message;
    int Imported = 0;
    int Expected = 0;
    int Errors = 0;
    int Warnings = 0;
    QString ExecuteMessage;
    TKernelRunResult Run;
    // Where the kernel's files were kept (KeepFilesIn), or empty.
    QString KeptFolder;
};

TKernelExecutionResult ExecuteKernelRun(const TKernelExecutionRequest& Request, IQuarvoKernelRunHost& Host);
