// The archive update of the VEKT survey without its window: for each
// borehole of the working database, the archived borehole of the same
// DVIDNR (by the archive register "LOC_VEKTSTM") gets the working copy's
// general data and its tables "VEKTST", "VEKTSD" and "VEKTVHW", each
// borehole in one unit of work on the archive.
#pragma once

#include "commands/customer/ArchiveRun.h"

#include <QDateTime>

class TPTO_Protokoll;
class TYClass_Database;
class TYClass_QuarvoObject;

// The customer's tables of the working copy that replace the archive's.
QStringList VEKT_CustomerTables();

// The per-borehole steps on a loaded working copy; whether the archived
// borehole was changed (its save stands only when the caller's unit commits).
bool VEKT_UpdateArchiveObject(TPTO_Protokoll& Protocol, TYClass_Database& Archive,
                              TYClass_QuarvoObject& Working);

// The head and one entry per working borehole; Now is the time of the head line.
TArchiveRunCount VEKT_RunImportExtData(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                       TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                       const QDateTime& Now);
