// Finding the one archived object whose key equals a value: the key is
// always bound, as a text or as a number by the caller's mode, so a value
// read from a working copy never changes the statement.
#pragma once

#include <QString>

class TYDOBASDatabase;

enum TArchiveSearchResult { FoundNot, FoundUnique, FoundMultiple };

enum TArchiveKeyMode {
    akm_Text,    // compared as text
    akm_Number,  // compared as an integer; a value that is none matches nothing
};

struct TArchiveMatch {
    TArchiveSearchResult Result = FoundNot;
    int Count = 0;
    // The keys of the object when exactly one was found.
    QString ProjectID;
    qint32 ObjectID = 0;
};

// Table is the prefixed table name, KeyField the column compared; both are
// the command's own names, never input. The table holds PRJ_ID and LOCID.
TArchiveMatch ArchiveMatch(TYDOBASDatabase& Archive, const QString& Table, const QString& KeyField,
                           const QString& Key, TArchiveKeyMode Mode);
