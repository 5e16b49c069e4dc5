// One row of a database's location register ("LOC_LOCREG") as the objects
// and the object manager read it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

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
    // The change counter as the row held it when it was read (an empty one
    // reads as 0), -1 where the register has no such column yet; empty when
    // the row did not come from the register (a record made in memory).
    std::optional<qint32> CHGCOUNT;
};
