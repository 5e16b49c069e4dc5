// The import of boreholes captured in a project of another database into
// the MOSN survey's map-sheet projects ("MB" + the four-digit TK25 sheet),
// without its window. Each borehole is checked (type, no survey identifier
// yet, sheet and coordinate system filled, coordinates on that sheet),
// converted to the current borehole schema "MOSNSTV2" and added to its
// sheet's project; only when the copy stands, read back in the destination,
// is it deleted from the external project.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TPTO_Protokoll;
class TYClass_Database;
class TYClass_DatabaseProject;

struct TMOSNProjectItem {
    QString Text;  // project ID, two blanks, project name
    TYClass_Database* Database = nullptr;
    TYClass_DatabaseProject* Project = nullptr;
};

// The open projects of every database but the destination, in order.
QList<TMOSNProjectItem> MOSN_ProjectListItems(const QList<TYClass_Database*>& Databases,
                                              const TYClass_Database* Destination);

struct TMOSNImportResult {
    int Rows = 0;
    int Imported = 0;
    int Rejected = 0;
    bool Cancelled = false;
    bool Failed = false;    // a failure ended the run; its lines are in the protocol
    QList<qint32> Deleted;  // the external objects imported and deleted
};

// The run over the external project's locations; writes the protocol. A
// failure ends the run with its lines in the protocol (what was imported
// before stays).
TMOSNImportResult MOSN_RunImportExt(TPTO_Protokoll& Protocol, TYClass_Database& External,
                                    const QString& ProjectID, const QString& ProjectName,
                                    TYClass_Database& Destination);
