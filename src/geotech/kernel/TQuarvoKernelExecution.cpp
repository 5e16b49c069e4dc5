/*
 * Carries one kernel run from the program check to the import of its numbered result files.
 * ExecuteKernelRun makes the run folder, writes the input and hands over to RunInFolder, which
 * runs the kernel, reads the summary and passes each result file to the host. Both fill the same
 * result, so an early return keeps the counts reached so far. The run folder lives only as long as
 * the local object in ExecuteKernelRun, so files to be kept are copied before that function
 * returns.
 */
#include "geotech/kernel/TQuarvoKernelExecution.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "geotech/kernel/TQuarvoKernelInputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString ErrorText(std::exception_ptr E)
{
    return GetQuarvoErrorText(E, false);
}

// Counts up to the first gap, as the import loop does: with files 1, 2 and 4 present the answer is
// 2. The host is thus asked about the number of files the import would reach.
int ResultFilesPresent(const QString& OutputFile)
{
    int n = 0;
    while (n < MaxKernelResultFiles && QFileInfo::exists(KernelResultFileName(OutputFile, n + 1)))
        ++n;
    return n;
}

// The run folder's files into a private folder of their own below Parent.
QString KeepFiles(const TQuarvoKernelRunFolder& Folder, const QString& Parent)
{
    if (!QDir().mkpath(Parent)) return {};
    // Access is narrowed to the owner before any file is copied below Parent.
    QFile::setPermissions(Parent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString target = QDir(Parent).filePath(QFileInfo(Folder.Path()).fileName());
    if (!QDir().mkpath(target)) return {};
    // Only files directly in the run folder are taken, not subfolders.
    for (const QFileInfo& f : QDir(Folder.Path()).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(target).filePath(f.fileName()));
    return target;
}

QString ImportedText(int Imported, int Expected)
{
    return QStringLiteral("%1 of %2 results imported.").arg(Imported).arg(Expected);
}

void RunInFolder(const TKernelExecutionRequest& Request, IQuarvoKernelRunHost& Host,
                 const TQuarvoKernelRunFolder& folder, TKernelExecutionResult& result);

}  // namespace

TKernelExecutionResult ExecuteKernelRun(const TKernelExecutionRequest& Request, IQuarvoKernelRunHost& Host)
{
    TKernelExecutionResult result;
    result.Expected = Request.ExpectedResults;
    // Checked first, so that a missing program leaves no run folder and BuildInput is not called.
    if (QString why = CheckKernelProgram(Request.Program); !why.isEmpty()) {
        result.Status = TKernelExecutionStatus::ProgramMissing;
        result.Message = why;
        return result;
    }
    TQuarvoKernelRunFolder folder(Request.RunFolderParent);
    QString why;
    // The short circuit matters: BuildInput runs only once the folder is valid, because it needs
    // the output path inside it. If the folder itself failed, why is still empty and the message
    // ends after the line break.
    if (!folder.IsValid() ||
        !WriteKernelInputFile(folder.InputFile(),
                              Request.BuildInput ? Request.BuildInput(folder.OutputFile()) : QByteArray(),
                              &why)) {
        result.Status = TKernelExecutionStatus::FolderFailed;
        result.Message = GetResStringFmt(2082, {folder.InputFile()}) + QLatin1Char('\n') + why;
        return result;
    }
    RunInFolder(Request, Host, folder, result);
    // Whatever happened, the kernel's files are kept when asked for.
    if (!Request.KeepFilesIn.isEmpty()) result.KeptFolder = KeepFiles(folder, Request.KeepFilesIn);
    return result;
}

namespace {

void RunInFolder(const TKernelExecutionRequest& Request, IQuarvoKernelRunHost& Host,
                 const TQuarvoKernelRunFolder& folder, TKernelExecutionResult& result)
{
    result.Run =
        RunKernel(Request.Program, folder.InputFile(), folder.LogFile(), [&] { return Host.Cancelled(); });
    switch (result.Run.Outcome) {
    case TKernelRunOutcome::Finished: break;
    case TKernelRunOutcome::Cancelled: result.Status = TKernelExecutionStatus::Cancelled; return;
    case TKernelRunOutcome::FailedToStart:
        result.Status = TKernelExecutionStatus::StartFailed;
        result.Message = KernelRunFailureText(Request.Program, result.Run);
        return;
    case TKernelRunOutcome::Crashed:
    case TKernelRunOutcome::FailedExit: {
        const QString failure = KernelRunFailureText(Request.Program, result.Run);
        // The host decides on the files a failed kernel left behind, and is asked even when there
        // are none.
        if (!Host.ImportPartialResults(failure, ResultFilesPresent(folder.OutputFile()))) {
            result.Status = TKernelExecutionStatus::PartialRefused;
            result.Message = failure;
            return;
        }
        // The failure text stays in the message while the import goes on, so a run can end as
        // Imported and still carry a message, for instance after a crash whose two files were
        // accepted.
        result.Message = failure;
        break;
    }
    }

    const QString output = folder.OutputFile();
    try {
        // An accepted crash that left no output file ends here, and the handler below replaces the
        // crash text with this error.
        if (!QFileInfo::exists(output)) throw EQuarvoError::CreateResFmt(3692, {output});
        const TKernelSummary summary = ReadKernelSummary(output);
        result.Errors = int(summary.Errors.size());
        result.Warnings = int(summary.Warnings.size());
        result.ExecuteMessage = summary.ExecuteMessage;
        // Inside the try, so an exception from the host's SummaryRead also ends the run as Failed
        // before any result is read.
        Host.SummaryRead(summary);
    } catch (...) {
        result.Status = TKernelExecutionStatus::Failed;
        result.Message = ErrorText(std::current_exception());
        return;
    }
    for (int i = 1; i <= MaxKernelResultFiles; ++i) {
        const QString file = KernelResultFileName(output, i);
        // The first missing number ends the import normally. The status is then Imported even with
        // fewer files than expected; Imported and Expected show the difference.
        if (!QFileInfo::exists(file)) break;
        // Results handed over before this point stay with the host. A cancel before the second of
        // three files reports "1 of 3 results imported."
        if (Host.Cancelled()) {
            result.Status = TKernelExecutionStatus::Cancelled;
            result.Message = ImportedText(result.Imported, result.Expected);
            return;
        }
        Host.Progress(i, Request.ExpectedResults);
        try {
            const TKernelResultFile r = ReadKernelResultFile(file, Request.PostProcessing);
            const QString guid = r.AnalysisType.Attr(QStringLiteral("valueGUID"));
            // A file without an analysis type is refused before KnownAnalysis is asked; when
            // KnownAnalysis is not set, any GUID passes.
            if (!r.HasAnalysisType || (Request.KnownAnalysis && !Request.KnownAnalysis(guid)))
                throw EQuarvoError::CreateResFmt(4670, {file});
            Host.ImportResult(r);
            // Counted only after ImportResult returns, so a file on which the host throws is not
            // included in the text.
            ++result.Imported;
        } catch (...) {
            result.Status = TKernelExecutionStatus::Failed;
            result.Message = ErrorText(std::current_exception()) + QLatin1Char('\n') +
                             ImportedText(result.Imported, result.Expected);
            return;
        }
    }
    result.Status = TKernelExecutionStatus::Imported;
}

}  // namespace
