// The demo data of a first start: what a new user sees in the tree without
// any file from elsewhere. Everything is made through the program's own
// layers, so that the demo cannot drift from what the program reads.
#pragma once

#include <QString>

class TYClass_ObjectTypeDefinitions;

// The demo's object type and database names.
inline const QString QuarvoDemoObjectType = QStringLiteral("DEMO");
inline const QString QuarvoDemoDatabaseName = QStringLiteral("Demo");

// Adds the demo object type (one general-data table with name and
// coordinates) to the definitions the first start writes into "LTPDEF.SYS".
void AddQuarvoDemoObjectType(TYClass_ObjectTypeDefinitions& Definitions);

// Makes the database "Demo" once the system data are loaded: the SQLite
// file "Demo.sqlite" in the configuration's databases folder (user-only),
// the demo type registered with its tables, "Demo project" and the
// locations "Demo 1" to "Demo 3", each step one unit of work, and last the
// connection file "Demo.CON" (opened automatically). A folder that already
// holds the connection file or the database file gets nothing; on a failure
// the database file is removed, no connection file is written, and the
// error passes. Returns whether the demo was made.
bool CreateQuarvoDemoDatabase();
