// The database login as the database layer asks it, through the UI bridge's
// UIOnDatabaseLogin event: without a user interface no login is confirmed, so
// the opening fails as a refused login would.
#pragma once

#include <QString>

// The event's answer; false, and the values unchanged, while it is not
// assigned or the user cancels.
bool DLG_database_Login(const QString& DatabaseName, QString& UserName, QString& Password, bool UserEnabled);
