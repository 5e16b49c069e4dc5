// One row of a database's location register ("LOC_LOCREG") as the objects
// and the object manager read it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What a location's register row holds that a save of a loaded copy must
// find there still: the change counter (raised by every save; -1 when it is
// empty or the register has no such column) and the GUID the row got when
// the location was made or first saved (empty when it has none). A location
// deleted and made again under its ID has another GUID. Columns: the
// register has both columns.
struct TObjectLOCStamp {
    qint32 ChangeCount = -1;
    QString GUID;
    bool Columns = false;
    bool operator==(const TObjectLOCStamp&) const = default;
};

// Which of the stamp's columns a register has.
struct TObjectLOCStampColumns {
    bool Count = false;
    bool GUID = false;
};

// Coordinates and elevations are reals, EPSG an integer; a value that is no
// number reads as 0. CREADATE (the program's date value) is 0 where the
// register has no such column.
struct TObjectLOCRegistry {
    QString PRJ_ID;
    qint32 LOCID = 0;
    QString LOCTYPE;
    QString INVID;
    qint32 OPT_PARAM = 0;
    double XCOORD = 0;
    double YCOORD = 0;
    double ZCOORDB = 0;
    double ZCOORDE = 0;
    QString SHORTNAME;
    QString LONGNAME;
    double CREADATE = 0;
    qint32 EPSG = 0;
    // The row's stamp when it was read; empty when the row did not come
    // from the register (a record made in memory).
    std::optional<TObjectLOCStamp> Stamp;
};
