// The TIMRO import into the archive without its window: each working
// borehole is matched with the archived one by the key field of the import
// mode (bound as text or number) in the mode's register table; the archived
// borehole takes the mode's general data and tables, its layer description
// replaced or appended as a further layer version, and is saved in one unit
// of work on the archive.
#pragma once

#include "commands/customer/ArchiveRun.h"

#include <QDateTime>

#include <functional>

class TPTO_Protokoll;
class TYClass_Database;
class TYClass_QuarvoObject;

enum TModeImport { midTIMRO = 0, midPELV = 1, midWASK = 2 };

struct TTIMROImportOptions {
    TModeImport Mode = midTIMRO;
    bool ActionAsk = false;  // ask before replacing an existing layer description
    bool SVChange = true;    // replace (true) or append (false) when not asking
    // The question (9223 or 9224); true for Yes. Unset: No.
    std::function<bool(const QString& Text)> Ask;
    // CBxMES: after the borehole's save, its measurement values copied to
    // the archived borehole (a failure of the copy is written into the
    // entry; the save stands).
    bool CopyMeasurements = false;
    // CBxADC: then the working borehole's documents copied to the archived
    // one (all of them, no matching).
    bool CopyDocuments = false;
};

QString TIMRO_KeyField(TModeImport Mode);
// Without the table prefix.
QString TIMRO_RegisterTable(TModeImport Mode);
// The code of the layer version appended to a borehole with Versions versions.
QString TIMRO_NewVersionCode(int Versions);

// Appends the working copy's layer description ("S3SCHTIT", "S3SCHDAT")
// to the archived borehole as its next layer version.
void TIMRO_AppendLayerVersion(TYClass_QuarvoObject& Archived, const TYClass_QuarvoObject& Working);

// Found: the archived borehole's keys when it was saved.
bool TIMRO_UpdateArchiveObject(TPTO_Protokoll& Protocol, TYClass_Database& Archive,
                               TYClass_QuarvoObject& Working, const TTIMROImportOptions& Options,
                               TArchiveRunObject* Found = nullptr);

TArchiveRunCount TIMRO_RunImportExtData(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                        TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                        const TTIMROImportOptions& Options, const QDateTime& Now);
