// The measurement data of one measuring point as a whole: deleting them and
// handing them over to another measuring point (the move of a measuring
// point onto another). Both work on every data type of the database's
// description, in all of its record tables and the register, by the full
// 16-character INVID, never by a pattern: a sibling measuring point of the
// same object keeps its records.
#pragma once

#include <QString>

class TYClass_Database;

// Deletes every record of the measuring point (all data types, the
// register); one unit of work (a savepoint inside an open one). Raises
// 5931 for a text that is no INVID.
void MEASUREMENTS_DeleteINVID(TYClass_Database& Database, const QString& INVID);
// The records of OldINVID take NewINVID (and its investigation type where
// a table keeps one); one unit of work. Raises 5931 for either text when
// it is no INVID. Records the new measuring point had stay as they are.
void MEASUREMENTS_ChangeINVID(TYClass_Database& Database, const QString& OldINVID, const QString& NewINVID);
