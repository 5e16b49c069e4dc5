// The SQL log: every command that a connection runs, while the user has the
// log switched on (one global instance, or none when it is off).
//
// One UTF-8 text file in the user's private temporary folder
// ("QuarvoSQL_<yyyyMMdd_HHmmss>.log"), written and flushed entry by entry, so
// that the log of a run that crashed is complete up to the crash. An entry
// is a header line (time, connection, tag, duration, rows) followed by the
// statement and its bound values, each indented by two blanks. Connection
// strings appear without their password; blobs only by their size. A mutex
// keeps entries whole when readers in thread-pool tasks log too.
#pragma once

#include <QFile>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QVariant>
#include <exception>

class TYDOLogger {
public:
    // Opens (creates or appends to) the log file; raises EQuarvoError 1709
    // when it cannot be written.
    explicit TYDOLogger(const QString& FileName);
    ~TYDOLogger();
    TYDOLogger(const TYDOLogger&) = delete;
    TYDOLogger& operator=(const TYDOLogger&) = delete;

    // The running log, or null.
    static TYDOLogger* Instance();

    const QString& FileName() const { return FFileName; }

    // One command. Rows < 0: not known (a select read by its caller).
    void AddCommand(const QString& Connection, const QString& Tag, const QString& SQL, qint64 Milliseconds,
                    qint64 Rows, const QList<QPair<QString, QVariant>>& Params = {});
    // A free text entry (opening and closing a connection).
    void AddNote(const QString& Connection, const QString& Tag, const QString& Text);

    // The class and message of the exception, for a database error also the
    // driver's text, its native code and the statement, then an empty line.
    // Nothing happens while no log runs.
    static void AddLogException(std::exception_ptr E);
    static void AddLogException(const std::exception& E);

    // Ends the log and frees the instance. With a file name the log is first
    // copied there (replacing an older file). Nothing happens when no log
    // runs.
    static void Stop(const QString& LogFileName = QString());

private:
    friend void StartSQLLog();
    void WriteEntry(const QString& Header, const QStringList& Lines, bool EmptyLineAfter = false);

    QString FFileName;
    QFile FFile;
    QMutex FMutex;
};

// Creates the global log when there is none (in the user's temporary folder)
// and starts it.
void StartSQLLog();
// Stops and frees the global log (see TYDOLogger::Stop).
void StopSQLLog(const QString& LogFileName = QString());
