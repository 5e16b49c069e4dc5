// The Ovrel water-level import without its window: ".dat" files of
// groundwater readings are read (`WaterLevelParser`), each reading is given
// to the well filter whose MNR it names, written as a record of the data
// type "WST" and tested against its neighbours in time
// (`PlausibilityChecker`). The readings of one measuring point are written
// in one unit of work: a point that fails keeps its readings as they were,
// the protocol names it, and the run goes on with the next point.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class TPTO_Protokoll;
class TYClass_Database;

// Resource of the "keep" option's label: 8991's English text names another
// thing, so the label has a text of its own (German as 8991's).
inline constexpr quint32 OvrelKeepExistingResID = 41761;

// One reading of a file, its values as the record takes them.
struct TWaterLevelReading {
    qint32 MNR = 0;
    QString SMPDATE;   // "DD.MM.YYYY"
    QString SMPTIME;   // "hh:mm" or empty
    QString WASSPROK;  // metres, empty when the file gives none
    QString WASSPNHN;
    QString TW;  // degrees, empty when the file gives none
};

struct TWaterLevelFile {
    QList<TWaterLevelReading> Readings;
    // One protocol line for each line that holds a reading which cannot be
    // taken (too few fields, a date that does not exist, a value that is no
    // number).
    QStringList Refused;
    bool SENFormat = false;
};

class WaterLevelParser {
public:
    // The lines of a file: sorted without regard to case, each line once,
    // "#" lines and empty ones skipped. A first line starting with "SEN"
    // marks the SEN format and is dropped.
    static TWaterLevelFile ParseLines(QStringList Lines);
    // Only a file with the extension ".dat" (any case) is read; any other
    // gives no readings. A file that cannot be opened raises.
    static TWaterLevelFile ParseFile(const QString& FileName);
    // "YYYYMMDD hh:mm" of a reading's date and time (" 00:00" without time).
    static QString Key(const QString& SMPDATE, const QString& SMPTIME);
};

// The readings of one filter by key, and the neighbour test of a reading
// against the one before and the one after it in time. Readings checked are
// inserted in their place as they come, so that later readings of the same
// import are compared with them; the result depends on that order.
class PlausibilityChecker {
public:
    struct TReading {
        qint64 SMPID = 0;
        QString SMPDATE;
        QString WASSPNHN;
    };
    struct TResult {
        bool Plausible = false;  // the mark "G"
        int Compared = 0;        // neighbours compared
        QStringList Lines;       // the failure lines
    };
    // Reads the water level of a stored reading whose level is not in memory.
    using TLoadLevel = std::function<QString(qint64 SMPID)>;

    PlausibilityChecker(double Tolerance, TLoadLevel LoadLevel = {});
    // A stored reading; a second one with the same key is not indexed.
    void AddExisting(const QString& Key, const TReading& Reading);
    bool Contains(const QString& Key) const { return FReadings.count(Key) > 0; }
    const TReading* Find(const QString& Key) const;
    // The reading in memory takes the level written for it.
    void SetLevel(const QString& Key, const QString& WASSPNHN);
    // Nothing is checked (and nothing marked) when the tolerance is not
    // above 0.
    TResult Check(const QString& Key, const TReading& Reading, const QString& Prefix);

private:
    double FTolerance;
    TLoadLevel FLoadLevel;
    std::map<QString, TReading> FReadings;
};

// Whether the levels of two readings lie within the tolerance per day of
// their distance in whole days (the tolerance itself below two days).
bool WaterLevelWithinTolerance(double Level, double NeighbourLevel, const QDate& Date,
                               const QDate& NeighbourDate, double Tolerance);

struct TWaterLevelImportOptions {
    bool Replace = false;  // else an existing date and time keeps its reading
    QString FileName;
    QDateTime Start;
    // Called after each reading is written, inside its point's unit of
    // work: a caller's progress; what it raises fails the point.
    std::function<void(const TWaterLevelReading&)> OnReadingWritten;
};

struct TWaterLevelImportCount {
    int New = 0;
    int NotImported = 0;
    int Updated = 0;
    int Plausible = 0;  // readings marked "G"
    int Compared = 0;   // neighbour comparisons
    QStringList UnknownPoints;
    QStringList FailedPoints;
    bool Cancelled = false;
};

// Imports the readings in their order, one group per run of the same MNR,
// and writes the protocol (head, then one section per measuring point).
// Without the data type "WST" it raises 5171 before anything is written.
TWaterLevelImportCount OVREL_RunImportWst(TPTO_Protokoll& Protocol, TYClass_Database& Database,
                                          const TWaterLevelFile& File,
                                          const TWaterLevelImportOptions& Options);
