// The program's own analysis kernel: reads a kernel input file, expands its
// variations as the host counts them, computes every combination with the
// published methods of Quarvo_GeotechMethods and makes the summary and the
// numbered result files. Depends on Qt Core and libxml2 only, because the
// kernel is a program of its own beside the host.
//
// Computing and writing are apart: ComputeGeotechKernelRun gives the files'
// bytes, WriteGeotechKernelRun puts them beside the output file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

inline const QString GeotechKernelName = QStringLiteral("quarvo-geotech-kernel");
inline const QString GeotechKernelVersion = QStringLiteral("1.0");

// The exit codes of the kernel program.
enum TGeotechKernelExit : int {
    gkx_Ok = 0,
    gkx_Usage = 2,
    gkx_InputUnreadable = 5,  // no XML, or not the input file's shape
    gkx_NoOutputFile = 6,     // "output-filename" missing
    gkx_WriteFailed = 7,
};

struct TGeotechKernelMessage {
    QString Type;      // "error" or "warning"
    QString Category;  // "schema", "input", "method"
    QString Message;
    QString ID;  // the result number the message belongs to, or empty
    QString AnalysisGUID;
};

struct TGeotechKernelRun {
    TGeotechKernelExit Exit = gkx_Ok;
    QString ExitText;           // why the run stopped, for standard error
    QString OutputFile;         // the summary file's path ("output-filename")
    QString Message;            // the summary's message
    QByteArray Summary;         // the summary file
    QList<QByteArray> Results;  // result files 1..N
    QList<TGeotechKernelMessage> Errors;
    QList<TGeotechKernelMessage> Warnings;
};

struct TGeotechKernelOptions {
    // The XSD the input is validated against; empty: not validated.
    QByteArray Schema;
    // The time stamp the result files carry.
    QDateTime RunTime;
    // More combinations than this are refused with an error.
    qint64 MaxResults = 100000;
};

// Sublayers per ground unit of the settlement sum.
inline constexpr int GeotechSettlementSublayers = 20;
// Input files above this size are refused before parsing.
inline constexpr qint64 GeotechKernelMaxInputBytes = 64 * 1024 * 1024;
// The most values one range or list gives.
inline constexpr qint64 GeotechKernelMaxResults = 100000;

TGeotechKernelRun ComputeGeotechKernelRun(const QByteArray& Input, const TGeotechKernelOptions& Options);
TGeotechKernelRun ComputeGeotechKernelRunFile(const QString& InputPath, const TGeotechKernelOptions& Options);

// The summary file of a run: Messages/Message, Errors, Warnings.
QByteArray GeotechKernelSummaryFile(const TGeotechKernelRun& Run);

// The path of result file Index (from 1): the folder of the output file, its
// base name, "_", the number and ".xml".
QString GeotechKernelResultPath(const QString& OutputFile, int Index);

// Writes the summary and then result files 1..N; false with a reason when a
// file cannot be written.
bool WriteGeotechKernelRun(const TGeotechKernelRun& Run, QString* Why);
