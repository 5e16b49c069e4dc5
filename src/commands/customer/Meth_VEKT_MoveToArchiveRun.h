// The move of VEKT boreholes into the archive without its window: the
// archive holds one project per TK25 map sheet ("TK" + sheet). Each
// borehole is checked (archive number, the sheet of its project and of its
// coordinates, the target project, its archive number not yet there),
// copied with documents and measurements into the target project in one
// unit of work on the archive, read back there, and only then deleted from
// the working database.
#pragma once

#include "commands/customer/ArchiveRun.h"

#include <QDateTime>

class TPTO_Protokoll;
class TYClass_Database;

struct TVEKTMoveResult {
    TArchiveRunCount Count;
    // The working boreholes deleted after their copy stood.
    QList<qint32> Moved;
    // The source and target projects touched, sorted, each once: their
    // open queries are refreshed afterwards.
    QStringList Projects;
};

TVEKTMoveResult VEKT_RunMoveToArchive(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                      TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                      const QDateTime& Now);
