// The WASK geothermics portal tools without their window: the statistic of
// the petrography codes of the layer field PETH1, the recalculation of the
// calculated fields of every object, and the export of the boreholes an SQL
// condition chooses into an empty target database, each reduced to its
// first layer-description version.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TYClass_Database;

struct TWASKPetrography {
    QString Code;  // the trimmed text, case kept
    int Count = 0;
    QString Name;  // the dictionary "LBPETRO"'s long text; empty without it
};

// The codes of PETH1 of every row of "LOC_MOS2SVDA", counted by their exact
// trimmed text (empty ones not counted), most frequent first (codes of equal
// count in the order first met).
QList<TWASKPetrography> WASK_CountPetrography(TYClass_Database& Database);
// The statistic as lines "code;count;name" without a header, the
// delimiter being the list separator.
QStringList WASK_PetrographyLines(const QList<TWASKPetrography>& Statistic, QChar Delimiter);
// Counts and writes the file (the user's list separator).
void WASK_SavePetrographyStatistic(TYClass_Database& Database, const QString& FileName);

struct TWASKRunCount {
    int Total = 0;
    int Done = 0;
    bool Cancelled = false;
};

// Every object of the register, ordered by INVID, loaded, its formulas
// calculated and saved (with the update flags and the history); each object
// is saved whole or not at all, the ones before a failure stay saved.
TWASKRunCount WASK_RecalculateAll(TYClass_Database& Database);

// The export: the condition runs first, as one statement in a read-only
// unit, so that an invalid condition, or one that holds a second
// statement, is refused with the target untouched; an empty condition is
// refused before anything runs. Only then the target (which must hold no
// objects: the German message otherwise) is prepared and takes the
// boreholes, each in one unit of work.
TWASKRunCount WASK_ExportUsable(TYClass_Database& Source, TYClass_Database& Target, const QString& Condition);

// The export condition the window offers at first.
QString WASK_DefaultExportCondition();
