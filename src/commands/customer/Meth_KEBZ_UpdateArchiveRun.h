// The KEBZ archive update of layer versions without its window: the
// working boreholes matched with the archived ones by QUARVOGUID (bound as
// text) in the register "LOC_S3STAMM", the version codes of both sides
// compared into one list of actions, and the chosen versions copied into
// the archived boreholes, each saved only when it changed.
#pragma once

#include "commands/customer/ArchiveMatch.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TPTO_Protokoll;
class TYClass_Database;

struct TSourceObject {
    QString SourceProjectID;
    qint32 SourceObjectID = 0;
    QString SourceName;
    QString SourceIdent;  // the QUARVOGUID
    TArchiveSearchResult SearchResult = FoundNot;
    QString ArchiveProjectID;
    qint32 ArchiveObjectID = 0;
};

enum TLayerVersionAction { lvaction_none, lvaction_update, lvaction_append };

struct TLayerVersion {
    QString VersionCode;
    QString VersionLong;
    TLayerVersionAction VersionAction = lvaction_none;
    TLayerVersionAction SelectedAction = lvaction_none;
    // A version only the archive has cannot be chosen.
    bool CanSelect() const { return VersionAction != lvaction_none; }
};

struct TKEBZSearch {
    QList<TSourceObject> Sources;
    QStringList SourceVersionCodes;  // sorted, each once
    QStringList DestVersionCodes;
    int ArchiveObjectsFounded = 0;
    // The register or a field of it the archive lacks: nothing was searched.
    QString Missing;
};

// The sources' versions and their archive matches. Objects are the working
// boreholes as project, object and name.
TKEBZSearch KEBZ_SearchArchive(TYClass_Database& Working, TYClass_Database& Archive,
                               const QList<TSourceObject>& Objects);

// Update for a code on both sides, append for one only the working data
// has, none for one only the archive has; the long text by LongText (the
// code when it gives none).
QList<TLayerVersion> KEBZ_BuildVersionList(const QStringList& SourceVersionCodes,
                                           const QStringList& DestVersionCodes,
                                           const std::function<QString(const QString& Code)>& LongText = {});

// Ticked[i] for version i: the chosen action, none for an unticked one or
// one that cannot be chosen; returns how many were chosen (none: the
// caller shows 9346 and runs nothing).
int KEBZ_SelectActions(QList<TLayerVersion>& Versions, const QList<bool>& Ticked);

struct TKEBZUpdateCount {
    int Saved = 0;
    int Unchanged = 0;
    bool Failed = false;
};

TKEBZUpdateCount KEBZ_RunUpdate(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                TYClass_Database& Archive, const QList<TSourceObject>& Sources,
                                const QList<TLayerVersion>& Versions, const QDateTime& Now);
