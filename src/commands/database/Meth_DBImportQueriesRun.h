// The run of the database-wide SEP1 to SEP3 conversion, without widgets:
// project by project of a source database, the locations converted into
// new projects of the destination under the SEP3 layer description type,
// each location whole or not at all, with a protocol file per project and
// an error file per failed location in the list's folder.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class TLayerStatistic;
class TYClass_Database;
class TYClass_QuarvoObject;
class TYClass_QuarvoObjectConverter;

inline const QString Sep3ConversionObjectType = QStringLiteral("KWOBSEP3");

// What the window hands to the run.
struct TSep3RunSettings {
    // The lines of the project file; not empty: only these project IDs.
    QStringList PrjIdList;
    // Exactly six characters: this project only (over the file's list).
    QString Projekt;
    QString ProjektExclude;
    QStringList ExcludePrj;
    // Name wildcards ("*", "?") of locations left out.
    QStringList Excludes;
    // The LOCID bounds as typed; empty or no integer: no bound.
    QString LocidStart;
    QString LocidEnd;
    bool CopyMeasurements = false;
    bool CopyDocuments = false;
    // The folder of the protocol and error files, with its delimiter.
    QString ListPath;
};

// The conversion of one location, which the run asks for by its object
// type: whether the type has a rule, and the conversion into the converter
// (report lines into Errors; a failure raises); true when the conversion
// completed the source object itself, which is then stored.
struct TSep3ObjectConversion {
    std::function<bool(const QString& ObjectType)> HasConversion;
    std::function<bool(TYClass_QuarvoObject& Source, TYClass_QuarvoObjectConverter& Converter,
                       QStringList& Errors, TLayerStatistic& Statistic)>
        Convert;
};

struct TSep3RunResult {
    QStringList ConvertedProjects;  // created in the destination, in order
    int Locations = 0;              // added to the destination
    int FailedLocations = 0;        // with an error file
    bool Cancelled = false;
};

// The LOCID bound of a field: its integer, else none (false).
bool Sep3LocidBound(const QString& Text, qint32& Bound);
// Whether the name matches one of the wildcards ("*" any sequence, "?" any
// character, case ignored).
bool Sep3NameExcluded(const QString& Name, const QStringList& Wildcards);
// The name of a location in the protocol: "BPKTKARTE/LFD_ARNUM/ARFACH"
// (the number with at least four digits, the last part only when filled)
// when the archive fields are there, else its long name.
QString Sep3ProtocolName(TYClass_QuarvoObject& Object);
// The lines of a project's protocol file ("<PRJID>.txt").
QStringList Sep3ProtocolLines(const QDateTime& Start, const QDateTime& End, int Locations,
                              const TLayerStatistic& Statistic, const QStringList& Messages);

// The run; the clock gives the protocol's times. Errors outside one
// location end it and pass on.
TSep3RunResult RunSep3DatabaseConversion(TYClass_Database& Source, TYClass_Database& Destination,
                                         const TSep3RunSettings& Settings,
                                         const TSep3ObjectConversion& Conversion,
                                         const std::function<QDateTime()>& Clock);
